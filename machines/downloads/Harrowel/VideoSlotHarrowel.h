#pragma once
// VideoSlotHarrowel (game 137, download pack 09): golf on five reels of three rows, 25 lines and 64-stop
// strips. Textures under "Downloads/Downloads09/Harrowel/Gfx/", movies, fonts and sounds under
// "../../Slots/Downloads/Downloads09/Harrowel/".
//
// Lines: a run from reel 1 with the wild standing in (never for the scatter or a golfer); leading wilds
// pay their own row; the three greens (Hole in One, Birdie, Par look alike on the reels) also pay as a
// mixed run of greens and wilds from reel 1 (5, 20 or 50 line bets for 3, 4 or 5). A line pays the
// largest of the three; a wild doubles the line pay and the green pay but never the wilds' own pay.
// Scatters pay anywhere, 1, 2, 5 or 10 total bets for 2, 3, 4 or 5 and more.
//
// Green reveal (in-game bonus, no trigger display): when greens can pay on a played line, the greens of
// those runs are shown for what they are, reel by reel, and stay marked until the next spin. It pays
// nothing of its own; the spin's lines are then evaluated.
//
// Bonus game: three or more golfers anywhere. One of three rounds, never the same twice in a row: the
// long drive (back one of four golfers; all drive, the backed one last; its prize is won), Hole in One
// (pick an iron) and Putt for Dough (pick a putt). The last two end with a ball pick: collect, double,
// or once more (the round again with lower prizes, both prizes won, no second pick).
//
// Money: the bonus game's win goes into the list as its "<round> Paid:" record when its end screen is
// clicked, and is paid with the spin's lines. When the same reels also call for the green reveal, the
// record is held back until the reveal ends (HeldBackBonusWin). Leaving plays the feature under way out
// at once by the body the developer's insta-spin uses (PlayFeatureAtOnce): a bonus game's choices and
// ball not yet made drawn at random, its end click made, paid with the spin; the reveal's reels all shown.
// A bonus whose trigger shows, or that a spin still turning wins, is opened first by the engine.
//
// Files of the class: VideoSlotHarrowel.cpp (construction, tables, evaluation, triggers, statistics,
// leaving), ...Greens.cpp (the green reveal), ...Bonus.cpp (the bonus game's frame, input and ball
// pick), ...Rounds.cpp (the three rounds), ...Loading.cpp (stages, samples, release), ...Sounds.cpp,
// ...Drawing.cpp; the tables in VideoSlotHarrowelTables.{h,cpp}.
#include "engine/MoveableItem.h"
#include "engine/VarnixUtilities.h"
#include "machines/downloads/Harrowel/VideoSlotHarrowelTables.h"
#include "machines/shared/HeldBackBonusWin.h"
#include "machines/shared/ImmediateInGameBonus.h"
#include "machines/shared/PlayedSoundLog.h"
#include "machines/shared/SymbolRoles.h"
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
struct GUIEvent;

class VideoSlotHarrowel : public HeldBackBonusWin<ImmediateInGameBonus<VideoSlotMachine>> {
public:
    using Base = HeldBackBonusWin<ImmediateInGameBonus<VideoSlotMachine>>;

    static constexpr int32_t GameId = 137;
    // Head (88), then a block per round: the long drive at 88, Hole in One at 112, Putt for Dough at 136.
    static constexpr int StatsRecordSize = 160;
    static constexpr size_t FirstRoundBlockOffset = 88;
    static constexpr size_t RoundBlockSize = 24;
    static constexpr const char* BonusInputName = "BonusRoundInputPanel";
    static constexpr int SampleBankSize = 49;
    static constexpr int RevealStage = 27;

    // One line of a green reveal: its run from reel 1 and, per reel, whether its cell reveals with an
    // animation (main) or is only marked (other).
    struct GreenLineRecord {
        int32_t line = 0;
        int32_t runLength = 0;
        int32_t runLengthCopy = 0;
        int32_t kind = VideoSlotHarrowelTables::GreenRunHoleInOne;
        uint8_t revealMain[5] = {};
        uint8_t revealOther[5] = {};
    };

