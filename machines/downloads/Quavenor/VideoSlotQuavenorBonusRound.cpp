// VideoSlotQuavenor: the bonus round's rules and state. A coin toss, then attacks in turn: the player
// clicks one of five moves, the opponent picks one at random; each attack lands 2 to 5 hits of 10
// health points; each hit of the player's cock wins its per-hit prize, which floats into the total.
// A click on the last screen pays the total as the bonus win.
#include "machines/downloads/Quavenor/VideoSlotQuavenor.h"

#include "engine/GUIEvent.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "progress/StatsManager.h"

#include <algorithm>
#include <string>
#include <utility>

namespace T = VideoSlotQuavenorTables;

namespace {

// Runs the round as a state machine: featureState_ names the step and stateTimer_ marks when most
// steps began. UpdateBonusGameScreen moves the fighters and effects each call, then advances the
// timed steps, while OnBonusPanelEvent handles the steps that wait for a click: the call of the
// toss, the player's move and the final payment. Choosing a move deals new hit counts and prizes,
// and StartAttack hands the move to the attacking cock; turn_ says whose attack it is, 0 for the
// player and 1 for the opponent. Health at or below zero leads to EndFight and then PayBonusRound.
// The AtOnce methods reach the same payment without animation, from whatever step the round has
// reached.
const char* const AnnouncerFiles[24] = {"QuavenorBawkBaby.ogg",
                                        "QuavenorChickenChoker.ogg",
                                        "QuavenorFacePunch.ogg",
                                        "QuavenorFlyingChicken.ogg",
                                        "QuavenorHeadPeck.ogg",
                                        "QuavenorICantBelieveIt.ogg",
                                        nullptr, // QuavenorLose1..3
                                        "QuavenorNice.ogg",
                                        "QuavenorOuch.ogg",
                                        "QuavenorOverTheTop.ogg",
                                        "QuavenorRoosterWhirl.ogg",
                                        nullptr, // QuavenorSelectAMove1..4
                                        "QuavenorThatsGonnaLeaveAMark.ogg",
                                        "QuavenorThatsGottaHurt.ogg",
                                        "QuavenorWatchYourHealth.ogg",
                                        "QuavenorWelcome.ogg",
                                        "QuavenorWhoa.ogg",
                                        nullptr, // QuavenorWin1..3
                                        "QuavenorYouGottaBeKiddingMe.ogg",
                                        "QuavenorYouTheChicken.ogg",
                                        "QuavenorCoinTossHeads.ogg",
                                        "QuavenorCoinTossTails.ogg",
                                        "QuavenorCoinTossWin.ogg",
                                        "QuavenorCoinTossLose.ogg"};

} // namespace

// Puts every part of the round back to its start before the coin choice is shown. A move of -1
// means none chosen, so no panel lights and no attack can be read from it. The hit counts and
// prizes dealt here only fill the arrays: choosing a move deals both again before an attack uses
// them.
void VideoSlotQuavenor::StartBonusGame() {
    const uint32_t now = timeGetTime();
    featureState_ = BonusRoundCoinChoice;
    movesChosen_ = 0;
    if (StatsManager* stats = GetStatsManager()) stats->CloseSlotSessionWindow();
    bonusGameTotal_ = 0;
    featureTotal_ = 0;
    opponentMove_ = -1;
    coinCall_ = -1;
    coinResult_ = 0;
    hoveredItem_ = -1;
    coinFrame_ = 0;
    coinFrameTime_ = now;
    blink_ = false;
    blinkTime_ = now;
    playerMove_ = -1;
    activePopups_ = 0;
    ResetThrownItems();
    ResetCameraFlashes();
    ResetGoodFighter();
    ResetBadFighter();
    ResetFightCloud();
    DealMoveHitCounts();
    DealMovePrizes();
    ResetPrizePopups();
    turn_ = 0;
    firstAttack_ = true;
    commentShown_ = false;
    lastComment_ = -1;
    crowdThrow_ = false;
    PlayAnnouncerLine(15);
    reminderTime_ = now;
    LoopOwn(SampleBonusMusic);
    LoopOwn(SampleCrowdAmbience);
    stateTimer_ = now;
    if (developerMode_)
        Platform::LogLine("Dev Mode: Quavenor bonus round triggered, run " +
                          std::to_string(CountLineRun(T::SymbolBonus, FindBestLine(T::SymbolBonus, false), false)));
}

