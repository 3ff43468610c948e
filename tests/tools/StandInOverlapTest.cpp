// Where the game draws one thing over another, a player with the stand-in art alone reads both:
// the stand-ins (drawn here as the stand-in tool draws them, from the "*.assets" manifests) are
// laid out for what the game draws over them, at the places the game's own tables give.
//   - The lobby's places side by side share strips of their click areas: no name is cut by its
//     neighbour's plate.
//   - The drop-down menu's achievements tab: the count earned is written over the picture of the
//     page's number of achievements, on a plain tone, not over its words.
//   - The right view's locked Orvennes takes the end of the player's name: the name's tone goes on.
//   - The prize vault's level tags lie under the prize's picture and the number it needs: nothing of
//     a tag is left half hidden under the picture, and the number has a plain tone of its own.
//   - The mechanical machines' cases lie over their reels: painted all over but for a window over
//     each reel, so no reel shows past its window, and nothing of a case's words under Dravennik's
//     host.
//   - Wistrove's reel plate: nothing of it under the scatter panel at its top right.
//   - The honeycomb and mechanical machines' meters (Vantrelle's, Dravennik's), the meters over
//     Bindlemar's walk case, Crandle's progressives along its top, the hand-pay cheque's words, the
//     mechanical line bets and the pay boxes lit over them when a line's win shows lie on tones
//     their colours read on.
//   - The insert-money panel's narrowest denominations (1c, 2c, 5c, $1, $5), whose words are so
//     small that their strokes are a pixel or two wide, lie on plates toned for their words.
//   - Talvessin's laboratory under its bonus: its name clear of the movies and pop-ups drawn over it.
//   - Tessivar's lab meter overlay reaches under the drop-down menu's tab: nothing of it peeks out
//     from behind the tab.
//   - The cashier's new player: the name panel stays at the top while the avatar is chosen and the
//     bankroll shown, the avatars, their pop-up, the balance tabs and the play button come over
//     the backgrounds: the backgrounds' words lie clear of all of them, and the pulsing caption
//     over the avatars is as large as it takes.
//   - The cashier's pulsing "Select an avatar" caption and the name panel's words, which stay on the
//     screen once the name is entered: each reads on its own picture (rated as the developers'
//     text check rates a text) and nothing the cashier draws over them then covers their words.
//   - Vantrelle's info meters and its Ra bonus's meters lie over the reel plate's top right, under
//     the status line and the free-spin win: there too those lie on the tones the plate gives them,
//     which read the status line's colours as well as any one tone can.
//   - The achievements' count earned on a machine is written over its tag (in the page list and in
//     the unlocked pop-up, half a pixel off the screen's pixels there): on a plain tone its white
//     digits read on as an ink box's do, the machine's name beside it.
//   - Trumbel's white texts lie on tones white reads on: the army counts along the top of its reel
//     plate, and on the battle screen the sides' names, totals and round over the top overlay and
//     the unit counts over each side's column of leaders (each leader's picture over the one before).
//   - Orthelm's aqueduct movie is drawn over the meters' row: it lies clear of the meters, their
//     captions and the status line.
#include "app/SinglePlayerUlmarchMenu.h"
#include "app/TextContrastCheck.h"
#include "frontend/SinglePlayer10Cashier.h"
#include "machines/downloads/Orthelm/VideoSlotOrthelmTables.h"
#include "machines/edition/Trumbel/VideoSlotTrumbelTables.h"
#include "machines/edition/Vantrelle/HexagonSlotVantrelleTables.h"
#include "progress/AchievementsViewer.h"
#include "slots/hexagon/HoneycombTables.h"
#include "frontend/SinglePlayerUlmarchLobby.h"
#include "machines/downloads/Istermere/VideoSlotIstermereTables.h"
#include "machines/downloads/Quillon/VideoSlotQuillonTables.h"
#include "machines/downloads/Talvessin/VideoSlotTalvessinTables.h"
#include "machines/edition/Tessivar/VideoSlotTessivar.h"
#include "frontend/StandInButtonCaptions.h"
#include "progress/PrizeVaultTables.h"
#include "slots/video/VideoSlotDenominations.h"
#include "slots/mechanical/MechanicalCaseLayout.h"
#include "slots/mechanical/MechanicalPaylineTables.h"
#include "tools/StandInAssets/StandInAssetGenerator.h"
#include "tools/StandInAssets/StandInManifest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using Lobby = SinglePlayerUlmarchLobby;

// The colours of the box's pixels (alpha included).
std::set<std::tuple<int, int, int, int>> ColoursIn(const StandInCanvas& canvas, const StandInBox& box) {
    std::set<std::tuple<int, int, int, int>> colours;
    for (int y = box.y; y < box.y + box.height; ++y)
        for (int x = box.x; x < box.x + box.width; ++x) {
            const StandInRgba p = canvas.Get(x, y);
            colours.insert({p.r, p.g, p.b, p.a});
        }
    return colours;
}

double LuminanceOf(int r, int g, int b) {
    auto linear = [](int c) {
        const double v = c / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

// White (the digits of the tab's count and the player's name) on the tone: at least 3:1.
bool WhiteReadsOn(const std::tuple<int, int, int, int>& tone) {
    const double l = LuminanceOf(std::get<0>(tone), std::get<1>(tone), std::get<2>(tone));
    return std::get<3>(tone) == 255 && 1.05 / (l + 0.05) >= 3.0;
}

// The picture drawn with its words and the same picture without them (each of `words`' boxes
// drawn with a blank for its words), as ControlProbe images, and the words' ratio over `box` as the
// developers' text check rates a text: its letters against what lies under them, by the worst
// tenth. 0 when the box holds too few letter pixels to be measured.
ControlProbe::Image AsImage(const StandInCanvas& canvas) {
    ControlProbe::Image image;
    image.width = canvas.Width();
    image.height = canvas.Height();
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x) {
            const StandInRgba p = canvas.Get(x, y);
            image.rgba.insert(image.rgba.end(), {p.r, p.g, p.b, 255});
        }
    return image;
}
double WordsRatio(const StandInAssetEntry& entry, const std::string& words, const StandInBox& box) {
    StandInAssetGenerator generator;
    StandInAssetEntry blank = entry;
    for (StandInText& text : blank.texts)
        if (text.words == words) text.words = " ";
    const ControlProbe::Image with = AsImage(generator.DrawImage(entry));
    const ControlProbe::Image without = AsImage(generator.DrawImage(blank));
    const VarnixRect rect{static_cast<float>(box.x) / entry.width, static_cast<float>(box.y) / entry.height,
                          static_cast<float>(box.width) / entry.width, static_cast<float>(box.height) / entry.height};
    return TextContrastCheck::Compare(with, without, without, with, rect).ratio;
}

// The pixels of the words in `box` (those unlike the picture without them), each as a screen pixel
// of the picture drawn with its top left at (left, top).
std::vector<std::pair<int, int>> WordPixelsOnScreen(const StandInAssetEntry& entry, const std::string& words,
                                                    const StandInBox& box, int left, int top) {
    StandInAssetGenerator generator;
    StandInAssetEntry blank = entry;
    for (StandInText& text : blank.texts)
        if (text.words == words) text.words = " ";
    const StandInCanvas with = generator.DrawImage(entry), without = generator.DrawImage(blank);
    std::vector<std::pair<int, int>> pixels;
    for (int y = box.y; y < box.y + box.height; ++y)
        for (int x = box.x; x < box.x + box.width; ++x) {
            const StandInRgba a = with.Get(x, y), b = without.Get(x, y);
            if (a.r != b.r || a.g != b.g || a.b != b.b || a.a != b.a) pixels.push_back({left + x, top + y});
        }
    return pixels;
}

bool Inside(const std::pair<int, int>& pixel, const StandInBox& box) {
    return pixel.first >= box.x && pixel.first < box.x + box.width && pixel.second >= box.y &&
           pixel.second < box.y + box.height;
}

// A screen rectangle (basis pixels) as a box of the picture drawn at its own size with its top left
// at (left, top).
StandInBox InPicture(const VarnixRect& rect, float left, float top) {
    return {static_cast<int>(std::ceil(rect.x - left)), static_cast<int>(std::ceil(rect.y - top)),
            static_cast<int>(std::floor(rect.width)), static_cast<int>(std::floor(rect.height))};
}

// A picture as the stand-in tool makes it from all the manifests together (its ink sets taken from
// wherever they are defined).
StandInAssetEntry ResolvedEntry(const std::string& path) {
    static const std::vector<StandInAssetEntry> entries = [] {
        StandInManifest manifest;
        for (const std::string& name : StandInManifest::FindManifestFiles(VARNIX_SOURCE_DIR))
            manifest.ParseFile(std::string(VARNIX_SOURCE_DIR) + "/" + name, name);
        manifest.ResolveInkSets();
        for (const StandInManifestError& error : manifest.Errors())
            ADD_FAILURE() << error.Text();
        return manifest.Entries();
    }();
    for (const StandInAssetEntry& entry : entries)
        if (entry.path == path) return entry;
    ADD_FAILURE() << "no manifest lists " << path;
    return StandInAssetEntry{};
}

} // namespace

