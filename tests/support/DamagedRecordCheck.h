#pragma once
// The damaged or odd-sized statistics records a machine must load safely, and the check every
// machine runs over them: records of random bytes, files too short and too long, and records whose
// denomination index lies outside 0..11 (12 and -1) with a bonus counter of 7 at byte 80 and, in a
// record of 112 bytes or more, 5 rounds at byte 88 and a total of 1,234 at byte 104 that the machine
// must keep.
#include "support/HeadlessMachineDriver.h"
#include "progress/StatsPageBuilders.h"
#include "progress/StatsPageLines.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

struct DamagedRecordCase {
    std::string name;
    std::vector<uint8_t> bytes;
    bool badDenomination = false;
};

// Four records of random bytes of the record's size (drawn from `seed`), files of 10, `shortSize`
// and 300 bytes, and the two records with a denomination index out of range.
inline std::vector<DamagedRecordCase> DamagedRecordCases(int size, uint32_t seed, int shortSize = 88) {
    std::mt19937 gen(seed);
    std::vector<DamagedRecordCase> cases;
    for (int i = 0; i < 4; ++i) {
        std::vector<uint8_t> random(static_cast<size_t>(size));
        for (uint8_t& b : random)
            b = static_cast<uint8_t>(gen());
        cases.push_back({"random bytes", random});
    }
    cases.push_back({"ten bytes", std::vector<uint8_t>(10, 0xFF)});
    cases.push_back({std::to_string(shortSize) + " bytes", std::vector<uint8_t>(static_cast<size_t>(shortSize), 0x7F)});
    cases.push_back({"300 bytes", std::vector<uint8_t>(300, 0x01)});
    for (int32_t index : {12, -1}) {
        std::vector<uint8_t> record(static_cast<size_t>(size), 0);
        LittleEndian::Put32(record, 64, static_cast<uint32_t>(index));
        record[80] = 7;
        // The first feature block, where the record has one (an 88-byte record ends at the counters).
        if (size >= 112) {
            LittleEndian::Put32(record, 88, 5);
            LittleEndian::Put64(record, 104, 1234);
        }
        cases.push_back({"denomination " + std::to_string(index), record, true});
    }
    return cases;
}

// Appends files of random bytes, one of each size in `sizes` in turn, drawn from one generator seeded
// with `seed` and named "<size> random bytes": a machine's own odd sizes beside the shared cases.
inline void AppendRandomByteCases(std::vector<DamagedRecordCase>& cases, const std::vector<int>& sizes, uint32_t seed) {
    std::mt19937 gen(seed);
    for (int size : sizes) {
        std::vector<uint8_t> bytes(static_cast<size_t>(size));
        for (uint8_t& b : bytes)
            b = static_cast<uint8_t>(gen());
        cases.push_back({std::to_string(size) + " random bytes", bytes});
    }
}

// What a machine adds to the shared check: cases of its own, its own counters in the records with a
// denomination out of range, a driver set up its way, a look at the machine right after the load, its
// own play, and a look at the record written back.
template <typename Probe> struct DamagedRecordOptions {
    int shortSize = 88;
    // Out-of-range denomination indexes besides 12 and -1.
    std::vector<int32_t> moreBadDenominations;
    // Writes the machine's own counters into each record whose denomination is out of range (the
    // shared ones are already in it); the load must keep them.
    std::function<void(std::vector<uint8_t>& record)> markBadDenomination;
    // Files of the machine's own, loaded and played like the shared ones.
    std::vector<DamagedRecordCase> moreCases;
    HeadlessMachineDriver::Options driver = UndrawnDriverOptions();
    // Right after the load and the first frame, with the file as it was stored.
    std::function<void(const DamagedRecordCase&, HeadlessMachineDriver&, Probe&)> loaded;
    // How the machine plays after the load; by default $5 inserted and a maximum bet played to its end.
    std::function<void(HeadlessMachineDriver&, Probe&)> play;
    // Each case with the record written back.
    std::function<void(const DamagedRecordCase&, const std::vector<uint8_t>& written)> check;
    // The machine's statistics page, built over each file as stored (cut or padded with zeros to the
    // record's size): it must print its rows whatever the bytes hold.
    BuildStatsPageFunction page = nullptr;
    // The record written back after a denomination out of range still holds the shared counters it
    // was stored with (7 at byte 80, 5 rounds at 88, 1,234 at 104): the play after the load won no
    // feature round.
    bool keepsSharedCounters = false;

    static HeadlessMachineDriver::Options UndrawnDriverOptions() {
        HeadlessMachineDriver::Options options;
        options.draw = false;
        return options;
    }
};

