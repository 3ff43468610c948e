// The Narrowick machine's features: the free spins and their triggers, the gift feature after every
// free spin (its prizes in draw order, the spins it adds, its wins paid once when a factory follows),
// the Elf Party's deals and win, and the toy factory's bears, values and result, each played as a
// player clicks.
#include "machines/downloads/Narrowick/VideoSlotNarrowick.h"

#include "engine/VarnixRandom.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "tests/machines/downloads/Narrowick/NarrowickProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

using namespace NarrowickTesting;

namespace {

using NW = VideoSlotNarrowick;
constexpr int Bet = 5;
constexpr int TotalBet = Bet * 20;

size_t CountLines(const HeadlessMachineDriver& driver, const std::string& text) {
    return static_cast<size_t>(std::count_if(driver.LogLines().begin(), driver.LogLines().end(),
                                             [&](const std::string& l) { return l.find(text) != std::string::npos; }));
}

int64_t SumAfter(const HeadlessMachineDriver& driver, const std::string& text) {
    int64_t sum = 0;
    for (const std::string& l : driver.LogLines()) {
        const size_t at = l.find(text);
        if (at != std::string::npos) sum += std::stoll(l.substr(at + text.size()));
    }
    return sum;
}

// The gifts placed on two cells by the player's clicks, then opened as the screen's clock runs.
void PlaceAndOpenGifts(NarrowickProbe& m, std::array<std::array<int, 2>, 2> cells) {
    for (const auto& cell : cells) {
        m.PointAtCell(cell[0], cell[1]);
        m.ReleaseOnReels();
    }
    for (int i = 0; i < 20 && m.GetFeatureState() != NW::FeatureIdle; ++i) {
        m.Age(2000);
        m.UpdateInGame();
    }
    EXPECT_EQ(m.GetFeatureState(), NW::FeatureIdle);
}

// The party played to its end, a door at a time in reel order.
void PlayParty(NarrowickProbe& m) {
    for (int i = 0; i < 5000 && m.GetFeatureState() != NW::FeatureIdle; ++i) {
        m.ClickWhatWaits();
        m.Age(700);
        m.UpdateInGame();
    }
    EXPECT_EQ(m.GetFeatureState(), NW::FeatureIdle);
}

void PlayFactory(NarrowickProbe& m) {
    for (int i = 0; i < 2000 && m.GetFeatureState() != NW::FeatureIdle; ++i) {
        m.ClickWhatWaits();
        m.Age(300);
        m.UpdateFactory();
    }
    EXPECT_EQ(m.GetFeatureState(), NW::FeatureIdle);
}

int CountRecords(const std::vector<WinRecord>& wins, const std::string& prefix) {
    return static_cast<int>(std::count_if(wins.begin(), wins.end(), [&](const WinRecord& w) {
        return w.text.compare(0, prefix.size(), prefix) == 0;
    }));
}

} // namespace

// --- free spins ----------------------------------------------------------------------------------------

TEST(VideoSlotNarrowickFeaturesTest, ThreeFourOrFiveFreeSpinSymbolsGiveSixTenOrFifteenSpinsOutsideFreeSpinsOnly) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<NarrowickProbe>();
    const struct {
        Stops stops;
        bool triggers;
        int spins;
    } cases[] = {{QuietStops, false, 0}, {ThreeFreeSpinStops, true, 6}, {FourFreeSpinStops, true, 10},
                 {FiveFreeSpinStops, true, 15}};
    for (const auto& c : cases) {
        m->ShowStops(c.stops);
        m->SetFreeSpinsLeft(0);
        EXPECT_EQ(m->CheckFreeSpinsTrigger(), c.triggers);
        EXPECT_EQ(m->GetFreeSpinsLeft(), c.spins);
        m->SetInFreeSpins(true);
        m->SetFreeSpinsLeft(2);
        EXPECT_FALSE(m->CheckFreeSpinsTrigger());
        EXPECT_EQ(m->GetFreeSpinsLeft(), 2);
        m->SetInFreeSpins(false);
    }
}

