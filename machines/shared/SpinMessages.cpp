/*
 * Picks a spin message by reducing an unsigned random value modulo the table size, which keeps the
 * index from 0 to 12: a draw of 27 gives entry 1.
 */
#include "machines/shared/SpinMessages.h"

#include "engine/VarnixRandom.h"

#include <cstdint>

std::string PickSpinMessage(const char* const (&messages)[SpinMessageCount]) {
    return messages[RandomUInt32() % static_cast<uint32_t>(SpinMessageCount)];
}

std::string GoodLuckSpinMessage() {
    static const char* const GoodLuck[SpinMessageCount] = {
        "Good Luck", "Good Luck", "Good Luck", "Good Luck", "Good Luck", "Good Luck", "Good Luck",
        "Good Luck", "Good Luck", "Good Luck", "Good Luck", "Good Luck", "Good Luck",
    };
    return PickSpinMessage(GoodLuck);
}
