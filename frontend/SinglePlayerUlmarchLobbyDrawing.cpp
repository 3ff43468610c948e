// SinglePlayerUlmarchLobby: staged loading, drawing and release.
#include "frontend/SinglePlayerUlmarchLobby.h"

#include "app/PlayerRoster.h"
#include "engine/ControlRegistry.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixColour.h"
#include "engine/VarnixGameEventListener.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "frontend/FrontEndLevels.h"
#include "frontend/LostTombOfSlots.h"
#include "frontend/MP3PlayerClass.h"
#include "frontend/SinglePlayerDownloadsMenu.h"
#include "platform/Log.h"
#include "progress/AchievementStore.h"
#include "progress/AchievementsViewer.h"
#include "progress/StatsManager.h"

#include <cstdio>

namespace {

// Takes a rectangle in layout pixels and converts it with the same scaling family the drawing
// helpers use, so the hit area keeps matching the picture when the screen size differs from the
// layout.
bool MouseIn(const VarnixRect& pixels) {
    const VarnixRect r = PixelRectToScreen(pixels);
    const VarnixPoint mouse = GetMousePosition();
    return IsPointInRect(mouse.x, mouse.y, r.x, r.y, r.width, r.height);
}

void DrawAt(const std::string& texture, const VarnixPoint& pixels) {
    // An empty name means there is no picture for this case. Callers pass such names straight in
    // and rely on this early return.
    if (texture.empty()) return;
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) {
        const VarnixPoint at = PixelToScreen(pixels);
        draw->DrawImage(texture, at.x, at.y);
    }
}

// The drawing helpers position a picture by one point, so a rectangle is reduced to its middle:
// {0, 0, 1024, 768} gives (512, 384).
VarnixPoint CentreOf(const VarnixRect& pixels) {
    return VarnixPoint{pixels.x + pixels.width / 2.0f, pixels.y + pixels.height / 2.0f};
}

void DrawOnRect(const std::string& texture, const VarnixRect& pixels) {
    DrawAt(texture, CentreOf(pixels));
}

// Draws the movie whether or not it is playing; only a null pointer is skipped. DrawMovieIfPlaying
// adds the playing test for the water and flames.
void DrawMovie(VarnixBinkVideo* movie, const VarnixPoint& pixels) {
    if (!movie) return;
    const VarnixPoint at = PixelToScreen(pixels);
    movie->Draw(at.x, at.y);
}

void DrawMovieIfPlaying(VarnixBinkVideo* movie, const VarnixPoint& pixels) {
    if (movie && movie->IsPlaying()) DrawMovie(movie, pixels);
}

} // namespace

// --- staged loading ----------------------------------------------------------------------------------

void SinglePlayerUlmarchLobby::LoadTexture(const std::string& name) {
    // Empty names are neither loaded nor recorded, so the table loops in LoadStep can run over
    // combinations that have no picture.
    if (name.empty()) return;
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) draw->LoadTexture(name, TextureGroup);
    // UnloadTextures walks this list, so a texture loaded without being recorded here would stay
    // loaded. A name passed twice is recorded twice and gets one unload for each load.
    loadedTextures_.push_back(name);
}

void SinglePlayerUlmarchLobby::LoadMovie(std::unique_ptr<VarnixBinkVideo>& movie, const std::string& path,
                                         const std::string& texture, bool alpha) {
    // An existing movie object is reused and opened again; one is created only when the slot is
    // empty.
    if (!movie) movie = std::make_unique<VarnixBinkVideo>();
    movie->Open(path, texture, alpha);
}

// The position is converted to screen units once, when the text is created. The text gets a plain
// pointer to normalFont_, so the font has to exist before this call and outlive the text.
std::unique_ptr<VarnixTextArea> SinglePlayerUlmarchLobby::MakeText(const VarnixRect& rect, float r, float g, float b) {
    auto text = std::make_unique<VarnixTextArea>();
    const VarnixRect at = PixelRectToScreen(rect);
    text->Create(at.x, at.y, at.width, at.height);
    text->SetFont(normalFont_.get());
    text->SetAlignment(TextAlignCentre | TextAlignMiddle);
    text->SetTextColour(VarnixColour(r, g, b, 1.0f));
    return text;
}