    VideoSlotHarrowel(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                      OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotHarrowel() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() const { return "Harrowel"; }

    // --- loading and release (VideoSlotHarrowelLoading.cpp) ---------------------------------------------
    void LoadStep() override;
    void LoadSounds() override;
    void ReleaseSounds() override;
    void UnloadTextures() override;
    static void BonusInputCallback(void* context, GUIEvent event);

    // --- tables ------------------------------------------------------------------------------------------
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;
    // Every developer outcome stops each reel at 3 (a golfer on every reel); outcomes 2, 3 and 4 also
    // choose the long drive, Hole in One or Putt for Dough for that spin.
    int GetForcedStop(int reel) override;

    // --- symbols -----------------------------------------------------------------------------------------
    bool IsWild(int symbol) override { return IsSymbol<VideoSlotHarrowelTables::SymbolWild>(symbol); }
    bool IsScatter(int symbol) override { return IsSymbol<VideoSlotHarrowelTables::SymbolScatter>(symbol); }
    bool IsBonusGameSymbol(int symbol) override { return VideoSlotHarrowelTables::IsGolfer(symbol); }
    bool IsFreeSpinSymbol(int) override { return false; }
    bool IsInGameBonusSymbol(int) override { return false; }
    int GetWildSymbol() override { return Symbol<VideoSlotHarrowelTables::SymbolWild>(); }
    int GetScatterSymbol() override { return Symbol<VideoSlotHarrowelTables::SymbolScatter>(); }
    int GetBonusGameSymbol() override { return Symbol<VideoSlotHarrowelTables::SymbolJodd>(); }
    int GetFreeSpinSymbol() override { return Symbol<-1>(); }
    int GetInGameBonusSymbol() override { return Symbol<-1>(); }
    int GetJackpotSymbol() override { return Symbol<VideoSlotHarrowelTables::SymbolWild>(); }

    // --- evaluation and triggers ---------------------------------------------------------------------------
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    // Scatters anywhere (AddScatterAnywhereWin).
    void EvaluateScatters() override;
    // Three golfers in view, unless a bonus game has just ended on these reels.
    bool CheckBonusGameTrigger() override;
    // Greens that can pay on a played line.
    bool CheckInGameBonusTrigger() override;
    // The bonus game's "<round> Paid:" record for the golfer 10; an empty record otherwise.
    WinRecord MakeFeatureWin(int symbol) override;
    void OnSpinStarted() override;
    // The bonus game's end: no new trigger until the next spin, then the green reveal or the evaluation
    // (HeldBackBonusWin).
    void EndBonusScreen() override;

    // --- the green reveal (VideoSlotHarrowelGreens.cpp) ----------------------------------------------------
    void StartInGameBonus() override;
    void UpdateInGameBonusScreen() override;
    void DrawInGameBonusScreen() override;
    void DrawReelOverlay() override;
    void DrawSymbolAnimation(int animation, int reel, int row) override;
    // The reveal's lines as its start finds them on the reels.
    std::vector<GreenLineRecord> FindGreenLines();
    // Every reel left revealed at once and the reveal ended.
    void FinishRevealAtOnce();

    // --- the bonus game (VideoSlotHarrowelBonus.cpp, ...Rounds.cpp) ----------------------------------------
    void StartBonusGame() override;
    void UpdateBonusGameScreen() override;
    void DrawBonusGameScreen() override;
    // The clicks the bonus game takes now, for the checks that read the controls on screen.
    void RegisterBonusControls();
    void OnBonusInput(const GUIEvent& event);
    // The choice of stage 1, the ball of stage 18 or the end click, at a point in pixels.
    void ClickAt(float x, float y);
    // Every step left played at once (choices and the ball drawn at random); the game waits for its end
    // click (stage 16 or 24).
    void PlayBonusAtOnce();
    // The end click: the win into the list, the round recorded, back to the reels.
    void FinishBonusGame();
    bool IsBonusRunning() const { return bonusStage_ != 0 && bonusStage_ != RevealStage; }
    // The feature under way played out at once, for the developer's insta-spin and for leaving: the
    // bonus game to its end click, or the reveal's reels shown. False outside both.
    bool PlayFeatureAtOnce();
    bool PlayOwedFeatureAtOnce() override;

    // --- sounds (VideoSlotHarrowelSounds.cpp) ----------------------------------------------------------------
    void PlayReelStopSound(int reel) override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWinSoundName() override;
    std::string GetWildWinSoundName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    void PlayWinStinger() override;
    void ResetCreditCounter() override;

    // --- statistics --------------------------------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;
    // The finished bonus game into its round's block, the session window shown again.
    void RecordBonusRoundOfKind();
    static void BuildStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a);
    static size_t RoundBlockOffset(int kind) {
        return FirstRoundBlockOffset + RoundBlockSize * static_cast<size_t>(kind);
    }

