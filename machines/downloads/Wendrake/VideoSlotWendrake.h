#pragma once
// VideoSlotWendrake (game 143): a casino of games on five reels of three rows, 25 lines and
// thirteen symbols. A wild (11), a scatter (12) that pays 3, 25 or 100 times the total bet anywhere,
// and the bonus frame (7) on reels 1 and 5 which, with a game symbol on reel 3 (8 blackjack,
// 9 keno, 10 war), starts that table game on the bonus screen:
//   Blackjack and war: the player gets a stake of 7 to 15 total bets in chips and plays hands
//   against the dealer from a shoe of six decks (four after a reshuffle) until taking the award
//   (the chips held) or running out of chips.
//   Keno: the player marks 20 of 80 numbers, 20 balls are drawn; the matches pay 5 to 500,000
//   total bets (none pays 1000).
//
// Files of the class: VideoSlotWendrake.cpp (construction, tables, evaluation, sounds, statistics),
// ...Bonus.cpp (the table frame: start, betting, end of a hand, the award, leaving),
// ...Blackjack.cpp, ...Keno.cpp, ...War.cpp (each game's states and clicks), ...Drawing.cpp (the
// bonus screen) and ...Loading.cpp (the staged loading, the bonus assets and sounds, release).
//
// Money: the bonus's win is the engine's bonus-game total (bonusGameTotal_); the spin's evaluation
// after the bonus adds it once as the "Bonus Paid:" record (bonusOwed_). Leaving from the trigger's
// display on, or in the middle of a game, plays it out as the insta-spin does (PlayBonusOutAtOnce):
// the chips held with the stakes of a hand not yet decided given back, a war the player went to
// played out, a keno draw played out.
//
// A blackjack hand (the player's or the dealer's) that reaches ten cards stands, so no hand ever
// needs an eleventh slot and the forty cards a hand starts with always suffice.
#include "engine/MoveableItem.h"
#include "engine/VarnixUtilities.h"
#include "machines/downloads/Wendrake/VideoSlotWendrakeTables.h"
#include "machines/downloads/Wendrake/WendrakeBlackJackPlayer.h"
#include "machines/downloads/Wendrake/WendrakeShoe.h"
#include "machines/downloads/Wendrake/WendrakeWarPlayer.h"
#include "progress/StatsPageBuilders.h"
#include "slots/video/VideoSlotMachine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class VarnixBinkVideo;
class VarnixBitmapFont;
class VarnixSample;
class VarnixTextArea;
class VarnixUserInputHandler;

class VideoSlotWendrake : public VideoSlotMachine {
public:
    enum WendrakeBonusState : int32_t {
        BonusIdle = 0,
        BonusWelcome = 1,
        BonusRules = 2,
        BlackjackBet = 3,
        BlackjackDeal = 4,
        BlackjackHit = 5,
        BlackjackNatural = 6,
        BlackjackDecide = 7,
        BlackjackSettle = 8,
        BlackjackResult = 9,
        BlackjackClear = 10,
        BlackjackOver = 11,
        KenoPick = 12,
        KenoBallDrop = 13,
        KenoBallShow = 14,
        KenoPause = 15,
        KenoOver = 16,
        WarBet = 17,
        WarDeal = 18,
        WarDecide = 19,
        WarSettle = 20,
        WarResult = 21,
        WarOver = 22,
        WarDealerWarCards = 23,
        WarPlayerWarCard = 24,
        WarClear = 27,
    };

    enum WendrakeButton : int32_t {
        ButtonNone = -1,
        ButtonAll = 0,
        ButtonDoubleDown = 1,
        ButtonHalf = 2,
        ButtonHit = 3,
        ButtonStand = 4,
        ButtonSurrender = 5,
        ButtonTakeAward = 6,
        ButtonWar = 7,
        ButtonSplit = 8,
    };
    static constexpr int ButtonCount = 9;

    static constexpr int32_t GameId = 143;
    static constexpr int StatsRecordSize = 160;
    // The feature block of a game: 88 + 24 x game (blackjack, keno, war).
    static constexpr size_t GameBlockOffset(int game) { return 88 + 24 * static_cast<size_t>(game); }
    static constexpr int ShoeDecks = 6;
    static constexpr int ReshuffleDecks = 4;
    static constexpr int ShoeFloor = 40; // fewer cards at the end of a hand bring a fresh shoe
    static constexpr int FirstShuffleMoves = 1500;
    static constexpr int ReshuffleMoves = 5000;
    static constexpr uint32_t CardFlightMs = 300;
    static constexpr uint32_t DealGapMs = 250; // between the cards of a deal

