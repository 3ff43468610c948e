// VideoSlotFlimmet: the drum circle. Five rounds of four hidden prizes; each pick tunes the round's
// instruments, which join a looping four-second bar. Then a coin toss may bring up the tiki, whose
// eyes hide credits or a guaranteed bonus. The player collects with a last click.
#include "machines/downloads/Flimmet/VideoSlotFlimmet.h"

#include "engine/GUIEvent.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "progress/StatsManager.h"

#include <algorithm>
#include <utility>

namespace T = VideoSlotFlimmetTables;

namespace {

constexpr uint32_t InstrumentFrameMs = 50;
constexpr uint32_t StickFrameMs = 67;
constexpr int StickLastFrame = 1;
// Each swap picks two of the four places at random, and a swap of a place with itself changes
// nothing, so many swaps are made to mix the row well.
constexpr int ShuffleSwaps = 100;

// The tables hold hit rectangles in pixels. Each number is divided by the pixel basis of its own
// axis, so the rectangle is compared in the same units as the mouse position.
bool IsInPixelRect(const VarnixPoint& mouse, const float (&rect)[4]) {
    return IsPointInRect(mouse.x, mouse.y, rect[0] / PixelBasisWidth, rect[1] / PixelBasisHeight,
                         rect[2] / PixelBasisWidth, rect[3] / PixelBasisHeight);
}

// The index of the bonus run (3, 4 or 5 symbols) in the tables.
int RunIndex(int run) {
    return std::clamp(run, 3, 5) - 3;
}

} // namespace

// --- set-up ----------------------------------------------------------------------------------------------

void VideoSlotFlimmet::StartBonusGame() {
    if (StatsManager* stats = GetStatsManager()) stats->CloseSlotSessionWindow();
    const uint32_t now = timeGetTime();
    bonusState_ = BonusPicking;
    pickInputEnabled_ = false;
    bonusGameTotal_ = 0;
    tikiShown_ = false;
    shatterFrame_ = 0;
    shatterFrameTime_ = now;
    tikiPrize_ = 0;
    // The flag starts clear for this drum circle. ChooseEye draws it again, and if the tiki never
    // comes it stays false.
    guaranteedBonusPending_ = false;
    for (int i = 0; i < T::InstrumentCount; ++i) {
        // A pattern of -1 means not tuned yet: FindDueBeat then finds no beat for the instrument
        // until PickItem gives it one.
        instrumentPatterns_[i] = -1;
        instrumentAnimating_[i] = false;
        instrumentFrames_[i] = 0;
        instrumentFrameTimes_[i] = now;
        instrumentHits_[i] = 0;
    }
    // This also sets bonusRun_, which the credit prizes here and the eye's prize later take their
    // base from.
    SetUpBonusPrizes();
    hoveredItem_ = -1;
    bonusRound_ = 0;
    // Below zero the band is silent and UpdateDrumCircle holds the bar still. The first revealed
    // pick starts it.
    bandLevel_ = -1;
    stickAnimating_ = false;
    stickFrame_ = 0;
    stickFrameTime_ = now;
    if (movies_[0]) movies_[0]->Play(true);
    tikiHover_ = -1;
    barPosition_ = 0;
    lastTick_ = now;
    // A new band starts on a fresh bar.
    ResetRhythmBeats();
    pickTime_ = now;
    fadeInStart_ = now;
    stateTimer_ = now;
    if (ambientSound_) ambientSound_->FadeIn(500, 100, FadeInPlayLooped);
    if (developerMode_) Platform::LogLine("Dev Mode: Flimmet drum circle opened, run " + std::to_string(bonusRun_));
}

// The low bit of the draw adds 0 or 1 to the base before the bet is applied. With a base of 10 and
// a bet of 2 per line the prize is 20 or 22.
int32_t VideoSlotFlimmet::DrawCreditPrize(int rank) {
    const int32_t base = T::CreditBase[RunIndex(bonusRun_)][rank];
    return (static_cast<int32_t>(RandomUInt32() & 1) + base) * betPerLine_;
}

