// VideoSlotKelfisk: the outfit bonus screen: the machine with its four item panels (or the Calcutron
// in its place), the character being dressed and the four outfit prize panels.
#include "machines/downloads/Kelfisk/VideoSlotKelfisk.h"

#include "engine/ControlRegistry.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/Varnix2DDrawOptions.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotKelfiskTables;

namespace {

// What a slot's screen shows for the current step. DrawSlotScreen treats LookItem as a wish: a
// slot whose outfit is outside 0..OutfitCount-1 gets the idle screen instead.
enum ScreenLook { LookIdle = 0, LookSpinning = 1, LookItem = 2 };

// Builds the full texture name. RegisterBonusControls names its images through here too, so a
// control's image and the drawn one have the same name.
std::string Art(const std::string& name) {
    return std::string(VideoSlotKelfisk::ImageFolder) + "Bonus/" + name;
}

// Points are given in pixels of the basis size and divided down to screen fractions here. Draw
// options are passed only for a see-through image; at full alpha the manager gets a null pointer.
void DrawArt(const std::string& name, const float (&point)[2], float alpha = 1.0f) {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    Varnix2DDrawOptions options;
    options.alpha = alpha;
    draw->DrawImage(Art(name), point[0] / PixelBasisWidth, point[1] / PixelBasisHeight,
                    alpha < 1.0f ? &options : nullptr);
}

// a / 255 of a fade measured on the step timer (1020 ms).
float FadeIn(uint32_t ms) {
    // A quarter step per millisecond, held to 0..255: 510 ms gives 127.5 / 255 = 0.5, and from
    // 1020 ms on the result stays exactly 1, which RegisterBonusControls tests for.
    return std::min(std::max(static_cast<float>(ms) * 0.25f, 0.0f), 255.0f) / 255.0f;
}

// Frames count from 0 and the files from 1, so slot 3 at frame 0 asks for number 1 of the left
// set.
std::string LeverImage(int slot, int frame) {
    // The right-hand panels (slots 0 and 2) pull the right levers.
    return slot % 2 == 0 ? "Trigger_Right/triggerR_" + FormatTwoDigits(frame + 1) + ".png"
                         : "Trigger_Left/triggerL_" + FormatTwoDigits(frame + 1) + ".png";
}

} // namespace

void VideoSlotKelfisk::DrawText(VarnixTextArea* area, const std::string& text, float alpha) {
    if (!area) return;
    area->SetText(text);
    Varnix2DDrawOptions options;
    options.alpha = alpha;
    area->Draw(&options);
}

void VideoSlotKelfisk::DrawBonusWinText(float alpha) {
    // The low 32 bits, unsigned, as every number of the screen.
    DrawText(texts_[8].get(), std::to_string(static_cast<uint32_t>(bonusGameTotal_)), alpha);
}

// Draws one slot's panel at its fixed point. The caller picks the look from the bonus step; the
// prize number appears only with an item, and only once that slot is marked revealed.
void VideoSlotKelfisk::DrawSlotScreen(int slot, int how, float alpha) {
    const int outfit = outfits_[slot];
    if (how == LookItem && outfit >= 0 && outfit < T::OutfitCount) {
        DrawArt(std::string("ItemsFlip/") + T::ItemKinds[slot] + std::to_string(outfit + 1) + "_Select.jpg",
                T::ScreenPoints[slot], alpha);
        if (revealed_[slot]) {
            // The unsigned difference stays right when the millisecond clock wraps. The number has
            // its own fade, apart from the step timer: a third per millisecond, so 255 ms gives 85
            // / 255 and 765 ms the full value.
            const uint32_t since = timeGetTime() - revealTimes_[slot];
            const float r = std::min(std::max(static_cast<float>(since) / 3.0f, 0.0f), 255.0f) / 255.0f;
            // When the panel itself is drawn see-through, the number runs the other way, from full
            // to nothing over the same 765 ms. It follows the slot's reveal time and not the
            // panel's alpha.
            DrawText(texts_[4 + slot].get(), std::to_string(static_cast<uint32_t>(itemPrizes_[outfit][slot])),
                     alpha < 1.0f ? 1.0f - r : r);
        }
    } else if (how == LookSpinning) {
        // The frame counter may run on freely: the remainder brings it into the animation's
        // length, and the 1 is added because the files count from 1.
        DrawArt(std::string("ItemsFlip/") + T::ItemKinds[slot] + "/" + T::ItemKinds[slot] +
                    FormatTwoDigits(screenFrames_[slot] % T::SpinScreenFrames + 1) + ".png",
                T::ScreenPoints[slot], alpha);
    } else {
        DrawArt("Screen_Idle/Screen_Idle" + FormatTwoDigits(screenFrames_[slot] % T::IdleScreenFrames + 1) + ".png",
                T::ScreenPoints[slot], alpha);
    }
}

