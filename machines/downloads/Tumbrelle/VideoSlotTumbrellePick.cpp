// VideoSlotTumbrelle: the fireball pick. After the trigger a fire transition wipes in the pick
// screen; ten fireballs fall and land, each hiding a prize (two devils, 10, 5 and 3 free spins, five
// credit prizes of 1 to 5 total bets). The player picks one at a time until the second devil; the
// rest are shown grey, an award screen shows the totals and a click wipes back to the reels. Under the
// developer's insta-spin and auto play the pick plays itself; a free spin played at once as the
// player leaves plays its pick the same way, off the screen.
#include "machines/downloads/Tumbrelle/VideoSlotTumbrelle.h"

#include "engine/ControlRegistry.h"
#include "engine/GUIEvent.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "machines/shared/MovieFrameWait.h"
#include "platform/Clock.h"
#include "progress/StatsManager.h"

#include <algorithm>
#include <string>
#include <utility>

namespace T = VideoSlotTumbrelleTables;

namespace {

constexpr float ScreenW = 1024.0f;
constexpr float ScreenH = 768.0f;

// Turns table pixels into the fractions the sprites use: (512, 384) becomes (0.5, 0.5).
VarnixPoint PixelPoint(float x, float y) {
    return VarnixPoint{x / ScreenW, y / ScreenH};
}

} // namespace

// A plain function for the input handler; the context is the machine that LoadBonusAssets passed
// to SetCallback.
void VideoSlotTumbrelle::BonusInputCallback(void* context, GUIEvent event) {
    static_cast<VideoSlotTumbrelle*>(context)->OnBonusInput(event);
}

// Must run before InitPickItems and UpdatePickItems, which place the fireballs by pickPoints_. Hit
// testing does not use pickRects_ but reads the pixel table directly.
void VideoSlotTumbrelle::InitPickLayout() {
    for (int i = 0; i < T::PickItemCount; ++i) {
        pickPoints_[i] = PixelPoint(T::PickPoints[i][0], T::PickPoints[i][1]);
        pickRects_[i] = VarnixRect{T::PickRects[i][0] / ScreenW, T::PickRects[i][1] / ScreenH,
                                   T::PickRects[i][2] / ScreenW, T::PickRects[i][3] / ScreenH};
    }
}

// This is a range test on the enum, so every stage of the pick must stay between these two values.
// The same holds for the other stage ranges compared in this class.
bool VideoSlotTumbrelle::IsPickRunning() const {
    return featureStage_ >= StagePickIntro && featureStage_ <= StageTransitionOutEnd;
}

// --- the way in -------------------------------------------------------------------------------------------

void VideoSlotTumbrelle::OnBonusGameTriggered() {
    // The idle stage has no case in UpdateBonusGameTriggered, so its default branch runs and waits
    // out the trigger.
    featureStage_ = StageIdle;
    creditsWon_ = 0;
    freeSpinsWon_ = 0;
    if (creditsMeter_) creditsMeter_->SetText("0");
    if (freeSpinsMeter_) freeSpinsMeter_->SetText("0");
    if (transitionMovie_) transitionMovie_->ShowFrame(0);
}

// Takes the machine from the trigger to the pick screen, at most one stage a call: wait,
// transition in, reveal, end of the movie, then EnterBonusGameNow. The first two movie stages
// change at set frames, the last when the movie stops.
void VideoSlotTumbrelle::UpdateBonusGameTriggered() {
    VarnixBinkVideo* movie = transitionMovie_.get();
    switch (featureStage_) {
    case StageTransitionIn:
        if (movie && movie->IsPlaying()) movie->Update();
        if (MovieReachedFrameOrStopped(movie, T::TransitionRevealFrame)) featureStage_ = StageRevealPick;
        break;
    case StageRevealPick:
        if (movie && movie->IsPlaying()) movie->Update();
        if (MovieReachedFrameOrStopped(movie, T::TransitionCoveredFrame)) featureStage_ = StageTransitionInEnd;
        break;
    case StageTransitionInEnd:
        // The rest of the movie plays out before the pick is entered. Without a movie the pick is
        // entered at once, so a missing file does not hold the game here.
        if (movie && movie->IsPlaying()) {
            movie->Update();
            break;
        }
        EnterBonusGameNow();
        break;
    // A negative trigger time is raised to 0 before the cast; -1 as an unsigned number would be
    // 4294967295 and the wait would hardly end.
    default:
        // The trigger shows first; then the transition starts.
        if (GetTimeInState() <= static_cast<uint32_t>(std::max(GetBonusGameTriggerTime(), 0))) break;
        featureStage_ = StageTransitionIn;
        if (StatsManager* stats = GetStatsManager()) stats->CloseSlotSessionWindow();
        if (movie) {
            // The same movie serves the way out as well, so it is wound back before each use.
            movie->ShowFrame(0);
            movie->Play(false);
        }
        PlayOwn(T::SampleTransition);
        break;
    }
}

