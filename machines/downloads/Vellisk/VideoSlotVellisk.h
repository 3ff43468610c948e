#pragma once
// VideoSlotVellisk (game 112, download pack 08): an auction house on five reels of three rows, 25
// lines and 14 symbols. Textures under "Downloads/Downloads08/Vellisk/Gfx/", fonts and sounds under
// "../../Slots/Downloads/Downloads08/Vellisk/".
//
// Lines: runs from reel 1; the wild stands in for every symbol but the scatter and the three bonus
// symbols, and leading wilds pay on their own row when that pays more (a tie goes to the symbol's
// run). A symbol's win that a wild helped make raises the engine's wild-win flag. No scatter pays.
//
// Bonus games: Bonus, Bonus and the auctioneer or the seller symbol from reel 1 along a played line.
//   Auctioneer bonus: the player picks one of five items, the crowd bids it up, after two calls the
//   player accepts the price (or, once, passes to another item); a multiplier of 1 to 10 then
//   multiplies the price.
//   Seller bonus: the player picks three of eight items, the crowd bids each up in turn; the three
//   offers are added and a last round of paddles raises a multiplier of 1 to 10 over their sum.
// Click-a-scatter award (in-game bonus): three or more scatters anywhere. The player clicks one; a
// mock auction climbs to a prize drawn in advance (1, 10 or 60 total bets and more for 3, 4 or 5
// scatters), paid times the total bet. A spin that shows both runs only the bonus game.
//
// Money: a bonus game's win, and the award's, wait for the evaluation of the spin that won them,
// which adds their records ("Bonus Paid:", "In Game Bonus Paid:") once. Leaving in the middle of a
// feature plays the rest at once: the picks and the player's choice made as the developer's
// insta-spin makes them (the first free item, the price accepted), the bids and the multiplier as
// drawn, and the award's prize, fixed at its start; a feature whose trigger is on show is opened and
// played that way.
//
// Files of the class: VideoSlotVellisk.cpp (construction, tables, evaluation, triggers, statistics,
// leaving), ...Sounds.cpp (sound names, samples, the landing sounds and the gavel), ...Award.cpp
// (the click-a-scatter award), ...Auction.cpp (the crowd, the voice lines and the auctioneer
// bonus), ...Seller.cpp (the seller bonus), ...Loading.cpp (staged loading and release),
// ...Drawing.cpp (the feature screens); the tables in VideoSlotVelliskTables.{h,cpp}.
//
// Relies on the engine and the shared bodies for: the developer outcomes (TableForcedStop), the line
// run and the choice between a symbol's and the wilds' pay (RunOfLine, ChooseLinePay), the win sound
// (LargestSoundedWin), the symbol roles (IsSymbol, Symbol), the 136-byte record's session and world
// switch (Begin/EndTwoFeatureStatsSession, SwitchMoneyWorldReloadingStats), a round into a block
// (RecordFeatureRound), the page (BuildNamedFeatureBlocksPage), the denomination of the stored record
// (LoadStoredStats) and the bonus paid with its spin, also on leaving (BonusPaidAtEvaluation).
#include "engine/GUIEvent.h"
#include "machines/downloads/Vellisk/VideoSlotVelliskTables.h"
#include "machines/shared/BonusPaidAtEvaluation.h"
#include "machines/shared/PlayedSoundLog.h"
#include "machines/shared/SymbolRoles.h"
#include "slots/video/VideoSlotMachine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class StatsPageLines;
class VarnixBitmapFont;
class VarnixSample;
class VarnixTextArea;

class VideoSlotVellisk : public BonusPaidAtEvaluation<VideoSlotMachine> {
public:
    using Base = BonusPaidAtEvaluation<VideoSlotMachine>;