void VideoSlotFlimmet::SetUpBonusPrizes() {
    // The run has to be known before the loop below, because DrawCreditPrize chooses its table row
    // by it.
    bonusRun_ = CountLineRun(T::SymbolBonus, FindBestLine(T::SymbolBonus, false), false);
    for (int round = 0; round < T::BonusRounds; ++round)
        for (int rank = 0; rank < T::ItemsPerRound; ++rank) {
            BonusPrizeItem& item = prizes_[round][rank];
            // The rank travels with the item through the shuffle. PickItem later reads it as the
            // rhythm pattern, so the place on screen tells nothing about prize or rhythm.
            item.rank = rank;
            // Round 1 is all credits; later rounds hide a multiplier one time in three.
            if (round > 0 && RandomUInt32() % 3 == 0) {
                item.kind = BonusPrizeMultiplier;
                item.value = T::Multipliers[rank];
            } else {
                item.kind = BonusPrizeCredits;
                item.value = DrawCreditPrize(rank);
            }
        }
    for (auto& round : prizes_)
        for (int n = 0; n < ShuffleSwaps; ++n) {
            // Masking with 3 gives 0 to 3, which relies on a round having exactly four items.
            // Whole items are swapped, so rank, kind and value stay together.
            const uint32_t x = RandomUInt32() & 3;
            const uint32_t y = RandomUInt32() & 3;
            std::swap(round[x], round[y]);
        }
}

// --- the rhythm --------------------------------------------------------------------------------------------

void VideoSlotFlimmet::ResetRhythmBeats() {
    // Only the played marks are cleared, for every pattern and not just the tuned ones; the beat
    // times stay as they were built.
    for (auto& pattern : rhythm_)
        for (auto& beats : pattern)
            for (RhythmBeat& beat : beats)
                beat.played = false;
}

// Returns the index of the beat to sound now, or -1. It needs the beats in rising order of time.
// With unplayed beats at 0, 500 and 1000 and the bar at 520, beat 0 is passed over because 500
// already lies behind, and beat 1 is returned because 1000 is still ahead.
int VideoSlotFlimmet::FindDueBeat(int instrument) const {
    if (instrument < 0 || instrument >= T::InstrumentCount) return -1;
    const int pattern = instrumentPatterns_[instrument];
    if (pattern < 0 || pattern >= T::PatternCount) return -1;
    const std::vector<RhythmBeat>& beats = rhythm_[pattern][instrument];
    for (size_t k = 0; k < beats.size(); ++k) {
        if (beats[k].played || beats[k].time > barPosition_) continue;
        // A beat the bar has already passed the next one of stays silent until the bar restarts.
        if (k + 1 == beats.size() || beats[k + 1].time >= barPosition_) return static_cast<int>(k);
    }
    return -1;
}

// Several copies of each sample let quick hits overlap. If none is free the answer is copy 0, so
// the caller can use the result as an index without a check.
int VideoSlotFlimmet::FindFreeInstrumentSample(int instrument) const {
    if (instrument < 0 || instrument >= T::InstrumentCount) return 0;
    for (int k = 0; k < T::SampleCopies; ++k) {
        VarnixSample* sample = instrumentSamples_[instrument][k].get();
        if (sample && !sample->IsPlaying()) return k;
    }
    return 0;
}

