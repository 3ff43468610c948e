// VideoSlotVelloran: the directions pop-up before the first free spin, and after every free spin the
// flying carpets, the wild cells they make and the lamps they collect, one pop-up at a time.
#include "machines/downloads/Velloran/VideoSlotVelloran.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "machines/shared/StandardInGameBonusScreen.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <algorithm>

namespace T = VideoSlotVelloranTables;

namespace {

// Takes dx and dy in pixels of a 1024 by 768 screen and turns them into the fractions that points
// are kept in: a dx of 512 adds 0.5 to x, and a dy of 192 adds 0.25 to y.
VarnixPoint PixelOffset(const VarnixPoint& at, float dx, float dy) {
    return VarnixPoint{at.x + dx / 1024.0f, at.y + dy / 768.0f};
}

// The left button's release counts as well as the click event, and keys count on release, so a key
// still held down does not close the pop-up.
bool IsClickOrKey(const GUIEvent& event) {
    return event.eventCode == GUIEventClicked || event.eventCode == GUIEventLeftReleased ||
           event.eventCode == GUIEventKeyReleased;
}

} // namespace

// --- the directions pop-up -----------------------------------------------------------------------------------

void VideoSlotVelloran::OnFreeSpinsTriggered() {
    // The round's state starts over here: one carpet, the first multiplier and no carpet step
    // running. The pop-up is put in place fully transparent and stays unseen until
    // UpdateFreeSpinsTriggered fades it in.
    secondCarpetEarned_ = false;
    freeSpinMultiplier_ = T::FirstMultiplier;
    carpetState_ = T::CarpetIdle;
    directionsPopUp_.SetTexture(directionsImage_);
    directionsPopUp_.SetPositionToPoint(CellCentre(2, 2));
    directionsPopUp_.SetAlpha(0.0f);
}

// Steps the directions pop-up through idle, shown and closing. Nothing here leaves the shown step:
// OnFreeSpinInput does that on the player's click or key, and the closing step then hands over to
// the engine.
void VideoSlotVelloran::UpdateFreeSpinsTriggered() {
    directionsPopUp_.Update();
    switch (carpetState_) {
    case T::CarpetIdle:
        // A negative trigger time is raised to 0 before the cast; as an unsigned number, -1 would
        // become 4294967295 ms and the pop-up would not come up.
        if (GetTimeInState() <= static_cast<uint32_t>(std::max(GetFreeSpinsTriggerTime(), 0))) return;
        if (Insta()) {
            // The developer's insta-spin and auto play do not wait for the player.
            directionsPopUp_.FadeFromTo(1.0f, 0.0f, T::DirectionsFadeMs);
            carpetState_ = T::DirectionsClosing;
        } else {
            directionsPopUp_.FadeFromTo(0.0f, 1.0f, T::DirectionsFadeMs);
            carpetState_ = T::DirectionsShown;
        }
        return;
    case T::DirectionsClosing:
        if (directionsPopUp_.IsAnimating()) return;
        // Back to idle before the engine takes over, because the carpet steps of the coming spins
        // use the same variable.
        carpetState_ = T::CarpetIdle;
        // The engine's own start of the free spins (its trigger time is long past).
        VideoSlotMachine::UpdateFreeSpinsTriggered();
        return;
    default:
        return;
    }
}

void VideoSlotVelloran::OnFreeSpinInput(GUIEvent event) {
    // Outside the shown step the input goes to the engine, also while the pop-up is closing.
    if (carpetState_ != T::DirectionsShown) {
        VideoSlotMachine::OnFreeSpinInput(event);
        return;
    }
    // Swallowed while the pop-up fades in; the first click or key after closes it.
    if (!IsClickOrKey(event) || directionsPopUp_.IsAnimating() || directionsPopUp_.GetAlpha() < 1.0f) return;
    directionsPopUp_.FadeFromTo(1.0f, 0.0f, T::DirectionsFadeMs);
    carpetState_ = T::DirectionsClosing;
}

