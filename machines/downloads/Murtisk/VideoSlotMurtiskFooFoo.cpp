// VideoSlotMurtisk: the Foo Foo bonus (bonus states 6 to 15): the four pick stages, the assembly
// with its meter, and their screen.
#include "machines/downloads/Murtisk/VideoSlotMurtisk.h"

#include "engine/ControlRegistry.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixAlphaChannelMap.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

namespace T = VideoSlotMurtiskTables;

namespace {

// Has to give the same names as LoadBonusAssets, since the draw manager is asked for textures by
// name.
std::string FooTexture(const std::string& name) {
    return std::string(VideoSlotMurtisk::TextureFolder) + "FooFooBonus/" + name;
}

VarnixPoint Centre(const VarnixRect& r) {
    return {r.x + r.width / 2.0f, r.y + r.height / 2.0f};
}

// Fills a prize table in its order, in bets per line times `bet`, then 100 swaps of two entries.
template <size_t N> void FillAndShuffle(int32_t (&prizes)[N], const int32_t (&bets)[N], int32_t bet, bool masked) {
    // Prize i belongs to option i of the stage. At a bet of 5, an entry of 8 becomes 40.
    for (size_t i = 0; i < N; ++i)
        prizes[i] = bets[i] * bet;
    for (int i = 0; i < 100; ++i) {
        // The mask gives 0 to 3 and so suits a table of four entries: a longer one would keep its
        // tail in place, a shorter one would be overrun. The remainder by N covers a table of
        // whatever length. A random value of 14 gives 2 when masked, and 5 for nine entries.
        const uint32_t a = masked ? (RandomUInt32() & 3u) : RandomUInt32() % static_cast<uint32_t>(N);
        const uint32_t b = masked ? (RandomUInt32() & 3u) : RandomUInt32() % static_cast<uint32_t>(N);
        // Swapping moves prizes about without losing or doubling one; two equal indices change
        // nothing.
        std::swap(prizes[a], prizes[b]);
    }
}

} // namespace

// Puts the bonus back to its first stage. The value -1 stands for nothing picked, no hover and no
// planned level, because 0 is a valid option and level. The prizes are dealt here, before the
// first pick, so betPerLine_ has to be set by then.
void VideoSlotMurtisk::StartFooFoo() {
    const uint32_t now = timeGetTime();
    machineState_ = FooBottles;
    stage_ = 0;
    hover_ = -1;
    picks_ = 0;
    std::fill(std::begin(bottles_), std::end(bottles_), -1);
    firstFruit_ = secondFruit_ = decoration_ = effect_ = -1;
    meterLevel_ = 0;
    // PlayFooFooAtOnce reads -1 as a sign that the meter still has to be planned.
    plannedLevel_ = -1;
    sparkleFrame_ = 0;
    sparkleTick_ = now;
    meterValue_ = currentStep_ = 0.0f;
    meterMoving_ = 0;
    stepPending_ = 0;
    moveTime_ = now;
    nextStep_ = 0;
    fillFrame_ = 0;
    fillTick_ = now;
    fruitPlaced_ = secondFruitPlaced_ = decorationPlaced_ = effectPlaced_ = 0;
    // Lets DrawFooFoo start the effect's movie again in this round.
    effectMovieStarted_ = false;
    steps_.clear();
    meterItem_.SetPosition(0.0f, 0.0f);
    FillAndShuffle(bottlePrizes_, T::BottlePrizes, betPerLine_, false);
    FillAndShuffle(fruitPrizes_, T::FruitPrizes, betPerLine_, false);
    FillAndShuffle(decorationPrizes_, T::DecorationPrizes, betPerLine_, false);
    FillAndShuffle(effectPrizes_, T::EffectPrizes, betPerLine_, true);
    // Drawn once per round, whatever is picked later; choosing this fruit opens the second-fruit
    // stage.
    luckyFruit_ = static_cast<int32_t>(RandomUInt32() % T::FruitCount);
    if (fooMusic_) fooMusic_->FadeIn(500, 100, FadeInPlayLooped);
    if (barAmbience_) barAmbience_->FadeIn(500, 100, FadeInPlayLooped);
}

// Sums the prizes picked so far, before the meter's multiplier; a pick still at -1 adds nothing.
// Bottles of 20, 40 and 50 with a fruit of 30 give 140.
int64_t VideoSlotMurtisk::PicksTotal() const {
    int64_t total = 0;
    for (int32_t bottle : bottles_)
        if (bottle >= 0) total += bottlePrizes_[bottle];
    if (firstFruit_ >= 0) total += fruitPrizes_[firstFruit_];
    if (secondFruit_ >= 0) total += fruitPrizes_[secondFruit_];
    if (decoration_ >= 0) total += decorationPrizes_[decoration_];
    if (effect_ >= 0) total += effectPrizes_[effect_];
    return total;
}

