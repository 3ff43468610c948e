// VideoSlotCrostell: construction, the tables into the engine, the line rule, the scatters, the
// beanstalk, the sounds, the denomination warning, the statistics and the story's record.
#include "machines/downloads/Crostell/VideoSlotCrostell.h"

#include "engine/ByteRecordReader.h"
#include "engine/ByteRecordWriter.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixByteMap.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"
#include "app/PlayerRoster.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/SpinMessages.h"
#include "machines/shared/WinAmount.h"
#include "machines/shared/WinSound.h"
#include "platform/Log.h"
#include "progress/StatsManager.h"
#include "progress/StatsMergeFunctions.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace T = VideoSlotCrostellTables;

namespace {

// ownSampleFiles_ and the callers of PlayBonusSound use names without the folder; the prefix is
// added only when a file is opened or a full name is returned.
std::string CrostellSound(const std::string& name) {
    return std::string(VideoSlotCrostell::SoundFolder) + name;
}

// The warning pop-up's buttons (pixels of the 1024 x 768 basis): left, top, width, height.
constexpr float KeepStoryRect[4] = {339.0f, 366.0f, 144.0f, 34.0f};
// In pixels this spans x 573 to 655 and y 366 to 400, clear of the other button, which ends at x
// 483, so one point can never hit both.
constexpr float ChangeBetRect[4] = {573.0f, 366.0f, 82.0f, 34.0f};

// All four edges count as inside: for KeepStoryRect the corner (483, 400) is still a hit.
bool InsidePixels(const float (&r)[4], float x, float y) {
    return x >= r[0] && x <= r[0] + r[2] && y >= r[1] && y <= r[1] + r[3];
}

} // namespace

