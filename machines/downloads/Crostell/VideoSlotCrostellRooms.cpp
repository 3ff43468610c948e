// VideoSlotCrostell: the chapters' games: the key chapter (match two), the dining room (pick until
// collect), the bedroom (find the goose), the kitchen (three of a kind) and the golden-goose room
// (three egg picks).
#include "machines/downloads/Crostell/VideoSlotCrostell.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixByteMap.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixTextArea.h"
#include "platform/Clock.h"

#include <OgreColourValue.h>

#include <algorithm>
#include <string>

namespace T = VideoSlotCrostellTables;

namespace {

// All four edges count as inside. Where two rectangles share an edge, the caller's loop order
// decides and the lower index wins.
bool InRect(float x, float y, float left, float top, float width, float height) {
    return x >= left && x <= left + width && y >= top && y <= top + height;
}

// The credits sound of a pick: 1 below 4 total bets, 2 below 6, 3 below 8, 4 below 10, else 5.
std::string KeyCreditsSound(int32_t value) {
    // The value is the multiple from the pool, not the credits paid, so the sound does not change
    // with the bet: 6 gives sound 3 at any stake. PickKey deals with the star before it asks for a
    // sound.
    const int n = value < 4 ? 1 : value < 6 ? 2 : value < 8 ? 3 : value < 10 ? 4 : 5;
    return "Bonus/VizezCredits" + std::to_string(n) + ".ogg";
}

// The object whose colour-map key (red, 255, 255) is under a point of the screen (-1: none).
int ColourKeyAt(const VarnixByteMap* map, float x, float y) {
    // What comes back is the red value itself; RoomTargetAt compares it with the room's key table
    // to find the index. The channels are taken on a scale of 0 to 255. A missing map gives -1
    // like any unmarked pixel, so the room then has no targets under the pointer.
    if (!map || !map->IsLoaded()) return -1;
    const Ogre::ColourValue colour = map->GetColourAt(x / 1024.0f, y / 768.0f);
    if (static_cast<int>(colour.g) != 255 || static_cast<int>(colour.b) != 255) return -1;
    return static_cast<int>(colour.r);
}

constexpr VarnixColour MatchColour(1.0f, 0.0f, 0.0f, 1.0f);
constexpr VarnixColour ChartColour(35.0f / 255.0f, 120.0f / 255.0f, 173.0f / 255.0f, 1.0f);

// A prize written into a room's text area (absent before loading).
void WritePrize(VarnixTextArea* area, int64_t prize, float x, float y) {
    // This sets the text but draws nothing; the picture that was given the area shows it. Here x
    // and y are the centre in pixels.
    if (!area) return;
    area->SetCentre(x / 1024.0f, y / 768.0f);
    area->SetText(std::to_string(prize));
}

// The areas are made at loading stage 50, and these two helpers let the rooms' code run without
// them.
void SetTextColour(VarnixTextArea* area, const VarnixColour& colour) {
    if (area) area->SetTextColour(colour);
}

void SetFont(VarnixTextArea* area, VarnixBitmapFont* font) {
    if (area && font) area->SetFont(font);
}

// A picture at a point of the 1024 x 768 basis, at rest: its alpha set, scale 1.
void PlaceImage(VarnixMovingTexture& image, float x, float y, float alpha) {
    // Running effects are stopped first, otherwise a fade or pulse left from the last visit would
    // go on and overwrite the alpha set here. The texture is left to the caller.
    image.StopEffects();
    image.SetPosition(x / 1024.0f, y / 768.0f);
    image.SetScale(1.0f);
    image.SetAlpha(alpha);
}

// The movie goes back to its first frame because the same egg movies are played again in later
// rounds.
void PlayOnce(VarnixBinkVideo* movie) {
    if (!movie) return;
    movie->ShowFrame(0);
    movie->Play(false);
}

} // namespace

void VideoSlotCrostell::BoxPoint(int box, float& x, float& y) {
    // The boxes are numbered along rows of four: box 7 is column 3 of row 1 and stands at the
    // plain column, box 11 is column 3 of row 2 and stands one pixel further right. Drawing and
    // PlaceKitchenPictures both ask here, so box, outline and item stay together.
    const int column = box % 4;
    const int row = box / 4;
    // The right-hand column stands a pixel further right on the last three rows.
    x = column == 3 && row >= 2 ? T::BoxColumnsX[3] + 1.0f : T::BoxColumnsX[column];
    y = T::BoxRowsY[row];
}

// --- the key chapter ----------------------------------------------------------------------------------------

void VideoSlotCrostell::SetUpKeys() {
    FadeInBonusSound("Bonus/DoorBonus/VizezDoorBonusAmb.ogg");
    bonusState_ = KeysPicking;
    // The chapter counts as played from its start, not from its end.
    story_.progress[T::RoomKeys] = 1;
    // The rooms behind the map's five locations, for the rest of this story.
    for (int i = 0; i < T::LocationCount; ++i)
        story_.locationRooms[i] = i + 1;
    // Swapping keeps the five room numbers a permutation, so every room stays behind exactly one
    // location whatever the draws; a swap of a slot with itself does nothing.
    for (int swap = 0; swap < T::ShuffleSwaps; ++swap) {
        const uint32_t a = RandomUInt32() % T::LocationCount;
        const uint32_t b = RandomUInt32() % T::LocationCount;
        std::swap(story_.locationRooms[a], story_.locationRooms[b]);
    }
    // The prizes dealt from the pool without replacement.
    int32_t pool[T::KeyCount];
    std::copy(T::KeyPool, T::KeyPool + T::KeyCount, pool);
    // The last live entry fills the slot just dealt. With 5 left and r = 1, pool[1] is dealt,
    // pool[4] moves into slot 1 and the next draw is from 4. So the keys get exactly the pool's
    // contents, and how many pairs and stars there are is settled by the pool.
    uint32_t left = T::KeyCount;
    for (int key = 0; key < T::KeyCount; ++key) {
        const uint32_t r = RandomUInt32() % left;
        keyValue_[key] = pool[r];
        pool[r] = pool[left - 1];
        --left;
        keyPicked_[key] = 0;
    }
    keyTotal_ = 0;
    starFlag_ = 0;
    matchedPair_[0] = matchedPair_[1] = -1;
    // The pictures come last, as they read the values just dealt.
    PlaceKeyPictures();
}

