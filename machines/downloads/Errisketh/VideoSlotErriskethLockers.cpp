// VideoSlotErrisketh: the locker bonus: the deal, the frame's steps (directions, picking, a door
// opening, the rest revealed, the end box), the clicks, the credit tokens and the round played at once.
#include "machines/downloads/Errisketh/VideoSlotErrisketh.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "progress/StatsManager.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotErriskethTables;

namespace {

// Turns a point of the pixel basis into fractions of the screen, which is what the sprites take:
// on a basis of 1024 x 768 the point 512, 384 becomes 0.5, 0.5.
VarnixPoint PixelPoint(const float (&p)[2]) {
    return VarnixPoint{p[0] / PixelBasisWidth, p[1] / PixelBasisHeight};
}

// The value stands on the locker's vertical centre line, moved up or down by an offset that
// depends on whether the locker's number, counted from 0, is even or odd.
VarnixPoint ValuePoint(int locker) {
    const float below = locker % 2 == 0 ? T::ValueOffsetEven : T::ValueOffsetOdd;
    return VarnixPoint{T::LockerCentres[locker][0] / PixelBasisWidth,
                       (T::LockerCentres[locker][1] + below) / PixelBasisHeight};
}

// Asks for the mouse position at the moment of the call. The hover in UpdateBonusGameScreen and
// the click in OnLockerInput both use it, so the lit locker and the clicked one are judged by the
// same rectangle.
bool MouseInLocker(int locker) {
    const VarnixPoint mouse = GetMousePosition();
    const float(&r)[4] = T::LockerRects[locker];
    return IsPointInRect(mouse.x, mouse.y, r[0] / PixelBasisWidth, r[1] / PixelBasisHeight, r[2] / PixelBasisWidth,
                         r[3] / PixelBasisHeight);
}

} // namespace

// --- the deal ---------------------------------------------------------------------------------------------

