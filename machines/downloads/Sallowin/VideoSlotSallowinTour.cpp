// VideoSlotSallowin: the city tour's rules and input (the cast, the cities, the trips, the shows
// and their tickets, the newspapers), and the tour played at once.
#include "machines/downloads/Sallowin/VideoSlotSallowin.h"

#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/WinAmount.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "progress/StatsManager.h"

#include <algorithm>
#include <cmath>

namespace T = VideoSlotSallowinTables;

// The context must be the VideoSlotSallowin object itself, because the cast back from void* is
// unchecked.
void VideoSlotSallowin::TourInputCallback(void* context, GUIEvent event) {
    static_cast<VideoSlotSallowin*>(context)->OnTourInput(event);
}

// Gives the centre of the city's rectangle as a fraction of the screen width; for the home city (5
// + 20.5) / 1024 is about 0.025. The index is not checked, so a currentCity_ of -1 must not be
// passed in.
float VideoSlotSallowin::CityPointX(int city) {
    return (T::CityCorners[city][0] + T::CityWidth / 2.0f) / 1024.0f;
}

float VideoSlotSallowin::CityPointY(int city) {
    return (T::CityCorners[city][1] + T::CityHeight / 2.0f) / 768.0f;
}

// Every state except these two counts as part of the tour, so a new feature state that does not
// belong to it has to be excluded here too.
bool VideoSlotSallowin::IsTourRunning() const {
    return featureState_ != FeatureIdle && featureState_ != PublicityAward;
}

// --- set-up ----------------------------------------------------------------------------------------------

void VideoSlotSallowin::InitTourCities() {
    for (int i = 0; i < T::CityCount; ++i) {
        // The tour starts from the home city, so it can't be booked and 23 cities remain.
        cities_[i].available = i != T::HomeCity;
        // The mask gives 0 to 3, which matches the LevelCount entries of the per-level tables.
        cities_[i].level = static_cast<int32_t>(RandomUInt32() & 3);
    }
}

int VideoSlotSallowin::CountAvailableCities() const {
    int n = 0;
    for (const TourCity& city : cities_)
        n += city.available ? 1 : 0;
    return n;
}

void VideoSlotSallowin::InitBus() {
    bus_ = TourVehicle();
    bus_.startX = bus_.endX = bus_.currentX = CityPointX(T::HomeCity);
    bus_.startY = bus_.endY = bus_.currentY = CityPointY(T::HomeCity);
    bus_.frameTime = timeGetTime();
}

void VideoSlotSallowin::InitPlane() {
    plane_ = TourVehicle();
    plane_.startX = plane_.endX = plane_.currentX = CityPointX(T::HomeCity);
    plane_.startY = plane_.endY = plane_.currentY = CityPointY(T::HomeCity);
}

// Puts all tickets back to their default state. Without this, tickets still marked TicketPaid from
// the previous city would be counted towards the next show's expectedTickets_.
void VideoSlotSallowin::ClearTickets() {
    const uint32_t now = timeGetTime();
    for (auto& place : tickets_)
        for (TourTicket& ticket : place) {
            ticket = TourTicket();
            ticket.time = now;
        }
}

// Tickets pass fast as true and the two vehicles pass false; the flag only selects the last
// argument, 180 or 140.
int32_t VideoSlotSallowin::GetTravelTimeMs(float x1, float y1, float x2, float y2, bool fast) {
    return TravelTimeMs(x1, y1, x2, y2, fast ? 180 : 140);
}

