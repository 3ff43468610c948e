// VideoSlotCrostell: the storybook bonus around its chapters: the intro on the reel screen, the map,
// the free-spin chapter, the start and end every chapter shares, and leaving in the middle of it.
#include "machines/downloads/Crostell/VideoSlotCrostell.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixByteMap.h"
#include "engine/VarnixRandom.h"
#include "platform/Clock.h"
#include "engine/VarnixUserInputHandler.h"
#include "frontend/MP3PlayerClass.h"
#include "machines/shared/MovieFrameWait.h"
#include "platform/Log.h"
#include "progress/StatsManager.h"

#include <OgreColourValue.h>

#include <algorithm>
#include <string>

namespace T = VideoSlotCrostellTables;

namespace {

// Indexed by `roomIndex_` for the developer log in `StartBonusGame`, so the order here has to
// match the numbering of the `T::Room...` constants.
const char* const RoomNames[T::RoomCount] = {"key chapter", "dining room", "bedroom",
                                             "kitchen",     "free spins",  "golden-goose room"};

} // namespace

// --- the intro -------------------------------------------------------------------------------------------

void VideoSlotCrostell::OnBonusGameTriggered() {
    bonusState_ = StoryWaiting;
    overlay_.SetTexture(Gfx("BlackOverlay.png"));
    overlay_.SetPosition(512.0f / 1024.0f, 384.0f / 768.0f);
    overlay_.SetAlpha(0.0f);
    bool allDone = true;
    // `progress` is indexed by room number, and a single zero entry is enough to keep the current
    // story going.
    for (int room = 0; room < T::RoomCount; ++room)
        allDone = allDone && story_.progress[room] != 0;
    if (allDone) {
        // Every chapter was told: a new story.
        story_.fresh = 1;
        for (uint8_t& done : story_.progress)
            done = 0;
        // Room 0 lies outside the 1 to `T::LocationCount` range that the map methods accept, so a
        // cleared location can be neither hovered nor chosen. The progress has to be cleared
        // before `CurrentBookMovie` is called below, because that picks the movie from it.
        for (int32_t& room : story_.locationRooms)
            room = 0;
    }
    // The book at its first frame: the new story's movie, or the one of a story going on.
    if (VarnixBinkVideo* movie = CurrentBookMovie()) {
        movie->Stop();
        movie->ShowFrame(0);
        book_.SetBinkVideo(movie);
    }
    book_.SetPosition(514.0f / 1024.0f, 360.0f / 768.0f);
    book_.SetAlpha(0.0f);
    // Both captions share one spot because only one of them is faded in, depending on whether the
    // key chapter has been told.
    for (VarnixMovingTexture* caption : {&beginsCaption_, &continuesCaption_}) {
        caption->SetPosition(519.0f / 1024.0f, 362.0f / 768.0f);
        caption->SetAlpha(0.0f);
    }
    beginsCaption_.SetTexture(Gfx("StoryBeginsText.png"));
    continuesCaption_.SetTexture(Gfx("StoryContinuesText.png"));
    freeSpinCaption_.SetTexture(Gfx("10FreeSpinsText.png"));
    freeSpinCaption_.SetAlpha(0.0f);
    if (developerMode_) Platform::LogLine("Dev Mode: Crostell story bonus triggered");
}

// Entry 0 is the movie for a story whose key chapter is still untold, entry 1 the one for every
// later visit. The pointer is borrowed from `bookMovies_` and may be null, so callers check it.
VarnixBinkVideo* VideoSlotCrostell::CurrentBookMovie() const {
    return bookMovies_[story_.progress[T::RoomKeys] ? 1 : 0].get();
}

