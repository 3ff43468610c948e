/*
 * Builds the Orthelm machine and covers its tables, line evaluation, feature triggers, sounds and
 * statistics. OnSpinStarted clears wildReels_ for each spin; reels marked there later read as wild
 * through GetLineCellSymbol, which is how the wild-reel feature reaches the line pays without
 * touching the strips. Big and medium wins have their own sound counters beside the engine's:
 * PlayWinStinger starts one, StopCreditCounterSound asks it to end, and UpdateCreditCounterSound
 * ends it once the current pass of the loop is complete. PlayOwedFeatureAtOnce settles a feature
 * that is still open.
 */
#include "machines/downloads/Orthelm/VideoSlotOrthelm.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/WinAmount.h"
#include "machines/shared/WinSound.h"
#include "platform/Clock.h"
#include "progress/FeatureStatsRecord.h"
#include "progress/StatsPageBuilders.h"
#include "progress/StatsPageLines.h"
#include "progress/SlotStatsRecord.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotOrthelmTables;

namespace {

std::string Sound(const std::string& name) {
    return std::string(VideoSlotOrthelm::SoundFolder) + name;
}

} // namespace

VideoSlotOrthelm::VideoSlotOrthelm(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                   OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : Base(host, sceneManager, keyboard, mouse) {
    // The reset runs first so that the line count, strip length and board geometry are in place
    // before the tables and reels are set up.
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    LoadStoredStats(StatsRecordSize);
}

VideoSlotOrthelm::~VideoSlotOrthelm() = default;

// Works from the raw record bytes and needs no machine object. A null record or null line list
// adds nothing.
void VideoSlotOrthelm::BuildStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a) {
    if (!record || !lines) return;
    const SlotStatsRecord head = SlotStatsRecord::FromBytes(record);
    AppendSlotStatsLines(&head, lines, r, g, b, a);
    const FeatureStatsRecord block = FeatureStatsRecord::FromBytes(
        static_cast<const uint8_t*>(record) + FeatureStatsRecord::FirstOffset, FeatureBlockLayout::Video);
    const StatsColour colour{r, g, b, a};
    lines->Add(" ", colour);
    lines->Add("Number of Bonus Rounds:\t" + std::to_string(block.rounds), colour);
    // Whole-number division: 1000 won in 3 rounds shows 333. With no rounds the text is a plain 0,
    // which also avoids dividing by zero.
    lines->Add("Average Bonus Win:\t" +
                   (block.rounds < 1 ? std::string("0") : std::to_string(block.totalWon / block.rounds)),
               colour);
    lines->Add("Largest Bonus Win:\t" + std::to_string(block.largestWin), colour);
    lines->Add("Total Bonus Winnings:\t" + std::to_string(block.totalWon), colour);
}

