/*
 * Checks that the system cursor's visibility is a plain state, remembered with or without a
 * window, and that a registered X11 window follows it. The same hide and show sequences run first
 * without a window and then on a real one, with XFIXES allowed and forbidden. The fixture collects
 * the log lines, because X errors show up there. The window tests are built only where the Xlib
 * header exists and skip themselves without a display.
 */
#include "platform/Cursor.h"

#include "platform/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#if __has_include(<X11/Xlib.h>)
#include <X11/Xlib.h>
#define VARNIX_TEST_HAS_XLIB 1
#endif

namespace {

class SystemCursorTest : public ::testing::Test {
protected:
    void SetUp() override {
        oldSink = Platform::SetLogSink([this](const std::string& line) { log.push_back(line); });
    }
    void TearDown() override {
        // The window is unregistered first, because the test's own window is already destroyed by
        // now and the calls below must not be applied to it.
        Platform::SetCursorWindow(0);
        Platform::SetSystemCursorVisible(true);
        Platform::SetCursorAllowXFixes(true);
        // The sink captures this fixture, so it has to be replaced before the fixture goes away.
        Platform::SetLogSink(oldSink);
    }

    std::vector<std::string> log;
    Platform::LogSink oldSink;
};

// Hide and show sequences and the state each leaves.
void RunStateSequences() {
    const struct {
        std::vector<bool> calls;
        bool visible;
    } cases[] = {
        {{false, false, true}, true}, // hide twice + show once = shown: a state, not a counter
        {{false}, false},
        {{true, true, false}, false},
        {{false, true, false, true}, true},
    };
    for (const auto& c : cases) {
        // Each case starts from visible, so its result does not depend on the one before.
        Platform::SetSystemCursorVisible(true);
        for (bool v : c.calls)
            Platform::SetSystemCursorVisible(v);
        EXPECT_EQ(Platform::IsSystemCursorVisible(), c.visible);
    }
}

} // namespace

TEST_F(SystemCursorTest, VisibilityIsAStateWithoutAWindow) {
    EXPECT_TRUE(Platform::IsSystemCursorVisible());
    EXPECT_EQ(Platform::GetCursorWindow(), 0u);
    RunStateSequences();
    EXPECT_EQ(Platform::GetSystemCursorBackend(), Platform::SystemCursorBackend::StateOnly);
}

#if defined(VARNIX_TEST_HAS_XLIB)

namespace {

// A real window on the test's X display, or none when there is no display.
struct TestWindow {
    Display* display = nullptr;
    Window window = 0;
    TestWindow() {
        const char* name = std::getenv("DISPLAY");
        if (!name || !*name) return;
        display = XOpenDisplay(nullptr);
        if (!display) return;
        window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 64, 64, 0, 0, 0);
        XMapWindow(display, window);
        // Only the window's id is handed to Platform, so the server must know the window before
        // the constructor returns.
        XSync(display, False);
    }
    ~TestWindow() {
        if (!display) return;
        XDestroyWindow(display, window);
        XCloseDisplay(display);
    }
};

} // namespace

TEST_F(SystemCursorTest, HidingOnARealWindowFollowsTheStateWithoutXErrors) {
    for (bool allowXFixes : {true, false}) {
        SCOPED_TRACE(allowXFixes ? "XFIXES" : "invisible cursor");
        TestWindow w;
        if (!w.display) GTEST_SKIP() << "no X display";
        Platform::SetCursorAllowXFixes(allowXFixes);
        Platform::SetSystemCursorVisible(false); // applied once the window is registered
        Platform::SetCursorWindow(w.window);
        EXPECT_EQ(Platform::GetCursorWindow(), w.window);
        // Without XFIXES the backend is certain. With it allowed, the test only asks that some
        // backend acts on the window, since the server may not offer the extension.
        if (!allowXFixes)
            EXPECT_EQ(Platform::GetSystemCursorBackend(), Platform::SystemCursorBackend::InvisibleCursor);
        else
            EXPECT_NE(Platform::GetSystemCursorBackend(), Platform::SystemCursorBackend::StateOnly);
        // XFIXES answers a show without a matching hide with an error: only real changes may
        // reach the server.
        RunStateSequences();
        Platform::SetSystemCursorVisible(false);
        Platform::SetCursorWindow(0);
        EXPECT_EQ(Platform::GetSystemCursorBackend(), Platform::SystemCursorBackend::StateOnly);
        EXPECT_FALSE(Platform::IsSystemCursorVisible()); // unregistering keeps the wanted state
        Platform::SetSystemCursorVisible(true);
        for (const std::string& line : log)
            EXPECT_EQ(line.find("X error"), std::string::npos) << line;
        // The next pass must judge only its own lines.
        log.clear();
    }
}

TEST_F(SystemCursorTest, AVanishedWindowIsLoggedNotFatal) {
    TestWindow w;
    if (!w.display) GTEST_SKIP() << "no X display";
    const Window gone = XCreateSimpleWindow(w.display, DefaultRootWindow(w.display), 0, 0, 8, 8, 0, 0, 0);
    XDestroyWindow(w.display, gone);
    // Makes sure the server has destroyed the window before its id is used.
    XSync(w.display, False);
    Platform::SetCursorAllowXFixes(false); // defining a cursor on a missing window is an error
    Platform::SetCursorWindow(gone);
    Platform::SetSystemCursorVisible(false);
    EXPECT_FALSE(Platform::IsSystemCursorVisible());
    bool logged = false;
    // Xlib's default error handler ends the process, so getting this far already needs a handler
    // that logs instead. Other log lines may stand around the error.
    for (const std::string& line : log)
        logged = logged || line.find("X error") != std::string::npos;
    EXPECT_TRUE(logged);
}

#endif
