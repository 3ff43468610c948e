/*
 * Fills the machine's private name, font and widget fields as its friend, one loading stage per
 * static method. Texture names are stored in the machine as they load, so its drawing and release
 * code can find them later. Text areas and controls take their places from the machine's layout,
 * and ControlRects repacks that layout for the shared control builder. The font stage has to run
 * before the pay-chart and input-group stages, because both pass on the raw pointer of a font
 * created there.
 */
#include "slots/hexagon/HexagonSlotCaseScreen.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixColour.h"
#include "engine/VarnixTextArea.h"
#include "slots/common/SlotCaseControls.h"
#include "slots/hexagon/HexagonSlotMachine.h"
#include "slots/video/VideoSlotDenominations.h"

namespace {

using Shared = SlotCaseControls;

constexpr int AlignLeftMiddle = TextAlignLeft | TextAlignMiddle;
constexpr int AlignCentreMiddle = TextAlignCentre | TextAlignMiddle;
constexpr int AlignRightMiddle = TextAlignRight | TextAlignMiddle;

// The win meter's digits: ",", "-", ".", "/" and "0" to "9".
constexpr int WinMeterGlyphs = 14;
// Indexed by character code minus that of ',', so digit d is entry 4 + d: '0' is 15 wide and '1'
// is 10. The zero entries keep the run unbroken from ',' to '9'.
constexpr int WinMeterWidths[WinMeterGlyphs] = {5, 0, 0, 0, 15, 10, 15, 16, 15, 15, 15, 15, 16, 16};

VarnixRect Px(float x, float y, float w, float h) {
    return Shared::Px(x, y, w, h);
}

// Where the honeycomb puts the controls the engines share.
SlotCaseControlRects ControlRects(const HoneycombCaseLayout& layout) {
    // Both control stages call this and get equal rectangles from the same layout. The five case
    // buttons are told apart by index alone, so changing their order here moves a button to
    // another's place.
    SlotCaseControlRects rects;
    rects.caseButtons[0] = layout.CashOutRect;
    rects.caseButtons[1] = layout.PayChartsRect;
    rects.caseButtons[2] = layout.SelectLinesRect;
    rects.caseButtons[3] = layout.BetOneRect;
    rects.caseButtons[4] = layout.MaxBetRect;
    rects.playButton = layout.PlayRect;
    rects.insertMoneyDialog = layout.InsertMoneyDialogRect;
    rects.insertMoneyDialogSmall = layout.InsertMoneyDialogSmallRect;
    rects.nextChart = layout.NextPayChartRect;
    rects.previousChart = layout.PreviousPayChartRect;
    rects.exitCharts = layout.ExitPayChartsRect;
    rects.dreamWorld = layout.DreamWorldRect;
    rects.realWorld = layout.RealWorldRect;
    for (int i = 0; i < 12; ++i)
        rects.denominations[i] = layout.DenominationRects[i];
    rects.increaseDenomination = layout.IncreaseDenominationRect;
    rects.devSlidersPlaced = true;
    rects.devSliderX = 313.0f;
    rects.devSliderStepX = 129.0f;
    rects.devSliderTop = 35.0f;
    rects.devSliderTravelEnd = 407.0f;
    return rects;
}

} // namespace

std::string HexagonSlotCaseScreen::PaylineImageName(int lineIndex) {
    return "HoneycombPaylines/Payline" + std::to_string(lineIndex + 1) + ".png";
}

// --- progress 0: textures ---------------------------------------------------------------------------

