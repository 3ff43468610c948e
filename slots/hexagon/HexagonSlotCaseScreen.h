#pragma once
// Builds the case the honeycomb machine shows, one loading stage per frame: the payline, pay-box,
// cheque, insert-money, bill and denomination images and the machine's case images, the fonts and
// text areas of the meters, status lines, cheque and insert-money panel with the amount box, the
// pay-chart meters, and the controls every reel engine shares (SlotCaseControls) at the
// honeycomb's places.
#include <string>

class HexagonSlotMachine;

class HexagonSlotCaseScreen {
public:
    static constexpr const char* ResourceGroup = "General";
    static constexpr const char* MeterFontFile = "../../Gfx/Fonts/ArialNarrow15pt.ini";
    static constexpr const char* HandPayNameFontFile = "../../Gfx/Fonts/HandPayName.ini";
    static constexpr const char* HandPayAmountFontFile = "../../Gfx/Fonts/HandPayAmount.ini";
    static constexpr const char* WinMeterFontImage = "../../Slots/Shared/Fonts/19X38WinMeterFont.png";
    static constexpr const char* PayBoxImage = "HoneycombPaylines/PayBox.png";

    // The five stages, at load progress 0, 5, 10, 15 and 20.
    static void LoadCaseTextures(HexagonSlotMachine& machine);
    static void LoadFontsAndTexts(HexagonSlotMachine& machine);
    static void LoadPayChartTexts(HexagonSlotMachine& machine);
    static void LoadMainButtons(HexagonSlotMachine& machine);
    static void LoadInputGroups(HexagonSlotMachine& machine);

    // "HoneycombPaylines/Payline7.png" for line index 6.
    static std::string PaylineImageName(int lineIndex);
};
