#pragma once
// VideoSlotGorvessa (game 271): an Egyptian machine of five reels, three rows, 15 lines and 13
// symbols.
//   Free spins: 3, 4 or 5 Bonus symbols anywhere give 10, 15 or 20 free spins on strips of their
//   own; the same counts during free spins add as many spins ("Spins Added:15"). While the reels
//   come to rest each Bonus that can still count plays the next rising cue and its landing movie,
//   and once two reels have shown a Bonus every following reel is slowed down under a loop.
//   Gem collection: during free spins a Special on reel 5 sends a gem into the interface at the top
//   of the screen (the engine's in-game bonus, started at once). The columns fill left to right;
//   a full column (three gems) turns Pharoah, Princess, Mummy or Cat wild on every line for the
//   rest of the round. The spin that sent the gem is paid once it has locked, so a column it
//   completes already pays on that spin.
//   Leaving: the free spins won and not played are played at once by the engine
//   (PlayFreeSpinsAtOnce); in each the gem of a Special locks at once before the spin is paid
//   (EvaluateFreeSpinAtOnce), and the round is recorded once (OnFreeSpinsEnded).
//
// Files of the class: VideoSlotGorvessa.cpp (construction, loading, tables, evaluation, sounds,
// statistics), ...FreeSpins.cpp (the trigger, the reel-stop cues and the slow-down), ...Gems.cpp
// (the gem collection, the wild symbols and their drawing). Tables are in VideoSlotGorvessaTables.
//
// Bodies bound here (machines/shared/README.md): EvaluateLine is the shared line walk
// (EvaluateWalkedLine); GetSpinMessage is GoodLuckSpinMessage; the in-game bonus starts at once
// (ImmediateInGameBonus) and draws with DrawStandardInGameBonusScreen; the statistics are the
// engine's one-feature bodies (BeginOneFeatureStatsSessionWithCounters,
// EndOneFeatureStatsSessionWithTotals, ReloadOneFeatureStatsForWorld, EndFreeSpinsWithAchievements);
// the page is the shared free-spin page of game 271 (MachineStatsPages.h).
//
// The landing movies are the Nimbrecht machine's "LandAnim.bik"; the machine plays them when they
// opened and never waits on them, so a missing file costs only the picture.
#include "engine/VarnixMovingTexture.h"
#include "engine/VarnixUtilities.h"
#include "machines/edition/Gorvessa/GemRecord.h"
#include "machines/edition/Gorvessa/VideoSlotGorvessaTables.h"
#include "machines/shared/ImmediateInGameBonus.h"
#include "slots/video/VideoSlotMachine.h"
#include "slots/video/WinRecord.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class StatsPageLines;
class VarnixBinkVideo;
class VarnixSample;

class VideoSlotGorvessa : public ImmediateInGameBonus<VideoSlotMachine> {
public:
    static constexpr int32_t GameId = VideoSlotGorvessaTables::GameId;
    static constexpr int StatsRecordSize = VideoSlotGorvessaTables::StatsRecordSize;
    static constexpr int LandingMovieCount = MaxReels * CellsPerReel; // reel x 6 + row
    static constexpr int BonusCueCount = 6;
    static constexpr uint32_t SlowDownMs = 3000;
    static constexpr int SlowDownFadeMs = 250;
    static constexpr int GemFadeMs = 250;
    static constexpr uint32_t InterfaceFadeMs = 1500;
    static constexpr uint32_t InterfaceMoveMs = 2500;

    // The folders of the files the machine opens itself.
    static constexpr const char* ImageFolder = "Gorvessa/Gfx/";
    static constexpr const char* FileFolder = "../../Slots/Quessaly/Gorvessa/";
    static constexpr const char* SoundFolder = "../../Slots/Quessaly/Gorvessa/Sounds/";
    // The landing movie is the Nimbrecht machine's.
    static constexpr const char* LandingMovieFile = "../../Slots/Quessaly/Nimbrecht/Gfx/Symbols/LandAnim.bik";
    static constexpr const char* InterfaceImage = "Gorvessa/Gfx/Bonus/Interface.png";
    static constexpr const char* IconGlowImage = "Gorvessa/Gfx/Bonus/IconGlow.png";
    static constexpr const char* GemImage = "Gorvessa/Gfx/Bonus/Gem.png";
    static constexpr const char* WildOverlayImage = "Gorvessa/Gfx/Bonus/WildOverlay.png";

