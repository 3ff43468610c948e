// VideoSlotGallivrin: the huff-and-puff bonus on screen 4: the Mystery's transformation, the nails,
// the wolf's three blows and the evaluation of the revealed screen.
#include "machines/edition/Gallivrin/VideoSlotGallivrin.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/MovieFrameWait.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "progress/StatsManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace T = VideoSlotGallivrinTables;

namespace {

// These times pace the bonus. The first nailing fades in over FirstLockMs, while the nails after a
// blow use the shorter BlowLockMs. PauseHoldMs is the minimum time the wolf stands still, counted
// from the moment pauseWolf resets stateTimer_.
constexpr uint32_t LandingFadeMs = 500;
constexpr uint32_t FirstLockMs = 1000;
constexpr uint32_t BlowLockMs = 250;
constexpr uint32_t PauseHoldMs = 1500;
constexpr uint32_t EndingPauseMs = 500;
// Positions here are fractions of a 1024 by 768 layout, so this shifts a cell's symbol picture 85
// pixels left and 5 up from the cell centre. The frame and the nail are placed on the centre
// itself.
constexpr float TopOffsetX = -85.0f / 1024.0f;
constexpr float TopOffsetY = -5.0f / 768.0f;

// Both arguments are clamped, so a bad symbol cannot index past SymbolNames and a frame stays
// within 0 to 6. The frame is padded to two digits: frame 3 gives a name ending in ".03.png".
std::string BlowFrame(int symbol, int frame) {
    const char* name = T::SymbolNames[std::clamp(symbol, 0, T::SymbolCount - 1)];
    char number[8];
    std::snprintf(number, sizeof number, "%02d", std::clamp(frame, 0, 6));
    return std::string(VideoSlotGallivrin::ImageFolder) + "Symbols/BlowAwaySymbols/" + name + "/" + name + "." +
           number + ".png";
}

} // namespace

bool VideoSlotGallivrin::CheckExtraFeatureTrigger() {
    // The developer's "features off" plays the base game alone.
    if (developerMode_ && featuresOff_) return false;
    // FinishHuffAndPuff leaves resultByte_ set, so a bonus that has just been played cannot open
    // again from the same Mystery while the flag stands.
    if (inFreeSpins_ || resultByte_) return false;
    return CountSymbolOnReel(T::ReelCount - 1, T::SymbolMystery, false) > 0;
}

// Draws 0 to 12 and throws away whatever is outside the transformation set, which keeps the
// accepted symbols equally likely. The loop ends only because the set holds at least one number
// below 13; keep that true when changing the table.
int32_t VideoSlotGallivrin::DrawTransformationSymbol() {
    int32_t symbol = 0;
    do {
        symbol = static_cast<int32_t>(RandomUInt32() % 13u);
    } while (!T::InTransformationSet(symbol));
    return symbol;
}

// The symbol the Mystery became is read back from its own cell instead of being stored apart. This
// stays valid through the blows because that cell matches itself in the first LockMatchingCells,
// and PrepareNextBlowRound leaves locked cells alone.
int32_t VideoSlotGallivrin::TransformedSymbol() const {
    return blowCells_[(T::ReelCount - 1) * 6 + std::clamp(mysteryRow_, 1, 3)].symbol;
}

void VideoSlotGallivrin::RecordHuffAndPuffRound(int64_t win) {
    // The second feature block (offset 112) is the huff-and-puff's: the engine's in-game bonus
    // block.
    const int64_t kept = inGameBonusTotal_;
    // RecordInGameBonusRound takes its amount from this member, so the win is lent to it for the
    // call and the previous total is put back afterwards. A negative win is recorded as 0.
    inGameBonusTotal_ = std::max<int64_t>(win, 0);
    RecordInGameBonusRound();
    inGameBonusTotal_ = kept;
    if (StatsManager* stats = GetStatsManager()) stats->RefreshSlotSessionWindow();
    if (developerMode_) Platform::LogLine("Dev Mode: Gallivrin huff and puff paid " + std::to_string(win));
}

// --- start -----------------------------------------------------------------------------------------------

