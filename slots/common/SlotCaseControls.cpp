/*
 * Builds the cabinet buttons, the insert-money controls and the developer sliders, and wires them
 * to a slot machine. The machine's members own the objects while the input groups receive plain
 * pointers, which lets one button serve in several groups. MakeAmountBox and LoadMainButtons have
 * to run before LoadInputGroups, because it adds objects made by both. Callers supply most of the
 * rectangles, whereas hot keys, names and callbacks are fixed here. The small helpers turn pixels,
 * numbers and image names into the forms the builders need.
 */
#include "slots/common/SlotCaseControls.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixButton.h"
#include "engine/VarnixColour.h"
#include "engine/VarnixEditBox.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixSnappingSliderControl.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "slots/common/SlotMachineBase.h"
#include "slots/common/SlotMachineButtonCallbacks.h"
#include "slots/video/VideoSlotDenominations.h"

#include <cstdio>

namespace {

constexpr int AlignLeftMiddle = TextAlignLeft | TextAlignMiddle;
constexpr int AlignCentreMiddle = TextAlignCentre | TextAlignMiddle;

// Groups are the machine's from its construction; a machine that released its controls has none.
void AddTo(VarnixInputListener* group, VarnixInputListener* child) {
    if (group) group->AddChild(child);
}

// A button drawn and hit in the same rectangle; an empty image makes an invisible hot area.
std::unique_ptr<VarnixButton> MakeButton(SlotMachineBase& m, VarnixSample* press, VarnixSample* release,
                                         const char* name, const VarnixRect& rect, const std::string& image, int hotKey,
                                         GUIEventCallback callback) {
    auto button = std::make_unique<VarnixButton>();
    // The rectangle is passed twice, once for drawing and once for hits. The two further looks are
    // derived from the image name, so an image added here needs its MO and OC companions beside
    // it.
    button->Setup(name, rect, rect, image, SlotCaseControls::ButtonLookName(image, "MO"),
                  SlotCaseControls::ButtonLookName(image, "OC"), std::string());
    button->SetCallback(&m, callback);
    // A hotKey of 0 leaves the button without a key.
    if (hotKey != 0) button->SetHotKey(hotKey);
    button->SetSounds(press, release, nullptr);
    return button;
}

} // namespace

VarnixRect SlotCaseControls::Px(float x, float y, float width, float height) {
    // On the 1024 x 768 basis, Px(512, 384, 256, 192) becomes 0.5, 0.5, 0.25, 0.25.
    return VarnixRect{x / PixelBasisWidth, y / PixelBasisHeight, width / PixelBasisWidth, height / PixelBasisHeight};
}

VarnixPoint SlotCaseControls::Pt(float x, float y) {
    return VarnixPoint{x / PixelBasisWidth, y / PixelBasisHeight};
}

std::string SlotCaseControls::Digits(int value, int width) {
    char text[16];
    // The width is a minimum and counts a minus sign: 25 at width 6 gives 000025, and -5 at width
    // 4 gives -005. The buffer holds 15 characters, so a larger width is cut off.
    std::snprintf(text, sizeof(text), "%0*d", width, value);
    return text;
}

VarnixColour SlotCaseControls::WorldColour(int moneyWorld) {
    // Any value other than 0 selects the second row, so an unexpected world number cannot index
    // past the two rows used here.
    const uint8_t* rgb = MoneyWorldColours[moneyWorld != 0 ? 1 : 0];
    return VarnixColour(rgb[0] / 255.0f, rgb[1] / 255.0f, rgb[2] / 255.0f, 1.0f);
}

std::unique_ptr<VarnixBitmapFont> SlotCaseControls::MakeFont(const char* iniFile) {
    auto font = std::make_unique<VarnixBitmapFont>();
    font->LoadIniFile(iniFile);
    return font;
}

std::unique_ptr<VarnixTextArea> SlotCaseControls::MakeText(const VarnixRect& rect, VarnixBitmapFont* font,
                                                           const VarnixColour& colour, int alignment,
                                                           const std::string& text) {
    auto area = std::make_unique<VarnixTextArea>();
    area->Create(rect.x, rect.y, rect.width, rect.height);
    area->SetFont(font);
    area->SetTextColour(colour);
    area->SetAlignment(alignment);
    area->SetText(text);
    return area;
}