    VideoSlotGorvessa(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                      OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotGorvessa() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() const { return "VideoSlotGorvessa"; }

    // --- loading and release ---------------------------------------------------------------------
    void LoadStep() override;
    void LoadSounds() override;
    void ReleaseSounds() override;
    void DestroyControls() override;
    void UnloadTextures() override;

    // --- tables ------------------------------------------------------------------------------------
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;
    void LoadFreeSpinReelStrips() override;
    int GetForcedStop(int reel) override;

    // --- symbols -----------------------------------------------------------------------------------
    bool IsWild(int symbol) override { return symbol == VideoSlotGorvessaTables::SymbolWild; }
    bool IsScatter(int symbol) override { return symbol == VideoSlotGorvessaTables::SymbolScatter; }
    bool IsFreeSpinSymbol(int symbol) override { return symbol == VideoSlotGorvessaTables::SymbolBonus; }
    bool IsInGameBonusSymbol(int symbol) override { return symbol == VideoSlotGorvessaTables::SymbolSpecial; }
    bool IsBonusGameSymbol(int) override { return false; }
    int GetWildSymbol() override { return VideoSlotGorvessaTables::SymbolWild; }
    int GetJackpotSymbol() override { return VideoSlotGorvessaTables::SymbolWild; }
    int GetScatterSymbol() override { return VideoSlotGorvessaTables::SymbolScatter; }
    int GetFreeSpinSymbol() override { return VideoSlotGorvessaTables::SymbolBonus; }
    int GetInGameBonusSymbol() override { return VideoSlotGorvessaTables::SymbolSpecial; }
    int GetBonusGameSymbol() override { return -1; }
    std::string GetSpinMessage() override;

    // --- evaluation ----------------------------------------------------------------------------------
    // During free spins a symbol turned wild by the gem collection reads as the Wild on the lines.
    int32_t GetLineCellSymbol(int reel, int row) override;
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    void EvaluateScatters() override;

    // --- free spins and the reel slow-down (VideoSlotGorvessaFreeSpins.cpp) -----------------------------
    bool CheckFreeSpinsTrigger() override;
    void OnSpinStarted() override;
    void PlayReelStopSound(int reel) override;
    void OnFreeSpinsTriggered() override;
    void OnFreeSpinsFinishing() override;
    void OnFreeSpinsEnded() override;

    // --- the gem collection (VideoSlotGorvessaGems.cpp) ------------------------------------------------
    bool CheckInGameBonusTrigger() override;
    void StartInGameBonus() override;
    void UpdateInGameBonusScreen() override;
    void UpdateReelScreen() override;
    void DrawInGameBonusScreen() override;
    void DrawReelOverlay() override;
    void DrawForeground() override;
    // A gem for the Special on this cell (reel 0..4, row 1..3), headed for the first column with room.
    void AddGem(int reel, int row);
    // Advances the gems; answers how many are still busy (waiting, flying or fading).
    int UpdateGems();
    int CountLockedGems(int column) const;
    bool AllGemColumnsFull() const;
    void DrawGems();
    void FadeOutGems(int ms);
    void ClearGems();
    // Leaving during the gem bonus: the bonus played out at once (PlayGemBonusAtOnce, the body of
    // the developer's insta-spin), so the free spin that sent the gem is paid with the wilds it
    // completes; the spins left are then played at once by the engine.
    bool PlayOwedFeatureAtOnce() override;
    // A free spin played at once (leaving, or a free spin still turning): its Special's gem locks
    // at once before the spin is paid, as on the gem bonus screen.
    void EvaluateFreeSpinAtOnce() override;

    // --- sounds --------------------------------------------------------------------------------------
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWinSoundName() override;
    std::string GetWildWinSoundName() override;
    std::string GetFreeSpinMusicName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    std::string GetTriggerSoundName() override;
    void PlayWinStinger() override;
    void ResetCreditCounter() override;

    // --- statistics ----------------------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;
    // The page of game 271: the common rows, then the free-spin block (the shared free-spin page).
    static void BuildStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a);

