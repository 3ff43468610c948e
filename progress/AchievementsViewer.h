#pragma once
// The achievements viewer: a modal panel that shows the current player's achievements of every
// machine of this edition, one page per machine in a scrolling list at the left and the page's
// 5 x 5 icon grid at the right, with sorting, a "go to slot" button and the total earned.
//
// It also owns the two pop-ups of the achievement system:
// - the unlocked pop-up that the achievement store asks for on every award: a short movie, then
//   the machine's tag, the new icon and the game's count for 3 s, then a fade-out; awards that
//   come while one shows wait in a queue and follow one after the other; after the last one the
//   seat frames are told;
// - the introduction pop-up, shown at most once per run to a player who has earned nothing yet,
//   when a machine with achievements is current (the drop-down menu asks for it); its Close, or
//   Escape, closes it.
//
// Its pages decide which games can earn achievements at all (HasPage). The frame listener builds
// it once, puts it in its input-listener list ahead of every screen, calls Update and Draw every
// frame after the current screen and deletes it at shut-down. While the viewer or the intro is
// showing it reports every mouse and key event as handled.
//
// Viewer:   hidden -> (Open) fading in -> shown (input on) -> (Close) fading out -> hidden.
// Pop-up:   idle -> movie -> static for 3 s -> fading out -> idle or the next queued award.
// Intro:    idle -> fading in -> shown -> fading out -> idle, at most once per run.
//
// Positions are given in pixels of the 1024 x 768 basis and stored in screen units; rectangles
// are (left, top, width, height), image positions are centres.
#include "app/MenuAchievementsViewer.h"
#include "engine/GUIEvent.h"
#include "engine/VarnixGUIControl.h"
#include "engine/VarnixMovingTexture.h"
#include "engine/VarnixSingleton.h"
#include "engine/VarnixUtilities.h"
#include "progress/AchievementPopupHost.h"

#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

class VarnixBinkVideo;
class VarnixBitmapFont;
class VarnixButton;
class VarnixButtonPalette;
class VarnixGameEventListener;
class VarnixSample;
class VarnixTextArea;

