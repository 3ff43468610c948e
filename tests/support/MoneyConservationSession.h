#pragma once
// One seeded random session of play at a developers' test machine (video or honeycomb), checking
// that money is never made or lost: insertions of every kind of typed text, bet and line changes,
// spins with and without reel motion, forced features, collecting, denomination and money-world
// switches, cash-outs, hand pays, and leaving at any moment, even while the reels turn, a feature
// runs or a win counts up. Each money world's balance must equal its starting balance minus the
// bets plus the wins, to the cent, in memory, in the player's record file and in the stored
// statistics, at the end and at every moment the machine waits for the player. The wins come from
// a ledger that evaluates every spin (paid and free) itself from the reels it showed and prices
// each bonus game from the total bets it drew and the spin's bet, so a total the engine loses, pays
// twice or pays wrong makes the balances differ. Now and then a spin is left in the closing moments
// of its bonus game, with the award on show and not yet paid.
//
// Traits: Machine (the test machine), Tables (a type naming its ForcedOutcome enum, OutcomeCount and
// BonusOutcome, an outcome that starts the bonus game), GameId, Variant(bool) (the machine's
// constructor argument: its rarer layout when true), Evaluator() and Bonus() (how the ledger
// evaluates a spin of that machine and what its bonus game may pay), Vary(machine, bool) (the
// machine's other way of playing its bonus game, when true) and AtBonusClose(machine) (the bonus
// game's award is on show, not yet paid).
#include "progress/SlotStatsRecord.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/TestMachineLedger.h"

#include <gtest/gtest.h>

#include <OIS/OISKeyboard.h>

#include <random>
#include <string>
#include <vector>

