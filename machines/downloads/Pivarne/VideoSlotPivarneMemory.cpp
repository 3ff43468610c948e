// VideoSlotPivarne: the note memory game on its own screen, and its award of free spins.
#include "machines/downloads/Pivarne/VideoSlotPivarne.h"

#include "engine/ControlRegistry.h"
#include "engine/MouseCursor.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/Varnix2DDrawableObject.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "progress/StatsManager.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotPivarneTables;

namespace {

// The height, in screen units, of the area registered for a bar's click: from the top of its lit
// picture down over the bar.
constexpr float BarClickHeight = 120.0f / 600.0f;

// The unsigned subtraction stays right when the millisecond clock wraps round to zero: from
// 0xFFFFFF00 to 0x00000100 it gives 512. The wait is over only once more than ms has passed, not
// at exactly ms.
bool MemoryWaited(uint32_t since, uint32_t ms) {
    return timeGetTime() - since > ms;
}

} // namespace

// Resets the whole state of the game after the base class has started the screen, then waits on
// the instructions for a click. The session window and the mouse cursor are hidden here and
// brought back by AwardMemoryGame.
void VideoSlotPivarne::StartBonusGame() {
    VideoSlotMachine::StartBonusGame();
    stage_ = StageInstructions;
    if (StatsManager* stats = GetStatsManager()) stats->CloseSlotSessionWindow();
    if (MouseCursor* cursor = GetMouseCursor()) cursor->SetVisible(false);
    const uint32_t now = timeGetTime();
    blink_ = true;
    blinkTime_ = now;
    noteSounding_ = false;
    noteStart_ = now;
    phaseTime_ = now;
    freeSpinMultiplier_ = 1;
    noteIndex_ = 0;
    // Has to be set before BuildNoteSequence, which draws as many notes as this says. The sequence
    // must hold at least one note, as sequence_[0] is read without a test.
    sequenceLength_ = 1;
    sequence_.clear();
    BuildNoteSequence();
    if (ambience_) ambience_->FadeIn(500, 100, FadeInPlayLooped);
    if (developerMode_)
        Platform::LogLine("Dev Mode: Pivarne memory game triggered, first note " + std::to_string(sequence_[0] + 1));
}

void VideoSlotPivarne::BuildNoteSequence() {
    // This draw is thrown away. Removing it would shift the random numbers that the notes are made
    // from.
    RandomUInt32();
    sequence_.clear();
    // The low three bits give a bar from 0 to 7: a draw of 29 gives 5, which the log and the sound
    // files count as 6.
    for (int n = 0; n < sequenceLength_; ++n)
        sequence_.push_back(static_cast<int32_t>(RandomUInt32() & 7u));
}

// Called when a sequence has been repeated, while noteIndex_ still holds the number of notes
// struck, so callers must reset the index afterwards. After the first round it is 1 and the new
// note copies the first: 5 becomes 5, 5. From the next round on the new note is random. The draw
// is made in both cases.
void VideoSlotPivarne::AppendNote() {
    const int32_t x = static_cast<int32_t>(RandomUInt32() & 7u);
    sequence_.push_back(noteIndex_ == 1 && !sequence_.empty() ? sequence_.front() : x);
}

// Both ends of a range belong to the bar, and the lower bar wins where two ranges meet. Between
// the ranges the result is -1, which OnBonusClick treats as no strike.
int VideoSlotPivarne::FindBarAt(float x) {
    for (int bar = 0; bar < T::BarCount; ++bar)
        if (x >= T::BarRanges[bar][0] && x <= T::BarRanges[bar][1]) return bar;
    return -1;
}

void VideoSlotPivarne::PlayNote(int bar) {
    const std::string file = Sound("Bonus/ZelkNote" + std::to_string(bar + 1) + ".ogg");
    lastPlayedSound_ = file;
    // Replacing the sample destroys the one before it, so a single note is held at a time.
    note_ = std::make_unique<VarnixSample>();
    note_->OpenStreamString(file, SoundGroupEffects);
    note_->Play(100);
}

// The context is the machine itself, handed over when the handler was made in LoadStep. Only the
// release of the left button counts.
void VideoSlotPivarne::BonusInputCallback(void* context, GUIEvent event) {
    if (context && event.eventCode == GUIEventLeftReleased) static_cast<VideoSlotPivarne*>(context)->OnBonusClick();
}

