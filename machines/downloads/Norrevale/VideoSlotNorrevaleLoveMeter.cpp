// VideoSlotNorrevale: the love-meter bonus game: its set-up, its states frame by frame (the host's
// intro, the girls, the line book, the reactions and the meter), the clicks, the award and its
// record, and the game played at once.
#include "machines/downloads/Norrevale/VideoSlotNorrevale.h"

#include "engine/Varnix2DDrawableObject.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "progress/StatsManager.h"

#include <algorithm>
#include <string>
#include <utility>

namespace T = VideoSlotNorrevaleTables;

namespace {

// Step times are in milliseconds. A step is taken on the first frame after more than this time has
// passed, and one at a time, so a slow frame rate slows the animation and skips no pictures.
constexpr uint32_t HeadBobStepMs = 83;
constexpr uint32_t PointStepMs = 100;
constexpr uint32_t RevealMs = 1000;
constexpr uint32_t BookStepMs = 67;
constexpr uint32_t ReactionStepMs = 83;
constexpr uint32_t HeartbeatStepMs = 83;
constexpr uint32_t TubeBreakStepMs = 67;
constexpr uint32_t EndMs = 2500;
constexpr int MusicFadeMs = 500;
constexpr uint32_t BlinkBaseMs = 6000;
constexpr uint32_t BlinkSpreadMs = 8000;
constexpr uint32_t BlinkMs = 75;

// The girl under a point of the 800 x 600 space, or -1.
int GirlAt(float px, float py) {
    // The rectangles are tested in order, so where two overlap the lower index wins.
    for (int g = 0; g < T::GirlCount; ++g) {
        const float(&r)[4] = T::GirlRects[g];
        if (IsPointInRect(px, py, r[0], r[1], r[2], r[3])) return g;
    }
    return -1;
}

// The offered line under a normalised point, or -1.
int OfferedLineAt(float x, float y) {
    for (int i = 0; i < T::OfferedLineCount; ++i) {
        const float(&r)[4] = T::OfferedLineRects[i];
        if (IsPointInRect(x, y, r[0], r[1], r[2], r[3])) return i;
    }
    return -1;
}

} // namespace

// Adds one for each nonzero entry, whatever its value.
int VideoSlotNorrevale::CountUsedLines() const {
    int n = 0;
    for (uint8_t used : usedLines_)
        n += used != 0;
    return n;
}

// The award is the girl's multiplier times the bet per line times the tier of the given meter. A
// multiplier of 3, a bet of 2 and a tier of 10 give 60. The multiplier is 64 bits wide, so the
// whole product is too.
int64_t VideoSlotNorrevale::AwardAtMeter(int32_t meter) const {
    const int girl = std::clamp<int32_t>(selectedGirl_, 0, T::GirlCount - 1);
    // The clamp above only keeps the index in range. Before a girl is chosen the multiplier is 1,
    // not that of the first girl.
    const int64_t multiplier = selectedGirl_ >= 0 ? girlMultipliers_[girl] : 1;
    return multiplier * betPerLine_ * T::MeterTier(meter);
}

// A meter of -1, left when it runs out, gives the empty frame 0, and a meter past the last frame
// stays on the last one.
int VideoSlotNorrevale::MeterFillFrame(int32_t meter) {
    return std::clamp<int32_t>(meter, 0, T::TubeFillFrames - 1);
}

// --- the game's pieces ---------------------------------------------------------------------------------------

void VideoSlotNorrevale::ShuffleGirlMultipliers() {
    // Starts from 1, 2, 3 and so on and only swaps entries afterwards, so each multiplier stays
    // present exactly once. A swap of an entry with itself changes nothing.
    for (int i = 0; i < T::MultiplierCount; ++i)
        girlMultipliers_[i] = i + 1;
    for (int k = 0; k < T::ShuffleSwaps; ++k) {
        const uint32_t a = RandomUInt32() % T::MultiplierCount;
        const uint32_t b = RandomUInt32() % T::MultiplierCount;
        std::swap(girlMultipliers_[a], girlMultipliers_[b]);
    }
}

