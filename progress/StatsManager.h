#pragma once
// The statistics manager: the process-wide owner of the per-player, per-game statistics files
// and of three windows drawn over whatever screen is current:
//   - the slot session window, a small scrolling list at the lower left that a slot machine opens
//     while it is played, showing the statistics of the running session;
//   - the table session window, the same for video poker with the session of one variant;
//   - the statistics screen, a full-screen panel opened from the lobby or the menu with the stored
//     statistics of one game for the current player (plus the running session of that game when
//     it is played in the world shown), paging through the games, switching between the Real
//     World and the Dream World record and resetting a game's record.
//
// A record file is the record's bytes as they are, with no header; the store knows nothing of a
// record's contents (see StatsRecordLayouts.h for who owns which layout).
//
// The frame listener builds the manager once, appends it to its input-listener list ahead of every
// screen, calls Update() and Draw(-1) every frame after the current screen, and deletes it at
// shut-down. While the statistics screen is open it reports every mouse and key event as handled,
// so nothing behind it sees input.
//
// Files of the class: StatsManager.cpp (the store, construction, frame, input and visibility),
// StatsManagerWindows.cpp (the session windows), StatsManagerScreen.cpp (the statistics screen).
// Positions are in pixels of the 1024 x 768 basis; rectangles are (left, top, width, height).
#include "app/MenuStatsScreen.h"
#include "engine/GUIEvent.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixGUIControl.h"
#include "engine/VarnixUtilities.h"
#include "progress/StatsGameCatalogue.h"
#include "progress/StatsPageBuilders.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class StatsSessionWindow;
class VarnixButton;
class VarnixGameEventListener;
class VarnixTextArea;
class VarnixTextListArea;
class VarnixToggleButton;

class StatsManager : public VarnixGUIControl, public MenuStatsScreen {
public:
    // The money worlds of the records (the Dream World file ends in "DW.sav").
    static constexpr int RealWorld = 0;
    static constexpr int DreamWorld = 1;

    static constexpr uint32_t TableWindowRefreshMs = 1000;
    static constexpr uint32_t SlotWindowRefreshMs = 1000;
    static constexpr uint32_t ScreenRefreshMs = 0; // reprinted on demand only

    // --- resources --------------------------------------------------------------------------------
    static constexpr const char* WindowFontFile = "../../Gfx/Fonts/StatsArial11pt.ini";
    static constexpr const char* ScreenFontFile = "../../Gfx/Fonts/StatsArialNarrow15pt.ini";
    static constexpr const char* TableWindowTexture = "TableGames/CasinoSessionStatsWindow.png";
    static constexpr const char* SlotWindowTexture = "Slots/Shared/Gfx/SlotsSessionStatsWindow.png";
    static constexpr const char* ScreenTexture = "Shared/Stats/Gfx/StatsScreen10/StatsBackAlpha.png";
    static constexpr const char* RealWorldTexture = "Shared/Stats/Gfx/StatsScreen10/ShowRWMO.png";
    static constexpr const char* DreamWorldTexture = "Shared/Stats/Gfx/StatsScreen10/ShowDWMO.png";
    static constexpr const char* LeftArrowTexture = "Shared/Stats/Gfx/StatsScreen10/leftarrowmo.png";
    static constexpr const char* RightArrowTexture = "Shared/Stats/Gfx/StatsScreen10/rightarrowmo.png";
    static constexpr const char* ResetTexture = "Shared/Stats/Gfx/StatsScreen10/ResetStatsMO.png";
    static constexpr const char* CloseTexture = "Shared/Stats/Gfx/StatsScreen10/closemo.png";

    // --- controls of the statistics screen ------------------------------------------------------
    static constexpr const char* RealWorldButtonName = "RealWorldButton";
    static constexpr const char* DreamWorldButtonName = "DreamWorldButton";
    static constexpr const char* LeftArrowButtonName = "LeftArrowButton";
    static constexpr const char* RightArrowButtonName = "RightArrowButton";
    static constexpr const char* ResetButtonName = "ResetButton";
    static constexpr const char* CloseButtonName = "CloseButton";

