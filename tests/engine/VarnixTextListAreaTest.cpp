#include "engine/VarnixTextListArea.h"

#include "engine/RecordingDrawManager.h"
#include "support/TestGlyphSheets.h"
#include "support/TextureProbe.h"
#include "support/WidgetTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using WidgetTest::Journal;

const VarnixColour Red(1.0f, 0.0f, 0.0f, 1.0f);
// A colour whose red byte is n, to tell rows apart in the texture.
VarnixColour Marked(int n) {
    // Dividing by 255 makes the stored byte come out as n again, so n has to stay within 0 to 255.
    // Green and blue are zero, which is what the colour searches look for.
    return VarnixColour(static_cast<float>(n) / 255.0f, 0.0f, 0.0f, 1.0f);
}

class TextListAreaTest : public ::testing::Test {
protected:
    void SetUp() override {
        // If the font does not load, the fatal failure keeps the test body from running.
        ASSERT_TRUE(sheet.LoadInto(font));
        // Scroll-bar images: a 16-pixel wide groove.
        manager.AddImageFile("ChatScrollCircleSm.png", 16, 32);
        manager.AddImageFile("ChatScrollCircleLg.png", 16, 16);
        // The pointer is shared state that outlives a test, so it is put back to the corner both
        // before and after each one.
        SetMousePosition(0.0f, 0.0f);
    }
    void TearDown() override { SetMousePosition(0.0f, 0.0f); }

    // A list of 200 x 50 pixels at (0.1, 0.1), rows 10 pixels high (five fit).
    void Make(VarnixTextListArea& list, int columns = 2, const int* alignments = nullptr) {
        // Shares of the list's width, which put the second column at pixel 100. They are static,
        // so the pointer in the layout stays valid after this method returns.
        static const float halves[2] = {0.5f, 0.5f};
        list.SetFont(&font);
        TextListAreaLayout layout;
        layout.x = 0.1f;
        layout.y = 0.1f;
        layout.w = PixelsX(200);
        layout.h = PixelsY(50);
        layout.columnCount = columns;
        // The shares fit two columns only. For another count the layout carries no widths.
        layout.columnWidths = columns == 2 ? halves : nullptr;
        layout.columnAlignments = alignments;
        list.Create(layout);
    }
    static void Add(VarnixTextListArea& list, const std::string& text, int tag = 0,
                    VarnixColour colour = VarnixColour::White()) {
        // One colour serves the whole row here. Tests that need a colour for each cell call
        // AddRowColoured instead.
        TextListRow row;
        row.text = text;
        row.colour = colour;
        row.rowTag = tag;
        list.AddRow(row);
    }
    // Mouse over the list at pixel height p of its texture, left of the scroll bar.
    static void MouseAtRowPixel(float p) { SetMousePosition(0.1f + 20.0f / 1024.0f, 0.1f + p / 768.0f); }
    // The display order holds row indices. Rows keep the index they were added under while sorting
    // rearranges only this order, so the cells are looked up through it.
    std::vector<std::string> DisplayedFirstCells(const VarnixTextListArea& list) {
        std::vector<std::string> cells;
        for (int index : list.GetDisplayOrder())
            cells.push_back(list.GetCell(index, 0));
        return cells;
    }

    RecordingDrawManager manager;
    TestGlyphSheet sheet; // 10-pixel lines, most glyphs 6 wide
    VarnixBitmapFont font;
    OIS::MouseState mouseState;
    // The event refers to mouseState instead of copying it, so that member has to be declared
    // before this one.
    OIS::MouseEvent mouse{nullptr, mouseState};
};

} // namespace