// Tells whether the current stage still waits for a pick. It goes by the recorded picks, so
// storing the last one closes the stage, after which UpdateFooFoo waits and moves on. States
// outside the five pick stages count as closed.
bool VideoSlotMurtisk::IsStageOpen() const {
    switch (machineState_) {
    case FooBottles:
        return picks_ < T::BottlePicks;
    case FooFruit:
        return firstFruit_ < 0;
    case FooSecondFruit:
        return secondFruit_ < 0;
    case FooDecoration:
        return decoration_ < 0;
    case FooEffect:
        return effect_ < 0;
    default:
        return false;
    }
}

namespace {

// The options of a pick state, and whether one of them may still be picked there.
int OptionCount(int state) {
    switch (state) {
    case VideoSlotMurtisk::FooBottles:
        return T::BottleCount;
    case VideoSlotMurtisk::FooFruit:
    case VideoSlotMurtisk::FooSecondFruit:
        return T::FruitCount;
    case VideoSlotMurtisk::FooDecoration:
        return T::DecorationCount;
    case VideoSlotMurtisk::FooEffect:
        return T::EffectCount;
    default:
        return 0;
    }
}

// The default covers the effect stage, so this needs a pick state and an option below OptionCount;
// the index is not checked here.
const VarnixRect& OptionRect(int state, int option) {
    switch (state) {
    case VideoSlotMurtisk::FooBottles:
        return T::BottleRects[option];
    case VideoSlotMurtisk::FooFruit:
    case VideoSlotMurtisk::FooSecondFruit:
        return T::FruitRects[option];
    case VideoSlotMurtisk::FooDecoration:
        return T::DecorationRects[option];
    default:
        return T::EffectRects[option];
    }
}

} // namespace

// Returns -1 when the stage is closed or nothing that can be picked lies under the mouse. If
// rectangles overlap, the lowest option wins. The hover in UpdateFooFoo and the pick in
// PickAtMouse both come through here, so they agree on the option.
int VideoSlotMurtisk::OptionAtMouse() const {
    if (!IsStageOpen()) return -1;
    const VarnixPoint mouse = GetMousePosition();
    const int count = OptionCount(machineState_);
    for (int option = 0; option < count; ++option) {
        // Bottles already taken are passed over, as is the first fruit below. PickOption,
        // PlayFooFooAtOnce and RegisterFooFooControls make the same tests, so a new rule has to go
        // into all four.
        if (machineState_ == FooBottles &&
            std::find(std::begin(bottles_), std::end(bottles_), option) != std::end(bottles_))
            continue;
        if (machineState_ == FooSecondFruit && option == firstFruit_) continue;
        const VarnixRect& r = OptionRect(machineState_, option);
        if (IsPointInRect(mouse.x, mouse.y, r.x, r.y, r.width, r.height)) return option;
    }
    return -1;
}

bool VideoSlotMurtisk::PickAtMouse() {
    const int option = OptionAtMouse();
    return option >= 0 && PickOption(option);
}

// Chooses the credit sound by prize size, with limits that differ by stage: 0 bottles, 1 and 2
// fruit, 3 decoration, otherwise effect. A prize of 9 bets gives tier 3 for a bottle but tier 2
// for a decoration. The tier stays within 1 to 5, which fits the five sounds.
void VideoSlotMurtisk::PlayTierSound(int stage, int prizeInBets) {
    int n = 0;
    switch (stage) {
    case 0:
        n = prizeInBets <= 4 ? 1 : prizeInBets <= 8 ? 2 : prizeInBets <= 10 ? 3 : prizeInBets <= 12 ? 4 : 5;
        break;
    case 1:
    case 2:
        n = prizeInBets <= 6 ? 1 : prizeInBets <= 8 ? 2 : prizeInBets <= 11 ? 3 : prizeInBets <= 15 ? 4 : 5;
        break;
    case 3:
        n = prizeInBets <= 5 ? 1 : prizeInBets <= 10 ? 2 : prizeInBets <= 15 ? 3 : prizeInBets <= 20 ? 4 : 5;
        break;
    default:
        // The effect stage begins at tier 2, so creditsSounds_[0] is not used there.
        n = prizeInBets <= 5 ? 2 : prizeInBets <= 10 ? 3 : prizeInBets <= 25 ? 4 : 5;
        break;
    }
    PlayOwn(creditsSounds_[n - 1].get());
}

