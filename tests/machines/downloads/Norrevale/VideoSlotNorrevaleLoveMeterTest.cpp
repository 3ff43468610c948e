// The Norrevale love-meter bonus game without a window, its draws seeded and worked apart from the
// machine in the game's order: the deal of the multipliers and the first lines, the host's intro, the
// girls, the line book, the reactions moving the meter (runs out, fills, stays, the sixth line), the
// pulses and the host's comments, the clicks that do nothing, the pick-up lines never offered twice,
// and the award paid once with the spin that won it.
#include "machines/downloads/Norrevale/VideoSlotNorrevale.h"

#include "engine/VarnixRandom.h"
#include "engine/VarnixUtilities.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "tests/machines/downloads/Norrevale/NorrevaleProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using namespace NorrevaleTesting;

namespace {

const std::string LineFolder = "../../Slots/Downloads/Downloads09/Norrevale/Sounds/OrvidPickupLines/";
const std::string CueFolder = LineFolder + "Transitions/";

std::string Cue(const char* file) {
    return CueFolder + file;
}

// A machine at `bet` a line with its game open, the girls dealt 3, 5, 1, 2, 4.
struct OpenGame {
    explicit OpenGame(int bet = 2) : driver(HeadlessOptions::Undrawn()) {
        m = driver.Start<NorrevaleProbe>();
        m->SetWindow(BonusOnLineOne());
        m->SetBetAndLines(bet, 20);
        m->EnterBonus();
        m->SetMultipliers({3, 5, 1, 2, 4});
    }
    HeadlessMachineDriver driver;
    NorrevaleProbe* m = nullptr;
};

} // namespace

// The pick-up lines: 87 in alphabetical order, each voice file named after its caption.
TEST(VideoSlotNorrevaleLoveMeterTest, ThePickupLinesAreInAlphabeticalOrderWithTheirVoices) {
    std::vector<std::string> captions;
    for (const N::PickupLine& line : N::PickupLineTexts) {
        captions.push_back(line.caption);
        std::string letters;
        for (const char* c = line.caption; *c; ++c)
            if ((*c >= 'A' && *c <= 'Z') || (*c >= 'a' && *c <= 'z') || (*c >= '0' && *c <= '9')) letters += *c;
        EXPECT_EQ(std::string(line.voice), "NRV" + letters + ".ogg") << line.caption;
        EXPECT_EQ(captions.back().substr(captions.back().size() - 3), "...") << line.caption;
    }
    EXPECT_TRUE(std::is_sorted(captions.begin(), captions.end()));
    EXPECT_EQ(std::set<std::string>(captions.begin(), captions.end()).size(), 87u);
    struct Row {
        int row;
        const char* caption;
        const char* voice;
    };
    for (const Row& r : {Row{1, "All this can be yours...", "NRVAllthiscanbeyours.ogg"},
                         Row{11, "Do you have a map...", "NRVDoyouhaveamap.ogg"},
                         Row{19, "Hey good looking...", "NRVHeygoodlooking.ogg"},
                         Row{45, "I must be lost...", "NRVImustbelost.ogg"},
                         Row{61, "Nice to meet you...", "NRVNicetomeetyou.ogg"}}) {
        EXPECT_STREQ(N::PickupLineTexts[r.row].caption, r.caption);
        EXPECT_STREQ(N::PickupLineTexts[r.row].voice, r.voice);
    }
}

