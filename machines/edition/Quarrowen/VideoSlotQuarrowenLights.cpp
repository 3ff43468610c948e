// VideoSlotQuarrowen: the free spins' lighthouses, the stop marks, the respin choice and the
// multiplier pop-ups.
#include "machines/edition/Quarrowen/VideoSlotQuarrowen.h"

#include "engine/ControlRegistry.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixButton.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <algorithm>

namespace T = VideoSlotQuarrowenTables;

namespace {

// Screen places are fractions of the screen, 0 to 1, so the rectangle 0, 0, 1, 1 covers all of it.
// Both this array and the two button arrays are indexed by reel.
constexpr float LighthouseX[5] = {0.207031f, 0.353516f, 0.5f, 0.646484f, 0.792969f};
constexpr float LighthouseY = 0.035156f;
constexpr float RespinOverlayY = 0.332031f;
constexpr VarnixPoint IntroStart{0.5f, 0.325521f};
constexpr VarnixPoint IntroPromptPoint{0.5f, 0.352865f};
// These are the left edges of the switches, used as they are for hit tests. DrawLighthouses draws
// by centre and adds half of ButtonW: 0.140625 + 0.018067 = 0.158692 for the first reel.
constexpr float OnButtonX[5] = {0.140625f, 0.287109f, 0.433594f, 0.580078f, 0.726562f};
constexpr float OffButtonX[5] = {0.241211f, 0.387695f, 0.534180f, 0.680664f, 0.827148f};
constexpr float ButtonY = 0.005208f;
constexpr float ButtonW = 0.036133f;
constexpr float ButtonH = 0.053385f;
// The logo fades out over 2000 ms as the free spins are triggered and back in as they end.
constexpr float LogoFadePerMs = 0.0005f;
constexpr VarnixRect BeginArea{0.392578f, 0.242188f, 0.213867f, 0.220052f};
constexpr VarnixRect KeepSpinRect{0.362305f, 0.600260f, 0.275391f, 0.087240f};
constexpr VarnixPoint KeepSpinPoint{0.5f, 0.643880f};
// Negative, so a rising pop-up ends its way above the top edge of the screen.
constexpr float PopTopY = -0.044271f;
constexpr float PopSpeed = 0.15f;

// Texture indexes of the free-spin feature.
enum FreeSpinImage {
    // The values index freeSpinImages_, so their order must match the order in which that array is
    // filled.
    ImageBeginPrompt = 0,
    ImageRespinOverlay,
    ImageDarkOverlay,
    ImageLightOverlay,
    ImageGlassShatter,
    ImageIntroPopup,
    ImageLighthouse,
    ImageLighthouseLight,
    ImageLighthouseGlass,
    ImageOffUnlit,
    ImageOffLit,
    ImageOnUnlit,
    ImageOnLit,
    ImageBorderLight,
    ImageKeepSpin,
    ImageKeepSpinHovered,
};

// Whether the pointer is inside the rectangle as the event arrives (the panels' events carry no place).
bool Inside(float x, float y, float w, float h) {
    const VarnixPoint mouse = GetMousePosition();
    return IsPointInRect(mouse.x, mouse.y, x, y, w, h);
}

// A scatter win, not a feature's record ("Bonus Paid:", "Spins Added:") kept in the same kind.
bool IsScatterWin(const WinRecord& win) {
    // The multiplier and the pop-ups both test a record with this, so a scatter win counts for
    // both or for neither.
    return win.kind == WinKindScatterAnywhere && win.count > 0 &&
           std::find(win.symbols.begin(), win.symbols.end(), T::SymbolBonus) == win.symbols.end();
}

} // namespace

// Draws the five lights first and then a mark for each stop of each strip. The marks belong to
// strip stops, not to screen cells, so they travel with the symbols as a reel turns.
void VideoSlotQuarrowen::RandomizeLights() {
    for (int r = 0; r < 5; ++r)
        lighthouses_[r] = (RandomUInt32() & 1u) == 0 ? LighthouseOn : LighthouseOff;
    for (int r = 0; r < 5; ++r)
        for (int s = 0; s < T::StripLength; ++s)
            stopMarks_[r][s] = (RandomUInt32() & 1u) == 0 ? 1 : 0;
    // Both alphas go to 0 here, so a fade has to be started after this call, as
    // OnFreeSpinsTriggered does.
    lighthouseAlpha_.SetPosition(0.0f, 0.0f);
    overlayAlpha_.SetPosition(0.0f, 0.0f);
}