void VideoSlotGallivrin::PrepareBlowCells() {
    // The clamp keeps the row within 1 to 3, so the indexing below stays valid even if the search
    // gives a row outside that range.
    mysteryRow_ = std::clamp(FindSymbolRow(T::ReelCount - 1, T::SymbolMystery), 1, 3);
    const uint32_t now = timeGetTime();
    for (int r = 0; r < T::ReelCount; ++r)
        for (int row = 0; row < CellsPerReel; ++row) {
            // Cells lie in one flat array with a stride of 6 per reel, so reel 2, row 1 is index
            // 13. Every loop in the bonus relies on this layout.
            GallivrinBlowCell& cell = blowCells_[r * 6 + row];
            cell.state = GallivrinBlowCell::Free;
            const bool mystery = r == T::ReelCount - 1 && row == mysteryRow_;
            // The draw made here for the Mystery's cell decides the symbol that is collected for
            // the whole bonus. The other cells start from what the reels show.
            cell.symbol = mystery ? DrawTransformationSymbol() : liveReels_[r].cells[row].symbol;
            // The replacement is drawn before the blow because its picture already lies under the
            // top one and comes into view when the top flies off.
            cell.next = DrawTransformationSymbol();
            cell.bendsDone = cell.bendLimit = cell.bendFrameLimit = cell.frame = 0;
            cell.frameTime = cell.flyStart = now;
            cell.frameInterval = 20;
            cell.bendingOut = 1;
            // The period is 50 to 99 ms per radian of the sine in UpdateBlowCells, so a period of
            // 50 gives a full swing in about 314 ms. The amplitude follows from it, from 17.5 to
            // about 34.7 pixels, so slower symbols swing wider.
            cell.bobPeriod = 50 + static_cast<int32_t>(RandomUInt32() % 50u);
            cell.bobAmplitude = 0.35f * static_cast<float>(cell.bobPeriod);
            cell.bob = 0.0f;
            const VarnixPoint at = CellCentre(r, row);
            cell.top.StopEffects();
            cell.top.SetPosition(at.x + TopOffsetX, at.y + TopOffsetY);
            cell.top.SetTexture(BlowFrame(cell.symbol, 0));
            cell.top.SetAlpha(1.0f);
            cell.nextTexture.SetPosition(at.x + TopOffsetX, at.y + TopOffsetY);
            cell.nextTexture.SetTexture(BlowFrame(cell.next, 0));
            cell.nextTexture.SetAlpha(1.0f);
            cell.frameTexture.SetPositionToPoint(at);
            cell.frameTexture.SetTexture(std::string(ImageFolder) + "Symbols/LockedSymbolFrame.png");
            cell.frameTexture.SetAlpha(0.0f);
            // The nail is detached from any movie of an earlier bonus and falls back to a still
            // picture, which remains in use if the cell has no nail movie.
            cell.nail.SetBinkVideo(nullptr);
            cell.nail.SetPositionToPoint(at);
            cell.nail.SetTexture(std::string(ImageFolder) + "SymbolNails.png");
            cell.nail.SetAlpha(0.0f);
        }
    particles_.clear();
    // FastForwardBlows reads lockedAfter_ to learn which blows are already settled, so flags left
    // from an earlier bonus would make it skip nailing.
    std::fill(std::begin(blowStarted_), std::end(blowStarted_), 0);
    std::fill(std::begin(lockedAfter_), std::end(lockedAfter_), 0);
    nailsIssued_ = wolfPaused_ = 0;
    blowIndex_ = 0;
}

// Sets up the first step and returns; UpdateExtraFeatureScreen then carries the bonus on frame by
// frame.
void VideoSlotGallivrin::StartExtraFeature() {
    if (developerMode_) Platform::LogLine("Dev Mode: Gallivrin huff and puff opened");
    if (Insta()) {
        // No step has been entered at this point. PlayHuffAndPuffAtOnce relies on featureStep_
        // still being FeatureStepNone to resolve from the reels and not from blow cells that were
        // not prepared.
        PlayHuffAndPuffAtOnce();
        return;
    }
    featureStep_ = FeatureStepMysteryLanding;
    // This has to run before landing_ is placed below, because it finds mysteryRow_.
    PrepareBlowCells();
    if (mysteryLandingMovie_) {
        mysteryLandingMovie_->ShowFrame(0);
        mysteryLandingMovie_->Play(false);
    }
    PlayOwn(landingSound_.get());
    landing_.StopEffects();
    landing_.SetPositionToPoint(CellCentre(T::ReelCount - 1, mysteryRow_));
    landing_.SetBinkVideo(mysteryLandingMovie_.get());
    landing_.SetAlpha(1.0f);
    wind_.StopEffects();
    wind_.SetPosition(408.0f / 1024.0f, 271.0f / 768.0f);
    wind_.SetAlpha(0.0f);
    wind_.SetTexture(std::string(ImageFolder) + "BonusWind.png");
    if (wolfMovie_) wolfMovie_->ShowFrame(0);
    stateTimer_ = timeGetTime();
}

