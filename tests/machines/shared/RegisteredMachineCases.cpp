/*
 * Crosses the registered machine ids with the two money worlds to make the test cases, and plays
 * the mouse click that some machines need before a bet. The ids come from registering the machines
 * and reading them back; the names come from the feature leave rows, joined on the game id. One
 * click table feeds both the click itself and the list of machines that need it, so the two stay
 * in step.
 */
#include "RegisteredMachineCases.h"

#include "FeatureLeaveRow.h"

#include "app/MachineRegistrations.h"
#include "engine/VarnixUtilities.h"
#include "slots/common/SlotMachineBase.h"
#include "support/HeadlessMachineDriver.h"

#include <OIS/OISMouse.h>

#include <map>

namespace {

// Where (screen units) and after how many frames.
struct OpeningClick {
    const char* machine;
    int framesBefore;
    float x;
    float y;
};

const OpeningClick OpeningClicks[] = {
    {"Hesterwick", 0, 0.6465f, 0.5449f}, // the picker's Play button: the card's lucky numbers as offered
    {"Kestrevan", 30, 0.5f, 0.04f},      // the sign button closes the sign selection the money opens
};

} // namespace

void PrintTo(const RegisteredMachineCase& c, std::ostream* os) {
    *os << c.machine << " (" << c.gameId << ") in " << (c.world == DreamWorld ? "the Dream World" : "the Real World");
}

std::vector<RegisteredMachineCase> RegisteredMachineCases() {
    std::map<int32_t, std::string> names;
    using Group = const std::vector<FeatureLeaveRow>& (*)();
    const Group groups[] = {&FeatureLeaveRowsEdition,       &FeatureLeaveRowsDownloadsAtoC,
                            &FeatureLeaveRowsDownloadsDtoF, &FeatureLeaveRowsDownloadsGtoK,
                            &FeatureLeaveRowsDownloadsLtoO, &FeatureLeaveRowsDownloadsPtoS,
                            &FeatureLeaveRowsDownloadsTtoZ};
    // emplace keeps the first name met for a game id, so a later row with the same id changes
    // nothing.
    for (Group group : groups)
        for (const FeatureLeaveRow& row : group())
            names.emplace(row.gameId, row.machine);
    // The ids are copied into a local vector between registering and unregistering, so the loops
    // below do not need the machines to stay registered.
    MachineRegistrations::RegisterMachines();
    const std::vector<int32_t> ids = MachineRegistrations::RegisteredMachineIds();
    MachineRegistrations::UnregisterMachines();
    std::vector<RegisteredMachineCase> cases;
    for (int world : {RealWorld, DreamWorld})
        for (int32_t id : ids) {
            const auto named = names.find(id);
            // An id without a row still gets its cases: 57 would be named Game57.
            cases.push_back({id, named != names.end() ? named->second : "Game" + std::to_string(id), world});
        }
    return cases;
}

std::string RegisteredMachineCaseName(const RegisteredMachineCase& c) {
    return c.machine + (c.world == DreamWorld ? "_DreamWorld" : "_RealWorld");
}

void MakeOpeningClick(HeadlessMachineDriver& driver, const std::string& machine) {
    SlotMachineBase* m = driver.Machine();
    for (const OpeningClick& click : OpeningClicks) {
        if (machine != click.machine || !m) continue;
        driver.Frame(click.framesBefore);
        SetMousePosition(click.x, click.y);
        OIS::MouseState mouse;
        // The table holds fractions of the screen and the mouse event takes pixels of 1024 x 768:
        // 0.5 across becomes 512, and 0.04 down is 30.72, cut to 30.
        mouse.X.abs = static_cast<int>(click.x * 1024.0f);
        mouse.Y.abs = static_cast<int>(click.y * 768.0f);
        mouse.buttons = 1;
        m->MousePressed(OIS::MouseEvent(nullptr, mouse), OIS::MB_Left);
        mouse.buttons = 0;
        m->MouseReleased(OIS::MouseEvent(nullptr, mouse), OIS::MB_Left);
    }
}

std::vector<std::string> MachinesWithAnOpeningClick() {
    std::vector<std::string> names;
    for (const OpeningClick& click : OpeningClicks)
        names.push_back(click.machine);
    return names;
}
