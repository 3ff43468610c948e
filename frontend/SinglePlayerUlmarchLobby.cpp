// SinglePlayerUlmarchLobby: the tables, construction, input and the frame.
#include "frontend/SinglePlayerUlmarchLobby.h"

#include "app/DeveloperLobbyKey.h"
#include "app/PlayerRoster.h"
#include "app/SettingsClass.h"
#include "app/SinglePlayerUlmarchMenu.h"
#include "engine/GameIds.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixGameEventListener.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "frontend/MP3PlayerClass.h"
#include "frontend/LostTombOfSlots.h"
#include "frontend/SinglePlayerDownloadsMenu.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "progress/AchievementsViewer.h"
#include "progress/PrizeVaultSaveRecord.h"
#include "progress/StatsManager.h"

// Number of real entries in each row of Places. The searches stop at this count, so the filler at
// the end of the left and right rows is not tested; a place added to a row needs its count raised
// as well.
const int32_t SinglePlayerUlmarchLobby::PlaceCounts[ViewCount] = {12, 14, 12};

// Each entry holds a game id, an index into NameTagWords and a rectangle in basis pixels. A game
// may stand in two views with different rectangles but the same name tag: 262 is at x 492 in the
// left view and at x 0 in the centre one. Id -1 with EmptyNameTag marks filler.
const SinglePlayerUlmarchLobby::Place SinglePlayerUlmarchLobby::Places[ViewCount][MaxPlaces] = {
    // Left view.
    {{261, 0, {102.0f, 178.0f, 82.0f, 206.0f}},
     {260, 1, {403.0f, 194.0f, 65.0f, 197.0f}},
     {262, 2, {492.0f, 187.0f, 69.0f, 204.0f}},
     {263, 3, {586.0f, 181.0f, 74.0f, 210.0f}},
     {264, 4, {687.0f, 174.0f, 87.0f, 217.0f}},
     {282, 21, {102.0f, 413.0f, 82.0f, 216.0f}},
     {265, 6, {264.0f, 395.0f, 72.0f, 196.0f}},
     {267, 9, {354.0f, 392.0f, 86.0f, 214.0f}},
     {268, 10, {432.0f, 389.0f, 87.0f, 223.0f}},
     {280, 11, {565.0f, 407.0f, 93.0f, 220.0f}},
     {269, 12, {645.0f, 407.0f, 87.0f, 224.0f}},
     {276, 22, {874.0f, 432.0f, 108.0f, 255.0f}},
     {-1, EmptyNameTag, {0.0f, 0.0f, 0.0f, 0.0f}},
     {-1, EmptyNameTag, {0.0f, 0.0f, 0.0f, 0.0f}}},
    // Centre view.
    {{262, 2, {0.0f, 196.0f, 62.0f, 195.0f}},
     {263, 3, {87.0f, 197.0f, 74.0f, 194.0f}},
     {264, 4, {185.0f, 197.0f, 79.0f, 194.0f}},
     {280, 11, {68.0f, 405.0f, 90.0f, 201.0f}},
     {269, 12, {145.0f, 404.0f, 81.0f, 202.0f}},
     {278, 13, {760.0f, 196.0f, 79.0f, 195.0f}},
     {270, 14, {863.0f, 196.0f, 74.0f, 195.0f}},
     {271, 15, {962.0f, 197.0f, 62.0f, 194.0f}},
     {275, 18, {798.0f, 404.0f, 81.0f, 202.0f}},
     {274, 19, {871.0f, 405.0f, 85.0f, 201.0f}},
     {276, 22, {348.0f, 422.0f, 88.0f, 212.0f}},
     {277, 5, {433.0f, 422.0f, 77.0f, 209.0f}},
     {289, 17, {514.0f, 425.0f, 82.0f, 206.0f}},
     {279, 25, {595.0f, 422.0f, 84.0f, 212.0f}}},
    // Right view.
    {{278, 13, {250.0f, 173.0f, 87.0f, 218.0f}},
     {270, 14, {364.0f, 181.0f, 74.0f, 210.0f}},
     {271, 15, {463.0f, 188.0f, 69.0f, 203.0f}},
     {272, 16, {556.0f, 197.0f, 65.0f, 194.0f}},
     {281, 8, {840.0f, 178.0f, 82.0f, 206.0f}},
     {275, 18, {292.0f, 407.0f, 87.0f, 224.0f}},
     {274, 19, {372.0f, 407.0f, 87.0f, 220.0f}},
     {283, 20, {505.0f, 389.0f, 94.0f, 223.0f}},
     {284, 23, {584.0f, 392.0f, 91.0f, 214.0f}},
     {285, 24, {681.0f, 389.0f, 89.0f, 208.0f}},
     {266, 7, {840.0f, 413.0f, 82.0f, 216.0f}},
     {279, 25, {50.0f, 432.0f, 104.0f, 255.0f}},
     {-1, EmptyNameTag, {0.0f, 0.0f, 0.0f, 0.0f}},
     {-1, EmptyNameTag, {0.0f, 0.0f, 0.0f, 0.0f}}},
};

