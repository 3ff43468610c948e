// The lobby's water and flames as a player meets them with the stand-in art alone. They loop over
// parts of the places for as long as a view shows, so their stand-ins must show the motion without
// large frame numbers: every frame of each draws no line of words taller than a small number, and
// what it draws moves across the picture over the loop. Nor does any frame cover the player's
// balances, points or name, which the lobby writes over every view.
#include "frontend/SinglePlayerUlmarchLobby.h"
#include "frontend/StandInButtonCaptions.h"
#include "tools/StandInAssets/StandInAssetGenerator.h"
#include "tools/StandInAssets/StandInTextRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <utility>

namespace {

using Lobby = SinglePlayerUlmarchLobby;

constexpr const char* LobbyManifest = "frontend/SinglePlayerUlmarchLobby.assets";

// The movies the lobby loops, each centred on its point of the view: the water of each view, the
// centre view's flames and the side views' three each.
struct LoopingMovie {
    const char* file;
    VarnixPoint at;
};
const LoopingMovie LoopingMovies[] = {
    {"WaterLeftAnim.bik", Lobby::WaterPoints[0]},          {"WaterAnim.bik", Lobby::WaterPoints[1]},
    {"WaterRightAnim.bik", Lobby::WaterPoints[2]},         {"FlamesAnim.bik", Lobby::CentreFlamesPoint},
    {"FlamesLeftAnim01.bik", Lobby::LeftFlamesPoints[0]},  {"FlamesLeftAnim02.bik", Lobby::LeftFlamesPoints[1]},
    {"FlamesLeftAnim03.bik", Lobby::LeftFlamesPoints[2]},  {"FlamesRightAnim01.bik", Lobby::RightFlamesPoints[0]},
    {"FlamesRightAnim02.bik", Lobby::RightFlamesPoints[1]}, {"FlamesRightAnim03.bik", Lobby::RightFlamesPoints[2]},
};

// The tallest run of pixel rows that carry words (a frame number, a caption) may be a small number's.
constexpr int MaxWordsHeight = 16;

// The box round the pixels a frame shows at all (not wholly clear); empty when it shows nothing.
StandInBox ShownBounds(const StandInCanvas& canvas) {
    int left = canvas.Width(), right = -1, top = canvas.Height(), bottom = -1;
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x)
            if (canvas.Get(x, y).a > 0) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    if (right < left) return {0, 0, 0, 0};
    return {left, top, right - left + 1, bottom - top + 1};
}

// The tallest run of rows holding words inside the shown part, within its 2-pixel edge: a pixel
// belongs to words when it differs from the part's most common colour there (its fill).
int TallestWords(const StandInCanvas& canvas, const StandInBox& shown) {
    const StandInBox inner{shown.x + 2, shown.y + 2, shown.width - 4, shown.height - 4};
    if (inner.width <= 0 || inner.height <= 0) return 0;
    std::map<std::tuple<int, int, int, int>, int> counts;
    for (int y = inner.y; y < inner.y + inner.height; ++y)
        for (int x = inner.x; x < inner.x + inner.width; ++x) {
            const StandInRgba p = canvas.Get(x, y);
            ++counts[{p.r, p.g, p.b, p.a}];
        }
    const auto fill = std::max_element(counts.begin(), counts.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; })
                          ->first;
    int tallest = 0, run = 0;
    for (int y = inner.y; y < inner.y + inner.height; ++y) {
        bool words = false;
        for (int x = inner.x; x < inner.x + inner.width && !words; ++x) {
            const StandInRgba p = canvas.Get(x, y);
            words = std::make_tuple(p.r, p.g, p.b, p.a) != fill;
        }
        run = words ? run + 1 : 0;
        tallest = std::max(tallest, run);
    }
    return tallest;
}

bool Overlap(const VarnixRect& a, const VarnixRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

} // namespace

TEST(LobbyAnimationStandInTest, TheWaterAndFlamesShowTheirMotionWithoutLargeNumbersAndKeepOffThePlayersTexts) {
    const std::string folder = std::string(Lobby::MovieFolder).substr(std::string("../../").size());
    StandInAssetGenerator generator;
    StandInTextRenderer text;
    ASSERT_TRUE(text.IsOpen()) << text.Error();
    const std::pair<const char*, VarnixRect> playerTexts[] = {{"the real world balance", Lobby::RealWorldTextRect},
                                                              {"the dream world balance", Lobby::DreamWorldTextRect},
                                                              {"the points", Lobby::VipTextRect},
                                                              {"the player's name", Lobby::NameTextRect}};
    for (const LoopingMovie& movie : LoopingMovies) {
        SCOPED_TRACE(movie.file);
        const StandInAssetEntry entry = StandInEntry(LobbyManifest, folder + movie.file);
        ASSERT_EQ(entry.kind, StandInAssetKind::Movie);
        ASSERT_GT(entry.frames, 1);
        // The generator's size for a movie's frame number: the widest number as large as fits.
        const std::string widest(std::to_string(entry.frames).size(), '8');
        const int numberSize = text.FitSize(widest, entry.width * 7 / 10, entry.height / 2, entry.height / 2);
        const float left = movie.at.x - entry.width / 2.0f, top = movie.at.y - entry.height / 2.0f;
        double firstCentre[2] = {0.0, 0.0};
        double farthest = 0.0;
        for (int frame = 1; frame <= entry.frames; ++frame) {
            StandInCanvas canvas(entry.width, entry.height);
            generator.DrawMovieFrame(entry, frame, numberSize, canvas);
            const StandInBox shown = ShownBounds(canvas);
            ASSERT_GT(shown.width, 0) << "frame " << frame << " shows nothing";
            EXPECT_LE(TallestWords(canvas, shown), MaxWordsHeight) << "frame " << frame;
            const VarnixRect onScreen{left + shown.x, top + shown.y, static_cast<float>(shown.width),
                                      static_cast<float>(shown.height)};
            for (const auto& [what, rect] : playerTexts)
                EXPECT_FALSE(Overlap(onScreen, rect)) << "frame " << frame << " covers " << what;
            const double centre[2] = {shown.x + shown.width / 2.0, shown.y + shown.height / 2.0};
            if (frame == 1) std::copy(centre, centre + 2, firstCentre);
            farthest = std::max({farthest, std::abs(centre[0] - firstCentre[0]) / entry.width,
                                 std::abs(centre[1] - firstCentre[1]) / entry.height});
        }
        // What the frames show travels at least half across the picture over the loop.
        EXPECT_GE(farthest, 0.5);
    }
}
