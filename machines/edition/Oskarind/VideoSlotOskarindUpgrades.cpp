// VideoSlotOskarind: the symbol upgrades (check, show, countdown, drawing, multiplier labels) and
// the bet-change warning.
#include "machines/edition/Oskarind/VideoSlotOskarind.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/Varnix2DDrawOptions.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixSnappingSliderControl.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "slots/video/VideoSlotDenominations.h"

#include <algorithm>

namespace T = VideoSlotOskarindTables;

namespace {

// Frame of the upgrade movie at which the levels go up, so the reels change to the new images
// while the movie is still running.
constexpr int UpgradeLevelFrame = 65;
// The clip window of a reel is measured from the centre of its row 1 cell: half a cell left and up
// gives the corner. The half sizes must stay half of ReelClipWidth and CellHeight, or the window
// shifts against the symbols.
constexpr float ReelClipHalfWidth = 0.0634765625f;
constexpr float ReelClipHalfHeight = 0.0846354f;
constexpr float ReelClipWidth = 0.126953125f;
constexpr float CellHeight = 0.16927083f;
constexpr float LiveLabelOffset = 0.06640625f;
constexpr float SavedLabelOffset = 0.06705729166666667f;
// Negative, so above the top edge of the screen. The label is 0.0911458 high, so when centred here
// its lower edge is at about 0.0013 and it has practically left the picture.
constexpr float LabelTopY = -0.0442708f;
constexpr float LabelRiseSpeed = 0.15f;
constexpr VarnixPoint DoNotChangeCentre{0.40185546875f, 0.5026042f};
constexpr VarnixPoint ChangeCentre{0.59912109375f, 0.5026042f};
constexpr VarnixPoint WarningCentre{0.5f, 0.37890625f};

// Must name the same four symbols as T::UpgradableSymbols. SetCellState also relies on it to keep
// other values, such as a negative symbol, away from the symbolMovieLevel_ index.
bool IsUpgradable(int symbol) {
    return symbol == T::SymbolHouse || symbol == T::SymbolPet || symbol == T::SymbolVehicle ||
           symbol == T::SymbolWardrobe;
}

// Opacity of a cell from its fade state. A fade-out of 500 that began 125 ago is 0.25 done and
// gives 0.75; a state that is neither hidden nor fading gives 1.
float CellAlpha(const ReelCell& cell, uint32_t now) {
    if (cell.state == CellHidden) return 0.0f;
    if (cell.state != CellFadingOut && cell.state != CellFadingIn) return 1.0f;
    // A fade without a duration counts as finished, which avoids dividing by zero: fading in gives
    // 1 at once, fading out 0.
    const float done = cell.stateDuration > 0
                           ? std::clamp(static_cast<float>(now - cell.stateStart) / cell.stateDuration, 0.0f, 1.0f)
                           : 1.0f;
    return cell.state == CellFadingIn ? done : 1.0f - done;
}

// Reads the mouse position at the moment of the call, not one stored in an event, so drawing and
// click handling test against the same source.
bool MouseIn(const float (&rect)[4]) {
    const VarnixPoint mouse = GetMousePosition();
    return IsPointInRect(mouse.x, mouse.y, rect[0], rect[1], rect[2], rect[3]);
}

} // namespace

// --- the upgrade check ------------------------------------------------------------------------------------

bool VideoSlotOskarind::CheckExtraFeatureTrigger() {
    // The developer's "features off" plays the base game alone.
    if (developerMode_ && featuresOff_) return false;
    // Free spins neither grant upgrades nor start a card pick.
    if (inFreeSpins_) return false;
    // Upgrades come before cards. While upgradeTested_ is 0 the upgrade answer decides; it becomes
    // 1 either below, when there is no upgrade to show, or in UpdateUpgradeShow once the levels
    // are raised. From then on the card pick is asked, and OnSpinStarted clears the flag for the
    // next spin.
    if (!upgradeTested_) {
        // The engine asks again from CanPlay / CanBetMax while the spin's wins show: only the first
        // ask of a spin grants; later ones repeat its answer.
        if (!upgradeAsked_) {
            // CheckUpgrade has side effects: it adds spins and starts the movie. Running it twice
            // on one run of five would add 40 spins instead of 20.
            upgradeAsked_ = 1;
            upgradeAnswer_ = CheckUpgrade() ? 1 : 0;
        }
        if (upgradeAnswer_) return true;
        upgradeTested_ = 1;
    }
    return CheckCardPick();
}

