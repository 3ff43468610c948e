// VideoSlotVozovera: the pumpkin patch (the bonus game, screen 3). Twelve pumpkins in three rows; five
// picks, each paying its value of the total bet; the witch adds five picks. A click collects the total.
#include "machines/downloads/Vozovera/VideoSlotVozovera.h"

#include "engine/GUIEvent.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "progress/StatsManager.h"

#include <string>
#include <utility>

namespace T = VideoSlotVozoveraTables;

// Compares by order, so the patch's steps must stay together in the enum, with StepPickPumpkin
// first and StepShowTotal last. Input, update and the instant play-out all rely on this test.
bool VideoSlotVozovera::IsPatchRunning() const {
    return screen_ == ScreenBonusGame && machineState_ >= StepPickPumpkin && machineState_ <= StepShowTotal;
}

void VideoSlotVozovera::StartBonusGame() {
    // The session window stays hidden during the patch.
    if (StatsManager* stats = GetStatsManager()) stats->CloseSlotSessionWindow();
    machineState_ = StepPickPumpkin;
    bonusGameTotal_ = 0;
    ClearBonusAward();
    promptVariant_ = static_cast<int32_t>(RandomUInt32() % 3);
    // -1 stands for no pumpkin. UpdatePumpkins lets a pumpkin become hovered only while
    // hoveredPumpkin_ is -1.
    hoveredPumpkin_ = pickedPumpkin_ = -1;
    picksLeft_ = T::StartingPicks;
    fiveMorePicksShown_ = 0;
    witchTween_.SetPosition(T::WitchStartX / PixelBasisWidth, T::WitchY / PixelBasisHeight);
    // Deals the pumpkins before the developer log below reads their positions.
    SetUpPumpkinPatch();
    // Sound 5 is the music and 12 the ambience. Both loop until CollectPatch fades them out.
    for (int sound : {5, 12})
        if (machineSounds_[sound]) machineSounds_[sound]->FadeIn(static_cast<int>(T::MusicFadeMs), 100, FadeInPlayLooped);
    if (skyMovie_) {
        skyMovie_->ShowFrame(0);
        skyMovie_->Play(true);
    }
    if (developerMode_) {
        Platform::LogLine("Dev Mode: Vozovera bonus triggered: " + std::to_string(picksLeft_) + " picks");
        for (int i = 0; i < T::PumpkinCount; ++i)
            Platform::LogLine("Dev Mode: Vozovera pumpkin " + std::to_string(i) + " at " +
                              std::to_string(static_cast<int>(pumpkins_[i].x * PixelBasisWidth)) + " " +
                              std::to_string(static_cast<int>(pumpkins_[i].y * PixelBasisHeight)));
    }
}

