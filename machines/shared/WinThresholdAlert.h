#pragma once
// A sound that plays once each time a machine's credits won, counted from a base amount, rise past
// a threshold. The video engine keeps one (not owned) pointer per machine, null unless the machine
// makes an alert; nothing in the game makes one yet. Whoever does sets the threshold, the base
// amount, the sound and when the alert is suppressed.
#include <cstdint>

class VarnixSample;

class WinThresholdAlert {
public:
    // Tracks the session's credits won (the int64 at offset 72 of the session record; 0 for a null
    // record). With `check`, plays the sound at volume 100 and sets `fired` when base + credits
    // rose from below the threshold to at or above it since the last update. The integer (the
    // machine's money world) is not used. Nothing at all while suppressed.
    void Update(const void* sessionRecord, int moneyWorld, bool check);

    uint8_t suppressed = 0;
    uint8_t fired = 0;
    int64_t sessionAmount = 0; // the session's credits won at the last update
    int64_t baseAmount = 0;    // added to the session's credits won before the test
    int64_t threshold = 0;
    VarnixSample* sound = nullptr; // not owned
};

// The call that ends VideoSlotTessivar's spin completion: the alert's update when the machine has
// an alert, nothing otherwise.
void UpdateWinThresholdAlertIfSet(WinThresholdAlert* alert, const void* sessionRecord, int moneyWorld);
