// The Oskarind machine's upgrades, scatter-card pick and bet-change warning, run through the whole
// engine without a window (seeded generator, scripted movies), with the money checked against
// ledgers worked out from the pay table.
#include "machines/edition/Oskarind/VideoSlotOskarind.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"
#include "platform/MovieDecoder.h"
#include "progress/SlotStatsRecord.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LeaveLogLines.h"
#include "support/LittleEndianBytes.h"
#include "support/ScriptedMovieDecoder.h"
#include "machines/edition/Oskarind/OskarindProbe.h"

#include <gtest/gtest.h>

#include <OIS/OISKeyboard.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace T = VideoSlotOskarindTables;

namespace {

// Row-1 stops (Real World) found by hand from the strips:
// House x5 on line 8 (21232), no other upgradable run of 4, fewer than 3 scatters or Bonus symbols.
constexpr std::array<int, 5> FiveHouse = {60, 11, 32, 15, 56};
// Vehicle x4 on a line, nothing else.
constexpr std::array<int, 5> FourVehicle = {9, 34, 9, 9, 2};
// Three scatters, no upgradable run of 4, a House in view (reel 5, row 2).
constexpr std::array<int, 5> ThreeScattersAndAHouse = {58, 37, 2, 53, 12};
// Three scatters, no House and no Pet in view.
constexpr std::array<int, 5> ThreeScatters = {13, 26, 53, 6, 42};
// A House x4 line and three scatters.
constexpr std::array<int, 5> FourHouseThreeScatters = {59, 55, 60, 55, 38};

// Movies the tests can play: every movie opens with this many frames at 25 per second, unless
// `opens` is false.
class MovieScript {
public:
    MovieScript(int frames, bool opens = true) {
        Platform::SetMovieDecoderFactory([frames, opens]() -> std::unique_ptr<Platform::MovieDecoder> {
            return std::make_unique<ScriptedMovieDecoder>(frames, 64, 64, opens);
        });
    }
    ~MovieScript() { Platform::SetMovieDecoderFactory(nullptr); }
};

class OskarindFeaturesTest : public ::testing::Test {
protected:
    // Every frame is drawn unless `draw` is false: the long runs of spins that look at no picture go
    // without it, as drawing costs more than the rest of the frame (the short tests draw every screen
    // they pass through). Such a test can still draw the frames it chooses with drawByHand.
    void Start(int frames = 80, bool opens = true, bool draw = true) {
        HeadlessMachineDriver::Options options = HeadlessOptions::Drawn().Developer();
        options.draw = draw;
        driver = std::make_unique<HeadlessMachineDriver>(options);
        movies_ = std::make_unique<MovieScript>(frames, opens);
        m = driver->Start<OskarindProbe>();
        ASSERT_TRUE(driver->Load());
    }
    void Bet(int bet) {
        for (int i = 0; i < 10 && m->GetBetPerLine() != bet; ++i)
            m->DoCommand(CommandBetOne);
        for (int i = 0; i < 50 && m->GetLinesPlayed() != 25; ++i)
            m->DoCommand(CommandSelectLines);
    }
    // One frame, drawn after the update when drawByHand is on (for a driver that draws nothing).
    void Frame() {
        driver->Frame();
        if (drawByHand) m->Draw();
    }
    // A spin onto these stops; frames until the reels have stopped and the spin is evaluated.
    void SpinTo(const std::array<int, 5>& stops) {
        ASSERT_TRUE(m->ForceNextStops(stops));
        ASSERT_TRUE(driver->Spin());
        for (int i = 0; i < 2000 && m->GetPhase() == PhaseSpinning; ++i)
            Frame();
        ASSERT_NE(m->GetPhase(), PhaseSpinning);
    }
    void FramesUntil(const std::function<bool()>& done, int max = 5000) {
        for (int i = 0; i < max && !done(); ++i)
            Frame();
        ASSERT_TRUE(done());
    }
    // $100 in, one credit a line, a spin onto three scatters and frames until the card pick is open.
    void OpenCardPick() {
        ASSERT_TRUE(driver->Insert("100"));
        Bet(1);
        SpinTo(ThreeScatters);
        FramesUntil([this] { return m->GetFeatureState() == OskarindFeatureCardPick; });
    }
    // Frames until the spin has settled: the engine has asked for its extra feature (after the
    // count-up, every win shown and its pause) and either the card pick is open or the machine
    // waits on the reels with nothing left to show.
    void Settle() {
        FramesUntil([this] {
            if (m->GetFeatureState() == OskarindFeatureCardPick) return true;
            return m->GetScreen() == ScreenReels && m->GetFeatureState() == OskarindFeatureIdle &&
                   m->IsUpgradeTested() && driver->IsIdle();
        });
    }
    GUIEvent Release() {
        GUIEvent e;
        e.controlName = "POSTPAYBonusRoundInputPanel";
        e.eventCode = GUIEventLeftReleased;
        return e;
    }
    void MouseOnCell(int reel, int row) {
        VarnixRect rect;
        m->GetCellRect(rect, reel, row);
        SetMousePosition(rect.x + rect.width / 2, rect.y + rect.height / 2);
    }
    std::vector<std::pair<int, int>> ScatterCells() {
        std::vector<std::pair<int, int>> cells;
        for (int r = 0; r < 5; ++r)
            for (int row = 1; row <= 3; ++row)
                if (m->Symbol(r, row) == T::SymbolScatter) cells.emplace_back(r, row);
        return cells;
    }
    // From the open pick: the first scatter cell is dealt `card`, picked, flipped and revealed.
    void PickCard(int card) {
        ASSERT_EQ(m->GetFeatureState(), OskarindFeatureCardPick);
        const auto cells = ScatterCells();
        ASSERT_GE(cells.size(), 3u);
        m->SetDealtCard(cells[0].first, cells[0].second, card);
        MouseOnCell(cells[0].first, cells[0].second);
        m->OnCardPickEvent(Release());
        ASSERT_EQ(m->GetFeatureState(), OskarindFeatureCardFlip);
        FramesUntil([this] { return !m->GetCardFlipMovie()->IsPlaying(); });
        m->OnCardPickEvent(Release());
        ASSERT_EQ(m->GetFeatureState(), OskarindFeatureCardReveal);
    }
    int64_t CentsOf(int64_t credits) const { return credits * m->GetDenominationValue(); }