// Length of the symbol's run on its best line, or 0 when FindBestLine returns a negative index, so
// callers can compare it with 4 and 5 directly.
int VideoSlotOskarind::BestRun(int symbol) {
    const int line = FindBestLine(symbol, true);
    return line < 0 ? 0 : CountLineRun(symbol, line, true);
}

// Adds the upgrade spins at once but leaves the levels to RaiseRunLevels, which works out the same
// runs again from the reels. The symbols on the reels must therefore stay as they are until the
// show has raised the levels.
bool VideoSlotOskarind::CheckUpgrade() {
    bool upgrades = false;
    for (int symbol : T::UpgradableSymbols) {
        const int run = BestRun(symbol);
        if (run != 4 && run != 5) continue;
        SymbolUpgrade& upgrade = Upgrade(symbol);
        // A symbol already at level 2 only gains spins. If no other symbol can rise, the method
        // returns false and no show is played.
        if (upgrade.level < 2) {
            // Lights every visible cell with this symbol, including those off the winning line.
            // Rows 1 to rows_ are the visible ones, and the effects lie in one flat array with
            // CellsPerReel entries for each reel.
            for (int r = 0; r < reelCount_ && r < MaxReels; ++r)
                for (int row = 1; row <= rows_; ++row)
                    if (liveReels_[r].cells[row].symbol == symbol)
                        upgradeEffects_[r * CellsPerReel + row].SetAlpha(1.0f);
            upgrades = true;
        }
        // Spins add up with those still left: 3 left plus a run of five makes 23.
        upgrade.spinsLeft += run == 5 ? 20 : 10;
    }
    if (!upgrades) return false;
    if (developerMode_) Platform::LogLine("Dev Mode: Oskarind upgrade show");
    featureState_ = OskarindFeatureUpgradeShow;
    if (upgradeMovie_) {
        upgradeMovie_->ShowFrame(0);
        // In insta-spin the movie stays on frame 0 without playing, so the next UpdateUpgradeShow
        // takes its finishing path straight away.
        if (!(developerMode_ && instaSpin_)) upgradeMovie_->Play(false);
    }
    PlayOwn(upgradeSound_);
    return true;
}

// Adds one level for each symbol with a run of four or five, up to level 2. It has no memory of
// having run, so UpdateUpgradeShow guards it with upgradeTested_ to apply it once per show.
void VideoSlotOskarind::RaiseRunLevels() {
    for (int symbol : T::UpgradableSymbols) {
        const int run = BestRun(symbol);
        SymbolUpgrade& upgrade = Upgrade(symbol);
        if ((run == 4 || run == 5) && upgrade.level < 2) ++upgrade.level;
    }
}

void VideoSlotOskarind::UpdateUpgradeShow() {
    if (upgradeMovie_ && upgradeMovie_->IsPlaying()) {
        // Tested with >= because an update may step past the exact frame; the flag then keeps
        // later frames from raising the levels again.
        if (!upgradeTested_ && upgradeMovie_->GetCurrentFrame() >= UpgradeLevelFrame) {
            upgradeTested_ = 1;
            RaiseRunLevels();
        }
        return;
    }
    // A movie that stopped before its level frame (or never opened, or was not played in the
    // developer's insta-spin) still gives the level.
    if (!upgradeTested_) RaiseRunLevels();
    // Set before the card check so that CheckExtraFeatureTrigger no longer repeats the upgrade
    // answer for this spin.
    upgradeTested_ = 1;
    featureState_ = OskarindFeatureIdle;
    // A spin can win both an upgrade and a card pick. The pick starts only after the show has
    // ended, provided at least three Scatters are on the reels and no card was done for this spin.
    if (!inFreeSpins_ && !cardDone_ && CountSymbolOnReels(T::SymbolScatter, false) >= 3) {
        StartExtraFeature();
        return;
    }
    screen_ = ScreenReels;
    SetPhase(PhaseShowingWin);
    ShowSpinInput();
}

