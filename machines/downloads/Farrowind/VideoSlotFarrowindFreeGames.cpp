// VideoSlotFarrowind: the free games: the kind drawn at each base-game spin, the set-up at the
// trigger, the intro that pours the magma meter into the volcano (one band filled, one eruption, the
// kind stronger), the kinds' rules (multipliers, stacked wilds, dropping 2X wilds), the retrigger,
// the end, and leaving in the middle of it all.
#include "machines/downloads/Farrowind/VideoSlotFarrowind.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotFarrowindTables;

namespace {

constexpr float PourStartScale = 0.33f;
constexpr float PourEndScale = 0.75f;
constexpr uint32_t PourShrinkMs = 250;
constexpr uint32_t InstantStepMs = 10;
constexpr uint32_t MultiplierFadeMs = 500;
// In pixels of a 1024-wide screen, divided by 1024 where it is used; the other positions here are
// already fractions of the screen.
constexpr float BurstOffsetX = 45.0f;
constexpr uint32_t SlagFadeMs = 1500;
// Slag starts 200/768 of the screen height above the top and ends as far below the bottom, so
// pieces appear and vanish out of sight.
constexpr float SlagTopY = -0.2604167f;
constexpr float SlagBottomY = 1.2604166f;
constexpr float DropSpeed = 0.75f;
constexpr float InstantDropSpeed = 800.0f;
constexpr int DoubleWildLoopFadeMs = 250;
constexpr int VolcanoLoopFadeMs = 750;
constexpr uint32_t GlowPulseUpMs = 500, GlowPulseHoldMs = 750, GlowPulseDownMs = 500;

std::string MultiplierImage(int32_t multiplier) {
    return VideoSlotFarrowind::Gfx("FreeGame/Game2/" + std::to_string(multiplier) + "XCurrentSpin.png");
}

// Restarts a movie from a stop; a movie that is not there is passed over, so callers need no check
// of their own.
void Rewound(VarnixBinkVideo* movie, bool loop) {
    if (!movie) return;
    movie->Stop();
    movie->Play(loop);
}

// The kinds that show the multiplier display when the intro ends; for the wild kinds it stays at
// alpha 0.
bool IsMultiplierKind(int32_t kind) {
    return kind == T::KindCounterMultiplier || kind == T::KindRandomMultiplier || kind == T::KindTwoX;
}

} // namespace

// --- each spin ---------------------------------------------------------------------------------------------------

void VideoSlotFarrowind::OnSpinStarted() {
    if (!inFreeSpins_) {
        // The kind is drawn on each base-game spin, before it is known whether the spin triggers.
        // OnFreeSpinsTriggered then uses whatever the triggering spin drew. A kind with several
        // entries in the table comes up more often.
        freeGameKind_ = T::KindDraw[RandomUInt32() % T::KindDrawCount];
    } else if (freeGameKind_ == T::KindRandomMultiplier) {
        // This kind draws a fresh multiplier for each free spin, replacing the one from the
        // trigger or the spin before.
        freeGameMultiplier_ = T::RandomMultipliers[RandomUInt32() % T::RandomMultiplierCount];
        multiplierDisplay_.CrossFadeTo(0.0f, 1.0f, MultiplierFadeMs, MultiplierImage(freeGameMultiplier_));
        // A burst beside the display: it explodes in place and never touches the meter.
        LaunchFireball(multiplierDisplay_.x - BurstOffsetX / 1024.0f, multiplierDisplay_.y, false, true);
    } else if (freeGameKind_ == T::KindTwoXWild) {
        // The count must be cleared before the drop, since it picks the landing sound; each spin
        // then starts again from the lowest one.
        doubleWildsLanded_ = 0;
        DropDoubleWilds();
    }
    SpriteAnimation& bonus = animations_[T::SymBonus];
    bonus.Rewind();
    if (bonus.IsVideo()) bonus.UpdateVideo();
}

// --- the trigger and the intro --------------------------------------------------------------------------------------