TEST(StandInOverlapTest, NoPlaceNameOfTheLobbyIsCutByItsNeighbour) {
    StandInAssetGenerator generator;
    int shared = 0;
    for (int view = 0; view < Lobby::ViewCount; ++view) {
        const StandInAssetEntry entry =
            StandInEntry("frontend/SinglePlayerUlmarchLobby.assets", Lobby::BackgroundTextures[view]);
        SCOPED_TRACE(entry.path);
        const StandInCanvas canvas = generator.DrawImage(entry);
        std::vector<StandInText> places;
        for (const StandInText& text : entry.texts)
            if (text.framed) places.push_back(text);
        for (size_t a = 0; a < places.size(); ++a)
            for (size_t b = a + 1; b < places.size(); ++b) {
                const StandInBox& p = places[a].box;
                const StandInBox& q = places[b].box;
                const int x0 = std::max(p.x, q.x) + 2, x1 = std::min(p.x + p.width, q.x + q.width) - 2;
                const int y0 = std::max(p.y, q.y) + 2, y1 = std::min(p.y + p.height, q.y + q.height) - 2;
                if (x1 <= x0 || y1 <= y0) continue;
                ++shared;
                // The strip both share shows the later plate only: no letter of either name.
                EXPECT_EQ(ColoursIn(canvas, {x0, y0, x1 - x0, y1 - y0}).size(), 1u)
                    << places[a].words << " and " << places[b].words << " share " << x0 << ".." << x1;
            }
    }
    EXPECT_GE(shared, 6) << "the views' places that share a strip";
}

TEST(StandInOverlapTest, TheAchievementsTabsCountIsWrittenOnAPlainToneOfItsPicture) {
    StandInAssetGenerator generator;
    for (const char* texture :
         {SinglePlayerUlmarchMenu::AchievementsTab25Texture, SinglePlayerUlmarchMenu::AchievementsTab5Texture,
          SinglePlayerUlmarchMenu::AchievementsTab10Texture}) {
        SCOPED_TRACE(texture);
        const StandInAssetEntry entry = StandInEntry("app/SinglePlayerUlmarchMenu.assets", texture);
        const StandInCanvas canvas = generator.DrawImage(entry);
        const VarnixPoint centre = SinglePlayerUlmarchMenu::AchievementsTabImageCentre;
        const StandInBox count = InPicture(SinglePlayerUlmarchMenu::AchievementsCountRect,
                                           centre.x - entry.width / 2.0f, centre.y - entry.height / 2.0f);
        const auto tones = ColoursIn(canvas, count);
        ASSERT_EQ(tones.size(), 1u) << "words of the picture under the count";
        EXPECT_TRUE(WhiteReadsOn(*tones.begin()));
        // The page's number of achievements still shows, below the count.
        EXPECT_GT(ColoursIn(canvas,
                            {2, count.y + count.height + 2, entry.width - 4, entry.height - count.y - count.height - 4})
                      .size(),
                  2u);
    }
}

TEST(StandInOverlapTest, TheLockedOrvennesCarriesOnThePlayersNameTone) {
    StandInAssetGenerator generator;
    const int view = ViewRight;
    int place = -1;
    for (int i = 0; i < Lobby::PlaceCounts[view]; ++i)
        if (Lobby::Places[view][i].gameId == Lobby::LockedGameIds[2]) place = i;
    ASSERT_GE(place, 0);
    const VarnixRect& rect = Lobby::Places[view][place].rect;
    for (bool lit : {false, true}) {
        const StandInAssetEntry entry =
            StandInEntry("frontend/SinglePlayerUlmarchLobby.assets", Lobby::GetLockTexture(2, view, lit));
        SCOPED_TRACE(entry.path);
        const StandInCanvas canvas = generator.DrawImage(entry);
        // The picture is drawn over the place; where the name's rectangle lies on it.
        const VarnixRect& name = Lobby::NameTextRect;
        const float x0 = std::max(name.x, rect.x), y0 = std::max(name.y, rect.y);
        const float x1 = std::min(name.x + name.width, rect.x + rect.width);
        const float y1 = std::min(name.y + name.height, rect.y + rect.height);
        ASSERT_GT(x1, x0);
        ASSERT_GT(y1, y0);
        const StandInBox under{static_cast<int>(std::floor(x0 - rect.x)), static_cast<int>(std::floor(y0 - rect.y)),
                               static_cast<int>(std::ceil(x1 - x0)), static_cast<int>(std::ceil(y1 - y0))};
        const auto tones = ColoursIn(canvas, under);
        ASSERT_EQ(tones.size(), 1u);
        EXPECT_TRUE(WhiteReadsOn(*tones.begin()));
    }
}

