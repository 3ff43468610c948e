// VideoSlotPestrova: staged loading, release, the reel overlay and the bonus screen's drawing.
#include "machines/downloads/Pestrova/VideoSlotPestrova.h"

#include "engine/ControlRegistry.h"
#include "engine/SpriteAnimation.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotPestrovaTables;

namespace {

VarnixPoint At(float x, float y) {
    // Layout positions are written in pixels of a 1024 x 768 screen and converted here to the
    // engine's screen fractions.
    return VarnixPoint{VideoSlotPestrova::Px(x), VideoSlotPestrova::Py(y)};
}

std::string Image(const std::string& name) {
    return std::string(VideoSlotPestrova::ImageFolder) + name;
}
std::string BonusImage(const std::string& name) {
    return Image("BonusRound/" + name);
}
std::string FontImage(const std::string& name) {
    // The fonts have a path of their own instead of ImageFolder. They go to LoadFromImage and not
    // through Load, so the texture release below does not list them.
    return std::string("../../Slots/Downloads/Downloads08/Pestrova/Gfx/BonusRound/") + name;
}

void Load(const std::string& name) {
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        if (!name.empty()) draw->LoadTexture(name, "General");
}
void Unload(const std::string& name) {
    // The same test for an empty name lets a release run even when loading stopped before the
    // names were set at stage 65.
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        if (!name.empty()) draw->UnloadTexture(name);
}

constexpr uint32_t SymbolRotationMs = 1000;
// One row per symbol. The loader indexes the table by symbol number, so the rows must keep the
// order of the symbol constants.
struct SymbolFrames {
    const char* prefix; // under "Gfx/Symbols/"
    int frames;
    float fps;
};
// Frames divided by fps gives the running time: Ball's 20 frames at 20 fps take one second,
// Spare's 60 at 30 fps take two.
constexpr SymbolFrames SymbolAnimations[T::SymbolCount] = {
    {"Ball/Ball.", 20, 20.0f},   {"Beer/Beer.", 20, 20.0f},   {"Cherries/Cherries.", 14, 20.0f},
    {"Fries/Fries.", 11, 20.0f}, {"Seven/Seven.", 11, 20.0f}, {"Spare.", 60, 30.0f},
    {"Strike.", 60, 30.0f},      {"Wild/Wild.", 43, 30.0f},
};

// The widths run from digit 0 to digit 9, the order in which the font image is cut, starting at
// '0'. The digits are not equally wide: in this font the 1 takes 16 and the 0 takes 49.
constexpr int EndFontWidths[10] = {49, 16, 44, 50, 48, 48, 51, 43, 54, 50};
constexpr int TopFontWidths[10] = {17, 9, 16, 16, 17, 16, 16, 17, 17, 16};
constexpr int BottomFontWidths[10] = {17, 12, 17, 16, 17, 17, 17, 17, 17, 18};
// Left edges, not centres. The first number box is 60 wide from 68, so its middle is 98; the first
// score box is 84 wide from 56.5, with its middle at 98.5.
constexpr float FrameNumberLeft[T::FrameCount] = {68, 138, 206, 275, 344, 413, 483, 553, 624, 693};
// The last score stands 85.5 pixels after its neighbour where the others are 67 to 71 apart, so
// the positions cannot be worked out from one step.
constexpr float FrameScoreLeft[T::FrameCount] = {56.5f,  123.5f, 191.5f, 260.5f, 329.5f,
                                                 398.5f, 468.5f, 538.5f, 609.5f, 695.0f};

std::unique_ptr<VarnixTextArea> MakeText(float x, float y, float w, float h, VarnixBitmapFont* font) {
    auto text = std::make_unique<VarnixTextArea>();
    text->Create(VideoSlotPestrova::Px(x), VideoSlotPestrova::Py(y), VideoSlotPestrova::Px(w),
                 VideoSlotPestrova::Py(h));
    // The text is handed a plain pointer to the font and does not own it, so the font has to exist
    // before the text and be released after it.
    text->SetFont(font);
    text->SetAlignment(TextAlignCentre | TextAlignMiddle);
    text->SetText("");
    return text;
}

void Show(VarnixTextArea* text, const std::string& value) {
    // The texts are null until stage 60 has made them and again after DestroyControls; drawing
    // then leaves them out.
    if (!text) return;
    text->SetText(value);
    text->Draw(nullptr);
}

} // namespace

