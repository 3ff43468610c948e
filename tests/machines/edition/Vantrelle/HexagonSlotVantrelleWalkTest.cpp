// Vantrelle's exact base-game figure with the rotation bonus against a walk of EvaluateStops: a
// long walk (twelve rotations priced on every stop set that opens the bonus), so it runs in the
// optimised build's walk program with the other full walks.
#include "machines/edition/Vantrelle/HexagonSlotVantrelle.h"
#include "machines/edition/Vantrelle/HexagonSlotVantrelleTables.h"
#include "tests/machines/edition/Vantrelle/VantrelleProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace V = VantrelleTables;

namespace {

class VantrelleWalkTest : public VantrelleTestBase {
protected:
    VantrelleWalkTest() : VantrelleTestBase(DreamWorld) {}
};

// The exact figure with the rotation bonus agrees to the credit with the walk of EvaluateStops over
// every combination of the last two columns' listed stops, the centre's column on the bonus's two
// stops and on three others, the first two columns on a few stops each.
TEST_F(VantrelleWalkTest, TheExactFigureWithTheRotationBonusAgreesWithTheFullWalkOfTheKeptStops) {
    StartMachine();
    for (int world : {RealWorld, DreamWorld}) {
        SCOPED_TRACE(world);
        if (machine->GetMoneyWorld() != world) machine->DoCommand(CommandSwitchMoneyWorld);
        const std::vector<std::vector<int>> kept = {{0, 21, 54}, {3, 47}, {2, 0, 9, 40, 66}, {}, {}};
        std::vector<std::vector<bool>> marks;
        for (const std::vector<int>& stops : kept) {
            std::vector<bool> mark(static_cast<size_t>(V::StripLength), false);
            for (int s = 0; s < V::StripLength; ++s)
                mark[static_cast<size_t>(s)] =
                    stops.empty() ? s < V::ListedStops : std::find(stops.begin(), stops.end(), s) != stops.end();
            marks.push_back(mark);
        }
        const ExactPaybackResult exact = HexagonSlotVantrelle::ExactBaseGame(*machine, 1, 36, marks);
        int64_t lineWon = 0, otherWon = 0, combinations = 0, rotations = 0;
        int stops[5] = {};
        for (int s0 : kept[0])
            for (int s1 : kept[1])
                for (int s2 : kept[2])
                    for (int s3 = 0; s3 < V::ListedStops; ++s3)
                        for (int s4 = 0; s4 < V::ListedStops; ++s4) {
                            stops[0] = s0;
                            stops[1] = s1;
                            stops[2] = s2;
                            stops[3] = s3;
                            stops[4] = s4;
                            machine->EvaluateStops(stops, 1, 36);
                            for (const WinRecord& win : machine->GetWins())
                                (win.kind == WinKindPayline ? lineWon : otherWon) += win.amount;
                            rotations += machine->RotationBonusOpens() ? 1 : 0;
                            ++combinations;
                        }
        EXPECT_EQ(rotations, 3 * 2 * 2 * V::ListedStops * V::ListedStops);
        EXPECT_EQ(exact.combinations, combinations);
        EXPECT_EQ(exact.lineWon, lineWon);
        EXPECT_EQ(exact.scatterWon, otherWon);
    }
}

} // namespace
