// The video engine's meters read on every machine's stand-in art. Each registered machine built on
// the video engine is loaded and drawn on its reel screen without a window, its pictures at their
// stand-ins' sizes (from the "*.assets" manifests, read as the stand-in tool reads them, ink sets
// and all). Under each of its five meters the last opaque picture drawn before the meter's number
// is drawn as the stand-in tool draws it, and the pixels under the meter must give the number, in
// either money world's colour, a contrast of at least 3:1: the middle one of the pixels'
// luminances, as the developers' text check takes a text's ratio.
#include "app/GameFactory.h"
#include "app/GameFactoryTable.h"
#include "app/MachineRegistrations.h"
#include "app/TextContrastCheck.h"
#include "engine/RecordingDrawManager.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"
#include "slots/common/SlotMachineBase.h"
#include "slots/video/VideoSlotDenominations.h"
#include "slots/video/VideoSlotMachine.h"
#include "slots/video/VideoSlotPaylineTables.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/QuadGeometry.h"
#include "tools/StandInAssets/StandInAssetGenerator.h"
#include "tools/StandInAssets/StandInManifest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int MeterCount = 5;
constexpr const char* MeterNames[MeterCount] = {"credits", "win", "lines", "bet per line", "total bet"};
constexpr double LeastRatio = TextContrastCheck::LeastRatio;

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// A texture name as the manifests spell paths: "/" separators, no "../../", any letter case.
std::string PathKey(std::string name) {
    std::replace(name.begin(), name.end(), '\\', '/');
    while (name.rfind("../", 0) == 0)
        name.erase(0, 3);
    return Lower(name);
}

// Every picture of the source tree's manifests, read together as the stand-in tool reads them
// (so the ink sets are resolved); the first listing of a path wins, as in the tool.
class Pictures {
public:
    Pictures() {
        StandInManifest manifest;
        for (const std::string& name : StandInManifest::FindManifestFiles(VARNIX_SOURCE_DIR))
            manifest.ParseFile(std::string(VARNIX_SOURCE_DIR) + "/" + name, name);
        manifest.ResolveInkSets();
        for (const StandInManifestError& error : manifest.Errors())
            errors_.push_back(error.Text());
        for (const StandInAssetEntry& entry : manifest.Entries())
            if (entry.kind == StandInAssetKind::Image || entry.kind == StandInAssetKind::Trace)
                byPath_.emplace(PathKey(entry.path), entry);
    }
    // By path, or the first picture (in path order) whose path ends with "/" + the name, as the
    // game's resource location finds a texture.
    const StandInAssetEntry* Find(const std::string& texture) const {
        const std::string key = PathKey(texture);
        const auto exact = byPath_.find(key);
        if (exact != byPath_.end()) return &exact->second;
        for (const auto& [path, entry] : byPath_)
            if (path.size() > key.size() && path.compare(path.size() - key.size(), key.size(), key) == 0 &&
                path[path.size() - key.size() - 1] == '/')
                return &entry;
        return nullptr;
    }
    const std::map<std::string, StandInAssetEntry>& All() const { return byPath_; }
    const std::vector<std::string>& Errors() const { return errors_; }

private:
    std::map<std::string, StandInAssetEntry> byPath_;
    std::vector<std::string> errors_;
};

const Pictures& AllPictures() {
    static const Pictures pictures;
    return pictures;
}

struct Box {
    float x = 0, y = 0, w = 0, h = 0;
};

std::string Describe(const Box& b) {
    char text[64];
    std::snprintf(text, sizeof text, "%.0f,%.0f,%.0f,%.0f", b.x, b.y, b.w, b.h);
    return text;
}

// A picture painted opaque where the quad lies: an image that is neither clear nor cut down to an
// element elsewhere (traces are a thin line).
bool PaintsOver(const Varnix2DQuad& quad, const Box& meter) {
    if (quad.alpha < 0.5f) return false;
    const StandInAssetEntry* entry = AllPictures().Find(quad.textureName);
    if (!entry || entry->kind != StandInAssetKind::Image || entry->clear || entry->width <= 0) return false;
    const QuadScreenRect r = ScreenRectOf(quad);
    const float cx = (meter.x + meter.w / 2.0f) / PixelBasisWidth, cy = (meter.y + meter.h / 2.0f) / PixelBasisHeight;
    if (cx < r.x || cx >= r.x + r.w || cy < r.y || cy >= r.y + r.h) return false;
    if (!entry->hasArea) return true;
    const QuadUv uv = UvOf(quad);
    const float px = (uv.uLeft + (cx - r.x) / r.w * (uv.uRight - uv.uLeft)) * static_cast<float>(entry->width);
    const float py = (uv.vTop + (cy - r.y) / r.h * (uv.vBottom - uv.vTop)) * static_cast<float>(entry->height);
    const StandInBox& a = entry->area;
    return px >= static_cast<float>(a.x) && px < static_cast<float>(a.x + a.width) && py >= static_cast<float>(a.y) &&
           py < static_cast<float>(a.y + a.height);
}

