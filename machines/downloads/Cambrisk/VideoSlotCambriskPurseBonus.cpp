// VideoSlotCambrisk: the purse bonus: the deal, the purses' opening and flight to the prize ladder, the
// clerk's offers, the frame's steps, the clicks, and the bonus settled at once.
#include "machines/downloads/Cambrisk/VideoSlotCambrisk.h"

#include "engine/ControlRegistry.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "progress/StatsManager.h"

#include <string>

namespace T = VideoSlotCambriskTables;

namespace {

// Table positions are pixels of the basis; the moving textures and the mouse work in fractions of
// the screen.
VarnixPoint PixelPoint(const float (&p)[2]) {
    return VarnixPoint{p[0] / PixelBasisWidth, p[1] / PixelBasisHeight};
}

// The table holds a purse's top left corner, while the moving textures are placed by their centre,
// hence half the purse size on both axes.
VarnixPoint PurseCentre(int purse) {
    return VarnixPoint{(T::PurseRects[purse][0] + T::PurseSize / 2.0f) / PixelBasisWidth,
                       (T::PurseRects[purse][1] + T::PurseSize / 2.0f) / PixelBasisHeight};
}

// Tests the purse's place in the pyramid, not where its texture is now. The place of an own purse
// that has moved away would still be hit, so PurseUnderMouse has to leave that purse out itself.
bool MouseInPurse(const VarnixPoint& mouse, int purse) {
    return IsPointInRect(mouse.x, mouse.y, T::PurseRects[purse][0] / PixelBasisWidth,
                         T::PurseRects[purse][1] / PixelBasisHeight, T::PurseSize / PixelBasisWidth,
                         T::PurseSize / PixelBasisHeight);
}

bool MouseIn(const VarnixPoint& mouse, const float (&r)[4]) {
    return IsPointInRect(mouse.x, mouse.y, r[0] / PixelBasisWidth, r[1] / PixelBasisHeight, r[2] / PixelBasisWidth,
                         r[3] / PixelBasisHeight);
}

// A movie that is missing counts as stopped, so the bonus still goes on when no movies are loaded.
bool MovieStopped(const VarnixBinkVideo* movie) {
    return !movie || !movie->IsPlaying();
}

} // namespace

// --- the rules ------------------------------------------------------------------------------------------------

int32_t VideoSlotCambrisk::OfferFor(int64_t sum, int32_t count, int round) {
    // No closed purse would mean a division by zero, and a round outside the table has no factor;
    // both give an offer of 0.
    if (count <= 0 || round < 0 || round >= T::RoundCount) return 0;
    // The mean in double precision times the round's single-precision factor, truncated.
    const double offer =
        static_cast<double>(sum) / static_cast<double>(count) * static_cast<double>(T::OfferFactors[round]);
    // The cast drops the fraction. With 1000 credits in three purses and a factor of 0.5, the mean
    // is 333.33, half of it 166.67, and the offer 166.
    return static_cast<int32_t>(offer);
}

// A purse's prize is an index into the ladder, not an amount. The range test also covers an own
// purse of -1, which is worth 0.
int32_t VideoSlotCambrisk::PurseValue(int purse) const {
    if (purse < 0 || purse >= T::PurseCount) return 0;
    return T::PrizeValues[purses_[purse].prize];
}

// The player's own purse is counted, since OpenPurse is not called for it. After the first round
// of 6, 20 of the 26 are closed; after all nine rounds, which open 24, two are left: the own purse
// and one other.
int32_t VideoSlotCambrisk::CountClosedPurses() const {
    int32_t count = 0;
    for (const CambriskPurse& purse : purses_)
        if (!purse.opened) ++count;
    return count;
}

// Covers the same purses as CountClosedPurses, own purse included, which keeps the mean in the
// offer consistent.
int64_t VideoSlotCambrisk::SumClosedPurses() const {
    int64_t sum = 0;
    for (const CambriskPurse& purse : purses_)
        if (!purse.opened) sum += T::PrizeValues[purse.prize];
    return sum;
}

// Compares amounts and not prize indexes; an invalid purse has the value 0.
bool VideoSlotCambrisk::IsTopPrizePurse(int purse) const {
    return PurseValue(purse) == T::PrizeValues[T::TopPrize];
}

int32_t VideoSlotCambrisk::GetOpenedCount() const {
    return T::PurseCount - CountClosedPurses();
}