    std::unique_ptr<HeadlessMachineDriver> driver;
    bool drawByHand = false;
    std::unique_ptr<MovieScript> movies_;
    OskarindProbe* m = nullptr;
};

} // namespace

TEST_F(OskarindFeaturesTest, FiveHouseRaisesHouseForTwentySpins) {
    Start(80, true, false);
    ASSERT_TRUE(driver->Insert("100"));
    Bet(1);
    SpinTo(FiveHouse);
    FramesUntil([this] { return m->GetFeatureState() == OskarindFeatureUpgradeShow; });
    EXPECT_EQ(m->GetPhase(), PhaseExtraFeature);
    EXPECT_EQ(m->GetScreen(), ScreenExtraFeature);
    EXPECT_EQ(m->GetUpgrade(0, T::SymbolHouse).spinsLeft, 20);
    EXPECT_EQ(m->GetSymbolLevel(T::SymbolHouse), 0); // the level rises at the movie's frame 65
    FramesUntil([this] { return m->GetUpgradeMovie()->GetCurrentFrame() >= 65; });
    driver->Frame();
    EXPECT_EQ(m->GetSymbolLevel(T::SymbolHouse), 1);
    Settle();
    EXPECT_EQ(m->GetScreen(), ScreenReels);
    EXPECT_EQ(m->GetSymbolLevel(T::SymbolPet), 0);
    // Each paid spin uses one: 20 spins, the level ends at the 21st spin start.
    for (int spin = 1; spin <= 21; ++spin) {
        SpinTo(ThreeScatters);
        if (spin <= 20) {
            EXPECT_EQ(m->GetSymbolLevel(T::SymbolHouse), 1) << spin;
            EXPECT_EQ(m->GetUpgrade(0, T::SymbolHouse).spinsLeft, 20 - spin) << spin;
        }
        Settle();
        if (m->GetFeatureState() == OskarindFeatureCardPick) PickCard(24);
        Settle();
    }
    EXPECT_EQ(m->GetSymbolLevel(T::SymbolHouse), 0);
    EXPECT_EQ(m->GetUpgrade(0, T::SymbolHouse).spinsLeft, 0);
}

TEST_F(OskarindFeaturesTest, RepeatedAsksGrantTheUpgradeOnce) {
    Start();
    ASSERT_TRUE(driver->Insert("100"));
    Bet(1);
    SpinTo(FiveHouse);
    // Once the win has counted up, the player's clicks ask the engine's CanPlay / CanBetMax, and
    // each asks for the extra feature again before the engine enters it.
    FramesUntil([this] { return m->GetPhase() == PhaseShowingWin && m->GetPendingWin() == 0; });
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(m->CanPlay());
        EXPECT_FALSE(m->CanBetMax());
        driver->Frame();
    }
    EXPECT_EQ(m->GetUpgrade(0, T::SymbolHouse).spinsLeft, 20);
    FramesUntil(
        [this] { return m->GetFeatureState() == OskarindFeatureUpgradeShow && m->GetPhase() == PhaseExtraFeature; });
    EXPECT_EQ(m->GetUpgrade(0, T::SymbolHouse).spinsLeft, 20);
    Settle();
    EXPECT_EQ(m->GetUpgrade(0, T::SymbolHouse).spinsLeft, 20);
    EXPECT_EQ(m->GetSymbolLevel(T::SymbolHouse), 1);
}