// A cell matches when the mark of the strip stop it shows equals the state of its reel's
// lighthouse. This is the one test behind both the multiplier and the choice of pop-ups.
bool VideoSlotQuarrowen::CellMatchesLight(int reel, int row) const {
    if (reel < 0 || reel >= 5) return false;
    const int state = lighthouses_[reel];
    // A breaking or broken lighthouse matches nothing, so a respun reel no longer adds to the
    // multiplier.
    if (state != LighthouseOff && state != LighthouseOn) return false;
    const int length = T::StripLength;
    // Adding the length before the second modulo keeps the index in range for negative sums too.
    // On a strip of 30 stops, stop 28 and row 3 give 31 % 30 = 1, and a sum of -1 gives 29.
    const int stop = ((liveReels_[reel].stop + row) % length + length) % length;
    return stopMarks_[reel][stop] == state;
}

// A lighthouse stops counting as soon as it begins to break, not when its movie ends.
int VideoSlotQuarrowen::CountIntactLighthouses() const {
    int n = 0;
    for (int state : lighthouses_)
        if (state == LighthouseOff || state == LighthouseOn) ++n;
    return n;
}

// Starts at 1 and adds 1 for each winning cell that matches its lighthouse: a payline win of three
// symbols with two matches gives 3. It reads liveReels_, so the reels must still show the spin
// that made the win. Other kinds of win stay at 1.
int VideoSlotQuarrowen::GetWinLightMultiplier(const WinRecord& win) {
    int multiplier = 1;
    if (win.kind == WinKindPayline) {
        // A record with a line outside the table is left at 1 rather than used as an index.
        if (win.line < 0 || win.line >= static_cast<int>(paylines_.size())) return multiplier;
        // Only the first win.count reels are looked at, because a payline win runs from reel 0 to
        // the right.
        for (int r = 0; r < win.count && r < 5; ++r)
            if (CellMatchesLight(r, paylines_[static_cast<size_t>(win.line)].rows[r])) ++multiplier;
    } else if (IsScatterWin(win)) {
        // Each matching scatter cell counts, so one reel can add more than 1. Row 0 is left out;
        // the rows of the win are 1 to rows_.
        for (int r = 0; r < 5; ++r)
            for (int row = 1; row <= rows_; ++row)
                if (std::find(win.symbols.begin(), win.symbols.end(), liveReels_[r].cells[row].symbol) !=
                        win.symbols.end() &&
                    CellMatchesLight(r, row))
                    ++multiplier;
    }
    return multiplier;
}

// Only x is used as the alpha; y stays 0. The fade moves on only while UpdateLighthouses is being
// called.
void VideoSlotQuarrowen::FadeLighthouses(float from, float to, uint32_t ms) {
    lighthouseAlpha_.SetPosition(from, 0.0f);
    lighthouseAlpha_.MoveTo(to, 0.0f, ms);
}

void VideoSlotQuarrowen::FadeStopOverlays(float from, float to, uint32_t ms) {
    overlayAlpha_.SetPosition(from, 0.0f);
    overlayAlpha_.MoveTo(to, 0.0f, ms);
}

// --- the start of the free spins -------------------------------------------------------------------------

void VideoSlotQuarrowen::OnFreeSpinsTriggered() {
    featureState_ = FreeSpinIntroPending;
    introPopup_.SetTexture(freeSpinImages_[ImageIntroPopup]);
    introPopup_.SetPositionToPoint(IntroStart);
    introPopup_.SetAlpha(0.0f);
    // Comes before the two fades because it sets their alphas itself.
    RandomizeLights();
    FadeLighthouses(0.0f, 1.0f, 3000);
    FadeStopOverlays(0.0f, 1.0f, 3000);
}

