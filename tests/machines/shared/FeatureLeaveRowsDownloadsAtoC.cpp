// The leave table's rows of the machines named below, typed from each machine's rules (see
// FeatureLeaveRow.h).
#include "FeatureLeaveRow.h"

const std::vector<FeatureLeaveRow>& FeatureLeaveRowsDownloadsAtoC() {
    static const std::vector<FeatureLeaveRow> rows = {
        {"AbrethinRemastered", 38, "Wild multipliers", "B", 12345, RealWorld, -1, -1, 0.0, 100000.0},
        {"Amberth", 236, nullptr},
        {"Ambroseth", 211, "Turkey bonus", "B", 12345, RealWorld, 88, 104, 0.0, 100000.0},
        {"Ashmeric", 232, "Free spins", "1|B", 12345, RealWorld, 112, 128, 0.0, 100000.0},
        {"Ashmeric", 232, "Acorn equation bonus", "2|B", 12345, RealWorld, 88, 104, 0.0, 145.0},
        {"Bastrel", 226, "Gig", "B", 12345, RealWorld, -1, -1, 0.0, 100000.0},
        {"Beldrossa", 215, "Turkey shoot", "B", 12345, RealWorld, 88, 104, 0.0, 100000.0},
        {"Beldrossa", 215, "Turkey hunt", "2|B", 12345, RealWorld, -1, -1, 0.0, 100000.0},
        {"Bellaquin", 242, nullptr},
        {"Bindlemar", 251, "Wild walk", "B", 12345, DreamWorld, 88, 104, 0.0, 100000.0},
        {"Brenlock", 245, "Drilling bonus", "B", 12345, RealWorld, 88, 104, 0.0, 100000.0},
        {"Brimmock", 128, "Free game", "B", 12345, RealWorld, 88, 104, 0.0, 100000.0},
        {"Brontavel", 144, "Bonus map", "B", 12345, RealWorld, 88, 104, 0.0, 100000.0},
        {"Caldrex", 209, "Free spins", "B", 12345, RealWorld, 88, 104, 0.0, 100000.0},
        {"Caldrex2", 121, "Free spins", "B", 12345, RealWorld, 88, 104, 0.0, 100000.0},
        {"Callisvane", 210, "Raven bonus", "B", 12345, RealWorld, 88, 104, 0.0, 100000.0},
        {"Callisvane", 210, "Pit bonus", "2|B", 12345, RealWorld, 112, 128, 0.0, 100000.0},
        {"CalloquinRemastered", 36, "Spy run", "B", 12345, RealWorld, 88, 104, 0.0, 100000.0},
        {"Cambrisk", 220, "Purse bonus", "B", 12345, RealWorld, 88, 104, 0.0, 100000.0},
        {"Cravennel", 208, "Puffer bonus", "B", 12345, RealWorld, 88, 104, 0.0, 100000.0},
        {"Cravennel", 208, "Bubble spins", "2|B", 12345, RealWorld, 112, 128, 0.0, 100000.0},
        {"Crostell", 227, "Storybook bonus", "B", 12345, RealWorld, 88, 104, 0.0, 100000.0},
    };
    return rows;
}
