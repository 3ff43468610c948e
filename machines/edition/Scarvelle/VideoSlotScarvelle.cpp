#include "machines/edition/Scarvelle/VideoSlotScarvelle.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixByteMap.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/FeatureTriggers.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/MachineAchievements.h"
#include "machines/shared/SpinMessages.h"
#include "machines/shared/TieredWinStinger.h"

#include <algorithm>
#include <cctype>

namespace T = VideoSlotScarvelleTables;

namespace {

std::string Sound(const std::string& name) {
    return std::string(VideoSlotScarvelle::SoundFolder) + name;
}

} // namespace

VideoSlotScarvelle::VideoSlotScarvelle(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                       OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : VideoSlotMachine(host, sceneManager, keyboard, mouse) {
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    InitBonusLayout();
    LoadStoredStats(StatsRecordSize);
    CreateAwardEffects(sceneManager);
}

VideoSlotScarvelle::~VideoSlotScarvelle() = default;

std::string VideoSlotScarvelle::GetSpinMessage() {
    return GoodLuckSpinMessage();
}

void VideoSlotScarvelle::ResetMachineState() {
    VideoSlotMachine::ResetMachineState();
    rows_ = T::RowCount;
    maxLines_ = T::LineCount;
    payChartPages_ = 4;
    stripLength_ = T::StripLength;
    bonusState_ = LawnIdle;
    lastCounterLoop_ = -1;
}

// --- loading and release ---------------------------------------------------------------------------------

void VideoSlotScarvelle::LoadStep() {
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    if (loadProgress_ >= 40) {
        LoadBonusStep();
        return;
    }
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    auto load = [draw](const std::string& name) {
        if (draw) draw->LoadTexture(name, "General");
    };
    switch (loadProgress_) {
    case 25:
        reelPlate_ = "Scarvelle/Gfx/Reelplate.jpg";
        load(reelPlate_);
        for (int s = 0; s < T::SymbolCount; ++s) {
            textureNames_[TexSymbolFirst + s] = std::string("Scarvelle/Gfx/Symbols/") + T::SymbolNames[s] + ".jpg";
            load(textureNames_[TexSymbolFirst + s]);
        }
        for (int page = 0; page < payChartPages_ && page < 6; ++page) {
            textureNames_[TexPayChartFirst + page] =
                "Scarvelle/Gfx/Payglass/Payglass" + std::to_string(page + 1) + ".jpg";
            load(textureNames_[TexPayChartFirst + page]);
        }
        textureNames_[TexOverlayFirst] = "Scarvelle/Gfx/LineBetOverlayL.png";
        textureNames_[TexOverlayFirst + 1] = "Scarvelle/Gfx/LineBetOverlayR.png";
        load(textureNames_[TexOverlayFirst]);
        load(textureNames_[TexOverlayFirst + 1]);
        break;
    case 30:
        for (int s : {T::SymbolBonus, T::SymbolCherub, T::SymbolFlamingo, T::SymbolGnome})
            LoadSymbolMovie(s);
        break;
    case 35:
        for (int s : {T::SymbolSphere, T::SymbolToad, T::SymbolWild})
            LoadSymbolMovie(s);
        break;
    default:
        break;
    }
    loadProgress_ += 5;
}

void VideoSlotScarvelle::LoadSymbolMovie(int symbol) {
    if (symbol < 0 || symbol >= T::SymbolCount || !T::SymbolHasMovie[symbol]) return;
    std::string upper = T::SymbolNames[symbol];
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    animations_[symbol].LoadVideo(std::string(FileFolder) + "Gfx/Symbols/" + T::SymbolNames[symbol] + ".bik",
                                  "SCARVELLE_SYMBOL_" + upper + "_Bink", false, 1, 0, 1000, 0);
}

void VideoSlotScarvelle::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    for (int n = 0; n < 5; ++n) {
        bonusTriggerSounds_[n] = VarnixSample::OpenEffect(Sound("SVLBonusTrig" + std::to_string(n + 1) + ".ogg"));
        wildTriggerSounds_[n] = VarnixSample::OpenEffect(Sound("Bonus/SVLWildTrig.ogg"));
        creditsSounds_[n] = VarnixSample::OpenEffect(Sound("Bonus/SVLCredits" + std::to_string(n + 1) + ".ogg"));
    }
    bonusMusic_ = std::make_unique<VarnixSample>();
    bonusMusic_->OpenStreamString(Sound("Bonus/SVLBonusMusic.ogg"), SoundGroupMusic);
    dayBeginSound_ = VarnixSample::OpenEffect(Sound("Bonus/SVLDayBegin.ogg"));
    nightBeginSound_ = VarnixSample::OpenEffect(Sound("Bonus/SVLNightBegin.ogg"));
    placeSound_ = VarnixSample::OpenEffect(Sound("Bonus/SVLPlaceOrnament.ogg"));
    specialBadSound_ = VarnixSample::OpenEffect(Sound("Bonus/SVLSpecialBad.ogg"));
    specialGoodSound_ = VarnixSample::OpenEffect(Sound("Bonus/SVLSpecialGood.ogg"));
    for (int n = 0; n < 3; ++n)
        tickSounds_[n] = VarnixSample::OpenEffect(Sound("Bonus/SVLWheelClick" + std::to_string(n + 1) + ".ogg"));
    mouseOverSound_ = VarnixSample::OpenEffect("../../Shared/Sounds/MouseOver.ogg");
    buttonPressSound_ = VarnixSample::OpenEffect("../../Shared/Sounds/ButtonPress.ogg");
}

