// VideoSlotSivvermoor: the jury-duty bonus's rules: the cases and their charges, the verdict, the jurors'
// polls and payouts, the end of a case and of the bonus, the input, and the bonus played at once.
#include "machines/downloads/Sivvermoor/VideoSlotSivvermoor.h"

#include "engine/Varnix2DDrawableObject.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "progress/StatsManager.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace T = VideoSlotSivvermoorTables;

// The alpha climbs by one every 4 ms, so a fade is full 1020 ms after its start. The subtraction
// is unsigned, so it still gives the right elapsed time when the millisecond clock wraps past
// zero.
int VideoSlotSivvermoor::FadeAlpha(uint32_t now, uint32_t start) {
    return static_cast<int>(std::min<uint32_t>(255u, (now - start) / 4u));
}

// The case in progress counts as heard, because StartBonusGame and EndCase set its flag as they
// choose it. The result is therefore 1 during the first case, and AddPayout relies on that for its
// multiplier index.
int32_t VideoSlotSivvermoor::GetCasesHeard() const {
    int32_t heard = 0;
    for (uint8_t done : caseDone_)
        heard += done ? 1 : 0;
    return heard;
}

// --- start and cases ---------------------------------------------------------------------------------------

void VideoSlotSivvermoor::DrawCharge() {
    // Once every charge has been used the flags are cleared, which also guarantees that the redraw
    // loop below finds a free one. StartBonusGame does not clear them, so charges do not repeat
    // from one bonus to the next until the list runs out.
    if (std::all_of(std::begin(chargeUsed_), std::end(chargeUsed_), [](uint8_t used) { return used != 0; }))
        std::fill(std::begin(chargeUsed_), std::end(chargeUsed_), 0);
    uint32_t pick = RandomUInt32() % T::ChargeCount;
    while (chargeUsed_[pick])
        pick = RandomUInt32() % T::ChargeCount;
    chargeUsed_[pick] = 1;
    chargeText_ = T::Charges[pick];
}

// Sets up the whole bonus: the running total, the set of heard cases and the judge are reset here,
// while StartCase resets only what belongs to one case. A per-case field added to one of the two
// normally has to be added to the other.
void VideoSlotSivvermoor::StartBonusGame() {
    if (StatsManager* stats = GetStatsManager()) stats->CloseSlotSessionWindow();
    const uint32_t now = timeGetTime();
    ClearBonusAward();
    bonusGameTotal_ = 0;
    juryState_ = JuryCourtInSession;
    fadeStart_ = now;
    jurorsChosen_ = 0;
    polled_ = 0;
    deliberating_ = verdictShown_ = paying_ = 0;
    agreeing_ = 0;
    playerVerdict_ = -1;
    blinkOn_ = 0;
    blinkTime_ = now;
    // The judge: pounding three times to open the court, his first twirl six seconds on.
    judgeHead_ = 0;
    judgeHeadTime_ = now;
    // A random hold of 3000 to 4999 ms before the judge's head changes.
    judgeHeadMs_ = static_cast<int32_t>(RandomUInt32() % 2000u) + 3000;
    judgeArm_ = 0;
    StartPounding(3, now);
    endOfCaseWaitMs_ = T::MajorityWaitMs;
    twirling_ = 0;
    twirlFrame_ = 0;
    poundEndTime_ = now;
    twirlIdleMs_ = T::FirstTwirlMs;
    // The verdicts are drawn before the player votes: 0 is guilty and 1 is not guilty, the same
    // coding as playerVerdict_, so AddPayout can compare the two directly. Polling a juror later
    // only reveals the stored value.
    for (uint8_t& verdict : jurorVerdicts_)
        verdict = static_cast<uint8_t>(RandomUInt32() & 1u);
    ResetJurorLooks(now);
    std::fill(std::begin(caseDone_), std::end(caseDone_), 0);
    // The mask gives a case from 0 to 3, so it fits only while there are exactly four cases.
    // EndCase draws in the same way.
    case_ = static_cast<int32_t>(RandomUInt32() & 3u);
    caseDone_[case_] = 1;
    ResetDefendantLook(now);
    DrawCharge();
    typedCount_ = 0;
    stenoStarted_ = 0;
    guiltyVotes_ = notGuiltyVotes_ = 0;
    std::fill(std::begin(chosen_), std::end(chosen_), 0);
    PlayOwnLooped(SampleJuryMusic);
    PlayOwn(SampleCourtNoiseShort);
    if (developerMode_)
        Platform::LogLine("Dev Mode: Sivvermoor jury bonus triggered: case " + std::to_string(case_));
}

