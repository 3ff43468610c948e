// The Sivvermoor machine against its stand-in manifest and its loader: the loading makes the two input
// panels, and every texture, movie, font and sound the machine asks for is listed, with the data file
// that counts it as installed; the courtroom draws in every state of the jury.
#include "machines/downloads/Sivvermoor/VideoSlotSivvermoor.h"

#include "engine/VarnixUserInputHandler.h"
#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"
#include "tests/machines/downloads/Sivvermoor/SivvermoorProbe.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace SivvermoorTesting;

namespace {

const std::string ManifestName = "machines/downloads/Sivvermoor/VideoSlotSivvermoor.assets";

} // namespace

TEST(VideoSlotSivvermoorAssetsTest, LoadingMakesTheInputPanels) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<SivvermoorProbe>();
    ASSERT_TRUE(driver.Load());
    // The cast gives null both when no panel was made and when it is of another class, so the
    // assertion that follows covers either case and stops the test before the pointer is used.
    const auto* bonus = dynamic_cast<const VarnixUserInputHandler*>(m->GetBonusGameInputForTest());
    ASSERT_NE(bonus, nullptr);
    EXPECT_EQ(bonus->GetName(), "BonusRoundInputPanel");
    // The bonus panel has to exist straight after loading but not take input yet; for the gavel's
    // panel only the type and name are checked.
    EXPECT_FALSE(bonus->IsInputEnabled());
    const auto* gavel = dynamic_cast<const VarnixUserInputHandler*>(m->GetInGameBonusInputForTest());
    ASSERT_NE(gavel, nullptr);
    EXPECT_EQ(gavel->GetName(), "InGameBonusRoundInputPanel");
    EXPECT_EQ(m->GetTextureName(V::SymbolLogo), "Downloads/Downloads10/Sivvermoor/Gfx/Symbols/Sivvermoor.29.png");
    // Frame numbers are padded to two digits, so frame 7 ends in "Scatter.07.png".
    EXPECT_EQ(VideoSlotSivvermoor::StrikeFrameName(7), "Downloads/Downloads10/Sivvermoor/Gfx/Symbols/Scatter.07.png");
}

// The manifest is held against two sources: the picture names the machine itself hands out, and
// the log lines that loading leaves behind for files it did not find. Loading therefore has to
// come before either is read.
TEST(VideoSlotSivvermoorAssetsTest, TheManifestListsEverythingTheMachineLoads) {
    const std::set<std::string> paths = ManifestPaths(ManifestName);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<SivvermoorProbe>();
    ASSERT_TRUE(driver.Load());
    FiveReelVideoChecks::ExpectReelArtListed(*m, V::SymbolCount, paths);
    EXPECT_EQ(paths.count("Downloads/Downloads10/Sivvermoor/Gfx/SivvermoorPlate.jpg"), 1u);
    for (int f = 0; f < V::GavelFrames; ++f)
        EXPECT_EQ(paths.count(VideoSlotSivvermoor::StrikeFrameName(f)), 1u) << f;
    const std::vector<std::string> courtroom = VideoSlotSivvermoor::CourtroomImages();
    // A lower bound on the list, because an empty or cut-down one would let the loop below pass
    // while checking little or nothing.
    EXPECT_GT(courtroom.size(), 100u);
    for (const std::string& name : courtroom) {
        // A load attempt shows that the machine really asked for the picture during loading; the
        // next check shows that the manifest lists it. A name in the list that is never loaded
        // fails here.
        EXPECT_GT(driver.Draw().GetLoadAttempts(VideoSlotSivvermoor::BonusImage(name)), 0) << name;
        EXPECT_EQ(paths.count(VideoSlotSivvermoor::BonusImage(name)), 1u) << name;
    }
    // Every sound, movie and font file the machine asked for and did not find is listed.
    int reported = 0;
    for (const std::string& line : driver.LogLines()) {
        const std::string path = MissingPath(line);
        // Searching from position 0 only accepts the folder as a prefix. Paths outside the
        // machine's own folder are skipped, which is why the shared font is named by hand further
        // down.
        if (path.rfind("Slots/Downloads/Downloads10/Sivvermoor/", 0) != 0) continue;
        ++reported;
        EXPECT_EQ(paths.count(path), 1u) << line;
    }
    // Without this floor, a change in the wording of the log could leave the loop with no matching
    // lines and the test would still pass.
    EXPECT_GE(reported, 20) << "the machine's sounds and movies were asked for";
    // Files found through the log are listed with a leading "Slots/", while the texture names
    // above start at "Downloads/". The two forms are not interchangeable in the manifest lookup.
    const std::string s = "Slots/Downloads/Downloads10/Sivvermoor/";
    // The last entry is wrapped in std::string because a braced list in a range loop needs one
    // element type, and the others are already strings from the concatenation.
    for (const std::string& file : {s + "Gfx/SivvermoorSlotObj.raw", s + "Gfx/SivvermoorNumbers.png",
                                    s + "Fonts/ScatterFont.png", s + "Gfx/Symbols/Wild.bik",
                                    s + "Sounds/YarbelCounterLoop3.ogg", s + "Sounds/YarbelCounterLoopStinger.ogg",
                                    s + "Sounds/Bonus/YarbelOldGuyNotGuilty4.ogg", s + "Sounds/Bonus/YarbelDefendant2Laugh.ogg",
                                    s + "Sounds/Bonus/YarbelHickGuyHmm.ogg", std::string("Gfx/Fonts/FacetExtraBold16x16.fnt")})
        EXPECT_EQ(paths.count(file), 1u) << file;
    for (int sample = 0; sample < VideoSlotSivvermoor::OwnSampleCount; ++sample)
        EXPECT_EQ(paths.count(s + "Sounds/" + VideoSlotSivvermoor::OwnSampleFile(sample)), 1u) << sample;
}

