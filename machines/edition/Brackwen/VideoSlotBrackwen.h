#pragma once
// VideoSlotBrackwen (game 265): a fruit machine of five reels, three rows, 20 lines and 16 symbols.
// Five fruits come single and double; a line pays by units, not cells: a double counts two, a wild
// after the fruit in a fruit run counts two, and a group of leading wilds adds one unit in all, so
// five cells hold up to ten units. Three Bonus symbols (reels 1, 3 and 5 only) start the
// fruit-basket bonus: 40 picks hide prizes of 1 to 5 total bets and five Collects; a Collect ends
// the round, picks run out into a choice of three baskets (a multiplier that ends the round, five
// more picks, or two Collects turned over and five more picks). No scatter pays, no free spins.
//
// Files of the class: VideoSlotBrackwen.cpp (construction, loading, tables, evaluation, sounds,
// symbol effects, statistics), ...Basket.cpp (the bonus's rules, its screen states, input,
// drawing and assets).
//
// The bonus's win stays the machine's own until the spin is evaluated: the evaluation that ends the
// bonus adds it as the "Bonus Paid:" record through the engine's bonus-game total. Leaving from the
// bonus's trigger on plays the round out at once as the developer's insta-spin does (the picks and
// basket already chosen stand, the rest drawn at random), and its end pays it with the spin.
#include "slots/video/VideoSlotMachine.h"
#include "engine/SpriteAnimation.h"
#include "engine/VarnixMovingTexture.h"
#include "engine/VarnixUtilities.h"
#include "machines/edition/Brackwen/VideoSlotBrackwenTables.h"

#include <cstdint>
#include <memory>
#include <string>

class VarnixBinkVideo;
class VarnixBitmapFont;
class VarnixSample;
class VarnixTextArea;
struct GUIEvent;

enum BrackwenBonusState : int32_t {
    BrackwenBonusIdle = 0,
    BrackwenBonusWelcome = 1,
    BrackwenBonusPicking = 2,
    BrackwenBonusChoosingBasket = 3,
    BrackwenBonusBasketChosen = 4,
    BrackwenBonusOthersShown = 5,
    BrackwenBonusBasketsFading = 6,
    BrackwenBonusCollectsTurned = 7,
    BrackwenBonusTotalShown = 8,
};

enum BasketKind : int32_t {
    BasketMultiplier = 0,
    BasketMorePicks = 1,
    BasketCollectsAndPicks = 2,
};

class VideoSlotBrackwen : public VideoSlotMachine {
public:
    static constexpr int32_t GameId = 265;
    static constexpr int StatsRecordSize = 112;
    static constexpr int PickCount = VideoSlotBrackwenTables::PickCount;
    static constexpr int BasketCount = VideoSlotBrackwenTables::BasketCount;
    static constexpr int FruitCount = VideoSlotBrackwenTables::BonusFruitCount;
    // Overlays count as settled once none has animated for more than this.
    static constexpr uint32_t SettleMs = 750;

    VideoSlotBrackwen(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                      OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotBrackwen() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() { return "VideoSlotBrackwen"; }

    // --- loading and release -------------------------------------------------------------------------
    void LoadStep() override;
    void LoadSounds() override;
    void ReleaseSounds() override;
    void DestroyControls() override;
    void UnloadTextures() override;
    void LoadBonusAssets();
    void UnloadBonusTextures();

    // --- tables -------------------------------------------------------------------------------------
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;

    // --- symbols --------------------------------------------------------------------------------------
    bool IsWild(int symbol) override { return symbol == VideoSlotBrackwenTables::SymbolWild; }
    bool IsScatter(int) override { return false; }
    bool IsBonusGameSymbol(int symbol) override { return symbol == VideoSlotBrackwenTables::SymbolBonus; }
    bool IsFreeSpinSymbol(int) override { return false; }
    bool IsInGameBonusSymbol(int) override { return false; }
    int GetWildSymbol() override { return VideoSlotBrackwenTables::SymbolWild; }
    int GetJackpotSymbol() override { return VideoSlotBrackwenTables::SymbolWild; }
    int GetScatterSymbol() override { return -1; }
    int GetBonusGameSymbol() override { return VideoSlotBrackwenTables::SymbolBonus; }
    int GetFreeSpinSymbol() override { return -1; }
    int GetInGameBonusSymbol() override { return -1; }
    std::string GetSpinMessage() override;
    // The ten fruits (five singles, five doubles), the doubles, and a single with its double.
    static bool IsFruit(int symbol);
    static bool IsDoubleFruit(int symbol);
    static bool IsFruitPair(int a, int b);

    // --- evaluation -------------------------------------------------------------------------------------
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    void EvaluateScatters() override;
    bool CheckBonusGameTrigger() override;
    int GetForcedStop(int reel) override;
    // The base game alone: a bonus win waiting to be paid stays waiting.
    int64_t EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) override;