// Gives each move its own number of hits. The two low bits of a random number give 0 to 3, and
// adding 2 makes that 2 to 5; a draw ending in binary 10, for example, gives 4 hits.
void VideoSlotQuavenor::DealMoveHitCounts() {
    for (int32_t& hits : hitCounts_)
        hits = static_cast<int32_t>(RandomUInt32() & 3u) + 2;
    // Each pass swaps two entries drawn at random. Drawing the same index twice leaves the array
    // as it is, so the values are only moved about, never changed or lost.
    for (int i = 0; i < T::Shuffles; ++i) {
        const uint32_t a = RandomUInt32() % 5u;
        const uint32_t b = RandomUInt32() % 5u;
        std::swap(hitCounts_[a], hitCounts_[b]);
    }
}

// Works out what one hit of each move is worth. The length of the bonus run is found again on
// every deal instead of being stored, so the result it is read from must still stand until the
// last attack has been dealt.
void VideoSlotQuavenor::DealMovePrizes() {
    const int run = CountLineRun(T::SymbolBonus, FindBestLine(T::SymbolBonus, false), false);
    // A run of 3 uses the first table, 4 the second, and any other length the third.
    const int table = run == 3 ? 0 : (run == 4 ? 1 : 2);
    for (int m = 0; m < T::MoveCount; ++m)
        perHitPrizes_[m] = T::MovePrizeTables[table][m] * betPerLine_;
    // The shuffle decides which move carries which prize. With the same run and bet the five
    // amounts stay the same from deal to deal, and only their places change, so a move has no
    // fixed value.
    for (int i = 0; i < T::Shuffles; ++i) {
        const uint32_t a = RandomUInt32() % 5u;
        const uint32_t b = RandomUInt32() % 5u;
        std::swap(perHitPrizes_[a], perHitPrizes_[b]);
    }
}

void VideoSlotQuavenor::PlayAnnouncerLine(int line) {
    if (line >= 0 && line < 24) {
        std::string file;
        if (line == 6)
            file = "QuavenorLose" + std::to_string(RandomUInt32() % 3u + 1u) + ".ogg";
        else if (line == 11)
            file = "QuavenorSelectAMove" + std::to_string((RandomUInt32() & 3u) + 1u) + ".ogg";
        else if (line == 17)
            file = "QuavenorWin" + std::to_string(RandomUInt32() % 3u + 1u) + ".ogg";
        else
            file = AnnouncerFiles[line];
        OpenOwn(SampleAnnouncer, std::string(FightSoundFolder) + "Announcer/" + file);
    }
    // The coin result step reads this to tell which of its two lines was last spoken, so it must
    // be set on every call.
    lastAnnouncerLine_ = line;
    PlayOwn(SampleAnnouncer);
}

// Turns the pointer's position, a fraction of the screen, into the 800 x 600 pixels in which the
// click boxes are given: 0.5 and 0.5 become 400 and 300.
VarnixPoint VideoSlotQuavenor::PointerPixels() {
    const VarnixPoint p = GetMousePosition();
    return VarnixPoint{p.x * 800.0f, p.y * 600.0f};
}

// Returns the index of the player's move box under a point, or -1 outside them all. Hovering,
// clicking and drawing share this test, so the box that lights up is the one a click chooses.
int VideoSlotQuavenor::HitPlayerMoveBox(float x, float y) {
    for (int m = 0; m < T::MoveCount; ++m)
        if (IsPointInRect(x, y, T::PlayerMoveBoxes[m][0], T::PlayerMoveBoxes[m][1], T::MoveBoxWidth, T::MoveBoxHeight))
            return m;
    return -1;
}

