// VideoSlotQuenderlin: the Free Fall feature (screen 2) and the wind wilds it leaves on the reels.
// The special symbol on reel 2 or 4 brings three windsocks (each blowing left or right, one in ten
// a gust); a diver falls down each such reel from row 1 and every windsock blows him one reel
// sideways as he passes a row. Every cell he reaches becomes a wind wild until the next spin.
#include "machines/edition/Quenderlin/VideoSlotQuenderlin.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/StandardInGameBonusScreen.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <algorithm>

namespace T = VideoSlotQuenderlinTables;

namespace {

const char* const InGameGfx = "Quessaly/Quenderlin/Gfx/InGameBonus/";
const char* const InGameSounds = "../../Slots/Quessaly/Quenderlin/Sounds/InGame/Quenderlin";

// Positions are fractions of a 1024 x 768 screen, so x offsets are divided by 1024 and y offsets
// by 768.
constexpr float WindsockSlide = 155.0f / 1024.0f;
constexpr uint32_t WindsockSlideInMs = 1500;
constexpr uint32_t WindsockSlideOutMs = 750;
constexpr uint32_t WildFadeMs = 500;
constexpr uint32_t FallEndPauseMs = 1000;
constexpr uint32_t CloudFrameMs = 67;

std::string WindsockFrame(int frame) {
    return std::string(InGameGfx) + "WindSockLAnim/WindSockL." + FormatTwoDigits(frame) + ".png";
}

std::string CloudFrame(int frame) {
    return std::string(InGameGfx) + "LoopingReelCloudsAnim/LoopingReelClouds." + FormatTwoDigits(frame) + ".png";
}

} // namespace

// Reels count from 1 here but from 0 in the layout, while rows are used as they are: row 0 is the
// cell above the visible rows 1 to 3. Values out of range are clamped to the nearest cell, so the
// lookup stays inside the table.
VarnixPoint VideoSlotQuenderlin::CellCentre(int reel, int row) const {
    const int r = std::clamp(reel, 1, T::ReelCount) - 1;
    const int c = std::clamp(row, 0, CellsPerReel - 1);
    return layout_.cellCentres[r][c];
}

bool VideoSlotQuenderlin::IsWindWildCell(int reel, int row) const {
    for (const auto& cell : windWildCells_)
        if (cell->reel == reel && cell->row == row && cell->state != 2 && !cell->remove) return true;
    return false;
}

// --- trigger -------------------------------------------------------------------------------------------

bool VideoSlotQuenderlin::CheckInGameBonusTrigger() {
    // PlanFreeFalls looks at reels 2 and 4 alone, so this test relies on the strips carrying the
    // special symbol nowhere else. On another reel it would open a feature without a diver.
    return CountSymbolOnReels(T::SymbolSpecial, false) > 0;
}

// Draws the winds for this spin and starts the slide-in. The plan flag is cleared because a plan
// is valid only for the directions and gusts drawn here; PlanFreeFalls must run after this.
void VideoSlotQuenderlin::OnInGameBonusTriggered() {
    fallPlanned_ = 0;
    SetUpWindsocks();
    for (Windsock& sock : windsocks_) {
        sock.state = 1;
        // The pointer difference gives the windsock's index, which picks its pair of rest points;
        // the direction picks the side of the reels.
        const VarnixPoint to = windsockPoints_[&sock - windsocks_][sock.direction];
        sock.texture.MoveToPoint(to, WindsockSlideInMs);
    }
    cloudLoop_.SetAlpha(0.0f);
    cloudLoop_.FadeFromTo(0.0f, 1.0f, WindsockSlideInMs);
    if (developerMode_) Platform::LogLine("Dev Mode: Quenderlin free fall opened");
}

void VideoSlotQuenderlin::UpdateInGameBonusTriggered() {
    UpdateWindsocks();
    UpdateCloudLoop();
    VideoSlotMachine::UpdateInGameBonusTriggered();
}

