// Texts of the front end and the tables that a player reads over the stand-in art alone: each is
// drawn here as the stand-in tool draws it (from the "*.assets" manifests) and laid where the game
// lays it, under or beside what the game draws with it.
//   - Video poker's pay table: the pays of the bet's column are orange (white where the hand is
//     lit) over the lit column's backing, the other columns' black over the table: at every bet,
//     every pixel under every pay cell gives its colours 3:1 (as the developers' text check rates
//     a text).
//   - The lobby's name tag of the machine under the mouse lies between the button bar's captions,
//     clear of Downloads, Stats, Cashier and Exit.
//   - The achievement-unlocked pop-up's tag, count and icon are drawn over its picture: its heading
//     lies clear of them and reads.
//   - Tessivar's liquid (its colour overlays and boiling movies, and the rim over it) is drawn first
//     of the reel screen and the player's portrait over it near the end: the liquid's stand-in
//     band lies clear of the portrait at rest.
//   - The insert-money panel's denominations are drawn into their buttons' rectangles, some only 9
//     pixels wide: every value's letters are as tall as those of the values wide enough to turn
//     theirs across, and read on their plate.
#include "app/GameFactory.h"
#include "app/MachineRegistrations.h"
#include "app/TextContrastCheck.h"
#include "engine/RecordingDrawManager.h"
#include "frontend/SinglePlayerUlmarchLobby.h"
#include "frontend/StandInButtonCaptions.h"
#include "platform/Clock.h"
#include "poker/VideoPokerPayTables.h"
#include "poker/VideoPokerScreenTables.h"
#include "progress/AchievementsViewer.h"
#include "slots/video/VideoSlotDenominations.h"
#include "slots/video/VideoSlotMachine.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/QuadGeometry.h"
#include "tools/StandInAssets/StandInAssetGenerator.h"
#include "tools/StandInAssets/StandInManifest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

double LuminanceOf(const StandInRgba& p) {
    return TextContrastCheck::Luminance(p.r, p.g, p.b);
}

// `picture` laid over `canvas` with its top left at (left, top), as the draw manager blends it.
void DrawOver(StandInCanvas& canvas, const StandInCanvas& picture, int left, int top) {
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            const StandInRgba p = picture.Get(x, y);
            canvas.Over(left + x, top + y, {p.r, p.g, p.b, 255}, p.a);
        }
}

// --- video poker ------------------------------------------------------------------------------------

namespace VS = VideoPokerScreen;
constexpr const char* PokerManifest = "poker/VideoPoker2010GameClass.assets";

struct FigureColour {
    const char* name;
    StandInRgba colour;
};
// The pays' colours: black in the columns not bet, orange in the bet's column, white there on the
// row of the hand held or paid.
const FigureColour Black{"black", {0, 0, 0, 255}};
const FigureColour Orange{"orange", {254, 147, 33, 255}};
const FigureColour White{"white", {255, 255, 255, 255}};

TEST(StandInFrontEndTextTest, EveryPayOfTheVideoPokerTableReadsAtEveryBet) {
    StandInAssetGenerator generator;
    const StandInCanvas background = generator.DrawImage(StandInEntry(PokerManifest, VS::ImagePath(VS::Background)));
    const StandInCanvas backing = generator.DrawImage(StandInEntry(PokerManifest, VS::ImagePath(VS::LitColumnBacking)));
    ASSERT_EQ(background.Width(), 800);
    ASSERT_EQ(background.Height(), 600);
    for (int bet = 0; bet <= 5; ++bet) {
        SCOPED_TRACE("bet " + std::to_string(bet));
        // The table as it stands at this bet: the background, the lit column's backing and the
        // headings (the bet's lit one over the backing).
        StandInCanvas table = background;
        for (int b = 1; b <= 5; ++b) {
            const VideoPokerPoint p = VS::CreditHeadingPoint(b);
            if (b == bet) DrawOver(table, backing, p.x, p.y);
            DrawOver(table, generator.DrawImage(StandInEntry(PokerManifest, VS::CreditHeadingName(b, b == bet))), p.x,
                     p.y);
        }
        for (int column = 0; column < 5; ++column) {
            const std::vector<FigureColour> colours =
                column == bet - 1 ? std::vector<FigureColour>{Orange, White} : std::vector<FigureColour>{Black};
            for (const FigureColour& figure : colours) {
                double worst = 21.0;
                int worstX = -1, worstY = -1;
                for (int row = 0; row < VideoPokerRowCount; ++row) {
                    const VideoPokerRect cell = VS::PayCellRect(column, row);
                    for (int y = cell.y; y < cell.y + cell.height; ++y)
                        for (int x = cell.x; x < cell.x + cell.width; ++x) {
                            const double ratio = TextContrastCheck::ContrastRatio(LuminanceOf(figure.colour),
                                                                                  LuminanceOf(table.Get(x, y)));
                            if (ratio < worst) {
                                worst = ratio;
                                worstX = x;
                                worstY = y;
                            }
                        }
                }
                EXPECT_GE(worst, TextContrastCheck::LeastRatio)
                    << "column " << column + 1 << "'s " << figure.name << " pays at " << worstX << "," << worstY;
            }
        }
    }
}

