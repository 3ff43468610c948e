/*
 * Draws the text and pictures around the reels from the state of a VideoSlotMachine: credit and
 * bet meters, the status line, the pay chart page and the insert-money panel. The drawing methods
 * are independent of each other and share the two colour helpers and Show, which passes colour and
 * text to a control and draws it. Money values mostly take the colour of the current money world,
 * feature texts the feature frame colour. Most of the code only reads the machine, but the panel
 * also updates its denomination pictures and hover flags.
 */
#include "slots/video/VideoSlotMeterDisplay.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixButton.h"
#include "engine/VarnixColour.h"
#include "engine/VarnixEditBox.h"
#include "engine/VarnixSnappingSliderControl.h"
#include "engine/VarnixTextArea.h"
#include "slots/video/VideoSlotDenominations.h"
#include "slots/video/VideoSlotMachine.h"
#include "slots/video/VideoSlotPaylineOverlay.h"
#include "slots/video/VideoSlotPaylineTables.h"

#include <algorithm>
#include <string>

namespace {

// Colour, text and draw, in that order, for a text area that may be missing.
void Show(VarnixTextArea* area, const VarnixColour& colour, const std::string& text) {
    if (!area) return;
    area->SetTextColour(colour);
    area->SetText(text);
    area->Draw(nullptr);
}

// Used both to pick the trigger text and to let it be drawn during free spins. A phase added here
// also needs its own branch in DrawStatusTexts, whose last else takes whatever remains as the
// extra feature.
bool IsTriggerPhase(int phase) {
    return phase == PhaseFreeSpinsTriggered || phase == PhaseInGameBonusTriggered || phase == PhaseBonusGameTriggered ||
           phase == PhaseExtraFeatureTriggered;
}

} // namespace

// Maps bytes 0..255 to 0..1 with full opacity; 51 becomes 0.2.
VarnixColour VideoSlotMeterDisplay::ColourOf(const uint8_t rgb[3]) {
    return VarnixColour(rgb[0] / 255.0f, rgb[1] / 255.0f, rgb[2] / 255.0f, 1.0f);
}

VarnixColour VideoSlotMeterDisplay::WorldColour(int moneyWorld) {
    return ColourOf(MoneyWorldColours[moneyWorld != 0 ? 1 : 0]);
}

void VideoSlotMeterDisplay::DrawMeters(VideoSlotMachine& m) {
    const VarnixColour world = WorldColour(m.moneyWorld_);
    Show(m.creditMeterText_.get(), world, FormatMoney64(m.creditMeter_, MoneyFormatUnitsNoSymbol));
    Show(m.paidMeterText_.get(), world, FormatMoney64(m.paidMeter_, MoneyFormatUnitsNoSymbol));
    Show(m.linesText_.get(), world, std::to_string(m.linesPlayed_));
    Show(m.betPerLineText_.get(), world, std::to_string(m.betPerLine_));
    // The cast comes before the multiplication, so the product is formed in 64 bits: 100000 times
    // 30000 is 3000000000, too large for a signed 32-bit value.
    Show(m.totalBetText_.get(), world, std::to_string(static_cast<int64_t>(m.betPerLine_) * m.linesPlayed_));
}

// The order of the tests is the priority: missing money, a paid spin, a feature trigger, listed
// wins, then the free spins left. Some branches only choose a text for the common drawing step
// near the end, while wins and the free spin count are drawn on the spot.
void VideoSlotMeterDisplay::DrawStatusTexts(VideoSlotMachine& m) {
    const int phase = m.phase_;
    const bool freeSpins = m.inFreeSpins_ != 0;
    VarnixTextArea* status = m.statusText_.get();
    const VarnixColour red = VarnixColour::Red();
    const VarnixColour feature = ColourOf(FeatureFrameColour);

    std::string chosen;
    // A player with exactly the total bet can still spin: at 5 per line on 20 lines, 99 credits
    // ask for money and 100 do not.
    if (phase == PhaseInsertMoney ||
        (phase == PhaseReady && m.creditMeter_ < static_cast<int64_t>(m.betPerLine_) * m.linesPlayed_)) {
        chosen = "Insert Money";
        if (status) status->SetTextColour(red);
    } else if (phase == PhaseSpinning && !freeSpins) {
        // Insta-spin is named first when both developer modes are on. A spin within free spins
        // doesn't come here; it goes on to the wins or the count of spins left.
        if (m.developerMode_ && m.instaSpin_)
            chosen = "Dev Mode: Insta-Spin Enabled";
        else if (m.developerMode_ && m.autoPlay_)
            chosen = "Dev Mode: Auto Spin Enabled";
        else
            chosen = m.spinMessage_;
        if (status) status->SetTextColour(red);
    } else if (IsTriggerPhase(phase)) {
        if (phase == PhaseFreeSpinsTriggered)
            chosen = m.GetFreeSpinsActivatedText();
        else if (phase == PhaseInGameBonusTriggered)
            chosen = m.GetInGameBonusActivatedText();
        else if (phase == PhaseBonusGameTriggered)
            chosen = m.GetBonusGameActivatedText();
        else
            chosen = m.GetExtraFeatureActivatedText();
        if (status) status->SetTextColour(feature);
    } else if (!m.wins_.empty()) {
        const int shown = m.displayedWin_;
        // The index is kept apart from the list, so it is checked against the current size before
        // use.
        if (shown >= 0 && shown < static_cast<int>(m.wins_.size())) {
            const WinRecord& win = m.wins_[shown];
            uint8_t rgb[3];
            // rgb is read only when WinColour returns true; otherwise the text keeps its previous
            // colour. The colour is set in any phase that gets here, but the text is drawn only
            // while wins are being shown.
            if (m.winText_ && VideoSlotPaylineOverlay::WinColour(m, win, rgb)) m.winText_->SetTextColour(ColourOf(rgb));
            if (phase == PhaseShowingWin && m.winText_) {
                m.winText_->SetText(win.text);
                m.winText_->Draw(nullptr);
            }
        }
        if (phase == PhaseShowingWin) {
            // Sums the whole list, not just the win on display, and a total of zero or less shows
            // nothing.
            const int64_t total = m.SumWins();
            if (total > 0)
                Show(status, VarnixColour::Green(), "Total Paid:" + FormatMoney64(total, MoneyFormatUnitsNoSymbol));
        }
    } else if (freeSpins) {
        Show(status, feature, m.GetFreeSpinsRemainingText());
    }

    // Leaves out the cases that have already drawn the status text themselves: the total paid and
    // the free spins left would otherwise be overwritten by an empty string. Outside them, an
    // empty choice replaces the text left from an earlier frame.
    if (phase != PhaseShowingWin && (!freeSpins || IsTriggerPhase(phase)) && status) {
        status->SetText(chosen);
        status->Draw(nullptr);
    }

    // Drawn next to the status text in every phase of the free spins, triggers included.
    if (freeSpins)
        Show(m.freeSpinWinText_.get(), feature,
             "Free Spins Win:" + FormatMoney64(m.freeSpinTotal_, MoneyFormatUnitsNoSymbol));
}