// Draws a pickup line not used since the record was last cleared, marks it used and leaves it in
// drawnLine_. StartBonusGame does not clear the record, so it carries over from one bonus game to
// the next.
void VideoSlotNorrevale::PickUnusedLine() {
    // Once every line has been used the record is cleared. Without this the loop below would find
    // no free line and would not end.
    if (CountUsedLines() >= T::PickupLineCount)
        for (uint8_t& used : usedLines_)
            used = 0;
    uint32_t line = RandomUInt32() % T::PickupLineCount;
    while (usedLines_[line])
        line = RandomUInt32() % T::PickupLineCount;
    usedLines_[line] = 1;
    drawnLine_ = static_cast<int32_t>(line);
}

// Must follow each change of loveMeter_ that should count towards the award. The multiplier first
// enters when the reveal ends.
void VideoSlotNorrevale::UpdateAward() {
    bonusAward_ = AwardAtMeter(loveMeter_);
}

// --- the set-up ---------------------------------------------------------------------------------------------

void VideoSlotNorrevale::StartBonusGame() {
    // The session window is closed for the length of the game. Recording the round at the end
    // brings it back.
    if (StatsManager* stats = GetStatsManager()) stats->CloseSlotSessionWindow();
    bonusGameTotal_ = 0;
    ClearBonusAward();
    roundSettled_ = 0;
    ShuffleGirlMultipliers();
    loveMeter_ = T::StartingMeter;
    headBobFrame_ = 0;
    pointFrame_ = 0;
    selectedGirl_ = -1;
    chosenLineSlot_ = -1;
    // No girl is chosen yet, so the opening award has no multiplier. The cast makes the product 64
    // bits wide.
    bonusAward_ = static_cast<int64_t>(T::StartingTier) * betPerLine_;
    drawnLine_ = -1;
    headBobRising_ = 1;
    introSecondCue_ = 0;
    // PickUnusedLine marks each line as it is drawn, which keeps a line from being offered twice
    // until the record is cleared.
    for (int slot = 0; slot < T::OfferedLineCount; ++slot) {
        PickUnusedLine();
        offeredLines_[slot] = drawnLine_;
    }
    const uint32_t now = timeGetTime();
    blinkStart_ = blinkTimer_ = now;
    blinking_ = 0;
    girlReaction_ = 0;
    pulseCount_ = 0;
    meterDelta_ = 0;
    linesSpoken_ = 0;
    meterRose_ = 0;
    meterFell_ = 0;
    heartbeatFrame_ = 0;
    tubeBreakFrame_ = 0;
    bookY_ = T::BookHiddenY;
    // The intro measures its first head step from here.
    stateTimer_ = now;
    bonusState_ = LoveMeterIntro;
    if (VarnixSample* music = ownSamples_[SampleBonusMusic].get()) music->FadeIn(MusicFadeMs, 100, FadeInPlayLooped);
    ownSoundsPlayed_.Record(SampleBonusMusic);
    // The first cue starts together with the intro, which waits for it to finish before the host
    // begins to point.
    PlayVoiceCue(0, false);
    if (developerMode_)
        Platform::LogLine("Dev Mode: Norrevale love-meter bonus triggered: multipliers " +
                          std::to_string(girlMultipliers_[0]) + " " + std::to_string(girlMultipliers_[1]) + " " +
                          std::to_string(girlMultipliers_[2]));
}

// --- the frame ----------------------------------------------------------------------------------------------

void VideoSlotNorrevale::UpdateBonusGameScreen() {
    if (!IsBonusRunning()) return;
    if (PlaysItself()) {
        // The developer's insta-spin or auto play: the game plays itself out at once.
        PlayBonusAtOnce();
        EndBonusScreen();
        return;
    }
    const VarnixPoint mouse = GetMousePosition();
    UpdateLoveMeter(mouse.x, mouse.y);
}