// Holds the engine's own start of the free spins back until the player has chosen the lights. The
// time-driven steps are taken here and the click-driven ones in OnFreeSpinInput; both move
// featureState_ on. An idle state or a round that plays itself goes straight to the engine.
void VideoSlotQuarrowen::UpdateFreeSpinsTriggered() {
    UpdateLighthouses();
    introPopup_.Update();
    // A free-spin round started otherwise, or the developer's insta-spin (the lights as drawn).
    if (featureState_ == FeatureIdle || Insta() || roundPlaysItself_) {
        // The light choice may have begun before the insta-spin was switched on: its play button back.
        if (featureState_ != FeatureIdle && caseButtons_[ButtonPlay])
            caseButtons_[ButtonPlay]->SetStates(true, true, true);
        // Read before the engine's update, so the test below uses the value from before that call.
        const bool insta = Insta();
        VideoSlotMachine::UpdateFreeSpinsTriggered();
        // The engine may need several calls before it sets inFreeSpins_. Until then featureState_
        // is kept and this branch is tried again on the next update.
        if (inFreeSpins_) {
            if (insta) roundPlaysItself_ = true;
            featureState_ = FeatureIdle;
        }
        return;
    }
    switch (featureState_) {
    case FreeSpinIntroPending:
        // The clamp matters because of the unsigned cast: a trigger time of -1 would become
        // 4294967295 and the introduction would not open.
        if (GetTimeInState() <= static_cast<uint32_t>(std::max(GetFreeSpinsTriggerTime(), 0))) return;
        featureState_ = FreeSpinIntroShowing;
        // Play stays off through the whole choice. BeginFreeSpinsAfterIntro or the branch above
        // must switch it on again.
        if (caseButtons_[ButtonPlay]) caseButtons_[ButtonPlay]->SetStates(false, false, false);
        ClearWins();
        SetAllCellStates(CellShown);
        StartFreeSpinMusic();
        introPopup_.FadeFromTo(0.0f, 1.0f, 500);
        if (developerMode_) Platform::LogLine("Dev Mode: Quarrowen lighthouse choice opened");
        return;
    case FreeSpinIntroClosing:
        // The free spins wait for the pop-up's 250 ms fade-out, started by the click on Begin.
        if (introPopup_.IsAnimating()) return;
        BeginFreeSpinsAfterIntro();
        return;
    // While the introduction shows or the lights are being chosen, only OnFreeSpinInput can move
    // things on.
    default:
        return;
    }
}

void VideoSlotQuarrowen::BeginFreeSpinsAfterIntro() {
    // Set to idle first, so that if the engine does not start the round in this call, later
    // updates go directly to it.
    featureState_ = FeatureIdle;
    if (caseButtons_[ButtonPlay]) caseButtons_[ButtonPlay]->SetStates(true, true, true);
    // The engine's start of the free spins (its trigger time has long passed): the triggering spin
    // saved, the free-spin strips, the counter sounds and inFreeSpins_.
    VideoSlotMachine::UpdateFreeSpinsTriggered();
}

// The first input closes the introduction, further clicks flip lights, and a click on the begin
// area starts the fade-out. Outside these states the engine handles the input.
void VideoSlotQuarrowen::OnFreeSpinInput(GUIEvent event) {
    if (featureState_ == FreeSpinIntroShowing) {
        // Input is ignored until the 500 ms fade-in is done, so an early click cannot skip the
        // text.
        if (introPopup_.IsAnimating()) return;
        featureState_ = ChoosingLights;
        PlayOwn(buttonPressSound_.get());
        introPopup_.CrossFadeTo(0.0f, 1.0f, 500, freeSpinImages_[ImageBeginPrompt]);
        introPopup_.MoveToPoint(IntroPromptPoint, 500);
        return;
    }
    if (featureState_ == ChoosingLights) {
        if (event.eventCode != GUIEventLeftReleased) return;
        bool changed = false;
        for (int r = 0; r < 5; ++r) {
            // A switch that is already lit does nothing and makes no sound. The On and Off areas
            // of a reel do not overlap: the first On ends at 0.176758 and the first Off starts at
            // 0.241211.
            if (Inside(OnButtonX[r], ButtonY, ButtonW, ButtonH) && lighthouses_[r] != LighthouseOn) {
                lighthouses_[r] = LighthouseOn;
                PlayOwn(buttonPressSound_.get());
                PlayOwn(lightOnSound_.get());
                changed = true;
            } else if (Inside(OffButtonX[r], ButtonY, ButtonW, ButtonH) && lighthouses_[r] != LighthouseOff) {
                lighthouses_[r] = LighthouseOff;
                PlayOwn(buttonPressSound_.get());
                PlayOwn(lightOffSound_.get());
                changed = true;
            }
        }
        // A click that flipped a light cannot also begin the round. The switches end at y
        // 0.058593, well above the begin area at 0.242188.
        if (!changed && Inside(BeginArea.x, BeginArea.y, BeginArea.width, BeginArea.height)) {
            featureState_ = FreeSpinIntroClosing;
            introPopup_.FadeFromTo(1.0f, 0.0f, 250);
            PlayOwn(buttonPressSound_.get());
        }
        return;
    }
    // Input is swallowed while the introduction waits to open or fades out, so the engine does not
    // act on it in between.
    if (featureState_ == FreeSpinIntroPending || featureState_ == FreeSpinIntroClosing) return;
    VideoSlotMachine::OnFreeSpinInput(event);
}

