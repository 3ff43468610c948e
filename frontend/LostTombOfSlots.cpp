/*
 * Runs a full-screen picture catalogue of slot machines as a state machine: an entering movie, an
 * optional welcome popup, browsing, a purchase popup and a leaving movie. Update advances the
 * movies and turns the mouse position into hover flags and a picked machine; Draw paints from that
 * state, and mouse releases act on it. Positions are kept in design pixels and converted to screen
 * units at each use, so drawing and hit tests agree. Open has to be called before Draw shows
 * anything, and after Leave the screen stays open until Update sees the leaving movie end.
 */
#include "frontend/LostTombOfSlots.h"

#include "app/GameLibraryManager.h"
#include "app/SinglePlayerUlmarchMenu.h"
#include "engine/GameEventCode.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixGameEventListener.h"
#include "engine/VarnixSample.h"
#include "frontend/SinglePlayerDownloadsMenu.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/WebPage.h"

#include <cstdio>
#include <utility>

// Machine 10 was sold as a single product of the store's slot range: its buy button opens the
// range's page.
const LostTombOfSlots::Machine LostTombOfSlots::Machines[MachineCount] = {
    {144,
     "Brontavel.png",
     {98.0f, 316.0f},
     {61.0f, 218.0f, 70.0f, 110.0f},
     "https://store.example.com/slots/brontavel"},
    {103,
     "Vessmark.png",
     {209.0f, 327.0f},
     {172.0f, 231.0f, 70.0f, 110.0f},
     "https://store.example.com/slots/vessmark"},
    {113, "Pantoric.png", {70.0f, 456.0f}, {32.0f, 331.0f, 80.0f, 240.0f}, "https://store.example.com/slots/pantoric"},
    {121,
     "Caldrex2.png",
     {146.0f, 451.0f},
     {112.0f, 341.0f, 70.0f, 230.0f},
     "https://store.example.com/slots/caldrex2"},
    {234,
     "Velloran.png",
     {253.0f, 444.0f},
     {215.0f, 341.0f, 80.0f, 200.0f},
     "https://store.example.com/slots/velloran"},
    {232,
     "Ashmeric.png",
     {391.0f, 495.0f},
     {356.0f, 394.0f, 70.0f, 210.0f},
     "https://store.example.com/slots/ashmeric"},
    {213,
     "Ostrebel.png",
     {633.0f, 493.0f},
     {598.0f, 394.0f, 70.0f, 210.0f},
     "https://store.example.com/slots/ostrebel"},
    {210,
     "Callisvane.png",
     {814.0f, 324.0f},
     {782.0f, 231.0f, 70.0f, 110.0f},
     "https://store.example.com/slots/callisvane"},
    {226, "Bastrel.png", {925.0f, 314.0f}, {893.0f, 218.0f, 70.0f, 110.0f}, "https://store.example.com/slots/bastrel"},
    {130,
     "Poltravey.png",
     {770.0f, 446.0f},
     {729.0f, 341.0f, 80.0f, 200.0f},
     "https://store.example.com/slots/poltravey"},
    {29, "Orthelm.png", {878.0f, 451.0f}, {842.0f, 341.0f, 70.0f, 230.0f}, LostTombOfSlots::StoreCategoryAddress},
    {136,
     "Mordrevik.png",
     {954.0f, 456.0f},
     {912.0f, 331.0f, 80.0f, 240.0f},
     "https://store.example.com/slots/mordrevik"},
};

namespace {

// Tests the current mouse position, not the one carried by a mouse event. The rectangle is
// converted on every call, so callers pass design pixels and must not convert them first.
bool MouseIn(const VarnixRect& pixels) {
    const VarnixRect r = PixelRectToScreen(pixels);
    const VarnixPoint mouse = GetMousePosition();
    return IsPointInRect(mouse.x, mouse.y, r.x, r.y, r.width, r.height);
}

void DrawAt(const std::string& texture, const VarnixPoint& pixels, int renderQueue) {
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) {
        const VarnixPoint at = PixelToScreen(pixels);
        draw->DrawImage(texture, at.x, at.y, nullptr, renderQueue);
    }
}

// Passes on the middle of the rectangle: {61, 218, 70, 110} gives the point (96, 273). A highlight
// therefore shares its position with the area that reacts to the mouse.
void DrawOnRect(const std::string& texture, const VarnixRect& pixels, int renderQueue) {
    DrawAt(texture, VarnixPoint{pixels.x + pixels.width / 2.0f, pixels.y + pixels.height / 2.0f}, renderQueue);
}