// Runs one frame of the game. The intro leads to the choice of a girl, the reveal, the book coming
// up, the choice of a line, the book going down, the draw and the reaction. The reaction leads
// back to the book, to the full meter or to the end. The two choices are left by OnBonusClick and
// not by time, and the mouse position is normalised.
void VideoSlotNorrevale::UpdateLoveMeter(float mouseX, float mouseY) {
    if (!IsBonusRunning()) return;
    const uint32_t now = timeGetTime();
    switch (bonusState_) {
    case LoveMeterIntro:
        if (!introSecondCue_) {
            // The host bobs his head (0..9 and back) through his first line.
            if (now - stateTimer_ <= HeadBobStepMs) break;
            stateTimer_ = now;
            if (headBobRising_) {
                if (++headBobFrame_ > T::HeadBobFrames - 1) {
                    headBobFrame_ = T::HeadBobFrames - 1;
                    headBobRising_ = 0;
                    // The voice is tested only at the top of the bob, so pointing starts from the
                    // last head frame. While he still speaks, the head goes down and up again.
                    if (!VoicePlaying()) {
                        pointFrame_ = 0;
                        PlayVoiceCue(1, false);
                        introSecondCue_ = 1;
                    }
                }
            } else if (--headBobFrame_ < 0) {
                headBobFrame_ = 0;
                headBobRising_ = 1;
            }
        } else {
            // Then he points at the girls through his second.
            if (now - stateTimer_ <= PointStepMs) break;
            stateTimer_ = now;
            // The pointing plays once and holds its last frame. The counter is set back each time,
            // so the voice is tested again every step until it has ended.
            if (++pointFrame_ > T::PointFrames - 1) {
                pointFrame_ = T::PointFrames - 1;
                if (!VoicePlaying()) {
                    bonusState_ = LoveMeterChooseGirl;
                    selectedGirl_ = -1;
                }
            }
        }
        break;
    case LoveMeterChooseGirl: {
        const int girl = GirlAt(mouseX * Varnix2DDrawableObject::SpaceWidth, mouseY * Varnix2DDrawableObject::SpaceHeight);
        // The sound plays when the mouse comes onto a girl, not while it rests there. Moving off
        // sets -1, so coming back plays it again.
        if (girl >= 0 && girl != selectedGirl_) PlayOwn(SampleMouseOver);
        selectedGirl_ = girl;
        break;
    }
    case LoveMeterReveal:
        if (now - stateTimer_ <= RevealMs) break;
        bookY_ = T::BookHiddenY;
        // The reveal lasts at least a second and also waits for the cue begun by the click.
        if (VoicePlaying()) break;
        // This is the first award that includes the chosen girl's multiplier.
        UpdateAward();
        stateTimer_ = now;
        bonusState_ = LoveMeterBookUp;
        break;
    case LoveMeterBookUp:
        if (now - stateTimer_ <= BookStepMs) break;
        stateTimer_ = now;
        bookY_ -= T::BookStep;
        if (bookY_ <= T::BookShownY) {
            // The last step may pass the mark, so the position is set exactly before the line
            // choice begins.
            bookY_ = T::BookShownY;
            bonusState_ = LoveMeterChooseLine;
        }
        break;
    case LoveMeterBookDown:
        if (now - stateTimer_ <= BookStepMs) break;
        stateTimer_ = now;
        bookY_ += T::BookStep;
        if (bookY_ >= T::BookHiddenY) {
            bookY_ = T::BookHiddenY;
            // The line is spoken once the book is out of sight, and the next state waits for the
            // voice before the girl reacts.
            PlayPickupLine(offeredLines_[chosenLineSlot_], false);
            bonusState_ = LoveMeterReactionDraw;
        }
        break;
    case LoveMeterReactionDraw:
        if (!VoicePlaying()) DrawReaction(now);
        break;
    case LoveMeterReaction:
        // The step, the pulses, the way on, then the host's comment once the meter has stopped.
        if (now - stateTimer_ > ReactionStepMs) {
            stateTimer_ = now;
            StepReaction(now);
        }
        // StepReaction can end the game in reaction 1, and then neither the pulses nor the way on
        // may run.
        if (bonusState_ == LoveMeterReaction) {
            UpdatePulses(now);
            if (ReactionOver()) {
                // Reaction 7 goes on to the burst tube. The other reactions return to the book, or
                // end the game after the last line.
                if (girlReaction_ == 7) {
                    tubeBreakFrame_ = 0;
                    bonusState_ = LoveMeterFull;
                } else {
                    ContinueAfterReaction(now);
                }
            }
        }
        // Asked again on each frame of the reaction with the meter at rest, so a comment skipped
        // by one draw can still come on a later frame. Reaction 1 leaves meterDelta_ alone, so its
        // fall gets no comment here.
        if (meterDelta_ == 0) CommentOnMeter();
        break;
    case LoveMeterFull:
        if (now - stateTimer_ <= TubeBreakStepMs) break;
        stateTimer_ = now;
        if (++tubeBreakFrame_ > T::TubeBreakFrames - 1) {
            StopOwn(SampleHeartbeat);
            PlayVoiceCue(9, false);
            // The burst pays the full-meter tier. stateTimer_ was set a few lines above, so the
            // end screen's time counts from this frame.
            bonusAward_ = AwardAtMeter(T::FullMeter);
            bonusState_ = LoveMeterEnd;
        }
        break;
    case LoveMeterEnd:
        // The award screen stays for 2.5 seconds, or longer if the host is still speaking.
        if (now - stateTimer_ <= EndMs || VoicePlaying()) break;
        if (VarnixSample* music = ownSamples_[SampleBonusMusic].get())
            music->FadeOut(MusicFadeMs, music->GetVolume(), FadeEndStop);
        SettleRound();
        EndBonusScreen();
        // The screen has just been closed, so the blink below is not updated any more.
        return;
    default: // choosing a line waits for the click
        break;
    }
    if (IsBonusRunning() && bonusState_ != LoveMeterReaction) UpdateBlink(now);
}

