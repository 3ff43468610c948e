/*
 * Fills a mechanical machine with the textures, fonts, texts and controls of its case, in stages
 * that follow the loading progress. The stages write into the machine's own fields and take
 * positions from its layout, which must be filled beforehand. Their order matters:
 * LoadFontsAndTexts makes the meter font that LoadPayChartTexts and LoadInputGroups pass on, and
 * the digit font that LoadLineBets uses. Controls common to the slot engines are built by
 * SlotCaseControls and then adjusted here.
 */
#include "slots/mechanical/MechanicalSlotCaseScreen.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixButton.h"
#include "engine/VarnixColour.h"
#include "engine/VarnixSnappingSliderControl.h"
#include "engine/VarnixTextArea.h"
#include "slots/common/SlotCaseControls.h"
#include "slots/mechanical/MechanicalSlotMachine.h"
#include "slots/video/VideoSlotDenominations.h"

namespace {

using Shared = SlotCaseControls;

constexpr int AlignLeftMiddle = TextAlignLeft | TextAlignMiddle;
constexpr int AlignCentreMiddle = TextAlignCentre | TextAlignMiddle;
constexpr int AlignRightMiddle = TextAlignRight | TextAlignMiddle;

// The line-bet digits "0" to "9".
constexpr int DigitGlyphs = 10;
constexpr int DigitWidths[DigitGlyphs] = {15, 10, 15, 15, 15, 15, 15, 15, 15, 15};

// The developer's reel-stop sliders: a 20 x 272 groove from y 146 whose 20 x 20 puck travels down to
// y 398, at x 390 + 217 r (3 reels) or 334 + 208 r (4 or 5 reels).
constexpr float DevSliderTop = 146.0f;
// The puck's top edge stops one puck height above the groove's end: 146 + 272 - 20 = 398.
constexpr float DevSliderTravelEnd = 398.0f;
constexpr float DevSliderWidth = 20.0f;
constexpr float DevSliderHeight = 272.0f;

VarnixRect Px(float x, float y, float w, float h) {
    return Shared::Px(x, y, w, h);
}

// Where the mechanical case puts the controls the engines share.
SlotCaseControlRects ControlRects(const MechanicalCaseLayout& layout) {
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
    // The mechanical sliders have their own size; LoadInputGroups sets them up.
    rects.devSlidersPlaced = false;
    return rects;
}

} // namespace

// Builds the image names for a reel count. The overlay and the nine line images come from the
// count's own folder, while 4 and 5 reels share their pay box, single payline and wording images.
MechanicalSlotCaseScreen::PaylineSetNames MechanicalSlotCaseScreen::PaylineSet(int reelCount) {
    PaylineSetNames names;
    std::string folder;
    switch (reelCount) {
    case 3:
        folder = "3ReelerPaylines/";
        names.reelOverlay = folder + "3ReelOverlay.png";
        names.payBox = "FiveReelThreeRowPaylines/PayBox.png";
        names.payBoxOverlay = "FiveReelThreeRowPaylines/PayBoxOverlay.png";
        names.singlePayline = folder + "SinglePayline.png";
        names.wording = folder + "PaylineWording.png";
        break;
    case 4:
    case 5:
        folder = reelCount == 4 ? "4ReelerPaylines/" : "Mechanical5ReelPaylines/";
        names.reelOverlay = reelCount == 4 ? folder + "4ReelOverlay.png" : folder + "ReelOverlay.png";
        names.payBox = "FiveReelFourRowPaylines/PayBox.png";
        names.payBoxOverlay = "FiveReelFourRowPaylines/PayBoxOverlay.png";
        names.singlePayline = "4ReelerPaylines/SinglePayline.png";
        names.wording = "4ReelerPaylines/PaylineWording.png";
        break;
    default:
        // Returns before the loop, because folder is still empty here and the loop would build
        // names such as "Payline1.png" without a folder.
        return names;
    }
    // File names count from 1 and the array from 0: with 5 reels, paylines[8] becomes
    // "Mechanical5ReelPaylines/Payline9.png".
    for (int n = 1; n <= 9; ++n)
        names.paylines[n - 1] = folder + "Payline" + std::to_string(n) + ".png";
    return names;
}

// Takes a zero-based line index, while the files are numbered from 1: index 0 gives
// "PaylineHighlights/1.png".
std::string MechanicalSlotCaseScreen::PaylineHighlightName(int lineIndex) {
    return "PaylineHighlights/" + std::to_string(lineIndex + 1) + ".png";
}

