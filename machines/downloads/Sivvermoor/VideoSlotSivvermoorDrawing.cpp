// VideoSlotSivvermoor: the courtroom drawn in every state of the jury: the room, the jurors, the judge,
// the defendant, the signs of the state, the votes and payouts, and the bottom line of meters.
#include "machines/downloads/Sivvermoor/VideoSlotSivvermoor.h"

#include "engine/ControlRegistry.h"
#include "engine/Varnix2DDrawOptions.h"
#include "engine/Varnix2DDrawableObject.h"
#include "engine/VarnixColour.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace T = VideoSlotSivvermoorTables;

// Draws the courtroom by stacking named pictures back to front, so the order of the calls decides
// what hides what. DrawBonusGameScreen first registers the clickable areas of the current jury
// state, then draws the room and its people, then the signs of the state, the votes, any result
// and the meters. The looks it shows (heads, arms, body, twirl, blink) are members that the
// animation code steps; drawing reads them and clamps those that index tables or file names.
// Pictures stay owned by pictures_, and Picture hands out a plain pointer, null for an unknown
// name, which callers must check.
Varnix2DDrawableObject* VideoSlotSivvermoor::Picture(const std::string& name) const {
    const auto found = pictures_.find(name);
    return found == pictures_.end() ? nullptr : found->second.get();
}

// A missing picture is skipped, so one absent file leaves a gap and not a crash. Alpha at or below
// 0 draws nothing and 255 or more draws unfaded, which lets callers pass both a and 255 - a
// throughout a cross-fade without testing the ends.
void VideoSlotSivvermoor::DrawPicture(const std::string& name, int x, int y, int alpha) const {
    Varnix2DDrawableObject* picture = Picture(name);
    if (!picture || alpha <= 0) return;
    if (alpha >= 255) {
        picture->Draw(x, y);
    } else {
        picture->DrawFaded(x, y, alpha);
    }
}

// The number in JurorPictures names both the folder and the file prefix: for number 4 and part
// "Body.png" the result is "Jurors/Juror4/Juror4Body.png". The juror index is not checked here, so
// it must lie below JurorCount.
std::string VideoSlotSivvermoor::JurorImage(int juror, const std::string& part) const {
    const std::string set = "Juror" + std::to_string(T::JurorPictures[juror]);
    return "Jurors/" + set + "/" + set + part;
}

// A head the juror has no file for falls back to head 0, so the animation may set the same head
// numbers for every juror. Entry 0 of each row must therefore be a real name, as a null one cannot
// become a string.
std::string VideoSlotSivvermoor::JurorHeadImage(int juror) const {
    const int head = std::clamp(jurors_[juror].head, 0, T::MaxHeads - 1);
    const char* file = T::JurorHeads[juror][head] ? T::JurorHeads[juror][head] : T::JurorHeads[juror][0];
    return JurorImage(juror, file);
}

// Same fallback as for the jurors, but the row is chosen by the case. Both indexes are clamped
// before the tables are read.
std::string VideoSlotSivvermoor::DefendantHeadImage() const {
    const int c = std::clamp(case_, 0, T::CaseCount - 1);
    const int head = std::clamp(defendant_.head, 0, T::MaxHeads - 1);
    const char* file = T::DefendantHeads[c][head] ? T::DefendantHeads[c][head] : T::DefendantHeads[c][0];
    return std::string("Defendants/") + T::DefendantFolders[c] + "/" + file;
}

// Two passes, because the jury box and the judge are drawn between them: jurors 0 to 2 sit behind,
// 3 to 5 in front.
void VideoSlotSivvermoor::DrawJurors(bool front) const {
    // Arm values 0 to 2 become files Arm1 to Arm3.
    auto arm = [this](int j) { return JurorImage(j, "Arm" + std::to_string(std::clamp(jurors_[j].arm, 0, 2) + 1) + ".png"); };
    if (!front) {
        // The order of head, body and arm differs from juror to juror and settles their overlap:
        // here juror 0's body covers the edge of the head, while juror 1's head goes over body and
        // arm.
        DrawPicture(JurorHeadImage(0), 26, 100);
        DrawPicture(JurorImage(0, "Body.png"), 14, 186);
        DrawPicture(JurorImage(1, "Body.png"), 102, 179);
        DrawPicture(arm(1), 152, 177);
        DrawPicture(JurorHeadImage(1), 121, 119);
        DrawPicture(JurorHeadImage(2), 204, 128);
        DrawPicture(JurorImage(2, "Body.png"), 208, 198);
        return;
    }
    DrawPicture(JurorImage(3, "Body.png"), 24, 259);
    DrawPicture(JurorHeadImage(3), 7, 203);
    DrawPicture(arm(3), 58, 239);
    // Juror 4's arm goes under the body, whereas juror 3's arm is laid over everything of that
    // juror.
    DrawPicture(arm(4), 128, 284);
    DrawPicture(JurorImage(4, "Body.png"), 123, 265);
    DrawPicture(JurorHeadImage(4), 117, 215);
    DrawPicture(JurorImage(5, "Body.png"), 205, 261);
    DrawPicture(JurorHeadImage(5), 212, 245);
}

