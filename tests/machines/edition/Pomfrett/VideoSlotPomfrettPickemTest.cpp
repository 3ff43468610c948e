// The sheepdog pick'em: the sheep field's prizes and marks, a marked sheep ending the round with its
// prize paid, the end box, the round's win paid once with the spin that started it (also when the
// player leaves in the middle), achievement 24 and the free spins' multiplier not applied, the
// developer's insta-spin playing the round at once, and the round's total drawn on its screen.
#include "machines/edition/Pomfrett/VideoSlotPomfrett.h"

#include "machines/edition/Pomfrett/PomfrettProbe.h"
#include "progress/AchievementStore.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/QuadGeometry.h"
#include "support/ScriptedMovieDecoder.h"
#include "support/StandInManifestPaths.h"
#include "engine/VarnixUtilities.h"

#include <gtest/gtest.h>

#include <OIS/OISKeyboard.h>

#include <set>
#include <string>
#include <vector>

namespace T = VideoSlotPomfrettTables;

using namespace PomfrettTesting;

namespace {

// The window of outcome 2 with reels 4 and 5 at stop 0 pays, on the 25 lines, three Sleep on lines
// 1, 24 and 25: 3 x 5 = 15 credits per credit bet on a line (worked out by hand from the strips).
constexpr int64_t TriggerSpinPayPerBet = 15;

// Spins developer outcome 2 and waits for the pick'em's directions.
bool SpinIntoPickem(HeadlessMachineDriver& driver, PomfrettProbe& m) {
    m.fixedBonusOutcome = true;
    if (!driver.ReleaseKey(OIS::KC_1) || !driver.ReleaseKey(OIS::KC_B)) return false;
    for (int i = 0; i < 3000 && m.GetFeatureState() != VideoSlotPomfrett::PickemDirections; ++i)
        driver.Frame();
    return m.GetPhase() == PhaseBonusGame && m.GetFeatureState() == VideoSlotPomfrett::PickemDirections;
}

void WaitForState(HeadlessMachineDriver& driver, PomfrettProbe& m, int state) {
    for (int i = 0; i < 5000 && m.GetFeatureState() != state; ++i)
        driver.Frame();
}

} // namespace

TEST(VideoSlotPomfrettPickemTest, FourteenSheepHideMultiplesOfTheTotalBetAndTwoAreMarked) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<PomfrettProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(3, 25);
    const std::set<int> multipliers = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15};
    for (int round = 0; round < 20; ++round) {
        m->EnterPickem();
        int marked = 0;
        for (int s = 0; s < 14; ++s) {
            const PomfrettSheep& sheep = m->GetSheep(s);
            marked += sheep.marked;
            ASSERT_EQ(sheep.prize % 75, 0);
            EXPECT_EQ(multipliers.count(sheep.prize / 75), 1u) << sheep.prize;
            EXPECT_FLOAT_EQ(sheep.scale, s < 4 ? 0.9f : 1.0f);
        }
        EXPECT_EQ(marked, 2);
    }
}

// A marked sheep first: its prize alone is paid, the end box is the small one, and the credits grow
// by the triggering spin's lines and that prize once.
TEST(VideoSlotPomfrettPickemTest, AMarkedSheepFirstPaysOnePrizeAndShowsTheSmallEndBox) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<PomfrettProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    const int64_t credits = m->CreditMeter();
    ASSERT_TRUE(SpinIntoPickem(driver, *m));
    const int64_t bet = m->GetBetPerLine();
    const int64_t totalBet = bet * m->GetLinesPlayed();
    for (int s = 0; s < 14; ++s)
        m->SetSheep(s, 2 * static_cast<int>(totalBet), s == 9 || s == 2);
    m->SetSheep(9, 5 * static_cast<int>(totalBet), true);
    m->Click();
    EXPECT_EQ(m->GetFeatureState(), VideoSlotPomfrett::PickemChoosing);
    m->ClickSheep(9);
    EXPECT_EQ(m->GetFeatureState(), VideoSlotPomfrett::PickemWolfAtWork);
    m->ClickSheep(4); // clicks while the wolf works do nothing
    EXPECT_EQ(m->GetPickedSheep(), 9);
    WaitForState(driver, *m, VideoSlotPomfrett::PickemEndBox);
    ASSERT_EQ(m->GetFeatureState(), VideoSlotPomfrett::PickemEndBox) << "the caught wolf's waits end without movies";
    EXPECT_EQ(m->GetWolfState(), VideoSlotPomfrett::WolfDone);
    EXPECT_EQ(m->GetDogState(), VideoSlotPomfrett::DogBell);
    EXPECT_EQ(m->CountSheepTaken(), 1);
    EXPECT_EQ(m->GetEndBoxImage(), "Pomfrett/Gfx/Bonus/EndboxSmallAmount.png");
    EXPECT_EQ(m->BonusTotal(), 5 * totalBet);
    driver.Frame(60);
    m->Click();
    int bonusRecords = 0;
    for (const WinRecord& w : m->GetWins())
        if (w.text.rfind("Bonus Paid:", 0) == 0) {
            ++bonusRecords;
            EXPECT_EQ(w.amount, 5 * totalBet);
        }
    EXPECT_EQ(bonusRecords, 1);
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->CreditMeter(), credits - totalBet + TriggerSpinPayPerBet * bet + 5 * totalBet);
    EXPECT_EQ(m->BonusRounds(), 1);
}