// Resets the tour's state and enters the first paper flip. Since candidatesChosen_ is 0 at that
// point, the flip ends at the opening paper and not at a newspaper with a review.
void VideoSlotSallowin::StartBonusGame() {
    if (StatsManager* stats = GetStatsManager()) stats->CloseSlotSessionWindow();
    const uint32_t now = timeGetTime();
    featureState_ = TourPaperFlip;
    bonusGameTotal_ = 0;
    paperFlipFrame_ = 0;
    paperFlipTime_ = now;
    reviewPending_ = false;
    reviewSide_ = 0;
    reviewArticle_ = 0;
    paperVariant_ = static_cast<int32_t>(RandomUInt32() % 3);
    for (auto& side : articleUsed_)
        std::fill(std::begin(side), std::end(side), false);
    // The length of the bonus run on the best line becomes the number of dates, so a longer run
    // gives a longer tour.
    datesLeft_ = CountLineRun(T::SymbolBonus, FindBestLine(T::SymbolBonus, false), false);
    crowdFrame_ = 0;
    crowdFrameTime_ = now;
    currentCity_ = -1;
    hoveredCandidate_ = -1;
    candidatesChosen_ = 0;
    // -1 marks an empty cast place; the other methods test for a value below 0.
    std::fill(std::begin(cast_), std::end(cast_), -1);
    datesAddedPending_ = false;
    datesAdded_ = 0;
    hurried_ = false;
    expectedTickets_ = 0;
    std::copy(std::begin(T::PerformerValues), std::end(T::PerformerValues), performerValues_);
    // A hundred random swaps reorder the values without changing them, so the same eight are
    // always dealt out, and a swap of an index with itself does no harm. The mask 7 fits only as
    // long as PerformerCount is 8.
    for (int n = 0; n < 100; ++n) {
        const uint32_t a = RandomUInt32() & 7;
        const uint32_t b = RandomUInt32() & 7;
        std::swap(performerValues_[a], performerValues_[b]);
    }
    InitTourCities();
    InitBus();
    InitPlane();
    ClearTickets();
    FadeInLooped(bonusMusic_.get(), 750);
    if (developerMode_) Platform::LogLine("Dev Mode: Sallowin city tour opened, dates " + std::to_string(datesLeft_));
}

// --- the cast --------------------------------------------------------------------------------------------

bool VideoSlotSallowin::IsInCast(int performer) const {
    return std::find(std::begin(cast_), std::end(cast_), performer) != std::end(cast_);
}

int VideoSlotSallowin::CountCast() const {
    return static_cast<int>(std::count_if(std::begin(cast_), std::end(cast_), [](int32_t p) { return p >= 0; }));
}

int VideoSlotSallowin::FindCandidateUnderMouse() const {
    const VarnixPoint mouse = GetMousePosition();
    for (int i = 0; i < T::PerformerCount; ++i) {
        // Only the first ChosenCast places are searched, because those are the ones the player
        // fills here. Chosen performers are skipped, so nobody can be picked twice.
        if (std::find(cast_, cast_ + T::ChosenCast, i) != cast_ + T::ChosenCast) continue;
        const VarnixRect& r = candidateRects_[i];
        if (IsPointInRect(mouse.x, mouse.y, r.x, r.y, r.width, r.height)) return i;
    }
    return -1;
}

int VideoSlotSallowin::FindCityUnderMouse() const {
    const VarnixPoint mouse = GetMousePosition();
    for (int i = 0; i < T::CityCount; ++i) {
        const VarnixRect& r = cityRects_[i];
        // Visited cities and the home city give no hit. Where two rectangles overlap, the lower
        // index wins.
        if (cities_[i].available && IsPointInRect(mouse.x, mouse.y, r.x, r.y, r.width, r.height)) return i;
    }
    return -1;
}

// Finds the place of the highest value (top) or the lowest. Of equal values the first place is
// returned, and an empty cast gives -1, which RemovePerformer and ChangePerformerValue both
// ignore.
int VideoSlotSallowin::FindTopPerformerPlace(bool top) const {
    // The running value starts from the first member and is replaced whenever it is 0; the member
    // acted on is the first whose value equals it.
    bool any = false;
    int64_t best = 0;
    for (int p = 0; p < T::CastPlaces; ++p) {
        if (cast_[p] < 0) continue;
        const int64_t value = static_cast<int64_t>(performerValues_[cast_[p]]) * betPerLine_;
        // A running value of 0 gives way to whatever follows: in a search for the lowest, the
        // values 5, 0, 4 end at 4, while 5, 4, 0 end at 0.
        if (!any || best == 0 || (top ? value > best : value < best)) best = value;
        any = true;
    }
    for (int p = 0; p < T::CastPlaces; ++p)
        if (cast_[p] >= 0 && static_cast<int64_t>(performerValues_[cast_[p]]) * betPerLine_ == best) return p;
    return -1;
}