// Without a library manager every machine counts as not installed, so it is drawn grey and a click
// on it leads to the purchase popup instead of a game.
bool IsInstalled(int gameId) {
    const GameLibraryManager* library = GetGameLibraryManager();
    return library && library->IsInLibrary(gameId);
}

bool IsDownloadsPopupVisible() {
    const SinglePlayerDownloadsMenu* downloads = SinglePlayerDownloadsMenu::GetInstance();
    return downloads && downloads->IsVisible();
}

// File numbers start at 1 and have at least two digits, while machine indices start at 0: index 0
// gives "01" and index 9 gives "10".
std::string Numbered(const char* prefix, int machine) {
    char number[16];
    std::snprintf(number, sizeof(number), "%02d", machine + 1);
    return std::string(LostTombOfSlots::Folder) + prefix + number + ".png";
}

// Rewinds a movie to its first frame and plays it.
void Restart(VarnixBinkVideo* movie, bool loop) {
    if (!movie) return;
    movie->Stop();
    movie->Play(loop);
}

} // namespace

// Pictures, movies and sounds are all loaded here, so Open only has to rewind and play them. The
// ambience goes into its own sound group, apart from the effects.
LostTombOfSlots::LostTombOfSlots(VarnixGameEventListener* listener) : listener_(listener) {
    controlType_ = GUIControlPanel;
    name_ = "LostTombOfSlots";
    blinkTime_ = timeGetTime();
    LoadAssets();
    mouseOverSound_ = std::make_unique<VarnixSample>();
    mouseOverSound_->OpenStream(MouseOverSoundPath, SoundGroupEffects);
    pressSound_ = std::make_unique<VarnixSample>();
    pressSound_->OpenStream(PressSoundPath, SoundGroupEffects);
    releaseSound_ = std::make_unique<VarnixSample>();
    releaseSound_->OpenStream(ReleaseSoundPath, SoundGroupEffects);
    ambienceSound_ = std::make_unique<VarnixSample>();
    ambienceSound_->OpenStream(AmbienceSoundPath, SoundGroupAmbient);
    transitionSound_ = std::make_unique<VarnixSample>();
    transitionSound_->OpenStream(TransitionSoundPath, SoundGroupEffects);
}

LostTombOfSlots::~LostTombOfSlots() {
    ReleaseAssets();
    mouseOverSound_.reset();
    pressSound_.reset();
    releaseSound_.reset();
    ambienceSound_.reset();
    transitionSound_.reset();
}

// --- pictures and movies -----------------------------------------------------------------------------

std::string LostTombOfSlots::GetHighlightTexture(int machine) {
    return Numbered("SlotMO_", machine);
}

std::string LostTombOfSlots::GetGreyTexture(int machine) {
    return Numbered("SlotGray_", machine);
}

// An index outside the table, such as the -1 of no picked machine, gives an empty name instead of
// reading past the array.
std::string LostTombOfSlots::GetNameTagTexture(int machine) {
    return machine >= 0 && machine < MachineCount ? std::string(NameTagFolder) + Machines[machine].nameTag
                                                  : std::string();
}

// Falls back to the general store page for an index outside the table, so the buy button has an
// address even when pickedMachine_ is -1.
std::string LostTombOfSlots::GetStoreLink(int machine) {
    return machine >= 0 && machine < MachineCount ? Machines[machine].storeLink : StoreCategoryAddress;
}

// The one list behind both LoadAssets and ReleaseAssets: a picture added here is loaded and
// unloaded alike, while one loaded elsewhere would not be released with the rest.
std::vector<std::string> LostTombOfSlots::GetTextureNames() {
    std::vector<std::string> names = {BackgroundTexture,           DownloadsHighlightTexture, ExitHighlightTexture,
                                      ReturnDoorHighlightTexture,  CloseHighlightTexture,     MoreInfoHighlightTexture,
                                      OnlineStoreHighlightTexture, PurchaseHighlightTexture,  DownloadsPopupTexture,
                                      PurchasePopupTexture,        WelcomePopupTexture};
    // Both the highlight and the grey picture are listed for each machine, installed or not,
    // because Draw asks the library anew every frame and may need either one.
    for (int i = 0; i < MachineCount; ++i) {
        names.push_back(GetHighlightTexture(i));
        names.push_back(GetGreyTexture(i));
        names.push_back(GetNameTagTexture(i));
    }
    for (const char* name : {ExitPopupTexture, ExitPopupCancelTexture, ExitPopupCancelHighlightTexture,
                             ExitPopupExitTexture, ExitPopupExitHighlightTexture})
        names.push_back(name);
    return names;
}