void VideoSlotErrisketh::StartBonusGame() {
    if (StatsManager* stats = GetStatsManager()) stats->CloseSlotSessionWindow();
    // Stays 0 until EnterEndBox works out the win.
    bonusGameTotal_ = 0;
    ClearBonusAward();
    const uint32_t now = timeGetTime();
    featureState_ = LockerDirections;
    lockersPicked_ = 0;
    int nerds = 0;
    // Counts the four nerd symbols together. Four or more on the reels give 4 picks, anything less
    // gives 3.
    for (int s = T::SymbolNerd1; s <= T::SymbolNerd4; ++s)
        nerds += CountSymbolOnReels(s, false);
    picksLeft_ = nerds > 3 ? 4 : 3;
    activeLocker_ = -1;

    // The four nerds, then six different prize pictures, then 100 swaps.
    for (int i = 0; i < T::NerdCount; ++i)
        lockerContents_[i] = i;
    // This number is drawn and dropped. Without the call, the draws that follow would each get a
    // different number of the sequence.
    RandomUInt32();
    // Indexed by the content number itself, so the first NerdCount entries go unused.
    bool used[T::PrizePictureCount + T::NerdCount] = {};
    for (int i = T::NerdCount; i < T::LockerCount; ++i) {
        int v = static_cast<int>(RandomUInt32() % T::PrizePictureCount) + T::NerdCount;
        // Draws again until the picture is new, so no prize appears twice. The loop can end only
        // if there are at least as many pictures as lockers without a nerd; more lockers would
        // need more pictures. A draw of 2 with four nerds gives content 6.
        while (used[v])
            v = static_cast<int>(RandomUInt32() % T::PrizePictureCount) + T::NerdCount;
        used[v] = true;
        lockerContents_[i] = v;
    }
    // A swap moves contents without adding or losing one, so after the shuffle each nerd is still
    // in exactly one locker. When i equals j nothing changes.
    for (int n = 0; n < 100; ++n) {
        const uint32_t i = RandomUInt32() % T::LockerCount;
        const uint32_t j = RandomUInt32() % T::LockerCount;
        std::swap(lockerContents_[i], lockerContents_[j]);
    }

    // Widened before the multiplication so that the product is formed in 64 bits.
    const int64_t totalBet = static_cast<int64_t>(betPerLine_) * linesPlayed_;
    for (int i = 0; i < T::LockerCount; ++i) {
        lockerOpened_[i] = false;
        lockerFrames_[i] = 0;
        lockerFrameTimes_[i] = now;
        lockerColours_[i] = static_cast<int32_t>(RandomUInt32() & 3u);
        // Nerds and prizes have tables of their own, with six and seven entries drawn. The value
        // does not depend on which nerd or picture it is. With 2 a line on 5 lines the total bet
        // is 10, so a table entry of 3 would be worth 30.
        const int32_t base = lockerContents_[i] < T::NerdCount ? T::NerdValues[RandomUInt32() % 6]
                                                               : T::PrizeValues[RandomUInt32() % 7];
        lockerValues_[i] = static_cast<int32_t>(base * totalBet);
        if (lockerValueTexts_[i]) lockerValueTexts_[i]->SetText(std::to_string(lockerValues_[i]));
        lockerValueSprites_[i].SetTextArea(lockerValueTexts_[i].get());
        lockerValueSprites_[i].SetPositionToPoint(ValuePoint(i));
        lockerValueSprites_[i].SetAlpha(1.0f);
        // Scale 0 keeps the value out of sight until StepLockerDoor grows it in the reveal.
        lockerValueSprites_[i].SetScale(0.0f);
    }

    bonusTotal_ = 0;
    // Stays 1 unless EnterEndBox finds all nerds rescued.
    bonusMultiplier_ = 1;
    for (bool& rescued : nerdRescued_)
        rescued = false;
    for (auto& movie : nerdInLockerVideos_)
        if (movie) {
            // Set back to the first frame, since the movie may have been left anywhere by an
            // earlier round.
            movie->ShowFrame(0);
            movie->Play(true);
        }
    promptSprite_.StopAlphaPulse();
    promptSprite_.SetPositionToPoint(PixelPoint(T::DirectionsPoint));
    promptSprite_.SetTexture(Image("BonusRound/Directions.png"));
    promptSprite_.SetAlpha(1.0f);
    ClearCreditTokens();
    if (VarnixSample* music = bonusMusic_.sample.get()) music->FadeIn(1000, 100, FadeInPlayLooped);
    // With no delay the first sound comes as soon as the clock has moved on; after that a random
    // delay is drawn each time.
    idleVoiceDelay_ = 0;
    lastIdleVoiceTime_ = now;
    blinkOn_ = false;
    blinkTime_ = now;
    DevLog("locker bonus triggered: " + std::to_string(picksLeft_) + " picks");
}

// --- the frame --------------------------------------------------------------------------------------------

