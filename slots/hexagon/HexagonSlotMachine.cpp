// HexagonSlotMachine: construction, the case screen's loading stages and release.
#include "slots/hexagon/HexagonSlotMachine.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixTextArea.h"
#include "slots/hexagon/HexagonSlotCaseScreen.h"
#include "slots/video/VideoSlotDenominations.h"

HexagonSlotMachine::HexagonSlotMachine(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                       OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : SlotMachineBase(host, sceneManager, keyboard, mouse) {
    // A virtual call in a constructor stops at this class, so a machine that overrides InitLayout
    // has to call its own version from its own constructor.
    InitLayout();
}

// Virtual dispatch also stops here during destruction, so controls that a derived machine adds
// have to be released by its own destructor.
HexagonSlotMachine::~HexagonSlotMachine() {
    // The widgets go with their unique pointers; take them out of the child list first so nothing
    // walks a freed listener.
    DestroyControls();
}

void HexagonSlotMachine::InitLayout() {
    layout_.SetDefaults();
}

void HexagonSlotMachine::ResetMachineState() {
    // The base runs first so that the honeycomb's column and row counts replace whatever it sets.
    SlotMachineBase::ResetMachineState();
    reelCount_ = ColumnCount;
    // DrawSavedReels uses this as the last row it draws, starting from row 1.
    rows_ = 5;
    for (bool& hover : denominationHover_)
        hover = false;
}

// Each call runs one stage and moves the progress on by 5, so five calls take it from 0 to 25,
// where the derived machine's stages begin.
void HexagonSlotMachine::LoadStep() {
    switch (loadProgress_) {
    case 0:
        VarnixGameClass::LoadStep();
        HexagonSlotCaseScreen::LoadCaseTextures(*this);
        break;
    case 5:
        HexagonSlotCaseScreen::LoadFontsAndTexts(*this);
        break;
    case 10:
        HexagonSlotCaseScreen::LoadPayChartTexts(*this);
        break;
    case 15:
        HexagonSlotCaseScreen::LoadMainButtons(*this);
        break;
    case 20:
        HexagonSlotCaseScreen::LoadInputGroups(*this);
        break;
    default:
        // Leaves without advancing, so the progress of a stage this class doesn't know is
        // untouched.
        return;
    }
    loadProgress_ += 5;
}

// The text areas were given raw pointers to the fonts released here, so none of them may be drawn
// once this has begun.
void HexagonSlotMachine::DestroyControls() {
    handPayNameFont_.reset();
    handPayAmountFont_.reset();
    DropChild(handPayNameText_);
    DropChild(handPayAmountText_);
    DropChild(handPayDateText_);
    DropChild(handPayAmountLineText_);
    DropChild(creditsMeterText_);
    meterFont_.reset();
    entryFont_.reset();
    DropChild(winMeterText_);
    DropChild(linesMeterText_);
    DropChild(betPerLineMeterText_);
    DropChild(totalBetMeterText_);
    DropChild(payChartCreditsText_);
    DropChild(payChartBetPerLineText_);
    DropChild(payChartTotalBetText_);
    DropChild(payChartWinText_);
    DropChild(statusLeftText_);
    DropChild(statusRightText_);
    DropChild(freeSpinsWinText_);
    DropChild(statusCentreText_);
    SlotMachineBase::DestroyControls();
    winMeterFont_.reset();
}

void HexagonSlotMachine::UnloadTextures() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    // Releases by the stored name; names that a machine never set are empty and are skipped.
    auto unload = [draw](const std::string& name) {
        if (draw && !name.empty()) draw->UnloadTexture(name);
    };
    unload(reelRimsName_);
    unload(reelWindowPlateName_);
    for (const std::string& name : lineMarkerNames_)
        unload(name);
    unload(handPayChequeImage_);
    unload(reelPlate_);
    for (const std::string& name : symbolImageNames_)
        unload(name);
    for (const std::string& name : extraCaseImageNames_)
        unload(name);
    for (const std::string& name : payChartPageNames_)
        unload(name);
    for (const std::string& name : paylineImageNames_)
        unload(name);
    unload(dimSymbolOverlay_);
    unload(payBoxImage_);
    unload(payBoxOverlayImage_);
    UnloadCaseInsertMoneyPanelTextures();
    for (const std::string& name : caseDenominationNames_)
        unload(name);
    for (auto& animation : animations_)
        animation.Unload();
    unload(devPanelImages_[0]);
    unload(devPanelImages_[1]);
}

void HexagonSlotMachine::LoadPayBoxPixels() {
    // Cleared first, so without a draw manager the copy stays empty and TintPayBox then leaves the
    // texture alone.
    payBoxPixels_.Clear();
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        draw->LoadImagePixels(payBoxImage_, HexagonSlotCaseScreen::ResourceGroup, payBoxPixels_);
}
