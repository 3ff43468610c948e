/*
 * Keeps one optional frame per seat and passes updates, draws and events on to the frames present.
 * A frame is owned by its slot in the array and is also linked as a child listener, so the two are
 * set up together in SetFrame and undone together in RemoveFrame. The last event of each seat is
 * kept beside the frames under the same index. The single manager is made on first request, and
 * its destructor goes through Clear, which takes the big-win effects down too.
 */
#include "avatar/PlayerFrameManagerClass.h"

#include "avatar/BigWinManager.h"
#include "avatar/PickingBag.h"
#include "avatar/PlayerFrameClass.h"
#include "avatar/SeatRecord.h"
#include "engine/VarnixColour.h"
#include "engine/VarnixTextArea.h"

namespace {
const VarnixColour kDreamWorldBlue(0.0f, 120.0f / 255.0f, 232.0f / 255.0f, 1.0f);
const VarnixColour kRealWorldRed(247.0f / 255.0f, 0.0f, 0.0f, 1.0f);
} // namespace

PlayerFrameManagerClass::PlayerFrameManagerClass() = default;

PlayerFrameManagerClass::~PlayerFrameManagerClass() {
    Clear();
}

// The seat is not checked here, so callers must pass 0..7. The child link is removed first because
// the slot no longer holds the frame's pointer after the reset.
void PlayerFrameManagerClass::RemoveFrame(int seat) {
    std::unique_ptr<PlayerFrameClass>& slot = frames_[static_cast<size_t>(seat)];
    if (!slot) return;
    RemoveChild(slot.get());
    slot.reset();
}

// With an unsigned seat one comparison also turns away negative numbers, which arrive as huge
// values. A null record just empties the seat.
void PlayerFrameManagerClass::SetFrame(unsigned seat, float x, float y, double scale, uint8_t sideFlag,
                                       SeatRecord* record) {
    if (seat >= static_cast<unsigned>(SeatCount)) return;
    const int index = static_cast<int>(seat);
    RemoveFrame(index);
    lastEvent_[seat] = 0;
    if (!record) return;
    auto frame = std::make_unique<PlayerFrameClass>(x, y, scale, sideFlag, record);
    // The raw pointer is taken before the move empties the local owner. The frame is already in
    // its slot when Build runs, so GetFrame finds it from then on.
    PlayerFrameClass* built = frame.get();
    frames_[seat] = std::move(frame);
    built->Build();
    AddChild(built, false);
}

void PlayerFrameManagerClass::Update(float seconds) {
    for (auto& frame : frames_)
        if (frame) frame->Advance(seconds);
}

void PlayerFrameManagerClass::DrawFrames(bool picturesOnly) {
    if (BigWinManager* bursts = GetBigWinManager()) bursts->DrawBursts();
    for (auto& frame : frames_) {
        if (!frame) continue;
        if (picturesOnly)
            frame->DrawPicture();
        else
            frame->Draw();
    }
}

void PlayerFrameManagerClass::OnSeatEvent(int seat, int type) {
    if (IsSeat(seat) && frames_[static_cast<size_t>(seat)]) {
        // For a highlight on seat 3, seats 0..2 look left, 4..7 look right and seat 3 looks ahead
        // before it gets the highlight itself. These look events are not recorded as last events.
        if (lookAt_ && type == PlayerFrameClass::SeatEventHighlight) {
            // The others turn their heads towards the highlighted seat.
            for (int i = 0; i < SeatCount; ++i) {
                PlayerFrameClass* frame = frames_[static_cast<size_t>(i)].get();
                if (!frame) continue;
                frame->OnEvent(i < seat   ? PlayerFrameClass::SeatEventLookLeft
                               : i > seat ? PlayerFrameClass::SeatEventLookRight
                                          : PlayerFrameClass::SeatEventLookAhead);
            }
        }
        frames_[static_cast<size_t>(seat)]->OnEvent(type);
        lastEvent_[static_cast<size_t>(seat)] = type;
        return;
    }
    // A valid seat without a frame also arrives here and falls through, since only -1 addresses
    // all frames.
    if (seat == -1 && type == PlayerFrameClass::SeatEventCheckLevel) {
        for (int i = 0; i < SeatCount; ++i) {
            if (!frames_[static_cast<size_t>(i)]) continue;
            frames_[static_cast<size_t>(i)]->OnEvent(type);
            lastEvent_[static_cast<size_t>(i)] = type;
        }
    }
}

void PlayerFrameManagerClass::SetBalanceColour(int seat, bool dreamWorld) {
    if (!IsSeat(seat) || !frames_[static_cast<size_t>(seat)]) return;
    if (VarnixTextArea* text = frames_[static_cast<size_t>(seat)]->GetBalanceText())
        text->SetTextColour(dreamWorld ? kDreamWorldBlue : kRealWorldRed);
}

void PlayerFrameManagerClass::ShowDreamWorldAmount(int seat) {
    SetBalanceColour(seat, true);
}

void PlayerFrameManagerClass::ShowRealWorldAmount(int seat) {
    SetBalanceColour(seat, false);
}

// Each frame is asked, as the player is matched by id inside the frame and not by seat.
void PlayerFrameManagerClass::DetachPlayerCharacter(int playerId) {
    for (auto& frame : frames_)
        if (frame) frame->DetachCharacter(playerId);
}

void PlayerFrameManagerClass::Clear() {
    for (int seat = 0; seat < SeatCount; ++seat)
        RemoveFrame(seat);
    // GetInstance only looks the object up, and deleting null does nothing, so a second Clear is
    // harmless here.
    delete BigWinManager::GetInstance(); // none exists after a Clear; the next draw makes them
    GetNpcIdBag().Refill();
    lookAt_ = 1;
    // RemoveFrame leaves the recorded events alone, so they are zeroed here.
    lastEvent_.fill(0);
}

// Null stands for both an empty seat and an index out of range; GetSeatRecord relies on that.
PlayerFrameClass* PlayerFrameManagerClass::GetFrame(int seat) const {
    return IsSeat(seat) ? frames_[static_cast<size_t>(seat)].get() : nullptr;
}

SeatRecord* PlayerFrameManagerClass::GetSeatRecord(int seat) const {
    const PlayerFrameClass* frame = GetFrame(seat);
    return frame ? frame->GetSeat() : nullptr;
}

int PlayerFrameManagerClass::GetLastSeatEvent(int seat) const {
    return IsSeat(seat) ? lastEvent_[static_cast<size_t>(seat)] : 0;
}

PlayerFrameManagerClass* GetPlayerFrameManager() {
    // The result of new is dropped because the singleton keeps the pointer;
    // DestroyPlayerFrameManager deletes it from there.
    if (!PlayerFrameManagerClass::GetInstance()) new PlayerFrameManagerClass(); // registers itself
    return PlayerFrameManagerClass::GetInstance();
}

void DestroyPlayerFrameManager() {
    delete PlayerFrameManagerClass::GetInstance();
}
