// A win text on a status line reads in every colour a machine's line table gives it. For every
// registered machine of the three reel engines (video, honeycomb, mechanical), each line it plays
// gives its win text ("Line N Paid:..." in the line's colour, and on the honeycomb the "Total
// Paid:..." beside it in the same colour) and the engine's other status texts their colours; each
// text is written as the game writes it (a text area in the engine's meter font, its colour set,
// drawn over what lies under it as the renderer blends it) with the stand-in of the meter font (made
// from its manifest line, as the stand-in tool makes it), on the tone the stand-in tool paints the
// status line's bar on every picture that takes the engine's ink set, and rated as the developers'
// text check rates a text: at least 3:1. The font's rim is what makes the darkest line colours read
// on the black bar: without it, line 17's colour reads below 3:1 there; and no text that read
// without the rim reads below 3:1 with it.
#include "app/GameFactory.h"
#include "app/GameFactoryTable.h"
#include "app/MachineRegistrations.h"
#include "app/TextContrastCheck.h"
#include "engine/RecordingDrawManager.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "slots/hexagon/HexagonSlotCaseScreen.h"
#include "slots/hexagon/HexagonSlotMachine.h"
#include "slots/hexagon/HoneycombTables.h"
#include "slots/mechanical/MechanicalPaylineTables.h"
#include "slots/mechanical/MechanicalSlotCaseScreen.h"
#include "slots/mechanical/MechanicalSlotMachine.h"
#include "slots/video/VideoSlotCaseScreen.h"
#include "slots/video/VideoSlotDenominations.h"
#include "slots/video/VideoSlotMachine.h"
#include "slots/video/VideoSlotPaylineOverlay.h"
#include "slots/video/VideoSlotPaylineTables.h"
#include "slots/video/WinRecord.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "tools/StandInAssets/StandInAssetGenerator.h"
#include "tools/StandInAssets/StandInFonts.h"
#include "tools/StandInAssets/StandInManifest.h"
#include "tools/StandInAssets/StandInTextRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Rgb = std::array<uint8_t, 3>;

constexpr double LeastRatio = TextContrastCheck::LeastRatio;

enum class Engine { Video, Honeycomb, Mechanical };
constexpr Engine Engines[] = {Engine::Video, Engine::Honeycomb, Engine::Mechanical};