class AchievementsViewer : public VarnixSingleton<AchievementsViewer>,
                           public VarnixGUIControl,
                           public AchievementPopupHost,
                           public MenuAchievementsViewer {
public:
    // One machine's page.
    struct AchievementPage {
        static constexpr int MaxAchievements = 25;

        int32_t insertionIndex = 0; // position in the order the pages were added
        int32_t earnedCount = 0;    // of this page's achievements, for the current player
        int32_t achievementCount = 0;
        int16_t gameId = 0;
        std::string tag; // the page key and the name of its button
        std::string tagImage;
        std::string earnedSheet;
        std::string unearnedSheet;
        std::array<bool, MaxAchievements> earned{};
        bool locked = false;
        VarnixMovingTexture tagTexture;
        std::array<VarnixMovingTexture, MaxAchievements> icons;
        std::unique_ptr<VarnixTextArea> countText;
        VarnixMovingTexture countTexture;
        std::unique_ptr<VarnixButton> button;
    };

    // An award waiting for its unlocked pop-up.
    struct AchievementPopupEntry {
        int16_t gameId = 0;
        uint8_t index = 0;
        bool slotPage = false;
    };

    enum class FadePhase { Hidden, FadingIn, Shown, FadingOut };
    enum class PopupPhase { Idle, Movie, Static, FadingOut };

    // --- the pages, in their initial order --------------------------------------------------------
    struct PageDefinition {
        const char* tag;
        int16_t gameId;
        int32_t achievementCount;
    };
    static constexpr int PageCount = 26;
    static constexpr PageDefinition Pages[PageCount] = {
        {"Ulmarch/Oskarind", 261, 25},  {"Ulmarch/Trumbel", 260, 25},     {"Ulmarch/Crandle", 262, 25},
        {"Ulmarch/Tessivar", 263, 25},  {"Ulmarch/Vandrix", 264, 25},     {"Ulmarch/Culvane", 277, 25},
        {"Ulmarch/Brackwen", 265, 25},  {"Ulmarch/Trevasque", 266, 25},   {"Ulmarch/Orvennes", 281, 5},
        {"Ulmarch/Scarvelle", 267, 25}, {"Ulmarch/Quarrowen", 268, 25},   {"Ulmarch/Dravennik", 280, 5},
        {"Ulmarch/Nimbrecht", 269, 25}, {"Ulmarch/Torreval", 278, 25},    {"Ulmarch/Quilbray", 270, 25},
        {"Ulmarch/Gorvessa", 271, 25},  {"Ulmarch/Didivizadev", 272, 25}, {"Ulmarch/Vantrelle", 289, 25},
        {"Ulmarch/Pomfrett", 275, 25},  {"Ulmarch/Quenderlin", 274, 25},  {"Ulmarch/Marrowfen", 283, 5},
        {"Ulmarch/Plimsover", 282, 5},  {"Ulmarch/Gallivrin", 276, 25},   {"Ulmarch/Sunderlaine", 284, 5},
        {"Ulmarch/Dunmorrow", 285, 5},  {"Ulmarch/Frellisk", 279, 25},
    };
    // The machines the prize vault unlocks, in the order of its record's unlock flags.
    static constexpr int16_t LockableGameIds[4] = {261, 266, 281, 282};

    // --- timing -------------------------------------------------------------------------------------
    static constexpr uint32_t FadeMs = 250;
    static constexpr uint32_t PopupHoldMs = 3000; // the static pop-up, after its movie has stopped
    static constexpr int VisibleRows = 10;

    // --- geometry in basis pixels -------------------------------------------------------------------
    static constexpr VarnixPoint BackgroundCentre{530.0f, 374.5f};
    static constexpr VarnixRect PageListClipRect{167.0f, 150.0f, 212.0f, 477.0f};
    static constexpr float RowTagX = 273.5f;
    static constexpr float FirstRowY = 176.0f;
    static constexpr float RowHeight = 46.0f;
    static constexpr float RowCountX = 345.0f;
    static constexpr float RowCountAboveTag = 7.0f;
    static constexpr VarnixPoint RowCountSize{22.0f, 14.0f};
    static constexpr float SliderX = 88.0f;
    static constexpr VarnixPoint SliderSize{62.0f, 75.0f};
    static constexpr float SliderTopMin = 152.0f;
    static constexpr float SliderTopMax = 546.0f;
    // The drag area relative to the slider rectangle: x 89, top + 1, 53 x 66.
    static constexpr VarnixRect SliderDragArea{89.0f, 1.0f, 53.0f, 66.0f};
    static constexpr float IconColumnXs[5] = {424.0f, 519.0f, 614.0f, 709.0f, 804.0f};
    static constexpr float IconRowYs[5] = {152.0f, 247.0f, 342.0f, 437.0f, 532.0f};
    static constexpr float IconSize = 95.0f;
    // Offset of cell 0's centre from an icon sheet's centre; cells run down the sheet's columns.
    static constexpr float SheetFirstCellOffset = -208.5f;
    static constexpr VarnixRect TotalCountRect{757.0f, 86.5f, 63.0f, 29.0f};
    static constexpr VarnixRect CloseButtonRect{913.0f, 48.0f, 58.0f, 57.0f};
    static constexpr VarnixRect SortOrderRect{348.0f, 117.0f, 48.0f, 17.0f};
    static constexpr VarnixPoint SortOrderImageCentre{372.0f, 125.5f};
    static constexpr VarnixRect SortByCountRect{166.0f, 118.0f, 118.0f, 16.0f};
    static constexpr VarnixRect SortByNameRect{284.0f, 118.0f, 118.0f, 16.0f};
    static constexpr VarnixPoint SortKeyImageCentre{284.0f, 126.0f};
    static constexpr VarnixRect GoToSlotRect{724.0f, 657.0f, 203.0f, 36.0f};
    static constexpr VarnixPoint GoToSlotImageCentre{825.5f, 675.0f};
    static constexpr VarnixPoint PopupCentre{512.0f, 200.0f};
    static constexpr VarnixPoint PopupTagCentre{510.0f, 156.5f};
    static constexpr VarnixRect PopupIconRect{463.5f, 189.5f, 95.0f, 95.0f};
    static constexpr VarnixRect PopupCountRect{570.5f, 142.5f, 22.0f, 14.0f};
    static constexpr VarnixPoint IntroCentre{512.0f, 254.0f};
    static constexpr VarnixRect IntroCloseRect{482.0f, 399.5f, 62.0f, 17.0f};
    // What the log says of the introduction when a game with achievements opens: it starts to fade
    // in, it takes clicks, it is gone; or that it does not show, and why.
    static constexpr const char* IntroFadingInLogLine = "Achievements: introduction fading in";
    static constexpr const char* IntroShownLogLine = "Achievements: introduction shown";
    static constexpr const char* IntroClosedLogLine = "Achievements: introduction closed";
    static constexpr const char* NoIntroLogLine = "Achievements: no introduction: ";
    // The viewer takes clicks (its fade-in is over), and it has gone (its fade-out is over).
    static constexpr const char* ViewerShownLogLine = "Achievements: viewer shown";
    static constexpr const char* ViewerClosedLogLine = "Achievements: viewer closed";

    // --- resources ----------------------------------------------------------------------------------
    static constexpr const char* BackgroundTexture = "Gfx/Achievements/BaseMysteriesOfQuessaly.png";
    static constexpr const char* SliderTexture = "Gfx/Achievements/Viewer/Slider.png";
    static constexpr const char* CloseHighlightTexture = "Gfx/Achievements/CloseAchievementsMO.png";
    static constexpr const char* AscendingImageTexture = "Gfx/Achievements/Viewer/AscendingSortBTN.png";
    static constexpr const char* DescendingImageTexture = "Gfx/Achievements/Viewer/DescendingSortBTN.png";
    static constexpr const char* AscendingHighlightTexture = "Gfx/Achievements/Viewer/AscendingSortBTN_MO.png";
    static constexpr const char* DescendingHighlightTexture = "Gfx/Achievements/Viewer/DescendingSortBTN_MO.png";
    static constexpr const char* SortByNameImageTexture = "Gfx/Achievements/Viewer/SortByNameActive.png";
    static constexpr const char* SortByScoreImageTexture = "Gfx/Achievements/Viewer/SortByScoreActive.png";
    static constexpr const char* GoToSlotImageTexture = "Gfx/Achievements/Viewer/GoToSlotBTN.png";
    static constexpr const char* GoToSlotHighlightTexture = "Gfx/Achievements/Viewer/GoToSlotBTN_MO.png";
    static constexpr const char* SelectedTagTexture = "Gfx/Achievements/GameTags/SlotTagSelectedOverlay.png";
    static constexpr const char* LockedTagTexture = "Gfx/Achievements/GameTags/LockedSlotTag.png";
    static constexpr const char* PopupBackgroundTexture = "Gfx/Achievements/AchievementUnlockedPopup/BG.png";
    static constexpr const char* PopupMoviePath =
        "../../Gfx/Achievements/AchievementUnlockedPopup/AchievementUnlockedBG.bik";
    static constexpr const char* PopupMovieTexture = "AchievementUnlockedBG.bik";
    static constexpr const char* IntroTexture = "Gfx/Achievements/AchievementsIntroPopup.png";
    static constexpr const char* IntroCloseHighlightTexture = "Gfx/Achievements/AchievementsIntroCloseBTN_MO.png";
    static constexpr const char* TotalFontTexture = "Gfx/Achievements/TotalAchievementsEarnedFont.png";
    static constexpr const char* CountFontTexture = "Gfx/Achievements/AchievementsEarnedFont.png";
    static constexpr const char* HoverSoundPath = "../../Shared/Sounds/MouseOver.ogg";
    static constexpr const char* PressSoundPath = "../../Shared/Sounds/ButtonPress.ogg";
    static constexpr const char* ReleaseSoundPath = "../../Shared/Sounds/ButtonRelease.ogg";
    static constexpr const char* PopupSoundPath = "../../Shared/Sounds/AchievementPopUp.ogg";

    // --- control names ------------------------------------------------------------------------------
    static constexpr const char* CloseButtonName = "CloseButton";
    static constexpr const char* SortAscendingName = "SortAscending";
    static constexpr const char* SortDescendingName = "SortDescending";
    static constexpr const char* SortByCountName = "SortByCount";
    static constexpr const char* SortByNameName = "SortByName";
    static constexpr const char* GoToSlotName = "GoToSlotButton";

    // Builds everything, adds the pages in the table's order, selects page 0; hidden. The listener
    // receives the go-to-slot switch (not owned). When an achievement store exists the viewer
    // becomes its pop-up host.
    explicit AchievementsViewer(VarnixGameEventListener* listener);
    // Unloads what it loaded, frees everything and stops being the store's pop-up host.
    ~AchievementsViewer() override;

    // --- what the store, the menus, the lobby and the prize vault call ------------------------------
    bool HasPage(int gameId) const override;
    int GetAchievementCount(int gameId) override;
    // The viewer or the intro pop-up shows (the unlocked pop-up does not count).
    bool IsShowing() const;
    // Fades the viewer in at the game's page (the first page for a game without one).
    void Open(bool slotsList, int gameId) override;
    // Fades out whatever shows. An unlocked pop-up whose movie still plays finishes its own course.
    void Close();
    void ShowIntroPopup(int gameId) override;
    // Shows the unlocked pop-up of an award, or queues it while another one shows. An index beyond
    // the page's achievements shows the pop-up without an icon and leaves the page as it was.
    void ShowUnlockedPopup(int gameId, int index, bool slotPage) override;
    // Re-reads the current player's earned achievements, the total and the four lock flags.
    void RefreshForCurrentPlayer();
    void SetPageLocked(int gameId, bool locked);

    // --- frame and input ----------------------------------------------------------------------------
    void Update() override;
    // renderQueue -1 is the default group.
    void Draw(int renderQueue) override;
    bool MouseMoved(const OIS::MouseEvent& e) override;
    bool MousePressed(const OIS::MouseEvent& e, OIS::MouseButtonID id) override;
    bool MouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id) override;
    bool KeyPressed(const OIS::KeyEvent& e) override;
    bool KeyReleased(const OIS::KeyEvent& e) override;

    static void OnViewerEventCallback(void* context, GUIEvent event);
    void OnViewerEvent(const GUIEvent& event);

    // --- state, read-only ---------------------------------------------------------------------------
    int GetPageCount() const { return static_cast<int>(pages_.size()); }
    const AchievementPage& GetPage(int index) const { return *pages_[static_cast<size_t>(index)]; }
    // Display index of the game's page, -1 without one.
    int FindPage(int gameId) const;
    int GetSelectedPage() const { return selectedPage_; }
    int GetFirstVisibleRow() const { return firstVisibleRow_; }
    // max(pages, 10) - 10: how far the list scrolls.
    int GetScrollSteps() const;
    float GetSliderTopPixels() const { return sliderTopPixels_; }
    bool IsDragging() const { return dragging_; }
    uint8_t GetSortKey() const { return sortKey_; }
    uint8_t GetSortOrder() const { return sortOrder_; }
    FadePhase GetViewerPhase() const { return viewerPhase_; }
    FadePhase GetIntroPhase() const { return introPhase_; }
    PopupPhase GetPopupPhase() const { return popupPhase_; }
    bool IsUnlockedPopupShowing() const { return popupPhase_ != PopupPhase::Idle; }
    bool WasIntroShown() const { return introShownThisRun_; }
    const std::vector<AchievementPopupEntry>& GetPopupQueue() const { return popupQueue_; }
    // The award the unlocked pop-up shows now (meaningful while it shows).
    const AchievementPopupEntry& GetCurrentPopup() const { return currentPopup_; }
    // Whether the pop-up shows an icon (an award beyond its page has none).
    bool PopupHasIcon() const { return popupHasIcon_; }
    // How often the seat frames were told that the last queued pop-up has gone.
    int GetSeatFramesToldCount() const { return seatFramesTold_; }
    VarnixTextArea* GetTotalCountText() const { return totalCountText_.get(); }
    VarnixTextArea* GetPopupCountText() const { return popupCountText_.get(); }
    VarnixBinkVideo* GetPopupMovie() const { return popupMovie_.get(); }
    VarnixButton* FindButton(const std::string& name) const;
    VarnixButton* GetIntroCloseButton() const { return introCloseButton_.get(); }
    bool IsViewerInputEnabled() const;
    bool IsPopupInputEnabled() const;
    bool IsIntroInputEnabled() const;

    // Icon k's rectangle in basis pixels, and where a sheet is centred so that its cell k lies
    // under a rectangle (basis pixels).
    static VarnixRect IconRectPixels(int k);
    static VarnixPoint SheetCentreForCell(const VarnixRect& rectPixels, int k);
    // Every image the viewer loads or draws.
    static std::vector<std::string> ListImageNames();
    // The images of the panel and the pop-ups that every machine shares, loaded when the viewer is
    // built. A machine's own tag and icon sheets are not among them: the viewer loads those when
    // it first draws them (a row in the list, the selected page's icons, an unlocked pop-up) and
    // unloads them once nothing shows them any more, so that start-up reads none of them.
    static std::vector<std::string> ListPanelImageNames();
    // The machine images loaded now (tags and icon sheets).
    const std::set<std::string>& GetLoadedMachineImages() const { return machineImages_; }