    VideoSlotWendrake(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                      OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotWendrake() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() { return "VideoSlotWendrake"; }

    // --- loading and release -------------------------------------------------------------------------
    void LoadStep() override;
    void LoadSounds() override;
    void ReleaseSounds() override;
    void DestroyControls() override;
    void UnloadTextures() override;

    // --- tables -------------------------------------------------------------------------------------
    // The engine's reset (25 lines, 3 pay-chart pages), then no bonus running.
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;

    // --- symbols --------------------------------------------------------------------------------------
    bool IsWild(int symbol) override;
    bool IsScatter(int symbol) override;
    bool IsBonusGameSymbol(int symbol) override;
    bool IsFreeSpinSymbol(int) override { return false; }
    bool IsInGameBonusSymbol(int) override { return false; }
    int GetWildSymbol() override;
    int GetJackpotSymbol() override;
    int GetScatterSymbol() override;
    int GetBonusGameSymbol() override;
    int GetFreeSpinSymbol() override;
    int GetInGameBonusSymbol() override;

    // --- evaluation -------------------------------------------------------------------------------------
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    void EvaluateScatters() override;
    // The frame on reels 1 and 5; reel 3 chooses the game (8, then 9, then 10).
    bool CheckBonusGameTrigger() override;
    // The bonus's record: scatter anywhere, the frame and the game symbols, the bonus total.
    WinRecord MakeFeatureWin(int symbol) override;
    int GetForcedStop(int reel) override;
    // The base game alone: a bonus win waiting to be paid stays waiting.
    int64_t EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) override;
    // The frame's animation with the chosen game's on top; a game symbol over the frame's.
    void DrawSymbolAnimation(int animation, int reel, int row) override;

    // --- the table games (the frame) -----------------------------------------------------------------
    void StartBonusGame() override;
    void UpdateBonusGameScreen() override;
    void DrawBonusGameScreen() override;
    // Leaving: the game under way played out at once, as the developer's insta-spin plays it.
    bool PlayOwedFeatureAtOnce() override;
    void OnBonusInput(const GUIEvent& event);
    static void BonusInputCallback(void* context, GUIEvent event);

    // --- sounds -------------------------------------------------------------------------------------------
    void PlayReelStopSound(int reel) override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWinSoundName() override;
    std::string GetWildWinSoundName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    void PlayWinStinger() override;
    void ResetCreditCounter() override;

    // --- statistics ---------------------------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;
    // The page of the 160-byte record: the common rows, then the blackjack, keno and war blocks.
    static void BuildStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a);

    // --- read access for tests and tools -------------------------------------------------------------------
    int32_t GetBonusState() const { return bonusState_; }
    int32_t GetSavedBonusState() const { return savedBonusState_; }
    int32_t GetBonusGame() const { return bonusGame_; }
    bool IsBonusOwed() const { return bonusOwed_ != 0; }
    const WendrakeShoe* GetShoe() const { return shoe_.get(); }
    int32_t GetDiscardCount() const { return discardCount_; }
    const WendrakeBlackJackPlayer& GetSeat(int seat) const { return seats_[seat == 1 ? 1 : 0]; }
    const WendrakeWarPlayer& GetWarSeat(int seat) const { return warSeats_[seat == 1 ? 1 : 0]; }
    int32_t GetCurrentSeat() const { return currentSeat_; }
    int32_t GetCurrentHand() const { return currentHand_; }
    int32_t GetHoverButton() const { return hoverButton_; }
    int32_t GetKenoPicksLeft() const { return kenoPicksLeft_; }
    int32_t GetKenoRevealed() const { return kenoRevealed_; }
    const std::vector<int32_t>& GetKenoDraws() const { return kenoDraws_; }
    const std::vector<int32_t>& GetKenoPicks() const { return kenoPicks_; }
    const std::string& GetLastSpokenTotal() const { return spokenTotalFile_; }

    // The layout of the table (normalised screen points and rectangles).
    static constexpr VarnixPoint ShoePoint{0.760742f, 0.132812f};
    static constexpr VarnixPoint DiscardPoint{0.186523f, 0.0833333f};
    static constexpr VarnixPoint DealerPoint{0.5f, 0.231771f};
    // The first card of the player's hands 0, 1 and 2 (the third hand left of hand 1).
    static constexpr VarnixPoint HandPoints[WendrakeBlackJackPlayer::HandCount] = {
        {0.5f, 0.583333f}, {0.5f, 0.414062f}, {0.125f, 0.414062f}};
    static constexpr float CardSpacing = 0.0292969f;
    static constexpr float WarDealerOffset = 0.125f;
    static VarnixRect ButtonRect(int button);
    static constexpr VarnixRect RulesButtonRect{0.849609f, 0.945964f, 0.150391f, 0.0533854f};
    // Keno: the click rectangle and marker centre of number 0..79.
    static VarnixRect KenoCellRect(int number);
    static VarnixPoint KenoMarkerPoint(int number);

    static constexpr const char* FileFolder = "../../Slots/Downloads/Downloads09/Wendrake/";
    static constexpr const char* SoundFolder = "../../Slots/Downloads/Downloads09/Wendrake/Sounds/";
    static constexpr const char* BonusSoundFolder = "../../Slots/Downloads/Downloads09/Wendrake/Sounds/Bonus/";
    static constexpr const char* ImageFolder = "Downloads/Downloads09/Wendrake/Gfx/";
    static constexpr const char* BonusFolder = "Downloads/Downloads09/Wendrake/Gfx/Bonus/";

