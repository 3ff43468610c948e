// VideoSlotNarrowick: the Elf Party. Every scatter in view is a door; the first door opened always
// holds a party, then one of the doors left is empty and the others hold parties again. Each elf
// figure dancing out of a party door is worth the total bet of the deal; the party ends on the empty
// door.
#include "machines/downloads/Narrowick/VideoSlotNarrowick.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotNarrowickTables;

void VideoSlotNarrowick::StartParty() {
    inGameBonusTotal_ = 0;
    machineState_ = PartyChoosing;
    doorReel_ = doorRow_ = -1;
    blink_ = false;
    lastHoverTime_ = lastBlinkTime_ = timeGetTime();
    dealCount_ = 0;
    for (VarnixBinkVideo* movie : {partyMovie_.get(), partyEnd_.get()})
        if (movie) {
            movie->Stop();
            movie->ShowFrame(0);
        }
    DealParty();
    if (inFreeSpins_) StopFreeSpinMusic();
    FadeInOwn("Bonus/Scatter/NarrowickElfDanceMusic.ogg", static_cast<int>(T::MusicFadeMs));
    DevLog("Elf Party triggered: " + std::to_string(CountVisible(T::SymbolScatter)));
}

void VideoSlotNarrowick::AppendFigures(NarrowickPartyCell& cell, int reel, int row, int count) {
    const VarnixPoint centre = layout_.cellCentres[reel][row];
    const uint32_t now = timeGetTime();
    for (int i = 0; i < count; ++i) {
        NarrowickElfSprite figure;
        figure.frame = static_cast<int32_t>(RandomUInt32() % T::DanceFrames);
        figure.direction = static_cast<int32_t>(RandomUInt32() & 1);
        // The bet of the deal.
        figure.value = betPerLine_ * linesPlayed_;
        figure.frameTime = now;
        figure.framePeriod = T::DanceFramePeriods[RandomUInt32() % 3];
        figure.sprite.SetTexture(std::string(ImageFolder) + "ElfDance/Dance" + FormatTwoDigits(figure.frame) + ".png");
        figure.sprite.SetPosition(centre.x, centre.y);
        figure.sprite.SetAlpha(0.0f);
        cell.figures.push_back(figure);
    }
}

void VideoSlotNarrowick::DealParty() {
    const int n = std::clamp(CountVisible(T::SymbolScatter), 3, 5);
    if (dealCount_ == 0) {
        // Every scatter in view becomes a party door; each door's figures are drawn after its count.
        for (NarrowickPartyCell& cell : party_) {
            cell = NarrowickPartyCell();
            cell.doorTexture.SetAlpha(0.0f);
        }
        for (int reel = 0; reel < T::ReelCount; ++reel)
            for (int row = 1; row <= 3; ++row) {
                if (liveReels_[reel].cells[row].symbol != T::SymbolScatter) continue;
                NarrowickPartyCell& cell = party_[reel * 6 + row];
                cell.door = true;
                cell.kind = 1;
                ShowClosedDoor(cell, reel, row);
                if (n == 3)
                    cell.figuresLeft = static_cast<int32_t>(RandomUInt32() & 1) + 1;
                else if (n == 4)
                    cell.figuresLeft = static_cast<int32_t>(RandomUInt32() % 10) + 1;
                else
                    cell.figuresLeft = static_cast<int32_t>(RandomUInt32() % 46) + 5;
                AppendFigures(cell, reel, row, cell.figuresLeft);
            }
    } else {
        bool anyClosed = false;
        for (const NarrowickPartyCell& cell : party_)
            anyClosed = anyClosed || (cell.door && !cell.opened);
        if (anyClosed) {
            // One closed door, drawn reel then row until it is a door not yet opened, is empty.
            int reel = 0, row = 1;
            do {
                reel = static_cast<int>(RandomUInt32() % 5);
                row = static_cast<int>(RandomUInt32() % 3) + 1;
            } while (!party_[reel * 6 + row].door || party_[reel * 6 + row].opened);
            NarrowickPartyCell& empty = party_[reel * 6 + row];
            empty.kind = 0;
            empty.figuresLeft = 0;
            empty.figures.clear();
            ShowClosedDoor(empty, reel, row);
            for (int r = 0; r < T::ReelCount; ++r)
                for (int w = 1; w <= 3; ++w) {
                    NarrowickPartyCell& cell = party_[r * 6 + w];
                    if (!cell.door || cell.opened || &cell == &empty) continue;
                    cell.kind = 1;
                    if (n == 3)
                        cell.figuresLeft = 1;
                    else if (n == 4)
                        cell.figuresLeft = static_cast<int32_t>(RandomUInt32() & 3) + 2;
                    else
                        cell.figuresLeft = static_cast<int32_t>(RandomUInt32() % 21) + 10;
                    cell.figures.clear();
                    ShowClosedDoor(cell, r, w);
                    AppendFigures(cell, r, w, cell.figuresLeft);
                }
        }
    }
    ++dealCount_;
}

int VideoSlotNarrowick::DoorUnderPointer() const {
    const VarnixPoint p = GetMousePosition();
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int row = 1; row <= 3; ++row) {
            const NarrowickPartyCell& cell = party_[reel * 6 + row];
            if (!cell.door || cell.opened) continue;
            VarnixRect r;
            GetCellRect(r, reel, row);
            if (IsPointInRect(p.x, p.y, r.x, r.y, r.width, r.height)) return reel * 6 + row;
        }
    return -1;
}