struct MeterUnder {
    Box meter;
    bool drawn = false;
    std::string picture; // the texture under it ("" when none)
    Varnix2DQuad quad;
};

struct DrawnMachine {
    std::string name;
    bool video = false;
    bool loaded = false;
    MeterUnder meters[MeterCount];
    // The plates shown in place of the reel plate in free spins or a feature on the reels (none
    // when the reel plate stays): drawn centred on the screen at their own size, under the same
    // meters.
    std::vector<std::string> freeSpinPlates;
};

// Plates a machine draws in place of its reel plate by its own hand, under the engine's meters,
// rather than through the engine's free-spin plate: in free spins (one a round kind or a venue
// where the machine has several), in its in-game bonus's spins, in its feature on the reels.
const std::map<std::string, std::vector<std::string>> OwnFreeSpinPlates = {
    {"VideoSlotVessmark", {"Downloads07/Vessmark/Gfx/FreeMode/FreeReelPlate.jpg"}},
    {"VideoSlotTharkell",
     {"Downloads/Downloads08/Tharkell/Gfx/Reelplate/ReelplateBonus1.jpg",
      "Downloads/Downloads08/Tharkell/Gfx/Reelplate/ReelplateBonus2.jpg",
      "Downloads/Downloads08/Tharkell/Gfx/Reelplate/ReelplateBonus3.jpg"}},
    {"VideoSlotBastrel",
     {"Downloads10/Bastrel/Gfx/BonusReelPlate1Bar.png", "Downloads10/Bastrel/Gfx/BonusReelPlate2Club.png",
      "Downloads10/Bastrel/Gfx/BonusReelPlate3Auditorium.png", "Downloads10/Bastrel/Gfx/BonusReelPlate4Arena.png"}},
    {"VideoSlotCalloquinRemastered", {"Downloads08/Calloquin/Gfx/ReelplateBonus.jpg"}},
    {"VideoSlotDessimer", {"Downloads/Downloads08/Dessimer/Gfx/ReelplateFreeSpin.jpg"}},
    {"VideoSlotHaverelRemastered", {"Downloads/Downloads08/Haverel/Gfx/Bonus/FreeSpinReelPlate.png"}},
    {"VideoSlotPivarne", {"Downloads08/Pivarne/Gfx/FreeSpinReelPlate.png"}},
    {"VideoSlotVozovera", {"Downloads08/Vozovera/Gfx/ReelPlate/VozoveraSlotCaseFreeSpins.jpg"}},
    {"VideoSlotWistrove", {"Downloads/Downloads08/Wistrove/Gfx/Reelplate/ReelplateBonus.jpg"}}};

