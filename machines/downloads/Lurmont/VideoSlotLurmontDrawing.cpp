// VideoSlotLurmont: the race screen, the scroll pick on the reels, the scrolls left on the reels
// after a pick, and the Arch and Parth run-up movies.
#include "machines/downloads/Lurmont/VideoSlotLurmont.h"

#include "engine/ControlRegistry.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/Varnix2DDrawOptions.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotLurmontTables;

namespace {

// Draws the chariot race, the scroll pick and the reel extras from the state that the rules and
// input code keep. This helper turns pixels of a 1024 by 768 layout into the 0..1 coordinates the
// draw manager is given. Both bonus screens choose their pictures by bonusState_ and take their
// fades from the one pop-up tween, then register the controls that fit the state just drawn. After
// a pick DrawReelSymbols lays the scrolls over the normal reels, while DrawSymbolAnimation plays a
// run-up movie once before handing over to the engine's loop. The drawing reads the rules' state
// without changing it, apart from the run-up flags.
VarnixPoint At(float x, float y) {
    return MakeVector2(x / 1024.0f, y / 768.0f);
}

VarnixPoint At(const float (&pixels)[2]) {
    return At(pixels[0], pixels[1]);
}

std::string Art(const std::string& name) {
    return std::string(VideoSlotLurmont::ImageFolder) + name;
}

std::string RaceArt(const std::string& name) {
    return Art("Bonus/" + name);
}

Varnix2DDrawOptions WithAlpha(float alpha) {
    Varnix2DDrawOptions options;
    options.alpha = alpha;
    return options;
}

// A null font leaves the area with the font it already has, as placeText_ needs; an area that was
// not created is skipped.
void DrawText(VarnixTextArea* area, VarnixBitmapFont* font, float alpha) {
    if (!area) return;
    if (font) area->SetFont(font);
    const Varnix2DDrawOptions options = WithAlpha(alpha);
    area->Draw(&options);
}

} // namespace

// --- the race ---------------------------------------------------------------------------------------------------

