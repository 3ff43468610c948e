// VideoSlotSkellivar: the corn field of the barn bonus round. 76 stalks, each with its hidden growth
// per boost (every stalk meets each growth tier once, through a different boost); a boost grows the
// stalks frame by frame after a random start delay; a full normal stalk pays a prize that rises as a
// pop-up and reaches the round's total when it has risen; the golden stalk grants one extra pick.
// The fertiliser, love and rain boosts show 40 particles each over the field.
#include "machines/downloads/Skellivar/VideoSlotSkellivar.h"

#include "engine/VarnixColour.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace T = VideoSlotSkellivarTables;

namespace {

// Each field rectangle is stored as left, top, width and height, and its edges count as inside. A
// point in any one of them is enough, so the rectangles may overlap.
bool InField(float x, float y) {
    for (const auto& r : T::FieldRects)
        if (x >= r[0] && x <= r[0] + r[2] && y >= r[1] && y <= r[1] + r[3]) return true;
    return false;
}

float Fraction() {
    return static_cast<float>(RandomFraction());
}

} // namespace

// The kind counts from 0 but the file names count from 1, so kind 2 reads from the Stalk3Anim
// folder. A golden stalk ignores its kind. BonusTextureNames builds its list through this same
// method, so the names loaded and the names drawn stay in step.
std::string VideoSlotSkellivar::StalkImage(bool golden, int kind, int frame) {
    const std::string nn = FormatTwoDigits(frame);
    if (golden) return BonusImage("SpecialGoldStalkAnim/SpecialGoldStalk." + nn + ".png");
    const std::string k = std::to_string(kind + 1);
    return BonusImage("Stalk" + k + "Anim/CornStalk" + k + "." + nn + ".png");
}

void VideoSlotSkellivar::BuildCornField() {
    const uint32_t now = timeGetTime();
    // The golden stalk stands at the front of the field (places 0..24).
    uint32_t golden = RandomUInt32() % T::StalkCount;
    // Redraws until the place lies far enough down the screen, which gives each qualifying place
    // the same chance. The loop ends only if the position table has at least one place at or below
    // GoldenFrontY.
    while (T::StalkPositions[golden][1] < T::GoldenFrontY)
        golden = RandomUInt32() % T::StalkCount;
    stalks_.clear();
    stalks_.reserve(T::StalkCount);
    for (int i = 0; i < T::StalkCount; ++i) {
        CornStalk stalk;
        stalk.state = CornStalk::Built;
        stalk.golden = static_cast<uint32_t>(i) == golden ? 1 : 0;
        // The mask gives 0 to 3, matching the four normal kinds that BonusTextureNames lists.
        stalk.kind = static_cast<int32_t>(RandomUInt32() & 3);
        // Frame equal to target means a stalk at rest; StartGrowth moves the target ahead and
        // UpdateStalks lets the frame catch up.
        stalk.frame = stalk.target = T::StartFrame;
        // Starts as the identity and is only ever swapped, so it stays a permutation and no tier
        // is repeated or lost. If it ends as {2, 0, 3, 1}, boost 0 draws its growth from tier 2
        // and boost 1 from tier 0. A swap of an entry with itself does no harm.
        int tierOfBoost[T::BoostCount] = {0, 1, 2, 3};
        for (int swap = 0; swap < 50; ++swap) {
            const uint32_t a = RandomUInt32() & 3;
            const uint32_t b = RandomUInt32() & 3;
            std::swap(tierOfBoost[a], tierOfBoost[b]);
        }
        for (int boost = 0; boost < T::BoostCount; ++boost)
            stalk.growth[boost] = T::GrowthTierValues[tierOfBoost[boost]][RandomUInt32() % 3];
        stalk.timer = now;
        // One of five periods per stalk, so neighbours grow at different speeds even when they
        // start together.
        stalk.framePeriod = T::FramePeriods[RandomUInt32() % 5];
        stalk.startDelay = 0;
        // Keeps the index into the position table, because the sort below moves the stalk and its
        // index in stalks_ no longer tells its place.
        stalk.place = i;
        stalk.sprite.SetScale(T::StalkScale(i));
        stalk.sprite.SetPosition(T::StalkPositions[i][0], T::StalkPositions[i][1]);
        stalk.sprite.SetTexture(StalkImage(stalk.golden != 0, stalk.kind, stalk.frame));
        stalk.sprite.SetAlpha(1.0f);
        stalks_.push_back(std::move(stalk));
    }
    // Back to front.
    std::stable_sort(stalks_.begin(), stalks_.end(),
                     [](const CornStalk& a, const CornStalk& b) { return a.sprite.y < b.sprite.y; });
    growingStalks_ = 0;
}