// Clicks count in three stages only. While notes are played, the mallet falls or a verdict is
// shown they are ignored, so a second click can't change the bar already struck.
void VideoSlotPivarne::OnBonusClick() {
    switch (stage_) {
    case StageInstructions:
        stage_ = StagePlaySequence;
        // The first note is started here, so the flag and noteStart_ must be set as if the update
        // had played it; the update then waits for its end.
        noteSounding_ = true;
        noteIndex_ = 0;
        PlayNote(sequence_[0]);
        noteStart_ = timeGetTime();
        break;
    case StageAwaitStrike: {
        const float x = GetMousePosition().x;
        const int bar = FindBarAt(x);
        if (bar < 0) break;
        if (developerMode_)
            Platform::LogLine("Dev Mode: Pivarne memory game: bar " + std::to_string(bar + 1) + " struck");
        stage_ = StageStrike;
        // During a strike this flag tells its two halves apart: false while the mallet falls, true
        // once the bar's note sounds.
        noteSounding_ = false;
        struckBar_ = bar;
        strikeX_ = x;
        if (malletMovie_) {
            malletMovie_->ShowFrame(0);
            malletMovie_->Play(false);
        }
        break;
    }
    case StageAward:
        AwardMemoryGame();
        break;
    default:
        break;
    }
}

// Moves the game on by the clock. A sequence is played note by note with gaps, then each strike is
// awaited, shown and judged. A full match lengthens the sequence, while a wrong bar or a timeout
// ends the game, and both endings go through StageAward.
void VideoSlotPivarne::UpdateBonusGameScreen() {
    if (MemoryWaited(blinkTime_, T::BlinkMs)) {
        blink_ = !blink_;
        blinkTime_ = timeGetTime();
    }
    // The developer's insta-spin and auto play play the game themselves.
    if (developerMode_ && (instaSpin_ || autoPlay_)) {
        PlayMemoryStepAtOnce();
        return;
    }
    const uint32_t now = timeGetTime();
    switch (stage_) {
    case StagePlaySequence:
        if (noteSounding_) {
            if (!MemoryWaited(noteStart_, T::NoteMs)) break;
            ++noteIndex_;
            noteSounding_ = false;
            if (noteIndex_ >= sequenceLength_) {
                stage_ = StageAwaitStrike;
                noteIndex_ = 0;
                if (developerMode_)
                    Platform::LogLine("Dev Mode: Pivarne memory game: strike the " + std::to_string(sequenceLength_) +
                                      " notes");
            }
            // Starts the gap before the next note or, after the last one, the time allowed for the
            // first strike.
            phaseTime_ = now;
        } else if (MemoryWaited(phaseTime_, T::NoteGapMs)) {
            if (developerMode_)
                Platform::LogLine("Dev Mode: Pivarne memory game: note " + std::to_string(noteIndex_ + 1) + " of " +
                                  std::to_string(sequenceLength_));
            PlayNote(sequence_[static_cast<size_t>(noteIndex_)]);
            noteSounding_ = true;
            noteStart_ = now;
        }
        break;
    case StageAwaitStrike:
        // The time is counted anew for each strike, since phaseTime_ is set again after a right
        // note. Running out of it ends the game like a wrong bar.
        if (MemoryWaited(phaseTime_, T::StrikeTimeoutMs)) {
            stage_ = StageWrong;
            stateTimer_ = now;
            PlayOwn(wrongSound_.get(), Sound("Bonus/ZelkWrong.ogg"));
        }
        break;
    case StageStrike:
        // The note waits for the mallet movie to finish; without a movie it sounds at the next
        // update.
        if (!noteSounding_) {
            if (malletMovie_) malletMovie_->Update();
            if (malletMovie_ && malletMovie_->IsPlaying()) break;
            PlayNote(struckBar_);
            noteSounding_ = true;
            noteStart_ = now;
        } else if (MemoryWaited(noteStart_, T::NoteMs)) {
            noteSounding_ = false;
            if (developerMode_)
                Platform::LogLine(std::string("Dev Mode: Pivarne memory game: ") +
                                  (struckBar_ == sequence_[static_cast<size_t>(noteIndex_)] ? "right" : "wrong") +
                                  " note");
            // Judged only after the struck note has sounded for its full time. Here noteIndex_ is
            // the position within the sequence, and struckBar_ was fixed at the click.
            if (struckBar_ == sequence_[static_cast<size_t>(noteIndex_)]) {
                ++noteIndex_;
                if (noteIndex_ < sequenceLength_) {
                    stage_ = StageAwaitStrike;
                    phaseTime_ = now;
                } else {
                    // Raised before the test, so the number of sequences repeated is
                    // sequenceLength_ - 1 in every ending. After the longest sequence it stands at
                    // MaxSequence + 1.
                    ++sequenceLength_;
                    if (sequenceLength_ <= T::MaxSequence) {
                        stage_ = StageCorrect;
                        PlayOwn(correctSound_.get(), Sound("Bonus/ZelkCorrect.ogg"));
                    } else {
                        stage_ = StageComplete;
                        PlayOwn(bonusComplete_.get(), Sound("Bonus/ZelkBonusComplete.ogg"));
                    }
                    stateTimer_ = now;
                }
            } else {
                PlayOwn(wrongSound_.get(), Sound("Bonus/ZelkWrong.ogg"));
                stage_ = StageWrong;
                stateTimer_ = now;
            }
        }
        break;
    case StageWrong:
    case StageComplete:
        if (GetTimeInState() > T::VerdictMs) {
            stage_ = StageAward;
            stateTimer_ = now;
            if (developerMode_)
                Platform::LogLine("Dev Mode: Pivarne memory game over, " + std::to_string(sequenceLength_ - 1) +
                                  " sequences repeated");
        }
        break;
    case StageCorrect:
        if (GetTimeInState() > T::VerdictMs) {
            // Must come before noteIndex_ is cleared, because AppendNote reads it. It also brings
            // the sequence back up to sequenceLength_, which was raised at the last right note.
            AppendNote();
            stage_ = StagePlaySequence;
            noteIndex_ = 0;
            noteSounding_ = true;
            PlayNote(sequence_[0]);
            noteStart_ = now;
        }
        break;
    case StageAward:
        // The award goes on by itself after this time if no click has taken it first.
        if (GetTimeInState() > T::AwardShownMs) AwardMemoryGame();
        break;
    default:
        break;
    }
}

