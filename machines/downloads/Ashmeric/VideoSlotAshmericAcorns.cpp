// VideoSlotAshmeric: the acorn equation bonus. Five boxes make ((A + B - C) / D) x E credits; for each
// box the player picks one of five acorns, then takes the credits or, once, changes one box.
#include "machines/downloads/Ashmeric/VideoSlotAshmeric.h"

#include "engine/ControlRegistry.h"
#include "engine/GUIEvent.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "platform/Log.h"
#include "progress/StatsManager.h"
#include "frontend/MP3PlayerClass.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotAshmericTables;

namespace {

// Plays the equation bonus as a chain of stages held in machineState_. A click in ClickBonusAt
// picks an acorn, UpdateAcorns fades its number in and flies it to the box, and
// UpdateBonusGameScreen stores the value once nothing moves, then deals for the next box or opens
// the take-or-change pop-up. A change clears one box and sends it through the same picking stages
// again, ending at the congratulations. currentBox_ ties the steps together: it selects the value
// table, so it has to be set before DealAcorns runs. PlayBonusAtOnce finishes the equation from
// whichever stage it finds, and both endings add the win before EndBonusScreen returns to the
// reels.
constexpr uint32_t AcornFadeMs = 500;
constexpr uint32_t AcornFlyMs = 750;
// Measured from the last movement in StageFillFormula, so the player has a quiet second to read
// the revealed numbers.
constexpr uint32_t FillPauseMs = 1000;

// Builds the same folder-plus-name string under which LoadStep loads the bonus images, so a name
// used here should match an entry there.
std::string AcornImage(const char* name) {
    return std::string(VideoSlotAshmeric::BonusImageFolder) + name;
}

// The rectangle is x, y, width, height in pixels of the 1024 x 768 screen. All four edges count as
// inside, so a point on an edge shared by two rectangles hits both and the caller's test order
// decides.
bool InRect(const float (&rect)[4], float x, float y) {
    return x >= rect[0] && x <= rect[0] + rect[2] && y >= rect[1] && y <= rect[1] + rect[3];
}

// The engine takes positions as fractions of the screen, so pixel 512, 384 becomes 0.5, 0.5.
void PlaceAtPixels(VarnixMovingTexture& texture, float x, float y) {
    texture.SetPosition(x / 1024.0f, y / 768.0f);
}

// Textures are placed by their centre: a rectangle at x 100 with width 80 puts the texture at x
// 140.
void PlaceAtRectCentre(VarnixMovingTexture& texture, const float (&rect)[4]) {
    PlaceAtPixels(texture, rect[0] + rect[2] / 2.0f, rect[1] + rect[3] / 2.0f);
}

void DrawAtPixels(const std::string& name, float x, float y, float alpha) {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    Varnix2DDrawOptions options;
    options.alpha = alpha;
    draw->DrawImage(name, x / 1024.0f, y / 768.0f, &options);
}

void DrawAtRectCentre(const std::string& name, const float (&rect)[4], float alpha) {
    DrawAtPixels(name, rect[0] + rect[2] / 2.0f, rect[1] + rect[3] / 2.0f, alpha);
}

} // namespace

// A range test on the stage values, so a stage added to the bonus must be numbered between these
// two or clicks at once and leaving will treat the bonus as not running.
bool VideoSlotAshmeric::IsBonusRunning() const {
    return machineState_ >= StagePickAcorn && machineState_ <= StageCongratulations;
}

// Works from left to right in whole numbers, dividing before multiplying, so the remainder is
// lost: 50 + 30 - 20 = 60, / 4 = 15, x 3 = 45, but 7 / 2 x 2 gives 6. A fourth or fifth box still
// at zero skips its step, which avoids a division by zero and lets the total be shown while the
// equation is part filled.
int64_t VideoSlotAshmeric::EvaluateFormula() const {
    int64_t r = static_cast<int64_t>(formula_[0]) + formula_[1] - formula_[2];
    if (formula_[3] > 0) r /= formula_[3];
    if (formula_[4] > 0) r *= formula_[4];
    return r;
}

