// Every bitmap font the game loads has a glyph for each of its characters on the stand-ins alone.
//
// The fonts are found by recording the loads (the font loader keeps each load's caller, file and
// line, and the glyph table it was given: engine/BitmapFontLoadLog.h) while every screen the game
// factory builds is built and loaded without a window, and while the game shell starts up with what
// it builds around the screens. Every call to a font loader written in the game's source must be
// among the recorded callers, so a font added anywhere fails here until it is reached.
//
// Each font is then loaded again as the game loads it, from its stand-in (the picture the stand-in
// tool draws from its manifest line, or the font file and sheet it makes for a "font" line) with the
// caller's own table, and each character's glyph is cut from the sheet as the text areas cut it. A
// glyph must show (some pixels at least half opaque), have a shape (not all of them that opaque, nor
// all of one opacity: drawn in a text's colour such a glyph is a flat block), and differ from every
// other character's glyph. A font whose picture or file no manifest lists fails.
#include "app/GameFactory.h"
#include "app/GameFactoryTable.h"
#include "app/GameScreens.h"
#include "app/GameShell.h"
#include "engine/BitmapFontLoadLog.h"
#include "engine/RecordingDrawManager.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixButton.h"
#include "engine/VarnixGameClass.h"
#include "engine/VarnixImage.h"
#include "engine/VarnixSample.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/TestSoundDevice.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInPictures.h"
#include "support/TempGameRoot.h"
#include "tools/StandInAssets/StandInAssetGenerator.h"
#include "tools/StandInAssets/StandInFonts.h"
#include "tools/StandInAssets/StandInManifest.h"
#include "tools/StandInAssets/StandInTextRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Load = BitmapFontLoadLog::Entry;
using Source = BitmapFontLoadLog::Source;

// The folders of the game's own code (the tests, the tools and the benchmarks are not the game).
const char* const GameSourceFolders[] = {"app",      "avatar",   "engine", "frontend", "launcher",
                                         "machines", "platform", "poker",  "progress", "slots"};
// The loader itself, whose own calls between its loads are not loads of a font.
const char* const LoaderFiles[] = {"engine/VarnixBitmapFont.h", "engine/VarnixBitmapFont.cpp"};

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// A name as the manifests spell paths: "/" separators, no "./" or "../" in front, any letter case.
std::string PathKey(std::string name) {
    std::replace(name.begin(), name.end(), '\\', '/');
    for (;;) {
        if (name.rfind("../", 0) == 0)
            name.erase(0, 3);
        else if (name.rfind("./", 0) == 0)
            name.erase(0, 2);
        else
            break;
    }
    return Lower(name);
}

// "file:line" of a call in the source tree, the file relative to it.
std::string Site(const std::string& file, int line) {
    return file + ":" + std::to_string(line);
}