void VideoSlotFarrowind::OnFreeSpinsTriggered() {
    const uint32_t now = timeGetTime();
    // The kind indexes several tables below, so a value outside them falls back to a valid kind
    // first.
    if (freeGameKind_ < 0 || freeGameKind_ >= T::KindCount) freeGameKind_ = T::KindCounterMultiplier;
    introState_ = IntroTriggered;
    doubleWildsLanded_ = 0;
    introLevel_ = 0;
    eruptions_ = 0;
    // The Bonus fireballs still on their way count now; the pour takes the meter as it then stands.
    CountFlyingFireballs();
    // The pour's length is fixed here. PourOnePoint takes the meter down while introLevel_ climbs
    // towards this number, so the target must not be read from the meter again later.
    introTarget_ = CurrentMeter();
    stepFlying_ = stepReady_ = stepDone_ = 0;
    particleTime_ = now;
    // One of five waits: 250, 500, 750, 1000 or 1250 ms.
    particleDelay_ = 250 + 250 * (RandomUInt32() % 5);
    slag_.clear();
    Rewound(fallingSlagMovie_.get(), true);
    Rewound(demonPlateMovie_.get(), true);
    volcanoErupting_ = 0;
    volcano_.SetTexture(Gfx("FreeGame/TransVolcanoWarming.png"));
    volcano_.SetPosition(T::VolcanoX / 1024.0f, T::VolcanoY / 768.0f);
    volcano_.SetAlpha(0.0f);
    glow_.SetTexture(Gfx("FreeGame/TransVolcanoWarmingGlow.png"));
    glow_.SetPosition(T::VolcanoX / 1024.0f, T::VolcanoY / 768.0f);
    glow_.SetAlpha(0.0f);
    kindTag_.SetTexture(Gfx(T::TagImages[freeGameKind_]));
    kindTag_.SetPosition(T::TagPoints[freeGameKind_][0] / 1024.0f, T::TagPoints[freeGameKind_][1] / 768.0f);
    kindTag_.SetAlpha(0.0f);
    counterDisplay_.SetTexture(std::string());
    counterDisplay_.SetAlpha(0.0f);
    multiplierDisplay_.SetTexture(MultiplierImage(1));
    multiplierDisplay_.SetPosition(T::MultiplierX / 1024.0f, T::MultiplierY / 768.0f);
    multiplierDisplay_.StopScalePulse();
    multiplierDisplay_.SetScale(1.0f);
    multiplierDisplay_.SetAlpha(0.0f);
    freeGlowPlate_.SetTexture(Gfx("FreeGame/FreeGlowReelPlate.jpg"));
    freeGlowPlate_.SetPosition(0.5f, 0.5f);
    freeGlowPlate_.StopAlphaPulse();
    freeGlowPlate_.FadeFromTo(0.0f, 1.0f, T::FreePlateFadeMs);
    meterFrame_.SetTexture(Gfx("FreeGame/MagmaMeter.png"));
    meterFrame_.SetPosition(T::MeterFrameX / 1024.0f, T::MeterFrameY / 768.0f);
    meterFrame_.SetAlpha(0.0f);
    lavaMovie_.SetBinkVideo(lavaMeterMovie_.get());
    lavaMovie_.SetPosition(T::LavaMovieX / 1024.0f, T::LavaMovieY / 768.0f);
    lavaMovie_.SetAlpha(0.0f);
    Rewound(lavaMeterMovie_.get(), true);
    lavaLevel_.SetPosition(0.0f, T::LavaEmptyY / 768.0f);
    pourImage_.SetAlpha(0.0f);
    // Cleared for all kinds, then the switch sets just what the drawn kind uses, so nothing
    // carries over from an earlier round.
    stackedWildHeight_ = doubleWildCount_ = retriggerSpins_ = 0;
    freeGameMultiplier_ = 1;
    freeSpinsLeft_ = T::StartSpins[freeGameKind_];
    switch (freeGameKind_) {
    case T::KindCounterMultiplier:
        ShowCounterValue(1);
        break;
    case T::KindRandomMultiplier:
        freeGameMultiplier_ = T::RandomMultipliers[RandomUInt32() % T::RandomMultiplierCount];
        ShowCounterValue(freeSpinsLeft_);
        break;
    case T::KindTwoX:
        freeGameMultiplier_ = 2;
        ShowCounterValue(freeSpinsLeft_);
        break;
    case T::KindStackedWild:
        stackedWildHeight_ = T::StackedWildHeights[0];
        ShowCounterValue(freeSpinsLeft_);
        break;
    default:
        doubleWildCount_ = 1;
        ShowCounterValue(freeSpinsLeft_);
        break;
    }
    // Each kind has its own counter place, to go with its tag.
    counterDisplay_.SetPosition(T::CounterPoints[freeGameKind_][0] / 1024.0f,
                                T::CounterPoints[freeGameKind_][1] / 768.0f);
    // Taken from the kind's start spins. The pour may raise freeSpinsLeft_ afterwards, but
    // SetFreeGameValues leaves this one alone.
    retriggerSpins_ = freeSpinsLeft_;
}

