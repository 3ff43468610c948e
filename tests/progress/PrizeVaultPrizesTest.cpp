// The prize vault's prizes on the fakes: locked and open by the achievement count, redeeming (dice
// rolls, the four machine unlocks to their record bytes), buying with VIP points, the final prize's
// balance condition, and the card trick's deal.
#include "app/PlayerRecord.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixButton.h"
#include "engine/VarnixRandom.h"
#include "progress/PrizeVaultCardGamePrize.h"
#include "progress/PrizeVaultFixture.h"
#include "progress/PrizeVaultSaveRecord.h"
#include "progress/PrizeVaultTransition.h"
#include "support/LittleEndianBytes.h"
#include "support/TestCaseName.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using LittleEndian::Get32;
using LittleEndian::Put32;

// Prize states are four-byte values in a row from byte 112: prize 9 is at 148 and the last one,
// prize 36, at 256.
constexpr size_t PrizeStateOffset(int prize) {
    return 112 + 4 * static_cast<size_t>(prize);
}

// A record with the three maps complete and the given prizes redeemed.
std::vector<uint8_t> RecordWithRedeemed(const std::vector<int>& redeemed) {
    // Starts from the fixture's progress record and overwrites only the map values at bytes 4, 8
    // and 12 and the states of the listed prizes. A prize that is not listed keeps the state it
    // had there.
    std::vector<uint8_t> b = PrizeVaultFixture::ProgressRecord(0);
    for (size_t l = 0; l < 3; ++l)
        Put32(b, 4 + 4 * l, 4);
    for (int p : redeemed)
        Put32(b, PrizeStateOffset(p), PrizeRedeemed);
    return b;
}

// The complement of the given set over prizes 0 to 36, so a test names just the prizes it wants
// left to redeem.
std::vector<int> AllPrizesBut(const std::set<int>& open) {
    std::vector<int> prizes;
    for (int p = 0; p < 37; ++p)
        if (!open.count(p)) prizes.push_back(p);
    return prizes;
}

// Bytes 18 to 21, one per machine; the end of the range is exclusive.
std::vector<uint8_t> UnlockFlags(const std::vector<uint8_t>& record) {
    return std::vector<uint8_t>(record.begin() + 18, record.begin() + 22);
}

// Button names count from 1, locations from 0. False means that the button took no click, the
// transition did not end in time, or the vault arrived somewhere else, which is how a closed
// location shows.
bool GoTo(PrizeVaultFixture& f, int location) {
    if (!f.Click("NavigationButton" + std::to_string(location + 1))) return false;
    if (!f.FramesUntil([&] { return !f.Vault()->GetTransition()->IsPlaying(); })) return false;
    f.Frame(20);
    return f.Vault()->GetLocation() == location;
}

// Clicks the prize in `slot` of the current room and, when it offers one, its Redeem button.
void Redeem(PrizeVaultFixture& f, int slot) {
    // A failing ASSERT ends only this helper and the calling test carries on, so callers check the
    // record or the state afterwards. The final prize cannot go through here: it opens without a
    // Redeem button.
    ASSERT_TRUE(f.Click("PrizeBase" + std::to_string(slot)));
    f.Frame(15);
    ASSERT_TRUE(f.Vault()->FindButton("RedeemButton")->IsVisible());
    ASSERT_TRUE(f.Click("RedeemButton"));
    f.Frame(20);
}

struct ThresholdCase {
    int achievements;
    PrizeState prize9;
};

// GoogleTest finds this overload by the argument's type and uses it instead of dumping the bytes
// of the struct.
void PrintTo(const ThresholdCase& c, std::ostream* os) {
    *os << "achievements" << c.achievements;
}

class PrizeVaultThreshold : public ::testing::TestWithParam<ThresholdCase> {};