void VideoSlotSivvermoor::DrawDefendant() const {
    const std::string folder = std::string("Defendants/") + T::DefendantFolders[std::clamp(case_, 0, 3)] + "/";
    switch (case_) {
    case T::FatMan:
        DrawPicture(folder + "FattyBody.png", 597, 274);
        DrawPicture(DefendantHeadImage(), 620, 212);
        break;
    case T::OldMan:
        DrawPicture(folder + "GeezerBody.png", 598, 223);
        DrawPicture(DefendantHeadImage(), 605, 226);
        break;
    case T::Inmate:
        DrawPicture(folder + "InmateBody.png", 603, 180);
        DrawPicture(DefendantHeadImage(), 661, 180);
        break;
    default:
        // The thumb counter runs past its pictures: AnimateDefendant takes it 0, 1, 2, 3, 4, then
        // back to 2 and down. Clamping to 2 holds the last thumb picture for four steps at the
        // top. The head comes last so that it lies over both body and thumb.
        DrawPicture(folder + T::DefendantBodies[3][std::clamp(defendant_.body, 0, 3)], 618, 252);
        if (defendant_.thumbsUp) DrawPicture(folder + T::DefendantExtras[3][std::clamp(defendant_.thumb, 0, 2)], 614, 285);
        DrawPicture(DefendantHeadImage(), 637, 212);
        break;
    }
}

// Verdict 0 marks guilty and 1 not guilty; any other value marks neither. Each row stops at seven
// checkmarks, which keeps CheckmarkX within indexes 0 to 6.
void VideoSlotSivvermoor::DrawVotes(int alpha) const {
    DrawPicture("GuiltyNotGuiltyFolder.png", 575, 6, alpha);
    if (playerVerdict_ == 0) DrawPicture("SelectedGuilty.png", 620, 152, alpha);
    if (playerVerdict_ == 1) DrawPicture("SelectedNotGuilty.png", 608, 152, alpha);
    for (int v = 0; v < std::min(guiltyVotes_, 7); ++v)
        DrawPicture("Checkmark.png", T::CheckmarkX[v], T::GuiltyCheckY, alpha);
    for (int v = 0; v < std::min(notGuiltyVotes_, 7); ++v)
        DrawPicture("Checkmark.png", T::CheckmarkX[v], T::NotGuiltyCheckY, alpha);
}