// The counter multiplier has a picture for each value; the other kinds share one text area.
// freeGameKind_ must therefore be set before the call.
void VideoSlotFarrowind::ShowCounterValue(int32_t value) {
    if (freeGameKind_ == T::KindCounterMultiplier) {
        counterDisplay_.SetTexture(Gfx("FreeGame/Game1/" + std::to_string(value) + "XMulti.png"));
        return;
    }
    if (counterText_) {
        counterText_->SetText(std::to_string(value));
        counterDisplay_.SetTextArea(counterText_.get());
    }
}

void VideoSlotFarrowind::SetMultiplierImage(int32_t multiplier) {
    // Held to 1 to 10, so a multiplier of 0 shows the 1X picture and one of 12 shows the 10X
    // picture.
    multiplierDisplay_.SetTexture(MultiplierImage(std::min(std::max(multiplier, 1), 10)));
}

// Works out the kind's values from introLevel_ alone and adds nothing up, so it can be called
// again at the same level without harm. Both the animated pour and FinishIntroAtOnce end with it,
// which gives them the same result.
void VideoSlotFarrowind::SetFreeGameValues() {
    // Bands count from 1 and the tables from 0, hence band - 1 below. In band 3 the counter
    // multiplier is 3 and the 2X wild kind drops three wilds.
    const int band = T::BandOf(introLevel_);
    switch (freeGameKind_) {
    case T::KindCounterMultiplier:
        freeGameMultiplier_ = band;
        ShowCounterValue(band);
        break;
    case T::KindRandomMultiplier:
        freeSpinsLeft_ = T::RandomMultiplierSpins[band - 1];
        ShowCounterValue(freeSpinsLeft_);
        break;
    case T::KindTwoX:
        freeGameMultiplier_ = 2;
        freeSpinsLeft_ = T::TwoXSpins[band - 1];
        ShowCounterValue(freeSpinsLeft_);
        break;
    case T::KindStackedWild:
        stackedWildHeight_ = T::StackedWildHeights[band - 1];
        ShowCounterValue(stackedWildHeight_);
        break;
    case T::KindTwoXWild:
        doubleWildCount_ = band;
        ShowCounterValue(doubleWildCount_);
        break;
    default:
        break;
    }
}

void VideoSlotFarrowind::DressLiveCellsForFreeGames() {
    // The spin's own symbols stay in the saved reels; the reels on show take the free-game dress.
    SaveReels();
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int k = 0; k < CellsPerReel; ++k) {
            // SaveReels must run before this loop changes the live cells, or the free-game dress
            // would end up in the saved reels. The extra copy lets StartFreeGamesAfterIntro put
            // the symbols back after the engine's start.
            triggerSymbols_[reel][k] = savedReels_[reel].cells[k].symbol;
            liveReels_[reel].cells[k].symbol = T::FreeDressOf(liveReels_[reel].cells[k].symbol);
        }
    // Tells StartFreeGamesAfterIntro that there is a copy to restore; when the intro is cut short
    // before the dressing, the flag is not set here.
    triggerSymbolsKept_ = 1;
}

// Sends one bonus symbol towards the volcano for the next point. It resets all three step flags,
// so the state IntroPouring begins again with the flight.
void VideoSlotFarrowind::StartPourStep() {
    pourImage_.SetTexture(Gfx(T::SymbolImages[T::SymBonus]));
    pourImage_.SetPosition(T::PourFromX / 1024.0f, T::PourFromY / 768.0f);
    pourImage_.SetScale(PourStartScale);
    pourImage_.SetAlpha(1.0f);
    stepFlying_ = 1;
    stepReady_ = stepDone_ = 0;
    // Faster and faster: 800 ms at level 0, 20 ms from level 39 on.
    uint32_t t = static_cast<uint32_t>(std::min(std::max((40 - introLevel_) * 20, 20), 800));
    if (PlaysItself()) t = InstantStepMs;
    pourImage_.MoveTo(T::PourToX / 1024.0f, T::PourToY / 768.0f, t);
    pourImage_.ScaleFromTo(PourStartScale, PourEndScale, t);
}