// Draws from the table of the box in currentBox_. Outside the five boxes it returns 1, which
// happens when ChangeNumber deals with no box chosen and when an instant start deals after the
// last box.
int32_t VideoSlotAshmeric::DrawAcornValue() {
    if (currentBox_ < 0 || currentBox_ >= T::BoxCount) return 1;
    const int box = currentBox_;
    // Each box has its own count of values, so the random number is reduced by that count to stay
    // within the filled part of the row.
    const int32_t value = T::BoxValues[box][RandomUInt32() % static_cast<uint32_t>(T::BoxValueCounts[box])];
    if (!T::BoxScaled[box]) return value;
    // Scaled boxes multiply the table value by the whole bet: a value of 3 at 20 lines and 5 a
    // line becomes 300.
    return value * static_cast<int32_t>(static_cast<int64_t>(linesPlayed_) * betPerLine_);
}

// Draws five new values for currentBox_ and undoes what the previous pick left behind: the state,
// the picture, the moved number and its changed font.
void VideoSlotAshmeric::DealAcorns() {
    for (int i = 0; i < T::AcornCount; ++i) {
        AcornRecord& acorn = acorns_[i];
        acorn.value = DrawAcornValue();
        acorn.state = AcornIdle;
        acorn.texture.SetTexture(AcornImage("Acorn.png"));
        PlaceAtRectCentre(acorn.texture, T::AcornRects[i]);
        acorn.texture.SetAlpha(1.0f);
        if (acornTexts_[i]) {
            acornTexts_[i]->SetFont(fontDesat_.get());
            acornTexts_[i]->SetText(std::to_string(acorn.value));
        }
        acorn.number.SetTextArea(acornTexts_[i].get());
        PlaceAtRectCentre(acorn.number, T::AcornNumberRects[i]);
        // The value is already fixed here but stays invisible until PickAcorn or RevealAcorns
        // fades the number in.
        acorn.number.SetAlpha(0.0f);
    }
}

// Starts the sequence that UpdateAcorns carries on: picked while the number fades in, flying on
// its way to the box, then done.
void VideoSlotAshmeric::PickAcorn(int acorn) {
    AcornRecord& picked = acorns_[acorn];
    picked.state = AcornPicked;
    picked.number.FadeFromTo(0.0f, 1.0f, AcornFadeMs);
    PlayNumberSound(picked.value);
    // Sets the chosen number in the font the equation uses, so it matches the box it flies to; the
    // other four keep the desaturated one.
    if (acornTexts_[acorn]) acornTexts_[acorn]->SetFont(font75_.get());
}

// Chooses one of five sounds by how the value compares with the best of the current deal. With a
// best of 100, a value of 30 gives 1.2, cut to index 1 and file number 2, while the best itself
// gives index 4 and file number 5.
void VideoSlotAshmeric::PlayNumberSound(int32_t value) {
    int32_t best = 0;
    for (const AcornRecord& acorn : acorns_)
        best = std::max(best, acorn.value);
    // When no acorn holds a positive value the division is skipped and the lowest sound is used.
    int k = best > 0 ? static_cast<int>(static_cast<double>(value) / best * 4.0) : 0;
    k = std::min(std::max(k, 0), 4);
    PlayOwn(sounds_.numbers[k].get(), "Bonus/HaspinNumber" + std::to_string(k + 1) + ".ogg");
}

// Runs over all five acorns, so the picked one also goes from done back to revealing and counts as
// busy until its fade ends.
void VideoSlotAshmeric::RevealAcorns() {
    for (AcornRecord& acorn : acorns_) {
        acorn.state = AcornRevealing;
        acorn.number.FadeFromTo(0.0f, 1.0f, AcornFadeMs);
    }
}