int VideoSlotPestrova::PinAnimationSet(int pins, int layout) {
    // Clamping keeps the result usable as an index into pinImages_, whatever count comes in.
    pins = std::clamp(pins, 0, T::MaxPins);
    if (pins <= 5) return pins;
    if (pins == T::MaxPins) return PinAnimationSets - 1;
    // From 6 pins up to the one before the maximum, each count has two sets side by side: 7 pins
    // in layout 1 is 6 + 2 + 1 = 9. The loader fills the sets through this same function, so the
    // numbering must agree with HasSecondLayout.
    return 6 + (pins - 6) * 2 + (layout == 1 ? 1 : 0);
}

std::string VideoSlotPestrova::PinAnimationFrameName(int pins, int layout, int frame) {
    pins = std::clamp(pins, 0, T::MaxPins);
    // No pins is written with a single digit, "pins0", the other counts with two.
    std::string set = pins == 0 ? std::string("pins0") : "pins" + FormatTwoDigits(pins);
    // The layout is counted from 1 in the file names. For a count with two layouts, 7 pins in
    // layout 1 at frame 3 becomes "pins072.03.jpg".
    if (T::HasSecondLayout(pins)) set += std::to_string((layout == 1 ? 1 : 0) + 1);
    return BonusImage("PestrovaBonus1024/pinHitAnims/" + set + "." + FormatTwoDigits(frame) + ".jpg");
}

// --- loading -----------------------------------------------------------------------------------------------

void VideoSlotPestrova::LoadStep() {
    // One call does one stage: the base class below 25, this method from 25 to 45 and
    // LoadBonusStep from 50. The cases match exact values, so progress has to arrive in multiples
    // of 5 or a stage would be passed over.
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    if (loadProgress_ >= 50) {
        LoadBonusStep();
        return;
    }
    auto frames = [this](int s) {
        const SymbolFrames& a = SymbolAnimations[s];
        animations_[s].LoadFrames(Image(std::string("Symbols/") + a.prefix), 0, 2, ".png", a.frames, a.fps,
                                  SpriteAnimationLoop, 0, 0, 0, SymbolRotationMs);
    };
    switch (loadProgress_) {
    case 25:
        reelPlate_ = Image("Reelplate.jpg");
        Load(reelPlate_);
        for (int s = 0; s < T::SymbolCount; ++s) {
            // The name is kept beside the load because textures are drawn and unloaded by name.
            textureNames_[TexSymbolFirst + s] = Image(std::string("Symbols/") + T::SymbolImages[s]);
            Load(textureNames_[TexSymbolFirst + s]);
        }
        // Stops at three pages even if payChartPages_ is larger. Page 0 is the file Payglass1.jpg.
        for (int page = 0; page < payChartPages_ && page < 3; ++page) {
            textureNames_[TexPayChartFirst + page] = Image("Payglass" + std::to_string(page + 1) + ".jpg");
            Load(textureNames_[TexPayChartFirst + page]);
        }
        textureNames_[TexOverlayFirst] = Image("LineBetOverlayLEFT.png");
        textureNames_[TexOverlayFirst + 1] = Image("LineBetOverlayRIGHT.png");
        Load(textureNames_[TexOverlayFirst]);
        Load(textureNames_[TexOverlayFirst + 1]);
        break;
    case 30:
        // The symbol animations are split over this stage and the next, which makes each call
        // shorter.
        for (int s = T::SymbolBall; s <= T::SymbolFries; ++s)
            frames(s);
        break;
    case 35:
        for (int s = T::SymbolSeven; s <= T::SymbolWild; ++s)
            frames(s);
        break;
    case 45:
        gridImage_ = Image("Grid.png");
        Load(gridImage_);
        break;
    default:
        break;
    }
    // A stage without a case, such as 40, still moves on. After 45 the progress is 50 and the next
    // call goes to the bonus stages.
    loadProgress_ += 5;
}