TEST_F(TextListAreaTest, RowsAreSplitIntoColumnsAtTabs) {
    VarnixTextListArea list;
    Make(list);
    EXPECT_EQ(list.GetControlType(), GUIControlTextArea);
    struct Case {
        const char* text;
        const char* first;
        const char* second;
    } cases[] = {
        {"Bets:\t12", "Bets:", "12"}, {"A\t\tB", "A", "B"},  {"NoTab", "NoTab", ""},
        {"\tX\t", "X", ""},           {"1\t2\t3", "1", "2"}, {"", "", ""},
    };
    // Neighbouring tabs count as one break and a leading tab is skipped, so no empty cell comes
    // between A and B. Pieces beyond the last column are dropped, as the 3 is, and missing ones
    // leave the cell empty.
    for (const Case& c : cases) {
        Add(list, c.text, 5, Red);
        // No sort or row limit is at work here, so the row just added is the last one.
        const int row = list.GetRowCount() - 1;
        EXPECT_EQ(list.GetCell(row, 0), c.first) << c.text;
        EXPECT_EQ(list.GetCell(row, 1), c.second) << c.text;
        EXPECT_EQ(list.GetCellColour(row, 1), Red);
        EXPECT_EQ(list.GetRowTag(row), 5);
    }

    // The six cases above filled rows 0 to 5, so this one is row 6. The single colour lets in a
    // single cell, and B is lost.
    list.AddRowColoured("A\tB", {Red}, 7);
    EXPECT_EQ(list.GetCell(6, 0), "A");
    EXPECT_EQ(list.GetCellColour(6, 0), Red);
    EXPECT_EQ(list.GetCell(6, 1), ""); // beyond the colours: empty and white
    EXPECT_EQ(list.GetCellColour(6, 1), VarnixColour::White());
    // Here there are more colours than pieces. The second cell has no text, so it stays white even
    // though a colour was given for it.
    list.AddRowColoured("A", {Red, Red}, 8);
    EXPECT_EQ(list.GetCell(7, 1), "");
    EXPECT_EQ(list.GetCellColour(7, 1), VarnixColour::White());

    VarnixTextListArea single;
    Make(single, 1);
    Add(single, "a\tb");
    // With one column there is nothing to split, and the tab stays in the text.
    EXPECT_EQ(single.GetCell(0, 0), "a\tb");
    single.AddRowColoured("a\tb", {Red}, 0);
    // AddRowColoured splits at tabs even with a single column, so b is dropped here although Add
    // kept it.
    EXPECT_EQ(single.GetCell(1, 0), "a");
}

TEST_F(TextListAreaTest, SortingPlacesNewRowsAndFlips) {
    VarnixTextListArea list;
    Make(list);
    for (const char* text : {"pear", "Apple", "fig"})
        Add(list, text);
    // A sort column of -1 means unsorted, and rows are then shown in the order they were added.
    EXPECT_EQ(list.GetSortColumn(), -1);
    EXPECT_EQ(DisplayedFirstCells(list), (std::vector<std::string>{"pear", "Apple", "fig"}));

    // An order of 1 sorts upwards and -1 downwards.
    list.SortByColumn(0, 1);
    EXPECT_EQ(DisplayedFirstCells(list), (std::vector<std::string>{"Apple", "fig", "pear"}));
    // While a sort is on, a new row goes straight to its sorted place and not to the end.
    Add(list, "banana");
    EXPECT_EQ(DisplayedFirstCells(list), (std::vector<std::string>{"Apple", "banana", "fig", "pear"}));

    // An order of 0 reverses the column's present direction, so the first call gives -1 and the
    // second 1 again.
    list.SortByColumn(0, 0);
    EXPECT_EQ(list.GetColumnSortOrder(0), -1);
    EXPECT_EQ(DisplayedFirstCells(list), (std::vector<std::string>{"pear", "fig", "banana", "Apple"}));
    list.SortByColumn(0, 0);
    EXPECT_EQ(list.GetColumnSortOrder(0), 1);
    EXPECT_EQ(DisplayedFirstCells(list).front(), "Apple");

    list.SortByColumn(5, 1); // no such column
    EXPECT_EQ(list.GetSortColumn(), -1);
    // Asking for a column that does not exist drops the sort, and the rows return to the order
    // they were added in, with banana last.
    EXPECT_EQ(DisplayedFirstCells(list), (std::vector<std::string>{"pear", "Apple", "fig", "banana"}));
    // An order of -2 does not start a sort either.
    list.SortByColumn(0, -2);
    EXPECT_EQ(list.GetSortColumn(), -1);
}