// The place is emptied and the others do not move up, so a cast can have gaps; every loop over the
// places has to skip them.
void VideoSlotSallowin::RemovePerformer(int place) {
    if (place >= 0 && place < T::CastPlaces) cast_[place] = -1;
}

// A rise adds 1 to 5 and a fall takes off 1 to 4, stopping at 0. The value belongs to the
// performer and not to the place, so it stays changed even if the performer leaves and is drawn
// again later.
void VideoSlotSallowin::ChangePerformerValue(int place, bool rise) {
    if (place < 0 || place >= T::CastPlaces || cast_[place] < 0) return;
    int32_t& value = performerValues_[cast_[place]];
    if (rise)
        value += static_cast<int32_t>(RandomUInt32() % 5 + 1);
    else
        value = std::max<int32_t>(value - static_cast<int32_t>((RandomUInt32() & 3) + 1), 0);
}

// Fills the first gap, or does nothing when all six places are taken.
void VideoSlotSallowin::AddRandomPerformer() {
    for (int p = 0; p < T::CastPlaces; ++p) {
        if (cast_[p] >= 0) continue;
        if (CountCast() >= T::PerformerCount) return;
        int32_t id = static_cast<int32_t>(RandomUInt32() & 7);
        // Drawing again until the performer is new must end: with a place still empty at most five
        // of the eight are in the cast. The count test above keeps this true should CastPlaces
        // ever grow.
        while (IsInCast(id))
            id = static_cast<int32_t>(RandomUInt32() & 7);
        cast_[p] = id;
        return;
    }
}

// Side 0 holds the articles that cost the cast something and side 1 those that help it. An article
// is used once per tour, so the three adding ones can bring the three chosen members to six at
// most, which is exactly CastPlaces.
void VideoSlotSallowin::ApplyReview() {
    if (reviewSide_ == 0) {
        switch (reviewArticle_) {
        case 0:
        case 2:
            RemovePerformer(FindTopPerformerPlace(true));
            break;
        case 1:
            RemovePerformer(FindTopPerformerPlace(false));
            break;
        case 3:
            ChangePerformerValue(FindTopPerformerPlace(true), false);
            break;
        default:
            ChangePerformerValue(FindTopPerformerPlace(false), false);
            break;
        }
    } else {
        switch (reviewArticle_) {
        case 0:
        case 1:
        case 2:
            AddRandomPerformer();
            break;
        case 3:
            ChangePerformerValue(FindTopPerformerPlace(false), true);
            break;
        default:
            ChangePerformerValue(FindTopPerformerPlace(true), true);
            break;
        }
    }
}

// --- trips -----------------------------------------------------------------------------------------------

void VideoSlotSallowin::StartBusTrip(int city) {
    const uint32_t now = timeGetTime();
    bus_.toCity = city;
    // The trip starts from fromCity, which ArriveAtCity set at the end of the previous trip.
    bus_.startX = bus_.currentX = CityPointX(bus_.fromCity);
    bus_.startY = bus_.currentY = CityPointY(bus_.fromCity);
    bus_.endX = CityPointX(city);
    bus_.endY = CityPointY(city);
    bus_.facingRight = bus_.endX > bus_.currentX;
    bus_.moveStart = now;
    bus_.duration = GetTravelTimeMs(bus_.startX, bus_.startY, bus_.endX, bus_.endY, false);
    bus_.frame = 0;
    bus_.frameTime = now;
}

void VideoSlotSallowin::StartPlaneTrip(int city) {
    const uint32_t now = timeGetTime();
    plane_.toCity = city;
    plane_.startX = plane_.currentX = CityPointX(plane_.fromCity);
    plane_.startY = plane_.currentY = CityPointY(plane_.fromCity);
    plane_.endX = CityPointX(city);
    plane_.endY = CityPointY(city);
    plane_.facingRight = plane_.endX > plane_.currentX;
    plane_.moveStart = now;
    plane_.duration = GetTravelTimeMs(plane_.startX, plane_.startY, plane_.endX, plane_.endY, false);
    // The plane's picture runs through phases of a third of the trip each: frames 0 to 14, a hold,
    // then on to frame 29. UpdateBonusGameScreen moves from one phase to the next.
    plane_.phase = 0;
    plane_.startFrame = plane_.currentFrame = 0.0f;
    plane_.endFrame = 14.0f;
    plane_.phaseLength = static_cast<int32_t>(static_cast<float>(plane_.duration) * 0.33333334f);
    plane_.phaseStart = now;
}