// Indexed by a place's nameTag. The words become parts of picture file names, so they have to
// match the files letter by letter, and reordering them would break the indices in Places and
// GetLockTexture. A tag whose word is empty has no picture, which GetNameTagTexture and
// GetPlaceHighlightTexture answer with an empty path.
const char* const SinglePlayerUlmarchLobby::NameTagWords[NameTagCount] = {
    "Oskarind",  "Trumbel",   "Crandle",     "Tessivar",  "Vandrix",   "Culvane",    "Brackwen",
    "Trevasque", "Orvennes",  "Scarvelle",   "Quarrowen", "Dravennik", "Nimbrecht",  "Torreval",
    "Quilbray",  "Gorvessa",  "Didivizadev", "Vantrelle", "Pomfrett",  "Quenderlin", "Marrowfen",
    "Plimsover", "Gallivrin", "Sunderlaine", "Dunmorrow", "Frellisk",  "",
};

namespace {

// Pan movies by direction: the file's and the texture's words.
const char* const kPanFileWords[4] = {"CenterToLeft", "CenterToRight", "LeftToCenter", "RightToCenter"};
// Same order as kPanFileWords, since one direction index picks from both tables.
const char* const kPanTextureWords[4] = {"CENTER_TO_LEFT", "CENTER_TO_RIGHT", "LEFT_TO_CENTER", "RIGHT_TO_CENTER"};

// The rectangle is scaled from basis pixels to the screen, where the mouse position is measured.
bool MouseIn(const VarnixRect& pixels) {
    const VarnixRect r = PixelRectToScreen(pixels);
    const VarnixPoint mouse = GetMousePosition();
    return IsPointInRect(mouse.x, mouse.y, r.x, r.y, r.width, r.height);
}

bool IsViewerShowing() {
    const AchievementsViewer* viewer = AchievementsViewer::GetInstance();
    return viewer && viewer->IsShowing();
}

bool IsDownloadsVisible() {
    const SinglePlayerDownloadsMenu* downloads = SinglePlayerDownloadsMenu::GetInstance();
    return downloads && downloads->IsVisible();
}

// Kept apart from being visible: FilterMouse holds the mouse back by the input flag, while the
// hover code and IsSomethingOver go by visibility.
bool IsDownloadsTakingInput() {
    const SinglePlayerDownloadsMenu* downloads = SinglePlayerDownloadsMenu::GetInstance();
    return downloads && downloads->IsInputEnabled();
}

bool IsStatsScreenOpen() {
    const StatsManager* stats = GetStatsManager();
    return stats && stats->IsStatsScreenOpen();
}

// Null is accepted, so callers can pass a movie slot without checking whether it holds a movie.
void Restart(VarnixBinkVideo* movie, bool loop) {
    if (!movie) return;
    movie->Stop();
    movie->Play(loop);
}

} // namespace

// --- tables ------------------------------------------------------------------------------------------

int SinglePlayerUlmarchLobby::LockIndexOfGame(int32_t gameId) {
    // The index found here is also the number by which the menu knows the lock. The -1 for a game
    // without a lock makes IsPlaceLocked answer false.
    for (int k = 0; k < LockCount; ++k)
        if (LockedGameIds[k] == gameId) return k;
    return -1;
}

std::string SinglePlayerUlmarchLobby::GetNameTagTexture(int nameTag) {
    if (nameTag < 0 || nameTag >= NameTagCount || NameTagWords[nameTag][0] == '\0') return std::string();
    return std::string(NameTagFolder) + NameTagWords[nameTag] + ".png";
}

std::string SinglePlayerUlmarchLobby::GetPlaceHighlightTexture(int view, int place) {
    if (view < 0 || view >= ViewCount || place < 0 || place >= MaxPlaces) return std::string();
    const Place& p = Places[view][place];
    // Filler entries give an empty path, so a caller may walk all MaxPlaces entries of a view
    // without looking at PlaceCounts.
    if (p.gameId < 0 || NameTagWords[p.nameTag][0] == '\0') return std::string();
    return std::string(ViewFolders[view]) + NameTagWords[p.nameTag] + "_MO.png";
}