// round_ must still be the round just finished: the refusal raises it only after the offer has
// been made.
void VideoSlotCambrisk::ComputeOffer() {
    offer_ = OfferFor(SumClosedPurses(), CountClosedPurses(), round_);
}

// --- the start and the deal --------------------------------------------------------------------------------------

void VideoSlotCambrisk::StartBonusGame() {
    // The session window is shown again by SettleRound once the round is recorded.
    if (StatsManager* stats = GetStatsManager()) stats->CloseSlotSessionWindow();
    const uint32_t now = timeGetTime();
    // The total and the award left by an earlier bonus are cleared first, so that they cannot be
    // counted for this one.
    bonusGameTotal_ = 0;
    ClearBonusAward();
    if (confettiMovie_) confettiMovie_->ShowFrame(0);
    if (topAwardMovie_) topAwardMovie_->Stop();
    topAward_ = 0;
    bonusState_ = CambriskBonusIntro;
    hoveredPurse_ = -1;
    ownPurse_ = -1;
    offer_ = 0;
    round_ = 0;
    // A bonus settled at once may have left the overlay in the middle of a cross-fade.
    overlay_.StopEffects();
    overlay_.SetTexture(BonusImage(T::ImageIntro));
    // A top award moves the overlay to the movie's own centre, so the position has to be set back
    // for the next bonus.
    overlay_.SetPositionToPoint(PixelPoint(T::OverlayCentre));
    overlay_.SetScale(1.0f);
    overlay_.SetAlpha(1.0f);
    blinkOn_ = 0;
    blinkTime_ = now;
    stateTimer_ = now;
    // The first round's count is set here; the later ones are set when an offer appears, for the
    // round after it.
    pursesToOpen_ = T::RoundPurses[0];
    DealPurses();
    for (int i = 0; i < T::PurseCount; ++i) {
        VarnixTextArea* ladder = ladderTexts_[i].get();
        if (!ladder) continue;
        ladder->SetCentre(T::LadderX / PixelBasisWidth,
                          (T::LadderTop + T::LadderStep * static_cast<float>(i)) / PixelBasisHeight);
        // An earlier bonus has turned the entries of its opened prizes to the gray font, so every
        // entry gets the normal font again.
        ladder->SetFont(fonts_[T::FontAwardBoard].get());
        ladder->SetText(std::to_string(T::PrizeValues[i]));
    }
    FadeInOwnMusic(SampleBonusMusic1, 1000);
    buttonHover_ = 0;
    if (developerMode_) Platform::LogLine("Dev Mode: Cambrisk purse bonus triggered: 26 purses");
}

// Gives every purse a different movie and a different prize by drawing again until an unused one
// comes up. This ends only while there are at least as many movies and prizes as purses. With as
// many prizes as purses, each prize is dealt exactly once, and the last purse keeps drawing until
// it hits the single one left.
void VideoSlotCambrisk::DealPurses() {
    for (uint8_t& taken : movieTaken_)
        taken = 0;
    for (uint8_t& taken : prizeTaken_)
        taken = 0;
    // The first purse's movie is drawn ahead of the loop, which is why the loop draws only from
    // the second purse on. Moving or removing a draw would change the deal that a given random
    // sequence produces.
    uint32_t m = RandomUInt32() % T::PurseMovieCount;
    (void)RandomUInt32(); // a draw the deal makes and does not use
    for (auto& movie : purseMovies_)
        if (movie) movie->ShowFrame(0);
    for (int i = 0; i < T::PurseCount; ++i) {
        if (i > 0) m = RandomUInt32() % T::PurseMovieCount;
        while (movieTaken_[m])
            m = RandomUInt32() % T::PurseMovieCount;
        movieTaken_[m] = 1;
        CambriskPurse& purse = purses_[i];
        purse.movie = static_cast<int32_t>(m);
        purse.state = CambriskPurse::PurseClosed;
        purse.opened = 0;
        // Effects left from an earlier bonus are stopped before the new values are set, as a
        // running move or fade would otherwise go on changing them.
        purse.purseTexture.StopEffects();
        purse.purseTexture.SetBinkVideo(purseMovies_[m].get());
        purse.purseTexture.SetPositionToPoint(PurseCentre(i));
        purse.purseTexture.SetScale(T::PurseScale);
        purse.purseTexture.SetAlpha(1.0f);

        uint32_t p = RandomUInt32() % T::PurseCount;
        while (prizeTaken_[p])
            p = RandomUInt32() % T::PurseCount;
        prizeTaken_[p] = 1;
        purse.prize = static_cast<int32_t>(p);
        // The text is indexed by purse, its content by prize: the value travels with the purse
        // that hides it.
        if (VarnixTextArea* value = valueTexts_[i].get()) value->SetText(std::to_string(T::PrizeValues[p]));
        purse.valueTexture.StopEffects();
        purse.valueTexture.SetTextArea(valueTexts_[i].get());
        purse.valueTexture.SetPositionToPoint(PurseCentre(i));
        // The value lies hidden on its purse, with no opacity and no size, until the purse is
        // opened.
        purse.valueTexture.SetAlpha(0.0f);
        purse.valueTexture.SetScale(0.0f);
    }
}