// Paints back to front: unlit diodes, the lit diode frame, the levers, the machine's body over
// them, then the bonus win on top. One alpha serves them all, so the whole machine can fade as a
// unit.
void VideoSlotKelfisk::DrawMachineFrame(float alpha) {
    DrawArt("Diodes/diode_off.png", T::DiodePoint, alpha);
    const int step = machineState_;
    if (step != BonusIntro && step != BonusChoose)
        DrawArt("Diodes/diode" + FormatTwoDigits(diodeFrame_ % T::DiodeFrames + 1) + ".png", T::DiodePoint, alpha);
    for (int s = 0; s < T::ItemSlots; ++s) {
        // All levers share leverFrame_, so Spin All moves the four together. The steps below
        // override it: the intro rests them, the choose step nudges only the hovered one (hovered
        // values -1, 4 and 5 match no slot), and a single re-spin moves only revealSlot_.
        int frame = leverFrame_;
        if (step == BonusIntro) frame = 0;
        if (step == BonusChoose) frame = s == hoveredControl_ ? 1 : 0;
        if (step == BonusSpinOne && s != revealSlot_) frame = 0;
        DrawArt(LeverImage(s, std::min(std::max(frame, 0), T::LeverLastFrame)), T::LeverPoints[s], alpha);
    }
    DrawArt("Machine.png", T::MachinePoint, alpha);
    DrawBonusWinText(alpha);
}

// Dresses the figure in layers, where each later image covers the earlier ones. Shoes normally go
// on before the pants, so the order of the branches matters as much as their conditions.
void VideoSlotKelfisk::DrawCharacter() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    const int shoes = outfits_[SlotShoes];
    const int pants = outfits_[SlotPants];
    auto dress = [](int outfit, int slot) {
        DrawArt("Outfits/Dress" + std::to_string(outfit + 1) + T::DressParts[slot], T::DressPoints[slot]);
    };
    // Without pants the whole bare-legs image is drawn. With pants but no shoes only its clipped
    // part is, and the pants are then painted after it.
    if (pants == T::OutfitNone) DrawArt("Outfits/BottomBare.png", T::BareLegsPoint);
    if (shoes == T::OutfitNone && pants != T::OutfitNone) {
        if (draw)
            draw->DrawImageCentredClipped(Art("Outfits/BottomBare.png"), T::BareLegsPoint[0] / PixelBasisWidth,
                                          T::BareLegsPoint[1] / PixelBasisHeight, T::BareLegsClip[0] / PixelBasisWidth,
                                          T::BareLegsClip[1] / PixelBasisHeight, T::BareLegsClip[2] / PixelBasisWidth,
                                          T::BareLegsClip[3] / PixelBasisHeight);
    } else if (shoes != T::OutfitNone && pants != 3) {
        // Skipped for pants 3, whose shoes wait until the end; drawing them here as well would
        // paint them twice.
        dress(shoes, SlotShoes);
    }
    for (int slot : {SlotPants, SlotShirt, SlotHat})
        if (outfits_[slot] != T::OutfitNone) dress(outfits_[slot], slot);
    // Outfit 3's pants are short: its shoes go over them.
    if (shoes != T::OutfitNone && pants == 3) dress(shoes, SlotShoes);
}