// Moves one point from the meter into the volcano, then picks what follows: an eruption if the
// band is full, another step if points remain, or the wait for EndIntro.
void VideoSlotFarrowind::PourOnePoint(uint32_t now) {
    // Set first, because StartPourStep further down clears it again when another point follows.
    // After the last point it stays set, and the caller goes on to its wait.
    stepDone_ = 1;
    // Read before the level goes up: the point that completes a band still belongs to that band,
    // though the new level may already count as the next.
    const int b = T::BandOf(introLevel_) - 1; // the band being filled, from 0
    PlayOwnSound("ZelkLevel" + std::to_string(b + 1) + ".ogg");
    ++introLevel_;
    // The filled share of the band. In a band of ten points the third gives 0.3, and the last
    // gives 1.
    const float f = static_cast<float>(introLevel_ - T::BandStarts[b]) /
                    static_cast<float>(T::BandStarts[b + 1] - T::BandStarts[b]);
    // Screen y grows downwards, so a fuller band means a smaller y; at f = 1 the target is exactly
    // LavaFullY.
    const float target = T::LavaEmptyY - f * (T::LavaEmptyY - T::LavaFullY);
    lavaLevel_.MoveToAtSpeed(0.0f, target / 768.0f, T::LavaSpeed);
    // The glow brightens in step with the lava, so it takes the duration of the move just started.
    // The minimum of 1 ms keeps a zero duration out of the fade.
    glow_.FadeFromTo(glow_.GetAlpha(), f, std::max<uint32_t>(lavaLevel_.GetDurationMs(), 1));
    int32_t& meter = CurrentMeter();
    if (meter > 0) --meter;
    // The values are left as they are here; IntroErupting sets them after the eruption, so the
    // counter does not jump ahead of it.
    if (target <= T::LavaFullY) {
        // A band is full: the volcano erupts.
        introState_ = IntroBandFull;
        introTimer_ = now;
    } else if (introLevel_ != introTarget_) {
        SetFreeGameValues();
        StartPourStep();
        introTimer_ = now;
    } else {
        SetFreeGameValues();
    }
}

// Plays the eruption for a full band. UpdateFreeSpinsTriggered leaves this state once the lava has
// sunk and the fireballs are done, then pours on or ends the intro.
void VideoSlotFarrowind::BeginEruption(uint32_t now) {
    introState_ = IntroErupting;
    introTimer_ = now;
    ++eruptions_;
    glow_.SetAlpha(0.0f);
    // The lava sinks back to empty, since the next band fills the same meter from the bottom.
    lavaLevel_.MoveTo(0.0f, T::LavaEmptyY / 768.0f, T::LavaFallMs);
    if (volcanoMovie_) {
        volcanoMovie_->Stop();
        volcanoMovie_->ShowFrame(0);
        volcanoMovie_->Play(false);
        volcano_.SetBinkVideo(volcanoMovie_.get());
    }
    // Lets UpdateIntroLayers advance the volcano movie; until then the volcano shows the still
    // picture.
    volcanoErupting_ = 1;
    // The loop is started with FadeIn and not through PlayOwnSound, so it is recorded here by
    // hand.
    ownSoundsPlayed_.Record("ZelkVolcanoLoop.ogg");
    if (VarnixSample* loop = GetOwnSample("ZelkVolcanoLoop.ogg"))
        loop->FadeIn(VolcanoLoopFadeMs, 100, FadeInPlayLooped);
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) draw->StartScreenShake(T::ShakeMs, T::ShakeStrength);
    LaunchFireball(T::VolcanoX / 1024.0f, T::VolcanoY / 768.0f, true, false);
    if (developerMode_) Platform::LogLine("Dev Mode: Farrowind volcano erupts at level " + std::to_string(introLevel_));
}