    // --- read access for tests and tools ---------------------------------------------------------------
    bool IsGemBonusActive() const { return gemBonusActive_ != 0; }
    const std::vector<GemRecord>& GetGems() const { return gems_; }
    bool IsSymbolWildTurned(int symbol) const {
        return symbol >= 0 && symbol < VideoSlotGorvessaTables::SymbolCount && wildSymbols_[symbol];
    }
    bool HasPendingRetriggerWin() const { return hasPendingRetriggerWin_; }
    const WinRecord& GetPendingRetriggerWin() const { return pendingRetriggerWin_; }
    int32_t GetLastStingerNumber() const { return lastStingerNumber_; }
    const VarnixMovingTexture& GetGemInterface() const { return gemInterface_; }
    const VarnixPoint& GetGemSlotPosition(int index) const { return gemSlotPositions_[index]; }
    // The cue files played since the spin started, in order ("GorvessaBonusTrig3.ogg" ...).
    const std::vector<std::string>& GetCuesPlayed() const { return cuesPlayed_; }
    // Whether the reel was slowed down in this spin.
    bool WasReelSlowed(int reel) const { return reel >= 0 && reel < MaxReels && reelSlowed_[reel]; }
    bool IsSlowDownLoopOn() const { return slowDownLoopOn_; }
    const VarnixBinkVideo* GetLandingMovie(int index) const { return landingMovies_[index].get(); }

protected:
    bool IsInstant() const { return developerMode_ && instaSpin_; }
    void PlayOwn(const std::unique_ptr<VarnixSample>& sample);
    void LoadSymbolMovie(int symbol, const char* movieName, bool alpha, int mode);
    void PlayNextCue(int reel);
    void SlowReelDown(int reel);
    // Ends the gem bonus: the Special's cell shown again, a waiting "Spins Added:" record added,
    // the spin evaluated.
    void FinishGemBonus();
    // Every gem on its way locked in its place, the columns they complete turned wild and the gem
    // bonus ended (FinishGemBonus).
    void LockGemsAtOnce();
    // The gem bonus played out at once from wherever it stands, by the developer's insta-spin and
    // on leaving: its gems locked (LockGemsAtOnce) and the bonus screen ended, the spin evaluated.
    void PlayGemBonusAtOnce();

    int32_t gemBonusActive_ = 0;
    std::vector<GemRecord> gems_;
    bool wildSymbols_[VideoSlotGorvessaTables::SymbolCount] = {};
    VarnixMovingTexture gemInterface_;
    VarnixPoint interfacePosition_{};
    VarnixPoint gemSlotPositions_[VideoSlotGorvessaTables::GemColumns * VideoSlotGorvessaTables::GemsPerColumn] = {};
    VarnixPoint iconPositions_[VideoSlotGorvessaTables::GemColumns] = {};
    std::string interfaceImage_;
    std::string iconGlowImage_;
    std::string gemImage_;
    std::string wildOverlayImage_;
    bool hasPendingRetriggerWin_ = false;
    WinRecord pendingRetriggerWin_;
    int32_t specialRow_ = -1;
    std::unique_ptr<VarnixBinkVideo> landingMovies_[LandingMovieCount];
    int32_t lastStingerNumber_ = -1;

    std::unique_ptr<VarnixSample> bonusCues_[BonusCueCount];
    std::unique_ptr<VarnixSample> specialSound_;
    std::unique_ptr<VarnixSample> specialCue_;
    std::unique_ptr<VarnixSample> gemLockSound_;

    bool slowDownLoopOn_ = false;
    bool reelSlowed_[MaxReels] = {};
    std::vector<std::string> cuesPlayed_;
};