void VideoSlotOrthelm::ResetMachineState() {
    VideoSlotMachine::ResetMachineState();
    subState_ = SubIdle;
    maxLines_ = T::LineCount;
    payChartPages_ = 3;
    stripLength_ = T::StripLength;
    std::fill(std::begin(wildReels_), std::end(wildReels_), 0);
    wildFeatureActive_ = 0;
    dustCounter_ = -1;
    overlayCounter_ = -1;
    bonusRunning_ = false;
    picked_ = -1;
    // With no pick under way both flags are true, meaning that no value is owed and no kind is
    // waiting to be counted.
    pickResolved_ = pickCounted_ = true;
    // Tiles are numbered row by row: the remainder gives the column and the quotient the row.
    // Positions are divided by the 1024 x 768 basis, so a centre at x = 512 becomes 0.5. The hit
    // box starts half a tile left of and above the centre.
    for (int i = 0; i < T::TileCount; ++i) {
        OrthelmElement& tile = tiles_[i];
        tile.centreX = T::TileCentreX[i % T::TileColumns] / 1024.0f;
        tile.centreY = T::TileCentreY[i / T::TileColumns] / 768.0f;
        tile.hitX = (T::TileCentreX[i % T::TileColumns] - T::TileSize / 2) / 1024.0f;
        tile.hitY = (T::TileCentreY[i / T::TileColumns] - T::TileSize / 2) / 768.0f;
        tile.hitW = T::TileSize / 1024.0f;
        tile.hitH = T::TileSize / 768.0f;
    }
    // Pots follow no grid, so each has its own centre pair; the scaling and the hit box work as
    // for the tiles.
    for (int i = 0; i < T::PotCount; ++i) {
        OrthelmElement& pot = pots_[i];
        pot.centreX = T::PotCentres[i][0] / 1024.0f;
        pot.centreY = T::PotCentres[i][1] / 768.0f;
        pot.hitX = (T::PotCentres[i][0] - T::PotSize / 2) / 1024.0f;
        pot.hitY = (T::PotCentres[i][1] - T::PotSize / 2) / 768.0f;
        pot.hitW = T::PotSize / 1024.0f;
        pot.hitH = T::PotSize / 768.0f;
    }
}

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotOrthelm::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotOrthelm::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    // Every money world other than Dream World plays on strip set 0.
    CopyReelStrips(T::Strips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

int VideoSlotOrthelm::GetForcedStop(int reel) {
    return TableForcedStop(T::ForcedStops, T::ForcedOutcomeFirst, reel);
}

// --- evaluation ------------------------------------------------------------------------------------------

int32_t VideoSlotOrthelm::GetLineCellSymbol(int reel, int row) {
    const int32_t symbol = VideoSlotMachine::GetLineCellSymbol(reel, row);
    // The condition groups as (wild reel or trigger) ? wild : symbol. On a wild reel all rows read
    // as wild, bonus symbols included. The reel must be 0 to 4, the size of wildReels_.
    return wildReels_[reel] || symbol == T::SymbolWildTrigger ? T::SymbolWild : symbol;
}

// Prices the run on one line in two ways, as its symbol and as its leading wilds alone, and lets
// ChooseLinePay settle on one, so a line adds at most one win record.
void VideoSlotOrthelm::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    const LineRun run = RunOfLine(*this, symbols);
    if (run.count == 0) return;
    // A run made of wilds gets 0 here because its pay comes from wildPay below. The product is
    // formed in 64 bits so that a high pay times a high bet does not overflow.
    const int64_t symbolPay =
        IsWild(run.symbol) ? 0 : static_cast<int64_t>(GetPay(run.symbol, run.count)) * betPerLine_;
    const int64_t wildPay =
        run.leadingWilds > 0 ? static_cast<int64_t>(GetPay(T::SymbolWild, run.leadingWilds)) * betPerLine_ : 0;
    const LineWalk walk = ChooseLinePay(run, symbolPay, T::SymbolWild, wildPay);
    if (walk.count == 0) return;
    // Only the cells that belong to the win are searched, so a wild further along the line does
    // not set wildWin_.
    if (walk.symbol != T::SymbolWild) {
        // A symbol's win that a wild helped make.
        for (int i = 0; i < walk.count && i < static_cast<int>(symbols.size()); ++i)
            if (IsWild(symbols[static_cast<size_t>(i)])) wildWin_ = 1;
    }
    WinRecord win = MakeLineWalkRecord(walk, line);
    // The text is built from the clamped amount, so the line shown and the sum recorded agree.
    // Lines count from 0 inside and from 1 on screen.
    win.amount = ClampToWinAmount(walk.amount);
    win.text = "Line " + std::to_string(line + 1) + " Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    AddWin(win);
}

// A single wild trigger is enough.
bool VideoSlotOrthelm::CheckInGameBonusTrigger() {
    return CountSymbolOnReels(T::SymbolWildTrigger, false) > 0;
}

bool VideoSlotOrthelm::CheckBonusGameTrigger() {
    const bool triggered = CountSymbolOnReels(T::SymbolBonus, false) > 2;
    // The trigger's display record shows this round's win, which is 0 until it is played.
    if (triggered) bonusGameTotal_ = 0;
    return triggered;
}

// Wild reels last for one spin. Were they kept, GetLineCellSymbol would turn the same reels wild
// on the next spin as well. The value -1 puts the dust and overlay counters back to their reset
// state.
void VideoSlotOrthelm::OnSpinStarted() {
    std::fill(std::begin(wildReels_), std::end(wildReels_), 0);
    wildFeatureActive_ = 0;
    dustCounter_ = -1;
    overlayCounter_ = -1;
    StopWildMovies();
}

