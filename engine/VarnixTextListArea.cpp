/*
 * Keeps rows of text cut into columns, paints the visible part into a texture owned by the list,
 * and draws that texture over the list's rectangle with a scroll bar at its right edge. Rows enter
 * through InsertRow, which measures them and rebuilds displayOrder_, the list of indexes into
 * rows_ in the order shown. Changes to rows, hover, font or scroll only set dirty_; the next
 * visible Draw then measures the rows again, renders them and sends an event. Scrolling goes
 * through ApplyScroll, which calls Create again for a fresh texture. Rendering, mouse picking and
 * the text check walk displayOrder_ from the same FirstRowTop, so they agree on where a row lies.
 * Measuring needs both a font and a created texture; until then rows have height 0.
 */
#include "engine/VarnixTextListArea.h"

#include "engine/TextAreaRegistry.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixTextArea.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>


// Defined beside the text area's drawing: whether letters of this colour take a font's rim.
bool VarnixTakesRim(const VarnixColour& text);
namespace {

// Numbers the textures of all lists.
int g_textureCounter = 0;

constexpr int WidgetTextureUsage = VarnixTextureUsageDefault;

// The first four belong to the arrow style and the last two to the plain style. Create uses them
// unless the layout names its own groove or puck.
const char* const ArrowGrooveImage = "Online//Shared//UI//NewSizingFrame//ScrollCircleSm.png";
const char* const ArrowPuckImage = "Online//Shared//UI//NewSizingFrame//ScrollCircleLg.png";
const char* const ArrowUpImage = "Online//Shared//UI//NewSizingFrame//ArrowUp.png";
const char* const ArrowDownImage = "Online//Shared//UI//NewSizingFrame//ArrowDn.png";
const char* const PlainGrooveImage = "ChatScrollCircleSm.png";
const char* const PlainPuckImage = "ChatScrollCircleLg.png";

// Below this the glyph pixel leaves the target as it is.
constexpr float InvisibleAlpha = 2.0f / 255.0f;

// Neither x nor y is checked here, so callers clip to the box first, as Render and BlendGlyph do.
uint8_t* PixelAt(const VarnixPixelBox& box, int x, int y) {
    return box.Row(y) + static_cast<size_t>(x) * static_cast<size_t>(box.bytesPerPixel);
}

// Clamps to half the int range, so that the sum or difference of two saturated values still fits
// an int where layout code adds them.
int Saturate(long long value) {
    return static_cast<int>(std::clamp<long long>(value, INT_MIN / 2, INT_MAX / 2));
}

// The top of the first row in whole pixels of a list `height` pixels high whose rows take
// `content` pixels, scrolled to `scroll` (0 at the top, 1 at the end). The rows follow it at
// whole pixels too, so the rows drawn and the rows the pointer finds are the same pixel rows at
// every scroll position.
int FirstRowTop(int height, int content, float scroll) {
    // Floor rather than a cast, because the value is negative once the list scrolls: 100 pixels of
    // list over 250 of rows at 0.25 gives -37.5, which becomes -38 and not -37.
    return Saturate(static_cast<long long>(std::floor(static_cast<double>(height - content) * scroll)));
}

// The pixel row of the list under a point `p` pixels below its top: a pointer on pixel row k
// reads as k, whatever the rounding of its normalised position left on it.
int PixelRowAt(float p) {
    // Large enough to lift 11.9995 to row 12, small enough to leave 11.99 on row 11.
    constexpr float kRounding = 1.0f / 1024.0f;
    return static_cast<int>(std::floor(p + kRounding));
}

// A row's words as one line, for the developers' text check: its cells one after another, without
// their colour codes.
std::string RowWords(const std::vector<std::string>& cells) {
    std::string words;
    for (const std::string& cell : cells) {
        std::string plain;
        for (size_t k = 0; k < cell.size(); ++k) {
            // A '~' and the character after it are dropped together, so "~gOn" reads "On". A '~'
            // at the very end simply ends the loop.
            if (cell[k] == '~') {
                ++k;
                continue;
            }
            plain += cell[k];
        }
        // Cells that are empty or hold only spaces and newlines add no words and no separator.
        if (plain.find_first_not_of(" \n") == std::string::npos) continue;
        words += (words.empty() ? "" : "  ") + plain;
    }
    return words;
}

} // namespace

VarnixTextListArea::VarnixTextListArea() : scrollBar_(std::make_unique<VarnixSliderControl>()) {
    controlType_ = GUIControlTextArea;
    SetCallback(nullptr, nullptr);
    // InsertRow drops a row before it adds one at the limit, so neither vector grows past this
    // reserve.
    rows_.reserve(MaxRows);
    displayOrder_.reserve(MaxRows);
    // The child list is given a raw pointer while scrollBar_ keeps ownership, which is why the
    // destructor removes the child before the member is destroyed.
    AddChild(scrollBar_.get());
}

VarnixTextListArea::~VarnixTextListArea() {
    RemoveChild(scrollBar_.get());
    // The manager is looked up again rather than assumed, since it may be gone by the time the
    // list is destroyed.
    if (textureCreated_) {
        if (Varnix2DDrawManager* manager = GetVarnix2DDrawManager()) manager->UnloadTexture(textureName_);
    }
}

