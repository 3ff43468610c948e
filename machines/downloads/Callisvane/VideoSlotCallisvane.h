#pragma once
// VideoSlotCallisvane (game 210): tales and poems of a gloomy author; five reels of three rows, 25
// lines and 12 symbols. A downloaded machine: textures under
// "Downloads/Downloads09/CALLISVANE/Gfx/", movies, fonts and sounds under
// "../../Slots/Downloads/Downloads09/CALLISVANE/".
//   Heart feature (in-game bonus): the tell-tale heart anywhere on reel 5. A cell showing a regular
//   symbol is drawn; every cell showing that symbol turns wild, one every 1275 ms to a heartbeat
//   (the drawn cell first, then from reel 5 towards reel 1), and the spin is paid with them.
//   Bonus game: three or more Bonus symbols along a played line from reel 1; the trigger draws
//   the Raven bonus or the Pit bonus with equal chance, and the run's length (3, 4, 5) picks the
//   prize row.
//     Raven: nine shuttered windows with nine symbols; three picks name the targets. Pass after
//     pass every window is refilled with a target; a target in three or more windows pays from the
//     chart. From the third pass on a raven lands on a window after each pass; on a picked one the
//     bonus ends (Nevermore).
//     Pit: two columns of reel-1 symbols scroll past a pendulum; three swings, each paying the
//     three cells above the cut of the left column, or (Try Again) of the right column.
//
// Files of the class: VideoSlotCallisvane.cpp (construction, tables, evaluation, sounds,
// statistics, leaving), ...Heart.cpp (the heart feature), ...Raven.cpp and ...Pit.cpp (the bonus
// games' rules, input and drawing), ...Loading.cpp (the staged loading and the release).
//
// Money: a bonus game's win grows in the engine's bonus-game total and is paid by the "Bonus Paid:"
// record with the trigger spin's lines when the player closes the game. When the spin also shows
// the heart, that record is held back (HeldBackBonusWin) while the heart turns its cells and goes
// back into the win list before the spin is evaluated with the heart's wilds. Leaving in the
// middle of a bonus game, or while its trigger shows, plays the rest of it at once (the picks
// still to make at random, a Pit offer kept) and pays it; leaving during the heart turns the rest
// of its cells at once. The developer's insta-spin plays both features at once the same way.
#include "engine/VarnixUtilities.h"
#include "machines/downloads/Callisvane/VideoSlotCallisvaneTables.h"
#include "machines/shared/HeldBackBonusWin.h"
#include "machines/shared/PlainInGameBonusEnd.h"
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

class VideoSlotCallisvane : public PlainInGameBonusEnd<HeldBackBonusWin<VideoSlotMachine>> {
public:
    using Base = PlainInGameBonusEnd<HeldBackBonusWin<VideoSlotMachine>>;

    enum CallisvaneBonusKind : int32_t { BonusRaven = 0, BonusPit = 1 };
    // The states of whichever second screen runs (0 idle).
    enum BonusStates : int32_t {
        BonusIdle = 0,
        RavenInstructions = 1,
        RavenPick = 2,
        RavenOpenPick = 3,
        RavenOpenAll = 4,
        RavenShow = 5,
        RavenCloseAll = 6,
        RavenRefill = 7,
        RavenWait = 8,
        RavenPay = 9,
        RavenFlies = 10,
        RavenNevermore = 11,
        RavenEnd = 12,
        PitInstructions = 13,
        PitDropIn = 14,
        PitLabels = 15,
        PitLeftCutFalling = 16,
        PitOffer = 17,
        PitOfferDropped = 18,
        PitSwingRight = 19,
        PitRightCutFalling = 20,
        PitSwingLeft = 21,
        PitPay = 22,
        PitReady = 23,
        PitReleaseLeft = 24,
        PitReleaseRight = 25,
        PitNewDropIn = 26,
        PitNewLabelsLeft = 27,
        PitNewLabelsBoth = 28,
        PitPendulumReset = 29,
        PitEnd = 30,
    };
    enum CallisvaneRavenAnim : int32_t {
        RavenAnimHome = 0,
        RavenAnimFlyToWindow = 1,
        RavenAnimIntro = 2,
        RavenAnimNevermore = 3,
        RavenAnimHidden = 4,
        RavenAnimPerched = 5,
        RavenAnimTakeOff = 6,
        RavenAnimFlyHome = 7,
    };
    struct Point {
        float x = 0, y = 0;
    };

