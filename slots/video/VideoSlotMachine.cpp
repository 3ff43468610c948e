// VideoSlotMachine: construction, the case screen's loading stages and release.
#include "slots/video/VideoSlotMachine.h"

#include "app/SettingsClass.h"
#include "avatar/PlayerFrameManagerClass.h"
#include "avatar/SeatRecord.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixButton.h"
#include "engine/VarnixEditBox.h"
#include "engine/VarnixGameEventListener.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSnappingSliderControl.h"
#include "engine/VarnixUserInputHandler.h"
#include "frontend/MP3PlayerClass.h"
#include "platform/CRandom.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "slots/video/SlotMachineAwardEffectsManager.h"
#include "slots/video/VideoSlotCaseScreen.h"
#include "slots/video/VideoSlotDenominations.h"
#include "slots/video/VideoSlotPaylineTables.h"
#include "slots/video/VideoSlotRules.h"

#include <cstdio>
#include <string>

// The layout is filled during construction, so the positions are in place before the first loading
// stage reads them.
VideoSlotMachine::VideoSlotMachine(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                   OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : SlotMachineBase(host, sceneManager, keyboard, mouse) {
    InitLayout();
}

VideoSlotMachine::~VideoSlotMachine() {
    // The widgets go with their unique pointers; take them out of the child list first so nothing
    // walks a freed listener.
    DestroyControls();
}

// The base resets first, so the values set here stand whatever it does to the same members.
void VideoSlotMachine::ResetMachineState() {
    SlotMachineBase::ResetMachineState();
    easeTopSpeed_ = 2.75f;
    for (float& time : reelSpinTime_)
        time = 0.0f;
}

// Leaves the cell centres at three rows; a four-row machine has to call SetCellPositions(4) on the
// layout afterwards.
void VideoSlotMachine::InitLayout() {
    layout_.SetDefaults();
}

// One call runs one stage and moves the progress on by 5, so five calls take it through 0, 5, 10,
// 15 and 20 to 25. At 25, or at a value between the stages, the default branch returns without
// advancing, and further calls change nothing.
void VideoSlotMachine::LoadStep() {
    switch (loadProgress_) {
    case 0:
        // The qualified name runs the step of VarnixGameClass itself, once, ahead of the first
        // stage.
        VarnixGameClass::LoadStep();
        LoadStageCaseTextures();
        break;
    case 5:
        // Must stay ahead of stages 10 and 20, which take pointers to the meter font created here.
        LoadStageFontsAndTexts();
        break;
    case 10:
        LoadStagePayChartTexts();
        break;
    case 15:
        LoadStageMainButtons();
        break;
    case 20:
        LoadStageInputGroups();
        break;
    default:
        return;
    }
    loadProgress_ += 5;
}

void VideoSlotMachine::LoadStageCaseTextures() {
    VideoSlotCaseScreen::LoadCaseTextures(*this);
}

void VideoSlotMachine::LoadStageFontsAndTexts() {
    VideoSlotCaseScreen::LoadFontsAndTexts(*this);
}

void VideoSlotMachine::LoadStagePayChartTexts() {
    VideoSlotCaseScreen::LoadPayChartTexts(*this);
}

void VideoSlotMachine::LoadStageMainButtons() {
    VideoSlotCaseScreen::LoadMainButtons(*this);
}

void VideoSlotMachine::LoadStageInputGroups() {
    VideoSlotCaseScreen::LoadInputGroups(*this);
}

// Releases what the font and pay-chart stages created, then passes on to the base. Called from the
// destructor, it is this class's version that runs, even for an object of a derived class. A text
// added to those stages needs its own DropChild here.
void VideoSlotMachine::DestroyControls() {
    meterFont_.reset();
    panelFont_.reset();
    handPayNameFont_.reset();
    handPayAmountFont_.reset();
    DropChild(handPayNameText_);
    DropChild(handPayAmountText_);
    DropChild(handPayDateText_);
    DropChild(handPayAmountLine_);
    DropChild(creditMeterText_);
    DropChild(paidMeterText_);
    DropChild(linesText_);
    DropChild(betPerLineText_);
    DropChild(totalBetText_);
    DropChild(winText_);
    DropChild(statusText_);
    DropChild(freeSpinWinText_);
    DropChild(payChartCreditsText_);
    DropChild(payChartBetText_);
    DropChild(payChartTotalBetText_);
    DropChild(payChartPaidText_);
    SlotMachineBase::DestroyControls();
}

// Counterpart of LoadCaseTextures that also covers the symbols, overlays, pay charts and
// animations, which that stage does not load. An image added to the loading stage has to be added
// here as well.
void VideoSlotMachine::UnloadTextures() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    // Entries that were never filled hold an empty name and are skipped. The names are not
    // cleared, so they remain in textureNames_ after unloading.
    auto unload = [draw](const std::string& name) {
        if (draw && !name.empty()) draw->UnloadTexture(name);
    };
    unload(textureNames_[TexHandPayCheque]);
    unload(reelPlate_);
    for (int i = 0; i < SymbolCount; ++i)
        unload(textureNames_[TexSymbolFirst + i]);
    unload(textureNames_[TexOverlayFirst]);
    unload(textureNames_[TexOverlayFirst + 1]);
    for (int i = 0; i < 6; ++i)
        unload(textureNames_[TexPayChartFirst + i]);
    // Here a row count other than 4 takes the three-row branch, while loading tests for 3
    // explicitly. For any other count the entries were not filled by the loading stage, and empty
    // ones are passed over.
    if (rows_ == 4) {
        for (int i = 0; i < PaylinesFourRowCount; ++i)
            unload(textureNames_[TexPaylineFourRowFirst + i]);
    } else {
        for (int i = 0; i < PaylinesThreeRowCount; ++i)
            unload(textureNames_[TexPaylineThreeRowFirst + i]);
    }
    unload(textureNames_[TexPayBox]);
    unload(textureNames_[TexPayBoxOverlay]);
    unload(textureNames_[TexInsertMoneyPopup]);
    unload(textureNames_[TexDreamWorldCheck]);
    unload(textureNames_[TexRealWorldCheck]);
    for (int i = 0; i < 13; ++i)
        unload(textureNames_[TexBillFirst + i]);
    // Goes by the name tables and not by the button entries: an entry names only the form in use,
    // but three forms were loaded per denomination. Unloading through the entries would leave 24
    // of the 36 images behind.
    for (int i = 0; i < DenominationCount; ++i) {
        unload(DenominationImageNames[i]);
        unload(DenominationImageNamesRealWorld[i]);
        unload(DenominationImageNamesDreamWorld[i]);
    }
    for (int i = 0; i < DenominationCount; ++i)
        unload(textureNames_[TexCaseDenominationFirst + i]);
    unload(textureNames_[TexPlayerBox]);
    for (auto& animation : animations_)
        animation.Unload();
    unload(devPanelImages_[0]);
    unload(devPanelImages_[1]);
}
