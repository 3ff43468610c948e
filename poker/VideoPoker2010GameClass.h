#pragma once
// The video poker table: six variants of five-card draw poker on the current player's Real World
// balance, one dollar a credit, bets of 1 to 5 credits.
//
// One hand:
//
//   PokerReady ---- Deal / BetMax ----> PokerDealing (the five cards turn over one after another)
//        ^                                   |  all five face up (auto-hold applied)
//        |                                   v
//   PokerResult <-- all replacements up -- PokerDrawing <-- deal / draw -- PokerHolding
//        |          (SettleHand pays)       (discards replaced)              (clicks hold cards)
//        +-- the next left click dismisses the result and is then handled as in PokerReady
//
// Money: InsertMoney buys credits from the balance (at most 1,000 at a time); CashOut returns
// them (the denomination zone, the insert-money and exit buttons, and leaving the screen). The
// statistics of the hands played since the last insertion or variant switch are kept in a session
// record, shown meanwhile in the statistics manager's table session window, and added into the
// player's stored record at every cash-out and variant switch. A hand
// still in play when the screen goes away is finished first (drawn, or taken as dealt when no draw
// was asked for) so that no bet leaves without its pay.
//
// The class is laid out by concern over several files:
//   VideoPoker2010GameClass.cpp         construction, lifecycle, frame update, leaving
//   VideoPoker2010GameClassTable.cpp    bets, deal and draw, credits, input, animation, settling, sounds
//   VideoPoker2010GameClassCards.cpp    deck, dealing and replacing, hand tests, evaluation, pays,
//                                       automatic hold, card images
//   VideoPoker2010GameClassStats.cpp    session statistics, flushing, merging, the statistics page
//   VideoPoker2010GameClassDrawing.cpp  images and texts, staged loading, drawing
// Its tables: VideoPokerPayTables (rows, pays, decks), VideoPokerAutoHoldTable, VideoPokerScreenTables
// (images, sounds, rectangles).
#include "engine/GUIEvent.h"
#include "engine/GameIds.h"
#include "engine/VarnixGameClass.h"
#include "poker/CCard.h"
#include "poker/VideoPokerScreenTables.h"
#include "poker/VideoPokerStatsRecord.h"
#include "poker/VideoPokerTypes.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class StatsPageLines;
class Varnix2DDrawableObject;
class VarnixBitmapFont;
class VarnixEditBox;
class VarnixSample;
class VarnixTextArea;

class VideoPoker2010GameClass : public VarnixGameClass {
public:
    static constexpr int HandSize = 5;
    static constexpr int DeckSize = 55;         // 52 cards, two jokers, the placeholder
    static constexpr int PlaceholderIndex = 54; // the placeholder's deck index
    static constexpr int DealtMarkCount = 54;
    static constexpr int MaximumBet = 5;
    static constexpr int32_t MaximumInsertCredits = 1000;
    static constexpr uint32_t AnimationStepMs = 33;
    static constexpr int AnimationFaceUp = 10;
    static constexpr uint32_t ButtonLightMs = 200;
    static constexpr uint32_t SessionWindowRefreshMs = 1000;
    static constexpr int ButtonLightCount = 12;
    // The lit buttons.
    static constexpr int LightBetMax = 0;
    static constexpr int LightBetOne = 1;
    static constexpr int LightDeal = 2;
    static constexpr int LightInsertMoney = 3;
    static constexpr int LightExit = 5;

    // Loading progress values (GetLoadProgress); 100 when loaded.
    static constexpr int32_t LoadDone = 100;

    // The counts the hand tests read: ranks 0..13 and suits 0..4 of the natural cards (the
    // placeholder counts as rank 0, suit 0), the wild cards, and a bit per present rank.
    struct HandTally {
        int32_t rankCounts[14] = {};
        int32_t suitCounts[5] = {};
        int32_t wildCount = 0;
        uint32_t presentRanks = 0; // bit r set when rankCounts[r] >= 1 (r 1..13)
    };

    VideoPoker2010GameClass(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager, OIS::Keyboard* keyboard,
                            OIS::Mouse* mouse);
    // Settles a hand still in play, cashes out (statistics flushed), frees the images and the deck.
    ~VideoPoker2010GameClass() override;

