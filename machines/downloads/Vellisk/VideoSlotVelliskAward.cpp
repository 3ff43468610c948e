// VideoSlotVellisk: the click-a-scatter award. The player clicks one of the scatters; a mock auction
// (bids, a first call, a second call, sold) climbs from the base prize to the prize drawn when the
// award opened, which is paid times the total bet with the spin.
#include "machines/downloads/Vellisk/VideoSlotVellisk.h"

#include "engine/VarnixRandom.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotVelliskTables;

namespace {

// The update compares with a strict greater-than, so a frame advances only once more than 67 ms
// have passed.
constexpr uint32_t RevealStepMs = 67;
constexpr uint32_t SparkleStepMs = 67;
constexpr uint32_t AwardStepMs = 1500;
// The two call limits are longer than the drawn effects: the sign is full size after 300 ms and
// fully faded after 765 ms, so it finishes before 400 and 850 ms let the stage move on.
constexpr uint32_t CallGrowMs = 400;
constexpr uint32_t CallFadeMs = 850;
constexpr uint32_t SoldShowMs = 2500;

// The extra prize over the base, drawn for the prize and for each of the other scatters.
int32_t DrawExtraPrize(int32_t base) {
    if (base == 1) return T::SmallPrizeTable[RandomUInt32() % T::SmallPrizeEntries];
    // The product is taken before the remainder, so the extra is any whole number from 0 to 20; a
    // draw of 5 gives 25 % 21 = 4 and a prize of 14. The last case works the same way with 0 to
    // 30.
    if (base == 10) return static_cast<int32_t>((5u * RandomUInt32()) % 21u);
    return static_cast<int32_t>((20u * RandomUInt32()) % 31u);
}

} // namespace

// The clamp keeps the table index within 0 to 2, so fewer than three scatters use the entry for
// three and more than five use the entry for five.
int32_t VideoSlotVellisk::ScatterBaseFor(int scatters) {
    return T::ScatterBase[std::clamp(scatters, 3, 5) - 3];
}

// Resets the state shared by the update and drawing code. scatterBase_ has to be set first because
// the shown bid and every prize draw below start from it.
void VideoSlotVellisk::StartInGameBonus() {
    const uint32_t now = timeGetTime();
    scatterBase_ = ScatterBaseFor(CountSymbolOnReels(T::SymbolScatter, false));
    featureStage_ = AwardReveal;
    inGameBonusTotal_ = 0;
    clickedScatterReel_ = hoveredScatterReel_ = -1;
    for (int i = 0; i < T::ScatterPictures; ++i)
        scatterPictureOrder_[i] = i;
    // Swaps only the first five entries, one for each reel. Swapping keeps the list a permutation,
    // so no two reels get the same picture number; when a equals b nothing changes.
    for (int i = 0; i < 100; ++i) {
        const uint32_t a = RandomUInt32() % 5u;
        const uint32_t b = RandomUInt32() % 5u;
        std::swap(scatterPictureOrder_[a], scatterPictureOrder_[b]);
    }
    for (int reel = 0; reel < 5; ++reel) {
        scatterRevealFrame_[reel] = 0;
        scatterRevealTime_[reel] = now;
    }
    scatterSparkleFrame_ = 0;
    scatterSparkleTime_ = now;
    scatterShown_ = scatterBase_;
    scatterPrize_ = scatterBase_ + DrawExtraPrize(scatterBase_);
    // Each reel gets a consolation figure, the clicked one included, but the sold screen replaces
    // that one with the amount reached.
    for (int reel = 0; reel < 5; ++reel)
        scatterOtherPrizes_[reel] = scatterBase_ + DrawExtraPrize(scatterBase_);
    awardOpen_ = true;
    awardAwarded_ = false;
    PlayOwn(SampleScatterOpen);
    if (developerMode_) Platform::LogLine("Dev Mode: Vellisk scatter award triggered: " + std::to_string(scatterBase_));
}

// Returns the first reel with a scatter cell under the pointer, or -1. The reel alone identifies
// the choice, whichever row the scatter is in.
int VideoSlotVellisk::ScatterReelUnderPointer() {
    const VarnixPoint p = GetMousePosition();
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int row = 1; row <= rows_; ++row) {
            if (liveReels_[reel].cells[row].symbol != T::SymbolScatter) continue;
            VarnixRect cell{};
            GetCellRect(cell, reel, row);
            if (IsPointInRect(p.x, p.y, cell.x, cell.y, cell.width, cell.height)) return reel;
        }
    return -1;
}

// The awardOpen_ guard makes a second call do nothing, so the total is computed once per award.
// The shown bid jumps to the prize, which matters when the auction is skipped part way.
void VideoSlotVellisk::FinishAwardNow() {
    if (!awardOpen_) return;
    awardOpen_ = false;
    featureStage_ = AwardSold;
    scatterShown_ = scatterPrize_;
    // The cast comes first so that the whole product is computed in 64 bits. A prize of 14 on 20
    // lines at 5 a line gives 1400.
    inGameBonusTotal_ = static_cast<int64_t>(scatterShown_) * linesPlayed_ * betPerLine_;
    // The award waits for the evaluation of its spin (EvaluateScatters).
    awardAwarded_ = true;
}