void VideoSlotErrisketh::UpdateBonusGameScreen() {
    if (!IsBonusRunning()) return;
    if (PlaysItself()) {
        // The whole rest of the round runs within this one call, and the screen is closed after it
        // just as a click on the end box does.
        PlayBonusAtOnce();
        EndBonusScreen();
        return;
    }
    // Done before the state is looked at, so a token landing in this frame is already in
    // bonusTotal_, and its count holds back the end box.
    const int32_t tokensBusy = UpdateCreditTokens();
    promptSprite_.Update();
    for (auto& movie : nerdInLockerVideos_)
        if (movie) movie->Update();
    int32_t valuesBusy = 0;
    for (VarnixMovingTexture& sprite : lockerValueSprites_) {
        // Asked before Update, so a value that finishes growing in this frame still counts as busy
        // for it.
        if (sprite.IsAnimating()) ++valuesBusy;
        sprite.Update();
    }

    const uint32_t now = timeGetTime();
    switch (featureState_) {
    case LockerDirections:
        if (now - lastIdleVoiceTime_ > idleVoiceDelay_) {
            // Half the time a pounding on the lockers is heard, otherwise a random line of one of
            // the four nerds. The tables of lines differ in length, hence the limit for each nerd.
            if ((RandomUInt32() & 1u) == 0) {
                PlayOwn(lockerPoundSounds_[RandomUInt32() % T::LockerPoundSounds]);
            } else {
                const int k = static_cast<int>(RandomUInt32() & 3u);
                PlayOwn(nerdTrappedSounds_[k][RandomUInt32() % static_cast<uint32_t>(T::TrappedVoiceCounts[k])]);
            }
            lastIdleVoiceTime_ = now;
            // Gives 1000 to 2999 ms until the next sound.
            idleVoiceDelay_ = RandomUInt32() % 2000 + 1000;
        }
        break;
    case LockerPicking: {
        if (activeLocker_ == -1 && now - blinkTime_ > T::BlinkMs) {
            blinkOn_ = !blinkOn_;
            blinkTime_ = now;
        }
        // Kept so that the sound plays only when the mouse comes onto a different locker, not in
        // each frame it rests there.
        const int32_t before = activeLocker_;
        int hit = -1;
        for (int i = 0; i < T::LockerCount && hit < 0; ++i)
            if (!lockerOpened_[i] && MouseInLocker(i)) hit = i;
        if (hit >= 0) {
            activeLocker_ = hit;
            if (hit != before) PlayOwn(mouseOverSound_);
        } else if (activeLocker_ != -1) {
            // When the mouse leaves, the blinking starts again from the unlit phase with a full
            // interval ahead.
            blinkOn_ = false;
            blinkTime_ = now;
            activeLocker_ = -1;
        }
        break;
    }
    case LockerOpening: {
        const int h = activeLocker_;
        if (h < 0 || h >= T::LockerCount) break;
        // StepLockerDoor stops at OpenDoorFrame, so this is true from the frame after the door's
        // last step, and the result is settled once before the state changes.
        if (lockerFrames_[h] > T::OpenDoorFrame - 1) {
            // The door is open: a prize costs a pick; the picking goes on while picks remain and a nerd
            // is still shut in.
            if (lockerContents_[h] >= T::NerdCount) --picksLeft_;
            // Finding a nerd is free: from 3 picks, a nerd and then a prize leave 2. The round can
            // thus go on for more doors than it had picks.
            if (picksLeft_ > 0 && CountRescuedNerds() < T::NerdCount) {
                featureState_ = LockerPicking;
                activeLocker_ = -1;
                blinkOn_ = false;
                blinkTime_ = now;
                ShowPickPrompt();
            } else {
                // The token of the last door may still be flying; the reveal waits for it.
                BeginReveal(now);
            }
        } else if (now - lockerFrameTimes_[h] > T::DoorStepMs) {
            StepLockerDoor(h, now, false);
        }
        break;
    }
    case LockerRevealing: {
        // Everything that still moves is counted: tokens, growing values and, below, doors not
        // fully open. The end box cannot come before the last token has been added to the total.
        int32_t busy = tokensBusy + valuesBusy;
        for (int i = 0; i < T::LockerCount; ++i) {
            // Lockers the player opened are passed over; only the others are shown now.
            if (lockerOpened_[i] || lockerFrames_[i] >= T::OpenDoorFrame) continue;
            ++busy;
            // Both times are unsigned 32-bit values, so the difference stays right when the
            // millisecond clock wraps round to 0.
            if (now - lockerFrameTimes_[i] > T::DoorStepMs) StepLockerDoor(i, now, true);
        }
        // The timer is pushed on as long as anything moves, so the rest of RevealRestMs counts
        // from the last movement and not from the start of the reveal.
        if (busy != 0)
            stateTimer_ = now;
        else if (now - stateTimer_ > T::RevealRestMs)
            EnterEndBox();
        break;
    }
    default:
        break;
    }
}