// DrawReelOverlay goes on drawing while these alphas move, so the fade is still seen after
// inFreeSpins_ is cleared.
void VideoSlotQuarrowen::OnFreeSpinsFinishing() {
    FadeLighthouses(1.0f, 0.0f, 2000);
    FadeStopOverlays(1.0f, 0.0f, 2000);
}

// --- the respin choice -----------------------------------------------------------------------------------

void VideoSlotQuarrowen::StartInGameBonus() {
    featureState_ = ChoosingRespin;
    // Clears the target of an earlier choice, so that no old reel is shown as chosen.
    hoveredTarget_ = -1;
    respinReel_ = -1;
    if (developerMode_) Platform::LogLine("Dev Mode: Quarrowen respin choice");
}

// Ends the choice with the reels and lighthouses as they are; nothing is evaluated again, unlike
// in EndRespin.
void VideoSlotQuarrowen::KeepSpin() {
    PlayOwn(buttonPressSound_.get());
    featureState_ = FeatureIdle;
    EndInGameBonusScreen();
}

// The price of a respin is the reel's lighthouse: it breaks at once and the reel can be neither
// matched nor chosen again. UpdateInGameBonusScreen then runs the reel until it is idle and calls
// EndRespin.
void VideoSlotQuarrowen::RespinReel(int reel) {
    if (reel < 0 || reel >= 5) return;
    // One clock reading serves both lastUpdate and stoppableSince_, so the two times agree.
    const uint32_t now = timeGetTime();
    PlayOwn(buttonPressSound_.get());
    reelDueToStop_ = reel;
    respinReel_ = reel;
    BreakLighthouse(reel);
    featureState_ = Respinning;
    PlayOwn(respinSound_.get());
    ReelState& state = liveReels_[reel];
    state.motion = ReelWaitingToStart;
    state.startDelay = 0;
    state.lastUpdate = now;
    // Takes the cells out of any win display before the reel moves.
    for (ReelCell& cell : state.cells)
        cell.state = CellShown;
    stopDelay_[reel] = 10000;
    stoppableSince_[reel] = now;
}

// Sets the breaking state and rewinds the movie; UpdateLighthouses plays it and later sets the
// broken state. There is one movie for all five reels, so a second break would restart the first.
void VideoSlotQuarrowen::BreakLighthouse(int reel) {
    if (reel < 0 || reel >= 5) return;
    lighthouses_[reel] = LighthouseBreaking;
    if (breakMovie_) {
        breakMovie_->ShowFrame(0);
        breakMovie_->Play(false);
    }
    PlayOwn(lightBreakSound_.get());
}

void VideoSlotQuarrowen::UpdateInGameBonusScreen() {
    // Runs in every state of this screen, so that fades, pop-ups and the breaking movie go on
    // during the choice and the respin.
    UpdateReelFeature();
    // No player is there to choose in a round that plays itself, so the spin is kept.
    if (featureState_ == ChoosingRespin && PlaysItself()) {
        KeepSpin();
        return;
    }
    if (featureState_ != Respinning) return;
    UpdateReelMotion();
    // Waits for the respun reel alone.
    if (respinReel_ >= 0 && !IsReelIdle(respinReel_)) return;
    EndRespin();
}

void VideoSlotQuarrowen::EndRespin() {
    featureState_ = FeatureIdle;
    respinReel_ = -1;
    // Scatters that stayed in view count again and add their spins again.
    CheckFreeSpinsTrigger();
    EndInGameBonusScreen();
}

// Returns the reel, 0 to 4, whose rows 1 to 3 hold the point, or -1 for none. Reels with a
// breaking or broken lighthouse are passed over, so they give no hover, press or release.
int VideoSlotQuarrowen::GetRespinReelAt(const VarnixPoint& point) const {
    for (int r = 0; r < 5; ++r) {
        if (lighthouses_[r] == LighthouseBreaking || lighthouses_[r] == LighthouseBroken) continue;
        for (int row = 1; row <= 3; ++row) {
            VarnixRect cell;
            GetCellRect(cell, r, row);
            if (IsPointInRect(point.x, point.y, cell.x, cell.y, cell.width, cell.height)) return r;
        }
    }
    return -1;
}

// The context must be the machine itself, as it is cast without a check; a null context is
// ignored.
void VideoSlotQuarrowen::FeatureInputCallback(void* context, GUIEvent event) {
    if (context) static_cast<VideoSlotQuarrowen*>(context)->OnFeatureInput(event);
}

