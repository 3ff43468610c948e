#pragma once
// VideoSlotTrevilion (game 141, download pack 9): sports balls on five reels of three rows, 25 lines,
// 4 pay-chart pages and 64-stop strips. Textures under "Downloads/Downloads09/Trevilion/Gfx/", movies,
// fonts and sounds under "../../Slots/Downloads/Downloads09/Trevilion/".
//
// The reels never scroll: a spin fades the fifteen symbols out and drops the new ones into their
// cells one by one, in a random order that fills each reel from the bottom up. The machine chooses
// its own stops: a reel at stop s shows strip stop s + k in row k (1..3), the engine's own cells.
//
// Lines: runs from reel 1 with the wild standing in; the leading wilds pay as wilds when that pays
// more (a tie goes to the line symbol, which sets the wild-win flag when a wild helped). A line
// opening on the scatter pays nothing. Scatters pay anywhere: 3, 15 and 100 total bets for 3, 4 and
// 5 or more.
//
// Three on-reels bonuses (screen 2), tested in this order: B-Ball (a reel with the hoop in its top
// row and its first basketball in the bottom row), Soccer (three SoccerGoals in view), Hockey
// (three HockeyGoals). A Soccer or Hockey bonus of the same spin follows a B-Ball bonus; the B-Ball
// record then waits and joins the win list when the second bonus ends, before the lines and
// scatters are evaluated, so every win of the spin counts up together.
//   B-Ball: five balls, each made with odds 2/3 (drawn at the start); makes raise the win to 2, 3, 5,
//     10, 20 total bets; the first miss ends it (no make: 1 total bet).
//   Soccer: five targets, prizes 1..8 total bets, each hit with odds 1/5 (drawn at the start); three
//     kicks; a kick pays its target's prize, twice on a hit.
//   Hockey: five pucks, prizes 1..12 total bets, each saved with odds 3/10; goals add their prizes,
//     the first save ends it (nothing scored: 1 total bet); a fifth goal doubles the first four.
//
// Money: a bonus's win is the engine's in-game bonus total and reaches the credits through its
// "B-Ball Bonus Paid:", "Soccer Bonus Paid:" or "Hockey Bonus Paid:" record with the spin. The
// developer's insta-spin and auto play play a bonus out at once from where it stands (shots, kicks and
// pucks left taken on the first ones free); leaving lands a spin still dropping, then plays any bonus
// on show or under way out by the same body, the chained one too, and pays the spin with them.
//
// Files of the class: VideoSlotTrevilion.cpp (construction, tables, evaluation, triggers, chaining,
// statistics, leaving), ...Drops.cpp (the dropping reels), ...Bonuses.cpp (the three bonuses' rules),
// ...Loading.cpp (stages, sounds, counter sounds), ...Drawing.cpp (the reels, the bonus screens and the
// win presentation).
#include "engine/MoveableItem.h"
#include "machines/downloads/Trevilion/VideoSlotTrevilionTables.h"
#include "machines/shared/PlayedSoundLog.h"
#include "machines/shared/SymbolRoles.h"
#include "slots/video/VideoSlotMachine.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class StatsPageLines;
class VarnixBinkVideo;
class VarnixBitmapFont;
class VarnixButton;
class VarnixSample;
class VarnixTextArea;
struct GUIEvent;

class VideoSlotTrevilion : public VideoSlotMachine {
public:
    static constexpr int32_t GameId = 141;
    // Head (88), then a block per bonus kind: B-Ball at 88, Soccer at 112, Hockey at 136.
    static constexpr int StatsRecordSize = 160;
    static constexpr size_t FirstBonusBlockOffset = 88;
    static constexpr size_t BonusBlockSize = 24;

    enum DropCellState : int32_t { DropIdle = 0, DropWaiting = 1, DropFalling = 2, DropLanded = 3 };
    struct DropCell {
        int32_t state = DropIdle;
        int32_t symbol = 0;
        int32_t frame = 0;
        uint32_t start = 0;
        int32_t delay = 0;
    };
    struct CounterSoundState {
        int32_t state = 0; // 0 idle, 1 playing, 2 stopping
        uint32_t start = 0;
        double fadeMs = 100.0;
        double loopMs = 472.0;
        int32_t loops = 0;
    };

