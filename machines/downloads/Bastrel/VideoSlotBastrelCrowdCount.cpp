// VideoSlotBastrel: the crowd count (screen 4) after the gig's last spin: the gig's total turns into
// fans, counted into the fan total; each new level shows its milestone (credits or a multiplier of the
// total); and leaving, which finishes a feature under way at once before the record is saved.
#include "machines/downloads/Bastrel/VideoSlotBastrel.h"

#include "engine/VarnixRandom.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <algorithm>
#include <limits>
#include <string>

namespace T = VideoSlotBastrelTables;

namespace {

constexpr uint32_t AwardInWaitMs = 250;
constexpr uint32_t PopupMs = 500;

} // namespace

bool VideoSlotBastrel::CheckExtraFeatureTrigger() {
    if (!inFreeSpins_ || HasFreeSpinsLeft() || crowdCountDone_) return false;
    featureTriggerKind_ = 0;
    return true;
}

void VideoSlotBastrel::StartExtraFeature() {
    if (featureTriggerKind_ != 0) return;
    awardPopup_.SetTexture(Gfx("BonusRound/BonusCompleteAwardPopup.png"));
    awardPopup_.SetPosition(T::BonusTextPoints[3][0], T::BonusTextPoints[3][1]);
    awardPopup_.SetAlpha(0.0f);
    awardPopup_.FadeFromTo(0.0f, 1.0f, PopupMs);
    milestonePopup_.SetTexture(std::string());
    milestonePopup_.SetPosition(T::BonusTextPoints[5][0], T::BonusTextPoints[5][1]);
    milestonePopup_.SetScale(0.0f);
    // The fans the gig earned: benefit twice the total, normal a third, sell-out a quarter.
    const int64_t total = freeSpinTotal_;
    switch (GigKind()) {
    case T::GigKindNormal:
        fansPending_ = static_cast<int32_t>(total / 3);
        break;
    case T::GigKindSellOut:
        fansPending_ = static_cast<int32_t>(total / 4);
        break;
    default:
        fansPending_ = static_cast<int32_t>(static_cast<uint32_t>(total) * 2u);
        break;
    }
    fansPending_ = std::max(fansPending_, 0);
    fansCounted_ = 0;
    milestoneCredits_ = 0;
    milestoneMultiplier_ = 1;
    stateTimer_ = timeGetTime();
    bonusState_ = CrowdAwardIn;
}

bool VideoSlotBastrel::CountCrowdStep() {
    const int32_t step = std::min(T::CrowdCountStep(fansPending_), fansPending_);
    fansCounted_ += step;
    // A stored total near the int32 limit (a damaged record) stops there rather than wrapping.
    fans_ = fans_ > std::numeric_limits<int32_t>::max() - step ? std::numeric_limits<int32_t>::max() : fans_ + step;
    fansPending_ -= step;
    if (GetFanLevel() > fanLevel_) {
        UpdateFanMeter();
        ShowMilestone();
        return true;
    }
    SetupTourMap();
    UpdateFanMeter();
    return false;
}

void VideoSlotBastrel::ShowMilestone() {
    const int32_t level = GetFanLevel();
    milestoneCredits_ = 0;
    milestoneMultiplier_ = 1;
    if (T::MilestoneMultipliers[level] > 0)
        milestoneMultiplier_ = T::MilestoneMultipliers[level];
    else
        milestoneCredits_ = static_cast<int32_t>(RandomUInt32() % 10 + 5) * linesPlayed_ * betPerLine_;
    milestonePopup_.SetTexture(MilestoneImage(level));
    milestonePopup_.SetPosition(T::BonusTextPoints[5][0], T::BonusTextPoints[5][1]);
    milestonePopup_.SetScale(0.0f);
    milestonePopup_.MoveTo(T::BonusTextPoints[6][0], T::BonusTextPoints[6][1], PopupMs);
    milestonePopup_.ScaleFromTo(0.0f, 1.0f, PopupMs);
    if (developerMode_)
        Platform::LogLine("Dev Mode: Bastrel milestone level " + std::to_string(level) + ", credits " +
                          std::to_string(milestoneCredits_) + ", multiplier " + std::to_string(milestoneMultiplier_));
}

void VideoSlotBastrel::ApplyMilestone() {
    freeSpinTotal_ += milestoneCredits_;
    freeSpinTotal_ *= milestoneMultiplier_;
    SetupTourMap();
    UpdateFanMeter();
}