std::string SlotCaseControls::ButtonLookName(const std::string& normalImage, const char* look) {
    // An invisible hot area has no image, and its looks must stay empty too; otherwise the button
    // would be given the bare suffix as an image name.
    if (normalImage.empty()) return std::string();
    const size_t dot = normalImage.rfind('.');
    const size_t slash = normalImage.find_last_of("/\\");
    // A dot only counts as the start of an extension when it comes after the last slash. In
    // "Art.v2/Play" the dot belongs to the folder, so the suffix goes at the end and gives
    // "Art.v2/PlayMO".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return normalImage + look;
    return normalImage.substr(0, dot) + look + normalImage.substr(dot);
}

std::string SlotCaseControls::CaseDenominationImageName(int denominationIndex) {
    return "CaseDenom/CaseDenom." + Digits(static_cast<int>(DenominationValueAt(denominationIndex)), 6) + ".png";
}

std::string SlotCaseControls::Plain32(int64_t value) {
    // The cast keeps the low 32 bits, so 4294967301 is shown as 5.
    return std::to_string(static_cast<int32_t>(value));
}

void SlotCaseControls::MakeAmountBox(SlotMachineBase& m, const VarnixRect& rect, VarnixBitmapFont* font) {
    // The amount box types whole dollars; it has the keyboard while the panel is open.
    const std::string typed = m.typedAmount_;
    m.amountBox_ = std::make_unique<VarnixEditBox>(m.keyboard_);
    m.amountBox_->Create(rect.x, rect.y, rect.width, rect.height, font, AmountBoxMaxLength, EditInputMoney,
                         EditCursorBlink);
    m.amountBox_->SetTextColour(WorldColour(m.moneyWorld_));
    m.amountBox_->SetAlignment(AlignLeftMiddle);
    m.amountBox_->SetText(typed);
    // Installed after SetText, so that putting the saved text back does not run AmountBoxCallback
    // as if the player had typed it.
    m.amountBox_->SetCallback(&m, AmountBoxCallback);
    m.amountBox_->SetMouseSelectable(false);
    // The mouse cannot select the box, so the focus is given to it here.
    m.amountBox_->SetFocus();
}

void SlotCaseControls::LoadMainButtons(SlotMachineBase& m, const SlotCaseControlRects& rects) {
    using SMB = SlotMachineBase;
    // The samples stay owned by m.samples_ and must be loaded before this point, or the buttons
    // are set up with null sounds.
    VarnixSample* press = m.samples_[SMB::SampleButtonPress].get();
    VarnixSample* release = m.samples_[SMB::SampleButtonRelease].get();
    auto& b = m.caseButtons_;

    b[SMB::ButtonCashOut] = MakeButton(m, press, release, "VideoSlotButtonCashOut", rects.caseButtons[0],
                                       "SlotCaseButtons/CashOutButton.png", OIS::KC_C, CashOutButtonCallback);
    b[SMB::ButtonPayCharts] =
        MakeButton(m, press, release, "VideoSlotButtonPaycharts", rects.caseButtons[1],
                   "SlotCaseButtons/PayTablesButton.png", OIS::KC_PERIOD, PayChartsButtonCallback);
    b[SMB::ButtonSelectLines] =
        MakeButton(m, press, release, "VideoSlotButtonSelectLines", rects.caseButtons[2],
                   "SlotCaseButtons/SelectLinesButton.png", OIS::KC_L, SelectLinesButtonCallback);
    b[SMB::ButtonBetOne] = MakeButton(m, press, release, "VideoSlotButtonBetOne", rects.caseButtons[3],
                                      "SlotCaseButtons/BetPerLineButton.png", OIS::KC_N, BetOneButtonCallback);
    b[SMB::ButtonMaxBet] = MakeButton(m, press, release, "VideoSlotButtonMaxBet", rects.caseButtons[4],
                                      "SlotCaseButtons/BetMaxButton.png", OIS::KC_M, MaxBetButtonCallback);
    b[SMB::ButtonPlay] = MakeButton(m, press, release, "VideoSlotButtonPlayRepeatBet", rects.playButton,
                                    "SlotCaseButtons/PlayButton.png", OIS::KC_SPACE, PlayButtonCallback);
    // Two hot areas open the insert-money panel: the bill acceptor and the pop-up button.
    b[SMB::ButtonPopupFirst] = MakeButton(m, press, release, "VideoSlotButtonPopupInsertMoneyDialogue",
                                          rects.insertMoneyDialog, "", OIS::KC_I, InsertMoneyDialogButtonCallback);
    // This button has the same name, key and callback as the first one, so a handler cannot tell
    // the two apart by name.
    b[SMB::ButtonPopupSecond] =
        MakeButton(m, press, release, "VideoSlotButtonPopupInsertMoneyDialogue", rects.insertMoneyDialogSmall, "",
                   OIS::KC_I, InsertMoneyDialogButtonCallback);
    // The group gets plain pointers from m.caseButtons_. A button replaced later would have to be
    // added again.
    for (int slot : {SMB::ButtonCashOut, SMB::ButtonPayCharts, SMB::ButtonSelectLines, SMB::ButtonBetOne,
                     SMB::ButtonMaxBet, SMB::ButtonPlay, SMB::ButtonPopupFirst, SMB::ButtonPopupSecond})
        AddTo(m.mainControls_.get(), b[slot].get());

    // Period is also the key of the pay-charts button. The two sit in separate groups here, but
    // the free-spin input filled by LoadInputGroups holds both.
    b[SMB::ButtonNextChart] = MakeButton(m, press, release, "VideoSlotButtonNextPayChart", rects.nextChart, "",
                                         OIS::KC_PERIOD, NextPayChartButtonCallback);
    b[SMB::ButtonPreviousChart] = MakeButton(m, press, release, "VideoSlotButtonPreviousPayChart", rects.previousChart,
                                             "", OIS::KC_COMMA, PreviousPayChartButtonCallback);
    b[SMB::ButtonExitCharts] = MakeButton(m, press, release, "VideoSlotButtonExitPayCharts", rects.exitCharts, "",
                                          OIS::KC_SLASH, ExitPayChartsButtonCallback);
    for (int slot : {SMB::ButtonNextChart, SMB::ButtonPreviousChart, SMB::ButtonExitCharts})
        AddTo(m.payChartControls_.get(), b[slot].get());

    // Played by a top jackpot; a movie that cannot be opened stays stopped.
    m.coinSprayMovie_ = std::make_unique<VarnixBinkVideo>();
    m.coinSprayMovie_->Open(CoinSprayMovieFile, CoinSprayTextureName, true);
}