void VideoSlotVellisk::UpdateInGameBonusScreen() {
    if (!awardOpen_) return;
    // Finishing must come before closing the screen, as it sets the total and the awarded flag.
    if (Insta()) {
        FinishAwardNow();
        EndInGameBonusScreen();
        return;
    }
    const uint32_t now = timeGetTime();
    const uint32_t elapsed = GetTimeInState();
    switch (featureStage_) {
    case AwardReveal:
        for (int reel = 0; reel < 5; ++reel) {
            // Unsigned subtraction still gives the right interval when the millisecond clock wraps
            // round to zero.
            if (now - scatterRevealTime_[reel] <= RevealStepMs) continue;
            scatterRevealTime_[reel] = now;
            // All reels start with the same time and frame, so the last reel stands for all of
            // them. Its final frame stays up for one more step before the choice opens.
            if (reel == 4 && scatterRevealFrame_[reel] >= T::ScatterRevealLastFrame) {
                featureStage_ = AwardChoose;
                hoveredScatterReel_ = clickedScatterReel_ = -1;
                ResetStepTimer();
                break;
            }
            scatterRevealFrame_[reel] = std::min(scatterRevealFrame_[reel] + 1, T::ScatterRevealLastFrame);
        }
        break;
    case AwardChoose: {
        if (now - scatterSparkleTime_ > SparkleStepMs) {
            scatterSparkleFrame_ = (scatterSparkleFrame_ + 1) % T::SparkleFrames;
            scatterSparkleTime_ = now;
        }
        const int hovered = ScatterReelUnderPointer();
        // Compare with the old reel before storing the new one, or the sound would never play.
        // Staying on the same scatter is silent.
        if (hovered != -1 && hovered != hoveredScatterReel_) PlayOwn(SampleMouseOver);
        hoveredScatterReel_ = hovered;
        break;
    }
    case AwardCountUp:
        // The product reaches 300 after 1500 ms, the same formula the drawing uses for the rising
        // amount.
        if (std::min(0.2f * static_cast<float>(elapsed), 300.0f) < 300.0f) break;
        // One time in three the call opens below the prize. Nothing is lost, because a second call
        // sells only at the full prize and otherwise goes back to bidding.
        if (scatterShown_ == scatterPrize_ || RandomUInt32() % 3u == 0) {
            featureStage_ = AwardFirstCall;
            callSignShown_ = 0;
            PlayAuctioneerVoice(VoiceFirstCall);
            lastVoice_ = VoiceFirstCall;
        } else {
            // Bids shrink as the gap closes: with 25 to go the step is 5 to 16, with 15 it is 2 to
            // 8, with 8 it is 1 to 3, and from 5 down it is 1. The min keeps the bid from passing
            // the prize.
            const int32_t d = scatterPrize_ - scatterShown_;
            int32_t step = 0;
            if (d > 20)
                step = 5 + static_cast<int32_t>(RandomUInt32() % 12u);
            else if (d > 10)
                step = 2 + static_cast<int32_t>(RandomUInt32() % 7u);
            else if (d > 5)
                step = 1 + static_cast<int32_t>(RandomUInt32() % 3u);
            else if (d > 0)
                step = 1;
            scatterShown_ += std::min(step, d);
            PlayOwn(SampleCountUpFirst + static_cast<int>(RandomUInt32() % 3u));
        }
        ResetStepTimer();
        break;
    case AwardFirstCall:
    case AwardSecondCall:
        // callSignShown_ splits each call in two: 0 while the sign grows, 1 while it fades.
        if (!callSignShown_) {
            if (std::min(static_cast<float>(elapsed) / 3.0f, 100.0f) >= 100.0f && elapsed >= CallGrowMs) {
                callSignShown_ = 1;
                ResetStepTimer();
            }
            break;
        }
        if (std::min(static_cast<float>(elapsed) / 3.0f, 255.0f) < 255.0f || elapsed < CallFadeMs) break;
        // At the full prize the first call always leads to the second. Below it, an even chance
        // decides between the second call and a new bid.
        if (featureStage_ == AwardFirstCall && (scatterShown_ == scatterPrize_ || (RandomUInt32() & 1u) != 0)) {
            featureStage_ = AwardSecondCall;
            PlayAuctioneerVoice(VoiceSecondCall);
            lastVoice_ = VoiceSecondCall;
            callSignShown_ = 0;
        } else if (featureStage_ == AwardSecondCall && scatterShown_ == scatterPrize_) {
            featureStage_ = AwardSold;
            PlayAuctioneerVoice(VoiceSold);
            lastVoice_ = VoiceSold;
        } else {
            // A new bid arrives.
            featureStage_ = AwardCountUp;
            callSignShown_ = 0;
            // Raising the bid by one after each interrupted call guarantees progress, so the
            // auction cannot circle at the same amount.
            scatterShown_ = std::min(scatterShown_ + 1, scatterPrize_);
            PlayOwn(SampleCountUpFirst + static_cast<int>(RandomUInt32() % 3u));
        }
        ResetStepTimer();
        break;
    case AwardSold:
        if (elapsed < SoldShowMs) break;
        FinishAwardNow();
        EndInGameBonusScreen();
        break;
    default:
        break;
    }
}
