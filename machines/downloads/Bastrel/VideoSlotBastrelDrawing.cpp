// VideoSlotBastrel: the pictures by name and the drawing of the machine's screens: the gig's reel plate
// and the fan meter's bar, the gig map with its background movie, highlights and the gig's information,
// the transition movie, the drum solo's falling wilds, and the crowd count's popups.
#include "machines/downloads/Bastrel/VideoSlotBastrel.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/Varnix2DDrawOptions.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/StandardInGameBonusScreen.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotBastrelTables;

namespace {

// Only the alpha departs from the default options, and the clamp holds a fade that has run past
// its end within 0 to 1.
Varnix2DDrawOptions WithAlpha(float alpha) {
    Varnix2DDrawOptions options;
    options.alpha = std::clamp(alpha, 0.0f, 1.0f);
    return options;
}

} // namespace

// --- pictures by name -----------------------------------------------------------------------------------------

std::string VideoSlotBastrel::VenueReelPlate(int venue) {
    // The venue's number is the index, so the order here must follow the T::Venue constants.
    static const char* const Plates[T::VenueCount] = {"BonusReelPlate1Bar.png", "BonusReelPlate2Club.png",
                                                      "BonusReelPlate3Auditorium.png", "BonusReelPlate4Arena.png"};
    // A number outside the table takes the nearest end: -1 gives the bar's plate and T::VenueCount
    // the arena's. The other clamped lookups below work the same way.
    return Gfx(Plates[std::clamp(venue, 0, T::VenueCount - 1)]);
}

std::string VideoSlotBastrel::GigKindImage(int kind) {
    static const char* const Kinds[T::GigKindCount] = {"GigTypeBenefit.png", "GigTypeNormal.png",
                                                       "GigTypeComercialSellOut.png"};
    return Gfx(std::string("BonusRound/GigInfo/") + Kinds[std::clamp(kind, 0, T::GigKindCount - 1)]);
}

std::string VideoSlotBastrel::VenueImage(int venue) {
    static const char* const Venues[T::VenueCount] = {"VenueBar.png", "VenueClub.png", "VenueAuditorium.png",
                                                      "VenueArena.png"};
    return Gfx(std::string("BonusRound/GigInfo/") + Venues[std::clamp(venue, 0, T::VenueCount - 1)]);
}

std::string VideoSlotBastrel::MapImage(int map) {
    static const char* const Maps[T::MapCount] = {"Map1CedarFalls.png", "Map2StateOfIowa.png", "Map3UnitedStates.png",
                                                  "Map4WorldTour.png"};
    return Gfx(std::string("BonusRound/MapStuff/") + Maps[std::clamp(map, 0, T::MapCount - 1)]);
}

std::string VideoSlotBastrel::GigHighlightImage(int gig) {
    static const char* const Local[5] = {"MojosMo.png", "VoodooMo.png", "JokersMo.png", "BecksMo.png", "FlirtsMo.png"};
    // Gigs 0 to 4 have a highlight of their own and the rest share the guitar. There is no clamp
    // here, so -1 gives the guitar too.
    return Gfx(std::string("BonusRound/MapStuff/") + (gig >= 0 && gig < 5 ? Local[gig] : "GuitarMo.png"));
}

std::string VideoSlotBastrel::MilestoneImage(int level) {
    // The fan level is the index. Level 0 repeats level 1's picture to keep the numbers in step,
    // so level 7 finds 7RecordDeal.png.
    static const char* const Milestones[T::FanLevelCount] = {
        "1Groupies.png", "1Groupies.png",   "2Van.png",        "3SoundTech.png",     "4Roadies.png",     "5TourBus.png",
        "6Manager.png",  "7RecordDeal.png", "8PrivateJet.png", "9PlatinumAlbum.png", "10RealityShow.png"};
    return Gfx(std::string("BonusRound/MilestonePopups/") + Milestones[std::clamp(level, 0, T::MaxFanLevel)]);
}

