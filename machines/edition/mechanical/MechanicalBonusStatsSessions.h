#pragma once
// MechanicalBonusStatsSessions<Base>: the statistics of the four mechanical machines that keep the
// 112-byte MechanicalStatsRecord (Dravennik 280, Orvennes 281, Plimsover 282, Dunmorrow 285).
// Everything goes through the engine's session operations:
//   BeginStatsSession  OpenStatsSession of 112 bytes; the bonus-round counter (offset 80, bytes
//                      81..83 as loaded) and the record flag (84) are copied in at once.
//   EndStatsSession    EndStatsSessionWithMerge with MergeMechanicalBonusStats: the requested
//                      denomination to 64, the stored record of this world read (zero when missing),
//                      merged, written back, the session window closed, the session dropped. Without
//                      a session it does nothing and writes nothing.
//   SwitchMoneyWorld   the world switch of the machine below (whose cash out ends the session into
//                      the old world's file), then the new world's record restored and the
//                      denomination buttons redrawn.
//   RestoreStoredRecord  LoadStoredStats of 112 bytes: denomination (an index outside 0..11 opens
//                      at 0), counter and flag. The machine's constructor calls it after its set-up.
// The finished free-spin round goes into the bonus block at 88 through the engine's
// RecordFreeSpinRound, which writes it in this engine's block layout (total at 96, largest at 104);
// Orvennes, Plimsover and Dunmorrow call it from OnFreeSpinsEnded.
// The statistics screens find the page and merge of these ids (BuildMechanicalBonusStatsPage,
// MergeMechanicalBonusStats) in the statistics layout table, so nothing is registered for them.
#include "machines/edition/mechanical/MechanicalStatsRecord.h"
#include "progress/FeatureStatsRecord.h"
#include "progress/StatsMergeFunctions.h"

#include <algorithm>
#include <cstdint>

template <class Base> class MechanicalBonusStatsSessions : public Base {
public:
    using Base::Base;

    static constexpr int StatsRecordSize = static_cast<int>(MechanicalStatsRecord::Size);

    void BeginStatsSession() override { this->OpenStatsSession(StatsRecordSize, true); }
    void EndStatsSession(bool) override { this->EndStatsSessionWithMerge(StatsRecordSize, MergeMechanicalBonusStats); }
    void SwitchMoneyWorld() override {
        Base::SwitchMoneyWorld();
        RestoreStoredRecord();
        this->RefreshDenominationButtons();
    }

protected:
    void RestoreStoredRecord() { this->LoadStoredStats(StatsRecordSize); }
};