// Does one stage per call, so the caller can draw a progress display between stages. loadProgress_
// is both the percentage and the state: starting from 0, twenty calls bring it to 100. Each stage
// must set a value that is another case or 100; any other value would land in the default branch
// and loading would stall there.
void SinglePlayerUlmarchLobby::LoadStep() {
    switch (loadProgress_) {
    case 0:
        loadProgress_ = 5;
        break;
    case 5:
        for (const char* name : {ExitPopupTexture, ExitPopupCancelTexture, ExitPopupCancelHighlightTexture,
                                 ExitPopupExitTexture, ExitPopupExitHighlightTexture})
            LoadTexture(name);
        loadProgress_ = 10;
        break;
    case 10:
        // The character picture is kept in characterTexture_ and not in the loadedTextures_ list,
        // because RefreshLevelImage swaps it on its own.
        RefreshLevelImage();
        LoadTexture(ButtonBarTexture);
        LoadTexture(PrizeVaultHighlightTexture);
        loadProgress_ = 15;
        break;
    case 15:
        // Both fonts are made before the texts below, since MakeText hands normalFont_ to each of
        // them. The name text in stage 95 depends on this stage too.
        normalFont_ = std::make_unique<VarnixBitmapFont>();
        normalFont_->LoadIniFile(NormalFontFile);
        narrowFont_ = std::make_unique<VarnixBitmapFont>();
        narrowFont_->LoadIniFile(NarrowFontFile);
        realWorldText_ = MakeText(RealWorldTextRect, 1.0f, 0.0f, 0.0f);
        dreamWorldText_ = MakeText(DreamWorldTextRect, 0.3f, 0.3f, 1.0f);
        vipText_ = MakeText(VipTextRect, 1.0f, 178.0f / 255.0f, 52.0f / 255.0f);
        loadProgress_ = 20;
        break;
    case 20:
        // These are opened without alpha: a pan movie fills in for the whole scene while the view
        // changes, with nothing drawn beneath it by DrawScene.
        for (int d = 0; d < PanDirectionCount; ++d)
            for (int v = 0; v < PanVariantCount; ++v)
                LoadMovie(panMovies_[d][v], GetPanMoviePath(d, v), GetPanMovieTexture(d, v), false);
        loadProgress_ = 25;
        break;
    case 25:
        for (const char* name : BackgroundTextures)
            LoadTexture(name);
        loadProgress_ = 30;
        break;
    case 30:
        // The three pictures per arrow are indexed by state in Draw: 0 at rest, 1 under the mouse,
        // 2 when there is no further view on that side.
        for (int i = 0; i < 3; ++i) {
            LoadTexture(LeftArrowTextures[i]);
            LoadTexture(RightArrowTextures[i]);
        }
        loadProgress_ = 35;
        break;
    case 35:
        // The loop stops short of EmptyNameTag, so no texture is loaded for that tag.
        for (int tag = 0; tag < EmptyNameTag; ++tag)
            LoadTexture(GetNameTagTexture(tag));
        loadProgress_ = 40;
        break;
    case 40:
        for (const char* name : {PrizeVaultNameTagTexture, CashierHighlightTexture, StatsHighlightTexture,
                                 ExitHighlightTexture, DownloadsHighlightTexture})
            LoadTexture(name);
        loadProgress_ = 45;
        break;
    case 45:
        // Runs to MaxPlaces for each view, not to that view's own count; an empty name for a place
        // is dropped by LoadTexture.
        for (int view = 0; view < ViewCount; ++view)
            for (int place = 0; place < MaxPlaces; ++place)
                LoadTexture(GetPlaceHighlightTexture(view, place));
        loadProgress_ = 50;
        break;
    case 50:
        // All three water objects are made here, but only the centre one is opened in this stage.
        // The left and right ones stay unopened until stages 55 and 60.
        for (auto& water : water_)
            water = std::make_unique<VarnixBinkVideo>();
        LoadMovie(water_[ViewCentre], std::string(MovieFolder) + "WaterAnim.bik", "10LobbyBinkMainWater", true);
        loadProgress_ = 55;
        break;
    case 55:
        LoadMovie(water_[ViewLeft], std::string(MovieFolder) + "WaterLeftAnim.bik", "10LobbyBinkLeftWater", true);
        loadProgress_ = 60;
        break;
    case 60:
        LoadMovie(water_[ViewRight], std::string(MovieFolder) + "WaterRightAnim.bik", "10LobbyBinkRightWater", true);
        loadProgress_ = 65;
        break;
    case 65:
        LoadMovie(centreFlames_, std::string(MovieFolder) + "FlamesAnim.bik", "10LobbyBinkMainFlames", true);
        loadProgress_ = 70;
        break;
    case 70:
        // The file numbers start at one and the texture names at zero: i = 0 pairs file number 1
        // with the texture ending in Flames0. Each movie needs its own texture name because
        // several are drawn in the same frame.
        for (int i = 0; i < SideFlamesCount; ++i)
            LoadMovie(rightFlames_[i], std::string(MovieFolder) + "FlamesRightAnim" + FormatTwoDigits(i + 1) + ".bik",
                      "10LobbyBinkRightFlames" + std::to_string(i), true);
        loadProgress_ = 75;
        break;
    case 75:
        for (int i = 0; i < SideFlamesCount; ++i)
            LoadMovie(leftFlames_[i], std::string(MovieFolder) + "FlamesLeftAnim" + FormatTwoDigits(i + 1) + ".bik",
                      "10LobbyBinkLeftFlames" + std::to_string(i), true);
        loadProgress_ = 80;
        break;
    case 80:
        for (const char* name : CatalogueHighlightTextures)
            LoadTexture(name);
        loadProgress_ = 85;
        break;
    case 85:
        LoadTexture(LockedNameTagTexture);
        loadProgress_ = 90;
        break;
    case 90:
        // Loads two pictures per lock and view: the plain one for DrawScene and the mouse-over one
        // that Draw puts on top of it.
        for (int lock = 0; lock < LockCount; ++lock)
            for (int view = 0; view < ViewCount; ++view)
                for (bool mouseOver : {false, true})
                    LoadTexture(GetLockTexture(lock, view, mouseOver));
        loadProgress_ = 95;
        break;
    case 95: {
        // Every movie has been opened by the earlier stages, so the ones for the current view can
        // be started now.
        PlayViewMovies(view_);
        nameText_ = MakeText(NameTextRect, 1.0f, 1.0f, 1.0f);
        const PlayerRoster* roster = GetPlayerRoster();
        // The name is set here once. RefreshPlayerTexts renews the balances and points but not the
        // name.
        nameText_->SetText(roster ? roster->GetCurrentPlayerName() : std::string("Unknown"));
        LoadTexture(WelcomePopupTexture);
        if (MP3PlayerClass* music = MP3PlayerClass::GetInstance())
            music->SetPanelPosition(MusicPanelPosition.x, MusicPanelPosition.y);
        // Set after the rest of the stage's loading, because Draw does nothing below 100 and from
        // then on uses what the stages have made.
        loadProgress_ = 100;
        Platform::LogLine(std::string(ReadyLogLine) + ": player " + std::to_string(CurrentPlayerId()) +
                          (welcomeShowing_ ? ", welcome pop-up showing" : ""));
        break;
    }
    default:
        break;
    }
}