// The courtroom draws something in every state of the jury a case goes through.
TEST(VideoSlotSivvermoorAssetsTest, TheCourtroomDrawsInEveryState) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<SivvermoorProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("50"));
    m->SetBetAndLines(1, 25);
    m->SetWindow(BonusInView());
    m->OpenBonus();
    std::set<int32_t> drawn;
    // The test's clock starts at the machine's own fade start, so the 50 ms steps count from the
    // moment the bonus opened.
    uint32_t now = m->FadeStart();
    // The cap of 3000 steps, 150 seconds of simulated time, ends the test if the jury never
    // returns to idle.
    for (int i = 0; i < 3000 && m->GetJuryState() != VS::JuryIdle; ++i) {
        now += 50;
        m->UpdateJuryAt(now, 0, 0);
        // The update itself can end the bonus, after the loop's condition was tested, so idle is
        // checked again before anything is drawn or recorded.
        if (m->GetJuryState() == VS::JuryIdle) break;
        // Without the stand-ins' pictures the courtroom's texts still draw.
        driver.Draw().BeginFrame();
        m->Draw();
        EXPECT_GT(driver.Draw().GetQuads().size(), 0u) << m->GetJuryState();
        // Recorded before the click below, which may change the state, so the set holds only
        // states that were really drawn.
        drawn.insert(m->GetJuryState());
        switch (m->GetJuryState()) {
        case VS::JuryAwaitVerdict:
            m->OnJuryClick(V::GuiltyButton[0], V::GuiltyButton[1], now);
            break;
        case VS::JuryChooseJuror:
            // The loop keeps no note of who was polled already, so it tries all six buttons, one
            // pixel inside each corner. Once a click moves the jury on, the remaining ones arrive
            // in the new state.
            for (int j = 0; j < 6; ++j)
                m->OnJuryClick(V::JurorButtonRects[j][0] + 1, V::JurorButtonRects[j][1] + 1, now);
            break;
        default:
            m->OnJuryClick(0, 0, now);
            break;
        }
    }
    // JuryGavelVerdict and JuryNoMajority are not required here; they are drawn like the rest if
    // the case reaches them.
    for (int32_t state : {VS::JuryCourtInSession, VS::JuryReadCharges, VS::JuryAwaitVerdict, VS::JuryVerdictChosen,
                          VS::JuryShowJurors, VS::JuryChooseJuror, VS::JuryPollJuror})
        EXPECT_EQ(drawn.count(state), 1u) << state;
}