// Starts the fade-out and brings in the multiplier display for the kinds that use it. The free
// games begin later, when volcano_ has finished fading.
void VideoSlotFarrowind::EndIntro(uint32_t now) {
    introState_ = IntroFadingOut;
    introTimer_ = now;
    // Each layer fades from the alpha it has, so one that is already hidden, such as the glow
    // after an eruption, does not flash up.
    for (VarnixMovingTexture* layer : {&volcano_, &glow_, &kindTag_, &counterDisplay_, &meterFrame_, &lavaMovie_})
        layer->FadeFromTo(layer->GetAlpha(), 0.0f, T::IntroFadeMs);
    if (VarnixSample* loop = GetOwnSample("ZelkVolcanoLoop.ogg"))
        if (loop->IsPlaying()) loop->FadeOut(VolcanoLoopFadeMs, -1, FadeEndStop);
    SetMultiplierImage(freeGameMultiplier_);
    if (IsMultiplierKind(freeGameKind_)) {
        multiplierDisplay_.FadeFromTo(0.0f, 1.0f, T::IntroFadeMs);
        multiplierDisplay_.PulseScale(1.0f, 1.1f, 400, 0, 0, true);
    }
    for (std::unique_ptr<SlagParticle>& piece : slag_) {
        // Marks the piece as fading, so UpdateSlag may drop it when the fade ends, even in
        // mid-fall.
        piece->state = 1;
        piece->image.FadeFromTo(piece->image.GetAlpha(), 0.0f, SlagFadeMs);
    }
}

void VideoSlotFarrowind::UpdateIntroLayers(uint32_t now) {
    for (VarnixMovingTexture* layer :
         {&volcano_, &glow_, &kindTag_, &counterDisplay_, &pourImage_, &meterFrame_, &lavaMovie_})
        layer->Update();
    lavaLevel_.Update();
    if (volcanoMovie_ && volcanoErupting_) volcanoMovie_->Update();
    if (lavaMeterMovie_) lavaMeterMovie_->Update();
    // No new slag once the intro fades out, as EndIntro gives its fade only to the pieces that
    // exist at that moment.
    if (introState_ != IntroFadingOut && now - particleTime_ > particleDelay_) {
        particleTime_ = now;
        particleDelay_ = 250 * (1 + RandomUInt32() % 5);
        auto piece = std::make_unique<SlagParticle>();
        const float x = static_cast<float>(RandomFraction());
        piece->speed = 1.0f + static_cast<float>(RandomFraction());
        piece->image.SetBinkVideo(fallingSlagMovie_.get());
        piece->image.SetPosition(x, SlagTopY);
        piece->image.SetScale(0.25f + 0.75f * static_cast<float>(RandomFraction()));
        // The same x as at the start, so the piece falls straight down.
        piece->image.MoveToAtSpeed(x, SlagBottomY, piece->speed);
        slag_.push_back(std::move(piece));
    }
}

void VideoSlotFarrowind::UpdateSlag() {
    // A piece whose fall or fade has ended goes, one a frame.
    for (std::unique_ptr<SlagParticle>& piece : slag_)
        piece->image.Update();
    for (auto it = slag_.begin(); it != slag_.end(); ++it) {
        SlagParticle& piece = **it;
        // Landed, or (once the intro fades out) faded away, whichever comes first.
        const bool ended = !piece.image.IsMoving() || (piece.state == 1 && piece.image.GetAlphaProgress() >= 1.0f);
        if (ended) {
            // Erasing makes the iterator invalid, so the loop must stop here; other ended pieces
            // wait for later frames.
            slag_.erase(it);
            break;
        }
    }
    // All pieces show this one movie, so it is advanced once a frame, outside the loop.
    if (fallingSlagMovie_) fallingSlagMovie_->Update();
}