void VideoSlotOskarind::UpdateExtraFeatureScreen() {
    // Has to run before UpdateUpgradeShow, because it advances the upgrade movie whose frame and
    // playing state are read there.
    UpdateReelMotion();
    UpdateReelFeature();
    if (featureState_ == OskarindFeatureUpgradeShow)
        UpdateUpgradeShow();
    else if (featureState_ >= OskarindFeatureCardPick && featureState_ <= OskarindFeatureCardReveal)
        UpdateCardPick();
}

// --- the countdown --------------------------------------------------------------------------------------

void VideoSlotOskarind::OnSpinStarted() {
    // Free spins do not use up upgrade spins. In normal play only the current money world counts
    // down; the other world's upgrades wait unchanged.
    if (!inFreeSpins_) {
        for (SymbolUpgrade& upgrade : upgrades_[moneyWorld_ ? 1 : 0]) {
            if (upgrade.level <= 0) continue;
            // The reset comes on the spin after the count reaches 0. With 10 spins left, ten spins
            // take it from 9 down to 0, still at the raised level, and the eleventh start drops
            // the symbol back to a fresh state.
            if (--upgrade.spinsLeft < 0) upgrade = SymbolUpgrade();
        }
    }
    // Reopens the feature checks for the new spin. Leaving any of the first three set would skip
    // the upgrade check or repeat the last spin's answer.
    upgradeTested_ = 0;
    upgradeAsked_ = 0;
    upgradeAnswer_ = 0;
    cardDone_ = 0;
    scatterTriggerCount_ = 0;
    ResetMultiplierLabels();
}

// --- reels ------------------------------------------------------------------------------------------------

void VideoSlotOskarind::UpdateReelMotion() {
    // Taken before the movie is updated, so that comparing it with the state afterwards reveals
    // the update in which the movie ended.
    const bool wasPlaying = upgradeMovie_ && upgradeMovie_->IsPlaying();
    VideoSlotMachine::UpdateReelMotion();
    UpdateMultiplierLabels();
    if (upgradeMovie_) upgradeMovie_->Update();
    const bool playing = upgradeMovie_ && upgradeMovie_->IsPlaying();
    for (VarnixMovingTexture& effect : upgradeEffects_) {
        // Lit cells fade once the movie has ended; without a playing movie (none opened, or the
        // developer's insta-spin) they fade at once rather than staying lit.
        if (playing || effect.GetAlpha() <= 0.0f) continue;
        // When the movie has just ended, the fade starts even if an effect is still animating. On
        // other updates it starts only if none is running; restarting it each time would keep the
        // cell from ever reaching 0.
        if (wasPlaying || !effect.IsAnimating()) effect.FadeFromTo(effect.GetAlpha(), 0.0f, 500);
    }
    for (VarnixMovingTexture& effect : upgradeEffects_)
        effect.Update();
    bigCard_.Update();
}

void VideoSlotOskarind::SetCellState(int reel, int row, int state) {
    // Bad positions are dropped before the base class sees them. Rows 0 to 5 are accepted, so
    // cells just outside the visible rows may change state too.
    if (reel < 0 || reel >= reelCount_ || reel >= MaxReels || row < 0 || row > 5) return;
    VideoSlotMachine::SetCellState(reel, row, state);
    const int symbol = liveReels_[reel].cells[row].symbol;
    // The win animation shows the symbol at its level; the movie is opened again only when the
    // level it shows differs.
    if (IsUpgradable(symbol) && symbolMovieLevel_[symbol] != GetSymbolLevel(symbol)) {
        symbolMovieLevel_[symbol] = GetSymbolLevel(symbol);
        LoadSymbolMovie(symbol, symbolMovieLevel_[symbol]);
    }
}