// Moves one door on by one frame. The value is dealt with when the door leaves TokenFrame, the
// nerd when it arrives at OpenDoorFrame. A picked door sends a token and can rescue; a revealed
// one only shows its value.
void VideoSlotErrisketh::StepLockerDoor(int locker, uint32_t now, bool revealing) {
    // Tested before the frame goes up, so a door still at TokenFrame has not sent its token yet.
    // PlayBonusAtOnce relies on this when it decides whether to add the value itself.
    if (lockerFrames_[locker] == T::TokenFrame) {
        if (revealing) {
            // Shown, not won.
            lockerValueSprites_[locker].ScaleFromTo(0.0f, T::ValueScale, T::ValueGrowMs);
        } else {
            SpawnCreditToken(T::LockerCentres[locker][0] / PixelBasisWidth,
                             T::LockerCentres[locker][1] / PixelBasisHeight, false, lockerValues_[locker], 0);
        }
    }
    // The cap makes OpenDoorFrame the resting frame that the callers test for.
    lockerFrames_[locker] = std::min(lockerFrames_[locker] + 1, T::OpenDoorFrame);
    // A nerd behind a door that is merely revealed does not count as rescued, so the reveal cannot
    // bring the multiplier.
    if (!revealing && lockerFrames_[locker] == T::OpenDoorFrame && lockerContents_[locker] < T::NerdCount) {
        const int nerd = lockerContents_[locker];
        nerdRescued_[nerd] = true;
        PlayOwn(nerdRescuedSounds_[nerd][RandomUInt32() % static_cast<uint32_t>(T::RescuedVoiceCounts[nerd])]);
    }
    lockerFrameTimes_[locker] = now;
}

// Setting the picks to 0 takes the remaining check marks off the screen, and giving all doors the
// same time makes those left open in step.
void VideoSlotErrisketh::BeginReveal(uint32_t now) {
    picksLeft_ = 0;
    PlayOwn(openLockerSound_);
    featureState_ = LockerRevealing;
    for (uint32_t& time : lockerFrameTimes_)
        time = now;
    stateTimer_ = now;
}

// Must be entered with bonusTotal_ complete, since the win is worked out here once. The frame's
// path waits for the tokens to land; PlayBonusAtOnce adds their amounts first.
void VideoSlotErrisketh::EnterEndBox() {
    featureState_ = LockerEndBox;
    if (CountRescuedNerds() == T::NerdCount) {
        // The remainder runs from 0 to AllRescuedMultipliers - 1, so the smallest multiplier is
        // MinAllRescuedMultiplier and the largest is that plus AllRescuedMultipliers - 1.
        bonusMultiplier_ = static_cast<int32_t>(RandomUInt32() % T::AllRescuedMultipliers) + T::MinAllRescuedMultiplier;
        ShowEndBoxAllRescued();
    } else {
        bonusMultiplier_ = 1;
        ShowEndBox();
    }
    // Widened first so that the multiplied win is formed in 64 bits.
    bonusGameTotal_ = static_cast<int64_t>(bonusTotal_) * bonusMultiplier_;
    if (endTotalText_) endTotalText_->SetText(std::to_string(bonusTotal_));
    if (endMultiplierText_) endMultiplierText_->SetText(std::to_string(bonusMultiplier_) + ":");
    if (endWinText_) endWinText_->SetText(std::to_string(bonusGameTotal_));
    DevLog("locker bonus won " + std::to_string(bonusTotal_) + " x " + std::to_string(bonusMultiplier_));
}

void VideoSlotErrisketh::SettleLockerBonus() {
    // Set before the rest, so a further click finds no locker state to act on and the round is not
    // settled twice.
    featureState_ = FeatureIdle;
    if (VarnixSample* music = bonusMusic_.sample.get())
        if (music->IsPlaying() && !music->IsFadingOut()) music->FadeOut(1000, -1, FadeEndStop);
    // Rounds, total and largest into the record's block at 88, then the session window again.
    RecordBonusRoundAndShowStats();
    // The win waits for the evaluation of the spin that won the round (EvaluateScatters).
    AwardBonus();
}

// --- the clicks -------------------------------------------------------------------------------------------

void VideoSlotErrisketh::LockerInputCallback(void* context, GUIEvent event) {
    // The context is the object that LoadBonusAssets gave to SetCallback, so the cast is back to
    // the type it had.
    static_cast<VideoSlotErrisketh*>(context)->OnLockerInput(event);
}