// --- the spins ---------------------------------------------------------------------------------------------------

void VideoSlotVelloran::OnSpinStarted() {
    if (inFreeSpins_) {
        // The fade starts from the alpha each image has now, so a carpet that is already hidden
        // stays hidden instead of flashing up at full strength.
        for (FlyingCarpet& carpet : carpets_)
            carpet.image.FadeFromTo(carpet.image.GetAlpha(), 0.0f, T::CarpetFadeBetweenSpinsMs);
        // Once the second carpet is earned the Gold lamp leaves the strips for the rest of the round.
        if (secondCarpetEarned_)
            for (int reel = 0; reel < T::ReelCount; ++reel)
                for (int stop = 0; stop < T::StripLength; ++stop)
                    if (reelStrips_[reel][stop] == T::SymbolGoldLamp) reelStrips_[reel][stop] = T::SymbolCamel;
    }
    // Runs outside free spins too, so that no spin starts with the cells LandCarpets marked for
    // the one before it.
    ClearWildCells();
}

// Starts the lamps moving as their reel stops, ahead of the carpets. One row is looked up for each
// lamp colour; StartInGameBonus later goes over the visible cells and animates any lamps that
// remain.
void VideoSlotVelloran::OnReelStopped(int reel) {
    if (!inFreeSpins_ || reel < 0 || reel >= T::ReelCount) return;
    for (int lamp : {T::SymbolBlueLamp, T::SymbolRedLamp, T::SymbolGoldLamp}) {
        if (CountSymbolOnReel(reel, lamp, false) <= 0) continue;
        const int row = FindSymbolRow(reel, lamp);
        if (row >= 0) SetCellState(reel, row, CellAnimated);
    }
}

void VideoSlotVelloran::OnFreeSpinsFinishing() {
    if (inFreeSpins_)
        for (FlyingCarpet& carpet : carpets_)
            carpet.image.FadeFromTo(carpet.image.GetAlpha(), 0.0f, T::CarpetFadeAtRoundEndMs);
    ClearWildCells();
}

// --- the carpets ---------------------------------------------------------------------------------------------------

namespace {

// A carpet's first cell in its axis: horizontal on rows 1..3 and reels 1..4, vertical on reels 1..4
// and rows 1..2.
void DrawVelloranCarpetCell(VideoSlotVelloran::FlyingCarpet& carpet) {
    // Rows count from 1 here and reels from 0, so the reels 1..4 named above are the values 0 to
    // 3. For a horizontal carpet a draw of 5 gives 5 % 3 + 1 = row 3, and a draw of 6 gives 6 & 3
    // = reel 2. The first cell stops short of the edge in its own axis to leave room for the
    // second.
    if (carpet.horizontal) {
        carpet.row = static_cast<int32_t>(RandomUInt32() % 3u) + 1;
        carpet.reel = static_cast<int32_t>(RandomUInt32() & 3u);
    } else {
        carpet.reel = static_cast<int32_t>(RandomUInt32() & 3u);
        carpet.row = static_cast<int32_t>(RandomUInt32() & 1u) + 1;
    }
}

} // namespace

void VideoSlotVelloran::DrawCarpetPlace(FlyingCarpet& carpet) {
    // The axis has to be settled first, since it decides which ranges the cell is drawn from.
    carpet.horizontal = (RandomUInt32() & 1u) == 0;
    DrawVelloranCarpetCell(carpet);
}

// Compares both cells of the second carpet with both cells of the first, so carpets that cross at
// a single cell count as overlapping. Both places must have been drawn before the call.
bool VideoSlotVelloran::CarpetsOverlap() const {
    const FlyingCarpet& a = carpets_[0];
    const FlyingCarpet& b = carpets_[1];
    auto onFirst = [&a](int reel, int row) {
        return (reel == a.reel && row == a.row) || (reel == a.SecondReel() && row == a.SecondRow());
    };
    return onFirst(b.reel, b.row) || onFirst(b.SecondReel(), b.SecondRow());
}

