// MechanicalSlotMachine: construction, the default tables, the case screen's loading stages and
// release.
#include "slots/mechanical/MechanicalSlotMachine.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "platform/Clock.h"
#include "slots/mechanical/MechanicalSlotCaseScreen.h"
#include "slots/video/VideoSlotDenominations.h"

// Sets up the state shared by the stepper-reel machines, loads their case screen in stages and
// releases it again. Construction only maps the feature phases and fills the layout; the derived
// constructor then calls ResetMachineState and LoadReelStrips, whose defaults it overwrites.
// LoadStep passes this object to MechanicalSlotCaseScreen, which fills the widgets and texture
// names that DestroyControls and UnloadTextures later give up. InitLayout is virtual, but called
// from this constructor it runs this class's version, not a derived one.
MechanicalSlotMachine::MechanicalSlotMachine(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                             OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : SlotMachineBase(host, sceneManager, keyboard, mouse) {
    featurePhases_.bonusGameEnded = -1;
    featurePhases_.inGameBonus = MechanicalPhaseInGameBonus;
    featurePhases_.bonusGame = MechanicalPhaseBonusGame;
    featurePhases_.extraFeature = MechanicalPhaseExtraFeature;
    featurePhases_.handPay = MechanicalPhaseHandPay;
    lineCells_.reserve(MaxReels);
    InitLayout();
}

// The virtual call resolves to this class's DestroyControls, as the derived part is already gone
// by now.
MechanicalSlotMachine::~MechanicalSlotMachine() {
    // The widgets go with their unique pointers; take them out of the child list first so nothing
    // walks a freed listener.
    DestroyControls();
}

void MechanicalSlotMachine::InitLayout() {
    layout_.SetDefaults();
}

// The base reset comes first so that the values below replace its own; a machine calls this before
// setting its reel count, lines and coins per line.
void MechanicalSlotMachine::ResetMachineState() {
    SlotMachineBase::ResetMachineState();
    phase_ = PhaseReady;
    payChartPages_ = 1;
    maxLines_ = 9;
    maxBetPerLine_ = 11;
    reelCount_ = 3;
    rows_ = 3;
    stripLength_ = StripEntries;
    blinkCounter_ = 0;
    // Starting from the current time makes the first blink interval count from the reset, not from
    // zero.
    blinkTime_ = timeGetTime();
    for (bool& hover : denominationHover_)
        hover = false;
}

// Gives every strip entry a defined symbol, so a machine need only write the entries that differ.
void MechanicalSlotMachine::LoadReelStrips() {
    for (auto& strip : reelStrips_)
        for (int32_t& symbol : strip)
            symbol = 1;
}

// Each call runs one stage and adds 5: progress 10 builds the pay-chart texts and leaves 15. After
// the stage at 25 it stands at 30, where the default branch returns without advancing and the
// machine's own stages take over.
void MechanicalSlotMachine::LoadStep() {
    switch (loadProgress_) {
    case 0:
        VarnixGameClass::LoadStep();
        MechanicalSlotCaseScreen::LoadCaseTextures(*this);
        break;
    case 5:
        MechanicalSlotCaseScreen::LoadFontsAndTexts(*this);
        break;
    case 10:
        MechanicalSlotCaseScreen::LoadPayChartTexts(*this);
        break;
    case 15:
        MechanicalSlotCaseScreen::LoadMainButtons(*this);
        break;
    case 20:
        MechanicalSlotCaseScreen::LoadInputGroups(*this);
        break;
    case 25:
        MechanicalSlotCaseScreen::LoadLineBets(*this);
        break;
    default:
        return;
    }
    loadProgress_ += 5;
}

void MechanicalSlotMachine::DestroyControls() {
    handPayNameFont_.reset();
    handPayAmountFont_.reset();
    DropChild(handPayNameText_);
    DropChild(handPayAmountText_);
    DropChild(handPayDateText_);
    DropChild(handPayAmountLineText_);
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
    DropChild(statusCentreText_);
    DropChild(statusRightText_);
    // The buttons, the amount box and seat balance, the denomination controls, the groups and
    // handlers, the movie and the reel-stop sliders.
    SlotMachineBase::DestroyControls();
    // The per-line bet texts are an array, one for each of the nine possible lines.
    for (auto& text : lineBetTexts_)
        DropChild(text);
    DropChild(creditsMeterText_);
    digitFont_.reset();
}

void MechanicalSlotMachine::UnloadTextures() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    // Empty names are skipped, so slots that were never filled cost nothing. Without a draw
    // manager the lambda does nothing.
    auto unload = [draw](const std::string& name) {
        if (draw && !name.empty()) draw->UnloadTexture(name);
    };
    unload(handPayChequeImage_);
    unload(payGlassName_);
    for (const std::string& name : symbolImageNames_)
        unload(name);
    for (const std::string& name : payChartPageNames_)
        unload(name);
    // Walks the sets of all reel counts, though loading fills just the one for this machine's
    // count; the others stay empty and are skipped.
    for (const auto& set : paylineImageNames_)
        for (const std::string& name : set)
            unload(name);
    unload(reelOverlayName_);
    unload(singlePaylineName_);
    unload(paylineWordingName_);
    unload(payBoxImage_);
    unload(payBoxOverlayImage_);
    UnloadCaseInsertMoneyPanelTextures();
    for (const std::string& name : caseDenominationNames_)
        unload(name);
    unload(devPanelImages_[0]);
    unload(devPanelImages_[1]);
    unload(bottomMeterImage_);
    for (const std::string& name : paylineHighlightNames_)
        unload(name);
}
