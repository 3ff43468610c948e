/*
 * Handles the reel side of a video slot with one bonus game: staged loading, tables, line and
 * scatter pays, sounds and statistics. The bonus meets the reels through shared state.
 * bonusRunning_ marks a bonus under way, and bonusAwarded_ marks a played one whose
 * bonusGameTotal_ is waiting to be paid. EvaluateScatters turns that total into a win record,
 * CheckBonusGameTrigger refuses a new bonus while it waits, and EvaluateStops hides both flags so
 * that evaluating given stops leaves the bonus alone.
 */
#include "machines/downloads/Ploderin/VideoSlotPloderin.h"

#include "engine/SpriteAnimation.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/FeatureTriggers.h"
#include "machines/shared/ForcedStops.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/WinAmount.h"
#include "machines/shared/WinSound.h"
#include "platform/Log.h"

#include <algorithm>
#include <cstdio>

namespace T = VideoSlotPloderinTables;

namespace {

std::string Sound(const std::string& name) {
    return std::string(VideoSlotPloderin::SoundFolder) + name;
}

std::string Image(const std::string& name) {
    return std::string(VideoSlotPloderin::ImageFolder) + name;
}

// An empty name is skipped, so a member that was never filled in does no harm.
void UnloadNamedTexture(const std::string& name) {
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        if (!name.empty()) draw->UnloadTexture(name);
}

// Passed to every frame animation this file loads, symbols, logo and teasers alike.
constexpr uint32_t SymbolRotationMs = 1000;

} // namespace

void VideoSlotPloderin::LoadNamedTexture(const std::string& name) {
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) draw->LoadTexture(name, "General");
}