TEST_P(PrizeVaultThreshold, TheFirstMachineOpensAtEightyAchievementsAndUnlocksOnlyWhenRedeemed) {
    const ThresholdCase& c = GetParam();
    PrizeVaultFixture::Options options;
    options.achievements = c.achievements;
    PrizeVaultFixture f(options);
    PrizeVaultClass* vault = f.Open();
    ASSERT_TRUE(vault);
    EXPECT_EQ(vault->GetAchievementCount(), c.achievements);
    EXPECT_EQ(vault->GetPrizeState(9), c.prize9);
    // The second machine's prize stays locked at both counts, so reaching 80 does not open more
    // than one machine prize.
    EXPECT_EQ(vault->GetPrizeState(19), PrizeLocked);
    EXPECT_FALSE(vault->IsMachineUnlocked(0));

    ASSERT_TRUE(f.Click("PrizeBase9"));
    f.Frame(15);
    if (c.prize9 == PrizeLocked) {
        EXPECT_EQ(vault->GetMessagePicture().GetTextureName(), PrizeVaultTables::NotEnoughAchievementsPopup);
        EXPECT_TRUE(vault->FindButton("CloseButton")->IsVisible());
        EXPECT_FALSE(vault->FindButton("RedeemButton")->IsVisible());
        ASSERT_TRUE(f.Click("CloseButton"));
        f.Frame(20);
        EXPECT_EQ(vault->GetPrizeState(9), PrizeLocked);
        // Parentheses, not braces: this is four zero bytes, where braces would make the two bytes
        // 4 and 0.
        EXPECT_EQ(UnlockFlags(f.ReadRecord()), std::vector<uint8_t>(4, 0));
        return;
    }
    EXPECT_FALSE(vault->IsMachineUnlocked(0)) << "seeing the prize does not unlock the machine";
    ASSERT_TRUE(f.Click("RedeemButton"));
    f.Frame(20);
    EXPECT_TRUE(vault->IsMachineUnlocked(0));
    EXPECT_EQ(vault->GetPrizeState(9), PrizeRedeemed);
    const std::vector<uint8_t> record = f.ReadRecord();
    EXPECT_EQ(UnlockFlags(record), (std::vector<uint8_t>{1, 0, 0, 0}));
    EXPECT_EQ(Get32(record, PrizeStateOffset(9)), static_cast<uint32_t>(PrizeRedeemed));
    // Reads the flag by player id from the statistics instead of from the open vault, so it also
    // has to be there for code that holds no vault.
    EXPECT_EQ(PrizeVaultSaveRecord::ReadUnlockFlags(f.Stats(), f.PlayerId())[0], true);
    EXPECT_EQ(vault->GetView(), VaultViewRoom);
}

// The two sides of the limit: 79 is one short and 80 is already enough.
INSTANTIATE_TEST_SUITE_P(Cases, PrizeVaultThreshold,
                         ::testing::Values(ThresholdCase{79, PrizeLocked}, ThresholdCase{80, PrizeUnlocked}));

// A saved prize state is checked against the achievement count when the record is read: a prize
// marked open below its requirement (a damaged or edited record) loads locked and gives nothing.
struct StoredStateCase {
    const char* what;
    int achievements;
    int prize; // in the Pyramids: slot = prize
    PrizeState stored;
    PrizeState loaded;
    bool machineUnlocked; // the first machine, after the Redeem button is tried
    int32_t rollsAfter;   // from 10
};

void PrintTo(const StoredStateCase& c, std::ostream* os) {
    PrintCaseName(c.what, os);
}

class PrizeVaultStoredState : public ::testing::TestWithParam<StoredStateCase> {};

