// The meters' captions as a player meets them with the stand-in art alone, on every machine of the
// game and on the developers' test machines (and every picture those machines ask for is a stand-in). Each machine is built, loaded and drawn on its reel
// screen without a window, its pictures at their stand-ins' sizes (from the "*.assets" manifests).
// The meters are the machine's own text areas, where its engine made them, so a moved meter moves
// the place its caption must be. Each meter has its caption (a "text" line) on a picture drawn under
// its number, next to it (above, beside or below it, touching no number), and nothing opaque drawn
// later hides the caption or the number. A caption anywhere else on the screen is a stray one. The
// plate a machine shows instead of its reel plate in free spins carries the same captions. The
// case's denomination badge carries its denomination and nothing else.
#include "app/GameFactory.h"
#include "app/GameFactoryTable.h"
#include "app/MachineRegistrations.h"
#include "engine/RecordingDrawManager.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "machines/test/TestHexagonSlotMachine.h"
#include "machines/test/TestMechanicalSlotMachine.h"
#include "machines/test/TestVideoSlotMachine.h"
#include "platform/Clock.h"
#include "slots/common/SlotCaseControls.h"
#include "slots/common/SlotMachineBase.h"
#include "slots/hexagon/HoneycombCaseLayout.h"
#include "slots/mechanical/MechanicalCaseLayout.h"
#include "slots/video/VideoSlotDenominations.h"
#include "slots/video/VideoSlotLayout.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/QuadGeometry.h"
#include "tools/StandInAssets/StandInManifest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// The meters in the order every engine attaches them to the machine, with their captions.
constexpr int MeterCount = 5;
constexpr const char* MeterCaptions[MeterCount] = {"Credits", "Win", "Lines", "Bet per line", "Total bet"};
// How far (basis pixels) a caption may stand from its number.
constexpr float MaxCaptionGap = 6.0f;

// Machines whose reel screen draws no picture of the machine's own under the meters, so nothing can
// carry their captions (none today).
const std::set<std::string> DrawsNoCaseUnderItsMeters = {};

// Plates a machine draws in place of its reel plate in free spins by its own hand rather than
// through the engine's free-spin plate.
const std::map<std::string, std::string> OwnFreeSpinPlates = {
    {"VideoSlotVessmark", "Downloads07/Vessmark/Gfx/FreeMode/FreeReelPlate.jpg"}};

// The seat frames' pictures.
constexpr const char* SeatFrameManifest = "avatar/PlayerFrameClass.assets";

// --- the stand-ins ---------------------------------------------------------------------------------------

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

// Every picture the manifests of the source tree list, by path.
class StandInPictures {
public:
    StandInPictures() {
        for (const std::string& name : StandInManifest::FindManifestFiles(VARNIX_SOURCE_DIR)) {
            StandInManifest manifest;
            manifest.ParseFile(std::string(VARNIX_SOURCE_DIR) + "/" + name, name);
            errors_ += manifest.Errors().size();
            for (const StandInAssetEntry& entry : manifest.Entries())
                if (entry.kind == StandInAssetKind::Image || entry.kind == StandInAssetKind::Trace)
                    byPath_.emplace(PathKey(entry.path), entry);
        }
    }
    // The entry of the picture a texture name loads, as the game's resource location finds it: the
    // path itself, or the first picture (in path order) whose path ends with "/" + the name (a bare
    // name, or a path below some folder: "Dessimer/Gfx/X" in "Downloads/Downloads08/Dessimer/Gfx/X").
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
    const std::multimap<std::string, StandInAssetEntry>& All() const { return byPath_; }
    size_t Errors() const { return errors_; }

private:
    std::multimap<std::string, StandInAssetEntry> byPath_;
    size_t errors_ = 0;
};

const StandInPictures& Pictures() {
    static const StandInPictures pictures;
    return pictures;
}

bool IsMeterCaption(const std::string& words) {
    return std::any_of(std::begin(MeterCaptions), std::end(MeterCaptions),
                       [&](const char* caption) { return Lower(words) == Lower(caption); });
}

// --- boxes in basis pixels -------------------------------------------------------------------------------

