// Money is never made or lost at the video poker table: many seeded random visits (insertions of
// every kind of typed text, bets, deals, holds, draws, variant switches, the auto-hold toggle, the
// denomination zone, cash-outs, the exit button, stray clicks, and leaving at any moment, even while
// the cards turn over) end with the Real World balance equal to the starting balance minus the bets
// plus the pays, to the cent, in memory, in the player's record file and in the stored statistics;
// the same holds after every step in between (the credits on the meter counted in). The bets come
// from the session's own clicks (bet one, bet max, deal) by the table's betting rules; the pays from
// a ledger that reads each final hand as the table showed it and pays it by the rules worked out
// apart from the game (PokerHandOracle), so a bet taken wrongly, or a pay the table loses, makes up
// or pays twice, makes the balances differ.
#include "poker/VideoPoker2010GameClass.h"

#include "poker/PokerHandOracle.h"
#include "poker/PokerTableFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace VS = VideoPokerScreen;

namespace {

constexpr int SessionsPerBlock = 25;
constexpr int Blocks = 8;

// The variant each settings value opens, by the menu's numbering; anything else opens value 0's.
VideoPokerVariant LedgerVariantForSetting(int32_t value) {
    static const VideoPokerVariant byValue[6] = {VariantDeucesWild,    VariantJacksOrBetter, VariantDoublePremium,
                                                 VariantTriplePremium, VariantJokersWild,    VariantDoubleJokersWild};
    return byValue[value >= 0 && value < 6 ? value : 0];
}

// What the table must have taken and paid: each bet as the session's clicks placed it, and each
// final hand, read from the line the table writes when it settles ("hand settled: <cards>, ..."),
// paid by the oracle's rules for that bet.
class PokerLedger {
public:
    void SetVariant(VideoPokerVariant variant) { variant_ = variant; }
    VideoPokerVariant Variant() const { return variant_; }

    // A hand dealt for `bet` credits.
    void Deal(int bet) {
        ASSERT_FALSE(HandOpen()) << "a hand dealt while another was still in play";
        ASSERT_GE(bet, 1);
        ASSERT_LE(bet, 5);
        openBet_ = bet;
        betCents_ += bet * 100;
        ++deals_;
    }

    // Reads the lines added since the last call.
    void Read(const std::vector<std::string>& log) {
        for (; next_ < log.size(); ++next_) {
            const std::string& line = log[next_];
            const std::string settled = "Video poker: hand settled: ";
            if (line.rfind(settled, 0) == 0) {
                ASSERT_GT(openBet_, 0) << "a hand settled that was never dealt: " << line;
                const std::string cards = line.substr(settled.size(), line.find(',') - settled.size());
                std::array<int, 5> ranks{}, suits{};
                ASSERT_TRUE(ParseCards(cards, ranks, suits)) << line;
                const PokerHand hand = PokerHandOracle::ClassifyCards(variant_, ranks, suits);
                const int64_t pay = PokerHandOracle::Pay(variant_, hand, openBet_);
                payCents_ += pay * 100;
                Block& b = blocks_[variant_];
                ++b.hands;
                b.betCents += openBet_ * 100;
                b.netCents += (pay - openBet_) * 100;
                b.winning += pay > 0 ? 1 : 0;
                openBet_ = 0;
                ++settled_;
            }
        }
    }

    int64_t Expected(int64_t start) const { return start - betCents_ + payCents_; }
    int Deals() const { return deals_; }
    int Settled() const { return settled_; }
    bool HandOpen() const { return openBet_ > 0; }

    struct Block {
        int hands = 0;
        int winning = 0;
        int64_t betCents = 0;
        int64_t netCents = 0;
    };
    const Block& BlockOf(int variant) const { return blocks_[variant]; }

private:
    static bool ParseCards(const std::string& text, std::array<int, 5>& ranks, std::array<int, 5>& suits) {
        std::istringstream in(text);
        static const char* const names[13] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
        for (int i = 0; i < 5; ++i) {
            std::string word;
            if (!(in >> word)) return false;
            if (word == "Joker") {
                ranks[i] = 13;
                suits[i] = 5;
                continue;
            }
            const std::string rank = word.substr(0, word.size() - 1);
            const size_t suit = std::string("HCDS").find(word.back());
            ranks[i] = 0;
            for (int r = 0; r < 13; ++r)
                if (rank == names[r]) ranks[i] = r + 1;
            if (ranks[i] == 0 || suit == std::string::npos) return false;
            suits[i] = static_cast<int>(suit) + 1;
        }
        return true;
    }