std::string SinglePlayerUlmarchLobby::GetLockTexture(int lock, int view, bool mouseOver) {
    // The view that shows each locked machine.
    static constexpr int kLockViews[LockCount] = {ViewLeft, ViewRight, ViewRight, ViewLeft};
    // Matched by index with kLockViews: lock 1 has tag 7 in the right view, so its path ends in
    // "Trevasque_Locked.png". The same tags stand beside games 261, 266, 281 and 282 in Places,
    // and the tables have to agree.
    static constexpr int kLockTags[LockCount] = {0, 7, 8, 21};
    // A lock has its picture in one view only; asking for it in another view gives an empty path.
    if (lock < 0 || lock >= LockCount || view != kLockViews[lock]) return std::string();
    return std::string(ViewFolders[view]) + NameTagWords[kLockTags[lock]] +
           (mouseOver ? "_LockedMO.png" : "_Locked.png");
}

std::string SinglePlayerUlmarchLobby::GetPanMoviePath(int direction, int variant) {
    if (direction < 0 || direction >= PanDirectionCount || variant < 0 || variant >= PanVariantCount)
        return std::string();
    // Variants count from 0 but the files from 1: direction 0 with variant 2 gives
    // "CenterToLeft_Lock3.bik".
    return std::string(MovieFolder) + kPanFileWords[direction] + "_Lock" + std::to_string(variant + 1) + ".bik";
}

std::string SinglePlayerUlmarchLobby::GetPanMovieTexture(int direction, int variant) {
    if (direction < 0 || direction >= PanDirectionCount || variant < 0 || variant >= PanVariantCount)
        return std::string();
    // Numbered like the file: direction 0 with variant 2 gives "10LobbyBinkCENTER_TO_LEFT3".
    return std::string("10LobbyBink") + kPanTextureWords[direction] + std::to_string(variant + 1);
}

std::string SinglePlayerUlmarchLobby::GetCharacterTexture(int avatarType, int level) {
    static constexpr const char* kWords[4] = {"MummyLevel", "QuessalyLevel", "CatWomanLevel", "PharaohLevel"};
    // A type outside 0 to 3 or a level outside 1 to 5 falls back to one fixed picture, so the
    // result is never empty. Type 1 at level 3 gives "QuessalyLevel3.png".
    if (avatarType < 0 || avatarType > 3 || level < 1 || level > 5)
        return std::string(CharacterFolder) + "PharaohLevel1.png";
    return std::string(CharacterFolder) + kWords[avatarType] + std::to_string(level) + ".png";
}

// --- construction ------------------------------------------------------------------------------------

