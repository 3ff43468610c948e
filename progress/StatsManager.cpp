// StatsManager: the file store, construction, the frame, input and visibility.
#include "progress/StatsManager.h"

#include "engine/ControlRegistry.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixButton.h"
#include "engine/VarnixColour.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixTextListArea.h"
#include "engine/VarnixToggleButton.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "progress/StatsSessionWindow.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {
// Set by the first manager constructed and cleared by that manager's destructor; it does not own
// the object.
StatsManager* instance = nullptr;

// One entry per column: both arrays must stay as long as the columnCount given in
// BuildScreenControls.
constexpr float ScreenColumnWidths[2] = {0.6f, 0.4f};
constexpr int ScreenColumnAlignments[2] = {2, 2};
// Centred both ways.
constexpr int TitleAlignment = TextAlignCentre | TextAlignMiddle;

} // namespace

StatsManager* GetStatsManager() {
    return instance;
}

StatsManager::StatsManager(VarnixGameEventListener* host, std::string profileFolder)
    : host_(host), profileFolder_(std::move(profileFolder)) {
    name_ = "StatsManager";
    if (!instance) instance = this;

    // Runs before any window or list exists, so LoadFonts skips its second half here; the SetFont
    // calls below hand out the loaded fonts.
    LoadFonts();
    tableWindow_ = std::make_unique<StatsSessionWindow>(TableWindowListRect, TableWindowCentre, TableWindowTexture,
                                                        TableWindowRefreshMs);
    tableWindow_->SetFont(&windowFont_);
    slotWindow_ = std::make_unique<StatsSessionWindow>(SlotWindowListRect, SlotWindowCentre, SlotWindowTexture,
                                                       SlotWindowRefreshMs);
    slotWindow_->SetFont(&windowFont_);
    BuildScreenControls();

    // The screen's controls come first: the screen lies over the windows.
    AddChild(&screenControls_);
    AddChild(tableWindow_->GetList());
    AddChild(slotWindow_->GetList());

    // The catalogue is still empty at this point, so the list is built without a player or
    // installed downloads; SetGameCatalogue builds it again.
    BuildGameList();
    shownGame_ = GetFirstListedGame();
}

StatsManager::~StatsManager() {
    // A second manager never registered itself, so its destruction must leave the first one
    // reachable.
    if (instance == this) instance = nullptr;
}

void StatsManager::LoadFonts() {
    for (VarnixBitmapFont* font : {&windowFont_, &screenFont_}) {
        // Rows are trimmed only after a successful load.
        if (font->LoadIniFile(font == &windowFont_ ? WindowFontFile : ScreenFontFile)) font->TrimEmptyRows(1, 0);
    }
    // The lists and the title measure their text again with the new glyphs.
    if (screenList_) {
        // The font objects keep their addresses across a reload, so each pointer is taken away and
        // given back instead of merely being set to the same value. The test on screenList_ also
        // covers the windows and the title, since a finished constructor has built them all.
        tableWindow_->SetFont(nullptr);
        tableWindow_->SetFont(&windowFont_);
        slotWindow_->SetFont(nullptr);
        slotWindow_->SetFont(&windowFont_);
        screenList_->SetFont(nullptr);
        screenList_->SetFont(&screenFont_);
        title_->SetFont(nullptr);
        title_->SetFont(&screenFont_);
    }
}

// Creates the list, title, toggles and buttons from their pixel rectangles, converted to screen
// units. The unique_ptr members own the controls, while screenControls_ gets plain pointers for
// passing input on. It is declared after the controls added to it, so it is destroyed before them.
// The title is not added to it, as it is only drawn.
void StatsManager::BuildScreenControls() {
    const VarnixRect listRect = PixelRectToScreen(ScreenListRect);
    screenList_ = std::make_unique<VarnixTextListArea>();
    TextListAreaLayout layout;
    layout.x = listRect.x;
    layout.y = listRect.y;
    layout.w = listRect.width;
    layout.h = listRect.height;
    layout.columnCount = 2;
    layout.columnWidths = ScreenColumnWidths;
    layout.columnAlignments = ScreenColumnAlignments;
    layout.arrowStyle = false;
    screenList_->Create(layout);
    screenList_->SetFont(&screenFont_);

    const VarnixRect titleRect = PixelRectToScreen(TitleRect);
    title_ = std::make_unique<VarnixTextArea>();
    title_->Create(titleRect.x, titleRect.y, titleRect.width, titleRect.height);
    title_->SetFont(&screenFont_);
    title_->SetAlignment(TitleAlignment);
    title_->SetTextColour(VarnixColour::Black());

    const auto makeToggle = [this](const char* name, VarnixRect pixels, const char* image, bool checked) {
        auto toggle = std::make_unique<VarnixToggleButton>();
        const VarnixRect rect = PixelRectToScreen(pixels);
        // The same rectangle is passed twice, and one image fills both picture slots.
        toggle->Setup(name, rect, rect, "", image, image, "", "");
        toggle->SetChecked(checked);
        toggle->SetCallback(this, &StatsManager::OnScreenEventCallback);
        // The raw pointer stays good after the return, because moving the unique_ptr does not move
        // the control itself.
        screenControls_.AddChild(toggle.get());
        return toggle;
    };
    realWorldButton_ = makeToggle(RealWorldButtonName, RealWorldButtonRect, RealWorldTexture, false);
    // The Dream World toggle starts checked to agree with the initial value of shownWorld_.
    dreamWorldButton_ = makeToggle(DreamWorldButtonName, DreamWorldButtonRect, DreamWorldTexture, true);

    const auto makeButton = [this](const char* name, VarnixRect pixels, const char* image) {
        auto button = std::make_unique<VarnixButton>();
        const VarnixRect rect = PixelRectToScreen(pixels);
        button->Setup(name, rect, rect, "", image, "", "");
        button->SetCallback(this, &StatsManager::OnScreenEventCallback);
        screenControls_.AddChild(button.get());
        return button;
    };
    leftArrowButton_ = makeButton(LeftArrowButtonName, LeftArrowButtonRect, LeftArrowTexture);
    rightArrowButton_ = makeButton(RightArrowButtonName, RightArrowButtonRect, RightArrowTexture);
    resetButton_ = makeButton(ResetButtonName, ResetButtonRect, ResetTexture);
    closeButton_ = makeButton(CloseButtonName, CloseButtonRect, CloseTexture);

    screenControls_.AddChild(screenList_.get());
    // The screen starts closed, so its controls must not take clicks yet.
    screenControls_.SetInputEnabled(false);
}