void VideoSlotErrisketh::OnLockerInput(GUIEvent event) {
    // Only the release of the left button acts, so one press and release makes one step.
    if (event.eventCode != GUIEventLeftReleased) return;
    switch (featureState_) {
    case LockerDirections:
        featureState_ = LockerPicking;
        activeLocker_ = -1;
        ShowPickPrompt();
        break;
    case LockerPicking:
        for (int i = 0; i < T::LockerCount; ++i) {
            // An opened locker is passed over even under the mouse, and a click beside all doors
            // leaves the state as it is.
            if (lockerOpened_[i] || !MouseInLocker(i)) continue;
            featureState_ = LockerOpening;
            HidePickPrompt();
            ++lockersPicked_;
            if (developerMode_) Platform::LogLine("Dev Mode: Errisketh locker " + std::to_string(i + 1) + " picked");
            PlayOwn(openLockerSound_);
            // Tells UpdateBonusGameScreen which door to step while the state is LockerOpening.
            activeLocker_ = i;
            // Marked at the click rather than when the door stands open, which takes the locker
            // out of the hover, the blinking, further picks and the later reveal.
            lockerOpened_[i] = true;
            lockerFrameTimes_[i] = timeGetTime();
            // Leaves the loop over the lockers, so one click opens one locker.
            break;
        }
        break;
    case LockerEndBox:
        // The win is settled before the screen is closed, the same order as in the round played at
        // once.
        SettleLockerBonus();
        EndBonusScreen();
        break;
    default:
        break;
    }
}

// --- prompts ----------------------------------------------------------------------------------------------

void VideoSlotErrisketh::ShowPickPrompt() {
    if (developerMode_) Platform::LogLine("Dev Mode: Errisketh locker pick, " + std::to_string(picksLeft_) + " left");
    // The first prompt of a round is "PickALocker", as "another" would make no sense yet. After a
    // pick, one of the three is drawn.
    uint32_t choice = 0;
    if (lockersPicked_ > 0) choice = RandomUInt32() % 3;
    // The pulse of the previous prompt is ended before the texture and the alpha are changed.
    promptSprite_.StopAlphaPulse();
    if (choice == 1) {
        promptSprite_.SetTexture(Image("BonusRound/PickAnotherLocker.png"));
        promptSprite_.SetPositionToPoint(PixelPoint(T::PickAnotherLockerPoint));
    } else if (choice == 2) {
        promptSprite_.SetTexture(Image("BonusRound/ChooseALocker.png"));
        promptSprite_.SetPositionToPoint(PixelPoint(T::ChooseALockerPoint));
    } else {
        promptSprite_.SetTexture(Image("BonusRound/PickALocker.png"));
        promptSprite_.SetPositionToPoint(PixelPoint(T::PickALockerPoint));
    }
    promptSprite_.PulseAlpha(0.0f, 1.0f, T::PromptFadeMs, T::PromptFadeMs, T::PromptFadeMs, true, 0);
}

// Fades from the alpha the pulse has just reached, so the prompt does not jump to full strength
// before it goes.
void VideoSlotErrisketh::HidePickPrompt() {
    promptSprite_.StopAlphaPulse();
    promptSprite_.FadeFromTo(promptSprite_.GetAlpha(), 0.0f, T::PromptFadeMs);
}

// Takes over the prompt sprite for the box. DrawBonusGameScreen reads this sprite's alpha for the
// win text as well.
void VideoSlotErrisketh::ShowEndBox() {
    promptSprite_.StopAlphaPulse();
    promptSprite_.SetTexture(Image("BonusRound/EndBox1.png"));
    promptSprite_.SetPositionToPoint(PixelPoint(T::EndBoxPoint));
    promptSprite_.FadeFromTo(0.0f, 1.0f, T::PromptFadeMs);
}

// Differs from ShowEndBox in its image alone; the added total and multiplier are drawn by
// DrawBonusGameScreen.
void VideoSlotErrisketh::ShowEndBoxAllRescued() {
    promptSprite_.StopAlphaPulse();
    promptSprite_.SetTexture(Image("BonusRound/EndBox2.png"));
    promptSprite_.SetPositionToPoint(PixelPoint(T::EndBoxPoint));
    promptSprite_.FadeFromTo(0.0f, 1.0f, T::PromptFadeMs);
}

// Reaching NerdCount ends the picking early, brings the multiplier and selects the fuller end box.
int32_t VideoSlotErrisketh::CountRescuedNerds() const {
    int32_t n = 0;
    for (bool rescued : nerdRescued_)
        n += rescued ? 1 : 0;
    return n;
}

// --- credit tokens ----------------------------------------------------------------------------------------