// Draws the upgraded image and the spins left over one cell. Live cells are clipped to the reel
// window because they scroll; the plain symbol at level 0 is drawn only for saved reels, since
// live ones already have it from the base class.
void VideoSlotOskarind::DrawLevelOverlay(int reel, int cell, float x, float y, float alpha, bool saved,
                                         float labelOffset) {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    const int symbol = saved ? savedReels_[reel].cells[cell].symbol : liveReels_[reel].cells[cell].symbol;
    // Protects the symbol-indexed arrays below from an empty or damaged cell.
    if (!draw || symbol < 0 || symbol >= T::SymbolCount) return;
    const SymbolUpgrade& upgrade = Upgrade(symbol);
    const float clipX = layout_.cellCentres[reel][1].x - ReelClipHalfWidth;
    const float clipY = layout_.cellCentres[reel][1].y - ReelClipHalfHeight;
    // With three visible rows the window is 3 x 0.16927083, about 0.508 of the screen height.
    const float clipH = static_cast<float>(rows_) * CellHeight;
    Varnix2DDrawOptions options;
    options.alpha = alpha;
    if (upgrade.level <= 0) {
        if (saved) draw->DrawImage(textureNames_[TexSymbolFirst + symbol], x, y, &options);
        return;
    }
    // levelImages_ holds three images per symbol, 0 to 2, so a higher level falls back to the last
    // one.
    const std::string& image = levelImages_[symbol][std::min(upgrade.level, 2)];
    if (saved)
        draw->DrawImage(image, x, y, &options);
    else
        draw->DrawImageCentredClipped(image, x, y, clipX, clipY, ReelClipWidth, clipH, &options);
    // The labels are created in loading step 60; until then the image is drawn without a number.
    if (VarnixTextArea* label = spinsLabels_[reel * CellsPerReel + cell].get()) {
        label->SetText(std::to_string(upgrade.spinsLeft));
        label->SetCentre(x, y + labelOffset);
        if (saved)
            label->Draw(&options);
        else
            label->DrawClipped(&options, clipX, clipY, ReelClipWidth, clipH);
    }
}

// The drawing order matters: plain symbols from the base class, then the level images that cover
// them, then the lit-cell effects on top.
void VideoSlotOskarind::DrawReelSymbols() {
    VideoSlotMachine::DrawReelSymbols();
    const uint32_t now = timeGetTime();
    // Takes in the cells directly above and below the visible rows, which slide into the window
    // while a reel turns: three rows give cells 0 to 4. The clamp keeps the index inside the cell
    // array.
    const int lastCell = std::clamp<int32_t>(rows_ + 1, 0, CellsPerReel - 1);
    for (int r = 0; r < reelCount_ && r < MaxReels; ++r) {
        const ReelState& reel = liveReels_[r];
        for (int c = 0; c <= lastCell; ++c) {
            const ReelCell& cell = reel.cells[c];
            // Animated cells are left out because a level image on top would hide the win movie,
            // which already shows the symbol at its level.
            if (cell.state == CellAnimated || cell.state == CellHidden) continue;
            DrawLevelOverlay(r, c, layout_.cellCentres[r][c].x, layout_.cellCentres[r][c].y + reel.scrollOffset,
                             CellAlpha(cell, now), false, LiveLabelOffset);
        }
    }
    for (VarnixMovingTexture& effect : upgradeEffects_)
        if (effect.GetAlpha() > 0.0f) effect.Draw(101);
}

// Unlike DrawReelSymbols this does not call the base class, so DrawLevelOverlay draws the plain
// symbols as well. Only the visible rows are drawn, as nothing is clipped here.
void VideoSlotOskarind::DrawSavedReels() {
    const uint32_t now = timeGetTime();
    for (int r = 0; r < reelCount_ && r < MaxReels; ++r) {
        const ReelState& reel = savedReels_[r];
        for (int row = 1; row <= rows_ && row < CellsPerReel; ++row) {
            const ReelCell& cell = reel.cells[row];
            if (cell.state == CellHidden) continue;
            DrawLevelOverlay(r, row, layout_.cellCentres[r][row].x, layout_.cellCentres[r][row].y + reel.scrollOffset,
                             CellAlpha(cell, now), true, SavedLabelOffset);
        }
    }
}

// --- multiplier labels ----------------------------------------------------------------------------------

void VideoSlotOskarind::ResetMultiplierLabels() {
    // Returns every label to state 0, idle. ShowMultiplierLabels moves it to 1, waiting for its
    // delay, and UpdateMultiplierLabels to 2, rising, and back to 0 at the top.
    const uint32_t now = timeGetTime();
    for (int r = 0; r < MaxReels; ++r) {
        MultiplierLabel& label = labels_[r];
        label.state = 0;
        label.position.SetPositionToPoint(layout_.cellCentres[r][2]);
        label.alpha.SetPosition(0.0f, 0.0f);
        label.startTime = now;
        label.delayMs = 2000;
        label.fadingIn = 1;
        label.finished = 0;
    }
}