void VideoSlotCrostell::PlaceKeyPictures() {
    for (int key = 0; key < T::KeyCount; ++key) {
        // The table holds each key's top left corner, which RoomTargetAt uses for hits; half the
        // size is added because pictures and texts are placed by their centre.
        const float x = T::KeyRects[key][0] + T::KeyWidth / 2.0f;
        const float y = T::KeyRects[key][1] + T::KeyHeight / 2.0f;
        PlaceImage(keyImages_[key], x, y, 1.0f);
        keyImages_[key].SetTexture(Gfx("DoorBonus/Key.png"));
        PlaceImage(keyValueImages_[key], x, y, 0.0f);
        VarnixTextArea* text = keyTexts_[key].get();
        SetTextColour(text, VarnixColour::White());
        // A star has no credits, so it gets a picture and its text area is left unwritten.
        if (keyValue_[key] == T::StarValue) {
            keyValueImages_[key].SetTexture(Gfx("DoorBonus/Star.png"));
        } else {
            // The value is widened before the multiplications, so the product is worked out in 64
            // bits.
            WritePrize(text, static_cast<int64_t>(keyValue_[key]) * linesPlayed_ * betPerLine_, x, y);
            if (text) keyValueImages_[key].SetTextArea(text);
        }
    }
    // The marker's pulse from an earlier game may still be running. Its position is left alone,
    // since PickKey sets it on the doubled key before showing it.
    keyMarker_.StopEffects();
    keyMarker_.SetTexture(Gfx("KitchenBonus/2x.png"));
    keyMarker_.SetAlpha(0.0f);
    keyMarker_.SetScale(1.0f);
}

// Reveals one key, pays it at once into keyTotal_, and ends the chapter when its value equals that
// of a key picked before.
void VideoSlotCrostell::PickKey(int key) {
    // Clicks and picks by index both end here, so the state, the range and a repeated pick are all
    // tested in this one place.
    if (bonusState_ != KeysPicking || key < 0 || key >= T::KeyCount || keyPicked_[key]) return;
    keyPicked_[key] = 1;
    // RoomTargetAt no longer reports a picked key, so clearing the target here makes the next
    // HoverRoom see no change under a resting pointer.
    hoveredTarget_ = -1;
    SetTextColour(keyTexts_[key].get(), VarnixColour::White());
    keyImages_[key].SetTexture(Gfx("DoorBonus/KeyPicked.png"));
    keyValueImages_[key].FadeFromTo(0.0f, 1.0f, RevealFadeMs);
    const int32_t value = keyValue_[key];
    if (value == T::StarValue) {
        // A star pays nothing and returns before the match test, so two stars do not end the
        // chapter. The flag waits for the next credit key; a second star before that leaves it at
        // 1, so the factor stays 2.
        starFlag_ = 1;
        PlayBonusSound("Bonus/DoorBonus/VizezStar.ogg");
        return;
    }
    PlayBonusSound(KeyCreditsSound(value));
    const int64_t prize = static_cast<int64_t>(value) * linesPlayed_ * betPerLine_;
    // With a value of 5, 10 lines and 2 per line the prize is 100, and 200 is added after a star.
    // The key's text still reads 100, and the marker beside it tells of the doubling.
    if (starFlag_) {
        keyTotal_ += 2 * prize;
        // The marker pulses over the doubled prize.
        keyMarker_.SetPosition(keyValueImages_[key].x, keyValueImages_[key].y);
        keyMarker_.PulseAlpha(1.0f, 0.0f, 400, 750, 300, true, 0);
    } else {
        keyTotal_ += prize;
    }
    // Cleared after any credit key, so a star doubles one prize and no more.
    starFlag_ = 0;
    // Runs after the prize was added, so both keys of a pair are paid: 3, then 5, then 3 with no
    // star totals 11 total bets. The comparison is between pool values, so doubling does not
    // affect a match.
    for (int other = 0; other < T::KeyCount; ++other) {
        if (other == key || !keyPicked_[other] || keyValue_[other] != value) continue;
        matchedPair_[0] = other;
        matchedPair_[1] = key;
        SetTextColour(keyTexts_[other].get(), MatchColour);
        SetTextColour(keyTexts_[key].get(), MatchColour);
        bonusState_ = RoomFinished;
        // The total is assigned, not added: until now the chapter has kept its sum in keyTotal_.
        bonusGameTotal_ = keyTotal_;
        break;
    }
    // The closing sound replaces the usual pickup sound. The mask gives 0 to 3, so the pickup
    // files are numbered 1 to 4.
    if (bonusState_ == RoomFinished)
        PlayBonusSound("Bonus/VizezCollect.ogg");
    else
        PlayBonusSound("Bonus/DoorBonus/VizezKeyPickup" + std::to_string((RandomUInt32() & 3) + 1) + ".ogg");
}

// --- the dining room ---------------------------------------------------------------------------------------------