TEST_F(TextListAreaTest, The1025thRowPushesOutTheOldest) {
    VarnixTextListArea list;
    Make(list);
    Journal journal;
    list.SetCallback(&journal, &Journal::Callback);
    // Each row's tag equals the index it is added at, so a later difference between tag and index
    // shows how far the rows have moved.
    for (int i = 0; i < VarnixTextListArea::MaxRows; ++i)
        Add(list, "row " + std::to_string(i), i);
    EXPECT_EQ(list.GetRowCount(), 1024);
    EXPECT_EQ(list.GetContentHeight(), 10240);
    list.Draw(nullptr);
    // More than a thousand added rows lead to one report, because only Draw sends it.
    ASSERT_EQ(journal.Codes(), std::vector<int>{GUIEventListRedrawn});

    // Select the row shown at the top (the list follows the newest row, so scroll up first).
    list.SetScrollPosition(0.0f);
    // Scrolled to the top, pixel 15 lies in the second row, which covers pixels 10 to 19.
    MouseAtRowPixel(15.0f);
    journal.events.clear();
    EXPECT_TRUE(list.MouseReleased(mouse, OIS::MB_Left));
    EXPECT_EQ(list.GetSelectedRow(), 1);
    EXPECT_EQ(list.GetSelectedRowTag(), 1);

    journal.events.clear();
    Add(list, "row 1024", 1024);
    // The count stays at the limit. The oldest row goes and the others move down one index, so tag
    // 1 is now at index 0.
    EXPECT_EQ(list.GetRowCount(), 1024);
    EXPECT_EQ(list.GetCell(0, 0), "row 1");
    EXPECT_EQ(list.GetRowTag(0), 1);
    EXPECT_EQ(list.GetCell(1023, 0), "row 1024");
    EXPECT_EQ(list.GetContentHeight(), 10240);
    EXPECT_EQ(list.GetDisplayOrder().size(), 1024u);
    // The display order has to be renumbered along with the rows. An index of 1024 left in it
    // would point past the last row.
    EXPECT_EQ(list.GetDisplayOrder().back(), 1023);
    // The selected index stays; it now names the row that moved into its place.
    EXPECT_EQ(list.GetSelectedRow(), 1);
    EXPECT_EQ(list.GetSelectedRowTag(), 2);
    EXPECT_TRUE(journal.events.empty()); // nothing is reported until the list is drawn
    list.Draw(nullptr);
    EXPECT_EQ(journal.Codes(), std::vector<int>{GUIEventListRedrawn});
    list.Draw(nullptr);
    EXPECT_EQ(journal.events.size(), 1u); // unchanged: no new render
}

TEST_F(TextListAreaTest, ScrollingStartsWhenRowsOverflow) {
    VarnixTextListArea list;
    Make(list);
    for (int i = 0; i < 5; ++i)
        Add(list, "r" + std::to_string(i), 0, Marked(10 + i));
    EXPECT_FALSE(list.IsScrollable()); // 50 pixels of rows in 50 pixels
    // While all rows fit there is nowhere to scroll to, so the position stays 0.
    list.SetScrollPosition(0.5f);
    EXPECT_EQ(list.GetScrollPosition(), 0.0f);
    list.Draw(nullptr);
    EXPECT_EQ(manager.CountQuads("ChatScrollCircleSm.png"), 0);
    // The single quad is the list's own texture, with no part of a scroll bar beside it.
    EXPECT_EQ(manager.GetQuads().size(), 1u);

    // A copy is needed, because the list's name changes with the scroll that follows.
    const std::string before = list.GetTextureName();
    Add(list, "r5", 0, Marked(15));
    // Six rows need 60 pixels where 50 are there.
    EXPECT_TRUE(list.IsScrollable());
    EXPECT_EQ(list.GetScrollPosition(), 1.0f); // follows the newest row
    EXPECT_NE(list.GetTextureName(), before);  // a scroll gives the list a new texture
    EXPECT_FALSE(manager.TextureExists(before));
    manager.BeginFrame();
    list.Draw(nullptr);
    EXPECT_GT(manager.CountQuads("ChatScrollCircleSm.png"), 0);
    // The bottom rows are shown: r5 fills the last line, r0 is gone.
    EXPECT_EQ(FindColour(manager, list.GetTextureName(), 15, 0, 0).top, 40 + sheet.inkTop);
    EXPECT_TRUE(FindColour(manager, list.GetTextureName(), 10, 0, 0).Empty());

    // The list was at the bottom before this row came, so it stays there and the row is shown at
    // once.
    Add(list, "r6");
    EXPECT_EQ(list.GetScrollPosition(), 1.0f);
    list.SetScrollPosition(0.0f);
    Add(list, "r7");
    EXPECT_EQ(list.GetScrollPosition(), 0.0f); // not at the bottom: stays
    manager.BeginFrame();
    list.Draw(nullptr);
    // Byte 10 marks r0. Finding it on the first line shows that adding r7 left the view at the
    // top.
    EXPECT_EQ(FindColour(manager, list.GetTextureName(), 10, 0, 0).top, sheet.inkTop);

    // With options only the list is drawn.
    manager.BeginFrame();
    Varnix2DDrawOptions options;
    options.alpha = 0.5f;
    list.Draw(&options);
    // A list with overflowing rows would otherwise draw its scroll bar too, so one quad shows that
    // the bar was left out.
    ASSERT_EQ(manager.GetQuads().size(), 1u);
    EXPECT_FLOAT_EQ(manager.GetQuads()[0].alpha, 0.5f);

    // Invisible lists draw nothing.
    manager.BeginFrame();
    list.SetVisible(false);
    list.Draw(nullptr);
    EXPECT_TRUE(manager.GetQuads().empty());
}

