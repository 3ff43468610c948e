#include "slots/video/VideoSlotMachine.h"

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
#include "slots/video/VideoSlotButtonCallbacks.h"
#include "slots/video/VideoSlotCaseScreen.h"
#include "slots/video/VideoSlotDenominations.h"
#include "slots/video/VideoSlotMeterDisplay.h"
#include "slots/video/VideoSlotPaylineOverlay.h"
#include "slots/video/VideoSlotPaylineTables.h"
#include "slots/video/VideoSlotRules.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

constexpr uint32_t FeatureEndPauseMs = 3000;
constexpr uint32_t FreeSpinsEndPauseMs = 3000;
constexpr uint32_t InstaFreeSpinsEndPauseMs = 100;
constexpr int SavedCellFadeMs = 2500;
constexpr int StingerFadeMs = 250;
constexpr const char* FreeSpinsPaidText = "Free Spins Paid:";

// Developer panel geometry (px): the panel is centred on (511, 612); the four check boxes are
// 30 x 25 px with their top-left corner at x 170 and these y values.
constexpr float DevPanelX = 511.0f;
constexpr float DevPanelY = 612.0f;
constexpr float DevCheckX = 170.0f;
constexpr float DevCheckW = 30.0f;
constexpr float DevCheckH = 25.0f;
constexpr float DevCheckY[4] = {636.5f, 669.5f, 704.5f, 738.0f};
constexpr float DevLabelY = 455.0f;

bool SampleIsPlaying(const std::unique_ptr<VarnixSample>& sample) {
    return sample && sample->IsPlaying();
}

void PlayNamed(const std::unique_ptr<VarnixSample>& sample, const std::string& name) {
    if (!sample || name.empty()) return;
    sample->OpenStreamString(name, SoundGroupEffects);
    sample->Play(100);
}

PlayerRoster* Roster() {
    return GetPlayerRoster();
}

int CurrentPlayerId() {
    return Roster() ? Roster()->GetCurrentPlayerId() : -1;
}

} // namespace

// ================================================================================================
// Construction and release

VideoSlotMachine::VideoSlotMachine(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                   OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : VarnixGameClass(host, sceneManager, keyboard, mouse) {
    // The marker file beside the game's folders switches the developer tools on; its contents
    // are never read.
    if (FILE* marker = Platform::OpenFile(DeveloperMarkerFile, "rb")) {
        std::fclose(marker);
        developerMode_ = 1;
        forcedOutcomesAllowed_ = 1;
    }

    // Seconds alone would give two machines entered within one second the same reels.
    const uint32_t seed = MakeMachineSeed();
    Platform::SeedCRandom(seed);
    SeedRandom(seed);

    InitLayout();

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
    insertMoneyPanel_->SetInputEnabled(true);
    AddChild(insertMoneyPanel_.get());
    freeSpinInput_ = std::make_unique<VarnixUserInputHandler>();
    freeSpinInput_->SetName("FreeSpinInputHandler");
    freeSpinInput_->SetCallback(this, FreeSpinInputCallback);
    freeSpinInput_->SetInputEnabled(false);
    AddChild(freeSpinInput_.get());
}

VideoSlotMachine::~VideoSlotMachine() {
    if (PlayerFrameManagerClass* frames = GetPlayerFrameManager()) frames->Clear();
    const int player = CurrentPlayerId();
    if (SettingsClass* settings = GetSettings(); settings && events_ && player >= 0)
        settings->Save(events_->GetProfileFolder(), player);
    seatRecord_.reset();
    if (MP3PlayerClass* music = MP3PlayerClass::GetInstance()) music->ResumeMusic();
    awardEffects_.reset();
    // The groups and widgets go with their unique pointers; take them out of the child list first
    // so nothing walks a freed listener.
    DestroyControls();
}

template <typename T> void VideoSlotMachine::DropChild(std::unique_ptr<T>& child) {
    if (!child) return;
    RemoveChild(child.get());
    child.reset();
}

void VideoSlotMachine::InitLayout() {
    layout_.SetDefaults();
}

void VideoSlotMachine::ResetMachineState() {
    const uint32_t now = timeGetTime();
    stripLength_ = 64;
    reelCount_ = 5;
    rows_ = 3;
    maxLines_ = 25;
    maxBetPerLine_ = 5;
    payChartPages_ = 3;
    easeTopSpeed_ = 2.75f;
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
    introPending_ = 1;
    firstLoadPending_ = 1;
    stateTimer_ = lastCountUpStep_ = lastWinStep_ = billFrameTime_ = spinStart_ = now;
    for (int r = 0; r < MaxReels; ++r) {
        stopDelay_[r] = 0;
        stoppableSince_[r] = now;
        reelSpinTime_[r] = 0.0f;
    }
    spinUnsettled_ = false;
    freeSpinsOwedPending_ = false;
    freeSpinsOwed_ = 0;

    ClearWins();
    InitSavedReels();
    ResetCreditCounter();

    seatRecord_ = std::make_unique<SeatRecord>();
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
        frames->SetFrame(0, layout_.seatFrame.x, layout_.seatFrame.y, 1.0, true, seatRecord_.get());
        if (moneyWorld_ == DreamWorld)
            frames->ShowDreamWorldAmount(0);
        else
            frames->ShowRealWorldAmount(0);
    }
}

void VideoSlotMachine::LoadStoredStats(int size) {
    size = std::max<int>(size, static_cast<int>(SlotStatsRecord::Size));
    std::vector<uint8_t> record(static_cast<size_t>(size), 0);
    if (StatsManager* stats = GetStatsManager())
        stats->ReadStats(GetGameId(), CurrentPlayerId(), record.data(), size, moneyWorld_ == DreamWorld);
    const SlotStatsRecord head = SlotStatsRecord::FromBytes(record.data());
    // A damaged file must never select a denomination outside the table.
    denominationIndex_ = head.ValidDenominationIndex();
    requestedDenomination_ = denominationIndex_;
    storedSpins_ = std::max<int32_t>(head.bets, 0);
    storedCreditsWon_ = std::max<int64_t>(head.creditsWon, 0);
    bonusRounds_ = static_cast<uint8_t>(std::clamp<int32_t>(head.progressCounter, 0, 255));
    statsByte_ = head.progressFlag;
}

void VideoSlotMachine::LoadStep() {
    switch (loadProgress_) {
    case 0:
        VarnixGameClass::LoadStep();
        LoadStageCaseTextures();
        break;
    case 5:
        LoadStageFontsAndTexts();
        break;
    case 10:
        LoadStagePayChartTexts();
        break;
    case 15:
        LoadStageMainButtons();
        break;
    case 20:
        LoadStageInputGroups();
        break;
    default:
        return;
    }
    loadProgress_ += 5;
}

void VideoSlotMachine::LoadStageCaseTextures() {
    VideoSlotCaseScreen::LoadCaseTextures(*this);
}

void VideoSlotMachine::LoadStageFontsAndTexts() {
    VideoSlotCaseScreen::LoadFontsAndTexts(*this);
}

void VideoSlotMachine::LoadStagePayChartTexts() {
    VideoSlotCaseScreen::LoadPayChartTexts(*this);
}

void VideoSlotMachine::LoadStageMainButtons() {
    VideoSlotCaseScreen::LoadMainButtons(*this);
}

void VideoSlotMachine::LoadStageInputGroups() {
    VideoSlotCaseScreen::LoadInputGroups(*this);
}

int VideoSlotMachine::AdvanceEmptyLoadSteps() {
    if (loadProgress_ >= 50 && loadProgress_ <= 95 && loadProgress_ % 5 == 0) loadProgress_ += 5;
    return loadProgress_;
}

int32_t VideoSlotMachine::GetLoadProgress() {
    if (firstLoadPending_ && loadProgress_ >= 100) {
        if (introPending_) {
            introPending_ = 0;
            PlaySound(SlotSoundIntro, false);
        }
        firstLoadPending_ = 0;
        ResetToInsertMoney();
        OnLoaded();
        if (developerMode_) Platform::LogLine("Dev Mode: game id " + std::to_string(GetGameId()) + " loaded");
    }
    return loadProgress_;
}

void VideoSlotMachine::LoadSounds() {
    for (auto& sample : samples_)
        sample = std::make_unique<VarnixSample>();
    samples_[SampleButtonPress]->OpenStream("../../Slots/Shared/Sounds/SlotButtonPress.ogg", SoundGroupEffects);
    samples_[SampleButtonRelease]->OpenStream("../../Slots/Shared/Sounds/SlotButtonRelease.ogg", SoundGroupEffects);
    const std::string trigger = GetTriggerSoundName();
    if (!trigger.empty()) samples_[SampleTrigger]->OpenStreamString(trigger, SoundGroupEffects);
    const std::string loop = GetReelSpinLoopName();
    if (!loop.empty()) samples_[SampleReelSpinLoop]->OpenStreamString(loop, SoundGroupMusic);
    samples_[SampleInsertBill]->OpenStream("../../Slots/Shared/Sounds/InsertBill.ogg", SoundGroupEffects);
    const std::string wild = GetWildWinSoundName();
    if (!wild.empty()) samples_[SampleWildWin]->OpenStreamString(wild, SoundGroupEffects);
    ReopenCounterSamples();
}

void VideoSlotMachine::ReopenCounterSamples() {
    if (samples_[SampleCreditCounterLoop] && !creditCounter_.loopSoundName.empty())
        samples_[SampleCreditCounterLoop]->OpenStreamString(creditCounter_.loopSoundName, SoundGroupEffects);
    if (samples_[SampleCreditCounterEnd] && !creditCounter_.endSoundName.empty())
        samples_[SampleCreditCounterEnd]->OpenStreamString(creditCounter_.endSoundName, SoundGroupEffects);
}

void VideoSlotMachine::Shutdown() {
    CashOut(true);
    ReleaseSounds();
    DestroyControls();
    UnloadTextures();
}

void VideoSlotMachine::ReleaseSounds() {
    for (auto& sample : samples_)
        sample.reset();
}

void VideoSlotMachine::DestroyControls() {
    meterFont_.reset();
    panelFont_.reset();
    handPayNameFont_.reset();
    handPayAmountFont_.reset();
    DropChild(handPayNameText_);
    DropChild(handPayAmountText_);
    DropChild(handPayDateText_);
    DropChild(handPayAmountLine_);
    DropChild(creditMeterText_);
    DropChild(paidMeterText_);
    DropChild(linesText_);
    DropChild(betPerLineText_);
    DropChild(totalBetText_);
    DropChild(winText_);
    DropChild(statusText_);
    DropChild(freeSpinWinText_);
    DropChild(payChartCreditsText_);
    DropChild(payChartBetText_);
    DropChild(payChartTotalBetText_);
    DropChild(payChartPaidText_);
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
    coinSprayMovie_.reset();
    for (int r = 0; r < MaxReels; ++r) {
        DropChild(reelStopSliders_[r]);
        DropChild(reelStopLabels_[r]);
    }
}

void VideoSlotMachine::UnloadTextures() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    auto unload = [draw](const std::string& name) {
        if (draw && !name.empty()) draw->UnloadTexture(name);
    };
    unload(textureNames_[TexHandPayCheque]);
    unload(reelPlate_);
    for (int i = 0; i < SymbolCount; ++i)
        unload(textureNames_[TexSymbolFirst + i]);
    unload(textureNames_[TexOverlayFirst]);
    unload(textureNames_[TexOverlayFirst + 1]);
    for (int i = 0; i < 6; ++i)
        unload(textureNames_[TexPayChartFirst + i]);
    if (rows_ == 4) {
        for (int i = 0; i < PaylinesFourRowCount; ++i)
            unload(textureNames_[TexPaylineFourRowFirst + i]);
    } else {
        for (int i = 0; i < PaylinesThreeRowCount; ++i)
            unload(textureNames_[TexPaylineThreeRowFirst + i]);
    }
    unload(textureNames_[TexPayBox]);
    unload(textureNames_[TexPayBoxOverlay]);
    unload(textureNames_[TexInsertMoneyPopup]);
    unload(textureNames_[TexDreamWorldCheck]);
    unload(textureNames_[TexRealWorldCheck]);
    for (int i = 0; i < 13; ++i)
        unload(textureNames_[TexBillFirst + i]);
    for (int i = 0; i < DenominationCount; ++i) {
        unload(DenominationImageNames[i]);
        unload(DenominationImageNamesRealWorld[i]);
        unload(DenominationImageNamesDreamWorld[i]);
    }
    for (int i = 0; i < DenominationCount; ++i)
        unload(textureNames_[TexCaseDenominationFirst + i]);
    unload(textureNames_[TexPlayerBox]);
    for (auto& animation : animations_)
        animation.Unload();
    unload(devPanelImages_[0]);
    unload(devPanelImages_[1]);
}

void VideoSlotMachine::CreateAwardEffects(Ogre::SceneManager* sceneManager) {
    awardEffects_ = std::make_unique<SlotMachineAwardEffectsManager>(sceneManager);
}

bool VideoSlotMachine::IsPayBoxOffsetLine(int line) {
    return (line >= 0 && line <= 8) || (line >= 19 && line <= 22);
}

// ================================================================================================
// Input

bool VideoSlotMachine::MouseMoved(const OIS::MouseEvent& e) {
    if (loadProgress_ < 100) return true;
    return VarnixGameClass::MouseMoved(e);
}

bool VideoSlotMachine::MousePressed(const OIS::MouseEvent& e, OIS::MouseButtonID id) {
    if (loadProgress_ < 100) return true;
    return VarnixGameClass::MousePressed(e, id);
}

bool VideoSlotMachine::MouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id) {
    if (loadProgress_ < 100) return true;
    if (VarnixGameClass::MouseReleased(e, id)) return true;
    if (developerMode_ && reelStopSlidersOn_) return HandleDevPanelClick(e, id);
    return HandleCollectKey();
}

bool VideoSlotMachine::KeyPressed(const OIS::KeyEvent& e) {
    if (loadProgress_ < 100) return true;
    // The developer panel key is the machine's own in developer mode.
    if (developerMode_ && e.key == OIS::KC_GRAVE) return true;
    return VarnixGameClass::KeyPressed(e);
}

bool VideoSlotMachine::KeyReleased(const OIS::KeyEvent& e) {
    if (loadProgress_ < 100) return true;
    if (VarnixGameClass::KeyReleased(e)) return true;
    if (HandleDeveloperKey(e)) return true;
    if (HandleCollectKey()) return true;
    if (e.key == OIS::KC_F8) {
        if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) draw->LogTextureMemory(true);
    }
    return false;
}

bool VideoSlotMachine::HandleDevPanelClick(const OIS::MouseEvent& e, OIS::MouseButtonID id) {
    if (id != OIS::MB_Left) return true;
    const VarnixPoint mouse = GetMousePosition();
    uint8_t* options[4] = {&instaSpin_, &featuresOff_, &stepStops_, &autoPlay_};
    for (int i = 0; i < 4; ++i) {
        if (IsPointInRect(mouse.x, mouse.y, DevCheckX / PixelBasisWidth, DevCheckY[i] / PixelBasisHeight,
                          DevCheckW / PixelBasisWidth, DevCheckH / PixelBasisHeight)) {
            *options[i] = *options[i] ? 0 : 1;
            break;
        }
    }
    return true;
}

