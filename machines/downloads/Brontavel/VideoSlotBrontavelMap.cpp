// VideoSlotBrontavel: the bonus map, the dispatch to the rooms, the collection of a room's points,
// the door room and the dead end behind one of its doors.
#include "machines/downloads/Brontavel/VideoSlotBrontavel.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "machines/downloads/ConnectFour/ConnectFour.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "progress/StatsManager.h"

#include <algorithm>

namespace T = VideoSlotBrontavelTables;

namespace {

// Indexed by a jewel's kind, so the order must match the one StartDeadEnd assigns: 0, 1, 2 for
// values 1, 2, 3. The same words build the file names both when the images are loaded and when
// they are drawn.
const char* const JewelNames[3] = {"Ruby", "Emerald", "Diamond"};

// How long the chosen door is shown open before the room behind it starts; UpdateDoorRoom waits
// until more than this has passed.
constexpr uint32_t DoorOpenMs = 200;
// The shortest time between two steps of a breaking pot. The jewels advance on the same ticks, so
// this also sets their pace.
constexpr uint32_t PotFrameMs = 68;
// A pot's frame runs from 0 to 5 while its images are numbered 1 to 6, so drawing adds one.
constexpr int PotFrames = 6;
// A jewel's frame 0 means that it has not left the pot yet; 1 to 10 are the image numbers
// themselves.
constexpr int JewelFrames = 10;
// Compared with the sum of the jewels' values (1 to 3 each), not with credits, so the outcome does
// not depend on the bet.
constexpr int32_t DeadEndWinValue = 20;

// The points boxes (the rooms' and the dead end's) at the top right, the points in their right
// part (a 100 x 50 text area); the dead end's result picture, its total in its lower half (300 x 100).
constexpr float PointsBox[4] = {620.0f, 10.0f, 170.0f, 50.0f};
constexpr float PointsTextAt[2] = {686.0f, 10.0f};
constexpr float DeadEndResult[4] = {200.0f, 200.0f, 400.0f, 200.0f};
constexpr float DeadEndTotalAt[2] = {250.0f, 300.0f};

// The jewels out of a broken pot lie in two columns of five cells over the pot and the gap to its
// right (800 x 600 units): the jewel on the left of its cell, its amount label beside it.
constexpr float JewelCellWidth = 70.0f;
constexpr float JewelCellHeight = 24.0f;
constexpr float JewelSize = 22.0f;
// A height of 24 on a scale of 768 becomes 24 * 600 / 768 = 18.75 in the 600-unit layout, which
// leaves 2.625 units above and below the label in its cell.
constexpr float JewelLabelHeight = 24.0f * 600.0f / 768.0f;

struct JewelPlace {
    float x, y;           // the cell's top-left
    float labelX, labelY; // the label's top-left
};

// Fills the cells row by row: index 3 gives column 1 and row 1, so x = pot left - 20 + 70 and y =
// pot top + 24. Index 9 is the last cell of the fifth row, which is why StartDeadEnd puts no more
// than ten jewels into a pot.
JewelPlace JewelPlaceIn(const float* potRect, int index) {
    JewelPlace place{};
    place.x = potRect[0] - 20.0f + JewelCellWidth * static_cast<float>(index % 2);
    place.y = potRect[1] + JewelCellHeight * static_cast<float>(index / 2);
    place.labelX = place.x + JewelSize + 2.0f;
    place.labelY = place.y + (JewelCellHeight - JewelLabelHeight) / 2.0f;
    return place;
}

} // namespace

// --- helpers ---------------------------------------------------------------------------------------------

std::string VideoSlotBrontavel::BonusImage(const std::string& name) {
    // The returned string is also the texture's key: loading, drawing and unloading must all build
    // it from the same relative name.
    return std::string(BonusFolder) + name;
}

// A 32-bit millisecond count that wraps around. Compare times by unsigned subtraction (now -
// start), which stays right across the wrap, and not by comparing two absolute times.
uint32_t VideoSlotBrontavel::Now() const {
    return timeGetTime();
}

// One operand is widened before the multiplication, so the product is formed in 64 bits.
int64_t VideoSlotBrontavel::RoomTotalBet() const {
    return static_cast<int64_t>(betPerLine_) * linesPlayed_;
}

// Loads a texture and remembers its name for ReleaseRoomImages. An image loaded for a room without
// going through here would not be unloaded with the room.
void VideoSlotBrontavel::TrackImage(const std::string& name) {
    roomImages_.push_back(name);
    LoadNamedTexture(name);
}

// Takes 800 x 600 layout units and hands the draw manager fractions of the screen: x = 400 becomes
// 0.5. An empty name draws nothing, so a cleared result picture needs no check by the caller.
void VideoSlotBrontavel::DrawImageAt(const std::string& name, float x, float y, float w, float h, float alpha) {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw || name.empty()) return;
    Varnix2DDrawOptions options;
    options.alpha = alpha;
    draw->DrawImageRect(name, x / 800.0f, y / 600.0f, w / 800.0f, h / 600.0f, &options);
}

// Rewrites the text from map_.roomPoints on each draw, so no one has to refresh the area when the
// points change. A negative balance is shown as 0, in line with the sum that CollectRoom pays.
void VideoSlotBrontavel::DrawPoints(VarnixTextArea* area, float x, float y, float alpha) {
    if (!area) return;
    area->SetText(std::to_string(std::max<int32_t>(map_.roomPoints, 0)));
    area->SetPosition(x / 800.0f, y / 600.0f);
    Varnix2DDrawOptions options;
    options.alpha = alpha;
    area->Draw(&options);
}