// Expects case_ and its caseDone_ flag to be set already by EndCase. Later cases open straight at
// the reading of the charge, without the court-in-session step, and bonusGameTotal_ is left alone
// so that winnings carry over.
void VideoSlotSivvermoor::StartCase(uint32_t now) {
    polled_ = 0;
    jurorsChosen_ = 0;
    for (uint8_t& verdict : jurorVerdicts_)
        verdict = static_cast<uint8_t>(RandomUInt32() & 1u);
    ResetJurorLooks(now);
    guiltyVotes_ = notGuiltyVotes_ = 0;
    agreeing_ = 0;
    playerVerdict_ = -1;
    deliberating_ = verdictShown_ = paying_ = 0;
    ResetDefendantLook(now);
    DrawCharge();
    typedCount_ = 0;
    stenoStarted_ = 0;
    std::fill(std::begin(chosen_), std::end(chosen_), 0);
    judgeHead_ = 3;
    judgeHeadTime_ = now;
    judgeHeadMs_ = T::ChargeHeadMs;
    fadeStart_ = now;
    juryState_ = JuryReadCharges;
}

// Returns true when the caller must settle the bonus now. False means either that another case has
// begun or that the bonus waits in JuryDutyOver for one more click.
bool VideoSlotSivvermoor::EndCase(uint32_t now) {
    // Read before StartCase overwrites juryState_.
    const bool unanimous = juryState_ == JuryUnanimous;
    // The doubling covers the whole running total, earlier cases included: 3000 carried in plus
    // 1500 from this case becomes 9000.
    if (unanimous) bonusGameTotal_ *= 2;
    if (GetCasesHeard() < T::CaseCount) {
        uint32_t next = RandomUInt32() & 3u;
        // The redraw ends because the count above has shown that at least one case is still
        // unheard.
        while (caseDone_[next])
            next = RandomUInt32() & 3u;
        case_ = static_cast<int32_t>(next);
        caseDone_[case_] = 1;
        StartCase(now);
        return false;
    }
    if (unanimous) {
        juryState_ = JuryDutyOver;
        return false;
    }
    return true;
}

// --- the judge's gavel ----------------------------------------------------------------------------------------

void VideoSlotSivvermoor::StartPounding(int wanted, uint32_t now) {
    pounding_ = 1;
    armUp_ = 1;
    poundsDone_ = 0;
    judgeArm_ = 0;
    poundsWanted_ = wanted;
    poundStepTime_ = now;
    twirling_ = 0;
}

// One strike takes four steps: the arm goes to 1, stays at 1 while the strike sounds, drops to 0,
// and then the strike is counted. Three strikes therefore need twelve steps, each longer than
// PoundStepMs.
void VideoSlotSivvermoor::StepPounding(uint32_t now) {
    if (!pounding_ || now - poundStepTime_ <= T::PoundStepMs) return;
    poundStepTime_ = now;
    if (armUp_) {
        if (++judgeArm_ > 1) {
            judgeArm_ = 1;
            armUp_ = 0;
            PlayOwn(SampleGavelStrike);
        }
        return;
    }
    if (--judgeArm_ >= 0) return;
    judgeArm_ = 0;
    armUp_ = 1;
    if (++poundsDone_ < poundsWanted_) return;
    pounding_ = 0;
    poundEndTime_ = now;
    twirlIdleMs_ = T::NextTwirlMs;
    // The state is looked at only now, after the last strike. If the player has already clicked on
    // to the charges, no branch matches and the opening line is not spoken.
    if (juryState_ == JuryCourtInSession) {
        PlayOwn(SampleJudgeInSession);
    } else if (juryState_ == JuryGavelVerdict) {
        // JuryGavelVerdict is entered only with two or three agreeing jurors, so anything other
        // than 3 is a plain majority.
        juryState_ = agreeing_ == 3 ? JuryUnanimous : JuryMajority;
        PlayJudgeOrder();
    } else if (juryState_ == JuryNoMajority) {
        PlayOwn(SampleJudgeAdjourned);
    }
}