// Draws direction and gust of each windsock and parks it hidden beside its rest point. The caller
// sets the state and starts the slide.
void VideoSlotQuenderlin::SetUpWindsocks() {
    const uint32_t now = timeGetTime();
    for (int k = 0; k < T::WindsockCount; ++k) {
        Windsock& sock = windsocks_[k];
        sock.state = 0;
        sock.frame = 0;
        sock.frameTime = now;
        // Remainders 0 to 3 of ten blow left and 4 to 9 blow right, so left comes up about 40% of
        // the time. The gust below is a separate draw of about 10%.
        sock.direction = RandomUInt32() % 10 < 4 ? 1 : 0;
        sock.gust = RandomUInt32() % 100 < 10 ? 1 : 0;
        sock.frameInterval.SetPosition(0.0f, static_cast<float>(sock.gust ? T::GustFrameMs : T::WindsockFrameMs));
        sock.texture.SetTexture(WindsockFrame(0));
        sock.texture.SetFlipX(sock.direction == 1);
        sock.texture.SetAlpha(1.0f);
        const VarnixPoint at = windsockPoints_[k][sock.direction];
        // A windsock that blows left waits to the right of its rest point and one that blows right
        // waits to the left, so each enters from the side the wind comes from.
        sock.texture.SetPosition(at.x + (sock.direction == 1 ? WindsockSlide : -WindsockSlide), at.y);
    }
}

// Steps the animation and closes finished slides: sliding in (1) becomes shown (3), sliding out
// (2) becomes hidden (0). Returns how many are still sliding, which the end of the fall waits on.
int VideoSlotQuenderlin::UpdateWindsocks() {
    const uint32_t now = timeGetTime();
    int sliding = 0;
    for (int k = 0; k < T::WindsockCount; ++k) {
        Windsock& sock = windsocks_[k];
        sock.texture.Update();
        // The unsigned subtraction still gives the right elapsed time when the millisecond clock
        // wraps round to zero.
        if (now - sock.frameTime > static_cast<uint32_t>(sock.frameInterval.y)) {
            sock.frame = (sock.frame + 1) % T::WindsockFrames;
            sock.texture.SetTexture(WindsockFrame(sock.frame));
            sock.frameTime = now;
        }
        if (sock.state == 1 || sock.state == 2) {
            if (sock.texture.IsMoving()) {
                ++sliding;
            } else {
                sock.state = sock.state == 1 ? 3 : 0;
            }
        }
    }
    return sliding;
}

// Returns true while the clouds are still fading in or out; the frame animation loops regardless.
bool VideoSlotQuenderlin::UpdateCloudLoop() {
    const uint32_t now = timeGetTime();
    if (now - cloudFrameTime_ > CloudFrameMs) {
        cloudFrame_ = (cloudFrame_ + 1) % T::CloudFrames;
        cloudLoop_.SetTexture(CloudFrame(cloudFrame_));
        cloudFrameTime_ = now;
    }
    cloudLoop_.Update();
    return cloudLoop_.GetAlphaProgress() < 1.0f;
}

// --- the fall ----------------------------------------------------------------------------------------------

void VideoSlotQuenderlin::StartInGameBonus() {
    // The stage has to be set before the insta-spin branch below, because PlayFreeFallAtOnce
    // refuses to act in any stage but the two of the fall.
    featureStage_ = StageFalling;
    fallStageTimer_ = timeGetTime();
    if (freeFallMovie_) {
        freeFallMovie_->ShowFrame(0);
        freeFallMovie_->Play(true);
    }
    if (sounds_[SoundWindBaseLoop]) sounds_[SoundWindBaseLoop]->FadeIn(750, 100, FadeInPlayLooped);
    PlanFreeFalls();
    if (IsInstant()) {
        // The developer's insta-spin: every wind wild lands at once and the spin is evaluated.
        PlayFreeFallAtOnce();
        return;
    }
    // A waiting second diver is left out; UpdateFreeFallDivers starts him when his delay is over.
    for (auto& diver : freeFallDivers_)
        if (!diver->waiting) MoveFreeFallDiver(*diver);
}

