// Vorrandel's Hyper bonus: its trigger (the Hyper symbol on reels 1 and 5), the intro, twenty spins of the
// three middle reels on their own strips with each Sucker counted 750 ms apart (reel 2 before 3, the top
// row first), the pay of multiplier x total bet with the triggering spin and its record; and a spin that
// wins free spins and the Hyper bonus together, paid against a ledger worked out by hand (1 credit on 20
// lines, total bet 20).
#include "machines/downloads/Vorrandel/VideoSlotVorrandel.h"

#include "engine/VarnixRandom.h"
#include "engine/VarnixTextArea.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "tests/machines/downloads/Vorrandel/VorrandelProbe.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

using namespace VorrandelTesting;
using V = VideoSlotVorrandel;

namespace {

// The Hyper trigger in row 2 of reel 1 and row 3 of reel 5; no line pays (every line starts on a
// Gumball followed by a Candycorn, or on the trigger).
const VorrandelProbe::Window HyperWindow{std::array<int, 5>{Gb, Co, Mi, Ri, Gw}, std::array<int, 5>{Hy, Co, Mi, Ri, Gw},
                                         std::array<int, 5>{Gb, Co, Mi, Ri, Hy}};

// Hyper strips (row 1 stops of reels 2, 3, 4): 0 0 0 shows 4 1 6 / 4 1 6 / 4 1 7, no Sucker; 10 8 3 shows
// 0 6 12 / 12 1 0 / 12 0 7: Suckers at reel 2 row 3, reel 3 row 1 and reel 4 row 1.
constexpr VorrandelProbe::HyperStops NoWild{0, 0, 0};
constexpr VorrandelProbe::HyperStops ThreeWilds{10, 8, 3};

// The machine on quiet reels with a spin queued that lands on the Hyper window, spun and brought to the
// trigger's display, the Hyper reels' stops queued: `first` on the first spin, none on the other 19.
VorrandelProbe* SpinToHyperTrigger(HeadlessMachineDriver& driver, const VorrandelProbe::HyperStops& first) {
    auto* m = StartQuiet(driver);
    m->LayWindowOnLanding(HyperWindow);
    EXPECT_TRUE(driver.Spin());
    EXPECT_TRUE(FramesUntil(driver, [&] { return m->GetPhase() != PhaseSpinning; }));
    EXPECT_EQ(m->GetPhase(), PhaseInGameBonusTriggered);
    m->ArmHyperStops();
    m->QueueHyperStops(first);
    m->QueueHyperStops(NoWild, 19);
    return m;
}

} // namespace