// Raises the targets for the boost at picks_[pickIndex_], so the pick must be recorded before this
// call. It leaves growingStalks_ alone; the next UpdateStalks counts the stalks set waiting here.
void VideoSlotSkellivar::StartGrowth() {
    const uint32_t now = timeGetTime();
    const int boost = picks_[pickIndex_];
    for (CornStalk& stalk : stalks_) {
        // Full stalks are passed over, which is also what keeps a stalk from paying its prize
        // twice.
        if (stalk.growth[boost] <= 0 || stalk.frame >= T::FullFrame) continue;
        stalk.state = CornStalk::Waiting;
        // Growth adds up over the picks: a stalk resting at 10 with a growth of 5 for this boost
        // gets the target 15.
        stalk.target += stalk.growth[boost];
        // A stalk that would stop just short of full is taken all the way, so it completes and
        // pays.
        if (stalk.target > T::JumpAbove) stalk.target = T::FullFrame;
        // Between 0 and 999 ms, so the field does not start to move as one.
        stalk.startDelay = static_cast<int32_t>(RandomUInt32() % 1000);
        stalk.timer = now;
        stalk.sprite.SetAlpha(1.0f);
    }
    if (VarnixSample* corn = Own(SampleCornPayMusic)) corn->FadeIn(500, 100, FadeInVolumeOnly);
    growthMusicFaded_ = 0;
}

// Shared end of growth for UpdateStalks and FinishGrowthAtOnce. Setting the frame to the target
// lets it finish a stalk from any frame, even one still waiting. It does not touch the texture, so
// the caller must set that afterwards.
void VideoSlotSkellivar::CompleteStalk(CornStalk& stalk) {
    stalk.frame = stalk.target;
    stalk.state = CornStalk::Idle;
    if (stalk.frame >= T::FullFrame) {
        if (stalk.golden) {
            // Both flags are raised together, and goldenStalkDone_ then blocks a second extra
            // pick.
            if (!goldenStalkDone_) extraPickDue_ = goldenStalkDone_ = 1;
        } else {
            // One of nine multiples times the line bet: a multiple of 5 at a line bet of 20 gives
            // 100.
            const int32_t prize = T::PrizeMultiples[RandomUInt32() % 9] * betPerLine_;
            // The prize is not added to bonusGameTotal_ here. The pop-up carries the amount, and
            // UpdatePrizePopUps or FinishGrowthAtOnce credits it.
            AddPrizePopUp(stalk.sprite.x, stalk.sprite.y, false, prize, 0);
            PlayOwn(SamplePopFirst + static_cast<int>(RandomUInt32() % 5));
        }
    }
}

// Moves each stalk from Waiting to Growing to Idle. A stalk is counted by its state on entry, so
// one that completes in this call still counts and growingStalks_ falls to 0 one call later.
void VideoSlotSkellivar::UpdateStalks() {
    const uint32_t now = timeGetTime();
    int32_t growing = 0;
    for (CornStalk& stalk : stalks_) {
        stalk.sprite.Update();
        if (stalk.state == CornStalk::Waiting) {
            ++growing;
            // The unsigned difference stays right when the millisecond clock wraps: a timer of
            // 0xFFFFFFF0 and a now of 0x10 give 32 ms.
            if (now - stalk.timer > static_cast<uint32_t>(stalk.startDelay)) {
                stalk.state = CornStalk::Growing;
                stalk.timer = now;
            }
        } else if (stalk.state == CornStalk::Growing) {
            ++growing;
            // At most one frame is added per call and the timer restarts from now, so a slow
            // screen rate stretches the growth instead of skipping frames.
            if (now - stalk.timer > static_cast<uint32_t>(stalk.framePeriod)) {
                ++stalk.frame;
                if (stalk.frame >= stalk.target) CompleteStalk(stalk);
                // Comes after CompleteStalk so that the image shows the final frame.
                stalk.sprite.SetTexture(StalkImage(stalk.golden != 0, stalk.kind, stalk.frame));
                stalk.timer = now;
            }
        }
    }
    growingStalks_ = growing;
}