// --- the pick ----------------------------------------------------------------------------------------------

void VideoSlotTumbrelle::StartBonusGame() {
    // In both fields -1 stands for no fireball.
    pickedItem_ = hoveredItem_ = -1;
    featureStage_ = StagePickIntro;
    creditsWon_ = freeSpinsWon_ = devilsFound_ = 0;
    // The award images get their contents now, but their numbers, places and fade are set only
    // when the pick reaches StagePickAward.
    award_.SetTexture(awardImage_);
    awardFreeSpins_.SetTextArea(awardFreeSpinsText_.get());
    awardCredits_.SetTextArea(awardCreditsText_.get());
    if (creditsMeter_) creditsMeter_->SetText(std::to_string(creditsWon_));
    if (freeSpinsMeter_) freeSpinsMeter_->SetText(std::to_string(freeSpinsWon_));
    // All ten fireballs share one movie and all devils another. They are started once here and
    // moved on once a frame by UpdateBonusGameScreen, so the copies on screen run in step.
    for (VarnixBinkVideo* movie : {fireballMovie_.get(), pickDevilLoopMovie_.get()})
        if (movie) {
            movie->ShowFrame(0);
            movie->Play(true);
        }
    InitPickItems();
    // The music is started directly and not through PlayOwn, so it does not appear in
    // playedSamples_.
    if (ownSamples_[T::SamplePickMusic]) ownSamples_[T::SamplePickMusic]->FadeIn(500, 100, FadeInPlayLooped);
    DevLog("pick bonus opened: total bet " + std::to_string(TotalBet()));
}

// Works in three steps: the fireballs go to their start above, the prizes are dealt, and then each
// prize image is set by its kind. The second loop reads prizeKind, so it must come after the deal.
void VideoSlotTumbrelle::InitPickItems() {
    const uint32_t now = timeGetTime();
    for (int i = 0; i < T::PickItemCount; ++i) {
        TumbrellePickItem& item = pickItems_[i];
        item.fireball.SetBinkVideo(fireballMovie_.get());
        item.fireball.SetScale(1.0f);
        item.fallStart = now;
        item.fallDelay = 0;
        item.fireball.SetPosition(pickPoints_[i].x, T::PickStartY / ScreenH);
    }
    DealPickItems();
    for (int i = 0; i < T::PickItemCount; ++i) {
        TumbrellePickItem& item = pickItems_[i];
        // The free spin kinds are used as indexes into prizeImages_ and FreeSpinPrizes, so they
        // must stay the lowest kinds, 0 to 2. The grey picture is set for now; RevealPickItem
        // chooses the final one.
        if (item.prizeKind <= PrizeThreeFreeSpins) {
            item.prize.SetTexture(prizeImages_[item.prizeKind][0]);
        } else if (item.prizeKind == PrizeCredits) {
            item.prize.SetTextArea(itemTexts_[i].get());
        } else {
            item.prize.SetBinkVideo(pickDevilLoopMovie_.get());
        }
        item.prize.SetPositionToPoint(pickPoints_[i]);
    }
}