// The level rises however the effect movie ends: played through, cut short before frame 65, or
// never opened.
TEST(OskarindUpgradeMovieTest, LevelRisesWhateverTheMovie) {
    struct Case {
        const char* name;
        int frames;
        bool opens;
    };
    for (const Case& c : {Case{"80 frames", 80, true}, Case{"30 frames", 30, true}, Case{"no movie", 80, false}}) {
        SCOPED_TRACE(c.name);
        MovieScript movies(c.frames, c.opens);
        HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
        auto* m = driver.Start<OskarindProbe>();
        ASSERT_TRUE(driver.Load());
        ASSERT_TRUE(driver.Insert("100"));
        for (int i = 0; i < 50 && m->GetLinesPlayed() != 25; ++i)
            m->DoCommand(CommandSelectLines);
        if (m->GetBetPerLine() < 1) m->DoCommand(CommandBetOne);
        ASSERT_TRUE(m->ForceNextStops(FiveHouse));
        ASSERT_TRUE(driver.Spin());
        ASSERT_TRUE(driver.WaitForIdle());
        for (int i = 0; i < 600 && !(m->GetScreen() == ScreenReels && m->IsUpgradeTested()); ++i)
            driver.Frame();
        ASSERT_TRUE(driver.WaitForIdle());
        EXPECT_EQ(m->GetSymbolLevel(T::SymbolHouse), 1);
        EXPECT_EQ(m->GetUpgrade(0, T::SymbolHouse).spinsLeft, 20);
        EXPECT_EQ(m->GetFeatureState(), OskarindFeatureIdle);
        EXPECT_EQ(m->GetScreen(), ScreenReels);
    }
}

TEST_F(OskarindFeaturesTest, FourVehicleAtLevelTwoAddsSpinsWithoutAShow) {
    Start();
    m->SetUpgrade(0, T::SymbolVehicle, 2, 3);
    ASSERT_TRUE(driver->Insert("100"));
    Bet(1);
    SpinTo(FourVehicle);
    // The spin start used one of the three.
    EXPECT_EQ(m->GetUpgrade(0, T::SymbolVehicle).spinsLeft, 2);
    Settle();
    EXPECT_EQ(m->GetUpgrade(0, T::SymbolVehicle).level, 2);
    EXPECT_EQ(m->GetUpgrade(0, T::SymbolVehicle).spinsLeft, 12);
    EXPECT_FALSE(m->GetUpgradeMovie()->IsPlaying());
    EXPECT_EQ(m->GetScreen(), ScreenReels);
}

// Developer outcome 2 (four Bonus): the transition movie plays, ten free spins run on the strips
// without scatters and with no upgrade countdown, and the round goes into the session record; what
// the round paid reaches the credits once.
TEST_F(OskarindFeaturesTest, AFreeSpinRoundRunsBehindTheMovieAndIsRecorded) {
    // Drawn: the trigger, the movie, the first and the last free spin and the way back; the free
    // spins between show the same screens as the first and go undrawn.
    Start(40, true, false);
    drawByHand = true;
    ASSERT_TRUE(driver->Insert("100"));
    Bet(1);
    m->SetUpgrade(0, T::SymbolHouse, 1, 6);
    ASSERT_TRUE(driver->ReleaseKey(OIS::KC_1)); // outcome 2
    ASSERT_TRUE(driver->ReleaseKey(OIS::KC_B));
    FramesUntil([this] { return m->GetPhase() == PhaseFreeSpinsTriggered; });
    EXPECT_EQ(m->GetFreeSpinsLeft(), 10);
    FramesUntil([this] { return m->GetFeatureState() == OskarindFeatureFreeSpinIntro; });
    EXPECT_TRUE(m->GetTransitionMovie()->IsPlaying());
    EXPECT_FALSE(m->IsInFreeSpins());
    FramesUntil([this] { return m->IsInFreeSpins(); });
    EXPECT_EQ(m->GetFeatureState(), OskarindFeatureIdle);
    const int64_t creditsAtStart = m->GetCredits() + m->GetPendingWin();
    int spins = 0;
    int lastLeft = m->GetFreeSpinsLeft();
    for (int i = 0; i < 200000 && m->IsInFreeSpins(); ++i) {
        drawByHand = spins <= 1 || m->GetFreeSpinsLeft() == 0;
        Frame();
        if (m->GetFreeSpinsLeft() != lastLeft) {
            lastLeft = m->GetFreeSpinsLeft();
            ++spins;
        }
        if (m->GetPhase() != PhaseSpinning && m->IsInFreeSpins()) {
            for (int r = 0; r < 5; ++r)
                for (int row = 1; row <= 3; ++row)
                    ASSERT_NE(m->Symbol(r, row), T::SymbolScatter);
        }
    }
    ASSERT_FALSE(m->IsInFreeSpins());
    EXPECT_GE(spins, 10);
    drawByHand = true;
    FramesUntil([this] { return driver->IsIdle(); }, 200000);
    // The upgrade did not count down during the free spins (one spin start before them).
    EXPECT_EQ(m->GetUpgrade(0, T::SymbolHouse).spinsLeft, 5);
    ASSERT_NE(m->GetSessionStats(), nullptr);
    const std::vector<uint8_t> session(m->GetSessionStats(), m->GetSessionStats() + 112);
    EXPECT_EQ(LittleEndian::Get32(session, 88), 1u);
    EXPECT_EQ(LittleEndian::Get32(session, 80), 1u);
    const int64_t roundTotal = static_cast<int64_t>(LittleEndian::Get64(session, 104));
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(session, 96)), roundTotal);
    // The triggering spin waits for the end of the round: per credit a line, Liberty x3 on lines 1
    // and 25, WeddingRings x3 on lines 3, 7 and 11 (10 each) and Liberty x4 on line 24 (30): 80.
    EXPECT_EQ(m->GetCredits(), creditsAtStart + roundTotal + 80 * m->GetBetPerLine());
}