// Advances the acorns by one frame and returns how many things are still going on. Zero is the
// signal on which UpdateBonusGameScreen moves to the next stage.
int VideoSlotAshmeric::UpdateAcorns() {
    int busy = 0;
    for (AcornRecord& acorn : acorns_) {
        acorn.texture.Update();
        acorn.number.Update();
        busy += acorn.texture.IsAnimating() ? 1 : 0;
        busy += acorn.number.IsAnimating() ? 1 : 0;
        switch (acorn.state) {
        case AcornPicked:
            if (!acorn.number.IsAnimating()) {
                acorn.state = AcornFlying;
                // The limits keep the table index valid even if currentBox_ is -1 or one past the
                // last box.
                const int box = std::min(std::max(currentBox_, 0), T::BoxCount - 1);
                const float (&rect)[4] = T::FormulaTextRects[box];
                acorn.number.MoveTo((rect[0] + rect[2] / 2.0f) / 1024.0f, (rect[1] + rect[3] / 2.0f) / 768.0f,
                                    AcornFlyMs);
            }
            break;
        case AcornRevealing:
            if (!acorn.number.IsAnimating()) acorn.state = AcornDone;
            break;
        case AcornFlying:
            if (!acorn.number.IsAnimating()) {
                acorn.state = AcornDone;
                PlayOwn(sounds_.numbersLand.get(), "Bonus/HaspinNumbersLand.ogg");
            }
            break;
        default:
            break;
        }
        // Counted after the switch, so an acorn that has just gone from picked to flying still
        // reports busy. Without this, the frame between the end of the fade and the start of the
        // flight could look finished.
        busy += (acorn.state == AcornPicked || acorn.state == AcornRevealing || acorn.state == AcornFlying) ? 1 : 0;
    }
    return busy;
}

// Rewinds the prompt for each new pick and gives it a random end hold of 1000 to 3999, so its
// repeats do not fall into a fixed rhythm.
void VideoSlotAshmeric::RestartPickPrompt() {
    if (!pickMovie_) return;
    pickMovie_->ShowFrame(0);
    pickMovie_->SetEndHold(RandomUInt32() % 3000 + 1000);
    pickMovie_->Play(true);
}

// Callers work out bonusGameTotal_ first, since the log line and the screen's total read it.
void VideoSlotAshmeric::ShowTakePopup() {
    machineState_ = StageTakeOrChange;
    if (developerMode_) Platform::LogLine("Dev Mode: Ashmeric acorn bonus boxes filled: " + std::to_string(bonusGameTotal_));
    takePopup_.SetTexture(AcornImage("TakeCreditsPopup.png"));
    PlaceAtPixels(takePopup_, T::TakePopupX, T::TakePopupY);
    takePopup_.FadeFromTo(0.0f, 1.0f, AcornFadeMs);
}

// Reached both by taking the credits and by refilling the one changed box; the next click anywhere
// then pays the bonus.
void VideoSlotAshmeric::ShowCongratulations() {
    machineState_ = StageCongratulations;
    congratsPopup_.SetTexture(AcornImage("CongratsPopup.png"));
    PlaceAtPixels(congratsPopup_, T::CongratsX, T::CongratsY);
    congratsPopup_.FadeFromTo(0.0f, 1.0f, AcornFadeMs);
}

void VideoSlotAshmeric::StartBonusGame() {
    VideoSlotMachine::StartBonusGame();
    if (StatsManager* stats = GetStatsManager()) stats->CloseSlotSessionWindow();
    if (developerMode_) Platform::LogLine("Dev Mode: Ashmeric acorn bonus triggered");
    bonusGameTotal_ = 0;
    machineState_ = StagePickAcorn;
    // Both pop-ups may still be visible from an earlier bonus and are drawn in every stage, so
    // they are hidden by their alpha.
    takePopup_.SetAlpha(0.0f);
    congratsPopup_.SetAlpha(0.0f);
    RestartPickPrompt();
    currentBox_ = 0;
    hoveredAcorn_ = -1;
    changeUsed_ = takeHovered_ = changeHovered_ = blink_ = 0;
    blinkTime_ = Now();
    // The developer's insta-spin opens on the choice with every value drawn; so does a bonus opened
    // as the player leaves, which then plays on as the insta-spin plays it (PlayBonusAtOnce).
    const bool instant = (developerMode_ && instaSpin_) || openingAtOnce_;
    // Cleared as soon as it is read, so the request covers this bonus and the next one opens
    // normally.
    openingAtOnce_ = false;
    for (int i = 0; i < T::BoxCount; ++i) {
        formula_[i] = 0;
        if (instant) {
            // DrawAcornValue reads currentBox_, so it has to follow the loop for each box to draw
            // from its own table.
            currentBox_ = i;
            formula_[i] = DrawAcornValue();
        }
        if (formulaTexts_[i]) formulaTexts_[i]->SetText(std::to_string(formula_[i]));
        formulaTextures_[i].SetTextArea(formulaTexts_[i].get());
        PlaceAtRectCentre(formulaTextures_[i], T::FormulaTextRects[i]);
        formulaTextures_[i].SetAlpha(1.0f);
    }
    if (fairyDustMovie_) fairyDustMovie_->ShowFrame(0);
    // Back to the first box after the instant draws, so that the deal below uses its table.
    currentBox_ = 0;
    fairyDust_.SetBinkVideo(fairyDustMovie_.get());
    PlaceAtPixels(fairyDust_, T::FairyDustPoints[0][0], T::FairyDustPoints[0][1]);
    fairyDust_.SetAlpha(0.0f);
    selectBox_.SetTexture(AcornImage("SelectABox.png"));
    PlaceAtPixels(selectBox_, T::PromptX, T::PromptY);
    selectBox_.SetAlpha(0.0f);
    if (instant) {
        bonusGameTotal_ = EvaluateFormula();
        // One past the last box marks the equation as full, so PlayBonusAtOnce finds no box left
        // to fill and keeps these values.
        currentBox_ = T::BoxCount;
        ShowTakePopup();
    }
    DealAcorns();
    if (sounds_.pickemMusic) sounds_.pickemMusic->FadeIn(1000, 100, FadeInPlayLooped);
}

