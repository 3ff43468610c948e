// The chariot race: its draws at a total bet of 15, a race played by the clock with the player's
// clicks and paid as one "Bonus Paid:" record with the spin that won it, the clicks it ignores, the
// tie shuffle, and leaving at each of its steps against a ledger worked apart from the machine.
//
// The race is won by the Real World stops 10 10 1 1 1 (row 1):
//   row 1: Trumpet Trumpet Swords Swords Swords
//   row 2: Parth   Parth   Green  Green  Green
//   row 3: Chariot Chariot Bonus  Bonus  Bonus
// The bonus symbol on reels 3, 4 and 5 starts the race. Lines: 3 (row 3), 7 (3 3 2 1 1: Chariot
// Chariot Green Swords Swords) and 11 (3 3 2 3 3: Chariot Chariot Green Bonus Bonus) pay two
// Chariots, 3 each; nothing else pays: 9 a credit.
#include "machines/downloads/Lurmont/VideoSlotLurmont.h"

#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "tests/machines/downloads/Lurmont/LurmontProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

namespace T = VideoSlotLurmontTables;
using V = VideoSlotLurmont;

namespace {

constexpr int64_t RaceSpinLines = 9; // the race spin's own lines a credit, worked out above

std::vector<uint8_t> StoredRecord(HeadlessMachineDriver& driver) {
    std::vector<uint8_t> record(112, 0);
    EXPECT_EQ(driver.Stats().ReadStats(V::GameId, driver.PlayerId(), record.data(), 112, false), 112);
    return record;
}

// The race spin at one credit on 15 lines, played until the race's screen is up.
void PlayToRace(HeadlessMachineDriver& driver, LurmontProbe& m) {
    ASSERT_TRUE(driver.Insert("20"));
    m.SetBetAndLines(1, 15);
    m.LandNextSpinsOn({10, 10, 1, 1, 1});
    ASSERT_TRUE(driver.Spin());
    for (int i = 0; i < 3000 && m.Phase() != PhaseBonusGame; ++i)
        driver.Frame();
    ASSERT_EQ(m.Phase(), PhaseBonusGame);
    ASSERT_EQ(m.GetBonusState(), V::RaceChooseChariot);
}

} // namespace

TEST(VideoSlotLurmontRaceTest, AtATotalBetOf15ThePrizesAndSlotsAreDrawnInTheirRanges) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<LurmontProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 15);
    std::set<int> thirdSlot;
    std::set<int> firstPrizes;
    for (int race = 0; race < 200; ++race) {
        m->EnterRace();
        ASSERT_EQ(m->GetBonusState(), V::RaceChooseChariot);
        EXPECT_EQ(m->BonusTotal(), 0);
        const int bases[5] = {17, 13, 9, 5, 1};
        for (int p = 0; p < 5; ++p) {
            const int prize = m->GetPlacePrize(p);
            EXPECT_EQ(prize % 15, 0) << prize;
            EXPECT_GE(prize, bases[p] * 15);
            EXPECT_LE(prize, (bases[p] + 3) * 15);
        }
        EXPECT_GE(m->GetPlacePrize(0), 255);
        EXPECT_LE(m->GetPlacePrize(0), 300);
        EXPECT_GE(m->GetPlacePrize(4), 15);
        EXPECT_LE(m->GetPlacePrize(4), 60);
        firstPrizes.insert(m->GetPlacePrize(0));
        std::vector<int> slots = {m->GetMultiplier(0), m->GetMultiplier(1), m->GetMultiplier(2)};
        std::sort(slots.begin(), slots.end());
        ASSERT_EQ(slots[0], 1);
        ASSERT_EQ(slots[1], 2);
        EXPECT_TRUE(slots[2] == 3 || slots[2] == 4 || slots[2] == 5 || slots[2] == 7) << slots[2];
        thirdSlot.insert(slots[2]);
        for (int r = 0; r < 5; ++r)
            EXPECT_EQ(m->GetRacer(r).place, r) << "racers start in their own order";
        m->SetBonusState(V::BonusIdle);
    }
    EXPECT_EQ(thirdSlot, (std::set<int>{3, 4, 5, 7}));
    EXPECT_EQ(firstPrizes, (std::set<int>{255, 270, 285, 300}));
}