TEST(StandInOverlapTest, NothingOfALevelTagLiesHalfHiddenUnderThePrizesPicture) {
    StandInAssetGenerator generator;
    for (const char* texture : {PrizeVaultTables::PrizeLevelTag, PrizeVaultTables::GoldPrizeLevelTag}) {
        const StandInAssetEntry entry = StandInEntry("progress/PrizeVaultClass.assets", texture);
        SCOPED_TRACE(entry.path);
        const StandInCanvas canvas = generator.DrawImage(entry);
        // The tag is stretched over the prize's row; its first 34 pixels across lie under the
        // prize's picture: clear there.
        const auto under = ColoursIn(canvas, {0, 0, 34, entry.height});
        EXPECT_EQ(under.size(), 1u);
        EXPECT_EQ(std::get<3>(*under.begin()), 0);
        // The number it needs, on one tone its white digits read on.
        const float sx = static_cast<float>(entry.width) / 374.0f, sy = static_cast<float>(entry.height) / 98.0f;
        const VarnixRect& cost = PrizeVaultTables::CostTextRect;
        const StandInBox number{static_cast<int>(std::ceil(cost.x * sx)), static_cast<int>(std::ceil(cost.y * sy)),
                                static_cast<int>(std::floor(cost.width * sx)) - 1,
                                static_cast<int>(std::floor(cost.height * sy)) - 1};
        const auto tones = ColoursIn(canvas, number);
        ASSERT_EQ(tones.size(), 1u);
        EXPECT_TRUE(WhiteReadsOn(*tones.begin()));
    }
}

TEST(StandInOverlapTest, AMechanicalMachinesCaseShowsItsReelsOnlyInTheirWindows) {
    const struct {
        const char* manifest;
        const char* picture;
        int reels;
    } cases[] = {
        {"machines/edition/Dravennik/MechanicalSlotDravennik.assets", "Quessaly/Dravennik/DravennikReelPlate.png", 3},
        {"machines/edition/Orvennes/MechanicalSlotOrvennes.assets", "Orvennes/OrvennesPlate.png", 3},
        {"machines/edition/Plimsover/MechanicalSlotPlimsover.assets", "Plimsover/PlimsoverPayglass.jpg", 3},
        {"machines/edition/Marrowfen/MechanicalSlotMarrowfen.assets", "Quessaly/Marrowfen/MarrowfenPayglass.jpg", 3},
        {"machines/edition/Sunderlaine/MechanicalSlotSunderlaine.assets", "Sunderlaine/SunderlainePayglass.jpg", 4},
        {"machines/edition/Dunmorrow/MechanicalSlotDunmorrow.assets", "Quessaly/Dunmorrow/DunmorrowPlate.png", 3},
    };
    MechanicalCaseLayout layout;
    layout.SetDefaults();
    StandInAssetGenerator generator;
    for (const auto& c : cases) {
        const StandInAssetEntry entry = StandInEntry(c.manifest, c.picture);
        SCOPED_TRACE(entry.path);
        const StandInCanvas canvas = generator.DrawImage(entry);
        const int set = MechanicalCaseLayout::ReelSet(c.reels);
        ASSERT_GE(set, 0);
        // Across the reels' row (a symbol's height above and below its middle, 282), the case is
        // see-through over each reel's 150 pixels and opaque everywhere else, up to its top.
        for (int y : {20, 110, 282, 450}) {
            for (int x = 0; x < 1024; ++x) {
                bool window = false;
                for (int r = 0; r < c.reels; ++r) {
                    const float centre = layout.ReelCentreX[set][r] * PixelBasisWidth;
                    window = window || (y >= 107 && std::fabs(static_cast<float>(x) + 0.5f - centre) < 74.0f);
                }
                const bool edge = [&] {
                    for (int r = 0; r < c.reels; ++r)
                        if (std::fabs(
                                std::fabs(static_cast<float>(x) + 0.5f - layout.ReelCentreX[set][r] * PixelBasisWidth) -
                                75.0f) < 2.0f)
                            return true;
                    return false;
                }();
                if (edge) continue;
                ASSERT_EQ(canvas.Get(x, y).a, window ? 0 : 255) << x << "," << y;
            }
        }
    }
    // Dravennik's host stands over the case's right end (at his largest from 868 to 1012 across, down
    // to 497; the status line's bar ends at 874): none of the case's words lie there.
    const StandInAssetEntry dravennik = ResolvedEntry("Quessaly/Dravennik/DravennikReelPlate.png");
    const StandInCanvas canvas = generator.DrawImage(dravennik);
    EXPECT_EQ(ColoursIn(canvas, {876, 400, 132, 97}).size(), 1u);
}

TEST(StandInOverlapTest, TheNewPlayersBackgroundsKeepTheirWordsClearOfWhatComesOverThem) {
    using Cashier = SinglePlayer10Cashier;
    constexpr const char* Manifest = "frontend/SinglePlayer10Cashier.assets";
    StandInAssetGenerator generator;
    // Centred pictures at their own size (basis pixels).
    auto centred = [](const char* texture, VarnixPoint centre) {
        const StandInAssetEntry entry = StandInEntry(Manifest, texture);
        return StandInBox{static_cast<int>(centre.x - entry.width / 2.0f),
                          static_cast<int>(centre.y - entry.height / 2.0f), entry.width, entry.height};
    };
    auto box = [](const VarnixRect& r) {
        return StandInBox{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width),
                          static_cast<int>(r.height)};
    };
    std::vector<StandInBox> avatarScreen;
    for (const VarnixRect& avatar : Cashier::AvatarButtonRects)
        avatarScreen.push_back(box(avatar));
    StandInBox panel = centred(Cashier::NamePanelTexture,
                               {Cashier::NamePanelEnd.x * PixelBasisWidth, Cashier::NamePanelEnd.y * PixelBasisHeight});
    panel.height += panel.y; // the part on the screen
    panel.y = 0;
    avatarScreen.push_back(panel);
    avatarScreen.push_back(centred(Cashier::InfoPopupTexture, {512.0f, 513.0f}));
    std::vector<StandInBox> bankroll = avatarScreen;
    for (int tab = 0; tab < 2; ++tab)
        bankroll.push_back(
            centred(tab == 0 ? Cashier::DreamWorldTabTexture : Cashier::RealWorldTabTexture,
                    {Cashier::TabEnds[tab].x * PixelBasisWidth, Cashier::TabEnds[tab].y * PixelBasisHeight}));
    bankroll.push_back(box({379.0f, 626.0f, 266.0f, 93.0f}));
    const struct {
        int background;
        const std::vector<StandInBox>& over;
    } cases[] = {{2, avatarScreen}, {3, bankroll}};
    for (const auto& c : cases) {
        const StandInAssetEntry entry = StandInEntry(Manifest, Cashier::BackgroundTextures[c.background]);
        SCOPED_TRACE(entry.path);
        const StandInCanvas canvas = generator.DrawImage(entry);
        for (const StandInBox& b : c.over) {
            const StandInBox inside{std::max(b.x, 2), std::max(b.y, 2),
                                    std::min(b.x + b.width, 1022) - std::max(b.x, 2),
                                    std::min(b.y + b.height, 766) - std::max(b.y, 2)};
            EXPECT_EQ(ColoursIn(canvas, inside).size(), 1u)
                << "words under " << b.x << "," << b.y << "," << b.width << "," << b.height;
        }
        EXPECT_GT(ColoursIn(canvas, {2, 2, 1020, 764}).size(), 2u) << "the background's words show";
    }
    // The caption that pulses over the avatars: its words fill it.
    const StandInAssetEntry caption = StandInEntry(Manifest, Cashier::SelectAvatarTexture);
    const StandInCanvas canvas = generator.DrawImage(caption);
    const StandInRgba plate = canvas.Get(3, 3);
    int top = caption.height, bottom = -1;
    for (int y = 0; y < caption.height; ++y)
        for (int x = 3; x < caption.width - 3; ++x) {
            const StandInRgba p = canvas.Get(x, y);
            if (y < 3 || y >= caption.height - 3 || (p.r == plate.r && p.g == plate.g && p.b == plate.b)) continue;
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    EXPECT_GE(bottom - top + 1, 24) << "the words' height";
}