TEST_F(TextListAreaTest, ReleasesSelectRowsAndReport) {
    VarnixTextListArea list;
    Make(list);
    list.SetControlId(3);
    Journal journal;
    list.SetCallback(&journal, &Journal::Callback);
    Add(list, "zero", 10);
    Add(list, "one", 11);
    Add(list, "two", 12);

    // Pixel 15 is in the second row, the one with tag 11.
    MouseAtRowPixel(15.0f);
    // A press is taken but neither selects nor reports. Both happen on release.
    EXPECT_TRUE(list.MousePressed(mouse, OIS::MB_Left));
    EXPECT_TRUE(journal.events.empty());
    EXPECT_TRUE(list.MouseReleased(mouse, OIS::MB_Left));
    // The release is reported before the change of selection, and a handler may meet them in that
    // order.
    EXPECT_EQ(journal.Codes(), (std::vector<int>{GUIEventLeftReleased, GUIEventSelectionChanged}));
    EXPECT_EQ(list.GetSelectedRowTag(), 11);
    EXPECT_EQ(journal.events[0].controlId, 3);
    EXPECT_FLOAT_EQ(journal.events[0].x, GetMouseX());
    EXPECT_FLOAT_EQ(journal.events[0].y, GetMouseY());

    journal.events.clear();
    // The row is selected already, so only the release is reported.
    list.MouseReleased(mouse, OIS::MB_Left);
    EXPECT_EQ(journal.Codes(), std::vector<int>{GUIEventLeftReleased});

    journal.events.clear();
    list.MouseReleased(mouse, OIS::MB_Right);
    EXPECT_EQ(journal.Codes(), std::vector<int>{GUIEventRightReleased});

    // Below the last row: the selection is cleared and both events are sent.
    journal.events.clear();
    // Three rows end at pixel 30, so 45 is still inside the list but on no row.
    MouseAtRowPixel(45.0f);
    EXPECT_TRUE(list.MouseReleased(mouse, OIS::MB_Middle));
    EXPECT_EQ(journal.Codes(), (std::vector<int>{GUIEventMiddleReleased, GUIEventSelectionChanged}));
    EXPECT_EQ(list.GetSelectedRow(), -1);
    // A tag of 0 is also what a row added without a tag has, so only the row index of -1 shows for
    // certain that nothing is selected.
    EXPECT_EQ(list.GetSelectedRowTag(), 0);

    // Outside, disabled or invisible: nothing.
    journal.events.clear();
    SetMousePosition(0.9f, 0.9f);
    EXPECT_FALSE(list.MouseReleased(mouse, OIS::MB_Left));
    MouseAtRowPixel(5.0f);
    list.SetInputEnabled(false);
    EXPECT_FALSE(list.MouseReleased(mouse, OIS::MB_Left));
    list.SetInputEnabled(true);
    list.SetVisible(false);
    EXPECT_FALSE(list.MouseReleased(mouse, OIS::MB_Left));
    EXPECT_TRUE(journal.events.empty());
    // The selection was cleared earlier, and none of the refused releases set it again.
    EXPECT_EQ(list.GetSelectedRow(), -1);
}

