/*
 * Fills a video machine with the textures, fonts and text widgets of its case, in five stages that
 * VideoSlotMachine::LoadStep runs in order. The functions are static and keep nothing themselves:
 * they read positions and start values from the machine and write names and widgets into its
 * members. The order matters, because the pay-chart texts and the input groups use the meter font
 * made in the second stage. Buttons, sliders and the amount box are left to SlotCaseControls,
 * which gets its positions through ControlRects.
 */
#include "slots/video/VideoSlotCaseScreen.h"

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
#include "slots/common/SlotMachineButtonCallbacks.h"
#include "slots/video/VideoSlotDenominations.h"
#include "slots/video/VideoSlotMachine.h"
#include "slots/video/VideoSlotPaylineTables.h"

#include <cstdio>
#include <memory>

namespace {

constexpr int AlignLeftMiddle = TextAlignLeft | TextAlignMiddle;     // 17
constexpr int AlignCentreMiddle = TextAlignCentre | TextAlignMiddle; // 18
constexpr int AlignRightMiddle = TextAlignRight | TextAlignMiddle;   // 20

using Shared = SlotCaseControls;

VarnixRect Px(float x, float y, float w, float h) {
    return Shared::Px(x, y, w, h);
}

// Where the video machines put the controls the engines share.
SlotCaseControlRects ControlRects(const VideoSlotMachine& m) {
    // Translates the layout into the form the shared builder takes. It is built afresh for both
    // stages that need it, so it reflects the layout at that moment.
    const VideoSlotLayout& layout = m.GetLayout();
    SlotCaseControlRects rects;
    for (int i = 0; i < 5; ++i)
        rects.caseButtons[i] = layout.caseButtons[i];
    rects.playButton = layout.playButton;
    rects.insertMoneyDialog = layout.billAcceptorButton;
    rects.insertMoneyDialogSmall = layout.popupButton;
    rects.nextChart = layout.nextChartButton;
    rects.previousChart = layout.previousChartButton;
    rects.exitCharts = layout.exitChartsButton;
    rects.dreamWorld = layout.dreamWorldButton;
    rects.realWorld = layout.realWorldButton;
    for (int i = 0; i < 12; ++i)
        rects.denominations[i] = layout.denominationButtons[i];
    // This rectangle is not in the layout, so moving the case means changing it here too. It
    // covers nearly the same area as the default pop-up button, Px(513, 499, 60, 44).
    rects.increaseDenomination = Px(512, 499, 60, 43);
    // The reel-stop sliders lie over the reels of the row layout; another row count gets none.
    if (m.GetRows() == 3) {
        // The slider numbers are plain pixels, not passed through Px like the rectangles. The step
        // of 151 follows the three-row reel spacing, 362 - 212 = 150; the four-row step of 129
        // equals 384 - 255. Both travels are 372 pixels long, 433 - 61 and 407 - 35.
        rects.devSlidersPlaced = true;
        rects.devSliderX = 280.0f, rects.devSliderStepX = 151.0f;
        rects.devSliderTop = 61.0f, rects.devSliderTravelEnd = 433.0f;
    } else if (m.GetRows() == 4) {
        rects.devSlidersPlaced = true;
        rects.devSliderX = 313.0f, rects.devSliderStepX = 129.0f;
        rects.devSliderTop = 35.0f, rects.devSliderTravelEnd = 407.0f;
    }
    return rects;
}

} // namespace

// Line indexes count from 0 and image numbers from 1, so four rows and index 39 give
// "FiveReelFourRowPaylines/Payline40.png". A row count other than 4 falls into the three-row
// folder, and the index is not range-checked.
std::string VideoSlotCaseScreen::PaylineImageName(int rows, int lineIndex) {
    const char* folder = rows == 4 ? "FiveReelFourRowPaylines/Payline" : "FiveReelThreeRowPaylines/Payline";
    return folder + Shared::Digits(lineIndex + 1, 2) + ".png";
}

std::string VideoSlotCaseScreen::ButtonLookName(const std::string& normalImage, const char* look) {
    return Shared::ButtonLookName(normalImage, look);
}

std::string VideoSlotCaseScreen::CaseDenominationImageName(int denominationIndex) {
    return Shared::CaseDenominationImageName(denominationIndex);
}

// --- progress 0: textures ---------------------------------------------------------------------------

