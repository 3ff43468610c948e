/*
 * Follows a credit total from update to update and plays a sound when it crosses a threshold from
 * below; the total kept from one update is the "before" of the next.
 */
#include "machines/shared/WinThresholdAlert.h"

#include "engine/VarnixSample.h"
#include "progress/SlotStatsRecord.h"

namespace {

int64_t ReadCreditsWon(const void* record) {
    if (!record) return 0;
    const auto* bytes = static_cast<const uint8_t*>(record) + SlotStatsRecord::OffsetCreditsWon;
    uint64_t value = 0;
    // Goes from the highest byte down, so the field is read as little-endian on every host: 2C 01
    // and six zeros give 300.
    for (int i = 7; i >= 0; --i)
        value = (value << 8) | bytes[i];
    return static_cast<int64_t>(value);
}

// Sums of stored amounts wrap instead of overflowing.
int64_t WrappingAdd(int64_t a, int64_t b) {
    return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}

} // namespace

void WinThresholdAlert::Update(const void* sessionRecord, int, bool check) {
    if (suppressed) return;
    // Must be taken before sessionAmount is overwritten.
    const int64_t before = WrappingAdd(baseAmount, sessionAmount);
    sessionAmount = ReadCreditsWon(sessionRecord);
    // An unchecked update still moves the total, so a crossing made here stays silent later.
    if (!check) return;
    const int64_t after = WrappingAdd(baseAmount, sessionAmount);
    if (after >= threshold && before < threshold) {
        fired = 1;
        if (sound) sound->Play(100);
    }
}

void UpdateWinThresholdAlertIfSet(WinThresholdAlert* alert, const void* sessionRecord, int moneyWorld) {
    if (alert) alert->Update(sessionRecord, moneyWorld, true);
}
