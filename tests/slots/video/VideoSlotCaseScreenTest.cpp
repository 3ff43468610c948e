// The case screen a video machine builds while it loads: the five stages, the textures of the row
// layout and the denominations, the widgets with their names, hot keys and input groups, the
// amount box, the coin-spray movie and the developer sliders.
#include "slots/video/CaseScreenProbe.h"

#include "slots/common/SlotMachineButtonCallbacks.h"
#include "slots/video/VideoSlotCaseScreen.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/ScriptedMovieDecoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using namespace EngineTest;

// Carries the key code alone: no device and no typed character. What the machine does with it can
// depend on nothing else in the event.
OIS::KeyEvent Key(OIS::KeyCode key) {
    return OIS::KeyEvent(nullptr, key, 0);
}

// A key pressed and released, as the player types it.
void Tap(VideoSlotMachine& machine, OIS::KeyCode key) {
    machine.KeyPressed(Key(key));
    machine.KeyReleased(Key(key));
}

// Turns pixels of the 1024 by 768 layout into fractions of the screen. Px(64, 544, 107, 40) gives
// x 0.0625 and y about 0.708, so the tables below can be written in whole pixels.
VarnixRect Px(float x, float y, float w, float h) {
    return VarnixRect{x / 1024.0f, y / 768.0f, w / 1024.0f, h / 768.0f};
}

void ExpectRect(const VarnixRect& actual, const VarnixRect& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-6f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-6f) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-6f) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-6f) << what;
}

class VideoSlotCaseScreenTest : public CaseScreenFixture {};

TEST_F(VideoSlotCaseScreenTest, TheEngineLoadsInExactlyFiveStepsFromZeroToTwentyFive) {
    // Built directly, since MakeProbe hands back a machine that already has its controls and the
    // single steps could no longer be watched.
    auto machine = std::make_unique<CaseScreenProbe>(&host, 3);
    std::vector<int> seen;
    for (int i = 0; i < 5; ++i) {
        // The progress is read before each step, so the list holds the value every stage starts
        // from: 0, 5, 10, 15 and 20. The fifth step leaves 25, which is checked after the loop.
        seen.push_back(machine->GetLoadProgress());
        machine->EngineLoadStep();
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 5, 10, 15, 20}));
    EXPECT_EQ(machine->GetLoadProgress(), 25);
    EXPECT_NE(machine->meterFont_, nullptr);
    EXPECT_NE(machine->caseButtons_[VideoSlotMachine::ButtonPlay], nullptr);
    EXPECT_NE(machine->denominationSlider_, nullptr);
    // A sixth call must change nothing. Whatever loads after 25 is not the work of EngineLoadStep,
    // and counting on from here would skip part of it.
    machine->EngineLoadStep();
    EXPECT_EQ(machine->GetLoadProgress(), 25) << "the engine's part ends at 25";
}

TEST_F(VideoSlotCaseScreenTest, OtherProgressValuesLeaveTheEnginesStepWithoutEffect) {
    // The values lie one to either side of 5, 10, 15, 20 and 25, followed by some far beyond. A
    // stage must run on its exact number, not on a range, or a progress value set elsewhere could
    // load things twice.
    for (int progress : {1, 4, 6, 9, 11, 14, 16, 19, 21, 24, 26, 50, 95, 99}) {
        auto machine = std::make_unique<CaseScreenProbe>(&host, 3);
        // The progress is forced on a fresh machine each time, so anything found loaded afterwards
        // can only come from the one step that follows.
        machine->loadProgress_ = progress;
        machine->EngineLoadStep();
        EXPECT_EQ(machine->loadProgress_, progress);
        // One sample of each kind of work is looked at: a texture name, a font, a button and the
        // slider. All must still be unset, so no stage has run even in part.
        EXPECT_TRUE(machine->textureNames_[VideoSlotMachine::TexHandPayCheque].empty()) << progress;
        EXPECT_EQ(machine->meterFont_, nullptr) << progress;
        EXPECT_EQ(machine->caseButtons_[VideoSlotMachine::ButtonCashOut], nullptr) << progress;
        EXPECT_EQ(machine->denominationSlider_, nullptr) << progress;
    }
}