void VideoSlotErrisketh::SpawnCreditToken(float x, float y, bool withColon, int32_t amount, int32_t delayMs) {
    auto token = std::make_unique<ErriskethCreditToken>();
    // Each token has its own text area, because a new door can send one while an earlier token is
    // still flying.
    token->textArea = std::make_unique<VarnixTextArea>();
    token->textArea->Create(T::TextAreaRect[0] / PixelBasisWidth, T::TextAreaRect[1] / PixelBasisHeight,
                            T::TextAreaRect[2] / PixelBasisWidth, T::TextAreaRect[3] / PixelBasisHeight);
    token->textArea->SetFont(bonusFont_.get());
    token->textArea->SetAlignment(TextAlignCentre | TextAlignMiddle);
    token->textArea->SetText(std::to_string(amount) + (withColon ? ":" : ""));
    token->sprite.SetTextArea(token->textArea.get());
    token->sprite.SetPosition(x, y);
    // Invisible at first; UpdateCreditTokens starts the growth once the delay is over.
    token->sprite.SetScale(0.0f);
    token->sprite.SetAlpha(1.0f);
    // Heard at once, whatever delayMs says; the delay holds back only the picture.
    PlayCreditsSound(amount);
    const uint32_t now = timeGetTime();
    token->state = ErriskethCreditToken::Waiting;
    token->amount = amount;
    token->withColon = withColon;
    token->startTime = now;
    token->delayMs = delayMs;
    token->createdTime = now;
    // The vector holds pointers, so the tokens stay where they are in memory when it grows, and
    // each sprite's pointer to its text area keeps its meaning.
    creditTokens_.push_back(std::move(token));
}

// Takes each token from Waiting through Growing to Flying and adds its amount on landing. A moving
// token counts twice, as animating and as not done, so the result says only whether it is zero or
// not.
int32_t VideoSlotErrisketh::UpdateCreditTokens() {
    const uint32_t now = timeGetTime();
    int32_t busy = 0;
    size_t i = 0;
    while (i < creditTokens_.size()) {
        ErriskethCreditToken& token = *creditTokens_[i];
        if (token.sprite.IsAnimating()) ++busy;
        if (token.state != ErriskethCreditToken::Done) ++busy;
        token.sprite.Update();
        bool removed = false;
        switch (token.state) {
        case ErriskethCreditToken::Waiting:
            // A negative delay is treated as 0; without the max it would turn into a huge unsigned
            // number and the token would never start.
            if (now - token.startTime > static_cast<uint32_t>(std::max(token.delayMs, 0))) {
                token.state = ErriskethCreditToken::Growing;
                token.sprite.ScaleFromTo(0.0f, 1.0f, T::TokenGrowMs);
            }
            break;
        case ErriskethCreditToken::Growing:
            // Once it has grown, shrinking or growing to the flying scale and moving to the total
            // take the same time, so both end together.
            if (!token.sprite.IsAnimating()) {
                token.state = ErriskethCreditToken::Flying;
                token.sprite.ScaleFromTo(1.0f, T::TokenFlyScale, T::TokenFlyMs);
                token.sprite.MoveToPoint(PixelPoint(T::BonusTotalPoint), T::TokenFlyMs);
            }
            break;
        case ErriskethCreditToken::Flying:
            if (!token.sprite.IsAnimating()) {
                token.state = ErriskethCreditToken::Done;
                // The amount counts from the landing on, which is why the total on the screen
                // rises as the token reaches it.
                bonusTotal_ += token.amount;
                // Deletes the token that the reference above names, so it must not be touched
                // after this. A token is removed as soon as it is Done, so the first one found is
                // this one.
                RemoveFinishedCreditToken();
                removed = true;
            }
            break;
        default:
            break;
        }
        // After a removal the next token has slid into position i, so moving on would leave it out
        // for this frame.
        if (!removed) ++i;
    }
    return busy;
}

void VideoSlotErrisketh::RemoveFinishedCreditToken() {
    for (auto it = creditTokens_.begin(); it != creditTokens_.end(); ++it)
        if ((*it)->state == ErriskethCreditToken::Done) {
            (*it)->sprite.SetTextArea(nullptr);
            creditTokens_.erase(it);
            // Returns at once, because the erase has made the loop's iterator invalid.
            return;
        }
}