// --- the purses ---------------------------------------------------------------------------------------------------

void VideoSlotCambrisk::OpenPurse(int i) {
    // The caller passes a purse that is still closed and is not the player's own. It is marked as
    // opened at once, before its movie runs, so that a second click cannot open it again and the
    // closed purses are right for the next offer.
    CambriskPurse& purse = purses_[i];
    purse.opened = 1;
    purse.state = CambriskPurse::PurseOpening;
    purse.valueTexture.SetAlpha(1.0f);
    purse.valueTexture.ScaleFromTo(0.0f, 1.0f, T::ValueGrowMs);
    // The movie shows the first frame of a closed purse until now; it is played once from there,
    // without looping.
    if (VarnixBinkVideo* movie = purseMovies_[purse.movie].get()) {
        movie->ShowFrame(0);
        movie->Play(false);
    }
    // The table counts its sounds from 1, hence the subtraction: 1 gives the first credits sample,
    // number 6, and 5 gives number 10.
    PlayOwn(SampleCreditsFirst + T::CreditsSoundOfPrize(PurseValue(i)) - 1);
}

void VideoSlotCambrisk::UpdatePurses() {
    // Counted afresh every frame. UpdateBonusGameScreen waits for it to be zero before a round is
    // considered finished.
    busyCount_ = 0;
    for (auto& movie : purseMovies_) {
        if (!movie) continue;
        // Tested before the update, so a movie or effect that ends in this frame still counts as
        // busy for this frame.
        if (movie->IsPlaying()) ++busyCount_;
        movie->Update();
    }
    for (int i = 0; i < T::PurseCount; ++i) {
        CambriskPurse& purse = purses_[i];
        if (purse.purseTexture.IsAnimating()) ++busyCount_;
        purse.purseTexture.Update();
        if (purse.valueTexture.IsAnimating()) ++busyCount_;
        purse.valueTexture.Update();
        // An opened purse goes from opening to flying to done, one step at a time. Closed and done
        // purses are left alone, among them the own purse, whose reveal does not change its state.
        switch (purse.state) {
        case CambriskPurse::PurseOpening:
            // Both the movie and the growing of the value must be over, whichever takes longer.
            if (MovieStopped(purseMovies_[purse.movie].get()) && !purse.valueTexture.IsAnimating()) {
                purse.state = CambriskPurse::PurseValueFlying;
                // The value flies onto its right-aligned ladder entry.
                const VarnixBitmapFont* font = fonts_[T::FontAwardBoard].get();
                // The flight moves the value's centre, while the ladder is aligned on the right,
                // so the target lies half the text width left of the edge: a text 40 pixels wide
                // goes to LadderRight - 20. The prize index picks the row, so prize 3 flies to
                // LadderTop + 3 x LadderStep. Without a font the width is taken as 0.
                const int width = font ? font->GetTextWidth(std::to_string(T::PrizeValues[purse.prize])) : 0;
                purse.valueTexture.MoveToAtSpeed((T::LadderRight - static_cast<float>(width) / 2.0f) / PixelBasisWidth,
                                                 (T::LadderTop + T::LadderStep * static_cast<float>(purse.prize)) /
                                                     PixelBasisHeight,
                                                 T::ValueFlySpeed);
                // The purse vanishes while its value is on the way.
                purse.purseTexture.FadeFromTo(1.0f, 0.0f, T::PurseFadeMs);
            }
            break;
        case CambriskPurse::PurseValueFlying:
            if (!purse.valueTexture.IsAnimating()) {
                purse.state = CambriskPurse::PurseDone;
                // On arrival the moving value fades out over the ladder entry, which turns gray to
                // show that this prize is gone.
                purse.valueTexture.FadeFromTo(1.0f, 0.0f, T::ValueFadeMs);
                if (VarnixTextArea* ladder = ladderTexts_[purse.prize].get())
                    ladder->SetFont(fonts_[T::FontAwardBoardGray].get());
            }
            break;
        default:
            break;
        }
    }
}