// A round from a paid spin to its end as a player plays it: the banner waits for its click, every
// free spin is followed by a gift feature, the round's total is what the gifts paid (the free-spin
// windows pay no line), and the credits end at the bet taken, the trigger's lines and the round.
TEST(VideoSlotNarrowickFeaturesTest, EveryFreeSpinIsFollowedByAGiftFeatureAndTheRoundIsPaidOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<NarrowickProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("50"));
    const int64_t before = m->GetCredits();
    m->QueueStops(ThreeFreeSpinStops);
    m->QueueStops(FreeQuietStops, 60);
    ASSERT_TRUE(driver.MaxBet());
    // The banner holds the round until it is clicked.
    for (int i = 0; i < 2000 && m->GetFeatureState() != NW::FreeSpinsBanner; ++i)
        driver.Frame();
    ASSERT_EQ(m->GetFeatureState(), NW::FreeSpinsBanner);
    driver.Frame(200);
    EXPECT_FALSE(m->IsInFreeSpins());
    ASSERT_TRUE(PlayByHand(driver, *m));
    const size_t gifts = CountLines(driver, "Dev Mode: Narrowick gift feature triggered");
    EXPECT_EQ(static_cast<int>(gifts), m->SpinsPrepared() - 1);
    EXPECT_GE(gifts, 6u);
    const int64_t round = SumAfter(driver, "Dev Mode: Narrowick free spins paid ");
    EXPECT_EQ(CountLines(driver, "Dev Mode: Narrowick free spins paid "), 1u);
    EXPECT_EQ(round, SumAfter(driver, "Dev Mode: Narrowick gift feature paid "));
    EXPECT_GE(round, static_cast<int64_t>(gifts) * 2 * TotalBet * 93 / 100 / 2) << "most gifts hold credits";
    // Sleigh x2 on line 9 and Sleigh x3 on line 13: 2 + 8 a credit.
    EXPECT_EQ(m->GetCredits(), before - TotalBet + 10 * Bet + round);
    const std::vector<uint8_t> session = m->SessionBytes();
    ASSERT_EQ(session.size(), 160u);
    EXPECT_EQ(LittleEndian::Get32(session, 88), 1u);
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(session, 104)), round);
}

// The gift feature's end in free spins: three, four or five free-spin symbols add 2, 5 or 10 spins
// with a "Spins Added:" record; fewer add none.
TEST(VideoSlotNarrowickFeaturesTest, TheGiftFeatureEndAddsTwoFiveOrTenSpinsForThreeFourOrFiveFreeSpinSymbols) {
    constexpr int Fs = T::SymbolFreeSpin, Ki = T::SymbolKing, Qu = T::SymbolQueen, Do = T::SymbolDoll;
    const struct {
        NarrowickProbe::Window window;
        int symbols;
        int added;
    } cases[] = {{{{{Fs, Do, Fs, Ki, Ki}, {Ki, Ki, Qu, Qu, Do}, {Do, Qu, Ki, Do, Qu}}}, 2, 0},
                 {{{{Fs, Do, Fs, Ki, Fs}, {Ki, Ki, Qu, Qu, Do}, {Do, Qu, Ki, Do, Qu}}}, 3, 2},
                 {{{{Fs, Do, Fs, Ki, Fs}, {Ki, Fs, Qu, Qu, Do}, {Do, Qu, Ki, Do, Qu}}}, 4, 5},
                 {{{{Fs, Do, Fs, Ki, Fs}, {Ki, Fs, Qu, Qu, Do}, {Do, Qu, Ki, Fs, Qu}}}, 5, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.symbols);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        auto* m = driver.Start<NarrowickProbe>();
        ASSERT_TRUE(driver.Load());
        m->SetBetAndLines(Bet, 20);
        m->SetInFreeSpins(true);
        m->SetFreeSpinsLeft(3);
        m->SetWindow(c.window);
        ASSERT_TRUE(m->CheckInGameBonusTrigger());
        EXPECT_EQ(m->GetInGameMode(), NW::ModeGifts);
        EXPECT_EQ(m->GetInGameBonusTriggerTime(), 0) << "the gifts start at once";
        m->OpenInGameBonus();
        for (int reel = 0; reel < 5; ++reel)
            for (int row = 1; row <= 3; ++row)
                m->SetGiftPrize(reel, row, T::GiftCredits, TotalBet);
        PlaceAndOpenGifts(*m, {{{0, 2}, {1, 2}}});
        EXPECT_EQ(m->GetFreeSpinsLeft(), 3 + c.added);
        const auto added = std::find_if(m->GetWins().begin(), m->GetWins().end(),
                                        [](const WinRecord& w) { return w.text.rfind("Spins Added:", 0) == 0; });
        if (c.added == 0) {
            EXPECT_EQ(added, m->GetWins().end());
            continue;
        }
        ASSERT_NE(added, m->GetWins().end());
        EXPECT_EQ(added->text, "Spins Added:" + std::to_string(c.added));
        EXPECT_EQ(added->count, c.symbols);
        EXPECT_EQ(added->amount, 0);
    }
}