// Every line of the game's source that calls a font loader.
std::set<std::string> LoaderCallsInSource() {
    namespace fs = std::filesystem;
    const std::regex call(R"(\b(LoadFromImage|LoadFromSheet|LoadDescriptionFile|LoadIniFile)\s*\()");
    const std::string root = VARNIX_SOURCE_DIR;
    std::set<std::string> sites;
    for (const char* folder : GameSourceFolders) {
        const fs::path top = fs::path(root) / folder;
        if (!fs::is_directory(top)) continue;
        for (const fs::directory_entry& file : fs::recursive_directory_iterator(top)) {
            const std::string ext = file.path().extension().string();
            if (!file.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            const std::string relative = fs::relative(file.path(), root).generic_string();
            if (std::find(std::begin(LoaderFiles), std::end(LoaderFiles), relative) != std::end(LoaderFiles)) continue;
            std::ifstream in(file.path());
            std::string text;
            int number = 0;
            while (std::getline(in, text)) {
                ++number;
                const size_t first = text.find_first_not_of(" \t");
                if (first != std::string::npos && text.compare(first, 2, "//") == 0) continue;
                if (std::regex_search(text, call)) sites.insert(Site(relative, number));
            }
        }
    }
    return sites;
}

// The source-tree file a recorded caller names (the compiler may have been handed an absolute path or
// one relative to the build folder), or "" when it is none of the game's.
std::string SourceFileOf(const std::string& callerFile, const std::set<std::string>& files) {
    const std::string path = PathKey(callerFile);
    for (const std::string& file : files) {
        const std::string key = Lower(file);
        if (path == key || (path.size() > key.size() && path.compare(path.size() - key.size(), key.size(), key) == 0 &&
                            path[path.size() - key.size() - 1] == '/'))
            return file;
    }
    return std::string();
}

// Builds every screen of the game factory without a window, loads it fully and shows it a few
// frames, recording the fonts loaded on the way.
std::vector<Load> RecordFontLoads(std::vector<std::string>& screens) {
    BitmapFontLoadLog::SetCollecting(true);
    GameScreens::RegisterGameScreens();
    std::vector<int32_t> ids;
    for (size_t i = 0; i < kGameFactoryTableSize; ++i)
        ids.push_back(kGameFactoryTable[i].gameId);
    SetDeveloperGameFactoryEntriesOn(true);
    for (size_t i = 0; i < kDeveloperGameFactoryTableSize; ++i)
        ids.push_back(kDeveloperGameFactoryTable[i].gameId);
    for (int32_t id : ids) {
        HeadlessMachineDriver driver(HeadlessOptions::Drawn());
        driver.Draw().UseStandIns(StandInPictures());
        std::unique_ptr<VarnixGameClass> game = GameFactory::CreateGame(id, &driver.Host(), nullptr, nullptr, nullptr);
        if (!game) continue;
        const GameFactoryEntry* entry = FindGameFactoryEntry(id);
        screens.push_back(entry ? entry->className : std::to_string(id));
        game->Create();
        game->LoadSounds();
        driver.Host().SetCurrentGame(game.get());
        for (int i = 0; i < 400 && game->GetLoadProgress() < 100; ++i) {
            Platform::AdvanceTestClock(16);
            driver.Draw().BeginFrame();
            game->LoadStep();
        }
        for (int i = 0; i < 10; ++i) {
            Platform::AdvanceTestClock(33);
            driver.Draw().BeginFrame();
            game->UpdateFrame(0.033f);
            game->Draw();
        }
        game->PrepareToLeave();
        game->Shutdown();
        driver.Host().SetCurrentGame(nullptr);
    }
    SetDeveloperGameFactoryEntriesOn(false);
    GameScreens::UnregisterGameScreens();
    // What the shell builds around the screens: the drop-down menu, the achievements viewer, the
    // music player, the downloads menu.
    {
        TempGameRoot root;
        RecordingDrawManager draw;
        draw.UseStandIns(StandInPictures());
        const Platform::LogSink oldSink = Platform::SetLogSink([](const std::string&) {});
        Platform::SetTestClock(50000);
        StartAudioOn(std::make_unique<Platform::TestSoundDevice>());
        GameShell shell(nullptr, nullptr, nullptr);
        shell.StartUp(nullptr);
        for (int i = 0; i < 10; ++i) {
            Platform::AdvanceTestClock(16);
            shell.FrameStarted(0.016f);
            shell.FrameEnded();
        }
        shell.ShutDown();
        StopAudio();
        Platform::ClearTestClock();
        Platform::SetLogSink(oldSink);
    }
    // A button's own caption.
    VarnixButton().SetLabel("OK");
    std::vector<Load> loads = BitmapFontLoadLog::Entries();
    EXPECT_EQ(BitmapFontLoadLog::Dropped(), 0u);
    BitmapFontLoadLog::SetCollecting(false);
    return loads;
}

// The manifests' entries of the source tree by path key (the first listing of a path wins, as the
// stand-in tool makes it).
class Manifests {
public:
    Manifests() {
        StandInManifest manifest;
        const std::string source = VARNIX_SOURCE_DIR;
        for (const std::string& name : StandInManifest::FindManifestFiles(source))
            manifest.ParseFile(source + "/" + name, name);
        manifest.ResolveInkSets();
        for (const StandInManifestError& error : manifest.Errors())
            errors_.push_back(error.Text());
        for (const StandInAssetEntry& entry : manifest.Entries())
            byPath_.emplace(PathKey(entry.path), entry);
    }
    // By path, or the first entry (in path order) whose path ends with "/" + the name, as the game's
    // resource folders find a file by its name below them.
    const StandInAssetEntry* Find(const std::string& name) const {
        const std::string key = PathKey(name);
        const auto exact = byPath_.find(key);
        if (exact != byPath_.end()) return &exact->second;
        for (const auto& [path, entry] : byPath_)
            if (path.size() > key.size() && path.compare(path.size() - key.size(), key.size(), key) == 0 &&
                path[path.size() - key.size() - 1] == '/')
                return &entry;
        return nullptr;
    }
    const std::vector<std::string>& Errors() const { return errors_; }

private:
    std::map<std::string, StandInAssetEntry> byPath_;
    std::vector<std::string> errors_;
};

VarnixImage ToImage(const StandInCanvas& canvas) {
    VarnixImage image(canvas.Width(), canvas.Height(), VarnixPixelFormat::RGBA8);
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x) {
            const StandInRgba c = canvas.Get(x, y);
            image.SetPixel(x, y, VarnixColour8{c.r, c.g, c.b, c.a});
        }
    return image;
}

