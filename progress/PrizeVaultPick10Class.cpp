/*
 * Runs a pop-up in which the player picks one of three covered pyramids and wins one to three dice
 * rolls. Open() shows it, with or without an intro page, and deals the values; releasing the mouse
 * over a finished intro hands over to the buttons. The buttons' callback pays the reward, uncovers
 * all three pyramids and notes the time, after which Update() waits and starts the closing fade.
 * The palette's visible and input flags together with introShowing_ tell the stages apart, so they
 * have to change in step. Update() must run each frame, as both the fades and the closing depend
 * on it.
 */
#include "progress/PrizeVaultPick10Class.h"

#include "app/PlayerRoster.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixButton.h"
#include "engine/VarnixButtonPalette.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "platform/Clock.h"

namespace {

constexpr int FullVolume = 100;

std::unique_ptr<VarnixSample> OpenEffect(const char* path) {
    auto sample = std::make_unique<VarnixSample>();
    // The result of opening is not looked at, so the caller gets a sample object in any case.
    sample->OpenStream(path, SoundGroupEffects);
    return sample;
}

void PlayAtFullVolume(const std::unique_ptr<VarnixSample>& sample) {
    if (sample) sample->Play(FullVolume);
}

void LoadPicture(const std::string& name) {
    // Pictures are loaded under the class's own texture group. Without a draw manager nothing is
    // loaded, and UnloadPicture() makes the same allowance.
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        draw->LoadTexture(name, PrizeVaultPick10Class::TextureGroup);
}

void UnloadPicture(const std::string& name) {
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) draw->UnloadTexture(name);
}

// A single picture of the pop-up: its texture, its place, invisible until a fade brings it in.
void SetUpPicture(VarnixMovingTexture& picture, const char* texture, VarnixPoint centrePixels) {
    picture.SetTexture(texture);
    const VarnixPoint centre = PixelToScreen(centrePixels);
    picture.SetPosition(centre.x, centre.y);
    picture.SetAlpha(0.0f);
    LoadPicture(texture);
}

} // namespace

std::string PrizeVaultPick10Class::RevealedTexture(int value) {
    // Values count from 0 and pictures from 1: value 0 gives "+1Rolls.png" and value 2 gives
    // "+3Rolls.png". OnPyramidPicked() adds the same 1 to the reward, so picture and payment
    // agree.
    return "PrizeVault/Shared10/Gfx/PickemPopup/+" + std::to_string(value + 1) + "Rolls.png";
}

PrizeVaultPick10Class::PrizeVaultPick10Class() {
    SetVisible(true);
    SetInputEnabled(true);

    // The sounds are opened before the buttons are made, because the buttons are handed plain
    // pointers to them.
    popupSound_ = OpenEffect(PopupSoundPath);
    for (int i = 0; i < PyramidCount; ++i)
        rollSounds_[static_cast<size_t>(i)] = OpenEffect(RollSoundPaths[i]);
    hoverSound_ = OpenEffect(HoverSoundPath);
    pressSound_ = OpenEffect(PressSoundPath);
    releaseSound_ = OpenEffect(ReleaseSoundPath);

    palette_ = std::make_unique<VarnixButtonPalette>();
    // The palette starts hidden and without input. Open() enables it when there is no intro, and
    // MouseReleased() does so when the intro is dismissed.
    palette_->SetInputEnabled(false);
    palette_->SetVisible(false);
    AddChild(palette_.get());

    SetUpPicture(background_, BackgroundTexture, BackgroundCentre);
    SetUpPicture(introPage_, IntroTexture, BackgroundCentre);
    LoadPicture(HoverTexture);
    for (int value = 0; value < PyramidCount; ++value) {
        revealedTextures_[static_cast<size_t>(value)] = RevealedTexture(value);
        LoadPicture(revealedTextures_[static_cast<size_t>(value)]);
    }
    LoadPicture(CoveredTexture);

    for (int i = 0; i < PyramidCount; ++i) {
        auto button = std::make_unique<VarnixButton>();
        button->Setup(ButtonNames[i], PixelRectToScreen(ButtonDrawRects[i]), PixelRectToScreen(ButtonHitRects[i]), "",
                      HoverTexture, HoverTexture, "");
        button->SetStates(true, true, true);
        button->SetCallback(this, &PrizeVaultPick10Class::PyramidButtonCallback);
        button->SetSounds(pressSound_.get(), releaseSound_.get(), hoverSound_.get());
        // The palette is given a plain pointer while buttons_ becomes the owner. Moving the
        // unique_ptr afterwards does not move the button, so the palette's pointer stays valid.
        palette_->AddButton(button.get(), false);
        buttons_[static_cast<size_t>(i)] = std::move(button);
    }
    for (int i = 0; i < PyramidCount; ++i) {
        VarnixMovingTexture& picture = pyramidPictures_[static_cast<size_t>(i)];
        // The covered texture was loaded once above, so these pictures are set up directly;
        // SetUpPicture() would ask for the load again for each pyramid.
        picture.SetTexture(CoveredTexture);
        const VarnixPoint centre = PixelToScreen(PyramidCentres[i]);
        picture.SetPosition(centre.x, centre.y);
        picture.SetAlpha(0.0f);
    }
}