bool VideoSlotMachine::HandleDeveloperKey(const OIS::KeyEvent& e) {
    const int key = static_cast<int>(e.key);
    if (forcedOutcomesAllowed_ && (CanBetMax() || (inFreeSpins_ && HasFreeSpinsLeft())) && key >= OIS::KC_1 &&
        key <= OIS::KC_6) {
        forcedOutcome_ = key;
        return true;
    }
    if (key == OIS::KC_B && forcedOutcomesAllowed_) {
        if (forcedOutcome_ == 0) forcedOutcome_ = OIS::KC_1;
        forcedOutcomeArmed_ = 1;
        DoCommand(CommandMaxBet);
        return true;
    }
    if (!developerMode_) return false;
    if (key == OIS::KC_GRAVE && keyboard_ && keyboard_->isModifierDown(OIS::Keyboard::Shift)) {
        reelStopSlidersOn_ = reelStopSlidersOn_ ? 0 : 1;
        if (StatsManager* stats = GetStatsManager()) stats->SetVisible(!reelStopSlidersOn_);
        for (int r = 0; r < MaxReels; ++r) {
            if (!reelStopSliders_[r]) continue;
            reelStopSliders_[r]->SetInputEnabled(reelStopSlidersOn_ != 0);
            if (reelStopSlidersOn_) {
                reelStopSliders_[r]->SetStep(liveReels_[r].stop);
                sliderLastStep_[r] = reelStopSliders_[r]->GetStep();
                if (reelStopLabels_[r]) reelStopLabels_[r]->SetText("Reel Stop:" + std::to_string(liveReels_[r].stop));
            }
        }
        return true;
    }
    if (reelStopSlidersOn_ && OnDevKey(key)) return true;
    return false;
}

// ================================================================================================
// The frame

uint32_t VideoSlotMachine::GetTimeInState() const {
    return timeGetTime() - stateTimer_;
}

void VideoSlotMachine::SetPhase(int phase) {
    phase_ = phase;
    stateTimer_ = timeGetTime();
}

void VideoSlotMachine::UpdateFrame(float seconds) {
    const uint32_t now = timeGetTime();
    if (!firstUpdateDone_) {
        firstUpdateDone_ = 1;
        if (MP3PlayerClass* music = MP3PlayerClass::GetInstance()) {
            SettingsClass* settings = GetSettings();
            music->PauseIfPlaying(settings ? settings->reelSpinSoundOn : false);
        }
    }
    if (awardEffects_) awardEffects_->Update(seconds);
    if (sessionStats_) {
        SlotStatsRecord head = SlotStatsRecord::FromBytes(sessionStats_.get());
        head.secondsPlayed = (now - sessionStart_) / 1000;
        head.ToBytes(sessionStats_.get());
    }
    if (PlayerFrameManagerClass* frames = GetPlayerFrameManager()) frames->Update(seconds);
    UpdateCreditCounterSound();

    switch (phase_) {
    case PhaseInsertMoney:
        UpdateInsertMoney();
        break;
    case PhaseReady:
        UpdateReady();
        break;
    case PhaseSpinning:
        UpdateSpinning();
        break;
    case PhaseShowingWin:
        if (inFreeSpins_) {
            UpdateFreeSpinWinCountUp();
        } else {
            if (coinSprayMovie_ && coinSprayMovie_->IsPlaying()) coinSprayMovie_->Update();
            UpdateWinCountUp();
        }
        break;
    case PhaseFreeSpinsTriggered:
        UpdateFreeSpinsTriggered();
        break;
    case PhaseInGameBonusTriggered:
        UpdateInGameBonusTriggered();
        break;
    case PhaseBonusGameTriggered:
        UpdateBonusGameTriggered();
        break;
    case PhaseExtraFeatureTriggered:
        UpdateExtraFeatureTriggered();
        break;
    case PhaseFreeSpinsEnded:
        UpdateFreeSpinsEnded();
        break;
    case PhaseInGameBonusEnded:
        UpdateInGameBonusEnded();
        break;
    case PhaseBonusGameEnded:
        UpdateBonusGameEnded();
        break;
    default:
        break; // 11..14: the feature screen or the hand-pay input drives the machine
    }

    switch (screen_) {
    case ScreenReels:
    case ScreenPayCharts:
        UpdateBillInsert();
        UpdateReelsHook();
        UpdateReelMotion();
        UpdateSavedCellFades();
        UpdateReelFeature();
        CycleWins();
        UpdateReelsLateHook();
        if (screen_ == ScreenReels)
            UpdateReelScreen();
        else
            UpdatePayChartScreen();
        break;
    case ScreenInGameBonus:
        UpdateInGameBonusScreen();
        break;
    case ScreenBonusGame:
        UpdateBonusGameScreen();
        break;
    case ScreenExtraFeature:
        UpdateExtraFeatureScreen();
        break;
    default:
        break;
    }

    UpdateButtonStates();
    NotifyMenuEnabled();
    NotifyMenuVisible();
    UpdateDevSlidersBefore();
    VarnixInputListener::Update();
    UpdateDevSlidersAfter();
}

void VideoSlotMachine::UpdateDevSlidersBefore() {
    if (!developerMode_ || !reelStopSlidersOn_) return;
    for (int r = 0; r < MaxReels; ++r) {
        if (reelStopSliders_[r] && sliderLastStep_[r] < 0) {
            reelStopSliders_[r]->SetStep(liveReels_[r].stop);
            sliderLastStep_[r] = reelStopSliders_[r]->GetStep();
        }
    }
}

void VideoSlotMachine::UpdateDevSlidersAfter() {
    if (!developerMode_ || !reelStopSlidersOn_) return;
    for (int r = 0; r < MaxReels; ++r) {
        if (!reelStopSliders_[r]) continue;
        const int step = reelStopSliders_[r]->GetStep();
        if (step == sliderLastStep_[r]) continue;
        sliderLastStep_[r] = step;
        if (reelStopLabels_[r]) reelStopLabels_[r]->SetText("Reel Stop:" + std::to_string(step));
        MoveReelToStop(r, step);
    }
}

void VideoSlotMachine::MoveReelToStop(int reel, int stop) {
    if (reel < 0 || reel >= MaxReels) return;
    const int length = StripLength();
    ReelState& state = liveReels_[reel];
    state.stop = ((stop % length) + length) % length;
    for (int k = 0; k < CellsPerReel; ++k)
        state.cells[k].symbol = reelStrips_[reel][(state.stop + k) % length];
}

void VideoSlotMachine::UpdateBillInsert() {
    StepBillInsertAnimation();
}

void VideoSlotMachine::StepBillInsertAnimation() {
    if (!billInsertRunning_) return;
    const uint32_t now = timeGetTime();
    if (now - billFrameTime_ <= 33) return;
    billFrameTime_ = now;
    if (billFrame_ + 1 > 12) {
        billInsertRunning_ = 0;
        billFrame_ = 0;
    } else {
        ++billFrame_;
    }
}

void VideoSlotMachine::UpdateSavedCellFades() {
    const uint32_t now = timeGetTime();
    for (int r = 0; r < MaxReels; ++r) {
        for (ReelCell& cell : savedReels_[r].cells) {
            if (cell.state != CellFadingIn && cell.state != CellFadingOut) continue;
            if (now - cell.stateStart > static_cast<uint32_t>(std::max(cell.stateDuration, 0)))
                cell.state = cell.state == CellFadingIn ? CellShown : CellHidden;
        }
    }
}

void VideoSlotMachine::CycleWins() {
    if (phase_ != PhaseShowingWin || wins_.empty()) return;
    const uint32_t now = timeGetTime();
    if (now - lastWinStep_ > WinCycleMs) {
        ShowNextWin();
        lastWinStep_ = now;
    }
}

void VideoSlotMachine::UpdateInGameBonusEnded() {
    if (GetTimeInState() > FeatureEndPauseMs) EndInGameBonusScreen();
}

void VideoSlotMachine::UpdateBonusGameEnded() {
    if (GetTimeInState() > FeatureEndPauseMs) EndBonusScreen();
}

void VideoSlotMachine::FinishSpin() {
    if (CheckExtraFeatureTrigger()) {
        EnableGroup(mainControls_.get(), false);
        if (inFreeSpins_) EnableGroup(freeSpinInput_.get(), false);
        if (GetExtraFeatureTriggerTime() > 0) {
            SetPhase(PhaseExtraFeatureTriggered);
            ClearWins();
            SetAllCellStates(CellShown);
            OnExtraFeatureTriggered();
            UpdateSymbolAnimations();
            ShowFeatureTrigger(GetExtraFeatureSymbol());
            winDisplayChanged_ = 1;
            lastWinStep_ = timeGetTime();
        } else {
            SetPhase(PhaseExtraFeature);
            screen_ = ScreenExtraFeature;
            EnableGroup(extraFeatureInput_.get(), true);
            ClearWins();
            SetAllCellStates(CellShown);
            StartExtraFeature();
        }
        stateTimer_ = timeGetTime();
    } else if (!inFreeSpins_ && NeedsHandPay()) {
        SetPhase(PhaseHandPay);
        EnableGroup(mainControls_.get(), false);
        EnableGroup(handPayInput_.get(), true);
    } else if (developerMode_ && (instaSpin_ || autoPlay_)) {
        if (GetTimeInState() > 2000) DoCommand(CommandMaxBet);
    }
}

// ================================================================================================
// Drawing

namespace {

// Reel-window edges and cell size of a row layout, in screen units.
struct ReelWindow {
    float top = 0.0f;
    float bottom = 0.0f;
    float cellWidth = 0.0f;
    float cellHeight = 0.0f;
};

// Opacity of a fading cell: how far its fade has run (a fade of no length has run its course).
float FadeProgress(const ReelCell& cell, uint32_t now) {
    if (cell.stateDuration <= 0) return 1.0f;
    const float done = static_cast<float>(now - cell.stateStart) / static_cast<float>(cell.stateDuration);
    return std::clamp(done, 0.0f, 1.0f);
}

Varnix2DDrawOptions AlphaOptions(float alpha) {
    Varnix2DDrawOptions options;
    options.alpha = alpha;
    return options;
}

} // namespace

void VideoSlotMachine::Draw() {
    switch (screen_) {
    case ScreenReels:
        DrawReelPlate();
        DrawCaseBackground();
        DrawExtraAnimations();
        DrawCaseButtons();
        DrawUnderReelsHook();
        DrawReels();
        DrawSavedReels();
        DrawReelOverlay();
        DrawPaylines();
        DrawAfterPaylinesHook();
        DrawMeters();
        DrawStatusTexts();
        DrawOverlayImages();
        DrawInsertMoneyPanel();
        DrawPlayerFrames();
        DrawForeground();
        if (awardEffects_) awardEffects_->Draw();
        DrawJackpotVideo();
        DrawHandPay();
        if (developerMode_ && reelStopSlidersOn_) DrawDevPanel();
        break;
    case ScreenPayCharts:
        DrawPayChartScreen();
        break;
    case ScreenInGameBonus:
        DrawInGameBonusScreen();
        break;
    case ScreenBonusGame:
        DrawBonusGameScreen();
        break;
    case ScreenExtraFeature:
        DrawExtraFeatureScreen();
        break;
    default:
        break;
    }
}

void VideoSlotMachine::DrawReelPlate() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    const std::string freeSpinPlate = GetFreeSpinReelPlateName();
    if (phase_ == PhaseFreeSpinsTriggered || phase_ == PhaseFreeSpinsEnded) {
        // The free-spin plate fades in over the reel plate when free spins start, out when they end.
        draw->DrawImageRectBlended(reelPlate_, 0.0f, 0.0f, 1.0f, 1.0f);
        if (freeSpinPlate.empty()) return;
        const float in = std::clamp(0.0005f * static_cast<float>(GetTimeInState()), 0.0f, 1.0f);
        const Varnix2DDrawOptions options = AlphaOptions(phase_ == PhaseFreeSpinsTriggered ? in : 1.0f - in);
        draw->DrawImage(freeSpinPlate, 0.5f, 0.5f, &options);
        return;
    }
    if (inFreeSpins_ && !freeSpinPlate.empty())
        draw->DrawImage(freeSpinPlate, 0.5f, 0.5f);
    else
        draw->DrawImageRectBlended(reelPlate_, 0.0f, 0.0f, 1.0f, 1.0f);
}

void VideoSlotMachine::DrawCaseBackground() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw || !IsValidDenominationIndex(denominationIndex_)) return;
    draw->DrawImageAtPoint(textureNames_[TexCaseDenominationFirst + denominationIndex_], layout_.caseBackground);
}

void VideoSlotMachine::DrawReels() {
    if (screen_ == ScreenReels)
        DrawReelSymbols();
    else if (screen_ == ScreenInGameBonus)
        DrawInGameBonusReels();
}

void VideoSlotMachine::DrawReelSymbols() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    const uint32_t now = timeGetTime();
    const bool four = rows_ == 4;
    const float cellPixels = four ? 110.0f : 130.0f;
    ReelWindow window;
    window.cellWidth = cellPixels / PixelBasisWidth;
    window.cellHeight = cellPixels / PixelBasisHeight;
    const float half = window.cellHeight / 2.0f;
    window.top = layout_.cellCentres[0][0].y + half;
    window.bottom = layout_.cellCentres[0][four ? 5 : 4].y - half;
    const int lastCell = std::clamp<int32_t>(rows_ + 1, 0, CellsPerReel - 1);

    for (int r = 0; r < MaxReels; ++r) {
        const ReelState& reel = liveReels_[r];
        for (int c = 0; c <= lastCell; ++c) {
            const ReelCell& cell = reel.cells[c];
            if (cell.state == CellHidden) continue;
            if (cell.state == CellAnimated) {
                DrawSymbolAnimation(cell.symbol, r, c);
                continue;
            }
            if (cell.symbol < 0 || cell.symbol >= SymbolCount) continue;
            const std::string& image = textureNames_[TexSymbolFirst + cell.symbol];
            const float x = layout_.cellCentres[r][c].x;
            const float y = layout_.cellCentres[r][c].y + reel.scrollOffset;
            if (cell.state == CellFadingOut || cell.state == CellFadingIn) {
                // Fading cells are not cut to the window.
                const float done = FadeProgress(cell, now);
                const Varnix2DDrawOptions options = AlphaOptions(cell.state == CellFadingIn ? done : 1.0f - done);
                draw->DrawImage(image, x, y, &options);
                continue;
            }
            // Shown and highlighted cells are cut to the reel window.
            const float cellTop = y - half;
            const float cellBottom = y + half;
            if (cellBottom <= window.top || cellTop >= window.bottom) continue;
            const float left = x - window.cellWidth / 2.0f;
            if (cellTop < window.top) {
                const float f = (window.top - cellTop) / window.cellHeight;
                draw->DrawImageRegion(image, left, window.top, window.cellWidth, (1.0f - f) * window.cellHeight, 0.0f,
                                      f, 1.0f, 1.0f - f);
            } else if (cellBottom > window.bottom) {
                const float f = (cellBottom - window.bottom) / window.cellHeight;
                draw->DrawImageRegion(image, left, cellTop, window.cellWidth, (1.0f - f) * window.cellHeight, 0.0f,
                                      0.0f, 1.0f, 1.0f - f);
            } else {
                draw->DrawImage(image, x, y);
            }
        }
    }
}

