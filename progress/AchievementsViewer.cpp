/*
 * Shows a player's earned achievements as a scrolling, sortable list of machine pages with an icon
 * grid, plus an introduction picture and the pop-up for a fresh award. The constructor builds the
 * pages and then registers the viewer with the achievement store, which from then on asks it
 * whether a game has a page and hands it new awards. The viewer, the introduction and the pop-up
 * each run through a phase of their own: the open and close calls start fades, and Update moves a
 * phase on once its fade is done and switches input on. Draw reads those phases, loads machine
 * pictures as they come into view, and leaves them to be released when the viewer is hidden.
 * Clicks come back through one callback that tells the buttons apart by name, so a page's tag
 * doubles as its button's name. Sorting reorders the page list itself, so a page index holds only
 * until the next sort, while a game id stays good.
 */
#include "progress/AchievementsViewer.h"

#include "app/PlayerRoster.h"
#include "avatar/PlayerFrameManagerClass.h"
#include "engine/ControlRegistry.h"
#include "engine/GameEventCode.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixButton.h"
#include "engine/VarnixButtonPalette.h"
#include "engine/VarnixGameEventListener.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "progress/AchievementStore.h"
#include "progress/PrizeVaultSaveRecord.h"
#include "progress/StatsManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr const char* TextureGroup = "General";
constexpr int FullVolume = 100;
// The seat-frame event that tells every seat the achievement pop-ups are over.
constexpr int SeatEventAchievementPopupsDone = 13;
constexpr int AllSeats = -1;

// Digit widths of the two number fonts, '0' to '9'.
constexpr int TotalDigitWidths[10] = {19, 11, 18, 18, 21, 19, 18, 17, 19, 19};
constexpr int CountDigitWidths[10] = {9, 5, 9, 8, 11, 9, 9, 8, 9, 9};

// Layout constants are kept in pixels and are converted here before they reach a control or
// texture. The mouse arrives in screen units, so UpdateScroll converts the other way by
// multiplying with PixelBasisHeight.
VarnixRect ToScreen(const VarnixRect& pixels) {
    return PixelRectToScreen(pixels);
}
VarnixPoint ToScreen(const VarnixPoint& pixels) {
    return PixelToScreen(pixels);
}

// Moving textures are positioned by their centre while the layout gives rectangles by their top
// left corner; x 100 with width 40 gives 120.
VarnixPoint RectCentre(const VarnixRect& r) {
    return VarnixPoint{r.x + r.width / 2.0f, r.y + r.height / 2.0f};
}

void PlaceAt(VarnixMovingTexture& texture, const VarnixPoint& pixels) {
    const VarnixPoint at = ToScreen(pixels);
    texture.SetPosition(at.x, at.y);
}

void FadeIn(VarnixMovingTexture& texture) {
    texture.FadeFromTo(texture.GetAlpha(), 1.0f, AchievementsViewer::FadeMs);
}

void FadeOut(VarnixMovingTexture& texture) {
    texture.FadeFromTo(texture.GetAlpha(), 0.0f, AchievementsViewer::FadeMs);
}

// The phase changes in Update and UpdatePopup wait on this, and ShowRow uses it to leave a running
// fade alone.
bool FadeDone(VarnixMovingTexture& texture) {
    return texture.GetAlphaProgress() >= 1.0f;
}

void EnableButton(VarnixButton& button, bool on) {
    button.SetStates(on, true, on);
}

void SetContainer(VarnixGUIControl& container, bool on) {
    container.SetVisible(on);
    container.SetInputEnabled(on);
}

// The clip rectangle comes in pixels. It cuts list rows at the edges of the list, and it cuts a
// whole icon sheet down to the one cell that should show.
void DrawClippedTo(VarnixMovingTexture& texture, const VarnixRect& pixels, int renderQueue) {
    const VarnixRect clip = ToScreen(pixels);
    texture.DrawClipped(clip.x, clip.y, clip.width, clip.height, renderQueue);
}

// A plain cast would wrap an id that does not fit: 65796 would turn into 260 and could find the
// wrong machine's page. Such ids become -1 instead.
int16_t ToGameId16(int gameId) {
    if (gameId < std::numeric_limits<int16_t>::min() || gameId > std::numeric_limits<int16_t>::max()) return -1;
    return static_cast<int16_t>(gameId);
}

} // namespace

// --- construction --------------------------------------------------------------------------------

AchievementsViewer::AchievementsViewer(VarnixGameEventListener* listener) : listener_(listener) {
    name_ = "AchievementsViewer";
    controlType_ = GUIControlPanel;

    // The order matters: buttons are given raw pointers to the sounds, text areas point at the
    // fonts, and the buttons go into palettes that CreateControls makes. The pages added further
    // down need the sounds, the count font and the page palette as well.
    CreateSounds();
    CreateFonts();
    LoadTextures();
    CreateControls();
    CreateButtons();
    CreatePopup();

    for (const PageDefinition& definition : Pages)
        AddSlotPage(definition);
    // Selecting a page comes after the whole list is built, and UpdateScroll then gives the rows
    // their places and the page buttons their rectangles, which are empty until then.
    SelectPage(0);
    firstVisibleRow_ = 0;
    UpdateScroll();
    SetSortButtonStates();

    AchievementStore* store = GetAchievementStore();
    const int player = CurrentPlayerId();
    totalCountText_->SetText(std::to_string(store && player >= 0 ? store->CountEarned(player) : 0));
    // Registration comes last because the store asks the registered host about pages before it
    // accepts an award, so the page list has to be complete by now.
    if (store) store->SetPopupHost(this);
}

AchievementsViewer::~AchievementsViewer() {
    if (AchievementStore* store = GetAchievementStore()) {
        // Another host may have been registered since, and that one must stay in place.
        if (store->GetPopupHost() == this) store->SetPopupHost(nullptr);
    }
    // These textures point at text areas owned by this object, so they let go of them before the
    // members are destroyed. The page counts below are treated the same way.
    popupCount_.SetTextArea(nullptr);
    totalCount_.SetTextArea(nullptr);
    popupMovie_.reset();
    for (auto& page : pages_) {
        page->countTexture.SetTextArea(nullptr);
        // The palette holds a raw pointer to a button that the page owns, so the button leaves the
        // palette before the page goes.
        pageButtons_->RemoveButton(page->button.get());
    }
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) {
        for (const std::string& name : ListPanelImageNames())
            draw->UnloadTexture(name);
        // Unlike ReleaseMachineImages, this drops whatever machine pictures are still noted,
        // whether or not a pop-up is using them.
        for (const std::string& name : machineImages_)
            draw->UnloadTexture(name);
    }
}

// The four streams are opened once here. The three button sounds are then shared by the panel
// buttons, the page rows and the introduction's Close, which hold them as raw pointers.
void AchievementsViewer::CreateSounds() {
    auto open = [](const char* path) {
        auto sample = std::make_unique<VarnixSample>();
        sample->OpenStream(path, SoundGroupEffects);
        return sample;
    };
    hoverSound_ = open(HoverSoundPath);
    pressSound_ = open(PressSoundPath);
    releaseSound_ = open(ReleaseSoundPath);
    popupSound_ = open(PopupSoundPath);
}

