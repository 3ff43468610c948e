#include "machines/downloads/Dulgarth/VideoSlotDulgarth.h"

#include "app/PlayerRoster.h"
#include "engine/SpriteAnimation.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixMovingTexture.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "machines/shared/FeatureTriggers.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/SpinMessages.h"
#include "machines/shared/WinAmount.h"
#include "machines/shared/WinSound.h"
#include "platform/Log.h"
#include "progress/StatsManager.h"
#include "progress/StatsMergeFunctions.h"

#include <algorithm>
#include <cstring>

namespace T = VideoSlotDulgarthTables;

namespace {

void LoadNamedTexture(const std::string& name) {
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) draw->LoadTexture(name, "General");
}

constexpr uint32_t SymbolRotationMs = 1000;
constexpr uint32_t MoneyEndHoldMs = 1000;

} // namespace

VideoSlotDulgarth::VideoSlotDulgarth(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                     OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : VideoSlotMachine(host, sceneManager, keyboard, mouse), promptPanel_(std::make_unique<VarnixMovingTexture>()),
      hammerView_(std::make_unique<VarnixMovingTexture>()), contestantView_(std::make_unique<VarnixMovingTexture>()) {
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    InitQuizLayout();
    LoadRecord();
    CreateAwardEffects(sceneManager);
}

VideoSlotDulgarth::~VideoSlotDulgarth() = default;

void VideoSlotDulgarth::ResetMachineState() {
    VideoSlotMachine::ResetMachineState();
    quizState_ = QuizOver;
    quizUnpaid_ = false;
    quizAwarded_ = false;
    maxLines_ = T::LineCount;
    payChartPages_ = 3;
    stripLength_ = T::StripLength;
    lastCounterLoop_ = -1;
}

std::string VideoSlotDulgarth::Sound(const std::string& cue) const {
    return std::string(SoundFolder) + SoundPrefix + cue + ".ogg";
}

std::string VideoSlotDulgarth::BonusImage(const std::string& name) const {
    return std::string(ImageFolder) + "Bonus/" + name;
}

// --- loading and release ---------------------------------------------------------------------------------

void VideoSlotDulgarth::LoadStep() {
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    if (loadProgress_ >= 45) {
        LoadQuizAssets();
        return;
    }
    auto movie = [this](int symbol) {
        animations_[symbol].LoadVideo(std::string(MachineFolder) + "Gfx/Symbols/" + T::SymbolNames[symbol] + ".bik",
                                      T::SymbolMovieIds[symbol], true, SpriteAnimationLoop, 0, SymbolRotationMs, -1);
    };
    switch (loadProgress_) {
    case 25:
        reelPlate_ = std::string(ImageFolder) + "Reelplate.jpg";
        LoadNamedTexture(reelPlate_);
        for (int s = 0; s < T::SymbolCount; ++s) {
            textureNames_[TexSymbolFirst + s] = std::string(ImageFolder) + "Symbols/" + T::SymbolNames[s] + ".png";
            LoadNamedTexture(textureNames_[TexSymbolFirst + s]);
        }
        for (int page = 0; page < 3; ++page) {
            textureNames_[TexPayChartFirst + page] =
                std::string(ImageFolder) + "Payglass/Payglass" + std::to_string(page + 1) + ".jpg";
            LoadNamedTexture(textureNames_[TexPayChartFirst + page]);
        }
        textureNames_[TexOverlayFirst] = std::string(ImageFolder) + "LineBetOverlayL.png";
        textureNames_[TexOverlayFirst + 1] = std::string(ImageFolder) + "LineBetOverlayR.png";
        LoadNamedTexture(textureNames_[TexOverlayFirst]);
        LoadNamedTexture(textureNames_[TexOverlayFirst + 1]);
        break;
    case 30:
        movie(T::SymbolBonus);
        movie(T::SymbolContestant);
        movie(T::SymbolLightbulb);
        break;
    case 35:
        movie(T::SymbolLogo);
        movie(T::SymbolMoney);
        // The money rests on its last frame for a second after each pass.
        animations_[T::SymbolMoney].SetEndHold(MoneyEndHoldMs, 0);
        animations_[T::SymbolMoney].SetHoldFrame(animations_[T::SymbolMoney].GetFrameCount());
        movie(T::SymbolQuestionMark);
        break;
    case 40:
        movie(T::SymbolScatter);
        movie(T::SymbolWild);
        break;
    default:
        break;
    }
    loadProgress_ += 5;
}

void VideoSlotDulgarth::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    for (int n = 0; n < 3; ++n) {
        triggerSounds_[n] = std::make_unique<VarnixSample>();
        triggerSounds_[n]->OpenStreamString(Sound("BonusTrig" + std::to_string(n + 1)), SoundGroupEffects);
    }
    static const char* const cues[BonusSoundCount] = {
        "Applause",  "BonusMusic", "Buttonclick",     "BuzzerWrong",   "CorrectAnswer", "CrowdDissap", "CrowdGoodScore",
        "Hammerhit", "Headshake",  "Introbonusround", "Lookingaround", "Timetoplay",    "Timetoplay2"};
    for (int k = 0; k < BonusSoundCount; ++k) {
        const bool music = k == SoundBonusMusic || k == SoundIntroBonusRound;
        bonusSounds_[k] = std::make_unique<VarnixSample>();
        bonusSounds_[k]->OpenStreamString(std::string(BonusSoundFolder) + SoundPrefix + cues[k] + ".ogg",
                                          music ? SoundGroupMusic : SoundGroupEffects);
    }
}

