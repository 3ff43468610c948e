#pragma once
// The Sivvermoor machine with the hands a test needs: the window and the reels' stops set directly, the
// bet and lines, the gavel opened as the engine opens it and stepped at chosen times, the jury opened
// as the engine opens it, updated and clicked at chosen times (800 x 600 pixels), and a whole case played
// by clicks with the player's verdict and the jurors chosen.
#include "engine/VarnixRandom.h"
#include "engine/VarnixTextArea.h"
#include "machines/downloads/Sivvermoor/VideoSlotSivvermoor.h"
#include "support/FiveReelVideoProbe.h"
#include "support/HeadlessMachineDriver.h"
#include "support/RandomPriming.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

class SivvermoorProbe : public FiveReelVideoProbe<VideoSlotSivvermoor> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;
    using VideoSlotSivvermoor::SetPhase;

    int TableStop(int reel) { return VideoSlotSivvermoor::GetForcedStop(reel); }
    void StopReel(int reel) {
        reelDueToStop_ = reel;
        PlayReelStopSound(reel);
    }
    void ClearSounds() { soundsPlayed_.Clear(); }

    // The gavel as the engine opens it once its trigger has shown.
    void OpenGavel() {
        SetPhase(featurePhases_.inGameBonus);
        screen_ = ScreenInGameBonus;
        ClearWins();
        SetAllCellStates(CellShown);
        StartInGameBonus();
    }
    uint32_t GavelStepTime() const { return gavelStepTime_; }
    uint32_t PauseStart() const { return pauseStart_; }
    int32_t PauseLength() const { return pauseMs_; }
    // The text a Scatter cell's area holds (reel 0..4, row 1..3).
    std::string CellText(int reel, int row) const;

    VarnixInputListener* GetBonusGameInputForTest() const { return bonusGameInput_.get(); }
    VarnixInputListener* GetInGameBonusInputForTest() const { return inGameBonusInput_.get(); }
    uint32_t FadeStart() const { return fadeStart_; }
    // The jury's screen left where it stands, nothing paid (a test moving on to the next bonus).
    void CloseJury() { juryState_ = JuryIdle; }
    uint32_t PhaseStart() const { return phaseStart_; }
    void SetJurorVerdicts(const std::vector<int>& verdicts) {
        for (size_t j = 0; j < verdicts.size() && j < 6; ++j)
            jurorVerdicts_[j] = static_cast<uint8_t>(verdicts[j]);
    }

    // --- drawing and the courtroom's looks ---
    void SetGavelTarget(int32_t target) { targetMultiplier_ = target; }
    // The case heard now (0 fat man .. 3 nervous man), its defendant at rest.
    void SetCase(int c) {
        case_ = c;
        caseDone_[c] = 1;
        ResetDefendantLook(fadeStart_);
    }
    // The defendant's reaction to juror `juror` saying `verdict` (0 guilty, 1 not guilty) at `now`.
    void ReactTo(int juror, int verdict, uint32_t now) {
        polled_ = juror;
        jurorVerdicts_[juror] = static_cast<uint8_t>(verdict);
        DefendantReacts(now);
    }
    // Juror `juror` deliberating from `now`, then updated once 200 ms on (the "Hmm" of jurors 1 to 3).
    void Deliberate(int juror, uint32_t now) {
        polled_ = juror;
        jurors_[juror] = SivvermoorJurorLook{};
        deliberating_ = 1;
        verdictShown_ = paying_ = 0;
        phaseStart_ = now;
        PollJuror(now + 200);
    }
    // Juror `juror`'s verdict `verdict` (0 guilty, 1 not guilty) given at `now`.
    void GiveVerdictOf(int juror, int verdict, uint32_t now) {
        polled_ = juror;
        jurorVerdicts_[juror] = static_cast<uint8_t>(verdict);
        GiveVerdict(now);
    }
    const std::string& CounterLoopName() const { return creditCounter_.loopSoundName; }
    const std::string& CounterEndName() const { return creditCounter_.endSoundName; }
    VarnixSample* DefendantVoice() const { return defendantVoice_.get(); }
    const VarnixTextArea* PayoutArea(int juror) const { return payoutAreas_[juror].get(); }
    const VarnixTextArea* BottomArea(int k) const { return bottomAreas_[k].get(); }
    const VarnixTextArea* TotalArea() const { return totalArea_.get(); }
    const VarnixTextArea* CellArea(int reel, int row) const { return cellAreas_[reel][row - 1].get(); }
};

