/*
 * Runs the loading, evaluation, free spins and sounds of a five-reel video slot with hearts that
 * turn cells wild and a Note symbol that leads to a bonus game. Strips and pays are copied in for
 * the current money world, and the line and scatter evaluation turns the stopped cells into win
 * records for AddWin. The hearts in heartOverlays_ change what a line reads, so they must be in
 * place before a spin is evaluated and set aside for a trial evaluation. Bonus wins wait behind
 * two flags until an evaluation or the end of the free spins pays them once.
 */
#include "machines/edition/Frellisk/VideoSlotFrellisk.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/Varnix2DDrawOptions.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/SpinMessages.h"
#include "machines/shared/TieredWinStinger.h"
#include "machines/shared/WinAmount.h"
#include "machines/shared/WinSound.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "progress/FeatureStatsRecord.h"
#include "progress/SlotStatsRecord.h"
#include "progress/StatsPageBuilders.h"
#include "progress/StatsPageLines.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>

namespace T = VideoSlotFrelliskTables;

namespace {

// A cue of the machine's sound folder: "Frellisk" + cue + ".ogg".
std::string Cue(const std::string& name) {
    return std::string(VideoSlotFrellisk::SoundFolder) + "Frellisk" + name + ".ogg";
}

// Unlike Cue, this adds no prefix and no extension, so callers pass the whole file name.
std::string BonusSound(const std::string& name) {
    return std::string(VideoSlotFrellisk::BonusSoundFolder) + name;
}

std::unique_ptr<VarnixSample> OpenStream(const std::string& path) {
    auto sample = std::make_unique<VarnixSample>();
    sample->OpenStreamString(path, SoundGroupEffects);
    return sample;
}

// Reads one feature's block out of the raw record at the given byte offset and adds a spacer and
// four rows. The tab in each row parts the label from its value.
void AddBlockRows(const uint8_t* record, size_t offset, const char* rounds, const char* average, const char* largest,
                  const char* total, StatsPageLines* lines, const StatsColour& colour) {
    const FeatureStatsRecord block = FeatureStatsRecord::FromBytes(record + offset, FeatureBlockLayout::Video);
    char text[256];
    lines->Add(" ", colour);
    std::snprintf(text, sizeof(text), "%s:\t%d", rounds, block.rounds);
    lines->Add(text, colour);
    // Without this test a record with no rounds would divide by zero. The average is a
    // whole-number division: 1000 won over 3 rounds shows 333.
    if (block.rounds >= 1)
        std::snprintf(text, sizeof(text), "%s:\t%" PRId64, average, block.totalWon / block.rounds);
    else
        std::snprintf(text, sizeof(text), "%s:\t0", average);
    lines->Add(text, colour);
    std::snprintf(text, sizeof(text), "%s:\t%" PRId64, largest, block.largestWin);
    lines->Add(text, colour);
    std::snprintf(text, sizeof(text), "%s:\t%" PRId64, total, block.totalWon);
    lines->Add(text, colour);
}

} // namespace

VideoSlotFrellisk::VideoSlotFrellisk(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                     OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : ImmediateInGameBonus<VideoSlotMachine>(host, sceneManager, keyboard, mouse) {
    // The reset goes first because it sets the line count, row count and strip length before
    // paylines, cells and reels are built. Virtual calls made from here run this class's versions,
    // not those of a class derived from it.
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    LoadStoredStats(StatsRecordSize);
    CreateAwardEffects(sceneManager);
}

// Only the sprites' pointers are cleared here; the movies are owned by the list entries and go
// with them.
VideoSlotFrellisk::~VideoSlotFrellisk() {
    // The sprites let go of the movies before the movies go.
    for (FrelliskNoteFlight& note : collectedNotes_)
        note.sprite.SetBinkVideo(nullptr);
    for (FrelliskHeartOverlay& heart : heartOverlays_)
        heart.sprite.SetBinkVideo(nullptr);
}

// Works from the record's bytes alone and touches no machine state. No length is passed, so the
// caller must supply a record that reaches to the end of both feature blocks.
void VideoSlotFrellisk::BuildStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a) {
    if (!record || !lines) return;
    const SlotStatsRecord head = SlotStatsRecord::FromBytes(record);
    AppendSlotStatsLines(&head, lines, r, g, b, a);
    const StatsColour colour{r, g, b, a};
    const auto* bytes = static_cast<const uint8_t*>(record);
    AddBlockRows(bytes, OffsetBonusBlock, "Bonus Rounds", "Average Bonus Win", "Largest Bonus Win",
                 "Total Bonus Winnings", lines, colour);
    AddBlockRows(bytes, OffsetFreeSpinBlock, "Free Spin Rounds", "Average Free Spins Win", "Largest Free Spin Win",
                 "Total Free Spin Winnings", lines, colour);
}