    // --- layout in basis pixels -------------------------------------------------------------------
    static constexpr VarnixRect TableWindowListRect{12.0f, 651.0f, 382.0f, 109.0f};
    static constexpr VarnixRect SlotWindowListRect{12.0f, 606.0f, 382.0f, 156.0f};
    static constexpr VarnixRect ScreenListRect{307.0f, 200.0f, 410.0f, 323.0f};
    static constexpr VarnixRect TitleRect{307.0f, 169.0f, 410.0f, 23.0f};
    static constexpr VarnixRect RealWorldButtonRect{519.0f, 553.0f, 278.0f, 39.0f};
    static constexpr VarnixRect DreamWorldButtonRect{227.0f, 553.0f, 278.0f, 39.0f};
    static constexpr VarnixRect LeftArrowButtonRect{377.0f, 594.0f, 88.0f, 56.0f};
    static constexpr VarnixRect RightArrowButtonRect{559.0f, 594.0f, 88.0f, 56.0f};
    static constexpr VarnixRect ResetButtonRect{679.0f, 594.0f, 118.0f, 89.0f};
    static constexpr VarnixRect CloseButtonRect{227.0f, 594.0f, 118.0f, 89.0f};
    static constexpr VarnixPoint TableWindowCentre{203.5f, 705.0f};
    static constexpr VarnixPoint SlotWindowCentre{203.5f, 682.5f};
    static constexpr VarnixPoint ScreenCentre{512.0f, 384.0f};

    // Registers the manager as the process-wide one (the first one built). The host is kept but
    // not used. Loads the fonts, builds the windows and the screen's controls and the game list;
    // the first listed game becomes the shown game (nothing is read yet). Windows and screen
    // start closed, the manager visible, both worlds the Dream World.
    StatsManager(VarnixGameEventListener* host, std::string profileFolder);
    ~StatsManager() override;

    // --- the file store ---------------------------------------------------------------------------
    // "../../Stats/<profile>/PPPPPPPP-GGGGGGGG.sav", the numbers as eight upper-case hex digits
    // (player -1 gives FFFFFFFF); the Dream World file ends in "DW.sav".
    static std::string MakeStatsFileName(const std::string& profileFolder, int gameId, int playerId, bool dreamWorld);
    std::string GetStatsFileName(int gameId, int playerId, bool dreamWorld) const;

    // Replaces the file with `length` bytes; the profile's statistics folder is created when it
    // is missing. 1 when written, 0 when not (nothing else is reported).
    int WriteStats(int gameId, int playerId, const void* data, int length, bool dreamWorld);
    // Reads at most `length` bytes of the file into the buffer and returns how many it read. A
    // missing file leaves the buffer untouched (0); a shorter file fills only its first bytes;
    // bytes beyond `length` are ignored. Callers zero the buffer first.
    int ReadStats(int gameId, int playerId, void* buffer, int length, bool dreamWorld);
    // Deletes the file; a missing file is no error.
    void DeleteStats(int gameId, int playerId, bool dreamWorld);

    const std::string& GetProfileFolder() const { return profileFolder_; }
    VarnixGameEventListener* GetHost() const { return host_; }

    // The current player, the installed games and the titles, as the shell supplies them. Setting
    // it rebuilds the game list (and, while no game is shown, shows its first game's id).
    void SetGameCatalogue(StatsGameCatalogue catalogue);
    // Loads both fonts again and trims their empty rows (also done by the constructor). A font
    // that cannot be read shows the font's own message box and its windows print no text.
    void LoadFonts();