void VideoSlotLurmont::DrawBonusGameScreen() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    const uint32_t now = timeGetTime();
    const int state = bonusState_;
    // The track: wall and ground tiles scrolling left.
    for (int tile = 0; tile < 3; ++tile) {
        // trackScroll_ is a fraction of the screen's width. At 0.25 the three tiles move from 256,
        // 768 and 1280 to 0, 512 and 1024.
        const float x = 256.0f + 512.0f * static_cast<float>(tile) - trackScroll_ * 1024.0f;
        draw->DrawImageAtPoint(RaceArt("BGwall_tile.jpg"), At(x, 256.0f));
        draw->DrawImageAtPoint(RaceArt("BGground_tile.jpg"), At(x, 640.0f));
    }
    // finishLineX_ is already a 0..1 coordinate, so it bypasses At and only the height is
    // converted.
    if (raceFinishing_) draw->DrawImageAtPoint(RaceArt("FinishLine.png"), MakeVector2(finishLineX_, 512.0f / 768.0f));
    draw->DrawImageAtPoint(RaceArt("TrackMeter.png"), At(512.0f, 736.0f));
    // The icon waits at the left end of the meter until the race runs.
    float iconX = 99.0f;
    if (state == RaceRunning) {
        // The unsigned difference stays right when the millisecond clock wraps round. A duration
        // of 0 counts as a finished run instead of dividing by zero.
        const float run = raceDurationMs_ > 0 ? static_cast<float>(now - raceStartTime_) / raceDurationMs_ : 1.0f;
        // The fraction is held to 0..1 so the icon cannot leave the meter: 0 gives x 99, a half
        // about 506.5 and 1 gives 914, the same point the later states use.
        iconX = (0.0966797f + 0.795898f * std::min(1.0f, std::max(0.0f, run))) * 1024.0f;
    } else if (state >= RaceShowPlace) {
        iconX = 914.0f;
    }
    draw->DrawImageAtPoint(RaceArt("TrackMeter_Icon.png"), At(iconX, 736.0f));
    if (state != RaceChooseChariot) {
        draw->DrawImageAtPoint(RaceArt("TrackBoard.png"), At(160.0f, 160.0f));
        // This loop counts places from 1 while racers_ and prizeTexts_ count from 0, hence the
        // place - 1.
        for (int place = 1; place <= T::RacerCount; ++place) {
            // The check for a chosen racer comes first because -1 must not index racers_. The row
            // of the player's own place has its prize in white.
            const bool own = chosenRacer_ >= 0 && racers_[chosenRacer_].place == place - 1;
            DrawText(prizeTexts_[place - 1].get(), own ? whiteFont_.get() : greyFont_.get(), 1.0f);
            for (int r = 0; r < T::RacerCount; ++r) {
                // Racers are looked up by place, so the icons change rows as the order changes.
                // Two racers holding the same place would be drawn on the same row.
                if (racers_[r].place != place - 1) continue;
                // The rows are 46 pixels apart: first place is at 110, second at 156.
                const float y = 64.0f + 46.0f * static_cast<float>(place);
                if (r == chosenRacer_)
                    draw->DrawImageAtPoint(RaceArt(std::string("YourChariot_") + T::RacerColours[r] + "_Icon.png"),
                                           At(336.0f, y));
                draw->DrawImageAtPoint(RaceArt(std::string("ChariotIcon_") + T::RacerColours[r] + ".png"),
                                       At(103.0f, y));
            }
        }
    }
    for (int r = 0; r < T::RacerCount; ++r) {
        const VarnixPoint p = MakeVector2(racers_[r].Position(), racers_[r].y);
        // The movie is drawn only while the race runs; before and after it, or when the movie is
        // not open, the still picture stands at the same point.
        if (state == RaceRunning && racerMovies_[r] && racerMovies_[r]->IsOpen())
            racerMovies_[r]->DrawAtPoint(p);
        else
            draw->DrawImageAtPoint(RaceArt(std::string("Chariot_") + T::RacerColourNames[r] + "00.png"), p);
    }
    // Read once, so everything that fades in this frame has the same strength.
    const float fade = PopupProgress();
    if (placeText_ && chosenRacer_ >= 0) placeText_->SetText(std::to_string(racers_[chosenRacer_].place));
    switch (state) {
    case RaceChooseChariot:
        draw->DrawImageAtPoint(RaceArt("ChooseYourChariot_Popup.png"), At(512.0f, 88.0f));
        // Nothing is highlighted until a chariot is chosen, as the index is -1 until then.
        if (chosenRacer_ >= 0)
            draw->DrawImageAtPoint(RaceArt("ChariotIcon_MO.png"), At(T::ChariotHighlightPoints[chosenRacer_]));
        break;
    case RaceShowPlace: {
        const Varnix2DDrawOptions options = WithAlpha(fade);
        draw->DrawImageAtPoint(RaceArt("Multiplier_PopUp.png"), At(512.0f, 152.0f), &options);
        DrawText(placeText_.get(), nullptr, fade);
        break;
    }
    // These three states share one pop-up and add to it step by step. The comparison below relies
    // on their numeric order, so a state put between them in the enum would change what is shown.
    case RaceChooseMultiplier:
    case RaceRevealMultiplier:
    case RaceShowMultipliers:
        draw->DrawImageAtPoint(RaceArt("Multiplier_PopUp.png"), At(512.0f, 152.0f));
        DrawText(placeText_.get(), nullptr, 1.0f);
        if (chosenMultiplier_ >= 0)
            draw->DrawImageAtPoint(RaceArt("Multiplier_Icon.png"), At(T::MultiplierHighlightPoints[chosenMultiplier_]));
        // The chosen multiplier fades in during RaceRevealMultiplier and then stays at full
        // strength while the others fade in beside it.
        if (state >= RaceRevealMultiplier && chosenMultiplier_ >= 0)
            DrawText(multiplierTexts_[chosenMultiplier_].get(), whiteFont_.get(),
                     state == RaceRevealMultiplier ? fade : 1.0f);
        if (state == RaceShowMultipliers)
            for (int s = 0; s < T::MultiplierSlots; ++s)
                if (s != chosenMultiplier_) DrawText(multiplierTexts_[s].get(), greyFont_.get(), fade);
        break;
    case RaceShowAward:
    case RaceAwaitCollect: {
        draw->DrawImageAtPoint(RaceArt("Multiplier_PopUp.png"), At(512.0f, 152.0f));
        // All the multipliers are already revealed here, so they stay solid and only the award
        // fades in over them.
        for (int s = 0; s < T::MultiplierSlots; ++s)
            DrawText(multiplierTexts_[s].get(), s == chosenMultiplier_ ? whiteFont_.get() : greyFont_.get(), 1.0f);
        // Once the award waits for a click it is drawn at full strength, whatever the tween says.
        const float alpha = state == RaceShowAward ? fade : 1.0f;
        const Varnix2DDrawOptions options = WithAlpha(alpha);
        draw->DrawImageAtPoint(RaceArt("Award_PopUp.png"), At(512.0f, 152.0f), &options);
        DrawText(placeText_.get(), nullptr, alpha);
        DrawText(raceWinText_.get(), whiteFont_.get(), alpha);
        break;
    }
    default:
        break;
    }
    // Comes after the drawing, so the registered controls belong to the pictures of this frame.
    RegisterBonusControls();
}

