#pragma once
// The prize pick pop-up: three covered pyramids float over whatever screen is current, the player
// clicks one, and its hidden reward of 1, 2 or 3 extra dice rolls for the prize vault's board game
// goes to the current player. The frame listener makes one at start-up, puts it first in its
// input-listener list, opens it each time the wager meter passes a further multiple of 2200 (the
// first time with an intro page before the pyramids) and calls Update and Draw every frame.
//
//   closed --Open(intro)--> intro page --any mouse release once it has faded in--> pyramids
//   closed --Open(no intro)--------------------------------------------------------> pyramids
//   pyramids --click--> revealed (input off) --2,500 ms--> everything fades out over 250 ms = closed
//
// The pyramids hold 0, 1 and 2 (the reward is value + 1) in one of the six orders. While the intro
// page or the pyramids are up, mouse events over the pop-up's rectangle go no further; keys are
// never taken. A screen switch does not close it: it stays up over the next screen until a pick.
//
// Positions are laid out in pixels of the 1024 x 768 basis; rectangles are (left, top, width,
// height) with inclusive edges, picture positions are centres.
#include "engine/GUIEvent.h"
#include "engine/VarnixGUIControl.h"
#include "engine/VarnixMovingTexture.h"
#include "engine/VarnixUtilities.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class VarnixButton;
class VarnixButtonPalette;
class VarnixSample;

class PrizeVaultPick10Class : public VarnixGUIControl {
public:
    static constexpr int PyramidCount = 3;

    // --- timing -----------------------------------------------------------------------------------
    static constexpr uint32_t FadeMs = 250;
    // The two pyramids not picked show their rewards dimmed, over a slower fade.
    static constexpr uint32_t DimFadeMs = 750;
    static constexpr float DimAlpha = 0.35f;
    // The revealed rewards stay this long after the pick before the pop-up fades out.
    static constexpr uint32_t CloseDelayMs = 2500;

    // --- geometry in basis pixels -----------------------------------------------------------------
    static constexpr VarnixRect PopupRect{144.0f, 138.0f, 735.0f, 405.0f};
    static constexpr VarnixPoint BackgroundCentre{511.5f, 340.5f};
    static constexpr VarnixPoint PyramidCentres[PyramidCount] = {{336.5f, 342.0f}, {515.0f, 409.0f}, {693.0f, 342.0f}};
    static constexpr VarnixRect ButtonDrawRects[PyramidCount] = {
        {229.0f, 228.0f, 208.0f, 185.0f}, {409.0f, 296.0f, 208.0f, 185.0f}, {587.0f, 228.0f, 208.0f, 185.0f}};
    static constexpr VarnixRect ButtonHitRects[PyramidCount] = {
        {246.0f, 245.5f, 175.0f, 185.0f}, {425.0f, 312.5f, 175.0f, 185.0f}, {603.0f, 245.5f, 175.0f, 185.0f}};
    static constexpr const char* ButtonNames[PyramidCount] = {"Button0", "Button1", "Button2"};

    // --- resources ----------------------------------------------------------------------------------
    static constexpr const char* PopupSoundPath = "../../PrizeVault/Shared10/Sounds/PyramidPickemPopup.ogg";
    // Index = pyramid value.
    static constexpr const char* RollSoundPaths[PyramidCount] = {"../../PrizeVault/Shared10/Sounds/Roll1.ogg",
                                                                 "../../PrizeVault/Shared10/Sounds/Roll2.ogg",
                                                                 "../../PrizeVault/Shared10/Sounds/Roll3.ogg"};
    static constexpr const char* HoverSoundPath = "../../Shared/Sounds/MouseOver.ogg";
    static constexpr const char* PressSoundPath = "../../Shared/Sounds/ButtonPress.ogg";
    static constexpr const char* ReleaseSoundPath = "../../Shared/Sounds/ButtonRelease.ogg";
    static constexpr const char* BackgroundTexture = "PrizeVault/Shared10/Gfx/PickemPopup/PickPyramidPopupBG.png";
    static constexpr const char* IntroTexture = "PrizeVault/Shared10/Gfx/PickemPopup/IntroPopup.png";
    static constexpr const char* CoveredTexture = "PrizeVault/Shared10/Gfx/PickemPopup/QuestionMark.png";
    static constexpr const char* HoverTexture = "PrizeVault/Shared10/Gfx/PickemPopup/PyramidMO.png";
    static constexpr const char* TextureGroup = "General";
    // The picture of a revealed pyramid of that value: "+1Rolls.png" for value 0 and so on.
    static std::string RevealedTexture(int value);

