// The leave table's rows of the machines named below, typed from each machine's rules (see
// FeatureLeaveRow.h). Amounts are in total bets of the spin that wins the feature; a free-spin round
// that its own spins can start again has no cap, and its `most` is set far above any round. Where a
// spin that lands a trigger turns on for longer than the test's wait for a player (the reels slowing
// down while the trigger builds up), the script lets it turn (frames=300, 10 s). A feature that no
// developer outcome wins is reached by a seed whose first max-bet spin wins it ("M"); such a spin's
// stops are all drawn only once its last reel has started, so the feature is the player's from its
// reels' landing (the log's "reels stopped at").
#include "FeatureLeaveRow.h"

namespace {

// Tumbrelle's free spins, which leaving cannot draw alike (their torches' delays are cosmetic draws
// that play makes by the clock, not by spin).
constexpr const char* TumbrelleTorches =
    "while free spins run the torches fire by the clock, each drawing its next delay from the generator "
    "between the free spins' own draws";

} // namespace

const std::vector<FeatureLeaveRow>& FeatureLeaveRowsDownloadsTtoZ() {
    static const std::vector<FeatureLeaveRow> rows = {
        // Talvessin: the potion bonus; one to six picks collected, credits of 1-2 .. 5-7 total bets
        // times the multipliers collected added together (1..3 each): one credits pick at least,
        // four of 7 times 3 + 3 at most.
        {"Talvessin", 140, "Potion bonus", "1|B", 12345, RealWorld, 88, 104, 1.0, 168.0},
        // Tharkell: a free-spin round of one of three kinds drawn as it is won, each kind counted in
        // its own block: which kind depends on the draws made before the leave, so no block is
        // checked. The spin slows its reels down and the round's introduction runs long: the script
        // lets both run (frames=900, 30 s).
        FeatureLeaveRow{"Tharkell", 32, "Free spin round", "1|B|frames=900", 12345, RealWorld, -1, -1, 0.0, 100000.0}
            .PaidLog("Dev Mode: Tharkell free spins paid ")
            .Zero("the round's free spins may all win nothing"),
        // Tiberoth: the snowball fight (20 to 100 snowballs of 0, 1 or 3 line bets, a knocked-out kid
        // 20 to 100, tripled at most, times a multiplier snowball of up to 6; 20 lines) and the
        // on-reels special (1 to 6 picks of 1 or 5 total bets).
        FeatureLeaveRow{"Tiberoth", 120, "Snowball fight", "1|B", 12345, RealWorld, 88, 104, 0.0, 706.5}
            .Zero("every snowball may hit for 0 line bets")
            .Patient(30000,
                     "the chosen pile's snowballs fill the meter one by one before the war may start (up to 9 s), and "
                     "the war plays itself out before its boxes or its last window are offered (up to 27 s)"),
        {"Tiberoth", 120, "On-reels special", "2|B", 12345, RealWorld, 112, 128, 1.0, 30.0},
        // Torvik: the quiz, whose prize is 2 to 18 free spins (their round in the block at 88).
        FeatureLeaveRow{"Torvik", 212, "Quiz free spins", "1|B", 12345, RealWorld, 88, 104, 0.0, 100000.0}.Zero(
            "the quiz's free spins may all win nothing"),
        // Trevilion: three on-reels bonuses, a block each at 88 + 24 x bonus.
        {"Trevilion", 141, "B-Ball", "1|B", 12345, RealWorld, 88, 104, 1.0, 20.0},
        {"Trevilion", 141, "Soccer", "2|B", 12345, RealWorld, 112, 128, 3.0, 48.0},
        {"Trevilion", 141, "Hockey", "3|B", 12345, RealWorld, 136, 152, 1.0, 108.0},
        // Tumbrelle: the devil feature (2X wild reels, counted in no block), the fireball pick (its
        // credits, 1 to 5 total bets in five fireballs; a pick of free spins alone records no round, and
        // a round of free spins it gives adds the credits of the picks they start, without a cap)
        // and the free spins the pick gives (every win doubled; won once the pick draws them). No
        // developer outcome wins either feature: seeded spins do.
        FeatureLeaveRow{"Tumbrelle", 133, "Devil feature", "M", 7, RealWorld, -1, -1, 0.0, 100000.0,
                        "Dev Mode: reels stopped at"}
            .NoPay("the 2X wild reels pay through the spin's own lines, which nothing keeps apart")
            .Zero("the 2X wild reels may complete no line"),
        FeatureLeaveRow{"Tumbrelle", 133, "Fireball pick", "M", 23, RealWorld, -1, 128, 0.0, 100000.0,
                        "Dev Mode: reels stopped at"}
            .Zero("the fireballs picked before the second devil may hold free spins only")
            .Inexact(TumbrelleTorches)
            .OwnPaidLog("Dev Mode: Tumbrelle pick bonus closed: "),
        FeatureLeaveRow{"Tumbrelle", 133, "Pick free spins", "M", 23, RealWorld, 88, 104, 0.0, 100000.0,
                        "free spins triggered"}
            .Zero("every free spin of the round may win nothing")
            .Inexact(TumbrelleTorches)
            .ExactFrom("Dev Mode: free spins ended"),
        // Vadavudo: the wall-breaking bonus holds 1540 line bets at its start, then 11 line bets for
        // each second left, never less than 30 (25 lines); the key above a wall of six rows cannot be
        // reached before the first tick, so play pays 139 x 11 = 1529 line bets at most.
        {"Vadavudo", 231, "Wall-breaking bonus", "M", 6, RealWorld, 88, 104, 1.2, 61.16, "Dev Mode: reels stopped at"},
        // Vellisk: the auctioneer bonus (9 to 10 x (105 + 10 x 39) line bets), the seller bonus (three
        // offers of 5..15 line bets and 2..10 raises of 1..20, times 1..10) and the click-a-scatter
        // award (counted in no block).
        {"Vellisk", 112, "Auctioneer bonus", "1|B|frames=300", 12345, RealWorld, 88, 104, 0.36, 198.0},
        {"Vellisk", 112, "Seller bonus", "2|B|frames=300", 12345, RealWorld, 112, 128, 0.84, 258.0},
        FeatureLeaveRow{"Vellisk", 112, "Click-a-scatter award", "3|B", 12345, RealWorld, -1, -1, 1.0, 100000.0}
            .PaidLog("Dev Mode: Vellisk scatter award paid "),
        // Velloran: 6, 9 or 12 free spins with flying carpets and lamps (more spins, a higher
        // multiplier). The directions pop-up waits for the player while the missing sparkle movie
        // keeps the log moving, so the insta-spin is switched on once the reels land.
        FeatureLeaveRow{"Velloran", 234, "Free spins", "M|frames=200|insta", 98, RealWorld, 88, 104, 0.0, 100000.0,
                        "Dev Mode: reels stopped at"}
            .PaidLog("Dev Mode: Velloran free spins paid ")
            .Zero("the free spins may all win nothing: a carpet's two wild cells may complete no line")
            .Inexact("the reel plate's sparkles draw from the generator by the clock on every frame the reels show (a "
                     "new sparkle's place and the wait for the next), between the free spins' own draws")
            .ExactFrom("Dev Mode: free spins ended"),
        // Verazorir: the trucking bonus; a cargo of 500 to 5500 line bets (a quarter of it for a run
        // of three), halved at each Stop, or 20 line bets when busted (25 lines).
        FeatureLeaveRow{"Verazorir", 126, "Trucking bonus", "1|B", 12345, RealWorld, 88, 104, 0.01, 220.0},
        // Vessmark: 10 free spins with a growing multiplier, 10 more for the free-spin symbols again.
        FeatureLeaveRow{"Vessmark", 103, "Free spins", "1|B", 12345, RealWorld, 88, 104, 0.0, 100000.0}.Zero(
            "the free spins may all win nothing"),
        // Vorrandel: 5 free spins (extra spins for Suckers) and the Hyper bonus (a multiplier of the
        // total bet that the 20 spins of three reels raise by one for each Sucker).
        FeatureLeaveRow{"Vorrandel", 37, "Free spins", "M", 197, RealWorld, 88, 104, 0.0, 100000.0,
                        "Dev Mode: reels stopped at"}
            .Zero("the free spins may all win nothing"),
        {"Vorrandel", 37, "Hyper bonus", "2|B", 12345, RealWorld, 112, 128, 1.0, 181.0},
        // Vozovera: the pop-up gives 10 free spins or the pumpkin patch (5 picks of 1 to 10 total
        // bets, 5 more for the witch's pumpkin).
        FeatureLeaveRow{"Vozovera", 118, "Free spins or patch", "1|B", 12345, RealWorld, -1, -1, 0.0, 100000.0}
            .PaidLog("Dev Mode: Vozovera free spins paid ")
            .Zero("the free spins may all win nothing, and the patch chosen instead logs no free-spin pay"),
        // Wallomir: a placeholder without a feature.
        {"Wallomir", 240, nullptr},
        // Wendrake: three table games on one screen, a block a game at 88 + 24 x game. Blackjack and
        // war pay the chips held (a stake of 7 to 15 total bets, lost to 0 or won on without a cap);
        // keno pays 5 to 500,000 total bets by the matches.
        FeatureLeaveRow{"Wendrake", 143, "Blackjack", "1|B", 12345, RealWorld, 88, 104, 0.0, 100000.0}.Zero(
            "the stake can be lost whole"),
        {"Wendrake", 143, "Keno", "2|B", 12345, RealWorld, 112, 128, 5.0, 500000.0},
        FeatureLeaveRow{"Wendrake", 143, "War", "3|B", 12345, RealWorld, 136, 152, 0.0, 100000.0}.Zero(
            "the stake can be lost whole"),
        // Wimbrel: the pill pick (3 to 9 picks of 1 or 2 total bets times 1, 2 or 4, the doubler
        // doubling all; 63 viruses at most) and the virus free spins (3, and 3 more again).
        {"Wimbrel", 219, "Pill pick", "1|B", 12345, RealWorld, 88, 104, 3.0, 1008.0},
        FeatureLeaveRow{"Wimbrel", 219, "Virus free spins", "2|B", 12345, RealWorld, 112, 128, 0.0, 100000.0}.Zero(
            "the free spins may all win nothing"),
        // Wistrove: 15 free spins at three times the pay, 15 more for three tornadoes.
        FeatureLeaveRow{"Wistrove", 123, "Free spins", "1|B", 12345, RealWorld, 88, 104, 0.0, 100000.0}.Zero(
            "the free spins may all win nothing"),
        // Wrenmoor: 7, 10 or 15 free spins with multipliers and sign picks; the sign bonus their picks
        // win after them (1 to 15 total bets a pick, a pick for every pick symbol of the round).
        FeatureLeaveRow{"Wrenmoor", 106, "Free spins", "1|B|frames=300", 12345, RealWorld, 88, 104, 0.0, 100000.0}.Zero(
            "the free spins may all win nothing"),
        {"Wrenmoor", 106, "Sign bonus", "1|B|frames=300", 12345, RealWorld, 112, 128, 1.0, 100000.0,
         "Dev Mode: bonus game triggered"},
        // Yarrowin: the climb (prizes of 1 to 5 total bets at each stop between camps; its events
        // chain without a cap) and the geode feature (ten prizes of 1 to 8 total bets, at least the
        // total bet).
        FeatureLeaveRow{"Yarrowin", 129, "Climb bonus", "1|B", 12345, RealWorld, 88, 104, 0.0, 100000.0}.Zero(
            "avalanches, blizzards and rockslides can use the supplies up before any prize"),
        {"Yarrowin", 129, "Geode feature", "2|B", 12345, RealWorld, 112, 128, 1.0, 80.0},
        // Zephrin: 3 to 5 photos, each (sharpness + quality + interest) total bets, twice for evidence.
        {"Zephrin", 225, "Telescope photo bonus", "1|B", 12345, RealWorld, 88, 104, 9.0, 150.0},
    };
    return rows;
}