// Records a pick, plays its sound and adds the prize to the total. It returns false with nothing
// changed when the stage is closed, the index is out of range or the option is taken. A pick that
// closes its stage also sets bonusStateTime_, which times the wait in UpdateFooFoo and the fade of
// the unpicked prizes.
bool VideoSlotMurtisk::PickOption(int option) {
    if (!IsStageOpen() || option < 0 || option >= OptionCount(machineState_)) return false;
    const uint32_t now = timeGetTime();
    // Keeps the divisions below from dividing by zero. The quotient turns a prize back into bets:
    // 40 at a bet of 5 gives 8, tier 2 for a bottle.
    const int32_t bet = std::max(betPerLine_, 1);
    int32_t prize = 0;
    switch (machineState_) {
    case FooBottles:
        if (std::find(std::begin(bottles_), std::end(bottles_), option) != std::end(bottles_)) return false;
        // The order of picking is kept, because TintDrinkLayers colours layer 0 from bottles_[0],
        // layer 1 from bottles_[1] and layer 2 from bottles_[2].
        bottles_[picks_] = option;
        prize = bottlePrizes_[option];
        PlayTierSound(0, prize / bet);
        ++picks_;
        hover_ = -1;
        // The clock starts with the last bottle; after the earlier ones the stage is still open
        // and has no wait to time.
        if (picks_ >= T::BottlePicks) {
            picks_ = T::BottlePicks;
            bonusStateTime_ = now;
        }
        break;
    case FooFruit:
        firstFruit_ = option;
        prize = fruitPrizes_[option];
        PlayTierSound(1, prize / bet);
        ++picks_;
        // A hit leads straight to the second pick, without the wait or AdvanceFooFooStage. With
        // another fruit the stage closes, and UpdateFooFoo later goes on to the decoration.
        if (option == luckyFruit_) {
            // The lucky fruit: a second fruit to pick.
            machineState_ = FooSecondFruit;
            stage_ = 2;
            hover_ = -1;
            picks_ = 0;
            secondFruit_ = -1;
        }
        bonusStateTime_ = now;
        break;
    case FooSecondFruit:
        // Tested before anything is stored, so a refused pick leaves the stage open.
        if (option == firstFruit_) return false;
        secondFruit_ = option;
        prize = fruitPrizes_[option];
        PlayTierSound(2, prize / bet);
        ++picks_;
        bonusStateTime_ = now;
        break;
    case FooDecoration:
        decoration_ = option;
        prize = decorationPrizes_[option];
        PlayTierSound(3, prize / bet);
        ++picks_;
        bonusStateTime_ = now;
        break;
    case FooEffect:
        effect_ = option;
        prize = effectPrizes_[option];
        PlayTierSound(4, prize / bet);
        ++picks_;
        bonusStateTime_ = now;
        break;
    default:
        return false;
    }
    // The running total grows by the bare prize; the meter's multiplier is not applied here.
    bonusGameTotal_ += prize;
    return true;
}

// Moves a finished stage to the next and clears that stage's pick so that it opens. Both callers
// check first that the stage is closed; nothing here does.
void VideoSlotMurtisk::AdvanceFooFooStage() {
    const uint32_t now = timeGetTime();
    switch (machineState_) {
    case FooBottles:
        machineState_ = FooFruit;
        stage_ = 1;
        // The bottles are settled now, and the drink is not drawn before FooPour, so the frames
        // can be coloured here.
        TintDrinkLayers();
        picks_ = 0;
        hover_ = -1;
        firstFruit_ = -1;
        break;
    // The second-fruit state is entered from PickOption, so both fruit states end here.
    // secondFruit_ is left alone, since PlanMeterSteps and the assembly still need it.
    case FooFruit:
    case FooSecondFruit:
        machineState_ = FooDecoration;
        stage_ = 3;
        hover_ = -1;
        picks_ = 0;
        decoration_ = -1;
        break;
    case FooDecoration:
        machineState_ = FooEffect;
        stage_ = 4;
        hover_ = -1;
        picks_ = 0;
        effect_ = -1;
        break;
    case FooEffect:
        // Planned only now, because the number of steps depends on whether a second fruit was
        // picked.
        PlanMeterSteps();
        stepPending_ = 0;
        meterMoving_ = 0;
        nextStep_ = 0;
        fillFrame_ = 0;
        fillTick_ = now;
        PlayOwn(pourLevelSounds_[0].get());
        machineState_ = FooPour;
        bonusStateTime_ = now;
        break;
    default:
        break;
    }
}

// Colours the drink's frames by the bottle chosen for their layer: frames 0 to 20 take the first,
// 21 to 41 the second and the rest the third, so frame 30 takes the second. DrawFooFoo repeats
// these limits in layerStarts and layerEnds, and they must change together.
void VideoSlotMurtisk::TintDrinkLayers() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    for (int frame = 0; frame < T::DrinkFrames; ++frame) {
        const int layer = frame < 21 ? 0 : frame < 42 ? 1 : 2;
        const int bottle = bottles_[layer];
        // A layer without a bottle, or a frame whose name LoadBonusAssets has not filled in, keeps
        // its texture as it is.
        if (bottle < 0 || drinkFrames_[frame].empty()) continue;
        draw->FillTextureColour(drinkFrames_[frame], bottleColours_[bottle][0], bottleColours_[bottle][1],
                                bottleColours_[bottle][2], drinkAlpha_[frame].get());
    }
}