void VideoSlotScarvelle::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    for (auto& s : bonusTriggerSounds_)
        s.reset();
    for (auto& s : wildTriggerSounds_)
        s.reset();
    for (auto& s : creditsSounds_)
        s.reset();
    for (auto& s : tickSounds_)
        s.reset();
    for (auto* s : {&bonusMusic_, &dayBeginSound_, &nightBeginSound_, &placeSound_, &specialBadSound_,
                    &specialGoodSound_, &mouseOverSound_, &buttonPressSound_})
        s->reset();
}

void VideoSlotScarvelle::PlayOwn(VarnixSample* sample, int volume) {
    if (sample) sample->Play(volume);
}

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotScarvelle::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotScarvelle::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    CopyReelStrips(T::MainStrips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

int VideoSlotScarvelle::GetForcedStop(int reel) {
    return TableForcedStop(T::ForcedStops, T::ForcedOutcomeFirst, reel);
}

// --- evaluation ------------------------------------------------------------------------------------------

void VideoSlotScarvelle::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    EvaluateWalkedLine(*this, symbols, line, payTable_, symbolAchievements_);
}

void VideoSlotScarvelle::EvaluateScatters() {
    // The lawn bonus played for the spin on the reels pays with it. One the player left in the
    // middle is settled here: the amounts still on their way to the total box and the ornaments
    // still to be placed land in the total, and the bonus is recorded.
    if (!bonusOwed_) return;
    bonusOwed_ = 0;
    if (!bonusSettled_) {
        bonusTotal_ += CreditsInFlight() + UnplacedOrnamentCredits();
        ClearSpriteRecords(spriteRecords_);
        noticeAwardPending_ = false;
        ornamentsToPlace_ = 0;
        SettleLawnBonus();
    }
    bonusGameTotal_ = bonusTotal_;
    AddWin(MakeFeatureWin(T::SymbolBonus));
    bonusGameTotal_ = 0;
}

int64_t VideoSlotScarvelle::EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) {
    const uint8_t owed = bonusOwed_;
    bonusOwed_ = 0;
    const int64_t total = VideoSlotMachine::EvaluateStops(stops, betPerLine, lines);
    bonusOwed_ = owed;
    return total;
}

bool VideoSlotScarvelle::CheckBonusGameTrigger() {
    return CountSymbolOnReels(T::SymbolBonus, false) >= 3;
}

void VideoSlotScarvelle::OnLossStreak(int losses) {
    AwardLossStreakOfFive(*this, losses);
}

// --- sounds ----------------------------------------------------------------------------------------------