TEST_F(VideoSlotCaseScreenTest, EachRowLayoutLoadsItsOwnPaylineImagesAndPayBox) {
    // The two layouts share one table of texture names without overlapping. Three rows use 25
    // entries from 40, which is 40 to 64; four rows use 40 entries from 65, which is 65 to 104.
    struct Case {
        int rows;
        int first, count;      // the entries of this layout
        int otherFirst, other; // the entries that stay empty
        const char* folder;
    };
    const Case cases[] = {{3, 40, 25, 65, 40, "FiveReelThreeRowPaylines/"},
                          {4, 65, 40, 40, 25, "FiveReelFourRowPaylines/"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        auto machine = MakeProbe(c.rows);
        for (int i = 0; i < c.count; ++i) {
            char expected[64];
            // Files count from 01 while the index counts from 0, so entry 40 is Payline01.png and
            // entry 64 is Payline25.png. The longest name has 38 characters and fits the buffer
            // with room to spare.
            std::snprintf(expected, sizeof(expected), "%sPayline%02d.png", c.folder, i + 1);
            EXPECT_EQ(machine->textureNames_[c.first + i], expected);
            // Exactly one attempt. The two layouts have separate folders, so the first machine's
            // loads do not add to the second's count.
            EXPECT_EQ(draw.GetLoadAttempts(expected), 1) << expected;
        }
        // The other layout's entries must stay empty, or a machine would hold up to 40 images it
        // cannot use.
        for (int i = 0; i < c.other; ++i)
            EXPECT_TRUE(machine->textureNames_[c.otherFirst + i].empty()) << c.otherFirst + i;
        EXPECT_EQ(machine->textureNames_[VideoSlotMachine::TexPayBox], std::string(c.folder) + "PayBox.png");
        EXPECT_EQ(machine->textureNames_[VideoSlotMachine::TexPayBoxOverlay],
                  std::string(c.folder) + "PayBoxOverlay.png");
    }
}

TEST_F(VideoSlotCaseScreenTest, TheCaseTexturesHaveTheirNames) {
    auto machine = MakeProbe();
    const auto& names = machine->textureNames_;
    EXPECT_EQ(names[VideoSlotMachine::TexHandPayCheque], "HandPayCheck.png");
    EXPECT_EQ(names[VideoSlotMachine::TexDreamWorldCheck], "InsertMoneyPopUp/DWCheck.png");
    EXPECT_EQ(names[VideoSlotMachine::TexRealWorldCheck], "InsertMoneyPopUp/RWCheck.png");
    EXPECT_EQ(names[VideoSlotMachine::TexInsertMoneyPopup], "InsertMoneyPopUp/InsertMoneyPopUp.jpg");
    // The odd capital in "BIllInsert" is part of the name and has to match the file. The numbers
    // start at 01, so the entry 12 places after the first is number 13.
    EXPECT_EQ(names[VideoSlotMachine::TexBillFirst], "BillInsert/BIllInsert.01.jpg");
    EXPECT_EQ(names[VideoSlotMachine::TexBillFirst + 12], "BillInsert/BIllInsert.13.jpg");
    EXPECT_EQ(names[VideoSlotMachine::TexPlayerBox], "PlayerBox.png");
    EXPECT_EQ(names[VideoSlotMachine::TexCaseDenominationFirst], "CaseDenom/CaseDenom.000001.png");
    // The digits are the denomination in cents: entry 4 is the quarter with 000025, and entry 11
    // is one hundred dollars with 010000.
    EXPECT_EQ(names[VideoSlotMachine::TexCaseDenominationFirst + 4], "CaseDenom/CaseDenom.000025.png");
    EXPECT_EQ(names[VideoSlotMachine::TexCaseDenominationFirst + 11], "CaseDenom/CaseDenom.010000.png");
    EXPECT_EQ(draw.GetLoadAttempts("BillInsert/BIllInsert.07.jpg"), 1);
    EXPECT_EQ(draw.GetLoadAttempts("CaseDenom/CaseDenom.002500.png"), 1);
}

TEST_F(VideoSlotCaseScreenTest, TheCurrentDenominationShowsLitInItsWorldAndTheOthersPlain) {
    // The last letter of the lit name follows the world, D for the dream world and R for the real
    // one. The cases cover both worlds at the quarter and then the two ends of the range.
    struct Case {
        int world;
        int denomination;
        const char* lit;
    };
    const Case cases[] = {{DreamWorld, 4, "InsertMoneyPopUp/Denom.000025D.png"},
                          {RealWorld, 4, "InsertMoneyPopUp/Denom.000025R.png"},
                          {DreamWorld, 0, "InsertMoneyPopUp/Denom.000001D.png"},
                          {RealWorld, 11, "InsertMoneyPopUp/Denom.010000R.png"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lit);
        // World and denomination are both set before ForceLoaded, because the names are checked
        // straight after loading with no further step to choose the lit image.
        GetSettings()->moneyWorld = static_cast<uint8_t>(c.world);
        auto machine = std::make_unique<CaseScreenProbe>(&host, 3);
        machine->SetDenominationForTest(c.denomination);
        machine->ForceLoaded();
        for (int i = 0; i < DenominationCount; ++i) {
            const std::string& entry = machine->textureNames_[VideoSlotMachine::TexDenominationButtonFirst + i];
            // Walks all the denominations so that exactly one is lit. Checking the lit entry alone
            // would miss a second one lit by mistake.
            EXPECT_EQ(entry, i == c.denomination ? std::string(c.lit) : std::string(DenominationImageNames[i])) << i;
        }
        // All three looks of every denomination are loaded up front.
        EXPECT_GE(draw.GetLoadAttempts(DenominationImageNamesRealWorld[7]), 1);
        EXPECT_GE(draw.GetLoadAttempts(DenominationImageNamesDreamWorld[7]), 1);
        EXPECT_GE(draw.GetLoadAttempts(DenominationImageNames[7]), 1);
    }
}

TEST_F(VideoSlotCaseScreenTest, ButtonsHaveTheirNamesRectanglesImagesAndHotKeys) {
    auto machine = MakeProbe();
    struct Case {
        // The name is what the callbacks go by, so a changed name breaks a button even when its
        // picture and place are right.
        int slot;
        const char* name;
        VarnixRect rect;
        int hotKey;
    };
    const Case cases[] = {
        {VideoSlotMachine::ButtonCashOut, "VideoSlotButtonCashOut", Px(64, 544, 107, 40), OIS::KC_C},
        {VideoSlotMachine::ButtonPayCharts, "VideoSlotButtonPaycharts", Px(171, 544, 102, 40), OIS::KC_PERIOD},
        {VideoSlotMachine::ButtonSelectLines, "VideoSlotButtonSelectLines", Px(278, 544, 97, 40), OIS::KC_L},
        {VideoSlotMachine::ButtonBetOne, "VideoSlotButtonBetOne", Px(385, 544, 93, 40), OIS::KC_N},
        {VideoSlotMachine::ButtonMaxBet, "VideoSlotButtonMaxBet", Px(491, 544, 90, 40), OIS::KC_M},
        {VideoSlotMachine::ButtonPlay, "VideoSlotButtonPlayRepeatBet", Px(837, 537, 130, 58), OIS::KC_SPACE},
        {VideoSlotMachine::ButtonPopupFirst, "VideoSlotButtonPopupInsertMoneyDialogue", Px(788, 613, 233, 155),
         OIS::KC_I},
        {VideoSlotMachine::ButtonPopupSecond, "VideoSlotButtonPopupInsertMoneyDialogue", Px(513, 499, 60, 44),
         OIS::KC_I},
        {VideoSlotMachine::ButtonNextChart, "VideoSlotButtonNextPayChart", Px(132, 707, 124, 61), OIS::KC_PERIOD},
        {VideoSlotMachine::ButtonPreviousChart, "VideoSlotButtonPreviousPayChart", Px(5, 707, 124, 61), OIS::KC_COMMA},
        {VideoSlotMachine::ButtonExitCharts, "VideoSlotButtonExitPayCharts", Px(850, 707, 124, 61), OIS::KC_SLASH},
        {VideoSlotMachine::ButtonDreamWorld, "VideoSlotButtonDreamWorld", Px(327, 351, 43, 41), OIS::KC_D},
        {VideoSlotMachine::ButtonRealWorld, "VideoSlotButtonRealWorld", Px(650, 351, 43, 41), OIS::KC_R},
        {VideoSlotMachine::ButtonIncreaseDenomination, "VideoSlotButtonIncreaseDenomination", Px(512, 499, 60, 43),
         OIS::KC_RIGHT},
        {VideoSlotMachine::ButtonDecreaseDenomination, "VideoSlotButtonDecreaseDenomination", Px(0, 0, 0, 0),
         OIS::KC_LEFT},
    };
    for (const Case& c : cases) {
        const VarnixButton* button = machine->caseButtons_[c.slot].get();
        ASSERT_NE(button, nullptr) << c.name;
        EXPECT_EQ(button->GetName(), c.name);
        ExpectRect(button->GetDrawRect(), c.rect, c.name);
        // The area drawn and the area that takes clicks are the same for each of these buttons, so
        // a change to one has to be made to the other.
        ExpectRect(button->GetHitRect(), c.rect, c.name);
        EXPECT_EQ(button->GetHotKey(), c.hotKey) << c.name;
    }
    for (int i = 0; i < DenominationCount; ++i) {
        ASSERT_NE(machine->denominationButtons_[i], nullptr);
        EXPECT_EQ(machine->denominationButtons_[i]->GetName(), DenominationButtonNames[i]);
        // The expected place is read from the machine's own layout here, not from a pixel table,
        // so this checks that button and layout agree rather than where the button lies.
        ExpectRect(machine->denominationButtons_[i]->GetHitRect(), machine->GetLayout().denominationButtons[i],
                   DenominationButtonNames[i]);
        // Zero is the unassigned key code in OIS: these buttons answer to the mouse, and the
        // keyboard goes through the increase and decrease buttons.
        EXPECT_EQ(machine->denominationButtons_[i]->GetHotKey(), 0);
    }
    // The suffix goes in front of the extension, so CashOutButton.png becomes CashOutButtonMO.png.
    // An empty name stays empty; a suffix added to it would ask for an image called just "MO".
    EXPECT_EQ(VideoSlotCaseScreen::ButtonLookName("SlotCaseButtons/CashOutButton.png", "MO"),
              "SlotCaseButtons/CashOutButtonMO.png");
    EXPECT_EQ(VideoSlotCaseScreen::ButtonLookName("SlotCaseButtons/CashOutButton.png", "OC"),
              "SlotCaseButtons/CashOutButtonOC.png");
    EXPECT_EQ(VideoSlotCaseScreen::ButtonLookName("", "MO"), "");
}

TEST_F(VideoSlotCaseScreenTest, TheWidgetsSitInTheirInputGroupsInOrder) {
    auto machine = MakeProbe();
    // The return type is spelled out so that buttons, box and slider can stand in one list of base
    // pointers. The comparisons below are by address, so each group must hold the very same
    // objects and not equal ones.
    auto button = [&](int slot) -> VarnixInputListener* { return machine->caseButtons_[slot].get(); };
    using V = VideoSlotMachine;
    EXPECT_EQ(machine->GetMainControls()->GetChildren(),
              (std::vector<VarnixInputListener*>{button(V::ButtonCashOut), button(V::ButtonPayCharts),
                                                 button(V::ButtonSelectLines), button(V::ButtonBetOne),
                                                 button(V::ButtonMaxBet), button(V::ButtonPlay),
                                                 button(V::ButtonPopupFirst), button(V::ButtonPopupSecond)}));
    EXPECT_EQ(machine->GetPayChartControls()->GetChildren(),
              (std::vector<VarnixInputListener*>{button(V::ButtonNextChart), button(V::ButtonPreviousChart),
                                                 button(V::ButtonExitCharts)}));
    // The order is part of the check. The amount box comes first because it must see a key before
    // the buttons' hot keys do while it has the focus.
    std::vector<VarnixInputListener*> panel = {machine->amountBox_.get(), button(V::ButtonPayCharts),
                                               machine->denominationSlider_.get(), button(V::ButtonDreamWorld),
                                               button(V::ButtonRealWorld)};
    for (auto& denomination : machine->denominationButtons_)
        panel.push_back(denomination.get());
    // The first popup button and the charts button also sit in the main controls. A control can
    // belong to several groups at once, so destroying one means taking it out of each.
    panel.insert(panel.end(), {button(V::ButtonPopupFirst), button(V::ButtonIncreaseDenomination),
                               button(V::ButtonDecreaseDenomination)});
    EXPECT_EQ(machine->GetInsertMoneyPanel()->GetChildren(), panel);
    EXPECT_EQ(machine->GetFreeSpinInput()->GetChildren(),
              (std::vector<VarnixInputListener*>{button(V::ButtonPayCharts), button(V::ButtonNextChart),
                                                 button(V::ButtonPreviousChart), button(V::ButtonExitCharts),
                                                 button(V::ButtonPlay)}));
    EXPECT_TRUE(machine->GetHandPayInput()->GetChildren().empty());

    // The meters and status texts are the machine's own children, in their order of creation.
    const std::vector<VarnixInputListener*>& own = machine->GetChildren();
    const std::vector<VarnixInputListener*> texts = {
        machine->creditMeterText_.get(), machine->paidMeterText_.get(),        machine->linesText_.get(),
        machine->betPerLineText_.get(),  machine->totalBetText_.get(),         machine->winText_.get(),
        machine->statusText_.get(),      machine->freeSpinWinText_.get(),      machine->payChartCreditsText_.get(),
        machine->payChartBetText_.get(), machine->payChartTotalBetText_.get(), machine->payChartPaidText_.get()};
    // Looks for the twelve as one unbroken run at any position. Other children may come before or
    // after, but one slipped in between makes the search fail.
    auto at = std::search(own.begin(), own.end(), texts.begin(), texts.end());
    EXPECT_NE(at, own.end()) << "the twelve texts follow each other";
    // The casts give the three pointers one common type, which the braced list needs. These texts
    // and the box must not be direct children of the machine.
    for (VarnixInputListener* notOwn : {static_cast<VarnixInputListener*>(machine->amountBox_.get()),
                                        static_cast<VarnixInputListener*>(machine->balanceText_.get()),
                                        static_cast<VarnixInputListener*>(machine->handPayNameText_.get())})
        EXPECT_EQ(std::find(own.begin(), own.end(), notOwn), own.end());
}

TEST_F(VideoSlotCaseScreenTest, TextsStartWithTheirFontsColoursAndAlignments) {
    // Set before the machine is built, so the expected blue and balance do not hang on whatever
    // world the settings held.
    GetSettings()->moneyWorld = DreamWorld;
    auto machine = MakeProbe();
    const VarnixColour blue(0.0f, 120.0f / 255.0f, 232.0f / 255.0f, 1.0f);
    struct Case {
        const VarnixTextArea* area;
        VarnixRect rect;
        int alignment;
        bool red;
    };
    // The three red texts share the row at y 463; the others are blue. The half pixels belong to
    // the odd heights: 209.5 plus half of 37 puts the centre at 228, a whole pixel.
    const Case cases[] = {
        {machine->creditMeterText_.get(), Px(201, 498, 121, 32), 18, false},
        {machine->paidMeterText_.get(), Px(397, 498, 73, 32), 18, false},
        {machine->linesText_.get(), Px(651, 498, 32, 32), 18, false},
        {machine->betPerLineText_.get(), Px(734, 498, 32, 32), 18, false},
        {machine->totalBetText_.get(), Px(872, 498, 39, 32), 18, false},
        {machine->winText_.get(), Px(148, 463, 242, 32), 17, true},
        {machine->statusText_.get(), Px(289, 463, 446, 32), 18, true},
        {machine->freeSpinWinText_.get(), Px(632, 463, 242, 32), 20, true},
        {machine->payChartCreditsText_.get(), Px(267, 729, 143, 32), 18, false},
        {machine->payChartPaidText_.get(), Px(632, 729, 143, 32), 18, false},
        {machine->handPayNameText_.get(), Px(304, 209.5f, 330, 37), 17, false},
        {machine->handPayDateText_.get(), Px(611, 175.5f, 102, 25), 18, false},
        {machine->balanceText_.get(), Px(350, 270, 321, 64), 17, false},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.area, nullptr);
        ExpectRect(c.area->GetRect(), c.rect, "text");
        EXPECT_EQ(c.area->GetAlignment(), c.alignment);
        EXPECT_EQ(c.area->GetTextColour(), c.red ? VarnixColour::Red() : blue);
        EXPECT_NE(c.area->GetFont(), nullptr);
    }
    EXPECT_EQ(machine->balanceText_->GetText(), "$7,777.00");
    // The hand-pay texts use two fonts in crossed pairs: the name goes with the amount line, the
    // amount with the date. The last check keeps the name's font apart from that of the meters.
    EXPECT_EQ(machine->handPayNameText_->GetFont(), machine->handPayAmountLine_->GetFont());
    EXPECT_EQ(machine->handPayAmountText_->GetFont(), machine->handPayDateText_->GetFont());
    EXPECT_NE(machine->handPayNameText_->GetFont(), machine->creditMeterText_->GetFont());
}