const char* NameOf(Engine e) {
    return e == Engine::Video ? "video" : e == Engine::Honeycomb ? "honeycomb" : "mechanical";
}
// The ink set every machine's plate of the engine takes, and its status line's box in it.
const char* InkSetOf(Engine e) {
    return e == Engine::Video       ? "VideoSlotMeters"
           : e == Engine::Honeycomb ? "HexagonSlotMeters"
                                    : "MechanicalSlotMeters";
}
StandInBox StatusBoxOf(Engine e) {
    return e == Engine::Honeycomb ? StandInBox{607, 7, 330, 28} : StandInBox{148, 463, 726, 32};
}
const char* MeterFontOf(Engine e) {
    return e == Engine::Video       ? VideoSlotCaseScreen::MeterFontFile
           : e == Engine::Honeycomb ? HexagonSlotCaseScreen::MeterFontFile
                                    : MechanicalSlotCaseScreen::MeterFontFile;
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// A font file's name as the manifests spell paths: "/" separators, no "../../", any letter case.
std::string PathKey(std::string name) {
    std::replace(name.begin(), name.end(), '\\', '/');
    while (name.rfind("../", 0) == 0)
        name.erase(0, 3);
    return Lower(name);
}

std::string ColourText(const Rgb& c) {
    return std::to_string(c[0]) + "," + std::to_string(c[1]) + "," + std::to_string(c[2]);
}

VarnixColour ColourOf(const Rgb& c) {
    return VarnixColour(c[0] / 255.0f, c[1] / 255.0f, c[2] / 255.0f, 1.0f);
}

Rgb RgbOf(const uint8_t c[3]) {
    return {c[0], c[1], c[2]};
}

// The source tree's manifests as the stand-in tool reads them: every font line, and every picture
// that takes one of the engines' ink sets (by the set's name, as its "inks" line names it).
struct Manifests {
    std::map<std::string, StandInAssetEntry> fonts; // by PathKey
    std::map<Engine, std::vector<StandInAssetEntry>> plates;
    std::vector<std::string> errors;
};

const Manifests& AllManifests() {
    static const Manifests manifests = [] {
        Manifests out;
        StandInManifest manifest;
        for (const std::string& name : StandInManifest::FindManifestFiles(VARNIX_SOURCE_DIR))
            manifest.ParseFile(std::string(VARNIX_SOURCE_DIR) + "/" + name, name);
        // The ink sets' names go once the sets are resolved into the pictures' boxes.
        std::map<std::string, std::vector<std::string>> sets;
        for (const StandInAssetEntry& entry : manifest.Entries())
            if (!entry.inkSetNames.empty()) sets[entry.Where()] = entry.inkSetNames;
        manifest.ResolveInkSets();
        for (const StandInManifestError& error : manifest.Errors())
            out.errors.push_back(error.Text());
        for (const StandInAssetEntry& entry : manifest.Entries()) {
            if (entry.kind == StandInAssetKind::Font) out.fonts.emplace(PathKey(entry.path), entry);
            const auto named = sets.find(entry.Where());
            if (entry.kind != StandInAssetKind::Image || named == sets.end()) continue;
            for (Engine e : Engines)
                if (std::find(named->second.begin(), named->second.end(), InkSetOf(e)) != named->second.end())
                    out.plates[e].push_back(entry);
        }
        return out;
    }();
    return manifests;
}

// The tones the stand-in tool paints under an engine's status line, over every picture that takes
// its ink set (the box's rim of a pixel left out).
std::set<Rgb> BarTones(Engine e) {
    static std::map<Engine, std::set<Rgb>> tones;
    auto it = tones.find(e);
    if (it != tones.end()) return it->second;
    std::set<Rgb>& out = tones[e];
    StandInAssetGenerator generator;
    const StandInBox box = StatusBoxOf(e);
    for (const StandInAssetEntry& plate : AllManifests().plates.at(e)) {
        const StandInCanvas canvas = generator.DrawImage(plate);
        for (int y = box.y + 1; y < box.y + box.height - 1; ++y)
            for (int x = box.x + 1; x < box.x + box.width - 1; ++x) {
                const StandInRgba p = canvas.Get(x, y);
                out.insert({p.r, p.g, p.b});
            }
    }
    return out;
}

// One text a status line shows: where (pixels of the 1024 x 768 basis), how aligned, in which
// colour, and who writes it (for messages).
struct StatusText {
    Engine engine = Engine::Video;
    VarnixRect rect;
    int alignment = TextAlignLeft | TextAlignMiddle;
    Rgb colour{};
    std::string text;
    std::string writer;
    bool lineColour = false; // a win text in its line's colour
};

bool operator<(const StatusText& a, const StatusText& b) {
    return std::make_tuple(static_cast<int>(a.engine), a.rect.x, a.rect.y, a.rect.width, a.rect.height, a.alignment,
                           a.colour, a.text) < std::make_tuple(static_cast<int>(b.engine), b.rect.x, b.rect.y,
                                                               b.rect.width, b.rect.height, b.alignment, b.colour,
                                                               b.text);
}

std::string WinText(int line) {
    return "Line " + std::to_string(line + 1) + " Paid:" + FormatMoney(12345, MoneyFormatUnitsNoSymbol);
}
std::string TotalText() {
    return "Total Paid:" + FormatMoney(12345, MoneyFormatUnitsNoSymbol);
}

// What every registered reel machine writes on its status line in its lines' colours, with its
// engine's other status texts; machines counted by engine, line colours by engine.
struct Census {
    std::vector<StatusText> texts; // each (place, colour, text) once
    std::map<Engine, int> machines;
    std::map<Engine, std::set<Rgb>> lineColours;
};

const Census& MachineCensus() {
    static const Census census = [] {
        Census out;
        std::set<StatusText> seen;
        auto add = [&](const StatusText& t) {
            if (seen.insert(t).second) out.texts.push_back(t);
        };
        const uint8_t red[3] = {255, 0, 0}, green[3] = {0, 255, 0};
        MachineRegistrations::RegisterMachines();
        for (int32_t id : MachineRegistrations::RegisteredMachineIds()) {
            const GameFactoryEntry* factory = FindGameFactoryEntry(id);
            const std::string name = factory ? factory->className : std::to_string(id);
            HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
            std::unique_ptr<VarnixGameClass> game =
                GameFactory::CreateGame(id, &driver.Host(), nullptr, nullptr, nullptr);
            auto text = [&](Engine e, const VarnixRect& rect, int alignment, const uint8_t rgb[3], std::string words,
                            bool lineColour) {
                StatusText t;
                t.engine = e;
                t.rect = rect;
                t.alignment = alignment;
                t.colour = RgbOf(rgb);
                t.text = std::move(words);
                t.writer = name;
                t.lineColour = lineColour;
                add(t);
                if (lineColour) out.lineColours[e].insert(t.colour);
            };
            constexpr int left = TextAlignLeft | TextAlignMiddle, centre = TextAlignCentre | TextAlignMiddle,
                          right = TextAlignRight | TextAlignMiddle;
            if (auto* video = dynamic_cast<VideoSlotMachine*>(game.get())) {
                ++out.machines[Engine::Video];
                const VideoSlotLayout& layout = video->GetLayout();
                for (int line = 0; line < video->GetMaxLines(); ++line) {
                    WinRecord win;
                    win.kind = WinKindPayline;
                    win.line = line;
                    uint8_t rgb[3];
                    if (VideoSlotPaylineOverlay::WinColour(*video, win, rgb))
                        text(Engine::Video, layout.statusTexts[0], left, rgb, WinText(line), true);
                }
                text(Engine::Video, layout.statusTexts[0], left, ScatterFrameColour, "Scatter Paid:500", false);
                text(Engine::Video, layout.statusTexts[0], left, FeatureFrameColour, "Bonus Paid:500", false);
                text(Engine::Video, layout.statusTexts[1], centre, green, TotalText(), false);
                text(Engine::Video, layout.statusTexts[1], centre, red, "Insert Money", false);
                text(Engine::Video, layout.statusTexts[1], centre, FeatureFrameColour, "Free Spins Remaining: 10",
                     false);
            } else if (auto* honeycomb = dynamic_cast<HexagonSlotMachine*>(game.get())) {
                ++out.machines[Engine::Honeycomb];
                const VarnixRect& rect = honeycomb->GetLayout().StatusTextRect;
                const int lines = std::min<int>(honeycomb->GetMaxLines(), Honeycomb::PaylineCount);
                for (int line = 0; line < lines; ++line) {
                    text(Engine::Honeycomb, rect, left, Honeycomb::LineColours[line], WinText(line), true);
                    text(Engine::Honeycomb, rect, right, Honeycomb::LineColours[line], TotalText(), true);
                }
                text(Engine::Honeycomb, rect, right, Honeycomb::ScatterColour, TotalText(), false);
                text(Engine::Honeycomb, rect, centre, red, "Insert Money", false);
                text(Engine::Honeycomb, rect, centre, Honeycomb::FeatureColour, "Free Spins Remaining: 10", false);
            } else if (auto* mechanical = dynamic_cast<MechanicalSlotMachine*>(game.get())) {
                ++out.machines[Engine::Mechanical];
                const MechanicalCaseLayout& layout = mechanical->GetLayout();
                const int lines = std::min<int>(mechanical->GetMaxLines(), MechanicalPaylineTables::LineCount);
                for (int line = 0; line < lines; ++line)
                    text(Engine::Mechanical, layout.StatusLeftRect, left, MechanicalPaylineTables::LineColours[line],
                         WinText(line), true);
                text(Engine::Mechanical, layout.StatusLeftRect, left, MechanicalPaylineTables::ScatterColour,
                     "Scatter Paid:500", false);
                text(Engine::Mechanical, layout.StatusCentreRect, centre, MechanicalPaylineTables::TotalPaidColour,
                     TotalText(), false);
                text(Engine::Mechanical, layout.StatusCentreRect, centre, red, "Insert Money", false);
            }
            game.reset();
        }
        MachineRegistrations::UnregisterMachines();
        return out;
    }();
    return census;
}

// The engine's meter font as the stand-in tool makes it from its manifest line (its rim as the line
// says, or as `rim` says when given), loaded as the game loads it.
class StandInFont {
public:
    StandInFont(Engine e, RecordingDrawManager& draw, int rim = -1) {
        const std::string key = PathKey(MeterFontOf(e));
        const auto it = AllManifests().fonts.find(key);
        if (it == AllManifests().fonts.end()) {
            error_ = "no manifest lists the meter font " + key;
            return;
        }
        const StandInAssetEntry& entry = it->second;
        StandInTextRenderer text;
        if (!text.IsOpen()) {
            error_ = text.Error();
            return;
        }
        StandInFonts::FontFiles files;
        const bool withRim = rim < 0 ? entry.rim : rim != 0;
        if (!StandInFonts::MakeFont(entry.path, entry.cellWidth, entry.cellHeight, entry.size, text, files, error_,
                                    withRim))
            return;
        folder_ = fs::path(::testing::TempDir()) / ("StandInStatusLineInk" + std::to_string(++made_));
        fs::create_directories(folder_);
        const fs::path file = folder_ / fs::path(entry.path).filename();
        std::ofstream(file, std::ios::binary) << files.fontText;
        VarnixImage sheet(files.sheet.Width(), files.sheet.Height(), VarnixPixelFormat::RGBA8);
        for (int y = 0; y < files.sheet.Height(); ++y)
            for (int x = 0; x < files.sheet.Width(); ++x) {
                const StandInRgba p = files.sheet.Get(x, y);
                sheet.SetPixel(x, y, VarnixColour8{p.r, p.g, p.b, p.a});
            }
        draw.RemoveImageFile(files.sheetName);
        draw.AddImageFile(files.sheetName, sheet);
        if (!font_.LoadIniFile(file.string())) error_ = "the game's font reader refused " + file.string();
    }
    ~StandInFont() {
        std::error_code ignored;
        if (!folder_.empty()) fs::remove_all(folder_, ignored);
    }
    VarnixBitmapFont& Font() { return font_; }
    const std::string& Error() const { return error_; }

private:
    static inline int made_ = 0;
    VarnixBitmapFont font_;
    fs::path folder_;
    std::string error_;
};

// The text written as the game writes it: a text area over the rectangle, in the font, its colour
// set, the words set and drawn; its texture laid over a bar of `bar` as the renderer blends it
// (the texture's colour by its alpha over what lies under), and the same bar without it.
struct Written {
    TextContrastCheck::Measure measure;
    int textWidth = 0;
    int areaWidth = 0;
};

Written Write(RecordingDrawManager& draw, VarnixBitmapFont& font, const StatusText& t, const Rgb& bar) {
    Written out;
    VarnixTextArea area;
    area.Create(t.rect.x, t.rect.y, t.rect.width, t.rect.height);
    area.SetFont(&font);
    area.SetTextColour(ColourOf(t.colour));
    area.SetAlignment(t.alignment);
    area.SetText(t.text);
    area.Draw(nullptr);
    const std::string& name = area.GetTextureName();
    const int w = static_cast<int>(draw.GetTextureWidth(name)), h = static_cast<int>(draw.GetTextureHeight(name));
    out.textWidth = font.GetTextWidth(t.text);
    out.areaWidth = w;
    TextContrastCheck::Image with, without;
    with.width = without.width = w;
    with.height = without.height = h;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const VarnixColour8 p = draw.GetTexturePixel(name, x, y);
            const double a = p.a / 255.0;
            for (int c = 0; c < 3; ++c) {
                const uint8_t over = c == 0 ? p.r : c == 1 ? p.g : p.b;
                with.rgba.push_back(static_cast<uint8_t>(std::lround(over * a + bar[c] * (1.0 - a))));
                without.rgba.push_back(bar[c]);
            }
            with.rgba.push_back(255);
            without.rgba.push_back(255);
        }
    out.measure = TextContrastCheck::Compare(with, without, without, with, VarnixRect{0.0f, 0.0f, 1.0f, 1.0f});
    return out;
}

