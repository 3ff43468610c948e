// The leave table's rows of the machines named below, typed from each machine's rules (see
// FeatureLeaveRow.h). Where free spins can retrigger or multiply without a cap, `most` is a ceiling no
// round comes near (every spin its largest line pay on every line, times the largest multiplier); the
// least such a round can pay is 0.
#include "FeatureLeaveRow.h"

namespace {

// A spin without a developer outcome draws each reel's stop as the reel starts, so its feature is the
// player's once every stop is drawn; the rows reached by a seed take it as won once the spin lands.
constexpr const char* Landed = "Dev Mode: reels stopped at";

// Dessimer's free spins and scatter spins: every spin may win nothing (the blooms multiply only wins).
constexpr const char* DessimerSpinsMayLose = "every spin of the round may win nothing";

// Farrowind's free games: every game may win nothing; while their intro shows, a piece of slag falls
// every 250 to 1250 ms, each drawn from the generator (where it falls, how fast, how large).
constexpr const char* FarrowindGamesMayLose = "every free game of the round may win nothing";
constexpr const char* FarrowindSlagFalls =
    "the free games' intro drops slag drawn from the generator by the clock, a piece every 250 to 1250 ms";

// Dunvarrow's Navy: its ten free spins may all win nothing; the cannon's blast shakes the screen, and a
// shake draws from the generator every 50 ms while it lasts, as many times as the frames it spans.
constexpr const char* DunvarrowNavyMayLose = "the ten free spins may all win nothing";
constexpr const char* DunvarrowCannonShakes =
    "the cannon's blast shakes the screen, which draws from the generator every 50 ms while it lasts";

} // namespace