void SinglePlayerUlmarchLobby::RefreshLevelImage() {
    const int playerId = CurrentPlayerId();
    AchievementStore* store = GetAchievementStore();
    // With no store or no current player (-1) the count is 0, so the picture is chosen for the
    // level that zero achievements give.
    const int earned = store && playerId != -1 ? store->CountEarned(playerId) : 0;
    const PlayerRoster* roster = GetPlayerRoster();
    const std::string name =
        GetCharacterTexture(roster ? roster->GetCurrentAvatarType() : -1, FrontEndLevels::ForAchievementCount(earned));
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    // The old picture is released before the new one is loaded. If the name has not changed, the
    // same picture is dropped and then loaded again, so it is still available afterwards.
    if (draw && !characterTexture_.empty()) draw->UnloadTexture(characterTexture_);
    characterTexture_ = name;
    if (draw) draw->LoadTexture(characterTexture_, TextureGroup);
}

// --- release -----------------------------------------------------------------------------------------

void SinglePlayerUlmarchLobby::LoadSounds() {
    // The ambience starts looping as soon as its stream is opened; the three effects are only
    // opened here. The separate sound groups keep the ambience apart from the effects.
    ambienceSound_ = std::make_unique<VarnixSample>();
    ambienceSound_->OpenStream(AmbienceSoundPath, SoundGroupAmbient);
    ambienceSound_->PlayLooped(100);
    mouseOverSound_ = std::make_unique<VarnixSample>();
    mouseOverSound_->OpenStream(MouseOverSoundPath, SoundGroupEffects);
    pressSound_ = std::make_unique<VarnixSample>();
    pressSound_->OpenStream(PressSoundPath, SoundGroupEffects);
    releaseSound_ = std::make_unique<VarnixSample>();
    releaseSound_->OpenStream(ReleaseSoundPath, SoundGroupEffects);
}