void VideoSlotMachine::DrawSavedReels() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    const uint32_t now = timeGetTime();
    const int rows = std::clamp<int32_t>(rows_, 0, CellsPerReel - 1);
    for (int r = 0; r < MaxReels; ++r) {
        const ReelState& reel = savedReels_[r];
        for (int row = 1; row <= rows; ++row) {
            const ReelCell& cell = reel.cells[row];
            if (cell.symbol < 0 || cell.symbol >= SymbolCount) continue;
            const std::string& image = textureNames_[TexSymbolFirst + cell.symbol];
            const float x = layout_.cellCentres[r][row].x;
            const float y = layout_.cellCentres[r][row].y + reel.scrollOffset;
            if (cell.state == CellShown) {
                draw->DrawImage(image, x, y);
            } else if (cell.state == CellFadingOut || cell.state == CellFadingIn) {
                const float done = FadeProgress(cell, now);
                const Varnix2DDrawOptions options = AlphaOptions(cell.state == CellFadingIn ? done : 1.0f - done);
                draw->DrawImage(image, x, y, &options);
            }
        }
    }
}

void VideoSlotMachine::DrawPaylines() {
    VideoSlotPaylineOverlay::Draw(*this);
}

void VideoSlotMachine::DrawPayChartScreen() {
    VideoSlotMeterDisplay::DrawPayChartScreen(*this);
}

void VideoSlotMachine::DrawStatusTexts() {
    VideoSlotMeterDisplay::DrawStatusTexts(*this);
}

void VideoSlotMachine::DrawMeters() {
    VideoSlotMeterDisplay::DrawMeters(*this);
}

void VideoSlotMachine::DrawInsertMoneyPanel() {
    VideoSlotMeterDisplay::DrawInsertMoneyPanel(*this);
}

void VideoSlotMachine::DrawOverlayImages() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    for (int i = 0; i < 2; ++i)
        if (!textureNames_[TexOverlayFirst + i].empty())
            draw->DrawImageAtPoint(textureNames_[TexOverlayFirst + i], layout_.overlayPoints[i]);
}

void VideoSlotMachine::DrawCaseButtons() {
    for (int slot : {ButtonMaxBet, ButtonCashOut, ButtonPayCharts, ButtonSelectLines, ButtonBetOne, ButtonPlay})
        if (caseButtons_[slot]) caseButtons_[slot]->Draw(nullptr, -1);
}

void VideoSlotMachine::DrawExtraAnimations() {
    for (int i = 0; i < 3; ++i) {
        SpriteAnimation& animation = animations_[SymbolCount + i];
        if (animation.GetFrameCount() <= 0) continue;
        animation.Update();
        animation.DrawAtPoint(layout_.extraAnimationPoints[i]);
    }
}

void VideoSlotMachine::DrawJackpotVideo() {
    if (coinSprayMovie_ && coinSprayMovie_->IsPlaying()) coinSprayMovie_->Draw(0.5f, 0.5f);
}

bool VideoSlotMachine::IsCoinSprayPlaying() const {
    return coinSprayMovie_ && coinSprayMovie_->IsPlaying();
}

void VideoSlotMachine::DrawSymbolAnimation(int animation, int reel, int row) {
    if (animation < 0 || animation >= AnimationCount || reel < 0 || reel >= MaxReels || row < 0 || row >= CellsPerReel)
        return;
    SpriteAnimation& sprite = animations_[animation];
    if (sprite.GetFrameCount() <= 0) return;
    sprite.DrawAtPoint(layout_.cellCentres[reel][row]);
}

void VideoSlotMachine::PaintPayBoxFrame(int r, int g, int b) {
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        VideoSlotPaylineOverlay::PaintFrame(*draw, textureNames_[TexPayBox], r, g, b);
}

void VideoSlotMachine::DrawPlayerFrames() {
    if (PlayerFrameManagerClass* frames = GetPlayerFrameManager()) frames->DrawFrames(false);
}

void VideoSlotMachine::UpdateSymbolAnimations() {
    for (int i = 0; i < SymbolCount; ++i) {
        SpriteAnimation& animation = animations_[i];
        if (animation.GetFrameCount() <= 0) continue;
        animation.Rewind();
        if (animation.IsVideo() && animation.GetVideo()) animation.GetVideo()->Play(true);
    }
}

int VideoSlotMachine::CellStateForSymbol(int symbol) const {
    if (symbol < 0 || symbol >= SymbolCount) return CellHighlighted;
    return animations_[symbol].GetFrameCount() > 0 ? CellAnimated : CellHighlighted;
}

bool VideoSlotMachine::IsValidCell(int reel, int row) const {
    return reel >= 0 && reel < reelCount_ && reel < MaxReels && row >= 0 && row < CellsPerReel;
}

void VideoSlotMachine::AnimateCell(int symbol, int reel, int row) {
    if (!IsValidCell(reel, row)) return;
    SetCellState(reel, row, CellStateForSymbol(liveReels_[reel].cells[row].symbol));
}

void VideoSlotMachine::HighlightWins() {
    for (const WinRecord& win : wins_)
        HighlightWin(win);
}

void VideoSlotMachine::MarkRunCells(const WinRecord& win, int firstReel, int lastReel) {
    for (int reel = firstReel; reel <= lastReel; ++reel) {
        for (int row = 1; row <= rows_; ++row) {
            if (!IsValidCell(reel, row)) continue;
            const int symbol = liveReels_[reel].cells[row].symbol;
            if (std::find(win.symbols.begin(), win.symbols.end(), symbol) != win.symbols.end())
                SetCellState(reel, row, CellStateForSymbol(symbol));
        }
    }
}

void VideoSlotMachine::HighlightWin(const WinRecord& win) {
    const int reels = std::min<int>(reelCount_, MaxReels);
    switch (win.kind) {
    case WinKindPayline: {
        if (win.line < 0 || win.line >= static_cast<int>(paylines_.size())) return;
        for (int k = 0; k < std::min<int>(win.count, reels); ++k) {
            const int row = paylines_[win.line].rows[k];
            if (!IsValidCell(k, row)) continue;
            const int state = CellStateForSymbol(liveReels_[k].cells[row].symbol);
            if (liveReels_[k].cells[row].state != state) SetCellState(k, row, state);
        }
        break;
    }
    case WinKindScatterAnywhere:
        for (int reel = 0; reel < reels; ++reel)
            for (int row = 1; row <= rows_; ++row)
                for (int32_t symbol : win.symbols)
                    if (IsValidCell(reel, row) && symbol == liveReels_[reel].cells[row].symbol)
                        AnimateCell(symbol, reel, row);
        break;
    case WinKindScatterAdjacent:
    case WinKindScatterFromLeft:
    case WinKindScatterFromLeftVariant: {
        bool marked[MaxReels] = {};
        for (int reel = 0; reel < reels; ++reel)
            for (int row = 1; row <= rows_; ++row)
                if (IsValidCell(reel, row) && std::find(win.symbols.begin(), win.symbols.end(),
                                                        liveReels_[reel].cells[row].symbol) != win.symbols.end())
                    marked[reel] = true;
        auto all = [&](int a, int b) {
            for (int r = a; r <= b; ++r)
                if (r >= reels || !marked[r]) return false;
            return true;
        };
        if (win.kind == WinKindScatterAdjacent) {
            static const int Runs[6][2] = {{0, 4}, {0, 3}, {1, 4}, {0, 2}, {1, 3}, {2, 4}};
            for (const auto& run : Runs) {
                if (all(run[0], run[1])) {
                    MarkRunCells(win, run[0], run[1]);
                    break;
                }
            }
        } else if (all(0, 4)) {
            MarkRunCells(win, 0, 4);
        } else if (all(0, 3)) {
            MarkRunCells(win, 0, 3);
        } else if (all(0, 2) || (win.kind == WinKindScatterFromLeftVariant && all(0, 1))) {
            MarkRunCells(win, 0, 2);
        }
        break;
    }
    case WinKindReelList:
        for (int32_t reel : win.reels)
            for (int row = 1; row <= rows_; ++row)
                for (int32_t symbol : win.symbols)
                    if (IsValidCell(reel, row) && symbol == liveReels_[reel].cells[row].symbol)
                        AnimateCell(symbol, reel, row);
        break;
    case WinKindCellList:
        for (const CellPos& pos : win.cells)
            for (int32_t symbol : win.symbols)
                if (IsValidCell(pos.reel, pos.row) && symbol == liveReels_[pos.reel].cells[pos.row].symbol)
                    AnimateCell(symbol, pos.reel, pos.row);
        break;
    default:
        break;
    }
}

// ================================================================================================
// Reels

int VideoSlotMachine::StripLength() const {
    return std::clamp<int32_t>(stripLength_, 1, MaxStripLength);
}

void VideoSlotMachine::FillReelCells(ReelState& reel, int reelIndex, bool hidden) {
    const uint32_t now = timeGetTime();
    const int length = StripLength();
    reel.targetPending = 1;
    reel.motion = ReelIdle;
    reel.stop = static_cast<int32_t>(RandomUInt32() % static_cast<uint32_t>(length));
    reel.scrollOffset = 0.0f;
    reel.speed = 0.0f;
    reel.startDelay = 0;
    reel.decelerating = 0;
    reel.bounceCount = 0;
    reel.reverse = 0;
    reel.lastUpdate = reel.easeStart = now;
    reel.easeDuration = 2000;
    for (int k = 0; k < CellsPerReel; ++k) {
        ReelCell& cell = reel.cells[k];
        cell.symbol = reelStrips_[reelIndex][(reel.stop + k) % length];
        cell.state = hidden ? CellHidden : CellShown;
        cell.stateStart = now;
        cell.stateDuration = 2000;
    }
}

void VideoSlotMachine::InitReels() {
    for (int r = 0; r < MaxReels; ++r)
        FillReelCells(liveReels_[r], r, false);
}

void VideoSlotMachine::InitSavedReels() {
    for (int r = 0; r < MaxReels; ++r)
        FillReelCells(savedReels_[r], r, true);
}

void VideoSlotMachine::SaveReels() {
    for (int r = 0; r < MaxReels; ++r) {
        savedReels_[r] = liveReels_[r];
        for (ReelCell& cell : savedReels_[r].cells)
            cell.state = CellHidden;
    }
}

void VideoSlotMachine::RestoreReels() {
    for (int r = 0; r < MaxReels; ++r)
        liveReels_[r] = savedReels_[r];
    InitSavedReels();
}

void VideoSlotMachine::LoadReelStrips() {
    for (auto& strip : reelStrips_)
        for (int32_t& symbol : strip)
            symbol = 1;
}

void VideoSlotMachine::LoadPayTable() {
    for (auto& row : payTable_)
        for (int32_t& pay : row)
            pay = 0;
    for (int32_t& achievement : symbolAchievements_)
        achievement = -1;
}

void VideoSlotMachine::StartSpin() {
    const uint32_t now = timeGetTime();
    const int length = StripLength();
    if (developerMode_ && instaSpin_) {
        for (int r = 0; r < reelCount_ && r < MaxReels; ++r) {
            ReelState& reel = liveReels_[r];
            reel.stop = static_cast<int32_t>(RandomUInt32() % static_cast<uint32_t>(length));
            for (int k = 0; k < CellsPerReel; ++k) {
                reel.cells[k].symbol = reelStrips_[r][(reel.stop + k) % length];
                reel.cells[k].state = CellShown;
            }
            reel.motion = ReelIdle;
            reel.scrollOffset = 0.0f;
            phase_ = PhaseSpinning;
            OnReelStopped(r);
        }
        UpdateSpinning();
        return;
    }
    for (int r = 0; r < reelCount_ && r < MaxReels; ++r) {
        ReelState& reel = liveReels_[r];
        reel.motion = ReelWaitingToStart;
        reel.startDelay = 50 * r;
        reel.lastUpdate = now;
        for (ReelCell& cell : reel.cells)
            cell.state = CellShown;
        stopDelay_[r] = 0;
        reelSpinTime_[r] = 0.0f;
        stoppableSince_[r] = now;
    }
    EnableGroup(mainControls_.get(), false);
    if (inFreeSpins_) EnableGroup(freeSpinInput_.get(), false);
    reelDueToStop_ = 0;
    PlaySound(SlotSoundSpinStart, false);
}

int VideoSlotMachine::SpinReel(int reel, float speed, int reverse) {
    if (reel < 0 || reel >= MaxReels) return 0;
    const uint32_t now = timeGetTime();
    const int length = StripLength();
    ReelState& state = liveReels_[reel];
    state.reverse = reverse;
    state.motion = reverse ? ReelPullBackReverse : ReelPullBack;
    int target;
    if (developerMode_ && forcedOutcomeArmed_) {
        // A machine's table could name a stop past its strip; keep it on the strip.
        target = ((GetForcedStop(reel) % length) + length) % length;
    } else if (developerMode_ && stepStops_) {
        target = (state.stop + 1) % length;
    } else {
        target = static_cast<int>(RandomUInt32() % static_cast<uint32_t>(length));
    }
    state.targetStop = target;
    state.decelerating = 0;
    state.scrollOffset = 0.0f;
    state.easeStart = now;
    state.easeDuration = 2000;
    state.speed = speed;
    state.targetPending = 1;
    state.lastUpdate = now;
    reelSpinTime_[reel] = 0.0f;
    return target;
}

int VideoSlotMachine::GetReelStopDelay(int reel) {
    const uint32_t a = RandomUInt32() % 100;
    if (a < 60) return 0;
    if (a >= 90) return 250;
    return static_cast<int>(RandomUInt32() % 251);
}

