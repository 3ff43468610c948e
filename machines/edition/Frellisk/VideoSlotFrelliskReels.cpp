// VideoSlotFrellisk: the note staff beside the reels and the hearts of the in-game bonus.
#include "machines/edition/Frellisk/VideoSlotFrellisk.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "machines/shared/StandardInGameBonusScreen.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <algorithm>

namespace T = VideoSlotFrelliskTables;

namespace {

// The table holds pixels of a 1024 by 768 screen and the result is a fraction of it, so an x of
// 512 becomes 0.5. The clamp keeps an index of 16 or more on the last spot.
VarnixPoint StaffSpot(int k) {
    const int i = std::clamp(k, 0, T::StaffSize - 1);
    return VarnixPoint{T::StaffSpots[i][0] / 1024.0f, T::StaffSpots[i][1] / 768.0f};
}

} // namespace

// --- the note staff --------------------------------------------------------------------------------------

bool VideoSlotFrellisk::CheckBonusGameTrigger() {
    // The lines are read for Notes once per base-game spin, and not while the hearts are still
    // owed, because the hearts change what the reels show. StartInGameBonus sets inGameBonusDone_,
    // so a later call gets past the last test.
    if (!notesCollectedThisSpin_ && !inFreeSpins_ && !CheckInGameBonusTrigger()) {
        notesCollectedThisSpin_ = 1;
        // The lines are read apart from the win list: whatever it holds (a record a feature owes)
        // stays as it is; the spin's own evaluation comes later from the engine.
        std::vector<WinRecord> listed;
        // The swap empties wins_ without copying, so the loop below sees just the lines found now.
        // The second swap and the saved wildWin_ undo this trial evaluation.
        listed.swap(wins_);
        const uint8_t wildWin = wildWin_;
        EvaluatePaylines();
        std::vector<WinRecord> noteLines;
        for (const WinRecord& win : wins_)
            if (win.kind == WinKindPayline && !win.symbols.empty() && win.symbols[0] == T::SymbolNote && win.count >= 3)
                noteLines.push_back(win);
        wins_.swap(listed);
        wildWin_ = wildWin;
        for (const WinRecord& win : noteLines) {
            if (win.line < 0 || win.line >= static_cast<int>(paylines_.size())) continue;
            // A run of three Notes sends one note, four send two and five send three, counted from
            // the left reel. With a count of 5, i runs from 0 to 2 and takes the line's cells on
            // reels 0, 1 and 2.
            for (int i = 0; i <= win.count - 3; ++i)
                AddNoteFlight(i, paylines_[static_cast<size_t>(win.line)].rows[i]);
        }
    }
    // This test stands outside the once-per-spin block, so a staff that is already full is still
    // reported when the block is skipped.
    const bool full = !inFreeSpins_ && collectedNotes_.size() == static_cast<size_t>(T::StaffSize);
    if (full && developerMode_) Platform::LogLine("Dev Mode: Frellisk bonus triggered");
    return full;
}

void VideoSlotFrellisk::UpdateBonusGameTriggered() {
    // A negative trigger time is raised to 0 before the cast; as an unsigned number it would
    // become a wait of weeks. The bonus then also waits for the last note to land, through the
    // count that UpdateReelScreen refreshes.
    if (GetTimeInState() <= static_cast<uint32_t>(std::max(GetBonusGameTriggerTime(), 0))) return;
    if (runningNoteFlights_ != 0) return;
    EnterBonusGameNow();
}

void VideoSlotFrellisk::AddNoteFlight(int reel, int row) {
    if (collectedNotes_.size() >= static_cast<size_t>(T::StaffSize)) return;
    FrelliskNoteFlight note;
    note.reel = reel;
    note.row = row;
    // The size before the push is the new note's own index, so the first note flies to spot 0 and
    // the sixteenth to spot 15. The check above drops further ones.
    const VarnixPoint spot = StaffSpot(static_cast<int>(collectedNotes_.size()));
    if (Insta()) {
        note.sprite.SetPositionToPoint(spot);
    } else {
        note.flightMovie =
            OpenMovie("Gfx/Symbols/NoteMove.bik", "FRELLISKNoteMoveBink" + std::to_string(reel) + std::to_string(row));
        note.flightMovie->ShowFrame(0);
        note.flightMovie->Play(false);
        note.sprite.SetBinkVideo(note.flightMovie.get());
        note.sprite.SetPositionToPoint(CellCentre(reel, row));
        note.sprite.MoveToPoint(spot, 1000);
    }
    // Moving the record hands over the same movie object, so the sprite's pointer to it stays good
    // here and when the vector grows.
    collectedNotes_.push_back(std::move(note));
}

