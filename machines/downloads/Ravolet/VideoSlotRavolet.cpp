/*
 * Sets up the machine's fixed data and turns finished features into win records. The constructor
 * resets the state, then builds lines, cell positions, strips, pays and reels, and last reads the
 * stored statistics. The overrides call the base class first where they extend it, then put the
 * machine's own tables on top. Strips depend on the money world, with one pair of sets for the
 * base game and another for free spins. The flags reset at each spin steer the feature checks that
 * follow it.
 */
#include "machines/downloads/Ravolet/VideoSlotRavolet.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "engine/VarnixRandom.h"

#include <string>

namespace T = VideoSlotRavoletTables;

VideoSlotRavolet::VideoSlotRavolet(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                   OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : VideoSlotMachine(host, sceneManager, keyboard, mouse) {
    // Virtual calls made in a constructor body reach this class's overrides, so the tables loaded
    // here are this machine's own.
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    // The denomination of the stored record (an index outside 0..11 gives 0; no file gives 0).
    LoadStoredStats(StatsRecordSize);
}

VideoSlotRavolet::~VideoSlotRavolet() = default;

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotRavolet::ResetMachineState() {
    // The base class goes first; run later, its defaults could replace the values set below.
    VideoSlotMachine::ResetMachineState();
    maxLines_ = T::LineCount;
    maxBetPerLine_ = T::MaxBetPerLine;
    payChartPages_ = T::PayChartPages;
    stripLength_ = T::StripLength;
    chaseDue_ = true;
    scatterCheckOff_ = false;
    markedCellBonus_ = StartingMarkedCellBonus;
    markedReel_ = -1;
    markedRow_ = -1;
    markedCellShown_ = false;
    bonusStep_ = 0;
    featureWinOwed_ = false;
    storedFeatureWinPending_ = false;
    cops_.clear();
}

void VideoSlotRavolet::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotRavolet::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    // The dream world uses set 1, any other world set 0; LoadFreeSpinReelStrips chooses the same
    // way.
    CopyReelStrips(T::Strips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

void VideoSlotRavolet::LoadFreeSpinReelStrips() {
    CopyReelStrips(T::FreeSpinStrips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

int VideoSlotRavolet::GetForcedStop(int reel) {
    // The scatter outcome shows a fourth and a fifth scatter by chance, one draw each; a reel that
    // misses draws its stop as any other.
    if (forcedOutcome_ == T::ScatterOutcome && reel >= 0 && reel < T::ReelCount &&
        T::ScatterOutcomeChanceStops[reel] >= 0 && RandomUInt32() % 3u == 0)
        return T::ScatterOutcomeChanceStops[reel];
    // Reached when the chance draw misses, and also for reels with no chance stop. Those skip the
    // draw altogether, because the conditions before it already fail.
    return TableForcedStop(T::ForcedStops, T::ForcedOutcomeFirst, reel);
}

void VideoSlotRavolet::OnSpinStarted() {
    chaseDue_ = inFreeSpins_ != 0;
    scatterCheckOff_ = false;
}

// --- feature records -------------------------------------------------------------------------------------

WinRecord VideoSlotRavolet::MakeFeatureWin(int symbol) {
    WinRecord record;
    record.kind = WinKindScatterAnywhere;
    record.line = -1;
    record.count = 0;
    // The record holds the low 32 bits of the total; the text shows all of it.
    auto fill = [&record](std::vector<int32_t> symbols, int64_t total, const char* label) {
        record.symbols = std::move(symbols);
        // A total of 4294967301 is stored as 5, while the text still shows the full number.
        record.amount = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(total)));
        record.text = label + FormatMoney64(total, MoneyFormatUnitsNoSymbol);
    };
    // The feature kind is tested along with the symbol, and the first match wins: during a scatter
    // pick, any symbol gives the in-game record.
    if (featureKind_ == RavoletScatterPick || symbol == T::SymbolScatter)
        fill({T::SymbolScatter}, inGameBonusTotal_, "In Game Bonus Paid:");
    else if (featureKind_ == RavoletTowerBonus)
        fill({T::SymbolTowerA, T::SymbolTowerB, T::SymbolTowerC}, bonusGameTotal_, "Bonus Paid:");
    else if (featureKind_ == RavoletFreeSpinStart || symbol == T::SymbolFreeSpinCop)
        fill({T::SymbolFreeSpinCop, T::SymbolFreeSpinPrisoner}, freeSpinTotal_, "Free Spins Paid:");
    // With no match the record goes back with no symbols or text filled in.
    return record;
}