// Flips the blink flag once more than 600 ms have passed since the last flip. The unsigned
// subtraction still gives the right interval when the millisecond clock wraps round to zero.
void VideoSlotQuavenor::BlinkToggle(uint32_t now) {
    if (now - blinkTime_ > 600) {
        blink_ = !blink_;
        blinkTime_ = now;
    }
}

// Sounds once on entering a box and not on every update spent inside it. Leaving all boxes stores
// -1, so coming back to the same box sounds again.
void VideoSlotQuavenor::HoverMoveBoxes() {
    const VarnixPoint p = PointerPixels();
    const int hit = HitPlayerMoveBox(p.x, p.y);
    if (hit >= 0 && hit != hoveredItem_) PlayOwn(SampleMouseOver);
    hoveredItem_ = hit;
}

// Does nothing unless the round is running. Otherwise it moves the animations first and then lets
// the current state decide whether to go on, so the fighter and cloud checks below see this
// update's positions.
void VideoSlotQuavenor::UpdateBonusGameScreen() {
    if (!IsBonusRoundRunning()) return;
    if (developerMode_ && (instaSpin_ || autoPlay_)) {
        // The developer's insta-spin and auto play fight the round out at once from where it stands,
        // each move not chosen yet drawn at random: the body leaving plays it with.
        FinishBonusRoundAtOnce();
        return;
    }
    const uint32_t now = timeGetTime();
    UpdateThrownItems();
    UpdateCameraFlashes();
    UpdateGoodFighter();
    UpdateBadFighter();
    UpdateFightCloud();
    UpdatePrizePopups();
    const uint32_t elapsed = now - stateTimer_;
    switch (featureState_) {
    case BonusRoundCoinChoice: {
        const VarnixPoint p = PointerPixels();
        int hovered = -1;
        // The numbers match coinCall_ and coinResult_: 0 is tails and 1 is heads.
        if (IsPointInRect(p.x, p.y, T::TailsBox[0], T::TailsBox[1], T::TailsBox[2], T::TailsBox[3]))
            hovered = 0;
        else if (IsPointInRect(p.x, p.y, T::HeadsBox[0], T::HeadsBox[1], T::HeadsBox[2], T::HeadsBox[3]))
            hovered = 1;
        if (hovered >= 0 && hovered != hoveredItem_) PlayOwn(SampleMouseOver);
        hoveredItem_ = hovered;
        break;
    }
    case BonusRoundCoinFlip:
        // The coin turns through eight frames, one for each 50 ms or more. The end of the flip is
        // tested only when a frame changes, so it comes with the first new frame at or after 1000
        // ms.
        if (now - coinFrameTime_ > 50) {
            coinFrame_ = (coinFrame_ + 1) & 7;
            coinFrameTime_ = now;
            if (elapsed >= 1000) {
                featureState_ = BonusRoundCoinResult;
                // The coin must come to rest on the side already drawn at the click: frame 0 for
                // heads, frame 4, half a turn on, for tails.
                coinFrame_ = coinResult_ == 1 ? 0 : 4;
                if (developerMode_)
                    Platform::LogLine(std::string("Dev Mode: Quavenor the toss shows ") +
                                      (coinResult_ == 1 ? "heads" : "tails") +
                                      (coinResult_ == coinCall_ ? ", the player's call" : ", not the player's call"));
                PlayAnnouncerLine(coinResult_ == 1 ? 20 : 21);
                stateTimer_ = now;
            }
        }
        break;
    case BonusRoundCoinResult:
        if ((lastAnnouncerLine_ == 20 || lastAnnouncerLine_ == 21) && !IsOwnPlaying(SampleAnnouncer))
            PlayAnnouncerLine(coinResult_ == coinCall_ ? 22 : 23);
        else if ((lastAnnouncerLine_ == 22 || lastAnnouncerLine_ == 23) && !IsOwnPlaying(SampleAnnouncer) &&
                 elapsed > 2500) {
            featureState_ = BonusRoundFadeToMoves;
            stateTimer_ = now;
        }
        break;
    case BonusRoundFadeToMoves:
        // A quarter step per millisecond reaches 255 after 1020 ms, the same rate at which
        // DrawBonusGameScreen fades the panels in, so the state ends as they become fully visible.
        if (std::min(std::max(static_cast<float>(elapsed) * 0.25f, 0.0f), 255.0f) >= 255.0f) {
            if (coinResult_ == coinCall_) {
                PlayAnnouncerLine(11);
                featureState_ = BonusRoundPlayerChooses;
                if (developerMode_) Platform::LogLine("Dev Mode: Quavenor the player's move");
                turn_ = 0;
                hoveredItem_ = -1;
                reminderTime_ = now;
            } else {
                featureState_ = BonusRoundOpponentChooses;
                turn_ = 1;
            }
            blink_ = true;
            blinkTime_ = now;
            stateTimer_ = now;
        }
        break;
    case BonusRoundPlayerChooses:
        HoverMoveBoxes();
        // The reminder clock restarts for as long as the announcer is speaking, so the 35 seconds
        // count silence only. After that the prompt to select a move is played again.
        if (IsOwnPlaying(SampleAnnouncer)) {
            reminderTime_ = now;
        } else if (now - reminderTime_ > 35000) {
            PlayAnnouncerLine(11);
            reminderTime_ = now;
        }
        BlinkToggle(now);
        break;
    case BonusRoundPlayerMoveShown:
    case BonusRoundOpponentMoveShown:
        if (elapsed > 1500) {
            // In the cloud state both move panels can light, so the opponent's move is kept at
            // none when the player opens the fight.
            if (featureState_ == BonusRoundPlayerMoveShown && firstAttack_) opponentMove_ = -1;
            // The cocks walk in only before the first attack. StartAttack clears firstAttack_, so
            // from the second attack on this step goes straight to the cloud.
            if (firstAttack_) {
                featureState_ = BonusRoundWalkIn;
                StartFightersWalkIn();
            } else {
                featureState_ = BonusRoundCloud;
                stateTimer_ = now;
                LoopOwn(SampleDustLoop);
            }
            PlayOwn(SampleFightCrowdReaction);
        }
        break;
    case BonusRoundOpponentChooses:
        // While the opponent is choosing, the lit move jumps every half second or so. The loop
        // draws until the move differs from the one showing, so each jump can be seen.
        if (now - blinkTime_ > 500) {
            int32_t m = opponentMove_;
            while (m == opponentMove_)
                m = static_cast<int32_t>(RandomUInt32() % 5u);
            opponentMove_ = m;
            blinkTime_ = now;
        }
        if (elapsed > 2000) {
            featureState_ = BonusRoundOpponentMoveShown;
            DealMoveHitCounts();
            DealMovePrizes();
            // The real move is a new draw that does not depend on the move last lit, and it may be
            // the same one. Clearing playerMove_ keeps the player's panel dark during the
            // opponent's attack.
            const int32_t m = static_cast<int32_t>(RandomUInt32() % 5u);
            playerMove_ = -1;
            opponentMove_ = m;
            if (developerMode_)
                Platform::LogLine(std::string("Dev Mode: Quavenor the opponent chooses ") + T::MoveNames[m]);
            PlayAnnouncerLine(T::MoveAnnouncerLines[m]);
            stateTimer_ = now;
        }
        break;
    case BonusRoundWalkIn:
        // The positions are compared as whole pixels, so a fraction of a pixel left between a cock
        // and its target does not hold up the fight.
        if (static_cast<int>(goodCock_.x) == static_cast<int>(goodCock_.xTo) &&
            static_cast<int>(badCock_.x) == static_cast<int>(badCock_.xTo)) {
            featureState_ = BonusRoundCloud;
            RestartFightCloud();
            cloud_.frame = 0;
            cloud_.frameTime = now;
            stateTimer_ = now;
            LoopOwn(SampleDustLoop);
        }
        break;
    case BonusRoundCloud: {
        const int x = static_cast<int>(cloud_.x);
        // An attack starts only while the cloud's left edge is between 180 and 220 pixels, near
        // the middle of the ring. The first attack also waits until the cloud has been moving for
        // more than 2 seconds.
        if ((!firstAttack_ || elapsed > 2000) && x >= 180 && x <= 220) StartAttack();
        break;
    }
    case BonusRoundPlayerAttacks:
        // Waits for both the attack to end and the cloud to disappear before testing for a
        // knockout and starting the cloud anew.
        if (goodCock_.state == FighterDone && cloud_.state == 0) {
            FadeOutOwn(SampleFightCrowdReaction, 500);
            if (badCock_.health <= 0) {
                featureState_ = BonusRoundFightOver;
                crowdLevel_ = 4;
                stateTimer_ = now;
                PlayOwn(SampleCrowdSwellFirst + 2);
            }
            RestartFightCloud();
            LoopOwn(SampleDustLoop);
            cloud_.frame = 0;
            cloud_.frameTime = now;
        }
        // The turn passes only when no pop-up is left on the screen. The health test keeps the
        // fight-over state set above from being replaced by another opponent's turn.
        if (activePopups_ == 0 && goodCock_.state == FighterDone) {
            commentShown_ = false;
            if (badCock_.health > 0) {
                playerMove_ = -1;
                featureState_ = BonusRoundOpponentChooses;
                turn_ = 1;
                crowdLevel_ = 0;
                opponentMove_ = static_cast<int32_t>(RandomUInt32() % 5u);
                stateTimer_ = now;
            }
        }
        break;
    case BonusRoundOpponentAttacks:
        // The health warning takes comment number 10, outside the 0 to 8 that StartAttack draws.
        // It therefore shows once in an attack, and the next attack's comment makes it possible
        // again. A hit from 30 to 20 health is enough to bring it up; the voice is left out if the
        // announcer is already speaking.
        if (goodCock_.health <= 20 && lastComment_ != 10) {
            if (!IsOwnPlaying(SampleAnnouncer)) PlayAnnouncerLine(14);
            lastComment_ = 10;
        }
        if (badCock_.state == FighterDone) {
            FadeOutOwn(SampleFightCrowdReaction, 500);
            commentShown_ = false;
            if (goodCock_.health <= 0) {
                featureState_ = BonusRoundFightOver;
                if (crowdLevel_ < 4) crowdLevel_ = 3;
            } else {
                // Clearing the opponent's move keeps its panel dark while the player chooses and
                // attacks.
                opponentMove_ = -1;
                PlayAnnouncerLine(11);
                featureState_ = BonusRoundPlayerChooses;
                if (developerMode_) Platform::LogLine("Dev Mode: Quavenor the player's move");
                turn_ = 0;
                crowdLevel_ = 0;
                hoveredItem_ = -1;
                reminderTime_ = now;
            }
            RestartFightCloud();
            LoopOwn(SampleDustLoop);
            cloud_.frame = 0;
            cloud_.frameTime = now;
            blink_ = true;
            blinkTime_ = now;
            stateTimer_ = now;
        }
        break;
    case BonusRoundFightOver:
        // The knockout is left on the screen for 750 ms before the winner's pose and the last
        // announcement.
        if (elapsed > 750) {
            EndFight();
            featureState_ = BonusRoundContinue;
            stateTimer_ = now;
            if (developerMode_) Platform::LogLine("Dev Mode: Quavenor the fight is over");
        }
        break;
    case BonusRoundContinue:
        BlinkToggle(now);
        break;
    default:
        break;
    }
}

