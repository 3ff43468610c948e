#pragma once
// The game's multi-column, scrolling text list: the statistics pages and session statistics
// windows, the list of downloadable machines and the like.
//
// Rows are lines of tab-separated cells, each cell word-wrapped inside its column with the list's
// bitmap font, tinted with a per-cell colour and optionally recoloured by colour codes ("~g",
// "~r", "~y", "~w" switch an override colour on, "~!" switches it off; the override carries on
// into later cells, rows and renders until then); where the font's sheet is black, a glyph takes
// the rim colour of its tint, as a text area's does. Like the text area, everything is rendered on
// the CPU into one texture of the list's own and drawn as one image, again only after a change;
// a vertical slider child serves as the scroll bar.
//
// The list keeps up to 1024 rows; a new row at that limit pushes out the oldest one, so it also
// serves as a log that scrolls itself to the newest line.
#include "engine/Varnix2DDrawOptions.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixColour.h"
#include "engine/VarnixGUIControl.h"
#include "engine/VarnixSliderControl.h"
#include "engine/VarnixUtilities.h"

#include <memory>
#include <string>
#include <vector>

// A row for AddRow: cells separated by '\t', one colour for all of them, and a caller's number.
struct TextListRow {
    std::string text;
    VarnixColour colour = VarnixColour::White();
    int rowTag = 0;
};

// The arguments of VarnixTextListArea::Create.
struct TextListAreaLayout {
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;
    int columnCount = 1;
    const float* columnWidths = nullptr;   // fractions of the list width, columnCount entries, or null
    const int* columnAlignments = nullptr; // columnCount entries, or null (all left)
    bool arrowStyle = false;               // a scroll bar with arrows at its ends
    std::string grooveImage;               // replaces the style's groove image when not empty
    std::string puckImage;                 // replaces the style's puck image when not empty
};

// One character's place inside a laid-out cell, in pixels relative to the cell.
struct TextListGlyphBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool drawn = false; // colour codes get no box
};

// Width and height of a laid-out cell in pixels.
struct TextListCellSize {
    int width = 0;
    int height = 0;
};

class VarnixTextListArea : public VarnixGUIControl {
public:
    static constexpr int MaxRows = 1024;
    // The cells of a row are split into at most this many columns.
    static constexpr int MaxColumns = 32;
    static constexpr const char* TextureNamePrefix = "VarnixTextListAreaTexture";
    static constexpr const char* ResourceGroup = "General";
    // Column alignment bits.
    static constexpr int AlignCentreBit = 4;
    static constexpr int AlignRightBit = 8;

    VarnixTextListArea();
    // Releases the rows and the scroll bar and removes the texture.
    ~VarnixTextListArea() override;

