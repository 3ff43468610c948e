// Texts of the front end and the tables that a player reads over the stand-in art alone: each is
// drawn here as the stand-in tool draws it (from the "*.assets" manifests) and laid where the game
// lays it, under or beside what the game draws with it.
//   - Video poker's pay table: the pays of the bet's column are orange (white where the hand is
//     lit) over the lit column's backing, the other columns' black over the table: at every bet,
//     every pixel under every pay cell gives its colours 3:1 (as the developers' text check rates
//     a text).
//   - The lobby's name tag of the machine under the mouse lies between the button bar's captions,
//     clear of Downloads, Stats, Cashier and Exit.
#include "app/TextContrastCheck.h"
#include "frontend/SinglePlayerUlmarchLobby.h"
#include "frontend/StandInButtonCaptions.h"
#include "poker/VideoPokerScreenTables.h"
#include "progress/AchievementsViewer.h"
#include "slots/video/VideoSlotDenominations.h"
#include "tools/StandInAssets/StandInAssetGenerator.h"
#include "tools/StandInAssets/StandInManifest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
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
                for (int row = 0; row < 13; ++row) {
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

} // namespace