// Turns the move already chosen into a running attack for the side that turn_ names. The move and
// its hit count must be set by now; this only resets the attacker's counters and changes the
// state, and the fighter updates carry the attack out.
void VideoSlotQuavenor::StartAttack() {
    const uint32_t now = timeGetTime();
    FadeOutOwn(SampleDustLoop, 500);
    firstAttack_ = false;
    // Cloud state 4 is the fade-out, timed from moveStart.
    cloud_.state = 4;
    cloud_.moveStart = now;
    commentShown_ = true;
    int32_t c = static_cast<int32_t>(RandomUInt32() % 9u);
    // Draws again until the comment differs from the last one, so the same banner is not shown
    // twice running. After -1 or 10 the first draw is accepted.
    while (c == lastComment_)
        c = static_cast<int32_t>(RandomUInt32() % 9u);
    lastComment_ = c;
    PlayAnnouncerLine(T::CommentLines[c]);
    crowdLevel_ = 1;
    PlayOwn(SampleCrowdSwellFirst);
    const bool good = turn_ == 0;
    if (developerMode_)
        Platform::LogLine(good ? "Dev Mode: Quavenor the player attacks" : "Dev Mode: Quavenor the opponent attacks");
    QuavenorFighter& attacker = good ? goodCock_ : badCock_;
    QuavenorFighter& victim = good ? badCock_ : goodCock_;
    const int32_t move = good ? playerMove_ : opponentMove_;
    featureState_ = good ? BonusRoundPlayerAttacks : BonusRoundOpponentAttacks;
    attacker.state = FighterAttacking;
    attacker.hitsLanded = 0;
    attacker.whirlCount = 0;
    attacker.frame = 0;
    attacker.frameTime = now;
    attacker.cycleHit = false;
    // This move needs both cocks animated together, so the victim is put into its own reaction
    // state here. Its phase starts at 6, the first that the drawing shows as being hit.
    if (move == T::FlyingChicken) {
        StartFlightRow(attacker, good, good ? 1 : 0);
        victim.state = FighterHitByFlyingChicken;
        victim.flyingPhase = 6;
        victim.frame = 0;
        victim.frameTime = now;
    } else if (move == T::RoosterWhirl) {
        LoopOwn(SampleWhirlLoop);
    }
    // Pop-ups belong to the player's prizes, so their numbering starts again only for the player's
    // attack.
    if (good) nextPopup_ = 0;
}