// The band's clock. The bar moves by the time elapsed since the last call, so the tempo does not
// depend on the frame rate, and each instrument sounds at most one beat per call.
void VideoSlotFlimmet::UpdateDrumCircle() {
    const uint32_t now = timeGetTime();
    if (bandLevel_ < 0) {
        // The tick follows the clock while the band is silent. Otherwise the whole wait before the
        // first pick would be added to the bar in one step.
        lastTick_ = now;
        return;
    }
    barPosition_ += static_cast<int32_t>(now - lastTick_);
    if (barPosition_ >= T::BarMs) {
        // The bar restarts at exactly 0 and drops the overshoot: in a bar of 4000 ms, 3990 plus a
        // step of 16 gives 0, not 6. The played marks must be cleared with it, or the next bar
        // would be silent.
        barPosition_ = 0;
        ResetRhythmBeats();
    }
    lastTick_ = now;
    for (int i = 0; i < T::InstrumentCount; ++i) {
        const int k = FindDueBeat(i);
        if (k < 0) continue;
        RhythmBeat& beat = rhythm_[instrumentPatterns_[i]][i][static_cast<size_t>(k)];
        if (beat.time > barPosition_) continue;
        // The beat is marked before the band level is checked. A pick tunes its instrument at once
        // but raises the level only after the reveal delay, and an unmarked beat from that gap
        // could sound late when the level rises.
        beat.played = true;
        // Instruments the band has not reached yet pass their beats in silence.
        if (i > bandLevel_) continue;
        ++instrumentHits_[i];
        instrumentAnimating_[i] = true;
        instrumentFrames_[i] = 0;
        instrumentFrameTimes_[i] = now;
        PlayOwn(instrumentSamples_[i][FindFreeInstrumentSample(i)].get());
        // The wood block also moves a stick, which has its own frame and timer. It jumps straight
        // to frame 1 and returns to rest at the next step.
        if (i == T::InstrumentWoodBlock) {
            stickAnimating_ = true;
            stickFrame_ = 1;
            stickFrameTime_ = now;
        }
    }
}

// Moves each running animation on by at most one frame per call, so a slow frame delays an
// animation rather than skipping pictures. After its last frame an instrument rests on frame 0
// until its next hit.
void VideoSlotFlimmet::UpdateInstrumentAnimations(uint32_t now) {
    for (int i = 0; i < T::InstrumentCount; ++i) {
        if (!instrumentAnimating_[i] || now - instrumentFrameTimes_[i] <= InstrumentFrameMs) continue;
        instrumentFrameTimes_[i] = now;
        if (++instrumentFrames_[i] > T::InstrumentLastFrame[i]) {
            instrumentAnimating_[i] = false;
            instrumentFrames_[i] = 0;
        }
    }
    if (stickAnimating_ && now - stickFrameTime_ > StickFrameMs) {
        stickFrameTime_ = now;
        if (++stickFrame_ > StickLastFrame) {
            stickAnimating_ = false;
            stickFrame_ = 0;
        }
    }
}

// --- the rounds --------------------------------------------------------------------------------------------

void VideoSlotFlimmet::PickItem(int item) {
    // A click beside the items arrives here as -1 and is ignored. Since a pick leaves BonusPicking
    // at once, a second click cannot change it.
    if (bonusState_ != BonusPicking || bonusRound_ >= T::BonusRounds || item < 0 || item >= T::ItemsPerRound)
        return;
    pickedItem_ = item;
    bonusState_ = BonusPicked;
    // Starts the short delay before the reveal. The prize is not added here but in
    // ApplyPickedItem, once the reveal is over.
    pickTime_ = timeGetTime();
    if (developerMode_) {
        const BonusPrizeItem& prize = prizes_[bonusRound_][item];
        Platform::LogLine("Dev Mode: Flimmet round " + std::to_string(bonusRound_) + " item " + std::to_string(item) +
                          (prize.kind == BonusPrizeMultiplier ? " multiplies by " : " adds ") +
                          std::to_string(prize.value));
    }
    // The pick's rank is the rhythm of the instruments this round tunes (round 3: both congas).
    const int32_t rank = prizes_[bonusRound_][item].rank;
    switch (bonusRound_) {
    case 0:
        instrumentPatterns_[T::InstrumentBassDrum] = rank;
        break;
    case 1:
        instrumentPatterns_[T::InstrumentTenorDrum] = rank;
        break;
    case 2:
        instrumentPatterns_[T::InstrumentCongaHigh] = rank;
        instrumentPatterns_[T::InstrumentCongaLow] = rank;
        break;
    case 3:
        instrumentPatterns_[T::InstrumentWoodBlock] = rank;
        break;
    default:
        instrumentPatterns_[T::InstrumentMaraca] = rank;
        break;
    }
}

