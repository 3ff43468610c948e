/*
 * Holds two separate things in file-wide state: the texts drawn this frame, and one request for a
 * check. A request passes from Request to TakeRequest, but its name is kept after being taken,
 * until RequestOver or Withdraw closes it.
 */
#include "engine/TextAreaRegistry.h"

#include "platform/Log.h"

#include <algorithm>
#include <set>

namespace {

bool g_collecting = false;
std::vector<TextAreaRegistry::Entry> g_drawn;
// A count, not a flag, so that LeftOut objects can nest.
int g_leftOut = 0;
bool g_takingRequests = false;
bool g_requested = false;
std::string g_request;
std::set<std::string> g_asked;
uint32_t g_withdrawals = 0;

} // namespace

void TextAreaRegistry::SetCollecting(bool on) {
    g_collecting = on;
    if (!on) g_drawn.clear();
}

bool TextAreaRegistry::IsCollecting() {
    return g_collecting;
}

void TextAreaRegistry::BeginFrame() {
    g_drawn.clear();
}

void TextAreaRegistry::Add(const std::string& texture, const std::string& text, const VarnixRect& rect, float alpha,
                           float scale, const uint8_t* colour) {
    if (!g_collecting || text.empty() || g_leftOut > 0) return;
    Entry entry{texture, text, rect, std::min(alpha, 1.0f), scale};
    if (colour) {
        entry.coloured = true;
        // Three bytes are read, so a colour passed in must have at least that many.
        std::copy(colour, colour + 3, entry.colour);
    }
    g_drawn.push_back(entry);
}

const std::vector<TextAreaRegistry::Entry>& TextAreaRegistry::GetDrawn() {
    return g_drawn;
}

void TextAreaRegistry::SetTakingRequests(bool on) {
    g_takingRequests = on;
    if (!on) {
        g_requested = false;
        g_request.clear();
    }
    // Cleared when switched on as well as off, so each session starts with nothing asked.
    g_asked.clear();
}

bool TextAreaRegistry::Request(const std::string& what) {
    // The insert comes last on purpose: a request refused because another is waiting is not marked
    // as asked, and can be made again later.
    if (!g_takingRequests || g_requested || !g_asked.insert(what).second) return false;
    g_requested = true;
    g_request = what;
    Platform::LogLine("Text check: requested, " + what);
    return true;
}

bool TextAreaRegistry::TakeRequest(std::string& what) {
    if (!g_requested) return false;
    g_requested = false;
    what = g_request;
    return true;
}

void TextAreaRegistry::ForgetRequests() {
    g_asked.clear();
}

void TextAreaRegistry::RequestOver() {
    g_request.clear();
}

void TextAreaRegistry::Withdraw() {
    // The name, not g_requested, tells whether a request is open, so one already taken can still
    // be withdrawn.
    if (g_request.empty()) return;
    g_requested = false;
    // Must come before the clear below, which empties the key.
    g_asked.erase(g_request);
    g_request.clear();
    ++g_withdrawals;
}

uint32_t TextAreaRegistry::Withdrawals() {
    return g_withdrawals;
}

TextAreaRegistry::LeftOut::LeftOut() {
    ++g_leftOut;
}

TextAreaRegistry::LeftOut::~LeftOut() {
    --g_leftOut;
}
