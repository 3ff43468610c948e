// VideoSlotTrumbel: the free-spin entry, the battle rounds (attacks, damage, leader specials), the
// result messages and the battle screen.
#include "app/PlayerRoster.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixRandom.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"
#include "machines/edition/Trumbel/VideoSlotTrumbel.h"
#include "progress/StatsManager.h"
#include "slots/video/VideoSlotRules.h"

#include <algorithm>
#include <cmath>

namespace T = VideoSlotTrumbelTables;

namespace {

// Runs the battle played during the free spins, from the trigger and pump-up screen through the
// rounds to the message that multiplies the free-spin total. A round opens in StartExtraFeature.
// StepBattle and AdvanceBattle then move battleState_ through the player's attack, the player's
// leader specials, the enemy's attack and the enemy's specials. The frame update takes a step once
// the animations report nothing busy, while the at-once paths force the same animations to their
// end and take the same steps. Damage changes the army counts and the four figures of a unit type
// together, so both must be altered in one place. Arrays with a side index hold the enemy at 0 and
// the player at 1.
const char* const BonusRoundFolder = "../../Slots/Quessaly/Trumbel/Gfx/BonusRound/";
constexpr float BobAmplitude = 1.0f / 256.0f;
// BobOffset uses this as the divisor of a sine argument in radians, so a full swing takes 2π times
// the value: 1500 gives about 9.4 seconds, not 1.5.
constexpr int32_t BobPeriodMs = 1500;

// The layout tables are in pixels of a 1024 by 768 screen, while the drawing code takes fractions
// of the screen. The point (512, 384) becomes (0.5, 0.5).
VarnixPoint Pt(const T::PxPoint& p) {
    return {p.x / 1024.0f, p.y / 768.0f};
}

// A period of zero or less returns no offset, which also keeps the division from running on zero.
float BobOffset(uint32_t start, float amplitude, int32_t period, uint32_t now) {
    if (period <= 0) return 0.0f;
    return amplitude * std::sin(static_cast<float>(now - start) / static_cast<float>(period));
}

// StartLeaderSpecial indexes this list with the leader number, so the order here must stay that of
// the leader constants in the tables.
const char* const LeaderMovies[T::LeaderCount] = {"VelmothRageFullScreen.bik", "HorusProtectionFullScreen.bik",
                                                  "IsisPlagueFullScreen.bik", "AnubisRessurectionFullScreen.bik"};

} // namespace

// --- free-spin entry -------------------------------------------------------------------------------

bool VideoSlotTrumbel::CheckFreeSpinsTrigger() {
    // Three or more symbols trigger, but not while free spins already run, so they cannot be
    // retriggered from here. An empty army cannot fight: three symbols with zero units award
    // nothing.
    if (inFreeSpins_ || CountSymbolOnReels(GetFreeSpinSymbol(), false) < 3 || GetArmySize() <= 0) return false;
    battleScore_ = 0;
    freeSpinsLeft_ = T::FreeSpinsAwarded;
    return true;
}

void VideoSlotTrumbel::OnFreeSpinsTriggered() {
    // While this is set CheckExtraFeatureTrigger refuses a round, so the spin that wins the free
    // spins does not itself start a battle.
    freeSpinsStartedThisSpin_ = true;
    battleState_ = BattleNone;
    ResetBonusMessage();
    enemyCommanderName_ = T::EnemyCommanderNames[RandomUInt32() % T::EnemyCommanderCount];
    // The order matters: the enemy army is sized from the player's unit counts, and
    // SetupBattleFigures then reads the enemy counts to decide how many figures stand on that
    // side.
    BuildEnemyArmy();
    SetupBattleFigures();
    ResetLeaderSpecials();
    if (developerMode_)
        Platform::LogLine("Dev Mode: Trumbel battle against " + enemyCommanderName_ + ", " +
                          std::to_string(GetArmySize()) + " units against " + std::to_string(GetEnemyArmySize()));
    for (int side = 0; side < T::SideCount; ++side) {
        // A plague or shield pulse started in an earlier battle has no end of its own here, so the
        // pulse is stopped before the overlay is hidden.
        plagueOverlays_[side].StopAlphaPulse();
        plagueOverlays_[side].SetAlpha(0.0f);
        protectionOverlays_[side].StopAlphaPulse();
        protectionOverlays_[side].SetAlpha(0.0f);
    }
    roundFinished_.SetAlpha(0.0f);
    if (pumpUpMovie_) pumpUpMovie_->ShowFrame(0);
    pumpUpLayer_.SetAlpha(0.0f);
    for (VarnixBinkVideo* fire : {fireLeft_.get(), fireRight_.get()}) {
        if (!fire) continue;
        fire->ShowFrame(0);
        fire->Play(true);
    }
}

// Carries the trigger phase through three states, one per call at most: waiting for the recruits
// and the trigger time, the pump-up movie, and the battle screen that waits for a click.
// OnFreeSpinInput leaves the last state and starts the spins.
void VideoSlotTrumbel::UpdateFreeSpinsTriggered() {
    const uint32_t now = timeGetTime();
    switch (battleState_) {
    case BattleNone:
        // Recruits still flying to the army hold the sequence here, so that CommitPendingUnits
        // below runs when their effects have landed.
        if (gainEffectsBusy_ > 0) return;
        // A negative trigger time is raised to zero before the cast. Cast as it stands, -1 would
        // become a wait of more than four billion milliseconds.
        if (GetTimeInState() <= static_cast<uint32_t>(std::max(GetFreeSpinsTriggerTime(), 0))) return;
        CommitPendingUnits();
        ClearWins();
        // The reels are saved before the free-spin strips replace them, because the end of the
        // free spins fades the saved cells back in.
        SaveReels();
        LoadFreeSpinReelStrips();
        SetAllCellStates(CellShown);
        battleState_ = BattlePumpUp;
        // With instant play the movie is left unstarted. The next call then finds it not playing
        // and passes straight on to the waiting state.
        if (!IsInstant() && pumpUpMovie_) {
            pumpUpMovie_->ShowFrame(0);
            pumpUpMovie_->Play(false);
        }
        pumpUpLayer_.FadeFromTo(pumpUpLayer_.GetAlpha(), 1.0f, 250);
        if (trumbelSamples_[TrumbelPumpUp]) trumbelSamples_[TrumbelPumpUp]->Play(100);
        return;
    case BattlePumpUp:
        if (pumpUpMovie_) pumpUpMovie_->Update();
        if (pumpUpMovie_ && pumpUpMovie_->IsPlaying()) return;
        battleState_ = BattleWaitingForPlayer;
        battleScreenTime_ = now;
        if (developerMode_) Platform::LogLine("Dev Mode: Trumbel battle screen waits for the player");
        if (battleLoop_) battleLoop_->Play(true);
        pumpUpLayer_.FadeFromTo(pumpUpLayer_.GetAlpha(), 0.0f, 250);
        // The state is already BattleWaitingForPlayer here, which OnFreeSpinInput requires before
        // it takes this call as the player's click.
        if (IsInstant()) OnFreeSpinInput(GUIEvent());
        return;
    case BattleWaitingForPlayer:
        // The insta-spin switched on while the screen waits starts the round as a click would.
        if (IsInstant()) OnFreeSpinInput(GUIEvent());
        return;
    default:
        return;
    }
}

// Takes a click in one of three ways: it starts the spins from the waiting battle screen, closes
// the final total-victory message, or goes to the engine. The state tests come first because the
// engine's handler knows nothing of the battle states.
void VideoSlotTrumbel::OnFreeSpinInput(GUIEvent event) {
    if (battleState_ == BattleWaitingForPlayer && phase_ == PhaseFreeSpinsTriggered) {
        // Cleared before the engine's start runs, so a second click cannot start the free spins
        // again.
        battleState_ = BattleNone;
        if (battleLoop_) battleLoop_->Stop();
        // The engine's free-spin start: the reels saved, the free-spin strips, the music.
        VideoSlotMachine::UpdateFreeSpinsTriggered();
        return;
    }
    if (battleState_ == BattleTotalVictoryAfterSpins) {
        // Clicks are ignored until the panel has faded in and 2000 ms have passed, the time
        // DrawBonusMessage needs to count the multiplied total up to its end.
        if (messagePanel_.IsAnimating() || timeGetTime() - messageTime_ <= 2000) return;
        // The score takes the total before it is tripled. With a total of 500 the score gains 500
        // and the total becomes 1500, which is what the statistics and the finishing call below
        // then find.
        battleScore_ += static_cast<int32_t>(freeSpinTotal_);
        battleState_ = BattleNone;
        freeSpinTotal_ *= 3;
        ShowSessionStats();
        OnFreeSpinsFinishing();
        ClearWins();
        FadeInSavedCells(2500);
        FadeOutReelCells(2500);
        stateTimer_ = timeGetTime();
        messagePanel_.FadeFromTo(messagePanel_.GetAlpha(), 0.0f, 1000);
        // Tells DrawBonusMessage that the total already holds the factor. Without it the fading
        // panel would multiply again and show 4500 for a tripled total of 1500.
        resultApplied_ = true;
        return;
    }
    // Clicks in these two phases that no branch above has used are dropped, so the engine's
    // handler does not act on them while a trigger or ending sequence runs.
    if (phase_ == PhaseFreeSpinsTriggered || phase_ == PhaseFreeSpinsEnded) return;
    VideoSlotMachine::OnFreeSpinInput(event);
}

bool VideoSlotTrumbel::CheckExtraFeatureTrigger() {
    // Allows one round per spin, since StartExtraFeature sets battleRoundStartedThisSpin_. Once
    // the enemy has no units left the remaining free spins play without battles.
    return !freeSpinsStartedThisSpin_ && !battleRoundStartedThisSpin_ && inFreeSpins_ && GetEnemyArmySize() > 0;
}

int VideoSlotTrumbel::GetExtraFeatureTriggerTime() {
    return IsInstant() ? 0 : 1000;
}

// The free spins' count-up: as the engine's, except that the developer's insta-spin (or automatic
// play) also skips the two seconds between spins, and that the end of the free spins first shows
// the final-spin message when the enemy was destroyed with spins still to play.
void VideoSlotTrumbel::UpdateFreeSpinWinCountUp() {
    if (developerMode_ && (instaSpin_ || autoPlay_)) {
        paidMeter_ += pendingWin_;
        // The shortcut moves the entire pending win in one go, then clears the timers and marks
        // the wins as shown, so that the waits further down are already over in this same call.
        freeSpinTotal_ += pendingWin_;
        pendingWin_ = 0;
        lastCountUpStep_ = 0;
        winsAllShown_ = 1;
        stateTimer_ = 0;
    }
    const uint32_t now = timeGetTime();
    if (now - lastCountUpStep_ <= CountUpStepMs) return;
    if (pendingWin_ > 0) {
        // A step leaves pendingWin_ by the same amount as it enters the paid meter and the
        // free-spin total, so no part of the win is lost or counted twice however the steps are
        // sized.
        const int64_t step = CountUpStep(pendingWin_);
        paidMeter_ += step;
        freeSpinTotal_ += step;
        pendingWin_ -= step;
        stateTimer_ = lastCountUpStep_ = now;
        return;
    }
    if (creditCounter_.state == 1) StopCreditCounterSound();
    // Until the wins have all been shown the phase timer restarts on each step, so the two-second
    // pause below is measured from the end of the win display.
    if (!winsAllShown_) stateTimer_ = now;
    lastCountUpStep_ = now;
    if (GetTimeInState() <= 2000) return;
    // Spins still to play come first, then a battle round still owed, and the free spins end when
    // neither is left.
    if (HasFreeSpinsLeft()) {
        DoCommand(CommandPlay);
    } else if (CheckExtraFeatureTrigger()) {
        FinishSpin();
    } else {
        SetPhase(PhaseFreeSpinsEnded);
        // The type is left over from the round that destroyed the enemy: closing that message
        // clears battleState_ but not messageType_. That is how the victory is still known here,
        // several spins later, when the tripling falls due.
        if (messageType_ == BattleTotalVictorySpinsLeft) {
            battleState_ = BattleTotalVictoryAfterSpins;
            ShowBonusMessage(1, BattleTotalVictoryAfterSpins);
        } else {
            OnFreeSpinsFinishing();
            ClearWins();
            FadeInSavedCells(2500);
            FadeOutReelCells(2500);
        }
        stateTimer_ = now;
    }
}