// The order matters: ResetMachineState puts the story at rest first, and the stored record is read
// last so that its story replaces that state and moves the stalk to match.
VideoSlotCrostell::VideoSlotCrostell(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                     OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : Base(host, sceneManager, keyboard, mouse) {
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    layout_.extraAnimationPoints[0] = VarnixPoint{LogoX / 1024.0f, LogoY / 768.0f};
    // The denomination of the stored record (an index outside 0..11 gives 0); then its story, a
    // fresh one when there is no file.
    LoadStoredStats(StatsRecordSize);
    // Zeros with only the fresh flag set still form a valid story, with no room flags and no map
    // dealt, so TakeStoryFromRecord accepts these defaults as they are when the read fills in
    // nothing.
    uint8_t record[StatsRecordSize] = {};
    record[T::StoryFreshOffset] = 1;
    ReadStoredRecord(record);
    TakeStoryFromRecord(record);
}

VideoSlotCrostell::~VideoSlotCrostell() = default;

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotCrostell::ResetMachineState() {
    // The 20 lines and 3 pay-chart pages; the story's own state at rest.
    Base::ResetMachineState();
    stripLength_ = T::StripLength;
    bonusState_ = StoryWaiting;
    cloudDirection_ = 0.0f;
    warningShown_ = warningAccepting_ = warningSpare_ = keepArmed_ = changeArmed_ = 0;
    // Only the flag and the stalk counter are reset here. The room flags and the map in story_
    // stay as they are; ResetStoryProgress is what replaces the whole story.
    story_.fresh = 1;
    lastCounterLoop_ = -1;
    story_.stalkCounter = 0;
    freeSpinsJustEnded_ = 0;
    freeSpinMultiplier_ = T::FreeSpinMultiplier;
    lastFootstep_ = -1;
    ClearBonusAward();
    // Must come after the counter is set, since the position is worked out from it; at 0 the image
    // rests at StalkBottomY.
    PlaceStalk();
}

void VideoSlotCrostell::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotCrostell::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    // moneyWorld_ must be current before this runs: DreamWorld takes strip set 1 and any other
    // value takes set 0.
    CopyReelStrips(T::Strips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

// One strip set serves both money worlds. The machine's own strips come back only when
// LoadReelStrips is run again.
void VideoSlotCrostell::LoadFreeSpinReelStrips() {
    stripLength_ = T::StripLength;
    CopyReelStrips(T::FreeSpinStrips);
}

int VideoSlotCrostell::GetForcedStop(int reel) {
    return TableForcedStop(T::ForcedStops, T::ForcedOutcomeFirst, reel);
}

std::string VideoSlotCrostell::GetSpinMessage() {
    // Nine of the thirteen entries are the same greeting, so a pick by slot shows it more often
    // than the four machine-specific messages.
    static const char* const Messages[SpinMessageCount] = {
        "Good Luck", "Crostell",  "Climb the Stalk", "Golden Goose", "Sell the Cow", "Good Luck", "Good Luck",
        "Good Luck", "Good Luck", "Good Luck",       "Good Luck",    "Good Luck",    "Good Luck"};
    return PickSpinMessage(Messages);
}

// --- evaluation ------------------------------------------------------------------------------------------

void VideoSlotCrostell::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    // The run from reel 1 with the Wild standing in; a Wild anywhere in the run doubles its symbol's
    // pay; leading Wilds pay on their own when that pays strictly more.
    const LineRun run = RunOfLine(*this, symbols);
    // The count test also keeps the index run.count - 1 below from becoming -1. Scatters are left
    // to EvaluateScatters, so they are not paid twice.
    if (run.count <= 0 || IsScatter(run.symbol)) return;
    bool wildInRun = false;
    for (int i = 0; i < run.count && i < static_cast<int>(symbols.size()); ++i)
        if (IsWild(symbols[static_cast<size_t>(i)])) wildInRun = true;
    int64_t symbolPay = 0;
    if (!IsWild(run.symbol))
        symbolPay = static_cast<int64_t>(payTable_[run.symbol][run.count - 1]) * betPerLine_ * (wildInRun ? 2 : 1);
    // The leading Wilds are priced by their own number, not by the length of the whole run, and
    // without the doubling.
    const int64_t wildPay =
        run.leadingWilds > 0 ? static_cast<int64_t>(payTable_[T::SymbolWild][run.leadingWilds - 1]) * betPerLine_ : 0;
    LineWalk walk = ChooseLinePay(run, symbolPay, T::SymbolWild, wildPay);
    if (walk.count <= 0 || walk.amount <= 0) return;
    // Applied after the choice between the two pays, so it cannot change which one wins. It
    // multiplies on top of the Wild's doubling.
    if (inFreeSpins_) walk.amount *= freeSpinMultiplier_;
    AddWin(MakeLineWalkRecord(walk, line));
}

void VideoSlotCrostell::EvaluateScatters() {
    const int count = CountSymbolOnReels(T::SymbolBeanstalk, false);
    // The count is turned into a pay column and held to 0..4, so counts 0 and 1 both read column
    // 0. That column must hold 0 for a spin without the symbol to pay nothing. Lines times bet per
    // line makes this a multiple of the total bet.
    int64_t amount = static_cast<int64_t>(payTable_[T::SymbolBeanstalk][std::min(std::max(count - 1, 0), 4)]) *
                     linesPlayed_ * betPerLine_;
    if (inFreeSpins_) amount *= freeSpinMultiplier_;
    if (amount > 0) {
        WinRecord win;
        win.kind = WinKindScatterAnywhere;
        win.line = -1;
        win.count = count;
        win.symbols = {T::SymbolBeanstalk};
        // The text below is built from the clamped amount, so the message and the credited win
        // agree.
        win.amount = ClampToWinAmount(amount);
        win.text = "Scatter Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
        AddWin(win);
    }
    // A room's win is paid with the spin that opened it, once.
    PayAwardedBonus("Dev Mode: Crostell bonus paid ");
}

// Gives an empty record for a symbol that does not belong to the bonus. Otherwise roomIndex_
// decides which total is reported, so it must still name the room that paid when this is called.
WinRecord VideoSlotCrostell::MakeFeatureWin(int symbol) {
    WinRecord record;
    if (!IsBonusGameSymbol(symbol)) return record;
    const bool freeSpins = roomIndex_ == T::RoomFreeSpins;
    const int64_t total = freeSpins ? freeSpinTotal_ : bonusGameTotal_;
    record.kind = WinKindScatterAnywhere;
    record.line = -1;
    record.count = 0;
    record.symbols = {T::SymbolBonus};
    record.amount = ClampToWinAmount(total);
    record.text = std::string(freeSpins ? "Free Spins Paid:" : "Bonus Paid:") +
                  FormatMoney(record.amount, MoneyFormatUnitsNoSymbol);
    return record;
}

// --- the beanstalk ----------------------------------------------------------------------------------------

bool VideoSlotCrostell::IsMaxBetPlaced() const {
    // The growth in OnReelStopped and the message in CheckBonusGameTrigger both depend on this
    // test, which keeps them in agreement. All 20 lines must be played as well as the highest bet.
    return linesPlayed_ == T::LineCount && betPerLine_ >= maxBetPerLine_;
}

// Grows the stalk as the reels land, before the spin is evaluated. A reel adds one step however
// many bonus symbols it shows, and nothing is added below the maximum bet or once the stalk is
// full.
void VideoSlotCrostell::OnReelStopped(int reel) {
    if (reel < 0 || reel >= T::ReelCount) return;
    if (CountSymbolOnReel(reel, T::SymbolBonus, false) <= 0) return;
    if (!IsMaxBetPlaced() || story_.stalkCounter >= T::StalkSteps) return;
    GrowStalk();
    // Swaps in the clip without text after a growth step; CheckBonusGameTrigger loads the full
    // clip again when the stalk is complete.
    animations_[T::SymbolBonus].LoadVideo(std::string(FileFolder) + "Gfx/Symbols/BonusNoText.bik",
                                          "CROSTELL_SYMBOL_BONUS_Bink", true, 1, 0, 1000, -1);
}

void VideoSlotCrostell::GrowStalk() {
    // A story is under way from its first step.
    story_.fresh = 0;
    // While the image is still moving, the next step is measured from its target, not from where
    // it is now. Two reels stopping in quick succession therefore add up to two full steps;
    // measuring from the current y would lose part of the first.
    const float from = stalkImage_.IsMoving() ? stalkImage_.GetTargetY() : stalkImage_.y;
    // Screen y falls as the stalk rises, so the image moves only while it is below StalkTopY. The
    // counter below advances regardless of this test.
    if (from > T::StalkTopY) {
        stalkImage_.MoveToAtSpeed(T::StalkX, from - T::StalkStepY, T::StalkSpeed);
        // A loop that is already running is left alone, so a second step does not restart the
        // sound.
        if (growLoop_ && !growLoop_->IsPlaying()) growLoop_->PlayLooped(100);
    }
    // The cap makes StalkSteps the largest value reached here, and that is the value
    // CheckBonusGameTrigger waits for.
    story_.stalkCounter = std::min(story_.stalkCounter + 1, T::StalkSteps);
}

// The resting height for the current counter: at 3 it is StalkBottomY minus three steps.
// GrowStalk's moves must use the same step, or the image would jump the next time it is placed.
float VideoSlotCrostell::GetStalkY() const {
    return T::StalkBottomY - T::StalkStepY * static_cast<float>(story_.stalkCounter);
}

// Sets the image at once, without the climb. Code that assigns stalkCounter directly has to call
// this afterwards, or the picture and the story disagree.
void VideoSlotCrostell::PlaceStalk() {
    stalkImage_.SetPosition(T::StalkX, GetStalkY());
}

void VideoSlotCrostell::PlayReelStopSound(int reel) {
    if (reel < 0 || reel >= T::ReelCount) return;
    // Reel 0 plays VizezBonusTrig1.ogg and reel 4 plays VizezBonusTrig5.ogg, the five names
    // LoadSounds registers. Unlike the growth, the sound does not depend on the bet.
    if (CountSymbolOnReel(reel, T::SymbolBonus, false) > 0)
        PlayBonusSound("VizezBonusTrig" + std::to_string(reel + 1) + ".ogg");
}

bool VideoSlotCrostell::CheckBonusGameTrigger() {
    // Nothing can trigger during free spins, nor between their end and the start of the next paid
    // spin, when OnSpinStarted clears the flag.
    if (inFreeSpins_ || freeSpinsJustEnded_) return false;
    if (story_.stalkCounter > T::StalkSteps - 1) {
        animations_[T::SymbolBonus].LoadVideo(std::string(FileFolder) + "Gfx/Symbols/Bonus.bik",
                                              "CROSTELL_SYMBOL_BONUS_Bink", true, 1, 0, 1000, -1);
        // The stalk counter is left full here; OnFreeSpinsEnded sets it back to 0.
        roomIndex_ = T::RoomIntro;
        return true;
    }
    const int bonus = CountSymbolOnReels(T::SymbolBonus, false);
    if (IsMaxBetPlaced() && bonus > 0) {
        // This record pays nothing and exists for its text. The spin that completes the stalk
        // returns above, so it gets no growth message.
        WinRecord growth;
        growth.kind = WinKindScatterAnywhere;
        growth.line = -1;
        growth.count = bonus;
        growth.symbols = {T::SymbolBonus};
        growth.amount = 0;
        growth.text = "Stalk Growth:" + std::to_string(bonus);
        AddWin(growth);
    }
    return false;
}

void VideoSlotCrostell::OnSpinStarted() {
    // Free spins start spins too, so the flag is cleared only by one played outside them.
    if (!inFreeSpins_) freeSpinsJustEnded_ = 0;
}

void VideoSlotCrostell::OnFreeSpinsEnded() {
    freeSpinsJustEnded_ = 1;
    // Cleared before PlaceStalk so that the image drops to the bottom. Only the counter is
    // touched; the rest of the story stays as it is.
    story_.stalkCounter = 0;
    PlaceStalk();
    RecordFeatureRound(FeatureStatsRecord::FirstOffset, freeSpinTotal_);
    if (developerMode_) Platform::LogLine("Dev Mode: Crostell free spins paid " + std::to_string(freeSpinTotal_));
}

// --- sounds ------------------------------------------------------------------------------------------------

void VideoSlotCrostell::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    // Names and samples are paired by position, so both lists are emptied and refilled in the same
    // order. Without this a second load would append the names again and shift the pairs.
    ownSampleFiles_.clear();
    for (int n = 1; n <= 5; ++n)
        ownSampleFiles_.push_back("VizezBonusTrig" + std::to_string(n) + ".ogg");
    for (const char* name : {"Bonus/VizezCollect.ogg", "Bonus/VizezPickemMusic.ogg", "Bonus/VizezMouseOver.ogg",
                             "Bonus/VizezFindGoldenEgg.ogg", "Bonus/DoorBonus/VizezDoorBonusAmb.ogg",
                             "Bonus/DoorBonus/VizezStar.ogg", "Bonus/VizezMatch2.ogg", "Bonus/VizezOpenFridge.ogg",
                             "Bonus/VizezGiantWalk1.ogg", "Bonus/VizezGiantWalk2.ogg", "Bonus/VizezOpenBook.ogg"})
        ownSampleFiles_.push_back(name);
    for (int n = 1; n <= 5; ++n)
        ownSampleFiles_.push_back("Bonus/VizezCredits" + std::to_string(n) + ".ogg");
    for (int n = 1; n <= 4; ++n)
        ownSampleFiles_.push_back("Bonus/DoorBonus/VizezKeyPickup" + std::to_string(n) + ".ogg");
    for (int n = 1; n <= 4; ++n)
        ownSampleFiles_.push_back("Bonus/GooseBonus/VizezGoose" + std::to_string(n) + ".ogg");
    ownSamples_.clear();
    for (const std::string& file : ownSampleFiles_) {
        auto sample = std::make_unique<VarnixSample>();
        // The sound group is chosen from the file name, so renaming either of these two tracks
        // would move it to the effects group unless the test is changed with it.
        const bool music = file.find("PickemMusic") != std::string::npos || file.find("DoorBonusAmb") != std::string::npos;
        sample->OpenStreamString(CrostellSound(file), music ? SoundGroupMusic : SoundGroupEffects);
        ownSamples_.push_back(std::move(sample));
    }
    // Kept apart from the named samples because GrowStalk has to ask whether it is already
    // playing; PlayBonusSound cannot reach it.
    growLoop_ = std::make_unique<VarnixSample>();
    growLoop_->OpenStreamString(CrostellSound("VizezBeanstalkGrowLoop.ogg"), SoundGroupEffects);
}