// Takes one decision a call with no sounds or waits, from whatever stage the normal play had
// reached. Each random bar has one chance in eight of being right, and a wrong one goes straight
// to the award without the verdict.
void VideoSlotPivarne::PlayMemoryStepAtOnce() {
    switch (stage_) {
    case StageInstructions:
    case StagePlaySequence:
    case StageCorrect:
        if (stage_ == StageCorrect) AppendNote();
        stage_ = StageAwaitStrike;
        noteIndex_ = 0;
        noteSounding_ = false;
        break;
    case StageAwaitStrike:
    case StageStrike: {
        // A bar drawn at random for each note.
        struckBar_ = static_cast<int32_t>(RandomUInt32() & 7u);
        if (struckBar_ != sequence_[static_cast<size_t>(noteIndex_)]) {
            stage_ = StageAward;
            break;
        }
        ++noteIndex_;
        if (noteIndex_ < sequenceLength_) {
            stage_ = StageAwaitStrike;
            break;
        }
        ++sequenceLength_;
        stage_ = sequenceLength_ <= T::MaxSequence ? StageCorrect : StageAward;
        break;
    }
    case StageWrong:
    case StageComplete:
    case StageAward:
        AwardMemoryGame();
        break;
    default:
        break;
    }
}

void VideoSlotPivarne::PlayMemoryGameAtOnce() {
    // Each step moves the game on; the award leaves the screen for the free spins.
    for (int guard = 0; guard < 256 && phase_ == featurePhases_.bonusGame && screen_ == ScreenBonusGame; ++guard)
        PlayMemoryStepAtOnce();
}

// The row of the award table is the number of sequences repeated: failing at the fourth gives
// sequenceLength_ 4 and row 3, and failing at the first gives row 0. The clamp keeps the row
// inside the table. The spins and the multiplier must be stored before EndBonusScreen, which
// starts the free spins.
void VideoSlotPivarne::AwardMemoryGame() {
    const int i = std::clamp(sequenceLength_ - 1, 0, T::AwardSteps - 1);
    freeSpinsLeft_ = T::AwardTable[i].spins;
    freeSpinMultiplier_ = T::AwardTable[i].multiplier;
    stage_ = StageAward;
    if (MouseCursor* cursor = GetMouseCursor()) cursor->SetVisible(true);
    if (StatsManager* stats = GetStatsManager())
        stats->OpenSlotSessionWindow(GameId, sessionStats_.get(), 0, moneyWorld_ == DreamWorld);
    if (ambience_) ambience_->FadeOut(500, -1, FadeEndStop);
    bonusDone_ = true;
    if (developerMode_)
        Platform::LogLine("Dev Mode: Pivarne memory game won " + std::to_string(freeSpinsLeft_) + " free spins x" +
                          std::to_string(freeSpinMultiplier_));
    EndBonusScreen();
}

void VideoSlotPivarne::EndBonusScreen() {
    // Back to the reels into the free spins the game gave.
    StartFreeSpinsFromBonusGame();
}

