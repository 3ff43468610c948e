#pragma once
// VideoSlotPloderin (game 114, download pack 08): bargain hunting at a garage sale; five reels of
// three rows, 25 lines, eleven symbols (the wild 10 stands in for the line symbols, the scatter 8
// pays anywhere, the bonus symbol 9 starts the bonus game).
//   Garage sale and pawn shop: three, four or five bonus symbols in a run from reel 1 on a played
//   line (wilds never count) give a budget of 280, 450 or 650 times the bet per line. A garage
//   door closes over the reels and opens on nineteen items with random prices; the player buys up
//   to seven, and may leave once half the budget is spent or seven items are bought. At the pawn
//   shop the dealer offers a random multiple (0.1 to 10) of each item's price and counts it up.
//   The win is the unspent budget plus every offer, shown as "Bonus Paid:" on the trigger's line.
//
// Files of the class: VideoSlotPloderin.cpp (construction, loading, tables, evaluation, sounds,
// statistics), ...Bonus.cpp (the garage sale and the pawn shop: rules, input and drawing).
//
// Money: the bonus win is the engine's bonus-game total; the evaluation that ends the bonus (the
// spin that triggered it) adds its "Bonus Paid:" record once (bonusAwarded_). Leaving in the middle
// of the bonus plays it out at once: the player leaves the sale with what is bought, and is paid the
// unspent budget plus the offers of every bought item (what the pawn shop would count). The
// developer's insta-spin plays the sale itself: random affordable items until seven are bought or
// none is affordable, then the same pay. The sale is won with its trigger: leaving while the trigger
// shows opens it (its prices and offers drawn as on screen) and leaves it at once with nothing
// bought, so the whole budget is paid with the spin and the round recorded, once.
// Offers are worked in whole hundredths (price x multiplier / 100, truncated), never in floating
// point: a price of 90 at 0.7 is offered 63.
#include "machines/downloads/Ploderin/PloderinTween.h"
#include "machines/downloads/Ploderin/VideoSlotPloderinTables.h"
#include "slots/video/VideoSlotMachine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class VarnixBitmapFont;
class VarnixSample;
class VarnixTextArea;

class VideoSlotPloderin : public VideoSlotMachine {
public:
    enum BonusState : int32_t {
        BonusNone = 0,
        BonusDoorClosing = 2,
        BonusDoorOpening = 3,
        BonusMetersSliding = 4,
        BonusShopping = 5,
        BonusPawnShop = 6,
    };
    enum BonusSound : int {
        SoundPawnShopMusic = 0,
        SoundGarageSaleMusic,
        SoundGarageSaleAmbience,
        SoundStoreAmbience,
        SoundDoorOpening,
        SoundMouseOver,
        SoundPurchase,
        SoundTyping,
        SoundCountStep,
        BonusSoundCount
    };

    static constexpr int32_t GameId = VideoSlotPloderinTables::GameId;
    static constexpr int StatsRecordSize = VideoSlotPloderinTables::StatsRecordSize;
    static constexpr const char* ImageFolder = "Downloads/Downloads08/Ploderin/Gfx/";
    static constexpr const char* SoundFolder = "../../Slots/Downloads/Downloads08/Ploderin/Sounds/";
    static constexpr const char* DigitFontImage =
        "../../Slots/Downloads/Downloads08/Ploderin/Gfx/Bonus/23X40TagNumber.png";
    static constexpr const char* SpeechFontFile = "../../Gfx/Fonts/ArialNarrow15pt.ini";
    static constexpr uint32_t DoorMoveMs = 750;
    static constexpr uint32_t DoorWaitMs = 1250;
    static constexpr uint32_t MeterMoveMs = 500;
    static constexpr uint32_t CountStepMs = 180;
    static constexpr uint32_t GreetingMs = 2000;
    static constexpr uint32_t PromptMs = 1000;
    static constexpr uint32_t CountedTextMs = 500;
    static constexpr uint32_t FinishedClickMs = 750;