// The order of the rounds matters: 40 won, then a multiplier of 3, then 10 credits gives 40 x 3 +
// 10 = 130. Round one holds credits only, so a multiplier always has an earlier pick to act on.
void VideoSlotFlimmet::ApplyPickedItem() {
    const BonusPrizeItem& item = prizes_[std::min(bonusRound_, T::BonusRounds - 1)][pickedItem_];
    // A multiplier multiplies what the earlier rounds won, nothing that comes after it.
    if (item.kind == BonusPrizeMultiplier)
        bonusGameTotal_ *= item.value;
    else
        bonusGameTotal_ += item.value;
}

void VideoSlotFlimmet::EndRound() {
    const uint32_t now = timeGetTime();
    // The round is raised only now, because the reveal and ApplyPickedItem still index the tables
    // by the round just played. After the last one it equals BonusRounds, which is no longer a
    // valid index.
    ++bonusRound_;
    stateTimer_ = now;
    if (bonusRound_ >= T::BonusRounds) {
        bonusState_ = BonusTikiWait;
        tikiWait_ = TikiWaitMs;
        return;
    }
    bonusState_ = BonusPicking;
    hoveredItem_ = -1;
    // Clicks are refused until the new items have faded in; UpdateBonusGameScreen opens the input
    // again.
    pickInputEnabled_ = false;
    fadeInStart_ = now;
    if (developerMode_) Platform::LogLine("Dev Mode: Flimmet round " + std::to_string(bonusRound_) + " opens");
}

// Half of the tosses end the game without a tiki. With quiet set, the state changes are the same
// but no movie or sound starts, as PlayBonusAtOnce needs.
void VideoSlotFlimmet::TossForTiki(bool quiet) {
    stateTimer_ = timeGetTime();
    // An odd toss: no tiki, so neither its credits nor a guaranteed bonus.
    if (RandomUInt32() & 1) {
        bonusState_ = BonusFinished;
        if (developerMode_) Platform::LogLine("Dev Mode: Flimmet no tiki");
        return;
    }
    if (developerMode_) Platform::LogLine("Dev Mode: Flimmet tiki shown");
    bonusState_ = BonusTikiAppearing;
    tikiShown_ = true;
    // Silences the band and stops its bar while the tiki is on screen.
    bandLevel_ = -1;
    barPosition_ = 0;
    if (quiet) return;
    if (movies_[1]) {
        movies_[1]->ShowFrame(0);
        movies_[1]->PlayLoops(1);
    }
    PlayOwn(tikiAppearSound_.get());
    if (bonusMusic_) bonusMusic_->Stop();
    PlayOwn(tikiVoice_.get());
}

void VideoSlotFlimmet::ChooseEye(int eye) {
    // A click that misses both eyes comes in as -1 and leaves the choice open.
    if (bonusState_ != BonusTikiChoice || eye < 0 || eye > 1) return;
    const uint32_t now = timeGetTime();
    tikiChoice_ = eye;
    bonusState_ = BonusEyeShatter;
    if (developerMode_) Platform::LogLine("Dev Mode: Flimmet eye " + std::to_string(eye) + " chosen");
    // Both eyes hide the same draw: it is made after the click.
    tikiPrize_ = (static_cast<int64_t>(RandomUInt32() % 201) + T::TikiBase[RunIndex(bonusRun_)]) * betPerLine_;
    // A second, separate draw: 0 to 49 out of 0 to 99 wins the guaranteed bonus, an even chance.
    // The credits are drawn either way, and FinishShatter decides which of the two counts.
    guaranteedBonusPending_ = RandomUInt32() % 100 < 50;
    shatterFrame_ = 0;
    shatterFrameTime_ = now;
    stateTimer_ = now;
}

void VideoSlotFlimmet::FinishShatter() {
    bonusState_ = BonusFinished;
    // A guaranteed bonus is the eye's whole prize.
    if (!guaranteedBonusPending_) bonusGameTotal_ += tikiPrize_;
    if (developerMode_)
        Platform::LogLine(guaranteedBonusPending_ ? std::string("Dev Mode: Flimmet eye gives a guaranteed bonus")
                                                  : "Dev Mode: Flimmet eye adds " + std::to_string(tikiPrize_));
    stateTimer_ = timeGetTime();
}