    VideoPokerVariant variant_ = VariantJacksOrBetter;
    size_t next_ = 0;
    int openBet_ = 0;
    int64_t betCents_ = 0;
    int64_t payCents_ = 0;
    int deals_ = 0;
    int settled_ = 0;
    std::array<Block, VideoPokerVariantCount> blocks_{};
};

class Session {
public:
    explicit Session(uint32_t seed) : seed_(seed), rng_(seed) {}

    void Run() {
        PokerTableFixture::Options o;
        o.realWorldCents = static_cast<int64_t>(Pick(300000)) + (Pick(4) == 0 ? 0 : Pick(100));
        o.dreamWorldCents = 123456;
        o.settingsVariant = static_cast<int32_t>(Pick(9)) - 2; // -2 .. 6: a few damaged values too
        const uint32_t steps[] = {16, 33, 50};
        o.frameMs = steps[Pick(3)];
        o.draw = Pick(3) == 0;
        o.seed = seed_ * 2654435761u + 7u;
        start_ = o.realWorldCents;
        PokerTableFixture fixture(o);
        f_ = &fixture;
        ledger_.SetVariant(LedgerVariantForSetting(o.settingsVariant));

        Visit();
        const int actions = 20 + static_cast<int>(Pick(40));
        for (int i = 0; i < actions && !::testing::Test::HasFatalFailure(); ++i) {
            Act();
            Check("after an action");
        }
        Leave();
        CheckEnd();
        f_ = nullptr;
    }

    static int totalHands_;
    static int totalVisits_;
    static int totalWins_;

private:
    uint32_t Pick(uint32_t n) { return static_cast<uint32_t>(rng_() % n); }
    VideoPoker2010GameClass* T() { return f_->Table(); }

    void Visit() {
        f_->Start();
        bet_ = 0; // a new table has no bet chosen
        ASSERT_TRUE(f_->Load()) << "seed " << seed_;
        // A new visit reads the settings again; the variant played last is not kept.
        ledger_.SetVariant(LedgerVariantForSetting(GetSettingsVariant()));
        ASSERT_EQ(T()->GetVariant(), ledger_.Variant()) << "seed " << seed_;
        ++totalVisits_;
    }

    int32_t GetSettingsVariant() const { return f_->GetOptions().settingsVariant; }

    void Leave() {
        f_->Leave();
        ledger_.Read(f_->LogLines());
        EXPECT_FALSE(ledger_.HandOpen()) << "seed " << seed_ << ": a bet was never settled";
        Check("after leaving");
    }

    void Frames(int n) {
        for (int i = 0; i < n && !::testing::Test::HasFatalFailure(); ++i) {
            f_->Frame();
            ledger_.Read(f_->LogLines());
            Check("during a frame");
        }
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
        case 5:
            return "";
        default:
            return std::to_string(1 + Pick(60));
        }
    }

    // A left click on a button of the table, with what it does to the bet by the table's rules: the
    // denomination zone (tested before a shown result is dismissed) clears the bet; otherwise a
    // result is dismissed first, then in the ready state bet one raises the bet by one (back to 1
    // after 5) when the credits cover the new bet, or when the bet is 5 and a credit is left; bet max
    // makes it 5 and deals when 5 credits are there; deal deals the bet when one is chosen and the
    // credits cover it. A deal goes into the ledger with the bet worked out here.
    void LeftClick(const VideoPokerRect& rect) {
        const auto is = [&](const VideoPokerRect& r) {
            return r.x == rect.x && r.y == rect.y && r.width == rect.width && r.height == rect.height;
        };
        VideoPokerState state = T()->GetState();
        const VideoPokerState before = state;
        const int64_t credits = T()->GetCredits();
        int dealFor = 0;
        if (state == PokerReady && is(VS::DenominationZone)) {
            bet_ = 0;
        } else {
            if (state == PokerResult) state = PokerReady;
            if (state == PokerReady && is(VS::BetOneButton)) {
                if (credits >= bet_ + 1 || (bet_ == 5 && credits >= 1)) bet_ = bet_ == 5 ? 1 : bet_ + 1;
            } else if (state == PokerReady && is(VS::BetMaxButton)) {
                if (credits >= 5) bet_ = dealFor = 5;
            } else if (state == PokerReady && is(VS::DealDrawButton)) {
                if (bet_ != 0 && credits >= bet_) dealFor = bet_;
            }
        }
        f_->Click(rect);
        if (before != PokerDealing) {
            ASSERT_EQ(T()->GetState() == PokerDealing, dealFor > 0)
                << "seed " << seed_ << ": bet " << bet_ << ", credits " << credits << ", state " << before;
        }
        if (dealFor > 0) ledger_.Deal(dealFor);
    }

