// VideoSlotRevereraz: the ghosts over the reels and the haunted-house bonus screen.
#include "machines/downloads/Revereraz/VideoSlotRevereraz.h"

#include "engine/ControlRegistry.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/Varnix2DDrawOptions.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotRevererazTables;

namespace {

// Rows count from 0 at the top of the visible window, while GetCellRect is asked for row + 1, the
// same shift StartInGameBonus uses when it reads stop + k with k from 1. So row 0 asks for cell 1.
VarnixPoint CellCentre(const VideoSlotMachine& machine, int reel, int row) {
    VarnixRect rect{};
    machine.GetCellRect(rect, reel, row + 1);
    return GetRectCentre(rect.x, rect.y, rect.width, rect.height);
}

} // namespace

// A single movie serves all the wild cells: it is advanced once per call and the same frame is
// then drawn at each cell, so the overlays move in step. An Update inside the loops would speed
// the movie up with the number of ghosts.
void VideoSlotRevereraz::DrawReelOverlay() {
    if (!inFreeSpins_) return;
    VarnixBinkVideo* loop = ghostLoopVideo_.get();
    if (!loop) return;
    if (!loop->IsPlaying()) loop->Play(true);
    loop->Update();
    for (int r = 0; r < T::ReelCount; ++r)
        for (int row = 0; row < T::RowCount; ++row)
            if (IsGhostWild(r, row)) loop->DrawAtPoint(CellCentre(*this, r, row));
}

// The order of the calls is the paint order. The ghost under way goes over reels, paylines and the
// money panel, but under the player frames and the foreground. Cells that are already wild get
// their overlay from DrawReelOverlay; the block below adds the one cell still being revealed.
void VideoSlotRevereraz::DrawInGameBonusScreen() {
    DrawReelPlate();
    DrawCaseBackground();
    DrawExtraAnimations();
    DrawCaseButtons();
    DrawMeters();
    DrawStatusTexts();
    DrawReelSymbols();
    DrawReelOverlay();
    DrawPaylines();
    DrawAfterPaylinesHook();
    DrawOverlayImages();
    DrawInsertMoneyPanel();
    // The ghost being revealed: its wild overlay fades in from frame 67, then the ghost itself.
    VarnixBinkVideo* reveal = ghostRevealVideo_.get();
    // UpdateInGameBonusScreen advances this movie; here its current frame is just read and drawn.
    // RevealNextGhost sets ghostReel_ and ghostRow_ before it starts the movie, so the two always
    // belong to the ghost that is playing.
    if (reveal && reveal->IsPlaying()) {
        const VarnixPoint centre = CellCentre(*this, ghostReel_, ghostRow_);
        const int frame = reveal->GetCurrentFrame();
        if (frame >= T::GhostOverlayFirstFrame && ghostLoopVideo_) {
            if (!ghostLoopVideo_->IsPlaying()) ghostLoopVideo_->Play(true);
            Varnix2DDrawOptions options;
            // If the fade runs from frame 67 to 90, it is 23 frames long: frame 67 gives 0, frame
            // 78 gives 11 / 23 or about 0.48, frame 90 gives 1. The cap matters because the movie
            // may play on past the fade. At the end of the fade UpdateInGameBonusScreen marks the
            // cell wild, and DrawReelOverlay takes over at full strength.
            options.alpha = std::min(1.0f, static_cast<float>(frame - T::GhostOverlayFirstFrame) /
                                               static_cast<float>(T::GhostOverlayFadeFrames));
            ghostLoopVideo_->DrawAtPoint(centre, &options);
        }
        // Drawn after the overlay, so the ghost itself stays in front of the wild frame that
        // appears behind it.
        reveal->DrawAtPoint(centre);
    }
    DrawPlayerFrames();
    DrawForeground();
}

// --- the bonus screen ------------------------------------------------------------------------------------

void VideoSlotRevereraz::DrawTeen() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    std::string set;
    int frame = teenFrame_;
    int frames = 0;
    if (reacting_) {
        // Levels count from 0 and the picture sets from 1, so level 0 uses Scared1.
        // BonusStageTextures builds the same names for loading, and the two must stay in step.
        set = "Scared" + std::to_string(reactionLevel_ + 1);
        frames = T::TeenScaredFrames[reactionLevel_];
        // At level 0 UpdateTeen lets the counter run from 0 up to 4 and then from 0 down to -2.
        // The clamp turns this into a held pose: 3 and 4 show frame 2, and -1 and -2 show frame 0.
        if (reactionLevel_ == 0) frame = std::clamp(frame, 0, 2);
    } else {
        set = teenStartIdle_ ? "Start" : "Idle";
        frames = teenStartIdle_ ? T::TeenStartFrames : T::TeenIdleFrames;
    }
    // The start, idle and scared sets share one counter but differ in length. A count outside the
    // present set falls back to frame 0, so the file name built below stays within the frames
    // listed for loading.
    if (frame < 0 || frame >= frames) frame = 0;
    Varnix2DDrawOptions options;
    options.flipHorizontal = teenFlipped_ == 1 ? 1 : 0;
    draw->DrawImageRectBlended(std::string(ImageFolder) + "Bonus/Teen/" + set + "/" + set + "_" +
                                   FormatTwoDigits(frame) + ".png",
                               T::TeenLeft[houseFloor_], T::TeenTop, T::TeenWidth, T::TeenHeight, &options);
}

