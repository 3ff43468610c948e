/*
 * Turns the text of asset manifests into entries, and notes each refused line as an error with its
 * manifest and line number instead of stopping there. Parse goes through the text once: an asset
 * line is read by ParseLine and becomes the owner of the detail lines under it, which
 * ParseDetailLine adds to it, while an 'inkset' line opens a named set of inks. Entries, ink sets
 * and errors gather in the same three lists over successive calls, so ResolveInkSets belongs after
 * the last manifest, when the sets are known. SameAs and Key then compare entries by content.
 */
#include "tools/StandInAssets/StandInManifest.h"

#include <cstdio>

#include "platform/Files.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>

namespace {

// Splits a line at blanks; a token that starts with '"' runs to the next '"'. `restStart` gets
// where each token began, so a label can be taken as the rest of the line.
bool Tokenise(const std::string& line, std::vector<std::string>& tokens, std::vector<size_t>& starts,
              std::string& error) {
    // The line must begin with a word, as Parse sees to: then success means at least one token,
    // and callers read tokens[0] without a check. Both vectors must come in empty. Labels are
    // split here as well, so a label word that begins with a '"' and never closes it fails the
    // whole line.
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        // Blanks at the end of the line stop here; without this they would add an empty last token
        // and upset the callers' token counts.
        if (i >= line.size()) break;
        starts.push_back(i);
        if (line[i] == '"') {
            const size_t close = line.find('"', i + 1);
            if (close == std::string::npos) {
                error = "a quoted path has no closing '\"'";
                return false;
            }
            // The token loses its quotes, but its start stays at the opening one. For file "a
            // b.bin" 10 the tokens are file, a b.bin and 10, and the starts 0, 5 and 15. A pair of
            // quotes with nothing between them gives an empty token.
            tokens.push_back(line.substr(i + 1, close - i - 1));
            i = close + 1;
            // Without this check "a"b would quietly become the two tokens a and b.
            if (i < line.size() && line[i] != ' ' && line[i] != '\t') {
                error = "text straight after a closing '\"'";
                return false;
            }
        } else {
            // A '"' further inside a word is an ordinary character, so ab"c stays one token.
            size_t end = i;
            while (end < line.size() && line[end] != ' ' && line[end] != '\t')
                ++end;
            tokens.push_back(line.substr(i, end - i));
            i = end;
        }
    }
    return true;
}

// A whole decimal number within [low, high]; false for anything else ("12px", "-3", "1e3").
bool ParseNumber(const std::string& text, long long low, long long high, long long& value) {
    // Eighteen digits at most stay below the largest long long (a 19-digit number), so strtoll
    // cannot overflow. Leading zeros count towards the eighteen.
    if (text.empty() || text.size() > 18 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    value = std::strtoll(text.c_str(), nullptr, 10);
    return value >= low && value <= high;
}

// ParseNumber with a message that names the field and its range. It reads tokens[index] unchecked,
// so callers test the token count first, mostly through `expect` earlier in the same || chain.
bool NumberField(const std::vector<std::string>& tokens, size_t index, const char* name, long long low, long long high,
                 long long& value, std::string& error) {
    if (!ParseNumber(tokens[index], low, high, value)) {
        error = std::string(name) + " must be a whole number from " + std::to_string(low) + " to " +
                std::to_string(high) + ", not '" + tokens[index] + "'";
        return false;
    }
    return true;
}

// A point word: "<x>,<y>" (the words a trace lists before its label, see LooksLikePoint).
bool ParsePoint(const std::string& text, long long& x, long long& y) {
    const size_t comma = text.find(',');
    if (comma == std::string::npos) return false;
    // A sign is taken off before ParseNumber, which knows digits only: "-4" is read as 4 and then
    // negated, and a lone "-" leaves nothing and fails. Negative values get through on purpose of
    // the callers' range checks, which can then report a point as outside the picture rather than
    // as malformed.
    auto signedNumber = [](const std::string& part, long long& value) {
        const bool hasSign = !part.empty() && (part[0] == '-' || part[0] == '+');
        if (!ParseNumber(hasSign ? part.substr(1) : part, 0, 999999999999999999LL, value)) return false;
        // Reading part[0] is in order here, as an empty part has already failed in ParseNumber.
        if (part[0] == '-') value = -value;
        return true;
    };
    // The split is at the first comma, so in "1,2,3" the second part is "2,3" and fails on its
    // comma. When only the second part is bad, x has been written already; callers drop both.
    return signedNumber(text.substr(0, comma), x) && signedNumber(text.substr(comma + 1), y);
}

// A box word: "<x>,<y>,<width>,<height>", whole pixels, inside a picture of w x h, not empty.
bool ParseBox(const std::string& text, int w, int h, StandInBox& box, std::string& error) {
    // Collected in long long so that the sums of position and size below cannot overflow. `box` is
    // written only after all the checks, so a refused word leaves it as it was.
    long long v[4] = {0, 0, 0, 0};
    size_t start = 0;
    for (int i = 0; i < 4; ++i) {
        // The first three numbers end at a comma, the fourth at the end of the text. The last
        // condition below refuses a fifth field instead of ignoring it.
        const size_t comma = i < 3 ? text.find(',', start) : text.size();
        if (comma == std::string::npos ||
            !ParseNumber(text.substr(start, comma - start), 0, StandInManifest::MaxImageSide, v[i]) ||
            (i == 3 && text.find(',', start) != std::string::npos)) {
            error = "a box must be <x>,<y>,<width>,<height> in whole pixels, not '" + text + "'";
            return false;
        }
        start = comma + 1;
    }
    if (v[2] < 1 || v[3] < 1) {
        error = "the box " + text + " is empty";
        return false;
    }
    // The far edge may touch the picture's edge: in a picture of 100 x 50 the box 90,0,10,50 fits
    // (90 + 10 = 100), while 91,0,10,50 does not.
    if (v[0] + v[2] > w || v[1] + v[3] > h) {
        error = "the box " + text + " runs outside the " + std::to_string(w) + " x " + std::to_string(h) + " picture";
        return false;
    }
    box = {static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]), static_cast<int>(v[3])};
    return true;
}

