// Vorrandel's free spins: the trigger (five bonus symbols anywhere), the wild kinds it sets, the extra
// spins of the Suckers after the first, and a whole round through the engine paid against a ledger
// worked out by hand from the pay table (1 credit on 20 lines, total bet 20).
#include "machines/downloads/Vorrandel/VideoSlotVorrandel.h"

#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "tests/machines/downloads/Vorrandel/VorrandelProbe.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

using namespace VorrandelTesting;
using V = VideoSlotVorrandel;

namespace {

// The triggering window of the round below: five RibbonBonus symbols (reels 1, 3, 5 of row 1, reels 1
// and 4 of row 3), nothing else bonus. Evaluated after the round with nothing wild: line 7 (3,3,2,1,1)
// B10 Ri Ri: 5; line 11 (3,3,2,3,3) B10 Ri Ri B10: 15; line 16 (1,3,1,3,1) B10 Ri B10 B10 B10: 100.
// 120 in all.
const VorrandelProbe::Window RibbonTrigger{std::array<int, 5>{B10, Co, B10, Mi, B10},
                                           std::array<int, 5>{Gb, Mi, Ri, Co, Gw},
                                           std::array<int, 5>{B10, Ri, Gb, B10, Mi}};

// Free spin 1, RibbonBonus wild: real Suckers at reel 1 row 1, reel 3 row 3, reel 4 row 1 (3: two extra
// spins, the cells of reels 3 and 4 marked). Lines: 2 (row 1) W Co: 2; 4 (1,2,3,2,1) W W W Co Gw: three
// wilds 100 beat Candycorn x 4 (50); 5 (3,2,1,2,3) Gb W Gb: Gumball x 3 = 5; 6 (1,1,2,3,3) W Co: 2;
// 10 (1,1,2,1,1) W Co: 2; 14 (1,2,2,2,1) W W Ri Co: Ribbon x 3 = 5; 16 (1,3,1,3,1) W Ri: 2; 19
// (2,2,3,2,2) Mi W W Co: Mint x 3 = 15; 20 (1,2,1,2,1) W W Gb Co: Gumball x 3 = 5. 138 in all.
const VorrandelProbe::Window FreeSpinThreeWilds{std::array<int, 5>{W, Co, Gb, W, Gw},
                                                std::array<int, 5>{Mi, B10, Ri, Co, Gw},
                                                std::array<int, 5>{Gb, Ri, W, Mi, Co}};
// Free spin 2: one Sucker (no extra spin). Line 2 He He W Co: Hearts x 3 = 25; lines 6 and 10 He He Ri /
// He He Mi: Hearts x 2 = 5 each. 35 in all.
const VorrandelProbe::Window FreeSpinOneWild{std::array<int, 5>{He, He, W, Co, Gb},
                                             std::array<int, 5>{Mi, Co, Ri, Co, Gw},
                                             std::array<int, 5>{Gb, Ri, Mi, Gw, Co}};
// Free spin 3: three RibbonBonus in row 1, wild but not real Suckers (no extra spin). Line 2 W W W Co:
// 100; 4 W Co: 2; 6 (1,1,2,3,3) W W Ri Gw: Ribbon x 3 = 5; 10 (1,1,2,1,1) W W Ri Co: 5; 12 (2,1,1,1,2)
// Mi W W Co: Mint x 3 = 15; 14 (1,2,2,2,1) W Co: 2; 16 (1,3,1,3,1) W Ri W Gw: Ribbon x 3 = 5; 20
// (1,2,1,2,1) W Co W Co Gb: Candycorn x 4 = 50. 184 in all.
const VorrandelProbe::Window FreeSpinWildRibbons{std::array<int, 5>{B10, B10, B10, Co, Gb},
                                                 std::array<int, 5>{Mi, Co, Ri, Co, Gw},
                                                 std::array<int, 5>{Gb, Ri, Mi, Gw, Co}};
// Free spin 4: GummywormBonus was not on the triggering spin: it pays as Gummyworms. Line 2 B9 Gw Gw Co:
// GummywormBonus x 3 = 5.
const VorrandelProbe::Window FreeSpinWormBonus{std::array<int, 5>{B9, Gw, Gw, Co, Gb},
                                               std::array<int, 5>{Mi, Co, Ri, Co, Gw},
                                               std::array<int, 5>{Gb, Ri, Mi, Gw, Co}};

VorrandelProbe* InFreeSpins(HeadlessMachineDriver& driver) {
    auto* m = StartQuiet(driver);
    m->SetInFreeSpins(true);
    m->SetFreeSpinRules(1);
    m->SetFreeSpinsLeft(3);
    return m;
}

} // namespace

