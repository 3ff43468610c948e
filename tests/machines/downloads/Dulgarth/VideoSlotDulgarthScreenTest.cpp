// The Dulgarth quiz screen drawn without a window (every image of the manifest stands in as a small
// picture, so each draw leaves a quad): the prompt pages alone on their backdrop, the rung lights
// lit up to the rung in play on both sides, the rungs won in the highlight font, the clock's digits,
// and the question with its four answers in order.
#include "machines/downloads/Dulgarth/VideoSlotDulgarth.h"

#include "machines/downloads/Dulgarth/DulgarthProbe.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"

#include <gtest/gtest.h>

#include <string>

namespace T = VideoSlotDulgarthTables;
using D = VideoSlotDulgarth;

namespace {

DulgarthProbe* StartLoaded(HeadlessMachineDriver& driver) {
    auto* m = driver.Start<DulgarthProbe>();
    for (const std::string& name : ManifestPaths("machines/downloads/Dulgarth/VideoSlotDulgarth.assets"))
        if (name.rfind("Downloads09/Dulgarth/", 0) == 0) driver.Draw().AddImageFile(name, 8, 8);
    EXPECT_TRUE(driver.Load());
    m->SetBetAndLines(1, 20);
    return m;
}

int QuadsOf(HeadlessMachineDriver& driver, DulgarthProbe& m, const std::string& texture) {
    driver.Draw().BeginFrame();
    m.DrawBonusGameScreen();
    return driver.Draw().CountQuads(texture);
}

} // namespace

TEST(VideoSlotDulgarthScreenTest, ThePromptPagesStandAlone) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = StartLoaded(driver);
    m->EnterBonus();
    EXPECT_EQ(QuadsOf(driver, *m, m->PromptBackPicture()), 1);
    EXPECT_EQ(QuadsOf(driver, *m, "Downloads09/Dulgarth/Gfx/Bonus/BonusPrompt1.jpg"), 1);
    EXPECT_EQ(QuadsOf(driver, *m, m->StudioPicture()), 0);
    EXPECT_EQ(QuadsOf(driver, *m, m->LeftLight(0)), 0);
    m->ClickThroughPrompts();
    EXPECT_EQ(QuadsOf(driver, *m, m->StudioPicture()), 1);
    EXPECT_EQ(QuadsOf(driver, *m, m->PromptBackPicture()), 0);
}

// At the start the lights of rung 1 are lit and no rung is won; after three right answers rungs 1
// to 3 are in the highlight font and the lights of rungs 1 to 4 are lit on both sides.
TEST(VideoSlotDulgarthScreenTest, TheLightsAndTheLadderFollowTheRung) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = StartLoaded(driver);
    m->EnterBonus();
    m->ClickThroughPrompts();
    for (int rung : {0, 3, 15}) {
        SCOPED_TRACE(rung);
        m->SetRung(rung);
        for (int i = 0; i < 15; ++i) {
            const int lit = i <= rung ? 1 : 0;
            EXPECT_EQ(QuadsOf(driver, *m, m->LeftLight(i)), lit) << i;
            EXPECT_EQ(QuadsOf(driver, *m, m->RightLight(i)), lit) << i;
            EXPECT_EQ(m->IsRungLit(i), i < rung) << i;
            ASSERT_NE(m->RungText(i), nullptr);
            EXPECT_EQ(m->RungText(i)->GetText(), std::to_string(m->GetPrize(i))) << i;
        }
    }
    EXPECT_EQ(m->LeftLight(0), "Downloads09/Dulgarth/Gfx/Bonus/lightL/lightL01.png");
    EXPECT_EQ(m->RightLight(14), "Downloads09/Dulgarth/Gfx/Bonus/lightR/lightR15.png");
}

TEST(VideoSlotDulgarthScreenTest, TheClockShowsMinutesTensAndSeconds) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = StartLoaded(driver);
    m->EnterBonus();
    m->ClickThroughPrompts();
    const struct {
        int32_t ms;
        const char* digits[3];
    } cases[] = {{120000, {"2", "0", "0"}},
                 {119000, {"1", "5", "9"}},
                 {71000, {"1", "1", "1"}},
                 {9000, {"0", "0", "9"}},
                 {0, {"0", "0", "0"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ms);
        m->SetClockMs(c.ms);
        QuadsOf(driver, *m, "");
        for (int k = 0; k < 3; ++k) {
            ASSERT_NE(m->ClockText(k), nullptr);
            EXPECT_EQ(m->ClockText(k)->GetText(), c.digits[k]) << k;
        }
    }
}

TEST(VideoSlotDulgarthScreenTest, TheQuestionAndItsAnswersInOrder) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = StartLoaded(driver);
    m->EnterBonus();
    m->ClickThroughPrompts();
    m->SetCurrentQuestion(0);
    QuadsOf(driver, *m, "");
    EXPECT_EQ(m->QuestionArea()->GetText(), "What is the capital city of Italy?");
    const char* labels[4] = {"A) ", "B) ", "C) ", "D) "};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(m->AnswerText(k)->GetText(), std::string(labels[k]) + T::DulgarthAnswers[T::QuestionCount * k]);
    EXPECT_EQ(m->AnswerText(0)->GetText(), "A) Rome");
    EXPECT_TRUE(m->QuestionArea()->GetWordWrap());
    EXPECT_FALSE(m->AnswerText(0)->GetWordWrap());
}