// Steps the intro once a frame. The path is IntroTriggered, IntroFadingIn, IntroPouring, then
// IntroBandFull and IntroErupting for each band filled, back to IntroPouring while points remain,
// and at last IntroFadingOut. An empty meter goes straight from fading in to fading out.
void VideoSlotFarrowind::UpdateFreeSpinsTriggered() {
    const uint32_t now = timeGetTime();
    UpdateIntroLayers(now);
    switch (introState_) {
    case IntroTriggered:
        // A negative trigger time is raised to 0 first; cast to unsigned as it is, it would become
        // a huge wait.
        if (GetTimeInState() <= static_cast<uint32_t>(std::max(GetFreeSpinsTriggerTime(), 0))) break;
        ClearWins();
        SetAllCellStates(CellShown);
        introState_ = IntroFadingIn;
        introTimer_ = now;
        for (VarnixMovingTexture* layer : {&volcano_, &kindTag_, &counterDisplay_, &meterFrame_, &lavaMovie_})
            layer->FadeFromTo(0.0f, 1.0f, T::IntroFadeMs);
        freeGlowPlate_.PulseAlpha(0.0f, 1.0f, GlowPulseUpMs, GlowPulseHoldMs, GlowPulseDownMs, true, 0);
        break;
    case IntroFadingIn:
        // The layers were given the same fade length, so the volcano stands for all of them.
        if (volcano_.IsAnimating()) break;
        if (introTarget_ > 0) {
            introState_ = IntroPouring;
            StartPourStep();
            DressLiveCellsForFreeGames();
        } else if (now - introTimer_ >= T::EmptyMeterWaitMs) {
            // Nothing to pour: the kind keeps its start values.
            DressLiveCellsForFreeGames();
            EndIntro(now);
        }
        break;
    case IntroPouring:
        // Each step has two parts: the symbol flies, then shrinks to nothing. The point is poured
        // only after the shrink.
        if (stepFlying_) {
            if (!pourImage_.IsMoving()) {
                stepFlying_ = 0;
                stepReady_ = 1;
                pourImage_.ScaleFromTo(pourImage_.GetScale(), 0.0f, PlaysItself() ? InstantStepMs : PourShrinkMs);
                stepDone_ = 0;
            }
        } else if (stepReady_) {
            if (pourImage_.IsAnimating())
                introTimer_ = now;
            else if (!stepDone_)
                PourOnePoint(now);
            else if (introLevel_ == introTarget_ && now - introTimer_ >= T::LastStepWaitMs)
                EndIntro(now);
        }
        break;
    case IntroBandFull:
        if (!lavaLevel_.IsMoving() && now - introTimer_ >= T::EruptionWaitMs) BeginEruption(now);
        break;
    case IntroErupting: {
        bool fireballBusy = false;
        for (const std::unique_ptr<Fireball>& ball : fireballs_)
            if (ball->state != FireballFinished || ball->image.IsAnimating()) fireballBusy = true;
        // Both the sinking lava and the fireballs must be done; a finished ball whose image still
        // animates also holds the state.
        if (lavaLevel_.IsMoving() || fireballBusy) break;
        lavaLevel_.SetPosition(0.0f, T::LavaEmptyY / 768.0f);
        if (introLevel_ != introTarget_) {
            introState_ = IntroPouring;
            volcanoErupting_ = 0;
            volcano_.SetTexture(Gfx("FreeGame/TransVolcanoWarming.png"));
            if (VarnixSample* loop = GetOwnSample("ZelkVolcanoLoop.ogg"))
                if (loop->IsPlaying()) loop->FadeOut(VolcanoLoopFadeMs, -1, FadeEndStop);
            SetFreeGameValues();
            StartPourStep();
            introTimer_ = now;
        } else {
            // Runs on each frame of the wait, but sets the same values each time. The wait counts
            // from the start of the eruption, where BeginEruption set introTimer_.
            SetFreeGameValues();
            if (now - introTimer_ >= T::AfterEruptionWaitMs) EndIntro(now);
        }
        break;
    }
    case IntroFadingOut:
        if (!volcano_.IsAnimating()) StartFreeGamesAfterIntro();
        break;
    default:
        break;
    }
}

void VideoSlotFarrowind::StartFreeGamesAfterIntro() {
    // The engine's free-spin start (the Stacked Wild height is final here); the saved reels go back
    // to the spin's own symbols.
    Base::UpdateFreeSpinsTriggered();
    // The slag belongs to the intro: pieces still falling go with it.
    slag_.clear();
    // Done after the engine's start, and only if DressLiveCellsForFreeGames made a copy; clearing
    // the flag keeps an old copy from being restored in a later round.
    if (triggerSymbolsKept_) {
        for (int reel = 0; reel < T::ReelCount; ++reel)
            for (int k = 0; k < CellsPerReel; ++k)
                savedReels_[reel].cells[k].symbol = triggerSymbols_[reel][k];
        triggerSymbolsKept_ = 0;
    }
    if (developerMode_)
        Platform::LogLine("Dev Mode: Farrowind free games start, " + std::string(T::KindNames[freeGameKind_]) + ", " +
                          std::to_string(freeSpinsLeft_) + " spins, multiplier " + std::to_string(freeGameMultiplier_) +
                          ", stacked wilds " + std::to_string(stackedWildHeight_) + ", 2X wilds " +
                          std::to_string(doubleWildCount_));
}