// Both vehicles are sent whichever one the state shows, so that their fromCity values stay equal
// for the next trip.
void VideoSlotSallowin::BookCity(int city) {
    currentCity_ = city;
    StartBusTrip(city);
    StartPlaneTrip(city);
    // The longer of the two axis distances decides. BusReach equals 250 px across or 187.5 px
    // down: from home to city 2 it is 44 px across and 109 px down, so the bus goes; city 9 is 424
    // px across, so the plane goes.
    const float reach = std::max(std::fabs(bus_.startX - bus_.endX), std::fabs(bus_.startY - bus_.endY));
    if (reach < T::BusReach) {
        featureState_ = TourBusTrip;
        PlayOwn(busSound_.get());
    } else {
        featureState_ = TourPlaneTrip;
        PlayOwn(jetSound_.get());
    }
    // The date is spent and the city closed on booking, not on arrival, so FinishCity already sees
    // both counts without this city.
    --datesLeft_;
    cities_[city].available = false;
}

// Falls back to 0 when no city is set, so the result can always index the level tables.
int32_t VideoSlotSallowin::CurrentLevel() const {
    return currentCity_ >= 0 && currentCity_ < T::CityCount ? std::clamp<int32_t>(cities_[currentCity_].level, 0, 3)
                                                            : 0;
}

// Gives each member the level's number of tickets, one per member in each round, so the members
// take turns. The delay keeps adding up over all of them: three members at level 3 get 30 tickets
// exactly one step apart, at level 0 three tickets with gaps of 1 to 10 steps.
void VideoSlotSallowin::ScheduleTickets() {
    const uint32_t now = timeGetTime();
    const int32_t level = CurrentLevel();
    int32_t delay = 0;
    for (int t = 0; t < T::TicketsPerMember[level]; ++t)
        for (int p = 0; p < T::CastPlaces; ++p) {
            if (cast_[p] < 0) continue;
            TourTicket& ticket = tickets_[p][t];
            ticket.state = TicketWaiting;
            delay += static_cast<int32_t>(RandomUInt32() % static_cast<uint32_t>(T::TicketSteps[level]) + 1) * StepMs;
            ticket.launchDelay = delay;
            ticket.time = now;
        }
}

void VideoSlotSallowin::ArriveAtCity() {
    bus_.fromCity = bus_.toCity;
    plane_.fromCity = plane_.toCity;
    // Both vehicles now stand at the city.
    bus_.startX = bus_.endX = bus_.currentX = CityPointX(bus_.fromCity);
    bus_.startY = bus_.endY = bus_.currentY = CityPointY(bus_.fromCity);
    plane_.startX = plane_.endX = plane_.currentX = CityPointX(plane_.fromCity);
    plane_.startY = plane_.endY = plane_.currentY = CityPointY(plane_.fromCity);
    const uint32_t now = timeGetTime();
    featureState_ = TourShow;
    hurried_ = false;
    crowdFrame_ = 0;
    crowdFrameTime_ = now;
    // Must come before ScheduleTickets, which fills in only the tickets this level uses.
    ClearTickets();
    const int32_t level = CurrentLevel();
    // Three members at level 2 make 18. The show ends when this many tickets are paid; an empty
    // cast gives 0 and the show simply runs out its end time.
    expectedTickets_ = CountCast() * T::TicketsPerMember[level];
    FadeOutAndStop(bonusMusic_.get(), 500);
    if (crowdSounds_[level]) crowdSounds_[level]->PlayLooped(100);
    ScheduleTickets();
    stateTimer_ = now;
}