    // Bonus states: B-Ball 1..6, Soccer 7..15, Hockey 16..23 (0: none).
    enum BonusStates : int32_t {
        BBallFadeIn = 1,
        BBallAim,
        BBallShot,
        BBallMakeShown,
        BBallPause,
        BBallFadeOut,
        SoccerFadeIn = 7,
        SoccerPick,
        SoccerKick,
        SoccerPrizeShown,
        SoccerDoubling,
        SoccerDoubled,
        SoccerReveal,
        SoccerTotal,
        SoccerFadeOut,
        HockeyFadeIn = 16,
        HockeyPick,
        HockeyShot,
        HockeyGoal,
        HockeySaved,
        HockeyLabelFlight,
        HockeyTotal,
        HockeyFadeOut,
    };

    // Bonus screen layout, pixels of the 1024 x 768 layout; a rectangle is left, top, width, height.
    static constexpr float BBallLabelRects[5][4] = {
        {97, 347, 230, 55}, {247, 347, 230, 55}, {397, 347, 230, 55}, {547, 347, 230, 55}, {697, 347, 230, 55}};
    static constexpr float BBallLabelCentres[5][2] = {
        {212, 412.5f}, {362, 412.5f}, {512, 412.5f}, {662, 412.5f}, {812, 412.5f}};
    static constexpr float SoccerTargetRects[5][4] = {
        {389, 86, 50, 50}, {487, 86, 50, 50}, {586, 86, 50, 50}, {438, 164, 50, 50}, {536, 164, 50, 50}};
    static constexpr float SoccerPrizeLabelRects[5][4] = {
        {226, 49, 374, 122}, {325, 49, 374, 122}, {425, 49, 374, 122}, {275, 128, 374, 122}, {375, 128, 374, 122}};
    static constexpr float HockeyLabelStart[2] = {512, 263};
    static constexpr float HockeyLabelTargets[5][2] = {{208, 381}, {360, 381}, {512, 381}, {664, 381}, {816, 381}};