// Paints the screen from the back: plate, prize panels, character, the machine or the calculator
// for the current step, then the clickable areas. The step and its elapsed time are read once at
// the top, so these layers agree within a frame. It assigns none of the bonus's fields itself.
void VideoSlotKelfisk::DrawBonusGameScreen() {
    if (!GetVarnix2DDrawManager()) return;
    const int step = machineState_;
    const uint32_t inStep = GetTimeInState();
    DrawArt("BonusPlate.jpg", T::PlatePoint);
    for (int o = 0; o < T::OutfitCount; ++o) {
        const bool complete = IsOutfitComplete(o);
        DrawArt("Prize" + std::to_string(o + 1) + (complete ? "_On.jpg" : "_Off.jpg"), T::PrizePanelPoints[o]);
        // The outfit's prize is written only on a lit panel, that is, while all its items are
        // shown.
        if (complete) DrawText(texts_[o].get(), std::to_string(static_cast<uint32_t>(outfitPrizes_[o])), 1.0f);
    }
    DrawCharacter();

    switch (step) {
    case BonusIntro:
        DrawMachineFrame();
        for (int s = 0; s < T::ItemSlots; ++s)
            DrawSlotScreen(s, LookIdle);
        DrawArt(T::BubbleImages[std::min(std::max(talkBubble_, 0), T::BubbleCount - 1)], T::TalkBubblePoint);
        break;
    case BonusChoose:
        DrawMachineFrame();
        // Before the first Spin All no slot holds an item, so one test covers all four panels.
        for (int s = 0; s < T::ItemSlots; ++s)
            DrawSlotScreen(s, ItemsShown() ? LookItem : LookIdle);
        break;
    case BonusSpinAll:
        DrawMachineFrame();
        for (int s = 0; s < T::ItemSlots; ++s)
            DrawSlotScreen(s, LookIdle);
        break;
    case BonusSpinOne:
        DrawMachineFrame();
        for (int s = 0; s < T::ItemSlots; ++s)
            DrawSlotScreen(s, s == revealSlot_ ? LookIdle : LookItem);
        break;
    case BonusRevealAll:
    case BonusFirstVerdict:
        DrawMachineFrame();
        // Slots up to and including revealSlot_ still spin and those above it show their items:
        // with revealSlot_ at 1, slots 0 and 1 spin while 2 and 3 have landed. In the verdict step
        // every slot shows its item.
        for (int s = 0; s < T::ItemSlots; ++s)
            DrawSlotScreen(s, step == BonusRevealAll && s <= revealSlot_ ? LookSpinning : LookItem);
        break;
    case BonusRevealOne:
        DrawMachineFrame();
        for (int s = 0; s < T::ItemSlots; ++s)
            DrawSlotScreen(s, s == revealSlot_ ? LookSpinning : LookItem);
        break;
    case BonusCollect:
        DrawMachineFrame();
        for (int s = 0; s < T::ItemSlots; ++s)
            DrawSlotScreen(s, LookItem);
        break;
    default:
        break;
    }

    // Spin All.
    if (step == BonusCalcutronIn) {
        // Fades out by the same timer that fades the calculator in, and is then left undrawn until
        // the calculator steps are over.
        DrawArt("SpinAll_Off.png", T::SpinAllPoint, 1.0f - FadeIn(inStep));
    } else if (step == BonusChoose && spinsLeft_ >= T::SpinAllCost) {
        DrawArt(PointerOn(T::SpinAllRect) ? "SpinAll_On.png" : "SpinAll_Off.png", T::SpinAllPoint);
        // In the first round the lit image is laid over the button on each blink, wherever the
        // pointer is.
        if (firstRound_ && blink_) DrawArt("SpinAll_On.png", T::SpinAllPoint);
    } else if (step < BonusCalcutronPick || step > BonusCalcutronOut) {
        DrawArt("SpinAll_Off.png", T::SpinAllPoint);
    }

    // Collect and the spins left.
    const bool calculatorSteps = step >= BonusFirstVerdict && step <= BonusCalcutronOut;
    if (step != BonusIntro && !calculatorSteps && !firstRound_) {
        DrawArt(PointerOn(T::CollectRect) ? "Collect_On.png" : "Collect_Off.png", T::CollectPoint);
        if (spinsLeft_ > 0) {
            DrawArt("SpinsRemaining.png", T::SpinsLeftPoint);
            // The picture number stops at 6, so a count of 7 would still show FreeSpins6.
            DrawArt("FreeSpins" + std::to_string(std::min(spinsLeft_, 6)) + ".png", T::SpinsLeftPoint);
        }
    }

    // The Calcutron.
    const std::string chosenButton =
        "Calcutron/CalcButton" + std::to_string(std::min(std::max(calculatorButton_, 0), 9)) + ".png";
    // The second switch draws what belongs above the buttons. Steps without a case here are
    // already complete.
    switch (step) {
    case BonusCalcutronIn: {
        const float in = FadeIn(inStep);
        // A cross-fade: at 255 ms the machine and its panels stand at 0.75 and the calculator at
        // 0.25.
        DrawMachineFrame(1.0f - in);
        for (int s = 0; s < T::ItemSlots; ++s)
            DrawSlotScreen(s, LookItem, 1.0f - in);
        DrawArt("Calcutron/CalcutronBase.png", T::CalculatorBasePoint, in);
        DrawArt("Calcutron/Title.png", T::CalculatorTitlePoint, in);
        DrawArt(T::BubbleImages[std::min(std::max(talkBubble_, 0), T::BubbleCount - 1)], T::TalkBubblePoint, in);
        break;
    }
    case BonusCalcutronPick:
        DrawArt("Calcutron/CalcutronBase.png", T::CalculatorBasePoint);
        DrawArt("Calcutron/Title.png", T::CalculatorTitlePoint);
        // The clamp above protects only the file name. The point table is indexed with the raw
        // value, so -1 (no button) must be kept out here.
        if (calculatorButton_ >= 0) DrawArt(chosenButton, T::CalcButtonPoints[calculatorButton_]);
        if ((buttonChosen_ && PointerOn(T::CalculateRect)) || blink_)
            DrawArt("Calcutron/Calculate.png", T::CalculatePoint);
        break;
    case BonusCalcutronCompute: {
        DrawArt("Calcutron/CalcutronBase.png", T::CalculatorBasePoint);
        DrawArt("Calcutron/Title.png", T::CalculatorTitlePoint);
        if (calculatorButton_ >= 0) DrawArt(chosenButton, T::CalcButtonPoints[calculatorButton_]);
        // Three phases follow: SpinsAward images flickering with computeFrame_ until AwardAtMs,
        // then the Compute images until spinsAwarded_ is set, then the real award. With
        // computeFrame_ at 5 the first phase shows SpinsAward6.
        const uint32_t sinceStart = timeGetTime() - computeStart_;
        if (sinceStart < T::AwardAtMs) {
            DrawArt("Calcutron/SpinsAward" + std::to_string(std::min(std::max(computeFrame_, 0), 5) + 1) + ".png",
                    T::SpinsAwardPoint);
        } else if (!spinsAwarded_) {
            // Four "Compute" images: a flicker value above 3 shows the last of them.
            DrawArt("Calcutron/Compute" +
                        std::to_string(std::min(std::max(computeFrame_, 0), T::ComputeImages - 1) + 1) + ".png",
                    T::ComputePoint);
        } else {
            // From here the picture comes from the budget and not the flicker. It is a count and
            // not an index, so nothing is added: 3 spins show SpinsAward3.
            DrawArt("Calcutron/SpinsAward" + std::to_string(std::min(std::max(spinsLeft_, 1), 6)) + ".png",
                    T::SpinsAwardPoint);
        }
        break;
    }
    case BonusCalcutronOut: {
        // The calculator stays at full strength in this step; only the bubble and the spin count
        // fade in over it.
        const float in = FadeIn(inStep);
        const int spins = std::min(std::max(spinsLeft_, 1), 6);
        DrawArt("Calcutron/CalcutronBase.png", T::CalculatorBasePoint);
        DrawArt("Calcutron/Title.png", T::CalculatorTitlePoint);
        if (calculatorButton_ >= 0) DrawArt(chosenButton, T::CalcButtonPoints[calculatorButton_]);
        DrawArt("Calcutron/SpinsAward" + std::to_string(spins) + ".png", T::SpinsAwardPoint);
        DrawArt(T::BubbleImages[std::min(std::max(talkBubble_, 0), T::BubbleCount - 1)], T::TalkBubblePoint, in);
        DrawArt("FreeSpins" + std::to_string(spins) + ".png", T::AwardSpinsPoint, in);
        break;
    }
    case BonusCollect: {
        const float in = FadeIn(inStep);
        DrawArt(T::BubbleImages[std::min(std::max(talkBubble_, 0), T::BubbleCount - 1)], T::TalkBubblePoint, in);
        // The closing win uses its own text area and fades in with the bubble, while the machine's
        // frame goes on showing the same total in its own area.
        DrawText(texts_[9].get(), std::to_string(static_cast<uint32_t>(bonusGameTotal_)), in);
        break;
    }
    default:
        break;
    }
    RegisterBonusControls();
}

