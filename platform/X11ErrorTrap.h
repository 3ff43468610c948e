#pragma once
// Our own X requests with X errors caught and logged: the default handler would end the program,
// and a window that vanished under us is no reason for that. Only for code built with X11.
#if defined(VARNIX_HAVE_X11)
#include <X11/Xlib.h>

#include <functional>

namespace Platform {

// Sends `requests` to `display` and waits for the server to answer them all. An X error among
// them is logged as "<who>: X error <code> while <what>" and false returned. The error handler is
// process-wide, so trapped runs from different threads take turns.
bool RunTrappedXRequests(Display* display, const std::function<void()>& requests, const char* who, const char* what);

} // namespace Platform
#endif