// Deals the round in three passes: place and value for each pumpkin, then the shuffle that hides
// the witch, then the value texts, which need the final positions and values.
void VideoSlotVozovera::SetUpPumpkinPatch() {
    const uint32_t now = timeGetTime();
    int column = static_cast<int>(RandomUInt32() % T::ColumnCount);
    for (int row = 0; row < 3; ++row) {
        // Marks the columns taken in this row and starts empty for the next. The column itself
        // carries over, so a row's first pumpkin stands in the column where the row before ended.
        bool marked[T::ColumnCount] = {};
        for (int k = 0; k < T::PumpkinsPerRow; ++k) {
            const int i = row * T::PumpkinsPerRow + k;
            PumpkinRecord& p = pumpkins_[i];
            p.state = PumpkinIdle;
            // A random first frame keeps the idle pumpkins from moving in step.
            p.frame = static_cast<int32_t>(RandomUInt32() % T::IdleFrames);
            p.frameTime = now;
            p.value = T::PumpkinValues[RandomUInt32() % T::ValueDraws];
            // 1 is the witch, 0 a value. She starts at pumpkin 0 and the swaps below move her.
            p.content = i == 0 ? 1 : 0;
            p.look = static_cast<int32_t>(RandomUInt32() % T::LookCount);
            // Draws again until a free column turns up. This ends only if a row has no more
            // pumpkins than there are columns.
            while (marked[column])
                column = static_cast<int>(RandomUInt32() % T::ColumnCount);
            marked[column] = true;
            const float x = T::ColumnX[column];
            const float y = T::RowBaseY[row] + static_cast<float>(RandomFraction()) * T::RowRangeY[row];
            const float s = T::RowScale[row];
            p.options = Varnix2DDrawOptions();
            p.options.scale = s;
            p.x = x / PixelBasisWidth;
            p.y = y / PixelBasisHeight;
            // The box holds width, height and the offset of its centre from the pumpkin's
            // position, all scaled by the row. For a width of 200, an offset of 10, scale 0.5 and
            // x 400, the left edge is 400 + 5 - 50 = 355 and the width 100. hitRect keeps left,
            // top, width and height as fractions of the screen.
            const float* box = T::LookBoxes[p.look];
            p.hitRect[0] = (x + box[2] * s - box[0] * s / 2.0f) / PixelBasisWidth;
            p.hitRect[1] = (y + box[3] * s - box[1] * s / 2.0f) / PixelBasisHeight;
            p.hitRect[2] = box[0] * s / PixelBasisWidth;
            p.hitRect[3] = box[1] * s / PixelBasisHeight;
        }
    }
    // The witch goes to a random pumpkin; her pumpkin's value is dealt and never paid.
    for (int n = 0; n < T::PatchSwaps; ++n) {
        // Both numbers may be the same, which changes nothing. Swapping keeps exactly one witch in
        // the patch, however many swaps are made.
        const uint32_t a = RandomUInt32() % T::PumpkinCount;
        const uint32_t b = RandomUInt32() % T::PumpkinCount;
        std::swap(pumpkins_[a].content, pumpkins_[b].content);
    }
    for (int i = 0; i < T::PumpkinCount; ++i) {
        PumpkinRecord& p = pumpkins_[i];
        if (VarnixTextArea* text = pumpkinValueTexts_[i].get()) {
            // Moves the corner back by half the text's 315 x 95 size, so the value is centred on
            // the pumpkin.
            text->SetPosition(p.x - 315.0f / PixelBasisWidth / 2.0f, p.y - 95.0f / PixelBasisHeight / 2.0f);
            text->SetText(std::to_string(p.value) + ":");
        }
        p.valueGrowing = 0;
        p.valueTween.SetPosition(0.0f, 0.0f);
    }
}

// Sets the state and whatever goes with entering it: sound, first frame, font. PumpkinOpened has
// no case here; UpdatePumpkins starts its value after the call. PlayPatchAtOnce writes the state
// directly and so stays silent.
void VideoSlotVozovera::SetPumpkinState(int i, int32_t state) {
    PumpkinRecord& p = pumpkins_[i];
    p.state = state;
    const uint32_t now = timeGetTime();
    switch (state) {
    case PumpkinIdle:
        p.frame = static_cast<int32_t>(RandomUInt32() % 20);
        p.frameTime = now;
        break;
    case PumpkinHovered:
        PlayMachineSound(13 + static_cast<int>(RandomUInt32() % 5));
        p.frame = 0;
        p.frameTime = now;
        break;
    case PumpkinOpening:
        // The text areas outlive a round, and the last one may have left this text in the grey
        // font.
        if (pumpkinValueTexts_[i]) pumpkinValueTexts_[i]->SetFont(multiplierFont_.get());
        PlayMachineSound(21 + static_cast<int>(RandomUInt32() % 3));
        p.frame = 0;
        p.frameTime = now;
        break;
    case PumpkinShownUnpicked:
        if (pumpkinValueTexts_[i]) pumpkinValueTexts_[i]->SetFont(multiplierFontGrey_.get());
        // The tween's x runs from the 0 set at the deal up to the pumpkin's own scale, so values
        // in different rows end at different sizes.
        p.valueTween.MoveTo(p.options.scale, 0.0f, T::ValueGrowMs);
        p.valueGrowing = 1;
        break;
    default:
        break;
    }
}

namespace {

// The sound of a pumpkin's value: 1, 2, 4, 5 and 10 play machine sounds 7..11.
int ValueSound(int32_t value) {
    // 10 has no case of its own and takes the default, as would a value not listed here.
    switch (value) {
    case 1:
        return 7;
    case 2:
        return 8;
    case 4:
        return 9;
    case 5:
        return 10;
    default:
        return 11;
    }
}

} // namespace

