#pragma once
// VideoSlotCalloquinRemastered (game 36, download pack 08): the spy machine, five reels of three rows,
// 20 lines and 11 symbols. Textures under "Downloads08/Calloquin/Gfx/", sounds under
// "../../Slots/Downloads/Downloads08/Calloquin/Sounds/".
//
// Lines: runs from reel 1, the Wild standing in for all but the Scatter; leading Wilds pay on their
// own row when that pays more (a tie goes to the symbol's run, which raises the wild-win flag when a
// Wild helped it). Scatters pay anywhere: 2, 10 or 50 total bets for three, four, five or more.
//
// The switching stop: stop 12 of every strip shows a Wild or a Ten, drawn again for each reel at the
// start of every spin (a Wild 33 times in 100 in the Real World, 66 in the Dream World). A world
// switch loads the strips again.
//
// The spy map: one map of 64 flags shared by every Calloquin, one a strip position of reel 5, drawn
// when a machine is made and again at one spin start in six (a mark 3 times in 64 in the Real World,
// 2 in the Dream World). A marked position in reel 5's window together with a Wild anywhere in view
// starts the spy run (the engine's in-game bonus, its trigger shown for 3000 ms): one spy, two when
// two or more marks show, runs the 15 cells down reel 1, up reel 2 and so on; after every step the
// window is evaluated again with the cells under the spies read as Wild, and that step's wins count
// up. The spin that starts the run pays nothing itself: its window is paid by the steps (15 with one
// spy, 16 with two). The run's win goes into the feature block; the triggering spin is counted once,
// at the run's end, with the run's win. No hand pay while the run lasts.
//
// Leaving during the trigger or the run plays the steps left at once and pays them before the cash-
// out, once; the run is recorded as its end would.
//
// Files of the class: VideoSlotCalloquinRemastered.cpp (construction, tables, the spy map and the
// switching stop, evaluation, trigger, statistics), ...SpyRun.cpp (the run's steps, their hand-over
// and input, playing the run at once), ...Presentation.cpp (loading, release, sounds and drawing);
// the tables in VideoSlotCalloquinRemasteredTables.{h,cpp}.
//
// Relies on the engine and the shared bodies for: the 20-line, 3-page reset (TwentyLineReset), the
// textures by name (ReelArtTextures), the line walk (RunOfLine, ChooseLinePay), the scatters anywhere
// (AddScatterAnywhereWin), the symbol roles (IsSymbol, Symbol), the win sound (LargestSoundedWin), the
// engine sound cues (EngineSoundCue), the 112-byte record's session and world switch
// (Begin/EndOneFeatureStatsSession, ReloadOneFeatureStatsForWorld), the round into the block at 88
// (RecordFeatureRound) and the denomination of the stored record (LoadStoredStats).
#include "engine/GUIEvent.h"
#include "engine/VarnixUtilities.h"
#include "machines/downloads/CalloquinRemastered/VideoSlotCalloquinRemasteredTables.h"
#include "machines/shared/PlayedSoundLog.h"
#include "machines/shared/ReelArtTextures.h"
#include "machines/shared/SpinPriceState.h"
#include "machines/shared/SymbolRoles.h"
#include "machines/shared/TwentyLineReset.h"
#include "slots/video/VideoSlotMachine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class VarnixSample;

class VideoSlotCalloquinRemastered : public ReelArtTextures<TwentyLineReset<VideoSlotMachine>>, public SpinPriceState {
public:
    using Base = ReelArtTextures<TwentyLineReset<VideoSlotMachine>>;

    enum SpyRunState : int32_t {
        SpyRunStanding = 0, // the spies stand on their cells
        SpyRunFirstStep = 1,
        SpyRunNextStep = 2,
    };

    // One spy.
    struct SpyRunner {
        bool active = false;
        int32_t animation = 0;    // 7 the SpyGuy's, 8 the SpyGirl's
        int32_t pathPosition = 0; // -1 waiting, 0 entering from the left, 1..15 on the path, 16 gone
        uint32_t stepStart = 0;
    };

    static constexpr int32_t GameId = VideoSlotCalloquinRemasteredTables::GameId;
    static constexpr int StatsRecordSize = VideoSlotCalloquinRemasteredTables::StatsRecordSize;
    static constexpr int FeatureBlockOffset = 88;
    static constexpr const char* ImageFolder = "Downloads08/Calloquin/Gfx/";
    static constexpr const char* SymbolFolder = "Downloads08/Calloquin/Gfx/Symbols/";
    static constexpr const char* SoundFolder = "../../Slots/Downloads/Downloads08/Calloquin/Sounds/";
    static constexpr const char* OnReelsInputName = "CalloquinOnReelsInputHandler";
    static constexpr uint32_t StepMoveMs = 500;          // a spy's move from cell to cell
    static constexpr uint32_t StepCollectPauseMs = 1500; // after a step's count-up, before it is collected
    static constexpr uint32_t NextStepPauseMs = 1000;    // after a step is collected, before the next move
    static constexpr int SpyCount = 2;