void VideoSlotSallowin::LaunchTicket(int place, int number) {
    TourTicket& ticket = tickets_[place][number];
    ticket.state = TicketFlying;
    const int32_t performer = cast_[place];
    // The value is fixed at launch: a performer worth 20 at 5 credits per line sends a ticket of
    // 100.
    ticket.value = performer >= 0 ? performerValues_[performer] * betPerLine_ : 0;
    const int city = std::max(currentCity_, 0);
    // Spreads the start points from 65 px left of the city's centre to 64 px right of it.
    ticket.startX = CityPointX(city) - 65.0f / 1024.0f + static_cast<float>(RandomUInt32() % 130) / 1024.0f;
    ticket.startY = CityPointY(city);
    ticket.currentX = ticket.startX;
    ticket.currentY = ticket.startY;
    ticket.endX = T::TicketTargetX;
    ticket.endY = T::TicketTargetY;
    // From here the time counts the flight; until now it was the moment the delay is measured
    // from.
    ticket.time = timeGetTime();
    ticket.flightDuration = GetTravelTimeMs(ticket.startX, ticket.startY, ticket.endX, ticket.endY, true);
}

// Ends the show, draws for added dates and decides between another newspaper and the end of the
// tour. Added dates are only noted here; CloseNewspaper adds them to datesLeft_.
void VideoSlotSallowin::FinishCity() {
    const int32_t level = CurrentLevel();
    FadeOutAndStop(crowdSounds_[level].get(), 250);
    datesAddedPending_ = false;
    datesAdded_ = 0;
    // Open cities not already covered by a remaining date. This caps the draw, so there is never a
    // date without a city: with one spare city, a draw of 3 adds 1.
    const int extra = CountAvailableCities() - datesLeft_;
    const int32_t chance = T::AddedDatesChance[level];
    if (extra > 0 && chance > 0 && static_cast<int32_t>(RandomUInt32() % 100) < chance) {
        const int k = static_cast<int>(RandomUInt32() % 3 + 1);
        datesAdded_ = std::min(k, extra);
        datesAddedPending_ = true;
    }
    // The pending flag is tested because datesLeft_ is still 0 when the last city has just added
    // dates.
    if (!datesAddedPending_ && datesLeft_ <= 0) {
        featureState_ = TourComplete;
        stateTimer_ = timeGetTime();
    } else {
        featureState_ = TourPaperFlip;
        paperFlipFrame_ = 0;
        paperFlipTime_ = timeGetTime();
    }
    FadeInLooped(bonusMusic_.get(), 500);
}

// About one newspaper in three carries a review. The side is drawn first, and if its five articles
// are used up there is none; that check also makes sure the search for an unused article ends.
void VideoSlotSallowin::DrawReview() {
    reviewPending_ = false;
    if (RandomUInt32() % 100 < 33) {
        reviewSide_ = static_cast<int32_t>(RandomUInt32() & 1);
        const int used = static_cast<int>(std::count(std::begin(articleUsed_[reviewSide_]),
                                                     std::end(articleUsed_[reviewSide_]), true));
        if (used < T::ArticleCount) {
            reviewPending_ = true;
            reviewArticle_ = static_cast<int32_t>(RandomUInt32() % 5);
            while (articleUsed_[reviewSide_][reviewArticle_])
                reviewArticle_ = static_cast<int32_t>(RandomUInt32() % 5);
            articleUsed_[reviewSide_][reviewArticle_] = true;
        }
    }
    paperVariant_ = static_cast<int32_t>(RandomUInt32() % 3);
    stateTimer_ = timeGetTime();
}

// Added dates and the review take effect only now, when the page is closed, and their pending
// flags are cleared so they count once.
void VideoSlotSallowin::CloseNewspaper() {
    featureState_ = TourCityPrompt;
    if (datesAddedPending_) {
        datesLeft_ += datesAdded_;
        datesAddedPending_ = false;
    }
    if (reviewPending_) {
        ApplyReview();
        reviewPending_ = false;
    }
    currentCity_ = -1;
    crowdFrame_ = 0;
}

