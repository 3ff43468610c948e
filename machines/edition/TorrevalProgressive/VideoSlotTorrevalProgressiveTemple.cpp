// VideoSlotTorrevalProgressive: the temple climb on the bonus-game screen. A full progress meter
// starts it; eight items hide 1..8 steps or the climb to the top of the temple.
#include "machines/edition/TorrevalProgressive/VideoSlotTorrevalProgressive.h"

#include "engine/ControlRegistry.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "progress/StatsManager.h"

#include <algorithm>

namespace T = VideoSlotTorrevalProgressiveTables;

namespace {

const char* const BonusFolder = "Torreval/Gfx/Bonus/";
constexpr float ClimberSpeed = 0.1f;
// Positions are fractions of the screen, written as pixels of a 1024 x 768 picture over its size.
constexpr VarnixPoint ClimberStart{0.0f / 1024.0f, 562.0f / 768.0f};
// The way from here to PlatformPoint, divided by the 19 stairs, is the climber's stride: about
// 25.7 px to the right and 17.8 px up per step.
constexpr VarnixPoint StairFoot{137.5f / 1024.0f, 484.5f / 768.0f};
constexpr VarnixPoint PlatformPoint{625.5f / 1024.0f, 146.5f / 768.0f};
constexpr VarnixPoint ParrotPoint{900.0f / 1024.0f, 152.0f / 768.0f};
constexpr VarnixPoint CoinStart{734.0f / 1024.0f, 128.0f / 768.0f};
constexpr VarnixPoint BannerPoint{512.0f / 1024.0f, 330.0f / 768.0f};
constexpr VarnixPoint ScreenCentre{0.5f, 0.5f};
// The figure in front stands beside the intro, then steps aside to the corner.
constexpr VarnixPoint ForegroundStart{139.0f / 1024.0f, 443.5f / 768.0f};
constexpr VarnixPoint ForegroundAside{0.0f / 1024.0f, 590.5f / 768.0f};
// A value above 1 lies below the screen, so a coin has left the view before UpdateCoins removes
// it.
constexpr float CoinLandingY = 843.0f / 768.0f;
// A coin reaches its full size after this part of its flight.
constexpr float CoinGrowthPart = 0.8f;
constexpr uint32_t CoinFrameMs = 20;
// A step label grows into view, pulses once toward its small size and settles there.
constexpr uint32_t StepLabelGrowMs = 500;
constexpr uint32_t StepLabelPulseMs = 350;
constexpr uint32_t StepLabelSettleMs = 350;
constexpr float StepLabelSmall = 0.4f;
// The flying parrots start and end just outside the screen's sides.
constexpr float ParrotOffLeft = -0.0786f;
constexpr float ParrotOffRight = 1.0786f;
constexpr float FlyingParrotSpeed = 0.3f;
// Left, top, width and height. The click test, the mouse-over test, the drawing and the control
// registration share it, so the button stays clickable where it is seen.
constexpr float AcceptRect[4] = {377.0f / 1024.0f, 720.0f / 768.0f, 270.0f / 1024.0f, 48.0f / 768.0f};
// The award screens: the jackpot's rises from below the screen, its amount 130 px above its point;
// the take-win amount fades in over the middle of its screen.
constexpr VarnixPoint JackpotAwardFrom{512.0f / 1024.0f, 890.0f / 768.0f};
constexpr VarnixPoint JackpotAwardTo{512.0f / 1024.0f, 362.5f / 768.0f};
constexpr float JackpotAmountAbove = 130.0f / 768.0f;
// The middle of a 480 x 70 box whose corner is at 272, 313, which gives 512, 348.
constexpr VarnixPoint AwardTextCentre{(272.0f + 480.0f / 2.0f) / 1024.0f, (313.0f + 70.0f / 2.0f) / 768.0f};
constexpr uint32_t AwardMoveMs = 650;
constexpr uint32_t ParrotFrameMs = 68;
constexpr int ParrotFrames = 30;
constexpr int CoinCount = 75;
constexpr int CoinFrames = 28;
// In the developer's insta-spin the climb takes the win once it stands this high.
constexpr int InstaTakeWinStep = 10;

std::string BonusImage(const std::string& name) {
    return std::string(BonusFolder) + name;
}

// Left edge of an item's slot as a screen fraction. The slots are 128 or 129 px apart and the
// click boxes 120 px wide, so there is a narrow dead gap between neighbours. An index out of range
// is clamped to the first or last slot.
float ItemLeft(int item) {
    static const float lefts[T::ItemCount] = {0, 129, 258, 387, 515, 644, 773, 902};
    return lefts[std::clamp(item, 0, T::ItemCount - 1)] / 1024.0f;
}

} // namespace

// Plain function for the input system; the context pointer carries the machine whose member
// function handles the event, and a null context drops it.
void VideoSlotTorrevalProgressive::BonusInputCallback(void* context, GUIEvent event) {
    if (context) static_cast<VideoSlotTorrevalProgressive*>(context)->OnBonusInput(event);
}

// Acts on the release of the left button only, and lets the current state decide what a click
// means. States without a case ignore clicks, so a walk, a reveal or a movie can't be cut short by
// the player.
void VideoSlotTorrevalProgressive::OnBonusInput(const GUIEvent& event) {
    if (event.eventCode != GUIEventLeftReleased) return;
    if (screen_ == ScreenInGameBonus && featureState_ == SelectPicking) {
        for (int reel = 0; reel < MaxReels; ++reel)
            for (int row = 1; row <= rows_; ++row) {
                // Cells are stored six to a reel with rows counted from 1, so reel 2, row 3 is
                // index 15. Only a cell already marked by the mouse-over pass can be selected.
                if (selectCells_[reel * 6 + row].state != CellMouseOver) continue;
                VarnixRect rect;
                GetCellRect(rect, reel, row);
                if (IsPointInRect(event.x, event.y, rect.x, rect.y, rect.width, rect.height)) {
                    SelectCell(reel, row);
                    return;
                }
            }
        // The scatter select ends here even when no cell was hit, so its clicks don't reach the
        // temple states below.
        return;
    }
    if (screen_ != ScreenBonusGame) return;
    switch (featureState_) {
    case TempleIntro:
        PlayOwn(buttonPressSound_.get());
        // The state changes at once, so a second click can't restart the closing.
        // UpdateBonusGameScreen waits for the three effects started here before the climber walks
        // in.
        featureState_ = TempleIntroClosing;
        banner_.FadeFromTo(1.0f, 0.0f, 500);
        blurredBackground_.FadeFromTo(1.0f, 0.0f, 750);
        foregroundFigure_.MoveToPoint(ForegroundAside, 500);
        break;
    case TemplePicking: {
        // Items are tested before Accept. The order doesn't matter for the result, since the items
        // end at 705 px and Accept begins at 720 px. TakeWin itself refuses while nothing has been
        // climbed.
        const int item = ItemAt(event.x, event.y);
        if (item >= 0)
            PickItem(item);
        else if (IsPointInRect(event.x, event.y, AcceptRect[0], AcceptRect[1], AcceptRect[2], AcceptRect[3]))
            TakeWin();
        break;
    }
    case TempleConsolationShown:
    case TempleJackpotShown:
    case TempleTakeWinShown:
        DismissAward();
        break;
    default:
        break;
    }
}