// Resetting an empty pointer does nothing, so this can run before LoadSounds or twice in a row.
void SinglePlayerUlmarchLobby::ReleaseSounds() {
    mouseOverSound_.reset();
    pressSound_.reset();
    releaseSound_.reset();
    ambienceSound_.reset();
}

// loadProgress_ is left alone here and in UnloadTextures, so LoadStep rebuilds these objects only
// after it has been set back to 0.
void SinglePlayerUlmarchLobby::DestroyControls() {
    // The texts draw with the fonts, so they go first.
    realWorldText_.reset();
    dreamWorldText_.reset();
    vipText_.reset();
    nameText_.reset();
    normalFont_.reset();
    narrowFont_.reset();
    for (auto& row : panMovies_)
        for (auto& movie : row)
            movie.reset();
    for (auto& water : water_)
        water.reset();
    centreFlames_.reset();
    for (auto& flames : rightFlames_)
        flames.reset();
    for (auto& flames : leftFlames_)
        flames.reset();
}

// Gives back every recorded texture and then the character picture, which is tracked separately.
// The records are cleared even without a draw manager, so a second call finds nothing to unload.
void SinglePlayerUlmarchLobby::UnloadTextures() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (draw) {
        for (const std::string& name : loadedTextures_)
            draw->UnloadTexture(name);
        if (!characterTexture_.empty()) draw->UnloadTexture(characterTexture_);
    }
    loadedTextures_.clear();
    characterTexture_.clear();
}

// --- drawing -----------------------------------------------------------------------------------------

VarnixBinkVideo* SinglePlayerUlmarchLobby::GetPanMovie(int direction, int variant) const {
    // Out-of-range indices and movies not yet made both come back as null, so callers need just
    // one check. The pointer stays owned by the lobby.
    if (direction < 0 || direction >= PanDirectionCount || variant < 0 || variant >= PanVariantCount) return nullptr;
    return panMovies_[direction][variant].get();
}

VarnixBinkVideo* SinglePlayerUlmarchLobby::GetWaterMovie(int view) const {
    return view >= 0 && view < ViewCount ? water_[view].get() : nullptr;
}

VarnixBinkVideo* SinglePlayerUlmarchLobby::GetSideFlamesMovie(int view, int i) const {
    if (i < 0 || i >= SideFlamesCount) return nullptr;
    // Only the side views have these flames; the centre view uses the single centreFlames_ movie
    // and gets null here.
    if (view == ViewLeft) return leftFlames_[i].get();
    if (view == ViewRight) return rightFlames_[i].get();
    return nullptr;
}