// Text, centre and alpha are all set again before the draw, so nothing from an earlier call
// carries over, such as a half-faded alpha. A null area is skipped.
void VideoSlotBastrel::DrawTextAt(VarnixTextArea* area, const std::string& text, float x, float y, float alpha) {
    if (!area) return;
    area->SetText(text);
    area->SetCentre(x, y);
    area->SetAlpha(alpha);
    area->Draw(nullptr);
}

std::string VideoSlotBastrel::VenueOverlayImage(int venue) {
    static const char* const Overlays[T::VenueCount] = {"BarOverlay.png", "ClubOverlay.png", "AuditoriumOverlay.png",
                                                        "StadiumOverlay.png"};
    return Gfx(std::string("BastrelReelOverlays/") + Overlays[std::clamp(venue, 0, T::VenueCount - 1)]);
}

// Returns an empty name when the venue and gig have no folder. The gig indexes GigPlaceNames as it
// is, so the caller must have checked its range, as ShowGigInfo does.
std::string VideoSlotBastrel::NameTagImage(int venue, int gig) {
    const char* folder = T::NameTagFolder(venue, gig);
    if (!folder) return std::string();
    std::string place = T::GigPlaceNames[gig];
    // The bars of gig 14 play Cedar Falls (its clubs Club Varnix); the bar of gig 16 has its file in lower case.
    if (venue == T::VenueBar && gig == 14) place = "CedarFalls";
    if (venue == T::VenueBar && gig == 16) place = "boise";
    return Gfx(std::string("BonusRound/GigInfo/NameTags/") + folder + "/" + place + ".png");
}

// --- the reel plate and the fan meter ---------------------------------------------------------------------------

void VideoSlotBastrel::DrawReelPlate() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    // The ended phase counts as well as the spins, because the gig's plate still has to be drawn
    // while it fades away.
    const bool gigPlate = inFreeSpins_ || phase_ == PhaseFreeSpinsEnded;
    if (!gigPlate) {
        VideoSlotMachine::DrawReelPlate();
    } else {
        float alpha = 1.0f;
        if (phase_ == PhaseFreeSpinsEnded) {
            // The gig's plate fades out over two seconds onto the base plate.
            draw->DrawImageRectBlended(reelPlate_, 0.0f, 0.0f, 1.0f, 1.0f);
            // The time is in milliseconds: after 500 the alpha is 0.75, and from 2000 on the min
            // holds it at 0.
            alpha = 1.0f - std::min(1.0f, 0.0005f * static_cast<float>(GetTimeInState()));
        }
        const Varnix2DDrawOptions options = WithAlpha(alpha);
        draw->DrawImage(VenueReelPlate(GigVenue()), 0.5f, 0.5f, &options);
        // The spins left and, at an arena, the multiplier ("." is the font's multiplication sign).
        DrawTextAt(freeSpinsLeftText_.get(), std::to_string(freeSpinsLeft_), 0.7354f, 0.0475f, alpha);
        // GigVenue falls back to the bar for a gig out of range, so the multiplier needs a valid
        // gig at an arena.
        if (GigVenue() == T::VenueArena)
            DrawTextAt(multiplierText_.get(), std::to_string(freeSpinMultiplier_) + ".", 0.8276f, 0.0475f, alpha);
    }
    // The fan meter's bar, growing to the right.
    draw->DrawImageCentredClipped(Gfx("FanMeterInner.png"), 0.1694f, 0.0475f, 0.0713f, 0.0312f,
                                  std::clamp(fanMeterFill_, 0.0f, 1.0f) * 0.1963f, 0.0326f, nullptr, -1);
    // Drawn after the bar so that the text lies on top of it. It stands outside the branch above
    // and does not take the gig plate's fade.
    DrawTextAt(fanMeterTextArea_.get(), fanMeterText_, 0.1694f, 0.0475f);
}