void VideoSlotRevereraz::DrawScarePrize() {
    if (!prizeShown_ || currentPick_ < 0) return;
    // Milliseconds since the present phase began. UpdateScarePrize restarts prizeTime_ when the
    // fade-out begins, so one clock serves both directions. The factor 0.002 makes a fade of 500
    // ms: after 250 ms alpha is 0.5 either way, and after 1000 ms of the first phase the clamp
    // holds it at 1.
    const float t = static_cast<float>(timeGetTime() - prizeTime_);
    const float alpha = std::clamp(prizeFadingIn_ ? t * 0.002f : 1.0f - t * 0.002f, 0.0f, 1.0f);
    Varnix2DDrawOptions options;
    options.alpha = alpha;
    const float* rect = objectRects_[houseFloor_][currentPick_];
    const int multiplier = scareMultipliers_[houseFloor_][currentPick_];
    // A multiplier of 1 gets no picture; the loading stages list just 2x, 3x and 4x.
    if (multiplier > 1)
        if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) {
            // PickObject centres the number on the object, so the multiplier picture is lifted by
            // 0.048828125 of the height, which is 37.5 pixels on the 768 basis, to stand above it.
            const VarnixPoint centre = GetRectCentre(rect[0], rect[1], rect[2], rect[3]);
            draw->DrawImage(std::string(ImageFolder) + "Bonus/" + std::to_string(multiplier) + "x.png", centre.x,
                            centre.y - 0.048828125f, &options);
        }
    if (VarnixTextArea* text = prizeText_.get()) {
        // The number is the win before its multiplier. A win of 40 under a 3x picture reads 40,
        // and AddScarePrize later adds 120 to the total.
        text->SetText(std::to_string(scareWin_));
        text->Draw(&options);
    }
}

// Called at the end of DrawBonusGameScreen. The areas follow the states and rectangles that
// HandleBonusClick tests, so a change to what can be clicked has to be made in both places.
void VideoSlotRevereraz::RegisterHouseControls() {
    if (!ControlRegistry::IsCollecting() || !IsBonusRunning() || Insta()) return;
    // The windows painted into the house; the numbers shown and the final screen go on at a click
    // anywhere; on the floor, once the next pick may be made, each object of the floor.
    const std::string folder = ImageFolder;
    auto rect = [](const float* r) { return VarnixRect{r[0], r[1], r[2], r[3]}; };
    const VarnixRect wholeScreen{0.0f, 0.0f, 1.0f, 1.0f};
    switch (machineState_) {
    case FeatureStateWindowChoice:
        for (int w = 0; w < T::WindowCount; ++w)
            ControlRegistry::RegisterPainted(this, "Window " + std::to_string(w + 1), rect(windowRects_[w]),
                                             {folder + "Bonus/Intro.jpg"});
        break;
    case FeatureStateWindowsShown:
        ControlRegistry::Register(this, "Enter the house", wholeScreen, folder + "Bonus/Intro.jpg");
        break;
    case FeatureStateFloorPlay:
        // The same test guards the click itself, so objects are listed just while a pick would be
        // accepted.
        if (!CanPick()) break;
        for (int o = 0; o < T::ObjectCounts[houseFloor_]; ++o)
            ControlRegistry::Register(this, T::ObjectNames[houseFloor_][o], rect(objectRects_[houseFloor_][o]),
                                      {folder + "Bonus/Scares/" + T::FloorFolders[houseFloor_] + "/" +
                                           T::ObjectNames[houseFloor_][o] + "/" + T::ObjectStills[houseFloor_][o],
                                       folder + "Bonus/Select.png"});
        break;
    case FeatureStateFinal:
        ControlRegistry::Register(this, "Final", wholeScreen, folder + "Bonus/FinalBonus.png");
        break;
    default:
        break;
    }
}