void VideoSlotCrostell::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    // The names stay in ownSampleFiles_. The lookups stop at the shorter of the two lists, so
    // after a release they find nothing instead of reading past the end.
    ownSamples_.clear();
    growLoop_.reset();
}

// The name must match the registered one exactly, subfolder included, as in
// "Bonus/VizezCollect.ogg". An unknown name is still recorded but plays nothing.
void VideoSlotCrostell::PlayBonusSound(const std::string& file) {
    ownSoundsPlayed_.Record(file);
    for (size_t i = 0; i < ownSampleFiles_.size() && i < ownSamples_.size(); ++i)
        if (ownSampleFiles_[i] == file && ownSamples_[i]) ownSamples_[i]->Play(100);
}

// Starts the sample looped and raises it to volume 100 over MusicFadeMs. It runs on until
// something stops it, as FadeOutBonusSound does for the same name.
void VideoSlotCrostell::FadeInBonusSound(const std::string& file) {
    ownSoundsPlayed_.Record(file);
    if (VarnixSample* sample = GetOwnSample(file)) sample->FadeIn(MusicFadeMs, 100, FadeInPlayLooped);
}

void VideoSlotCrostell::FadeOutBonusSound(const std::string& file) {
    if (VarnixSample* sample = GetOwnSample(file)) sample->FadeOut(MusicFadeMs, -1, FadeEndStop);
}

