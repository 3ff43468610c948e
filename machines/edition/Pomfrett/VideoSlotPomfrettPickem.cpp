// VideoSlotPomfrett: the sheepdog pick'em's rules and screen.
#include "machines/edition/Pomfrett/VideoSlotPomfrett.h"

#include "engine/ControlRegistry.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/MovieFrameWait.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "progress/StatsManager.h"

#include <algorithm>

namespace T = VideoSlotPomfrettTables;

namespace {

using T::Px;
using T::Py;

constexpr VarnixPoint DogPoint{Px(934.0f), Py(112.0f)};
constexpr VarnixPoint DirectionsPoint{Px(478.0f), Py(161.0f)};
constexpr VarnixPoint PromptPoint{Px(512.0f), Py(128.5f)};
constexpr VarnixPoint EndBoxPoint{Px(497.0f), Py(260.0f)};
constexpr VarnixPoint SkyPoint{Px(512.0f), Py(83.0f)};
constexpr VarnixPoint LedgePoint{Px(912.0f), Py(439.0f)};
// The same rectangle that LoadFeatureAssets gives bonusWinText_, so the prizes fly to where the
// total is shown. Change both together.
constexpr VarnixRect WinMeterRect{Px(246.0f), Py(6.5f), Px(550.0f), Py(67.0f)};
// Left of the screen's edge, so the wolf comes in from outside and leaves the same way.
constexpr float WolfOffX = Px(-107.5f);

// The sheep frames: idle 0-11, Baa 12-39, look-around 40-64.
constexpr int AnimationFirst[3] = {0, 12, 40};
// Both tables are indexed by sheep.animation and both ends are inclusive. A frame number is also
// the offset from texture slot 22.
constexpr int AnimationLast[3] = {11, 39, 64};

// SheepRects hold the top left corner and the size in pixels: x = 100 with w = 80 would give a
// centre at 140.
VarnixPoint SheepCentre(int sheep) {
    const T::SheepRect& r = T::SheepRects[sheep];
    return VarnixPoint{Px(r.x + r.w / 2.0f), Py(r.y + r.h / 2.0f)};
}

// Tests the fixed rectangle and not the picture, so the growth of a sheep under the mouse does not
// change where it can be hit.
bool MouseOnSheep(int sheep) {
    const VarnixPoint mouse = GetMousePosition();
    const T::SheepRect& r = T::SheepRects[sheep];
    return IsPointInRect(mouse.x, mouse.y, Px(r.x), Py(r.y), Px(r.w), Py(r.h));
}

} // namespace

// The marked sheep counts as well once taken. The result decides which end box is shown.
int VideoSlotPomfrett::CountSheepTaken() const {
    int n = 0;
    for (const PomfrettSheep& sheep : sheep_)
        if (sheep.state == PomfrettSheep::Taken) ++n;
    return n;
}

// The context is the this pointer given to SetCallback in LoadFeatureAssets; the cast relies on
// that.
void VideoSlotPomfrett::PickemInputCallback(void* context, GUIEvent event) {
    static_cast<VideoSlotPomfrett*>(context)->OnPickemInput(event);
}

// Sets up a complete new round, so nothing of the last one carries over. The round then runs from
// the directions through picking and the wolf's work, repeated until a marked sheep is taken, to
// the end box.
void VideoSlotPomfrett::StartBonusGame() {
    if (StatsManager* stats = GetStatsManager()) stats->CloseSlotSessionWindow();
    // FinishPickem starts this music again if the free spins are still on.
    if (inFreeSpins_) StopFreeSpinMusic();
    // Two totals are kept: pickedTotal_ grows at the click and is what gets recorded, while
    // bonusGameTotal_ is the figure on screen and grows as each prize text arrives.
    bonusGameTotal_ = 0;
    pickedTotal_ = 0;
    bonusOwed_ = 1;
    pickemRecorded_ = false;
    featureState_ = PickemDirections;
    pickedSheep_ = -1;
    ShowPrompt();
    // The prompt stays hidden until the directions are clicked away.
    prompt_.SetAlpha(0.0f);
    directions_.SetPositionToPoint(DirectionsPoint);
    directions_.SetTexture(featureTextures_[16]);
    directions_.FadeFromTo(0.0f, 1.0f, 500);
    endBoxImage_ = featureTextures_[17];
    endBox_.SetPositionToPoint(EndBoxPoint);
    endBox_.SetTexture(endBoxImage_);
    endBox_.SetAlpha(0.0f);
    if (pickemMusic_) pickemMusic_->FadeIn(1000, 100, FadeInPlayLooped);
    if (sheepAmbience_) sheepAmbience_->FadeIn(1000, 100, FadeInPlayLooped);
    dogState_ = DogIdle;
    dogMovie_ = 3;
    dog_.SetPositionToPoint(DogPoint);
    if (dogMovies_[3]) {
        dogMovies_[3]->ShowFrame(0);
        dogMovies_[3]->Play(true);
    }
    dog_.SetBinkVideo(dogMovies_[3].get());
    SetUpSheepField();
    wolfState_ = WolfWaiting;
    wolfMovie_ = WolfMovieTipToeIn;
    wolf_.SetBinkVideo(wolfMovies_[WolfMovieTipToeIn].get());
    wolf_.SetPosition(Px(-90.0f), Py(384.0f));
    wolf_.SetAlpha(0.0f);
    if (wolfMovies_[WolfMovieTipToeIn]) wolfMovies_[WolfMovieTipToeIn]->ShowFrame(0);
    prizeTexts_.clear();
    for (int i = 0; i < 2; ++i) {
        clouds_[i].SetTexture(featureTextures_[15]);
        // The clouds start at x = 512 and 1536 and each drifts 1024 to the left, to -512 and 512.
        // Cloud 1 thus ends where cloud 0 began, and UpdateClouds can put both back without a gap.
        clouds_[i].SetPosition(Px(i * 1024.0f + 512.0f), Py(52.0f));
        clouds_[i].MoveToAtSpeed(Px(i * 1024.0f + 512.0f - 1024.0f), Py(52.0f), 0.015f);
    }
    if (developerMode_) Platform::LogLine("Dev Mode: Pomfrett pick'em opened");
    // Has to come last, because playing the round at once needs the prizes and marks that
    // SetUpSheepField has dealt.
    if (PickemPlaysItself()) PlayPickemAtOnce();
}