// Skips the rest of the growth with the same outcome as waiting for it. The stalks must be
// completed first, because that creates their pop-ups, and the loop below then credits new and old
// pop-ups together.
void VideoSlotSkellivar::FinishGrowthAtOnce() {
    for (CornStalk& stalk : stalks_) {
        if (stalk.state != CornStalk::Waiting && stalk.state != CornStalk::Growing) continue;
        CompleteStalk(stalk);
        stalk.sprite.SetTexture(StalkImage(stalk.golden != 0, stalk.kind, stalk.frame));
    }
    growingStalks_ = 0;
    // Every prize on its way reaches the total now.
    for (SpriteRecord& record : prizePopUps_)
        if (record.state == SpriteRecord::StateWaiting || record.state == SpriteRecord::StateRising)
            bonusGameTotal_ += record.amount;
    // The amounts are held in the records, so clearing them must follow the sum above.
    ClearSpriteRecords(prizePopUps_);
    ClearBoostEffects();
}

// Queues a pop-up that stays invisible for the delay, given in milliseconds, and then rises from
// (x, y). The amount is kept as a number beside its text, since that is what gets credited later.
void VideoSlotSkellivar::AddPrizePopUp(float x, float y, bool showSign, int32_t amount, int32_t delay) {
    const uint32_t now = timeGetTime();
    SpriteRecord record;
    record.textArea = std::make_unique<VarnixTextArea>();
    record.textArea->Create(T::PopUpRect[0], T::PopUpRect[1], T::PopUpRect[2], T::PopUpRect[3]);
    record.textArea->SetFont(bonusMeterFont_.get());
    record.textArea->SetAlignment(TextCentreMiddle);
    // With showSign, 250 is written as "250:".
    record.textArea->SetText(std::to_string(amount) + (showSign ? ":" : ""));
    VarnixColour gold;
    gold.r = T::GoldColour[0];
    gold.g = T::GoldColour[1];
    gold.b = T::GoldColour[2];
    gold.a = T::GoldColour[3];
    record.textArea->SetTextColour(gold);
    record.state = SpriteRecord::StateWaiting;
    record.amount = amount;
    record.showSign = showSign ? 1 : 0;
    record.created = record.createdAgain = now;
    record.delay = delay;
    // The sprite holds a plain pointer to the text area owned by the record. Moving the record
    // into the vector moves the ownership but not the text area itself, so the pointer stays
    // valid.
    record.sprite.SetTextArea(record.textArea.get());
    record.sprite.SetPosition(x, y);
    record.sprite.SetAlpha(0.0f);
    prizePopUps_.push_back(std::move(record));
}

// Starts the pop-ups whose delay is over, credits those that have risen and returns how many are
// still active. Leaving StateRising in the same step as the credit ensures that an amount is added
// once.
int32_t VideoSlotSkellivar::UpdatePrizePopUps() {
    const uint32_t now = timeGetTime();
    int32_t active = 0;
    for (SpriteRecord& record : prizePopUps_) {
        record.sprite.Update();
        if (record.state == SpriteRecord::StateWaiting) {
            if (now - record.created > static_cast<uint32_t>(record.delay)) {
                record.state = SpriteRecord::StateRising;
                // The rise lasts 1000 ms and so does the pulse below (250 + 500 + 250), so the
                // prize has faded out when it reaches the top.
                record.sprite.MoveTo(record.sprite.x, record.sprite.y - T::PopUpRise, 1000);
                record.sprite.PulseAlpha(0.0f, 1.0f, 250, 500, 250, false, 1);
            }
        } else if (record.state == SpriteRecord::StateRising) {
            if (!record.sprite.IsAnimating()) {
                record.state = SpriteRecord::StateFinished;
                bonusGameTotal_ += record.amount;
            }
        }
        if (record.sprite.IsAnimating() || record.state != 0) ++active;
    }
    // Runs after the count, so the returned number can include a record that this call takes out.
    RemoveFirstSpriteRecordOfKind5(prizePopUps_);
    return active;
}