void VideoSlotCambrisk::RegisterBonusControls() {
    // Nothing is registered when the developer's modes play the bonus, because no click is awaited
    // then.
    if (!ControlRegistry::IsCollecting() || PlaysItself() || !IsBonusRunning()) return;
    // For the developers' check that every control is seen: the introduction and the pick screen go
    // on at a click anywhere; each purse that can be taken or opened; Accept and No Offer on an
    // offer; the award closes at a click once it shows.
    const VarnixRect wholeScreen{0.0f, 0.0f, 1.0f, 1.0f};
    auto pixels = [](const float(&r)[4]) { return VarnixRect{r[0], r[1], r[2], r[3]}; };
    auto purses = [&](bool openableOnly) {
        for (int i = 0; i < T::PurseCount; ++i) {
            // The same condition as in PurseUnderMouse, so that the purses listed are those a
            // click would open.
            if (openableOnly && (purses_[i].opened || i == ownPurse_)) continue;
            ControlRegistry::RegisterPixels(
                this, "Purse " + std::to_string(i + 1),
                VarnixRect{T::PurseRects[i][0], T::PurseRects[i][1], T::PurseSize, T::PurseSize},
                purses_[i].purseTexture.GetTextureName());
        }
    };
    // Each case repeats the condition under which OnBonusInput acts on a click in that state. A
    // change to one has to be made in the other, or a control would be listed that does nothing.
    switch (bonusState_) {
    case CambriskBonusIntro:
        ControlRegistry::Register(this, "Continue", wholeScreen, BonusImage(T::ImageIntro));
        break;
    case CambriskBonusPickOwnPurse:
        purses(false);
        break;
    case CambriskBonusPickScreen:
        if (overlay_.GetAlpha() >= 1.0f)
            ControlRegistry::Register(this, "Continue", wholeScreen, overlay_.GetTextureName());
        break;
    case CambriskBonusOpenPurses:
        if (pursesToOpen_ > 0) purses(true);
        break;
    case CambriskBonusOffer:
    case CambriskBonusFinalOffer:
        ControlRegistry::RegisterPixels(this, "Accept", pixels(T::AcceptButtonRect), BonusImage(T::ImageAcceptButton));
        ControlRegistry::RegisterPixels(this, "No Offer", pixels(T::NoOfferButtonRect),
                                        BonusImage(T::ImageNoOfferButton));
        break;
    case CambriskBonusAward:
        if (!overlay_.IsAnimating())
            ControlRegistry::Register(this, "Continue", wholeScreen, overlay_.GetTextureName());
        break;
    default:
        break;
    }
}

// Returns the first hit in index order, or -1 when the mouse is on no purse. Opened purses and the
// own purse are skipped only when the caller asks for openable ones; for the choice of the own
// purse all are still closed.
int32_t VideoSlotCambrisk::PurseUnderMouse(bool openableOnly) const {
    const VarnixPoint mouse = GetMousePosition();
    for (int i = 0; i < T::PurseCount; ++i) {
        if (openableOnly && (purses_[i].opened || i == ownPurse_)) continue;
        if (MouseInPurse(mouse, i)) return i;
    }
    return -1;
}

// --- the frame ------------------------------------------------------------------------------------------------------