TEST_F(VideoSlotCaseScreenTest, TheAmountBoxTakesWholeDollarsAndTheKeyboard) {
    // The text is set while there is no box to hold it, so the machine must keep it by itself and
    // get through loading with it. It is gone once loading ends.
    auto early = std::make_unique<CaseScreenProbe>(&host, 3);
    early->SetAmountText("12"); // typed before the box exists: the box starts with it
    early->ForceLoaded();
    ASSERT_NE(early->amountBox_, nullptr);
    EXPECT_EQ(early->GetAmountText(), "") << "loading ends on an empty insert-money panel";

    auto machine = MakeProbe();
    VarnixEditBox* box = machine->amountBox_.get();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetMaximumLength(), 8);
    EXPECT_EQ(box->GetInputMode(), EditInputMoney);
    EXPECT_EQ(box->GetCursorMode(), EditCursorBlink);
    // A click cannot select the box, so the focus it has from the start must come from the
    // machine.
    EXPECT_FALSE(box->IsMouseSelectable());
    EXPECT_TRUE(box->HasFocus());
    // (in money mode the text starts right of the "$", so only the height is fixed)
    EXPECT_NEAR(box->GetRect().y, 188.0f / 768.0f, 1e-6f);
    EXPECT_NEAR(box->GetRect().height, 64.0f / 768.0f, 1e-6f);

    machine->SetAmountText("25");
    EXPECT_EQ(box->GetText(), "25");
    EXPECT_EQ(machine->GetAmountText(), "25");
    // Enter in the box inserts what it holds.
    machine->KeyPressed(Key(OIS::KC_RETURN));
    // The release is what inserts the money; the press before it completes the key stroke. 25
    // dollars at one cent a credit give 2500 credits, and the phase moves on to ready.
    machine->KeyReleased(Key(OIS::KC_RETURN));
    EXPECT_EQ(machine->GetPhase(), PhaseReady);
    EXPECT_EQ(machine->GetCredits(), 2500);
    EXPECT_FALSE(box->HasFocus()) << "the box gives the keyboard back once the money is in";
}