std::string VideoSlotFrellisk::GetSpinMessage() {
    // The repeats are the weighting: 12 of the 13 entries read "Good Luck". The list must keep
    // SpinMessageCount entries, since a shorter one would leave null pointers at its end.
    static const char* const messages[SpinMessageCount] = {
        "Good Luck", "Frellisk",  "Good Luck", "Good Luck", "Good Luck", "Good Luck", "Good Luck",
        "Good Luck", "Good Luck", "Good Luck", "Good Luck", "Good Luck", "Good Luck"};
    return PickSpinMessage(messages);
}

// Runs from the constructor too, so it must not count on loaded assets. Clearing the two pending
// flags drops a bonus win that has not been paid yet.
void VideoSlotFrellisk::ResetMachineState() {
    VideoSlotMachine::ResetMachineState();
    maxLines_ = T::LineCount;
    payChartPages_ = 5;
    rows_ = T::RowCount;
    stripLength_ = T::StripLength;
    lastCounterLoop_ = -1;
    runningNoteFlights_ = 0;
    collectedNotes_.clear();
    notesCollectedThisSpin_ = 0;
    savedBonusWinPending_ = 0;
    bonusOwed_ = 0;
    inGameBonusDone_ = 0;
    runningHeartAnimations_ = 0;
    heartOverlays_.clear();
    bonusState_ = BonusIdle;
}

// Stopping first lets a cue that is still sounding start again for the new event. The null test
// covers samples that ReleaseSounds has already reset.
void VideoSlotFrellisk::PlayOwn(VarnixSample* sample, int volume) {
    if (sample) {
        sample->Stop();
        sample->Play(volume);
    }
}

VarnixPoint VideoSlotFrellisk::CellCentre(int reel, int row) const {
    // Out-of-range positions give the nearest cell instead of reading past the array: reel -1 is
    // taken as reel 0, and a row beyond the last as the last.
    return layout_.cellCentres[std::clamp(reel, 0, MaxReels - 1)][std::clamp(row, 0, CellsPerReel - 1)];
}

// --- loading and release ---------------------------------------------------------------------------------

