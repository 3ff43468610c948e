// VideoSlotVorrandel: free spins. Five or more bonus symbols anywhere award 5 spins; each bonus kind in
// view is wild for the round; every Sucker after the first on a free spin adds a spin.
#include "machines/downloads/Vorrandel/VideoSlotVorrandel.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/Varnix2DDrawOptions.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "platform/Clock.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotVorrandelTables;

// Scans rows 1 to RowCount of reels 0 to lastReel and counts cells, not kinds: three of one bonus
// symbol and two of another give 5. A lastReel past the last reel is cut off, and a negative one
// gives 0.
int VideoSlotVorrandel::CountBonusSymbolsInView(int lastReel) {
    int count = 0;
    for (int r = 0; r <= lastReel && r < T::ReelCount; ++r)
        for (int row = 1; row <= T::RowCount; ++row)
            if (T::IsBonusSymbol(liveReels_[r].cells[row].symbol)) ++count;
    return count;
}

// The times are reset with the flags, so a cell's fade-in cannot start from an old time. Index 0
// is cleared too, though marking starts at row 1.
void VideoSlotVorrandel::ClearExtraSpinCells() {
    const uint32_t now = timeGetTime();
    for (int r = 0; r < T::ReelCount; ++r)
        for (int row = 0; row < 4; ++row) {
            extraSpinCellFlags_[r][row] = 0;
            extraSpinCellTimes_[r][row] = now;
        }
}

// Walks reel by reel, top to bottom, and marks each Sucker after the first. The return value
// counts all Suckers seen, while added receives just the cells newly marked: with three Suckers in
// view and one already marked, it returns 3 and sets added to 1.
int VideoSlotVorrandel::MarkExtraSpinWilds(int lastReel, bool cue, int* added) {
    int wilds = 0;
    int marked = 0;
    const uint32_t now = timeGetTime();
    for (int r = 0; r <= lastReel && r < T::ReelCount; ++r)
        for (int row = 1; row <= T::RowCount; ++row) {
            if (liveReels_[r].cells[row].symbol != T::Sucker) continue;
            if (++wilds < 2) continue;
            // A cell marked at an earlier reel stop keeps its start time, so repeated calls
            // neither restart its fade nor play its cue twice. It has already been counted in
            // wilds by this point.
            if (extraSpinCellFlags_[r][row]) continue;
            if (cue) PlayOwn(addFreeSpin_[0].get(), Sound("Bonus/FreeSpinBonus/VRLAddFreeSpin.ogg"));
            extraSpinCellFlags_[r][row] = 1;
            extraSpinCellTimes_[r][row] = now;
            ++marked;
        }
    if (added) *added = marked;
    return wilds;
}

// Outside a round this decides the trigger and returns true when one starts. Inside a round it
// returns false and may add spins. Call it once per free spin: the extra spins come from the total
// Sucker count, not from new marks, so a second call would add them again.
bool VideoSlotVorrandel::CheckFreeSpinsTrigger() {
    if (!inFreeSpins_) {
        // Cleared before the count, so a spin that does not trigger leaves none of these kinds
        // wild.
        for (int s = 0; s < T::Sucker; ++s)
            wildSymbolFlags_[s] = 0;
        if (CountBonusSymbolsInView(T::ReelCount - 1) < T::FreeSpinTriggerCount) return false;
        freeSpinRulesActive_ = 1;
        freeSpinsLeft_ = T::FreeSpinsAwarded;
        // Flags are set per kind, so five symbols of two kinds make two kinds wild.
        for (int r = 0; r < T::ReelCount; ++r)
            for (int row = 1; row <= T::RowCount; ++row) {
                const int32_t symbol = liveReels_[r].cells[row].symbol;
                if (T::IsBonusSymbol(symbol)) wildSymbolFlags_[symbol] = 1;
            }
        DevLog("free spins triggered");
        return true;
    }
    if (freeSpinRulesActive_ != 1) return false;
    // Every real Sucker after the first adds a spin; there is no retrigger.
    const int wilds = MarkExtraSpinWilds(T::ReelCount - 1, false, nullptr);
    // No Sucker or one gives 0 extra spins, and three give 2; the max keeps an empty view from
    // giving -1.
    const int extra = std::max(wilds - 1, 0);
    if (extra > 0) {
        WinRecord record;
        record.kind = WinKindScatterAnywhere;
        record.line = -1;
        record.count = wilds;
        record.symbols = {T::Sucker};
        // The record pays nothing and carries the message. Its count holds all the Suckers, one
        // more than the spins named in the text.
        record.amount = 0;
        record.text = std::to_string(extra) + (extra == 1 ? " Extra Spin Awarded" : " Extra Spins Awarded");
        AddWin(record);
        freeSpinsLeft_ += extra;
    }
    return false;
}

// Passing the stopped reel as lastReel rescans the reels before it, so a Sucker there makes the
// one landing now an extra.
void VideoSlotVorrandel::OnReelStopped(int reel) {
    if (!inFreeSpins_ || freeSpinRulesActive_ != 1) return;
    // The cue sounds as each extra-spin Sucker lands.
    MarkExtraSpinWilds(reel, true, nullptr);
}

// Marks belong to cells, not symbols, so they must go before new symbols land; a stale mark would
// keep its overlay and suppress the cue for a new Sucker in that cell.
void VideoSlotVorrandel::OnSpinStarted() {
    swirl_.Rewind();
    ClearExtraSpinCells();
}

void VideoSlotVorrandel::OnFreeSpinsFinishing() {
    // The triggering spin is evaluated after the round with nothing made wild.
    for (auto& flag : wildSymbolFlags_)
        flag = 0;
    ClearExtraSpinCells();
}

