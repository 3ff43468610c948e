// VideoSlotNarrowick: construction, the tables into the engine, the line rule, the feature triggers
// and the routing between the three features, the statistics record and page, and leaving.
#include "machines/downloads/Narrowick/VideoSlotNarrowick.h"

#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixButton.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"
#include "frontend/MP3PlayerClass.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/MachineStatsPages.h"
#include "machines/shared/SpinMessages.h"
#include "machines/shared/WinAmount.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotNarrowickTables;

VideoSlotNarrowick::VideoSlotNarrowick(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                       OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : Base(host, sceneManager, keyboard, mouse) {
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    // The denomination of the stored record (an index outside 0..11 gives 0; no file gives 0).
    LoadStoredStats(StatsRecordSize);
}

VideoSlotNarrowick::~VideoSlotNarrowick() = default;

void VideoSlotNarrowick::DevLog(const std::string& text) const {
    if (developerMode_) Platform::LogLine("Dev Mode: Narrowick " + text);
}

int VideoSlotNarrowick::CountVisible(int symbol) {
    return CountSymbolOnReels(symbol, false);
}

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotNarrowick::ResetMachineState() {
    // 20 lines, 3 pay-chart pages and the feature state 0 (TwentyLineReset).
    Base::ResetMachineState();
    maxBetPerLine_ = T::MaxBetPerLine;
    stripLength_ = T::StripLength;
    lastCounterLoop_ = -1;
    giftPrizesShown_ = false;
    pendingGiftWinsFlag_ = false;
    pendingGiftWins_.clear();
    pendingPartyWinFlag_ = false;
    pendingPartyWin_.symbols.clear();
    freeSpinSymbolSounds_ = 0;
    banner_.StopEffects();
    banner_.SetAlpha(0.0f);
}

void VideoSlotNarrowick::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotNarrowick::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    CopyReelStrips(T::MainStrips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

void VideoSlotNarrowick::LoadFreeSpinReelStrips() {
    stripLength_ = T::StripLength;
    CopyReelStrips(T::FreeSpinStrips);
}

int VideoSlotNarrowick::GetForcedStop(int reel) {
    return TableForcedStop(T::ForcedStops, T::ForcedOutcomeFirst, reel);
}

std::string VideoSlotNarrowick::GetSpinMessage() {
    return GoodLuckSpinMessage();
}

// --- evaluation ------------------------------------------------------------------------------------------

void VideoSlotNarrowick::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    // The wild stands in for all but the scatter and the bonus symbol; leading wilds pay on their own
    // when that pays more, a tie going to the line symbol.
    EvaluateWalkedLine(*this, symbols, line, payTable_, nullptr);
}

void VideoSlotNarrowick::EvaluateScatters() {
    // No scatter pays. In free spins, what a factory's start took off the list comes back once.
    if (inFreeSpins_) {
        if (pendingGiftWinsFlag_) {
            pendingGiftWinsFlag_ = false;
            for (const WinRecord& record : pendingGiftWins_)
                AddWin(record);
        }
        if (pendingPartyWinFlag_) {
            pendingPartyWinFlag_ = false;
            AddWin(pendingPartyWin_);
        }
    }
    // The factory played for the spin on the reels is paid with it, once.
    if (factoryAwarded_) {
        factoryAwarded_ = false;
        AddWin(MakeFeatureWin(GetBonusGameSymbol()));
    }
}

int64_t VideoSlotNarrowick::EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) {
    const bool gifts = pendingGiftWinsFlag_, party = pendingPartyWinFlag_, factory = factoryAwarded_;
    pendingGiftWinsFlag_ = pendingPartyWinFlag_ = factoryAwarded_ = false;
    const int64_t total = VideoSlotMachine::EvaluateStops(stops, betPerLine, lines);
    pendingGiftWinsFlag_ = gifts;
    pendingPartyWinFlag_ = party;
    factoryAwarded_ = factory;
    return total;
}