class StandInStatusLineInkTest : public ::testing::Test {
protected:
    // The machines are made, and the bars drawn, before the test's draw manager is: a machine's
    // driver has a draw manager of its own.
    static void SetUpTestSuite() {
        MachineCensus();
        for (Engine e : Engines)
            if (AllManifests().plates.count(e)) BarTones(e);
    }
    void SetUp() override {
        for (const std::string& error : AllManifests().errors)
            ADD_FAILURE() << error;
        StandInTextRenderer text;
        if (!text.IsOpen()) GTEST_SKIP() << text.Error();
    }
    RecordingDrawManager draw_;
};

} // namespace

TEST_F(StandInStatusLineInkTest, EveryMachinesWinTextsReadOnTheStatusBarInEveryLineColour) {
    const Census& census = MachineCensus();
    EXPECT_GE(census.machines.count(Engine::Video) ? census.machines.at(Engine::Video) : 0, 50);
    EXPECT_GE(census.machines.count(Engine::Honeycomb) ? census.machines.at(Engine::Honeycomb) : 0, 1);
    EXPECT_GE(census.machines.count(Engine::Mechanical) ? census.machines.at(Engine::Mechanical) : 0, 1);
    std::map<Engine, std::unique_ptr<StandInFont>> fonts;
    for (Engine e : Engines) {
        fonts[e] = std::make_unique<StandInFont>(e, draw_);
        ASSERT_EQ(fonts[e]->Error(), "") << NameOf(e);
        ASSERT_TRUE(AllManifests().plates.count(e)) << "no picture takes " << InkSetOf(e);
        ASSERT_FALSE(BarTones(e).empty()) << "no picture takes " << InkSetOf(e);
    }
    // The least ratio each line colour reads at, by engine.
    std::map<std::pair<Engine, Rgb>, double> leastOfLine;
    int rated = 0;
    for (const StatusText& t : census.texts)
        for (const Rgb& bar : BarTones(t.engine)) {
            const Written written = Write(draw_, fonts[t.engine]->Font(), t, bar);
            ++rated;
            EXPECT_GE(written.measure.ratio, LeastRatio)
                << NameOf(t.engine) << " (" << t.writer << "): '" << t.text << "' in " << ColourText(t.colour) << " on "
                << ColourText(bar) << " reads at " << written.measure.ratio << ":1 (" << written.measure.letterPixels
                << " letter pixels)";
            EXPECT_LE(written.textWidth, written.areaWidth)
                << NameOf(t.engine) << ": '" << t.text << "' is cut at the end of its text area";
            if (t.lineColour) {
                auto [it, fresh] = leastOfLine.emplace(std::make_pair(t.engine, t.colour), written.measure.ratio);
                if (!fresh) it->second = std::min(it->second, written.measure.ratio);
            }
        }
    size_t lineColours = 0;
    for (Engine e : Engines) {
        const size_t colours = census.lineColours.count(e) ? census.lineColours.at(e).size() : 0;
        lineColours += colours;
        std::cout << "[ status line ] " << NameOf(e) << ": " << (census.machines.count(e) ? census.machines.at(e) : 0)
                  << " machines, " << colours << " line colours\n";
    }
    // The machines play every line of the tables: the darkest colours among them.
    for (Engine e : Engines) {
        ASSERT_TRUE(census.lineColours.count(e)) << NameOf(e);
        EXPECT_TRUE(census.lineColours.at(e).count(RgbOf(Honeycomb::LineColours[4]))) << NameOf(e) << ": line 5";
    }
    EXPECT_TRUE(census.lineColours.at(Engine::Video).count(RgbOf(PaylineColoursThreeRow[16]))) << "line 17";
    EXPECT_TRUE(census.lineColours.at(Engine::Honeycomb).count(RgbOf(Honeycomb::LineColours[16]))) << "line 17";
    EXPECT_GE(census.lineColours.at(Engine::Video).size(), 25u);
    EXPECT_GE(census.lineColours.at(Engine::Honeycomb).size(), 25u);
    EXPECT_GE(census.lineColours.at(Engine::Mechanical).size(), 5u);
    for (const auto& [key, ratio] : leastOfLine)
        if (TextContrastCheck::ContrastRatio(TextContrastCheck::Luminance(key.second[0], key.second[1], key.second[2]),
                                             0.0) < LeastRatio)
            std::cout << "[ status line ] " << NameOf(key.first) << " line colour " << ColourText(key.second)
                      << " (below 3:1 on black alone): " << ratio << ":1\n";
    std::cout << "[ status line ] " << rated << " texts rated, " << lineColours << " line colours\n";
}

