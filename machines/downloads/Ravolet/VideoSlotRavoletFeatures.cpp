// VideoSlotRavolet: the feature hooks (triggers, trigger times, the in-game bonus dispatch by
// feature kind and what follows each feature), the scatter pick, the tower walk-out, leaving during
// a feature, and the feature sounds.
//
// Money: a feature's win stays in the engine's total (in-game bonus win, bonus game win) and is
// owed as its MakeFeatureWin record from the feature's end; the record goes into the win list when
// the spin that started the feature is evaluated (EvaluateSpin), so the feature and the spin's own
// lines are counted up together, once. Leaving during a feature plays it out at once (the scatter
// pick takes the picked scatter, or the first one in view when none is picked yet; the bonus game
// opens its windows in board order until a collect) and the engine's settling pays the spin with
// the record beside it.
#include "machines/downloads/Ravolet/VideoSlotRavolet.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/MovieFrameWait.h"
#include "machines/shared/SpriteMotion.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotRavoletTables;

namespace {

constexpr uint32_t PrizeShownMs = 2000;
constexpr uint32_t OtherPrizesShownMs = 2000;
constexpr uint32_t LastPauseMs = 1000;
constexpr uint32_t AfterLastEscapeMs = 1000;
constexpr float WalkerEndLeftOfTowerC = 0.0341796875f; // 35 pixels

const char* const MouseOverSound = "Bonus/RavoletMouseOver.ogg";
const char* const EscapeLoopSound = "RavoletVadavudoLoop.ogg";

// An animation that has shown its last frame, or has none to show.
bool AnimationAtEnd(const SpriteAnimation& animation) {
    const int count = animation.GetFrameCount();
    return count <= 0 || animation.GetCurrentFrame() >= count - 1;
}

} // namespace

// --- triggers and dispatch ---------------------------------------------------------------------------------

bool VideoSlotRavolet::CheckInGameBonusTrigger() {
    return CheckFeatureTriggers();
}

bool VideoSlotRavolet::CheckExtraFeatureTrigger() {
    return CheckChaseTrigger();
}

int VideoSlotRavolet::GetInGameBonusTriggerTime() {
    // The prisoner's moves show no trigger; the others show it for the full time, insta-spin or not.
    if (featureKind_ == RavoletPrisonerMove || featureKind_ == RavoletChase) return 0;
    return triggerShowTime_;
}

void VideoSlotRavolet::StartInGameBonus() {
    inGameBonusTotal_ = 0;
    switch (featureKind_) {
    case RavoletScatterPick: {
        bonusStep_ = 2;
        animations_[T::SymbolScatter].SetFrame(0);
        scatterCheckOff_ = false;
        selection_ = -1;
        const int scatters = CountTriggerScatters();
        for (int reel = 0; reel < T::ReelCount; ++reel)
            scatterPrizes_[reel] = T::ScatterPrize(scatters, RandomUInt32(), scatterPrizes_[reel]);
        if (developerMode_) LogScatterPick(scatters);
        break;
    }
    case RavoletTowerBonus:
        StartTowerWalkOut();
        break;
    case RavoletFreeSpinStart:
        StartChaseIntro();
        break;
    case RavoletPrisonerMove:
        StartPrisonerMove();
        break;
    default:
        // The cop chase runs on the extra-feature screen, never here.
        break;
    }
}

void VideoSlotRavolet::UpdateInGameBonusScreen() {
    if (Insta()) {
        PlayInGameBonusAtOnce();
        return;
    }
    switch (featureKind_) {
    case RavoletScatterPick:
        UpdateScatterPick();
        break;
    case RavoletTowerBonus:
        UpdateTowerWalkOut();
        break;
    case RavoletFreeSpinStart:
        UpdateChaseIntro();
        break;
    case RavoletPrisonerMove:
        UpdatePrisonerMove();
        break;
    default:
        break;
    }
}