struct Box {
    float x = 0, y = 0, w = 0, h = 0;
    float Right() const { return x + w; }
    float Bottom() const { return y + h; }
    float CentreX() const { return x + w / 2.0f; }
    float CentreY() const { return y + h / 2.0f; }
};

std::string Describe(const Box& b) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.0f,%.0f %.0fx%.0f)", b.x, b.y, b.w, b.h);
    return text;
}

Box ToBox(const VarnixRect& r) {
    return {r.x * PixelBasisWidth, r.y * PixelBasisHeight, r.width * PixelBasisWidth, r.height * PixelBasisHeight};
}

// Share an inside (boxes that only touch do not overlap); a tenth of a pixel of slack for the
// round trip through screen units.
bool Overlap(const Box& a, const Box& b) {
    constexpr float slack = 0.1f;
    return a.x < b.Right() - slack && b.x < a.Right() - slack && a.y < b.Bottom() - slack && b.y < a.Bottom() - slack;
}

// The caption stands next to the number: above or below it, centred within its width, or beside
// it, centred within its height, at most MaxCaptionGap away.
bool NextTo(const Box& caption, const Box& number) {
    if (Overlap(caption, number)) return false;
    const float gapX = std::max({0.0f, caption.x - number.Right(), number.x - caption.Right()});
    const float gapY = std::max({0.0f, caption.y - number.Bottom(), number.y - caption.Bottom()});
    const bool aboveOrBelow = gapX == 0.0f && gapY <= MaxCaptionGap && caption.CentreX() >= number.x &&
                              caption.CentreX() <= number.Right();
    const bool beside = gapY == 0.0f && gapX <= MaxCaptionGap && caption.CentreY() >= number.y &&
                        caption.CentreY() <= number.Bottom();
    return aboveOrBelow || beside;
}

// Where a box of a picture (its pixels) lands on the screen when the picture is drawn as `quad`.
Box PlaceOnScreen(const Varnix2DQuad& quad, const StandInAssetEntry& entry, const StandInBox& box) {
    const QuadScreenRect screen = ScreenRectOf(quad);
    const QuadUv uv = UvOf(quad);
    const float du = uv.uRight - uv.uLeft;
    const float dv = uv.vBottom - uv.vTop;
    if (du == 0.0f || dv == 0.0f) return {};
    auto sx = [&](float px) {
        return (screen.x + (px / static_cast<float>(entry.width) - uv.uLeft) / du * screen.w) * PixelBasisWidth;
    };
    auto sy = [&](float py) {
        return (screen.y + (py / static_cast<float>(entry.height) - uv.vTop) / dv * screen.h) * PixelBasisHeight;
    };
    const float x0 = sx(static_cast<float>(box.x)), x1 = sx(static_cast<float>(box.x + box.width));
    const float y0 = sy(static_cast<float>(box.y)), y1 = sy(static_cast<float>(box.y + box.height));
    return {std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)};
}

Box QuadBox(const Varnix2DQuad& quad) {
    const QuadScreenRect r = ScreenRectOf(quad);
    return {r.x * PixelBasisWidth, r.y * PixelBasisHeight, r.w * PixelBasisWidth, r.h * PixelBasisHeight};
}

// Does the picture drawn as `quad` paint opaque over `target`? Traces are a thin line and clear
// pictures only their words; a picture with an element paints the element alone.
// The seat frames are left out: the seat-frame manager sizes them (from a cached copy of the level
// still) and moves them as it pleases; the end-to-end test looks at them on the real screen.
bool PaintsOver(const Varnix2DQuad& quad, const Box& target) {
    if (quad.alpha < 0.5f) return false;
    const StandInAssetEntry* entry = Pictures().Find(quad.textureName);
    if (!entry || entry->kind != StandInAssetKind::Image || entry->clear || entry->width <= 0 || entry->height <= 0 ||
        entry->manifest == SeatFrameManifest)
        return false;
    Box painted = QuadBox(quad);
    if (entry->hasArea) {
        const Box area = PlaceOnScreen(quad, *entry, entry->area);
        const float x0 = std::max(painted.x, area.x), y0 = std::max(painted.y, area.y);
        const float x1 = std::min(painted.Right(), area.Right()), y1 = std::min(painted.Bottom(), area.Bottom());
        if (x1 <= x0 || y1 <= y0) return false;
        painted = {x0, y0, x1 - x0, y1 - y0};
    }
    return Overlap(painted, target);
}