const std::vector<FeatureLeaveRow>& FeatureLeaveRowsDownloadsDtoF() {
    static const std::vector<FeatureLeaveRow> rows = {
        // Dessimer (33): no developer outcome starts a feature; seeds whose first max-bet spin does.
        // Free spins (block 88): 5 to 20 spins, the blooming wilds adding spins and multipliers of up
        // to 100 a wild. Scatter spins (block 112): 5 spins and 3 more for three scatters.
        FeatureLeaveRow{"Dessimer", 33, "FreeSpins", "M", 274, RealWorld, 88, 104, 0.0, 10000000.0, Landed}.Zero(
            DessimerSpinsMayLose),
        FeatureLeaveRow{"Dessimer", 33, "BloomingWilds", "M|wait=Dessimer blooming wilds triggered", 274, RealWorld, 88,
                        104, 0.0, 10000000.0, Landed}
            .Zero(DessimerSpinsMayLose),
        FeatureLeaveRow{"Dessimer", 33, "ScatterSpins", "M", 171, RealWorld, 112, 128, 0.0, 100000.0, Landed}.Zero(
            DessimerSpinsMayLose),
        // Drovecant (35): the pizza-order bonus, a Wild on reel 1 with a BonusOrder on reel 5
        // (outcome 2); its picks' multipliers, each doubled on a match: 4 to 224 total bets.
        FeatureLeaveRow{"DrovecantRemastered", 35, "PizzaOrderBonus", "B", 12345, RealWorld, 88, 104, 4.0, 224.0}
            .PaidLog("Dev Mode: DrovecantRemastered pizza bonus paid "),
        // Dulgarth (214): the quiz, three bonus symbols (outcome 2). A wrong first answer pays the
        // total bet; the whole ladder is 69 total bets, and each rung found without a strike adds twice
        // its prize: at most 3 x 69.
        FeatureLeaveRow{"Dulgarth", 214, "Quiz", "B", 12345, RealWorld, 88, 104, 1.0, 207.0}.PaidLog(
            "Dev Mode: Dulgarth quiz paid "),
        // Dunvarrow (221): three branch symbols, reel 5 choosing the branch: keys 1 to 4 bring the
        // Army, the Marines, the Navy and the Air Force (blocks 112, 136, 160, 88). Army: four shots of
        // 1 to 30 total bets. Marines: seven shells climbing a ladder of 54 total bets, no hit paying 0.
        // Air Force: five missiles; the least is the three paying jets of the first wave (2, 2 and a
        // doubled 2) and one jet of the second (4); the most an Advance first and four jets of the
        // second wave (three doubled 15s and a 15). Navy: ten spins at double pay, no retrigger from
        // the free-spin strips, each at most 20 lines of five wilds (6000 a line) and five scatters; its
        // round of seed 12345 blasts two reels with the cannon and ends on the award screen. The Army's
        // prizes are strongly skewed (a bull of 10 total bets in one shot of twenty at most targets): the
        // 200 seeds after 13345 drew leaving's launch four standard errors above playing on's, which the
        // 1000 seeds from there do not repeat (22.9 against 22.3 total bets), so the Army row takes
        // another seed.
        FeatureLeaveRow{"Dunvarrow", 221, "ArmyBonus", "B", 22345, RealWorld, 112, 128, 4.0, 120.0}.PaidLog(
            "Dev Mode: Dunvarrow bonus game paid "),
        FeatureLeaveRow{"Dunvarrow", 221, "MarinesBonus", "2|B", 12345, RealWorld, 136, 152, 0.0, 54.0}
            .PaidLog("Dev Mode: Dunvarrow bonus game paid ")
            .Zero("each of the seven shells may miss"),
        FeatureLeaveRow{"Dunvarrow", 221, "NavyFreeSpins", "3|B", 12345, RealWorld, 160, 176, 0.0, 61000.0}
            .PaidLog("Dev Mode: Dunvarrow Navy free spins paid ")
            .Zero(DunvarrowNavyMayLose)
            .Inexact(DunvarrowCannonShakes)
            .ExactFrom("Dev Mode: free spins ended"),
        FeatureLeaveRow{"Dunvarrow", 221, "AirForceBonus", "4|B", 12345, RealWorld, 88, 104, 12.0, 105.0}.PaidLog(
            "Dev Mode: Dunvarrow bonus game paid "),
        FeatureLeaveRow{"Dunvarrow", 221, "NavyAward", "3|B|wait=Dunvarrow Navy award", 12345, RealWorld, 160, 176, 0.0,
                        61000.0}
            .PaidLog("Dev Mode: Dunvarrow Navy free spins paid ")
            .Zero(DunvarrowNavyMayLose)
            .Inexact(DunvarrowCannonShakes)
            .ExactFrom("Dev Mode: free spins ended"),
        // Ennisk (249): no developer outcome starts a feature; seeds whose first spin does. The
        // multiplier fish (in-game bonus, not in the record) pays 1 to 16 total bets; the fishing bonus
        // (block 88) 2 to 60.
        FeatureLeaveRow{"Ennisk", 249, "MultiplierFish", "M", 4, RealWorld, -1, -1, 1.0, 16.0, Landed}.PaidLog(
            "Dev Mode: Ennisk multiplier fish paid "),
        FeatureLeaveRow{"Ennisk", 249, "FishingBonus", "M", 36, RealWorld, 88, 104, 2.0, 60.0, Landed}.PaidLog(
            "Dev Mode: Ennisk fishing bonus paid "),
        // Errisketh (228): the rampage (key 3: Errisketh on reel 1 with a nerd in view) makes wild cells
        // for the spin's own lines and is not in the record; its most is 20 lines of five wilds. The
        // locker bonus (block 88; a seed): three picks (four for four nerds) of prizes worth 1 to 4
        // total bets, the nerds' lockers (6 to 15) taking none, all four nerds multiplying the total by
        // 3 to 7: from 3 to (60 + 16) x 7.
        FeatureLeaveRow{"Errisketh", 228, "Rampage", "3|B", 12345, RealWorld, -1, -1, 0.0, 5000.0}
            .NoPay("the rampage's wild cells pay through the spin's own lines, which nothing keeps apart")
            .Zero("the wild cells may complete no line"),
        {"Errisketh", 228, "LockerBonus", "M", 65, RealWorld, 88, 104, 3.0, 532.0, Landed},
        // Farrowind (222): three Bonus symbols; keys 2 to 6 choose the kind of free games (blocks 88,
        // 112, 136, 160, 184). Retriggers add spins without a cap.
        FeatureLeaveRow{"Farrowind", 222, "CounterMultiplierFreeGames", "2|B", 12345, RealWorld, 88, 104, 0.0,
                        1000000.0}
            .PaidLog("Dev Mode: Farrowind free games paid ")
            .Zero(FarrowindGamesMayLose)
            .Inexact(FarrowindSlagFalls)
            .ExactFrom("Dev Mode: free spins ended"),
        FeatureLeaveRow{"Farrowind", 222, "RandomMultiplierFreeGames", "3|B", 12345, RealWorld, 112, 128, 0.0,
                        1000000.0}
            .PaidLog("Dev Mode: Farrowind free games paid ")
            .Zero(FarrowindGamesMayLose)
            .Inexact(FarrowindSlagFalls)
            .ExactFrom("Dev Mode: free spins ended"),
        FeatureLeaveRow{"Farrowind", 222, "TwoXFreeGames", "4|B", 12345, RealWorld, 136, 152, 0.0, 1000000.0}
            .PaidLog("Dev Mode: Farrowind free games paid ")
            .Zero(FarrowindGamesMayLose)
            .Inexact(FarrowindSlagFalls)
            .ExactFrom("Dev Mode: free spins ended"),
        FeatureLeaveRow{"Farrowind", 222, "StackedWildFreeGames", "5|B", 12345, RealWorld, 160, 176, 0.0, 1000000.0}
            .PaidLog("Dev Mode: Farrowind free games paid ")
            .Zero(FarrowindGamesMayLose)
            .Inexact(FarrowindSlagFalls)
            .ExactFrom("Dev Mode: free spins ended"),
        FeatureLeaveRow{"Farrowind", 222, "TwoXWildFreeGames", "6|B", 12345, RealWorld, 184, 200, 0.0, 1000000.0}
            .PaidLog("Dev Mode: Farrowind free games paid ")
            .Zero(FarrowindGamesMayLose)
            .Inexact(FarrowindSlagFalls)
            .ExactFrom("Dev Mode: free spins ended"),
        // Fennimar (135): three bonus symbols (key 3) start 10 free spins, then the scoops' reserve of
        // up to 10 more at up to ten times; no retrigger. A spin pays at most 40 lines of five wilds
        // (2000 line bets: 2000 total bets) and five scatters (100), and with ten scoops each of its at
        // most 20 bonus symbols a total bet unmultiplied: 10 x 2100 + 10 x 10 x 2100 + 20 x 20.
        FeatureLeaveRow{"Fennimar", 135, "ScoopStackFreeSpins", "3|B", 12345, RealWorld, 88, 104, 0.0, 231400.0}
            .PaidLog("Dev Mode: Fennimar free spins paid ")
            .Zero("the free spins and the scoops' spins may all win nothing"),
        // Ferrowick (131): no developer outcome starts a bonus; seeds whose first spin does. Trash Can
        // (block 88): the ten items' multipliers sum to 41 total bets, two empty cans first pay 1. Hot
        // Dog (block 112): the key pays 1 to 40 total bets for 1 to 10 hot dogs, the diamond doubling
        // it, the skunk first paying 1.
        FeatureLeaveRow{"Ferrowick", 131, "TrashCanBonus", "M", 38, RealWorld, 88, 104, 1.0, 41.0, Landed}.PaidLog(
            "Dev Mode: Ferrowick trash can bonus paid "),
        FeatureLeaveRow{"Ferrowick", 131, "HotDogBonus", "M", 87, RealWorld, 112, 128, 1.0, 80.0, Landed}.PaidLog(
            "Dev Mode: Ferrowick hot dog bonus paid "),
        // Flimmet (108): the drum circle, three bonus symbols on line 2 (outcome 2), 25 lines at 5 a
        // line. Least: five rounds of the smallest credits (2 a line each, a x2 on 2 no better) = 10
        // a line = 0.4 total bets. Most: five bonus symbols, the largest first prize (15 a line) times
        // four x10 multipliers, and the largest tiki prize (850 a line): 150,850 a line = 6034.
        FeatureLeaveRow{"Flimmet", 108, "DrumCircle", "B", 12345, RealWorld, 88, 104, 0.4, 6034.0}.PaidLog(
            "Dev Mode: Flimmet drum circle paid "),
        // Fobrinet (145): free spins (block 88) for bonus symbols along a line (outcome 2), 9 to 20
        // spins, no retrigger; a spin pays at most 20 lines of five wilds (5000 line bets, doubled for
        // the wild: 10000 total bets), five scatters (30) and their bonus (200). The scatter multiplier
        // bonus (keys 2, 4 to 6: three or more scatters, not in the record) pays each scatter's
        // multiplier times the total bet: 3 x 1 to 5 x 40.
        FeatureLeaveRow{"Fobrinet", 145, "FreeSpins", "B", 12345, RealWorld, 88, 104, 0.0, 204600.0}.Zero(
            "every free spin may win nothing"),
        FeatureLeaveRow{"Fobrinet", 145, "ScatterMultiplierBonus", "2|B", 12345, RealWorld, -1, -1, 3.0, 200.0}.PaidLog(
            "Dev Mode: Fobrinet scatter bonus paid "),
    };
    return rows;
}