// Steps the intro, the map and the way out to the free spins while the trigger phase lasts. Each
// timed step changes `bonusState_` and stamps `stateTimer_` together, so the next wait starts from
// zero. `StoryBegins` and `StoryContinues` have no case here: they wait for a click in
// `OnBonusRoundClick`. The layers are updated first, so fades advance even when a case returns
// early.
void VideoSlotCrostell::UpdateBonusGameTriggered() {
    for (VarnixMovingTexture* layer : {&overlay_, &book_, &beginsCaption_, &continuesCaption_, &freeSpinCaption_})
        layer->Update();
    for (const std::unique_ptr<VarnixBinkVideo>& movie : bookMovies_)
        if (movie) movie->Update();
    if (PlaysItself()) {
        PlayStoryAtOnce();
        return;
    }
    const uint32_t inState = GetTimeInState();
    switch (bonusState_) {
    case StoryWaiting:
        // The clamp matters because of the cast: a trigger time of -1 would turn into 4294967295
        // ms and the story would hardly ever start.
        if (inState <= static_cast<uint32_t>(std::max(GetBonusGameTriggerTime(), 0))) return;
        bonusState_ = StoryDimming;
        if (MP3PlayerClass* music = MP3PlayerClass::GetInstance()) music->HideAndPause();
        // Clicks move from the reel controls to the bonus here, before the overlay starts to fade
        // in, so the reels' buttons don't respond underneath the story.
        EnableGroup(bonusGameInput_.get(), true);
        EnableGroup(mainControls_.get(), false);
        ClearWins();
        SetAllCellStates(CellShown);
        overlay_.FadeFromTo(0.0f, 1.0f, OverlayFadeMs);
        stateTimer_ = timeGetTime();
        break;
    case StoryDimming:
        if (inState < OverlayFadeMs) return;
        bonusState_ = StoryShowingBook;
        book_.FadeFromTo(0.0f, 1.0f, BookFadeMs);
        stateTimer_ = timeGetTime();
        break;
    case StoryShowingBook:
        if (inState < BookFadeMs) return;
        bonusState_ = StoryBookOpening;
        if (VarnixBinkVideo* movie = CurrentBookMovie()) movie->Play(false);
        PlayBonusSound("Bonus/VizezOpenBook.ogg");
        stateTimer_ = timeGetTime();
        break;
    case StoryBookOpening: {
        // The caption follows the book's movie once it has played out (a missing one at once).
        const VarnixBinkVideo* movie = CurrentBookMovie();
        // Frames count from 0, so a movie of 30 frames is waited on until frame 29.
        if (!MovieReachedFrameOrStopped(movie, movie ? movie->GetFrameCount() - 1 : 0)) return;
        if (!story_.progress[T::RoomKeys]) {
            bonusState_ = StoryBegins;
            beginsCaption_.FadeFromTo(0.0f, 1.0f, CaptionFadeMs);
        } else {
            bonusState_ = StoryContinues;
            continuesCaption_.FadeFromTo(0.0f, 1.0f, CaptionFadeMs);
        }
        stateTimer_ = timeGetTime();
        break;
    }
    case MapChoosing: {
        const int location = MapLocationAt(GetMouseX() * 1024.0f, GetMouseY() * 768.0f);
        // The sound plays only on entering an open location. Moving off to -1 is silent, but it is
        // remembered, so coming back to the same location plays the sound again.
        if (location != hoveredLocation_ && location >= 0) PlayBonusSound("Bonus/VizezMouseOver.ogg");
        hoveredLocation_ = location;
        break;
    }
    case FreeSpinsAwarded:
        // The award moves on by itself after this time; a click can call the same method earlier,
        // once the caption has faded in.
        if (inState > FreeSpinsCaptionMs) LeaveForFreeSpins();
        break;
    case FreeSpinsLeaving:
        if (inState < CaptionFadeMs) return;
        bonusState_ = StoryWaiting;
        CountBonusRound();
        StartFreeSpinsFromBonusGame();
        break;
    default:
        break;
    }
}