// Sets only the states and the prizes and touches no image, so the pick on screen and the one
// played off it share this code. Both therefore take the same random numbers in the same order:
// one for each credit prize, then two for each swap.
void VideoSlotTumbrelle::DealPickItems() {
    for (TumbrellePickItem& item : pickItems_) {
        item.prizeState = PrizeHidden;
        item.fallState = FallHidden;
    }
    // The deal in item order: two devils, 10, 5 and 3 free spins, five credit prizes.
    const int32_t dealt[5] = {PrizeDevil, PrizeDevil, PrizeTenFreeSpins, PrizeFiveFreeSpins, PrizeThreeFreeSpins};
    for (int i = 0; i < 5; ++i) {
        pickItems_[i].prizeKind = dealt[i];
        // A devil is worth 0 and must not be looked up, since its kind is no index into the prize
        // table.
        pickItems_[i].prizeValue = dealt[i] == PrizeDevil ? 0 : T::FreeSpinPrizes[dealt[i]];
    }
    for (int i = 5; i < T::PickItemCount; ++i) {
        pickItems_[i].prizeKind = PrizeCredits;
        // The remainder plus 1 gives 1 to 5 total bets. With a total bet of 20, a draw of 7 leaves
        // 2, so the prize is 3 * 20 = 60.
        pickItems_[i].prizeValue = static_cast<int32_t>((RandomUInt32() % 5 + 1) * TotalBet());
    }
    // Kind and value are swapped together so that a prize keeps its worth; the states and images
    // stay with their places. Drawing the same item twice changes nothing but still uses up two
    // random numbers.
    for (int n = 0; n < T::PickSwaps; ++n) {
        const uint32_t a = RandomUInt32() % T::PickItemCount;
        const uint32_t b = RandomUInt32() % T::PickItemCount;
        std::swap(pickItems_[a].prizeKind, pickItems_[b].prizeKind);
        std::swap(pickItems_[a].prizeValue, pickItems_[b].prizeValue);
    }
}

void VideoSlotTumbrelle::DropPickItems() {
    const uint32_t now = timeGetTime();
    for (int i = 0; i < T::PickItemCount; ++i) {
        TumbrellePickItem& item = pickItems_[i];
        item.fallState = FallWaiting;
        // Later items may wait longer, so the fireballs do not come down in one row. Item 0 waits
        // 150 ms whatever is drawn, while item 9 waits 150, 897 or 1644 ms.
        item.fallDelay = 150 + 83 * static_cast<uint32_t>(i) * (RandomUInt32() % 3);
        item.fallStart = now;
    }
}

// Moves each item through two separate states: the fall of the fireball and the growth of the
// prize behind it. UpdateBonusGameScreen runs this before it looks at the stage, so the counts it
// takes there are those of the present frame.
void VideoSlotTumbrelle::UpdatePickItems() {
    const uint32_t now = timeGetTime();
    for (int i = 0; i < T::PickItemCount; ++i) {
        TumbrellePickItem& item = pickItems_[i];
        item.fireball.Update();
        switch (item.fallState) {
        case FallWaiting:
            // The unsigned difference stays right when the millisecond clock wraps round to 0.
            if (now - item.fallStart > item.fallDelay) {
                item.fallState = FallFalling;
                item.fireball.MoveToPointAtSpeed(pickPoints_[i], T::PickFallSpeed);
            }
            break;
        case FallFalling:
            if (item.fireball.GetProgress() >= 1.0f) {
                // The fireball is set exactly on its point. Only from FallLanded on can it be
                // clicked, since FindPickItemAt skips the other states.
                item.fireball.SetPositionToPoint(pickPoints_[i]);
                item.fallState = FallLanded;
                // Each item has its own landing sample, so there must be as many in a row as there
                // are items.
                PlayOwn(T::SampleFireballLandFirst + i);
            }
            break;
        // Once off the screen the fireball becomes hidden, and DrawPickItems no longer draws it.
        case FallLeaving:
            if (item.fireball.GetProgress() >= 1.0f) item.fallState = FallHidden;
            break;
        default:
            break;
        }
        item.prize.Update();
        // The step adds 1 to the state, so in the enum each growing state must be followed
        // directly by its finished one.
        if ((item.prizeState == PrizePickedGrowing || item.prizeState == PrizeRevealedGrowing) &&
            item.prize.GetScaleProgress() >= 1.0f)
            ++item.prizeState;
    }
}

