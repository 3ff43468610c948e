// The leave table's rows of the machines named below, typed from each machine's rules (see
// FeatureLeaveRow.h). Where no developer outcome wins a feature, a seed whose first max-bet spin wins
// it does ("M"); its reels draw their stops as they start turning, so the feature is the player's once
// they have landed ("reels stopped at"), and a leave before that lands on stops of its own.
#include "FeatureLeaveRow.h"

const std::vector<FeatureLeaveRow>& FeatureLeaveRowsDownloadsLtoO() {
    static const std::vector<FeatureLeaveRow> rows = {
        // The dice: 1, 3 or 15 total bets for three, four or five scatters, times a dice total of 2 to 12.
        FeatureLeaveRow{"LantroveRemastered", 34, "Scatter dice", "M", 37, RealWorld, -1, -1, 2.0, 180.0,
                        "reels stopped at"}
            .PaidLog("Dev Mode: Lantrove dice paid "),
        // The round as a whole: Memory Match pays at least the time award of no time left (1000 ms x
        // the total bet / 700, truncated) and at most the award of the full minute and the Bonus card's
        // 8 total bets; Pick-A-Pair three rounds of a prize of 1 to 5 total bets times 1 to 7.
        FeatureLeaveRow{"LantroveRemastered", 34, "Bonus round", "M", 206, RealWorld, -1, -1, 1.42, 105.0,
                        "reels stopped at"}
            .PaidLog("Dev Mode: Lantrove bonus round paid "),
        {"LantroveRemastered", 34, "Memory Match", "M|wait=bonus round triggered|frames=5|click=0.3926,0.5592", 206,
         RealWorld, 88, 104, 1.42, 95.15, "memory match triggered"},
        {"LantroveRemastered", 34, "Pick-A-Pair", "M|wait=bonus round triggered|frames=5|click=0.5986,0.5592", 206,
         RealWorld, 112, 128, 3.0, 105.0, "pick-a-pair triggered"},
        // The race: a place prize of 1 to 20 total bets times a multiplier of 1 to 7.
        {"Lurmont", 139, "Chariot race", "M", 19, RealWorld, 88, 104, 1.0, 140.0, "reels stopped at"},
        // The scrolls: 1 to 5, 10 to 30 or 50 to 150 total bets, twice that after the 2X scroll.
        FeatureLeaveRow{"Lurmont", 139, "Scroll pick", "M", 9, RealWorld, -1, -1, 1.0, 300.0, "reels stopped at"}
            .PaidLog("Dev Mode: Lurmont scroll pick paid "),
        // Four casts of at least a small herring (3 total bets) and fifth place (1); at most four cells of
        // the three largest fish (18), first place (15) and a treasure a cast (4).
        {"Marloch", 258, "Net-casting bonus", "M", 185, RealWorld, 88, 104, 13.0, 91.0, "reels stopped at"},
        // The wild reels pay through the spin's lines: at most five Captains on every line (5,000) and
        // five scatters (75).
        FeatureLeaveRow{"Marloch", 258, "Full-reel wild", "M", 17, RealWorld, -1, -1, 0.0, 5075.0, "reels stopped at"}
            .NoPay("the wild reel pays through the spin's own lines, which no block or line keeps apart")
            .Zero("the wild reel may complete no line"),
        // Nothing won pays 10 bets a line; nine credit buildings of at most 350 a bet a line, x 3/2 for
        // five Bonus symbols.
        FeatureLeaveRow{"Mordrevik", 136, "Tripod bonus", "B", 12345, RealWorld, 88, 104, 0.5, 236.25}.Patient(
            10000, "a building the laser hits shows its prize, and a virus then plays the tripod's fall before the "
                   "total and the end are shown: about 7 s"),
        // The sticky wilds and the capsules' respins pay through lines: at most five wilds on every line
        // (5,000) and five scatters (80).
        FeatureLeaveRow{"Mordrevik", 136, "Red weed", "M", 46, RealWorld, -1, -1, 0.0, 5080.0, "reels stopped at"}
            .NoPay("the sticky wilds pay through the spins' own lines, which no block or line keeps apart")
            .Zero("the sticky wilds may complete no line"),
        FeatureLeaveRow{"Mordrevik", 136, "Mars capsules", "3|B", 12345, RealWorld, -1, -1, 0.0, 5080.0}
            .PaidLog("Dev Mode: Mordrevik capsules paid ")
            .Zero("the capsules' respins may complete no line"),
        // Foo Foo: picks of 27 to 157 bets a line times a meter level of 1 to 10.
        {"Murtisk", 116, "Foo Foo", "1|B", 12345, RealWorld, 112, 128, 1.35, 78.5},
        // Speed Pour: the first beer (1 total bet) up to twenty (93).
        {"Murtisk", 116, "Speed Pour", "2|B", 12345, RealWorld, 88, 104, 1.0, 93.0},
        // Free spins may win nothing; the spins they add have no bound in the rules, so the most is a
        // guard.
        FeatureLeaveRow{"Narrowick", 216, "Free spins", "M", 206, RealWorld, 88, 104, 0.0, 10000.0, "reels stopped at"}
            .Zero("the free spins may all win nothing"),
        // Two gifts after a free spin: credits of 1 to 3 total bets each, or spins or a bonus symbol; the
        // pay lines of every gift feature of the round add up, 6 total bets for each free spin that has
        // one, as many as the free spins (whose count has no bound), so the most is the free spins'.
        FeatureLeaveRow{"Narrowick", 216, "Gift feature", "M", 206, RealWorld, -1, -1, 0.0, 10000.0,
                        "gift feature triggered"}
            .PaidLog("Dev Mode: Narrowick gift feature paid ")
            .Zero("both gifts may be spins or a bonus symbol, which pay no credits"),
        // The Elf Party: one figure (a total bet) for three scatters at least; five scatters at most 50
        // figures behind the first door and 30 behind each of three more.
        {"Narrowick", 216, "Elf Party", "4|B", 12345, RealWorld, 112, 128, 1.0, 140.0},
        // The toy factory: one total bet when nothing is built; five bears of at most 10 total bets
        // each, times a multiplier of at most 26.
        {"Narrowick", 216, "Toy factory", "M", 81, RealWorld, 136, 152, 1.0, 1300.0, "reels stopped at"},
        // A multiplier of 1 to 5 times 40 to 400 bets a line.
        {"Norrevale", 138, "Love-meter bonus", "B", 12345, RealWorld, 88, 104, 2.0, 100.0},
        FeatureLeaveRow{"Ombrathe", 229, "Scatter pick", "2|B", 12345, RealWorld, -1, -1, 1.0, 50.0}.PaidLog(
            "Dev Mode: Ombrathe scatter pick paid "),
        // The train's free spins (3 to 24, times 1 to 5) may win nothing; at most 24 spins of five wilds on
        // every line (2,500) and a scatter pick of 50, times 5.
        FeatureLeaveRow{"Ombrathe", 229, "Train bonus", "M", 74, RealWorld, 88, 104, 0.0, 306000.0, "reels stopped at"}
            .PaidLog("Dev Mode: Ombrathe free spins paid ")
            .Zero("every free spin of the train may win nothing"),
        {"Omvelle", 239, nullptr},
        // Three angry tiles of at least a total bet each; at most eleven tiles and 26 pots of 5 and 3
        // total bets, times 3.
        {"Orthelm", 29, "Bonus game", "B", 12345, RealWorld, 88, 104, 3.0, 399.0},
        // The wild reels pay through the spin's lines: at most five wilds on every line (5,000).
        FeatureLeaveRow{"Orthelm", 29, "Wild reels", "3|B", 12345, RealWorld, -1, -1, 0.0, 5000.0}
            .NoPay("the wild reels pay through the spin's lines; the feature's line names the reels, not a pay")
            .Zero("the wild reels may complete no line"),
        // The coffins: five weapons (x1 to x5) on five prizes of a row of the prize table; the least
        // puts the stake on the smallest prize (8.75 total bets, less the prizes' truncation), the most
        // on the largest (55).
        {"Ostavin", 257, "Coffin pick", "M", 100, RealWorld, 88, 104, 8.7, 55.0, "reels stopped at"},
        // The bites: one to eight bitten cells of 1 to 10 total bets each.
        {"Ostavin", 257, "Bite bonus", "M", 23, RealWorld, 112, 128, 1.0, 80.0, "reels stopped at"},
        // The search pays 2 total bets when it finds nothing, and 1 when all it finds is the floor's
        // least credits (1 total bet); the most is a guard (solving pays 50, the weapons 5 to 20 each,
        // the floor and the furniture 1 to 6 a find).
        {"Ostrebel", 213, "House search", "B", 12345, RealWorld, 88, 104, 1.0, 500.0},
        // The hunt: at least one weapon of 1 total bet; five scatters at most six weapons of 10.
        FeatureLeaveRow{"Ostrebel", 213, "Weapon hunt", "M", 9, RealWorld, -1, -1, 1.0, 60.0, "reels stopped at"}
            .PaidLog("Dev Mode: Ostrebel weapon hunt paid "),
    };
    return rows;
}
