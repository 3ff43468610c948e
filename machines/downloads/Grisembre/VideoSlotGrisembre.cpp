// VideoSlotGrisembre: construction, the tables into the engine, the lines read by spin type, the
// scatters, the statistics sessions and the statistics page.
#include "machines/downloads/Grisembre/VideoSlotGrisembre.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/ScatterAnywhereWin.h"
#include "progress/FeatureStatsRecord.h"
#include "progress/SlotStatsRecord.h"
#include "platform/Log.h"
#include "progress/StatsPageBuilders.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <string>

namespace T = VideoSlotGrisembreTables;

VideoSlotGrisembre::VideoSlotGrisembre(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                       OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : Base(host, sceneManager, keyboard, mouse) {
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    // The feature grids sit on the cells' centres, hidden.
    for (int reel = 0; reel < Reels; ++reel)
        for (int row = 0; row < Cells; ++row) {
            mirrorColumns_[reel][row] = reflectedColumns_[reel][row] = reversedCells_[reel][row] = 0;
            const VarnixPoint centre = layout_.cellCentres[reel][row];
            for (VarnixMovingTexture* texture :
                 {&flipSymbolTextures_[reel][row], &flipMovieTextures_[reel][row], &wildOverlayTextures_[reel][row]}) {
                texture->SetPosition(centre.x, centre.y);
                texture->SetAlpha(0.0f);
            }
        }
    // The logo over the reels and the two teasers beside it.
    layout_.extraAnimationPoints[0] = {0.5f, 0.0325521f};
    layout_.extraAnimationPoints[1] = {0.1708984f, 0.0345052f};
    layout_.extraAnimationPoints[2] = {0.8300781f, 0.0345052f};
    // The denomination of the stored record (an index outside 0..11 gives 0; no file gives 0).
    LoadStoredStats(StatsRecordSize);
}

VideoSlotGrisembre::~VideoSlotGrisembre() = default;

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotGrisembre::ResetMachineState() {
    Base::ResetMachineState();
    payChartPages_ = T::PayChartPages;
    stripLength_ = T::StripLength;
    featureState_ = FeatureIdle;
    lastCounterLoop_ = -1;
    freeSpinsJustAwarded_ = freeSpinsJustEnded_ = mirrorApplied_ = bonusSymbolShown_ = 0;
    reversedEvaluation_ = 0;
    settlingMirror_ = false;
    bonusSymbolTexture_.SetAlpha(0.0f);
}

void VideoSlotGrisembre::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotGrisembre::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    CopyReelStrips(T::MainStrips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

void VideoSlotGrisembre::LoadFreeSpinReelStrips() {
    VideoSlotMachine::LoadFreeSpinReelStrips();
    stripLength_ = T::StripLength;
    CopyReelStrips(T::FreeSpinStrips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

int VideoSlotGrisembre::GetForcedStop(int reel) {
    // A stop the table leaves open is RandomUInt32() % 128, the same draw as & 127.
    return TableForcedStop(T::ForcedStops, T::FirstForcedOutcome, reel);
}

std::string VideoSlotGrisembre::GetSpinMessage() {
    return T::SpinMessages[RandomUInt32() % T::SpinMessageCount];
}

// --- evaluation ------------------------------------------------------------------------------------------

int32_t VideoSlotGrisembre::GetLineCellSymbol(int reel, int row) {
    const int32_t symbol = Base::GetLineCellSymbol(reel, row);
    // The broken mirror and its image count as Wild once the mirror feature has been applied.
    if (mirrorApplied_ && symbol == T::SymbolSpecialMirror) return T::SymbolWild;
    return symbol;
}

void VideoSlotGrisembre::EvaluatePaylines() {
    const bool freeSpins = inFreeSpins_ != 0;
    const bool leftToRight = !freeSpins || spinType_ != SpinTypeReflected;
    const bool rightToLeft = freeSpins && (spinType_ == SpinTypeReflected || spinType_ == SpinTypeBoth);
    const int lines = std::min<int>(linesPlayed_, static_cast<int>(paylines_.size()));
    std::vector<int32_t> symbols(static_cast<size_t>(Reels));
    for (int i = 0; i < lines; ++i) {
        reversedEvaluation_ = 0;
        for (int reel = 0; reel < Reels; ++reel) {
            const int row = std::clamp<int32_t>(paylines_[i].rows[reel], 0, CellsPerReel - 1);
            symbols[static_cast<size_t>(reel)] = GetLineCellSymbol(reel, row);
        }
        if (leftToRight) EvaluateLine(symbols, i);
        if (rightToLeft) {
            reversedEvaluation_ = 1;
            std::reverse(symbols.begin(), symbols.end());
            EvaluateLine(symbols, i);
        }
    }
    reversedEvaluation_ = 0;
}

void VideoSlotGrisembre::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    const LineWalk walk = WalkLine(*this, symbols, payTable_, betPerLine_);
    if (walk.count <= 0 || walk.amount <= 0) return;
    WinRecord win = MakeLineWalkRecord(walk, line);
    // Read from reel 5 leftwards: the highlight and the payline drawing take the line's last cells.
    win.flag = reversedEvaluation_;
    AddWin(win);
}

int64_t VideoSlotGrisembre::EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) {
    const uint8_t applied = mirrorApplied_;
    mirrorApplied_ = 0;
    const int64_t won = Base::EvaluateStops(stops, betPerLine, lines);
    mirrorApplied_ = applied;
    return won;
}

void VideoSlotGrisembre::EvaluateScatters() {
    AddScatterAnywhereWin(*this, T::SymbolScatter);
}

// --- statistics: the engine keeps the session (the one-feature-block bodies) --------------------------------

void VideoSlotGrisembre::BeginStatsSession() {
    BeginOneFeatureStatsSession();
}

void VideoSlotGrisembre::EndStatsSession(bool) {
    EndOneFeatureStatsSession();
}

void VideoSlotGrisembre::SwitchMoneyWorld() {
    // The engine's switch (cash out, the other world's strips), then that world's record.
    ReloadOneFeatureStatsForWorld();
}

void VideoSlotGrisembre::OnFreeSpinsEnded() {
    // The Bonus symbols of the restored reels do not start the symbol spin again.
    freeSpinsJustEnded_ = 1;
    RecordFreeSpinRound();
    if (developerMode_) Platform::LogLine("Dev Mode: Grisembre free spins paid " + std::to_string(freeSpinTotal_));
}

void VideoSlotGrisembre::BuildStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b,
                                        float a) {
    if (!record || !lines) return;
    const SlotStatsRecord head = SlotStatsRecord::FromBytes(record);
    AppendSlotStatsLines(&head, lines, r, g, b, a);
    const FeatureStatsRecord block = FeatureStatsRecord::FromBytes(
        static_cast<const uint8_t*>(record) + FeatureStatsRecord::FirstOffset, FeatureBlockLayout::Video);
    const StatsColour colour{r, g, b, a};
    char text[256];
    lines->Add(" ", colour);
    std::snprintf(text, sizeof(text), "Free Spin Rounds:\t%d", block.rounds);
    lines->Add(text, colour);
    if (block.rounds > 0)
        std::snprintf(text, sizeof(text), "Average Free Spin Bonus Win:\t%" PRId64, block.totalWon / block.rounds);
    else
        std::snprintf(text, sizeof(text), "Average Free Spin Bonus Win:\t0");
    lines->Add(text, colour);
    std::snprintf(text, sizeof(text), "Largest Free Spins Win:\t%" PRId64, block.largestWin);
    lines->Add(text, colour);
    std::snprintf(text, sizeof(text), "Total Free Spin Winnings:\t%" PRId64, block.totalWon);
    lines->Add(text, colour);
}
