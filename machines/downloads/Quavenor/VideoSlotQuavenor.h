#pragma once
// VideoSlotQuavenor (game 105): a fighting-cock theme; five reels of three rows, 15 lines and 13
// symbols. A downloaded machine: images under "Downloads/Downloads07/Quavenor/Gfx/", fonts and
// sounds under "../../Slots/Downloads/Downloads07/Quavenor/".
//   Bonus round: three or more Bonus symbols from reel 1 along a played line start a cock fight in
//   a boxing ring: a coin toss, then the player's moves against the opponent's until one cock's
//   health is gone; every hit of the player's cock wins a per-hit prize.
//   In-game bonus: the InGameTrigger on reel 5 with three or more bad cocks anywhere in view: the
//   player's chicken fights each bad cock on the reels, reel 5 to reel 1, for a prize.
//
// Files of the class: VideoSlotQuavenor.cpp (construction, tables, evaluation, triggers, sounds,
// statistics, leaving), ...InGameBonus.cpp (the fights on the reels), ...BonusRound.cpp (the round's
// rules and state), ...Fighters.cpp (the two cocks' attacks), ...Scenery.cpp (cloud, thrown items,
// flashes, prize pop-ups), ...Drawing.cpp (the two feature screens), ...Loading.cpp (the staged
// loading, the samples and the release).
//
// Money: the bonus round's total is paid by its "Bonus Paid:" record at the click on its last
// screen, with the trigger spin's lines and scatters; the in-game bonus's by "In Game Bonus Paid:".
// When one spin starts both, the round's record is held back (HeldBackBonusWin) until the in-game
// bonus ends and all is counted up together. Leaving while a trigger shows plays its feature at
// once (the bonus round first when both show); leaving in the middle of the in-game bonus plays its
// fights out at once (their outcomes are drawn when it starts); leaving the bonus round plays the rest
// of it at once from where it stands: an attack under way lands its hits, the fight goes on from the
// health and turn it has reached, the prizes on their way count once.
#include "machines/downloads/Quavenor/VideoSlotQuavenorTables.h"
#include "machines/shared/HeldBackBonusWin.h"
#include "slots/video/VideoSlotMachine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class StatsPageLines;
class VarnixBitmapFont;
class VarnixSample;
class VarnixTextArea;
struct GUIEvent;

class VideoSlotQuavenor : public HeldBackBonusWin<VideoSlotMachine> {
public:
    using Base = HeldBackBonusWin<VideoSlotMachine>;

    // The one state of both features.
    enum QuavenorFeatureState : int32_t {
        FeatureIdle = 0,
        InGameIntro = 2,
        InGameWalkIn = 3,
        InGameFight = 4,
        InGameResult = 5,
        InGameWalkOut = 6,
        BonusRoundCoinChoice = 7,
        BonusRoundCoinFlip = 8,
        BonusRoundCoinResult = 9,
        BonusRoundFadeToMoves = 10,
        BonusRoundPlayerChooses = 11,
        BonusRoundPlayerMoveShown = 12,
        BonusRoundOpponentChooses = 13,
        BonusRoundOpponentMoveShown = 14,
        BonusRoundWalkIn = 15,
        BonusRoundCloud = 16,
        BonusRoundPlayerAttacks = 17,
        BonusRoundOpponentAttacks = 18,
        BonusRoundFightOver = 19,
        BonusRoundContinue = 20,
    };
    enum FighterState : int32_t {
        FighterIdle = 0,
        FighterWalking = 1,
        FighterDone = 2,
        FighterAttacking = 3,
        FighterHitByFlyingChicken = 4,
        FighterWinning = 5,
    };

