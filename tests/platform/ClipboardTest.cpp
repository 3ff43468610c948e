/*
 * Checks the clipboard in both of its modes: text kept inside the process, and text exchanged with
 * other programs through the X11 CLIPBOARD selection. The second mode is tested against a client
 * with its own connection, which first pastes what the game copied and then owns the selection
 * while the game pastes. X11 moves the text only when the owner answers a request, so one side has
 * to handle events while the other waits. The clipboard is process-wide, so the fixture resets it
 * after each test.
 */
#include "platform/Clipboard.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

// Resets the display before the text, so that neither an X11 connection nor a copied string is
// carried into the next test.
class ClipboardTest : public ::testing::Test {
protected:
    void TearDown() override {
        Platform::OpenClipboardDisplay("");
        Platform::SetClipboardText("");
    }
};

// Another X11 program: its own connection and window.
struct OtherClient {
    // Stays null when the display cannot be opened. The test then skips, and the destructor has
    // nothing to release.
    Display* display = nullptr;
    Window window = 0;
    Atom clipboard = None;
    Atom utf8 = None;
    Atom property = None;

    explicit OtherClient(const char* name) {
        display = XOpenDisplay(name);
        if (display == nullptr) return;
        window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
        clipboard = XInternAtom(display, "CLIPBOARD", False);
        utf8 = XInternAtom(display, "UTF8_STRING", False);
        // The property on this client's own window into which the selection owner is asked to
        // write the pasted text.
        property = XInternAtom(display, "OTHER_CLIENT_PASTE", False);
    }
    ~OtherClient() {
        if (display != nullptr) {
            XDestroyWindow(display, window);
            XCloseDisplay(display);
        }
    }
};

} // namespace

TEST_F(ClipboardTest, WithoutADisplayTheTextStaysInTheProcess) {
    EXPECT_FALSE(Platform::IsClipboardUsingX11());
    Platform::SetClipboardText("copied");
    EXPECT_EQ(Platform::GetClipboardText(), "copied");
    // Registering no window and no display must neither switch to X11 nor lose the text already
    // copied.
    Platform::SetClipboardWindow(0, nullptr);
    EXPECT_FALSE(Platform::IsClipboardUsingX11());
    EXPECT_EQ(Platform::GetClipboardText(), "copied");
    Platform::PumpClipboardEvents(); // nothing to do, nothing to break

    // A display that cannot be opened leaves the process-wide text in use.
    EXPECT_FALSE(Platform::OpenClipboardDisplay(":4711"));
    EXPECT_FALSE(Platform::IsClipboardUsingX11());
    Platform::SetClipboardText("still here");
    EXPECT_EQ(Platform::GetClipboardText(), "still here");
    Platform::SetClipboardText("");
    EXPECT_EQ(Platform::GetClipboardText(), "");
}

// Runs only where an X server is reachable (the e2e runs under Xvfb).
TEST_F(ClipboardTest, X11SelectionTravelsBothWays) {
    const char* name = std::getenv("DISPLAY");
    if (name == nullptr || *name == '\0') GTEST_SKIP() << "no X display";
    OtherClient other(name);
    if (other.display == nullptr) GTEST_SKIP() << "X display cannot be opened";
    ASSERT_TRUE(Platform::OpenClipboardDisplay(name));
    EXPECT_TRUE(Platform::IsClipboardUsingX11());

    // The game copies; the other program pastes while the game answers from its frame loop.
    Platform::SetClipboardText("from the game");
    EXPECT_EQ(Platform::GetClipboardText(), "from the game");
    // This only asks for the text. The server passes the request to the selection's owner, and the
    // result comes back later as a SelectionNotify event.
    XConvertSelection(other.display, other.clipboard, other.utf8, other.property, other.window, CurrentTime);
    XFlush(other.display);
    std::string pasted;
    bool answered = false;
    // Limits the wait to five seconds, so a request that is never answered fails the test instead
    // of hanging it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!answered && std::chrono::steady_clock::now() < deadline) {
        // The game's side answers from this call, on the same thread, so it has to run on each
        // pass before the other client looks for its reply.
        Platform::PumpClipboardEvents();
        while (XPending(other.display) > 0) {
            XEvent event;
            XNextEvent(other.display, &event);
            if (event.type != SelectionNotify) continue;
            answered = true;
            // A property of None in the reply is how an owner refuses a conversion.
            ASSERT_NE(event.xselection.property, static_cast<Atom>(None));
            Atom type;
            int format;
            unsigned long items, after;
            unsigned char* data = nullptr;
            // The length is counted in 32-bit units, so 1024 allows 4096 bytes. True deletes the
            // property once it has been read completely.
            XGetWindowProperty(other.display, other.window, other.property, 0, 1024, True, AnyPropertyType, &type,
                               &format, &items, &after, &data);
            if (data != nullptr) {
                pasted.assign(reinterpret_cast<char*>(data), items);
                XFree(data);
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(answered);
    EXPECT_EQ(pasted, "from the game");

    // The other program copies; the game pastes it.
    XSetSelectionOwner(other.display, other.clipboard, other.window, CurrentTime);
    // Waits until the server has handled the change of owner. The game asks over another
    // connection, and without this its request could arrive first.
    XSync(other.display, False);
    std::atomic<bool> stop{false};
    // GetClipboardText returns the text from a single call, so the owner must answer from a second
    // thread meanwhile. Until the join, only that thread uses other.display.
    std::thread owner([&] {
        while (!stop) {
            while (XPending(other.display) > 0) {
                XEvent event;
                XNextEvent(other.display, &event);
                if (event.type != SelectionRequest) continue;
                const XSelectionRequestEvent& request = event.xselectionrequest;
                XSelectionEvent reply{};
                reply.type = SelectionNotify;
                reply.requestor = request.requestor;
                reply.selection = request.selection;
                reply.target = request.target;
                reply.time = request.time;
                // None stays in the reply for any target other than UTF8_STRING, which tells the
                // requestor that the conversion was refused.
                reply.property = None;
                if (request.target == other.utf8) {
                    const char text[] = "from elsewhere";
                    // Format 8 counts bytes, and sizeof text - 1 leaves out the terminating zero,
                    // so 14 bytes are sent.
                    XChangeProperty(other.display, request.requestor, request.property, other.utf8, 8, PropModeReplace,
                                    reinterpret_cast<const unsigned char*>(text), sizeof text - 1);
                    reply.property = request.property;
                }
                XSendEvent(other.display, request.requestor, False, NoEventMask, reinterpret_cast<XEvent*>(&reply));
                XFlush(other.display);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    const std::string fromElsewhere = Platform::GetClipboardText();
    stop = true;
    // The thread must have ended before this one uses other.display again below.
    owner.join();
    EXPECT_EQ(fromElsewhere, "from elsewhere");

    // Nobody owns the clipboard any more: nothing to paste.
    XSetSelectionOwner(other.display, other.clipboard, None, CurrentTime);
    XSync(other.display, False);
    EXPECT_EQ(Platform::GetClipboardText(), "");
}