    // --- read access for tests and tools -------------------------------------------------------------------------
    int32_t GetBonusStage() const { return bonusStage_; }
    int32_t GetBonusKind() const { return bonusKind_; }
    int32_t GetPreviousBonusKind() const { return previousBonusKind_; }
    int32_t GetForcedBonusKind() const { return forcedBonusKind_; }
    bool HasBonusJustEnded() const { return bonusJustEnded_ != 0; }
    bool IsGreenRevealed(int reel, int row) const { return greenRevealed_[reel][row] != 0; }
    int32_t GetRevealReel() const { return revealReel_; }
    const std::vector<GreenLineRecord>& GetGreenLines() const { return greenLines_; }
    int32_t GetChosenGolfer() const { return chosenGolfer_; }
    int32_t GetGolferRank(int g) const { return golferRanks_[g]; }
    int32_t GetGolferPrize(int g) const { return golferPrizes_[g]; }
    int32_t GetShotIndex() const { return shotIndex_; }
    int32_t GetTeeOrder(int i) const { return teeOrder_[i]; }
    float GetBallRestY(int g) const { return ballRestY_[g]; }
    int32_t GetIronChoice() const { return ironChoice_; }
    int32_t GetIronRank(int i) const { return ironRanks_[i]; }
    int32_t GetIronPrize(int i) const { return ironPrizes_[i]; }
    int32_t GetIronFirstWin() const { return ironFirstWin_; }
    int32_t GetIronSecondWin() const { return ironSecondWin_; }
    int32_t GetPuttChoice() const { return puttChoice_; }
    int32_t GetPuttRank(int k) const { return puttRanks_[k]; }
    int32_t GetPuttPrize(int k) const { return puttPrizes_[k]; }
    VarnixPoint GetPuttSpot(int k) const { return puttSpots_[k]; }
    VarnixPoint GetPuttBall() const { return {puttBall_.x, puttBall_.y}; }
    int32_t GetPuttFirstWin() const { return puttFirstWin_; }
    int32_t GetPuttSecondWin() const { return puttSecondWin_; }
    bool IsBallPickActive() const { return ballPickActive_ != 0; }
    bool WasRoundReplayed() const { return roundReplayed_ != 0; }
    int32_t GetPickedBall() const { return pickedBall_; }
    int32_t GetBallOutcome(int ball) const { return ballOutcomes_[ball]; }
    int32_t GetHoveredChoice() const { return hovered_; }
    int64_t GetBonusWin() const { return bonusGameTotal_; }
    // The machine's own samples played (the latest kept), by file name below "Sounds/".
    const std::vector<std::string>& GetOwnSoundsPlayed() const { return ownSoundsPlayed_.Entries(); }
    // Every texture the machine's own stages load (reel art aside).
    const std::vector<std::string>& GetOwnTextureNames() const { return ownTextures_; }
    static std::string OwnSampleName(int index);

protected:
    int64_t TotalBet() const { return static_cast<int64_t>(linesPlayed_) * betPerLine_; }
    static uint32_t Now();
    static std::string Gfx(const std::string& name);
    static std::string Sound(const std::string& name);
    int WorldIndex() const { return moneyWorld_ == DreamWorld ? 1 : 0; }
    void PlayOwn(int sample);
    // The credits and applause samples of a prize's class (high, middle, low).
    void PlayPrizeClassSounds(int64_t prize);
    // Which choice of `rects` holds the point (pixels), -1 none.
    static int HitChoice(const float (*rects)[4], int count, float x, float y);
    static VarnixPoint MousePixels();
    void UpdateHover(const float (*rects)[4], int count, int32_t& hovered);

    // --- the green reveal ------------------------------------------------------------------------------------
    void RevealNextReel();
    void MarkRevealed(int reel, bool mainToo);
    int LineRow(int line, int reel) const { return paylines_[static_cast<size_t>(line)].rows[reel]; }

    // --- the rounds ----------------------------------------------------------------------------------------------
    // Ranks 0..3 with their prizes drawn in rank order, then 75 swaps of two choices.
    void DrawRanksAndPrizes(const VideoSlotHarrowelTables::PrizeDraw (&draws)[4], int32_t (&ranks)[4],
                            int32_t (&prizes)[4]);
    void PrepareLongDrive();
    void PrepareHoleInOne(bool replay);
    void PreparePuttForDough(bool replay);
    void UpdateLongDrive();
    void UpdateHoleInOne();
    void UpdatePuttForDough();
    void UpdateBallPick();
    void ChooseGolfer(int golfer);
    void ChooseIron(int iron);
    void ChoosePutt(int putt);
    void LaunchDrive();
    // The round's prize of the chosen choice becomes the first or the replay's win (stages 11 and 5).
    void TakeRoundPrize();
    // A Hole in One or Putt for Dough prize on show (stage `shownStage`, then the next): its fade,
    // a second's wait, the prize taken with the total's fade of `fadeMs`, a second more, the ball pick.
    void StepPrizeShown(MoveableItem& fade, int32_t shownStage, uint32_t fadeMs, uint32_t now);
    int32_t ChosenRoundPrize() const;
    void ApplyBallOutcome();
    void OpenBallPick();

