#pragma once
// The stand-in asset manifests: every piece of code that loads assets keeps a "<ClassName>.assets"
// file next to it that lists what it loads, one asset a line:
//
//   image <path> <width> <height> [label...]
//   trace <path> <width> <height> <x>,<y> <x>,<y> ... [label...]
//   sound <path> <milliseconds> <hertz>
//   movie <path> <width> <height> <frames> <fps> [alpha]
//   font  <path> <cell-width> <cell-height> <size> [rim]
//   file  <path> <bytes>
//   keymap <path> <width> <height>
//   particle <path> <emit-ms> <life-ms> <template...>
//
// Paths are game paths relative to the game root ("\" or "/"); a path with blanks is written in
// double quotes. Lines whose first non-blank character is '#' are comments; blank lines are
// allowed. A '#' later in a line belongs to the line (labels may hold one).
//
// A trace is a see-through image with a line through its points in order (image pixels, 0,0 the
// top left, each inside the image, at least two). The points run up to the first word that does
// not start with a digit, '-' or '+' and holds no ','; the rest of the line is the label.
//
// An image or a movie may be followed by lines that say what its picture carries where (boxes are
// <x>,<y>,<width>,<height> in its pixels, 0,0 the top left, each inside the picture):
//
//   text   <box> <words...>     the words, as large as fit the box (on up to three lines)
//   button <box> <words...>     the same on a framed plate: a control the picture itself draws
//   area   <box> [<box>]        the element the picture shows; clear outside it. A movie's area
//                               moves from the first box (first frame) to the second (last frame)
//                               and needs 'alpha'; an image has one box.
//
// An image alone may also have (once each):
//
//   clear                       see-through but for the words of its text and button lines (an
//                               overlay over other art); no area with it
//   cells <columns> <rows> [<width>x<height>] [<caption>|<caption>|...]
//                               an atlas of columns x rows equal cells, row by row from the top
//                               (of that size from the top left corner when a size is given)
//                               left, each with its caption ('|' between them; a cell without
//                               one, or with an empty one, shows its number from 1); no area
//                               with it
//
// Such a line belongs to the nearest image or movie line above it in the same manifest.
//
// Boxes the game writes in on many pictures (the engine's meters, which every machine draws over
// its own reel plate) are named once, as an ink set, and each picture takes them by the name:
//
//   inkset <name> <width> <height>   followed by its "ink" lines, for pictures of that size
//   inks <name>                      after an image (not a clear one): the set's ink lines, as if
//                                    written there; the set may be in any manifest
//
//
// A particle script defines each named particle template with one point emitter that emits for
// <emit-ms> (at least 1: it ends) and particles that live at most <life-ms>.
//
// A keymap is a hit map: black, with convex quadrilaterals filled in exact key colours, one a line
// after it, later ones over earlier ones:
//
//   quad <x>,<y> <x>,<y> <x>,<y> <x>,<y> <r>,<g>,<b>
//
// The corners run round the quad in either direction and are pixel edges (0,0 the picture's top
// left corner, <width>,<height> its bottom right); a pixel is filled when its middle lies inside
// the quad or on its edge. A ".bmp" keymap is an uncompressed 24-bit BMP, anything else is encoded
// as an image is.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

enum class StandInAssetKind { Image, Trace, Sound, Movie, Font, File, Keymap, Particle };

struct StandInPoint {
    int x = 0;
    int y = 0;
    bool operator==(const StandInPoint& other) const { return x == other.x && y == other.y; }
};

// A rectangle of a picture, in its pixels; 0,0 is the top left.
struct StandInBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const StandInBox& other) const {
        return x == other.x && y == other.y && width == other.width && height == other.height;
    }
};

// Words a picture carries in a box ("text" and "button" lines).
struct StandInText {
    StandInBox box;
    std::string words;
    bool framed = false; // a button: the words on a framed plate
    // An "ink" line: no words of its own; the game writes text of this colour in the box, so the
    // box is painted in a tone that colour reads on.
    bool inked = false;
    int inkRed = 0, inkGreen = 0, inkBlue = 0;
    bool operator==(const StandInText& other) const {
        return box == other.box && words == other.words && framed == other.framed && inked == other.inked &&
               inkRed == other.inkRed && inkGreen == other.inkGreen && inkBlue == other.inkBlue;
    }
};

// A keymap's filled quadrilateral: its corners in order round it and its key colour.
struct StandInKeyQuad {
    StandInPoint corners[4];
    uint8_t red = 0, green = 0, blue = 0;
    bool operator==(const StandInKeyQuad& other) const {
        return std::equal(corners, corners + 4, other.corners) && red == other.red && green == other.green &&
               blue == other.blue;
    }
};