TEST_F(OskarindFeaturesTest, UpgradesBelongToTheirMoneyWorldAndPaysUseTheLevel) {
    Start();
    m->SetUpgrade(0, T::SymbolHouse, 2, 5);
    EXPECT_EQ(m->EvaluateLineSymbols({T::SymbolHouse, T::SymbolHouse, T::SymbolHouse, T::SymbolHouse, 0}, 0, 1), 300);
    m->DoCommand(CommandSwitchMoneyWorld);
    ASSERT_EQ(m->GetMoneyWorld(), DreamWorld);
    EXPECT_EQ(m->GetSymbolLevel(T::SymbolHouse), 0);
    EXPECT_EQ(m->EvaluateLineSymbols({T::SymbolHouse, T::SymbolHouse, T::SymbolHouse, T::SymbolHouse, 0}, 0, 1), 100);
    m->DoCommand(CommandSwitchMoneyWorld);
    EXPECT_EQ(m->GetUpgrade(0, T::SymbolHouse).level, 2);
    EXPECT_EQ(m->GetUpgrade(0, T::SymbolHouse).spinsLeft, 5);
}

TEST_F(OskarindFeaturesTest, DealsFifteenDistinctCardsAndOnlyScatterCellsPick) {
    Start(80, true, false);
    ASSERT_TRUE(driver->Insert("100"));
    Bet(1);
    for (int round = 0; round < 20; ++round) {
        SpinTo(ThreeScatters);
        FramesUntil([this] { return m->GetFeatureState() == OskarindFeatureCardPick; });
        std::set<int> cards;
        for (int r = 0; r < 5; ++r)
            for (int row = 1; row <= 3; ++row) {
                const int card = m->GetDealtCard(r, row);
                EXPECT_TRUE(card >= 0 && card < 27);
                cards.insert(card);
            }
        EXPECT_EQ(cards.size(), 15u);
        // A release on a cell that is not a scatter does nothing.
        for (int r = 0; r < 5; ++r)
            for (int row = 1; row <= 3; ++row)
                if (m->Symbol(r, row) != T::SymbolScatter) {
                    MouseOnCell(r, row);
                    m->OnCardPickEvent(Release());
                    ASSERT_EQ(m->GetFeatureState(), OskarindFeatureCardPick);
                }
        PickCard(24);
        Settle();
    }
}

// Casino Jackpot at 25 lines x 2: 1,000 credits, one "Bonus Paid:1,000" record, counted into the
// credit meter with the spin's own wins.
TEST_F(OskarindFeaturesTest, CasinoJackpotPaysTwentyTotalBets) {
    Start();
    ASSERT_TRUE(driver->Insert("100"));
    Bet(2);
    const int64_t before = m->GetCredits();
    // The spin's own wins at 2 a line (worked out from the strips: reels 5 1 8 / 7 8 1 / 3 7 1 /
    // 0 7 1 / 5 0 2, row 1 first): line 13 Baseball x4 = 10, lines 5, 15 and 21 Vehicle x2 = 2 each,
    // all x 2, and the three scatters 5 x 50 = 250: 282.
    const int64_t spinWin = 2 * (10 + 2 + 2 + 2) + 250;
    SpinTo(ThreeScatters);
    FramesUntil([this] { return m->GetFeatureState() == OskarindFeatureCardPick; });
    EXPECT_EQ(m->GetCredits(), before - 50 + spinWin);
    ASSERT_NE(m->GetSessionStats(), nullptr);
    const SlotStatsRecord atPick = SlotStatsRecord::FromBytes(m->GetSessionStats());
    PickCard(3);
    EXPECT_EQ(m->GetExtraFeatureTotal(), 1000);
    driver->Frame();
    ASSERT_EQ(m->GetWins().size(), 1u);
    EXPECT_EQ(m->GetWins()[0].text, "Bonus Paid:1,000");
    EXPECT_EQ(m->GetPhase(), PhaseShowingWin);
    Settle();
    EXPECT_EQ(m->GetCredits(), before - 50 + spinWin + 1000);
    EXPECT_TRUE(m->IsCardDone());
    // The award is a win of the spin already counted: in the statistics once, the spin not again.
    const SlotStatsRecord settled = SlotStatsRecord::FromBytes(m->GetSessionStats());
    const int64_t value = m->GetDenominationValue();
    EXPECT_EQ(settled.bets, atPick.bets);
    EXPECT_EQ(settled.winningSpins, atPick.winningSpins);
    EXPECT_EQ(settled.moneyBet, atPick.moneyBet);
    EXPECT_EQ(settled.creditsWon, atPick.creditsWon + 1000);
    EXPECT_EQ(settled.moneyWon, atPick.moneyWon + 1000 * value);
    EXPECT_EQ(settled.largestWin, std::max<int64_t>(atPick.largestWin, 1000));
    EXPECT_EQ(atPick.creditsWon, spinWin) << "the spin's own wins were counted when it was paid";
}