TEST(StandInOverlapTest, NothingOfTessivarsLabOverlayLiesUnderTheMenusTab) {
    const StandInAssetEntry entry =
        StandInEntry("machines/edition/Tessivar/VideoSlotTessivar.assets", VideoSlotTessivar::LevelOverlayImage);
    StandInAssetGenerator generator;
    const StandInCanvas canvas =
        entry.kind == StandInAssetKind::Trace ? generator.DrawTrace(entry) : generator.DrawImage(entry);
    // Drawn centred at (185, 32) (the lab meter's place); the tab's rectangle, on the screen.
    const float left = 185.0f - entry.width / 2.0f, top = 32.0f - entry.height / 2.0f;
    const VarnixRect& tab = SinglePlayerUlmarchMenu::TabRect;
    int shown = 0;
    for (int y = 0; y < entry.height; ++y)
        for (int x = 0; x < entry.width; ++x) {
            const float sx = left + x + 0.5f, sy = top + y + 0.5f;
            if (sx < tab.x + tab.width + 1.0f && sy < tab.y + tab.height + 1.0f && canvas.Get(x, y).a > 0) ++shown;
        }
    EXPECT_EQ(shown, 0);
}

// Istermere draws its meter frame over the meters and the status line: no line of it crosses the
// status line's text or a meter's (the meters' numbers, written in the meters' blue, read nowhere on
// a line of the frame's own blue).
TEST(StandInOverlapTest, IstermeresMeterFrameCrossesNeitherTheStatusLineNorTheMeters) {
    const StandInAssetEntry entry = StandInEntry("machines/downloads/Istermere/VideoSlotIstermere.assets",
                                                 "Downloads10/Istermere/Gfx/FreeSpins/Normal/MeterFrame.png");
    StandInAssetGenerator generator;
    const StandInCanvas canvas = generator.DrawTrace(entry);
    const float left = VideoSlotIstermereTables::MeterFramePoint[0] - entry.width / 2.0f;
    const float top = VideoSlotIstermereTables::MeterFramePoint[1] - entry.height / 2.0f;
    // The status line, then the credit, win, lines, bet-per-line and total-bet meters (the engine's
    // rectangles, pixels of the 1024 x 768 layout).
    const StandInBox texts[] = {{148, 463, 727, 32}, {201, 498, 121, 32}, {397, 498, 73, 32},
                                {651, 498, 32, 32},  {734, 498, 32, 32},  {872, 498, 39, 32}};
    int shown = 0;
    for (const StandInBox& box : texts) {
        int over = 0;
        for (int y = 0; y < entry.height; ++y)
            for (int x = 0; x < entry.width; ++x) {
                const float sx = left + x + 0.5f, sy = top + y + 0.5f;
                if (sx >= box.x && sx < box.x + box.width && sy >= box.y && sy < box.y + box.height &&
                    canvas.Get(x, y).a > 0)
                    ++over;
            }
        EXPECT_EQ(over, 0) << "the frame over the text at " << box.x << "," << box.y;
    }
    for (int y = 0; y < entry.height; ++y)
        for (int x = 0; x < entry.width; ++x)
            if (canvas.Get(x, y).a > 0) ++shown;
    EXPECT_GT(shown, 0) << "the frame shows";
}

TEST(StandInOverlapTest, NothingOfWistrovesReelPlateLiesUnderItsScatterPanel) {
    const StandInAssetEntry plate = StandInEntry("machines/downloads/Wistrove/VideoSlotWistrove.assets",
                                                 "Downloads/Downloads08/Wistrove/Gfx/Reelplate/ReelplateMain.jpg");
    const StandInAssetEntry panel = StandInEntry("machines/downloads/Wistrove/VideoSlotWistrove.assets",
                                                 "Downloads/Downloads08/Wistrove/Gfx/Reelplate/ScatterInfo1.png");
    StandInAssetGenerator generator;
    const StandInCanvas canvas = generator.DrawImage(plate);
    // The panel is centred at (848, 26); the plate's top right corner lies under it (its edge and the
    // picture's border aside).
    const int left = 848 - panel.width / 2, top = 26 - panel.height / 2;
    EXPECT_EQ(ColoursIn(canvas, {left, std::max(top, 2), panel.width, top + panel.height - 2}).size(), 1u);
}

TEST(StandInOverlapTest, TalvessinsLaboratoryKeepsItsNameClearOfWhatIsDrawnOverIt) {
    namespace T = VideoSlotTalvessinTables;
    constexpr const char* Manifest = "machines/downloads/Talvessin/VideoSlotTalvessin.assets";
    const StandInAssetEntry plate = StandInEntry(Manifest, "Downloads/Downloads09/Talvessin/Gfx/Bonus/BonusPlate.jpg");
    StandInAssetGenerator generator;
    const StandInCanvas canvas = generator.DrawImage(plate);
    // The movies and pictures the bonus draws over the plate (centred at their points, at their sizes).
    const struct {
        const char* path;
        const float* point;
    } over[] = {
        {"Slots/Downloads/Downloads09/Talvessin/Gfx/Bonus/Lever.bik", T::LeverPoint},
        {"Slots/Downloads/Downloads09/Talvessin/Gfx/Bonus/Voltage.bik", T::VoltagePoint},
        {"Slots/Downloads/Downloads09/Talvessin/Gfx/Bonus/Burner.bik", T::BurnerPoint},
        {"Slots/Downloads/Downloads09/Talvessin/Gfx/Bonus/Mix01.bik", T::MixPoint},
        {"Slots/Downloads/Downloads09/Talvessin/Gfx/Bonus/DripBlue.bik", T::DripPoint},
        {"Downloads/Downloads09/Talvessin/Gfx/Bonus/Instructions.png", T::InstructionsPoint},
        {"Downloads/Downloads09/Talvessin/Gfx/Bonus/SelectBeaker.png", T::SelectBeakerPoint},
    };
    for (const auto& o : over) {
        SCOPED_TRACE(o.path);
        const StandInAssetEntry entry = StandInEntry(Manifest, o.path);
        const int left = std::max(2, static_cast<int>(o.point[0] - entry.width / 2.0f));
        const int top = std::max(2, static_cast<int>(o.point[1] - entry.height / 2.0f));
        const int right = std::min(1022, static_cast<int>(o.point[0] + entry.width / 2.0f));
        const int bottom = std::min(766, static_cast<int>(o.point[1] + entry.height / 2.0f));
        EXPECT_EQ(ColoursIn(canvas, {left, top, right - left, bottom - top}).size(), 1u)
            << "the plate's words under it";
    }
    EXPECT_GT(ColoursIn(canvas, {2, 2, 1020, 764}).size(), 2u) << "the plate's name shows";
}