// Opens one item, either as the player's pick or as one of the rest shown at the end. The states
// change in both modes, while images and sounds are touched only on screen. Counting the prize is
// left to ApplyPickedItem.
void VideoSlotTumbrelle::RevealPickItem(int index, bool picked, bool onScreen) {
    if (index < 0 || index >= T::PickItemCount) return;
    TumbrellePickItem& item = pickItems_[index];
    // Leaving FallLanded is also what keeps an item from being picked or revealed a second time.
    item.fallState = FallLeaving;
    item.prizeState = picked ? PrizePickedGrowing : PrizeRevealedGrowing;
    // A devil picked laughs with one of four samples: drawn off the screen too, so that a pick played
    // at once draws as the pick on screen draws.
    const int laugh = picked && item.prizeKind == PrizeDevil ? static_cast<int>(RandomUInt32() & 3) : 0;
    // This return must stay below the laugh draw, or the off-screen pick would use fewer random
    // numbers than the one on screen.
    if (!onScreen) return;
    item.fireball.MoveToAtSpeed(pickPoints_[index].x, T::PickLeaveY / ScreenH, T::PickFallSpeed);
    if (item.prizeKind <= PrizeThreeFreeSpins) {
        // A picked prize shows the coloured picture and plays a sound; one revealed at the end
        // stays grey and silent.
        item.prize.SetTexture(prizeImages_[item.prizeKind][picked ? 1 : 0]);
        if (picked) PlayOwn(T::SampleAddSpins);
    } else if (item.prizeKind == PrizeCredits) {
        VarnixTextArea* text = itemTexts_[index].get();
        if (text) {
            text->SetFont(picked ? awardFont_.get() : awardFontGrey_.get());
            text->SetText(std::to_string(item.prizeValue));
        }
        if (picked) {
            // The sample follows the size of the prize in total bets: with a bet of 20, a prize of
            // 60 passes the test for 3 bets and gives n = 2, the third sample. The 64-bit type
            // keeps 5 * bet from overflowing.
            const int64_t bet = TotalBet();
            const int64_t v = item.prizeValue;
            const int n = v >= 5 * bet ? 4 : v >= 4 * bet ? 3 : v >= 3 * bet ? 2 : v >= 2 * bet ? 1 : 0;
            PlayOwn(T::SampleCreditsFirst + n);
        }
        item.prize.SetTextArea(text);
    } else {
        item.prize.SetBinkVideo(pickDevilLoopMovie_.get());
        if (picked) PlayOwn(T::SampleDevilLaughFirst + laugh);
    }
    // UpdatePickItems watches this growth and ends the growing state when it is complete.
    item.prize.ScaleFromTo(0.0f, 1.0f, 500);
}

// Fireballs still waiting for their delay count too; otherwise the drop could be taken as over
// before the last one had started.
int VideoSlotTumbrelle::CountFallingPickItems() const {
    int n = 0;
    for (const TumbrellePickItem& item : pickItems_)
        if (item.fallState == FallWaiting || item.fallState == FallFalling) ++n;
    return n;
}

int VideoSlotTumbrelle::CountRevealingPickItems() const {
    int n = 0;
    for (const TumbrellePickItem& item : pickItems_)
        if (item.prizeState == PrizePickedGrowing || item.prizeState == PrizeRevealedGrowing) ++n;
    return n;
}

// Counts the prize of pickedItem_ and decides how the pick goes on. Free spins, credits and a
// devil that does not end the pick lead back to StagePickWaiting. With no item picked it does
// nothing.
void VideoSlotTumbrelle::ApplyPickedItem(bool onScreen) {
    if (pickedItem_ < 0 || pickedItem_ >= T::PickItemCount) return;
    const TumbrellePickItem& item = pickItems_[pickedItem_];
    if (item.prizeKind <= PrizeThreeFreeSpins) {
        freeSpinsWon_ += item.prizeValue;
    } else if (item.prizeKind == PrizeCredits) {
        creditsWon_ += item.prizeValue;
    } else if (++devilsFound_ >= T::DevilsToEnd) {
        // Only devils raise the counter, as the other kinds are handled by the branches before.
        // The stage is changed first, and PlayPicksAtOnce takes it as the sign to stop.
        featureStage_ = StagePickRevealAll;
        pickedItem_ = -1;
        // Items picked earlier are no longer FallLanded, so only the untouched ones are shown
        // grey.
        for (int i = 0; i < T::PickItemCount; ++i)
            if (pickItems_[i].fallState == FallLanded) RevealPickItem(i, false, onScreen);
        return;
    }
    featureStage_ = StagePickWaiting;
    pickedItem_ = hoveredItem_ = -1;
}

