// The leave table's rows of the machines named below, typed from each machine's rules (see
// FeatureLeaveRow.h).
#include "FeatureLeaveRow.h"

const std::vector<FeatureLeaveRow>& FeatureLeaveRowsDownloadsLtoO() {
    static const std::vector<FeatureLeaveRow> rows = {
        {"LantroveRemastered", 34, "Scatter dice", "2|B", 12345, RealWorld, -1, -1, 2.0, 180.0},
        {"LantroveRemastered", 34, "Bonus round", "B", 12345, RealWorld, -1, -1, 1.42, 105.0},
        {"LantroveRemastered", 34, "Memory Match", "B|wait=bonus round triggered|frames=5|click=0.3926,0.5592", 12345,
         RealWorld, 88, 104, 1.42, 95.15, "memory match triggered"},
        {"LantroveRemastered", 34, "Pick-A-Pair", "B|wait=bonus round triggered|frames=5|click=0.5986,0.5592", 12345,
         RealWorld, 112, 128, 3.0, 105.0, "pick-a-pair triggered"},
        {"Lurmont", 139, "Chariot race", "B", 12345, RealWorld, 88, 104, 1.0, 140.0},
        {"Marloch", 258, "Net-casting bonus", "B", 12345, RealWorld, 88, 104, 13.0, 91.0},
        {"Mordrevik", 136, "Tripod bonus", "B", 12345, RealWorld, 88, 104, 0.5, 236.25},
        {"Murtisk", 116, "Foo Foo", "1|B", 12345, RealWorld, 112, 128, 1.35, 78.5},
        {"Murtisk", 116, "Speed Pour", "2|B", 12345, RealWorld, 88, 104, 1.0, 93.0},
        {"Narrowick", 216, "Toy factory", "B", 12345, RealWorld, 136, 152, 1.0, 1000.0},
        {"Norrevale", 138, "Love-meter bonus", "B", 12345, RealWorld, 88, 104, 2.0, 100.0},
        {"Ombrathe", 229, "Train bonus", "B", 12345, RealWorld, 88, 104, 0.0, 1000.0},
        {"Omvelle", 239, nullptr},
        {"Orthelm", 29, "Bonus game", "B", 12345, RealWorld, 88, 104, 0.0, 1000.0},
        {"Ostavin", 257, "Coffin pick", "3|B", 12345, RealWorld, 88, 104, 8.7, 55.0},
        {"Ostavin", 257, "Bite bonus", "2|B", 12345, RealWorld, 112, 128, 1.0, 80.0},
        {"Ostrebel", 213, "House search", "B", 12345, RealWorld, 88, 104, 0.0, 1000.0},
    };
    return rows;
}
