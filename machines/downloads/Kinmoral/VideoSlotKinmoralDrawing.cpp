// VideoSlotKinmoral: the drawing of the two bonus screens: the jungle with its peeking tiger, the
// pouches, the gun and the flying prizes; the hunt's grid over the reels with the hunter, the tiger,
// the covers, the move boxes and the end boxes.
#include "machines/downloads/Kinmoral/VideoSlotKinmoral.h"

#include "engine/ControlRegistry.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/Varnix2DDrawOptions.h"
#include "engine/VarnixTextArea.h"
#include "platform/Clock.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotKinmoralTables;

namespace {

// The jungle's pictures are placed in pixels on an 800 x 600 screen. Dividing by these two gives
// the 0..1 coordinates the draw manager and the text areas take, and multiplying the mouse by them
// brings it back to the same pixels for the hit tests.
constexpr float BasisW = 800.0f;
constexpr float BasisH = 600.0f;

// A fade of 255 steps of `msPerStep`, as a fraction.
float FadeFraction(uint32_t now, uint32_t start, uint32_t msPerStep) {
    // The unsigned difference stays right when the millisecond clock wraps. The cap holds a
    // finished fade at exactly 1. With 5 ms per step, 640 ms give step 128, about 0.5, and the
    // fade is full after 255 x 5 = 1275 ms. msPerStep must not be 0.
    return static_cast<float>(std::min<uint32_t>(255, (now - start) / msPerStep)) / 255.0f;
}

// The caller places the area first; this only sets its text and draws it. The text is set at each
// draw, so one area can show different values in turn.
void DrawNumber(VarnixTextArea* area, int64_t value, float alpha) {
    if (!area) return;
    area->SetText(std::to_string(value));
    Varnix2DDrawOptions options;
    options.alpha = alpha;
    area->Draw(&options);
}

} // namespace

// Gives 0 without a draw manager or a name, so a caller that builds a hit area from the size gets
// an empty one.
float VideoSlotKinmoral::ImageWidth(const std::string& name) const {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    return draw && !name.empty() ? draw->GetTextureWidth(name) : 0.0f;
}

float VideoSlotKinmoral::ImageHeight(const std::string& name) const {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    return draw && !name.empty() ? draw->GetTextureHeight(name) : 0.0f;
}

// A texture's own pixel size counts as units of the 800 x 600 basis: a picture 80 pixels wide
// covers a tenth of the screen's width at any resolution. x and y are its top-left corner unless
// centred is set, and an empty name draws nothing.
void VideoSlotKinmoral::DrawBonusImage(const std::string& name, float x, float y, float alpha, bool centred) const {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw || name.empty()) return;
    const float w = draw->GetTextureWidth(name);
    const float h = draw->GetTextureHeight(name);
    const float left = centred ? x - w / 2.0f : x;
    const float top = centred ? y - h / 2.0f : y;
    Varnix2DDrawOptions options;
    options.alpha = alpha;
    draw->DrawImageRectBlended(name, left / BasisW, top / BasisH, w / BasisW, h / BasisH, &options);
}

// Unlike DrawBonusImage, this takes a point already in 0..1 screen coordinates, which is what the
// hunt's cells give. An alpha of 0 or less skips the draw, so the first frame of a fade-in costs
// nothing.
void VideoSlotKinmoral::DrawNormalisedImage(const std::string& name, const VarnixPoint& centre, float alpha) const {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw || name.empty() || alpha <= 0.0f) return;
    Varnix2DDrawOptions options;
    options.alpha = alpha;
    draw->DrawImageAtPoint(name, centre, &options);
}

// The hunt counts its rows from 0 and the reels' visible cells start at 1, so hunt row 0 lies on
// cell 1 and row 2 on cell 3.
VarnixRect VideoSlotKinmoral::HuntCellRect(int reel, int row) const {
    VarnixRect rect{};
    GetCellRect(rect, reel, row + 1);
    return rect;
}