private:
    void CreateSounds();
    void CreateFonts();
    void CreateControls();
    void CreateButtons();
    void CreatePopup();
    void LoadTextures();
    VarnixButton* MakeButton(const char* name, const VarnixRect& pixels, const std::string& highlightImage);

    void AddSlotPage(const PageDefinition& definition);
    // Earned flags, icons, count and count text of a page for the current player.
    void ReadPageProgress(AchievementPage& page);
    void PlaceIcon(AchievementPage& page, int k);
    void SelectPage(int index);
    void LayoutPageRows();
    void UpdateScroll();
    // Every page button enabled only when its row is visible, it is not selected and not locked.
    void UpdatePageButtons();
    // Tells the developers' check of what the player sees (engine/ControlRegistry.h) where the
    // viewer's buttons and the list's rows lie and what shows them.
    void RegisterViewerControls() const;
    void SortPages();
    void SetSortButtonStates();
    // A row's picture at the alpha the viewer's state gives it, unless a fade of its own runs.
    void ShowRow(VarnixMovingTexture& texture);

    // Whether row r of the list (0 = the first visible row) lies in the list's clip rectangle.
    static bool RowInList(int row);
    // Loads a machine's tag or icon sheet the first time it is needed.
    void LoadMachineImage(const std::string& name);
    // Unloads the machine images nothing shows: all of them once the viewer is hidden, except the
    // tag and icon sheet of an unlocked pop-up still showing.
    void ReleaseMachineImages();

    void StartPopup(const AchievementPopupEntry& entry);
    void UpdatePopup();
    void ClosePopup();
    void CloseIntro();
    void CloseViewer();

    bool MouseInPixels(const VarnixRect& pixels) const;
    VarnixRect SliderDragRectPixels() const;
    void PlaceSlider();
    int CurrentPlayerId() const;

    VarnixGameEventListener* listener_;

    bool introShownThisRun_ = false;
    bool dragging_ = false;
    FadePhase viewerPhase_ = FadePhase::Hidden;
    FadePhase introPhase_ = FadePhase::Hidden;
    PopupPhase popupPhase_ = PopupPhase::Idle;

    std::vector<std::unique_ptr<AchievementPage>> pages_;
    int firstVisibleRow_ = 0;
    int selectedPage_ = -1;
    float sliderTopPixels_ = SliderTopMin;
    uint8_t sortKey_ = 0;   // 0 list order, 1 earned count
    uint8_t sortOrder_ = 0; // 0 ascending, 1 descending

    // The input of the viewer, of the unlocked pop-up and of the intro.
    std::unique_ptr<VarnixGUIControl> viewerContainer_;
    std::unique_ptr<VarnixGUIControl> popupContainer_;
    std::unique_ptr<VarnixGUIControl> introContainer_;
    std::unique_ptr<VarnixButtonPalette> viewerButtons_;
    std::unique_ptr<VarnixButtonPalette> pageButtons_;
    std::unique_ptr<VarnixButtonPalette> introButtons_;
    std::vector<std::unique_ptr<VarnixButton>> buttons_; // the viewer's own buttons
    std::unique_ptr<VarnixButton> introCloseButton_;

    std::unique_ptr<VarnixBitmapFont> totalFont_;
    std::unique_ptr<VarnixBitmapFont> countFont_;
    std::unique_ptr<VarnixSample> hoverSound_;
    std::unique_ptr<VarnixSample> pressSound_;
    std::unique_ptr<VarnixSample> releaseSound_;
    std::unique_ptr<VarnixSample> popupSound_;

    // The unlocked pop-up.
    std::unique_ptr<VarnixBinkVideo> popupMovie_;
    VarnixMovingTexture popupBackground_;
    VarnixMovingTexture popupIcon_;
    VarnixMovingTexture popupTag_;
    VarnixMovingTexture popupCount_;
    std::unique_ptr<VarnixTextArea> popupCountText_;
    std::vector<AchievementPopupEntry> popupQueue_; // first in, first out
    AchievementPopupEntry currentPopup_;
    bool popupHasIcon_ = false;
    uint32_t popupStaticStartMs_ = 0;
    int seatFramesTold_ = 0;

    VarnixMovingTexture background_;
    VarnixMovingTexture sortOrderImage_;
    VarnixMovingTexture sortKeyImage_;
    VarnixMovingTexture goToImage_;
    VarnixMovingTexture totalCount_;
    VarnixMovingTexture slider_;
    VarnixMovingTexture introImage_;
    std::unique_ptr<VarnixTextArea> totalCountText_;
    std::set<std::string> machineImages_; // the machine images loaded now
};