void AchievementsViewer::CreateFonts() {
    totalFont_ = std::make_unique<VarnixBitmapFont>();
    totalFont_->LoadFromImage(TotalFontTexture, 10, 10, '0', TotalDigitWidths);
    countFont_ = std::make_unique<VarnixBitmapFont>();
    countFont_->LoadFromImage(CountFontTexture, 10, 10, '0', CountDigitWidths);
}

// LoadTextures loads this list and the destructor unloads it, so a panel picture added here is
// covered at both ends. Machine pictures stay out of it, as they are loaded when first needed.
std::vector<std::string> AchievementsViewer::ListPanelImageNames() {
    return {
        BackgroundTexture,
        SliderTexture,
        CloseHighlightTexture,
        AscendingImageTexture,
        DescendingImageTexture,
        AscendingHighlightTexture,
        DescendingHighlightTexture,
        SortByNameImageTexture,
        SortByScoreImageTexture,
        GoToSlotImageTexture,
        GoToSlotHighlightTexture,
        SelectedTagTexture,
        LockedTagTexture,
        PopupBackgroundTexture,
        IntroTexture,
        IntroCloseHighlightTexture,
    };
}

// Adds three pictures per machine to the panel list. The paths are built by the same pattern as in
// AddSlotPage, so a change to one has to be made in the other; a tag of Foo gives
// Gfx/Achievements/GameTags/FooTag.png.
std::vector<std::string> AchievementsViewer::ListImageNames() {
    std::vector<std::string> names = ListPanelImageNames();
    for (const PageDefinition& page : Pages) {
        const std::string tag = page.tag;
        names.push_back("Gfx/Achievements/GameTags/" + tag + "Tag.png");
        names.push_back("Gfx/Achievements/" + tag + "AchIcons.png");
        names.push_back("Gfx/Achievements/" + tag + "AchIconsGray.png");
    }
    return names;
}

void AchievementsViewer::LoadTextures() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    for (const std::string& name : ListPanelImageNames())
        draw->LoadTexture(name, TextureGroup);
}

// Draw calls this every frame for what it is about to show, so a name already noted returns at
// once. Without a draw manager nothing is noted, and the next call tries again.
void AchievementsViewer::LoadMachineImage(const std::string& name) {
    if (name.empty() || machineImages_.count(name) != 0) return;
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    if (!draw) return;
    // Loaded before its first draw, so that it shows in that very frame. A file that cannot be
    // loaded is noted all the same: the draw manager has said so once, and it is not tried again
    // every frame.
    draw->LoadTexture(name, TextureGroup);
    machineImages_.insert(name);
}

void AchievementsViewer::ReleaseMachineImages() {
    // While the viewer is on screen, even fading out, its rows and icons still need their
    // pictures.
    if (viewerPhase_ != FadePhase::Hidden) return;
    std::set<std::string> kept;
    if (popupPhase_ != PopupPhase::Idle) {
        // A running pop-up keeps its tag and icon sheet. A pop-up without an icon has an empty
        // texture name, which LoadMachineImage does not note, so nothing is kept for it.
        for (const std::string& name : {popupTag_.GetTextureName(), popupIcon_.GetTextureName()})
            if (machineImages_.count(name) != 0) kept.insert(name);
    }
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    for (const std::string& name : machineImages_) {
        if (draw && kept.count(name) == 0) draw->UnloadTexture(name);
    }
    // The kept names stay noted, so a later call can unload them once the pop-up is over.
    machineImages_ = std::move(kept);
}

void AchievementsViewer::CreateControls() {
    viewerContainer_ = std::make_unique<VarnixGUIControl>();
    popupContainer_ = std::make_unique<VarnixGUIControl>();
    introContainer_ = std::make_unique<VarnixGUIControl>();
    // The intro lies on top of the viewer, so it hears the mouse first.
    for (VarnixGUIControl* container : {introContainer_.get(), popupContainer_.get(), viewerContainer_.get()}) {
        // The containers start hidden and deaf. Update switches the viewer and the introduction on
        // when their fade in is done, and UpdatePopup switches on the pop-up's after the movie.
        SetContainer(*container, false);
        AddChild(container);
    }
    // The rows have a palette apart from the panel buttons, so they can be switched on separately
    // by Open.
    viewerButtons_ = std::make_unique<VarnixButtonPalette>();
    pageButtons_ = std::make_unique<VarnixButtonPalette>();
    introButtons_ = std::make_unique<VarnixButtonPalette>();
    viewerContainer_->AddChild(viewerButtons_.get());
    viewerContainer_->AddChild(pageButtons_.get());
    introContainer_->AddChild(introButtons_.get());
    pageButtons_->SetVisible(false);
    pageButtons_->SetInputEnabled(false);

    background_.SetTexture(BackgroundTexture);
    PlaceAt(background_, BackgroundCentre);
    sortOrderImage_.SetTexture(AscendingImageTexture);
    PlaceAt(sortOrderImage_, SortOrderImageCentre);
    sortKeyImage_.SetTexture(SortByNameImageTexture);
    PlaceAt(sortKeyImage_, SortKeyImageCentre);
    goToImage_.SetTexture(GoToSlotImageTexture);
    PlaceAt(goToImage_, GoToSlotImageCentre);
    slider_.SetTexture(SliderTexture);
    PlaceSlider();
    introImage_.SetTexture(IntroTexture);
    PlaceAt(introImage_, IntroCentre);

    // The text area takes its size from the rectangle, while the moving texture that carries it
    // takes the centre. Drawing the number through a texture lets it fade along with the panel.
    const VarnixRect total = ToScreen(TotalCountRect);
    totalCountText_ = std::make_unique<VarnixTextArea>();
    totalCountText_->Create(total.x, total.y, total.width, total.height);
    totalCountText_->SetFont(totalFont_.get());
    totalCountText_->SetAlignment(TextAlignRight | TextAlignMiddle);
    totalCount_.SetTextArea(totalCountText_.get());
    PlaceAt(totalCount_, RectCentre(TotalCountRect));

    // Starting at zero makes the first FadeIn run the full way, since a fade begins at the present
    // alpha.
    for (VarnixMovingTexture* texture :
         {&background_, &sortOrderImage_, &sortKeyImage_, &goToImage_, &slider_, &introImage_, &totalCount_})
        texture->SetAlpha(0.0f);
}

// Makes one panel button whose resting look is empty, because the panel picture behind it already
// shows the button. The order of the calls is the order in which the buttons enter the palette.
VarnixButton* AchievementsViewer::MakeButton(const char* name, const VarnixRect& pixels,
                                             const std::string& highlightImage) {
    auto button = std::make_unique<VarnixButton>();
    const VarnixRect rect = ToScreen(pixels);
    button->Setup(name, rect, rect, "", highlightImage, highlightImage, "");
    button->SetSounds(pressSound_.get(), releaseSound_.get(), hoverSound_.get());
    button->SetCallback(this, &AchievementsViewer::OnViewerEventCallback);
    // Taken before the move, which leaves the local pointer null. The list owns the button and the
    // palette holds this raw pointer.
    VarnixButton* raw = button.get();
    buttons_.push_back(std::move(button));
    viewerButtons_->AddButton(raw, false);
    return raw;
}