VarnixPoint VideoSlotKinmoral::HuntCellCentre(int reel, int row) const {
    const VarnixRect rect = HuntCellRect(reel, row);
    return GetRectCentre(rect.x, rect.y, rect.width, rect.height);
}

// --- the tiger shoot -----------------------------------------------------------------------------------------

void VideoSlotKinmoral::DrawTiger() {
    // The surrender picture takes precedence over the peeking one. The image is looked up before
    // the test below, so variant, direction and frame must be valid indexes even while no tiger is
    // out.
    const std::string& image = surrenderActive_ ? surrenderImages_[tigerDirection_][surrenderFrame_]
                                                : tigerImages_[tigerVariant_][tigerDirection_];
    if (!surrenderActive_ && !peekActive_) return;
    if (tigerPlace_ == 3 && tigerDirection_ == T::DirectionRight) {
        // Out from behind the first tree: only the part that has come past the trunk shows.
        Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
        if (!draw || image.empty()) return;
        const float w = draw->GetTextureWidth(image);
        const float h = draw->GetTextureHeight(image);
        // The distance come out so far, held between nothing and the full width. A texture of
        // width 0 also ends at the next line, before the divisions by w.
        const float moved = std::min(std::max(tigerX_ - tigerFromX_, 0.0f), w);
        if (moved <= 0.0f || w <= 0.0f) return;
        // The strip grows from tigerFromX_ and shows the right end of the picture, so the tiger
        // slides out head to the right. With a width of 100 and 30 moved, the source starts at 0.7
        // and is 0.3 wide, drawn 30 wide; its right edge is then at tigerX_.
        draw->DrawImageRegion(image, tigerFromX_ / BasisW, tigerY_ / BasisH, moved / BasisW, h / BasisH,
                              (w - moved) / w, 0.0f, moved / w, 1.0f);
        return;
    }
    DrawBonusImage(image, tigerX_, tigerY_);
}