void VideoSlotCrostell::SetUpDiningRoom() {
    // bonusGameTotal_ is not reset here, yet PickDiningObject adds to it and tests it for 0. The
    // room therefore counts on entering with a total of 0; otherwise the least win of one total
    // bet would not be given.
    bonusState_ = DiningPicking;
    FadeInBonusSound("Bonus/VizezPickemMusic.ogg");
    const int64_t totalBet = static_cast<int64_t>(linesPlayed_) * betPerLine_;
    for (int object = 0; object < T::DiningObjectCount; ++object) {
        // Two collect signs, kind 0, are laid in the first places and then shuffled among the
        // prizes, so the room always holds exactly two.
        if (object < 2) {
            diningKind_[object] = 0;
            diningPrize_[object] = 0;
        } else {
            diningKind_[object] = 1;
            // The mask picks an index from 0 to 7, so the table needs at least eight entries.
            // Prizes are drawn with replacement and may repeat.
            diningPrize_[object] = static_cast<int32_t>(T::DiningPrizes[RandomUInt32() & 7] * totalBet);
        }
        diningPicked_[object] = 0;
    }
    // Kind and prize are swapped with the same indices, so a collect sign keeps its prize of 0 and
    // a prize never ends up under a sign.
    for (int swap = 0; swap < T::ShuffleSwaps; ++swap) {
        const uint32_t a = RandomUInt32() % T::DiningObjectCount;
        const uint32_t b = RandomUInt32() % T::DiningObjectCount;
        std::swap(diningKind_[a], diningKind_[b]);
        std::swap(diningPrize_[a], diningPrize_[b]);
    }
    PlaceDiningPictures();
}

void VideoSlotCrostell::PlaceDiningPictures() {
    for (int object = 0; object < T::DiningObjectCount; ++object) {
        const float x = T::DiningObjectPoints[object][0];
        const float y = T::DiningObjectPoints[object][1];
        // The object is shown and its value hidden at the same point; the pick later fades one
        // down and the other up.
        PlaceImage(diningImages_[object], x, y, 1.0f);
        diningImages_[object].SetTexture(Gfx(std::string("DiningRoomBonus/Objects/") + T::DiningObjectNames[object] + ".png"));
        PlaceImage(diningValueImages_[object], x, y, 0.0f);
        VarnixTextArea* text = diningTexts_[object].get();
        if (diningKind_[object] == 0) {
            diningValueImages_[object].SetTexture(Gfx("DiningRoomBonus/Collect.png"));
        } else {
            // Set again on each visit, because a pick leaves the area in the bright font. Prizes
            // that were not picked therefore appear grey at the end.
            SetFont(text, roomGreyFont_.get());
            WritePrize(text, diningPrize_[object], x, y);
            if (text) diningValueImages_[object].SetTextArea(text);
        }
    }
}

void VideoSlotCrostell::PickDiningObject(int object) {
    if (bonusState_ != DiningPicking || object < 0 || object >= T::DiningObjectCount || diningPicked_[object]) return;
    diningPicked_[object] = 1;
    // RoomTargetAt skips picked objects, so the next HoverRoom sees a change to something else and
    // clears this target by itself.
    hoveredTarget_ = object;
    diningValueImages_[object].FadeFromTo(0.0f, 1.0f, RevealFadeMs);
    SetFont(diningTexts_[object].get(), roomFont_.get());
    // The mouse-over picture may be up when the pick comes, so the plain one is put back before it
    // is dimmed.
    diningImages_[object].SetTexture(Gfx(std::string("DiningRoomBonus/Objects/") + T::DiningObjectNames[object] + ".png"));
    diningImages_[object].FadeFromTo(diningImages_[object].GetAlpha(), PickedObjectAlpha, RevealFadeMs);
    const int64_t totalBet = static_cast<int64_t>(linesPlayed_) * betPerLine_;
    if (diningKind_[object] == 0) {
        bonusState_ = RoomFinished;
        // Every prize left is shown, not paid.
        for (int other = 0; other < T::DiningObjectCount; ++other)
            if (!diningPicked_[other]) diningValueImages_[other].FadeFromTo(0.0f, 1.0f, RevealFadeMs);
        PlayBonusSound("Bonus/VizezCollect.ogg");
        // A collect sign found before any prize still pays one total bet.
        if (bonusGameTotal_ == 0) bonusGameTotal_ = totalBet;
        return;
    }
    bonusGameTotal_ += diningPrize_[object];
    // A total bet of 0 would divide by zero, so the count is then taken as 0.
    const int64_t bets = totalBet > 0 ? diningPrize_[object] / totalBet : 0;
    // Limits the sound to 1 to 5: 0 or 1 total bets give 1, 3 give 3, and 5 or more give 5.
    const int64_t n = std::min<int64_t>(std::max<int64_t>(bets - 1, 0), 4) + 1;
    PlayBonusSound("Bonus/VizezCredits" + std::to_string(n) + ".ogg");
}

// --- the bedroom ---------------------------------------------------------------------------------------------------

void VideoSlotCrostell::SetUpBedroom() {
    // The directions come first: SearchPlace refuses until the state is BedroomPicking.
    bonusState_ = BedroomDirections;
    gooseRunning_ = 0;
    gooseStep_ = 0;
    gooseFrom_ = -1;
    const int64_t totalBet = static_cast<int64_t>(linesPlayed_) * betPerLine_;
    // Place 0 gets the goose, kind 0, before the shuffle. The other places take the prize table in
    // order, hence place - 1, so each prize is dealt exactly once.
    placeKind_[0] = 0;
    placePrize_[0] = 0;
    for (int place = 1; place < T::BedroomPlaceCount; ++place) {
        placeKind_[place] = 1;
        placePrize_[place] = static_cast<int32_t>(T::BedroomPrizes[place - 1] * totalBet);
    }
    for (int swap = 0; swap < T::ShuffleSwaps; ++swap) {
        const uint32_t a = RandomUInt32() % T::BedroomPlaceCount;
        const uint32_t b = RandomUInt32() % T::BedroomPlaceCount;
        std::swap(placeKind_[a], placeKind_[b]);
        std::swap(placePrize_[a], placePrize_[b]);
    }
    PlaceBedroomPictures();
}

