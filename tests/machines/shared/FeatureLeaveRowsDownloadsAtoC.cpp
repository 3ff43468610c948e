// The leave table's rows of the machines named below, typed from each machine's rules (see
// FeatureLeaveRow.h). Least and most are in total bets.
#include "FeatureLeaveRow.h"

#include "support/LittleEndianBytes.h"

namespace {

// Free spins on strips where every spin may lose: a round of them may pay nothing.
constexpr const char* AtoCFreeSpinsMayAllLose = "free spins whose every spin may win nothing";

// Brontavel's record (168 bytes) with its bonus map under way at its last step, the final room: the map in progress
// (byte 112), room points 0 (116), step 3 (120), the rooms 1, 2, 3, 7 (124), the spare words -1 (140), the doors
// 1, 2, 3 and 5 opened (152) and behind them a knight, a dead end, a collapse, the bridge and a tic-tac-toe (158).
std::vector<uint8_t> BrontavelAtTheFinalRoom() {
    std::vector<uint8_t> record(168, 0);
    record[112] = 1;
    LittleEndian::Put32(record, 116, 0);
    LittleEndian::Put32(record, 120, 3);
    const uint32_t rooms[4] = {1, 2, 3, 7};
    for (size_t i = 0; i < 4; ++i)
        LittleEndian::Put32(record, 124 + 4 * i, rooms[i]);
    for (size_t i = 0; i < 3; ++i)
        LittleEndian::Put32(record, 140 + 4 * i, 0xFFFFFFFFu);
    const uint8_t opened[5] = {1, 1, 1, 1, 1};
    const uint16_t contents[5] = {1, 2, 4, 5, 3};
    for (size_t i = 0; i < 5; ++i) {
        record[152 + i] = opened[i];
        record[158 + 2 * i] = static_cast<uint8_t>(contents[i]);
        record[159 + 2 * i] = static_cast<uint8_t>(contents[i] >> 8);
    }
    return record;
}

} // namespace