void VideoSlotCambrisk::UpdateBonusGameScreen() {
    // Also stops the work once a click or a settlement has set the state back to idle.
    if (!IsBonusRunning()) return;
    if (PlaysItself()) {
        // The developer's insta-spin and auto play: the bonus settles at once.
        PlayBonusAtOnce();
        // Settling comes first, then the screen is closed, the same order as for the click on the
        // award.
        EndBonusScreen();
        return;
    }
    const uint32_t now = timeGetTime();
    // The purses and the overlay move on before the states are examined, so the decisions below
    // see this frame's animations and busy count.
    UpdatePurses();
    overlay_.Update();
    if (confettiMovie_ && confettiMovie_->IsPlaying()) confettiMovie_->Update();
    if (topAwardMovie_ && topAwardMovie_->IsPlaying()) topAwardMovie_->Update();

    // The texts are written every frame, so a changed offer or purse count needs no separate
    // refresh.
    const std::string offerText = std::to_string(offer_);
    const std::string pursesText = std::to_string(pursesToOpen_);
    if (texts_[TextOfferMain]) texts_[TextOfferMain]->SetText(offerText);
    if (texts_[TextOfferOverlay]) texts_[TextOfferOverlay]->SetText(offerText);
    if (texts_[TextPursesMain]) texts_[TextPursesMain]->SetText(pursesText);
    if (texts_[TextPursesOverlay]) texts_[TextPursesOverlay]->SetText(pursesText);

    auto hover = [this](bool openableOnly) {
        const int32_t under = PurseUnderMouse(openableOnly);
        // The sound plays when the mouse reaches another purse, not when it leaves one. Leaving
        // sets the hover to -1, so coming back to the same purse plays it again.
        if (under >= 0 && under != hoveredPurse_) PlayOwn(SampleMouseOver);
        hoveredPurse_ = under;
    };

    switch (bonusState_) {
    case CambriskBonusPickOwnPurse:
        hover(false);
        break;
    case CambriskBonusOwnPurseMoving:
        // The timer is restarted for as long as the purse moves, so the settling time runs from
        // its arrival and not from the click.
        if (ownPurse_ >= 0 && purses_[ownPurse_].purseTexture.IsAnimating()) {
            stateTimer_ = now;
        } else if (now - stateTimer_ > T::SettleMs) {
            bonusState_ = CambriskBonusPickScreen;
            overlay_.SetTexture(BonusImage(T::ImagePickSix));
            overlay_.FadeFromTo(0.0f, 1.0f, 750);
        }
        break;
    case CambriskBonusOpenPurses:
        // While purses are left to open the state only follows the mouse; the clicks do the
        // counting down. At zero it waits for the animations, then for the settling time, which
        // again starts when the last of them ends.
        if (pursesToOpen_ > 0) {
            hover(true);
        } else if (busyCount_ != 0) {
            stateTimer_ = now;
        } else if (now - stateTimer_ > T::SettleMs) {
            // After the last round there is no next one to announce, so the final offer comes
            // without the phone. With nine rounds this is round_ 8.
            if (round_ >= T::RoundCount - 1) {
                bonusState_ = CambriskBonusFinalOffer;
                ComputeOffer();
                pursesToOpen_ = 0;
                overlay_.SetTexture(BonusImage(T::ImageFinalOffer));
                overlay_.FadeFromTo(0.0f, 1.0f, 500);
                buttonHover_ = 0;
            } else {
                bonusState_ = CambriskBonusPhoneRinging;
                PlayOwn(SamplePhoneRing);
                blinkOn_ = 1;
                blinkTime_ = now;
                stateTimer_ = now;
            }
        }
        break;
    // The light and the ringing have separate timers: blinkTime_ restarts with every change of the
    // light, stateTimer_ keeps the start of the ringing.
    case CambriskBonusPhoneRinging:
        if (now - blinkTime_ > T::BlinkMs) {
            blinkOn_ = blinkOn_ ? 0 : 1;
            blinkTime_ = now;
        }
        if (now - stateTimer_ > T::PhoneRingMs) {
            bonusState_ = CambriskBonusOffer;
            buttonHover_ = 0;
            // Only the first offer changes the music; at the later ones the decision music is
            // already playing.
            if (round_ == 0) {
                FadeOutOwn(SampleBonusMusic1, 500);
                FadeInOwnMusic(SampleDecisionMusic, 1000);
            }
            ComputeOffer();
            // The next round's count is set already with the offer, because the overlay shows it.
            // It also has to be there before a refusal: entering the open-purses state with 0
            // would pass straight on to the next offer. The index stays in the table, since the
            // last round does not come here.
            pursesToOpen_ = T::RoundPurses[round_ + 1];
            overlay_.SetTexture(BonusImage(T::ImageClerkOffer));
            overlay_.FadeFromTo(0.0f, 1.0f, 500);
            blinkOn_ = 0;
        }
        break;
    case CambriskBonusOffer:
    case CambriskBonusFinalOffer: {
        const VarnixPoint mouse = GetMousePosition();
        // One flag serves both buttons, so the sound plays on entering either of them from
        // outside.
        if (MouseIn(mouse, T::AcceptButtonRect) || MouseIn(mouse, T::NoOfferButtonRect)) {
            if (!buttonHover_) {
                PlayOwn(SampleMouseOver);
                buttonHover_ = 1;
            }
        } else {
            buttonHover_ = 0;
        }
        break;
    }
    case CambriskBonusRevealOwnPurse: {
        // The index is valid here, because this state is reached only after the player has picked
        // a purse.
        const CambriskPurse& own = purses_[ownPurse_];
        if (MovieStopped(purseMovies_[own.movie].get()) && !own.valueTexture.IsAnimating()) {
            bonusState_ = CambriskBonusAward;
            // The prize becomes the bonus total only now, once the purse's movie and its growing
            // value have finished.
            bonusGameTotal_ = PurseValue(ownPurse_);
            if (IsTopPrizePurse(ownPurse_)) {
                topAward_ = 1;
                if (confettiMovie_) {
                    confettiMovie_->ShowFrame(0);
                    confettiMovie_->Play(false);
                }
                // The top-award movie plays once from its first frame as the screen opens.
                if (topAwardMovie_) {
                    topAwardMovie_->ShowFrame(0);
                    topAwardMovie_->Play(false);
                }
                // For the top prize the overlay shows a movie instead of a picture, and at a
                // centre of its own.
                overlay_.SetBinkVideo(topAwardMovie_.get());
                overlay_.SetPositionToPoint(PixelPoint(T::TopAwardMovieCentre));
            } else {
                topAward_ = 0;
                overlay_.SetTexture(BonusImage(T::ImageCongrats));
            }
            // Starts again from transparent, since refusing the final offer faded the overlay out.
            // The award's number is drawn with the same alpha and appears with it.
            overlay_.FadeFromTo(0.0f, 1.0f, 750);
        }
        break;
    }
    default:
        break;
    }
}