// --- layout ----------------------------------------------------------------------------------------

void VarnixTextListArea::Create(TextListAreaLayout layout) {
    // Runs for the first layout and again for each resize or scroll change. The old texture has to
    // be unloaded here, while textureName_ still holds its name; a new name is assigned further
    // down.
    Varnix2DDrawManager* manager = GetVarnix2DDrawManager();
    const VarnixRect old = rect_;
    if (textureCreated_ && manager != nullptr) manager->UnloadTexture(textureName_);
    textureCreated_ = false;
    rect_ = {layout.x, layout.y, layout.w, layout.h};

    // Columns, images and the scroll bar are set up by the first call only. Later calls use just
    // the rectangle of the layout, which is what lets ApplyScroll pass one with nothing else
    // filled in.
    if (!laidOut_) {
        laidOut_ = true;
        // Rows are split into at most 32 cells, so more columns could never be filled.
        columnCount_ = std::clamp(layout.columnCount, 1, MaxColumns);
        const size_t count = static_cast<size_t>(columnCount_);
        // These three vectors have one entry per column and keep that size for the life of the
        // list. The -2 marks a column that has not been sorted.
        columnWidths_.assign(count, 0.0f);
        columnAlignments_.assign(count, 2);
        columnSortOrders_.assign(count, -2);
        // The caller's arrays must hold at least as many entries as the clamped column count.
        // Without widths the first column takes the whole list and the others get none.
        if (layout.columnWidths != nullptr)
            std::copy(layout.columnWidths, layout.columnWidths + count, columnWidths_.begin());
        else
            columnWidths_[0] = 1.0f;
        if (layout.columnAlignments != nullptr)
            std::copy(layout.columnAlignments, layout.columnAlignments + count, columnAlignments_.begin());
        // One entry more than there are columns, so that a column's end is the next one's start.
        // Widths 0.25, 0.5 and 0.25 give 0, 0.25, 0.75 and 1.
        columnStarts_.assign(count + 1, 0.0f);
        for (size_t i = 1; i < count; ++i)
            columnStarts_[i] = columnStarts_[i - 1] + columnWidths_[i - 1];
        // Set outright instead of summed, so rounding or widths that do not add up to 1 cannot
        // move the final edge.
        columnStarts_[count] = 1.0f;

        std::string groove = layout.arrowStyle ? ArrowGrooveImage : PlainGrooveImage;
        std::string puck = layout.arrowStyle ? ArrowPuckImage : PlainPuckImage;
        const std::string up = layout.arrowStyle ? ArrowUpImage : "";
        const std::string down = layout.arrowStyle ? ArrowDownImage : "";
        if (!layout.grooveImage.empty()) groove = layout.grooveImage;
        if (!layout.puckImage.empty()) puck = layout.puckImage;
        if (manager != nullptr) {
            for (const std::string* image :
                 {static_cast<const std::string*>(&groove), static_cast<const std::string*>(&puck), &up, &down}) {
                if (!image->empty()) manager->LoadTexture(*image, ResourceGroup);
            }
        }
        scrollBar_->SetupScrollBar("ChatSlider", groove, puck, up, down, 0.0f, 0.0f);
        // Kept for later calls: it places the bar against the right edge, narrows the wrapping
        // width in MeasureCell and limits the hover fill in Render.
        scrollBarSize_ = scrollBar_->GetGrooveImageSize();
        scrollBar_->SetGrooveLength(layout.h);
        scrollBar_->SetGroovePosition(layout.x + layout.w - scrollBarSize_.x, layout.y);
        scrollBar_->SetValue(0.0f, true);
    } else if (layout.w != old.width || layout.h != old.height) {
        // Read before the groove changes, so the same relative position can be set again
        // afterwards.
        const float value = scrollBar_->GetValue();
        scrollBar_->SetGroovePosition(layout.x + layout.w - scrollBarSize_.x, layout.y);
        scrollBar_->SetGrooveLength(layout.h);
        if (IsScrollable()) {
            // The bar's range of 0 to 1 covers the pixels that do not fit, so this step moves one
            // pixel: 500 pixels of rows in a list of 300 give 1/200. IsScrollable has just ensured
            // that the divisor is above zero.
            scrollBar_->SetScrollStep(1.0f / (static_cast<float>(contentHeight_) - layout.h * PixelBasisHeight));
            scrollBar_->SetValue(value, true);
        } else {
            scrollBar_->SetScrollStep(0.0f);
            scrollBar_->SetValue(0.0f, true);
        }
    }

    // The counter is shared by all lists and only goes up, so a new texture does not take the name
    // of one just unloaded or of another list's.
    textureName_ = TextureNamePrefix + std::to_string(g_textureCounter++);
    const int width = static_cast<int>(layout.w * PixelBasisWidth);
    const int height = static_cast<int>(layout.h * PixelBasisHeight);
    // A list without pixels has nothing to show; renderers differ on what a zero side means.
    if (manager != nullptr && width > 0 && height > 0 &&
        manager->CreateTexture(textureName_, ResourceGroup, width, height, WidgetTextureUsage, true)) {
        textureCreated_ = true;
        // The manager may store the image in a larger, power-of-two texture. Draw needs that
        // stored size to sample only the part that was painted.
        const bool raised = manager->GetForcePowerOfTwo();
        textureBackingWidth_ = raised ? Varnix2DDrawManager::RaiseToPowerOfTwo(width) : width;
        textureBackingHeight_ = raised ? Varnix2DDrawManager::RaiseToPowerOfTwo(height) : height;
    }
    // The new texture holds none of the rows yet, so it has to be rendered before it is shown.
    dirty_ = true;
}