void VideoSlotFrellisk::LoadStep() {
    // The progress value says who loads: below 25 the base class, from 25 to 49 this method, and
    // from 50 on LoadBonusAssets. A step is run once per call, so the work is spread over many
    // calls.
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    if (loadProgress_ >= 50) {
        LoadBonusAssets();
        return;
    }
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    // Without a draw manager the texture is skipped, but the names below are still stored.
    auto load = [draw](const std::string& name) {
        if (draw) draw->LoadTexture(name, "General");
    };
    const std::string gfx = ImageFolder;
    // WildFemale's movie and image lie in the free-spin folder and not with the other symbols,
    // hence the special case here and in the loop below.
    auto movie = [this](int s) {
        const bool female = s == T::SymbolWildFemale;
        animations_[s].LoadVideo(
            std::string(FileFolder) + (female ? "Gfx/BonusFreeSpin/" : "Gfx/Symbols/") + T::SymbolNames[s] + ".bik",
            std::string("FRELLISK_SYMBOL_") + T::SymbolMovieIds[s] + "_Bink", true, SpriteAnimationLoop, 0, 1000, 0);
    };
    switch (loadProgress_) {
    case 25:
        reelPlate_ = gfx + "Reelplate.jpg";
        load(reelPlate_);
        for (int s = 0; s < T::SymbolCount; ++s) {
            textureNames_[TexSymbolFirst + s] = s == T::SymbolWildFemale
                                                    ? gfx + "BonusFreeSpin/WildFemale.png"
                                                    : gfx + "Symbols/" + T::SymbolNames[s] + ".png";
            load(textureNames_[TexSymbolFirst + s]);
        }
        // The second bound keeps the names within six pay chart slots should payChartPages_ be
        // raised. With the 5 pages set by the reset, it loads Payglass1 to Payglass5.
        for (int page = 0; page < payChartPages_ && page < 6; ++page) {
            textureNames_[TexPayChartFirst + page] = gfx + "Payglass/Payglass" + std::to_string(page + 1) + ".jpg";
            load(textureNames_[TexPayChartFirst + page]);
        }
        textureNames_[TexOverlayFirst] = gfx + "LineBetOverlayL.png";
        textureNames_[TexOverlayFirst + 1] = gfx + "LineBetOverlayR.png";
        load(textureNames_[TexOverlayFirst]);
        load(textureNames_[TexOverlayFirst + 1]);
        break;
    case 30:
        for (int s : {T::SymbolAce, T::SymbolKing, T::SymbolMoon})
            movie(s);
        break;
    case 35:
        for (int s : {T::SymbolNote, T::SymbolPawPrints, T::SymbolPineCone})
            movie(s);
        break;
    case 40:
        for (int s : {T::SymbolScatter, T::SymbolWild, T::SymbolWolfRunning, T::SymbolWildFemale})
            movie(s);
        break;
    default:
        break;
    }
    // Steps without a case, such as 45, load nothing but must still move on; otherwise loading
    // would stay there and never reach the bonus assets at 50.
    loadProgress_ += 5;
}

void VideoSlotFrellisk::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    // The file numbers run against the rows: row 0, the highest pitch, gets file 5, and row 4 gets
    // file 1.
    for (int row = 0; row < 5; ++row)
        notePlaceSounds_[row] = OpenStream(BonusSound("FrelliskWolfNotePlace" + std::to_string(5 - row) + ".ogg"));
    maleLoop_ = OpenStream(BonusSound("FrelliskMaleLoop.ogg"));
    femaleLoop_ = OpenStream(BonusSound("FrelliskFemaleLoop.ogg"));
    maleBackground_ = OpenStream(BonusSound("FrelliskMaleBackground.ogg"));
    femaleBackground_ = OpenStream(BonusSound("FrelliskFemaleBackground.ogg"));
    maleTrig_ = OpenStream(BonusSound("FrelliskMaleTrig.ogg"));
    femaleTrig_ = OpenStream(BonusSound("FrelliskFemaleTrig.ogg"));
    for (int n = 0; n < 16; ++n)
        noteMatchSounds_[n] = OpenStream(BonusSound("FrelliskNoteMatch" + std::to_string(n + 1) + ".ogg"));
    for (int n = 0; n < 3; ++n)
        randomizeSounds_[n] = OpenStream(BonusSound("FrelliskRandomize" + std::to_string(n + 1) + ".ogg"));
    fullReelWild_ = OpenStream(BonusSound("FrelliskFullReelWild.ogg"));
    nightAmbience_ = OpenStream(BonusSound("FrelliskNightAmb.ogg"));
    mouseOverSound_ = VarnixSample::OpenEffect("../../Shared/Sounds/MouseOver.ogg");
}