void StatsManager::SetGameCatalogue(StatsGameCatalogue catalogue) {
    catalogue_ = std::move(catalogue);
    BuildGameList();
    // The shown game is replaced only while no record is loaded and the screen is closed;
    // otherwise the id would no longer match the record or page in use.
    if (storedRecord_.empty() && !screenOpen_) shownGame_ = GetFirstListedGame();
}

int StatsManager::CurrentPlayerId() const {
    return catalogue_.currentPlayerId ? catalogue_.currentPlayerId() : -1;
}

// --- the file store ---------------------------------------------------------------------------------

std::string StatsManager::MakeStatsFileName(const std::string& profileFolder, int gameId, int playerId,
                                            bool dreamWorld) {
    // The longest name is 8 + 1 + 8 digits and dash, "DW" and ".sav", 23 characters plus the
    // terminator, so 32 is enough. Player 1 and game 26 in the Dream World give
    // "00000001-0000001ADW.sav".
    char numbers[32];
    std::snprintf(numbers, sizeof(numbers), "%.08X-%.08X%s.sav", static_cast<unsigned>(playerId),
                  static_cast<unsigned>(gameId), dreamWorld ? "DW" : "");
    return "../../Stats/" + profileFolder + "/" + numbers;
}

std::string StatsManager::GetStatsFileName(int gameId, int playerId, bool dreamWorld) const {
    return MakeStatsFileName(profileFolder_, gameId, playerId, dreamWorld);
}

int StatsManager::WriteStats(int gameId, int playerId, const void* data, int length, bool dreamWorld) {
    // A negative length must stop here, as the cast to size_t below would make it huge. Null data
    // is accepted only with length 0.
    if (length < 0 || (!data && length > 0)) return 0;
    // The write creates a missing statistics folder, so a new profile's records are kept. A file
    // that could not be read is not written over: the history merged into it would be lost.
    return Platform::WriteSavedRecord("StatsManager", GetStatsFileName(gameId, playerId, dreamWorld), data,
                                      static_cast<size_t>(length))
               ? 1
               : 0;
}

int StatsManager::ReadStats(int gameId, int playerId, void* buffer, int length, bool dreamWorld) {
    if (!buffer || length <= 0) return 0;
    std::vector<uint8_t> bytes;
    // Any outcome other than Read returns 0 before the buffer is touched, so a caller cannot tell
    // a missing file from an unreadable or empty one.
    if (Platform::ReadSavedRecord("StatsManager", GetStatsFileName(gameId, playerId, dreamWorld), bytes) !=
        Platform::ReadOutcome::Read)
        return 0;
    // The smaller size wins: asking for 240 bytes of an 88-byte file copies 88 and leaves bytes 88
    // to 239 as the caller set them.
    const size_t count = std::min(bytes.size(), static_cast<size_t>(length));
    if (count > 0) std::memcpy(buffer, bytes.data(), count);
    return static_cast<int>(count);
}

void StatsManager::DeleteStats(int gameId, int playerId, bool dreamWorld) {
    const std::string path = GetStatsFileName(gameId, playerId, dreamWorld);
    // A file that failed to read this session may still hold history, so a reset leaves it in
    // place and only logs the fact.
    if (Platform::IsSavedRecordKept(path)) {
        Platform::LogLine("StatsManager: " + Platform::NormalisePath(path) +
                          " not reset: the file could not be read this session and is kept");
        return;
    }
    Platform::DeleteFile(path);
}

// --- frame, drawing, input ----------------------------------------------------------------------------

