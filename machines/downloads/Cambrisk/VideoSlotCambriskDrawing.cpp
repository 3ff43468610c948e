// VideoSlotCambrisk: the purse bonus screen (the background, the clerk's light, the texts and the prize
// ladder, the purses, the overlay, the offer buttons and the award), and on the reel screen the
// CellPhone and NailClippers animations above the reels and the Bonus symbols' landing splashes.
#include "machines/downloads/Cambrisk/VideoSlotCambrisk.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/Varnix2DDrawOptions.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"

#include <string>

namespace T = VideoSlotCambriskTables;

namespace {

// Both DrawSymbolAnimation, which skips these symbols, and DrawReelOverlay, which draws them, ask
// this one test. Two separate lists could drift apart, and a symbol would then be drawn twice or
// not at all.
bool AnimatesAboveReels(int symbol) {
    return symbol == T::SymbolCellPhone || symbol == T::SymbolNailClippers;
}

// The rectangle holds left, top, width and height in pixels of the basis; the division brings it
// to the screen fractions of the mouse position.
bool PointerIn(const float (&r)[4]) {
    const VarnixPoint mouse = GetMousePosition();
    return IsPointInRect(mouse.x, mouse.y, r[0] / PixelBasisWidth, r[1] / PixelBasisHeight, r[2] / PixelBasisWidth,
                         r[3] / PixelBasisHeight);
}

} // namespace

// The indexes are not checked. DrawForeground passes rows 0 to 5, so the layout needs six centres
// on each reel, not just those of the visible rows.
VarnixPoint VideoSlotCambrisk::CellCentre(int reel, int row) const {
    return layout_.cellCentres[reel][row];
}

// --- the reel screen ---------------------------------------------------------------------------------------------

void VideoSlotCambrisk::DrawSymbolAnimation(int animation, int reel, int row) {
    // The CellPhone and the NailClippers animate in the overlay layer (DrawReelOverlay).
    if (AnimatesAboveReels(animation)) return;
    Base::DrawSymbolAnimation(animation, reel, row);
}

// Rows count from 1 here, so cell 0 of a reel is left out. The call names VideoSlotMachine
// directly because this class's own DrawSymbolAnimation returns at once for these two symbols.
void VideoSlotCambrisk::DrawReelOverlay() {
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int row = 1; row <= rows_; ++row) {
            const ReelCell& cell = liveReels_[reel].cells[row];
            if (cell.state == CellAnimated && AnimatesAboveReels(cell.symbol))
                VideoSlotMachine::DrawSymbolAnimation(cell.symbol, reel, row);
        }
}

// A splash sits at reel * 6 + row, as the loading laid them out: reel 2, row 3 is movie 15. Movies
// that are not loaded or not playing are skipped, and a playing one is advanced here, in the
// drawing, just before it is shown.
void VideoSlotCambrisk::DrawForeground() {
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int row = 0; row < 6; ++row) {
            VarnixBinkVideo* movie = splashes_[reel * 6 + row].get();
            if (!movie || !movie->IsPlaying()) continue;
            movie->Update();
            movie->DrawAtPoint(CellCentre(reel, row));
        }
}

// --- the bonus screen ----------------------------------------------------------------------------------------------

void VideoSlotCambrisk::DrawPurses() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    // The highlight goes under the purses. The state test matters because hoveredPurse_ keeps its
    // last value after the own purse is picked; without it the highlight would stay lit while that
    // purse moves away.
    if (draw && (bonusState_ == CambriskBonusPickOwnPurse || bonusState_ == CambriskBonusOpenPurses) &&
        hoveredPurse_ >= 0)
        draw->DrawImage(MouseOverImage(hoveredPurse_), T::MouseOverCentres[hoveredPurse_][0] / PixelBasisWidth,
                        T::MouseOverCentres[hoveredPurse_][1] / PixelBasisHeight);
    // Drawn from the last purse to the first, so where two overlap the lower index lies on top.
    // PurseUnderMouse returns the lowest index too, so the purse seen is the one hit.
    for (int i = T::PurseCount - 1; i >= 0; --i)
        purses_[i].purseTexture.Draw();
    // A second pass, so that a value growing or flying across the pyramid is not covered by a
    // purse.
    for (int i = T::PurseCount - 1; i >= 0; --i)
        purses_[i].valueTexture.Draw();
}