// Stores each damaged record for the machine `Probe` (which answers BonusRounds()) and loads it:
// the denomination index comes up in range (0 when the stored one was out of range, the rest of
// that record kept), the machine draws what it loaded, plays and writes a whole record back (no
// longer) with an index in range.
// What the record holds is drawn in the first frame after the load and in the last of the spin; the
// frames between them draw the reels turning, as the machine's other tests do, so they do not draw
// here (under the sanitizers that would be most of the test's time).
template <typename Probe>
void ExpectDamagedRecordsLoadSafely(int gameId, int size, uint32_t seed, const DamagedRecordOptions<Probe>& with) {
    std::vector<DamagedRecordCase> cases = DamagedRecordCases(size, seed, with.shortSize);
    for (int32_t index : with.moreBadDenominations) {
        std::vector<uint8_t> record = cases.back().bytes;
        LittleEndian::Put32(record, 64, static_cast<uint32_t>(index));
        cases.push_back({"denomination " + std::to_string(index), record, true});
    }
    for (DamagedRecordCase& c : cases)
        if (c.badDenomination && with.markBadDenomination) with.markBadDenomination(c.bytes);
    cases.insert(cases.end(), with.moreCases.begin(), with.moreCases.end());
    for (const DamagedRecordCase& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessMachineDriver driver(with.driver);
        ASSERT_EQ(driver.Stats().WriteStats(gameId, driver.PlayerId(), c.bytes.data(), static_cast<int>(c.bytes.size()),
                                            false),
                  1);
        auto* m = driver.Start<Probe>();
        ASSERT_TRUE(driver.Load());
        driver.Draw().BeginFrame();
        m->Draw();
        EXPECT_GE(m->GetDenominationIndex(), 0);
        EXPECT_LT(m->GetDenominationIndex(), 12);
        if (c.badDenomination) {
            EXPECT_EQ(m->GetDenominationIndex(), 0);
            EXPECT_EQ(m->BonusRounds(), 7) << "the rest of the record is kept";
        }
        if (with.loaded) with.loaded(c, driver, *m);
        if (with.play) {
            with.play(driver, *m);
        } else {
            ASSERT_TRUE(driver.Insert("5"));
            ASSERT_TRUE(driver.MaxBet());
            ASSERT_TRUE(driver.WaitForIdle());
        }
        driver.Draw().BeginFrame();
        m->Draw();
        EXPECT_GT(driver.Draw().GetQuads().size(), 0u) << "the machine drew nothing";
        driver.Leave();
        std::vector<uint8_t> record(static_cast<size_t>(size) + 16, 0);
        EXPECT_EQ(driver.Stats().ReadStats(gameId, driver.PlayerId(), record.data(), size + 16, false), size);
        record.resize(static_cast<size_t>(size));
        EXPECT_GE(static_cast<int32_t>(LittleEndian::Get32(record, 64)), 0);
        EXPECT_LT(static_cast<int32_t>(LittleEndian::Get32(record, 64)), 12);
        if (with.page) {
            std::vector<uint8_t> stored = c.bytes;
            stored.resize(static_cast<size_t>(size), 0);
            StatsPageLines lines;
            with.page(stored.data(), &lines, 1, 1, 1, 1);
            EXPECT_FALSE(lines.Texts().empty()) << "the page printed nothing";
        }
        if (with.keepsSharedCounters && c.badDenomination) {
            EXPECT_EQ(record[80], 7);
            EXPECT_EQ(LittleEndian::Get32(record, 88), 5u);
            EXPECT_EQ(LittleEndian::Get64(record, 104), 1234u);
        }
        if (with.check) with.check(c, record);
    }
}

// The shared check as most machines run it: `check` sees each case with the record written back.
template <typename Probe>
void ExpectDamagedRecordsLoadSafely(
    int gameId, int size, uint32_t seed, int shortSize = 88,
    const std::function<void(const DamagedRecordCase&, const std::vector<uint8_t>& written)>& check = {}) {
    DamagedRecordOptions<Probe> with;
    with.shortSize = shortSize;
    with.check = check;
    ExpectDamagedRecordsLoadSafely<Probe>(gameId, size, seed, with);
}