// The prizes of the 30 cells in cell order from the generator: p = draw % 100 (below 93 credits,
// below 98 the bonus symbol, else spins), credits and spins a further draw % 9 of 1,1,1,1,1,2,2,2,3.
TEST(VideoSlotNarrowickFeaturesTest, GiftPrizesAreDrawnInCellOrderAndCreditsAreOneTwoOrThreeTotalBets) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<NarrowickProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(Bet, 20);
    m->SetInFreeSpins(true);
    std::set<int> credits, spins;
    int bonus = 0;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        SeedRandom(seed);
        std::vector<uint32_t> draws(100);
        for (uint32_t& d : draws)
            d = RandomUInt32();
        SeedRandom(seed);
        m->SetMode(NW::ModeGifts);
        m->OpenInGameBonus();
        size_t next = 0;
        for (int reel = 0; reel < 5; ++reel)
            for (int cell = 0; cell < 6; ++cell) {
                const NW::NarrowickGiftCell& gift = m->GetGiftCell(reel, cell);
                const uint32_t p = draws[next++] % 100;
                const int table[9] = {1, 1, 1, 1, 1, 2, 2, 2, 3};
                if (p < 93) {
                    EXPECT_EQ(gift.prizeKind, T::GiftCredits);
                    EXPECT_EQ(gift.prizeValue, table[draws[next++] % 9] * TotalBet);
                    credits.insert(gift.prizeValue);
                } else if (p < 98) {
                    EXPECT_EQ(gift.prizeKind, T::GiftBonusSymbol);
                    EXPECT_EQ(gift.prizeValue, T::SymbolBonus);
                    ++bonus;
                } else {
                    EXPECT_EQ(gift.prizeKind, T::GiftExtraSpins);
                    EXPECT_EQ(gift.prizeValue, table[draws[next++] % 9]);
                    spins.insert(gift.prizeValue);
                }
            }
    }
    EXPECT_EQ(credits, (std::set<int>{100, 200, 300}));
    EXPECT_GT(bonus, 0);
    EXPECT_FALSE(spins.empty());
}

// Opened gifts: credits add a "Gift Paid:" record, one spin "Spin Added:1", more "Spins Added:";
// the bonus symbol takes the cell's place. Clicks on a gift already placed or off the reels do nothing.
TEST(VideoSlotNarrowickFeaturesTest, OpenedGiftsPayCreditsAddSpinsOrPutABonusSymbolOnTheReels) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<NarrowickProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(Bet, 20);
    m->SetInFreeSpins(true);
    m->LoadFreeSpinReelStrips();
    const struct {
        int kind, value;
        std::string text;
        int spinsAdded;
    } cases[] = {{T::GiftCredits, 300, "Gift Paid:300", 0},
                 {T::GiftExtraSpins, 1, "Spin Added:1", 1},
                 {T::GiftExtraSpins, 3, "Spins Added:3", 3},
                 {T::GiftBonusSymbol, T::SymbolBonus, "", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind * 10 + c.value);
        m->ShowStops(FreeQuietStops);
        m->SetFreeSpinsLeft(4);
        m->SetMode(NW::ModeGifts);
        m->OpenInGameBonus();
        m->SetGiftPrize(2, 1, c.kind, c.value);
        m->SetGiftPrize(0, 3, T::GiftCredits, 100);
        m->PointAtCell(2, 1);
        m->ReleaseOnReels();
        m->ReleaseOnReels(); // the same cell again: already placed
        m->PointAway();
        m->ReleaseOnReels(); // off the reels
        EXPECT_EQ(m->GetGiftsLeft(), 1);
        PlaceAndOpenGifts(*m, {{{0, 3}, {0, 3}}});
        EXPECT_TRUE(m->AreGiftPrizesShown());
        EXPECT_TRUE(m->GetGiftCell(2, 1).opened);
        EXPECT_TRUE(m->GetGiftCell(0, 3).opened);
        EXPECT_EQ(m->GetFreeSpinsLeft(), 4 + c.spinsAdded);
        EXPECT_EQ(CountRecords(m->GetWins(), "Gift Paid:100"), 1);
        if (c.kind == T::GiftBonusSymbol) {
            EXPECT_EQ(m->GetReel(2).cells[1].symbol, T::SymbolBonus);
            EXPECT_EQ(m->GetWins().size(), 1u);
        } else {
            ASSERT_EQ(CountRecords(m->GetWins(), c.text), 1);
        }
        // The prizes stay shown until the next spin.
        m->StartSpinState();
        EXPECT_FALSE(m->AreGiftPrizesShown());
    }
}