void VideoSlotSivvermoor::DrawBonusGameScreen() {
    const uint32_t now = timeGetTime();
    RegisterJuryControls(now);
    // One alpha serves both sides of a cross-fade: at a = 100 the new signs are drawn at 100 and
    // the old ones at 155.
    const int a = FadeAlpha(now, fadeStart_);
    const VarnixPoint mouse = GetMousePosition();
    // The mouse arrives as fractions of the screen and is scaled to the pictures' 800 x 600 basis:
    // 0.5, 0.5 becomes 400, 300.
    const int mx = static_cast<int>(mouse.x * 800.0f), my = static_cast<int>(mouse.y * 600.0f);
    // The hit area takes its position from the table and its size from the picture itself, so a
    // missing picture is never hit.
    auto over = [mx, my, this](const char* image, const int* at) {
        const Varnix2DDrawableObject* p = Picture(image);
        return p && IsPointInRect(static_cast<float>(mx), static_cast<float>(my), static_cast<float>(at[0]),
                                  static_cast<float>(at[1]), static_cast<float>(p->GetWidth()),
                                  static_cast<float>(p->GetHeight()));
    };
    // The verdict buttons, the chosen one (or the one under the mouse, or both while they blink) lit.
    auto verdictButtons = [&](int alpha, bool chosenOnly) {
        DrawPicture("Guilty.png", T::GuiltyButton[0], T::GuiltyButton[1], alpha);
        DrawPicture("NotGuilty.png", T::NotGuiltyButton[0], T::NotGuiltyButton[1], alpha);
        // AnimateCourtroom keeps blinkOn_ off while the mouse is inside BlinkRect, so there the
        // hover test alone decides which button lights.
        const bool guiltyLit = chosenOnly ? playerVerdict_ == 0 : (blinkOn_ || over("Guilty.png", T::GuiltyButton));
        const bool notGuiltyLit = chosenOnly ? playerVerdict_ == 1 : (blinkOn_ || over("NotGuilty.png", T::NotGuiltyButton));
        if (guiltyLit) DrawPicture("GuiltyBlink.png", T::GuiltyBlink[0], T::GuiltyBlink[1], alpha);
        if (notGuiltyLit) DrawPicture("NotGuiltyGuiltyBlink.png", T::NotGuiltyBlink[0], T::NotGuiltyBlink[1], alpha);
    };
    // The highlighted picture replaces the plain one and has a position of its own in the tables.
    // Jurors already chosen get no button.
    auto jurorButtons = [&](int alpha, bool highlight) {
        for (int j = 0; j < T::JurorCount; ++j) {
            if (chosen_[j]) continue;
            const int* r = T::JurorButtonRects[j];
            const std::string set = "Juror" + std::to_string(T::JurorPictures[j]);
            if (highlight && IsPointInRect(static_cast<float>(mx), static_cast<float>(my), static_cast<float>(r[0]),
                                           static_cast<float>(r[1]), static_cast<float>(r[2]), static_cast<float>(r[3]))) {
                DrawPicture(set + "ButtonHighlite.png", T::JurorHighlights[j][0], T::JurorHighlights[j][1], alpha);
            } else {
                DrawPicture(set + "Button.png", r[0], r[1], alpha);
            }
        }
    };

    DrawPicture("BackgroundUSE.jpg", 0, 0);
    DrawJurors(false);
    DrawPicture("Courtroom/JuryBox.png", 7, 267);
    DrawPicture("Courtroom/Chair.png", 424, 184);
    // The judge.
    DrawPicture("Judge/Arm" + std::to_string(std::clamp(judgeArm_, 0, 3) + 1) + ".png", 316, 102);
    // The separate gavel pictures cover just the spin: not while the arm is still rising, and not
    // once the frame reaches TwirlFrames, when AnimateJudge switches to the last arm picture.
    if (twirling_ && !twirlArmRising_ && twirlFrame_ < T::TwirlFrames) {
        char frame[48];
        std::snprintf(frame, sizeof(frame), "Judge/Gavel/Gavel.%02d.png", twirlFrame_);
        DrawPicture(frame, 302, 77);
    }
    DrawPicture("Judge/JudgeBody.png", 412, 153);
    static const char* const JudgeHeads[4] = {"Judge/JudgeNormalHead.png", "Judge/JudgeBlinkHead.png",
                                              "Judge/JudgeLookLeftHead.png", "Judge/JudgeLookRightHead.png"};
    DrawPicture(JudgeHeads[std::clamp(judgeHead_, 0, 3)], 441, 107);
    DrawPicture("Courtroom/JudgeBox.png", 275, 199);
    // The front row goes over the judge's box but under the nearer jury box; juror 5's hands are
    // then drawn after that box so that they rest on top of it.
    DrawJurors(true);
    DrawPicture("Courtroom/JuryBox.png", 0, 325);
    DrawPicture(JurorImage(5, "Hands.png"), 202, 319);
    DrawDefendant();
    DrawPicture("Courtroom/WitnessStand.png", 556, 326);
    // The old man's hand has to follow the witness stand, or the stand would cover it.
    if (case_ == T::OldMan) DrawPicture("Defendants/Geezer/GeezerHand.png", 600, 318);
    DrawPicture("Courtroom/FrontBanister.png", 0, 478);

    switch (juryState_) {
    case JuryCourtInSession:
        DrawPicture("DirectionBox.png", 45, 291);
        DrawPicture("ClickToContinue.png", 192, 513, a);
        break;
    case JuryReadCharges:
    case JuryAwaitVerdict:
        DrawPicture("DescriptionOfChargesBox.png", 576, 6, a);
        // The charges are typed into the box once it has faded in. The count is raised to at least
        // 0 because a negative one would turn into a huge size and show the whole text; a count
        // beyond the end simply gives all of it.
        if (a > 254 && chargeArea_) {
            chargeArea_->SetText(chargeText_.substr(0, static_cast<size_t>(std::max(typedCount_, 0))));
            chargeArea_->Draw(nullptr);
        }
        if (juryState_ == JuryAwaitVerdict) {
            verdictButtons(255, false);
            DrawPicture("WhatIsYourVerdict.png", 301, 340);
        }
        break;
    case JuryVerdictChosen:
        // The charges fade out, whole text included, while the folder of votes fades in. The text
        // takes its alpha as a fraction, so 155 of 255 becomes about 0.61.
        DrawPicture("DescriptionOfChargesBox.png", 576, 6, 255 - a);
        if (chargeArea_ && a < 255) {
            chargeArea_->SetText(chargeText_);
            Varnix2DDrawOptions options;
            options.alpha = static_cast<float>(255 - a) / 255.0f;
            chargeArea_->Draw(&options);
        }
        DrawVotes(a);
        verdictButtons(255, true);
        DrawPicture("WhatIsYourVerdict.png", 301, 340);
        break;
    case JuryShowJurors:
        verdictButtons(255 - a, true);
        DrawPicture("WhatIsYourVerdict.png", 301, 340, 255 - a);
        // No highlight during the fade, since RegisterJuryControls offers the jurors from
        // JuryChooseJuror on. The first prompt sits at the same spot in both states and so does
        // not jump.
        jurorButtons(a, false);
        DrawPicture("ChooseFirstJuror.png", 303, 269, a);
        DrawPicture("HopeWillAgree.png", 305, 299, a);
        break;
    case JuryChooseJuror:
        jurorButtons(255, true);
        if (jurorsChosen_ == 0) DrawPicture("ChooseFirstJuror.png", 303, 269);
        if (jurorsChosen_ == 1) DrawPicture("ChooseSecondJuror.png", 294, 269);
        if (jurorsChosen_ == 2) DrawPicture("ChooseFinalJuror.png", 307, 270);
        DrawPicture("HopeWillAgree.png", 305, 299);
        break;
    default:
        break;
    }
    // Relies on the order of the enumerators: every state from JuryShowJurors on keeps the folder
    // at full strength. JuryVerdictChosen fades it in by itself.
    if (juryState_ >= JuryShowJurors) DrawVotes(255);
    if (juryState_ == JuryPollJuror && polled_ >= 0 && polled_ < T::JurorCount) {
        const bool notGuilty = jurorVerdicts_[polled_] != 0;
        if (verdictShown_) {
            const int* sign = T::JurorVerdictSigns[polled_][notGuilty ? 1 : 0];
            DrawPicture(notGuilty ? "NotGuilty.png" : "Guilty.png", sign[0], sign[1]);
        } else if (paying_ && payoutAreas_[polled_]) {
            // The amount is worked out again for display, and nothing is credited here. With a
            // case multiplier of 2 and a total bet of 30 a juror shows 60, or 120 when agreeing
            // with the player. The clamp keeps the index inside the table.
            const int heard = std::clamp(GetCasesHeard(), 1, T::CaseCount);
            const int64_t award = T::CaseMultiplier[heard - 1] * TotalBet();
            const bool agrees = static_cast<int32_t>(jurorVerdicts_[polled_]) == playerVerdict_;
            payoutAreas_[polled_]->SetText(std::to_string(agrees ? 2 * award : award));
            Varnix2DDrawOptions options;
            options.alpha = static_cast<float>(FadeAlpha(now, phaseStart_)) / 255.0f;
            payoutAreas_[polled_]->Draw(&options);
        }
    }
    const char* result = juryState_ == JuryMajority    ? "CongratsMajority.png"
                         : juryState_ == JuryUnanimous ? "CongratsAll.png"
                         : juryState_ == JuryNoMajority ? "Sorry.png"
                         : juryState_ == JuryDutyOver   ? "CongratsJuryDutyOver.png"
                                                        : nullptr;
    if (result) {
        static const int ResultAt[4][2] = {{119, 364}, {134, 363}, {101, 351}, {106, 363}};
        // The subtraction needs the four result states to be consecutive and in the order
        // majority, unanimous, no majority, duty over: JuryNoMajority gives row 2, at 101, 351.
        const int* at = ResultAt[juryState_ - JuryMajority];
        DrawPicture(result, at[0], at[1]);
        DrawPicture("ClickToContinue.png", 192, 513);
        if ((juryState_ == JuryNoMajority || juryState_ == JuryDutyOver) && totalArea_) {
            DrawPicture("TotalBonusAmount.png", 199, 237);
            totalArea_->SetText(std::to_string(bonusGameTotal_));
            totalArea_->Draw(nullptr);
        }
    }
    DrawPicture("Courtroom/BottomInfo.png", 7, 563);
    // The order must match bottomAreas_: credit, bet per line, total bet, bonus total.
    const int64_t values[4] = {creditMeter_, betPerLine_, TotalBet(), bonusGameTotal_};
    for (int k = 0; k < 4; ++k) {
        if (!bottomAreas_[k]) continue;
        bottomAreas_[k]->SetTextColour(VarnixColour(255.0f, 212.0f, 80.0f, 1.0f));
        bottomAreas_[k]->SetText(std::to_string(values[k]));
        bottomAreas_[k]->Draw(nullptr);
    }
}

