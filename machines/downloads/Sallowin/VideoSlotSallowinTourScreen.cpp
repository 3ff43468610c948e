// VideoSlotSallowin: the city tour's layout and its drawing, frame by frame.
#include "machines/downloads/Sallowin/VideoSlotSallowin.h"

#include "engine/ControlRegistry.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/Varnix2DDrawOptions.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"

#include <algorithm>

namespace T = VideoSlotSallowinTables;

namespace {

// Both come to 0.5, the middle of the 1024 x 768 basis; the plate, the newspaper pages, the city
// prompt and the tour-complete pop-up share this point.
constexpr float PaperX = 512.0f / 1024.0f;
constexpr float PaperY = 384.0f / 768.0f;

// Turns a position on the 1024 x 768 basis into fractions of the screen: (512, 302) gives about
// (0.5, 0.393).
VarnixPoint Pixel(float x, float y) {
    return VarnixPoint{x / 1024.0f, y / 768.0f};
}

// min(max(t / divisor, 0), 255) / 255: a fade over 255 x divisor ms.
float FadeIn(uint32_t ms, float divisor) {
    // The clamp holds the result in 0..1 however long the state lasts. With divisor 3, 255 ms
    // gives 85 / 255, a third, and from 765 ms on it stays at 1.
    return std::min(std::max(static_cast<float>(ms) / divisor, 0.0f), 255.0f) / 255.0f;
}

// A text area that does not exist is skipped. The text is set again at each draw, so a changed
// number shows in the next frame.
void DrawText(VarnixTextArea* area, const std::string& text, const Varnix2DDrawOptions* options = nullptr) {
    if (!area) return;
    area->SetText(text);
    area->Draw(options);
}

} // namespace

// Fills the rectangles and points that the drawing, the hover test and RegisterTourControls read,
// so it has to run before them.
void VideoSlotSallowin::InitTourLayout() {
    for (int i = 0; i < T::PerformerCount; ++i) {
        // The performers stand in rows of four: i % 4 is the column and i / 4 the row, so index 6
        // takes column 2 of row 1, both counted from 0.
        candidateRects_[i] = VarnixRect{T::CandidateX[i % 4] / 1024.0f, T::CandidateHitY[i / 4] / 768.0f,
                                        T::CandidateWidth / 1024.0f, T::CandidateHeight / 768.0f};
        candidateValueRects_[i] = VarnixRect{T::CandidateValueX[i % 4] / 1024.0f, T::CandidateValueY[i / 4] / 768.0f,
                                             T::CandidateWidth / 1024.0f, T::CandidateValueHeight / 768.0f};
        // The picture's point comes from tables of its own, apart from the hit rectangle; moving a
        // performer means changing both.
        candidatePoints_[i] = Pixel(T::CandidatePictureX[i % 4], T::CandidatePictureY[i / 4]);
    }
    for (int c = 0; c < T::CityCount; ++c) {
        cityRects_[c] = VarnixRect{T::CityCorners[c][0] / 1024.0f, T::CityCorners[c][1] / 768.0f,
                                   T::CityWidth / 1024.0f, T::CityHeight / 768.0f};
        // Nothing is divided here, unlike the corners above: CityPointX and CityPointY have to
        // give fractions of the screen already.
        cityPoints_[c] = VarnixPoint{CityPointX(c), CityPointY(c)};
    }
}

// An empty name means no picture: the image helper of DrawBonusGameScreen skips it, so a label can
// stand without its number.
std::string VideoSlotSallowin::GetNumberPicture(int count) const {
    // The pictures go from 0 to 9; a larger count shows none (the dates-left meter shows it).
    if (count < 0 || count >= T::NumberPictures) return std::string();
    return numberPictures_[count];
}