void VideoSlotQuarrowen::OnFeatureInput(const GUIEvent& event) {
    // Relies on the order of the states: those of the boat bonus must come from BonusAwaitingSpin
    // on, and the others before it.
    if (featureState_ >= BonusAwaitingSpin) {
        // The boat bonus's panel.
        if (event.eventCode != GUIEventLeftReleased) return;
        if (featureState_ == BonusAwaitingSpin) {
            StartBeamSpin();
        } else if (featureState_ == BonusFinished) {
            FinishBonus();
        }
        return;
    }
    if (featureState_ != ChoosingRespin) return;
    switch (event.eventCode) {
    case GUIEventKeyReleased:
        if (event.keyCode == 50 || event.keyCode == 57) KeepSpin();
        return;
    // A press only notes the target; the action waits for the release.
    case GUIEventLeftPressed:
        hoveredTarget_ = -1;
        if (Inside(KeepSpinRect.x, KeepSpinRect.y, KeepSpinRect.width, KeepSpinRect.height)) {
            hoveredTarget_ = KeepSpinTarget;
            return;
        }
        hoveredTarget_ = GetRespinReelAt(GetMousePosition());
        return;
    case GUIEventLeftReleased: {
        // The release counts only if the pointer is still on the target. During the choice
        // DrawInGameBonusScreen also moves hoveredTarget_ to the reel under the pointer, so the
        // target may differ from the one pressed.
        if (hoveredTarget_ == KeepSpinTarget) {
            if (Inside(KeepSpinRect.x, KeepSpinRect.y, KeepSpinRect.width, KeepSpinRect.height)) KeepSpin();
            return;
        }
        const int r = hoveredTarget_;
        if (r < 0 || r >= 5 || lighthouses_[r] == LighthouseBreaking || lighthouses_[r] == LighthouseBroken) return;
        if (GetRespinReelAt(GetMousePosition()) == r) RespinReel(r);
        return;
    }
    default:
        return;
    }
}

// The parts are drawn from back to front. The light overlays have to follow the symbols they
// cover, and the choice's images come after the overlays.
void VideoSlotQuarrowen::DrawInGameBonusScreen() {
    DrawReelPlate();
    DrawCaseBackground();
    DrawExtraAnimations();
    DrawCaseButtons();
    DrawMeters();
    if (featureState_ != ChoosingRespin) DrawStatusTexts();
    DrawReelSymbols();
    DrawReelOverlay();
    DrawPaylines();
    DrawAfterPaylinesHook();
    DrawOverlayImages();
    DrawInsertMoneyPanel();
    if (featureState_ == ChoosingRespin) {
        Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
        const VarnixPoint mouse = GetMousePosition();
        const int hovered = GetRespinReelAt(mouse);
        // The sound plays once per change of reel, because hoveredTarget_ remembers the last one.
        // When the pointer leaves the reels the highlight stays where it was.
        if (hovered >= 0 && hovered != hoveredTarget_) {
            hoveredTarget_ = hovered;
            PlayOwn(mouseOverSound_.get());
        }
        if (draw) {
            if (hoveredTarget_ >= 0 && hoveredTarget_ < 5)
                draw->DrawImageAtPoint(freeSpinImages_[ImageRespinOverlay],
                                       VarnixPoint{LighthouseX[hoveredTarget_], RespinOverlayY});
            const bool overKeep = IsPointInRect(mouse.x, mouse.y, KeepSpinRect.x, KeepSpinRect.y, KeepSpinRect.width,
                                                KeepSpinRect.height);
            draw->DrawImageAtPoint(freeSpinImages_[overKeep ? ImageKeepSpinHovered : ImageKeepSpin], KeepSpinPoint);
        }
    }
    DrawPlayerFrames();
    DrawForeground();
}

// --- lighthouses, overlays and pop-ups on the reel screen ----------------------------------------------

void VideoSlotQuarrowen::UpdateLighthouses() {
    lighthouseAlpha_.Update();
    overlayAlpha_.Update();
    for (int r = 0; r < 5; ++r) {
        if (lighthouses_[r] != LighthouseBreaking) continue;
        if (breakMovie_ && breakMovie_->IsPlaying()) {
            breakMovie_->Update();
        } else {
            // Reached when the movie has ended, or on the first update if there is no movie, so a
            // lighthouse cannot stay in the breaking state.
            lighthouses_[r] = LighthouseBroken;
        }
    }
}