SinglePlayerUlmarchLobby::SinglePlayerUlmarchLobby(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                                   OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : VarnixGameClass(host, sceneManager, keyboard, mouse) {
    catalogue_ = std::make_unique<LostTombOfSlots>(host);

    // The record: a missing file reads as four zero bytes. Only 0 and 1 mean anything; whatever
    // else a damaged file holds is read as set (bytes 0 to 2) or cleared (the reserved byte 3).
    const int playerId = CurrentPlayerId();
    StatsManager* stats = GetStatsManager();
    if (stats) {
        uint8_t bytes[RecordSize] = {};
        stats->ReadStats(GameIdLobby, playerId, bytes, RecordSize, false);
        bool odd = false;
        for (int i = 0; i < RecordSize; ++i) {
            // The index test excludes the last byte, which therefore comes out as 0 whatever was
            // read. A 5 in byte 1 becomes 1, and a 1 in the last byte becomes 0; both differ from
            // what was read and set odd.
            const uint8_t value = i < RecordSize - 1 && bytes[i] != 0 ? 1 : 0;
            odd = odd || value != bytes[i];
            record_[static_cast<size_t>(i)] = value;
        }
        if (odd)
            Platform::LogLine("Lobby: the lobby record of player " + std::to_string(playerId) +
                              " held values other than 0 and 1; read as set or clear");
    }
    // Byte 0 remembers that the lobby's welcome was dismissed, byte 1 that the catalogue was
    // opened with its welcome. Byte 2 is set by OpenLostTomb on each opening.
    welcomeSeen_ = record_[0] != 0;
    catalogueWelcomeSeen_ = record_[1] != 0;

    SinglePlayerUlmarchMenu* menu = SinglePlayerUlmarchMenu::GetInstance();
    if (stats && menu) {
        // The unlock flags are read from the prize vault's record and handed to the menu. From
        // then on IsLockOpen asks the menu and not the record, so without a menu each lock reads
        // as closed.
        const auto flags = PrizeVaultSaveRecord::ReadUnlockFlags(*stats, playerId);
        for (int k = 0; k < LockCount; ++k)
            menu->SetMachineUnlocked(k, flags[static_cast<size_t>(k)]);
    }
    if (menu) {
        menu->SetVisible(true);
        menu->SetInputEnabled(false);
    }

    // Gives the hover memory in UpdateFrame a starting time before the mouse has left any place.
    leaveTime_ = timeGetTime();
    welcomeShowing_ = !welcomeSeen_;
}

SinglePlayerUlmarchLobby::~SinglePlayerUlmarchLobby() {
    // The next screen keeps no place for the music panel.
    if (MP3PlayerClass* music = MP3PlayerClass::GetInstance()) {
        music->SetPanelOpen(false);
        music->SetPanelPosition(MP3PlayerClass::DefaultPanelPosition.x, MP3PlayerClass::DefaultPanelPosition.y);
    }
    // This also stores the normalised bytes, so odd values in the saved record are replaced when
    // the lobby closes.
    WriteRecord();
    ReleaseSounds();
    DestroyControls();
    UnloadTextures();
    catalogue_.reset();
}

int SinglePlayerUlmarchLobby::CurrentPlayerId() const {
    const PlayerRoster* roster = GetPlayerRoster();
    // Without a roster the id is -1, and the record is then read and written under that id.
    return roster ? roster->GetCurrentPlayerId() : -1;
}

void SinglePlayerUlmarchLobby::WriteRecord() {
    // A record that cannot be written is simply not kept.
    if (StatsManager* stats = GetStatsManager())
        stats->WriteStats(GameIdLobby, CurrentPlayerId(), record_.data(), RecordSize, false);
}

std::string SinglePlayerUlmarchLobby::GetDebugText() {
    return "SinglePlayerUlmarchLobby (game id 1), view " + std::to_string(view_);
}

bool SinglePlayerUlmarchLobby::IsLockOpen(int lock) const {
    const SinglePlayerUlmarchMenu* menu = SinglePlayerUlmarchMenu::GetInstance();
    return menu && menu->IsMachineUnlocked(lock);
}

bool SinglePlayerUlmarchLobby::IsPlaceLocked(int view, int place) const {
    if (view < 0 || view >= ViewCount || place < 0 || place >= MaxPlaces) return false;
    const int lock = LockIndexOfGame(Places[view][place].gameId);
    // A game without a lock index counts as open; one with an index is locked until the menu
    // reports it unlocked.
    return lock >= 0 && !IsLockOpen(lock);
}

// Returns 0 for bad arguments and for a machine that is not in the view, as well as for a real
// match at place 0. The caller has to know already that the view shows the machine.
int SinglePlayerUlmarchLobby::FindLockedMachinePlace(int lock, int view) const {
    if (lock < 0 || lock >= LockCount || view < 0 || view >= ViewCount) return 0;
    for (int place = 0; place < PlaceCounts[view]; ++place) {
        const int32_t gameId = Places[view][place].gameId;
        if (gameId != -1 && gameId == LockedGameIds[lock]) return place;
    }
    return 0;
}

bool SinglePlayerUlmarchLobby::IsMenuOpen() const {
    return events_ && events_->IsMenuOpen();
}

// True while anything covers the lobby or a transition runs; a pan and the way to the prize vault
// count as well as the pop-ups.
bool SinglePlayerUlmarchLobby::IsSomethingOver() const {
    return IsViewerShowing() || welcomeShowing_ || IsDownloadsVisible() || IsStatsScreenOpen() || IsMenuOpen() ||
           exitPopupOpen_ || transition_ != TransitionNone;
}

const VarnixRect& SinglePlayerUlmarchLobby::CatalogueRect() const {
    // The centre view would get the left rectangle, so callers pair this with a test that view_ is
    // not ViewCentre.
    return view_ == ViewRight ? CatalogueRightRect : CatalogueLeftRect;
}

void SinglePlayerUlmarchLobby::PlaySound(VarnixSample* sample) {
    if (sample) sample->Play(100);
}

void SinglePlayerUlmarchLobby::SwitchTo(int32_t gameId) {
    Platform::LogLine("Lobby: switching to game id " + std::to_string(gameId));
    PostGameEvent(GameEventSwitchGame, gameId, 0);
}

// --- input -------------------------------------------------------------------------------------------

void SinglePlayerUlmarchLobby::DismissWelcome() {
    welcomeShowing_ = false;
    welcomeSeen_ = true;
    record_[0] = 1;
    // Written at once and not left to the destructor, so the dismissal is stored even if the lobby
    // is not closed in the normal way.
    WriteRecord();
}

// The gate shared by the three mouse handlers. True means the event is settled here, and handled
// is then the value the handler returns; false lets the lobby test its own hot spots. The layers
// are asked in a fixed order: loading, welcome, catalogue, child controls, viewer or downloads
// pop-up, then a running transition.
bool SinglePlayerUlmarchLobby::FilterMouse(MouseKind kind, bool& handled, const OIS::MouseEvent& e,
                                           OIS::MouseButtonID id) {
    handled = true;
    // Events during loading are swallowed: they are reported as handled although nothing acts on
    // them.
    if (loadProgress_ < 100) return true;
    if (welcomeShowing_) {
        // The release dismisses the welcome, not the press. Were it the press, the release of the
        // same click would go on to the lobby and could start a machine under the mouse.
        if (kind == MouseKind::Released) DismissWelcome();
        return true;
    }
    // An open catalogue gets the event and its answer is dropped, because the event counts as
    // handled either way.
    if (catalogue_ && catalogue_->IsOpen()) {
        switch (kind) {
        case MouseKind::Moved:
            catalogue_->MouseMoved(e);
            break;
        case MouseKind::Pressed:
            catalogue_->MousePressed(e, id);
            break;
        case MouseKind::Released:
            catalogue_->MouseReleased(e, id);
            break;
        }
        return true;
    }
    bool children = false;
    switch (kind) {
    case MouseKind::Moved:
        // The qualified calls reach the base class and its children; a plain MouseMoved would come
        // straight back into this method.
        children = VarnixGameClass::MouseMoved(e);
        break;
    case MouseKind::Pressed:
        children = VarnixGameClass::MousePressed(e, id);
        break;
    case MouseKind::Released:
        children = VarnixGameClass::MouseReleased(e, id);
        break;
    }
    if (children) return true;
    // Comes after the children had their turn. What they did not take stops here, so nothing
    // reaches the hot spots beneath the viewer or the pop-up.
    if (IsViewerShowing() || IsDownloadsTakingInput()) return true;
    // During a transition presses and releases go no further but are reported as not taken, so a
    // second click cannot start another pan or switch.
    if (kind != MouseKind::Moved && transition_ != TransitionNone) {
        handled = false;
        return true;
    }
    handled = false;
    return false;
}

bool SinglePlayerUlmarchLobby::MouseMoved(const OIS::MouseEvent& e) {
    bool handled = false;
    // The button is a filler: FilterMouse uses the id for presses and releases only.
    FilterMouse(MouseKind::Moved, handled, e, OIS::MB_Left);
    return handled;
}

bool SinglePlayerUlmarchLobby::MousePressed(const OIS::MouseEvent& e, OIS::MouseButtonID id) {
    bool handled = false;
    if (FilterMouse(MouseKind::Pressed, handled, e, id)) return handled;
    // The exit pop-up claims each press, also one outside its two buttons, so nothing beneath it
    // reacts.
    if (exitPopupOpen_) {
        if (MouseIn(ExitPopupExitRect) || MouseIn(ExitPopupCancelRect)) PlaySound(pressSound_.get());
        return true;
    }
    // A press only plays the sound and claims the event; the action follows in HandleRelease. The
    // arrows and the places are not tested here, so a press on one of them alone returns false.
    const bool hit = MouseIn(DownloadsRect) || MouseIn(StatsRect) || MouseIn(ExitRect) || MouseIn(CashierRect) ||
                     (view_ == ViewCentre && MouseIn(PrizeVaultRect)) ||
                     (view_ != ViewCentre && MouseIn(CatalogueRect()));
    if (hit) PlaySound(pressSound_.get());
    return hit;
}

bool SinglePlayerUlmarchLobby::MouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id) {
    bool handled = false;
    if (FilterMouse(MouseKind::Released, handled, e, id)) return handled;
    return HandleRelease();
}