// Takes pixels of the 1024 x 768 screen, not fractions. Should two rectangles overlap, the lower
// item number wins; -1 means no landed fireball is there.
int VideoSlotTumbrelle::FindPickItemAt(float x, float y) const {
    for (int i = 0; i < T::PickItemCount; ++i)
        if (pickItems_[i].fallState == FallLanded &&
            IsPointInRect(x, y, T::PickRects[i][0], T::PickRects[i][1], T::PickRects[i][2], T::PickRects[i][3]))
            return i;
    return -1;
}

void VideoSlotTumbrelle::OnBonusInput(const GUIEvent& event) {
    // Acting only on the release of the left button makes one click count once.
    if (event.eventCode != GUIEventLeftReleased) return;
    const VarnixPoint mouse = GetMousePosition();
    ClickPickScreen(mouse.x * ScreenW, mouse.y * ScreenH);
}

// The stage decides what a click means, and the position matters only while waiting for a pick.
// During the drop, a reveal or the transition a click does nothing, so a second fireball cannot be
// picked before the first is counted.
void VideoSlotTumbrelle::ClickPickScreen(float x, float y) {
    switch (featureStage_) {
    case StagePickIntro:
        featureStage_ = StagePickDropping;
        DropPickItems();
        break;
    case StagePickWaiting: {
        const int item = FindPickItemAt(x, y);
        if (item < 0) break;
        featureStage_ = StagePickRevealing;
        pickedItem_ = item;
        RevealPickItem(item, true);
        DevLog("fireball picked: " + std::to_string(item));
        break;
    }
    case StagePickAward:
        // The torches are set up here and fired by UpdateBonusGameScreen once the wipe is
        // complete.
        featureStage_ = StageTransitionOut;
        InitTorches();
        if (transitionMovie_) {
            transitionMovie_->ShowFrame(0);
            transitionMovie_->Play(false);
        }
        PlayOwn(T::SampleTransition);
        break;
    default:
        break;
    }
}

// Finishes the pick from whatever point it has reached, and can be called in the middle of a drop
// or a reveal. It ends in StagePickRevealAll; outside the stages tested here it changes nothing.
void VideoSlotTumbrelle::PlayPicksAtOnce(bool onScreen) {
    if (featureStage_ < StagePickIntro || featureStage_ > StagePickRevealAll) return;
    // Every fireball lands; the one being revealed counts, then the rest are picked in item order
    // until the second devil.
    for (int i = 0; i < T::PickItemCount; ++i)
        if (pickItems_[i].prizeState == PrizeHidden && pickItems_[i].fallState != FallLanded) {
            // Only items whose prize is still hidden are landed; one already opened must not come
            // back to be picked again.
            pickItems_[i].fallState = FallLanded;
            if (onScreen) pickItems_[i].fireball.SetPositionToPoint(pickPoints_[i]);
        }
    // An item being revealed has not been added to the totals yet, so without this call its prize
    // would be lost. If it is the ending devil, the loop below does not run.
    if (featureStage_ == StagePickRevealing) ApplyPickedItem(onScreen);
    // With devils at items 2 and 6, items 0 to 6 are picked in turn; the second devil then makes
    // ApplyPickedItem reveal 7 to 9 grey and sets the stage that ends the loop.
    for (int i = 0; i < T::PickItemCount && featureStage_ != StagePickRevealAll; ++i) {
        if (pickItems_[i].fallState != FallLanded) continue;
        pickedItem_ = i;
        RevealPickItem(i, true, onScreen);
        ApplyPickedItem(onScreen);
    }
}