// --- the polls ------------------------------------------------------------------------------------------------

void VideoSlotSivvermoor::PollJuror(uint32_t now) {
    // AddPayout leaves polled_ at -1, so between jurors this returns before the arrays are
    // indexed.
    if (polled_ < 0 || polled_ >= T::JurorCount) return;
    SivvermoorJurorLook& look = jurors_[polled_];
    const uint32_t since = now - phaseStart_;
    if (deliberating_) {
        switch (polled_) {
        case 0:
            if (since > 1000) GiveVerdict(now);
            break;
        case 1:
            // Three waves of her arm, the first with her thinking face and her "Hmm".
            if (since <= T::GavelStepMs) break;
            phaseStart_ = now;
            if (look.armUp) {
                if (look.arm == 0 && look.steps == 0) {
                    look.head = T::JurorThinkingHead[1];
                    Speak(jurorVoice_, "YarbelFemale1Hmm.ogg");
                }
                // The arm goes 1, 2, holds at 2, then 1, 0 and holds at 0, which makes six steps a
                // wave. The verdict comes on the eighteenth step.
                if (++look.arm >= 3) {
                    look.arm = 2;
                    look.armUp = 0;
                }
            } else if (--look.arm < 0) {
                look.arm = 0;
                look.armUp = 1;
                if (++look.steps >= 3) GiveVerdict(now);
            }
            break;
        case 2:
            // His "Hmm" starts at his first update, however late it comes; the verdict follows once it
            // has been said.
            if (!look.hmmStarted) {
                look.hmmStarted = 1;
                look.head = T::JurorThinkingHead[2];
                Speak(jurorVoice_, "YarbelHickGuyHmm.ogg");
            } else if (!jurorVoice_ || !jurorVoice_->IsPlaying()) {
                GiveVerdict(now);
            }
            break;
        case 3: {
            // "Hmm", her arm up and down four times, then raised in three steps.
            if (since <= T::PoundStepMs) break;
            phaseStart_ = now;
            // Steps 0 to 7 alternate the arm between 1 and 0, steps 8 to 10 set it to 0, 1 and 2,
            // and step 11 gives the verdict with the arm still raised.
            const int step = look.steps++;
            if (step == 0 && (!jurorVoice_ || !jurorVoice_->IsPlaying())) Speak(jurorVoice_, "YarbelFemale2Hmm.ogg");
            if (step < 8) {
                look.arm = step % 2 == 0 ? 1 : 0;
            } else if (step - 8 <= 2) {
                look.arm = step - 8;
            } else {
                GiveVerdict(now);
            }
            break;
        }
        case 4:
            if (since <= T::PoundStepMs) break;
            phaseStart_ = now;
            // The arm goes from 0 to 1 to 2, and the third step gives the verdict. It stays up
            // until the verdict phase lowers it.
            if (look.arm + 1 > 2) {
                GiveVerdict(now);
            } else {
                ++look.arm;
            }
            break;
        default:
            if (since >= 1000) GiveVerdict(now);
            break;
        }
        return;
    }
    if (verdictShown_) {
        if (since > T::VerdictFaceMs && look.head != 0) {
            look.head = 0;
            look.blinking = 0;
            look.timer = now;
        }
        // Only jurors 3 and 4 give their verdict with an arm raised, so only theirs is lowered,
        // one position per PoundStepMs. The timer is shared with the head change above, which puts
        // the next arm step off by a full interval.
        if ((polled_ == 3 || polled_ == 4) && look.arm > 0 && now - look.timer > T::PoundStepMs) {
            --look.arm;
            look.timer = now;
        }
        if (since > T::VerdictShownMs) {
            judgeHead_ = 0;
            judgeHeadTime_ = now;
            judgeHeadMs_ = static_cast<int32_t>(RandomUInt32() % 2000u) + 3000;
            // The reaction reads the juror's verdict through polled_, so it has to come before
            // AddPayout clears that index.
            DefendantReacts(now);
            verdictShown_ = 0;
            paying_ = 1;
            phaseStart_ = now;
        }
        return;
    }
    if (paying_) {
        // The defendant returns to his idle look once per reaction, and not while he is still
        // shaking or giving his thumbs-up, since the reset would cut the movement short.
        if (!defendantSettled_ && now - defendantReactionTime_ > T::DefendantResetMs && !defendant_.shaking &&
            !defendant_.thumbsUp) {
            ResetDefendantLook(now);
            defendantSettled_ = 1;
        }
        // Both times must have passed: the 1020 ms fade and PayoutShownMs. AddPayout goes first
        // because AfterPayout decides on the agreeing_ count that it updates.
        if (FadeAlpha(now, phaseStart_) >= 255 && since > T::PayoutShownMs) {
            AddPayout();
            AfterPayout(now);
        }
    }
}

