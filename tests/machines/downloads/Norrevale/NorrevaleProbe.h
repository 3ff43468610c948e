#pragma once
// The Norrevale machine with the hands a test needs: the window and the reels' stops set directly, the
// bet and lines, the reel-stop sounds, the love-meter bonus game opened as the engine opens it, clicks
// at the girls and the offered lines, the clock moved on and the game updated, the meter, the
// multipliers and the lines spoken set, and the generator's draws worked apart from the machine.
#include "machines/downloads/Norrevale/VideoSlotNorrevale.h"
#include "engine/VarnixRandom.h"
#include "platform/Clock.h"
#include "support/FiveReelVideoProbe.h"
#include "support/HeadlessMachineDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <set>
#include <vector>

class NorrevaleProbe : public FiveReelVideoProbe<VideoSlotNorrevale> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;
    using VideoSlotNorrevale::PlayPickupLine;
    using VideoSlotNorrevale::PlayVoiceCue;
    using VideoSlotNorrevale::SetPhase;

    // The machine's own developer outcomes, past the probe's landing hands.
    int OwnForcedStop(int reel) { return VideoSlotNorrevale::GetForcedStop(reel); }
    // The reel stops as the engine stops it: the leftmost still moving.
    void StopReel(int reel) {
        reelDueToStop_ = reel;
        PlayReelStopSound(reel);
    }
    void ResetLandingCount() { featureStopSoundCount_ = 0; }
    void SetWildWinFlagForTest() { wildWin_ = 1; }
    void ClearSoundsPlayed() {
        ownSoundsPlayed_.Clear();
        voicesPlayed_.Clear();
    }

    // The game as the engine opens it once its trigger has shown.
    void EnterBonus() { EnterBonusGameNow(); }
    void SetMeter(int32_t meter) { loveMeter_ = meter; }
    void SetMultipliers(const std::array<int32_t, 5>& m) { std::copy(m.begin(), m.end(), girlMultipliers_); }
    void SetLinesSpoken(int32_t n) { linesSpoken_ = n; }
    void SetAllLinesUsed() { std::fill(std::begin(usedLines_), std::end(usedLines_), uint8_t{1}); }
    void SpeakLine(int line) { PlayPickupLine(line, false); }
    void SpeakCue(int cue) { PlayVoiceCue(cue, false); }
    void DrawLine() { PickUnusedLine(); }

    // Where the mouse rests between clicks: on no girl and no line.
    static constexpr float RestX = 0.01f, RestY = 0.99f;
    // The clock moved on by ms, then one frame of the game with the mouse at rest (or at (x, y)).
    void Step(uint32_t ms) { StepWithMouseAt(ms, RestX, RestY); }
    void StepWithMouseAt(uint32_t ms, float x, float y) {
        Platform::AdvanceTestClock(ms);
        UpdateLoveMeter(x, y);
    }
    // A girl's hit area's centre, normalised.
    static std::array<float, 2> GirlCentre(int girl) {
        const float(&r)[4] = VideoSlotNorrevaleTables::GirlRects[girl];
        return {(r[0] + r[2] / 2) / 800.0f, (r[1] + r[3] / 2) / 600.0f};
    }
    static std::array<float, 2> LineCentre(int slot) {
        const float(&r)[4] = VideoSlotNorrevaleTables::OfferedLineRects[slot];
        return {r[0] + r[2] / 2, r[1] + r[3] / 2};
    }
    void ClickGirl(int girl) { OnBonusClick(GirlCentre(girl)[0], GirlCentre(girl)[1]); }
    void ClickLine(int slot) { OnBonusClick(LineCentre(slot)[0], LineCentre(slot)[1]); }
    void ClickNowhere() { OnBonusClick(RestX, RestY); }

    VarnixInputListener* BonusInput() const { return bonusGameInput_.get(); }
    bool HasFontsAndTexts() const {
        bool captions = true;
        for (const auto& c : captionTexts_)
            captions = captions && c;
        return captionFont_ && awardFont_ && revealFont_ && awardText_ && revealText_ && captions;
    }
    size_t PictureCount() const { return pictures_.size(); }
    const SpriteAnimation& Animation(int index) const { return animations_[index]; }
    VarnixPoint ExtraAnimationPoint(int i) const { return layout_.extraAnimationPoints[i]; }
};

