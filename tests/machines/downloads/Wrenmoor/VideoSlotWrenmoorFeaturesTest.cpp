// VideoSlotWrenmoor's free spins and sign bonus played through the engine on chosen stops, against the
// ledger of WrenmoorProbe.h: the spin that started the free spins paid with their total (its "2X"
// decided again from its reels), the multiplier of a free spin, the sign bonus after picks (its prizes,
// the comments on average and good picks, its win with "Free Spins Paid:" and the spin in one
// count-up), the records, and leaving at each step paying everything once.
#include "machines/downloads/Wrenmoor/VideoSlotWrenmoor.h"

#include "WrenmoorProbe.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace WrenmoorTesting;
using Stops = WrenmoorProbe::Stops;
using Window = WrenmoorProbe::Window;
namespace T = VideoSlotWrenmoorTables;

constexpr int TotalBet = 100; // 5 a line on 20 lines

// Scatters in row 1 of reels 1..3 and "2X" in row 1 of reel 5: seven free spins; the middle row
// shows three male singers.
const Stops Trigger = {38, 38, 38, 0, 3};
const Window TriggerWindow = {{{8, 8, 8, 0, 11}, {1, 1, 1, 2, 5}, {5, 5, 5, 4, 6}}};
// Free spins: rows of 4s, 6s and 2s on every reel; with two multipliers on reels 1 and 2; with a pick
// on reel 1.
const Stops FreePlain = {20, 20, 20, 20, 20};
const Window FreePlainWindow = {{{4, 4, 4, 4, 4}, {6, 6, 6, 6, 6}, {2, 2, 2, 2, 2}}};
const Stops FreeTwoMultipliers = {12, 12, 20, 20, 20};
const Window FreeTwoMultipliersWindow = {{{10, 10, 4, 4, 4}, {2, 2, 6, 6, 6}, {3, 3, 2, 2, 2}}};
const Stops FreeOnePick = {3, 20, 20, 20, 20};
const Window FreeOnePickWindow = {{{9, 4, 4, 4, 4}, {5, 6, 6, 6, 6}, {6, 2, 2, 2, 2}}};

struct Round {
    int64_t won = 0; // credits after minus credits before plus the bet
    std::vector<WrenmoorProbe::Landing> landings;
};

void QueueRound(WrenmoorProbe* m, const std::vector<Stops>& free) {
    m->QueueStops(Trigger);
    for (const Stops& s : free)
        m->QueueStops(s);
}

// The frames of the sign bonus, picking the first sign not picked and clicking through every comment
// and the complete screen, until the bonus is over.
void PlayTheSignBonus(HeadlessMachineDriver& driver, WrenmoorProbe* m, std::vector<int32_t>* revealed) {
    for (int frame = 0; frame < 20000 && (m->GetPhase() == PhaseBonusGame || m->GetPhase() == PhaseBonusGameTriggered);
         ++frame) {
        if (m->GetPhase() == PhaseBonusGame) {
            switch (m->GetFeatureState()) {
            case VideoSlotWrenmoor::FeaturePicking:
                for (int sign = 0; sign < T::SignCount; ++sign)
                    if (!m->IsSignPicked(sign)) {
                        const float* rect = T::SignRects[sign];
                        m->ClickBonusAt(rect[0] + rect[2] / 2, rect[1] + rect[3] / 2);
                        if (revealed) revealed->push_back(m->GetSignPrize(sign));
                        break;
                    }
                break;
            case VideoSlotWrenmoor::FeatureDialogue:
            case VideoSlotWrenmoor::FeatureBonusComplete:
                m->ClickBonusAt(0.0f, 0.0f);
                break;
            default:
                break;
            }
        }
        driver.Frame();
    }
}