TEST_F(TextListAreaTest, HoverTracksAndHighlightsTheRowUnderTheMouse) {
    VarnixTextListArea list;
    Make(list);
    Add(list, "aa");
    Add(list, "bb");
    list.Draw(nullptr);
    // Pixel 12 lies in the second row, which covers pixels 10 to 19.
    MouseAtRowPixel(12.0f);
    EXPECT_TRUE(list.MouseMoved(mouse));
    EXPECT_EQ(list.GetHoveredRow(), 1);
    EXPECT_TRUE(list.IsDirty()); // a hover change renders again, highlighted or not
    list.SetHoverHighlight(true);
    list.SetHoverHighlightColour(0.0f, 0.0f, 1.0f, 1.0f);
    list.Draw(nullptr);
    const std::string& name = list.GetTextureName();
    // Pixel 150 is well to the right of the text, so it shows the plain highlight. The checks at
    // 199 and at rows 9 and 20 confirm that the band spans the full width and exactly one row.
    EXPECT_TRUE(SamePixel(manager.GetTexturePixel(name, 150, 10), 0, 0, 255, 255));
    EXPECT_TRUE(SamePixel(manager.GetTexturePixel(name, 199, 19), 0, 0, 255, 255));
    EXPECT_TRUE(SamePixel(manager.GetTexturePixel(name, 150, 9), 0, 0, 0, 0));
    EXPECT_TRUE(SamePixel(manager.GetTexturePixel(name, 150, 20), 0, 0, 0, 0));

    SetMousePosition(0.9f, 0.9f);
    // A move outside the list goes unhandled but still clears the hovered row.
    EXPECT_FALSE(list.MouseMoved(mouse));
    EXPECT_EQ(list.GetHoveredRow(), -1);
}

TEST_F(TextListAreaTest, ColourCodesCarryAcrossCellsRowsAndRenders) {
    VarnixTextListArea list;
    Make(list);
    Add(list, "A\tB", 0, Red);
    // The code stands in the first cell only, yet D in the next cell is green too: the override
    // lasts until it is ended, not until the cell ends.
    Add(list, "~gC\tD", 0, Red);
    list.Draw(nullptr);
    const std::string& name = list.GetTextureName();
    // A at (0, 0), B in column 1 (pixel 100), C and D on the second row.
    EXPECT_TRUE(SamePixel(manager.GetTexturePixel(name, 2, 2), 255, 0, 0, 255));
    EXPECT_TRUE(SamePixel(manager.GetTexturePixel(name, 102, 2), 255, 0, 0, 255));
    EXPECT_TRUE(SamePixel(manager.GetTexturePixel(name, 2, 12), 0, 255, 0, 255));
    EXPECT_TRUE(SamePixel(manager.GetTexturePixel(name, 102, 12), 0, 255, 0, 255));
    EXPECT_TRUE(list.IsOverrideColourOn());

    // The next render starts green, until a "~!".
    Add(list, "E\t~!F", 0, Marked(77));
    list.Draw(nullptr);
    // A was red in the first render and has no code of its own. It turns green because the
    // override left on by the second row is still in force when this render starts.
    EXPECT_TRUE(SamePixel(manager.GetTexturePixel(name, 2, 2), 0, 255, 0, 255));
    EXPECT_TRUE(SamePixel(manager.GetTexturePixel(name, 2, 22), 0, 255, 0, 255));
    // The "!" code gives the cell its own colour back, and since it comes last the override is off
    // when the render ends.
    EXPECT_TRUE(SamePixel(manager.GetTexturePixel(name, 102, 22), 77, 0, 0, 255));
    EXPECT_FALSE(list.IsOverrideColourOn());
    // Codes take no room: F starts at the column's left edge.
    EXPECT_EQ(FindColour(manager, name, 77, 0, 0).left, 100);
}