void VideoSlotPivarne::DrawBonusGameScreen() {
    // A picture not loaded is left out, and places are cut down to whole units.
    auto at = [](const std::unique_ptr<Varnix2DDrawableObject>& image, float x, float y) {
        if (image) image->Draw(static_cast<int>(x), static_cast<int>(y));
    };
    at(bonusBackground_, 0, 0);
    const int award = std::clamp(sequenceLength_ - 1, 0, T::AwardSteps - 1);
    if (stage_ == StageAward)
        at(highlight_, T::LadderPlaces[award][0], T::LadderPlaces[award][1]);
    else if (blink_) {
        // While the game goes on, the blinking rung is the one the present sequence would win.
        // With sequenceLength_ 3, rung 3 blinks and the rungs from 4 up are darkened; a failure
        // then awards rung 2.
        const int rung = std::clamp(sequenceLength_, 0, T::AwardSteps - 1);
        at(highlight_, T::LadderPlaces[rung][0], T::LadderPlaces[rung][1]);
    }
    for (int spot = 0; spot < T::AwardSteps; ++spot)
        if (spot > sequenceLength_) at(darkener_, T::LadderPlaces[spot][0], T::LadderPlaces[spot][1]);
    const float mouseX = GetMousePosition().x;
    const float malletWidth = mallet_ ? static_cast<float>(mallet_->GetWidth()) : 0.0f;
    // The mouse is a fraction of the screen, and the shift puts the picture's middle under it. A
    // picture 64 wide moves left by 0.03125, so a mouse at 0.5 draws it at x 375.
    auto drawMallet = [&] { at(mallet_, (mouseX - malletWidth / 2048.0f) * 800.0f, 350.0f); };
    // The bar is lit only while its note sounds. The dark gap lets the player tell a repeated note
    // from a single long one, which matters since the second note equals the first.
    if (stage_ == StagePlaySequence && noteSounding_ && noteIndex_ < static_cast<int>(sequence_.size())) {
        const int bar = sequence_[static_cast<size_t>(noteIndex_)];
        at(litBars_[bar], T::LitBarPlaces[bar][0], T::LitBarPlaces[bar][1]);
    }
    if (stage_ == StageStrike) {
        if (noteSounding_) {
            at(litBars_[struckBar_], T::LitBarPlaces[struckBar_][0], T::LitBarPlaces[struckBar_][1]);
            drawMallet();
        } else if (malletMovie_) {
            // Drawn where the click fell, not where the mouse is now. The offset is half the
            // width, so a strike at 0.5 covers 0.46375 to 0.53625, and the bottom lies on the
            // screen's edge.
            malletMovie_->DrawInRect(VarnixRect{strikeX_ - 0.03625f, 0.5833333f, 0.0725f, 0.4166667f});
        }
    } else if (stage_ != StagePlaySequence) {
        drawMallet();
    }
    switch (stage_) {
    case StageCorrect:
        at(correct_, 214, 242);
        break;
    case StageInstructions:
        at(instructions_, 147, 206);
        break;
    case StageWrong:
        at(incorrect_, 214, 242);
        break;
    case StageAward:
        at(freeSpinsStart_, 207, 241);
        break;
    case StageComplete:
        at(roundComplete_, 142, 182);
        break;
    default:
        break;
    }
    if (!ControlRegistry::IsCollecting()) return;
    // For the developers' check: the instructions and the free spins' start go on at a click
    // anywhere; while the machine waits for a strike, each bar is struck by a click above or below
    // it (the mouse's height is not tested), painted into the background.
    auto name = [](const std::unique_ptr<Varnix2DDrawableObject>& image) {
        return image ? image->GetTextureName() : std::string();
    };
    const VarnixRect screen{0.0f, 0.0f, 1.0f, 1.0f};
    if (stage_ == StageInstructions) {
        ControlRegistry::Register(this, "Start", screen, name(instructions_));
    } else if (stage_ == StageAward) {
        ControlRegistry::Register(this, "Free spins", screen, name(freeSpinsStart_));
    } else if (stage_ == StageAwaitStrike) {
        for (int bar = 0; bar < T::BarCount; ++bar) {
            // The picture places count 600 units down the screen while the rectangle needs
            // fractions, so a place at 300 becomes 0.5. BarRanges are fractions already.
            const float top = T::LitBarPlaces[bar][1] / 600.0f;
            const VarnixRect rect{T::BarRanges[bar][0], top, T::BarRanges[bar][1] - T::BarRanges[bar][0],
                                  BarClickHeight};
            ControlRegistry::RegisterPainted(this, "Bar " + std::to_string(bar + 1), rect, {name(bonusBackground_)});
        }
    }
}