// Draws the final level first, then a meter position inside that level's range, and splits the way
// there into equal steps. The multiplier is thus settled before the meter starts to move.
void VideoSlotMurtisk::PlanMeterSteps() {
    const int level = static_cast<int>(RandomUInt32() % T::MeterLevels);
    // The top level needs no fraction: total keeps its 1.0, a full meter.
    const double u = level < T::MeterLevels - 1 ? RandomFraction() : 0.0;
    double total = 1.0;
    // Level 0 ends between about 0.055 and 0.110, so the meter moves even there. Level 1 covers
    // about 0.111 to 0.221 and level 2 starts near 0.222, which leaves a small gap between
    // neighbouring levels.
    if (level == 0)
        total = 5.0 / 91.0 + (5.0 / 91.0) * u;
    else if (level < T::MeterLevels - 1)
        total = level * 101.0 / 910.0 + (10.0 / 91.0) * u;
    plannedLevel_ = level;
    // Pour, fruit, decoration and effect make four moves, and a second fruit adds one.
    // FinishMeterStep passes through the same number, so the two must stay in line.
    const int count = secondFruit_ >= 0 ? 5 : 4;
    const float t = static_cast<float>(total);
    const float step = t / static_cast<float>(count);
    steps_.assign(static_cast<size_t>(count), step);
    // If rounding leaves the equal steps short of the total, the last one takes the difference.
    const float remainder = t - static_cast<float>(count) * step;
    if (remainder > 0.0f) steps_.back() += remainder;
}

// Turns the meter position into a level, or 0 when no threshold is reached. It acts on a change
// alone, so calling it at each update plays a level's sound once as the meter passes.
void VideoSlotMurtisk::UpdateMeterLevel(bool playSound) {
    int level = 0;
    // The search runs downwards and stops at the first hit, so it relies on MeterThresholds rising
    // with the index.
    for (int k = T::MeterLevels - 1; k >= 0; --k)
        if (meterValue_ >= T::MeterThresholds[k]) {
            level = k;
            break;
        }
    if (level == meterLevel_) return;
    meterLevel_ = level;
    // Reaching the top level plays no meter sound and leaves the sparkle frame as it is.
    if (level < T::MeterLevels - 1) {
        if (playSound) PlayOwn(meterSounds_[level].get());
        sparkleFrame_ = 0;
    }
}

// Starts the next planned move. stepPending_ gives way to meterMoving_, so the wait before a move
// and the move itself do not overlap. Past the end of steps_ the length is 0, which avoids reading
// beyond the vector.
void VideoSlotMurtisk::StartMeterStep() {
    meterMoving_ = 1;
    stepPending_ = 0;
    currentStep_ = nextStep_ < static_cast<int>(steps_.size()) ? steps_[static_cast<size_t>(nextStep_)] : 0.0f;
    if (machineState_ == FooPour) meterItem_.SetPosition(0.0f, 0.0f);
    // The target is relative to the present position, so the last move must have ended exactly;
    // FinishMeterStep sees to that.
    meterItem_.MoveToAtSpeed(meterItem_.x + currentStep_, 0.0f, T::MeterSpeed);
    moveTime_ = timeGetTime();
}

// Ends a move and chooses what follows: fruit, perhaps a second fruit, decoration, effect, then
// BonusFinished. Restarting bonusStateTime_ gives the pause of PlaceWaitMs before the next item
// appears.
void VideoSlotMurtisk::FinishMeterStep() {
    const uint32_t now = timeGetTime();
    // Setting the target itself drops whatever the last update left short or beyond, so errors do
    // not build up over the steps.
    meterItem_.SetPosition(meterItem_.GetTargetX(), 0.0f);
    meterValue_ = meterItem_.x;
    ++nextStep_;
    currentStep_ = 0.0f;
    meterMoving_ = 0;
    switch (machineState_) {
    case FooPour:
        machineState_ = FooPlaceFruit;
        fruitPlaced_ = secondFruitPlaced_ = 0;
        stepPending_ = 0;
        bonusStateTime_ = now;
        break;
    case FooPlaceFruit:
        // With a second fruit still to place, the state stays as it is; the next pass in
        // UpdateFooFoo finds fruitPlaced_ set and places the second.
        if (secondFruit_ >= 0 && !secondFruitPlaced_) {
            bonusStateTime_ = now;
        } else {
            machineState_ = FooPlaceDecoration;
            stepPending_ = 0;
            decorationPlaced_ = 0;
            bonusStateTime_ = now;
        }
        break;
    case FooPlaceDecoration:
        machineState_ = FooAddEffect;
        effectPlaced_ = 0;
        stepPending_ = 0;
        bonusStateTime_ = now;
        break;
    case FooAddEffect:
        PlayOwn(completeFooSound_.get());
        machineState_ = BonusFinished;
        if (fooMusic_) fooMusic_->FadeOut(250, -1, FadeEndStop);
        stepPending_ = 0;
        bonusStateTime_ = now;
        break;
    default:
        break;
    }
    // Has to run before the block below: afterwards it could replace the planned level with one
    // worked out from the rounded meter value.
    UpdateMeterLevel(true);
    if (machineState_ == BonusFinished) {
        // The meter ends on the level drawn for it, whatever the sum of its float steps rounds to.
        if (plannedLevel_ >= 0) meterLevel_ = plannedLevel_;
        if (developerMode_)
            Platform::LogLine("Dev Mode: Murtisk Foo Foo assembled, level " + std::to_string(meterLevel_));
    }
}