// Leaving plays the battle out at once from wherever it stands: what the player's clicks and the
// battle's own rounds would decide is decided, paid and recorded once (the engine settles and pays
// the round once the battle has nothing left to play).
bool VideoSlotTrumbel::PlayOwedFeatureAtOnce() {
    return PlayBattleOutAtOnce();
}

// Returns true if it changed anything, so a caller can tell when nothing is left to play. It
// handles the time before the free spins, the closing message after them, and the spins
// themselves. In that last case each block leaves the state that the next one tests for.
bool VideoSlotTrumbel::PlayBattleOutAtOnce() {
    if (!inFreeSpins_) {
        if (phase_ != PhaseFreeSpinsTriggered) return VideoSlotMachine::PlayOwedFeatureAtOnce();
        // The pump-up and the battle screen waiting for its click are taken as played and clicked;
        // the recruits of the triggering spin still flying join the army, as the screen waits for
        // them to. The engine then starts the free spins and plays them (each with its round).
        if (gainEffects_.empty() && battleState_ != BattlePumpUp && battleState_ != BattleWaitingForPlayer)
            return false;
        // The effects land before the commit, so the units they carry are pending by the time the
        // pending units join the army.
        LandGainEffectsNow();
        CommitPendingUnits();
        if (battleLoop_) battleLoop_->Stop();
        if (pumpUpMovie_) pumpUpMovie_->Stop();
        pumpUpLayer_.SetAlpha(0.0f);
        battleState_ = BattleNone;
        return true;
    }
    if (phase_ == PhaseFreeSpinsEnded) {
        // The final-spin message after a total victory with spins left: its click triples the total.
        if (battleState_ != BattleTotalVictoryAfterSpins) return false;
        // Does what the click would do, without the fades or the waits. ApplyResult clears
        // battleState_, so a repeated call stops at the test above and does not triple again.
        ApplyResult(3, true);
        resultApplied_ = true;
        messagePanel_.SetAlpha(0.0f);
        return true;
    }
    bool moved = false;
    // The earlier value is put back at the end instead of false, because the round helpers called
    // from here set and restore the same flag and must not switch it off for an outer caller.
    const bool wasAtOnce = playingAtOnce_;
    playingAtOnce_ = true;
    if (phase_ == PhaseExtraFeatureTriggered) {
        // "Preparing for Battle!" on show: the round opens now.
        EnterExtraFeatureScreen();
        moved = true;
    }
    // A round that is already open is played from its present state onward, so damage that has
    // landed before now is not applied a second time.
    if (IsBattleRoundUnderWay()) {
        ResolveBattleRoundNow();
        moved = true;
    }
    // This comparison relies on the order of the battle states: the finished round and the result
    // states must be numbered from BattleRoundOver upward, and the states of a running round below
    // it.
    if (battleState_ >= BattleRoundOver) {
        // The round's end or its result waits for the click: taken as the click takes it.
        CloseBattleMessageNow();
        moved = true;
    }
    if (phase_ == PhaseShowingWin) {
        if (pendingWin_ > 0) {
            // The spin's win counted up at once: the round and the result multiply it with the rest.
            freeSpinTotal_ += pendingWin_;
            paidMeter_ += pendingWin_;
            pendingWin_ = 0;
            moved = true;
        }
        // The round comes before the remaining spins because a defeat in it sets freeSpinsLeft_ to
        // zero, and the spins tested for below are then not played.
        if (CheckExtraFeatureTrigger()) {
            PlayBattleRoundAtOnce();
            moved = true;
        }
        if (freeSpinsLeft_ > 0) {
            PlayFreeSpinsAtOnce();
            moved = true;
        }
        // Has an effect only when the enemy fell with spins left and those spins have now been
        // used up. Otherwise it returns false and changes nothing.
        if (ApplyFinalSpinVictoryNow()) moved = true;
    }
    playingAtOnce_ = wasAtOnce;
    return moved;
}

void VideoSlotTrumbel::PlayFreeSpinEndAtOnce() {
    // The spin's win is in the total before its round starts, so the result multiplies it; the
    // spin's outcome has made its draws (the seat frame's reaction) before the round draws the
    // enemy's stops, as a shown spin makes them before its count-up ends.
    if (!inFreeSpins_) return;
    // The round goes first because it may be the one that decides the battle. The victory check
    // after it tests for itself whether any spins are left.
    if (CheckExtraFeatureTrigger()) PlayBattleRoundAtOnce();
    ApplyFinalSpinVictoryNow();
}

// Plays a complete round in a fixed order: entering the screen launches the attack, resolving
// needs that launched round to walk to a result, and closing applies the result and returns to the
// reels.
void VideoSlotTrumbel::PlayBattleRoundAtOnce() {
    const bool wasAtOnce = playingAtOnce_;
    playingAtOnce_ = true;
    EnterExtraFeatureScreen(); // the enemy's stops drawn, the player's attack launched
    ResolveBattleRoundNow();
    CloseBattleMessageNow();
    playingAtOnce_ = wasAtOnce;
}

// Triples the total once when the enemy was destroyed earlier and no spins remain, the same result
// the final message gives on screen.
bool VideoSlotTrumbel::ApplyFinalSpinVictoryNow() {
    if (!inFreeSpins_ || freeSpinsLeft_ > 0 || battleState_ != BattleNone ||
        messageType_ != BattleTotalVictorySpinsLeft)
        return false;
    // Changing the type is what prevents a second tripling. A total of 400 becomes 1200, and the
    // next call no longer finds BattleTotalVictorySpinsLeft and returns false.
    messageType_ = BattleTotalVictoryAfterSpins;
    ApplyResult(3, true);
    resultApplied_ = true;
    messagePanel_.SetAlpha(0.0f);
    return true;
}

void VideoSlotTrumbel::UpdateFreeSpinsEnded() {
    // While the final message stands, the engine's own ending is held back. The accepted click
    // clears battleState_, and from the next call on the engine's version runs.
    if (battleState_ == BattleTotalVictoryAfterSpins) {
        UpdateBonusMessage();
        if (IsInstant()) {
            messageTime_ -= 2001; // the insta-spin does not wait for the count
            OnFreeSpinInput(GUIEvent());
        }
        return;
    }
    VideoSlotMachine::UpdateFreeSpinsEnded();
}

// --- the enemy army, figures and leaders ------------------------------------------------------------

void VideoSlotTrumbel::BuildEnemyArmy() {
    // Draws a random count for each unit type, scaled to what the player owns. The entries are
    // pushed in unit-type order, with one random draw per type.
    enemyArmy_.clear();
    const uint32_t now = timeGetTime();
    for (int t = 0; t < T::UnitTypeCount; ++t) {
        const T::EnemyArmyRule& rule = T::EnemyArmyRules[t];
        const int64_t c = GetUnitCount(t);
        // Twice the player's count less one rule value gives the width of the draw, with a second
        // rule value as its lower bound. Take 10 to subtract, a bound of 5, a base of 3 and a cap
        // of 100: 20 units give a width of 30 and a count from 3 to 32, while 2 units give -6,
        // raised to 5, and a count from 3 to 7. The bound must be at least 1, or the modulus below
        // could be zero.
        const int64_t range = std::max<int64_t>(2 * c - rule.k, rule.m);
        const int64_t count = std::min<int64_t>(RandomUInt32() % static_cast<uint64_t>(range) + rule.base, rule.cap);
        ArmyCounter counter;
        counter.unitType = t;
        counter.count = count;
        counter.lastStepTime = now;
        counter.label.SetTextArea(battleCountTexts_[0][t].get());
        const T::PxRect& r = T::BattleCountRects[0][t];
        counter.label.SetPosition((r.x + r.w * 0.5f) / 1024.0f, (r.y + r.h * 0.5f) / 768.0f);
        counter.label.SetAlpha(0.0f);
        enemyArmy_.push_back(std::move(counter));
    }
}

// Spreads the units of a type over four figures, whose unitsShown together equal the army count.
// ApplyDamage takes units from the figures and the army in step and depends on this match.
void VideoSlotTrumbel::SetupBattleFigures() {
    const uint32_t now = timeGetTime();
    for (int side = 0; side < T::SideCount; ++side) {
        for (int t = 0; t < T::UnitTypeCount; ++t) {
            const int32_t n = side == T::SidePlayer ? GetUnitCount(t) : GetEnemyUnitCount(t);
            float fractions = 0.0f;
            for (int slot = 0; slot < 4; ++slot) {
                UnitFigure& f = figures_[side][t][slot];
                f.unitsShown = 0.0f;
                // This is the damage needed to kill one unit. ApplyDamage divides by it, and a
                // figure dies when its units run out, not when this value falls.
                f.strength = T::UnitHealth[t];
                // A factor of 1 means no protection. ShieldSide lowers it, and setting it here
                // ends a shield from an earlier battle.
                f.protectionFactor = 1.0f;
                // A random start of up to a second gives the figures different phases, so that
                // they do not move in unison.
                f.bobStart = now + RandomUInt32() % 1001;
                f.bobAmplitude = BobAmplitude;
                f.bobPeriod = BobPeriodMs;
                f.bobOffset = BobOffset(f.bobStart, f.bobAmplitude, f.bobPeriod, now);
                f.flag = 0;
                f.effectMovie.reset();
                f.effectSound.reset();
                const std::string plain = T::UnitImage(side, t, T::UnitPicturePlain);
                f.picture.StopAlphaPulse();
                f.picture.SetPositionToPoint(Pt(T::FigurePositions[side][t][slot]));
                f.picture.SetTexture(plain);
                f.picture.SetAlpha(1.0f);
                // With both flags at zero the figure does not alternate pictures.
                // RefreshFigureImages sets them once a plague or a shield needs two pictures.
                f.fadeToFirstNext = f.fadeToSecondNext = 0;
                f.firstImage = plain;
                f.secondImage.clear();
                f.overlay.SetPositionToPoint(Pt(T::FigurePositions[side][t][slot]));
                f.overlay.SetAlpha(0.0f);
                f.overlay.StopAlphaPulse();
                // With fewer than four units there is one figure per unit, and the slots beyond
                // them start dead and invisible. Three units fill slots 0 to 2.
                if (slot >= n) {
                    f.state = f.savedState = UnitFigure::Dead;
                    f.picture.SetAlpha(0.0f);
                } else {
                    f.state = f.savedState = UnitFigure::Idle;
                    // From four units on, each figure stands for a quarter of them. Seven units
                    // give 1.75 per figure, and the fractions add up to 3.
                    f.unitsShown = n >= 4 ? static_cast<float>(n) * 0.25f : 1.0f;
                    fractions += f.unitsShown - std::floor(f.unitsShown);
                }
            }
            // Figures must hold whole units, since damage removes whole units. For seven units the
            // four figures are cut to 1 each and slot 0 gains the 3 left over, giving 4, 1, 1 and
            // 1.
            if (fractions > 0.0f) {
                for (UnitFigure& f : figures_[side][t])
                    f.unitsShown = std::floor(f.unitsShown);
                figures_[side][t][0].unitsShown += fractions;
            }
        }
    }
}