void VideoSlotRavolet::PlayInGameBonusAtOnce() {
    // The developer's insta-spin: the feature on the screen ends at once, as its last step would,
    // and what follows it (the bonus game, the free spins, the spin's pay) goes on.
    switch (featureKind_) {
    case RavoletScatterPick:
        if (bonusStep_ < 2 || bonusStep_ > 6) return;
        PlayScatterPickAtOnce();
        break;
    case RavoletTowerBonus:
        if (bonusStep_ < 7 || bonusStep_ > 12) return;
        escapesDone_ = escapesDue_;
        bonusStep_ = 0;
        break;
    case RavoletFreeSpinStart:
        if (bonusStep_ < 17 || bonusStep_ > 20) return;
        bonusStep_ = 0;
        chaseDue_ = false;
        break;
    case RavoletPrisonerMove:
        if (bonusStep_ != 21) return;
        LandPrisonerAtOnce();
        break;
    default:
        return;
    }
    StopFeatureSounds();
    EndInGameBonusScreen();
}

void VideoSlotRavolet::EndInGameBonusScreen() {
    screen_ = ScreenReels;
    EnableGroup(inGameBonusInput_.get(), false);
    switch (featureKind_) {
    case RavoletTowerBonus:
        // The prison-break bonus game follows at once (its trigger time is 0).
        EnableGroup(mainControls_.get(), false);
        EnableGroup(freeSpinInput_.get(), false);
        EnterBonusGameNow();
        break;
    case RavoletFreeSpinStart:
        StartFreeSpinRound();
        break;
    case RavoletPrisonerMove:
        // The prisoner has landed: the scatters (not the one under him) and the towers are asked.
        if (CheckInGameBonusTrigger())
            EnterInGameBonus();
        else
            EvaluateSpin(true, true);
        break;
    case RavoletChase:
        break;
    default:
        // After the scatter pick the triggers are asked again (the scatters no longer count). Free
        // spins that follow it pay the pick with their own record at their end; anything else and
        // the spin is paid now with the pick's record.
        if (featureKind_ == RavoletScatterPick && CheckInGameBonusTrigger() && featureKind_ == RavoletFreeSpinStart) {
            storedFeatureWin_ = MakeFeatureWin(T::SymbolScatter);
            storedFeatureWinPending_ = true;
            featureWinOwed_ = false;
            ClearWins();
            EnterInGameBonus();
            break;
        }
        EvaluateSpin(true, true);
        break;
    }
}

void VideoSlotRavolet::EvaluateSpin(bool lines, bool scatters) {
    if (featureWinOwed_) {
        featureWinOwed_ = false;
        AddWin(owedFeatureWin_);
    }
    VideoSlotMachine::EvaluateSpin(lines, scatters);
}

void VideoSlotRavolet::RestartStateTimer() {
    stateTimer_ = timeGetTime();
}

// --- the scatter pick ---------------------------------------------------------------------------------------

int VideoSlotRavolet::ScatterReelAt(float x, float y) const {
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int row = 1; row <= 3; ++row) {
            if (liveReels_[reel].cells[row].symbol != T::SymbolScatter) continue;
            VarnixRect rect{};
            GetCellRect(rect, reel, row);
            if (IsPointInRect(x, y, rect.x, rect.y, rect.width, rect.height)) return reel;
        }
    return -1;
}

int VideoSlotRavolet::CountScattersInView() const {
    int count = 0;
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int row = 1; row <= 3; ++row)
            if (liveReels_[reel].cells[row].symbol == T::SymbolScatter) ++count;
    return count;
}

int VideoSlotRavolet::ScatterPrizeSound(int scatters, int32_t prize) {
    switch (scatters) {
    case 3:
        return prize >= 1 && prize <= 4 ? prize : 0;
    case 4:
        return prize <= 14 ? 1 : prize <= 19 ? 2 : prize <= 24 ? 3 : prize <= 29 ? 4 : 5;
    case 5:
        return prize <= 69 ? 1 : prize <= 89 ? 2 : prize <= 109 ? 3 : prize <= 129 ? 4 : 5;
    default:
        return 0;
    }
}

std::string VideoSlotRavolet::GetScatterStatusText() const {
    if (featureKind_ != RavoletScatterPick) return std::string();
    if (bonusStep_ == 2) return "CLICK A SCATTER SYMBOL";
    if ((bonusStep_ == 5 || bonusStep_ == 6) && selection_ >= 0)
        return "SCATTER WIN: " + std::to_string(scatterPrizes_[selection_] * linesPlayed_ * betPerLine_);
    return std::string();
}