// Serves both a bonus that never started its animation and one interrupted midway. The first is
// resolved directly on liveReels_, the second continues from the symbols already drawn in
// blowCells_. Both leave the final screen in liveReels_, which FinishHuffAndPuff evaluates.
void VideoSlotGallivrin::PlayHuffAndPuffAtOnce() {
    if (featureStep_ == FeatureStepNone) {
        ResolveHuffAndPuffAtOnce();
    } else {
        FastForwardBlows();
        WriteRevealedScreen();
    }
    FinishHuffAndPuff();
}

void VideoSlotGallivrin::ResolveHuffAndPuffAtOnce() {
    mysteryRow_ = std::clamp(FindSymbolRow(T::ReelCount - 1, T::SymbolMystery), 1, 3);
    const int32_t s = DrawTransformationSymbol();
    // Writing the symbol first makes the Mystery's cell count as a match, so the loop below never
    // redraws it.
    liveReels_[T::ReelCount - 1].cells[mysteryRow_].symbol = s;
    for (int blow = 0; blow < T::BlowCount; ++blow)
        for (int r = 0; r < T::ReelCount; ++r)
            for (int row = 1; row <= rows_; ++row) {
                int32_t& symbol = liveReels_[r].cells[row].symbol;
                // A cell that shows the collected symbol or a Wild is kept through the remaining
                // blows; any other gets a fresh draw per blow. A cell that misses on the first
                // blow and hits on the second is therefore left alone on the third.
                if (symbol != s && symbol != T::SymbolWild) symbol = DrawTransformationSymbol();
            }
}

// --- the nails and the blows ----------------------------------------------------------------------------------

void VideoSlotGallivrin::LockMatchingCells(int32_t s, uint32_t ms, bool after) {
    // With after false, the visible symbols are compared and Wilds are nailed too. With after
    // true, the symbol uncovered by the blow is compared, and only the collected symbol counts.
    for (int r = 0; r < T::ReelCount; ++r)
        for (int row = 1; row <= rows_; ++row) {
            const int k = r * 6 + row;
            GallivrinBlowCell& cell = blowCells_[k];
            // A cell still in Locking would pass this test and have its nail restarted. Callers
            // avoid that by waiting until nothing is busy or by settling the locks first.
            if (cell.state == GallivrinBlowCell::Locked) continue;
            const bool matches = after ? cell.next == s : (cell.symbol == s || cell.symbol == T::SymbolWild);
            if (!matches) continue;
            // The uncovered symbol becomes the cell's own, since WriteRevealedScreen reads symbol,
            // not next, from a locked cell.
            if (after) cell.symbol = cell.next;
            // UpdateBlowCells turns this into Locked once the frame's fade is over, and counts the
            // cell as busy until then.
            cell.state = GallivrinBlowCell::Locking;
            cell.frameTexture.FadeFromTo(cell.frameTexture.GetAlpha(), 1.0f, ms);
            VarnixBinkVideo* nail = nailMovies_[k].get();
            if (nail) {
                nail->ShowFrame(0);
                nail->Play(false);
            }
            hammerSounds_[k].reset();
            hammerSounds_[k] = VarnixSample::OpenEffect(std::string(SoundFolder) + "GallivrinHammerTrig" +
                                                        std::to_string(1 + RandomUInt32() % 5u) + ".ogg");
            PlayOwn(hammerSounds_[k].get());
            if (nail) cell.nail.SetBinkVideo(nail);
            cell.nail.FadeFromTo(cell.nail.GetAlpha(), 1.0f, ms);
            cell.nail.SetFlipX((RandomUInt32() & 1u) != 0);
        }
}