// Paints from back to front: plate and meters, map markers, bus, plane or crowd, cast strip, then
// the paper or pop-up of the state. Moving a block changes what covers what.
void VideoSlotSallowin::DrawBonusGameScreen() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    auto image = [draw](const std::string& name, float x, float y, const Varnix2DDrawOptions* options = nullptr) {
        if (!name.empty()) draw->DrawImage(name, x, y, options);
    };
    // The clock dates the tickets, each with its own start; the time in the state drives the
    // pop-up fades.
    const uint32_t now = timeGetTime();
    const uint32_t inState = GetTimeInState();
    image(bonusPlate_, PaperX, PaperY);
    DrawText(winMeterText_.get(), std::to_string(static_cast<uint32_t>(static_cast<uint64_t>(bonusGameTotal_))));
    DrawText(datesLeftText_.get(), std::to_string(datesLeft_));

    // The city markers: a visited city lit under the unlit one; the hovered city lit while choosing.
    for (int c = 0; c < T::CityCount; ++c) {
        const VarnixPoint& at = cityPoints_[c];
        if (!cities_[c].available) image(cityMarkerOn_, at.x, at.y);
        // While a city is being chosen, currentCity_ holds the hovered one; in the show it is the
        // city played. A visited city never counts as hovered.
        const bool hovered = featureState_ == TourCityChoice && cities_[c].available && c == currentCity_;
        image(hovered ? cityMarkerOn_ : cityMarkerOff_, at.x, at.y);
    }
    if (featureState_ == TourBusTrip)
        image(busFrames_[bus_.facingRight ? 1 : 0][std::clamp(bus_.frame, 0, T::BusFrames - 1)], bus_.currentX,
              bus_.currentY);
    // The frame is cast to int before the clamp because std::clamp needs its three arguments of
    // one type; any fraction is dropped.
    if (featureState_ == TourPlaneTrip)
        image(planeFrames_[plane_.facingRight ? 1 : 0][std::clamp(static_cast<int>(plane_.currentFrame), 0,
                                                                 T::PlaneFrames - 1)],
              plane_.currentX, plane_.currentY);
    if (featureState_ == TourShow && currentCity_ >= 0)
        image(crowdFrames_[CurrentLevel()][std::clamp(crowdFrame_, 0, T::CrowdFrames - 1)],
              cityPoints_[currentCity_].x, cityPoints_[currentCity_].y - 23.0f / 768.0f);

    // The cast strip.
    for (int p = 0; p < T::CastPlaces; ++p) {
        // A negative entry is an empty place and must not be used as an index.
        if (cast_[p] < 0) continue;
        image(performerIcons_[cast_[p]], T::CastStripX[p] / 1024.0f, T::CastStripY / 768.0f);
        // Performer values are multiples of the bet per line: a value of 20 at a bet of 5 shows
        // 100.
        DrawText(castValueTexts_[p].get(), std::to_string(performerValues_[cast_[p]] * betPerLine_));
    }

    switch (featureState_) {
    case TourPaperFlip:
        image(paperFlipFrames_[std::clamp(paperFlipFrame_, 0, T::PaperFlipFrames - 1)], PaperX, PaperY);
        break;
    case TourOpeningPaper: {
        image(openingPage_, PaperX, PaperY);
        const VarnixPoint number = Pixel(685.5f, 357.5f);
        image(GetNumberPicture(datesLeft_), number.x, number.y);
        break;
    }
    case TourNewspaper: {
        if (reviewPending_) {
            // Side 0 goes with the stamp for a performer removed, side 1 with the one for a
            // performer added; the same index picks the article and its photo.
            const int side = std::clamp(reviewSide_, 0, 1);
            const int article = std::clamp(reviewArticle_, 0, T::ArticleCount - 1);
            image(openingPage_, PaperX, PaperY);
            const VarnixPoint articleAt = Pixel(512.0f, 302.0f);
            const VarnixPoint photoAt = Pixel(392.5f, 428.5f);
            image(articles_[side][article], articleAt.x, articleAt.y);
            image(photos_[side][article], photoAt.x, photoAt.y);
            // Only articles 0 to 2 carry a stamp; later ones show just text and photo.
            if (article <= 2) {
                const VarnixPoint stamp = Pixel(501.0f, 541.0f);
                image(side == 0 ? performerRemoved_ : performerAdded_, stamp.x, stamp.y);
            }
        } else {
            image(plainPages_[std::clamp(paperVariant_, 0, 2)], PaperX, PaperY);
        }
        const VarnixPoint label = Pixel(634.0f, 355.5f);
        const VarnixPoint number = Pixel(685.5f, 357.5f);
        // Label and number change together: either the dates just added or the dates left, at the
        // same two points.
        if (datesAddedPending_) {
            image(datesAddedLabel_, label.x, label.y);
            image(GetNumberPicture(datesAdded_), number.x, number.y);
        } else {
            image(remainingCities_, label.x, label.y);
            image(GetNumberPicture(datesLeft_), number.x, number.y);
        }
        break;
    }
    case TourCastChoice:
    case TourCastReveal: {
        const VarnixPoint popUp = Pixel(517.0f, 389.0f);
        image(castPopupBase_, popUp.x, popUp.y);
        Varnix2DDrawOptions fade;
        fade.alpha = FadeIn(inState, 3.0f);
        bool hoverShown = false;
        const VarnixPoint mouse = GetMousePosition();
        for (int i = 0; i < T::PerformerCount; ++i) {
            // Only the first T::ChosenCast places are searched, and an empty place, being
            // negative, matches no performer.
            const bool chosen = std::find(cast_, cast_ + T::ChosenCast, i) != cast_ + T::ChosenCast;
            VarnixTextArea* value = candidateValueTexts_[i].get();
            const std::string text = std::to_string(performerValues_[i] * betPerLine_);
            if (chosen) {
                image(candidatePictures_[i][1], candidatePoints_[i].x, candidatePoints_[i].y);
                // The same text area serves both states, so its font is set before each draw.
                if (value) value->SetFont(starPowerSmallFont_.get());
                DrawText(value, text);
                continue;
            }
            // The values of those not chosen stay hidden during the choice and fade in grey over
            // 765 ms in the reveal.
            if (featureState_ == TourCastReveal) {
                if (value) value->SetFont(starPowerGreyFont_.get());
                DrawText(value, text, &fade);
                continue;
            }
            const VarnixRect& r = candidateRects_[i];
            // At most one candidate lights up per frame, the lowest index if rectangles should
            // overlap.
            if (!hoverShown && IsPointInRect(mouse.x, mouse.y, r.x, r.y, r.width, r.height)) {
                image(candidatePictures_[i][0], candidatePoints_[i].x, candidatePoints_[i].y);
                hoverShown = true;
            }
        }
        break;
    }
    default:
        break;
    }
    if (featureState_ == TourCityPrompt) image(cityPrompt_, PaperX, PaperY);
    if (featureState_ == TourShow) {
        for (int p = 0; p < T::CastPlaces; ++p) {
            if (cast_[p] < 0) continue;
            for (int n = 0; n < T::MaxTicketsPerMember; ++n) {
                const TourTicket& ticket = tickets_[p][n];
                if (ticket.state != TicketFlying && ticket.state != TicketLanded) continue;
                VarnixTextArea* text = ticketTexts_[p][n].get();
                if (!text) continue;
                Varnix2DDrawOptions options;
                // Unsigned subtraction stays right when the millisecond clock wraps: from
                // 4294967000 to 200 gives 496.
                const uint32_t t = now - ticket.time;
                // A flying ticket fades in over 255 ms and a landed one fades out over 510 ms.
                // Both count from ticket.time, so it must be set anew at landing, or the fade-out
                // would start part-way or already be over.
                options.alpha = ticket.state == TicketFlying ? FadeIn(t, 1.0f) : 1.0f - FadeIn(t, 2.0f);
                text->SetCentre(ticket.currentX, ticket.currentY);
                DrawText(text, std::to_string(ticket.value), &options);
            }
        }
    }
    if (featureState_ == TourComplete) {
        Varnix2DDrawOptions fade;
        fade.alpha = FadeIn(inState, 3.0f);
        image(tourCompletePopup_, PaperX, PaperY, &fade);
        // The same conversion as for the win meter, so that both show the same number.
        DrawText(tourCompleteText_.get(), std::to_string(static_cast<uint32_t>(static_cast<uint64_t>(bonusGameTotal_))),
                 &fade);
    }
    RegisterTourControls();
}