// Sets the wild reels aside, evaluates the given stops and puts them back. The base evaluation
// would otherwise read them through GetLineCellSymbol, and without the restore the spin on screen
// would lose its wild reels.
int64_t VideoSlotOrthelm::EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) {
    uint8_t kept[5];
    std::copy(std::begin(wildReels_), std::end(wildReels_), kept);
    std::fill(std::begin(wildReels_), std::end(wildReels_), 0);
    const int64_t total = VideoSlotMachine::EvaluateStops(stops, betPerLine, lines);
    std::copy(std::begin(kept), std::end(kept), wildReels_);
    return total;
}

int64_t VideoSlotOrthelm::TotalBet() const {
    return static_cast<int64_t>(linesPlayed_) * betPerLine_;
}

// --- sounds ----------------------------------------------------------------------------------------------

void VideoSlotOrthelm::PlayOwn(VarnixSample* sample, int volume) {
    if (sample) sample->Play(volume);
}

// The old sample is released before the new one is opened, so a sound still held in this slot
// gives way to the new one.
void VideoSlotOrthelm::PlayFile(std::unique_ptr<VarnixSample>& sample, const std::string& path) {
    sample.reset();
    sample = VarnixSample::OpenEffect(path);
    PlayOwn(sample.get());
}

void VideoSlotOrthelm::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    for (int n = 0; n < 3; ++n)
        bonusTrigSounds_[n] = VarnixSample::OpenEffect(Sound("OrthelmBonusTrig" + std::to_string(n + 1) + ".ogg"));
    bigWinLoop_ = VarnixSample::OpenEffect(Sound("OrthelmLargeJackLoop.ogg"));
    mediumWinLoop_ = VarnixSample::OpenEffect(Sound("OrthelmSmallJackLoop.ogg"));
    bigWinEnd_ = VarnixSample::OpenEffect(Sound("OrthelmLargeJackStinger.ogg"));
    mediumWinEnd_ = VarnixSample::OpenEffect(Sound("OrthelmSmallJackStinger.ogg"));
    mouseOverSound_ = VarnixSample::OpenEffect(Sound("OrthelmMouseOver.ogg"));
    // The music is opened as a stream in the music group, unlike the effects around it. The credit
    // and crack samples start without a file.
    bonusMusic_ = std::make_unique<VarnixSample>();
    bonusMusic_->OpenStreamString(Sound("Bonus/OrthelmBonusMusic.ogg"), SoundGroupMusic);
    creditSound_ = std::make_unique<VarnixSample>();
    crackSound_ = std::make_unique<VarnixSample>();
    laserSound_ = VarnixSample::OpenEffect(Sound("Bonus/StatueBonus/OrthelmLaserBeam.ogg"));
    obelisksSound_ = VarnixSample::OpenEffect(Sound("Bonus/StatueBonus/OrthelmObelisksRaise.ogg"));
    for (int n = 0; n < 3; ++n) {
        const std::string number = std::to_string(n + 1);
        mummySounds_[n] = VarnixSample::OpenEffect(Sound("Bonus/MummyBonus/OrthelmMummyAnim" + number + ".ogg"));
        eyesSounds_[n] = VarnixSample::OpenEffect(Sound("Bonus/StatueBonus/OrthelmEyesOpen" + number + ".ogg"));
        wildSounds_[n] = VarnixSample::OpenEffect(Sound("OrthelmWild" + number + ".ogg"));
    }
}

void VideoSlotOrthelm::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    // Every sample this class owns is listed in these two loops; a new member has to be added here
    // too, or it lives on until the machine is destroyed.
    for (auto* group : {&bonusTrigSounds_, &mummySounds_, &eyesSounds_, &wildSounds_})
        for (auto& s : *group)
            s.reset();
    for (auto* s : {&bigWinLoop_, &bigWinEnd_, &mediumWinLoop_, &mediumWinEnd_, &mouseOverSound_, &bonusMusic_,
                    &creditSound_, &crackSound_, &laserSound_, &obelisksSound_})
        s->reset();
}

