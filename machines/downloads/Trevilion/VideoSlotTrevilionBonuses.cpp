// VideoSlotTrevilion's three on-reels bonuses: their start (every draw made there, in ball, target
// or puck order), the player's choices, the steps of each state, their end (record, statistics,
// the way back to the reels) and the playing out at once when the player leaves.
#include "machines/downloads/Trevilion/VideoSlotTrevilion.h"

#include "engine/GUIEvent.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixButton.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <algorithm>

namespace T = VideoSlotTrevilionTables;

namespace {

// Puts the tween at 0 and sends its x to 1 over ms milliseconds. Every state that fades restarts
// its tween this way on entry, so one tween can serve several states in turn and TweenDone
// measures the current one.
void StartTween(MoveableItem& tween, uint32_t ms) {
    tween.SetPosition(0.0f, 0.0f);
    tween.MoveTo(1.0f, 0.0f, ms);
}

// True once the tween has finished; otherwise it moves on.
bool TweenDone(MoveableItem& tween) {
    // A finished tween is left alone, so this can be called frame after frame while a state goes
    // on waiting for something else, such as a pause after the tween.
    if (tween.GetProgress() >= 1.0f) return true;
    tween.Update();
    return false;
}

// True once the movie has stopped (a movie not opened never holds a bonus up); otherwise it moves on.
bool MovieDone(VarnixBinkVideo* movie) {
    if (!movie || !movie->IsOpen() || !movie->IsPlaying()) return true;
    movie->Update();
    return false;
}

// Goes back to the first frame before playing, because one movie can be needed several times
// within a bonus, for example when two B-Ball shots have the same outcome. A null movie is
// skipped, and MovieDone then reports it as finished at once.
void RestartMovie(VarnixBinkVideo* movie) {
    if (!movie) return;
    movie->ShowFrame(0);
    movie->Play(false);
}

// Gives the name for the developer log; any kind that is neither B-Ball nor soccer comes out as
// "Hockey", matching the default branch of StartInGameBonus.
const char* BonusName(int kind) {
    return kind == T::BBallBonus ? "B-Ball" : kind == T::SoccerBonus ? "Soccer" : "Hockey";
}

// Lets the game steps set texts without checking whether a label exists.
void SetLabel(const std::unique_ptr<VarnixTextArea>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// Whether the mouse lies in a rectangle given in pixels of the 1024 x 768 layout.
bool IsMouseInPixelRect(const VarnixPoint& mouse, const float (&rect)[4]) {
    // Position and size are both scaled to fractions of the screen, the units the mouse is
    // compared in: x 512 becomes 0.5 and y 384 becomes 0.5. The rectangle is x, y, width, height,
    // not two corners.
    return IsPointInRect(mouse.x, mouse.y, rect[0] / 1024.0f, rect[1] / 768.0f, rect[2] / 1024.0f, rect[3] / 768.0f);
}

} // namespace

// Plays one of the machine's own sounds and records its name. A null sample is ignored, and a
// sample without an entry in ownSampleNames_ is still heard but leaves no record.
void VideoSlotTrevilion::PlayOwn(VarnixSample* sample) {
    if (!sample) return;
    sample->Play(100);
    const auto found = ownSampleNames_.find(sample);
    if (found == ownSampleNames_.end()) return;
    // Only the latest sounds are kept: a long run of spins plays fifteen landings each.
    ownSoundsPlayed_.Record(found->second);
}

// Opens the bonus held in activeBonus_, which must be set beforehand. The total is cleared before
// the bonus's own start runs, since StartBBall puts a minimum win into it that a later reset would
// wipe out.
void VideoSlotTrevilion::StartInGameBonus() {
    inGameBonusTotal_ = 0;
    // The shoot buttons stay off for all three bonuses here; B-Ball switches them on itself once
    // its fade-in has ended.
    for (auto& button : bballShootButtons_) {
        if (!button) continue;
        button->SetActive(false);
        button->SetInputEnabled(false);
    }
    VarnixSample* ambience = nullptr;
    // The ambience picked here loops until the matching Finish method fades it out, so the two
    // must name the same sample. B-Ball shares the hockey crowd.
    switch (activeBonus_) {
    case T::BBallBonus:
        StartBBall();
        ambience = hockeyCrowdSample_.get();
        break;
    case T::SoccerBonus:
        StartSoccer();
        ambience = soccerCrowdSample_.get();
        break;
    default:
        StartHockey();
        ambience = hockeyCrowdSample_.get();
        break;
    }
    if (ambience) ambience->FadeIn(500, 100, FadeInPlayLooped);
    if (bonusMusicSample_) bonusMusicSample_->FadeIn(500, 100, FadeInPlayLooped);
    if (developerMode_)
        Platform::LogLine(std::string("Dev Mode: Trevilion ") + BonusName(activeBonus_) + " bonus opened");
}

void VideoSlotTrevilion::LogBonusPaid() {
    if (developerMode_)
        Platform::LogLine(std::string("Dev Mode: Trevilion ") + BonusName(activeBonus_) + " bonus paid " +
                          std::to_string(inGameBonusTotal_));
}

// Called to advance the open bonus: it hands over to the Update method of that bonus, which does
// the work of the current state and changes bonusState_ when its wait is over.
void VideoSlotTrevilion::UpdateInGameBonusScreen() {
    if (developerMode_ && (instaSpin_ || autoPlay_)) {
        // The developer's insta-spin and auto play play the bonus out at once.
        PlayBonusAtOnce();
        return;
    }
    switch (activeBonus_) {
    case T::BBallBonus:
        UpdateBBall();
        break;
    case T::SoccerBonus:
        UpdateSoccer();
        break;
    case T::HockeyBonus:
        UpdateHockey();
        break;
    default:
        break;
    }
}

// Plain function for the GUI to call; the context is the machine itself, and a null one is
// ignored.
void VideoSlotTrevilion::BonusInputCallback(void* context, GUIEvent event) {
    if (context) static_cast<VideoSlotTrevilion*>(context)->OnBonusInput(event);
}

// Takes the player's choice in soccer and hockey when the left button is released. B-Ball choices
// come through BBallShootButtonCallback instead. Releases in any state but the two pick states do
// nothing.
void VideoSlotTrevilion::OnBonusInput(const GUIEvent& event) {
    if (event.eventCode != GUIEventLeftReleased) return;
    const VarnixPoint mouse = GetMousePosition();
    if (activeBonus_ == T::SoccerBonus && bonusState_ == SoccerPick) {
        // The first open target under the mouse wins, in the same order as the highlight in
        // UpdateSoccer, so the target kicked is the one shown as selected even if rectangles
        // overlap.
        for (int k = 0; k < 5; ++k)
            if (soccerTargetOpen_[k] && IsMouseInPixelRect(mouse, SoccerTargetRects[k])) {
                KickTarget(k);
                return;
            }
    } else if (activeBonus_ == T::HockeyBonus && bonusState_ == HockeyPick) {
        for (int k = 0; k < 5; ++k) {
            // The pucks lie in the cells GetCellRect gives for k and 3. UpdateHockey tests the
            // same cells for its highlight, so a change to one test has to be made to both.
            VarnixRect cell;
            GetCellRect(cell, k, 3);
            if (!hockeyPuckShot_[k] && IsPointInRect(mouse.x, mouse.y, cell.x, cell.y, cell.width, cell.height)) {
                ShootPuck(k);
                return;
            }
        }
    }
}

// --- B-Ball ----------------------------------------------------------------------------------------------

void VideoSlotTrevilion::StartBBall() {
    bonusState_ = BBallFadeIn;
    bballCurrentBall_ = -1;
    bballLastMade_ = -1;
    bballMakes_ = 0;
    // One total bet is the least this bonus pays: it stands if the first shot misses, and the
    // first make replaces it.
    inGameBonusTotal_ = TotalBet();
    for (int k = 0; k < 5; ++k) {
        bballBallShot_[k] = 0;
        // Outcomes 0 and 1 are two kinds of make and 2 is a miss, so about two balls in three go
        // in. The value also picks the shot movie.
        bballShotOutcome_[k] = static_cast<int32_t>(RandomUInt32() % 3u);
        bballLabelTexts_[k].clear();
        SetLabel(bballMultiplierLabels_[k], std::string());
    }
    StartTween(bballFadeTween_, 750);
}

void VideoSlotTrevilion::BBallShootButtonCallback(void* context, GUIEvent event) {
    if (!context || event.eventCode != GUIEventClicked) return;
    auto* machine = static_cast<VideoSlotTrevilion*>(context);
    const std::string prefix = "BBallShootButton";
    // The name must be the prefix plus exactly one character, which is the ball index:
    // "BBallShootButton3" gives ball 3. A character outside 0 to 4 gets through here and is
    // refused by the range check in BBallShoot.
    if (event.controlName.size() != prefix.size() + 1 || event.controlName.compare(0, prefix.size(), prefix) != 0)
        return;
    machine->BBallShoot(event.controlName.back() - '0');
}

// A ball in flight still counts as left, because it is marked as shot in BBallShotLanded and not
// when it is thrown.
int VideoSlotTrevilion::CountBallsLeft() const {
    return static_cast<int>(std::count(std::begin(bballBallShot_), std::end(bballBallShot_), 0));
}

// Throws one ball, and returns false without changing anything if the bonus, the state or the ball
// does not allow it. PlayBonusAtOnce relies on that refusal to find the first free ball by trying
// each in turn.
bool VideoSlotTrevilion::BBallShoot(int ball) {
    if (activeBonus_ != T::BBallBonus || bonusState_ != BBallAim || ball < 0 || ball > 4 || bballBallShot_[ball])
        return false;
    // Leaving the aim state comes first in effect: the ball is not yet marked as shot, so it is
    // the state that blocks a second throw while the movie runs.
    bonusState_ = BBallShot;
    bballCurrentBall_ = ball;
    const int outcome = bballShotOutcome_[ball];
    RestartMovie(bballShotMovies_[outcome].get());
    PlayOwn(outcome == 0   ? bballMakeSamples_[0].get()
            : outcome == 1 ? bballMakeSamples_[1].get()
                           : bballMissSample_.get());
    if (VarnixButton* button = bballShootButtons_[ball].get()) {
        button->SetInputEnabled(false);
        button->SetActive(false);
    }
    return true;
}

// Settles the ball in flight. A make raises the win and lets play go on while balls are left; a
// miss goes to the closing pause, so the first miss ends the bonus with the win reached so far.
void VideoSlotTrevilion::BBallShotLanded() {
    const int ball = bballCurrentBall_;
    bballBallShot_[ball] = 1;
    if (bballShotOutcome_[ball] != 2) {
        PlayOwn(crowdCheerSamples_[RandomUInt32() & 1u].get());
        ++bballMakes_;
        bballLastMade_ = ball;
        bonusState_ = BBallMakeShown;
        const int n = std::clamp(bballMakes_, 1, 5);
        // The win is replaced, not added to: it is the bet times the table entry for the number of
        // makes. After the third make it is the bet times BBallMultipliers[2], and the earlier two
        // entries no longer count.
        inGameBonusTotal_ = TotalBet() * T::BBallMultipliers[n - 1];
        bballLabelTexts_[ball] = std::to_string(T::BBallMultipliers[n - 1]) + ":";
        SetLabel(bballMultiplierLabels_[ball], bballLabelTexts_[ball]);
        PlayOwn(bballMultSamples_[n - 1].get());
        StartTween(bballFadeTween_, 500);
    } else {
        PlayOwn(crowdBooSamples_[RandomUInt32() & 1u].get());
        bonusState_ = BBallPause;
        stateTimer_ = timeGetTime();
    }
}

// Closes the bonus. The total is recorded, logged and added as a win before EndInGameBonusScreen
// leaves the bonus.
void VideoSlotTrevilion::FinishBBall() {
    if (hockeyCrowdSample_) hockeyCrowdSample_->FadeOut(500, -1, FadeEndStop);
    bballPlayedThisSpin_ = 1;
    for (auto& button : bballShootButtons_) {
        if (!button) continue;
        button->SetInputEnabled(false);
        button->SetActive(false);
    }
    RecordInGameBonusStats();
    LogBonusPaid();
    AddWin(MakeFeatureWin(T::SymbolBasketballHoop));
    EndInGameBonusScreen();
}

void VideoSlotTrevilion::UpdateBBall() {
    // The time is read once per call, and waits compare unsigned differences, which stay right
    // when the millisecond counter wraps round to zero.
    const uint32_t now = timeGetTime();
    switch (bonusState_) {
    case BBallFadeIn:
        if (!TweenDone(bballFadeTween_)) return;
        bonusState_ = BBallAim;
        // All five buttons come on together once. Later returns to the aim state need not touch
        // them, as each throw switches off just its own button and BBallShoot refuses clicks in
        // other states.
        for (auto& button : bballShootButtons_) {
            if (!button) continue;
            button->SetInputEnabled(true);
            button->SetActive(true);
        }
        break;
    case BBallShot:
        if (!MovieDone(bballShotMovies_[bballShotOutcome_[bballCurrentBall_]].get())) return;
        BBallShotLanded();
        break;
    case BBallMakeShown:
        if (!TweenDone(bballFadeTween_)) return;
        // With a ball left the player aims again; after the fifth make there is nothing to throw,
        // so the bonus takes the same closing pause as a miss.
        if (CountBallsLeft() > 0) {
            bonusState_ = BBallAim;
            bballCurrentBall_ = -1;
        } else {
            bonusState_ = BBallPause;
            stateTimer_ = now;
        }
        break;
    case BBallPause:
        if (now - stateTimer_ <= 1000) return;
        bonusState_ = BBallFadeOut;
        StartTween(bballFadeTween_, 500);
        break;
    case BBallFadeOut:
        if (!TweenDone(bballFadeTween_)) return;
        FinishBBall();
        break;
    default:
        break;
    }
}

// --- Soccer ----------------------------------------------------------------------------------------------

void VideoSlotTrevilion::StartSoccer() {
    bonusState_ = SoccerFadeIn;
    const int64_t bet = TotalBet();
    for (int k = 0; k < 5; ++k) {
        // The last reveal may have left a label in the grey font, so the normal one is set again.
        if (soccerPrizeLabels_[k] && soccerFinalFont_) soccerPrizeLabels_[k]->SetFont(soccerFinalFont_.get());
        soccerTargetOpen_[k] = 1;
        soccerTargetDoubled_[k] = 0;
        // One target in five is a hit. A hit does not decide whether the target pays, only that
        // its prize is doubled; the others pay their prize once.
        soccerTargetHit_[k] = RandomUInt32() % 5u == 0 ? 1 : 0;
        // The low three bits give 0 to 7, so a prize is 1 to 8 bets: with a bet of 20 and a draw
        // of 5 it is 6 * 20 = 120. The product is made in 64 bits, but the result has to fit in
        // 32.
        soccerTargetPrize_[k] = static_cast<int32_t>((static_cast<int64_t>(RandomUInt32() & 7u) + 1) * bet);
    }
    soccerSelectedTarget_ = -1;
    soccerKicksLeft_ = 3;
    soccerScaleTween_.SetPosition(0.0f, 0.0f);
    StartTween(soccerFadeTween_, 750);
}

// Spends one of the three kicks on an open target. It returns false and changes nothing when the
// kick is not allowed, so callers may try targets in turn.
bool VideoSlotTrevilion::KickTarget(int target) {
    if (activeBonus_ != T::SoccerBonus || bonusState_ != SoccerPick || target < 0 || target > 4 ||
        !soccerTargetOpen_[target])
        return false;
    --soccerKicksLeft_;
    bonusState_ = SoccerKick;
    soccerSelectedTarget_ = target;
    PlayOwn(soccerKickSamples_[RandomUInt32() % 3u].get());
    if (soccerTargetHit_[target]) {
        RestartMovie(soccerHitMovies_[target].get());
        PlayOwn(soccerHitTargetSamples_[RandomUInt32() % 3u].get());
    } else {
        // The choice of miss movie is kept, because UpdateSoccer has to wait for the very movie
        // started here.
        soccerMissMovie_ = static_cast<int32_t>(RandomUInt32() & 1u);
        RestartMovie(soccerMissMovies_[soccerMissMovie_].get());
        PlayOwn(soccerMissSamples_[RandomUInt32() % 3u].get());
    }
    return true;
}

// Shows the undoubled prize when the kick movie is over. Nothing is added to the total yet; that
// happens in SoccerPrizeCollected, or in SoccerDoublingDone for a hit.
void VideoSlotTrevilion::SoccerKickLanded() {
    const int k = soccerSelectedTarget_;
    bonusState_ = SoccerPrizeShown;
    PlayOwn(soccerTargetHit_[k] ? crowdCheerSamples_[RandomUInt32() & 1u].get()
                                : crowdBooSamples_[RandomUInt32() & 1u].get());
    StartTween(soccerFadeTween_, 750);
    const int64_t prize = soccerTargetPrize_[k];
    const int64_t bet = TotalBet();
    // The spoken credit sound has three steps by prize in bets: below 3, from 3, and from 4 up.
    // With a bet of 10, a prize of 30 picks index 1 and one of 40 picks index 2.
    PlayOwn(soccerCreditsSamples_[prize >= 4 * bet ? 2 : prize >= 3 * bet ? 1 : 0].get());
    SetLabel(soccerPrizeLabels_[k], std::to_string(prize));
}

// Splits the path after a prize is shown. A hit goes through the doubling states, which add the
// prize and close the target later; otherwise both are done here at once.
void VideoSlotTrevilion::SoccerPrizeCollected() {
    const int k = soccerSelectedTarget_;
    if (soccerTargetHit_[k]) {
        PlayOwn(soccerCountUpSample_.get());
        bonusState_ = SoccerDoubling;
        StartTween(soccerCountTween_, 1000);
        soccerScaleTween_.SetPosition(0.25f, 0.0f);
        soccerScaleTween_.MoveTo(0.5f, 0.0f, 500);
        return;
    }
    inGameBonusTotal_ += soccerTargetPrize_[k];
    soccerTargetOpen_[k] = 0;
    SoccerNextKickOrFinish();
}

void VideoSlotTrevilion::SoccerDoublingDone() {
    // The whole doubled prize is added in one step, since SoccerPrizeCollected added nothing for a
    // hit: a prize of 60 adds 120.
    inGameBonusTotal_ += 2 * static_cast<int64_t>(soccerTargetPrize_[soccerSelectedTarget_]);
    SetLabel(soccerPrizeLabels_[soccerSelectedTarget_], std::to_string(2 * soccerTargetPrize_[soccerSelectedTarget_]));
    soccerScaleTween_.SetPosition(0.5f, 0.0f);
    soccerScaleTween_.MoveTo(0.25f, 0.0f, 500);
    bonusState_ = SoccerDoubled;
}

// Expects the target just played to be closed already. Otherwise it could be kicked again, or be
// shown in grey among the unpicked ones.
void VideoSlotTrevilion::SoccerNextKickOrFinish() {
    if (soccerKicksLeft_ > 0) {
        bonusState_ = SoccerPick;
        soccerSelectedTarget_ = -1;
        return;
    }
    bonusState_ = SoccerReveal;
    // Three kicks each close one target, so two are still open here. Their values are shown in
    // grey and are not added to the total.
    for (int k = 0; k < 5; ++k)
        if (soccerTargetOpen_[k] && soccerPrizeLabels_[k]) {
            if (soccerFinalFontGrey_) soccerPrizeLabels_[k]->SetFont(soccerFinalFontGrey_.get());
            soccerPrizeLabels_[k]->SetText(std::to_string(GetSoccerRevealValue(k)));
        }
    SetLabel(soccerTotalLabel_, std::to_string(inGameBonusTotal_));
    StartTween(soccerFadeTween_, 750);
}

void VideoSlotTrevilion::FinishSoccer() {
    if (soccerCrowdSample_) soccerCrowdSample_->FadeOut(500, -1, FadeEndStop);
    RecordInGameBonusStats();
    LogBonusPaid();
    AddWin(MakeFeatureWin(T::SymbolSoccerGoal));
    EndInGameBonusScreen();
}

void VideoSlotTrevilion::UpdateSoccer() {
    const uint32_t now = timeGetTime();
    // A state that waits for its tween and then a time counts the time from the tween's end.
    auto tweenThenWait = [&](MoveableItem& tween, uint32_t ms) {
        if (!TweenDone(tween)) {
            stateTimer_ = now;
            return false;
        }
        return now - stateTimer_ > ms;
    };
    switch (bonusState_) {
    case SoccerFadeIn:
        if (!TweenDone(soccerFadeTween_)) return;
        bonusState_ = SoccerPick;
        soccerSelectedTarget_ = -1;
        break;
    case SoccerPick: {
        const VarnixPoint mouse = GetMousePosition();
        // The search stops at the first open target under the mouse, and the sound plays when the
        // selection moves to a new target, not on every frame spent over it.
        int over = -1;
        for (int k = 0; k < 5 && over < 0; ++k)
            if (soccerTargetOpen_[k] && IsMouseInPixelRect(mouse, SoccerTargetRects[k])) over = k;
        if (over >= 0 && over != soccerSelectedTarget_) PlayOwn(mouseOverSample_.get());
        soccerSelectedTarget_ = over;
        break;
    }
    case SoccerKick: {
        const int k = soccerSelectedTarget_;
        VarnixBinkVideo* movie =
            soccerTargetHit_[k] ? soccerHitMovies_[k].get() : soccerMissMovies_[soccerMissMovie_].get();
        if (!MovieDone(movie)) return;
        SoccerKickLanded();
        break;
    }
    case SoccerPrizeShown:
        if (!tweenThenWait(soccerFadeTween_, 500)) return;
        SoccerPrizeCollected();
        break;
    case SoccerDoubling: {
        // Both tweens are asked before the test, because TweenDone also moves them on; joined in
        // one short-circuit condition, the second would stand still while the first runs. The
        // one-second wait then starts from the end of the slower tween.
        const bool scaled = TweenDone(soccerScaleTween_);
        const bool counted = TweenDone(soccerCountTween_);
        if (!scaled || !counted) {
            stateTimer_ = now;
            return;
        }
        if (now - stateTimer_ <= 1000) return;
        SoccerDoublingDone();
        break;
    }
    case SoccerDoubled:
        if (!tweenThenWait(soccerScaleTween_, 500)) return;
        // The target is closed before the next step is chosen, as SoccerNextKickOrFinish reads the
        // open flags. PlayBonusAtOnce repeats these same lines and must be kept in step.
        soccerTargetOpen_[soccerSelectedTarget_] = 0;
        soccerTargetDoubled_[soccerSelectedTarget_] = 1;
        SoccerNextKickOrFinish();
        break;
    case SoccerReveal:
        if (!tweenThenWait(soccerFadeTween_, 500)) return;
        bonusState_ = SoccerTotal;
        StartTween(soccerFadeTween_, 750);
        break;
    case SoccerTotal:
        if (!tweenThenWait(soccerFadeTween_, 1000)) return;
        bonusState_ = SoccerFadeOut;
        StartTween(soccerFadeTween_, 750);
        break;
    case SoccerFadeOut:
        if (!tweenThenWait(soccerFadeTween_, 500)) return;
        FinishSoccer();
        break;
    default:
        break;
    }
}

// --- Hockey ----------------------------------------------------------------------------------------------

void VideoSlotTrevilion::StartHockey() {
    bonusState_ = HockeyFadeIn;
    hockeyPrizeSum_ = 0;
    hockeyMultiplier_ = 1;
    const int64_t bet = TotalBet();
    for (int k = 0; k < 5; ++k) {
        hockeyPuckShot_[k] = 0;
        // Draws of 0, 1 and 2 out of ten mean a save, so three pucks in ten are stopped on
        // average.
        hockeyPuckSaved_[k] = RandomUInt32() % 10u < 3u ? 1 : 0;
        // A prize is 1 to 12 bets: a draw of 4 with a bet of 10 gives 50.
        hockeyPuckPrize_[k] = static_cast<int32_t>((static_cast<int64_t>(RandomUInt32() % 12u) + 1) * bet);
        hockeyPuckMultiplier_[k] = 2;
        hockeyLabelTexts_[k].clear();
        SetLabel(hockeyPrizeLabels_[k], std::string());
    }
    hockeyShotsTaken_ = 0;
    hockeyTotalText_.clear();
    StartTween(hockeyFadeTween_, 750);
    hockeyLabelFadeTween_.SetPosition(0.0f, 0.0f);
    hockeyLabelScaleTween_.SetPosition(0.0f, 0.0f);
    hockeySelectedPuck_ = -1;
    hockeyMovieVariant_ = static_cast<int32_t>(RandomUInt32() & 1u);
}

// Shoots a free puck and counts the shot. The puck is marked as used later, in HockeyFlightDone,
// so until then the state alone keeps it from being shot again. A refused call returns false and
// changes nothing.
bool VideoSlotTrevilion::ShootPuck(int puck) {
    if (activeBonus_ != T::HockeyBonus || bonusState_ != HockeyPick || puck < 0 || puck > 4 || hockeyPuckShot_[puck])
        return false;
    hockeySelectedPuck_ = puck;
    bonusState_ = HockeyShot;
    ++hockeyShotsTaken_;
    // Drawn anew for each shot and kept, so that UpdateHockey waits for the same one of the puck's
    // two movies that is started here.
    hockeyMovieVariant_ = static_cast<int32_t>(RandomUInt32() & 1u);
    if (!hockeyPuckSaved_[puck]) {
        RestartMovie(hockeyScoreMovies_[puck][hockeyMovieVariant_].get());
    } else {
        RestartMovie(hockeyMissMovies_[puck][hockeyMovieVariant_].get());
        PlayOwn(hockeyMissSamples_[RandomUInt32() % 3u].get());
    }
    PlayOwn(hockeyShootSamples_[RandomUInt32() % 3u].get());
    return true;
}

void VideoSlotTrevilion::HockeyShotLanded() {
    const int k = hockeySelectedPuck_;
    if (hockeyPuckSaved_[k]) {
        bonusState_ = HockeySaved;
        PlayOwn(crowdBooSamples_[RandomUInt32() & 1u].get());
        StartTween(hockeyFadeTween_, 500);
        return;
    }
    bonusState_ = HockeyGoal;
    PlayOwn(crowdCheerSamples_[RandomUInt32() & 1u].get());
    PlayOwn(hockeyScoreSample_.get());
    // Shots one to four show the puck's prize. The fifth shows its multiplier, "2:", and its drawn
    // prize is not used.
    hockeyLabelTexts_[k] =
        hockeyShotsTaken_ < 5 ? std::to_string(hockeyPuckPrize_[k]) : std::to_string(hockeyPuckMultiplier_[k]) + ":";
    SetLabel(hockeyPrizeLabels_[k], hockeyLabelTexts_[k]);
    StartTween(hockeyLabelFadeTween_, 500);
    hockeyLabelScaleTween_.SetPosition(1.0f, 0.0f);
    RestartMovie(hockeyGoalMovie_.get());
}

// Books the goal while its label starts to fly. Example with a bet of 10: goals of 30, 50, 10 and
// 120 make a sum of 210, and the fifth goal sets the multiplier to 2, for a total of 420.
void VideoSlotTrevilion::HockeyCount() {
    const int k = hockeySelectedPuck_;
    bonusState_ = HockeyLabelFlight;
    if (hockeyShotsTaken_ >= 5)
        hockeyMultiplier_ = hockeyPuckMultiplier_[k];
    else
        hockeyPrizeSum_ += hockeyPuckPrize_[k];
    inGameBonusTotal_ = static_cast<int64_t>(hockeyPrizeSum_) * hockeyMultiplier_;
    hockeyLabelMoveTween_.SetPosition(HockeyLabelStart[0], HockeyLabelStart[1]);
    hockeyLabelMoveTween_.MoveTo(HockeyLabelTargets[k][0], HockeyLabelTargets[k][1], 750);
    hockeyLabelScaleTween_.SetPosition(1.0f, 0.0f);
    hockeyLabelScaleTween_.MoveTo(0.7f, 0.0f, 750);
}

void VideoSlotTrevilion::HockeySavedTotal() {
    bonusState_ = HockeyTotal;
    // Each goal is worth at least one bet, so a zero sum means the first shot was saved, and one
    // bet is paid. Otherwise the sum so far is kept; no multiplier is applied, as it takes a fifth
    // goal to change it.
    if (hockeyPrizeSum_ == 0) hockeyPrizeSum_ = static_cast<int32_t>(TotalBet());
    inGameBonusTotal_ = hockeyPrizeSum_;
    hockeyTotalText_ = std::to_string(inGameBonusTotal_);
    SetLabel(hockeyTotalLabel_, hockeyTotalText_);
    StartTween(hockeyFadeTween_, 500);
}

void VideoSlotTrevilion::HockeyFlightDone() {
    // The fifth goal leads to the total. Before that, the puck is marked as used only now, and
    // play returns to picking with nothing selected.
    if (hockeyShotsTaken_ >= 5) {
        bonusState_ = HockeyTotal;
        hockeyTotalText_ = std::to_string(inGameBonusTotal_);
        SetLabel(hockeyTotalLabel_, hockeyTotalText_);
        StartTween(hockeyFadeTween_, 500);
        return;
    }
    bonusState_ = HockeyPick;
    hockeyPuckShot_[hockeySelectedPuck_] = 1;
    hockeySelectedPuck_ = -1;
}

void VideoSlotTrevilion::FinishHockey() {
    bonusState_ = 0;
    if (hockeyCrowdSample_) hockeyCrowdSample_->FadeOut(500, -1, FadeEndStop);
    AddWin(MakeFeatureWin(T::SymbolHockeyGoal));
    RecordInGameBonusStats();
    LogBonusPaid();
    EndInGameBonusScreen();
}

void VideoSlotTrevilion::UpdateHockey() {
    const uint32_t now = timeGetTime();
    // The timer is set again on each frame the tween is still running, so the wait of ms
    // milliseconds begins when the tween ends, not when the state does.
    auto tweenThenWait = [&](MoveableItem& tween, uint32_t ms) {
        if (!TweenDone(tween)) {
            stateTimer_ = now;
            return false;
        }
        return now - stateTimer_ > ms;
    };
    switch (bonusState_) {
    case HockeyFadeIn:
        if (!TweenDone(hockeyFadeTween_)) return;
        bonusState_ = HockeyPick;
        hockeySelectedPuck_ = -1;
        break;
    case HockeyPick: {
        const VarnixPoint mouse = GetMousePosition();
        int over = -1;
        for (int k = 0; k < 5 && over < 0; ++k) {
            VarnixRect cell;
            GetCellRect(cell, k, 3);
            if (!hockeyPuckShot_[k] && IsPointInRect(mouse.x, mouse.y, cell.x, cell.y, cell.width, cell.height))
                over = k;
        }
        if (over >= 0 && over != hockeySelectedPuck_) PlayOwn(mouseOverSample_.get());
        hockeySelectedPuck_ = over;
        break;
    }
    case HockeyShot: {
        const int k = hockeySelectedPuck_;
        VarnixBinkVideo* movie = hockeyPuckSaved_[k] ? hockeyMissMovies_[k][hockeyMovieVariant_].get()
                                                     : hockeyScoreMovies_[k][hockeyMovieVariant_].get();
        if (!MovieDone(movie)) return;
        HockeyShotLanded();
        break;
    }
    case HockeyGoal: {
        // The goal movie and the label fade are both moved on every frame, whichever ends first;
        // the half-second hold begins when both are over.
        const bool movieDone = MovieDone(hockeyGoalMovie_.get());
        const bool labelDone = TweenDone(hockeyLabelFadeTween_);
        if (!movieDone || !labelDone) {
            stateTimer_ = now;
            return;
        }
        if (now - stateTimer_ <= 500) return;
        HockeyCount();
        break;
    }
    case HockeySaved:
        if (!tweenThenWait(hockeyFadeTween_, 1000)) return;
        HockeySavedTotal();
        break;
    case HockeyLabelFlight: {
        // Asked separately for the same reason as in the goal state: TweenDone drives the tween,
        // so the label's flight and its shrinking must both be called each frame.
        const bool moved = TweenDone(hockeyLabelMoveTween_);
        const bool scaled = TweenDone(hockeyLabelScaleTween_);
        if (!moved || !scaled) {
            stateTimer_ = now;
            return;
        }
        if (now - stateTimer_ <= 1000) return;
        HockeyFlightDone();
        break;
    }
    case HockeyTotal:
        if (!tweenThenWait(hockeyFadeTween_, 2000)) return;
        bonusState_ = HockeyFadeOut;
        StartTween(hockeyFadeTween_, 500);
        break;
    case HockeyFadeOut:
        if (!TweenDone(hockeyFadeTween_)) return;
        FinishHockey();
        break;
    default:
        break;
    }
}

// --- played out at once (the insta-spin, leaving) -------------------------------------------------------------------------

void VideoSlotTrevilion::PlayBonusAtOnce() {
    // Every step the frames would take, without their waits; a choice not made goes to the first ball,
    // target or puck still free.
    for (int guard = 0; guard < 64 && screen_ == ScreenInGameBonus; ++guard) {
        if (activeBonus_ == T::BBallBonus) {
            switch (bonusState_) {
            case BBallFadeIn:
                bonusState_ = BBallAim;
                break;
            case BBallAim:
                // A loop of refused tries ends at the first ball that can be thrown. The landing
                // step follows on the next pass, without waiting for the movie.
                for (int k = 0; k < 5; ++k)
                    if (BBallShoot(k)) break;
                break;
            case BBallShot:
                BBallShotLanded();
                break;
            case BBallMakeShown:
                bonusState_ = CountBallsLeft() > 0 ? BBallAim : BBallPause;
                break;
            // The closing states, pause and fade-out, no longer change the win, so they are
            // skipped and the bonus is finished directly.
            default:
                FinishBBall();
                return;
            }
        } else if (activeBonus_ == T::SoccerBonus) {
            switch (bonusState_) {
            case SoccerFadeIn:
                bonusState_ = SoccerPick;
                break;
            case SoccerPick:
                for (int k = 0; k < 5; ++k)
                    if (KickTarget(k)) break;
                break;
            case SoccerKick:
                SoccerKickLanded();
                break;
            case SoccerPrizeShown:
                SoccerPrizeCollected();
                break;
            case SoccerDoubling:
                SoccerDoublingDone();
                break;
            case SoccerDoubled:
                soccerTargetOpen_[soccerSelectedTarget_] = 0;
                soccerTargetDoubled_[soccerSelectedTarget_] = 1;
                SoccerNextKickOrFinish();
                break;
            // Reveal, total and fade-out are display alone; the last prize was added before
            // SoccerNextKickOrFinish entered the reveal.
            default:
                FinishSoccer();
                return;
            }
        } else {
            switch (bonusState_) {
            case HockeyFadeIn:
                bonusState_ = HockeyPick;
                break;
            case HockeyPick:
                for (int k = 0; k < 5; ++k)
                    if (ShootPuck(k)) break;
                break;
            case HockeyShot:
                HockeyShotLanded();
                break;
            case HockeyGoal:
                HockeyCount();
                break;
            // A save still goes through HockeySavedTotal, which sets the minimum win of one bet;
            // finishing straight from here would pay nothing after a saved first shot.
            case HockeySaved:
                HockeySavedTotal();
                break;
            case HockeyLabelFlight:
                HockeyFlightDone();
                break;
            default:
                FinishHockey();
                return;
            }
        }
    }
}