// --- a machine drawn -------------------------------------------------------------------------------------

struct MachineCase {
    std::string name;
    std::function<std::unique_ptr<VarnixGameClass>(VarnixGameEventListener*)> make;
};

struct PlacedCaption {
    std::string words;
    Box box;
    size_t quad = 0; // the quad of the picture carrying it
    std::string picture;
};

struct DrawnMachine {
    std::string name;
    bool loaded = false;
    std::vector<Varnix2DQuad> quads;
    Box meters[MeterCount];
    // The first quad of each meter's number; quads.size() when it was not drawn.
    size_t meterQuads[MeterCount] = {};
    std::set<std::string> textTextures; // every text area of the machine's own children
    std::vector<PlacedCaption> captions; // every meter caption on the screen
    std::string freeSpinPlate;
    // The pictures the machine asked for that the stand-ins do not hold, as the draw manager
    // names them when it cannot load one.
    std::vector<std::string> notLoaded;
};

std::vector<PlacedCaption> CaptionsOf(const Varnix2DQuad& quad, size_t index) {
    std::vector<PlacedCaption> placed;
    const StandInAssetEntry* entry = Pictures().Find(quad.textureName);
    if (!entry || entry->width <= 0 || entry->height <= 0) return placed;
    for (const StandInText& text : entry->texts)
        if (IsMeterCaption(text.words))
            placed.push_back({text.words, PlaceOnScreen(quad, *entry, text.box), index, quad.textureName});
    return placed;
}

DrawnMachine DrawMachine(const MachineCase& c) {
    DrawnMachine out;
    out.name = c.name;
    HeadlessMachineDriver driver(HeadlessOptions::Drawn());
    RecordingDrawManager& draw = driver.Draw();
    // Every stand-in picture as a file of its size; no pixels: only where each one lands matters.
    for (const auto& [path, entry] : Pictures().All())
        draw.AddImageFile(entry.path, entry.width, entry.height, VarnixPixelFormat::Other);
    draw.ClearLog(); // what the driver's own screens asked for before the pictures were there
    std::unique_ptr<VarnixGameClass> game = c.make(&driver.Host());
    auto* machine = dynamic_cast<SlotMachineBase*>(game.get());
    if (!machine) return out;
    machine->Create();
    machine->LoadSounds();
    driver.Host().SetCurrentGame(machine);
    for (int i = 0; i < 200 && machine->GetLoadProgress() < 100; ++i) {
        Platform::AdvanceTestClock(16);
        draw.BeginFrame();
        machine->LoadStep();
    }
    out.loaded = machine->GetLoadProgress() >= 100;
    // Money in, then two seconds of the reel screen waiting for a spin (the seat frame has come to
    // rest by then).
    machine->SetAmountText("20");
    machine->DoCommand(CommandInsertMoney);
    for (int i = 0; i < 60; ++i) {
        Platform::AdvanceTestClock(33);
        draw.BeginFrame();
        machine->UpdateFrame(0.033f);
        machine->Draw();
    }
    out.quads = draw.GetQuads();
    int meter = 0;
    for (VarnixInputListener* child : machine->GetChildren()) {
        auto* area = dynamic_cast<VarnixTextArea*>(child);
        if (!area) continue;
        out.textTextures.insert(area->GetTextureName());
        if (meter >= MeterCount) continue;
        out.meters[meter] = ToBox(area->GetRect());
        out.meterQuads[meter] = out.quads.size();
        for (size_t q = 0; q < out.quads.size(); ++q)
            if (out.quads[q].textureName == area->GetTextureName()) {
                out.meterQuads[meter] = q;
                break;
            }
        ++meter;
    }
    for (size_t q = 0; q < out.quads.size(); ++q)
        for (PlacedCaption& caption : CaptionsOf(out.quads[q], q))
            out.captions.push_back(caption);
    static const std::string cannot = "Cannot load texture '";
    for (const std::string& line : draw.GetLogLines()) {
        const size_t at = line.find(cannot);
        if (at == std::string::npos) continue;
        const size_t from = at + cannot.size();
        out.notLoaded.push_back(line.substr(from, line.find('\'', from) - from));
    }
    out.freeSpinPlate = machine->GetFreeSpinReelPlateName();
    const auto own = OwnFreeSpinPlates.find(c.name);
    if (own != OwnFreeSpinPlates.end()) out.freeSpinPlate = own->second;
    machine->PrepareToLeave();
    machine->Shutdown();
    driver.Host().SetCurrentGame(nullptr);
    return out;
}