void AchievementsViewer::CreateButtons() {
    MakeButton(CloseButtonName, CloseButtonRect, CloseHighlightTexture);
    // The order toggle lies over the name area, so it comes first.
    MakeButton(SortDescendingName, SortOrderRect, AscendingHighlightTexture);
    // Both order buttons lie on the same rectangle and SetSortButtonStates shows one of them. This
    // one shows while the order is descending, hence the descending highlight on a button named
    // for the order it switches to.
    MakeButton(SortAscendingName, SortOrderRect, DescendingHighlightTexture);
    MakeButton(SortByCountName, SortByCountRect, "");
    MakeButton(SortByNameName, SortByNameRect, "");
    MakeButton(GoToSlotName, GoToSlotRect, GoToSlotHighlightTexture);

    // It bears the same name as the panel's Close, so OnViewerEvent treats both alike. It is kept
    // out of the button list, so FindButton and RegisterViewerControls do not meet it.
    introCloseButton_ = std::make_unique<VarnixButton>();
    const VarnixRect close = ToScreen(IntroCloseRect);
    introCloseButton_->Setup(CloseButtonName, close, close, "", IntroCloseHighlightTexture, IntroCloseHighlightTexture,
                             "");
    introCloseButton_->SetSounds(pressSound_.get(), releaseSound_.get(), hoverSound_.get());
    introCloseButton_->SetCallback(this, &AchievementsViewer::OnViewerEventCallback);
    // Escape closes the introduction as a click on its Close does: the viewer lies ahead of the
    // machine in the input and takes every key while the introduction shows, so a key nobody here
    // answers would be lost.
    introCloseButton_->SetHotKey(OIS::KC_ESCAPE);
    introButtons_->AddButton(introCloseButton_.get(), false);
}

void AchievementsViewer::CreatePopup() {
    // A movie that cannot be opened has already been reported by the movie itself; the pop-up
    // then shows its still parts at once.
    popupMovie_ = std::make_unique<VarnixBinkVideo>();
    popupMovie_->Open(PopupMoviePath, PopupMovieTexture, true);

    popupBackground_.SetTexture(PopupBackgroundTexture);
    PlaceAt(popupBackground_, PopupCentre);
    // The tag has a fixed place, but the icon is left unplaced here because its position depends
    // on the achievement and is worked out in StartPopup.
    PlaceAt(popupTag_, PopupTagCentre);
    const VarnixRect count = ToScreen(PopupCountRect);
    popupCountText_ = std::make_unique<VarnixTextArea>();
    popupCountText_->Create(count.x, count.y, count.width, count.height);
    popupCountText_->SetFont(countFont_.get());
    popupCountText_->SetAlignment(TextAlignCentre | TextAlignMiddle);
    popupCount_.SetTextArea(popupCountText_.get());
    PlaceAt(popupCount_, RectCentre(PopupCountRect));
    for (VarnixMovingTexture* texture : {&popupBackground_, &popupIcon_, &popupTag_, &popupCount_})
        texture->SetAlpha(0.0f);
}

// --- pages ---------------------------------------------------------------------------------------

VarnixRect AchievementsViewer::IconRectPixels(int k) {
    // The grid on screen fills row by row, five to a row: k of 7 lands in column 2 of row 1,
    // counting from zero.
    return VarnixRect{IconColumnXs[k % 5], IconRowYs[k / 5], IconSize, IconSize};
}

// Finds where the centre of a whole icon sheet must lie so that cell k falls exactly under the
// given rectangle; clipping to that rectangle then hides the rest of the sheet.
VarnixPoint AchievementsViewer::SheetCentreForCell(const VarnixRect& rectPixels, int k) {
    const VarnixPoint centre = RectCentre(rectPixels);
    // The sheet runs down its columns while the screen grid runs along its rows, so division and
    // remainder swap places. For k of 7 the sheet cell is column 1, row 2, though the icon is
    // shown in column 2, row 1.
    const float offsetX = SheetFirstCellOffset + IconSize * static_cast<float>(k / 5);
    const float offsetY = SheetFirstCellOffset + IconSize * static_cast<float>(k % 5);
    return VarnixPoint{centre.x - offsetX, centre.y - offsetY};
}

bool AchievementsViewer::RowInList(int row) {
    if (row < 0) return false; // rows above the first visible one are not shown at all
    const float y = FirstRowY + RowHeight * static_cast<float>(row);
    const float top = y - RowHeight / 2.0f;
    const float bottom = y + RowHeight / 2.0f;
    // A row that is partly inside counts as shown and is cut by the clip rectangle; one that
    // merely touches the edge does not.
    return bottom > PageListClipRect.y && top < PageListClipRect.y + PageListClipRect.height;
}

int AchievementsViewer::CurrentPlayerId() const {
    const PlayerRoster* roster = GetPlayerRoster();
    // Without a roster the answer is -1, and the callers here take a negative id as no player and
    // show zero earned.
    return roster ? roster->GetCurrentPlayerId() : -1;
}

void AchievementsViewer::AddSlotPage(const PageDefinition& definition) {
    auto page = std::make_unique<AchievementPage>();
    // The place in the page table serves as the sort key by name and breaks ties between equal
    // counts, so the table's order matters.
    page->insertionIndex = static_cast<int32_t>(pages_.size());
    page->gameId = definition.gameId;
    // The icon and earned arrays have a fixed size, so the clamp keeps later loops up to this
    // count within them. A negative count becomes zero.
    page->achievementCount = std::clamp<int32_t>(definition.achievementCount, 0, AchievementPage::MaxAchievements);
    page->tag = definition.tag;
    page->tagImage = "Gfx/Achievements/GameTags/" + page->tag + "Tag.png";
    page->earnedSheet = "Gfx/Achievements/" + page->tag + "AchIcons.png";
    page->unearnedSheet = "Gfx/Achievements/" + page->tag + "AchIconsGray.png";

    page->tagTexture.SetTexture(page->tagImage);
    page->tagTexture.SetAlpha(0.0f);
    for (VarnixMovingTexture& icon : page->icons)
        icon.SetAlpha(0.0f);

    page->countText = std::make_unique<VarnixTextArea>();
    // The area is given a size but no place, since the texture carrying it is moved with the row
    // by LayoutPageRows.
    page->countText->Create(0.0f, 0.0f, RowCountSize.x / PixelBasisWidth, RowCountSize.y / PixelBasisHeight);
    page->countText->SetFont(countFont_.get());
    page->countText->SetAlignment(TextAlignCentre | TextAlignMiddle);
    page->countTexture.SetTextArea(page->countText.get());
    page->countTexture.SetAlpha(0.0f);

    // This writes the count text and picks the icon sheets, so the text area and the sheet names
    // must be set before it.
    ReadPageProgress(*page);

    page->button = std::make_unique<VarnixButton>();
    // The rectangles are empty until LayoutPageRows knows the row. The tag given as the name is
    // what OnViewerEvent later compares to find the clicked page.
    page->button->Setup(page->tag, VarnixRect{0.0f, 0.0f, 0.0f, 0.0f}, VarnixRect{0.0f, 0.0f, 0.0f, 0.0f}, "",
                        SelectedTagTexture, SelectedTagTexture, "");
    page->button->SetSounds(pressSound_.get(), releaseSound_.get(), hoverSound_.get());
    page->button->SetCallback(this, &AchievementsViewer::OnViewerEventCallback);
    pageButtons_->AddButton(page->button.get(), false);

    // The list holds pointers, so moving the page here, or reordering the list in SortPages,
    // leaves the button and text area where the palette and texture expect them.
    pages_.push_back(std::move(page));
}