// The pick as the developer's log shows it, with the centre of the first scatter in view in pixels
// of the 1024 x 768 screen (where a test clicks to pick it).
void VideoSlotRavolet::LogScatterPick(int scatters) const {
    std::string line = "Dev Mode: Ravolet scatter pick opened, scatters " + std::to_string(scatters);
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int row = 1; row <= 3; ++row) {
            if (liveReels_[reel].cells[row].symbol != T::SymbolScatter) continue;
            VarnixRect rect{};
            GetCellRect(rect, reel, row);
            const int x = static_cast<int>((rect.x + rect.width / 2.0f) * 1024.0f);
            const int y = static_cast<int>((rect.y + rect.height / 2.0f) * 768.0f);
            Platform::LogLine(line + ", first at " + std::to_string(x) + "," + std::to_string(y));
            return;
        }
    Platform::LogLine(line);
}

void VideoSlotRavolet::ClickScatterPick() {
    if (featureKind_ != RavoletScatterPick || bonusStep_ != 2) return;
    const VarnixPoint mouse = GetMousePosition();
    const int reel = ScatterReelAt(mouse.x, mouse.y);
    if (reel >= 0) PickScatter(reel);
}

void VideoSlotRavolet::PickScatter(int reel) {
    selection_ = reel;
    bonusStep_ = 3;
    PlayFeatureSound("RavoletScatter.ogg");
    animations_[T::SymbolScatter].Rewind();
}

bool VideoSlotRavolet::ScatterAnimationAtEnd() {
    // A missing animation, or a movie that stopped or is shorter than its count says, ends the wait.
    SpriteAnimation& animation = animations_[T::SymbolScatter];
    if (AnimationAtEnd(animation)) return true;
    return animation.IsVideo() && MovieReachedFrameOrStopped(animation.GetVideo(), animation.GetFrameCount() - 1);
}

void VideoSlotRavolet::UpdateScatterPick() {
    const uint32_t inState = GetTimeInState();
    switch (bonusStep_) {
    case 2: {
        const VarnixPoint mouse = GetMousePosition();
        const int reel = ScatterReelAt(mouse.x, mouse.y);
        if (reel >= 0 && reel != selection_) PlayFeatureSound(MouseOverSound);
        selection_ = reel;
        break;
    }
    case 3: {
        SpriteAnimation& animation = animations_[T::SymbolScatter];
        animation.Update();
        if (!ScatterAnimationAtEnd()) break;
        animation.SetFrame(animation.GetFrameCount());
        bonusStep_ = 4;
        RestartStateTimer();
        const int sound = ScatterPrizeSound(CountScattersInView(), scatterPrizes_[std::max(selection_, 0)]);
        if (sound > 0) PlayFeatureSound("Bonus/Scatter/RavoletScatterMult" + std::to_string(sound) + ".ogg");
        break;
    }
    case 4:
        if (inState < PrizeShownMs) break;
        bonusStep_ = 5;
        RestartStateTimer();
        break;
    case 5:
        if (inState < OtherPrizesShownMs) break;
        bonusStep_ = 6;
        RestartStateTimer();
        break;
    case 6:
        if (inState < LastPauseMs) break;
        FinishScatterPick();
        EndInGameBonusScreen();
        break;
    default:
        break;
    }
}

void VideoSlotRavolet::FinishScatterPick() {
    bonusStep_ = 0;
    scatterCheckOff_ = true;
    const int32_t prize = selection_ >= 0 && selection_ < T::ReelCount ? scatterPrizes_[selection_] : 0;
    inGameBonusTotal_ = static_cast<int32_t>(prize * linesPlayed_ * betPerLine_);
    owedFeatureWin_ = MakeFeatureWin(T::SymbolScatter);
    featureWinOwed_ = true;
    RecordInGameBonusRound();
    if (developerMode_)
        Platform::LogLine("Dev Mode: Ravolet scatter pick paid " + std::to_string(inGameBonusTotal_) + ", reel " +
                          std::to_string(selection_));
}