std::vector<MachineCase> Machines() {
    std::vector<MachineCase> cases;
    cases.push_back({"TestVideoSlotMachine", [](VarnixGameEventListener* host) {
                         return std::make_unique<TestVideoSlotMachine>(host, 3, nullptr, nullptr, nullptr);
                     }});
    cases.push_back({"TestHexagonSlotMachine", [](VarnixGameEventListener* host) {
                         return std::make_unique<TestHexagonSlotMachine>(host, 25, nullptr, nullptr, nullptr);
                     }});
    for (int reels : {3, 4})
        cases.push_back({"TestMechanicalSlotMachine" + std::to_string(reels), [reels](VarnixGameEventListener* host) {
                             return std::make_unique<TestMechanicalSlotMachine>(host, reels, nullptr, nullptr, nullptr);
                         }});
    for (int32_t id : MachineRegistrations::RegisteredMachineIds()) {
        const GameFactoryEntry* entry = FindGameFactoryEntry(id);
        cases.push_back({entry ? entry->className : std::to_string(id), [id](VarnixGameEventListener* host) {
                             return GameFactory::CreateGame(id, host, nullptr, nullptr, nullptr);
                         }});
    }
    return cases;
}

class CaseCaptionsStandInTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        MachineRegistrations::RegisterMachines();
        registered_ = MachineRegistrations::RegisteredMachineIds().size();
        for (const MachineCase& c : Machines())
            machines_.push_back(DrawMachine(c));
        MachineRegistrations::UnregisterMachines();
    }
    static void TearDownTestSuite() { machines_.clear(); }

    // The machines whose meters need captions.
    static std::vector<const DrawnMachine*> Captioned() {
        std::vector<const DrawnMachine*> out;
        for (const DrawnMachine& m : machines_)
            if (!DrawsNoCaseUnderItsMeters.count(m.name)) out.push_back(&m);
        return out;
    }

    // The first opaque picture drawn after the one carrying the caption that covers it ("" when none
    // does: the caption is in view).
    static std::string CoveredBy(const DrawnMachine& m, const PlacedCaption& caption) {
        for (size_t q = caption.quad + 1; q < m.quads.size(); ++q)
            if (!m.textTextures.count(m.quads[q].textureName) && PaintsOver(m.quads[q], caption.box))
                return m.quads[q].textureName + Describe(QuadBox(m.quads[q]));
        return std::string();
    }

    static inline std::vector<DrawnMachine> machines_;
    static inline size_t registered_ = 0;
};

} // namespace

TEST_F(CaseCaptionsStandInTest, EveryMachineLoadsAndDrawsItsFiveMeters) {
    EXPECT_EQ(Pictures().Errors(), 0u) << "the manifests hold lines with errors";
    // The test machines and every registered one.
    EXPECT_GT(registered_, 0u);
    EXPECT_EQ(machines_.size(), 4 + registered_);
    for (const DrawnMachine& m : machines_) {
        SCOPED_TRACE(m.name);
        EXPECT_TRUE(m.loaded);
        for (int i = 0; i < MeterCount; ++i) {
            EXPECT_GT(m.meters[i].w, 0.0f) << MeterCaptions[i];
            EXPECT_LT(m.meterQuads[i], m.quads.size()) << "the " << MeterCaptions[i] << " meter is not drawn";
            // Five meters side by side: the first five text areas are the meters, not the status lines.
            for (int j = 0; j < i; ++j)
                EXPECT_FALSE(Overlap(m.meters[i], m.meters[j])) << MeterCaptions[i] << " and " << MeterCaptions[j];
        }
    }
}