TEST_F(VideoSlotCaseScreenTest, HotKeysReachTheirButtonsThroughTheGroups) {
    auto machine = MakeProbe();
    Insert(*machine, "100");
    ASSERT_EQ(machine->GetPhase(), PhaseReady);
    machine->UpdateFrame(0.016f);
    // I with the main controls on opens the insert-money dialog.
    Tap(*machine, OIS::KC_I);
    EXPECT_EQ(machine->GetPhase(), PhaseInsertMoney);
    EXPECT_EQ(machine->GetCredits(), 10000) << "the credits stay";

    // The right arrow asks for the next denomination while the panel has the keys (the amount box,
    // first in the panel, takes every key while it has the focus).
    machine->amountBox_->ReleaseFocus();
    machine->UpdateFrame(0.016f);
    machine->amountBox_->ReleaseFocus();
    Tap(*machine, OIS::KC_RIGHT);
    // The machine starts at index 0, so one step right gives 1 and the left arrow further down
    // brings it back to 0.
    EXPECT_EQ(machine->GetDenominationIndex(), 1);
    machine->amountBox_->ReleaseFocus();
    machine->UpdateFrame(0.016f);
    machine->amountBox_->ReleaseFocus();
    Tap(*machine, OIS::KC_LEFT);
    EXPECT_EQ(machine->GetDenominationIndex(), 0) << "the decrease button is reached by its key alone";

    // It has no area to click.
    SetMousePosition(0.0f, 0.0f);
    // The rectangle has no width, so no mouse position can hit the button. It exists to give the
    // left arrow something to trigger.
    EXPECT_EQ(machine->caseButtons_[VideoSlotMachine::ButtonDecreaseDenomination]->GetHitRect().width, 0.0f);
}