std::vector<uint8_t> ReadRecord(HeadlessMachineDriver& driver) {
    std::vector<uint8_t> record(VideoSlotWrenmoor::StatsRecordSize, 0);
    driver.Stats().ReadStats(VideoSlotWrenmoor::GameId, driver.PlayerId(), record.data(),
                             VideoSlotWrenmoor::StatsRecordSize, false);
    return record;
}

// Seven free spins without picks: the spin that started them is paid at once with their total, its
// "2X" decided again from its reels; one spin with two multipliers pays three times.
TEST(VideoSlotWrenmoorFeaturesTest, NoPicksPayTheTriggerSpinAtOnceWithItsTwoX) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<WrenmoorProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("100"));
    QueueRound(m, {FreePlain, FreeTwoMultipliers, FreePlain, FreePlain, FreePlain, FreePlain, FreePlain});
    const int64_t before = m->GetCredits();
    ASSERT_TRUE(driver.MaxBet());
    ASSERT_TRUE(driver.WaitForIdle());
    ASSERT_EQ(m->landings.size(), 8u);
    EXPECT_EQ(m->landings[0].window, TriggerWindow);
    EXPECT_EQ(m->landings[2].window, FreeTwoMultipliersWindow);
    const int64_t trigger = m->LedgerPay(TriggerWindow, 5, 20);
    // Three males on the middle row, doubled: 40 a credit at least.
    EXPECT_GE(trigger, 2 * 20 * 5);
    const int64_t free = 6 * m->LedgerPay(FreePlainWindow, 5, 20) + m->LedgerPay(FreeTwoMultipliersWindow, 5, 20, 3);
    EXPECT_EQ(m->GetCredits() - before + TotalBet, trigger + free);
    EXPECT_FALSE(m->IsInFreeSpins());
    const std::vector<uint8_t> session = m->SessionBytes();
    ASSERT_EQ(session.size(), 136u);
    EXPECT_EQ(LittleEndian::Get32(session, 88), 1u);
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(session, 96)), free);
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(session, 104)), free);
    EXPECT_EQ(LittleEndian::Get32(session, 112), 0u);
}

// Free spins with a pick lead to the sign bonus: one pick, one reveal, a bonus-over line, the complete
// screen and a click. Its prize (1 to 15 total bets), the free spins' total and the spin that started
// them are paid together in one count-up, each once.
TEST(VideoSlotWrenmoorFeaturesTest, PicksLeadToTheSignBonusPaidWithTheFreeSpinsAndTheSpin) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<WrenmoorProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("100"));
    QueueRound(m, {FreePlain, FreeOnePick, FreePlain, FreePlain, FreePlain, FreePlain, FreePlain});
    const int64_t before = m->GetCredits();
    ASSERT_TRUE(driver.MaxBet());
    for (int i = 0; i < 20000 && m->GetPhase() != PhaseBonusGame; ++i)
        driver.Frame();
    ASSERT_EQ(m->GetPhase(), PhaseBonusGame);
    EXPECT_EQ(m->Screen(), ScreenBonusGame);
    EXPECT_EQ(m->GetSecondScreenPicks(), 1);
    EXPECT_TRUE(m->HasPendingFreeSpinWin());
    const int64_t free = 6 * m->LedgerPay(FreePlainWindow, 5, 20) + m->LedgerPay(FreeOnePickWindow, 5, 20);
    EXPECT_EQ(m->GetPendingFreeSpinWin().amount, free);
    EXPECT_EQ(m->GetPendingFreeSpinWin().text,
              "Free Spins Paid:" + FormatMoney(static_cast<int>(free), MoneyFormatUnitsNoSymbol));
    // Nothing paid yet but the free spins counting into their own total.
    EXPECT_EQ(m->GetCredits(), before - TotalBet);
    for (int sign = 0; sign < T::SignCount; ++sign) {
        const int32_t prize = m->GetSignPrize(sign);
        EXPECT_EQ(prize % TotalBet, 0);
        EXPECT_GE(prize, TotalBet);
        EXPECT_LE(prize, 15 * TotalBet);
    }
    std::vector<int32_t> revealed;
    PlayTheSignBonus(driver, m, &revealed);
    ASSERT_EQ(revealed.size(), 1u);
    EXPECT_EQ(m->GetBonusGameTotal(), revealed[0]);
    // One count-up holds the three.
    EXPECT_EQ(m->GetPhase(), PhaseShowingWin);
    int bonusRecords = 0, freeRecords = 0;
    int64_t listed = 0;
    for (const WinRecord& w : m->GetWins()) {
        listed += w.amount;
        if (w.text.rfind("Bonus Paid:", 0) == 0) {
            ++bonusRecords;
            EXPECT_EQ(w.amount, revealed[0]);
        }
        if (w.text.rfind("Free Spins Paid:", 0) == 0) {
            ++freeRecords;
            EXPECT_EQ(w.amount, free);
        }
    }
    EXPECT_EQ(bonusRecords, 1);
    EXPECT_EQ(freeRecords, 1);
    const int64_t trigger = m->LedgerPay(TriggerWindow, 5, 20);
    EXPECT_EQ(listed, revealed[0] + free + trigger);
    EXPECT_EQ(m->GetPendingWin(), listed);
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->GetCredits() - before + TotalBet, trigger + free + revealed[0]);
    const std::vector<uint8_t> session = m->SessionBytes();
    EXPECT_EQ(LittleEndian::Get32(session, 88), 1u);
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(session, 104)), free);
    EXPECT_EQ(LittleEndian::Get32(session, 112), 1u);
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(session, 120)), revealed[0]);
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(session, 128)), revealed[0]);
    EXPECT_FALSE(m->HasPendingFreeSpinWin());
}