namespace {

// Every movie the machine opens has this many frames.
class MovieScript {
public:
    explicit MovieScript(int frames) {
        Platform::SetMovieDecoderFactory([frames]() -> std::unique_ptr<Platform::MovieDecoder> {
            return std::make_unique<ScriptedMovieDecoder>(frames, 64, 64);
        });
    }
    ~MovieScript() { Platform::SetMovieDecoderFactory(nullptr); }
};

} // namespace

// The caught wolf waits for frames 2, 18 and 60 of his movie: with a movie long enough he reaches
// them; with one too short to show frame 60 the waits end all the same and the end box comes.
TEST(VideoSlotPomfrettPickemTest, TheCaughtWolfsWaitsEndWhetherTheMovieIsLongOrTooShort) {
    for (int frames : {64, 30}) {
        SCOPED_TRACE(frames);
        MovieScript script(frames);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        auto* m = driver.Start<PomfrettProbe>();
        ASSERT_TRUE(driver.Load());
        m->SetBetAndLines(1, 25);
        m->EnterPickem();
        for (int s = 0; s < 14; ++s)
            m->SetSheep(s, 25, s == 3 || s == 4);
        m->Click();
        m->ClickSheep(3);
        for (int i = 0; i < 20000 && m->GetFeatureState() != VideoSlotPomfrett::PickemEndBox; ++i)
            driver.Frame();
        ASSERT_EQ(m->GetFeatureState(), VideoSlotPomfrett::PickemEndBox);
        EXPECT_EQ(m->GetWolfState(), VideoSlotPomfrett::WolfDone);
        EXPECT_EQ(m->GetSheep(3).state, PomfrettSheep::Taken);
        EXPECT_EQ(m->BonusTotal(), 25);
    }
}

// On a slow computer (7 to 14 frames a second, so the 25-frame movies skip frames to keep their time)
// the caught wolf's loops may pass over frames 18 and 60 without showing them; his waits end all the
// same once the loop has come round, and the round ends with its prize.
TEST(VideoSlotPomfrettPickemTest, TheCaughtWolfsWaitsEndWhenSlowFramesSkipTheFramesWaitedFor) {
    for (uint32_t frameMs : {70u, 100u, 130u}) {
        SCOPED_TRACE(frameMs);
        MovieScript script(64);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer().FrameMs(frameMs));
        auto* m = driver.Start<PomfrettProbe>();
        ASSERT_TRUE(driver.Load());
        m->SetBetAndLines(1, 25);
        m->EnterPickem();
        for (int s = 0; s < 14; ++s)
            m->SetSheep(s, 25, s == 3 || s == 4);
        m->Click();
        m->ClickSheep(3);
        for (int i = 0; i < 3000 && m->GetFeatureState() != VideoSlotPomfrett::PickemEndBox; ++i)
            driver.Frame();
        ASSERT_EQ(m->GetFeatureState(), VideoSlotPomfrett::PickemEndBox);
        EXPECT_EQ(m->GetWolfState(), VideoSlotPomfrett::WolfDone);
        EXPECT_EQ(m->GetDogState(), VideoSlotPomfrett::DogBell);
        EXPECT_EQ(m->BonusTotal(), 25);
    }
}