// Drives the bonus by timers. In the assembly an item is placed, stepPending_ holds for
// StepWaitMs, the meter moves, and FinishMeterStep selects the next state. These waits share
// bonusStateTime_, so a change of phase must reset it.
void VideoSlotMurtisk::UpdateFooFoo() {
    const uint32_t now = timeGetTime();
    // Unsigned subtraction stays right when timeGetTime wraps: from 0xFFFFFFF0 to 0x10 is 32 ms.
    // The sparkle also runs in BonusFinished, so it stands before the returns below.
    if (machineState_ >= FooPour && now - sparkleTick_ > T::FrameTickMs) {
        sparkleFrame_ = (sparkleFrame_ + 1) % T::MeterSparkleFrames;
        sparkleTick_ = now;
    }
    if (PlaysItself()) {
        PlayBonusAtOnce();
        return;
    }
    if (machineState_ >= FooBottles && machineState_ <= FooEffect) {
        if (IsStageOpen()) {
            const int option = OptionAtMouse();
            // Sounds on entering an option, not while the mouse rests on it. Leaving sets hover_
            // to -1, so coming back sounds again.
            if (option >= 0 && option != hover_) PlayOwn(mouseOverSound_.get());
            hover_ = option;
        } else if (now - bonusStateTime_ > T::StageWaitMs) {
            AdvanceFooFooStage();
        }
        return;
    }
    if (machineState_ < FooPour || machineState_ > FooAddEffect) return;
    // The fill goes on a frame at a time and stops one short of the last, since stepPending_ and
    // then meterMoving_ block this branch. The later states draw the layers in full.
    if (machineState_ == FooPour && !stepPending_ && !meterMoving_ && now - fillTick_ > T::FrameTickMs) {
        fillTick_ = now;
        if (fillFrame_ < T::DrinkFrames - 1) ++fillFrame_;
        if (fillFrame_ == T::DrinkFrames - 2) {
            stepPending_ = 1;
            bonusStateTime_ = now;
        }
    }
    // A wait set earlier in this same call has an age of 0, so its move starts in a later update.
    if (stepPending_ && now - bonusStateTime_ > T::StepWaitMs) StartMeterStep();
    // The return at the end keeps the next item back while the meter is moving.
    if (meterMoving_) {
        meterItem_.Update();
        meterValue_ = meterItem_.x;
        UpdateMeterLevel(true);
        if (meterItem_.GetProgress() >= 1.0f) FinishMeterStep();
        return;
    }
    // Nothing is placed while a move is pending or before PlaceWaitMs is over. During the pour
    // this may be passed, but the switch has no case for FooPour.
    if (stepPending_ || now - bonusStateTime_ <= T::PlaceWaitMs) return;
    switch (machineState_) {
    case FooPlaceFruit:
        PlayOwn(placeFruitSound_.get());
        // With a second fruit this state is passed twice, and fruitPlaced_ tells the two passes
        // apart.
        if (!fruitPlaced_)
            fruitPlaced_ = 1;
        else
            secondFruitPlaced_ = 1;
        stepPending_ = 1;
        bonusStateTime_ = now;
        break;
    case FooPlaceDecoration:
        PlayOwn(placeDecorationSound_.get());
        decorationPlaced_ = 1;
        stepPending_ = 1;
        bonusStateTime_ = now;
        break;
    case FooAddEffect:
        effectPlaced_ = 1;
        if (effect_ >= 0) PlayOwn(effectSounds_[effect_].get());
        stepPending_ = 1;
        bonusStateTime_ = now;
        break;
    default:
        break;
    }
}