// Fades the cloud and sets the winner's pose. The player has won if any health is left, which is
// the same test that later picks the closing message.
void VideoSlotQuavenor::EndFight() {
    commentShown_ = false;
    FadeOutOwn(SampleDustLoop, 500);
    cloud_.state = 4;
    cloud_.moveStart = timeGetTime();
    PlayOwn(SampleBirds);
    if (goodCock_.health > 0) {
        goodCock_.state = FighterWinning;
        goodCock_.frame = 0;
        PlayAnnouncerLine(17);
    } else {
        badCock_.state = FighterWinning;
        badCock_.frame = 0;
        badCock_.winDirection = true;
        // The beaten cock's frame is also reset because DrawBadFighter uses it for the picture of
        // the cock on the floor.
        goodCock_.frame = 0;
        PlayAnnouncerLine(6);
    }
}

void VideoSlotQuavenor::OnBonusPanelEventCallback(void* context, GUIEvent event) {
    // The context is the machine that registered the callback; a null one is ignored.
    if (context) static_cast<VideoSlotQuavenor*>(context)->OnBonusPanelEvent(event);
}

// Acts only on the release of the left button, and not on releases reported for the reels' input.
// The place is taken from the pointer, not from the event. States that wait for no click fall to
// the default and change nothing.
void VideoSlotQuavenor::OnBonusPanelEvent(const GUIEvent& event) {
    if (event.eventCode != GUIEventLeftReleased || event.controlName == OnReelsInputName) return;
    const uint32_t now = timeGetTime();
    const VarnixPoint p = PointerPixels();
    switch (featureState_) {
    case BonusRoundCoinChoice:
        // Any click here silences the announcer, even one that misses both boxes.
        if (IsOwnPlaying(SampleAnnouncer)) StopOwn(SampleAnnouncer);
        if (IsPointInRect(p.x, p.y, T::TailsBox[0], T::TailsBox[1], T::TailsBox[2], T::TailsBox[3]))
            coinCall_ = 0;
        else if (IsPointInRect(p.x, p.y, T::HeadsBox[0], T::HeadsBox[1], T::HeadsBox[2], T::HeadsBox[3]))
            coinCall_ = 1;
        else
            return;
        featureState_ = BonusRoundCoinFlip;
        // The toss is decided at the click, apart from the call; the spinning coin only leads up
        // to a result already stored.
        coinResult_ = static_cast<int32_t>(RandomUInt32() & 1u);
        stateTimer_ = now;
        PlayOwn(SampleFlipCoin);
        break;
    case BonusRoundPlayerChooses: {
        if (IsOwnPlaying(SampleAnnouncer)) StopOwn(SampleAnnouncer);
        const int move = HitPlayerMoveBox(p.x, p.y);
        if (move < 0) return;
        featureState_ = BonusRoundPlayerMoveShown;
        ++movesChosen_;
        // Both arrays are dealt again after the click, and the chosen index then selects from
        // them, so the attack that follows uses this deal.
        DealMoveHitCounts();
        DealMovePrizes();
        playerMove_ = move;
        if (developerMode_)
            Platform::LogLine(std::string("Dev Mode: Quavenor the player chooses ") + T::MoveNames[move]);
        PlayAnnouncerLine(T::MoveAnnouncerLines[move]);
        stateTimer_ = now;
        break;
    }
    case BonusRoundContinue:
        PayBonusRound();
        break;
    default:
        break;
    }
}