void VarnixTextListArea::SetFont(VarnixBitmapFont* font) {
    // Setting the same font again costs nothing. A different one needs no measuring here, because
    // Draw recomputes the row heights whenever dirty_ is set.
    if (font == font_) return;
    font_ = font;
    dirty_ = true;
}

int VarnixTextListArea::TextureWidthPixels() const {
    Varnix2DDrawManager* manager = GetVarnix2DDrawManager();
    // Gives 0 when there is no texture, which Render takes as nothing to paint.
    return manager != nullptr && textureCreated_ ? static_cast<int>(manager->GetTextureWidth(textureName_)) : 0;
}

int VarnixTextListArea::TextureHeightPixels() const {
    Varnix2DDrawManager* manager = GetVarnix2DDrawManager();
    return manager != nullptr && textureCreated_ ? static_cast<int>(manager->GetTextureHeight(textureName_)) : 0;
}

int VarnixTextListArea::ScrollBarWidthPixels() const {
    return static_cast<int>(scrollBarSize_.x * PixelBasisWidth);
}

bool VarnixTextListArea::IsScrollable() const {
    // Strictly greater, so rows that fit exactly do not scroll. Code that divides by the overflow
    // relies on this test to keep the divisor above zero.
    return static_cast<float>(contentHeight_) > rect_.height * PixelBasisHeight;
}

// --- rows ------------------------------------------------------------------------------------------

std::vector<std::string> VarnixTextListArea::SplitCells(const std::string& text) {
    // Runs of tabs count as one separator; leading and trailing tabs make no cell.
    std::vector<std::string> pieces;
    // "\tName\t\t12\t" yields "Name" and "12". An empty cell between two others therefore cannot
    // be written with tabs alone.
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == '\t')
            ++i;
        if (i >= text.size()) break;
        // With no further tab, find returns npos and the minimum turns it into the end of the
        // text.
        const size_t end = std::min(text.find('\t', i), text.size());
        pieces.push_back(text.substr(i, end - i));
        i = end;
    }
    return pieces;
}

void VarnixTextListArea::AddRow(TextListRow row) {
    // At least one cell, so the text has somewhere to go even while the column count is 0.
    const size_t count = static_cast<size_t>(std::max(columnCount_, 1));
    std::vector<std::string> cells(count);
    std::vector<VarnixColour> colours(count, row.colour);
    // A single column keeps its text whole, tabs included; only lists with several columns split
    // it.
    if (count == 1) {
        cells[0] = row.text;
    } else {
        // Columns without a piece stay empty, and pieces beyond the last column are dropped.
        const std::vector<std::string> pieces = SplitCells(row.text);
        for (size_t c = 0; c < count && c < pieces.size(); ++c)
            cells[c] = pieces[c];
    }
    InsertRow(std::move(cells), std::move(colours), row.rowTag);
}

void VarnixTextListArea::AddRowColoured(std::string text, std::vector<VarnixColour> columnColours, int rowTag) {
    const size_t count = static_cast<size_t>(std::max(columnCount_, 1));
    std::vector<std::string> cells(count);
    std::vector<VarnixColour> colours(count, VarnixColour::White());
    const std::vector<std::string> pieces = SplitCells(text);
    // A cell is filled only where there is both a piece and a colour for it. Three pieces with two
    // colours fill two cells; the rest stay empty and white.
    for (size_t c = 0; c < count && c < columnColours.size(); ++c) {
        if (c < pieces.size()) {
            cells[c] = pieces[c];
            colours[c] = columnColours[c];
        }
    }
    InsertRow(std::move(cells), std::move(colours), rowTag);
}

int VarnixTextListArea::MeasureRowHeight(const Row& row) {
    // The tallest cell decides the height. No glyph boxes are requested, as only the size is
    // needed.
    int height = 0;
    for (size_t c = 0; c < row.cells.size(); ++c)
        height = std::max(height, MeasureCell(static_cast<int>(c), row.cells[c], nullptr).height);
    return height;
}