// Handles the idle blink outside the reactions, while UpdatePulses drives the same fields during
// them.
void VideoSlotNorrevale::UpdateBlink(uint32_t now) {
    // The interval is drawn anew every frame.
    const uint32_t interval = BlinkBaseMs + RandomUInt32() % BlinkSpreadMs;
    if (blinking_) {
        if (now - blinkTimer_ > BlinkMs) blinking_ = 0;
    } else if (now - blinkStart_ > interval) {
        blinkStart_ = blinkTimer_ = now;
        blinking_ = 1;
    }
}

// --- the reactions ------------------------------------------------------------------------------------------

void VideoSlotNorrevale::DrawReaction(uint32_t now) {
    // The draw goes through a table, so an outcome's chance is the number of times it stands there
    // out of ReactionDrawCount.
    const int32_t drawn = T::ReactionDraws[RandomUInt32() % T::ReactionDrawCount];
    meterDelta_ = T::ReactionDeltas[drawn];
    // The reaction is chosen from where the meter would land, but the meter itself does not move
    // yet. StepReaction applies the change one point at a time.
    girlReaction_ = T::ReactionForTarget(loveMeter_ + meterDelta_, drawn);
    heartbeatFrame_ = 0;
    pulseCount_ = 0;
    // The reaction opens with a blink already showing. It is not counted in pulseCount_, which
    // starts at 0.
    blinking_ = 1;
    heartbeatTime_ = blinkStart_ = blinkTimer_ = stateTimer_ = now;
    if (meterDelta_ > 0) {
        // The heartbeat loops until CommentOnMeter or the end of the game stops it. A draw of 0
        // plays nothing and leaves both flags as they were.
        PlayOwnLooped(SampleHeartbeat);
        PlayOwn(SampleMeterUp);
        meterRose_ = 1;
    } else if (meterDelta_ < 0) {
        PlayOwn(SampleMeterDown);
        meterFell_ = 1;
    }
    bonusState_ = LoveMeterReaction;
    if (developerMode_)
        Platform::LogLine("Dev Mode: Norrevale line " + std::to_string(linesSpoken_) + " drew " +
                          std::to_string(drawn) + ", reaction " + std::to_string(girlReaction_) + " from meter " +
                          std::to_string(loveMeter_));
}