template <class Traits> class MoneyConservationSession {
public:
    using Machine = typename Traits::Machine;
    using Tables = typename Traits::Tables;

    explicit MoneyConservationSession(uint32_t seed) : seed_(seed), rng_(seed) {}

    void Run() {
        HeadlessMachineDriver::Options o;
        o.developerMode = Pick(10) < 7;
        const uint32_t steps[] = {16, 33, 50};
        o.frameMs = steps[Pick(3)];
        o.realWorldCents = static_cast<int64_t>(Pick(400000)) + (Pick(4) == 0 ? 0 : Pick(100));
        o.dreamWorldCents = static_cast<int64_t>(Pick(5000000)) + Pick(100);
        o.moneyWorld = static_cast<int>(Pick(2));
        o.seed = seed_ * 2654435761u + 1u;
        for (const std::string& file : Machine::SoundFiles())
            o.soundFiles.push_back(file);
        start_[RealWorld] = o.realWorldCents;
        start_[DreamWorld] = o.dreamWorldCents;
        HeadlessMachineDriver driver(o);
        driver_ = &driver;

        Visit();
        const int actions = 6 + static_cast<int>(Pick(25));
        for (int i = 0; i < actions && !::testing::Test::HasFatalFailure(); ++i) {
            Act();
            CheckWhileWaiting();
        }
        driver.Leave();
        CheckEnd();
        driver_ = nullptr;
    }

private:
    uint32_t Pick(uint32_t n) { return static_cast<uint32_t>(rng_() % n); }
    SlotMachineBase* M() { return driver_->Machine(); }
    Machine* TM() { return static_cast<Machine*>(driver_->Machine()); }

    void Visit() {
        Machine* m = driver_->template Start<Machine>(Traits::Variant(Pick(4) == 0));
        m->ShareLedger(&ledger_);
        m->SetSpinObserver(&spins_);
        Traits::Vary(*m, Pick(2) == 0);
        spins_.SetFixedBonusAward(0);
        ASSERT_TRUE(driver_->Load()) << "seed " << seed_;
        ++visits_;
    }

    void Revisit() {
        driver_->Leave();
        CheckBalances("after leaving");
        Visit();
    }

    std::string TypedAmount() {
        switch (Pick(8)) {
        case 0:
            return "abc";
        case 1:
            return std::to_string(Pick(40)) + ".75";
        case 2:
            return "-" + std::to_string(1 + Pick(20));
        case 3:
            return "99999999";
        case 4:
            return std::to_string(Pick(2000));
        default:
            return std::to_string(1 + Pick(60));
        }
    }

    void ChangeBet() {
        for (uint32_t i = Pick(6); i > 0; --i)
            M()->DoCommand(CommandBetOne);
        for (uint32_t i = Pick(30); i > 0; --i)
            M()->DoCommand(CommandSelectLines);
    }

    void MaybeForceOutcome() {
        if (!M()->IsDeveloperMode() || Pick(3) != 0) return;
        const int award = Pick(2) == 0 ? 0 : static_cast<int>(1 + Pick(12));
        TM()->SetBonusAward(award);
        spins_.SetFixedBonusAward(award);
        TM()->ForceNextOutcome(static_cast<typename Tables::ForcedOutcome>(Pick(Tables::OutcomeCount)));
    }

    // A spin by play or max bet; false when the machine took neither.
    bool StartSpin() {
        if (M()->GetPhase() == PhaseInsertMoney) driver_->Insert(std::to_string(5 + Pick(100)));
        if (Pick(2) == 0) ChangeBet();
        MaybeForceOutcome();
        if (driver_->Spin()) return true;
        return driver_->MaxBet();
    }

    void SettleHandPay() {
        if (M()->GetPhase() == M()->GetFeaturePhases().handPay) {
            const bool released = Pick(2) == 0 ? driver_->ReleaseKey(OIS::KC_SPACE) : driver_->ReleaseKey(OIS::KC_A);
            EXPECT_TRUE(released);
            EXPECT_EQ(M()->GetPhase(), PhaseInsertMoney) << "seed " << seed_;
        }
    }

    void Act() {
        const uint32_t a = Pick(100);
        if (a < 14) {
            driver_->Insert(TypedAmount());
        } else if (a < 22) {
            ChangeBet();
        } else if (a < 50) {
            if (StartSpin()) {
                ASSERT_TRUE(driver_->WaitForIdle()) << "seed " << seed_ << " phase " << M()->GetPhase();
                SettleHandPay();
            }
        } else if (a < 60) {
            if (M()->GetPhase() == PhaseInsertMoney) driver_->Insert(std::to_string(5 + Pick(100)));
            if (Pick(2) == 0) ChangeBet();
            if (driver_->InstaSpin()) {
                ASSERT_TRUE(driver_->WaitForIdle()) << "seed " << seed_;
                SettleHandPay();
            }
        } else if (a < 65) {
            // The developer's repeating insta-spin: one max-bet spin per frame, whatever comes.
            if (!M()->IsDeveloperMode()) return;
            if (M()->GetPhase() == PhaseInsertMoney) {
                M()->SetInstaSpin(true); // no insertion cap
                driver_->Insert(std::to_string(200 + Pick(5000)));
            }
            M()->SetInstaSpin(true);
            M()->DoCommand(CommandMaxBet);
            driver_->Frame(static_cast<int>(Pick(40)));
            M()->SetInstaSpin(false);
            ASSERT_TRUE(driver_->WaitForIdle()) << "seed " << seed_;
            SettleHandPay();
        } else if (a < 71) {
            if (driver_->IsIdle()) M()->DoCommand(CommandInsertMoneyDialog);
            M()->SetRequestedDenomination(static_cast<int>(Pick(DenominationCount)));
            M()->DoCommand(CommandChangeDenomination);
        } else if (a < 77) {
            if (driver_->IsIdle()) M()->DoCommand(CommandInsertMoneyDialog);
            M()->DoCommand(CommandSwitchMoneyWorld);
        } else if (a < 81) {
            if (driver_->CashOut()) {
                EXPECT_EQ(M()->GetCredits(), 0);
                Revisit();
            }
        } else if (a < 86) {
            // Collect whatever is counting up.
            if (StartSpin()) {
                for (int i = 0; i < 20000 && !driver_->IsIdle() && !M()->CanCollect(); ++i)
                    driver_->Frame();
                driver_->Frame(static_cast<int>(Pick(10)));
                M()->DoCommand(CommandCollect);
                ASSERT_TRUE(driver_->WaitForIdle()) << "seed " << seed_;
                SettleHandPay();
            }
        } else if (a < 97) {
            if (Pick(3) == 0) {
                LeaveAtBonusClose();
                return;
            }
            // Leave at a random moment of a spin: reels turning, a feature, a count-up.
            if (StartSpin()) {
                driver_->Frame(static_cast<int>(Pick(Pick(4) == 0 ? 3000 : 400)));
                Revisit();
            }
        } else {
            M()->DoCommand(CommandPayCharts);
            M()->DoCommand(CommandNextPayChart);
            driver_->Frame(static_cast<int>(Pick(5)));
            M()->DoCommand(CommandExitPayCharts);
        }
    }

    // A spin that starts the bonus game (when forced outcomes are allowed), left in the closing
    // moments of the game if it reaches them, else once it is over.
    void LeaveAtBonusClose() {
        TM()->ForceNextOutcome(Tables::BonusOutcome);
        if (!StartSpin()) return;
        bool atClose = false;
        for (int i = 0; i < 20000 && !driver_->IsIdle() && !atClose; ++i) {
            driver_->Frame();
            atClose = Traits::AtBonusClose(*TM());
        }
        if (atClose) {
            driver_->Frame(static_cast<int>(Pick(20)));
            ++bonusCloseLeaves_;
        }
        Revisit();
    }

    int64_t Expected(int world) const { return spins_.ExpectedCents(world, start_[world]); }

    int64_t RosterBalance(int world) {
        return world == DreamWorld ? driver_->Roster().GetCurrentDreamWorldBalance()
                                   : driver_->Roster().GetCurrentRealWorldBalance();
    }

    void CheckBalances(const char* when) {
        for (int world : {RealWorld, DreamWorld})
            ASSERT_EQ(RosterBalance(world), Expected(world))
                << "seed " << seed_ << " " << when << " world " << world << " visits " << visits_;
    }

    // Whenever the machine waits for the player with nothing owed, the seat and the credits hold
    // exactly what the bets and wins leave, and the other world's balance is untouched.
    void CheckWhileWaiting() {
        SlotMachineBase* m = M();
        if (!m || !driver_->IsIdle() || m->GetPendingWin() != 0 || m->IsInFreeSpins()) return;
        const int world = m->GetMoneyWorld();
        ASSERT_GE(m->GetCredits(), 0) << "seed " << seed_;
        ASSERT_EQ(m->GetSeatBalance() + m->GetCredits() * m->GetDenominationValue(), Expected(world))
            << "seed " << seed_ << " phase " << m->GetPhase() << " world " << world;
        ASSERT_EQ(RosterBalance(1 - world), Expected(1 - world)) << "seed " << seed_;
    }

    void CheckEnd() {
        CheckBalances("at the end");
        PlayerRecord record;
        ASSERT_TRUE(driver_->ReadPlayerRecordFromDisk(record)) << "seed " << seed_;
        EXPECT_EQ(record.realWorldBalance, Expected(RealWorld)) << "seed " << seed_;
        EXPECT_EQ(record.dreamWorldBalance, Expected(DreamWorld)) << "seed " << seed_;

        // Every paid spin was settled once and reported once, with its bet in cents.
        EXPECT_TRUE(spins_.EverySpinLanded()) << "seed " << seed_;
        EXPECT_EQ(spins_.BonusFault(), "") << "seed " << seed_;
        EXPECT_EQ(spins_.PaidSpins(), ledger_.paidSpins) << "seed " << seed_;
        EXPECT_EQ(ledger_.settledSpins, ledger_.paidSpins) << "seed " << seed_;
        EXPECT_EQ(driver_->Host().Count(GameEventAwardVIPPoints), ledger_.paidSpins) << "seed " << seed_;
        EXPECT_EQ(driver_->Host().SumA(GameEventAwardVIPPoints),
                  ledger_.betCents[RealWorld] + ledger_.betCents[DreamWorld])
            << "seed " << seed_;

        // The statistics of each world hold the same money.
        int storedSpins = 0;
        for (int world : {RealWorld, DreamWorld}) {
            std::vector<uint8_t> stored(Machine::StatsRecordSize, 0);
            driver_->Stats().ReadStats(Traits::GameId, driver_->PlayerId(), stored.data(),
                                       static_cast<int>(stored.size()), world == DreamWorld);
            const SlotStatsRecord head = SlotStatsRecord::FromBytes(stored.data());
            EXPECT_EQ(head.moneyBet, spins_.BetCents(world)) << "seed " << seed_ << " world " << world;
            EXPECT_EQ(head.moneyWon, spins_.WonCents(world)) << "seed " << seed_ << " world " << world;
            storedSpins += head.bets;
        }
        EXPECT_EQ(storedSpins, ledger_.paidSpins) << "seed " << seed_;
        totals_.spins += ledger_.paidSpins;
        totals_.freeSpins += ledger_.freeSpins;
        totals_.bonusGames += ledger_.bonusGames;
        totals_.visits += visits_;
        totals_.bonusCloseLeaves += bonusCloseLeaves_;
    }

public:
    struct Totals {
        int spins = 0;
        int freeSpins = 0;
        int bonusGames = 0;
        int visits = 0;
        int bonusCloseLeaves = 0; // visits left in the closing moments of a bonus game
    };
    static inline Totals totals_;

private:
    uint32_t seed_;
    std::mt19937 rng_;
    HeadlessMachineDriver* driver_ = nullptr;
    typename Machine::Ledger ledger_;                               // what the machine saw (counts)
    TestMachineLedger spins_{Traits::Evaluator(), Traits::Bonus()}; // what it must have paid, worked out apart
    int64_t start_[2] = {};
    int visits_ = 0;
    int bonusCloseLeaves_ = 0;
};