void VideoSlotQuavenor::PayBonusRound() {
    // Leaving the round's state first means a further click finds no step to act on and cannot pay
    // a second time.
    featureState_ = FeatureIdle;
    if (IsOwnPlaying(SampleAnnouncer)) StopOwn(SampleAnnouncer);
    // Prizes still on their way to the total belong to it: the knockout blow's pop-ups may not have
    // arrived when the player clicks.
    for (QuavenorPrizePopup& popup : popups_) {
        // States 1 and 2 are prizes not yet added to the total. State 3 is the fade-out, and is
        // left out here. Setting each pop-up to 0 keeps it from being counted again.
        if (popup.state == 1 || popup.state == 2) featureTotal_ += popup.credits;
        popup.state = 0;
    }
    activePopups_ = 0;
    bonusGameTotal_ = featureTotal_;
    AddWin(MakeFeatureWin(T::SymbolBonus));
    RecordBonusRoundAndShowStats();
    StopOwn(SampleBonusMusic);
    StopOwn(SampleCrowdAmbience);
    StopOwn(SampleWhirlLoop);
    StopOwn(SampleDustLoop);
    if (developerMode_) Platform::LogLine("Dev Mode: Quavenor bonus round paid " + std::to_string(bonusGameTotal_));
    EndBonusScreen();
}