// Plays a rising series while bonus symbols keep landing on reels 1, 2 and 3, counted from 0. Each
// reel needs all the earlier ones to hold a bonus symbol: with symbols on 1 and 3 but not on 2,
// only the stop of reel 1 sounds.
void VideoSlotOrthelm::PlayReelStopSound(int reel) {
    if (inFreeSpins_) return;
    auto holds = [this](int r) { return CountSymbolOnReel(r, T::SymbolBonus, false) > 0; };
    const bool due = (reel == 1 && holds(1)) || (reel == 2 && holds(1) && holds(2)) ||
                     (reel == 3 && holds(1) && holds(2) && holds(3));
    if (!due) return;
    // The count picks the sample and is clamped to 0 to 2, the indices of the three sounds.
    PlayOwn(bonusTrigSounds_[std::clamp(featureStopSoundCount_, 0, 2)].get());
    ++featureStopSoundCount_;
}

std::string VideoSlotOrthelm::GetSoundName(int type) {
    switch (type) {
    case 0:
        return Sound("OrthelmIntro.ogg");
    case 1:
        return Sound("OrthelmLeverPull.ogg");
    case 2:
        return Sound("OrthelmReelStop.ogg");
    default:
        return std::string();
    }
}

std::string VideoSlotOrthelm::GetReelSpinLoopName() {
    return Sound("OrthelmStorboard.ogg");
}

std::string VideoSlotOrthelm::GetFeatureSymbolSoundName(int symbol) {
    return symbol == T::SymbolBonus ? Sound("OrthelmBonus.ogg") : std::string();
}

std::string VideoSlotOrthelm::GetWinSoundName() {
    // The filter passes payline wins whose first symbol is in range and has a sound. The lookup at
    // the end relies on this, as it would otherwise build a string from a null name.
    const WinRecord* best = LargestSoundedWin(wins_, [](const WinRecord& win) {
        const int symbol = win.symbols[0];
        return win.kind == WinKindPayline && symbol >= 0 && symbol < T::SymbolCount && T::SymbolWinSounds[symbol];
    });
    if (!best || best->amount <= 0) return std::string();
    return Sound(T::SymbolWinSounds[best->symbols[0]]);
}

// A counter's state is 0 when idle, 1 while its loop plays and 2 when it has been asked to stop
// and waits for the current pass to finish. The loop length in milliseconds is what that wait is
// measured against.
void VideoSlotOrthelm::ResetCounter(CreditCounterState& counter, const std::string& loop, const std::string& end,
                                    double loopMs) {
    counter.state = 0;
    counter.loopsPlayed = 0;
    counter.loopStart = timeGetTime();
    counter.loopSoundName = loop;
    counter.endSoundName = end;
    counter.loopLength = loopMs;
    counter.fadeOutTime = 100.0;
    counter.playEndSound = true;
}

void VideoSlotOrthelm::ResetCreditCounter() {
    VideoSlotMachine::ResetCreditCounter();
    ResetCounter(creditCounter_, Sound("OrthelmCounterLoop.ogg"), Sound("OrthelmStinger.ogg"), 500.0);
    ResetCounter(bigWinCounter_, Sound("OrthelmLargeJackLoop.ogg"), Sound("OrthelmLargeJackStinger.ogg"), 352.0);
    ResetCounter(mediumWinCounter_, Sound("OrthelmSmallJackLoop.ogg"), Sound("OrthelmSmallJackStinger.ogg"), 555.0);
}

void VideoSlotOrthelm::PlayWinStinger() {
    const int64_t totalBet = TotalBet();
    if (totalBet <= 0) return;
    if (inFreeSpins_) {
        StartCreditCounterSound();
        return;
    }
    // The ratio is cut to a whole number. On a bet of 100, a win of 2499 gives 24 and the ordinary
    // counter, 2500 gives 25 and the medium loop, and 10000 gives 100 and the big one.
    const int64_t ratio = pendingWin_ / totalBet;
    CreditCounterState* loop = ratio >= 100 ? &bigWinCounter_ : (ratio >= 25 ? &mediumWinCounter_ : nullptr);
    if (!loop) {
        StartCreditCounterSound();
        return;
    }
    if (VarnixSample* sample = (loop == &bigWinCounter_ ? bigWinLoop_ : mediumWinLoop_).get()) sample->PlayLooped(100);
    // The state is set even when the sample is null, so stopping and updating take the same path
    // with or without sound.
    loop->state = 1;
    loop->loopStart = timeGetTime();
}