void VarnixTextListArea::InsertRow(std::vector<std::string> cells, std::vector<VarnixColour> colours, int rowTag) {
    // Both values are taken before the rows change, because the decision below to follow the
    // newest row depends on how the list stood beforehand.
    const bool wasScrollable = IsScrollable();
    const float value = scrollBar_->GetValue();
    if (static_cast<int>(rows_.size()) >= MaxRows) {
        // The oldest row makes room; the selected and hovered indexes are left as they are.
        contentHeight_ -= rows_.front().height;
        // This moves every remaining row down by one index, so displayOrder_ is stale until
        // SortByColumn rebuilds it below.
        rows_.erase(rows_.begin());
    }
    Row row;
    row.cells = std::move(cells);
    row.colours = std::move(colours);
    row.tag = rowTag;
    // This is 0 while there is no font or texture; ComputeRowHeights corrects it at the next
    // redraw.
    row.height = MeasureRowHeight(row);
    contentHeight_ = Saturate(static_cast<long long>(contentHeight_) + row.height);
    rows_.push_back(std::move(row));

    // The stored order is passed on, not 0, since 0 would flip the direction with each added row.
    // Both branches rebuild displayOrder_, which must cover the new row.
    if (sortColumn_ >= 0 && sortColumn_ < columnCount_)
        SortByColumn(sortColumn_, columnSortOrders_[static_cast<size_t>(sortColumn_)]);
    else
        SortByColumn(-1, -2);
    dirty_ = true;

    if (IsScrollable()) {
        // The list follows new rows if it has only now begun to overflow or if the bar stood
        // exactly at the end. A reader who has scrolled back keeps the bar's position.
        if (!wasScrollable || value == 1.0f) {
            // Follow the newest row.
            scrollBar_->SetValue(1.0f, true);
            ApplyScroll(1.0f);
        }
        const int lineHeight = font_ != nullptr ? font_->GetLineHeight() : 0;
        // One step moves one line of the font: a line of 20 pixels with 400 pixels overflowing
        // gives 0.05. It depends on the content height, so it is worked out again after each
        // insertion.
        scrollBar_->SetScrollStep(static_cast<float>(lineHeight) /
                                  (static_cast<float>(contentHeight_) - rect_.height * PixelBasisHeight));
    }
}

void VarnixTextListArea::SortByColumn(int column, int order) {
    sortColumn_ = column;
    // Starts again from insertion order, so the outcome does not depend on the previous sort. The
    // rows themselves stay in place, which keeps the selected and hovered indexes valid.
    displayOrder_.resize(rows_.size());
    for (size_t i = 0; i < displayOrder_.size(); ++i)
        displayOrder_[i] = static_cast<int>(i);
    dirty_ = true;
    // An order of -2 or a column out of range leaves the rows in insertion order. The directions
    // stored for the columns are kept.
    if (column < 0 || column >= columnCount_ || order == -2) {
        sortColumn_ = -1;
        return;
    }
    int& stored = columnSortOrders_[static_cast<size_t>(column)];
    // An order of 0 toggles: a column at -2 goes to 1, then to -1, then back to 1. Other values
    // are stored as given, and their sign sets the direction.
    if (order == 0)
        stored = stored == 1 ? -1 : 1;
    else
        stored = order;
    const bool ascending = stored > 0;
    const bool descending = stored < 0;
    const size_t cell = static_cast<size_t>(column);
    // An exchange sort: pass i leaves the right row at place i, comparing each pair, so the cost
    // grows with the square of the row count. Equal cells may change order: B1, B2, A sorted by
    // letter ends as A, B2, B1.
    for (size_t i = 0; i < displayOrder_.size(); ++i) {
        for (size_t j = i + 1; j < displayOrder_.size(); ++j) {
            // Cells are compared as raw text, colour codes included, so "10" sorts before "9".
            const std::string& a = rows_[static_cast<size_t>(displayOrder_[i])].cells[cell];
            const std::string& b = rows_[static_cast<size_t>(displayOrder_[j])].cells[cell];
            const int compare = CompareStringsIgnoreCase(a.c_str(), b.c_str());
            if ((ascending && compare > 0) || (descending && compare < 0))
                std::swap(displayOrder_[i], displayOrder_[j]);
        }
    }
}

void VarnixTextListArea::Clear() {
    // Columns and sort settings remain, so rows added afterwards are still sorted by the chosen
    // column.
    rows_.clear();
    displayOrder_.clear();
    contentHeight_ = 0;
    scrollPosition_ = 0.0f;
    selectedRow_ = -1;
    dirty_ = true;
}

void VarnixTextListArea::ClearRows() {
    Clear();
}

int VarnixTextListArea::GetSelectedRowTag() const {
    // The selection is an index into rows_, not a place on screen. No selection gives 0, which a
    // caller cannot tell from a row whose tag is 0.
    if (selectedRow_ < 0 || selectedRow_ >= static_cast<int>(rows_.size())) return 0;
    return rows_[static_cast<size_t>(selectedRow_)].tag;
}

std::string VarnixTextListArea::GetCell(int row, int column) const {
    // Rows are numbered in the order they were added, whatever sorting shows.
    if (row < 0 || row >= GetRowCount() || column < 0 || column >= columnCount_) return std::string();
    return rows_[static_cast<size_t>(row)].cells[static_cast<size_t>(column)];
}

VarnixColour VarnixTextListArea::GetCellColour(int row, int column) const {
    if (row < 0 || row >= GetRowCount() || column < 0 || column >= columnCount_) return VarnixColour::White();
    return rows_[static_cast<size_t>(row)].colours[static_cast<size_t>(column)];
}

int VarnixTextListArea::GetRowTag(int row) const {
    return row >= 0 && row < GetRowCount() ? rows_[static_cast<size_t>(row)].tag : 0;
}

int VarnixTextListArea::GetRowHeight(int row) const {
    return row >= 0 && row < GetRowCount() ? rows_[static_cast<size_t>(row)].height : 0;
}

int VarnixTextListArea::GetColumnSortOrder(int column) const {
    // -2 is returned for an unsorted column as well as for one that does not exist.
    return column >= 0 && column < columnCount_ ? columnSortOrders_[static_cast<size_t>(column)] : -2;
}