void VideoSlotDulgarth::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    for (auto& s : triggerSounds_)
        s.reset();
    for (auto& s : bonusSounds_)
        s.reset();
}

void VideoSlotDulgarth::DestroyControls() {
    VideoSlotMachine::DestroyControls();
    // The views hold no movie once the movies are gone.
    for (VarnixMovingTexture* view : {promptPanel_.get(), hammerView_.get(), contestantView_.get()})
        if (view && view->GetBinkVideo()) view->SetTexture(std::string());
    for (auto& movie : movies_)
        movie.reset();
    winText_.reset();
    endWinText_.reset();
    for (auto& text : clockTexts_)
        text.reset();
    firstGuessBonusText_.reset();
    questionText_.reset();
    for (auto& text : answerTexts_)
        text.reset();
    for (auto& text : rungTexts_)
        text.reset();
    for (auto& font : fonts_)
        font.reset();
}

void VideoSlotDulgarth::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
    UnloadQuizTextures();
}

void VideoSlotDulgarth::PlayOwn(int sound) {
    if (sound >= 0 && sound < BonusSoundCount && bonusSounds_[sound]) bonusSounds_[sound]->Play(100);
}

void VideoSlotDulgarth::LoopOwn(int sound) {
    if (sound >= 0 && sound < BonusSoundCount && bonusSounds_[sound]) bonusSounds_[sound]->PlayLooped(100);
}

void VideoSlotDulgarth::StopOwn(int sound) {
    if (sound >= 0 && sound < BonusSoundCount && bonusSounds_[sound]) bonusSounds_[sound]->Stop();
}

bool VideoSlotDulgarth::IsOwnPlaying(int sound) {
    return sound >= 0 && sound < BonusSoundCount && bonusSounds_[sound] && bonusSounds_[sound]->IsPlaying();
}

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotDulgarth::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotDulgarth::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    CopyReelStrips(T::Strips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

int VideoSlotDulgarth::GetForcedStop(int reel) {
    return TableForcedStop(T::ForcedStops, T::FirstForcedOutcome, reel);
}

std::string VideoSlotDulgarth::GetSpinMessage() {
    return GoodLuckSpinMessage();
}

// --- evaluation ------------------------------------------------------------------------------------------

void VideoSlotDulgarth::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    const LineWalk walk = WalkLine(*this, symbols, payTable_, betPerLine_);
    if (walk.count == 0) return;
    WinRecord win = MakeLineWalkRecord(walk, line);
    win.amount = ClampToWinAmount(walk.amount);
    win.text = "Line " + std::to_string(line + 1) + " Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    AddWin(win);
}