TEST(VideoSlotLurmontRaceTest, ARacePlayedByTheClockPaysItsPlaceTimesTheSlotWithTheSpin) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<LurmontProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t balance = driver.RealBalanceOnDisk();
    PlayToRace(driver, *m);
    // Hovering a chariot lights it with the mouse-over sound; off every chariot nothing is lit.
    m->PointAtChariot(2);
    driver.Frame();
    EXPECT_EQ(m->GetChosenRacer(), 2);
    EXPECT_NE(m->GetLastOwnSound().find("LurmontMouseOver.ogg"), std::string::npos);
    m->PointAway();
    driver.Frame();
    EXPECT_EQ(m->GetChosenRacer(), -1);
    m->Release();
    EXPECT_EQ(m->GetBonusState(), V::RaceChooseChariot) << "a click off every chariot does nothing";
    m->PointAtChariot(2);
    m->Release();
    ASSERT_EQ(m->GetBonusState(), V::RaceStarting);
    EXPECT_NE(m->GetLastOwnSound().find("LurmontStartRace.ogg"), std::string::npos);
    ASSERT_TRUE(FramesUntil(driver, *m, V::RaceRunning));
    m->PointAtChariot(4);
    m->Release();
    EXPECT_EQ(m->GetChosenRacer(), 2) << "a click while the race runs does nothing";
    EXPECT_GE(m->GetRaceDuration(), 14000u);
    EXPECT_LE(m->GetRaceDuration(), 14004u);
    ASSERT_TRUE(FramesUntil(driver, *m, V::RaceShowPlace));
    EXPECT_TRUE(m->IsLineCrossed());
    EXPECT_LE(m->GetFinishLineX(), -0.0625f);
    std::set<int> places;
    for (int r = 0; r < 5; ++r)
        places.insert(m->GetRacer(r).place);
    EXPECT_EQ(places, (std::set<int>{0, 1, 2, 3, 4}));
    const int place = m->GetRacer(2).place;
    ASSERT_TRUE(FramesUntil(driver, *m, V::RaceChooseMultiplier));
    EXPECT_EQ(m->GetRacer(2).place, place) << "the places stand once the finish has begun";
    m->PointAtSlot(1);
    m->Release();
    ASSERT_EQ(m->GetBonusState(), V::RaceRevealMultiplier);
    m->PointAtSlot(0);
    m->Release();
    EXPECT_EQ(m->GetChosenMultiplier(), 1) << "a second click on a slot does nothing";
    ASSERT_TRUE(FramesUntil(driver, *m, V::RaceAwaitCollect));
    const int64_t race = static_cast<int64_t>(m->GetMultiplier(1)) * m->GetPlacePrize(place);
    EXPECT_EQ(m->BonusTotal(), race);
    m->Release();
    EXPECT_EQ(m->GetBonusState(), V::BonusIdle);
    EXPECT_EQ(m->Screen(), ScreenReels);
    // The race is one "Bonus Paid:" record of the bonus cells, paid with the spin's lines.
    int raceRecords = 0;
    for (const WinRecord& w : m->GetWins()) {
        if (w.text.rfind("Bonus Paid:", 0) != 0) continue;
        ++raceRecords;
        EXPECT_EQ(w.kind, WinKindScatterAdjacent);
        EXPECT_EQ(std::vector<int>(w.symbols.begin(), w.symbols.end()), std::vector<int>{T::SymbolBonus});
        EXPECT_EQ(w.amount, race);
    }
    EXPECT_EQ(raceRecords, 1);
    EXPECT_EQ(m->PendingWin(), RaceSpinLines + race);
    ASSERT_TRUE(driver.WaitForIdle());
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    driver.Leave();
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (RaceSpinLines + race - 15) * cents);
    const std::vector<uint8_t> record = StoredRecord(driver);
    EXPECT_EQ(LittleEndian::Get32(record, 88), 1u);
    EXPECT_EQ(LittleEndian::Get64(record, 96), static_cast<uint64_t>(race));
    EXPECT_EQ(LittleEndian::Get64(record, 104), static_cast<uint64_t>(race));
}

TEST(VideoSlotLurmontRaceTest, TiedChariotsMaySwapPlacesWhenTheFinishBegins) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<LurmontProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 15);
    int swapped = 0;
    for (int i = 0; i < 40; ++i) {
        m->EnterRace();
        // Racers 1 and 3 level, the others apart.
        const float drifts[5] = {0.1f, 0.05f, -0.1f, 0.05f, -0.2f};
        const int places[5] = {0, 1, 3, 2, 4};
        for (int r = 0; r < 5; ++r) {
            m->SetDrift(r, drifts[r]);
            m->SetPlace(r, places[r]);
        }
        m->ShuffleTiedPlaces();
        EXPECT_EQ(m->GetRacer(0).place, 0);
        EXPECT_EQ(m->GetRacer(2).place, 3);
        EXPECT_EQ(m->GetRacer(4).place, 4);
        const int one = m->GetRacer(1).place;
        const int three = m->GetRacer(3).place;
        EXPECT_EQ(std::set<int>({one, three}), (std::set<int>{1, 2}));
        swapped += one == 2;
        m->SetBonusState(V::BonusIdle);
    }
    EXPECT_GT(swapped, 0);
    EXPECT_LT(swapped, 40);
}