// The six garage image names are set before anything else, as step 45 of LoadStep and
// UnloadTextures both walk these members. The virtual calls that follow run this class's versions,
// or the engine's where there is none here; a class derived from this one could not replace them
// at this point.
VideoSlotPloderin::VideoSlotPloderin(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                     OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : VideoSlotMachine(host, sceneManager, keyboard, mouse) {
    reelRim_ = Image("BaseGame/ReelRim.png");
    garageLeft_ = Image("BaseGame/GarageLeftSide.png");
    garageTop_ = Image("BaseGame/GarageTop.png");
    garageRight_ = Image("BaseGame/GarageRightSide.png");
    garageDoor_ = Image("BaseGame/FullGarageDoor.png");
    doorSeparations_ = Image("BaseGame/DoorSeperations.png");
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    LoadStoredStats(StatsRecordSize);
    CreateAwardEffects(sceneManager);
}

VideoSlotPloderin::~VideoSlotPloderin() = default;

// The engine's reset runs first so that the line count, page count and strip length set below are
// the ones that last.
void VideoSlotPloderin::ResetMachineState() {
    VideoSlotMachine::ResetMachineState();
    bonusState_ = BonusNone;
    maxLines_ = T::LineCount;
    payChartPages_ = 3;
    stripLength_ = T::StripLength;
    bonusAwarded_ = false;
    bonusRunning_ = false;
    bonusPlaysItself_ = false;
    // Place also ends any movement still in progress. The table holds pixels of a 1024 x 768
    // screen and the division turns them into fractions, so x = 512 becomes 0.5.
    door_.Place(VarnixPoint{T::DoorHidden[0] / 1024.0f, T::DoorHidden[1] / 768.0f});
}

// --- loading and release ---------------------------------------------------------------------------------

void VideoSlotPloderin::LoadStep() {
    // Loading is split in three by loadProgress_: the engine's share below 25, the base game's art
    // from 25 to 49, and the bonus from 50 on. Each call does one piece and returns.
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    // LoadBonusStep has to move the progress on by itself, because this return skips the addition
    // at the end of the method.
    if (loadProgress_ >= 50) {
        LoadBonusStep();
        return;
    }
    // Slot s of animations_ belongs to symbol s. The files lie in a folder named after the symbol
    // and carry two-digit numbers, so a first frame of 0 reads "<name>Anim/<name>.00.png". Speed,
    // frame count and the choice between looping and ping-pong come from the symbol's table row.
    auto frames = [this](int s) {
        const T::SymbolAnimation& a = T::SymbolAnimations[s];
        const std::string name = T::SymbolNames[s];
        animations_[s].LoadFrames(Image("BaseGame/Symbols/" + name + "Anim/" + name + "."), a.firstFrame, 2, ".png",
                                  a.frames, a.fps, a.pingPong ? SpriteAnimationPingPong : SpriteAnimationLoop,
                                  static_cast<uint32_t>(a.endHoldMs), 0, 0, SymbolRotationMs);
    };
    switch (loadProgress_) {
    case 25:
        reelPlate_ = Image("BaseGame/ReelPlateBackground.jpg");
        LoadNamedTexture(reelPlate_);
        for (int s = 0; s < T::SymbolCount; ++s) {
            textureNames_[TexSymbolFirst + s] = Image(std::string("BaseGame/Symbols/") + T::SymbolNames[s] + ".png");
            LoadNamedTexture(textureNames_[TexSymbolFirst + s]);
        }
        for (int page = 0; page < payChartPages_ && page < 3; ++page) {
            textureNames_[TexPayChartFirst + page] = Image("HelpScreens/Screen" + std::to_string(page + 1) + ".jpg");
            LoadNamedTexture(textureNames_[TexPayChartFirst + page]);
        }
        textureNames_[TexOverlayFirst] = Image("BaseGame/LineBetOverlayL.png");
        textureNames_[TexOverlayFirst + 1] = Image("BaseGame/LineBetOverlayR.png");
        LoadNamedTexture(textureNames_[TexOverlayFirst]);
        LoadNamedTexture(textureNames_[TexOverlayFirst + 1]);
        break;
    // The frames of eleven symbols are spread over three steps, 0 to 3, 4 to 7 and 8 to 10, so
    // that no single call has to load them all.
    case 30:
        for (int s = 0; s < 4; ++s)
            frames(s);
        break;
    case 35:
        for (int s = 4; s < 8; ++s)
            frames(s);
        break;
    case 40:
        for (int s = 8; s < 11; ++s)
            frames(s);
        break;
    case 45:
        animations_[40].LoadFrames(Image("BaseGame/LogoAnim/Logo."), 0, 2, ".png", 20, 20.0f, SpriteAnimationLoop, 0,
                                   5000, 0, SymbolRotationMs);
        // Slot 41 shows Teaser1 alone, while slot 42 alternates Teaser2 and Teaser3. At 0.25
        // frames a second each picture stays for four seconds.
        animations_[41].LoadFrames(Image("BaseGame/Teaser"), 1, 1, ".png", 1, 0.25f, SpriteAnimationLoop, 0, 0, 0,
                                   SymbolRotationMs);
        animations_[42].LoadFrames(Image("BaseGame/Teaser"), 2, 1, ".png", 2, 0.25f, SpriteAnimationLoop, 0, 0, 0,
                                   SymbolRotationMs);
        for (const std::string* name :
             {&reelRim_, &garageLeft_, &garageTop_, &garageRight_, &garageDoor_, &doorSeparations_})
            LoadNamedTexture(*name);
        break;
    default:
        break;
    }
    // Added after every step, the default case too, so the progress cannot stall: 25, 30, 35, 40,
    // 45, and then 50 hands over to the bonus loader.
    loadProgress_ += 5;
}

void VideoSlotPloderin::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    // One sound for each reel in turn. PlayReelStopSound uses featureStopSoundCount_ as the index,
    // so the first Bonus to land plays file 1 and the fifth plays file 5.
    for (int n = 0; n < 5; ++n) {
        landedSounds_[n] = std::make_unique<VarnixSample>();
        landedSounds_[n]->OpenStreamString(Sound("PloderinBonusTrig" + std::to_string(n + 1) + ".ogg"),
                                           SoundGroupEffects);
    }
    // File k goes into bonusSounds_[k], so the order here must match the Sound constants that
    // index that array. Adding a file means changing both, along with BonusSoundCount.
    static const char* const files[BonusSoundCount] = {
        "PloderinPawnShopMusic.ogg",       "PloderinGarageSaleMusic.ogg",      "Bonus/PloderinGarageSaleAmb.ogg",
        "Bonus/PloderinStoreAmbience.ogg", "Bonus/PloderinGarageDoorOpen.ogg", "Bonus/PloderinMouseOver.ogg",
        "Bonus/PloderinPurchaseItem.ogg",  "Bonus/PloderinTyping.ogg",         "Bonus/digicnt.wav"};
    for (int k = 0; k < BonusSoundCount; ++k) {
        // Only the two ambience tracks go to the ambient group. The rest, music and short effects
        // alike, are opened in the music group.
        const bool ambient = k == SoundGarageSaleAmbience || k == SoundStoreAmbience;
        bonusSounds_[k] = std::make_unique<VarnixSample>();
        bonusSounds_[k]->OpenStreamString(Sound(files[k]), ambient ? SoundGroupAmbient : SoundGroupMusic);
    }
}