// The meter's tiers and the girl's reaction to a target meter, typed from the game's tables.
TEST(VideoSlotNorrevaleLoveMeterTest, TiersAndReactionsFollowTheMeter) {
    struct TierCase {
        int meter, tier;
    };
    for (const TierCase& c : {TierCase{-1, 40}, TierCase{0, 40}, TierCase{13, 40}, TierCase{14, 80}, TierCase{25, 80},
                              TierCase{26, 120}, TierCase{37, 120}, TierCase{38, 160}, TierCase{49, 160},
                              TierCase{50, 200}, TierCase{59, 200}, TierCase{60, 400}})
        EXPECT_EQ(N::MeterTier(c.meter), c.tier) << c.meter;
    struct ReactionCase {
        int target, drawn, reaction;
    };
    for (const ReactionCase& c :
         {ReactionCase{-14, 1, 1}, ReactionCase{0, 3, 1}, ReactionCase{1, 2, 2}, ReactionCase{14, 5, 2},
          ReactionCase{15, 1, 3}, ReactionCase{19, 4, 3}, ReactionCase{20, 2, 4}, ReactionCase{29, 6, 4},
          ReactionCase{30, 3, 5}, ReactionCase{44, 6, 5}, ReactionCase{45, 5, 6}, ReactionCase{58, 4, 6},
          ReactionCase{59, 7, 7}, ReactionCase{59, 4, 4}, ReactionCase{59, 5, 5}, ReactionCase{60, 5, 7},
          ReactionCase{99, 7, 7}})
        EXPECT_EQ(N::ReactionForTarget(c.target, c.drawn), c.reaction) << c.target << " drawn " << c.drawn;
}

// The game opened with the generator seeded: the multipliers from 75 exchanges, then the four lines
// offered; the meter at 16, the award 80 x the bet per line before any girl is chosen, the host's
// welcome and the music.
TEST(VideoSlotNorrevaleLoveMeterTest, TheGameOpensWithItsDealAndTheStartingAward) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<NorrevaleProbe>();
    m->SetWindow(BonusOnLineOne());
    m->SetBetAndLines(3, 20);
    for (uint32_t seed : {7u, 2024u}) {
        SCOPED_TRACE(seed);
        m->ClearSoundsPlayed();
        SeedRandom(seed);
        HandDraws draws(seed);
        const std::array<int32_t, 5> multipliers = HandShuffle(draws);
        const std::array<int32_t, 4> offered = HandOffer(draws);
        m->EnterBonus();
        ASSERT_EQ(m->GetBonusState(), NV::LoveMeterIntro);
        for (int g = 0; g < 5; ++g)
            EXPECT_EQ(m->GetGirlMultiplier(g), multipliers[static_cast<size_t>(g)]);
        if (seed == 7u) {
            // The first game: nothing used before.
            for (int s = 0; s < 4; ++s)
                EXPECT_EQ(m->GetOfferedLine(s), offered[static_cast<size_t>(s)]);
        }
        EXPECT_EQ(m->GetLoveMeter(), 16);
        EXPECT_EQ(m->GetBonusAward(), 240);
        EXPECT_EQ(m->GetSelectedGirl(), -1);
        EXPECT_EQ(m->GetLinesSpoken(), 0);
        EXPECT_EQ(m->GetBonusGameTotal(), 0);
        EXPECT_EQ(m->GetVoicesPlayed(), (std::vector<std::string>{Cue("NRVWellwellwell3lovelyladies.ogg")}));
        EXPECT_EQ(m->GetOwnSoundsPlayed(), (std::vector<int>{NV::SampleBonusMusic}));
    }
    // The lines offered in both games, none twice.
    EXPECT_EQ(m->CountUsedLines(), 8);
}