TEST(StandInOverlapTest, TheInsertPanelsNarrowDenominationsAreOnPlatesTonedForTheirWords) {
    StandInAssetGenerator generator;
    int narrow = 0;
    for (int d = 0; d < DenominationCount; ++d)
        for (const char* texture :
             {DenominationImageNames[d], DenominationSelectedImage(d, 0), DenominationSelectedImage(d, 1)}) {
            const StandInAssetEntry entry = StandInEntry("slots/video/VideoSlotMachine.assets", texture);
            if (entry.width >= 12) continue;
            SCOPED_TRACE(entry.path);
            ++narrow;
            const StandInCanvas canvas = generator.DrawImage(entry);
            // The plate: the most common colour inside the picture's edge; the words' ink: the pixel
            // that stands out most from it.
            std::map<std::tuple<int, int, int>, int> counts;
            for (int y = 1; y < canvas.Height() - 1; ++y)
                for (int x = 1; x < canvas.Width() - 1; ++x) {
                    const StandInRgba p = canvas.Get(x, y);
                    ++counts[{p.r, p.g, p.b}];
                }
            const auto plate = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                                   return a.second < b.second;
                               })->first;
            const double under = LuminanceOf(std::get<0>(plate), std::get<1>(plate), std::get<2>(plate));
            double ink = under;
            for (const auto& [colour, count] : counts) {
                const double l = LuminanceOf(std::get<0>(colour), std::get<1>(colour), std::get<2>(colour));
                if (std::fabs(l - under) > std::fabs(ink - under)) ink = l;
            }
            const double ratio = TextContrastCheck::ContrastRatio(ink, under);
            const double best =
                std::max(TextContrastCheck::ContrastRatio(ink, 0.0), TextContrastCheck::ContrastRatio(ink, 1.0));
            EXPECT_GE(ratio, std::min(StandInAssetGenerator::InkContrast, best) - 0.01);
        }
    EXPECT_EQ(narrow, 15) << "the five narrowest denominations, plain and lit in either world";
}

TEST(StandInOverlapTest, TheHoneycombAndMechanicalMetersLieOnTonesTheirColoursReadOn) {
    const uint8_t red[3] = {247, 0, 0}, blue[3] = {0, 120, 232};
    const struct {
        const char* picture;
        StandInBox box;
        std::vector<const uint8_t*> colours;
    } cases[] = {
        {"Vantrelle/Gfx/RaReelPlate.png", {799, 440, 146, 28}, {red, blue}},
        {"Vantrelle/Gfx/RaReelPlate.png", {799, 481, 146, 50}, {red, blue}},
        {"Vantrelle/Gfx/RaReelPlate.png", {149, 500, 32, 28}, {red, blue}},
        {"Vantrelle/Gfx/RaReelPlate.png", {237, 500, 32, 28}, {red, blue}},
        {"Vantrelle/Gfx/RaReelPlate.png", {380, 500, 43, 28}, {red, blue}},
        {"Quessaly/Dravennik/DravennikReelPlate.png", {201, 498, 121, 32}, {red, blue}},
        {"Quessaly/Dravennik/DravennikReelPlate.png", {397, 498, 73, 32}, {red, blue}},
        {"Quessaly/Dravennik/DravennikReelPlate.png", {651, 498, 32, 32}, {red, blue}},
        {"Quessaly/Dravennik/DravennikReelPlate.png", {734, 498, 32, 32}, {red, blue}},
        {"Quessaly/Dravennik/DravennikReelPlate.png", {872, 498, 39, 32}, {red, blue}},
        // Bindlemar's walk case in place of its reel plate, under the same meters.
        {"Downloads/Downloads09/Bindlemar/Gfx/BindlemarSlotCaseFree.jpg", {201, 498, 121, 32}, {red, blue}},
        {"Downloads/Downloads09/Bindlemar/Gfx/BindlemarSlotCaseFree.jpg", {872, 498, 39, 32}, {red, blue}},
        // The hand-pay cheque's name, amount, date and amount line.
        {"HandPayCheck.png", {87, 81, 330, 37}, {red, blue}},
        {"HandPayCheck.png", {441, 84, 123, 33}, {red, blue}},
        {"HandPayCheck.png", {394, 47, 102, 25}, {red, blue}},
        {"HandPayCheck.png", {31, 117, 420, 37}, {red, blue}},
        // Crandle's five factory progressives and its both-ways spins along the top, centred at 36 down.
        {"Crandle/Gfx/Reelplate.png", {153, 20, 120, 34}, {red, blue}},
        {"Crandle/Gfx/Reelplate.png", {303, 20, 120, 34}, {red, blue}},
        {"Crandle/Gfx/Reelplate.png", {451, 20, 120, 34}, {red, blue}},
        {"Crandle/Gfx/Reelplate.png", {602, 20, 120, 34}, {red, blue}},
        {"Crandle/Gfx/Reelplate.png", {753, 20, 120, 34}, {red, blue}},
        {"Crandle/Gfx/Reelplate.png", {864, 20, 120, 34}, {red, blue}},
    };
    StandInAssetGenerator generator;
    for (const auto& c : cases) {
        const StandInAssetEntry entry = ResolvedEntry(c.picture);
        SCOPED_TRACE(entry.path + " at " + std::to_string(c.box.x) + "," + std::to_string(c.box.y));
        const StandInCanvas canvas = generator.DrawImage(entry);
        const auto tones = ColoursIn(canvas, c.box);
        ASSERT_EQ(tones.size(), 1u);
        const auto& tone = *tones.begin();
        const double under = LuminanceOf(std::get<0>(tone), std::get<1>(tone), std::get<2>(tone));
        for (const uint8_t* colour : c.colours)
            EXPECT_GE(TextContrastCheck::ContrastRatio(LuminanceOf(colour[0], colour[1], colour[2]), under),
                      TextContrastCheck::LeastRatio);
    }
    // Dravennik's bets beside its three reels, each in its line's colour.
    MechanicalCaseLayout layout;
    layout.SetDefaults();
    const StandInAssetEntry dravennik = ResolvedEntry("Quessaly/Dravennik/DravennikReelPlate.png");
    const StandInCanvas canvas = generator.DrawImage(dravennik);
    for (int line = 0; line < MechanicalCaseLayout::LineCount; ++line) {
        SCOPED_TRACE(line + 1);
        const VarnixRect& r = layout.LineBetRects[0][line];
        const StandInBox box{static_cast<int>(std::ceil(r.x * PixelBasisWidth)),
                             static_cast<int>(std::ceil(r.y * PixelBasisHeight)),
                             static_cast<int>(std::floor(r.width * PixelBasisWidth)) - 1,
                             static_cast<int>(std::floor(r.height * PixelBasisHeight)) - 1};
        const auto tones = ColoursIn(canvas, box);
        ASSERT_EQ(tones.size(), 1u);
        const auto& tone = *tones.begin();
        const uint8_t* colour = MechanicalPaylineTables::LineColours[line];
        EXPECT_GE(
            TextContrastCheck::ContrastRatio(LuminanceOf(colour[0], colour[1], colour[2]),
                                             LuminanceOf(std::get<0>(tone), std::get<1>(tone), std::get<2>(tone))),
            TextContrastCheck::LeastRatio);
        // The line's pay box, drawn over its bet box when the line's win shows: the bet in the line's
        // colour on it, and no label of its own under the bet.
        const StandInAssetEntry highlight = StandInEntry("slots/mechanical/MechanicalSlotMachine.assets",
                                                         "PaylineHighlights/" + std::to_string(line + 1) + ".png");
        const StandInCanvas lit = generator.DrawImage(highlight);
        const auto litTones = ColoursIn(lit, {2, 2, highlight.width - 4, highlight.height - 4});
        ASSERT_EQ(litTones.size(), 1u) << "a label under the bet";
        const auto& litTone = *litTones.begin();
        EXPECT_GE(TextContrastCheck::ContrastRatio(
                      LuminanceOf(colour[0], colour[1], colour[2]),
                      LuminanceOf(std::get<0>(litTone), std::get<1>(litTone), std::get<2>(litTone))),
                  TextContrastCheck::LeastRatio);
    }
}