// Reveals the polled juror's stored verdict and moves from deliberating to showing it. The vote is
// counted here, so PlayJuryByItself counts one itself only while deliberating_ is still set. The
// caller must have checked polled_.
void VideoSlotSivvermoor::GiveVerdict(uint32_t now) {
    SivvermoorJurorLook& look = jurors_[polled_];
    const bool notGuilty = jurorVerdicts_[polled_] != 0;
    if (notGuilty) {
        ++notGuiltyVotes_;
    } else {
        ++guiltyVotes_;
    }
    look.head = T::JurorVerdictHeads[polled_][notGuilty ? 1 : 0];
    look.blinking = 0;
    Speak(jurorVoice_, std::string("Yarbel") + T::JurorVoices[polled_] + (notGuilty ? "NotGuilty" : "Guilty") + ".ogg");
    PlayOwn(SampleCheckOff);
    deliberating_ = 0;
    verdictShown_ = 1;
    phaseStart_ = now;
    look.timer = now;
}

// Picks the defendant's face and spoken line together, so that they match, from the polled juror's
// single verdict and not from the outcome of the case.
void VideoSlotSivvermoor::DefendantReacts(uint32_t now) {
    const bool notGuilty = jurorVerdicts_[polled_] != 0;
    SivvermoorDefendantLook& d = defendant_;
    d.idleFace = 0;
    std::string line;
    switch (case_) {
    case T::FatMan:
        if (!notGuilty) {
            d.head = T::DefendantGuiltyHead[T::FatMan];
            line = (RandomUInt32() & 1u) ? "YarbelFatDefendantGuilty.ogg" : "YarbelFatDefendantGuilty2.ogg";
        } else if (RandomUInt32() & 1u) {
            d.head = 5; // relieved
            line = "YarbelFatDefendantNotGuilty.ogg";
        } else {
            d.head = T::DefendantNotGuiltyHead[T::FatMan];
            line = "YarbelFatDefendantNotGuilty2.ogg";
        }
        break;
    case T::OldMan: {
        const std::string k = std::to_string((RandomUInt32() & 3u) + 1);
        d.head = notGuilty ? T::DefendantNotGuiltyHead[T::OldMan] : T::DefendantGuiltyHead[T::OldMan];
        line = (notGuilty ? "YarbelOldGuyNotGuilty" : "YarbelOldGuyGuilty") + k + ".ogg";
        break;
    }
    case T::Inmate: {
        const bool second = (RandomUInt32() & 1u) != 0;
        d.head = notGuilty ? T::DefendantNotGuiltyHead[T::Inmate] : T::DefendantGuiltyHead[T::Inmate];
        line = std::string(notGuilty ? "YarbelDefendant1NotGuilty" : "YarbelDefendant1Guilty") + (second ? "2" : "") +
               ".ogg";
        break;
    }
    default:
        if (!notGuilty) {
            d.head = T::DefendantGuiltyHead[T::NervousMan];
            line = (RandomUInt32() & 1u) ? "YarbelDefendant2Guilty2.ogg" : "YarbelDefendant2Guilty.ogg";
            // Half of the guilty verdicts also start him shaking. This draw is separate from the
            // one that picks the line.
            if ((RandomUInt32() & 1u) == 0) {
                d.shaking = 1;
                d.goingDown = 0;
                d.body = 0;
                d.stepTime = now;
            }
        } else {
            d.head = T::DefendantNotGuiltyHead[T::NervousMan];
            // One not-guilty verdict in three brings the laugh, and only the laugh comes with the
            // thumbs-up.
            const uint32_t draw = RandomUInt32() % 3u;
            if (draw == 1) {
                line = "YarbelDefendant2NotGuilty.ogg";
            } else if (draw == 2) {
                line = "YarbelDefendant2NotGuilty2.ogg";
            } else {
                line = "YarbelDefendant2Laugh.ogg";
                d.thumbsUp = 1;
                d.goingDown = 0;
                d.thumb = 0;
                d.stepTime = now;
            }
        }
        break;
    }
    Speak(defendantVoice_, line);
    defendantReactionTime_ = now;
    defendantSettled_ = 0;
}