// Starts one blow: the wind pulse, the flying objects and a fate for each cell not yet nailed.
// Nothing is decided here about the result, as the replacement symbols were drawn beforehand.
void VideoSlotGallivrin::StartBlowRound(int round) {
    round = std::clamp(round, 0, T::BlowCount - 1);
    wind_.PulseAlpha(0.0f, 1.0f, 250, 250, static_cast<uint32_t>(T::WindReturnMs[round]), false, 1);
    // Later blows throw more objects: 10 to 24 in the first, 20 to 48 in the second and 30 to 72
    // in the third.
    const int count = (10 + static_cast<int>(RandomUInt32() % 15u)) * (round + 1);
    const uint32_t now = timeGetTime();
    for (int n = 0; n < count; ++n) {
        GallivrinBlowParticle particle;
        particle.state = GallivrinBlowParticle::Waiting;
        // The mask gives 0 to 7, so ParticleImages must hold at least eight entries.
        particle.kind = static_cast<int32_t>(RandomUInt32() & 7u);
        particle.startTime = now;
        // Start delays of up to 999 ms spread the objects out over the blow. They wait just beyond
        // the right edge, at 1076 of 1024 pixels.
        particle.delay = static_cast<int32_t>(RandomUInt32() % 1000u);
        particle.texture.SetTexture(std::string(ImageFolder) + "Symbols/BlowAwaySymbols/BlowAroundObjects/" +
                                    T::ParticleImages[particle.kind]);
        particle.texture.SetPosition(1076.0f / 1024.0f, static_cast<float>(RandomFraction()));
        particles_.push_back(particle);
    }
    for (int r = 0; r < T::ReelCount; ++r)
        for (int row = 1; row <= rows_; ++row) {
            GallivrinBlowCell& cell = blowCells_[r * 6 + row];
            if (cell.state == GallivrinBlowCell::Locked) continue;
            const uint32_t draw = RandomUInt32();
            // The limit is 0 to 2 in the first blow, 0 to 3 in the second and 0 to 5 in the third.
            // Zero sends the symbol off at once, so the chance of that falls from about 1 in 3 to
            // 1 in 4 and then 1 in 6.
            cell.bendLimit = static_cast<int32_t>(round == 0 ? draw % 3u : (round == 1 ? draw & 3u : draw % 6u));
            if (cell.bendLimit > 0) {
                cell.state = GallivrinBlowCell::Flapping;
                // One loop serves all flapping cells, hence the check that it is not playing yet.
                // UpdateBlowCells stops it when no cell flaps any more.
                if (flapLoop_ && !flapLoop_->IsPlaying()) flapLoop_->PlayLooped(100);
            } else {
                BlowCellAway(r, row);
            }
            cell.bendsDone = 0;
            // The symbol bends as far as frame 2 to 5, always short of frame 6, which only a
            // flying symbol reaches.
            cell.bendFrameLimit = static_cast<int32_t>(RandomUInt32() & 3u) + 2;
            cell.frame = 0;
            cell.bendingOut = 1;
            cell.top.SetTexture(BlowFrame(cell.symbol, 0));
            cell.frameTime = timeGetTime();
            cell.frameInterval = 20;
        }
}

// Called from StartBlowRound for symbols that do not resist and from UpdateBlowCells when the
// flapping is over. The target is one full screen width to the left, which takes the picture past
// the left edge from any reel on the screen.
void VideoSlotGallivrin::BlowCellAway(int reel, int row) {
    const int k = reel * 6 + row;
    GallivrinBlowCell& cell = blowCells_[k];
    cell.bob = 0.0f;
    cell.state = GallivrinBlowCell::Flying;
    cell.top.MoveToAtSpeed(cell.top.x - 1.0f, cell.top.y, 1.35f);
    cell.flyStart = timeGetTime();
    flySounds_[k].reset();
    flySounds_[k] = VarnixSample::OpenEffect(std::string(SoundFolder) + "GallivrinSymbolFly" +
                                             std::to_string(1 + RandomUInt32() % 5u) + ".ogg");
    PlayOwn(flySounds_[k].get());
}