TEST_F(TextListAreaTest, CellsWrapInsideTheirColumnsAndAreCutAtTheBoundary) {
    const int alignments[2] = {2, VarnixTextListArea::AlignCentreBit};
    VarnixTextListArea list;
    Make(list, 2, alignments);
    // Column 0 is 100 pixels wide; words wrap at 100 - 16 (the scroll bar's strip).
    TextListRow first;
    first.text = "aaaaaaa aaaaaaa\tbb";
    // Different colours for the two cells let each be searched for separately in the texture.
    list.AddRowColoured(first.text, {Marked(1), Marked(2)}, 0);
    EXPECT_EQ(list.GetRowHeight(0), 20); // 42 + 4 + 42 > 84: two lines
    // The wider line holds seven glyphs and the space before the break: 42 + 4 = 46.
    EXPECT_EQ(list.MeasureCell(0, "aaaaaaa aaaaaaa", nullptr).width, 46);
    // Six glyphs, a space and six more glyphs take 36 + 4 + 36 = 76 of the 84 pixels, so one line
    // is enough.
    EXPECT_EQ(list.MeasureCell(0, "aaaaaa aaaaaa", nullptr).height, 10); // 76 fits
    EXPECT_EQ(list.MeasureCell(1, "bb", nullptr).width, 12);
    EXPECT_EQ(list.MeasureCell(0, "x\ny", nullptr).height, 20);
    // An empty cell has no lines at all and adds nothing to the height of its row.
    EXPECT_EQ(list.MeasureCell(0, "", nullptr).height, 0);
    std::vector<TextListGlyphBox> boxes;
    list.MeasureCell(0, "a~gb", &boxes);
    // There is one box for each character, codes included, so a box's index matches its place in
    // the text. The two code characters are not drawn and take no width, which puts b at 6.
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_TRUE(boxes[0].drawn);
    EXPECT_FALSE(boxes[1].drawn);
    EXPECT_FALSE(boxes[2].drawn);
    EXPECT_EQ(boxes[3].left, 6);
    // A single word wider than its column stays on its line and is cut at the boundary.
    Add(list, "WWWWWWWWWWWWWWWW\t", 0, Marked(3));
    list.Draw(nullptr);
    const std::string& name = list.GetTextureName();
    // The right bound is exclusive, so the last pixel drawn is 99 and the second column, starting
    // at 100, is left alone.
    EXPECT_EQ(FindColour(manager, name, 3, 0, 0).right, 100);
    // The row above wrapped onto two lines, so this one starts at 20 and not at 10.
    EXPECT_EQ(FindColour(manager, name, 3, 0, 0).top, 20 + sheet.inkTop);
    // Centred second column: (100 - 12) / 2 past its start.
    EXPECT_EQ(FindColour(manager, name, 2, 0, 0).left, 144);
}

TEST_F(TextListAreaTest, PartlyScrolledRowsNeverWritePastTheTexture) {
    // Extra bytes after the pixels of each row turn a write beyond the right edge into something
    // the check below can find.
    manager.SetRowPaddingBytes(40);
    VarnixTextListArea list;
    Make(list);
    for (int i = 0; i < 12; ++i)
        Add(list, "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW\tWWWWWWWWWWWWWWWWWWWWWWWW");
    list.SetHoverHighlight(true);
    // Twelve rows take 120 pixels and 70 of them are hidden. At 0.33 the view starts about 23
    // pixels down, which cuts the first visible row.
    for (float position : {0.0f, 0.33f, 0.5f, 0.77f, 1.0f}) {
        SCOPED_TRACE(position);
        list.SetScrollPosition(position);
        MouseAtRowPixel(3.0f);
        // The hovered row is worked out again after each scroll, so the highlight is drawn on the
        // row at the top edge, cut or whole.
        list.MouseMoved(mouse);
        list.Draw(nullptr);
        EXPECT_FALSE(FindInk(manager, list.GetTextureName()).Empty());
        ExpectNothingWrittenOutsidePixels(manager, list.GetTextureName());
    }
}

TEST_F(TextListAreaTest, LaterCreatesMoveAndResize) {
    VarnixTextListArea list;
    Make(list);
    for (int i = 0; i < 8; ++i)
        Add(list, "row");
    EXPECT_TRUE(list.IsScrollable());
    const std::string old = list.GetTextureName();
    // A second Create on the same list gives it a new place and size but keeps its rows and
    // columns.
    TextListAreaLayout layout;
    layout.x = 0.2f;
    layout.y = 0.2f;
    layout.w = PixelsX(300);
    layout.h = PixelsY(200);
    layout.columnCount = 5; // ignored after the first call
    list.Create(layout);
    EXPECT_EQ(list.GetColumnCount(), 2);
    EXPECT_FALSE(manager.TextureExists(old));
    EXPECT_EQ(manager.GetTextureWidth(list.GetTextureName()), 300.0f);
    // Eight rows take 80 pixels and now have 200, so scrolling ends and the position goes back to
    // 0.
    EXPECT_FALSE(list.IsScrollable());
    EXPECT_EQ(list.GetScrollPosition(), 0.0f);
    // The bar is 16 pixels wide and stands inside the right edge, so it starts 284 pixels from the
    // left of the list.
    EXPECT_NEAR(list.GetScrollBar()->GetGrooveRect().x, 0.2f + (300.0f - 16.0f) / 1024.0f, 1e-6);
    EXPECT_TRUE(list.IsDirty());

    list.Clear();
    EXPECT_EQ(list.GetRowCount(), 0);
    EXPECT_EQ(list.GetContentHeight(), 0);
    EXPECT_EQ(list.GetSelectedRowTag(), 0);

    // Column counts beyond what a row can be split into are held to 32.
    VarnixTextListArea wide;
    TextListAreaLayout many;
    many.w = PixelsX(100);
    many.h = PixelsY(100);
    // Far more columns than the limit allows, to show that the count is reduced and the list is
    // still created.
    many.columnCount = 1000;
    wide.Create(many);
    EXPECT_EQ(wide.GetColumnCount(), VarnixTextListArea::MaxColumns);
    // An index one past the last column gives the right edge, so the 32 columns together fill the
    // whole width.
    EXPECT_FLOAT_EQ(wide.GetColumnStart(VarnixTextListArea::MaxColumns), 1.0f);
}