// Prepares a label over each upgraded symbol of the win on display. All labels are first made
// transparent, so nothing stays visible when there is no current win or it is not a payline win.
void VideoSlotOskarind::ShowMultiplierLabels() {
    for (MultiplierLabel& label : labels_)
        label.alpha.SetPosition(0.0f, 0.0f);
    if (displayedWin_ < 0 || displayedWin_ >= static_cast<int>(wins_.size())) return;
    const WinRecord& win = wins_[static_cast<size_t>(displayedWin_)];
    if (win.kind != WinKindPayline || win.line < 0 || win.line >= static_cast<int>(paylines_.size())) return;
    const uint32_t now = timeGetTime();
    // Only the first win.count reels belong to the win, counted from reel 0; symbols further along
    // the line get no label.
    for (int j = 0; j < win.count && j < reelCount_ && j < MaxReels; ++j) {
        const int row = paylines_[static_cast<size_t>(win.line)].rows[j];
        if (row < 0 || row >= CellsPerReel) continue;
        const int symbol = liveReels_[j].cells[row].symbol;
        const int level = GetSymbolLevel(symbol);
        if (level <= 0) continue;
        MultiplierLabel& label = labels_[j];
        // The number is the level plus one, so level 1 reads 2 and level 2 reads 3. The colon
        // follows '9' in ASCII and so selects the eleventh and last glyph of the number font,
        // which starts at '0'.
        if (multiplierTexts_[j]) multiplierTexts_[j]->SetText(std::to_string(level + 1) + ":");
        label.state = 1;
        label.delayMs = 0;
        label.startTime = now;
        label.position.SetPosition(label.position.x, layout_.cellCentres[j][row].y);
    }
}

void VideoSlotOskarind::UpdateMultiplierLabels() {
    const uint32_t now = timeGetTime();
    for (int r = 0; r < MaxReels; ++r) {
        MultiplierLabel& label = labels_[r];
        if (label.state == 1) {
            // The comparison is strict, so even with a delay of 0 the label starts only once the
            // clock has moved on. Unsigned subtraction keeps the wait correct when the timer wraps
            // round.
            if (now - label.startTime > label.delayMs) {
                label.state = 2;
                label.fadingIn = 1;
                label.alpha.MoveTo(1.0f, 0.0f, 250);
                label.position.MoveToAtSpeed(label.position.x, LabelTopY, LabelRiseSpeed);
                label.startTime = now;
            }
        } else if (label.state == 2) {
            if (label.fadingIn) {
                label.alpha.Update();
                // The fade-out begins halfway up, so the label disappears during the second half
                // of its rise.
                if (label.position.GetProgress() >= 0.5f) {
                    label.alpha.MoveTo(0.0f, 0.0f, 250);
                    label.fadingIn = 0;
                }
            } else {
                label.alpha.Update();
            }
            // Checked before the position is updated, so reaching the top is noticed on the
            // following update.
            if (label.position.GetProgress() >= 1.0f) {
                label.state = 0;
                label.finished = 1;
            } else {
                label.position.Update();
            }
        }
        if (multiplierTexts_[r]) multiplierTexts_[r]->SetCentre(label.position.x, label.position.y);
    }
}

void VideoSlotOskarind::DrawMultiplierLabels() {
    for (int r = 0; r < MaxReels; ++r) {
        // Waiting labels are skipped along with idle ones, because only state 2 has a running
        // fade.
        if (labels_[r].state != 2 || !multiplierTexts_[r]) continue;
        Varnix2DDrawOptions options;
        options.scale = 1.0f;
        options.alpha = std::clamp(labels_[r].alpha.x, 0.0f, 1.0f);
        multiplierTexts_[r]->Draw(&options);
    }
}

void VideoSlotOskarind::HighlightWins() {
    VideoSlotMachine::HighlightWins();
    ShowMultiplierLabels();
}

void VideoSlotOskarind::ShowNextWin() {
    // The base class goes first because ShowMultiplierLabels reads displayedWin_ and must see the
    // win now being shown.
    VideoSlotMachine::ShowNextWin();
    ShowMultiplierLabels();
}