void VideoSlotQuavenor::PlayBonusRoundAtOnce() {
    // The toss and every attack decided as the round decides them, without the animation.
    coinCall_ = static_cast<int32_t>(RandomUInt32() & 1u);
    coinResult_ = static_cast<int32_t>(RandomUInt32() & 1u);
    // A right call gives the player the first attack, as in the animated round.
    turn_ = coinCall_ == coinResult_ ? 0 : 1;
    FightBonusRoundAtOnce();
}

// Brings a round stopped at any step to a point where whole attacks can follow, then lets
// FightBonusRoundAtOnce play the rest. An attack already chosen must be completed first, with the
// move and counts it was dealt, before the turn passes.
void VideoSlotQuavenor::FinishBonusRoundAtOnce() {
    switch (featureState_) {
    case BonusRoundCoinChoice:
        PlayBonusRoundAtOnce();
        return;
    case BonusRoundCoinFlip:
    case BonusRoundCoinResult:
    case BonusRoundFadeToMoves:
        // The call and the toss are made: the winner attacks first.
        turn_ = coinCall_ == coinResult_ ? 0 : 1;
        break;
    case BonusRoundPlayerMoveShown:
    case BonusRoundOpponentMoveShown:
    case BonusRoundWalkIn:
    case BonusRoundCloud:
    case BonusRoundPlayerAttacks:
    case BonusRoundOpponentAttacks:
        LandAttackAtOnce();
        turn_ = turn_ == 0 ? 1 : 0;
        break;
    default:
        // A move still to choose (turn_ says whose), or the fight over.
        break;
    }
    // Prizes on their way belong to the total, once.
    for (QuavenorPrizePopup& popup : popups_) {
        if (popup.state == 1 || popup.state == 2) featureTotal_ += popup.credits;
        popup.state = 0;
    }
    activePopups_ = 0;
    FightBonusRoundAtOnce();
}

