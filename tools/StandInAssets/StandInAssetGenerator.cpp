#include "tools/StandInAssets/StandInAssetGenerator.h"

#include "platform/Files.h"
#include "tools/StandInAssets/StandInFiles.h"
#include "tools/StandInAssets/StandInFonts.h"
#include "tools/StandInAssets/StandInMovies.h"
#include "tools/StandInAssets/StandInTones.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <map>
#include <thread>

namespace {

uint32_t Fnv1a(const std::string& text) {
    uint32_t hash = 2166136261u;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 16777619u;
    }
    return hash;
}

StandInRgba FromHsv(double hue, double saturation, double value) {
    const double c = value * saturation;
    const double h = std::fmod(hue, 360.0) / 60.0;
    const double x = c * (1.0 - std::fabs(std::fmod(h, 2.0) - 1.0));
    double r = 0, g = 0, b = 0;
    if (h < 1)
        r = c, g = x;
    else if (h < 2)
        r = x, g = c;
    else if (h < 3)
        g = c, b = x;
    else if (h < 4)
        g = x, b = c;
    else if (h < 5)
        r = x, b = c;
    else
        r = c, b = x;
    const double m = value - c;
    auto byte = [m](double v) { return static_cast<uint8_t>(std::lround((v + m) * 255.0)); };
    return {byte(r), byte(g), byte(b), 255};
}

StandInRgba Darker(StandInRgba colour) {
    return {static_cast<uint8_t>(colour.r * 2 / 5), static_cast<uint8_t>(colour.g * 2 / 5),
            static_cast<uint8_t>(colour.b * 2 / 5), 255};
}

constexpr StandInRgba BlackInk{0, 0, 0, 255};
constexpr StandInRgba WhiteInk{255, 255, 255, 255};

// How bright a colour looks, from 0 (black) to 1 (white): the sRGB channels made linear and
// weighted as the eye weighs them.
double Luminance(StandInRgba colour) {
    static const std::array<double, 256> linear = [] {
        std::array<double, 256> table{};
        for (size_t i = 0; i < table.size(); ++i) {
            const double v = static_cast<double>(i) / 255.0;
            table[i] = v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        }
        return table;
    }();
    return 0.2126 * linear[colour.r] + 0.7152 * linear[colour.g] + 0.0722 * linear[colour.b];
}

// Black ink on what is light, white on what is dark: whichever of the two stands out more from a
// surface of that luminance (contrast as (lighter + 0.05) / (darker + 0.05)).
StandInRgba InkForLuminance(double luminance) {
    const double againstBlack = (luminance + 0.05) / 0.05;
    const double againstWhite = 1.05 / (luminance + 0.05);
    return againstBlack >= againstWhite ? BlackInk : WhiteInk;
}

StandInRgba TextColourOn(StandInRgba colour) {
    return InkForLuminance(Luminance(colour));
}