// Advances the cells and returns how much is still going on. One cell can add several to the
// count, so callers test it only against zero.
int VideoSlotGallivrin::UpdateBlowCells() {
    int busy = 0;
    bool flapping = false;
    const uint32_t now = timeGetTime();
    for (int r = 0; r < T::ReelCount; ++r)
        for (int row = 1; row <= rows_; ++row) {
            const int k = r * 6 + row;
            GallivrinBlowCell& cell = blowCells_[k];
            for (VarnixMovingTexture* texture : {&cell.top, &cell.nextTexture, &cell.frameTexture, &cell.nail}) {
                // Tested before Update, so the frame in which an animation ends still counts as
                // busy.
                if (texture->IsAnimating()) ++busy;
                texture->Update();
            }
            if (nailMovies_[k] && nailMovies_[k]->IsPlaying()) nailMovies_[k]->Update();
            switch (cell.state) {
            case GallivrinBlowCell::Locking:
                ++busy;
                // The second test lets the lock complete even when the fade has ended or never
                // ran, so a cell cannot stay in Locking and hold up the bonus.
                if (cell.frameTexture.GetAlphaProgress() >= 1.0f || !cell.frameTexture.IsAnimating())
                    cell.state = GallivrinBlowCell::Locked;
                break;
            case GallivrinBlowCell::Flapping:
                ++busy;
                flapping = true;
                // The unsigned subtraction stays correct when the millisecond clock wraps around.
                if (now - cell.frameTime > static_cast<uint32_t>(cell.frameInterval)) {
                    if (cell.bendingOut) {
                        // With a limit of 2 the frames run 1, 2, 2, 1, 0, 0: the overshoot is cut
                        // back to the limit and turns the direction, and falling below 0 completes
                        // one bend.
                        if (++cell.frame > cell.bendFrameLimit) {
                            cell.frame = cell.bendFrameLimit;
                            cell.bendingOut = 0;
                        }
                    } else if (--cell.frame < 0) {
                        ++cell.bendsDone;
                        cell.frame = 0;
                        cell.bendingOut = 1;
                        // The comparison is strict, so a limit of 1 gives two full bends before
                        // the symbol lets go.
                        if (cell.bendsDone > cell.bendLimit) BlowCellAway(r, row);
                    }
                    cell.top.SetTexture(BlowFrame(cell.symbol, cell.frame));
                    cell.frameTime = now;
                }
                break;
            case GallivrinBlowCell::Flying:
                ++busy;
                // The bob is kept in pixels and turned into a screen fraction only when drawn. The
                // lower bound of 1 guards against dividing by zero.
                cell.bob = cell.bobAmplitude * std::sin(static_cast<float>(now - cell.flyStart) /
                                                        static_cast<float>(std::max(cell.bobPeriod, 1)));
                if (now - cell.frameTime > static_cast<uint32_t>(cell.frameInterval)) {
                    cell.frame = std::min(cell.frame + 1, 6);
                    cell.top.SetTexture(BlowFrame(cell.symbol, cell.frame));
                    cell.frameTime = now;
                }
                // Once the flight is over the cell is Free again with its next symbol in view,
                // ready to be nailed or prepared for another blow.
                if (!cell.top.IsMoving()) cell.state = GallivrinBlowCell::Free;
                break;
            default:
                break;
            }
        }
    if (!flapping && flapLoop_ && flapLoop_->IsPlaying()) flapLoop_->Stop();
    return busy;
}

int VideoSlotGallivrin::UpdateBlowParticles() {
    // A particle marked done in one update is removed at the start of the next, so the list is
    // never changed while the loop below walks it.
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const GallivrinBlowParticle& p) { return p.done != 0; }),
                     particles_.end());
    int busy = 0;
    const uint32_t now = timeGetTime();
    for (GallivrinBlowParticle& particle : particles_) {
        if (particle.texture.IsAnimating()) ++busy;
        particle.texture.Update();
        if (particle.state == GallivrinBlowParticle::Waiting) {
            ++busy;
            if (now - particle.startTime > static_cast<uint32_t>(particle.delay)) {
                particle.state = GallivrinBlowParticle::Flying;
                particle.texture.MoveToAtSpeed(-52.0f / 1024.0f, static_cast<float>(RandomFraction()), 1.35f);
                // One turn takes a quarter of the flight, so a 2000 ms flight turns once in 500
                // ms. The minimum of 1 keeps a very short flight from giving a zero duration.
                const uint32_t turnMs = std::max<uint32_t>(particle.texture.GetDurationMs() / 4, 1);
                particle.texture.RotateFromTo(360.0f, 0.0f, turnMs, 0);
                particle.startTime = now;
            }
        } else {
            ++busy;
            if (!particle.texture.IsMoving()) {
                particle.texture.StopRotation();
                particle.done = 1;
            }
        }
    }
    return busy;
}