TEST(StandInOverlapTest, TrumbelsArmyCountsLieOnAToneTheirWhiteReadsOn) {
    StandInAssetGenerator generator;
    const StandInCanvas canvas = generator.DrawImage(ResolvedEntry("Trumbel/Gfx/Reelplate.png"));
    for (const VideoSlotTrumbelTables::PxRect& r : VideoSlotTrumbelTables::ArmyCountRects) {
        const StandInBox box{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w),
                             static_cast<int>(r.h)};
        SCOPED_TRACE(std::to_string(box.x) + "," + std::to_string(box.y));
        const auto tones = ColoursIn(canvas, box);
        ASSERT_EQ(tones.size(), 1u);
        const auto& tone = *tones.begin();
        EXPECT_GE(TextContrastCheck::ContrastRatio(
                      1.0, LuminanceOf(std::get<0>(tone), std::get<1>(tone), std::get<2>(tone))),
                  StandInAssetGenerator::InkContrast);
    }
}

TEST(StandInOverlapTest, TrumbelsBattleTextsLieOnTonesTheirWhiteReadsOn) {
    namespace T = VideoSlotTrumbelTables;
    StandInAssetGenerator generator;
    auto whiteReads = [](StandInRgba p) {
        return p.a == 255 && TextContrastCheck::ContrastRatio(1.0, LuminanceOf(p.r, p.g, p.b)) >=
                                 StandInAssetGenerator::InkContrast;
    };
    // The names, totals and round over the overlay along the top (drawn over the battle movie).
    const StandInAssetEntry overlay = ResolvedEntry(T::BattleImages[T::ImageMainOverlay]);
    ASSERT_TRUE(overlay.hasArea);
    const StandInCanvas top = generator.DrawImage(overlay);
    std::vector<T::PxRect> onTop(std::begin(T::SideNameRects), std::end(T::SideNameRects));
    onTop.insert(onTop.end(), std::begin(T::BattleTotalRects), std::end(T::BattleTotalRects));
    onTop.push_back(T::BattleIconRect);
    for (const T::PxRect& r : onTop) {
        const int x0 = static_cast<int>(std::ceil(r.x)), x1 = static_cast<int>(std::floor(r.x + r.w));
        const int y0 = std::max(overlay.area.y, static_cast<int>(std::ceil(r.y)));
        const int y1 = std::min(overlay.area.y + overlay.area.height, static_cast<int>(std::floor(r.y + r.h)));
        SCOPED_TRACE(std::to_string(x0) + "," + std::to_string(y0));
        ASSERT_LT(y0, y1);
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                ASSERT_TRUE(whiteReads(top.Get(x, y))) << "at " << x << "," << y;
    }
    // The unit counts: at each of a count's pixels, the topmost leader's picture (plain or lit).
    for (int side = 0; side < T::SideCount; ++side) {
        std::vector<StandInCanvas> plain, lit;
        for (int l = 0; l < T::LeaderCount; ++l) {
            plain.push_back(generator.DrawImage(ResolvedEntry(T::LeaderImage(side, l))));
            lit.push_back(generator.DrawImage(ResolvedEntry(T::LitLeaderImage(side, l))));
        }
        for (const T::PxRect& r : T::BattleCountRects[side]) {
            SCOPED_TRACE("side " + std::to_string(side) + ", count at " + std::to_string(static_cast<int>(r.x)) + "," +
                         std::to_string(static_cast<int>(r.y)));
            for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.h); ++y)
                for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.w); ++x) {
                    int over = -1, px = 0, py = 0;
                    for (int l = 0; l < T::LeaderCount; ++l) {
                        const StandInCanvas& picture = plain[static_cast<size_t>(l)];
                        const T::PxPoint& c = T::LeaderPositions[side][l];
                        const int ix = static_cast<int>(std::floor(x + 0.5f - (c.x - picture.Width() / 2.0f)));
                        const int iy = static_cast<int>(std::floor(y + 0.5f - (c.y - picture.Height() / 2.0f)));
                        if (ix < 0 || iy < 0 || ix >= picture.Width() || iy >= picture.Height()) continue;
                        over = l;
                        px = ix;
                        py = iy;
                    }
                    ASSERT_GE(over, 0) << "no leader under " << x << "," << y;
                    ASSERT_TRUE(whiteReads(plain[static_cast<size_t>(over)].Get(px, py)))
                        << T::LeaderImage(side, over) << " at " << px << "," << py;
                    ASSERT_TRUE(whiteReads(lit[static_cast<size_t>(over)].Get(px, py)))
                        << T::LitLeaderImage(side, over) << " at " << px << "," << py;
                }
        }
    }
}

// Quillon's cash machine stays on the screen closed (the opening's first frame) over the engine's
// lines and bet-per-line meters: nothing of it lies over them or their captions, and it still shows.
TEST(StandInOverlapTest, QuillonsClosedCashMachineLeavesTheMetersFree) {
    const StandInAssetEntry entry =
        StandInEntry("machines/downloads/Quillon/VideoSlotQuillon.assets",
                     "Slots/Downloads/Downloads10/Quillon/Gfx/Bonuses/ATMBonus/ATMBonusPanelUp.bik");
    StandInAssetGenerator generator;
    StandInCanvas closed(entry.width, entry.height);
    generator.DrawMovieFrame(entry, 1, 20, closed);
    const int left = static_cast<int>(VideoSlotQuillonTables::PanelCentre.x) - entry.width / 2;
    const int top = static_cast<int>(VideoSlotQuillonTables::PanelCentre.y) - entry.height / 2;
    // The meters at 651 and 734 across, 498 down (32 x 32), their captions under them to 544.
    for (const StandInBox& meter : {StandInBox{651, 498, 32, 47}, StandInBox{734, 498, 32, 47}}) {
        const auto colours = ColoursIn(closed, {meter.x - left, meter.y - top, meter.width, meter.height});
        ASSERT_EQ(colours.size(), 1u);
        EXPECT_EQ(std::get<3>(*colours.begin()), 0) << "the closed panel lies over the meter at " << meter.x;
    }
    EXPECT_GT(ColoursIn(closed, {0, 0, entry.width, entry.height}).size(), 2u) << "the closed panel shows";
}