// The manifest's word for a kind, for error messages. The "?" after the switch is reached only by
// a value that none of the cases names, so a new kind needs its own case here.
const char* KindName(StandInAssetKind kind) {
    switch (kind) {
    case StandInAssetKind::Image:
        return "image";
    case StandInAssetKind::Trace:
        return "trace";
    case StandInAssetKind::Sound:
        return "sound";
    case StandInAssetKind::Movie:
        return "movie";
    case StandInAssetKind::Font:
        return "font";
    case StandInAssetKind::File:
        return "file";
    case StandInAssetKind::Keymap:
        return "keymap";
    case StandInAssetKind::Particle:
        return "particle";
    }
    return "?";
}

// Words a trace takes as points; the label starts at the first other one.
bool LooksLikePoint(const std::string& word) {
    return !word.empty() && ((word[0] >= '0' && word[0] <= '9') || word[0] == '-' || word[0] == '+' ||
                             word.find(',') != std::string::npos);
}

// The line from the word at `index` on, blanks at the end trimmed.
std::string RestOfLine(const std::string& line, const std::vector<size_t>& starts, size_t index) {
    // Taken from the line itself, not joined from tokens, so runs of blanks and quotes inside a
    // label stay as typed. `index` must be that of an existing token; callers compare it with the
    // token count first.
    std::string rest = line.substr(starts[index]);
    while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t'))
        rest.pop_back();
    return rest;
}

// A colour word: "<r>,<g>,<b>", each a whole number from 0 to 255.
bool ParseColour(const std::string& text, StandInKeyQuad& quad) {
    // Works like ParseBox with three fields. Only the three colour members of `quad` are set, and
    // only when all three numbers are good; the corners are not touched, which lets 'ink' lines
    // use this for a bare colour.
    long long v[3] = {0, 0, 0};
    size_t start = 0;
    for (int i = 0; i < 3; ++i) {
        const size_t comma = i < 2 ? text.find(',', start) : text.size();
        if (comma == std::string::npos || !ParseNumber(text.substr(start, comma - start), 0, 255, v[i]) ||
            (i == 2 && text.find(',', start) != std::string::npos))
            return false;
        start = comma + 1;
    }
    quad.red = static_cast<uint8_t>(v[0]);
    quad.green = static_cast<uint8_t>(v[1]);
    quad.blue = static_cast<uint8_t>(v[2]);
    return true;
}

// Whether the corners, in order, go round a convex quadrilateral with some area (either way round).
bool IsConvexQuad(const StandInPoint (&c)[4]) {
    // Adds up the direction of the turn at each corner. The square 0,0 10,0 10,10 0,10 turns the
    // same way four times and gives 4. The crossed order 0,0 10,10 10,0 0,10 turns twice each way
    // and gives 0, so it is refused.
    int turns = 0;
    for (int i = 0; i < 4; ++i) {
        const StandInPoint& a = c[i];
        const StandInPoint& b = c[(i + 1) % 4];
        const StandInPoint& d = c[(i + 2) % 4];
        // The cross product of the side from a to b and the side from b to d: its sign is the
        // direction of the turn at b. The products are made in long long, since two pixel
        // distances multiplied may not fit an int.
        const long long cross =
            static_cast<long long>(b.x - a.x) * (d.y - b.y) - static_cast<long long>(b.y - a.y) * (d.x - b.x);
        // Zero means three corners on one line or two equal neighbours, so the shape is a triangle
        // at best and not a quad.
        if (cross == 0) return false;
        turns += cross > 0 ? 1 : -1;
    }
    // Four turns the same way: each turns less than half round, so together they go round once.
    return turns == 4 || turns == -4;
}

std::string Extension(const std::string& path) {
    const size_t slash = path.rfind('/');
    const size_t dot = path.rfind('.');
    // A dot before the last slash belongs to a folder: "fonts.old/big" has no extension.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
    std::string ext = path.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext;
}

} // namespace

// Equality of what the entries describe. The manifest and line they come from are left out, so the
// same asset listed in two places compares equal. Ink set names are left out too: their inks count
// only once ResolveInkSets has copied them into `texts`.
bool StandInAssetEntry::SameAs(const StandInAssetEntry& other) const {
    return kind == other.kind && path == other.path && width == other.width && height == other.height &&
           label == other.label && points == other.points && milliseconds == other.milliseconds &&
           hertz == other.hertz && frames == other.frames && fps == other.fps && alpha == other.alpha &&
           cellWidth == other.cellWidth && cellHeight == other.cellHeight && size == other.size && rim == other.rim &&
           bytes == other.bytes && texts == other.texts && hasArea == other.hasArea && area == other.area &&
           areaEnd == other.areaEnd && clear == other.clear && holes == other.holes &&
           cellColumns == other.cellColumns && cellRows == other.cellRows && atlasCellWidth == other.atlasCellWidth &&
           atlasCellHeight == other.atlasCellHeight && cellCaptions == other.cellCaptions && quads == other.quads &&
           templates == other.templates && lifeMilliseconds == other.lifeMilliseconds;
}