namespace SivvermoorTesting {

namespace V = VideoSlotSivvermoorTables;
using VS = VideoSlotSivvermoor;

// A window that pays nothing and starts nothing.
const SivvermoorProbe::Window Quiet = {{{V::SymbolBailiff, V::SymbolEvidence, V::SymbolJudge, V::SymbolLawBook, V::SymbolVulture},
                                        {V::SymbolJudge, V::SymbolLawBook, V::SymbolVulture, V::SymbolBailiff, V::SymbolEvidence},
                                        {V::SymbolVulture, V::SymbolBailiff, V::SymbolEvidence, V::SymbolJudge, V::SymbolLawBook}}};

// `n` Scatters (3..5) in row 1 of reels 1.., nothing paid.
inline SivvermoorProbe::Window ScattersInView(int n) {
    SivvermoorProbe::Window w = Quiet;
    for (int r = 0; r < n; ++r)
        w[0][static_cast<size_t>(r)] = V::SymbolScatter;
    return w;
}

// The Bonus symbol on reels 1, 3 and 5 of row 3, nothing paid.
inline SivvermoorProbe::Window BonusInView() {
    SivvermoorProbe::Window w = Quiet;
    w[2][0] = w[2][2] = w[2][4] = V::SymbolBonus;
    return w;
}

// The gavel stepped once more than 67 ms after its last step.
inline uint32_t StepGavel(SivvermoorProbe& m, uint32_t now) {
    now += 68;
    m.UpdateGavelAt(now);
    return now;
}

// The jury updated every `stepMs` from `now` until its state leaves `state` (at most `limit` updates).
inline uint32_t UpdateWhile(SivvermoorProbe& m, uint32_t now, int32_t state, uint32_t stepMs = 70, int limit = 2000) {
    for (int i = 0; i < limit && m.GetJuryState() == state; ++i) {
        now += stepMs;
        m.UpdateJuryAt(now, 0, 0);
    }
    return now;
}

// From the court in session (the charges read at a click 1100 ms after the fade began) or the charges'
// reading to the verdict's question; returns the time it shows.
inline uint32_t ToTheVerdict(SivvermoorProbe& m, uint32_t now) {
    if (m.GetJuryState() == VS::JuryCourtInSession) {
        now = m.FadeStart() + 1100;
        m.UpdateJuryAt(now, 0, 0);
        m.OnJuryClick(0, 0, now);
    }
    EXPECT_EQ(m.GetJuryState(), VS::JuryReadCharges);
    now = UpdateWhile(m, now, VS::JuryReadCharges, 60);
    EXPECT_EQ(m.GetJuryState(), VS::JuryAwaitVerdict);
    return now;
}

// Jurors of the case's verdict `verdict` (0 guilty, 1 not guilty) in button order.
inline std::vector<int> JurorsSaying(const SivvermoorProbe& m, int verdict) {
    std::vector<int> jurors;
    for (int j = 0; j < 6; ++j)
        if (m.GetJurorVerdict(j) == verdict) jurors.push_back(j);
    return jurors;
}

// One case by clicks from the court in session or the charge's reading: the verdict, then the jurors
// polled in order; returns the time once the case's end shows (or the bonus has ended).
inline uint32_t PlayCase(SivvermoorProbe& m, uint32_t now, int verdict, const std::vector<int>& jurors) {
    now = ToTheVerdict(m, now);
    if (verdict == 0) {
        m.OnJuryClick(V::GuiltyButton[0], V::GuiltyButton[1], now);
    } else {
        m.OnJuryClick(V::NotGuiltyButton[0], V::NotGuiltyButton[1], now);
    }
    EXPECT_EQ(m.GetPlayerVerdict(), verdict);
    now = UpdateWhile(m, now, VS::JuryVerdictChosen, 100);
    now = UpdateWhile(m, now, VS::JuryShowJurors, 100);
    for (int j : jurors) {
        EXPECT_EQ(m.GetJuryState(), VS::JuryChooseJuror);
        m.OnJuryClick(V::JurorButtonRects[j][0] + 1, V::JurorButtonRects[j][1] + 1, now);
        EXPECT_EQ(m.GetPolledJuror(), j);
        now = UpdateWhile(m, now, VS::JuryPollJuror);
    }
    now = UpdateWhile(m, now, VS::JuryGavelVerdict);
    return now;
}

// The generator's next outputs are exactly `draws`, in order.
inline void PrimeDraws(const std::vector<uint32_t>& draws) {
    SeedRandom(1);
    RandomState state = GetRandomState();
    state.position = 0;
    for (size_t i = 0; i < draws.size() && i < static_cast<size_t>(RandomStateWords); ++i)
        state.words[i] = RandomPriming::Untemper(draws[i]);
    SetRandomState(state);
}

// Whether the win list holds a record with this text.
inline bool HasRecord(const SivvermoorProbe& m, const std::string& text) {
    for (const WinRecord& win : m.GetWins())
        if (win.text == text) return true;
    return false;
}

// The player's stored record of the machine in one money world, through the real store.
inline std::vector<uint8_t> ReadSivvermoorRecord(HeadlessMachineDriver& driver, bool dream = false) {
    std::vector<uint8_t> record(VS::StatsRecordSize, 0);
    EXPECT_EQ(driver.Stats().ReadStats(VS::GameId, driver.PlayerId(), record.data(), VS::StatsRecordSize, dream),
              VS::StatsRecordSize);
    return record;
}

// A jury bonus with no juror agreeing in its first case: 3 x T. The bonus is opened on the window of
// three Bonus symbols and played by clicks; the bonus screen closes and the spin is evaluated.
inline bool PlayNoMajorityBonus(HeadlessMachineDriver& driver, SivvermoorProbe& m) {
    m.SetWindow(BonusInView());
    m.OpenBonus();
    if (m.GetJuryState() != VS::JuryCourtInSession) return false;
    const std::vector<int> guilty = JurorsSaying(m, 0);
    const int verdict = guilty.size() >= 3 ? 1 : 0;
    const std::vector<int> others = JurorsSaying(m, verdict == 0 ? 1 : 0);
    uint32_t now = PlayCase(m, m.FadeStart(), verdict, {others[0], others[1], others[2]});
    if (m.GetJuryState() != VS::JuryNoMajority) return false;
    m.OnJuryClick(0, 0, now);
    driver.Frame();
    return m.GetJuryState() == VS::JuryIdle;
}

} // namespace SivvermoorTesting

inline std::string SivvermoorProbe::CellText(int reel, int row) const {
    const VarnixTextArea* area = cellAreas_[reel][row - 1].get();
    return area ? area->GetText() : std::string();
}