    VideoSlotPloderin(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                      OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotPloderin() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() { return "Ploderin"; }

    // --- loading and release -------------------------------------------------------------------------
    void LoadStep() override;
    void LoadBonusStep();
    void LoadSounds() override;
    void ReleaseSounds() override;
    void DestroyControls() override;
    void UnloadTextures() override;
    void UnloadBonusAssets();

    // --- tables -------------------------------------------------------------------------------------
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;
    int GetForcedStop(int reel) override;

    // --- symbols ------------------------------------------------------------------------------------
    bool IsWild(int symbol) override { return symbol == VideoSlotPloderinTables::SymbolWild; }
    bool IsScatter(int symbol) override { return symbol == VideoSlotPloderinTables::SymbolScatter; }
    bool IsBonusGameSymbol(int symbol) override { return symbol == VideoSlotPloderinTables::SymbolBonus; }
    bool IsFreeSpinSymbol(int) override { return false; }
    bool IsInGameBonusSymbol(int) override { return false; }
    int GetWildSymbol() override { return VideoSlotPloderinTables::SymbolWild; }
    int GetScatterSymbol() override { return VideoSlotPloderinTables::SymbolScatter; }
    int GetBonusGameSymbol() override { return VideoSlotPloderinTables::SymbolBonus; }
    int GetFreeSpinSymbol() override { return -1; }
    int GetInGameBonusSymbol() override { return -1; }
    int GetJackpotSymbol() override { return VideoSlotPloderinTables::SymbolWild; }

    // --- evaluation -----------------------------------------------------------------------------------
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    // The scatters, then the bonus game's record once it has been played for the spin on the reels.
    void EvaluateScatters() override;
    // The base game alone: a bonus win waiting to be paid stays waiting.
    int64_t EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) override;
    // Three or more bonus symbols in a run from reel 1 on a played line (CheckLineBonusTrigger).
    bool CheckBonusGameTrigger() override;
    // The "Bonus Paid:" payline record on the trigger's line (MakeBonusLineFeatureWin).
    WinRecord MakeFeatureWin(int symbol) override;
    // The longest run of bonus symbols from reel 1 on a played line, wilds not counting.
    int BonusRunLength();

    // --- the garage sale and the pawn shop --------------------------------------------------------------
    void StartBonusGame() override;
    void UpdateBonusGameScreen() override;
    void DrawBonusGameScreen() override;
    void DrawReelOverlay() override;
    void DrawExtraAnimations() override {}
    static void BonusPanelCallback(void* context, GUIEvent event);
    void OnBonusPanelInput(const GUIEvent& event);
    // A left-button release at a point of the 1024 x 768 screen.
    void ClickAt(float px, float py);
    void RollPricesAndOffers();
    // The item (0..18) whose hit rectangle holds the point, or -1.
    static int ItemAt(float px, float py);
    bool IsBought(int item) const;
    bool CanLeaveSale() const;
    void BuyItem(int item);
    void LeaveSale();
    void StartAppraisal();
    // What the bonus pays as it stands: the unspent budget and the offers of every bought item.
    int64_t BonusValue() const;
    // The rest of the bonus at once (insta-spin, leaving): while the sale is on, random affordable
    // items are bought for the player; the sale is left with what is bought and the round settled
    // (SettleBonus); the caller goes back to the reels.
    void PlayBonusAtOnce();
    // The bonus played out at once and the reels shown again (insta-spin and leaving).
    void FinishBonusAtOnce();
    // The end: the win, the round in the statistics (SettleBonus), back to the reels.
    void FinishBonus();
    // The win set aside for the spin's evaluation and the round recorded, once.
    void SettleBonus();
    // The dealer's line of an item's appraisal (Windows-1252).
    std::string AppraisalText(int item) const;
    // The speech bubble's text as it stands.
    std::string SpeechText() const;

    // --- sounds ---------------------------------------------------------------------------------------
    void PlayReelStopSound(int reel) override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWinSoundName() override;
    std::string GetWildWinSoundName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    void ResetCreditCounter() override;

    // --- statistics -------------------------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;
    // Leaving (the engine asks while it settles, after landing a spin still turning and opening a
    // trigger on show): the bonus under way played out at once (FinishBonusAtOnce).
    bool PlayOwedFeatureAtOnce() override;