    VideoSlotCalloquinRemastered(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                                 OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotCalloquinRemastered() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() const { return "Calloquin"; }

    // --- tables ------------------------------------------------------------------------------------
    // 20 lines, 3 pages; the run idle.
    void ResetMachineState() override;
    void LoadPayTable() override;
    // The strips of the money world played, stop 12 as the table has it (a Wild) until a spin draws it.
    void LoadReelStrips() override;
    // Developer outcomes 2 (a spy mark in view on reel 5), 3 and 4.
    int GetForcedStop(int reel) override;

    // --- symbols -----------------------------------------------------------------------------------
    bool IsWild(int symbol) override { return IsSymbol<VideoSlotCalloquinRemasteredTables::SymbolWild>(symbol); }
    bool IsInGameBonusSymbol(int symbol) override {
        return IsSymbol<VideoSlotCalloquinRemasteredTables::SymbolWild>(symbol);
    }
    bool IsScatter(int symbol) override { return IsSymbol<VideoSlotCalloquinRemasteredTables::SymbolScatter>(symbol); }
    bool IsBonusGameSymbol(int) override { return false; }
    bool IsFreeSpinSymbol(int) override { return false; }
    int GetWildSymbol() override { return Symbol<VideoSlotCalloquinRemasteredTables::SymbolWild>(); }
    int GetInGameBonusSymbol() override { return Symbol<VideoSlotCalloquinRemasteredTables::SymbolWild>(); }
    int GetJackpotSymbol() override { return Symbol<VideoSlotCalloquinRemasteredTables::SymbolWild>(); }
    int GetScatterSymbol() override { return Symbol<VideoSlotCalloquinRemasteredTables::SymbolScatter>(); }
    int GetBonusGameSymbol() override { return Symbol<-1>(); }
    int GetFreeSpinSymbol() override { return Symbol<-1>(); }

    // --- the spy map and the switching stop ----------------------------------------------------------
    // One spin in six draws the spy map again; then stop 12 of each reel becomes a Wild or a Ten.
    void OnSpinStarted() override;
    // The spy map drawn with the odds of a world.
    static void DrawSpyMap(int world);
    // reel 5's cells 0..5 read from the spy map.
    void RefreshSpyMarks();
    static bool IsSpyMapMarked(int position);
    // For tests and tools: the shared map set outright.
    static void SetSpyMap(const bool (&marks)[VideoSlotCalloquinRemasteredTables::StripLength]);

    // --- evaluation --------------------------------------------------------------------------------
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    void EvaluateScatters() override;
    // A mark in reel 5's window and a Wild in view start the run.
    bool CheckInGameBonusTrigger() override;
    // While the run lasts: the step's wins count up, a step without wins waits for the next move, and
    // no spin is counted or notified until the run ends.
    void EvaluateSpin(bool lines, bool scatters) override;
    void FinishSpin() override;
    void NotifyBetPlaced() override;
    void NotifySpinPlayed() override;
    void ShowSpinInput() override;
    bool NeedsHandPay() override;
    // The stops' lines and scatters; where they show a Wild and the map in force marks a stop in reel 5's
    // window, the run's steps instead (one spy, two for two marks or more, as the run pays them; the
    // triggering spin pays nothing of its own).
    int64_t EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) override;
    // Played at once (leaving), a step's wins make no sound.
    void PlayWinSound() override;
    void PlayWinStinger() override;

    // --- the spy run (VideoSlotCalloquinRemasteredSpyRun.cpp) ------------------------------------------
    void StartInGameBonus() override;
    // Once the trigger has shown: the developer's insta-spin and auto play play the run at once.
    void UpdateInGameBonusTriggered() override;
    // The spies move (a move lasts 500 ms); the leader's arrival ends the step.
    void UpdateInGameBonusScreen() override;
    // The hand-over between steps after a step's count-up.
    void UpdateWinCountUp() override;
    int ActiveSpyCount() const;
    static void OnReelsInputCallback(void* context, GUIEvent event);
    void OnReelsInputEvent(const GUIEvent& event);
    // Leaving plays the run's steps left at once, as the insta-spin does (PlaySpyRunOutAtOnce).
    bool PlayOwedFeatureAtOnce() override;
    // Between two steps the engine would take the machine for idle (a step's win shown, nothing left
    // to count): while the spies run no command of the case is taken and the collect key does nothing
    // (the on-reels handler takes the clicks and keys of the run).
    bool CanInsertMoney() override;
    bool CanBetMax() override;
    bool CanPlay() override;
    bool CanSelectLines() override;
    bool CanBetOne() override;
    bool CanCashOut() override;
    bool CanUsePayCharts() override;
    bool CanReopenInsertMoney() override;
    bool CanSwitchMoneyWorld() override;
    bool CanChangeDenomination() override;
    bool HandleCollectKey() override;