void VideoSlotScarvelle::PlayReelStopSound(int reel) {
    if (reel < 0 || reel >= T::ReelCount) return;
    if (CountSymbolOnReel(reel, T::SymbolBonus, false) > 0) {
        const int played = featureStopSoundCount_;
        if (reel <= 2 || (reel == 3 && played >= 1) || (reel == 4 && played >= 2)) {
            if (played >= 0 && played < 5) PlayOwn(bonusTriggerSounds_[played].get());
            ++featureStopSoundCount_;
        }
    }
    for (int row = 1; row <= rows_; ++row) {
        if (liveReels_[reel].cells[row].symbol != T::SymbolWild) continue;
        PlayOwn(wildTriggerSounds_[reel].get());
        if (VarnixBinkVideo* movie = wildLandMovies_[reel][row].get()) {
            movie->ShowFrame(0);
            movie->Play(false);
        }
    }
}

std::string VideoSlotScarvelle::GetSoundName(int type) {
    switch (type) {
    case 0:
        return Sound("SVLIntro.ogg");
    case 1:
        return Sound("SVLLeverPull.ogg");
    case 2:
        return Sound("SVLReelStop.ogg");
    default:
        return std::string();
    }
}

std::string VideoSlotScarvelle::GetReelSpinLoopName() {
    return Sound("SVLStoryboard.ogg");
}

std::string VideoSlotScarvelle::GetWildWinSoundName() {
    return Sound("SVLWild.ogg");
}

std::string VideoSlotScarvelle::GetFeatureSymbolSoundName(int symbol) {
    return symbol == T::SymbolBonus ? Sound("SVLBonus.ogg") : std::string();
}

std::string VideoSlotScarvelle::GetWinSoundName() {
    if (inFreeSpins_) return std::string();
    const WinRecord* best = nullptr;
    int bestSymbol = -1;
    for (const WinRecord& win : wins_) {
        if (win.kind != WinKindPayline || win.symbols.empty()) continue;
        const int symbol = win.symbols[0];
        if (symbol < 0 || symbol >= T::SymbolCount || !T::SymbolWinSounds[symbol]) continue;
        if (!best || win.amount > best->amount) {
            best = &win;
            bestSymbol = symbol;
        }
    }
    if (!best) return std::string();
    if (bestSymbol == T::SymbolWild) wildWin_ = 0;
    return Sound(T::SymbolWinSounds[bestSymbol]);
}

void VideoSlotScarvelle::ResetCreditCounter() {
    VideoSlotMachine::ResetCreditCounter();
    creditCounter_.loopLength = 638.0;
    creditCounter_.playEndSound = true;
    creditCounter_.endSoundName = Sound("SVLStinger.ogg");
    creditCounter_.loopSoundName = Sound("SVLCounterLoop1.ogg");
}

namespace {

const WinStingerSounds& StingerSounds() {
    static const WinStingerSounds sounds{Sound("SVLLargeJackLoop.ogg"),
                                         451.0,
                                         Sound("SVLLargeJackStinger.ogg"),
                                         Sound("SVLSmallJackLoop.ogg"),
                                         470.0,
                                         Sound("SVLSmallJackStinger.ogg"),
                                         NumberedSoundNames(Sound("SVLCounterLoop"), 6),
                                         {Sound("SVLStinger.ogg")},
                                         638.0};
    return sounds;
}

} // namespace

void VideoSlotScarvelle::PlayWinStinger() {
    PlayCounterStinger(CounterStingerOptions{}, [this](int64_t ratio) {
        ChooseWinStinger(creditCounter_, ratio, StingerSounds(), lastCounterLoop_);
    });
}

// --- statistics ------------------------------------------------------------------------------------------

void VideoSlotScarvelle::BeginStatsSession() {
    BeginOneFeatureStatsSessionWithCounters();
}

void VideoSlotScarvelle::EndStatsSession(bool) {
    EndOneFeatureStatsSessionWithTotals();
}

void VideoSlotScarvelle::SwitchMoneyWorld() {
    ReloadOneFeatureStatsForWorld();
}