// Deals a prize to each sheep and decides which are marked. The prize is a random multiplier times
// the total bet: 5 per line on 20 lines is 100, so a multiplier of 3 would give 300.
void VideoSlotPomfrett::SetUpSheepField() {
    const uint32_t now = timeGetTime();
    // Widened before multiplying, so the product is worked out in 64 bits.
    const int64_t totalBet = static_cast<int64_t>(betPerLine_) * linesPlayed_;
    for (int i = 0; i < T::SheepCount; ++i) {
        PomfrettSheep& sheep = sheep_[i];
        sheep.state = PomfrettSheep::Idle;
        sheep.animation = PomfrettSheep::Idle;
        sheep.index = i;
        sheep.prize = static_cast<int32_t>(T::PrizeMultipliers[RandomUInt32() % T::PrizeMultiplierCount] * totalBet);
        sheep.frame = 0;
        sheep.frameTime = now;
        sheep.framePeriodMs = 67;
        // A wait of 3000 to 8000 ms, drawn for each sheep, keeps them from moving in step.
        sheep.idleMs = 3000 + static_cast<int32_t>(RandomUInt32() % 5001u);
        sheep.idleStart = now;
        sheep.flip = (RandomUInt32() % 100u) < 50u;
        sheep.scale = i < 4 ? 0.9f : 1.0f;
        sheep.revealed = false;
        sheep.texture.SetPositionToPoint(SheepCentre(i));
        sheep.texture.SetTexture(featureTextures_[22]);
        sheep.texture.SetAlpha(1.0f);
        sheep.texture.SetScale(sheep.scale);
        sheep.texture.SetFlipX(sheep.flip);
    }
    // The sheep from index 12 on are marked first and the marks are then shuffled. The swaps only
    // move marks about, so their number stays the same; a swap of a sheep with itself changes
    // nothing.
    for (int i = 0; i < T::SheepCount; ++i)
        sheep_[i].marked = i >= 12 ? 1 : 0;
    for (int k = 0; k < 100; ++k) {
        const uint32_t a = RandomUInt32() % T::SheepCount;
        const uint32_t b = RandomUInt32() % T::SheepCount;
        std::swap(sheep_[a].marked, sheep_[b].marked);
    }
}

// Picks one of the three prompt pictures in slots 12 to 14. The alpha is left alone, so the caller
// has to hide or pulse the prompt.
void VideoSlotPomfrett::ShowPrompt() {
    prompt_.SetPositionToPoint(PromptPoint);
    prompt_.SetTexture(featureTextures_[12 + static_cast<int>(RandomUInt32() % 3u)]);
}