    // --- session windows (the machines and the video poker screen) -----------------------------
    // Opens the slot session window on a session record (not owned; it must stay alive until
    // CloseSlotSessionWindow) and prints it at once; the window remembers the world the session
    // is played in. An interval of 0 reprints only on demand (RefreshSlotSessionWindow).
    // `recordSize` is the number of bytes the record holds (-1: the game's record size); the
    // window never reads beyond it.
    void OpenSlotSessionWindow(int gameId, void* sessionRecord, uint32_t refreshMs, bool dreamWorld,
                               int recordSize = -1);
    // The same for the table window on a 240-byte video poker record and one variant (0..5); the
    // session world becomes the Real World.
    void OpenTableSessionWindow(int gameId, void* sessionRecord, uint32_t refreshMs, int variantIndex,
                                int recordSize = -1);
    // Reprints the window from its record, keeping the scroll position. Nothing when the window
    // is closed or has no record; a game without a page leaves the list empty.
    void RefreshSlotSessionWindow();
    // Only the video poker id prints: the block of the window's variant, with the page registered
    // for the variant's game id (nothing when none is registered).
    void RefreshTableSessionWindow();
    // Mark the window closed, take its input away, forget the record and set its game id to -1.
    // The record is not freed.
    void CloseSlotSessionWindow();
    void CloseTableSessionWindow();

    bool IsSlotSessionWindowOpen() const;
    bool IsTableSessionWindowOpen() const;
    int GetSlotWindowGameId() const;
    int GetTableWindowGameId() const;
    int GetTableWindowVariant() const { return tableVariant_; }
    const void* GetSlotWindowRecord() const;
    const void* GetTableWindowRecord() const;
    int GetSessionWorld() const { return sessionWorld_; }

    // --- statistics screen (the lobby and the menu) -----------------------------------------------
    // Rebuilds the game list in its fixed order: downloadable machines only when installed, the
    // four lockable machines only when the prize vault's record unlocks them.
    void BuildGameList() override;
    // The first listed game; 0 when the list is empty.
    int GetFirstListedGame() override;
    // Reads the current player's stored record of the game in the shown world (a video poker
    // variant: the one Real World file of all six, and the shown world becomes the Real World),
    // shows it from the top and opens the screen. An id that has no statistics page opens the
    // screen on an empty page.
    void ShowGameStats(int gameId);
    // The menus' form; the second argument is not used.
    void ShowGameStats(int gameId, int unused) override;
    bool IsStatsScreenOpen() const { return screenOpen_; }
    // The game after / before the shown one, wrapping around; the first listed one when no game
    // is shown (-1); -1 when the list is empty or the shown game is not listed.
    int GetNextListedGame() const;
    int GetPreviousListedGame() const;
    // Reprints the screen: the stored record, merged with the running session when the open
    // session is of the shown game and world (of the shown variant for video poker).
    void RefreshStatsScreen();
    std::string GetShownGameTitle() const;
    // Clicks of the screen's controls, by control name.
    void OnScreenEvent(const GUIEvent& event);
    static void OnScreenEventCallback(void* context, GUIEvent event);

    int GetShownGameId() const { return shownGame_; }
    int GetShownWorld() const { return shownWorld_; }
    bool IsDreamWorldRemembered() const { return dreamWorldRemembered_; }
    const std::vector<int>& GetGameList() const { return gameList_; }
    // The shown game's stored record as read (empty while the screen is closed).
    const std::vector<uint8_t>& GetStoredRecord() const { return storedRecord_; }
    uint32_t GetStatsScreenRefreshInterval() const { return screenRefreshMs_; }