// The result counts activities rather than notes: a note that moves while its movie plays adds 2.
// What matters to UpdateBonusGameTriggered is whether it is 0.
int VideoSlotFrellisk::UpdateNoteFlights() {
    int running = 0;
    for (FrelliskNoteFlight& note : collectedNotes_) {
        note.sprite.Update();
        if (note.sprite.IsAnimating() || note.sprite.IsMoving()) ++running;
        if (note.flightMovie) {
            note.flightMovie->Update();
            if (Playing(note.flightMovie)) ++running;
        }
        // A note lands once, when both its move and its movie have ended. The sprite must let go
        // of the movie before reset destroys it, and then shows the still picture.
        if (!note.landed && !note.sprite.IsMoving() && !Playing(note.flightMovie)) {
            note.landed = 1;
            note.sprite.SetBinkVideo(nullptr);
            note.flightMovie.reset();
            note.sprite.SetTexture(extraTextures_[1]);
        }
    }
    return running;
}

void VideoSlotFrellisk::DrawNoteFlights() {
    for (FrelliskNoteFlight& note : collectedNotes_)
        note.sprite.Draw();
}

bool VideoSlotFrellisk::IsNoteStillOnCell(int reel, int row) const {
    for (const FrelliskNoteFlight& note : collectedNotes_)
        if (note.leftThisSpin && note.reel == reel && note.row == row) return false;
    return true;
}

void VideoSlotFrellisk::ClearNotesLeftThisSpin() {
    for (FrelliskNoteFlight& note : collectedNotes_)
        note.leftThisSpin = 0;
}

void VideoSlotFrellisk::ClearCollectedNotes() {
    // The sprites point at movies that the records own, so they are detached before clear destroys
    // both.
    for (FrelliskNoteFlight& note : collectedNotes_)
        note.sprite.SetBinkVideo(nullptr);
    collectedNotes_.clear();
}

// Old hearts fade for half a second into the new spin and leave the list later through
// UpdateHeartOverlays. Notes already on the staff stay there; just their marks for the last spin
// are wiped.
void VideoSlotFrellisk::OnSpinStarted() {
    if (!inFreeSpins_) notesCollectedThisSpin_ = 0;
    ClearNotesLeftThisSpin();
    inGameBonusDone_ = 0;
    FadeOutHeartOverlays(500);
}

// --- the hearts ------------------------------------------------------------------------------------------

bool VideoSlotFrellisk::CheckInGameBonusTrigger() {
    return !inGameBonusDone_ && CountSymbolOnReels(T::SymbolWild, false) > 0 &&
           CountSymbolOnReels(T::SymbolWildFemale, false) > 0;
}

// Setting inGameBonusDone_ stops a second start in the same spin. Hearts still fading from the
// spin before are removed at once, so the new list holds this bonus alone.
void VideoSlotFrellisk::StartInGameBonus() {
    inGameBonusDone_ = 1;
    ClearHeartOverlays();
    CreateHearts();
    PlayOwn(fullReelWild_.get());
    if (developerMode_)
        Platform::LogLine("Dev Mode: Frellisk heart bonus started, " + std::to_string(heartOverlays_.size()) +
                          " hearts");
}

