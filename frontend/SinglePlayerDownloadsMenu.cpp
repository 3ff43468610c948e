/*
 * Shows the installed games in a list over the current screen and turns a pick into a game-switch
 * event. The constructor loads the pictures and the font, points the list's callback at this
 * object and fills the rows, each tagged with its game id. A mouse release reaches the list
 * through the base class; the list reports a changed selection, and OnListEvent reads the tag
 * back, hides the pop-up and then tells the listener. SetVisible keeps visibility, input and
 * selection in step, while Draw asks the library whether to show the list or the empty picture.
 */
#include "frontend/SinglePlayerDownloadsMenu.h"

#include "platform/Log.h"

#include "app/GameLibraryManager.h"
#include "app/SinglePlayerUlmarchMenu.h"
#include "engine/GameEventCode.h"
#include "engine/ControlRegistry.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixGameEventListener.h"
#include "engine/VarnixTextListArea.h"
#include "platform/Log.h"
#include "platform/WebPage.h"

namespace {

// The constructor and the destructor walk this same table, so a picture added here is also
// unloaded. The slider's two pictures are not in it; the list gets their names through its layout.
const char* const kTextures[] = {
    SinglePlayerDownloadsMenu::BackgroundTexture, SinglePlayerDownloadsMenu::EmptyListTexture,
    SinglePlayerDownloadsMenu::CloseHighlightTexture, SinglePlayerDownloadsMenu::MoreSlotsHighlightTexture};

// The library the list was filled from (never made here: the frame listener owns it).
bool HasDownloadedGames() {
    const GameLibraryManager* library = GameLibraryManager::GetInstance();
    // A missing library counts as no games, which leads Draw to the empty picture.
    return library && library->HasDownloadedGames();
}

bool IsMouseIn(const VarnixRect& pixels) {
    // The mouse is compared in screen coordinates, so the basis-pixel rectangle has to be
    // converted first.
    const VarnixRect r = PixelRectToScreen(pixels);
    const VarnixPoint mouse = GetMousePosition();
    return IsPointInRect(mouse.x, mouse.y, r.x, r.y, r.width, r.height);
}

void DrawAt(Varnix2DDrawManager* draw, const char* texture, const VarnixPoint& pixels, int renderQueue) {
    const VarnixPoint at = PixelToScreen(pixels);
    draw->DrawImage(texture, at.x, at.y, nullptr, renderQueue);
}

} // namespace

SinglePlayerDownloadsMenu::SinglePlayerDownloadsMenu(VarnixGameEventListener* listener) : listener_(listener) {
    controlType_ = GUIControlPanel;
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) {
        for (const char* texture : kTextures)
            draw->LoadTexture(texture, TextureGroup);
    }

    font_ = std::make_unique<VarnixBitmapFont>();
    font_->LoadIniFile(FontFile);
    font_->TrimEmptyRows(1, 0);

    list_ = std::make_unique<VarnixTextListArea>();
    const VarnixRect r = PixelRectToScreen(ListRect);
    // One entry per column: both arrays have to grow together with columnCount below.
    const float widths[] = {ListColumnWidth};
    const int alignments[] = {ListColumnAlignment};
    TextListAreaLayout layout;
    layout.x = r.x;
    layout.y = r.y;
    layout.w = r.width;
    layout.h = r.height;
    layout.columnCount = 1;
    layout.columnWidths = widths;
    layout.columnAlignments = alignments;
    layout.arrowStyle = false;
    layout.grooveImage = SliderGrooveTexture;
    layout.puckImage = SliderPuckTexture;
    list_->Create(layout);
    list_->SetHoverHighlight(true);
    list_->SetHoverHighlightColour(HoverRed, HoverGreen, HoverBlue, HoverAlpha);
    list_->SetFont(font_.get());
    // The raw pointer to this object comes back as the context that ListCallback casts. The
    // destructor destroys the list, so the pointer stays valid for as long as the list can use it.
    list_->SetCallback(this, &SinglePlayerDownloadsMenu::ListCallback);
    // Input stays off until SetVisible(true) finds games that can be picked.
    list_->SetInputEnabled(false);
    AddChild(list_.get(), false);
    list_->Clear();
    RefreshList();
}

SinglePlayerDownloadsMenu::~SinglePlayerDownloadsMenu() {
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) {
        for (const char* texture : kTextures)
            draw->UnloadTexture(texture);
    }
    RemoveChild(list_.get());
    list_.reset();
    font_.reset();
}

// --- the list ----------------------------------------------------------------------------------------

void SinglePlayerDownloadsMenu::RefreshList() {
    std::vector<std::pair<int, std::string>> games;
    // Without a library the vector stays empty, and FillList then just clears the list.
    if (const GameLibraryManager* library = GetGameLibraryManager()) {
        for (int i = 0; i < library->GetDownloadedGameCount(); ++i)
            games.emplace_back(library->GetDownloadedGameId(i), library->GetDownloadedGameTitle(i));
    }
    FillList(games);
}

void SinglePlayerDownloadsMenu::FillList(const std::vector<std::pair<int, std::string>>& games) {
    list_->Clear();
    for (const auto& [gameId, title] : games) {
        TextListRow row;
        row.text = title;
        row.colour = VarnixColour::White();
        // The tag still identifies the game once the rows are sorted. OnListEvent takes 0 as "no
        // row", so the ids listed here have to be non-zero.
        row.rowTag = gameId;
        list_->AddRow(row);
    }
    list_->SortByColumn(0, 1);
    list_->SetScrollPosition(0.0f);
}

std::vector<std::string> SinglePlayerDownloadsMenu::GetShownTitles() const {
    std::vector<std::string> titles;
    // The display order gives row numbers in the order they appear on screen, so the titles come
    // out as sorted, not as added.
    for (int row : list_->GetDisplayOrder())
        titles.push_back(list_->GetCell(row, 0));
    return titles;
}