// Every sound the machine can ask for, asked for: the engine's cues, the spin loop, the feature symbols,
// the win sound of every sounded symbol, the three stinger tiers with all three counter loops, the
// machine's own samples, every juror's "Hmm" and verdicts and every defendant's lines. They are exactly
// the sounds of the machine's rules, and the manifest stands in for each.
TEST(VideoSlotSivvermoorAssetsTest, EverySoundTheMachineAsksForIsInTheManifest) {
    const std::set<std::string> paths = ManifestPaths(ManifestName);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<SivvermoorProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("50"));
    m->SetBetAndLines(1, 25);
    const std::string folder = VideoSlotSivvermoor::SoundFolder;
    std::set<std::string> asked;
    // Empty names are skipped. Others must start with the sound folder, which is cut off so that
    // they compare with the short names in the rules. A failed ASSERT leaves only this lambda: the
    // failure is recorded, the name is not added and the test goes on.
    auto ask = [&](const std::string& full) {
        if (full.empty()) return;
        ASSERT_EQ(full.rfind(folder, 0), 0u) << full;
        asked.insert(full.substr(folder.size()));
    };
    for (int type = 0; type < 3; ++type)
        ask(m->GetSoundName(type));
    // Only types 0 to 2 have a sound; the first type past them must give an empty name.
    EXPECT_EQ(m->GetSoundName(3), "");
    ask(m->GetReelSpinLoopName());
    ask(m->GetWildWinSoundName());
    for (int s = 0; s < V::SymbolCount; ++s) {
        ask(m->GetFeatureSymbolSoundName(s));
        // Five of the same symbol are run first, since the win sound asked for next depends on the
        // line just run.
        m->RunLine({s, s, s, s, s});
        ask(m->GetWinSoundName());
    }
    // Tiers by the win in total bets (25 credits): below 25, 25 to 99, 100 and more.
    for (int64_t win : {25 * 100, 25 * 25}) {
        // The wins are 2500 and 625 credits, 100 and 25 times the total bet of 25, so each sits on
        // the lowest value of its tier.
        m->SetPendingWin(win);
        m->PlayWinStinger();
        ask(m->CounterLoopName());
        ask(m->CounterEndName());
    }
    // A win of 600 credits is 24 total bets, just under the middle tier. It is played thirty times
    // because one play yields one loop name and the rules expect all three counter loops.
    for (int k = 0; k < 30; ++k) {
        m->SetPendingWin(24 * 25);
        m->PlayWinStinger();
        ask(m->CounterLoopName());
        ask(m->CounterEndName());
    }
    // The machine's own samples, the jurors and the defendants.
    m->SetWindow(BonusInView());
    m->OpenBonus();
    uint32_t now = m->FadeStart();
    // These are added by file name without being played, already in the short form relative to the
    // sound folder.
    for (int sample = 0; sample < VideoSlotSivvermoor::OwnSampleCount; ++sample)
        asked.insert(VideoSlotSivvermoor::OwnSampleFile(sample));
    for (int juror = 0; juror < 6; ++juror) {
        // Deliberate updates the juror 200 ms after the time it is given, so steps of 300 ms keep
        // the next call later than that update and time never runs backwards.
        m->Deliberate(juror, now += 300);
        for (int verdict = 0; verdict < 2; ++verdict)
            m->GiveVerdictOf(juror, verdict, now += 300);
    }
    for (int c = 0; c < 4; ++c) {
        m->SetCase(c);
        for (int verdict = 0; verdict < 2; ++verdict)
            for (uint32_t draw = 0; draw < 12; ++draw) {
                // Fixing the next two random outputs makes each reaction repeatable. Values 0 to
                // 11 run through every remainder of a choice among two, three or four lines, and
                // the old man has four for each verdict.
                PrimeDraws({draw, draw});
                m->ReactTo(0, verdict, now += 10);
            }
    }
    // Read last, so that it takes in what the opening, the jurors and the defendants played. These
    // names go in unchanged and must already be relative to the sound folder to match the rules.
    for (const std::string& sound : m->GetSoundsPlayed())
        asked.insert(sound);

    const std::set<std::string> rules{
        "YarbelIntro.ogg", "YarbelLeverPull.ogg", "YarbelReelStop.ogg", "YarbelStoryboard.ogg", "YarbelWild.ogg",
        "YarbelBonus.ogg", "YarbelScatter.ogg", "YarbelBailiff.ogg", "YarbelDistrictCourtLogo.ogg",
        "YarbelEvidence.ogg", "YarbelJudge.ogg", "YarbelLawBook.ogg", "YarbelSivvermoor.ogg", "YarbelVulture.ogg",
        "YarbelLargeJackLoop.ogg", "YarbelLargeJackStinger.ogg", "YarbelSmallJackLoop.ogg",
        "YarbelSmallJackStinger.ogg", "YarbelCounterLoop1.ogg", "YarbelCounterLoop2.ogg", "YarbelCounterLoop3.ogg",
        "YarbelCounterLoopStinger.ogg", "YarbelBonusTrig1.ogg", "YarbelBonusTrig2.ogg", "YarbelBonusTrig3.ogg",
        "Bonus/YarbelJuryDutyMusic.ogg", "Bonus/YarbelJudgeInSession.ogg", "Bonus/YarbelJudgeAdjourned.ogg",
        "Bonus/YarbelJudgeOrder1.ogg", "Bonus/YarbelJudgeOrder2.ogg", "Bonus/YarbelJudgeOrder3.ogg",
        "Bonus/YarbelJudgeOrder4.ogg", "Bonus/YarbelCourtNoise.ogg", "Bonus/YarbelCourtNoiseShort.ogg",
        "Bonus/YarbelGavelTwirl.ogg", "Bonus/YarbelStenographer.ogg", "Bonus/YarbelCheckOff.ogg",
        "Bonus/YarbelDumbGuyGuilty.ogg", "Bonus/YarbelDumbGuyNotGuilty.ogg", "Bonus/YarbelFemale1Hmm.ogg",
        "Bonus/YarbelFemale1Guilty.ogg", "Bonus/YarbelFemale1NotGuilty.ogg", "Bonus/YarbelHickGuyHmm.ogg",
        "Bonus/YarbelHickGuyGuilty.ogg", "Bonus/YarbelHickGuyNotGuilty.ogg", "Bonus/YarbelFemale2Hmm.ogg",
        "Bonus/YarbelFemale2Guilty.ogg", "Bonus/YarbelFemale2NotGuilty.ogg", "Bonus/YarbelNormalGuyGuilty.ogg",
        "Bonus/YarbelNormalGuyNotGuilty.ogg", "Bonus/YarbelOldLadyGuilty.ogg", "Bonus/YarbelOldLadyNotGuilty.ogg",
        "Bonus/YarbelFatDefendantGuilty.ogg", "Bonus/YarbelFatDefendantGuilty2.ogg",
        "Bonus/YarbelFatDefendantNotGuilty.ogg", "Bonus/YarbelFatDefendantNotGuilty2.ogg",
        "Bonus/YarbelOldGuyGuilty1.ogg", "Bonus/YarbelOldGuyGuilty2.ogg", "Bonus/YarbelOldGuyGuilty3.ogg",
        "Bonus/YarbelOldGuyGuilty4.ogg", "Bonus/YarbelOldGuyNotGuilty1.ogg", "Bonus/YarbelOldGuyNotGuilty2.ogg",
        "Bonus/YarbelOldGuyNotGuilty3.ogg", "Bonus/YarbelOldGuyNotGuilty4.ogg", "Bonus/YarbelDefendant1Guilty.ogg",
        "Bonus/YarbelDefendant1Guilty2.ogg", "Bonus/YarbelDefendant1NotGuilty.ogg",
        "Bonus/YarbelDefendant1NotGuilty2.ogg", "Bonus/YarbelDefendant2Guilty.ogg",
        "Bonus/YarbelDefendant2Guilty2.ogg", "Bonus/YarbelDefendant2NotGuilty.ogg",
        "Bonus/YarbelDefendant2NotGuilty2.ogg", "Bonus/YarbelDefendant2Laugh.ogg"};
    // Equality works both ways: a sound asked for but not in the rules fails, and so does a rule
    // that no step above brought out. A new sound needs an entry in the rules and in the manifest,
    // and a step here that reaches it.
    EXPECT_EQ(asked, rules);
    for (const std::string& sound : asked)
        EXPECT_EQ(paths.count("Slots/Downloads/Downloads10/Sivvermoor/Sounds/" + sound), 1u) << sound;
}