// A new story goes straight into the key chapter, while one going on opens the map. The map stays
// in the trigger phase, so `UpdateBonusGameTriggered` goes on running it. In other states the call
// does nothing.
void VideoSlotCrostell::ContinueStory() {
    if (bonusState_ == StoryBegins) {
        SetPhase(featurePhases_.bonusGame);
        screen_ = ScreenBonusGame;
        // Must be set before `StartBonusGame`, which reaches `StartChapter` and sets up whatever
        // room this names.
        roomIndex_ = T::RoomKeys;
        StartBonusGame();
        stateTimer_ = timeGetTime();
    } else if (bonusState_ == StoryContinues) {
        bonusState_ = MapChoosing;
        roomIndex_ = T::RoomMap;
        hoveredLocation_ = -1;
        stateTimer_ = timeGetTime();
    }
}

// --- the map ---------------------------------------------------------------------------------------------

int VideoSlotCrostell::MapLocationAt(float x, float y) const {
    if (!mapColours_ || !mapColours_->IsLoaded()) return -1;
    // Shifts the screen point into the colour map's own pixels: a point at the map's centre lands
    // on the colour origin. Points outside the picture are turned away before the pixel is read.
    const int px = static_cast<int>(x - T::MapCentreX + T::MapColourOriginX);
    const int py = static_cast<int>(y - T::MapCentreY + T::MapColourOriginY);
    if (px < 0 || py < 0 || px >= mapColours_->GetWidth() || py >= mapColours_->GetHeight()) return -1;
    const Ogre::ColourValue colour = mapColours_->GetColourAtPixel(px, py);
    // The picture encodes locations as colours: green and blue must both be 255 and red is the
    // location index, so (0, 255, 255) means location 0. The channels are compared as 0 to 255
    // values, not the 0 to 1 that Ogre colours usually hold.
    const int red = static_cast<int>(colour.r);
    if (static_cast<int>(colour.g) != 255 || static_cast<int>(colour.b) != 255 || red < 0 || red >= T::LocationCount)
        return -1;
    const int32_t room = story_.locationRooms[red];
    if (room < 1 || room > T::LocationCount || story_.progress[room]) return -1;
    return red;
}

// Returns the lowest location that passes the same room test as `MapLocationAt`, or -1 when none
// is open, which `ChooseLocation` ignores.
int VideoSlotCrostell::FirstOpenLocation() const {
    for (int location = 0; location < T::LocationCount; ++location) {
        const int32_t room = story_.locationRooms[location];
        if (room >= 1 && room <= T::LocationCount && !story_.progress[room]) return location;
    }
    return -1;
}

// Checks everything again itself, since clicks beside the locations arrive as -1. The free spins
// stay in the trigger phase to show their caption; other rooms switch to the bonus screen at once.
void VideoSlotCrostell::ChooseLocation(int location) {
    if (bonusState_ != MapChoosing || location < 0 || location >= T::LocationCount) return;
    const int32_t room = story_.locationRooms[location];
    if (room < 1 || room > T::LocationCount || story_.progress[room]) return;
    hoveredLocation_ = location;
    roomIndex_ = room;
    // The chapter counts as told from the moment it is chosen, not when it ends, so it cannot be
    // picked from the map a second time.
    story_.progress[room] = 1;
    // `StartBonusGame` clears this too, but the free-spin branch returns without calling it.
    story_.fresh = 0;
    if (room == T::RoomFreeSpins) {
        bonusState_ = FreeSpinsAwarded;
        freeSpinsLeft_ = T::FreeSpinCount;
        freeSpinCaption_.SetPosition(T::MapLocations[location][0] / 1024.0f, T::MapLocations[location][1] / 768.0f);
        freeSpinCaption_.FadeFromTo(0.0f, 1.0f, CaptionFadeMs);
        if (developerMode_) Platform::LogLine("Dev Mode: Crostell free spins triggered");
        stateTimer_ = timeGetTime();
        return;
    }
    SetPhase(featurePhases_.bonusGame);
    screen_ = ScreenBonusGame;
    StartBonusGame();
    stateTimer_ = timeGetTime();
}