void VideoSlotMachine::UpdateReelMotion() {
    const uint32_t now = timeGetTime();
    const int length = StripLength();
    const int reels = std::min<int>(reelCount_, MaxReels);

    // Symbol animations of the cells that show a win.
    bool animate[SymbolCount] = {};
    for (int r = 0; r < reels; ++r)
        for (const ReelCell& cell : liveReels_[r].cells)
            if (cell.state == CellAnimated && cell.symbol >= 0 && cell.symbol < SymbolCount)
                animate[cell.symbol] = true;
    for (int s = 0; s < SymbolCount; ++s)
        if (animate[s] && animations_[s].GetFrameCount() > 0) animations_[s].Update();

    // Fades of the live cells.
    for (int r = 0; r < MaxReels; ++r) {
        for (ReelCell& cell : liveReels_[r].cells) {
            if (cell.state != CellFadingIn && cell.state != CellFadingOut) continue;
            if (now - cell.stateStart > static_cast<uint32_t>(std::max(cell.stateDuration, 0)))
                cell.state = cell.state == CellFadingIn ? CellShown : CellHidden;
        }
    }

    const float h = layout_.cellHeight;
    for (int r = 0; r < reels; ++r) {
        ReelState& reel = liveReels_[r];
        const uint32_t dtMs = now - reel.lastUpdate;

        // A reel to the right of the one due to stop keeps drawing a fresh delay, so its own delay
        // counts from the frame in which it becomes due.
        if (r > reelDueToStop_ && (reel.motion == ReelSpinningDown || reel.motion == ReelSpinningUp)) {
            stopDelay_[r] = reel.decelerating ? static_cast<uint32_t>(std::max(reel.easeDuration, 0))
                                              : static_cast<uint32_t>(GetReelStopDelay(r));
            stoppableSince_[r] = now;
        }

        if (reel.motion == ReelIdle) {
            reel.scrollOffset = 0.0f;
            continue;
        }
        if (reel.motion == ReelWaitingToStart) {
            if (now - reel.lastUpdate > static_cast<uint32_t>(std::max(reel.startDelay, 0)))
                SpinReel(r, ReelSpinSpeed, 0);
            continue;
        }
        if (dtMs == 0) continue;
        const float dt = static_cast<float>(dtMs) / 1000.0f;
        reelSpinTime_[r] = static_cast<float>(now - spinStart_);
        const bool due = r == reelDueToStop_;
        const bool delayOver = now - stoppableSince_[r] > stopDelay_[r];

        switch (reel.motion) {
        case ReelPullBack:
        case ReelPullBackReverse: {
            const bool down = reel.motion == ReelPullBack;
            reel.scrollOffset += (down ? -1.0f : 1.0f) * reel.speed / 3.0f * dt;
            reelSpinTime_[r] += static_cast<float>(dtMs);
            const bool reached = down ? reel.scrollOffset <= -h / 2.0f : reel.scrollOffset >= h / 2.0f;
            if (reached) {
                reel.scrollOffset = down ? -h / 2.0f : h / 2.0f;
                reel.motion = down ? ReelSpinningDown : ReelSpinningUp;
                if (r == 0 && !inFreeSpins_) {
                    SettingsClass* settings = GetSettings();
                    if (settings && settings->reelSpinSoundOn && samples_[SampleReelSpinLoop])
                        samples_[SampleReelSpinLoop]->FadeIn(250, 100, FadeInPlayLooped);
                }
                stopDelay_[r] = static_cast<uint32_t>(GetReelStopDelay(r));
                stoppableSince_[r] = now;
            }
            break;
        }
        case ReelSpinningDown: {
            reel.scrollOffset += reel.speed * dt;
            reelSpinTime_[r] += static_cast<float>(dtMs);
            if (reel.decelerating) {
                const float half = std::max(reel.easeDuration, 2) / 2.0f;
                const float t = std::clamp(static_cast<float>(now - reel.easeStart) / half, 0.0f, 1.0f);
                reel.speed = easeTopSpeed_ - 2.0f * t;
            }
            if (reel.scrollOffset >= h) {
                reel.stop = reel.stop - 1 < 0 ? length - 1 : reel.stop - 1;
                reel.scrollOffset = 0.0f;
                if (reel.targetPending && due && delayOver) {
                    reel.targetPending = 0;
                    if (reel.stop != reel.targetStop) reel.stop = (reel.targetStop + rows_) % length;
                }
                for (int k = std::min(rows_ + 1, CellsPerReel - 1); k >= 1; --k)
                    reel.cells[k] = reel.cells[k - 1];
                reel.cells[0].symbol = reelStrips_[r][reel.stop];
                const int landAt = reel.targetStop == 0 ? length - 1 : reel.targetStop - 1;
                if (due && delayOver && !reel.targetPending && reel.stop == landAt) {
                    reel.decelerating = 0;
                    // Every cell follows the strip from the landing stop (the cell below the
                    // window included).
                    for (int k = 0; k < CellsPerReel; ++k)
                        reel.cells[k].symbol = reelStrips_[r][(reel.stop + k) % length];
                    OnReelStopped(r);
                    PlaySound(SlotSoundReelStop, false);
                    PlayReelStopSound(r);
                    reel.motion = ReelBounceDownward;
                    reel.bounceCount = 0;
                }
            }
            break;
        }
        case ReelSpinningUp: {
            reel.scrollOffset -= reel.speed * dt;
            reelSpinTime_[r] += static_cast<float>(dtMs);
            if (reel.decelerating) {
                const float half = std::max(reel.easeDuration, 2) / 2.0f;
                const float t = std::clamp(static_cast<float>(now - reel.easeStart) / half, 0.0f, 1.0f);
                reel.speed = easeTopSpeed_ - 2.0f * t;
            }
            if (reel.scrollOffset <= -h) {
                reel.stop = reel.stop + 1 >= length ? 0 : reel.stop + 1;
                reel.scrollOffset = 0.0f;
                if (reel.targetPending && due && delayOver) {
                    reel.targetPending = 0;
                    if (reel.stop != reel.targetStop)
                        reel.stop = ((reel.targetStop - rows_) % length + length) % length;
                }
                const int last = std::min(rows_ + 1, CellsPerReel - 1);
                for (int k = 0; k < last; ++k)
                    reel.cells[k] = reel.cells[k + 1];
                reel.cells[last].symbol = reelStrips_[r][reel.stop];
                const int landAt = reel.targetStop == length - 1 ? 0 : reel.targetStop + 1;
                if (due && delayOver && !reel.targetPending && reel.stop == landAt) {
                    reel.decelerating = 0;
                    OnReelStopped(r);
                    PlaySound(SlotSoundReelStop, false);
                    PlayReelStopSound(r);
                    reel.motion = ReelBounceUpward;
                    reel.bounceCount = 0;
                }
            }
            break;
        }
        case ReelBounceDownward:
        case ReelBounceUpward: {
            const bool downward = reel.motion == ReelBounceDownward;
            const float swing = reel.bounceCount == 0 ? 25.0f / 768.0f : reel.bounceCount == 2 ? 10.0f / 768.0f : 0.0f;
            // A reel that spins down overshoots downwards, one that spins up overshoots upwards.
            const float amplitude = (downward == (reel.reverse == 0)) ? swing : 0.0f;
            const float move = static_cast<float>(4 - reel.bounceCount) * 80.0f / 768.0f * dt;
            bool reached;
            if (downward) {
                reel.scrollOffset = std::min(reel.scrollOffset + move, amplitude);
                reached = reel.scrollOffset >= amplitude;
            } else {
                reel.scrollOffset = std::max(reel.scrollOffset - move, -amplitude);
                reached = reel.scrollOffset <= -amplitude;
            }
            if (reached) {
                ++reel.bounceCount;
                reel.scrollOffset = downward ? amplitude : -amplitude;
                if (reel.bounceCount > 3) {
                    reel.scrollOffset = 0.0f;
                    reel.motion = ReelIdle;
                    stoppableSince_[r] = now;
                } else {
                    reel.motion = downward ? ReelBounceUpward : ReelBounceDownward;
                }
            }
            break;
        }
        default:
            break;
        }
        reel.lastUpdate = now;
    }
}

void VideoSlotMachine::UpdateSpinning() {
    const int reels = std::min<int>(reelCount_, MaxReels);
    int due = reels - 1;
    bool moving = false;
    for (int r = 0; r < reels; ++r) {
        if (liveReels_[r].motion != ReelIdle) {
            due = r;
            moving = true;
            break;
        }
    }
    reelDueToStop_ = due;
    if (moving) return;
    if (developerMode_) {
        // The developer can read every result back from the log.
        std::string stops = "Dev Mode: reels stopped at";
        for (int r = 0; r < reels; ++r)
            stops += " " + std::to_string((liveReels_[r].stop + 1) % StripLength());
        Platform::LogLine(stops);
    }
    forcedOutcomeArmed_ = 0;
    stepStops_ = 0;
    if (SampleIsPlaying(samples_[SampleReelSpinLoop])) samples_[SampleReelSpinLoop]->FadeOut(800, 100, FadeEndPause);
    ClearWins();
    OnReelsStopped();
}

void VideoSlotMachine::LandReelsNow() {
    // Every reel shows its drawn stop at once; a reel not launched yet draws its stop now.
    const int length = StripLength();
    for (int r = 0; r < reelCount_ && r < MaxReels; ++r) {
        ReelState& reel = liveReels_[r];
        if (reel.motion == ReelIdle) continue;
        if (reel.motion == ReelWaitingToStart) SpinReel(r, ReelSpinSpeed, 0);
        reel.stop = reel.targetStop == 0 ? length - 1 : reel.targetStop - 1;
        for (int k = 0; k < CellsPerReel; ++k) {
            reel.cells[k].symbol = reelStrips_[r][(reel.stop + k) % length];
            reel.cells[k].state = CellShown;
        }
        reel.motion = ReelIdle;
        reel.scrollOffset = 0.0f;
        reel.targetPending = 0;
    }
}

void VideoSlotMachine::SetAllCellStates(int state) {
    for (ReelState& reel : liveReels_)
        for (ReelCell& cell : reel.cells)
            cell.state = state;
}

void VideoSlotMachine::SetCellState(int reel, int row, int state) {
    if (!IsValidCell(reel, row)) return;
    liveReels_[reel].cells[row].state = state;
}

void VideoSlotMachine::FadeInCell(int reel, int row, int ms) {
    if (!IsValidCell(reel, row)) return;
    ReelCell& cell = liveReels_[reel].cells[row];
    cell.state = CellFadingIn;
    cell.stateStart = timeGetTime();
    cell.stateDuration = ms;
}

void VideoSlotMachine::FadeOutCell(int reel, int row, int ms) {
    if (!IsValidCell(reel, row)) return;
    ReelCell& cell = liveReels_[reel].cells[row];
    cell.state = CellFadingOut;
    cell.stateStart = timeGetTime();
    cell.stateDuration = ms;
}

namespace {

void FadeVisible(ReelState* reels, int reelCount, int rows, int state, int ms) {
    const uint32_t now = timeGetTime();
    for (int r = 0; r < reelCount; ++r) {
        for (int row = 1; row <= rows && row < ReelState::CellCount; ++row) {
            ReelCell& cell = reels[r].cells[row];
            cell.state = state;
            cell.stateStart = now;
            cell.stateDuration = ms;
        }
    }
}

} // namespace

void VideoSlotMachine::FadeInSavedCells(int ms) {
    FadeVisible(savedReels_, std::min<int>(reelCount_, MaxReels), rows_, CellFadingIn, ms);
}

void VideoSlotMachine::FadeOutSavedCells(int ms) {
    FadeVisible(savedReels_, std::min<int>(reelCount_, MaxReels), rows_, CellFadingOut, ms);
}

void VideoSlotMachine::FadeInReelCells(int ms) {
    FadeVisible(liveReels_, std::min<int>(reelCount_, MaxReels), rows_, CellFadingIn, ms);
}

void VideoSlotMachine::FadeOutReelCells(int ms) {
    FadeVisible(liveReels_, std::min<int>(reelCount_, MaxReels), rows_, CellFadingOut, ms);
}

VarnixRect VideoSlotMachine::GetCellRect(VarnixRect& out, int reel, int cell) const {
    const float px = rows_ == 4 ? 110.0f : 130.0f;
    const float w = px / PixelBasisWidth;
    const float h = px / PixelBasisHeight;
    const int r = std::clamp(reel, 0, MaxReels - 1);
    const int c = std::clamp(cell, 0, CellsPerReel - 1);
    const VarnixPoint centre = layout_.cellCentres[r][c];
    out = VarnixRect{centre.x - w / 2.0f, centre.y - h / 2.0f, w, h};
    return out;
}

// ================================================================================================
// Paylines, the win list and evaluation

void VideoSlotMachine::BuildPaylines() {
    paylines_.clear();
    if (reelCount_ != 5) return;
    if (rows_ == 4) {
        const int count = std::clamp<int32_t>(maxLines_, 0, PaylinesFourRowCount);
        paylines_.assign(PaylinesFourRow, PaylinesFourRow + count);
    } else {
        const int count = std::clamp<int32_t>(maxLines_, 0, PaylinesThreeRowCount);
        paylines_.assign(PaylinesThreeRow, PaylinesThreeRow + count);
    }
}

void VideoSlotMachine::InitCellPositions() {
    layout_.SetCellPositions(rows_);
}

void VideoSlotMachine::ClearWins() {
    wins_.clear();
    displayedWin_ = 0;
}

void VideoSlotMachine::AddWin(WinRecord record) {
    wins_.push_back(std::move(record));
}

void VideoSlotMachine::ShowNextWin() {
    if (wins_.empty()) {
        winsAllShown_ = 1;
        return;
    }
    const int previous = displayedWin_;
    int next = displayedWin_ + 1;
    if (next >= static_cast<int>(wins_.size())) {
        next = 0;
        winsAllShown_ = 1;
    }
    displayedWin_ = next;
    if (next != previous) winDisplayChanged_ = 1;
}

int64_t VideoSlotMachine::SumWins() {
    int64_t total = 0;
    for (const WinRecord& win : wins_)
        total += win.amount;
    return total;
}

void VideoSlotMachine::EvaluatePaylines() {
    const int reels = std::min<int>(reelCount_, MaxReels);
    const int lines = std::min<int>(linesPlayed_, static_cast<int>(paylines_.size()));
    lineSymbols_.resize(static_cast<size_t>(reels));
    for (int i = 0; i < lines; ++i) {
        for (int reel = 0; reel < reels; ++reel) {
            const int row = std::clamp<int32_t>(paylines_[i].rows[reel], 0, CellsPerReel - 1);
            lineSymbols_[static_cast<size_t>(reel)] = liveReels_[reel].cells[row].symbol;
        }
        EvaluateLine(lineSymbols_, i);
    }
}

int VideoSlotMachine::CountLineRun(int symbol, int line, bool useWild) {
    if (line < 0 || line >= static_cast<int>(paylines_.size())) return 0;
    const int wild = useWild ? GetWildSymbol() : -1;
    int run = 0;
    for (int reel = 0; reel < std::min<int>(reelCount_, MaxReels); ++reel) {
        const int row = paylines_[line].rows[reel];
        if (!IsValidCell(reel, row)) break;
        const int shown = liveReels_[reel].cells[row].symbol;
        if (shown != symbol && !(useWild && shown == wild)) break;
        ++run;
    }
    return run;
}

int VideoSlotMachine::FindBestLine(int symbol, bool useWild) {
    int best = -1;
    int bestRun = 0;
    for (int line = 0; line < linesPlayed_; ++line) {
        const int run = CountLineRun(symbol, line, useWild);
        if (run > bestRun) {
            bestRun = run;
            best = line;
        }
    }
    return best;
}

int VideoSlotMachine::CountSymbolOnReel(int reel, int symbol, bool countWilds) {
    if (reel < 0 || reel >= std::min<int>(reelCount_, MaxReels)) return 0;
    int count = 0;
    for (int row = 1; row <= rows_ && row < CellsPerReel; ++row) {
        const int shown = liveReels_[reel].cells[row].symbol;
        if (shown == symbol) ++count;
        if (countWilds && IsWild(shown)) ++count;
    }
    return count;
}

int VideoSlotMachine::CountSymbolOnReels(int symbol, bool countWilds) {
    int count = 0;
    for (int reel = 0; reel < std::min<int>(reelCount_, MaxReels); ++reel)
        count += CountSymbolOnReel(reel, symbol, countWilds);
    return count;
}

int VideoSlotMachine::FindSymbolRow(int reel, int symbol) {
    if (reel < 0 || reel >= std::min<int>(reelCount_, MaxReels)) return -1;
    for (int row = 1; row <= rows_ && row < CellsPerReel; ++row)
        if (liveReels_[reel].cells[row].symbol == symbol) return row;
    return -1;
}

int VideoSlotMachine::CountSymbolInRow(int row, int symbol, bool countWilds) {
    if (row < 0 || row >= CellsPerReel) return 0;
    int count = 0;
    for (int reel = 0; reel < std::min<int>(reelCount_, MaxReels); ++reel) {
        const int shown = liveReels_[reel].cells[row].symbol;
        if (shown == symbol) ++count;
        if (countWilds && IsWild(shown)) ++count;
    }
    return count;
}

bool VideoSlotMachine::IsSymbolAt(int reel, int row, int symbol) {
    return IsValidCell(reel, row) && liveReels_[reel].cells[row].symbol == symbol;
}

