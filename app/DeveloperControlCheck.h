#pragma once
// The developers' check that every control of the screen is really seen (engine/ControlProbe.h),
// on a key: with the developer tools on (the marker "../KMZ470.bin" beside the working folder), F11
// checks what the player looks at now. The pointer is moved off the window for the check, so every
// control shows its look at rest, and put back when the check is over.
//
// Which controls are checked: those a player can use now. The game draws in layers (the screen,
// the statistics screen, the music player, the drop-down menu, the downloads pop-up, the
// achievements viewer, the prize pick); a layer that is up in front of the others takes the input
// from those under it (an open menu or pop-up), so their controls are left out. A control whose
// own group takes no input is left out too. The closing line names the front layer. Before it,
// the check says whether the music player's panel shows and where, and names each control of the
// layers drawn before the panel that lies under it ("UNDER THE MUSIC PANEL"). After the closing
// line the text check (app/TextContrastCheck.h) measures how well each text of the screen reads.
//
// Shift+F11 in the lobby opens the developers' machines one after the other (the test video,
// honeycomb and mechanical machines; app/DeveloperMachines.h), so that one run of the game can
// visit a machine of each engine.
//
// With a file "../KMZ470.texts" beside the marker, the text check also runs whenever a screen asks
// for it (engine/TextAreaRegistry.h: a machine's main screen as the first money goes in, its
// first paying spin's win on show), reported under the screen's name and what it asked for
// ("Machine 280, win shown"), with the pointer where it is, once what the moment set going has
// settled (RequestSettleMs); a screen left before that ends it with "... stopped: the screen
// changed".
#include "app/TextContrastCheck.h"
#include "engine/ControlProbe.h"

#include <OISKeyboard.h>

#include <cstdint>
#include <string>
#include <vector>

class GameShell;
class VarnixGameClass;
class VarnixInputListener;

class DeveloperControlCheck {
public:
    static constexpr OIS::KeyCode CheckKey = OIS::KC_F11;
    static constexpr const char* TextRequestsFile = "..\\KMZ470.texts";
    // Game milliseconds from a screen's request to the start of its text check.
    static constexpr uint32_t RequestSettleMs = 1000;

    // `capture` reads the frame just rendered.
    DeveloperControlCheck(GameShell& shell, ControlProbe::Capture capture);
    ~DeveloperControlCheck();

    // The developer tools are on (their marker file exists).
    static bool IsAvailable();
    bool IsRunning() const { return probe_.IsRunning() || textCheck_.IsRunning(); }

    // F11 (with or without Shift) is the check's: true when the key was taken. Only the press acts.
    bool KeyPressed(const OIS::KeyEvent& e, bool shiftDown);
    bool KeyReleased(const OIS::KeyEvent& e);
    // Starts a check of what shows now (nothing while one runs).
    void StartCheck();
    // Once a frame, after it was rendered.
    void FrameRendered();

    // One layer of what the game draws, bottom first.
    struct Layer {
        const VarnixInputListener* root = nullptr;
        std::string name;
        bool coversBelow = false; // up in front: the layers under it take no input
    };
    // The game's layers now, bottom first.
    std::vector<Layer> CurrentLayers() const;
    // The controls of the registrations a player can use now, by the layers.
    static ControlProbe::Plan PlanFor(const std::vector<Layer>& layers,
                                      const std::vector<ControlRegistration>& registrations);
    // The name the check reports the current screen under.
    std::string ScreenName() const;

private:
    void OpenNextDeveloperMachine();

    GameShell& shell_;
    ControlProbe::Capture capture_;
    ControlProbe probe_;
    TextContrastCheck textCheck_;
    bool available_ = false;
    VarnixPoint parkedFrom_{0.0f, 0.0f};
    size_t nextMachine_ = 0;
    const VarnixGameClass* requestsOf_ = nullptr; // the screen whose requests were taken last
    std::string asked_;                           // a request taken, waiting to start ("" none)
    uint32_t askedAt_ = 0;
    // The registry's withdrawals when the request was taken, and whether the text check under way
    // is a request's (a withdrawal calls it off; a check on F11 runs on).
    uint32_t withdrawalsAt_ = 0;
    bool requestCheck_ = false;
};