void LostTombOfSlots::LoadAssets() {
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) {
        for (const std::string& name : GetTextureNames())
            draw->LoadTexture(name, TextureGroup);
    }
    enteringMovie_ = std::make_unique<VarnixBinkVideo>();
    enteringMovie_->Open(EnteringMoviePath, EnteringMovieTexture, false);
    leavingMovie_ = std::make_unique<VarnixBinkVideo>();
    leavingMovie_->Open(LeavingMoviePath, LeavingMovieTexture, false);
    flamesMovie_ = std::make_unique<VarnixBinkVideo>();
    flamesMovie_->Open(FlamesMoviePath, FlamesMovieTexture, true);
}

// The movies go first, then the pictures by the same names LoadAssets used. Without a draw manager
// only the movies are released.
void LostTombOfSlots::ReleaseAssets() {
    enteringMovie_.reset();
    leavingMovie_.reset();
    flamesMovie_.reset();
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) {
        for (const std::string& name : GetTextureNames())
            draw->UnloadTexture(name);
    }
}

// --- opening and leaving -----------------------------------------------------------------------------

void LostTombOfSlots::Open(bool showWelcome) {
    // The welcome choice is only stored here; Update reads it once the entering movie has ended.
    // The flames start now as well, though Draw does not show them until that movie is over.
    state_ = TombEntering;
    Restart(enteringMovie_.get(), false);
    Restart(flamesMovie_.get(), true);
    showWelcome_ = showWelcome;
    SetVisible(true);
    open_ = true;
    Play(transitionSound_.get());
    if (ambienceSound_) ambienceSound_->FadeIn(AmbienceFadeMs, 100, FadeInPlayLooped);
    Platform::LogLine(std::string("Catalogue: open") + (showWelcome ? " with its welcome" : ""));
}

// Only starts the departure: open_ stays true so that Draw can show the leaving movie, and Update
// closes the screen when it ends. The ambience fades out meanwhile.
void LostTombOfSlots::Leave() {
    state_ = TombLeaving;
    Restart(leavingMovie_.get(), false);
    Play(transitionSound_.get());
    if (ambienceSound_) ambienceSound_->FadeOut(AmbienceFadeMs, -1, FadeEndStop);
    if (flamesMovie_) flamesMovie_->Stop();
}

void LostTombOfSlots::Play(VarnixSample* sample) {
    if (sample) sample->Play(100);
}

void LostTombOfSlots::OpenPage(const std::string& address) {
    Platform::LogLine("Catalogue: opening the web page " + address);
    Platform::OpenWebPage(address);
}

// --- frame -------------------------------------------------------------------------------------------

bool LostTombOfSlots::TrackHover(TombHover hover, const VarnixRect& rect) {
    // The sound plays only on the step from outside to inside, so a resting mouse stays silent.
    // The flag must be stored after that test, since it holds the previous frame's answer.
    const bool over = MouseIn(rect);
    if (over && !hover_[hover]) Play(mouseOverSound_.get());
    hover_[hover] = over;
    return over;
}

void LostTombOfSlots::ClearBrowsingHover() {
    hover_[HoverReturnDoor] = hover_[HoverExit] = hover_[HoverDownloads] = false;
}

// Shared way into browsing, from the entering movie and from both popups. Old hover flags are
// dropped so that no stale highlight is drawn before the next Update; a mouse already resting on a
// spot then sounds again.
void LostTombOfSlots::BackToBrowsing() {
    pickedMachine_ = -1;
    ClearBrowsingHover();
    state_ = TombBrowsing;
}