// Binds carpet k's image to one of its own movies and starts it from frame 0. The image gets a
// plain pointer while carpetMovies_ keeps ownership, which is why DestroyControls unbinds the
// images first. UpdateInGameBonusScreen uses the remembered movie number to see whether the flight
// is over. The offsets dx and dy are pixels from the centre of the carpet's first cell.
void VideoSlotVelloran::ShowCarpetMovie(int k, int32_t movie, bool loop, float dx, float dy) {
    FlyingCarpet& carpet = carpets_[k];
    carpet.movie = movie;
    VarnixBinkVideo* video = carpetMovies_[k][movie].get();
    carpet.image.SetBinkVideo(video);
    carpet.image.SetPositionToPoint(PixelOffset(CellCentre(carpet.reel, carpet.row), dx, dy));
    // Without a loaded movie there is nothing to play, and UpdateInGameBonusScreen then counts
    // that flight as finished.
    if (video) {
        video->ShowFrame(0);
        video->Play(loop);
    }
}

// Draws the places, starts the flights and empties the award list. The wild cells are not marked
// yet: LandCarpets does that once UpdateInGameBonusScreen finds the flights over.
void VideoSlotVelloran::StartInGameBonus() {
    carpetState_ = T::CarpetsFlyingIn;
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int row = 1; row <= T::RowCount; ++row)
            if (IsLamp(liveReels_[reel].cells[row].symbol)) SetCellState(reel, row, CellAnimated);
    // Read before this spin's lamps are collected, so a Gold lamp found now brings its carpet from
    // the next spin on.
    const int carpets = secondCarpetEarned_ ? 2 : 1;
    for (int k = 0; k < carpets; ++k) {
        FlyingCarpet& carpet = carpets_[k];
        // Carpet 0 gets its place in the first pass, so it is there to be tested against in the
        // second. The redraw has somewhere to go: the first carpet's two cells cannot touch all
        // three rows or all four reels that a first cell may take.
        DrawCarpetPlace(carpet);
        // The second carpet never lies on a cell of the first: its cell is drawn again in its axis.
        while (k == 1 && CarpetsOverlap())
            DrawVelloranCarpetCell(carpet);
        if (carpet.horizontal)
            ShowCarpetMovie(k, T::CarpetHorizontalFlyIn, false, T::HorizontalFlyInDx, T::HorizontalFlyInDy);
        else
            ShowCarpetMovie(k, T::CarpetVerticalFlyIn, false, T::VerticalFlyInDx, T::VerticalFlyInDy);
        PlayOwn(T::SoundCarpetFlyInFirst + k, "Bonus/VuskCarpetFlyIn.ogg");
        // Undoes the fade to 0 that OnSpinStarted set going.
        carpet.image.SetAlpha(1.0f);
    }
    lampPopUp_.SetAlpha(0.0f);
    lampAwards_.clear();
    lampAwardIndex_ = 0;
}

// Swaps each fly-in for its looping movie at the same cell, with offsets of its own, and marks
// both cells as wild. It has to run before any award is applied, since an applied Gold lamp would
// raise the carpet count to 2 here and land a carpet that did not fly in.
void VideoSlotVelloran::LandCarpets() {
    const int carpets = secondCarpetEarned_ ? 2 : 1;
    for (int k = 0; k < carpets; ++k) {
        FlyingCarpet& carpet = carpets_[k];
        if (carpet.horizontal)
            ShowCarpetMovie(k, T::CarpetHorizontalLoop, true, T::HorizontalLoopDx, T::HorizontalLoopDy);
        else
            ShowCarpetMovie(k, T::CarpetVerticalLoop, true, T::VerticalLoopDx, T::VerticalLoopDy);
        wildCells_[carpet.reel][carpet.row] = true;
        wildCells_[carpet.SecondReel()][carpet.SecondRow()] = true;
    }
}