void VideoSlotSallowin::FinishTour() {
    if (!IsTourRunning()) return;
    // Going idle first makes a second call return at the guard above, so the win is added only
    // once.
    featureState_ = FeatureIdle;
    AddWin(MakeFeatureWin(T::SymbolBonus));
    RecordTourRound();
    FadeOutAndStop(bonusMusic_.get(), 750);
    if (developerMode_) Platform::LogLine("Dev Mode: Sallowin city tour paid " + std::to_string(bonusGameTotal_));
    EndBonusScreen();
}

// --- input -----------------------------------------------------------------------------------------------

void VideoSlotSallowin::OnTourInput(const GUIEvent& event) {
    if (event.eventCode != GUIEventLeftReleased) return;
    switch (featureState_) {
    case TourOpeningPaper:
        featureState_ = TourCastChoice;
        break;
    case TourCastChoice: {
        const int i = FindCandidateUnderMouse();
        if (i < 0 || candidatesChosen_ >= T::ChosenCast) break;
        cast_[candidatesChosen_] = i;
        const int32_t value = performerValues_[i];
        // Selects the pick sound by value: 2 and 3 give 0, 4 gives 1, 5 gives 2, 9 gives 3 and 20
        // gives 4. The values can't have changed yet, as reviews only come after the first show.
        const int pick = value <= 3 ? 0 : value == 4 ? 1 : value == 5 ? 2 : value <= 9 ? 3 : 4;
        PlayOwn(castPickSounds_[pick].get());
        if (++candidatesChosen_ >= T::ChosenCast) {
            featureState_ = TourCastReveal;
            stateTimer_ = timeGetTime();
        }
        break;
    }
    case TourCityPrompt:
        featureState_ = TourCityChoice;
        break;
    case TourCityChoice: {
        const int city = FindCityUnderMouse();
        if (city >= 0) BookCity(city);
        break;
    }
    case TourShow:
        // Only the first click of a show hurries it; otherwise each click would halve the delays
        // again.
        if (hurried_) break;
        hurried_ = true;
        // Halving keeps the order of the waiting tickets. One with a delay of 4000 ms, 3000 ms
        // into the show, drops to 2000 and leaves at the next update; tickets already in flight
        // are not affected.
        for (auto& place : tickets_)
            for (TourTicket& ticket : place)
                if (ticket.state == TicketWaiting) ticket.launchDelay /= 2;
        break;
    case TourNewspaper:
        CloseNewspaper();
        break;
    case TourComplete:
        FinishTour();
        break;
    default:
        break;
    }
}

// --- the frame -------------------------------------------------------------------------------------------