bool VideoSlotMachine::IsSymbolOnFullPayline(int symbol) {
    const int lines =
        std::min({static_cast<int>(maxLines_), static_cast<int>(linesPlayed_), static_cast<int>(paylines_.size())});
    const int lastReel = std::clamp<int32_t>(reelDueToStop_, 0, std::min<int>(reelCount_, MaxReels) - 1);
    for (int line = 0; line < lines; ++line) {
        bool full = true;
        for (int reel = 0; reel <= lastReel && full; ++reel) {
            const int row = paylines_[line].rows[reel];
            full = IsValidCell(reel, row) && liveReels_[reel].cells[row].symbol == symbol;
        }
        if (full) return true;
    }
    return false;
}

bool VideoSlotMachine::IsBonusSymbolOnFullPayline(int symbol) {
    return symbol == GetBonusGameSymbol() && IsSymbolOnFullPayline(symbol);
}

bool VideoSlotMachine::IsSymbol8OnFullPayline(int symbol) {
    return symbol == 8 && IsSymbolOnFullPayline(8);
}

int64_t VideoSlotMachine::TotalBetCredits() const {
    return static_cast<int64_t>(betPerLine_) * static_cast<int64_t>(linesPlayed_);
}

void VideoSlotMachine::ShowSpinInput() {
    EnableGroup(freeSpinInput_.get(), inFreeSpins_ != 0);
    EnableGroup(mainControls_.get(), inFreeSpins_ == 0);
    EnableGroup(inGameBonusInput_.get(), false);
    EnableGroup(bonusGameInput_.get(), false);
    EnableGroup(extraFeatureInput_.get(), false);
}

void VideoSlotMachine::ApplyOwedFreeSpins() {
    if (!freeSpinsOwedPending_) return;
    freeSpinsOwedPending_ = false;
    const int symbol = GetFreeSpinSymbol();
    const size_t prefix = std::strlen(FreeSpinsPaidText);
    WinRecord* first = nullptr;
    int64_t paid = 0;
    for (WinRecord& win : wins_) {
        const bool isFreeSpinRecord = win.kind == WinKindScatterAnywhere && win.line == -1 && win.symbols.size() == 1 &&
                                      win.symbols[0] == symbol && win.text.compare(0, prefix, FreeSpinsPaidText) == 0;
        if (!isFreeSpinRecord) continue;
        if (!first) first = &win;
        paid += win.amount;
    }
    if (paid >= freeSpinsOwed_) return; // already in the list (the machine may have added it again itself)
    const int32_t owed = static_cast<int32_t>(freeSpinsOwed_);
    if (first) {
        first->amount += static_cast<int32_t>(freeSpinsOwed_ - paid);
        first->text = std::string(FreeSpinsPaidText) + FormatMoney(first->amount, MoneyFormatUnitsNoSymbol);
        return;
    }
    WinRecord record;
    record.kind = WinKindScatterAnywhere;
    record.line = -1;
    record.count = 0;
    record.symbols = {symbol};
    record.amount = owed;
    record.text = std::string(FreeSpinsPaidText) + FormatMoney(owed, MoneyFormatUnitsNoSymbol);
    wins_.insert(wins_.begin(), std::move(record));
}

void VideoSlotMachine::EvaluateSpin(bool lines, bool scatters) {
    spinUnsettled_ = false;
    ShowSpinInput();
    if (lines) EvaluatePaylines();
    if (scatters) EvaluateScatters();
    ApplyOwedFreeSpins();
    const int64_t total = SumWins();
    pendingWin_ += total;
    if (total != 0) DebitCredits(total);
    if (total > 0)
        OnSpinWon();
    else if (total == 0)
        OnSpinLost();
    if (!inFreeSpins_) {
        NotifyBetPlaced();
        NotifySpinPlayed();
        RecordSpinStats(ShouldCountSpin());
    }

    PlayerFrameManagerClass* frames = GetPlayerFrameManager();
    if (pendingWin_ <= 0 && wins_.empty()) {
        const bool react = RandomUInt32() % 100 < 50;
        if (react && frames) frames->OnSeatEvent(0, 5);
        if (inFreeSpins_ || (developerMode_ && (instaSpin_ || autoPlay_))) {
            SetPhase(PhaseShowingWin);
            winsAllShown_ = 1;
        } else {
            SetPhase(PhaseReady);
            FinishSpin();
        }
        stateTimer_ = timeGetTime();
        return;
    }

    const uint32_t now = timeGetTime();
    SetPhase(PhaseShowingWin);
    displayedWin_ = 0;
    lastCountUpStep_ = now;
    winsAllShown_ = 0;
    winDisplayChanged_ = 1;
    lastWinStep_ = now;
    HighlightWins();
    UpdateSymbolAnimations();
    PlayWinSound();

    if (pendingWin_ > 0) {
        if (RandomUInt32() % 100 < 50 && frames) frames->OnSeatEvent(0, 4);
        const int64_t totalBet = TotalBetCredits();
        if (awardEffects_) {
            awardEffects_->ClearAwards();
            if (totalBet > 0) {
                const int level = AwardLevelForRatio(pendingWin_ / totalBet);
                if (level >= 0) awardEffects_->ShowAward(level, pendingWin_, moneyWorld_);
            }
            PlayWinStinger();
        } else {
            PlayWinStinger();
            if (!inFreeSpins_ && totalBet > 0 && (IsTopJackpotWin() || pendingWin_ / totalBet >= 100)) StartCoinSpray();
        }
    }
    stateTimer_ = timeGetTime();
}

void VideoSlotMachine::StartCoinSpray() {
    ++coinSprayStarts_;
    if (coinSprayMovie_) coinSprayMovie_->Play(false);
}

bool VideoSlotMachine::IsTopJackpotWin() {
    const int jackpot = GetJackpotSymbol();
    for (const WinRecord& win : wins_) {
        if (win.symbols.empty() || win.count != reelCount_) continue;
        bool qualifies = true;
        for (int32_t symbol : win.symbols)
            if (symbol != jackpot && !IsWild(symbol)) qualifies = false;
        if (qualifies) return true;
    }
    return false;
}

// ================================================================================================
// Features

bool VideoSlotMachine::HasFreeSpinsLeft() {
    return freeSpinsLeft_ > 0;
}

int VideoSlotMachine::GetExtraFeatureTriggerTime() {
    return developerMode_ && instaSpin_ ? InstaSpinTriggerShowTime : triggerShowTime_;
}
int VideoSlotMachine::GetInGameBonusTriggerTime() {
    return developerMode_ && instaSpin_ ? InstaSpinTriggerShowTime : triggerShowTime_;
}
int VideoSlotMachine::GetBonusGameTriggerTime() {
    return developerMode_ && instaSpin_ ? InstaSpinTriggerShowTime : triggerShowTime_;
}
int VideoSlotMachine::GetFreeSpinsTriggerTime() {
    return developerMode_ && instaSpin_ ? InstaSpinTriggerShowTime : triggerShowTime_;
}

std::string VideoSlotMachine::GetFreeSpinsActivatedText() {
    return "Free Spins Activated";
}
std::string VideoSlotMachine::GetInGameBonusActivatedText() {
    return "In Game Bonus Activated";
}
std::string VideoSlotMachine::GetBonusGameActivatedText() {
    return "Bonus Game Activated";
}
std::string VideoSlotMachine::GetExtraFeatureActivatedText() {
    return "In Game Bonus Activated";
}
std::string VideoSlotMachine::GetSpinMessage() {
    return "Good Luck";
}

void VideoSlotMachine::EnableGroup(VarnixInputListener* group, bool enabled) {
    if (group) group->SetInputEnabled(enabled);
}

bool VideoSlotMachine::IsGroupEnabled(const VarnixInputListener* group) const {
    return group && group->IsInputEnabled();
}

void VideoSlotMachine::ShowTrigger(int phase, int symbol) {
    SetPhase(phase);
    UpdateSymbolAnimations();
    ShowFeatureTrigger(symbol);
    winDisplayChanged_ = 1;
    lastWinStep_ = stateTimer_ = timeGetTime();
}

void VideoSlotMachine::BeginFreeSpinsNow() {
    SetPhase(PhaseShowingWin);
    ClearWins();
    SaveReels();
    LoadFreeSpinReelStrips();
    SetAllCellStates(CellShown);
    winsAllShown_ = 1;
    inFreeSpins_ = 1;
    stateTimer_ = timeGetTime();
}

void VideoSlotMachine::EnterBonusGameNow() {
    SetPhase(PhaseBonusGame);
    screen_ = ScreenBonusGame;
    if (MP3PlayerClass* music = MP3PlayerClass::GetInstance()) music->HideAndPause();
    EnableGroup(bonusGameInput_.get(), true);
    EnableGroup(mainControls_.get(), false);
    ClearWins();
    SetAllCellStates(CellShown);
    StartBonusGame();
    stateTimer_ = timeGetTime();
}

void VideoSlotMachine::OnReelsStopped() {
    if (developerMode_ && featuresOff_) {
        EvaluateSpin(true, true);
        return;
    }
    if (CheckFreeSpinsTrigger()) {
        spinUnsettled_ = true;
        EnableGroup(mainControls_.get(), false);
        EnableGroup(freeSpinInput_.get(), true);
        if (GetFreeSpinsTriggerTime() > 0) {
            SetPhase(PhaseFreeSpinsTriggered);
            OnFreeSpinsTriggered();
            UpdateSymbolAnimations();
            ShowFeatureTrigger(GetFreeSpinSymbol());
            freeSpinsPlayed_ = 0;
            winDisplayChanged_ = 1;
            lastWinStep_ = stateTimer_ = timeGetTime();
        } else {
            BeginFreeSpinsNow();
        }
    } else if (CheckBonusGameTrigger()) {
        spinUnsettled_ = true;
        EnableGroup(mainControls_.get(), false);
        EnableGroup(freeSpinInput_.get(), false);
        if (GetBonusGameTriggerTime() > 0) {
            OnBonusGameTriggered();
            ShowTrigger(PhaseBonusGameTriggered, GetBonusGameSymbol());
        } else {
            EnterBonusGameNow();
        }
    } else if (CheckInGameBonusTrigger()) {
        spinUnsettled_ = true;
        EnableGroup(inGameBonusInput_.get(), true);
        EnableGroup(mainControls_.get(), false);
        EnableGroup(freeSpinInput_.get(), false);
        if (GetInGameBonusTriggerTime() > 0) {
            OnInGameBonusTriggered();
            ShowTrigger(PhaseInGameBonusTriggered, GetInGameBonusSymbol());
        } else {
            SetPhase(PhaseInGameBonus);
            screen_ = ScreenInGameBonus;
            ClearWins();
            SetAllCellStates(CellShown);
            StartInGameBonus();
        }
    } else {
        EvaluateSpin(true, true);
    }
}

void VideoSlotMachine::ShowFeatureTrigger(int symbol) {
    PlayFeatureSymbolSound(symbol);
    WinRecord record = MakeFeatureWin(symbol);
    AddWin(record);
    if (record.kind == WinKindPayline) {
        if (record.line < 0 || record.line >= static_cast<int>(paylines_.size())) return;
        for (int k = 0; k < std::min<int>(record.count, std::min<int>(reelCount_, MaxReels)); ++k) {
            const int row = paylines_[record.line].rows[k];
            if (!IsValidCell(k, row)) continue;
            if (CellStateForSymbol(liveReels_[k].cells[row].symbol) == CellAnimated &&
                liveReels_[k].cells[row].state != CellAnimated)
                SetCellState(k, row, CellAnimated);
        }
        return;
    }
    HighlightWin(record);
}

WinRecord VideoSlotMachine::MakeFeatureWin(int symbol) {
    WinRecord record;
    int64_t total;
    int featureSymbol;
    const char* text;
    if (IsFreeSpinSymbol(symbol)) {
        total = freeSpinTotal_;
        featureSymbol = GetFreeSpinSymbol();
        text = FreeSpinsPaidText;
    } else if (IsInGameBonusSymbol(symbol)) {
        total = inGameBonusTotal_;
        featureSymbol = GetInGameBonusSymbol();
        text = "In Game Bonus Paid:";
    } else if (IsBonusGameSymbol(symbol)) {
        total = bonusGameTotal_;
        featureSymbol = GetBonusGameSymbol();
        text = "Bonus Paid:";
    } else if (IsExtraFeatureSymbol(symbol)) {
        total = extraFeatureTotal_;
        featureSymbol = GetExtraFeatureSymbol();
        text = "Bonus Paid:";
    } else {
        return record;
    }
    record.kind = WinKindScatterAnywhere;
    record.line = -1;
    record.count = 0;
    record.amount = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(total)));
    record.symbols = {featureSymbol};
    record.text = std::string(text) + FormatMoney(record.amount, MoneyFormatUnitsNoSymbol);
    return record;
}

void VideoSlotMachine::UpdateFreeSpinsTriggered() {
    if (GetTimeInState() <= static_cast<uint32_t>(std::max(GetFreeSpinsTriggerTime(), 0))) return;
    SetPhase(PhaseShowingWin);
    ClearWins();
    SaveReels();
    LoadFreeSpinReelStrips();
    SetAllCellStates(CellShown);
    winsAllShown_ = 1;
    ResetCreditCounter();
    ReopenCounterSamples();
    StartFreeSpinMusic();
    inFreeSpins_ = 1;
    stateTimer_ = timeGetTime();
}

void VideoSlotMachine::UpdateInGameBonusTriggered() {
    if (GetTimeInState() <= static_cast<uint32_t>(std::max(GetInGameBonusTriggerTime(), 0))) return;
    SetPhase(PhaseInGameBonus);
    screen_ = ScreenInGameBonus;
    ClearWins();
    SetAllCellStates(CellShown);
    StartInGameBonus();
    stateTimer_ = timeGetTime();
}

void VideoSlotMachine::UpdateBonusGameTriggered() {
    if (GetTimeInState() <= static_cast<uint32_t>(std::max(GetBonusGameTriggerTime(), 0))) return;
    EnterBonusGameNow();
}

void VideoSlotMachine::UpdateExtraFeatureTriggered() {
    if (GetTimeInState() <= static_cast<uint32_t>(std::max(GetExtraFeatureTriggerTime(), 0))) return;
    SetPhase(PhaseExtraFeature);
    screen_ = ScreenExtraFeature;
    EnableGroup(extraFeatureInput_.get(), true);
    EnableGroup(freeSpinInput_.get(), false);
    EnableGroup(bonusGameInput_.get(), false);
    EnableGroup(mainControls_.get(), false);
    ClearWins();
    SetAllCellStates(CellShown);
    StartExtraFeature();
    stateTimer_ = timeGetTime();
}

void VideoSlotMachine::UpdateFreeSpinWinCountUp() {
    const uint32_t now = timeGetTime();
    if (developerMode_ && (instaSpin_ || autoPlay_)) {
        paidMeter_ += pendingWin_;
        freeSpinTotal_ += pendingWin_;
        pendingWin_ = 0;
    }
    if (now - lastCountUpStep_ <= CountUpStepMs) return;
    if (pendingWin_ > 0) {
        const int64_t step = CountUpStep(pendingWin_);
        paidMeter_ += step;
        freeSpinTotal_ += step;
        pendingWin_ -= step;
        stateTimer_ = lastCountUpStep_ = now;
        return;
    }
    if (creditCounter_.state == 1) StopCreditCounterSound();
    if (!winsAllShown_) stateTimer_ = now;
    lastCountUpStep_ = now;
    if (GetTimeInState() <= 2000) return;
    if (HasFreeSpinsLeft()) {
        DoCommand(CommandPlay);
    } else if (CheckExtraFeatureTrigger()) {
        FinishSpin();
    } else {
        SetPhase(PhaseFreeSpinsEnded);
        OnFreeSpinsFinishing();
        ClearWins();
        FadeInSavedCells(SavedCellFadeMs);
        FadeOutReelCells(SavedCellFadeMs);
        stateTimer_ = timeGetTime();
    }
}