void SinglePlayerDownloadsMenu::ListCallback(void* context, GUIEvent event) {
    static_cast<SinglePlayerDownloadsMenu*>(context)->OnListEvent(std::move(event));
}

void SinglePlayerDownloadsMenu::OnListEvent(GUIEvent event) {
    if (event.eventCode != GUIEventSelectionChanged) return;
    // Kept in a local because hiding the pop-up clears the selection this is read from. The log
    // line fetches the title before the hiding for the same reason.
    const int gameId = list_->GetSelectedRowTag();
    if (gameId == 0) return;
    Platform::LogLine("Downloads: " + list_->GetCell(list_->GetSelectedRow(), 0) + " picked (game id " +
                      std::to_string(gameId) + ")");
    // Hiding clears the selection, so the same pick cannot ask twice.
    SetVisible(false);
    if (listener_) listener_->onGameEvent(GameEventSwitchGame, gameId, 0);
}

// --- showing, drawing, input -------------------------------------------------------------------------

void SinglePlayerDownloadsMenu::SetVisible(bool visible) {
    if (visible) {
        list_->ClearSelection();
        // With no games the list keeps its input off, and only the two buttons react.
        if (HasDownloadedGames()) {
            list_->SetInputEnabled(true);
            list_->SetScrollPosition(0.0f);
        }
        // It opens at the top, which the line below says: only later moves are logged.
        loggedScroll_ = list_->GetScrollPosition();
        // The qualified name reaches the base class; a plain SetVisible would call this override
        // again without end.
        VarnixGUIControl::SetVisible(true);
        SetInputEnabled(true);
        Platform::LogLine("Downloads: pop-up shown, " + std::to_string(GetShownTitles().size()) + " titles");
    } else {
        list_->SetInputEnabled(false);
        list_->ClearSelection();
        VarnixGUIControl::SetVisible(false);
        SetInputEnabled(false);
    }
}

void SinglePlayerDownloadsMenu::Draw(int renderQueue) {
    if (!IsVisible()) return;
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    DrawAt(draw, BackgroundTexture, BackgroundCentre, renderQueue);
    if (HasDownloadedGames()) {
        list_->Draw(nullptr, renderQueue);
        LogScrollPosition();
    } else {
        DrawAt(draw, EmptyListTexture, EmptyListCentre, renderQueue);
    }
    // Both highlights are worked out from the mouse on each draw, so there is no hover state to
    // keep or reset.
    if (IsMouseIn(CloseRect)) DrawAt(draw, CloseHighlightTexture, CloseHighlightCentre, renderQueue);
    if (IsMouseIn(MoreSlotsRect)) {
        // Pictures are placed by their centre, so the button's rectangle is turned into one: left
        // 517 and width 250, top 525 and height 44 give about (642, 547) in basis pixels.
        const VarnixRect r = PixelRectToScreen(MoreSlotsRect);
        const VarnixPoint centre = GetRectCentre(r.x, r.y, r.width, r.height);
        draw->DrawImage(MoreSlotsHighlightTexture, centre.x, centre.y, nullptr, renderQueue);
    }
    if (ControlRegistry::IsCollecting()) {
        // For the developers' check that each control is seen: the buttons are painted into the
        // pop-up, the rows are the list's text.
        ControlRegistry::RegisterPaintedPixels(this, "Close", CloseRect, {BackgroundTexture});
        ControlRegistry::RegisterPaintedPixels(this, "MoreSlots", MoreSlotsRect, {BackgroundTexture});
        if (HasDownloadedGames()) {
            ControlRegistry::RegisterPixels(list_.get(), "List", ListRect, list_->GetTextureName());
            // The list's scroll bar: its puck shows where the list stands and drags it.
            const VarnixSliderControl* bar = list_->GetScrollBar();
            if (bar && bar->IsVisible())
                ControlRegistry::Register(bar, "ScrollBar", bar->GetPuckRect(), SliderPuckTexture);
        }
    }
}

void SinglePlayerDownloadsMenu::LogScrollPosition() {
    const float scroll = list_->GetScrollPosition();
    // An exact comparison is enough, since loggedScroll_ is a copy of an earlier reading and an
    // unmoved list returns the same value.
    if (scroll == loggedScroll_) return;
    loggedScroll_ = scroll;
    // Adding 0.5 before the cast rounds to the nearest percent: 0.404 becomes 40.9 and logs 40%,
    // 0.996 becomes 100.1 and logs 100%. The wording for the end needs 1.0 or more.
    Platform::LogLine(scroll >= 1.0f ? std::string("Downloads: list scrolled to its end")
                                     : "Downloads: list scrolled to " +
                                           std::to_string(static_cast<int>(scroll * 100.0f + 0.5f)) + "%");
}

bool SinglePlayerDownloadsMenu::MouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id) {
    // A pick hides the pop-up and switches its input off during this call, so the input check that
    // follows keeps the same release from also testing the buttons.
    const bool listTookIt = VarnixGUIControl::MouseReleased(e, id);
    if (!IsInputEnabled()) return listTookIt;
    if (IsMouseIn(CloseRect)) {
        SetVisible(false);
        SinglePlayerUlmarchMenu* menu = SinglePlayerUlmarchMenu::GetInstance();
        // Counterpart of the lobby's HandleRelease, which takes the menu's input away when it
        // opens the pop-up.
        if (menu && !menu->IsInputEnabled()) menu->SetInputEnabled(true);
        return true;
    }
    if (listTookIt) return true;
    if (IsMouseIn(MoreSlotsRect)) {
        Platform::OpenWebPage(StoreCategoryAddress);
        return true;
    }
    return false;
}