DrawnMachine DrawMachine(int32_t id) {
    DrawnMachine out;
    const GameFactoryEntry* factory = FindGameFactoryEntry(id);
    out.name = factory ? factory->className : std::to_string(id);
    HeadlessMachineDriver driver(HeadlessOptions::Drawn());
    RecordingDrawManager& draw = driver.Draw();
    for (const auto& [path, entry] : AllPictures().All())
        draw.AddImageFile(entry.path, entry.width, entry.height, VarnixPixelFormat::Other);
    std::unique_ptr<VarnixGameClass> game = GameFactory::CreateGame(id, &driver.Host(), nullptr, nullptr, nullptr);
    auto* machine = dynamic_cast<VideoSlotMachine*>(game.get());
    if (!machine) return out;
    out.video = true;
    machine->Create();
    machine->LoadSounds();
    driver.Host().SetCurrentGame(machine);
    for (int i = 0; i < 200 && machine->GetLoadProgress() < 100; ++i) {
        Platform::AdvanceTestClock(16);
        draw.BeginFrame();
        machine->LoadStep();
    }
    out.loaded = machine->GetLoadProgress() >= 100;
    machine->SetAmountText("20");
    machine->DoCommand(CommandInsertMoney);
    for (int i = 0; i < 60; ++i) {
        Platform::AdvanceTestClock(33);
        draw.BeginFrame();
        machine->UpdateFrame(0.033f);
        machine->Draw();
    }
    const std::vector<Varnix2DQuad> quads = draw.GetQuads();
    int meter = 0;
    for (VarnixInputListener* child : machine->GetChildren()) {
        auto* area = dynamic_cast<VarnixTextArea*>(child);
        if (!area || meter >= MeterCount) continue;
        MeterUnder& m = out.meters[meter++];
        const VarnixRect r = area->GetRect();
        m.meter = {r.x * PixelBasisWidth, r.y * PixelBasisHeight, r.width * PixelBasisWidth,
                   r.height * PixelBasisHeight};
        size_t number = quads.size();
        for (size_t q = 0; q < quads.size(); ++q)
            if (quads[q].textureName == area->GetTextureName()) {
                number = q;
                break;
            }
        m.drawn = number < quads.size();
        for (size_t q = number; q-- > 0;)
            if (PaintsOver(quads[q], m.meter)) {
                m.picture = quads[q].textureName;
                m.quad = quads[q];
                break;
            }
    }
    const std::string enginePlate = machine->GetFreeSpinReelPlateName();
    if (!enginePlate.empty()) out.freeSpinPlates.push_back(enginePlate);
    const auto own = OwnFreeSpinPlates.find(out.name);
    if (own != OwnFreeSpinPlates.end()) out.freeSpinPlates = own->second;
    machine->PrepareToLeave();
    machine->Shutdown();
    driver.Host().SetCurrentGame(nullptr);
    return out;
}

// A picture drawn centred on the screen at its own size, as a free-spin plate is.
Varnix2DQuad CentredQuad(const StandInAssetEntry& entry) {
    Varnix2DQuad quad;
    const float w = static_cast<float>(entry.width) / PixelBasisWidth,
                h = static_cast<float>(entry.height) / PixelBasisHeight;
    const float left = (1.0f - w) / 2.0f, top = (1.0f - h) / 2.0f;
    const float xs[4] = {left, left + w, left, left + w}, ys[4] = {top, top, top + h, top + h};
    const int corners[4] = {Varnix2DCornerTopLeft, Varnix2DCornerTopRight, Varnix2DCornerBottomLeft,
                            Varnix2DCornerBottomRight};
    for (int i = 0; i < 4; ++i) {
        quad.positions[corners[i]][0] = xs[i] * 2.0f - 1.0f;
        quad.positions[corners[i]][1] = 1.0f - ys[i] * 2.0f;
        quad.uvs[corners[i]][0] = i % 2 == 0 ? 0.0f : 1.0f;
        quad.uvs[corners[i]][1] = i < 2 ? 0.0f : 1.0f;
    }
    return quad;
}

// The middle luminance of the opaque stand-in pixels under the meter, or -1 when none is opaque.
double MiddleLuminanceUnder(const StandInCanvas& canvas, const StandInAssetEntry& entry, const Varnix2DQuad& quad,
                            const Box& meter) {
    const QuadScreenRect r = ScreenRectOf(quad);
    const QuadUv uv = UvOf(quad);
    std::vector<double> luminances;
    for (int y = static_cast<int>(meter.y); y < static_cast<int>(meter.y + meter.h); ++y)
        for (int x = static_cast<int>(meter.x); x < static_cast<int>(meter.x + meter.w); ++x) {
            const float sx = (static_cast<float>(x) + 0.5f) / PixelBasisWidth;
            const float sy = (static_cast<float>(y) + 0.5f) / PixelBasisHeight;
            const float u = uv.uLeft + (sx - r.x) / r.w * (uv.uRight - uv.uLeft);
            const float v = uv.vTop + (sy - r.y) / r.h * (uv.vBottom - uv.vTop);
            const int px = static_cast<int>(std::floor(u * static_cast<float>(entry.width)));
            const int py = static_cast<int>(std::floor(v * static_cast<float>(entry.height)));
            if (px < 0 || py < 0 || px >= canvas.Width() || py >= canvas.Height()) continue;
            const StandInRgba c = canvas.Get(px, py);
            if (c.a < 128) continue;
            luminances.push_back(TextContrastCheck::Luminance(c.r, c.g, c.b));
        }
    if (luminances.empty()) return -1.0;
    std::nth_element(luminances.begin(), luminances.begin() + static_cast<long>(luminances.size() / 2),
                     luminances.end());
    return luminances[luminances.size() / 2];
}

class StandInMeterInkTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        MachineRegistrations::RegisterMachines();
        for (int32_t id : MachineRegistrations::RegisteredMachineIds()) {
            DrawnMachine m = DrawMachine(id);
            if (m.video) machines_.push_back(m);
        }
        MachineRegistrations::UnregisterMachines();
    }
    static void TearDownTestSuite() { machines_.clear(); }

    static inline std::vector<DrawnMachine> machines_;
};

// The contrast of the meter's number in either world's colour on the stand-in of `entry` drawn as `quad`.
void ExpectMeterReads(const StandInCanvas& canvas, const StandInAssetEntry& entry, const Varnix2DQuad& quad,
                      const Box& meter, const char* name) {
    const double under = MiddleLuminanceUnder(canvas, entry, quad, meter);
    ASSERT_GE(under, 0.0) << "nothing opaque of " << entry.path << " under the " << name << " meter";
    for (int world = 0; world < 2; ++world) {
        const uint8_t* ink = MoneyWorldColours[world];
        const double ratio =
            TextContrastCheck::ContrastRatio(TextContrastCheck::Luminance(ink[0], ink[1], ink[2]), under);
        EXPECT_GE(ratio, LeastRatio) << "the " << name << " meter at " << Describe(meter) << " in "
                                     << (world == 0 ? "the Real World" : "the Dream World") << "'s colour on "
                                     << entry.path << " (" << entry.Where() << ")";
    }
}

} // namespace

TEST_F(StandInMeterInkTest, EveryVideoMachinesMetersReadOnTheStandInUnderThemInEitherWorldsColour) {
    for (const std::string& error : AllPictures().Errors())
        ADD_FAILURE() << error;
    ASSERT_GE(machines_.size(), 50u) << "video machines drawn";
    StandInAssetGenerator generator;
    std::map<std::string, StandInCanvas> drawn; // each picture drawn once
    auto canvasOf = [&](const StandInAssetEntry& entry) -> const StandInCanvas& {
        auto it = drawn.find(entry.path);
        if (it == drawn.end()) it = drawn.emplace(entry.path, generator.DrawImage(entry)).first;
        return it->second;
    };
    int measured = 0, plates = 0;
    for (const DrawnMachine& m : machines_) {
        SCOPED_TRACE(m.name);
        EXPECT_TRUE(m.loaded);
        for (int i = 0; i < MeterCount; ++i) {
            const MeterUnder& meter = m.meters[i];
            if (!meter.drawn) continue; // the meters' captions test asks for every meter
            ASSERT_FALSE(meter.picture.empty()) << "no picture under the " << MeterNames[i] << " meter";
            const StandInAssetEntry* entry = AllPictures().Find(meter.picture);
            ASSERT_NE(entry, nullptr);
            ExpectMeterReads(canvasOf(*entry), *entry, meter.quad, meter.meter, MeterNames[i]);
            ++measured;
        }
        for (const std::string& name : m.freeSpinPlates) {
            SCOPED_TRACE("free-spin plate " + name);
            const StandInAssetEntry* plate = AllPictures().Find(name);
            ASSERT_NE(plate, nullptr);
            ++plates;
            for (int i = 0; i < MeterCount; ++i)
                if (m.meters[i].drawn)
                    ExpectMeterReads(canvasOf(*plate), *plate, CentredQuad(*plate), m.meters[i].meter, MeterNames[i]);
        }
    }
    EXPECT_GE(measured, static_cast<int>(machines_.size()) * 4);
    EXPECT_GE(plates, 19) << "free-spin plates looked at";
}

namespace {

// Every colour the engine writes on the status line: its status texts (red, the green of what a
// win paid, the feature colour), the scatter colour and every payline's colour.
std::vector<std::array<uint8_t, 3>> StatusLineColours() {
    std::vector<std::array<uint8_t, 3>> colours = {{255, 0, 0}, {0, 255, 0}};
    auto add = [&](const uint8_t c[3]) {
        const std::array<uint8_t, 3> colour{c[0], c[1], c[2]};
        if (std::find(colours.begin(), colours.end(), colour) == colours.end()) colours.push_back(colour);
    };
    add(FeatureFrameColour);
    add(ScatterFrameColour);
    for (const auto& c : PaylineColoursThreeRow)
        add(c);
    for (const auto& c : PaylineColoursFourRow)
        add(c);
    return colours;
}

// The least contrast any of the colours has on a tone of this luminance.
double LeastContrastOn(double tone, const std::vector<std::array<uint8_t, 3>>& colours) {
    double least = 21.0;
    for (const auto& c : colours)
        least = std::min(least, TextContrastCheck::ContrastRatio(TextContrastCheck::Luminance(c[0], c[1], c[2]), tone));
    return least;
}

} // namespace

