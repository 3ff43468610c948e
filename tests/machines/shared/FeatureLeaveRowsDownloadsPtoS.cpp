// The leave table's rows of the machines named below, typed from each machine's rules (see
// FeatureLeaveRow.h).
#include "FeatureLeaveRow.h"

const std::vector<FeatureLeaveRow>& FeatureLeaveRowsDownloadsPtoS() {
    static const std::vector<FeatureLeaveRow> rows = {
        // Free spins whose rules set no cap (retriggers, multipliers, wilds that grow) are bounded by
        // 100000 total bets, far above any play; features recorded nowhere have offsets -1.
        //
        // Pantoric: free spins (block 88; the first spin of seed 397), the full-reel wild (the first
        // spin of seed 59), at most five wilds on all 25 lines and five scatters: 2500 + 100 total bets.
        FeatureLeaveRow{"Pantoric", 113, "Free spins", "M", 397, RealWorld, 88, 104, 0.0, 100000.0,
                        "Pantoric free spins triggered"}
            .PaidLog("Dev Mode: Pantoric free spins paid ")
            .Zero("the free spins may all lose"),
        FeatureLeaveRow{"Pantoric", 113, "Full-reel wild", "M", 59, RealWorld, -1, -1, 0.0, 2600.0}
            .PaidLog("Dev Mode: Pantoric full-reel wild paid ")
            .Zero("reels 2 and 3 may show nothing that runs on from the wild reel 1 on any line"),
        // Pestrova: the bowling bonus (block 88) pays bet per line x multiplier x frame total: nothing
        // (ten frames of no pin) to three multiplier rolls of ten counted twice by the star (60) times
        // ten frames of ten pins counted twice (200), at 25 lines 480 total bets.
        FeatureLeaveRow{"Pestrova", 117, "Bowling", "B", 12345, RealWorld, 88, 104, 0.0, 480.0}
            .PaidLog("Dev Mode: Pestrova bonus won ")
            .Zero("each of the ten frames may knock down no pin"),
        // Pivarne: the memory game awards 5 to 15 free spins at 1 to 3 times the line pays (block 88),
        // never retriggered: at most 15 spins of five Wilds (5000 line bets) on all 25 lines tripled,
        // each with a scatter pick of 150; the scatter pick (block 112) pays 1 to 5 total bets a
        // scatter of three, up to 150 for five (the first spin of seed 39).
        FeatureLeaveRow{"Pivarne", 122, "Memory game", "B", 12345, RealWorld, 88, 104, 0.0, 227250.0}
            .PaidLog("Dev Mode: Pivarne free spins paid ")
            .Zero("the free spins may all lose"),
        FeatureLeaveRow{"Pivarne", 122, "Scatter pick", "M", 39, RealWorld, 112, 128, 1.0, 150.0}.PaidLog(
            "Dev Mode: Pivarne scatter pick paid "),
        // Ploderin: the garage sale (block 88): a budget of 280 to 650 bets per line; the whole of the
        // least budget spent on items appraised at 0.1 (28 bets per line) to the most budget's items at
        // 10 times (6500), on 25 lines.
        FeatureLeaveRow{"Ploderin", 114, "Garage sale", "B", 12345, RealWorld, 88, 104, 1.12, 260.0}.PaidLog(
            "Dev Mode: Ploderin bonus won "),
        // Plovarin: the spot-the-difference bonus, its block at 88; no find pays 0, nine rounds won
        // with a pick each and the tenth's advance difference pay 188 + 1000 total bets.
        FeatureLeaveRow{"Plovarin", 119, "Spot the difference", "B", 12345, RealWorld, 88, 104, 0.0, 1188.0}
            .PaidLog("Dev Mode: Plovarin bonus paid ")
            .Zero("every pick may miss or run out of time"),
        // Poltravey: free spins (block 88), five bonus symbols starting 15 doubled spins: nothing won to
        // 15 spins of five doubling wilds on all 40 lines (8000 total bets a spin) and five scatters
        // (100); the wild diamond drop (the first spin of seed 2), recorded nowhere, to 4000 + 50 total
        // bets.
        FeatureLeaveRow{"Poltravey", 130, "Free spins", "B", 12345, RealWorld, 88, 104, 0.0, 121500.0}
            .PaidLog("Dev Mode: Poltravey free spins paid ")
            .Zero("the free spins may all lose"),
        FeatureLeaveRow{"Poltravey", 130, "Diamond drop", "M", 2, RealWorld, -1, -1, 0.0, 4050.0}
            .NoPay("the drop is paid as the spin's own line wins; no record or line tells its part")
            .Zero("the cells it turns may complete no line"),
        // Pomeret: the bonus game is the door pick (the Exit bonus, block 88) or the escape (block 112)
        // by a coin toss as it starts (a leave before the toss plays at once whichever it draws). Door
        // pick: three monster doors at the least prizes (5 + 15 + 30 credits at 125 a spin) to five Exit
        // doors at the top prizes (5 x 1760 at 25 a spin). Escape: a monster behind the first door (15
        // credits) to all fifteen prizes at the top bound (15 x 900 at 25 a spin). The wild reel is
        // recorded nowhere.
        FeatureLeaveRow{"Pomeret", 104, "Door pick", "1|B", 2, RealWorld, 88, 104, 0.4, 352.0,
                        "Pomeret bonus game: the door pick"}
            .PaidLog("Dev Mode: Pomeret bonus paid "),
        FeatureLeaveRow{"Pomeret", 104, "Escape", "1|B", 1, RealWorld, 112, 128, 0.12, 540.0,
                        "Pomeret bonus game: the escape"}
            .PaidLog("Dev Mode: Pomeret bonus paid "),
        FeatureLeaveRow{"Pomeret", 104, "Wild reel", "2|B", 12345, RealWorld, -1, -1, 0.0, 2600.0}
            .NoPay("the wild reel is paid as the spin's own line wins; no record or line tells its part")
            .Zero("the wild reel may complete no line"),
        // Quavenor: the bonus round (block 88) pays per hit of the player's cock: none landed to 14 hits
        // (9 before the knock-out and an attack of 5) of 90 bets per line on 15 lines (84 total bets);
        // the in-game bonus (block 112) 0 to 15 beaten BadCockTwos of 8 total bets.
        FeatureLeaveRow{"Quavenor", 105, "Bonus round", "B", 12345, RealWorld, 88, 104, 0.0, 84.0}
            .PaidLog("Dev Mode: Quavenor bonus round paid ")
            .Zero("the player's cock may be knocked out without landing a hit"),
        FeatureLeaveRow{"Quavenor", 105, "In-game bonus", "2|B", 12345, RealWorld, 112, 128, 0.0, 120.0}
            .PaidLog("Dev Mode: Quavenor in-game bonus paid ")
            .Zero("every bad cock may win its fight"),
        // Quillon keeps no feature block: the passport bonus pays one or two prizes of 5 to 15 total
        // bets; the free spins (10, 5 or 3 of them, never won again, their line wins at the pay table's
        // top of 20 total bets a spin, each spin's passport bonus 30 at most) 500 at most; the
        // cash-machine bonus pays no credits (travel funds only; the first spin of seed 172), its most 1
        // for the table. The spin that wins a feature turns for more than the test's wait for a
        // player: the script lets it land (frames=300, 10 s) before the feature's choices are made.
        FeatureLeaveRow{"Quillon", 235, "Passport bonus", "2|B|frames=300", 12345, RealWorld, -1, -1, 5.0, 30.0}
            .PaidLog("Dev Mode: Quillon passport bonus paid "),
        FeatureLeaveRow{"Quillon", 235, "Free spins", "3|B|frames=300", 12345, RealWorld, -1, -1, 0.0, 500.0}
            .PaidLog("Dev Mode: Quillon free spins paid ")
            .Zero("the free spins may all lose"),
        FeatureLeaveRow{"Quillon", 235, "Cash machine", "M", 172, RealWorld, -1, -1, 0.0, 1.0}
            .NoPay("it pays travel funds, which never become credits")
            .Zero("it pays travel funds only, never credits"),
        // Ravolet: the tower bonus (block 88) pays the credits found times the multiplier, a collect
        // first paying the total bet, at most 15 credit windows of 5 total bets times 16; the scatter
        // pick (block 112) 1 to 150 total bets; the free spins (block 136) are won on by escapes
        // without a bound of their own.
        {"Ravolet", 115, "Tower bonus", "B", 12345, RealWorld, 88, 104, 1.0, 1200.0},
        {"Ravolet", 115, "Scatter pick", "2|B", 12345, RealWorld, 112, 128, 1.0, 150.0},
        FeatureLeaveRow{"Ravolet", 115, "Free spins", "3|B", 12345, RealWorld, 136, 152, 0.0, 100000.0}.Zero(
            "the free spins may all win nothing"),
        // Revereraz: the haunted house (block 88) pays 2 to 180 total bets; the free spins and the ghosts
        // (the first spin of seed 69) are recorded nowhere; the ghosts' wilds at most five on every line.
        {"Revereraz", 252, "Haunted house", "B", 12345, RealWorld, 88, 104, 2.0, 180.0},
        FeatureLeaveRow{"Revereraz", 252, "Free spins", "2|B", 12345, RealWorld, -1, -1, 0.0, 100000.0}
            .NoPay("the free spins keep no block and log no total")
            .Zero("the free spins may all win nothing"),
        FeatureLeaveRow{"Revereraz", 252, "Ghosts", "M", 69, RealWorld, -1, -1, 0.0, 5000.0}
            .NoPay("the ghost wilds pay through the spin's lines; their line counts the wilds, not a pay")
            .Zero("the ghost wilds may complete no line"),
        // Ruddlemere: the placeholder skeleton, no feature.
        {"Ruddlemere", 237, nullptr},
        // Sallowin: the city tour (block 88), no bound worked out; the publicity award (block 112) pays
        // 1 to 12 total bets.
        FeatureLeaveRow{"Sallowin", 110, "City tour", "B", 12345, RealWorld, 88, 104, 0.01, 100000.0},
        {"Sallowin", 110, "Publicity award", "2|B", 12345, RealWorld, 112, 128, 1.0, 12.0},
        // Sivvermoor: the jury (block 88) pays 3 total bets (no juror agreeing in the first case) to 324
        // (four unanimous cases); the gavel, recorded nowhere, 2 to 54 total bets.
        {"Sivvermoor", 259, "Jury duty", "3|B", 12345, RealWorld, 88, 104, 3.0, 324.0},
        FeatureLeaveRow{"Sivvermoor", 259, "Gavel", "M", 46, RealWorld, -1, -1, 2.0, 54.0}.PaidLog(
            "Dev Mode: Sivvermoor gavel bonus paid "),
        // Skellivar: the barn round (block 88) pays 0 when no stalk grows full, its top no bound worked
        // out; the scatter pick (the first spin of seed 9) multiplies the spin's scatter pay.
        FeatureLeaveRow{"Skellivar", 233, "Barn round", "B", 12345, RealWorld, 88, 104, 0.0, 100000.0}.Zero(
            "no stalk growing full pays nothing"),
        FeatureLeaveRow{"Skellivar", 233, "Scatter pick", "M", 9, RealWorld, -1, -1, 0.0, 100000.0}
            .NoPay("the pick multiplies the spin's scatter pay, paid with the spin; its line names the multiplier")
            .Zero("it has no pay of its own: it multiplies the spin's scatter pay"),
        // Solvaine: the re-spin pick and the free spins (block 88) it can lead to (seed 65's first spin).
        FeatureLeaveRow{"Solvaine", 207, "Re-spin pick", "M", 65, RealWorld, -1, -1, 0.0, 100000.0}
            .NoPay("the re-spun reels pay through the spin's lines; the pick's lines name the reels, not a pay")
            .Zero("the re-spun reels may complete no line"),
        FeatureLeaveRow{"Solvaine", 207, "Free spins", "M", 65, RealWorld, 88, 104, 0.0, 100000.0,
                        "Solvaine free spins triggered"}
            .Zero("the free spins may all win nothing"),
        // Strevan: the free spins (block 88) with the hat collection and its pick inside them; the
        // developer outcome leaves reel 5 to a draw made as the reel stops, which decides the trigger.
        FeatureLeaveRow{"Strevan", 218, "Free spins", "3|B", 12345, RealWorld, 88, 104, 0.0, 100000.0,
                        "Strevan free spins triggered"}
            .PaidLog("Dev Mode: Strevan free spins paid ")
            .Zero("the ten free spins may all win nothing (a round with fewer than two wilds opens no pick)"),
    };
    return rows;
}