void VideoSlotMachine::UpdateFreeSpinsEnded() {
    const uint32_t pause = developerMode_ && instaSpin_ ? InstaFreeSpinsEndPauseMs : FreeSpinsEndPauseMs;
    if (GetTimeInState() <= pause) return;
    inFreeSpins_ = 0;
    ClearWins();
    LoadReelStrips();
    RestoreReels();
    AddWin(MakeFeatureWin(GetFreeSpinSymbol()));
    // The record carries the total from here on; remember it in case a feature that follows
    // clears the list before the triggering spin is paid.
    freeSpinsOwed_ = freeSpinTotal_;
    freeSpinsOwedPending_ = true;
    spinUnsettled_ = true;
    OnFreeSpinsEnded();
    pendingWin_ = 0;
    paidMeter_ = 0;
    ResetCreditCounter();
    ReopenCounterSamples();
    StopFreeSpinMusic();
    EnableGroup(freeSpinInput_.get(), false);
    EnableGroup(mainControls_.get(), true);
    EndFreeSpins();
}

void VideoSlotMachine::EndFreeSpins() {
    EnableGroup(freeSpinInput_.get(), false);
    freeSpinTotal_ = 0;
    if (CheckBonusGameTrigger()) {
        spinUnsettled_ = true;
        EnableGroup(mainControls_.get(), false);
        if (GetBonusGameTriggerTime() > 0) {
            OnBonusGameTriggered();
            ShowTrigger(PhaseBonusGameTriggered, GetBonusGameSymbol());
        } else {
            EnterBonusGameNow();
        }
    } else if (CheckInGameBonusTrigger()) {
        spinUnsettled_ = true;
        EnableGroup(inGameBonusInput_.get(), true);
        EnableGroup(mainControls_.get(), false);
        if (GetInGameBonusTriggerTime() > 0) {
            ShowTrigger(PhaseInGameBonusTriggered, GetInGameBonusSymbol());
        } else {
            SetPhase(PhaseInGameBonus);
            screen_ = ScreenInGameBonus;
            SetAllCellStates(CellShown);
            StartInGameBonus();
        }
    } else {
        OnNoFeatureAfterFreeSpins();
        EvaluateSpin(true, true);
    }
    stateTimer_ = timeGetTime();
}

void VideoSlotMachine::EndInGameBonusScreen() {
    screen_ = ScreenReels;
    EnableGroup(inGameBonusInput_.get(), false);
    if (CheckBonusGameTrigger()) {
        EnableGroup(mainControls_.get(), false);
        EnableGroup(freeSpinInput_.get(), false);
        if (GetBonusGameTriggerTime() > 0) {
            OnBonusGameTriggered();
            ShowTrigger(PhaseBonusGameTriggered, GetBonusGameSymbol());
        } else {
            EnterBonusGameNow();
        }
    } else {
        EvaluateSpin(true, true);
    }
}

void VideoSlotMachine::EndBonusScreen() {
    if (MP3PlayerClass* music = MP3PlayerClass::GetInstance()) music->ShowAndResume();
    screen_ = ScreenReels;
    EnableGroup(bonusGameInput_.get(), false);
    EvaluateSpin(true, true);
}

void VideoSlotMachine::StartFreeSpinsChained() {
    spinUnsettled_ = true;
    if (GetFreeSpinsTriggerTime() > 0) {
        SetPhase(PhaseFreeSpinsTriggered);
        OnFreeSpinsTriggered();
        UpdateSymbolAnimations();
        ShowFeatureTrigger(GetFreeSpinSymbol());
        freeSpinsPlayed_ = 0;
        winDisplayChanged_ = 1;
        lastWinStep_ = timeGetTime();
    } else {
        BeginFreeSpinsNow();
    }
    stateTimer_ = timeGetTime();
}

void VideoSlotMachine::StartFreeSpinsFromInGameBonus() {
    screen_ = ScreenReels;
    EnableGroup(inGameBonusInput_.get(), false);
    EnableGroup(mainControls_.get(), false);
    EnableGroup(freeSpinInput_.get(), true);
    StartFreeSpinsChained();
}

void VideoSlotMachine::StartFreeSpinsFromBonusGame() {
    if (MP3PlayerClass* music = MP3PlayerClass::GetInstance()) music->ShowAndResume();
    screen_ = ScreenReels;
    EnableGroup(bonusGameInput_.get(), false);
    EnableGroup(mainControls_.get(), false);
    EnableGroup(freeSpinInput_.get(), true);
    StartFreeSpinsChained();
}

void VideoSlotMachine::StartFreeSpinsFromFeature() {
    screen_ = ScreenReels;
    ShowSpinInput();
    EnableGroup(mainControls_.get(), false);
    EnableGroup(freeSpinInput_.get(), true);
    StartFreeSpinsChained();
}

void VideoSlotMachine::StartBonusGameFromFeature() {
    screen_ = ScreenReels;
    ShowSpinInput();
    EnableGroup(mainControls_.get(), false);
    EnableGroup(freeSpinInput_.get(), false);
    spinUnsettled_ = true;
    if (GetBonusGameTriggerTime() > 0) {
        OnBonusGameTriggered();
        ShowTrigger(PhaseBonusGameTriggered, GetBonusGameSymbol());
    } else {
        EnterBonusGameNow();
    }
    stateTimer_ = timeGetTime();
}

// ================================================================================================
// Commands, bets and money

int64_t VideoSlotMachine::GetDenominationValue() const {
    return DenominationValueAt(denominationIndex_);
}

int64_t VideoSlotMachine::GetSeatBalance() const {
    return seatRecord_ ? seatRecord_->seatBalance : 0;
}

bool VideoSlotMachine::IsIdle() {
    return phase_ == PhaseReady || (phase_ == PhaseShowingWin && pendingWin_ == 0);
}

bool VideoSlotMachine::IsBlocked() {
    return inFreeSpins_ || (phase_ == PhaseShowingWin && pendingWin_ == 0 && CheckExtraFeatureTrigger());
}

void VideoSlotMachine::DoCommand(int command) {
    auto collectIfShowing = [this] {
        if (phase_ == PhaseShowingWin) CollectWin();
    };
    switch (command) {
    case CommandInsertMoney:
        if (CanInsertMoney()) InsertMoney();
        break;
    case CommandMaxBet:
        if (inFreeSpins_) {
            if (CanPlay())
                Spin();
            else
                collectIfShowing();
        } else if (CanBetMax()) {
            BetMax();
        } else if (instaSpin_) {
            instaSpin_ = 0;
        } else if (autoPlay_) {
            autoPlay_ = 0;
        } else {
            collectIfShowing();
        }
        break;
    case CommandPlay:
        if (CanPlay())
            Spin();
        else
            collectIfShowing();
        break;
    case CommandSelectLines:
        if (CanSelectLines())
            SelectLines();
        else
            collectIfShowing();
        break;
    case CommandBetOne:
        if (CanBetOne())
            BetOne();
        else
            collectIfShowing();
        break;
    case CommandPayCharts:
        if (CanUsePayCharts()) ShowNextPayChart();
        break;
    case CommandCashOut:
        if (CanCashOut()) CashOut(true);
        break;
    case CommandSwitchMoneyWorld:
        if (CanSwitchMoneyWorld()) SwitchMoneyWorld();
        break;
    case CommandChangeDenomination:
        if (CanChangeDenomination()) ChangeDenomination();
        break;
    case CommandPreviousPayChart:
        if (CanUsePayCharts()) ShowPreviousPayChart();
        break;
    case CommandNextPayChart:
        if (CanUsePayCharts()) ShowNextPayChart();
        break;
    case CommandInsertMoneyDialog:
        if (phase_ == PhaseInsertMoney) {
            if (CanInsertMoney()) InsertMoney();
        } else if (CanReopenInsertMoney()) {
            ResetToInsertMoney();
        }
        break;
    case CommandExitPayCharts:
        if (CanUsePayCharts()) ExitPayCharts();
        break;
    case CommandCollect:
        CollectWin();
        break;
    default:
        break;
    }
}

bool VideoSlotMachine::CanInsertMoney() {
    return phase_ == PhaseInsertMoney;
}
bool VideoSlotMachine::CanSwitchMoneyWorld() {
    return phase_ == PhaseInsertMoney;
}

bool VideoSlotMachine::CanChangeDenomination() {
    return phase_ == PhaseInsertMoney && IsValidDenominationIndex(requestedDenomination_);
}

bool VideoSlotMachine::CanBetMax() {
    return !IsBlocked() && creditMeter_ >= static_cast<int64_t>(maxLines_) * maxBetPerLine_ && IsIdle();
}

bool VideoSlotMachine::CanPlay() {
    if (phase_ == PhaseShowingWin && pendingWin_ == 0 && CheckExtraFeatureTrigger()) return false;
    if (inFreeSpins_) return HasFreeSpinsLeft() && IsIdle();
    return betPerLine_ >= 1 && linesPlayed_ >= 1 && creditMeter_ >= TotalBetCredits() && IsIdle();
}

bool VideoSlotMachine::CanSelectLines() {
    return !IsBlocked() && IsIdle();
}
bool VideoSlotMachine::CanCashOut() {
    return !IsBlocked() && IsIdle();
}
bool VideoSlotMachine::CanReopenInsertMoney() {
    return !IsBlocked() && IsIdle();
}

bool VideoSlotMachine::CanBetOne() {
    if (IsBlocked()) return false;
    const int64_t needed = std::min<int64_t>(static_cast<int64_t>(betPerLine_) + 1, maxBetPerLine_);
    return (phase_ == PhaseReady && creditMeter_ >= needed) || (phase_ == PhaseShowingWin && pendingWin_ == 0);
}

bool VideoSlotMachine::CanUsePayCharts() {
    return screen_ == ScreenPayCharts || (screen_ == ScreenReels && phase_ != PhaseInGameBonus);
}

bool VideoSlotMachine::CanCollect() {
    return phase_ == PhaseShowingWin && pendingWin_ > 0;
}

void VideoSlotMachine::SetAmountText(const std::string& text) {
    typedAmount_ = text;
    if (amountBox_) amountBox_->SetText(text);
}

std::string VideoSlotMachine::GetAmountText() const {
    return amountBox_ ? amountBox_->GetText() : typedAmount_;
}

void VideoSlotMachine::InsertMoney() {
    int64_t dollars = 0;
    const bool valid = ParseTypedDollars(GetAmountText(), dollars);
    SetPhase(PhaseReady);
    EnableGroup(mainControls_.get(), true);
    EnableGroup(insertMoneyPanel_.get(), false);
    if (amountBox_) amountBox_->ReleaseFocus();
    if (!valid || !seatRecord_) {
        // A negative, overlong or non-numeric amount moves no money either way.
        newSessionOnInsert_ = 0;
        return;
    }
    const int64_t denomination = GetDenominationValue();
    if (seatRecord_->seatBalance < 0) {
        newSessionOnInsert_ = 0;
        return;
    }
    const bool capOn = !(developerMode_ && instaSpin_);
    const MoneyInsertion insertion =
        ComputeMoneyInsertion(seatRecord_->seatBalance, dollars, denomination, creditMeter_, capOn, InsertCreditCap);
    creditMeter_ += insertion.credits;
    seatRecord_->seatBalance -= insertion.seatCents;
    if (PlayerFrameManagerClass* frames = GetPlayerFrameManager()) frames->OnSeatEvent(seatRecord_->seatIndex, 3);
    if (samples_[SampleInsertBill]) samples_[SampleInsertBill]->Play(100);
    billInsertRunning_ = 1;
    billFrame_ = 0;
    billFrameTime_ = timeGetTime();
    if (newSessionOnInsert_ || !sessionOpen_) BeginStatsSession();
    sessionOpen_ = 1;
    newSessionOnInsert_ = 0;
}

void VideoSlotMachine::SelectLines() {
    SetPhase(PhaseReady);
    linesPlayed_ = linesPlayed_ + 1 > maxLines_ ? 1 : linesPlayed_ + 1;
    linesSelected_ = 1;
    showPlayedLines_ = 1;
    SetAllCellStates(CellShown);
}

void VideoSlotMachine::BetOne() {
    SetPhase(PhaseReady);
    betPerLine_ = betPerLine_ + 1 > maxBetPerLine_ ? 1 : betPerLine_ + 1;
    SetAllCellStates(CellShown);
}

void VideoSlotMachine::BetMax() {
    linesPlayed_ = maxLines_;
    betPerLine_ = maxBetPerLine_;
    SetPhase(PhaseSpinning);
    DebitCredits(-TotalBetCredits());
    PrepareSpin();
    StartSpin();
    spinStart_ = timeGetTime();
}

void VideoSlotMachine::Spin() {
    SetPhase(PhaseSpinning);
    if (inFreeSpins_) {
        --freeSpinsLeft_;
        ++freeSpinsPlayed_;
    } else {
        UpdateReady();
        DebitCredits(-TotalBetCredits());
    }
    PrepareSpin();
    StartSpin();
    spinStart_ = timeGetTime();
}

void VideoSlotMachine::DebitCredits(int64_t delta) {
    if (delta < 0) creditMeter_ += delta;
}

void VideoSlotMachine::PrepareSpin() {
    OnPrepareSpin();
    paidMeter_ = 0;
    creditCounter_.state = 0;
    showPlayedLines_ = 0;
    wildWin_ = 0;
    for (int slot : {SampleStinger, SampleWin, SampleWildWin, SampleCreditCounterLoop, SampleCreditCounterEnd})
        if (samples_[slot]) samples_[slot]->Stop();
    spinMessage_ = GetSpinMessage();
    ClearWins();
    OnSpinStarted();
}

void VideoSlotMachine::StopStingerIfJackpot() {
    if ((lastStinger_ == SlotSoundSmallJackpot || lastStinger_ == SlotSoundLargeJackpot) &&
        SampleIsPlaying(samples_[SampleStinger]) && !samples_[SampleStinger]->IsFadingOut())
        samples_[SampleStinger]->FadeOut(StingerFadeMs, -1, FadeEndStop);
}

void VideoSlotMachine::UpdateWinCountUp() {
    const uint32_t now = timeGetTime();
    if (developerMode_ && (instaSpin_ || autoPlay_)) {
        const bool paying = pendingWin_ > 0;
        paidMeter_ += pendingWin_;
        creditMeter_ += pendingWin_;
        pendingWin_ = 0;
        lastCountUpStep_ = 0;
        winsAllShown_ = 1;
        stateTimer_ = 0;
        if (paying) LogCountedUp();
    }
    if (now - lastCountUpStep_ <= CountUpStepMs) return;
    if (pendingWin_ > 0) {
        const int64_t step = CountUpStep(pendingWin_);
        paidMeter_ += step;
        creditMeter_ += step;
        pendingWin_ -= step;
        stateTimer_ = lastCountUpStep_ = now;
        if (pendingWin_ == 0) LogCountedUp();
        return;
    }
    if (creditCounter_.state == 1) StopCreditCounterSound();
    StopStingerIfJackpot();
    if (!winsAllShown_) stateTimer_ = now;
    if (developerMode_ && featuresOff_) {
        if ((instaSpin_ || autoPlay_) && GetTimeInState() > 2000) DoCommand(CommandMaxBet);
    } else if (GetTimeInState() > 2000) {
        FinishSpin();
    }
    lastCountUpStep_ = now;
}