// The status line (its three texts side by side, 148 to 874 across, 463 to 495 down) lies on one
// bar of one tone on every video machine's reel plate and free-spin plate, and no tone serves the
// colours written there better: the colour that stands out least on it stands out as much as it can
// on any tone. (No tone gives them all 3:1: the darkest line colours want a light bar and the
// yellow line a dark one.)
TEST_F(StandInMeterInkTest, EveryVideoMachinesStatusLineIsOneBarAsGoodAsAnyForItsColours) {
    const std::vector<std::array<uint8_t, 3>> colours = StatusLineColours();
    double best = 0.0;
    for (int step = 0; step <= 1000; ++step)
        best = std::max(best, LeastContrastOn(step / 1000.0, colours));
    StandInAssetGenerator generator;
    std::map<std::string, StandInCanvas> drawn;
    int plates = 0;
    auto expectBar = [&](const StandInAssetEntry& entry, const Varnix2DQuad& quad) {
        auto it = drawn.find(entry.path);
        if (it == drawn.end()) it = drawn.emplace(entry.path, generator.DrawImage(entry)).first;
        const StandInCanvas& canvas = it->second;
        const QuadScreenRect r = ScreenRectOf(quad);
        const QuadUv uv = UvOf(quad);
        std::map<std::array<uint8_t, 3>, int> tones;
        for (int y = 464; y < 494; ++y)
            for (int x = 149; x < 873; ++x) {
                const float sx = (static_cast<float>(x) + 0.5f) / PixelBasisWidth;
                const float sy = (static_cast<float>(y) + 0.5f) / PixelBasisHeight;
                const int px = static_cast<int>(std::floor((uv.uLeft + (sx - r.x) / r.w * (uv.uRight - uv.uLeft)) *
                                                           static_cast<float>(entry.width)));
                const int py = static_cast<int>(std::floor((uv.vTop + (sy - r.y) / r.h * (uv.vBottom - uv.vTop)) *
                                                           static_cast<float>(entry.height)));
                const StandInRgba c = canvas.Get(px, py);
                ++tones[{c.r, c.g, c.b}];
            }
        ASSERT_EQ(tones.size(), 1u) << entry.path << " (" << entry.Where() << "): the status line is not one bar";
        const auto& tone = tones.begin()->first;
        EXPECT_GE(LeastContrastOn(TextContrastCheck::Luminance(tone[0], tone[1], tone[2]), colours), best - 0.05)
            << entry.path << " (" << entry.Where() << ")";
        ++plates;
    };
    for (const DrawnMachine& m : machines_) {
        SCOPED_TRACE(m.name);
        const MeterUnder& credits = m.meters[0];
        if (!credits.drawn || credits.picture.empty()) continue;
        const StandInAssetEntry* plate = AllPictures().Find(credits.picture);
        ASSERT_NE(plate, nullptr);
        expectBar(*plate, credits.quad);
        for (const std::string& name : m.freeSpinPlates) {
            const StandInAssetEntry* freeSpins = AllPictures().Find(name);
            ASSERT_NE(freeSpins, nullptr) << name;
            expectBar(*freeSpins, CentredQuad(*freeSpins));
        }
    }
    EXPECT_GE(plates, static_cast<int>(machines_.size()));
    // Black serves them best: every colour but the six darkest line colours reads on it at 3:1, and
    // no tone leaves fewer of them below 3:1 (the machines' tour lists, not fails, a win text in one
    // of those six line colours for that reason: support/TextCheckLines.h).
    auto belowOn = [&](double tone) {
        int below = 0;
        for (const auto& c : colours)
            below +=
                TextContrastCheck::ContrastRatio(TextContrastCheck::Luminance(c[0], c[1], c[2]), tone) < 3.0 ? 1 : 0;
        return below;
    };
    EXPECT_EQ(belowOn(0.0), 6);
    int fewest = static_cast<int>(colours.size());
    for (int step = 0; step <= 1000; ++step)
        fewest = std::min(fewest, belowOn(step / 1000.0));
    EXPECT_EQ(fewest, 6);
}
