#pragma once
// VideoSlotCaldrex2 (game 121, download pack 09): five reels of four rows, 40 lines and ten symbols.
// Textures under "Downloads/Downloads09/Caldrex2/Gfx/"; movies, the meters' font and the sounds under
// "../../Slots/Downloads/Downloads09/Caldrex2/".
//
// Lines: the run from reel 1; the wild stands in for every symbol but the scatter, leading wilds join
// the run of the first other symbol after them, and a scatter ends every run. The leading wilds pay
// their own row when that pays more (a tie goes to the line symbol); a line symbol's win with a wild
// in its run sets the wild-win flag. SymbolH and the wild pay from one of a kind. The scatter pays
// anywhere: 2, 3, 4 and 5 (more as five) pay 1, 2, 5 and 10 total bets.
//
// Free spins: a run of three Bonus symbols from reel 1 on a played line starts 10 free spins at a
// multiplier of 2 (never again during them). Every line and scatter win of a free spin is multiplied.
// Each free spin deals every cell an award (an odd draw a multiplier step, an even one a spin); after a
// free spin whose reels show a Bonus, the award run (VideoSlotCaldrex2Awards.cpp) flies each Bonus's
// award to its meter, applies it, and adds the records "n Spin(s) Added" and "Multiplier Increased:n";
// the spin is then paid at the raised multiplier. An added spin keeps the round going even after its
// last spin.
//
// Money: the free spins' total reaches the credits through the "Free Spins Paid:" record with the spin
// that started them. Leaving during the award run applies every award not yet applied and evaluates the
// spin; the engine then pays it and plays the free spins left at once, each with its awards applied
// before its lines as a played spin has them. The developer's insta-spin and auto play run the award
// run at once.
//
// Files: VideoSlotCaldrex2.cpp (construction, tables, evaluation, trigger, statistics, leaving),
// ...Awards.cpp (the award run and its screen), ...Loading.cpp (stages, samples, release),
// ...Presentation.cpp (sounds, the free-spin plate and meters, the wild overlay, the award movies).
//
// Relies on the engine and the shared bodies for: the line run (RunOfLine, ChooseLinePay), the win
// amount (ClampToWinAmount), the symbol roles (IsSymbol, Symbol), the developer outcomes
// (CaldrexForcedStop), the award run starting without a trigger display (ImmediateInGameBonus), its
// screen's layers (DrawStandardInGameBonusScreen), the counter stinger (PlayCounterStinger), the
// record's session and world switch (Begin/EndOneFeatureStatsSession, ReloadOneFeatureStatsForWorld),
// the round (RecordFreeSpinRound) and settling on leaving (PlayOwedFeatureAtOnce, PlayFreeSpinsAtOnce).
#include "engine/VarnixMovingTexture.h"
#include "machines/downloads/Caldrex2/VideoSlotCaldrex2Tables.h"
#include "machines/shared/ImmediateInGameBonus.h"
#include "machines/shared/PlayedSoundLog.h"
#include "machines/shared/SymbolRoles.h"
#include "slots/video/VideoSlotMachine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class VarnixBinkVideo;
class VarnixBitmapFont;
class VarnixSample;
class VarnixTextArea;

class VideoSlotCaldrex2 : public ImmediateInGameBonus<VideoSlotMachine> {
public:
    using Base = ImmediateInGameBonus<VideoSlotMachine>;
    static constexpr int32_t GameId = VideoSlotCaldrex2Tables::GameId;
    static constexpr int StatsRecordSize = VideoSlotCaldrex2Tables::StatsRecordSize;
    static constexpr int AwardCells = VideoSlotCaldrex2Tables::ReelCount * VideoSlotCaldrex2Tables::CellRows;