void VideoSlotSivvermoor::RegisterJuryControls(uint32_t now) {
    if (!ControlRegistry::IsCollecting() || PlaysItself()) return;
    // The court's pictures lie on an 800 x 600 basis. The session's opening once faded in and a
    // case's end go on at a click anywhere; while a verdict is awaited, the two verdict buttons;
    // while a juror is to be chosen, each juror not yet chosen.
    auto area = [](float x, float y, float w, float h) {
        // Controls are registered in fractions of the screen: x 400, y 150, width 200, height 60
        // becomes 0.5, 0.25, 0.25, 0.1.
        return VarnixRect{x / 800.0f, y / 600.0f, w / 800.0f, h / 600.0f};
    };
    // Without its picture a button has no size, so nothing is registered for it.
    auto button = [&](const char* name, const char* image, const int* at) {
        const Varnix2DDrawableObject* p = Picture(image);
        if (!p) return;
        ControlRegistry::Register(this, name,
                                  area(static_cast<float>(at[0]), static_cast<float>(at[1]),
                                       static_cast<float>(p->GetWidth()), static_cast<float>(p->GetHeight())),
                                  p->GetTextureName());
    };
    const VarnixRect wholeScreen{0.0f, 0.0f, 1.0f, 1.0f};
    const Varnix2DDrawableObject* background = Picture("BackgroundUSE.jpg");
    const std::string backgroundTexture = background ? background->GetTextureName() : std::string();
    switch (juryState_) {
    case JuryCourtInSession:
        // Uses the same fade as the drawn "click to continue" sign, so the control appears when
        // the sign is fully visible.
        if (FadeAlpha(now, fadeStart_) >= 255) {
            const Varnix2DDrawableObject* p = Picture("ClickToContinue.png");
            ControlRegistry::Register(this, "Court in session", wholeScreen, p ? p->GetTextureName() : std::string());
        }
        break;
    case JuryAwaitVerdict:
        button("Guilty", "Guilty.png", T::GuiltyButton);
        button("Not guilty", "NotGuilty.png", T::NotGuiltyButton);
        break;
    case JuryChooseJuror:
        for (int j = 0; j < T::JurorCount; ++j) {
            if (chosen_[j]) continue;
            const int* r = T::JurorButtonRects[j];
            const Varnix2DDrawableObject* p = Picture("Juror" + std::to_string(T::JurorPictures[j]) + "Button.png");
            // The area comes from the table, so a juror is registered even without a picture, with
            // an empty texture name. Names count from 1 by seat, so seat 0 is "Juror 1" whatever
            // number its picture has.
            ControlRegistry::Register(this, "Juror " + std::to_string(j + 1),
                                      area(static_cast<float>(r[0]), static_cast<float>(r[1]), static_cast<float>(r[2]),
                                           static_cast<float>(r[3])),
                                      p ? p->GetTextureName() : std::string());
        }
        break;
    case JuryMajority:
    case JuryUnanimous:
    case JuryNoMajority:
    case JuryDutyOver:
        ControlRegistry::Register(this, "Case closed", wholeScreen, backgroundTexture);
        break;
    default:
        break;
    }
}
