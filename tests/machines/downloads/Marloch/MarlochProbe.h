#pragma once
// The Marloch machine with the hands a test needs: the window and the reels' stops set directly, the
// bet and lines, the reel-stop sounds, the full-reel wild started and ended as the engine does, the
// net-casting bonus opened as the engine opens it, its grid, boats and timers set, the pointer put on a
// cell, and the left button as the bonus panel passes it.
#include "engine/GUIEvent.h"
#include "engine/VarnixUtilities.h"
#include "engine/VarnixTextArea.h"
#include "machines/downloads/Marloch/VideoSlotMarloch.h"
#include "support/FiveReelVideoProbe.h"
#include "support/HeadlessMachineDriver.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

class MarlochProbe : public FiveReelVideoProbe<VideoSlotMarloch> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;
    using VideoSlotMarloch::SetPhase;

    int TableStop(int reel) { return VideoSlotMarloch::GetForcedStop(reel); }
    void StopReel(int reel) { PlayReelStopSound(reel); }
    bool BonusTriggers() { return CheckBonusGameTrigger(); }
    bool WildTriggers() { return CheckInGameBonusTrigger(); }
    void ClearOwnSounds() { ownSoundsPlayed_.Clear(); }
    void StartWild() { StartInGameBonus(); }
    void UpdateWild() { UpdateInGameBonusScreen(); }
    void StartSpinHook() { OnSpinStarted(); }

    void UpdateBonus() { UpdateBonusGameScreen(); }
    void SetState(int32_t state) { bonusState_ = state; }
    MarlochGridCell& Cell(int c) { return cells_[c]; }
    MarlochBoat& Boat(int b) { return boats_[b]; }
    void SetScores(const std::vector<int32_t>& scores) {
        for (size_t b = 0; b < scores.size() && b < 5; ++b)
            boats_[b].score = scores[b];
    }
    void Rank() { RankBoats(); }
    void PickRivals() { PickRivalCells(); }
    void Fill() { FillGrid(); }
    void SetCatchValue(int kind, int size, int32_t value) { catchValues_[kind][size] = value; }
    void SetPlayerCell(int cell) { boats_[VideoSlotMarlochTables::PlayerBoat].cell = cell; }
    void SetTreasures(int count) { boats_[VideoSlotMarlochTables::PlayerBoat].treasures = count; }
    void SetPlayerScore(int32_t score) { boats_[VideoSlotMarlochTables::PlayerBoat].score = score; }
    void SetRanks(const std::vector<int32_t>& ranks) {
        for (size_t b = 0; b < ranks.size() && b < 5; ++b)
            ranks_[b] = ranks[b];
    }
    // Every timer of the bonus `ms` in the past.
    void Age(uint32_t ms) {
        featureTimer_ -= ms;
        netTime_ -= ms;
        waterTime_ -= ms;
        catchStart_ -= ms;
        for (MarlochBoat& boat : boats_)
            boat.moveStart -= ms;
        for (auto& kind : fish_)
            for (MarlochFish& fish : kind)
                fish.start -= ms;
        junkDrop_.start -= ms;
        treasureDrop_.start -= ms;
    }

    void Release() {
        GUIEvent event;
        event.eventCode = GUIEventLeftReleased;
        OnBonusInput(event);
    }
    // The pointer on a point of the 800 x 600 space.
    void PointAt(float x, float y) { SetMousePosition(x / 800.0f, y / 600.0f); }
    void PointAtCell(int c) {
        const float* r = VideoSlotMarlochTables::CellRects[c];
        PointAt(r[0] + r[2] / 2, r[1] + r[3] / 2);
    }
    void ClickCell(int c) {
        PointAtCell(c);
        Release();
    }

    VarnixInputListener* BonusInput() const { return bonusGameInput_.get(); }
    bool HasBonusAssets() const {
        for (const auto& p : pictures_)
            if (!p) return false;
        for (const auto& t : texts_)
            if (!t) return false;
        return bonusFont_ && wildMovies_[0] && wildMovies_[1] && lobsterMovies_[0] && lobsterMovies_[1];
    }
    std::string Text(int area) const { return texts_[area] ? texts_[area]->GetText() : std::string(); }
    void DrawBonus() { DrawBonusGameScreen(); }
    const SpriteAnimation& Animation(int symbol) const { return animations_[symbol]; }
};