// Loaded and on its reel screen, with money in and the bill going in, every machine asks only for
// pictures the stand-ins hold (by path or by name below a folder, as the game root finds them),
// and never for a picture without a name.
TEST_F(CaseCaptionsStandInTest, EveryPictureAMachineAsksForHasAStandIn) {
    for (const DrawnMachine& m : machines_) {
        SCOPED_TRACE(m.name);
        // (The test's draw manager does not follow "../../" to the root; the game's resource
        // location does, and so does Find.)
        for (const std::string& name : m.notLoaded) {
            EXPECT_FALSE(name.empty()) << "a picture without a name was asked for";
            EXPECT_TRUE(name.empty() || Pictures().Find(name)) << "no stand-in for \"" << name << "\" in any manifest";
        }
    }
}

TEST_F(CaseCaptionsStandInTest, EachMeterHasItsCaptionInViewNextToItsNumberOnAPictureUnderIt) {
    for (const DrawnMachine* m : Captioned()) {
        SCOPED_TRACE(m->name);
        for (int i = 0; i < MeterCount; ++i) {
            const Box& number = m->meters[i];
            std::string seen;
            bool found = false;
            for (const PlacedCaption& caption : m->captions) {
                if (Lower(caption.words) != Lower(MeterCaptions[i]) || !NextTo(caption.box, number)) continue;
                const std::string cover = CoveredBy(*m, caption);
                seen += " " + caption.picture + Describe(caption.box) +
                        (caption.quad > m->meterQuads[i] ? " drawn over the number" : "") +
                        (cover.empty() ? "" : " covered by " + cover);
                found = found || (caption.quad < m->meterQuads[i] && cover.empty());
            }
            EXPECT_TRUE(found) << "no caption \"" << MeterCaptions[i] << "\" in view next to its number at "
                               << Describe(number) << " on a picture drawn under it; next to it:" << seen;
        }
    }
}

TEST_F(CaseCaptionsStandInTest, NoCaptionStraysFromItsMeterOrLiesUnderANumber) {
    for (const DrawnMachine& m : machines_) {
        SCOPED_TRACE(m.name);
        for (const PlacedCaption& caption : m.captions) {
            for (int i = 0; i < MeterCount; ++i) {
                EXPECT_FALSE(Overlap(caption.box, m.meters[i]))
                    << "\"" << caption.words << "\" of " << caption.picture << " at " << Describe(caption.box)
                    << " lies under the " << MeterCaptions[i] << " number at " << Describe(m.meters[i]);
                if (Lower(caption.words) == Lower(MeterCaptions[i])) {
                    EXPECT_TRUE(NextTo(caption.box, m.meters[i]))
                        << "\"" << caption.words << "\" of " << caption.picture << " at " << Describe(caption.box)
                        << " is far from its number at " << Describe(m.meters[i]);
                }
            }
        }
    }
}

TEST_F(CaseCaptionsStandInTest, NothingDrawnOverAMeterHidesItsNumber) {
    for (const DrawnMachine& m : machines_) {
        SCOPED_TRACE(m.name);
        for (int i = 0; i < MeterCount; ++i)
            for (size_t q = m.meterQuads[i] + 1; q < m.quads.size(); ++q)
                EXPECT_FALSE(!m.textTextures.count(m.quads[q].textureName) && PaintsOver(m.quads[q], m.meters[i]))
                    << m.quads[q].textureName << " at " << Describe(QuadBox(m.quads[q])) << " covers the "
                    << MeterCaptions[i] << " number at " << Describe(m.meters[i]);
    }
}