    VideoSlotTrevilion(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                       OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotTrevilion() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() const { return "VideoSlotTrevilion"; }

    // --- loading and release (VideoSlotTrevilionLoading.cpp) ------------------------------------------
    // The engine's stages, then the reel art (25), the symbol movies (30..40), the drop frames (45..75)
    // and the bonus screens (77..97).
    void LoadStep() override;
    void LoadSounds() override;
    void ReleaseSounds() override;
    void DestroyControls() override;
    void UnloadTextures() override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    // The landings and the counter sounds take the place of the reel-stop and win sounds.
    void PlayReelStopSound(int) override {}
    void PlayWinSound() override {}
    void ResetCreditCounter() override;
    // The counter's stinger and loop by the win in total bets (100 and more, 25 and more, less), and
    // for the smaller wins each winning symbol's own loop (the wild's too when a wild helped).
    void PlayWinStinger() override;
    void StopCreditCounterSound() override;
    void UpdateCreditCounterSound() override;

    // --- tables -------------------------------------------------------------------------------------
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;
    // Developer outcomes 2 (B-Ball), 3 (Soccer), 4 (Hockey): the stop s of the machine's own window
    // (row k shows s + k); any other outcome or reel a random stop.
    int GetForcedStop(int reel) override;

    // --- symbols ------------------------------------------------------------------------------------
    bool IsWild(int symbol) override { return IsSymbol<VideoSlotTrevilionTables::SymbolWild>(symbol); }
    bool IsScatter(int symbol) override { return IsSymbol<VideoSlotTrevilionTables::SymbolScatter>(symbol); }
    bool IsBonusGameSymbol(int) override { return false; }
    bool IsFreeSpinSymbol(int) override { return false; }
    bool IsInGameBonusSymbol(int) override { return false; }
    int GetWildSymbol() override { return Symbol<VideoSlotTrevilionTables::SymbolWild>(); }
    int GetScatterSymbol() override { return Symbol<VideoSlotTrevilionTables::SymbolScatter>(); }
    int GetBonusGameSymbol() override { return Symbol<-1>(); }
    int GetFreeSpinSymbol() override { return Symbol<-1>(); }
    int GetInGameBonusSymbol() override;
    int GetJackpotSymbol() override { return Symbol<VideoSlotTrevilionTables::SymbolWild>(); }

    // --- evaluation and triggers --------------------------------------------------------------------
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    void EvaluateScatters() override;
    // B-Ball (unless played this spin), then Soccer, then Hockey; sets the active bonus.
    bool CheckInGameBonusTrigger() override;
    std::string GetInGameBonusActivatedText() override;
    // The bonus music out and back to the reels; after a B-Ball bonus a Soccer or Hockey trigger of
    // the same spin starts that bonus with the B-Ball record held; otherwise the held record joins
    // the list and the spin is evaluated.
    void EndInGameBonusScreen() override;
    // The bonus's record: {10, 1} "B-Ball Bonus Paid:", {12} "Soccer Bonus Paid:", {11} "Hockey Bonus
    // Paid:" with the in-game bonus total; an empty record for any other symbol.
    WinRecord MakeFeatureWin(int symbol) override;
    void SwitchMoneyWorld() override;

    // --- the dropping reels (VideoSlotTrevilionDrops.cpp) -----------------------------------------------
    void StartSpin() override;
    void UpdateReelMotion() override;
    void UpdateSpinning() override;
    void OnSpinStarted() override;
    // Every drop still waiting or falling lands at once (leaving), without its sound.
    void LandReelsNow() override;
    void InitDropCells();
    void OnDropCellLanded(int reel, int row);

    // --- the bonuses (VideoSlotTrevilionBonuses.cpp) ----------------------------------------------------
    void StartInGameBonus() override;
    void UpdateInGameBonusScreen() override;
    // Leaving: a bonus under way played out at once (PlayBonusAtOnce); the engine opens one whose
    // trigger shows, lands a spin still dropping first and pays the spin with them.
    bool PlayOwedFeatureAtOnce() override;
    static void BonusInputCallback(void* context, GUIEvent event);
    static void BBallShootButtonCallback(void* context, GUIEvent event);
    void OnBonusInput(const GUIEvent& event);
    // The player's choices (the buttons, the keys and the clicks come here); false when the bonus does
    // not take that choice now.
    bool BBallShoot(int ball);
    bool KickTarget(int target);
    bool ShootPuck(int puck);
    int CountBallsLeft() const;
    void RecordInGameBonusStats();

    // --- drawing and presentation (VideoSlotTrevilionDrawing.cpp) ---------------------------------------
    void DrawReelSymbols() override;
    void DrawInGameBonusScreen() override;
    void DrawPaylines() override;
    // The B-Ball record lights only the trigger reels' hoop (row 1) and basketball (row 3); every other
    // record the engine's way. Serves the trigger display and the win display alike.
    void HighlightWin(const WinRecord& win) override;

    // --- statistics ---------------------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    static void BuildStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a);
    static size_t BonusBlockOffset(int kind) {
        return FirstBonusBlockOffset + BonusBlockSize * static_cast<size_t>(kind);
    }

    // --- read access for tests and tools --------------------------------------------------------------
    int32_t GetActiveBonus() const { return activeBonus_; }
    int32_t GetBonusState() const { return bonusState_; }
    bool HasSavedBBallWin() const { return hasSavedBBallWin_ != 0; }
    const WinRecord& GetSavedBBallWin() const { return savedBBallWin_; }
    bool IsBBallPlayedThisSpin() const { return bballPlayedThisSpin_ != 0; }
    const DropCell& GetDropCell(int reel, int row) const { return dropCells_[reel][row]; }
    const std::string& GetDropFrameName(int symbol, int frame) const {
        return dropFrameTextureNames_[symbol * VideoSlotTrevilionTables::DropFrames + frame];
    }
    int32_t GetBBallOutcome(int ball) const { return bballShotOutcome_[ball]; }
    bool IsBallShot(int ball) const { return bballBallShot_[ball] != 0; }
    int32_t GetBBallMakes() const { return bballMakes_; }
    int32_t GetBBallLastMade() const { return bballLastMade_; }
    const std::string& GetBBallLabelText(int ball) const { return bballLabelTexts_[ball]; }
    int32_t GetSoccerPrize(int target) const { return soccerTargetPrize_[target]; }
    bool IsSoccerTargetHit(int target) const { return soccerTargetHit_[target] != 0; }
    bool IsSoccerTargetOpen(int target) const { return soccerTargetOpen_[target] != 0; }
    bool IsSoccerTargetDoubled(int target) const { return soccerTargetDoubled_[target] != 0; }
    int32_t GetSoccerKicksLeft() const { return soccerKicksLeft_; }
    // What an unpicked target shows at the reveal (twice its prize when its hit mark was set).
    int32_t GetSoccerRevealValue(int target) const {
        return soccerTargetHit_[target] ? 2 * soccerTargetPrize_[target] : soccerTargetPrize_[target];
    }
    int32_t GetHockeyPrize(int puck) const { return hockeyPuckPrize_[puck]; }
    bool IsHockeyPuckSaved(int puck) const { return hockeyPuckSaved_[puck] != 0; }
    bool IsHockeyPuckScored(int puck) const { return hockeyPuckShot_[puck] != 0; }
    int32_t GetHockeyShotsTaken() const { return hockeyShotsTaken_; }
    int32_t GetHockeyPrizeSum() const { return hockeyPrizeSum_; }
    int32_t GetHockeyMultiplier() const { return hockeyMultiplier_; }
    const std::string& GetHockeyLabelText(int puck) const { return hockeyLabelTexts_[puck]; }
    // The latest sounds of the machine's own samples played (up to 4,096), by file name (tests and tools).
    const std::vector<std::string>& GetOwnSoundsPlayed() const { return ownSoundsPlayed_.Entries(); }
    const CounterSoundState& GetSymbolLoopSound(int symbol) const { return symbolLoopSounds_[symbol]; }

protected:
    static std::string Gfx(const std::string& name);
    static std::string Sound(const std::string& name);
    int WorldIndex() const { return moneyWorld_ == DreamWorld ? 1 : 0; }
    int64_t TotalBet() const { return static_cast<int64_t>(linesPlayed_) * betPerLine_; }
    // The B-Ball trigger reels: the hoop in the top row and the first basketball in the bottom row.
    bool IsBBallTriggerReel(int reel);
    // A sample of the machine's own played once at volume 100 (nothing for a sample not opened).
    void PlayOwn(VarnixSample* sample);
    // Opens a sound of the machine's own into `slot` (a stream in `group` when given, else an effect).
    void OpenOwn(std::unique_ptr<VarnixSample>& slot, const std::string& file, int group = -1);
    // A landing sound drawn at random among the symbol's three (a busy one drawn again, three tries);
    // played unless `play` is false (a drop landed at once draws it alike).
    void PlayLandingSound(int symbol, bool play = true);
    // Developer mode writes each bonus's win to the log ("Dev Mode: Trevilion B-Ball bonus paid 75").
    void LogBonusPaid();
    // The bonus steps the frame update and the leaving share.
    void StartBBall();
    void BBallShotLanded();
    void FinishBBall();
    void StartSoccer();
    void SoccerKickLanded();
    void SoccerPrizeCollected();
    void SoccerDoublingDone();
    void SoccerNextKickOrFinish();
    void FinishSoccer();
    void StartHockey();
    void HockeyShotLanded();
    void HockeyCount();
    void HockeySavedTotal();
    void HockeyFlightDone();
    void FinishHockey();
    void UpdateBBall();
    void UpdateSoccer();
    void UpdateHockey();
    // The running bonus to its end at once, from where it stands (the developer's insta-spin, auto
    // play and leaving); a choice not made goes to the first ball, target or puck still free.
    void PlayBonusAtOnce();
    void DrawBBallScreen();
    void DrawSoccerScreen();
    void DrawHockeyScreen();
    void LoadMachineAssetsStep();
    void UnloadMachineAssets();

    // --- reels and bonus state ------------------------------------------------------------------------
    std::string dropFrameTextureNames_[VideoSlotTrevilionTables::SymbolTotal * VideoSlotTrevilionTables::DropFrames];
    DropCell dropCells_[MaxReels][CellsPerReel];
    int32_t bonusState_ = 0;
    int32_t activeBonus_ = VideoSlotTrevilionTables::BBallBonus;
    uint8_t hasSavedBBallWin_ = 0;
    WinRecord savedBBallWin_;
    uint8_t bballPlayedThisSpin_ = 0;
    int32_t soccerReelsLanded_ = 0;
    int32_t hockeyReelsLanded_ = 0;
    int32_t hockeySoundsPlayed_ = 0;

    // --- B-Ball -----------------------------------------------------------------------------------------
    MoveableItem bballFadeTween_;
    uint8_t bballBallShot_[5] = {};
    int32_t bballShotOutcome_[5] = {};
    int32_t bballCurrentBall_ = -1;
    int32_t bballMakes_ = 0;
    int32_t bballLastMade_ = -1;
    std::string bballLabelTexts_[5];
    // --- Soccer -----------------------------------------------------------------------------------------
    uint8_t soccerTargetOpen_[5] = {};
    uint8_t soccerTargetDoubled_[5] = {};
    int32_t soccerTargetHit_[5] = {};
    int32_t soccerTargetPrize_[5] = {};
    int32_t soccerSelectedTarget_ = -1;
    int32_t soccerKicksLeft_ = 0;
    int32_t soccerMissMovie_ = 0;
    MoveableItem soccerFadeTween_;
    MoveableItem soccerCountTween_;
    MoveableItem soccerScaleTween_;
    // --- Hockey -----------------------------------------------------------------------------------------
    uint8_t hockeyPuckShot_[5] = {};
    int32_t hockeyPuckSaved_[5] = {};
    int32_t hockeyPuckPrize_[5] = {};
    int32_t hockeyPuckMultiplier_[5] = {};
    int32_t hockeyShotsTaken_ = 0;
    int32_t hockeyPrizeSum_ = 0;
    int32_t hockeyMultiplier_ = 1;
    int32_t hockeySelectedPuck_ = -1;
    int32_t hockeyMovieVariant_ = 0;
    MoveableItem hockeyFadeTween_;
    MoveableItem hockeyLabelFadeTween_;
    MoveableItem hockeyLabelScaleTween_;
    MoveableItem hockeyLabelMoveTween_;
    std::string hockeyLabelTexts_[5];
    std::string hockeyTotalText_;

    // --- bonus widgets, movies and textures (made by the loading stages 77..97) --------------------------
    std::unique_ptr<VarnixBitmapFont> bballFont_;
    std::unique_ptr<VarnixTextArea> bballMultiplierLabels_[5];
    std::unique_ptr<VarnixBinkVideo> bballShotMovies_[3];
    std::unique_ptr<VarnixButton> bballShootButtons_[5];
    std::unique_ptr<VarnixBitmapFont> soccerFinalFont_;
    std::unique_ptr<VarnixBitmapFont> soccerFinalFontGrey_;
    std::unique_ptr<VarnixTextArea> soccerTotalLabel_;
    std::unique_ptr<VarnixTextArea> soccerPrizeLabels_[5];
    std::unique_ptr<VarnixBinkVideo> soccerHitMovies_[5];
    std::unique_ptr<VarnixBinkVideo> soccerMissMovies_[2];
    std::unique_ptr<VarnixBitmapFont> hockeyFont_;
    std::unique_ptr<VarnixBitmapFont> hockeyFinalFont_;
    std::unique_ptr<VarnixTextArea> hockeyPrizeLabels_[5];
    std::unique_ptr<VarnixTextArea> hockeyTotalLabel_;
    std::unique_ptr<VarnixBinkVideo> hockeyScoreMovies_[5][2];
    std::unique_ptr<VarnixBinkVideo> hockeyMissMovies_[5][2];
    std::unique_ptr<VarnixBinkVideo> hockeyGoalMovie_;
    std::vector<std::string> bonusTextures_;

    // --- sounds -------------------------------------------------------------------------------------------
    CounterSoundState symbolLoopSounds_[VideoSlotTrevilionTables::SymbolTotal];
    std::unique_ptr<VarnixSample> symbolLandSamples_[VideoSlotTrevilionTables::SymbolTotal][3];
    std::unique_ptr<VarnixSample> symbolWinLoopSamples_[VideoSlotTrevilionTables::SymbolTotal];
    std::unique_ptr<VarnixSample> hockeyTriggerSamples_[3];
    std::unique_ptr<VarnixSample> soccerTriggerSamples_[3];
    std::unique_ptr<VarnixSample> bballTriggerSample_;
    std::unique_ptr<VarnixSample> bonusMusicSample_;
    std::unique_ptr<VarnixSample> mouseOverSample_;
    std::unique_ptr<VarnixSample> crowdBooSamples_[2];
    std::unique_ptr<VarnixSample> crowdCheerSamples_[2];
    std::unique_ptr<VarnixSample> bballMakeSamples_[2];
    std::unique_ptr<VarnixSample> bballMissSample_;
    std::unique_ptr<VarnixSample> bballMultSamples_[5];
    std::unique_ptr<VarnixSample> hockeyCrowdSample_;
    std::unique_ptr<VarnixSample> hockeyMissSamples_[3];
    std::unique_ptr<VarnixSample> hockeyScoreSample_;
    std::unique_ptr<VarnixSample> hockeyShootSamples_[3];
    std::unique_ptr<VarnixSample> soccerCrowdSample_;
    std::unique_ptr<VarnixSample> soccerCountUpSample_;
    std::unique_ptr<VarnixSample> soccerCreditsSamples_[3];
    std::unique_ptr<VarnixSample> soccerHitTargetSamples_[3];
    std::unique_ptr<VarnixSample> soccerKickSamples_[3];
    std::unique_ptr<VarnixSample> soccerMissSamples_[3];
    PlayedSoundLog<std::string> ownSoundsPlayed_;
    std::map<const VarnixSample*, std::string> ownSampleNames_;
};