void VideoSlotSallowin::UpdateBonusGameScreen() {
    if (!IsTourRunning()) return;
    if (Insta()) {
        FinishTourAtOnce();
        return;
    }
    const uint32_t now = timeGetTime();
    switch (featureState_) {
    case TourCastChoice: {
        const int hovered = FindCandidateUnderMouse();
        if (hovered != hoveredCandidate_ && hovered >= 0) PlayOwn(mouseOverSound_.get());
        // Leaving is stored as well, so coming back to the same candidate plays the sound again.
        hoveredCandidate_ = hovered;
        break;
    }
    case TourCastReveal:
        if (GetTimeInState() > CastRevealMs) {
            featureState_ = TourCityPrompt;
            currentCity_ = -1;
        }
        break;
    case TourPaperFlip:
        if (now - paperFlipTime_ > FrameTickMs) {
            paperFlipTime_ = now;
            if (++paperFlipFrame_ >= T::PaperFlipFrames) {
                paperFlipFrame_ = 0;
                // No candidate chosen yet means that this is the tour's opening flip; later flips
                // follow a show and draw a review.
                if (candidatesChosen_ == 0) {
                    featureState_ = TourOpeningPaper;
                } else {
                    featureState_ = TourNewspaper;
                    DrawReview();
                }
            }
        }
        break;
    case TourCityChoice: {
        const int city = FindCityUnderMouse();
        if (city != currentCity_ && city >= 0) PlayOwn(mouseOverSound_.get());
        // While the player is choosing, currentCity_ is just the city under the mouse and may be
        // -1; BookCity makes it the booked one.
        currentCity_ = city;
        break;
    }
    case TourBusTrip:
        if (IsBusArrived()) {
            ArriveAtCity();
            break;
        }
        if (now - bus_.frameTime > FrameTickMs) {
            bus_.frameTime = now;
            bus_.frame = (bus_.frame + 1) % T::BusFrames;
        }
        bus_.currentX = LerpClamped(bus_.startX, bus_.endX, now - bus_.moveStart, static_cast<uint32_t>(bus_.duration));
        bus_.currentY = LerpClamped(bus_.startY, bus_.endY, now - bus_.moveStart, static_cast<uint32_t>(bus_.duration));
        break;
    case TourPlaneTrip: {
        if (IsPlaneArrived()) {
            ArriveAtCity();
            break;
        }
        const uint32_t t = now - plane_.phaseStart;
        // A negative length would become a huge unsigned number, so it is raised to 0 before the
        // cast.
        const uint32_t length = static_cast<uint32_t>(std::max(plane_.phaseLength, 0));
        if (plane_.phase == 0) {
            // Whole frames are compared, so the phase ends as soon as the picture reaches frame
            // 14, even if the float is not exactly that.
            if (static_cast<int>(plane_.currentFrame) == static_cast<int>(plane_.endFrame)) {
                plane_.phase = 1;
                plane_.phaseStart = now;
            } else {
                plane_.currentFrame = LerpClamped(plane_.startFrame, plane_.endFrame, t, length);
            }
        } else if (plane_.phase == 1) {
            if (t >= length) {
                plane_.phase = 2;
                plane_.startFrame = plane_.currentFrame;
                plane_.endFrame = 29.0f;
                plane_.phaseStart = now;
            }
        } else if (plane_.phase == 2) {
            if (static_cast<int>(plane_.currentFrame) == 29) {
                plane_.phase = 3;
                plane_.phaseStart = now;
            } else {
                plane_.currentFrame = LerpClamped(plane_.startFrame, 29.0f, t, length);
            }
        }
        const uint32_t duration = static_cast<uint32_t>(std::max(plane_.duration, 0));
        plane_.currentX = LerpClamped(plane_.startX, plane_.endX, now - plane_.moveStart, duration);
        plane_.currentY = LerpClamped(plane_.startY, plane_.endY, now - plane_.moveStart, duration);
        break;
    }
    case TourShow: {
        int paid = 0;
        for (int p = 0; p < T::CastPlaces; ++p)
            if (cast_[p] >= 0)
                for (const TourTicket& ticket : tickets_[p])
                    paid += ticket.state == TicketPaid ? 1 : 0;
        // Restarting the timer while tickets are open makes the ShowEndMs wait begin with the last
        // ticket paid, not with the arrival.
        if (paid != expectedTickets_) stateTimer_ = now;
        if (paid == expectedTickets_ && GetTimeInState() > ShowEndMs) {
            FinishCity();
            break;
        }
        for (int p = 0; p < T::CastPlaces; ++p) {
            if (cast_[p] < 0) continue;
            for (int n = 0; n < T::MaxTicketsPerMember; ++n) {
                TourTicket& ticket = tickets_[p][n];
                switch (ticket.state) {
                case TicketWaiting:
                    if (static_cast<int64_t>(now - ticket.time) > ticket.launchDelay) LaunchTicket(p, n);
                    break;
                case TicketFlying:
                    // This compares floats exactly, so it depends on LerpClamped returning the end
                    // point itself once the flight time is over.
                    if (ticket.currentX == ticket.endX && ticket.currentY == ticket.endY) {
                        ticket.state = TicketLanded;
                        ticket.time = now;
                    } else {
                        const uint32_t d = static_cast<uint32_t>(std::max(ticket.flightDuration, 0));
                        ticket.currentX = LerpClamped(ticket.startX, ticket.endX, now - ticket.time, d);
                        ticket.currentY = LerpClamped(ticket.startY, ticket.endY, now - ticket.time, d);
                    }
                    break;
                case TicketLanded:
                    // Half a unit per millisecond reaches 255 after 510 ms; only then is the
                    // ticket paid and its value added to the total.
                    if (std::min(std::max(static_cast<float>(now - ticket.time) * 0.5f, 0.0f), 255.0f) >= 255.0f) {
                        ticket.state = TicketPaid;
                        bonusGameTotal_ += ticket.value;
                    }
                    break;
                default:
                    break;
                }
            }
        }
        if (now - crowdFrameTime_ > FrameTickMs) {
            crowdFrameTime_ = now;
            // After frame 89 a level 0 crowd stays on that frame, while the others repeat frames
            // 31 to 89.
            if (++crowdFrame_ > T::CrowdFrames - 1) crowdFrame_ = CurrentLevel() == 0 ? T::CrowdFrames - 1 : 31;
        }
        break;
    }
    default:
        break;
    }
}