// The pointer stays owned by ownSamples_ and is valid only until the next LoadSounds or
// ReleaseSounds, so callers must not keep it.
VarnixSample* VideoSlotCrostell::GetOwnSample(const std::string& file) const {
    for (size_t i = 0; i < ownSampleFiles_.size() && i < ownSamples_.size(); ++i)
        if (ownSampleFiles_[i] == file) return ownSamples_[i].get();
    return nullptr;
}

std::string VideoSlotCrostell::GetSoundName(int type) {
    switch (type) {
    case 0:
        return CrostellSound("VizezIntro.ogg");
    case 1:
        // The lowest random bit gives 0 or 1, so the lever plays file 1 or file 2.
        return CrostellSound("VizezLeverPull" + std::to_string((RandomUInt32() & 1) + 1) + ".ogg");
    case 2:
        // Each reel has its own stop sound. The clamp keeps the number within the five files: -1
        // gives 1, 2 gives 3 and 7 gives 5.
        return CrostellSound("VizezReelStop" + std::to_string(std::min(std::max(reelDueToStop_, 0), 4) + 1) + ".ogg");
    default:
        return std::string();
    }
}

std::string VideoSlotCrostell::GetReelSpinLoopName() {
    return CrostellSound("VizezStoryboard.ogg");
}