    // --- sounds and symbol effects ------------------------------------------------------------------------
    void PlayReelStopSound(int reel) override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWinSoundName() override;
    std::string GetWildWinSoundName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    void PlayWinStinger() override;
    void ResetCreditCounter() override;
    void OnSpinStarted() override;
    void HighlightWins() override;
    void ShowNextWin() override;
    void UpdateSymbolAnimations() override;
    void DrawSymbolAnimation(int animation, int reel, int row) override;
    void DrawForeground() override;
    void ClearDoubleWildMarks();
    // Marks the wilds among the counted cells of the shown win when it is a fruit line.
    void MarkDoubleWilds();
    bool IsDoubleWildMarked(int reel, int cell) const;
    // Whether the cell draws the double-wild movie in place of the symbol's own.
    bool DrawsDoubleWild(int animation, int reel, int cell) const;

    // --- the fruit-basket bonus: rules -------------------------------------------------------------------
    void StartBonusGame() override;
    void UpdateBonusGameScreen() override;
    void DrawBonusGameScreen() override;
    void OnBonusInput(const GUIEvent& event);
    static void BonusInputCallback(void* context, GUIEvent event);
    void BuildPickBoard();
    void SetUpBaskets();
    void RevealPick(int pick, bool chosenByPlayer);
    void RevealTwoCollects();
    void RevealBasket(int basket, bool chosenByPlayer);
    void ShowBasketPrompt();
    void ShowBonusTotal();
    void RecordBonusStats();
    int CountHiddenPicks() const;
    int CountHiddenCollects() const;
    int UpdatePickTextures();
    int UpdateBasketTextures();
    // The player's pick and basket choice as a click would make them (state 2 and state 3).
    bool MakePick(int pick);
    bool ChooseBasket(int basket);
    // The round by its rules alone with random picks and baskets (PlayRoundOutAtOnce), then
    // recorded and the screen closed: the one body of the developer's insta-spin and of leaving.
    void PlayBonusGameAtOnce();
    // Leaving: the round on screen played out at once (PlayBonusGameAtOnce).
    bool PlayOwedFeatureAtOnce() override;
    // The rest of the round from where it stands, the picks and baskets not yet chosen drawn at
    // random, up to its total.
    void PlayRoundOutAtOnce();

    // --- the fruit-basket bonus: screen -----------------------------------------------------------------
    void InitBonusLayout();
    void DrawPickTextures();
    void DrawBasketTextures();
    // The bonus screen's click areas, for the developers' check that every control is seen.
    void RegisterBonusControls();

    // --- statistics ---------------------------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;

    // --- read access for tests and tools -------------------------------------------------------------------
    int32_t GetBonusState() const { return bonusState_; }
    int32_t GetPicksLeft() const { return picksLeft_; }
    int32_t GetPicksMade() const { return picksMade_; }
    int64_t GetPicksTotal() const { return picksTotal_; }
    int32_t GetMultiplier() const { return multiplier_; }
    int64_t GetFeatureWinTotal() const { return featureWinTotal_; }
    bool IsCollectHit() const { return collectHit_; }
    bool IsMultiplierBasketChosen() const { return multiplierBasketChosen_; }
    int32_t GetPickFruit(int pick) const { return pickFruit_[pick]; }
    int32_t GetPickValue(int pick) const { return pickValue_[pick]; }
    bool IsPickPrize(int pick) const { return pickIsPrize_[pick] != 0; }
    bool IsPickHidden(int pick) const { return pickHidden_[pick] != 0; }
    int32_t GetBasketKind(int basket) const { return basketKind_[basket]; }
    int32_t GetBasketNumber(int basket) const { return basketNumber_[basket]; }
    int32_t GetBasketIndex() const { return basketIndex_; }
    int32_t GetHoverPick() const { return hoverPick_; }
    const VarnixRect& GetPickRect(int pick) const { return pickRects_[pick]; }
    const VarnixRect& GetBasketRect(int basket) const { return basketRects_[basket]; }
    const VarnixMovingTexture& GetPickOverlay(int pick) const { return pickOverlays_[pick]; }
    const VarnixMovingTexture& GetBasketOverlay(int basket) const { return basketOverlays_[basket]; }
    const VarnixMovingTexture& GetPopupOverlay() const { return popupOverlay_; }
    int32_t GetLastCounterLoop() const { return lastCounterLoop_; }
    int32_t GetLastWinSoundVariant(int symbol) const { return lastWinSoundVariant_[symbol]; }

    static constexpr const char* FileFolder = "../../Slots/Quessaly/Brackwen/";
    static constexpr const char* SoundFolder = "../../Slots/Quessaly/Brackwen/Sounds/";
    static constexpr const char* ImageFolder = "Brackwen/Gfx/";
    static constexpr const char* BonusImageFolder = "Brackwen/Gfx/Bonus/";

protected:
    void PlayOwn(VarnixSample* sample, int volume = 100);
    bool InstaBonus() const;
    void SetBonusState(int32_t state);
    void LoadSymbolMovie(int symbol);
    // The end of the round: recorded, the music stopped, the board idle; then the engine's pause
    // before the spin is paid, or, when the player leaves, nothing more (the leave path's evaluation
    // is already paying the spin).
    void FinishRound(bool leaving);
    void SetPickText(int pick);

