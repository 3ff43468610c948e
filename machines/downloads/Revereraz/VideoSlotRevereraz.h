#pragma once
// VideoSlotRevereraz (game 252, download pack 09): a haunted house on five reels of three rows, 20
// lines and 12 symbols. Textures under "Downloads/Downloads09/Revereraz/Gfx/", movies, fonts and
// sounds under "../../Slots/Downloads/Downloads09/Revereraz/".
//
// Lines: runs from reel 1; the wild stands in for all but the Scatter and the Bonus symbol, and
// leading wilds pay on their own row when that pays more (a tie goes to the symbol's run). Scatters
// pay anywhere, 2, 5, 20 or 90 total bets for two, three, four, five or more.
//
// Free spins: a gravestone on reels 1 and 5 gives 7 free spins (7 more during free spins, shown as
// "7 Extra Spins Awarded"). Before every free spin round the haunted stops are drawn: each stop of a
// plain symbol is haunted with chance 1 in 9 (Real World) or 1 in 11 (Dream World).
// The ghosts (in-game bonus, no trigger display): after each free spin that starts nothing else, a
// ghost appears on every visible haunted stop, one after the other, and turns that cell wild for the
// spin's lines; the ghost wilds stay on screen until the next spin.
// The haunted-house bonus (bonus game): a Bonus symbol on reels 1, 3 and 5. The player chooses one of
// nine windows (2 to 5 picks behind each), the house's floor is drawn, and each pick scares the teen
// with an object of that floor: the teen's reaction (five strengths) wins (roll + base) total bets
// times the object's multiplier (1, 2, 3 or 4).
//
// Money: the bonus win is the engine's bonus-game total; once the bonus is over, the evaluation of the
// spin that won it adds its "Bonus Paid:" record once. A pick always pays its prize, also when its
// scare movie cannot play. Leaving in the middle of the bonus pays what it holds: the window is taken
// (the first when none is chosen yet), the scare under way is paid, and the picks left are made on the
// floor's first object with the draws the screen would make. Leaving during the ghosts turns the
// ghosts still to come wild at once and pays the spin; free spins left are played at once with their
// ghosts. The developer's insta-spin plays both features the same way.
//
// Files of the class: VideoSlotRevereraz.cpp (construction, tables, haunted stops, evaluation,
// triggers, statistics, leaving), ...Ghosts.cpp (the ghost reveal), ...House.cpp (the bonus's rules,
// clock and input), ...Sounds.cpp (sound names, samples, stinger), ...Loading.cpp (staged loading
// and release), ...Drawing.cpp (the ghosts and the bonus screen); tables in VideoSlotRevererazTables.
//
// Relies on the engine and the shared bodies for: the 20-line reset (TwentyLineReset, its first state
// being the bonus step), the in-game bonus without a trigger display (ImmediateInGameBonus), the win
// stinger's tiers (TieredWinStinger), the line walk (EvaluateWalkedLine), the scatters anywhere
// (AddScatterAnywhereWin), the win sound (LargestSoundedWin), the developer outcomes (TableForcedStop),
// the spin message (GoodLuckSpinMessage), the 112-byte record's session and world switch
// (Begin/EndOneFeatureStatsSession, ReloadOneFeatureStatsForWorld), the bonus round into the block at
// 88 (RecordBonusRoundAndShowStats), the denomination of the stored record (LoadStoredStats) and the
// bonus paid with its spin, also on leaving (BonusPaidAtEvaluation).
#include "engine/GUIEvent.h"
#include "machines/downloads/Revereraz/VideoSlotRevererazTables.h"
#include "machines/shared/BonusPaidAtEvaluation.h"
#include "machines/shared/ImmediateInGameBonus.h"
#include "machines/shared/SpinPriceState.h"
#include "machines/shared/SymbolRoles.h"
#include "machines/shared/TieredWinStinger.h"
#include "machines/shared/TwentyLineReset.h"
#include "slots/video/VideoSlotMachine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class VarnixBinkVideo;
class VarnixBitmapFont;
class VarnixSample;
class VarnixTextArea;

