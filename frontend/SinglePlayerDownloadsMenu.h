#pragma once
// The downloads pop-up: the downloadable machines installed on this computer, listed by title in
// alphabetical order without regard to letter case, and started by a click on their row (game
// event 1 with the machine's id). A "more slots" button opens the store's category page in the
// browser; the close button hides the pop-up again.
//
// The frame listener makes the one instance at start-up, puts it in its input-listener list ahead
// of every screen, hides it at once and updates and draws it every frame; the lobby and the
// catalogue show it (and take the drop-down menu's input away while it is up). The list is filled
// once, from the game library, when the pop-up is made: machines installed while the game runs
// appear at the next start.
//
// While hidden it takes no input. While shown, the list takes presses, moves and releases inside
// it, and a release on the close or the more-slots button is taken; everything else passes on to
// the screen, which is expected to ignore the mouse while the pop-up is up. It plays no sounds.
//
// Positions are laid out in pixels of the 1024 x 768 basis; rectangles are (left, top, width,
// height) with inclusive edges, picture positions are centres.
#include "engine/GUIEvent.h"
#include "engine/VarnixGUIControl.h"
#include "engine/VarnixSingleton.h"
#include "engine/VarnixUtilities.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class VarnixBitmapFont;
class VarnixGameEventListener;
class VarnixTextListArea;

class SinglePlayerDownloadsMenu : public VarnixSingleton<SinglePlayerDownloadsMenu>, public VarnixGUIControl {
public:
    // --- geometry in basis pixels -----------------------------------------------------------------
    static constexpr VarnixPoint BackgroundCentre{512.0f, 384.0f};
    static constexpr VarnixPoint CloseHighlightCentre{512.0f, 589.0f};
    static constexpr VarnixPoint EmptyListCentre{503.5f, 375.5f};
    static constexpr VarnixRect CloseRect{462.0f, 577.0f, 100.0f, 24.0f};
    static constexpr VarnixRect MoreSlotsRect{517.0f, 525.0f, 250.0f, 44.0f};
    static constexpr VarnixRect ListRect{283.0f, 314.0f, 210.0f, 240.0f};
    // The list's one column, its alignment code and its hover highlight (184, 146, 77 at 75 %).
    static constexpr float ListColumnWidth = 1.0f;
    static constexpr int ListColumnAlignment = 2;
    static constexpr float HoverRed = 184.0f / 255.0f;
    static constexpr float HoverGreen = 146.0f / 255.0f;
    static constexpr float HoverBlue = 77.0f / 255.0f;
    static constexpr float HoverAlpha = 0.75f;

    // --- resources ----------------------------------------------------------------------------------
    static constexpr const char* FontFile = "../../Gfx/Fonts/StatsArialNarrow15pt.ini";
    static constexpr const char* BackgroundTexture =
        "SinglePlayerUlmarch/Lobby/Gfx/TombOfLostSlots/Popups/Popup_Downloads.png";
    static constexpr const char* EmptyListTexture = "SinglePlayerUlmarch/AlaCarteMenu/DownloadPopup.png";
    static constexpr const char* CloseHighlightTexture = "SinglePlayerUlmarch/AlaCarteMenu/CloseMO.png";
    static constexpr const char* MoreSlotsHighlightTexture =
        "SinglePlayerUlmarch/Lobby/Gfx/TombOfLostSlots/Popups/MO_MoreSlots.jpg";
    static constexpr const char* SliderGrooveTexture = "SinglePlayerUlmarch/AlaCarteMenu/SliderBase.png";
    static constexpr const char* SliderPuckTexture = "SinglePlayerUlmarch/AlaCarteMenu/Slider.png";
    static constexpr const char* TextureGroup = "General";
    // The store's page of downloadable slot machines.
    static constexpr const char* StoreCategoryAddress = "https://store.example.com/slots";

    // The listener receives the switch event of a pick (not owned; may be null). Loads the
    // pictures and the font, builds the list and fills it from the game library. The pop-up
    // starts shown; the frame listener hides it.
    explicit SinglePlayerDownloadsMenu(VarnixGameEventListener* listener);
    ~SinglePlayerDownloadsMenu() override;

    // Fills the list from the game library's downloaded machines.
    void RefreshList();
    // Fills the list with these machines (id, title), sorted by title without regard to case, and
    // scrolls to the top.
    void FillList(const std::vector<std::pair<int, std::string>>& games);

    // Showing clears the selection and, when machines are installed, lets the list take input
    // from its top row; hiding takes all input away.
    void SetVisible(bool visible) override;
    // Nothing while hidden.
    void Draw(int renderQueue) override;
    // The list first; then the close button (which also gives the drop-down menu its input back
    // when the menu had none) and the more-slots button.
    bool MouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id) override;

    // The list's callback; the context is the pop-up.
    static void ListCallback(void* context, GUIEvent event);
    // A changed selection of a row hides the pop-up and asks for a switch to the row's machine.
    void OnListEvent(GUIEvent event);

    VarnixTextListArea* GetList() const { return list_.get(); }
    VarnixBitmapFont* GetFont() const { return font_.get(); }
    // Titles in the order they are shown.
    std::vector<std::string> GetShownTitles() const;

private:
    // Logs where the list stands as it is drawn after a scroll ("Downloads: list scrolled to 40%",
    // "... to its end"): the wheel moves it a step a frame however many notches came, so the
    // end-to-end driver turns it a notch at a time, each once the move before it is logged.
    void LogScrollPosition();

    VarnixGameEventListener* listener_;
    // Declared before the list, which draws with it, so it outlives the list.
    std::unique_ptr<VarnixBitmapFont> font_;
    std::unique_ptr<VarnixTextListArea> list_;
    // The list's scroll position last logged.
    float loggedScroll_ = 0.0f;
};