// In free spins, two bonus symbols and a gift's bonus symbol open the factory after the gifts: the
// gift's credits leave the list as the factory opens and come back once as the spin is evaluated with
// the factory's "Bonus Paid:".
TEST(VideoSlotNarrowickFeaturesTest, GiftWinsArePaidOnceWhenAFactoryFollows) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<NarrowickProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(Bet, 20);
    m->SetInFreeSpins(true);
    m->SetFreeSpinsLeft(2);
    m->LoadFreeSpinReelStrips();
    m->ShowStops(FreeTwoBonusStops);
    m->StartSpinState();
    // During free spins the landed bonus symbols wait for the gifts.
    EXPECT_FALSE(m->CheckBonusGameTrigger());
    ASSERT_TRUE(m->CheckInGameBonusTrigger());
    m->OpenInGameBonus();
    m->SetGiftPrize(0, 1, T::GiftBonusSymbol, T::SymbolBonus);
    m->SetGiftPrize(1, 1, T::GiftCredits, 200);
    PlaceAndOpenGifts(*m, {{{0, 1}, {1, 1}}});
    ASSERT_EQ(m->Phase(), PhaseBonusGameTriggered);
    EXPECT_TRUE(m->IsPendingGiftWinsFlag());
    EXPECT_EQ(CountRecords(m->GetWins(), "Gift Paid:"), 0);
    m->OpenBonus();
    ASSERT_EQ(m->GetBearsLeft(), 3);
    for (int b = 0; b < 3; ++b)
        m->SetBear(b, {false, false, false}, {0, 0, 0});
    PlayFactory(*m);
    // The window (bonus symbol in reel 1 row 1) pays no line: the gift's 200 and the factory's one
    // total bet.
    EXPECT_EQ(CountRecords(m->GetWins(), "Gift Paid:200"), 1);
    EXPECT_EQ(CountRecords(m->GetWins(), "Bonus Paid:100"), 1);
    EXPECT_EQ(m->GetWins().size(), 2u);
    EXPECT_EQ(m->PendingWin(), 300);
}

// In developer mode a gift whose prize is the bonus symbol names the cell it turns in the game's log;
// a gift of credits writes no such line.
TEST(VideoSlotNarrowickFeaturesTest, AGiftTurningItsCellIntoTheBonusSymbolLogsTheCell) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<NarrowickProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(Bet, 20);
    m->SetInFreeSpins(true);
    m->SetFreeSpinsLeft(2);
    m->LoadFreeSpinReelStrips();
    m->ShowStops(FreeTwoBonusStops);
    m->StartSpinState();
    ASSERT_TRUE(m->CheckInGameBonusTrigger());
    m->OpenInGameBonus();
    m->SetGiftPrize(0, 1, T::GiftBonusSymbol, T::SymbolBonus);
    m->SetGiftPrize(1, 1, T::GiftCredits, 200);
    PlaceAndOpenGifts(*m, {{{0, 1}, {1, 1}}});
    EXPECT_EQ(m->GetReel(0).cells[1].symbol, T::SymbolBonus);
    EXPECT_EQ(CountLines(driver, "Dev Mode: Narrowick gift turned reel 1 row 1 into the bonus symbol"), 1u);
    EXPECT_EQ(CountLines(driver, "gift turned"), 1u);
}