void VideoSlotDulgarth::EvaluateScatters() {
    const int count = CountSymbolOnReels(T::SymbolScatter, false);
    const int index = std::min(std::max(count - 1, 0), 4);
    const int64_t amount = static_cast<int64_t>(payTable_[T::SymbolScatter][index]) * linesPlayed_ * betPerLine_;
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
    // The quiz's win is paid with the spin that started it, when that spin is evaluated after it.
    if (quizAwarded_) {
        int64_t spinWins = 0;
        for (const WinRecord& win : wins_)
            spinWins += win.amount;
        AddWin(MakeFeatureWin(T::SymbolBonus));
        quizAwarded_ = false;
        if (developerMode_)
            Platform::LogLine("Dev Mode: Dulgarth quiz win " + std::to_string(bonusGameTotal_) +
                              " paid with its spin's " + std::to_string(spinWins));
    }
}

int64_t VideoSlotDulgarth::EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) {
    // The base game alone: a quiz win waiting to be paid stays waiting.
    const bool awarded = quizAwarded_;
    quizAwarded_ = false;
    const int64_t total = VideoSlotMachine::EvaluateStops(stops, betPerLine, lines);
    quizAwarded_ = awarded;
    return total;
}

bool VideoSlotDulgarth::CheckBonusGameTrigger() {
    // A quiz win waiting for its spin's evaluation means this spin's quiz was played already.
    if (quizAwarded_) return false;
    return CheckBonusSymbolOnReelsTwoToFour(*this);
}

// --- sounds ----------------------------------------------------------------------------------------------

void VideoSlotDulgarth::PlayReelStopSound(int reel) {
    if (reel < 1 || reel > 3) return;
    for (int r = 1; r <= reel; ++r)
        if (CountSymbolOnReel(r, T::SymbolBonus, false) <= 0) return;
    if (triggerSounds_[reel - 1]) triggerSounds_[reel - 1]->Play(100);
}

std::string VideoSlotDulgarth::GetSoundName(int type) {
    switch (type) {
    case 0:
        return Sound("Intro");
    case 1:
        return Sound("LeverPull");
    case 2:
        return Sound("ReelStop");
    default:
        return std::string();
    }
}

std::string VideoSlotDulgarth::GetReelSpinLoopName() {
    return Sound("Storyboard");
}

std::string VideoSlotDulgarth::GetWildWinSoundName() {
    return Sound("Wild");
}

std::string VideoSlotDulgarth::GetFeatureSymbolSoundName(int symbol) {
    return symbol == T::SymbolBonus ? Sound("Bonus") : std::string();
}

std::string VideoSlotDulgarth::GetWinSoundName() {
    if (inFreeSpins_) return std::string();
    const WinRecord* best = LargestSoundedWin(wins_, [](const WinRecord& win) {
        const int symbol = win.symbols[0];
        if (win.kind == WinKindScatterAnywhere) return symbol == T::SymbolScatter;
        if (win.kind != WinKindPayline) return false;
        return symbol == T::SymbolWild || (symbol >= T::SymbolContestant && symbol <= T::SymbolQuestionMark);
    });
    if (!best) return std::string();
    const int symbol = best->symbols[0];
    if (symbol == T::SymbolWild) wildWin_ = 0;
    const char* cue = T::SymbolWinSounds[symbol];
    return cue ? Sound(cue) : std::string();
}

void VideoSlotDulgarth::ResetCreditCounter() {
    VideoSlotMachine::ResetCreditCounter();
    creditCounter_.loopLength = 483.0;
    creditCounter_.playEndSound = true;
    creditCounter_.endSoundName = Sound("Stinger");
    creditCounter_.loopSoundName = Sound("CounterLoop1");
}