// A sign bonus that opened while the developer's insta-spin was off waits for its picks; the
// insta-spin switched on then plays it at once, as it plays one that opens while it is on: the
// prize, the free spins' total and the spin that started them paid together, the bonus counted once.
TEST(VideoSlotWrenmoorFeaturesTest, InstaSpinSwitchedOnWhileThePicksWaitPlaysTheBonusAtOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<WrenmoorProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("100"));
    QueueRound(m, {FreePlain, FreeOnePick, FreePlain, FreePlain, FreePlain, FreePlain, FreePlain});
    const int64_t before = m->GetCredits();
    ASSERT_TRUE(driver.MaxBet());
    // Through the opening line to the picks.
    for (int i = 0; i < 20000 && m->GetFeatureState() != VideoSlotWrenmoor::FeaturePicking; ++i) {
        if (m->GetPhase() == PhaseBonusGame && m->GetFeatureState() == VideoSlotWrenmoor::FeatureDialogue)
            m->ClickBonusAt(0.0f, 0.0f);
        driver.Frame();
    }
    ASSERT_EQ(m->GetPhase(), PhaseBonusGame);
    ASSERT_EQ(m->GetFeatureState(), VideoSlotWrenmoor::FeaturePicking);
    // Left alone, the picks wait.
    for (int i = 0; i < 300; ++i)
        driver.Frame();
    ASSERT_EQ(m->GetPhase(), PhaseBonusGame);
    ASSERT_EQ(m->GetSecondScreenPicks(), 1);
    const int64_t free = 6 * m->LedgerPay(FreePlainWindow, 5, 20) + m->LedgerPay(FreeOnePickWindow, 5, 20);
    m->SetInstant(true);
    driver.Frame();
    EXPECT_NE(m->GetPhase(), PhaseBonusGame) << "the bonus played at once";
    EXPECT_EQ(m->GetSecondScreenPicks(), 0);
    const int64_t prize = m->GetBonusGameTotal();
    EXPECT_GE(prize, TotalBet);
    EXPECT_LE(prize, 15 * TotalBet);
    m->SetInstant(false);
    ASSERT_TRUE(driver.WaitForIdle());
    const int64_t trigger = m->LedgerPay(TriggerWindow, 5, 20);
    EXPECT_EQ(m->GetCredits() - before + TotalBet, trigger + free + prize);
    const std::vector<uint8_t> session = m->SessionBytes();
    EXPECT_EQ(LittleEndian::Get32(session, 112), 1u);
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(session, 120)), prize);
}