void VideoSlotTrumbel::ResetLeaderSpecials() {
    const uint32_t now = timeGetTime();
    for (int side = 0; side < T::SideCount; ++side) {
        for (int l = 0; l < T::LeaderCount; ++l) {
            LeaderSpecial& s = leaderSpecials_[side][l];
            s.state = LeaderSpecial::Idle;
            s.armed = 0;
            s.strength = 0.0f;
            // Plagues live from round to round, so this is where those of an earlier battle end.
            // With armed also at zero, DetectLeaderSpecials does not treat one as continuing.
            s.plague.clear();
            s.startTime = now;
            s.bobStart = now + RandomUInt32() % 1001;
            s.bobAmplitude = BobAmplitude;
            s.bobPeriod = BobPeriodMs;
            s.bobOffset = BobOffset(s.bobStart, s.bobAmplitude, s.bobPeriod, now);
            // The picture holds a plain pointer to the movie, so it must let go before the movie
            // is destroyed on the next line.
            s.special.SetBinkVideo(nullptr);
            s.specialMovie.reset();
            s.picture.SetTexture(T::LeaderImage(side, l));
            s.glow.SetTexture(T::LitLeaderImage(side, l));
            s.glow.SetAlpha(0.0f);
            s.special.SetTexture("");
            s.picture.SetPositionToPoint(Pt(T::LeaderPositions[side][l]));
            s.glow.SetPositionToPoint(Pt(T::LeaderPositions[side][l]));
            s.special.SetPositionToPoint(Pt(T::LeaderPositions[side][l]));
        }
    }
}

// --- a round ------------------------------------------------------------------------------------------

void VideoSlotTrumbel::StartExtraFeature() {
    // Opens a round: draws the enemy's stops, works out both sides' specials, and launches the
    // player's attack with the spin's win as its damage. The enemy's stops must be set before the
    // enemy's specials are detected, because those are read from the enemy's window.
    if (StatsManager* stats = GetStatsManager()) stats->CloseSlotSessionWindow();
    battleRoundStartedThisSpin_ = true;
    extraFeatureTotal_ = 0;
    roundFinished_.SetPosition(0.5f, 0.5f);
    roundFinished_.SetTexture(T::BattleImages[T::ImageRoundFinished]);
    roundFinished_.SetAlpha(0.0f);
    specialCursor_ = 3;
    const uint32_t length = static_cast<uint32_t>(StripLength());
    // A first fixed stop of zero or more switches the whole set on, so the other four are then
    // taken as fixed too. A negative one makes all five random.
    for (int r = 0; r < 5; ++r)
        enemyStops_[r] = fixedEnemyStops_[0] >= 0 ? fixedEnemyStops_[r] % static_cast<int32_t>(length)
                                                  : static_cast<int32_t>(RandomUInt32() % length);
    if (battleLoop_) battleLoop_->Play(true);
    battleState_ = BattlePlayerAttack;
    // Both sides are evaluated once per round, here. A second call in the same round would age the
    // plagues again and raise their use count.
    DetectLeaderSpecials(T::SidePlayer);
    DetectLeaderSpecials(T::SideEnemy);
    // The strength of these two specials is scored when they are armed, whether or not the damage
    // later finds enough units to kill.
    battleScore_ += static_cast<int32_t>(leaderSpecials_[T::SidePlayer][T::LeaderVelmoth].strength);
    battleScore_ += static_cast<int32_t>(leaderSpecials_[T::SidePlayer][T::LeaderIsis].strength);
    // Labels and attacks left from an earlier round would otherwise count as busy and delay the
    // first step of this one.
    ClearChangeLabels();
    ClearAttacks();
    const int damage = static_cast<int>(EvaluateSpinWin(T::SidePlayer));
    if (developerMode_)
        Platform::LogLine("Dev Mode: Trumbel battle round " + std::to_string(T::FreeSpinsAwarded - freeSpinsLeft_) +
                          ": the player attacks with " + std::to_string(damage));
    LaunchAttack(damage, T::SideEnemy);
    stateTimer_ = timeGetTime();
}

namespace {

// The enemy's reel window: six cells a reel from its stop, cell 0 above the window.
int32_t EnemyCell(const int32_t (&strips)[SlotMachineBase::MaxReels][SlotMachineBase::MaxStripLength], int length,
                  int reel, int stop, int cell) {
    // The strip is circular, so a window near its end carries on at the start. On a strip of 30
    // cells, stop 28 and cell 4 give position 32 % 30, which is 2.
    return strips[reel][(stop + cell) % length];
}

} // namespace

// Turns a side's reels into attack damage, equal to what the spin's lines and scatters would pay.
// The shared win list is used as a scratch area: it is emptied first so old records do not add to
// the sum, and emptied afterwards so these are not shown or paid as wins.
float VideoSlotTrumbel::EvaluateSpinWin(int side) {
    ClearWins();
    if (side == T::SidePlayer) {
        EvaluatePaylines();
        EvaluateScatters();
        const int64_t total = SumWins();
        ClearWins();
        return static_cast<float>(total);
    }
    const int length = StripLength();
    // The number of lines played is limited to the lines that exist, so the loop cannot index past
    // the payline list.
    const int played = std::min<int>(linesPlayed_, static_cast<int>(paylines_.size()));
    std::vector<int32_t> symbols(5);
    for (int line = 0; line < played; ++line) {
        for (int r = 0; r < 5; ++r)
            symbols[r] = EnemyCell(reelStrips_, length, r, enemyStops_[r], paylines_[line].rows[r]);
        EvaluateLine(symbols, line);
    }
    // Scatters count anywhere in the visible rows, which are cells 1 to rows_. Cell 0 lies above
    // the window and is left out.
    int scatters = 0;
    for (int r = 0; r < 5; ++r)
        for (int row = 1; row <= rows_; ++row)
            if (IsScatter(EnemyCell(reelStrips_, length, r, enemyStops_[r], row))) ++scatters;
    // The pay column is one less than the number of scatters, held within 0 to 4, so zero scatters
    // read the same column as one. With three scatters, a pay of 5, a line bet of 2 and 20 lines,
    // the damage grows by 5 * 2 * 20 = 200.
    const int64_t scatterPay =
        static_cast<int64_t>(payTable_[T::SymbolScatter][std::clamp(scatters - 1, 0, 4)]) * betPerLine_ * linesPlayed_;
    const int64_t total = SumWins() + scatterPay;
    ClearWins();
    return static_cast<float>(total);
}

// Arms the leaders whose symbol makes a line of four or five. The line wins are evaluated afresh
// and cleared again at the end. Several lines for the same leader are combined differently from
// leader to leader.
void VideoSlotTrumbel::DetectLeaderSpecials(int side) {
    LeaderSpecial* leaders = leaderSpecials_[side];
    // Read before the loop clears it. A plague armed in an earlier round must stay armed, even
    // when this spin brings no new one.
    const bool isisWasArmed = leaders[T::LeaderIsis].armed != 0;
    for (int l = 0; l < T::LeaderCount; ++l) {
        leaders[l].armed = 0;
        leaders[l].strength = 0.0f;
    }
    ClearWins();
    if (side == T::SidePlayer) {
        EvaluatePaylines();
    } else {
        const int length = StripLength();
        const int played = std::min<int>(linesPlayed_, static_cast<int>(paylines_.size()));
        std::vector<int32_t> symbols(5);
        for (int line = 0; line < played; ++line) {
            for (int r = 0; r < 5; ++r)
                symbols[r] = EnemyCell(reelStrips_, length, r, enemyStops_[r], paylines_[line].rows[r]);
            EvaluateLine(symbols, line);
        }
    }
    for (const WinRecord& win : wins_) {
        // Lines of three or fewer, and wins that are not payline wins, arm no leader.
        if (win.kind != WinKindPayline || (win.count != 4 && win.count != 5) || win.symbols.empty()) continue;
        const int symbol = win.symbols[0];
        if (symbol < 0 || symbol >= T::SymbolCount) continue;
        const int leader = T::SymbolLeader[symbol];
        if (leader < 0) continue;
        // The strength tables have two columns: index 0 for four symbols and index 1 for five.
        const int five = win.count == 5 ? 1 : 0;
        LeaderSpecial& s = leaders[leader];
        s.armed = 1;
        switch (leader) {
        case T::LeaderVelmoth:
            // Several lines add their strengths together here.
            s.strength += T::VelmothRage[five];
            break;
        case T::LeaderHorus:
            // Protection takes the best line instead of a sum. Two lines of 0.2 and 0.3 would give
            // 0.3, not 0.5.
            s.strength = std::max(s.strength, T::HorusProtection[five]);
            break;
        case T::LeaderIsis:
            // A plague is stored as the symbol count less one, with zero uses so far. Four symbols
            // give 3 and five give 4, and the damage lookup below subtracts 3 from that to get its
            // row, 0 or 1.
            s.plague.emplace_back(win.count - 1, 0);
            break;
        case T::LeaderAnubis:
            s.strength += T::AnubisResurrection[five];
            if (side == T::SidePlayer) {
                // The player's skeletons are limited to 25000. With 24900 in the army a strength
                // of 150 is cut to 100, and at the limit or above it the result is 0 and not
                // negative.
                const float room = static_cast<float>(25000 - GetUnitCount(T::UnitSkeleton));
                if (s.strength > room) s.strength = std::max(room, 0.0f);
            }
            break;
        default:
            break;
        }
    }
    LeaderSpecial& isis = leaders[T::LeaderIsis];
    // Old and new plagues are summed together each round. Their strength was reset above, so
    // nothing is carried over twice.
    if (isisWasArmed || isis.armed) {
        isis.armed = 1;
        for (auto& entry : isis.plague) {
            const int row = std::clamp(entry.first - 3, 0, 1);
            // The use count picks the damage column and then goes up by one: a five-symbol plague
            // reads row 1, column 0 in its first round and column 1 in the next. It stays at the
            // last column once it gets there, so an old plague goes on doing damage.
            const int uses = std::clamp(entry.second, 0, T::PlagueUseCount - 1);
            isis.strength += static_cast<float>(T::PlagueDamage[row][uses]);
            ++entry.second;
        }
    }
    ClearWins();
}

