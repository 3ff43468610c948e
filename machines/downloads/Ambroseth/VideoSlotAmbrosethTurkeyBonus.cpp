// VideoSlotAmbroseth: the turkey bonus. Every turkey cell of reels 1 and 5 showing a turkey is
// revealed in cell order: its symbol movie plays (with a hen call or a gobble), then a turkey flies in
// from the side of its reel carrying a label of 1, 2 or 3 free spins; on arrival the label drops and
// fades while the turkey flies on; once the label has faded its spins are counted. When no turkey is
// left the free spins start with the spins earned.
#include "machines/downloads/Ambroseth/VideoSlotAmbroseth.h"

#include "engine/VarnixColour.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "platform/Clock.h"
#include "platform/Log.h"

namespace T = VideoSlotAmbrosethTables;

void VideoSlotAmbroseth::MarkWaitingTurkeys() {
    for (int cell = 0; cell < T::TurkeyCellCount; ++cell) {
        TurkeyReveal& r = turkeyReveals_[cell];
        r.state = IsTurkey(TurkeyCellSymbol(cell)) ? TurkeyWaiting : TurkeyAbsent;
        r.freeSpins = 0;
        r.turkey.SetAlpha(0.0f);
        r.label.SetAlpha(0.0f);
    }
    freeSpinsEarned_ = 0;
    currentTurkey_ = 0;
}

void VideoSlotAmbroseth::StartInGameBonus() {
    if (developerMode_) Platform::LogLine("Dev Mode: Ambroseth turkey bonus started");
    MarkWaitingTurkeys();
    turkeyBonusState_ = TurkeyBonusShowingSymbol;
    SelectNextTurkey();
}

void VideoSlotAmbroseth::SelectNextTurkey() {
    int found = -1;
    for (int i = currentTurkey_; i < T::TurkeyCellCount && found < 0; ++i)
        if (turkeyReveals_[i].state == TurkeyWaiting) found = i;
    if (found < 0) {
        turkeyBonusState_ = TurkeyBonusIdle;
        EndInGameBonusScreen();
        return;
    }
    currentTurkey_ = found;
    turkeyBonusState_ = TurkeyBonusShowingSymbol;
    const int32_t symbol = TurkeyCellSymbol(found);
    if (symbol >= 0 && symbol < AnimationCount) animations_[symbol].Rewind();
    symbolMovieFrame_ = 0;
    if (found % 2 == 0) {
        const uint32_t n = RandomUInt32() & 1u;
        PlayOwn(henSamples_[n].get(), "AmbrosethTurkeyHen" + std::to_string(n + 1) + ".ogg");
    } else {
        const uint32_t n = RandomUInt32() % 3u;
        PlayOwn(gobbleSamples_[n].get(), "AmbrosethTurkeyTomGobble" + std::to_string(n + 1) + ".ogg");
    }
}

void VideoSlotAmbroseth::StartTurkeyFlight() {
    TurkeyReveal& r = turkeyReveals_[currentTurkey_];
    r.state = TurkeyFlyingIn;
    r.image = static_cast<int32_t>(RandomUInt32() % 3u);
    r.freeSpins = static_cast<int32_t>(RandomUInt32() % 3u) + 1;
    const bool reelOne = currentTurkey_ % 2 == 0;
    r.turkey.SetAlpha(1.0f);
    r.turkey.SetTexture(turkeyImageNames_[r.image]);
    r.turkey.SetFlipX(reelOne);
    const float y = static_cast<float>((RandomFraction() * 131.0 + 190.0) / 768.0);
    r.turkey.SetPosition(reelOne ? leftTurkeyStart_.x : rightTurkeyStart_.x, y);
    r.label.SetAlpha(1.0f);
    r.label.SetTexture(plusFreeSpinsImageNames_[r.freeSpins - 1]);
    r.label.SetPosition(r.turkey.x, r.turkey.y);
    const float speed = Insta() ? T::InstaTurkeySpeed : T::TurkeySpeed;
    r.label.MoveToAtSpeed(0.5f, y + 110.0f / 768.0f, speed);
    r.turkey.MoveToAtSpeed(0.5f, y + 110.0f / 768.0f, speed);
    const uint32_t n = RandomUInt32() & 3u;
    PlayOwn(flyOverSamples_[n].get(), "AmbrosethTurkeyFlyOver" + std::to_string(n + 1) + ".ogg");
}

void VideoSlotAmbroseth::OnTurkeyArrived(int index) {
    TurkeyReveal& r = turkeyReveals_[index];
    const uint32_t dropMs = Insta() ? T::InstaLabelDropMs : T::LabelDropMs;
    const float speed = Insta() ? T::InstaTurkeySpeed : T::TurkeySpeed;
    r.label.MoveTo(0.5f, r.label.y + 200.0f / 768.0f, dropMs);
    r.label.FadeFromTo(1.0f, 0.0f, T::LabelFadeMs);
    // A hen's turkey flies on to the right, a tom's to the left.
    const float x = index % 2 == 0 ? rightTurkeyStart_.x : leftTurkeyStart_.x;
    r.turkey.MoveToAtSpeed(x, r.turkey.y + 110.0f / 768.0f, speed);
}