// The caption pulsing over the avatars while the new player chooses one: its words read on its own
// plate as the developers' text check rates a text, and the avatars, drawn after it, cover none of
// them.
TEST(StandInOverlapTest, TheAvatarCaptionsWordsReadOnItsPlateClearOfTheAvatars) {
    using Cashier = SinglePlayer10Cashier;
    const StandInAssetEntry caption =
        StandInEntry("frontend/SinglePlayer10Cashier.assets", Cashier::SelectAvatarTexture);
    ASSERT_EQ(caption.texts.size(), 1u);
    const StandInText& words = caption.texts[0];
    EXPECT_GE(WordsRatio(caption, words.words, words.box), TextContrastCheck::LeastRatio);
    const int left = static_cast<int>(Cashier::SelectAvatarCaptionPixels.x - caption.width / 2.0f);
    const int top = static_cast<int>(Cashier::SelectAvatarCaptionPixels.y - caption.height / 2.0f);
    const auto pixels = WordPixelsOnScreen(caption, words.words, words.box, left, top);
    EXPECT_GT(pixels.size(), 200u) << "the caption's words";
    for (const VarnixRect& avatar : Cashier::AvatarButtonRects) {
        const StandInBox over{static_cast<int>(avatar.x), static_cast<int>(avatar.y), static_cast<int>(avatar.width),
                              static_cast<int>(avatar.height)};
        const auto covered =
            std::count_if(pixels.begin(), pixels.end(), [&](const auto& p) { return Inside(p, over); });
        EXPECT_EQ(covered, 0) << "letters of the caption under the avatar at " << over.x << "," << over.y;
    }
}

// The name panel stays at the top once the name is entered, while the avatar is chosen and the
// bankroll shown: its words ("Your name") read on it as the developers' text check rates a text,
// and nothing drawn over the panel then covers them (the name entered in its box, the Done button,
// the frame round the screen, drawn over everything).
TEST(StandInOverlapTest, TheNamePanelsWordsReadOnItWhileTheAvatarIsChosen) {
    using Cashier = SinglePlayer10Cashier;
    constexpr const char* Manifest = "frontend/SinglePlayer10Cashier.assets";
    const StandInAssetEntry panel = StandInEntry(Manifest, Cashier::NamePanelTexture);
    const StandInText* words = nullptr;
    std::vector<StandInBox> over; // in the panel's pixels
    for (const StandInText& text : panel.texts) {
        if (!text.framed && !text.inked) words = &text;
        if (text.framed || text.inked) over.push_back(text.box); // the Done button, the name's box
    }
    ASSERT_NE(words, nullptr);
    EXPECT_EQ(words->words, "Your name");
    EXPECT_GE(WordsRatio(panel, words->words, words->box), TextContrastCheck::LeastRatio);
    const int left = static_cast<int>(Cashier::NamePanelEnd.x * PixelBasisWidth - panel.width / 2.0f);
    const int top = static_cast<int>(Cashier::NamePanelEnd.y * PixelBasisHeight - panel.height / 2.0f);
    const auto pixels = WordPixelsOnScreen(panel, words->words, words->box, left, top);
    EXPECT_GT(pixels.size(), 200u) << "the panel's words";
    const StandInBox nameBox{static_cast<int>(Cashier::NameBoxRect.x), static_cast<int>(Cashier::NameBoxRect.y),
                             static_cast<int>(Cashier::NameBoxRect.width),
                             static_cast<int>(Cashier::NameBoxRect.height)};
    for (StandInBox& box : over)
        box.x += left, box.y += top;
    over.push_back(nameBox);
    for (const StandInBox& box : over) {
        const auto covered = std::count_if(pixels.begin(), pixels.end(), [&](const auto& p) { return Inside(p, box); });
        EXPECT_EQ(covered, 0) << "letters of the panel under " << box.x << "," << box.y;
    }
    // The frame round the screen, drawn last, centred on it.
    const StandInAssetEntry frame = StandInEntry(Manifest, Cashier::FrameForegroundTexture);
    StandInAssetGenerator generator;
    const StandInCanvas frameCanvas = generator.DrawTrace(frame);
    const int frameLeft = 512 - frame.width / 2, frameTop = 384 - frame.height / 2;
    int underFrame = 0;
    for (const auto& [x, y] : pixels) {
        const int fx = x - frameLeft, fy = y - frameTop;
        if (fx >= 0 && fy >= 0 && fx < frame.width && fy < frame.height && frameCanvas.Get(fx, fy).a > 0) ++underFrame;
    }
    EXPECT_EQ(underFrame, 0) << "letters of the panel under the screen's frame";
}

namespace {

// Every colour the honeycomb engine and Vantrelle write on the status line: the status red, the
// feature and scatter colours, each line's colour and the Ra bonus's green total.
std::vector<std::array<uint8_t, 3>> HoneycombStatusColours() {
    std::vector<std::array<uint8_t, 3>> colours = {{255, 0, 0}, {0, 255, 0}};
    auto add = [&](const uint8_t c[3]) {
        const std::array<uint8_t, 3> colour{c[0], c[1], c[2]};
        if (std::find(colours.begin(), colours.end(), colour) == colours.end()) colours.push_back(colour);
    };
    add(Honeycomb::FeatureColour);
    add(Honeycomb::ScatterColour);
    for (const auto& c : Honeycomb::LineColours)
        add(c);
    return colours;
}

double LeastContrastOf(const std::vector<std::array<uint8_t, 3>>& colours, double tone) {
    double least = 21.0;
    for (const auto& c : colours)
        least = std::min(least, TextContrastCheck::ContrastRatio(TextContrastCheck::Luminance(c[0], c[1], c[2]), tone));
    return least;
}

} // namespace

