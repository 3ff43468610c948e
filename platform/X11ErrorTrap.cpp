/*
 * Swaps in an X error handler that records the error code, runs the requests, and puts the
 * previous handler back.
 */
#include "platform/X11ErrorTrap.h"

#if defined(VARNIX_HAVE_X11)

#include "platform/Log.h"

#include <mutex>
#include <string>

namespace Platform {

namespace {

std::mutex g_trapMutex;
int g_xErrorCode = 0; // the last error of the running trapped batch

int TrapXError(Display*, XErrorEvent* event) {
    g_xErrorCode = event->error_code;
    return 0;
}

} // namespace

bool RunTrappedXRequests(Display* display, const std::function<void()>& requests, const char* who, const char* what) {
    int errorCode = 0;
    {
        std::lock_guard<std::mutex> lock(g_trapMutex);
        g_xErrorCode = 0;
        // Errors from earlier requests arrive now and go to the previous handler, not to this
        // batch.
        XSync(display, False);
        XErrorHandler previous = XSetErrorHandler(TrapXError);
        requests();
        // X errors come back asynchronously; without this wait they could arrive after the
        // previous handler is restored.
        XSync(display, False);
        XSetErrorHandler(previous);
        errorCode = g_xErrorCode;
    }
    if (errorCode == 0) return true;
    LogLine(std::string(who) + ": X error " + std::to_string(errorCode) + " while " + what);
    return false;
}

} // namespace Platform

#endif