    // --- screen lifecycle ---------------------------------------------------------------------------
    bool MouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id) override;
    void LoadStep() override;
    void SetRenderWindow(Ogre::RenderWindow*) override {}
    void LoadSounds() override;
    // ResetGame, InitLayout, ClearDrawablePointers, CreateDrawables.
    void Create() override;
    void Shutdown() override;
    void ReleaseSounds() override;
    void DestroyControls() override {}
    void UnloadTextures() override {}
    // The session clock, the children (the box's cursor), the seat frames, UpdateAnimation.
    void UpdateFrame(float seconds) override;
    void Draw() override;
    int32_t GetLoadProgress() override { return loadProgress_; }
    void PrepareToLeave() override {}
    bool WantsToQuit() override { return false; }
    bool OnForwardedGameEvent(int32_t) override { return false; }
    int32_t GetGameId() override { return GameIdVideoPoker; }

    // Mouse releases at (x, y) in the 800 x 600 space; true when the release was taken.
    virtual bool OnRightRelease(float x, float y);
    virtual bool OnLeftRelease(float x, float y);
    // The table as it starts: the variant from the settings, no bet, no credits, a fresh deck.
    virtual void ResetGame();

    // --- the table (VideoPoker2010GameClassTable.cpp) -------------------------------------------------------
    void ResetHand();
    void BetOne();
    void BetMax();
    void Deal();
    // Returns the credits to the balance and saves the player at once; flushes the statistics.
    void CashOut();
    // Buys credits with the amount typed in the insert-money box.
    void InsertMoney();
    void OpenInsertMoneyPanel();
    // Plays another variant: statistics flushed, a new session opened, the highlight reloaded.
    void SwitchVariant(VideoPokerVariant variant);
    // Pays the final hand and records it.
    void SettleHand();
    void UpdateAnimation();
    void LightButton(int n);
    void PlayButtonPress();
    void PlayMouseClick();
    void PlayCardFlip();
    // The insert-money box's callback (Enter released in the box); context is the screen.
    static void OnInsertMoneyEvent(void* context, GUIEvent event);

    // --- cards and rules (VideoPoker2010GameClassCards.cpp) -------------------------------------------
    void CountHand();
    // One hand type's test on the tally CountHand made; false for a hand outside 0..16.
    bool TestHand(int ignored, PokerHand hand);
    // CountHand, then the variant's rows from the top; the first whose hand tests true.
    PokerEvaluation EvaluateHand();
    static int32_t PayoutCredits(VideoPokerVariant variant, PokerHand hand, int bet);
    void AutoHold();
    void DealHand();
    // The first step of a draw: each placeholder in the hand gets a card not dealt in this hand
    // and not taken by this draw.
    void ReplaceDiscards();
    // The card image entry of a card (see VideoPokerScreen::CardImageNames); -1 for none.
    int CardImageIndex(const CCard* card) const;

    // --- statistics (VideoPoker2010GameClassStats.cpp) ---------------------------------------------------
    void RecordHandStats(PokerHand hand, VideoPokerVariant variant);
    // A new, empty session; the statistics manager's table session window opens on its byte image
    // and shows the current variant's block.
    void OpenSession();
    void UpdateSessionClock();
    // Closes the table session window, then adds the session into the stored record.
    void FlushSessionStats();
    // The merge and page functions of the statistics screens. Records are 240-byte images.
    static void MergeStats(void* stored, const void* session);
    // The rows of one variant's block (0..5); the page is cleared first and stays empty for a
    // variant outside the range.
    static void BuildStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a,
                               int variant);
    // A page function of the statistics screens' common form for one variant (null outside 0..5).
    using VariantPageFunction = void (*)(const void* record, StatsPageLines* lines, float r, float g, float b, float a);
    static VariantPageFunction GetVariantStatsPageFunction(int variant);
    // Gives the statistics screens the merge of game 88 and the merge and page of the variant ids
    // 98..102 and 299.
    static void RegisterStatsFunctions();

    // --- drawing (VideoPoker2010GameClassDrawing.cpp) ----------------------------------------------------
    void InitLayout();
    void ClearDrawablePointers();
    void CreateDrawables();
    // Deletes every image, text, the font and the box; a second call does nothing.
    void ReleaseDrawables();
    void DrawTable();
    void DrawPayTable();
    void DrawHoverHighlights();
    // Tells the developers' check of what the player sees (engine/ControlRegistry.h) where the
    // table's click areas lie and which pictures show them.
    void RegisterTableControls() const;

    // --- state, for the screen's owner and tests -----------------------------------------------------------
    VideoPokerState GetState() const { return state_; }
    VideoPokerVariant GetVariant() const { return variant_; }
    // Sets the variant the rules use, nothing else (tests and benchmarks).
    void SetVariant(VideoPokerVariant variant) { variant_ = variant; }
    int32_t GetBet() const { return bet_; }
    int32_t GetHandBet() const { return handBet_; }
    int32_t GetLastMaximumBet() const { return lastMaxBet_; }
    int32_t GetCredits() const { return credits_; }
    int32_t GetDenomination() const { return denomination_; }
    bool IsAutoHoldOn() const { return autoHold_ != 0; }
    bool IsPanelOpen() const { return panelOpen_ != 0; }
    const CCard* GetHandCard(int position) const;
    // Puts deck cards into the hand positions (tests and benchmarks); an index outside the deck
    // leaves the position empty.
    void SetHandCards(const int deckIndexes[HandSize]);
    const CCard* GetDeckCard(int index) const;
    int DeckIndexOf(const CCard* card) const;
    bool IsHeld(int position) const;
    void SetHeld(int position, bool held);
    bool IsDealt(int deckIndex) const;
    int32_t GetAnimationCounter(int position) const;
    PokerHand GetSettledHand() const { return settledHand_; }
    int32_t GetPaid() const { return paid_; }
    const HandTally& GetTally() const { return tally_; }
    int32_t GetPairRank() const { return pairRank_; }
    int32_t GetSecondPairRank() const { return secondPairRank_; }
    int32_t GetTripsRank() const { return tripsRank_; }
    int32_t GetQuadRank() const { return quadRank_; }
    bool IsButtonLit(int n) const;
    const VideoPokerStatsRecord* GetSessionRecord() const { return session_.get(); }
    // The session's 240-byte record image that the table session window reads (all zeros before the
    // first session; the last session's values after a flush).
    const uint8_t* GetSessionImage() const { return sessionImage_.data(); }
    VarnixEditBox* GetInsertMoneyBox() const { return insertBox_.get(); }
    VarnixTextArea* GetBetMeter() const { return betMeter_.get(); }
    VarnixTextArea* GetCreditMeter() const { return creditMeter_.get(); }
    VarnixTextArea* GetBalanceText() const { return balanceText_.get(); }
    VarnixTextArea* GetPayCell(int column, int row) const;
    VarnixSample* GetSample(int sample) const;
    const std::string& GetVariantHighlightName() const;