void VideoSlotFrellisk::CreateHearts() {
    const uint32_t now = timeGetTime();
    // A heart begins invisible on the cell it comes from and waits out its delay there. Its target
    // is on reel index 2, the middle one. The beat movie already loops but is not shown until the
    // heart lands.
    auto add = [this, now](int fromReel, int fromRow, int row, int delay, bool leftToRight) {
        FrelliskHeartOverlay heart;
        heart.state = FrelliskHeartOverlay::HeartWaiting;
        heart.reel = 2;
        heart.row = row;
        heart.delay = delay;
        heart.startTime = now;
        const std::string cell = std::to_string(heart.reel) + std::to_string(row);
        heart.flightMovie = leftToRight ? OpenMovie("Gfx/BonusFreeSpin/HeartLtoR.bik", "FRELLISKHeartLtoRBink" + cell)
                                        : OpenMovie("Gfx/BonusFreeSpin/HeartRtoL.bik", "FRELLISKHeartRtoLBink" + cell);
        heart.beatMovie = OpenMovie("Gfx/BonusFreeSpin/Heartbeat.bik", "FRELLISKHeartbeatBink" + cell);
        heart.beatMovie->Play(true);
        heart.sprite.SetBinkVideo(heart.flightMovie.get());
        heart.sprite.SetPositionToPoint(CellCentre(fromReel, fromRow));
        heart.sprite.SetAlpha(0.0f);
        heartOverlays_.push_back(std::move(heart));
    };
    // Row 0 and the last cell of a reel are kept out, so the indexes below stay inside both cells
    // and used.
    const int rows = std::clamp<int>(rows_, 1, CellsPerReel - 2);
    if (!inFreeSpins_) {
        bool used[CellsPerReel] = {};
        // femaleRow is not reset between males, so a female is paired with one male at most. With
        // three males on reels 0 to 3 and two females on reel 4, the first two males get a heart
        // and the third finds no partner.
        int femaleRow = 1;
        for (int reel = 0; reel < 4 && femaleRow <= rows; ++reel) {
            for (int row = 1; row <= rows && femaleRow <= rows; ++row) {
                if (liveReels_[reel].cells[row].symbol != T::SymbolWild) continue;
                while (femaleRow <= rows) {
                    const int look = femaleRow++;
                    if (liveReels_[4].cells[look].symbol != T::SymbolWildFemale) continue;
                    int r = 1 + static_cast<int>(RandomUInt32() % static_cast<uint32_t>(rows));
                    // The draw repeats until it hits a free row. It can end because a heart uses
                    // up one female row, so there are no more hearts than target rows.
                    while (used[r])
                        r = 1 + static_cast<int>(RandomUInt32() % static_cast<uint32_t>(rows));
                    used[r] = true;
                    add(4, look, r, 0, false);
                    SetCellState(4, look, CellAnimated);
                    break;
                }
            }
        }
        return;
    }
    // In free spins one wolf of each kind sends two hearts, and together they fill rows 1 to 4 of
    // the middle reel. The delays of 0, 250, 500 and 750 ms make them start in row order, from the
    // left and the right in turn.
    for (int reel = 0; reel < 2; ++reel) {
        const int row = FindSymbolRow(reel, T::SymbolWild);
        if (row >= 1 && row <= rows) {
            add(reel, row, 1, 0, true);
            add(reel, row, 3, 500, true);
            break;
        }
    }
    for (int reel = 3; reel < 5; ++reel) {
        const int row = FindSymbolRow(reel, T::SymbolWildFemale);
        if (row >= 1 && row <= rows) {
            add(reel, row, 2, 250, false);
            add(reel, row, 4, 750, false);
            break;
        }
    }
}

int VideoSlotFrellisk::UpdateHeartOverlays() {
    // Marked hearts drop their movie pointer before the erase destroys the movies. The mark was
    // set in an earlier update, so the loop below does not erase while it walks the list.
    for (FrelliskHeartOverlay& heart : heartOverlays_)
        if (heart.remove) heart.sprite.SetBinkVideo(nullptr);
    heartOverlays_.erase(std::remove_if(heartOverlays_.begin(), heartOverlays_.end(),
                                        [](const FrelliskHeartOverlay& h) { return h.remove != 0; }),
                         heartOverlays_.end());
    const uint32_t now = timeGetTime();
    int running = 0;
    for (FrelliskHeartOverlay& heart : heartOverlays_) {
        heart.sprite.Update();
        if (heart.sprite.IsAnimating() || heart.sprite.IsMoving()) ++running;
        if (heart.flightMovie) {
            heart.flightMovie->Update();
            if (Playing(heart.flightMovie)) ++running;
        }
        if (heart.beatMovie) heart.beatMovie->Update();
        switch (heart.state) {
        case FrelliskHeartOverlay::HeartWaiting:
            // Waiting and flying hearts count as running, while a landed one adds nothing for its
            // looping beat. The total can therefore fall to 0 and let UpdateInGameBonusScreen end
            // the bonus.
            ++running;
            // The unsigned difference stays right when the millisecond timer wraps round to 0. An
            // insta-spin skips the delay.
            if (!Insta() && now - heart.startTime <= static_cast<uint32_t>(std::max(heart.delay, 0))) break;
            heart.state = FrelliskHeartOverlay::HeartFlying;
            if (!Insta()) {
                if (heart.flightMovie) {
                    heart.flightMovie->ShowFrame(0);
                    heart.flightMovie->Play(false);
                }
                heart.sprite.MoveToPoint(CellCentre(heart.reel, heart.row), 1000);
                heart.sprite.SetAlpha(1.0f);
            } else {
                heart.sprite.SetPositionToPoint(CellCentre(heart.reel, heart.row));
                heart.sprite.SetAlpha(1.0f);
            }
            break;
        case FrelliskHeartOverlay::HeartFlying:
            ++running;
            if (heart.sprite.IsMoving()) break;
            // The symbol beneath fades out as the heart settles on its cell and changes from the
            // flight movie to the beat.
            FadeOutCell(heart.reel, heart.row, 500);
            heart.state = FrelliskHeartOverlay::HeartLanded;
            heart.sprite.SetBinkVideo(heart.beatMovie.get());
            if (!Insta() && heart.beatMovie) {
                heart.beatMovie->ShowFrame(0);
                heart.beatMovie->Play(true);
            }
            break;
        case FrelliskHeartOverlay::HeartLanded:
            break;
        case FrelliskHeartOverlay::HeartFading:
            if (!heart.sprite.IsAnimating()) heart.remove = 1;
            break;
        default:
            break;
        }
    }
    return running;
}