float VarnixTextListArea::GetColumnStart(int column) const {
    // A column equal to the count is allowed here and gives the right edge of the last column.
    return column >= 0 && column <= columnCount_ ? columnStarts_[static_cast<size_t>(column)] : 0.0f;
}

int VarnixTextListArea::GetColumnAlignment(int column) const {
    return column >= 0 && column < columnCount_ ? columnAlignments_[static_cast<size_t>(column)] : 0;
}

// --- scrolling -------------------------------------------------------------------------------------

float VarnixTextListArea::GetScrollPosition() const {
    return scrollBar_ ? scrollBar_->GetValue() : 0.0f;
}

void VarnixTextListArea::SetScrollPosition(float value) {
    // When all rows fit there is nothing to scroll, and the call is ignored.
    if (!IsScrollable()) return;
    scrollBar_->SetValue(value, true);
    // Uses the value the bar now holds, so the rows are laid out for the position the bar shows.
    ApplyScroll(scrollBar_->GetValue());
    dirty_ = true;
}

void VarnixTextListArea::ApplyScroll(float value) {
    // Stops here for an unchanged value, because going on would replace the texture.
    if (value == scrollPosition_) return;
    scrollPosition_ = value;
    // The rectangle is the current one, so once the list is laid out Create leaves the columns and
    // bar alone, makes a new texture and marks the list dirty.
    TextListAreaLayout layout;
    layout.x = rect_.x;
    layout.y = rect_.y;
    layout.w = rect_.width;
    layout.h = rect_.height;
    Create(layout);
}

void VarnixTextListArea::Update() {
    scrollBar_->Update();
    const float value = scrollBar_->GetValue();
    // The bar is polled, and remembering its last value makes only a real movement rebuild the
    // texture.
    if (IsScrollable() && value != lastScrollBarValue_) {
        lastScrollBarValue_ = value;
        ApplyScroll(value);
    }
}

void VarnixTextListArea::ComputeRowHeights() {
    // Widths, font or texture may have changed since the rows were added, so heights and total are
    // both measured afresh. The sum is kept in 64 bits and saturated only at the end.
    long long total = 0;
    for (Row& row : rows_) {
        row.height = MeasureRowHeight(row);
        total += row.height;
    }
    contentHeight_ = Saturate(total);
}

// --- mouse -----------------------------------------------------------------------------------------

bool VarnixTextListArea::IsInsideHalfOpen(float x, float y) const {
    // The left and top edges belong to the list, the right and bottom ones do not, so a point on
    // an edge shared by two adjoining lists falls in just one.
    return x >= rect_.x && x < rect_.x + rect_.width && y >= rect_.y && y < rect_.y + rect_.height;
}

int VarnixTextListArea::RowAtPixel(float p) const {
    // The rows as Render lays them out in the texture, which is drawn over the list's rectangle.
    const int H = textureCreated_ ? TextureHeightPixels() : static_cast<int>(rect_.height * PixelBasisHeight);
    // The result is an index into rows_, or -1 below the last row. With two rows of 20 pixels in a
    // list of 30, scrolled to the end, the first top is -10: pixel 9 finds the first row and pixel
    // 10 the second.
    const int row = PixelRowAt(p);
    long long top = FirstRowTop(H, contentHeight_, scrollPosition_);
    for (int index : displayOrder_) {
        if (top >= H) break;
        const long long bottom = top + rows_[static_cast<size_t>(index)].height;
        if (bottom > 0 && top <= row && row < bottom) return index;
        top = bottom;
    }
    return -1;
}

int VarnixTextListArea::RowAtMouse() const {
    // The mouse and the rectangle use normalised coordinates, so the offset is scaled to pixels
    // before the search.
    return RowAtPixel((GetMouseY() - rect_.y) * PixelBasisHeight);
}

bool VarnixTextListArea::MouseMoved(const OIS::MouseEvent& e) {
    if (!IsVisible()) return false;
    const VarnixPoint mouse = GetMousePosition();
    if (!IsPointInRect(mouse.x, mouse.y, rect_.x, rect_.y, rect_.width, rect_.height)) {
        // Leaving the list removes the highlight, but only a real change sets dirty_, since that
        // costs a full measure and render.
        if (hoveredRow_ != -1) {
            hoveredRow_ = -1;
            dirty_ = true;
        }
        return false;
    }
    // If the base class takes the event, the hovered row stays as it was.
    if (VarnixGUIControl::MouseMoved(e)) return true;
    if (!IsInputEnabled() || !IsInsideHalfOpen(mouse.x, mouse.y)) return false;
    const int row = RowAtMouse();
    if (row != hoveredRow_) {
        hoveredRow_ = row;
        dirty_ = true;
    }
    return true;
}

bool VarnixTextListArea::MousePressed(const OIS::MouseEvent& e, OIS::MouseButtonID id) {
    if (!IsVisible()) return false;
    if (VarnixGUIControl::MousePressed(e, id)) return true;
    // A press inside the list is only claimed here; the selection changes on release.
    if (!IsInputEnabled()) return false;
    const VarnixPoint mouse = GetMousePosition();
    return IsInsideHalfOpen(mouse.x, mouse.y);
}