// Vantrelle draws its info meters (and, in its Ra bonus, the bonus's meters) over the reel plate's
// top right, under the engine's status line and free-spin win: those lie on one tone of each of the
// two pictures, the tone of the reel plate's status box, which reads every colour written there as
// well as any one tone can (all but the six darkest line colours at 3:1 or better), and the
// free-spin win's feature colour reads at 3:1 or better.
TEST(StandInOverlapTest, VantrellesStatusLineReadsAsWellOverItsMetersAsOnItsReelPlate) {
    namespace V = VantrelleTables;
    const std::vector<std::array<uint8_t, 3>> colours = HoneycombStatusColours();
    double best = 0.0;
    for (int step = 0; step <= 1000; ++step)
        best = std::max(best, LeastContrastOf(colours, step / 1000.0));
    StandInAssetGenerator generator;
    const StandInAssetEntry plate = ResolvedEntry("Vantrelle/Gfx/RaReelPlate.png");
    const auto plateTones = ColoursIn(generator.DrawImage(plate), {607, 7, 330, 28});
    ASSERT_EQ(plateTones.size(), 1u) << "the reel plate's status box";
    const auto& plateTone = *plateTones.begin();
    const double under = LuminanceOf(std::get<0>(plateTone), std::get<1>(plateTone), std::get<2>(plateTone));
    EXPECT_GE(LeastContrastOf(colours, under), best - 0.05);
    int below = 0;
    for (const auto& c : colours)
        below += TextContrastCheck::ContrastRatio(TextContrastCheck::Luminance(c[0], c[1], c[2]), under) <
                         TextContrastCheck::LeastRatio
                     ? 1
                     : 0;
    EXPECT_EQ(below, 6) << "the six darkest line colours";
    const uint8_t* feature = Honeycomb::FeatureColour;
    for (const char* path : {"Slots/Quessaly/Vantrelle/Gfx/InfoMeters.png", "Vantrelle/Gfx/Bonus/RaBonusMeters.png"}) {
        SCOPED_TRACE(path);
        const StandInAssetEntry meters = ResolvedEntry(path);
        const StandInCanvas canvas = generator.DrawImage(meters);
        const int left = static_cast<int>(V::MetersPoint[0] - meters.width / 2.0f);
        const int top = static_cast<int>(V::MetersPoint[1] - meters.height / 2.0f);
        // The status line (607, 7, 330, 28) and the free-spin win (728, 45, 211, 28) where they
        // lie over the picture.
        const auto onPicture = [&](StandInBox box) {
            const int x0 = std::max(box.x - left, 0), y0 = std::max(box.y - top, 0);
            const int x1 = std::min(box.x + box.width - left, meters.width);
            const int y1 = std::min(box.y + box.height - top, meters.height);
            return StandInBox{x0, y0, x1 - x0, y1 - y0};
        };
        const auto status = ColoursIn(canvas, onPicture({607, 7, 330, 28}));
        ASSERT_EQ(status.size(), 1u) << "the picture's words or edge under the status line";
        EXPECT_EQ(*status.begin(), plateTone);
        const auto win = ColoursIn(canvas, onPicture({728, 45, 211, 28}));
        ASSERT_EQ(win.size(), 1u) << "the picture's words or edge under the free-spin win";
        const auto& tone = *win.begin();
        EXPECT_GE(
            TextContrastCheck::ContrastRatio(TextContrastCheck::Luminance(feature[0], feature[1], feature[2]),
                                             LuminanceOf(std::get<0>(tone), std::get<1>(tone), std::get<2>(tone))),
            TextContrastCheck::LeastRatio);
    }
}

// The count earned on a machine is written over the top right of its tag, in the achievements'
// page list and in the unlocked pop-up, where tag and count lie half a pixel off the screen's
// pixels: a plain tone under it and a pixel round it, on which its white digits stand out as on an
// ink box (12:1, or as much as white can), and the machine's name still shows beside it.
TEST(StandInOverlapTest, TheAchievementCountLiesOnAToneOfEveryMachinesTagItsDigitsReadOn) {
    StandInManifest manifest;
    ASSERT_TRUE(manifest.ParseFile(std::string(VARNIX_SOURCE_DIR) + "/progress/AchievementsViewer.assets",
                                   "progress/AchievementsViewer.assets"));
    manifest.ResolveInkSets();
    // The count's rectangle on the tag, from the pop-up's places (the list's are the same).
    const VarnixRect& count = AchievementsViewer::PopupCountRect;
    const float tagLeft = AchievementsViewer::PopupTagCentre.x - 100.0f,
                tagTop = AchievementsViewer::PopupTagCentre.y - 20.0f;
    EXPECT_FLOAT_EQ(AchievementsViewer::RowCountX - AchievementsViewer::RowCountSize.x / 2.0f -
                        (AchievementsViewer::RowTagX - 100.0f),
                    count.x - tagLeft);
    const StandInBox under{static_cast<int>(std::floor(count.x - tagLeft)) - 1,
                           static_cast<int>(std::floor(count.y - tagTop)) - 1,
                           static_cast<int>(std::ceil(count.width)) + 2, static_cast<int>(std::ceil(count.height)) + 2};
    StandInAssetGenerator generator;
    int tags = 0;
    for (const StandInAssetEntry& entry : manifest.Entries()) {
        if (entry.path.rfind("Gfx/Achievements/GameTags/", 0) != 0 || entry.path.find("Selected") != std::string::npos)
            continue;
        SCOPED_TRACE(entry.path);
        ++tags;
        ASSERT_EQ(entry.width, 200);
        ASSERT_EQ(entry.height, 40);
        const StandInCanvas canvas = generator.DrawImage(entry);
        const auto tones = ColoursIn(canvas, under);
        ASSERT_EQ(tones.size(), 1u) << "the tag's words under the count";
        const auto& tone = *tones.begin();
        const double ratio =
            TextContrastCheck::ContrastRatio(1.0, LuminanceOf(std::get<0>(tone), std::get<1>(tone), std::get<2>(tone)));
        EXPECT_GE(ratio, std::min(StandInAssetGenerator::InkContrast, 21.0) - 0.01);
        EXPECT_GT(ColoursIn(canvas, {4, 4, under.x - 8, 32}).size(), 2u) << "the machine's name";
    }
    EXPECT_EQ(tags, 27) << "the locked tag and 26 machines' tags";
}

// Orthelm's reel-plate movies (the aqueduct over the meters' row, the torches at the top) are
// drawn over the reel plate: each lies clear of the meters, the status line and the captions
// the plate carries, which keep the plate's tones.
TEST(StandInOverlapTest, OrthelmsPlateMoviesLieClearOfTheMetersTheirCaptionsAndTheStatusLine) {
    namespace T = VideoSlotOrthelmTables;
    constexpr const char* Manifest = "machines/downloads/Orthelm/VideoSlotOrthelm.assets";
    const StandInAssetEntry plate = ResolvedEntry("RizuzivivIvarezo/Orthelm/Gfx/Reelplate/Reelplate.jpg");
    int boxes = 0;
    for (const StandInText& text : plate.texts)
        boxes += text.inked || !text.words.empty() ? 1 : 0;
    EXPECT_GE(boxes, 10) << "the meters, the status line and the captions";
    const char* movies[3] = {"Slots/RizuzivivIvarezo/Orthelm/Gfx/Reelplate/ReelplateAnim/aquaduct.bik",
                             "Slots/RizuzivivIvarezo/Orthelm/Gfx/Reelplate/ReelplateAnim/torchL.bik",
                             "Slots/RizuzivivIvarezo/Orthelm/Gfx/Reelplate/ReelplateAnim/torchR.bik"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(movies[i]);
        const StandInAssetEntry movie = StandInEntry(Manifest, movies[i]);
        EXPECT_FALSE(movie.alpha) << "an opaque movie";
        const int left = static_cast<int>(T::PlateMoviePoints[i][0] - movie.width / 2.0f);
        const int top = static_cast<int>(T::PlateMoviePoints[i][1] - movie.height / 2.0f);
        for (const StandInText& text : plate.texts) {
            const StandInBox& b = text.box;
            const bool apart = b.x + b.width <= left || left + movie.width <= b.x || b.y + b.height <= top ||
                               top + movie.height <= b.y;
            EXPECT_TRUE(apart) << (text.inked ? "the box written in at " : "'" + text.words + "' at ") << b.x << ","
                               << b.y << "," << b.width << "," << b.height;
        }
    }
}
