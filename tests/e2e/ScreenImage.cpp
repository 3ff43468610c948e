/*
 * Loads an image into one buffer of three bytes a pixel, row after row, and answers colour
 * questions about rectangles of it. Loading tries the PNG reader first and falls back to ffmpeg,
 * whose raw output carries no dimensions, so these are found beforehand from the PNG header or
 * ffprobe. The area queries share one clipped walk over the pixels. After a failed load the size
 * stays zero, so they find no pixels.
 */
#include "e2e/ScreenImage.h"

#include "e2e/PngFile.h"
#include "support/ChildProcess.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <unordered_map>
#include <sstream>
#include <string>

namespace {

std::string Quoted(const std::filesystem::path& file) {
    return "'" + file.string() + "'";
}

// The size a PNG file's header gives (its IHDR chunk comes first, after the 8-byte signature);
// false for a file that is no PNG.
bool PngSize(const std::filesystem::path& file, int& width, int& height) {
    std::ifstream in(file, std::ios::binary);
    unsigned char head[24] = {};
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return false;
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!std::equal(signature, signature + 8, head) || !std::equal(head + 12, head + 16, "IHDR")) return false;
    auto big = [&](int at) {
        // PNG stores integers high byte first: 00 00 04 00 is 1024.
        return static_cast<int>((uint32_t(head[at]) << 24) | (uint32_t(head[at + 1]) << 16) |
                                (uint32_t(head[at + 2]) << 8) | uint32_t(head[at + 3]));
    };
    width = big(16);
    height = big(20);
    return true;
}

} // namespace

bool ScreenImage::Load(const std::filesystem::path& file) {
    width_ = height_ = 0;
    rgb_.clear();
    int width = 0, height = 0;
    // Screenshots, and most PNG files, are read here; other images through ffmpeg.
    if (PngFile::Read(file, width, height, rgb_)) {
        width_ = width;
        height_ = height;
        return true;
    }
    int exitCode = -1;
    if (!PngSize(file, width, height)) {
        // "1024x768"
        std::istringstream size(RunAndCapture(
            "ffprobe -v error -select_streams v:0 -show_entries stream=width,height -of csv=p=0:s=x " + Quoted(file),
            &exitCode));
        char by = 0;
        if (exitCode != 0 || !(size >> width >> by >> height) || by != 'x') return false;
    }
    // Bounds both sides before the byte count is worked out; the largest size accepted needs
    // 805,306,368 bytes.
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) return false;
    const std::string pixels =
        RunAndCapture("ffmpeg -loglevel error -i " + Quoted(file) + " -f rawvideo -pix_fmt rgb24 -", &exitCode);
    // The count must match exactly, so output cut short or holding extra frames is refused:
    // 1024x768 needs 2,359,296 bytes.
    if (exitCode != 0 || pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 3u) return false;
    width_ = width;
    height_ = height;
    rgb_.assign(pixels.begin(), pixels.end());
    return true;
}

// Coordinates are not checked, so the caller must keep them inside the image. In an image 4 wide,
// (1, 2) starts at byte (2 * 4 + 1) * 3 = 27.
ScreenImage::Rgb ScreenImage::Pixel(int x, int y) const {
    const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 3u;
    return {rgb_[at], rgb_[at + 1], rgb_[at + 2]};
}

// An area at x = -10 with width 30 visits columns 0 to 19; one wholly outside gives an empty range
// and no visits.
template <typename Visit> void ScreenImage::ForEachPixel(const Area& area, Visit visit) const {
    const int left = std::max(0, area.x);
    const int top = std::max(0, area.y);
    const int right = std::min(width_, area.x + area.width);
    const int bottom = std::min(height_, area.y + area.height);
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x)
            visit(Pixel(x, y));
    }
}

ScreenImage::Rgb ScreenImage::MostCommonColour(const Area& area) const {
    std::unordered_map<int, int> counts;
    ForEachPixel(area, [&](Rgb c) { ++counts[(c.r << 16) | (c.g << 8) | c.b]; });
    // Of colours as common as each other, the lowest.
    const auto most = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
        // The map's order is unspecified, so ties are settled by the packed colour: with equal
        // counts, 0x000010 ranks above 0x000020.
        return a.second < b.second || (a.second == b.second && a.first > b.first);
    });
    if (most == counts.end()) return {0, 0, 0};
    return {(most->first >> 16) & 0xFF, (most->first >> 8) & 0xFF, most->first & 0xFF};
}

int ScreenImage::CountNear(const Area& area, Rgb colour, int tolerance) const {
    int count = 0;
    ForEachPixel(area, [&](Rgb c) { count += Near(c, colour, tolerance) ? 1 : 0; });
    return count;
}

// The limit is inclusive and applies to each channel separately: at tolerance 8, 100 and 108 match
// but 100 and 109 do not.
bool ScreenImage::Near(Rgb a, Rgb b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}
