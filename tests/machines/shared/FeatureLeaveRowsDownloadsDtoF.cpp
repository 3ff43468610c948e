// The leave table's rows of the machines named below, typed from each machine's rules (see
// FeatureLeaveRow.h).
#include "FeatureLeaveRow.h"

const std::vector<FeatureLeaveRow>& FeatureLeaveRowsDownloadsDtoF() {
    static const std::vector<FeatureLeaveRow> rows = {
        // Drovecant (35): the pizza-order bonus, a Wild on reel 1 with a BonusOrder on reel 5
        // (outcome 2); its picks' multipliers, each doubled on a match: 4 to 224 total bets.
        {"DrovecantRemastered", 35, "PizzaOrderBonus", "B", 12345, RealWorld, 88, 104, 4.0, 224.0},
        // Dulgarth (214): the quiz, three bonus symbols (outcome 2). A wrong first answer pays the
        // total bet; the whole ladder is 69 total bets, and each rung found without a strike adds twice
        // its prize: at most 3 x 69.
        {"Dulgarth", 214, "Quiz", "B", 12345, RealWorld, 88, 104, 1.0, 207.0},
        // Flimmet (108): the drum circle, three bonus symbols on line 2 (outcome 2), 25 lines at 5 a
        // line. Least: five rounds of the smallest credits (2 a line each, a x2 on 2 no better) = 10
        // a line = 0.4 total bets. Most: five bonus symbols, the largest first prize (15 a line) times
        // four x10 multipliers, and the largest tiki prize (850 a line): 150,850 a line = 6034.
        {"Flimmet", 108, "DrumCircle", "B", 12345, RealWorld, 88, 104, 0.4, 6034.0},
    };
    return rows;
}

// ---- scratch: which spins start which features (removed before commit) ----
#include "app/MachineRegistrations.h"
#include "slots/common/SlotMachineBase.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include <OIS/OISKeyboard.h>
#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

TEST(DtoFScratch, Probe) {
    const char* ids = std::getenv("DTOF_IDS");
    if (!ids) GTEST_SKIP();
    const int firstSeed = std::getenv("DTOF_SEED0") ? std::atoi(std::getenv("DTOF_SEED0")) : 1;
    const int seeds = std::getenv("DTOF_SEEDS") ? std::atoi(std::getenv("DTOF_SEEDS")) : 0;
    const int frames = std::getenv("DTOF_FRAMES") ? std::atoi(std::getenv("DTOF_FRAMES")) : 600;
    MachineRegistrations::RegisterMachines();
    std::string list = ids;
    size_t at = 0;
    while (at < list.size()) {
        size_t comma = list.find(',', at);
        if (comma == std::string::npos) comma = list.size();
        const int id = std::atoi(list.substr(at, comma - at).c_str());
        at = comma + 1;
        // key -1: M with seed; 0: B alone; 1..6: key then B
        for (int key = (seeds ? -1 : 0); key <= (seeds ? -1 : 6); ++key) {
            for (int s = (seeds ? firstSeed : 12345); s < (seeds ? firstSeed + seeds : 12346); ++s) {
                HeadlessMachineDriver::Options o = HeadlessOptions::Undrawn().Developer().FrameMs(33);
                o.seed = static_cast<uint32_t>(s);
                HeadlessMachineDriver d(o);
                SlotMachineBase* m = d.StartGame(id);
                if (!m || !d.Load() || !d.Insert("50")) { std::printf("id %d: no start\n", id); break; }
                const size_t from = d.LogLines().size();
                if (key < 0) d.MaxBet();
                else {
                    if (key > 0) { m->KeyPressed(OIS::KeyEvent(nullptr, static_cast<OIS::KeyCode>(OIS::KC_1 + key - 1), 0)); m->KeyReleased(OIS::KeyEvent(nullptr, static_cast<OIS::KeyCode>(OIS::KC_1 + key - 1), 0)); }
                    m->KeyPressed(OIS::KeyEvent(nullptr, OIS::KC_B, 0)); m->KeyReleased(OIS::KeyEvent(nullptr, OIS::KC_B, 0));
                }
                std::set<int> phases, screens; bool fs = false;
                for (int f = 0; f < frames; ++f) { d.Frame(); phases.insert(m->GetPhase()); screens.insert(m->GetScreen()); fs = fs || m->IsInFreeSpins(); }
                std::string ph, sc;
                for (int p : phases) ph += std::to_string(p) + " ";
                for (int p : screens) sc += std::to_string(p) + " ";
                const bool feature = fs || screens.size() > 1 || phases.count(4) || phases.count(5) || phases.count(6) || phases.count(7);
                if (seeds && !feature) continue;
                std::printf("id %d key %d seed %d: phases %s screens %s%s\n", id, key, s, ph.c_str(), sc.c_str(), fs ? " freespins" : "");
                int shown = 0;
                for (size_t i = from; i < d.LogLines().size() && shown < 12; ++i) {
                    const std::string& l = d.LogLines()[i];
                    if (l.find("Dev Mode") == std::string::npos || l.find("reels stopped") != std::string::npos || l.find("ready for") != std::string::npos) continue;
                    std::printf("    %s\n", l.c_str()); ++shown;
                }
            }
        }
    }
    MachineRegistrations::UnregisterMachines();
}