// Acts on the release of the left button, according to the step the round is in. Clicks while the
// wolf is at work match no case and are dropped, so a second sheep cannot be picked meanwhile.
void VideoSlotPomfrett::OnPickemInput(const GUIEvent& event) {
    if (event.eventCode != GUIEventLeftReleased) return;
    if (PickemPlaysItself()) return;
    switch (featureState_) {
    case PickemDirections:
        PlayOwn(buttonPressSound_.get());
        featureState_ = PickemChoosing;
        directions_.FadeFromTo(directions_.GetAlpha(), 0.0f, 500);
        ShowPrompt();
        prompt_.PulseAlpha(prompt_.GetAlpha(), 1.0f, 500, 750, 500, true, 0);
        break;
    case PickemChoosing:
        for (int i = 0; i < T::SheepCount; ++i) {
            // The first match in index order wins, the same order that UpdateHover uses, so the
            // sheep that is highlighted is the one picked.
            if (sheep_[i].state == PomfrettSheep::Taken || !MouseOnSheep(i)) continue;
            // Until the click pickedSheep_ is the sheep under the mouse, drawn 0.1 larger. That
            // growth is taken back here, because UpdateHover stops running once a pick is made.
            if (pickedSheep_ == i) sheep_[i].texture.SetScale(sheep_[i].texture.GetScale() - 0.1f);
            PickSheep(i);
            PlayOwn(buttonPressSound_.get());
            // The pulse is ended before the fade so that the two do not both drive the prompt's
            // alpha.
            prompt_.StopAlphaPulse();
            prompt_.FadeFromTo(prompt_.GetAlpha(), 0.0f, 250);
            break;
        }
        break;
    case PickemEndBox:
        // The box must have faded in fully before a click can close the round.
        if (endBox_.IsAnimating()) return;
        PlayOwn(buttonPressSound_.get());
        FinishPickem();
        break;
    default:
        break;
    }
}

void VideoSlotPomfrett::PickSheep(int sheep) {
    // From here on the field means the sheep being fetched. It must be set before
    // StartWolfApproach, which reads it to find the target.
    pickedSheep_ = sheep;
    // The picked prize is owed from the click on.
    pickedTotal_ += sheep_[sheep].prize;
    featureState_ = PickemWolfAtWork;
    StartWolfApproach();
    if (developerMode_)
        Platform::LogLine("Dev Mode: Pomfrett sheep " + std::to_string(sheep) + " picked, prize " +
                          std::to_string(sheep_[sheep].prize) + (sheep_[sheep].marked ? " (marked)" : ""));
}

void VideoSlotPomfrett::StartWolfApproach() {
    // Cleared for each pick, as the dog may react once to each.
    dogReacted_ = 0;
    wolfState_ = WolfApproaching;
    wolfMovie_ = WolfMovieTipToeIn;
    if (tiptoeSound_) tiptoeSound_->FadeIn(350, 100, FadeInPlayLooped);
    const VarnixPoint centre = SheepCentre(pickedSheep_);
    // The walk is level, 40 pixels above the sheep's centre, and ends 61 pixels to its left. As y
    // does not change, the draw slot worked out below holds for the whole walk.
    wolf_.SetPosition(WolfOffX, centre.y - Py(40.0f));
    wolf_.MoveToAtSpeed(centre.x - Px(61.0f), centre.y - Py(40.0f), 0.35f);
    wolf_.SetAlpha(1.0f);
    VarnixBinkVideo* movie = wolfMovies_[WolfMovieTipToeIn].get();
    if (movie) {
        movie->ShowFrame(0);
        movie->Play(true);
    }
    wolf_.SetBinkVideo(movie);
    ComputeWolfDrawSlot();
}

void VideoSlotPomfrett::ComputeWolfDrawSlot() {
    wolfDrawSlot_ = 0;
    for (int i = 0; i < T::SheepCount; ++i)
        if (wolf_.y + Py(85.0f) > SheepCentre(i).y + Py(46.0f) * sheep_[i].texture.GetScale()) wolfDrawSlot_ = i;
}

// wolfLoopsAtWait_ must be taken afresh whenever a movie or its loop range changes, or loops from
// before would make this true at once.
bool VideoSlotPomfrett::WolfFrameReached(int frame) const {
    const VarnixBinkVideo* movie = wolfMovies_[wolfMovie_].get();
    if (MovieReachedFrameOrStopped(movie, frame)) return true;
    // A looping movie that has come round passed its end frame, the last one waited for, even when
    // a slow frame skipped over it.
    return movie->GetLoopsPlayed() != wolfLoopsAtWait_;
}

// UpdateWolf calls this on each frame after the reveal frame has been reached, so the revealed
// flag keeps the sound and the prize text to one per sheep.
void VideoSlotPomfrett::RevealSheep(int index) {
    PomfrettSheep& sheep = sheep_[index];
    if (sheep.revealed) return;
    sheep.revealed = true;
    sheep.state = PomfrettSheep::Taken;
    sheep.texture.SetAlpha(0.0f);
    // Starts at 1 so that the division below cannot be by zero when all the prizes are 0.
    int32_t largest = 1;
    for (const PomfrettSheep& s : sheep_)
        largest = std::max(largest, s.prize);
    // Grades the prize against the largest in the field, with whole-number division: 300 out of
    // 1000 gives 1, and the largest itself gives 4.
    const int rank = std::clamp(static_cast<int>(static_cast<int64_t>(sheep.prize) * 4 / largest), 0, 4);
    PlayOwn(creditsSounds_[rank].get());
    PomfrettPrizeText text;
    text.prize = sheep.prize;
    text.text = std::make_unique<VarnixTextArea>();
    text.text->Create(0.0f, 0.0f, WinMeterRect.width, WinMeterRect.height);
    text.text->SetFont(bonusFont_.get());
    text.text->SetAlignment(TextAlignCentre | TextAlignMiddle);
    text.text->SetText(std::to_string(sheep.prize));
    // The texture borrows the text area. The record's unique_ptr owns it on the heap, so its
    // address stays the same when the record moves into the list.
    text.texture.SetTextArea(text.text.get());
    text.texture.SetPositionToPoint(SheepCentre(index));
    text.state = PomfrettPrizeText::Shown;
    text.startTime = timeGetTime();
    text.holdMs = 500;
    text.texture.FadeFromTo(0.0f, 1.0f, 350);
    text.texture.ScaleFromTo(0.0f, 1.0f, 500);
    prizeTexts_.push_back(std::move(text));
}