void VideoSlotBastrel::DrawReelOverlay() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw || selectedGig_ < 0 || selectedGig_ >= T::GigCount || GigVenue() != T::VenueAuditorium) return;
    // The three phases make one sequence: the wilds fade in while the spins are triggered, stay
    // through the spins, and the overlay fades out once they have ended.
    if (!inFreeSpins_ && phase_ != PhaseFreeSpinsEnded && phase_ != PhaseFreeSpinsTriggered) return;
    const float alpha =
        phase_ == PhaseFreeSpinsEnded ? 1.0f - std::min(1.0f, 0.0005f * static_cast<float>(GetTimeInState())) : 1.0f;
    const Varnix2DDrawOptions options = WithAlpha(alpha);
    // The images are moved on here as well as drawn, which carries forward the two-second fade
    // that OnFreeSpinsTriggered began. They draw at their own alpha; the options above go only to
    // the overlay pictures below.
    for (VarnixMovingTexture& image : lockedWildImages_) {
        image.Update();
        image.Draw();
    }
    // Rows count from 1 because row 0 is the cell above the window, where the drum solo's drops
    // start.
    for (int row = 1; row <= T::RowCount; ++row) {
        const VarnixPoint& cell = layout_.cellCentres[2][row];
        draw->DrawImage(Gfx("Symbols/WildReelLockedOverlay.png"), cell.x, cell.y, &options);
    }
}

// --- the drum solo (screen 2) -------------------------------------------------------------------------------------

void VideoSlotBastrel::DrawInGameBonusScreen() {
    // The standard screen goes first, so that the drops and then the light overlay lie over it.
    DrawStandardInGameBonusScreen(*this);
    // Each drop cut to its reel's column.
    for (const std::unique_ptr<DrumSoloDrop>& drop : drumSoloDrops_) {
        // The column is 0.1270 wide, so half of that, 0.0635, to the left of the cell's centre is
        // its left edge.
        const float clipX = layout_.cellCentres[drop->reel][0].x - 0.0635f;
        // The height of 0.5078 makes three rows of about 0.1693, and 0.0846 is half a row. The
        // clip therefore starts half a row below the centre of row 0, and a drop waiting up there
        // comes into view only as it falls. Reel 0's top cell gives the height for all columns.
        const float clipY = layout_.cellCentres[0][0].y + 0.0846f;
        drop->image.DrawClipped(clipX, clipY, 0.1270f, 0.5078f);
    }
    drumSoloOverlay_.Draw();
}

// --- the gig map (screen 3) ------------------------------------------------------------------------------------------

void VideoSlotBastrel::DrawBonusGameScreen() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    // The transition fades out over a second from the start of the state it leads into.
    Varnix2DDrawOptions fading;
    // At 250 ms the alpha is 0.75 and from 1000 ms it is 0. This relies on stateTimer_ being
    // restarted on entering MapOpening and GigStarting.
    fading.alpha = 1.0f - std::min(1.0f, 0.001f * static_cast<float>(GetTimeInState()));
    // The map is already gone in this state: the movie's picture fades away over the standard
    // screen, and the return keeps the map from being drawn on top.
    if (bonusState_ == GigStarting) {
        DrawStandardInGameBonusScreen(*this);
        if (transitionMovie_) transitionMovie_->Draw(0.5f, 0.5f, &fading);
        return;
    }
    if (mapBackgroundMovie_) mapBackgroundMovie_->Draw(0.5f, 0.5f);
    draw->DrawImage(MapImage(tourMapIndex_), 0.5f, 0.5f);
    if (bonusState_ == GigChoosing && tourMapIndex_ >= 0 && tourMapIndex_ < T::MapCount) {
        for (int g = T::MapFirstGig[tourMapIndex_]; g <= T::MapLastGig[tourMapIndex_]; ++g) {
            // With no gig under the pointer, all of the map's highlights blink together. With one
            // selected, that one is lit steadily and the others are skipped, whatever the blink
            // says.
            if (selectedGig_ == -1 ? !gigBlinkOn_ : g != selectedGig_) continue;
            const float* r = T::GigHitRects[g];
            // The rectangle holds left, top, width and height, while DrawImage wants the centre: a
            // left of 0.2 and a width of 0.1 give 0.25.
            draw->DrawImage(GigHighlightImage(g), r[0] + r[2] / 2.0f, r[1] + r[3] / 2.0f);
        }
    }
    // The popup comes first because it is the background for the three pictures. ResetGigInfo
    // leaves all four at scale 0, so they can be drawn in every map state.
    for (VarnixMovingTexture* image : {&gigInfoPopup_, &gigVenueImage_, &gigKindImage_, &gigNameTag_})
        image->Draw();
    // The movie comes last to cover the map: fading away while the map opens, at full strength
    // while it is left.
    if (!transitionMovie_) return;
    if (bonusState_ == MapOpening)
        transitionMovie_->Draw(0.5f, 0.5f, &fading);
    else if (bonusState_ == BonusTransitionOut)
        transitionMovie_->Draw(0.5f, 0.5f);
}