bool SinglePlayerUlmarchLobby::HandleRelease() {
    // The tests below run in order and the first hit ends the search: the exit pop-up shuts out
    // all else, the buttons come before the arrows, and the arrows before the machines.
    if (exitPopupOpen_) {
        if (MouseIn(ExitPopupExitRect)) {
            PlaySound(releaseSound_.get());
            Platform::LogLine("Lobby: quitting");
            PostGameEvent(GameEventQuit, 0, 0);
        } else if (MouseIn(ExitPopupCancelRect)) {
            PlaySound(releaseSound_.get());
            exitPopupOpen_ = false;
        }
        return true;
    }
    if (MouseIn(DownloadsRect) && !IsDownloadsVisible()) {
        PlaySound(releaseSound_.get());
        if (SinglePlayerDownloadsMenu* downloads = SinglePlayerDownloadsMenu::GetInstance())
            downloads->SetVisible(true);
        SinglePlayerUlmarchMenu* menu = SinglePlayerUlmarchMenu::GetInstance();
        // The close button of the downloads pop-up gives this input back.
        if (menu && menu->IsInputEnabled()) menu->SetInputEnabled(false);
        return true;
    }
    if (MouseIn(StatsRect)) {
        PlaySound(releaseSound_.get());
        if (StatsManager* stats = GetStatsManager()) {
            // The list is built first, because the game to show is taken from it.
            stats->BuildGameList();
            stats->ShowGameStats(stats->GetFirstListedGame());
        }
        return true;
    }
    if (MouseIn(ExitRect)) {
        PlaySound(releaseSound_.get());
        exitPopupOpen_ = true;
        // Clearing both flags makes TrackHover see the mouse enter the buttons anew, even if a
        // flag was still set when the pop-up was last closed.
        hover_[HoverExitPopupExit] = hover_[HoverExitPopupCancel] = false;
        return true;
    }
    if (view_ == ViewCentre && MouseIn(PrizeVaultRect)) {
        PlaySound(releaseSound_.get());
        // Nothing is posted here. UpdateFrame posts the switch while this transition is set, and
        // FilterMouse holds back further clicks meanwhile.
        transition_ = TransitionPrizeVault;
        return true;
    }
    if (MouseIn(CashierRect)) {
        PlaySound(releaseSound_.get());
        SwitchTo(GameIdCashier);
        return true;
    }
    if (view_ != ViewCentre && MouseIn(CatalogueRect())) {
        PlaySound(releaseSound_.get());
        OpenLostTomb();
        return true;
    }
    // The comparisons here and for the right arrow rely on ViewLeft being the lowest view number
    // and ViewRight the highest.
    if (view_ > ViewLeft && MouseIn(LeftArrowRect)) {
        PlaySound(releaseSound_.get());
        StartPan(true);
        return true;
    }
    if (view_ < ViewRight && MouseIn(RightArrowRect)) {
        PlaySound(releaseSound_.get());
        StartPan(false);
        return true;
    }
    // The first unlocked place under the mouse wins, which matters where rectangles overlap. In
    // the left view the point (435, 450) lies in game 267, which reaches from x 354 to 440, and in
    // 268, which begins at 432; with neither locked, 267 starts because it is listed first. A
    // release on a locked place alone returns false.
    for (int place = 0; place < PlaceCounts[view_]; ++place) {
        const Place& p = Places[view_][place];
        if (p.gameId == -1 || IsPlaceLocked(view_, place)) continue;
        if (!MouseIn(p.rect)) continue;
        hoveredPlace_ = place;
        PlaySound(releaseSound_.get());
        SwitchTo(p.gameId);
        return true;
    }
    return false;
}