void VideoSlotFrellisk::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    for (auto& s : notePlaceSounds_)
        s.reset();
    for (auto& s : noteMatchSounds_)
        s.reset();
    for (auto& s : randomizeSounds_)
        s.reset();
    // The single samples are listed by hand. One added to LoadSounds but not here would stay open
    // until the machine is destroyed.
    for (auto* s : {&maleLoop_, &femaleLoop_, &maleBackground_, &femaleBackground_, &maleTrig_, &femaleTrig_,
                    &fullReelWild_, &nightAmbience_, &mouseOverSound_})
        s->reset();
}

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotFrellisk::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    // Copied after the base call so that this game's pays and achievements are the ones that
    // stand.
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotFrellisk::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    CopyReelStrips(T::MainStrips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

// Replaces the main strips in place, so LoadReelStrips has to run again before base play
// continues. The base loader is not called here.
void VideoSlotFrellisk::LoadFreeSpinReelStrips() {
    stripLength_ = T::StripLength;
    CopyReelStrips(T::FreeSpinStrips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

// Only the first forced outcome has stops of its own for free spins. Other outcomes use the main
// table even during a free spin.
int VideoSlotFrellisk::GetForcedStop(int reel) {
    if (inFreeSpins_ && forcedOutcome_ == T::ForcedOutcomeFirst)
        return TableForcedStop(T::FreeSpinForcedStops, T::ForcedOutcomeFirst, reel);
    return TableForcedStop(T::ForcedStops, T::ForcedOutcomeFirst, reel);
}

// --- evaluation ------------------------------------------------------------------------------------------

int32_t VideoSlotFrellisk::GetLineCellSymbol(int reel, int row) {
    // A heart changes what a line reads, not the symbol stored in the cell. EvaluateScatters reads
    // the stored symbol, so a Scatter under a heart still counts.
    return IsHeartWildAt(reel, row) ? static_cast<int32_t>(T::SymbolWild)
                                    : VideoSlotMachine::GetLineCellSymbol(reel, row);
}

// Walks the line once and gathers two possible pays, one for the whole run and one for the wilds
// that lead it. Wild, Wild, Ace, Ace gives an Ace run of 4 with 2 leading wilds, so ChooseLinePay
// is offered the pay for four Aces and the pay for two Wilds.
void VideoSlotFrellisk::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    if (symbols.empty()) return;
    // The run from reel 1: leading wilds of either kind stand for the first other symbol (the Note
    // too, the Scatter never); a WildFemale after leading Wilds makes the run hers.
    LineRun run;
    int32_t b = symbols[0];
    int32_t count = 1;
    int32_t wildRun = IsWild(b) ? 1 : 0;
    const size_t reels = std::min<size_t>(symbols.size(), MaxReels);
    for (size_t i = 1; i < reels; ++i) {
        const int32_t s = symbols[i];
        if (s == b) {
            ++count;
            if (IsWild(b)) ++wildRun;
            continue;
        }
        // A wild extends whatever run is under way, except one that starts with a Scatter. Such a
        // run ends at the first different symbol and is thrown out after the loop.
        if (IsWild(s) && b != T::SymbolScatter) {
            ++count;
            if (s == T::SymbolWildFemale && b == T::SymbolWild) b = T::SymbolWildFemale;
            continue;
        }
        // A different plain symbol ends a run that already has its symbol. A run still made of
        // wilds takes the new symbol as its own and keeps the cells counted so far.
        if (!IsWild(b)) break;
        // Wilds do not stand for the Scatter, so Wild, Wild, Scatter stays a run of two Wilds.
        if (s == T::SymbolScatter) break;
        b = s;
        ++count;
    }
    if (b == T::SymbolScatter) return;
    run.symbol = b;
    run.count = count;
    run.leadingWilds = wildRun;
    // A run of Wilds alone gets 0 here because its pay is worked out as wildPay below. The cast
    // comes before the multiplication, so large bets are multiplied in 64 bits.
    const int64_t symbolPay = b == T::SymbolWild ? 0 : static_cast<int64_t>(GetPay(b, count)) * betPerLine_;
    const int64_t wildPay = wildRun > 0 ? static_cast<int64_t>(GetPay(T::SymbolWild, wildRun)) * betPerLine_ : 0;
    const LineWalk walk = ChooseLinePay(run, symbolPay, T::SymbolWild, wildPay);
    if (walk.count == 0) return;
    WinRecord win = MakeLineWalkRecord(walk, line);
    // The text is made from the clamped amount, so the player reads the sum that is really added.
    win.amount = ClampToWinAmount(walk.amount);
    win.text = "Line " + std::to_string(line + 1) + " Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    if (!inFreeSpins_) {
        const int achievement = LineWalkAchievement(walk, symbolAchievements_);
        if (achievement >= 0) AwardAchievement(achievement);
    }
    AddWin(win);
}

void VideoSlotFrellisk::EvaluateScatters() {
    int count = 0;
    // Rows 1 to rows_ are the ones counted; row 0 is left out.
    for (int r = 0; r < T::ReelCount; ++r)
        for (int row = 1; row <= rows_; ++row)
            if (IsScatter(liveReels_[r].cells[row].symbol)) ++count;
    // Scatters pay on the whole bet: a pay of 2 at 3 per line on 10 lines gives 60. The count is
    // capped at 5 to stay within the pay table, while the win record keeps the full count.
    const int64_t amount =
        static_cast<int64_t>(GetPay(T::SymbolScatter, std::min(count, 5))) * betPerLine_ * linesPlayed_;
    if (amount > 0) {
        if (!inFreeSpins_ && count == 4) AwardAchievement(20);
        if (!inFreeSpins_ && count == 5) AwardAchievement(21);
        WinRecord win;
        win.kind = WinKindScatterAnywhere;
        win.line = -1;
        win.count = count;
        win.symbols = {T::SymbolScatter};
        win.amount = ClampToWinAmount(amount);
        win.text = "Scatter Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
        AddWin(win);
    }
    // Free spins and trial evaluations must leave the owed bonus alone. Past this point the flags
    // are cleared, so a trial would use up a win that the player has not been paid.
    if (inFreeSpins_ || evaluatingStopsOnly_) return;
    // The bonus played for the spin on the reels pays with it, once.
    if (bonusOwed_) {
        bonusOwed_ = 0;
        AddWin(owedBonusWin_);
        if (developerMode_) Platform::LogLine("Dev Mode: Frellisk bonus paid " + std::to_string(owedBonusWin_.amount));
    }
    PaySavedBonusWin();
}

// Called both after a base-game evaluation and when the free spins end with no further feature.
// Clearing the flag lets whichever comes first pay and makes the other do nothing.
void VideoSlotFrellisk::PaySavedBonusWin() {
    if (!savedBonusWinPending_ || inFreeSpins_) return;
    savedBonusWinPending_ = 0;
    AddWin(savedBonusWin_);
    if (developerMode_)
        Platform::LogLine("Dev Mode: Frellisk saved bonus paid " + std::to_string(savedBonusWin_.amount));
}

// Works out what a set of stops would pay without disturbing the spin on the reels. The hearts are
// swapped out, since they belong to the real reels and would turn cells of the trial stops wild,
// and are swapped back whole with their movies.
int64_t VideoSlotFrellisk::EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) {
    std::vector<FrelliskHeartOverlay> hearts;
    hearts.swap(heartOverlays_);
    // Tells EvaluateScatters to stop before it pays a pending bonus win.
    evaluatingStopsOnly_ = true;
    const int64_t total = VideoSlotMachine::EvaluateStops(stops, betPerLine, lines);
    evaluatingStopsOnly_ = false;
    heartOverlays_.swap(hearts);
    return total;
}