// What is wrong with one font's glyphs on its stand-in, one line per fault ("" when nothing).
struct GlyphReport {
    int glyphs = 0;
    std::vector<std::string> faults;
};

std::string CharacterName(char c) {
    if (c > 32 && c < 127) return std::string("'") + c + "'";
    return "code " + std::to_string(static_cast<int>(static_cast<unsigned char>(c)));
}

// A pixel at least this opaque shows; a glyph none of whose pixels does is blank, one all of whose
// pixels do covers its whole cell (in a text's colour, a block).
constexpr int ShowingAlpha = 128;

// The glyphs of a loaded font: each character with a width (the space, meant to show nothing, aside).
GlyphReport CheckGlyphs(const VarnixBitmapFont& font) {
    GlyphReport report;
    const VarnixImage& sheet = font.GetGlyphSheet();
    std::map<std::vector<uint8_t>, char> seen; // a glyph's size and pixels, and the first character drawn so
    std::vector<std::string> blank, solid;
    std::map<char, std::vector<char>> sameAs;
    for (int i = 0; i < font.GetGlyphCount(); ++i) {
        const char c = static_cast<char>(font.GetFirstCharacter() + i);
        if (c == ' ' || font.GetGlyphWidth(c) <= 0) continue;
        ++report.glyphs;
        const VarnixGlyphRect rect = font.GetGlyphRect(c);
        std::vector<uint8_t> pixels = {
            static_cast<uint8_t>(rect.Width() & 0xFF), static_cast<uint8_t>(rect.Width() >> 8),
            static_cast<uint8_t>(rect.Height() & 0xFF), static_cast<uint8_t>(rect.Height() >> 8)};
        int leastAlpha = 256, mostAlpha = -1;
        for (int y = std::max(rect.top, 0); y < std::min(rect.bottom, sheet.GetHeight()); ++y)
            for (int x = std::max(rect.left, 0); x < std::min(rect.right, sheet.GetWidth()); ++x) {
                const VarnixColour8 p = sheet.GetPixel(x, y);
                pixels.insert(pixels.end(), {p.r, p.g, p.b, p.a});
                leastAlpha = std::min<int>(leastAlpha, p.a);
                mostAlpha = std::max<int>(mostAlpha, p.a);
            }
        if (mostAlpha < ShowingAlpha) {
            blank.push_back(CharacterName(c));
            continue;
        }
        if (leastAlpha >= ShowingAlpha || leastAlpha == mostAlpha) solid.push_back(CharacterName(c));
        const auto [it, added] = seen.emplace(std::move(pixels), c);
        if (!added) sameAs[it->second].push_back(c);
    }
    auto list = [](const std::vector<std::string>& names) {
        std::string text;
        for (const std::string& name : names)
            text += (text.empty() ? "" : " ") + name;
        return text;
    };
    if (!blank.empty()) report.faults.push_back("blank: " + list(blank));
    if (!solid.empty()) report.faults.push_back("solid (a flat block across the glyph): " + list(solid));
    for (const auto& [first, others] : sameAs) {
        std::vector<std::string> names = {CharacterName(first)};
        for (char c : others)
            names.push_back(CharacterName(c));
        report.faults.push_back("the same glyph: " + list(names));
    }
    return report;
}

class StandInFontGlyphsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { loads_ = RecordFontLoads(screens_); }
    static void TearDownTestSuite() {
        loads_.clear();
        screens_.clear();
    }

    static inline std::vector<Load> loads_;
    static inline std::vector<std::string> screens_;
};

} // namespace

TEST_F(StandInFontGlyphsTest, EveryFontLoaderCallInTheGameIsReachedByBuildingTheScreens) {
    const std::set<std::string> calls = LoaderCallsInSource();
    ASSERT_GE(calls.size(), 100u) << "the scan found the loader calls";
    std::set<std::string> files;
    for (const std::string& site : calls)
        files.insert(site.substr(0, site.rfind(':')));
    std::set<std::string> reached;
    for (const Load& load : loads_) {
        const std::string file = SourceFileOf(load.callerFile, files);
        if (!file.empty()) reached.insert(Site(file, load.callerLine));
    }
    for (const std::string& site : calls)
        EXPECT_EQ(reached.count(site), 1u) << "no font was loaded through the call at " << site;
    for (const std::string& site : reached)
        EXPECT_EQ(calls.count(site), 1u) << "a font loaded from " << site << ", which the scan does not list";
    std::printf("[ fonts    ] %zu screens built, %zu loader calls in the source, %zu reached\n", screens_.size(),
                calls.size(), reached.size());
}