// Runs each frame with the mouse in screen pixels. hoveredAcorn_ changes here only while an acorn
// is being picked, so during the reveal and the fill it still names the clicked acorn.
void VideoSlotAshmeric::HoverBonusAt(float x, float y) {
    const uint32_t now = Now();
    switch (machineState_) {
    case StagePickAcorn: {
        // With the mouse over no acorn, all five flash together each time BlinkMs has passed.
        if (hoveredAcorn_ == -1 && now - blinkTime_ > T::BlinkMs) {
            blink_ = !blink_;
            for (AcornRecord& acorn : acorns_)
                acorn.texture.SetTexture(AcornImage(blink_ ? "AcornMO.png" : "Acorn.png"));
            blinkTime_ = now;
        }
        int over = -1;
        // The search stops at the first hit, so where rectangles overlap the lower index wins, as
        // it does for a click.
        for (int i = 0; i < T::AcornCount && over < 0; ++i)
            if (InRect(T::AcornRects[i], x, y)) over = i;
        if (over >= 0 && over != hoveredAcorn_) {
            hoveredAcorn_ = over;
            PlayOwn(sounds_.mouseOver.get(), "Bonus/HaspinMouseOver.ogg");
            // A flash may have left all five lit, so they are reset before the one under the mouse
            // is highlighted.
            for (AcornRecord& acorn : acorns_)
                acorn.texture.SetTexture(AcornImage("Acorn.png"));
            acorns_[over].texture.SetTexture(AcornImage("AcornMO.png"));
        } else if (over < 0 && hoveredAcorn_ >= 0) {
            // The old index is needed to restore its picture, so hoveredAcorn_ is cleared last.
            acorns_[hoveredAcorn_].texture.SetTexture(AcornImage("Acorn.png"));
            blink_ = 0;
            blinkTime_ = now;
            hoveredAcorn_ = -1;
        }
        break;
    }
    case StageTakeOrChange: {
        if (!takeHovered_ && !changeHovered_ && now - blinkTime_ > T::BlinkMs) {
            blink_ = !blink_;
            blinkTime_ = now;
        }
        // Change Number is tested before Take Credits, in the same order as ClickBonusAt, so the
        // highlight agrees with what a click does.
        if (InRect(T::ChangeNumberRect, x, y)) {
            if (!changeHovered_) {
                changeHovered_ = 1;
                blink_ = 0;
                PlayOwn(sounds_.mouseOver.get(), "Bonus/HaspinMouseOver.ogg");
            }
            takeHovered_ = 0;
            blinkTime_ = now;
        } else if (InRect(T::TakeCreditsRect, x, y)) {
            if (!takeHovered_) {
                takeHovered_ = 1;
                blink_ = 0;
                PlayOwn(sounds_.mouseOver.get(), "Bonus/HaspinMouseOver.ogg");
            }
            changeHovered_ = 0;
            blinkTime_ = now;
        } else {
            // Restarting the timer as the mouse leaves gives a full BlinkMs before the buttons
            // flash again.
            if (takeHovered_ || changeHovered_) blinkTime_ = now;
            takeHovered_ = changeHovered_ = 0;
        }
        break;
    }
    // In this stage currentBox_ holds the box under the mouse, or -1 for none; ChooseBox sets it
    // for good.
    case StageChooseBox: {
        if (currentBox_ == -1 && now - blinkTime_ > T::BlinkMs) {
            blink_ = !blink_;
            blinkTime_ = now;
        }
        int over = -1;
        for (int i = 0; i < T::BoxCount && over < 0; ++i)
            if (InRect(T::FormulaBoxRects[i], x, y)) over = i;
        if (over >= 0) {
            if (over != currentBox_) PlayOwn(sounds_.mouseOver.get(), "Bonus/HaspinMouseOver.ogg");
            currentBox_ = over;
            blink_ = 0;
        } else if (currentBox_ != -1) {
            currentBox_ = -1;
            blink_ = 0;
            blinkTime_ = now;
        }
        break;
    }
    default:
        break;
    }
}