    // The stage of the running feature (0 none).
    enum VelliskStage : int32_t {
        StageNone = 0,
        AuctionPickItem = 2,
        AuctionWaitBegin = 3,
        AuctionBidding = 4,
        AuctionFirstCall = 5,
        AuctionSecondCall = 6,
        AuctionChoice = 7,
        AuctionMultiplier = 8,
        AuctionPassing = 9,
        AuctionPriceShown = 10,
        AuctionCountUp = 11,
        AuctionVoices = 12,
        SellerPick = 13,
        SellerAnnounce = 14,
        SellerBidding = 15,
        SellerMultiplier = 16,
        SellerCountUp = 17,
        AwardReveal = 18,
        AwardChoose = 19,
        AwardCountUp = 20,
        AwardFirstCall = 21,
        AwardSecondCall = 22,
        AwardSold = 23,
        BonusEnd = 24,
    };
    enum VelliskBonusKind : int32_t { KindAuctioneer = 0, KindSeller = 1 };
    // The auctioneer's voice lines (PlayAuctioneerVoice).
    enum VelliskVoice : int32_t {
        VoiceBidReceived = 0,
        VoiceFirstItemUp = 1,
        VoiceNextItemUp = 2,
        VoiceFirstCall = 3,
        VoiceSecondCall = 4,
        VoiceIdle = 5,
        VoicePickThree = 6,
        VoiceSelectAnother = 9,
        VoiceSelectItem = 10,
        VoiceSold = 11,
        VoiceStartBidding = 12,
        VoiceItemName = 13,
        VoiceSoldToBuyer = 14,
        VoiceReplaySold = 15, // no file: the sold line plays again
    };
    enum BidderAction : int32_t {
        BidderIdle = 0,
        BidderRaise = 1,
        BidderRaiseSpin = 2,
        BidderHold = 4,
        BidderWaitVoice = 5,
        BidderRaiseMultiplier = 6,
        BidderLower = 7,
    };
    struct Bidder {
        int32_t action = BidderIdle;
        int32_t frame = 0;
        uint32_t actionTime = 0;
        int32_t spins = 0;
        int32_t bid = 1;
        uint8_t fidgeting = 0;
        int32_t fidgetPose = 0;
        uint32_t fidgetTime = 0;
        int32_t fidgetLength = 0;
        int32_t fidgetWait = 0;
    };
    // The machine's own samples.
    enum VelliskSample : int {
        SampleBonusLandFirst = 0, // 0..2
        SampleScatterLandFirst = 3, // 3..7
        SampleGavel1 = 8,
        SampleGavel2 = 9,
        SampleBonusSting = 10,
        SampleAuctioneerMusic = 11,
        SampleSellerMusic = 12,
        SampleCrowd = 13,
        SampleScatterOpen = 14,
        SampleCountUpFirst = 15, // 15..17
        SampleMouseOver = 18,
        SampleBonusCounter = 19,
        SampleMultiplier = 20,
        SampleCreditsFirst = 21, // 21..24
        SamplePaddleSpin = 25,
        SampleVoice = 26,
        OwnSampleCount = 27,
    };

    static constexpr int32_t GameId = VideoSlotVelliskTables::GameId;
    static constexpr int StatsRecordSize = VideoSlotVelliskTables::StatsRecordSize;
    static constexpr size_t AuctioneerBlockOffset = 88;
    static constexpr size_t SellerBlockOffset = 112;
    static constexpr const char* FileFolder = "../../Slots/Downloads/Downloads08/Vellisk/";
    static constexpr const char* SoundFolder = "../../Slots/Downloads/Downloads08/Vellisk/Sounds/";
    static constexpr const char* VoiceFolder = "../../Slots/Downloads/Downloads08/Vellisk/Sounds/Bonus/Auctioneer/";
    static constexpr const char* ImageFolder = "Downloads/Downloads08/Vellisk/Gfx/";
    static constexpr const char* BonusInputName = "BonusRoundInputPanel";
    static constexpr const char* ReelInputName = "OnReelsSpecialInputPanel";

