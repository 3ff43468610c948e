// SlotMachineBase: construction, sounds loading and release.
#include "slots/common/SlotMachineBase.h"

#include "app/PlayerRoster.h"
#include "app/SettingsClass.h"
#include "avatar/PlayerFrameManagerClass.h"
#include "avatar/SeatRecord.h"
#include "engine/GameIds.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixButton.h"
#include "engine/VarnixColour.h"
#include "engine/VarnixEditBox.h"
#include "engine/VarnixGameEventListener.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixSnappingSliderControl.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "frontend/MP3PlayerClass.h"
#include "platform/CRandom.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "progress/AchievementStore.h"
#include "progress/FeatureStatsRecord.h"
#include "progress/SlotStatsRecord.h"
#include "progress/StatsManager.h"
#include "progress/StatsMergeFunctions.h"
#include "slots/video/SlotMachineAwardEffectsManager.h"
#include "slots/common/SlotMachineButtonCallbacks.h"
#include "slots/video/VideoSlotDenominations.h"
#include "slots/video/VideoSlotRules.h"
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include "slots/common/SlotMachineBaseInternals.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

using namespace SlotMachineBaseInternals;

// Sets up and tears down what the reel engines share: the random seed, the input groups, the
// starting state, the player's seat frame, the sound samples and the widgets. The constructor
// makes the groups and registers them as children; ResetMachineState, run later because it calls
// pure virtuals of the engine, fills in meters, phase and seat record. Loading moves loadProgress_
// on, and the first GetLoadProgress call that finds it at 100 or more opens play. Shutdown cashes
// out before it releases anything, and the destructor then clears what is left, so the release
// steps accept pointers that are already null.
SlotMachineBase::SlotMachineBase(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                 OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : VarnixGameClass(host, sceneManager, keyboard, mouse) {
    // The marker file beside the game's folders switches the developer tools on; its contents
    // are never read.
    if (FILE* marker = Platform::OpenFile(DeveloperMarkerFile, "rb")) {
        std::fclose(marker);
        // Both flags have to be set before the seed is chosen, since the seed file is read only
        // when developerMode_ is on.
        developerMode_ = 1;
        forcedOutcomesAllowed_ = 1;
    }

    // Seconds alone would give two machines entered within one second the same reels. With the
    // developer tools on, a seed file beside the marker fixes the seed, so a test can replay a game.
    uint32_t seed = MakeMachineSeed();
    if (developerMode_) {
        std::vector<uint8_t> text;
        if (Platform::ReadFile(DeveloperSeedFile, text)) {
            uint32_t fixed = 0;
            // The size is tested before the string is built, so a file of 65 bytes is turned down
            // unparsed. A rejected file leaves seed at the clock value.
            if (text.size() <= 64 && ParseDeveloperSeed(std::string(text.begin(), text.end()), fixed)) {
                seed = fixed;
                Platform::LogLine("Dev Mode: random seed " + std::to_string(seed));
            } else {
                Platform::LogLine("Dev Mode: the random seed file holds no seed; the clocks seed the machine");
            }
        }
    }
    // The C runtime's generator and the engine's own take the same seed, so a fixed seed repeats
    // the draws of both.
    Platform::SeedCRandom(seed);
    SeedRandom(seed);

    SettingsClass* settings = GetSettings();
    moneyWorld_ = (settings && settings->moneyWorld != 0) ? 1 : 0;
    loadProgress_ = 0;
    triggerShowTime_ = DefaultTriggerShowTime;
    sessionStart_ = timeGetTime();
    lowWinLimit_ = 250;
    jackpotWinLimit_ = 3500;
    winStreak_ = lossStreak_ = 0;
    firstUpdateDone_ = 0;
    newSessionOnInsert_ = 0;
    sessionOpen_ = 0;
    spinMessage_ = "Good Luck";

    // The input groups carry the machine's input state from the start, so the rules hold before
    // the case screen has put its widgets into them. Input stays swallowed until loading ends.
    mainControls_ = std::make_unique<VarnixInputListener>();
    mainControls_->SetInputEnabled(false);
    // The child list gets a plain pointer while the unique pointer keeps ownership, so a group has
    // to leave the list before it is freed (DropChild).
    AddChild(mainControls_.get());
    payChartControls_ = std::make_unique<VarnixInputListener>();
    payChartControls_->SetInputEnabled(false);
    AddChild(payChartControls_.get());
    handPayInput_ = std::make_unique<VarnixUserInputHandler>();
    handPayInput_->SetCallback(this, HandPayInputCallback);
    handPayInput_->SetInputEnabled(false);
    handPayInput_->SetName("HandPayInputHandler");
    AddChild(handPayInput_.get());
    insertMoneyPanel_ = std::make_unique<VarnixInputListener>();
    // The one group that starts enabled, matching phase_, which starts at insert money.
    insertMoneyPanel_->SetInputEnabled(true);
    AddChild(insertMoneyPanel_.get());
    freeSpinInput_ = std::make_unique<VarnixUserInputHandler>();
    freeSpinInput_->SetName("FreeSpinInputHandler");
    freeSpinInput_->SetCallback(this, FreeSpinInputCallback);
    freeSpinInput_->SetInputEnabled(false);
    AddChild(freeSpinInput_.get());
}

// Virtual calls made from here reach this class's versions, because the engine's part is already
// destroyed; an engine has to drop its own widgets earlier. No cash-out happens here: that is
// Shutdown's work.
SlotMachineBase::~SlotMachineBase() {
    // A machine deleted without cashing out must not leave the session window on its record.
    if (StatsManager* stats = GetStatsManager();
        stats && sessionStats_ && stats->GetSlotWindowRecord() == sessionStats_.get())
        stats->CloseSlotSessionWindow();
    // The frame manager was handed a plain pointer to the seat record, so its frames are cleared
    // before seatRecord_ is freed below.
    if (PlayerFrameManagerClass* frames = GetPlayerFrameManager()) frames->Clear();
    const int player = CurrentPlayerId();
    if (SettingsClass* settings = GetSettings(); settings && events_ && player >= 0)
        settings->Save(events_->GetProfileFolder(), player);
    seatRecord_.reset();
    if (MP3PlayerClass* music = MP3PlayerClass::GetInstance()) music->ResumeMusic();
    awardEffects_.reset();
    // The groups and widgets go with their unique pointers; take them out of the child list first
    // so nothing walks a freed listener.
    SlotMachineBase::DestroyControls();
}

// Meters, pending win and feature totals are zeroed, not paid out, so call this only when nothing
// is owed to the player. Money world and developer options keep their values.
void SlotMachineBase::ResetMachineState() {
    const uint32_t now = timeGetTime();
    stripLength_ = 64;
    reelCount_ = 5;
    rows_ = 3;
    maxLines_ = 25;
    maxBetPerLine_ = 5;
    payChartPages_ = 3;
    screen_ = ScreenReels;
    phase_ = PhaseInsertMoney;
    denominationIndex_ = 0;
    requestedDenomination_ = 0;
    creditMeter_ = 0;
    betPerLine_ = 0;
    linesPlayed_ = 0;
    paidMeter_ = 0;
    pendingWin_ = 0;
    freeSpinTotal_ = inGameBonusTotal_ = bonusGameTotal_ = extraFeatureTotal_ = 0;
    freeSpinsLeft_ = freeSpinsPlayed_ = 0;
    inFreeSpins_ = 0;
    winsAllShown_ = 0;
    winDisplayChanged_ = 0;
    billInsertRunning_ = 0;
    billFrame_ = 0;
    payChartPage_ = 0;
    lastStinger_ = SlotSoundNone;
    // Setting both flags again makes GetLoadProgress run its end-of-loading steps once more.
    introPending_ = 1;
    firstLoadPending_ = 1;
    // One shared timestamp starts these timers level, so no wait is measured from an earlier game.
    stateTimer_ = lastCountUpStep_ = lastWinStep_ = billFrameTime_ = spinStart_ = now;
    // Runs to MaxReels, not reelCount_, so entries beyond the reels in use hold no stale times.
    for (int r = 0; r < MaxReels; ++r) {
        stopDelay_[r] = 0;
        stoppableSince_[r] = now;
    }
    spinUnsettled_ = false;
    owedFreeSpinRecords_.clear();

    ClearWins();
    InitSavedReels();
    ResetCreditCounter();

    seatRecord_ = std::make_unique<SeatRecord>();
    // Without a roster the record keeps the values it was constructed with, and the frame is still
    // shown.
    if (PlayerRoster* roster = Roster()) {
        const int id = roster->GetCurrentPlayerId();
        seatRecord_->playerName = roster->GetPlayerName(id);
        seatRecord_->playerId = id;
        seatRecord_->playerLevel = roster->GetPlayerLevel(id);
        seatRecord_->seatBalance =
            moneyWorld_ == DreamWorld ? roster->GetCurrentDreamWorldBalance() : roster->GetCurrentRealWorldBalance();
    }
    seatRecord_->seatIndex = 0;
    seatRecord_->reserved1 = 0;
    seatRecord_->secondText.clear();
    seatRecord_->reserved2 = 0;
    seatRecord_->reservedPointer = nullptr;
    seatRecord_->emptyBackOnly = 0;
    seatRecord_->reserved3 = 0;
    if (PlayerFrameManagerClass* frames = GetPlayerFrameManager()) {
        frames->Clear();
        const VarnixPoint seat = GetSeatFramePosition();
        frames->SetFrame(0, seat.x, seat.y, 1.0, true, seatRecord_.get());
        if (moneyWorld_ == DreamWorld)
            frames->ShowDreamWorldAmount(0);
        else
            frames->ShowRealWorldAmount(0);
    }
}

int SlotMachineBase::AdvanceEmptyLoadSteps() {
    // Ten calls take 50 to 100 (50, 55 and so on to 95, then 100). A value such as 52 fails the
    // multiple-of-5 test and stays, as does 100.
    if (loadProgress_ >= 50 && loadProgress_ <= 95 && loadProgress_ % 5 == 0) loadProgress_ += 5;
    return loadProgress_;
}

// More than a getter: the first call at 100 or more finishes loading, and later calls only return
// the number.
int32_t SlotMachineBase::GetLoadProgress() {
    if (firstLoadPending_ && loadProgress_ >= 100) {
        if (introPending_) {
            introPending_ = 0;
            PlaySound(SlotSoundIntro, false);
        }
        // Cleared before the two virtual calls, so a progress query made inside them cannot start
        // this block again. The reset comes before OnLoaded, which lets a machine's hook build on
        // the reset state.
        firstLoadPending_ = 0;
        ResetToInsertMoney();
        OnLoaded();
        if (developerMode_) Platform::LogLine("Dev Mode: game id " + std::to_string(GetGameId()) + " loaded");
    }
    return loadProgress_;
}

// Each slot gets a sample object, but several, such as SampleWin and SampleStinger, have no stream
// opened here. An empty name from the machine leaves its slot unopened too.
void SlotMachineBase::LoadSounds() {
    for (auto& sample : samples_)
        sample = std::make_unique<VarnixSample>();
    samples_[SampleButtonPress]->OpenStream("../../Slots/Shared/Sounds/SlotButtonPress.ogg", SoundGroupEffects);
    samples_[SampleButtonRelease]->OpenStream("../../Slots/Shared/Sounds/SlotButtonRelease.ogg", SoundGroupEffects);
    const std::string trigger = GetTriggerSoundName();
    if (!trigger.empty()) samples_[SampleTrigger]->OpenStreamString(trigger, SoundGroupEffects);
    const std::string loop = GetReelSpinLoopName();
    // The reel loop goes into the music group, unlike the other samples opened here, which are
    // effects.
    if (!loop.empty()) samples_[SampleReelSpinLoop]->OpenStreamString(loop, SoundGroupMusic);
    samples_[SampleInsertBill]->OpenStream("../../Slots/Shared/Sounds/InsertBill.ogg", SoundGroupEffects);
    const std::string wild = GetWildWinSoundName();
    if (!wild.empty()) samples_[SampleWildWin]->OpenStreamString(wild, SoundGroupEffects);
    // Comes after the loop above because it skips slots that hold no sample.
    ReopenCounterSamples();
}

// Opens the two counter samples on the names creditCounter_ holds now, so it has to run again
// after those names change. An empty name leaves that sample as it was.
void SlotMachineBase::ReopenCounterSamples() {
    if (samples_[SampleCreditCounterLoop] && !creditCounter_.loopSoundName.empty())
        samples_[SampleCreditCounterLoop]->OpenStreamString(creditCounter_.loopSoundName, SoundGroupEffects);
    if (samples_[SampleCreditCounterEnd] && !creditCounter_.endSoundName.empty())
        samples_[SampleCreditCounterEnd]->OpenStreamString(creditCounter_.endSoundName, SoundGroupEffects);
}

void SlotMachineBase::Shutdown() {
    // Has to come first: settling what is owed may still play out features, which need the machine
    // whole.
    CashOut(true);
    ReleaseSounds();
    DestroyControls();
    UnloadTextures();
}

// The slots become null rather than disappearing, so GetSample returns null until LoadSounds runs
// again.
void SlotMachineBase::ReleaseSounds() {
    for (auto& sample : samples_)
        sample.reset();
}

void SlotMachineBase::CreateAwardEffects(Ogre::SceneManager* sceneManager) {
    // On a repeated call the new manager is built before the old one is deleted by the assignment.
    awardEffects_ = std::make_unique<SlotMachineAwardEffectsManager>(sceneManager);
}

// DropChild skips null pointers, so a second run after Shutdown does nothing, and feature inputs a
// machine did not make are passed over.
void SlotMachineBase::DestroyControls() {
    // Groups first: they hold plain pointers to the buttons below.
    DropChild(mainControls_);
    DropChild(payChartControls_);
    DropChild(handPayInput_);
    DropChild(insertMoneyPanel_);
    DropChild(freeSpinInput_);
    DropChild(inGameBonusInput_);
    DropChild(bonusGameInput_);
    DropChild(extraFeatureInput_);
    DropChild(amountBox_);
    DropChild(balanceText_);
    for (auto& button : caseButtons_)
        DropChild(button);
    for (auto& button : denominationButtons_)
        DropChild(button);
    DropChild(denominationSlider_);
    // The movie is only freed, with no removal from the child list.
    coinSprayMovie_.reset();
    for (int r = 0; r < MaxReels; ++r) {
        DropChild(reelStopSliders_[r]);
        DropChild(reelStopLabels_[r]);
    }
}