// Stores how many full passes have played but leaves the sound running. For the 352 ms loop
// stopped after 1000 ms, 1000 / 352 is cut to 2.
void VideoSlotOrthelm::StopOwnCounter(CreditCounterState& counter) {
    if (counter.state != 1) return;
    counter.state = 2;
    const double elapsed = static_cast<double>(timeGetTime() - counter.loopStart);
    counter.loopsPlayed = counter.loopLength > 0.0 ? static_cast<int32_t>(elapsed / counter.loopLength) : 0;
}

void VideoSlotOrthelm::StopCreditCounterSound() {
    // The engine's counter is stopped only while it runs; the two own counters make the same check
    // inside StopOwnCounter.
    if (creditCounter_.state == 1) VideoSlotMachine::StopCreditCounterSound();
    StopOwnCounter(bigWinCounter_);
    StopOwnCounter(mediumWinCounter_);
}

void VideoSlotOrthelm::UpdateOwnCounter(CreditCounterState& counter, VarnixSample* loop, VarnixSample* end) {
    if (counter.state != 2) return;
    const double elapsed = static_cast<double>(timeGetTime() - counter.loopStart);
    // Waits for the end of the pass that was playing at the stop. With 2 full passes of 352 ms
    // that is 3 x 352 = 1056 ms after the start, so the end sound comes in on the loop's beat.
    if ((counter.loopsPlayed + 1) * counter.loopLength > elapsed) return;
    counter.state = 0;
    // The end sound starts before the loop fades, so the two overlap briefly and leave no gap.
    if (counter.playEndSound && end) end->Play(100);
    if (loop) loop->FadeOut(static_cast<int>(counter.fadeOutTime), 100, FadeEndStop);
}

void VideoSlotOrthelm::UpdateCreditCounterSound() {
    VideoSlotMachine::UpdateCreditCounterSound();
    UpdateOwnCounter(bigWinCounter_, bigWinLoop_.get(), bigWinEnd_.get());
    UpdateOwnCounter(mediumWinCounter_, mediumWinLoop_.get(), mediumWinEnd_.get());
}

void VideoSlotOrthelm::UpdateWinCountUp() {
    VideoSlotMachine::UpdateWinCountUp();
    // The base moves the count first; once nothing is pending, a big or medium loop still playing
    // is told to stop.
    if (pendingWin_ <= 0 && (bigWinCounter_.state == 1 || mediumWinCounter_.state == 1)) StopCreditCounterSound();
}

void VideoSlotOrthelm::CollectWin() {
    // Has to come before the base call, since the test needs the pending win as it stood before
    // collecting.
    if (pendingWin_ > 0 && (bigWinCounter_.state == 1 || mediumWinCounter_.state == 1)) StopCreditCounterSound();
    VideoSlotMachine::CollectWin();
}

// --- statistics and leaving ----------------------------------------------------------------------------

void VideoSlotOrthelm::BeginStatsSession() {
    BeginOneFeatureStatsSession();
}

// The leaving flag is ignored; both cases end the session in the same way.
void VideoSlotOrthelm::EndStatsSession(bool) {
    EndOneFeatureStatsSession();
}

void VideoSlotOrthelm::SwitchMoneyWorld() {
    ReloadOneFeatureStatsForWorld();
}

bool VideoSlotOrthelm::PlayOwedFeatureAtOnce() {
    // A feature under way is played out now and paid with its spin (the engine opens one whose
    // trigger shows first).
    if (phase_ == featurePhases_.bonusGame && bonusRunning_) {
        // The remaining picks must be played before the payout, because FinishBonusGame pays the
        // total they build up.
        PlayBonusAtOnce();
        FinishBonusGame();
        return true;
    }
    // Both the phase and the screen must match. A feature whose screen is not open yet falls
    // through to the base class.
    if (phase_ == featurePhases_.inGameBonus && screen_ == ScreenInGameBonus) {
        FinishWildFeatureAtOnce();
        return true;
    }
    return Base::PlayOwedFeatureAtOnce();
}