// roomSounds_ holds just the current room's sounds, so a name from another room, or a sound that
// could not be opened, is silently skipped.
void VideoSlotBrontavel::PlayRoomSound(const std::string& name, int volume) {
    auto it = roomSounds_.find(name);
    if (it != roomSounds_.end() && it->second) it->second->Play(volume);
}

void VideoSlotBrontavel::LoopRoomSound(const std::string& name, int volume) {
    auto it = roomSounds_.find(name);
    if (it != roomSounds_.end() && it->second) it->second->PlayLooped(volume);
}

void VideoSlotBrontavel::StopRoomSound(const std::string& name) {
    auto it = roomSounds_.find(name);
    if (it != roomSounds_.end() && it->second) it->second->Stop();
}

// Also false for a sound that is not loaded, so code that waits for a sound to end does not hang
// when there is none.
bool VideoSlotBrontavel::IsRoomSoundPlaying(const std::string& name) {
    auto it = roomSounds_.find(name);
    return it != roomSounds_.end() && it->second && it->second->IsPlaying();
}

// Makes each door with this content choosable again on the next visit. It changes only the map;
// the copies that the door room took on entry stay as they are.
void VideoSlotBrontavel::CloseDoorsOf(int16_t content) {
    for (int door = 0; door < DoorCount; ++door)
        if (map_.doorContent[door] == content) map_.doorOpened[door] = 0;
}

// Only sets the picture and the flag; ResetRoom clears both when the next room starts.
void VideoSlotBrontavel::SetResult(bool won) {
    resultPicture_ = BonusImage(won ? "BonusCompleteWin.png" : "BonusCompleteLose.png");
    resultShown_ = 1;
}

// --- the room's images and sounds -----------------------------------------------------------------------

std::vector<std::string> VideoSlotBrontavel::RoomImageNames(int32_t room) {
    // Both result pictures belong to every room, so even an unknown room number yields these two
    // names.
    std::vector<std::string> names{BonusImage("BonusCompleteWin.png"), BonusImage("BonusCompleteLose.png")};
    auto add = [&names](const std::string& name) { names.push_back(BonusImage(name)); };
    switch (room) {
    case T::RoomDoors:
        for (const char* name : {"firstRoundBack.png", "caption1.png", "deadEndBack.png", "deadEndCaption.png",
                                 "complete.png", "deadEndComplete.png"})
            add(std::string("1stRound/") + name);
        // Door images are numbered from 1 while door indices start at 0; DrawDoorRoom makes the
        // same shift.
        for (int n = 1; n <= DoorCount; ++n) {
            add("1stRound/door" + std::to_string(n) + "Open.png");
            add("1stRound/doorMO" + std::to_string(n) + ".png");
            add("1stRound/deathdoor" + std::to_string(n) + ".png");
        }
        // The dead end is played inside the door room, so its images are loaded along with the
        // doors and StartDeadEnd has nothing to load.
        for (const char* name : {"DeadEndBG.jpg", "Instructions.png", "PotMO.png", "Congratulations.png", "TooBad.png",
                                 "PointsEarnedBox.png"})
            add(std::string("DeadEnd/") + name);
        for (int n = 1; n <= PotFrames; ++n)
            add("DeadEnd/Pot" + std::to_string(n) + ".png");
        // Three kinds with ten frames each, 30 images in all.
        for (const char* jewel : JewelNames)
            for (int n = 1; n <= JewelFrames; ++n)
                add(std::string("DeadEnd/Jewels/") + jewel + std::to_string(n) + ".png");
        break;
    case T::RoomBridge:
        for (const char* name : {"bridgeStart.png", "bridgeMiddle.png", "bridgeEnd.png", "caption.png", "plankMO.png"})
            add(std::string("bridgeLevel/") + name);
        for (int n = 1; n <= 9; ++n)
            add("bridgeLevel/bridgeBroke" + std::to_string(n) + ".png");
        break;
    case T::RoomFourGems:
        for (const char* name : {"gemBonusBack.png", "caption.png", "gemBonusPlugged.png", "gemBonusHighlight.png",
                                 "redGem.png", "greenGem.png"})
            add(std::string("GemBonus/") + name);
        for (int n = 1; n <= 7; ++n)
            add("GemBonus/plug." + std::to_string(n) + ".png");
        break;
    case T::RoomKnight:
        for (const char* name : {"chessBack.png", "caption.png", "knight.png", "visited.png", "target.png"})
            add(std::string("chess/") + name);
        break;
    case T::RoomTicTacToe:
        for (const char* name : {"tttBack.png", "caption.png", "playerGem.png"})
            add(std::string("tictactoe/") + name);
        for (int n = 0; n < 9; ++n)
            add("tictactoe/holder" + std::to_string(n) + ".png");
        for (int n = 0; n < 8; ++n)
            add("tictactoe/fall." + std::to_string(n) + ".png");
        break;
    case T::RoomCollapse:
        add("CollapseBonus/collapseBack.png");
        add("CollapseBonus/caption.png");
        for (const char* colour : BlockColours) {
            add(std::string("CollapseBonus/BlocksPNGS/") + colour + "Block.png");
            for (int n = 1; n <= 16; ++n)
                add(std::string("CollapseBonus/") + colour + "Explode." + std::to_string(n) + ".png");
        }
        break;
    case T::RoomFinal:
        for (const char* name : {"finalBack.png", "caption1.png", "caption2.png", "marble.png", "marbleLifted.png",
                                 "brontavelFinalScreen2.png"})
            add(std::string("finalGame/") + name);
        break;
    default:
        break;
    }
    return names;
}