    // A click on something of the table; the ledger follows the variant buttons.
    void ClickSomething() {
        const VideoPokerState before = T()->GetState();
        switch (Pick(12)) {
        case 0:
            LeftClick(VS::BetOneButton);
            break;
        case 1:
            LeftClick(VS::BetMaxButton);
            break;
        case 2:
            LeftClick(VS::DealDrawButton);
            break;
        case 3:
            f_->Click(VS::InsertMoneyButton);
            break;
        case 4:
            if (Pick(2) == 0)
                LeftClick(VS::DenominationZone);
            else
                f_->Click(VS::DenominationZone, OIS::MB_Right);
            break;
        case 5:
            f_->Click(VS::AutoHoldToggle);
            break;
        case 6:
            f_->Click(VS::CardRect(static_cast<int>(Pick(5))));
            break;
        case 7: {
            const int v = static_cast<int>(Pick(VideoPokerVariantCount));
            f_->Click(VS::VariantButtons[v]);
            if (before == PokerReady || before == PokerResult) ledger_.SetVariant(static_cast<VideoPokerVariant>(v));
            break;
        }
        case 8:
            if (Pick(4) == 0) {
                f_->Click(VS::ExitButton);
                break;
            }
            [[fallthrough]];
        default:
            f_->Release(static_cast<float>(Pick(200)), static_cast<float>(Pick(280)), OIS::MB_Middle);
            f_->Release(static_cast<float>(Pick(170)), static_cast<float>(Pick(280)));
            break;
        }
        ledger_.Read(f_->LogLines());
        if (f_->Host().IsSwitchPending()) {
            // The exit button asked for the lobby: the player leaves and comes back.
            ASSERT_EQ(f_->Host().GetPendingGameId(), GameIdLobby);
            Leave();
            Visit();
        }
    }

    void PlayHand() {
        if (T()->GetState() == PokerResult) f_->Release(5, 5);
        if (T()->GetState() != PokerReady) return;
        if (T()->GetCredits() < 5 && Pick(4) != 0) {
            if (!T()->IsPanelOpen()) f_->Click(VS::InsertMoneyButton);
            f_->TypeAndEnter(std::to_string(5 + Pick(200)));
        }
        if (Pick(2) == 0) {
            LeftClick(VS::BetMaxButton);
        } else {
            for (uint32_t i = 1 + Pick(6); i > 0; --i)
                LeftClick(VS::BetOneButton);
            LeftClick(VS::DealDrawButton);
        }
        ledger_.Read(f_->LogLines());
        if (T()->GetState() != PokerDealing) return;
        for (int i = 0; i < 3000 && T()->GetState() == PokerDealing; ++i)
            Frames(1);
        ASSERT_EQ(T()->GetState(), PokerHolding) << "seed " << seed_;
        for (int k = 0; k < 5; ++k)
            if (Pick(2) == 0) f_->Click(VS::CardRect(k));
        f_->Click(VS::DealDrawButton);
        for (int i = 0; i < 3000 && T()->GetState() == PokerDrawing; ++i)
            Frames(1);
        ASSERT_EQ(T()->GetState(), PokerResult) << "seed " << seed_;
    }

    void Act() {
        const uint32_t a = Pick(100);
        if (a < 12) {
            if (!T()->IsPanelOpen() && Pick(2) == 0) f_->Click(VS::InsertMoneyButton);
            f_->TypeAndEnter(TypedAmount());
            ledger_.Read(f_->LogLines());
        } else if (a < 40) {
            ClickSomething();
        } else if (a < 75) {
            PlayHand();
        } else if (a < 85) {
            Frames(1 + static_cast<int>(Pick(40)));
        } else if (a < 95) {
            // Leave at a random moment of a hand: dealing, holding, drawing or at the result.
            if (T()->GetState() == PokerReady && T()->GetCredits() >= 5) LeftClick(VS::BetMaxButton);
            ledger_.Read(f_->LogLines());
            Frames(static_cast<int>(Pick(60)));
            if (T()->GetState() == PokerHolding && Pick(2) == 0) {
                f_->Click(VS::DealDrawButton);
                Frames(static_cast<int>(Pick(8)));
            }
            Leave();
            Visit();
        } else {
            Leave();
            Visit();
        }
    }