void VideoSlotPomfrett::StartDogAlert() {
    dogState_ = DogAlert;
    dogMovie_ = static_cast<int>(RandomUInt32() & 1u);
    if (dogMovies_[dogMovie_]) {
        dogMovies_[dogMovie_]->ShowFrame(0);
        // Played once and not looped, because UpdateDog waits for the movie to stop before
        // returning to the idle loop.
        dogMovies_[dogMovie_]->Play(false);
    }
    dog_.SetBinkVideo(dogMovies_[dogMovie_].get());
    if (dogIdleSound_) dogIdleSound_->Stop();
}

// UpdateDog has no way back to idle from this state. The bell ends the round, and UpdateWolf waits
// for this movie to stop before the wolf's last scene.
void VideoSlotPomfrett::StartDogBell() {
    dogState_ = DogBell;
    dogMovie_ = 2;
    if (dogMovies_[2]) {
        dogMovies_[2]->ShowFrame(0);
        dogMovies_[2]->Play(false);
    }
    dog_.SetBinkVideo(dogMovies_[2].get());
    ReopenOwn(bellSound_, SoundPath("Pickem/PomfrettSheedogBell" + std::to_string(1 + RandomUInt32() % 3u) + ".ogg"));
    PlayOwn(bellSound_.get());
    if (dogIdleSound_) dogIdleSound_->Stop();
}

// Returns 1 while the round has to wait for the dog. Of the movies just the bell is tested, not
// the alert.
int VideoSlotPomfrett::UpdateDog() {
    dog_.Update();
    if (dogMovies_[dogMovie_]) dogMovies_[dogMovie_]->Update();
    switch (dogState_) {
    case DogIdle:
        // Restarts the idle sound after something else has stopped it.
        if (dogIdleSound_ && !dogIdleSound_->IsPlaying()) dogIdleSound_->PlayLooped(100);
        break;
    case DogAlert:
        if (MovieStopped(dogMovies_[dogMovie_].get())) {
            dogState_ = DogIdle;
            dogMovie_ = 3;
            if (dogMovies_[3]) {
                dogMovies_[3]->ShowFrame(0);
                dogMovies_[3]->Play(true);
            }
            dog_.SetBinkVideo(dogMovies_[3].get());
            if (dogIdleSound_) dogIdleSound_->PlayLooped(100);
        }
        break;
    default:
        break;
    }
    const bool bellPlaying = dogState_ == DogBell && !MovieStopped(dogMovies_[2].get());
    return (dog_.IsAnimating() || bellPlaying) ? 1 : 0;
}