double Contrast(StandInRgba a, StandInRgba b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The tone for a box the game writes in `inks` (one colour, or one of several at different times,
// such as a meter in the money world's colour): the picture's own colour, made lighter or darker
// by the least steps (of a twentieth of the way to white or to black) that give every ink a
// contrast of at least InkContrast on it; where neither way gets there, the step that gives the
// least-standing-out ink the most.
StandInRgba ToneUnderInks(StandInRgba own, const std::vector<StandInRgba>& inks) {
    auto mix = [&](StandInRgba to, int step) {
        auto channel = [&](uint8_t from, uint8_t end) {
            return static_cast<uint8_t>((from * (20 - step) + end * step + 10) / 20);
        };
        return StandInRgba{channel(own.r, to.r), channel(own.g, to.g), channel(own.b, to.b), 255};
    };
    auto least = [&](StandInRgba tone) {
        double worst = 21.0;
        for (StandInRgba ink : inks)
            worst = std::min(worst, Contrast(tone, ink));
        return worst;
    };
    StandInRgba best = own;
    double bestLeast = least(own);
    for (int step = 0; step <= 20; ++step)
        for (StandInRgba end : {WhiteInk, BlackInk}) {
            const StandInRgba tone = mix(end, step);
            const double reads = least(tone);
            if (reads >= StandInAssetGenerator::InkContrast) return tone;
            if (reads > bestLeast) best = tone, bestLeast = reads;
        }
    return best;
}

// The ink for text laid over a box of the canvas, from what lies under it. Where any of it is
// see-through, what will show there is not known: light letters with a dark rim then read on
// anything.
struct InkChoice {
    StandInRgba ink;
    bool rim = false;
};

InkChoice InkOver(const StandInCanvas& canvas, const StandInBox& box) {
    const int x0 = std::max(box.x, 0), y0 = std::max(box.y, 0);
    const int x1 = std::min(box.x + box.width, canvas.Width()), y1 = std::min(box.y + box.height, canvas.Height());
    if (x1 <= x0 || y1 <= y0) return {WhiteInk, true};
    double sum = 0.0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const StandInRgba p = canvas.Get(x, y);
            if (p.a != 255) return {WhiteInk, true};
            sum += Luminance(p);
        }
    return {InkForLuminance(sum / (static_cast<double>(x1 - x0) * (y1 - y0))), false};
}

// The rim round letters drawn over see-through parts.
constexpr StandInRgba RimColour{0, 0, 0, 255};

std::string FileName(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string LowerExtension(const std::string& path) {
    const std::string name = FileName(path);
    const size_t dot = name.rfind('.');
    std::string ext = dot == std::string::npos ? "" : name.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext;
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Distance from (x, y) to the segment from a to b.
double DistanceToSegment(double x, double y, StandInPoint a, StandInPoint b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double lengthSquared = dx * dx + dy * dy;
    double t = lengthSquared > 0 ? ((x - a.x) * dx + (y - a.y) * dy) / lengthSquared : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(x - (a.x + t * dx), y - (a.y + t * dy));
}

uint8_t Mix(uint8_t from, uint8_t to, double amount) {
    return static_cast<uint8_t>(std::lround(from + (to - from) * amount));
}

bool Overlap(const StandInBox& a, const StandInBox& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool Holds(const StandInBox& outer, const StandInBox& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

StandInBox Shrunk(const StandInBox& box, int by) {
    return {box.x + by, box.y + by, std::max(0, box.width - 2 * by), std::max(0, box.height - 2 * by)};
}

StandInBox Intersection(const StandInBox& a, const StandInBox& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// The largest part of `box` that none of `others` overlaps, as a box whose edges are the box's
// own or the others' (so a name whose place another one's plate or a text of the game partly
// covers keeps to the part left free); the box itself when nothing overlaps it or no part is free.
StandInBox FreePart(const StandInBox& box, const std::vector<StandInBox>& others) {
    std::vector<StandInBox> over;
    for (const StandInBox& other : others)
        if (Overlap(box, other)) over.push_back(other);
    if (over.empty()) return box;
    std::vector<int> xs{box.x, box.x + box.width}, ys{box.y, box.y + box.height};
    for (const StandInBox& other : over) {
        for (int x : {other.x, other.x + other.width})
            if (x > box.x && x < box.x + box.width) xs.push_back(x);
        for (int y : {other.y, other.y + other.height})
            if (y > box.y && y < box.y + box.height) ys.push_back(y);
    }
    std::sort(xs.begin(), xs.end());
    std::sort(ys.begin(), ys.end());
    StandInBox best{box.x, box.y, 0, 0};
    long long bestArea = 0;
    for (size_t a = 0; a < xs.size(); ++a)
        for (size_t b = a + 1; b < xs.size(); ++b)
            for (size_t c = 0; c < ys.size(); ++c)
                for (size_t d = c + 1; d < ys.size(); ++d) {
                    const StandInBox part{xs[a], ys[c], xs[b] - xs[a], ys[d] - ys[c]};
                    const long long area = static_cast<long long>(part.width) * part.height;
                    if (area <= bestArea) continue;
                    if (std::none_of(over.begin(), over.end(),
                                     [&](const StandInBox& other) { return Overlap(part, other); })) {
                        best = part;
                        bestArea = area;
                    }
                }
    return bestArea > 0 ? best : box;
}

// The box of a movie's element on a frame: from the first box on frame 1 to the last on the last.
StandInBox AreaOnFrame(const StandInAssetEntry& entry, int frameNumber) {
    const double t = entry.frames > 1 ? static_cast<double>(frameNumber - 1) / (entry.frames - 1) : 1.0;
    auto at = [t](int from, int to) { return static_cast<int>(std::lround(from + (to - from) * t)); };
    const StandInBox& a = entry.area;
    const StandInBox& b = entry.areaEnd;
    return {at(a.x, b.x), at(a.y, b.y), at(a.width, b.width), at(a.height, b.height)};
}

// A plate for the element: the colour, with a darker edge (2 pixels unless told).
void Plate(StandInCanvas& canvas, const StandInBox& box, StandInRgba colour, int edgeWidth = 2) {
    canvas.FillRect(box.x, box.y, box.width, box.height, colour);
    const StandInRgba edge = Darker(colour);
    const int t = std::min({edgeWidth, box.width / 2, box.height / 2});
    canvas.FillRect(box.x, box.y, box.width, t, edge);
    canvas.FillRect(box.x, box.y + box.height - t, box.width, t, edge);
    canvas.FillRect(box.x, box.y, t, box.height, edge);
    canvas.FillRect(box.x + box.width - t, box.y, t, box.height, edge);
}

// A button's plate stands out from the picture: lighter on a light picture, darker on a dark one.
StandInRgba ButtonColourOn(StandInRgba background) {
    const bool light = TextColourOn(background).r == 0;
    const uint8_t to = light ? 255 : 0;
    return {Mix(background.r, to, 0.45), Mix(background.g, to, 0.45), Mix(background.b, to, 0.45), 255};
}

// The file as it is on disk when the path names one under any letter case, else empty.
std::string FindExisting(const std::string& gameRoot, const std::string& path) {
    const std::string full = gameRoot + "/" + path;
    if (!Platform::FileExists(full)) return "";
    return Platform::ResolvePath(full);
}

// A particle script: each template a short burst of the shared confetti from one point emitter
// that ends after the entry's emission time, its particles living at most the entry's life.
std::string ParticleScript(const StandInAssetEntry& entry) {
    const std::string emit = std::to_string(entry.milliseconds / 1000.0);
    const std::string life = std::to_string(entry.lifeMilliseconds / 1000.0);
    std::string out = "// Stand-in particle templates, made by make_standin_assets.\n";
    for (const std::string& name : entry.templates) {
        out += "\nparticle_system " + name + "\n{\n    material                SlotAward/Confetti\n" +
               "    particle_width          12\n    particle_height         12\n    quota                   80\n" +
               "    billboard_type          point\n\n    emitter Point\n    {\n" +
               "        direction           0 1 0\n        angle               80\n" +
               "        emission_rate       120\n        duration            " + emit + "\n" +
               "        time_to_live_min    " + life + "\n        time_to_live_max    " + life + "\n" +
               "        velocity_min        120\n        velocity_max        260\n    }\n\n" +
               "    affector LinearForce\n    {\n        force_vector        0 -300 0\n" +
               "        force_application   add\n    }\n}\n";
    }
    return out;
}

// What the stamp file says of a file this generator made: the key of the line it was made from,
// and the file's size and modification time then.
struct Stamp {
    uint64_t key = 0;
    uint64_t size = 0;
    int64_t time = 0;
    bool operator==(const Stamp& other) const {
        return key == other.key && size == other.size && time == other.time;
    }
    bool operator!=(const Stamp& other) const { return !(*this == other); }
};

bool FileFacts(const std::string& path, uint64_t& size, int64_t& time) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    size = static_cast<uint64_t>(st.st_size);
    time = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return true;
}

// One line a file: "<key hex> <size> <time> <path>". A line that cannot be read is left out: its
// file is then taken for somebody's and kept.
std::map<std::string, Stamp> ReadStamps(const std::string& file) {
    std::map<std::string, Stamp> stamps;
    std::vector<uint8_t> bytes;
    if (!Platform::ReadFile(file, bytes)) return stamps;
    const std::string text(bytes.begin(), bytes.end());
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        Stamp stamp;
        int pathAt = 0;
        if (std::sscanf(line.c_str(), "%" SCNx64 " %" SCNu64 " %" SCNd64 " %n", &stamp.key, &stamp.size, &stamp.time,
                        &pathAt) == 3 &&
            pathAt > 0 && static_cast<size_t>(pathAt) < line.size())
            stamps[line.substr(static_cast<size_t>(pathAt))] = stamp;
    }
    return stamps;
}

bool WriteStamps(const std::string& file, const std::map<std::string, Stamp>& stamps, std::string& error) {
    std::string text;
    char head[80];
    for (const auto& [path, stamp] : stamps) {
        std::snprintf(head, sizeof head, "%016" PRIx64 " %" PRIu64 " %" PRId64 " ", stamp.key, stamp.size, stamp.time);
        text += head + path + "\n";
    }
    return StandInFiles::WriteNewFile(file, std::vector<uint8_t>(text.begin(), text.end()), error);
}

uint64_t Fnv1a64(const std::string& text) {
    uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

} // namespace

StandInAssetGenerator::StandInAssetGenerator(StandInGeneratorOptions options)
    : options_(std::move(options)), text_(std::make_unique<StandInTextRenderer>(options_.fontFile)) {}

StandInAssetGenerator::~StandInAssetGenerator() = default;

StandInRgba StandInAssetGenerator::BackgroundFor(const std::string& path) {
    const uint32_t hash = Fnv1a(path);
    const double hue = static_cast<double>(hash % 360);
    const double saturation = 0.35 + static_cast<double>((hash >> 9) % 30) / 100.0;
    const double value = 0.70 + static_cast<double>((hash >> 17) % 25) / 100.0;
    return FromHsv(hue, saturation, value);
}

StandInRgba StandInAssetGenerator::LineColourFor(const std::string& path) {
    const uint32_t hash = Fnv1a(path);
    const double hue = static_cast<double>(hash % 360);
    const double saturation = 0.80 + static_cast<double>((hash >> 9) % 20) / 100.0;
    const double value = 0.90 + static_cast<double>((hash >> 17) % 10) / 100.0;
    return FromHsv(hue, saturation, value);
}

StandInCanvas StandInAssetGenerator::DrawTrace(const StandInAssetEntry& entry) {
    const StandInRgba ink = LineColourFor(entry.path);
    const StandInRgba rim = Darker(ink);
    const int w = entry.width, h = entry.height;
    // Clear pixels keep the line's colour, so a filtered edge does not turn dark.
    StandInCanvas canvas(w, h, {ink.r, ink.g, ink.b, 0});

    // Each pixel takes its distance to the nearest part of the line: joints and ends come out
    // round, and crossings are drawn once.
    const double reach = TraceHalfWidth + 0.5;
    std::vector<float> nearest(static_cast<size_t>(w) * static_cast<size_t>(h), static_cast<float>(reach));
    for (size_t i = 0; i + 1 < entry.points.size(); ++i) {
        const StandInPoint a = entry.points[i], b = entry.points[i + 1];
        const int margin = static_cast<int>(std::ceil(reach));
        const int x0 = std::max(0, std::min(a.x, b.x) - margin), x1 = std::min(w - 1, std::max(a.x, b.x) + margin);
        const int y0 = std::max(0, std::min(a.y, b.y) - margin), y1 = std::min(h - 1, std::max(a.y, b.y) + margin);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                float& best = nearest[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
                best = std::min(best, static_cast<float>(DistanceToSegment(x, y, a, b)));
            }
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double d = nearest[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
            if (d >= reach) continue;
            // Bright in the middle, the rim's last pixel dark, then half a pixel of soft edge.
            const double toRim = std::clamp(d - (TraceHalfWidth - 1.5), 0.0, 1.0);
            const double coverage = std::clamp(reach - d, 0.0, 1.0);
            canvas.Set(x, y,
                       {Mix(ink.r, rim.r, toRim), Mix(ink.g, rim.g, toRim), Mix(ink.b, rim.b, toRim),
                        static_cast<uint8_t>(std::lround(255.0 * coverage))});
        }

    if (entry.label.empty() || entry.points.empty() || !text_->IsOpen()) return canvas;
    // The label small, on a dark plate beside the first point: above and right of it where there
    // is room, else below or left.
    const int size = text_->FitSize(entry.label, w - 8, h - 8, std::clamp(std::min(w, h) / 36, 9, 14));
    const StandInTextRenderer::Extent extent = text_->Measure(entry.label, size);
    const int pad = 3;
    const int plateW = extent.width + 2 * pad, plateH = extent.Height() + 2 * pad;
    if (plateW > w || plateH > h) return canvas;
    const StandInPoint first = entry.points.front();
    const int gap = static_cast<int>(std::ceil(reach)) + 2;
    int left = first.x + gap;
    if (left + plateW > w) left = first.x - gap - plateW;
    int top = first.y - gap - plateH;
    if (top < 0) top = first.y + gap;
    left = std::clamp(left, 0, w - plateW);
    top = std::clamp(top, 0, h - plateH);
    canvas.FillRect(left, top, plateW, plateH, rim);
    text_->DrawCentred(canvas, entry.label, left + plateW / 2, top + plateH / 2, size, ink);
    return canvas;
}

StandInAssetGenerator::WordLayout StandInAssetGenerator::FitWords(const std::string& words, int maxWidth,
                                                                  int maxHeight) {
    std::vector<std::string> split;
    for (size_t at = 0; at < words.size();) {
        const size_t end = words.find(' ', at);
        const std::string word = words.substr(at, end == std::string::npos ? std::string::npos : end - at);
        if (!word.empty()) split.push_back(word);
        at = end == std::string::npos ? words.size() : end + 1;
    }
    auto join = [&](size_t from, size_t to) {
        std::string line;
        for (size_t i = from; i < to; ++i)
            line += (line.empty() ? "" : " ") + split[i];
        return line;
    };
    const int largest = std::max(1, std::min(maxHeight, 120));
    WordLayout best{{words}, text_->FitSize(words, maxWidth, maxHeight, largest)};
    // Two or three lines, where that lets the words be larger.
    const size_t n = split.size();
    auto consider = [&](std::vector<std::string> lines) {
        const int slot = maxHeight / static_cast<int>(lines.size());
        int size = std::max(1, std::min(slot, 120));
        for (const std::string& line : lines)
            size = std::min(size, text_->FitSize(line, maxWidth, slot, std::max(1, std::min(slot, 120))));
        if (size > best.size) best = {std::move(lines), size, text_->WidthPercent()};
    };
    auto considerAll = [&] {
        for (size_t a = 1; a < n && n <= 12; ++a) {
            consider({join(0, a), join(a, n)});
            for (size_t b = a + 1; b < n; ++b)
                consider({join(0, a), join(a, b), join(b, n)});
        }
    };
    considerAll();
    // Down a narrow strip, the stacked words with narrowed glyphs, where they are larger so.
    if (maxWidth < NarrowStripWidth && maxHeight >= 2 * maxWidth) {
        text_->SetWidthPercent(NarrowGlyphPercent);
        considerAll();
        text_->SetWidthPercent(100);
    }
    return best;
}

void StandInAssetGenerator::DrawWords(StandInCanvas& canvas, const std::string& words, const StandInBox& box,
                                      const StandInBox& fit) {
    if (box.width < 1 || box.height < 1 || fit.width < 1 || fit.height < 1) return;
    const InkChoice ink = InkOver(canvas, box);
    const WordLayout layout = FitWords(words, fit.width, fit.height);
    // The letters' coverage first, on a clear canvas of the box: nothing reaches past the box, and
    // a rim can be grown round them before they are laid over the picture.
    StandInCanvas letters(box.width, box.height, {255, 255, 255, 0});
    const int lines = static_cast<int>(layout.lines.size());
    const int slot = fit.height / lines;
    text_->SetWidthPercent(layout.widthPercent);
    for (int i = 0; i < lines; ++i)
        text_->DrawCentred(letters, layout.lines[static_cast<size_t>(i)], fit.x - box.x + fit.width / 2,
                           fit.y - box.y + slot * i + slot / 2 + (fit.height - slot * lines) / 2, layout.size,
                           {255, 255, 255, 255});
    text_->SetWidthPercent(100);
    if (ink.rim) {
        // About one pixel round every letter; two round large ones.
        const int reach = layout.size >= 28 ? 2 : 1;
        for (int y = 0; y < box.height; ++y)
            for (int x = 0; x < box.width; ++x) {
                uint8_t rim = 0;
                for (int dy = -reach; dy <= reach; ++dy)
                    for (int dx = -reach; dx <= reach; ++dx)
                        if (dx * dx + dy * dy <= reach * reach + 1) rim = std::max(rim, letters.Get(x + dx, y + dy).a);
                canvas.Over(box.x + x, box.y + y, RimColour, rim);
            }
    }
    for (int y = 0; y < box.height; ++y)
        for (int x = 0; x < box.width; ++x)
            canvas.Over(box.x + x, box.y + y, ink.ink, letters.Get(x, y).a);
}

void StandInAssetGenerator::PaintInks(StandInCanvas& canvas, const std::vector<StandInText>& texts,
                                      StandInRgba background) {
    // Lines that name the same box give it the colours of all of them.
    auto inkOf = [](const StandInText& text) {
        return StandInRgba{static_cast<uint8_t>(text.inkRed), static_cast<uint8_t>(text.inkGreen),
                           static_cast<uint8_t>(text.inkBlue), 255};
    };
    for (size_t i = 0; i < texts.size(); ++i) {
        const StandInText& text = texts[i];
        if (!text.inked) continue;
        std::vector<StandInRgba> inks;
        bool first = true;
        for (size_t j = 0; j < texts.size(); ++j) {
            if (!texts[j].inked || !(texts[j].box == text.box)) continue;
            if (j < i) first = false;
            inks.push_back(inkOf(texts[j]));
        }
        if (!first) continue;
        canvas.FillRect(text.box.x, text.box.y, text.box.width, text.box.height, ToneUnderInks(background, inks));
    }
}

void StandInAssetGenerator::DrawTexts(StandInCanvas& canvas, const std::vector<StandInText>& texts,
                                      StandInRgba background) {
    // The plates first, then the words of each box in the part of it no other box takes: words
    // that a neighbour's plate or a text of the game would cover keep to what is left free.
    for (const StandInText& text : texts)
        if (text.framed && !text.inked) Plate(canvas, text.box, ButtonColourOn(background));
    for (size_t i = 0; i < texts.size(); ++i) {
        const StandInText& text = texts[i];
        if (text.inked) continue; // painted before everything else (PaintInks)
        std::vector<StandInBox> others;
        for (size_t j = 0; j < texts.size(); ++j)
            if (j != i) others.push_back(texts[j].box);
        const StandInBox free = FreePart(text.box, others);
        const StandInBox inside = Intersection(text.framed ? Shrunk(text.box, 2) : text.box, free);
        DrawWords(canvas, text.words, inside, Shrunk(inside, 1));
    }
}

void StandInAssetGenerator::DrawCells(StandInCanvas& canvas, const StandInAssetEntry& entry, StandInRgba background) {
    const int columns = entry.cellColumns, rows = entry.cellRows;
    const StandInRgba outline = Darker(background);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const StandInBox cell = CellBox(entry, column, row);
            const int x1 = cell.x + cell.width - 1, y1 = cell.y + cell.height - 1;
            canvas.FillRect(cell.x, cell.y, cell.width, 1, outline);
            canvas.FillRect(cell.x, y1, cell.width, 1, outline);
            canvas.FillRect(cell.x, cell.y, 1, cell.height, outline);
            canvas.FillRect(x1, cell.y, 1, cell.height, outline);
            if (!text_->IsOpen()) continue;
            const size_t index = static_cast<size_t>(row) * static_cast<size_t>(columns) + static_cast<size_t>(column);
            const std::string caption = index < entry.cellCaptions.size() && !entry.cellCaptions[index].empty()
                                            ? entry.cellCaptions[index]
                                            : std::to_string(index + 1);
            const int pad = std::max(1, std::min(cell.width, cell.height) / 16);
            DrawWords(canvas, caption, Shrunk(cell, 1), Shrunk(cell, 1 + pad));
        }
}

StandInBox StandInAssetGenerator::CellBox(const StandInAssetEntry& entry, int column, int row) {
    if (entry.atlasCellWidth > 0 && entry.atlasCellHeight > 0)
        return {column * entry.atlasCellWidth, row * entry.atlasCellHeight, entry.atlasCellWidth,
                entry.atlasCellHeight};
    const long long w = entry.width, h = entry.height;
    const int x0 = static_cast<int>(w * column / entry.cellColumns);
    const int x1 = static_cast<int>(w * (column + 1) / entry.cellColumns);
    const int y0 = static_cast<int>(h * row / entry.cellRows);
    const int y1 = static_cast<int>(h * (row + 1) / entry.cellRows);
    return {x0, y0, x1 - x0, y1 - y0};
}

int StandInAssetGenerator::TurnedLabelSize(const StandInAssetEntry& entry, const StandInBox& area) {
    // Only a plain picture at least twice as tall as wide whose label across would be too small to
    // read, such as a coin or bill value on the insert-money panel.
    if (!text_->IsOpen() || entry.label.empty() || !entry.texts.empty() || entry.hasArea || !entry.holes.empty() ||
        entry.clear || entry.cellColumns > 0 || area.height < 2 * area.width)
        return 0;
    const int w = area.width, h = area.height;
    // Across, the label gets what the picture keeps inside its margin; turned, all but the
    // one-pixel edge across and a little more along.
    const int margin = std::max(3, std::min(w, h) / 16);
    const int across = w - 2 * margin >= 4 && h - 2 * margin >= 4
                           ? text_->FitSize(entry.label, w - 2 * margin, h - 2 * margin, std::min(h / 4, 120))
                           : 0;
    const int turned = text_->FitSize(entry.label, h - 6, w - 2, std::min(w, 120));
    return across < ReadableLabelSize && turned >= MinTurnedLabelSize && turned > across ? turned : 0;
}

StandInCanvas StandInAssetGenerator::DrawImage(const StandInAssetEntry& entry) {
    StandInCanvas canvas = DrawPaintedImage(entry);
    // The holes last: nothing the picture carries shows in them.
    const StandInRgba background = BackgroundFor(entry.path);
    for (const StandInBox& hole : entry.holes)
        canvas.FillRect(hole.x, hole.y, hole.width, hole.height, {background.r, background.g, background.b, 0});
    return canvas;
}

StandInCanvas StandInAssetGenerator::DrawPaintedImage(const StandInAssetEntry& entry) {
    const StandInRgba background = BackgroundFor(entry.path);
    const StandInRgba clear{background.r, background.g, background.b, 0};
    if (entry.clear || entry.cellColumns > 0) {
        // An overlay or an atlas: only the words (and the cells) show, no label and no size.
        StandInCanvas canvas(entry.width, entry.height, entry.clear ? clear : background);
        if (entry.cellColumns > 0) DrawCells(canvas, entry, background);
        if (text_->IsOpen()) DrawTexts(canvas, entry.texts, background);
        return canvas;
    }
    const StandInBox area = entry.hasArea ? entry.area : StandInBox{0, 0, entry.width, entry.height};
    // Outside its element a picture is clear (in the element's colour, so filtered edges keep it).
    StandInCanvas canvas(entry.width, entry.height, entry.hasArea ? clear : background);
    const int turnedSize = TurnedLabelSize(entry, area);
    // A turned label takes all the width a narrow plate has: its edge is one pixel.
    Plate(canvas, area, background, turnedSize > 0 ? 1 : 2);
    PaintInks(canvas, entry.texts, background);
    if (!text_->IsOpen()) return canvas;
    DrawTexts(canvas, entry.texts, background);

    const int w = area.width, h = area.height;
    if (turnedSize > 0) {
        // The label on so narrow a plate has strokes a pixel or two wide: the plate takes the tone
        // its words read on as an ink box's does.
        const StandInRgba ink = InkOver(canvas, area).ink;
        Plate(canvas, area, ToneUnderInks(background, {ink}), 1);
        text_->DrawCentredTurned(canvas, entry.label, area.x + w / 2, area.y + h / 2, turnedSize, ink);
        return canvas;
    }
    const int margin = std::max(3, std::min(w, h) / 16);
    const StandInBox inner = Shrunk(area, margin);
    auto clearOfTexts = [&](const StandInBox& box) {
        return std::none_of(entry.texts.begin(), entry.texts.end(),
                            [&](const StandInText& text) { return Overlap(box, Shrunk(text.box, -2)); }) &&
               std::none_of(entry.holes.begin(), entry.holes.end(),
                            [&](const StandInBox& hole) { return Overlap(box, Shrunk(hole, -2)); });
    };
    // A cw x ch box in a corner of the element, cornerPad in from its edges: 0 top left, 1 top
    // right, 2 bottom left, 3 bottom right.
    const int cornerPad = 4;
    auto cornerBox = [&](int corner, int cw, int ch) {
        const int x = corner % 2 == 0 ? area.x + cornerPad : area.x + w - cornerPad - cw;
        const int y = corner < 2 ? area.y + cornerPad : area.y + h - cornerPad - ch;
        return StandInBox{x, y, cw, ch};
    };

    StandInBox labelBox{0, 0, 0, 0};
    const bool bare = entry.texts.empty() && !entry.hasArea && entry.holes.empty();
    if (!bare && !entry.label.empty()) {
        // A picture that carries controls or stands for an element: its label is only its name,
        // small in the first corner free of the words, never over them; left out where none is.
        // The top right comes first: the game's menu tab lies over the screen's top left.
        const int largest = std::clamp(std::min(w, h) / 10, 9, 16);
        for (int size = text_->FitSize(entry.label, w - 2 * cornerPad, std::max(1, h - 2 * cornerPad), largest);
             size >= MinCornerLabelSize && labelBox.width == 0; size -= 2) {
            const StandInTextRenderer::Extent label = text_->Measure(entry.label, size);
            if (label.width + 2 * cornerPad > w || label.Height() + 2 * cornerPad > h) continue;
            for (int corner : {1, 0, 2, 3}) {
                const StandInBox place = cornerBox(corner, label.width, label.Height());
                if (!clearOfTexts(place)) continue;
                text_->DrawCentred(canvas, entry.label, place.x + place.width / 2, place.y + place.height / 2, size,
                                   InkOver(canvas, place).ink);
                labelBox = place;
                break;
            }
        }
    }
    if (inner.width < 4 || inner.height < 4) return canvas;

    // The size goes small into a corner, when the picture is large enough for one.
    const std::string sizeText = std::to_string(entry.width) + " x " + std::to_string(entry.height);
    const int cornerSize = std::clamp(std::min(w, h) / 12, 8, 14);
    const StandInTextRenderer::Extent corner = text_->Measure(sizeText, cornerSize);
    const bool roomForCorner = w >= 40 && h >= 40 && corner.width + 2 * cornerPad <= w;

    // A bare picture's label as large as fits in the middle, clear of the corners' line.
    if (bare && !entry.label.empty()) {
        const int largest = roomForCorner ? std::min(h / 4, 120) : std::min(inner.height * 3 / 4, 120);
        const int labelHeight = roomForCorner ? inner.height - 2 * (corner.Height() + cornerPad) : inner.height;
        const int labelSize = text_->FitSize(entry.label, inner.width, std::max(1, labelHeight), std::max(6, largest));
        const StandInTextRenderer::Extent label = text_->Measure(entry.label, labelSize);
        const StandInBox box{area.x + (w - label.width) / 2, area.y + (h - label.Height()) / 2, label.width,
                             label.Height()};
        text_->DrawCentred(canvas, entry.label, area.x + w / 2, area.y + h / 2, labelSize, InkOver(canvas, box).ink);
        labelBox = box;
    }
    if (!roomForCorner) return canvas;
    for (int place : {3, 2, 1, 0}) {
        const StandInBox box = cornerBox(place, corner.width, corner.Height());
        if (!clearOfTexts(box) || (labelBox.width > 0 && Overlap(box, Shrunk(labelBox, -2)))) continue;
        text_->DrawCentred(canvas, sizeText, box.x + box.width / 2, box.y + box.height / 2, cornerSize,
                           InkOver(canvas, box).ink);
        break;
    }
    return canvas;
}

void StandInAssetGenerator::DrawMovieFrame(const StandInAssetEntry& entry, int frameNumber, int numberSize,
                                           StandInCanvas& canvas) {
    PaintMovieFrame(entry, frameNumber, numberSize, canvas);
    // The holes last, on every frame: nothing the movie carries shows in them.
    const StandInRgba background = BackgroundFor(entry.path);
    for (const StandInBox& hole : entry.holes)
        canvas.FillRect(hole.x, hole.y, hole.width, hole.height, {background.r, background.g, background.b, 0});
}

void StandInAssetGenerator::PaintMovieFrame(const StandInAssetEntry& entry, int frameNumber, int numberSize,
                                            StandInCanvas& canvas) {
    StandInRgba background = BackgroundFor(entry.path);
    const StandInRgba ink = TextColourOn(background);
    const StandInRgba edge = Darker(background);
    const int w = canvas.Width(), h = canvas.Height();
    if (entry.hasArea) {
        // Only the element shows: opaque, with the words it carries on the frames that hold them
        // whole, else its frame number.
        const StandInBox area = AreaOnFrame(entry, frameNumber);
        canvas.FillRect(0, 0, w, h, {background.r, background.g, background.b, 0});
        Plate(canvas, area, background);
        if (!text_->IsOpen()) return;
        std::vector<StandInText> shown;
        for (const StandInText& text : entry.texts)
            if (Holds(area, text.box)) shown.push_back(text);
        if (!shown.empty()) {
            DrawTexts(canvas, shown, background);
            return;
        }
        const std::string widest(std::to_string(entry.frames).size(), '8');
        const int size = text_->FitSize(widest, area.width * 7 / 10, area.height / 2, std::max(1, area.height / 2));
        text_->DrawCentred(canvas, std::to_string(frameNumber), area.x + area.width / 2, area.y + area.height / 2, size,
                           ink);
        return;
    }
    if (entry.alpha) background.a = 96; // see-through, so a screenshot shows that alpha reached the screen
    canvas.FillRect(0, 0, w, h, background);
    canvas.Border(2, edge);
    if (!text_->IsOpen()) return;
    text_->DrawCentred(canvas, std::to_string(frameNumber), w / 2, h / 2, numberSize, ink);

    const int smallSize = std::max(6, std::min(h / 16, 24));
    const int line = smallSize + smallSize / 2;
    const std::string caption = FileName(entry.path);
    text_->DrawCentred(canvas, caption, w / 2, 4 + line / 2, text_->FitSize(caption, w - 8, line, smallSize), ink);
    const std::string counter = "frame " + std::to_string(frameNumber) + " of " + std::to_string(entry.frames);
    const int barHeight = std::max(3, h / 60);
    text_->DrawCentred(canvas, counter, w / 2, h - 6 - barHeight - line / 2,
                       text_->FitSize(counter, w - 8, line, smallSize), ink);
    // A bar along the bottom that fills as the movie plays.
    const int barWidth = static_cast<int>(static_cast<long long>(w - 8) * frameNumber / std::max(1, entry.frames));
    canvas.FillRect(4, h - 4 - barHeight, barWidth, barHeight, ink);
    // Where the game writes over the movie, its tone over whatever the frame shows there.
    PaintInks(canvas, entry.texts, background);
}

StandInCanvas StandInAssetGenerator::DrawKeymap(const StandInAssetEntry& entry) {
    StandInCanvas canvas(entry.width, entry.height, {0, 0, 0, 255});
    for (const StandInKeyQuad& quad : entry.quads) {
        // In doubled units a pixel's middle (x + 1/2, y + 1/2) is a whole point.
        long long cx[4], cy[4];
        int left = entry.width, right = 0, top = entry.height, bottom = 0;
        for (int i = 0; i < 4; ++i) {
            cx[i] = 2LL * quad.corners[i].x;
            cy[i] = 2LL * quad.corners[i].y;
            left = std::min(left, quad.corners[i].x);
            right = std::max(right, quad.corners[i].x);
            top = std::min(top, quad.corners[i].y);
            bottom = std::max(bottom, quad.corners[i].y);
        }
        const StandInRgba key{quad.red, quad.green, quad.blue, 255};
        for (int y = std::max(top, 0); y < std::min(bottom, entry.height); ++y) {
            for (int x = std::max(left, 0); x < std::min(right, entry.width); ++x) {
                const long long px = 2LL * x + 1, py = 2LL * y + 1;
                bool below = false, above = false;
                for (int i = 0; i < 4; ++i) {
                    const int j = (i + 1) % 4;
                    const long long cross = (cx[j] - cx[i]) * (py - cy[i]) - (cy[j] - cy[i]) * (px - cx[i]);
                    below = below || cross < 0;
                    above = above || cross > 0;
                }
                if (!(below && above)) canvas.Set(x, y, key);
            }
        }
    }
    return canvas;
}

bool StandInAssetGenerator::MakeFont(const StandInAssetEntry& entry, const std::string& target,
                                     const std::string& gameRoot, bool replace, std::string& error) {
    StandInFonts::FontFiles font;
    if (!StandInFonts::MakeFont(entry.path, entry.cellWidth, entry.cellHeight, entry.size, *text_, font, error,
                                entry.rim))
        return false;
    const std::vector<uint8_t> sheet = StandInFiles::EncodePng(font.sheet);
    const std::string existingSheet = FindExisting(gameRoot, font.sheetPath);
    if (existingSheet.empty() || replace) {
        if (!StandInFiles::WriteNewFile(gameRoot + "/" + font.sheetPath, sheet, error)) return false;
    } else {
        // A sheet left by an earlier run is used again only when it is the very one this font
        // needs; anything else is somebody's file, and the widths would not match it. (A font made
        // again from a changed line replaces its own sheet.)
        std::vector<uint8_t> old;
        if (!Platform::ReadFile(existingSheet, old) || old != sheet) {
            error = "'" + font.sheetPath + "' is already there but is not this font's sheet; remove it or add '" +
                    entry.path + "' yourself";
            return false;
        }
    }
    return StandInFiles::WriteNewFile(target, std::vector<uint8_t>(font.fontText.begin(), font.fontText.end()), error);
}

bool StandInAssetGenerator::Make(const StandInAssetEntry& entry, const std::string& target, const std::string& gameRoot,
                                 bool replace, std::string& error) {
    if (entry.kind != StandInAssetKind::Sound && entry.kind != StandInAssetKind::File &&
        entry.kind != StandInAssetKind::Keymap && entry.kind != StandInAssetKind::Particle && !text_->IsOpen()) {
        error = text_->Error();
        return false;
    }
    switch (entry.kind) {
    case StandInAssetKind::Image:
    case StandInAssetKind::Trace: {
        const StandInCanvas canvas = entry.kind == StandInAssetKind::Trace ? DrawTrace(entry) : DrawImage(entry);
        const std::vector<uint8_t> bytes =
            LowerExtension(entry.path) == "dds" ? StandInFiles::EncodeDds(canvas)
                                                : StandInFiles::EncodePngFor(entry.path, canvas);
        if (bytes.empty()) {
            error = "zlib could not pack the image";
            return false;
        }
        return StandInFiles::WriteNewFile(target, bytes, error);
    }
    case StandInAssetKind::Sound:
        return StandInTones::WriteTone(target, entry.milliseconds, entry.hertz, error);
    case StandInAssetKind::Movie: {
        // One number size for the whole movie: the one that fits the widest frame number.
        const std::string widest(std::to_string(entry.frames).size(), '8');
        const int numberSize = text_->FitSize(widest, entry.width * 7 / 10, entry.height / 2, entry.height / 2);
        StandInMovies::MovieFormat format{entry.width, entry.height, entry.frames, entry.fps, entry.alpha};
        return StandInMovies::WriteMovie(
            target, format, [&](int frame, StandInCanvas& canvas) { DrawMovieFrame(entry, frame, numberSize, canvas); },
            error);
    }
    case StandInAssetKind::Font:
        return MakeFont(entry, target, gameRoot, replace, error);
    case StandInAssetKind::File:
        return StandInFiles::WriteZeroFile(target, entry.bytes, error);
    case StandInAssetKind::Particle: {
        const std::string script = ParticleScript(entry);
        return StandInFiles::WriteNewFile(target, std::vector<uint8_t>(script.begin(), script.end()), error);
    }
    case StandInAssetKind::Keymap: {
        const StandInCanvas canvas = DrawKeymap(entry);
        const std::string ext = LowerExtension(entry.path);
        const std::vector<uint8_t> bytes = ext == "bmp"   ? StandInFiles::EncodeBmp(canvas)
                                           : ext == "dds" ? StandInFiles::EncodeDds(canvas)
                                                          : StandInFiles::EncodePng(canvas);
        if (bytes.empty()) {
            error = "zlib could not pack the image";
            return false;
        }
        return StandInFiles::WriteNewFile(target, bytes, error);
    }
    }
    return false;
}

uint64_t StandInAssetGenerator::StampKey(const StandInAssetEntry& entry) {
    const std::string version = entry.kind == StandInAssetKind::Movie
                                    ? std::to_string(DrawingVersion) + " movies " + std::to_string(MovieEncodingVersion)
                                    : std::to_string(DrawingVersion);
    return Fnv1a64(version + "\n" + entry.Key());
}

void StandInAssetGenerator::MakeAll(std::vector<Job>& jobs, const std::string& gameRoot) {
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const size_t workers =
        std::min(jobs.size(), static_cast<size_t>(options_.threads > 0 ? static_cast<unsigned>(options_.threads) : cores));
    std::atomic<size_t> next{0};
    auto work = [&](StandInAssetGenerator& generator) {
        for (size_t i = next++; i < jobs.size(); i = next++) {
            Job& job = jobs[i];
            job.made = generator.Make(*job.entry, gameRoot + "/" + job.entry->path, gameRoot, job.replace, job.error);
        }
    };
    std::vector<std::thread> threads;
    for (size_t w = 1; w < workers; ++w)
        threads.emplace_back([&] {
            StandInAssetGenerator own(options_);
            work(own);
        });
    work(*this);
    for (std::thread& thread : threads)
        thread.join();
}

void StandInAssetGenerator::Generate(const std::vector<StandInAssetEntry>& entries, const std::string& gameRoot,
                                     StandInRunReport& report) {
    const std::string stampFile = gameRoot + "/" + StampFile;
    const std::map<std::string, Stamp> oldStamps = ReadStamps(stampFile);
    std::map<std::string, Stamp> stamps;
    std::map<std::string, const StandInAssetEntry*> byPath;
    std::map<std::string, const StandInAssetEntry*> byLowerPath;
    std::vector<Job> jobs;
    for (const StandInAssetEntry& entry : entries) {
        const auto same = byPath.find(entry.path);
        if (same != byPath.end()) {
            if (!same->second->SameAs(entry))
                report.warnings.push_back(entry.Where() + ": '" + entry.path + "' is also listed at " +
                                          same->second->Where() + " with other values; that one is used");
            continue;
        }
        const auto lower = byLowerPath.find(Lower(entry.path));
        if (lower != byLowerPath.end())
            report.warnings.push_back(entry.Where() + ": '" + entry.path + "' differs only in letter case from '" +
                                      lower->second->path + "' at " + lower->second->Where());
        byPath[entry.path] = &entry;
        byLowerPath.emplace(Lower(entry.path), &entry);

        const std::string existing = FindExisting(gameRoot, entry.path);
        if (existing.empty()) {
            jobs.emplace_back(&entry, false);
            continue;
        }
        // Ours when the note says we made it and nobody has written it since (same name, size
        // and time); then it is kept while its line is the same and made again when it changed.
        const auto stamp = oldStamps.find(entry.path);
        Stamp now;
        const bool ours = stamp != oldStamps.end() && existing == gameRoot + "/" + entry.path &&
                          FileFacts(existing, now.size, now.time) && now.size == stamp->second.size &&
                          now.time == stamp->second.time;
        if (ours && stamp->second.key != StampKey(entry)) {
            jobs.emplace_back(&entry, true);
            continue;
        }
        if (ours) stamps[entry.path] = stamp->second;
        report.kept.push_back(entry.path);
    }

    MakeAll(jobs, gameRoot);
    for (const Job& job : jobs) {
        if (!job.made) {
            report.errors.push_back(job.entry->Where() + ": " + job.error);
            continue;
        }
        report.written.push_back(job.entry->path);
        if (job.replace) report.remade.push_back(job.entry->path);
        Stamp stamp;
        stamp.key = StampKey(*job.entry);
        if (FileFacts(gameRoot + "/" + job.entry->path, stamp.size, stamp.time)) stamps[job.entry->path] = stamp;
    }
    if (stamps != oldStamps) {
        std::string error;
        if (!WriteStamps(stampFile, stamps, error)) report.errors.push_back(std::string(StampFile) + ": " + error);
    }
}

StandInRunReport StandInAssetGenerator::Run(const std::string& sourceDir, const std::string& gameRoot) {
    StandInRunReport report;
    if (!Platform::CreateFolders(gameRoot)) {
        report.errors.push_back(gameRoot + ": cannot make the game root");
        return report;
    }
    StandInManifest manifest;
    for (const std::string& name : StandInManifest::FindManifestFiles(sourceDir)) {
        manifest.ParseFile(sourceDir + "/" + name, name);
        ++report.manifests;
    }
    manifest.ResolveInkSets();
    for (const StandInManifestError& error : manifest.Errors())
        report.errors.push_back(error.Text());
    Generate(manifest.Entries(), gameRoot, report);
    std::string error;
    report.warningsChanged = KeepWarnings(gameRoot, report.warnings, error);
    if (!error.empty()) report.errors.push_back(std::string(WarningsFile) + ": " + error);
    return report;
}

bool StandInAssetGenerator::KeepWarnings(const std::string& gameRoot, const std::vector<std::string>& warnings,
                                         std::string& error) {
    const std::string file = gameRoot + "/" + WarningsFile;
    std::string text;
    for (const std::string& warning : warnings)
        text += warning + "\n";
    std::vector<uint8_t> before;
    const bool existed = Platform::ReadFile(file, before);
    if (existed && std::string(before.begin(), before.end()) == text) return false;
    if (text.empty()) {
        if (existed && !Platform::DeleteFile(file)) error = "cannot remove it";
        return existed;
    }
    StandInFiles::WriteNewFile(file, std::vector<uint8_t>(text.begin(), text.end()), error);
    return true;
}