private:
    // Finishes a hand the player leaves in the middle of: the draw is completed and paid, and a
    // hand not drawn yet is paid as dealt. Nothing is played.
    void SettleOpenHand();
    void SettleFinalHand(bool playWinSound);
    void StopWinSounds();
    void PlayWinSound(int row);
    void AdvanceCounter(int position);
    // The hand tests.
    bool IsJacksOrBetter();
    bool IsTwoPair();
    bool IsThreeOfAKind();
    bool IsStraight() const;
    bool IsFlush() const;
    bool IsFullHouse() const;
    bool IsFourOfAKind();
    bool IsFourFivesToKing();
    bool IsFourTwosToFours();
    bool IsFourTwosToFoursWithKicker();
    bool IsFourAces() const;
    bool IsFourAcesWithKicker() const;
    bool IsFiveOfAKind() const;
    bool IsStraightFlush() const;
    bool IsWildRoyalFlush() const;
    bool IsRoyalFlush() const;
    bool IsFourDeuces() const;
    bool HasFlushSuit() const;
    bool IsWild(const CCard* card) const;
    // The text of the five hand positions for the log ("AH KS 10D ..").
    std::string HandText() const;
    void SetBalanceText();
    std::string StatsFileName() const;
    // Writes the session record into its byte image after every change.
    void StoreSessionImage();

    // Table.
    VideoPokerState state_ = PokerReady;
    VideoPokerVariant variant_ = VariantJacksOrBetter;
    int32_t bet_ = 0;
    int32_t handBet_ = 0;
    int32_t maxBet_ = MaximumBet;
    int32_t lastMaxBet_ = 0;
    int32_t credits_ = 0;
    int32_t denominationIndex_ = 2;
    int32_t denomination_ = 100;
    uint8_t autoHold_ = 0;
    uint8_t panelOpen_ = 0;

    // Cards.
    std::array<std::unique_ptr<CCard>, DeckSize> deck_;
    std::array<CCard*, HandSize> hand_{};
    std::array<uint8_t, HandSize> held_{};
    std::array<uint8_t, DealtMarkCount> dealt_{};
    HandTally tally_;
    int32_t pairRank_ = 0;
    int32_t secondPairRank_ = 0;
    int32_t tripsRank_ = 0;
    int32_t quadRank_ = 0;

    // Animation and settling.
    std::array<int32_t, HandSize> counters_{};
    std::array<int32_t, HandSize> drawOrder_{};
    uint8_t drawPrepared_ = 0;
    uint32_t stepTime_ = 0;
    PokerHand settledHand_ = HandNone;
    int32_t paid_ = 0;
    std::array<uint8_t, ButtonLightCount> lights_{};
    uint8_t anyLit_ = 0;
    uint32_t lightTime_ = 0;

    // Statistics. The window reads the image, never the typed record; the image lives as long as
    // the table, and the window is closed before the table goes.
    std::unique_ptr<VideoPokerStatsRecord> session_;
    std::array<uint8_t, VideoPokerStatsRecord::Size> sessionImage_{};
    uint32_t sessionStart_ = 0;

    // Sounds.
    std::array<std::unique_ptr<VarnixSample>, VideoPokerScreen::SampleCount> samples_;

    // Images and texts.
    int32_t loadProgress_ = 0;
    std::unique_ptr<Varnix2DDrawableObject> background_;
    std::unique_ptr<Varnix2DDrawableObject> variantHighlight_;
    std::array<std::array<std::unique_ptr<Varnix2DDrawableObject>, VideoPokerScreen::CardFrameCount>,
               VideoPokerScreen::CardImageCount>
        cardImages_;
    std::array<std::unique_ptr<Varnix2DDrawableObject>, 5> backFrames_;
    std::array<std::unique_ptr<Varnix2DDrawableObject>, 5> creditHeadings_;
    std::array<std::unique_ptr<Varnix2DDrawableObject>, 5> litCreditHeadings_;
    std::unique_ptr<Varnix2DDrawableObject> litColumnBacking_;
    std::array<std::unique_ptr<Varnix2DDrawableObject>, VideoPokerScreen::HoverImageCount> hoverImages_;
    std::unique_ptr<Varnix2DDrawableObject> heldLabel_;
    std::array<std::unique_ptr<Varnix2DDrawableObject>, PokerHandCount> handHeadings_;
    std::unique_ptr<Varnix2DDrawableObject> resultLabel_;
    std::unique_ptr<Varnix2DDrawableObject> winFrame_;
    std::unique_ptr<Varnix2DDrawableObject> autoHoldMark_;
    std::array<std::unique_ptr<Varnix2DDrawableObject>, VideoPokerScreen::DenominationImageCount> denominations_;
    std::unique_ptr<Varnix2DDrawableObject> insertMoneyPanel_;
    std::unique_ptr<VarnixBitmapFont> font_;
    std::array<std::array<std::unique_ptr<VarnixTextArea>, 5>, 13> payCells_; // [row][column]
    std::unique_ptr<VarnixTextArea> betMeter_;
    std::unique_ptr<VarnixTextArea> creditMeter_;
    std::unique_ptr<VarnixEditBox> insertBox_;
    std::unique_ptr<VarnixTextArea> balanceText_;

    // Layout (InitLayout).
    std::array<VideoPokerRect, HandSize> cardRects_{};
    std::array<VideoPokerRect, VideoPokerVariantCount> variantRects_{};
};