    // The balance and the credits on the meter hold exactly what the bets and pays leave.
    void Check(const char* when) {
        if (::testing::Test::HasFatalFailure()) return;
        const int64_t credits = T() ? T()->GetCredits() : 0;
        ASSERT_GE(credits, 0) << "seed " << seed_;
        ASSERT_EQ(f_->Balance() + credits * 100, ledger_.Expected(start_)) << "seed " << seed_ << " " << when;
        ASSERT_EQ(f_->Roster().GetCurrentDreamWorldBalance(), 123456) << "seed " << seed_;
        if (T()) {
            ASSERT_EQ(T()->GetVariant(), ledger_.Variant()) << "seed " << seed_ << " " << when;
        }
    }

    void CheckEnd() {
        ledger_.Read(f_->LogLines());
        EXPECT_EQ(f_->Balance(), ledger_.Expected(start_)) << "seed " << seed_;
        PlayerRecord record;
        ASSERT_TRUE(f_->ReadPlayerRecordFromDisk(record)) << "seed " << seed_;
        EXPECT_EQ(record.realWorldBalance, ledger_.Expected(start_)) << "seed " << seed_;
        EXPECT_EQ(record.dreamWorldBalance, 123456) << "seed " << seed_;
        // Every bet was settled once, and the statistics hold each variant's hands and money.
        EXPECT_EQ(ledger_.Deals(), ledger_.Settled()) << "seed " << seed_;
        const VideoPokerStatsRecord stored = f_->ReadStoredStats();
        EXPECT_EQ(stored.CheckPlausible(), "") << "seed " << seed_;
        for (int v = 0; v < VideoPokerVariantCount; ++v) {
            const PokerLedger::Block& b = ledger_.BlockOf(v);
            EXPECT_EQ(stored.blocks[v].handsPlayed, b.hands) << "seed " << seed_ << " variant " << v;
            EXPECT_EQ(stored.blocks[v].winningHands, b.winning) << "seed " << seed_ << " variant " << v;
            EXPECT_EQ(stored.blocks[v].totalBet, b.betCents) << "seed " << seed_ << " variant " << v;
            EXPECT_EQ(stored.blocks[v].wonOrLost, b.netCents) << "seed " << seed_ << " variant " << v;
            totalWins_ += b.winning;
        }
        // The table posts nothing but the way back to the lobby.
        EXPECT_EQ(f_->Host().Count(GameEventAwardVIPPoints), 0);
        EXPECT_EQ(f_->Host().Count(GameEventAddToWagerMeter), 0);
        totalHands_ += ledger_.Settled();
    }

    uint32_t seed_;
    std::mt19937 rng_;
    PokerTableFixture* f_ = nullptr;
    PokerLedger ledger_;
    int64_t start_ = 0;
    int bet_ = 0; // the table's bet as the clicks set it
};

int Session::totalHands_ = 0;
int Session::totalVisits_ = 0;
int Session::totalWins_ = 0;

class VideoPokerMoneyConservationTest : public ::testing::TestWithParam<int> {};

} // namespace

TEST_P(VideoPokerMoneyConservationTest, EveryCentIsAccountedForInRandomVisits) {
    Session::totalHands_ = 0;
    Session::totalVisits_ = 0;
    Session::totalWins_ = 0;
    for (int i = 0; i < SessionsPerBlock && !HasFailure(); ++i) {
        const uint32_t seed = static_cast<uint32_t>(GetParam() * SessionsPerBlock + i + 1);
        Session(seed).Run();
    }
    // The block really played hands, won some and came back to the table.
    EXPECT_GT(Session::totalHands_, SessionsPerBlock);
    EXPECT_GT(Session::totalWins_, 0);
    EXPECT_GT(Session::totalVisits_, SessionsPerBlock);
}

INSTANTIATE_TEST_SUITE_P(SeedBlocks, VideoPokerMoneyConservationTest, ::testing::Range(0, Blocks));