bool SinglePlayerUlmarchLobby::KeyPressed(const OIS::KeyEvent& e) {
    // Keys meet loading, catalogue and viewer in turn as the mouse does, but here the viewer is
    // asked before the child controls and the welcome does not hold keys back.
    if (loadProgress_ < 100) return true;
    if (catalogue_ && catalogue_->IsOpen()) {
        catalogue_->KeyPressed(e);
        return true;
    }
    if (IsViewerShowing()) return true;
    return VarnixGameClass::KeyPressed(e);
}

bool SinglePlayerUlmarchLobby::KeyReleased(const OIS::KeyEvent& e) {
    if (loadProgress_ < 100) return true;
    if (catalogue_ && catalogue_->IsOpen()) {
        catalogue_->KeyReleased(e);
        return true;
    }
    if (IsViewerShowing()) return true;
    if (VarnixGameClass::KeyReleased(e)) return true;
    // Tried last, so it sees only keys that no control has taken.
    return DeveloperLobbyKey::Handle(e, events_);
}

void SinglePlayerUlmarchLobby::OpenLostTomb() {
    // UpdateFrame fades the ambience in again when the catalogue has closed.
    if (ambienceSound_) ambienceSound_->FadeOut(AmbienceFadeMs, -1, FadeEndPause);
    // Has to run before catalogueWelcomeSeen_ is set below; otherwise the first visit would
    // already pass false and open without the welcome.
    if (catalogue_) catalogue_->Open(!catalogueWelcomeSeen_);
    record_[2] = 1;
    if (!catalogueWelcomeSeen_) {
        catalogueWelcomeSeen_ = true;
        record_[1] = 1;
    }
    WriteRecord();
}

// --- pans --------------------------------------------------------------------------------------------