// Moves the meter one point and brings meterDelta_ one point nearer to 0. In reaction 2, a meter
// of 5 with a change of -2 reaches 3 after two calls. It returns false when there is nothing to
// apply, which is what ends the loop in PlayBonusAtOnce.
bool VideoSlotNorrevale::StepReaction(uint32_t now) {
    const bool rising = meterDelta_ > 0;
    const bool falling = meterDelta_ < 0;
    switch (girlReaction_) {
    case 1:
        // The meter runs out: the award falls to the lowest tier at 0, the game ends below it.
        if (loveMeter_ == 0) bonusAward_ = AwardAtMeter(0);
        // The drawn change is ignored and the meter falls all the way. From 2 it goes to 1, then
        // 0, and the third step sets the lowest award, leaves -1 and ends the game.
        if (--loveMeter_ < 0) {
            StopOwn(SampleHeartbeat);
            PlayVoiceCue(6, false);
            stateTimer_ = now;
            bonusState_ = LoveMeterEnd;
        }
        return true;
    case 2:
        if (!rising && !falling) return false;
        break;
    case 3:
    case 4:
        // In these reactions a rise stops one point short of the full meter, while a fall is
        // applied in full.
        if (!(rising && loveMeter_ < T::FullMeter - 1) && !falling) return false;
        break;
    case 5:
        // A fall is not applied.
        if (!(rising && loveMeter_ < T::FullMeter - 1)) return false;
        break;
    case 6:
        if (!rising) return false;
        break;
    case 7:
        // Reaction 7 may fill the meter but not go past it.
        if (!rising || loveMeter_ >= T::FullMeter) return false;
        break;
    default:
        return false;
    }
    if (rising) {
        ++loveMeter_;
        --meterDelta_;
    } else {
        --loveMeter_;
        ++meterDelta_;
    }
    // The award shown moves with each point, not once at the end.
    UpdateAward();
    return true;
}

// The pulse counts keep the pose on screen after the meter has stopped. With the shortest
// intervals in UpdatePulses, reactions 4, 5 and 6 last at least 3, 4 and 4.8 seconds.
bool VideoSlotNorrevale::ReactionOver() const {
    switch (girlReaction_) {
    case 2:
        // Needs three pulses at 950 ms apart, so this pose stays for just over 2.85 seconds.
        return meterDelta_ == 0 && pulseCount_ > 2;
    case 3:
        return meterDelta_ == 0;
    case 4:
        return meterDelta_ <= 0 && pulseCount_ >= 2;
    case 5:
        // Testing for 0 or less, not just 0, lets the reaction finish when a fall was drawn but
        // not applied.
        return meterDelta_ <= 0 && pulseCount_ >= 4;
    case 6:
        return meterDelta_ <= 0 && pulseCount_ >= 6;
    case 7:
        return loveMeter_ >= T::FullMeter || meterDelta_ == 0;
    default: // reaction 1 ends the game itself
        return false;
    }
}

void VideoSlotNorrevale::ContinueAfterReaction(uint32_t now) {
    // A fall reactions 5 and 6 did not apply is dropped.
    meterDelta_ = 0;
    stateTimer_ = now;
    // After the last line the award stands as the meter left it, and the end screen takes its time
    // from the stateTimer_ set above.
    if (linesSpoken_ >= T::MaxLinesSpoken) {
        bonusState_ = LoveMeterEnd;
        return;
    }
    PickUnusedLine();
    // Only the line just spoken is replaced. The other offers stay in their places for the next
    // turn.
    offeredLines_[std::clamp<int32_t>(chosenLineSlot_, 0, T::OfferedLineCount - 1)] = drawnLine_;
    bonusState_ = LoveMeterBookUp;
}