// Reached from both the timer and a click; the state check lets only the first one start the fade.
// `beginsCaption_` is not in the list because the map is entered from `StoryContinues`.
void VideoSlotCrostell::LeaveForFreeSpins() {
    if (bonusState_ != FreeSpinsAwarded) return;
    bonusState_ = FreeSpinsLeaving;
    for (VarnixMovingTexture* layer : {&freeSpinCaption_, &overlay_, &book_, &continuesCaption_})
        layer->FadeFromTo(1.0f, 0.0f, CaptionFadeMs);
    stateTimer_ = timeGetTime();
}

void VideoSlotCrostell::PlayStoryAtOnce() {
    if (phase_ != PhaseBonusGameTriggered) return;
    // This range test relies on the order of the states: one added between `StoryWaiting` and
    // `StoryContinues` would be treated as part of the intro.
    if (bonusState_ >= StoryWaiting && bonusState_ <= StoryContinues) {
        if (MP3PlayerClass* music = MP3PlayerClass::GetInstance()) music->HideAndPause();
        EnableGroup(bonusGameInput_.get(), true);
        EnableGroup(mainControls_.get(), false);
        ClearWins();
        SetAllCellStates(CellShown);
        bonusState_ = story_.progress[T::RoomKeys] ? StoryContinues : StoryBegins;
        ContinueStory();
    }
    // These checks follow one another without an else on purpose: `ContinueStory` may just have
    // opened the map, and the location chosen here may lead into the free spins below, all in one
    // call.
    if (bonusState_ == MapChoosing) ChooseLocation(FirstOpenLocation());
    if (bonusState_ == FreeSpinsAwarded || bonusState_ == FreeSpinsLeaving) {
        bonusState_ = StoryWaiting;
        CountBonusRound();
        StartFreeSpinsFromBonusGame();
    }
}

// --- chapters ---------------------------------------------------------------------------------------------

void VideoSlotCrostell::StartBonusGame() {
    Base::StartBonusGame();
    if (StatsManager* stats = GetStatsManager()) stats->CloseSlotSessionWindow();
    bonusGameTotal_ = 0;
    ClearBonusAward();
    // -1 matches neither footstep sound, so the first step may be either.
    lastFootstep_ = -1;
    footstepTime_ = timeGetTime();
    // The random part is 0 to 4, giving 5000 to 7000 ms in steps of 500; a 3 gives (3 + 10) * 500
    // = 6500.
    footstepInterval_ = (RandomUInt32() % 5 + 10) * 500;
    FadeInBonusSound("Bonus/VizezPickemMusic.ogg");
    hoveredTarget_ = -1;
    // A chapter under way is a story under way.
    story_.fresh = 0;
    StartChapter();
    if (developerMode_ && roomIndex_ >= 0 && roomIndex_ < T::RoomCount)
        Platform::LogLine(std::string("Dev Mode: Crostell ") + RoomNames[roomIndex_] + " triggered");
}

// The free spins have no case because `ChooseLocation` sends them off without starting a bonus
// screen.
void VideoSlotCrostell::StartChapter() {
    switch (roomIndex_) {
    case T::RoomKeys:
        SetUpKeys();
        break;
    case T::RoomDiningRoom:
        SetUpDiningRoom();
        break;
    case T::RoomBedroom:
        SetUpBedroom();
        break;
    case T::RoomKitchen:
        SetUpKitchen();
        break;
    case T::RoomGooseRoom:
        SetUpGooseRoom();
        break;
    default:
        break;
    }
}