    struct QuavenorFightCell {
        bool toFight = false;
        bool fought = false;
        int32_t outcome = 0; // 0 the bad cock loses (the player wins the prize), 1 it wins
        int32_t resultFrame = 0;
        uint32_t frameTime = 0;
    };
    struct QuavenorChickenWalk {
        float current[3] = {0, 0, 100}; // x, y (normalised), scale in percent
        float from[3] = {0, 0, 100};
        float to[3] = {0, 0, 50};
        uint32_t start = 0;
        int32_t duration = 0;
    };
    struct QuavenorFighter {
        int32_t state = FighterIdle;
        int32_t health = 100;
        int32_t hitsLanded = 0;
        int32_t whirlCount = 0;
        int32_t frame = 0;
        uint32_t frameTime = 0;
        int32_t flyingPhase = 0;
        bool contactDone = false;
        bool cycleHit = false; // the hit of the current cycle has landed (its count follows at the cycle's end)
        bool winDirection = true;
        float x = 0, xFrom = 0, xTo = 0;
        float y = 0;
        uint32_t moveStart = 0;
        int32_t moveDuration = 500;
    };
    struct QuavenorFightCloud {
        int32_t state = 0; // 0 hidden, 1 rolling to 77, 2 rolling to 290, 3 in place, 4 fading out
        float x = 171, xFrom = 171, xTo = 171;
        float y = 51;
        uint32_t moveStart = 0;
        int32_t moveDuration = 500;
        int32_t frame = 0;
        uint32_t frameTime = 0;
    };
    struct QuavenorThrownItem {
        int32_t state = 0; // 0 idle, 1 flying, 2 armed
        int32_t direction = 0;
        int32_t kind = 0; // 0 popcorn, 1..3 bottles, 4 corn
        int32_t frame = 0;
        uint32_t frameTime = 0;
        float heading = 0;
        float x = 0, y = 0;
        float speed = 400, topSpeed = 500;
        float gravityDirection = 180, gravity = 750;
        uint32_t physicsTime = 0;
        uint32_t waitStart = 0;
        int32_t throwDelay = 0;
    };
    struct QuavenorCameraFlash {
        int32_t state = 0; // 0 waiting, 1 flashing
        int32_t frame = 0;
        uint32_t frameTime = 0;
        float x = 0, y = 0;
        uint32_t waitStart = 0;
        uint32_t interval = 0;
    };
    struct QuavenorPrizePopup {
        int32_t state = 0; // 0 idle, 1 fading in, 2 flying to the total, 3 fading out
        int32_t credits = 0;
        float x = 0, xFrom = 0, xTo = 0;
        float y = 0, yFrom = 0, yTo = 0;
        uint32_t moveStart = 0;
        int32_t moveDuration = 250;
        uint32_t fadeStart = 0;
    };

    // The machine's samples, by their index in its sample table.
    enum QuavenorSampleIndex : int {
        SampleBonusTrigFirst = 0, // 0..4
        SampleInGameTrig = 5,
        SampleBonusMusic = 6,
        SampleCrowdAmbience = 7,
        SampleGoodCockIdle = 8,
        SampleBadCockIdle = 9,
        SampleDustLoop = 10,
        SampleCreditsFirst = 11, // 11..15
        SampleCameraFlash = 16,
        SampleCrowdSwellFirst = 17, // 17..19
        SampleFlipCoin = 20,
        SampleBirds = 21,
        SampleBoing = 22,
        SampleFightCrowdReaction = 23,
        SampleWhirlLoop = 24,
        SampleAnnouncer = 25,
        SampleHeadPeck = 26,
        SamplePunch = 27,
        SampleFighterMove = 28,
        SampleMouseOver = 29,
        SampleCount = 30,
    };

    static constexpr int32_t GameId = 105;
    static constexpr int StatsRecordSize = 136;
    static constexpr size_t BonusRoundBlockOffset = 88;
    static constexpr size_t InGameBonusBlockOffset = 112;
    static constexpr uint32_t FrameStepMs = 67;
    static constexpr const char* ImageFolder = "Downloads/Downloads07/Quavenor/Gfx/";
    static constexpr const char* FileFolder = "../../Slots/Downloads/Downloads07/Quavenor/Gfx/";
    static constexpr const char* SoundFolder = "../../Slots/Downloads/Downloads07/Quavenor/Sounds/";
    static constexpr const char* FightSoundFolder = "../../Slots/Downloads/Downloads07/Quavenor/Sounds/FightingBonus/";
    static constexpr const char* BonusInputName = "BonusRoundInputPanel";
    static constexpr const char* OnReelsInputName = "OnReelsBonusRoundInputPanel";

    VideoSlotQuavenor(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                      OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotQuavenor() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() { return "VideoSlotQuavenor"; }

    // The statistics page of game 105: the common rows, the bonus-round block at 88 and the in-game
    // bonus block at 112.
    static void BuildStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a);

    // --- loading and release (VideoSlotQuavenorLoading.cpp) -------------------------------------------
    void LoadStep() override;
    void LoadBonusAssetsStep();
    void LoadSounds() override;
    void ReleaseSounds() override;
    void UnloadTextures() override;
    static void OnBonusPanelEventCallback(void* context, GUIEvent event);
    void OnBonusPanelEvent(const GUIEvent& event);

    // --- tables ----------------------------------------------------------------------------------------
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;
    int GetForcedStop(int reel) override;