void VideoSlotCrostell::PlaceBedroomPictures() {
    directionsCaption_.StopEffects();
    directionsCaption_.SetTexture(Gfx("BedroomBonus/DirectionsText.png"));
    directionsCaption_.SetPosition(512.0f / 1024.0f, 288.0f / 768.0f);
    directionsCaption_.SetAlpha(1.0f);
    // The movie is shared by every visit, so it is brought back to its first frame before a
    // picture shows it again.
    if (gooseMovie_) {
        gooseMovie_->Stop();
        gooseMovie_->ShowFrame(0);
    }
    for (int place = 0; place < T::BedroomPlaceCount; ++place) {
        // The searched marks are cleared here and not in SetUpBedroom, so placing the pictures
        // also makes every place open to search again.
        placeSearched_[place] = 0;
        const float x = T::BedroomPlacePoints[place][0];
        const float y = T::BedroomPlacePoints[place][1];
        PlaceImage(placeImages_[place], x, y, 1.0f);
        placeImages_[place].SetTexture(Gfx(std::string("BedroomBonus/") + T::BedroomPlaceNames[place] + ".png"));
        PlaceImage(placeValueImages_[place], x, y, 0.0f);
        VarnixTextArea* text = placeTexts_[place].get();
        WritePrize(text, placePrize_[place], x, y);
        // The goose's place shows the movie in place of its text, even though a 0 was written into
        // its area above.
        if (placeKind_[place] == 0) {
            if (gooseMovie_) placeValueImages_[place].SetBinkVideo(gooseMovie_.get());
        } else if (text) {
            placeValueImages_[place].SetTextArea(text);
        }
    }
}

// A prize is paid and the search goes on; the goose ends the room. Either way the place is marked
// first, so it cannot be searched twice.
void VideoSlotCrostell::SearchPlace(int place) {
    if (bonusState_ != BedroomPicking || place < 0 || place >= T::BedroomPlaceCount || placeSearched_[place]) return;
    placeSearched_[place] = 1;
    hoveredTarget_ = place;
    placeImages_[place].SetTexture(Gfx(std::string("BedroomBonus/") + T::BedroomPlaceNames[place] + ".png"));
    const int64_t totalBet = static_cast<int64_t>(linesPlayed_) * betPerLine_;
    if (placeKind_[place] == 0) {
        // The goose runs out along its place's path.
        gooseFrom_ = place;
        gooseRunning_ = 1;
        // gooseStep_ is the index of the path point the goose is heading for. Point 0 is its start
        // and point 1 its first goal, so a path needs at least two points.
        gooseStep_ = 1;
        if (gooseMovie_) {
            gooseMovie_->ShowFrame(0);
            gooseMovie_->Play(true);
        }
        PlayBonusSound("Bonus/GooseBonus/VizezGoose" + std::to_string((RandomUInt32() & 3) + 1) + ".ogg");
        VarnixMovingTexture& goose = placeValueImages_[place];
        goose.FadeFromTo(0.0f, 1.0f, GooseFadeMs);
        // The run starts at the path's first point, which replaces the centre of the hiding place
        // set by PlaceBedroomPictures.
        goose.SetPosition(T::GooseRunPaths[place][0][0] / 1024.0f, T::GooseRunPaths[place][0][1] / 768.0f);
        goose.MoveToAtSpeed(T::GooseRunPaths[place][1][0] / 1024.0f, T::GooseRunPaths[place][1][1] / 768.0f,
                            T::GooseRunSpeed);
        // The room is finished while the goose is still running; StepGooseRun goes by
        // gooseRunning_ and not by this state, so the run carries on.
        bonusState_ = RoomFinished;
        // Finding the goose before any prize still pays two total bets. As in the dining room,
        // this needs a total of 0 on entry.
        if (bonusGameTotal_ == 0) bonusGameTotal_ = 2 * totalBet;
        return;
    }
    placeValueImages_[place].FadeFromTo(0.0f, 1.0f, RevealFadeMs);
    bonusGameTotal_ += placePrize_[place];
    // Of the bedroom's prizes, 6 and 8 total bets have a credits sound (2 and 4).
    const int64_t bets = totalBet > 0 ? placePrize_[place] / totalBet : 0;
    // The sound number is the count less 4, and the range keeps it within 1 to 5. The product test
    // leaves out prizes that are not a whole number of total bets; the others are paid silently.
    if (bets >= 5 && bets <= 9 && placePrize_[place] == bets * totalBet)
        PlayBonusSound("Bonus/VizezCredits" + std::to_string(bets - 4) + ".ogg");
}

void VideoSlotCrostell::StepGooseRun() {
    if (!gooseRunning_ || gooseFrom_ < 0) return;
    // The movie is advanced on every call, before the test for movement, so the goose keeps
    // running on the spot of its current leg.
    if (gooseMovie_) gooseMovie_->Update();
    VarnixMovingTexture& goose = placeValueImages_[gooseFrom_];
    if (goose.IsMoving()) return;
    // Reached when a leg is done. With three points the goose starts towards 1, the first arrival
    // sends it to 2, and the second makes the step 3, which is not below the length, so the run
    // ends.
    ++gooseStep_;
    if (gooseStep_ < T::GooseRunLengths[gooseFrom_]) {
        goose.MoveToAtSpeed(T::GooseRunPaths[gooseFrom_][gooseStep_][0] / 1024.0f,
                            T::GooseRunPaths[gooseFrom_][gooseStep_][1] / 768.0f, T::GooseRunSpeed);
    } else {
        gooseRunning_ = 0;
    }
}