void VideoSlotSallowin::RegisterTourControls() {
    // Nothing is registered unless the registry is collecting, the tour is running and Insta() is
    // false.
    if (!ControlRegistry::IsCollecting() || !IsTourRunning() || Insta()) return;
    // The front page, the city prompt, each newspaper and the tour-complete pop-up go on at a click
    // anywhere, as does the first click of a show (it hurries the tickets); while the cast is chosen,
    // each performer not yet in it, painted into the pop-up; while a city is chosen, each city still
    // available. The pop-ups that come again at every city are named with the dates still to go, as
    // each is a new step of the tour.
    const std::string toGo = " (" + std::to_string(datesLeft_) + " to go)";
    const VarnixRect wholeScreen{0.0f, 0.0f, 1.0f, 1.0f};
    switch (featureState_) {
    case TourOpeningPaper:
        ControlRegistry::Register(this, "Front page", wholeScreen, openingPage_);
        break;
    case TourCastChoice:
        // With the cast full, no performer is offered even if the state has not moved on yet.
        if (candidatesChosen_ >= T::ChosenCast) break;
        for (int i = 0; i < T::PerformerCount; ++i)
            if (std::find(cast_, cast_ + T::ChosenCast, i) == cast_ + T::ChosenCast)
                ControlRegistry::RegisterPainted(this, "Performer " + std::to_string(i + 1), candidateRects_[i],
                                                 {castPopupBase_});
        break;
    case TourCityPrompt:
        ControlRegistry::Register(this, "City prompt" + toGo, wholeScreen, cityPrompt_);
        break;
    case TourCityChoice:
        for (int c = 0; c < T::CityCount; ++c)
            if (cities_[c].available)
                ControlRegistry::Register(this, "City " + std::to_string(c + 1), cityRects_[c], cityMarkerOff_);
        break;
    case TourShow:
        if (!hurried_) ControlRegistry::Register(this, "Hurry the show" + toGo, wholeScreen, bonusPlate_);
        break;
    case TourNewspaper:
        // The picture is picked by the same test and clamp as in DrawBonusGameScreen; change the
        // two together, or the control names a page that is not on screen.
        ControlRegistry::Register(this, "Newspaper" + toGo, wholeScreen,
                                  reviewPending_ ? openingPage_ : plainPages_[std::clamp(paperVariant_, 0, 2)]);
        break;
    case TourComplete:
        ControlRegistry::Register(this, "Tour complete", wholeScreen, tourCompletePopup_);
        break;
    // The paper flip, the trips and the cast reveal come here and offer no control.
    default:
        break;
    }
}