// Sets the rhythm of the girl's blink picture for the current reaction and counts the pulses that
// ReactionOver waits for. The interval runs from the start of one pulse to the start of the next,
// and length is how long each one shows.
void VideoSlotNorrevale::UpdatePulses(uint32_t now) {
    uint32_t interval = 0;
    uint32_t length = 75;
    bool repeats = true;
    switch (girlReaction_) {
    case 1:
        length = 600;
        // Without repeats, only the blink begun by DrawReaction shows, here for 600 ms, and
        // pulseCount_ stays at 0.
        repeats = false;
        break;
    case 2:
        interval = 950;
        length = 300;
        break;
    case 3:
        length = 275;
        repeats = false;
        break;
    case 4:
        // Gives 1500 to 3499 ms, drawn again on every frame, so pulses tend towards the short end.
        // The two cases below work in the same way.
        interval = 1500 + RandomUInt32() % 2000;
        break;
    case 5:
        interval = 1000 + RandomUInt32() % 2000;
        break;
    case 6:
        interval = 800 + RandomUInt32() % 800;
        break;
    default: // 7
        interval = 400;
        length = 50;
        break;
    }
    // The heartbeat picture has its own timer and wraps round after its last frame, apart from the
    // pulses.
    if (girlReaction_ >= 4 && now - heartbeatTime_ > HeartbeatStepMs) {
        heartbeatTime_ = now;
        heartbeatFrame_ = (heartbeatFrame_ + 1) % T::HeartbeatFrames;
    }
    if (blinking_) {
        if (now - blinkTimer_ > length) blinking_ = 0;
    } else if (repeats && now - blinkStart_ > interval) {
        blinkStart_ = blinkTimer_ = now;
        // Counted even when the pulse is not shown.
        ++pulseCount_;
        // The full meter's pulses count on, but only the first three show.
        blinking_ = girlReaction_ != 7 || pulseCount_ <= 3;
    }
}

void VideoSlotNorrevale::CommentOnMeter() {
    // Stopped before the draw below, so the heartbeat falls silent with the meter even when the
    // host says nothing.
    StopOwn(SampleHeartbeat);
    // An even draw: the host comments on the last fall, else on the last rise.
    if ((RandomUInt32() & 1u) != 0) return;
    // A pending fall goes first and only its own flag is cleared, so a rise noted earlier can
    // still be commented on by a later call. Each flag allows one comment.
    if (meterFell_) {
        static const int fallCues[3] = {4, 8, 6};
        PlayVoiceCue(fallCues[RandomUInt32() % 3], false);
        meterFell_ = 0;
    } else if (meterRose_) {
        static const int riseCues[4] = {5, 9, 7, 3};
        PlayVoiceCue(riseCues[RandomUInt32() % 4], false);
        meterRose_ = 0;
    }
}

// --- the clicks ---------------------------------------------------------------------------------------------

void VideoSlotNorrevale::BonusInputCallback(void* context, GUIEvent event) {
    static_cast<VideoSlotNorrevale*>(context)->OnBonusInput(event);
}

void VideoSlotNorrevale::OnBonusInput(const GUIEvent& event) {
    // The choice is made when the left button is let go, at the position the mouse has at that
    // moment.
    if (event.eventCode != GUIEventLeftReleased) return;
    const VarnixPoint mouse = GetMousePosition();
    OnBonusClick(mouse.x, mouse.y);
}

// Takes a normalised position. Neither choice leads to a state tested further down, so one click
// makes at most one choice.
void VideoSlotNorrevale::OnBonusClick(float x, float y) {
    if (!IsBonusRunning()) return;
    const uint32_t now = timeGetTime();
    if (bonusState_ == LoveMeterChooseGirl) {
        const int girl = GirlAt(x * Varnix2DDrawableObject::SpaceWidth, y * Varnix2DDrawableObject::SpaceHeight);
        if (girl >= 0) {
            selectedGirl_ = girl;
            PlayVoiceCue(2, false);
            currentVoiceFile_ = -1;
            stateTimer_ = now;
            bonusState_ = LoveMeterReveal;
            if (developerMode_)
                Platform::LogLine("Dev Mode: Norrevale girl " + std::to_string(girl) + " chosen, multiplier " +
                                  std::to_string(girlMultipliers_[girl]));
        }
    }
    if (bonusState_ == LoveMeterChooseLine) {
        const int slot = OfferedLineAt(x, y);
        if (slot >= 0) {
            // Counted at the click, so the line under way is already included when
            // ContinueAfterReaction compares with the limit.
            ++linesSpoken_;
            chosenLineSlot_ = slot;
            stateTimer_ = now;
            bonusState_ = LoveMeterBookDown;
        }
    }
    if (bonusState_ == LoveMeterIntro) {
        // A click skips the host's line.
        if (introSecondCue_) {
            // With the last pointing frame set and the voice stopped, the next intro step opens
            // the choice of a girl.
            pointFrame_ = T::PointFrames - 1;
            StopVoice();
        } else if (VoicePlaying()) {
            // Only the voice is cut. The head still has to reach the top of its bob before the
            // second cue begins.
            StopVoice();
        }
    }
}