// --- the tour at once ------------------------------------------------------------------------------------

void VideoSlotSallowin::FinishTourAtOnce() {
    PlayTourAtOnce();
    FinishTour();
}

// Runs the remaining tour through the same states and methods as the played one, only without
// waiting, so it can start from any point and keeps what has already been chosen and won.
void VideoSlotSallowin::PlayTourAtOnce() {
    if (!IsTourRunning()) return;
    // The cast: the picks still to make, at random among the candidates not chosen. From the
    // opening pages on to the cast's reveal the tour goes on to its first city.
    const bool opening = candidatesChosen_ < T::ChosenCast || featureState_ == TourCastReveal;
    while (candidatesChosen_ < T::ChosenCast) {
        int32_t id = static_cast<int32_t>(RandomUInt32() & 7);
        while (std::find(cast_, cast_ + candidatesChosen_, id) != cast_ + candidatesChosen_)
            id = static_cast<int32_t>(RandomUInt32() & 7);
        cast_[candidatesChosen_++] = id;
    }
    // Going straight to the city prompt skips the opening flip, which would otherwise be taken for
    // a newspaper and draw a review.
    if (opening) featureState_ = TourCityPrompt;
    // A city takes five passes (booking, arrival, show, flip, newspaper), so even 23 cities need
    // only 115; the limit just guarantees an end.
    for (int guard = 0; guard < 1000 && featureState_ != TourComplete; ++guard) {
        switch (featureState_) {
        case TourPaperFlip:
            featureState_ = TourNewspaper;
            DrawReview();
            break;
        case TourOpeningPaper:
        case TourCastChoice:
        case TourCastReveal:
        case TourCityPrompt:
        case TourCityChoice: {
            const int available = CountAvailableCities();
            if (datesLeft_ <= 0 || available <= 0) {
                featureState_ = TourComplete;
                break;
            }
            // Picks the choice-th open city; closed ones don't count down. With 0, 2 and 3 open, a
            // choice of 1 stops at city 2.
            int choice = static_cast<int>(RandomUInt32() % static_cast<uint32_t>(available));
            int city = 0;
            for (; city < T::CityCount; ++city)
                if (cities_[city].available && choice-- == 0) break;
            BookCity(city);
            break;
        }
        case TourBusTrip:
        case TourPlaneTrip:
            ArriveAtCity();
            break;
        case TourShow:
            // Every ticket of the city is paid: those on their way at the value they left with.
            for (int p = 0; p < T::CastPlaces; ++p) {
                if (cast_[p] < 0) continue;
                for (int n = 0; n < T::MaxTicketsPerMember; ++n) {
                    TourTicket& ticket = tickets_[p][n];
                    // Waiting tickets are launched first because LaunchTicket sets their value.
                    // Tickets already paid are left out, as their value is in the total.
                    if (ticket.state == TicketWaiting) LaunchTicket(p, n);
                    if (ticket.state == TicketFlying || ticket.state == TicketLanded) {
                        ticket.state = TicketPaid;
                        bonusGameTotal_ += ticket.value;
                    }
                }
            }
            FinishCity();
            break;
        case TourNewspaper:
            CloseNewspaper();
            break;
        default:
            featureState_ = TourComplete;
            break;
        }
    }
    featureState_ = TourComplete;
    stateTimer_ = timeGetTime();
}