void HexagonSlotCaseScreen::LoadCaseTextures(HexagonSlotMachine& m) {
    // Without a draw manager the stage still stores the names and only the loading is skipped.
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    // The field is set before the load so that UnloadTextures can release the texture by the same
    // name later. An empty name is stored but not loaded, and the drawing code tests for it.
    auto load = [draw](std::string& field, const std::string& name) {
        field = name;
        if (draw && !field.empty()) draw->LoadTexture(field, ResourceGroup);
    };
    for (int i = 0; i < Honeycomb::PaylineCount; ++i)
        load(m.paylineImageNames_[i], PaylineImageName(i));
    load(m.dimSymbolOverlay_, "HoneycombPaylines/DimSymbolOverlay.png");
    load(m.payBoxImage_, PayBoxImage);
    load(m.payBoxOverlayImage_, "HoneycombPaylines/PayBoxOverlay.png");
    // Reads payBoxImage_, so it has to follow the load that sets that field.
    m.LoadPayBoxPixels();
    load(m.handPayChequeImage_, "HandPayCheck.png");
    load(m.insertMoneyPopUpImage_, "InsertMoneyPopUp/InsertMoneyPopUp.jpg");
    load(m.dreamWorldCheckImage_, "InsertMoneyPopUp/DWCheck.png");
    load(m.realWorldCheckImage_, "InsertMoneyPopUp/RWCheck.png");
    // Array entries count from 0 and the image files from 1, so entry 0 holds the name for frame
    // 1.
    for (int i = 0; i < 12; ++i)
        load(m.billInsertFrameNames_[i], "BillInsert/BIllInsert." + Shared::Digits(i + 1, 2) + ".jpg");
    // Every denomination button starts with its plain image; the next loop replaces the name of
    // the selected one.
    for (int i = 0; i < DenominationCount; ++i)
        m.denominationImageNames_[i] = DenominationImageNames[i];
    // All three variants of each button are loaded now, whichever is selected, so a later change
    // of denomination or money world finds its image ready.
    for (int i = 0; i < DenominationCount; ++i) {
        if (draw) {
            draw->LoadTexture(DenominationImageNames[i], ResourceGroup);
            draw->LoadTexture(DenominationImageNamesRealWorld[i], ResourceGroup);
            draw->LoadTexture(DenominationImageNamesDreamWorld[i], ResourceGroup);
        }
        // Only the current index gets the selected look for the money world in use. An index
        // outside the range matches no entry and leaves all the buttons plain.
        if (i == m.denominationIndex_) m.denominationImageNames_[i] = DenominationSelectedImage(i, m.moneyWorld_);
    }
    // caseDenominationNames_ has 12 entries, so DenominationCount must not exceed 12.
    for (int i = 0; i < DenominationCount; ++i)
        load(m.caseDenominationNames_[i], Shared::CaseDenominationImageName(i));
    // The rims, the window plate and the line markers are named by virtual methods whose base
    // versions return an empty name, so a machine without them loads nothing here.
    load(m.reelRimsName_, m.GetReelRimsName());
    load(m.reelWindowPlateName_, m.GetReelWindowPlateName());
    for (int i = 0; i < Honeycomb::PaylineCount; ++i)
        load(m.lineMarkerNames_[i], m.GetLineMarkerName(i));
}

// --- progress 5: fonts, the meters, the status lines, the cheque and the insert-money panel ------------