// --- progress 0: textures, and the cheque's fonts and texts ------------------------------------------

void MechanicalSlotCaseScreen::LoadCaseTextures(MechanicalSlotMachine& m) {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    // Stores the name even when there is no draw manager, so the machine's fields are filled
    // either way. An empty name is stored but not loaded.
    auto load = [draw](std::string& field, const std::string& name) {
        field = name;
        if (draw && !field.empty()) draw->LoadTexture(field, ResourceGroup);
    };
    load(m.handPayChequeImage_, "HandPayCheck.png");

    const int set = m.GetReelSet();
    // A negative set means an unsupported reel count; it must not index paylineImageNames_, so the
    // payline and pay-box names are left as they were. Otherwise just the row of this machine's
    // own set is filled.
    if (set >= 0) {
        const PaylineSetNames names = PaylineSet(m.reelCount_);
        for (int n = 0; n < 9; ++n)
            load(m.paylineImageNames_[set][n], names.paylines[n]);
        load(m.reelOverlayName_, names.reelOverlay);
        load(m.singlePaylineName_, names.singlePayline);
        load(m.paylineWordingName_, names.wording);
        load(m.payBoxImage_, names.payBox);
        load(m.payBoxOverlayImage_, names.payBoxOverlay);
    }

    load(m.dreamWorldCheckImage_, "InsertMoneyPopUp/DWCheck.png");
    load(m.realWorldCheckImage_, "InsertMoneyPopUp/RWCheck.png");
    for (int i = 0; i < 12; ++i)
        load(m.billInsertFrameNames_[i], "BillInsert/BIllInsert." + Shared::Digits(i + 1, 2) + ".jpg");
    load(m.insertMoneyPopUpImage_, "InsertMoneyPopUp/InsertMoneyPopUp.jpg");
    // Gives all denominations their plain image name first; the next loop replaces the name of the
    // selected one.
    for (int i = 0; i < DenominationCount; ++i)
        m.denominationImageNames_[i] = DenominationImageNames[i];
    for (int i = 0; i < DenominationCount; ++i) {
        if (draw) {
            // The plain, real-world and dream-world images are all loaded, whichever denomination
            // and world are current. They bypass the load helper, which would also overwrite a
            // name field.
            draw->LoadTexture(DenominationImageNames[i], ResourceGroup);
            draw->LoadTexture(DenominationImageNamesRealWorld[i], ResourceGroup);
            draw->LoadTexture(DenominationImageNamesDreamWorld[i], ResourceGroup);
        }
        // With denominationIndex_ at 3, entry 3 gets the image for the current money world and the
        // others keep their plain names.
        if (i == m.denominationIndex_) m.denominationImageNames_[i] = DenominationSelectedImage(i, m.moneyWorld_);
    }
    for (int i = 0; i < DenominationCount; ++i)
        load(m.caseDenominationNames_[i], Shared::CaseDenominationImageName(i));

    m.handPayNameFont_ = Shared::MakeFont(HandPayNameFontFile);
    m.handPayAmountFont_ = Shared::MakeFont(HandPayAmountFontFile);
    const MechanicalCaseLayout& layout = m.layout_;
    const VarnixColour world = Shared::WorldColour(m.moneyWorld_);
    // The cheque's texts start empty and, unlike the meters, are not added as children here. The
    // name font serves the name and the amount line, the amount font the amount and the date.
    // Their colour comes from the money world at the time of loading.
    m.handPayNameText_ = Shared::MakeText(layout.HandPayNameRect, m.handPayNameFont_.get(), world, AlignLeftMiddle, "");
    m.handPayAmountText_ =
        Shared::MakeText(layout.HandPayAmountRect, m.handPayAmountFont_.get(), world, AlignLeftMiddle, "");
    m.handPayDateText_ =
        Shared::MakeText(layout.HandPayDateRect, m.handPayAmountFont_.get(), world, AlignCentreMiddle, "");
    m.handPayAmountLineText_ =
        Shared::MakeText(layout.HandPayAmountLineRect, m.handPayNameFont_.get(), world, AlignCentreMiddle, "");
}

// --- progress 5: the meter fonts, meters, status texts, seat balance and amount box -------------------