    static constexpr int32_t GameId = 210;
    static constexpr int StatsRecordSize = 136;
    static constexpr uint32_t HeartStepMs = 1275;
    static constexpr uint32_t ShutterStepMs = 83;
    static constexpr const char* ImageFolder = "Downloads/Downloads09/CALLISVANE/Gfx/";
    static constexpr const char* MovieFolder = "../../Slots/Downloads/Downloads09/CALLISVANE/Gfx/BaseGame/";
    static constexpr const char* FontFolder = "../../Slots/Downloads/Downloads09/CALLISVANE/Fonts/";
    static constexpr const char* SoundFolder = "../../Slots/Downloads/Downloads09/CALLISVANE/Sounds/";
    static constexpr const char* BonusInputName = "SecondScreenBonusInputHandler";

    VideoSlotCallisvane(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                        OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotCallisvane() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() { return "VideoSlotCallisvane"; }

    // The statistics page of game 210: the common rows, the Raven block at 88 and the Pit block at 112.
    static void BuildStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a);

    // --- loading and release (VideoSlotCallisvaneLoading.cpp) -------------------------------------------
    void LoadStep() override;
    void LoadSounds() override;
    void ReleaseSounds() override;
    void UnloadTextures() override;

    // --- tables --------------------------------------------------------------------------------------
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;
    int GetForcedStop(int reel) override;

    // --- symbols and texts -----------------------------------------------------------------------------
    bool IsWild(int symbol) override { return symbol == VideoSlotCallisvaneTables::SymbolWild; }
    bool IsScatter(int symbol) override { return symbol == VideoSlotCallisvaneTables::SymbolScatter; }
    bool IsBonusGameSymbol(int symbol) override { return symbol == VideoSlotCallisvaneTables::SymbolBonus; }
    bool IsFreeSpinSymbol(int) override { return false; }
    bool IsInGameBonusSymbol(int symbol) override { return symbol == VideoSlotCallisvaneTables::SymbolHeart; }
    bool IsExtraFeatureSymbol(int) override { return false; }
    int GetWildSymbol() override { return VideoSlotCallisvaneTables::SymbolWild; }
    int GetJackpotSymbol() override { return VideoSlotCallisvaneTables::SymbolWild; }
    int GetScatterSymbol() override { return VideoSlotCallisvaneTables::SymbolScatter; }
    int GetBonusGameSymbol() override { return VideoSlotCallisvaneTables::SymbolBonus; }
    int GetFreeSpinSymbol() override { return -1; }
    int GetInGameBonusSymbol() override { return VideoSlotCallisvaneTables::SymbolHeart; }
    int GetExtraFeatureSymbol() override { return -1; }
    std::string GetFreeSpinsActivatedText() override { return "Free Spins Activated"; }
    std::string GetInGameBonusActivatedText() override { return "In Game Bonus Activated"; }
    std::string GetExtraFeatureActivatedText() override { return "In Game Bonus Activated"; }
    std::string GetBonusGameActivatedText() override { return "Bonus Game Activated"; }
    std::string GetSpinMessage() override { return "Good Luck"; }