// The first name in each list must be the room's music: LoadRoomSounds opens the first entry as a
// looping stream and the rest as effects. Reordering a list would change which sound plays as
// music.
std::vector<std::string> VideoSlotBrontavel::RoomSoundNames(int32_t room) {
    std::vector<std::string> names;
    auto add = [&names](const std::string& name) { names.push_back(name); };
    switch (room) {
    case T::RoomDoors:
        add("Bonus/BrontavelBonusSelectionMusic.ogg");
        for (int n = 1; n <= DoorCount; ++n)
            add("Bonus/BrontavelBonusDoor" + std::to_string(n) + ".ogg");
        break;
    case T::RoomBridge:
        for (const char* name : {"BrontavelBridgeBonusLavaLoop.ogg", "BrontavelBridgeWoodCreaksLoop.ogg",
                                 "BrontavelBridgeBonusStepBreaks.ogg", "BrontavelBridgeBonusSteps.ogg"})
            add(std::string("BonusBridge/") + name);
        break;
    case T::RoomFourGems:
        for (const char* name :
             {"Brontavel4GemsBonusMusic.ogg", "Brontavel4GemBonusGemSound.ogg", "Brontavel4GemsBonusCPUGreen.ogg",
              "Brontavel4GemsWinMusic.ogg", "Brontavel4GemsEndBonus.ogg"})
            add(std::string("Bonus4Gems/") + name);
        break;
    case T::RoomKnight:
        for (const char* name :
             {"BrontavelBonusChessMusic.ogg", "BrontavelBonusChessHorseJump.ogg", "BrontavelChessWinMusic.ogg"})
            add(std::string("BonusChess/") + name);
        break;
    case T::RoomTicTacToe:
        for (const char* name :
             {"BrontavelBonusTTTMusicLoop.ogg", "BrontavelBonusTTTGemSound.ogg", "BrontavelBonusTTTEmptySpace.ogg",
              "BrontavelBonusTTTWinMusic.ogg", "BrontavelBonusTTTEndBonus.ogg"})
            add(std::string("BonusTTT/") + name);
        break;
    case T::RoomCollapse:
        add("BonusBricks/BrontavelBricksBonusMusic.ogg");
        add("BonusBricks/BrontavelBrickBonusBrickBreak.ogg");
        for (int n = 1; n <= 5; ++n)
            add("BonusBricks/BrontavelBricks" + std::to_string(n) + ".ogg");
        add("BonusBricks/Brontavel4BricksWinMusic.ogg");
        break;
    case T::RoomFinal:
        // These sounds lie in two folders, so each name carries its own instead of a shared
        // prefix.
        for (const char* name :
             {"BonusMarbles/BrontavelBonusMarblesMusic.ogg", "BonusMarbles/BrontavelBonusMarblesDecideSound.ogg",
              "BonusMarbles/BrontavelBonusMarblesGemSound.ogg", "Bonus/FinalRoom.ogg"})
            add(name);
        break;
    default:
        break;
    }
    return names;
}

// Two rooms also need a movie, opened here under a name of its own. The movies are not in
// roomImages_; ReleaseRoomImages drops them separately.
void VideoSlotBrontavel::LoadRoomImages(int32_t room) {
    for (const std::string& name : RoomImageNames(room))
        TrackImage(name);
    if (room == T::RoomCollapse) {
        glowMovie_ = std::make_unique<VarnixBinkVideo>();
        glowMovie_->Open(BonusImage("CollapseBonus/BlockGlow.bik"), "BlockGlowBink", true);
    }
    if (room == T::RoomFinal) {
        finalMovie_ = std::make_unique<VarnixBinkVideo>();
        finalMovie_->Open(BonusImage("finalRoom/FinalRoom.bik"), "FinalRoomBink", false);
    }
}

// The list is emptied even without a draw manager, so the names of one room do not leak into the
// next one's list. Calling it twice does no harm, as the second call finds nothing to release.
void VideoSlotBrontavel::ReleaseRoomImages() {
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        for (const std::string& name : roomImages_)
            draw->UnloadTexture(name);
    roomImages_.clear();
    glowMovie_.reset();
    finalMovie_.reset();
}

void VideoSlotBrontavel::LoadRoomSounds(int32_t room) {
    // Each sound is stored under its relative name, without SoundFolder; the play and stop helpers
    // look it up by exactly that string.
    const std::vector<std::string> names = RoomSoundNames(room);
    for (size_t i = 0; i < names.size(); ++i) {
        if (i == 0) {
            // The room's music streams and loops.
            auto music = std::make_unique<VarnixSample>();
            music->OpenStreamString(std::string(SoundFolder) + names[i], SoundGroupMusic);
            roomSounds_[names[i]] = std::move(music);
            roomMusic_ = names[i];
        } else {
            roomSounds_[names[i]] = VarnixSample::OpenEffect(std::string(SoundFolder) + names[i]);
        }
    }
}

// Stops each sound before its object is destroyed and forgets the music's name, so a later lookup
// of roomMusic_ finds nothing until another room is loaded.
void VideoSlotBrontavel::ReleaseRoomSounds() {
    for (auto& [name, sound] : roomSounds_)
        if (sound) sound->Stop();
    roomSounds_.clear();
    roomMusic_.clear();
}

// --- the map -------------------------------------------------------------------------------------------------

