#include "platform/MessageBox.h"

#include "platform/Log.h"

#include <cstdio>
#include <mutex>

namespace Platform {

namespace {
std::mutex g_boxMutex;
std::vector<ShownMessageBox> g_shown;
constexpr size_t kMaxKept = 256; // a box shown every frame must not grow memory forever
} // namespace

void ShowMessageBox(const std::string& caption, const std::string& text, MessageBoxIcon icon) {
    LogLine("Message box [" + caption + "]: " + text);
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    std::lock_guard<std::mutex> lock(g_boxMutex);
    if (g_shown.size() >= kMaxKept)
        g_shown.erase(g_shown.begin());
    g_shown.push_back({caption, text, icon});
}

std::vector<ShownMessageBox> TakeShownMessageBoxes() {
    std::lock_guard<std::mutex> lock(g_boxMutex);
    std::vector<ShownMessageBox> out;
    out.swap(g_shown);
    return out;
}

} // namespace Platform