// --- the clicks ----------------------------------------------------------------------------------------------------

void VideoSlotCambrisk::BonusInputCallback(void* context, GUIEvent event) {
    // The context is the machine itself, given to SetCallback when the panel was made.
    if (context) static_cast<VideoSlotCambrisk*>(context)->OnBonusInput(event);
}

// Reached from an ordinary offer and from the final one. The offer is copied into the bonus total
// here, and PlayBonusAtOnce leaves that total alone in the award state, so leaving during the
// award still pays the accepted offer.
void VideoSlotCambrisk::AcceptOffer() {
    bonusState_ = CambriskBonusAward;
    PlayOwn(SampleAccept);
    FadeOutOwn(SampleDecisionMusic, 500);
    FadeInOwnMusic(SampleBonusMusic2, 1000);
    PlayOwn(SampleApplause);
    bonusGameTotal_ = offer_;
    topAward_ = 0;
    overlay_.CrossFadeTo(0.0f, 1.0f, 750, BonusImage(T::ImageAward));
}

void VideoSlotCambrisk::OnBonusInput(GUIEvent event) {
    // Acts on the release of the left button; every other event is ignored.
    if (event.eventCode != GUIEventLeftReleased) return;
    const VarnixPoint mouse = GetMousePosition();
    const uint32_t now = timeGetTime();
    switch (bonusState_) {
    case CambriskBonusIntro:
        bonusState_ = CambriskBonusPickOwnPurse;
        ownPurse_ = -1;
        overlay_.FadeFromTo(1.0f, 0.0f, 500);
        break;
    case CambriskBonusPickOwnPurse: {
        const int32_t purse = PurseUnderMouse(false);
        // A click beside the purses leaves the state as it is, and the player can try again.
        if (purse < 0) break;
        ownPurse_ = purse;
        bonusState_ = CambriskBonusOwnPurseMoving;
        stateTimer_ = now;
        VarnixMovingTexture& texture = purses_[purse].purseTexture;
        texture.MoveToPoint(PixelPoint(T::OwnPurseCentre), T::OwnPurseMoveMs);
        // The own purse grows from its size in the pyramid to full size in the same time as it
        // moves, so both end together.
        texture.ScaleFromTo(texture.GetScale(), 1.0f, T::OwnPurseMoveMs);
        break;
    }
    case CambriskBonusPickScreen:
        // Clicks are ignored until the pick screen is fully faded in, so a hasty click cannot
        // dismiss it unseen.
        if (overlay_.GetAlpha() < 1.0f) break;
        bonusState_ = CambriskBonusOpenPurses;
        overlay_.FadeFromTo(1.0f, 0.0f, 500);
        break;
    case CambriskBonusOpenPurses: {
        // After the last purse of a round the state stays the same while the animations run, and
        // further clicks must not open more than the round allows.
        if (pursesToOpen_ <= 0) break;
        const int32_t purse = PurseUnderMouse(true);
        if (purse < 0) break;
        OpenPurse(purse);
        // With no purse left to open the hover is no longer followed, yet DrawPurses still draws
        // it in this state; without this reset the highlight would stay on the purse just opened.
        if (--pursesToOpen_ == 0) hoveredPurse_ = -1;
        break;
    }
    case CambriskBonusOffer:
        if (MouseIn(mouse, T::AcceptButtonRect)) {
            AcceptOffer();
        } else if (MouseIn(mouse, T::NoOfferButtonRect)) {
            PlayOwn(SampleReject);
            bonusState_ = CambriskBonusOpenPurses;
            // The offer was computed with the old round and the count of purses was set for the
            // new one, so only the round number moves on here.
            ++round_;
            overlay_.FadeFromTo(1.0f, 0.0f, 500);
        }
        break;
    case CambriskBonusFinalOffer:
        if (MouseIn(mouse, T::AcceptButtonRect)) {
            AcceptOffer();
        } else if (MouseIn(mouse, T::NoOfferButtonRect)) {
            bonusState_ = CambriskBonusRevealOwnPurse;
            overlay_.FadeFromTo(1.0f, 0.0f, 500);
            // The reveal has the second bonus music: the decision music ends here.
            FadeOutOwn(SampleDecisionMusic, 500);
            FadeInOwnMusic(SampleBonusMusic2, 1000);
            // The own purse is played by hand instead of through OpenPurse: it is not marked as
            // opened and its value does not fly to the ladder but stays on it.
            CambriskPurse& own = purses_[ownPurse_];
            if (VarnixBinkVideo* movie = purseMovies_[own.movie].get()) {
                movie->ShowFrame(0);
                movie->Play(false);
            }
            // The deal placed the value at the purse's old place in the pyramid; it has to start
            // where the purse stands now.
            own.valueTexture.SetPosition(own.purseTexture.x, own.purseTexture.y);
            own.valueTexture.SetAlpha(1.0f);
            own.valueTexture.ScaleFromTo(0.0f, 1.0f, T::ValueGrowMs);
        }
        break;
    case CambriskBonusAward:
        // A click during the fade is ignored, so that the award is fully shown before it can be
        // closed.
        if (overlay_.IsAnimating()) break;
        SettleRound();
        EndBonusScreen();
        break;
    default:
        break;
    }
}