// Pays for one juror and then clears polled_, so the same juror cannot be paid twice. With an
// award of 500, a juror who agrees with the player adds 1000 and one who disagrees still adds 500.
// Three agreeing jurors make 3000, which EndCase then doubles.
void VideoSlotSivvermoor::AddPayout() {
    if (polled_ < 0 || polled_ >= T::JurorCount) return;
    // The clamp keeps the table index between 0 and CaseCount - 1 whatever the flags hold.
    const int heard = std::clamp(GetCasesHeard(), 1, T::CaseCount);
    const int64_t award = T::CaseMultiplier[heard - 1] * TotalBet();
    const bool agrees = static_cast<int32_t>(jurorVerdicts_[polled_]) == playerVerdict_;
    bonusGameTotal_ += agrees ? 2 * award : award;
    if (agrees) ++agreeing_;
    paying_ = 0;
    polled_ = -1;
}

// Picks the next step once a juror is paid: another juror, the gavel for a case that was won, or
// the end. With fewer than two agreeing jurors the bonus stops here, even if cases remain unheard.
void VideoSlotSivvermoor::AfterPayout(uint32_t now) {
    if (jurorsChosen_ < T::JurorsPolled) {
        juryState_ = JuryChooseJuror;
        return;
    }
    if (agreeing_ >= 2) {
        juryState_ = JuryGavelVerdict;
        endOfCaseWaitMs_ = agreeing_ == 3 ? T::UnanimousWaitMs : T::MajorityWaitMs;
        // fadeStart_ also serves as the start of the wait that UpdateJuryAt measures before the
        // gavel falls.
        fadeStart_ = now;
        PlayOwn(SampleCourtNoiseShort);
        return;
    }
    // The state is set before the pounding starts, so that StepPounding ends with the adjournment
    // line.
    juryState_ = JuryNoMajority;
    twirling_ = 0;
    StartPounding(3, now);
}

// --- the end ---------------------------------------------------------------------------------------------------

void VideoSlotSivvermoor::SettleJury() {
    juryState_ = JuryIdle;
    deliberating_ = verdictShown_ = paying_ = 0;
    pounding_ = 0;
    StopOwn(SampleJuryMusic);
    // The win waits for the evaluation of the spin that won the bonus (EvaluateScatters).
    AwardBonus();
    // The round and its win into the record's block at 88, then the session window again.
    RecordBonusRoundAndShowStats();
}

void VideoSlotSivvermoor::FinishJury() {
    SettleJury();
    EndBonusScreen();
}

void VideoSlotSivvermoor::PlayBonusAtOnce() {
    // Leaving plays the jury on as the insta-spin does: a verdict not given is guilty, the jurors not
    // picked are picked in button order and every case still open is heard.
    PlayJuryByItself();
}