    // --- evaluation ----------------------------------------------------------------------------------
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    void EvaluateScatters() override;
    bool CheckBonusGameTrigger() override;
    bool CheckInGameBonusTrigger() override;
    WinRecord MakeFeatureWin(int symbol) override;
    void OnSpinStarted() override;
    // The base game of the given stops, the heart's wild cells of the spin on the reels left aside.
    int64_t EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) override;

    // --- the heart feature (VideoSlotCallisvaneHeart.cpp) -------------------------------------------
    void StartInGameBonus() override;
    void UpdateInGameBonusScreen() override;
    void DrawInGameBonusScreen() override;
    void DrawForeground() override;
    // The heart and its overlays on the reels while the feature runs.
    void DrawReelOverlay() override;
    // Turns every cell still to turn at once and ends the feature (insta-spin, leaving).
    void FinishHeartAtOnce();
    bool IsHeartRunning() const { return heartRunning_ != 0; }

    // --- the bonus games (VideoSlotCallisvaneRaven.cpp, ...Pit.cpp) ------------------------------------
    void StartBonusGame() override;
    void UpdateBonusGameScreen() override;
    void DrawBonusGameScreen() override;
    // For the developers' check that every control is seen: what the Raven and the Pit wait for a
    // click on.
    void RegisterRavenControls();
    void RegisterPitControls();
    void OnBonusInput(const GUIEvent& event);
    static void BonusInputCallback(void* context, GUIEvent event);
    void StartRavenBonus();
    void UpdateRavenBonus();
    void UpdateRavenSprite();
    void OnRavenInput();
    void DrawRavenBonus();
    void EnterRavenPay();
    void StartPitBonus();
    void UpdatePitBonus();
    void OnPitInput();
    void DrawPitBonus();
    // The rest of the running bonus game at once, then its end (insta-spin, leaving).
    void PlayBonusAtOnce();
    bool IsBonusRunning() const { return bonusState_ != BonusIdle && screen_ == ScreenBonusGame; }
    // The bonus game's end: its record into the win list, the round recorded, back to the reels.
    void FinishBonusGame();

    // --- sounds --------------------------------------------------------------------------------------
    void PlayReelStopSound(int reel) override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWinSoundName() override;
    std::string GetWildWinSoundName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    void PlayWinStinger() override;

    // --- statistics and leaving ----------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;
    // Leaving plays the bonus game or the heart the machine is in out at once, by the bodies the
    // insta-spin uses (PlayBonusAtOnce, FinishHeartAtOnce), paid with the spin that won it.
    bool PlayOwedFeatureAtOnce() override;

    // --- read access for tests and tools --------------------------------------------------------------
    int32_t GetBonusState() const { return bonusState_; }
    int32_t GetBonusKind() const { return bonusKind_; }
    bool IsHeartWild(int reel, int row) const { return heartWildFlags_[reel * 3 + row - 1] != 0; }
    int32_t GetHeartFirstReel() const { return heartFirstReel_; }
    int32_t GetHeartFirstRow() const { return heartFirstRow_; }
    int32_t GetHeartCurrentReel() const { return heartCurrentReel_; }
    int32_t GetHeartCurrentRow() const { return heartCurrentRow_; }
    int32_t GetWindowSymbol(int k) const { return windowSymbol_[k]; }
    int32_t GetShutterFrame(int k) const { return shutterFrame_[k]; }
    int32_t GetPicksMade() const { return picksMade_; }
    int32_t GetPickedWindow(int i) const { return pickedWindow_[i]; }
    int32_t GetTargetSymbol(int i) const { return targetSymbol_[i]; }
    int32_t GetMatchCount(int i) const { return matchCount_[i]; }
    int32_t GetRavenPrizePending() const { return ravenPrizePending_; }
    int32_t GetRavenPrizeRow() const { return ravenPrizeRow_; }
    int32_t GetRefillPasses() const { return refillPasses_; }
    int32_t GetRavenAnimState() const { return ravenAnimState_; }
    int32_t GetRavenWindow() const { return ravenWindow_; }
    int32_t GetHighlightTarget() const { return highlightTarget_; }
    int32_t GetPitLeftCell(int k) const { return pitLeftCells_[k]; }
    int32_t GetPitRightCell(int k) const { return pitRightCells_[k]; }
    int32_t GetPitPrizeRow() const { return pitPrizeRow_; }
    int32_t GetPitPrizePending() const { return pitPrizePending_; }
    int32_t GetSwingsLeft() const { return swingsLeft_; }
    int32_t GetPendulumFrame() const { return pendulumFrame_; }
    int32_t GetPendulumSpeedIndex() const { return pendulumSpeedIndex_; }
    bool IsPitTriedAgain() const { return pitTriedAgain_ != 0; }
    // A Pit cell's value in credits (the reel-1 strip's symbol at the stop).
    int64_t PitCellValue(int32_t stop) const;
    int64_t PitLeftOffer() const;
    int64_t PitRightOffer() const;