protected:
    int64_t TotalBet() const { return static_cast<int64_t>(linesPlayed_) * betPerLine_; }
    bool InstaBonus() const { return developerMode_ && (instaSpin_ || autoPlay_); }
    void PlayOwn(VarnixSample* sample, int volume = 100);
    void FadeIn(uint32_t ms = 500);
    bool FadeDone() const { return fade_.x >= 1.0f; }
    // The table games' click areas, for the developers' check that every control is seen.
    void RegisterBonusControls();
    void StepFade();
    bool MouseOver(int button) const;

    // --- the frame ------------------------------------------------------------------------------------
    // The stake of chips: 7..15 total bets, an odd one raised to the next even number.
    int32_t DrawStake();
    void StartCardGame();
    // The betting clicks and hover of blackjack and war.
    void UpdateBettingHover(int32_t chips);
    bool HandleBettingClick(int32_t& chips, int32_t& bet);
    // The cleared cards have landed: the next bet or the end of the game; a short shoe is replaced.
    void EndHand();
    // The click in an over state: the round recorded, the bonus screen left, the spin evaluated.
    void EndBonus();
    void RecordBonusGameRound();
    void StopBonusSounds();
    // Whatever the game has decided, paid into the bonus total now (leaving, the developer's
    // insta-spin); the game is over afterwards.
    void SettleBonusAtOnce();
    // The one body of the insta-spin and of leaving: the game settled at once, the closing pause
    // begun.
    void PlayBonusOutAtOnce();

    // --- blackjack --------------------------------------------------------------------------------------
    void UpdateBlackjack();
    void HandleBlackjackClick();
    void DealBlackjackCard(int seat, int hand, bool flipOnArrival);
    VarnixPoint BlackjackSlotPoint(int seat, int hand, int index) const;
    bool BlackjackCardsSettled() const;
    void StepBlackjackDecide();
    void ApplyBlackjackAction();
    // The turn moves on from the current hand: the next hand holding cards (a split hand) gets its
    // second card, else the next seat plays.
    void MoveToNextBlackjackHand();
    void PassBlackjackTurn();
    void SettleBlackjack();
    void PayBlackjack(int hand);
    bool IsPlayersTurn() const;
    bool CanSplit() const;
    bool CanDoubleDown() const;
    void AnnounceTotal(int hardTotal, bool soft);
    void AnnouncePlayerHand(int hand);

    // --- keno ---------------------------------------------------------------------------------------------
    void StartKeno();
    void UpdateKeno();
    void HandleKenoClick();
    int CountKenoMatches() const;
    bool IsKenoPick(int number) const;
    void MarkKenoNumber(int number);

    // --- war ----------------------------------------------------------------------------------------------
    void UpdateWar();
    void HandleWarClick();
    void DealWarCard(int seat, float x, float y, bool flipOnArrival, uint32_t flightMs);
    bool WarCardsSettled() const;
    bool IsWarTie() const;
    bool CanGoToWar() const;
    void SettleWar();

    // --- drawing --------------------------------------------------------------------------------------------
    void DrawImageAt(const std::string& name, const VarnixPoint& at, float alpha = 1.0f);
    void DrawButton(int button, bool allowed, float alpha);
    void DrawChipStacks();
    void DrawChipStack(int32_t amount, const VarnixPoint& base);
    void DrawCards();
    void DrawCard(const WendrakeCCard* card, const MoveableItem& tween, bool dealing);
    void DrawKeno();
    void DrawOverPopUp();

    // --- the bonus's state ----------------------------------------------------------------------------------
    int32_t bonusGame_ = VideoSlotWendrakeTables::GameBlackjack;
    int32_t bonusState_ = BonusIdle;
    int32_t savedBonusState_ = BonusIdle;
    std::unique_ptr<WendrakeShoe> shoe_;
    int32_t discardCount_ = 0;
    WendrakeBlackJackPlayer seats_[2];
    WendrakeWarPlayer warSeats_[2];
    int32_t currentSeat_ = 0;
    int32_t dealRound_ = 0;
    int32_t currentHand_ = 0;
    uint8_t hitDealt_ = 0;
    uint8_t totalAnnounced_ = 0;
    uint8_t moveLogged_ = 0; // developer mode: the player's turn is in the log
    int32_t hoverButton_ = ButtonNone;
    uint32_t lastDealTime_ = 0;
    uint32_t lastDecisionTime_ = 0;
    MoveableItem fade_;
    int32_t warCardsDealt_ = 0;
    int32_t kenoPicksLeft_ = 0;
    int32_t kenoRevealed_ = 0;
    std::vector<int32_t> kenoDraws_;
    std::vector<int32_t> kenoPicks_;
    uint8_t kenoShowBall_ = 0;
    uint8_t kenoDropStarted_ = 0;
    uint8_t bonusOwed_ = 0;     // a bonus ran for the spin on the reels and its win is not paid yet
    uint8_t roundRecorded_ = 0; // the running game is in the session record already
    std::string spokenTotalFile_;

    // --- the bonus's textures, movies, fonts and texts ---------------------------------------------------
    std::string backgroundImages_[VideoSlotWendrakeTables::GameCount];
    std::string welcomeImages_[VideoSlotWendrakeTables::GameCount];
    std::string rulesImages_[VideoSlotWendrakeTables::GameCount];
    std::string buttonImages_[ButtonCount];
    std::string greyButtonImages_[ButtonCount];
    std::string buttonFrame_, buttonFrameHover_, clickToContinue_;
    std::string betPop_, congratulationsPop_, nextMovePop_, notEnoughCreditsPop_, pick20Pop_;
    std::string kenoDrawNumbers_, kenoWinNumbers_, kenoMarker_, kenoPayImage_;
    std::string resultImages_[5];
    std::string chipImages_[VideoSlotWendrakeTables::ChipCount];
    std::string cardBack_;
    std::string cardFaces_[13][4];
    std::unique_ptr<VarnixBinkVideo> kenoCage_;
    std::unique_ptr<VarnixBinkVideo> kenoBallDrop_;
    std::unique_ptr<VarnixBinkVideo> kenoReveal_;
    std::unique_ptr<VarnixBitmapFont> bigGreenFont_;
    std::unique_ptr<VarnixBitmapFont> numberFont_;
    std::unique_ptr<VarnixBitmapFont> smallFont_;
    std::unique_ptr<VarnixTextArea> chipsText_;
    std::unique_ptr<VarnixTextArea> awardText_;
    std::unique_ptr<VarnixTextArea> ballNumberText_;
    std::unique_ptr<VarnixTextArea> picksLeftText_;
    std::unique_ptr<VarnixTextArea> revealedText_;
    std::unique_ptr<VarnixTextArea> kenoPayTexts_[VideoSlotWendrakeTables::KenoPicks + 1][2];
    VarnixUserInputHandler* bonusInput_ = nullptr; // owned by the engine's bonus-game group

    // --- sounds --------------------------------------------------------------------------------------------
    std::unique_ptr<VarnixSample> triggerSounds_[3];
    std::unique_ptr<VarnixSample> ambience_;
    std::unique_ptr<VarnixSample> bonusMusic_;
    std::unique_ptr<VarnixSample> buttonSound_;
    std::unique_ptr<VarnixSample> loseHandSound_;
    std::unique_ptr<VarnixSample> winHandSound_;
    std::unique_ptr<VarnixSample> chipClickSound_;
    std::unique_ptr<VarnixSample> chipRakeSound_;
    std::unique_ptr<VarnixSample> dealCardSound_;
    std::unique_ptr<VarnixSample> clickSound_;
    std::unique_ptr<VarnixSample> placeCardSound_;
    std::unique_ptr<VarnixSample> blackjackSound_;
    std::unique_ptr<VarnixSample> bustSound_;
    std::unique_ptr<VarnixSample> cageLoopSound_;
    std::unique_ptr<VarnixSample> ballMatchSounds_[5];
    std::unique_ptr<VarnixSample> ballRollSound_;
    std::unique_ptr<VarnixSample> warLoseSound_;
    std::unique_ptr<VarnixSample> warWinSound_;
    std::unique_ptr<VarnixSample> spokenTotal_;
};