void AchievementsViewer::ReadPageProgress(AchievementPage& page) {
    AchievementStore* store = GetAchievementStore();
    const int player = CurrentPlayerId();
    page.earnedCount = 0;
    // Entries beyond the page's achievement count are cleared too and stay false, as the loop
    // below does not reach them.
    page.earned.fill(false);
    for (int k = 0; k < page.achievementCount; ++k) {
        // Without a store or a player the achievement counts as not earned. The store loads
        // another player's flags by itself when the id differs from the loaded one.
        const bool earned = store && player >= 0 && store->IsEarned(player, page.gameId, k);
        page.earned[static_cast<size_t>(k)] = earned;
        if (earned) ++page.earnedCount;
        PlaceIcon(page, k);
    }
    page.countText->SetText(std::to_string(page.earnedCount));
}

// The earned and grey sheets share one cell layout, so a change of state swaps the texture and the
// position formula stays the same. A k outside the page's achievements is ignored.
void AchievementsViewer::PlaceIcon(AchievementPage& page, int k) {
    if (k < 0 || k >= page.achievementCount) return;
    VarnixMovingTexture& icon = page.icons[static_cast<size_t>(k)];
    icon.SetTexture(page.earned[static_cast<size_t>(k)] ? page.earnedSheet : page.unearnedSheet);
    PlaceAt(icon, SheetCentreForCell(IconRectPixels(k), k));
}

// Searches by game id because sorting changes the indexes. The result is good until the next sort,
// and -1 means there is no such page.
int AchievementsViewer::FindPage(int gameId) const {
    for (size_t i = 0; i < pages_.size(); ++i) {
        if (pages_[i]->gameId == gameId) return static_cast<int>(i);
    }
    return -1;
}

bool AchievementsViewer::HasPage(int gameId) const {
    return FindPage(gameId) >= 0;
}

int AchievementsViewer::GetAchievementCount(int gameId) {
    const int index = FindPage(gameId);
    // Zero for a game without a page, which ShowIntroPopup takes as a reason not to show the
    // introduction.
    return index < 0 ? 0 : pages_[static_cast<size_t>(index)]->achievementCount;
}

// The highest value the first visible row may take. Ten pages with room for six rows would give 4;
// fewer pages than rows give 0, not a negative number.
int AchievementsViewer::GetScrollSteps() const {
    return std::max(static_cast<int>(pages_.size()), VisibleRows) - VisibleRows;
}

// Takes the first unlocked page at or after the index, so asking for a locked page 3 selects page
// 4 if that one is unlocked. Icon alpha is left to the caller: Open fades the icons in, and a
// click on a row sets them to full at once.
void AchievementsViewer::SelectPage(int index) {
    const int count = GetPageCount();
    if (count == 0) return;
    int target = -1;
    for (int i = std::max(index, 0); i < count; ++i) {
        if (!pages_[static_cast<size_t>(i)]->locked) {
            target = i;
            break;
        }
    }
    // Nothing unlocked from there on (only when a locked page sorts last): keep the selection, or
    // take the first unlocked page when the selection itself has just been locked.
    if (target < 0 && selectedPage_ >= 0 && selectedPage_ < count &&
        !pages_[static_cast<size_t>(selectedPage_)]->locked)
        target = selectedPage_;
    for (int i = 0; target < 0 && i < count; ++i) {
        if (!pages_[static_cast<size_t>(i)]->locked) target = i;
    }
    // With no unlocked page at all the selection stays as it was.
    if (target < 0) return;

    // The selected row's button is switched off, so the row that loses the selection has to get
    // its button back, provided it is in view and unlocked.
    const int previous = selectedPage_;
    if (previous >= 0 && previous < count && previous != target) {
        AchievementPage& old = *pages_[static_cast<size_t>(previous)];
        const bool visible = previous >= firstVisibleRow_ && previous < firstVisibleRow_ + VisibleRows;
        EnableButton(*old.button, visible && !old.locked);
    }
    selectedPage_ = target;
    AchievementPage& page = *pages_[static_cast<size_t>(target)];
    for (int k = 0; k < page.achievementCount; ++k)
        PlaceIcon(page, k);
    // A click on the page already shown has nothing to do, so its button is switched off.
    EnableButton(*page.button, false);
}

void AchievementsViewer::ShowRow(VarnixMovingTexture& texture) {
    if (!FadeDone(texture)) return; // an opening or closing fade carries it
    const bool open = viewerPhase_ == FadePhase::FadingIn || viewerPhase_ == FadePhase::Shown;
    // Brings back a row whose alpha LayoutPageRows had set to zero when it was scrolled off the
    // top, and keeps rows clear while the viewer is closed.
    texture.SetAlpha(open ? 1.0f : 0.0f);
}

void AchievementsViewer::LayoutPageRows() {
    for (size_t i = 0; i < pages_.size(); ++i) {
        AchievementPage& page = *pages_[i];
        // Rows are counted from the first visible one: with the list scrolled by 2, page 1 becomes
        // row -1 and lies above the list, while page 2 becomes row 0.
        const int row = static_cast<int>(i) - firstVisibleRow_;
        const float y = FirstRowY + RowHeight * static_cast<float>(row);
        page.tagTexture.SetTexture(page.locked ? LockedTagTexture : page.tagImage);
        PlaceAt(page.tagTexture, VarnixPoint{RowTagX, y});
        PlaceAt(page.countTexture, VarnixPoint{RowCountX, y - RowCountAboveTag});
        const VarnixRect rowRect =
            ToScreen(VarnixRect{PageListClipRect.x, y - RowHeight / 2.0f, PageListClipRect.width, RowHeight});
        // The button moves with its row, so a click lands on the page that is drawn there after
        // scrolling or sorting.
        page.button->SetRects(rowRect.x, rowRect.y, rowRect.width, rowRect.height, rowRect.x, rowRect.y, rowRect.width,
                              rowRect.height);
        // Rows above the list are made clear here, whereas rows below it keep their alpha and are
        // skipped by RowInList when drawing.
        if (row < 0) {
            page.tagTexture.SetAlpha(0.0f);
            page.countTexture.SetAlpha(0.0f);
            continue;
        }
        ShowRow(page.tagTexture);
        if (page.locked)
            page.countTexture.SetAlpha(0.0f);
        else
            ShowRow(page.countTexture);
    }
}

// A row takes clicks when it lies in the visible window, is not the selected one and is not
// locked. Run this after a change to the scroll position, the order or the locks.
void AchievementsViewer::UpdatePageButtons() {
    for (size_t i = 0; i < pages_.size(); ++i) {
        const int row = static_cast<int>(i);
        const bool visible = row >= firstVisibleRow_ && row < firstVisibleRow_ + VisibleRows;
        EnableButton(*pages_[i]->button, visible && row != selectedPage_ && !pages_[i]->locked);
    }
}

// The stored value is the slider's top edge, so half its size is added to get the centre the
// texture wants.
void AchievementsViewer::PlaceSlider() {
    PlaceAt(slider_, VarnixPoint{SliderX + SliderSize.x / 2.0f, sliderTopPixels_ + SliderSize.y / 2.0f});
}

