#pragma once
// The case controls every reel engine builds the same way, in its loading stages 15 and 20: the
// cabinet buttons with their hot keys and sounds, the pay-chart navigation, the coin-spray movie,
// the insert-money panel's controls (amount box and pay-chart button, denomination slider and
// buttons, money-world buttons, insert-money pop-up, denomination arrows), the free-spin input's
// buttons and, in developer mode, the reel-stop sliders. Only their rectangles differ between the
// engines. Also the small makers the engines' case screens share.
#include "engine/VarnixUtilities.h"

#include <memory>
#include <string>

class SlotMachineBase;
class VarnixBitmapFont;
struct VarnixColour;
class VarnixTextArea;

// Where an engine puts its case controls (normalised).
struct SlotCaseControlRects {
    VarnixRect caseButtons[5]; // cash out, pay charts, select lines, bet one, max bet
    VarnixRect playButton;
    VarnixRect insertMoneyDialog;      // the large insert-money pop-up button (the bill acceptor)
    VarnixRect insertMoneyDialogSmall; // the small one on the case
    VarnixRect nextChart;
    VarnixRect previousChart;
    VarnixRect exitCharts;
    VarnixRect dreamWorld;
    VarnixRect realWorld;
    VarnixRect denominations[12];
    VarnixRect increaseDenomination;
    // The developer's reel-stop sliders, in pixels of the 1024 x 768 basis: the groove of reel r at
    // x = devSliderX + r * devSliderStepX, from devSliderTop, the puck travelling down to
    // devSliderTravelEnd. No sliders are set up when devSlidersPlaced is false.
    bool devSlidersPlaced = false;
    float devSliderX = 0.0f;
    float devSliderStepX = 0.0f;
    float devSliderTop = 0.0f;
    float devSliderTravelEnd = 0.0f;
};

class SlotCaseControls {
public:
    static constexpr const char* ResourceGroup = "General";
    static constexpr const char* CoinSprayMovieFile = "../../Slots/Shared/Gfx/CoinSpray.bik";
    static constexpr const char* CoinSprayTextureName = "JackpotBink";
    static constexpr const char* DevPanelImage = "DevelopmentTools/VarnixDevelopmentOptions.jpg";
    static constexpr const char* DevCheckMarkImage = "DevelopmentTools/CheckMark.png";
    static constexpr const char* DevSliderGrooveImage = "DevelopmentTools/SliderGroove.png";
    static constexpr const char* DevSliderPuckImage = "DevelopmentTools/SliderPuck.png";
    static constexpr const char* DenominationPuckImage = "InsertMoneyPopUp/DenomSlider.png";
    static constexpr int AmountBoxMaxLength = 8;

    // Stage 15: the eight cabinet buttons into the main controls, the pay-chart navigation into the
    // pay-chart controls, and the coin-spray movie.
    static void LoadMainButtons(SlotMachineBase& machine, const SlotCaseControlRects& rects);
    // Stage 20: the insert-money panel's controls, the free-spin input's buttons and the developer
    // sliders (their labels in `labelFont`). The amount box must exist (stage 5).
    static void LoadInputGroups(SlotMachineBase& machine, const SlotCaseControlRects& rects,
                                VarnixBitmapFont* labelFont);
    // The amount box at `rect`, typing whole dollars in `font`, with the keyboard focus.
    static void MakeAmountBox(SlotMachineBase& machine, const VarnixRect& rect, VarnixBitmapFont* font);

    // A rectangle given in pixels of the 1024 x 768 basis, normalised.
    static VarnixRect Px(float x, float y, float width, float height);
    static VarnixPoint Pt(float x, float y);
    // The value with leading zeros to `width` digits.
    static std::string Digits(int value, int width);
    // The meter colour of a money world (0 Real World, 1 Dream World).
    static VarnixColour WorldColour(int moneyWorld);
    static std::unique_ptr<VarnixBitmapFont> MakeFont(const char* iniFile);
    static std::unique_ptr<VarnixTextArea> MakeText(const VarnixRect& rect, VarnixBitmapFont* font,
                                                    const VarnixColour& colour, int alignment, const std::string& text);
    // "SlotCaseButtons/PlayButton.png" with "MO" (or "OC") before the extension.
    static std::string ButtonLookName(const std::string& normalImage, const char* look);
    // "CaseDenom/CaseDenom.000025.png" for the 25-cent denomination.
    static std::string CaseDenominationImageName(int denominationIndex);
    // Meter numbers as plain decimals; the credit and paid meters as 32-bit values.
    static std::string Plain32(int64_t value);
};
