// MechanicalSlotMachine: the money rules in which this engine differs from the shared cycle.
#include "slots/mechanical/MechanicalSlotMachine.h"

bool MechanicalSlotMachine::IsInsertCapOn() const {
    // The credit meter never passes 10,000 credits by an insertion, in developer mode too.
    return true;
}