// The movement is advanced before the stage is judged, so busy describes this frame. Hovering is
// also settled first, because the stages below rely on hoveredAcorn_ and currentBox_.
void VideoSlotAshmeric::UpdateBonusGameScreen() {
    const int busy = UpdateAcorns();
    if (pickMovie_) pickMovie_->Update();
    if (fairyDustMovie_) fairyDustMovie_->Update();
    fairyDust_.Update();
    takePopup_.Update();
    congratsPopup_.Update();
    selectBox_.Update();
    for (int i = 0; i < T::BoxCount; ++i) {
        if (formulaTexts_[i]) formulaTexts_[i]->SetText(std::to_string(formula_[i]));
        formulaTextures_[i].Update();
    }
    const VarnixPoint mouse = GetMousePosition();
    HoverBonusAt(mouse.x * 1024.0f, mouse.y * 768.0f);
    // Read before the switch, so a movie started in the reveal stage is first taken into account
    // on the next frame.
    const bool fairyDustPlaying = fairyDustMovie_ && fairyDustMovie_->IsPlaying();
    // The developer's insta-spin and auto play play the rest out at once, by the body leaving uses.
    if (Insta() && IsBonusRunning()) {
        PlayBonusAtOnce();
        return;
    }
    switch (machineState_) {
    case StageRevealAcorn:
        // Waits until the number has landed. The index checks guard the arrays used below.
        if (busy == 0 && hoveredAcorn_ >= 0 && currentBox_ >= 0 && currentBox_ < T::BoxCount) {
            machineState_ = StageFillFormula;
            if (fairyDustMovie_) {
                fairyDustMovie_->ShowFrame(0);
                fairyDustMovie_->Play(false);
            }
            PlaceAtPixels(fairyDust_, T::FairyDustPoints[currentBox_][0], T::FairyDustPoints[currentBox_][1]);
            fairyDust_.SetAlpha(1.0f);
            // The flown number is hidden as the box's own text takes over its value, and the fairy
            // dust covers the exchange.
            acorns_[hoveredAcorn_].number.SetAlpha(0.0f);
            formula_[currentBox_] = acorns_[hoveredAcorn_].value;
            if (formulaTexts_[currentBox_]) formulaTexts_[currentBox_]->SetText(std::to_string(formula_[currentBox_]));
            bonusGameTotal_ = EvaluateFormula();
            RevealAcorns();
            stateTimer_ = Now();
        }
        break;
    case StageFillFormula:
        if (!fairyDustPlaying) fairyDust_.SetAlpha(0.0f);
        // The timer is pushed forward on each frame in which something still moves, so the pause
        // runs from the last movement and not from the start of the stage.
        if (busy > 0 || fairyDustPlaying) stateTimer_ = Now();
        if (GetTimeInState() > FillPauseMs) {
            // On the first pass the boxes follow in order: after index 3 comes 4, and after 4 the
            // pop-up. Once a change has been used the other four boxes are already full, so the
            // bonus goes straight to the congratulations.
            if (!changeUsed_) {
                ++currentBox_;
                if (currentBox_ < T::BoxCount) {
                    machineState_ = StagePickAcorn;
                    RestartPickPrompt();
                    hoveredAcorn_ = -1;
                    DealAcorns();
                } else {
                    ShowTakePopup();
                }
            } else {
                ShowCongratulations();
            }
        }
        break;
    default:
        break;
    }
}