// Makes the uncovered symbol the new top and hides a fresh draw beneath it. The top returns to its
// place showing the same symbol that was just in view. For example, A over B becomes B over C.
void VideoSlotGallivrin::PrepareNextBlowRound() {
    for (int r = 0; r < T::ReelCount; ++r)
        for (int row = 1; row <= rows_; ++row) {
            GallivrinBlowCell& cell = blowCells_[r * 6 + row];
            if (cell.state == GallivrinBlowCell::Locked) continue;
            // This must precede the new draw for next, or the symbol the player has just seen
            // would be lost.
            cell.symbol = cell.next;
            const VarnixPoint at = CellCentre(r, row);
            cell.top.StopEffects();
            cell.top.SetPosition(at.x + TopOffsetX, at.y + TopOffsetY);
            cell.top.SetTexture(BlowFrame(cell.symbol, 0));
            cell.next = DrawTransformationSymbol();
            cell.nextTexture.SetTexture(BlowFrame(cell.next, 0));
        }
}

// The wolf movie is the clock of the blows: their starts and pauses hang on its frames, not on a
// timer.
bool VideoSlotGallivrin::WolfFrameReached(int frame) const {
    return MovieReachedFrameOrStopped(wolfMovie_.get(), frame);
}

// --- per frame -------------------------------------------------------------------------------------------------