    // --- symbol effects ------------------------------------------------------------------------------------
    SpriteAnimation doubleWildAnimation_;
    uint8_t doubleWildMarks_[5][6] = {};
    // The sparkle on a landing Bonus symbol, by reel and visible row (rows 1..3 as 0..2).
    static constexpr int VisibleRows = 3;
    std::unique_ptr<VarnixBinkVideo> bonusSparkles_[5][VisibleRows];

    // --- the bonus's state ----------------------------------------------------------------------------------
    int32_t bonusState_ = BrackwenBonusIdle;
    int32_t picksLeft_ = 0;
    int32_t picksMade_ = 0;
    int32_t pickIsPrize_[PickCount] = {};
    int32_t pickValue_[PickCount] = {};
    int32_t hoverPick_ = -1;
    int64_t picksTotal_ = 0;
    int32_t multiplier_ = 1;
    int32_t basketIndex_ = -1;
    int32_t basketKind_[BasketCount] = {};
    int32_t basketNumber_[BasketCount] = {};
    uint8_t pickHidden_[PickCount] = {};
    bool collectHit_ = false;
    bool multiplierBasketChosen_ = false;
    int32_t pickFruit_[PickCount] = {};
    int64_t featureWinTotal_ = 0;
    bool totalShown_ = false;    // the round's total is worked out (state 8 or played at once)
    bool roundRecorded_ = false; // the round is in the statistics and its achievements awarded
    uint8_t bonusOwed_ = 0;      // a round ran for the spin on the reels and is not paid yet
    int32_t lastCounterLoop_ = -1;
    int32_t lastWinSoundVariant_[VideoSlotBrackwenTables::SymbolCount] = {};

    // --- the bonus screen ------------------------------------------------------------------------------------
    VarnixRect pickRects_[PickCount] = {};
    VarnixRect basketRects_[BasketCount] = {};
    VarnixRect picksTotalRect_ = {};
    VarnixRect popupPicksRect_ = {};
    VarnixRect popupMultiplierRect_ = {};
    VarnixRect popupWinRect_ = {};
    VarnixRect grandTotalRect_ = {};
    VarnixPoint picksLeftPoint_ = {};
    VarnixPoint basketPopupPoint_ = {};
    VarnixPoint welcomePoint_ = {};
    VarnixPoint grandTotalPoint_ = {};
    VarnixMovingTexture pickOverlays_[PickCount];
    VarnixMovingTexture popupOverlay_;
    VarnixMovingTexture basketOverlays_[BasketCount];
    std::string collectsAndPicksImages_[2];
    std::string morePicksImages_[2];
    std::string basketImage_;
    std::string bonusBackgroundImage_;
    std::string collectImages_[2];
    std::string grandTotalPopupImage_;
    std::string pickBasketPopupImage_;
    std::string picksLeftImages_[5];
    std::string winningsPopupImage_;
    std::string fruitImages_[2 * FruitCount]; // normal, desaturated per fruit
    std::string welcomePopupImage_;

    std::unique_ptr<VarnixBitmapFont> pickFonts_[2];   // desaturated, normal
    std::unique_ptr<VarnixBitmapFont> basketFonts_[2]; // desaturated, normal
    std::unique_ptr<VarnixTextArea> picksTotalText_;
    std::unique_ptr<VarnixTextArea> popupPicksText_;
    std::unique_ptr<VarnixTextArea> popupMultiplierText_;
    std::unique_ptr<VarnixTextArea> popupWinText_;
    std::unique_ptr<VarnixTextArea> pickTexts_[PickCount];
    std::unique_ptr<VarnixTextArea> basketTexts_[BasketCount]; // each revealed multiplier basket's number
    std::unique_ptr<VarnixTextArea> grandTotalText_;
    std::unique_ptr<VarnixBinkVideo> fruitMovies_[FruitCount];
    std::unique_ptr<VarnixBinkVideo> basketHoverMovie_;

    // --- sounds --------------------------------------------------------------------------------------------
    std::unique_ptr<VarnixSample> bonusTriggerSounds_[3];
    std::unique_ptr<VarnixSample> addFivePicksSound_;
    std::unique_ptr<VarnixSample> addMultiplierSound_;
    std::unique_ptr<VarnixSample> collectSound_;
    std::unique_ptr<VarnixSample> collectsRevealedSound_;
    std::unique_ptr<VarnixSample> pickemMusic_;
    std::unique_ptr<VarnixSample> drumLoop_;
    std::unique_ptr<VarnixSample> creditsSounds_[3];
    std::unique_ptr<VarnixSample> mouseOverSound_;
    std::unique_ptr<VarnixSample> buttonPressSound_;
};