// The prize just revealed chooses the sound and the comment: up to 3 total bets an average pick (the
// first credits sound), from 8 a good one (the third), 4 to 7 the second and no comment; with no pick
// left the bonus-over line.
TEST(VideoSlotWrenmoorFeaturesTest, AverageAndGoodPicks) {
    const struct {
        int multiple;
        int picksLeft;
        const char* sound;
        int state;
        int kind;
    } cases[] = {
        {3, 2, "Bonus/WRMCredits1.ogg", VideoSlotWrenmoor::FeatureDialogue, VideoSlotWrenmoor::DialogueAveragePick},
        {1, 2, "Bonus/WRMCredits1.ogg", VideoSlotWrenmoor::FeatureDialogue, VideoSlotWrenmoor::DialogueAveragePick},
        {4, 2, "Bonus/WRMCredits2.ogg", VideoSlotWrenmoor::FeaturePicking, -1},
        {7, 2, "Bonus/WRMCredits2.ogg", VideoSlotWrenmoor::FeaturePicking, -1},
        {8, 2, "Bonus/WRMCredits3.ogg", VideoSlotWrenmoor::FeatureDialogue, VideoSlotWrenmoor::DialogueGoodPick},
        {15, 2, "Bonus/WRMCredits3.ogg", VideoSlotWrenmoor::FeatureDialogue, VideoSlotWrenmoor::DialogueGoodPick},
        {8, 0, "Bonus/WRMCredits3.ogg", VideoSlotWrenmoor::FeatureDialogue, VideoSlotWrenmoor::DialogueBonusOver},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.multiple);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        auto* m = driver.Start<WrenmoorProbe>();
        ASSERT_TRUE(driver.Load());
        ASSERT_TRUE(driver.Insert("100"));
        m->SetBetAndLines(5, 20);
        m->SetPicks(c.picksLeft + 1);
        m->OpenBonus();
        ASSERT_EQ(m->GetPhase(), PhaseBonusGame);
        // Through the intro and the opening line (a click skips it).
        for (int i = 0; i < 400 && m->GetFeatureState() != VideoSlotWrenmoor::FeaturePicking; ++i) {
            if (m->GetFeatureState() == VideoSlotWrenmoor::FeatureDialogue) m->ClickBonusAt(0.0f, 0.0f);
            driver.Frame();
        }
        ASSERT_EQ(m->GetFeatureState(), VideoSlotWrenmoor::FeaturePicking);
        m->SetSignPrize(4, c.multiple * TotalBet);
        const float* rect = T::SignRects[4];
        m->ClickBonusAt(rect[0] + rect[2] / 2, rect[1] + rect[3] / 2);
        EXPECT_EQ(m->GetFeatureState(), VideoSlotWrenmoor::FeatureSignZoom);
        EXPECT_EQ(m->GetSecondScreenPicks(), c.picksLeft);
        driver.Frame(); // the zoom movie (missing) has stopped: the reveal
        EXPECT_EQ(m->GetFeatureState(), VideoSlotWrenmoor::FeaturePrizeReveal);
        EXPECT_EQ(m->GetSoundsPlayed().back(), c.sound);
        for (int i = 0; i < 400 && m->GetFeatureState() == VideoSlotWrenmoor::FeaturePrizeReveal; ++i)
            driver.Frame();
        EXPECT_EQ(m->GetFeatureState(), c.state);
        if (c.kind >= 0) {
            EXPECT_EQ(m->GetDialogueKind(), c.kind);
        }
        EXPECT_TRUE(m->IsSignPicked(4));
        EXPECT_EQ(m->GetBonusTotal(), c.multiple * TotalBet);
    }
}