void LostTombOfSlots::Update() {
    VarnixGUIControl::Update();
    const uint32_t now = timeGetTime();
    // The unsigned difference stays right when the millisecond clock wraps: from 0xFFFFFFFB to 5
    // it gives 10. A direct comparison of the two times would fail there.
    if (static_cast<uint32_t>(now - blinkTime_) > BlinkMs) {
        blink_ = !blink_;
        blinkTime_ = now;
    }
    if (flamesMovie_) flamesMovie_->Update();

    switch (state_) {
    case TombEntering:
        // The movie is advanced first and asked again afterwards, so its end changes the state
        // within the same Update. A movie that is missing or did not start counts as finished,
        // which keeps the screen from getting stuck here.
        if (enteringMovie_ && enteringMovie_->IsPlaying()) enteringMovie_->Update();
        if (!enteringMovie_ || !enteringMovie_->IsPlaying()) {
            if (showWelcome_)
                state_ = TombWelcome;
            else
                BackToBrowsing();
        }
        break;
    case TombBrowsing:
        UpdateBrowsing();
        break;
    case TombWelcome: {
        // The first spot under the mouse wins and the later ones are switched off by hand.
        // Skipping them instead would leave an old flag set and its sound suppressed on the next
        // visit.
        bool found = false;
        for (TombHover h : {HoverWelcomeStore, HoverWelcomeClose}) {
            const VarnixRect& rect = h == HoverWelcomeStore ? WelcomeStoreRect : WelcomeCloseRect;
            if (!found)
                found = TrackHover(h, rect);
            else
                hover_[h] = false;
        }
        break;
    }
    case TombPurchase: {
        bool found = false;
        // The array order is the precedence where areas meet, and Draw tests the flags in the same
        // order.
        const std::pair<TombHover, VarnixRect> spots[] = {{HoverPurchaseMoreInfo, PurchaseMoreInfoRect},
                                                          {HoverPurchaseBuy, PurchaseBuyRect},
                                                          {HoverPurchaseClose, PurchaseCloseRect}};
        for (const auto& [h, rect] : spots) {
            if (!found)
                found = TrackHover(h, rect);
            else
                hover_[h] = false;
        }
        break;
    }
    case TombLeaving:
        if (leavingMovie_ && leavingMovie_->IsPlaying()) leavingMovie_->Update();
        // The end of the leaving movie, or its absence, is what closes the screen; from then on
        // Draw returns at once until Open is called again.
        if (!leavingMovie_ || !leavingMovie_->IsPlaying()) {
            open_ = false;
            SetVisible(false);
        }
        break;
    }
}

void LostTombOfSlots::UpdateBrowsing() {
    // While another menu lies on top, nothing here may look picked. Clearing the flags each frame
    // also means that the hover sound plays again when the mouse is still on a spot after that
    // menu closes.
    if ((listener_ && listener_->IsMenuOpen()) || IsDownloadsPopupVisible()) {
        pickedMachine_ = -1;
        ClearBrowsingHover();
        return;
    }
    // The exit popup takes over the hover handling, so the spots beneath it keep the flags they
    // had when it opened. exitPopupHover_ serves only the sound: index 0 is the exit button, 1 is
    // cancel.
    if (exitPopupOpen_) {
        for (int i = 0; i < 2; ++i) {
            const bool over = MouseIn(i == 0 ? ExitPopupExitRect : ExitPopupCancelRect);
            if (over && !exitPopupHover_[i]) Play(mouseOverSound_.get());
            exitPopupHover_[i] = over;
        }
        return;
    }
    bool found = false;
    const std::pair<TombHover, VarnixRect> spots[] = {
        {HoverReturnDoor, ReturnDoorRect}, {HoverExit, ExitRect}, {HoverDownloads, DownloadsRect}};
    for (const auto& [h, rect] : spots) {
        if (!found)
            found = TrackHover(h, rect);
        else
            hover_[h] = false;
    }
    // Machines have no hover flag of their own; the change of index triggers the sound. Going from
    // machine 0 straight to 1 sounds again, while going from 1 to none (-1) is silent.
    const int before = pickedMachine_;
    int picked = -1;
    // Door, exit and downloads take precedence over the machines. Among machines the lowest index
    // wins, as the search ends at the first hit.
    if (!found) {
        for (int i = 0; i < MachineCount && picked < 0; ++i) {
            if (MouseIn(Machines[i].rect)) picked = i;
        }
    }
    pickedMachine_ = picked;
    if (picked >= 0 && picked != before) Play(mouseOverSound_.get());
}

// --- drawing -----------------------------------------------------------------------------------------

