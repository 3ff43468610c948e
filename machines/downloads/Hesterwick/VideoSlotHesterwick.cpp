#include "machines/downloads/Hesterwick/VideoSlotHesterwick.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixButton.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"

#include <string>

namespace T = VideoSlotHesterwickTables;

VideoSlotHesterwick::VideoSlotHesterwick(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                         OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : VideoSlotMachine(host, sceneManager, keyboard, mouse) {
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    // The denomination of the stored record (an index outside 0..11 gives 0; no file gives 0).
    LoadStoredStats(StatsRecordSize);
    // The first card's numbers; the picker comes with the first money inserted.
    luckyNumbersPending_ = true;
    for (int column = 0; column < T::ColumnCount; ++column) {
        luckyNumbers_[column] = static_cast<int32_t>(RandomUInt32() % T::NumbersPerColumn) + T::ColumnFirst(column);
        reelBallNumbers_[column] = static_cast<int32_t>(RandomUInt32() % T::NumbersPerColumn) + T::ColumnFirst(column);
    }
    for (uint8_t& flag : calledFlags_)
        flag = 0;
    cardFinished_ = false;
    calledNumbers_.clear();
}

VideoSlotHesterwick::~VideoSlotHesterwick() = default;

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotHesterwick::ResetMachineState() {
    VideoSlotMachine::ResetMachineState();
    maxLines_ = T::LineCount;
    maxBetPerLine_ = T::MaxBetPerLine;
    payChartPages_ = T::PayChartPages;
    stripLength_ = T::StripLength;
    bingoState_ = BingoIdle;
}

void VideoSlotHesterwick::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotHesterwick::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    CopyReelStrips(T::Strips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

int VideoSlotHesterwick::GetForcedStop(int reel) {
    return TableForcedStop(T::ForcedStops, T::ForcedOutcomeFirst, reel);
}

// --- the feature record ------------------------------------------------------------------------------------

WinRecord VideoSlotHesterwick::MakeFeatureWin(int symbol) {
    WinRecord record;
    if (symbol != T::SymbolBallB) return record;
    record.kind = WinKindScatterAnywhere;
    record.line = -1;
    record.count = 0;
    record.symbols = {T::SymbolBallB, T::SymbolBallI, T::SymbolBallN, T::SymbolBallG, T::SymbolBallO};
    // The record holds the low 32 bits of the win; the text shows all of it.
    record.amount = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(bonusGameTotal_)));
    record.text = "Bonus Paid:" + FormatMoney64(bonusGameTotal_, MoneyFormatUnitsNoSymbol);
    return record;
}

// --- denomination and money world ----------------------------------------------------------------------------

void VideoSlotHesterwick::ChangeDenomination() {
    if (!luckyNumbersPending_ && requestedDenomination_ == denominationIndex_) return;
    // A new denomination cashes out, which saves the session; the card is given up either way.
    SlotMachineBase::ChangeDenomination();
    luckyNumbersPending_ = true;
    SaveStatsSession();
    // Without a cash-out (the same denomination) the player's session goes on: the spins that
    // follow go into a new session record, which deals the new card at once.
    if (sessionOpen_ && !sessionStats_) BeginStatsSession();
}

void VideoSlotHesterwick::SwitchMoneyWorld() {
    // The engine's switch by name (a virtual call would come back here); its cash-out saved the
    // session of the world left. Then the card is given up and the new world's record read.
    SlotMachineBase::SwitchMoneyWorld();
    luckyNumbersPending_ = true;
    LoadStoredStats(StatsRecordSize);
    RefreshDenominationButtons();
}