TEST(VideoSlotVorrandelHyperTest, TheTriggerOnReelsOneAndFiveInAnyRowsStartsTheBonus) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = StartQuiet(driver);
    struct Case {
        const char* name;
        VorrandelProbe::Window window;
        bool hyper;
    };
    const std::vector<Case> cases{
        {"reel 1 only", {std::array<int, 5>{Hy, Co, Mi, Ri, Gw}, std::array<int, 5>{Gb, Co, Mi, Ri, Gw},
                         std::array<int, 5>{Gb, Co, Mi, Ri, Gw}}, false},
        {"reel 5 only", {std::array<int, 5>{Gb, Co, Mi, Ri, Hy}, std::array<int, 5>{Gb, Co, Mi, Ri, Gw},
                         std::array<int, 5>{Gb, Co, Mi, Ri, Gw}}, false},
        {"rows 2 and 3", HyperWindow, true},
        {"rows 3 and 1", {std::array<int, 5>{Gb, Co, Mi, Ri, Hy}, std::array<int, 5>{Gb, Co, Mi, Ri, Gw},
                          std::array<int, 5>{Hy, Co, Mi, Ri, Gw}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m->SetFreeSpinRules(1);
        m->SetWindow(c.window);
        EXPECT_EQ(m->CheckInGameBonusTrigger(), c.hyper);
        EXPECT_EQ(m->GetFreeSpinRulesActive(), c.hyper ? 0 : 1);
    }
}

// The first spin lands three Suckers; they are counted one at a time, 750 ms apart, reel 2's before reel
// 3's and reel 3's before reel 4's, each badge showing the multiplier reached then (2, 3, 4), the total
// shown live; 19 spins without a Sucker follow. The bonus pays 4 x 20 = 80 with its spin (whose lines
// pay nothing), once, and is recorded at 112.
TEST(VideoSlotVorrandelHyperTest, EachSuckerRaisesTheMultiplierOneAtATimeAndTheBonusPaysItTimesTheTotalBet) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = SpinToHyperTrigger(driver, ThreeWilds);
    const int64_t start = m->CreditMeter() + 20; // before the spin's bet
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetHyperStage() == V::HyperPause; }));
    EXPECT_EQ(m->Screen(), ScreenInGameBonus);
    EXPECT_EQ(m->GetHyperWinText(), "Total Hyper Win:20");
    struct Count {
        uint32_t at;
        int multiplier;
        int reel;
        int row;
    };
    std::vector<Count> counts;
    int last = 1;
    ASSERT_TRUE(FramesUntil(driver, [&] {
        if (m->GetHyperMultiplier() != last) {
            last = m->GetHyperMultiplier();
            counts.push_back({timeGetTime(), last, m->GetCurrentMultiplierReel(), m->GetCurrentMultiplierRow()});
            EXPECT_EQ(m->GetCellMultiplierValue(m->GetCurrentMultiplierReel(), m->GetCurrentMultiplierRow()), last);
            EXPECT_EQ(m->GetHyperWinText(), "Total Hyper Win:" + std::to_string(20 * last));
        }
        return m->GetHyperSpinsPlayed() == 2;
    }));
    ASSERT_EQ(counts.size(), 3u);
    const std::vector<std::array<int, 3>> order{{2, 1, 3}, {3, 2, 1}, {4, 3, 1}};
    for (size_t i = 0; i < counts.size(); ++i) {
        EXPECT_EQ(counts[i].multiplier, order[i][0]);
        EXPECT_EQ(counts[i].reel, order[i][1]);
        EXPECT_EQ(counts[i].row, order[i][2]);
        if (i > 0) {
            EXPECT_GE(counts[i].at - counts[i - 1].at, 750u);
            EXPECT_LT(counts[i].at - counts[i - 1].at, 800u);
        }
    }
    EXPECT_EQ(m->GetHyperSpinsText(), "Free Spins Remaining: 18");
    bool paidRecord = false;
    ASSERT_TRUE(FramesUntil(driver, [&] {
        int records = 0;
        for (const WinRecord& w : m->GetWins())
            records += w.text == "Hyper Bonus Paid:80";
        EXPECT_LE(records, 1);
        paidRecord = paidRecord || records == 1;
        return driver.IsIdle();
    }, 60000));
    EXPECT_TRUE(paidRecord);
    EXPECT_EQ(m->GetHyperSpinsPlayed(), 20);
    EXPECT_EQ(m->GetHyperMultiplier(), 4);
    EXPECT_EQ(m->CreditMeter(), start - 20 + 80);
    EXPECT_EQ(m->Screen(), ScreenReels);
    const std::vector<uint8_t> session = m->SessionBytes();
    ASSERT_EQ(session.size(), static_cast<size_t>(V::StatsRecordSize));
    EXPECT_EQ(LittleEndian::Get32(session, 112), 1u);
    EXPECT_EQ(LittleEndian::Get64(session, 120), 80u);
    EXPECT_EQ(LittleEndian::Get64(session, 128), 80u);
    EXPECT_EQ(LittleEndian::Get32(session, 88), 0u);
}

TEST(VideoSlotVorrandelHyperTest, TwentySpinsWithoutASuckerPayOneTotalBet) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = SpinToHyperTrigger(driver, NoWild);
    const int64_t start = m->CreditMeter() + 20;
    ASSERT_TRUE(FramesUntil(driver, [&] { return driver.IsIdle(); }, 60000));
    EXPECT_EQ(m->GetHyperSpinsPlayed(), 20);
    EXPECT_EQ(m->GetHyperMultiplier(), 1);
    EXPECT_EQ(m->InGameBonusTotal(), 20);
    EXPECT_EQ(m->CreditMeter(), start - 20 + 20);
}