void VideoSlotOskarind::DrawForeground() {
    VideoSlotMachine::DrawForeground();
    DrawMultiplierLabels();
    if (featureState_ == OskarindFeatureFreeSpinIntro && transitionMovie_)
        transitionMovie_->Draw(0.5f, 0.5f, nullptr, 101);
    // The warning is drawn last so that it lies above the reels, labels and transition movie.
    if (!warningShown_) return;
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    draw->DrawImageAtPoint(warningImages_[0], WarningCentre);
    // The button images are drawn only while the mouse is over them. Image 2 belongs to "do not
    // change" and image 1 to "change", as set in loading step 80.
    if (MouseIn(DoNotChangeRect))
        draw->DrawImageAtPoint(warningImages_[2], DoNotChangeCentre);
    else if (MouseIn(ChangeRect))
        draw->DrawImageAtPoint(warningImages_[1], ChangeCentre);
}

// --- the bet-change warning ------------------------------------------------------------------------------

void VideoSlotOskarind::WarningPopupInputCallback(void* context, GUIEvent event) {
    static_cast<VideoSlotOskarind*>(context)->OnWarningPopupEvent(event);
}

void VideoSlotOskarind::ChangeDenomination() {
    if (!IsValidDenominationIndex(requestedDenomination_)) {
        // A damaged request changes nothing and is not kept for the statistics record.
        requestedDenomination_ = denominationIndex_;
        return;
    }
    // With no statistics session open the change goes through at once and any warning is closed.
    // With one open, the method only shows the warning; OnWarningPopupEvent then decides and, on
    // acceptance, calls this method again.
    if (!statsSessionOpen_) {
        VideoSlotMachine::ChangeDenomination();
        if (warningInput_) warningInput_->SetInputEnabled(false);
        warningShown_ = 0;
        warningActive_ = 0;
        EndOneFeatureStatsSession();
        return;
    }
    if (requestedDenomination_ == denominationIndex_) return;
    warningShown_ = 1;
    warningActive_ = 1;
    // Clears presses left from an earlier warning, so a release alone cannot trigger a button.
    doNotChangePressed_ = 0;
    changePressed_ = 0;
    if (denominationSlider_) denominationSlider_->StopDragging();
    // The money panel is switched off and the popup's input on, so clicks go to the warning
    // instead of the controls behind it.
    EnableGroup(insertMoneyPanel_.get(), false);
    if (warningInput_) warningInput_->SetInputEnabled(true);
}

// A button acts only when both the press and the release fall inside it; the press just sets a
// flag.
void VideoSlotOskarind::OnWarningPopupEvent(const GUIEvent& event) {
    if (event.eventCode == GUIEventLeftPressed) {
        if (!doNotChangePressed_ && MouseIn(DoNotChangeRect))
            doNotChangePressed_ = 1;
        else if (!changePressed_ && MouseIn(ChangeRect))
            changePressed_ = 1;
        return;
    }
    if (event.eventCode != GUIEventLeftReleased || !warningActive_) return;
    if (doNotChangePressed_ && MouseIn(DoNotChangeRect)) {
        warningShown_ = 0;
        warningActive_ = 0;
        doNotChangePressed_ = 0;
        if (warningInput_) warningInput_->SetInputEnabled(false);
        // The insertion stays at the denomination being played, and so does the record's.
        requestedDenomination_ = denominationIndex_;
        DoCommand(CommandInsertMoney);
    } else if (changePressed_ && MouseIn(ChangeRect)) {
        changePressed_ = 0;
        // Closing the session is what lets the ChangeDenomination call below take its direct
        // branch. Left open, it would bring up the warning again.
        statsSessionOpen_ = 0;
        // Accepting the change costs the upgrades of the current money world; those of the other
        // world are kept.
        for (SymbolUpgrade& upgrade : upgrades_[moneyWorld_ ? 1 : 0])
            upgrade = SymbolUpgrade();
        ChangeDenomination();
    }
}

// --- loading of the feature assets -------------------------------------------------------------------------