// Once the fourth reel has stopped, decides whether the last one is held back for suspense. In
// free spins one Wild on the first four reels is enough; in base play a single reel of the first,
// second and fourth must be filled with Wilds.
void VideoSlotFrellisk::OnReelStopped(int reel) {
    VarnixSample* trigger = samples_[SampleTrigger].get();
    if (reel == 3) {
        bool anticipate = false;
        if (inFreeSpins_) {
            for (int r = 0; r < 4; ++r)
                anticipate = anticipate || CountSymbolOnReel(r, T::SymbolWild, false) > 0;
        } else {
            for (int r : {0, 1, 3})
                anticipate = anticipate || CountSymbolOnReel(r, T::SymbolWild, false) == rows_;
        }
        if (anticipate) {
            if (trigger) trigger->FadeIn(250, 100, FadeInPlayLooped);
            // The delay and the start time are set together, so the 3 seconds run from the fourth
            // reel's stop and not from an earlier moment.
            stopDelay_[4] = 3000;
            stoppableSince_[4] = timeGetTime();
        }
    } else if (reel == 4) {
        // Fades from the volume reached so far, because the last reel may stop while the cue is
        // still fading in.
        if (trigger && trigger->IsPlaying()) trigger->FadeOut(250, trigger->GetVolume(), FadeEndStop);
    }
}