// The Hyper draws its two status texts in black; once it has ended they are back in the reel
// screen's own colour.
TEST(VideoSlotVorrandelHyperTest, TheHyperWritesItsStatusTextsInBlack) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = SpinToHyperTrigger(driver, NoWild);
    ASSERT_NE(m->StatusText(), nullptr);
    ASSERT_NE(m->FreeSpinWinText(), nullptr);
    const VarnixColour own[2] = {m->StatusText()->GetTextColour(), m->FreeSpinWinText()->GetTextColour()};
    ASSERT_GT(own[0].r + own[0].g + own[0].b, 0.0f) << "the reel screen's own colour is not black";
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetHyperStage() == V::HyperPause; }));
    driver.Draw().BeginFrame();
    m->DrawInGameBonusScreen();
    for (VarnixTextArea* text : {m->StatusText(), m->FreeSpinWinText()}) {
        const VarnixColour c = text->GetTextColour();
        EXPECT_EQ(c.r + c.g + c.b, 0.0f) << text->GetText();
        EXPECT_EQ(driver.Draw().CountQuads(text->GetTextureName()), 1) << text->GetText();
    }
    EXPECT_EQ(m->StatusText()->GetText(), "Total Hyper Win:20");
    ASSERT_TRUE(FramesUntil(driver, [&] { return driver.IsIdle(); }, 60000));
    const VarnixTextArea* texts[2] = {m->StatusText(), m->FreeSpinWinText()};
    for (int i = 0; i < 2; ++i) {
        const VarnixColour c = texts[i]->GetTextColour();
        EXPECT_EQ(c.r, own[i].r);
        EXPECT_EQ(c.g, own[i].g);
        EXPECT_EQ(c.b, own[i].b);
    }
}

// The intro: the trigger symbol of each outer reel spreads to the other two rows (reel 1's trigger in row
// 2: both in 500 ms; reel 5's in row 3: to row 1 in 500 ms, to row 2 in 1000 ms), and reel 1's three
// items sound the three transitions as they begin to turn; then the music and the first spin.
TEST(VideoSlotVorrandelHyperTest, TheIntroSpreadsTheTriggersOverTheirReels) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = SpinToHyperTrigger(driver, NoWild);
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetHyperStage() == V::HyperIntro; }));
    const auto& cells = m->GetLayout().cellCentres;
    struct Item {
        int index;
        int reel;
        int fromRow;
        int toRow;
        uint32_t ms;
    };
    for (const Item& i : {Item{4, 0, 2, 2, 0}, Item{0, 0, 2, 1, 500}, Item{1, 0, 2, 3, 500}, Item{5, 4, 3, 3, 0},
                          Item{2, 4, 3, 1, 500}, Item{3, 4, 3, 2, 1000}}) {
        SCOPED_TRACE(i.index);
        const V::ConversionItem& item = m->GetConversionItem(i.index);
        EXPECT_FLOAT_EQ(item.x1, cells[i.reel][1].x);
        EXPECT_FLOAT_EQ(item.y0, cells[i.reel][i.fromRow].y);
        EXPECT_FLOAT_EQ(item.y1, cells[i.reel][i.toRow].y);
        EXPECT_EQ(item.moveDuration, i.ms);
    }
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetHyperStage() == V::HyperPause; }));
    const std::string folder = "../../Slots/Downloads/Downloads08/Vorrandel/Sounds/Bonus/HyperSpinsBonus/";
    std::vector<std::string> transitions;
    for (const std::string& s : m->GetPlayedSounds())
        if (s.find("Transition") != std::string::npos) transitions.push_back(s);
    EXPECT_EQ(transitions, (std::vector<std::string>{folder + "VRLHyperSpinTransition1.ogg",
                                                     folder + "VRLHyperSpinTransition2.ogg",
                                                     folder + "VRLHyperSpinTransition3.ogg"}));
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(m->GetConversionItem(i).done) << i;
}

// A Hyper spin's draws, in order: the shared stop delay 250 + ((r x 100) mod 2^32) mod 5, then the
// row-1 stops of reels 2, 3 and 4 (r & 63 each) as they start together 250 ms later. The reels land on
// those stops, and the multiplier rises by the Suckers the Hyper strips show there.
TEST(VideoSlotVorrandelHyperTest, AHyperSpinDrawsItsStopDelayThenTheStopsOfReelsTwoToFour) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = StartQuiet(driver);
    m->LayWindowOnLanding(HyperWindow);
    ASSERT_TRUE(driver.Spin());
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetHyperStage() == V::HyperPause; }));
    for (uint32_t seed : {777u, 31337u, 2024u}) {
        SCOPED_TRACE(seed);
        ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetHyperStage() == V::HyperPause; }));
        SeedRandom(seed);
        std::mt19937 draws(seed);
        const uint32_t delay = 250u + (static_cast<uint32_t>(draws() * 100u) % 5u);
        std::array<int, 3> stops{};
        for (int& stop : stops)
            stop = static_cast<int>(draws() & 63u);
        ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetHyperStage() == V::HyperSpinning; }));
        for (int r = 1; r <= 3; ++r)
            EXPECT_EQ(m->StopDelay(r), delay) << r;
        const int before = m->GetHyperMultiplier();
        ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetHyperStage() != V::HyperSpinning; }));
        int suckers = 0;
        for (int r = 1; r <= 3; ++r)
            for (int row = 1; row <= 3; ++row) {
                const int shown = T::HyperStrips[r][(stops[static_cast<size_t>(r - 1)] + row - 1) % 64];
                EXPECT_EQ(m->GetHyperReel(r).cells[row].symbol, shown) << r << " " << row;
                suckers += shown == W;
            }
        ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetHyperStage() == V::HyperPause; }));
        EXPECT_EQ(m->GetHyperMultiplier(), before + suckers);
    }
}