void VideoSlotTumbrelle::PlayPickAtOnce() {
    // As StartBonusGame without the screen: the totals cleared, the deal in its draw order.
    pickedItem_ = hoveredItem_ = -1;
    creditsWon_ = freeSpinsWon_ = devilsFound_ = 0;
    // PlayPicksAtOnce returns at once outside the pick stages, so the stage is set although no
    // screen is shown, and put back to idle afterwards.
    featureStage_ = StagePickIntro;
    DevLog("pick bonus opened: total bet " + std::to_string(TotalBet()));
    // The deal is called directly, since InitPickItems would also set the images.
    DealPickItems();
    PlayPicksAtOnce(false);
    featureStage_ = StageIdle;
    DevLog("pick bonus closed: " + std::to_string(creditsWon_) + " credits, " + std::to_string(freeSpinsWon_) +
           " free spins");
    // The credits as on the reels: alone, in this spin's win list with the round recorded; with free
    // spins, held until the round is over. The spins join the round and are played at once after
    // this one.
    PayOrHoldPickCredits();
    if (freeSpinsWon_ < 1) {
        bonusGameTotal_ = 0;
    } else {
        DevLog("free spins added: " + std::to_string(freeSpinsWon_));
        // The spins are added to those still left: with 2 left and 5 won, the round goes on with
        // 7.
        freeSpinsLeft_ += freeSpinsWon_;
    }
}

// Ends an open pick without the award screen or the fire. The stage is set to the last one first,
// so EndBonusScreen is called in the same stage as after a pick played in full.
void VideoSlotTumbrelle::PlayPickOutAtOnce() {
    PlayPicksAtOnce();
    featureStage_ = StageTransitionOutEnd;
    EndBonusScreen();
}

// Runs the pick once a frame. The intro, the wait for a pick and the award screen are left by
// clicks in ClickPickScreen; the drop, the reveals and the transition out move on here by counts,
// times and movie frames.
void VideoSlotTumbrelle::UpdateBonusGameScreen() {
    if (developerMode_ && (instaSpin_ || autoPlay_) && featureStage_ >= StagePickIntro &&
        featureStage_ <= StagePickAward) {
        // The developer's insta-spin and auto play pick for the player and close the pick.
        PlayPickOutAtOnce();
        return;
    }
    // The movies are shared between items, so they are moved on here once a frame and not once for
    // each item.
    for (VarnixBinkVideo* movie : {fireballMovie_.get(), pickDevilLoopMovie_.get()})
        if (movie && movie->IsPlaying()) movie->Update();
    UpdatePickItems();
    VarnixBinkVideo* transition = transitionMovie_.get();
    switch (featureStage_) {
    case StagePickDropping:
        if (CountFallingPickItems() == 0) {
            featureStage_ = StagePickWaiting;
            hoveredItem_ = pickedItem_ = -1;
        }
        break;
    case StagePickWaiting: {
        const VarnixPoint mouse = GetMousePosition();
        const int over = FindPickItemAt(mouse.x * ScreenW, mouse.y * ScreenH);
        // Scaling starts only when the mouse reaches another fireball; started every frame, it
        // would not get past its first step. The one left behind goes straight back to full size.
        if (over >= 0 && over != hoveredItem_) {
            if (hoveredItem_ >= 0) pickItems_[hoveredItem_].fireball.SetScale(1.0f);
            pickItems_[over].fireball.ScaleFromTo(1.0f, 1.15f, 100);
            hoveredItem_ = over;
        } else if (over < 0 && hoveredItem_ >= 0) {
            pickItems_[hoveredItem_].fireball.SetScale(1.0f);
            hoveredItem_ = -1;
        }
        break;
    }
    case StagePickRevealing:
        // While the prize grows the timer is set again each frame, so RevealHoldMs counts from the
        // moment it is fully shown. Only then is the prize added.
        if (CountRevealingPickItems() > 0)
            stateTimer_ = timeGetTime();
        else if (GetTimeInState() > T::RevealHoldMs)
            ApplyPickedItem();
        break;
    case StagePickRevealAll:
        // The same hold as for a single prize, now for all the grey ones together. The totals can
        // no longer change at this point, so they are written into the award texts here.
        if (CountRevealingPickItems() > 0) {
            stateTimer_ = timeGetTime();
        } else if (GetTimeInState() > T::RevealAllHoldMs) {
            featureStage_ = StagePickAward;
            if (awardFreeSpinsText_) awardFreeSpinsText_->SetText(std::to_string(freeSpinsWon_));
            if (awardCreditsText_) awardCreditsText_->SetText(std::to_string(creditsWon_));
            award_.SetPositionToPoint(PixelPoint(T::ScreenPointX, T::ScreenPointY));
            awardFreeSpins_.SetPositionToPoint(PixelPoint(T::AwardFreeSpinsPoint[0], T::AwardFreeSpinsPoint[1]));
            awardCredits_.SetPositionToPoint(PixelPoint(T::AwardCreditsPoint[0], T::AwardCreditsPoint[1]));
            for (VarnixMovingTexture* texture : {&award_, &awardFreeSpins_, &awardCredits_})
                texture->FadeFromTo(0.0f, 1.0f, 500);
        }
        break;
    case StagePickAward:
        award_.Update();
        awardFreeSpins_.Update();
        awardCredits_.Update();
        break;
    case StageTransitionOut:
        if (transition && transition->IsPlaying()) transition->Update();
        if (MovieReachedFrameOrStopped(transition, T::TransitionRevealFrame)) featureStage_ = StageWipePick;
        break;
    case StageWipePick:
        if (transition && transition->IsPlaying()) transition->Update();
        // From this frame on the pick screen is no longer drawn, and the torches go off over the
        // reels.
        if (MovieReachedFrameOrStopped(transition, T::TransitionCoveredFrame)) {
            featureStage_ = StageTransitionOutEnd;
            FireAllTorches();
        }
        break;
    case StageTransitionOutEnd:
        // The last frames of the fire play out before the screen is closed; without a movie it
        // closes at once.
        if (transition && transition->IsPlaying()) {
            transition->Update();
            break;
        }
        EndBonusScreen();
        break;
    default:
        break;
    }
}