// Finds the slot under a point, or -1 in the gaps and outside the row. The box of 120 x 140 px is
// centred on the point where PrepareItemRound places the item's picture, so both must move
// together.
int VideoSlotTorrevalProgressive::ItemAt(float x, float y) const {
    for (int i = 0; i < T::ItemCount; ++i)
        if (IsPointInRect(x, y, ItemLeft(i), 565.0f / 768.0f, 120.0f / 1024.0f, 140.0f / 768.0f)) return i;
    return -1;
}

// Speaks one of three random takes of a line. The beak is timed by the table and not by the
// sample, so the speaking animation also runs when no sound is there. A new line cuts off the one
// before.
void VideoSlotTorrevalProgressive::SayParrotLine(int line) {
    line = std::clamp(line, 0, T::ParrotLineCount - 1);
    const int take = static_cast<int>(RandomUInt32() % 3u);
    parrotLine_ = line;
    parrotTalkUntil_ = timeGetTime() + static_cast<uint32_t>(T::ParrotTalkMs[line][take]);
    parrotTalking_ = true;
    parrotFrame_ = 0;
    parrotFrameTimer_ = timeGetTime();
    if (!parrotSound_) return;
    parrotSound_->Stop();
    parrotSound_ = VarnixSample::OpenEffect(std::string(SoundFolder) + "Bonus/ParrotLines/" + T::ParrotLineStems[line] +
                                            std::to_string(take + 1) + ".ogg");
    PlayOwn(parrotSound_.get());
}

void VideoSlotTorrevalProgressive::UpdateParrot() {
    const uint32_t now = timeGetTime();
    // The signed difference keeps the test right when the millisecond clock wraps around to zero;
    // a plain now >= parrotTalkUntil_ would fail there.
    if (parrotTalking_ && static_cast<int32_t>(now - parrotTalkUntil_) >= 0) {
        parrotTalking_ = false;
        parrotFrame_ = 0;
        parrotFrameTimer_ = now;
        return;
    }
    const uint32_t frames = (now - parrotFrameTimer_) / ParrotFrameMs;
    parrotFrame_ = static_cast<int32_t>((static_cast<uint32_t>(parrotFrame_) + frames) % ParrotFrames);
    // Only whole frames are taken off the elapsed time, so the rest carries over. After 150 ms two
    // frames pass, the timer moves by 136 ms and 14 ms count toward the next frame.
    parrotFrameTimer_ += frames * ParrotFrameMs;
}

// --- the rules -------------------------------------------------------------------------------------------------

void VideoSlotTorrevalProgressive::PrepareItemRound() {
    // Deals a round in two separate shuffles, one for the pictures and one for the hidden steps,
    // so a picture tells nothing about its steps. Swapping keeps both lists complete: the steps 1
    // to 8 are each dealt once. The mask 7u works as an index only while ItemCount is 8.
    int pictures[T::ItemCount];
    int steps[T::ItemCount];
    for (int i = 0; i < T::ItemCount; ++i) {
        pictures[i] = i;
        steps[i] = i + 1;
    }
    for (int i = 0; i < 100; ++i) {
        const uint32_t a = RandomUInt32() & 7u;
        const uint32_t b = RandomUInt32() & 7u;
        std::swap(pictures[a], pictures[b]);
    }
    for (int i = 0; i < 100; ++i) {
        const uint32_t a = RandomUInt32() & 7u;
        const uint32_t b = RandomUInt32() & 7u;
        std::swap(steps[a], steps[b]);
    }
    // The slot that hides the climb to the top, or -1 for none. Salt always has one, Obsidian in
    // one round of two, Sea Shell and Gold in one of three. For Gold a blind pick therefore finds
    // it about once in 24.
    int top = static_cast<int>(RandomUInt32() & 7u);
    switch (bonusKind_) {
    case T::JackpotGold:
        if (RandomUInt32() % 3u != 0) top = -1;
        break;
    case T::JackpotObsidian:
        if ((RandomUInt32() & 1u) == 1u) top = -1;
        break;
    case T::JackpotSeaShell:
        if (RandomUInt32() % 3u != 0) top = -1;
        break;
    default:
        break;
    }
    for (int i = 0; i < T::ItemCount; ++i) {
        TempleItem& item = items_[i];
        item.state = ItemSelectable;
        // The slot with the climb to the top keeps its dealt number too; ClimbStepCount uses it to
        // pace the step sounds.
        item.steps = steps[i];
        item.kind = i == top ? ItemClimbToTheTop : ItemSteps;
        // Pictures are dealt only while nothing has been picked, which is at the start of a bonus.
        // Later rounds are prepared with the last pick still set, so the objects on the table stay
        // and only what they hide changes.
        if (selectedItem_ == -1) item.picture = pictures[i];
        item.image.StopEffects();
        item.image.SetTexture(BonusImage(std::string("SelectionItems/") + T::ItemPictures[item.picture] + ".png"));
        item.image.SetPosition(ItemLeft(i) + 60.0f / 1024.0f, (565.0f + 70.0f) / 768.0f);
        item.image.SetAlpha(1.0f);
        item.label.StopEffects();
        // Starts with the gray label, invisible. PickItem replaces it by the coloured one on the
        // chosen item; the others later fade in as they are.
        item.label.SetTexture(item.kind == ItemClimbToTheTop
                                  ? BonusImage("ClimbToTheTopGray.png")
                                  : BonusImage(std::to_string(item.steps) + "PositionsGray.png"));
        item.label.SetPosition(ItemLeft(i) + 60.0f / 1024.0f, (565.0f + 70.0f) / 768.0f);
        item.label.SetAlpha(0.0f);
    }
}

// Gives the number of parts into which StartClimb divides the walk for its step sounds. The result
// is at least 1, which that division needs.
int VideoSlotTorrevalProgressive::ClimbStepCount(int index) const {
    const TempleItem& item = items_[std::clamp(index, 0, T::ItemCount - 1)];
    int n;
    if (item.kind == ItemClimbToTheTop) {
        n = item.steps - 1;
        // A dealt 1 would give no step: the climb counts the steps it walks to the platform.
        if (n <= 0) n = T::StairSteps - currentStep_;
    } else {
        // Steps beyond the last stair aren't walked. From step 15 an item of 6 aims at 21, two
        // past step 19, so 4 steps are counted.
        const int target = currentStep_ + item.steps;
        n = item.steps - std::max(0, target - T::StairSteps);
    }
    return std::max(n, 1);
}