// Leaving at each step of the race pays the spin's lines and the race once, and records the round.
// The ledger: a pick not yet made is drawn by the machine, so the prizes and slots it could draw
// are made equal; once the chariot's place stands (the finish has begun), its prize times the slot
// the player took (or any slot, all equal) is owed.
TEST(VideoSlotLurmontRaceTest, LeavingAtEachStepPaysTheRaceWithTheSpinOnce) {
    enum Step { Choose, Starting, Running, ShowPlace, ChooseSlot, Reveal, ShowSlots, Award, Collect };
    const char* names[] = {"choose", "starting", "running", "place", "slot", "reveal", "slots", "award", "collect"};
    for (int step = Choose; step <= Collect; ++step) {
        SCOPED_TRACE(names[step]);
        HeadlessMachineDriver::Options options = HeadlessOptions::Undrawn().Developer();
        options.seed = 13900u + static_cast<uint32_t>(step);
        HeadlessMachineDriver driver(options);
        auto* m = driver.Start<LurmontProbe>();
        ASSERT_TRUE(driver.Load());
        const int64_t balance = driver.RealBalanceOnDisk();
        PlayToRace(driver, *m);
        const int64_t cents = DenominationValues[m->GetDenominationIndex()];
        int64_t race = 0;
        if (step <= Running) {
            // Nothing stands yet: every place pays 60 and every slot is a 3.
            for (int p = 0; p < 5; ++p)
                m->SetPlacePrize(p, 60);
            m->SetMultipliers(3, 3, 3);
            race = 180;
            if (step >= Starting) {
                m->PointAtChariot(1);
                m->Release();
            }
            if (step == Running) {
                ASSERT_TRUE(FramesUntil(driver, *m, V::RaceRunning));
                driver.Frame(300);
                ASSERT_EQ(m->GetBonusState(), V::RaceRunning);
            }
        } else {
            const int prizes[5] = {300, 240, 180, 120, 60};
            for (int p = 0; p < 5; ++p)
                m->SetPlacePrize(p, prizes[p]);
            m->SetMultipliers(2, 5, 2);
            m->PointAtChariot(1);
            m->Release();
            ASSERT_TRUE(FramesUntil(driver, *m, V::RaceShowPlace));
            const int place = m->GetRacer(1).place;
            race = 2 * prizes[place];
            if (step >= ChooseSlot) {
                ASSERT_TRUE(FramesUntil(driver, *m, V::RaceChooseMultiplier));
            }
            if (step >= Reveal) {
                m->PointAtSlot(1);
                m->Release();
                race = 5 * prizes[place];
            }
            const int states[] = {0,
                                  0,
                                  0,
                                  V::RaceShowPlace,
                                  V::RaceChooseMultiplier,
                                  V::RaceRevealMultiplier,
                                  V::RaceShowMultipliers,
                                  V::RaceShowAward,
                                  V::RaceAwaitCollect};
            ASSERT_TRUE(FramesUntil(driver, *m, states[step]));
        }
        driver.Leave();
        EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (RaceSpinLines + race - 15) * cents);
        const std::vector<uint8_t> record = StoredRecord(driver);
        EXPECT_EQ(LittleEndian::Get32(record, 0), 1u) << "one spin";
        EXPECT_EQ(LittleEndian::Get32(record, 88), 1u) << "one race";
        EXPECT_EQ(LittleEndian::Get64(record, 104), static_cast<uint64_t>(race));
    }
}

TEST(VideoSlotLurmontRaceTest, TheDevelopersInstaSpinPlaysTheRaceAtOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<LurmontProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 15);
    // A window that pays no line: the race's win alone.
    const std::array<int, 5> row = {T::SymbolSwords, T::SymbolChariot, T::SymbolTrumpet, T::SymbolArch, T::SymbolParth};
    m->SetWindow({{row, row, row}});
    m->EnterRace();
    for (int p = 0; p < 5; ++p)
        m->SetPlacePrize(p, 45);
    m->SetMultipliers(2, 2, 2);
    m->SetInstant(true);
    m->UpdateRace();
    EXPECT_EQ(m->GetBonusState(), V::BonusIdle);
    EXPECT_EQ(m->PendingWin(), 90);
}