// --- drawing --------------------------------------------------------------------------------------------------

void VideoSlotTumbrelle::DrawImageCentred(const std::string& name, float x, float y) const {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (draw && !name.empty()) draw->DrawImage(name, x / ScreenW, y / ScreenH);
}

void VideoSlotTumbrelle::DrawTransitionMovie() {
    DrawMovieCentred(transitionMovie_.get(), PixelPoint(ScreenW / 2.0f, ScreenH / 2.0f));
}

void VideoSlotTumbrelle::DrawPickScreenClipped(float clipTop, float clipBottom) {
    // The pick screen's layers cut to the band [clipTop, clipBottom] of the screen (normalised).
    const float h = std::max(0.0f, clipBottom - clipTop);
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (draw && !pickBackground_.empty())
        draw->DrawImageCentredClipped(pickBackground_, 0.5f, 0.5f, 0.0f, clipTop, 1.0f, h);
    // The intro picture belongs only to the way in; on the way out this method is called in
    // StageWipePick and leaves it away.
    if (featureStage_ == StageRevealPick && draw && !introImage_.empty())
        draw->DrawImageCentredClipped(introImage_, T::ScreenPointX / ScreenW, T::ScreenPointY / ScreenH, 0.0f, clipTop,
                                      1.0f, h);
    for (VarnixTextArea* meter : {creditsMeter_.get(), freeSpinsMeter_.get()})
        if (meter) meter->DrawClipped(nullptr, 0.0f, clipTop, 1.0f, h);
}

// Draws the reels from back to front, so a call moved down covers what stands before it.
// DrawBonusGameScreen uses this under the pick screen as it is wiped away.
void VideoSlotTumbrelle::DrawReelScreenLayers() {
    DrawReelPlate();
    DrawCaseBackground();
    DrawExtraAnimations();
    DrawCaseButtons();
    DrawMeters();
    DrawReelSymbols();
    DrawPaylines();
    DrawAfterPaylinesHook();
    DrawOverlayImages();
    DrawInsertMoneyPanel();
    DrawPlayerFrames();
    DrawForeground();
}

void VideoSlotTumbrelle::DrawPickItems() {
    // The prizes go first in a loop of their own, so that a fireball flying off passes over its
    // neighbours' prizes too.
    for (TumbrellePickItem& item : pickItems_)
        if (item.prizeState >= PrizePickedGrowing && item.prizeState <= PrizeRevealedShown) item.prize.Draw();
    // The range takes in falling, landed and leaving fireballs. Waiting and hidden ones are left
    // out, which needs the enum to keep this order.
    for (TumbrellePickItem& item : pickItems_)
        if (item.fallState >= FallFalling && item.fallState <= FallLeaving) item.fireball.Draw();
}