// The state is written into the record before the vault opens, since the check against the
// achievement count happens on reading. The logged line is expected exactly when the loaded state
// differs from the stored one.
TEST_P(PrizeVaultStoredState, APrizeMarkedOpenBelowItsAchievementCountLoadsLocked) {
    const StoredStateCase& c = GetParam();
    PrizeVaultFixture::Options options;
    options.achievements = c.achievements;
    options.diceRolls = 10;
    PrizeVaultFixture f(options);
    std::vector<uint8_t> record = PrizeVaultFixture::ProgressRecord(0);
    Put32(record, PrizeStateOffset(c.prize), static_cast<uint32_t>(c.stored));
    f.WriteRecord(record);
    PrizeVaultClass* vault = f.Open();
    ASSERT_TRUE(vault);
    ASSERT_EQ(vault->GetLocation(), LocationPyramids);
    EXPECT_EQ(vault->GetPrizeState(c.prize), c.loaded) << c.what;
    EXPECT_EQ(f.Logged("below its achievement count"), c.stored != c.loaded) << c.what;

    ASSERT_TRUE(f.Click("PrizeBase" + std::to_string(c.prize)));
    f.Frame(15);
    // A redeemed prize shows neither the Redeem button nor the popup about too few achievements,
    // so it falls through both checks here.
    EXPECT_EQ(vault->FindButton("RedeemButton")->IsVisible(), c.loaded == PrizeUnlocked) << c.what;
    if (c.loaded == PrizeLocked) {
        EXPECT_EQ(vault->GetMessagePicture().GetTextureName(), PrizeVaultTables::NotEnoughAchievementsPopup) << c.what;
    }
    f.Click("RedeemButton"); // a hidden button takes no click
    f.Frame(20);
    // In the redeemed case the machine stays locked although its prize counts as taken: the unlock
    // flag is kept on its own and is not rebuilt from the prize state.
    EXPECT_EQ(vault->IsMachineUnlocked(0), c.machineUnlocked) << c.what;
    EXPECT_EQ(f.Roster().GetCurrentDiceRolls(), c.rollsAfter) << c.what;
    f.Leave();
    // Read again after leaving, so a save on the way out must not write a flag that the visit did
    // not earn.
    EXPECT_EQ(f.ReadRecord()[18], c.machineUnlocked ? 1 : 0) << c.what;
    EXPECT_EQ(PrizeVaultSaveRecord::ReadUnlockFlags(f.Stats(), f.PlayerId())[0], c.machineUnlocked) << c.what;
}

// The cases are named by number because their descriptions contain spaces, which GoogleTest does
// not accept in a test name.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrizeVaultStoredState,
    ::testing::Values(
        // Prize 9 opens the first machine at 80 achievements.
        StoredStateCase{"machine prize open at 79 of 80", 79, 9, PrizeUnlocked, PrizeLocked, false, 10},
        StoredStateCase{"machine prize open with no achievements", 0, 9, PrizeUnlocked, PrizeLocked, false, 10},
        StoredStateCase{"machine prize open at 80 of 80", 80, 9, PrizeUnlocked, PrizeUnlocked, true, 10},
        // Prize 3 gives 5 rolls at 20 achievements.
        StoredStateCase{"five rolls open at 19 of 20", 19, 3, PrizeUnlocked, PrizeLocked, false, 10},
        // A prize already taken stays taken: it gives nothing more either way.
        StoredStateCase{"machine prize redeemed at 0 of 80", 0, 9, PrizeRedeemed, PrizeRedeemed, false, 10}),
    [](const ::testing::TestParamInfo<StoredStateCase>& param) { return "Case" + std::to_string(param.index); });