// An unmarked sheep takes the wolf through grabbing and leaving back to WolfWaiting, a marked one
// through WolfCaught to WolfDone. The result tells only whether he is moving, so
// UpdateBonusGameScreen has to look at the state as well.
int VideoSlotPomfrett::UpdateWolf() {
    wolf_.Update();
    VarnixBinkVideo* movie = wolfMovies_[wolfMovie_].get();
    if (movie) movie->Update();
    // With no sheep picked the states below would index sheep_ with -1, so the wolf is sent back
    // to waiting.
    if (pickedSheep_ < 0 && wolfState_ != WolfWaiting && wolfState_ != WolfDone) wolfState_ = WolfWaiting;
    const VarnixPoint centre = pickedSheep_ >= 0 ? SheepCentre(pickedSheep_) : VarnixPoint{0.0f, 0.0f};
    auto show = [this](int index, bool loop) {
        wolfMovie_ = index;
        VarnixBinkVideo* m = wolfMovies_[index].get();
        if (m) {
            m->ShowFrame(0);
            m->Play(loop);
            // The starting point for WolfFrameReached, which takes any change of this count as the
            // awaited frame having passed.
            wolfLoopsAtWait_ = m->GetLoopsPlayed();
        }
        wolf_.SetBinkVideo(m);
    };
    switch (wolfState_) {
    case WolfApproaching:
        if (wolf_.IsMoving()) break;
        if (tiptoeSound_) tiptoeSound_->FadeOut(250, 100, FadeEndStop);
        // The mark dealt in SetUpSheepField decides here whether the round goes on.
        if (!sheep_[pickedSheep_].marked) {
            wolfState_ = WolfGrabbing;
            wolf_.SetPosition(centre.x - Px(42.0f), centre.y - Py(75.0f));
            show(WolfMovieGrab, false);
            ReopenOwn(grabSound_,
                      SoundPath("Pickem/PomfrettWolfGrabSheep" + std::to_string(1 + RandomUInt32() % 3u) + ".ogg"));
            PlayOwn(grabSound_.get());
        } else {
            wolfState_ = WolfCaught;
            wolf_.SetPosition(centre.x + Px(365.0f), centre.y - Py(100.0f));
            // The range is set before the movie is shown: it plays from frame 0 to 18 and then
            // repeats 13 to 18 for as long as the bell rings.
            if (VarnixBinkVideo* caught = wolfMovies_[WolfMovieCaught].get()) {
                caught->SetLoopStartFrame(13);
                caught->SetEndFrame(18);
            }
            show(WolfMovieCaught, true);
            ReopenOwn(caughtSound_,
                      SoundPath("Pickem/PomfrettWolfCaught" + std::to_string(1 + RandomUInt32() % 3u) + ".ogg"));
            PlayOwn(caughtSound_.get());
        }
        // Both branches have moved the wolf to another height, so his place among the sheep is
        // worked out again.
        ComputeWolfDrawSlot();
        break;
    case WolfGrabbing:
        if (WolfFrameReached(2)) RevealSheep(pickedSheep_);
        if (!dogReacted_ && WolfFrameReached(9)) {
            // Set before the coin is tossed, so there is one toss per pick and not one on each
            // later frame.
            dogReacted_ = 1;
            if (RandomUInt32() % 100u < 50u) StartDogAlert();
        }
        if (MovieStopped(wolfMovies_[WolfMovieGrab].get())) {
            wolfState_ = WolfLeaving;
            wolf_.SetPosition(centre.x - Px(42.0f), centre.y - Py(75.0f));
            wolf_.MoveToAtSpeed(WolfOffX, centre.y - Py(75.0f), 0.35f);
            show(WolfMovieTipToeOut, true);
            if (tiptoeSound_) tiptoeSound_->FadeIn(350, 100, FadeInPlayLooped);
        }
        break;
    case WolfLeaving:
        if (wolf_.IsMoving()) break;
        if (tiptoeSound_) tiptoeSound_->FadeOut(250, 100, FadeEndStop);
        // WolfWaiting lets the next pick begin, while WolfDone would end the round.
        wolfState_ = WolfWaiting;
        wolfMovie_ = WolfMovieTipToeIn;
        wolf_.SetBinkVideo(wolfMovies_[WolfMovieTipToeIn].get());
        break;
    case WolfCaught:
        if (WolfFrameReached(2)) RevealSheep(pickedSheep_);
        if (!dogReacted_ && WolfFrameReached(18)) {
            dogReacted_ = 1;
            StartDogBell();
        }
        if (dogReacted_ && MovieStopped(dogMovies_[2].get())) {
            if (VarnixBinkVideo* caught = wolfMovies_[WolfMovieCaught].get()) {
                // The end frame serves as the sign that the change has been made; without the test
                // the range and the loop count would be set again on each frame.
                if (caught->GetEndFrame() != 60) {
                    caught->SetLoopStartFrame(48);
                    caught->SetEndFrame(60);
                    // The repeats of frames 13 to 18 have raised the count, and without this line
                    // they would pass for frame 60 at once.
                    wolfLoopsAtWait_ = caught->GetLoopsPlayed();
                }
            }
            if (WolfFrameReached(60)) wolfState_ = WolfDone;
        }
        break;
    default:
        break;
    }
    return wolf_.IsMoving() ? 1 : 0;
}