// Queues an attack without doing any damage yet. UpdateAttacks or FinishBattleMotionNow lands it
// later, and LandAttack applies the number stored here.
void VideoSlotTrumbel::LaunchAttack(int damage, int targetSide) {
    const int side = targetSide == T::SidePlayer ? 1 : 0;
    BattleAttack attack;
    attack.state = BattleAttack::LabelShowing;
    attack.targetSide = side;
    attack.damage = static_cast<float>(damage);
    attack.time = timeGetTime();
    attack.arcX = T::AttackArcPoints[side].x / 1024.0f;
    attack.arcY = T::AttackArcPoints[side].y / 768.0f;
    // Less than one point is a miss. It gets a label and a sound but no arc movie, and the missing
    // movie is what later tells the update code that there is nothing to land.
    if (damage < 1) {
        attack.label.SetTexture(T::BattleImages[T::ImageMiss]);
        OpenSample(trumbelSamples_[TrumbelMiss], "TRBMiss" + std::to_string(RandomUInt32() % 6 + 1) + ".ogg");
        trumbelSamples_[TrumbelMiss]->Play(100);
    } else {
        const T::PxRect& r = T::BattleLabelRects[side];
        attack.number = std::make_unique<VarnixTextArea>();
        attack.number->Create(r.x / 1024.0f, r.y / 768.0f, r.w / 1024.0f, r.h / 768.0f);
        attack.number->SetFont(textFont_.get());
        attack.number->SetAlignment(18);
        attack.number->SetText(FormatMoney(damage, MoneyFormatUnitsNoSymbol));
        attack.arcMovie = std::make_unique<VarnixBinkVideo>();
        attack.arcMovie->Open(std::string(BonusRoundFolder) + "AttackArcAlpha.bik",
                              "TRBBink_AttackArc" + std::to_string(damage), true);
        attack.arcSound = std::make_unique<VarnixSample>();
        attack.arcSound->OpenStreamString(std::string(SoundFolder) + "TRBAttackArc.ogg", SoundGroupEffects);
        attack.label.SetTexture(T::BattleImages[T::ImageAttack]);
        OpenSample(trumbelSamples_[TrumbelBattle], "TRBBattle" + std::to_string(RandomUInt32() % 7 + 1) + ".ogg");
        trumbelSamples_[TrumbelBattle]->Play(100);
    }
    attack.label.SetPositionToPoint(Pt(T::AttackArcPoints[2 + side]));
    // With instant play the label is shown at full strength at once, so it is not animating and
    // the attack is not held up by a fade.
    if (IsInstant())
        attack.label.SetAlpha(1.0f);
    else
        attack.label.FadeFromTo(0.0f, 1.0f, 750);
    attacks_.push_back(std::move(attack));
}

// Decides what the acting side does next: the battle ends if its opponent is gone, otherwise its
// next armed leader starts, and after the last leader the turn passes on or the round closes.
void VideoSlotTrumbel::AdvanceBattle(int side) {
    if (side == T::SideEnemy && GetArmySize() == 0) {
        // With no army left there is nothing to fight with, so the remaining free spins are
        // forfeited.
        freeSpinsLeft_ = 0;
        battleState_ = BattleDefeat;
        ShowBonusMessage(1, BattleDefeat);
        return;
    }
    if (side == T::SidePlayer && GetEnemyArmySize() <= 0) {
        // With spins left the tripling waits until they have been played. On the last spin the
        // result is applied when this message is closed.
        battleState_ = freeSpinsLeft_ > 0 ? BattleTotalVictorySpinsLeft : BattleTotalVictoryLastSpin;
        ShowBonusMessage(1, battleState_);
        return;
    }
    // Leaders act from the highest index down to 0. The cursor is set to the one that starts, and
    // StepBattle lowers it before calling again, so a leader acts at most once in a side's turn.
    for (int l = std::min(specialCursor_, T::LeaderCount - 1); l >= 0; --l) {
        if (!leaderSpecials_[side][l].armed) continue;
        specialCursor_ = l;
        StartLeaderSpecial(side, l);
        return;
    }
    // The enemy's specials come last in a round, so finding none left ends it. Further spins mean
    // another round may follow, otherwise the two armies are compared.
    if (side == T::SideEnemy) {
        RestoreHitFigures(T::SidePlayer);
        if (freeSpinsLeft_ > 0) {
            battleState_ = BattleRoundOver;
            if (developerMode_) Platform::LogLine("Dev Mode: Trumbel battle round over");
            if (IsInstant())
                roundFinished_.SetAlpha(1.0f);
            else
                roundFinished_.FadeFromTo(0.0f, 1.0f, 750);
        } else if (GetArmySize() < GetEnemyArmySize()) {
            battleState_ = BattleDefeat;
            ShowBonusMessage(1, BattleDefeat);
        } else {
            battleState_ = BattleVictorious;
            ShowBonusMessage(1, BattleVictorious);
        }
        return;
    }
    // The player's turn is over. Hit figures get their former state back before the enemy answers
    // with the win of its own reels as damage.
    RestoreHitFigures(T::SideEnemy);
    battleState_ = BattleEnemyAttack;
    LaunchAttack(static_cast<int>(EvaluateSpinWin(T::SideEnemy)), T::SidePlayer);
}

// Moves the queued attacks on by one frame and returns how much is still in motion. One attack may
// add more than one to the result, so callers should test it only against zero.
int VideoSlotTrumbel::UpdateAttacks() {
    attacks_.erase(std::remove_if(attacks_.begin(), attacks_.end(), [](const BattleAttack& a) { return a.done != 0; }),
                   attacks_.end());
    const uint32_t now = timeGetTime();
    int busy = 0;
    for (size_t i = 0; i < attacks_.size(); ++i) {
        BattleAttack& a = attacks_[i];
        if (a.arcMovie && a.arcMovie->IsPlaying()) {
            ++busy;
            a.arcMovie->Update();
        }
        if (a.label.IsAnimating()) ++busy;
        a.label.Update();
        if (a.state == BattleAttack::LabelShowing) {
            ++busy;
            if (a.label.IsAnimating()) {
                // The time is renewed while the label fades, so the 750 ms hold starts when the
                // label has fully appeared.
                a.time = now;
            } else if (IsInstant() || now - a.time > 750) {
                // An attack with an arc movie goes on to its flight. A miss has none, so it ends
                // here without touching the target.
                if (a.arcMovie) {
                    a.state = BattleAttack::ArcPlaying;
                    a.arcMovie->ShowFrame(0);
                    if (!IsInstant()) a.arcMovie->Play(false);
                    if (a.arcSound) a.arcSound->Play(100);
                    a.time = now;
                } else {
                    a.done = 1;
                }
            }
        } else {
            ++busy;
            if (a.arcMovie && a.arcMovie->IsPlaying()) {
                a.time = now;
            } else {
                LandAttack(a); // the list is not changed by the damage
                if (IsInstant() || now - a.time > 750) a.done = 1;
            }
        }
    }
    return busy;
}

void VideoSlotTrumbel::LandAttack(BattleAttack& attack) {
    // The update calls this on each frame after the arc has ended, and FinishBattleMotionNow may
    // call it too. The flag makes the damage count once.
    if (attack.applied) return;
    attack.applied = 1;
    const int target = attack.targetSide;
    const float damage = attack.damage;
    if (developerMode_)
        Platform::LogLine("Dev Mode: Trumbel attack of " + std::to_string(static_cast<int>(damage)) + " lands on the " +
                          (target == T::SidePlayer ? "player" : "enemy"));
    // Stops the plague and shield cross-fades on the target first, so the hit and death movies do
    // not compete with a running fade. StepBattle switches the alternation on again afterwards.
    ResetFigureImages(target);
    ApplyDamage(target, damage);
    attack.time = timeGetTime();
}

// Spends the damage on figures one after another, from the last unit type and slot down to the
// first, killing whole units. What is too small for one figure's unit passes on to the next
// figure, where it may still kill a weaker unit.
void VideoSlotTrumbel::ApplyDamage(int side, float damage) {
    side = side == T::SidePlayer ? 1 : 0;
    float d = damage;
    for (int t = T::UnitTypeCount - 1; t >= 0 && d > 0.0f; --t) {
        for (int slot = 3; slot >= 0 && d > 0.0f; --slot) {
            UnitFigure& f = figures_[side][t][slot];
            double k = 0.0;
            if (f.unitsShown > 0.0f && f.strength > 0.0f) {
                // With 100 damage and a strength of 30, three units fall and 10 damage is left. At
                // a protection factor of 0.5 one unit falls, costs 60 and leaves 40, too little
                // for a second unit of that kind. A factor of 0 gives no kills, so the division by
                // the factor below is not reached.
                k = std::floor(static_cast<double>(f.protectionFactor) * static_cast<double>(d) /
                               static_cast<double>(f.strength));
                k = std::min(k, static_cast<double>(f.unitsShown));
            }
            if (k <= 0.0) {
                f.effectMovie.reset();
                if (side == T::SidePlayer && GetArmySize() == 0) return;
                continue;
            }
            f.unitsShown -= static_cast<float>(k);
            d = static_cast<float>(std::max(static_cast<double>(d) - k * f.strength / f.protectionFactor, 0.0));
            const T::PxPoint at = T::FigurePositions[side][t][0];
            // This call does more than show a label: it also takes the units out of the army. The
            // figure's count above and the army count here must go down by the same number.
            ShowUnitLoss(at.x / 1024.0f, at.y / 768.0f, side, t, static_cast<int>(k), 0);
            const std::string movieBase = std::string(BonusRoundFolder) + "BonusCharacters150x217/AlphaMovies/" +
                                          T::SideWords[side] + T::UnitNames[t];
            f.effectMovie = std::make_unique<VarnixBinkVideo>();
            if (f.unitsShown <= 0.0f) {
                f.unitsShown = 0.0f;
                f.state = UnitFigure::Dying;
                f.effectSound = std::make_unique<VarnixSample>();
                if (!IsInstant()) {
                    f.effectSound->OpenStreamString(std::string(SoundFolder) + "TRBUnitHit" +
                                                        std::to_string(RandomUInt32() % 20 + 1) + ".ogg",
                                                    SoundGroupEffects);
                    f.effectSound->Play(100);
                }
                f.effectMovie->Open(movieBase + "Dies.bik",
                                    std::string(T::UnitNames[t]) + std::to_string(slot) + "Bink", true);
            } else {
                // Being hit replaces a plague or shield state, so that state is kept for
                // RestoreHitFigures. Hits must be restored before the next blow, or the saved
                // state would itself become Hit.
                f.savedState = f.state;
                f.state = UnitFigure::Hit;
                f.effectMovie->Open(movieBase + "Hit.bik", std::string(T::UnitNames[t]) + std::to_string(slot) + "Bink",
                                    true);
            }
            f.effectMovie->ShowFrame(0);
            // With instant play the movie is opened but not started, so the next update finds it
            // finished and clears it.
            if (!IsInstant()) f.effectMovie->Play(false);
            f.picture.StopEffects();
            f.picture.SetAlpha(1.0f);
            // The picture now points at a movie owned by the figure. EndFigureMovie undoes this
            // link before it destroys the movie.
            f.picture.SetBinkVideo(f.effectMovie.get());
            if (GetArmySize() == 0) return;
        }
    }
}