void SinglePlayerUlmarchLobby::DrawScene() {
    // During a pan the movie replaces the background, locks, water and flames. panDirection_ and
    // panVariant_ index the table directly, so they must be in range before transition_ becomes
    // TransitionPan.
    if (transition_ == TransitionPan) {
        DrawMovie(panMovies_[panDirection_][panVariant_].get(), ScreenCentre);
        return;
    }
    DrawAt(BackgroundTextures[view_], ScreenCentre);
    for (int lock = 0; lock < LockCount; ++lock) {
        const std::string image = GetLockTexture(lock, view_, false);
        // The skip comes before the place lookup, so FindLockedMachinePlace is not used as an
        // index for a lock that has no picture in this view.
        if (IsLockOpen(lock) || image.empty()) continue;
        DrawOnRect(image, Places[view_][FindLockedMachinePlace(lock, view_)].rect);
    }
    // Drawn after the background but before the water and flames, so those animations stay on top
    // of the highlight.
    if (hover_[HoverPrizeVault]) DrawOnRect(PrizeVaultHighlightTexture, PrizeVaultRect);
    DrawMovieIfPlaying(water_[view_].get(), WaterPoints[view_]);
    if (view_ == ViewCentre) {
        DrawMovieIfPlaying(centreFlames_.get(), CentreFlamesPoint);
    } else {
        for (int i = 0; i < SideFlamesCount; ++i) {
            if (view_ == ViewLeft)
                DrawMovieIfPlaying(leftFlames_[i].get(), LeftFlamesPoints[i]);
            else
                DrawMovieIfPlaying(rightFlames_[i].get(), RightFlamesPoints[i]);
        }
    }
}

// Runs on each DrawPlayerBox call, so a changed balance shows in the next frame without any
// notification. With no roster the amounts are shown as 0.
void SinglePlayerUlmarchLobby::RefreshPlayerTexts() {
    const PlayerRoster* roster = GetPlayerRoster();
    const int64_t real = roster ? roster->GetCurrentRealWorldBalance() : 0;
    const int64_t dream = roster ? roster->GetCurrentDreamWorldBalance() : 0;
    const struct {
        VarnixTextArea* text;
        int64_t cents;
    } balances[] = {{realWorldText_.get(), real}, {dreamWorldText_.get(), dream}};
    for (const auto& balance : balances) {
        if (!balance.text) continue;
        // A long amount would not fit in the normal font. The test is strict: a balance equal to
        // NarrowFontAbove keeps the normal font, and one cent more switches to the narrow one. It
        // switches back when the balance falls.
        VarnixBitmapFont* font = balance.cents > NarrowFontAbove ? narrowFont_.get() : normalFont_.get();
        if (balance.text->GetFont() != font) balance.text->SetFont(font);
        balance.text->SetText(FormatMoney64(balance.cents, MoneyFormatCents));
    }
    // The points are a plain number, so they are formatted in units with no currency symbol and
    // keep the normal font.
    if (vipText_) vipText_->SetText(FormatMoney(roster ? roster->GetCurrentVIPPoints() : 0, MoneyFormatUnitsNoSymbol));
}

void SinglePlayerUlmarchLobby::DrawPlayerBox() {
    DrawAt(characterTexture_, CharacterPoint);
    RefreshPlayerTexts();
    for (VarnixTextArea* text : {nameText_.get(), realWorldText_.get(), dreamWorldText_.get(), vipText_.get()})
        if (text) text->Draw(nullptr);
}