// --- the lobby's name tags ---------------------------------------------------------------------------

bool Overlaps(const VarnixRect& a, const VarnixRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

std::string Describe(const VarnixRect& r) {
    return std::to_string(r.x) + "," + std::to_string(r.y) + "," + std::to_string(r.width) + "," +
           std::to_string(r.height);
}

using Lobby = SinglePlayerUlmarchLobby;

TEST(StandInFrontEndTextTest, TheLobbysNameTagLiesClearOfTheButtonBarsCaptions) {
    const std::vector<PlacedCaption> captions = PlacedStandInCaptions("frontend/SinglePlayerUlmarchLobby.assets",
                                                                      Lobby::ButtonBarTexture, Lobby::ButtonBarPoint);
    // The bar's four captions, each in the click area of its button.
    ASSERT_EQ(captions.size(), 4u);
    for (const VarnixRect& button : {Lobby::DownloadsRect, Lobby::StatsRect, Lobby::CashierRect, Lobby::ExitRect})
        EXPECT_NE(CaptionInside(captions, button), nullptr) << Describe(button);
    std::vector<std::string> tags = {Lobby::PrizeVaultNameTagTexture, Lobby::LockedNameTagTexture};
    for (int tag = 0; tag < Lobby::NameTagCount; ++tag)
        if (tag != Lobby::EmptyNameTag) tags.push_back(Lobby::GetNameTagTexture(tag));
    for (const std::string& texture : tags) {
        SCOPED_TRACE(texture);
        const StandInAssetEntry entry = StandInEntry("frontend/SinglePlayerUlmarchLobby.assets", texture);
        ASSERT_GT(entry.width, 0);
        // Drawn at its own size centred on the name tag's point, after the bar.
        const VarnixRect placed{Lobby::NameTagPoint.x - entry.width / 2.0f, Lobby::NameTagPoint.y - entry.height / 2.0f,
                                static_cast<float>(entry.width), static_cast<float>(entry.height)};
        for (const PlacedCaption& caption : captions)
            EXPECT_FALSE(Overlaps(placed, caption.pixels))
                << "the tag at " << Describe(placed) << " over " << caption.words << " at " << Describe(caption.pixels);
    }
}

// --- the achievement-unlocked pop-up ----------------------------------------------------------------

constexpr const char* AchievementsManifest = "progress/AchievementsViewer.assets";

// A rectangle of the screen (basis pixels) as the picture's box it covers, the picture drawn with
// its top left at (left, top): every pixel the rectangle touches.
StandInBox Covered(const VarnixRect& rect, float left, float top) {
    const int x0 = static_cast<int>(std::floor(rect.x - left)), y0 = static_cast<int>(std::floor(rect.y - top));
    const int x1 = static_cast<int>(std::ceil(rect.x + rect.width - left));
    const int y1 = static_cast<int>(std::ceil(rect.y + rect.height - top));
    return {x0, y0, x1 - x0, y1 - y0};
}

TEST(StandInFrontEndTextTest, TheUnlockedPopUpsHeadingLiesClearOfItsTagIconAndCount) {
    const StandInAssetEntry popup = StandInEntry(AchievementsManifest, AchievementsViewer::PopupBackgroundTexture);
    ASSERT_GT(popup.width, 0);
    const float left = AchievementsViewer::PopupCentre.x - popup.width / 2.0f;
    const float top = AchievementsViewer::PopupCentre.y - popup.height / 2.0f;
    // What the pop-up draws over its picture: the machine's tag centred on the tag's point (every
    // machine's), the icon in its clip rectangle and the count.
    std::vector<VarnixRect> over = {AchievementsViewer::PopupIconRect, AchievementsViewer::PopupCountRect};
    StandInManifest manifest;
    ASSERT_TRUE(manifest.ParseFile(std::string(VARNIX_SOURCE_DIR) + "/" + AchievementsManifest, AchievementsManifest));
    for (const StandInAssetEntry& tag : manifest.Entries()) {
        const std::string folder = "Gfx/Achievements/GameTags/Ulmarch/";
        if (tag.path.compare(0, folder.size(), folder) != 0) continue;
        over.push_back({AchievementsViewer::PopupTagCentre.x - tag.width / 2.0f,
                        AchievementsViewer::PopupTagCentre.y - tag.height / 2.0f, static_cast<float>(tag.width),
                        static_cast<float>(tag.height)});
    }
    ASSERT_EQ(over.size(), 2u + 26u) << "the 26 machines' tags";

    StandInAssetGenerator generator;
    const StandInCanvas canvas = generator.DrawImage(popup);
    // Under each: the plain picture, nothing of its words.
    for (const VarnixRect& rect : over) {
        const StandInBox box = Covered(rect, left, top);
        std::set<std::tuple<int, int, int>> colours;
        for (int y = box.y; y < box.y + box.height; ++y)
            for (int x = box.x; x < box.x + box.width; ++x) {
                const StandInRgba p = canvas.Get(x, y);
                colours.insert({p.r, p.g, p.b});
            }
        EXPECT_EQ(colours.size(), 1u) << "words of the pop-up under " << Describe(rect);
    }
    // The heading itself, in words of the picture, read as the developers' text check reads a text.
    const auto heading = std::find_if(popup.texts.begin(), popup.texts.end(), [](const StandInText& text) {
        return !text.framed && !text.inked && text.words == "Achievement unlocked!";
    });
    ASSERT_NE(heading, popup.texts.end()) << "no heading";
    StandInAssetEntry blank = popup;
    for (StandInText& text : blank.texts)
        if (text.words == heading->words) text.words = " ";
    auto image = [](const StandInCanvas& c) {
        TextContrastCheck::Image out;
        out.width = c.Width();
        out.height = c.Height();
        for (int y = 0; y < c.Height(); ++y)
            for (int x = 0; x < c.Width(); ++x) {
                const StandInRgba p = c.Get(x, y);
                out.rgba.insert(out.rgba.end(), {p.r, p.g, p.b, 255});
            }
        return out;
    };
    const TextContrastCheck::Image with = image(canvas), without = image(generator.DrawImage(blank));
    const StandInBox& b = heading->box;
    const VarnixRect rect{static_cast<float>(b.x) / popup.width, static_cast<float>(b.y) / popup.height,
                          static_cast<float>(b.width) / popup.width, static_cast<float>(b.height) / popup.height};
    const TextContrastCheck::Measure measure = TextContrastCheck::Compare(with, without, without, with, rect);
    EXPECT_GE(measure.letterPixels, 100);
    EXPECT_GE(measure.ratio, TextContrastCheck::LeastRatio);
}

// --- Tessivar's liquid ---------------------------------------------------------------------------------

// The quads Tessivar draws on its reel screen, its money in, each picture at its stand-in's size (as
// the stand-in tool makes it: the first listing of a path).
std::vector<Varnix2DQuad> TessivarsReelScreen(const std::map<std::string, StandInAssetEntry>& pictures) {
    constexpr int32_t Tessivar = 263;
    MachineRegistrations::RegisterMachines();
    std::vector<Varnix2DQuad> quads;
    {
        HeadlessMachineDriver driver(HeadlessOptions::Drawn());
        RecordingDrawManager& draw = driver.Draw();
        for (const auto& [path, entry] : pictures)
            draw.AddImageFile(path, entry.width, entry.height, VarnixPixelFormat::Other);
        std::unique_ptr<VarnixGameClass> game =
            GameFactory::CreateGame(Tessivar, &driver.Host(), nullptr, nullptr, nullptr);
        auto* machine = dynamic_cast<VideoSlotMachine*>(game.get());
        if (machine) {
            machine->Create();
            machine->LoadSounds();
            driver.Host().SetCurrentGame(machine);
            for (int i = 0; i < 200 && machine->GetLoadProgress() < 100; ++i) {
                Platform::AdvanceTestClock(16);
                draw.BeginFrame();
                machine->LoadStep();
            }
            machine->SetAmountText("20");
            machine->DoCommand(CommandInsertMoney);
            for (int i = 0; i < 30; ++i) {
                Platform::AdvanceTestClock(33);
                draw.BeginFrame();
                machine->UpdateFrame(0.033f);
                machine->Draw();
            }
            quads = draw.GetQuads();
            machine->PrepareToLeave();
            machine->Shutdown();
            driver.Host().SetCurrentGame(nullptr);
        }
    }
    MachineRegistrations::UnregisterMachines();
    return quads;
}

VarnixRect PixelsOf(const QuadScreenRect& r) {
    return {r.x * PixelBasisWidth, r.y * PixelBasisHeight, r.w * PixelBasisWidth, r.h * PixelBasisHeight};
}

TEST(StandInFrontEndTextTest, TessivarsLiquidLiesClearOfThePlayersPortrait) {
    std::map<std::string, StandInAssetEntry> pictures, movies;
    {
        StandInManifest manifest;
        for (const std::string& name : StandInManifest::FindManifestFiles(VARNIX_SOURCE_DIR))
            manifest.ParseFile(std::string(VARNIX_SOURCE_DIR) + "/" + name, name);
        manifest.ResolveInkSets();
        for (const StandInAssetEntry& entry : manifest.Entries()) {
            if (entry.kind == StandInAssetKind::Image || entry.kind == StandInAssetKind::Trace)
                pictures.emplace(entry.path, entry);
            if (entry.kind == StandInAssetKind::Movie) movies.emplace(entry.path, entry);
        }
    }
    const std::vector<Varnix2DQuad> quads = TessivarsReelScreen(pictures);
    const std::string liquidPicture = "Tessivar/Gfx/ReelPlateLiquid/boilColors0.png";
    const std::string rim = "Tessivar/Gfx/ReelPlate_Overlay.png";
    const int liquid = DrawOrderOfTexture(quads, liquidPicture), rimAt = DrawOrderOfTexture(quads, rim);
    int portrait = -1;
    for (size_t q = 0; q < quads.size(); ++q)
        if (quads[q].textureName.find("PlayerFrames/CharacterLevelStills/") != std::string::npos)
            portrait = static_cast<int>(q);
    ASSERT_GE(liquid, 0) << "no liquid drawn";
    ASSERT_GE(rimAt, 0) << "no rim drawn";
    ASSERT_GT(portrait, rimAt) << "the portrait is drawn over the liquid";
    const VarnixRect over = PixelsOf(ScreenRectOf(quads[static_cast<size_t>(portrait)]));
    // Every layer of the liquid lies where its colour overlay does: the pictures and movies of one
    // size, centred on one point.
    const VarnixRect layer = PixelsOf(ScreenRectOf(quads[static_cast<size_t>(liquid)]));
    auto placed = [&](const StandInBox& box) {
        return VarnixRect{layer.x + box.x, layer.y + box.y, static_cast<float>(box.width),
                          static_cast<float>(box.height)};
    };
    int layers = 0;
    for (const std::map<std::string, StandInAssetEntry>* kind : {&pictures, &movies})
        for (const auto& [path, entry] : *kind) {
            if (path.find("Tessivar/Gfx/ReelPlateLiquid/") == std::string::npos ||
                (path.find("boilColors") == std::string::npos && path.find("liquidBG_") == std::string::npos))
                continue;
            SCOPED_TRACE(path);
            ++layers;
            ASSERT_EQ(entry.width, static_cast<int>(std::lround(layer.width)));
            ASSERT_EQ(entry.height, static_cast<int>(std::lround(layer.height)));
            ASSERT_TRUE(entry.hasArea) << "the liquid is a band, clear elsewhere";
            EXPECT_FALSE(Overlaps(placed(entry.area), over))
                << "the band at " << Describe(placed(entry.area)) << " under the portrait at " << Describe(over);
            if (entry.kind == StandInAssetKind::Movie) {
                EXPECT_FALSE(Overlaps(placed(entry.areaEnd), over)) << "its last frame's band";
            }
        }
    EXPECT_EQ(layers, 10) << "five colour overlays and five boiling movies";
    // The rim's line over the liquid, as thick as the stand-in tool draws it.
    const StandInAssetEntry& line = pictures.at(rim);
    ASSERT_GE(line.points.size(), 2u);
    const VarnixRect rimRect = PixelsOf(ScreenRectOf(quads[static_cast<size_t>(rimAt)]));
    const int reach = static_cast<int>(std::ceil(StandInAssetGenerator::TraceHalfWidth + 0.5));
    for (size_t i = 0; i + 1 < line.points.size(); ++i) {
        const StandInPoint a = line.points[i], b = line.points[i + 1];
        const VarnixRect segment{rimRect.x + std::min(a.x, b.x) - reach, rimRect.y + std::min(a.y, b.y) - reach,
                                 static_cast<float>(std::abs(a.x - b.x) + 2 * reach),
                                 static_cast<float>(std::abs(a.y - b.y) + 2 * reach)};
        EXPECT_FALSE(Overlaps(segment, over)) << "the rim at " << Describe(segment);
    }
}

// --- the insert-money panel's denominations ---------------------------------------------------------

constexpr const char* EngineManifest = "slots/video/VideoSlotMachine.assets";

struct ValueLetters {
    std::string path;
    int stripWidth = 0;
    int height = 0;     // of the tallest letter, in the direction it stands
    double ratio = 0.0; // of the letters' strokes to the plate
};

// A denomination strip's letters: the pixels that stand out from the plate (the most common colour
// inside its edge) by 2:1 or more. A strip that carries its value as words has them upright, one
// letter a line down the strip: the tallest run of rows with letters; a bare strip has its label
// turned to read upwards: the letters' extent across the strip.
ValueLetters LettersOf(const StandInAssetEntry& entry) {
    StandInAssetGenerator generator;
    const StandInCanvas canvas = generator.DrawImage(entry);
    std::map<std::tuple<int, int, int>, int> counts;
    for (int y = 1; y < canvas.Height() - 1; ++y)
        for (int x = 1; x < canvas.Width() - 1; ++x) {
            const StandInRgba p = canvas.Get(x, y);
            ++counts[{p.r, p.g, p.b}];
        }
    const auto plate = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                           return a.second < b.second;
                       })->first;
    const double under = TextContrastCheck::Luminance(std::get<0>(plate), std::get<1>(plate), std::get<2>(plate));
    ValueLetters letters;
    letters.path = entry.path;
    letters.stripWidth = entry.width;
    int left = canvas.Width(), right = -1, run = 0;
    double strongest = 1.0;
    for (int y = 1; y < canvas.Height() - 1; ++y) {
        bool any = false;
        for (int x = 1; x < canvas.Width() - 1; ++x) {
            const double ratio = TextContrastCheck::ContrastRatio(LuminanceOf(canvas.Get(x, y)), under);
            strongest = std::max(strongest, ratio);
            if (ratio < 2.0) continue;
            any = true;
            left = std::min(left, x);
            right = std::max(right, x);
        }
        run = any ? run + 1 : 0;
        if (!entry.texts.empty()) letters.height = std::max(letters.height, run);
    }
    if (entry.texts.empty()) letters.height = right >= left ? right - left + 1 : 0;
    letters.ratio = strongest;
    return letters;
}