// Queues a floating loss label and removes the units from the matching army. The delay holds back
// the label alone, as the units go at once.
void VideoSlotTrumbel::ShowUnitLoss(float x, float y, int side, int unitType, int units, int delayMs) {
    CounterChangeLabel label;
    const T::PxRect& r = T::ArmyCountRects[0];
    label.text = std::make_unique<VarnixTextArea>();
    label.text->Create(0.0f, 0.0f, r.w / 1024.0f, r.h / 768.0f);
    label.text->SetFont(textFont_.get());
    label.text->SetAlignment(18);
    label.text->SetText(";" + FormatMoney(units, MoneyFormatUnitsNoSymbol));
    label.label.SetTextArea(label.text.get());
    label.label.SetPosition(x, y);
    label.label.SetAlpha(0.0f);
    label.state = CounterChangeLabel::Waiting;
    label.startTime = timeGetTime();
    label.delay = delayMs;
    changeLabels_.push_back(std::move(label));
    if (side == T::SidePlayer)
        RemoveUnits(unitType, units);
    else
        RemoveEnemyUnits(unitType, units);
}

// Queues the label alone. Unlike ShowUnitLoss it leaves the army unchanged, and ResurrectSkeletons
// adds the units itself.
void VideoSlotTrumbel::ShowResurrection(int side, int units) {
    CounterChangeLabel label;
    const T::PxRect& r = T::BattleLabelRects[0];
    label.text = std::make_unique<VarnixTextArea>();
    label.text->Create(0.0f, 0.0f, r.w / 1024.0f, r.h / 768.0f);
    label.text->SetFont(textFont_.get());
    label.text->SetAlignment(18);
    label.text->SetText(":" + FormatMoney(units, MoneyFormatUnitsNoSymbol));
    label.label.SetTextArea(label.text.get());
    label.label.SetPositionToPoint(Pt(T::FigurePositions[side][T::UnitSkeleton][3]));
    label.label.SetAlpha(0.0f);
    label.startTime = timeGetTime();
    changeLabels_.push_back(std::move(label));
}

void VideoSlotTrumbel::ResurrectSkeletons(int side, int units) {
    side = side == T::SidePlayer ? 1 : 0;
    ShowResurrection(side, units);
    if (side == T::SidePlayer)
        AddUnits(T::UnitSkeleton, units, false);
    else
        AddEnemyUnits(T::UnitSkeleton, units);
    // Read before the loop revives anyone, so the returning figures take on the plague or shield
    // that their side is under.
    const int condition = GetSideCondition(side);
    float fractions = 0.0f;
    for (int slot = 0; slot < 4; ++slot) {
        UnitFigure& f = figures_[side][T::UnitSkeleton][slot];
        // Dead figures are brought back with a fade, while figures still standing keep their state
        // and just gain units.
        if (f.state == UnitFigure::Dead) {
            f.picture.SetTexture(T::UnitImage(side, T::UnitSkeleton, T::UnitPicturePlain));
            f.picture.FadeFromTo(0.0f, 1.0f, 500);
            f.overlay.SetPositionToPoint(Pt(T::FigurePositions[side][T::UnitSkeleton][slot]));
            f.overlay.SetAlpha(0.0f);
            f.state = condition;
        }
        f.unitsShown += units < 4 ? 1.0f : static_cast<float>(units) / 4.0f;
        // As in SetupBattleFigures, the fractions are collected on slot 0 so that the figures hold
        // whole units. Ten units added to four empty figures make 2.5 each, which becomes 4, 2, 2
        // and 2.
        fractions += f.unitsShown - std::floor(f.unitsShown);
        f.unitsShown = std::floor(f.unitsShown);
    }
    figures_[side][T::UnitSkeleton][0].unitsShown += fractions;
}

// Takes a label through waiting, fading in, standing and rising. A finished label is marked done
// and removed on the next call. The return value counts the labels in motion.
int VideoSlotTrumbel::UpdateChangeLabels() {
    changeLabels_.erase(std::remove_if(changeLabels_.begin(), changeLabels_.end(),
                                       [](const CounterChangeLabel& l) { return l.done != 0; }),
                        changeLabels_.end());
    const uint32_t now = timeGetTime();
    int busy = 0;
    for (CounterChangeLabel& l : changeLabels_) {
        if (l.label.IsAnimating() || l.label.IsMoving()) ++busy;
        l.label.Update();
        switch (l.state) {
        case CounterChangeLabel::Waiting:
            if (IsInstant()) {
                l.state = CounterChangeLabel::Shown;
                l.label.SetAlpha(1.0f);
                // Once the label is shown, the delay field is reused as the time it was last seen
                // fading. The comparison in the next state casts it back to unsigned.
                l.delay = static_cast<int32_t>(now);
            } else if (now - l.startTime > static_cast<uint32_t>(std::max(l.delay, 0))) {
                l.state = CounterChangeLabel::Shown;
                l.label.FadeFromTo(0.0f, 1.0f, 500);
                l.delay = static_cast<int32_t>(now);
            }
            break;
        case CounterChangeLabel::Shown:
            if (l.label.IsAnimating()) {
                l.delay = static_cast<int32_t>(now);
            } else if (IsInstant() || now - static_cast<uint32_t>(l.delay) >= 751) {
                l.state = CounterChangeLabel::Rising;
                // The label rises by 25/256 of the screen height, which is 75 pixels in the
                // 768-pixel layout.
                const float toY = l.label.y - 25.0f / 256.0f;
                if (IsInstant())
                    l.label.SetPosition(l.label.x, toY);
                else
                    l.label.MoveTo(l.label.x, toY, 500);
            }
            break;
        case CounterChangeLabel::Rising:
            if (!l.label.IsMoving()) l.done = 1;
            break;
        default:
            break;
        }
    }
    return busy;
}

void VideoSlotTrumbel::ClearAttacks() {
    attacks_.clear();
}

void VideoSlotTrumbel::ClearChangeLabels() {
    changeLabels_.clear();
}

// --- figure conditions ---------------------------------------------------------------------------------

void VideoSlotTrumbel::RestoreHitFigures(int side) {
    // Gives hit figures the plague, shield or idle state they had before the blow. The functions
    // that refresh pictures or add a condition pass over figures in the Hit state, so this must
    // run ahead of them.
    for (auto& group : figures_[side == T::SidePlayer ? 1 : 0])
        for (UnitFigure& f : group)
            if (f.state == UnitFigure::Hit) f.state = f.savedState;
}

// Chooses the two pictures that a plagued or shielded figure alternates between. Figures in other
// states have their effects stopped but keep their picture.
void VideoSlotTrumbel::RefreshFigureImages(int side) {
    side = side == T::SidePlayer ? 1 : 0;
    const uint32_t now = timeGetTime();
    for (int t = 0; t < T::UnitTypeCount; ++t) {
        for (UnitFigure& f : figures_[side][t]) {
            f.picture.StopEffects();
            std::string first;
            std::string second;
            switch (f.state) {
            case UnitFigure::Plagued:
                first = T::UnitImage(side, t, T::UnitPicturePlain);
                second = T::UnitImage(side, t, T::UnitPicturePlagued);
                break;
            case UnitFigure::Shielded:
                first = T::UnitImage(side, t, T::UnitPicturePlain);
                second = T::UnitImage(side, t, T::UnitPictureShielded);
                break;
            // With both conditions the figure alternates between the plagued and the shielded
            // picture, and the plain one is left out.
            case UnitFigure::PlaguedShielded:
                first = T::UnitImage(side, t, T::UnitPicturePlagued);
                second = T::UnitImage(side, t, T::UnitPictureShielded);
                break;
            default:
                continue;
            }
            f.picture.SetTexture(first);
            f.firstImage = first;
            f.secondImage = second;
            f.picture.SetAlpha(1.0f);
            // The first picture is on show now, so the next cross-fade must go to the second. One
            // of the two flags is set at a time, and UpdateBattleFigures swaps them.
            f.fadeToSecondNext = 1;
            f.fadeToFirstNext = 0;
            f.alternateTime = now;
        }
    }
}

// Returns living figures to their first picture and clears both flags, which stops the alternation
// until RefreshFigureImages starts it again. Dead figures are skipped, since setting their alpha
// to 1 would make them visible.
void VideoSlotTrumbel::ResetFigureImages(int side) {
    const uint32_t now = timeGetTime();
    for (auto& group : figures_[side == T::SidePlayer ? 1 : 0]) {
        for (UnitFigure& f : group) {
            if (f.state == UnitFigure::Dead) continue;
            f.picture.StopEffects();
            f.picture.SetTexture(f.firstImage);
            f.picture.SetAlpha(1.0f);
            f.fadeToFirstNext = f.fadeToSecondNext = 0;
            f.alternateTime = now;
        }
    }
}

// Adds the plague to whatever condition a figure has, so a shielded figure becomes both. Hit
// figures are restored first, because the state test would pass over them. Dying and dead ones
// stay as they are.
void VideoSlotTrumbel::PlagueSide(int side) {
    RestoreHitFigures(side);
    for (auto& group : figures_[side == T::SidePlayer ? 1 : 0]) {
        for (UnitFigure& f : group) {
            if (f.state == UnitFigure::Idle || f.state == UnitFigure::Plagued)
                f.state = UnitFigure::Plagued;
            else if (f.state == UnitFigure::Shielded || f.state == UnitFigure::PlaguedShielded)
                f.state = UnitFigure::PlaguedShielded;
        }
    }
    RefreshFigureImages(side);
}

void VideoSlotTrumbel::ShieldSide(int side, float protection) {
    RestoreHitFigures(side);
    for (auto& group : figures_[side == T::SidePlayer ? 1 : 0]) {
        for (UnitFigure& f : group) {
            if (f.state == UnitFigure::Idle || f.state == UnitFigure::Shielded)
                f.state = UnitFigure::Shielded;
            else if (f.state == UnitFigure::Plagued || f.state == UnitFigure::PlaguedShielded)
                f.state = UnitFigure::PlaguedShielded;
            // A protection of 0.25 gives a factor of 0.75, so killing a unit costs a third more
            // damage. A later shield replaces the factor and does not add to it.
            f.protectionFactor = 1.0f - protection;
        }
    }
    RefreshFigureImages(side);
}

// The result is stored directly as a figure state by ResurrectSkeletons. The numbering of the
// states must therefore match this sum: 0 idle, 1 plagued, 2 shielded, 3 both.
int VideoSlotTrumbel::GetSideCondition(int side) const {
    bool plagued = false;
    bool shielded = false;
    for (const auto& group : figures_[side == T::SidePlayer ? 1 : 0]) {
        for (const UnitFigure& f : group) {
            plagued = plagued || f.state == UnitFigure::Plagued || f.state == UnitFigure::PlaguedShielded;
            shielded = shielded || f.state == UnitFigure::Shielded || f.state == UnitFigure::PlaguedShielded;
        }
    }
    return (plagued ? 1 : 0) + (shielded ? 2 : 0);
}