void VideoSlotDulgarth::PlayWinStinger() {
    const int64_t totalBet = TotalBetCredits();
    if (totalBet <= 0) return;
    if (inFreeSpins_) {
        VideoSlotMachine::ResetCreditCounter();
        StartCreditCounterSound();
        return;
    }
    const int64_t ratio = pendingWin_ / totalBet;
    std::string loop;
    std::string end;
    if (ratio >= 100) {
        end = Sound("LargeJackStinger");
        loop = Sound("LargeJackLoop");
        creditCounter_.loopLength = 402.0;
    } else if (ratio >= 25) {
        end = Sound("SmallJackStinger");
        loop = Sound("SmallJackLoop");
        creditCounter_.loopLength = 400.0;
    } else {
        end = Sound("Stinger");
        creditCounter_.loopLength = 483.0;
        // Never the loop of the last normal win.
        int32_t k = static_cast<int32_t>(RandomUInt32() % 3u);
        while (k == lastCounterLoop_)
            k = static_cast<int32_t>(RandomUInt32() % 3u);
        lastCounterLoop_ = k;
        loop = Sound("CounterLoop" + std::to_string(k + 1));
    }
    creditCounter_.playEndSound = true;
    creditCounter_.loopSoundName = loop;
    samples_[SampleCreditCounterLoop] = std::make_unique<VarnixSample>();
    samples_[SampleCreditCounterLoop]->OpenStreamString(loop, SoundGroupEffects);
    creditCounter_.endSoundName = end;
    samples_[SampleCreditCounterEnd] = std::make_unique<VarnixSample>();
    samples_[SampleCreditCounterEnd]->OpenStreamString(end, SoundGroupEffects);
    StartCreditCounterSound();
}

// --- statistics ------------------------------------------------------------------------------------------

void VideoSlotDulgarth::TakeQuestionTable(const uint8_t* record) {
    for (int q = 0; q < T::QuestionCount; ++q)
        questionUsed_[q] = record[T::QuestionTableOffset + q] != 0 ? 1 : 0;
}

void VideoSlotDulgarth::LoadRecord() {
    // The engine takes the head: the denomination (an index outside 0..11 gives 0), the stored
    // totals and counters.
    LoadStoredStats(StatsRecordSize);
    uint8_t record[StatsRecordSize] = {};
    if (StatsManager* stats = GetStatsManager()) {
        PlayerRoster* roster = GetPlayerRoster();
        stats->ReadStats(GameId, roster ? roster->GetCurrentPlayerId() : -1, record, StatsRecordSize,
                         moneyWorld_ == DreamWorld);
    }
    TakeQuestionTable(record);
}

int VideoSlotDulgarth::CountQuestionsUsed() const {
    int n = 0;
    for (uint8_t used : questionUsed_)
        n += used != 0;
    return n;
}

void VideoSlotDulgarth::BeginStatsSession() {
    OpenStatsSession(StatsRecordSize, false);
}

void VideoSlotDulgarth::EndStatsSession(bool) {
    StoreSessionStats();
}

void VideoSlotDulgarth::StoreSessionStats() {
    if (!sessionStats_ || sessionStatsSize_ < StatsRecordSize) return;
    AddSessionToStoredTotals();
    std::memcpy(sessionStats_.get() + T::QuestionTableOffset, questionUsed_, T::QuestionCount);
    EndStatsSessionWithMerge(StatsRecordSize, MergeStats);
}

void VideoSlotDulgarth::MergeStats(void* stored, const void* session) {
    if (!stored || !session) return;
    MergeOneFeatureStats(stored, session);
    std::memcpy(static_cast<uint8_t*>(stored) + T::QuestionTableOffset,
                static_cast<const uint8_t*>(session) + T::QuestionTableOffset, T::QuestionCount);
}

void VideoSlotDulgarth::SwitchMoneyWorld() {
    VideoSlotMachine::SwitchMoneyWorld();
    LoadRecord();
    RefreshDenominationButtons();
}

// --- leaving ---------------------------------------------------------------------------------------------------

void VideoSlotDulgarth::CashOut(bool leaving) {
    // The quiz on screen ends where it stands: what it has won is paid with its spin (the engine's
    // settling evaluates that spin, which adds the "Bonus Paid:" record) and the round is recorded.
    if (leaving && phase_ == featurePhases_.bonusGame && quizUnpaid_) CloseQuiz(false);
    VideoSlotMachine::CashOut(leaving);
}