VarnixRect AchievementsViewer::SliderDragRectPixels() const {
    // The height of the drag area is relative to the slider and travels with it, while the
    // horizontal position is fixed.
    return VarnixRect{SliderDragArea.x, sliderTopPixels_ + SliderDragArea.y, SliderDragArea.width,
                      SliderDragArea.height};
}

// Works in two directions: during a drag the mouse moves the slider and the slider picks the row;
// otherwise the row is given and the slider is placed to match.
void AchievementsViewer::UpdateScroll() {
    const int steps = GetScrollSteps();
    const float travel = SliderTopMax - SliderTopMin;
    if (dragging_) {
        const float mouseY = GetMousePosition().y * PixelBasisHeight;
        // The slider's top edge follows the mouse and stops at both ends of its track, however far
        // the mouse goes beyond.
        sliderTopPixels_ = std::clamp(mouseY, SliderTopMin, SliderTopMax);
        PlaceSlider();
        int nearest = 0;
        float best = std::numeric_limits<float>::max();
        // Looks for the stop closest to the slider. With a travel of 400 pixels and 4 steps the
        // stops lie 100 apart, so a slider 130 below the top gives row 1; at 150 the lower row
        // wins, as a later stop must be strictly closer. Without steps the body is skipped, which
        // avoids a division by zero, and row 0 remains.
        for (int k = 0; k <= steps && steps > 0; ++k) {
            const float distance =
                std::fabs(SliderTopMin + static_cast<float>(k) * travel / static_cast<float>(steps) - sliderTopPixels_);
            if (distance < best) {
                best = distance;
                nearest = k;
            }
        }
        // The slider has moved by now, but the rows need a new layout only when the first visible
        // one changes.
        if (nearest == firstVisibleRow_) return;
        firstVisibleRow_ = nearest;
    } else {
        // The test for zero steps keeps the division below from running when the whole list fits.
        sliderTopPixels_ = steps == 0 || firstVisibleRow_ == 0 ? SliderTopMin
                                                               : SliderTopMin + static_cast<float>(firstVisibleRow_) *
                                                                                    travel / static_cast<float>(steps);
        PlaceSlider();
    }
    UpdatePageButtons();
    LayoutPageRows();
}

void AchievementsViewer::SortPages() {
    // The index will mean another page after the sort, so the selection is remembered by its game
    // id.
    const int remembered = selectedPage_ >= 0 ? pages_[static_cast<size_t>(selectedPage_)]->gameId : -1;
    const bool byCount = sortKey_ == 1;
    const bool descending = sortOrder_ == 1;
    std::sort(
        pages_.begin(), pages_.end(),
        [byCount, descending](const std::unique_ptr<AchievementPage>& a, const std::unique_ptr<AchievementPage>& b) {
            // Equal counts fall through to the insertion index, which differs for each page, so
            // the order is fully settled even though std::sort is not stable. Descending flips the
            // ties too: counts 3, 5, 3 for pages 0, 1, 2 come out as pages 1, 2, 0.
            if (byCount && a->earnedCount != b->earnedCount)
                return descending ? a->earnedCount > b->earnedCount : a->earnedCount < b->earnedCount;
            return descending ? a->insertionIndex > b->insertionIndex : a->insertionIndex < b->insertionIndex;
        });
    LayoutPageRows();
    // The selection is pointed at its new index before SelectPage runs; with the old index,
    // SelectPage would switch on the button of whichever page has moved into that place.
    selectedPage_ = FindPage(remembered);
    SelectPage(selectedPage_ >= 0 ? selectedPage_ : 0);
    // Other pages may now lie in the visible window, so the buttons are worked out afresh for the
    // whole list.
    UpdatePageButtons();
}

// Finds a panel button by name, or null when there is none. SetSortButtonStates uses the result
// without a check, so CreateButtons has to run before it.
VarnixButton* AchievementsViewer::FindButton(const std::string& name) const {
    for (const auto& button : buttons_) {
        if (button->GetName() == name) return button.get();
    }
    return nullptr;
}

void AchievementsViewer::SetSortButtonStates() {
    // Only the button of the present state shows; a click on it switches to the other state.
    EnableButton(*FindButton(SortDescendingName), sortOrder_ == 0);
    EnableButton(*FindButton(SortAscendingName), sortOrder_ == 1);
    EnableButton(*FindButton(SortByNameName), sortKey_ == 0);
    EnableButton(*FindButton(SortByCountName), sortKey_ == 1);
    for (const char* name : {SortDescendingName, SortAscendingName, SortByNameName, SortByCountName}) {
        VarnixButton* button = FindButton(name);
        // The two order buttons share one rectangle, so the inactive one is hidden as well as
        // switched off.
        button->SetVisible(button->IsActive());
    }
    sortOrderImage_.SetTexture(sortOrder_ == 0 ? AscendingImageTexture : DescendingImageTexture);
    sortKeyImage_.SetTexture(sortKey_ == 0 ? SortByNameImageTexture : SortByScoreImageTexture);
}

void AchievementsViewer::SetPageLocked(int gameId, bool locked) {
    // A game without a page is ignored, so a caller may pass ids that this edition does not list.
    const int index = FindPage(gameId);
    if (index < 0) return;
    pages_[static_cast<size_t>(index)]->locked = locked;
    LayoutPageRows();
    // When the lock falls on the selected page, starting from its own index moves the selection to
    // the next unlocked one.
    if (selectedPage_ >= 0 && pages_[static_cast<size_t>(selectedPage_)]->locked) SelectPage(selectedPage_);
    UpdatePageButtons();
}

void AchievementsViewer::RefreshForCurrentPlayer() {
    // Rereads earned flags, icons and counts but does not sort, so a list ordered by count keeps
    // its order until a sort button is clicked.
    for (auto& page : pages_)
        ReadPageProgress(*page);
    AchievementStore* store = GetAchievementStore();
    const int player = CurrentPlayerId();
    totalCountText_->SetText(std::to_string(store && player >= 0 ? store->CountEarned(player) : 0));

    // A missing record (or no player) leaves all four machines locked.
    std::array<bool, PrizeVaultSaveRecord::LockableMachines> unlocked{};
    // Without the stats manager or a player the flags keep their initial false.
    if (StatsManager* stats = GetStatsManager(); stats && player >= 0)
        unlocked = PrizeVaultSaveRecord::ReadUnlockFlags(*stats, player);
    // Flag i belongs to entry i of LockableGameIds, so the two must stay in the same order.
    for (size_t i = 0; i < unlocked.size(); ++i)
        SetPageLocked(LockableGameIds[i], !unlocked[i]);
}

// --- opening and closing --------------------------------------------------------------------------

bool AchievementsViewer::IsShowing() const {
    // The pop-up does not count here. The input handlers use this to swallow input, so a pop-up
    // alone leaves mouse and keys to whatever lies behind it.
    return viewerPhase_ != FadePhase::Hidden || introPhase_ != FadePhase::Hidden;
}

