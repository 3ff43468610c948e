// Message boxes: the platform shows a window that waits for OK where there is a display, and only
// logs them where there is none or where the environment asks for log-only boxes.
#include "platform/MessageBox.h"

#include "platform/Log.h"

#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <chrono>
#include <cstdlib>
#include <future>
#include <optional>
#include <string>
#include <thread>

namespace {

// Every unit test runs with log-only boxes: a box that waits for a click would stop the run. A
// test that wants the window says so for its own duration.
const bool kLogOnlyBoxes = [] {
    setenv(Platform::MessageBoxModeVariable, "log", 1);
    return true;
}();

// Sets (or with null, removes) an environment variable for one scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

// A top-level window whose title is `title`, 0 when there is none.
Window FindTopLevelWindow(Display* display, const std::string& title) {
    Window rootWindow = 0, parent = 0, found = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &rootWindow, &parent, &children, &count)) return 0;
    for (unsigned i = 0; i < count && !found; ++i) {
        char* name = nullptr;
        if (XFetchName(display, children[i], &name) && name) {
            if (title == name) found = children[i];
            XFree(name);
        }
    }
    if (children) XFree(children);
    return found;
}

Window WaitForTopLevelWindow(Display* display, const std::string& title) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < end) {
        if (Window w = FindTopLevelWindow(display, title)) return w;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return 0;
}

// What a key held down since before the box came up sends while it repeats: a release and at
// once a press of the same key at the same time.
void SendKeyRepeat(Display* display, Window window, KeySym key) {
    XKeyEvent event{};
    event.display = display;
    event.window = window;
    event.root = DefaultRootWindow(display);
    event.same_screen = True;
    event.keycode = XKeysymToKeycode(display, key);
    event.time = 4711;
    event.type = KeyRelease;
    XSendEvent(display, window, True, KeyReleaseMask, reinterpret_cast<XEvent*>(&event));
    event.type = KeyPress;
    XSendEvent(display, window, True, KeyPressMask, reinterpret_cast<XEvent*>(&event));
    XFlush(display);
}

void SendKey(Display* display, Window window, KeySym key) {
    XKeyEvent event{};
    event.display = display;
    event.window = window;
    event.root = DefaultRootWindow(display);
    event.same_screen = True;
    event.keycode = XKeysymToKeycode(display, key);
    event.type = KeyPress;
    XSendEvent(display, window, True, KeyPressMask, reinterpret_cast<XEvent*>(&event));
    event.type = KeyRelease;
    XSendEvent(display, window, True, KeyReleaseMask, reinterpret_cast<XEvent*>(&event));
    XFlush(display);
}

} // namespace

TEST(MessageBoxTest, ThePlatformChoosesBetweenAWindowAndTheLog) {
    const char* display = std::getenv("DISPLAY");
    {
        ScopedEnv noDisplay("DISPLAY", nullptr);
        ScopedEnv windows(Platform::MessageBoxModeVariable, nullptr);
        EXPECT_FALSE(Platform::MessageBoxesShowWindows()) << "no display";
    }
    {
        ScopedEnv unreachable("DISPLAY", ":4711");
        ScopedEnv windows(Platform::MessageBoxModeVariable, nullptr);
        EXPECT_FALSE(Platform::MessageBoxesShowWindows()) << "a display that cannot be opened";
    }
    ScopedEnv logOnly(Platform::MessageBoxModeVariable, "log");
    EXPECT_FALSE(Platform::MessageBoxesShowWindows()) << "the tests' setting";
    if (!display || !*display) GTEST_SKIP() << "no X display";
    ScopedEnv windows(Platform::MessageBoxModeVariable, nullptr);
    EXPECT_TRUE(Platform::MessageBoxesShowWindows());
}

// Runs only where an X server is reachable (the tests run under Xvfb).
TEST(MessageBoxTest, WithADisplayABoxIsAWindowThatWaitsForOk) {
    const char* name = std::getenv("DISPLAY");
    if (!name || !*name) GTEST_SKIP() << "no X display";
    Display* display = XOpenDisplay(name);
    if (!display) GTEST_SKIP() << "X display cannot be opened";
    ScopedEnv windows(Platform::MessageBoxModeVariable, nullptr);
    Platform::TakeShownMessageBoxes();
    std::vector<std::string> lines;
    auto oldSink = Platform::SetLogSink([&](const std::string& l) { lines.push_back(l); });

    const std::string caption = "Uh-oh! (a test box)";
    std::future<void> shown = std::async(std::launch::async, [&] {
        Platform::ShowMessageBox(caption, "Load of font ../../Gfx/Fonts/Missing.ini failed",
                                 Platform::MessageBoxIcon::Error);
    });
    const Window box = WaitForTopLevelWindow(display, caption);
    EXPECT_NE(box, 0u) << "no window titled with the caption appeared";
    if (box) {
        XWindowAttributes attributes{};
        XGetWindowAttributes(display, box, &attributes);
        EXPECT_EQ(attributes.map_state, IsViewable);
        EXPECT_EQ(shown.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout)
            << "the box waits for OK";
        // A key held down in the game as the box came up does not close it unseen.
        SendKeyRepeat(display, box, XK_space);
        EXPECT_EQ(shown.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout)
            << "a key pressed before the box closed it";
        SendKey(display, box, XK_Return);
    }
    if (shown.wait_for(std::chrono::seconds(10)) != std::future_status::ready && box) {
        ADD_FAILURE() << "Return did not close the box";
        XDestroyWindow(display, box); // the box ends when its window goes
        XFlush(display);
    }
    shown.wait();
    XSync(display, False);
    EXPECT_EQ(FindTopLevelWindow(display, caption), 0u) << "the window is gone";
    XCloseDisplay(display);
    Platform::SetLogSink(oldSink);

    // Logged and kept as well.
    const auto kept = Platform::TakeShownMessageBoxes();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].caption, caption);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines[0].find("Missing.ini"), std::string::npos);
}