TEST_F(CaseCaptionsStandInTest, TheFreeSpinPlateCarriesTheSameCaptionsNextToTheMeters) {
    int plates = 0;
    for (const DrawnMachine* m : Captioned()) {
        if (m->freeSpinPlate.empty()) continue;
        SCOPED_TRACE(m->name + ": " + m->freeSpinPlate);
        ++plates;
        const StandInAssetEntry* entry = Pictures().Find(m->freeSpinPlate);
        ASSERT_NE(entry, nullptr) << "no stand-in for the free-spin plate";
        // Drawn centred on the screen at its own size, in place of the reel plate.
        const Box plate{(PixelBasisWidth - static_cast<float>(entry->width)) / 2.0f,
                        (PixelBasisHeight - static_cast<float>(entry->height)) / 2.0f,
                        static_cast<float>(entry->width), static_cast<float>(entry->height)};
        for (int i = 0; i < MeterCount; ++i) {
            int next = 0;
            for (const StandInText& text : entry->texts) {
                if (!IsMeterCaption(text.words)) continue;
                const Box box{plate.x + static_cast<float>(text.box.x), plate.y + static_cast<float>(text.box.y),
                              static_cast<float>(text.box.width), static_cast<float>(text.box.height)};
                if (Lower(text.words) != Lower(MeterCaptions[i])) continue;
                EXPECT_TRUE(NextTo(box, m->meters[i])) << "\"" << text.words << "\" at " << Describe(box);
                next += NextTo(box, m->meters[i]) ? 1 : 0;
            }
            EXPECT_EQ(next, 1) << "captions \"" << MeterCaptions[i] << "\" next to " << Describe(m->meters[i]);
        }
    }
    EXPECT_GE(plates, 7) << "free-spin plates looked at";
}

TEST_F(CaseCaptionsStandInTest, AMachineThatDrawsNoCaseUnderItsMetersIsStillOnTheList) {
    // Once such a machine draws a case with the captions, it comes off the list.
    for (const DrawnMachine& m : machines_) {
        if (!DrawsNoCaseUnderItsMeters.count(m.name)) continue;
        SCOPED_TRACE(m.name);
        for (const PlacedCaption& caption : m.captions)
            ADD_FAILURE() << "it shows \"" << caption.words << "\" of " << caption.picture
                          << " now: take it off DrawsNoCaseUnderItsMeters";
    }
}

TEST_F(CaseCaptionsStandInTest, TheDenominationBadgeCarriesItsDenominationOnlyOverTheSmallInsertMoneyButton) {
    // Each engine draws the badge at its own size centred on its case point, where the small
    // insert-money button lies.
    VideoSlotLayout video;
    video.SetDefaults();
    HoneycombCaseLayout honeycomb;
    honeycomb.SetDefaults();
    MechanicalCaseLayout mechanical;
    mechanical.SetDefaults();
    const struct {
        const char* engine;
        VarnixPoint centre;
        VarnixRect button;
    } engines[] = {{"video", video.caseBackground, video.popupButton},
                   {"honeycomb", honeycomb.CaseDenominationPosition, honeycomb.InsertMoneyDialogSmallRect},
                   {"mechanical", mechanical.CaseDenominationPosition, mechanical.InsertMoneyDialogSmallRect}};
    int badges = 0;
    for (int index = 0; index < DenominationCount; ++index) {
        const std::string name = SlotCaseControls::CaseDenominationImageName(index);
        SCOPED_TRACE(name);
        const StandInAssetEntry* entry = Pictures().Find(name);
        ASSERT_NE(entry, nullptr);
        ++badges;
        for (const auto& e : engines) {
            const Box button = ToBox(e.button);
            const Box badge{e.centre.x * PixelBasisWidth - static_cast<float>(entry->width) / 2.0f,
                            e.centre.y * PixelBasisHeight - static_cast<float>(entry->height) / 2.0f,
                            static_cast<float>(entry->width), static_cast<float>(entry->height)};
            EXPECT_NEAR(badge.w, button.w, 0.5f) << e.engine;
            EXPECT_NEAR(badge.h, button.h, 0.5f) << e.engine;
            EXPECT_NEAR(badge.CentreX(), button.CentreX(), 5.0f) << e.engine;
            EXPECT_NEAR(badge.CentreY(), button.CentreY(), 5.0f) << e.engine;
        }
        // Its words are its denomination: "25 Cents", "1 Dollar".
        ASSERT_EQ(entry->texts.size(), 1u);
        const std::string words = entry->texts[0].words;
        EXPECT_FALSE(IsMeterCaption(words));
        const int64_t cents = DenominationValueAt(index);
        const std::string amount = std::to_string(cents < 100 ? cents : cents / 100);
        EXPECT_EQ(words.rfind(amount + " ", 0), 0u) << words;
        EXPECT_NE(words.find(cents < 100 ? "Cent" : "Dollar"), std::string::npos) << words;
    }
    EXPECT_EQ(badges, DenominationCount);
}