    // --- symbols ---------------------------------------------------------------------------------------
    bool IsWild(int symbol) override;
    bool IsScatter(int symbol) override;
    bool IsBonusGameSymbol(int symbol) override;
    bool IsFreeSpinSymbol(int) override { return false; }
    bool IsInGameBonusSymbol(int symbol) override;
    int GetWildSymbol() override;
    int GetScatterSymbol() override;
    int GetBonusGameSymbol() override;
    int GetFreeSpinSymbol() override;
    int GetInGameBonusSymbol() override;
    int GetJackpotSymbol() override;

    // --- evaluation and triggers ------------------------------------------------------------------------
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    void EvaluateScatters() override;
    bool CheckBonusGameTrigger() override;
    bool CheckInGameBonusTrigger() override;
    WinRecord MakeFeatureWin(int symbol) override;
    void OnSpinStarted() override;

    // --- the in-game bonus (VideoSlotQuavenorInGameBonus.cpp) ----------------------------------------------
    void StartInGameBonus() override;
    void UpdateInGameBonusScreen() override;
    void DrawInGameBonusScreen() override;
    void DrawSymbolAnimation(int animation, int reel, int row) override;
    void StartNextFight();
    void MarkFightCells();
    void SumFightPrizes();
    void PlayFightResultSound(int reel, int row);
    // The prize of a cell as its fight decides it (0 for a cell without a bad cock).
    int32_t FightCellPrize(int reel, int row) const;
    // Every fight still to come decided at once, the prizes summed, and the bonus paid and ended
    // (the developer's insta-spin and auto play, and leaving).
    void PlayInGameBonusAtOnce();
    // The bonus's end on both paths: its win, its "In Game Bonus Paid:" record, its round in the
    // statistics, back to the reels.
    void FinishInGameBonus();

    // --- the bonus round (VideoSlotQuavenorBonusRound.cpp) -------------------------------------------------
    void StartBonusGame() override;
    void UpdateBonusGameScreen() override;
    void DealMoveHitCounts();
    void DealMovePrizes();
    void PlayAnnouncerLine(int line);
    void StartAttack();
    void EndFight();
    // The click in state 20: the round's total (with the prizes still on their way) paid.
    void PayBonusRound();
    // The round played to its end at once with random choices (the developer's insta-spin and auto play,
    // and leaving at the coin choice).
    void PlayBonusRoundAtOnce();
    // Leaving: the rest of the round at once from where it stands, then paid. A toss made decides the
    // first attack; an attack whose move is named or under way lands the hits it has left; the prizes
    // on their way count once; then the fight goes on as PlayBonusRoundAtOnce fights it.
    void FinishBonusRoundAtOnce();
    // The hits the attack of turn_ has still to land, landed at once (the player's paying their prizes).
    void LandAttackAtOnce();
    // The attacks from turn_ on, dealt and drawn as PlayBonusRoundAtOnce does, until a cock is down;
    // then the round is paid.
    void FightBonusRoundAtOnce();
    bool IsBonusRoundRunning() const { return featureState_ >= BonusRoundCoinChoice; }
    bool IsInGameBonusRunning() const { return featureState_ >= InGameIntro && featureState_ <= InGameWalkOut; }

    // --- the fighters (VideoSlotQuavenorFighters.cpp) ------------------------------------------------------
    void ResetGoodFighter();
    void ResetBadFighter();
    void StartFightersWalkIn();
    void UpdateGoodFighter();
    void UpdateBadFighter();
    void UpdateFighter(QuavenorFighter& fighter, QuavenorFighter& other, bool good);
    void DrawGoodFighter();
    void DrawBadFighter();
    void PlayHeadPeckSound();
    void PlayPunchSound();
    void PlayFighterMoveSound(bool badCock, int move);
    // The flying chicken's row of the attacker's path starting now.
    void StartFlightRow(QuavenorFighter& fighter, bool good, int phase);

    // --- the scenery (VideoSlotQuavenorScenery.cpp) -------------------------------------------------------
    void ResetFightCloud();
    void RestartFightCloud();
    void UpdateFightCloud();
    void DrawFightCloud();
    void ResetThrownItems();
    void ThrowItem(int index);
    void UpdateThrownItems();
    void DrawThrownItems();
    void ResetCameraFlashes();
    void UpdateCameraFlashes();
    void DrawCameraFlashes();
    void ResetPrizePopups();
    void SpawnPrizePopup(float x, float y, int32_t credits);
    void UpdatePrizePopups();
    void DrawPrizePopups();
    void DrawBonusGameScreen() override;
    // The bonus round's click areas, for the developers' check.
    void RegisterBonusRoundControls();

    // --- sounds -------------------------------------------------------------------------------------------
    void PlayReelStopSound(int reel) override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWinSoundName() override;
    std::string GetWildWinSoundName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    void ResetCreditCounter() override;

