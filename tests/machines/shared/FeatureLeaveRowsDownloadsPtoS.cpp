// The leave table's rows of the machines named below, typed from each machine's rules (see
// FeatureLeaveRow.h).
#include "FeatureLeaveRow.h"

const std::vector<FeatureLeaveRow>& FeatureLeaveRowsDownloadsPtoS() {
    static const std::vector<FeatureLeaveRow> rows = {
        // Plovarin: the spot-the-difference bonus, its block at 88; no find pays 0, nine rounds won
        // with a pick each and the tenth's advance difference pay 188 + 1000 total bets.
        {"Plovarin", 119, "Spot the difference", "B", 12345, RealWorld, 88, 104, 0.0, 1188.0},
        // Poltravey: free spins (block 88), five bonus symbols starting 15 doubled spins: nothing won to
        // 15 spins of five doubling wilds on all 40 lines (8000 total bets a spin) and five scatters
        // (100); the wild diamond drop (the first spin of seed 2), recorded nowhere, to 4000 + 50 total
        // bets.
        {"Poltravey", 130, "Free spins", "B", 12345, RealWorld, 88, 104, 0.0, 121500.0},
        {"Poltravey", 130, "Diamond drop", "M", 2, RealWorld, -1, -1, 0.0, 4050.0},
        // Pomeret: the bonus game is the door pick (the Exit bonus, block 88) or the escape (block 112)
        // by a coin toss as it starts (the seeds give the same kind wherever the leave falls). Door pick: three monster doors at the least
        // prizes (5 + 15 + 30 credits at 125 a spin) to five Exit doors at the top prizes (5 x 1760 at
        // 25 a spin). Escape: a monster behind the first door (15 credits) to all fifteen prizes at the
        // top bound (15 x 900 at 25 a spin). The wild reel is recorded nowhere.
        {"Pomeret", 104, "Door pick", "1|B", 3, RealWorld, 88, 104, 0.4, 352.0},
        {"Pomeret", 104, "Escape", "1|B", 1, RealWorld, 112, 128, 0.12, 540.0},
        {"Pomeret", 104, "Wild reel", "2|B", 12345, RealWorld, -1, -1, 0.0, 2600.0},
        // Ravolet: the tower bonus (block 88) pays the credits found times the multiplier, a collect
        // first paying the total bet, at most 15 credit windows of 5 total bets times 16; the scatter
        // pick (block 112) 1 to 150 total bets; the free spins (block 136) are won on by escapes
        // without a bound of their own.
        {"Ravolet", 115, "Tower bonus", "B", 12345, RealWorld, 88, 104, 1.0, 1200.0},
        {"Ravolet", 115, "Scatter pick", "2|B", 12345, RealWorld, 112, 128, 1.0, 150.0},
        {"Ravolet", 115, "Free spins", "3|B", 12345, RealWorld, 136, 152, 0.0, 100000.0},
        // Sivvermoor: the jury (block 88) pays 3 total bets (no juror agreeing in the first case) to 324
        // (four unanimous cases); the gavel, recorded nowhere, 2 to 54 total bets.
        {"Sivvermoor", 259, "Jury duty", "3|B", 12345, RealWorld, 88, 104, 3.0, 324.0},
        {"Sivvermoor", 259, "Gavel", "M", 46, RealWorld, -1, -1, 2.0, 54.0},
    };
    return rows;
}