void VideoSlotBrontavel::StartNewMap() {
    // Begins from a blank progress record, then fills in the fixed order of rooms and what lies
    // behind each door.
    map_ = MapProgress{};
    for (int i = 0; i < MapSteps; ++i)
        map_.rooms[i] = T::NewMapRooms[i];
    map_.step = 0;
    map_.inProgress = 1;
    map_.roomPoints = 0;
    for (int door = 0; door < DoorCount; ++door) {
        map_.doorOpened[door] = 0;
        map_.doorContent[door] = T::NewMapDoorContents[door];
    }
    // Mixes the door contents by 500 random swaps. A draw is dropped when both indices are equal
    // or one is the bridge door, so that door keeps its content and only doors 0, 1, 2 and 4 trade
    // places. Since contents are only swapped, each one from the table stays present exactly as
    // often as before.
    for (int i = 0; i < 500; ++i) {
        const auto a = static_cast<int>(RandomUInt32() % 5);
        const auto b = static_cast<int>(RandomUInt32() % 5);
        if (a != b && a != T::BridgeDoor && b != T::BridgeDoor) std::swap(map_.doorContent[a], map_.doorContent[b]);
    }
}

void VideoSlotBrontavel::StartBonusGame() {
    if (StatsManager* stats = GetStatsManager()) stats->CloseSlotSessionWindow();
    deadEndResultAlpha_ = 0.0f;
    bonusGameTotal_ = 0;
    roomCollected_ = 0;
    // A valid map in progress is carried on at its stored step; otherwise a new one begins. The
    // check comes before the first use of map_.step as an index below.
    if (!map_.inProgress || !IsMapValid(map_)) StartNewMap();
    // A door room in which no door could ever be chosen (all five opened) cannot be walked on.
    if (map_.rooms[map_.step] == T::RoomDoors) {
        bool any = false;
        for (int door = 0; door < DoorCount; ++door)
            any = any || !map_.doorOpened[door] ||
                  (door == T::BridgeDoor && map_.doorOpened[0] && map_.doorOpened[1] && map_.doorOpened[2] &&
                   map_.doorOpened[4] && !map_.doorOpened[T::BridgeDoor]);
        if (!any) StartNewMap();
    }
    // The step is read again here because a new map may have replaced the old one just above; then
    // this is the room of step 0.
    EnterRoom(map_.rooms[map_.step]);
    if (developerMode_) Platform::LogLine("Dev Mode: Brontavel bonus opened, room " + std::to_string(currentRoom_));
}

// Loads the room, puts it into its starting state and fades in its music. The sounds must be
// loaded before roomMusic_ is looked up, as loading is what sets it. RoomPlaying is set last, so
// it holds whatever the room's own reset did to the state.
void VideoSlotBrontavel::EnterRoom(int32_t room) {
    currentRoom_ = room;
    LoadRoomImages(room);
    ResetRoom(room);
    LoadRoomSounds(room);
    auto music = roomSounds_.find(roomMusic_);
    if (music != roomSounds_.end() && music->second) music->second->FadeIn(1000, 100, FadeInPlayLooped);
    roomState_ = RoomPlaying;
}

// Clears the previous result first, for every room, so that an old picture cannot show up in the
// new one; then the room's own reset runs.
void VideoSlotBrontavel::ResetRoom(int32_t room) {
    resultShown_ = 0;
    resultPicture_.clear();
    switch (room) {
    case T::RoomDoors:
        ResetDoorRoom();
        break;
    case T::RoomBridge:
        ResetBridge();
        break;
    case T::RoomFourGems:
        ResetFourGems();
        break;
    case T::RoomKnight:
        ResetKnight();
        break;
    case T::RoomTicTacToe:
        ResetTicTacToe();
        break;
    case T::RoomCollapse:
        ResetCollapse();
        break;
    case T::RoomFinal:
        ResetFinalRoom();
        break;
    default:
        break;
    }
}

// Once the room is collected nothing moves any more. Under auto spin PlayRoomOut takes the place
// of the normal update, which would wait for clicks.
void VideoSlotBrontavel::UpdateBonusGameScreen() {
    if (currentRoom_ == T::RoomNone || roomCollected_) return;
    if (IsAutoSpin()) {
        PlayRoomOut();
        return;
    }
    UpdateRoom();
}

void VideoSlotBrontavel::UpdateRoom() {
    switch (currentRoom_) {
    case T::RoomDoors:
        UpdateDoorRoom();
        break;
    case T::RoomBridge:
        UpdateBridge();
        break;
    case T::RoomFourGems:
        UpdateFourGems();
        break;
    case T::RoomKnight:
        UpdateKnight();
        break;
    case T::RoomTicTacToe:
        UpdateTicTacToe();
        break;
    case T::RoomCollapse:
        UpdateCollapse();
        break;
    case T::RoomFinal:
        UpdateFinalRoom();
        break;
    default:
        break;
    }
}

void VideoSlotBrontavel::DrawBonusGameScreen() {
    DrawRoom();
    // Only four rooms get the shared points box. The dead end draws its own in DrawDoorRoom, and
    // the final room hides it during and after its movie.
    const bool pointsBox = currentRoom_ == T::RoomBridge || currentRoom_ == T::RoomKnight ||
                           currentRoom_ == T::RoomCollapse || currentRoom_ == T::RoomFinal;
    if (pointsBox && roomState_ != FinalMovie && roomState_ != FinalOver) {
        DrawImageAt(BonusImage("bridgeLevel/gemsRemainingBox.png"), PointsBox[0], PointsBox[1], PointsBox[2],
                    PointsBox[3]);
        DrawPoints(pointsText_.get(), PointsTextAt[0], PointsTextAt[1]);
    }
}