// Tells whether any lamp counts under the carpets; the callers compare the result with LampNone
// only. A later test overrides an earlier one, so a red lamp under the second carpet hides a blue
// one under the first, and the full list has to come from CollectLampAwards. The conditions must
// match that method's: Gold counts under the first carpet, and only until the second is earned.
int32_t VideoSlotVelloran::LampUnderCarpets() const {
    auto under = [this](const FlyingCarpet& c, int lamp) {
        return liveReels_[c.reel].cells[c.row].symbol == lamp ||
               liveReels_[c.SecondReel()].cells[c.SecondRow()].symbol == lamp;
    };
    int32_t colour = T::LampNone;
    const FlyingCarpet& first = carpets_[0];
    if (under(first, T::SymbolBlueLamp))
        colour = T::LampBlue;
    else if (under(first, T::SymbolRedLamp))
        colour = T::LampRed;
    else if (under(first, T::SymbolGoldLamp) && !secondCarpetEarned_)
        colour = T::LampGold;
    if (secondCarpetEarned_) {
        const FlyingCarpet& second = carpets_[1];
        if (under(second, T::SymbolBlueLamp))
            colour = T::LampBlue;
        else if (under(second, T::SymbolRedLamp))
            colour = T::LampRed;
    }
    return colour;
}

// Turns one lamp into one award. Gold has a single outcome; for the others k is 0 to 2 and settles
// both kind and amount. A red lamp with k = 1 gives LampAwardMultiplier1 + 1 and an amount of 2,
// so the three kinds of a colour must stay consecutive.
void VideoSlotVelloran::AddLampAward(int32_t colour, int32_t reel, int32_t row) {
    LampAward award;
    award.reel = reel;
    award.row = row;
    if (colour == T::LampGold) {
        award.kind = T::LampAwardCarpet;
        award.amount = 0;
    } else {
        const int32_t k = static_cast<int32_t>(RandomUInt32() % 3u);
        award.kind = (colour == T::LampRed ? T::LampAwardMultiplier1 : T::LampAwardSpins1) + k;
        award.amount = k + 1;
    }
    lampAwards_.push_back(award);
}

// Makes an award for every lamp cell that counts, so two blue lamps under one carpet give two
// awards, each with its own draw. The order of the calls below is the order of the pop-ups.
void VideoSlotVelloran::CollectLampAwards() {
    lampAwards_.clear();
    lampAwardIndex_ = 0;
    auto collect = [this](const FlyingCarpet& c, int lamp, int32_t colour) {
        if (liveReels_[c.reel].cells[c.row].symbol == lamp) AddLampAward(colour, c.reel, c.row);
        if (liveReels_[c.SecondReel()].cells[c.SecondRow()].symbol == lamp)
            AddLampAward(colour, c.SecondReel(), c.SecondRow());
    };
    collect(carpets_[0], T::SymbolBlueLamp, T::LampBlue);
    collect(carpets_[0], T::SymbolRedLamp, T::LampRed);
    if (!secondCarpetEarned_) {
        collect(carpets_[0], T::SymbolGoldLamp, T::LampGold);
    } else {
        collect(carpets_[1], T::SymbolBlueLamp, T::LampBlue);
        collect(carpets_[1], T::SymbolRedLamp, T::LampRed);
    }
}

// Carries out the award and adds a record of it. It must run once for each award, because spins
// and multiplier are added up.
void VideoSlotVelloran::ApplyLampAward(const LampAward& award) {
    WinRecord record;
    record.kind = WinKindCellList;
    // With line -1 and an amount of 0 the record stands for no payline and no credits; it names
    // the lamp's cell and carries the text.
    record.line = -1;
    record.count = 1;
    record.amount = 0;
    record.cells = {CellPos{award.reel, award.row}};
    // The kinds are compared as ranges, so they must stay in the order spins, multipliers, carpet.
    if (award.kind <= T::LampAwardSpins3) {
        freeSpinsLeft_ += award.amount;
        record.symbols = {T::SymbolBlueLamp};
        record.text = (award.amount == 1 ? "Spin Added:" : "Spins Added:") + std::to_string(award.amount);
    } else if (award.kind <= T::LampAwardMultiplier3) {
        freeSpinMultiplier_ += award.amount;
        record.symbols = {T::SymbolRedLamp};
        record.text = "Multiplier Increased:" + std::to_string(award.amount);
    } else {
        secondCarpetEarned_ = true;
        record.symbols = {T::SymbolGoldLamp};
        record.text = "Carpet Added";
    }
    AddWin(record);
    if (developerMode_) Platform::LogLine("Dev Mode: Velloran lamp award " + record.text);
}