void VideoSlotGallivrin::UpdateExtraFeatureScreen() {
    if (Insta() && featureStep_ != FeatureStepNone) {
        // The insta-spin switched on while the wolf blows: the rest is played out at once, by the
        // body leaving plays it with.
        PlayHuffAndPuffAtOnce();
        return;
    }
    // The count is taken before the step is handled. Whatever a step starts below is first counted
    // in the next frame, ahead of that frame's test for busy.
    const int busy = UpdateBlowCells() + UpdateBlowParticles();
    if (mysteryLandingMovie_ && mysteryLandingMovie_->IsPlaying()) mysteryLandingMovie_->Update();
    if (wolfMovie_ && wolfMovie_->IsPlaying()) wolfMovie_->Update();
    landing_.Update();
    wind_.Update();
    const int32_t s = TransformedSymbol();
    auto pauseWolf = [this](int frame) {
        if (wolfMovie_ && wolfMovie_->IsPlaying() && !wolfMovie_->IsPaused()) {
            wolfMovie_->TogglePause();
            wolfMovie_->ShowFrame(frame);
        }
        if (blowSound_) blowSound_->Pause();
        if (windAmbience_) windAmbience_->FadeOut(250, -1, FadeEndStop);
        // Set even when no wolf movie is playing, so that the blow can go on to its nails
        // regardless.
        wolfPaused_ = 1;
        stateTimer_ = timeGetTime();
    };
    // The steps run from landing to fading to blowing, then alternate between blowing and
    // between-blows until the last blow is nailed, and finish with the ending.
    switch (featureStep_) {
    case FeatureStepMysteryLanding:
        if (!MovieStopped(mysteryLandingMovie_.get())) break;
        landing_.FadeFromTo(1.0f, 0.0f, LandingFadeMs);
        featureStep_ = FeatureStepMysteryFading;
        // Before the first blow this nails the Mystery's cell, the matching symbols and the Wilds
        // already on the screen.
        LockMatchingCells(s, FirstLockMs, false);
        break;
    case FeatureStepMysteryFading:
        if (landing_.IsAnimating() || busy > 0) break;
        featureStep_ = FeatureStepBlowing;
        nailsIssued_ = wolfPaused_ = 0;
        if (wolfMovie_) {
            wolfMovie_->ShowFrame(0);
            wolfMovie_->Play(false);
        }
        break;
    case FeatureStepBlowing:
        // The first two blows pass through four stages, at most one per frame: start at a movie
        // frame, pause the wolf, nail once everything is still, and move on when the hold has
        // elapsed.
        if (blowIndex_ < 2) {
            const int b = blowIndex_;
            if (!blowStarted_[b]) {
                if (!WolfFrameReached(T::BlowStartFrames[b])) break;
                if (b == 0) {
                    PlayOwn(blowSound_.get());
                    if (windAmbience_) windAmbience_->FadeIn(750, 100, FadeInPlayLooped);
                }
                blowStarted_[b] = 1;
                StartBlowRound(b);
            } else if (!wolfPaused_) {
                if (WolfFrameReached(T::BlowPauseFrames[b])) pauseWolf(T::BlowPauseFrames[b]);
            } else if (GetTimeInState() > PauseHoldMs && nailsIssued_) {
                featureStep_ = FeatureStepBetweenBlows;
            } else if (busy == 0 && !nailsIssued_) {
                // Keeps the nailing to one time per blow. The nails just started are waited for in
                // the between-blows step, not here.
                nailsIssued_ = 1;
                lockedAfter_[b] = 1;
                LockMatchingCells(s, BlowLockMs, true);
            }
        } else if (!blowStarted_[2]) {
            // The third blow has no pause; the wolf movie plays on, and the ending step waits for
            // it to stop.
            if (WolfFrameReached(T::BlowStartFrames[2])) {
                blowStarted_[2] = 1;
                StartBlowRound(2);
            }
        } else if (busy == 0) {
            featureStep_ = FeatureStepBetweenBlows;
            lockedAfter_[2] = 1;
            LockMatchingCells(s, BlowLockMs, true);
        }
        break;
    case FeatureStepBetweenBlows:
        if (busy > 0) break;
        ++blowIndex_;
        if (blowIndex_ < T::BlowCount) {
            // Cleared for the coming blow; a leftover wolfPaused_ would make it skip its own
            // pause.
            nailsIssued_ = wolfPaused_ = 0;
            if (wolfMovie_ && wolfMovie_->IsPaused()) wolfMovie_->TogglePause();
            if (windAmbience_) windAmbience_->FadeIn(750, 100, FadeInPlayLooped);
            featureStep_ = FeatureStepBlowing;
            // Done between blows only. After the last one the uncovered symbols stay in next,
            // where WriteRevealedScreen looks for them.
            PrepareNextBlowRound();
        } else {
            featureStep_ = FeatureStepEnding;
            if (windAmbience_) windAmbience_->FadeOut(750, -1, FadeEndStop);
            WriteRevealedScreen();
            stateTimer_ = timeGetTime();
        }
        break;
    case FeatureStepEnding:
        if (!resultByte_) {
            if (!MovieStopped(wolfMovie_.get()) || busy > 0) {
                // The timer is pushed forward as long as anything moves, so the 500 ms count from
                // the moment the screen has come to rest.
                stateTimer_ = timeGetTime();
            } else if (GetTimeInState() > EndingPauseMs) {
                // Within this step the flag also marks that the frames and nails are fading out,
                // so the fades start once and the bonus closes when they are done.
                resultByte_ = 1;
                for (int r = 0; r < T::ReelCount; ++r)
                    for (int row = 1; row <= rows_; ++row) {
                        GallivrinBlowCell& cell = blowCells_[r * 6 + row];
                        cell.frameTexture.FadeFromTo(cell.frameTexture.GetAlpha(), 0.0f, 250);
                        cell.nail.FadeFromTo(cell.nail.GetAlpha(), 0.0f, 250);
                    }
            }
        } else if (busy == 0) {
            FinishHuffAndPuff();
        }
        break;
    default:
        break;
    }
}

void VideoSlotGallivrin::WriteRevealedScreen() {
    for (int r = 0; r < T::ReelCount; ++r)
        for (int row = 1; row <= rows_; ++row) {
            const GallivrinBlowCell& cell = blowCells_[r * 6 + row];
            // A locked cell may have been nailed before the last blow, and its next is then an old
            // draw that was never shown. A cell that is not locked shows next, because its top has
            // been blown away.
            liveReels_[r].cells[row].symbol = cell.state == GallivrinBlowCell::Locked ? cell.symbol : cell.next;
        }
}

