#pragma once
// The controls the frame being drawn shows, for the developers' check that every control a player
// can use is really seen (engine/ControlProbe.h). While collection is on, each control that is
// drawn tells where it lies and which textures draw it at rest: a button does so by itself whenever
// it draws (engine/VarnixButton.h); a screen whose click areas are painted into its art registers
// each area with the texture that paints it. The list starts anew with every frame
// (Varnix2DDrawManager::BeginFrame), so it always holds the controls of the frame being drawn.
//
// Collection is off except while a check runs; then a registration costs one test.
//
// A control drawn by pictures of its own (a button's look, an arrow, a pop-up's button) is
// registered with Register. A click area painted into a larger picture (a background, a panel, a
// page) is registered with RegisterPainted: leaving that picture out changes far more than the
// area, so the check also asks that the picture marks the area (a plate, a caption, an edge) rather
// than showing one plain colour there.
//
// A piece the player drags (a token carried onto a cell, a marble moved to a hole) is registered
// with RegisterDrag: the piece is a control like any other (it is seen by what draws it), and it
// also lists where it may be dropped now, each place with a name and a rectangle. A click on the
// piece alone does nothing; a player presses on it, carries it and lets go over one of its drops.
//
// Registrations of one owner under one name and rectangle within a frame are one control: the
// textures of the later ones join the first (a button drawn in layers, or a hot area whose owner
// names the art that shows it), and it counts as painted when any of them says so; the drops of
// the later ones join those of the first.
#include "engine/VarnixUtilities.h"

#include <initializer_list>
#include <string>
#include <vector>

class VarnixInputListener;

// A place a dragged piece may be let go over.
struct ControlDrop {
    std::string name;
    VarnixRect rect{0.0f, 0.0f, 0.0f, 0.0f}; // screen units
};

struct ControlRegistration {
    // The control itself, or the screen, menu or panel whose art holds the click area: the check
    // finds from it which layer of the game the control belongs to and whether it takes input.
    const VarnixInputListener* owner = nullptr;
    std::string name;
    // Screen units of the 1024 x 768 basis (x, y, width, height).
    VarnixRect rect{0.0f, 0.0f, 0.0f, 0.0f};
    // The textures that draw the control at rest; none when nothing draws it.
    std::vector<std::string> textures;
    // Painted into a larger picture (RegisterPainted).
    bool painted = false;
    // A piece the player drags: where it may be dropped (RegisterDrag); empty for a control that
    // takes a click.
    std::vector<ControlDrop> drops;
};

class ControlRegistry {
public:
    // Turning collection off forgets what was registered.
    static void SetCollecting(bool on);
    static bool IsCollecting();
    // A new frame: the list starts empty.
    static void BeginFrame();

    // A control drawn this frame; an empty texture name adds no texture.
    static void Register(const VarnixInputListener* owner, const std::string& name, const VarnixRect& rect,
                         const std::string& texture);
    static void Register(const VarnixInputListener* owner, const std::string& name, const VarnixRect& rect,
                         std::initializer_list<std::string> textures);
    // The same with the rectangle in pixels of the 1024 x 768 basis.
    static void RegisterPixels(const VarnixInputListener* owner, const std::string& name, const VarnixRect& pixels,
                               const std::string& texture);
    static void RegisterPixels(const VarnixInputListener* owner, const std::string& name, const VarnixRect& pixels,
                               std::initializer_list<std::string> textures);
    // A click area painted into a larger picture: `textures` are that picture and whatever draws
    // over it at rest (a check mark).
    static void RegisterPainted(const VarnixInputListener* owner, const std::string& name, const VarnixRect& rect,
                                std::initializer_list<std::string> textures);
    static void RegisterPaintedPixels(const VarnixInputListener* owner, const std::string& name,
                                      const VarnixRect& pixels, std::initializer_list<std::string> textures);

    // A piece the player drags, drawn by `textures`, and the places it may be dropped now. A drag
    // without a place to drop it registers nothing.
    static void RegisterDrag(const VarnixInputListener* owner, const std::string& name, const VarnixRect& rect,
                             std::initializer_list<std::string> textures, const std::vector<ControlDrop>& drops);

    // The controls registered since the frame began, in the order they were first registered.
    static const std::vector<ControlRegistration>& GetControls();

private:
    static ControlRegistration& Entry(const VarnixInputListener* owner, const std::string& name,
                                      const VarnixRect& rect);
    static void AddTexture(ControlRegistration& control, const std::string& texture);
};
