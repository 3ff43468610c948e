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
    const auto* bonus = dynamic_cast<const VarnixUserInputHandler*>(m->GetBonusGameInputForTest());
    ASSERT_NE(bonus, nullptr);
    EXPECT_EQ(bonus->GetName(), "BonusRoundInputPanel");
    EXPECT_FALSE(bonus->IsInputEnabled());
    const auto* gavel = dynamic_cast<const VarnixUserInputHandler*>(m->GetInGameBonusInputForTest());
    ASSERT_NE(gavel, nullptr);
    EXPECT_EQ(gavel->GetName(), "InGameBonusRoundInputPanel");
    EXPECT_EQ(m->GetTextureName(V::SymbolLogo), "Downloads/Downloads10/Sivvermoor/Gfx/Symbols/Sivvermoor.29.png");
    EXPECT_EQ(VideoSlotSivvermoor::StrikeFrameName(7), "Downloads/Downloads10/Sivvermoor/Gfx/Symbols/Scatter.07.png");
}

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
    EXPECT_GT(courtroom.size(), 100u);
    for (const std::string& name : courtroom) {
        EXPECT_GT(driver.Draw().GetLoadAttempts(VideoSlotSivvermoor::BonusImage(name)), 0) << name;
        EXPECT_EQ(paths.count(VideoSlotSivvermoor::BonusImage(name)), 1u) << name;
    }
    // Every sound, movie and font file the machine asked for and did not find is listed.
    int reported = 0;
    for (const std::string& line : driver.LogLines()) {
        const std::string path = MissingPath(line);
        if (path.rfind("Slots/Downloads/Downloads10/Sivvermoor/", 0) != 0) continue;
        ++reported;
        EXPECT_EQ(paths.count(path), 1u) << line;
    }
    EXPECT_GE(reported, 20) << "the machine's sounds and movies were asked for";
    const std::string s = "Slots/Downloads/Downloads10/Sivvermoor/";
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
    uint32_t now = m->FadeStart();
    for (int i = 0; i < 3000 && m->GetJuryState() != VS::JuryIdle; ++i) {
        now += 50;
        m->UpdateJuryAt(now, 0, 0);
        if (m->GetJuryState() == VS::JuryIdle) break;
        // Without the stand-ins' pictures the courtroom's texts still draw.
        driver.Draw().BeginFrame();
        m->Draw();
        EXPECT_GT(driver.Draw().GetQuads().size(), 0u) << m->GetJuryState();
        drawn.insert(m->GetJuryState());
        switch (m->GetJuryState()) {
        case VS::JuryAwaitVerdict:
            m->OnJuryClick(V::GuiltyButton[0], V::GuiltyButton[1], now);
            break;
        case VS::JuryChooseJuror:
            for (int j = 0; j < 6; ++j)
                m->OnJuryClick(V::JurorButtonRects[j][0] + 1, V::JurorButtonRects[j][1] + 1, now);
            break;
        default:
            m->OnJuryClick(0, 0, now);
            break;
        }
    }
    for (int32_t state : {VS::JuryCourtInSession, VS::JuryReadCharges, VS::JuryAwaitVerdict, VS::JuryVerdictChosen,
                          VS::JuryShowJurors, VS::JuryChooseJuror, VS::JuryPollJuror})
        EXPECT_EQ(drawn.count(state), 1u) << state;
}