// --- the kitchen -------------------------------------------------------------------------------------------------------

void VideoSlotCrostell::SetUpKitchen() {
    bonusState_ = KitchenClosed;
    doorFrame_ = 0;
    doorFrameTime_ = timeGetTime();
    goldenEggFound_ = 0;
    // Box 0 takes the golden egg and the rest are filled in groups of three of one food, so every
    // food present can be completed. Foods that are not drawn stay on the chart but are in no box.
    boxContent_[0] = T::GoldenEggContent;
    bool used[T::FoodCount] = {};
    int box = 1;
    while (box < T::KitchenBoxCount) {
        uint32_t food = RandomUInt32() % T::FoodCount;
        // A food already used is drawn again, so no food gets six boxes. There must be at least
        // one food for every group of three boxes, or this loop would not end.
        while (used[food])
            food = RandomUInt32() % T::FoodCount;
        used[food] = true;
        for (int n = 0; n < 3 && box < T::KitchenBoxCount; ++n)
            boxContent_[box++] = static_cast<int32_t>(food);
    }
    // Only the contents are shuffled; style is drawn separately for each box below, so a box's
    // look says nothing about what it holds.
    for (int swap = 0; swap < T::ShuffleSwaps; ++swap) {
        const uint32_t a = RandomUInt32() % T::KitchenBoxCount;
        const uint32_t b = RandomUInt32() % T::KitchenBoxCount;
        std::swap(boxContent_[a], boxContent_[b]);
    }
    const int64_t totalBet = static_cast<int64_t>(linesPlayed_) * betPerLine_;
    for (int food = 0; food < T::FoodCount; ++food) {
        foodPrize_[food] = static_cast<int32_t>(T::FoodPrizes[food] * totalBet);
        foodFound_[food] = 0;
    }
    for (int b = 0; b < T::KitchenBoxCount; ++b) {
        boxOpened_[b] = 0;
        boxStyle_[b] = static_cast<int32_t>(RandomUInt32() % T::BoxStyleCount);
    }
    PlaceKitchenPictures();
}

void VideoSlotCrostell::PlaceKitchenPictures() {
    for (int food = 0; food < T::FoodCount; ++food) {
        VarnixTextArea* text = chartTexts_[food].get();
        // OpenBox turns the losing rows black at the end of a game, so the colour is put back for
        // the next one.
        SetTextColour(text, ChartColour);
        WritePrize(text, foodPrize_[food], T::ChartTextX + T::ChartTextWidth / 2.0f,
                   T::ChartTextY + T::ChartRows[food] + T::ChartTextHeight / 2.0f);
    }
    for (int b = 0; b < T::KitchenBoxCount; ++b) {
        float x = 0.0f, y = 0.0f;
        BoxPoint(b, x, y);
        PlaceImage(boxImages_[b], x, y, 1.0f);
        boxImages_[b].SetTexture(Gfx("KitchenBonus/Boxes/Box" + std::to_string(boxStyle_[b] + 1) + "Closed.png"));
        // The item hangs below the box's centre, by 23 px for the even styles and 29 px for the
        // odd ones.
        PlaceImage(itemImages_[b], x, y + (boxStyle_[b] % 2 == 0 ? 23.0f : 29.0f), 0.0f);
        // The golden egg is the highest content, so the clamp keeps the index inside the table of
        // item names.
        const int32_t content = std::min(std::max(boxContent_[b], 0), T::GoldenEggContent);
        itemImages_[b].SetTexture(Gfx(std::string("KitchenBonus/Objects/") + T::KitchenItemNames[content] + ".png"));
    }
    kitchenCaption_.StopEffects();
    kitchenCaption_.SetTexture(Gfx("KitchenBonus/ClickToOpenText.png"));
    kitchenCaption_.SetPosition(391.0f / 1024.0f, 30.0f / 768.0f);
    kitchenCaption_.SetAlpha(1.0f);
    // The marker's place is fixed, and it stays hidden until OpenBox finds the golden egg.
    PlaceImage(kitchenMarker_, 955.0f, 305.0f, 0.0f);
    kitchenMarker_.SetTexture(Gfx("KitchenBonus/2x.png"));
}

void VideoSlotCrostell::OpenKitchenDoor() {
    // A second click during the opening is ignored, so it cannot restart the door or the caption's
    // change.
    if (bonusState_ != KitchenClosed) return;
    bonusState_ = KitchenDoorOpening;
    kitchenCaption_.CrossFadeTo(0.0f, 1.0f, CaptionSwapMs, Gfx("KitchenBonus/SearchBoxesText.png"));
    doorFrame_ = 0;
    doorFrameTime_ = timeGetTime();
}

// Moves the door on by at most one frame a call: frame 1 after DoorFrameMs, frame 2 after another,
// and with that the search begins.
void VideoSlotCrostell::StepKitchenDoor(uint32_t now) {
    if (bonusState_ != KitchenDoorOpening || now - doorFrameTime_ < T::DoorFrameMs) return;
    doorFrameTime_ = now;
    if (++doorFrame_ >= 2) {
        doorFrame_ = 2;
        bonusState_ = KitchenSearching;
        // No box counts as hovered yet, so the first HoverRoom highlights the box already under
        // the pointer.
        hoveredTarget_ = -1;
    }
}