// The host bobs his head up to frame 9 (one frame each 84 ms), his second line starts his pointing
// (frames 0..8 at 101 ms), then the girls show; the girl under the mouse is marked and her mouse-over
// sound plays once as she is reached; a click chooses her.
TEST(VideoSlotNorrevaleLoveMeterTest, TheIntroLeadsToTheGirlsAndAClickChoosesOne) {
    OpenGame g;
    auto& m = *g.m;
    for (int f = 1; f <= 9; ++f) {
        m.Step(83);
        EXPECT_EQ(m.GetHeadBobFrame(), f - 1) << "not yet: 83 ms";
        m.Step(1);
        EXPECT_EQ(m.GetHeadBobFrame(), f);
    }
    EXPECT_FALSE(m.IsIntroSecondCue());
    m.Step(84);
    EXPECT_TRUE(m.IsIntroSecondCue());
    EXPECT_EQ(m.GetVoicesPlayed().back(), Cue("NRVIllletyoudecide.ogg"));
    for (int f = 1; f <= 8; ++f) {
        m.Step(101);
        EXPECT_EQ(m.GetPointFrame(), f);
    }
    EXPECT_EQ(m.GetBonusState(), NV::LoveMeterIntro);
    m.Step(101);
    EXPECT_EQ(m.GetPointFrame(), 8);
    ASSERT_EQ(m.GetBonusState(), NV::LoveMeterChooseGirl);

    m.ClearSoundsPlayed();
    const auto girl1 = NorrevaleProbe::GirlCentre(1);
    const auto girl2 = NorrevaleProbe::GirlCentre(2);
    m.StepWithMouseAt(16, girl1[0], girl1[1]);
    EXPECT_EQ(m.GetSelectedGirl(), 1);
    m.StepWithMouseAt(16, girl1[0], girl1[1]);
    m.StepWithMouseAt(16, girl2[0], girl2[1]);
    EXPECT_EQ(m.GetSelectedGirl(), 2);
    m.Step(16);
    EXPECT_EQ(m.GetSelectedGirl(), -1);
    EXPECT_EQ(m.GetOwnSoundsPlayed(), (std::vector<int>{NV::SampleMouseOver, NV::SampleMouseOver}));

    m.ClickNowhere();
    EXPECT_EQ(m.GetBonusState(), NV::LoveMeterChooseGirl);
    m.ClickGirl(1);
    EXPECT_EQ(m.GetBonusState(), NV::LoveMeterReveal);
    EXPECT_EQ(m.GetSelectedGirl(), 1);
    EXPECT_EQ(m.GetVoicesPlayed().back(), Cue("NRVOhyeahwatchthelovemaestro.ogg"));
    EXPECT_EQ(m.GetCurrentVoiceFile(), -1);
    // The award still 80 x 2 until the reveal is over, then 5 x 2 x 80.
    EXPECT_EQ(m.GetBonusAward(), 160);
    m.Step(1000);
    EXPECT_EQ(m.GetBonusState(), NV::LoveMeterReveal);
    m.Step(1);
    EXPECT_EQ(m.GetBonusState(), NV::LoveMeterBookUp);
    EXPECT_EQ(m.GetBonusAward(), 800);
    // The book rises 33 pixels each 68 ms from 600 to 143.
    m.Step(68);
    EXPECT_EQ(m.GetBookY(), 567);
    MoveTheBook(m, NV::LoveMeterBookUp);
    EXPECT_EQ(m.GetBookY(), 143);
    EXPECT_EQ(m.GetBonusState(), NV::LoveMeterChooseLine);
}

// A click during the host's second line jumps his pointing to its end.
TEST(VideoSlotNorrevaleLoveMeterTest, AClickSkipsTheHostsPointing) {
    OpenGame g;
    auto& m = *g.m;
    for (int k = 0; k < 10; ++k)
        m.Step(84);
    ASSERT_TRUE(m.IsIntroSecondCue());
    m.Step(101);
    EXPECT_EQ(m.GetPointFrame(), 1);
    m.ClickNowhere();
    EXPECT_EQ(m.GetPointFrame(), 8);
    m.Step(101);
    EXPECT_EQ(m.GetBonusState(), NV::LoveMeterChooseGirl);
}