void VideoSlotNarrowick::OpenDoor(int reel, int row) {
    if (machineState_ != PartyChoosing || reel < 0 || reel >= T::ReelCount || row < 1 || row > 3) return;
    NarrowickPartyCell& cell = party_[reel * 6 + row];
    if (!cell.door || cell.opened) return;
    doorReel_ = reel;
    doorRow_ = row;
    cell.opened = true;
    cell.releaseTime = timeGetTime();
    // The door opens on the party movie: its opening, then its dancing loop (for an empty door the
    // loop once).
    if (VarnixBinkVideo* movie = partyMovie_.get()) {
        movie->Stop();
        // A movie shorter than its closing frame ends where it ends (it must not wait for a frame it
        // never shows).
        movie->SetEndFrame(std::min(T::PartyCloseFrame, movie->GetFrameCount()));
        movie->SetLoopStartFrame(T::PartyLoopStartFrame);
        movie->ShowFrame(0);
        cell.doorTexture.SetBinkVideo(movie);
        if (cell.kind == 1)
            movie->Play(true);
        else
            movie->PlayLoops(1);
    }
    if (cell.kind == 1) {
        machineState_ = PartyDoor;
        cell.releasing = true;
        PlayOwn("Bonus/Scatter/NarrowickScatterDoorOpen.ogg");
    } else {
        machineState_ = PartyEmptyDoor;
        cell.emptyOpening = true;
        PlayOwn("Bonus/Scatter/NarrowickScatterDoorClose.ogg");
    }
}

void VideoSlotNarrowick::PayFigure(NarrowickElfSprite& figure, bool run) {
    if (figure.paid) return;
    figure.paid = figure.released = true;
    figure.dancing = false;
    inGameBonusTotal_ += figure.value;
    figure.leaving = run;
    if (!run) return;
    const float speed = 0.15f + static_cast<float>(RandomFraction()) * 0.15f;
    const float x = figure.sprite.x;
    figure.sprite.MoveToAtSpeed(figure.direction == 0 ? x - 1.0f : x + 1.0f, figure.sprite.y, speed);
}

void VideoSlotNarrowick::ShowClosedDoor(NarrowickPartyCell& cell, int reel, int row) {
    const VarnixPoint c = layout_.cellCentres[reel][row];
    cell.doorTexture.StopEffects();
    cell.doorTexture.SetTexture(std::string(ImageFolder) + "ScatterInGame/ScatterNone.jpg");
    cell.doorTexture.SetPosition(c.x, c.y);
    cell.doorTexture.SetAlpha(1.0f);
}

void VideoSlotNarrowick::BeginDoorClosing(NarrowickPartyCell& cell, uint32_t) {
    cell.closing = true;
    // The party movie's closing part: from frame 80 to its last frame, once.
    if (VarnixBinkVideo* movie = partyMovie_.get()) {
        movie->Stop();
        movie->SetEndFrame(0);
        movie->ShowFrame(std::min(T::PartyCloseFrame, std::max(0, movie->GetFrameCount() - 1)));
        movie->Play(false);
        cell.doorTexture.SetBinkVideo(movie);
    }
    PlayOwn("Bonus/Scatter/NarrowickScatterDoorClose.ogg");
}

bool VideoSlotNarrowick::PartyBusy() const {
    for (const NarrowickPartyCell& cell : party_) {
        if (cell.releasing || cell.closing || cell.ending || cell.emptyOpening || cell.doorTexture.IsAnimating()) return true;
        for (const NarrowickElfSprite& figure : cell.figures)
            if (figure.dancing || figure.leaving) return true;
    }
    return false;
}

void VideoSlotNarrowick::PlayPartyAtOnce() {
    if (machineState_ < PartyChoosing || machineState_ > PartyDoor) return;
    // Every figure of an opened party door is out and paid; then the doors left open in reel order,
    // with the deal after the first door, until the empty one.
    auto payOpened = [this]() {
        for (NarrowickPartyCell& cell : party_) {
            if (!cell.opened || cell.kind != 1) continue;
            for (NarrowickElfSprite& figure : cell.figures) {
                PayFigure(figure, false);
                figure.leaving = false;
            }
            cell.figuresLeft = 0;
            cell.releasing = false;
        }
    };
    payOpened();
    for (int guard = 0; guard < T::ReelCount * 3 + 2 && machineState_ != PartyEmptyDoor; ++guard) {
        if (machineState_ == PartyDoor) {
            machineState_ = PartyChoosing;
            if (dealCount_ < 2) DealParty();
        }
        int next = -1;
        for (int reel = 0; reel < T::ReelCount && next < 0; ++reel)
            for (int row = 1; row <= 3 && next < 0; ++row)
                if (party_[reel * 6 + row].door && !party_[reel * 6 + row].opened) next = reel * 6 + row;
        if (next < 0) {
            machineState_ = PartyEmptyDoor;
            break;
        }
        OpenDoor(next / 6, next % 6);
        payOpened();
    }
    for (NarrowickPartyCell& cell : party_)
        cell.releasing = cell.closing = cell.ending = cell.emptyOpening = false;
}

void VideoSlotNarrowick::FinishParty(bool route) {
    machineState_ = FeatureIdle;
    FadeOutOwn("Bonus/Scatter/NarrowickElfDanceMusic.ogg", static_cast<int>(T::DanceMusicFadeOutMs));
    // The party's record, kept aside for free spins (a gift feature follows and clears the list).
    pendingPartyWin_ = MakeFeatureWin(GetInGameBonusSymbol());
    AddWin(pendingPartyWin_);
    RecordFeatureRound(PartyBlockOffset, inGameBonusTotal_);
    DevLog("Elf Party paid " + std::to_string(inGameBonusTotal_));
    if (inFreeSpins_) StartFreeSpinMusic();
    if (route) EndInGameBonusScreen();
}