    enum FlyingAwardState : int32_t {
        AwardResting = 1,
        AwardGrowing = 2,
        AwardShrinking = 3,
        AwardBursting = 4,
        AwardApplied = 5,
    };
    struct FlyingAward {
        int32_t state = AwardResting;
        int32_t award = VideoSlotCaldrex2Tables::PlusOneSpin;
        VarnixMovingTexture image;
        int32_t target = VideoSlotCaldrex2Tables::TargetSpinsMeter;
        uint32_t flightMs = 0;
    };

    VideoSlotCaldrex2(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                      OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotCaldrex2() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() const { return "Caldrex 2"; }

    // --- tables ----------------------------------------------------------------------------------------
    // The engine's reset, then four rows, 40 lines, 4 pay-chart pages, the multiplier at 2 and every
    // cell dealt one of the three awards (never used outside free spins).
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;
    void LoadFreeSpinReelStrips() override;
    int GetForcedStop(int reel) override;

    // --- symbols -----------------------------------------------------------------------------------------
    bool IsWild(int symbol) override { return IsSymbol<VideoSlotCaldrex2Tables::SymbolWild>(symbol); }
    bool IsScatter(int symbol) override { return IsSymbol<VideoSlotCaldrex2Tables::SymbolScatter>(symbol); }
    bool IsBonusGameSymbol(int) override { return false; }
    bool IsFreeSpinSymbol(int symbol) override { return IsSymbol<VideoSlotCaldrex2Tables::SymbolBonus>(symbol); }
    bool IsInGameBonusSymbol(int) override { return false; }
    int GetWildSymbol() override { return Symbol<VideoSlotCaldrex2Tables::SymbolWild>(); }
    int GetJackpotSymbol() override { return Symbol<VideoSlotCaldrex2Tables::SymbolWild>(); }
    int GetScatterSymbol() override { return Symbol<VideoSlotCaldrex2Tables::SymbolScatter>(); }
    int GetBonusGameSymbol() override { return Symbol<-1>(); }
    int GetFreeSpinSymbol() override { return Symbol<VideoSlotCaldrex2Tables::SymbolBonus>(); }
    int GetInGameBonusSymbol() override { return Symbol<-1>(); }

    // --- evaluation and the free spins ----------------------------------------------------------------
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    void EvaluateScatters() override;
    // Outside free spins: a run of three Bonus from reel 1 on a played line, 10 spins at 2.
    bool CheckFreeSpinsTrigger() override;
    // The free spins' summary on the triggering line (a payline record of the Bonus run).
    WinRecord MakeFeatureWin(int symbol) override;
    // In free spins every cell is dealt its award anew; every spin clears the landing count.
    void OnSpinStarted() override;
    void OnFreeSpinsEnded() override;

    // --- the award run (VideoSlotCaldrex2Awards.cpp) --------------------------------------------------------
    // During free spins, a Bonus in view.
    bool CheckInGameBonusTrigger() override;
    void StartInGameBonus() override;
    void UpdateInGameBonusScreen() override;
    void DrawInGameBonusScreen() override;
    // Every award not yet applied is applied now and the run ends as its last frame ends it.
    void FinishAwardRunAtOnce();
    // A free spin played at once: its awards applied (with their records) before its lines.
    void EvaluateFreeSpinAtOnce() override;
    // The award records frame only the Bonus cells whose awards they count.
    void HighlightWin(const WinRecord& win) override;

    // --- loading and release (VideoSlotCaldrex2Loading.cpp) ---------------------------------------------
    void LoadStep() override;
    void LoadSounds() override;
    void ReleaseSounds() override;
    void DestroyControls() override;
    void UnloadTextures() override;
    // The machine's textures (full names) and own sound files (below the sound folder).
    static std::vector<std::string> OwnTextureNames();
    static std::vector<std::string> OwnSoundFiles();

    // --- presentation (VideoSlotCaldrex2Presentation.cpp) -------------------------------------------------
    // The engine's plate and its fades on the free-spin plate, with the two meters over it.
    void DrawReelPlate() override;
    std::string GetFreeSpinReelPlateName() override { return freeReelPlateImage_; }
    void DrawReelOverlay() override;
    void DrawSymbolAnimation(int animation, int reel, int row) override;
    void UpdateSymbolAnimations() override;
    void PlayReelStopSound(int reel) override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWinSoundName() override;
    std::string GetFreeSpinMusicName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    void PlayWinStinger() override;
    void ResetCreditCounter() override;
    void UpdateCreditCounterSound() override;
    void StopCreditCounterSound() override;

    // --- statistics and leaving ---------------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;
    // Leaving during an award run finishes it at once, as the insta-spin does (FinishAwardRunAtOnce);
    // the engine then pays the spin and plays the spins left.
    bool PlayOwedFeatureAtOnce() override;

    // --- read access for tests and tools ----------------------------------------------------------------
    int32_t GetFreeSpinMultiplier() const { return freeSpinMultiplier_; }
    int32_t GetCellAward(int reel, int row) const { return cellAwards_[reel][row]; }
    const FlyingAward& GetFlyingAward(int reel, int row) const {
        return flyingAwards_[reel * VideoSlotCaldrex2Tables::CellRows + row];
    }
    int32_t GetWildLoopState() const { return wildLoopState_; }
    int32_t GetBurstSoundCount() const { return burstSoundCount_; }
    VarnixTextArea* GetSpinsLeftText() const { return spinsLeftText_.get(); }
    VarnixTextArea* GetMultiplierText() const { return multiplierText_.get(); }
    const std::string& GetFreeReelPlateImage() const { return freeReelPlateImage_; }
    // The machine's own sounds played, by file below the sound folder, in order.
    const std::vector<std::string>& GetOwnSoundsPlayed() const { return ownSoundsPlayed_.Entries(); }

protected:
    bool Insta() const { return developerMode_ && (instaSpin_ || autoPlay_); }
    void PlayOwn(VarnixSample* sample, const std::string& file, bool looped = false);
    // The free-spin meters' texts, and the plate with them at an alpha.
    void DrawFreeSpinPlate(float alpha);
    // One award applied: spins added or the multiplier stepped.
    void ApplyAward(int32_t award);
    // The run's records (spins, then multiplier steps), then the screen ends.
    void EndAwardRun();
    // The spins and the multiplier steps the visible Bonus cells carry.
    void CountVisibleAwards(int& spins, int& steps) const;

    int32_t wildLoopState_ = 0;
    int32_t freeSpinMultiplier_ = VideoSlotCaldrex2Tables::FirstMultiplier;
    std::string freeReelPlateImage_;
    std::unique_ptr<VarnixBitmapFont> freeSpinFont_;
    std::unique_ptr<VarnixTextArea> spinsLeftText_;
    std::unique_ptr<VarnixTextArea> multiplierText_;
    std::unique_ptr<VarnixBinkVideo> wildOverlayMovie_;
    int32_t cellAwards_[VideoSlotCaldrex2Tables::ReelCount][VideoSlotCaldrex2Tables::CellRows] = {};
    std::unique_ptr<VarnixBinkVideo> awardSymbolMovies_[VideoSlotCaldrex2Tables::AwardKinds];
    FlyingAward flyingAwards_[AwardCells];
    std::unique_ptr<VarnixBinkVideo> starburstMovies_[VideoSlotCaldrex2Tables::AwardTargets]
                                                     [VideoSlotCaldrex2Tables::ReelCount];
    std::string awardImages_[VideoSlotCaldrex2Tables::AwardKinds];
    std::unique_ptr<VarnixSample> bonusTrigSounds_[VideoSlotCaldrex2Tables::LandingSoundCount];
    std::unique_ptr<VarnixSample> wildLoopSample_;
    std::unique_ptr<VarnixSample> burstSounds_[VideoSlotCaldrex2Tables::BurstSoundCount];
    int32_t burstSoundCount_ = 0;
    std::unique_ptr<VarnixSample> spinTrigSounds_[VideoSlotCaldrex2Tables::LandingSoundCount];
    PlayedSoundLog<std::string> ownSoundsPlayed_;
};