void VideoSlotRavolet::PlayScatterPickAtOnce() {
    if (bonusStep_ == 2) {
        // No pick yet: the first scatter in view, reels left to right and rows top down.
        int first = -1;
        for (int reel = 0; reel < T::ReelCount && first < 0; ++reel)
            for (int row = 1; row <= 3; ++row)
                if (liveReels_[reel].cells[row].symbol == T::SymbolScatter) {
                    first = reel;
                    break;
                }
        selection_ = first;
    }
    FinishScatterPick();
}

// --- the tower walk-out ---------------------------------------------------------------------------------------

void VideoSlotRavolet::StartTowerWalk() {
    for (int row = 1; row <= 3; ++row)
        if (liveReels_[0].cells[row].symbol == T::SymbolTowerA) towerARow_ = row;
    auto firstRow = [this](int reel, int symbol) {
        for (int row = 1; row <= 3; ++row)
            if (liveReels_[reel].cells[row].symbol == symbol) return row;
        return 2;
    };
    const VarnixPoint start = layout_.cellCentres[2][firstRow(2, T::SymbolTowerB)];
    const VarnixPoint end = layout_.cellCentres[4][firstRow(4, T::SymbolTowerC)];
    towerWalker_.x = towerWalker_.startX = start.x;
    towerWalker_.y = towerWalker_.startY = start.y;
    towerWalker_.endX = end.x - WalkerEndLeftOfTowerC;
    towerWalker_.endY = end.y;
    towerWalker_.startTime = timeGetTime();
    towerWalker_.duration = TowerWalkMs;
}

void VideoSlotRavolet::StartTowerWalkOut() {
    bonusStep_ = 7;
    escapesDue_ = static_cast<int32_t>(RandomUInt32() % MaxEscapes) + 1;
    escapesDone_ = 0;
    if (developerMode_) Platform::LogLine("Dev Mode: Ravolet walk-out, escapes " + std::to_string(escapesDue_));
    StartTowerWalk();
    animations_[T::SymbolTowerA].Rewind();
    PlayFeatureSound(EscapeLoopSound);
}

void VideoSlotRavolet::StartPrisonerClimb() {
    if (prisonerDiveMovie_) {
        prisonerDiveMovie_->ShowFrame(0);
        prisonerDiveMovie_->Play(false);
    }
    PlayFeatureSound("Bonus/RavoletPrisonerClimb" + std::to_string((RandomUInt32() & 7u) + 1) + ".ogg");
}

bool VideoSlotRavolet::DiveMovieEnded() const {
    const VarnixBinkVideo* movie = prisonerDiveMovie_.get();
    return !movie || !movie->IsOpen() || !movie->IsPlaying() || movie->GetCurrentFrame() >= movie->GetFrameCount();
}

void VideoSlotRavolet::UpdateTowerWalkOut() {
    SpriteAnimation& towerA = animations_[T::SymbolTowerA];
    SpriteAnimation& towerB = animations_[T::SymbolTowerB];
    SpriteAnimation& towerC = animations_[T::SymbolTowerC];
    VarnixBinkVideo* movie = prisonerDiveMovie_.get();
    towerA.Update();
    switch (bonusStep_) {
    case 7:
        if (!AnimationAtEnd(towerA)) break;
        bonusStep_ = 8;
        towerB.Rewind();
        PlayFeatureSound("RavoletThrowShovel.ogg");
        break;
    case 8:
        if (!AnimationAtEnd(towerB)) {
            towerB.Update();
            break;
        }
        bonusStep_ = 9;
        towerC.Rewind();
        StartPrisonerClimb();
        break;
    case 9:
        if (MovieReachedFrameOrStopped(movie, DiveRunFrame)) {
            bonusStep_ = 10;
            StartTowerWalk();
            PlayFeatureSound(PrisonerRunLoopSound, true);
        } else {
            movie->Update();
        }
        towerC.Update();
        break;
    case 10: {
        RavoletWalker& w = towerWalker_;
        if (w.x == w.endX && w.y == w.endY) {
            StopFeatureSound(PrisonerRunLoopSound);
            bonusStep_ = 11;
            PlayFeatureSound("Bonus/RavoletPrisonerJump" + std::to_string(RandomUInt32() % 7u + 1) + ".ogg");
        } else {
            const uint32_t elapsed = timeGetTime() - w.startTime;
            w.x = InterpolateClamped(w.startX, w.endX, elapsed, w.duration);
            w.y = InterpolateClamped(w.startY, w.endY, elapsed, w.duration);
        }
        towerC.Update();
        if (movie) movie->Update();
        break;
    }
    case 11:
        if (DiveMovieEnded()) {
            ++escapesDone_;
            bonusStep_ = 12;
            RestartStateTimer();
        } else {
            movie->Update();
        }
        break;
    case 12: {
        const uint32_t inState = GetTimeInState();
        if (inState == 0) break;
        if (escapesDone_ >= escapesDue_) {
            if (inState <= AfterLastEscapeMs) break;
            bonusStep_ = 0;
            StopFeatureSound(EscapeLoopSound);
            EndInGameBonusScreen();
        } else {
            bonusStep_ = 9;
            StartTowerWalk();
            StartPrisonerClimb();
        }
        break;
    }
    default:
        break;
    }
}