class VideoSlotRevereraz
    : public TieredWinStinger<TwentyLineReset<ImmediateInGameBonus<BonusPaidAtEvaluation<VideoSlotMachine>>>>,
      public SpinPriceState {
public:
    using Base = TieredWinStinger<TwentyLineReset<ImmediateInGameBonus<BonusPaidAtEvaluation<VideoSlotMachine>>>>;

    // The bonus step (the machine's first state); 0 outside the bonus. There is no step 4.
    enum RevererazFeatureState : int32_t {
        FeatureStateIdle = 0,
        FeatureStateWindowChoice = 1,
        FeatureStateWindowsShown = 2,
        FeatureStateFloorPlay = 3,
        FeatureStateFinal = 5,
    };

    static constexpr int32_t GameId = VideoSlotRevererazTables::GameId;
    static constexpr int StatsRecordSize = VideoSlotRevererazTables::StatsRecordSize;
    static constexpr const char* FileFolder = "../../Slots/Downloads/Downloads09/Revereraz/";
    static constexpr const char* SoundFolder = "../../Slots/Downloads/Downloads09/Revereraz/Sounds/";
    static constexpr const char* ImageFolder = "Downloads/Downloads09/Revereraz/Gfx/";
    static constexpr const char* BonusInputName = "BonusRoundInputPanel";

    VideoSlotRevereraz(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                       OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotRevereraz() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() const { return "Revereraz"; }

    // --- tables ------------------------------------------------------------------------------------
    void ResetMachineState() override;
    void LoadPayTable() override;
    // The strips of the money world, then the haunted stops drawn anew.
    void LoadReelStrips() override;
    int GetForcedStop(int reel) override;
    std::string GetSpinMessage() override;
    // One byte per reel and stop: 1 when the stop is haunted. One table for the class.
    static bool IsHaunted(int reel, int stop) { return hauntedStops_[reel][stop] != 0; }
    // The haunted stops, reel by reel, stop by stop: the round's ghosts read them (SpinPriceState).
    std::vector<int64_t> GetSpinPriceState() const override {
        std::vector<int64_t> state;
        for (const auto& reel : hauntedStops_)
            PutSpinPriceState(state, reel, VideoSlotRevererazTables::StripLength);
        return state;
    }
    void SetSpinPriceState(const std::vector<int64_t>& state) override {
        size_t at = 0;
        for (auto& reel : hauntedStops_)
            TakeSpinPriceState(state, at, reel, VideoSlotRevererazTables::StripLength);
    }

    // --- symbols -----------------------------------------------------------------------------------
    bool IsWild(int symbol) override { return IsSymbol<VideoSlotRevererazTables::SymbolWild>(symbol); }
    bool IsScatter(int symbol) override { return IsSymbol<VideoSlotRevererazTables::SymbolScatter>(symbol); }
    bool IsBonusGameSymbol(int symbol) override { return IsSymbol<VideoSlotRevererazTables::SymbolBonus>(symbol); }
    bool IsFreeSpinSymbol(int symbol) override { return IsSymbol<VideoSlotRevererazTables::SymbolGravestone>(symbol); }
    bool IsInGameBonusSymbol(int) override { return false; }
    int GetWildSymbol() override { return Symbol<VideoSlotRevererazTables::SymbolWild>(); }
    int GetJackpotSymbol() override { return Symbol<VideoSlotRevererazTables::SymbolWild>(); }
    int GetScatterSymbol() override { return Symbol<VideoSlotRevererazTables::SymbolScatter>(); }
    int GetBonusGameSymbol() override { return Symbol<VideoSlotRevererazTables::SymbolBonus>(); }
    int GetFreeSpinSymbol() override { return Symbol<VideoSlotRevererazTables::SymbolGravestone>(); }
    int GetInGameBonusSymbol() override { return Symbol<-1>(); }

    // --- evaluation --------------------------------------------------------------------------------
    // A ghost wild reads as the wild on the lines (in free spins).
    int32_t GetLineCellSymbol(int reel, int row) override;
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    // The scatters anywhere; then the bonus played for the spin on the reels, paid with it once.
    void EvaluateScatters() override;
    // The stops as play pays them: in free spins, a spin that starts nothing else (no free spins, no
    // bonus game) turns the haunted stops in view wild, as its ghosts do (the round's haunted stops:
    // SpinPriceState); no ghost wild of an earlier spin is read, and a bonus win waiting to be paid
    // stays waiting.
    int64_t EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) override;
    bool CheckFreeSpinsTrigger() override;
    bool CheckBonusGameTrigger() override;
    bool CheckInGameBonusTrigger() override { return inFreeSpins_ != 0; }
    void OnSpinStarted() override;
    // A free spin played at once (leaving) gets its ghosts at once.
    void EvaluateFreeSpinAtOnce() override;
    // The reels show a Gravestone on reels 1 and 5 (free spins) or a Bonus on reels 1, 3 and 5 (the
    // bonus game): the spin starts a feature, and no ghost shows.
    bool ReelsStartAFeature();
    // Every haunted stop in view a ghost wild at once.
    void TurnHauntedStopsWild();
    void OnFreeSpinsFinishing() override;

    // --- the ghosts (VideoSlotRevererazGhosts.cpp) ---------------------------------------------------
    void StartInGameBonus() override;
    void UpdateInGameBonusScreen() override;
    void ClearGhostCells();
    // The next pending ghost shows (reel by reel, top row first); with none left the ghosts end.
    void RevealNextGhost();
    // Every ghost still to come turns its cell wild now (leaving, insta-spin, a spin played at once).
    void RevealGhostsAtOnce();
    bool IsGhostWild(int reel, int row) const { return ghostWildCells_[reel * 3 + row] != 0; }
    bool IsGhostPending(int reel, int row) const { return pendingGhostCells_[reel * 3 + row] != 0; }
    int32_t GetGhostReel() const { return ghostReel_; }
    int32_t GetGhostRow() const { return ghostRow_; }

    // --- the haunted-house bonus (VideoSlotRevererazHouse.cpp) ----------------------------------------
    void StartBonusGame() override;
    void UpdateBonusGameScreen() override;
    static void OnBonusInputEvent(void* context, GUIEvent event);
    void HandleBonusClick(const GUIEvent& event);
    void InitBonusLayout();
    void PlayBonusAtOnce() override;
    bool IsBonusRunning() const override { return machineState_ != FeatureStateIdle; }

    // --- sounds (VideoSlotRevererazSounds.cpp) -------------------------------------------------------
    void LoadSounds() override;
    void ReleaseSounds() override;
    void PlayReelStopSound(int reel) override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWildWinSoundName() override;
    std::string GetFreeSpinMusicName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    std::string GetWinSoundName() override;
    static std::string SoundFile(const std::string& name);

    // --- loading, release and drawing (VideoSlotRevererazLoading.cpp, ...Drawing.cpp) ---------------
    void LoadStep() override;
    void UnloadTextures() override;
    void DrawReelOverlay() override;
    void DrawInGameBonusScreen() override;
    void DrawBonusGameScreen() override;
    // The bonus's texture names, as loaded (full names).
    static std::vector<std::string> BonusTextureNames();

    // --- statistics ----------------------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;
    // Leaving (the engine asks while it settles): the ghosts still to come turn their cells wild at
    // once (RevealGhostsAtOnce, the insta-spin's body) and the spin is paid with them; the haunted
    // house through BonusPaidAtEvaluation.
    bool PlayOwedFeatureAtOnce() override;

    // --- read access for tests and tools ------------------------------------------------------------
    int32_t GetFeatureState() const { return machineState_; }
    int32_t GetWindowPicks(int window) const { return windowPicks_[window]; }
    int32_t GetChosenWindow() const { return chosenWindow_; }
    int32_t GetHouseFloor() const { return houseFloor_; }
    int32_t GetPicksLeft() const { return picksLeft_; }
    int32_t GetCurrentPick() const { return currentPick_; }
    int32_t GetReactionLevel() const { return reactionLevel_; }
    int32_t GetScareWin() const { return scareWin_; }
    int32_t GetScareMultiplier(int floor, int object) const { return scareMultipliers_[floor][object]; }
    bool IsReacting() const { return reacting_ != 0; }
    bool IsReactionDone() const { return reactionDone_ != 0; }
    bool IsPrizeShown() const { return prizeShown_ != 0; }
    bool IsTeenStartIdle() const { return teenStartIdle_ != 0; }
    float GetMeterValue() const { return meterValue_; }
    bool IsMeterRising() const { return meterRising_ != 0; }
    int64_t GetBonusWin() const { return bonusGameTotal_; }
    const std::vector<int>& GetAnticipationPlayed() const { return anticipationPlayed_; }
    const std::string& GetReactionFile() const { return reactionFile_; }
    const std::string& GetWindowText(int window) const { return windowTextValues_[window]; }
    bool IsWindowTextColoured(int window) const { return windowTextColoured_[window]; }

protected:
    bool Insta() const { return developerMode_ && instaSpin_; }
    void DevLog(const std::string& text) const;
    int64_t TotalBet() const { return static_cast<int64_t>(linesPlayed_) * betPerLine_; }
    const WinStingerSounds& GetWinStingerSounds() const override;
    void PlaySample(VarnixSample* sample);

    // The house's steps, shared by the clicks, the clock and the bonus played at once.
    void ChooseWindow(int window);
    void EnterFloor();
    bool CanPick() const;
    void PickObject(int object);
    // The reaction of the current pick starts: its prize, the multipliers, the meter and the sound.
    void StartReaction();
    void EndReaction();
    // The current scare's prize (times its object's multiplier) into the bonus total, once.
    void AddScarePrize();
    void RollScareWin();
    void RollScareMultipliers();
    void PlayReactionSound();
    void ResetScarePrize();
    void UpdateTeen();
    void UpdateScareMeter();
    void UpdateScarePrize();
    // The bonus over: the round recorded, its win waiting for the spin's evaluation, the music off.
    void SettleBonus();
    void DrawTeen();
    void DrawScarePrize();
    // For the developers' check that every control is seen: what the haunted house waits for a click on.
    void RegisterHouseControls();

    // --- the ghosts ----------------------------------------------------------------------------------
    static uint8_t hauntedStops_[VideoSlotRevererazTables::ReelCount][VideoSlotRevererazTables::StripLength];
    uint8_t pendingGhostCells_[VideoSlotRevererazTables::CellCount] = {};
    uint8_t ghostWildCells_[VideoSlotRevererazTables::CellCount] = {};
    int32_t ghostReel_ = 0;
    int32_t ghostRow_ = 0;
    int32_t ghostsShown_ = 0;
    std::unique_ptr<VarnixBinkVideo> ghostRevealVideo_;
    std::unique_ptr<VarnixBinkVideo> ghostLoopVideo_;

    // --- the haunted-house bonus ---------------------------------------------------------------------
    int32_t scareWin_ = 0;
    uint8_t prizeShown_ = 0;
    uint8_t prizeFadingIn_ = 1;
    uint32_t prizeTime_ = 0;
    uint8_t teenStartIdle_ = 1;
    uint8_t reactionDone_ = 1;
    uint8_t reacting_ = 0;
    int32_t teenFlipped_ = 0;
    uint8_t teenAnimToggle_ = 1;
    int32_t teenFrame_ = 0;
    uint32_t teenFrameTime_ = 0;
    int32_t reactionLevel_ = 0;
    uint32_t reactionStart_ = 0;
    int32_t reactionDuration_ = 3500;
    uint8_t meterFrozen_ = 1;
    uint8_t meterRising_ = 1;
    uint8_t meterPeakReached_ = 0;
    float meterPeak_ = 0.0f;
    float meterValue_ = 0.0f;
    float meterFrom_ = 0.0f;
    float meterTo_ = 0.0f;
    int32_t meterDuration_ = 500;
    uint32_t meterStart_ = 0;
    std::unique_ptr<VarnixBinkVideo> scareVideos_[VideoSlotRevererazTables::FloorCount]
                                                 [VideoSlotRevererazTables::ObjectSlots];
    float windowRects_[VideoSlotRevererazTables::WindowCount][4] = {};
    float objectRects_[VideoSlotRevererazTables::FloorCount][VideoSlotRevererazTables::ObjectSlots][4] = {};
    int32_t scareMultipliers_[VideoSlotRevererazTables::FloorCount][VideoSlotRevererazTables::ObjectSlots] = {};
    int32_t chosenWindow_ = 0;
    int32_t houseFloor_ = 0;
    int32_t windowPicks_[VideoSlotRevererazTables::WindowCount] = {};
    int32_t picksLeft_ = 0;
    int32_t currentPick_ = -1;
    uint32_t stageTime_ = 0;
    std::string windowTextValues_[VideoSlotRevererazTables::WindowCount];
    bool windowTextColoured_[VideoSlotRevererazTables::WindowCount] = {};

    // --- art, fonts and texts ------------------------------------------------------------------------
    std::vector<std::string> bonusTextures_; // full names, as loaded
    std::unique_ptr<VarnixBitmapFont> fontLarge_;
    std::unique_ptr<VarnixBitmapFont> fontLargeBW_;
    std::unique_ptr<VarnixBitmapFont> fontSmall_;
    std::unique_ptr<VarnixBitmapFont> fontSmallBW_;
    std::unique_ptr<VarnixTextArea> windowTexts_[VideoSlotRevererazTables::WindowCount];
    std::unique_ptr<VarnixTextArea> bonusWinText_;
    std::unique_ptr<VarnixTextArea> prizeText_;
    std::unique_ptr<VarnixTextArea> totalText_;

    // --- sounds --------------------------------------------------------------------------------------
    std::unique_ptr<VarnixSample> houseBonusTriggerSounds_[3];
    std::unique_ptr<VarnixSample> freeSpinTriggerSounds_[2];
    std::unique_ptr<VarnixSample> ghostSounds_[3];
    std::unique_ptr<VarnixSample> bonusMusic_;
    std::unique_ptr<VarnixSample> pickSounds_[5];
    std::unique_ptr<VarnixSample> scareSounds_[VideoSlotRevererazTables::FloorCount]
                                              [VideoSlotRevererazTables::ObjectSlots];
    std::unique_ptr<VarnixSample> whistleSounds_[6];
    std::unique_ptr<VarnixSample> windAmbience_;
    std::unique_ptr<VarnixSample> wolfHowl_;
    std::unique_ptr<VarnixSample> teenIdleLoop_;
    std::unique_ptr<VarnixSample> reactionSample_;
    std::string reactionFile_; // the reaction file chosen last (below "Bonus/DudeReactions/")
    // The anticipation sounds played as reels stopped: 1..3 the house's, 11..12 the free spins'.
    std::vector<int> anticipationPlayed_;
};
