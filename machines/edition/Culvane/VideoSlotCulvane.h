#pragma once
// VideoSlotCulvane (game 277): five reels, three rows, 25 lines, an arctic theme. The fifteen
// cells do not scroll: each spins on its own and stops on its own stop of its reel's strip, the
// cells of a reel together, reel after reel. After a spin with a win or three or more Scatters the
// cells of every win freeze in ice and the other cells spin again for as long as new wins appear;
// then the ice shatters and the final grid is paid. Five or more Scatters on that grid start 10
// free spins (in free spins they add 10), which end on an award screen that waits for a click.
//
// Files of the class: VideoSlotCulvane.cpp (construction, loading, tables, evaluation, triggers,
// sounds, statistics), ...Cells.cpp (the cell spins and the scatter flashes), ...Freeze.cpp (the
// freeze re-spins on the in-game bonus screen), ...FreeSpins.cpp (the banner, icicles, award
// screen and the teaser).
//
// The freeze re-spins are the engine's in-game bonus (phase 11, screen 2), started at once
// (ImmediateInGameBonus). When they end, EndInGameBonusScreen starts the free spins or pays the
// grid through the engine's evaluation; the spin that started free spins is paid after them.
//
// Leaving: the re-spins under way and the free spins won and not played are played at once (the
// engine's PlayFreeSpinsAtOnce with LandNewSpinNow and EvaluateFreeSpinAtOnce), each free spin with
// its own re-spins, so that they pay what the same cells pay on screen; the round is recorded once.
#include "engine/VarnixMovingTexture.h"
#include "machines/edition/Culvane/CellSpinRecord.h"
#include "machines/edition/Culvane/FrozenCellRecord.h"
#include "machines/edition/Culvane/VideoSlotCulvaneTables.h"
#include "machines/shared/ImmediateInGameBonus.h"
#include "slots/video/VideoSlotMachine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class StatsPageLines;
class VarnixBinkVideo;
class VarnixBitmapFont;
class VarnixSample;
class VarnixTextArea;

enum FreezeState : int32_t {
    FreezeIdle = 0,
    FreezeSettling = 1, // ice forming or frozen, waiting to decide
    FreezeRespinning = 2,
    FreezeShattering = 3,
    FreezeAwardScreen = 4, // the free spins' award screen waits for the player
};

class VideoSlotCulvane : public ImmediateInGameBonus<VideoSlotMachine> {
public:
    static constexpr int32_t GameId = 277;
    static constexpr int StatsRecordSize = 112;
    static constexpr int32_t FreeSpinsAwarded = 10;
    static constexpr int64_t BigFreeSpinRound = 3000;
    static constexpr int SpinFrameCount = 15;
    static constexpr int FlashFrameCount = 15;
    static constexpr int BonusTriggerSoundCount = 15;
    static constexpr int MaxReSpinPitch = 14;
    static constexpr uint32_t CellFrameMs = 33;
    static constexpr uint32_t FlashFrameMs = 67;
    static constexpr uint32_t FreezeWaitMs = 750;
    static constexpr uint32_t InstaFreezeWaitMs = 5;
    static constexpr uint32_t AwardFadeMs = 750;
    static constexpr uint32_t TeaserCrossingMs = 5500;
    static constexpr uint32_t TeaserWaitUnitMs = 300000000;