void LostTombOfSlots::Draw(int renderQueue) {
    if (!open_) return;
    // The two movies stand alone: background, machines and popups are left out while one plays.
    if (state_ == TombEntering || state_ == TombLeaving) {
        VarnixBinkVideo* movie = state_ == TombEntering ? enteringMovie_.get() : leavingMovie_.get();
        if (movie) {
            const VarnixPoint at = PixelToScreen(ScreenCentre);
            movie->Draw(at.x, at.y, nullptr, renderQueue);
        }
        return;
    }
    // Everything below goes into the same render queue, so the order of the calls decides what
    // covers what: background, flames, grey machines, then highlights and popups.
    DrawAt(BackgroundTexture, ScreenCentre, renderQueue);
    if (flamesMovie_ && flamesMovie_->IsPlaying()) {
        const VarnixPoint at = PixelToScreen(FlamesCentre);
        flamesMovie_->Draw(at.x, at.y, nullptr, renderQueue);
    }
    for (int i = 0; i < MachineCount; ++i) {
        if (!IsInstalled(Machines[i].gameId)) DrawAt(GetGreyTexture(i), Machines[i].imagePoint, renderQueue);
    }

    switch (state_) {
    case TombBrowsing:
        // This highlight is independent of the chain below. It is lit while hovered, while the
        // downloads popup is visible, and otherwise in every other blink phase to draw attention.
        if (hover_[HoverDownloads] || IsDownloadsPopupVisible() || blink_)
            DrawOnRect(DownloadsHighlightTexture, DownloadsRect, renderQueue);
        if (hover_[HoverReturnDoor]) {
            DrawOnRect(ReturnDoorHighlightTexture, ReturnDoorRect, renderQueue);
        } else if (hover_[HoverExit]) {
            DrawOnRect(ExitHighlightTexture, ExitRect, renderQueue);
        } else if (pickedMachine_ >= 0) {
            // A machine that is not installed stays grey when picked and gets only its name tag;
            // an installed one is also lit.
            if (IsInstalled(Machines[pickedMachine_].gameId))
                DrawAt(GetHighlightTexture(pickedMachine_), Machines[pickedMachine_].imagePoint, renderQueue);
            DrawAt(GetNameTagTexture(pickedMachine_), NameTagCentre, renderQueue);
        }
        if (exitPopupOpen_) {
            DrawAt(ExitPopupTexture, ScreenCentre, renderQueue);
            // The button picture follows the mouse at drawing time rather than exitPopupHover_, so
            // it does not depend on Update having run first.
            DrawOnRect(MouseIn(ExitPopupExitRect) ? ExitPopupExitHighlightTexture : ExitPopupExitTexture,
                       ExitPopupExitRect, renderQueue);
            DrawOnRect(MouseIn(ExitPopupCancelRect) ? ExitPopupCancelHighlightTexture : ExitPopupCancelTexture,
                       ExitPopupCancelRect, renderQueue);
        }
        break;
    case TombWelcome:
        DrawAt(WelcomePopupTexture, ScreenCentre, renderQueue);
        if (hover_[HoverWelcomeStore])
            DrawOnRect(OnlineStoreHighlightTexture, WelcomeStoreRect, renderQueue);
        else if (hover_[HoverWelcomeClose])
            DrawOnRect(CloseHighlightTexture, WelcomeCloseRect, renderQueue);
        break;
    case TombPurchase:
        DrawAt(PurchasePopupTexture, ScreenCentre, renderQueue);
        if (hover_[HoverPurchaseMoreInfo])
            DrawOnRect(MoreInfoHighlightTexture, PurchaseMoreInfoRect, renderQueue);
        else if (hover_[HoverPurchaseBuy])
            DrawOnRect(PurchaseHighlightTexture, PurchaseBuyRect, renderQueue);
        else if (hover_[HoverPurchaseClose])
            DrawOnRect(CloseHighlightTexture, PurchaseCloseRect, renderQueue);
        break;
    default:
        break;
    }
}

// --- input -------------------------------------------------------------------------------------------