// --- the Elf Party -------------------------------------------------------------------------------------

// The first deal: every scatter a party door of 1-2, 1-10 or 5-50 figures for 3, 4 or 5 scatters,
// each worth the total bet. After the first door one closed door is empty and the others hold 1,
// 2-5 or 10-30 figures.
TEST(VideoSlotNarrowickFeaturesTest, ElfPartyDealsFollowTheScatterCount) {
    const struct {
        Stops stops;
        int scatters;
        int firstLow, firstHigh, laterLow, laterHigh;
    } cases[] = {{ThreeScatterStops, 3, 1, 2, 1, 1}, {FourScatterStops, 4, 1, 10, 2, 5}, {FiveScatterStops, 5, 5, 50, 10, 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scatters);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        auto* m = driver.Start<NarrowickProbe>();
        ASSERT_TRUE(driver.Load());
        m->SetBetAndLines(Bet, 20);
        std::set<int> first, later;
        for (uint32_t seed = 1; seed <= 150; ++seed) {
            SeedRandom(seed);
            m->ShowStops(c.stops);
            ASSERT_TRUE(m->CheckInGameBonusTrigger());
            ASSERT_EQ(m->GetInGameMode(), NW::ModeParty);
            m->OpenInGameBonus();
            int doors = 0;
            int firstReel = -1, firstRow = -1;
            for (int reel = 0; reel < 5; ++reel)
                for (int row = 1; row <= 3; ++row) {
                    const NW::NarrowickPartyCell& cell = m->GetPartyCell(reel, row);
                    EXPECT_EQ(cell.door, m->GetReel(reel).cells[row].symbol == T::SymbolScatter);
                    if (!cell.door) continue;
                    ++doors;
                    if (firstReel < 0) firstReel = reel, firstRow = row;
                    EXPECT_EQ(cell.kind, 1);
                    EXPECT_EQ(static_cast<int>(cell.figures.size()), cell.figuresLeft);
                    for (const auto& figure : cell.figures)
                        EXPECT_EQ(figure.value, TotalBet);
                    first.insert(cell.figuresLeft);
                }
            ASSERT_EQ(doors, c.scatters);
            m->PointAtCell(firstReel, firstRow);
            m->ReleaseOnReels();
            ASSERT_EQ(m->GetFeatureState(), NW::PartyDoor);
            m->ReleaseOnReels(); // figures still coming out: no other door opens
            for (int i = 0; i < 500 && m->GetFeatureState() != NW::PartyChoosing; ++i) {
                m->Age(700);
                m->UpdateInGame();
            }
            ASSERT_EQ(m->GetDealCount(), 2);
            int empty = 0;
            for (int reel = 0; reel < 5; ++reel)
                for (int row = 1; row <= 3; ++row) {
                    const NW::NarrowickPartyCell& cell = m->GetPartyCell(reel, row);
                    if (!cell.door || cell.opened) continue;
                    if (cell.kind == 0) {
                        ++empty;
                        EXPECT_TRUE(cell.figures.empty());
                        continue;
                    }
                    later.insert(cell.figuresLeft);
                    EXPECT_EQ(static_cast<int>(cell.figures.size()), cell.figuresLeft);
                }
            EXPECT_EQ(empty, 1);
        }
        EXPECT_EQ(*first.begin(), c.firstLow);
        EXPECT_EQ(*first.rbegin(), c.firstHigh);
        EXPECT_EQ(*later.begin(), c.laterLow);
        EXPECT_EQ(*later.rbegin(), c.laterHigh);
    }
}