WinRecord VideoSlotNarrowick::MakeFeatureWin(int symbol) {
    WinRecord record;
    record.kind = WinKindScatterAnywhere;
    record.line = -1;
    record.count = 0;
    if (IsFreeSpinSymbol(symbol)) {
        record.symbols = {T::SymbolFreeSpin};
        record.amount = ClampToWinAmount(freeSpinTotal_);
        record.text = "Free Spins Paid:" + FormatMoney64(freeSpinTotal_, MoneyFormatUnitsNoSymbol);
    } else if (IsBonusGameSymbol(symbol)) {
        record.symbols = {T::SymbolBonus};
        record.amount = ClampToWinAmount(bonusGameTotal_);
        record.text = "Bonus Paid:" + FormatMoney64(bonusGameTotal_, MoneyFormatUnitsNoSymbol);
    } else if (inGameMode_ == ModeParty) {
        record.symbols = {T::SymbolScatter};
        record.amount = ClampToWinAmount(inGameBonusTotal_);
        record.text = "Elf Party Paid:" + FormatMoney64(inGameBonusTotal_, MoneyFormatUnitsNoSymbol);
    } else {
        // The gift feature pays by its own records.
        record.amount = 0;
        record.text = "In Game Bonus Paid:" + FormatMoney64(inGameBonusTotal_, MoneyFormatUnitsNoSymbol);
    }
    return record;
}

// --- triggers ----------------------------------------------------------------------------------------------

bool VideoSlotNarrowick::CheckFreeSpinsTrigger() {
    // Free spins add spins only at the end of a gift feature.
    if (inFreeSpins_) return false;
    const int n = CountVisible(T::SymbolFreeSpin);
    if (n < 3) return false;
    freeSpinsLeft_ = T::FreeSpinsAwarded[std::min(n, 5) - 3];
    DevLog("free spins triggered: " + std::to_string(freeSpinsLeft_));
    return true;
}

bool VideoSlotNarrowick::CheckBonusGameTrigger() {
    // In free spins a factory can only follow a finished gift feature, whose gifts may have put
    // bonus symbols on the reels.
    if (inFreeSpins_ && !giftPrizesShown_) return false;
    if (CountVisible(T::SymbolBonus) < 3) return false;
    // The trigger's record shows this factory's win, which is 0 until it is played.
    if (!factoryAwarded_) bonusGameTotal_ = 0;
    return true;
}

bool VideoSlotNarrowick::CheckInGameBonusTrigger() {
    if (CountVisible(T::SymbolScatter) >= 3) {
        inGameMode_ = ModeParty;
        inGameBonusTotal_ = 0;
        return true;
    }
    // Every free spin leads into a gift feature.
    if (inFreeSpins_) {
        inGameMode_ = ModeGifts;
        return true;
    }
    return false;
}

int VideoSlotNarrowick::GetInGameBonusTriggerTime() {
    // The gift feature starts at once.
    return inGameMode_ == ModeParty ? GetTriggerShowTime() : 0;
}

void VideoSlotNarrowick::OnSpinStarted() {
    Base::OnSpinStarted();
    giftPrizesShown_ = false;
    pendingGiftWinsFlag_ = false;
    pendingGiftWins_.clear();
    pendingPartyWinFlag_ = false;
    pendingPartyWin_.symbols.clear();
    freeSpinSymbolSounds_ = 0;
}

// --- free spins ----------------------------------------------------------------------------------------------

void VideoSlotNarrowick::OnFreeSpinsTriggered() {
    machineState_ = FeatureIdle;
    EnableGroup(bannerInput_.get(), true);
    EnableGroup(freeSpinInput_.get(), false);
}

void VideoSlotNarrowick::UpdateFreeSpinsTriggered() {
    if (machineState_ == FeatureIdle) {
        if (GetTimeInState() <= static_cast<uint32_t>(std::max(GetFreeSpinsTriggerTime(), 0))) return;
        machineState_ = FreeSpinsBanner;
        banner_.SetTexture(std::string(ImageFolder) + "Bonus1/Instructions.png");
        banner_.SetPosition(0.5f, T::BannerY);
        banner_.FadeFromTo(0.0f, 1.0f, T::BannerFadeMs);
        DevLog("free spins banner shown");
    }
    if (machineState_ != FreeSpinsBanner) return;
    // The developer's insta-spin and auto play take the banner's click themselves.
    if (Insta()) StartRound();
}