bool LostTombOfSlots::MousePressed(const OIS::MouseEvent& e, OIS::MouseButtonID id) {
    // Child controls see the press in every state, even during the movies. Outside browsing their
    // answer is returned unchanged and no press sound is played here.
    const bool children = VarnixGUIControl::MousePressed(e, id);
    if (state_ != TombBrowsing) return children;
    // With the exit popup open each press is reported as handled, on a button or not, so that it
    // does not reach what lies behind.
    if (exitPopupOpen_) {
        if (MouseIn(ExitPopupExitRect) || MouseIn(ExitPopupCancelRect)) Play(pressSound_.get());
        return true;
    }
    if (children) return true;
    // A press only gives the sound and reports the hit; the action follows in MouseReleased. The
    // downloads spot is left out while its popup is already visible.
    bool hit = MouseIn(ReturnDoorRect) || MouseIn(ExitRect) || (!IsDownloadsPopupVisible() && MouseIn(DownloadsRect));
    for (int i = 0; i < MachineCount && !hit; ++i)
        hit = MouseIn(Machines[i].rect);
    if (hit) Play(pressSound_.get());
    return hit;
}

bool LostTombOfSlots::MouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id) {
    const bool children = VarnixGUIControl::MouseReleased(e, id);
    // Checked before the children's answer is used, so the popup's buttons work whatever a child
    // returned. A release beside both buttons is swallowed and leaves the popup open.
    if (state_ == TombBrowsing && exitPopupOpen_) {
        if (MouseIn(ExitPopupExitRect)) {
            Play(releaseSound_.get());
            if (listener_) listener_->onGameEvent(GameEventQuit, 0, 0);
        } else if (MouseIn(ExitPopupCancelRect)) {
            Play(releaseSound_.get());
            exitPopupOpen_ = false;
        }
        return true;
    }
    if (children) return true;

    switch (state_) {
    case TombBrowsing:
        for (int i = 0; i < MachineCount; ++i) {
            if (!MouseIn(Machines[i].rect)) continue;
            Play(releaseSound_.get());
            // Set again from the release position, since the last Update may have seen the mouse
            // elsewhere. The purchase popup later reads it for the store link, and Update leaves
            // it alone in that state.
            pickedMachine_ = i;
            if (IsInstalled(Machines[i].gameId)) {
                Platform::LogLine("Catalogue: starting game id " + std::to_string(Machines[i].gameId));
                if (listener_) listener_->onGameEvent(GameEventSwitchGame, Machines[i].gameId, 0);
                return true;
            }
            state_ = TombPurchase;
        }
        if (MouseIn(ReturnDoorRect)) {
            Leave();
            return true;
        }
        if (MouseIn(ExitRect)) {
            Play(releaseSound_.get());
            exitPopupOpen_ = true;
            // Starts both buttons as not hovered, so that the first Update with the mouse on one
            // of them plays the sound.
            exitPopupHover_[0] = exitPopupHover_[1] = false;
            return true;
        }
        if (MouseIn(DownloadsRect)) {
            SinglePlayerDownloadsMenu* downloads = SinglePlayerDownloadsMenu::GetInstance();
            // Input to the single player menu is switched off along with showing the downloads
            // popup, and nothing in this class switches it back on. If the popup does not exist or
            // is already visible, the release counts as not handled.
            if (downloads && !downloads->IsVisible()) {
                downloads->SetVisible(true);
                Play(releaseSound_.get());
                SinglePlayerUlmarchMenu* menu = SinglePlayerUlmarchMenu::GetInstance();
                if (menu && menu->IsInputEnabled()) menu->SetInputEnabled(false);
                return true;
            }
        }
        return false;
    case TombWelcome:
        if (MouseIn(WelcomeStoreRect)) {
            Play(releaseSound_.get());
            // Opening the page does not change the state: the welcome popup remains until its
            // close button is released on.
            OpenPage(StoreCategoryAddress);
            return true;
        }
        if (MouseIn(WelcomeCloseRect)) {
            Play(releaseSound_.get());
            BackToBrowsing();
            return true;
        }
        return false;
    case TombPurchase:
        if (MouseIn(PurchaseMoreInfoRect)) {
            Play(releaseSound_.get());
            OpenPage(HomePageAddress);
            return true;
        }
        if (MouseIn(PurchaseBuyRect)) {
            Play(releaseSound_.get());
            // Uses the machine picked by the click that opened this popup: index 1 leads to the
            // Vessmark page. As with the page above, the popup stays open afterwards.
            OpenPage(GetStoreLink(pickedMachine_));
            return true;
        }
        if (MouseIn(PurchaseCloseRect)) {
            Play(releaseSound_.get());
            BackToBrowsing();
            return true;
        }
        return false;
    // During the entering and leaving movies a release does nothing here, so a click cannot cut
    // them short.
    default:
        return false;
    }
}