// Runs once a frame, before the step logic in UpdateBonusGameScreen, which waits for the states
// and the valueGrowing flags set here.
void VideoSlotVozovera::UpdatePumpkins() {
    const uint32_t now = timeGetTime();
    const VarnixPoint mouse = GetMousePosition();
    for (int i = 0; i < T::PumpkinCount; ++i) {
        PumpkinRecord& p = pumpkins_[i];
        if (p.valueGrowing) {
            // A picked value is paid when its growth ends. The flag is cleared in the same pass,
            // so it's paid once: value 4 at a total bet of 50 adds 200. Unpicked values grow too,
            // but their state keeps them out of the total.
            if (p.valueTween.GetProgress() >= 1.0f) {
                p.valueGrowing = 0;
                if (p.state == PumpkinOpened) bonusGameTotal_ += static_cast<int64_t>(p.value) * TotalBet();
            } else {
                p.valueTween.Update();
            }
        }
        // Unsigned subtraction gives the right distance even when the millisecond clock wraps
        // round to 0.
        const bool step = now - p.frameTime > T::PumpkinFrameMs;
        const bool inside = IsPointInRect(mouse.x, mouse.y, p.hitRect[0], p.hitRect[1], p.hitRect[2], p.hitRect[3]);
        switch (p.state) {
        case PumpkinIdle:
            // One pumpkin is hovered at a time. Where hit areas overlap, the lower index gets the
            // mouse first and keeps it until the mouse leaves its area.
            if (machineState_ == StepPickPumpkin && hoveredPumpkin_ == -1 && inside) {
                hoveredPumpkin_ = i;
                SetPumpkinState(i, PumpkinHovered);
                break;
            }
            if (step) {
                p.frameTime = now;
                p.frame = p.frame >= T::IdleFrames - 1 ? 0 : p.frame + 1;
            }
            break;
        case PumpkinHovered:
            if (step) {
                p.frameTime = now;
                p.frame = p.frame >= T::HoverFrames - 1 ? 0 : p.frame + 1;
            }
            // Tested only while a pick is awaited, so a pumpkin that is hovered in another step
            // stays so until picking resumes.
            if (machineState_ == StepPickPumpkin && !inside) {
                SetPumpkinState(i, PumpkinIdle);
                hoveredPumpkin_ = -1;
            }
            break;
        case PumpkinOpening:
            if (!step) break;
            p.frameTime = now;
            // Frames run from 0 to OpenFrames - 1, and the last is held for one more step before
            // the pumpkin counts as open.
            if (p.frame + 1 > T::OpenFrames - 1) {
                p.frame = T::OpenFrames - 1;
                SetPumpkinState(i, PumpkinOpened);
                // The witch's pumpkin starts no value, so its valueGrowing stays 0 and the step
                // logic can go straight on to her flight.
                if (p.content == 0) {
                    PlayMachineSound(ValueSound(p.value));
                    p.valueTween.MoveTo(p.options.scale, 0.0f, T::ValueGrowMs);
                    p.valueGrowing = 1;
                }
            } else {
                ++p.frame;
            }
            break;
        default:
            break;
        }
    }
}

// The context is the machine that makeHandler passed to SetCallback.
void VideoSlotVozovera::PumpkinPatchInputCallback(void* context, GUIEvent event) {
    if (auto* machine = static_cast<VideoSlotVozovera*>(context)) machine->OnPumpkinPatchInput(event);
}

void VideoSlotVozovera::OnPumpkinPatchInput(const GUIEvent& event) {
    // Reacts to the release of the left button. Releases during opening, flight or reveal match
    // neither branch below and do nothing.
    if (event.eventCode != GUIEventLeftReleased || !IsPatchRunning()) return;
    if (machineState_ == StepPickPumpkin) {
        const VarnixPoint mouse = GetMousePosition();
        for (int i = 0; i < T::PumpkinCount; ++i) {
            const PumpkinRecord& p = pumpkins_[i];
            // The pumpkin must already be hovered, which UpdatePumpkins does, and the mouse is
            // tested again because it may have moved since that update.
            if (p.state == PumpkinHovered &&
                IsPointInRect(mouse.x, mouse.y, p.hitRect[0], p.hitRect[1], p.hitRect[2], p.hitRect[3])) {
                PickPumpkin(i);
                return;
            }
        }
    } else if (machineState_ == StepShowTotal) {
        CollectPatch();
        EndBonusScreen();
    }
}