// Finishes the bonus from whatever state it is in, using the same AddPayout and EndCase as the
// played game, so the money follows the same rules. All animation waits are skipped.
void VideoSlotSivvermoor::PlayJuryByItself() {
    const uint32_t now = timeGetTime();
    // The guard bounds the loop. With three jurors polled a case takes ten passes, so four cases
    // need about forty, far below 200.
    for (int guard = 0; guard < 200 && IsBonusRunning(); ++guard) {
        switch (juryState_) {
        case JuryCourtInSession:
        case JuryReadCharges:
            pounding_ = 0;
            typedCount_ = static_cast<int32_t>(chargeText_.size());
            juryState_ = JuryAwaitVerdict;
            break;
        case JuryAwaitVerdict:
            playerVerdict_ = 0;
            juryState_ = JuryVerdictChosen;
            break;
        case JuryVerdictChosen:
        case JuryShowJurors:
            juryState_ = JuryChooseJuror;
            break;
        case JuryChooseJuror: {
            int juror = 0;
            while (juror < T::JurorCount && chosen_[juror])
                ++juror;
            if (juror >= T::JurorCount) {
                SettleJury();
                break;
            }
            chosen_[juror] = 1;
            ++jurorsChosen_;
            polled_ = juror;
            deliberating_ = 1;
            juryState_ = JuryPollJuror;
            break;
        }
        case JuryPollJuror:
            if (polled_ >= 0) {
                // A juror whose verdict has already been shown was counted by GiveVerdict, so only
                // one still deliberating adds a vote here.
                if (deliberating_) ++(jurorVerdicts_[polled_] ? notGuiltyVotes_ : guiltyVotes_);
                deliberating_ = verdictShown_ = 0;
                // A juror caught in any phase is still unpaid, because AddPayout clears polled_ as
                // it pays. A juror left half-way by the player is therefore paid exactly once.
                AddPayout();
            }
            if (jurorsChosen_ < T::JurorsPolled) {
                juryState_ = JuryChooseJuror;
            } else {
                juryState_ = agreeing_ == 3 ? JuryUnanimous : agreeing_ == 2 ? JuryMajority : JuryNoMajority;
            }
            break;
        case JuryGavelVerdict:
            juryState_ = agreeing_ == 3 ? JuryUnanimous : JuryMajority;
            break;
        case JuryMajority:
        case JuryUnanimous:
            if (EndCase(now)) SettleJury();
            break;
        // No majority, duty over and idle all have nothing left to play, so they settle directly.
        default:
            SettleJury();
            break;
        }
    }
}

// --- the frame and the input ------------------------------------------------------------------------------------

void VideoSlotSivvermoor::UpdateBonusGameScreen() {
    if (!IsBonusRunning()) return;
    if (PlaysItself()) {
        PlayJuryByItself();
        if (!IsBonusRunning()) EndBonusScreen();
        return;
    }
    const VarnixPoint mouse = GetMousePosition();
    // The mouse position is a fraction of the screen, and the courtroom's rectangles are in 800 by
    // 600 units: 0.5, 0.5 becomes 400, 300.
    UpdateJuryAt(timeGetTime(), static_cast<int>(mouse.x * 800.0f), static_cast<int>(mouse.y * 600.0f));
}

// Advances the states that move on by time. The court's opening, the player's verdict, the choice
// of a juror and the closing states wait for OnJuryClick instead.
void VideoSlotSivvermoor::UpdateJuryAt(uint32_t now, int mouseX, int mouseY) {
    if (!IsBonusRunning()) return;
    AnimateCourtroom(now, mouseX, mouseY);
    const bool faded = FadeAlpha(now, fadeStart_) >= 255;
    switch (juryState_) {
    case JuryReadCharges:
        if (!faded) break;
        if (typedCount_ == 0 && !stenoStarted_) {
            // The stenographer starts as the box has faded in; the first character follows.
            stenoStarted_ = 1;
            if (!IsOwnPlaying(SampleStenographer)) PlayOwn(SampleStenographer);
            lastTypeTime_ = now;
            break;
        }
        // This is tested before typing, so an empty charge goes straight on to the verdict once
        // the stenographer has been started.
        if (typedCount_ >= static_cast<int32_t>(chargeText_.size())) {
            StopOwn(SampleStenographer);
            juryState_ = JuryAwaitVerdict;
            blinkTime_ = now;
            break;
        }
        if (!IsOwnPlaying(SampleStenographer)) ReplayOwn(SampleStenographer);
        // At most one character is typed per update, so a slow frame delays the text and does not
        // make it jump.
        if (now - lastTypeTime_ > T::TypeMs) {
            ++typedCount_;
            lastTypeTime_ = now;
        }
        break;
    case JuryVerdictChosen:
        if (faded) {
            juryState_ = JuryShowJurors;
            // Restarting the fade gives the jurors a second full one, so they can be chosen about
            // two seconds after the verdict was clicked.
            fadeStart_ = now;
        }
        break;
    case JuryShowJurors:
        if (faded) juryState_ = JuryChooseJuror;
        break;
    case JuryPollJuror:
        PollJuror(now);
        break;
    case JuryGavelVerdict:
        // The state stays JuryGavelVerdict while the gavel falls, so the check on pounding_ keeps
        // the strikes from restarting on each update. A twirl is allowed to finish first.
        if (now - fadeStart_ > static_cast<uint32_t>(endOfCaseWaitMs_) && !pounding_ && !twirling_)
            StartPounding(agreeing_ == 3 ? 3 : 2, now);
        break;
    default:
        break;
    }
}

