#pragma once
// The slot machines of the game, registered with the game factory (and, where a machine has a
// statistics page or merge of its own, with the statistics screens) once at start-up.
#include <cstdint>
#include <vector>

namespace MachineRegistrations {

void RegisterMachines();
// Forgets the registrations (tests).
void UnregisterMachines();
// The game ids RegisterMachines registers, in the order it registers them.
const std::vector<int32_t>& RegisteredMachineIds();

} // namespace MachineRegistrations