// A plain function for the GUI, which hands back the machine as the context pointer; a null
// context is ignored.
void VideoSlotBrontavel::BonusInputCallback(void* context, GUIEvent event) {
    if (context) static_cast<VideoSlotBrontavel*>(context)->OnBonusInput(event);
}

// Turns the mouse position from fractions into the 800 x 600 units of the room rectangles. Rooms
// react to the release of the left button; the final room also gets the press, so it can tell
// where a press began and where it ended.
void VideoSlotBrontavel::OnBonusInput(GUIEvent event) {
    const VarnixPoint mouse = GetMousePosition();
    const float x = mouse.x * 800.0f;
    const float y = mouse.y * 600.0f;
    if (event.eventCode == GUIEventLeftReleased) ClickRoom(x, y);
    if (event.eventCode == GUIEventLeftPressed && currentRoom_ == T::RoomFinal) PressRoom(x, y);
}

void VideoSlotBrontavel::ClickRoom(float x, float y) {
    // Clicks count only in the bonus phase and before the room is collected, so a late click
    // cannot act on a room whose images and sounds are already released.
    if (phase_ != featurePhases_.bonusGame || roomCollected_) return;
    switch (currentRoom_) {
    case T::RoomDoors:
        ClickDoorRoom(x, y);
        break;
    case T::RoomBridge:
        ClickBridge(x, y);
        break;
    case T::RoomFourGems:
        ClickFourGems(x, y);
        break;
    case T::RoomKnight:
        ClickKnight(x, y);
        break;
    case T::RoomTicTacToe:
        ClickTicTacToe(x, y);
        break;
    case T::RoomCollapse:
        ClickCollapse(x, y);
        break;
    case T::RoomFinal:
        ReleaseFinalRoom(x, y);
        break;
    default:
        break;
    }
}

void VideoSlotBrontavel::PressRoom(float x, float y) {
    if (phase_ != featurePhases_.bonusGame || roomCollected_) return;
    if (currentRoom_ == T::RoomFinal) PressFinalRoom(x, y);
}

// Books the whole pending amount at once, as a gain or a loss: with 300 points and 50 pending, the
// result is 350 if pendingAdds_ is set and 250 if not. The amount is then zeroed, so a second call
// changes nothing.
void VideoSlotBrontavel::ApplyPendingNow() {
    if (pendingAmount_ == 0) return;
    map_.roomPoints += pendingAdds_ ? pendingAmount_ : -pendingAmount_;
    pendingAmount_ = 0;
}

// Pays the room's points out as the bonus win and leaves the room. The flag set at the start makes
// any further call return at once, so a room is paid only once until StartBonusGame clears it.
// With endScreen false the caller has to end the bonus screen itself.
void VideoSlotBrontavel::CollectRoom(bool endScreen) {
    if (roomCollected_ || currentRoom_ == T::RoomNone) return;
    roomCollected_ = 1;
    // Credits still moving into the points belong to the room.
    ApplyPendingNow();
    if (sounds_[SoundPotMusic]) sounds_[SoundPotMusic]->Stop();
    ReleaseRoomImages();
    ReleaseRoomSounds();
    // Shuts down the Connect Four engine that belongs to this room. The test reads currentRoom_,
    // so it has to come before that is set to RoomNone below.
    if (currentRoom_ == T::RoomFourGems) c4_shutdown();
    // A negative balance pays 0 and takes nothing from the total. The room's points are cleared
    // right after being added, so they cannot be counted again in a later room.
    bonusGameTotal_ += std::max<int32_t>(map_.roomPoints, 0);
    map_.roomPoints = 0;
    AddWin(MakeFeatureWin(T::SymbolBonus));
    RecordBonusRoundAndShowStats();
    if (developerMode_) Platform::LogLine("Dev Mode: Brontavel bonus paid " + std::to_string(bonusGameTotal_));
    currentRoom_ = T::RoomNone;
    roomState_ = RoomIdle;
    deadEndActive_ = 0;
    if (endScreen) EndBonusScreen();
}

// --- the door room --------------------------------------------------------------------------------------------

void VideoSlotBrontavel::ResetDoorRoom() {
    captionShown_ = 1;
    for (int door = 0; door < DoorCount; ++door) {
        // Two records are kept: the doors already open on entry and those opened during this
        // visit. Only the first counts towards unlocking the bridge door and gets a completion
        // sign when drawn.
        doorsAtEntry_[door] = map_.doorOpened[door];
        doorsNow_[door] = 0;
    }
    deadEndActive_ = 0;
    deadEndCaption_ = 0;
    map_.roomPoints = 0;
    chosenDoor_ = -1;
}

// An opened door cannot be chosen twice. The bridge door also needs the other four, 0, 1, 2 and 4,
// to have been open on entry; a door opened during this visit does not count until the room is
// entered again.
bool VideoSlotBrontavel::CanChooseDoor(int door) const {
    if (door < 0 || door >= DoorCount || doorsAtEntry_[door] || doorsNow_[door]) return false;
    if (door == T::BridgeDoor) return doorsAtEntry_[0] && doorsAtEntry_[1] && doorsAtEntry_[2] && doorsAtEntry_[4];
    return true;
}