// --- leaving ------------------------------------------------------------------------------------------------

void VideoSlotRavolet::CashOut(bool leaving) {
    VideoSlotMachine::CashOut(leaving);
    if (leaving) StopFeatureSounds();
}

bool VideoSlotRavolet::PlayOwedFeatureAtOnce() {
    const int32_t phase = phase_;
    const int32_t screen = screen_;
    const int32_t kind = featureKind_;
    const int32_t step = bonusStep_;
    const int32_t spinsLeft = freeSpinsLeft_;
    const bool chaseDue = chaseDue_;
    if (inFreeSpins_) {
        // A scatter pick on show is opened by the engine first, then played here.
        if (phase_ != PhaseInGameBonusTriggered) FinishFreeSpinFeaturesAtOnce();
    } else if (phase_ == featurePhases_.inGameBonus && screen_ == ScreenInGameBonus) {
        // The scatter pick, the tower walk-out (the prison break follows) or the chase intro.
        PlayInGameBonusAtOnce();
    } else if (phase_ == featurePhases_.bonusGame && bonusRunning_) {
        FinishBonusGameAtOnce();
    }
    const bool moved = phase != phase_ || screen != screen_ || kind != featureKind_ || step != bonusStep_ ||
                       spinsLeft != freeSpinsLeft_ || chaseDue != chaseDue_;
    return moved || VideoSlotMachine::PlayOwedFeatureAtOnce();
}

// --- feature sounds -----------------------------------------------------------------------------------------

void VideoSlotRavolet::PlayFeatureSound(const std::string& file, bool looped) {
    featureSoundsPlayed_.Record(file);
    auto found = std::find_if(featureSamples_.begin(), featureSamples_.end(),
                              [&file](const FeatureSample& s) { return s.file == file; });
    if (found == featureSamples_.end()) {
        const bool music = file == "RavoletBonusMusic.ogg" || file == EscapeLoopSound ||
                           file.find("Pickem/") != std::string::npos;
        FeatureSample made;
        made.file = file;
        made.sample = std::make_unique<VarnixSample>();
        made.sample->OpenStreamString(std::string(FileFolder) + "Sounds/" + file,
                                      music ? SoundGroupMusic : SoundGroupEffects);
        featureSamples_.push_back(std::move(made));
        found = featureSamples_.end() - 1;
    }
    if (looped)
        found->sample->PlayLooped(100);
    else
        found->sample->Play(100);
}

void VideoSlotRavolet::StopFeatureSound(const std::string& file) {
    for (FeatureSample& s : featureSamples_)
        if (s.file == file && s.sample) s.sample->Stop();
}

bool VideoSlotRavolet::IsFeatureSoundPlaying(const std::string& file) {
    for (FeatureSample& s : featureSamples_)
        if (s.file == file && s.sample) return s.sample->IsPlaying();
    return false;
}

void VideoSlotRavolet::StopFeatureSounds() {
    for (FeatureSample& s : featureSamples_)
        if (s.sample) s.sample->Stop();
}