// Accepts a pick only while picking and only for an item still hidden. It just reveals the item:
// the climb starts later, when UpdateBonusGameScreen has shown the other items, or at once in
// PlayBonusAtOnce. False means that nothing was changed.
bool VideoSlotTorrevalProgressive::PickItem(int index) {
    if (featureState_ != TemplePicking || index < 0 || index >= T::ItemCount) return false;
    TempleItem& item = items_[index];
    if (item.state != ItemSelectable && item.state != ItemMouseOver) return false;
    selectedItem_ = index;
    PlayOwn(buttonPressSound_.get());
    // This state makes the reveal of the remaining items pass over the chosen one, so it keeps its
    // colours.
    item.state = ItemRevealedPicked;
    item.image.SetTexture(BonusImage(std::string("SelectionItems/") + T::ItemPictures[item.picture] + ".png"));
    item.label.SetTexture(item.kind == ItemClimbToTheTop ? BonusImage("ClimbToTheTop.png")
                                                         : BonusImage(std::to_string(item.steps) + "Positions.png"));
    item.label.SetAlpha(1.0f);
    if (item.kind == ItemClimbToTheTop)
        PlayOwn(climbToTopSound_.get());
    else
        PlayOwn(revealSounds_[RandomUInt32() % 3u].get());
    if (!Insta()) item.label.ScaleFromTo(0.0f, 1.0f, 500);
    // The banner may be anywhere in its pulse, so the fade starts from the alpha it has now and
    // doesn't jump.
    banner_.FadeFromTo(banner_.GetAlpha(), 0.0f, 250);
    featureState_ = TempleRevealing;
    if (developerMode_)
        Platform::LogLine(
            "Dev Mode: Torreval item " + std::to_string(index) + " " +
            (item.kind == ItemClimbToTheTop ? std::string("climb to the top") : std::to_string(item.steps) + " steps"));
    return true;
}

// Ends the climb with what has been won so far. The first pick is compulsory, because hasClimbed_
// becomes true only in ResolveClimb. The win is shown here but recorded only in FinishBonus, after
// the player dismisses the screen.
bool VideoSlotTorrevalProgressive::TakeWin() {
    if (featureState_ != TemplePicking || !hasClimbed_) return false;
    PlayOwn(buttonPressSound_.get());
    SayParrotLine(2);
    banner_.StopEffects();
    banner_.SetTexture(BonusImage("AwardScreen.png"));
    banner_.SetPositionToPoint(BannerPoint);
    banner_.FadeFromTo(0.0f, 1.0f, Insta() ? 0 : AwardMoveMs);
    awardAmount_.StopEffects();
    awardAmount_.SetTextArea(bonusWinText_.get());
    awardAmount_.SetPositionToPoint(AwardTextCentre);
    awardAmount_.FadeFromTo(0.0f, 1.0f, Insta() ? 0 : AwardMoveMs);
    featureState_ = TempleTakeWinShown;
    return true;
}

// Closes one of the three award screens, but not before it has fully arrived, so an early click
// can't skip the amount. FinishBonus leaves the state idle, and a further click then finds nothing
// to dismiss.
bool VideoSlotTorrevalProgressive::DismissAward() {
    if (featureState_ != TempleConsolationShown && featureState_ != TempleJackpotShown &&
        featureState_ != TempleTakeWinShown)
        return false;
    // Brings the banner up to the present moment first; otherwise the test below would judge it by
    // the last frame.
    banner_.Update();
    if (banner_.IsMoving() || banner_.GetAlphaProgress() < 1.0f) return false;
    FinishBonus();
    return true;
}

// Sets the target and starts the walk toward it; ResolveClimb decides the outcome once the walk is
// over. The target isn't limited here, as a number above 20 is what marks a fall.
void VideoSlotTorrevalProgressive::StartClimb(int index) {
    const TempleItem& item = items_[std::clamp(index, 0, T::ItemCount - 1)];
    targetStep_ = item.kind == ItemClimbToTheTop ? T::TopOfTheTemple : currentStep_ + item.steps;
    climberState_ = 2;
    VarnixPoint to;
    float scale;
    // Below step 19 the climber moves on by whole strides from where he stands and shrinks with
    // height: at step 10 the scale is 1 - 10 / 19 * 0.4, about 0.79. From step 19 on he goes to
    // the platform at 0.6, whether he will stay, enter or fall.
    if (targetStep_ < T::StairSteps) {
        const float steps = static_cast<float>(targetStep_ - currentStep_);
        to.x = climber_.x + steps * (PlatformPoint.x - StairFoot.x) / T::StairSteps;
        to.y = climber_.y + steps * (PlatformPoint.y - StairFoot.y) / T::StairSteps;
        scale = std::clamp(1.0f - static_cast<float>(targetStep_) / T::StairSteps * 0.4f, 0.6f, 1.0f);
    } else {
        to = PlatformPoint;
        scale = 0.6f;
    }
    if (Insta()) {
        climber_.SetPositionToPoint(to);
        climber_.SetScale(scale);
    } else {
        climber_.MoveToPointAtSpeed(to, ClimberSpeed);
        // Has to follow the move, whose duration it borrows, so that the shrinking ends together
        // with the walk.
        climber_.ScaleFromTo(climber_.GetScale(), scale, climber_.GetDurationMs());
    }
    // On step 19 no stairs are left, so no new interval is worked out. Otherwise a walk of 2000 ms
    // over 4 steps sounds every 500 ms.
    if (currentStep_ < T::StairSteps) {
        const int n = ClimbStepCount(index);
        stepIntervalMs_ = static_cast<int32_t>(climber_.GetDurationMs() / static_cast<uint32_t>(n));
        stepTimer_ = timeGetTime();
    }
}

// Plays the step sounds in their order, one per interval during a walk. nextStepSound_ runs on
// from climb to climb and is set back only by StartBonusGame, so the next climb continues the row.
// After the nineteenth sound the steps are silent.
void VideoSlotTorrevalProgressive::UpdateStepSounds(bool walkEnded) {
    if (nextStepSound_ >= T::StairSteps) return;
    const uint32_t now = timeGetTime();
    bool played = false;
    if (!walkEnded && stepIntervalMs_ > 0 && now - stepTimer_ >= static_cast<uint32_t>(stepIntervalMs_)) {
        PlayOwn(stepSounds_[nextStepSound_].get());
        ++nextStepSound_;
        stepTimer_ = now;
        played = true;
    }
    // The last interval ends together with the walk, so the closing step is sounded here. It needs
    // an earlier step sound in this bonus.
    if (walkEnded && !played && nextStepSound_ > 0 && nextStepSound_ < T::StairSteps) {
        PlayOwn(stepSounds_[nextStepSound_].get());
        ++nextStepSound_;
    }
}