void VideoSlotCrostell::OpenBox(int box) {
    if (bonusState_ != KitchenSearching || box < 0 || box >= T::KitchenBoxCount || boxOpened_[box]) return;
    boxOpened_[box] = 1;
    hoveredTarget_ = box;
    boxImages_[box].SetTexture(Gfx("KitchenBonus/Boxes/Box" + std::to_string(boxStyle_[box] + 1) + "Open.png"));
    itemImages_[box].FadeFromTo(0.0f, 1.0f, BoxItemFadeMs);
    const int32_t content = boxContent_[box];
    // The egg neither pays nor ends the game; it sets a flag that doubles the prize at the end. It
    // helps only if found before the third box of a food, since no box opens after that.
    if (content == T::GoldenEggContent) {
        goldenEggFound_ = 1;
        PlayBonusSound("Bonus/VizezFindGoldenEgg.ogg");
        kitchenMarker_.FadeFromTo(0.0f, 1.0f, RevealFadeMs);
        return;
    }
    if (content < 0 || content >= T::FoodCount) return;
    ++foodFound_[content];
    // Clears the highlight from the box just opened while the search goes on. The box that
    // completes a food keeps the target, but the drawing then goes by the state.
    if (foodFound_[content] < 3) hoveredTarget_ = -1;
    if (foodFound_[content] == 2) PlayBonusSound("Bonus/VizezMatch2.ogg");
    if (foodFound_[content] < 3) return;
    kitchenCaption_.FadeFromTo(1.0f, 0.0f, RevealFadeMs);
    bonusState_ = RoomFinished;
    // The kitchen pays one food's prize and assigns it, so whatever the total held before is
    // replaced.
    bonusGameTotal_ = foodPrize_[content];
    for (int food = 0; food < T::FoodCount; ++food)
        if (food != content) SetTextColour(chartTexts_[food].get(), VarnixColour::Black());
    // The thresholds are read from the highest down and count on the prizes falling as the food
    // index rises: foods 0 and 1 then give sound 5, foods 2 and 3 sound 4. Comparing with
    // foodPrize_ keeps this right at any bet.
    const int n = bonusGameTotal_ >= foodPrize_[1]   ? 5
                  : bonusGameTotal_ >= foodPrize_[3] ? 4
                  : bonusGameTotal_ >= foodPrize_[5] ? 3
                  : bonusGameTotal_ >= foodPrize_[7] ? 2
                                                     : 1;
    PlayBonusSound("Bonus/VizezCredits" + std::to_string(n) + ".ogg");
    // Doubled after the sound is chosen, so the sound follows the chart's prize: a prize of 200 is
    // judged as 200 and paid as 400.
    if (goldenEggFound_) bonusGameTotal_ *= 2;
}

// --- the golden-goose room ------------------------------------------------------------------------------------------------

void VideoSlotCrostell::SetUpGooseRoom() {
    bonusState_ = GooseChoosing;
    hoveredTarget_ = -1;
    // The picks are counted for the whole visit, while DealEggs runs again for every pick with new
    // prizes and a new golden egg.
    picksLeft_ = T::GoosePicks;
    pickedEgg_ = -1;
    for (VarnixMovingTexture& image : eggImages_) {
        image.StopEffects();
        image.SetScale(1.0f);
        image.SetAlpha(1.0f);
    }
    DealEggs();
}

void VideoSlotCrostell::DealEggs() {
    // The golden egg is drawn apart from the prizes, so it carries an ordinary prize as well.
    // Prizes are drawn with replacement and several eggs may share one.
    goldenIndex_ = static_cast<int32_t>(RandomUInt32() % T::EggCount);
    const int64_t totalBet = static_cast<int64_t>(linesPlayed_) * betPerLine_;
    for (int egg = 0; egg < T::EggCount; ++egg) {
        eggPrize_[egg] = static_cast<int32_t>(T::EggPrizes[RandomUInt32() % T::EggPrizeKinds] * totalBet);
    }
    PlaceEggPictures();
}

void VideoSlotCrostell::PlaceEggPictures() {
    for (int egg = 0; egg < T::EggCount; ++egg) {
        const float x = T::EggRects[egg][0] + T::EggWidth / 2.0f;
        const float y = T::EggRects[egg][1] + T::EggHeight / 2.0f;
        VarnixTextArea* text = eggTexts_[egg].get();
        // Back to grey for the new round, as the last one left some or all of the numbers bright.
        SetFont(text, roomGreyFont_.get());
        WritePrize(text, eggPrize_[egg], x, y);
        eggValueImages_[egg].StopEffects();
        eggValueImages_[egg].SetPosition(x / 1024.0f, y / 768.0f);
        eggValueImages_[egg].SetAlpha(0.0f);
        if (text) eggValueImages_[egg].SetTextArea(text);
        // Every white movie is rewound, even that of the golden position, which this round does
        // not show.
        if (VarnixBinkVideo* white = whiteEggMovies_[egg].get()) {
            white->Stop();
            white->ShowFrame(0);
        }
        eggImages_[egg].SetPosition(x / 1024.0f, y / 768.0f);
        // Undoes the growth that HoverRoom may have left on an egg.
        eggImages_[egg].SetScale(1.0f);
        // The golden egg shows its own movie from the start of the round, stopped at the first
        // frame like the others.
        VarnixBinkVideo* movie = egg == goldenIndex_ ? goldenEggMovie_.get() : whiteEggMovies_[egg].get();
        if (movie) eggImages_[egg].SetBinkVideo(movie);
    }
    if (goldenEggMovie_) {
        goldenEggMovie_->Stop();
        goldenEggMovie_->ShowFrame(0);
    }
}