PrizeVaultPick10Class::~PrizeVaultPick10Class() {
    // The palette leaves the child list while it still exists, so the base class is not left with
    // a pointer to a destroyed control.
    RemoveChild(palette_.get());
    UnloadPicture(BackgroundTexture);
    UnloadPicture(IntroTexture);
    // The buttons go before the palette that lists them.
    for (auto& button : buttons_) {
        palette_->RemoveButton(button.get());
        button.reset();
    }
    palette_.reset();
    for (const std::string& texture : revealedTextures_)
        UnloadPicture(texture);
    UnloadPicture(CoveredTexture);
    UnloadPicture(HoverTexture);
}

// --- opening ---------------------------------------------------------------------------------------

void PrizeVaultPick10Class::Open(bool showIntro) {
    ++openCount_;
    lastOpenedWithIntro_ = showIntro;
    PlayAtFullVolume(popupSound_);
    background_.FadeFromTo(0.0f, 1.0f, FadeMs);
    // With the intro, the pyramids are dealt behind it and the palette stays as it is until the
    // page is dismissed. Without it, the buttons work at once.
    if (showIntro) {
        introPage_.FadeFromTo(0.0f, 1.0f, FadeMs);
        introShowing_ = true;
    } else {
        // An intro page still up from an earlier opening would cover the pyramids and could no
        // longer be dismissed: it makes way for them.
        if (introShowing_ || introPage_.GetAlpha() > 0.0f) introPage_.FadeFromTo(introPage_.GetAlpha(), 0.0f, FadeMs);
        introShowing_ = false;
        palette_->SetVisible(true);
        palette_->SetInputEnabled(true);
    }
    Deal();
}

void PrizeVaultPick10Class::Deal() {
    // A start value and a step of 1 or 2 walk 0, 1, 2 in one of the six orders, each as likely.
    uint32_t value = RandomUInt32() % PyramidCount;
    // Starting at 2, a step of 1 gives 2, 0, 1 and a step of 2 gives 2, 1, 0. As neither step is a
    // multiple of 3, no value comes up twice.
    const uint32_t step = RandomUInt32() % 2 == 0 ? 2 : 1;
    for (int i = 0; i < PyramidCount; ++i) {
        pyramidValues_[static_cast<size_t>(i)] = static_cast<int32_t>(value);
        VarnixMovingTexture& picture = pyramidPictures_[static_cast<size_t>(i)];
        picture.FadeFromTo(0.0f, 1.0f, FadeMs);
        picture.SetTexture(CoveredTexture);
        value = (value + step) % PyramidCount;
    }
    // These three make the deal ready for one pick and forget the last one. Clearing picked_ also
    // keeps Update() from closing the new deal on the old pick's time.
    dealt_ = true;
    picked_ = false;
    pickedPyramid_ = -1;
}