    // --- statistics and leaving ---------------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;
    // Leaving (the engine asks while it settles, after landing a spin still turning and opening a
    // trigger on show): a bonus round on show or under way played out at once from where it stands
    // and paid as its last click would; then the in-game bonus's fights fought at once (its trigger
    // on show opened as the display's end opens it).
    bool PlayOwedFeatureAtOnce() override;
    // The in-game bonus opened from its trigger display at once (leaving while the trigger shows).
    void EnterInGameBonusNow();

    // --- read access for tests and tools --------------------------------------------------------------------
    int32_t GetFeatureState() const { return featureState_; }
    int32_t GetFeatureTotal() const { return featureTotal_; }
    const QuavenorFightCell& GetFightCell(int reel, int cell) const { return fightCells_[reel][cell]; }
    int32_t GetFightPrize(int index) const { return fightPrizes_[index]; }
    int32_t GetFightReel() const { return fightReel_; }
    int32_t GetFightRow() const { return fightRow_; }
    const QuavenorChickenWalk& GetChickenWalk() const { return chicken_; }
    int32_t GetCoinCall() const { return coinCall_; }
    int32_t GetCoinResult() const { return coinResult_; }
    int32_t GetTurn() const { return turn_; }
    int32_t GetPlayerMove() const { return playerMove_; }
    int32_t GetOpponentMove() const { return opponentMove_; }
    int32_t GetHitCount(int move) const { return hitCounts_[move]; }
    int32_t GetPerHitPrize(int move) const { return perHitPrizes_[move]; }
    int32_t GetCrowdLevel() const { return crowdLevel_; }
    int32_t GetActivePopups() const { return activePopups_; }
    int32_t GetLastAnnouncerLine() const { return lastAnnouncerLine_; }
    int32_t GetLastComment() const { return lastComment_; }
    const QuavenorFighter& GetGoodCock() const { return goodCock_; }
    const QuavenorFighter& GetBadCock() const { return badCock_; }
    const QuavenorFightCloud& GetFightCloud() const { return cloud_; }
    const QuavenorPrizePopup& GetPopup(int i) const { return popups_[i]; }
    const QuavenorThrownItem& GetThrownItem(int i) const { return thrownItems_[i]; }
    const QuavenorCameraFlash& GetCameraFlash(int i) const { return flashes_[i]; }
    int32_t GetHoveredItem() const { return hoveredItem_; }
    bool IsBlinkOn() const { return blink_; }
    const std::string& GetReelPlateName() const { return reelPlate_; }
    // Every image the machine's own stages load (from 45 on), for the release and the manifest test.
    const std::vector<std::string>& GetOwnTextureNames() const { return ownTextures_; }

protected:
    int64_t TotalBet() const { return static_cast<int64_t>(linesPlayed_) * betPerLine_; }
    void PlayOwn(int sample, int volume = 100);
    void LoopOwn(int sample, int volume = 100);
    void StopOwn(int sample);
    void FadeOutOwn(int sample, int ms);
    bool IsOwnPlaying(int sample);
    // Opens a file on one of the samples made without one (the announcer and the fight sounds).
    void OpenOwn(int sample, const std::string& path);
    void ResetFightCells(uint32_t now);
    void StartWalk(float x0, float x1, float y0, float y1, uint32_t now);
    bool WalkArrived() const;
    void StepWalk(uint32_t now);
    void BlinkToggle(uint32_t now);
    void HoverMoveBoxes();
    static VarnixPoint PointerPixels();
    static int HitPlayerMoveBox(float x, float y);
    // The fighter's attack or reaction for one frame.
    void UpdateAttack(QuavenorFighter& attacker, QuavenorFighter& victim, bool good, uint32_t now);
    void UpdateFlight(QuavenorFighter& attacker, QuavenorFighter& victim, bool good, uint32_t now);
    void UpdateFlightReaction(QuavenorFighter& victim, bool good, uint32_t now);
    void LandHit(QuavenorFighter& attacker, bool good, int move);
    void EndAttackCycle(QuavenorFighter& attacker, QuavenorFighter& victim, bool good, int move);
    void ThrowFlagTest(const QuavenorFighter& attacker, bool good);
    void CrowdReaction(const QuavenorFighter& attacker, bool good);
    // An image with its top-left corner at (x, y) of the 800 x 600 screen, at its own pixel size.
    void DrawAt(const std::string& name, float x, float y, float alpha = 1.0f, float scale = 1.0f);
    void DrawWidthCut(const std::string& name, float x, float y, float fraction);
    void LoadImage(std::string& slot, const std::string& name);
    void LoadFrames(std::vector<std::string>& frames, const std::string& prefix, int first, int count);