    VideoSlotCulvane(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                     OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotCulvane() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() { return "VideoSlotCulvane"; }

    // --- loading and release -------------------------------------------------------------------------
    void LoadStep() override;
    void LoadSounds() override;
    void ReleaseSounds() override;
    void DestroyControls() override;
    void UnloadTextures() override;

    // --- tables -------------------------------------------------------------------------------------
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;
    int GetForcedStop(int reel) override;

    // --- symbols --------------------------------------------------------------------------------------
    bool IsWild(int symbol) override { return symbol == VideoSlotCulvaneTables::SymbolWild; }
    bool IsScatter(int symbol) override { return symbol == VideoSlotCulvaneTables::SymbolScatter; }
    bool IsFreeSpinSymbol(int symbol) override { return symbol == VideoSlotCulvaneTables::SymbolScatter; }
    bool IsBonusGameSymbol(int) override { return false; }
    bool IsInGameBonusSymbol(int) override { return false; }
    int GetWildSymbol() override { return VideoSlotCulvaneTables::SymbolWild; }
    int GetJackpotSymbol() override { return VideoSlotCulvaneTables::SymbolWild; }
    int GetScatterSymbol() override { return VideoSlotCulvaneTables::SymbolScatter; }
    int GetFreeSpinSymbol() override { return VideoSlotCulvaneTables::SymbolScatter; }
    int GetBonusGameSymbol() override { return -1; }
    int GetInGameBonusSymbol() override { return -1; }
    std::string GetSpinMessage() override;

    // --- evaluation and triggers -------------------------------------------------------------------------
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    void EvaluateScatters() override;
    bool CheckFreeSpinsTrigger() override;
    bool CheckInGameBonusTrigger() override;
    void OnSpinStarted() override;
    void OnFreeSpinsEnded() override;
    // Empties the win list, evaluates lines and scatters and tells whether anything won; the list
    // is left empty.
    bool HasWinOnReels();

    // --- the cell spins (VideoSlotCulvaneCells.cpp) ------------------------------------------------------
    void InitReels() override;
    void StartSpin() override;
    void UpdateReelMotion() override;
    void UpdateSpinning() override;
    void UpdateReelFeature() override;
    void LandReelsNow() override;
    // A new spin of the cells at once (a free spin played as the player leaves, or a re-spin played
    // at once): drawn as the insta-spin's StartSpin draws it (DrawCellSpins), every cell that is not
    // frozen landed at once; frozen cells keep theirs.
    void LandNewSpinNow() override;
    bool IsReelIdle(int reel) const override;
    void DrawReelSymbols() override;
    void DrawReelOverlay() override;
    // The first stop of a reel's strip that shows the symbol; 0 when none does.
    int FindStripStop(int reel, int symbol) const;
    // Row 1 of every reel on its strip's first Scatter, rows 2 and 3 on random stops.
    void ForceScatterTopRow();
    // After a cell stopped: a Scatter that can still be one of three flashes and plays the next of
    // the rising trigger sounds.
    void CheckScatterFlash(int reel, int row);
    void StopScatterFlashes();
    int CountSpinningCells() const;

    // --- the freeze re-spins (VideoSlotCulvaneFreeze.cpp) ------------------------------------------------
    void StartInGameBonus() override;
    void UpdateInGameBonusScreen() override;
    void DrawInGameBonusScreen() override;
    void EndInGameBonusScreen() override;
    bool IsCellFrozen(int reel, int row) const;
    bool CanFreezeMore() const { return frozenCells_.size() < static_cast<size_t>(VideoSlotCulvaneTables::CellCount); }
    void ReevaluateWins();
    // The first evaluation of the re-spins and the freeze of its wins (shown: with ice and sound).
    void BeginFreeze(bool shown);
    void FreezeNewWins(bool shown = true);
    // A cell frozen; not shown, it is frozen at once without its ice.
    void FreezeCell(int reel, int row, bool shown = true);
    // The re-spins from where they stand, played at once: a re-spin turning lands, then the free
    // cells spin again (LandNewSpinNow) as long as new wins freeze; the ice is gone and the re-spins
    // of the spin are over.
    void FinishReSpinsAtOnce();
    // A free spin played at once: its re-spins at once, then the engine's evaluation (the ten
    // spins that five Scatters add, lines and scatters).
    void EvaluateFreeSpinAtOnce() override;
    void ShatterFrozenCells();
    // Removes finished records, updates the others and answers how many still animate.
    int UpdateFrozenCells();
    void ClearFrozenCells();
    void DrawFrozenCells();
    static bool IsSameWin(const WinRecord& a, const WinRecord& b);

    // --- free-spin screens and the teaser (VideoSlotCulvaneFreeSpins.cpp) -----------------------------------
    void OnFreeSpinsTriggered() override;
    void OnFreeSpinsFinishing() override;
    void UpdateFreeSpinsEnded() override;
    void OnFreeSpinInput(GUIEvent event) override;
    void DrawForeground() override;
    void DrawExtraAnimations() override;
    void InitTeaser();
    void UpdateTeaser();
    void DrawTeaser();
    void DismissAwardScreen();

    // --- sounds -------------------------------------------------------------------------------------------
    void PlayReelStopSound(int) override {}
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWinSoundName() override;
    std::string GetFreeSpinMusicName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    void PlayWinStinger() override;
    void ResetCreditCounter() override;
    void NotifyMenuVisible() override;

    // --- statistics ---------------------------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;
    // The page of game 277: the common rows, then the free-spin block.
    static void BuildStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a);
    // Leaving during the re-spins (also those a spin still turning starts when the engine lands it)
    // plays them out at once (FinishReSpinsAtOnce, the body of the free spins played at once) and
    // settles the grid as their end does (free spins started or added by five Scatters are played
    // at once by the engine), before the engine pays it.
    bool PlayOwedFeatureAtOnce() override;