void VideoSlotBastrel::UpdateExtraFeatureScreen() {
    if (featureTriggerKind_ != 0) return;
    // The developer's insta-spin counts the crowd at once, by the body leaving uses.
    if (PlaysItself() && bonusState_ >= CrowdAwardIn && bonusState_ <= CrowdWaitingClick) {
        PlayCrowdCountAtOnce();
        return;
    }
    awardPopup_.Update();
    milestonePopup_.Update();
    const uint32_t now = timeGetTime();
    switch (bonusState_) {
    case CrowdAwardIn:
        if (awardPopup_.IsAnimating()) {
            stateTimer_ = now;
        } else if (GetTimeInState() > AwardInWaitMs) {
            bonusState_ = CrowdCounting;
            stateTimer_ = now;
            FadeOwnSoundIn("BastrelCrowdCountLoop.ogg", 250);
        }
        break;
    case CrowdCounting:
        if (fansPending_ <= 0) {
            if (GetTimeInState() > T::CrowdEndWaitMs) bonusState_ = CrowdWaitingClick;
            break;
        }
        if (GetTimeInState() <= T::CrowdStepMs) break;
        if (CountCrowdStep()) {
            bonusState_ = MilestoneShown;
            PlayOwnSound("BastrelMilestoneAchieved.ogg");
            FadeOwnSoundOut("BastrelCrowdCountLoop.ogg", 250, true);
        } else if (fansPending_ <= 0) {
            FadeOwnSoundOut("BastrelCrowdCountLoop.ogg", 250);
        }
        stateTimer_ = now;
        break;
    case MilestoneShown:
    case CrowdWaitingClick:
        break;
    case MilestoneApplying:
        if (milestonePopup_.IsAnimating()) break;
        ApplyMilestone();
        bonusState_ = CrowdCounting;
        stateTimer_ = now;
        FadeOwnSoundIn("BastrelCrowdCountLoop.ogg", 250);
        break;
    case CrowdLeaving:
        if (awardPopup_.IsAnimating()) break;
        bonusState_ = BonusIdle;
        screen_ = ScreenReels;
        crowdCountDone_ = 1;
        SetPhase(PhaseShowingWin);
        ClearWins();
        winsAllShown_ = 1;
        break;
    default:
        break;
    }
}

void VideoSlotBastrel::OnCrowdCountClick() {
    if (bonusState_ == MilestoneShown) {
        if (milestonePopup_.IsAnimating()) return;
        bonusState_ = MilestoneApplying;
        milestonePopup_.ScaleFromTo(1.0f, 0.0f, PopupMs);
        milestonePopup_.MoveTo(T::BonusTextPoints[4][0], T::BonusTextPoints[4][1], PopupMs);
    } else if (bonusState_ == CrowdWaitingClick) {
        bonusState_ = CrowdLeaving;
        awardPopup_.FadeFromTo(awardPopup_.GetAlpha(), 0.0f, PopupMs);
    }
}

void VideoSlotBastrel::FinishCrowdCountAtOnce() {
    if (bonusState_ < CrowdAwardIn || bonusState_ > CrowdWaitingClick) {
        // Not begun: the gig's fans as the count would take them.
        featureTriggerKind_ = 0;
        StartExtraFeature();
    }
    // A milestone on show (or on its way onto the total) is applied first.
    if (bonusState_ == MilestoneShown || bonusState_ == MilestoneApplying) ApplyMilestone();
    while (fansPending_ > 0)
        if (CountCrowdStep()) ApplyMilestone();
    SetupTourMap();
    UpdateFanMeter();
    bonusState_ = BonusIdle;
    crowdCountDone_ = 1;
}

void VideoSlotBastrel::PlayCrowdCountAtOnce() {
    FinishCrowdCountAtOnce();
    awardPopup_.SetAlpha(0.0f);
    milestonePopup_.SetScale(0.0f);
    screen_ = ScreenReels;
    SetPhase(PhaseShowingWin);
    ClearWins();
    winsAllShown_ = 1;
}

void VideoSlotBastrel::PlayGigMapAtOnce() {
    if (bonusState_ != GigInfoShown && bonusState_ != BonusTransitionOut && bonusState_ != GigStarting)
        selectedGig_ = -1;
    StartGig();
}

bool VideoSlotBastrel::PlayOwedFeatureAtOnce() {
    if (phase_ == featurePhases_.bonusGame && screen_ == ScreenBonusGame) {
        PlayGigMapAtOnce();
        return true;
    }
    if (phase_ == featurePhases_.extraFeature && screen_ == ScreenExtraFeature) {
        PlayCrowdCountAtOnce();
        return true;
    }
    if (phase_ == featurePhases_.inGameBonus && screen_ == ScreenInGameBonus) {
        // A drum solo: its landing drops take their cells, and the spin is settled as a landed one
        // with the gig's spins left.
        for (std::unique_ptr<DrumSoloDrop>& drop : drumSoloDrops_)
            drop->state = drop->row < T::RowCount + 1 ? DropLanded : DropPassed;
        PlaceDrumSoloWilds();
        drumSoloDrops_.clear();
        drumSoloDone_ = 1;
        bonusState_ = BonusIdle;
        screen_ = ScreenReels;
        phase_ = PhaseSpinning;
        PlayFreeSpinsAtOnce();
        return true;
    }
    if ((inFreeSpins_ || phase_ == PhaseFreeSpinsTriggered) && !crowdCountDone_ &&
        (freeSpinsLeft_ > 0 || phase_ == PhaseFreeSpinsTriggered)) {
        const int phase = phase_;
        const int left = freeSpinsLeft_;
        const bool inFreeSpins = inFreeSpins_ != 0;
        PlayFreeSpinsAtOnce();
        if (phase_ != phase || freeSpinsLeft_ != left || (inFreeSpins_ != 0) != inFreeSpins) return true;
    }
    if (inFreeSpins_ && freeSpinsLeft_ <= 0 && !crowdCountDone_ && phase_ == PhaseShowingWin) {
        // The gig's last spin played (its win still counting up goes into the total first): its
        // crowd count follows before the round ends.
        PlayFreeSpinsAtOnce();
        FinishCrowdCountAtOnce();
        return true;
    }
    return VideoSlotMachine::PlayOwedFeatureAtOnce();
}