// Marks the door as opened on the map at once, but only starts the delay; UpdateDoorRoom enters
// the room behind it later. Returns false, with nothing changed, while the caption or the dead end
// is showing, while another door is opening, or if the door is not choosable.
bool VideoSlotBrontavel::ChooseDoor(int door) {
    if (currentRoom_ != T::RoomDoors || captionShown_ || deadEndActive_ || roomState_ != RoomPlaying ||
        !CanChooseDoor(door))
        return false;
    map_.doorOpened[door] = 1;
    doorsNow_[door] = 1;
    chosenDoor_ = door;
    chosenTime_ = Now();
    roomState_ = DoorChosen;
    // Picks one of the five door sounds at random; the number has nothing to do with the door
    // chosen.
    PlayRoomSound("Bonus/BrontavelBonusDoor" + std::to_string(RandomUInt32() % 5 + 1) + ".ogg");
    return true;
}

void VideoSlotBrontavel::UpdateDoorRoom() {
    if (deadEndActive_) {
        UpdateDeadEnd();
        return;
    }
    // The door stays visibly open for a moment: at 200 ms elapsed this still returns, at 201 ms it
    // goes on.
    if (roomState_ != DoorChosen || Now() - chosenTime_ <= DoorOpenMs) return;
    OpenChosenDoor();
}

void VideoSlotBrontavel::OpenChosenDoor() {
    if (chosenDoor_ < 0) return;
    const int16_t content = map_.doorContent[chosenDoor_];
    int32_t room = T::RoomNone;
    switch (content) {
    case T::DoorKnight:
        room = T::RoomKnight;
        break;
    case T::DoorTicTacToe:
        room = T::RoomTicTacToe;
        break;
    case T::DoorCollapse:
        room = T::RoomCollapse;
        break;
    case T::DoorBridge:
        // Only the bridge door moves the map one step on here. Behind the other doors the step
        // stays as it is, so the map still points at the door room.
        map_.step += 1;
        room = T::RoomBridge;
        break;
    case T::DoorDeadEnd:
    // Content that is not recognised is treated as a dead end, which needs no new room to be
    // loaded.
    default:
        StartDeadEnd();
        return;
    }
    // The old room must be released before the new one is loaded. Loading adds to the same lists,
    // so releasing afterwards would throw out the new room's images and sounds as well.
    ReleaseRoomImages();
    ReleaseRoomSounds();
    currentRoom_ = room;
    LoadRoomImages(room);
    ResetRoom(room);
    LoadRoomSounds(room);
    LoopRoomSound(roomMusic_);
    roomState_ = RoomPlaying;
}

// The first click on a caption only removes it and does not reach the door or pot beneath. After
// that a click picks a pot or a door, or, once the dead end is over, leaves it.
void VideoSlotBrontavel::ClickDoorRoom(float x, float y) {
    if (deadEndActive_) {
        if (deadEndCaption_) {
            deadEndCaption_ = 0;
        } else if (roomState_ == RoomPlaying) {
            for (int pot = 0; pot < PotCount; ++pot) {
                const float* r = T::PotRects[pot];
                if (IsPointInRect(x, y, r[0], r[1], r[2], r[3])) {
                    ChoosePot(pot);
                    break;
                }
            }
        } else if (roomState_ == DeadEndOver) {
            EndDeadEnd();
        }
        return;
    }
    if (captionShown_) {
        captionShown_ = 0;
        return;
    }
    // While a chosen door is opening, further clicks are ignored.
    if (roomState_ != RoomPlaying) return;
    for (int door = 0; door < DoorCount; ++door) {
        const float* r = T::DoorRects[door];
        if (IsPointInRect(x, y, r[0], r[1], r[2], r[3])) {
            ChooseDoor(door);
            return;
        }
    }
}

// --- the dead end -----------------------------------------------------------------------------------------------

void VideoSlotBrontavel::StartDeadEnd() {
    // currentRoom_ stays RoomDoors; this flag alone sends updates, clicks and drawing to the dead
    // end.
    deadEndActive_ = 1;
    deadEndCaption_ = 1;
    roomState_ = RoomPlaying;
    potUnderMouse_ = -1;
    jewelValueFound_ = 0;
    jewelsMoving_ = 0;
    deadEndResultAlpha_ = 0.0f;
    auto music = roomSounds_.find(roomMusic_);
    if (music != roomSounds_.end() && music->second) music->second->FadeOut(500, -1, FadeEndStop);
    if (sounds_[SoundPotMusic]) sounds_[SoundPotMusic]->FadeIn(500, 100, FadeInPlayLooped);
    const int64_t totalBet = RoomTotalBet();
    bool taken[T::JewelCount] = {};
    // Draws a jewel number that has not been used yet, trying again until one is free. It may be
    // called at most JewelCount times, as after that no number is free and the loop would not end.
    // The two loops below call it (PotCount - 1) + (JewelCount - (PotCount - 1)) = JewelCount
    // times.
    auto drawJewel = [&taken, totalBet]() {
        int number = static_cast<int>(RandomUInt32() % T::JewelCount);
        while (taken[number])
            number = static_cast<int>(RandomUInt32() % T::JewelCount);
        taken[number] = true;
        Jewel jewel;
        jewel.number = number;
        // Numbers 0 to 11 are rubies, 12 to 19 emeralds and the rest diamonds. Number 15 is thus
        // kind 1 with value 2, and at a total bet of 50 it is worth 100 credits.
        jewel.kind = number < 12 ? 0 : number < 20 ? 1 : 2;
        jewel.value = jewel.kind + 1;
        jewel.amount = static_cast<int32_t>(jewel.value * totalBet);
        return jewel;
    };
    for (Pot& pot : pots_)
        pot = Pot{};
    // Exactly one pot stays empty, and breaking it ends the dead end.
    emptyPot_ = static_cast<int32_t>(RandomUInt32() % PotCount);
    // Each other pot gets one jewel first. FinishPotNow recognises the end by a pot without
    // jewels, so a second empty pot would end the round too early.
    for (int p = 0; p < PotCount; ++p)
        if (p != emptyPot_) pots_[p].jewels.push_back(drawJewel());
    for (int k = 0; k < T::JewelCount - (PotCount - 1); ++k) {
        const Jewel jewel = drawJewel();
        int p = static_cast<int>(RandomUInt32() % PotCount);
        // Draws again until it hits a pot that may be filled and holds fewer than ten jewels. This
        // ends only while there is room left, so JewelCount must not exceed 10 * (PotCount - 1).
        while (p == emptyPot_ || pots_[p].jewels.size() >= 10)
            p = static_cast<int>(RandomUInt32() % PotCount);
        pots_[p].jewels.push_back(jewel);
    }
    // The amounts are fixed for the whole dead end, so the labels are written once. They are
    // indexed by the jewel's number, which is unique, so no two jewels share one.
    for (const Pot& pot : pots_)
        for (const Jewel& jewel : pot.jewels)
            if (VarnixTextArea* label = jewelLabels_[jewel.number].get()) label->SetText(std::to_string(jewel.amount));
}