// A click while the multiplier shows, the book moves, the line is spoken or the girl reacts does nothing.
TEST(VideoSlotNorrevaleLoveMeterTest, ClicksBetweenChoicesDoNothing) {
    OpenGame g;
    auto& m = *g.m;
    ThroughTheIntro(m);
    m.ClickGirl(0);
    auto clicksDoNothing = [&m](const char* when) {
        SCOPED_TRACE(when);
        const int32_t state = m.GetBonusState();
        const int32_t spoken = m.GetLinesSpoken();
        const int32_t girl = m.GetSelectedGirl();
        for (int slot = 0; slot < 4; ++slot)
            m.ClickLine(slot);
        for (int girl2 = 0; girl2 < 3; ++girl2)
            m.ClickGirl(girl2);
        m.ClickNowhere();
        EXPECT_EQ(m.GetBonusState(), state);
        EXPECT_EQ(m.GetLinesSpoken(), spoken);
        EXPECT_EQ(m.GetSelectedGirl(), girl);
    };
    clicksDoNothing("state 3");
    m.Step(1001);
    clicksDoNothing("state 4");
    MoveTheBook(m, NV::LoveMeterBookUp);
    m.ClickLine(2);
    ASSERT_EQ(m.GetBonusState(), NV::LoveMeterBookDown);
    clicksDoNothing("state 6");
    MoveTheBook(m, NV::LoveMeterBookDown);
    ASSERT_EQ(m.GetBonusState(), NV::LoveMeterReactionDraw);
    EXPECT_EQ(m.GetBookY(), 600);
    clicksDoNothing("state 7");
    DrawEntry(m, 11);
    clicksDoNothing("state 8");
}

// The line chosen is spoken from its own voice file once the book is down.
TEST(VideoSlotNorrevaleLoveMeterTest, TheChosenLineIsSpoken) {
    OpenGame g;
    auto& m = *g.m;
    ChooseGirl(m, 0);
    const int32_t line = m.GetOfferedLine(3);
    m.ClearSoundsPlayed();
    SpeakLine(m, 3);
    EXPECT_EQ(m.GetLinesSpoken(), 1);
    EXPECT_EQ(m.GetChosenLineSlot(), 3);
    EXPECT_EQ(m.GetVoicesPlayed(), (std::vector<std::string>{LineFolder + N::PickupLineTexts[line].voice}));
    EXPECT_EQ(m.GetCurrentVoiceFile(), line);
}

// Meter 16, drawn 1 (-30): the girl walks away. The meter runs down one point each 84 ms, the award
// keeps the tier of 16 until the meter is 0, where it becomes 3 x 2 x 40, and the game ends below 0
// with cue 6.
TEST(VideoSlotNorrevaleLoveMeterTest, AMeterRunningOutEndsTheGameAtTheLowestTier) {
    OpenGame g;
    auto& m = *g.m;
    ChooseGirl(m, 0);
    SpeakLine(m, 0);
    m.ClearSoundsPlayed();
    DrawEntry(m, 0);
    EXPECT_EQ(m.GetMeterDelta(), -30);
    EXPECT_EQ(m.GetGirlReaction(), 1);
    EXPECT_TRUE(m.HasMeterFallen());
    EXPECT_EQ(m.GetOwnSoundsPlayed(), (std::vector<int>{NV::SampleMeterDown}));
    for (int meter = 15; meter >= 0; --meter) {
        m.Step(84);
        EXPECT_EQ(m.GetLoveMeter(), meter);
        EXPECT_EQ(m.GetBonusAward(), 480) << "the tier of 16 kept at " << meter;
    }
    m.Step(84);
    EXPECT_EQ(m.GetLoveMeter(), -1);
    EXPECT_EQ(m.GetBonusAward(), 240);
    EXPECT_EQ(m.GetBonusState(), NV::LoveMeterEnd);
    EXPECT_EQ(m.GetVoicesPlayed().back(), Cue("NRVThatdidntworktoogood.ogg"));
}