// --- picking ---------------------------------------------------------------------------------------

void PrizeVaultPick10Class::PyramidButtonCallback(void* context, GUIEvent event) {
    static_cast<PrizeVaultPick10Class*>(context)->OnPyramidPicked(std::move(event));
}

int PrizeVaultPick10Class::PyramidForButtonName(const std::string& name) {
    if (name == ButtonNames[0]) return 0;
    if (name == ButtonNames[1]) return 1;
    // Any name other than the first two counts as the third pyramid, so the result can be used as
    // an index without a check.
    return 2;
}

void PrizeVaultPick10Class::OnPyramidPicked(GUIEvent event) {
    // The buttons report other events here as well, and these must not use up the deal.
    if (event.eventCode != GUIEventClicked) return;
    // One reward per deal, whatever reaches here after the first pick.
    if (!dealt_) return;
    dealt_ = false;
    picked_ = true;
    const int picked = PyramidForButtonName(event.controlName);
    pickedPyramid_ = picked;
    // The value belongs to the place picked: with 2, 0, 1 dealt, a pick of pyramid 1 has value 0,
    // which pays one roll and plays the first roll sound.
    const int value = pyramidValues_[static_cast<size_t>(picked)];

    PlayerRoster* roster = GetPlayerRoster();
    // Without a current player nothing is paid or saved, but the pyramids are still uncovered and
    // the pop-up closes as usual.
    if (roster && roster->FindPlayer(roster->GetCurrentPlayerId())) {
        roster->AddCurrentDiceRolls(value + 1);
        // Written at once: over the lobby no screen would save the player before the program ends.
        roster->SaveCurrentPlayer();
    }
    PlayAtFullVolume(rollSounds_[static_cast<size_t>(value)]);

    for (int i = 0; i < PyramidCount; ++i) {
        VarnixMovingTexture& picture = pyramidPictures_[static_cast<size_t>(i)];
        // All three are uncovered, each with its own value. The picked one fades in fully and the
        // others stop at DimAlpha, so the choice stands out.
        picture.SetTexture(revealedTextures_[static_cast<size_t>(pyramidValues_[static_cast<size_t>(i)])]);
        if (i == picked)
            picture.FadeFromTo(0.0f, 1.0f, FadeMs);
        else
            picture.FadeFromTo(0.0f, DimAlpha, DimFadeMs);
    }
    // This blocks further picks and is also one of the conditions Update() checks before closing.
    // The palette stays visible, so the pop-up still counts as open.
    palette_->SetInputEnabled(false);
    pickTimeMs_ = timeGetTime();
}

// --- per frame ---------------------------------------------------------------------------------------

void PrizeVaultPick10Class::Update() {
    VarnixGUIControl::Update();
    palette_->Update();
    background_.Update();
    for (VarnixMovingTexture& picture : pyramidPictures_)
        picture.Update();
    introPage_.Update();
    // The time difference is taken as unsigned 32-bit, so it stays right when the millisecond
    // clock wraps: from 4294967290 to 10 gives 16.
    if (picked_ && !introShowing_ && !palette_->IsInputEnabled() &&
        static_cast<uint32_t>(timeGetTime() - pickTimeMs_) > CloseDelayMs)
        StartClose();
}

void PrizeVaultPick10Class::StartClose() {
    // One fade each, from wherever it stands, so everything is gone 250 ms later.
    picked_ = false;
    background_.FadeFromTo(background_.GetAlpha(), 0.0f, FadeMs);
    for (VarnixMovingTexture& picture : pyramidPictures_)
        picture.FadeFromTo(picture.GetAlpha(), 0.0f, FadeMs);
    introPage_.FadeFromTo(introPage_.GetAlpha(), 0.0f, FadeMs);
    // Hiding the palette makes IsOpen() false at once, although the pictures are still fading.
    palette_->SetVisible(false);
}