void VideoSlotQuarrowen::UpdateReelFeature() {
    UpdateLighthouses();
    if (inFreeSpins_) UpdateMultiplierPops();
}

void VideoSlotQuarrowen::OnSpinStarted() {
    scatterLandings_ = 0;
    ResetMultiplierPops();
}

void VideoSlotQuarrowen::ShowNextWin() {
    // The engine goes first, since the pop-ups are made from displayedWin_ as it stands
    // afterwards.
    VideoSlotMachine::ShowNextWin();
    if (inFreeSpins_) ShowWinMultiplierPops();
}

void VideoSlotQuarrowen::HighlightWins() {
    VideoSlotMachine::HighlightWins();
    if (inFreeSpins_) ShowWinMultiplierPops();
}

// A pop-up's state is 0 at rest, 1 waiting to start and 2 rising. At rest it is not drawn, and
// only ShowWinMultiplierPops starts it again.
void VideoSlotQuarrowen::ResetMultiplierPops() {
    const uint32_t now = timeGetTime();
    for (int r = 0; r < 5; ++r) {
        QuarrowenMultiplierPop& pop = pops_[r];
        pop.state = 0;
        pop.value = 1;
        pop.position.SetPositionToPoint(layout_.cellCentres[r][2]);
        pop.alpha.SetPosition(0.0f, 0.0f);
        pop.startTime = now;
        pop.waitMs = 2000;
        pop.fadingOut = false;
    }
}

void VideoSlotQuarrowen::ShowWinMultiplierPops() {
    const uint32_t now = timeGetTime();
    for (int r = 0; r < 5; ++r) {
        // Hides what is left of the last win's pop-ups before the new ones are started, also when
        // there is no win to show.
        pops_[r].alpha.SetPosition(0.0f, 0.0f);
        if (popTexts_[r]) popTexts_[r]->SetText(std::to_string(pops_[r].value) + ":");
    }
    if (displayedWin_ < 0 || displayedWin_ >= static_cast<int>(wins_.size())) return;
    const WinRecord& win = wins_[static_cast<size_t>(displayedWin_)];
    // Each pop-up shows the multiplier of the whole win, not its own share: with two matching
    // cells both read 3.
    const int multiplier = GetWinLightMultiplier(win);
    auto arm = [&](int r, int row) {
        QuarrowenMultiplierPop& pop = pops_[r];
        pop.value = multiplier;
        if (popTexts_[r]) popTexts_[r]->SetText(std::to_string(multiplier) + ":");
        pop.state = 1;
        pop.waitMs = 0;
        pop.startTime = now;
        pop.fadingOut = false;
        // The row is clamped because each column of cellCentres has six entries, 0 to 5.
        pop.position.SetPosition(layout_.cellCentres[r][2].x, layout_.cellCentres[r][std::clamp(row, 0, 5)].y);
    };
    if (win.kind == WinKindPayline) {
        if (win.line < 0 || win.line >= static_cast<int>(paylines_.size())) return;
        for (int r = 0; r < win.count && r < 5; ++r) {
            const int row = paylines_[static_cast<size_t>(win.line)].rows[r];
            if (CellMatchesLight(r, row)) arm(r, row);
        }
    } else if (IsScatterWin(win)) {
        // There is one pop-up per reel, so a second match on the same reel moves it to the later
        // row. The multiplier still counts both cells.
        for (int r = 0; r < 5; ++r)
            for (int row = 1; row <= rows_; ++row)
                if (std::find(win.symbols.begin(), win.symbols.end(), liveReels_[r].cells[row].symbol) !=
                        win.symbols.end() &&
                    CellMatchesLight(r, row))
                    arm(r, row);
    }
}

// Takes each pop-up from waiting to rising and back to rest, and puts its text at its present
// position.
void VideoSlotQuarrowen::UpdateMultiplierPops() {
    const uint32_t now = timeGetTime();
    for (int r = 0; r < 5; ++r) {
        QuarrowenMultiplierPop& pop = pops_[r];
        pop.alpha.Update();
        pop.position.Update();
        // The unsigned difference stays right when the clock wraps: a start at 4294967290 and a
        // present time of 5 give 11 ms.
        if (pop.state == 1 && now - pop.startTime >= static_cast<uint32_t>(std::max(pop.waitMs, 0))) {
            pop.state = 2;
            pop.alpha.MoveTo(1.0f, 0.0f, 250);
            pop.startTime = now;
            // The speed is fixed, not the time, so a pop-up from a lower row takes longer to leave
            // the screen.
            pop.position.MoveToAtSpeed(pop.position.x, PopTopY, PopSpeed);
        } else if (pop.state == 2) {
            // The flag lets the fade-out start only once; without it each update past halfway
            // would start it afresh.
            if (!pop.fadingOut && pop.position.GetProgress() >= 0.5f) {
                pop.fadingOut = true;
                pop.alpha.MoveTo(0.0f, 0.0f, 250);
            }
            if (!pop.position.IsMoving()) {
                pop.state = 0;
            }
        }
        if (popTexts_[r]) popTexts_[r]->SetPosition(pop.position.x, pop.position.y);
    }
}