// Decides the climb by its target: below 20 lands, exactly 20 enters the temple, above 20 falls.
// From step 14 an item of 5 lands on 19, one of 6 wins the jackpot just as a climb to the top
// does, and one of 7 falls. currentStep_ is set first because LandSafely pays by it.
void VideoSlotTorrevalProgressive::ResolveClimb() {
    currentStep_ = targetStep_;
    hasClimbed_ = true;
    if (targetStep_ == T::TopOfTheTemple)
        ReachTemple();
    else if (targetStep_ > T::TopOfTheTemple)
        Fall();
    else
        LandSafely();
}

// Pays the step number plus one, times the total bet, on top of earlier landings. Landing on 3 and
// then on 7 gives 4 + 8 = 12 bets. The widening comes before the multiplication, so the product is
// made in 64 bits.
void VideoSlotTorrevalProgressive::LandSafely() {
    const int64_t win = static_cast<int64_t>(currentStep_ + 1) * TotalBet();
    bonusGameTotal_ += win;
    climbWin_ += win;
    ShowStepLabel(currentStep_);
    // TempleLanded waits for these fades before the next round is dealt, since dealing would
    // change the labels while they can still be seen.
    for (TempleItem& item : items_)
        if (!Insta()) item.label.FadeFromTo(item.label.GetAlpha(), 0.0f, 250);
    featureState_ = TempleLanded;
}

// Only starts the fall. The winnings are replaced by the consolation when the movie has ended, or
// in SettleBonusForLeaving if the player leaves before that.
void VideoSlotTorrevalProgressive::Fall() {
    featureState_ = TempleFalling;
    climberState_ = 4;
    PlayOwn(fallSound_.get());
    if (fallMovie_ && !Insta()) {
        fallMovie_->ShowFrame(0);
        fallMovie_->Play(false);
    }
}

// Starts the walk through the temple door. The jackpot isn't booked yet: that happens after the
// coin shower, or in SettleBonusForLeaving when the bonus is left during either.
void VideoSlotTorrevalProgressive::ReachTemple() {
    featureState_ = TempleEntering;
    climberState_ = 3;
    if (templeMovie_ && !Insta()) {
        templeMovie_->ShowFrame(0);
        templeMovie_->Play(false);
    }
}

// Adds the meter's present amount to the climb's winnings and counts the hit in the session
// statistics. The meter must not be reset before this. progressiveWon_ tells the closing code to
// reset it and keeps SettleBonusForLeaving from paying twice.
void VideoSlotTorrevalProgressive::AwardJackpot() {
    SayParrotLine(4);
    bonusGameTotal_ += GetJackpotAmount(bonusKind_);
    CountProgressiveHit(bonusKind_);
    progressiveWon_ = true;
    if (developerMode_)
        Platform::LogLine(std::string("Dev Mode: Torreval ") + T::JackpotNames[bonusKind_] + " jackpot " +
                          std::to_string(GetJackpotAmount(bonusKind_)));
}

// Prepares the coins with waits of 0 to 500 ms, so they leave one after another. Their target,
// flight time and size are drawn only at launch. Random first frames keep them from spinning in
// step.
void VideoSlotTorrevalProgressive::StartCoinShower() {
    coins_.clear();
    coinsStart_ = timeGetTime();
    for (int i = 0; i < CoinCount; ++i) {
        Coin coin;
        coin.firstFrame = coin.frame = static_cast<int32_t>(RandomUInt32() % CoinFrames);
        coin.delayMs = RandomUInt32() % 501u;
        coin.arc = static_cast<float>(RandomFraction() * 0.4 + 0.45);
        coin.x = CoinStart.x;
        coin.y = CoinStart.y;
        coins_.push_back(coin);
    }
    PlayOwn(winProgressiveSound_.get());
}

// Moves the coins and returns how many remain. Those still waiting count too, so zero means that
// the whole shower is over. With waits up to 500 ms and flights of 750 to 1350 ms it lasts about
// 1.9 seconds at most.
int VideoSlotTorrevalProgressive::UpdateCoins() {
    const uint32_t now = timeGetTime();
    for (Coin& coin : coins_) {
        if (!coin.started && now - coinsStart_ >= coin.delayMs) {
            coin.started = true;
            coin.startMs = now;
            coin.toX = static_cast<float>(RandomFraction());
            coin.durationMs = 750 + RandomUInt32() % 601u;
            coin.scale = static_cast<float>(0.5 + RandomFraction() * 0.5);
        }
        if (!coin.started) continue;
        const uint32_t elapsed = now - coin.startMs;
        const float t = std::min(1.0f, static_cast<float>(elapsed) / static_cast<float>(coin.durationMs));
        coin.x = CoinStart.x + (coin.toX - CoinStart.x) * t;
        coin.y = static_cast<float>(LerpWithArc(CoinStart.y, CoinLandingY, -coin.arc, t));
        // The coin grows during the first 80 percent of its flight: at t = 0.4 it has half its
        // full size, which is itself drawn between 0.5 and 1.
        coin.size = coin.scale * std::min(1.0f, t / CoinGrowthPart);
        // The frame follows from the elapsed time, so a slow update skips frames and doesn't slow
        // the spin. First frame 20 after 200 ms gives (20 + 10) % 28 = 2.
        coin.frame = static_cast<int32_t>((static_cast<uint32_t>(coin.firstFrame) + elapsed / CoinFrameMs) % CoinFrames);
    }
    coins_.erase(std::remove_if(coins_.begin(), coins_.end(),
                                [now](const Coin& c) { return c.started && now - c.startMs >= c.durationMs; }),
                 coins_.end());
    return static_cast<int>(coins_.size());
}

// Shows the multiplier of a step, once per bonus. The picture is named by step + 1 because that is
// what LandSafely pays: step 4 shows 5X. Steps outside 1..19 are ignored.
void VideoSlotTorrevalProgressive::ShowStepLabel(int step) {
    if (step < 1 || step > T::StairSteps || stepLabelStates_[step - 1] != StepLabelHidden) return;
    VarnixMovingTexture& label = stepLabels_[step - 1];
    label.StopEffects();
    label.SetTexture(BonusImage("StepMultipliers/" + std::to_string(step + 1) + "X.png"));
    label.SetPosition(T::StepPoints[step - 1][0] / 1024.0f, T::StepPoints[step - 1][1] / 768.0f);
    label.SetAlpha(1.0f);
    if (Insta()) {
        label.SetScale(StepLabelSmall);
        // Already at its final size and with no effect running, so UpdateStepLabels has nothing
        // more to do for it.
        stepLabelStates_[step - 1] = StepLabelSettling;
        return;
    }
    label.ScaleFromTo(0.0f, 1.0f, StepLabelGrowMs);
    stepLabelStates_[step - 1] = StepLabelGrowing;
}

