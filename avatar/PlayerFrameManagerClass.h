#pragma once
// The owner of the up to eight seat frames that screens show for their seated players, one per
// seat index 0..7, and of the big-win effects. Every machine seats the current player in seat 0
// when it is set up (Clear, SetFrame, then the money-world colour), updates and draws the frames
// every frame and sends seat events when the balance changes and after spins; video poker only
// updates and draws them; the achievement pop-up asks every frame to check for a level-up; every
// screen clears them when it goes away.
//
// The frames are the manager's child listeners, but the manager sits in no input chain, so no
// mouse or key event reaches it.
#include "engine/VarnixInputListener.h"
#include "engine/VarnixSingleton.h"

#include <array>
#include <cstdint>
#include <memory>

class PlayerFrameClass;
struct SeatRecord;

class PlayerFrameManagerClass : public VarnixInputListener, public VarnixSingleton<PlayerFrameManagerClass> {
public:
    static constexpr int SeatCount = 8;

    PlayerFrameManagerClass();           // no frames; the look-at switch is set by the first Clear
    ~PlayerFrameManagerClass() override; // Clear

    // Replaces the seat's frame: the present one goes; with a record a new frame is built for it
    // at (x, y). A seat index above 7 changes nothing.
    void SetFrame(unsigned seat, float x, float y, double scale, uint8_t sideFlag, SeatRecord* record);
    using VarnixInputListener::Update;
    // Advances every present frame, seat 0 first.
    void Update(float seconds);
    // The big-win effects first (made when they do not exist), then every present frame, seat 0
    // first: its whole draw, or only its picture when picturesOnly is set.
    void DrawFrames(bool picturesOnly);
    // Sends an event (PlayerFrameClass::SeatEvent) to a seat's frame; with the look-at switch set
    // a highlight first turns the other seats' heads towards it. Seat -1 with type 13 reaches
    // every frame. Anything else, and a seat without a frame, does nothing.
    void OnSeatEvent(int seat, int type);
    // The seat's balance text turns Dream World blue or Real World red until the next change.
    void ShowDreamWorldAmount(int seat);
    void ShowRealWorldAmount(int seat);
    // Every frame of that player gives up its live avatar.
    void DetachPlayerCharacter(int playerId);
    // Deletes every frame and the big-win effects, refills the computer players' identities and
    // sets the look-at switch.
    void Clear();

    PlayerFrameClass* GetFrame(int seat) const;
    // The record the seat's frame shows, null for an empty seat.
    SeatRecord* GetSeatRecord(int seat) const;
    // The last event type delivered to the seat's frame since the last Clear (0 when none).
    int GetLastSeatEvent(int seat) const;
    bool IsLookAtOn() const { return lookAt_ != 0; }

private:
    static bool IsSeat(int seat) { return seat >= 0 && seat < SeatCount; }
    void RemoveFrame(int seat);
    void SetBalanceColour(int seat, bool dreamWorld);

    std::array<std::unique_ptr<PlayerFrameClass>, SeatCount> frames_;
    uint8_t lookAt_ = 0;
    std::array<int, SeatCount> lastEvent_{};
};

// The manager, made on first use.
PlayerFrameManagerClass* GetPlayerFrameManager();
// Deletes the manager (frame listener shut-down); the next GetPlayerFrameManager makes a new one.
void DestroyPlayerFrameManager();