void VideoSlotQuarrowen::DrawMultiplierPops() {
    for (int r = 0; r < 5; ++r) {
        if (pops_[r].state != 2 || !popTexts_[r]) continue;
        popTexts_[r]->SetAlpha(pops_[r].alpha.x);
        popTexts_[r]->Draw(nullptr);
    }
}

void VideoSlotQuarrowen::DrawReelOverlay() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    // The moving alphas are part of the test so that the fade after the last free spin is drawn to
    // its end.
    const bool shown =
        inFreeSpins_ || phase_ == PhaseFreeSpinsTriggered || lighthouseAlpha_.IsMoving() || overlayAlpha_.IsMoving();
    if (!shown) return;
    Varnix2DDrawOptions options;
    options.alpha = std::clamp(overlayAlpha_.x, 0.0f, 1.0f);
    const int length = T::StripLength;
    for (int r = 0; r < 5; ++r) {
        const ReelState& reel = liveReels_[r];
        // The clip window is one cell wide and starts half a cell above the centre of row 1. Its
        // height of 0.507813 is three cells of 0.169271, so it shows rows 1 to 3.
        const float clipX = layout_.cellCentres[r][1].x - 0.063477f;
        const float clipY = layout_.cellCentres[r][1].y - 0.084635f;
        // Cells outside the window are drawn as well, because scrollOffset brings them partly into
        // view while the reel turns.
        for (int k = 0; k < CellsPerReel; ++k) {
            // Must wrap in the same way as CellMatchesLight, or the overlay seen on a cell would
            // not be the mark that is counted.
            const int mark = stopMarks_[r][((reel.stop + k) % length + length) % length];
            const VarnixPoint centre = layout_.cellCentres[r][k];
            const std::string& image = freeSpinImages_[mark ? ImageLightOverlay : ImageDarkOverlay];
            if (image.empty()) continue;
            const float w = 0.126953f;
            const float h = layout_.cellHeight;
            draw->DrawImageClipped(image, centre.x - w / 2.0f, centre.y + reel.scrollOffset - h / 2.0f, w, h, clipX,
                                   clipY, 0.126953f, 0.507813f, &options);
        }
    }
    DrawLighthouses();
}

void VideoSlotQuarrowen::DrawLighthouses() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    Varnix2DDrawOptions options;
    options.alpha = std::clamp(lighthouseAlpha_.x, 0.0f, 1.0f);
    // An image without a name is left out.
    auto image = [&](int index, const VarnixPoint& at) {
        if (!freeSpinImages_[index].empty()) draw->DrawImageAtPoint(freeSpinImages_[index], at, &options);
    };
    for (int r = 0; r < 5; ++r) {
        const VarnixPoint point{LighthouseX[r], LighthouseY};
        const VarnixPoint on{OnButtonX[r] + ButtonW / 2.0f, ButtonY + ButtonH / 2.0f};
        const VarnixPoint off{OffButtonX[r] + ButtonW / 2.0f, ButtonY + ButtonH / 2.0f};
        switch (lighthouses_[r]) {
        case LighthouseOff:
            image(ImageLighthouseGlass, point);
            image(ImageOffLit, off);
            image(ImageOnUnlit, on);
            break;
        case LighthouseOn:
            image(ImageLighthouse, point);
            image(ImageLighthouseLight, point);
            image(ImageGlassShatter, point);
            image(ImageOffUnlit, off);
            image(ImageOnLit, on);
            // Row 2 is the middle of the three visible rows, so the border is centred on the reel.
            image(ImageBorderLight, layout_.cellCentres[r][2]);
            break;
        case LighthouseBreaking:
            if (breakMovie_) breakMovie_->DrawAtPoint(point, &options);
            image(ImageBorderLight, layout_.cellCentres[r][2]);
            break;
        // A broken lighthouse keeps its plain image but has no light and no switches.
        default:
            image(ImageLighthouse, point);
            break;
        }
    }
}