void VideoSlotTumbrelle::DrawBonusGameScreen() {
    // The meters are written again at each draw, so ApplyPickedItem has only to change the totals.
    if (creditsMeter_) creditsMeter_->SetText(std::to_string(creditsWon_));
    if (freeSpinsMeter_) freeSpinsMeter_->SetText(std::to_string(freeSpinsWon_));
    // While the pick is wiped away the reels must be drawn first, as they show through below the
    // cut.
    if (featureStage_ == StageWipePick || featureStage_ == StageTransitionOutEnd) DrawReelScreenLayers();
    if (featureStage_ == StageWipePick) {
        // The pick screen goes from the bottom up as the fire passes.
        const int frame = transitionMovie_ ? transitionMovie_->GetCurrentFrame() : T::TransitionCoveredFrame;
        // The height left follows the movie frame. If the reveal were at frame 20 and full cover
        // at 60, frame 30 would give t = 0.25 and h = 0.75, so the top three quarters stay. The
        // casts keep this from being a whole number division, and without a movie t is 1 and
        // nothing of the pick is left.
        const float t = static_cast<float>(frame - T::TransitionRevealFrame) /
                        static_cast<float>(T::TransitionCoveredFrame - T::TransitionRevealFrame);
        // The movie may stand outside the two frames, so the height is held between 0 and 1.
        const float h = std::max(0.0f, std::min(1.0f, 1.0f - t));
        DrawPickScreenClipped(0.0f, h);
        for (TumbrellePickItem& item : pickItems_)
            if (item.prizeState >= PrizePickedGrowing && item.prizeState <= PrizeRevealedShown)
                item.prize.DrawClipped(0.0f, 0.0f, 1.0f, h);
        award_.DrawClipped(0.0f, 0.0f, 1.0f, h);
        awardCredits_.DrawClipped(0.0f, 0.0f, 1.0f, h);
        awardFreeSpins_.DrawClipped(0.0f, 0.0f, 1.0f, h);
    } else if (featureStage_ != StageTransitionOutEnd) {
        DrawImageCentred(pickBackground_, ScreenW / 2.0f, ScreenH / 2.0f);
        for (VarnixTextArea* meter : {creditsMeter_.get(), freeSpinsMeter_.get()})
            if (meter) meter->Draw(nullptr);
        DrawPickItems();
        // Drawn after the items, so the intro lies on top of them.
        if (featureStage_ == StagePickIntro) DrawImageCentred(introImage_, T::ScreenPointX, T::ScreenPointY);
        if (featureStage_ == StagePickAward || featureStage_ == StageTransitionOut) {
            award_.Draw();
            awardFreeSpins_.Draw();
            awardCredits_.Draw();
        }
    }
    // The fire comes last, over both screens, and so hides the edge between them.
    if (featureStage_ >= StageTransitionOut && featureStage_ <= StageTransitionOutEnd) DrawTransitionMovie();
    RegisterPickControls();
}

void VideoSlotTumbrelle::RegisterPickControls() {
    // When the pick plays itself no click is needed, so nothing is registered.
    if (!ControlRegistry::IsCollecting() || (developerMode_ && (instaSpin_ || autoPlay_))) return;
    // For the developers' check that every control is seen: what takes a click now. The intro and
    // the award go on at a click anywhere; while picking, each fireball landed.
    const VarnixRect wholeScreen{0.0f, 0.0f, 1.0f, 1.0f};
    // These three stages are the ones ClickPickScreen acts on; a stage that gains a click there
    // needs a case here.
    switch (featureStage_) {
    case StagePickIntro:
        ControlRegistry::Register(this, "Continue", wholeScreen, introImage_);
        break;
    case StagePickWaiting:
        // The numbers shown count from 1, so item 0 is "Fireball 1". The rectangle is in pixels
        // here, where Register above is given fractions of the screen.
        for (int i = 0; i < T::PickItemCount; ++i)
            if (pickItems_[i].fallState == FallLanded)
                ControlRegistry::RegisterPixels(
                    this, "Fireball " + std::to_string(i + 1),
                    VarnixRect{T::PickRects[i][0], T::PickRects[i][1], T::PickRects[i][2], T::PickRects[i][3]},
                    pickItems_[i].fireball.GetTextureName());
        break;
    case StagePickAward:
        ControlRegistry::Register(this, "Continue", wholeScreen, award_.GetTextureName());
        break;
    default:
        break;
    }
}
