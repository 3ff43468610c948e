// The achievements introduction over a machine, as the shell runs them: the viewer that owns the
// introduction hears the mouse and the keys before the machine does (it comes earlier in the
// shell's listeners), so while the introduction shows, a click on its Close or Escape closes it and
// the machine below hears neither; once it has gone, the machine hears everything again.
#include "app/GameShell.h"

#include "engine/GameIds.h"
#include "engine/RecordingDrawManager.h"
#include "engine/VarnixGameClass.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"
#include "platform/Cursor.h"
#include "platform/Log.h"
#include "platform/MessageBox.h"
#include "platform/TestSoundDevice.h"
#include "progress/AchievementsViewer.h"
#include "support/TempGameRoot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Viewer = AchievementsViewer;
using Fade = AchievementsViewer::FadePhase;

// A loaded machine (Tessivar's id, a game with achievements) that notes the input it hears.
class ListeningMachine : public VarnixGameClass {
public:
    explicit ListeningMachine(VarnixGameEventListener* host) : VarnixGameClass(host, nullptr, nullptr, nullptr) {}
    int32_t GetGameId() override { return 263; }
    int32_t GetLoadProgress() override { return 100; }
    bool MousePressed(const OIS::MouseEvent&, OIS::MouseButtonID) override {
        heard.push_back("press");
        return true;
    }
    bool MouseReleased(const OIS::MouseEvent&, OIS::MouseButtonID) override {
        heard.push_back("release");
        return true;
    }
    bool KeyPressed(const OIS::KeyEvent& e) override {
        heard.push_back("key " + std::to_string(static_cast<int>(e.key)));
        return true;
    }
    bool KeyReleased(const OIS::KeyEvent&) override { return true; }

    std::vector<std::string> heard;
};

class AchievementsIntroInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::SetTestClock(50000);
        oldSink_ = Platform::SetLogSink([this](const std::string& line) { log.push_back(line); });
        StartAudioOn(std::make_unique<Platform::TestSoundDevice>());
        SetMousePosition(0.5f, 0.5f);
        shell.StartUp([this] {
            auto machine = std::make_unique<ListeningMachine>(&shell);
            machine_ = machine.get();
            return machine;
        });
    }
    void TearDown() override {
        shell.ShutDown();
        Platform::TakeShownMessageBoxes();
        StopAudio();
        Platform::SetSystemCursorVisible(true);
        Platform::SetLogSink(oldSink_);
        Platform::ClearTestClock();
        SetMousePosition(0.0f, 0.0f);
    }
    void Frame() {
        Platform::AdvanceTestClock(20);
        shell.FrameStarted(0.02f);
        shell.FrameEnded();
    }
    // Frames until the introduction is up and takes clicks (the drop-down menu asks for it in the
    // machine's first frame).
    bool IntroduceTheMachine() {
        for (int i = 0; i < 100 && Viewer::GetInstance()->GetIntroPhase() != Fade::Shown; ++i)
            Frame();
        return Viewer::GetInstance()->GetIntroPhase() == Fade::Shown;
    }
    size_t Logged(const std::string& line) const {
        return static_cast<size_t>(std::count(log.begin(), log.end(), line));
    }
    void MoveTo(VarnixPoint pixels) {
        shell.OnMouseMoved(OIS::MouseEvent(nullptr, mouse_), pixels.x / PixelBasisWidth, pixels.y / PixelBasisHeight);
    }
    void Click() {
        shell.OnMousePressed(OIS::MouseEvent(nullptr, mouse_), OIS::MB_Left);
        shell.OnMouseReleased(OIS::MouseEvent(nullptr, mouse_), OIS::MB_Left);
    }
    void Press(OIS::KeyCode key) {
        shell.OnKeyPressed(OIS::KeyEvent(nullptr, key, 0));
        shell.OnKeyReleased(OIS::KeyEvent(nullptr, key, 0));
    }

    TempGameRoot root;
    RecordingDrawManager draw;
    GameShell shell{nullptr, nullptr, nullptr};
    ListeningMachine* machine_ = nullptr;
    std::vector<std::string> log;

private:
    Platform::LogSink oldSink_;
    OIS::MouseState mouse_;
};

const VarnixPoint IntroClose{Viewer::IntroCloseRect.x + Viewer::IntroCloseRect.width / 2.0f,
                             Viewer::IntroCloseRect.y + Viewer::IntroCloseRect.height / 2.0f};

} // namespace

TEST_F(AchievementsIntroInputTest, TheViewerHearsTheInputBeforeTheMachine) {
    const auto& listeners = shell.GetListeners();
    const auto viewer = std::find(listeners.begin(), listeners.end(), Viewer::GetInstance());
    const auto machine = std::find(listeners.begin(), listeners.end(), machine_);
    ASSERT_NE(viewer, listeners.end());
    ASSERT_NE(machine, listeners.end());
    EXPECT_LT(viewer, machine);
}

TEST_F(AchievementsIntroInputTest, OtherClicksAndKeysLeaveTheIntroUpAndTheMachineHearsNone) {
    ASSERT_TRUE(IntroduceTheMachine());
    // A click anywhere else and any other key leave it up, and the machine hears none of them.
    MoveTo(VarnixPoint{512.0f, 254.0f});
    Click();
    Press(OIS::KC_SPACE);
    Frame();
    EXPECT_EQ(Viewer::GetInstance()->GetIntroPhase(), Fade::Shown);
    EXPECT_TRUE(machine_->heard.empty());
    EXPECT_EQ(Logged(Viewer::IntroClosedLogLine), 0u);
}

struct CloseWay {
    const char* name;
    bool escape; // else a click on Close
};

void PrintTo(const CloseWay& way, std::ostream* os) {
    *os << way.name;
}

class AchievementsIntroCloseTest : public AchievementsIntroInputTest, public ::testing::WithParamInterface<CloseWay> {};

TEST_P(AchievementsIntroCloseTest, ItClosesTheIntroAndTheMachineHearsNothingUntilItHasGone) {
    ASSERT_TRUE(IntroduceTheMachine());
    if (GetParam().escape) {
        Press(OIS::KC_ESCAPE);
    } else {
        MoveTo(IntroClose);
        Frame(); // the button sees the pointer over it
        Click();
    }
    EXPECT_EQ(Viewer::GetInstance()->GetIntroPhase(), Fade::FadingOut);
    EXPECT_TRUE(machine_->heard.empty());
    for (int i = 0; i < 50 && Viewer::GetInstance()->IsShowing(); ++i)
        Frame();
    EXPECT_FALSE(Viewer::GetInstance()->IsShowing());
    EXPECT_EQ(Logged(Viewer::IntroClosedLogLine), 1u);

    // Gone, it leaves the input to the machine.
    Press(OIS::KC_SPACE);
    MoveTo(VarnixPoint{512.0f, 600.0f});
    Click();
    EXPECT_EQ(machine_->heard,
              (std::vector<std::string>{"key " + std::to_string(static_cast<int>(OIS::KC_SPACE)), "press", "release"}));
}

INSTANTIATE_TEST_SUITE_P(Ways, AchievementsIntroCloseTest,
                         ::testing::Values(CloseWay{"Escape", true}, CloseWay{"ClickOnClose", false}),
                         [](const ::testing::TestParamInfo<CloseWay>& way) { return std::string(way.param.name); });
