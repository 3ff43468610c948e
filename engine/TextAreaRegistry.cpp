#include "engine/TextAreaRegistry.h"

namespace {

bool g_collecting = false;
std::vector<TextAreaRegistry::Entry> g_drawn;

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

void TextAreaRegistry::Add(const std::string& texture, const std::string& text, const VarnixRect& rect) {
    if (!g_collecting || text.empty()) return;
    g_drawn.push_back(Entry{texture, text, rect});
}

const std::vector<TextAreaRegistry::Entry>& TextAreaRegistry::GetDrawn() {
    return g_drawn;
}