// After this the handles are null, which PlayOwn and StopOwn accept, so a late call makes no sound
// and does no harm.
void VideoSlotPloderin::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    for (auto& s : landedSounds_)
        s.reset();
    for (auto& s : bonusSounds_)
        s.reset();
}

void VideoSlotPloderin::DestroyControls() {
    VideoSlotMachine::DestroyControls();
    budgetText_.reset();
    priceText_.reset();
    speechText_.reset();
    pawnBudgetText_.reset();
    proceedsText_.reset();
}

void VideoSlotPloderin::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    // The same six names that step 45 of LoadStep loads; an image added there must be added here
    // too, or it stays loaded.
    for (const std::string* name :
         {&reelRim_, &garageLeft_, &garageTop_, &garageRight_, &garageDoor_, &doorSeparations_})
        UnloadNamedTexture(*name);
    UnloadBonusAssets();
}

void VideoSlotPloderin::PlayOwn(VarnixSample* sample, bool loop) {
    if (!sample) return;
    if (loop)
        sample->PlayLooped(100);
    else
        sample->Play(100);
}

void VideoSlotPloderin::StopOwn(VarnixSample* sample) {
    if (sample) sample->Stop();
}

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotPloderin::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotPloderin::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    // Only DreamWorld reads set 1. The choice is made when the strips are loaded, so a change of
    // world needs them loaded again.
    CopyReelStrips(T::Strips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

// Gives the fixed stop of a developer outcome, or a random one when the reel or outcome is outside
// the table or the entry is negative. The remainder wraps the added 1 at the end of the strip: an
// entry naming the last stop becomes 0.
int VideoSlotPloderin::GetForcedStop(int reel) {
    // The table names the stop of the cell above the window; the engine lands a reel with the
    // stop it is given in row 1.
    const int outcome = forcedOutcome_ - T::ForcedOutcomeFirst;
    if (reel >= 0 && reel < T::ReelCount && outcome >= 0 && outcome < 3 && T::ForcedStops[outcome][reel] >= 0)
        return (T::ForcedStops[outcome][reel] + 1) % T::StripLength;
    return RandomStopOf64();
}

// --- evaluation ------------------------------------------------------------------------------------------

void VideoSlotPloderin::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    const LineWalk walk = WalkLine(*this, symbols, payTable_, betPerLine_);
    if (walk.count == 0) return;
    WinRecord win = MakeLineWalkRecord(walk, line);
    // The walked amount can be wider than the record's field, so it is limited before it is stored
    // and the text is built from the limited value.
    win.amount = ClampToWinAmount(walk.amount);
    win.text = "Line " + std::to_string(line + 1) + " Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    AddWin(win);
}