void VideoSlotMachine::LogCountedUp() const {
    if (!developerMode_) return;
    Platform::LogLine("Dev Mode: win counted up, paid " + std::to_string(paidMeter_) + " credits, credit meter " +
                      std::to_string(creditMeter_));
}

void VideoSlotMachine::CollectWin() {
    if (pendingWin_ > 0) {
        if (coinSprayMovie_) {
            coinSprayMovie_->Stop();
            coinSprayMovie_->ShowFrame(1);
        }
        if (creditCounter_.state == 1) StopCreditCounterSound();
        StopStingerIfJackpot();
        if (inFreeSpins_) {
            freeSpinTotal_ += pendingWin_;
            winsAllShown_ = 1;
        } else {
            creditMeter_ += pendingWin_;
        }
        paidMeter_ += pendingWin_;
        pendingWin_ = 0;
    }
    FinishSpin();
}

void VideoSlotMachine::SettleLiveSpin() {
    const bool freeSpin = inFreeSpins_ != 0;
    ClearWins(); // trigger records only; the free-spin record comes back through ApplyOwedFreeSpins
    EvaluatePaylines();
    EvaluateScatters();
    ApplyOwedFreeSpins();
    const int64_t total = SumWins();
    if (total < 0) DebitCredits(total);
    const int64_t won = std::max<int64_t>(total, 0);
    if (freeSpin) {
        freeSpinTotal_ += won;
        return;
    }
    pendingWin_ = won;
    NotifyBetPlaced();
    NotifySpinPlayed();
    RecordSpinStats(ShouldCountSpin());
    creditMeter_ += pendingWin_;
    paidMeter_ += pendingWin_;
    pendingWin_ = 0;
}

void VideoSlotMachine::SettleOwedWinnings() {
    bool settled = false;
    if (phase_ == PhaseSpinning) {
        // The outcome was fixed when the reels were launched; show it and pay it.
        LandReelsNow();
        spinUnsettled_ = true;
    }
    if (pendingWin_ > 0) {
        if (inFreeSpins_) {
            freeSpinTotal_ += pendingWin_;
        } else {
            creditMeter_ += pendingWin_;
            paidMeter_ += pendingWin_;
        }
        pendingWin_ = 0;
    }
    // A feature whose trigger is only on show has won nothing yet; its total may still hold the
    // last round's amount, which was paid then.
    switch (phase_) {
    case PhaseFreeSpinsTriggered:
        if (!inFreeSpins_) freeSpinTotal_ = 0;
        break;
    case PhaseInGameBonusTriggered:
        inGameBonusTotal_ = 0;
        break;
    case PhaseBonusGameTriggered:
        bonusGameTotal_ = 0;
        break;
    case PhaseExtraFeature:
        // The extra feature runs after its spin was paid: only its own winnings are owed.
        if (extraFeatureTotal_ > 0) {
            if (inFreeSpins_)
                freeSpinTotal_ += extraFeatureTotal_;
            else
                creditMeter_ += extraFeatureTotal_;
        }
        extraFeatureTotal_ = 0;
        settled = true;
        break;
    default:
        break;
    }
    if (spinUnsettled_) {
        spinUnsettled_ = false;
        if (inFreeSpins_ && phase_ == PhaseFreeSpinsTriggered)
            SaveReels(); // a retrigger: this spin becomes the one paid when the free spins end
        else
            SettleLiveSpin();
        settled = true;
    }
    if (inFreeSpins_) {
        inFreeSpins_ = 0;
        freeSpinsLeft_ = 0;
        LoadReelStrips();
        RestoreReels();
        freeSpinsOwed_ = freeSpinTotal_;
        freeSpinsOwedPending_ = true;
        freeSpinTotal_ = 0;
        SettleLiveSpin();
        settled = true;
    }
    freeSpinsOwedPending_ = false;
    if (settled) {
        phase_ = PhaseShowingWin;
        screen_ = ScreenReels;
    }
}

void VideoSlotMachine::CashOut(bool leaving) {
    if (leaving) SettleOwedWinnings();
    if (!leaving) {
        SetPhase(PhaseInsertMoney);
        EnableGroup(handPayInput_.get(), false);
        EnableGroup(mainControls_.get(), false);
        EnableGroup(insertMoneyPanel_.get(), true);
    }
    ClearWins();
    SetAllCellStates(CellShown);
    if (seatRecord_) {
        seatRecord_->seatBalance += creditMeter_ * GetDenominationValue();
        if (PlayerFrameManagerClass* frames = GetPlayerFrameManager()) frames->OnSeatEvent(seatRecord_->seatIndex, 3);
        if (PlayerRoster* roster = Roster()) {
            if (moneyWorld_ == DreamWorld)
                roster->SetCurrentDreamWorldBalance(seatRecord_->seatBalance);
            else
                roster->SetCurrentRealWorldBalance(seatRecord_->seatBalance);
            roster->SaveCurrentPlayer();
        }
    }
    EndStatsSession(leaving);
    creditMeter_ = 0;
    betPerLine_ = 0;
    linesPlayed_ = 0;
    paidMeter_ = 0;
    showPlayedLines_ = 0;
    if (leaving && events_ && !events_->IsSwitchPending()) PostGameEvent(GameEventSwitchGame, GameIdLobby, 0);
    sessionOpen_ = 0;
}

void VideoSlotMachine::ChangeDenomination() {
    if (requestedDenomination_ == denominationIndex_ || !IsValidDenominationIndex(requestedDenomination_)) return;
    CashOut(false);
    if (IsValidDenominationIndex(denominationIndex_))
        textureNames_[TexDenominationButtonFirst + denominationIndex_] = DenominationImageNames[denominationIndex_];
    denominationIndex_ = requestedDenomination_;
    OnDenominationChanged();
    textureNames_[TexDenominationButtonFirst + denominationIndex_] =
        DenominationSelectedImage(denominationIndex_, moneyWorld_);
}

void VideoSlotMachine::OnDenominationChanged() {
    newSessionOnInsert_ = 1;
}

void VideoSlotMachine::SwitchMoneyWorld() {
    CashOut(false);
    moneyWorld_ = moneyWorld_ == DreamWorld ? RealWorld : DreamWorld;
    if (SettingsClass* settings = GetSettings()) settings->moneyWorld = moneyWorld_;
    if (seatRecord_) {
        PlayerRoster* roster = Roster();
        seatRecord_->seatBalance = !roster ? 0
                                           : (moneyWorld_ == DreamWorld ? roster->GetCurrentDreamWorldBalance()
                                                                        : roster->GetCurrentRealWorldBalance());
        if (PlayerFrameManagerClass* frames = GetPlayerFrameManager()) {
            if (moneyWorld_ == DreamWorld)
                frames->ShowDreamWorldAmount(seatRecord_->seatIndex);
            else
                frames->ShowRealWorldAmount(seatRecord_->seatIndex);
            frames->OnSeatEvent(seatRecord_->seatIndex, 3);
        }
    }
    if (IsValidDenominationIndex(denominationIndex_))
        textureNames_[TexDenominationButtonFirst + denominationIndex_] =
            DenominationSelectedImage(denominationIndex_, moneyWorld_);
    SaveReels();
    LoadReelStrips();
    InitReels();
    FadeOutSavedCells(1000);
    FadeInReelCells(1000);
    stateTimer_ = timeGetTime();
}

void VideoSlotMachine::ResetToInsertMoney() {
    newSessionOnInsert_ = 0;
    SetPhase(PhaseInsertMoney);
    EnableGroup(mainControls_.get(), false);
    EnableGroup(insertMoneyPanel_.get(), true);
    ClearWins();
    SetAllCellStates(CellShown);
    paidMeter_ = 0;
    SetAmountText("");
    if (amountBox_) amountBox_->SetFocus();
    if (balanceText_) balanceText_->SetText(FormatMoney64(GetSeatBalance(), MoneyFormatCents));
    showPlayedLines_ = 0;
}

void VideoSlotMachine::UpdateInsertMoney() {
    if (denominationSlider_) {
        const int before = denominationSlider_->GetStep();
        denominationSlider_->Update();
        const int after = denominationSlider_->GetStep();
        if (after != before) {
            requestedDenomination_ = after;
            DoCommand(CommandChangeDenomination);
        }
        if (denominationSlider_ && denominationSlider_->GetStep() != denominationIndex_)
            denominationSlider_->SetStep(denominationIndex_);
    }
    if (amountBox_ && !amountBox_->HasFocus()) amountBox_->SetFocus();
}

void VideoSlotMachine::ShowNextPayChart() {
    if (screen_ == ScreenPayCharts) {
        payChartPage_ = std::min(payChartPage_ + 1, std::max(payChartPages_ - 1, 0));
        return;
    }
    if (StatsManager* stats = GetStatsManager()) stats->SetVisible(false);
    screen_ = ScreenPayCharts;
    EnableGroup(payChartControls_.get(), true);
    EnableGroup(inGameBonusInput_.get(), false);
    EnableGroup(freeSpinInput_.get(), false);
    EnableGroup(mainControls_.get(), false);
    payChartPage_ = 0;
    stateTimer_ = timeGetTime();
}

void VideoSlotMachine::ShowPreviousPayChart() {
    --payChartPage_;
    if (payChartPage_ < 0) {
        payChartPage_ = 0;
        ExitPayCharts();
    }
}

void VideoSlotMachine::ExitPayCharts() {
    screen_ = ScreenReels;
    if (StatsManager* stats = GetStatsManager()) stats->SetVisible(true);
    payChartPage_ = 0;
    if (inFreeSpins_)
        EnableGroup(freeSpinInput_.get(), true);
    else
        EnableGroup(mainControls_.get(), true);
    EnableGroup(payChartControls_.get(), false);
    EnableGroup(inGameBonusInput_.get(), false);
}

void VideoSlotMachine::NotifyBetPlaced() {
    const int64_t cents = GetDenominationValue() * linesPlayed_ * betPerLine_;
    PostGameEvent(GameEventAwardVIPPoints, static_cast<int32_t>(cents), 0);
}

void VideoSlotMachine::NotifySpinPlayed() {
    PostGameEvent(GameEventAddToWagerMeter, 12, 0);
}

// ================================================================================================
// Buttons and input

bool VideoSlotMachine::IsMaxBetEnabled() {
    if (events_ && events_->IsMenuOpen()) return false;
    return IsGroupEnabled(mainControls_.get()) && creditMeter_ >= static_cast<int64_t>(maxLines_) * maxBetPerLine_ &&
           (phase_ == PhaseReady || phase_ == PhaseShowingWin);
}

bool VideoSlotMachine::IsCashOutEnabled() {
    if (events_ && events_->IsMenuOpen()) return false;
    return IsGroupEnabled(mainControls_.get()) &&
           (phase_ == PhaseReady || (phase_ == PhaseShowingWin && pendingWin_ == 0));
}

bool VideoSlotMachine::IsSelectLinesEnabled() {
    return IsCashOutEnabled();
}

bool VideoSlotMachine::IsPayChartsEnabled() {
    if (events_ && events_->IsMenuOpen()) return false;
    const bool anyGroup = IsGroupEnabled(mainControls_.get()) || IsGroupEnabled(freeSpinInput_.get()) ||
                          IsGroupEnabled(insertMoneyPanel_.get());
    return anyGroup && screen_ == ScreenReels && phase_ != PhaseSpinning && phase_ != PhaseFreeSpinsTriggered &&
           phase_ != PhaseInGameBonusTriggered && phase_ != PhaseBonusGameTriggered;
}

bool VideoSlotMachine::IsBetOneEnabled() {
    if (events_ && events_->IsMenuOpen()) return false;
    const int64_t next = betPerLine_ + 1 > 0 ? static_cast<int64_t>(betPerLine_) + 1 : 0;
    const int64_t needed = std::min<int64_t>(maxBetPerLine_, next);
    return (IsGroupEnabled(mainControls_.get()) && creditMeter_ >= needed && phase_ == PhaseReady) ||
           (phase_ == PhaseShowingWin && pendingWin_ == 0);
}

bool VideoSlotMachine::IsPlayEnabled() {
    if (events_ && events_->IsMenuOpen()) return false;
    if (IsGroupEnabled(freeSpinInput_.get())) return true;
    const int64_t total = TotalBetCredits();
    return IsGroupEnabled(mainControls_.get()) && total > 0 && creditMeter_ >= total &&
           (phase_ == PhaseReady || phase_ == PhaseShowingWin);
}

bool VideoSlotMachine::IsPayChartNavigationEnabled() {
    if (events_ && events_->IsMenuOpen()) return false;
    return IsGroupEnabled(payChartControls_.get()) && screen_ == ScreenPayCharts;
}

bool VideoSlotMachine::IsInsertMoneyPanelEnabled() {
    if (events_ && events_->IsMenuOpen()) return false;
    return IsGroupEnabled(insertMoneyPanel_.get()) && phase_ == PhaseInsertMoney;
}

void VideoSlotMachine::UpdateButtonStates() {
    auto set = [](const std::unique_ptr<VarnixButton>& button, bool active) {
        if (button) button->SetActive(active);
    };
    set(caseButtons_[ButtonMaxBet], IsMaxBetEnabled());
    set(caseButtons_[ButtonCashOut], IsCashOutEnabled());
    set(caseButtons_[ButtonPayCharts], IsPayChartsEnabled());
    set(caseButtons_[ButtonSelectLines], IsSelectLinesEnabled());
    set(caseButtons_[ButtonBetOne], IsBetOneEnabled());
    set(caseButtons_[ButtonPlay], IsPlayEnabled());
    const bool navigation = IsPayChartNavigationEnabled();
    set(caseButtons_[ButtonNextChart], navigation && payChartPage_ != payChartPages_ - 1);
    set(caseButtons_[ButtonPreviousChart], navigation && payChartPage_ >= 0);
    set(caseButtons_[ButtonExitCharts], navigation);
    const bool panel = IsInsertMoneyPanelEnabled();
    set(caseButtons_[ButtonDreamWorld], panel);
    set(caseButtons_[ButtonRealWorld], panel);
    for (const auto& button : denominationButtons_)
        set(button, panel);
    set(caseButtons_[ButtonIncreaseDenomination], panel && denominationIndex_ != DenominationCount - 1);
    set(caseButtons_[ButtonDecreaseDenomination], panel && denominationIndex_ != 0);
}

void VideoSlotMachine::NotifyMenuEnabled() {
    const bool on = IsGroupEnabled(mainControls_.get()) &&
                    (phase_ == PhaseReady || (phase_ == PhaseShowingWin && pendingWin_ == 0));
    PostGameEvent(GameEventEnableMenu, on ? 1 : 0, 0);
}

void VideoSlotMachine::NotifyMenuVisible() {
    PostGameEvent(GameEventShowMenu, (screen_ == ScreenReels && !inFreeSpins_) ? 1 : 0, 0);
}