// The context is the pointer LoadStep registers with the input handler. It must be a
// VideoSlotAshmeric pointer, since the cast back from void is not checked.
void VideoSlotAshmeric::BonusInputCallback(void* context, GUIEvent event) {
    if (auto* machine = static_cast<VideoSlotAshmeric*>(context)) machine->OnBonusClick(event);
}

// Acts on the release of the left button alone, so one press and release counts as a single click.
void VideoSlotAshmeric::OnBonusClick(const GUIEvent& event) {
    if (event.eventCode != GUIEventLeftReleased) return;
    const VarnixPoint mouse = GetMousePosition();
    ClickBonusAt(mouse.x * 1024.0f, mouse.y * 768.0f);
}

// The highlight stays on so that the button remains lit while the pop-up fades; starting from the
// current alpha avoids a jump if the click comes during the fade-in.
void VideoSlotAshmeric::TakeCredits() {
    takeHovered_ = 1;
    takePopup_.FadeFromTo(takePopup_.GetAlpha(), 0.0f, AcornFadeMs);
    ShowCongratulations();
}

void VideoSlotAshmeric::ChangeNumber() {
    machineState_ = StageChooseBox;
    selectBox_.FadeFromTo(selectBox_.GetAlpha(), 1.0f, AcornFadeMs);
    changeHovered_ = 1;
    // Makes the change a one-time offer: StageFillFormula reads it and does not open the
    // take-or-change pop-up again.
    changeUsed_ = 1;
    currentBox_ = -1;
    // With no box chosen every acorn gets the value 1, hidden from view; ChooseBox deals again
    // with the right table.
    DealAcorns();
    blink_ = 0;
    blinkTime_ = Now();
    takePopup_.FadeFromTo(takePopup_.GetAlpha(), 0.0f, AcornFadeMs);
}

void VideoSlotAshmeric::ChooseBox(int box) {
    selectBox_.FadeFromTo(selectBox_.GetAlpha(), 0.0f, 250);
    currentBox_ = box;
    formula_[box] = 0;
    if (formulaTexts_[box]) formulaTexts_[box]->SetText("0");
    // The total shown while picking counts the cleared box as zero. Clearing the fourth box of (50
    // + 30 - 20) / 4 x 3 skips the division, so 45 becomes 180 until a new number lands.
    bonusGameTotal_ = EvaluateFormula();
    RestartPickPrompt();
    machineState_ = StagePickAcorn;
    hoveredAcorn_ = -1;
    DealAcorns();
}

// Clicks count in four stages and are ignored in the others, so a second acorn cannot be picked
// while the first is revealed or stored.
void VideoSlotAshmeric::ClickBonusAt(float x, float y) {
    switch (machineState_) {
    case StagePickAcorn:
        for (int i = 0; i < T::AcornCount; ++i)
            if (InRect(T::AcornRects[i], x, y)) {
                // Set from the click itself, because the last hover update may have seen the mouse
                // elsewhere and this index later selects the value to store.
                hoveredAcorn_ = i;
                machineState_ = StageRevealAcorn;
                if (pickMovie_) pickMovie_->Stop();
                PickAcorn(i);
                if (developerMode_)
                    Platform::LogLine("Dev Mode: Ashmeric acorn picked for box " + std::to_string(currentBox_ + 1));
                return;
            }
        break;
    case StageTakeOrChange:
        if (InRect(T::ChangeNumberRect, x, y))
            ChangeNumber();
        else if (InRect(T::TakeCreditsRect, x, y))
            TakeCredits();
        break;
    case StageChooseBox:
        for (int i = 0; i < T::BoxCount; ++i)
            if (InRect(T::FormulaBoxRects[i], x, y)) {
                ChooseBox(i);
                return;
            }
        break;
    case StageCongratulations:
        FinishBonus();
        break;
    default:
        break;
    }
}