    // Loads the pictures and opens the sounds; the pop-up starts closed.
    PrizeVaultPick10Class();
    ~PrizeVaultPick10Class() override;

    // Shows the pop-up with freshly dealt pyramids, after the intro page when asked. An opening
    // before a pick deals again and restarts the fades.
    void Open(bool showIntro);

    // Once per frame: the buttons, the fades, and the close once the revealed rewards have shown
    // long enough.
    void Update() override;
    using VarnixGUIControl::Draw;
    // Back to front: background, the hover outline of the button under the mouse, the three
    // pyramid pictures, the intro page. Nothing shows while closed.
    void Draw();

    // The children first; what they leave is taken when it lies over the pop-up. A release also
    // turns the intro page, once it has faded in, into the pyramids.
    bool MouseMoved(const OIS::MouseEvent& e) override;
    bool MousePressed(const OIS::MouseEvent& e, OIS::MouseButtonID id) override;
    bool MouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id) override;

    // True while the intro page or the pyramids are up and the point (screen units) lies in the
    // pop-up's rectangle.
    bool IsPointOverPopup(float x, float y) const;

    // The buttons' callback; the context is the pop-up.
    static void PyramidButtonCallback(void* context, GUIEvent event);
    // A click on a pyramid: its reward goes to the current player (once per opening), every
    // pyramid shows its reward, and the close is timed from now. Other event codes do nothing.
    void OnPyramidPicked(GUIEvent event);

    // --- state --------------------------------------------------------------------------------------
    bool IsIntroShowing() const { return introShowing_; }
    // The pyramids are up and take clicks.
    bool IsPickable() const;
    // A pyramid was picked since the last opening and the pop-up has not closed yet.
    bool IsRevealed() const { return picked_; }
    // The intro page or the pyramids are up (from an opening until the close starts).
    bool IsOpen() const;
    // Value 0..2 of the left, middle or right pyramid (0 outside).
    int GetPyramidValue(int pyramid) const;
    int GetPickedPyramid() const { return pickedPyramid_; }
    uint32_t GetPickTime() const { return pickTimeMs_; }
    // How often Open ran, and whether the last opening asked for the intro page.
    int GetOpenCount() const { return openCount_; }
    bool WasOpenedWithIntro() const { return lastOpenedWithIntro_; }

    const VarnixMovingTexture& GetBackground() const { return background_; }
    const VarnixMovingTexture& GetIntroPage() const { return introPage_; }
    const VarnixMovingTexture& GetPyramidPicture(int pyramid) const;
    VarnixButton* GetButton(int pyramid) const;
    VarnixButtonPalette* GetPalette() const { return palette_.get(); }
    VarnixSample* GetPopupSound() const { return popupSound_.get(); }
    VarnixSample* GetRollSound(int value) const;

private:
    // Index of the pyramid a button event names: 0 for "Button0", 1 for "Button1", 2 otherwise.
    static int PyramidForButtonName(const std::string& name);
    void Deal();
    void StartClose();

    std::unique_ptr<VarnixSample> popupSound_;
    std::array<std::unique_ptr<VarnixSample>, PyramidCount> rollSounds_;
    std::unique_ptr<VarnixSample> hoverSound_;
    std::unique_ptr<VarnixSample> pressSound_;
    std::unique_ptr<VarnixSample> releaseSound_;
    VarnixMovingTexture background_;
    VarnixMovingTexture introPage_;
    std::array<std::unique_ptr<VarnixButton>, PyramidCount> buttons_;
    std::unique_ptr<VarnixButtonPalette> palette_;
    std::array<VarnixMovingTexture, PyramidCount> pyramidPictures_;
    std::array<std::string, PyramidCount> revealedTextures_;
    bool introShowing_ = false;
    uint32_t pickTimeMs_ = 0;
    std::array<int32_t, PyramidCount> pyramidValues_ = {0, 1, 2};
    // Dealt and not yet picked: a click may still be counted.
    bool dealt_ = false;
    // Picked and waiting for the close.
    bool picked_ = false;
    int pickedPyramid_ = -1;
    int openCount_ = 0;
    bool lastOpenedWithIntro_ = false;
};