void HexagonSlotCaseScreen::LoadFontsAndTexts(HexagonSlotMachine& m) {
    m.meterFont_ = Shared::MakeFont(MeterFontFile);
    // A second font object from the same file, used for the seat balance and the amount box, while
    // meterFont_ serves the meters and status lines.
    m.entryFont_ = Shared::MakeFont(MeterFontFile);
    m.handPayNameFont_ = Shared::MakeFont(HandPayNameFontFile);
    m.handPayAmountFont_ = Shared::MakeFont(HandPayAmountFontFile);
    m.winMeterFont_ = std::make_unique<VarnixBitmapFont>();
    // The glyphs are taken in character order starting at ',', which is why the width table has to
    // keep that order.
    m.winMeterFont_->LoadFromImage(WinMeterFontImage, WinMeterGlyphs, WinMeterGlyphs, ',', WinMeterWidths);

    const HoneycombCaseLayout& layout = m.layout_;
    const VarnixColour world = Shared::WorldColour(m.moneyWorld_);
    const VarnixColour red = VarnixColour::Red();
    auto text = [](const VarnixRect& rect, VarnixBitmapFont* font, const VarnixColour& colour, int alignment,
                   const std::string& initial) { return Shared::MakeText(rect, font, colour, alignment, initial); };

    // The four cheque texts are owned by their fields but not added as children; DrawHandPay
    // passes them on by pointer.
    m.handPayNameText_ = text(layout.HandPayNameRect, m.handPayNameFont_.get(), world, AlignLeftMiddle, "");
    m.handPayAmountText_ = text(layout.HandPayAmountRect, m.handPayAmountFont_.get(), world, AlignLeftMiddle, "");
    m.handPayDateText_ = text(layout.HandPayDateRect, m.handPayAmountFont_.get(), world, AlignCentreMiddle, "");
    m.handPayAmountLineText_ =
        text(layout.HandPayAmountLineRect, m.handPayNameFont_.get(), world, AlignCentreMiddle, "");

    VarnixBitmapFont* meter = m.meterFont_.get();
    // The field takes ownership and the child list gets only the raw pointer. Filling a field that
    // is already set would free an area still listed as a child, so the old controls have to be
    // destroyed first.
    auto attached = [&m](std::unique_ptr<VarnixTextArea>& field, std::unique_ptr<VarnixTextArea> area) {
        field = std::move(area);
        m.AddChild(field.get());
    };
    // The meter values set here are only starting texts; DrawMeters writes text and colour again
    // on each frame.
    attached(m.creditsMeterText_,
             text(Px(799, 440, 146, 28), meter, world, AlignCentreMiddle, Shared::Plain32(m.creditMeter_)));
    attached(m.winMeterText_, text(Px(799, 480.5f, 146, 50), m.winMeterFont_.get(), world, AlignCentreMiddle,
                                   Shared::Plain32(m.paidMeter_)));
    attached(m.linesMeterText_,
             text(Px(149, 500, 32, 28), meter, world, AlignCentreMiddle, std::to_string(m.linesPlayed_)));
    attached(m.betPerLineMeterText_,
             text(Px(237, 500, 32, 28), meter, world, AlignCentreMiddle, std::to_string(m.betPerLine_)));
    attached(m.totalBetMeterText_, text(Px(380, 500, 43, 28), meter, world, AlignCentreMiddle,
                                        std::to_string(m.linesPlayed_ * m.betPerLine_)));
    // Left, right and centre share one rectangle and differ only in alignment. DrawStatusTexts
    // therefore shows either the left and right pair or the centre text.
    attached(m.statusLeftText_, text(layout.StatusTextRect, meter, red, AlignLeftMiddle, ""));
    attached(m.statusRightText_, text(layout.StatusTextRect, meter, red, AlignRightMiddle, ""));
    attached(m.statusCentreText_, text(layout.StatusTextRect, meter, red, AlignCentreMiddle, ""));
    attached(m.freeSpinsWinText_, text(layout.FreeSpinsWinTextRect, meter, red, AlignCentreMiddle, ""));
    m.balanceText_ = text(layout.SeatBalanceRect, m.entryFont_.get(), world, AlignLeftMiddle,
                          FormatMoney64(m.GetSeatBalance(), MoneyFormatCents));

    // Takes entryFont_, so it has to come after that font is made.
    Shared::MakeAmountBox(m, layout.AmountEntryRect, m.entryFont_.get());
}

// --- progress 10: the meters of the pay-chart screen ----------------------------------------------------

void HexagonSlotCaseScreen::LoadPayChartTexts(HexagonSlotMachine& m) {
    const HoneycombCaseLayout& layout = m.layout_;
    const VarnixColour world = Shared::WorldColour(m.moneyWorld_);
    VarnixBitmapFont* meter = m.meterFont_.get();
    // The index picks the rectangle in PayChartMeterRects: 0 credits, 1 bet per line, 2 total bet,
    // 3 win. The meter font comes from the stage at progress 5.
    auto attached = [&](std::unique_ptr<VarnixTextArea>& field, int index, const std::string& initial) {
        field = Shared::MakeText(layout.PayChartMeterRects[index], meter, world, AlignCentreMiddle, initial);
        m.AddChild(field.get());
    };
    attached(m.payChartCreditsText_, 0, Shared::Plain32(m.creditMeter_));
    attached(m.payChartBetPerLineText_, 1, std::to_string(m.betPerLine_));
    attached(m.payChartTotalBetText_, 2, std::to_string(m.linesPlayed_ * m.betPerLine_));
    attached(m.payChartWinText_, 3, Shared::Plain32(m.paidMeter_));
}

// --- progress 15 and 20: the controls every reel engine shares, at the honeycomb's places --------------

void HexagonSlotCaseScreen::LoadMainButtons(HexagonSlotMachine& m) {
    Shared::LoadMainButtons(m, ControlRects(m.layout_));
}

void HexagonSlotCaseScreen::LoadInputGroups(HexagonSlotMachine& m) {
    // The font pointer is borrowed from the machine, so the controls built here must not use it
    // after DestroyControls.
    Shared::LoadInputGroups(m, ControlRects(m.layout_), m.meterFont_.get());
}