void VideoSlotRevereraz::DrawBonusGameScreen() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    const std::string folder = ImageFolder;
    // Draws the floor's objects. With skipPlaying set, the picked object's still gives way to its
    // scare movie while that plays. The movie is advanced here in the drawing pass, and CanPick
    // holds the next pick back until it has stopped.
    auto drawStills = [&](bool skipPlaying) {
        for (int o = 0; o < T::ObjectCounts[houseFloor_]; ++o) {
            const float* r = objectRects_[houseFloor_][o];
            const VarnixPoint centre = GetRectCentre(r[0], r[1], r[2], r[3]);
            VarnixBinkVideo* movie = scareVideos_[houseFloor_][o].get();
            if (skipPlaying && o == currentPick_ && movie && movie->IsPlaying()) {
                movie->Update();
                movie->DrawAtPoint(centre);
                continue;
            }
            draw->DrawImage(folder + "Bonus/Scares/" + T::FloorFolders[houseFloor_] + "/" + T::ObjectNames[houseFloor_][o] +
                                "/" + T::ObjectStills[houseFloor_][o],
                            centre.x, centre.y);
        }
    };
    switch (machineState_) {
    case FeatureStateWindowChoice: {
        draw->DrawImageRectBlended(folder + "Bonus/Intro.jpg", 0.0f, 0.0f, 1.0f, 1.0f);
        const VarnixPoint mouse = GetMousePosition();
        for (int w = 0; w < T::WindowCount; ++w) {
            const float* r = windowRects_[w];
            // The window under the mouse is redrawn with its own picture. The first match ends the
            // loop, as in HandleBonusClick, so the highlighted window is the one a click would
            // choose.
            if (!IsPointInRect(mouse.x, mouse.y, r[0], r[1], r[2], r[3])) continue;
            const VarnixPoint centre = GetRectCentre(r[0], r[1], r[2], r[3]);
            draw->DrawImage(folder + "Bonus/Window" + FormatTwoDigits(w + 1) + ".jpg", centre.x, centre.y);
            break;
        }
        break;
    }
    case FeatureStateWindowsShown:
        draw->DrawImageRectBlended(folder + "Bonus/Intro.jpg", 0.0f, 0.0f, 1.0f, 1.0f);
        for (auto& text : windowTexts_)
            if (text) text->Draw(nullptr);
        break;
    case FeatureStateFloorPlay: {
        draw->DrawImageRectBlended(folder + T::FloorBackgrounds[houseFloor_], 0.0f, 0.0f, 1.0f, 1.0f);
        drawStills(true);
        const VarnixBinkVideo* movie = currentPick_ >= 0 ? scareVideos_[houseFloor_][currentPick_].get() : nullptr;
        const bool moviePlaying = movie && movie->IsPlaying();
        // This is the condition of CanPick written out: the markers appear over the objects
        // exactly while the next pick may be made.
        if (!moviePlaying && (teenStartIdle_ || (reactionDone_ && !meterRising_ && meterValue_ <= 0.0f)))
            for (int o = 0; o < T::ObjectCounts[houseFloor_]; ++o) {
                const float* r = objectRects_[houseFloor_][o];
                const VarnixPoint centre = GetRectCentre(r[0], r[1], r[2], r[3]);
                draw->DrawImage(folder + "Bonus/Select.png", centre.x, centre.y);
            }
        DrawTeen();
        // One skull for each pick left, 31 pixels apart on the 1024 basis: three picks give
        // centres at x 41.5, 72.5 and 103.5.
        for (int j = 0; j < picksLeft_; ++j)
            draw->DrawImage(folder + "Bonus/Skull.png", 0.04052734375f + j * 0.0302734375f, 0.958984375f);
        // The picture stays in place and meterValue_ is the width of the clip, so a growing value
        // uncovers more of the meter from its left edge.
        if (meterValue_ > 0.0f)
            draw->DrawImageCentredClipped(folder + "Bonus/ScareMeter.png", 0.5205078f, 0.9049479f, 0.2998047f,
                                          0.890625f, meterValue_, 0.0286458f);
        if (VarnixTextArea* text = bonusWinText_.get()) {
            text->SetText(std::to_string(bonusGameTotal_));
            text->Draw(nullptr);
        }
        DrawScarePrize();
        break;
    }
    // The floor stays visible behind the final picture, but with stills alone: no movie, markers,
    // skulls, meter or prize. By now the last prize has been added, so both texts show the
    // finished total.
    case FeatureStateFinal:
        draw->DrawImageRectBlended(folder + T::FloorBackgrounds[houseFloor_], 0.0f, 0.0f, 1.0f, 1.0f);
        drawStills(false);
        DrawTeen();
        if (VarnixTextArea* text = bonusWinText_.get()) {
            text->SetText(std::to_string(bonusGameTotal_));
            text->Draw(nullptr);
        }
        draw->DrawImage(folder + "Bonus/FinalBonus.png", 0.5f, 0.5f);
        if (VarnixTextArea* text = totalText_.get()) {
            text->SetText(std::to_string(bonusGameTotal_));
            text->Draw(nullptr);
        }
        break;
    default:
        break;
    }
    RegisterHouseControls();
}