void VideoSlotNarrowick::StartRound() {
    machineState_ = FeatureIdle;
    banner_.FadeFromTo(banner_.GetAlpha(), 0.0f, T::BannerFadeMs);
    EnableGroup(freeSpinInput_.get(), false);
    EnableGroup(bannerInput_.get(), false);
    // The reels of the triggering spin are saved and the free-spin strips come in.
    BeginFreeSpinsNow();
    // The engine's own counter sound (not the machine's) counts the free spins.
    VideoSlotMachine::ResetCreditCounter();
    ReopenCounterSamples();
    StartFreeSpinMusic();
    stateTimer_ = timeGetTime();
}

void VideoSlotNarrowick::BannerInputCallback(void* context, GUIEvent event) {
    if (context) static_cast<VideoSlotNarrowick*>(context)->OnBannerInput(event);
}

void VideoSlotNarrowick::OnBannerInput(const GUIEvent& event) {
    if (event.eventCode != GUIEventLeftReleased) return;
    if (phase_ == PhaseFreeSpinsTriggered && machineState_ == FreeSpinsBanner) StartRound();
}

void VideoSlotNarrowick::OnFreeSpinsFinishing() {
    for (NarrowickGiftCell& cell : gifts_)
        cell.opened = false;
}

void VideoSlotNarrowick::OnFreeSpinsEnded() {
    // Played out or cut short by leaving: the round into the block at 88.
    RecordFreeSpinRound();
    DevLog("free spins paid " + std::to_string(freeSpinTotal_));
}

// --- routing -----------------------------------------------------------------------------------------------

void VideoSlotNarrowick::StartGiftsAfterFeature() {
    inGameMode_ = ModeGifts;
    EnableGroup(inGameBonusInput_.get(), true);
    EnableGroup(mainControls_.get(), false);
    EnableGroup(freeSpinInput_.get(), false);
    SetPhase(featurePhases_.inGameBonus);
    screen_ = ScreenInGameBonus;
    ClearWins();
    SetAllCellStates(CellShown);
    StartInGameBonus();
}

void VideoSlotNarrowick::EndInGameBonusScreen() {
    screen_ = ScreenReels;
    EnableGroup(inGameBonusInput_.get(), false);
    if (inFreeSpins_ && inGameMode_ == ModeParty) {
        // An Elf Party in free spins: its record waits aside while the gift feature follows.
        pendingPartyWinFlag_ = true;
        StartGiftsAfterFeature();
    } else if (!CheckBonusGameTrigger()) {
        if (inFreeSpins_) {
            const int n = CountVisible(T::SymbolFreeSpin);
            if (n >= 3) {
                const int added = T::FreeSpinsAdded[std::min(n, 5) - 3];
                freeSpinsLeft_ += added;
                WinRecord record;
                record.kind = WinKindScatterAnywhere;
                record.line = -1;
                record.count = n;
                record.symbols = {T::SymbolFreeSpin};
                record.amount = 0;
                record.text = "Spins Added:" + std::to_string(added);
                AddWin(record);
                DevLog("free spins added " + std::to_string(added));
            }
        }
        EvaluateSpin(true, true);
    } else {
        // A factory follows: in free spins the gift records wait aside until the spin's evaluation.
        if (inFreeSpins_ && inGameMode_ == ModeGifts) pendingGiftWinsFlag_ = true;
        ClearWins();
        EnableGroup(mainControls_.get(), false);
        EnableGroup(freeSpinInput_.get(), false);
        ShowBonusGameTrigger();
    }
    stateTimer_ = timeGetTime();
}

void VideoSlotNarrowick::EndBonusScreen() {
    if (!inFreeSpins_ || giftPrizesShown_) {
        // The engine's end: the music back, the reels, the spin evaluated with the factory's record.
        Base::EndBonusScreen();
    } else {
        if (MP3PlayerClass* music = MP3PlayerClass::GetInstance()) music->ShowAndResume();
        screen_ = ScreenReels;
        EnableGroup(bonusGameInput_.get(), false);
        StartGiftsAfterFeature();
    }
    stateTimer_ = timeGetTime();
}

