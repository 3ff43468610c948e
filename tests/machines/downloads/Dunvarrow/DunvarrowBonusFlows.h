#pragma once
// The three Dunvarrow bonus games reached as a player reaches them (a trigger spin on quiet stops, the
// game opened by the engine after the trigger has shown), clicked through, and their prizes worked out
// apart from the machine: the same draws in the same order, from the prize tables as the games'
// rules give them.
//   Trigger stops (Real World, row 1): reels 1 and 3 at stop 3 (AirForceBonus, MarineBonus), reel 2 at 1,
//   reel 4 at 0, reel 5 at 3 (ArmyBonus), 11 (MarineBonus) or 34 (AirForceBonus). No line or scatter
//   pays on any of the three windows, so the spin's whole win is the bonus game's.
#include "engine/GUIEvent.h"
#include <gtest/gtest.h>
#include "engine/VarnixTextArea.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixUtilities.h"
#include "engine/RecordingDrawManager.h"
#include "support/HeadlessMachineDriver.h"
#include "support/ScriptedMovieDecoder.h"
#include "support/StandInManifestPaths.h"
#include "tests/machines/downloads/Dunvarrow/DunvarrowProbe.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>

// The probe with the bonus games' hands: the generator seeded as a game starts (so a case knows its
// draws), clicks at a point, and where the games' targets stand.
class DunvarrowBonusProbe : public DunvarrowProbe {
public:
    using DunvarrowProbe::DunvarrowProbe;
    using VideoSlotDunvarrow::PlayMarinesCreditsSound;

    uint32_t seedAtStart = 0; // 0: the generator is left as it stands

    void StartBonusGame() override {
        if (seedAtStart != 0) SeedRandom(seedAtStart);
        VideoSlotDunvarrow::StartBonusGame();
    }
    // A left release on the bonus panel with the mouse at (x, y).
    void ClickAt(float x, float y) {
        SetMousePosition(x, y);
        GUIEvent event;
        event.controlName = BonusInputName;
        event.eventCode = GUIEventLeftReleased;
        OnBonusInputCallback(this, event);
    }
    void ClickAt(const VarnixPoint& p) { ClickAt(p.x, p.y); }
    void ClickNowhere() { ClickAt(0.01f, 0.99f); }
    VarnixPoint VehicleCentre(int vehicle) const { return {marinesTargets_[vehicle].x, marinesTargets_[vehicle].y}; }
    VarnixPoint ArmyTargetCentre(int target) const {
        const VarnixRect& r = armyRects_[target];
        return {r.x + r.width / 2.0f, r.y + r.height / 2.0f};
    }
    VarnixPoint JetCentre(int jet) const {
        return {airForceTargets_[jet].jetSprite.x, airForceTargets_[jet].jetSprite.y};
    }
    void SetMarinesHits(int hits) { marinesHits_ = hits; }
    bool IsSniperMoviePlaying() const { return armySniperVideo_ && armySniperVideo_->IsPlaying(); }
    void SetMissilesLeft(int missiles) { missilesLeft_ = missiles; }
    void SetJetKind(int jet, int kind) { airForceTargets_[jet].kind = kind; }
    std::string JetAwardString(int jet) const {
        return airForceJetAwardTexts_[jet] ? airForceJetAwardTexts_[jet]->GetText() : std::string();
    }
    // The first jet ready to be picked, -1 none.
    int FirstReadyJet() const {
        for (int k = 0; k < 5; ++k)
            if (airForceTargets_[k].state == JetStateReady) return k;
        return -1;
    }
    bool AllJetsAtTheirPoints() const {
        for (const AirForceTarget& jet : airForceTargets_)
            if (jet.state != JetStateReady) return false;
        return true;
    }
    // The first vehicle / target / jet not yet destroyed, shot or hit, in its own order.
    int FirstIntactVehicle() const {
        for (int i = 0; i < 18; ++i)
            if (!marinesTargetHit_[i]) return i;
        return -1;
    }
};

