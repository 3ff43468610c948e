// Button states, callbacks, the collect key and the developer panel of a video machine.
#include "slots/video/VideoSlotMachine.h"

#include "engine/TextAreaRegistry.h"
#include "engine/VarnixSnappingSliderControl.h"
#include "engine/VarnixUtilities.h"
#include "platform/Log.h"
#include "slots/common/SlotMachineButtonCallbacks.h"
#include "slots/video/EngineTestMachine.h"
#include "engine/RecordingDrawManager.h"

#include <gtest/gtest.h>

namespace {

using namespace EngineTest;

// A keyboard that never reports a key as down and has nothing to type. Its modifier mask is the
// one thing that changes, so a Shift combination succeeds here only if the machine asks for the
// modifiers and takes the key itself from the event.
class ShiftKeyboard : public OIS::Keyboard {
public:
    ShiftKeyboard() : OIS::Keyboard("ShiftKeyboard", true, 0, nullptr) {}
    bool isKeyDown(OIS::KeyCode) const override { return false; }
    const std::string& getAsString(OIS::KeyCode) override {
        // The caller gets a reference, so the string has to outlive the call; a plain local would
        // leave it dangling.
        static const std::string none;
        return none;
    }
    void copyKeyStates(char[256]) const override {}
    void setBuffered(bool) override {}
    void capture() override {}
    OIS::Interface* queryInterface(OIS::Interface::IType) override { return nullptr; }
    void _initialize() override {}
    // Overwrites the whole mask rather than one bit, and the setting stays until the next call. A
    // test that sets Shift once therefore has it held for all the key events that follow.
    void SetShift(bool down) { mModifiers = down ? static_cast<unsigned>(Shift) : 0u; }
};

// Builds an event with just the fields the callbacks are tested on. The defaults leave the control
// name empty and the key 0, which suits callbacks that act on the event code alone.
GUIEvent Event(int code, const std::string& name = "", int key = 0) {
    GUIEvent e;
    e.eventCode = code;
    e.controlName = name;
    e.keyCode = key;
    return e;
}

class VideoSlotButtonsTest : public EngineFixture {
protected:
    // Read fills this by position, so the order of the fields must match the order of the calls
    // there. A swapped pair would still compile, as they are all bool.
    struct States {
        bool maxBet, cashOut, payCharts, selectLines, betOne, play, navigation, panel;
    };
    // Takes a copy of the answers at one moment, so the states before and after a change on the
    // host can be held side by side.
    static States Read(EngineTestMachine& m) {
        return {
            m.IsMaxBetEnabled(), m.IsCashOutEnabled(), m.IsPayChartsEnabled(),          m.IsSelectLinesEnabled(),
            m.IsBetOneEnabled(), m.IsPlayEnabled(),    m.IsPayChartNavigationEnabled(), m.IsInsertMoneyPanelEnabled()};
    }
};

TEST_F(VideoSlotButtonsTest, WithTheMenuOpenEveryButtonIsInactive) {
    auto machine = MakeMachine();
    Insert(*machine, "100");
    machine->SetBet(1, 25);
    const States open = Read(*machine);
    // Navigation and panel are left out because they are off on the reel screen once money is in,
    // menu or no menu.
    EXPECT_TRUE(open.maxBet && open.cashOut && open.payCharts && open.selectLines && open.betOne && open.play);
    host.menuOpen = true;
    const States closed = Read(*machine);
    EXPECT_FALSE(closed.maxBet || closed.cashOut || closed.payCharts || closed.selectLines || closed.betOne ||
                 closed.play || closed.navigation || closed.panel);
    // The dialog is opened while the menu still covers the machine. The command takes effect, but
    // the panel reports itself enabled only after the menu closes, which shows that the menu is
    // asked about at each query and not stored with the phase.
    machine->DoCommand(CommandInsertMoneyDialog);
    EXPECT_FALSE(machine->IsInsertMoneyPanelEnabled());
    host.menuOpen = false;
    EXPECT_TRUE(machine->IsInsertMoneyPanelEnabled());
}

TEST_F(VideoSlotButtonsTest, MaxBetNeedsEveryLineAtTheTopBet) {
    auto machine = MakeMachine();
    Insert(*machine, "1");
    machine->SetBet(1, 25);
    // The full bet is 25 lines times 5 credits, or 125, so 124 is one credit short and 125 is
    // exactly enough.
    machine->SetCredits(124);
    EXPECT_FALSE(machine->IsMaxBetEnabled());
    EXPECT_FALSE(machine->CanBetMax());
    EXPECT_TRUE(machine->IsBetOneEnabled()) << "bet one needs 2 credits";
    machine->SetCredits(125);
    EXPECT_TRUE(machine->IsMaxBetEnabled());
    EXPECT_TRUE(machine->CanBetMax());
    machine->SetCredits(1);
    EXPECT_FALSE(machine->IsBetOneEnabled());
}

// A finished win lifts the credit check: 0 credits pass here, while 1 credit is refused in the
// test above. An uncollected win of 5 blocks the button again, so the pending amount counts for
// more than the phase.
TEST_F(VideoSlotButtonsTest, BetOneStaysActiveAfterAWinEvenWithoutCredits) {
    auto machine = MakeMachine();
    machine->SetPhaseForTest(PhaseShowingWin);
    machine->SetCredits(0);
    EXPECT_TRUE(machine->IsBetOneEnabled());
    EXPECT_TRUE(machine->CanBetOne());
    machine->SetPending(5);
    EXPECT_FALSE(machine->IsBetOneEnabled());
}

TEST_F(VideoSlotButtonsTest, PayChartNavigationOnlyOnTheChartScreen) {
    auto machine = MakeMachine();
    Insert(*machine, "1");
    EXPECT_FALSE(machine->IsPayChartNavigationEnabled());
    // The chart screen swaps one set of buttons for another: navigation comes on as the charts
    // button goes off, and leaving the screen turns navigation off again.
    machine->DoCommand(CommandPayCharts);
    EXPECT_TRUE(machine->IsPayChartNavigationEnabled());
    EXPECT_FALSE(machine->IsPayChartsEnabled()) << "the charts button belongs to the reel screen";
    machine->DoCommand(CommandExitPayCharts);
    EXPECT_FALSE(machine->IsPayChartNavigationEnabled());
}

TEST_F(VideoSlotButtonsTest, PayChartsAreOffWhileSpinningOrShowingATrigger) {
    auto machine = MakeMachine();
    Insert(*machine, "100");
    // The phases are forced one after another on the same machine, so each answer must come from
    // the current phase. The return to PhaseReady afterwards shows that the credits were never
    // what held the button off.
    for (int phase : {PhaseSpinning, PhaseFreeSpinsTriggered, PhaseInGameBonusTriggered, PhaseBonusGameTriggered}) {
        machine->SetPhaseForTest(phase);
        EXPECT_FALSE(machine->IsPayChartsEnabled()) << phase;
    }
    machine->SetPhaseForTest(PhaseReady);
    EXPECT_TRUE(machine->IsPayChartsEnabled());
    machine->SetPhaseForTest(PhaseInGameBonus);
    EXPECT_FALSE(machine->CanUsePayCharts());
}

TEST_F(VideoSlotButtonsTest, MenuNotificationsFollowTheMachine) {
    auto machine = MakeMachine();
    // The notifications go out while the machine is stepped, so each change below needs a step
    // before the host's record is read.
    Step(*machine, 16);
    // back() on an empty vector is undefined, hence an assertion that stops the test here instead
    // of an expectation.
    ASSERT_FALSE(host.Arguments(GameEventEnableMenu).empty());
    EXPECT_EQ(host.Arguments(GameEventEnableMenu).back(), 0) << "insert-money panel: menu off";
    EXPECT_EQ(host.Arguments(GameEventShowMenu).back(), 1);
    Insert(*machine, "1");
    Step(*machine, 16);
    EXPECT_EQ(host.Arguments(GameEventEnableMenu).back(), 1);
    machine->DoCommand(CommandPayCharts);
    Step(*machine, 16);
    EXPECT_EQ(host.Arguments(GameEventShowMenu).back(), 0);
}

// Walks the index through both ends of the range. Quarter is 4 and one increase gives 5; one
// hundred dollars is 11, where a further increase stays at 11; a penny is 0, where a decrease
// stays at 0. An unknown name changes nothing.
TEST_F(VideoSlotButtonsTest, DenominationCallbackPicksByNameOrStepsAndClamps) {
    auto machine = MakeMachine();
    DenominationButtonCallback(machine.get(), Event(GUIEventClicked, "VideoSlotButtonDenomQuarter"));
    EXPECT_EQ(machine->GetDenominationIndex(), 4);
    DenominationButtonCallback(machine.get(), Event(GUIEventClicked, "VideoSlotButtonIncreaseDenomination"));
    EXPECT_EQ(machine->GetDenominationIndex(), 5);
    DenominationButtonCallback(machine.get(), Event(GUIEventClicked, "VideoSlotButtonDenomOneHundredDollars"));
    DenominationButtonCallback(machine.get(), Event(GUIEventClicked, "VideoSlotButtonIncreaseDenomination"));
    EXPECT_EQ(machine->GetDenominationIndex(), 11);
    DenominationButtonCallback(machine.get(), Event(GUIEventClicked, "SomethingElse"));
    EXPECT_EQ(machine->GetDenominationIndex(), 11);
    DenominationButtonCallback(machine.get(), Event(GUIEventClicked, "VideoSlotButtonDenomPenny"));
    DenominationButtonCallback(machine.get(), Event(GUIEventClicked, "VideoSlotButtonDecreaseDenomination"));
    EXPECT_EQ(machine->GetDenominationIndex(), 0);
    DenominationButtonCallback(machine.get(), Event(GUIEventLeftPressed, "VideoSlotButtonDenomDime"));
    EXPECT_EQ(machine->GetDenominationIndex(), 0) << "only clicks count";
}

TEST_F(VideoSlotButtonsTest, ButtonCallbacksIssueTheirCommandsOnClickOnly) {
    auto machine = MakeMachine();
    machine->SetAmountText("3");
    // The amount box acts on the release of a key, unlike the buttons, which act on a click. The
    // press alone must leave the machine in the insert-money phase.
    AmountBoxCallback(machine.get(), Event(GUIEventKeyPressed));
    EXPECT_EQ(machine->GetPhase(), PhaseInsertMoney);
    AmountBoxCallback(machine.get(), Event(GUIEventKeyReleased)); // Enter in the box
    // Three dollars at one cent a credit make 300 credits.
    EXPECT_EQ(machine->GetCredits(), 300);
    SelectLinesButtonCallback(machine.get(), Event(GUIEventClicked));
    BetOneButtonCallback(machine.get(), Event(GUIEventClicked));
    EXPECT_EQ(machine->GetLinesPlayed(), 1);
    EXPECT_EQ(machine->GetBetPerLine(), 1);
    // A right click is a different event code from a click, so the phase must stay at ready. The
    // same callback with GUIEventClicked then starts the spin, which proves the credits and the
    // bet were in order all along.
    PlayButtonCallback(machine.get(), Event(GUIEventRightClicked));
    EXPECT_EQ(machine->GetPhase(), PhaseReady);
    PlayButtonCallback(machine.get(), Event(GUIEventClicked));
    EXPECT_EQ(machine->GetPhase(), PhaseSpinning);
}

TEST_F(VideoSlotButtonsTest, FreeSpinInputPlaysOnAnyReleaseAndOutcomeKeysOnlyChoose) {
    CreateDeveloperMarker();
    auto machine = MakeMachine();
    // One scatter among 32 stops, on a strip shared by the reels. Stopping all five at 0 lines the
    // scatters up, and that result starts the free spins without any luck involved.
    std::vector<int32_t> strip(32, Blank);
    strip[0] = Scatter;
    machine->SetStrips(strip);
    Insert(*machine, "100");
    machine->SetBet(1, 25);
    // The stops are queued before the play command, because the spin it starts is the one meant to
    // use them.
    machine->scriptedStops.push_back({0, 0, 0, 0, 0});
    machine->DoCommand(CommandPlay);
    ASSERT_TRUE(RunUntil(*machine, [&] { return machine->IsInFreeSpins(); }));
    ASSERT_EQ(machine->GetPhase(), PhaseShowingWin);
    FreeSpinInputCallback(machine.get(), Event(GUIEventKeyReleased, "FreeSpinInputHandler", OIS::KC_4));
    EXPECT_EQ(machine->GetForcedOutcome(), OIS::KC_4);
    EXPECT_EQ(machine->GetPhase(), PhaseShowingWin) << "the outcome key does not spin";
    // Moving the mouse is input too, but not a release. If it counted, the next free spin would
    // start as soon as the player touched the mouse.
    FreeSpinInputCallback(machine.get(), Event(GUIEventMouseMoved, "FreeSpinInputHandler"));
    EXPECT_EQ(machine->GetPhase(), PhaseShowingWin);
    FreeSpinInputCallback(machine.get(), Event(GUIEventLeftReleased, "FreeSpinInputHandler"));
    EXPECT_EQ(machine->GetPhase(), PhaseSpinning);
    EXPECT_EQ(machine->GetFreeSpinsLeft(), 2);
}

TEST_F(VideoSlotButtonsTest, TheCollectKeyCollectsThenClearsTheShownWin) {
    auto machine = MakeMachine();
    Insert(*machine, "10");
    machine->SetBet(1, 25);
    // The win is set before EvaluateSpin, which is called directly, so there is a win to collect
    // without turning the reels.
    machine->injectedWin = 500;
    machine->EvaluateSpin(true, true);
    ASSERT_TRUE(machine->CanCollect());
    // The same key does two jobs, chosen by what is pending. The first release moves the 500 out
    // of the pending win and keeps the win on show; the second finds nothing to collect and clears
    // the wins and the paid meter, which brings the machine back to ready.
    EXPECT_TRUE(machine->KeyReleased(OIS::KeyEvent(nullptr, OIS::KC_Z, 0)));
    EXPECT_EQ(machine->GetPendingWin(), 0);
    EXPECT_EQ(machine->GetPhase(), PhaseShowingWin);
    EXPECT_TRUE(machine->KeyReleased(OIS::KeyEvent(nullptr, OIS::KC_Z, 0)));
    EXPECT_EQ(machine->GetPhase(), PhaseReady);
    EXPECT_TRUE(machine->GetWins().empty());
    EXPECT_EQ(machine->GetPaidMeter(), 0);
    EXPECT_FALSE(machine->KeyReleased(OIS::KeyEvent(nullptr, OIS::KC_F8, 0))) << "nothing took F8";
}

TEST_F(VideoSlotButtonsTest, DeveloperPanelTogglesWithShiftGraveAndItsBoxesWithTheLeftButton) {
    CreateDeveloperMarker();
    // Declared ahead of the machine, which holds a pointer to it. Locals are destroyed in reverse
    // order, so the keyboard outlives the machine.
    ShiftKeyboard keyboard;
    auto machine = MakeMachine(3, &keyboard);
    Insert(*machine, "100"); // while the insert-money panel is open its amount box has the keys
    machine->KeyReleased(OIS::KeyEvent(nullptr, OIS::KC_GRAVE, 0));
    EXPECT_FALSE(machine->IsDevPanelShown()) << "grave alone does nothing";
    keyboard.SetShift(true);
    EXPECT_TRUE(machine->KeyReleased(OIS::KeyEvent(nullptr, OIS::KC_GRAVE, 0)));
    EXPECT_TRUE(machine->IsDevPanelShown());
    EXPECT_FALSE(stats.IsVisible()) << "the statistics windows make way for the panel";

    // The event carries this untouched state throughout. The machine must be hit-testing against
    // the position given to SetMousePosition, since that alone changes between the clicks.
    OIS::MouseState state;
    SetMousePosition(185.0f / 1024.0f, 649.0f / 768.0f); // the insta-spin box
    EXPECT_TRUE(machine->MouseReleased(OIS::MouseEvent(nullptr, state), OIS::MB_Right));
    EXPECT_FALSE(machine->IsInstaSpin()) << "a right release is swallowed without a toggle";
    machine->MouseReleased(OIS::MouseEvent(nullptr, state), OIS::MB_Left);
    EXPECT_TRUE(machine->IsInstaSpin());
    SetMousePosition(185.0f / 1024.0f, 715.0f / 768.0f); // step stops
    machine->MouseReleased(OIS::MouseEvent(nullptr, state), OIS::MB_Left);
    EXPECT_TRUE(machine->IsStepStops());
    // A point away from the boxes. The left release must leave the earlier choices as they are and
    // switch on nothing new.
    SetMousePosition(0.1f, 0.1f);
    machine->MouseReleased(OIS::MouseEvent(nullptr, state), OIS::MB_Left);
    EXPECT_TRUE(machine->IsInstaSpin());
    EXPECT_FALSE(machine->IsFeaturesOff());

    machine->KeyReleased(OIS::KeyEvent(nullptr, OIS::KC_GRAVE, 0));
    EXPECT_FALSE(machine->IsDevPanelShown());
    EXPECT_TRUE(stats.IsVisible());
    SetMousePosition(0.0f, 0.0f);
}

// The developer panel opened over the machine withdraws a text check the machine asked for (its win
// on show): the check would measure the panel. Hidden again, it withdraws nothing.
TEST_F(VideoSlotButtonsTest, OpeningTheDeveloperPanelWithdrawsTheTextCheckAskedFor) {
    CreateDeveloperMarker();
    ShiftKeyboard keyboard;
    auto machine = MakeMachine(3, &keyboard);
    machine->ForceLoaded();
    // The registry is reached through static calls and so outlives this machine. Taking requests
    // is switched on here and off again at the end of the test.
    TextAreaRegistry::SetTakingRequests(true);
    ASSERT_TRUE(TextAreaRegistry::Request("win shown"));
    // The counter may already hold withdrawals from earlier tests, so the checks compare against
    // this value and not against 0.
    const uint32_t before = TextAreaRegistry::Withdrawals();
    keyboard.SetShift(true);
    machine->KeyReleased(OIS::KeyEvent(nullptr, OIS::KC_GRAVE, 0));
    ASSERT_TRUE(machine->IsDevPanelShown());
    EXPECT_EQ(TextAreaRegistry::Withdrawals(), before + 1);
    std::string what;
    EXPECT_FALSE(TextAreaRegistry::TakeRequest(what)) << what;
    machine->KeyReleased(OIS::KeyEvent(nullptr, OIS::KC_GRAVE, 0));
    ASSERT_FALSE(machine->IsDevPanelShown());
    EXPECT_EQ(TextAreaRegistry::Withdrawals(), before + 1);
    // The same text is accepted a second time, so a withdrawn request is not remembered as already
    // made. The call after this one takes it out again, which leaves nothing waiting in the
    // registry.
    EXPECT_TRUE(TextAreaRegistry::Request("win shown")) << "the win may be asked for again";
    TextAreaRegistry::TakeRequest(what);
    TextAreaRegistry::SetTakingRequests(false);
}

TEST_F(VideoSlotButtonsTest, TheDeveloperPanelWorksOverABonusRoundsInputPanel) {
    CreateDeveloperMarker();
    ShiftKeyboard keyboard;
    auto machine = MakeMachine(3, &keyboard);
    machine->ForceLoaded();
    machine->OpenBonusInputPanel();
    std::string log;
    // The sink writes into a local string by reference, so the old sink has to be put back before
    // that string goes out of scope.
    const Platform::LogSink old = Platform::SetLogSink([&log](const std::string& line) { log += line + "\n"; });
    OIS::MouseState state;
    SetMousePosition(0.5f, 0.5f);
    EXPECT_TRUE(machine->MouseReleased(OIS::MouseEvent(nullptr, state), OIS::MB_Left));
    ASSERT_EQ(machine->bonusInputs, 1) << "the panel takes a click while the developer panel is hidden";

    keyboard.SetShift(true);
    EXPECT_TRUE(machine->KeyReleased(OIS::KeyEvent(nullptr, OIS::KC_GRAVE, 0)));
    EXPECT_TRUE(machine->IsDevPanelShown());
    SetMousePosition(185.0f / 1024.0f, 649.0f / 768.0f); // the insta-spin box
    machine->MouseReleased(OIS::MouseEvent(nullptr, state), OIS::MB_Left);
    EXPECT_TRUE(machine->IsInstaSpin());
    SetMousePosition(0.5f, 0.5f); // off the boxes: the bonus round still has its clicks
    machine->MouseReleased(OIS::MouseEvent(nullptr, state), OIS::MB_Left);
    // Two clicks were made since the count stood at 1, yet it has risen by one: the click on the
    // box was kept by the developer panel, and only the click beside the boxes went through to the
    // bonus round.
    EXPECT_EQ(machine->bonusInputs, 2);
    EXPECT_TRUE(machine->IsInstaSpin());
    EXPECT_TRUE(machine->KeyReleased(OIS::KeyEvent(nullptr, OIS::KC_GRAVE, 0)));
    EXPECT_FALSE(machine->IsDevPanelShown());
    EXPECT_EQ(machine->bonusInputs, 2) << "Shift+` never reaches the bonus round";
    Platform::SetLogSink(old);
    // Shown, the panel says where each reel's slider stands (the step before the reel's row-1 stop).
    std::string sliders;
    // Joins the five steps with leading spaces to match the log text. Steps 1 to 5 in order would
    // give " 1 2 3 4 5", and the newline in the search keeps a longer last number from matching.
    for (int r = 0; r < 5; ++r) {
        ASSERT_NE(machine->GetReelStopSlider(r), nullptr) << r;
        sliders += " " + std::to_string(machine->GetReelStopSlider(r)->GetStep());
    }
    EXPECT_NE(log.find("Dev Mode: developer panel shown, sliders at" + sliders + "\n"), std::string::npos)
        << sliders << "\n" << log;
    EXPECT_NE(log.find("Dev Mode: insta-spin on"), std::string::npos) << log;
    EXPECT_NE(log.find("Dev Mode: developer panel hidden"), std::string::npos) << log;
    SetMousePosition(0.0f, 0.0f);
}

// The insta-spin switched on, by a test or by the panel's box, ends a screen shake under way: a shake
// draws its offsets from the game's generator every frame, ahead of what the insta-spin then plays.
TEST_F(VideoSlotButtonsTest, SwitchingTheInstaSpinOnEndsAScreenShake) {
    CreateDeveloperMarker();
    // Never handed to the machine, which must find it through shared state. It is declared first
    // and so outlives the machine.
    RecordingDrawManager draw;
    ShiftKeyboard keyboard;
    auto machine = MakeMachine(3, &keyboard);
    draw.StartScreenShake(1500, 0.001f);
    machine->SetInstaSpin(false);
    EXPECT_TRUE(draw.IsShaking()) << "switched off, it leaves the shake alone";
    machine->SetInstaSpin(true);
    EXPECT_FALSE(draw.IsShaking());

    // Back to off before the second half, because the box toggles: with the insta-spin still on,
    // the click below would switch it off and prove nothing about the shake.
    machine->SetInstaSpin(false);
    draw.StartScreenShake(1500, 0.001f);
    keyboard.SetShift(true);
    ASSERT_TRUE(machine->KeyReleased(OIS::KeyEvent(nullptr, OIS::KC_GRAVE, 0)));
    ASSERT_TRUE(machine->IsDevPanelShown());
    OIS::MouseState state;
    SetMousePosition(185.0f / 1024.0f, 649.0f / 768.0f); // the insta-spin box
    machine->MouseReleased(OIS::MouseEvent(nullptr, state), OIS::MB_Left);
    EXPECT_TRUE(machine->IsInstaSpin());
    EXPECT_FALSE(draw.IsShaking());
    SetMousePosition(0.0f, 0.0f);
}

TEST_F(VideoSlotButtonsTest, WithoutTheMarkerShiftGraveDoesNothing) {
    ShiftKeyboard keyboard;
    keyboard.SetShift(true);
    auto machine = MakeMachine(3, &keyboard);
    // Shift is held and the key is the right one, so the absent developer marker is all that keeps
    // the panel hidden.
    machine->KeyReleased(OIS::KeyEvent(nullptr, OIS::KC_GRAVE, 0));
    EXPECT_FALSE(machine->IsDevPanelShown());
}

TEST_F(VideoSlotButtonsTest, FeaturesOffPaysOnlyTheLinesAndScattersOfATriggeringSpin) {
    CreateDeveloperMarker();
    auto machine = MakeMachine();
    std::vector<int32_t> strip(32, Blank);
    strip[0] = Scatter;
    machine->SetStrips(strip);
    Insert(*machine, "100");
    machine->SetBet(1, 25);
    // The strip and stops are those that start free spins in the test further up. With the
    // features off the same spin must end as an ordinary win.
    machine->SetFeaturesOff(true);
    machine->scriptedStops.push_back({0, 0, 0, 0, 0});
    machine->DoCommand(CommandPlay);
    ASSERT_TRUE(RunUntil(*machine, [&] { return machine->GetPhase() != PhaseSpinning; }));
    EXPECT_EQ(machine->GetPhase(), PhaseShowingWin);
    EXPECT_FALSE(machine->IsInFreeSpins());
    // The scatters pay 50 times the total bet. One credit on each of 25 lines is 25, so 1250 is
    // pending.
    EXPECT_EQ(machine->GetPendingWin(), 50 * 25);
    Step(*machine, 30000);
    EXPECT_EQ(machine->GetPhase(), PhaseShowingWin) << "no repeat option: the machine waits";
}

} // namespace