// Fixes each diver's whole path in advance, so playing the fall and landing it at once give the
// same cells. Example from reel 2 with winds right, left gust, right: reel 2 row 1, reel 3 row 2,
// then reel 2 row 2 and reel 2 row 3; the third wind has no gust and no row is left, so it adds
// nothing.
void VideoSlotQuenderlin::PlanFreeFalls() {
    freeFallDivers_.clear();
    fallPlanned_ = 1;
    const uint32_t now = timeGetTime();
    const bool reel2 = CountSymbolOnReel(1, T::SymbolSpecial, false) > 0;
    for (int start : {2, 4}) {
        // The engine's reel index counts from 0, hence start - 1.
        if (CountSymbolOnReel(start - 1, T::SymbolSpecial, false) <= 0) continue;
        auto diver = std::make_unique<FreeFallDiver>();
        int c = start;
        int r = 1;
        auto waypoint = [this, &diver](int reel, int row, float angle) {
            const VarnixPoint at = CellCentre(reel, row);
            diver->waypoints.push_back({reel, row, at.x, at.y, angle});
        };
        waypoint(c, 1, 0.0f);
        for (int k = 0; k < T::WindsockCount; ++k) {
            const Windsock& sock = windsocks_[k];
            const bool down = r + 1 <= T::RowCount;
            const int next = std::min(r + 1, T::RowCount);
            const bool right = sock.direction == 0;
            if (!sock.gust) {
                if (!down) continue; // the last windsock moves him only with a gust
                // At an outer reel the wind cannot move him further: on reel 5 a wind to the right
                // only lets him drop to the next row of reel 5.
                c = right ? std::min(c + 1, T::ReelCount) : std::max(c - 1, 1);
                waypoint(c, next, right ? 26.0f : -26.0f);
            } else {
                // A gust first adds a cell in the row he is in, then one below it, so it can give
                // two wilds where a plain wind gives one. At the outer reel the sideways step is
                // dropped, and in the last row the downward one.
                if (right && c + 1 <= T::ReelCount) {
                    ++c;
                    waypoint(c, r, 54.0f);
                } else if (!right && c - 1 >= 1) {
                    --c;
                    waypoint(c, r, -54.0f);
                }
                if (down) waypoint(c, next, 0.0f);
            }
            r = next;
        }
        const float lastX = diver->waypoints.back().x;
        // The last waypoint lies below the screen (868 / 768 is about 1.13) and carries reel -1,
        // which marks it as a place where no wild is laid.
        diver->waypoints.push_back({-1, -1, lastX, 868.0f / 768.0f, 0.0f});
        const VarnixPoint top = CellCentre(start, 0);
        // The divers share one movie, owned by the machine and started in StartInGameBonus; it has
        // to outlive their textures.
        diver->texture.SetBinkVideo(freeFallMovie_.get());
        diver->texture.SetPosition(top.x, -100.0f / 768.0f);
        diver->startTime = now;
        // The diver of reel 4 is held back only if reel 2 has one too; alone he starts at once.
        if (start == 4 && reel2) {
            diver->waiting = 1;
            diver->delay = T::SecondDiverDelayMs;
        }
        diver->sample = std::make_unique<VarnixSample>();
        diver->sample->OpenStreamString(std::string(InGameSounds) + "WindBlowLoop.ogg", SoundGroupEffects);
        freeFallDivers_.push_back(std::move(diver));
    }
}

// Starts the leg to the current waypoint; UpdateFreeFallDivers advances the index on arrival. Past
// the last waypoint it does nothing.
void VideoSlotQuenderlin::MoveFreeFallDiver(FreeFallDiver& diver) {
    if (diver.waypoint >= diver.waypoints.size()) return;
    const Waypoint& to = diver.waypoints[diver.waypoint];
    diver.texture.MoveToAtSpeed(to.x, to.y, diver.speed);
    // The turn takes as long as the leg, so the move must be started first for its duration to be
    // known. At least 1 ms keeps a leg of no length from giving a zero duration.
    if (diver.texture.GetRotation() != to.angle)
        diver.texture.Rock(0.0f, to.angle, std::max<uint32_t>(diver.texture.GetDurationMs(), 1), 1);
    if (!diver.sample) return;
    if (diver.waypoint == 0) diver.sample->FadeIn(500, 50, FadeInPlayLooped);
    // The wind is louder on a slanted leg (0.75) than on a straight fall (0.5), and the change is
    // complete halfway along.
    diver.sample->SlideVolumeTo(to.angle == 0.0f ? 0.5f : 0.75f, static_cast<int>(diver.texture.GetDurationMs() / 2));
}

// Takes each diver from waiting through his waypoints to finished, then done. A diver marked done
// is erased on the next call, so the returned count still includes him for one more frame.
int VideoSlotQuenderlin::UpdateFreeFallDivers() {
    freeFallDivers_.erase(std::remove_if(freeFallDivers_.begin(), freeFallDivers_.end(),
                                         [](const std::unique_ptr<FreeFallDiver>& d) { return d->done != 0; }),
                          freeFallDivers_.end());
    const uint32_t now = timeGetTime();
    for (auto& owned : freeFallDivers_) {
        FreeFallDiver& diver = *owned;
        if (diver.waiting) {
            if (now - diver.startTime > diver.delay) {
                diver.waiting = 0;
                MoveFreeFallDiver(diver);
            }
        } else if (diver.finishedMoving) {
            // He is kept until his wind sound has faded out, since erasing him destroys the
            // sample.
            if (!diver.sample || !diver.sample->IsPlaying()) diver.done = 1;
        } else if (!diver.texture.IsMoving()) {
            if (diver.waypoint < diver.waypoints.size()) {
                const Waypoint& reached = diver.waypoints[diver.waypoint];
                // The wild is laid on arrival, not when the leg starts. The next leg begins in the
                // same call, so he does not pause at a cell.
                if (reached.reel != -1) {
                    AddWindWildCell(reached.reel, reached.row, diver.soundCounter);
                    diver.soundCounter = (diver.soundCounter + 1) % T::WildAppearSounds;
                }
                ++diver.waypoint;
            }
            if (diver.waypoint < diver.waypoints.size()) {
                MoveFreeFallDiver(diver);
            } else {
                diver.finishedMoving = 1;
                if (diver.sample) diver.sample->FadeOut(250, -1, FadeEndStop);
            }
        }
        diver.texture.Update();
    }
    return static_cast<int>(freeFallDivers_.size());
}

