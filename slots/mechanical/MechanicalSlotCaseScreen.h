#pragma once
// Builds the case the mechanical machines show, one loading stage per frame: the payline set of
// the reel count with its reel overlay, single-payline, wording and pay-box images, the cheque,
// insert-money, bill and denomination images with the cheque's fonts and texts; the fonts and text
// areas of the meters, status texts and seat balance with the amount box; the pay-chart meters;
// the controls every reel engine shares (SlotCaseControls) at the mechanical places, without the
// select-lines button on a one-line machine, and the developer's reel-stop sliders; the per-line
// bet texts, the payline highlights and the pay-chart bottom meter.
#include <string>

class MechanicalSlotMachine;

class MechanicalSlotCaseScreen {
public:
    static constexpr const char* ResourceGroup = "General";
    static constexpr const char* MeterFontFile = "../../Gfx/Fonts/ArialNarrow15pt.ini";
    static constexpr const char* HandPayNameFontFile = "../../Gfx/Fonts/HandPayName.ini";
    static constexpr const char* HandPayAmountFontFile = "../../Gfx/Fonts/HandPayAmount.ini";
    static constexpr const char* DigitFontImage = "../../Slots/Shared/Fonts/Arial15x32.png";
    static constexpr const char* BottomMeterImage = "MechanicalPayglassMeters/BottomMeter.png";

    // The six stages, at load progress 0, 5, 10, 15, 20 and 25.
    static void LoadCaseTextures(MechanicalSlotMachine& machine);
    static void LoadFontsAndTexts(MechanicalSlotMachine& machine);
    static void LoadPayChartTexts(MechanicalSlotMachine& machine);
    static void LoadMainButtons(MechanicalSlotMachine& machine);
    static void LoadInputGroups(MechanicalSlotMachine& machine);
    static void LoadLineBets(MechanicalSlotMachine& machine);

    // The case images of a reel count; empty names for a count other than 3, 4 or 5.
    struct PaylineSetNames {
        std::string paylines[9];
        std::string reelOverlay;
        std::string singlePayline;
        std::string wording;
        std::string payBox;
        std::string payBoxOverlay;
    };
    static PaylineSetNames PaylineSet(int reelCount);
    // "PaylineHighlights/3.png" for line index 2.
    static std::string PaylineHighlightName(int lineIndex);
};