    VideoSlotVellisk(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager = nullptr,
                     OIS::Keyboard* keyboard = nullptr, OIS::Mouse* mouse = nullptr);
    ~VideoSlotVellisk() override;

    int32_t GetGameId() override { return GameId; }
    std::string GetMachineName() const { return "Vellisk"; }

    // The statistics page of game 112: the common rows, the auctioneer block at 88, the seller's at 112.
    static void BuildStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a);

    // --- tables ------------------------------------------------------------------------------------
    void ResetMachineState() override;
    void LoadPayTable() override;
    void LoadReelStrips() override;
    int GetForcedStop(int reel) override;

    // --- symbols -----------------------------------------------------------------------------------
    bool IsWild(int symbol) override { return IsSymbol<VideoSlotVelliskTables::SymbolWild>(symbol); }
    bool IsScatter(int symbol) override { return IsSymbol<VideoSlotVelliskTables::SymbolScatter>(symbol); }
    bool IsBonusGameSymbol(int symbol) override;
    bool IsFreeSpinSymbol(int) override { return false; }
    bool IsInGameBonusSymbol(int symbol) override { return IsSymbol<VideoSlotVelliskTables::SymbolScatter>(symbol); }
    int GetWildSymbol() override { return Symbol<VideoSlotVelliskTables::SymbolWild>(); }
    int GetScatterSymbol() override { return Symbol<VideoSlotVelliskTables::SymbolScatter>(); }
    int GetBonusGameSymbol() override { return Symbol<VideoSlotVelliskTables::SymbolBonus>(); }
    int GetFreeSpinSymbol() override { return Symbol<-1>(); }
    int GetInGameBonusSymbol() override { return Symbol<VideoSlotVelliskTables::SymbolScatter>(); }
    int GetJackpotSymbol() override { return Symbol<VideoSlotVelliskTables::SymbolWild>(); }

    // --- evaluation and triggers ---------------------------------------------------------------------
    void EvaluateLine(const std::vector<int32_t>& symbols, int line) override;
    // No scatter pays: the bonus game's and the award's records of the spin, once.
    void EvaluateScatters() override;
    // The base game alone: an award waiting to be paid stays waiting.
    int64_t EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) override;
    // The run of a line from reel 1 of the symbol, the auctioneer and the seller (and the wild when
    // asked); 0 for a line that does not exist.
    int CountLineRun(int symbol, int line, bool useWild) override;
    bool CheckBonusGameTrigger() override;
    bool CheckInGameBonusTrigger() override;
    WinRecord MakeFeatureWin(int symbol) override;
    void OnSpinStarted() override;
    void OnBonusGameTriggered() override;
    void UpdateSymbolAnimations() override;
    void UpdateReelFeature() override;
    void OnReelStopped(int reel) override;
    // Some played line shows `symbol` (or `other`, when not -1) on every reel up to `reel`.
    bool PlayedLineShowsSymbol(int symbol, int other, int reel);

    // --- the click-a-scatter award (VideoSlotVelliskAward.cpp) ---------------------------------------
    void StartInGameBonus() override;
    void UpdateInGameBonusScreen() override;
    // The visible scatter cell under the pointer: its reel, -1 none.
    int ScatterReelUnderPointer();
    // The award's rest at once (insta-spin, leaving): the prize drawn at its start, back to the reels.
    void FinishAwardNow();
    bool IsAwardRunning() const { return featureStage_ >= AwardReveal && featureStage_ <= AwardSold && awardOpen_; }
    static int32_t ScatterBaseFor(int scatters);

    // --- the bonus games (VideoSlotVelliskAuction.cpp, ...Seller.cpp) --------------------------------
    void StartBonusGame() override;
    void UpdateBonusGameScreen() override;
    static void BonusInputCallback(void* context, GUIEvent event);
    void OnBonusInput(const GUIEvent& event);
    void PlayAuctioneerVoice(int index);
    void InitBidders();
    void UpdateBidders();
    void UpdateAuctioneer();
    void UpdateSeller();
    void OnAuctioneerClick();
    void OnSellerClick();
    // A bidder's bid has landed / its paddle is down / the multiplier paddle is up.
    void LandBid(int bidder);
    void PaddleLowered(int bidder);
    // The count-up shared by the two kinds (stages 11 and 17).
    void UpdateCountUp();
    // The end screen's click: the round recorded, the win waiting for the spin, back to the reels.
    void FinishBonusGame();
    // The round recorded, its win waiting for the spin, the music off; the screen left as it is.
    void SettleBonus();
    bool IsBonusRunning() const override;
    // Every step left played at once, as the developer's insta-spin plays it: an item not yet picked
    // is the first free one, a price is accepted, the bids and the multiplier as drawn. The round is
    // settled; the bonus screen is left to the caller.
    void PlayBonusAtOnce() override;
    void PlayAuctioneerAtOnce();
    void PlaySellerAtOnce();
    // A bidder other than the last one, drawn until it differs.
    int32_t DrawOtherBidder();
    static int32_t DrawMultiplier();
    int32_t SellerOfferSum() const { return sellerOffers_[0] + sellerOffers_[1] + sellerOffers_[2]; }

    // --- sounds (VideoSlotVelliskSounds.cpp) --------------------------------------------------------
    void LoadSounds() override;
    void ReleaseSounds() override;
    void PlayReelStopSound(int reel) override;
    std::string GetSoundName(int type) override;
    std::string GetReelSpinLoopName() override;
    std::string GetWinSoundName() override;
    std::string GetWildWinSoundName() override;
    std::string GetFeatureSymbolSoundName(int symbol) override;
    std::string GetTriggerSoundName() override;
    void ResetCreditCounter() override;
    // The file of an own sample below the sound folder.
    static std::string OwnSampleFile(int sample);
    // The file a voice line opens ("" for an index without one), drawing as the line does.
    std::string VoiceFile(int index);

    // --- loading, release and drawing (VideoSlotVelliskLoading.cpp, ...Drawing.cpp) -----------------
    void LoadStep() override;
    void LoadBonusArt();
    void DestroyControls() override;
    void UnloadTextures() override;
    void UnloadOwnTextures();
    void DrawInGameBonusScreen() override;
    void DrawInGameBonusReels() override;
    void DrawBonusGameScreen() override;
    void DrawSymbolAnimation(int animation, int reel, int row) override;
    // The bonus screens' textures by loading stage (55..95), below the image folder.
    static std::vector<std::string> BonusStageTextures(int stage);
    static std::vector<std::string> BonusTextureNames();

    // --- statistics and leaving -----------------------------------------------------------------------
    void BeginStatsSession() override;
    void EndStatsSession(bool leaving) override;
    void SwitchMoneyWorld() override;
    // Leaving: the award on screen ended at once at its prize; a bonus game by the shared body.
    bool PlayOwedFeatureAtOnce() override;

    // --- read access for tests and tools --------------------------------------------------------------
    int32_t GetFeatureStage() const { return featureStage_; }
    int32_t GetBonusKind() const { return bonusKind_; }
    int32_t GetSelectedItem() const { return selectedItem_; }
    int32_t GetHoveredItem() const { return hoveredItem_; }
    int32_t GetItemId(int slot) const { return itemIds_[slot]; }
    bool IsItemTaken(int slot) const { return itemTaken_[slot] != 0; }
    int32_t GetItemValue(int slot) const { return itemValues_[slot]; }
    int32_t GetItemBid(int slot) const { return itemBids_[slot]; }
    int32_t GetItemRaises(int slot) const { return itemRaises_[slot]; }
    int32_t GetItemMultiplier(int slot) const { return itemMultipliers_[slot]; }
    int32_t GetBiddingBidder() const { return biddingBidder_; }
    int32_t GetCurrentPrice() const { return currentPrice_; }
    int32_t GetRaisesSoFar() const { return raisesSoFar_; }
    bool MayPass() const { return mayPass_ != 0; }
    int32_t GetMultiplierShown() const { return multiplierShown_; }
    int32_t GetRemainingToCount() const { return remainingToCount_; }
    int32_t GetLastVoice() const { return lastVoice_; }
    int32_t GetBuyer() const { return buyer_; }
    const Bidder& GetBidder(int b) const { return bidders_[b]; }
    int32_t GetSellerPick(int i) const { return sellerPicks_[i]; }
    int32_t GetSellerPickCount() const { return sellerPickCount_; }
    int32_t GetSellerOffer(int i) const { return sellerOffers_[i]; }
    int32_t GetCurrentOffer() const { return currentOffer_; }
    bool IsFinalReady() const { return finalReady_ != 0; }
    int32_t GetFinalTarget() const { return finalTarget_; }
    int32_t GetFinalValue() const { return finalValue_; }
    int32_t GetScatterBase() const { return scatterBase_; }
    int32_t GetScatterPrize() const { return scatterPrize_; }
    int32_t GetScatterShown() const { return scatterShown_; }
    int32_t GetScatterOtherPrize(int reel) const { return scatterOtherPrizes_[reel]; }
    int32_t GetScatterPicture(int reel) const { return scatterPictureOrder_[reel]; }
    int32_t GetClickedScatterReel() const { return clickedScatterReel_; }
    int32_t GetHoveredScatterReel() const { return hoveredScatterReel_; }
    bool IsCallSignShown() const { return callSignShown_ != 0; }
    int32_t GetGavelStage() const { return gavelStage_; }
    int32_t GetGavelFrame() const { return gavelFrame_; }
    int32_t GetScatterSoundCount() const { return scatterSoundCount_; }
    bool IsAwardAwarded() const { return awardAwarded_; }
    // The machine's own samples played, by index, in order (also without sound files), and the voice
    // files opened.
    const std::vector<int>& GetOwnSoundsPlayed() const { return ownSoundsPlayed_.Entries(); }
    const std::vector<std::string>& GetVoicesOpened() const { return voicesOpened_.Entries(); }
    const std::vector<std::string>& GetOwnTextureNames() const { return ownTextures_; }