TEST(PrizeVaultPrizes, TheFourMachinesUnlockInTheirOrderIntoTheirRecordBytes) {
    PrizeVaultFixture::Options options;
    options.achievements = 400;
    // 600,000,000 and 400,000,000 cents add up to the 1,000,000,000 that the final prize asks for.
    options.dreamWorldCents = 600000000;
    options.realWorldCents = 400000000;
    PrizeVaultFixture f(options);
    // With all but four prizes redeemed, each of the first three rooms is one prize short of
    // complete, so every Redeem below opens the way to the next room.
    f.WriteRecord(RecordWithRedeemed(AllPrizesBut({9, 19, 29, 36})));
    PrizeVaultClass* vault = f.Open();
    ASSERT_TRUE(vault);
    ASSERT_EQ(vault->GetLocation(), LocationPyramids);
    // The Oasis stays closed while a Pyramids prize is left.
    EXPECT_FALSE(vault->IsLocationOpen(LocationOasis, false));

    // The flag bytes do not follow the order of unlocking: prize 9 sets byte 18, prize 19 byte 21,
    // prize 29 byte 20 and prize 36 byte 19. The checks after each step pin down that mapping.
    Redeem(f, 9); // machine 261
    EXPECT_EQ(UnlockFlags(f.ReadRecord()), (std::vector<uint8_t>{1, 0, 0, 0}));
    ASSERT_TRUE(GoTo(f, LocationOasis));
    // Slots start again at 0 in every room, and the first three rooms hold ten prizes each. Slot 9
    // here is prize 10 + 9 = 19, and slot 6 in the Tomb is 30 + 6 = 36.
    Redeem(f, 9); // prize 19: machine 282
    EXPECT_EQ(UnlockFlags(f.ReadRecord()), (std::vector<uint8_t>{1, 0, 0, 1}));
    ASSERT_TRUE(GoTo(f, LocationRuins));
    Redeem(f, 9); // prize 29: machine 281
    EXPECT_EQ(UnlockFlags(f.ReadRecord()), (std::vector<uint8_t>{1, 0, 1, 1}));
    ASSERT_TRUE(GoTo(f, LocationTomb));
    ASSERT_TRUE(f.Click("PrizeBase6")); // prize 36, the final prize: machine 266
    f.Frame(5);
    EXPECT_EQ(vault->GetView(), VaultViewFinalMovie);
    // Read while the movie is still up: the unlock is on disk from the moment of the click and
    // does not depend on the movie being watched to its end.
    const std::vector<uint8_t> record = f.ReadRecord();
    EXPECT_EQ(UnlockFlags(record), (std::vector<uint8_t>{1, 1, 1, 1}));
    EXPECT_EQ(record[16], 1);
    EXPECT_EQ(Get32(record, PrizeStateOffset(36)), static_cast<uint32_t>(PrizeRedeemed));
    // The movie ends, a click closes it and the caption of the final prize shows.
    ASSERT_TRUE(f.FramesUntil([&] { return !vault->GetFinalMovie()->IsPlaying(); }));
    f.Frame(10);
    // The end of the movie alone does not bring the caption; the click has to come after it.
    f.ClickAt(512, 384);
    ASSERT_TRUE(f.FramesUntil([&] { return vault->FindButton("CloseButton")->IsVisible(); }, 200));
    EXPECT_EQ(vault->GetMessagePicture().GetTextureName(), PrizeVaultTables::PrizeKindPopups[PrizeKindFinalUnlock]);
}

struct FinalPrizeCase {
    const char* what;
    int64_t dreamCents, realCents;
    bool opens;
};

void PrintTo(const FinalPrizeCase& c, std::ostream* os) {
    PrintCaseName(c.what, os);
}

class PrizeVaultFinalPrize : public ::testing::TestWithParam<FinalPrizeCase> {};

// Everything but prize 36 is redeemed and the achievements are plentiful, so the balance alone
// decides between the movie and the requirements scroll.
TEST_P(PrizeVaultFinalPrize, OpensOnlyWithAThousandMillionCentsAtTheStartOfTheVisit) {
    const FinalPrizeCase& c = GetParam();
    PrizeVaultFixture::Options options;
    options.achievements = 400;
    options.dreamWorldCents = c.dreamCents;
    options.realWorldCents = c.realCents;
    PrizeVaultFixture f(options);
    f.WriteRecord(RecordWithRedeemed(AllPrizesBut({36})));
    PrizeVaultClass* vault = f.Open();
    ASSERT_TRUE(vault);
    ASSERT_EQ(vault->GetLocation(), LocationTomb) << c.what;
    // True although prize 36 is still open: the final prize does not count towards its own
    // condition.
    EXPECT_TRUE(vault->IsAllRedeemed()) << c.what;
    EXPECT_EQ(vault->IsBalanceGoalMet(), c.opens) << c.what;
    ASSERT_TRUE(f.Click("PrizeBase6")) << c.what;
    f.Frame(5);
    EXPECT_EQ(vault->IsFinalUnlockDone(), c.opens) << c.what;
    EXPECT_EQ(vault->IsMachineUnlocked(1), c.opens) << c.what;
    // Byte 19 belongs to machine 1, the one that the final prize unlocks.
    EXPECT_EQ(f.ReadRecord()[19], c.opens ? 1 : 0) << c.what;
    if (c.opens) {
        EXPECT_EQ(vault->GetView(), VaultViewFinalMovie) << c.what;
    } else {
        // The scroll state is 1 while it opens, 2 once it is open and 0 when it is closed. The
        // waits below go through these in order, because the closing click is made only on an open
        // scroll.
        EXPECT_EQ(vault->GetScrollState(), 1) << c.what << ": the requirements scroll opens instead";
        EXPECT_EQ(vault->GetPrizeState(36), PrizeUnlocked) << c.what;
        // The scroll opens, a click closes it, and the room takes input again.
        ASSERT_TRUE(f.FramesUntil([&] { return vault->GetScrollState() == 2; }, 100));
        f.ClickAt(512, 384);
        ASSERT_TRUE(f.FramesUntil([&] { return vault->GetScrollState() == 0; }, 100));
        EXPECT_TRUE(vault->GetMainGroup()->IsInputEnabled());
    }
}