    // --- frame, drawing, input ----------------------------------------------------------------
    // The children's update, then each open window and the open screen whose interval has
    // passed since its last print is printed again.
    void Update() override;
    // Nothing while hidden. The table window (or else the slot window) with its background, then
    // the open screen: background, toggles, buttons, title and list.
    void Draw(int renderQueue) override;
    // Hidden: no input reaches the screen or the windows and nothing is drawn; whatever is open
    // stays open. Shown again: the game list is rebuilt (when it was hidden), the input of what is
    // open comes back, and the remembered Dream World is forgotten.
    void SetVisible(bool visible) override;
    bool IsVisible() const override { return managerVisible_; }
    // The children first; while the statistics screen is open every event counts as handled.
    bool MouseMoved(const OIS::MouseEvent& e) override;
    bool MousePressed(const OIS::MouseEvent& e, OIS::MouseButtonID id) override;
    bool MouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id) override;
    bool KeyPressed(const OIS::KeyEvent& e) override;
    bool KeyReleased(const OIS::KeyEvent& e) override;

    // --- parts, for the tests ------------------------------------------------------------------
    VarnixTextListArea* GetSlotWindowList() const;
    VarnixTextListArea* GetTableWindowList() const;
    VarnixTextListArea* GetScreenList() const { return screenList_.get(); }
    VarnixTextArea* GetTitle() const { return title_.get(); }
    VarnixToggleButton* GetRealWorldButton() const { return realWorldButton_.get(); }
    VarnixToggleButton* GetDreamWorldButton() const { return dreamWorldButton_.get(); }
    VarnixButton* GetLeftArrowButton() const { return leftArrowButton_.get(); }
    VarnixButton* GetRightArrowButton() const { return rightArrowButton_.get(); }
    VarnixButton* GetResetButton() const { return resetButton_.get(); }
    VarnixButton* GetCloseButton() const { return closeButton_.get(); }
    const VarnixInputListener& GetScreenControls() const { return screenControls_; }
    const VarnixBitmapFont& GetWindowFont() const { return windowFont_; }
    const VarnixBitmapFont& GetScreenFont() const { return screenFont_; }

    // The page a game prints with: its table page, or, for a slot machine whose own page is not
    // there (or a machine outside the table), the common slot rows. Null for the lobby, the prize
    // vault and video poker, which have no slot page.
    static BuildStatsPageFunction GetPageFunctionForSlotGame(int gameId);
    // How many bytes the windows and the screen read of a slot machine's record: the game's
    // record size, or for a machine outside the table the size its session says (at least the
    // 88-byte common head).
    static int GetSlotRecordSize(int gameId, int sessionRecordSize);

private:
    // Parts of the construction.
    void BuildScreenControls();
    void ShowAdjacentGame(bool next);
    void SetWorldToggles(bool realWorld);
    int CurrentPlayerId() const;
    // Is the game one whose record has a Dream World file (not a video poker variant, nor a game
    // of categories 1 and 2)?
    static bool HasDreamWorld(int gameId);
    void PrintShownGame(StatsPageLines& page) const;

    VarnixGameEventListener* host_;
    std::string profileFolder_;
    StatsGameCatalogue catalogue_;

    bool screenOpen_ = false;
    bool dreamWorldRemembered_ = false;
    uint32_t screenRefreshMs_ = ScreenRefreshMs;
    uint32_t screenLastRefresh_ = 0;
    int shownGame_ = 0;
    int tableVariant_ = -1;
    std::vector<uint8_t> storedRecord_; // the shown game's record; empty while none is read

    // The fonts come first: the lists and the title hold pointers to them.
    VarnixBitmapFont windowFont_;
    VarnixBitmapFont screenFont_;
    std::unique_ptr<StatsSessionWindow> tableWindow_;
    std::unique_ptr<StatsSessionWindow> slotWindow_;
    std::unique_ptr<VarnixTextListArea> screenList_;
    std::unique_ptr<VarnixToggleButton> realWorldButton_;
    std::unique_ptr<VarnixToggleButton> dreamWorldButton_;
    std::unique_ptr<VarnixButton> leftArrowButton_;
    std::unique_ptr<VarnixButton> rightArrowButton_;
    std::unique_ptr<VarnixButton> resetButton_;
    std::unique_ptr<VarnixButton> closeButton_;
    // Holds the screen's controls; it takes input only while the screen is open.
    VarnixInputListener screenControls_;
    std::unique_ptr<VarnixTextArea> title_;
    std::vector<int> gameList_;
    int sessionWorld_ = DreamWorld;
    int shownWorld_ = DreamWorld;
    bool managerVisible_ = true;
};

// The process-wide manager, or null before the frame listener built it.
StatsManager* GetStatsManager();