TEST_F(VideoSlotCaseScreenTest, TheDenominationSliderHasOneStepPerDenomination) {
    auto machine = MakeProbe();
    VarnixSnappingSliderControl* slider = machine->denominationSlider_.get();
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->GetName(), "VideoSlotSliderChangeDenomination");
    EXPECT_EQ(slider->GetStepCount(), 12);
    EXPECT_FALSE(slider->IsVertical());
    // Twelve steps have eleven gaps between them, so the 205 pixels from 391 to 596 make about
    // 18.6 pixels a step. The puck's left edge at 391 is the lower end of the range, as the
    // machine starts on the lowest denomination.
    EXPECT_NEAR(slider->GetRangeMin(), 391.0f / 1024.0f, 1e-6f);
    EXPECT_NEAR(slider->GetRangeMax(), 596.0f / 1024.0f, 1e-6f);
    ExpectRect(slider->GetPuckRect(), Px(391, 372, 34, 40), "puck");
}

TEST_F(VideoSlotCaseScreenTest, ReelStopSlidersAreSetUpOnlyInDeveloperMode) {
    {
        // The block ends this machine before the marker is created, so the two modes never meet in
        // one machine.
        auto machine = MakeProbe();
        for (int r = 0; r < 5; ++r) {
            ASSERT_NE(machine->reelStopSliders_[r], nullptr) << "always made";
            const auto& own = machine->GetChildren();
            // The slider exists but is no child of the machine, takes no input and has no name.
            // Code that uses it may rely on the pointer, but not on the slider being ready for
            // use.
            EXPECT_EQ(std::find(own.begin(), own.end(), machine->reelStopSliders_[r].get()), own.end());
            EXPECT_FALSE(machine->reelStopSliders_[r]->IsInputEnabled());
            EXPECT_TRUE(machine->reelStopSliders_[r]->GetName().empty()) << "not set up";
        }
        EXPECT_TRUE(machine->devPanelImages_[0].empty());
    }
    // The marker has to be there before the next machines load, since it is while loading that the
    // sliders are either set up or left bare.
    CreateDeveloperMarker();
    for (int rows : {3, 4}) {
        SCOPED_TRACE(rows);
        auto machine = MakeProbe(rows);
        for (int r = 0; r < 5; ++r) {
            VarnixSnappingSliderControl* slider = machine->reelStopSliders_[r].get();
            const auto& own = machine->GetChildren();
            EXPECT_NE(std::find(own.begin(), own.end(), slider), own.end());
            // Even in developer mode the sliders start without input, so being a child of the
            // machine does not mean that a slider takes clicks.
            EXPECT_FALSE(slider->IsInputEnabled());
            EXPECT_EQ(slider->GetName(), "VideoSlotReelStopSlider" + std::to_string(r + 1));
            EXPECT_EQ(slider->GetStepCount(), 32) << "one step per strip stop";
            EXPECT_TRUE(slider->IsVertical());
            // With three rows the grooves stand 151 pixels apart, at 280, 431, 582, 733 and 884.
            // With four rows they stand 129 apart, from 313 to 829, and start higher, at 35
            // instead of 61.
            const float x = rows == 3 ? 280.0f + 151.0f * r : 313.0f + 129.0f * r;
            const float top = rows == 3 ? 61.0f : 35.0f;
            ExpectRect(slider->GetGrooveRect(), Px(x, top, 14, 390), "groove");
            // The range ends 18 pixels above the bottom of the groove. With three rows that is 61
            // plus 372, or 433, while the groove reaches down to 451.
            EXPECT_NEAR(slider->GetRangeMax(), (top + 372.0f) / 768.0f, 1e-6f);
            EXPECT_EQ(machine->reelStopLabels_[r]->GetAlignment(), 18);
        }
        EXPECT_EQ(machine->devPanelImages_[0], "DevelopmentTools/VarnixDevelopmentOptions.jpg");
        EXPECT_EQ(machine->devPanelImages_[1], "DevelopmentTools/CheckMark.png");
    }
}