// --- the end
// ----------------------------------------------------------------------------------------------------------

void VideoSlotCambrisk::SettleRound() {
    // The callers set the bonus total before this. Going idle first makes IsBonusRunning false, so
    // a later PlayBonusAtOnce returns at once and the same round is not recorded or awarded a
    // second time.
    bonusState_ = CambriskBonusIdle;
    // Every bonus music still playing goes (the decision music too, when every offer was refused).
    for (int music : {SampleBonusMusic1, SampleDecisionMusic, SampleBonusMusic2})
        FadeOutOwn(music, 1000);
    // Rounds, total and largest into the record's block at 88, then the session window again.
    RecordBonusRoundAndShowStats();
    // The win waits for the evaluation of the spin that won the bonus (EvaluateScatters).
    AwardBonus();
}

void VideoSlotCambrisk::PlayBonusAtOnce() {
    // May be called at any time: without a running bonus nothing is settled.
    if (!IsBonusRunning()) return;
    // In the award state the total is already fixed, either as the accepted offer or as the
    // revealed prize, and must not be replaced. In every other state an offer on the screen counts
    // for nothing: with an offer of 900 open and 50 credits in the own purse, 50 are paid.
    if (bonusState_ != CambriskBonusAward) {
        // No offer taken: the player holds the own purse (the first purse when none is kept yet).
        if (ownPurse_ < 0) ownPurse_ = 0;
        // The deal is made when the bonus starts, so the purse already has its prize even if the
        // introduction is still showing.
        bonusGameTotal_ = PurseValue(ownPurse_);
        topAward_ = IsTopPrizePurse(ownPurse_) ? 1 : 0;
    }
    SettleRound();
}