void VideoSlotCambrisk::DrawBonusGameScreen() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    draw->DrawImage(BonusImage(T::ImageBackground), T::BackgroundCentre[0] / PixelBasisWidth,
                    T::BackgroundCentre[1] / PixelBasisHeight);
    // The flag is toggled while the phone rings and cleared when the offer appears.
    if (blinkOn_)
        draw->DrawImage(BonusImage(T::ImageClerkLight), T::ClerkLightCentre[0] / PixelBasisWidth,
                        T::ClerkLightCentre[1] / PixelBasisHeight);
    for (TextRole role : {TextOfferMain, TextPursesMain})
        if (texts_[role]) texts_[role]->Draw(nullptr);
    for (auto& ladder : ladderTexts_)
        if (ladder) ladder->Draw(nullptr);
    DrawPurses();
    overlay_.Draw();

    // The overlay's alpha drives all that belongs to it: the offer texts, the position of the
    // button deck and the award's number fade or slide in step with the picture.
    const float alpha = overlay_.GetAlpha();
    Varnix2DDrawOptions options;
    options.alpha = alpha;
    // The open-purses state counts from the second round on, since the refused offer's overlay is
    // still fading out then. In round 0 the overlay fading out is the pick screen, which has no
    // offer or buttons.
    const bool offerShown = bonusState_ == CambriskBonusOffer || bonusState_ == CambriskBonusFinalOffer ||
                            bonusState_ == CambriskBonusRevealOwnPurse ||
                            (bonusState_ == CambriskBonusOpenPurses && round_ > 0);
    if (offerShown) {
        if (texts_[TextOfferOverlay]) texts_[TextOfferOverlay]->Draw(&options);
        // The number of purses to open next is left out on the final offer and the reveal, where
        // no further round follows.
        if ((bonusState_ == CambriskBonusOffer || bonusState_ == CambriskBonusOpenPurses) && texts_[TextPursesOverlay])
            texts_[TextPursesOverlay]->Draw(&options);
        // The deck and its buttons slide down out of view as the overlay fades out.
        const float slide = (1.0f - alpha) * T::ButtonSlide;
        // At alpha 1 the deck is at rest; at alpha 0.25 it stands 0.75 x ButtonSlide lower.
        draw->DrawImage(BonusImage(T::ImageButtonDeck), T::ButtonDeckCentre[0] / PixelBasisWidth,
                        (T::ButtonDeckCentre[1] + slide) / PixelBasisHeight);
        // The lit picture is chosen with the same resting rectangle that OnBonusInput tests for
        // the click.
        draw->DrawImage(BonusImage(PointerIn(T::AcceptButtonRect) ? T::ImageAcceptButtonMO : T::ImageAcceptButton),
                        T::AcceptButtonCentre[0] / PixelBasisWidth,
                        (T::AcceptButtonCentre[1] + slide) / PixelBasisHeight);
        draw->DrawImage(BonusImage(PointerIn(T::NoOfferButtonRect) ? T::ImageNoOfferButtonMO : T::ImageNoOfferButton),
                        T::NoOfferButtonCentre[0] / PixelBasisWidth,
                        (T::NoOfferButtonCentre[1] + slide) / PixelBasisHeight);
    }
    // The total is set in the same call that enters the award state, so the number is right from
    // the first frame drawn.
    if (bonusState_ == CambriskBonusAward) {
        const std::string win = std::to_string(bonusGameTotal_);
        // Set when the player's own purse holds the top prize; an accepted offer clears it,
        // however high the offer.
        if (topAward_) {
            if (texts_[TextTopAward]) {
                texts_[TextTopAward]->SetText(win);
                texts_[TextTopAward]->Draw(&options);
            }
            if (confettiMovie_)
                confettiMovie_->DrawAtPoint(
                    VarnixPoint{T::ConfettiCentre[0] / PixelBasisWidth, T::ConfettiCentre[1] / PixelBasisHeight});
        } else if (texts_[TextAward]) {
            texts_[TextAward]->SetText(win);
            texts_[TextAward]->Draw(&options);
        }
    }
    // Runs each frame after the drawing, with the state just shown; it returns at once unless the
    // registry is collecting.
    RegisterBonusControls();
}
