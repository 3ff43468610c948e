// The Ravolet machine's sounds: the reel-stop cues (scatters while three are still possible, the
// free-spin pair outside free spins, the three towers) as each reel stops, the win sound of the
// largest line win, the names the engine asks for, and every sample opened on a file of the
// stand-in manifest.
#include "machines/downloads/Ravolet/VideoSlotRavolet.h"

#include "platform/TestSoundDevice.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"
#include "tests/machines/downloads/Ravolet/RavoletPresentationProbe.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

namespace T = VideoSlotRavoletTables;

namespace {

// The same folder in two spellings: SoundRoot as the manifest lists its paths, Sounds with the
// "../../" that the machine puts in front of the names it gives out. Comparing a machine's name
// with a manifest path needs that prefix removed first.
const std::string SoundRoot = "Slots/Downloads/Downloads08/Ravolet/Sounds/";
const std::string Sounds = std::string("../../") + SoundRoot;

// The driver's options with every sound file of the machine's manifest in the game root, so that
// each sample the machine opens on one of them has a voice.
HeadlessMachineDriver::Options WithMachineSounds() {
    // Only paths that begin with SoundRoot are added, since rfind with position 0 matches at the
    // start or not at all. They go in as the manifest spells them, without "../../".
    HeadlessMachineDriver::Options options = HeadlessOptions::Undrawn();
    for (const std::string& path : ManifestPaths(ManifestName))
        if (path.rfind(SoundRoot, 0) == 0) options.soundFiles.push_back(path);
    return options;
}

// How often the sample has been started, or -1 when the sample is null or the device has no voice
// for its stream. A result of 0 or more therefore also proves that the sample opened, which the
// tests below use as their check for that.
int Starts(HeadlessMachineDriver& driver, const VarnixSample* sample) {
    if (!sample) return -1;
    const Platform::TestSoundDevice::Voice* voice = driver.Sound()->FindVoice(sample->GetStream());
    return voice ? voice->startCount : -1;
}

// The cues that started while one reel stopped: "S1".."S5" scatter, "F1", "F2" free spins, "T1".."T3"
// towers.
std::vector<std::string> CuesOfStop(HeadlessMachineDriver& driver, RavoletPresentationProbe& m, int reel) {
    // The order in which the cues are pushed, S then F then T, is the order of the names returned
    // for one stop. An expected list with two cues must follow it, as in {"S1", "T1"}.
    struct Cue {
        std::string name;
        const VarnixSample* sample;
    };
    std::vector<Cue> cues;
    for (int n = 1; n <= 5; ++n)
        cues.push_back({"S" + std::to_string(n), m.ScatterCue(n)});
    for (int n = 1; n <= 2; ++n)
        cues.push_back({"F" + std::to_string(n), m.FreeSpinCue(n)});
    for (int n = 1; n <= 3; ++n)
        cues.push_back({"T" + std::to_string(n), m.TowerCue(n)});
    // The counts are taken before the stop and compared after it, because they keep growing over
    // the cases that share one driver. A cue without a voice reads -1 both times and so looks
    // silent.
    std::vector<int> before;
    for (const Cue& c : cues)
        before.push_back(Starts(driver, c.sample));
    m.PlayReelStopSound(reel);
    std::vector<std::string> started;
    for (size_t i = 0; i < cues.size(); ++i)
        if (Starts(driver, cues[i].sample) != before[i]) started.push_back(cues[i].name);
    return started;
}

// A payline record gets line index 0 and any other kind gets -1, the value for a win without a
// line. The count stays at 3 because the cases vary only kind, symbol and amount.
WinRecord Win(int kind, int symbol, int32_t amount) {
    WinRecord w;
    w.kind = kind;
    w.line = kind == WinKindPayline ? 0 : -1;
    w.count = 3;
    w.symbols = {symbol};
    w.amount = amount;
    return w;
}

} // namespace