void VideoSlotLurmont::RegisterBonusControls() {
    // Nothing is registered unless a collection is under way, nor in insta-spin, where the
    // features are played without clicks.
    if (!ControlRegistry::IsCollecting() || Insta()) return;
    // For the developers' check that every control is seen: what takes a click now. The race's
    // chariot icons and multiplier slots on their pop-ups, its award at a click anywhere; each scroll
    // still closed on the reels, and the scroll pick's result at a click anywhere once it has shown.
    const VarnixRect wholeScreen{0.0f, 0.0f, 1.0f, 1.0f};
    auto pixels = [](const float(&r)[4]) { return VarnixRect{r[0], r[1], r[2], r[3]}; };
    switch (bonusState_) {
    case RaceChooseChariot:
        for (int i = 0; i < T::RacerCount; ++i)
            ControlRegistry::RegisterPaintedPixels(this, std::string("Chariot ") + T::RacerColourNames[i],
                                                   pixels(T::ChariotPickRects[i]),
                                                   {RaceArt("ChooseYourChariot_Popup.png")});
        break;
    case RaceChooseMultiplier:
        for (int s = 0; s < T::MultiplierSlots; ++s)
            ControlRegistry::RegisterPaintedPixels(this, "Multiplier " + std::to_string(s + 1),
                                                   pixels(T::MultiplierSlotRects[s]),
                                                   {RaceArt("Multiplier_PopUp.png")});
        break;
    case RaceAwaitCollect:
        ControlRegistry::Register(this, "Collect", wholeScreen, RaceArt("Award_PopUp.png"));
        break;
    case ScrollChoose:
    case ScrollChooseAgain:
        for (int r = 0; r < T::ReelCount; ++r)
            for (int c = 1; c <= 3; ++c) {
                // scrollOpened_ is kept by reel, not by cell, so opening a scroll takes its whole
                // reel out of the choice.
                if (!IsSymbolAt(r, c, T::SymbolScatter) || scrollOpened_[r]) continue;
                VarnixRect rect{};
                GetCellRect(rect, r, c);
                ControlRegistry::Register(this, "Scroll " + std::to_string(r + 1) + "-" + std::to_string(c), rect,
                                          scrollOpenVideo_ ? scrollOpenVideo_->GetTextureName() : std::string());
            }
        break;
    case ScrollShowResult:
        // The result takes its click only after the tween has ended, so the control is not listed
        // during the fade.
        if (PopupDone()) ControlRegistry::Register(this, "Continue", wholeScreen, Art("Symbols/Scatter_Award.png"));
        break;
    default:
        break;
    }
}

// --- the scroll pick ----------------------------------------------------------------------------------------------

