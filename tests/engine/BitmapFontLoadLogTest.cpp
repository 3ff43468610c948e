/*
 * Checks the log that remembers which source line asked a bitmap font to load, and with what
 * arguments. The tests switch collection on, call the font's loaders or add entries directly, then
 * read the list back. Collection is shared by the whole test program, so the fixture switches it
 * off after each test, which also empties the list.
 */
#include "engine/BitmapFontLoadLog.h"

#include "engine/RecordingDrawManager.h"
#include "engine/VarnixBitmapFont.h"
#include "platform/Log.h"
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class BitmapFontLoadLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The log sink is replaced by one that discards its lines. SetLogSink hands back the
        // previous sink, which TearDown needs to restore it.
        oldSink_ = Platform::SetLogSink([](const std::string&) {});
        // 40 by 10 pixels gives four columns of 10 pixels each for the four-column loads below.
        draw_.AddImageFile("Digits.png", 40, 10);
    }
    void TearDown() override {
        BitmapFontLoadLog::SetCollecting(false);
        Platform::TakeShownMessageBoxes();
        Platform::SetLogSink(oldSink_);
    }

    static bool EndsWith(const std::string& text, const std::string& end) {
        // The size check comes first: with a text shorter than the ending, the subtraction would
        // wrap round and compare would throw.
        return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
    }

    RecordingDrawManager draw_;
    Platform::LogSink oldSink_;
    const int widths_[4] = {7, 8, 9, 10};
};

TEST_F(BitmapFontLoadLogTest, EachLoaderKeepsItsCallersFileAndLineAndWhatItWasAsked) {
    BitmapFontLoadLog::SetCollecting(true);
    VarnixBitmapFont font;
    // The expected line is this one plus one, so the load must stay on the very next line. A line
    // put between them makes the test fail. The same holds for the three pairs below.
    const int imageLine = __LINE__ + 1;
    EXPECT_TRUE(font.LoadFromImage("Digits.png", 4, 4, '0', widths_));
    const int iniLine = __LINE__ + 1;
    EXPECT_FALSE(font.LoadIniFile("Missing.ini"));
    const int descriptionLine = __LINE__ + 1;
    EXPECT_FALSE(font.LoadDescriptionFile("Missing.fnt"));
    VarnixImage sheet(40, 10, VarnixPixelFormat::RGBA8);
    const int sheetLine = __LINE__ + 1;
    EXPECT_TRUE(font.LoadFromSheet(sheet, 4, 2, 'a', widths_));

    const std::vector<BitmapFontLoadLog::Entry>& loads = BitmapFontLoadLog::Entries();
    // One entry a load: the image load does not count again as the sheet it cuts.
    ASSERT_EQ(loads.size(), 4u);
    // The rows stand in the order of the calls above. Failed loads are logged too, with zero
    // glyphs, columns and first character, and a sheet load has an empty name.
    const struct {
        BitmapFontLoadLog::Source source;
        int line;
        const char* name;
        int glyphs, columns;
        char first;
    } expected[] = {{BitmapFontLoadLog::Source::Image, imageLine, "Digits.png", 4, 4, '0'},
                    {BitmapFontLoadLog::Source::IniFile, iniLine, "Missing.ini", 0, 0, 0},
                    {BitmapFontLoadLog::Source::DescriptionFile, descriptionLine, "Missing.fnt", 0, 0, 0},
                    {BitmapFontLoadLog::Source::Sheet, sheetLine, "", 4, 2, 'a'}};
    for (size_t i = 0; i < loads.size(); ++i) {
        SCOPED_TRACE(i);
        // Only the end of the path is compared, since __FILE__ style paths may begin differently
        // from one build to another.
        EXPECT_TRUE(EndsWith(loads[i].callerFile, "tests/engine/BitmapFontLoadLogTest.cpp")) << loads[i].callerFile;
        EXPECT_EQ(loads[i].callerLine, expected[i].line);
        EXPECT_EQ(loads[i].source, expected[i].source);
        EXPECT_EQ(loads[i].name, expected[i].name);
        EXPECT_EQ(loads[i].glyphCount, expected[i].glyphs);
        EXPECT_EQ(loads[i].columns, expected[i].columns);
        EXPECT_EQ(loads[i].firstCharacter, expected[i].first);
        // A row with glyphs expects the four widths 7, 8, 9 and 10; a row without expects an empty
        // list.
        EXPECT_EQ(loads[i].widths,
                  expected[i].glyphs > 0 ? std::vector<int>(widths_, widths_ + 4) : std::vector<int>());
    }
}

TEST_F(BitmapFontLoadLogTest, NothingIsKeptUnlessCollectingAndTurningItOffForgets) {
    VarnixBitmapFont font;
    font.LoadFromImage("Digits.png", 4, 4, '0', widths_);
    EXPECT_TRUE(BitmapFontLoadLog::Entries().empty());
    BitmapFontLoadLog::SetCollecting(true);
    font.LoadFromImage("Digits.png", 4, 4, '0', widths_);
    EXPECT_EQ(BitmapFontLoadLog::Entries().size(), 1u);
    // No new load follows, so the empty list below shows that switching off drops the entry kept a
    // moment ago.
    BitmapFontLoadLog::SetCollecting(false);
    EXPECT_TRUE(BitmapFontLoadLog::Entries().empty());
}

TEST_F(BitmapFontLoadLogTest, TheSameLoadIsKeptOnceAndTheListStopsGrowingAtItsBound) {
    BitmapFontLoadLog::SetCollecting(true);
    VarnixBitmapFont font;
    for (int i = 0; i < 3; ++i)
        font.LoadFromImage("Digits.png", 4, 4, '0', widths_); // one line, one table
    // Three equal loads in the loop make one entry. This one has two columns instead of four and
    // stands on another line, so it makes the second.
    font.LoadFromImage("Digits.png", 4, 2, '0', widths_);     // another table
    EXPECT_EQ(BitmapFontLoadLog::Entries().size(), 2u);

    const size_t more = 10;
    for (size_t i = 0; i < BitmapFontLoadLog::MaxEntries + more; ++i) {
        // Each entry differs from the others in its line number, so none is taken for a repeat and
        // only the bound can refuse it.
        BitmapFontLoadLog::Entry entry;
        entry.callerFile = "Loads.cpp";
        entry.callerLine = static_cast<int>(i);
        BitmapFontLoadLog::Add(entry);
    }
    EXPECT_EQ(BitmapFontLoadLog::Entries().size(), BitmapFontLoadLog::MaxEntries);
    // Two places were already taken, so of MaxEntries + 10 new entries only MaxEntries - 2 fit and
    // 12 are dropped.
    EXPECT_EQ(BitmapFontLoadLog::Dropped(), more + 2);
    EXPECT_EQ(BitmapFontLoadLog::Entries().back().callerLine, static_cast<int>(BitmapFontLoadLog::MaxEntries) - 3);
}

} // namespace