// Works in a fixed order: the scatter pay, then finishing a bonus still running, then paying the
// bonus. Finishing must come before the bonusAwarded_ test, or a bonus completed here would miss
// the payment below.
void VideoSlotPloderin::EvaluateScatters() {
    const int count = CountSymbolOnReels(T::SymbolScatter, false);
    if (count >= 3) {
        // More than five scatters still read the five-of-a-kind column: a count of 6 gives index
        // 4. The cast at the front keeps the product in 64 bits.
        const int64_t amount =
            static_cast<int64_t>(payTable_[T::SymbolScatter][std::min(count, 5) - 1]) * linesPlayed_ * betPerLine_;
        if (amount > 0) {
            WinRecord win;
            win.kind = WinKindScatterAnywhere;
            win.line = -1;
            win.count = count;
            win.symbols = {T::SymbolScatter};
            win.amount = ClampToWinAmount(amount);
            win.text = "Scatter Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
            AddWin(win);
        }
    }
    // A bonus still running is played out at once and paid with its spin.
    if (bonusRunning_) PlayBonusAtOnce();
    // The bonus played for the spin on the reels is paid with it, once.
    if (bonusAwarded_) {
        // Clearing the flag is what makes this a single payment. The total must keep its value
        // until MakeFeatureWin and the log line have read it, and is then zeroed so that it cannot
        // carry over into a later bonus.
        bonusAwarded_ = false;
        AddWin(MakeFeatureWin(T::SymbolBonus));
        if (developerMode_) Platform::LogLine("Dev Mode: Ploderin bonus paid " + std::to_string(bonusGameTotal_));
        bonusGameTotal_ = 0;
    }
}

// Evaluates given stops without touching the bonus. If EvaluateScatters ran inside the engine's
// call with the real flags, it would finish a running bonus or use up a waiting payment. Both
// flags are therefore saved, lowered for the call and put back afterwards.
int64_t VideoSlotPloderin::EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) {
    const bool awarded = bonusAwarded_;
    const bool running = bonusRunning_;
    bonusAwarded_ = false;
    bonusRunning_ = false;
    const int64_t total = VideoSlotMachine::EvaluateStops(stops, betPerLine, lines);
    bonusAwarded_ = awarded;
    bonusRunning_ = running;
    return total;
}

bool VideoSlotPloderin::CheckBonusGameTrigger() {
    // A win waiting to be paid means this spin's bonus has been played already.
    if (bonusAwarded_) return false;
    // The bonus is marked to play itself only when it was really triggered and Insta() holds;
    // without a trigger the flag is left as it was.
    const bool triggered = CheckLineBonusTrigger(*this);
    if (triggered && Insta()) bonusPlaysItself_ = true;
    return triggered;
}

// Records for other symbols are returned just as the shared helper made them. For the Bonus symbol
// the amount and text are replaced by the total the bonus earned, so this must be called while
// bonusGameTotal_ still holds it.
WinRecord VideoSlotPloderin::MakeFeatureWin(int symbol) {
    WinRecord record = MakeBonusLineFeatureWin(*this, symbol);
    if (symbol != T::SymbolBonus) return record;
    record.amount = ClampToWinAmount(bonusGameTotal_);
    record.text = "Bonus Paid:" + FormatMoney(record.amount, MoneyFormatUnitsNoSymbol);
    return record;
}

int VideoSlotPloderin::BonusRunLength() {
    // The best line is picked first and the run is then counted on that line alone, so the result
    // is the length on one payline and not the number of Bonus symbols in view.
    const int line = FindBestLine(T::SymbolBonus, false);
    return CountLineRun(T::SymbolBonus, line, false);
}

// --- sounds ----------------------------------------------------------------------------------------------

void VideoSlotPloderin::PlayReelStopSound(int reel) {
    if (inFreeSpins_ || reel < 0 || reel >= 5) return;
    if (CountSymbolOnReel(reel, T::SymbolBonus, false) == 0) return;
    // The count equals the reel index only if every reel before it has sounded, so the run must
    // start at reel 0 and have no gap. With Bonus symbols on reels 0, 1 and 3, the count is 2 when
    // reel 3 stops and that reel stays silent.
    if (featureStopSoundCount_ != reel) return;
    if (!IsSymbolOnFullPayline(T::SymbolBonus)) return;
    PlayOwn(landedSounds_[featureStopSoundCount_].get());
    ++featureStopSoundCount_;
}

