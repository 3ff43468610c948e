#pragma once
// Minimal stand-in for the seat-frame manager until the avatar and seat-frame code is built:
// it keeps what machines hand it (the seat records and the last event per seat) and draws
// nothing. The interface is the one the machines use.
#include <array>
#include <cstdint>

struct SeatRecord;

class PlayerFrameManagerClass {
public:
    static constexpr int kSeatCount = 8;

    PlayerFrameManagerClass();
    ~PlayerFrameManagerClass();

    void Clear();
    void SetFrame(int seat, float x, float y, double scale, bool flag, SeatRecord* record);
    void Update(float seconds);
    int OnSeatEvent(int seat, int type);
    void ShowDreamWorldAmount(int seat);
    void ShowRealWorldAmount(int seat);
    void DrawFrames(bool stillOnly);

    SeatRecord* GetSeatRecord(int seat) const;
    int GetLastSeatEvent(int seat) const;

private:
    std::array<SeatRecord*, kSeatCount> records_{};
    std::array<int, kSeatCount> lastEvent_{};
};

// The process-wide manager, created on first use.
PlayerFrameManagerClass* GetPlayerFrameManager();
// Deletes the manager (program end); the next GetPlayerFrameManager makes a new one.
void DestroyPlayerFrameManager();