// --- free spins ------------------------------------------------------------------------------------------

std::string VideoSlotFrellisk::GetFreeSpinReelPlateName() {
    return std::string(ImageFolder) + "BonusFreeSpin/FreeSpinReelPlate.jpg";
}

void VideoSlotFrellisk::DrawForeground() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    const int n = freeSpinsLeft_;
    // There is one image for each count from 0 to 10, so the range test also guards the array
    // index. Outside it the counter is left out, but the note flights are still drawn.
    if (draw && n >= 0 && n <= 10 && (inFreeSpins_ || phase_ == PhaseFreeSpinsTriggered)) {
        const float t = static_cast<float>(GetTimeInState());
        float alpha = 1.0f;
        // The counter fades in over 2000 units of state time: at 500 alpha is 0.25. The end phase
        // runs the same ramp backwards, so 500 gives 0.75.
        if (phase_ == PhaseFreeSpinsTriggered) alpha = std::min(t * 0.0005f, 1.0f);
        if (phase_ == PhaseFreeSpinsEnded) alpha = 1.0f - std::min(t * 0.0005f, 1.0f);
        Varnix2DDrawOptions options;
        options.alpha = alpha;
        draw->DrawImage(freeSpinTextures_[n], 919.0f / 1024.0f, 55.0f / 768.0f, &options);
    }
    DrawNoteFlights();
}

void VideoSlotFrellisk::OnFreeSpinsFinishing() {
    FadeOutHeartOverlays(500);
    // The spin that led to the free spins gets its hearts again when its reels show both wolves,
    // whatever the last free spin did.
    inGameBonusDone_ = 0;
}

void VideoSlotFrellisk::OnFreeSpinsEnded() {
    if (leaving_) {
        // Leaving plays the free spins left at once and pays the restored spin at once: their hearts
        // go, and that spin's come again as the played-out end would send them, ready to be read as
        // wild.
        ClearHeartOverlays();
        // The flag is cleared before the trigger is asked, then set again once hearts are made, so
        // the same spin does not send them twice.
        inGameBonusDone_ = 0;
        if (CheckInGameBonusTrigger()) {
            inGameBonusDone_ = 1;
            CreateHearts();
        }
    }
    RecordFeatureRound(OffsetFreeSpinBlock, freeSpinTotal_);
    // The count stops at 255. The tests below use "at least", so a round that passes a mark by
    // more than one would still earn its award.
    if (bonusRounds_ < 255) ++bonusRounds_;
    if (bonusRounds_ >= 10) AwardAchievement(22);
    if (bonusRounds_ >= 25) AwardAchievement(23);
    if (freeSpinTotal_ >= T::BigFreeSpinRoundCredits) AwardAchievement(24);
    // Comes after bonusRounds_ is raised; any earlier, it could pass on only the old count.
    CopyProgressToSession();
    if (developerMode_) Platform::LogLine("Dev Mode: Frellisk free spins paid " + std::to_string(freeSpinTotal_));
}