void VideoSlotNarrowick::OnLoaded() {
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int row = 1; row <= 3; ++row)
            if (liveReels_[reel].cells[row].symbol == T::SymbolWild)
                SetCellState(reel, row, CellStateForSymbol(T::SymbolWild));
}

// --- statistics ----------------------------------------------------------------------------------------

void VideoSlotNarrowick::BeginStatsSession() {
    BeginThreeFeatureStatsSession();
}

void VideoSlotNarrowick::EndStatsSession(bool) {
    EndThreeFeatureStatsSession();
}

void VideoSlotNarrowick::SwitchMoneyWorld() {
    SwitchMoneyWorldReloadingThreeFeatureStats();
    OnLoaded();
}

void VideoSlotNarrowick::RecordFactoryRound() {
    RecordFeatureRound(FactoryBlockOffset, bonusGameTotal_);
    // The session window, closed while the factory ran, opens again on the record.
    ShowSessionStats();
    DevLog("factory bonus paid " + std::to_string(bonusGameTotal_));
}

void VideoSlotNarrowick::BuildStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b,
                                        float a) {
    BuildNamedFeatureBlocksPage(record, lines, r, g, b, a,
                                {{FactoryBlockOffset, "Factory Bonus"},
                                 {PartyBlockOffset, "Elf Party"},
                                 {FreeSpinBlockOffset, "Free Spins", "Free Spin"}});
}

// --- leaving -------------------------------------------------------------------------------------------------

bool VideoSlotNarrowick::PlayOwedFeatureAtOnce() {
    // The feature on screen played out at once (the engine lands a spin still turning and opens a
    // feature whose trigger shows first); its end routes as the screen's would (an Elf Party in free
    // spins leads into the gifts, gifts into a factory), and the engine asks again for what follows.
    if (phase_ == featurePhases_.inGameBonus && screen_ == ScreenInGameBonus && machineState_ >= GiftPlacing &&
        machineState_ <= PartyDoor) {
        if (inGameMode_ == ModeParty) {
            PlayPartyAtOnce();
            FinishParty();
        } else {
            PlayGiftsAtOnce();
            FinishGifts();
        }
        return true;
    }
    if (phase_ == featurePhases_.bonusGame && screen_ == ScreenBonusGame && machineState_ >= FactoryWaitChute &&
        machineState_ <= FactoryResult) {
        PlayFactoryAtOnce();
        FinishFactory();
        return true;
    }
    return Base::PlayOwedFeatureAtOnce();
}

void VideoSlotNarrowick::EvaluateFreeSpinAtOnce() {
    // As the screens would play the spin: an Elf Party for three scatters, then the gifts, then a
    // factory for three bonus symbols or else the spins the free-spin symbols add; its lines last.
    const bool routing = false;
    if (CountVisible(T::SymbolScatter) >= 3) {
        inGameMode_ = ModeParty;
        inGameBonusTotal_ = 0;
        StartParty();
        PlayPartyAtOnce();
        FinishParty(routing);
    }
    inGameMode_ = ModeGifts;
    StartGifts();
    PlayGiftsAtOnce();
    FinishGifts(routing);
    if (CheckBonusGameTrigger()) {
        StartBonusGame();
        PlayFactoryAtOnce();
        FinishFactory(routing);
    } else {
        const int n = CountVisible(T::SymbolFreeSpin);
        if (n >= 3) {
            const int added = T::FreeSpinsAdded[std::min(n, 5) - 3];
            freeSpinsLeft_ += added;
            WinRecord record;
            record.kind = WinKindScatterAnywhere;
            record.line = -1;
            record.count = n;
            record.symbols = {T::SymbolFreeSpin};
            record.text = "Spins Added:" + std::to_string(added);
            AddWin(record);
        }
    }
    EvaluatePaylines();
    EvaluateScatters();
}