bool VarnixTextListArea::MouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id) {
    if (!IsVisible()) return false;
    if (VarnixGUIControl::MouseReleased(e, id)) return true;
    if (!IsInputEnabled()) return false;
    const VarnixPoint mouse = GetMousePosition();
    if (!IsInsideHalfOpen(mouse.x, mouse.y)) return false;
    // A release below the last row gives -1 and so clears the selection.
    const int row = RowAtMouse();
    const bool changed = row != selectedRow_;
    // Stored before the events go out, so a handler that asks for the selected row's tag already
    // gets the new one.
    selectedRow_ = row;
    if (changed) dirty_ = true;
    int code = GUIEventNone;
    if (id == OIS::MB_Left)
        code = GUIEventLeftReleased;
    else if (id == OIS::MB_Right)
        code = GUIEventRightReleased;
    else if (id == OIS::MB_Middle)
        code = GUIEventMiddleReleased;
    // Other buttons report only a changed selection.
    if (code != GUIEventNone) SendEvent(code, 0, mouse.x, mouse.y);
    // Sent after the button event, and only if the row differs from the one selected before.
    if (changed) SendEvent(GUIEventSelectionChanged, 0, mouse.x, mouse.y);
    return true;
}

// --- layout of a cell ------------------------------------------------------------------------------

TextListCellSize VarnixTextListArea::MeasureCell(int column, std::string text, std::vector<TextListGlyphBox>* boxes) {
    TextListCellSize size;
    // Done before the early return, so the boxes match the text index for index even when nothing
    // can be measured. Characters that are not placed keep a box that is not drawn.
    if (boxes != nullptr) boxes->assign(text.size(), TextListGlyphBox());
    if (font_ == nullptr || !textureCreated_ || column < 0 || column >= columnCount_) return size;
    const int columnWidth =
        static_cast<int>(static_cast<float>(TextureWidthPixels()) * columnWidths_[static_cast<size_t>(column)]);
    // The bar's width comes off every column whether or not the list scrolls, so text does not
    // wrap anew when the bar appears.
    const long long limit = static_cast<long long>(columnWidth) - ScrollBarWidthPixels();
    const int spaceHeight = font_->GetGlyphRect(' ').Height();

    const size_t n = text.size();
    long long x = 0;
    long long width = 0;
    long long height = 0;
    long long lineTop = 0;
    // Starting from the height of a space gives a line without glyphs some height when a newline
    // ends it.
    int lineHeight = spaceHeight;
    auto endLine = [&] {
        height += lineHeight;
        lineTop += lineHeight;
        width = std::max(width, x);
        x = 0;
        lineHeight = spaceHeight;
    };
    // Boxes are relative to the cell's top left corner; Render adds the column, the alignment and
    // the row.
    auto place = [&](size_t i) {
        const VarnixGlyphRect rect = font_->GetGlyphRect(text[i]);
        if (boxes != nullptr) {
            TextListGlyphBox& box = (*boxes)[i];
            box.left = Saturate(x);
            box.top = Saturate(lineTop);
            box.right = Saturate(x + rect.Width());
            box.bottom = Saturate(lineTop + rect.Height());
            box.drawn = true;
        }
        lineHeight = std::max(lineHeight, rect.Height());
        x += rect.Width();
    };

    bool wordStart = true;
    for (size_t i = 0; i < n;) {
        if (wordStart) {
            long long wordWidth = 0;
            // Looks ahead to the end of the word, because a word is moved to the next line whole.
            for (size_t j = i; j < n && text[j] != ' ' && text[j] != '\n'; ++j)
                wordWidth += font_->GetGlyphRect(text[j]).Width();
            // With a limit of 100 and 70 used, a word of 30 stays and one of 40 wraps. At the
            // start of a line a word too wide for the column is not wrapped, which would add a
            // blank line; BlendGlyph cuts it at the column's edge.
            if (x > 0 && x + wordWidth > limit) endLine();
            wordStart = false;
        }
        const char c = text[i];
        if (c == '\n') {
            // The line is closed first, so the newline's own glyph box lies at the start of the
            // line that follows.
            endLine();
            place(i);
            wordStart = true;
            ++i;
        } else if (c == '~') {
            // The code takes no room and does not start a word, so a colour change within a word
            // gives no place to break. The minimum handles a '~' at the end of the text.
            i = std::min(i + 2, n);
        } else {
            place(i);
            if (c == ' ') wordStart = true;
            ++i;
        }
    }
    width = std::max(width, x);
    // The last line was not closed by endLine, so it is added here if it holds something. An empty
    // cell therefore has height 0.
    if (x > 0) height += lineHeight;
    size.width = Saturate(width);
    size.height = Saturate(height);
    return size;
}

// --- rendering -------------------------------------------------------------------------------------