TEST_F(StandInFontGlyphsTest, EveryFontLoadedHasADistinctGlyphForEachCharacterOnItsStandIn) {
    const Manifests manifests;
    for (const std::string& error : manifests.Errors())
        ADD_FAILURE() << error;
    ASSERT_FALSE(loads_.empty());
    StandInAssetGenerator generator;
    StandInTextRenderer text;
    ASSERT_TRUE(text.IsOpen()) << text.Error();
    TempGameRoot root;
    RecordingDrawManager draw; // the font reads its sheet through the draw manager
    std::set<std::string> added;
    // Each font (its file and table) once, whichever caller loaded it.
    std::map<std::string, std::string> checked;
    int fonts = 0, fromPictures = 0, glyphs = 0, faulty = 0;
    for (const Load& load : loads_) {
        std::ostringstream key;
        key << static_cast<int>(load.source) << '|' << PathKey(load.name) << '|' << load.glyphCount << '|'
            << load.columns << '|' << static_cast<int>(load.firstCharacter);
        for (int w : load.widths)
            key << ',' << w;
        const std::string where =
            load.name + " (loaded at " + load.callerFile + ":" + std::to_string(load.callerLine) + ")";
        if (!checked.emplace(key.str(), where).second) continue;
        SCOPED_TRACE(where);
        VarnixBitmapFont font;
        if (load.source == Source::Sheet) {
            ADD_FAILURE() << "a font cut from a sheet in memory, which no manifest can stand in for";
            continue;
        }
        const StandInAssetEntry* entry = manifests.Find(load.name);
        if (entry == nullptr) {
            ADD_FAILURE() << "no manifest lists the font's " << (load.source == Source::Image ? "picture" : "file");
            continue;
        }
        if (load.source == Source::Image) {
            if (entry->kind != StandInAssetKind::Image) {
                ADD_FAILURE() << entry->Where() << " lists it, not as an image";
                continue;
            }
            if (added.insert(PathKey(load.name)).second)
                draw.AddImageFile(load.name, ToImage(generator.DrawImage(*entry)));
            if (!font.LoadFromImage(load.name, load.glyphCount, load.columns, load.firstCharacter,
                                    load.widths.data())) {
                ADD_FAILURE() << "the font does not load from its stand-in " << entry->Where();
                continue;
            }
        } else {
            if (entry->kind != StandInAssetKind::Font) {
                ADD_FAILURE() << entry->Where() << " lists it, not as a font";
                continue;
            }
            StandInFonts::FontFiles files;
            std::string error;
            if (!StandInFonts::MakeFont(entry->path, entry->cellWidth, entry->cellHeight, entry->size, text, files,
                                        error)) {
                ADD_FAILURE() << entry->Where() << ": " << error;
                continue;
            }
            // Sheets of fonts in different folders may share a name: each font reads its own.
            draw.RemoveImageFile(files.sheetName);
            draw.AddImageFile(files.sheetName, ToImage(files.sheet));
            const std::string file =
                root.Path(std::to_string(fonts) + std::filesystem::path(entry->path).extension().string());
            std::ofstream(file, std::ios::binary) << files.fontText;
            const bool loaded =
                load.source == Source::IniFile ? font.LoadIniFile(file) : font.LoadDescriptionFile(file);
            if (!loaded) {
                ADD_FAILURE() << "the font does not load from its stand-in " << entry->Where();
                continue;
            }
        }
        ++fonts;
        if (load.source == Source::Image) ++fromPictures;
        const GlyphReport report = CheckGlyphs(font);
        glyphs += report.glyphs;
        EXPECT_GT(report.glyphs, 0) << "a font without a character";
        if (!report.faults.empty()) ++faulty;
        for (const std::string& fault : report.faults)
            ADD_FAILURE() << entry->Where() << ": " << fault;
    }
    std::printf(
        "[ fonts    ] %d fonts (%d cut from a picture, %d from a font file), %d glyphs checked, %d with faults\n",
        fonts, fromPictures, fonts - fromPictures, glyphs, faulty);
}