protected:
    bool Insta() const { return developerMode_ && (instaSpin_ || autoPlay_); }
    int64_t TotalBet() const { return static_cast<int64_t>(linesPlayed_) * betPerLine_; }
    void ResetStepTimer();
    void PlayOwn(int sample, int volume = 100);
    void LoopOwn(int sample);
    void StopOwn(int sample);
    bool IsVoicePlaying();
    static bool PointerIn(const float (&rect)[4]);
    // The slot of the table (the auctioneer's 5 or the seller's 8) under the pointer, not taken; -1 none.
    int FreeSlotUnderPointer() const;
    // The bonus games' and the scatter award's click areas, for the developers' check that every
    // control is seen.
    void RegisterBonusControls();
    void PickAuctioneerItem(int slot);
    void OpeningBid();
    void AuctioneerRaise();
    void SellerOpeningBid();
    void SellerRaise();
    void SellerItemSold();
    void BeginCountUp(int32_t amount, int stage);
    void RecordBonusStats();
    void StartGavel();

    // --- the feature state -------------------------------------------------------------------------
    int32_t featureStage_ = StageNone;
    int32_t gavelStage_ = 0;
    int32_t gavelFrame_ = 0;
    uint32_t gavelStepTime_ = 0;
    int32_t bonusKind_ = KindAuctioneer;
    uint8_t callSignShown_ = 0;
    // The click-a-scatter award.
    int32_t scatterPictureOrder_[5] = {0, 1, 2, 3, 4};
    int32_t scatterRevealFrame_[5] = {};
    uint32_t scatterRevealTime_[5] = {};
    int32_t scatterOtherPrizes_[5] = {};
    int32_t scatterSparkleFrame_ = 0;
    uint32_t scatterSparkleTime_ = 0;
    int32_t clickedScatterReel_ = -1;
    int32_t hoveredScatterReel_ = -1;
    int32_t scatterBase_ = 0;
    int32_t scatterPrize_ = 0;
    int32_t scatterShown_ = 0;
    bool awardOpen_ = false;     // the award's screen is up and its prize not yet settled
    bool awardAwarded_ = false;  // the award is over and waits for its spin's evaluation
    int32_t lastVoice_ = -1;
    int32_t scatterSoundCount_ = 0;

    // --- the auctions ---------------------------------------------------------------------------------
    Bidder bidders_[VideoSlotVelliskTables::Bidders];
    int32_t selectedItem_ = -1;
    int32_t hoveredItem_ = -1;
    int32_t itemIds_[VideoSlotVelliskTables::ItemSlots] = {};
    uint8_t itemTaken_[VideoSlotVelliskTables::ItemSlots] = {};
    int32_t itemValues_[VideoSlotVelliskTables::ItemSlots] = {};
    int32_t itemBids_[VideoSlotVelliskTables::ItemSlots] = {};
    int32_t itemRaises_[VideoSlotVelliskTables::ItemSlots] = {};
    int32_t itemMultipliers_[VideoSlotVelliskTables::ItemSlots] = {};
    int32_t biddingBidder_ = -1;
    int32_t currentPrice_ = 0;
    int32_t raisesSoFar_ = 0;
    uint32_t crowdWaitStart_ = 0;
    int32_t crowdWait_ = 0;
    int32_t remainingToCount_ = 0;
    uint8_t mayPass_ = 1;
    int32_t multiplierShown_ = 1;
    uint32_t multiplierStepTime_ = 0;
    int32_t multiplierStepWait_ = 0;
    uint32_t countStepTime_ = 0;
    uint32_t voiceStartTime_ = 0;
    int32_t lastBidVoice_ = -1;
    int32_t lastIdleVoice_ = -1;
    int32_t buyer_ = -1;
    // The seller.
    int32_t sellerPicks_[VideoSlotVelliskTables::SellerPicks] = {-1, -1, -1};
    int32_t sellerPickCount_ = 0;
    int32_t sellerOffers_[VideoSlotVelliskTables::SellerPicks] = {};
    int32_t currentOffer_ = 0;
    int32_t blinkCount_ = 0;
    uint8_t blinkOn_ = 0;
    uint8_t finalReady_ = 0;
    int32_t finalTarget_ = 0;
    int32_t finalValue_ = 0;

    // --- art, fonts and texts ----------------------------------------------------------------------------
    std::vector<std::string> ownTextures_; // full names, as loaded
    std::unique_ptr<VarnixBitmapFont> scatterFont_;
    std::unique_ptr<VarnixBitmapFont> scatterFontGrey_;
    std::unique_ptr<VarnixBitmapFont> smallFont_;
    std::unique_ptr<VarnixBitmapFont> bigFont_;
    std::unique_ptr<VarnixBitmapFont> signFont_;
    std::unique_ptr<VarnixTextArea> prizeText_;
    std::unique_ptr<VarnixTextArea> statusLine_;
    std::unique_ptr<VarnixTextArea> priceText_;
    std::unique_ptr<VarnixTextArea> totalText_;
    std::unique_ptr<VarnixTextArea> bidTexts_[VideoSlotVelliskTables::Bidders];

    // --- sounds -------------------------------------------------------------------------------------------
    std::unique_ptr<VarnixSample> ownSamples_[OwnSampleCount];
    PlayedSoundLog<int> ownSoundsPlayed_;
    PlayedSoundLog<std::string> voicesOpened_;
};