// --- the trigger ---------------------------------------------------------------------------------------

TEST(VideoSlotVorrandelFreeSpinsTest, FiveBonusSymbolsAnywhereAwardFiveSpinsAndMakeTheirKindsWild) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = StartQuiet(driver);
    struct Case {
        const char* name;
        VorrandelProbe::Window window;
        bool trigger;
        std::set<int> wild;
    };
    const std::vector<Case> cases{
        {"four never trigger",
         {std::array<int, 5>{B8, Co, B9, Mi, B10}, std::array<int, 5>{Gb, Mi, Ri, Co, Gw},
          std::array<int, 5>{B10, Ri, Gb, Gw, Mi}},
         false,
         {}},
        {"five RibbonBonus make only RibbonBonus wild", RibbonTrigger, true, {B10}},
        {"all three kinds",
         {std::array<int, 5>{B8, Co, B9, Mi, B10}, std::array<int, 5>{Gb, Mi, Ri, Co, Gw},
          std::array<int, 5>{B10, Ri, B9, Gw, Mi}},
         true,
         {B8, B9, B10}},
        {"six, the Hyper trigger beside them",
         {std::array<int, 5>{Hy, B8, B8, B8, Hy}, std::array<int, 5>{B8, Mi, Ri, B9, Gw},
          std::array<int, 5>{Co, Ri, Gb, Gw, Mi}},
         true,
         {B8, B9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m->SetFreeSpinsLeft(0);
        m->SetWildKind(B8, true); // a flag of an earlier round is cleared by any base-game check
        m->SetWindow(c.window);
        EXPECT_EQ(m->CheckFreeSpinsTrigger(), c.trigger);
        EXPECT_EQ(m->FreeSpinsLeft(), c.trigger ? 5 : 0);
        for (int s = 0; s < 13; ++s)
            EXPECT_EQ(m->IsSymbolMadeWild(s), c.wild.count(s) == 1) << s;
    }
}

TEST(VideoSlotVorrandelFreeSpinsTest, WildKindsReadAsTheSuckerOnLinesWhileTheFreeSpinRulesHold) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = StartQuiet(driver);
    m->SetWildKind(B10, true);
    m->SetWindow(FreeSpinWildRibbons);
    EXPECT_EQ(m->RunEvaluation(), 184);
    m->SetWindow(FreeSpinWormBonus);
    EXPECT_EQ(m->RunEvaluation(), 5);
    // From the Hyper trigger on, nothing is made wild: the RibbonBonus symbols pay as Ribbons: line 2
    // B10 B10 B10 Co, line 6 (1,1,2,3,3) B10 B10 Ri Gw, line 10 (1,1,2,1,1) B10 B10 Ri Co and line 16
    // (1,3,1,3,1) B10 Ri B10 Gw: RibbonBonus x 3 = 5 each, 20 in all.
    m->SetFreeSpinRules(0);
    m->SetWindow(FreeSpinWildRibbons);
    EXPECT_EQ(m->RunEvaluation(), 20);
}

// --- extra spins ---------------------------------------------------------------------------------------------