void VideoSlotSivvermoor::BonusInputCallback(void* context, GUIEvent event) {
    static_cast<VideoSlotSivvermoor*>(context)->OnBonusInput(event);
}

void VideoSlotSivvermoor::InGameBonusInputCallback(void*, GUIEvent) {
    // The gavel takes no input.
}

void VideoSlotSivvermoor::OnBonusInput(const GUIEvent& event) {
    if (event.eventCode != GUIEventLeftReleased) return;
    const VarnixPoint mouse = GetMousePosition();
    OnJuryClick(static_cast<int>(mouse.x * 800.0f), static_cast<int>(mouse.y * 600.0f), timeGetTime());
}

// Handles a left release by state. Clicks in states not listed, such as while the charge is typed
// or a juror is polled, do nothing.
void VideoSlotSivvermoor::OnJuryClick(int x, int y, uint32_t now) {
    const bool faded = FadeAlpha(now, fadeStart_) >= 255;
    auto hit = [x, y](int left, int top, int w, int h) { return IsPointInRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(left), static_cast<float>(top), static_cast<float>(w), static_cast<float>(h)); };
    auto size = [this](const char* image, bool width) {
        const Varnix2DDrawableObject* p = Picture(image);
        // A picture that is not loaded gives a size of 0 instead of being dereferenced.
        return p ? (width ? p->GetWidth() : p->GetHeight()) : 0;
    };
    switch (juryState_) {
    case JuryCourtInSession:
        if (!faded) break;
        juryState_ = JuryReadCharges;
        judgeHead_ = 3;
        judgeHeadTime_ = now;
        judgeHeadMs_ = T::ChargeHeadMs;
        fadeStart_ = now;
        break;
    case JuryAwaitVerdict: {
        bool chose = false;
        if (hit(T::GuiltyButton[0], T::GuiltyButton[1], size("Guilty.png", true), size("Guilty.png", false))) {
            playerVerdict_ = 0;
            chose = true;
        }
        if (hit(T::NotGuiltyButton[0], T::NotGuiltyButton[1], size("NotGuilty.png", true), size("NotGuilty.png", false))) {
            playerVerdict_ = 1;
            chose = true;
        }
        if (!chose) break;
        juryState_ = JuryVerdictChosen;
        fadeStart_ = now;
        PlayOwn(SampleCheckOff);
        // The head is changed only if it still shows the pose set for reading the charge, so a
        // later pose is not cut short.
        if (judgeHead_ == 3) {
            judgeHead_ = 0;
            judgeHeadTime_ = now;
            judgeHeadMs_ = 3000;
        }
        break;
    }
    case JuryChooseJuror:
        for (int j = 0; j < T::JurorCount; ++j) {
            const int* r = T::JurorButtonRects[j];
            // A juror already polled in this case cannot be picked again; StartCase clears these
            // flags.
            if (chosen_[j] || !hit(r[0], r[1], r[2], r[3])) continue;
            polled_ = j;
            chosen_[j] = 1;
            ++jurorsChosen_;
            judgeHead_ = 2;
            fadeStart_ = now;
            juryState_ = JuryPollJuror;
            deliberating_ = 1;
            verdictShown_ = paying_ = 0;
            phaseStart_ = now;
            // The animation counters start afresh, because PollJuror reads steps, arm and
            // hmmStarted to tell how far the juror has got.
            jurors_[j].steps = 0;
            jurors_[j].arm = 0;
            jurors_[j].armUp = 1;
            jurors_[j].hmmStarted = 0;
            jurors_[j].timer = now;
            defendant_.head = T::DefendantLookLeftHead;
            defendant_.idleFace = 0;
            break;
        }
        break;
    case JuryMajority:
    case JuryUnanimous:
        // When EndCase returns false it has already set the next state, so nothing more is done
        // here.
        if (EndCase(now)) FinishJury();
        break;
    case JuryNoMajority:
    case JuryDutyOver:
        FinishJury();
        break;
    default:
        break;
    }
}