void VideoSlotQuarrowen::DrawExtraAnimations() {
    // The logo fades out while the free spins are triggered, stays away during them and fades back
    // in once they have ended.
    const float faded = std::min(static_cast<float>(GetTimeInState()) * LogoFadePerMs, 1.0f);
    float alpha;
    if (phase_ == PhaseFreeSpinsTriggered) {
        // 500 ms after the trigger faded is 0.25 and the alpha 0.75; from 2000 ms on the logo is
        // gone.
        alpha = 1.0f - faded;
    } else if (phase_ == PhaseFreeSpinsEnded) {
        alpha = faded;
    } else {
        if (!inFreeSpins_) VideoSlotMachine::DrawExtraAnimations();
        return;
    }
    // The logo's animation is stored directly after those of the symbols.
    SpriteAnimation& logo = animations_[SymbolCount];
    if (logo.GetFrameCount() <= 0) return;
    logo.Update();
    Varnix2DDrawOptions options;
    options.alpha = alpha;
    logo.DrawAtPoint(layout_.extraAnimationPoints[0], &options);
}

void VideoSlotQuarrowen::DrawForeground() {
    for (int k = 0; k < 30; ++k) {
        if (!landingMovies_[k] || !landingMovies_[k]->IsPlaying()) continue;
        landingMovies_[k]->Update();
        // The 30 movies are laid out as five reels of six cells: k = 13 is reel 2, row 1.
        landingMovies_[k]->DrawAtPoint(layout_.cellCentres[k / 6][k % 6]);
    }
    if (phase_ == PhaseFreeSpinsTriggered) introPopup_.Draw();
    if (inFreeSpins_) DrawMultiplierPops();
    RegisterFeatureControls();
}

void VideoSlotQuarrowen::RegisterFeatureControls() {
    // The areas are registered from the drawing code, so they follow what is on the screen at that
    // moment. A round that plays itself offers none.
    if (!ControlRegistry::IsCollecting() || PlaysItself()) return;
    // For the developers' check that every control is seen: the free spins' introduction goes on at
    // a click anywhere once it shows; then each lighthouse's On and Off switch and Begin; the respin
    // choice takes Keep Spin or a reel whose lighthouse stands.
    if (featureState_ == FreeSpinIntroShowing && !introPopup_.IsAnimating()) {
        ControlRegistry::Register(this, "Continue", VarnixRect{0.0f, 0.0f, 1.0f, 1.0f}, introPopup_.GetTextureName());
    } else if (featureState_ == ChoosingLights) {
        for (int r = 0; r < 5; ++r) {
            const std::string lighthouse = " " + std::to_string(r + 1);
            // Only a switch that would change something is registered, by the same test as in
            // OnFreeSpinInput; the two must be kept alike.
            if (lighthouses_[r] != LighthouseOn)
                ControlRegistry::Register(this, "On" + lighthouse, VarnixRect{OnButtonX[r], ButtonY, ButtonW, ButtonH},
                                          freeSpinImages_[ImageOnUnlit]);
            if (lighthouses_[r] != LighthouseOff)
                ControlRegistry::Register(this, "Off" + lighthouse,
                                          VarnixRect{OffButtonX[r], ButtonY, ButtonW, ButtonH},
                                          freeSpinImages_[ImageOffUnlit]);
        }
        ControlRegistry::Register(this, "Begin", BeginArea, introPopup_.GetTextureName());
    } else if (featureState_ == ChoosingRespin) {
        ControlRegistry::Register(this, "Keep Spin", KeepSpinRect, freeSpinImages_[ImageKeepSpin]);
        for (int r = 0; r < 5; ++r) {
            if (lighthouses_[r] == LighthouseBreaking || lighthouses_[r] == LighthouseBroken) continue;
            // The area runs from the top of row 1 to the bottom of row 3, the same cells that
            // GetRespinReelAt accepts.
            VarnixRect top;
            VarnixRect bottom;
            GetCellRect(top, r, 1);
            GetCellRect(bottom, r, 3);
            // The middle symbol's texture stands for the whole reel; a symbol out of range gives
            // an empty name instead of a bad index.
            const int symbol = liveReels_[r].cells[2].symbol;
            ControlRegistry::Register(this, "Respin Reel " + std::to_string(r + 1),
                                      VarnixRect{top.x, top.y, top.width, bottom.y + bottom.height - top.y},
                                      symbol >= 0 && symbol < SymbolCount ? textureNames_[TexSymbolFirst + symbol]
                                                                          : std::string());
        }
    }
}