std::string VideoSlotCrostell::GetWildWinSoundName() {
    return CrostellSound("VizezWild.ogg");
}

std::string VideoSlotCrostell::GetFreeSpinMusicName() {
    return CrostellSound("Bonus/VizezSpinMusic.ogg");
}

std::string VideoSlotCrostell::GetFeatureSymbolSoundName(int symbol) {
    return symbol == T::SymbolBonus ? CrostellSound("VizezBonus.ogg") : std::string();
}

std::string VideoSlotCrostell::GetWinSoundName() {
    if (inFreeSpins_) return std::string();
    const WinRecord* best = LargestSoundedWin(wins_, [](const WinRecord& win) {
        if (win.symbols.empty()) return false;
        const int32_t s = win.symbols.front();
        // Only the Beanstalk passes as a scatter, so the stalk growth and feature records, which
        // carry SymbolBonus, are ignored. Line wins of symbols outside the list below are ignored
        // too, so a smaller Cow win can sound although another symbol paid more.
        if (win.kind == WinKindScatterAnywhere) return s == T::SymbolBeanstalk;
        return win.kind == WinKindPayline &&
               (s == T::SymbolWild || s == T::SymbolCow || s == T::SymbolGoose || s == T::SymbolSingingHarp);
    });
    if (!best || best->amount <= 0) return std::string();
    switch (best->symbols.front()) {
    case T::SymbolCow:
        return CrostellSound("VizezCow.ogg");
    case T::SymbolGoose:
        return CrostellSound("VizezGoose.ogg");
    case T::SymbolSingingHarp:
        return CrostellSound("VizezSingingHarp.ogg");
    case T::SymbolWild:
        // The sound returned here is the same file GetWildWinSoundName names, so the pending wild
        // is cleared to keep it from sounding a second time.
        wildWin_ = 0;
        return CrostellSound("VizezWild.ogg");
    // The filter lets no other symbol through, so this is reached only for the Beanstalk.
    default:
        return CrostellSound("VizezScatter.ogg");
    }
}