// The same content as SameAs compares, as one string. A field added to one of the two has to be
// added to the other, or entries that differ could share a key. The length prefix works like this:
// the label a|b is written as 3:a|b, so its bar cannot be taken for a separator.
std::string StandInAssetEntry::Key() const {
    // Free text goes in with its length before it, so no value can pass for another.
    std::string key = std::to_string(static_cast<int>(kind)) + "|" + std::to_string(path.size()) + ":" + path + "|" +
                      std::to_string(width) + "x" + std::to_string(height) + "|" + std::to_string(label.size()) + ":" +
                      label + "|";
    for (const StandInPoint& p : points)
        key += std::to_string(p.x) + "," + std::to_string(p.y) + " ";
    key += "|" + std::to_string(milliseconds) + "|" + std::to_string(hertz) + "|" + std::to_string(frames) + "|" +
           std::to_string(fps) + "|" + (alpha ? "a" : "-") + "|" + std::to_string(cellWidth) + "," +
           std::to_string(cellHeight) + "," + std::to_string(size) + (rim ? " rim" : "") + "|" + std::to_string(bytes) +
           "|";
    auto box = [](const StandInBox& b) {
        return std::to_string(b.x) + "," + std::to_string(b.y) + "," + std::to_string(b.width) + "," +
               std::to_string(b.height);
    };
    for (const StandInText& t : texts) {
        // An ink carries a box and a colour but no words, so it is written in a form of its own.
        // The leading word (ink, button or text) keeps the three sorts apart even over the same
        // box.
        if (t.inked) {
            key += "ink " + box(t.box) + " " + std::to_string(t.inkRed) + "," + std::to_string(t.inkGreen) + "," +
                   std::to_string(t.inkBlue) + ";";
            continue;
        }
        key +=
            (t.framed ? "button " : "text ") + box(t.box) + " " + std::to_string(t.words.size()) + ":" + t.words + ";";
    }
    // The boxes go in only when there is an area; a dash holds the place otherwise. A dash
    // likewise stands for an unset alpha or clear.
    key += "|" + std::string(hasArea ? "area " + box(area) + " " + box(areaEnd) : "-") + "|";
    for (const StandInBox& hole : holes)
        key += "hole " + box(hole) + ";";
    key += std::string(clear ? "clear" : "-") + "|cells " + std::to_string(cellColumns) + "x" +
           std::to_string(cellRows) + " " + std::to_string(atlasCellWidth) + "x" + std::to_string(atlasCellHeight) +
           " ";
    for (const std::string& caption : cellCaptions)
        key += std::to_string(caption.size()) + ":" + caption + ";";
    key += "|";
    for (const StandInKeyQuad& q : quads) {
        for (const StandInPoint& c : q.corners)
            key += std::to_string(c.x) + "," + std::to_string(c.y) + " ";
        key += std::to_string(q.red) + "," + std::to_string(q.green) + "," + std::to_string(q.blue) + ";";
    }
    key += "|";
    for (const std::string& t : templates)
        key += std::to_string(t.size()) + ":" + t + ";";
    key += "|" + std::to_string(lifeMilliseconds);
    return key;
}

// Brings a path to one spelling, so that entries for the same file can be compared as text:
// "gui\.\a//b.png" becomes "gui/a/b.png". Letter case is kept. An empty result means failure, with
// the reason in `error`.
std::string StandInManifest::NormaliseAssetPath(const std::string& path, std::string& error) {
    std::string p = path;
    // Done before the checks, so that a leading backslash or a "..\" is caught by the same tests
    // as its forward form.
    std::replace(p.begin(), p.end(), '\\', '/');
    if (p.empty()) {
        error = "the path is empty";
        return "";
    }
    // A leading slash or a colon in second place (a drive, as in "C:") would make the path
    // absolute instead of relative to the game root.
    if (p[0] == '/' || (p.size() > 1 && p[1] == ':')) {
        error = "'" + path + "' is not relative to the game root";
        return "";
    }
    std::vector<std::string> parts;
    size_t start = 0;
    // The bound is <=, but no part is lost or read twice: after the last part `start` is one past
    // the size and the loop ends.
    while (start <= p.size()) {
        size_t end = p.find('/', start);
        if (end == std::string::npos) end = p.size();
        const std::string part = p.substr(start, end - start);
        // Refused wherever it stands, even in "a/../b", which would not leave the root; nothing
        // here tries to resolve it.
        if (part == "..") {
            error = "'" + path + "' leaves the game root ('..')";
            return "";
        }
        if (!part.empty() && part != ".") parts.push_back(part);
        start = end + 1;
    }
    // A path of nothing but dots and slashes leaves no parts, and one with a slash at the end
    // names a folder.
    if (parts.empty() || p.back() == '/') {
        error = "'" + path + "' names no file";
        return "";
    }
    std::string out;
    for (const std::string& part : parts)
        out += (out.empty() ? "" : "/") + part;
    return out;
}