void VideoSlotVozovera::PickPumpkin(int i) {
    // The pick is spent at once, but whether it was the last is decided after the pumpkin has
    // opened. Leaving StepPickPumpkin here blocks further picks until then.
    --picksLeft_;
    machineState_ = StepOpenPumpkin;
    pickedPumpkin_ = i;
    SetPumpkinState(i, PumpkinOpening);
}

void VideoSlotVozovera::UpdateBonusGameScreen() {
    if (!IsPatchRunning()) return;
    // The developer's insta-spin and auto play make the picks at random and collect at once.
    if (developerMode_ && (instaSpin_ || autoPlay_)) {
        PlayPatchOutAtOnce();
        return;
    }
    const uint32_t now = timeGetTime();
    if (skyMovie_) skyMovie_->Update();
    UpdatePumpkins();
    switch (machineState_) {
    case StepOpenPumpkin: {
        const PumpkinRecord& picked = pumpkins_[pickedPumpkin_];
        // Waits for the opening and for the value's growth. UpdatePumpkins clears the flag in the
        // pass that pays, so the total is up to date beyond this line.
        if (picked.state != PumpkinOpened || picked.valueGrowing) break;
        // Tested before the picks left, so a witch found with the last pick doesn't end the patch:
        // 0 picks left become 5 after her flight.
        if (picked.content == 1) {
            machineState_ = StepWitchFlight;
            PlayMachineSound(18 + static_cast<int>(RandomUInt32() % 3));
            witchTween_.SetPosition(T::WitchStartX / PixelBasisWidth, T::WitchY / PixelBasisHeight);
            witchTween_.MoveTo(T::WitchEndX / PixelBasisWidth, T::WitchY / PixelBasisHeight, T::WitchFlightMs);
            // The fade stays at 0 until the flight is half done.
            fadeTween_.SetPosition(0.0f, 0.0f);
            fiveMorePicksShown_ = 0;
            for (VarnixBinkVideo* movie : {witchMovie_.get(), dustMovie_.get()})
                if (movie) {
                    movie->ShowFrame(0);
                    movie->Play(true);
                }
        } else if (picksLeft_ == 0) {
            machineState_ = StepRevealRest;
            for (int i = 0; i < T::PumpkinCount; ++i)
                if (pumpkins_[i].state != PumpkinOpened) SetPumpkinState(i, PumpkinShownUnpicked);
            fadeTween_.SetPosition(0.0f, 0.0f);
            fadeTween_.MoveTo(1.0f, 0.0f, T::RevealFadeMs);
            stateTimer_ = now;
        } else {
            machineState_ = StepPickPumpkin;
            // Both must be cleared. The picked pumpkin is no longer in the hovered state and so
            // can't reset hoveredPumpkin_ itself, and no other pumpkin could be hovered while it
            // was set.
            pickedPumpkin_ = hoveredPumpkin_ = -1;
            promptVariant_ = static_cast<int32_t>(RandomUInt32() % 3);
        }
        break;
    }
    case StepWitchFlight:
        if (witchTween_.GetProgress() < 1.0f) {
            // Renewed in each frame of the flight, so the settling time below counts from its end.
            stateTimer_ = now;
            witchTween_.Update();
            // The flag lets the fade start once, in the first frame at or past the halfway point.
            if (witchTween_.GetProgress() >= 0.5f && !fiveMorePicksShown_) {
                fadeTween_.MoveTo(1.0f, 0.0f, T::RevealFadeMs);
                fiveMorePicksShown_ = 1;
            }
        }
        fadeTween_.Update();
        for (VarnixBinkVideo* movie : {witchMovie_.get(), dustMovie_.get()})
            if (movie) movie->Update();
        if (witchTween_.GetProgress() >= 1.0f && now - stateTimer_ > T::WitchSettleMs) {
            machineState_ = StepPickPumpkin;
            picksLeft_ += T::WitchPicks;
            pickedPumpkin_ = hoveredPumpkin_ = -1;
            promptVariant_ = static_cast<int32_t>(RandomUInt32() % 3);
        }
        break;
    case StepRevealRest:
        // The same timing as in the flight: the timer is renewed while the values fade in, and
        // RevealHoldMs runs from the end of the fade.
        if (fadeTween_.GetProgress() < 1.0f) {
            stateTimer_ = now;
            fadeTween_.Update();
        } else if (now - stateTimer_ > T::RevealHoldMs) {
            // One tween serves both fades, so it goes back to 0 before it brings in the total.
            fadeTween_.SetPosition(0.0f, 0.0f);
            machineState_ = StepShowTotal;
            fadeTween_.MoveTo(1.0f, 0.0f, T::RevealFadeMs);
        }
        break;
    // Nothing moves the patch on from here except a click, which OnPumpkinPatchInput turns into
    // the collection.
    case StepShowTotal:
        if (fadeTween_.GetProgress() < 1.0f) fadeTween_.Update();
        break;
    default:
        break;
    }
}