protected:
    bool Insta() const { return developerMode_ && instaSpin_; }
    void PlayOwn(VarnixSample* sample, int volume = 100);
    void PlayOneOf(std::unique_ptr<VarnixSample>* samples, int count);
    void StopOwn(VarnixSample* sample);
    int64_t TotalBet() const { return static_cast<int64_t>(linesPlayed_) * betPerLine_; }
    int32_t GetLineCellSymbol(int reel, int row) override;
    void RecordBonusGame();
    // One step of a count-up: 1 credit, 5 from 20, 10 from 50, 50 from 500 (the rest when less).
    static int32_t CountUpStep(int32_t pending);
    // The heart's next cell: the last reel (1 to 5) whose first unturned row shows the symbol.
    bool FindNextHeartCell();
    void EndHeart();
    // The Raven bonus's steps that both the screen and the play at once take.
    void DrawRefillWindow();
    void RefillOneWindow();
    int FindWindowUnderMouse() const;
    void PickWindow(int k);
    Point PerchPoint(int window) const;
    void MoveRaven(const Point& target, uint32_t duration);
    void StepRavenPosition();
    void EndRavenBonus();
    // The Pit bonus's steps.
    void NewPitColumn(bool left);
    void ScrollPitColumn(bool left);
    void CutPitColumn(bool left);
    void StartFall(bool left, int firstCell);
    // Shaking, then falling; true once the cells are down (the crash sound plays then).
    bool StepFall();
    void StepPitCountUp(int32_t& pending);
    void StartPendulumSwing();
    void KeepPitOffer();
    void TryPitAgain();
    void LeavePitPay();
    void EnterPitPendulumReset();
    void StepPitDropIn(bool left, bool right);
    void EndPitBonus();

    // --- the second screens' shared state -------------------------------------------------------------
    int32_t bonusState_ = BonusIdle;
    int32_t bonusKind_ = BonusRaven;
    uint32_t bonusStepTime_ = 0;
    uint32_t bonusCountTime_ = 0;

    // --- the heart feature ------------------------------------------------------------------------------
    uint8_t heartWildFlags_[15] = {};
    uint8_t heartRunning_ = 0;
    int32_t heartFirstReel_ = 0, heartFirstRow_ = 1;
    int32_t heartCurrentReel_ = 0, heartCurrentRow_ = 1;
    uint32_t heartStepTime_ = 0;
    std::unique_ptr<VarnixBinkVideo> heartOverlayMovie_;
    std::unique_ptr<VarnixSample> heartbeatSounds_[3];

    // --- the Raven bonus ------------------------------------------------------------------------------
    int32_t windowSymbol_[9] = {};
    int32_t shutterFrame_[9] = {};
    uint32_t shutterTime_[9] = {};
    int32_t selectedWindow_ = -1;
    int32_t picksMade_ = 0;
    int32_t pickedWindow_[3] = {-1, -1, -1};
    int32_t targetSymbol_[3] = {-1, -1, -1};
    uint8_t refilled_[9] = {};
    int32_t refillWindow_ = 0;
    uint32_t refillTime_ = 0;
    uint32_t refillDelay_ = 0;
    int32_t matchCount_[3] = {};
    int32_t ravenPrizePending_ = 0;
    int32_t ravenPrizeRow_ = 0;
    int32_t refillPasses_ = 0;
    int32_t highlightTarget_ = 0;
    uint32_t highlightTime_ = 0;
    int32_t hoverWindow_ = -1;
    uint8_t lenorePulseForward_ = 1;
    uint32_t lenorePulseTime_ = 0;
    int32_t ravenAnimState_ = RavenAnimHidden;
    int32_t ravenAnimFrame_ = 0;
    uint32_t ravenAnimTime_ = 0;
    int32_t ravenWindow_ = 0;
    Point ravenCurrent_, ravenStart_, ravenTarget_;
    uint32_t ravenMoveStart_ = 0;
    uint32_t ravenMoveDuration_ = 0;
    // A further set of nine points, kept with the layout.
    Point windowMarks_[9];

    // --- the Pit bonus ----------------------------------------------------------------------------------
    int32_t pitLeftCells_[7] = {};
    int32_t pitRightCells_[7] = {};
    float pitLeftOffset_ = 0, pitRightOffset_ = 0;
    uint32_t pitLeftStepTime_ = 0, pitRightStepTime_ = 0;
    int32_t pendulumFrame_ = 0;
    uint32_t pendulumFrameTime_ = 0;
    int32_t pendulumSpeedIndex_ = 1;
    int32_t pendulumFrameDelay_ = 67;
    float pendulumResetProgress_ = 0;
    uint32_t pendulumResetStart_ = 0;
    int32_t swingsLeft_ = 3;
    int32_t pitPrizeRow_ = 0;
    int32_t pitPrizePending_ = 0;
    uint8_t pitTriedAgain_ = 0, pitLeftCut_ = 0, pitRightCut_ = 0;
    uint8_t pitRightSwingWaiting_ = 0;
    uint32_t pitRightSwingWaitStart_ = 0, pitRightSwingDelay_ = 0;
    uint8_t pitLabelsOn_ = 0, pitBothNew_ = 0;
    uint32_t pitDropInStart_ = 0;
    uint8_t pitDroppedIn_[14] = {};
    uint8_t pitShaking_ = 0;
    uint8_t pitFalling_ = 0;
    uint32_t pitShakeTime_ = 0;
    float fallX_[3] = {}, fallY_[3] = {};
    float fallBaseX_[3] = {}, fallBaseY_[3] = {};
    // Which cells fall: 0 left, 1 right column, and the first of the three.
    int32_t fallColumn_ = 0, fallFirstCell_ = 0;
    // The swing's amount shown on the meter.
    int64_t pitSwingAmount_ = 0;

    // --- textures, fonts and text areas ------------------------------------------------------------------
    std::string ravenBackground_, ravenInstructions_, ravenContinueMO_, windowMO_, lenoreFaded_, lenoreSkeleton_;
    std::string shutters_[7];
    std::string matchCharts_[3][7];
    std::string prizeCharts_[3];
    std::string ravenIn_[38], ravenNevermore_[31], ravenDown_[31];
    std::string pitBackground_, pitHighlight_, pitInstructions_, pitContinueMO_, startPendulum_, congratulations_,
        keepAmountBox_, keepAmountMO_, tryAgainMO_, thisSwingMeter_;
    std::string pendulumFrames_[64];
    std::string bonusSymbols_[VideoSlotCallisvaneTables::SymbolCount];
    std::unique_ptr<VarnixBitmapFont> font_;
    std::unique_ptr<VarnixBitmapFont> greyFont_;
    std::unique_ptr<VarnixTextArea> ravenWinText_;
    std::unique_ptr<VarnixTextArea> pitSwingText_, pitWinText_, pitOfferText_;
    std::unique_ptr<VarnixTextArea> pitLabels_[14];

    // --- sounds -------------------------------------------------------------------------------------------
    std::unique_ptr<VarnixSample> bonusTriggerSounds_[5];
    std::unique_ptr<VarnixSample> heartTriggerSound_;
    std::unique_ptr<VarnixSample> mouseOverSound_, nevermoreSound_, squawkSound_;
    std::unique_ptr<VarnixSample> wingFlaps_[5];
    std::unique_ptr<VarnixSample> closeAllSound_;
    std::unique_ptr<VarnixSample> openShutters_[5];
    std::unique_ptr<VarnixSample> ravenMusic_, pendulumMusic_;
    std::unique_ptr<VarnixSample> swingLeft_[3];
    std::unique_ptr<VarnixSample> pendulumReset_;
    std::unique_ptr<VarnixSample> symbolFalls_[3];
    std::unique_ptr<VarnixSample> swingRight_[3];
    std::unique_ptr<VarnixSample> releaseFromLeft_, releaseFromRight_, rumble_;
    std::unique_ptr<VarnixSample> crashes_[3];
    std::unique_ptr<VarnixSample> bonusCounter_;
};