// Reads one asset line into a fresh entry. On failure the entry may be half filled (the path is
// set before the kind is looked at), so Parse keeps it only when this returns true. Each kind sets
// just its own fields and leaves the others at their defaults, which SameAs and Key rely on.
bool StandInManifest::ParseLine(const std::string& line, StandInAssetEntry& entry, std::string& error) const {
    std::vector<std::string> tokens;
    std::vector<size_t> starts;
    if (!Tokenise(line, tokens, starts, error)) return false;
    const std::string& kind = tokens[0];
    if (tokens.size() < 2) {
        error = "'" + kind + "' needs a path";
        return false;
    }
    entry.path = NormaliseAssetPath(tokens[1], error);
    if (entry.path.empty()) return false;
    const std::string ext = Extension(entry.path);
    // Shared by the branches below for their numbers. They stay long long until the range checks
    // have passed, and only then are cast to int.
    long long a = 0, b = 0, c = 0, d = 0;

    // Counts tokens with the kind and the path included, so "image <path> <width> <height>" is 4.
    // It has to come first in each condition, because NumberField reads its token without checking
    // that it exists.
    auto expect = [&](size_t least, size_t most, const char* form) {
        if (tokens.size() < least || tokens.size() > most) {
            error = std::string("expected: ") + form;
            return false;
        }
        return true;
    };

    if (kind == "image") {
        if (!expect(4, SIZE_MAX, "image <path> <width> <height> [label...]") ||
            !NumberField(tokens, 2, "width", 1, MaxImageSide, a, error) ||
            !NumberField(tokens, 3, "height", 1, MaxImageSide, b, error))
            return false;
        entry.kind = StandInAssetKind::Image;
        entry.width = static_cast<int>(a);
        entry.height = static_cast<int>(b);
        // Without a label the picture is labelled with its bare file name: "gui/menu/back.png"
        // gets "back.png". A 'nolabel' line below it can take that away again.
        if (tokens.size() > 4) {
            entry.label = RestOfLine(line, starts, 4);
        } else {
            const size_t slash = entry.path.rfind('/');
            entry.label = slash == std::string::npos ? entry.path : entry.path.substr(slash + 1);
        }
        return true;
    }
    if (kind == "trace") {
        const char* form = "trace <path> <width> <height> <x>,<y> <x>,<y> ... [label...]";
        if (!expect(4, SIZE_MAX, form) || !NumberField(tokens, 2, "width", 1, MaxImageSide, a, error) ||
            !NumberField(tokens, 3, "height", 1, MaxImageSide, b, error))
            return false;
        entry.kind = StandInAssetKind::Trace;
        entry.width = static_cast<int>(a);
        entry.height = static_cast<int>(b);
        size_t next = 4;
        // Points end at the first word that does not look like one. The price is that a label may
        // not begin with a digit, a sign or a word holding a comma: "3 doors" stops with an error
        // about a bad point instead of becoming the label.
        for (; next < tokens.size() && LooksLikePoint(tokens[next]); ++next) {
            // Point numbers in messages start at 1, and the first point is token 4.
            const int number = static_cast<int>(next - 3);
            if (number > MaxTracePoints) {
                error = "a trace has at most " + std::to_string(MaxTracePoints) + " points";
                return false;
            }
            long long x = 0, y = 0;
            if (!ParsePoint(tokens[next], x, y)) {
                error =
                    "point " + std::to_string(number) + " must be <x>,<y> in whole pixels, not '" + tokens[next] + "'";
                return false;
            }
            // A trace point names a pixel, so the width and height themselves are already outside:
            // in an image 100 wide x runs from 0 to 99. The corners of a 'quad' follow another
            // rule.
            if (x < 0 || y < 0 || x >= a || y >= b) {
                error = "point " + std::to_string(number) + " (" + tokens[next] + ") is outside the " +
                        std::to_string(a) + " x " + std::to_string(b) + " image";
                return false;
            }
            entry.points.push_back({static_cast<int>(x), static_cast<int>(y)});
        }
        if (entry.points.size() < 2) {
            error = "a trace needs at least 2 points, not " + std::to_string(entry.points.size()) +
                    " (expected: " + form + ")";
            return false;
        }
        // A trace with no words after its points keeps an empty label; unlike an image it does not
        // fall back on the file name.
        if (next < tokens.size()) entry.label = RestOfLine(line, starts, next);
        return true;
    }
    if (kind == "sound") {
        if (!expect(4, 4, "sound <path> <milliseconds> <hertz>") ||
            !NumberField(tokens, 2, "milliseconds", 1, MaxMilliseconds, a, error) ||
            !NumberField(tokens, 3, "hertz", 1, MaxHertz, b, error))
            return false;
        if (ext != "wav" && ext != "ogg" && ext != "mp3") {
            error = "a sound must be a .wav, .ogg or .mp3 file: '" + entry.path + "'";
            return false;
        }
        entry.kind = StandInAssetKind::Sound;
        entry.milliseconds = static_cast<int>(a);
        entry.hertz = static_cast<int>(b);
        return true;
    }
    if (kind == "movie") {
        if (!expect(6, 7, "movie <path> <width> <height> <frames> <fps> [alpha]") ||
            !NumberField(tokens, 2, "width", 2, MaxMovieSide, a, error) ||
            !NumberField(tokens, 3, "height", 2, MaxMovieSide, b, error) ||
            !NumberField(tokens, 4, "frames", 1, MaxMovieFrames, c, error) ||
            !NumberField(tokens, 5, "fps", 1, MaxFps, d, error))
            return false;
        // The movie codecs store colour at half resolution.
        if (a % 2 != 0 || b % 2 != 0) {
            error = "a movie's width and height must be even";
            return false;
        }
        // A seventh word other than 'alpha' is refused, so from here on the token count alone
        // tells whether the movie has alpha.
        if (tokens.size() == 7 && tokens[6] != "alpha") {
            error = "the last word of a movie line may only be 'alpha', not '" + tokens[6] + "'";
            return false;
        }
        entry.kind = StandInAssetKind::Movie;
        entry.width = static_cast<int>(a);
        entry.height = static_cast<int>(b);
        entry.frames = static_cast<int>(c);
        entry.fps = static_cast<int>(d);
        entry.alpha = tokens.size() == 7;
        return true;
    }
    if (kind == "font") {
        if (!expect(5, 6, "font <path> <cell-width> <cell-height> <size> [rim]") ||
            !NumberField(tokens, 2, "cell width", 1, MaxFontCell, a, error) ||
            !NumberField(tokens, 3, "cell height", 1, MaxFontCell, b, error) ||
            !NumberField(tokens, 4, "size", 1, MaxFontCell, c, error))
            return false;
        if (ext != "fnt" && ext != "ini") {
            error = "a font must be a .fnt or .ini file: '" + entry.path + "'";
            return false;
        }
        // The font readers cut their tokens at blanks and commas.
        if (entry.path.find_first_of(" ,\t=") != std::string::npos) {
            error = "a font's file name may not hold blanks, commas or '='";
            return false;
        }
        if (tokens.size() == 6 && tokens[5] != "rim") {
            error = "the last word of a font line may only be 'rim', not '" + tokens[5] + "'";
            return false;
        }
        entry.kind = StandInAssetKind::Font;
        // The word itself was checked just above, so the count is enough.
        entry.rim = tokens.size() == 6;
        entry.cellWidth = static_cast<int>(a);
        entry.cellHeight = static_cast<int>(b);
        entry.size = static_cast<int>(c);
        return true;
    }
    if (kind == "keymap") {
        // Only the size is read here. The key colours come from the 'quad' lines that follow, and
        // this line is accepted whether or not any do.
        if (!expect(4, 4, "keymap <path> <width> <height> (then a quad line for each key colour)") ||
            !NumberField(tokens, 2, "width", 1, MaxImageSide, a, error) ||
            !NumberField(tokens, 3, "height", 1, MaxImageSide, b, error))
            return false;
        entry.kind = StandInAssetKind::Keymap;
        entry.width = static_cast<int>(a);
        entry.height = static_cast<int>(b);
        return true;
    }
    if (kind == "file") {
        // Zero is allowed, unlike for the other numbers on asset lines: it asks for an empty file.
        if (!expect(3, 3, "file <path> <bytes>") ||
            !NumberField(tokens, 2, "bytes", 0, static_cast<long long>(MaxFileBytes), a, error))
            return false;
        entry.kind = StandInAssetKind::File;
        entry.bytes = static_cast<uint64_t>(a);
        return true;
    }
    if (kind == "particle") {
        if (!expect(5, SIZE_MAX, "particle <path> <emit-ms> <life-ms> <template...>") ||
            !NumberField(tokens, 2, "emit-ms", 1, MaxMilliseconds, a, error) ||
            !NumberField(tokens, 3, "life-ms", 1, MaxMilliseconds, b, error))
            return false;
        // OGRE reads particle scripts only from .particle files, and a template name is one word of
        // the script: anything else would be written into a script OGRE rejects.
        if (ext != "particle") {
            error = "a particle script must be a .particle file: '" + entry.path + "'";
            return false;
        }
        for (size_t t = 4; t < tokens.size(); ++t) {
            const std::string& name = tokens[t];
            const bool plain = !name.empty() && std::all_of(name.begin(), name.end(), [](char ch) {
                return std::isalnum(static_cast<unsigned char>(ch)) || ch == '_' || ch == '.' || ch == '/' || ch == '-';
            });
            if (!plain) {
                error =
                    "a particle template name may hold only letters, digits, '_', '.', '/' and '-', not '" + name + "'";
                return false;
            }
            // Looks for the name among the templates before this one, tokens 4 up to but not
            // including t. A result other than position t means it was found earlier. For the
            // first template the range is empty, so it always passes.
            if (std::find(tokens.begin() + 4, tokens.begin() + static_cast<long>(t), name) !=
                tokens.begin() + static_cast<long>(t)) {
                error = "the particle template '" + name + "' is named twice";
                return false;
            }
        }
        entry.kind = StandInAssetKind::Particle;
        // `milliseconds` holds the emitting time here and the length for a sound. The life of a
        // particle has its own field.
        entry.milliseconds = static_cast<int>(a);
        entry.lifeMilliseconds = static_cast<int>(b);
        entry.templates.assign(tokens.begin() + 4, tokens.end());
        return true;
    }
    error = "unknown asset kind '" + kind +
            "' (image, trace, sound, movie, font, file, keymap or particle; text, button or area after "
            "an image or movie; clear, cells or nolabel after an image; hole after an image or an alpha movie; "
            "quad after a keymap)";
    return false;
}