void VideoSlotFlimmet::FinishBonus() {
    if (!IsBonusRunning()) return;
    // The state goes idle before anything is paid, so a second call returns at the check above and
    // the win cannot be added twice.
    bonusState_ = BonusIdle;
    if (developerMode_) Platform::LogLine("Dev Mode: Flimmet drum circle paid " + std::to_string(bonusGameTotal_));
    AddWin(MakeFeatureWin(T::SymbolBonus));
    RecordBonusRoundAndShowStats();
    for (VarnixSample* sample : {ambientSound_.get(), bonusMusic_.get()})
        if (sample) sample->FadeOut(500, -1, FadeEndStop);
    EndBonusScreen();
}

// Carries on from whatever state the game is in, through the same steps as the timed play but
// without the waits. A whole game takes 25 passes: four for each of the five rounds, then wait,
// appearing, choice, shatter and payment. The guard of 100 is therefore never reached in a normal
// run.
void VideoSlotFlimmet::PlayBonusAtOnce() {
    for (int guard = 0; guard < 100 && IsBonusRunning(); ++guard) {
        switch (bonusState_) {
        case BonusPicking:
            PickItem(static_cast<int>(RandomUInt32() & 3));
            break;
        case BonusPicked:
            bandLevel_ = T::RoundBandLevel[std::min(bonusRound_, T::BonusRounds - 1)];
            bonusState_ = BonusRevealing;
            break;
        case BonusRevealing:
            ApplyPickedItem();
            bonusState_ = BonusRoundDone;
            break;
        case BonusRoundDone:
            EndRound();
            break;
        case BonusTikiWait:
            TossForTiki(true);
            break;
        case BonusTikiAppearing:
            bonusState_ = BonusTikiChoice;
            break;
        case BonusTikiChoice:
            // Both eyes lead to the same draw, so a fixed eye does not change the odds.
            ChooseEye(0);
            break;
        case BonusEyeShatter:
            FinishShatter();
            break;
        // Only BonusFinished gets here, since an idle game ends the loop. Paying sets the state to
        // idle and so stops it.
        default:
            FinishBonus();
            break;
        }
    }
}

// --- the frame -----------------------------------------------------------------------------------------------

void VideoSlotFlimmet::UpdateBonusGameScreen() {
    if (!IsBonusRunning()) return;
    if (Insta()) {
        PlayBonusAtOnce();
        return;
    }
    UpdateDrumCircle();
    // Read after UpdateDrumCircle, which stamps new hits with its own clock reading. An older time
    // here could make the unsigned differences wrap round to a huge value and end a frame at once.
    const uint32_t now = timeGetTime();
    UpdateInstrumentAnimations(now);
    switch (bonusState_) {
    case BonusPicking: {
        // Reaches 100 after 300 ms, and the items take the mouse from then on.
        const uint32_t alpha = std::min<uint32_t>((now - fadeInStart_) / 3, 100);
        if (alpha >= 100) pickInputEnabled_ = true;
        if (!pickInputEnabled_) break;
        const int hovered = FindItemUnderMouse();
        // The sound plays only on entering an item. Leaving all items stores -1, so coming back to
        // the same one sounds again.
        if (hovered >= 0 && hovered != hoveredItem_) PlayOwn(mouseOverSounds_[hovered].get());
        hoveredItem_ = hovered;
        break;
    }
    case BonusPicked:
        if (now - pickTime_ <= PickRevealDelayMs) break;
        // From here the instrument tuned by this pick can be heard. The round has not been raised
        // yet, so it still indexes the pick just made.
        bandLevel_ = T::RoundBandLevel[bonusRound_];
        PlayOwn(pickSounds_[bonusRound_].get());
        bonusState_ = BonusRevealing;
        stateTimer_ = now;
        break;
    case BonusRevealing:
        if (now - stateTimer_ <= RevealMs) break;
        ApplyPickedItem();
        bonusState_ = BonusRoundDone;
        stateTimer_ = now;
        break;
    case BonusRoundDone:
        if (now - stateTimer_ > RoundDoneMs) EndRound();
        break;
    case BonusTikiWait:
        // A click sets tikiWait_ to 0, which ends the wait at the next frame instead of after the
        // full three seconds.
        if (now - stateTimer_ > tikiWait_) TossForTiki(false);
        break;
    case BonusTikiAppearing:
        // The movie needs an update every frame until it ends. Without a movie the eyes are shown
        // straight away.
        if (movies_[1] && movies_[1]->IsPlaying()) {
            movies_[1]->Update();
            break;
        }
        bonusState_ = BonusTikiChoice;
        if (developerMode_) Platform::LogLine("Dev Mode: Flimmet tiki's eyes shown");
        if (movies_[2]) {
            movies_[2]->ShowFrame(0);
            movies_[2]->Play(true);
        }
        // The eyes' fade-in counts from here, and OnBonusInput uses the same timer to decide when
        // they take a click.
        stateTimer_ = now;
        break;
    case BonusTikiChoice: {
        const int hover = FindEyeUnderMouse();
        if (hover >= 0 && hover != tikiHover_) PlayOwn(mouseOverSounds_[0].get());
        tikiHover_ = hover;
        break;
    }
    case BonusEyeShatter:
        // Seventeen steps of more than 33 ms each lead from frame 0 to 17. The first step plays
        // the shatter and the last one the bonus symbol's sound.
        if (shatterFrame_ < ShatterLastFrame && now - shatterFrameTime_ > ShatterFrameMs) {
            if (shatterFrame_ == 0) PlayOwn(eyeShatterSound_.get());
            if (shatterFrame_ == 16) PlayFeatureSymbolSound(T::SymbolBonus);
            ++shatterFrame_;
            shatterFrameTime_ = now;
        }
        // Both conditions must hold: the last frame is reached after some 0.6 seconds, and then
        // stands until 2750 ms after the click.
        if (shatterFrame_ >= ShatterLastFrame && now - stateTimer_ >= ShatterEndMs) FinishShatter();
        break;
    default:
        break;
    }
}