void VideoSlotFarrowind::ResetCreditCounterForFreeSpins() {
    // Free games count with the engine's own counter sound.
    VideoSlotMachine::ResetCreditCounter();
}

// Cuts the intro short with the outcome the full pour would give: the level goes to the target,
// the meter drops by one for each point, and the values come from the final band.
void VideoSlotFarrowind::FinishIntroAtOnce() {
    // Relies on the order of the intro states: anything outside IntroTriggered to IntroFadingOut
    // is left alone.
    if (introState_ < IntroTriggered || introState_ > IntroFadingOut) return;
    CountFlyingFireballs();
    while (introLevel_ < introTarget_) {
        ++introLevel_;
        int32_t& meter = CurrentMeter();
        if (meter > 0) --meter;
    }
    SetFreeGameValues();
    stepFlying_ = stepReady_ = stepDone_ = 0;
    lavaLevel_.SetPosition(0.0f, T::LavaEmptyY / 768.0f);
    // From here UpdateFreeSpinsTriggered starts the free games as soon as volcano_ is not
    // animating.
    introState_ = IntroFadingOut;
}

// --- the kinds' rules ------------------------------------------------------------------------------------------------

void VideoSlotFarrowind::DropDoubleWilds() {
    if (VarnixSample* loop = GetOwnSample("Zelk2XWildLoop.ogg"))
        if (loop->IsPlaying()) loop->FadeOut(DoubleWildLoopFadeMs, -1, FadeEndStop);
    doubleWilds_.clear();
    // Rows run from 1 to RowCount, so index 0 stays unused and the extra element makes room for
    // the last row.
    bool taken[T::ReelCount][T::RowCount + 1] = {};
    // The cap at the number of cells matters: with more wilds than cells, the search for a free
    // cell below would not end.
    const int count = std::min(std::max(doubleWildCount_, 0), T::ReelCount * T::RowCount);
    for (int i = 0; i < count; ++i) {
        int reel = 0, row = 1;
        do {
            reel = static_cast<int>(RandomUInt32() % T::ReelCount);
            row = 1 + static_cast<int>(RandomUInt32() % T::RowCount);
        } while (taken[reel][row]);
        taken[reel][row] = true;
        auto drop = std::make_unique<DoubleWildDrop>();
        drop->reel = reel;
        drop->row = row;
        drop->image.SetTexture(Gfx(T::SymbolImages[T::SymDoubleWild]));
        // From a random point of a random edge of the screen.
        float x = static_cast<float>(RandomFraction());
        float y = static_cast<float>(RandomFraction());
        // The two low bits pick one of four edges. One coordinate is replaced by a point 65 pixels
        // outside the 1024 by 768 screen, and the other keeps its random value.
        switch (RandomUInt32() & 3) {
        case 0:
            y = -0.0846354f;
            break;
        case 1:
            x = 1.0634766f;
            break;
        case 2:
            y = 1.0846354f;
            break;
        default:
            x = -0.0634766f;
            break;
        }
        drop->image.SetPosition(x, y);
        const VarnixPoint& cell = layout_.cellCentres[reel][row];
        drop->image.MoveToAtSpeed(cell.x, cell.y, PlaysItself() ? InstantDropSpeed : DropSpeed);
        doubleWilds_.push_back(std::move(drop));
    }
}

void VideoSlotFarrowind::UpdateDoubleWilds() {
    for (std::unique_ptr<DoubleWildDrop>& drop : doubleWilds_) {
        drop->image.Update();
        // State 1 means in flight. Moving on to 2 makes each wild land, sound and count just once.
        if (drop->state == 1 && !drop->image.IsMoving()) {
            // The landing sounds climb with each 2X wild of the spin.
            drop->state = 2;
            // The first wild plays level 1 and the fifth level 5; further ones stay at 5.
            PlayOwnSound("ZelkLevel" + std::to_string(std::min(doubleWildsLanded_, 4) + 1) + ".ogg");
            ++doubleWildsLanded_;
        }
    }
}