// Returns how many sheep textures are animating. The cycling of the frames is not counted, since
// it goes on all the time and the round would never move on.
int VideoSlotPomfrett::UpdateSheepAnimations() {
    int busy = 0;
    for (PomfrettSheep& sheep : sheep_) {
        sheep.texture.Update();
        if (sheep.texture.IsAnimating()) ++busy;
        if (sheep.state == PomfrettSheep::Taken) continue;
        const int animation = std::clamp(sheep.animation, 0, 2);
        // At 67 ms a frame this is about 15 frames a second. A slow call still advances by one
        // frame, so the animation lags and does not skip.
        if (Elapsed(sheep.frameTime, sheep.framePeriodMs)) {
            ++sheep.frame;
            sheep.frameTime = timeGetTime();
            if (sheep.frame > AnimationLast[animation]) {
                // An idle sheep loops over frames 0 to 11. The other two animations play once:
                // past frame 39, Baa goes back to frame 0 with a new random wait.
                if (sheep.state == PomfrettSheep::Idle) {
                    sheep.frame = AnimationFirst[0];
                } else {
                    sheep.state = PomfrettSheep::Idle;
                    sheep.animation = PomfrettSheep::Idle;
                    sheep.frame = 0;
                    sheep.idleMs = 3000 + static_cast<int32_t>(RandomUInt32() % 5001u);
                    sheep.idleStart = timeGetTime();
                }
            }
        }
        // Once the wait is over the sheep turns to Baa or LookAround with equal chance, even in
        // the middle of an idle cycle.
        if (sheep.state == PomfrettSheep::Idle && Elapsed(sheep.idleStart, sheep.idleMs)) {
            const bool baa = (RandomUInt32() & 1u) == 0u;
            sheep.state = baa ? PomfrettSheep::Baa : PomfrettSheep::LookAround;
            sheep.animation = sheep.state;
            sheep.frame = AnimationFirst[sheep.animation];
        }
        sheep.texture.SetTexture(featureTextures_[22 + std::clamp(sheep.frame, 0, SheepFrameCount - 1)]);
    }
    return busy;
}

// Shows each prize, flies it to the win meter, fades it and then adds it to the total on screen. A
// finished text is erased at the start of the next call, so the list does not change while it is
// walked.
int VideoSlotPomfrett::UpdatePrizeTexts() {
    prizeTexts_.erase(std::remove_if(prizeTexts_.begin(), prizeTexts_.end(),
                                     [](const PomfrettPrizeText& t) { return t.remove != 0; }),
                      prizeTexts_.end());
    int busy = 0;
    for (PomfrettPrizeText& text : prizeTexts_) {
        text.texture.Update();
        switch (text.state) {
        case PomfrettPrizeText::Shown:
            if (text.texture.IsAnimating()) {
                // Pushes the start forward while the text is still growing, so the hold of 500 ms
                // is counted from the end of that animation.
                text.startTime = timeGetTime();
            } else if (Elapsed(text.startTime, text.holdMs)) {
                text.state = PomfrettPrizeText::Flying;
                const float half =
                    bonusFont_ ? Px(static_cast<float>(bonusFont_->GetTextWidth(std::to_string(text.prize)))) / 2.0f
                               : 0.0f;
                // The position is the text's centre, so half its width is added to bring the left
                // edge to 250: a text 120 wide is sent to x = 310.
                text.texture.MoveToAtSpeed(Px(250.0f) + half, WinMeterRect.y + WinMeterRect.height / 2.0f, 0.75f);
            }
            break;
        case PomfrettPrizeText::Flying:
            if (!text.texture.IsMoving()) {
                text.state = PomfrettPrizeText::Fading;
                text.texture.FadeFromTo(1.0f, 0.0f, 250);
                text.texture.ScaleFromTo(1.0f, 0.0f, 250);
            }
            break;
        case PomfrettPrizeText::Fading:
            if (!text.texture.IsAnimating()) {
                text.state = PomfrettPrizeText::Done;
                // Brings the figure on screen up by this prize; pickedTotal_ already had it from
                // the click.
                bonusGameTotal_ += text.prize;
                text.remove = 1;
            }
            break;
        default:
            break;
        }
        if (text.state != PomfrettPrizeText::Done) ++busy;
    }
    return busy;
}

void VideoSlotPomfrett::UpdateHover() {
    int over = -1;
    for (int i = 0; i < T::SheepCount; ++i)
        if (sheep_[i].state != PomfrettSheep::Taken && MouseOnSheep(i)) {
            over = i;
            break;
        }
    // No change since the last frame, so the scale is not raised again and the sound is not
    // repeated.
    if (over == pickedSheep_) return;
    if (pickedSheep_ >= 0) sheep_[pickedSheep_].texture.SetScale(sheep_[pickedSheep_].texture.GetScale() - 0.1f);
    if (over >= 0) {
        sheep_[over].texture.SetScale(sheep_[over].texture.GetScale() + 0.1f);
        PlayOwn(mouseOverSound_.get());
    }
    pickedSheep_ = over;
}

void VideoSlotPomfrett::UpdateClouds() {
    for (int i = 0; i < 2; ++i) {
        clouds_[i].Update();
        if (clouds_[i].IsMoving()) continue;
        // Back by the 1024 it has drifted. The flip below is a coin toss, so the sky varies
        // between passes.
        clouds_[i].SetPosition(Px(i * 1024.0f + 512.0f), Py(52.0f));
        clouds_[i].MoveToAtSpeed(Px(i * 1024.0f + 512.0f - 1024.0f), Py(52.0f), 0.015f);
        if (RandomUInt32() % 100u < 50u) clouds_[i].SetFlipX(!clouds_[i].IsFlippedX());
    }
}