void VideoSlotCrostell::ResetCreditCounter() {
    VideoSlotMachine::ResetCreditCounter();
    creditCounter_.loopSoundName = CrostellSound("VizezCounterLoop1.ogg");
    creditCounter_.endSoundName = CrostellSound("VizezStinger.ogg");
    creditCounter_.playEndSound = true;
    creditCounter_.loopLength = 500.0;
}

const WinStingerSounds& VideoSlotCrostell::GetWinStingerSounds() const {
    // Built on the first call and then shared by every instance, so nothing in it may depend on
    // the state of one machine.
    static const WinStingerSounds sounds = [] {
        WinStingerSounds s;
        s.largeLoop = CrostellSound("VizezLargeJackLoop.ogg");
        s.largeLoopMs = 666.0;
        s.largeEnd = CrostellSound("VizezLargeJackStinger.ogg");
        s.smallLoop = CrostellSound("VizezSmallJackLoop.ogg");
        s.smallLoopMs = 397.0;
        s.smallEnd = CrostellSound("VizezSmallJackStinger.ogg");
        // The prefix is passed without number or extension, unlike the complete file names around
        // it.
        s.counterLoops = NumberedSoundNames(CrostellSound("VizezCounterLoop"), 3);
        s.counterEnds = {CrostellSound("VizezStinger.ogg")};
        s.counterLoopMs = 500.0;
        return s;
    }();
    return sounds;
}

// --- the warning ---------------------------------------------------------------------------------------------

void VideoSlotCrostell::ChangeDenomination() {
    // A fresh story has nothing to lose, so the change goes through at once and the story is
    // saved. OnWarningRelease relies on this branch after the player has agreed to give the story
    // up.
    if (story_.fresh) {
        VideoSlotMachine::ChangeDenomination();
        if (warningInput_) warningInput_->SetInputEnabled(false);
        warningShown_ = 0;
        SaveStoryProgress();
        return;
    }
    // Asking for the denomination already in use needs no warning, and a second request while the
    // pop-up is open must not restart it.
    if (requestedDenomination_ == denominationIndex_ || warningShown_) return;
    // A story is under way: ask before it is lost.
    warningShown_ = 1;
    warningAccepting_ = 1;
    // Disarms both buttons, so a press made before the pop-up opened cannot complete a click on
    // it.
    keepArmed_ = changeArmed_ = 0;
    EnableGroup(insertMoneyPanel_.get(), false);
    if (warningInput_) warningInput_->SetInputEnabled(true);
}

// The context must be the VideoSlotCrostell itself. Event positions are fractions of the screen
// and are scaled to the pixels of the button rectangles: (0.6, 0.5) becomes (614.4, 384), inside
// ChangeBetRect.
void VideoSlotCrostell::WarningInputCallback(void* context, GUIEvent event) {
    auto* self = static_cast<VideoSlotCrostell*>(context);
    if (!self) return;
    if (event.eventCode == GUIEventLeftPressed) self->OnWarningPress(event.x * 1024.0f, event.y * 768.0f);
    if (event.eventCode == GUIEventLeftReleased) self->OnWarningRelease(event.x * 1024.0f, event.y * 768.0f);
}