void VideoSlotCrostell::UpdateBonusGameScreen() {
    if (PlaysItself() && IsBonusRunning()) {
        PlayBonusAtOnce();
        EndBonusScreen();
        return;
    }
    const uint32_t now = timeGetTime();
    // The goose goes on running after the bedroom's picks are over, while the finished room waits
    // for the click that leaves it.
    if (bonusState_ == RoomFinished && roomIndex_ == T::RoomBedroom) StepGooseRun();
    if (roomIndex_ >= T::RoomDiningRoom && roomIndex_ <= T::RoomKitchen) StepGiantFootsteps();
    switch (roomIndex_) {
    case T::RoomKeys:
        for (int key = 0; key < T::KeyCount; ++key) {
            keyImages_[key].Update();
            keyValueImages_[key].Update();
        }
        keyMarker_.Update();
        break;
    case T::RoomDiningRoom:
        for (int object = 0; object < T::DiningObjectCount; ++object) {
            diningImages_[object].Update();
            diningValueImages_[object].Update();
        }
        break;
    case T::RoomBedroom:
        for (int place = 0; place < T::BedroomPlaceCount; ++place) {
            placeImages_[place].Update();
            placeValueImages_[place].Update();
        }
        directionsCaption_.Update();
        break;
    case T::RoomKitchen:
        StepKitchenDoor(now);
        for (int box = 0; box < T::KitchenBoxCount; ++box) {
            boxImages_[box].Update();
            itemImages_[box].Update();
        }
        kitchenCaption_.Update();
        kitchenMarker_.Update();
        break;
    case T::RoomGooseRoom:
        for (const std::unique_ptr<VarnixBinkVideo>& movie : whiteEggMovies_)
            if (movie) movie->Update();
        if (goldenEggMovie_) goldenEggMovie_->Update();
        for (int egg = 0; egg < T::EggCount; ++egg) {
            eggImages_[egg].Update();
            eggValueImages_[egg].Update();
        }
        // The eggs' steps wait for the room to stand still.
        if (AreEggsBusy()) eggStateTime_ = now;
        StepEggs(now);
        break;
    default:
        break;
    }
    HoverRoom();
}

void VideoSlotCrostell::BonusInputCallback(void* context, GUIEvent event) {
    auto* self = static_cast<VideoSlotCrostell*>(context);
    if (!self || event.eventCode != GUIEventLeftReleased) return;
    self->OnBonusRoundClick(event.x * 1024.0f, event.y * 768.0f);
}

void VideoSlotCrostell::OnBonusRoundClick(float x, float y) {
    const uint32_t inState = GetTimeInState();
    switch (bonusState_) {
    case StoryBegins:
    case StoryContinues:
        // A click during the caption's fade-in is ignored, so an early one can't skip it.
        if (inState >= CaptionFadeMs) ContinueStory();
        break;
    case MapChoosing:
        ChooseLocation(MapLocationAt(x, y));
        break;
    case FreeSpinsAwarded:
        if (inState >= CaptionFadeMs) LeaveForFreeSpins();
        break;
    case BedroomDirections:
        // This click only dismisses the directions; picking a place takes another one.
        bonusState_ = BedroomPicking;
        directionsCaption_.FadeFromTo(1.0f, 0.0f, RevealFadeMs);
        break;
    case KitchenClosed:
        OpenKitchenDoor();
        break;
    case KeysPicking:
    case DiningPicking:
    case BedroomPicking:
    case KitchenSearching:
    case GooseChoosing:
        // Only the states that wait for a pick come here. While a door or an egg is opening,
        // clicks fall through to the default and are dropped.
        MakePick(RoomTargetAt(x, y));
        break;
    case RoomFinished:
        FinishRoom();
        break;
    default:
        break;
    }
}

// Pays and books the finished chapter but leaves the screen up: the callers follow it with
// `EndBonusScreen`. Resetting the state first makes `IsBonusRunning` false, so the room can't be
// settled again by way of it.
void VideoSlotCrostell::SettleRoom() {
    bonusState_ = StoryWaiting;
    if (roomIndex_ == T::RoomGooseRoom) {
        // The last chapter: the next trigger opens a new story.
        story_.fresh = 1;
        for (uint8_t& done : story_.progress)
            done = 0;
        for (int32_t& room : story_.locationRooms)
            room = 0;
    }
    if (roomIndex_ == T::RoomKeys) FadeOutBonusSound("Bonus/DoorBonus/VizezDoorBonusAmb.ogg");
    FadeOutBonusSound("Bonus/VizezPickemMusic.ogg");
    story_.stalkCounter = 0;
    PlaceStalk();
    // The "Bonus Paid:" record goes in with the evaluation of the spin that opened the chapter.
    AwardBonus();
    CountBonusRound();
}