TEST_F(TextListAreaTest, ThePointerFindsTheRowDrawnUnderItAtEveryScrollPosition) {
    // Twelve rows of 10 pixels in 50: the first row's top falls between pixels at most positions.
    VarnixTextListArea list;
    Make(list);
    // Tag and colour both carry the row's index, so a click and a pixel can be traced to the same
    // row.
    for (int i = 0; i < 12; ++i)
        Add(list, "r" + std::to_string(i), 100 + i, Marked(10 + i));
    list.SetHoverHighlight(true);
    list.SetHoverHighlightColour(0.0f, 0.0f, 1.0f, 1.0f);
    // Drawn once before the loop, so that there is a texture whose height can be read.
    list.Draw(nullptr);
    const int height = manager.GetTextureHeight(list.GetTextureName());
    ASSERT_EQ(height, 50);
    // With 70 pixels hidden, 0.13 scrolls by 9.1 pixels. Finding and drawing a row must round such
    // fractions alike, or the pointer would pick a neighbour of the highlighted row.
    for (float position : {0.0f, 0.13f, 0.33f, 0.51f, 0.77f, 0.89f, 1.0f}) {
        list.SetScrollPosition(position);
        for (int p = 0; p < height; ++p) {
            SCOPED_TRACE("scrolled to " + std::to_string(position) + ", pointer on pixel row " + std::to_string(p));
            MouseAtRowPixel(static_cast<float>(p));
            list.MouseMoved(mouse);
            // The move may change the hovered row, and this render brings the highlight into line
            // with it before the pixels are read.
            list.Draw(nullptr);
            const int hovered = list.GetHoveredRow();
            // Rows fill the list at each of these positions, so every pixel must have a row. It
            // also has to hold because the index is used below to work out a colour.
            ASSERT_GE(hovered, 0);
            // The highlighted band: the pixel rows of the highlight beside the text.
            const std::string& name = list.GetTextureName();
            // The band is found by scanning a column of pixels between the text on the left and
            // the scroll bar on the right. -1 means that no highlight was seen, and the bottom is
            // kept exclusive.
            int bandTop = -1, bandBottom = -1;
            for (int y = 0; y < height; ++y) {
                if (!SamePixel(manager.GetTexturePixel(name, 150, y), 0, 0, 255, 255)) continue;
                if (bandTop < 0) bandTop = y;
                bandBottom = y + 1;
            }
            EXPECT_TRUE(bandTop <= p && p < bandBottom) << "highlight " << bandTop << ".." << bandBottom;
            // ... is the band the hovered row's text is drawn in.
            const PixelBounds text = FindColour(manager, name, 10 + hovered, 0, 0);
            // A row at the edge may be cut to a single pixel line and still has to show some ink
            // in its colour.
            ASSERT_FALSE(text.Empty());
            EXPECT_GE(text.top, bandTop);
            EXPECT_LE(text.bottom, bandBottom);
            // A click there picks that row.
            list.MouseReleased(mouse, OIS::MB_Left);
            // Tags start at 100, so the tag of 0 reported for no selection cannot pass for a row.
            EXPECT_EQ(list.GetSelectedRowTag(), 100 + hovered);
        }
    }
}