// Starts the pop-up for the award at lampAwardIndex_, or ends the carpets when the list is used
// up. The award is not applied here but when the pop-up has arrived, in UpdateInGameBonusScreen.
void VideoSlotVelloran::ShowNextLampAward() {
    if (lampAwardIndex_ >= static_cast<int32_t>(lampAwards_.size())) {
        EndCarpets();
        return;
    }
    const LampAward& award = lampAwards_[static_cast<size_t>(lampAwardIndex_)];
    carpetState_ = T::LampAwardRising;
    if (award.kind <= T::LampAwardSpins3)
        PlayOwn(T::SoundAddSpins, "Bonus/VuskAddSpins.ogg");
    else if (award.kind <= T::LampAwardMultiplier3)
        PlayOwn(T::SoundAddMult, "Bonus/VuskAddMult.ogg");
    else
        PlayOwn(T::SoundAddCarpet, "Bonus/VuskAddCarpet.ogg");
    // The kind doubles as the index of the image, in the order in which LoadStep stores them.
    lampPopUp_.SetTexture(lampPopUpImages_[award.kind]);
    lampPopUp_.SetPositionToPoint(CellCentre(award.reel, award.row));
    lampPopUp_.SetAlpha(1.0f);
    // Grows from nothing while it flies from the lamp's cell to the target; both moves last
    // PopUpFlightMs and so end together.
    lampPopUp_.ScaleFromTo(0.0f, 1.0f, T::PopUpFlightMs);
    lampPopUp_.MoveToPoint(VarnixPoint{T::PopUpTargetX / 1024.0f, T::PopUpTargetY / 768.0f}, T::PopUpFlightMs);
}

void VideoSlotVelloran::EndCarpets() {
    // Set before the screen is closed: in any other step, UpdateInGameBonusScreen under Insta()
    // would finish the carpets a second time.
    carpetState_ = T::CarpetIdle;
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int row = 1; row <= T::RowCount; ++row)
            if (IsLamp(liveReels_[reel].cells[row].symbol)) SetCellState(reel, row, CellShown);
    if (developerMode_)
        Platform::LogLine("Dev Mode: Velloran carpets landed, multiplier " + std::to_string(freeSpinMultiplier_) +
                          ", spins left " + std::to_string(freeSpinsLeft_));
    EndInGameBonusScreen();
}