TEST_F(VideoSlotCaseScreenTest, TheCoinSprayMovieOpensStoppedAndPlaysForATopJackpot) {
    ScriptedMovieDecoder* decoder = nullptr;
    // Installed before the machine is made, because the movie is opened while it loads. The raw
    // pointer only watches the decoder; ownership goes out with the return value, so it may be
    // used just as long as the movie keeps the decoder.
    Platform::SetMovieDecoderFactory([&decoder]() {
        auto made = std::make_unique<ScriptedMovieDecoder>(30, 64, 48);
        decoder = made.get();
        return made;
    });
    auto machine = MakeProbe();
    ASSERT_NE(decoder, nullptr);
    EXPECT_EQ(decoder->openedPath, "../../Slots/Shared/Gfx/CoinSpray.bik");
    EXPECT_TRUE(decoder->openedWithAlpha);
    EXPECT_EQ(machine->coinSprayMovie_->GetTextureName(), "JackpotBink");
    EXPECT_FALSE(machine->IsCoinSprayPlaying());

    Insert(*machine, "100");
    // A wild in the middle of all five reels. One line at one credit is enough for the jackpot,
    // and EvaluateSpin reads the cells as they stand, with no spin needed.
    machine->SetCells(
        {{Blank, Wild, Blank}, {Blank, Wild, Blank}, {Blank, Wild, Blank}, {Blank, Wild, Blank}, {Blank, Wild, Blank}});
    machine->SetBet(1, 1);
    machine->EvaluateSpin(true, true);
    EXPECT_TRUE(machine->IsCoinSprayPlaying());
    EXPECT_EQ(machine->GetCoinSprayStartCount(), 1);
    draw.BeginFrame();
    machine->DrawJackpotVideo();
    // The quad is found by the texture name the movie was given, so a renamed texture would fail
    // here even with the picture still drawn.
    ASSERT_EQ(draw.CountQuads("JackpotBink"), 1);
    // The factory refers to a local variable of this test, so it must not stay installed after the
    // test ends.
    Platform::SetMovieDecoderFactory(nullptr);
}