void VideoSlotAshmeric::FinishBonus() {
    if (sounds_.pickemMusic) sounds_.pickemMusic->FadeOut(1000, sounds_.pickemMusic->GetVolume(), FadeEndStop);
    // Leaving the bonus stages before paying means a further click finds nothing to do and cannot
    // pay twice.
    machineState_ = StageIdle;
    RecordBonusRoundAndShowStats();
    // The win has to be on the list before EndBonusScreen, which evaluates the spin.
    AddWin(MakeFeatureWin(T::SymbolEquation));
    if (developerMode_) Platform::LogLine("Dev Mode: Ashmeric acorn bonus paid " + std::to_string(bonusGameTotal_));
    EndBonusScreen();
}

void VideoSlotAshmeric::PlayBonusAtOnce() {
    // Leaving, or a free spin played at once: a number picked counts, every box still to be filled
    // takes a random acorn of a fresh deal of its own, and the credits are taken. A change asked for
    // with no box chosen yet leaves the numbers as they stand.
    if (!IsBonusRunning()) {
        bonusGameTotal_ = 0;
        for (int32_t& v : formula_)
            v = 0;
        changeUsed_ = 0;
        currentBox_ = 0;
        hoveredAcorn_ = -1;
        machineState_ = StagePickAcorn;
        DealAcorns();
    }
    // False at -1, while no box is chosen for a change, and at BoxCount, once the equation is
    // full.
    const bool boxInPlay = currentBox_ >= 0 && currentBox_ < T::BoxCount;
    // Starts past the end, so the filling loop does nothing unless a box was being picked or
    // filled.
    int nextBox = T::BoxCount;
    if (boxInPlay && machineState_ == StagePickAcorn) {
        // The acorns on screen were already dealt for this box, so one of them is taken without a
        // new deal.
        formula_[currentBox_] = acorns_[RandomUInt32() % T::AcornCount].value;
        nextBox = currentBox_ + 1;
    } else if (boxInPlay && hoveredAcorn_ >= 0 &&
               (machineState_ == StageRevealAcorn || machineState_ == StageFillFormula)) {
        // The clicked acorn's value may not have reached the equation yet, so it is stored here;
        // if it has, storing it again changes nothing. With index 2 in play, boxes 3 and 4 are
        // left for the loop below.
        formula_[currentBox_] = acorns_[hoveredAcorn_].value;
        nextBox = currentBox_ + 1;
    }
    // After a change only the reopened box lacked a number and it has been dealt with above, so
    // the others keep theirs.
    if (!changeUsed_)
        for (int box = nextBox; box < T::BoxCount; ++box) {
            currentBox_ = box;
            DealAcorns();
            formula_[box] = acorns_[RandomUInt32() % T::AcornCount].value;
        }
    currentBox_ = T::BoxCount;
    bonusGameTotal_ = EvaluateFormula();
    machineState_ = StageIdle;
    if (sounds_.pickemMusic) sounds_.pickemMusic->Stop();
    RecordBonusRound();
    if (developerMode_) Platform::LogLine("Dev Mode: Ashmeric acorn bonus paid " + std::to_string(bonusGameTotal_));
    AddWin(MakeFeatureWin(T::SymbolEquation));
    // On its screen the bonus ends as its click ends it; a free spin played at once keeps the record
    // in that spin's wins.
    if (phase_ == featurePhases_.bonusGame && screen_ == ScreenBonusGame) EndBonusScreen();
}

// Shared by the normal and the immediate ending. Any free spin win kept back is added before
// EvaluateSpin, and its flag is cleared first so that it is added once.
void VideoSlotAshmeric::EndBonusScreen() {
    if (MP3PlayerClass* music = MP3PlayerClass::GetInstance()) music->ShowAndResume();
    screen_ = ScreenReels;
    EnableGroup(bonusGameInput_.get(), false);
    if (keptFreeSpinWinPending_) {
        keptFreeSpinWinPending_ = 0;
        AddWin(keptFreeSpinWin_);
    }
    EvaluateSpin(true, true);
}

