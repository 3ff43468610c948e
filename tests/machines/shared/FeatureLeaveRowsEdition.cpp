// The leave table's rows of the machines named below, typed from each machine's rules (see
// FeatureLeaveRow.h).
#include "FeatureLeaveRow.h"

namespace {

// Free spins on strips where every spin may lose: a round of them may pay nothing.
constexpr const char* EditionFreeSpinsMayAllLose = "free spins whose every spin may win nothing";

} // namespace

const std::vector<FeatureLeaveRow>& FeatureLeaveRowsEdition() {
    using Row = FeatureLeaveRow;
    static const std::vector<FeatureLeaveRow> rows = {
        // A free-spin round has no closed upper bound (its spins can add more): the free-spin rows give
        // a most far above what ten spins at the top pay reach, and the least 0 (no spin wins). A spin
        // without a developer outcome ("M") draws a reel's stop when the reel starts turning, so its
        // feature is the player's once the reels have stopped ("reels stopped at").
        // Pomfrett: the pick'em's 13 to 14 sheep pay 1 to 15 total bets each, 1 to 13 picks; the free
        // spins pay their wins at the costume's 1X to 6X.
        Row{"Pomfrett", 275, "Pick'em", "B", 12345, RealWorld, 112, 128, 1.0, 195.0}.PaidLog(
            "Dev Mode: Pomfrett pick'em paid "),
        Row{"Pomfrett", 275, "Free Spins", "2|B", 12345, RealWorld, 88, 104, 0.0, 60000.0}
            .PaidLog("Dev Mode: Pomfrett free spins paid ")
            .Zero(EditionFreeSpinsMayAllLose),
        // Quarrowen: the boat bonus: the first stop always saves (2), the least is then four misses
        // sinking two boats each (6); the most eight saves in a row (112).
        Row{"Quarrowen", 268, "Boat Bonus", "B", 12345, RealWorld, 112, 128, 6.0, 112.0}.PaidLog(
            "Dev Mode: Quarrowen boat bonus paid "),
        Row{"Quarrowen", 268, "Free Spins", "M", 12, RealWorld, 88, 104, 0.0, 60000.0, "Dev Mode: reels stopped at"}
            .PaidLog("Dev Mode: Quarrowen free spins paid ")
            .Zero(EditionFreeSpinsMayAllLose),
        // Marrowfen: the pick'em's block counts its rounds and pick 1's credits: 100 to 400 credits or
        // the silver progressive (from 400 credits up, uncapped), at 50 credits a spin.
        Row{"Marrowfen", 283, "Pick'em", "M", 114, RealWorld, 88, 96, 2.0, 40.0, "Dev Mode: reels stopped at"}
            .PaidLog("Dev Mode: Marrowfen feature paid ")
            .Inexact("the three progressive meters step up by draws from the generator at intervals the clock "
                     "sets whenever the pick'em is not on screen: between the point and the pick'em's deal or the "
                     "free spins' stops (while their triggers show) the frames playing on takes draw them, leaving "
                     "takes none")
            .ExactFrom("Dev Mode: free spins ended")
            .OwnBlock("Dev Mode: Marrowfen pick'em opened"),
        // Dravennik: the bonus symbol's automatic spin wins the free spins (no block of their own: the
        // pick bonus that follows them opens on their win); the pick bonus is the player's from then
        // on: three picks of nothing, a repay of the free spins' win (100 credits when it is 0) or 50
        // to 500 credits, the total bet when all three are empty.
        Row{"Dravennik", 280, "Free Spins", "M", 31, RealWorld, -1, -1, 0.0, 7000.0, "free spins awarded"}
            .PaidLog("Dev Mode: Dravennik pick bonus opened, repay ")
            .Zero(EditionFreeSpinsMayAllLose),
        Row{"Dravennik", 280, "Pick Bonus", "M", 31, RealWorld, 88, 96, 1.0, 21000.0, "free spins awarded"}.PaidLog(
            "Dev Mode: Dravennik pick bonus paid "),
        // Brackwen: five picks of 1 to 5 total bets, a Collect ending the round at once (a Collect on
        // the first pick pays one total bet); at most the 35 prizes at 5 each times the largest
        // multiplier basket, 5.
        Row{"Brackwen", 265, "Fruit Basket", "B", 12345, RealWorld, 88, 104, 1.0, 875.0}.PaidLog(
            "Dev Mode: Brackwen bonus paid "),
        // Crandle: three bombs on cells of 2 to 8 total bets, ten both-ways spins or the factory: 0 to
        // 24 (the factory a bomb finds is recorded in its own block).
        Row{"Crandle", 262, "Bombing", "B", 12345, RealWorld, 88, 104, 0.0, 24.0}
            .PaidLog("Dev Mode: Crandle bombing bonus paid ")
            .Zero("three bombs that find both-ways spins or the factory pay no credits")
            .Inexact("the five progressive meters step up by draws from the generator at intervals the clock "
                     "sets, on every screen but the bomb factory's: between the point and the bombs' deal (the "
                     "bonus's trigger shows 3 s) the frames playing on takes draw them, leaving takes none")
            .ExactFrom("Dev Mode: Crandle bombing bonus started"),
        Row{"Culvane", 277, "Free Spins", "B", 12345, RealWorld, 88, 104, 0.0, 60000.0}
            .PaidLog("Dev Mode: Culvane free spins paid ")
            .Zero(EditionFreeSpinsMayAllLose),
        // Didivizadev: the candy pick'em pays nothing itself (its candies go into the pinatas).
        Row{"Didivizadev", 272, "Free Spins", "B", 12345, RealWorld, 88, 104, 0.0, 60000.0}
            .PaidLog("Dev Mode: Didivizadev free spins paid ")
            .Zero(EditionFreeSpinsMayAllLose),
        Row{"Didivizadev", 272, "Candy Pick", "2|B", 12345, RealWorld, -1, -1, 0.0, 1.0}
            .NoPay("the candy pick'em pays nothing itself: its candies fill the pinatas the free spins pay")
            .Zero("the candy pick'em's candies go into the pinatas; the pick'em pays nothing"),
        Row{"Dunmorrow", 285, "Free Spins", "M", 40, RealWorld, 88, 96, 0.0, 60000.0, "Dev Mode: reels stopped at"}
            .PaidLog("Dev Mode: Dunmorrow free spins paid ")
            .Zero(EditionFreeSpinsMayAllLose),
        // Frellisk: the hearts are wild cells of the spin (no block); the bonus game pays a total bet
        // for each agreeing column, two in columns 6 to 9 (at most 20), one when none agrees. Three
        // spins of outcome 4 fill the note staff.
        Row{"Frellisk", 279, "Hearts", "B", 12345, RealWorld, -1, -1, 0.0, 100.0}
            .NoPay("the hearts only turn cells of their spin wild: the spin's lines pay them with the rest, and "
                   "their log line gives no amount")
            .Zero("the wild hearts may complete no line"),
        Row{"Frellisk", 279, "Bonus Game", "3|B|frames=300|3|B|frames=300|3|B", 12345, RealWorld, 88, 104, 1.0, 20.0,
            "Frellisk bonus triggered"}
            .PaidLog("Dev Mode: Frellisk bonus paid "),
        // Gallivrin: the huff and puff is paid by the evaluation of its revealed screen (0 when it pays
        // nothing).
        Row{"Gallivrin", 276, "Free Spins", "B", 12345, RealWorld, 88, 104, 0.0, 60000.0}
            .PaidLog("Dev Mode: Gallivrin free spins paid ")
            .Zero(EditionFreeSpinsMayAllLose),
        Row{"Gallivrin", 276, "Huff and Puff", "2|B", 12345, RealWorld, 112, 128, 0.0, 1000.0}
            .PaidLog("Dev Mode: Gallivrin huff and puff paid ")
            .Zero("the huff and puff's revealed screen may complete no line"),
        Row{"Gorvessa", 271, "Free Spins", "M", 540, RealWorld, 88, 104, 0.0, 60000.0, "Dev Mode: reels stopped at"}
            .PaidLog("Dev Mode: Gorvessa free spins paid ")
            .Zero(EditionFreeSpinsMayAllLose),
        // Nimbrecht: the Specials' reveal pays the spin's lines (no block of its own).
        Row{"Nimbrecht", 269, "Free Spins", "B", 12345, RealWorld, 88, 104, 0.0, 60000.0}
            .PaidLog("Dev Mode: Nimbrecht free spins paid ")
            .Zero(EditionFreeSpinsMayAllLose),
        Row{"Nimbrecht", 269, "Special Reveal", "M", 1, RealWorld, -1, -1, 0.0, 1000.0, "Dev Mode: reels stopped at"}
            .NoPay("the reveal turns the Specials into one symbol and the spin's lines pay it with the rest; its log "
                   "line gives no amount")
            .Zero("the symbol the Specials turn into may complete no line"),
        // Outcome 3 fills reel 1 with Specials: the reels after it are drawn out for about 14 s and
        // the two respins for about 20 s more, which the frames step waits through (no player is
        // asked meanwhile, and the insta-spin does not shorten them).
        Row{"Nimbrecht", 269, "Respins", "2|B|frames=1100", 12345, RealWorld, -1, -1, 0.0, 1000.0}
            .NoPay("the respins' last window is paid by the lines with the spin; their log line gives no amount")
            .Zero("the two respins' window may complete no line"),
        Row{"Orvennes", 281, "Free Spins", "M", 6, RealWorld, 88, 96, 0.0, 60000.0, "Dev Mode: reels stopped at"}.Zero(
            EditionFreeSpinsMayAllLose),
        // Oskarind: the card pick is paid with its spin (no block of its own).
        Row{"Oskarind", 261, "Free Spins", "B", 12345, RealWorld, 88, 104, 0.0, 60000.0}
            .PaidLog("Dev Mode: Oskarind free spins paid ")
            .Zero(EditionFreeSpinsMayAllLose),
        // Of the card pick's 27 cards, five pay 2 to 20 total bets; the others pay no credits. Outcome 3
        // shows a Scatter on reels 1, 2, 3 and 5 (stop 38), which opens the pick.
        Row{"Oskarind", 261, "Card Pick", "2|B", 12345, RealWorld, -1, -1, 0.0, 20.0}
            .PaidLog("Dev Mode: Oskarind card pick paid ")
            .Zero("22 of the 27 cards pay no credits"),
        Row{"Plimsover", 282, "Free Spins", "M", 24, RealWorld, 88, 96, 0.0, 60000.0, "Dev Mode: reels stopped at"}
            .PaidLog("Dev Mode: Plimsover free spins paid ")
            .Zero(EditionFreeSpinsMayAllLose),
        // Quenderlin: the plane bonus's parachutists pay credits times the multiplier the chutes
        // raise (0 when every diver is a free faller); the Free Fall lays wilds for its spin (no
        // block), on the Dream World strips that outcome 3 is typed for.
        Row{"Quenderlin", 274, "Plane Bonus", "B", 12345, RealWorld, 88, 104, 0.0, 1000.0}
            .PaidLog("Dev Mode: Quenderlin bonus paid ")
            .Zero("every diver may be a free faller, which pays nothing"),
        Row{"Quenderlin", 274, "Free Fall", "2|B", 12345, DreamWorld, -1, -1, 0.0, 1000.0}
            .NoPay("the Free Fall's wilds are paid by the lines of its spin with the rest, and it logs no amount")
            .Zero("the Free Fall's wilds may complete no line"),
        // Quilbray: five picks (two soldiers add two more each) of 1 to 7 total bets; the King pays 10
        // found first, else multiplies by 5: at least five 1s, at most six 7s times 5.
        Row{"Quilbray", 270, "King Bonus", "B", 12345, RealWorld, 88, 104, 5.0, 210.0}.PaidLog(
            "Dev Mode: Quilbray bonus paid "),
        Row{"Quilbray", 270, "Stones", "2|B", 12345, RealWorld, -1, -1, 0.0, 1000.0}
            .PaidLog("Dev Mode: Quilbray re-spin evaluated, won ")
            .Zero("the free re-spin around the stones may win nothing"),
        // Scarvelle: 4 to 7 days of ornaments paying 1 to 30 total bets each, the first day at least one.
        Row{"Scarvelle", 267, "Lawn Bonus", "B", 12345, RealWorld, 88, 104, 1.0, 2000.0}.PaidLog(
            "Dev Mode: Scarvelle lawn bonus paid "),
        {"Sunderlaine", 284, nullptr},
        Row{"Tessivar", 263, "Free Spins", "B", 12345, RealWorld, 88, 104, 0.0, 60000.0}
            .PaidLog("Dev Mode: Tessivar free spins paid ")
            .Zero(EditionFreeSpinsMayAllLose),
        Row{"Tessivar", 263, "Splash", "3|B", 12345, RealWorld, -1, -1, 0.0, 1000.0}
            .PaidLog("Dev Mode: Tessivar splash, ")
            .Zero("the symbols the splash drops in may complete no line"),
        Row{"TorrevalProgressive", 278, "Scatter Select", "B", 12345, RealWorld, -1, -1, 0.0, 1000.0}
            .PaidLog("Dev Mode: Torreval temple bonus paid ")
            .Zero("the scatter select pays no credits: only a meter its mineral fills opens the temple bonus")
            .Inexact("the progressive jackpots step up by draws from the generator at intervals the clock sets on "
                     "every screen but the temple's: between the point and the temple's deal or a cascade's refill "
                     "the frames playing on takes draw them, leaving takes none"),
        // Trevasque: the first move always lands on a fresh square (at least square 1's 4 line bets);
        // squares double with scarabs, laps and the settled rings.
        Row{"Trevasque", 266, "Board Bonus", "B", 12345, RealWorld, 88, 104, 0.1, 1000.0}.PaidLog(
            "Dev Mode: Trevasque board bonus paid "),
        // Trumbel: the free spins need an army; the first spin recruits one. The battle screen's
        // click starts the free spins and the first round's end is clicked: the battle is played
        // without the insta-spin up to its result (this seed's army is destroyed in round 2), so its
        // attacks and leader specials are leave points. Ten free spins that may all win nothing pay
        // 0; a spin of the Real World's free-spin strips pays at most 297 total bets (5940 line
        // bets, all 20 lines, found over every window of the strips by the pay table), and a total
        // victory triples ten of them: 8910.
        Row{"Trumbel", 260, "Free Spins",
            "2|B|frames=400|B|wait=Trumbel battle screen waits|frames=10|click=0.5,0.5"
            "|wait=round over|frames=40|click=0.5,0.5|wait=battle result",
            12345, RealWorld, 88, 104, 0.0, 8910.0, "Trumbel battle against"}
            .PaidLog("Dev Mode: Trumbel free spins paid ")
            .Zero("ten free spins that may all win nothing"),
        // Vandrix: 2 to 7 pieces of 1 to 3 total bets times the round; the least is the King and the
        // Queen, 3 each.
        Row{"Vandrix", 264, "Chessboard", "B", 12345, RealWorld, 88, 104, 6.0, 1000.0}.PaidLog(
            "Dev Mode: Vandrix bonus paid "),
        // Vantrelle: twelve rotations paid as the lines pay (0 when none wins); the wild spread pays
        // with its spin (no block).
        Row{"Vantrelle", 289, "Rotation Bonus", "M", 13, RealWorld, 88, 104, 0.0, 2000.0, "Dev Mode: reels stopped at"}
            .PaidLog("Dev Mode: Vantrelle rotation bonus paid ")
            .Zero("twelve rotations that may each complete no line"),
        Row{"Vantrelle", 289, "Wild Spread", "B", 12345, RealWorld, -1, -1, 0.0, 1000.0}
            .NoPay("the spread's wilds are paid by the lines of its spin with the rest; its log line gives no amount")
            .Zero("the spread's wilds may complete no line"),
    };
    return rows;
}