void PrizeVaultPick10Class::Draw() {
    // Drawing goes from back to front. The intro page comes last because it has to cover the
    // pyramids dealt behind it.
    background_.Draw(-1, 0.0f);
    palette_->Draw(nullptr);
    for (VarnixMovingTexture& picture : pyramidPictures_)
        picture.Draw(-1, 0.0f);
    introPage_.Draw(-1, 0.0f);
}

// --- input -------------------------------------------------------------------------------------------

bool PrizeVaultPick10Class::IsPointOverPopup(float x, float y) const {
    // Once closing has begun the pop-up claims no points, so input over its fading pictures is no
    // longer held back.
    if (!palette_->IsVisible() && !introShowing_) return false;
    const VarnixRect r = PixelRectToScreen(PopupRect);
    return IsPointInRect(x, y, r.x, r.y, r.width, r.height);
}

bool PrizeVaultPick10Class::MouseMoved(const OIS::MouseEvent& e) {
    if (VarnixGUIControl::MouseMoved(e)) return true;
    const VarnixPoint mouse = GetMousePosition();
    // A point over the pop-up counts as handled even where there is no button, so the caller can
    // keep it from what lies beneath.
    return IsPointOverPopup(mouse.x, mouse.y);
}

bool PrizeVaultPick10Class::MousePressed(const OIS::MouseEvent& e, OIS::MouseButtonID id) {
    if (VarnixGUIControl::MousePressed(e, id)) return true;
    const VarnixPoint mouse = GetMousePosition();
    return IsPointOverPopup(mouse.x, mouse.y);
}

bool PrizeVaultPick10Class::MouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id) {
    // The base class gets the release before the intro is dismissed, while the palette is still
    // without input. In the other order, the click that ends the intro could also pick a pyramid.
    const bool taken = VarnixGUIControl::MouseReleased(e, id);
    // A release during the intro's fade-in is ignored, which lets the fade-out below start from
    // full alpha without a jump.
    if (introShowing_ && !introPage_.IsAnimating()) {
        introShowing_ = false;
        introPage_.FadeFromTo(1.0f, 0.0f, FadeMs);
        palette_->SetVisible(true);
        palette_->SetInputEnabled(true);
    }
    if (taken) return true;
    const VarnixPoint mouse = GetMousePosition();
    return IsPointOverPopup(mouse.x, mouse.y);
}

// --- state -------------------------------------------------------------------------------------------

bool PrizeVaultPick10Class::IsPickable() const {
    // This becomes false right after a pick, when the palette loses its input, while IsOpen()
    // stays true until the closing starts.
    return palette_->IsVisible() && palette_->IsInputEnabled() && !introShowing_;
}

bool PrizeVaultPick10Class::IsOpen() const {
    return introShowing_ || palette_->IsVisible();
}

int PrizeVaultPick10Class::GetPyramidValue(int pyramid) const {
    // An index outside the range gives 0, which is also a value that can be dealt, so the caller
    // cannot tell the two apart.
    return pyramid >= 0 && pyramid < PyramidCount ? pyramidValues_[static_cast<size_t>(pyramid)] : 0;
}

const VarnixMovingTexture& PrizeVaultPick10Class::GetPyramidPicture(int pyramid) const {
    // A reference has to refer to something, so an index outside the range falls back to the first
    // pyramid.
    return pyramidPictures_[static_cast<size_t>(pyramid >= 0 && pyramid < PyramidCount ? pyramid : 0)];
}

VarnixButton* PrizeVaultPick10Class::GetButton(int pyramid) const {
    // The button remains owned by this class, and the pointer must not be used after the pop-up is
    // destroyed.
    return pyramid >= 0 && pyramid < PyramidCount ? buttons_[static_cast<size_t>(pyramid)].get() : nullptr;
}

VarnixSample* PrizeVaultPick10Class::GetRollSound(int value) const {
    // The index is the value won, not the pyramid's place: the sound for value 2 goes with three
    // rolls, wherever that value was dealt.
    return value >= 0 && value < PyramidCount ? rollSounds_[static_cast<size_t>(value)].get() : nullptr;
}