// Draws from back to front: numbers come after all the acorns so that a flying one passes over
// them, and the pop-ups come last.
void VideoSlotAshmeric::DrawBonusGameScreen() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    DrawAtPixels(AcornImage("BonusScreenBG.jpg"), 512.0f, 384.0f, 1.0f);
    if (machineState_ == StagePickAcorn && pickMovie_)
        pickMovie_->Draw(T::PromptX / 1024.0f, T::PromptY / 768.0f);
    for (auto& f : formulaTextures_)
        f.Draw();
    for (auto& acorn : acorns_)
        acorn.texture.Draw();
    for (auto& acorn : acorns_)
        acorn.number.Draw();
    fairyDust_.Draw();
    if (totalText_) {
        totalText_->SetText(std::to_string(bonusGameTotal_));
        totalText_->Draw(nullptr);
    }
    congratsPopup_.Draw();
    takePopup_.Draw();
    selectBox_.Draw();
    // The two later stages are included because the pop-up is still fading then, and the
    // highlights take its alpha to fade with it.
    if (machineState_ == StageTakeOrChange || machineState_ == StageChooseBox || machineState_ == StageCongratulations) {
        const float alpha = takePopup_.GetAlpha();
        if (takeHovered_ || blink_) DrawAtRectCentre(AcornImage("TakeCreditsMO.png"), T::TakeCreditsRect, alpha);
        if (changeHovered_ || blink_) DrawAtRectCentre(AcornImage("ChangeNumberMO.png"), T::ChangeNumberRect, alpha);
    }
    if (machineState_ == StageChooseBox) {
        for (int i = 0; i < T::BoxCount; ++i)
            if (currentBox_ == i || (currentBox_ == -1 && blink_))
                DrawAtRectCentre(AcornImage("FormulaBoxMO.png"), T::FormulaBoxRects[i], 1.0f);
    }
    // The amount is separate from the pop-up's picture, so it copies the picture's alpha to appear
    // together with it.
    if (machineState_ == StageCongratulations && popupWinText_) {
        popupWinText_->SetText(std::to_string(bonusGameTotal_));
        popupWinText_->SetAlpha(congratsPopup_.GetAlpha());
        popupWinText_->Draw(nullptr);
    }
    RegisterBonusControls();
}

void VideoSlotAshmeric::RegisterBonusControls() {
    // Nothing is registered when the bonus plays itself out, as no control then waits for the
    // player.
    if (!ControlRegistry::IsCollecting() || Insta() || !IsBonusRunning()) return;
    // For the developers' check that every control is seen: each acorn while one is picked; Take
    // Credits and Change Number on their pop-up; each box of the equation while one is chosen; the
    // congratulations go on at a click anywhere.
    auto pixels = [](const float(&r)[4]) { return VarnixRect{r[0], r[1], r[2], r[3]}; };
    switch (machineState_) {
    case StagePickAcorn:
        for (int i = 0; i < T::AcornCount; ++i)
            ControlRegistry::RegisterPixels(this, "Acorn " + std::to_string(i + 1), pixels(T::AcornRects[i]),
                                            acorns_[i].texture.GetTextureName());
        break;
    case StageTakeOrChange:
        ControlRegistry::RegisterPixels(this, "Take Credits", pixels(T::TakeCreditsRect), takePopup_.GetTextureName());
        ControlRegistry::RegisterPixels(this, "Change Number", pixels(T::ChangeNumberRect),
                                        takePopup_.GetTextureName());
        break;
    case StageChooseBox:
        // The boxes are part of the background picture and have no texture of their own, so the
        // background is named instead.
        for (int i = 0; i < T::BoxCount; ++i)
            ControlRegistry::RegisterPaintedPixels(this, "Box " + std::to_string(i + 1), pixels(T::FormulaBoxRects[i]),
                                                   {AcornImage("BonusScreenBG.jpg")});
        break;
    case StageCongratulations:
        // This call takes fractions of the screen where the others take pixels, so 0 to 1 covers
        // all of it.
        ControlRegistry::Register(this, "Continue", VarnixRect{0.0f, 0.0f, 1.0f, 1.0f},
                                  congratsPopup_.GetTextureName());
        break;
    default:
        break;
    }
}