void VarnixTextListArea::BlendGlyph(int column, const VarnixPixelBox& target, int x, int y, char c,
                                    const VarnixColour& colour) const {
    const VarnixGlyphRect rect = font_->GetGlyphRect(c);
    const VarnixImage& sheet = font_->GetGlyphSheet();
    if (rect.IsEmpty() || sheet.IsEmpty() || sheet.GetBytesPerPixel() <= 0 || target.bytesPerPixel <= 0) return;
    // The glyph lands only inside its column.
    const float textureWidth = static_cast<float>(target.width);
    // Start and end are cut to whole pixels from the same fractions, so neighbouring columns meet
    // without gap or overlap. The last one runs to the edge of the texture.
    const int spanStart = static_cast<int>(textureWidth * columnStarts_[static_cast<size_t>(column)]);
    const int spanEnd = column == columnCount_ - 1
                            ? target.width
                            : static_cast<int>(textureWidth * columnStarts_[static_cast<size_t>(column) + 1]);
    const size_t sheetPitch = sheet.GetRowPitchBytes();
    const size_t sheetPixelBytes = static_cast<size_t>(sheet.GetBytesPerPixel());
    // As a text area writes a colour: the sheet's black is the rim, where the font has one.
    const bool rimmed = font_->HasRim() && VarnixTakesRim(colour);
    const VarnixColour rim = VarnixTextArea::RimColour(colour);
    for (int r = 0; r < rect.Height(); ++r) {
        const int sourceY = rect.top + r;
        const int destY = y + r;
        // Tested per pixel row, because a row of the list may be partly scrolled out above or
        // below.
        if (sourceY < 0 || sourceY >= sheet.GetHeight() || destY < 0 || destY >= target.height) continue;
        const uint8_t* sourceRow = sheet.GetData() + static_cast<size_t>(sourceY) * sheetPitch;
        for (int col = 0; col < rect.Width(); ++col) {
            const int sourceX = rect.left + col;
            const int destX = x + col;
            if (sourceX < 0 || sourceX >= sheet.GetWidth() || destX < std::max(spanStart, 0) ||
                destX >= std::min(spanEnd, target.width))
                continue;
            const VarnixColour glyph =
                VarnixUnpackColour(sourceRow + static_cast<size_t>(sourceX) * sheetPixelBytes, sheet.GetFormat());
            // The glyph's coverage and the colour's own alpha are multiplied. At exactly 1 the
            // pixel is replaced without being read; otherwise it is mixed with what is there, such
            // as the hover fill.
            const float a = glyph.a * colour.a;
            const VarnixColour ink = rimmed ? VarnixTextArea::GlyphInk(colour, rim, glyph) : colour;
            uint8_t* pixel = PixelAt(target, destX, destY);
            if (a == 1.0f)
                VarnixPackColour(ink, pixel, target.format);
            else if (a > InvisibleAlpha)
                VarnixPackColour(VarnixBlendColour(ink, VarnixUnpackColour(pixel, target.format), a), pixel,
                                 target.format);
        }
    }
}

void VarnixTextListArea::Render() {
    Varnix2DDrawManager* manager = GetVarnix2DDrawManager();
    if (font_ == nullptr || !textureCreated_ || manager == nullptr) return;
    const int W = TextureWidthPixels();
    const int H = TextureHeightPixels();
    VarnixPixelBox target;
    if (W <= 0 || H <= 0 || !manager->LockTexture(textureName_, 0, 0, W, H, target)) return;
    // Once the lock has succeeded, each way out has to unlock the texture.
    if (target.bytesPerPixel <= 0) {
        manager->UnlockTexture(textureName_);
        return;
    }
    // Cleared row by row through Row, which leaves any padding between the rows untouched.
    const size_t rowBytes = static_cast<size_t>(target.width) * static_cast<size_t>(target.bytesPerPixel);
    for (int y = 0; y < target.height; ++y)
        std::memset(target.Row(y), 0, rowBytes);

    const bool scrollable = IsScrollable();
    const int scrollBarPixels = ScrollBarWidthPixels();
    const float textureWidth = static_cast<float>(W);
    std::vector<TextListGlyphBox> boxes;
    long long top = FirstRowTop(H, contentHeight_, scrollPosition_);
    for (int index : displayOrder_) {
        if (top >= H) break;
        const Row& row = rows_[static_cast<size_t>(index)];
        const long long bottom = top + row.height;
        // Rows wholly above the list are not painted, but their height still has to be added to
        // place the rows after them.
        if (bottom <= 0) {
            top = bottom;
            continue;
        }
        const int rowTop = Saturate(top);
        // Filled before the row's glyphs, so that their soft edges blend with the highlight.
        if (index == hoveredRow_ && hoverHighlight_) {
            // The fill stops short of the scroll bar when there is one.
            const int fillWidth = std::clamp(scrollable ? W - scrollBarPixels : W, 0, target.width);
            for (int r = 0; r < row.height; ++r) {
                const int y = rowTop + r;
                if (y < 0 || y >= target.height) continue;
                for (int x = 0; x < fillWidth; ++x)
                    VarnixPackColour(hoverColour_, PixelAt(target, x, y), target.format);
            }
        }
        for (int column = 0; column < columnCount_; ++column) {
            const std::string& text = row.cells[static_cast<size_t>(column)];
            // Measured again for the glyph boxes, which are not kept with the row. The vector is
            // reused from cell to cell.
            const TextListCellSize measured = MeasureCell(column, text, &boxes);
            const float columnWidth = textureWidth * columnWidths_[static_cast<size_t>(column)];
            const int alignment = columnAlignments_[static_cast<size_t>(column)];
            float offset = 0.0f;
            // In a column of 200 pixels, text 80 wide is shifted by 60 when centred and by 120
            // when right-aligned, or by 104 beside a bar of 16. The width is that of the widest
            // line, so a wrapped cell moves as one block. Centring wins if both bits are set.
            if (alignment & AlignCentreBit) {
                offset = (columnWidth - static_cast<float>(measured.width)) / 2.0f;
            } else if (alignment & AlignRightBit) {
                offset = columnWidth - static_cast<float>(measured.width);
                if (column == columnCount_ - 1 && scrollable) offset -= static_cast<float>(scrollBarPixels);
            }
            const float columnLeft = textureWidth * columnStarts_[static_cast<size_t>(column)];
            const VarnixColour& cellColour = row.colours[static_cast<size_t>(column)];
            for (size_t k = 0; k < text.size(); ++k) {
                // A colour code holds until another code changes it, and "~!" returns to the
                // cell's own colour. Unknown letters are skipped without effect, which matches how
                // MeasureCell passes over them.
                if (text[k] == '~') {
                    if (k + 1 < text.size()) {
                        switch (text[k + 1]) {
                        case 'g':
                            overrideOn_ = true, overrideColour_ = VarnixColour::Green();
                            break;
                        case 'r':
                            overrideOn_ = true, overrideColour_ = VarnixColour::Red();
                            break;
                        case 'y':
                            overrideOn_ = true, overrideColour_ = VarnixColour::Yellow();
                            break;
                        case 'w':
                            overrideOn_ = true, overrideColour_ = VarnixColour::White();
                            break;
                        case '!':
                            overrideOn_ = false, overrideColour_ = VarnixColour::White();
                            break;
                        default:
                            break;
                        }
                        ++k;
                    }
                    continue; // a cell's last '~' draws nothing
                }
                const TextListGlyphBox& box = boxes[k];
                // When MeasureCell could not measure the cell, no box is marked drawn and the text
                // is left out.
                if (!box.drawn) continue;
                const int x = static_cast<int>(columnLeft + static_cast<float>(box.left) + offset);
                const int y = Saturate(static_cast<long long>(rowTop) + box.top);
                BlendGlyph(column, target, x, y, text[k], overrideOn_ ? overrideColour_ : cellColour);
            }
        }
        top = bottom;
    }
    manager->UnlockTexture(textureName_);
}