void VideoSlotCaseScreen::LoadCaseTextures(VideoSlotMachine& m) {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    // Stores the name under its entry even when there is no draw manager and loading is skipped.
    // UnloadTextures finds these images again through the entries, so a new image needs an entry
    // or its own unload there.
    auto load = [&](int entry, const std::string& name) {
        m.textureNames_[entry] = name;
        if (draw) draw->LoadTexture(m.textureNames_[entry], ResourceGroup);
    };

    // Loads only the payline images of the machine's own row count, so rows_ must be settled
    // before this stage. Both branches fill the same two pay-box entries, so a reader of those
    // entries need not ask for the row count.
    if (m.rows_ == 3) {
        for (int i = 0; i < PaylinesThreeRowCount; ++i)
            load(VideoSlotMachine::TexPaylineThreeRowFirst + i, PaylineImageName(3, i));
        load(VideoSlotMachine::TexPayBox, "FiveReelThreeRowPaylines/PayBox.png");
        load(VideoSlotMachine::TexPayBoxOverlay, "FiveReelThreeRowPaylines/PayBoxOverlay.png");
    } else if (m.rows_ == 4) {
        for (int i = 0; i < PaylinesFourRowCount; ++i)
            load(VideoSlotMachine::TexPaylineFourRowFirst + i, PaylineImageName(4, i));
        load(VideoSlotMachine::TexPayBox, "FiveReelFourRowPaylines/PayBox.png");
        load(VideoSlotMachine::TexPayBoxOverlay, "FiveReelFourRowPaylines/PayBoxOverlay.png");
    }

    load(VideoSlotMachine::TexHandPayCheque, "HandPayCheck.png");
    load(VideoSlotMachine::TexDreamWorldCheck, "InsertMoneyPopUp/DWCheck.png");
    load(VideoSlotMachine::TexRealWorldCheck, "InsertMoneyPopUp/RWCheck.png");
    for (int i = 0; i < 13; ++i)
        load(VideoSlotMachine::TexBillFirst + i, "BillInsert/BIllInsert." + Shared::Digits(i + 1, 2) + ".jpg");
    load(VideoSlotMachine::TexInsertMoneyPopup, "InsertMoneyPopUp/InsertMoneyPopUp.jpg");

    // Sets only the names of the unlit images. Loading follows separately, because a denomination
    // has three images (12 x 3 = 36 in total) while its entry holds one name, that of the form in
    // use.
    for (int i = 0; i < DenominationCount; ++i)
        m.textureNames_[VideoSlotMachine::TexDenominationButtonFirst + i] = DenominationImageNames[i];
    for (int i = 0; i < DenominationCount; ++i) {
        if (draw) {
            draw->LoadTexture(DenominationImageNames[i], ResourceGroup);
            draw->LoadTexture(DenominationImageNamesRealWorld[i], ResourceGroup);
            draw->LoadTexture(DenominationImageNamesDreamWorld[i], ResourceGroup);
        }
        // The chosen denomination gets its lit image: index 4 in money world 1 turns the entry
        // into "InsertMoneyPopUp/Denom.000025D.png". An index outside 0 to 11 matches no pass, and
        // the twelve entries stay unlit.
        if (i == m.denominationIndex_)
            m.textureNames_[VideoSlotMachine::TexDenominationButtonFirst + i] =
                DenominationSelectedImage(i, m.moneyWorld_);
    }

    for (int i = 0; i < DenominationCount; ++i)
        load(VideoSlotMachine::TexCaseDenominationFirst + i, CaseDenominationImageName(i));
    load(VideoSlotMachine::TexPlayerBox, "PlayerBox.png");
}

// --- progress 5: fonts, the texts of the reel screen and the insert-money panel -----------------------