// Runs the pick'em for one frame and decides when a step is over. The range test relies on the
// pick'em states being numbered in order from PickemDirections to PickemEndBox.
void VideoSlotPomfrett::UpdateBonusGameScreen() {
    if (featureState_ < PickemDirections || featureState_ > PickemEndBox) return;
    // The insta-spin switched on in the middle: the rest of the round at once.
    if (Insta()) {
        PlayPickemOutAtOnce();
        return;
    }
    // All four are called and their results kept before any is tested, as a short-circuited
    // condition would leave some of them without their update.
    const int dogBusy = UpdateDog();
    const int sheepBusy = UpdateSheepAnimations();
    const int wolfBusy = UpdateWolf();
    const int textsBusy = UpdatePrizeTexts();
    UpdateClouds();
    directions_.Update();
    endBox_.Update();
    prompt_.Update();
    if (bonusWinText_) bonusWinText_->SetText(std::to_string(bonusGameTotal_));
    if (endBoxText_) endBoxText_->SetText(std::to_string(bonusGameTotal_));
    if (featureState_ == PickemChoosing) {
        UpdateHover();
    } else if (featureState_ == PickemWolfAtWork) {
        const bool wolfIdle = wolfState_ == WolfWaiting || wolfState_ == WolfDone;
        // Waits for everything to settle, so the last prize has reached the total before the end
        // box or the next choice appears.
        if (dogBusy == 0 && sheepBusy == 0 && wolfBusy == 0 && textsBusy == 0 && wolfIdle) {
            if (wolfState_ == WolfDone) {
                featureState_ = PickemEndBox;
                // Slot 17 is the normal end box, and slot 18, the one for a small amount, is used
                // when fewer than three sheep were taken.
                endBoxImage_ = featureTextures_[CountSheepTaken() >= 3 ? 17 : 18];
                endBox_.SetTexture(endBoxImage_);
                endBox_.FadeFromTo(0.0f, 1.0f, 750);
                if (developerMode_) Platform::LogLine("Dev Mode: Pomfrett pick'em finished");
            } else {
                featureState_ = PickemChoosing;
                // Clears the finished pick so that UpdateHover does not shrink a sheep it has not
                // enlarged.
                pickedSheep_ = -1;
                ShowPrompt();
                prompt_.PulseAlpha(prompt_.GetAlpha(), 1.0f, 500, 750, 500, true, 0);
            }
        }
    }
}

// Returns whether there was a pick'em on screen to finish. At the end box the result is already
// settled, so the round is just closed; before that the remaining picks are made first.
bool VideoSlotPomfrett::PlayPickemOutAtOnce() {
    if (screen_ != ScreenBonusGame || featureState_ < PickemDirections || featureState_ > PickemEndBox) return false;
    if (featureState_ == PickemEndBox)
        FinishPickem();
    else
        PlayPickemAtOnce();
    return true;
}

bool VideoSlotPomfrett::PlayOwedFeatureAtOnce() {
    // Leaving: the pick'em on screen is played out as the insta-spin plays it.
    return PlayPickemOutAtOnce();
}

void VideoSlotPomfrett::PlayPickemAtOnce() {
    // The sheep the wolf is working on is taken (its prize is counted already).
    bool caught = false;
    // The state is tested too, because during choosing pickedSheep_ is merely the sheep under the
    // mouse and has not been picked.
    if (featureState_ == PickemWolfAtWork && pickedSheep_ >= 0) {
        PomfrettSheep& sheep = sheep_[pickedSheep_];
        sheep.state = PomfrettSheep::Taken;
        sheep.revealed = true;
        caught = sheep.marked != 0;
    }
    // Random picks among the sheep left until a marked one is taken.
    while (!caught) {
        int left[T::SheepCount];
        int n = 0;
        for (int i = 0; i < T::SheepCount; ++i)
            if (sheep_[i].state != PomfrettSheep::Taken) left[n++] = i;
        // Ends the loop when the field is empty, even if no marked sheep has turned up.
        if (n == 0) break;
        // Drawing from the list of those left gives each the same chance and never hits a taken
        // one.
        const int sheep = left[RandomUInt32() % static_cast<uint32_t>(n)];
        pickedSheep_ = sheep;
        pickedTotal_ += sheep_[sheep].prize;
        sheep_[sheep].state = PomfrettSheep::Taken;
        sheep_[sheep].revealed = true;
        caught = sheep_[sheep].marked != 0;
    }
    prizeTexts_.clear();
    // Prize texts still on their way were dropped just above and will not add their amounts, so
    // the figure is set from the picked total.
    bonusGameTotal_ = pickedTotal_;
    wolfState_ = WolfDone;
    endBoxImage_ = featureTextures_[CountSheepTaken() >= 3 ? 17 : 18];
    FinishPickem();
}

