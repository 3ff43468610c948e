#pragma once
// Builds the case every video machine shows, one loading stage per frame: the case art and the
// payline images of the machine's row count, the fonts and text areas of the meters and the
// status line, the insert-money panel with its amount box and denomination controls, the cabinet
// buttons, the coin-spray movie and, in developer mode, the reel-stop sliders. The widgets go into
// the machine's own members and input groups (the groups exist from the machine's construction);
// the controls every reel engine shares are built by SlotCaseControls.
#include <string>

class VideoSlotMachine;

class VideoSlotCaseScreen {
public:
    static constexpr const char* ResourceGroup = "General";
    static constexpr const char* MeterFontFile = "../../Gfx/Fonts/ArialNarrow15pt.ini";
    static constexpr const char* HandPayNameFontFile = "../../Gfx/Fonts/HandPayName.ini";
    static constexpr const char* HandPayAmountFontFile = "../../Gfx/Fonts/HandPayAmount.ini";

    // The five stages, at load progress 0, 5, 10, 15 and 20.
    static void LoadCaseTextures(VideoSlotMachine& machine);
    static void LoadFontsAndTexts(VideoSlotMachine& machine);
    static void LoadPayChartTexts(VideoSlotMachine& machine);
    static void LoadMainButtons(VideoSlotMachine& machine);
    static void LoadInputGroups(VideoSlotMachine& machine);

    // "FiveReelThreeRowPaylines/Payline07.png" for line index 6 of a three-row machine.
    static std::string PaylineImageName(int rows, int lineIndex);
    // "SlotCaseButtons/PlayButton.png" with "MO" (or "OC") before the extension.
    static std::string ButtonLookName(const std::string& normalImage, const char* look);
    // "CaseDenom/CaseDenom.000025.png" for the 25-cent denomination.
    static std::string CaseDenominationImageName(int denominationIndex);
};