void VideoSlotKinmoral::DrawBonusGameScreen() {
    const uint32_t now = timeGetTime();
    const VarnixPoint mouse = GetMousePosition();
    const float mx = mouse.x * BasisW;
    const float my = mouse.y * BasisH;
    const bool tigerOut = peekActive_ || surrenderActive_;
    for (int l = 0; l < T::LayerCount; ++l) {
        // Later layers cover earlier ones, so drawing the tiger just before his own layer puts him
        // behind that layer and in front of those already drawn.
        if (tigerOut && l == tigerLayer_) DrawTiger();
        // The foliage moves only while the tiger is coming out, not while he draws back or
        // surrenders. Place 14 also shakes layer 12, whichever layer the tiger himself belongs to.
        // The shake shifts the picture vertically only.
        const bool shakes = peekActive_ && peekOutward_ &&
                            ((l == tigerLayer_ && T::IsRustlingLayer(l)) || (l == 12 && tigerPlace_ == 14));
        DrawBonusImage(jungleLayers_[l], T::LayerPositions[l][0],
                       T::LayerPositions[l][1] + (shakes ? static_cast<float>(layerShake_) : 0.0f));
    }
    if (bonusState_ == PickPouch || bonusState_ == PouchReveal) {
        DrawBonusImage(pouchBoxImage_, 78.0f, 111.0f);
        for (int p = 0; p < T::PouchCount; ++p) {
            const float* r = T::PouchRects[p];
            const bool over = bonusState_ == PickPouch && IsPointInRect(mx, my, r[0], r[1], r[2], r[3]);
            // Hovering lights a pouch only while one is to be picked; afterwards the chosen one
            // alone stays lit.
            if (over || p == chosenPouch_) DrawBonusImage(pouchSelectImages_[p], r[0], r[1]);
            if (bonusState_ == PouchReveal) {
                // Pouches hold 2..6 shots and the images are indexed from 0, so 2 is taken off. A
                // chosen pouch of 5 shots uses pouchNumberImages_[3][0], and the same number in
                // another pouch uses [3][1].
                const int v = pouchValues_[p] - 2;
                DrawBonusImage(pouchNumberImages_[v][p == chosenPouch_ ? 0 : 1], T::PouchNumberPositions[p][0],
                               T::PouchNumberPositions[p][1], FadeFraction(now, stateStart_, 5));
            }
        }
    }
    if (bonusState_ == Directions) {
        DrawBonusImage(directionsImage_, 75.0f, 118.0f);
        if (IsPointInRect(mx, my, T::ContinueRect[0], T::ContinueRect[1], T::ContinueRect[2], T::ContinueRect[3]))
            DrawBonusImage(continueImage_, T::ContinueRect[0], T::ContinueRect[1]);
    }
    if (bonusState_ == EndBox) {
        // Ten milliseconds a step make this fade last 2550 ms; RegisterShootControls waits for the
        // same moment before it offers the finishing click.
        const float a = FadeFraction(now, stateStart_, 10);
        DrawBonusImage(endBoxImage_, 89.0f, 123.0f, a);
        if (tigersHit_ == 0)
            DrawBonusImage(sorryImage_, 131.0f, 161.0f, a);
        else if (tigersHit_ == 1)
            DrawBonusImage(congratsTigerImage_, 151.0f, 170.0f, a);
        else
            DrawBonusImage(congratsTigersImage_, 127.0f, 156.0f, a);
        if (endTotalText_) {
            // The box names bonusGameTotal_, the engine's total for the feature, whereas the meter
            // drawn further down shows the round's own bonusTotal_.
            endTotalText_->SetCentre(0.63125f, 0.58f);
            DrawNumber(endTotalText_.get(), bonusGameTotal_, a);
        }
        // EndContinuePoint holds only a corner, so the hover area takes its size from the loaded
        // picture.
        const float cw = ImageWidth(continueImage_);
        const float ch = ImageHeight(continueImage_);
        if (IsPointInRect(mx, my, T::EndContinuePoint[0], T::EndContinuePoint[1], cw, ch))
            DrawBonusImage(continueImage_, T::EndContinuePoint[0], T::EndContinuePoint[1]);
    }
    // The total and the shots left are drawn in each state of the round, after the boxes and
    // therefore over them.
    DrawBonusImage(bonusAmountImage_, 635.0f, 74.0f);
    if (runningTotalText_) {
        runningTotalText_->SetCentre(0.89625f, 0.0816667f);
        DrawNumber(runningTotalText_.get(), bonusTotal_, 1.0f);
    }
    DrawBonusImage(shotsLeftImage_, 2.0f, 2.0f);
    // Bullets stand 20 units apart from x = 4, so six shots put the last one at 104.
    for (int i = 0; i < shotsLeft_; ++i)
        DrawBonusImage(bulletImage_, 4.0f + 20.0f * static_cast<float>(i), 34.0f);
    if (bonusState_ == PrizeShown && targetPlace_ >= 0) {
        // A kind past the end of the images shows the last one instead of reading beyond the
        // array.
        const std::string& picture = prizeImages_[std::min(prizeKinds_[targetPlace_], T::ShootPrizeKinds - 1)];
        const float a = FadeFraction(now, itemStart_, 4);
        // One fraction drives both halves of a cross-fade: when a is 0.25 on the way out, the
        // picture is at 0.75 and the number below at 0.25. itemStart_ must therefore be taken anew
        // when the fade turns from in to out.
        DrawBonusImage(picture, itemDrawX_, itemDrawY_, itemFadingIn_ ? a : 1.0f - a);
        if (itemFadingOut_ && prizeValueText_) {
            prizeValueText_->SetCentre(itemX_ / BasisW, itemY_ / BasisH);
            DrawNumber(prizeValueText_.get(), itemValue_, a);
        }
    }
    if (bonusState_ == PrizeFlying && prizeValueText_) {
        // The number stays on the same text area and the same itemX_, itemY_ as in the cross-fade,
        // so it flies off from where it appeared.
        prizeValueText_->SetCentre(itemX_ / BasisW, itemY_ / BasisH);
        DrawNumber(prizeValueText_.get(), itemValue_, 1.0f);
    }
    if (bonusState_ == DoubleShown) DrawBonusImage(twoXImage_, itemX_, itemY_, FadeFraction(now, itemStart_, 4));
    if (bonusState_ == DoubleFlying) DrawBonusImage(twoXImage_, itemX_, itemY_);
    // The range test relies on the order of KinmoralBonusState: PrizeShown to DoubleFlying are the
    // states without a crosshair. A state added among them loses it too.
    if (!gunFiring_ && (bonusState_ < PrizeShown || bonusState_ > DoubleFlying))
        DrawBonusImage(hotSpotHovered_ ? crosshairHotImage_ : crosshairImage_, mx - 14.0f, my - 14.0f);
    if (!gunFiring_) {
        // The barrel follows the mouse until a shot is under way. In Shot it stands at gunX_ + 5,
        // the same place as in the firing branch, so it doesn't jump when the gun goes off.
        DrawBonusImage(gunBarrelImage_, bonusState_ == Shot ? static_cast<float>(gunX_) + 5.0f : mx - 40.0f, gunY_);
    } else {
        // The burst ends when its frames run out, while smoke and recoil may go on. Burst, smoke
        // and flash come before the barrel so that the barrel covers them. smokeAlpha_ runs on a
        // scale of 0..255, hence the division.
        if (burstFrame_ < T::ShotBurstFrames) DrawBonusImage(shotBurstImages_[burstFrame_], burstX_, burstY_);
        if (smokeVisible_) DrawBonusImage(smokeImage_, smokeX_, 295.0f, smokeAlpha_ / 255.0f);
        if (flashVisible_) DrawBonusImage(fireImage_, burstX_, 353.0f);
        DrawBonusImage(gunBarrelImage_, static_cast<float>(gunX_) + 5.0f, gunY_);
    }
    // Passing the same now keeps the registered controls in step with the fades just drawn.
    RegisterShootControls(now);
}