// The single end of the round, reached from the click on the end box and from the play at once. It
// settles state, sound and records before it gives up the screen.
void VideoSlotPomfrett::FinishPickem() {
    featureState_ = FeatureIdle;
    pickemPlaysItself_ = false;
    if (inFreeSpins_) StartFreeSpinMusic();
    if (pickemMusic_) pickemMusic_->FadeOut(1000, 100, FadeEndStop);
    if (sheepAmbience_) sheepAmbience_->FadeOut(1000, 100, FadeEndStop);
    if (tiptoeSound_) tiptoeSound_->Stop();
    if (dogIdleSound_) dogIdleSound_->Stop();
    // The flag is cleared in StartBonusGame, so a round goes into the statistics once.
    if (!pickemRecorded_) RecordPickemRound();
    // The spin's evaluation adds the "Bonus Paid:" record (bonusOwed_).
    EndBonusScreen();
}

void VideoSlotPomfrett::RecordPickemRound() {
    pickemRecorded_ = true;
    const int64_t won = pickedTotal_;
    // The second feature block (offset 112) is the pick'em's: the engine's in-game bonus block.
    const int64_t kept = inGameBonusTotal_;
    // The recording call takes its amount from this member, so the pick'em's win is lent to it and
    // the former value is put back afterwards.
    inGameBonusTotal_ = won;
    RecordInGameBonusRound();
    inGameBonusTotal_ = kept;
    ShowSessionStats();
    // Stops at 255 and does not wrap round to 0, which would put the achievements below out of
    // reach again.
    if (bonusRounds_ < 255) ++bonusRounds_;
    if (bonusRounds_ >= 10) AwardAchievement(22);
    if (bonusRounds_ >= 25) AwardAchievement(23);
    if (won >= T::BigPickemWinCredits) AwardAchievement(24);
    // Comes last so that the copy includes the new round count.
    CopyProgressToSession();
}

// Paints from back to front: sky, clouds, land, sheep and wolf, dog, ledge, then the meter, the
// prizes and the panels over them.
void VideoSlotPomfrett::DrawBonusGameScreen() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    draw->DrawImageAtPoint(featureTextures_[21], SkyPoint);
    for (VarnixMovingTexture& cloud : clouds_)
        cloud.Draw();
    draw->DrawImageAtPoint(featureTextures_[19], VarnixPoint{0.5f, 0.5f});
    const bool wolfShown = wolfState_ != WolfWaiting;
    for (int i = 0; i < T::SheepCount; ++i) {
        if (sheep_[i].state != PomfrettSheep::Taken) sheep_[i].texture.Draw();
        // Kept apart from the test for taken sheep, so the wolf is still drawn when the sheep at
        // his slot is gone.
        if (wolfShown && i == wolfDrawSlot_) wolf_.Draw();
    }
    dog_.Draw();
    draw->DrawImageAtPoint(featureTextures_[20], LedgePoint);
    if (bonusWinText_) bonusWinText_->Draw(nullptr);
    for (PomfrettPrizeText& text : prizeTexts_)
        text.texture.Draw();
    directions_.Draw();
    prompt_.Draw();
    endBox_.Draw();
    if (endBoxText_) {
        // The amount follows the box's alpha, so it stays hidden until the box fades in.
        endBoxText_->SetAlpha(endBox_.GetAlpha());
        endBoxText_->Draw(nullptr);
    }
    if (!ControlRegistry::IsCollecting() || PickemPlaysItself()) return;
    // For the developers' check that every control is seen: a click on the directions or on the
    // end box goes on; in between, each sheep still in the field is picked by a click on it, drawn
    // by whichever frame of its animation shows.
    auto pictureRect = [draw](const std::string& name, VarnixPoint centre) {
        // Turns the texture's pixel size into fractions of the screen; the centre is then shifted
        // by half of it to the top left corner.
        const float width = draw->GetTextureWidth(name) / PixelBasisWidth;
        const float height = draw->GetTextureHeight(name) / PixelBasisHeight;
        return VarnixRect{centre.x - width / 2.0f, centre.y - height / 2.0f, width, height};
    };
    if (featureState_ == PickemDirections) {
        ControlRegistry::Register(this, "Directions", pictureRect(directions_.GetTextureName(), DirectionsPoint),
                                  directions_.GetTextureName());
    } else if (featureState_ == PickemEndBox) {
        ControlRegistry::Register(this, "EndBox", pictureRect(endBoxImage_, EndBoxPoint), endBoxImage_);
    } else if (featureState_ == PickemChoosing) {
        for (int i = 0; i < T::SheepCount; ++i) {
            if (sheep_[i].state == PomfrettSheep::Taken) continue;
            const T::SheepRect& r = T::SheepRects[i];
            const std::string name = "Sheep" + std::to_string(i + 1);
            // All the frames are registered under one name, since any of them may be showing. The
            // rectangle is passed in pixels here, unlike the fractions given to Register above.
            for (int f = 0; f < SheepFrameCount; ++f)
                ControlRegistry::RegisterPixels(this, name, VarnixRect{r.x, r.y, r.w, r.h}, featureTextures_[22 + f]);
        }
    }
}