// Finishes the bonus in one call from the point it has reached: picks already made stay, open ones
// are drawn at random, and the assembly is set to its end state without its waits.
void VideoSlotMurtisk::PlayFooFooAtOnce() {
    // The open picks at random, each stage moving on at once.
    for (int guard = 0; guard < 16 && machineState_ >= FooBottles && machineState_ <= FooEffect; ++guard) {
        // PickOption may change the state inside this loop, so the options are gathered anew for
        // each pick. `allowed` has room for BottleCount entries, so no other stage may offer more
        // options than that.
        while (IsStageOpen()) {
            int allowed[T::BottleCount];
            int n = 0;
            for (int option = 0; option < OptionCount(machineState_); ++option) {
                if (machineState_ == FooBottles &&
                    std::find(std::begin(bottles_), std::end(bottles_), option) != std::end(bottles_))
                    continue;
                if (machineState_ == FooSecondFruit && option == firstFruit_) continue;
                allowed[n++] = option;
            }
            // Testing n first avoids a remainder by zero.
            if (n == 0 || !PickOption(allowed[RandomUInt32() % static_cast<uint32_t>(n)])) break;
        }
        // The lucky fruit opened the second-fruit stage: pick there before moving on.
        if (IsStageOpen()) continue;
        AdvanceFooFooStage();
    }
    // A plan made earlier is kept, so a call during the assembly still ends on the level already
    // drawn.
    if (plannedLevel_ < 0) PlanMeterSteps();
    // The meter at the end of its planned steps.
    float total = 0.0f;
    for (float step : steps_)
        total += step;
    meterItem_.SetPosition(total, 0.0f);
    meterValue_ = total;
    meterMoving_ = 0;
    stepPending_ = 0;
    nextStep_ = static_cast<int32_t>(steps_.size());
    fillFrame_ = T::DrinkFrames - 1;
    fruitPlaced_ = 1;
    secondFruitPlaced_ = secondFruit_ >= 0 ? 1 : 0;
    decorationPlaced_ = effectPlaced_ = 1;
    // Taken from the plan and not from the summed floats, as at the end of FinishMeterStep.
    meterLevel_ = plannedLevel_;
    machineState_ = BonusFinished;
    bonusStateTime_ = timeGetTime();
    // Worked out again from the picks, which replaces PickOption's running total instead of adding
    // to it.
    bonusGameTotal_ = PicksTotal();
}