// The round's total is drawn over the pick'em's hillside all round, and over the end box as it
// fades in, with the box's opacity.
TEST(VideoSlotPomfrettPickemTest, TheTotalIsDrawnOverTheFieldAndOverTheEndBox) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<PomfrettProbe>();
    for (const std::string& name : ManifestPaths("machines/edition/Pomfrett/VideoSlotPomfrett.assets")) {
        const bool image = name.find(".png") != std::string::npos || name.find(".jpg") != std::string::npos;
        if (image && name.rfind("Pomfrett/Gfx/", 0) == 0) driver.Draw().AddImageFile(name, 8, 8);
    }
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 25);
    m->EnterPickem();
    for (int s = 0; s < 14; ++s)
        m->SetSheep(s, 25 * (s + 1), s == 12 || s == 13);
    m->Click();
    m->ClickSheep(5);
    WaitForState(driver, *m, VideoSlotPomfrett::PickemChoosing);
    ASSERT_EQ(m->BonusTotal(), 25 * 6);
    ASSERT_NE(m->BonusWinText(), nullptr);
    ASSERT_NE(m->EndBoxText(), nullptr);
    const std::string land = "Pomfrett/Gfx/Bonus/Land.png";
    const std::string ledge = "Pomfrett/Gfx/Bonus/Ledge.png";
    auto quads = [&driver](const std::string& texture) { return QuadsOfTexture(driver.Draw().GetQuads(), texture); };
    auto order = [&driver](const std::string& texture) {
        return DrawOrderOfTexture(driver.Draw().GetQuads(), texture);
    };

    driver.Draw().BeginFrame();
    m->Draw();
    EXPECT_EQ(m->BonusWinText()->GetText(), "150");
    const std::vector<Varnix2DQuad> total = quads(m->BonusWinText()->GetTextureName());
    ASSERT_EQ(total.size(), 1u) << "the total is drawn, not only written into its texture";
    EXPECT_FLOAT_EQ(total[0].alpha, 1.0f);
    ASSERT_GE(order(land), 0);
    ASSERT_GE(order(ledge), 0);
    EXPECT_GT(order(m->BonusWinText()->GetTextureName()), order(land));
    EXPECT_GT(order(m->BonusWinText()->GetTextureName()), order(ledge));

    m->ClickSheep(12);
    WaitForState(driver, *m, VideoSlotPomfrett::PickemEndBox);
    ASSERT_EQ(m->GetFeatureState(), VideoSlotPomfrett::PickemEndBox);
    driver.Frame(10); // the end box part of the way in
    driver.Draw().BeginFrame();
    m->Draw();
    const std::vector<Varnix2DQuad> box = quads(m->GetEndBoxImage());
    ASSERT_EQ(box.size(), 1u);
    ASSERT_GT(box[0].alpha, 0.0f);
    ASSERT_LT(box[0].alpha, 1.0f);
    EXPECT_EQ(m->EndBoxText()->GetText(), std::to_string(25 * (6 + 13)));
    const std::vector<Varnix2DQuad> boxTotal = quads(m->EndBoxText()->GetTextureName());
    ASSERT_EQ(boxTotal.size(), 1u);
    EXPECT_FLOAT_EQ(boxTotal[0].alpha, box[0].alpha);
    EXPECT_GT(order(m->EndBoxText()->GetTextureName()), order(m->GetEndBoxImage()));
    EXPECT_EQ(quads(m->BonusWinText()->GetTextureName()).size(), 1u);
}

// Three sheep taken before the marked one: the big end box, four prizes.
TEST(VideoSlotPomfrettPickemTest, ThreeOrMoreTakenShowTheBigEndBox) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<PomfrettProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 25);
    m->EnterPickem();
    for (int s = 0; s < 14; ++s)
        m->SetSheep(s, 25 * (s + 1), s == 12 || s == 13);
    m->Click();
    for (int s : {0, 5, 10, 13}) {
        WaitForState(driver, *m, VideoSlotPomfrett::PickemChoosing);
        m->ClickSheep(s);
    }
    WaitForState(driver, *m, VideoSlotPomfrett::PickemEndBox);
    ASSERT_EQ(m->GetFeatureState(), VideoSlotPomfrett::PickemEndBox);
    EXPECT_EQ(m->CountSheepTaken(), 4);
    EXPECT_EQ(m->GetEndBoxImage(), "Pomfrett/Gfx/Bonus/Endbox.png");
    EXPECT_EQ(m->BonusTotal(), 25 * (1 + 6 + 11 + 14));
}

namespace {

struct BigWinCase {
    int prize;
    bool achievement;
};

} // namespace