// Meter 19, drawn 7 (+40): the target 59 keeps reaction 7. The meter rises to 59 (the award following
// its tier), the burst plays its 34 frames (68 ms each), and the award is 5 x 2 x 400 with cue 9.
TEST(VideoSlotNorrevaleLoveMeterTest, AMeterFilledToItsTopBurstsAtTheHighestTier) {
    OpenGame g;
    auto& m = *g.m;
    m.SetMeter(19);
    ChooseGirl(m, 1);
    SpeakLine(m, 1);
    m.ClearSoundsPlayed();
    DrawEntry(m, 13);
    EXPECT_EQ(m.GetMeterDelta(), 40);
    EXPECT_EQ(m.GetGirlReaction(), 7);
    EXPECT_EQ(m.GetOwnSoundsPlayed(), (std::vector<int>{NV::SampleHeartbeat, NV::SampleMeterUp}));
    struct Seen {
        int meter;
        int64_t award;
    };
    for (const Seen& s : {Seen{20, 800}, Seen{26, 1200}, Seen{38, 1600}, Seen{50, 2000}, Seen{59, 2000}}) {
        while (m.GetLoveMeter() < s.meter && m.GetBonusState() == NV::LoveMeterReaction)
            m.Step(84);
        EXPECT_EQ(m.GetLoveMeter(), s.meter);
        EXPECT_EQ(m.GetBonusAward(), s.award) << s.meter;
    }
    EXPECT_EQ(m.GetMeterDelta(), 0);
    ASSERT_EQ(m.GetBonusState(), NV::LoveMeterFull);
    EXPECT_EQ(m.GetTubeBreakFrame(), 0);
    for (int f = 1; f <= 33; ++f) {
        m.Step(68);
        EXPECT_EQ(m.GetTubeBreakFrame(), f);
    }
    EXPECT_EQ(m.GetBonusState(), NV::LoveMeterFull);
    m.Step(68);
    EXPECT_EQ(m.GetBonusState(), NV::LoveMeterEnd);
    EXPECT_EQ(m.GetBonusAward(), 4000);
    EXPECT_EQ(m.GetVoicesPlayed().back(), Cue("NRVShelikesme.ogg"));
    EXPECT_EQ(VideoSlotNorrevale::MeterFillFrame(60), 59) << "a full meter shows the last fill frame";
}

// Meter 50, drawn 2 (-15): the target 35 gives reaction 5, which does not apply a fall: the meter stays
// at 50. After four pulses the fall is dropped and the next line is offered in the spoken line's slot.
TEST(VideoSlotNorrevaleLoveMeterTest, AFallTheGirlShrugsOffLeavesTheMeterAndOffersTheNextLine) {
    OpenGame g;
    auto& m = *g.m;
    m.SetMeter(50);
    ChooseGirl(m, 2);
    const int32_t kept[3] = {m.GetOfferedLine(0), m.GetOfferedLine(1), m.GetOfferedLine(3)};
    SpeakLine(m, 2);
    DrawEntry(m, 1);
    EXPECT_EQ(m.GetMeterDelta(), -15);
    EXPECT_EQ(m.GetGirlReaction(), 5);
    int maxPulses = 0;
    for (int k = 0; k < 200 && m.GetBonusState() == NV::LoveMeterReaction; ++k) {
        maxPulses = std::max(maxPulses, m.GetPulseCount());
        m.Step(84);
        EXPECT_EQ(m.GetLoveMeter(), 50);
    }
    EXPECT_EQ(maxPulses, 3) << "the fourth pulse ends the reaction";
    ASSERT_EQ(m.GetBonusState(), NV::LoveMeterBookUp);
    EXPECT_EQ(m.GetPulseCount(), 4);
    EXPECT_EQ(m.GetMeterDelta(), 0);
    EXPECT_EQ(m.GetBonusAward(), 1 * 2 * 200);
    EXPECT_EQ(m.GetOfferedLine(0), kept[0]);
    EXPECT_EQ(m.GetOfferedLine(1), kept[1]);
    EXPECT_EQ(m.GetOfferedLine(3), kept[2]);
    EXPECT_EQ(m.GetOfferedLine(2), m.GetDrawnLine());
    EXPECT_EQ(m.CountUsedLines(), 5);
    // The new line is none of the four offered before.
    EXPECT_TRUE(m.IsLineUsed(m.GetOfferedLine(2)));
}