void SinglePlayerUlmarchLobby::Draw() {
    if (loadProgress_ < 100) return;
    // An open catalogue takes the place of the whole lobby. Returning here also skips
    // RegisterControlsForCheck, so none of the lobby's own controls are registered underneath it.
    if (catalogue_ && catalogue_->IsOpen()) {
        catalogue_->Draw(-1);
        if (welcomeShowing_) DrawAt(WelcomePopupTexture, ScreenCentre);
        return;
    }

    // While something lies over the lobby, its buttons and arrows must not light up. These flags
    // are worked out from the mouse on each frame, whereas hoveredPlace_ and hover_ are state kept
    // between frames.
    const bool quiet = IsSomethingOver();
    const bool downloadsLit = !quiet && MouseIn(DownloadsRect);
    const bool statsLit = !quiet && MouseIn(StatsRect);
    const bool exitLit = !quiet && MouseIn(ExitRect);
    const bool cashierLit = !quiet && MouseIn(CashierRect);
    // An arrow lights only if there is a view to go to on that side; in the left view the left
    // arrow stays unlit even under the mouse.
    const bool leftArrowLit = !quiet && view_ != ViewLeft && MouseIn(LeftArrowRect);
    const bool rightArrowLit = !quiet && view_ != ViewRight && MouseIn(RightArrowRect);

    DrawScene();

    // The range check protects each later use of hoveredPlace_ as an index into Places.
    const bool placeHovered = hoveredPlace_ >= 0 && hoveredPlace_ < MaxPlaces;
    const bool locked = placeHovered && IsPlaceLocked(view_, hoveredPlace_);
    // A lit arrow takes precedence over the place beneath it, so the two are not highlighted
    // together.
    if (placeHovered && !leftArrowLit && !rightArrowLit && !welcomeShowing_) {
        const VarnixRect& rect = Places[view_][hoveredPlace_].rect;
        if (locked)
            DrawOnRect(GetLockTexture(LockIndexOfGame(Places[view_][hoveredPlace_].gameId), view_, true), rect);
        else
            DrawOnRect(GetPlaceHighlightTexture(view_, hoveredPlace_), rect);
    }

    // Drawn over the scene and the place highlight. The button highlights further down must come
    // after it, or the bar would cover them.
    DrawAt(ButtonBarTexture, ButtonBarPoint);

    const bool menuOpen = IsMenuOpen();
    // For this check and the two after it, a missing instance counts as closed.
    const bool downloadsVisible =
        SinglePlayerDownloadsMenu::GetInstance() && SinglePlayerDownloadsMenu::GetInstance()->IsVisible();
    const bool statsOpen = GetStatsManager() && GetStatsManager()->IsStatsScreenOpen();
    const bool viewerShowing = AchievementsViewer::GetInstance() && AchievementsViewer::GetInstance()->IsShowing();
    if (placeHovered && !exitPopupOpen_ && !menuOpen && !downloadsVisible && !statsOpen) {
        // A locked machine shows the shared locked tag in place of its own name.
        if (!welcomeShowing_)
            DrawAt(locked ? std::string(LockedNameTagTexture) : GetNameTagTexture(Places[view_][hoveredPlace_].nameTag),
                   NameTagPoint);
    } else if (!welcomeShowing_ && !statsOpen && !downloadsVisible && !viewerShowing && !menuOpen &&
               view_ == ViewCentre && MouseIn(PrizeVaultRect)) {
        DrawAt(PrizeVaultNameTagTexture, NameTagPoint);
    }

    // In the left view the left arrow uses picture 2; in the other views it uses 1 under the mouse
    // and 0 otherwise. The right arrow mirrors this with the right view.
    DrawAt(LeftArrowTextures[view_ == ViewLeft ? 2 : (leftArrowLit ? 1 : 0)], LeftArrowPoint);
    DrawAt(RightArrowTextures[view_ == ViewRight ? 2 : (rightArrowLit ? 1 : 0)], RightArrowPoint);

    if (downloadsLit) DrawOnRect(DownloadsHighlightTexture, DownloadsRect);
    if (cashierLit) DrawOnRect(CashierHighlightTexture, CashierRect);
    if (statsLit) DrawOnRect(StatsHighlightTexture, StatsRect);
    if (exitLit) DrawOnRect(ExitHighlightTexture, ExitRect);

    // The first character is tested so that a view with an empty highlight name is skipped before
    // CatalogueRect is asked for a position.
    if (hover_[HoverCatalogue] && CatalogueHighlightTextures[view_][0] != '\0')
        DrawOnRect(CatalogueHighlightTextures[view_], CatalogueRect());

    DrawPlayerBox();

    if (exitPopupOpen_) {
        DrawAt(ExitPopupTexture, ScreenCentre);
        // The pop-up's buttons test the mouse directly instead of using the flags above, which are
        // meant for the lobby behind it.
        DrawOnRect(MouseIn(ExitPopupExitRect) ? ExitPopupExitHighlightTexture : ExitPopupExitTexture,
                   ExitPopupExitRect);
        DrawOnRect(MouseIn(ExitPopupCancelRect) ? ExitPopupCancelHighlightTexture : ExitPopupCancelTexture,
                   ExitPopupCancelRect);
    }
    // Drawn last so that it covers everything else, including the exit pop-up.
    if (welcomeShowing_) DrawAt(WelcomePopupTexture, ScreenCentre);
    if (ControlRegistry::IsCollecting()) RegisterControlsForCheck();
}