std::string VideoSlotPloderin::GetSoundName(int type) {
    switch (type) {
    case 0:
        return Sound("PloderinIntro.ogg");
    case 1:
        return Sound("PloderinLeverPull.ogg");
    case 2:
        return Sound("PloderinReelStop.ogg");
    case 3:
        return Sound("PloderinSmallJack.ogg");
    case 4:
        return Sound("PloderinLargeJack.ogg");
    default:
        return std::string();
    }
}

std::string VideoSlotPloderin::GetReelSpinLoopName() {
    return Sound("PloderinStoryboard.ogg");
}

std::string VideoSlotPloderin::GetWildWinSoundName() {
    return Sound("PloderinWild.ogg");
}

std::string VideoSlotPloderin::GetFeatureSymbolSoundName(int symbol) {
    return symbol == T::SymbolBonus ? Sound("PloderinBonus.ogg") : std::string();
}

// Picks the sound of the largest win that has one. The names stand in symbol order, 0 to 7, so
// reordering the symbols means reordering this list.
std::string VideoSlotPloderin::GetWinSoundName() {
    static const char* const names[8] = {"PloderinBooks.ogg",  "PloderinBobbleHead.ogg", "PloderinFan.ogg",
                                         "PloderinHat.ogg",    "PloderinPhone.ogg",      "PloderinScooter.ogg",
                                         "PloderinTrophy.ogg", "PloderinWatch.ogg"};
    // The test leaves out Bonus records, so a large bonus payment does not hide the sound of the
    // line or scatter win beside it.
    const WinRecord* best = LargestSoundedWin(wins_, [](const WinRecord& win) {
        const int symbol = win.symbols[0];
        return (win.kind == WinKindPayline && (symbol == T::SymbolWild || (symbol >= 0 && symbol <= 7))) ||
               (win.kind == WinKindScatterAnywhere && symbol == T::SymbolScatter);
    });
    if (!best || best->amount <= 0) return std::string();
    const int bestSymbol = best->symbols[0];
    if (bestSymbol == T::SymbolWild) {
        // The sound returned here is the same file that GetWildWinSoundName gives, and wildWin_ is
        // cleared along with this choice.
        wildWin_ = 0;
        return Sound("PloderinWild.ogg");
    }
    // The remainder plus 1 gives file 1, 2 or 3. A random number is drawn only when the scatter is
    // the best win.
    if (bestSymbol == T::SymbolScatter)
        return Sound("PloderinScatter" + std::to_string(RandomUInt32() % 3 + 1) + ".ogg");
    // Wild and scatter have returned by now and the test above let no other symbols through but 0
    // to 7, so the index stays inside the array.
    return Sound(names[bestSymbol]);
}

void VideoSlotPloderin::ResetCreditCounter() {
    // The engine's reset comes first, or it could overwrite the values below. The loop length
    // belongs to the loop file, so the two must be changed together.
    VideoSlotMachine::ResetCreditCounter();
    creditCounter_.loopLength = 337.0;
    creditCounter_.playEndSound = true;
    creditCounter_.endSoundName = Sound("PloderinStinger.ogg");
    creditCounter_.loopSoundName = Sound("PloderinCounterLoop.ogg");
}

// --- statistics ------------------------------------------------------------------------------------------

void VideoSlotPloderin::BeginStatsSession() {
    BeginOneFeatureStatsSession();
}

// The argument is ignored: the session ends in the same way whatever the caller passes.
void VideoSlotPloderin::EndStatsSession(bool) {
    EndOneFeatureStatsSession();
}

void VideoSlotPloderin::SwitchMoneyWorld() {
    ReloadOneFeatureStatsForWorld();
}

// --- leaving ---------------------------------------------------------------------------------------------------

bool VideoSlotPloderin::PlayOwedFeatureAtOnce() {
    // The bonus is finished here only if phase, screen and bonusRunning_ all agree that it is
    // being played. True tells the caller that an owed feature was dealt with; in every other case
    // the engine's version decides.
    if (phase_ == featurePhases_.bonusGame && screen_ == ScreenBonusGame && bonusRunning_) {
        FinishBonusAtOnce();
        return true;
    }
    return VideoSlotMachine::PlayOwedFeatureAtOnce();
}