// Advances the pictures, movies and conditions of the figures, and returns non-zero while a hit or
// a death is still playing. The cross-fading of plagued and shielded figures is not counted, as it
// goes on without end and would block the battle.
int VideoSlotTrumbel::UpdateBattleFigures() {
    const uint32_t now = timeGetTime();
    int busy = 0;
    for (int side = 0; side < T::SideCount; ++side) {
        for (int t = 0; t < T::UnitTypeCount; ++t) {
            for (UnitFigure& f : figures_[side][t]) {
                f.picture.Update();
                if (f.overlay.IsAnimating()) ++busy;
                f.overlay.Update();
                f.bobOffset = BobOffset(f.bobStart, f.bobAmplitude, f.bobPeriod, now);
                const bool moviePlaying = f.effectMovie && f.effectMovie->IsPlaying();
                if (f.effectMovie) {
                    if (moviePlaying) ++busy;
                    f.effectMovie->Update();
                }
                switch (f.state) {
                case UnitFigure::Plagued:
                case UnitFigure::Shielded:
                case UnitFigure::PlaguedShielded:
                    if (f.picture.IsAnimating()) {
                        // The time is renewed during a fade, so a picture stands for 500 ms after
                        // its fade has ended.
                        f.alternateTime = now;
                    } else if (IsInstant() || now - f.alternateTime > 500) {
                        const uint32_t ms = IsInstant() ? 0 : 500;
                        if (f.fadeToFirstNext) {
                            f.fadeToFirstNext = 0;
                            f.fadeToSecondNext = 1;
                            f.picture.CrossFadeTo(0.0f, 1.0f, ms, f.firstImage);
                        } else if (f.fadeToSecondNext) {
                            f.fadeToSecondNext = 0;
                            f.fadeToFirstNext = 1;
                            f.picture.CrossFadeTo(0.0f, 1.0f, ms, f.secondImage);
                        }
                        f.alternateTime = now;
                    }
                    break;
                case UnitFigure::Hit:
                    if (!f.effectMovie) break;
                    if (moviePlaying)
                        ++busy;
                    else
                        EndFigureMovie(side, t, f);
                    break;
                case UnitFigure::Dying:
                    if (!f.effectMovie) break;
                    ++busy;
                    if (moviePlaying) break;
                    // A dying figure waits for its sound as well as its movie. When the sound has
                    // stopped it is dropped, and the following frame ends the figure.
                    if (f.effectSound) {
                        if (!f.effectSound->IsPlaying()) f.effectSound.reset();
                        break;
                    }
                    EndFigureMovie(side, t, f);
                    break;
                default:
                    break;
                }
            }
        }
    }
    return busy;
}

// Frees the movie in the right order, with the picture letting go of its pointer first. A hit
// figure keeps its state, while a dying one becomes dead and invisible.
void VideoSlotTrumbel::EndFigureMovie(int side, int type, UnitFigure& f) {
    f.picture.SetBinkVideo(nullptr);
    f.effectMovie.reset();
    f.picture.SetTexture(T::UnitImage(side, type, T::UnitPicturePlain));
    if (f.state != UnitFigure::Dying) return;
    f.effectSound.reset();
    f.state = UnitFigure::Dead;
    f.picture.SetAlpha(0.0f);
}

// --- leader specials -----------------------------------------------------------------------------------

void VideoSlotTrumbel::StartLeaderSpecial(int side, int leader) {
    // Prepares a leader's special: the glow pulses and the full-screen movie is opened but not yet
    // played. StepLeaderSpecial takes over when the pulse has ended.
    side = side == T::SidePlayer ? 1 : 0;
    LeaderSpecial& s = leaderSpecials_[side][leader];
    if (developerMode_)
        Platform::LogLine(std::string("Dev Mode: Trumbel ") + (side == T::SidePlayer ? "player's " : "enemy's ") +
                          T::LeaderNames[leader] + " special");
    s.state = LeaderSpecial::Started;
    s.startTime = timeGetTime();
    s.special.SetPosition(0.5f, 0.5f);
    s.picture.SetTexture(T::LeaderImage(side, leader));
    s.special.SetBinkVideo(nullptr);
    s.specialMovie = std::make_unique<VarnixBinkVideo>();
    if (!IsInstant()) s.glow.PulseAlpha(0.0f, 1.0f, 250, 250, 250, true, 3);
    s.specialMovie->Open(std::string(BonusRoundFolder) + LeaderMovies[leader],
                         "TrumbelBink_LeaderSpecial" + std::to_string(side + leader), false);
    s.special.SetAlpha(0.0f);
    // DetectLeaderSpecials has already counted this round's use, so a new plague stands at 1 here.
    // A count above 1, or more than one plague, means one is being carried on, and a message
    // picture takes the place of the full-screen movie.
    const bool plagueContinues =
        leader == T::LeaderIsis && (s.plague.size() > 1 || (s.plague.size() == 1 && s.plague[0].second > 1));
    if (plagueContinues) {
        s.special.SetTexture(T::BattleImages[T::ImagePlagueContinues]);
        s.special.SetPositionToPoint(Pt(T::PlagueContinuesCentres[1 - side])); // over the plagued army
        if (!IsInstant()) s.special.PulseAlpha(0.0f, 1.0f, 250, 250, 250, true, 3);
    } else {
        s.special.SetBinkVideo(s.specialMovie.get());
    }
}

// Returns non-zero until no special is left outside the idle state. A special moves to its next
// stage when what the present stage waits for has ended: the glow and picture fades at first, the
// movie after that.
int VideoSlotTrumbel::UpdateLeaderSpecials() {
    int busy = 0;
    const uint32_t now = timeGetTime();
    for (int side = 0; side < T::SideCount; ++side) {
        for (int l = 0; l < T::LeaderCount; ++l) {
            LeaderSpecial& s = leaderSpecials_[side][l];
            for (VarnixMovingTexture* texture : {&s.picture, &s.special, &s.glow}) {
                if (texture->IsAnimating()) ++busy;
                texture->Update();
            }
            const bool moviePlaying = s.specialMovie && s.specialMovie->IsPlaying();
            if (moviePlaying) {
                ++busy;
                s.specialMovie->Update();
            }
            s.bobOffset = BobOffset(s.bobStart, s.bobAmplitude, s.bobPeriod, now);
            bool waiting = false;
            switch (s.state) {
            case LeaderSpecial::Started:
                waiting = s.picture.IsAnimating() || s.glow.IsAnimating();
                break;
            case LeaderSpecial::Playing:
            case LeaderSpecial::Effect:
                waiting = s.specialMovie && s.specialMovie->IsPlaying();
                break;
            default:
                continue;
            }
            ++busy;
            if (!waiting) StepLeaderSpecial(side, l);
        }
    }
    return busy;
}

// Moves a special on by one stage: Started, Playing, Effect, then Idle. Anubis ends straight from
// Playing, and a continued plague skips Playing, so three calls bring any special to its end. The
// effect on the armies comes with the last call.
void VideoSlotTrumbel::StepLeaderSpecial(int side, int l) {
    LeaderSpecial& s = leaderSpecials_[side][l];
    const int other = 1 - side;
    auto newMovie = [&](const char* file, int number, const T::PxPoint& at) {
        // The picture drops its pointer before the old movie is replaced and destroyed, then takes
        // the new one.
        s.special.SetBinkVideo(nullptr);
        s.specialMovie = std::make_unique<VarnixBinkVideo>();
        s.specialMovie->Open(std::string(BonusRoundFolder) + file, "TRBBink_LeaderSpecial" + std::to_string(number),
                             true);
        s.special.SetPositionToPoint(Pt(at));
        s.special.SetBinkVideo(s.specialMovie.get());
        s.specialMovie->ShowFrame(0);
        if (!IsInstant()) s.specialMovie->Play(false);
    };
    switch (s.state) {
    case LeaderSpecial::Started: {
        const bool plagueContinues =
            l == T::LeaderIsis && (s.plague.size() > 1 || (s.plague.size() == 1 && s.plague[0].second > 1));
        // A plague that goes on has no full-screen movie to play, so it moves directly to the
        // effect over the opposing army.
        if (plagueContinues) {
            s.state = LeaderSpecial::Effect;
            newMovie("Plague512Wide.bik", side + 2, T::AttackArcPoints[other]);
        } else {
            s.state = LeaderSpecial::Playing;
            if (s.specialMovie) {
                s.specialMovie->ShowFrame(0);
                if (!IsInstant()) s.specialMovie->Play(false);
            }
        }
        if (trumbelSamples_[TrumbelLeaderVoiceFirst + l]) trumbelSamples_[TrumbelLeaderVoiceFirst + l]->Play(100);
        s.glow.FadeFromTo(s.glow.GetAlpha(), 0.0f, IsInstant() ? 0 : 250);
        s.picture.SetAlpha(1.0f);
        s.special.SetAlpha(1.0f);
        break;
    }
    case LeaderSpecial::Playing:
        s.special.SetBinkVideo(nullptr);
        s.specialMovie.reset();
        if (trumbelSamples_[TrumbelLeaderEffectFirst + l]) trumbelSamples_[TrumbelLeaderEffectFirst + l]->Play(100);
        // Resurrection has no effect movie, so the units return here and the special is finished.
        if (l == T::LeaderAnubis) {
            s.special.SetTexture("");
            s.picture.SetTexture(T::LeaderImage(side, l));
            s.state = LeaderSpecial::Idle;
            ResurrectSkeletons(side, static_cast<int>(s.strength));
        } else {
            s.state = LeaderSpecial::Effect;
            if (l == T::LeaderVelmoth)
                newMovie("RaRage512Wide.bik", side, T::AttackArcPoints[other]);
            else if (l == T::LeaderHorus)
                newMovie("Protection512Wide.bik", side + 1, T::AttackArcPoints[side]);
            else
                newMovie("Plague512Wide.bik", side + 2, T::AttackArcPoints[other]);
        }
        break;
    case LeaderSpecial::Effect:
        s.special.SetBinkVideo(nullptr);
        s.specialMovie.reset();
        s.special.SetTexture("");
        s.picture.SetTexture(T::LeaderImage(side, l));
        s.state = LeaderSpecial::Idle;
        // The pictures are reset before the damage, as LandAttack does. The strength is used as
        // plain damage against the other side.
        if (l == T::LeaderVelmoth) {
            ResetFigureImages(other);
            ApplyDamage(other, s.strength);
        } else if (l == T::LeaderHorus) {
            // Horus works on the leader's own side, unlike the two damaging specials, which work
            // on the other one.
            ShieldSide(side, s.strength);
            if (!protectionOverlays_[side].IsAnimating())
                protectionOverlays_[side].PulseAlpha(0.0f, 1.0f, 500, 500, 500, true, 0);
        } else if (l == T::LeaderIsis) {
            // This applies the plague's damage for the round. The figures are marked as plagued
            // later, when StepBattle finds this leader at the cursor.
            ApplyDamage(other, s.strength);
            if (!plagueOverlays_[other].IsAnimating())
                plagueOverlays_[other].PulseAlpha(0.0f, 1.0f, 500, 500, 500, true, 0);
        }
        break;
    default:
        break;
    }
}