void VideoSlotPestrova::LoadBonusStep() {
    switch (loadProgress_) {
    case 50: {
        // An earlier panel goes first, so loading a second time does not leave two of them taking
        // clicks.
        DropChild(bonusGameInput_);
        auto panel = std::make_unique<VarnixUserInputHandler>();
        // The pointer travels as void* and is cast straight back to VideoSlotPestrova in the
        // callback, so it must be a pointer to this class and not to a base.
        panel->SetCallback(this, PestrovaBonusInputCallback);
        panel->SetName(BonusPanelName);
        // The panel is created long before a bonus opens, so it starts with its input off.
        panel->SetInputEnabled(false);
        // The child is registered by its plain pointer, which stays valid after the move below:
        // only the ownership passes to bonusGameInput_.
        AddChild(panel.get());
        bonusGameInput_ = std::move(panel);
        break;
    }
    case 55:
        // The fonts must be made before stage 60, which passes their pointers to the texts.
        endFont_ = std::make_unique<VarnixBitmapFont>();
        endFont_->LoadFromImage(FontImage("EndFont.png"), 10, 10, '0', EndFontWidths);
        topFont_ = std::make_unique<VarnixBitmapFont>();
        topFont_->LoadFromImage(FontImage("TopFont.png"), 10, 10, '0', TopFontWidths);
        bottomFont_ = std::make_unique<VarnixBitmapFont>();
        bottomFont_->LoadFromImage(FontImage("BottomFont.png"), 10, 10, '0', BottomFontWidths);
        break;
    case 60:
        currentAmountText_ = MakeText(819, 234, 136, 41, bottomFont_.get());
        for (int f = 0; f < T::FrameCount; ++f) {
            frameNumberTexts_[f] = MakeText(FrameNumberLeft[f], 112, 60, 31, topFont_.get());
            frameScoreTexts_[f] = MakeText(FrameScoreLeft[f], 148, 84, 41, bottomFont_.get());
        }
        multiplierText_ = MakeText(856, 148, 84, 41, bottomFont_.get());
        endScoreText_ = MakeText(349, 196, 380, 70, endFont_.get());
        endMultiplierText_ = MakeText(525, 338, 111, 70, endFont_.get());
        endWinText_ = MakeText(369, 485, 278, 70, endFont_.get());
        break;
    // This stage only fills in names. The stages from 70 to 95 load them in groups, so it has to
    // run before those.
    case 65:
        backgroundImage_ = BonusImage("Background.jpg");
        pinBoxImage_ = BonusImage("Box.png");
        clickToContinueImage_ = BonusImage("ClickToContinue.png");
        endBoxImage_ = BonusImage("EndBox.png");
        multiplierBoxImage_ = BonusImage("MultiplierBox.png");
        scoreBoxImage_ = BonusImage("ScoreBox.png");
        rollButtonImage_ = BonusImage("RollButton.png");
        rollButtonBlinkImage_ = BonusImage("RollButtonBlink.png");
        bottomWordingImage_ = BonusImage("BottomWording.png");
        currentAmountImage_ = BonusImage("CurrentAmount.png");
        borderImage_ = BonusImage("Border.png");
        multiplierBallImage_ = BonusImage("MultiplierBall.png");
        rollBadgeImages_[0] = BonusImage("1Roll.png");
        rollBadgeImages_[1] = BonusImage("2Rolls.png");
        rollBadgeImages_[2] = BonusImage("3Rolls.png");
        for (int p = 0; p < T::PinCount; ++p)
            pinNumberImages_[p] = BonusImage(std::to_string(p + 1) + ".png");
        // The star's files count from 00, while the alley, ball and pin pictures below count from
        // 01, hence their + 1.
        for (int f = 0; f < T::StarFrames; ++f)
            starImages_[f] = BonusImage("Star." + FormatTwoDigits(f) + ".png");
        alleyStartImage_ = BonusImage("PestrovaBonus1024/alleyAnims/alleyStart.jpg");
        ballStartImage_ = BonusImage("PestrovaBonus1024/ballAnims/bowlBallStart.png");
        for (int k = 0; k < T::BallSteps; ++k) {
            alleyImages_[k] = BonusImage("PestrovaBonus1024/alleyAnims/alley." + FormatTwoDigits(k + 1) + ".jpg");
            ballImages_[k] = BonusImage("PestrovaBonus1024/ballAnims/bowlBall." + FormatTwoDigits(k + 1) + ".png");
        }
        // Counts with one layout go round the middle loop once, so no name is built for a second
        // layout that has no pictures.
        for (int pins = 0; pins <= T::MaxPins; ++pins)
            for (int layout = 0; layout < (T::HasSecondLayout(pins) ? 2 : 1); ++layout)
                for (int f = 0; f < T::PinAnimationFrames; ++f)
                    pinImages_[PinAnimationSet(pins, layout)][f] = PinAnimationFrameName(pins, layout, f + 1);
        break;
    case 70:
        // The list holds pointers because a braced list of strings would copy each one.
        for (const std::string* name :
             {&backgroundImage_, &rollBadgeImages_[0], &rollBadgeImages_[1], &rollBadgeImages_[2], &pinBoxImage_,
              &clickToContinueImage_, &endBoxImage_, &multiplierBoxImage_})
            Load(*name);
        break;
    case 75:
        Load(rollButtonImage_);
        Load(rollButtonBlinkImage_);
        Load(scoreBoxImage_);
        for (const std::string& name : starImages_)
            Load(name);
        for (const std::string& name : pinNumberImages_)
            Load(name);
        break;
    case 80:
        Load(alleyStartImage_);
        for (const std::string& name : alleyImages_)
            Load(name);
        break;
    case 85:
        Load(ballStartImage_);
        for (const std::string& name : ballImages_)
            Load(name);
        break;
    case 90:
        // Every set with every frame is loaded in this one stage, so it asks for the most pin
        // pictures at once; slots left without a name are skipped by Load.
        for (const auto& set : pinImages_)
            for (const std::string& name : set)
                Load(name);
        break;
    case 95:
        for (const std::string* name :
             {&bottomWordingImage_, &currentAmountImage_, &borderImage_, &multiplierBallImage_})
            Load(*name);
        break;
    default:
        break;
    }
    loadProgress_ += 5;
}