// Puts the wilds still flying on their cells and leaves the landing itself to UpdateDoubleWilds,
// so sounds and counts work as in a normal landing. This needs IsMoving to be false after
// SetPosition.
void VideoSlotFarrowind::LandDoubleWildsNow() {
    for (std::unique_ptr<DoubleWildDrop>& drop : doubleWilds_) {
        if (drop->state != 1) continue;
        const VarnixPoint& cell = layout_.cellCentres[drop->reel][drop->row];
        drop->image.SetPosition(cell.x, cell.y);
    }
    UpdateDoubleWilds();
}

bool VideoSlotFarrowind::IsDoubleWildFlying() const {
    for (const std::unique_ptr<DoubleWildDrop>& drop : doubleWilds_)
        if (drop->state == 1) return true;
    return false;
}

// The wilds must land first, so that none is still in flight when the engine evaluates the spin.
void VideoSlotFarrowind::EvaluateFreeSpinAtOnce() {
    LandDoubleWildsNow();
    Base::EvaluateFreeSpinAtOnce();
}

// --- the end and leaving ---------------------------------------------------------------------------------------------

void VideoSlotFarrowind::OnFreeSpinsFinishing() {
    if (VarnixSample* loop = GetOwnSample("Zelk2XWildLoop.ogg"))
        if (loop->IsPlaying()) loop->FadeOut(DoubleWildLoopFadeMs, -1, FadeEndStop);
    CurrentMeter() = 0;
    multiplierDisplay_.StopScalePulse();
    // Fading from the present alpha keeps the display hidden for the kinds that did not show it.
    multiplierDisplay_.FadeFromTo(multiplierDisplay_.GetAlpha(), 0.0f, T::FreePlateFadeMs);
    freeGlowPlate_.StopAlphaPulse();
    freeGlowPlate_.FadeFromTo(freeGlowPlate_.GetAlpha(), 0.0f, T::FreePlateFadeMs);
}

void VideoSlotFarrowind::OnFreeSpinsEnded() {
    // The round goes into its kind's block (both the round's end and leaving come here once).
    const int kind = freeGameKind_ >= 0 && freeGameKind_ < T::KindCount ? freeGameKind_ : 0;
    // The kinds' blocks lie 24 apart, so kind 2 records at KindBlockOffset + 48. The range check
    // above keeps the index inside the blocks.
    RecordFeatureRound(static_cast<size_t>(T::KindBlockOffset + 24 * kind), freeSpinTotal_);
    CurrentMeter() = 0;
    doubleWilds_.clear();
    if (developerMode_) Platform::LogLine("Dev Mode: Farrowind free games paid " + std::to_string(freeSpinTotal_));
}

bool VideoSlotFarrowind::PlayOwedFeatureAtOnce() {
    // The engine has landed a spin still turning; the pour is decided by the meter: the kind takes its
    // final band at once.
    if (phase_ == PhaseFreeSpinsTriggered && !inFreeSpins_ && introState_ >= IntroTriggered &&
        introState_ < IntroFadingOut) {
        FinishIntroAtOnce();
        return true;
    }
    return Base::PlayOwedFeatureAtOnce();
}

// --- every frame on the reels ----------------------------------------------------------------------------------------

void VideoSlotFarrowind::UpdateReelScreen() {
    if (phase_ == PhaseFreeSpinsTriggered) UpdateSlag();
    leftBrush_.Update();
    rightBrush_.Update();
    glowPlate_.Update();
    freeGlowPlate_.Update();
    // Runs in each phase, the intro included: IntroErupting waits for the fireballs to finish and
    // would hang if they stood still.
    UpdateFireballs();
    // The same condition as in DrawForeground, so the display moves only while it is drawn.
    if (inFreeSpins_ || phase_ == PhaseFreeSpinsEnded) multiplierDisplay_.Update();
    if (demonPlateMovie_ && (inFreeSpins_ || phase_ == PhaseFreeSpinsTriggered)) demonPlateMovie_->Update();
}