void AchievementsViewer::Open(bool, int gameId) {
    for (VarnixMovingTexture* texture :
         {&background_, &slider_, &sortOrderImage_, &sortKeyImage_, &totalCount_, &goToImage_})
        FadeIn(*texture);
    // A game id of 0 asks for no particular page. That and an unknown id both start at the top of
    // the list, where SelectPage takes the first unlocked page.
    const int index = gameId == 0 ? -1 : FindPage(gameId);
    SelectPage(index < 0 ? 0 : index);
    pageButtons_->SetVisible(true);
    pageButtons_->SetInputEnabled(true);
    for (auto& page : pages_) {
        FadeIn(page->tagTexture);
        if (!page->locked) FadeIn(page->countTexture);
    }
    // Follows SelectPage above, so the icons faded in belong to the page that was really chosen,
    // which may differ from the one asked for.
    if (selectedPage_ >= 0) {
        AchievementPage& selected = *pages_[static_cast<size_t>(selectedPage_)];
        for (int k = 0; k < selected.achievementCount; ++k)
            FadeIn(selected.icons[static_cast<size_t>(k)]);
    }
    // The phase is set before UpdateScroll, because ShowRow decides from it whether a row should
    // be visible.
    viewerPhase_ = FadePhase::FadingIn;
    // A drag left over would make UpdateScroll read the mouse; cleared, the call puts the slider
    // at the top for row 0.
    dragging_ = false;
    firstVisibleRow_ = 0;
    UpdateScroll();
    Platform::LogLine("Achievements: viewer open on page " + std::to_string(selectedPage_) + " of " +
                      std::to_string(pages_.size()));
}

void AchievementsViewer::Close() {
    // A viewer already fading out or hidden is left alone, so a second Close does not start the
    // fade again.
    if (viewerPhase_ == FadePhase::FadingIn || viewerPhase_ == FadePhase::Shown) CloseViewer();
    // A pop-up still playing its movie is left to finish; it closes on its own after the movie.
    if (popupPhase_ == PopupPhase::Static) ClosePopup();
    if (introPhase_ == FadePhase::FadingIn || introPhase_ == FadePhase::Shown) CloseIntro();
}

void AchievementsViewer::CloseViewer() {
    for (VarnixMovingTexture* texture :
         {&background_, &goToImage_, &totalCount_, &slider_, &sortOrderImage_, &sortKeyImage_})
        FadeOut(*texture);
    for (auto& page : pages_) {
        FadeOut(page->tagTexture);
        FadeOut(page->countTexture);
    }
    if (selectedPage_ >= 0) {
        for (VarnixMovingTexture& icon : pages_[static_cast<size_t>(selectedPage_)]->icons)
            FadeOut(icon);
    }
    // Input goes off at once, while the picture stays until Update finds the background faded and
    // sets the phase to Hidden.
    SetContainer(*viewerContainer_, false);
    dragging_ = false;
    viewerPhase_ = FadePhase::FadingOut;
}

void AchievementsViewer::ClosePopup() {
    SetContainer(*popupContainer_, false);
    for (VarnixMovingTexture* texture : {&popupBackground_, &popupIcon_, &popupTag_, &popupCount_})
        FadeOut(*texture);
    // UpdatePopup waits for this fade before it starts the next queued pop-up.
    popupPhase_ = PopupPhase::FadingOut;
}

void AchievementsViewer::CloseIntro() {
    SetContainer(*introContainer_, false);
    FadeOut(introImage_);
    introPhase_ = FadePhase::FadingOut;
}

void AchievementsViewer::ShowIntroPopup(int gameId) {
    if (GetAchievementCount(gameId) <= 0) return;
    // The mark is set further down, when the introduction really starts. Being refused because one
    // player has achievements therefore does not use it up for another player in the same run.
    if (introShownThisRun_) {
        Platform::LogLine(std::string(NoIntroLogLine) + "shown once this run");
        return;
    }
    AchievementStore* store = GetAchievementStore();
    const int player = CurrentPlayerId();
    // Counts over every game, so one achievement on another machine is enough to leave the
    // introduction out.
    if (store && player >= 0 && store->CountEarned(player) > 0) {
        Platform::LogLine(std::string(NoIntroLogLine) + "the player has earned achievements");
        return;
    }
    introShownThisRun_ = true;
    FadeIn(introImage_);
    introPhase_ = FadePhase::FadingIn;
    Platform::LogLine(IntroFadingInLogLine);
}

// --- the unlocked pop-up -------------------------------------------------------------------------

void AchievementsViewer::ShowUnlockedPopup(int gameId, int index, bool slotPage) {
    AchievementPopupEntry entry;
    // The entry keeps the id in sixteen bits and the index in eight. An index of 300 would
    // otherwise wrap to 44 and could show another achievement's icon.
    entry.gameId = ToGameId16(gameId);
    // Anything outside a byte lies beyond every page and gets no icon.
    entry.index = static_cast<uint8_t>(index >= 0 && index <= 255 ? index : 255);
    entry.slotPage = slotPage;
    // One pop-up runs at a time; later awards wait in order of arrival and are taken up by
    // UpdatePopup.
    if (popupPhase_ != PopupPhase::Idle) {
        popupQueue_.push_back(entry);
        return;
    }
    StartPopup(entry);
}

void AchievementsViewer::StartPopup(const AchievementPopupEntry& entry) {
    currentPopup_ = entry;
    popupSound_->Play(FullVolume);
    popupPhase_ = PopupPhase::Movie;
    popupHasIcon_ = false;
    // Clears the pictures of the pop-up before, so that an entry without a page shows neither and
    // does not keep the old ones loaded.
    popupIcon_.SetTexture("");
    popupTag_.SetTexture("");

    // AchievementStore::Award sets slotPage for ids 260 to 297; an entry without it gets no tag or
    // icon even if its game has a page.
    const int pageIndex = entry.slotPage ? FindPage(entry.gameId) : -1;
    if (pageIndex >= 0) {
        AchievementPage& page = *pages_[static_cast<size_t>(pageIndex)];
        // An index beyond the page's achievements has no icon and no place on the page.
        if (entry.index < page.achievementCount) {
            LoadMachineImage(page.earnedSheet);
            popupIcon_.SetTexture(page.earnedSheet);
            // The same cell arithmetic as on the page, but aimed at the pop-up's own icon
            // rectangle.
            PlaceAt(popupIcon_, SheetCentreForCell(PopupIconRect, entry.index));
            popupHasIcon_ = true;
            // The page is brought up to date at the same time, so a viewer already open shows the
            // coloured icon without a refresh.
            page.earned[entry.index] = true;
            PlaceIcon(page, entry.index);
        }
        // Counting afresh rather than adding one keeps the number right when the same achievement
        // comes in twice.
        page.earnedCount =
            static_cast<int32_t>(std::count(page.earned.begin(), page.earned.begin() + page.achievementCount, true));
        page.countText->SetText(std::to_string(page.earnedCount));
        LoadMachineImage(page.tagImage);
        popupTag_.SetTexture(page.tagImage);
    }

    AchievementStore* store = GetAchievementStore();
    const int player = CurrentPlayerId();
    const bool known = store && player >= 0;
    // Read when the pop-up starts, not when it is queued. If three first awards for one game
    // arrive together, the first pop-up shows 1 and the other two show 3. The new award is
    // included, as the store sets its flag before asking for the pop-up.
    popupCountText_->SetText(std::to_string(known ? store->CountEarnedInGame(player, entry.gameId) : 0));
    popupMovie_->Play(false);
    popupMovie_->Update();
    // Set to full already, though Draw shows the movie alone in this phase; the still parts then
    // appear whole as soon as it ends.
    for (VarnixMovingTexture* texture : {&popupIcon_, &popupTag_, &popupBackground_, &popupCount_})
        texture->SetAlpha(1.0f);
    totalCountText_->SetText(std::to_string(known ? store->CountEarned(player) : 0));
}