// Drops tokens without adding their amounts; PlayBonusAtOnce therefore counts them before it calls
// this.
void VideoSlotErrisketh::ClearCreditTokens() {
    for (auto& token : creditTokens_)
        token->sprite.SetTextArea(nullptr);
    creditTokens_.clear();
}

void VideoSlotErrisketh::PlayCreditsSound(int32_t value) {
    int32_t largest = 0;
    // The scale is the best of all lockers in this deal, opened or not, so the same amount can
    // sound different in another round.
    for (int32_t v : lockerValues_)
        largest = std::max(largest, v);
    int index = 0;
    // Works in floating point and cuts off the fraction: 30 where the largest is 60 gives 2. The
    // largest value itself gives 4, which the next line holds within the table.
    if (largest > 0) index = static_cast<int>(4.0 * value / largest);
    index = std::min(std::max(index, 0), T::CreditsSounds - 1);
    PlayOwn(creditsSounds_[index]);
}

// --- the round played at once -------------------------------------------------------------------------------

void VideoSlotErrisketh::PlayBonusAtOnce() {
    // Each pass takes one step: the directions passed, a pick made on the first unopened locker, the door
    // under way opened, the tokens in flight counted, the rest revealed, the end box passed.
    const uint32_t now = timeGetTime();
    // Can take over from any state the round is in. With ten lockers at two passes each, plus
    // directions, reveal and end box, 23 passes are enough, so the limit of 64 only guards against
    // a state that does not move on.
    for (int guard = 0; guard < 64 && IsBonusRunning(); ++guard) {
        switch (featureState_) {
        case LockerDirections:
            featureState_ = LockerPicking;
            activeLocker_ = -1;
            break;
        case LockerPicking: {
            int locker = -1;
            // Taking the first shut locker favours nothing, as the contents were shuffled in the
            // deal.
            for (int i = 0; i < T::LockerCount && locker < 0; ++i)
                if (!lockerOpened_[i]) locker = i;
            if (locker < 0) {
                BeginReveal(now);
                break;
            }
            featureState_ = LockerOpening;
            ++lockersPicked_;
            activeLocker_ = locker;
            lockerOpened_[locker] = true;
            // Starts the door at frame 0, so the next pass sees a value not yet collected and adds
            // it.
            lockerFrames_[locker] = 0;
            break;
        }
        case LockerOpening: {
            const int h = activeLocker_;
            // A door that has not reached its value's frame yet collects it now; one past it has sent
            // its token, counted below.
            if (lockerFrames_[h] <= T::TokenFrame) bonusTotal_ += lockerValues_[h];
            // Put straight to the last frame, without StepLockerDoor, so no token is sent for a
            // value just added.
            lockerFrames_[h] = T::OpenDoorFrame;
            // The same rule as in the frame's path: a nerd is free, a prize costs a pick. That
            // path charges the pick only as it leaves LockerOpening, so a door taken over halfway
            // is not charged twice.
            if (lockerContents_[h] < T::NerdCount) nerdRescued_[lockerContents_[h]] = true;
            else --picksLeft_;
            if (picksLeft_ > 0 && CountRescuedNerds() < T::NerdCount) {
                featureState_ = LockerPicking;
                activeLocker_ = -1;
            } else {
                BeginReveal(now);
            }
            break;
        }
        case LockerRevealing:
            for (int i = 0; i < T::LockerCount; ++i)
                if (!lockerOpened_[i]) {
                    lockerFrames_[i] = T::OpenDoorFrame;
                    // The value gets its final size at once, where the frame's path would let it
                    // grow.
                    lockerValueSprites_[i].SetScale(T::ValueScale);
                }
            // The tokens still on their way are counted once.
            for (auto& token : creditTokens_)
                if (token->state != ErriskethCreditToken::Done) bonusTotal_ += token->amount;
            // Done after the amounts were added, so no token can land later and be counted a
            // second time.
            ClearCreditTokens();
            EnterEndBox();
            break;
        case LockerEndBox:
            SettleLockerBonus();
            break;
        default:
            // Any other state has no step to take, so the feature is set to idle.
            featureState_ = FeatureIdle;
            break;
        }
    }
}