// Tells detail lines from asset lines by their first word. The line must come without leading
// blanks, since one would make that word empty. A word added here needs its own branch in
// ParseDetailLine, because whatever no branch takes there is read as a 'text' line.
bool StandInManifest::IsDetailLine(const std::string& line) {
    const size_t end = line.find_first_of(" \t");
    const std::string kind = line.substr(0, end);
    return kind == "text" || kind == "button" || kind == "ink" || kind == "inks" || kind == "area" || kind == "clear" ||
           kind == "cells" || kind == "quad" || kind == "hole" || kind == "nolabel";
}

// Applies one detail line to the entry it stands under. Each branch changes `owner` only after its
// last check, so a refused line leaves the entry as it was and later details still apply to it.
// Details that exclude each other are tested from both sides where the order of the lines could
// otherwise decide, as with 'hole' and 'clear'.
bool StandInManifest::ParseDetailLine(const std::string& line, StandInAssetEntry& owner, std::string& error) const {
    std::vector<std::string> tokens;
    std::vector<size_t> starts;
    if (!Tokenise(line, tokens, starts, error)) return false;
    const std::string& kind = tokens[0];
    if (kind == "quad") {
        if (owner.kind != StandInAssetKind::Keymap) {
            error = "'quad' lines belong to keymaps, not to the " + std::string(KindName(owner.kind)) + " at line " +
                    std::to_string(owner.line);
            return false;
        }
        const char* form = "quad <x>,<y> <x>,<y> <x>,<y> <x>,<y> <r>,<g>,<b>";
        if (tokens.size() != 6) {
            error = std::string("expected: ") + form;
            return false;
        }
        if (static_cast<int>(owner.quads.size()) >= MaxKeyQuads) {
            error = "a keymap has at most " + std::to_string(MaxKeyQuads) + " quads";
            return false;
        }
        StandInKeyQuad quad;
        for (int i = 0; i < 4; ++i) {
            const std::string& word = tokens[static_cast<size_t>(i) + 1];
            long long x = 0, y = 0;
            if (!ParsePoint(word, x, y)) {
                error = "corner " + std::to_string(i + 1) + " must be <x>,<y> in whole pixels, not '" + word + "'";
                return false;
            }
            // Corners lie on the edges between pixels, not on pixels, so the width and height
            // themselves are allowed: in a picture of 100 x 50 the corner 100,50 is its bottom
            // right.
            if (x < 0 || y < 0 || x > owner.width || y > owner.height) {
                error = "corner " + std::to_string(i + 1) + " (" + word + ") is outside the " +
                        std::to_string(owner.width) + " x " + std::to_string(owner.height) +
                        " picture (corners run from 0,0 to " + std::to_string(owner.width) + "," +
                        std::to_string(owner.height) + ")";
                return false;
            }
            quad.corners[i] = {static_cast<int>(x), static_cast<int>(y)};
        }
        if (!IsConvexQuad(quad.corners)) {
            error = "the corners must go round a convex quad with some area, in order";
            return false;
        }
        if (!ParseColour(tokens[5], quad)) {
            error = "a key colour must be <r>,<g>,<b>, each a whole number from 0 to 255, not '" + tokens[5] + "'";
            return false;
        }
        owner.quads.push_back(quad);
        return true;
    }
    // A hole belongs to an image, or to a movie with alpha (one without has nothing to see through).
    const bool movieHole = kind == "hole" && owner.kind == StandInAssetKind::Movie;
    if (movieHole && !owner.alpha) {
        error = "line " + std::to_string(owner.line) + " is a movie without alpha: it has nothing to see through";
        return false;
    }
    // The four words that need an image. A movie's hole has passed its own test above and is taken
    // out here, or it would be refused as belonging to images only.
    const bool imageOnly = !movieHole && (kind == "clear" || kind == "cells" || kind == "hole" || kind == "nolabel");
    if (!imageOnly && owner.kind != StandInAssetKind::Image && owner.kind != StandInAssetKind::Movie) {
        error = "'" + kind + "' lines belong to images and movies, not to the " + KindName(owner.kind) + " at line " +
                std::to_string(owner.line);
        return false;
    }
    if (imageOnly) {
        if (owner.kind != StandInAssetKind::Image) {
            error = "'" + kind + "' lines belong to images, not to the " + KindName(owner.kind) + " at line " +
                    std::to_string(owner.line);
            return false;
        }
        // An area can still go with holes and with 'nolabel'; only 'clear' and 'cells' clash with
        // it. The 'area' branch makes the same test the other way round, for when the area line
        // comes second.
        if (owner.hasArea && kind != "hole" && kind != "nolabel") {
            error = "line " + std::to_string(owner.line) + " has an area, which paints its box: it cannot be " +
                    (kind == "clear" ? "clear" : "cut into cells") + " as well";
            return false;
        }
    }
    if (kind == "nolabel") {
        if (tokens.size() != 1) {
            error = "expected: nolabel (nothing after it)";
            return false;
        }
        // Empties the label whether it was written on the image line or taken from the file name.
        // Repeating the line does no harm.
        owner.label.clear();
        return true;
    }
    if (kind == "hole") {
        if (owner.clear || owner.cellColumns > 0) {
            error = "line " + std::to_string(owner.line) + " is " + (owner.clear ? "clear" : "cut into cells") +
                    ": it has no paint to leave a hole in";
            return false;
        }
        StandInBox hole;
        if (tokens.size() != 2) {
            error = "expected: hole <x>,<y>,<width>,<height>";
            return false;
        }
        if (!ParseBox(tokens[1], owner.width, owner.height, hole, error)) return false;
        owner.holes.push_back(hole);
        return true;
    }
    if (kind == "clear") {
        // The counterpart of the test in the 'hole' branch, which refuses a clear picture, so the
        // pair is refused in either order.
        if (!owner.holes.empty()) {
            error = "line " + std::to_string(owner.line) + " has holes, so it is painted: it cannot be clear as well";
            return false;
        }
        if (tokens.size() != 1) {
            error = "expected: clear (nothing after it)";
            return false;
        }
        if (owner.clear) {
            error = "line " + std::to_string(owner.line) + " is clear already";
            return false;
        }
        owner.clear = true;
        return true;
    }
    if (kind == "cells") {
        if (!owner.holes.empty()) {
            error = "line " + std::to_string(owner.line) + " has holes: it cannot be cut into cells as well";
            return false;
        }
        if (tokens.size() < 3) {
            error = "expected: cells <columns> <rows> [<width>x<height>] <caption>|<caption>|...";
            return false;
        }
        if (owner.cellColumns > 0) {
            error = "line " + std::to_string(owner.line) + " has cells already";
            return false;
        }
        long long columns = 0, rows = 0;
        // No more columns than pixels across and no more rows than pixels down, so each cell is at
        // least one pixel in each direction when the picture is cut evenly.
        if (!NumberField(tokens, 1, "columns", 1, owner.width, columns, error) ||
            !NumberField(tokens, 2, "rows", 1, owner.height, rows, error))
            return false;
        if (columns * rows > MaxCells) {
            error =
                "a picture has at most " + std::to_string(MaxCells) + " cells, not " + std::to_string(columns * rows);
            return false;
        }
        // An optional cell size "<width>x<height>": cells of that size from the top left corner
        // (the rest of the picture is outside every cell), rather than the picture cut evenly.
        size_t firstCaption = 3;
        // Both stay 0 when the line gives no cell size, which marks the evenly cut picture.
        int cellWidth = 0, cellHeight = 0;
        if (tokens.size() > 3) {
            int w = 0, h = 0;
            char x = 0, extra = 0;
            // The count of 3 means number, letter, number and nothing after: "32x32" is a size,
            // while "32x32a" reads a fourth item and is taken as the first caption. A first
            // caption that itself looks like "3x4" is therefore read as a size.
            if (std::sscanf(tokens[3].c_str(), "%d%c%d%c", &w, &x, &h, &extra) == 3 && x == 'x') {
                // The grid may fill the picture exactly: 4 x 2 cells of 32x32 fit into 128 x 64,
                // but 33x32 needs 132 across and is refused.
                if (w < 1 || h < 1 || columns * w > owner.width || rows * h > owner.height) {
                    error = "cells of " + tokens[3] + " do not fit " + std::to_string(columns) + " x " +
                            std::to_string(rows) + " times into the picture";
                    return false;
                }
                cellWidth = w;
                cellHeight = h;
                firstCaption = 4;
            }
        }
        std::vector<std::string> captions;
        if (tokens.size() > firstCaption) {
            // Captions are split at bars, not at blanks, so they may hold several words. "New game
            // | | Quit" gives "New game", an empty caption and "Quit"; the empty one keeps its
            // place so that later captions stay with their cells. A bar at the end adds one more
            // empty caption.
            const std::string rest = RestOfLine(line, starts, firstCaption);
            for (size_t at = 0;;) {
                const size_t bar = rest.find('|', at);
                std::string caption = rest.substr(at, bar == std::string::npos ? std::string::npos : bar - at);
                const size_t first = caption.find_first_not_of(" \t");
                const size_t last = caption.find_last_not_of(" \t");
                caption = first == std::string::npos ? "" : caption.substr(first, last - first + 1);
                captions.push_back(caption);
                if (bar == std::string::npos) break;
                at = bar + 1;
            }
        }
        // Fewer captions than cells are fine, and none at all too. More are refused, counting the
        // empty ones.
        if (static_cast<long long>(captions.size()) > columns * rows) {
            error = std::to_string(captions.size()) + " captions for " + std::to_string(columns * rows) + " cells (" +
                    std::to_string(columns) + " x " + std::to_string(rows) + ")";
            return false;
        }
        // Set together at the end. A column count above 0 is also the mark other branches use for
        // a picture that has cells.
        owner.cellColumns = static_cast<int>(columns);
        owner.cellRows = static_cast<int>(rows);
        owner.atlasCellWidth = cellWidth;
        owner.atlasCellHeight = cellHeight;
        owner.cellCaptions = std::move(captions);
        return true;
    }
    if (kind == "area") {
        if (owner.clear || owner.cellColumns > 0) {
            error = "line " + std::to_string(owner.line) + " is " + (owner.clear ? "clear" : "cut into cells") +
                    ": it has no area";
            return false;
        }
        // A movie may give two boxes, a first and a last place for its element; an image only one.
        const bool movie = owner.kind == StandInAssetKind::Movie;
        if (tokens.size() < 2 || tokens.size() > (movie ? 3u : 2u)) {
            error = movie ? "expected: area <x>,<y>,<width>,<height> [<x>,<y>,<width>,<height>]"
                          : "expected: area <x>,<y>,<width>,<height> (an image's element does not move)";
            return false;
        }
        if (movie && !owner.alpha) {
            error = "a movie with an area must be a see-through one: add 'alpha' to line " + std::to_string(owner.line);
            return false;
        }
        if (owner.hasArea) {
            error = "line " + std::to_string(owner.line) + " has an area already";
            return false;
        }
        StandInBox first, last;
        if (!ParseBox(tokens[1], owner.width, owner.height, first, error)) return false;
        // With a single box the end equals the start, so an element that does not move needs no
        // case of its own.
        last = first;
        if (tokens.size() == 3 && !ParseBox(tokens[2], owner.width, owner.height, last, error)) return false;
        owner.hasArea = true;
        owner.area = first;
        owner.areaEnd = last;
        return true;
    }
    if (kind == "inks") {
        if (owner.kind != StandInAssetKind::Image || owner.clear) {
            error = "'inks' lines belong to pictures with a colour of their own, not to the " +
                    std::string(owner.clear ? "clear picture" : KindName(owner.kind)) + " at line " +
                    std::to_string(owner.line);
            return false;
        }
        if (tokens.size() != 2) {
            error = "expected: inks <name>";
            return false;
        }
        // Taking the same set twice would add its inks twice. An unknown name is not noticed here,
        // since the set may be defined further down or in a manifest not yet read; ResolveInkSets
        // reports it.
        if (std::find(owner.inkSetNames.begin(), owner.inkSetNames.end(), tokens[1]) != owner.inkSetNames.end()) {
            error = "line " + std::to_string(owner.line) + " takes the ink set '" + tokens[1] + "' already";
            return false;
        }
        owner.inkSetNames.push_back(tokens[1]);
        return true;
    }
    if (kind == "ink") {
        // An opaque movie (no alpha, so no moving element) is a picture with a colour of its own too.
        const bool opaqueMovie = owner.kind == StandInAssetKind::Movie && !owner.alpha;
        if ((owner.kind != StandInAssetKind::Image && !opaqueMovie) || owner.clear) {
            error = "'ink' lines belong to pictures with a colour of their own, not to the " +
                    std::string(owner.clear                             ? "clear picture"
                                : owner.kind == StandInAssetKind::Movie ? "see-through movie"
                                                                        : KindName(owner.kind)) +
                    " at line " + std::to_string(owner.line);
            return false;
        }
        if (tokens.size() != 3) {
            error = "expected: ink <x>,<y>,<width>,<height> <r>,<g>,<b>";
            return false;
        }
        // Inks share this limit with texts and buttons, because all three are kept in `texts`.
        if (static_cast<int>(owner.texts.size()) >= MaxTexts) {
            error = "a picture carries at most " + std::to_string(MaxTexts) + " texts";
            return false;
        }
        StandInText ink;
        if (!ParseBox(tokens[1], owner.width, owner.height, ink.box, error)) return false;
        // Serves only to receive the colour from ParseColour; its corners are never read.
        StandInKeyQuad colour;
        if (!ParseColour(tokens[2], colour)) {
            error = "the ink must be <r>,<g>,<b>, each 0 to 255, not '" + tokens[2] + "'";
            return false;
        }
        ink.inked = true;
        ink.inkRed = colour.red;
        ink.inkGreen = colour.green;
        ink.inkBlue = colour.blue;
        owner.texts.push_back(ink);
        return true;
    }
    // "text" or "button"
    if (tokens.size() < 3) {
        error = "expected: " + kind + " <x>,<y>,<width>,<height> <words...>";
        return false;
    }
    if (static_cast<int>(owner.texts.size()) >= MaxTexts) {
        error = "a picture carries at most " + std::to_string(MaxTexts) + " texts";
        return false;
    }
    StandInText text;
    if (!ParseBox(tokens[1], owner.width, owner.height, text.box, error)) return false;
    // From the third token on, as typed: in "text 0,0,50,20 Two  words" the double blank stays.
    text.words = RestOfLine(line, starts, 2);
    text.framed = kind == "button";
    owner.texts.push_back(text);
    return true;
}