void MechanicalSlotCaseScreen::LoadFontsAndTexts(MechanicalSlotMachine& m) {
    // Two font objects from the same file: one for the meters and status texts, the other for the
    // amount box and the seat balance.
    m.meterFont_ = Shared::MakeFont(MeterFontFile);
    m.entryFont_ = Shared::MakeFont(MeterFontFile);
    m.digitFont_ = std::make_unique<VarnixBitmapFont>();
    m.digitFont_->LoadFromImage(DigitFontImage, DigitGlyphs, DigitGlyphs, '0', DigitWidths);

    const MechanicalCaseLayout& layout = m.layout_;
    const VarnixColour world = Shared::WorldColour(m.moneyWorld_);
    const VarnixColour red = VarnixColour::Red();
    VarnixBitmapFont* meter = m.meterFont_.get();
    // Ownership moves into the machine's field before the child is added. AddChild must be given
    // field.get(), because area is empty after the move.
    auto attached = [&m](std::unique_ptr<VarnixTextArea>& field, std::unique_ptr<VarnixTextArea> area) {
        field = std::move(area);
        m.AddChild(field.get());
    };
    // The five case meters have their rectangles written here rather than in MechanicalCaseLayout,
    // so this is the place to move them.
    attached(m.creditsMeterText_,
             Shared::MakeText(Px(201, 498, 121, 32), meter, world, AlignCentreMiddle, std::to_string(m.creditMeter_)));
    attached(m.winMeterText_,
             Shared::MakeText(Px(397, 498, 73, 32), meter, world, AlignCentreMiddle, std::to_string(m.paidMeter_)));
    attached(m.linesMeterText_,
             Shared::MakeText(Px(651, 498, 32, 32), meter, world, AlignCentreMiddle, std::to_string(m.linesPlayed_)));
    attached(m.betPerLineMeterText_,
             Shared::MakeText(Px(734, 498, 32, 32), meter, world, AlignCentreMiddle, std::to_string(m.betPerLine_)));
    // One factor is widened first, so the product is formed in 64 bits; 9 lines at 3 per line show
    // 27.
    attached(m.totalBetMeterText_,
             Shared::MakeText(Px(872, 498, 39, 32), meter, world, AlignCentreMiddle,
                              std::to_string(static_cast<int64_t>(m.linesPlayed_) * m.betPerLine_)));
    attached(m.statusLeftText_, Shared::MakeText(layout.StatusLeftRect, meter, red, AlignLeftMiddle, ""));
    attached(m.statusCentreText_, Shared::MakeText(layout.StatusCentreRect, meter, red, AlignCentreMiddle, ""));
    attached(m.statusRightText_, Shared::MakeText(layout.StatusRightRect, meter, red, AlignRightMiddle, ""));
    Shared::MakeAmountBox(m, layout.AmountEntryRect, m.entryFont_.get());
    // Kept in its field without being added as a child here, unlike the meters and status texts.
    m.balanceText_ = Shared::MakeText(layout.SeatBalanceRect, m.entryFont_.get(), VarnixColour::Green(),
                                      AlignLeftMiddle, FormatMoney64(m.GetSeatBalance(), MoneyFormatCents));
}

// --- progress 10: the meters of the pay-chart screen ----------------------------------------------------

void MechanicalSlotCaseScreen::LoadPayChartTexts(MechanicalSlotMachine& m) {
    const MechanicalCaseLayout& layout = m.layout_;
    const VarnixColour world = Shared::WorldColour(m.moneyWorld_);
    VarnixBitmapFont* meter = m.meterFont_.get();
    // The index selects one of the four PayChartMeterRects, which run from left to right: credits,
    // bet per line, total bet, win.
    auto attached = [&](std::unique_ptr<VarnixTextArea>& field, int index, const std::string& initial) {
        field = Shared::MakeText(layout.PayChartMeterRects[index], meter, world, AlignCentreMiddle, initial);
        m.AddChild(field.get());
    };
    attached(m.payChartCreditsText_, 0, std::to_string(m.creditMeter_));
    attached(m.payChartBetPerLineText_, 1, std::to_string(m.betPerLine_));
    attached(m.payChartTotalBetText_, 2, std::to_string(static_cast<int64_t>(m.linesPlayed_) * m.betPerLine_));
    attached(m.payChartWinText_, 3, std::to_string(m.paidMeter_));
}

// --- progress 15: the cabinet buttons and the pay-chart navigation ------------------------------------