// Draws a pick stage or the layered assembly according to the state, then the bottom bar. Later
// images cover earlier ones, so the order of the calls matters. The effect's movie is also started
// and updated from here, so it advances with the drawing.
void VideoSlotMurtisk::DrawFooFoo() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    const uint32_t now = timeGetTime();
    const int state = machineState_;
    if (state >= FooBottles && state <= FooEffect) {
        static const char* const backs[5] = {"foofooBottlesBack.jpg", "foofooFruitBack.jpg", "foofooFruitBack.jpg",
                                             "foofooDecorBack.jpg", "foofooEffectBack.jpg"};
        static const char* const headers[5] = {"SelectBottles.png", "SelectFruit.png", "SelectFruit2.png",
                                               "SelectDecor.png", "SelectEffect.png"};
        // Index into the five-entry tables, which needs the pick states to stay consecutive in the
        // order bottles, fruit, second fruit, decoration, effect.
        const int k = state - FooBottles;
        draw->DrawImageAtPoint(FooTexture(backs[k]), VarnixPoint{0.5f, 0.5f});
        const bool open = IsStageOpen();
        if (open) draw->DrawImageAtPoint(FooTexture(headers[k]), VarnixPoint{0.5f, 0.8066f});
        auto highlight = [state](int option) -> std::string {
            switch (state) {
            case FooBottles:
                return FooTexture("BottleMO" + std::to_string(option + 1) + ".jpg");
            case FooFruit:
            case FooSecondFruit:
                return FooTexture(std::string(T::FruitNames[option]) + "MO.jpg");
            case FooDecoration:
                return FooTexture(std::string(T::DecorationNames[option]) + "MO.jpg");
            default:
                return FooTexture(T::EffectHighlights[option]);
            }
        };
        auto chosen = [this, state](int option) {
            switch (state) {
            case FooBottles:
                return std::find(std::begin(bottles_), std::end(bottles_), option) != std::end(bottles_);
            case FooFruit:
                return option == firstFruit_;
            case FooSecondFruit:
                return option == firstFruit_ || option == secondFruit_;
            case FooDecoration:
                return option == decoration_;
            default:
                return option == effect_;
            }
        };
        auto prizeOf = [this, state](int option) {
            switch (state) {
            case FooBottles:
                return bottlePrizes_[option];
            case FooFruit:
            case FooSecondFruit:
                return fruitPrizes_[option];
            case FooDecoration:
                return decorationPrizes_[option];
            default:
                return effectPrizes_[option];
            }
        };
        // Where the stage's texts begin in optionTexts_, following the order of creation in
        // LoadBonusAssets. Both fruit states share one group.
        const int firstText = state == FooBottles       ? 0
                              : state <= FooSecondFruit ? T::BottleCount
                              : state == FooDecoration  ? T::BottleCount + T::FruitCount
                                                        : T::BottleCount + T::FruitCount + T::DecorationCount;
        if (open && hover_ >= 0) draw->DrawImageAtPoint(highlight(hover_), Centre(OptionRect(state, hover_)));
        // Counts from the pick that closed the stage: 0.2 after 51 ms, full after 255 ms.
        const float fade = std::min(1.0f, static_cast<float>(now - bonusStateTime_) / 255.0f);
        for (int option = 0; option < OptionCount(state); ++option) {
            VarnixTextArea* text = optionTexts_[firstText + option].get();
            const bool isChosen = chosen(option);
            if (isChosen) {
                const std::string image = state == FooBottles
                                              ? FooTexture("BottleOC" + std::to_string(option + 1) + ".png")
                                              : highlight(option);
                draw->DrawImageAtPoint(image, Centre(OptionRect(state, option)));
            }
            if (!text) continue;
            // A picked option shows its prize at full strength at once. The others fade in grey
            // after the stage has closed; until then their prizes stay hidden.
            if (isChosen) {
                text->SetFont(fooFont_.get());
                text->SetAlpha(1.0f);
            } else if (!open) {
                text->SetFont(fooGreyFont_.get());
                text->SetAlpha(fade);
            } else {
                continue;
            }
            text->SetText(std::to_string(prizeOf(option)));
            text->Draw(nullptr);
        }
        // The lucky fruit is revealed after the first fruit pick, hit or not, with the grey mark
        // for a miss.
        if ((state == FooFruit || state == FooSecondFruit) && firstFruit_ >= 0) {
            VarnixPoint mark = Centre(T::FruitRects[luckyFruit_]);
            mark.y += 0.0703125f;
            draw->DrawImageAtPoint(FooTexture(firstFruit_ == luckyFruit_ ? "Plus1Pick.png" : "Plus1PickGrey.png"),
                                   mark);
        }
    } else if (state >= FooPour && state <= BonusFinished) {
        draw->DrawImageAtPoint(FooTexture("AssemblyScreen/foofooAssemblyBack.jpg"), VarnixPoint{0.5f, 0.5f});
        const int layerEnds[3] = {20, 41, 61};
        const int layerStarts[3] = {0, 21, 42};
        for (int layer = 0; layer < 3; ++layer) {
            // In the pour, finished layers show their last frame and layers not yet begun are left
            // out. With fillFrame_ at 30, layer 0 draws frame 20, layer 1 draws frame 30, and
            // layer 2 ends the loop.
            int frame = layerEnds[layer];
            if (state == FooPour) {
                if (fillFrame_ < layerStarts[layer]) break;
                frame = std::min(fillFrame_, layerEnds[layer]);
            }
            draw->DrawImageAtPoint(drinkFrames_[frame], VarnixPoint{0.5f, 0.5f});
        }
        // Drawn over the liquid and before the fruit, under the same full path by which
        // LoadBonusAssets loaded it.
        draw->DrawImageAtPoint(std::string("Slots/Downloads/Downloads08/Murtisk/Gfx/FooFooBonus/GobletFront.png"),
                               VarnixPoint{0.5f, 0.5f});
        if (fruitPlaced_ && firstFruit_ >= 0)
            draw->DrawImageAtPoint(FooTexture(std::string("AssemblyScreen/") + T::FruitPlacedImages[firstFruit_][0]),
                                   VarnixPoint{0.5f, 0.5f});
        if (secondFruitPlaced_ && secondFruit_ >= 0)
            draw->DrawImageAtPoint(FooTexture(std::string("AssemblyScreen/") + T::FruitPlacedImages[secondFruit_][1]),
                                   VarnixPoint{0.5f, 0.5f});
        if (decorationPlaced_ && decoration_ >= 0)
            draw->DrawImageAtPoint(
                FooTexture(std::string("AssemblyScreen/") + T::DecorationNames[decoration_] + ".png"),
                VarnixPoint{0.5f, 0.5f});
        if (effectPlaced_ && effect_ >= 0) {
            if (effect_ == 1) {
                draw->DrawImageAtPoint(FooTexture("AssemblyScreen/GloStick.png"), VarnixPoint{0.5f, 0.5f});
            } else {
                if (effect_ == 0)
                    draw->DrawImageAtPoint(FooTexture("AssemblyScreen/foofooSparkler/Sparklers.png"),
                                           VarnixPoint{0.5f, 0.5f});
                // Effect 1 was handled above, which leaves effects 0, 2 and 3 for movies 0, 1 and
                // 2.
                VarnixBinkVideo* movie = effectMovies_[effect_ == 0 ? 0 : effect_ - 1].get();
                if (movie && movie->IsOpen()) {
                    // StartFooFoo clears the flag, so Play is called once per round and not at
                    // each draw.
                    if (!effectMovieStarted_) {
                        movie->Play(true);
                        effectMovieStarted_ = true;
                    }
                    movie->Update();
                    movie->DrawAtPoint(VarnixPoint{0.5f, 0.5f});
                }
            }
        }
        // The level indexes MeterLevelX and names an image, so it is held within the table.
        const int level = std::clamp(meterLevel_, 0, T::MeterLevels - 1);
        draw->DrawImageAtPoint(FooTexture("AssemblyScreen/FactorMeter/FactorMeter" + FormatTwoDigits(level + 1) + "." +
                                          FormatTwoDigits(sparkleFrame_) + ".jpg"),
                               VarnixPoint{T::MeterLevelX[level], T::MeterLevelY});
        // The same value scales the drawn width and the part of the image used, so the bar is
        // uncovered and not squeezed: 0.5 draws the left half at a width of about 0.444.
        const float value = std::clamp(meterValue_, 0.0f, 1.0f);
        draw->DrawImageRegion(FooTexture("FactorMeterFillBar.png"), 0.0546875f, 0.876302f, 0.888672f * value,
                              0.0052083f, 0.0f, 0.0f, value, 1.0f);
        if (state == BonusFinished) {
            Varnix2DDrawOptions options;
            // Fades in at half the speed of the prizes: 0.2 after 102 ms, full after 510 ms.
            options.alpha = std::min(1.0f, static_cast<float>(now - bonusStateTime_) * 0.5f / 255.0f);
            draw->DrawImageAtPoint(FooTexture("AssemblyScreen/foofooCongrats.png"), VarnixPoint{0.5f, 0.5f}, &options);
            if (fooTotalText_) {
                // The multiplier is the level plus one, so level 0 leaves the sum as it is; picks
                // of 140 at level 2 give 420.
                fooTotalText_->SetText(std::to_string(PicksTotal() * (meterLevel_ + 1)));
                fooTotalText_->Draw(nullptr);
            }
        }
    }
    // The bottom bar.
    int64_t bottlesTotal = 0;
    for (int32_t bottle : bottles_)
        if (bottle >= 0) bottlesTotal += bottlePrizes_[bottle];
    int64_t fruitTotal = 0;
    if (firstFruit_ >= 0) fruitTotal += fruitPrizes_[firstFruit_];
    if (secondFruit_ >= 0) fruitTotal += fruitPrizes_[secondFruit_];
    // In the order of the bar's boxes from left to right. The last two follow meterLevel_, so
    // before the meter climbs the multiplier reads 1 and the total is the bare sum of the picks.
    const int64_t values[6] = {bottlesTotal,
                               fruitTotal,
                               decoration_ >= 0 ? decorationPrizes_[decoration_] : 0,
                               effect_ >= 0 ? effectPrizes_[effect_] : 0,
                               meterLevel_ + 1,
                               PicksTotal() * (meterLevel_ + 1)};
    for (int i = 0; i < 6; ++i)
        if (barTexts_[i]) {
            barTexts_[i]->SetText(std::to_string(values[i]));
            barTexts_[i]->Draw(nullptr);
        }
}