// Takes the shown labels through growing, pulsing and settling, starting the next effect when the
// last has ended. The full course takes 500 + 3 * 350 = 1550 ms. The result holds back the next
// round while a label still moves.
bool VideoSlotTorrevalProgressive::UpdateStepLabels() {
    bool moving = false;
    for (int i = 0; i < T::StairSteps; ++i) {
        int32_t& state = stepLabelStates_[i];
        if (state == StepLabelHidden) continue;
        VarnixMovingTexture& label = stepLabels_[i];
        label.Update();
        if (state == StepLabelGrowing && !label.IsAnimating()) {
            // The pulse: toward the small size, then back to full size.
            label.ScaleFromTo(1.0f, StepLabelSmall, StepLabelPulseMs);
            state = StepLabelPulsing;
        } else if (state == StepLabelPulsing && !label.IsAnimating()) {
            // Both halves of the pulse share one state, and the scale tells which has ended: at
            // the small size the label goes back up, at full size it shrinks for the last time.
            if (label.GetScale() <= StepLabelSmall) {
                label.ScaleFromTo(StepLabelSmall, 1.0f, StepLabelPulseMs);
            } else {
                label.ScaleFromTo(1.0f, StepLabelSmall, StepLabelSettleMs);
                state = StepLabelSettling;
            }
        }
        if (label.IsAnimating()) moving = true;
    }
    return moving;
}

void VideoSlotTorrevalProgressive::ScheduleNextFlyingParrot() {
    // Between 5 and 7 seconds from now, in steps of half a second.
    nextParrotAt_ = timeGetTime() + 5000u + (RandomUInt32() % 5u) * 500u;
}

void VideoSlotTorrevalProgressive::RemoveFlyingParrots() {
    flyingParrots_.clear();
}

// Moves the flying parrot, removes it on arrival and launches the next when its time has come. A
// launch needs an empty list, so at most one is in the air.
void VideoSlotTorrevalProgressive::UpdateFlyingParrots() {
    for (auto it = flyingParrots_.begin(); it != flyingParrots_.end();) {
        it->picture.Update();
        if (it->movie) it->movie->Update();
        if (it->picture.IsMoving()) {
            ++it;
            continue;
        }
        // Arrived beyond the far side: gone, and the next one waits from now.
        it = flyingParrots_.erase(it);
        ScheduleNextFlyingParrot();
    }
    // The signed difference stays negative until the planned time, also across a wrap of the
    // clock.
    if (!flyingParrots_.empty() || static_cast<int32_t>(timeGetTime() - nextParrotAt_) < 0) return;
    // The parrot that flies to the right starts beyond the left side, the other beyond the right.
    const bool fromLeft = (RandomUInt32() & 1u) == 1u;
    FlyingParrot parrot;
    parrot.movie = std::make_unique<VarnixBinkVideo>();
    parrot.movie->Open(std::string(FileFolder) + "Gfx/Bonus/" + (fromLeft ? "RFlyingParrot.bik" : "LFlyingParrot.bik"),
                       fromLeft ? "TORREVALRIGHTFlyingParrotBink" : "TORREVALLEFTFlyingParrotBink", true);
    const float fromY = static_cast<float>(RandomFraction());
    const float toY = static_cast<float>(RandomFraction());
    // The movie lives on the heap, so the pointer handed to the picture still points to it after
    // the parrot is moved into the list below.
    parrot.picture.SetBinkVideo(parrot.movie.get());
    parrot.picture.SetPosition(fromLeft ? ParrotOffLeft : ParrotOffRight, fromY);
    parrot.picture.MoveToAtSpeed(fromLeft ? ParrotOffRight : ParrotOffLeft, toY, FlyingParrotSpeed);
    parrot.movie->ShowFrame(0);
    parrot.movie->Play(true);
    flyingParrots_.push_back(std::move(parrot));
}

// --- the screen -------------------------------------------------------------------------------------------------

void VideoSlotTorrevalProgressive::StartBonusGame() {
    // Puts the whole bonus back to its first state before the intro appears, since the same
    // pictures, labels and counters serve each climb. The winnings start at zero here and grow
    // only through ResolveClimb and AwardJackpot.
    if (StatsManager* stats = GetStatsManager()) stats->CloseSlotSessionWindow();
    bonusGameTotal_ = 0;
    climbWin_ = 0;
    featureState_ = TempleIntro;
    // Must come before PrepareItemRound, which deals new pictures only when this is -1.
    selectedItem_ = -1;
    currentStep_ = 0;
    targetStep_ = 0;
    climberState_ = 0;
    nextStepSound_ = 0;
    stepIntervalMs_ = 0;
    for (int i = 0; i < T::StairSteps; ++i) {
        stepLabels_[i].StopEffects();
        stepLabelStates_[i] = StepLabelHidden;
    }
    hasClimbed_ = false;
    progressiveWon_ = false;
    // The pair marks a bonus that has begun but isn't booked; bonusRecorded_ turns true when
    // FinishBonus or SettleBonusForLeaving has recorded it.
    bonusOwed_ = true;
    bonusRecorded_ = false;
    climber_.StopEffects();
    climber_.SetTexture(BonusImage("TempleClimber.png"));
    climber_.SetPositionToPoint(ClimberStart);
    climber_.SetScale(1.0f);
    climber_.SetAlpha(1.0f);
    PrepareItemRound();
    coins_.clear();
    parrotTalking_ = false;
    parrotFrame_ = 0;
    parrotFrameTimer_ = timeGetTime();
    SayParrotLine(3);
    banner_.StopEffects();
    banner_.SetTexture(BonusImage("IntroScreen.png"));
    banner_.SetPositionToPoint(BannerPoint);
    banner_.SetAlpha(1.0f);
    // Stops old effects before setting the rest, so a fade or move left from an earlier bonus
    // can't go on changing the picture.
    auto place = [](VarnixMovingTexture& picture, const std::string& image, const VarnixPoint& at) {
        picture.StopEffects();
        picture.SetTexture(image);
        picture.SetPositionToPoint(at);
        picture.SetScale(1.0f);
        picture.SetAlpha(1.0f);
    };
    place(background_, BonusImage("TorrevalBonusBKG.jpg"), ScreenCentre);
    place(blurredBackground_, BonusImage("TorrevalBonusBlurBKG.jpg"), ScreenCentre);
    place(foregroundFigure_, BonusImage("ForeGroundGuy.png"), ForegroundStart);
    awardAmount_.StopEffects();
    awardAmount_.SetTextArea(bonusWinText_.get());
    awardAmount_.SetPositionToPoint(ScreenCentre);
    awardAmount_.SetScale(1.0f);
    awardAmount_.SetAlpha(0.0f);
    RemoveFlyingParrots();
    ScheduleNextFlyingParrot();
    if (bonusAmbience_) bonusAmbience_->FadeIn(1000, 100, FadeInPlayLooped);
    if (bonusMusic_) bonusMusic_->FadeIn(1000, 100, FadeInPlayLooped);
    if (developerMode_)
        Platform::LogLine(std::string("Dev Mode: Torreval temple bonus opened (") + T::JackpotNames[bonusKind_] + ")");
}