TEST(VideoSlotVorrandelFreeSpinsTest, EverySuckerAfterTheFirstAddsASpin) {
    struct Case {
        const char* name;
        VorrandelProbe::Window window;
        int extra;
        std::string text;
        std::vector<std::array<int, 2>> marked; // reel, row
    };
    const std::vector<Case> cases{
        {"three wilds: two spins", FreeSpinThreeWilds, 2, "2 Extra Spins Awarded", {{2, 3}, {3, 1}}},
        {"two wilds in one reel: one spin",
         {std::array<int, 5>{Co, W, Gb, Mi, Gw}, std::array<int, 5>{Mi, Ri, Ri, Co, Gw},
          std::array<int, 5>{Gb, W, Co, Mi, Co}},
         1,
         "1 Extra Spin Awarded",
         {{1, 3}}},
        {"one wild: none", FreeSpinOneWild, 0, "", {}},
        // Made-wild symbols are not Suckers.
        {"wild ribbons: none", FreeSpinWildRibbons, 0, "", {}},
        // Five bonus symbols in free spins neither retrigger nor change the wild kinds.
        {"five bonus symbols: no retrigger",
         {std::array<int, 5>{B8, B8, B9, B9, B8}, std::array<int, 5>{Mi, Co, Ri, Co, Gw},
          std::array<int, 5>{Gb, Ri, Mi, Gw, Co}},
         0,
         "",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        auto* m = InFreeSpins(driver);
        m->SetWildKind(B10, true);
        m->ClearWinList();
        m->SetWindow(c.window);
        EXPECT_FALSE(m->CheckFreeSpinsTrigger());
        EXPECT_EQ(m->FreeSpinsLeft(), 3 + c.extra);
        for (int s = 0; s < 13; ++s)
            EXPECT_EQ(m->IsSymbolMadeWild(s), s == B10) << s;
        if (c.extra == 0) {
            EXPECT_TRUE(m->GetWins().empty());
        } else {
            ASSERT_EQ(m->GetWins().size(), 1u);
            const WinRecord& w = m->GetWins()[0];
            EXPECT_EQ(w.text, c.text);
            EXPECT_EQ(w.amount, 0);
            EXPECT_EQ(w.kind, WinKindScatterAnywhere);
            EXPECT_EQ(w.line, -1);
            EXPECT_EQ(w.count, c.extra + 1);
            EXPECT_EQ(w.symbols, std::vector<int32_t>{W});
        }
        std::set<std::array<int, 2>> marked(c.marked.begin(), c.marked.end());
        for (int r = 0; r < 5; ++r)
            for (int row = 1; row <= 3; ++row)
                EXPECT_EQ(m->IsExtraSpinCell(r, row), marked.count({r, row}) == 1) << r << " " << row;
    }
}

// The cue sounds as each extra-spin Sucker lands (reel by reel), once a cell.
TEST(VideoSlotVorrandelFreeSpinsTest, TheExtraSpinCueSoundsAsEachSuckerAfterTheFirstLands) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = InFreeSpins(driver);
    m->SetWindow(FreeSpinThreeWilds);
    const std::string cue = "../../Slots/Downloads/Downloads08/Vorrandel/Sounds/Bonus/FreeSpinBonus/VRLAddFreeSpin.ogg";
    const std::vector<int> cuesAfterReel{0, 0, 1, 2, 2};
    for (int reel = 0; reel < 5; ++reel) {
        m->OnReelStopped(reel);
        int cues = 0;
        for (const std::string& s : m->GetPlayedSounds())
            cues += s == cue;
        EXPECT_EQ(cues, cuesAfterReel[reel]) << reel;
    }
    EXPECT_TRUE(m->IsExtraSpinCell(2, 3));
    EXPECT_TRUE(m->IsExtraSpinCell(3, 1));
    // The trigger check marks nothing twice and still adds both spins.
    EXPECT_FALSE(m->CheckFreeSpinsTrigger());
    EXPECT_EQ(m->FreeSpinsLeft(), 5);
}

// --- a whole round --------------------------------------------------------------------------------------------

// RibbonTrigger wins 5 spins; free spin 1 adds 2 (seven in all). Ledger: the free spins 138 + 35 + 184 + 5
// + 0 + 0 + 0 = 362 ("Free Spins Paid:362"), the triggering spin's own lines 120 after the round; the bet
// 20. Credits: 50 x 100 (a $50 insertion at 1 cent) - 20 + 362 + 120.
TEST(VideoSlotVorrandelFreeSpinsTest, ARoundPaysItsSpinsOnceWithTheTriggeringSpinAndIsRecorded) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = StartQuiet(driver);
    const int64_t start = m->CreditMeter();
    m->LayWindowOnLanding(RibbonTrigger);
    for (const auto& w : {FreeSpinThreeWilds, FreeSpinOneWild, FreeSpinWildRibbons, FreeSpinWormBonus, Quiet, Quiet,
                          Quiet})
        m->LayWindowOnLanding(w);
    ASSERT_TRUE(driver.Spin());
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->InFreeSpins(); }));
    EXPECT_EQ(m->FreeSpinsLeft(), 5);
    bool sawRecord = false;
    ASSERT_TRUE(FramesUntil(driver, [&] {
        for (const WinRecord& w : m->GetWins())
            sawRecord = sawRecord || w.text == "Free Spins Paid:362";
        return driver.IsIdle();
    }, 40000));
    EXPECT_TRUE(sawRecord);
    EXPECT_EQ(m->CreditMeter(), start - 20 + 362 + 120);
    EXPECT_EQ(m->GetFreeSpinRulesActive(), 1);
    for (int s = 0; s < 13; ++s)
        EXPECT_FALSE(m->IsSymbolMadeWild(s)) << s;
    const std::vector<uint8_t> session = m->SessionBytes();
    ASSERT_EQ(session.size(), static_cast<size_t>(V::StatsRecordSize));
    EXPECT_EQ(LittleEndian::Get32(session, 88), 1u);
    EXPECT_EQ(LittleEndian::Get64(session, 96), 362u);
    EXPECT_EQ(LittleEndian::Get64(session, 104), 362u);
    EXPECT_EQ(LittleEndian::Get32(session, 112), 0u);
}
