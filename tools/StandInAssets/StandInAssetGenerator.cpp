#include "tools/StandInAssets/StandInAssetGenerator.h"

#include "platform/Files.h"
#include "tools/StandInAssets/StandInFiles.h"
#include "tools/StandInAssets/StandInFonts.h"
#include "tools/StandInAssets/StandInMovies.h"
#include "tools/StandInAssets/StandInTones.h"

#include <algorithm>
#include <cmath>
#include <map>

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

// Black text on light colours, white on dark ones.
StandInRgba TextColourOn(StandInRgba colour) {
    const int luma = (299 * colour.r + 587 * colour.g + 114 * colour.b) / 1000;
    return luma >= 128 ? StandInRgba{0, 0, 0, 255} : StandInRgba{255, 255, 255, 255};
}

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

// The file as it is on disk when the path names one under any letter case, else empty.
std::string FindExisting(const std::string& gameRoot, const std::string& path) {
    const std::string full = gameRoot + "/" + path;
    if (!Platform::FileExists(full)) return "";
    return Platform::ResolvePath(full);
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

StandInCanvas StandInAssetGenerator::DrawImage(const StandInAssetEntry& entry) {
    const StandInRgba background = BackgroundFor(entry.path);
    StandInCanvas canvas(entry.width, entry.height, background);
    canvas.Border(2, Darker(background));
    const StandInRgba ink = TextColourOn(background);
    const int w = entry.width, h = entry.height;
    const int margin = std::max(3, std::min(w, h) / 16);
    const int innerW = w - 2 * margin, innerH = h - 2 * margin;
    if (innerW < 4 || innerH < 4 || !text_->IsOpen()) return canvas;

    // The label as large as fits; below it the size, when there is room for a second line.
    const std::string sizeText = std::to_string(w) + " x " + std::to_string(h);
    const bool twoLines = innerH >= 40 && innerW >= 40;
    const int largest = twoLines ? std::min(h / 4, 120) : std::min(innerH * 3 / 4, 120);
    const int labelSize = text_->FitSize(entry.label, innerW, twoLines ? innerH * 3 / 5 : innerH, std::max(6, largest));
    const StandInTextRenderer::Extent label = text_->Measure(entry.label, labelSize);
    if (!twoLines) {
        text_->DrawCentred(canvas, entry.label, w / 2, h / 2, labelSize, ink);
        return canvas;
    }
    const int smallSize = text_->FitSize(sizeText, innerW, innerH / 4, std::max(6, labelSize * 2 / 5));
    const StandInTextRenderer::Extent small = text_->Measure(sizeText, smallSize);
    const int gap = std::max(2, small.Height() / 2);
    const int total = label.Height() + gap + small.Height();
    const int top = (h - total) / 2;
    text_->DrawCentred(canvas, entry.label, w / 2, top + label.Height() / 2, labelSize, ink);
    text_->DrawCentred(canvas, sizeText, w / 2, top + label.Height() + gap + small.Height() / 2, smallSize, ink);
    return canvas;
}

void StandInAssetGenerator::DrawMovieFrame(const StandInAssetEntry& entry, int frameNumber, int numberSize,
                                           StandInCanvas& canvas) {
    StandInRgba background = BackgroundFor(entry.path);
    const StandInRgba ink = TextColourOn(background);
    const StandInRgba edge = Darker(background);
    if (entry.alpha) background.a = 96; // see-through, so a screenshot shows that alpha reached the screen
    const int w = canvas.Width(), h = canvas.Height();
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
}

bool StandInAssetGenerator::MakeFont(const StandInAssetEntry& entry, const std::string& target,
                                     const std::string& gameRoot, std::string& error) {
    StandInFonts::FontFiles font;
    if (!StandInFonts::MakeFont(entry.path, entry.cellWidth, entry.cellHeight, entry.size, *text_, font, error))
        return false;
    const std::vector<uint8_t> sheet = StandInFiles::EncodePng(font.sheet);
    const std::string existingSheet = FindExisting(gameRoot, font.sheetPath);
    if (existingSheet.empty()) {
        if (!StandInFiles::WriteNewFile(gameRoot + "/" + font.sheetPath, sheet, error)) return false;
    } else {
        // A sheet left by an earlier run is used again only when it is the very one this font
        // needs; anything else is somebody's file, and the widths would not match it.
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
                                 std::string& error) {
    if (entry.kind != StandInAssetKind::Sound && entry.kind != StandInAssetKind::File && !text_->IsOpen()) {
        error = text_->Error();
        return false;
    }
    switch (entry.kind) {
    case StandInAssetKind::Image:
    case StandInAssetKind::Trace: {
        const StandInCanvas canvas = entry.kind == StandInAssetKind::Trace ? DrawTrace(entry) : DrawImage(entry);
        const std::vector<uint8_t> bytes =
            LowerExtension(entry.path) == "dds" ? StandInFiles::EncodeDds(canvas) : StandInFiles::EncodePng(canvas);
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
            options_.ffmpegProgram, error);
    }
    case StandInAssetKind::Font:
        return MakeFont(entry, target, gameRoot, error);
    case StandInAssetKind::File:
        return StandInFiles::WriteZeroFile(target, entry.bytes, error);
    }
    return false;
}

void StandInAssetGenerator::Generate(const std::vector<StandInAssetEntry>& entries, const std::string& gameRoot,
                                     StandInRunReport& report) {
    std::map<std::string, const StandInAssetEntry*> byPath;
    std::map<std::string, const StandInAssetEntry*> byLowerPath;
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

        if (!FindExisting(gameRoot, entry.path).empty()) {
            report.kept.push_back(entry.path);
            continue;
        }
        std::string error;
        if (Make(entry, gameRoot + "/" + entry.path, gameRoot, error))
            report.written.push_back(entry.path);
        else
            report.errors.push_back(entry.Where() + ": " + error);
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
    for (const StandInManifestError& error : manifest.Errors())
        report.errors.push_back(error.Text());
    Generate(manifest.Entries(), gameRoot, report);
    return report;
}