void StatsManager::Update() {
    VarnixGUIControl::Update();
    // One time stamp serves all three checks, and each print is noted with it so that the next
    // interval counts from this frame.
    const uint32_t now = timeGetTime();
    if (tableWindow_->IsRefreshDue(now)) {
        RefreshTableSessionWindow();
        tableWindow_->NoteRefresh(now);
    }
    if (slotWindow_->IsRefreshDue(now)) {
        RefreshSlotSessionWindow();
        slotWindow_->NoteRefresh(now);
    }
    // An interval of 0 turns timed reprinting off. The unsigned subtraction survives the wrap of
    // the millisecond counter: last 0xFFFFFFF0 and now 0x10 give 32.
    if (screenOpen_ && screenRefreshMs_ > 0 && now - screenLastRefresh_ > screenRefreshMs_) {
        RefreshStatsScreen();
        screenLastRefresh_ = now;
    }
}

void StatsManager::Draw(int renderQueue) {
    if (!managerVisible_) return;
    // One session window at a time; the table window wins.
    if (tableWindow_->IsOpen())
        tableWindow_->Draw(renderQueue);
    else if (slotWindow_->IsOpen())
        slotWindow_->Draw(renderQueue);
    if (!screenOpen_) return;

    // Without a draw manager only the background picture is left out; the controls are still
    // drawn. It goes first so that they lie over it.
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) {
        const VarnixPoint centre = PixelToScreen(ScreenCentre);
        draw->DrawImage(ScreenTexture, centre.x, centre.y, nullptr, renderQueue);
    }
    realWorldButton_->Draw(renderQueue);
    dreamWorldButton_->Draw(renderQueue);
    for (VarnixButton* button :
         {leftArrowButton_.get(), rightArrowButton_.get(), resetButton_.get(), closeButton_.get()})
        button->Draw(nullptr, renderQueue);
    // The title is composed anew on every draw, so code that changes the shown game or world need
    // not update it.
    title_->SetText(GetShownGameTitle() + (shownWorld_ == DreamWorld ? " (DW)" : ""));
    title_->Draw(nullptr, renderQueue);
    screenList_->Draw(nullptr, renderQueue);
    if (ControlRegistry::IsCollecting()) {
        // For the developers' check that each control is seen: at rest the buttons and toggles
        // are the screen's own picture (they draw only their mouse-over looks).
        for (VarnixButton* button :
             {static_cast<VarnixButton*>(realWorldButton_.get()), static_cast<VarnixButton*>(dreamWorldButton_.get()),
              leftArrowButton_.get(), rightArrowButton_.get(), resetButton_.get(), closeButton_.get()})
            ControlRegistry::RegisterPainted(button, button->GetName(), button->GetDrawRect(), {ScreenTexture});
    }
}

void StatsManager::SetVisible(bool visible) {
    if (!visible) {
        // Only input and drawing are switched off. The open flags stay as they are, and the show
        // branch relies on them to give input back to the right parts.
        screenControls_.SetInputEnabled(false);
        tableWindow_->GetList()->SetInputEnabled(false);
        slotWindow_->GetList()->SetInputEnabled(false);
        managerVisible_ = false;
        VarnixGUIControl::SetVisible(false);
        return;
    }
    // Must be tested before managerVisible_ is set below, so that the list is rebuilt only on a
    // change from hidden to shown.
    if (!managerVisible_) BuildGameList();
    if (screenOpen_) screenControls_.SetInputEnabled(true);
    if (tableWindow_->IsOpen()) tableWindow_->GetList()->SetInputEnabled(true);
    if (slotWindow_->IsOpen()) slotWindow_->GetList()->SetInputEnabled(true);
    managerVisible_ = true;
    VarnixGUIControl::SetVisible(true);
    // Forgotten on every call that shows the manager, even if it was already visible.
    dreamWorldRemembered_ = false;
}

bool StatsManager::MouseMoved(const OIS::MouseEvent& e) {
    // The children are called in a statement of their own: inside the return expression, after
    // screenOpen_, the short-circuit would keep the event from the screen's own controls. The
    // other input handlers follow the same pattern.
    const bool taken = VarnixGUIControl::MouseMoved(e);
    return screenOpen_ || taken;
}

bool StatsManager::MousePressed(const OIS::MouseEvent& e, OIS::MouseButtonID id) {
    const bool taken = VarnixGUIControl::MousePressed(e, id);
    return screenOpen_ || taken;
}

bool StatsManager::MouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id) {
    const bool taken = VarnixGUIControl::MouseReleased(e, id);
    return screenOpen_ || taken;
}

bool StatsManager::KeyPressed(const OIS::KeyEvent& e) {
    const bool taken = VarnixGUIControl::KeyPressed(e);
    return screenOpen_ || taken;
}

bool StatsManager::KeyReleased(const OIS::KeyEvent& e) {
    const bool taken = VarnixGUIControl::KeyReleased(e);
    return screenOpen_ || taken;
}

// --- parts --------------------------------------------------------------------------------------------

VarnixTextListArea* StatsManager::GetSlotWindowList() const {
    // The window keeps ownership of its list; callers get a plain pointer that must not outlive
    // the manager.
    return slotWindow_->GetList();
}

VarnixTextListArea* StatsManager::GetTableWindowList() const {
    return tableWindow_->GetList();
}