    // Updates the scroll bar and follows its value.
    void Update() override;
    // Tracks the row under the mouse.
    bool MouseMoved(const OIS::MouseEvent& e) override;
    // Takes presses inside the list.
    bool MousePressed(const OIS::MouseEvent& e, OIS::MouseButtonID id) override;
    // Selects the row under the mouse and reports the release (and a changed selection).
    bool MouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id) override;
    bool KeyPressed(const OIS::KeyEvent&) override { return false; }
    bool KeyReleased(const OIS::KeyEvent&) override { return false; }

    // Renders the visible rows into the texture.
    virtual void Render();
    // Lays the text out inside the column; with boxes, one box per character of the text.
    virtual TextListCellSize MeasureCell(int column, std::string text, std::vector<TextListGlyphBox>* boxes);

    // The first call lays the list out (columns, scroll bar, texture); later calls only move or
    // resize it and give it a new texture.
    void Create(TextListAreaLayout layout);
    using VarnixGUIControl::Draw;
    // Re-measures and renders after a change (reporting GUIEventListRedrawn), then draws the
    // texture; without options also the scroll bar when the list can scroll.
    void Draw(const Varnix2DDrawOptions* options, int renderQueue = -1);
    void SetFont(VarnixBitmapFont* font);
    VarnixBitmapFont* GetFont() const { return font_; }
    void AddRow(TextListRow row);
    void AddRowColoured(std::string text, std::vector<VarnixColour> columnColours, int rowTag);
    // column -1 (or any outside the columns) or order -2: insertion order. Order 0 flips the
    // column between ascending (1) and descending (-1); other orders are stored as given.
    void SortByColumn(int column, int order);
    void Clear();
    void ClearRows();
    void SetHoverHighlight(bool on) { hoverHighlight_ = on; }
    void SetHoverHighlightColour(float r, float g, float b, float a) { hoverColour_ = VarnixColour(r, g, b, a); }
    void ClearSelection() { selectedRow_ = -1; }
    // The selected row's tag; 0 without a selection.
    int GetSelectedRowTag() const;
    float GetScrollPosition() const;
    // Only when the list can scroll.
    void SetScrollPosition(float value);
    bool IsScrollable() const;

    int GetRowCount() const { return static_cast<int>(rows_.size()); }
    int GetColumnCount() const { return columnCount_; }
    // Cell text of a row (row index, not display position); "" outside.
    std::string GetCell(int row, int column) const;
    VarnixColour GetCellColour(int row, int column) const;
    int GetRowTag(int row) const;
    int GetRowHeight(int row) const;
    const std::vector<int>& GetDisplayOrder() const { return displayOrder_; }
    int GetSelectedRow() const { return selectedRow_; }
    int GetHoveredRow() const { return hoveredRow_; }
    int GetContentHeight() const { return contentHeight_; }
    int GetSortColumn() const { return sortColumn_; }
    int GetColumnSortOrder(int column) const;
    float GetColumnStart(int column) const;
    int GetColumnAlignment(int column) const;
    bool IsOverrideColourOn() const { return overrideOn_; }
    VarnixColour GetOverrideColour() const { return overrideColour_; }
    VarnixRect GetRect() const { return rect_; }
    const std::string& GetTextureName() const { return textureName_; }
    bool HasTexture() const { return textureCreated_; }
    bool IsDirty() const { return dirty_; }
    VarnixSliderControl* GetScrollBar() const { return scrollBar_.get(); }

private:
    struct Row {
        std::vector<std::string> cells;
        std::vector<VarnixColour> colours;
        int height = 0;
        int tag = 0;
    };

    static std::vector<std::string> SplitCells(const std::string& text);
    void InsertRow(std::vector<std::string> cells, std::vector<VarnixColour> colours, int rowTag);
    void ApplyScroll(float value);
    void ComputeRowHeights();
    int MeasureRowHeight(const Row& row);
    // Row index under pixel height p of the texture; -1 below the last row.
    int RowAtPixel(float p) const;
    int RowAtMouse() const;
    bool IsInsideHalfOpen(float x, float y) const;
    int ScrollBarWidthPixels() const;
    int TextureWidthPixels() const;
    int TextureHeightPixels() const;
    void BlendGlyph(int column, const VarnixPixelBox& target, int x, int y, char c, const VarnixColour& colour) const;

    VarnixBitmapFont* font_ = nullptr;
    std::vector<Row> rows_;
    std::vector<int> displayOrder_;
    std::string textureName_;
    int columnCount_ = 0;
    std::vector<int> columnAlignments_;
    std::vector<float> columnWidths_;
    std::vector<float> columnStarts_;
    std::vector<int> columnSortOrders_;
    int sortColumn_ = -1;
    int selectedRow_ = -1;
    bool dirty_ = true;
    int hoveredRow_ = -1;
    bool hoverHighlight_ = false;
    VarnixRect rect_{0.0f, 0.0f, 0.0f, 0.0f};
    bool textureCreated_ = false;
    int textureBackingWidth_ = 0; // as made (larger than the recorded size in power-of-two mode)
    int textureBackingHeight_ = 0;
    bool laidOut_ = false; // Create ran once
    VarnixPoint scrollBarSize_{0.0f, 0.0f};
    std::unique_ptr<VarnixSliderControl> scrollBar_;
    float scrollPosition_ = 0.0f;
    int contentHeight_ = 0;
    float lastScrollBarValue_ = 1.0f;
    VarnixColour hoverColour_ = VarnixColour::White();
    bool overrideOn_ = false;
    VarnixColour overrideColour_ = VarnixColour::White();
};