void VideoSlotFrellisk::DrawHeartOverlays() {
    for (FrelliskHeartOverlay& heart : heartOverlays_)
        heart.sprite.Draw();
}

bool VideoSlotFrellisk::IsHeartOverlayAt(int reel, int row) const {
    for (const FrelliskHeartOverlay& heart : heartOverlays_)
        if (heart.reel == reel && heart.row == row) return true;
    return false;
}

// A fading heart no longer counts as a wild, though IsHeartOverlayAt still reports it because it
// is still drawn.
bool VideoSlotFrellisk::IsHeartWildAt(int reel, int row) const {
    for (const FrelliskHeartOverlay& heart : heartOverlays_)
        if (heart.reel == reel && heart.row == row && heart.state != FrelliskHeartOverlay::HeartFading && !heart.remove)
            return true;
    return false;
}

void VideoSlotFrellisk::FadeOutHeartOverlays(int ms) {
    for (FrelliskHeartOverlay& heart : heartOverlays_) {
        heart.state = FrelliskHeartOverlay::HeartFading;
        // The fade starts from the present alpha, so a heart that is half transparent or not yet
        // shown does not flash up first.
        heart.sprite.FadeFromTo(heart.sprite.GetAlpha(), 0.0f, static_cast<uint32_t>(std::max(ms, 0)));
    }
}

void VideoSlotFrellisk::ClearHeartOverlays() {
    for (FrelliskHeartOverlay& heart : heartOverlays_)
        heart.sprite.SetBinkVideo(nullptr);
    heartOverlays_.clear();
}

void VideoSlotFrellisk::UpdateInGameBonusScreen() {
    UpdateReelMotion();
    // This must run before the test, since it refreshes runningHeartAnimations_; a stale 0 would
    // end the bonus before the hearts had flown.
    UpdateReelScreen();
    if (runningHeartAnimations_ == 0) EndInGameBonusScreen();
}

void VideoSlotFrellisk::UpdateReelScreen() {
    runningNoteFlights_ = UpdateNoteFlights();
    runningHeartAnimations_ = UpdateHeartOverlays();
}

void VideoSlotFrellisk::EndInGameBonusScreen() {
    // The engine's end: the staff asked again on the reels as the hearts left them, then the spin
    // evaluated; a bonus win saved through free spins is paid by that evaluation (EvaluateScatters).
    if (developerMode_) Platform::LogLine("Dev Mode: Frellisk heart bonus paid");
    VideoSlotMachine::EndInGameBonusScreen();
}

void VideoSlotFrellisk::DrawInGameBonusScreen() {
    DrawStandardInGameBonusScreen(*this);
}

void VideoSlotFrellisk::DrawReelOverlay() {
    DrawHeartOverlays();
}

void VideoSlotFrellisk::DrawReelSymbols() {
    // A highlighted cell under a heart is not drawn: the heart stands alone there.
    std::vector<std::pair<ReelCell*, int32_t>> hidden;
    // The state is changed just for the base class's drawing and put back after it. If two hearts
    // share a cell, the second finds it hidden already and saves nothing, so the true state is
    // what returns.
    for (const FrelliskHeartOverlay& heart : heartOverlays_) {
        if (heart.reel < 0 || heart.reel >= MaxReels || heart.row < 0 || heart.row >= CellsPerReel) continue;
        ReelCell& cell = liveReels_[heart.reel].cells[heart.row];
        if (cell.state == CellHighlighted) {
            hidden.emplace_back(&cell, cell.state);
            cell.state = CellHidden;
        }
    }
    VideoSlotMachine::DrawReelSymbols();
    for (auto& entry : hidden)
        entry.first->state = entry.second;
}

void VideoSlotFrellisk::DrawSymbolAnimation(int animation, int reel, int row) {
    // A Note that has left for the staff is replaced by a still picture on its cell, so it is not
    // seen in two places.
    if (animation == T::SymbolNote && !IsNoteStillOnCell(reel, row)) {
        if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) {
            const VarnixPoint at = CellCentre(reel, row);
            draw->DrawImage(extraTextures_[2], at.x, at.y);
        }
        return;
    }
    if (IsHeartOverlayAt(reel, row)) return;
    VideoSlotMachine::DrawSymbolAnimation(animation, reel, row);
}