// Without its rim the meter font writes line 17's colour (0,5,135) below 3:1 on the black bar, as
// the machines' tours found it: the rim is what makes it read.
TEST_F(StandInStatusLineInkTest, WithoutTheRimTheDarkestLineColourReadsBelowThreeToOne) {
    StandInFont plain(Engine::Video, draw_, 0), rimmed(Engine::Video, draw_, 1);
    ASSERT_EQ(plain.Error(), "");
    ASSERT_EQ(rimmed.Error(), "");
    StatusText t;
    t.rect = VarnixRect{148.0f / PixelBasisWidth, 463.0f / PixelBasisHeight, 242.0f / PixelBasisWidth,
                        32.0f / PixelBasisHeight};
    t.colour = RgbOf(PaylineColoursThreeRow[16]);
    t.text = "Line 17 Paid:500";
    ASSERT_EQ(t.colour, (Rgb{0, 5, 135}));
    for (const Rgb& bar : BarTones(Engine::Video)) {
        const Written without = Write(draw_, plain.Font(), t, bar);
        const Written with = Write(draw_, rimmed.Font(), t, bar);
        EXPECT_GT(without.measure.letterPixels, 50);
        EXPECT_LT(without.measure.ratio, LeastRatio) << "on " << ColourText(bar);
        EXPECT_GE(with.measure.ratio, LeastRatio) << "on " << ColourText(bar);
        std::cout << "[ status line ] line 17 on " << ColourText(bar) << ": " << without.measure.ratio
                  << ":1 without the rim, " << with.measure.ratio << ":1 with it\n";
    }
}