void VideoSlotKinmoral::RegisterShootControls(uint32_t now) {
    // Nothing is registered unless a check is collecting controls, nor in developer mode with
    // insta-spin or auto play on.
    if (!ControlRegistry::IsCollecting() || !IsBonusRunning() || (developerMode_ && (instaSpin_ || autoPlay_))) return;
    // The jungle's pictures lie on an 800 x 600 basis. Each pouch while one is to be chosen; the
    // shots it held go on at a click anywhere once shown, the directions at their continue bar;
    // while aiming, each hiding place; the end at a click anywhere once faded in.
    auto area = [](const float(&r)[4]) {
        // Taking a reference to an array of exactly four floats makes the compiler refuse a
        // two-value position passed by mistake.
        return VarnixRect{r[0] / BasisW, r[1] / BasisH, r[2] / BasisW, r[3] / BasisH};
    };
    const VarnixRect wholeScreen{0.0f, 0.0f, 1.0f, 1.0f};
    switch (bonusState_) {
    case PickPouch:
        for (int p = 0; p < T::PouchCount; ++p)
            ControlRegistry::RegisterPainted(this, "Pouch " + std::to_string(p + 1), area(T::PouchRects[p]),
                                             {pouchBoxImage_});
        break;
    case PouchReveal:
        // True from 1275 ms on, exactly when the pouch numbers' FadeFraction reaches 1.
        if ((now - stateStart_) / 5 >= 255) ControlRegistry::Register(this, "Shots", wholeScreen, pouchBoxImage_);
        break;
    case Directions:
        ControlRegistry::RegisterPainted(this, "Continue", area(T::ContinueRect), {directionsImage_});
        break;
    case Aim:
        for (int p = 0; p < T::TargetCount; ++p)
            ControlRegistry::RegisterPainted(this, "Target " + std::to_string(p + 1), area(T::TargetRects[p]),
                                             {jungleLayers_[T::TargetLayers[p]]});
        break;
    case EndBox:
        if ((now - stateStart_) / 10 >= 255) ControlRegistry::Register(this, "Finish", wholeScreen, endBoxImage_);
        break;
    default:
        break;
    }
}