void VideoSlotLurmont::DrawInGameBonusScreen() {
    // May be null; the engine's own drawing calls below run either way and only the symbol block
    // depends on it.
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    DrawReelPlate();
    DrawCaseBackground();
    DrawExtraAnimations();
    DrawCaseButtons();
    DrawMeters();
    // The prompt is drawn only while the blink flag is on, which makes it flash as the flag
    // changes.
    if (scrollBlinkOn_ && statusText_) {
        statusText_->SetTextColour(VarnixColour(253.0f / 255.0f, 140.0f / 255.0f, 0.0f, 1.0f));
        statusText_->SetText("Click A Scroll Above");
        statusText_->Draw(nullptr);
    }
    if (draw) {
        const float fade = PopupProgress();
        for (int r = 0; r < T::ReelCount; ++r)
            for (int row = 1; row <= 3; ++row) {
                const int symbol = liveReels_[r].cells[row].symbol;
                const VarnixPoint& centre = layout_.cellCentres[r][row];
                // Cells without a scatter keep their still symbol. A number outside the symbol
                // range draws nothing, which keeps the texture lookup in bounds.
                if (symbol != T::SymbolScatter) {
                    if (symbol >= 0 && symbol < T::SymbolCount) draw->DrawImageAtPoint(textureNames_[symbol], centre);
                    continue;
                }
                // The hover cell serves twice: the scroll under the pointer while choosing, and
                // the picked scroll in the states that follow.
                const bool picked = r == hoverReel_ && row == hoverRow_;
                // One movie object serves every closed scroll, so they all show the same frame and
                // open in step.
                auto openFrame = [&]() {
                    if (scrollOpenVideo_ && scrollOpenVideo_->IsOpen()) scrollOpenVideo_->DrawAtPoint(centre);
                };
                auto doubleFrame = [&]() {
                    if (doubleVideo_ && doubleVideo_->IsOpen()) doubleVideo_->DrawAtPoint(centre);
                };
                auto award = [&]() { draw->DrawImageAtPoint(Art("Symbols/Scatter_Award.png"), centre); };
                VarnixTextArea* text = scrollTexts_[r][row].get();
                switch (bonusState_) {
                case ScrollOpening:
                    openFrame();
                    break;
                case ScrollChoose:
                case ScrollChooseAgain:
                    // A scroll already open while a choice is still asked for is drawn as the 2X,
                    // the pick that does not end the round.
                    if (scrollOpened_[r]) {
                        award();
                        doubleFrame();
                    } else {
                        openFrame();
                        if (picked) draw->DrawImageAtPoint(Art("Symbols/Scatter_MO.png"), centre);
                    }
                    break;
                // Only the picked scroll turns into the 2X; the rest keep the opening movie's
                // frame because they can still be picked.
                case ScrollDoubling:
                    if (picked) {
                        award();
                        doubleFrame();
                    } else {
                        openFrame();
                    }
                    break;
                // All scrolls change to the award background, but only the picked one shows its
                // credits, fading in. A 2X opened before it keeps its frame, and the rest stay
                // blank until ScrollRevealOthers.
                case ScrollRevealCredits:
                    award();
                    if (picked)
                        DrawText(text, whiteFont_.get(), fade);
                    else if (scrollOpened_[r])
                        doubleFrame();
                    break;
                default: {
                    // The result: the opened scrolls in white (or the 2X), the others in grey.
                    const float alpha = bonusState_ == ScrollRevealOthers ? fade : 1.0f;
                    if (scrollOpened_[r]) {
                        award();
                        if (scrollPaysCredits_[r])
                            DrawText(text, whiteFont_.get(), 1.0f);
                        else
                            doubleFrame();
                    } else if (scrollPaysCredits_[r]) {
                        award();
                        DrawText(text, greyFont_.get(), alpha);
                    } else {
                        const Varnix2DDrawOptions options = WithAlpha(alpha);
                        draw->DrawImageAtPoint(Art("Symbols/Scatter_2Xaward_grey.png"), centre, &options);
                    }
                    break;
                }
                }
            }
    }
    // From here on the parts lie over the symbols, so they must follow the cell loop.
    DrawReelOverlay();
    DrawPaylines();
    DrawAfterPaylinesHook();
    DrawOverlayImages();
    DrawInsertMoneyPanel();
    DrawPlayerFrames();
    DrawForeground();
    RegisterBonusControls();
}