// --- release -----------------------------------------------------------------------------------------------

void VideoSlotPestrova::DestroyControls() {
    VideoSlotMachine::DestroyControls();
    // The texts go before the three fonts, since they hold plain pointers to them.
    currentAmountText_.reset();
    for (auto& text : frameNumberTexts_)
        text.reset();
    for (auto& text : frameScoreTexts_)
        text.reset();
    multiplierText_.reset();
    endScoreText_.reset();
    endMultiplierText_.reset();
    endWinText_.reset();
    endFont_.reset();
    topFont_.reset();
    bottomFont_.reset();
}

void VideoSlotPestrova::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    UnloadBonusTextures();
    // The grid's name lives in a member of its own and not in textureNames_, so it is released
    // separately.
    Unload(gridImage_);
}

void VideoSlotPestrova::UnloadBonusTextures() {
    // The names themselves are kept; only the textures are let go.
    for (const std::string* name :
         {&backgroundImage_, &pinBoxImage_, &clickToContinueImage_, &endBoxImage_, &multiplierBoxImage_,
          &scoreBoxImage_, &rollButtonImage_, &rollButtonBlinkImage_, &bottomWordingImage_, &currentAmountImage_,
          &borderImage_, &multiplierBallImage_, &alleyStartImage_, &ballStartImage_})
        Unload(*name);
    for (const std::string& name : rollBadgeImages_)
        Unload(name);
    for (const std::string& name : pinNumberImages_)
        Unload(name);
    for (const std::string& name : starImages_)
        Unload(name);
    // Alley and ball pictures come in pairs, one of each per ball step, so one loop releases both.
    for (int k = 0; k < T::BallSteps; ++k) {
        Unload(alleyImages_[k]);
        Unload(ballImages_[k]);
    }
    for (const auto& set : pinImages_)
        for (const std::string& name : set)
            Unload(name);
}

// --- drawing -----------------------------------------------------------------------------------------------

void VideoSlotPestrova::DrawReelOverlay() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    // The grid goes down first, because the symbols drawn after it must lie on top.
    draw->DrawImageAtPoint(gridImage_, At(511.0f, 254.5f));
    // The engine draws no symbol animation of its own here: the animated symbols stand above the grid.
    for (int reel = 0; reel < T::ReelCount; ++reel) {
        // Rows are counted from 1 up to and including rows_; the cell at index 0 is not drawn. The
        // cell centres use the same numbering.
        for (int row = 1; row <= rows_; ++row) {
            const ReelCell& cell = liveReels_[reel].cells[row];
            // The symbol number is checked here because it is the index into animations_ just
            // below.
            if (cell.state != CellAnimated || cell.symbol < 0 || cell.symbol >= SymbolCount) continue;
            SpriteAnimation& sprite = animations_[cell.symbol];
            // An animation whose frames have not been loaded is left out.
            if (sprite.GetFrameCount() > 0) sprite.DrawAtPoint(layout_.cellCentres[reel][row]);
        }
    }
}