// --- the battle screen's frame ----------------------------------------------------------------------

void VideoSlotTrumbel::UpdateExtraFeatureScreen() {
    // Everything is updated once before the state is looked at, and the busy counts gathered here
    // decide whether the battle may take its next step in this frame.
    const int enemyBusy = UpdateEnemyCounters();
    const int figuresBusy = UpdateBattleFigures();
    const int specialsBusy = UpdateLeaderSpecials();
    const int attacksBusy = UpdateAttacks();
    const int labelsBusy = UpdateChangeLabels();
    UpdateBonusMessage();
    for (int side = 0; side < T::SideCount; ++side) {
        plagueOverlays_[side].Update();
        protectionOverlays_[side].Update();
    }
    roundFinished_.Update();
    if (battleState_ != BattleWaitingForPlayer) {
        gainEffectsBusy_ = UpdateGainEffects();
        playerCountersBusy_ = UpdateArmyCounters();
    }
    // The spins already used give the round number: with 10 awarded and 7 left, this is round 3.
    if (roundText_) roundText_->SetText(std::to_string(T::FreeSpinsAwarded - freeSpinsLeft_));
    int64_t playerTotal = 0;
    for (int t = 0; t < T::UnitTypeCount; ++t) {
        if (battleCountTexts_[1][t])
            battleCountTexts_[1][t]->SetText(FormatMoney64(GetUnitCount(t), MoneyFormatUnitsNoSymbol));
        playerTotal += GetUnitCount(t);
    }
    if (battleTotalTexts_[1]) battleTotalTexts_[1]->SetText(FormatMoney64(playerTotal, MoneyFormatUnitsNoSymbol));
    if (battleLoop_) battleLoop_->Update();

    if (IsInstant() && IsBattleRoundUnderWay()) {
        // The insta-spin resolves the round in one go; its end or result waits for the next frame's
        // click.
        ResolveBattleRoundNow();
        return;
    }
    const uint32_t now = timeGetTime();
    // Attacks, figures, loss labels, enemy counters and recruit effects must all be at rest before
    // the battle moves on. The states below add the player's counters and the specials where those
    // can be running.
    const bool roundBusy = attacksBusy + figuresBusy + labelsBusy + enemyBusy + gainEffectsBusy_ > 0;
    switch (battleState_) {
    case BattlePlayerAttack:
        if (roundBusy)
            stateTimer_ = now;
        else if (now != stateTimer_)
            StepBattle();
        break;
    case BattlePlayerSpecials:
    case BattleEnemySpecials:
        // The timer is held at the present time while anything moves, so the specials get about
        // half a second of stillness before the next step.
        if (roundBusy || playerCountersBusy_ > 0 || specialsBusy > 0)
            stateTimer_ = now;
        else if (now - stateTimer_ >= 501)
            StepBattle();
        break;
    case BattleEnemyAttack:
        if (roundBusy || playerCountersBusy_ > 0)
            stateTimer_ = now;
        else if (now != stateTimer_)
            StepBattle();
        break;
    default:
        // With instant play a click is made up for the waiting message. It goes through the same
        // handler as a real one, so it closes nothing while a panel is still fading.
        if (battleState_ >= BattleRoundOver && IsInstant()) {
            GUIEvent click;
            click.eventCode = GUIEventLeftReleased;
            OnBonusRoundInput(click);
        }
        break;
    }
}

// Makes the one move that follows the present state, after its motion has ended. The order is the
// player's attack, the player's specials, the enemy's attack, the enemy's specials. AdvanceBattle
// sets the state that follows.
void VideoSlotTrumbel::StepBattle() {
    switch (battleState_) {
    case BattlePlayerAttack:
        // The restore comes before the refresh, because RefreshFigureImages skips figures still in
        // the Hit state and they would lose their plague or shield pictures.
        RestoreHitFigures(T::SideEnemy);
        RefreshFigureImages(T::SideEnemy);
        battleState_ = BattlePlayerSpecials;
        specialCursor_ = 3;
        AdvanceBattle(T::SidePlayer);
        break;
    case BattlePlayerSpecials:
    case BattleEnemySpecials: {
        const int acting = battleState_ == BattlePlayerSpecials ? T::SidePlayer : T::SideEnemy;
        const int target = 1 - acting;
        // The cursor still names the leader who has just finished. It is read here before being
        // lowered.
        if (specialCursor_ == T::LeaderIsis) PlagueSide(target);
        if (specialCursor_ == T::LeaderVelmoth) {
            RestoreHitFigures(target);
            RefreshFigureImages(target);
        }
        // Without this step AdvanceBattle would find the same leader armed and start it again. At
        // -1 its loop does not run and the side's turn ends.
        --specialCursor_;
        AdvanceBattle(acting);
        break;
    }
    case BattleEnemyAttack:
        RestoreHitFigures(T::SidePlayer);
        RefreshFigureImages(T::SidePlayer);
        // An army destroyed by the attack loses at once, before any of the enemy's specials are
        // started.
        if (GetArmySize() < 1) {
            freeSpinsLeft_ = 0;
            battleState_ = BattleDefeat;
            ShowBonusMessage(1, BattleDefeat);
        } else {
            battleState_ = BattleEnemySpecials;
            specialCursor_ = 3;
            AdvanceBattle(T::SideEnemy);
        }
        break;
    default:
        break;
    }
}

// Brings everything in motion to its end without waiting, applying the effects that were still
// due. Attacks and specials come first because both can start new hit and death movies, which the
// figure loop then clears.
void VideoSlotTrumbel::FinishBattleMotionNow() {
    // An attack under way lands (a miss is over); its label goes.
    for (BattleAttack& a : attacks_) {
        // The arc movie marks an attack that does damage. One that has already landed is left
        // alone by LandAttack's own flag.
        if (a.arcMovie) {
            a.arcMovie->Stop();
            LandAttack(a);
        }
        a.done = 1;
    }
    ClearAttacks();
    // A special under way plays its stages to its end, each applying what its end applies.
    for (int side = 0; side < T::SideCount; ++side) {
        for (int l = 0; l < T::LeaderCount; ++l) {
            LeaderSpecial& s = leaderSpecials_[side][l];
            // Three stages are the longest path a special can take, from Started through Playing
            // to Effect, so the loop ends with the special idle.
            for (int stage = 0; stage < 3 && s.state != LeaderSpecial::Idle; ++stage) {
                if (s.specialMovie) s.specialMovie->Stop();
                s.picture.StopEffects();
                s.glow.StopEffects();
                s.glow.SetAlpha(0.0f);
                StepLeaderSpecial(side, l);
            }
        }
    }
    // Hit figures stand again, dying ones are gone.
    for (int side = 0; side < T::SideCount; ++side) {
        for (int t = 0; t < T::UnitTypeCount; ++t) {
            for (UnitFigure& f : figures_[side][t]) {
                if (!f.effectMovie) continue;
                f.effectMovie->Stop();
                // A dying figure's sound is not waited for here. EndFigureMovie drops it along
                // with the movie.
                if (f.state == UnitFigure::Hit || f.state == UnitFigure::Dying) EndFigureMovie(side, t, f);
            }
        }
    }
    ClearChangeLabels();
    // The counters count their gains and losses in.
    CommitPendingUnits();
    CommitPendingEnemyUnits();
    if (GetArmySize() >= 25000) AwardAchievement(24);
}

void VideoSlotTrumbel::ResolveBattleRoundNow() {
    // A round takes at most: the attack, four specials, the attack back, four specials.
    constexpr int MaxSteps = 16;
    // Saved and restored so that a caller which set the flag itself still finds it set afterwards.
    const bool wasAtOnce = playingAtOnce_;
    playingAtOnce_ = true;
    for (int step = 0; step < MaxSteps && IsBattleRoundUnderWay(); ++step) {
        // The motion is finished before the step, because StepBattle assumes that the damage of
        // the present state has been applied. A full round takes 1 + 4 + 1 + 4 = 10 steps, which
        // stays within the limit.
        FinishBattleMotionNow();
        StepBattle();
    }
    // Runs once more after the loop, so that units still pending and labels still on show are
    // dealt with before the result is used.
    FinishBattleMotionNow();
    playingAtOnce_ = wasAtOnce;
}

// --- the player's clicks on the battle screen ---------------------------------------------------------

void VideoSlotTrumbel::BonusRoundInputCallback(void* context, GUIEvent event) {
    if (context) static_cast<VideoSlotTrumbel*>(context)->OnBonusRoundInput(event);
}

void VideoSlotTrumbel::ReturnToReelsAfterBattle() {
    // Hands control back to the reels after a round, in the phase that counts the win up.
    screen_ = ScreenReels;
    SetPhase(PhaseShowingWin);
    // The wins were shown before the battle. Marking them so keeps the count-up from restarting
    // its two-second pause.
    winsAllShown_ = 1;
    EnableGroup(extraFeatureInput_.get(), false);
    EnableGroup(freeSpinInput_.get(), true);
    if (battleLoop_) battleLoop_->Stop();
}

// Adds the total to the score before multiplying it. With a total of 300 and a factor of 2 the
// score gains 300 and the total becomes 600. It also clears battleState_, so callers must read
// that beforehand.
void VideoSlotTrumbel::ApplyResult(int multiplier, bool addToScore) {
    if (addToScore) battleScore_ += static_cast<int32_t>(freeSpinTotal_);
    battleState_ = BattleNone;
    freeSpinTotal_ *= multiplier;
    ShowSessionStats();
}

// Checks that a click may close the present message, then closes it. States of a running round
// fall to the default case, where the click has no effect.
void VideoSlotTrumbel::OnBonusRoundInput(GUIEvent event) {
    if (event.eventCode != GUIEventLeftReleased) return;
    const uint32_t now = timeGetTime();
    switch (battleState_) {
    case BattleRoundOver:
        if (roundFinished_.IsAnimating()) return;
        break;
    case BattleDefeat:
    case BattleTotalVictorySpinsLeft:
        if (messagePanel_.IsAnimating()) return;
        break;
    case BattleTotalVictoryLastSpin:
    case BattleTotalVictoryAfterSpins:
    case BattleVictorious:
        if (messagePanel_.IsAnimating() || messageFadingIn_) return;
        // The messages with a multiplier stay for the two seconds their count-up takes. Instant
        // play does not wait for it.
        if (!IsInstant() && now - messageTime_ <= 2000) return;
        break;
    default:
        return;
    }
    CloseBattleMessageNow();
}