void VideoSlotCrostell::FinishRoom() {
    if (bonusState_ != RoomFinished) return;
    SettleRoom();
    EndBonusScreen();
}

void VideoSlotCrostell::CountBonusRound() {
    // The free spins are left out of the bonus round record, but the session statistics are shown
    // for them as well.
    if (roomIndex_ != T::RoomFreeSpins) RecordBonusRound();
    ShowSessionStats();
}

void VideoSlotCrostell::StepGiantFootsteps() {
    const uint32_t now = timeGetTime();
    // The unsigned subtraction stays right when the millisecond clock wraps: from 4294967290 to 4
    // it gives 10.
    if (now - footstepTime_ <= footstepInterval_) return;
    int32_t step = static_cast<int32_t>(RandomUInt32() & 1);
    // Rolls again until the step differs from the last. With two values this makes the sounds
    // alternate, step 0 playing `VizezGiantWalk1.ogg` and step 1 `VizezGiantWalk2.ogg`.
    while (step == lastFootstep_)
        step = static_cast<int32_t>(RandomUInt32() & 1);
    lastFootstep_ = step;
    PlayBonusSound("Bonus/VizezGiantWalk" + std::to_string(step + 1) + ".ogg");
    footstepTime_ = now;
    footstepInterval_ = (RandomUInt32() % 5) * 500 + 5000;
}

// --- played at once ------------------------------------------------------------------------------------------

bool VideoSlotCrostell::IsBonusRunning() const {
    // `StoryWaiting` is excluded because `SettleRoom` leaves that state behind, and a settled room
    // must not be played again.
    return phase_ == featurePhases_.bonusGame && screen_ == ScreenBonusGame && roomIndex_ >= T::RoomKeys &&
           roomIndex_ <= T::RoomGooseRoom && roomIndex_ != T::RoomFreeSpins && bonusState_ != StoryWaiting;
}

void VideoSlotCrostell::PlayBonusAtOnce() {
    if (!IsBonusRunning()) return;
    // Each pass makes one pick or takes one step; a room ends within a few dozen.
    for (int guard = 0; guard < 200 && bonusState_ != RoomFinished; ++guard) {
        switch (bonusState_) {
        case BedroomDirections:
            bonusState_ = BedroomPicking;
            break;
        case KitchenClosed:
            OpenKitchenDoor();
            break;
        case KitchenDoorOpening:
            // No frames pass inside this loop, so the door's frame is set directly instead of
            // being animated.
            doorFrame_ = 2;
            bonusState_ = KitchenSearching;
            break;
        case GooseEggOpening:
        case GooseGoldenEgg:
        case GooseWhiteEgg:
            // The egg's reveal needs no waiting here.
            StepEggs(eggStateTime_ + EggRevealIdleMs + 1);
            break;
        default:
            MakePick(NextAutoPick());
            break;
        }
    }
    // A room that was already finished on entry skips the loop and is settled here, without the
    // click it was waiting for.
    if (bonusState_ == RoomFinished) SettleRoom();
}

bool VideoSlotCrostell::PlayOwedFeatureAtOnce() {
    if (phase_ == PhaseBonusGameTriggered) {
        const int32_t state = bonusState_;
        PlayStoryAtOnce();
        // Reports progress only if something moved. A map with no open location leaves phase and
        // state alike, so the call goes on to the checks below. When a chapter was started, this
        // returns true and leaves playing it to a later call.
        if (phase_ != PhaseBonusGameTriggered || bonusState_ != state) return true;
    }
    if (IsBonusRunning()) {
        PlayBonusAtOnce();
        EndBonusScreen();
        return true;
    }
    return Base::PlayOwedFeatureAtOnce();
}

void VideoSlotCrostell::CashOut(bool leaving) {
    if (warningShown_) {
        // The warning is taken down and its input switched off before the base class cashes out,
        // so it can't be answered afterwards.
        warningShown_ = 0;
        warningAccepting_ = 0;
        if (warningInput_) warningInput_->SetInputEnabled(false);
    }
    Base::CashOut(leaving);
}