// Creates the particles hidden and waiting; UpdateBoostEffects starts each one after its own
// delay. A boost outside the range from fertiliser to rain adds none.
void VideoSlotSkellivar::SpawnBoostEffects(int32_t boost) {
    if (boost < T::BoostFertiliser || boost > T::BoostRain) return;
    const uint32_t now = timeGetTime();
    for (int n = 0; n < T::BoostEffectCount; ++n) {
        BoostEffect effect;
        effect.state = BoostEffect::Waiting;
        effect.boost = boost;
        effect.timer = now;
        effect.delay = static_cast<int32_t>(RandomUInt32() % 1250);
        // Gives 250 to 349, and the amplitude is a fifth of that, about 50 to 70 pixels, so slower
        // swings are also wider.
        effect.wobblePeriod = 250 + static_cast<int32_t>(RandomUInt32() % 100);
        effect.wobbleAmplitude = static_cast<float>(effect.wobblePeriod) * 0.2f;
        effect.wobbleOffset = 0.0f;
        const float ax = Fraction();
        const float ay = Fraction();
        const float bx = Fraction();
        const float by = Fraction();
        float scale = 1.0f;
        if (boost != T::BoostFertiliser) scale = 0.75f + 0.25f * Fraction();
        float px = boost == T::BoostRain ? bx : ax;
        float py = boost == T::BoostRain ? by : ay;
        // Draws new points until one falls in the field, which spreads the particles evenly over
        // its area. The field rectangles must cover part of the unit square for this to end.
        while (!InField(px, py)) {
            px = Fraction();
            py = Fraction();
        }
        effect.sprite.SetTexture(BonusImage(T::BoostImages[boost][2]));
        effect.sprite.SetAlpha(0.0f);
        effect.sprite.SetScale(scale);
        // Rain falls straight down from RainStartY to its point in the field. Love rises half a
        // screen from its point, for example from 0.8 to 0.3, and fertiliser stays in place and
        // only fades.
        if (boost == T::BoostRain) {
            effect.start[0] = px;
            effect.start[1] = T::RainStartY;
            effect.target[0] = px;
            effect.target[1] = py;
        } else {
            effect.start[0] = px;
            effect.start[1] = py;
            effect.target[0] = px;
            effect.target[1] = boost == T::BoostLove ? py - 0.5f : py;
        }
        effect.sprite.SetPosition(effect.start[0], effect.start[1]);
        boostEffects_.push_back(std::move(effect));
    }
}

// Returns how many particles are waiting or running. Finished ones stay in the vector with alpha 0
// until the effects are cleared.
int32_t VideoSlotSkellivar::UpdateBoostEffects() {
    const uint32_t now = timeGetTime();
    int32_t running = 0;
    for (BoostEffect& effect : boostEffects_) {
        if (effect.state == BoostEffect::Waiting) {
            if (now - effect.timer > static_cast<uint32_t>(effect.delay)) {
                effect.state = BoostEffect::Running;
                if (effect.boost == T::BoostFertiliser) {
                    effect.sprite.PulseAlpha(0.0f, 1.0f, 450, 650, 250, false, 1);
                } else {
                    effect.sprite.MoveToAtSpeed(effect.target[0], effect.target[1], 0.45f);
                    // The move must be started first, because the fade is cut to its duration: a
                    // move of 1600 ms fades in for 200, holds for 1200 and fades out for 200.
                    const uint32_t d = effect.sprite.GetDurationMs();
                    effect.sprite.PulseAlpha(0.0f, 1.0f, d / 8, 6 * d / 8, d / 8, false, 1);
                }
                effect.timer = now;
            }
        } else if (effect.state == BoostEffect::Running) {
            // The sine takes elapsed time over the period in radians, so a full swing lasts about
            // 6.28 periods, or some 1570 ms for a period of 250. The offset is kept apart from the
            // sprite's position and applied only while drawing.
            if (effect.boost == T::BoostLove)
                effect.wobbleOffset = effect.wobbleAmplitude *
                                      std::sin(static_cast<float>(now - effect.timer) /
                                               static_cast<float>(effect.wobblePeriod));
            if (!effect.sprite.IsAnimating()) {
                effect.state = BoostEffect::Finished;
                effect.sprite.SetAlpha(0.0f);
            }
        }
        effect.sprite.Update();
        if (effect.state == BoostEffect::Waiting || effect.state == BoostEffect::Running) ++running;
    }
    return running;
}