// Plays the climb through in a single call with the same rules as the animated one, skipping the
// waits between its states. A landing adds at least one step, so the loop ends by taking the win,
// falling or reaching the temple.
void VideoSlotTorrevalProgressive::PlayBonusAtOnce() {
    // Picks at random and takes the win once the climber stands high enough.
    while (true) {
        if (hasClimbed_ && currentStep_ >= InstaTakeWinStep) break;
        // PickItem refuses in other states, so the state is set back to picking for each round.
        featureState_ = TemplePicking;
        const int item = static_cast<int>(RandomUInt32() & 7u);
        if (!PickItem(item)) break;
        StartClimb(item);
        ResolveClimb();
        if (featureState_ == TempleFalling) {
            // A fall replaces what was won with two total bets; it doesn't add them.
            climbWin_ = bonusGameTotal_ = 2 * TotalBet();
            break;
        }
        if (featureState_ == TempleEntering) {
            AwardJackpot();
            break;
        }
        PrepareItemRound();
    }
    // Falls, jackpots and taken wins meet here, with the total already final.
    featureState_ = TempleTakeWinShown;
    FinishBonus();
}

// Settles an unfinished bonus without its remaining screens. It books like FinishBonus, but stops
// the sounds at once and doesn't end the bonus screen itself. Left in the intro or between picks,
// the bonus keeps the total it has.
void VideoSlotTorrevalProgressive::SettleBonusForLeaving() {
    // The pick being climbed is played out; a fall's consolation and a reached jackpot are owed.
    if ((featureState_ == TempleRevealing || featureState_ == TempleWaiting) && selectedItem_ >= 0) {
        // The item was picked but the climb not begun, so targetStep_ is still that of the last
        // climb. StartClimb sets the new one before ResolveClimb reads it.
        StartClimb(selectedItem_);
        featureState_ = TempleClimbing;
    }
    // Comes before the two tests below, because it may itself switch to falling or entering. A
    // landing has already added its win.
    if (featureState_ == TempleClimbing) ResolveClimb();
    if (featureState_ == TempleFalling) climbWin_ = bonusGameTotal_ = 2 * TotalBet();
    if ((featureState_ == TempleEntering || featureState_ == TempleCoins) && !progressiveWon_) AwardJackpot();
    featureState_ = FeatureIdle;
    // The amount is in the total by now; a reset before AwardJackpot would pay the fresh meter.
    if (progressiveWon_) ResetJackpot(bonusKind_);
    ResetCurrentProgressMeters();
    RemoveFlyingParrots();
    if (bonusAmbience_) bonusAmbience_->Stop();
    if (bonusMusic_) bonusMusic_->Stop();
    RecordBonusRoundAndShowStats();
    bonusRecorded_ = true;
    if (progressiveWon_ && bonusKind_ == T::JackpotObsidian) AwardAchievement(T::ObsidianJackpotAchievement);
    if (progressiveWon_ && bonusKind_ == T::JackpotGold) AwardAchievement(T::GoldJackpotAchievement);
    if (bonusGameTotal_ >= T::BigBonusCredits) AwardAchievement(T::BigBonusAchievement);
}

// The normal end of a bonus, reached by dismissing an award or by the instant play. The state goes
// idle first, the won meter is reset only after its amount was added, and leaving the screen comes
// last, when the round is recorded.
void VideoSlotTorrevalProgressive::FinishBonus() {
    featureState_ = FeatureIdle;
    if (progressiveWon_) ResetJackpot(bonusKind_);
    ResetCurrentProgressMeters();
    RemoveFlyingParrots();
    PlayOwn(buttonPressSound_.get());
    if (bonusAmbience_) bonusAmbience_->FadeOut(1000, 100, FadeEndStop);
    if (bonusMusic_) bonusMusic_->FadeOut(1000, 100, FadeEndStop);
    RecordBonusRoundAndShowStats();
    bonusRecorded_ = true;
    if (progressiveWon_ && bonusKind_ == T::JackpotObsidian) AwardAchievement(T::ObsidianJackpotAchievement);
    if (progressiveWon_ && bonusKind_ == T::JackpotGold) AwardAchievement(T::GoldJackpotAchievement);
    // Tests the whole total, with a jackpot included.
    if (bonusGameTotal_ >= T::BigBonusCredits) AwardAchievement(T::BigBonusAchievement);
    bonusPlaysItself_ = false;
    if (developerMode_) Platform::LogLine("Dev Mode: Torreval temple bonus won " + std::to_string(bonusGameTotal_));
    // The spin's evaluation adds the "Bonus Paid:" record (EvaluateScatters) and pays it.
    EndBonusScreen();
}