// The updates come first because the steps below wait for them: UpdateReelScreen advances the
// carpet movies, and lampPopUp_ its own flight. The path is flying in, then rising, shown and
// returning for each award, until ShowNextLampAward finds none left.
void VideoSlotVelloran::UpdateInGameBonusScreen() {
    lampPopUp_.Update();
    UpdateReelMotion();
    UpdateReelScreen();
    // The developer's insta-spin and auto play do not wait for the flights.
    if (Insta() && carpetState_ != T::CarpetIdle) {
        FinishCarpetsAtOnce();
        return;
    }
    switch (carpetState_) {
    case T::CarpetsFlyingIn: {
        const VarnixBinkVideo* first = carpetMovies_[0][carpets_[0].movie].get();
        const VarnixBinkVideo* second = carpetMovies_[1][carpets_[1].movie].get();
        if (first && first->IsPlaying()) return;
        // Both flights must be over before either carpet lands.
        if (secondCarpetEarned_ && second && second->IsPlaying()) return;
        LandCarpets();
        if (LampUnderCarpets() == T::LampNone) {
            EndCarpets();
            return;
        }
        CollectLampAwards();
        ShowNextLampAward();
        return;
    }
    case T::LampAwardRising:
        if (lampPopUp_.IsAnimating()) return;
        carpetState_ = T::LampAwardShown;
        stateTimer_ = timeGetTime();
        // From this step on the current award counts as applied, which is why FinishCarpetsAtOnce
        // skips it in the shown and returning steps.
        ApplyLampAward(lampAwards_[static_cast<size_t>(lampAwardIndex_)]);
        return;
    case T::LampAwardShown: {
        // The unsigned difference stays right when the millisecond clock wraps round to 0.
        if (timeGetTime() - stateTimer_ <= T::AwardShowMs) return;
        carpetState_ = T::LampAwardReturning;
        const LampAward& award = lampAwards_[static_cast<size_t>(lampAwardIndex_)];
        lampPopUp_.MoveToPoint(CellCentre(award.reel, award.row), T::PopUpFlightMs);
        lampPopUp_.ScaleFromTo(1.0f, 0.0f, T::PopUpFlightMs);
        return;
    }
    case T::LampAwardReturning:
        if (lampPopUp_.IsAnimating()) return;
        ++lampAwardIndex_;
        ShowNextLampAward();
        return;
    default:
        return;
    }
}

// Carries out what the current step still has outstanding: landing and collecting if the carpets
// are in the air, otherwise just the awards not yet applied.
void VideoSlotVelloran::FinishCarpetsAtOnce() {
    size_t next = static_cast<size_t>(lampAwardIndex_);
    switch (carpetState_) {
    case T::CarpetsFlyingIn:
        LandCarpets();
        lampAwards_.clear();
        if (LampUnderCarpets() != T::LampNone) CollectLampAwards();
        next = 0;
        break;
    case T::LampAwardShown:
    case T::LampAwardReturning:
        ++next; // the award on show is already applied
        break;
    // A rising pop-up's award has not been applied yet, so next stays on it and the loop below
    // starts there.
    default:
        break;
    }
    for (; next < lampAwards_.size(); ++next)
        ApplyLampAward(lampAwards_[next]);
    lampAwardIndex_ = static_cast<int32_t>(lampAwards_.size());
    lampPopUp_.SetAlpha(0.0f);
    EndCarpets();
}

void VideoSlotVelloran::EvaluateFreeSpinAtOnce() {
    // As after the reels' stop: the carpets drawn and landed, every lamp under them applied (with its
    // record), then the spin's lines and scatters at the raised multiplier.
    const int carpets = secondCarpetEarned_ ? 2 : 1;
    // Places are drawn by the same rules as in StartInGameBonus, but without movies, sounds or
    // pop-ups.
    for (int k = 0; k < carpets; ++k) {
        DrawCarpetPlace(carpets_[k]);
        while (k == 1 && CarpetsOverlap())
            DrawVelloranCarpetCell(carpets_[k]);
    }
    for (int k = 0; k < carpets; ++k) {
        const FlyingCarpet& carpet = carpets_[k];
        wildCells_[carpet.reel][carpet.row] = true;
        wildCells_[carpet.SecondReel()][carpet.SecondRow()] = true;
    }
    // Needed because CollectLampAwards, which also clears the list, is skipped when no lamp lies
    // under the carpets; the last spin's awards would otherwise be applied again.
    lampAwards_.clear();
    if (LampUnderCarpets() != T::LampNone) CollectLampAwards();
    // The list is complete before the first award is applied. CollectLampAwards reads
    // secondCarpetEarned_, which a Gold award sets, so mixing the two would change which carpets
    // are looked at.
    for (const LampAward& award : lampAwards_)
        ApplyLampAward(award);
    lampAwardIndex_ = static_cast<int32_t>(lampAwards_.size());
    EvaluatePaylines();
    EvaluateScatters();
}

void VideoSlotVelloran::DrawInGameBonusScreen() {
    // The reel screen's layers; the carpets come in through DrawForeground, the lamp pop-up last
    // among them.
    DrawStandardInGameBonusScreen(*this);
}