// Awards and records the total but leaves the screen open; the click handler and
// PlayPatchOutAtOnce call EndBonusScreen afterwards.
void VideoSlotVozovera::CollectPatch() {
    machineState_ = StepNoFeature;
    AwardBonus();
    RecordFeatureRound(PatchBlockOffset, bonusGameTotal_);
    ShowSessionStats();
    for (int sound : {5, 12})
        if (VarnixSample* s = machineSounds_[sound].get())
            s->FadeOut(static_cast<int>(T::MusicFadeMs), s->GetVolume(), FadeEndStop);
}

void VideoSlotVozovera::PlayPatchOutAtOnce() {
    PlayPatchAtOnce();
    EndBonusScreen();
}

// Finishes the patch from whatever step it is in, without sounds or animation, by settling what is
// under way and then spending the picks left.
void VideoSlotVozovera::PlayPatchAtOnce() {
    if (!IsPatchRunning()) return;
    const int64_t bet = TotalBet();
    // Values already growing count now; a pumpkin opening shows what it hides.
    for (PumpkinRecord& p : pumpkins_) {
        // Has to run before the loop that opens pumpkins below, so that a value is counted in one
        // of the two and not in both. Clearing the flag keeps UpdatePumpkins from paying it later.
        if (p.valueGrowing && p.state == PumpkinOpened) bonusGameTotal_ += static_cast<int64_t>(p.value) * bet;
        p.valueGrowing = 0;
    }
    // The witch picked and not yet flown owes her picks.
    const bool witchOwed = machineState_ == StepWitchFlight ||
                           (machineState_ == StepOpenPumpkin && pickedPumpkin_ >= 0 && pumpkins_[pickedPumpkin_].content == 1);
    for (PumpkinRecord& p : pumpkins_) {
        // An opening pumpkin has already cost its pick, so it is settled here without touching
        // picksLeft_. If it hides the witch, her picks are added after the loop.
        if (p.state != PumpkinOpening) continue;
        p.state = PumpkinOpened;
        if (p.content == 0) bonusGameTotal_ += static_cast<int64_t>(p.value) * bet;
    }
    if (witchOwed) picksLeft_ += T::WitchPicks;
    // The picks left, each a pumpkin not yet opened at random.
    while (picksLeft_ > 0) {
        int closed = 0;
        for (const PumpkinRecord& p : pumpkins_)
            closed += p.state != PumpkinOpened;
        // Ends the loop when picks outnumber pumpkins, and keeps the remainder below from dividing
        // by 0.
        if (closed == 0) break;
        int nth = static_cast<int>(RandomUInt32() % static_cast<uint32_t>(closed));
        int i = 0;
        // Walks to the closed pumpkin with nth closed ones before it. Opened ones are passed
        // without lowering nth, because the second test is then skipped. With 0 and 2 open and nth
        // 1, it passes 0, counts 1, passes 2 and stops at 3.
        while (pumpkins_[i].state == PumpkinOpened || nth-- > 0)
            ++i;
        --picksLeft_;
        pumpkins_[i].state = PumpkinOpened;
        // Finding the witch lengthens the loop by her picks and pays nothing.
        if (pumpkins_[i].content == 1)
            picksLeft_ += T::WitchPicks;
        else
            bonusGameTotal_ += static_cast<int64_t>(pumpkins_[i].value) * bet;
    }
    picksLeft_ = 0;
    // The state is written directly, so no grey values start growing as they would through
    // SetPumpkinState.
    for (PumpkinRecord& p : pumpkins_)
        if (p.state != PumpkinOpened) p.state = PumpkinShownUnpicked;
    CollectPatch();
}
