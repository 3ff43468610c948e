#pragma once
// The numbers and texts a video machine shows: the five meters of the reel screen, the status
// line with the win text and the free-spin texts, the pay-chart screen with its own four meters,
// and the insert-money panel (bill animation, pop-up, amount box, balance, money-world check,
// denomination slider and images). Meters count credits; only the panel shows money.
#include <cstdint>

class VideoSlotMachine;
struct VarnixColour;

class VideoSlotMeterDisplay {
public:
    // Centre of the bill-insert animation, in pixels of the 1024 x 768 basis.
    static constexpr float BillX = 910.5f;
    static constexpr float BillY = 729.5f;

    static void DrawMeters(VideoSlotMachine& machine);
    static void DrawStatusTexts(VideoSlotMachine& machine);
    static void DrawPayChartScreen(VideoSlotMachine& machine);
    static void DrawInsertMoneyPanel(VideoSlotMachine& machine);

    // A red, green, blue byte triple as a text colour (alpha 1).
    static VarnixColour ColourOf(const uint8_t rgb[3]);
    // The meter colour of a money world (0 Real World, anything else the Dream World).
    static VarnixColour WorldColour(int moneyWorld);
};