// The two worlds are added: 600,000,000 + 399,999,999 is one cent short and fails, while 0 +
// 1,000,000,000 passes with nothing in the first world.
INSTANTIATE_TEST_SUITE_P(Cases, PrizeVaultFinalPrize,
                         ::testing::Values(FinalPrizeCase{"600M and 400M", 600000000, 400000000, true},
                                           FinalPrizeCase{"999,999,999", 600000000, 399999999, false},
                                           FinalPrizeCase{"all of it in one world", 0, 1000000000, true}),
                         [](const ::testing::TestParamInfo<FinalPrizeCase>& param) {
                             return "Case" + std::to_string(param.index);
                         });

struct BuyCase {
    int32_t vipPoints;
    bool bought;
    int32_t vipAfter;
};

void PrintTo(const BuyCase& c, std::ostream* os) {
    *os << "vip" << c.vipPoints;
}

class PrizeVaultBuy : public ::testing::TestWithParam<BuyCase> {};

// Prize 0 costs 100 points. The view opens either way, with BuyItButton when the points suffice
// and CloseButton when they do not.
TEST_P(PrizeVaultBuy, AnItemCostsItsPriceInVIPPointsAndNeverMore) {
    const BuyCase& c = GetParam();
    PrizeVaultFixture::Options options;
    options.achievements = 5;
    options.vipPoints = c.vipPoints;
    PrizeVaultFixture f(options);
    PrizeVaultClass* vault = f.Open();
    ASSERT_TRUE(vault);
    ASSERT_EQ(vault->GetPrizeState(0), PrizeUnlocked); // 100 points
    ASSERT_TRUE(f.Click("PrizeBase0"));
    f.Frame(15);
    EXPECT_EQ(vault->GetView(), VaultViewBuy);
    EXPECT_EQ(vault->FindButton("BuyItButton")->IsVisible(), c.bought);
    EXPECT_EQ(vault->FindButton("CloseButton")->IsVisible(), !c.bought);
    // The result is not asserted, as the button is hidden in the case that cannot pay. The click
    // is still made there, to show that it takes no points.
    f.Click("BuyItButton");
    f.Frame(20);
    EXPECT_EQ(f.Roster().GetCurrentVIPPoints(), c.vipAfter);
    // An item that could not be paid for stays unlocked rather than going back to locked, so it
    // remains on offer.
    EXPECT_EQ(vault->GetPrizeState(0), c.bought ? PrizeRedeemed : PrizeUnlocked);
    PlayerRecord onDisk;
    ASSERT_TRUE(f.ReadPlayerRecordFromDisk(onDisk));
    if (c.bought) {
        EXPECT_EQ(vault->GetView(), VaultViewPrize);
        // The points and the prize state live in two different files, and both have to be written
        // by the purchase itself, before the vault is left.
        EXPECT_EQ(onDisk.vipPoints, c.vipAfter);
        EXPECT_EQ(Get32(f.ReadRecord(), PrizeStateOffset(0)), static_cast<uint32_t>(PrizeRedeemed));
        ASSERT_TRUE(f.Click("ViewerCloseButton"));
        f.Frame(20);
        EXPECT_EQ(vault->GetView(), VaultViewRoom);
    } else {
        EXPECT_EQ(Get32(f.ReadRecord(), PrizeStateOffset(0)), static_cast<uint32_t>(PrizeUnlocked));
    }
}