// Runs the pop-up from movie to still picture to fade, and then on to the next in the queue or
// back to idle.
void AchievementsViewer::UpdatePopup() {
    switch (popupPhase_) {
    case PopupPhase::Idle:
        break;
    case PopupPhase::Movie:
        popupMovie_->Update();
        // A movie that could not be opened never plays, so the still pop-up starts at once.
        if (!popupMovie_->IsPlaying()) {
            popupPhase_ = PopupPhase::Static;
            SetContainer(*popupContainer_, true);
            // The hold time is counted from the end of the movie, so the movie's length does not
            // shorten it.
            popupStaticStartMs_ = timeGetTime();
        }
        break;
    case PopupPhase::Static:
        // The unsigned difference stays right when the millisecond clock wraps: a start of
        // 4294967290 and a present time of 10 give 16.
        if (static_cast<uint32_t>(timeGetTime() - popupStaticStartMs_) > PopupHoldMs) ClosePopup();
        break;
    case PopupPhase::FadingOut:
        // The four parts start their fades together with the same length, so the background stands
        // for them all.
        if (!FadeDone(popupBackground_)) break;
        popupPhase_ = PopupPhase::Idle;
        if (!popupQueue_.empty()) {
            // Copied out, because erasing the front would leave a reference to it pointing at
            // another entry or at nothing.
            const AchievementPopupEntry next = popupQueue_.front();
            popupQueue_.erase(popupQueue_.begin());
            StartPopup(next);
        } else {
            // The seats are told once the queue is empty, not between two pop-ups.
            GetPlayerFrameManager()->OnSeatEvent(AllSeats, SeatEventAchievementPopupsDone);
            ++seatFramesTold_;
        }
        // Comes after StartPopup, so pictures the next pop-up shares with the last are kept
        // instead of being unloaded and loaded again.
        ReleaseMachineImages();
        break;
    }
}

// --- frame ---------------------------------------------------------------------------------------

void AchievementsViewer::Update() {
    VarnixGUIControl::Update();
    for (VarnixMovingTexture* texture :
         {&background_, &sortOrderImage_, &sortKeyImage_, &goToImage_, &totalCount_, &slider_, &introImage_,
          &popupBackground_, &popupIcon_, &popupTag_, &popupCount_})
        texture->Update();
    for (auto& page : pages_) {
        page->tagTexture.Update();
        page->countTexture.Update();
    }
    // Icons advance their fades on the selected page alone, which is also the one page whose icons
    // Draw shows.
    if (selectedPage_ >= 0) {
        for (VarnixMovingTexture& icon : pages_[static_cast<size_t>(selectedPage_)]->icons)
            icon.Update();
    }

    if (viewerPhase_ == FadePhase::FadingIn && FadeDone(background_)) {
        viewerPhase_ = FadePhase::Shown;
        // Clicks are taken from here on and not during the fade in.
        SetContainer(*viewerContainer_, true);
        SetSortButtonStates();
        Platform::LogLine(ViewerShownLogLine);
    } else if (viewerPhase_ == FadePhase::FadingOut && FadeDone(background_)) {
        viewerPhase_ = FadePhase::Hidden;
        // The phase must be Hidden first, or the call would return without unloading anything.
        ReleaseMachineImages();
        Platform::LogLine(ViewerClosedLogLine);
    }

    if (introPhase_ == FadePhase::FadingIn && FadeDone(introImage_)) {
        introPhase_ = FadePhase::Shown;
        SetContainer(*introContainer_, true);
        Platform::LogLine(IntroShownLogLine);
    } else if (introPhase_ == FadePhase::FadingOut && FadeDone(introImage_)) {
        introPhase_ = FadePhase::Hidden;
        Platform::LogLine(IntroClosedLogLine);
    }

    // Runs after the textures have been updated, so it judges a fade by this frame's progress.
    UpdatePopup();
}

void AchievementsViewer::Draw(int renderQueue) {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    // Fading phases are drawn as well; what is drawn later lies on top, so the buttons come after
    // the panel and the introduction follows at the very end.
    if (viewerPhase_ != FadePhase::Hidden) {
        background_.Draw(renderQueue);
        sortOrderImage_.Draw(renderQueue);
        sortKeyImage_.Draw(renderQueue);
        goToImage_.Draw(renderQueue);
        totalCount_.Draw(renderQueue);
        slider_.Draw(renderQueue);
        // Only the rows the list shows: drawing another would load its machine's tag for nothing.
        for (size_t i = 0; i < pages_.size(); ++i) {
            AchievementPage& page = *pages_[i];
            if (!RowInList(static_cast<int>(i) - firstVisibleRow_)) continue;
            // A locked row shows the shared locked tag from the panel pictures, so its machine's
            // own tag need not be loaded.
            if (!page.locked) LoadMachineImage(page.tagImage);
            DrawClippedTo(page.tagTexture, PageListClipRect, renderQueue);
            DrawClippedTo(page.countTexture, PageListClipRect, renderQueue);
        }
        if (selectedPage_ >= 0) {
            AchievementPage& selected = *pages_[static_cast<size_t>(selectedPage_)];
            // The overlay marks the selected row once the viewer is fully in, while the row is in
            // the list (a row scrolled above it would peek out at the list's top edge).
            if (draw && background_.GetAlpha() >= 1.0f && selectedPage_ >= firstVisibleRow_) {
                const VarnixRect clip = ToScreen(PageListClipRect);
                // Drawn at the tag's own position, so it follows the row, and clipped to the list
                // like the tag itself.
                draw->DrawImageCentredClipped(SelectedTagTexture, selected.tagTexture.x, selected.tagTexture.y, clip.x,
                                              clip.y, clip.width, clip.height, nullptr, renderQueue);
            }
            for (int k = 0; k < selected.achievementCount; ++k) {
                const size_t at = static_cast<size_t>(k);
                // Loads just the sheets in use: a page with nothing earned needs only the grey
                // one, a mixed page needs both.
                LoadMachineImage(selected.earned[at] ? selected.earnedSheet : selected.unearnedSheet);
                // Each icon is the whole sheet, moved by PlaceIcon and cut to one cell; without
                // the clip the neighbouring cells would show too.
                DrawClippedTo(selected.icons[at], IconRectPixels(k), renderQueue);
            }
        }
        pageButtons_->Draw(nullptr);
        viewerButtons_->Draw(nullptr);
        RegisterViewerControls();
    }

    if (popupPhase_ == PopupPhase::Movie) {
        const VarnixPoint at = ToScreen(PopupCentre);
        popupMovie_->Draw(at.x, at.y, nullptr, renderQueue);
    } else if (popupPhase_ != PopupPhase::Idle) {
        // Reached while the still picture is held and while it fades out. The icon is left out for
        // an entry that has none, but the background and count are still drawn.
        popupBackground_.Draw(renderQueue);
        if (popupHasIcon_) DrawClippedTo(popupIcon_, PopupIconRect, renderQueue);
        popupTag_.Draw(renderQueue);
        popupCount_.Draw(renderQueue);
    }

    if (introPhase_ != FadePhase::Hidden) {
        introImage_.Draw(renderQueue);
        introButtons_->Draw(nullptr);
        // Its Close has only a mouse-over look: the introduction's picture shows it at rest.
        if (ControlRegistry::IsCollecting() && introCloseButton_->IsVisible())
            ControlRegistry::RegisterPainted(introCloseButton_.get(), introCloseButton_->GetName(),
                                             introCloseButton_->GetDrawRect(), {introImage_.GetTextureName()});
    }
}

