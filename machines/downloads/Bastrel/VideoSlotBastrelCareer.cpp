// VideoSlotBastrel: the band's career: the fan total of the stored record, the fan level and what it
// opens (the tour map, the venues), the fan meter, the warning that protects the fans from a
// denomination change, and the money-world switch.
#include "machines/downloads/Bastrel/VideoSlotBastrel.h"

#include "engine/VarnixSnappingSliderControl.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"
#include "app/PlayerRoster.h"
#include "progress/StatsManager.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace T = VideoSlotBastrelTables;

namespace {

bool Inside(const float (&rect)[4], float x, float y) {
    return x >= rect[0] && x <= rect[0] + rect[2] && y >= rect[1] && y <= rect[1] + rect[3];
}

} // namespace

void VideoSlotBastrel::LoadStoredFans() {
    uint8_t record[StatsRecordSize] = {};
    if (StatsManager* stats = GetStatsManager()) {
        PlayerRoster* roster = GetPlayerRoster();
        stats->ReadStats(GameId, roster ? roster->GetCurrentPlayerId() : -1, record, StatsRecordSize,
                         moneyWorld_ == DreamWorld);
    }
    int32_t fans = 0;
    std::memcpy(&fans, record + T::FanTotalOffset, 4);
    // A damaged record's negative total would have no level: it reads as no fans.
    fans_ = std::max(fans, 0);
}

int32_t VideoSlotBastrel::GetFanLevel() const {
    for (int level = T::MaxFanLevel; level >= 0; --level)
        if (T::FanLevelThresholds[level] <= fans_) return level;
    return 0;
}

int32_t VideoSlotBastrel::GetNextFanThreshold() const {
    for (int level = 1; level <= T::MaxFanLevel; ++level)
        if (T::FanLevelThresholds[level] >= fans_) return T::FanLevelThresholds[level];
    return T::FanLevelThresholds[T::MaxFanLevel];
}

void VideoSlotBastrel::SetupTourMap() {
    fanLevel_ = GetFanLevel();
    tourMapIndex_ = T::TourMapOfLevel[fanLevel_];
    venueRange_ = T::VenueRangeOfLevel[fanLevel_];
}

void VideoSlotBastrel::UpdateFanMeter() {
    if (fanLevel_ < 0 || fanLevel_ > T::MaxFanLevel) return;
    const int32_t remaining = GetNextFanThreshold() - fans_;
    const int32_t size = T::FanLevelSteps[std::min(fanLevel_ + 1, T::MaxFanLevel)];
    const int32_t inLevel = size - remaining;
    fanMeterFill_ = 0.0f;
    if (GetFanLevel() > fanLevel_) {
        // The fans reach a level the map was not set up for yet: the meter reads full.
        fanMeterText_ =
            FormatMoney(size, MoneyFormatUnitsNoSymbol) + " - " + FormatMoney(size, MoneyFormatUnitsNoSymbol);
        fanMeterFill_ = 1.0f;
    } else {
        fanMeterText_ =
            FormatMoney(inLevel, MoneyFormatUnitsNoSymbol) + " - " + FormatMoney(size, MoneyFormatUnitsNoSymbol);
        if (size > 0) fanMeterFill_ = std::min(static_cast<float>(inLevel) / static_cast<float>(size), 1.0f);
    }
}

void VideoSlotBastrel::ChangeDenomination() {
    if (fans_ <= 0) {
        const bool forfeited = warningYesArmed_ != 0;
        warningYesArmed_ = 0;
        VideoSlotMachine::ChangeDenomination();
        if (warningPanelInput_) warningPanelInput_->SetInputEnabled(false);
        warningShown_ = warningActive_ = 0;
        fans_ = 0;
        SetupTourMap();
        UpdateFanMeter();
        // The forfeited fans leave the stored record now, not at the next session's end (a player who
        // changes and leaves without playing would find them again).
        if (forfeited && !sessionStats_) OpenStatsSession(StatsRecordSize, false);
        SaveSessionStats();
        return;
    }
    if (requestedDenomination_ == denominationIndex_ || warningShown_) return;
    warningShown_ = 1;
    warningActive_ = 1;
    warningCancelArmed_ = warningYesArmed_ = 0;
    if (denominationSlider_ && denominationSlider_->IsDragging()) denominationSlider_->StopDragging();
    EnableGroup(insertMoneyPanel_.get(), false);
    if (warningPanelInput_) warningPanelInput_->SetInputEnabled(true);
}

void VideoSlotBastrel::WarningPanelCallback(void* context, GUIEvent event) {
    if (auto* self = static_cast<VideoSlotBastrel*>(context)) self->OnWarningPanelEvent(event);
}

void VideoSlotBastrel::OnWarningPanelEvent(const GUIEvent& event) {
    if (event.eventCode == GUIEventLeftPressed) {
        if (Inside(T::WarningCancelRect, event.x, event.y))
            warningCancelArmed_ = 1;
        else if (Inside(T::WarningYesRect, event.x, event.y))
            warningYesArmed_ = 1;
        return;
    }
    if (event.eventCode != GUIEventLeftReleased || !warningActive_) return;
    if (warningCancelArmed_ && Inside(T::WarningCancelRect, event.x, event.y)) {
        warningShown_ = warningActive_ = warningCancelArmed_ = 0;
        if (warningPanelInput_) warningPanelInput_->SetInputEnabled(false);
        // The denomination asked for is given up: the record keeps the one played.
        requestedDenomination_ = denominationIndex_;
        InsertMoney();
    } else if (warningYesArmed_ && Inside(T::WarningYesRect, event.x, event.y)) {
        fans_ = 0;
        ChangeDenomination();
    }
}

void VideoSlotBastrel::SwitchMoneyWorld() {
    // The engine's switch and the new world's record (its denomination), then its fans and map.
    SwitchMoneyWorldReloadingStats();
    LoadStoredFans();
    SetupTourMap();
    UpdateFanMeter();
}