// With no feature left to follow, no later step of this round would pay the saved bonus win, so it
// is paid here.
void VideoSlotFrellisk::OnNoFeatureAfterFreeSpins() {
    PaySavedBonusWin();
}

// Settles a feature still under way and returns true, or returns false when there is nothing to
// settle. The hearts are tested first, as their screen can be open while the bonus game is idle.
bool VideoSlotFrellisk::PlayOwedFeatureAtOnce() {
    if (phase_ == featurePhases_.inGameBonus && screen_ == ScreenInGameBonus) {
        // The hearts under way: the screen ends as its last heart ends it (the staff asked again, the
        // spin evaluated and shown), so the spins after it draw what they draw after it in play.
        EndInGameBonusScreen();
        return true;
    }
    if (bonusState_ == BonusIdle || phase_ != featurePhases_.bonusGame) return false;
    // The bonus is owed (also when the engine has just opened it from its trigger): the rest played
    // at once as the insta-spin plays it and its win paid with the spin; free spins it gives, the
    // engine's settling then plays at once before that spin and the bonus win are paid.
    PlayBonusAtOnce(true);
    return true;
}

// leaving_ is set only for the length of the base call, during which OnFreeSpinsEnded may run and
// read it. Left set, it would make a later round that ends in normal play rebuild its hearts as if
// the player were leaving.
void VideoSlotFrellisk::CashOut(bool leaving) {
    // Free spins ended from here on (whether they were under way or only their trigger showed) end
    // by leaving.
    leaving_ = leaving;
    VideoSlotMachine::CashOut(leaving);
    leaving_ = false;
}

// The hearts must exist before the base class evaluates, since GetLineCellSymbol looks them up for
// each line cell. Old ones are cleared first so that they do not add wilds to this spin.
void VideoSlotFrellisk::EvaluateFreeSpinAtOnce() {
    if (CheckInGameBonusTrigger()) {
        inGameBonusDone_ = 1;
        ClearHeartOverlays();
        CreateHearts();
    }
    VideoSlotMachine::EvaluateFreeSpinAtOnce();
}

WinRecord VideoSlotFrellisk::MakeFeatureWin(int symbol) {
    if (phase_ == PhaseBonusGameTriggered && IsBonusGameSymbol(symbol)) {
        // The Note is the free-spin symbol too: the bonus trigger's record is the bonus's own.
        WinRecord record;
        record.kind = WinKindScatterAnywhere;
        // Line -1 marks a win that belongs to no payline, as for the Scatter.
        record.line = -1;
        record.amount = ClampToWinAmount(bonusGameTotal_);
        record.symbols = {T::SymbolNote};
        record.text = "Bonus Paid:" + FormatMoney(record.amount, MoneyFormatUnitsNoSymbol);
        return record;
    }
    return VideoSlotMachine::MakeFeatureWin(symbol);
}

// --- sounds ----------------------------------------------------------------------------------------------

void VideoSlotFrellisk::PlayReelStopSound(int reel) {
    if (!inFreeSpins_) {
        // In base play the cue is kept for a reel filled with Wilds; in free spins, below, a
        // single Wild on the first four reels sets it off.
        if (CountSymbolOnReel(reel, T::SymbolWild, false) == rows_) PlayOwn(maleTrig_.get());
        return;
    }
    if (reel <= 3 && CountSymbolOnReel(reel, T::SymbolWild, false) > 0) PlayOwn(maleTrig_.get());
    // The female cue answers a Wild on one of the first two reels, so it can sound only on the
    // last two. On the fourth reel both cues can start at the same stop.
    if (reel >= 3 &&
        (CountSymbolOnReel(0, T::SymbolWild, false) > 0 || CountSymbolOnReel(1, T::SymbolWild, false) > 0) &&
        CountSymbolOnReel(reel, T::SymbolWildFemale, false) > 0)
        PlayOwn(femaleTrig_.get());
}