// --- the hunt -----------------------------------------------------------------------------------------------

void VideoSlotKinmoral::DrawCellCovers(float alpha) {
    for (int reel = 0; reel < T::HuntReels; ++reel)
        for (int row = 0; row < T::HuntRows; ++row) {
            // The cells where the two stand now stay open, not the ones they are heading for. A
            // cell the hunter has left is covered again, and its prize number is drawn over the
            // cover later.
            if ((reel == hunterReel_ && row == hunterRow_) || (reel == tigerReel_ && row == tigerRow_)) continue;
            DrawNormalisedImage(cellCoverTexture_, HuntCellCentre(reel, row), alpha);
        }
}

void VideoSlotKinmoral::DrawHunter(float alpha) {
    // A caught hunter disappears as soon as the fade-out begins; in another mode he fades with the
    // grid.
    if (bonusState_ == HuntFadeOut && hunterMode_ == HunterIsCaught) return;
    DrawNormalisedImage(HunterFrameName(hunterMode_, hunterFrame_), HuntCellCentre(hunterReel_, hunterRow_), alpha);
}

void VideoSlotKinmoral::DrawHuntTiger(float alpha) {
    const bool fading = bonusState_ == HuntFadeIn || bonusState_ == HuntFadeOut;
    // With both in one cell only the hunter's picture is drawn, except during the fades. After a
    // catch the fade-out thus shows the tiger alone, since DrawHunter leaves the hunter out.
    if (!fading && tigerReel_ == hunterReel_ && tigerRow_ == hunterRow_) return;
    DrawNormalisedImage(TigerFrameName(tigerMode_, tigerFrame_), HuntCellCentre(tigerReel_, tigerRow_), alpha);
}