void SinglePlayerUlmarchLobby::StopViewMovies(LobbyView view) {
    // Each view has one water slot, but the flames differ: one movie for the centre, a group for
    // each side.
    if (water_[view]) water_[view]->Stop();
    if (view == ViewCentre) {
        if (centreFlames_) centreFlames_->Stop();
        return;
    }
    for (auto& flames : view == ViewLeft ? leftFlames_ : rightFlames_)
        if (flames) flames->Stop();
}

void SinglePlayerUlmarchLobby::PlayViewMovies(LobbyView view) {
    Restart(water_[view].get(), true);
    if (view == ViewCentre) {
        Restart(centreFlames_.get(), true);
        return;
    }
    for (auto& flames : view == ViewLeft ? leftFlames_ : rightFlames_)
        Restart(flames.get(), true);
}

void SinglePlayerUlmarchLobby::StartPan(bool left) {
    // From here UpdateFrame follows the pan movie, and view_ keeps the old view until EndPan.
    transition_ = TransitionPan;
    hoveredPlace_ = -1;
    if (left)
        panDirection_ = view_ == ViewCentre ? PanCentreToLeft : PanRightToCentre;
    else
        panDirection_ = view_ == ViewCentre ? PanCentreToRight : PanLeftToCentre;
    StopViewMovies(view_);
    // The movie shows the locked machines of the side the pan goes to as they stand.
    const int locks[2] = {left ? 0 : 2, left ? 3 : 1};
    // The number of open locks, 0 to 2, picks the movie. A pan to the left looks at locks 0 and 3,
    // which GetLockTexture places in the left view, and a pan to the right at 1 and 2. With lock 0
    // open and lock 3 shut the variant is 1, the file ending in "_Lock2.bik"; the count does not
    // say which of the two is open.
    panVariant_ = (IsLockOpen(locks[0]) ? 1 : 0) + (IsLockOpen(locks[1]) ? 1 : 0);
    Restart(panMovies_[panDirection_][panVariant_].get(), false);
}

void SinglePlayerUlmarchLobby::EndPan() {
    transition_ = TransitionNone;
    // The directions name both ends of the pan, so the new view follows from the direction alone.
    // The two pans that end in the centre share the last branch.
    if (panDirection_ == PanCentreToLeft)
        view_ = ViewLeft;
    else if (panDirection_ == PanCentreToRight)
        view_ = ViewRight;
    else
        view_ = ViewCentre;
    // Comes after view_ is set, so the movies started belong to the view arrived at; StartPan
    // stopped those of the view left behind.
    PlayViewMovies(view_);
}

// --- the frame ---------------------------------------------------------------------------------------

void SinglePlayerUlmarchLobby::UpdateFrame(float seconds) {
    VarnixGameClass::UpdateFrame(seconds);
    // The music panel stands on its free place while the lobby shows; the lost slots' catalogue
    // and the statistics screen cover that place, so it is closed while either is up.
    if (MP3PlayerClass* music = MP3PlayerClass::GetInstance()) {
        const bool open = !(catalogue_ && catalogue_->IsOpen()) && !IsStatsScreenOpen();
        // Asks for the current state first, so the panel is told of a change and not called every
        // frame.
        if (music->IsPanelOpen() != open) music->SetPanelOpen(open);
    }
    if (catalogue_ && catalogue_->IsOpen()) {
        catalogue_->Update();
        // The catalogue was open a moment ago, so being closed now means that Update closed it.
        // The fade-in therefore starts in that frame alone, and the return below skips the lobby's
        // own work until the next one.
        if (!catalogue_->IsOpen() && ambienceSound_) ambienceSound_->FadeIn(AmbienceFadeMs, 100, FadeInPlayLooped);
        return;
    }

    if (hoveredPlace_ == -1) {
        // The last place is remembered for HoverMemoryMs after the mouse leaves it. The unsigned
        // difference stays right when the 32-bit millisecond clock wraps: left at 4294967290 and
        // now at 10 gives 16.
        if (lastHoveredPlace_ != -1 && static_cast<uint32_t>(timeGetTime() - leaveTime_) > HoverMemoryMs)
            lastHoveredPlace_ = -1;
    } else {
        lastHoveredPlace_ = hoveredPlace_;
    }

    // The setting is read afresh each time, so a change of volume needs no message to the lobby.
    if (ambienceSound_)
        if (SettingsClass* settings = GetSettings()) ambienceSound_->SetVolume(settings->ambientVolume);

    // While the viewer shows, movies, transitions and hover all stand still; a pan goes on from
    // where it was afterwards.
    if (IsViewerShowing()) return;

    for (auto& water : water_)
        if (water) water->Update();
    for (auto& flames : rightFlames_)
        if (flames) flames->Update();
    for (auto& flames : leftFlames_)
        if (flames) flames->Update();
    if (centreFlames_) centreFlames_->Update();

    switch (transition_) {
    case TransitionPrizeVault:
        // Asked for again every frame until the switch happens; the host keeps the latest request.
        if (!prizeVaultLogged_) Platform::LogLine("Lobby: switching to game id " + std::to_string(GameIdPrizeVault));
        prizeVaultLogged_ = true;
        PostGameEvent(GameEventSwitchGame, GameIdPrizeVault, 0);
        break;
    case TransitionPan: {
        // A pan movie that never opened reads as stopped, so the pan ends at once.
        VarnixBinkVideo* movie = panMovies_[panDirection_][panVariant_].get();
        if (movie && movie->IsPlaying()) movie->Update();
        // Asked again because Update can bring the movie to its end; the pan then finishes in the
        // same frame.
        if (!movie || !movie->IsPlaying()) EndPan();
        break;
    }
    case TransitionNone:
        UpdateHover();
        break;
    }
}