// What each card pays in total bets, typed from the card table: the five credit cards, the
// others nothing.
int64_t CardTotalBets(int card) {
    switch (card) {
    case 3: // CasinoJackpot
        return 20;
    case 11: // InventionNetwork
        return 10;
    case 23: // the championship win
        return 15;
    case 24: // ThirdPlaceBeauty
        return 2;
    case 26: // WorkBonus
        return 6;
    default:
        return 0;
    }
}

// Leaving (or closing the window, which leaves the same way) at any moment of the pick pays the card
// as the developer's insta-spin would from there: a card not yet picked is the first scatter cell's
// (reel by reel, row 1 down), never the best one, and a card the player picked is the one turned
// over. Left while the spin's win counts up or waits after its count-up, the cards are dealt on leaving
// (from a seed chosen so that the first scatter cell deals a credit card); later the test deals
// InventionNetwork (10 total bets) on the first scatter cell and CasinoJackpot (20) on the second. At
// 2 a line on 25 lines the spin pays Baseball x4 (10) and three Vehicle x2 (2 each), doubled, and three
// scatters at 5 x 50; the card its total bets x 50 on top, once.
TEST(OskarindLeaveTest, LeavingDuringThePickPaysTheCardAsTheInstaSpinTakesIt) {
    enum class At { CountingUp, AfterCountUp, Waiting, FlippingFirst, FlippingSecond, Revealed };
    struct Case {
        const char* name;
        At at;
    };
    const Case cases[] = {
        {"the spin's win counting up", At::CountingUp},
        {"the spin counted up, the pick not yet open", At::AfterCountUp},
        {"the pick waiting for the click", At::Waiting},
        {"the first scatter's card flipping", At::FlippingFirst},
        {"the second scatter's card flipping", At::FlippingSecond},
        {"the second scatter's card revealed", At::Revealed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MovieScript movies(80);
        HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
        auto* m = driver.Start<OskarindProbe>();
        ASSERT_TRUE(driver.Load());
        ASSERT_TRUE(driver.Insert("100"));
        for (int i = 0; i < 10 && m->GetBetPerLine() != 2; ++i)
            m->DoCommand(CommandBetOne);
        for (int i = 0; i < 50 && m->GetLinesPlayed() != 25; ++i)
            m->DoCommand(CommandSelectLines);
        const int64_t balanceBefore = driver.GetOptions().realWorldCents;
        const int64_t credits = m->GetCredits();
        ASSERT_TRUE(m->ForceNextStops(ThreeScatters));
        ASSERT_TRUE(driver.Spin());
        // The scatter cells, reel by reel and row 1 down.
        std::vector<std::pair<int, int>> scatters;
        auto findScatters = [&] {
            scatters.clear();
            for (int r = 0; r < 5; ++r)
                for (int w = 1; w <= 3; ++w)
                    if (m->Symbol(r, w) == T::SymbolScatter) scatters.emplace_back(r, w);
        };
        if (c.at == At::CountingUp || c.at == At::AfterCountUp) {
            const bool countingUp = c.at == At::CountingUp;
            for (int i = 0; i < 5000 && !(m->GetPhase() == PhaseShowingWin &&
                                          (countingUp ? m->GetPendingWin() > 0 : m->GetPendingWin() == 0));
                 ++i)
                driver.Frame();
            ASSERT_EQ(m->GetPhase(), PhaseShowingWin);
            ASSERT_EQ(m->GetFeatureState(), OskarindFeatureIdle);
            ASSERT_EQ(countingUp, m->GetPendingWin() > 0);
            // The cards are dealt as the player leaves: this seed deals a credit card
            // (InventionNetwork) on the first scatter cell.
            SeedRandom(7);
        } else {
            for (int i = 0; i < 5000 && m->GetFeatureState() != OskarindFeatureCardPick; ++i)
                driver.Frame();
            ASSERT_EQ(m->GetFeatureState(), OskarindFeatureCardPick);
            findScatters();
            ASSERT_EQ(scatters.size(), 3u);
            m->SetDealtCard(scatters[0].first, scatters[0].second, 11); // InventionNetwork
            m->SetDealtCard(scatters[1].first, scatters[1].second, 3);  // CasinoJackpot
            if (c.at != At::Waiting) {
                const auto picked = c.at == At::FlippingFirst ? scatters[0] : scatters[1];
                VarnixRect rect;
                m->GetCellRect(rect, picked.first, picked.second);
                SetMousePosition(rect.x + rect.width / 2, rect.y + rect.height / 2);
                GUIEvent release;
                release.controlName = "POSTPAYBonusRoundInputPanel";
                release.eventCode = GUIEventLeftReleased;
                m->OnCardPickEvent(release);
                ASSERT_EQ(m->GetFeatureState(), OskarindFeatureCardFlip);
                if (c.at == At::Revealed) {
                    for (int i = 0; i < 500 && m->GetCardFlipMovie()->IsPlaying(); ++i)
                        driver.Frame();
                    m->OnCardPickEvent(release);
                    ASSERT_EQ(m->GetFeatureState(), OskarindFeatureCardReveal);
                }
            }
            ASSERT_EQ(m->GetPhase(), PhaseExtraFeature);
        }
        // The card the pick ended on, read as the machine cashes out.
        int card = -1;
        int firstDealt = -1;
        m->onLeaving = [&] {
            findScatters();
            if (m->GetPickedReel() >= 0) card = m->GetDealtCard(m->GetPickedReel(), m->GetPickedRow());
            if (!scatters.empty()) firstDealt = m->GetDealtCard(scatters[0].first, scatters[0].second);
        };
        const int64_t value = m->GetDenominationValue();
        const LeaveLogLines::Leave leave = LeaveLogLines::LeaveAndRead(driver, "Oskarind");
        ASSERT_EQ(scatters.size(), 3u);
        const bool dealtOnLeaving = c.at == At::CountingUp || c.at == At::AfterCountUp;
        const bool secondPicked = c.at == At::FlippingSecond || c.at == At::Revealed;
        EXPECT_EQ(card, dealtOnLeaving ? firstDealt : secondPicked ? 3 : 11) << "the card as the insta-spin takes it";
        const int64_t award = CardTotalBets(card) * 50;
        ASSERT_GT(award, 0) << "a credit card, so that the check can see it lost";
        const int64_t owed = credits - 50 + 2 * (10 + 2 + 2 + 2) + 250 + award;
        EXPECT_EQ(driver.Roster().GetCurrentRealWorldBalance(), balanceBefore - credits * value + owed * value);
        // The game log accounts for the card: its line names it and pays its award, and the lines add up
        // to what leaving paid.
        EXPECT_EQ(LeaveLogLines::Sum(leave.lines), leave.paid);
        const LeaveLogLines::Line* pick = LeaveLogLines::Find(leave.lines, "card pick");
        ASSERT_NE(pick, nullptr);
        EXPECT_EQ(pick->paid, award);
        EXPECT_NE(pick->text.find(std::string("; choices: card ") + T::Cards[card].name + ";"), std::string::npos)
            << pick->text;
    }
}

TEST_F(OskarindFeaturesTest, HouseDownCardEndsALevelOneUpgrade) {
    Start();
    ASSERT_TRUE(driver->Insert("100"));
    Bet(1);
    m->SetUpgrade(0, T::SymbolHouse, 1, 8); // 7 left after the spin start
    SpinTo(ThreeScattersAndAHouse);
    FramesUntil([this] { return m->GetFeatureState() == OskarindFeatureCardPick; });
    ASSERT_EQ(m->GetUpgrade(0, T::SymbolHouse).spinsLeft, 7);
    PickCard(8); // HouseTPD
    EXPECT_EQ(m->GetSymbolLevel(T::SymbolHouse), 0);
    EXPECT_EQ(m->GetUpgrade(0, T::SymbolHouse).spinsLeft, 0);
    Settle();
    EXPECT_EQ(m->GetScreen(), ScreenReels);
}

TEST_F(OskarindFeaturesTest, HouseDownAtLevelTwoLeavesLevelOneAndTheSpins) {
    Start();
    ASSERT_TRUE(driver->Insert("100"));
    Bet(1);
    m->SetUpgrade(0, T::SymbolHouse, 2, 8);
    SpinTo(ThreeScattersAndAHouse);
    FramesUntil([this] { return m->GetFeatureState() == OskarindFeatureCardPick; });
    PickCard(20); // SewagePlant
    EXPECT_EQ(m->GetSymbolLevel(T::SymbolHouse), 1);
    EXPECT_EQ(m->GetUpgrade(0, T::SymbolHouse).spinsLeft, 7);
}

TEST_F(OskarindFeaturesTest, DownCardWithoutTheSymbolInViewChangesNothing) {
    Start();
    ASSERT_TRUE(driver->Insert("100"));
    Bet(1);
    m->SetUpgrade(0, T::SymbolHouse, 1, 8);
    SpinTo(ThreeScatters);
    FramesUntil([this] { return m->GetFeatureState() == OskarindFeatureCardPick; });
    PickCard(8);
    EXPECT_EQ(m->GetSymbolLevel(T::SymbolHouse), 1);
    EXPECT_EQ(m->GetUpgrade(0, T::SymbolHouse).spinsLeft, 7);
}

TEST_F(OskarindFeaturesTest, LotteryWinRaisesAllFour) {
    Start();
    ASSERT_TRUE(driver->Insert("100"));
    Bet(1);
    m->SetUpgrade(0, T::SymbolPet, 2, 4); // stays at 2, 3 left after the spin start
    SpinTo(ThreeScatters);
    FramesUntil([this] { return m->GetFeatureState() == OskarindFeatureCardPick; });
    PickCard(12);
    Settle();
    EXPECT_EQ(m->GetSymbolLevel(T::SymbolHouse), 1);
    EXPECT_EQ(m->GetSymbolLevel(T::SymbolPet), 2);
    EXPECT_EQ(m->GetSymbolLevel(T::SymbolVehicle), 1);
    EXPECT_EQ(m->GetSymbolLevel(T::SymbolWardrobe), 1);
    EXPECT_EQ(m->GetUpgrade(0, T::SymbolHouse).spinsLeft, 10);
    EXPECT_EQ(m->GetUpgrade(0, T::SymbolPet).spinsLeft, 13);
    EXPECT_EQ(m->GetUpgrade(0, T::SymbolVehicle).spinsLeft, 10);
    EXPECT_EQ(m->GetUpgrade(0, T::SymbolWardrobe).spinsLeft, 10);
    EXPECT_TRUE(m->IsCardDone());
}

TEST_F(OskarindFeaturesTest, FourHouseAndThreeScattersShowTheUpgradeThenOnePick) {
    Start();
    ASSERT_TRUE(driver->Insert("100"));
    Bet(1);
    SpinTo(FourHouseThreeScatters);
    FramesUntil([this] { return m->GetFeatureState() == OskarindFeatureUpgradeShow; });
    EXPECT_EQ(m->GetScreen(), ScreenExtraFeature);
    EXPECT_EQ(m->GetUpgrade(0, T::SymbolHouse).spinsLeft, 10);
    FramesUntil([this] { return m->GetFeatureState() == OskarindFeatureCardPick; });
    EXPECT_EQ(m->GetSymbolLevel(T::SymbolHouse), 1);
    EXPECT_EQ(m->GetScreen(), ScreenExtraFeature);
    PickCard(24);
    Settle();
    // Only one pick in the spin: the engine's later asks answer no.
    EXPECT_FALSE(m->CheckExtraFeatureTrigger());
    EXPECT_EQ(m->GetScreen(), ScreenReels);
}

TEST_F(OskarindFeaturesTest, InstaSpinPicksTheFirstScatterAtOnce) {
    Start();
    m->SetBetAndLines(1, 25);
    m->ShowStops(ThreeScatters);
    m->SetInstaSpin(true);
    m->StartExtraFeature();
    EXPECT_EQ(m->GetFeatureState(), OskarindFeatureCardReveal);
    const auto cells = ScatterCells();
    ASSERT_FALSE(cells.empty());
    EXPECT_EQ(m->GetPickedReel(), cells[0].first);
    EXPECT_EQ(m->GetPickedRow(), cells[0].second);
    EXPECT_FALSE(m->GetCardFlipMovie()->IsPlaying());
}

TEST_F(OskarindFeaturesTest, InstaSpinSwitchedOnDuringThePickPicksAndRevealsTheCard) {
    Start();
    ASSERT_NO_FATAL_FAILURE(OpenCardPick());
    // Opened by hand, the pick waits for the player.
    SetMousePosition(0.01f, 0.01f);
    for (int i = 0; i < 100; ++i)
        driver->Frame();
    ASSERT_EQ(m->GetFeatureState(), OskarindFeatureCardPick);
    m->SetInstaSpin(true);
    driver->Frame();
    EXPECT_EQ(m->GetFeatureState(), OskarindFeatureCardReveal);
    const auto cells = ScatterCells();
    ASSERT_FALSE(cells.empty());
    EXPECT_EQ(m->GetPickedReel(), cells[0].first);
    EXPECT_EQ(m->GetPickedRow(), cells[0].second);
    m->SetInstaSpin(false);
    Settle();
    EXPECT_TRUE(m->IsCardDone());
}

TEST_F(OskarindFeaturesTest, HighlightsBlinkOnlyAwayFromTheScatters) {
    Start();
    ASSERT_NO_FATAL_FAILURE(OpenCardPick());
    SetMousePosition(0.01f, 0.01f);
    const bool first = m->IsBlinkOn();
    FramesUntil([this, first] { return m->IsBlinkOn() != first; }, 100);
    const auto cells = ScatterCells();
    MouseOnCell(cells[0].first, cells[0].second);
    driver->Frame();
    EXPECT_EQ(m->GetPickedReel(), cells[0].first);
    SetMousePosition(0.01f, 0.01f);
    driver->Frame();
    EXPECT_FALSE(m->IsBlinkOn());
    EXPECT_EQ(m->GetPickedReel(), -1);
}

// --- the bet-change warning ---------------------------------------------------------------------------

TEST_F(OskarindFeaturesTest, NoWarningBeforeMoney) {
    Start();
    const int before = m->GetDenominationIndex();
    m->SetRequestedDenomination(before == 3 ? 4 : 3);
    m->DoCommand(CommandChangeDenomination);
    EXPECT_FALSE(m->IsWarningShown());
    EXPECT_EQ(m->GetDenominationIndex(), before == 3 ? 4 : 3);
}

TEST_F(OskarindFeaturesTest, DoNotChangeInsertsAtTheOldDenomination) {
    Start();
    const int old = m->GetDenominationIndex();
    const int64_t value = DenominationValueAt(old);
    ASSERT_TRUE(driver->Insert("20"));
    m->SetUpgrade(0, T::SymbolPet, 1, 5);
    m->DoCommand(CommandInsertMoneyDialog); // back to the insert-money panel
    ASSERT_EQ(m->GetPhase(), PhaseInsertMoney);
    const int64_t credits = m->GetCredits();
    m->SetRequestedDenomination(old + 1);
    m->DoCommand(CommandChangeDenomination);
    ASSERT_TRUE(m->IsWarningShown());
    EXPECT_TRUE(m->GetWarningInput()->IsInputEnabled());
    EXPECT_FALSE(m->GetInsertMoneyPanel()->IsInputEnabled());
    m->SetAmountText("10");
    const float* r = VideoSlotOskarind::DoNotChangeRect;
    SetMousePosition(r[0] + r[2] / 2, r[1] + r[3] / 2);
    GUIEvent e;
    e.eventCode = GUIEventLeftPressed;
    m->OnWarningPopupEvent(e);
    e.eventCode = GUIEventLeftReleased;
    m->OnWarningPopupEvent(e);
    EXPECT_FALSE(m->IsWarningShown());
    EXPECT_EQ(m->GetDenominationIndex(), old);
    EXPECT_EQ(m->GetCredits(), credits + 1000 / value);
    EXPECT_EQ(m->GetSymbolLevel(T::SymbolPet), 1);
}

// The upgrades belong to the bet: once money has gone in, a denomination change asks even after the
// credits went back to the balance (a money-world switch cashes out), and Change clears only the
// upgrades of the world being played.
TEST_F(OskarindFeaturesTest, TheWarningStillAsksAfterTheCreditsWentBack) {
    Start();
    ASSERT_TRUE(driver->Insert("20"));
    m->DoCommand(CommandInsertMoneyDialog);
    m->DoCommand(CommandSwitchMoneyWorld);
    ASSERT_EQ(m->GetMoneyWorld(), DreamWorld);
    ASSERT_EQ(m->GetCredits(), 0);
    m->SetUpgrade(0, T::SymbolPet, 1, 5);
    m->SetUpgrade(1, T::SymbolWardrobe, 2, 9);
    const int old = m->GetDenominationIndex();
    m->SetRequestedDenomination(old == 3 ? 4 : 3);
    m->DoCommand(CommandChangeDenomination);
    ASSERT_TRUE(m->IsWarningShown());
    EXPECT_EQ(m->GetDenominationIndex(), old);
    EXPECT_EQ(m->GetUpgrade(1, T::SymbolWardrobe).level, 2);
    const float* r = VideoSlotOskarind::ChangeRect;
    SetMousePosition(r[0] + r[2] / 2, r[1] + r[3] / 2);
    GUIEvent e;
    e.eventCode = GUIEventLeftPressed;
    m->OnWarningPopupEvent(e);
    e.eventCode = GUIEventLeftReleased;
    m->OnWarningPopupEvent(e);
    EXPECT_FALSE(m->IsWarningShown());
    EXPECT_EQ(m->GetDenominationIndex(), old == 3 ? 4 : 3);
    EXPECT_EQ(m->GetUpgrade(1, T::SymbolWardrobe).level, 0);
    EXPECT_EQ(m->GetUpgrade(1, T::SymbolWardrobe).spinsLeft, 0);
    EXPECT_EQ(m->GetUpgrade(0, T::SymbolPet).level, 1);
    // Asked once: the next change goes straight through.
    m->SetRequestedDenomination(old);
    m->DoCommand(CommandChangeDenomination);
    EXPECT_FALSE(m->IsWarningShown());
    EXPECT_EQ(m->GetDenominationIndex(), old);
}

TEST_F(OskarindFeaturesTest, ChangeClearsThisWorldsUpgradesAndStoresTheSession) {
    Start();
    const int old = m->GetDenominationIndex();
    ASSERT_TRUE(driver->Insert("20"));
    Bet(1);
    ASSERT_TRUE(driver->Spin());
    Settle();
    if (m->GetFeatureState() == OskarindFeatureCardPick) {
        PickCard(24);
        Settle();
    }
    m->SetUpgrade(0, T::SymbolPet, 1, 5);
    m->SetUpgrade(1, T::SymbolHouse, 2, 5);
    m->DoCommand(CommandInsertMoneyDialog);
    m->SetRequestedDenomination(old + 1);
    m->DoCommand(CommandChangeDenomination);
    ASSERT_TRUE(m->IsWarningShown());
    // A release outside both buttons changes nothing.
    GUIEvent e;
    SetMousePosition(0.05f, 0.05f);
    e.eventCode = GUIEventLeftReleased;
    m->OnWarningPopupEvent(e);
    EXPECT_TRUE(m->IsWarningShown());
    const float* r = VideoSlotOskarind::ChangeRect;
    SetMousePosition(r[0] + r[2] / 2, r[1] + r[3] / 2);
    e.eventCode = GUIEventLeftPressed;
    m->OnWarningPopupEvent(e);
    e.eventCode = GUIEventLeftReleased;
    m->OnWarningPopupEvent(e);
    EXPECT_FALSE(m->IsWarningShown());
    EXPECT_EQ(m->GetDenominationIndex(), old + 1);
    EXPECT_EQ(m->GetSymbolLevel(T::SymbolPet), 0);
    EXPECT_EQ(m->GetUpgrade(1, T::SymbolHouse).level, 2); // the other world keeps its own
    EXPECT_EQ(m->GetCredits(), 0);
    std::vector<uint8_t> stored(112, 0);
    ASSERT_EQ(
        driver->Stats().ReadStats(VideoSlotOskarind::GameIdOskarind, driver->PlayerId(), stored.data(), 112, false),
        112);
    EXPECT_EQ(static_cast<int>(LittleEndian::Get32(stored, 64)), old + 1);
    EXPECT_EQ(LittleEndian::Get32(stored, 0), 1u); // the spin was stored
}
