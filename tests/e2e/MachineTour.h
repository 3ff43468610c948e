#pragma once
// The machines' tour: one running game visits every machine in turn, each visit a test of the
// suite MachineTour (one TEST_F a machine, in the machine's own e2e file). Starting the game is
// the costly part of an end-to-end check, so the suite starts it once: the staged game root,
// developer mode on (the "KMZ470.bin" marker: the machines log where they are), the frame rate
// FramesPerSecond with one frame in DrawOneFrameIn drawn, one player with TourCents in each money
// world, and the game waiting in the lobby.
//
// The game also measures how well the texts of each machine read (app/TextContrastCheck.h; the
// developer's file "KMZ470.texts"): its main screen as the visit's first money goes in and the win
// of its first paying spin the visit watches (not one the insta-spin passes over). A visit fails for
// every text below 3:1, whose letters cannot be found, that is no letters (a solid block) or that is
// not shown (but for one covered on purpose by what support/TextCheckLines.h lists), and when it
// measured no text at all; it says what it measured.
//
// A visit starts in the lobby (its centre view) and ends there, cashed out: it opens its machine
// (from its lobby place or the downloads pop-up), inserts money, plays a developer outcome and a
// paid spin, cashes out and checks the balance and the statistics record the machine stored. What
// a visit reads of the game's log is what the game logged since the visit began (Log, WaitForLog
// and the visit driver's counts), and the balances it checks are the change since it began, so the
// visits do not see each other. A visit that fails leaves the game where it stopped: the next one
// starts the game again. Every picture a visit asks for must be in the staged root (a stand-in, when
// the original is not there). The suite ends by closing the window, which must end the game with 0.
//
// ctest runs the suite as one test a shard (scripts/test.sh spreads the shards over its lanes);
// `e2e_tests --gtest_filter=MachineTour.Ennisk` runs one visit on its own.
#include "e2e/MachineVisit.h"
#include "e2e/RunningGame.h"
#include "e2e/ScreenImage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class MachineTour : public ::testing::Test {
protected:
    static constexpr int64_t TourCents = 100000000; // $1,000,000.00 in each money world
    // The tour's game paces itself to this many frames a second (the developer's frame rate file):
    // half the work of 60, so that lanes of the test run fit beside each other on two cores.
    static constexpr int FramesPerSecond = 30;
    // Of those frames the game draws one in this many (the developer's draw rate file): drawing is
    // most of a frame's work under the software renderer, and the visits wait on the game's log,
    // not on its pictures (a screenshot waits RunningGame::ScreenshotSettleMs, several drawn frames,
    // before it looks). Measured on four visits, a frame drawn costs about 14 ms of a core: one in
    // eight takes a quarter less of a core than one in four, and half less than one in two.
    static constexpr int DefaultDrawOneFrameIn = 8;
    // DefaultDrawOneFrameIn, or the count VARNIX_TOUR_DRAW names (1 to 8).
    static int DrawOneFrameIn();
    // The game's clock runs this many times as fast as real time (the developer's clock speed
    // file): spins, count-ups, triggers and fades take a quarter of their time.
    static constexpr int DefaultClockSpeed = 4;
    // DefaultClockSpeed, or the speed VARNIX_TOUR_SPEED names (to watch a visit at 1, real time).
    static int ClockSpeed();

    static void SetUpTestSuite();
    static void TearDownTestSuite();
    static void ExpectOneFrameInNDrawn();
    void SetUp() override;
    void TearDown() override;

    // What the game logged since this visit began, after what a failed SpinOntoStops met.
    std::string Log() const { return visit_.Missed() + game_.Log(); }
    bool WaitForLog(const std::string& text, int timeoutMs = 30000, size_t times = 1) {
        return game_.WaitForLog(text, timeoutMs, times);
    }
    void Screenshot(const std::string& name) { EXPECT_TRUE(game_.Screenshot(name)) << name; }
    static void Pause(int ms) { MachineVisit::Pause(ms); }
    // A pause of `gameMs` of the game's clock (see ClockSpeed): for what the game does in its time.
    void PauseGameTime(int gameMs) const { visit_.PauseGameTime(gameMs); }
    // The colour most pixels of an area of a kept screenshot have.
    static ScreenImage::Rgb Colour(const std::string& shot, ScreenImage::Area area);

    // The player's statistics record of a machine in a money world (empty when there is none).
    std::vector<uint8_t> ReadStats(int gameId, bool dreamWorld) const;
    // Saves such a record before the machine is opened; false when it could not be written.
    bool WriteStats(int gameId, bool dreamWorld, const std::vector<uint8_t>& bytes) const;
    // How much each money world's balance changed since the visit began, in cents (what the
    // player record saved at the last cash-out holds).
    void BalanceChange(int64_t& dream, int64_t& real) const;
    // The world a machine was played in (the one of its two records that is there) and that
    // world's balance change; false, with a test failure, when the machine stored no record or
    // both, or the other world's balance changed.
    bool PlayedWorld(int gameId, bool& dreamWorld, int64_t& change) const;
    // After the cash-out, the machine's record of the world it played: `size` bytes, at least one
    // bet, and its money won less its money bet is the balance change the player record holds
    // (what the meters paid is what the statistics say). Empty, with a test failure, otherwise.
    std::vector<uint8_t> PlayedRecord(int gameId, size_t size) const;
    // Fixes the random seed of the next machine the game builds (the developer's seed file beside
    // the marker); the file goes when the visit ends.
    bool FixMachineSeed(uint32_t seed) const;

    static int PlayerId() { return playerId_; }

    RunningGame& game_ = *Game();
    MachineVisit& visit_ = *Visit();

private:
    static RunningGame* Game();
    static MachineVisit* Visit();
    // Starts the game and waits in the lobby; false when it got nowhere near it.
    static bool StartGame();
    void ReadBalances(int64_t& dream, int64_t& real) const;
    // Every picture the visit asked for was in the game root, and none was asked for without a
    // name: the game logs each one it cannot load ("Cannot load texture '<name>'", once a game).
    void ExpectEveryPictureFound() const;
    // Every text the game measured in this visit reads at 3:1 or better, is letters and is shown (or
    // covered on purpose), and the visit measured at least one; the screens measured and their texts
    // are counted for the tour's closing line.
    void ExpectEveryTextReadable() const;
    // Every machine whose main screen the visit measured had a paying spin's win display measured
    // too, unless the visit turned the watch off (a machine that never pays).
    void ExpectAWinDisplayMeasured() const;

    static inline int playerId_ = -1;
    static inline bool staged_ = false;
    // Set when a visit failed or the game stopped: the next visit starts it again.
    static inline bool restart_ = true;
    // Over the whole tour: the screens whose texts were measured, the texts measured, those whose
    // letters could not be found, those not on the screen (and of them those covered on purpose),
    // those that are no letters and those below 3:1.
    static inline int textScreens_ = 0;
    static inline int textsMeasured_ = 0;
    static inline int textsNotMeasured_ = 0;
    static inline int textsNotShown_ = 0;
    static inline int textsCoveredOnPurpose_ = 0;
    static inline int textsNotLetters_ = 0;
    static inline int textsBelow_ = 0;
    int64_t dreamBefore_ = 0;
    int64_t realBefore_ = 0;
};