// Returns true only in the pass in which the mouse enters the rectangle. An inactive spot counts
// as not hovered, which clears its flag, so it can be entered anew once it is active again. The
// caller shares soundPlayed between calls, which limits a pass to one sound.
bool SinglePlayerUlmarchLobby::TrackHover(LobbyHover hover, const VarnixRect& rect, bool active, bool& soundPlayed) {
    const bool over = active && MouseIn(rect);
    const bool entered = over && !hover_[hover];
    hover_[hover] = over;
    if (entered && !soundPlayed) {
        PlaySound(mouseOverSound_.get());
        soundPlayed = true;
    }
    return entered;
}

void SinglePlayerUlmarchLobby::UpdateHover() {
    if (welcomeShowing_) return;
    bool lookForPlace = !(IsMenuOpen() || IsStatsScreenOpen() || IsDownloadsVisible());
    bool soundPlayed = false;
    if (lookForPlace) {
        if (exitPopupOpen_) {
            // The second button is skipped in the pass in which the mouse enters the first; its
            // flag is brought up to date in the next one.
            if (!TrackHover(HoverExitPopupExit, ExitPopupExitRect, true, soundPlayed))
                TrackHover(HoverExitPopupCancel, ExitPopupCancelRect, true, soundPlayed);
            return;
        }
        const bool side = view_ != ViewCentre;
        // Built on each call because view_ decides which spots are active. Inactive ones are
        // listed too, so that TrackHover clears their flags.
        const struct {
            LobbyHover hover;
            const VarnixRect& rect;
            bool active;
        } spots[] = {
            {HoverCatalogue, CatalogueRect(), side},
            {HoverStats, StatsRect, true},
            {HoverDownloads, DownloadsRect, true},
            {HoverExit, ExitRect, true},
            {HoverPrizeVault, PrizeVaultRect, view_ == ViewCentre},
            {HoverCashier, CashierRect, true},
            {HoverLeftArrow, LeftArrowRect, view_ != ViewLeft},
            {HoverRightArrow, RightArrowRect, view_ != ViewRight},
        };
        // Only entering a spot ends the pass. While the mouse rests on one the loop runs through,
        // and the search for a machine below still takes place.
        for (const auto& spot : spots) {
            // A hot spot the mouse enters takes the frame.
            if (TrackHover(spot.hover, spot.rect, spot.active, soundPlayed)) return;
        }
    }

    int found = -1;
    // With a menu, the statistics screen or the downloads pop-up open the search is skipped, found
    // stays -1 and the hovered machine is let go.
    if (lookForPlace) {
        for (int place = 0; place < PlaceCounts[view_] && found < 0; ++place) {
            const Place& p = Places[view_][place];
            // Locks are not asked about here, so hoveredPlace_ may name a locked machine although
            // HandleRelease does not start it.
            if (p.gameId != -1 && MouseIn(p.rect)) found = place;
        }
    }
    if (found >= 0) {
        // Compared with the remembered place and not with hoveredPlace_, so resting on a machine,
        // or returning to it before UpdateFrame forgets it, makes no sound.
        if (found != lastHoveredPlace_) PlaySound(mouseOverSound_.get());
        hoveredPlace_ = found;
    } else {
        // The time is taken only in the pass in which the mouse leaves, while hoveredPlace_ still
        // holds the machine. Setting it on later passes would keep pushing the end of the hover
        // memory back.
        if (hoveredPlace_ != -1) leaveTime_ = timeGetTime();
        hoveredPlace_ = -1;
    }
}