// Lists the controls that can be pressed in the current state, from the top layer down: the
// welcome, then the exit pop-up, then the lobby itself. Each upper layer returns early, so the
// controls it blocks are not reported.
void SinglePlayerUlmarchLobby::RegisterControlsForCheck() {
    if (welcomeShowing_) {
        // A release anywhere closes the welcome.
        ControlRegistry::RegisterPixels(this, "WelcomePopup", {0.0f, 0.0f, 1024.0f, 768.0f}, WelcomePopupTexture);
        return;
    }
    if (exitPopupOpen_) {
        ControlRegistry::RegisterPixels(this, "ExitPopupExit", ExitPopupExitRect, ExitPopupExitTexture);
        ControlRegistry::RegisterPixels(this, "ExitPopupCancel", ExitPopupCancelRect, ExitPopupCancelTexture);
        return;
    }
    if (IsSomethingOver()) return; // the lobby takes no clicks meanwhile

    // Machines, vault and catalogue are painted into the background and have no picture of their
    // own, so they are registered with the background's name. The bar's buttons are registered
    // with the bar in the same way.
    const std::string background = BackgroundTextures[view_];
    for (int place = 0; place < PlaceCounts[view_]; ++place) {
        const Place& p = Places[view_][place];
        // A negative gameId marks a place with no machine to start, and a locked machine is left
        // out as well.
        if (p.gameId < 0 || IsPlaceLocked(view_, place)) continue;
        ControlRegistry::RegisterPaintedPixels(this, std::string("Machine ") + NameTagWords[p.nameTag], p.rect,
                                               {background});
    }
    // The centre view offers the prize vault and the two side views offer the catalogue, so
    // exactly one of them is registered.
    if (view_ == ViewCentre)
        ControlRegistry::RegisterPaintedPixels(this, "PrizeVault", PrizeVaultRect, {background});
    else
        ControlRegistry::RegisterPaintedPixels(this, "Catalogue", CatalogueRect(), {background});
    // Only arrows that lead somewhere are registered, using the at-rest picture at index 0. The
    // centre view therefore registers both and each side view one.
    if (view_ != ViewLeft) ControlRegistry::RegisterPixels(this, "LeftArrow", LeftArrowRect, LeftArrowTextures[0]);
    if (view_ != ViewRight) ControlRegistry::RegisterPixels(this, "RightArrow", RightArrowRect, RightArrowTextures[0]);
    ControlRegistry::RegisterPaintedPixels(this, "CashierButton", CashierRect, {ButtonBarTexture});
    ControlRegistry::RegisterPaintedPixels(this, "DownloadsButton", DownloadsRect, {ButtonBarTexture});
    ControlRegistry::RegisterPaintedPixels(this, "StatsButton", StatsRect, {ButtonBarTexture});
    ControlRegistry::RegisterPaintedPixels(this, "ExitButton", ExitRect, {ButtonBarTexture});
}