// --- input ---------------------------------------------------------------------------------------------------

int VideoSlotFlimmet::FindItemUnderMouse() const {
    // After the last round the index lies past the hit rectangles, so it is checked before the
    // table is read.
    if (bonusRound_ < 0 || bonusRound_ >= T::BonusRounds) return -1;
    const VarnixPoint mouse = GetMousePosition();
    for (int i = 0; i < T::ItemsPerRound; ++i)
        if (IsInPixelRect(mouse, T::ItemHitRects[bonusRound_][i])) return i;
    return -1;
}

int VideoSlotFlimmet::FindEyeUnderMouse() const {
    const VarnixPoint mouse = GetMousePosition();
    for (int eye = 0; eye < 2; ++eye)
        if (IsInPixelRect(mouse, T::EyeHitRects[eye])) return eye;
    return -1;
}

// A static function carries no object, so the machine comes in as the context pointer and the
// event is passed on to it.
void VideoSlotFlimmet::BonusInputCallback(void* context, GUIEvent event) {
    if (context) static_cast<VideoSlotFlimmet*>(context)->OnBonusInput(event);
}

void VideoSlotFlimmet::OnBonusInput(const GUIEvent& event) {
    if (event.eventCode != GUIEventLeftReleased) return;
    switch (bonusState_) {
    case BonusPicking:
        // The click is tested against the mouse position now, not the hovered item stored by the
        // last frame.
        if (pickInputEnabled_) PickItem(FindItemUnderMouse());
        break;
    case BonusTikiWait:
        tikiWait_ = 0;
        break;
    case BonusTikiChoice: {
        // Any click stops the voice, even one that comes too early to choose an eye.
        if (tikiVoice_) tikiVoice_->Stop();
        // The eyes take a click once they have faded in.
        const uint32_t fade = std::min<uint32_t>((timeGetTime() - stateTimer_) / 5, 255);
        // Elapsed time divided by 5 reaches 255 after 1275 ms; earlier clicks choose nothing.
        if (fade >= 255) ChooseEye(FindEyeUnderMouse());
        break;
    }
    case BonusFinished:
        // The win is paid only on this click, so the final total stays on screen until the player
        // collects.
        FinishBonus();
        break;
    default:
        break;
    }
}