// Reactions that move the meter and go on to the next line: each from meter 16 with its drawn entry,
// the meter, the award (girl 0, multiplier 3, at 2 a line) and the pulses it waits for.
TEST(VideoSlotNorrevaleLoveMeterTest, ReactionsMoveTheMeterThenOfferTheNextLine) {
    struct ReactionCase {
        const char* name;
        uint32_t entry;
        int reaction;
        int meter;
        int64_t award;
        int pulses; // at least
    };
    for (const ReactionCase& c : {ReactionCase{"drawn 2 (-15): to 1", 1, 2, 1, 240, 3},
                                  ReactionCase{"drawn 3 (-5): to 11", 3, 2, 11, 240, 3},
                                  ReactionCase{"drawn 4 (0): stays", 6, 3, 16, 480, 0},
                                  ReactionCase{"drawn 5 (+10): to 26", 8, 4, 26, 720, 2},
                                  ReactionCase{"drawn 6 (+15): to 31", 11, 5, 31, 720, 4},
                                  ReactionCase{"drawn 7 (+40): to 56", 13, 6, 56, 1200, 6}}) {
        SCOPED_TRACE(c.name);
        OpenGame g;
        auto& m = *g.m;
        ChooseGirl(m, 0);
        SpeakLine(m, 0);
        DrawEntry(m, c.entry);
        EXPECT_EQ(m.GetGirlReaction(), c.reaction);
        RunWhile(m, NV::LoveMeterReaction);
        ASSERT_EQ(m.GetBonusState(), NV::LoveMeterBookUp);
        EXPECT_EQ(m.GetLoveMeter(), c.meter);
        EXPECT_EQ(m.GetBonusAward(), c.award);
        EXPECT_GE(m.GetPulseCount(), c.pulses);
        EXPECT_EQ(m.GetMeterDelta(), 0);
    }
}

// The sixth spoken line ends the game at the tier of the meter after its reaction.
TEST(VideoSlotNorrevaleLoveMeterTest, TheSixthLineEndsTheGame) {
    OpenGame g;
    auto& m = *g.m;
    ChooseGirl(m, 1);
    m.SetLinesSpoken(5);
    SpeakLine(m, 0);
    EXPECT_EQ(m.GetLinesSpoken(), 6);
    DrawEntry(m, 8); // +10: 16 to 26, reaction 4
    RunWhile(m, NV::LoveMeterReaction);
    EXPECT_EQ(m.GetBonusState(), NV::LoveMeterEnd);
    EXPECT_EQ(m.GetLoveMeter(), 26);
    EXPECT_EQ(m.GetBonusAward(), 5 * 2 * 120);
    EXPECT_EQ(m.CountUsedLines(), 4) << "no line offered after the sixth";
}

// Once a fall has stopped, an even draw makes the host comment on it: cue 4, 8 or 6 for a further draw
// modulo 3; an odd draw leaves the comment for a later frame.
TEST(VideoSlotNorrevaleLoveMeterTest, TheHostCommentsOnAFallOnAnEvenDraw) {
    const char* const fallCues[3] = {"NRVMhmmhm.ogg", "NRVThatlinealwayswork.ogg", "NRVThatdidntworktoogood.ogg"};
    for (uint32_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        OpenGame g;
        auto& m = *g.m;
        ChooseGirl(m, 0);
        SpeakLine(m, 0);
        DrawEntry(m, 3); // -5: reaction 2, to 11
        for (int s = 0; s < 4; ++s)
            m.Step(84);
        ASSERT_EQ(m.GetLoveMeter(), 12);
        ASSERT_TRUE(m.HasMeterFallen());
        // The last step: a seed whose first draw is odd, then one whose draws are even and k modulo 3.
        uint32_t odd = 1;
        while (HandDraws(odd).Next() % 2 == 0)
            ++odd;
        SeedRandom(odd);
        m.Step(84);
        ASSERT_EQ(m.GetMeterDelta(), 0);
        EXPECT_TRUE(m.HasMeterFallen()) << "an odd draw: no comment yet";
        uint32_t seed = 1;
        for (;; ++seed) {
            HandDraws d(seed);
            if (d.Next() % 2 == 0 && d.Next() % 3 == k) break;
        }
        m.ClearSoundsPlayed();
        SeedRandom(seed);
        m.Step(10);
        EXPECT_FALSE(m.HasMeterFallen());
        EXPECT_EQ(m.GetVoicesPlayed(), (std::vector<std::string>{Cue(fallCues[k])}));
    }
}