// The party's win is the total bet for every figure out of an opened party door, paid by an
// "Elf Party Paid:" record with the spin and counted in the record's block at 112.
TEST(VideoSlotNarrowickFeaturesTest, ThePartyWinIsTheTotalBetForEveryFigureReleased) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<NarrowickProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("50"));
    for (const Stops& stops : {ThreeScatterStops, FourScatterStops, FiveScatterStops}) {
        m->SetBetAndLines(Bet, 20);
        m->ShowStops(stops);
        ASSERT_TRUE(m->CheckInGameBonusTrigger());
        m->OpenInGameBonus();
        PlayParty(*m);
        int figures = 0;
        for (int reel = 0; reel < 5; ++reel)
            for (int row = 1; row <= 3; ++row) {
                const NW::NarrowickPartyCell& cell = m->GetPartyCell(reel, row);
                if (cell.opened && cell.kind == 1) figures += static_cast<int>(cell.figures.size());
            }
        EXPECT_GT(figures, 0);
        EXPECT_EQ(m->GetInGameBonusTotal(), static_cast<int64_t>(figures) * TotalBet);
        EXPECT_EQ(CountRecords(m->GetWins(), "Elf Party Paid:" + FormatMoney64(figures * TotalBet, MoneyFormatUnitsNoSymbol)), 1);
    }
    const std::vector<uint8_t> session = m->SessionBytes();
    EXPECT_EQ(LittleEndian::Get32(session, 112), 3u);
}

// --- the toy factory ---------------------------------------------------------------------------------------

TEST(VideoSlotNarrowickFeaturesTest, TheFactoryHasABearPerBonusSymbolAtMostFiveDrawnAsItOpens) {
    constexpr int B = T::SymbolBonus, Ki = T::SymbolKing, Qu = T::SymbolQueen;
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<NarrowickProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(Bet, 20);
    const struct {
        NarrowickProbe::Window window;
        int bears;
    } cases[] = {{{{{B, Ki, B, Qu, B}, {Ki, Qu, Ki, Qu, Ki}, {Qu, Ki, Qu, Ki, Qu}}}, 3},
                 {{{{B, B, B, B, Ki}, {Ki, Qu, Ki, Qu, Ki}, {Qu, Ki, Qu, Ki, Qu}}}, 4},
                 {{{{B, B, B, B, B}, {Ki, Qu, Ki, Qu, Ki}, {Qu, Ki, Qu, Ki, Qu}}}, 5},
                 {{{{B, B, B, B, B}, {B, Qu, Ki, Qu, Ki}, {Qu, Ki, B, Ki, Qu}}}, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bears);
        m->SetWindow(c.window);
        SeedRandom(216);
        std::vector<uint32_t> draws(60);
        for (uint32_t& d : draws)
            d = RandomUInt32();
        SeedRandom(216);
        m->OpenBonus();
        ASSERT_EQ(m->BearCount(), c.bears);
        EXPECT_EQ(m->GetBearsLeft(), c.bears);
        // Three draws an elf worker as it wakes idle, then six a bear.
        size_t next = 9;
        const int values[10] = {1, 1, 1, 2, 2, 2, 3, 3, 4, 5};
        for (const NW::NarrowickPartSprite& bear : m->GetBears()) {
            EXPECT_EQ(bear.works[0], (draws[next++] & 1) == 0);
            EXPECT_EQ(bear.works[1], (draws[next++] & 1) == 0);
            EXPECT_EQ(bear.works[2], draws[next++] % 5 == 0);
            EXPECT_EQ(bear.values[0], values[draws[next++] % 10] * TotalBet);
            EXPECT_EQ(bear.values[1], values[draws[next++] % 10] * TotalBet);
            EXPECT_EQ(bear.values[2], values[draws[next++] % 10]);
        }
    }
}