void AchievementsViewer::RegisterViewerControls() const {
    if (!ControlRegistry::IsCollecting()) return;
    // The viewer's buttons have only mouse-over looks: at rest the panel shows them, the sort and
    // go-to ones through the images drawn over it.
    const std::string background = background_.GetTextureName();
    // The image name stays empty for a button that is none of these, such as Close, which is seen
    // through the background alone.
    for (const auto& button : buttons_) {
        if (!button->IsVisible()) continue;
        const std::string& name = button->GetName();
        std::string image;
        if (name == SortDescendingName || name == SortAscendingName)
            image = sortOrderImage_.GetTextureName();
        else if (name == SortByCountName || name == SortByNameName)
            image = sortKeyImage_.GetTextureName();
        else if (name == GoToSlotName)
            image = goToImage_.GetTextureName();
        ControlRegistry::RegisterPainted(button.get(), name, button->GetDrawRect(), {background, image});
    }
    // A row of the list is seen by its machine's tag and earned count.
    for (size_t i = 0; i < pages_.size(); ++i) {
        const AchievementPage& page = *pages_[i];
        // The same test for rows as in Draw, so a row is reported only if it was painted.
        if (!page.button->IsVisible() || !RowInList(static_cast<int>(i) - firstVisibleRow_)) continue;
        ControlRegistry::Register(page.button.get(), page.button->GetName(), page.button->GetDrawRect(),
                                  {page.tagTexture.GetTextureName(), page.countText->GetTextureName()});
    }
}

// --- input ---------------------------------------------------------------------------------------

bool AchievementsViewer::MouseInPixels(const VarnixRect& pixels) const {
    const VarnixPoint mouse = GetMousePosition();
    // The rectangle is turned into screen units to match the mouse position.
    const VarnixRect rect = ToScreen(pixels);
    return IsPointInRect(mouse.x, mouse.y, rect.x, rect.y, rect.width, rect.height);
}

bool AchievementsViewer::MouseMoved(const OIS::MouseEvent& e) {
    bool handled = VarnixGUIControl::MouseMoved(e);
    // A drag goes on wherever the mouse moves, even off the slider, until the button is released.
    if (dragging_) {
        UpdateScroll();
        handled = true;
    } else if (!handled && e.state.Z.rel != 0 && viewerContainer_->IsInputEnabled() &&
               MouseInPixels(PageListClipRect)) {
        // The wheel moves the list by one row per event, whatever the size of the turn, and stops
        // at the first row and at the last scroll step.
        if (e.state.Z.rel < 0)
            firstVisibleRow_ = std::min(firstVisibleRow_ + 1, GetScrollSteps());
        else
            firstVisibleRow_ = std::max(firstVisibleRow_ - 1, 0);
        UpdateScroll();
    }
    // While the viewer or introduction shows, fades included, the movement counts as handled even
    // if nothing here used it, so it does not reach the game behind.
    return handled || IsShowing();
}

bool AchievementsViewer::MousePressed(const OIS::MouseEvent& e, OIS::MouseButtonID id) {
    bool handled = VarnixGUIControl::MousePressed(e, id);
    // The buttons hear the press first, so a drag begins only when none of them took it.
    if (!handled && viewerContainer_->IsInputEnabled() && MouseInPixels(SliderDragRectPixels())) {
        dragging_ = true;
        handled = true;
    }
    return handled || IsShowing();
}

bool AchievementsViewer::MouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id) {
    bool handled = VarnixGUIControl::MouseReleased(e, id);
    // Ends the drag wherever the button is let go. The slider stays where the mouse left it until
    // the next UpdateScroll sets it on the stop for its row.
    if (dragging_) {
        dragging_ = false;
        handled = true;
    }
    return handled || IsShowing();
}

bool AchievementsViewer::KeyPressed(const OIS::KeyEvent& e) {
    // The base class runs first so that the introduction's Escape hot key gets its turn; after
    // that the key is swallowed while something shows.
    return VarnixGUIControl::KeyPressed(e) || IsShowing();
}

bool AchievementsViewer::KeyReleased(const OIS::KeyEvent& e) {
    return VarnixGUIControl::KeyReleased(e) || IsShowing();
}

bool AchievementsViewer::IsViewerInputEnabled() const {
    // False during both fades, when IsShowing is already or still true.
    return viewerContainer_->IsInputEnabled();
}
bool AchievementsViewer::IsPopupInputEnabled() const {
    return popupContainer_->IsInputEnabled();
}
bool AchievementsViewer::IsIntroInputEnabled() const {
    return introContainer_->IsInputEnabled();
}

// --- events --------------------------------------------------------------------------------------

void AchievementsViewer::OnViewerEventCallback(void* context, GUIEvent event) {
    // The context is the viewer that was passed to SetCallback, so the cast is right only for
    // buttons registered with this as their first argument.
    static_cast<AchievementsViewer*>(context)->OnViewerEvent(event);
}

void AchievementsViewer::OnViewerEvent(const GUIEvent& event) {
    if (event.eventCode != GUIEventClicked) return;
    const std::string& name = event.controlName;
    if (name == CloseButtonName) {
        Close();
        return;
    }
    // Tested before the page tags, so a page whose tag matched a panel button's name could not be
    // selected by a click.
    const bool sortButton =
        name == SortAscendingName || name == SortDescendingName || name == SortByCountName || name == SortByNameName;
    if (sortButton) {
        // Each sort button shows the present state and switches to the other, so the names read
        // backwards in the key cases: the one named for counts sets key 0, by name in ascending
        // order, and the one named for names sets key 1, by count with the highest first.
        if (name == SortAscendingName) {
            sortOrder_ = 0;
        } else if (name == SortDescendingName) {
            sortOrder_ = 1;
        } else if (name == SortByCountName) {
            sortKey_ = 0;
            sortOrder_ = 0;
        } else {
            sortKey_ = 1;
            sortOrder_ = 1;
        }
        // The key and order must be set by now, as both calls read them.
        SetSortButtonStates();
        SortPages();
        return;
    }
    if (name == GoToSlotName) {
        // The game id is passed on before closing; without a listener or a selected page the
        // viewer just closes.
        if (listener_ && selectedPage_ >= 0)
            listener_->onGameEvent(GameEventSwitchGame, pages_[static_cast<size_t>(selectedPage_)]->gameId, 0);
        Close();
        return;
    }
    for (size_t i = 0; i < pages_.size(); ++i) {
        if (pages_[i]->tag != name) continue;
        SelectPage(static_cast<int>(i));
        // Reads the selection back instead of using i, since SelectPage passes over a locked page.
        AchievementPage& selected = *pages_[static_cast<size_t>(selectedPage_)];
        // This page's icons may still be clear, as Open fades in those of the page selected at
        // that time. Raising the unused ones too does no harm, because Draw stops at the
        // achievement count.
        for (VarnixMovingTexture& icon : selected.icons)
            icon.SetAlpha(1.0f);
        return;
    }
}