    // --- drawing (VideoSlotHarrowelDrawing.cpp) ------------------------------------------------------------------
    void DrawLongDrive();
    void DrawHoleInOne();
    void DrawPuttForDough();
    void DrawBallPick();
    void DrawTotals();
    void DrawExtraAnimations() override;
    // A number centred at (x, y) pixels in one of the text areas.
    static void DrawNumber(VarnixTextArea* area, int64_t value, float x, float y, float alpha = 1.0f);
    void DestroyControls() override;

    // --- the green reveal ----------------------------------------------------------------------------------------
    std::string greenOverlayNames_[3];
    uint8_t greenRevealed_[MaxReels][6] = {};
    int32_t revealReel_ = 0;
    std::vector<GreenLineRecord> greenLines_;
    uint32_t revealTimer_ = 0;
    int32_t revealFrameSeen_[3] = {-1, -1, -1}; // the frame each kind's animation showed at its last update

    // --- the bonus game --------------------------------------------------------------------------------------------
    int32_t bonusStage_ = 0;
    int32_t bonusKind_ = VideoSlotHarrowelTables::BonusKindNone;
    int32_t previousBonusKind_ = VideoSlotHarrowelTables::BonusKindNone;
    int32_t forcedBonusKind_ = VideoSlotHarrowelTables::BonusKindNone;
    uint8_t bonusJustEnded_ = 0;
    uint32_t bonusTimer_ = 0;
    int32_t hovered_ = -1; // the choice under the mouse in a choose stage
    int32_t roundReplayed_ = 0;
    uint8_t ballPickActive_ = 0;
    int32_t pickedBall_ = -1;
    int32_t ballOutcomes_[3] = {0, 1, 2};
    MoveableItem pickPanelFade_;
    MoveableItem outcomeLabelMove_;
    MoveableItem outcomeLabelScale_;
    MoveableItem outcomeHold_;
    // The long drive.
    int32_t chosenGolfer_ = -1;
    int32_t golferRanks_[4] = {0, 1, 2, 3};
    int32_t golferPrizes_[4] = {};
    int32_t shotIndex_ = 0;
    int32_t teeOrder_[4] = {};
    MoveableItem driveBall_;
    int32_t driveDirection_ = 0;
    float ballRestX_[4] = {};
    float ballRestY_[4] = {};
    // Hole in One.
    int32_t ironChoice_ = -1;
    int32_t ironPrizes_[4] = {};
    int32_t ironRanks_[4] = {0, 1, 2, 3};
    MoveableItem ironWinFade_;
    int32_t ironFirstWin_ = 0;
    int32_t ironSecondWin_ = 0;
    // Putt for Dough.
    int32_t puttRanks_[4] = {0, 1, 2, 3};
    int32_t puttPrizes_[4] = {};
    int32_t puttChoice_ = -1;
    int32_t puttBreak_ = 0;
    int32_t puttFirstWin_ = 0;
    int32_t puttSecondWin_ = 0;
    float puttBreakSize_ = 0;
    uint8_t ballRolling_ = 0;
    MoveableItem puttBall_;
    MoveableItem puttWinFade_;
    VarnixPoint puttSpots_[4] = {};
    uint8_t ballInCupPlayed_ = 0;

    // --- art, movies, fonts, texts and samples
    // -------------------------------------------------------------------------
    std::vector<std::string> ownTextures_;
    std::unique_ptr<VarnixBinkVideo> ballFlightMovie_;
    std::unique_ptr<VarnixBinkVideo> teeMovies_[4];
    std::unique_ptr<VarnixBinkVideo> swingMovie_;
    std::unique_ptr<VarnixBinkVideo> shotMovies_[4];
    std::unique_ptr<VarnixBinkVideo> puttMovies_[4];
    std::unique_ptr<VarnixBinkVideo> ballMovies_[3];
    std::unique_ptr<VarnixBitmapFont> prizeFont_;
    std::unique_ptr<VarnixBitmapFont> prizeFontGrey_;
    std::unique_ptr<VarnixBitmapFont> driveFont_;
    std::unique_ptr<VarnixBitmapFont> pickFont_;
    // The numbers of the bonus screens: a prize per rank in the bright and the grey prize font, the
    // backed golfer's prize, the total, the first and the replay's prize, the ball pick's win and the
    // doubled amount.
    std::unique_ptr<VarnixTextArea> rankTexts_[4];
    std::unique_ptr<VarnixTextArea> rankGreyTexts_[4];
    std::unique_ptr<VarnixTextArea> driveText_;
    std::unique_ptr<VarnixTextArea> totalText_;
    std::unique_ptr<VarnixTextArea> firstText_;
    std::unique_ptr<VarnixTextArea> secondText_;
    std::unique_ptr<VarnixTextArea> pickText_;
    std::unique_ptr<VarnixTextArea> doubledText_;
    std::unique_ptr<VarnixSample> ownSamples_[SampleBankSize];
    PlayedSoundLog<std::string> ownSoundsPlayed_;
};