// Applies what the message announced and returns to the reels, without checking fades or times.
// The click handler makes those checks first, while the at-once paths call this directly.
void VideoSlotTrumbel::CloseBattleMessageNow() {
    switch (battleState_) {
    case BattleRoundOver:
        battleState_ = BattleNone;
        ShowSessionStats();
        roundFinished_.SetAlpha(0.0f);
        ReturnToReelsAfterBattle();
        return;
    case BattleDefeat:
    case BattleTotalVictorySpinsLeft:
        // Neither case multiplies the total here. A defeat adds it to the score now, but a victory
        // with spins left does not, because the final tripling adds the full total later and it
        // would be counted twice.
        ApplyResult(1, battleState_ == BattleDefeat);
        messagePanel_.FadeFromTo(messagePanel_.GetAlpha(), 0.0f, IsInstant() ? 0 : 250);
        ReturnToReelsAfterBattle();
        return;
    case BattleTotalVictoryLastSpin:
    case BattleTotalVictoryAfterSpins:
    case BattleVictorious: {
        // A copy is needed because ApplyResult sets battleState_ to BattleNone, and the fade time
        // below still depends on the old value.
        const int state = battleState_;
        ApplyResult(state == BattleVictorious ? 2 : 3, true);
        messagePanel_.FadeFromTo(messagePanel_.GetAlpha(), 0.0f,
                                 IsInstant() ? 0 : (state == BattleTotalVictoryLastSpin ? 750 : 250));
        resultApplied_ = true;
        ReturnToReelsAfterBattle();
        return;
    }
    default:
        return;
    }
}

// --- result messages -----------------------------------------------------------------------------------

void VideoSlotTrumbel::ShowBonusMessage(int placement, int type) {
    // Selects one of two screen positions, and any placement other than 0 gives the second. The
    // calls from the battle pass 1.
    const int i = placement == 0 ? 0 : 1;
    if (developerMode_)
        Platform::LogLine("Dev Mode: Trumbel battle result " + std::to_string(type) + ", free-spin total " +
                          std::to_string(freeSpinTotal_) + ", " + std::to_string(GetArmySize()) + " units against " +
                          std::to_string(GetEnemyArmySize()));
    messageType_ = type;
    messageFadingIn_ = true;
    resultApplied_ = false;
    messageTime_ = timeGetTime();
    // Texts of an earlier message are removed first, since not every type fills both and an old
    // one could otherwise be drawn.
    for (auto& text : messageTexts_)
        text.reset();
    auto makeText = [&](const T::PxRect& r, const std::string& value) {
        auto area = std::make_unique<VarnixTextArea>();
        area->Create(r.x / 1024.0f, r.y / 768.0f, r.w / 1024.0f, r.h / 768.0f);
        area->SetFont(textFont_.get());
        area->SetAlignment(18);
        area->SetText(value);
        return area;
    };
    const std::string total = FormatMoney64(freeSpinTotal_, MoneyFormatUnitsNoSymbol);
    switch (type) {
    case BattleDefeat:
        // A defeat with units still standing, by being outnumbered on the last spin, has a
        // different picture from one where the army was wiped out.
        messagePanel_.SetTexture(GetArmySize() != 0 ? T::ResultImageNames[0] : T::ResultImageNames[1]);
        messagePanel_.SetPositionToPoint(Pt(T::MessageCentres[i]));
        messageTexts_[0] = makeText(T::MessageTextRects[i], total);
        break;
    case BattleTotalVictoryLastSpin:
    case BattleVictorious:
        messagePanel_.SetTexture(type == BattleVictorious ? T::ResultImageNames[2] : T::ResultImageNames[4]);
        messagePanel_.SetPositionToPoint(Pt(T::MessageCentresThirdSet[i]));
        messageTexts_[0] = makeText(T::MessageLowerRects1[i], total);
        // The multiplied total starts at 0, and DrawBonusMessage counts it up once the panel is
        // visible.
        messageTexts_[1] = makeText(T::MessageLowerRects2[i], "0");
        break;
    case BattleTotalVictoryAfterSpins:
        messagePanel_.SetTexture(T::ResultImageNames[4]);
        messagePanel_.SetPositionToPoint(Pt(T::FinalSpinMessageCentre));
        messageTexts_[0] = makeText(T::FinalSpinTextRects[0], total);
        messageTexts_[1] = makeText(T::FinalSpinTextRects[1], "0");
        break;
    // No total is shown with this message, because the spins still to come may add to it.
    case BattleTotalVictorySpinsLeft:
        messagePanel_.SetTexture(T::ResultImageNames[3]);
        messagePanel_.SetPositionToPoint(Pt(T::MessageCentresSecondSet[i]));
        break;
    default:
        break;
    }
    if (IsInstant()) {
        messagePanel_.SetAlpha(1.0f);
    } else {
        messagePanel_.FadeFromTo(0.0f, 1.0f, 750);
    }
}

void VideoSlotTrumbel::ResetBonusMessage() {
    messagePanel_.SetTexture("");
    messagePanel_.SetPositionToPoint(Pt(T::MessageCentresThirdSet[1]));
    messagePanel_.SetAlpha(0.0f);
    // The type outlives its message on purpose, so it has to be cleared for a new battle. A
    // leftover victory with spins left would triple the next battle's total as well.
    messageType_ = 0;
    messageFadingIn_ = true;
    resultApplied_ = false;
    for (auto& text : messageTexts_)
        text.reset();
    messageTime_ = timeGetTime();
}

// Restarts messageTime_ when the panel has finished fading in, so the two-second count-up and the
// click wait begin with the message fully visible.
void VideoSlotTrumbel::UpdateBonusMessage() {
    messagePanel_.Update();
    if (messageFadingIn_ && !messagePanel_.IsAnimating()) {
        messageFadingIn_ = false;
        messageTime_ = timeGetTime();
    }
}

void VideoSlotTrumbel::DrawBonusMessage() {
    messagePanel_.Draw(-1, 0.0f);
    Varnix2DDrawOptions options;
    options.alpha = messagePanel_.GetAlpha();
    if (messageType_ == BattleDefeat) {
        if (messageTexts_[0]) messageTexts_[0]->Draw(&options);
        return;
    }
    if (messageType_ != BattleTotalVictoryLastSpin && messageType_ != BattleTotalVictoryAfterSpins &&
        messageType_ != BattleVictorious)
        return;
    if (messageTexts_[0]) messageTexts_[0]->Draw(&options);
    // The second text is held back during the fade, because messageTime_ is not yet the start of
    // the count-up.
    if (messageFadingIn_ || !messageTexts_[1]) return;
    if (resultApplied_) {
        // After the result has been applied the total already contains the factor, so it is shown
        // as it stands.
        messageTexts_[1]->SetText(FormatMoney64(freeSpinTotal_, MoneyFormatUnitsNoSymbol));
    } else {
        const int m = messageType_ == BattleVictorious ? 2 : 3;
        // The count-up takes 2000 ms. With a total of 400 and a factor of 2, 500 ms give a share
        // of 0.25 and show 200, and from 2000 ms on the clamp holds it at 800.
        const float k = std::clamp(static_cast<float>(timeGetTime() - messageTime_) * 0.0005f, 0.0f, 1.0f);
        const int64_t shown = static_cast<int64_t>(static_cast<double>(freeSpinTotal_) * m * k);
        messageTexts_[1]->SetText(FormatMoney64(shown, MoneyFormatUnitsNoSymbol));
    }
    messageTexts_[1]->Draw(&options);
}

// --- drawing the battle screen ----------------------------------------------------------------------------

void VideoSlotTrumbel::DrawBattleFigures() {
    // The overlay uses the same offset as its figure, so the two move as one.
    for (auto& side : figures_)
        for (auto& group : side)
            for (UnitFigure& f : group) {
                f.picture.Draw(-1, f.bobOffset);
                f.overlay.Draw(-1, f.bobOffset);
            }
}

void VideoSlotTrumbel::DrawBattleLeaders() {
    for (int side = 0; side < T::SideCount; ++side) {
        for (int l = 0; l < T::LeaderCount; ++l) {
            LeaderSpecial& s = leaderSpecials_[side][l];
            s.picture.Draw(-1, s.bobOffset);
            s.glow.Draw(-1, s.bobOffset);
            // A continued plague shows its message while the special is still in the Started
            // state, so it needs the test below to be drawn with the same value as a playing
            // movie.
            bool front = s.state == LeaderSpecial::Playing || s.state == LeaderSpecial::Effect;
            if (l == T::LeaderIsis && (s.plague.size() >= 2 || (s.plague.size() == 1 && s.plague[0].second > 1)))
                front = true;
            s.special.Draw(front ? 101 : 255, s.bobOffset);
        }
    }
}

void VideoSlotTrumbel::DrawAttackArcs() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    for (BattleAttack& a : attacks_) {
        a.label.Draw(-1, 0.0f);
        Varnix2DDrawOptions options;
        options.alpha = a.label.GetAlpha();
        if (a.arcMovie && a.arcMovie->IsPlaying() && draw) {
            // A single arc movie serves both directions and is mirrored when the player is the
            // target.
            options.flipHorizontal = a.targetSide == 1 ? 1 : 0;
            draw->DrawImage(a.arcMovie->GetTextureName(), a.arcX, a.arcY, &options);
            // The damage number is drawn with the same options, so the mirroring is switched off
            // again or its digits would be reversed too.
            options.flipHorizontal = 0;
        }
        if (a.number) a.number->Draw(&options);
    }
}

void VideoSlotTrumbel::DrawUnitLossLabels() {
    for (CounterChangeLabel& l : changeLabels_)
        l.label.Draw(-1, 0.0f);
}

void VideoSlotTrumbel::DrawExtraFeatureScreen() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    // Later items are drawn over earlier ones: the looping background comes first, and the result
    // message comes after the figures, texts and arcs so that none of them covers it.
    if (draw && battleLoop_) draw->DrawImage(battleLoop_->GetTextureName(), 0.5f, 0.5f);
    DrawBattleFigures();
    DrawBattleLeaders();
    if (draw) draw->DrawImage(T::BattleImages[T::ImageMainOverlay], 0.5f, 0.5f);
    if (roundText_) roundText_->Draw(nullptr);
    if (sideNameTexts_[1]) {
        PlayerRoster* roster = GetPlayerRoster();
        // Without a roster the name is drawn as an empty text, so the name of an earlier player
        // does not stay on the screen.
        sideNameTexts_[1]->SetText(roster ? roster->GetCurrentPlayerName() : std::string());
        sideNameTexts_[1]->Draw(nullptr);
    }
    if (sideNameTexts_[0]) {
        sideNameTexts_[0]->SetText(enemyCommanderName_);
        sideNameTexts_[0]->Draw(nullptr);
    }
    for (int t = 0; t < T::UnitTypeCount; ++t) {
        if (battleCountTexts_[0][t]) battleCountTexts_[0][t]->Draw(nullptr);
        if (battleCountTexts_[1][t]) battleCountTexts_[1][t]->Draw(nullptr);
    }
    if (battleTotalTexts_[1]) battleTotalTexts_[1]->Draw(nullptr);
    if (battleTotalTexts_[0]) battleTotalTexts_[0]->Draw(nullptr);
    for (int side = 0; side < T::SideCount; ++side) {
        plagueOverlays_[side].Draw(-1, 0.0f);
        protectionOverlays_[side].Draw(-1, 0.0f);
    }
    DrawUnitLossLabels();
    DrawAttackArcs();
    if (battleState_ == BattleWaitingForPlayer && draw)
        draw->DrawImage(T::BattleImages[T::ImageStartPopup], 0.5f, 0.5f);
    roundFinished_.Draw(-1, 0.0f);
    DrawBonusMessage();
    // The battle screen draws no foreground of the reels: its round's end and result register here.
    RegisterBattleControls();
}