// --- the end ------------------------------------------------------------------------------------------------

void VideoSlotNorrevale::SettleRound() {
    // Both ways of finishing come through here, the played game and the one played at once.
    roundSettled_ = 1;
    StopOwn(SampleHeartbeat);
    bonusGameTotal_ = bonusAward_;
    // The award waits for the evaluation of the spin that won the game (EvaluateScatters).
    AwardBonus();
    RecordBonusGame();
}

void VideoSlotNorrevale::RecordBonusGame() {
    // Rounds, total and largest into the record's block at 88, then the session window again.
    RecordBonusRoundAndShowStats();
}

// Steps through the same states as UpdateLoveMeter without its timers, starting from wherever the
// game stands, and settles the round itself. The caller then closes the screen.
void VideoSlotNorrevale::PlayBonusAtOnce() {
    // The choices not made yet are made as the developer's insta-spin makes them: the first girl, the
    // first offered line each time. The reactions are drawn as the game draws them and a reaction
    // under way is finished; nothing plays on the way.
    quiet_ = true;
    StopVoice();
    const uint32_t now = timeGetTime();
    // One pass handles one state, and a spoken line takes four. The guard puts an upper bound on
    // the loop.
    for (int guard = 0; guard < 1000 && IsBonusRunning(); ++guard) {
        switch (bonusState_) {
        case LoveMeterIntro:
        case LoveMeterChooseGirl:
            // A girl merely under the mouse does not count as chosen and is replaced by the first.
            selectedGirl_ = 0;
            currentVoiceFile_ = -1;
            bonusState_ = LoveMeterReveal;
            break;
        case LoveMeterReveal:
            bookY_ = T::BookHiddenY;
            UpdateAward();
            bonusState_ = LoveMeterBookUp;
            break;
        case LoveMeterBookUp:
        case LoveMeterChooseLine:
            // Goes straight to the book going down, so each line is counted once. A line the
            // player has already clicked enters at the next case and is not counted again.
            ++linesSpoken_;
            chosenLineSlot_ = 0;
            bonusState_ = LoveMeterBookDown;
            break;
        case LoveMeterBookDown:
            bookY_ = T::BookHiddenY;
            bonusState_ = LoveMeterReactionDraw;
            break;
        case LoveMeterReactionDraw:
            DrawReaction(now);
            break;
        case LoveMeterReaction:
            // The whole change is applied in this one pass. Reaction 1 leaves the loop by changing
            // the state, the others when StepReaction returns false.
            while (bonusState_ == LoveMeterReaction && StepReaction(now)) {
            }
            if (bonusState_ != LoveMeterReaction) break;
            // Drops the pending comments, so none is left over for the host.
            meterRose_ = meterFell_ = 0;
            if (girlReaction_ == 7) {
                tubeBreakFrame_ = 0;
                bonusState_ = LoveMeterFull;
            } else {
                ContinueAfterReaction(now);
            }
            break;
        case LoveMeterFull:
            tubeBreakFrame_ = T::TubeBreakFrames;
            // Set here as in the timed game, so both pay the same for a full meter.
            bonusAward_ = AwardAtMeter(T::FullMeter);
            bonusState_ = LoveMeterEnd;
            break;
        default: // the end
            SettleRound();
            break;
        }
    }
    // The music is stopped outright, without the fade the timed ending uses.
    StopOwn(SampleBonusMusic);
    StopVoice();
    // Cleared last, after the sounds are stopped, so that later play is heard again.
    quiet_ = false;
}