// Reads one manifest and adds to what earlier calls collected. The owner and the open ink set are
// local, so a detail line at the top of a manifest can never attach to the last entry of the one
// before. At most one of the two is set at a time. Blank lines and '#' lines are skipped without
// closing either, so they may stand between an entry and its details.
void StandInManifest::Parse(const std::string& text, const std::string& manifestName) {
    int lineNumber = 0;
    // The entry that "text", "button", "area", "clear", "cells" and "quad" lines belong to: an index into entries_, or
    // none
    // (-1, badOwnerLine naming the line above when that one was bad).
    long owner = -1;
    int badOwnerLine = 0;
    // The ink set ("inkset" line) that "ink" lines belong to: an index into inkSets_, or none (-1).
    long inkSet = -1;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        // Files with CR LF line ends are read too; a '\r' left in place would become part of the
        // last word and make a number such as "64" fail.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        std::string error;
        const std::string head = line.substr(first, line.find_first_of(" \t", first) - first);
        if (head == "inkset") {
            StandInAssetEntry set;
            // Makes the set pass the checks of ParseDetailLine, which takes 'ink' lines for images
            // only. The set's width and height then bound its boxes as a picture's would.
            set.kind = StandInAssetKind::Image;
            set.manifest = manifestName;
            set.line = lineNumber;
            // A set closes the asset above it: details after this line go to the set, or are
            // refused if the set is bad.
            owner = -1;
            badOwnerLine = 0;
            inkSet = -1;
            if (ParseInkSetLine(line.substr(first), set, error)) {
                inkSets_.push_back(set);
                inkSet = static_cast<long>(inkSets_.size()) - 1;
            } else {
                errors_.push_back({manifestName, lineNumber, error});
                // Remembered so that the 'ink' lines under a bad set are reported as belonging to
                // that line, not as standing under nothing.
                badOwnerLine = lineNumber;
            }
            continue;
        }
        if (IsDetailLine(line.substr(first))) {
            if (inkSet >= 0) {
                if (head != "ink")
                    errors_.push_back({manifestName, lineNumber,
                                       "an ink set (line " +
                                           std::to_string(inkSets_[static_cast<size_t>(inkSet)].line) +
                                           ") holds only 'ink' lines, not '" + head + "'"});
                else if (!ParseDetailLine(line.substr(first), inkSets_[static_cast<size_t>(inkSet)], error))
                    errors_.push_back({manifestName, lineNumber, error});
            } else if (owner >= 0) {
                // Looked up again for each line: entries_ grows as assets are read, and a
                // reference kept across a push_back could dangle. That is why `owner` is an index.
                StandInAssetEntry& entry = entries_[static_cast<size_t>(owner)];
                if (!ParseDetailLine(line.substr(first), entry, error))
                    errors_.push_back({manifestName, lineNumber, error});
                else if (head == "inks")
                    entry.inkSetLines.push_back(lineNumber);
            } else {
                const std::string kind = line.substr(first, line.find_first_of(" \t", first) - first);
                errors_.push_back(
                    {manifestName, lineNumber,
                     badOwnerLine > 0
                         ? "'" + kind + "' belongs to line " + std::to_string(badOwnerLine) + ", which is bad"
                         : "'" + kind + "' belongs to " +
                               (kind == "quad"                                         ? "a keymap"
                                : kind == "clear" || kind == "cells" || kind == "inks" ? "an image"
                                                                                       : "an image or movie") +
                               " line above it; there is none"});
            }
            continue;
        }
        StandInAssetEntry entry;
        entry.manifest = manifestName;
        entry.line = lineNumber;
        // Any asset line closes the open ink set, even one that turns out to be bad, so details
        // below a bad asset are not put into the set above it.
        inkSet = -1;
        if (ParseLine(line.substr(first), entry, error)) {
            entries_.push_back(entry);
            owner = static_cast<long>(entries_.size()) - 1;
            badOwnerLine = 0;
        } else {
            errors_.push_back({manifestName, lineNumber, error});
            owner = -1;
            badOwnerLine = lineNumber;
        }
    }
}