// Resumes each path at its current waypoint, so cells already reached are not laid again. If the
// fall has not been planned yet, it is planned first from the winds as they stand.
void VideoSlotQuenderlin::LandFreeFallsNow() {
    if (!fallPlanned_) PlanFreeFalls();
    for (auto& diver : freeFallDivers_) {
        for (size_t i = diver->waypoint; i < diver->waypoints.size(); ++i) {
            const Waypoint& w = diver->waypoints[i];
            // Paths of two divers can cross, so a cell that already counts as wild is skipped. One
            // still fading out from the previous spin does not count and gets a new wild.
            if (w.reel != -1 && !IsWindWildCell(w.reel, w.row)) AddWindWildCell(w.reel, w.row, diver->soundCounter);
        }
        diver->waypoint = diver->waypoints.size();
    }
    freeFallDivers_.clear();
}

// The cell counts as wild from this moment, although it is still invisible and takes 500 ms to
// fade in; evaluation need not wait for the fade.
void VideoSlotQuenderlin::AddWindWildCell(int reel, int row, int soundCounter) {
    auto cell = std::make_unique<WindWildCell>();
    cell->state = 0;
    cell->reel = reel;
    cell->row = row;
    cell->texture.SetBinkVideo(inGameWildMovie_.get());
    cell->texture.SetPositionToPoint(CellCentre(reel, row));
    cell->texture.SetAlpha(0.0f);
    cell->texture.FadeFromTo(0.0f, 1.0f, WildFadeMs);
    windWildCells_.push_back(std::move(cell));
    if (!IsInstant()) {
        auto sound = VarnixSample::OpenEffect(std::string(InGameSounds) + "WildAppear" +
                                              std::to_string(soundCounter % T::WildAppearSounds + 1) + ".ogg");
        if (sound) {
            sound->Play(100);
            // The list owns the sound while it plays; UpdateWindWildCells drops it once it has
            // ended.
            wildAppearSounds_.push_back(std::move(sound));
        }
    }
}

// A cell whose fade-out is complete is only marked here and erased on the next call, so the list
// does not change while it is walked.
void VideoSlotQuenderlin::UpdateWindWildCells() {
    windWildCells_.erase(std::remove_if(windWildCells_.begin(), windWildCells_.end(),
                                        [](const std::unique_ptr<WindWildCell>& c) { return c->remove != 0; }),
                         windWildCells_.end());
    for (auto& cell : windWildCells_) {
        cell->texture.Update();
        if (cell->state == 0 && cell->texture.GetAlphaProgress() >= 1.0f) cell->state = 1;
        if (cell->state == 2 && cell->texture.GetAlphaProgress() >= 1.0f) cell->remove = 1;
    }
    wildAppearSounds_.erase(std::remove_if(wildAppearSounds_.begin(), wildAppearSounds_.end(),
                                           [](const std::unique_ptr<VarnixSample>& s) { return !s->IsPlaying(); }),
                            wildAppearSounds_.end());
}

// From here the old wilds no longer count, though they remain visible while they fade. Resetting
// the plan flag makes the coming spin's fall use a new path instead of the last one.
void VideoSlotQuenderlin::OnSpinStarted() {
    for (auto& cell : windWildCells_) {
        cell->state = 2;
        // Fading from the current alpha avoids a jump in a cell that had not finished fading in.
        cell->texture.FadeFromTo(cell->texture.GetAlpha(), 0.0f, WildFadeMs);
    }
    inGameTrigSounds_ = 0;
    bonusTrigSounds_ = 0;
    bonusSettled_ = 0;
    fallPlanned_ = 0;
}