    // --- read access for tests and tools -------------------------------------------------------------------
    int32_t GetFreezeState() const { return freezeState_; }
    bool IsFreezeDone() const { return freezeDone_; }
    bool HaveNewCellsFrozen() const { return newCellsFrozen_; }
    int32_t GetReSpinCount() const { return reSpinCount_; }
    bool HaveFreeSpinsJustEnded() const { return freeSpinsJustEnded_; }
    const std::vector<FrozenCellRecord>& GetFrozenCells() const { return frozenCells_; }
    const std::vector<WinRecord>& GetCurrentWins() const { return currentWins_; }
    const std::vector<WinRecord>& GetPreviousWins() const { return previousWins_; }
    const CellSpinRecord& GetCellSpin(int reel, int row) const { return cellSpins_[reel * 3 + row - 1]; }
    bool IsScatterFlashOn(int reel, int row) const { return scatterFlashOn_[reel][row]; }
    int32_t GetLastReelStopSound() const { return lastReelStopSound_; }
    int32_t GetLastCounterLoop() const { return lastCounterLoop_; }
    const std::string& GetLastBonusTriggerSound() const { return lastBonusTriggerSound_; }
    const VarnixMovingTexture& GetAwardScreen() const { return awardScreen_; }
    const VarnixMovingTexture& GetBanner() const { return banner_; }
    const VarnixMovingTexture& GetIcicles() const { return icicles_; }
    const VarnixMovingTexture& GetTeaser() const { return teaser_; }
    bool IsTeaserRunning() const { return teaserRunning_; }
    uint32_t GetTeaserWait() const { return teaserWait_; }
    std::string GetAwardText() const;

    // The folders of the files the machine opens itself.
    static constexpr const char* FileFolder = "../../Slots/Quessaly/Culvane/";
    static constexpr const char* SoundFolder = "../../Slots/Quessaly/Culvane/Sounds/";
    static constexpr const char* ReelPlateImage = "Culvane/Gfx/FreezeReelPlate.jpg";
    static constexpr const char* BannerImage = "Culvane/Gfx/BonusReelsInPlay.png";
    static constexpr const char* IcicleImage = "Culvane/Gfx/FreeSpinIcicles.png";
    // The award font is a texture named from the game root, as the engine's fonts are.
    static constexpr const char* AwardFontImage = "Slots/Quessaly/Culvane/Fonts/40X54AwardScreen.png";

protected:
    CellSpinRecord& CellSpin(int reel, int row) { return cellSpins_[reel * 3 + row - 1]; }
    void PlaySample(VarnixSample* sample);
    void LoadFreeSpinAssets();
    void ShowCell(int reel, int row, int stop);
    // The stop a cell draws when it spins (a spin or a re-spin): a random stop of its reel's strip.
    virtual int DrawCellStop(int reel, int row);
    // What a spin of the cells draws as it starts (StartSpin), in its order: for each reel with a
    // cell not frozen, its delay; for each such cell, its stop and first spin frame. `instant`: the
    // insta-spin's short spin.
    void DrawCellSpins(uint32_t now, bool instant);

    bool freeSpinsJustEnded_ = false;
    CellSpinRecord cellSpins_[VideoSlotCulvaneTables::CellCount];
    std::string spinFrames_[SpinFrameCount];
    bool newCellsFrozen_ = false;
    bool freezeDone_ = false;
    std::vector<FrozenCellRecord> frozenCells_;
    std::vector<WinRecord> currentWins_;
    std::vector<WinRecord> previousWins_;
    int32_t reSpinCount_ = 0;
    int32_t freezeState_ = FreezeIdle;
    bool reSpinsAtOnce_ = false; // re-spins played at once: three Scatters freeze as on screen 2

    // --- free-spin screens and the teaser ---------------------------------------------------------------
    std::unique_ptr<VarnixBinkVideo> awardMovie_;
    std::unique_ptr<VarnixBinkVideo> teaserMovie_;
    std::string bannerImage_;
    std::string icicleImage_;
    VarnixMovingTexture banner_;
    VarnixMovingTexture icicles_;
    VarnixMovingTexture awardScreen_;
    uint32_t awardDismissedAt_ = 0;
    std::unique_ptr<VarnixBitmapFont> awardFont_;
    std::unique_ptr<VarnixTextArea> awardText_;
    bool teaserRunning_ = false;
    uint32_t teaserStart_ = 0;
    uint32_t teaserWait_ = 0;
    VarnixMovingTexture teaser_;

    // --- sounds and the scatter flashes -------------------------------------------------------------------
    int32_t lastReelStopSound_ = -1;
    int32_t lastCounterLoop_ = -1;
    std::unique_ptr<VarnixSample> bonusTriggerSounds_[BonusTriggerSoundCount];
    std::unique_ptr<VarnixSample> freezeSound_;
    std::unique_ptr<VarnixSample> shatterSound_;
    std::string flashFrames_[FlashFrameCount];
    bool scatterFlashOn_[MaxReels][CellsPerReel] = {};
    int32_t scatterFlashFrame_[MaxReels][CellsPerReel] = {};
    uint32_t scatterFlashTime_[MaxReels][CellsPerReel] = {};
    std::unique_ptr<VarnixSample> slowDownSound_;
    std::string lastBonusTriggerSound_; // the file of the last trigger sound played (tests read it)
};