void VideoSlotOskarind::LoadFeatureStep() {
    // Does one loading step per call, chosen by loadProgress_, so the work is spread over several
    // calls. The steps here run from 50 to 80; any other value loads nothing and only moves the
    // progress on.
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    // Tolerates a missing draw manager and empty names, so the steps can pass a name without
    // checking it first.
    auto load = [draw](const std::string& name) {
        if (draw && !name.empty()) draw->LoadTexture(name, "General");
    };
    switch (loadProgress_) {
    case 50: {
        auto panel = std::make_unique<VarnixUserInputHandler>();
        panel->SetName("POSTPAYBonusRoundInputPanel");
        panel->SetCallback(this, CardPickInputCallback);
        panel->SetInputEnabled(false);
        // A plain pointer to the panel, taken before ownership moves to extraFeatureInput_. It
        // stays valid only as long as that member holds this panel.
        cardPickInput_ = panel.get();
        DropChild(extraFeatureInput_);
        extraFeatureInput_ = std::move(panel);
        AddChild(extraFeatureInput_.get());
        break;
    }
    case 55:
        for (int s = 0; s < T::SymbolCount; ++s)
            for (int level = 0; level < 3; ++level) {
                // The names are kept as well as loaded, because DrawLevelOverlay looks them up by
                // symbol and level: 12 symbols with 3 levels make 36.
                levelImages_[s][level] = LevelImageName(s, level);
                load(levelImages_[s][level]);
            }
        load(GetFreeSpinReelPlateName());
        break;
    case 60: {
        static const int Widths[12] = {10, 7, 10, 10, 10, 10, 10, 10, 10, 10, 0, 0};
        spinsFont_ = std::make_unique<VarnixBitmapFont>();
        spinsFont_->LoadFromImage(SpinsFontImage, 12, 12, '0', Widths);
        // One label for each cell, in the same flat reel and row order DrawLevelOverlay uses. They
        // share one font through a plain pointer, so the font has to outlive them.
        for (auto& label : spinsLabels_) {
            label = std::make_unique<VarnixTextArea>();
            label->Create(0.0f, 0.0f, 0.01953125f, 0.016927083f);
            label->SetFont(spinsFont_.get());
            label->SetAlignment(TextAlignCentre | TextAlignMiddle);
            label->SetText(std::string());
        }
        break;
    }
    case 65:
        cardFlipMovie_ = std::make_unique<VarnixBinkVideo>();
        cardFlipMovie_->Open(std::string(FileFolder) + "Gfx/Movies/FinalScatterCardFlipAlpha.bik",
                             "FinalScatterCardFlipAlphaBINK", true);
        bigCard_.SetBinkVideo(cardFlipMovie_.get());
        // Loaded but invisible until the card feature raises its alpha; the prompt below starts
        // the same way.
        bigCard_.SetAlpha(0.0f);
        load(PromptImage);
        load(HighlightImage);
        prompt_.SetTexture(PromptImage);
        prompt_.SetAlpha(0.0f);
        break;
    case 70:
        for (int card = 0; card < T::CardCount; ++card)
            load(CardImageName(card));
        break;
    case 75: {
        // Eleven glyph widths starting at '0': the ten digits and the colon that
        // ShowMultiplierLabels appends.
        static const int Widths[11] = {50, 33, 41, 36, 44, 37, 42, 39, 42, 41, 47};
        numberFont_ = std::make_unique<VarnixBitmapFont>();
        numberFont_->LoadFromImage(NumberFontImage, 11, 11, '0', Widths);
        for (auto& text : multiplierTexts_) {
            text = std::make_unique<VarnixTextArea>();
            // The offsets are minus half the width and height, which centres the box on the origin
            // until SetCentre moves it.
            text->Create(-0.07421875f, -0.0455729f, 0.1484375f, 0.0911458f);
            text->SetFont(numberFont_.get());
            text->SetAlignment(TextAlignCentre | TextAlignMiddle);
            text->SetText(std::string());
        }
        break;
    }
    case 80:
        warningImages_[0] = "Quessaly/Oskarind/Gfx/WarningPopUp.png";
        warningImages_[1] = "Quessaly/Oskarind/Gfx/Change.png";
        warningImages_[2] = "Quessaly/Oskarind/Gfx/DoNotChange.png";
        for (const std::string& name : warningImages_)
            load(name);
        DropChild(warningInput_);
        warningInput_ = std::make_unique<VarnixUserInputHandler>();
        warningInput_->SetName("OskarindWarningPopupInputPanel");
        warningInput_->SetCallback(this, WarningPopupInputCallback);
        // Starts disabled so that it takes no clicks; ChangeDenomination enables it together with
        // the warning.
        warningInput_->SetInputEnabled(false);
        AddChild(warningInput_.get());
        break;
    default:
        break;
    }
    // Advances by 5 to match the spacing of the case labels and stops at 100; a label that is not
    // a multiple of 5 would be passed over.
    loadProgress_ = std::min(loadProgress_ + 5, 100);
}