// The page picture is drawn before the meters so that they lie on top of it. Without a draw
// manager the meters are still sent to their text areas.
void VideoSlotMeterDisplay::DrawPayChartScreen(VideoSlotMachine& m) {
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) {
        // Six page entries; a page number outside them shows the nearest page.
        const int page = std::clamp<int32_t>(m.payChartPage_, 0, 5);
        draw->DrawImage(m.textureNames_[VideoSlotMachine::TexPayChartFirst + page], 0.5f, 0.5f);
    }
    const VarnixColour world = WorldColour(m.moneyWorld_);
    // Unlike the reel screen, these meters are plain numbers (32-bit).
    Show(m.payChartCreditsText_.get(), world, std::to_string(static_cast<int32_t>(m.creditMeter_)));
    Show(m.payChartBetText_.get(), world, std::to_string(m.betPerLine_));
    Show(m.payChartTotalBetText_.get(), world, std::to_string(static_cast<int64_t>(m.betPerLine_) * m.linesPlayed_));
    Show(m.payChartPaidText_.get(), world, std::to_string(static_cast<int32_t>(m.paidMeter_)));
}

void VideoSlotMeterDisplay::DrawInsertMoneyPanel(VideoSlotMachine& m) {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    // Comes before the phase test, so a running bill animation is drawn to its end even after the
    // machine has left the insert-money phase. The frame is held within the 13 pictures, 0 to 12.
    if (m.billInsertRunning_ && draw) {
        const int frame = std::clamp<int32_t>(m.billFrame_, 0, 12);
        draw->DrawImage(m.textureNames_[VideoSlotMachine::TexBillFirst + frame], BillX / PixelBasisWidth,
                        BillY / PixelBasisHeight);
    }
    if (m.phase_ != PhaseInsertMoney) return;

    const VideoSlotLayout& layout = m.layout_;
    const bool dream = m.moneyWorld_ != 0;
    const VarnixColour world = WorldColour(m.moneyWorld_);
    // The popup goes first because the amount, balance, check mark and denominations are drawn
    // over it.
    if (draw)
        draw->DrawImageAtPoint(m.textureNames_[VideoSlotMachine::TexInsertMoneyPopup], layout.insertMoneyPoints[0]);
    if (m.amountBox_) {
        m.amountBox_->SetTextColour(world);
        m.amountBox_->Draw(nullptr);
    }
    Show(m.balanceText_.get(), world, FormatMoney64(m.GetSeatBalance(), MoneyFormatCents));
    if (draw) {
        if (dream)
            draw->DrawImageAtPoint(m.textureNames_[VideoSlotMachine::TexDreamWorldCheck], layout.insertMoneyPoints[1]);
        else
            draw->DrawImageAtPoint(m.textureNames_[VideoSlotMachine::TexRealWorldCheck], layout.insertMoneyPoints[2]);
    }

    // The denomination under the mouse lights up; the current one stays lit when the mouse leaves.
    for (int i = 0; i < DenominationCount; ++i) {
        const bool over = m.denominationButtons_[i] && m.denominationButtons_[i]->IsMouseOver();
        // Acts only when the mouse enters or leaves, so picture names aren't rewritten every
        // frame. With denomination 2 current, moving from 3 to 4 gives 3 its plain picture and 4
        // the selected one. A missing button counts as not under the mouse. A change of
        // denominationIndex_ alone alters no picture here.
        if (over == m.denominationHover_[i]) continue;
        std::string& entry = m.textureNames_[VideoSlotMachine::TexDenominationButtonFirst + i];
        if (over)
            entry = DenominationSelectedImage(i, m.moneyWorld_);
        else if (i != m.denominationIndex_)
            entry = DenominationImageNames[i];
        m.denominationHover_[i] = over;
    }
    if (m.denominationSlider_) m.denominationSlider_->Draw(-1);
    if (draw) {
        // Runs after the hover loop, so a changed picture appears in the same frame.
        for (int i = 0; i < DenominationCount; ++i) {
            const VarnixRect& rect = layout.denominationButtons[i];
            draw->DrawImageRect(m.textureNames_[VideoSlotMachine::TexDenominationButtonFirst + i], rect.x, rect.y,
                                rect.width, rect.height);
        }
    }
}