// A press only arms a button; the action waits for a release inside the same rectangle. Once the
// first button is armed, the second cannot be.
void VideoSlotCrostell::OnWarningPress(float x, float y) {
    if (InsidePixels(KeepStoryRect, x, y)) keepArmed_ = 1;
    if (!keepArmed_ && InsidePixels(ChangeBetRect, x, y)) changeArmed_ = 1;
}

void VideoSlotCrostell::OnWarningRelease(float x, float y) {
    // Either choice clears this flag first, so further releases cannot act on the same warning
    // again.
    if (!warningAccepting_) return;
    if (keepArmed_ && InsidePixels(KeepStoryRect, x, y)) {
        warningShown_ = 0;
        warningAccepting_ = 0;
        keepArmed_ = 0;
        if (warningInput_) warningInput_->SetInputEnabled(false);
        // Withdraws the request, so the old denomination and its story stay in force when the
        // insertion of money goes on.
        requestedDenomination_ = denominationIndex_;
        VideoSlotMachine::InsertMoney();
    } else if (changeArmed_ && InsidePixels(ChangeBetRect, x, y)) {
        changeArmed_ = 0;
        warningAccepting_ = 0;
        warningShown_ = 0;
        // The story ends here. Before any money is inserted no session is open to carry the ended
        // story into the record, so one is opened for it.
        if (!sessionStats_) BeginStatsSession();
        // Runs once a session is open and before ChangeDenomination, whose fresh branch then saves
        // the blank story. It needs a default CrostellStory to be fresh; otherwise the warning
        // would open again.
        ResetStoryProgress();
        EnableGroup(insertMoneyPanel_.get(), true);
        ChangeDenomination();
    }
}

// --- statistics and the story's record ----------------------------------------------------------------------

CrostellStory VideoSlotCrostell::ReadStory(const uint8_t* record) {
    CrostellStory story;
    // The reads must follow the order and sizes written by WriteStory. The skipped 3 bytes and 1
    // byte are the unused gaps that WriteStory copies through unchanged.
    ByteRecordReader in(record + T::StoryFreshOffset, T::StoryEnd - T::StoryFreshOffset);
    in.U8(story.fresh);
    in.Skip(3);
    in.I32(story.stalkCounter);
    in.Bytes(story.progress, T::ProgressByteCount);
    in.Skip(1);
    for (int32_t& room : story.locationRooms)
        in.I32(room);
    return story;
}

void VideoSlotCrostell::WriteStory(const CrostellStory& story, uint8_t* record) {
    // Field by field from byte 112; the unused bytes keep what the record holds.
    ByteRecordWriter out;
    out.U8(story.fresh);
    out.Bytes(record + T::StoryFreshOffset + 1, 3);
    out.I32(story.stalkCounter);
    out.Bytes(story.progress, T::ProgressByteCount);
    out.Bytes(record + T::RoomFlagsOffset + T::ProgressByteCount, 1);
    for (int32_t room : story.locationRooms)
        out.I32(room);
    // The fields are copied only if they add up to exactly the span between the two offsets. If a
    // field is added without moving StoryEnd, the record keeps its old story and nothing is
    // written past the block.
    if (out.Size() == static_cast<size_t>(T::StoryEnd - T::StoryFreshOffset))
        std::memcpy(record + T::StoryFreshOffset, out.Data().data(), out.Size());
}

bool VideoSlotCrostell::IsStoryValid(const CrostellStory& story) {
    // Each room flag may only be 0 or 1; a larger byte marks the record as damaged.
    for (int i = 0; i < T::RoomCount; ++i)
        if (story.progress[i] > 1) return false;
    bool allZero = true;
    bool seen[T::LocationCount + 1] = {};
    for (int32_t room : story.locationRooms) {
        if (room != 0) allZero = false;
        if (room >= 1 && room <= T::LocationCount) {
            // No room may stand at two locations, so a map starting 1, 1 is rejected here.
            if (seen[room]) return false;
            seen[room] = true;
        }
    }
    // True only when every room from 1 to LocationCount was seen. A partly filled map, or one with
    // a number out of range, is neither all zero nor dealt and fails the next test.
    bool dealt = true;
    for (int room = 1; room <= T::LocationCount; ++room)
        dealt = dealt && seen[room];
    if (!allZero && !dealt) return false;
    // The map is dealt exactly when the key chapter is done.
    return dealt == (story.progress[T::RoomKeys] == 1);
}

