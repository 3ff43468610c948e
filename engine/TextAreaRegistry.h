#pragma once
// The text areas drawn in a frame, for the developers' check of how well each text reads against
// what lies under it (app/TextContrastCheck.h). Nothing is kept unless the check is collecting;
// the list starts empty with every frame (Varnix2DDrawManager::BeginFrame).
//
// A screen may also ask for the check at a moment worth measuring that no key could catch (a
// machine's main screen as the first money goes in, the first paying spin's win on show): the
// request is kept only while the developers' tools take requests (SetTakingRequests), one at a
// time and each `what` once a screen (ForgetRequests when another screen comes), and logged at
// once ("Text check: requested, <what>"), before anything the screen logs after asking, so
// whoever reads the log knows a check is under way. A screen that covers what it asked to be
// measured (a machine opening the developer panel over its win) withdraws it (Withdraw): the
// check asked for is called off, waiting or under way, and the moment may be asked for again.
#include "engine/VarnixUtilities.h"

#include <cstdint>
#include <string>
#include <vector>

class TextAreaRegistry {
public:
    struct Entry {
        std::string texture; // the area's own texture, which holds the rendered text
        std::string text;
        VarnixRect rect;    // where it was drawn, screen units
        float alpha = 1.0f; // how opaque it was drawn (0 .. 1)
        float scale = 1.0f; // how large it was drawn (1: its rectangle's size)
        // The one colour its letters are written in (0 .. 255 each), when it has one: not a text in
        // its font sheet's own colours, nor one whose colour codes change the colour on the way.
        bool coloured = false;
        uint8_t colour[3] = {0, 0, 0};
    };

    // Turning collection off forgets what was registered.
    static void SetCollecting(bool on);
    static bool IsCollecting();
    static void BeginFrame();
    // A text area drawn this frame; an empty text adds nothing, nor does one drawn while a LeftOut
    // lives.
    static void Add(const std::string& texture, const std::string& text, const VarnixRect& rect, float alpha = 1.0f,
                    float scale = 1.0f, const uint8_t* colour = nullptr);
    // While one lives, the texts drawn are not the game's own but a developer tool's (the developer
    // panel's labels): they are left out of the check.
    class LeftOut {
    public:
        LeftOut();
        ~LeftOut();
        LeftOut(const LeftOut&) = delete;
        LeftOut& operator=(const LeftOut&) = delete;
    };
    static const std::vector<Entry>& GetDrawn();

    static void SetTakingRequests(bool on);
    // True when the request was kept (and logged).
    static bool Request(const std::string& what);
    // The request kept, if any; it is taken away.
    static bool TakeRequest(std::string& what);
    // Another screen came: what was asked may be asked again.
    static void ForgetRequests();
    // The check of the last request is over (done or stopped): it can be withdrawn no more.
    static void RequestOver();
    // What was last asked is no longer on show as asked, its check not yet over: a request not yet
    // taken is dropped, it may be asked again, and Withdrawals() counts one more (whoever took the
    // request calls off its check when the count moves on). Nothing when no request is open.
    static void Withdraw();
    static uint32_t Withdrawals();
};
