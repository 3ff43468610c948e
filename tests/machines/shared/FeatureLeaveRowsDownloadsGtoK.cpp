// The leave table's rows of the machines named below, typed from each machine's rules (see
// FeatureLeaveRow.h).
//
// A round of free spins has no most of its own where every spin can add more: its `most` is a bound
// far above any round play gives. A feature that pays nothing of its own and keeps no block (a reveal,
// a gathering) is checked for the money and the record of the spin alone: its bounds are not read.
// A row whose spin has no developer outcome (a seed's first spin) draws each reel's stop as the reel
// starts: its feature is the player's once the reels have stopped ("Dev Mode: reels stopped at").
#include "FeatureLeaveRow.h"

const std::vector<FeatureLeaveRow>& FeatureLeaveRowsDownloadsGtoK() {
    static const std::vector<FeatureLeaveRow> rows = {
        // Gilvane: 8 free spins from three Bonus symbols (outcome 2); hearts add spins.
        FeatureLeaveRow{"Gilvane", 107, "Free spins", "1|B", 12345, RealWorld, 88, 104, 0.0, 100000.0}
            .PaidLog("Dev Mode: Gilvane free spins paid ")
            .Zero("every free spin may win nothing")
            .Inexact("the cherub flies up the screen at a place drawn from the generator after every five seconds "
                     "of rest, between free spins too")
            .ExactFrom("Dev Mode: free spins ended"),
        // Gravenor: the balloon-pop bonus (this seed's first spin): 28 balloons of 1 to 10 total bets and 4
        // collect signs; a collect first pays 1 total bet, the 28 prizes at most 280.
        FeatureLeaveRow{"Gravenor", 206, "Balloon-pop bonus", "M", 189, RealWorld, 88, 104, 1.0, 280.0,
                        "Dev Mode: reels stopped at"}
            .PaidLog("Dev Mode: Gravenor balloon bonus paid "),
        // Grisembre: the mirror (a SpecialMirror in view, this seed's first spin) pays the window again with the
        // mirrors as Wild, at most the window's whole pay (25 lines of five Wilds, five Scatters).
        FeatureLeaveRow{"Grisembre", 230, "Mirror", "M|wait=Grisembre mirror feature,", 11, RealWorld, -1, -1, 0.0,
                        5080.0}
            .PaidLog("Dev Mode: Grisembre mirror feature paid ")
            .Zero("the broken mirrors and their images may complete no line"),
        // Grisembre: three Bonus symbols (this seed's first spin) start the symbol spin and 10 free spins,
        // three Bonus symbols adding 10 more; a mirror after the last free spin pays into their total.
        FeatureLeaveRow{"Grisembre", 230, "Symbol spin and free spins", "M", 262, RealWorld, 88, 104, 0.0, 100000.0,
                        "Dev Mode: reels stopped at"}
            .PaidLog("Dev Mode: Grisembre free spins paid ")
            .Zero("the free spins and their mirror may all win nothing"),
        // Harrowel: one round a bonus game, a block a round at 88 + 24 x round. The long drive pays 1 to
        // 50 total bets; Hole in One and Putt for Dough 1 to 23, doubled by the ball pick (46), or a
        // first play and a replay (23 + 14).
        FeatureLeaveRow{"Harrowel", 137, "Long drive", "1|B", 12345, RealWorld, 88, 104, 1.0, 50.0}.PaidLog(
            "Dev Mode: Harrowel bonus game paid "),
        FeatureLeaveRow{"Harrowel", 137, "Hole in One", "2|B", 12345, RealWorld, 112, 128, 1.0, 46.0}.PaidLog(
            "Dev Mode: Harrowel bonus game paid "),
        FeatureLeaveRow{"Harrowel", 137, "Putt for Dough", "3|B", 12345, RealWorld, 136, 152, 1.0, 46.0}.PaidLog(
            "Dev Mode: Harrowel bonus game paid "),
        // Harrowel: the green reveal (this seed's first spin) pays nothing of its own; the spin's lines
        // after it pay at most 3000 total bets and its scatters 10.
        FeatureLeaveRow{"Harrowel", 137, "Green reveal", "M", 4, RealWorld, -1, -1, 0.0, 3010.0,
                        "Dev Mode: reels stopped at"}
            .PaidLog("Dev Mode: Harrowel green reveal paid ")
            .Zero("the green reveal pays nothing of its own"),
        // Hasketh: respins from scatters on reels 1 and 2 (outcome 2): three respins, each paying the
        // two or more scatters held (2, 5, 20 or 50 total bets), five ending them: 2 + 2 + 2 to 20 + 20 + 50.
        FeatureLeaveRow{"Hasketh", 142, "Scatter respins", "1|B", 12345, RealWorld, 88, 104, 6.0, 90.0}.PaidLog(
            "Dev Mode: Hasketh respins paid "),
        // Hasketh: the full-reel wild (this seed's first spin) keeps no block; the window it makes pays at
        // most 25 lines of 2500 line bets and five scatters' 50 total bets.
        FeatureLeaveRow{"Hasketh", 142, "Full-reel wild", "M", 19, RealWorld, -1, -1, 0.0, 2550.0,
                        "Dev Mode: reels stopped at"}
            .NoPay("the wild reels pay through the spin's own lines, which nothing keeps apart")
            .Zero("the wild reels may complete no line"),
        // HaverelRemastered: the fruit pick (outcome 2): a fruit of 1 to 5 total bets, paid for each time
        // it shows in 4 bonus spins, bonus symbols adding spins.
        FeatureLeaveRow{"HaverelRemastered", 111, "Fruit pick", "1|B", 12345, RealWorld, 88, 104, 0.0, 100000.0}
            .PaidLog("Dev Mode: HaverelRemastered fruit pick paid ")
            .Zero("the fruit picked may show in none of the bonus spins"),
        // Hemberlin: the photo bonus (outcome 2): five exposures, or three after a tip, each photo 1 total
        // bet or more; the five best photos without a tip pay 12 + 12 + 9 + 8 + 8 (the tip's 20 leaves
        // three exposures: 20 + 12 + 12). The red carpet (outcome 3) keeps no block: a spin of its run pays
        // the total bet times each celebrity in the carpet's row (4 at most, five reels).
        FeatureLeaveRow{"Hemberlin", 224, "Photo bonus", "1|B", 12345, RealWorld, 88, 104, 3.0, 49.0}.PaidLog(
            "Dev Mode: Hemberlin photo bonus paid "),
        FeatureLeaveRow{"Hemberlin", 224, "Red carpet", "2|B", 12345, RealWorld, -1, -1, 0.0, 20.0}
            .PaidLog("Dev Mode: Hemberlin red carpet paid ")
            .Zero("the carpet's row may show no celebrity"),
        // Hesterwick: the card's lucky numbers are played as the picker offers them (its Play button);
        // a letter landing with its column's lucky number (outcome 5 shows all five letters; this seed's
        // first spin) plays the lucky match, which calls the number and pays nothing of its own.
        FeatureLeaveRow{"Hesterwick", 134, "Lucky match", "click=0.6465,0.5449|frames=90|4|B", 2, RealWorld, -1, -1,
                        0.0, 1.0, "Dev Mode: reels stopped at"}
            .NoPay("the lucky match calls its number and pays nothing of its own")
            .Zero("the lucky match pays nothing of its own"),
        // Hesterwick: the bingo bonus game (the block at 88): the fifth lucky number called (this seed's
        // eighth spin of outcome 5) opens it; its prize ladder pays up to 15 total bets for a blackout, the
        // doublers inside completed lines multiplying it by 10 at most; a round without a match pays 0.
        // It is the player's once its trigger shows (the log names the balls to draw as it opens).
        FeatureLeaveRow{
            "Hesterwick", 134, "Bingo bonus",
            "click=0.6465,0.5449|frames=90|4|B|wait=Dev Mode: reels stopped at|frames=150|4|B|wait=Dev Mode: reels "
            "stopped at|frames=150|4|B|wait=Dev Mode: reels stopped at|frames=150|4|B|wait=Dev Mode: reels stopped "
            "at|frames=150|4|B|wait=Dev Mode: reels stopped at|frames=150|4|B|wait=Dev Mode: reels stopped "
            "at|frames=150|4|B|wait=Dev Mode: reels stopped at|frames=150|4|B|wait=Dev Mode: reels stopped "
            "at|frames=150",
            1, RealWorld, 88, 104, 0.0, 150.0, "Number of balls to Draw"}
            .PaidLog("Dev Mode: Hesterwick bingo bonus paid ")
            .Zero("a round whose balls complete no line pays nothing"),
        // Hornvale and Hulbrook: placeholders without a feature.
        {"Hornvale", 238, nullptr},
        {"Hulbrook", 241, nullptr},
        // Istermere: the cauldron round (outcome 2: the bonus symbol on reels 1, 3 and 5) pays nothing
        // itself and ends in free spins, the block at 88.
        FeatureLeaveRow{"Istermere", 254, "Cauldron and free spins", "1|B", 12345, RealWorld, 88, 104, 0.0, 100000.0}
            .PaidLog("Dev Mode: Istermere free spins paid ")
            .Zero("the cauldron pays nothing itself and every free spin may win nothing"),
        // Istermere: the ingredient gathering (outcome 3: scatters on reels 1, 2, 3 and 5) adds ingredients
        // and pays nothing of its own.
        FeatureLeaveRow{"Istermere", 254, "Ingredient gathering", "2|B", 12345, RealWorld, -1, -1, 0.0, 1.0}
            .NoPay("the gathering adds ingredients and pays nothing of its own")
            .Zero("the gathering pays nothing of its own"),
        // Kelfisk: the outfit bonus (outcome 2): the items shown, 7 total bets at least (four of one outfit
        // add its prize), 62 for outfit 0 complete.
        FeatureLeaveRow{"Kelfisk", 109, "Outfit bonus", "1|B", 12345, RealWorld, 88, 104, 7.0, 62.0}.PaidLog(
            "Dev Mode: Kelfisk bonus paid "),
        // Kelvarro: the midnight clock, wound by the scatters of this seed's plain spins, reaches midnight on
        // its 72nd spin: ten free spins (the block at 88), the star pick's award of the picks they earn paid
        // with their total; no developer outcome winds the clock. A free spin pays at most 2500T on the
        // lines and 80T in scatters, doubled; the star pick at most 10 picks of 5T (a Restart gives the
        // winnings up for ten spins more).
        FeatureLeaveRow{
            "Kelvarro", 217, "Midnight free spins and star pick",
            "M|frames=480|M|frames=480|M|frames=480|M|frames=480|M|frames=480|M|frames=480|M|frames=480|M|frames=480|M|"
            "frames=480|M|frames=480|M|frames=480|M|frames=480|M|frames=480|M|frames=480|M|frames=480|M|frames=480|M|"
            "frames=480|M|frames=480|M|frames=480|M|frames=480|M|frames=480|M|frames=480|M|frames=480|M|frames=480|M|"
            "frames=480|M|frames=480|M|frames=480|M|frames=480|M|frames=480|M|frames=480|M|frames=480|M|frames=480|M|"
            "frames=480|M|frames=480|M|frames=480|M|frames=480|M|frames=480|M|frames=480|M|frames=480|M|frames=480|M|"
            "frames=480|M|frames=480|M|frames=480|M|frames=480|M|frames=480|M|frames=480|M|frames=480|M|frames=480|M|"
            "frames=480|M|frames=480|M|frames=480|M|frames=480|M|frames=480|M|frames=480|M|frames=480|M|frames=480|M|"
            "frames=480|M|frames=480|M|frames=480|M|frames=480|M|frames=480|M|frames=480|M|frames=480|M|frames=480|M|"
            "frames=480|M|frames=480|M|frames=480|M|frames=480|M|frames=480|M|frames=480|M|frames=480|M|frames=480|M|"
            "frames=480",
            4, RealWorld, 88, 104, 0.0, 51650.0, "Kelvarro free spins triggered"}
            .PaidLog("Dev Mode: Kelvarro free spins paid ")
            .Zero("the ten free spins may all lose and earn no pick"),
        // Kelvash: free spins from two or more scatters (this seed's first spin), scatters adding spins.
        FeatureLeaveRow{"Kelvash", 132, "Free spins", "M", 35, RealWorld, 88, 104, 0.0, 100000.0,
                        "Dev Mode: reels stopped at"}
            .Zero("the free spins may all win nothing"),
        // Kestrevan: the sign selection opens with the money; the sign button (its rectangle at the top of
        // the case) closes it once the signs have faded in. At 5 credits on 20 lines two Zodiacs award a
        // letter of ZODIAC (outcome 2, one a spin); the sixth starts nine free spins (the block at 88).
        FeatureLeaveRow{"Kestrevan", 223, "Free spins",
                        "frames=30|click=0.5,0.04|frames=60|1|B|wait=Dev Mode: reels stopped at|frames=200|1|B|"
                        "wait=Dev Mode: reels stopped at|frames=200|1|B|wait=Dev Mode: reels stopped at|frames=200|1|B|"
                        "wait=Dev Mode: reels stopped at|frames=200|1|B|wait=Dev Mode: reels stopped at|frames=200|1|B",
                        12345, RealWorld, 88, 104, 0.0, 100000.0, "Kestrevan free spins triggered"}
            .Zero("the nine free spins may all lose"),
        // Kestrevan: the zodiac jackpot, five Constellation reels (this seed's first spin after the sign
        // selection): the third, fourth and fifth Constellation reels add 1, 2 and 3 total bets to it and
        // the spin pays it (6 total bets at least, the jackpot grows without a cap); it keeps no block.
        FeatureLeaveRow{"Kestrevan", 223, "Zodiac jackpot", "frames=30|click=0.5,0.04|frames=60|M", 4848, RealWorld, -1,
                        -1, 6.0, 100000.0, "Dev Mode: reels stopped at"}
            .PaidLog("Dev Mode: Kestrevan jackpot paid "),
        // Kinmoral: the tiger shoot (bonus game, the block at 88; this seed's first spin): 2 to 6 shots of
        // 1 to 11 total bets, a tiger from the second shot doubling the total: 2 at least, 11 x 2^5 at
        // most. The hunt (in-game bonus, the block at 112; this seed's first spin): 1 to 6 total bets a
        // cell entered, doubled on the exit: 15 cells at most, 180.
        {"Kinmoral", 253, "Tiger shoot", "M", 13, RealWorld, 88, 104, 2.0, 352.0, "Dev Mode: reels stopped at"},
        FeatureLeaveRow{"Kinmoral", 253, "Hunt", "M", 102, RealWorld, 112, 128, 1.0, 180.0,
                        "Dev Mode: reels stopped at"}
            .Patient(15000, "after each step the hunter walks to his cell, the tiger answers and the cell's prize "
                            "shows for two pauses before his next steps are offered: about 13 s"),
    };
    return rows;
}