void VideoSlotKinmoral::DrawInGameBonusScreen() {
    const uint32_t now = timeGetTime();
    // The normal reel screen is drawn first, and the hunt's case and grid go over it, so a fading
    // hunt blends with the reels beneath.
    DrawReelPlate();
    DrawCaseBackground();
    DrawExtraAnimations();
    DrawCaseButtons();
    DrawMeters();
    DrawStatusTexts();
    DrawReelSymbols();
    // Fades, reveal and catch all read this one fraction, so stateStart_ must be restarted
    // whenever one of them begins.
    const float a = FadeFraction(now, stateStart_, 5);
    const float fade = bonusState_ == HuntFadeIn ? a : (bonusState_ == HuntFadeOut ? 1.0f - a : 1.0f);
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) {
        Varnix2DDrawOptions options;
        options.alpha = fade;
        if (!inGameCaseTexture_.empty())
            draw->DrawImageRectBlended(inGameCaseTexture_, 0.0f, 0.0f, 1.0f, 1.0f, &options);
    }
    DrawCellCovers(fade);
    DrawHunter(bonusState_ == HuntFadeIn || bonusState_ == HuntFadeOut ? fade : 1.0f);
    DrawHuntTiger(fade);
    if (bonusState_ == HuntFadeIn) {
        DrawBonusImage(inGameDirectionsImage_, 150.0f, 78.0f, a);
        DrawBonusImage(yourTurnImage_, 250.0f, 0.0f, a);
    }
    if (bonusState_ >= HuntIntro && bonusState_ <= HunterWalking) DrawBonusImage(yourTurnImage_, 250.0f, 0.0f);
    if (bonusState_ == TigerTurn || bonusState_ == PrizeReveal) DrawBonusImage(tigersTurnImage_, 250.0f, 0.0f);
    if (bonusState_ == HuntIntro) DrawBonusImage(inGameDirectionsImage_, 150.0f, 78.0f);
    // Cells are numbered down each reel in turn: with three rows, reel 4 and row 2 give 4 x 3 + 2
    // = 14.
    const int hunterCell = hunterReel_ * T::HuntRows + hunterRow_;
    if (bonusState_ == PrizeReveal) {
        const VarnixPoint centre = HuntCellCentre(hunterReel_, hunterRow_);
        const std::string& picture = cellPrizeTextures_[cellPrizeKinds_[hunterCell]];
        // The reveal has two parts: the prize's picture fades in, then gives way to its value. The
        // second part needs stateStart_ taken anew, because with a still at 1 the picture would
        // vanish at once.
        if (revealPauses_ == 0) {
            DrawNormalisedImage(picture, centre, a);
        } else {
            DrawNormalisedImage(picture, centre, 1.0f - a);
            DrawNumber(cellPrizeTexts_[hunterCell].get(), cellPrizes_[hunterCell], a);
        }
    }
    // Cell 0 is left out: it is the corner where the hunter starts, not one he enters for a prize.
    for (int cell = 1; cell < T::HuntCells; ++cell)
        if (cellRevealed_[cell]) DrawNumber(cellPrizeTexts_[cell].get(), cellPrizes_[cell], 1.0f);
    if (bonusState_ == HunterTurn) {
        // HunterSteps also supplies the cells registered below, so the boxes shown and the
        // controls offered agree.
        for (const auto& [reel, row] : HunterSteps())
            DrawNormalisedImage(moveBoxTextures_[moveBoxBlink_ ? 1 : 0], HuntCellCentre(reel, row), 1.0f);
    }
    if (bonusState_ == HunterCaught) DrawNormalisedImage(collectTexture_, HuntCellCentre(hunterReel_, hunterRow_), a);
    // The exit sign is absent from both fades and shown in all states between them.
    if (bonusState_ >= HuntIntro && bonusState_ <= HuntEndBox) {
        if (exitBlink_)
            DrawBonusImage(exitBlinkImage_, 587.0f, 332.0f);
        else
            DrawBonusImage(exitImage_, 592.0f, 337.0f);
    }
    if (bonusState_ == HuntEndBox) {
        // The result is read from the cell where the hunter stands, not from his mode.
        // RegisterHuntControls makes the same test, so the picture it names is the one on screen.
        const bool escaped = hunterReel_ == T::ExitReel && hunterRow_ == T::ExitRow;
        DrawBonusImage(escaped ? congratsBoxImage_ : sorryBoxImage_, 155.0f, 78.0f);
        if (huntTotalText_) {
            huntTotalText_->SetPosition(0.5825f, 0.2516667f);
            DrawNumber(huntTotalText_.get(), inGameBonusTotal_, 1.0f);
        }
    }
    // The overlay, paylines, panels and frames come last and so lie over the hunt's pictures, end
    // box included.
    DrawReelOverlay();
    DrawPaylines();
    DrawAfterPaylinesHook();
    DrawOverlayImages();
    DrawInsertMoneyPanel();
    DrawPlayerFrames();
    DrawForeground();
    RegisterHuntControls();
}

void VideoSlotKinmoral::RegisterHuntControls() {
    if (!ControlRegistry::IsCollecting() || !IsHuntRunning() || (developerMode_ && (instaSpin_ || autoPlay_))) return;
    // The directions and the end box go on at a click anywhere; on the hunter's turn, each cell next
    // to him but the tiger's (which he refuses), none while he refuses.
    const VarnixRect wholeScreen{0.0f, 0.0f, 1.0f, 1.0f};
    switch (bonusState_) {
    case HuntIntro:
        ControlRegistry::Register(this, "Directions", wholeScreen, inGameDirectionsImage_);
        break;
    case HunterTurn: {
        for (const auto& refuse : hunterRefuseSounds_)
            if (IsPlaying(refuse.get())) return;
        for (const auto& [reel, row] : HunterSteps())
            ControlRegistry::Register(this, "Cell " + std::to_string(reel + 1) + "-" + std::to_string(row + 1),
                                      HuntCellRect(reel, row), moveBoxTextures_[0]);
        break;
    }
    case HuntEndBox: {
        const bool escaped = hunterReel_ == T::ExitReel && hunterRow_ == T::ExitRow;
        ControlRegistry::Register(this, "Finish", wholeScreen, escaped ? congratsBoxImage_ : sorryBoxImage_);
        break;
    }
    default:
        break;
    }
}
