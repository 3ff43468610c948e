// The Crostell machine's chapter screens: each room draws its background, its picks (the one under
// the pointer lit) and what the picks revealed.
#include "engine/RecordingDrawManager.h"
#include "machines/downloads/Crostell/CrostellProbe.h"
#include "platform/Clock.h"
#include "support/HeadlessMachineDriver.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace T = VideoSlotCrostellTables;
using S = VideoSlotCrostell;

// Creating the textures and counting the quads both go through this name, so the two always use
// the same string.
std::string Gfx(const std::string& name) {
    return VideoSlotCrostell::Gfx(name);
}

TEST(VideoSlotCrostellDrawingTest, EachRoomDrawsItsBackgroundAndItsPicks) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CrostellProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 20);
    // Small textures are registered under the names the rooms draw, so that the quads can be
    // counted by texture name.
    for (const char* name :
         {"DoorBonus/DoorBonusBG.jpg", "DoorBonus/Key.png", "DoorBonus/KeyPicked.png", "DoorBonus/Star.png",
          "DiningRoomBonus/DiningRoomBonusBG.jpg", "DiningRoomBonus/Objects/Apple.png", "BedroomBonus/BedroomBonusBG.jpg",
          "BedroomBonus/Bed.png", "KitchenBonus/KitchenBonusBG.jpg", "KitchenBonus/DoorClosed.png",
          "GooseRoomBonus/GoldenGooseRoomBG.jpg"})
        driver.Draw().CreateTexture(Gfx(name), "General", 4, 4, VarnixTextureUsageDefault, true);
    struct Room {
        int32_t room;
        const char* background;
        const char* pick;
        int picks;
    };
    // The key room shows its unpicked picture 25 times, once for each key. The goose room's row
    // names its background as the pick too, so both counts look at the same quad.
    const Room rooms[] = {
        {T::RoomKeys, "DoorBonus/DoorBonusBG.jpg", "DoorBonus/Key.png", 25},
        {T::RoomDiningRoom, "DiningRoomBonus/DiningRoomBonusBG.jpg", "DiningRoomBonus/Objects/Apple.png", 1},
        {T::RoomBedroom, "BedroomBonus/BedroomBonusBG.jpg", "BedroomBonus/Bed.png", 1},
        {T::RoomKitchen, "KitchenBonus/KitchenBonusBG.jpg", "KitchenBonus/DoorClosed.png", 1},
        {T::RoomGooseRoom, "GooseRoomBonus/GoldenGooseRoomBG.jpg", "GooseRoomBonus/GoldenGooseRoomBG.jpg", 1},
    };
    // The room is set before StartBonusGame, which opens whichever room is current.
    for (const Room& r : rooms) {
        SCOPED_TRACE(r.background);
        m->SetRoom(r.room);
        m->SetPhase(PhaseBonusGame);
        m->StartBonusGame();
        driver.Draw().BeginFrame();
        m->DrawBonusGameScreen();
        EXPECT_EQ(driver.Draw().CountQuads(Gfx(r.background)), 1);
        EXPECT_EQ(driver.Draw().CountQuads(Gfx(r.pick)), r.picks);
    }
    // A picked key shows its prize's side; a star its star.
    m->SetRoom(T::RoomKeys);
    m->StartBonusGame();
    // Set after the room has started, so these values replace its deal. Key 0 is the star (-1);
    // the other 24 keys hold eight prizes three times over.
    m->SetKeyValues({-1, 2, 3, 4, 5, 7, 9, 10, 12, 2, 3, 4, 5, 7, 9, 10, 12, 2, 3, 4, 5, 7, 9, 10, 12});
    m->PickKey(0);
    m->PickKey(1);
    // What they hide fades in.
    Platform::AdvanceTestClock(S::RevealFadeMs);
    // Moving the clock does not change the pictures by itself; the update brings the fade to its
    // end before the frame is drawn.
    m->UpdateBonus();
    driver.Draw().BeginFrame();
    m->DrawBonusGameScreen();
    // Both picks turn their key to its picked side, but only key 0 hid a star, hence 2 and 1.
    EXPECT_EQ(driver.Draw().CountQuads(Gfx("DoorBonus/KeyPicked.png")), 2);
    EXPECT_EQ(driver.Draw().CountQuads(Gfx("DoorBonus/Star.png")), 1);
}

} // namespace