TEST(VideoSlotRavoletSoundsTest, ReelStopCuesFollowTheSymbolsAsTheReelsStop) {
    HeadlessMachineDriver driver(WithMachineSounds());
    auto* m = driver.Start<RavoletPresentationProbe>();
    // Without this check a scatter cue that failed to open would read -1 before and after each
    // stop, and the cases that expect silence would pass for the wrong reason.
    for (int n = 1; n <= 5; ++n)
        ASSERT_GE(Starts(driver, m->ScatterCue(n)), 0) << "scatter cue " << n << " has no voice";
    using Stops = std::vector<std::vector<std::string>>;
    struct Case {
        const char* name;
        bool freeSpins;
        RavoletPresentationProbe::Window window;
        Stops cues; // by reel, in stop order
    };
    constexpr int S = T::SymbolScatter;
    // Plain symbols everywhere else: no tower, free-spin symbol or scatter.
    using Row = std::array<int, 5>;
    const Row top = {0, 1, 2, 3, 5};
    const Row bottom = {6, 8, 7, 4, 0};
    // A scatter sounds when the scatters so far, this one included, plus the reels still to stop
    // make at least three. On reels 0 and 4 the first gives 1 + 4 and sounds, the second 2 + 0 and
    // is silent; on reels 0, 3 and 4 the second gives 2 + 1 and sounds. The cue's number counts
    // scatters, not reels. The cop needs the prisoner before it, tower B needs A, and tower C
    // needs both.
    const Case cases[] = {
        {"scatters on reels 0, 1, 2", false, {top, Row({S, S, S, 1, 2}), bottom}, {{"S1"}, {"S2"}, {"S3"}, {}, {}}},
        {"a scatter on reel 3 alone", false, {top, Row({1, 2, 3, S, 2}), bottom}, {{}, {}, {}, {}, {}}},
        {"scatters on reels 0 and 4", false, {top, Row({S, 2, 3, 1, S}), bottom}, {{"S1"}, {}, {}, {}, {}}},
        {"five scatters", false, {top, Row({S, S, S, S, S}), bottom}, {{"S1"}, {"S2"}, {"S3"}, {"S4"}, {"S5"}}},
        {"reels 1 and 3", false, {top, Row({1, S, 3, S, 2}), bottom}, {{}, {"S1"}, {}, {"S2"}, {}}},
        {"reels 0, 3 and 4", false, {top, Row({S, 1, 2, S, S}), bottom}, {{"S1"}, {}, {}, {"S2"}, {"S3"}}},
        {"reels 2 and 4", false, {top, Row({1, 2, S, 3, S}), bottom}, {{}, {}, {"S1"}, {}, {}}},
        {"scatters in free spins", true, {top, Row({S, S, 1, S, 2}), bottom}, {{"S1"}, {"S2"}, {}, {"S3"}, {}}},
        {"free-spin prisoner and cop",
         false,
         {top, Row({T::SymbolFreeSpinPrisoner, 1, 2, 3, T::SymbolFreeSpinCop}), bottom},
         {{"F1"}, {}, {}, {}, {"F2"}}},
        {"the cop without the prisoner",
         false,
         {top, Row({1, 1, 2, 3, T::SymbolFreeSpinCop}), bottom},
         {{}, {}, {}, {}, {}}},
        {"the free-spin pair in free spins",
         true,
         {top, Row({T::SymbolFreeSpinPrisoner, 1, 2, 3, T::SymbolFreeSpinCop}), bottom},
         {{}, {}, {}, {}, {}}},
        {"towers A, B, C in any rows",
         false,
         {Row{T::SymbolTowerA, 1, 2, 3, 5}, Row({1, 2, 3, 5, 6}), Row{6, 8, T::SymbolTowerB, 4, T::SymbolTowerC}},
         {{"T1"}, {}, {"T2"}, {}, {"T3"}}},
        {"towers B and C without A",
         false,
         {top, Row({1, 2, T::SymbolTowerB, 5, T::SymbolTowerC}), bottom},
         {{}, {}, {}, {}, {}}},
        {"towers A and C without B",
         false,
         {top, Row({T::SymbolTowerA, 2, 3, 5, T::SymbolTowerC}), bottom},
         {{"T1"}, {}, {}, {}, {}}},
        {"a scatter and tower A on reel 0",
         false,
         {top, Row({T::SymbolTowerA, 1, 2, 3, 5}), Row{S, 8, 7, 4, 0}},
         {{"S1", "T1"}, {}, {}, {}, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The whole window is in place before the first stop, so a cue must depend on the reel
        // passed in and the ones before it, not on symbols further right.
        m->SetWindow(c.window);
        m->SetInFreeSpins(c.freeSpins);
        m->SetStopSoundCount(0); // as every spin starts
        Stops heard;
        // The reels are stopped from left to right, because the expected cues build on what
        // earlier reels showed.
        for (int reel = 0; reel < 5; ++reel)
            heard.push_back(CuesOfStop(driver, *m, reel));
        EXPECT_EQ(heard, c.cues);
        // The expected count comes from the names that begin with S, so free-spin and tower cues
        // must leave the machine's count alone. The case with a scatter and tower A on one reel
        // expects 1, not 2.
        int scatterCues = 0;
        for (const auto& stop : c.cues)
            for (const std::string& cue : stop)
                scatterCues += cue[0] == 'S' ? 1 : 0;
        EXPECT_EQ(m->GetFeatureStopSoundCount(), scatterCues) << "the count of the scatter cues of the spin";
    }
}

TEST(VideoSlotRavoletSoundsTest, TheLargestLineWinChoosesTheWinSound) {
    // No sound files are needed here, since only the chosen name is compared and no sample is
    // started.
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<RavoletPresentationProbe>();
    struct Case {
        const char* name;
        std::vector<WinRecord> wins;
        std::vector<std::string> sounds; // any of these ("" none)
        bool wildFlagAfter;
    };
    // On equal amounts the earlier record wins: Queen 50 before King 50 gives the Queen. Otherwise
    // the larger amount decides, wherever it stands. Records that cannot sound are passed over
    // rather than ending the search, so a tower line of 500 still leaves the Jack's 2 to choose
    // the sound. The bars' largest win is symbol 2 with 6, yet the expected file is the single
    // bar's.
    const Case cases[] = {
        {"Queen 50 before King 50",
         {Win(WinKindPayline, 8, 50), Win(WinKindPayline, 6, 50)},
         {"RavoletQueen.ogg"},
         true},
        {"King 50 before Queen 60",
         {Win(WinKindPayline, 6, 50), Win(WinKindPayline, 8, 60)},
         {"RavoletQueen.ogg"},
         true},
        {"the wild", {Win(WinKindPayline, 0, 20), Win(WinKindPayline, 15, 100)}, {"RavoletWild.ogg"}, false},
        {"the prisoner", {Win(WinKindPayline, 7, 75)}, {"RavoletPrisonerA.ogg"}, true},
        {"the bars",
         {Win(WinKindPayline, 1, 5), Win(WinKindPayline, 2, 6), Win(WinKindPayline, 3, 4)},
         {"RavoletBarSingle.ogg"},
         true},
        {"the cop", {Win(WinKindPayline, 4, 50)}, {"RavoletCopB1.ogg", "RavoletCopB2.ogg"}, true},
        {"the king", {Win(WinKindPayline, 6, 10)}, {"RavoletKing1.ogg", "RavoletKing2.ogg", "RavoletKing3.ogg"}, true},
        {"feature records only",
         {Win(WinKindScatterAnywhere, 14, 500), Win(WinKindScatterAnywhere, 12, 90)},
         {""},
         true},
        {"a tower's line is not sounded",
         {Win(WinKindPayline, 9, 500), Win(WinKindPayline, 5, 2)},
         {"RavoletJack.ogg"},
         true},
        {"a line of nothing", {Win(WinKindPayline, 0, 0)}, {""}, true},
        {"only line wins count",
         {Win(WinKindScatterAnywhere, 8, 500), Win(WinKindPayline, 5, 2)},
         {"RavoletJack.ogg"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m->SetWins(c.wins);
        // Set again for each case, because asking for the name can clear it: the wild's case
        // expects false afterwards. Reading the flag before the call would prove nothing.
        m->SetWildWinFlag(true);
        const std::string sound = m->GetWinSoundName();
        // A symbol with several recordings may answer with any of them, so one match is enough. An
        // empty expected name is compared as it is, without the folder in front.
        bool known = false;
        for (const std::string& s : c.sounds)
            known = known || sound == (s.empty() ? s : Sounds + s);
        EXPECT_TRUE(known) << sound;
        EXPECT_EQ(m->WildWinFlag(), c.wildFlagAfter);
    }
}

TEST(VideoSlotRavoletSoundsTest, EverySoundIsOneOfTheManifest) {
    const std::set<std::string> paths = ManifestPaths(ManifestName);
    HeadlessMachineDriver driver(WithMachineSounds());
    auto* m = driver.Start<RavoletPresentationProbe>();
    // The prefix test comes first, so substr(6) drops exactly the six characters of "../../" and
    // is not reached for a shorter name.
    auto listed = [&paths](const std::string& name) {
        return name.rfind("../../", 0) == 0 && paths.count(name.substr(6)) == 1;
    };
    for (int type :
         {SlotSoundIntro, SlotSoundSpinStart, SlotSoundReelStop, SlotSoundSmallJackpot, SlotSoundLargeJackpot})
        EXPECT_TRUE(listed(m->GetSoundName(type))) << type << " " << m->GetSoundName(type);
    // An empty name means no sound, so it is compared directly; listed() would reject it.
    EXPECT_EQ(m->GetSoundName(SlotSoundNone), "");
    EXPECT_EQ(m->GetReelSpinLoopName(), Sounds + "RavoletStoryboard.ogg");
    EXPECT_EQ(m->GetWildWinSoundName(), Sounds + "RavoletWild.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(T::SymbolScatter), Sounds + "RavoletScatter.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(T::SymbolTowerA), "");
    for (const std::string& name : {m->GetReelSpinLoopName(), m->GetWildWinSoundName()})
        EXPECT_TRUE(listed(name)) << name;
    // The counter: its own loop of 444 ms and its stinger at the end.
    const CreditCounterState& counter = m->GetCreditCounter();
    EXPECT_EQ(counter.loopSoundName, Sounds + "RavoletCounterLoop.ogg");
    EXPECT_EQ(counter.endSoundName, Sounds + "RavoletStinger.ogg");
    EXPECT_DOUBLE_EQ(counter.loopLength, 444.0);
    EXPECT_TRUE(counter.playEndSound);
    // These go through the engine's sample slots, which shows that the names checked above were
    // also opened and not merely returned.
    for (int slot : {SlotMachineBase::SampleReelSpinLoop, SlotMachineBase::SampleWildWin,
                     SlotMachineBase::SampleCreditCounterLoop, SlotMachineBase::SampleCreditCounterEnd})
        EXPECT_GE(Starts(driver, m->GetSample(slot)), 0) << "engine sample " << slot << " opened";
    // Every sample of the machine's own opened on a file the manifest made.
    for (int n = 1; n <= 5; ++n)
        EXPECT_GE(Starts(driver, m->ScatterCue(n)), 0) << "scatter cue " << n;
    for (int n = 1; n <= 3; ++n)
        EXPECT_GE(Starts(driver, m->TowerCue(n)), 0) << "tower cue " << n;
    for (int n = 1; n <= 2; ++n)
        EXPECT_GE(Starts(driver, m->FreeSpinCue(n)), 0) << "free-spin cue " << n;
    const auto features = m->FeatureSamples();
    // The fixed size keeps the loop below from passing on an empty or shortened list. Each entry
    // pairs a bare file name with its sample, so SoundRoot is added before the manifest is asked.
    EXPECT_EQ(features.size(), 22u);
    for (const auto& [file, sample] : features) {
        EXPECT_EQ(paths.count(SoundRoot + file), 1u) << file;
        EXPECT_GE(Starts(driver, sample), 0) << file;
    }
    // This has to stay last: after the release the cue getters return null, for which Starts gives
    // -1, and the checks above would fail.
    m->ReleaseSounds();
    EXPECT_EQ(m->ScatterCue(1), nullptr);
    EXPECT_TRUE(m->FeatureSamples().empty());
}