namespace DunvarrowBonusFlows {

// Every movie the machine opens plays a scripted stand-in (24 frames) while this lives.
struct ScriptedMovies {
    ScriptedMovies() {
        Platform::SetMovieDecoderFactory([]() -> std::unique_ptr<Platform::MovieDecoder> {
            return std::make_unique<ScriptedMovieDecoder>(24, 16, 16);
        });
    }
    ~ScriptedMovies() { Platform::SetMovieDecoderFactory(nullptr); }
    ScriptedMovies(const ScriptedMovies&) = delete;
    ScriptedMovies& operator=(const ScriptedMovies&) = delete;
};

using Stops = DunvarrowProbe::Stops;
constexpr Stops ArmyStops{3, 1, 3, 0, 3};
constexpr Stops MarinesStops{3, 1, 3, 0, 11};
constexpr Stops AirForceStops{3, 1, 3, 0, 34};
// 1 credit on 20 lines.
constexpr int64_t TotalBet = 20;

inline bool FramesUntil(HeadlessMachineDriver& driver, const std::function<bool()>& done, int limit = 20000) {
    for (int i = 0; i < limit; ++i) {
        if (done()) return true;
        driver.Frame();
    }
    return done();
}

// A field of a record, as the machine writes it (little-endian).
inline int32_t Record32(const uint8_t* record, int at) {
    int32_t v = 0;
    std::memcpy(&v, record + at, sizeof v);
    return v;
}
inline int64_t Record64(const uint8_t* record, int at) {
    int64_t v = 0;
    std::memcpy(&v, record + at, sizeof v);
    return v;
}

// The game's block of the record holds one round of `total` (its total and its largest), the other
// two bonus games' blocks none.
inline void ExpectOneRoundInItsBlockOnly(const uint8_t* record, int block, int64_t total) {
    EXPECT_EQ(Record32(record, block), 1);
    EXPECT_EQ(Record64(record, block + 8), total);
    EXPECT_EQ(Record64(record, block + 16), total);
    for (int other : {88, 112, 136}) {
        if (other != block) {
            EXPECT_EQ(Record32(record, other), 0) << "the block at " << other;
        }
    }
}

// The game paid once with the spin that won it: one "Bonus Game Paid:" record of `ledger`, the
// credits the spin's bet and the game leave, and the game's block of the session.
inline void ExpectPaidOnceWithItsSpin(DunvarrowBonusProbe& m, int64_t ledger, int64_t creditsBefore, int block) {
    int paid = 0;
    for (const WinRecord& win : m.GetWins())
        if (win.text.rfind("Bonus Game Paid:", 0) == 0) {
            ++paid;
            EXPECT_EQ(win.amount, ledger);
        }
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(m.GetCredits(), creditsBefore - TotalBet + ledger);
    const uint8_t* session = m.GetSessionStats();
    ASSERT_NE(session, nullptr);
    ExpectOneRoundInItsBlockOnly(session, block, ledger);
}

// The machine loaded with $20 in, 1 credit on each of the 20 lines: the bonus games' tests start here.
class BonusGameTest : public ::testing::Test {
protected:
    HeadlessMachineDriver driver{HeadlessOptions::Undrawn().Developer()};
    DunvarrowBonusProbe* m = nullptr;
    int64_t balance = 0; // the real-world balance on disk before the money went in
    int64_t cents = 0;   // of a credit