// Starts breaking a whole pot. Returns false while the instructions are up, while another pot is
// breaking, after the end, or for a pot already broken.
bool VideoSlotBrontavel::ChoosePot(int pot) {
    if (!deadEndActive_ || deadEndCaption_ || roomState_ != RoomPlaying || pot < 0 || pot >= PotCount ||
        pots_[pot].state != 0)
        return false;
    roomState_ = PotOpening;
    pots_[pot].state = 1;
    pots_[pot].frame = 0;
    pots_[pot].start = Now();
    // From here until the pot is finished this index names the pot being broken. UpdateDeadEnd
    // follows the mouse only in RoomPlaying, so moving it cannot switch pots halfway.
    potUnderMouse_ = pot;
    PlayOwn(sounds_[SoundBreakPotFirst + static_cast<int>(RandomUInt32() % 3)]);
    return true;
}

void VideoSlotBrontavel::UpdateDeadEnd() {
    const uint32_t now = Now();
    if (roomState_ == DeadEndOver) {
        // Adds 0.032 per update, so the picture is fully opaque after 32 updates, where min holds
        // it at 1.
        deadEndResultAlpha_ = std::min(1.0f, deadEndResultAlpha_ + 16.0f / 500.0f);
        return;
    }
    if (roomState_ == RoomPlaying && !deadEndCaption_) {
        // The whole pot under the mouse is highlighted; a change plays the hover sound.
        const VarnixPoint mouse = GetMousePosition();
        int hovered = -1;
        for (int pot = 0; pot < PotCount; ++pot) {
            const float* r = T::PotRects[pot];
            if (pots_[pot].state == 0 && IsPointInRect(mouse.x * 800.0f, mouse.y * 600.0f, r[0], r[1], r[2], r[3]))
                hovered = pot;
        }
        // Moving off a pot to empty space gives -1 and stays silent; only arriving at another
        // whole pot is heard.
        if (hovered != potUnderMouse_ && hovered >= 0) PlayOwn(sounds_[SoundMouseOver]);
        potUnderMouse_ = hovered;
        return;
    }
    if (roomState_ != PotOpening || potUnderMouse_ < 0) return;
    Pot& pot = pots_[potUnderMouse_];
    if (now - pot.start < PotFrameMs) return;
    pot.start = now;
    // The frame stops at the last image while the ticks go on, as the jewels may still need many
    // more of them.
    if (pot.frame < PotFrames - 1) ++pot.frame;
    if (pot.frame < 3) return;
    // From the fourth frame the jewels fly out one after the other.
    for (Jewel& jewel : pot.jewels) {
        if (jewel.found) continue;
        // A jewel is credited when it reaches its tenth frame, so it takes ten ticks, at least 680
        // ms.
        if (++jewel.frame >= JewelFrames) {
            jewel.found = 1;
            jewelValueFound_ += jewel.value;
            map_.roomPoints += jewel.amount;
            PlayOwn(sounds_[SoundFindJewelFirst + jewel.kind]);
        }
        // Leaving after the first jewel not yet found is what makes them come out one by one;
        // without it all would advance on the same tick.
        return;
    }
    // Matters for the empty pot: with no jewels to wait for, it gets here at frame 3 and still has
    // to play its last frames before the result appears.
    if (pot.frame < PotFrames - 1) return;
    FinishPotNow(potUnderMouse_);
}

// Brings a pot to its end from whatever point it has reached. Jewels already found are skipped, so
// none is credited twice; after the normal animation there is nothing left to credit.
void VideoSlotBrontavel::FinishPotNow(int potIndex) {
    Pot& pot = pots_[potIndex];
    pot.frame = PotFrames - 1;
    pot.opened = 1;
    for (Jewel& jewel : pot.jewels) {
        if (jewel.found) continue;
        jewel.found = 1;
        jewel.frame = JewelFrames;
        jewelValueFound_ += jewel.value;
        map_.roomPoints += jewel.amount;
    }
    // A pot that held jewels lets the player choose another one; the empty pot ends the dead end.
    if (!pot.jewels.empty()) {
        roomState_ = RoomPlaying;
        potUnderMouse_ = -1;
        return;
    }
    roomState_ = DeadEndOver;
    deadEndResultAlpha_ = 0.0f;
    // Four diamonds and four emeralds make 4 * 3 + 4 * 2 = 20 and win; 19 loses.
    resultPicture_ =
        BonusImage(jewelValueFound_ < DeadEndWinValue ? "DeadEnd/TooBad.png" : "DeadEnd/Congratulations.png");
}

