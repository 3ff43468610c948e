/*
 * Gathers the controls of the current frame in one list shared by the whole program, and only
 * while collection is on. The registering methods turn pixels into screen units where needed, then
 * meet in Entry, which finds or adds the record for an owner, name and rectangle, and in
 * AddTexture, which merges art into it. BeginFrame and switching collection off both empty the
 * list, so whoever needs its contents longer must copy them.
 */
#include "engine/ControlRegistry.h"

#include <algorithm>

namespace {

bool g_collecting = false;
std::vector<ControlRegistration> g_controls;

// Compares floats exactly: layers of one control merge only when they pass the very same
// rectangle, and the slightest difference makes a second control.
bool SameRect(const VarnixRect& a, const VarnixRect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

} // namespace

void ControlRegistry::SetCollecting(bool on) {
    g_collecting = on;
    if (!on) g_controls.clear();
}

bool ControlRegistry::IsCollecting() {
    return g_collecting;
}

void ControlRegistry::BeginFrame() {
    g_controls.clear();
}

// The reference points into the vector, so it holds only until the next new entry or clearing;
// callers finish with it before calling Entry again.
ControlRegistration& ControlRegistry::Entry(const VarnixInputListener* owner, const std::string& name,
                                            const VarnixRect& rect) {
    for (ControlRegistration& control : g_controls) {
        if (control.owner == owner && control.name == name && SameRect(control.rect, rect)) return control;
    }
    g_controls.push_back(ControlRegistration{owner, name, rect, {}, false, {}});
    return g_controls.back();
}

void ControlRegistry::AddTexture(ControlRegistration& control, const std::string& texture) {
    if (texture.empty()) return;
    if (std::find(control.textures.begin(), control.textures.end(), texture) != control.textures.end()) return;
    control.textures.push_back(texture);
}

void ControlRegistry::Register(const VarnixInputListener* owner, const std::string& name, const VarnixRect& rect,
                               const std::string& texture) {
    if (!g_collecting) return;
    // The braces select the initializer_list overload; passing the bare string would call this
    // same method again without end.
    Register(owner, name, rect, {texture});
}

void ControlRegistry::Register(const VarnixInputListener* owner, const std::string& name, const VarnixRect& rect,
                               std::initializer_list<std::string> textures) {
    if (!g_collecting) return;
    ControlRegistration& control = Entry(owner, name, rect);
    for (const std::string& texture : textures)
        AddTexture(control, texture);
}

void ControlRegistry::RegisterPixels(const VarnixInputListener* owner, const std::string& name,
                                     const VarnixRect& pixels, const std::string& texture) {
    if (!g_collecting) return;
    Register(owner, name, PixelRectToScreen(pixels), {texture});
}

void ControlRegistry::RegisterPixels(const VarnixInputListener* owner, const std::string& name,
                                     const VarnixRect& pixels, std::initializer_list<std::string> textures) {
    if (!g_collecting) return;
    Register(owner, name, PixelRectToScreen(pixels), textures);
}

void ControlRegistry::RegisterPainted(const VarnixInputListener* owner, const std::string& name, const VarnixRect& rect,
                                      std::initializer_list<std::string> textures) {
    if (!g_collecting) return;
    ControlRegistration& control = Entry(owner, name, rect);
    // Only ever set, never reset, so a later plain Register of the same control leaves it painted.
    control.painted = true;
    for (const std::string& texture : textures)
        AddTexture(control, texture);
}

void ControlRegistry::RegisterPaintedPixels(const VarnixInputListener* owner, const std::string& name,
                                            const VarnixRect& pixels, std::initializer_list<std::string> textures) {
    if (!g_collecting) return;
    RegisterPainted(owner, name, PixelRectToScreen(pixels), textures);
}

void ControlRegistry::RegisterDrag(const VarnixInputListener* owner, const std::string& name, const VarnixRect& rect,
                                   std::initializer_list<std::string> textures, const std::vector<ControlDrop>& drops) {
    if (!g_collecting || drops.empty()) return;
    ControlRegistration& control = Entry(owner, name, rect);
    for (const std::string& texture : textures)
        AddTexture(control, texture);
    for (const ControlDrop& drop : drops) {
        // A drop is known only if name and rectangle both match; two places sharing a name are
        // both kept.
        const bool known = std::any_of(control.drops.begin(), control.drops.end(), [&](const ControlDrop& d) {
            return d.name == drop.name && SameRect(d.rect, drop.rect);
        });
        if (!known) control.drops.push_back(drop);
    }
}

const std::vector<ControlRegistration>& ControlRegistry::GetControls() {
    return g_controls;
}