// --- the crowd count (screen 4)
// ---------------------------------------------------------------------------------------

void VideoSlotBastrel::DrawExtraFeatureScreen() {
    DrawStandardInGameBonusScreen(*this);
    // The drum solo sets the kind to 1; the popups below belong to kind 0 alone.
    if (featureTriggerKind_ != 0) return;
    awardPopup_.Draw();
    // The two numbers take the popup's alpha, so they appear and vanish together with it.
    const float alpha = awardPopup_.GetAlpha();
    DrawTextAt(awardWinText_.get(), FormatMoney64(freeSpinTotal_, MoneyFormatUnitsNoSymbol), T::BonusTextPoints[4][0],
               T::BonusTextPoints[4][1], alpha);
    DrawTextAt(fansCountedText_.get(), FormatMoney(fansCounted_, MoneyFormatUnitsNoSymbol), T::BonusTextPoints[5][0],
               T::BonusTextPoints[5][1], alpha);
    milestonePopup_.Draw();
    if (milestoneCredits_ > 0 && bonusState_ == MilestoneShown) {
        const int level = GetFanLevel();
        // Level 1's popup has its own place for the credits; the other levels share one.
        const float* at = level == 1 ? T::BonusTextPoints[7] : T::BonusTextPoints[8];
        DrawTextAt(milestoneText_.get(), FormatMoney(milestoneCredits_, MoneyFormatUnitsNoSymbol), at[0], at[1]);
    }
}

// --- the denomination warning
// -------------------------------------------------------------------------------------------

void VideoSlotBastrel::DrawForeground() {
    VideoSlotMachine::DrawForeground();
    // During BonusTransitionIn the map screen has not been entered yet, so DrawBonusGameScreen
    // cannot show the movie and it is drawn over the reels here.
    if (transitionMovie_ && bonusState_ == BonusTransitionIn) transitionMovie_->Draw(0.5f, 0.5f);
    // Updating here, outside the map's own update, lets the fade that StartGig begins run on after
    // the map has closed.
    venueOverlay_.Update();
    venueOverlay_.Draw();
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw || !warningShown_) return;
    const std::string folder = Gfx("");
    // Where the insert-money pop-up stands, with the button under the pointer lit.
    draw->DrawImage(folder + "DenominationWarning.png", 0.5f, 0.3789f);
    const float x = GetMouseX(), y = GetMouseY();
    // The rectangles are left, top, width and height, with the edges counted as inside, as in
    // GigAt.
    const auto inside = [x, y](const float(&r)[4]) {
        return x >= r[0] && x <= r[0] + r[2] && y >= r[1] && y <= r[1] + r[3];
    };
    if (inside(T::WarningCancelRect))
        draw->DrawImage(folder + "DenominationCancelMo.png", T::WarningCancelPoint[0], T::WarningCancelPoint[1]);
    else if (inside(T::WarningYesRect))
        draw->DrawImage(folder + "DenominationYesMo.png", T::WarningYesPoint[0], T::WarningYesPoint[1]);
}