namespace MarlochTesting {

namespace M = VideoSlotMarlochTables;
using V = VideoSlotMarloch;

constexpr int Captain = 0, Grouper = 1, Pelican = 2, Preserver = 3, Seagull = 4, Sextant = 5, Tuna = 6, Whale = 7,
              Sailfish = 8, S = 9, B = 10, L = 11, W = 12;

// A window that pays nothing and starts nothing (no run of two that pays, no scatter, no Bonus, no lobster).
const MarlochProbe::Window Quiet = {{{Pelican, Seagull, Tuna, Whale, Sailfish},
                                     {Tuna, Whale, Sailfish, Pelican, Seagull},
                                     {Sailfish, Pelican, Seagull, Tuna, Whale}}};

// The player's stored record of the machine in one money world, through the real store.
inline std::vector<uint8_t> ReadMarlochRecord(HeadlessMachineDriver& driver, bool dream = false) {
    std::vector<uint8_t> record(VideoSlotMarloch::StatsRecordSize, 0);
    EXPECT_EQ(driver.Stats().ReadStats(VideoSlotMarloch::GameId, driver.PlayerId(), record.data(),
                                       VideoSlotMarloch::StatsRecordSize, dream),
              VideoSlotMarloch::StatsRecordSize);
    return record;
}

// Frames until `done` holds (at most `frames` of them); whether it came.
template <typename Done> bool FramesUntil(HeadlessMachineDriver& driver, Done done, int frames = 20000) {
    for (int i = 0; i < frames && !done(); ++i)
        driver.Frame();
    return done();
}

// The value of a cell as the catch table gives it, worked from the cell's fish and the values drawn.
inline int64_t HandCellValue(const MarlochProbe& m, int c) {
    const MarlochGridCell& cell = m.GetCell(c);
    int64_t value = 0;
    for (int kind = 0; kind < 3; ++kind)
        if (cell.fish[kind]) value += m.GetCatchValue(kind, cell.size[kind]);
    return value;
}

inline bool HoldsTreasure(const MarlochGridCell& cell) {
    for (bool t : cell.treasure)
        if (t) return true;
    return false;
}

// One cast by clicks: the cell chosen, the boats sailed, the nets dropped, the catch landed and the
// cast ended with a click. False when a step did not come.
inline bool PlayCast(HeadlessMachineDriver& driver, MarlochProbe& m, int cell) {
    if (m.GetBonusState() != VideoSlotMarloch::MarlochBonusChoosing) return false;
    m.ClickCell(cell);
    if (!FramesUntil(driver, [&] { return m.GetBonusState() == VideoSlotMarloch::MarlochBonusDropNets; })) return false;
    m.Release();
    if (!FramesUntil(driver, [&] {
            return m.GetBonusState() == VideoSlotMarloch::MarlochBonusHauling && m.IsCatchStarted() &&
                   !m.IsCatchAnimating();
        }))
        return false;
    m.Release();
    return m.GetBonusState() == VideoSlotMarloch::MarlochBonusChoosing;
}

// The first unfished cell.
inline int FirstUnfished(const MarlochProbe& m) {
    for (int c = 0; c < 20; ++c)
        if (!m.GetCell(c).fished) return c;
    return -1;
}

// The whole bonus by clicks from its rules: four casts on the first unfished cells, the summary's click.
inline bool PlayBonusByClicks(HeadlessMachineDriver& driver, MarlochProbe& m) {
    if (m.GetBonusState() != VideoSlotMarloch::MarlochBonusRules) return false;
    m.Release();
    for (int cast = 0; cast < 4; ++cast)
        if (!PlayCast(driver, m, FirstUnfished(m))) return false;
    if (!FramesUntil(driver, [&] { return m.GetBonusState() == VideoSlotMarloch::MarlochBonusSummary; })) return false;
    m.Release();
    return m.GetBonusState() == VideoSlotMarloch::MarlochBonusIdle;
}

} // namespace MarlochTesting