    void SetUp() override {
        m = driver.Start<DunvarrowBonusProbe>();
        ASSERT_TRUE(driver.Load());
        balance = driver.RealBalanceOnDisk();
        ASSERT_TRUE(driver.Insert("20"));
        cents = DenominationValues[m->GetDenominationIndex()];
        m->SetBetAndLines(1, 20);
    }
};

// The game of the branch on `stops` opened by a paid spin; the generator seeded with `seed` at its start.
inline bool OpenBySpin(HeadlessMachineDriver& driver, DunvarrowBonusProbe& m, const Stops& stops, uint32_t seed,
                       int startState) {
    m.seedAtStart = seed;
    m.QueueStops(stops);
    if (!driver.Spin()) return false;
    return FramesUntil(driver, [&] { return m.GetBonusState() == startState; });
}

// --- the Marines: 18 kinds (draw & 7), then each shell's hit (draw % 100 < 65) -------------------------
struct MarinesDraws {
    std::array<int, 18> kinds{};
    std::array<bool, 7> hits{};
    int hitCount = 0;
};

// The draws of a seed, worked on the shared generator and the generator put back as it stood.
inline MarinesDraws MarinesFromSeed(uint32_t seed) {
    const RandomState before = GetRandomState();
    SeedRandom(seed);
    MarinesDraws d;
    for (int& kind : d.kinds)
        kind = static_cast<int>(RandomUInt32() & 7u);
    for (bool& hit : d.hits) {
        hit = RandomUInt32() % 100u < 65u;
        d.hitCount += hit ? 1 : 0;
    }
    SetRandomState(before);
    return d;
}

// The k-th hit pays rung k of 1, 2, 3, 5, 8, 15, 20 total bets.
inline int64_t MarinesRung(int k) {
    static const int64_t Rungs[7] = {1, 2, 3, 5, 8, 15, 20};
    return Rungs[k] * TotalBet;
}

inline int64_t MarinesLedger(const MarinesDraws& d) {
    int64_t total = 0;
    for (int k = 0; k < d.hitCount; ++k)
        total += MarinesRung(k);
    return total;
}

// Every picture of the manifest given an image (8 x 8) in the recording draw manager, so that draws of
// them are recorded; the quads of one texture in the last frame.
inline void AddBonusImages(HeadlessMachineDriver& driver) {
    for (const std::string& name : ManifestPaths("machines/downloads/Dunvarrow/VideoSlotDunvarrow.assets")) {
        const bool image = name.find(".png") != std::string::npos || name.find(".jpg") != std::string::npos;
        if (image && name.rfind("Downloads/Downloads10/Dunvarrow/Gfx/Bonus/", 0) == 0)
            driver.Draw().AddImageFile(name, 8, 8);
    }
}

inline int QuadsOf(HeadlessMachineDriver& driver, const std::string& texture) {
    int n = 0;
    for (const auto& quad : driver.Draw().GetQuads())
        n += quad.textureName == texture ? 1 : 0;
    return n;
}

const std::string BonusArt = "Downloads/Downloads10/Dunvarrow/Gfx/Bonus/";

// A seed from `from` on whose Marines draws hold exactly `hits` hits.
inline uint32_t MarinesSeedWithHits(int hits, uint32_t from = 1) {
    for (uint32_t seed = from;; ++seed)
        if (MarinesFromSeed(seed).hitCount == hits) return seed;
}

// --- the Army: the scope's first sway (two fractions), then each target's ring from its table -------
inline int ArmyMultiplier(int target) {
    static const int Multipliers[10] = {1, 3, 2, 3, 1, 3, 2, 1, 2, 3};
    return Multipliers[target];
}

inline std::array<int, 10> ArmyRingsFromSeed(uint32_t seed) {
    static const int A[20] = {4, 4, 3, 3, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0};
    static const int B[20] = {4, 4, 4, 4, 4, 4, 4, 3, 3, 3, 3, 3, 3, 2, 2, 2, 2, 1, 1, 0};
    static const int C[20] = {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 3, 2, 1, 0};
    static const int* const Tables[10] = {A, C, B, C, A, C, B, A, B, C};
    const RandomState before = GetRandomState();
    SeedRandom(seed);
    RandomFraction();
    RandomFraction();
    std::array<int, 10> rings{};
    for (int t = 0; t < 10; ++t)
        rings[static_cast<size_t>(t)] = Tables[t][RandomUInt32() % 20u];
    SetRandomState(before);
    return rings;
}

// Ring 0 pays 10 total bets, then 6, 4, 2, 1; times the target's multiplier.
inline int64_t ArmyPrize(int ring, int target) {
    static const int64_t Rings[5] = {10, 6, 4, 2, 1};
    return Rings[ring] * ArmyMultiplier(target) * TotalBet;
}

// --- the Air Force: a wave's bob heights (five fractions), its kinds shuffled by 500 pairs of draws,
// then each jet's prize from the wave's row ------------------------------------------------------------
struct Wave {
    std::array<int, 5> kinds{};
    std::array<int64_t, 5> awards{}; // credits, before doubling
};

inline Wave WaveFromGenerator(int level) {
    static const int FirstKinds[5] = {0, 0, 2, 1, 2};
    static const int LaterKinds[5] = {0, 0, 1, 1, 1};
    static const int64_t FirstRow[10] = {2, 2, 2, 2, 3, 3, 3, 3, 4, 5};
    static const int64_t LaterRow[10] = {4, 4, 5, 5, 6, 6, 7, 8, 10, 15};
    Wave w;
    for (int k = 0; k < 5; ++k)
        RandomFraction();
    for (int k = 0; k < 5; ++k)
        w.kinds[static_cast<size_t>(k)] = level == 1 ? FirstKinds[k] : LaterKinds[k];
    for (int n = 0; n < 500; ++n) {
        const uint32_t i = RandomUInt32() % 5u;
        const uint32_t j = RandomUInt32() % 5u;
        std::swap(w.kinds[i], w.kinds[j]);
    }
    for (int k = 0; k < 5; ++k)
        w.awards[static_cast<size_t>(k)] = (level == 1 ? FirstRow : LaterRow)[RandomUInt32() % 10u] * TotalBet;
    return w;
}

// What a hit on a jet pays: its prize, twice its prize, or nothing for an Advance.
inline int64_t JetPay(const Wave& w, int jet) {
    const int kind = w.kinds[static_cast<size_t>(jet)];
    return kind == 0 ? w.awards[static_cast<size_t>(jet)] : kind == 1 ? 2 * w.awards[static_cast<size_t>(jet)] : 0;
}

// The missiles left fired at once at the first jets not yet hit; an Advance hit with a missile still
// left brings the next wave, drawn from the generator as it stands.
inline int64_t AirForceAtOnce(Wave wave, std::array<bool, 5> hit, int missiles, int level) {
    int64_t total = 0;
    while (missiles > 0) {
        int jet = 0;
        while (jet < 5 && hit[static_cast<size_t>(jet)])
            ++jet;
        if (jet == 5) break;
        --missiles;
        hit[static_cast<size_t>(jet)] = true;
        total += JetPay(wave, jet);
        if (wave.kinds[static_cast<size_t>(jet)] == 2 && missiles > 0) {
            wave = WaveFromGenerator(++level);
            hit = {};
        }
    }
    return total;
}

} // namespace DunvarrowBonusFlows