// For the eggs that were not picked: they open without a sound and without changing the total.
void VideoSlotCrostell::RevealEgg(int egg) {
    PlayOnce(egg == goldenIndex_ ? goldenEggMovie_.get() : whiteEggMovies_[egg].get());
    eggValueImages_[egg].FadeFromTo(0.0f, 1.0f, EggFadeMs);
}

// True while an egg movie plays or an egg or its number is still in an effect; it looks at the
// pictures alone, not at the state.
bool VideoSlotCrostell::AreEggsBusy() const {
    if (goldenEggMovie_ && goldenEggMovie_->IsPlaying()) return true;
    for (int egg = 0; egg < T::EggCount; ++egg) {
        if (whiteEggMovies_[egg] && whiteEggMovies_[egg]->IsPlaying()) return true;
        if (eggImages_[egg].IsAnimating() || eggValueImages_[egg].IsAnimating()) return true;
    }
    return false;
}

// Opens the egg but does not pay it: StepEggs adds the prize once the wait is over. The state
// leaves GooseChoosing here, so a second click cannot spend another pick in the same round.
void VideoSlotCrostell::PickEgg(int egg) {
    if (bonusState_ != GooseChoosing || picksLeft_ <= 0 || egg < 0 || egg >= T::EggCount) return;
    --picksLeft_;
    pickedEgg_ = egg;
    bonusState_ = GooseEggOpening;
    eggStateTime_ = timeGetTime();
    // The egg under the pointer was enlarged by HoverRoom, so it returns to its normal size to
    // open.
    eggImages_[egg].SetScale(1.0f);
    if (egg == goldenIndex_) {
        PlayOnce(goldenEggMovie_.get());
        PlayBonusSound("Bonus/VizezFindGoldenEgg.ogg");
    } else {
        PlayOnce(whiteEggMovies_[egg].get());
        // Of the eggs' prizes, 3, 4, 5 and 7 total bets have a credits sound (1 to 4).
        const int64_t totalBet = static_cast<int64_t>(linesPlayed_) * betPerLine_;
        const int64_t bets = totalBet > 0 ? eggPrize_[egg] / totalBet : 0;
        // The sound number is the count less 2, so 3 total bets give 1 and 5 give 3. Other prizes
        // open silently.
        if (bets >= 3 && bets <= 7 && eggPrize_[egg] == bets * totalBet)
            PlayBonusSound("Bonus/VizezCredits" + std::to_string(bets - 2) + ".ogg");
    }
    // The picked prize is won, so its number changes to the bright digits before it fades in.
    SetFont(eggTexts_[egg].get(), roomFont_.get());
    eggValueImages_[egg].FadeFromTo(0.0f, 1.0f, EggFadeMs);
}

// Takes a round from the opened egg to the next one: after a first wait the pick is paid and the
// other eggs are revealed, after a second the golden egg's extra is paid, and then a new round is
// dealt or the room ends. The waits count from eggStateTime_, which is set again at every change.
void VideoSlotCrostell::StepEggs(uint32_t now) {
    switch (bonusState_) {
    case GooseEggOpening: {
        if (now - eggStateTime_ < EggOpenIdleMs) return;
        // The picked egg is paid here in both cases, and the golden case below leaves it out. With
        // prizes of 3, 5 and 4 and the golden egg on the 5, 5 is added now and 7 after the reveal,
        // 12 in all.
        bonusGameTotal_ += eggPrize_[pickedEgg_];
        const bool golden = pickedEgg_ == goldenIndex_;
        bonusState_ = golden ? GooseGoldenEgg : GooseWhiteEgg;
        // The rest of the round is shown: in the bright digits when the golden egg wins them all.
        for (int egg = 0; egg < T::EggCount; ++egg) {
            if (egg == pickedEgg_) continue;
            if (golden) SetFont(eggTexts_[egg].get(), roomFont_.get());
            RevealEgg(egg);
        }
        eggStateTime_ = now;
        return;
    }
    case GooseGoldenEgg:
        if (now - eggStateTime_ < EggRevealIdleMs) return;
        // The golden egg wins every egg of the round.
        for (int egg = 0; egg < T::EggCount; ++egg)
            if (egg != pickedEgg_) bonusGameTotal_ += eggPrize_[egg];
        break;
    case GooseWhiteEgg:
        if (now - eggStateTime_ < EggRevealIdleMs) return;
        break;
    default:
        return;
    }
    // The total is kept between rounds; only the eggs are dealt anew.
    if (picksLeft_ > 0) {
        bonusState_ = GooseChoosing;
        pickedEgg_ = -1;
        // DealEggs sets every egg back to scale 1, so the old target must go too. Otherwise
        // HoverRoom would take its growth off an egg that no longer has it, leaving it too small.
        hoveredTarget_ = -1;
        DealEggs();
    } else {
        bonusState_ = RoomFinished;
        PlayBonusSound("Bonus/VizezCollect.ogg");
    }
    eggStateTime_ = now;
}

// --- the pointer over a room ------------------------------------------------------------------------------------------