// Played bear by bear: the first two elves' values go to the credits, the third's to the multiplier
// (from 1); nothing built gives one total bet. A click on the chute while a bear travels does nothing;
// the end's click counts once the result image is shown.
TEST(VideoSlotNarrowickFeaturesTest, TheFactoryPaysItsCreditsTimesTheMultiplier) {
    constexpr int B = T::SymbolBonus, Ki = T::SymbolKing, Qu = T::SymbolQueen;
    const struct {
        const char* name;
        std::vector<std::array<bool, 3>> works;
        std::vector<std::array<int, 3>> values;
        int64_t credits;
        int multiplier;
    } cases[] = {
        {"nothing built", {{false, false, false}, {false, false, false}, {false, false, false}}, {{100, 100, 1}, {100, 100, 1}, {100, 100, 1}}, TotalBet, 1},
        {"a third elf's 2", {{false, false, true}, {false, false, false}, {false, false, false}}, {{100, 100, 2}, {100, 100, 1}, {100, 100, 1}}, TotalBet, 3},
        {"credits and multipliers", {{true, true, false}, {true, false, true}, {false, false, true}}, {{200, 300, 4}, {100, 500, 2}, {400, 400, 1}}, 600, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        auto* m = driver.Start<NarrowickProbe>();
        ASSERT_TRUE(driver.Load());
        m->SetBetAndLines(Bet, 20);
        m->SetWindow({{{B, Ki, B, Qu, B}, {Ki, Qu, Ki, Qu, Ki}, {Qu, Ki, Qu, Ki, Qu}}});
        m->OpenBonus();
        for (int b = 0; b < 3; ++b)
            m->SetBear(b, c.works[static_cast<size_t>(b)], c.values[static_cast<size_t>(b)]);
        EXPECT_EQ(m->GetFeatureState(), NW::FactoryWaitChute);
        m->PointAway();
        m->ReleaseOnFactory();
        EXPECT_EQ(m->GetFeatureState(), NW::FactoryWaitChute) << "the chute takes a click on its button";
        m->PointAtChute();
        m->ReleaseOnFactory();
        EXPECT_EQ(m->GetFeatureState(), NW::FactoryDropping);
        EXPECT_EQ(m->GetBearsLeft(), 2);
        m->ReleaseOnFactory();
        EXPECT_EQ(m->GetBearsLeft(), 2) << "a bear on its way";
        for (int i = 0; i < 2000 && m->GetFeatureState() != NW::FactoryResult; ++i) {
            m->ClickWhatWaits();
            m->Age(300);
            m->UpdateFactory();
        }
        ASSERT_EQ(m->GetFeatureState(), NW::FactoryResult);
        EXPECT_EQ(m->GetFactoryCredits(), c.credits);
        EXPECT_EQ(m->GetFactoryMultiplier(), c.multiplier);
        EXPECT_EQ(m->GetBonusGameTotal(), c.credits * c.multiplier);
        m->ReleaseOnFactory();
        EXPECT_EQ(m->GetFeatureState(), NW::FactoryResult) << "the result image is still fading in";
        m->Age(600);
        m->ReleaseOnFactory();
        EXPECT_EQ(m->GetFeatureState(), NW::FeatureIdle);
        // The spin is evaluated with the factory's record, once.
        EXPECT_EQ(CountRecords(m->GetWins(), "Bonus Paid:" + FormatMoney64(c.credits * c.multiplier, MoneyFormatUnitsNoSymbol)), 1);
        EXPECT_FALSE(m->IsFactoryAwarded());
    }
}

// A factory from a paid spin: three bonus symbols, the bears dropped by the player, the spin's lines
// and the factory paid together once; the round in the record's block at 136.
TEST(VideoSlotNarrowickFeaturesTest, AFactoryFromAPaidSpinIsPaidWithItsSpinAndRecorded) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<NarrowickProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("50"));
    const int64_t before = m->GetCredits();
    m->QueueStops(FourBonusStops);
    ASSERT_TRUE(driver.MaxBet());
    for (int i = 0; i < 5000 && m->GetFeatureState() != NW::FactoryWaitChute; ++i)
        driver.Frame();
    ASSERT_EQ(m->GetBearsLeft(), 4);
    const int64_t factory = m->FactoryWinAsDrawn();
    // Worked apart: the credits of the first two elves where they work, times 1 + the third's values.
    int64_t credits = 0, multiplier = 1;
    for (const auto& bear : m->GetBears()) {
        credits += (bear.works[0] ? bear.values[0] : 0) + (bear.works[1] ? bear.values[1] : 0);
        multiplier += bear.works[2] ? bear.values[2] : 0;
    }
    EXPECT_EQ(factory, (credits == 0 ? TotalBet : credits) * multiplier);
    ASSERT_TRUE(PlayByHand(driver, *m));
    // Logo x3 on line 1: 12 a credit.
    EXPECT_EQ(m->GetCredits(), before - TotalBet + 12 * Bet + factory);
    const std::vector<uint8_t> session = m->SessionBytes();
    EXPECT_EQ(LittleEndian::Get32(session, 136), 1u);
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(session, 152)), factory);
    EXPECT_EQ(CountLines(driver, "Dev Mode: Narrowick factory bonus paid "), 1u);
}