void VideoSlotAmbroseth::UpdateInGameBonusScreen() {
    // The developer's insta-spin and auto play finish the bonus at once, by the body leaving uses.
    if (Insta() && turkeyBonusState_ != TurkeyBonusIdle) {
        PlayTurkeyBonusAtOnce();
        return;
    }
    int busy = 0;
    for (int i = 0; i < T::TurkeyCellCount; ++i) {
        TurkeyReveal& r = turkeyReveals_[i];
        if (r.state == TurkeyFlyingIn || r.state == TurkeyLeaving) ++busy;
        if (r.turkey.IsAnimating()) ++busy;
        if (r.label.IsAnimating()) ++busy;
        if (r.state == TurkeyFlyingIn && r.turkey.GetProgress() >= 1.0f) {
            r.state = TurkeyLeaving;
            OnTurkeyArrived(i);
        } else if (r.state == TurkeyLeaving && r.turkey.GetProgress() >= 1.0f && !r.label.IsAnimating()) {
            r.state = TurkeyDone;
            r.turkey.SetAlpha(0.0f);
            freeSpinsEarned_ += r.freeSpins;
        }
        r.turkey.Update();
        r.label.Update();
    }
    switch (turkeyBonusState_) {
    case TurkeyBonusShowingSymbol: {
        if (!Insta()) {
            const int32_t symbol = TurkeyCellSymbol(currentTurkey_);
            if (symbol >= 0 && symbol < AnimationCount) {
                SpriteAnimation& movie = animations_[symbol];
                // A looping movie that went back to an earlier frame has passed its last one between
                // two frames of the game: it has played through.
                const int frame = movie.GetCurrentFrame();
                const bool wrapped = frame < symbolMovieFrame_;
                symbolMovieFrame_ = frame;
                if (!wrapped && frame < movie.GetFrameCount() - 1) {
                    movie.Update();
                    return;
                }
            }
        }
        turkeyBonusState_ = TurkeyBonusFlying;
        StartTurkeyFlight();
        break;
    }
    case TurkeyBonusFlying:
        if (busy == 0)
            SelectNextTurkey();
        else
            stateTimer_ = timeGetTime();
        break;
    default:
        break;
    }
}

std::string VideoSlotAmbroseth::GetBonusStatusLine() const {
    return "Free Spins Earned:" + std::to_string(freeSpinsEarned_);
}

void VideoSlotAmbroseth::DrawInGameBonusScreen() {
    DrawReelPlate();
    if (statusText_) {
        statusText_->SetTextColour(VarnixColour(0.0f, 1.0f, 0.0f, 1.0f));
        statusText_->SetText(GetBonusStatusLine());
        statusText_->Draw(nullptr, -1);
    }
    DrawCaseBackground();
    DrawExtraAnimations();
    DrawCaseButtons();
    DrawUnderReelsHook();
    DrawReelSymbols();
    if (turkeyBonusState_ == TurkeyBonusShowingSymbol) {
        const int cell = currentTurkey_;
        const int32_t symbol = TurkeyCellSymbol(cell);
        if (symbol >= 0 && symbol < AnimationCount)
            animations_[symbol].DrawAtPoint(layout_.cellCentres[T::TurkeyCellReel(cell)][T::TurkeyCellRow(cell)],
                                            nullptr, -1);
    }
    DrawSavedReels();
    DrawReelOverlay();
    DrawPaylines();
    DrawAfterPaylinesHook();
    DrawMeters();
    DrawOverlayImages();
    DrawInsertMoneyPanel();
    DrawPlayerFrames();
    DrawForeground();
    DrawJackpotVideo();
    DrawHandPay();
    for (TurkeyReveal& r : turkeyReveals_) {
        r.turkey.Draw(-1, 0.0f);
        r.label.Draw(-1, 0.0f);
    }
}

void VideoSlotAmbroseth::EndInGameBonusScreen() {
    freeSpinsLeft_ = freeSpinsEarned_;
    for (VarnixMovingTexture& overlay : multiplierOverlays_)
        overlay.SetAlpha(0.0f);
    if (developerMode_) Platform::LogLine("Dev Mode: Ambroseth free spins earned " + std::to_string(freeSpinsEarned_));
    // The reel screen, the free-spin input, the trigger with its "Free Spins Paid:" record on reels 1
    // and 5; the free spins start once the trigger has shown.
    StartFreeSpinsFromInGameBonus();
}

void VideoSlotAmbroseth::FinishTurkeyBonusNow() {
    for (TurkeyReveal& r : turkeyReveals_) {
        if (r.state == TurkeyWaiting) {
            r.image = static_cast<int32_t>(RandomUInt32() % 3u);
            r.freeSpins = static_cast<int32_t>(RandomUInt32() % 3u) + 1;
        }
        if (r.state == TurkeyWaiting || r.state == TurkeyFlyingIn || r.state == TurkeyLeaving)
            freeSpinsEarned_ += r.freeSpins;
        if (r.state != TurkeyAbsent) r.state = TurkeyDone;
        r.turkey.SetAlpha(0.0f);
        r.label.SetAlpha(0.0f);
    }
    turkeyBonusState_ = TurkeyBonusIdle;
}

void VideoSlotAmbroseth::PlayTurkeyBonusAtOnce() {
    FinishTurkeyBonusNow();
    EndInGameBonusScreen();
}