void SlotCaseControls::LoadInputGroups(SlotMachineBase& m, const SlotCaseControlRects& rects,
                                       VarnixBitmapFont* labelFont) {
    using SMB = SlotMachineBase;
    VarnixSample* press = m.samples_[SMB::SampleButtonPress].get();
    VarnixSample* release = m.samples_[SMB::SampleButtonRelease].get();
    auto& b = m.caseButtons_;
    // The panel may be null. AddTo then does nothing, and the controls are still created and owned
    // by the machine.
    VarnixInputListener* panel = m.insertMoneyPanel_.get();

    // The box comes from MakeAmountBox and the button from LoadMainButtons. AddTo checks only the
    // group for null, so both must exist by now.
    AddTo(panel, m.amountBox_.get());
    AddTo(panel, b[SMB::ButtonPayCharts].get());

    // One step per denomination; the insert-money update reads the step.
    m.denominationSlider_ = std::make_unique<VarnixSnappingSliderControl>();
    // The puck starts at the left end of its travel, x = 391, and can move 205 pixels to 596.
    // Setup wants the two ends as fractions of the width, about 0.382 and 0.582. These numbers are
    // fixed here and not taken from rects, so a panel picture with its groove elsewhere would not
    // match.
    const VarnixRect puck = Px(391, 372, 34, 40);
    m.denominationSlider_->SetupHorizontal("VideoSlotSliderChangeDenomination", "", DenominationPuckImage, puck, puck,
                                           391.0f / PixelBasisWidth, 596.0f / PixelBasisWidth);
    m.denominationSlider_->SetStepCount(DenominationCount);
    AddTo(panel, m.denominationSlider_.get());

    // The two world buttons share one callback, which has to find out from the button which world
    // was chosen.
    b[SMB::ButtonDreamWorld] = MakeButton(m, press, release, "VideoSlotButtonDreamWorld", rects.dreamWorld, "",
                                          OIS::KC_D, MoneyWorldButtonCallback);
    AddTo(panel, b[SMB::ButtonDreamWorld].get());
    b[SMB::ButtonRealWorld] = MakeButton(m, press, release, "VideoSlotButtonRealWorld", rects.realWorld, "", OIS::KC_R,
                                         MoneyWorldButtonCallback);
    AddTo(panel, b[SMB::ButtonRealWorld].get());

    // The denomination images are drawn by the panel; the buttons are hot areas over them.
    for (int i = 0; i < DenominationCount; ++i) {
        // These are built by hand and not through MakeButton: they get no hot key, and the
        // keyboard changes the denomination through the two arrow buttons below. Button i, its
        // name and its rectangle share one index, so the three arrays must keep the same order.
        m.denominationButtons_[i] = std::make_unique<VarnixButton>();
        VarnixButton* button = m.denominationButtons_[i].get();
        AddTo(panel, button);
        button->Setup(DenominationButtonNames[i], rects.denominations[i], rects.denominations[i], "", "", "", "");
        button->SetCallback(&m, DenominationButtonCallback);
        button->SetSounds(press, release, nullptr);
    }
    // Also a child of the main controls, so the same object serves both groups. The second pop-up
    // button is not added to the panel.
    AddTo(panel, b[SMB::ButtonPopupFirst].get());

    // The arrow buttons use the same callback as the denomination hot areas, so that callback has
    // to separate a direct choice from a step up or down.
    b[SMB::ButtonIncreaseDenomination] =
        MakeButton(m, press, release, "VideoSlotButtonIncreaseDenomination", rects.increaseDenomination, "",
                   OIS::KC_RIGHT, DenominationButtonCallback);
    AddTo(panel, b[SMB::ButtonIncreaseDenomination].get());
    // No hit area: only the left arrow reaches it.
    b[SMB::ButtonDecreaseDenomination] = MakeButton(m, press, release, "VideoSlotButtonDecreaseDenomination",
                                                    Px(0, 0, 0, 0), "", OIS::KC_LEFT, DenominationButtonCallback);
    AddTo(panel, b[SMB::ButtonDecreaseDenomination].get());

    // No new buttons are made for free spins. The chart buttons and Play are borrowed from the
    // groups that LoadMainButtons filled, so a change to one of them shows up here as well.
    for (int slot :
         {SMB::ButtonPayCharts, SMB::ButtonNextChart, SMB::ButtonPreviousChart, SMB::ButtonExitCharts, SMB::ButtonPlay})
        AddTo(m.freeSpinInput_.get(), b[slot].get());

    // The reel-stop sliders exist on every machine; only developer mode sets them up and shows them.
    for (int r = 0; r < SMB::MaxReels; ++r) {
        m.reelStopSliders_[r] = std::make_unique<VarnixSnappingSliderControl>();
        m.reelStopLabels_[r] = std::make_unique<VarnixTextArea>();
    }
    // Outside developer mode the sliders are switched off and do not join the machine's children,
    // and the labels stay without rectangle, font or text. Anything added below this return runs
    // for developers only.
    if (!m.developerMode_) {
        for (auto& slider : m.reelStopSliders_)
            slider->SetInputEnabled(false);
        return;
    }
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    for (int r = 0; r < SMB::MaxReels; ++r) {
        VarnixSnappingSliderControl* slider = m.reelStopSliders_[r].get();
        // Without placed sliders only the position and images are left out; the step count, the
        // parent and the label are still set.
        if (rects.devSlidersPlaced) {
            // With devSliderX at 100 and a step of 60, reel 2 gets its groove at x = 220.
            const float x = rects.devSliderX + rects.devSliderStepX * static_cast<float>(r);
            // Names count from 1, so reel 0 gets VideoSlotReelStopSlider1. Groove and puck share
            // the same left edge, top and width, which puts the puck at the upper end of its
            // travel.
            slider->SetupVertical("VideoSlotReelStopSlider" + std::to_string(r + 1), DevSliderGrooveImage,
                                  DevSliderPuckImage, Px(x, rects.devSliderTop, 14, 390),
                                  Px(x, rects.devSliderTop, 14, 19), rects.devSliderTop / PixelBasisHeight,
                                  rects.devSliderTravelEnd / PixelBasisHeight);
        }
        // One step per strip position, with the same strip length for each reel.
        slider->SetStepCount(m.stripLength_);
        m.AddChild(slider);
        // Being a child of the machine is not enough to make a slider live; it starts with its
        // input off in developer mode too.
        slider->SetInputEnabled(false);

        VarnixTextArea* label = m.reelStopLabels_[r].get();
        // The labels all start with the same 128 x 64 box in the top left corner, so nothing here
        // ties a label to its reel's place on the screen.
        const VarnixRect labelRect = Px(0, 0, 128, 64);
        label->Create(labelRect.x, labelRect.y, labelRect.width, labelRect.height);
        label->SetFont(labelFont);
        label->SetAlignment(AlignCentreMiddle);
        label->SetText("");
    }
    m.devPanelImages_[0] = DevPanelImage;
    m.devPanelImages_[1] = DevCheckMarkImage;
    // Without a draw manager only the loading is skipped; the image names are already stored.
    if (draw) {
        draw->LoadTexture(m.devPanelImages_[0], ResourceGroup);
        draw->LoadTexture(m.devPanelImages_[1], ResourceGroup);
    }
}