// Completes the attack of the side named by turn_. If it has not begun, all its hits are still to
// land; if it is running, only the rest are, and if the attacker has finished, none. With 4 hits
// dealt, 2 landed and one landed in the present cycle, 4 - 2 - 1 leaves 1.
void VideoSlotQuavenor::LandAttackAtOnce() {
    const bool good = turn_ == 0;
    const int32_t move = good ? playerMove_ : opponentMove_;
    if (move < 0 || move >= T::MoveCount) return;
    const QuavenorFighter& attacker = good ? goodCock_ : badCock_;
    int32_t hits = hitCounts_[move];
    if (featureState_ == BonusRoundPlayerAttacks || featureState_ == BonusRoundOpponentAttacks) {
        // A hit of the cycle under way has landed already (its pop-up is on its way).
        hits = attacker.state == FighterAttacking ? hits - attacker.hitsLanded - (attacker.cycleHit ? 1 : 0) : 0;
    }
    int64_t total = featureTotal_;
    for (int hit = 0; hit < hits; ++hit) {
        // The player's hits all count, even after the opponent is down: with 10 health left and 4
        // hits at 50 credits, health ends at -30 and the attack still wins 200.
        if (good) {
            badCock_.health -= 10;
            total += perHitPrizes_[move];
        } else {
            // The opponent stops once the player's cock is down.
            if (goodCock_.health <= 0) break;
            goodCock_.health -= 10;
        }
    }
    featureTotal_ = static_cast<int32_t>(total);
}

// Plays whole attacks in turn until one cock has no health left, then pays. Every attack lands at
// least 2 hits, so the loop must end: 100 health lasts for 2 to 5 attacks. If the fight is already
// over, the loop is skipped and the payment follows at once.
void VideoSlotQuavenor::FightBonusRoundAtOnce() {
    int64_t total = featureTotal_;
    while (goodCock_.health > 0 && badCock_.health > 0) {
        DealMoveHitCounts();
        DealMovePrizes();
        const int32_t move = static_cast<int32_t>(RandomUInt32() % 5u);
        if (turn_ == 0) {
            playerMove_ = move;
            // All hits are played out here without testing the opponent's health, because each one
            // wins its prize; the opponent's own attack below stops at the knockout.
            for (int hit = 0; hit < hitCounts_[move]; ++hit) {
                badCock_.health -= 10;
                total += perHitPrizes_[move];
            }
            turn_ = 1;
        } else {
            opponentMove_ = move;
            for (int hit = 0; hit < hitCounts_[move] && goodCock_.health > 0; ++hit)
                goodCock_.health -= 10;
            turn_ = 0;
        }
    }
    featureTotal_ = static_cast<int32_t>(total);
    featureState_ = BonusRoundContinue;
    PayBonusRound();
}