// A spin that wins free spins and the Hyper bonus (a window laid by hand: the main strips never show five
// bonus symbols beside the Hyper trigger): the free spins first, their "Free Spins Paid:" total once with
// the triggering spin after the Hyper bonus, the Hyper after its trigger has shown for 3000 ms.
//   Trigger window: Hy B8 B9 B10 Hy / B8 Co Mi Gw B9 / Ri Gb Co Mi Gw: five bonus symbols (all three
//   kinds wild), no line pays. Free spins: Hearts x 3 and two Hearts x 2 (35), then four quiet windows: 35.
//   Hyper: three Suckers on its first spin: 4 x 20 = 80. Credits: start - 20 + 35 + 80.
TEST(VideoSlotVorrandelHyperTest, FreeSpinsAndTheHyperOnOneSpinPayEachOnceFreeSpinsFirst) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = StartQuiet(driver);
    const int64_t start = m->CreditMeter();
    const VorrandelProbe::Window both{std::array<int, 5>{Hy, B8, B9, B10, Hy}, std::array<int, 5>{B8, Co, Mi, Gw, B9},
                                      std::array<int, 5>{Ri, Gb, Co, Mi, Gw}};
    const VorrandelProbe::Window hearts{std::array<int, 5>{He, He, W, Co, Gb}, std::array<int, 5>{Mi, Co, Ri, Co, Gw},
                                        std::array<int, 5>{Gb, Ri, Mi, Gw, Co}};
    m->LayWindowOnLanding(both);
    m->LayWindowOnLanding(hearts);
    for (int i = 0; i < 4; ++i)
        m->LayWindowOnLanding(Quiet);
    ASSERT_TRUE(driver.Spin());
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetPhase() != PhaseSpinning; }));
    EXPECT_EQ(m->GetPhase(), PhaseFreeSpinsTriggered);
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetPhase() == PhaseInGameBonusTriggered; }, 40000));
    EXPECT_EQ(m->GetFreeSpinRulesActive(), 0);
    EXPECT_EQ(m->CreditMeter(), start - 20) << "nothing paid before the triggering spin is evaluated";
    const uint32_t shown = timeGetTime();
    m->ArmHyperStops();
    m->QueueHyperStops(ThreeWilds);
    m->QueueHyperStops(NoWild, 19);
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->Screen() == ScreenInGameBonus; }));
    EXPECT_GE(timeGetTime() - shown, 3000u);
    int freeSpinRecords = 0;
    int hyperRecords = 0;
    ASSERT_TRUE(FramesUntil(driver, [&] {
        if (m->GetPhase() == PhaseShowingWin && freeSpinRecords == 0) {
            for (const WinRecord& w : m->GetWins()) {
                freeSpinRecords += w.text == "Free Spins Paid:35";
                hyperRecords += w.text == "Hyper Bonus Paid:80";
            }
        }
        return driver.IsIdle();
    }, 60000));
    EXPECT_EQ(freeSpinRecords, 1);
    EXPECT_EQ(hyperRecords, 1);
    EXPECT_EQ(m->CreditMeter(), start - 20 + 35 + 80);
    const std::vector<uint8_t> session = m->SessionBytes();
    ASSERT_EQ(session.size(), static_cast<size_t>(V::StatsRecordSize));
    EXPECT_EQ(LittleEndian::Get32(session, 88), 1u);
    EXPECT_EQ(LittleEndian::Get64(session, 104), 35u);
    EXPECT_EQ(LittleEndian::Get32(session, 112), 1u);
    EXPECT_EQ(LittleEndian::Get64(session, 128), 80u);
}