// Runs a frame in a fixed order: pictures and movies move first, then the climber's own state is
// settled, then the bonus state advances. climberState_ is 0 at rest, 1 walking to the stairs, 2
// climbing, 3 entering the temple and 4 falling. A walk that ends in this frame is therefore acted
// on in this frame.
void VideoSlotTorrevalProgressive::UpdateBonusGameScreen() {
    // The developer's insta-spin plays the climb at once, also when it is switched on in the middle.
    if ((bonusPlaysItself_ || Insta()) && featureState_ >= TempleIntro && featureState_ <= TemplePicking) {
        PlayBonusAtOnce();
        return;
    }
    // The range tests on featureState_ depend on the order of its values: the award states have to
    // stay next to each other.
    if (Insta() && featureState_ >= TempleConsolationShown && featureState_ <= TempleTakeWinShown) {
        FinishBonus();
        return;
    }
    const uint32_t now = timeGetTime();
    climber_.Update();
    banner_.Update();
    background_.Update();
    blurredBackground_.Update();
    foregroundFigure_.Update();
    awardAmount_.Update();
    bool itemsMoving = false;
    for (TempleItem& item : items_) {
        item.image.Update();
        item.label.Update();
        if (item.label.IsAnimating() || item.image.IsAnimating()) itemsMoving = true;
    }
    const int coinsFalling = UpdateCoins();
    const bool labelsMoving = UpdateStepLabels();
    UpdateParrot();
    UpdateFlyingParrots();
    if (fallMovie_) fallMovie_->Update();
    if (templeMovie_) templeMovie_->Update();
    // The climber's movies end the walk into the temple or the fall; one that does not play ends at once.
    if ((climberState_ == 3 && !(templeMovie_ && templeMovie_->IsOpen() && templeMovie_->IsPlaying())) ||
        (climberState_ == 4 && !(fallMovie_ && fallMovie_->IsOpen() && fallMovie_->IsPlaying())))
        climberState_ = 0;
    if (climberState_ == 2) {
        const bool walking = climber_.IsMoving();
        // The frame in which the walk ends passes true once, as the state drops to 0 right after;
        // that gives the closing step sound.
        UpdateStepSounds(!walking);
        if (!walking) climberState_ = 0;
    } else if (climberState_ == 1 && !climber_.IsMoving()) {
        climberState_ = 0;
    }
    // The texts are refreshed on each frame, so the jackpot shown follows its meter and the totals
    // follow the climb.
    if (jackpotText_) jackpotText_->SetText(std::to_string(GetJackpotAmount(bonusKind_)));
    if (climbWinText_) climbWinText_->SetText(std::to_string(climbWin_));
    if (bonusWinText_) bonusWinText_->SetText(std::to_string(bonusGameTotal_));
    if (jackpotAwardText_) jackpotAwardText_->SetText(std::to_string(bonusGameTotal_));

    switch (featureState_) {
    case TempleIntroClosing:
        // The blur takes 750 ms and the other two 500 ms, so the blur is usually what the walk
        // waits for.
        if (!banner_.IsAnimating() && !blurredBackground_.IsAnimating() && !foregroundFigure_.IsAnimating()) {
            featureState_ = TempleWalkingIn;
            climberState_ = 1;
            climber_.MoveToPoint(StairFoot, 500);
        }
        break;
    case TempleWalkingIn:
        if (climberState_ == 0) {
            featureState_ = TemplePicking;
            SayParrotLine(1);
            banner_.SetTexture(BonusImage("SelectAnItem.png"));
            banner_.SetPosition(0.5f, 525.0f / 768.0f);
            banner_.PulseAlpha(0.0f, 1.0f, 500, 0, 500, true, 0);
        }
        break;
    case TemplePicking: {
        const VarnixPoint mouse = GetMousePosition();
        const int over = ItemAt(mouse.x, mouse.y);
        for (int i = 0; i < T::ItemCount; ++i) {
            TempleItem& item = items_[i];
            const std::string picture = BonusImage(std::string("SelectionItems/") + T::ItemPictures[item.picture]);
            // Picture and sound change only when the mouse enters or leaves an item, so the sound
            // isn't repeated while it rests there.
            if (i == over && item.state == ItemSelectable) {
                item.state = ItemMouseOver;
                item.image.SetTexture(picture + "MO.png");
                PlayOwn(mouseOverSound_.get());
            } else if (i != over && item.state == ItemMouseOver) {
                item.state = ItemSelectable;
                item.image.SetTexture(picture + ".png");
            }
        }
        break;
    }
    case TempleRevealing:
        // Waits until the chosen label has grown to full size, then turns the other items gray and
        // shows what they held.
        if (!itemsMoving) {
            for (TempleItem& item : items_) {
                if (item.state == ItemRevealedPicked) continue;
                item.state = ItemRevealedUnpicked;
                item.image.CrossFadeTo(
                    1.0f, 1.0f, 500,
                    BonusImage(std::string("SelectionItems/") + T::ItemPictures[item.picture] + "Gray.png"));
                item.label.FadeFromTo(0.0f, 1.0f, 500);
            }
            itemsIdleSince_ = now;
            featureState_ = TempleWaiting;
        }
        break;
    case TempleWaiting:
        // Movement pushes the time forward, so the climb begins a good 500 ms after the last fade
        // and the player can read the table.
        if (itemsMoving) itemsIdleSince_ = now;
        if (!itemsMoving && now - itemsIdleSince_ > 500) {
            for (TempleItem& item : items_)
                item.state = ItemSettled;
            featureState_ = TempleClimbing;
            StartClimb(selectedItem_);
        }
        break;
    case TempleClimbing:
        // The climber is at rest again, so the walk is over and its target can be judged.
        if (climberState_ == 0) ResolveClimb();
        break;
    case TempleLanded:
        // Both the fading item labels and the multiplier's pulse must be done, because the new
        // round reuses the item pictures and labels.
        if (!itemsMoving && !labelsMoving) {
            featureState_ = TemplePicking;
            SayParrotLine(1);
            banner_.SetTexture(BonusImage("SelectAnItem.png"));
            banner_.SetPosition(0.5f, 525.0f / 768.0f);
            banner_.PulseAlpha(0.0f, 1.0f, 500, 0, 500, true, 0);
            // The round is dealt before the pick is cleared. In the other order PrepareItemRound
            // would see -1 and shuffle the pictures on the table as well.
            PrepareItemRound();
            selectedItem_ = -1;
        }
        break;
    case TempleFalling:
        if (climberState_ == 0) {
            SayParrotLine(0);
            // The landings are lost: with a total bet of 15 and 12 bets won, 180 credits become
            // 30.
            climbWin_ = bonusGameTotal_ = 2 * TotalBet();
            banner_.StopEffects();
            banner_.SetTexture(BonusImage("ConsolationAwardScreen.png"));
            // Starts below the lower edge, 860 of 768 px, and slides up into view.
            banner_.SetPosition(650.0f / 1024.0f, 860.0f / 768.0f);
            banner_.SetAlpha(1.0f);
            banner_.MoveTo(0.5f, 410.0f / 768.0f, 650);
            featureState_ = TempleConsolationShown;
        }
        break;
    case TempleEntering:
        if (climberState_ == 0) {
            StartCoinShower();
            featureState_ = TempleCoins;
        }
        break;
    case TempleCoins:
        if (coinsFalling == 0) {
            // Booked only when the last coin is gone. The state changes in this same pass, so it
            // can't be booked again on the next frame.
            AwardJackpot();
            banner_.StopEffects();
            banner_.SetTexture(BonusImage("ProgAwardScreen.png"));
            banner_.SetPositionToPoint(JackpotAwardFrom);
            banner_.SetAlpha(1.0f);
            banner_.MoveToPoint(JackpotAwardTo, AwardMoveMs);
            // The text was set earlier in this frame, before the jackpot was added, and would show
            // the old total at first.
            if (jackpotAwardText_) jackpotAwardText_->SetText(std::to_string(bonusGameTotal_));
            awardAmount_.StopEffects();
            awardAmount_.SetTextArea(jackpotAwardText_.get());
            // The amount travels the same way in the same time as its screen, 130 px higher, so
            // the two seem to be one piece.
            awardAmount_.SetPosition(JackpotAwardFrom.x, JackpotAwardFrom.y - JackpotAmountAbove);
            awardAmount_.SetAlpha(1.0f);
            awardAmount_.MoveTo(JackpotAwardTo.x, JackpotAwardTo.y - JackpotAmountAbove, AwardMoveMs);
            featureState_ = TempleJackpotShown;
        }
        break;
    default:
        break;
    }
}