TEST(StandInFrontEndTextTest, WordsStackedDownANarrowStripStandTallerThanTheStripIsWide) {
    // In 7 pixels across (the strip less its margin) the font's own "1" stands 8 pixels tall.
    StandInManifest manifest;
    manifest.Parse("image Gfx/Coin.png 9 52 Coin\n"
                   "  text 0,0,9,52 1 c\n"
                   "  ink 0,0,9,52 0,0,0\n",
                   "x.assets");
    ASSERT_TRUE(manifest.Errors().empty());
    const ValueLetters letters = LettersOf(manifest.Entries().at(0));
    EXPECT_GE(letters.height, 11);
    EXPECT_GE(letters.ratio, StandInAssetGenerator::InkContrast - 0.01);
}

TEST(StandInFrontEndTextTest, EveryDenominationOfTheInsertMoneyPanelHasLettersAsTallAsTheWidestOnes) {
    std::vector<ValueLetters> values;
    for (int d = 0; d < DenominationCount; ++d)
        for (const char* texture :
             {DenominationImageNames[d], DenominationSelectedImage(d, 0), DenominationSelectedImage(d, 1)})
            values.push_back(LettersOf(StandInEntry(EngineManifest, texture)));
    ASSERT_EQ(values.size(), 36u);
    // The values whose strips are wide enough (14 pixels and more) for letters of a readable size
    // turned across them: the smallest of their letters is the least any value may have.
    int least = 1000;
    for (const ValueLetters& v : values)
        if (v.stripWidth >= 14) least = std::min(least, v.height);
    ASSERT_LT(least, 1000);
    EXPECT_GE(least, StandInAssetGenerator::ReadableLabelSize - 2) << "the wide strips' letters";
    for (const ValueLetters& v : values) {
        SCOPED_TRACE(v.path);
        EXPECT_GE(v.height, least) << "a " << v.stripWidth << "-pixel strip's letters";
        EXPECT_GE(v.ratio, TextContrastCheck::LeastRatio);
    }
}

} // namespace