// --- the reels ----------------------------------------------------------------------------------------------------

void VideoSlotLurmont::DrawReelSymbols() {
    // The base draws the normal symbols first and the scrolls then cover the scatter cells.
    VideoSlotMachine::DrawReelSymbols();
    if (!scrollsOnReels_) return;
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    // The scrolls stay on the reels until the next spin, as the pick left them.
    for (int r = 0; r < T::ReelCount; ++r)
        for (int row = 1; row <= 3; ++row) {
            const ReelCell& cell = liveReels_[r].cells[row];
            // Scatter cells in any other state are left as the base drew them.
            if (cell.symbol != T::SymbolScatter || (cell.state != CellShown && cell.state != CellHighlighted)) continue;
            const VarnixPoint& centre = layout_.cellCentres[r][row];
            VarnixTextArea* text = scrollTexts_[r][row].get();
            // The two flags give four pictures: an unopened 2X is grey, an opened 2X shows its
            // movie frame, opened credits are white and unopened credits grey. If reel 1 held the
            // opened 2X, reel 3 the paid pick and reel 5 an untouched scroll, they show the 2X,
            // white credits and grey credits.
            if (!scrollPaysCredits_[r] && !scrollOpened_[r]) {
                draw->DrawImageAtPoint(Art("Symbols/Scatter_2Xaward_grey.png"), centre);
                continue;
            }
            draw->DrawImageAtPoint(Art("Symbols/Scatter_Award.png"), centre);
            if (!scrollPaysCredits_[r]) {
                if (doubleVideo_ && doubleVideo_->IsOpen()) doubleVideo_->DrawAtPoint(centre);
            } else {
                DrawText(text, scrollOpened_[r] ? whiteFont_.get() : greyFont_.get(), 1.0f);
            }
        }
}

void VideoSlotLurmont::DrawSymbolAnimation(int animation, int reel, int row) {
    // The scatter's own animation would be drawn over the scrolls left on the reels, so it is
    // dropped while they are there.
    if (animation == T::SymbolScatter && scrollsOnReels_) return;
    if (animation != T::SymbolArch && animation != T::SymbolParth) {
        VideoSlotMachine::DrawSymbolAnimation(animation, reel, row);
        return;
    }
    const bool arch = animation == T::SymbolArch;
    // These are references, so the changes below reach the members and last from frame to frame
    // until OnSpinStarted sets them again.
    bool& pending = arch ? archRunUpPending_ : parthRunUpPending_;
    bool& started = arch ? archRunUpStarted_ : parthRunUpStarted_;
    VarnixBinkVideo* runUp = arch ? archRunUpVideo_.get() : parthRunUpVideo_.get();
    // Without a usable movie the run-up counts as done and the symbol goes straight to the
    // engine's loop.
    if (!pending || !runUp || !runUp->IsOpen()) {
        pending = false;
        VideoSlotMachine::DrawSymbolAnimation(animation, reel, row);
        return;
    }
    const VarnixPoint& centre = layout_.cellCentres[reel][row];
    // The started flag keeps the movie from being restarted at every frame. It also tells a movie
    // not yet begun from one that has ended, as neither is playing.
    if (!started) {
        runUp->ShowFrame(0);
        runUp->Play(false);
        started = true;
    }
    if (runUp->IsPlaying()) {
        runUp->Update();
        runUp->DrawAtPoint(centre);
        return;
    }
    // The run-up has ended: its last frame once, then the loop from its start.
    runUp->DrawAtPoint(centre);
    // The next call for this symbol takes the engine's path. The loop is set to frame 0 so that it
    // follows on from the run-up and does not join part way through.
    pending = false;
    animations_[animation].SetFrame(0);
}