// Reads "inkset <name> <width> <height>". The name is kept in `path` as it stands, without
// NormaliseAssetPath, since it is no file.
bool StandInManifest::ParseInkSetLine(const std::string& line, StandInAssetEntry& set, std::string& error) const {
    std::vector<std::string> tokens;
    std::vector<size_t> starts;
    if (!Tokenise(line, tokens, starts, error)) return false;
    if (tokens.size() != 4) {
        error = "expected: inkset <name> <width> <height>";
        return false;
    }
    // inkSets_ holds the sets of all manifests read so far, so a name must be unique across them.
    // The first definition stays, and the second line is the one reported.
    for (const StandInAssetEntry& other : inkSets_)
        if (other.path == tokens[1]) {
            error = "the ink set '" + tokens[1] + "' is defined already at " + other.Where();
            return false;
        }
    long long width = 0, height = 0;
    if (!NumberField(tokens, 2, "width", 1, MaxImageSide, width, error) ||
        !NumberField(tokens, 3, "height", 1, MaxImageSide, height, error))
        return false;
    set.path = tokens[1];
    set.width = static_cast<int>(width);
    set.height = static_cast<int>(height);
    return true;
}

// Copies the inks of the named sets into the entries that take them. It must run after all
// manifests are parsed: a set not yet read would be reported as undefined and its name dropped. It
// must also run before entries are compared, as SameAs and Key see only `texts`. A set that does
// not fit is reported and skipped, and the entry's other sets are still added.
void StandInManifest::ResolveInkSets() {
    for (StandInAssetEntry& entry : entries_) {
        for (size_t i = 0; i < entry.inkSetNames.size(); ++i) {
            const std::string& name = entry.inkSetNames[i];
            const int line = i < entry.inkSetLines.size() ? entry.inkSetLines[i] : entry.line;
            const auto set = std::find_if(inkSets_.begin(), inkSets_.end(),
                                          [&name](const StandInAssetEntry& s) { return s.path == name; });
            if (set == inkSets_.end()) {
                errors_.push_back({entry.manifest, line, "no manifest defines the ink set '" + name + "'"});
                continue;
            }
            // The boxes of a set were checked against the set's own size. Asking for the same size
            // here guarantees that they lie inside this picture as well.
            if (set->width != entry.width || set->height != entry.height) {
                errors_.push_back({entry.manifest, line,
                                   "the ink set '" + name + "' (" + set->Where() + ") is for pictures of " +
                                       std::to_string(set->width) + " x " + std::to_string(set->height) + ", not of " +
                                       std::to_string(entry.width) + " x " + std::to_string(entry.height)});
                continue;
            }
            // Counts what earlier sets in this loop have added too, so the limit holds for the
            // total. A set goes in whole or not at all.
            if (entry.texts.size() + set->texts.size() > static_cast<size_t>(MaxTexts)) {
                errors_.push_back(
                    {entry.manifest, line, "a picture carries at most " + std::to_string(MaxTexts) + " texts"});
                continue;
            }
            entry.texts.insert(entry.texts.end(), set->texts.begin(), set->texts.end());
        }
        // Dropping the names lets the method run again without adding the same inks twice or
        // repeating an error.
        entry.inkSetNames.clear();
        entry.inkSetLines.clear();
    }
}