// Lists what can be clicked at the moment. It leaves out the options that OptionAtMouse passes
// over, so nothing is offered that a pick would refuse. While a stage is closed or the drink is
// being assembled, nothing is registered.
void VideoSlotMurtisk::RegisterFooFooControls() {
    if (!ControlRegistry::IsCollecting() || machineState_ == BonusIdle || PlaysItself()) return;
    // While a stage of the drink is open, each of its options still to be had (painted into the
    // stage's background); the finished drink goes on at a click anywhere.
    const int state = machineState_;
    if (state == BonusFinished) {
        ControlRegistry::Register(this, "Finish", VarnixRect{0.0f, 0.0f, 1.0f, 1.0f},
                                  FooTexture("AssemblyScreen/foofooAssemblyBack.jpg"));
        return;
    }
    if (state < FooBottles || state > FooEffect || !IsStageOpen()) return;
    static const char* const backs[5] = {"foofooBottlesBack.jpg", "foofooFruitBack.jpg", "foofooFruitBack.jpg",
                                         "foofooDecorBack.jpg", "foofooEffectBack.jpg"};
    static const char* const stages[5] = {"Bottle", "Fruit", "Second fruit", "Decoration", "Effect"};
    const int k = state - FooBottles;
    for (int option = 0; option < OptionCount(state); ++option) {
        if (state == FooBottles && std::find(std::begin(bottles_), std::end(bottles_), option) != std::end(bottles_))
            continue;
        if (state == FooSecondFruit && option == firstFruit_) continue;
        // Names count from 1, so option 2 of the second-fruit stage is listed as Second fruit 3.
        ControlRegistry::RegisterPainted(this, std::string(stages[k]) + " " + std::to_string(option + 1),
                                         OptionRect(state, option), {FooTexture(backs[k])});
    }
}