// Mirrors the drawn step as a list of clickable areas. It does nothing unless the registry is
// collecting and the input panel exists, nor while the developer's insta-spin or autoplay is
// running.
void VideoSlotKelfisk::RegisterBonusControls() {
    if (!ControlRegistry::IsCollecting() || (developerMode_ && (instaSpin_ || autoPlay_)) || !bonusGameInput_) return;
    const VarnixInputListener* owner = bonusGameInput_.get();
    auto pixels = [](const float(&r)[4]) { return VarnixRect{r[0], r[1], r[2], r[3]}; };
    // The talk bubbles and the calculator's fades go on at a click anywhere.
    const VarnixRect wholeScreen{0.0f, 0.0f, 1.0f, 1.0f};
    // Clamped exactly as in the drawing, so the name matches the bubble on screen.
    const std::string bubble = Art(T::BubbleImages[std::min(std::max(talkBubble_, 0), T::BubbleCount - 1)]);
    switch (machineState_) {
    case BonusIntro:
        ControlRegistry::Register(owner, "Start", wholeScreen, bubble);
        break;
    case BonusChoose:
        if (spinsLeft_ >= T::SpinAllCost)
            ControlRegistry::RegisterPixels(owner, "Spin All", pixels(T::SpinAllRect),
                                            {Art("SpinAll_Off.png"), Art("SpinAll_On.png")});
        // Until items show, Spin All is the only choice. The slot entries below also build their
        // image names from outfits_, which needs a real outfit in each slot.
        if (!ItemsShown()) break;
        ControlRegistry::RegisterPixels(owner, "Collect", pixels(T::CollectRect),
                                        {Art("Collect_Off.png"), Art("Collect_On.png")});
        // Each slot spun again on its own, for a spin of the budget.
        for (int s = 0; s < T::ItemSlots; ++s)
            ControlRegistry::RegisterPixels(
                owner, std::string("Slot ") + T::ItemKinds[s] + ", " + std::to_string(spinsLeft_) + " spins left",
                pixels(T::ItemSlotRects[s]),
                Art(std::string("ItemsFlip/") + T::ItemKinds[s] + std::to_string(outfits_[s] + 1) + "_Select.jpg"));
        break;
    case BonusCalcutronIn:
        // Registered only when the fade is complete, 1020 ms into the step.
        if (FadeIn(GetTimeInState()) >= 1.0f)
            ControlRegistry::Register(owner, "Calculator", wholeScreen, Art("Calcutron/CalcutronBase.png"));
        break;
    case BonusCalcutronPick:
        // The buttons have no image of their own at rest: they are part of the calculator's base
        // picture, so that picture is named for them.
        for (int b = 0; b < T::CalculatorButtons; ++b)
            ControlRegistry::RegisterPaintedPixels(owner, "Button " + std::to_string(b), pixels(T::CalcButtonRects[b]),
                                                   {Art("Calcutron/CalcutronBase.png")});
        ControlRegistry::RegisterPaintedPixels(owner, "Calculate", pixels(T::CalculateRect),
                                               {Art("Calcutron/CalcutronBase.png"), Art("Calcutron/Calculate.png")});
        break;
    case BonusCalcutronOut:
        if (FadeIn(GetTimeInState()) >= 1.0f) ControlRegistry::Register(owner, "Spins awarded", wholeScreen, bubble);
        break;
    case BonusCollect:
        // Unlike the two calculator fades, this click is registered from the step's first frame,
        // while the bubble is still fading in.
        ControlRegistry::Register(owner, "Collect the win", wholeScreen, bubble);
        break;
    // The spinning, revealing, verdict and computing steps register no control.
    default:
        break;
    }
}