// Sixteen picks: the board of 15 is dealt again when its last sign is revealed, and the bonus pays
// the sum of the sixteen prizes revealed.
TEST(VideoSlotWrenmoorFeaturesTest, MorePicksThanSignsDealAFreshBoard) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<WrenmoorProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("100"));
    m->SetBetAndLines(5, 20);
    m->SetPicks(16);
    m->SetPhaseForTest(PhaseFreeSpinsEnded);
    m->OpenBonus();
    std::vector<int32_t> revealed;
    int64_t listedBonus = -1;
    for (int frame = 0; frame < 40000 && m->GetPhase() == PhaseBonusGame; ++frame) {
        if (m->GetFeatureState() == VideoSlotWrenmoor::FeaturePicking) {
            for (int sign = 0; sign < T::SignCount; ++sign)
                if (!m->IsSignPicked(sign)) {
                    const float* rect = T::SignRects[sign];
                    revealed.push_back(m->GetSignPrize(sign));
                    m->ClickBonusAt(rect[0] + rect[2] / 2, rect[1] + rect[3] / 2);
                    break;
                }
        } else if (m->GetFeatureState() == VideoSlotWrenmoor::FeatureDialogue ||
                   m->GetFeatureState() == VideoSlotWrenmoor::FeatureBonusComplete) {
            m->ClickBonusAt(0.0f, 0.0f);
        }
        driver.Frame();
    }
    ASSERT_EQ(revealed.size(), 16u);
    int64_t sum = 0;
    for (int32_t prize : revealed)
        sum += prize;
    for (const WinRecord& w : m->GetWins())
        if (w.text.rfind("Bonus Paid:", 0) == 0) listedBonus = w.amount;
    EXPECT_EQ(listedBonus, sum);
    EXPECT_EQ(m->GetBonusGameTotal(), sum);
    // The fresh board: one sign of it picked.
    int picked = 0;
    for (int sign = 0; sign < T::SignCount; ++sign)
        picked += m->IsSignPicked(sign) ? 1 : 0;
    EXPECT_EQ(picked, 1);
}

// Clicks count only where they mean something: not in the intro, a zoom, a reveal, a bonus-over line
// or the closing movie; outside every sign while picking nothing happens; the mouse moving from sign
// to sign sounds once a change, and off the signs not at all.
TEST(VideoSlotWrenmoorFeaturesTest, ClicksAndHoverWhereTheyCount) {
    using W = VideoSlotWrenmoor;
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<WrenmoorProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("100"));
    m->SetBetAndLines(5, 20);
    m->SetPicks(2);
    m->OpenBonus();
    const float* first = T::SignRects[0];
    const float* second = T::SignRects[14];
    const float x1 = first[0] + first[2] / 2, y1 = first[1] + first[3] / 2;
    const float x2 = second[0] + second[2] / 2, y2 = second[1] + second[3] / 2;
    ASSERT_EQ(m->GetFeatureState(), W::FeatureBonusIntro);
    m->ClickBonusAt(x1, y1);
    EXPECT_EQ(m->GetFeatureState(), W::FeatureBonusIntro);
    EXPECT_EQ(m->GetSecondScreenPicks(), 2);
    for (int i = 0; i < 400 && m->GetFeatureState() != W::FeatureDialogue; ++i)
        driver.Frame();
    m->ClickBonusAt(0.0f, 0.0f); // skips the opening line
    ASSERT_EQ(m->GetFeatureState(), W::FeaturePicking);
    const size_t soundsBefore = m->GetSoundsPlayed().size();
    m->HoverBonusAt(x1, y1);
    m->HoverBonusAt(x1, y1);
    m->HoverBonusAt(0.99f, 0.99f);
    m->HoverBonusAt(x2, y2);
    std::vector<std::string> hovered(m->GetSoundsPlayed().begin() + static_cast<long>(soundsBefore),
                                     m->GetSoundsPlayed().end());
    EXPECT_EQ(hovered, (std::vector<std::string>{"Bonus/WRMMouseOver.ogg", "Bonus/WRMMouseOver.ogg"}));
    EXPECT_EQ(m->GetHoveredSign(), 14);
    m->ClickBonusAt(0.99f, 0.99f);
    EXPECT_EQ(m->GetFeatureState(), W::FeaturePicking);
    EXPECT_EQ(m->GetSecondScreenPicks(), 2);
    m->ClickBonusAt(x1, y1);
    ASSERT_EQ(m->GetFeatureState(), W::FeatureSignZoom);
    m->ClickBonusAt(x2, y2);
    EXPECT_EQ(m->GetSecondScreenPicks(), 1);
    driver.Frame();
    ASSERT_EQ(m->GetFeatureState(), W::FeaturePrizeReveal);
    m->ClickBonusAt(x2, y2);
    EXPECT_EQ(m->GetSecondScreenPicks(), 1);
    EXPECT_EQ(m->GetPickedSign(), 0);
}