void MechanicalSlotCaseScreen::LoadMainButtons(MechanicalSlotMachine& m) {
    Shared::LoadMainButtons(m, ControlRects(m.layout_));
    // A one-line machine has no lines to select.
    if (m.maxLines_ == 1) {
        std::unique_ptr<VarnixButton>& selectLines = m.caseButtons_[SlotMachineBase::ButtonSelectLines];
        // The button leaves its parent before it is destroyed; in the other order the raw pointer
        // passed here would no longer identify it.
        if (m.mainControls_) m.mainControls_->RemoveChild(selectLines.get());
        // Leaves the select-lines slot null on one-line machines, so code that reaches for this
        // button has to test it first.
        selectLines.reset();
    }
}

// --- progress 20: the insert-money panel, the input handlers and the developer sliders ------------------

void MechanicalSlotCaseScreen::LoadInputGroups(MechanicalSlotMachine& m) {
    // The shared code builds the whole panel first; what follows removes or repositions parts of
    // it, so it has to come after this call.
    Shared::LoadInputGroups(m, ControlRects(m.layout_), m.meterFont_.get());
    // The mechanical panel names no reel stops.
    for (auto& label : m.reelStopLabels_)
        m.DropChild(label);
    if (!m.developerMode_) return;
    const int set = m.GetReelSet();
    // Without a valid set there is no spacing to choose, and the sliders stay as the shared code
    // left them.
    if (set < 0) return;
    for (int r = 0; r < SlotMachineBase::MaxReels; ++r) {
        VarnixSnappingSliderControl* slider = m.reelStopSliders_[r].get();
        if (!slider) continue;
        // Sliders of reels the machine lacks lie right of the screen.
        const float x = set == 0 ? 390.0f + 217.0f * static_cast<float>(r) : 334.0f + 208.0f * static_cast<float>(r);
        // With 3 reels, the slider of index 2 lies at 390 + 434 = 824, while index 3 gives 1041,
        // past the 1024 pixel edge. The puck is a square at the groove's top. The travel limits
        // are divided by the basis height to match the normalised rectangles: 146 / 768 is about
        // 0.19 and 398 / 768 about 0.52.
        slider->SetupVertical("VideoSlotReelStopSlider" + std::to_string(r + 1), Shared::DevSliderGrooveImage,
                              Shared::DevSliderPuckImage, Px(x, DevSliderTop, DevSliderWidth, DevSliderHeight),
                              Px(x, DevSliderTop, DevSliderWidth, DevSliderWidth), DevSliderTop / PixelBasisHeight,
                              DevSliderTravelEnd / PixelBasisHeight);
        // One step for each strip entry, so that slider steps correspond to reel stops.
        slider->SetStepCount(MechanicalSlotMachine::StripEntries);
    }
}

// --- progress 25: the per-line bets, the payline highlights and the pay charts' bottom meter -----------

void MechanicalSlotCaseScreen::LoadLineBets(MechanicalSlotMachine& m) {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    const VarnixColour world = Shared::WorldColour(m.moneyWorld_);
    const int set = m.GetReelSet();
    // Makes all nine texts whatever the machine's line limit, so lineBetTexts_ has no null entries
    // afterwards.
    for (int k = 0; k < MechanicalSlotMachine::LineCount; ++k) {
        auto text = std::make_unique<VarnixTextArea>();
        // With another reel count the text has no rectangle (and so no texture).
        if (set >= 0) {
            // LineBetRects has two rows for three reel sets: set 0 uses row 0, sets 1 and 2 share
            // row 1. Indexing with set itself would run past the array for 5 reels.
            const VarnixRect& rect = m.layout_.LineBetRects[set == 0 ? 0 : 1][k];
            text->Create(rect.x, rect.y, rect.width, rect.height);
        }
        // This font has glyphs for "0" to "9" alone, so these texts can show plain numbers but no
        // signs or separators.
        text->SetFont(m.digitFont_.get());
        text->SetTextColour(world);
        text->SetAlignment(AlignCentreMiddle);
        text->SetText("");
        m.lineBetTexts_[k] = std::move(text);
        m.paylineHighlightNames_[k] = PaylineHighlightName(k);
        if (draw) draw->LoadTexture(m.paylineHighlightNames_[k], ResourceGroup);
    }
    // The name is kept on the machine even when no draw manager exists to load its texture.
    m.bottomMeterImage_ = BottomMeterImage;
    if (draw) draw->LoadTexture(m.bottomMeterImage_, ResourceGroup);
}