void VideoSlotCrostell::HoverRoom() {
    // The target is -1 both over empty space and over something already picked, so leaving and
    // using up a target are handled alike.
    const int target = RoomTargetAt(GetMouseX() * 1024.0f, GetMouseY() * 768.0f);
    const int previous = hoveredTarget_;
    if (target == previous) return;
    switch (bonusState_) {
    case KeysPicking:
        // A picked key shows its own picture, which must not be replaced by the plain one when the
        // pointer leaves.
        if (previous >= 0 && !keyPicked_[previous]) keyImages_[previous].SetTexture(Gfx("DoorBonus/Key.png"));
        if (target >= 0) keyImages_[target].SetTexture(Gfx("DoorBonus/KeyMO.png"));
        break;
    case DiningPicking:
        if (previous >= 0)
            diningImages_[previous].SetTexture(
                Gfx(std::string("DiningRoomBonus/Objects/") + T::DiningObjectNames[previous] + ".png"));
        if (target >= 0)
            diningImages_[target].SetTexture(
                Gfx(std::string("DiningRoomBonus/Objects/") + T::DiningObjectNames[target] + "MO.png"));
        break;
    case BedroomPicking:
        if (previous >= 0)
            placeImages_[previous].SetTexture(Gfx(std::string("BedroomBonus/") + T::BedroomPlaceNames[previous] + ".png"));
        if (target >= 0)
            placeImages_[target].SetTexture(Gfx(std::string("BedroomBonus/") + T::BedroomPlaceNames[target] + "MO.png"));
        break;
    case KitchenSearching:
        // Any change of the box under the pointer sounds, leaving one for none too.
        hoveredTarget_ = target;
        // No texture changes here, because DrawBonusGameScreen draws the outline itself from
        // hoveredTarget_.
        PlayBonusSound("Bonus/VizezMouseOver.ogg");
        return;
    case GooseChoosing:
        // Growth is added on entering and taken off on leaving, so the two must stay paired; any
        // code that resets an egg's scale has to clear the target before the next hover.
        if (previous >= 0) eggImages_[previous].SetScale(eggImages_[previous].GetScale() - EggHoverScale);
        if (target >= 0) eggImages_[target].SetScale(eggImages_[target].GetScale() + EggHoverScale);
        break;
    // In the waiting states the target is left as it was, so a state that starts taking picks has
    // to set it itself.
    default:
        return;
    }
    hoveredTarget_ = target;
    if (target >= 0) PlayBonusSound("Bonus/VizezMouseOver.ogg");
}

// --- picks by index ------------------------------------------------------------------------------------------------------

int VideoSlotCrostell::NextAutoPick() const {
    // Gives the lowest index still open. As the contents were shuffled or drawn at random
    // beforehand, going in order favours no prize. The result is -1 when the room is waiting, and
    // MakePick ignores that.
    switch (bonusState_) {
    case KeysPicking:
        for (int key = 0; key < T::KeyCount; ++key)
            if (!keyPicked_[key]) return key;
        return -1;
    case DiningPicking:
        for (int object = 0; object < T::DiningObjectCount; ++object)
            if (!diningPicked_[object]) return object;
        return -1;
    case BedroomPicking:
        for (int place = 0; place < T::BedroomPlaceCount; ++place)
            if (!placeSearched_[place]) return place;
        return -1;
    case KitchenSearching:
        for (int box = 0; box < T::KitchenBoxCount; ++box)
            if (!boxOpened_[box]) return box;
        return -1;
    case GooseChoosing:
        // Each round deals a full set of eggs and takes one pick, so egg 0 is always still closed.
        return 0;
    default:
        return -1;
    }
}

// The state decides what the index means, a key, an object, a place, a box or an egg. The upper
// bound and repeated picks are tested by the method called.
void VideoSlotCrostell::MakePick(int index) {
    if (index < 0) return;
    switch (bonusState_) {
    case KeysPicking:
        PickKey(index);
        break;
    case DiningPicking:
        PickDiningObject(index);
        break;
    case BedroomPicking:
        SearchPlace(index);
        break;
    case KitchenSearching:
        OpenBox(index);
        break;
    case GooseChoosing:
        PickEgg(index);
        break;
    default:
        break;
    }
}

// Takes a point in pixels of the 1024 x 768 basis. Targets already used are skipped, so they
// neither light up nor sound again.
int VideoSlotCrostell::RoomTargetAt(float x, float y) const {
    switch (bonusState_) {
    case KeysPicking:
        for (int key = 0; key < T::KeyCount; ++key)
            if (!keyPicked_[key] && InRect(x, y, T::KeyRects[key][0], T::KeyRects[key][1], T::KeyWidth, T::KeyHeight))
                return key;
        return -1;
    case DiningPicking: {
        // These objects have irregular outlines, so the hit is read from the colour map. The map
        // is sampled once, and its red value is compared with the key of each object still
        // unpicked; -1 from an unmarked point must match no key.
        const int red = ColourKeyAt(diningColours_.get(), x, y);
        for (int object = 0; object < T::DiningObjectCount; ++object)
            if (!diningPicked_[object] && red == T::DiningObjectKeys[object]) return object;
        return -1;
    }
    case BedroomPicking: {
        const int red = ColourKeyAt(bedroomColours_.get(), x, y);
        for (int place = 0; place < T::BedroomPlaceCount; ++place)
            if (!placeSearched_[place] && red == T::BedroomPlaceKeys[place]) return place;
        return -1;
    }
    case KitchenSearching:
        // The hit boxes have their own table of columns and rows, apart from the picture points of
        // BoxPoint, so moving a box means changing both: box 6 is column 2 of row 1.
        for (int box = 0; box < T::KitchenBoxCount; ++box)
            if (!boxOpened_[box] && InRect(x, y, T::BoxHitLeft[box % 4], T::BoxHitTop[box / 4], T::BoxHitWidth,
                                           T::BoxHitHeight))
                return box;
        return -1;
    // No egg needs a test for being used, since the state leaves GooseChoosing with the first pick
    // of a round.
    case GooseChoosing:
        for (int egg = 0; egg < T::EggCount; ++egg)
            if (InRect(x, y, T::EggRects[egg][0], T::EggRects[egg][1], T::EggWidth, T::EggHeight)) return egg;
        return -1;
    default:
        return -1;
    }
}
