#include "avatar/PlayerFrameManagerClass.h"

#include "avatar/SeatRecord.h"

namespace {
PlayerFrameManagerClass* g_frameManager = nullptr;

bool ValidSeat(int seat) { return seat >= 0 && seat < PlayerFrameManagerClass::kSeatCount; }
} // namespace

PlayerFrameManagerClass::PlayerFrameManagerClass() { Clear(); }

PlayerFrameManagerClass::~PlayerFrameManagerClass() = default;

void PlayerFrameManagerClass::Clear() {
    records_.fill(nullptr);
    lastEvent_.fill(0);
}

void PlayerFrameManagerClass::SetFrame(int seat, float, float, double, bool, SeatRecord* record) {
    if (ValidSeat(seat))
        records_[static_cast<size_t>(seat)] = record;
}

void PlayerFrameManagerClass::Update(float) {}

int PlayerFrameManagerClass::OnSeatEvent(int seat, int type) {
    if (!ValidSeat(seat))
        return 0;
    lastEvent_[static_cast<size_t>(seat)] = type;
    return 0;
}

void PlayerFrameManagerClass::ShowDreamWorldAmount(int) {}

void PlayerFrameManagerClass::ShowRealWorldAmount(int) {}

void PlayerFrameManagerClass::DrawFrames(bool) {}

SeatRecord* PlayerFrameManagerClass::GetSeatRecord(int seat) const {
    return ValidSeat(seat) ? records_[static_cast<size_t>(seat)] : nullptr;
}

int PlayerFrameManagerClass::GetLastSeatEvent(int seat) const {
    return ValidSeat(seat) ? lastEvent_[static_cast<size_t>(seat)] : 0;
}

PlayerFrameManagerClass* GetPlayerFrameManager() {
    if (!g_frameManager)
        g_frameManager = new PlayerFrameManagerClass();
    return g_frameManager;
}

void DestroyPlayerFrameManager() {
    delete g_frameManager;
    g_frameManager = nullptr;
}