// Exactly the price leaves 0, one point less buys nothing and keeps all 99, and 250 leaves 150.
INSTANTIATE_TEST_SUITE_P(Cases, PrizeVaultBuy,
                         ::testing::Values(BuyCase{100, true, 0}, BuyCase{99, false, 99}, BuyCase{250, true, 150}));

TEST(PrizeVaultPrizes, ExtraRollsAddFiveOnceAndARedeemedOneOnlyShowsItsCaption) {
    PrizeVaultFixture::Options options;
    options.achievements = 20;
    options.diceRolls = 2;
    PrizeVaultFixture f(options);
    PrizeVaultClass* vault = f.Open();
    ASSERT_TRUE(vault);
    Redeem(f, 3);
    EXPECT_EQ(f.Roster().GetCurrentDiceRolls(), 7);
    EXPECT_EQ(vault->GetPrizeState(3), PrizeRedeemed);
    PlayerRecord onDisk;
    ASSERT_TRUE(f.ReadPlayerRecordFromDisk(onDisk));
    EXPECT_EQ(onDisk.diceRolls, 7);
    // The bytes on disk equal what the vault would save now, so redeeming left no change waiting
    // for a later save.
    EXPECT_EQ(f.ReadRecord(), vault->BuildSaveRecord().ToBytes());

    // The second visit to the same prize must leave the count at 2 + 5 = 7; granting it again
    // would give 12.
    ASSERT_TRUE(f.Click("PrizeBase3"));
    f.Frame(15);
    EXPECT_FALSE(vault->FindButton("RedeemButton")->IsVisible());
    EXPECT_TRUE(vault->FindButton("CloseButton")->IsVisible());
    ASSERT_TRUE(f.Click("CloseButton"));
    f.Frame(20);
    EXPECT_EQ(f.Roster().GetCurrentDiceRolls(), 7);
}

TEST(PrizeVaultPrizes, AnAvatarUpgradeIsRedeemedAsSoonAsItsCountIsReached) {
    PrizeVaultFixture::Options options;
    options.achievements = 50;
    PrizeVaultFixture f(options);
    PrizeVaultClass* vault = f.Open();
    ASSERT_TRUE(vault);
    // No click comes before this check: at 50 achievements the upgrade goes directly to redeemed,
    // without passing through a Redeem button, while prize 16 is still locked.
    EXPECT_EQ(vault->GetPrizeState(6), PrizeRedeemed);
    EXPECT_EQ(vault->GetPrizeState(16), PrizeLocked);
}

TEST(PrizeVaultPrizes, TheCardTrickNeverDealsTheSameCardTwice) {
    PrizeVaultFixture f;
    PrizeVaultClass* vault = f.Open();
    ASSERT_TRUE(vault);
    PrizeVaultCardGamePrize* trick = vault->GetCardGame();
    ASSERT_TRUE(trick);
    std::set<std::vector<int>> seen;
    // 6,000 deals over 336 possible hands are about 18 for each. The seeds are fixed, so whether
    // every hand turns up is the same on each run.
    for (uint32_t seed = 1; seed <= 6000; ++seed) {
        SeedRandom(seed);
        trick->Deal();
        const std::vector<int> cards = {trick->GetCard(0), trick->GetCard(1), trick->GetCard(2)};
        for (int card : cards) {
            ASSERT_GE(card, 0);
            ASSERT_LT(card, 8);
        }
        ASSERT_NE(cards[0], cards[1]) << seed;
        ASSERT_NE(cards[0], cards[2]) << seed;
        ASSERT_NE(cards[1], cards[2]) << seed;
        // The vector keeps the order of the cards, so 0, 1, 2 and 2, 1, 0 count as two hands; that
        // is why 8 * 7 * 6 = 336 are expected and not the 56 unordered ones.
        seen.insert(cards);
    }
    // Every ordered hand of three of the eight cards can come up.
    EXPECT_EQ(seen.size(), 8u * 7u * 6u);
}

} // namespace