// Without a stats manager the buffer is left untouched, so callers must fill in their defaults
// beforehand. The two money worlds are read separately, and -1 stands for the player when there is
// no roster.
void VideoSlotCrostell::ReadStoredRecord(uint8_t* record) {
    if (StatsManager* stats = GetStatsManager()) {
        PlayerRoster* roster = GetPlayerRoster();
        stats->ReadStats(GameId, roster ? roster->GetCurrentPlayerId() : -1, record, StatsRecordSize, moneyWorld_ == DreamWorld);
    }
}

void VideoSlotCrostell::TakeStoryFromRecord(const uint8_t* record) {
    const CrostellStory stored = ReadStory(record);
    if (IsStoryValid(stored)) {
        story_ = stored;
        // Brings a stored counter into 0..StalkSteps: -2 becomes 0, and a value above the top
        // becomes a full stalk.
        story_.stalkCounter = std::min(std::max(story_.stalkCounter, 0), T::StalkSteps);
    } else {
        // A story the map cannot carry on (a damaged or foreign record) starts over; the
        // statistics are kept.
        story_ = CrostellStory();
        // The growth survives even when the rest of the story is rejected, held to the same
        // limits.
        story_.stalkCounter = std::min(std::max(stored.stalkCounter, 0), T::StalkSteps);
    }
    PlaceStalk();
}

void VideoSlotCrostell::ResetStoryProgress() {
    story_ = CrostellStory();
    // The image is moved only once loading has finished; the story itself is reset either way.
    if (loadProgress_ >= 100) PlaceStalk();
}

void VideoSlotCrostell::BeginStatsSession() {
    OpenStatsSession(StatsRecordSize, false);
}

void VideoSlotCrostell::EndStatsSession(bool) {
    SaveStoryProgress();
}

// Writes the story into the session's record and then merges that into the stored one. With no
// session open, or one too small for the record, nothing is saved.
void VideoSlotCrostell::SaveStoryProgress() {
    if (!sessionStats_ || sessionStatsSize_ < StatsRecordSize) return;
    WriteStory(story_, sessionStats_.get());
    EndStatsSessionWithMerge(StatsRecordSize, MergeStats);
}

void VideoSlotCrostell::MergeStats(void* stored, const void* session) {
    if (!stored || !session) return;
    // This merges the statistics. The copies that follow replace the story fields outright,
    // because adding up flags, counters or room numbers from two sessions would give a meaningless
    // story.
    MergeOneFeatureStats(stored, session);
    auto* to = static_cast<uint8_t*>(stored);
    const auto* from = static_cast<const uint8_t*>(session);
    // The story is always the latest session's.
    to[T::StoryFreshOffset] = from[T::StoryFreshOffset];
    // Copied field by field, so the unused bytes between the fields keep what the stored record
    // holds.
    std::memcpy(to + T::StalkCounterOffset, from + T::StalkCounterOffset, 4);
    std::memcpy(to + T::RoomFlagsOffset, from + T::RoomFlagsOffset, T::ProgressByteCount);
    std::memcpy(to + T::LocationRoomsOffset, from + T::LocationRoomsOffset, 4 * T::LocationCount);
}

void VideoSlotCrostell::SwitchMoneyWorld() {
    // The engine's switch (it cashes out, ending the old world's session), then the new world's
    // record with no defaults: a world without a file gives a story under way with nothing in it,
    // so the first denomination change there asks first.
    VideoSlotMachine::SwitchMoneyWorld();
    // Must follow the switch, because ReadStoredRecord picks the record by the new moneyWorld_.
    LoadStoredStats(StatsRecordSize);
    uint8_t record[StatsRecordSize] = {};
    ReadStoredRecord(record);
    TakeStoryFromRecord(record);
    // Comes last so that the buttons reflect the denomination and story just loaded.
    RefreshDenominationButtons();
}