// Every line offered once before any is offered again; with all 87 used, the flags are cleared first.
TEST(VideoSlotNorrevaleLoveMeterTest, LinesAreNotOfferedTwiceUntilAllHaveBeen) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<NorrevaleProbe>();
    SeedRandom(5);
    std::set<int32_t> drawn;
    for (int k = 0; k < 87; ++k) {
        m->DrawLine();
        drawn.insert(m->GetDrawnLine());
    }
    EXPECT_EQ(drawn.size(), 87u);
    EXPECT_EQ(m->CountUsedLines(), 87);
    m->DrawLine();
    EXPECT_EQ(m->CountUsedLines(), 1);
    EXPECT_TRUE(m->IsLineUsed(m->GetDrawnLine()));
    m->SetAllLinesUsed();
    SeedRandom(9);
    m->DrawLine();
    EXPECT_EQ(m->GetDrawnLine(), static_cast<int32_t>(HandDraws(9).Next() % 87));
    EXPECT_EQ(m->CountUsedLines(), 1);
}

// A host cue and the pick-up line of the same number are different files: after cue 3 the line of
// row 3 opens its own voice.
TEST(VideoSlotNorrevaleLoveMeterTest, ACueNeverStandsInForALineOfTheSameNumber) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<NorrevaleProbe>();
    m->SpeakCue(3);
    m->SpeakLine(3);
    m->SpeakLine(3);
    EXPECT_EQ(m->GetVoicesPlayed(),
              (std::vector<std::string>{Cue("NRVLaugh.ogg"), LineFolder + "NRVAreyoutired.ogg",
                                        LineFolder + "NRVAreyoutired.ogg"}));
    EXPECT_EQ(m->GetCurrentVoiceFile(), 3);
}

// A whole game paid with the spin that won it: the spin's evaluation adds "Bonus Paid:" once, the credit
// meter takes the award once, and the round goes into the record's block at 88.
TEST(VideoSlotNorrevaleLoveMeterTest, TheAwardIsPaidOnceWithItsSpin) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<NorrevaleProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("50"));
    const int64_t credits = m->GetCredits();
    ASSERT_TRUE(PlayGameEmptyingTheMeter(driver, *m, 3, 1, {3, 5, 1, 2, 4}));
    // 5 x 3 x 40.
    EXPECT_EQ(m->GetCredits(), credits + 600);
    EXPECT_EQ(m->GetBonusGameTotal(), 600);
    int paid = 0;
    for (const WinRecord& w : m->GetWins())
        if (w.text.rfind("Bonus Paid:", 0) == 0) {
            ++paid;
            EXPECT_EQ(w.text, "Bonus Paid:600");
            EXPECT_EQ(w.amount, 600);
            EXPECT_EQ(w.line, 0);
            EXPECT_EQ(w.count, 3);
            EXPECT_EQ(w.symbols, std::vector<int32_t>{B});
        }
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(m->GetBonusState(), NV::LoveMeterEnd) << "the state stays at the end";
    const std::vector<uint8_t> session = m->SessionBytes();
    EXPECT_EQ(LittleEndian::Get32(session, 88), 1u);
    EXPECT_EQ(LittleEndian::Get64(session, 104), 600u);
    // The lines offered stay used into the next game.
    EXPECT_EQ(m->CountUsedLines(), 4);
}