// Runs the feature screen: falling, a pause, the exit of windsocks and clouds, then EndFreeFall.
// The moving parts are updated before the switch because their results decide the step.
void VideoSlotQuenderlin::UpdateInGameBonusScreen() {
    const int socks = UpdateWindsocks();
    const bool cloudFading = UpdateCloudLoop();
    const int divers = UpdateFreeFallDivers();
    UpdateReelScreen();
    if (freeFallMovie_) freeFallMovie_->Update();
    const uint32_t now = timeGetTime();
    switch (featureStage_) {
    case StageFalling:
        // Insta-spin can also be switched on during the fall, so it is checked every frame and not
        // just at the start.
        if (IsInstant()) {
            PlayFreeFallAtOnce();
            return;
        }
        if (divers > 0) {
            // Restarting the timer while a diver is left makes the one-second pause count from the
            // last diver's end.
            fallStageTimer_ = now;
            return;
        }
        if (now - fallStageTimer_ <= FallEndPauseMs) return;
        featureStage_ = StageFallEnding;
        for (int k = 0; k < T::WindsockCount; ++k) {
            Windsock& sock = windsocks_[k];
            sock.state = 2;
            const VarnixPoint at = windsockPoints_[k][sock.direction];
            sock.texture.MoveTo(at.x + (sock.direction == 1 ? WindsockSlide : -WindsockSlide), at.y,
                                WindsockSlideOutMs);
        }
        cloudLoop_.FadeFromTo(cloudLoop_.GetAlpha(), 0.0f, WindsockSlideOutMs);
        if (sounds_[SoundWindBaseLoop]) sounds_[SoundWindBaseLoop]->FadeOut(750, -1, FadeEndStop);
        break;
    case StageFallEnding:
        // The socks and cloud results were taken before the exit was started, so they are first
        // tested on the next frame, when they describe the slide-out.
        if (socks == 0 && !cloudFading && divers == 0) EndFreeFall();
        break;
    default:
        break;
    }
}

bool VideoSlotQuenderlin::PlayFreeFallAtOnce() {
    if (phase_ != featurePhases_.inGameBonus || (featureStage_ != StageFalling && featureStage_ != StageFallEnding))
        return false;
    // The wilds must be laid before EndFreeFall, which hands the spin back for evaluation. In the
    // ending stage the divers are gone and the plan flag is still set, so nothing is laid twice.
    LandFreeFallsNow();
    EndFreeFall();
    return true;
}

// Shared end of the played and the instant fall. Own state is cleared first, and the engine's
// closing call comes last so that it finds the feature idle.
void VideoSlotQuenderlin::EndFreeFall() {
    featureStage_ = StageIdle;
    for (Windsock& sock : windsocks_)
        sock.state = 0;
    cloudLoop_.SetAlpha(0.0f);
    if (freeFallMovie_) freeFallMovie_->Stop();
    // The insta-spin ends the fall without the windsocks' exit: the wind loop stops here.
    if (VarnixSample* wind = sounds_[SoundWindBaseLoop].get(); wind && wind->IsPlaying() && !wind->IsFadingOut())
        wind->FadeOut(250, -1, FadeEndStop);
    if (developerMode_) Platform::LogLine("Dev Mode: Quenderlin free fall ended");
    EndInGameBonusScreen();
}

// --- drawing -----------------------------------------------------------------------------------------------

void VideoSlotQuenderlin::DrawInGameBonusScreen() {
    DrawStandardInGameBonusScreen(*this);
    for (auto& diver : freeFallDivers_)
        if (!diver->waiting) diver->texture.Draw();
    for (Windsock& sock : windsocks_)
        if (sock.state != 0) sock.texture.Draw();
}

void VideoSlotQuenderlin::DrawReelOverlay() {
    for (auto& cell : windWildCells_)
        cell->texture.Draw();
    // On the feature screen the clouds belong to the reel overlay; while the trigger still shows,
    // DrawForeground draws them instead.
    if (screen_ == ScreenInGameBonus) cloudLoop_.Draw();
}

void VideoSlotQuenderlin::DrawForeground() {
    for (auto& letter : bonusLetters_)
        letter->texture.Draw();
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int row = 0; row < CellsPerReel; ++row) {
            // Cells are stored reel by reel with six rows each: reel index 2, row 3 is entry 2 x 6
            // + 3 = 15.
            auto& movie = landingMovies_[reel * CellsPerReel + row];
            if (movie && movie->IsPlaying()) movie->DrawAtPoint(layout_.cellCentres[reel][row]);
        }
    // The slide-in begins before screen 2 is up, so the windsocks are drawn here during the
    // trigger phase.
    if (phase_ == PhaseInGameBonusTriggered) {
        for (Windsock& sock : windsocks_)
            if (sock.state != 0) sock.texture.Draw();
        cloudLoop_.Draw();
    }
}