bool StandInManifest::ParseFile(const std::string& path, const std::string& manifestName) {
    std::vector<uint8_t> bytes;
    if (!Platform::ReadFile(path, bytes)) {
        errors_.push_back({manifestName, 0, "cannot read the manifest"});
        return false;
    }
    Parse(std::string(bytes.begin(), bytes.end()), manifestName);
    return true;
}

// Finds the .assets files below a folder, as paths relative to it with forward slashes. A folder
// that cannot be listed is passed over without an error, so an empty result does not tell a
// missing folder from one without manifests.
std::vector<std::string> StandInManifest::FindManifestFiles(const std::string& sourceDir) {
    namespace fs = std::filesystem;
    std::vector<std::string> found;
    // A std::function rather than a plain lambda, because the body calls itself by name for
    // subfolders.
    std::function<void(const fs::path&, const std::string&)> walk = [&](const fs::path& folder,
                                                                        const std::string& relative) {
        std::error_code ec;
        // CMakeCache.txt marks a CMake build folder, whose copies of manifests would otherwise be
        // found a second time. The test covers the starting folder too.
        if (fs::exists(folder / "CMakeCache.txt", ec)) return;
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            const std::string name = it->path().filename().string();
            const std::string rel = relative.empty() ? name : relative + "/" + name;
            std::error_code typeError;
            // Linked folders are not entered, which keeps a link back to a parent from making the
            // walk endless.
            if (it->is_directory(typeError) && !it->is_symlink(typeError)) {
                if (name[0] != '.') walk(it->path(), rel);
            } else if (it->is_regular_file(typeError) && name.size() > 7 &&
                       name.compare(name.size() - 7, 7, ".assets") == 0) {
                found.push_back(rel);
            }
        }
    };
    walk(fs::path(sourceDir), "");
    // The order in which a directory lists its files is not specified; sorting makes the manifests
    // come out in the same order for the same tree.
    std::sort(found.begin(), found.end());
    return found;
}