    // --- the feature state --------------------------------------------------------------------------------
    int32_t featureState_ = FeatureIdle;
    int32_t featureTotal_ = 0;

    // --- the in-game bonus ------------------------------------------------------------------------------------
    QuavenorFightCell fightCells_[MaxReels][VideoSlotQuavenorTables::FightCellsPerReel];
    int32_t fightPrizes_[8] = {};
    int32_t fightReel_ = -1;
    int32_t fightRow_ = -1;
    int32_t dustFrame_ = 0;
    uint32_t dustFrameTime_ = 0;
    int32_t loopsDone_ = 0;
    int32_t loopTarget_ = 1;
    bool fightOver_ = false;
    uint32_t fightOverTime_ = 0;
    uint32_t fightStartTime_ = 0;
    bool prizesSummed_ = false;
    QuavenorChickenWalk chicken_;

    // --- the bonus round ----------------------------------------------------------------------------------------
    int32_t hoveredItem_ = -1;
    int32_t coinCall_ = -1;
    int32_t coinResult_ = 0;
    int32_t coinFrame_ = 0;
    uint32_t coinFrameTime_ = 0;
    bool blink_ = false;
    uint32_t blinkTime_ = 0;
    int32_t playerMove_ = -1;
    int32_t opponentMove_ = -1;
    int32_t turn_ = 0;
    bool firstAttack_ = true;
    int32_t movesChosen_ = 0; // the moves the player has chosen in the round
    int32_t hitCounts_[VideoSlotQuavenorTables::MoveCount] = {};
    int32_t perHitPrizes_[VideoSlotQuavenorTables::MoveCount] = {};
    int32_t crowdLevel_ = 0;
    bool commentShown_ = false;
    int32_t lastComment_ = -1;
    int32_t lastAnnouncerLine_ = -1;
    uint32_t reminderTime_ = 0;
    int32_t activePopups_ = 0;
    bool crowdThrow_ = false;
    QuavenorFighter goodCock_;
    QuavenorFighter badCock_;
    QuavenorFightCloud cloud_;
    QuavenorThrownItem thrownItems_[VideoSlotQuavenorTables::ThrownItemCount];
    QuavenorCameraFlash flashes_[VideoSlotQuavenorTables::CameraFlashCount];
    QuavenorPrizePopup popups_[VideoSlotQuavenorTables::PopupCount];
    int32_t nextPopup_ = 0;
    // The fourteen layout points: four toss-result images, five player and five opponent move boxes.
    float layoutPoints_[14][2] = {};

    // --- images, fonts and text areas ------------------------------------------------------------------------
    std::vector<std::string> ownTextures_;
    std::string chickenImage_;
    std::vector<std::string> dustFrames_;
    std::vector<std::string> resultFrames_[2]; // [bad cock one, two][outcome x 15 + frame]
    std::unique_ptr<VarnixBitmapFont> inGameFont_;
    std::unique_ptr<VarnixTextArea> cellTexts_[MaxReels][VideoSlotQuavenorTables::FightCellsPerReel];
    std::unique_ptr<VarnixBitmapFont> bonusFont_;
    std::unique_ptr<VarnixBitmapFont> bonusFontGrey_;
    std::unique_ptr<VarnixTextArea> totalText_;
    std::unique_ptr<VarnixTextArea> popupTexts_[VideoSlotQuavenorTables::PopupCount];
    struct RoundImages {
        std::string ring, crowd, coinInstructions, tails, tailsBlink, heads, headsBlink, orImage, tailsStart,
            tailsOpponentStart, headsStart, headsOpponentStart, goodMovesBox, goodMovesBoxBlink, badMovesBox,
            badMovesBoxBlink, goodHead, badHead, lifeBox, lifeBar, congrats, selectAMove, selectAMoveBlink, sorry,
            watchYourHealth, cluck, cluckBlink, goodBlur, badBlur;
        std::vector<std::string> cameraFlash, popcorn[2], bonusDust, coinFlip, announces, bottles[3], corn;
        std::string moveGood[VideoSlotQuavenorTables::MoveCount], moveBad[VideoSlotQuavenorTables::MoveCount],
            movePlain[VideoSlotQuavenorTables::MoveCount];
        // [0 good, 1 bad][move] attack frames; hit, idle, win frames; the good cock on the floor.
        std::vector<std::string> attack[2][VideoSlotQuavenorTables::MoveCount], hit[2], idle[2], win[2], onFloor;
        std::string flight[2][6];
    };
    RoundImages round_;
    std::unique_ptr<VarnixSample> samples30_[SampleCount];
};