// The round is recorded just when the free-spin rules applied, but the flags and marks are cleared
// either way.
void VideoSlotVorrandel::OnFreeSpinsEnded() {
    if (freeSpinRulesActive_ == 1) {
        RecordFeatureRound(FreeSpinBlockOffset, freeSpinTotal_);
        DevLog("free spins paid " + std::to_string(freeSpinTotal_));
    }
    // Also when the round was played at once as the player left (no summary phase then).
    for (auto& flag : wildSymbolFlags_)
        flag = 0;
    ClearExtraSpinCells();
}

// --- drawing ---------------------------------------------------------------------------------------------

float VideoSlotVorrandel::CellX(int reel) const {
    // Takes the x of row 1 for the whole reel, so the layout must keep a reel's cells in one
    // column.
    return layout_.cellCentres[reel][1].x;
}

float VideoSlotVorrandel::CellY(int reel, int row) const {
    return layout_.cellCentres[reel][row].y;
}

// px and py are in basis pixels and become fractions of the screen here. Alpha is clamped, so
// callers may pass a raw ramp.
void VideoSlotVorrandel::DrawPanel(const std::string& name, float px, float py, float alpha) const {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw || name.empty()) return;
    Varnix2DDrawOptions options;
    options.alpha = std::clamp(alpha, 0.0f, 1.0f);
    draw->DrawImage(name, px / T::BasisWidth, py / T::BasisHeight, &options);
}

void VideoSlotVorrandel::DrawReelOverlay() {
    if (!inFreeSpins_ || freeSpinRulesActive_ != 1) return;
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    const uint32_t now = timeGetTime();
    for (int r = 0; r < T::ReelCount; ++r)
        for (int row = 1; row <= T::RowCount; ++row) {
            if (!extraSpinCellFlags_[r][row]) continue;
            Varnix2DDrawOptions options;
            // After the round the overlays fade out together over 2000 ms. Before that each fades
            // in over about 750 ms from its own mark, so 375 ms gives roughly half.
            if (phase_ == PhaseFreeSpinsEnded)
                options.alpha = 1.0f - std::min(1.0f, 0.0005f * static_cast<float>(GetTimeInState()));
            else
                options.alpha = std::min(1.0f, 0.0013333f * static_cast<float>(now - extraSpinCellTimes_[r][row]));
            draw->DrawImage(freeSpinOverlay_, CellX(r), CellY(r, row) + 55.0f / T::BasisHeight, &options);
            if (VarnixTextArea* text = cellTexts_[r][row].get()) {
                // These text areas also carry the Hyper badges, so text and alpha are set again on
                // each draw.
                text->SetText(":1");
                text->SetAlpha(options.alpha);
                text->Draw(nullptr);
            }
        }
}

void VideoSlotVorrandel::DrawExtraAnimations() {
    VideoSlotMachine::DrawExtraAnimations();
    // The wild kinds of the free-spin round, on both sides of the top.
    if (freeSpinRulesActive_ == 1 && (inFreeSpins_ || phase_ == PhaseFreeSpinsTriggered)) {
        float alpha = 1.0f;
        // Both fades take 2000 ms; between them alpha stays at 1.
        const float ramp = std::min(1.0f, 0.0005f * static_cast<float>(GetTimeInState()));
        if (phase_ == PhaseFreeSpinsTriggered) alpha = ramp;
        if (phase_ == PhaseFreeSpinsEnded) alpha = 1.0f - ramp;
        // The right-hand set repeats the left one 708 basis pixels further along, here and for
        // each kind below; move both together. Each kind has its own place, so an absent kind
        // leaves a gap.
        DrawPanel(panels_[PanelWildsBase], 158.5f, 26.5f, alpha);
        DrawPanel(panels_[PanelWildsBase], 866.5f, 26.5f, alpha);
        if (wildSymbolFlags_[T::GumballBonus]) {
            DrawPanel(panels_[PanelWild1], 167.0f, 21.0f, alpha);
            DrawPanel(panels_[PanelWild1], 875.0f, 21.0f, alpha);
        }
        if (wildSymbolFlags_[T::GummywormBonus]) {
            DrawPanel(panels_[PanelWild2], 197.0f, 32.0f, alpha);
            DrawPanel(panels_[PanelWild2], 905.0f, 32.0f, alpha);
        }
        if (wildSymbolFlags_[T::RibbonBonus]) {
            DrawPanel(panels_[PanelWild3], 231.0f, 21.0f, alpha);
            DrawPanel(panels_[PanelWild3], 939.0f, 21.0f, alpha);
        }
    }
    // The Hyper panels: the watch and the multiplier reached.
    float hyperAlpha = -1.0f;
    // The panels fade in over 2000 ms while the trigger is shown, stay full during the bonus and
    // fade out in HyperEnding.
    if (phase_ == PhaseInGameBonusTriggered)
        hyperAlpha = std::min(1.0f, 0.0005f * static_cast<float>(GetTimeInState()));
    else if (phase_ == featurePhases_.inGameBonus)
        hyperAlpha = hyperStage_ == HyperEnding
                         ? 1.0f - std::min(1.0f, static_cast<float>(GetTimeInState()) / T::HyperEndFadeMs)
                         : 1.0f;
    // The starting value of -1 means neither Hyper phase is on, so nothing is drawn.
    if (hyperAlpha >= 0.0f) {
        DrawPanel(panels_[PanelWatchWilds], 158.5f, 26.5f, hyperAlpha);
        DrawPanel(panels_[PanelCurrentMult], 866.5f, 26.5f, hyperAlpha);
        if (multiplierText_) {
            multiplierText_->SetText(std::to_string(hyperMultiplier_) + ";");
            multiplierText_->SetAlpha(hyperAlpha);
            multiplierText_->Draw(nullptr);
        }
    }
}