// A round of 7,500 credits or more awards achievement 24; played in free spins at level 3 its win
// is not multiplied.
TEST(VideoSlotPomfrettPickemTest, SevenThousandFiveHundredAwardsAchievement24AndFreeSpinsDoNotMultiply) {
    for (const BigWinCase& c : {BigWinCase{7499, false}, BigWinCase{7500, true}}) {
        SCOPED_TRACE(c.prize);
        AchievementStore achievements;
        achievements.SetProfileFolder(HeadlessMachineDriver::ProfileFolder);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        auto* m = driver.Start<PomfrettProbe>();
        ASSERT_TRUE(driver.Load());
        m->SetBetAndLines(5, 25);
        m->SetInFreeSpins(true);
        m->SetCostumeLevel(3);
        m->EnterPickem();
        for (int s = 0; s < 14; ++s)
            m->SetSheep(s, 125, s == 6 || s == 8);
        m->SetSheep(6, c.prize, true);
        m->Click();
        m->ClickSheep(6);
        WaitForState(driver, *m, VideoSlotPomfrett::PickemEndBox);
        ASSERT_EQ(m->GetFeatureState(), VideoSlotPomfrett::PickemEndBox);
        driver.Frame(60);
        m->Click();
        bool found = false;
        for (const WinRecord& w : m->GetWins())
            if (w.text == "Bonus Paid:" + FormatMoney(c.prize, MoneyFormatUnitsNoSymbol)) {
                found = true;
                EXPECT_EQ(w.amount, c.prize);
            }
        EXPECT_TRUE(found);
        EXPECT_EQ(Earned(driver, 24), c.achievement);
    }
}

// Leaving with the wolf on his way to a picked sheep plays the rest of the pick'em at once, as the
// insta-spin does: that sheep is taken, then sheep at random until a marked one. Every sheep left
// hides 100 and the two marked ones are among them, so the rest pays 100 a sheep for one sheep or
// more; all of it is paid once with the triggering spin's lines and the round is in the record once.
TEST(VideoSlotPomfrettPickemTest, LeavingInTheMiddlePlaysTheRestAtOnceAndPaysEverySheepOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<PomfrettProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("20"));
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    ASSERT_TRUE(SpinIntoPickem(driver, *m));
    const int64_t bet = m->GetBetPerLine();
    const int64_t totalBet = bet * m->GetLinesPlayed();
    for (int s = 0; s < 14; ++s)
        m->SetSheep(s, 100, s == 0 || s == 1);
    m->SetSheep(5, 40, false);
    m->SetSheep(8, 70, false);
    m->Click();
    m->ClickSheep(5);
    WaitForState(driver, *m, VideoSlotPomfrett::PickemChoosing);
    m->ClickSheep(8);
    driver.Frame(3); // the wolf is on his way
    ASSERT_EQ(m->GetWolfState(), VideoSlotPomfrett::WolfApproaching);
    driver.Leave();
    std::vector<uint8_t> record(136, 0);
    ASSERT_EQ(driver.Stats().ReadStats(VideoSlotPomfrett::GameId, driver.PlayerId(), record.data(), 136, false), 136);
    EXPECT_EQ(LittleEndian::Get32(record, 112), 1u);
    const int64_t paid = static_cast<int64_t>(LittleEndian::Get64(record, 128));
    const int64_t more = paid - (40 + 70);
    EXPECT_EQ(more % 100, 0) << paid;
    EXPECT_GE(more / 100, 1) << "at least the marked sheep that ends the round";
    EXPECT_LE(more / 100, 12) << "at most every sheep left";
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (TriggerSpinPayPerBet * bet - totalBet + paid) * cents);
}

// The developer's insta-spin: random picks until a marked sheep, the round recorded and paid at once.
TEST(VideoSlotPomfrettPickemTest, TheInstaSpinPlaysThePickemAtOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<PomfrettProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, 25);
    m->SetInstant(true);
    m->EnterPickem();
    EXPECT_EQ(m->GetFeatureState(), VideoSlotPomfrett::FeatureIdle);
    int64_t taken = 0;
    int markedTaken = 0;
    for (int s = 0; s < 14; ++s)
        if (m->GetSheep(s).state == PomfrettSheep::Taken) {
            taken += m->GetSheep(s).prize;
            markedTaken += m->GetSheep(s).marked;
        }
    EXPECT_EQ(markedTaken, 1);
    int64_t paid = -1;
    for (const WinRecord& w : m->GetWins())
        if (w.text.rfind("Bonus Paid:", 0) == 0) paid = w.amount;
    EXPECT_EQ(paid, taken);
    EXPECT_EQ(m->BonusRounds(), 1);
    m->SetInstant(false);
}