const std::vector<FeatureLeaveRow>& FeatureLeaveRowsDownloadsAtoC() {
    static const std::vector<FeatureLeaveRow> rows = {
        // AbrethinRemastered: the wild multipliers are shown before the spin is paid and are not recorded apart; a line
        // completed by wilds is multiplied by the sum of its wild reels' multipliers (at most 9); the top line pays
        // 5000 (25 lines): at most 45000T.
        FeatureLeaveRow{"AbrethinRemastered", 38, "Wild multipliers", "M", 3, RealWorld, -1, -1, 0.0, 45000.0,
                        "reels stopped at"}
            .PaidLog("Dev Mode: Abrethin wild multipliers paid ")
            .Zero("the multiplied wilds may complete no line"),
        // Amberth: a placeholder with a pay table of zeros and no feature.
        {"Amberth", 236, nullptr},
        // Ambroseth: up to six turkeys award 1 to 3 free spins each (at most 18); a free spin pays at most 4000T on
        // the lines, 50T in pheasants and 24T in turkey bet multiples.
        FeatureLeaveRow{"Ambroseth", 211, "Turkey bonus", "B", 12345, RealWorld, 88, 104, 0.0, 73332.0}
            .PaidLog("Dev Mode: Ambroseth free spins paid ")
            .Zero("the free spins the turkeys award may all win nothing"),
        // Ashmeric (T the total bet): the acorn bonus pays ((A + B - C) / D) x E, A and B 3T..15T, C T..5T, D 1..3,
        // E 1..5: at least T / 3 rounded down, at most 145T. Five free spins pay at most 2000T on the lines and 100T
        // in scatters a spin, the walk once more after the last (a retrigger adds five spins more).
        FeatureLeaveRow{"Ashmeric", 232, "Free spins", "M", 17, RealWorld, 112, 128, 0.0, 12600.0, "reels stopped at"}
            .PaidLog("Dev Mode: Ashmeric free spins paid ")
            .Zero(AtoCFreeSpinsMayAllLose),
        FeatureLeaveRow{"Ashmeric", 232, "Acorn equation bonus", "3|B", 12345, RealWorld, 88, 104, 0.3, 145.0}.PaidLog(
            "Dev Mode: Ashmeric acorn bonus paid "),
        FeatureLeaveRow{"Ashmeric", 232, "Walking wilds", "M", 235, RealWorld, 112, 128, 0.0, 12600.0,
                        "walking wilds triggered"}
            .PaidLog("Dev Mode: Ashmeric walking wilds paid ")
            .Zero("the walking wilds may complete no line"),
        // Bastrel: a gig is ten free spins recorded in its kind's block; a spin pays at most 7500T (a 3X wild line) and
        // 100T in scatters, an arena multiplies spin k by k, the milestones multiply by up to 2 x 3 x 4 (spins added
        // by bonus and encore symbols not counted).
        FeatureLeaveRow{"Bastrel", 226, "Benefit gig", "M", 225, RealWorld, 88, 104, 0.0, 10032000.0,
                        "reels stopped at"}
            .PaidLog("Dev Mode: Bastrel gig paid ")
            .Zero("a gig's ten free spins may all win nothing"),
        FeatureLeaveRow{"Bastrel", 226, "Normal gig", "M", 18, RealWorld, 112, 128, 0.0, 10032000.0, "reels stopped at"}
            .PaidLog("Dev Mode: Bastrel gig paid ")
            .Zero("a gig's ten free spins may all win nothing"),
        FeatureLeaveRow{"Bastrel", 226, "Sell-out gig", "M", 332, RealWorld, 136, 152, 0.0, 10032000.0,
                        "reels stopped at"}
            .PaidLog("Dev Mode: Bastrel gig paid ")
            .Zero("a gig's ten free spins may all win nothing"),
        // Beldrossa (20 lines, L the line bet, T = 20L): the shoot takes at least three shots at 15L to 60L each, at
        // most twenty and 1000L more when all are shot: 2.25T to 110T. The hunt is not recorded apart; it multiplies
        // the spin's lines (at most 10000L a line) by the fallen turkeys' 2X to 5X, several adding (at most 20X). It
        // starts only on a wild within a paying line run, and every turkey it marks falls: that line pays at least
        // the least run a wild completes (two of a kind, 2L) at 2X, 4L, 0.2T.
        FeatureLeaveRow{"Beldrossa", 215, "Turkey shoot", "B", 12345, RealWorld, 88, 104, 2.25, 110.0}.PaidLog(
            "Dev Mode: Beldrossa turkey shoot paid "),
        FeatureLeaveRow{"Beldrossa", 215, "Turkey hunt", "M", 16, RealWorld, -1, -1, 0.2, 200000.0, "reels stopped at"}
            .PaysWithSpin("the fallen turkeys multiply the lines of their spin, paid with it, and the hunt logs no "
                          "amount: the spin's win, the hunt's run among its lines, is at least that run at 2X"),
        // Bellaquin: a placeholder with a pay table of zeros and no feature.
        {"Bellaquin", 242, nullptr},
        // Bindlemar: the walk pays 15 evaluations of 20 lines (at most 2000T each) and scatters (at most 50T). Its
        // record counts the last evaluation's win twice in the credits won, so the row's walk is one whose last
        // evaluation wins nothing (Dream World, seed 427).
        FeatureLeaveRow{"Bindlemar", 251, "Wild walk", "M", 427, DreamWorld, 88, 104, 0.0, 30750.0, "reels stopped at"}
            .PaidLog("Dev Mode: Bindlemar wild walk paid ")
            .Zero("the walk's fifteen evaluations may all complete no line"),
        // Brenlock (9 lines, L the line bet): the drilling pays one L a pixel drilled (at most 383) and the oil pumped
        // (at most 224L): at most 607L, 67.5T. The first turn is never cut short (no rig has reached the oil yet) and
        // the slowest bit drills about 27 pixels in it: at least about 3T (2.5T for the clock's share).
        FeatureLeaveRow{"Brenlock", 245, "Drilling bonus", "B", 12345, RealWorld, 88, 104, 2.5, 67.5}
            .PaidLog("Dev Mode: Brenlock drilling bonus paid ")
            .Inexact("every rig pumps its oil at 25 a second by the clock: how the oil left is shared out among the "
                     "rigs depends on the frames the pumping runs")
            .ExactFrom("Dev Mode: Brenlock drilling bonus paid "),
        // Brimmock: ten free games; the ten top shields add at most 10 to the multiplier (1 to 11) and 10 spins each;
        // a spin pays at most 10000T (a doubled 5000 wild line) and 90T in scatters, times the multiplier (spins added
        // by Bonus symbols not counted): at most 110 x 10090T x 11.
        FeatureLeaveRow{"Brimmock", 128, "Free game", "B", 12345, RealWorld, 88, 104, 0.0, 12208900.0}
            .PaidLog("Dev Mode: Brimmock free spins paid ")
            .Zero("ten free games that may all win nothing"),
        // Brontavel: a bonus plays the map's next room, recorded as one round: a room can pay nothing (a pot or door
        // that pays nothing); the largest room pays below 250T (the knight's 64 jumps, 5T each from the 26th).
        FeatureLeaveRow{"Brontavel", 144, "Bonus map", "M", 131, RealWorld, 88, 104, 0.0, 250.0, "reels stopped at"}
            .PaidLog("Dev Mode: Brontavel bonus paid ")
            .Zero("a room can pay nothing: a pot or door that pays nothing"),
        // Brontavel's final room, the map's last step (its marbles are dragged): each jump pays a share of the total
        // bet T rounded down, at least 1 credit: T/10 for the 1st to 9th, T/5 to the 14th, T/2 to the 20th, T to the
        // 25th, 5T from the 26th. The board's first position always has a jump, so the room pays at least T/10
        // rounded down (above T/20 for a T of 10 or more); 31 jumps at most pay 39.9T.
        FeatureLeaveRow{"Brontavel", 144, "Final room", "M", 131, RealWorld, 88, 104, 0.05, 40.0, "reels stopped at"}
            .PaidLog("Dev Mode: Brontavel bonus paid ")
            .Stored(&BrontavelAtTheFinalRoom),
        // Caldrex: at most 19 free spins (spins added by new runs not counted), the multiplier from 2 raised by each
        // visible BonusLogo (at most 5 a spin); a spin pays at most 3000T on the lines and 50T in scatters: at most
        // 3050T x (2 x 19 + 5 x 190).
        FeatureLeaveRow{"Caldrex", 209, "Free spins", "M", 210, RealWorld, 88, 104, 0.0, 3013400.0, "reels stopped at"}
            .PaidLog("Dev Mode: Caldrex free spins paid ")
            .Zero(AtoCFreeSpinsMayAllLose),
        // Caldrex2: ten free spins (spins added by the awards not counted), the multiplier from 2 raised by at most 20
        // awards a spin; a spin pays at most 3000T on the lines and 10T in scatters: at most 3010T x (20 + 20 x 55).
        FeatureLeaveRow{"Caldrex2", 121, "Free spins", "B", 12345, RealWorld, 88, 104, 0.0, 3371200.0}
            .PaidLog("Dev Mode: Caldrex2 free spins paid ")
            .Zero("ten free spins that may all win nothing"),
        // Callisvane (25 lines, L the line bet): the bonus game is the Raven or the Pit, drawn at the trigger. The
        // Raven's passes (at most three) each pay at least 10L (one target always matches three windows) and at most
        // 5000L; the Pit's three swings pay at most three cells of 250L each. The heart is not recorded apart: its
        // spin pays at most 2500T on the lines and 100T in scatters.
        FeatureLeaveRow{"Callisvane", 210, "Raven bonus", "M", 35, RealWorld, 88, 104, 0.4, 600.0, "reels stopped at"}
            .PaidLog("Dev Mode: Callisvane bonus game paid "),
        FeatureLeaveRow{"Callisvane", 210, "Pit bonus", "M", 1, RealWorld, 112, 128, 0.0, 90.0, "reels stopped at"}
            .PaidLog("Dev Mode: Callisvane bonus game paid ")
            .Zero("the Pit's three swings may each hit a cell that pays nothing"),
        FeatureLeaveRow{"Callisvane", 210, "Heart", "M", 71, RealWorld, -1, -1, 0.0, 2600.0, "reels stopped at"}
            .NoPay("the heart turns cells of its spin wild, paid by the spin's lines with the rest; it logs no amount")
            .Zero("the heart's wild cells may complete no line"),
        // CalloquinRemastered: the spy run pays 15 steps, each an evaluation of 20 lines (at most 2000T) and scatters
        // (at most 50T).
        FeatureLeaveRow{"CalloquinRemastered", 36, "Spy run", "M", 156, RealWorld, 88, 104, 0.0, 30750.0,
                        "reels stopped at"}
            .PaidLog("Dev Mode: Calloquin spy run paid ")
            .Zero("the run's fifteen steps may all complete no line"),
        // Cambrisk: the purse bonus pays 1 to 50,000 credits whatever the bet (an offer taken or the own purse), at
        // the maximum bet of 100 credits: 0.01T to 500T.
        FeatureLeaveRow{"Cambrisk", 220, "Purse bonus", "B", 12345, RealWorld, 88, 104, 0.01, 500.0}.PaidLog(
            "Dev Mode: Cambrisk purse bonus paid "),
        // Cravennel (20 lines, L the line bet): the ten puffers pay one T every second inflation step, a puffer
        // bursting at twice its size (3 to 16): at least 1T, at most 160T. The bubble spins (five, spins added not
        // counted) pay at most nine cells of 120L a spin: 270T.
        FeatureLeaveRow{"Cravennel", 208, "Puffer bonus", "M", 9, RealWorld, 88, 104, 1.0, 160.0, "reels stopped at"}
            .PaidLog("Dev Mode: Cravennel puffer bonus paid "),
        FeatureLeaveRow{"Cravennel", 208, "Bubble spins", "M", 47, RealWorld, 112, 128, 0.0, 270.0, "reels stopped at"}
            .PaidLog("Dev Mode: Cravennel bubble spins paid ")
            .Zero("five bubble spins that may all win nothing"),
        // Crostell: ten spins with a bonus symbol at the maximum bet grow the stalk to the storybook bonus (outcome 3
        // shows one on reel 2). A chapter is recorded as one round: a room pays 1T to 150T (the golden goose's ten
        // prizes), the free-spin chapter ten spins at most 2500T a line win and 50T in scatters, doubled: 51000T.
        FeatureLeaveRow{"Crostell", 227, "Storybook bonus",
                        "2|B|frames=200|2|B|frames=200|2|B|frames=200|2|B|frames=200|2|B|frames=200|2|B|frames=200|2|B|"
                        "frames=200|2|B|frames=200|2|B|frames=200|2|B",
                        12345, RealWorld, 88, 104, 0.0, 51000.0, "story bonus triggered"}
            .Zero("the free-spin chapter's ten spins may all win nothing")
            .PaidLog("Dev Mode: Crostell bonus paid "),
    };
    return rows;
}