    // --- read access for tests and tools ------------------------------------------------------------------
    int32_t GetBonusState() const { return bonusState_; }
    bool IsBonusRunning() const { return bonusRunning_; }
    int64_t GetBudget() const { return budget_; }
    int64_t GetRemainingBudget() const { return remaining_; }
    // An item outside 0..18 (a list place outside 0..6) reads 0 (-1).
    int64_t GetPrice(int item) const { return IsItem(item) ? price_[item] : 0; }
    int64_t GetOffer(int item) const { return IsItem(item) ? offer_[item] : 0; }
    int32_t GetTier(int item) const { return IsItem(item) ? tier_[item] : 0; }
    int32_t GetMultiplier(int item) const { return IsItem(item) ? multiplier_[item] : 0; }
    int32_t GetListEntry(int k) const { return k >= 0 && k < VideoSlotPloderinTables::ListLength ? list_[k] : -1; }
    int32_t GetPurchaseCount() const { return purchases_; }
    int32_t GetHoveredItem() const { return hovered_; }
    int32_t GetListPosition() const { return position_; }
    int32_t GetPromptIndex() const { return promptIndex_; }
    int64_t GetProceeds() const { return proceeds_; }
    int64_t GetAmountToCount() const { return toCount_; }
    int32_t GetCountStep() const { return countStep_; }
    int32_t GetRating() const { return rating_; }
    bool IsGreetingShown() const { return greeting_; }
    bool IsAppraising() const { return appraising_; }
    bool IsPromptShown() const { return promptShown_; }
    bool IsFinished() const { return finished_; }
    bool IsTextComplete() const { return textComplete_; }
    const std::string& GetPriceTextColourName() const { return priceTextColour_; }
    int64_t GetShownPrice() const { return shownPrice_; }

protected:
    static void LoadNamedTexture(const std::string& name);
    static bool IsItem(int item) { return item >= 0 && item < VideoSlotPloderinTables::ItemCount; }
    void PlayOwn(VarnixSample* sample, bool loop = false);
    void StopOwn(VarnixSample* sample);
    bool Insta() const { return developerMode_ && instaSpin_; }
    void UpdateHover(float px, float py);
    // The bonus screen's click areas, for the developers' check.
    void RegisterBonusControls();
    void UpdatePawnShop();
    void UpdatePriceText(float px, float py);

    // --- the bonus ------------------------------------------------------------------------------------------
    int32_t bonusState_ = BonusNone;
    int64_t budget_ = 0;
    int64_t remaining_ = 0;
    int64_t price_[VideoSlotPloderinTables::ItemCount] = {};
    int64_t offer_[VideoSlotPloderinTables::ItemCount] = {};
    int32_t tier_[VideoSlotPloderinTables::ItemCount] = {};
    int32_t multiplier_[VideoSlotPloderinTables::ItemCount] = {}; // hundredths
    int32_t list_[VideoSlotPloderinTables::ListLength] = {-1, -1, -1, -1, -1, -1, -1};
    int32_t purchases_ = 0;
    int32_t hovered_ = -1;
    int32_t position_ = 0;
    int32_t promptIndex_ = 0;
    int64_t proceeds_ = 0;
    int64_t toCount_ = 0;
    int32_t countStep_ = 0;
    int32_t rating_ = 0;
    bool greeting_ = false;
    bool appraising_ = false;
    bool promptShown_ = false;
    bool finished_ = false;
    bool textComplete_ = false;
    uint32_t textTimer_ = 0;
    bool bonusRunning_ = false;     // from the start of a bonus until its win is settled
    bool bonusAwarded_ = false;     // the bonus is over and its win waits for the spin's evaluation
    bool bonusPlaysItself_ = false; // started by the insta-spin
    std::string priceTextColour_;   // "black", "red" or "" (no price shown)
    int64_t shownPrice_ = 0;
    PloderinTween door_;
    PloderinTween itemMeter_;
    PloderinTween tagMeter_;

    // --- art, fonts and texts -------------------------------------------------------------------------------
    std::string reelRim_, garageLeft_, garageTop_, garageRight_, garageDoor_, doorSeparations_;
    std::string itemMeterImage_, tagMeterImage_, bubbleImage_, pawnShopImage_;
    std::string saleImages_[VideoSlotPloderinTables::ItemCount];
    std::string mouseOverImages_[VideoSlotPloderinTables::ItemCount];
    std::string purchasedImages_[VideoSlotPloderinTables::ItemCount];
    std::unique_ptr<VarnixBitmapFont> digitFont_;
    std::unique_ptr<VarnixBitmapFont> speechFont_;
    std::unique_ptr<VarnixTextArea> budgetText_;
    std::unique_ptr<VarnixTextArea> priceText_;
    std::unique_ptr<VarnixTextArea> speechText_;
    std::unique_ptr<VarnixTextArea> pawnBudgetText_;
    std::unique_ptr<VarnixTextArea> proceedsText_;

    // --- sounds ---------------------------------------------------------------------------------------------
    std::unique_ptr<VarnixSample> landedSounds_[5];
    std::unique_ptr<VarnixSample> bonusSounds_[BonusSoundCount];
};