TEST_F(VideoSlotCaseScreenTest, AMissingCoinSprayMovieNeverPlays) {
    auto machine = MakeProbe();
    Insert(*machine, "100");
    machine->SetCells(
        {{Blank, Wild, Blank}, {Blank, Wild, Blank}, {Blank, Wild, Blank}, {Blank, Wild, Blank}, {Blank, Wild, Blank}});
    machine->SetBet(1, 1);
    machine->EvaluateSpin(true, true);
    // The count goes up when the machine asks for the movie, not when it plays, so it reaches 1
    // here as well. To learn whether anything is on screen, use IsCoinSprayPlaying.
    EXPECT_EQ(machine->GetCoinSprayStartCount(), 1) << "it was asked to play";
    EXPECT_FALSE(machine->IsCoinSprayPlaying());
    draw.BeginFrame();
    machine->DrawJackpotVideo();
    // Drawing without a movie must still be possible and leave no quad behind, as the jackpot
    // itself goes on without the picture.
    EXPECT_EQ(draw.CountQuads("JackpotBink"), 0);
}

TEST_F(VideoSlotCaseScreenTest, ReleasingTheControlsTakesThemOutOfEveryGroup) {
    auto machine = MakeProbe();
    // Called while the machine is still alive, so its lists can be looked at afterwards. They hold
    // plain pointers to the controls, and an entry left behind would point at a destroyed object.
    machine->Shutdown();
    EXPECT_EQ(machine->amountBox_, nullptr);
    EXPECT_EQ(machine->caseButtons_[VideoSlotMachine::ButtonPlay], nullptr);
    EXPECT_EQ(machine->coinSprayMovie_, nullptr);
    EXPECT_TRUE(machine->GetChildren().empty());
    // The focused box is kept in one place for all boxes, outside any machine. Had it not been
    // cleared, it would still point at the amount box just destroyed.
    EXPECT_EQ(VarnixEditBox::GetFocusedBox(), nullptr);
}

} // namespace