void VarnixTextListArea::Draw(const Varnix2DDrawOptions* options, int renderQueue) {
    if (!IsVisible()) return;
    // A hidden list stays dirty and is rendered when it is next shown. Heights come first, since
    // Render places the rows by them.
    if (dirty_) {
        ComputeRowHeights();
        Render();
        // Reset before the event is sent, so a change made by a handler marks the list dirty again
        // and is rendered at the next draw.
        dirty_ = false;
        SendEvent(GUIEventListRedrawn);
    }
    Varnix2DDrawManager* manager = GetVarnix2DDrawManager();
    if (manager == nullptr) return;
    if (textureCreated_ && textureBackingWidth_ > 0 && textureBackingHeight_ > 0) {
        const Varnix2DDrawOptions defaults;
        // The share of the stored texture that holds the picture: 300 pixels in a backing of 512
        // give about 0.586. Without raising, it is 1.
        const float uWidth = manager->GetTextureWidth(textureName_) / static_cast<float>(textureBackingWidth_);
        const float vHeight = manager->GetTextureHeight(textureName_) / static_cast<float>(textureBackingHeight_);
        manager->DrawImageRegion(textureName_, rect_.x, rect_.y, rect_.width, rect_.height, 0.0f, 0.0f, uWidth, vHeight,
                                 options != nullptr ? options : &defaults, renderQueue);
        // Each row that shows is a text of its own for the developers' text check, in the rows
        // of the list it takes (the texture is drawn over the list's rectangle).
        const int H = TextureHeightPixels();
        if (TextAreaRegistry::IsCollecting() && H > 0) {
            // Converts texture pixels back to the list's normalised height; the check above keeps
            // the divisor from being 0.
            const float toScreen = rect_.height / static_cast<float>(H);
            long long top = FirstRowTop(H, contentHeight_, scrollPosition_);
            for (int index : displayOrder_) {
                if (top >= H) break;
                const Row& row = rows_[static_cast<size_t>(index)];
                const long long bottom = top + row.height;
                const long long shownTop = std::max<long long>(top, 0), shownBottom = std::min<long long>(bottom, H);
                // Moved on before the tests below, as their continue would otherwise leave the
                // next row at this one's place.
                top = bottom;
                if (shownBottom <= shownTop) continue;
                // A row scrolled nearly out of the list, less than a quarter of it left in the list's
                // box, holds no line of letters to read (as a text area its clip cuts so).
                if ((shownBottom - shownTop) * 4 < row.height) continue;
                // A row of 20 pixels gets here with 5 showing, as 5 * 4 is not below 20, but not
                // with 4. Only the part that shows is reported.
                TextAreaRegistry::Add(textureName_, RowWords(row.cells),
                                      {rect_.x, rect_.y + static_cast<float>(shownTop) * toScreen, rect_.width,
                                       static_cast<float>(shownBottom - shownTop) * toScreen});
            }
        }
    }
    // The bar is drawn only when the caller gives no options; with options, the call draws the
    // texture alone.
    if (options == nullptr && IsScrollable()) scrollBar_->Draw(-1);
}