void VideoSlotTorrevalProgressive::DrawBonusGameScreen() {
    DrawTempleScreen();
    // Controls are listed only while a check collects them and the bonus waits for a player; an
    // instant or self-played climb takes no clicks.
    if (!ControlRegistry::IsCollecting() || Insta() || bonusPlaysItself_) return;
    // For the developers' check that every control is seen: the introduction and an award go on at
    // a click anywhere; while picking, each item still on the table and, once the climber has
    // climbed, Accept.
    const VarnixRect wholeScreen{0.0f, 0.0f, 1.0f, 1.0f};
    switch (featureState_) {
    case TempleIntro:
        ControlRegistry::Register(this, "Continue", wholeScreen, banner_.GetTextureName());
        break;
    case TemplePicking:
        for (int i = 0; i < T::ItemCount; ++i) {
            const TempleItem& item = items_[i];
            if (item.state != ItemSelectable && item.state != ItemMouseOver) continue;
            ControlRegistry::Register(this, "Item " + std::to_string(i + 1),
                                      VarnixRect{ItemLeft(i), 565.0f / 768.0f, 120.0f / 1024.0f, 140.0f / 768.0f},
                                      item.image.GetTextureName());
        }
        if (hasClimbed_)
            ControlRegistry::Register(this, "Accept",
                                      VarnixRect{AcceptRect[0], AcceptRect[1], AcceptRect[2], AcceptRect[3]},
                                      BonusImage("AcceptButton.png"));
        break;
    case TempleConsolationShown:
    case TempleJackpotShown:
    case TempleTakeWinShown:
        ControlRegistry::Register(this, "Continue", wholeScreen, banner_.GetTextureName());
        break;
    default:
        break;
    }
}

// Draws from back to front, so the order of the calls decides what covers what. It changes no
// state of the bonus.
void VideoSlotTorrevalProgressive::DrawTempleScreen() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    background_.Draw();
    draw->DrawImageAtPoint(BonusImage("TempleProgLabel.png"), VarnixPoint{733.5f / 1024.0f, 98.5f / 768.0f});
    // The parrots fly in the sky, behind the blur of the intro.
    for (FlyingParrot& parrot : flyingParrots_)
        parrot.picture.Draw();
    blurredBackground_.Draw();
    // A running movie takes the place of the still climber. After a fall he isn't drawn at all
    // until the bonus ends, because he no longer stands on the stairs.
    if (climberState_ == 3 && templeMovie_ && templeMovie_->IsPlaying())
        templeMovie_->DrawAtPoint(VarnixPoint{734.5f / 1024.0f, 107.5f / 768.0f});
    else if (climberState_ == 4 && fallMovie_ && fallMovie_->IsPlaying())
        fallMovie_->DrawAtPoint(VarnixPoint{734.5f / 1024.0f, 365.0f / 768.0f});
    else if (featureState_ != TempleFalling && featureState_ != TempleConsolationShown)
        climber_.Draw();
    for (int i = 0; i < T::StairSteps; ++i)
        if (stepLabelStates_[i] != StepLabelHidden) stepLabels_[i].Draw();
    for (const Coin& coin : coins_)
        if (coin.started && coin.size > 0.0f) {
            Varnix2DDrawOptions options;
            options.scale = coin.size;
            // The coin pictures are numbered from 01 and the frames from 0, hence the + 1; the
            // parrot's pictures below start at 00.
            draw->DrawImageAtPoint(BonusImage("ProgTempleCoinAnim/TempleCoin." + FormatTwoDigits(coin.frame + 1) + ".png"),
                                   VarnixPoint{coin.x, coin.y}, &options);
        }
    foregroundFigure_.Draw();
    // An award screen lies behind the table; the other banners are drawn over everything but the parrot.
    const bool awardShown = featureState_ >= TempleConsolationShown && featureState_ <= TempleTakeWinShown;
    if (awardShown) {
        banner_.Draw();
        awardAmount_.Draw();
    }
    draw->DrawImageAtPoint(BonusImage("FrontTable.png"), VarnixPoint{0.5f, 0.5f});
    for (TempleItem& item : items_) {
        item.image.Draw();
        if (item.label.GetAlpha() > 0.0f) item.label.Draw();
    }
    // The same condition under which TakeWin accepts a click, so Accept isn't offered before the
    // first climb.
    if (featureState_ == TemplePicking && hasClimbed_) {
        const VarnixPoint mouse = GetMousePosition();
        const bool over = IsPointInRect(mouse.x, mouse.y, AcceptRect[0], AcceptRect[1], AcceptRect[2], AcceptRect[3]);
        const VarnixPoint centre{AcceptRect[0] + AcceptRect[2] / 2, AcceptRect[1] + AcceptRect[3] / 2};
        if (over) {
            draw->DrawImageAtPoint(BonusImage("AcceptButtonMO.png"), centre);
        } else {
            // The button shows where the pulsing banner does not.
            Varnix2DDrawOptions options;
            // With the banner at 0.3 the button has 0.7, so the two take turns in the rhythm of
            // the pulse.
            options.alpha = std::clamp(1.0f - banner_.GetAlpha(), 0.0f, 1.0f);
            if (options.alpha > 0.0f) draw->DrawImageAtPoint(BonusImage("AcceptButton.png"), centre, &options);
        }
    }
    if (jackpotText_) jackpotText_->Draw(nullptr);
    if (climbWinText_) climbWinText_->Draw(nullptr);
    if (!awardShown) banner_.Draw();
    const std::string frame = FormatTwoDigits(parrotFrame_);
    draw->DrawImageAtPoint(BonusImage(parrotTalking_ ? "ParrotSpeakingAnim/BonusParrotSpeaking." + frame + ".png"
                                                     : "ParrotIdleAnim/BonusParrotIdle." + frame + ".png"),
                           ParrotPoint);
}
