#pragma once
// The Scarvelle machine with the hands a test needs: the window's cells set directly, the bet and
// lines, the forced outcome, the lawn bonus's state, its wheel and its placement map.
#include "machines/edition/Scarvelle/VideoSlotScarvelle.h"

#include "engine/VarnixByteMap.h"
#include "progress/AchievementStore.h"
#include "support/HeadlessMachineDriver.h"

#include <array>
#include <memory>

class ScarvelleProbe : public VideoSlotScarvelle {
public:
    using VideoSlotScarvelle::VideoSlotScarvelle;

    // The visible window, rows 1..4 top down, reel by reel.
    void SetWindow(const std::array<std::array<int, 5>, 4>& rows) {
        for (int row = 0; row < 4; ++row)
            for (int r = 0; r < 5; ++r)
                liveReels_[r].cells[row + 1].symbol = rows[static_cast<size_t>(row)][static_cast<size_t>(r)];
    }
    // A window without a Bonus and with n Bonus symbols in row 2 of reels 1..n.
    void SetWindowWithBonus(int n) {
        std::array<std::array<int, 5>, 4> rows{};
        for (auto& row : rows)
            row = {VideoSlotScarvelleTables::SymbolAce, VideoSlotScarvelleTables::SymbolJack,
                   VideoSlotScarvelleTables::SymbolKing, VideoSlotScarvelleTables::SymbolQueen,
                   VideoSlotScarvelleTables::SymbolLogo};
        for (int r = 0; r < n; ++r)
            rows[1][static_cast<size_t>(r)] = VideoSlotScarvelleTables::SymbolBonus;
        SetWindow(rows);
    }
    int Cell(int reel, int row) const { return GetReel(reel).cells[row].symbol; }
    void SetBetAndLines(int bet, int lines) {
        betPerLine_ = bet;
        linesPlayed_ = lines;
    }
    void SetForcedOutcome(int outcome) { forcedOutcome_ = outcome; }
    void ClearFeatureStopSoundCount() { featureStopSoundCount_ = 0; }
    void SetInFreeSpins(bool on) { inFreeSpins_ = on ? 1 : 0; }
    void SetPendingWin(int64_t credits) { pendingWin_ = credits; }
    uint8_t BonusRounds() const { return bonusRounds_; }
    void SetBonusRounds(uint8_t n) { bonusRounds_ = n; }
    const CreditCounterState& Counter() const { return creditCounter_; }
    void SetPlacementMap(std::unique_ptr<VarnixByteMap> map) { placementMap_ = std::move(map); }
    void SetDaysDone(int days) { daysDone_ = days; }
    void SetSegment(int segment, int kind, int count) {
        segmentKinds_[segment] = kind;
        segmentCounts_[segment] = count;
    }
    void SelectSegment(int segment) { selectedSegment_ = segment; }
    void SetOrnamentsToPlace(int n) { ornamentsToPlace_ = n; }
    void SetBonusTotal(int64_t credits) { bonusTotal_ = credits; }
    void ForceBonusState(int state) { bonusState_ = state; }
    void SetNoticeIndex(int n) { noticeIndex_ = n; }
    void MarkNoticesUsedBut(int n) {
        for (int i = 0; i < NoticeCount; ++i)
            noticeUsed_[i] = i != n;
    }
    void SetWheel(float angle, int phase, float speed) {
        wheelAngle_ = angle;
        wheelPhase_ = phase;
        wheelSpeed_.SetPosition(speed, 0.0f);
    }
    void SetWheelLastUpdate(uint32_t at) { wheelLastUpdate_ = at; }
    // The bonus screen as the engine shows it, without the trigger before it.
    void EnterBonusScreenForTest() {
        phase_ = PhaseBonusGame;
        screen_ = ScreenBonusGame;
    }
    using VideoSlotScarvelle::PlayWinStinger;
};

// What the Scarvelle tests share besides the probe: the achievements earned.
namespace ScarvelleTesting {

inline bool Earned(HeadlessMachineDriver& driver, int index) {
    AchievementStore* store = GetAchievementStore();
    return store && store->IsEarned(driver.PlayerId(), VideoSlotScarvelle::GameId, index);
}

} // namespace ScarvelleTesting