void VideoSlotCaseScreen::LoadFontsAndTexts(VideoSlotMachine& m) {
    // The fonts come first because the texts take bare pointers to them. meterFont_ and panelFont_
    // are two separate objects made from the same file.
    m.meterFont_ = Shared::MakeFont(MeterFontFile);
    m.panelFont_ = Shared::MakeFont(MeterFontFile);
    m.handPayNameFont_ = Shared::MakeFont(HandPayNameFontFile);
    m.handPayAmountFont_ = Shared::MakeFont(HandPayAmountFontFile);

    const VideoSlotLayout& layout = m.layout_;
    const VarnixColour world = Shared::WorldColour(m.moneyWorld_);
    const VarnixColour red = VarnixColour::Red();

    m.handPayNameText_ = Shared::MakeText(layout.handPayName, m.handPayNameFont_.get(), world, AlignLeftMiddle, "");
    m.handPayAmountText_ =
        Shared::MakeText(layout.handPayAmount, m.handPayAmountFont_.get(), world, AlignLeftMiddle, "");
    m.handPayDateText_ = Shared::MakeText(layout.handPayDate, m.handPayAmountFont_.get(), world, AlignCentreMiddle, "");
    m.handPayAmountLine_ =
        Shared::MakeText(layout.handPayAmountLine, m.handPayNameFont_.get(), world, AlignCentreMiddle, "");

    VarnixBitmapFont* meter = m.meterFont_.get();
    m.creditMeterText_ =
        Shared::MakeText(Px(201, 498, 121, 32), meter, world, AlignCentreMiddle, Shared::Plain32(m.creditMeter_));
    // The child list gets a bare pointer while the machine's member keeps ownership, so a widget
    // has to leave the list before its member is freed. The hand-pay and balance texts are not
    // added here.
    m.AddChild(m.creditMeterText_.get());
    m.paidMeterText_ =
        Shared::MakeText(Px(397, 498, 73, 32), meter, world, AlignCentreMiddle, Shared::Plain32(m.paidMeter_));
    m.AddChild(m.paidMeterText_.get());
    m.linesText_ =
        Shared::MakeText(Px(651, 498, 32, 32), meter, world, AlignCentreMiddle, std::to_string(m.linesPlayed_));
    m.AddChild(m.linesText_.get());
    m.betPerLineText_ =
        Shared::MakeText(Px(734, 498, 32, 32), meter, world, AlignCentreMiddle, std::to_string(m.betPerLine_));
    m.AddChild(m.betPerLineText_.get());
    // Lines times bet per line: 20 lines at 3 credits show 60. The text is a snapshot, so code
    // that changes either factor must set it again.
    m.totalBetText_ = Shared::MakeText(Px(872, 498, 39, 32), meter, world, AlignCentreMiddle,
                                       std::to_string(m.linesPlayed_ * m.betPerLine_));
    m.AddChild(m.totalBetText_.get());

    // The three status areas share a row and overlap: by default the left one ends at 148 + 242 =
    // 390, the centre one spans 289 to 735 and the right one starts at 632. Their left, centre and
    // right alignment is what keeps short texts apart.
    m.winText_ = Shared::MakeText(layout.statusTexts[0], meter, red, AlignLeftMiddle, "");
    m.AddChild(m.winText_.get());
    m.statusText_ = Shared::MakeText(layout.statusTexts[1], meter, red, AlignCentreMiddle, "");
    m.AddChild(m.statusText_.get());
    m.freeSpinWinText_ = Shared::MakeText(layout.statusTexts[2], meter, red, AlignRightMiddle, "");
    m.AddChild(m.freeSpinWinText_.get());

    Shared::MakeAmountBox(m, layout.amountBox, m.panelFont_.get());

    m.balanceText_ = Shared::MakeText(layout.balanceText, m.panelFont_.get(), world, AlignLeftMiddle,
                                      FormatMoney64(m.GetSeatBalance(), MoneyFormatCents));
}

// --- progress 10: the meters of the pay-chart screen ----------------------------------------------------

void VideoSlotCaseScreen::LoadPayChartTexts(VideoSlotMachine& m) {
    const VideoSlotLayout& layout = m.layout_;
    const VarnixColour world = Shared::WorldColour(m.moneyWorld_);
    // Requires LoadFontsAndTexts to have run, since the font is made there. These texts are
    // separate from the meters of the reel screen, so a changed credit, bet or paid value has to
    // be written to both sets.
    VarnixBitmapFont* meter = m.meterFont_.get();
    m.payChartCreditsText_ =
        Shared::MakeText(layout.payChartMeters[0], meter, world, AlignCentreMiddle, Shared::Plain32(m.creditMeter_));
    m.AddChild(m.payChartCreditsText_.get());
    m.payChartBetText_ =
        Shared::MakeText(layout.payChartMeters[1], meter, world, AlignCentreMiddle, std::to_string(m.betPerLine_));
    m.AddChild(m.payChartBetText_.get());
    m.payChartTotalBetText_ = Shared::MakeText(layout.payChartMeters[2], meter, world, AlignCentreMiddle,
                                               std::to_string(m.linesPlayed_ * m.betPerLine_));
    m.AddChild(m.payChartTotalBetText_.get());
    m.payChartPaidText_ =
        Shared::MakeText(layout.payChartMeters[3], meter, world, AlignCentreMiddle, Shared::Plain32(m.paidMeter_));
    m.AddChild(m.payChartPaidText_.get());
}

// --- progress 15: the cabinet buttons, the pay-chart navigation and the coin-spray movie ---------------

void VideoSlotCaseScreen::LoadMainButtons(VideoSlotMachine& m) {
    Shared::LoadMainButtons(m, ControlRects(m));
}

// --- progress 20: the insert-money panel's controls, the free-spin input and the developer sliders -----

void VideoSlotCaseScreen::LoadInputGroups(VideoSlotMachine& m) {
    // The meter font is handed on as a bare pointer, so this stage also depends on the font stage.
    Shared::LoadInputGroups(m, ControlRects(m), m.meterFont_.get());
}