void VideoSlotPestrova::DrawBonusGameScreen() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    const VarnixPoint alley = At(T::AlleyCentre[0], T::AlleyCentre[1]);
    // Chosen from the last roll's count and layout, which stay unchanged until the next Roll, so
    // the fall, the star's flight and the end screen show the same set.
    const std::string* pinFrames = pinImages_[PinAnimationSet(pinsDown_, pinLayout_)];
    draw->DrawImageAtPoint(backgroundImage_, At(512.0f, 384.0f));
    // Things are drawn from back to front: the alley for the present state first, then the border,
    // boxes, numbers, star and finally the end panel.
    switch (bonusState_) {
    case PestrovaBonusAiming:
        draw->DrawImageAtPoint(alleyStartImage_, alley);
        draw->DrawImageAtPoint(ballStartImage_, VarnixPoint{aimMarker_.x, aimMarker_.y});
        break;
    case PestrovaBonusRolling: {
        // The clamp keeps the step inside both picture arrays.
        const int k = std::clamp(ballStep_, 0, T::BallSteps - 1);
        draw->DrawImageAtPoint(alleyImages_[k], alley);
        // The drift is added to the alley's centre: a marker 40 pixels right of it gives a drift
        // of 40 pixels at the start, so the ball leaves from where it was waiting. The height
        // stays that of the marker.
        draw->DrawImageAtPoint(ballImages_[k], VarnixPoint{alley.x + ballDrift_.x, aimMarker_.y});
        // Two parts of the background again over the ball: it disappears behind the alley's sides.
        static constexpr float Covers[2][4] = {{692, 251, 332, 284}, {175, 251, 176, 284}};
        // Source and target are the same rectangle, so the patches line up with the background.
        // They cover x from 692 to 1024 and from 175 to 351, both between y 251 and 535.
        for (const float(&r)[4] : Covers)
            draw->DrawImageRegion(backgroundImage_, Px(r[0]), Py(r[1]), Px(r[2]), Py(r[3]), Px(r[0]), Py(r[1]),
                                  Px(r[2]), Py(r[3]));
        break;
    }
    case PestrovaBonusPinsFalling:
        // The last picture is held if the fall has more steps than there are pictures.
        draw->DrawImageAtPoint(pinFrames[std::min(pinStep_, T::PinAnimationFrames - 1)], alley);
        break;
    case PestrovaBonusScoring:
        draw->DrawImageAtPoint(alleyStartImage_, alley);
        break;
    case PestrovaBonusStarHit:
        // The fallen pins stay in view while the star flies, because this state has no pin steps
        // of its own.
        draw->DrawImageAtPoint(pinFrames[T::PinAnimationFrames - 1], alley);
        break;
    default:
        break;
    }
    draw->DrawImageAtPoint(borderImage_, alley);
    draw->DrawImageAtPoint(bottomWordingImage_, At(169.5f, 630.0f));
    draw->DrawImageAtPoint(currentAmountImage_, At(886.5f, 272.5f));
    Show(currentAmountText_.get(), std::to_string(CurrentBonusWin()));
    draw->DrawImageAtPoint(pinBoxImage_, At(180.0f, 392.0f));
    for (int p = 0; p < T::PinCount; ++p)
        draw->DrawImageAtPoint(pinNumberImages_[p], At(T::PinPositions[p][0], T::PinPositions[p][1]));
    draw->DrawImageAtPoint(scoreBoxImage_, At(426.5f, 153.0f));
    for (int f = 0; f < T::FrameCount; ++f) {
        Show(frameNumberTexts_[f].get(), std::to_string(f + 1));
        // Frames not yet booked stay blank instead of showing 0, so a real score of 0 can be told
        // apart.
        if (f < frameIndex_) Show(frameScoreTexts_[f].get(), std::to_string(frameScores_[f]));
    }
    draw->DrawImageAtPoint(multiplierBoxImage_, At(T::MultiplierBox[0], T::MultiplierBox[1]));
    if (bonusRollsLeft_ > 0) {
        static constexpr float BadgeX[3] = {897.5f, 898.0f, 897.5f};
        // One roll left gives index 0, the "1Roll" badge; three or more share the last badge.
        const int badge = std::min(bonusRollsLeft_, 3) - 1;
        draw->DrawImageAtPoint(rollBadgeImages_[badge], At(BadgeX[badge], 128.5f));
    }
    Show(multiplierText_.get(), std::to_string(multiplier_));
    // The frame under way is not booked yet, so the loop above leaves it out. Its single score is
    // put in here for the star's flight and doubles once BookRoll has run.
    if (bonusState_ == PestrovaBonusStarHit && framesLeft_ > 0 && frameIndex_ < T::FrameCount)
        Show(frameScoreTexts_[frameIndex_].get(), std::to_string(pinsDown_));
    const VarnixPoint mouse = GetMousePosition();
    // The pointer over the button lights it steadily, otherwise the blink does. Outside aiming it
    // stays unlit, as a click on it would do nothing.
    const bool lit =
        bonusState_ == PestrovaBonusAiming && (IsInRollButton(mouse.x * 1024.0f, mouse.y * 768.0f) || rollBlink_);
    draw->DrawImageAtPoint(lit ? rollButtonBlinkImage_ : rollButtonImage_, At(519.0f, 648.5f));
    // Marks that the waiting ball now counts for the multiplier: the frames are used up and rolls
    // remain.
    if (bonusState_ == PestrovaBonusAiming && framesLeft_ == 0 && bonusRollsLeft_ > 0)
        draw->DrawImageAtPoint(multiplierBallImage_, At(519.5f, 368.5f));
    if (starShown_ && starPin_ >= 0 && starPin_ < T::PinCount) {
        VarnixPoint star = At(T::PinPositions[starPin_][0], T::PinPositions[starPin_][1]);
        // In flight the star follows its mover; before that it stands on its pin, also while the
        // ball rolls and the pins fall.
        if (bonusState_ == PestrovaBonusStarHit) star = VarnixPoint{starMover_.x, starMover_.y};
        draw->DrawImageAtPoint(starImages_[std::clamp(starFrame_, 0, T::StarFrames - 1)], star);
    }
    if (bonusState_ == PestrovaBonusFinished) {
        // The switch above has no case for the finish, so the alley is filled here with the set's
        // first picture before the panel covers it.
        draw->DrawImageAtPoint(pinFrames[0], alley);
        draw->DrawImageAtPoint(endBoxImage_, At(512.0f, 383.5f));
        // The panel shows the win as a product: bet 5 and total 80 give 400, and with multiplier 6
        // the last line reads 2400.
        Show(endScoreText_.get(), std::to_string(static_cast<int64_t>(betPerLine_) * scoreTotal_));
        Show(endMultiplierText_.get(), std::to_string(multiplier_));
        Show(endWinText_.get(), std::to_string(CurrentBonusWin()));
        draw->DrawImageAtPoint(clickToContinueImage_, At(510.0f, 649.5f));
    }
    if (!ControlRegistry::IsCollecting() || !bonusRunning_) return;
    // For the developers' check: while the ball waits, the Roll button rolls it (each roll a choice of
    // its own, named by the frame it bowls or the multiplier roll it makes); once every roll is made, a
    // click anywhere collects the bonus.
    if (bonusState_ == PestrovaBonusAiming) {
        const float(&r)[4] = T::RollButtonRect;
        // Frames are named upwards from 1, multiplier rolls downwards by what is left: three rolls
        // appear as 3, 2 and 1. That gives each roll of a bonus its own name.
        const std::string name = framesLeft_ > 0 ? "Roll frame " + std::to_string(frameIndex_ + 1)
                                                 : "Roll multiplier " + std::to_string(bonusRollsLeft_);
        // Uses the same rectangle as IsInRollButton, so the registered area is the one that takes
        // the click.
        ControlRegistry::RegisterPixels(this, name, VarnixRect{r[0], r[1], r[2], r[3]},
                                        {rollButtonImage_, rollButtonBlinkImage_});
    } else if (bonusState_ == PestrovaBonusFinished) {
        // The whole screen is registered because ClickAt does not look at the position once the
        // bonus is finished.
        ControlRegistry::RegisterPixels(this, "Continue", VarnixRect{0.0f, 0.0f, 1024.0f, 768.0f},
                                        {clickToContinueImage_, endBoxImage_});
    }
}
