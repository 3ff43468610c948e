// The video poker table: its states, bets, credits in and out, the mouse, the card animation,
// settling, the win sounds, variant switches and leaving in the middle of a hand.
#include "poker/VideoPoker2010GameClass.h"

#include "app/SettingsClass.h"
#include "engine/VarnixEditBox.h"
#include "engine/VarnixSample.h"
#include "platform/Clock.h"
#include "platform/TestSoundDevice.h"
#include "poker/PokerTableFixture.h"
#include "poker/PokerTestCards.h"
#include "poker/VideoPokerPayTables.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace VS = VideoPokerScreen;

namespace {

using PokerTestCards::Hand;

constexpr std::array<bool, 5> HoldNone{};
constexpr std::array<bool, 5> HoldAll{true, true, true, true, true};

// The text may stand anywhere in a line, so a test can look for one part of a message. LogLines()
// is called twice here, so it must hand out the same container both times, or the two iterators
// would not belong together.
bool Logged(PokerTableFixture& f, const std::string& text) {
    return std::any_of(f.LogLines().begin(), f.LogLines().end(),
                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

// A loaded table with `dollars` inserted.
struct LoadedTable {
    // With an empty amount nothing is inserted, which leaves the insert-money panel open for tests
    // that type into it themselves. The checks are EXPECT because GoogleTest's fatal ASSERT macros
    // return from the function and cannot be used in a constructor.
    explicit LoadedTable(const std::string& dollars = "", PokerTableFixture::Options options = {}) : f(options) {
        t = f.Start();
        EXPECT_TRUE(f.Load());
        if (!dollars.empty()) {
            EXPECT_TRUE(f.Insert(dollars));
        }
    }
    // Deals with the bet, then replaces the dealt hand by `cards` before the cards turn over.
    void DealAs(int bet, const std::string& cards) {
        // Bet Max stakes five credits and deals in the same click, so that branch needs no click
        // on Deal.
        if (bet == 5) {
            f.Click(VS::BetMaxButton);
        } else {
            // Bet One counts up and wraps from 5 to 1, so this loop also reaches a bet lower than
            // the current one. The credits must cover the wanted bet: with 3 credits the bet stops
            // at 3, and waiting for 4 would never end.
            while (t->GetBet() != bet)
                f.Click(VS::BetOneButton);
            f.Click(VS::DealDrawButton);
        }
        // A failed ASSERT leaves just this helper; the calling test runs on with whatever state
        // the table is in.
        ASSERT_EQ(t->GetState(), PokerDealing);
        const std::array<int, 5> hand = Hand(cards);
        // The swap has to come before PokerHolding, because auto-hold picks its cards from the
        // hand as it stands by then. Swapped later, the holds would belong to the cards first
        // dealt.
        t->SetHandCards(hand.data());
        ASSERT_TRUE(f.FramesUntil(PokerHolding));
    }
    // Draws holding every card, so the final hand is the dealt one.
    void StandPat() {
        // The holds are set directly instead of by clicks, because a click toggles: a card already
        // held by auto-hold would be released and then replaced by the draw.
        for (int k = 0; k < 5; ++k)
            t->SetHeld(k, true);
        f.Click(VS::DealDrawButton);
        ASSERT_TRUE(f.FramesUntil(PokerResult));
    }
    PokerTableFixture f;
    // Set from f.Start() in the constructor body. This struct does not delete the table, and the
    // pointer is of use only as long as f lives.
    VideoPoker2010GameClass* t = nullptr;
};

// --- starting ------------------------------------------------------------------------------------------

TEST(VideoPokerTableTest, OpensReadyWithoutABetAndWithTheInsertMoneyPanelFocused) {
    LoadedTable table;
    VideoPoker2010GameClass* t = table.t;
    EXPECT_EQ(t->GetGameId(), 88);
    EXPECT_EQ(t->GetState(), PokerReady);
    EXPECT_EQ(t->GetBet(), 0);
    EXPECT_EQ(t->GetHandBet(), 0);
    EXPECT_EQ(t->GetCredits(), 0);
    EXPECT_EQ(t->GetLastMaximumBet(), 0);
    // One credit is worth 100 cents, so dollars typed and credits bought are the same number. The
    // balance checks in the later tests build on this: 20 dollars give 20 credits and take 2000
    // cents.
    EXPECT_EQ(t->GetDenomination(), 100);
    EXPECT_FALSE(t->IsAutoHoldOn());
    EXPECT_TRUE(t->IsPanelOpen());
    ASSERT_NE(t->GetInsertMoneyBox(), nullptr);
    EXPECT_TRUE(t->GetInsertMoneyBox()->HasFocus());
    // This is 100000 cents, the starting balance from which the later tests subtract unless they
    // set their own.
    EXPECT_EQ(t->GetBalanceText()->GetText(), "$1,000.00");
    // There is no session yet, since nothing has been entered in the insert-money box.
    EXPECT_EQ(t->GetSessionRecord(), nullptr);
    EXPECT_FALSE(t->WantsToQuit());
    EXPECT_FALSE(t->OnForwardedGameEvent(3));
    EXPECT_TRUE(Logged(table.f, "Video poker: loaded, playing Jacks or Better"));
}

TEST(VideoPokerTableTest, TheMenusSettingsValueChoosesTheVariant) {
    const struct {
        int32_t setting;
        VideoPokerVariant variant;
    } cases[] = {
        {0, VariantDeucesWild},
        {1, VariantJacksOrBetter},
        {2, VariantDoublePremium},
        {3, VariantTriplePremium},
        {4, VariantJokersWild},
        {5, VariantDoubleJokersWild},
        // Only a damaged settings file holds these: the table opens as for the default value 0.
        {9, VariantDeucesWild},
        {-1, VariantDeucesWild},
        {INT32_MIN, VariantDeucesWild},
    };
    // The variant and the log are checked before Load(), so the choice has already been made when
    // Start() returns.
    for (const auto& c : cases) {
        PokerTableFixture::Options o;
        o.settingsVariant = c.setting;
        PokerTableFixture f(o);
        VideoPoker2010GameClass* t = f.Start();
        EXPECT_EQ(t->GetVariant(), c.variant) << c.setting;
        const bool bad = c.setting < 0 || c.setting > 5;
        // The comparison works both ways: a value out of range must be logged, and a value from 0
        // to 5 must not be.
        EXPECT_EQ(Logged(f, "the settings hold variant " + std::to_string(c.setting)), bad) << c.setting;
        ASSERT_TRUE(f.Load());
        ASSERT_TRUE(f.Insert("10"));
        EXPECT_TRUE(f.PlayHand(5, HoldNone)); // plays as usual
    }
}

TEST(VideoPokerTableTest, AStoredVariantOfNineOrMinusOneInTheSettingsFileOpensTheDefaultVariant) {
    for (int32_t stored : {9, -1}) {
        PokerTableFixture f;
        // The settings file as the game writes it, with the variant word damaged.
        SettingsClass* settings = GetSettings();
        settings->SetDefaults();
        // A value of 5 makes the variant word recognisable in the saved bytes, which the offset
        // check below depends on.
        settings->videoPokerVariant = 5;
        settings->Save(PokerTableFixture::ProfileFolder, f.PlayerId());
        std::vector<uint8_t> bytes = ReadFileBytes(f.Root().Path("SavedData/Ulmarch/" + [&] {
            // The id is printed as eight upper-case hex digits, so player 1000 would get
            // settings-000003E8.sav. The cast to unsigned gives a negative id eight digits too.
            // The name takes 21 characters and its terminator, which fits the buffer.
            char name[32];
            std::snprintf(name, sizeof(name), "settings-%08X.sav", static_cast<unsigned>(f.PlayerId()));
            return std::string(name);
        }()));
        ASSERT_EQ(bytes.size(), SettingsClass::FileSize);
        constexpr size_t VariantOffset = 23;
        // Proves that the offset still points at the variant before it is damaged. If the layout
        // of the file changes, the test stops here instead of spoiling some other field and
        // passing for the wrong reason.
        ASSERT_EQ(LittleEndian::Get32(bytes, VariantOffset), 5u);
        // The cast turns -1 into 0xFFFFFFFF, so all four bytes of the word are overwritten.
        LittleEndian::Put32(bytes, VariantOffset, static_cast<uint32_t>(stored));
        WriteFileBytes(f.Root().Path("SavedData/Ulmarch/" +
                                     [&] {
                                         char name[32];
                                         std::snprintf(name, sizeof(name), "settings-%08X.sav",
                                                       static_cast<unsigned>(f.PlayerId()));
                                         return std::string(name);
                                     }()),
                       bytes);
        settings->SetDefaults();
        // The value 3 differs from the 5 that was saved and from the default 0, so the variant
        // opened tells which source won: 5 would give Double Joker's Wild, 0 Deuces Wild and 3
        // Triple Premium.
        settings->videoPokerVariant = 3;
        settings->Load(PokerTableFixture::ProfileFolder, f.PlayerId());
        VideoPoker2010GameClass* t = f.Start();
        // The damaged value is not taken; the value in force (3) stays and opens its variant.
        EXPECT_EQ(t->GetVariant(), VariantTriplePremium) << stored;
        ASSERT_TRUE(f.Load());
        ASSERT_TRUE(f.Insert("5"));
        EXPECT_TRUE(f.PlayHand(5, HoldAll)) << stored;
    }
}

// --- the state table -----------------------------------------------------------------------------------

TEST(VideoPokerTableTest, AHandGoesThroughTheStatesInOrderAndClicksOfOtherStatesDoNothing) {
    // Walks one hand through Ready, Dealing, Holding, Drawing and Result and back to Ready. In
    // several of these states it also clicks controls that belong to another state and checks that
    // credits, bet and state stay as they were.
    LoadedTable table("20");
    PokerTableFixture& f = table.f;
    VideoPoker2010GameClass* t = table.t;
    EXPECT_EQ(t->GetCredits(), 20);

    f.Click(VS::BetOneButton);
    f.Click(VS::BetOneButton);
    EXPECT_EQ(t->GetState(), PokerReady);
    f.Click(VS::DealDrawButton);
    EXPECT_EQ(t->GetState(), PokerDealing);
    // The deal takes the stake off the meter, 20 - 2 = 18. A win is added to this figure when the
    // hand settles.
    EXPECT_EQ(t->GetCredits(), 18);
    EXPECT_EQ(t->GetHandBet(), 2);
    // While the cards turn over, bets, holds and the draw do nothing.
    f.Click(VS::BetOneButton);
    f.Click(VS::BetMaxButton);
    f.Click(VS::DealDrawButton);
    f.Click(VS::CardRect(0));
    EXPECT_EQ(t->GetState(), PokerDealing);
    EXPECT_EQ(t->GetBet(), 2);
    EXPECT_EQ(t->GetCredits(), 18);
    EXPECT_FALSE(t->IsHeld(0));

    ASSERT_TRUE(f.FramesUntil(PokerHolding));
    f.Click(VS::BetMaxButton);
    f.Click(VS::InsertMoneyButton);
    f.Click(VS::ExitButton);
    EXPECT_EQ(t->GetState(), PokerHolding);
    EXPECT_EQ(t->GetCredits(), 18);
    EXPECT_FALSE(t->IsPanelOpen());
    // No switch event was posted, so the click on Exit in the middle of a hand is dropped and not
    // kept for later.
    EXPECT_EQ(f.Host().Count(GameEventSwitchGame), 0);

    f.Click(VS::CardRect(1));
    f.Click(VS::CardRect(3));
    // A second click on the same card releases it, so card 3 ends up unheld while card 1 stays
    // held.
    f.Click(VS::CardRect(3));
    EXPECT_TRUE(t->IsHeld(1));
    EXPECT_FALSE(t->IsHeld(3));
    f.Click(VS::DealDrawButton);
    EXPECT_EQ(t->GetState(), PokerDrawing);
    EXPECT_TRUE(t->IsButtonLit(VideoPoker2010GameClass::LightDeal));
    // The discards show the placeholder until the draw's first step.
    EXPECT_FALSE(t->GetHandCard(0)->valid);
    EXPECT_TRUE(t->GetHandCard(1)->valid);
    ASSERT_TRUE(f.FramesUntil(PokerResult));
    EXPECT_TRUE(t->GetHandCard(0)->valid);
    EXPECT_EQ(t->GetCredits(), 18 + t->GetPaid());
    // This test does not choose the cards, so the outcome is unknown beforehand. The expected pay
    // is worked out from the settled hand and the bet of 2 instead of being a fixed number.
    EXPECT_EQ(t->GetPaid(), VideoPoker2010GameClass::PayoutCredits(VariantJacksOrBetter, t->GetSettledHand(), 2));

    // The next click anywhere dismisses the result.
    f.Release(5, 5);
    EXPECT_EQ(t->GetState(), PokerReady);
    // The two bets part here. GetBet() is the chosen stake and stays for the next hand, while
    // GetHandBet() drops to 0 until a Bet One click or a deal sets it again.
    EXPECT_EQ(t->GetHandBet(), 0);
    EXPECT_EQ(t->GetBet(), 2);
    EXPECT_EQ(t->GetHandCard(0), nullptr);
    EXPECT_EQ(t->GetSettledHand(), HandNone);
    EXPECT_EQ(t->GetPaid(), 0);
}

TEST(VideoPokerTableTest, DealRefusesUntilABetIsChosenAndBetMaxDealsAtOnce) {
    LoadedTable table("20");
    PokerTableFixture& f = table.f;
    VideoPoker2010GameClass* t = table.t;
    // The credits would cover a hand, but the bet is still 0, so the deal is refused and the meter
    // keeps its 20.
    f.Click(VS::DealDrawButton);
    EXPECT_EQ(t->GetState(), PokerReady);
    EXPECT_EQ(t->GetCredits(), 20);

    f.Click(VS::BetMaxButton);
    EXPECT_EQ(t->GetState(), PokerDealing);
    EXPECT_EQ(t->GetBet(), 5);
    EXPECT_EQ(t->GetHandBet(), 5);
    EXPECT_EQ(t->GetLastMaximumBet(), 5);
    EXPECT_EQ(t->GetCredits(), 15);
    EXPECT_GE(f.SampleStarts(VS::SampleButtonPress), 1);
    // The click starts the deal without advancing any card; the counters move with the frames that
    // follow.
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(t->GetAnimationCounter(k), 0);
}

TEST(VideoPokerTableTest, BetMaxAndDealNeedTheCredits) {
    LoadedTable table("4");
    PokerTableFixture& f = table.f;
    VideoPoker2010GameClass* t = table.t;
    // With 4 credits the maximum bet is refused outright and not lowered to 4. Bet One can still
    // reach 4, and a deal may then spend the last credit: 4 - 4 = 0.
    f.Click(VS::BetMaxButton);
    EXPECT_EQ(t->GetState(), PokerReady);
    for (int i = 0; i < 4; ++i)
        f.Click(VS::BetOneButton);
    EXPECT_EQ(t->GetBet(), 4);
    f.Click(VS::DealDrawButton);
    EXPECT_EQ(t->GetState(), PokerDealing);
    EXPECT_EQ(t->GetCredits(), 0);
}

TEST(VideoPokerTableTest, BetOneCountsUpAndWrapsFromFiveToOne) {
    // Eight clicks with 10 credits give 1, 2, 3, 4, 5, 1, 2, 3. With 3 credits the fourth and
    // fifth click change nothing, so the bet stays at 3 and does not wrap.
    const struct {
        const char* dollars;
        int clicks;
        int bet;
    } cases[] = {
        {"10", 1, 1}, {"10", 4, 4}, {"10", 5, 5}, {"10", 6, 1}, {"10", 8, 3}, // wraps 5 -> 1
        {"3", 5, 3},                                                          // stops where the credits end
        {"1", 3, 1},
    };
    for (const auto& c : cases) {
        // A new table for each row, because the bet is kept between clicks and would carry over
        // into the next count.
        LoadedTable table(c.dollars);
        for (int i = 0; i < c.clicks; ++i)
            table.f.Click(VS::BetOneButton);
        EXPECT_EQ(table.t->GetBet(), c.bet) << c.dollars << " dollars, " << c.clicks << " clicks";
        EXPECT_EQ(table.t->GetHandBet(), c.bet);
        EXPECT_EQ(table.t->GetState(), PokerReady);
    }
}

TEST(VideoPokerTableTest, BetOneAtFiveWrapsWithOneCreditLeftAndDoesNothingWithNone) {
    LoadedTable table("6");
    // The stake stays at 5 after the hand although 6 - 5 = 1 credit remains, so the bet is now
    // higher than the meter. The next Bet One click has to cope with that.
    table.DealAs(5, "2H 5C 8D JS KH"); // pays nothing: 1 credit left
    table.StandPat();
    ASSERT_EQ(table.t->GetCredits(), 1);
    table.f.Release(5, 5);
    table.f.Click(VS::BetOneButton);
    EXPECT_EQ(table.t->GetBet(), 1);
    EXPECT_EQ(table.t->GetHandBet(), 1);

    // The same losing hand with 5 credits leaves 5 - 5 = 0. Now the click must leave the bet at 5
    // and the hand bet at 0, since even a bet of 1 could not be paid.
    LoadedTable empty("5");
    empty.DealAs(5, "2H 5C 8D JS KH");
    empty.StandPat();
    ASSERT_EQ(empty.t->GetCredits(), 0);
    empty.f.Release(5, 5);
    empty.f.Click(VS::BetOneButton);
    EXPECT_EQ(empty.t->GetBet(), 5);
    EXPECT_EQ(empty.t->GetHandBet(), 0);
    EXPECT_EQ(empty.f.SampleStarts(VS::SampleButtonPress), 1); // only the max bet's
}

TEST(VideoPokerTableTest, AClickOnDealWhileAResultShowsDismissesItAndDealsAgainWithTheSameBet) {
    LoadedTable table("50");
    PokerTableFixture& f = table.f;
    VideoPoker2010GameClass* t = table.t;
    table.DealAs(3, "2H 5C 8D JS KH");
    table.StandPat();
    EXPECT_EQ(t->GetCredits(), 47);
    // One click does two things here: it dismisses the result and then deals again at the kept bet
    // of 3. The meter goes from 47 to 44.
    f.Click(VS::DealDrawButton);
    EXPECT_EQ(t->GetState(), PokerDealing);
    EXPECT_EQ(t->GetHandBet(), 3);
    EXPECT_EQ(t->GetCredits(), 44);
}

TEST(VideoPokerTableTest, AClickOnTheDenominationZoneWhileAResultShowsOnlyDismissesIt) {
    LoadedTable table("50");
    PokerTableFixture& f = table.f;
    VideoPoker2010GameClass* t = table.t;
    table.DealAs(5, "2H 5C 8D JS KH");
    table.StandPat();
    const int64_t balance = f.Balance();
    // Unlike Deal, this zone does not act on the dismissing click. If it did, the 45 credits would
    // be cashed out, which the unchanged meter and balance rule out.
    f.Click(VS::DenominationZone);
    EXPECT_EQ(t->GetState(), PokerReady);
    EXPECT_FALSE(t->IsPanelOpen());
    EXPECT_EQ(t->GetCredits(), 45);
    EXPECT_EQ(f.Balance(), balance);
    EXPECT_EQ(t->GetBet(), 5);
}

// --- money -----------------------------------------------------------------------------------------------

TEST(VideoPokerTableTest, InsertingBuysWholeDollarsAtMostAThousandCreditsAndNeverMoreThanTheBalance) {
    // Cents typed are dropped: 12.75 buys 12 credits and takes 1200 cents. Buying nothing and
    // being refused are different outcomes: an empty, unreadable or sub-dollar entry closes the
    // panel, while an amount above the balance leaves it open for another try.
    const struct {
        int64_t balance;
        const char* typed;
        int32_t credits;  // on the meter afterwards
        int64_t taken;    // cents taken from the balance
        bool panelClosed; // the insertion was taken
    } cases[] = {
        {100000, "20", 20, 2000, true},
        {100000, "12.75", 12, 1200, true},
        {500000, "2000", 1000, 100000, true}, // capped; the rest stays in the balance
        {100000, "1000", 1000, 100000, true},
        {3000, "50", 0, 0, false}, // more than the balance: nothing happens
        {3000, "30", 30, 3000, true},
        {100000, "", 0, 0, true}, // nothing typed: nothing bought, the panel closes
        {100000, "0.99", 0, 0, true},
        {100000, "abc", 0, 0, true},
        {100000, "99999999999999999999", 0, 0, true}, // too large to read: 0
    };
    for (const auto& c : cases) {
        PokerTableFixture::Options o;
        // The balance goes into the options before the table is built, so each row starts from its
        // own amount.
        o.realWorldCents = c.balance;
        LoadedTable table("", o);
        PokerTableFixture& f = table.f;
        VideoPoker2010GameClass* t = table.t;
        f.TypeAndEnter(c.typed);
        SCOPED_TRACE(std::string("typed \"") + c.typed + "\"");
        EXPECT_EQ(t->GetCredits(), c.credits);
        EXPECT_EQ(f.Balance(), c.balance - c.taken);
        EXPECT_EQ(!t->IsPanelOpen(), c.panelClosed);
        // The box accepts typing just as long as the panel is open, so the two must change
        // together.
        EXPECT_EQ(t->GetInsertMoneyBox()->IsInputEnabled(), !c.panelClosed);
        // A session starts with the first Enter whether or not the money was taken.
        EXPECT_NE(t->GetSessionRecord(), nullptr);
        PlayerRecord record;
        // Read back from disk, because the insertion must be saved at once and not wait for a
        // cash-out. The refused row must leave an unchanged balance on disk, and the other balance
        // in the record must not move in any row.
        ASSERT_TRUE(f.ReadPlayerRecordFromDisk(record));
        EXPECT_EQ(record.realWorldBalance, c.balance - c.taken);
        EXPECT_EQ(record.dreamWorldBalance, o.dreamWorldCents);
    }
}

TEST(VideoPokerTableTest, EnterAgainAfterTheInsertionBuysNothing) {
    LoadedTable table("20");
    PokerTableFixture& f = table.f;
    VideoPoker2010GameClass* t = table.t;
    // The box keeps the keyboard and its text after the insertion; a second Enter must neither buy
    // again nor replace the meter.
    ASSERT_TRUE(t->GetInsertMoneyBox()->HasFocus());
    EXPECT_EQ(t->GetInsertMoneyBox()->GetText(), "20");
    t->KeyReleased(OIS::KeyEvent(nullptr, OIS::KC_RETURN, 0));
    t->KeyReleased(OIS::KeyEvent(nullptr, OIS::KC_NUMPADENTER, 0));
    EXPECT_EQ(t->GetCredits(), 20);
    EXPECT_EQ(f.Balance(), 98000);
    // SetText() changes the text although the box no longer takes typing. Enter must ignore this
    // new amount as well, so the guard cannot be a mere comparison with the last text.
    t->GetInsertMoneyBox()->SetText("7");
    t->KeyReleased(OIS::KeyEvent(nullptr, OIS::KC_RETURN, 0));
    EXPECT_EQ(t->GetCredits(), 20);
    EXPECT_EQ(f.Balance(), 98000);
}

TEST(VideoPokerTableTest, CashingOutReturnsTheCreditsAndSavesAtOnceEvenWithNoCredits) {
    LoadedTable table;
    PokerTableFixture& f = table.f;
    VideoPoker2010GameClass* t = table.t;
    // The balance changes in memory only; the cash-out with 0 credits saves it all the same.
    f.Roster().SetCurrentRealWorldBalance(77700);
    t->CashOut();
    PlayerRecord record;
    ASSERT_TRUE(f.ReadPlayerRecordFromDisk(record));
    EXPECT_EQ(record.realWorldBalance, 77700);
    // The statistics file is written even without a session.
    EXPECT_EQ(ReadFileBytes(f.Stats().GetStatsFileName(88, f.PlayerId(), false)).size(), 240u);

    ASSERT_TRUE(f.Insert("25"));
    // 25 dollars are 2500 cents, so 77700 - 2500 = 75200. Cashing out adds the same amount back
    // and ends at 77700.
    EXPECT_EQ(f.Balance(), 75200);
    f.Click(VS::InsertMoneyButton); // cashes out and opens the panel
    EXPECT_TRUE(t->IsButtonLit(VideoPoker2010GameClass::LightInsertMoney));
    EXPECT_EQ(t->GetCredits(), 0);
    EXPECT_EQ(f.Balance(), 77700);
    ASSERT_TRUE(f.ReadPlayerRecordFromDisk(record));
    EXPECT_EQ(record.realWorldBalance, 77700);
    EXPECT_TRUE(t->IsPanelOpen());
}

TEST(VideoPokerTableTest, TheDenominationZoneCashesOutOpensThePanelAndClearsTheBet) {
    for (OIS::MouseButtonID button : {OIS::MB_Left, OIS::MB_Right}) {
        LoadedTable table("30");
        PokerTableFixture& f = table.f;
        VideoPoker2010GameClass* t = table.t;
        f.Click(VS::BetOneButton);
        f.Click(VS::BetOneButton);
        // The click returns true when the table has used it up. With the right button that keeps
        // it from being passed on to the box.
        EXPECT_TRUE(f.Click(VS::DenominationZone, button)) << button;
        EXPECT_EQ(t->GetCredits(), 0);
        EXPECT_EQ(f.Balance(), 100000);
        EXPECT_TRUE(t->IsPanelOpen());
        // The box keeps the focus the panel gave it, so the player can type at once.
        EXPECT_TRUE(t->GetInsertMoneyBox()->HasFocus()) << button;
        // Both buttons cash out and open the panel, but the bet is cleared by the left one alone;
        // after a right click the two credits chosen above still stand.
        EXPECT_EQ(t->GetBet(), button == OIS::MB_Left ? 0 : 2);
        EXPECT_GE(f.SampleStarts(VS::SampleMouseClick), 1);
        f.TypeAndEnter("7");
        EXPECT_EQ(t->GetCredits(), 7);
    }
}

TEST(VideoPokerTableTest, ARightClickElsewhereOrOutsidePokerReadyGoesOnToTheBox) {
    LoadedTable table("30");
    PokerTableFixture& f = table.f;
    EXPECT_FALSE(f.Click(VS::BetOneButton, OIS::MB_Right));
    EXPECT_EQ(table.t->GetBet(), 0);
    f.Click(VS::BetMaxButton);
    // The hand is being dealt by now, so the zone does not react. The meter shows 30 - 5 = 25 and
    // has not been cashed out.
    EXPECT_FALSE(f.Click(VS::DenominationZone, OIS::MB_Right));
    EXPECT_EQ(table.t->GetCredits(), 25);
}

TEST(VideoPokerTableTest, TheExitButtonCashesOutAndAsksForTheLobby) {
    LoadedTable table("40");
    PokerTableFixture& f = table.f;
    VideoPoker2010GameClass* t = table.t;
    EXPECT_TRUE(f.Click(VS::ExitButton));
    EXPECT_TRUE(t->IsButtonLit(VideoPoker2010GameClass::LightExit));
    EXPECT_EQ(t->GetCredits(), 0);
    EXPECT_EQ(f.Balance(), 100000);
    // Leaving is a request to the host, posted once; the table does not switch games by itself. As
    // this is an ASSERT, the list is known to hold an event when back() is called below.
    ASSERT_EQ(f.Host().Count(GameEventSwitchGame), 1);
    EXPECT_EQ(f.Host().GetEvents().back().a, GameIdLobby);
    // Nothing else is ever posted: no VIP points, no wager meter.
    EXPECT_EQ(f.Host().GetEvents().size(), 1u);
}

TEST(VideoPokerTableTest, ASwitchOfVariantKeepsCreditsAndBetAndOpensANewSession) {
    LoadedTable table("50");
    PokerTableFixture& f = table.f;
    VideoPoker2010GameClass* t = table.t;
    // Taken straight after the insertion that opened the session. The exact comparison of the
    // seconds played needs this moment and the one before the switch to lie right at the session's
    // start and end.
    const uint32_t sessionOpened = timeGetTime();
    table.DealAs(3, "JH JC 4D 7S 9H"); // a pair of jacks: 3 back
    table.StandPat();
    f.Release(5, 5);
    ASSERT_NE(t->GetSessionRecord(), nullptr);
    EXPECT_EQ(t->GetSessionRecord()->blocks[VariantJacksOrBetter].handsPlayed, 1);
    // Lets enough time pass for a playing time of at least two seconds, so the stored value cannot
    // match by being zero.
    f.Frame(100);
    // Whole seconds, rounded down: 2999 ms count as 2.
    const uint32_t secondsPlayed = (timeGetTime() - sessionOpened) / 1000u;
    ASSERT_GE(secondsPlayed, 2u);

    f.Click(VS::VariantButtons[VariantDoublePremium]);
    EXPECT_EQ(t->GetVariant(), VariantDoublePremium);
    // The pair of jacks returned the stake, 50 - 3 + 3 = 50, and the switch does not cash out.
    EXPECT_EQ(t->GetCredits(), 50);
    EXPECT_EQ(t->GetBet(), 3);
    EXPECT_EQ(t->GetState(), PokerReady);
    ASSERT_NE(t->GetSessionRecord(), nullptr);
    for (const auto& block : t->GetSessionRecord()->blocks)
        EXPECT_EQ(block.handsPlayed, 0);
    EXPECT_EQ(t->GetVariantHighlightName(), "VideoPoker2010/Gfx/dblpremSelect.png");
    // The first session went into the stored record, in its own variant's block.
    const VideoPokerStatsRecord stored = f.ReadStoredStats();
    EXPECT_EQ(stored.blocks[VariantJacksOrBetter].handsPlayed, 1);
    // A hand that merely returns its stake still counts as won. The 3 credits staked are 300 cents
    // and 300 came back, so the net result is 0.
    EXPECT_EQ(stored.blocks[VariantJacksOrBetter].winningHands, 1);
    EXPECT_EQ(stored.blocks[VariantJacksOrBetter].totalBet, 300);
    EXPECT_EQ(stored.blocks[VariantJacksOrBetter].wonOrLost, 0);
    EXPECT_EQ(stored.blocks[VariantJacksOrBetter].secondsPlayed, secondsPlayed);
    EXPECT_EQ(stored.blocks[VariantDoublePremium].handsPlayed, 0);

    // The next deal plays the new variant with the bet kept.
    f.Click(VS::DealDrawButton);
    EXPECT_EQ(t->GetCredits(), 47);
}

TEST(VideoPokerTableTest, VariantButtonsAreTestedInVariantOrder) {
    // The rows follow the screen from top to bottom and spell out x, y, width and height, so a
    // button that is moved in the table's own list shows up here.
    const struct {
        VideoPokerRect rect;
        VideoPokerVariant variant;
    } cases[] = {
        {{696, 31, 96, 62}, VariantJacksOrBetter}, {{696, 94, 96, 62}, VariantDoublePremium},
        {{696, 156, 96, 62}, VariantJokersWild},   {{696, 218, 96, 62}, VariantTriplePremium},
        {{696, 281, 96, 62}, VariantDeucesWild},   {{696, 343, 96, 62}, VariantDoubleJokersWild},
    };
    LoadedTable table("10");
    for (const auto& c : cases) {
        table.f.Click(c.rect);
        EXPECT_EQ(table.t->GetVariant(), c.variant);
    }
    // A point on an edge two buttons share belongs to the earlier variant in variant order.
    table.f.Release(700, 156); // Double Premium's bottom, Joker's Wild's top
    EXPECT_EQ(table.t->GetVariant(), VariantDoublePremium);
    // The lower button wins this time, so ties follow the variant order and not the position on
    // the screen. Both buttons contain y = 218 because the bottom edge counts as inside: 156 + 62
    // = 218.
    table.f.Release(700, 218); // Joker's Wild's bottom, Triple Premium's top
    EXPECT_EQ(table.t->GetVariant(), VariantTriplePremium);
}

TEST(VideoPokerTableTest, TheAutoHoldToggleHoldsWhatTheDealtHandPays) {
    LoadedTable table("50");
    PokerTableFixture& f = table.f;
    VideoPoker2010GameClass* t = table.t;
    f.Click(VS::AutoHoldToggle);
    EXPECT_TRUE(t->IsAutoHoldOn());
    // The queens at positions 0 and 2 are the paying pair, so exactly these two are held.
    table.DealAs(5, "QH 4C QD 7S 9H");
    EXPECT_TRUE(t->IsHeld(0));
    EXPECT_FALSE(t->IsHeld(1));
    EXPECT_TRUE(t->IsHeld(2));
    EXPECT_FALSE(t->IsHeld(3));
    EXPECT_FALSE(t->IsHeld(4));
    f.Click(VS::DealDrawButton);
    ASSERT_TRUE(f.FramesUntil(PokerResult));
    f.Release(5, 5);
    f.Click(VS::AutoHoldToggle);
    EXPECT_FALSE(t->IsAutoHoldOn());
    // The same hand with the toggle off must come up with nothing held, which also shows that the
    // holds of the previous hand are gone.
    table.DealAs(5, "QH 4C QD 7S 9H");
    for (int k = 0; k < 5; ++k)
        EXPECT_FALSE(t->IsHeld(k));
}

// --- the animation ---------------------------------------------------------------------------------------

TEST(VideoPokerTableTest, TheDealTurnsTheCardsOverOneAfterAnotherInEighteenSteps) {
    PokerTableFixture::Options o;
    o.frameMs = 34; // every frame is a step
    LoadedTable table("20", o);
    PokerTableFixture& f = table.f;
    VideoPoker2010GameClass* t = table.t;
    f.Click(VS::BetMaxButton);
    const int flipsBefore = f.SampleStarts(VS::SampleCardFlip);
    // Card 0 moves in steps 1 to 10, and each following card starts two steps after the one before
    // it: card 1 in step 3, card 2 in step 5, card 3 in step 7 and card 4 in step 9.
    f.Frame(3);
    // A card starts turning once the card before it has reached 3.
    EXPECT_EQ(t->GetAnimationCounter(0), 3);
    EXPECT_EQ(t->GetAnimationCounter(1), 1);
    EXPECT_EQ(t->GetAnimationCounter(2), 0);
    // After 17 steps card 3 is done at 10, and card 4, which started in step 9, stands at 9. One
    // more step finishes it, and the state changes in that same step.
    f.Frame(14);
    EXPECT_EQ(t->GetState(), PokerDealing);
    EXPECT_EQ(t->GetAnimationCounter(3), 10);
    EXPECT_EQ(t->GetAnimationCounter(4), 9);
    f.Frame(1);
    EXPECT_EQ(t->GetState(), PokerHolding);
    // Each card flips with a sound as its back has turned (counter 5).
    EXPECT_EQ(f.SampleStarts(VS::SampleCardFlip) - flipsBefore, 5);
}

TEST(VideoPokerTableTest, AStepIsDueOnlyAfterMoreThanThirtyThreeMilliseconds) {
    PokerTableFixture::Options o;
    // Three frames of 11 ms add up to exactly 33 ms, which tests the limit itself: 33 is not
    // enough, while the fourth frame makes 44 and is.
    o.frameMs = 11;
    LoadedTable table("20", o);
    PokerTableFixture& f = table.f;
    f.Click(VS::BetMaxButton);
    f.Frame(1); // the deal's step time is that of the last step, long ago: due at once
    EXPECT_EQ(table.t->GetAnimationCounter(0), 1);
    f.Frame(3); // 33 ms: not yet
    EXPECT_EQ(table.t->GetAnimationCounter(0), 1);
    f.Frame(1); // 44 ms
    EXPECT_EQ(table.t->GetAnimationCounter(0), 2);
}

TEST(VideoPokerTableTest, TheDrawTurnsOverOnlyTheReplacedCardsAndSettlesAfterwards) {
    PokerTableFixture::Options o;
    o.frameMs = 34;
    LoadedTable table("20", o);
    PokerTableFixture& f = table.f;
    VideoPoker2010GameClass* t = table.t;
    table.DealAs(5, "2H 5C 8D JS KH");
    // Positions 1 and 3 are kept, so 0, 2 and 4 are the discards that have to turn over.
    t->SetHeld(1, true);
    t->SetHeld(3, true);
    f.Click(VS::DealDrawButton);
    f.Frame(1); // the first pass replaces the discards
    EXPECT_EQ(t->GetAnimationCounter(0), 0);
    // Held cards carry the finished count of 10 from the start. They therefore do not turn and do
    // not hold up the end of the draw.
    EXPECT_EQ(t->GetAnimationCounter(1), 10);
    EXPECT_EQ(t->GetAnimationCounter(2), 0);
    EXPECT_EQ(t->GetAnimationCounter(3), 10);
    for (int k = 0; k < 5; ++k)
        EXPECT_TRUE(t->GetHandCard(k)->valid);
    f.Frame(3);
    EXPECT_EQ(t->GetAnimationCounter(0), 3);
    EXPECT_EQ(t->GetAnimationCounter(2), 0);
    // Position 2 starts in the step that takes position 0 past 3.
    f.Frame(1);
    EXPECT_EQ(t->GetAnimationCounter(0), 4);
    EXPECT_EQ(t->GetAnimationCounter(2), 1);
    ASSERT_TRUE(f.FramesUntil(PokerResult, 40));
}

TEST(VideoPokerTableTest, HoldingEveryCardReplacesNothingAndSettlesAtTheNextDueStep) {
    PokerTableFixture::Options o;
    o.frameMs = 34;
    LoadedTable table("20", o);
    PokerTableFixture& f = table.f;
    VideoPoker2010GameClass* t = table.t;
    table.DealAs(5, "AH AC 4D 7S 9H");
    for (int k = 0; k < 5; ++k)
        t->SetHeld(k, true);
    f.Click(VS::DealDrawButton);
    // The first pass finds nothing to replace but does not settle yet; the second sees all five
    // cards finished and does.
    f.Frame(1);
    EXPECT_EQ(t->GetState(), PokerDrawing);
    f.Frame(1);
    EXPECT_EQ(t->GetState(), PokerResult);
    EXPECT_EQ(t->GetSettledHand(), HandJacksOrBetter);
    // The pair of aces pays the stake back: 20 - 5 + 5 = 20.
    EXPECT_EQ(t->GetCredits(), 20);
}

// --- settling and sounds ---------------------------------------------------------------------------------

TEST(VideoPokerTableTest, SettlingPaysTheHighestRowAndPlaysItsSound) {
    // Pay is the row's rate times the bet: a flush pays 6 x 5 = 30, and a straight at bet 2 pays 4
    // x 2 = 8. The two full houses both pay 45 from row 5 but sound different, so the sound
    // depends on the variant as well as on the row and cannot be derived from the amount.
    const struct {
        int32_t setting; // the menu's value
        int bet;
        const char* cards;
        PokerHand hand;
        int32_t paid;
        int sample; // -1: none
    } cases[] = {
        {1, 5, "JH JC 4D 7S 9H", HandJacksOrBetter, 5, -1},                         // row 0
        {1, 5, "JH JC 4D 4S 9H", HandTwoPair, 10, VS::SamplePayLevelFirst + 3},     // row 1: PayLevel1-2
        {1, 1, "JH JC JD 4S 9H", HandThreeOfAKind, 3, VS::SamplePayLevelFirst + 4}, // row 2: PayLevel1-3
        {1, 2, "2H 3C 4D 5S 6H", HandStraight, 8, VS::SamplePayLevelFirst + 5},
        {1, 5, "2H 3H 4H 9H 6H", HandFlush, 30, VS::SamplePayLevelFirst + 6},     // row 4: PayLevel1-4
        {1, 5, "2H 2C 2D 9S 9H", HandFullHouse, 45, VS::SampleBigWin},            // row 5
        {1, 5, "10S JS QS KS AS", HandRoyalFlush, 4000, VS::SampleTopWin},        // row 8
        {3, 5, "2H 2C 2D 9S 9H", HandFullHouse, 45, VS::SamplePayLevelFirst + 7}, // Triple Premium row 5
        {3, 5, "2H 2C 2D 2S AH", HandFourTwosToFoursWithKicker, 2000, VS::SampleTopWin},
        {0, 5, "2H 2C 2D 2S 9H", HandFourDeuces, 1000, VS::SampleTopWin}, // Deuces Wild row 8
        {0, 5, "2H KC 4D 7S 9H", HandNone, 0, -1},
        {5, 4, "10S JS QS KS AS", HandRoyalFlush, 3000, VS::SampleTopWin},
    };
    for (const auto& c : cases) {
        PokerTableFixture::Options o;
        o.settingsVariant = c.setting;
        LoadedTable table("100", o);
        SCOPED_TRACE(c.cards);
        table.DealAs(c.bet, c.cards);
        // The sample counts run on from the start of the table, so they are noted after the deal;
        // what is added from here on comes from the draw and the settlement.
        std::array<int, VS::SampleCount> before{};
        for (int s = 0; s < VS::SampleCount; ++s)
            before[s] = table.f.SampleStarts(s);
        table.StandPat();
        EXPECT_EQ(table.t->GetSettledHand(), c.hand);
        EXPECT_EQ(table.t->GetPaid(), c.paid);
        EXPECT_EQ(table.t->GetCredits(), 100 - c.bet + c.paid);
        // Checks the win samples one by one, so a second sound played along with the right one
        // fails too. A row with -1 matches no index and requires silence from them all.
        for (int s = VS::SamplePayLevelFirst; s < VS::SampleCount; ++s)
            EXPECT_EQ(table.f.SampleStarts(s) - before[s], s == c.sample ? 1 : 0) << "sample " << s;
    }
}

TEST(VideoPokerTableTest, TheFirstStepOfADealStopsTheWinSounds) {
    LoadedTable table("100");
    PokerTableFixture& f = table.f;
    table.DealAs(5, "10S JS QS KS AS");
    table.StandPat();
    EXPECT_TRUE(f.IsSamplePlaying(VS::SampleTopWin));
    // The sound is stopped by the animation step and not by the click, so it must still be heard
    // straight after the click and end once frames have run.
    f.Click(VS::BetMaxButton); // dismisses and deals
    EXPECT_TRUE(f.IsSamplePlaying(VS::SampleTopWin));
    f.Frame(3);
    EXPECT_FALSE(f.IsSamplePlaying(VS::SampleTopWin));
}

TEST(VideoPokerTableTest, TheDrawWaitsWhileTheBigOrTopWinSoundPlays) {
    LoadedTable table("100");
    PokerTableFixture& f = table.f;
    VideoPoker2010GameClass* t = table.t;
    table.DealAs(5, "2H 5C 8D JS KH");
    f.Click(VS::DealDrawButton);
    // The sound is started by hand, as a hand that is still being drawn has not been settled and
    // would not play it.
    t->GetSample(VS::SampleBigWin)->Play(100);
    f.Frame(20);
    EXPECT_EQ(t->GetState(), PokerDrawing);
    // The placeholder is still there after twenty frames, so even the replacement of the discards
    // waits, not just the turning of the new cards.
    EXPECT_FALSE(t->GetHandCard(0)->valid);
    t->GetSample(VS::SampleBigWin)->Stop();
    ASSERT_TRUE(f.FramesUntil(PokerResult));
}

// --- leaving -----------------------------------------------------------------------------------------------

TEST(VideoPokerTableTest, LeavingReturnsTheCreditsAndFinishesAHandInPlay) {
    const struct {
        const char* when;
        VideoPokerState state;
        bool drawClicked;
    } cases[] = {
        {"while dealing", PokerDealing, false},
        {"while holding", PokerHolding, false},
        {"right after the draw click", PokerDrawing, true},
        {"in the middle of the draw", PokerDrawing, true},
        {"at the result", PokerResult, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        LoadedTable table("100");
        PokerTableFixture& f = table.f;
        VideoPoker2010GameClass* t = table.t;
        table.DealAs(5, "10S JS QS KS AS");
        if (c.state == PokerDealing) {
            f.Release(5, 5);
            f.Click(VS::BetMaxButton); // nothing: still holding
            // Back to a fresh deal of the same hand.
        }
        // All cards are held before the draw so that the royal flush is the final hand whichever
        // way the table completes it. A single replaced card would change the amount expected
        // below.
        if (c.drawClicked) {
            for (int k = 0; k < 5; ++k)
                t->SetHeld(k, true);
            f.Click(VS::DealDrawButton);
            // The row's text decides whether a frame runs, so rewording that label also changes
            // what the row tests.
            if (std::string(c.when) == "in the middle of the draw") f.Frame(1);
            if (c.state == PokerResult) {
                ASSERT_TRUE(f.FramesUntil(PokerResult));
            }
        }
        f.Leave();
        // The royal flush was paid once, whenever the player left.
        EXPECT_EQ(f.Balance(), 100000 - 500 + 400000);
        PlayerRecord record;
        ASSERT_TRUE(f.ReadPlayerRecordFromDisk(record));
        EXPECT_EQ(record.realWorldBalance, 100000 - 500 + 400000);
        const VideoPokerStatsRecord stored = f.ReadStoredStats();
        // A hand already settled at the result must not be counted or paid again on leaving, and
        // one still in play must be counted once.
        EXPECT_EQ(stored.blocks[VariantJacksOrBetter].handsPlayed, 1);
        EXPECT_EQ(stored.blocks[VariantJacksOrBetter].wonOrLost, 400000 - 500);
    }
}

TEST(VideoPokerTableTest, LeavingWhileTheCardsAreStillTurningPaysTheDealtHand) {
    LoadedTable table("100");
    PokerTableFixture& f = table.f;
    VideoPoker2010GameClass* t = table.t;
    f.Click(VS::BetMaxButton);
    // The temporary array lives until the end of this statement, so its data() pointer is valid
    // during the call.
    t->SetHandCards(Hand("KH KC KD 7S 7H").data());
    // Two frames are far fewer than the eighteen steps of a deal, so the cards are still turning
    // when the player leaves.
    f.Frame(2);
    ASSERT_EQ(t->GetState(), PokerDealing);
    f.Leave();
    // The full house pays 9 x 5 = 45 credits, or 4500 cents, although the player never got to hold
    // or draw.
    EXPECT_EQ(f.Balance(), 100000 - 500 + 45 * 100);
    // The log line shows that the pay came from the settlement on leaving and not from a draw that
    // ran to its end.
    EXPECT_TRUE(Logged(f, "settled on leaving"));
}

} // namespace