    // --- statistics ----------------------------------------------------------------------------------
    // The spin's record, whatever its flag says; no achievements of the machine's own.
    void RecordSpinStats(bool countBet) override;
    void RecordSpyFeatureStats();
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;

    // --- loading, sounds and drawing (VideoSlotCalloquinRemasteredPresentation.cpp) -----------------------
    void LoadStep() override;
    void CreateOnReelsInput();
    void LoadSounds() override;
    void ReleaseSounds() override;
    void UnloadTextures() override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWinSoundName() override;
    std::string GetWildWinSoundName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    void ResetCreditCounter() override;
    void PlayReelStopSound(int) override {}
    void DrawInGameBonusScreen() override;
    void DrawReelPlate() override;
    void DrawAfterPaylinesHook() override;
    void DrawReelOverlay() override;
    void DrawReelSymbols() override;
    void DrawSymbolAnimation(int animation, int reel, int row) override;
    static std::string Sound(const std::string& file);
    // Every texture the machine loads of its own, in loading order.
    static std::vector<std::string> OwnTextureNames();

    // --- read access for tests and tools ------------------------------------------------------------
    // What the spin drew as it started: the switching stop of each strip, Ten or Wild, then the 64 flags
    // of the spy map in force (SpinPriceState; set, the shared map takes them).
    std::vector<int64_t> GetSpinPriceState() const override;
    void SetSpinPriceState(const std::vector<int64_t>& state) override;
    int32_t GetSpyRunState() const { return spyRunState_; }
    bool IsSpyFeatureActive() const { return spyFeatureActive_; }
    bool IsSpyRanThisSpin() const { return spyRanThisSpin_; }
    bool IsStepWinPending() const { return stepWinPending_; }
    bool IsPlateFadingBack() const { return plateFadingBack_; }
    bool GetSpyMark(int cell) const { return spyMarks_[cell]; }
    int32_t GetSpyCount() const { return spyCount_; }
    int32_t GetSpyFeatureWin() const { return spyFeatureWin_; }
    const SpyRunner& GetSpyRunner(int i) const { return spyRunners_[i]; }
    uint32_t GetStepCollectTime() const { return stepCollectTime_; }
    // The machine's own sounds played, by file name, in order (also without sound files).
    const std::vector<std::string>& GetOwnSoundsPlayed() const { return ownSoundsPlayed_.Entries(); }
    // The live strip's symbol at stop 12 of a reel.
    int32_t GetSwitchingStopSymbol(int reel) const {
        return reelStrips_[reel][VideoSlotCalloquinRemasteredTables::SwitchingStop];
    }

protected:
    // The developer's insta-spin or auto play: the run does not wait for the player.
    bool PlaysItself() const { return developerMode_ && (instaSpin_ || autoPlay_); }
    // While the run lasts the cells under the spies read as Wild on the lines.
    int32_t GetLineCellSymbol(int reel, int row) override;
    // A spin's record with its win (the triggering spin's: the run's win).
    void RecordSpinWin(int64_t win);
    // The step ends: the run goes on with the window evaluated again, or it is over.
    void EndStep();
    // The step's win collected (its count-up over, or a click), the cells shown again.
    void CollectStepWin();
    // The next move of the spies.
    void BeginNextStep();
    // The spies' moves of one step at once, without timing.
    void AdvanceSpiesAtOnce();
    // The run's steps left played and paid at once (leaving); the run recorded.
    void PlaySpyRunAtOnce();
    // The developer's insta-spin and leaving: the run played at once, its win paid, the spin's win shown.
    void PlaySpyRunOutAtOnce();
    void PlayOwn(VarnixSample* sample, const std::string& file, int volume);
    // The cell a spy stands on (reel + 5 x row), -1 when it is on none.
    int SpyCell(int spy) const;
    // A spy's drawing position at time now.
    VarnixPoint SpyPosition(const SpyRunner& spy, uint32_t now) const;

    int32_t spyRunState_ = SpyRunStanding;
    std::string bonusReelPlateTexture_;
    std::string spyOverlayTexture_;
    bool spyMarks_[6] = {};
    bool spyRanThisSpin_ = false;
    bool spyFeatureActive_ = false;
    bool plateFadingBack_ = false;
    bool stepWinPending_ = false;
    int32_t spyCount_ = 0;
    uint32_t plateFadeStart_ = 0;
    uint32_t stepCollectTime_ = 0;
    int32_t spyFeatureWin_ = 0;
    SpyRunner spyRunners_[SpyCount];
    // The run is played at once (leaving): no sounds, no pauses.
    bool playingAtOnce_ = false;
    std::unique_ptr<VarnixSample> bonusMusic_;
    std::unique_ptr<VarnixSample> runSounds_[SpyCount][3];
    PlayedSoundLog<std::string> ownSoundsPlayed_;
};