// The four bonus-start lines come in a random order without repeating over four bonuses; two idle
// lines in a row are never the same.
TEST(VideoSlotWrenmoorFeaturesTest, DialogueLinesDoNotRepeat) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<WrenmoorProbe>();
    ASSERT_TRUE(driver.Load());
    std::set<int> starts;
    for (int bonus = 0; bonus < 4; ++bonus) {
        m->SetFeatureState(VideoSlotWrenmoor::FeatureIdle);
        // As the intro ends.
        m->SetPicks(1);
        m->OpenBonus();
        for (int i = 0; i < 400 && m->GetFeatureState() == VideoSlotWrenmoor::FeatureBonusIntro; ++i)
            driver.Frame();
        ASSERT_EQ(m->GetDialogueKind(), VideoSlotWrenmoor::DialogueBonusStart);
        starts.insert(m->GetDialogueLine());
        m->ClickBonusAt(0.0f, 0.0f);
    }
    EXPECT_EQ(starts.size(), 4u);
    int previous = -1;
    for (int idle = 0; idle < 12; ++idle) {
        ASSERT_EQ(m->GetFeatureState(), VideoSlotWrenmoor::FeaturePicking);
        for (int i = 0; i < 1000 && m->GetFeatureState() == VideoSlotWrenmoor::FeaturePicking; ++i)
            driver.Frame();
        ASSERT_EQ(m->GetDialogueKind(), VideoSlotWrenmoor::DialogueIdle);
        EXPECT_NE(m->GetDialogueLine(), previous);
        previous = m->GetDialogueLine();
        m->ClickBonusAt(0.0f, 0.0f);
    }
}