void VideoSlotMachine::OnFreeSpinInput(GUIEvent event) {
    const std::string& name = event.controlName;
    const int code = event.eventCode;
    if (name == "VideoSlotButtonPaycharts" || name == "VideoSlotButtonNextPayChart" ||
        name == "VideoSlotButtonPreviousPayChart" || name == "VideoSlotButtonExitPayCharts") {
        if (code != GUIEventClicked) return;
        if (name == "VideoSlotButtonPaycharts")
            DoCommand(CommandPayCharts);
        else if (name == "VideoSlotButtonNextPayChart")
            DoCommand(CommandNextPayChart);
        else if (name == "VideoSlotButtonPreviousPayChart")
            DoCommand(CommandPreviousPayChart);
        else
            DoCommand(CommandExitPayCharts);
        return;
    }
    if (code != GUIEventClicked && code != GUIEventLeftReleased && code != GUIEventKeyReleased) return;
    if (forcedOutcomesAllowed_ && (CanPlay() || (inFreeSpins_ && HasFreeSpinsLeft())) && event.keyCode >= OIS::KC_1 &&
        event.keyCode <= OIS::KC_6) {
        forcedOutcome_ = event.keyCode;
        return;
    }
    if (event.keyCode == OIS::KC_B && forcedOutcomesAllowed_ && CanPlay()) {
        if (forcedOutcome_ == 0) forcedOutcome_ = OIS::KC_1;
        forcedOutcomeArmed_ = 1;
    }
    DoCommand(CommandPlay);
}

bool VideoSlotMachine::HandleCollectKey() {
    if (CanCollect()) {
        DoCommand(CommandCollect);
        return true;
    }
    if (phase_ == PhaseShowingWin && pendingWin_ == 0) {
        if (SampleIsPlaying(samples_[SampleStinger])) samples_[SampleStinger]->FadeOut(StingerFadeMs, -1, FadeEndStop);
        if (inFreeSpins_ || (developerMode_ && (instaSpin_ || autoPlay_))) {
            winsAllShown_ = 1;
            return true;
        }
        if (CheckExtraFeatureTrigger()) return true;
        SetPhase(PhaseReady);
        ClearWins();
        SetAllCellStates(CellShown);
        paidMeter_ = 0;
        return true;
    }
    return false;
}

void VideoSlotMachine::RefreshDenominationButtons() {
    for (bool& hover : denominationHover_)
        hover = false;
    for (int i = 0; i < DenominationCount; ++i) {
        const bool over = denominationButtons_[i] && denominationButtons_[i]->IsMouseOver();
        denominationHover_[i] = over;
        if (over)
            textureNames_[TexDenominationButtonFirst + i] = DenominationSelectedImage(i, moneyWorld_);
        else if (i != denominationIndex_)
            textureNames_[TexDenominationButtonFirst + i] = DenominationImageNames[i];
    }
    if (IsValidDenominationIndex(denominationIndex_))
        textureNames_[TexDenominationButtonFirst + denominationIndex_] =
            DenominationSelectedImage(denominationIndex_, moneyWorld_);
}

// ================================================================================================
// Sounds

void VideoSlotMachine::PlaySound(int type, bool loop) {
    if (type == SlotSoundSpinStart) {
        PlayNamed(samples_[SampleSpinStart], GetSoundName(SlotSoundSpinStart));
        return;
    }
    lastStinger_ = type;
    const std::unique_ptr<VarnixSample>& stinger = samples_[SampleStinger];
    if (!stinger) return;
    stinger->Stop();
    const std::string name = GetSoundName(type);
    if (name.empty()) return;
    stinger->OpenStreamString(name, SoundGroupEffects);
    if (loop)
        stinger->PlayLooped(100);
    else
        stinger->Play(100);
}

void VideoSlotMachine::PlayWinSound() {
    PlayNamed(samples_[SampleWin], GetWinSoundName());
    if (wildWin_ && !SampleIsPlaying(samples_[SampleWildWin])) {
        wildWin_ = 0;
        PlayNamed(samples_[SampleWildWin], GetWildWinSoundName());
    }
}

void VideoSlotMachine::PlayFeatureSymbolSound(int symbol) {
    PlayNamed(samples_[SampleFeatureSymbol], GetFeatureSymbolSoundName(symbol));
}

void VideoSlotMachine::StartFreeSpinMusic() {
    const std::string name = GetFreeSpinMusicName();
    if (name.empty() || SampleIsPlaying(samples_[SampleFreeSpinMusic])) return;
    samples_[SampleFreeSpinMusic] = std::make_unique<VarnixSample>();
    samples_[SampleFreeSpinMusic]->OpenStreamString(name, SoundGroupMusic);
    samples_[SampleFreeSpinMusic]->FadeIn(1000, 100, FadeInPlayLooped);
}

void VideoSlotMachine::StopFreeSpinMusic() {
    if (SampleIsPlaying(samples_[SampleFreeSpinMusic])) samples_[SampleFreeSpinMusic]->FadeOut(1500, 100, FadeEndStop);
}

void VideoSlotMachine::PlayWinStinger() {
    const int64_t totalBet = TotalBetCredits();
    if (totalBet <= 0) return;
    if (inFreeSpins_) {
        StartCreditCounterSound();
        return;
    }
    const int stinger = StingerForRatio(pendingWin_ / totalBet);
    if (stinger != 0)
        PlaySound(stinger, true);
    else
        StartCreditCounterSound();
}

void VideoSlotMachine::ResetCreditCounter() {
    creditCounter_ = CreditCounterState();
    creditCounter_.loopStart = timeGetTime();
}

void VideoSlotMachine::StartCreditCounterSound() {
    if (samples_[SampleCreditCounterLoop]) samples_[SampleCreditCounterLoop]->PlayLooped(100);
    creditCounter_.state = 1;
    creditCounter_.loopStart = timeGetTime();
}

void VideoSlotMachine::StopCreditCounterSound() {
    creditCounter_.state = 2;
    const double elapsed = static_cast<double>(timeGetTime() - creditCounter_.loopStart);
    creditCounter_.loopsPlayed =
        creditCounter_.loopLength > 0.0 ? static_cast<int32_t>(elapsed / creditCounter_.loopLength) : 0;
}

void VideoSlotMachine::UpdateCreditCounterSound() {
    if (creditCounter_.state != 2) return;
    const double elapsed = static_cast<double>(timeGetTime() - creditCounter_.loopStart);
    if ((creditCounter_.loopsPlayed + 1) * creditCounter_.loopLength > elapsed) return;
    creditCounter_.state = 0;
    if (creditCounter_.playEndSound && samples_[SampleCreditCounterEnd]) samples_[SampleCreditCounterEnd]->Play(100);
    if (samples_[SampleCreditCounterLoop])
        samples_[SampleCreditCounterLoop]->FadeOut(static_cast<int>(creditCounter_.fadeOutTime), 100, FadeEndStop);
}

// ================================================================================================
// Hand pay

bool VideoSlotMachine::NeedsHandPay() {
    if (developerMode_ && instaSpin_) return false;
    return creditMeter_ >= HandPayCredits;
}

void VideoSlotMachine::DrawHandPay() {
    if (phase_ != PhaseHandPay) return;
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        draw->DrawImageAtPoint(textureNames_[TexHandPayCheque], layout_.handPayCentre);
    const int64_t amount = GetDenominationValue() * creditMeter_;
    if (handPayNameText_) {
        PlayerRoster* roster = Roster();
        handPayNameText_->SetText(roster ? roster->GetPlayerName(roster->GetCurrentPlayerId()) : std::string());
        handPayNameText_->Draw(nullptr);
    }
    if (handPayDateText_) {
        const std::time_t seconds = static_cast<std::time_t>(Platform::WallClockSeconds());
        std::tm local{};
        localtime_r(&seconds, &local);
        char date[16];
        std::strftime(date, sizeof(date), "%m/%d/%y", &local);
        handPayDateText_->SetText(date);
        handPayDateText_->Draw(nullptr);
    }
    const uint8_t* rgb = MoneyWorldColours[moneyWorld_ != 0 ? 1 : 0];
    const VarnixColour colour(rgb[0] / 255.0f, rgb[1] / 255.0f, rgb[2] / 255.0f, 1.0f);
    const std::string amountText = FormatMoney64NoSymbol(amount);
    if (handPayAmountText_) {
        handPayAmountText_->SetTextColour(colour);
        handPayAmountText_->SetText(amountText);
        handPayAmountText_->Draw(nullptr);
    }
    if (handPayAmountLine_) {
        handPayAmountLine_->SetTextColour(colour);
        handPayAmountLine_->SetText("----" + amountText + "----");
        handPayAmountLine_->Draw(nullptr);
    }
}

void VideoSlotMachine::OnHandPayInput(GUIEvent event) {
    if (event.eventCode != GUIEventLeftReleased && event.eventCode != GUIEventKeyReleased) return;
    CashOut(false);
    sessionOpen_ = 0;
}

// ================================================================================================
// Developer panel

void VideoSlotMachine::DrawDevPanel() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (draw) {
        draw->DrawImage(devPanelImages_[0], DevPanelX / PixelBasisWidth, DevPanelY / PixelBasisHeight);
        const uint8_t options[4] = {instaSpin_, featuresOff_, stepStops_, autoPlay_};
        for (int i = 0; i < 4; ++i) {
            if (options[i])
                draw->DrawImageRect(devPanelImages_[1], DevCheckX / PixelBasisWidth, DevCheckY[i] / PixelBasisHeight,
                                    DevCheckW / PixelBasisWidth, DevCheckH / PixelBasisHeight);
        }
    }
    for (int r = 0; r < MaxReels; ++r) {
        if (reelStopSliders_[r]) reelStopSliders_[r]->Draw(-1);
        if (reelStopLabels_[r]) {
            reelStopLabels_[r]->SetTextColour(VarnixColour::White());
            reelStopLabels_[r]->SetCentre(layout_.cellCentres[r][1].x, DevLabelY / PixelBasisHeight);
            reelStopLabels_[r]->Draw(nullptr);
        }
    }
}

// ================================================================================================
// Statistics

void VideoSlotMachine::AwardAchievement(int index) {
    AchievementStore* store = GetAchievementStore();
    PlayerRoster* roster = Roster();
    if (store && roster) store->Award(roster->GetCurrentPlayerId(), GetGameId(), index);
}

void VideoSlotMachine::RecordSpinStats(bool countBet) {
    if (!sessionStats_) return;
    SlotStatsRecord head = SlotStatsRecord::FromBytes(sessionStats_.get());
    if (head.bets == 0) creditsBetThisSession_ = 0;
    const int64_t denomination = GetDenominationValue();
    if (countBet) {
        ++head.bets;
        head.moneyBet += denomination * TotalBetCredits();
        creditsBetThisSession_ += static_cast<int32_t>(TotalBetCredits());
    }
    const int64_t spins = static_cast<int64_t>(head.bets) + storedSpins_;
    if (spins >= 500) AwardAchievement(16);
    if (spins >= 1500) AwardAchievement(17);
    const int64_t pending = pendingWin_;
    if (pending > 0) {
        if (countBet) ++head.winningSpins;
        head.moneyWon += pending * denomination;
        head.largestWin = std::max(head.largestWin, pending);
        if (pending < lowWinLimit_)
            ++head.lowWins;
        else if (pending < jackpotWinLimit_)
            ++head.highWins;
        else
            ++head.jackpotWins;
        if (countBet) {
            ++winStreak_;
            lossStreak_ = 0;
            head.longestWinStreak = std::max(head.longestWinStreak, winStreak_);
            if (winStreak_ >= 5) AwardAchievement(18);
        }
        head.creditsWon += pending;
        if (storedCreditsWon_ + head.creditsWon >= 25000) AwardAchievement(19);
    } else if (countBet) {
        ++head.losingSpins;
        ++lossStreak_;
        winStreak_ = 0;
        head.longestLossStreak = std::max(head.longestLossStreak, lossStreak_);
    }
    head.ToBytes(sessionStats_.get());
    if (pending <= 0 && countBet) OnLossStreak(lossStreak_);
}

void VideoSlotMachine::ShowSessionStats() {
    // The statistics manager has no session window yet; the record is read from GetSessionStats.
}

void VideoSlotMachine::OpenStatsSession(int size) {
    size = std::max<int>(size, static_cast<int>(SlotStatsRecord::Size));
    sessionStats_ = std::make_unique<uint8_t[]>(static_cast<size_t>(size));
    std::memset(sessionStats_.get(), 0, static_cast<size_t>(size));
    sessionStatsSize_ = size;
    ShowSessionStats();
    sessionStart_ = timeGetTime();
}

namespace {

void AddToFeatureBlock(uint8_t* record, int recordSize, size_t offset, int64_t win) {
    if (!record || static_cast<size_t>(recordSize) < offset + FeatureStatsRecord::Size) return;
    FeatureStatsRecord block = FeatureStatsRecord::FromBytes(record + offset, FeatureBlockLayout::Video);
    ++block.rounds;
    block.totalWon += win;
    block.largestWin = std::max(block.largestWin, win);
    block.ToBytes(record + offset, FeatureBlockLayout::Video);
}

} // namespace

void VideoSlotMachine::RecordBonusRound() {
    AddToFeatureBlock(sessionStats_.get(), sessionStatsSize_, FeatureStatsRecord::FirstOffset, bonusGameTotal_);
}

void VideoSlotMachine::RecordBonusRoundAndShowStats() {
    RecordBonusRound();
    ShowSessionStats();
}

void VideoSlotMachine::RecordInGameBonusRound() {
    AddToFeatureBlock(sessionStats_.get(), sessionStatsSize_,
                      FeatureStatsRecord::FirstOffset + FeatureStatsRecord::Size, inGameBonusTotal_);
}

void VideoSlotMachine::RecordBonusRoundWithAchievements() {
    RecordBonusRoundAndShowStats();
    if (bonusRounds_ < 255) // the counter is one byte of the record; it stops instead of wrapping
        ++bonusRounds_;
    if (bonusRounds_ > 9) AwardAchievement(22);
    if (bonusRounds_ > 24) AwardAchievement(23);
    if (bonusGameTotal_ >= 5000) AwardAchievement(24);
    if (sessionStats_) {
        SlotStatsRecord head = SlotStatsRecord::FromBytes(sessionStats_.get());
        head.progressCounter = bonusRounds_;
        head.progressFlag = statsByte_;
        head.ToBytes(sessionStats_.get());
    }
}

void VideoSlotMachine::EndStatsSessionWithMerge(int size, void (*merge)(void* stored, const void* session)) {
    if (!sessionStats_) return;
    size = std::max<int>(size, static_cast<int>(SlotStatsRecord::Size));
    SlotStatsRecord head = SlotStatsRecord::FromBytes(sessionStats_.get());
    head.denominationIndex = requestedDenomination_;
    head.ToBytes(sessionStats_.get());
    // The merge reads `size` bytes of the session record: give it a zero-padded copy when the
    // session record is shorter.
    std::vector<uint8_t> session(static_cast<size_t>(size), 0);
    std::memcpy(session.data(), sessionStats_.get(), static_cast<size_t>(std::min(size, sessionStatsSize_)));
    std::vector<uint8_t> stored(static_cast<size_t>(size), 0);
    if (StatsManager* stats = GetStatsManager()) {
        const int player = CurrentPlayerId();
        const bool dream = moneyWorld_ == DreamWorld;
        stats->ReadStats(GetGameId(), player, stored.data(), size, dream);
        if (merge) merge(stored.data(), session.data());
        stats->WriteStats(GetGameId(), player, stored.data(), size, dream);
    }
    sessionStats_.reset();
    sessionStatsSize_ = 0;
}

void VideoSlotMachine::EndOneFeatureStatsSession() {
    EndStatsSessionWithMerge(112, MergeOneFeatureStats);
}

void VideoSlotMachine::EndTwoFeatureStatsSession() {
    EndStatsSessionWithMerge(136, MergeTwoFeatureStats);
}