// The rim makes no text in the meter font worse: every colour the engines write in it (the status
// lines' colours, either money world's meter colour, white and yellow texts) that reads at 3:1 on a
// tone without the rim reads so with it, on black, white, greys between and the status bars.
TEST_F(StandInStatusLineInkTest, TheRimLeavesEveryTextThatReadWithoutItReading) {
    StandInFont plain(Engine::Video, draw_, 0), rimmed(Engine::Video, draw_, 1);
    ASSERT_EQ(plain.Error(), "");
    ASSERT_EQ(rimmed.Error(), "");
    std::set<Rgb> colours = {{255, 255, 255}, {255, 255, 0}, RgbOf(MoneyWorldColours[0]), RgbOf(MoneyWorldColours[1])};
    for (const StatusText& t : MachineCensus().texts)
        colours.insert(t.colour);
    std::set<Rgb> tones;
    for (int grey = 0; grey <= 255; grey += 51)
        tones.insert({static_cast<uint8_t>(grey), static_cast<uint8_t>(grey), static_cast<uint8_t>(grey)});
    for (Engine e : Engines)
        for (const Rgb& bar : BarTones(e))
            tones.insert(bar);
    StatusText t;
    t.rect = VarnixRect{289.0f / PixelBasisWidth, 463.0f / PixelBasisHeight, 446.0f / PixelBasisWidth,
                        32.0f / PixelBasisHeight};
    t.alignment = TextAlignCentre | TextAlignMiddle;
    t.text = "Dev Mode: Auto Spin Enabled 1,250";
    int compared = 0, readBefore = 0;
    for (const Rgb& colour : colours)
        for (const Rgb& tone : tones) {
            t.colour = colour;
            const double before = Write(draw_, plain.Font(), t, tone).measure.ratio;
            const double after = Write(draw_, rimmed.Font(), t, tone).measure.ratio;
            ++compared;
            if (before < LeastRatio) continue;
            ++readBefore;
            EXPECT_GE(after, LeastRatio) << ColourText(colour) << " on " << ColourText(tone) << ": " << before
                                         << ":1 without the rim, " << after << ":1 with it";
        }
    EXPECT_GE(colours.size(), 40u);
    EXPECT_GE(tones.size(), 6u);
    EXPECT_GE(readBefore, compared / 3);
}