// Leaving at each step of a round with a pick pays the spin, the free spins and the bonus once (the
// bonus's picks left spent on the first signs not picked), and records both rounds once.
TEST(VideoSlotWrenmoorFeaturesTest, LeavingAtEachStepPaysEverythingOnce) {
    using W = VideoSlotWrenmoor;
    struct Step {
        const char* name;
        std::function<bool(WrenmoorProbe&)> reached;
    };
    const Step steps[] = {
        {"trigger spin turning", [](WrenmoorProbe& m) { return m.GetPhase() == PhaseSpinning; }},
        {"trigger shown", [](WrenmoorProbe& m) { return m.GetPhase() == PhaseFreeSpinsTriggered; }},
        {"transition", [](WrenmoorProbe& m) { return m.GetFeatureState() == W::FeatureToFreeSpins; }},
        {"first free spin turning",
         [](WrenmoorProbe& m) { return m.IsInFreeSpins() && m.GetPhase() == PhaseSpinning; }},
        {"pick collected",
         [](WrenmoorProbe& m) {
             return m.IsInFreeSpins() && m.GetSecondScreenPicks() == 1 && m.GetPhase() == PhaseShowingWin;
         }},
        {"round summary", [](WrenmoorProbe& m) { return m.GetPhase() == PhaseFreeSpinsEnded; }},
        {"bonus trigger shown", [](WrenmoorProbe& m) { return m.GetPhase() == PhaseBonusGameTriggered; }},
        {"bonus intro", [](WrenmoorProbe& m) { return m.GetFeatureState() == W::FeatureBonusIntro; }},
        {"opening line", [](WrenmoorProbe& m) { return m.GetFeatureState() == W::FeatureDialogue; }},
        {"picking", [](WrenmoorProbe& m) { return m.GetFeatureState() == W::FeaturePicking; }},
        {"sign zoom", [](WrenmoorProbe& m) { return m.GetFeatureState() == W::FeatureSignZoom; }},
        {"prize reveal", [](WrenmoorProbe& m) { return m.GetFeatureState() == W::FeaturePrizeReveal; }},
        {"bonus over line",
         [](WrenmoorProbe& m) {
             return m.GetFeatureState() == W::FeatureDialogue && m.GetDialogueKind() == W::DialogueBonusOver;
         }},
        {"complete screen", [](WrenmoorProbe& m) { return m.GetFeatureState() == W::FeatureBonusComplete; }},
        {"closing movie", [](WrenmoorProbe& m) { return m.GetFeatureState() == W::FeatureBonusClosing; }},
        {"counting up",
         [](WrenmoorProbe& m) {
             return m.GetPhase() == PhaseShowingWin && !m.IsInFreeSpins() && m.GetBonusGameTotal() > 0;
         }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        auto* m = driver.Start<WrenmoorProbe>();
        ASSERT_TRUE(driver.Load());
        const int64_t balanceBefore = driver.RealBalanceOnDisk();
        ASSERT_TRUE(driver.Insert("100"));
        QueueRound(m, {FreePlain, FreeOnePick, FreePlain, FreePlain, FreePlain, FreePlain, FreePlain});
        ASSERT_TRUE(driver.MaxBet());
        // The bonus's clicks: a sign when picking, the complete screen; the opening line runs out.
        bool reached = false;
        for (int frame = 0; frame < 30000 && !(reached = step.reached(*m)); ++frame) {
            if (m->GetPhase() == PhaseBonusGame && m->GetFeatureState() == W::FeaturePicking) {
                const float* rect = T::SignRects[2];
                m->ClickBonusAt(rect[0] + rect[2] / 2, rect[1] + rect[3] / 2);
                continue;
            }
            if (m->GetPhase() == PhaseBonusGame && m->GetFeatureState() == W::FeatureBonusComplete) {
                m->ClickBonusAt(0.5f, 0.5f);
                continue;
            }
            driver.Frame();
        }
        ASSERT_TRUE(reached);
        const int64_t trigger = m->LedgerPay(TriggerWindow, 5, 20);
        const int64_t free = 6 * m->LedgerPay(FreePlainWindow, 5, 20) + m->LedgerPay(FreeOnePickWindow, 5, 20);
        const int64_t cents = m->GetDenominationValue();
        driver.Leave(); // the machine is gone after this
        const std::vector<uint8_t> record = ReadRecord(driver);
        EXPECT_EQ(LittleEndian::Get32(record, 88), 1u);
        EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 104)), free);
        EXPECT_EQ(LittleEndian::Get32(record, 112), 1u);
        const int64_t bonus = static_cast<int64_t>(LittleEndian::Get64(record, 128));
        EXPECT_GE(bonus, TotalBet);
        EXPECT_LE(bonus, 15 * TotalBet);
        EXPECT_EQ(bonus % TotalBet, 0);
        EXPECT_EQ(driver.RealBalanceOnDisk(), balanceBefore + (trigger + free + bonus - TotalBet) * cents);
    }
}

} // namespace