struct StandInAssetEntry {
    StandInAssetKind kind = StandInAssetKind::File;
    std::string path; // "/" separators, letter case as written
    int width = 0;    // image, trace, movie and keymap
    int height = 0;
    std::string label;                // image and trace
    std::vector<StandInPoint> points; // trace
    int milliseconds = 0;             // sound
    int hertz = 0;
    int frames = 0; // movie
    int fps = 0;
    bool alpha = false;
    int cellWidth = 0; // font
    int cellHeight = 0;
    int size = 0;
    bool rim = false;               // font: its letters ringed with a rim (StandInFonts::MakeFont)
    uint64_t bytes = 0;             // file
    std::vector<StandInText> texts; // image and movie: "text" and "button" lines
    bool hasArea = false;           // image and movie: an "area" line
    StandInBox area;                // the element (a movie's on its first frame)
    StandInBox areaEnd;             // a movie's element on its last frame (an image: the same box)
    bool clear = false;             // image: a "clear" line
    std::vector<StandInBox> holes;  // image: "hole" lines, see-through boxes (windows onto what lies below)
    int cellColumns = 0;            // image: a "cells" line (0: none)
    int cellRows = 0;
    int atlasCellWidth = 0; // image: the cells' size when given (0: the picture cut evenly)
    int atlasCellHeight = 0;
    std::vector<std::string> cellCaptions; // as listed, blanks round each trimmed; may be fewer than cells
    // image: the ink sets its "inks <name>" lines name, and those lines' numbers, until
    // ResolveInkSets adds each set's ink lines to texts
    std::vector<std::string> inkSetNames;
    std::vector<int> inkSetLines;
    // keymap: its "quad" lines
    std::vector<StandInKeyQuad> quads;
    // particle: the templates, their emission time (milliseconds) and the particles' longest life
    std::vector<std::string> templates;
    int lifeMilliseconds = 0;

    std::string manifest; // where the line came from, for messages
    int line = 0;

    // "manifest:line"
    std::string Where() const { return manifest + ":" + std::to_string(line); }
    // Same asset with the same values (where it was listed aside).
    bool SameAs(const StandInAssetEntry& other) const;
    // Every value that shapes the file, in one text: two entries have the same key exactly when
    // SameAs holds, so a changed line changes its key (where it was listed does not).
    std::string Key() const;
};

struct StandInManifestError {
    std::string manifest;
    int line = 0;
    std::string message;
    // "manifest:line: message"
    std::string Text() const { return manifest + ":" + std::to_string(line) + ": " + message; }
};

class StandInManifest {
public:
    // Limits that keep a typing error from filling the disk.
    static constexpr int MaxImageSide = 8192;
    static constexpr int MaxTracePoints = 1024;
    static constexpr int MaxMovieSide = 4096;
    static constexpr int MaxMovieFrames = 100000;
    static constexpr int MaxFps = 120;
    static constexpr int MaxMilliseconds = 600000;
    static constexpr int MaxHertz = 20000;
    static constexpr int MaxFontCell = 256;
    static constexpr uint64_t MaxFileBytes = 1ull << 30;
    static constexpr int MaxTexts = 256;
    static constexpr int MaxKeyQuads = 4096;
    static constexpr int MaxCells = 4096;

    // Parses one manifest's text. Good lines go to Entries(), bad ones to Errors(); a bad line
    // never stops the lines after it.
    void Parse(const std::string& text, const std::string& manifestName);
    // Reads and parses a manifest file; `manifestName` is what messages call it. False (and an
    // error recorded) when the file cannot be read.
    bool ParseFile(const std::string& path, const std::string& manifestName);

    // Gives every image that names ink sets ("inks <name>") the ink lines of those sets. A set
    // nobody defined, one defined twice or one for pictures of another size is an error at the
    // line that names it. Call once every manifest is parsed: a set may be defined in a manifest
    // read after the pictures that take it.
    void ResolveInkSets();

    const std::vector<StandInAssetEntry>& Entries() const { return entries_; }
    const std::vector<StandInManifestError>& Errors() const { return errors_; }

    // Every "*.assets" file under the folder, as paths relative to it, sorted. Hidden folders and
    // build trees (folders holding a CMakeCache.txt) are not searched.
    static std::vector<std::string> FindManifestFiles(const std::string& sourceDir);

    // A game path made safe to write under the game root: "\" becomes "/", runs of "/" and "./"
    // parts go. Empty (with a reason) for an absolute path, a ".." part or no file name.
    static std::string NormaliseAssetPath(const std::string& path, std::string& error);

private:
    bool ParseLine(const std::string& line, StandInAssetEntry& entry, std::string& error) const;
    // A "text", "button", "area", "clear", "cells" or "quad" line, added to the entry it belongs to.
    bool ParseDetailLine(const std::string& line, StandInAssetEntry& owner, std::string& error) const;
    static bool IsDetailLine(const std::string& line);
    // An "inkset <name> <width> <height>" line.
    bool ParseInkSetLine(const std::string& line, StandInAssetEntry& set, std::string& error) const;

    std::vector<StandInAssetEntry> entries_;
    // "inkset" lines: the name in path, the pictures' size in width and height, the ink lines in texts
    std::vector<StandInAssetEntry> inkSets_;
    std::vector<StandInManifestError> errors_;
};