void VideoSlotGallivrin::FastForwardBlows() {
    if (featureStep_ == FeatureStepEnding) return; // the screen is revealed already
    const int32_t s = TransformedSymbol();
    // A cell being nailed counts as nailed.
    auto settleLocks = [this]() {
        for (GallivrinBlowCell& cell : blowCells_)
            if (cell.state == GallivrinBlowCell::Locking) cell.state = GallivrinBlowCell::Locked;
    };
    // The first nailing belongs to the end of the landing step. In later steps it has already been
    // issued, and settling the locks is enough.
    if (featureStep_ == FeatureStepMysteryLanding) LockMatchingCells(s, 0, false);
    settleLocks();
    // Resumes with the blow in progress, whose replacements are already drawn and are kept. If
    // blow 1 was interrupted after its nailing, b = 1 does nothing and b = 2 prepares new symbols
    // and nails the matches.
    for (int b = std::clamp(blowIndex_, 0, T::BlowCount); b < T::BlowCount; ++b) {
        if (b > blowIndex_) PrepareNextBlowRound();
        if (!lockedAfter_[b]) {
            lockedAfter_[b] = 1;
            LockMatchingCells(s, 0, true);
            settleLocks();
        }
    }
    // Moved on only after the loop, which compares against the old value to tell the current blow
    // from those still to come.
    blowIndex_ = T::BlowCount;
    for (GallivrinBlowCell& cell : blowCells_)
        if (cell.state == GallivrinBlowCell::Flapping || cell.state == GallivrinBlowCell::Flying)
            cell.state = GallivrinBlowCell::Free;
}

// The common end of the animated and the instant bonus. It expects the final symbols in liveReels_
// already, since EvaluateSpin works on the result screen.
void VideoSlotGallivrin::FinishHuffAndPuff() {
    for (int r = 0; r < T::ReelCount; ++r)
        for (int row = 1; row <= rows_; ++row) {
            GallivrinBlowCell& cell = blowCells_[r * 6 + row];
            cell.top.SetAlpha(0.0f);
            cell.nextTexture.SetAlpha(0.0f);
        }
    if (flapLoop_ && flapLoop_->IsPlaying()) flapLoop_->Stop();
    resultByte_ = 1;
    featureStep_ = FeatureStepNone;
    screen_ = ScreenReels;
    paidMeter_ = 0;
    // The earlier wins go before the evaluation, so that SumWins below covers the revealed screen
    // and does not add them in.
    ClearWins();
    EvaluateSpin(true, true);
    RecordHuffAndPuffRound(SumWins());
}

// --- drawing ------------------------------------------------------------------------------------------------------

void VideoSlotGallivrin::DrawExtraFeatureScreen() {
    DrawReelPlate();
    DrawCaseBackground();
    DrawExtraAnimations();
    DrawCaseButtons();
    DrawUnderReelsHook();
    DrawSavedReels();
    DrawReelOverlay();
    DrawPaylines();
    DrawAfterPaylinesHook();
    DrawMeters();
    DrawStatusTexts();
    DrawOverlayImages();
    DrawInsertMoneyPanel();
    DrawPlayerFrames();
    DrawForeground();
    DrawJackpotVideo();
    DrawHandPay();
    // The hidden symbols get a pass of their own, so that none of them can cover the top picture,
    // frame or nail of a neighbouring cell.
    for (int r = 0; r < T::ReelCount; ++r)
        for (int row = 1; row <= rows_; ++row)
            blowCells_[r * 6 + row].nextTexture.Draw();
    for (int r = 0; r < T::ReelCount; ++r)
        for (int row = 1; row <= rows_; ++row) {
            GallivrinBlowCell& cell = blowCells_[r * 6 + row];
            if (cell.state == GallivrinBlowCell::Flying) continue;
            cell.top.Draw();
            cell.frameTexture.Draw();
            cell.nail.Draw();
        }
    // Flying symbols come after all resting ones, as they cross other reels on their way left and
    // must pass in front of them.
    for (int r = 0; r < T::ReelCount; ++r)
        for (int row = 1; row <= rows_; ++row) {
            GallivrinBlowCell& cell = blowCells_[r * 6 + row];
            // The bob is applied as a drawing offset and leaves the position used by the movement
            // untouched. At the widest swing it is about 34.7 of 768 pixels.
            if (cell.state == GallivrinBlowCell::Flying) cell.top.Draw(-1, cell.bob / 768.0f);
        }
    for (GallivrinBlowParticle& particle : particles_)
        particle.texture.Draw();
    landing_.Draw();
    wind_.Draw();
    if (wolfMovie_) wolfMovie_->DrawAtPoint({881.5f / 1024.0f, 287.0f / 768.0f});
}