std::string VideoSlotFrellisk::GetSoundName(int type) {
    switch (type) {
    case 0:
        return Cue("Intro");
    case 1:
        return Cue("LeverPull");
    case 2:
        return Cue("ReelStop");
    default:
        return std::string();
    }
}

std::string VideoSlotFrellisk::GetReelSpinLoopName() {
    return Cue("Storyboard");
}

std::string VideoSlotFrellisk::GetWildWinSoundName() {
    return Cue("Wild");
}

std::string VideoSlotFrellisk::GetFreeSpinMusicName() {
    return Cue("SpinMusic");
}

std::string VideoSlotFrellisk::GetFeatureSymbolSoundName(int symbol) {
    return symbol == T::SymbolNote ? Cue("Bonus") : std::string();
}

std::string VideoSlotFrellisk::GetTriggerSoundName() {
    return Cue("ReelSlowDown");
}

// Names the cue of the largest win that has a sound, or nothing in free spins. Each record in
// wins_ must hold at least one symbol, as the first is read unchecked; its range is then tested
// before the sound table is indexed.
std::string VideoSlotFrellisk::GetWinSoundName() {
    if (inFreeSpins_) return std::string();
    const WinRecord* best = LargestSoundedWin(wins_, [](const WinRecord& win) {
        const int symbol = win.symbols[0];
        return (win.kind == WinKindPayline && symbol >= 0 && symbol < T::SymbolCount && T::SymbolWinSounds[symbol]) ||
               (win.kind == WinKindScatterAnywhere && symbol == T::SymbolScatter);
    });
    if (!best) return std::string();
    const int symbol = best->symbols[0];
    if (symbol == T::SymbolWild) wildWin_ = 0;
    return Cue(T::SymbolWinSounds[symbol]);
}

void VideoSlotFrellisk::ResetCreditCounter() {
    VideoSlotMachine::ResetCreditCounter();
    // Set after the base reset so that these values stand. The loop name and its length of 821.0
    // also appear in StingerSounds, so a new loop file means changing both.
    creditCounter_.endSoundName = Cue("Stinger");
    creditCounter_.loopSoundName = Cue("CounterLoop1");
    creditCounter_.loopLength = 821.0;
    creditCounter_.playEndSound = true;
}

namespace {

const WinStingerSounds& StingerSounds() {
    // Built on the first call and kept, so the names are put together once and the returned
    // reference stays valid.
    static const WinStingerSounds sounds{Cue("LargeJackLoop"),
                                         545.0,
                                         Cue("LargeJackStinger"),
                                         Cue("SmallJackLoop"),
                                         750.0,
                                         Cue("SmallJackStinger"),
                                         {Cue("CounterLoop1"), Cue("CounterLoop2"), Cue("CounterLoop3")},
                                         {Cue("Stinger")},
                                         821.0};
    return sounds;
}

} // namespace

void VideoSlotFrellisk::PlayWinStinger() {
    // lastCounterLoop_ is handed over with every choice and lives in the machine, so it carries
    // over from one win to the next. The reset sets it to -1, which is no loop's index.
    PlayCounterStinger(CounterStingerOptions{}, [this](int64_t ratio) {
        ChooseWinStinger(creditCounter_, ratio, StingerSounds(), lastCounterLoop_);
    });
}

// --- statistics ------------------------------------------------------------------------------------------

void VideoSlotFrellisk::BeginStatsSession() {
    BeginTwoFeatureStatsSessionWithCounters();
}

// The argument is ignored: the session ends in the same way whichever value is passed.
void VideoSlotFrellisk::EndStatsSession(bool) {
    EndTwoFeatureStatsSessionWithTotals();
}

// Both strip loaders look at moneyWorld_ when they are called, so reels already filled keep the
// old world's strips until a loader runs again.
void VideoSlotFrellisk::SwitchMoneyWorld() {
    SwitchMoneyWorldReloadingStats();
}