void VideoSlotBrontavel::EndDeadEnd() {
    if (sounds_[SoundPotMusic]) sounds_[SoundPotMusic]->FadeOut(500, -1, FadeEndStop);
    // After a loss the dead end's door is closed again on the map and can be chosen on a later
    // visit; after a win it stays open. The points found are paid in both cases.
    if (jewelValueFound_ < DeadEndWinValue) CloseDoorsOf(T::DoorDeadEnd);
    CollectRoom();
}

// --- drawing of the door room -------------------------------------------------------------------------------

void VideoSlotBrontavel::DrawDoorRoom() {
    DrawImageAt(BonusImage("1stRound/firstRoundBack.png"), 0, 0, 800, 600);
    // While the caption is up the doors are not drawn at all, so nothing lights up under the
    // mouse.
    if (captionShown_) {
        DrawImageAt(BonusImage("1stRound/caption1.png"), 150, 150, 500, 300);
        return;
    }
    if (deadEndActive_) {
        DrawImageAt(BonusImage("DeadEnd/DeadEndBG.jpg"), 0, 0, 800, 600);
        for (int p = 0; p < PotCount; ++p) {
            const float* r = T::PotRects[p];
            const Pot& pot = pots_[p];
            // Only a whole pot gets the highlight. The pot being broken has the same index but a
            // state other than 0, so it shows its own frame.
            const std::string image = pot.state == 0 && p == potUnderMouse_
                                          ? BonusImage("DeadEnd/PotMO.png")
                                          : BonusImage("DeadEnd/Pot" + std::to_string(pot.frame + 1) + ".png");
            DrawImageAt(image, r[0], r[1], r[2], r[3]);
            if (pot.state == 0) continue;
            for (size_t k = 0; k < pot.jewels.size(); ++k) {
                const Jewel& jewel = pot.jewels[k];
                // Jewels still in the pot are left out, so a broken pot does not reveal how many
                // are to come.
                if (jewel.frame == 0) continue;
                const int frame = std::clamp(jewel.frame, 1, JewelFrames);
                const JewelPlace place = JewelPlaceIn(r, static_cast<int>(k));
                DrawImageAt(BonusImage(std::string("DeadEnd/Jewels/") + JewelNames[jewel.kind] + std::to_string(frame) +
                                       ".png"),
                            place.x, place.y + 1.0f, JewelSize, JewelSize);
                if (VarnixTextArea* label = jewelLabels_[jewel.number].get()) {
                    label->SetPosition(place.labelX / 800.0f, place.labelY / 600.0f);
                    label->Draw(nullptr);
                }
            }
        }
        if (deadEndCaption_) DrawImageAt(BonusImage("DeadEnd/Instructions.png"), 150, 150, 500, 300);
        DrawImageAt(BonusImage("DeadEnd/PointsEarnedBox.png"), PointsBox[0], PointsBox[1], PointsBox[2], PointsBox[3]);
        DrawPoints(doorRoomText_.get(), PointsTextAt[0], PointsTextAt[1]);
        if (roomState_ == DeadEndOver) {
            // The total fades in with the result picture, in its lower half.
            DrawImageAt(resultPicture_, DeadEndResult[0], DeadEndResult[1], DeadEndResult[2], DeadEndResult[3],
                        deadEndResultAlpha_);
            DrawPoints(deadEndTotalText_.get(), DeadEndTotalAt[0], DeadEndTotalAt[1], deadEndResultAlpha_);
        }
        return;
    }
    // The same condition as in CanChooseDoor; the two must agree, or the bridge door would look
    // locked when it can be chosen, or the reverse.
    const bool unlocked = doorsAtEntry_[0] && doorsAtEntry_[1] && doorsAtEntry_[2] && doorsAtEntry_[4];
    const VarnixPoint mouse = GetMousePosition();
    for (int door = 0; door < DoorCount; ++door) {
        const float* r = T::DoorRects[door];
        const std::string n = std::to_string(door + 1);
        if (doorsAtEntry_[door] || doorsNow_[door]) {
            DrawImageAt(BonusImage("1stRound/door" + n + "Open.png"), r[0], r[1], r[2], r[3]);
            // The sign is for doors finished on an earlier visit. A door chosen just now is only
            // shown open, and the bridge door gets no sign.
            if (doorsAtEntry_[door] && door != T::BridgeDoor)
                DrawImageAt(BonusImage(map_.doorContent[door] == T::DoorDeadEnd ? "1stRound/deadEndComplete.png"
                                                                                : "1stRound/complete.png"),
                            r[0], r[1], r[2], 60);
        } else if (IsPointInRect(mouse.x * 800.0f, mouse.y * 600.0f, r[0], r[1], r[2], r[3]) && CanChooseDoor(door)) {
            // A choosable door has its own picture only under the mouse; otherwise nothing is
            // drawn over the background there.
            DrawImageAt(BonusImage("1stRound/doorMO" + n + ".png"), r[0], r[1], r[2], r[3]);
        } else if (door == T::BridgeDoor && !unlocked) {
            DrawImageAt(BonusImage("1stRound/deathdoor" + n + ".png"), r[0], r[1], r[2], r[3]);
        }
    }
}