namespace NorrevaleTesting {

namespace N = VideoSlotNorrevaleTables;
using NV = VideoSlotNorrevale;

constexpr int Ring = 0, Earring = 1, Cologne = 2, Necklace = 3, Male = 4, Female = 5, King = 6, Queen = 7, B = 8,
              W = 9, Car = 10;

// A window that pays nothing and starts nothing (no two of a symbol that pays two, no Car, no Bonus,
// no Wild; no line with three alike from reel 1).
const NorrevaleProbe::Window Quiet = {{{Male, Female, King, Queen, Necklace},
                                       {Cologne, Necklace, Male, King, Queen},
                                       {King, Queen, Necklace, Cologne, Male}}};

// Three Bonus symbols along line 1 (the middle row), nothing paid.
inline NorrevaleProbe::Window BonusOnLineOne() {
    NorrevaleProbe::Window w = Quiet;
    w[1] = {B, B, B, Male, Female};
    return w;
}

// The player's stored record of the machine in one money world, through the real store.
inline std::vector<uint8_t> ReadNorrevaleRecord(HeadlessMachineDriver& driver, bool dream = false) {
    std::vector<uint8_t> record(NV::StatsRecordSize, 0);
    EXPECT_EQ(driver.Stats().ReadStats(NV::GameId, driver.PlayerId(), record.data(), NV::StatsRecordSize, dream),
              NV::StatsRecordSize);
    return record;
}

// The generator's draws worked apart from the machine: the reference Mersenne Twister from the seed.
struct HandDraws {
    explicit HandDraws(uint32_t seed) : twister(seed) {}
    uint32_t Next() { return static_cast<uint32_t>(twister()); }
    std::mt19937 twister;
};

// A seed whose first draw, modulo 14, picks entry `entry` of the reaction list
// {1, 2, 2, 3, 3, 3, 4, 4, 5, 5, 5, 6, 6, 7}.
inline uint32_t SeedDrawingEntry(uint32_t entry) {
    for (uint32_t seed = 1;; ++seed)
        if (HandDraws(seed).Next() % 14 == entry) return seed;
}

// The multipliers of the three girls a game opened right after SeedRandom(seed) deals: 1..5, then 75
// exchanges of two entries drawn in turn.
inline std::array<int32_t, 5> HandShuffle(HandDraws& draws) {
    std::array<int32_t, 5> m = {1, 2, 3, 4, 5};
    for (int k = 0; k < 75; ++k) {
        const uint32_t a = draws.Next() % 5;
        const uint32_t b = draws.Next() % 5;
        std::swap(m[a], m[b]);
    }
    return m;
}

// The four lines first offered after the deal: draws modulo 87, a line drawn twice drawn again.
inline std::array<int32_t, 4> HandOffer(HandDraws& draws) {
    std::array<int32_t, 4> offered{};
    std::set<uint32_t> used;
    for (int32_t& line : offered) {
        uint32_t i = draws.Next() % 87;
        while (used.count(i))
            i = draws.Next() % 87;
        used.insert(i);
        line = static_cast<int32_t>(i);
    }
    return offered;
}

// From the opened game: the host's intro run through (his head up to frame 9 at 84 ms a frame, then
// his pointing to frame 8 at 101 ms), the girls shown.
inline void ThroughTheIntro(NorrevaleProbe& m) {
    for (int k = 0; k < 60 && m.GetBonusState() == NV::LoveMeterIntro; ++k)
        m.Step(101);
    ASSERT_EQ(m.GetBonusState(), NV::LoveMeterChooseGirl);
}

// The book raised (or lowered) to its end, 68 ms a step.
inline void MoveTheBook(NorrevaleProbe& m, int32_t from) {
    for (int k = 0; k < 30 && m.GetBonusState() == from; ++k)
        m.Step(68);
}

// From the opened game: `girl` chosen, her multiplier revealed, the book up with four lines offered.
inline void ChooseGirl(NorrevaleProbe& m, int girl) {
    ThroughTheIntro(m);
    m.ClickGirl(girl);
    ASSERT_EQ(m.GetBonusState(), NV::LoveMeterReveal);
    m.Step(1001);
    ASSERT_EQ(m.GetBonusState(), NV::LoveMeterBookUp);
    MoveTheBook(m, NV::LoveMeterBookUp);
    ASSERT_EQ(m.GetBonusState(), NV::LoveMeterChooseLine);
}

// From the offered lines: the line in `slot` chosen, the book lowered and the line spoken; the
// reaction is drawn on the next frame.
inline void SpeakLine(NorrevaleProbe& m, int slot) {
    m.ClickLine(slot);
    ASSERT_EQ(m.GetBonusState(), NV::LoveMeterBookDown);
    MoveTheBook(m, NV::LoveMeterBookDown);
    ASSERT_EQ(m.GetBonusState(), NV::LoveMeterReactionDraw);
}

// The reaction drawn with entry `entry` of the reaction list (the generator seeded for it).
inline void DrawEntry(NorrevaleProbe& m, uint32_t entry) {
    SeedRandom(SeedDrawingEntry(entry));
    m.Step(1);
    ASSERT_EQ(m.GetBonusState(), NV::LoveMeterReaction);
}

// Frames of 84 ms (a step of the meter each) while the game stays in `state`, at most `frames`.
inline void RunWhile(NorrevaleProbe& m, int32_t state, int frames = 400) {
    for (int k = 0; k < frames && m.GetBonusState() == state; ++k)
        m.Step(84);
}

// A whole game by clicks at `bet` a line on 20 lines, the reels showing three Bonus symbols on line 1
// and nothing else paid: the girls dealt `multipliers`, `girl` chosen, the first line drawing reaction 1
// (the meter runs out from 16: the award is the girl's multiplier x bet x 40), the end screen over and
// the spin settled. Returns whether the game went back to the reels with its round settled.
inline bool PlayGameEmptyingTheMeter(HeadlessMachineDriver& driver, NorrevaleProbe& m, int bet, int girl,
                                     const std::array<int32_t, 5>& multipliers) {
    m.SetWindow(BonusOnLineOne());
    m.SetBetAndLines(bet, 20);
    m.EnterBonus();
    if (m.GetBonusState() != NV::LoveMeterIntro) return false;
    m.SetMultipliers(multipliers);
    ChooseGirl(m, girl);
    SpeakLine(m, 0);
    DrawEntry(m, 0);
    RunWhile(m, NV::LoveMeterReaction);
    if (::testing::Test::HasFatalFailure() || m.GetBonusState() != NV::LoveMeterEnd) return false;
    m.Step(2501);
    if (!driver.WaitForIdle()) return false;
    return !m.IsBonusRunning() && !m.IsBonusAwarded();
}

} // namespace NorrevaleTesting
