#pragma once
// Fills a game root with stand-in assets: every "*.assets" manifest under the source tree lists
// the images, sounds, movies, fonts and data files a piece of code loads, and whatever of them
// is missing from the game root is made here. A file that is already there (under any letter
// case) is kept as it is: original assets always take precedence, and a second run writes
// nothing. The one exception is a file this generator made itself from a manifest line that has
// changed since: the root keeps a note of what it made (".standin-stamps": the key of each line,
// the file's size and time), and such a file is made again from the new line. A file whose size
// or time no longer match the note was replaced by somebody and is kept.
//
// The files are made on every core at once; each worker draws with a text renderer of its own.
//
// What is made is plain and labelled, so a screenshot tells which asset is which:
//   image: a colour taken from the path, a 2-pixel border, the label in the middle and the size
//          small in a corner (PNG whatever the extension says, except ".dds", which is an
//          uncompressed DDS); the words its "text" and "button" lines give, in their boxes. A
//          picture with such lines or an "area" has its label small in the first free corner
//          instead (the label and the size keep off the boxes, and the label is left out where no
//          corner is free); with an "area" line only that box is painted and the rest is clear;
//          with a "clear" line nothing is painted but the words (on a dark rim) and the buttons;
//          with a "cells" line the picture is an atlas: each cell outlined, with its caption,
//          and neither label nor size; "hole" boxes are see-through (the label and the size keep
//          out of them). Words are black or white, whichever stands out more from
//          what lies under them;
//   trace: clear everywhere but for a line about 6 pixels thick through the points, in a bright
//          colour taken from the path with a dark rim, and the label (if any) on a small plate
//          next to the first point (encoded as an image is);
//   sound: a sine tone (see StandInTones.h);
//   movie: frames that show their number big, with the file name and a progress bar
//          (see StandInMovies.h); with an "area" line only the element's box (moving from its
//          first to its last place over the frames) is painted, with the frame number, or the
//          words of the "text" and "button" lines whose boxes it holds whole;
//   font:  a bitmap font sheet and its ".fnt" or ".ini" file (see StandInFonts.h);
//   file:  zero bytes;
//   keymap: opaque black with each "quad" filled in its exact key colour, later quads over
//          earlier ones, nothing else drawn (an uncompressed 24-bit BMP for ".bmp", else encoded
//          as an image is).
// The same manifests always give the same bytes.
#include "tools/StandInAssets/StandInCanvas.h"
#include "tools/StandInAssets/StandInManifest.h"
#include "tools/StandInAssets/StandInTextRenderer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct StandInGeneratorOptions {
    std::string fontFile = StandInTextRenderer::DefaultFontFile;
    int threads = 0; // workers making files at once; 0: one a core
};

struct StandInRunReport {
    int manifests = 0;
    std::vector<std::string> written;  // game paths made in this run
    std::vector<std::string> remade;   // of those, the ones made again because their line changed
    std::vector<std::string> kept;     // game paths that were already there
    std::vector<std::string> errors;   // "manifest:line: message"; any one makes the run fail
    std::vector<std::string> warnings; // listed twice with other values, and the like
    // The warnings are for the game's developers (a player can do nothing about a manifest): Run
    // keeps them in the game root's WarningsFile, one a line, and this says whether that file is
    // new or says something else than after the last run (removed, when it said something).
    bool warningsChanged = false;
    bool Ok() const { return errors.empty(); }
};

class StandInAssetGenerator {
public:
    explicit StandInAssetGenerator(StandInGeneratorOptions options = {});
    ~StandInAssetGenerator();

    // Reads every manifest under sourceDir and makes what is missing under gameRoot; the
    // warnings go into gameRoot's WarningsFile.
    StandInRunReport Run(const std::string& sourceDir, const std::string& gameRoot);
    // Makes what is missing of these entries (and what an earlier run made from another line).
    // The first entry for a path wins.
    void Generate(const std::vector<StandInAssetEntry>& entries, const std::string& gameRoot, StandInRunReport& report);

    // The pictures themselves.
    StandInCanvas DrawImage(const StandInAssetEntry& entry);
    StandInCanvas DrawTrace(const StandInAssetEntry& entry);
    // A keymap: a pixel takes a quad's colour when its middle lies inside the quad or on its edge.
    static StandInCanvas DrawKeymap(const StandInAssetEntry& entry);
    void DrawMovieFrame(const StandInAssetEntry& entry, int frameNumber, int numberSize, StandInCanvas& canvas);
    // Colour of an asset: a hue taken from a hash of its path, so neighbours differ.
    static StandInRgba BackgroundFor(const std::string& path);
    // Colour of a trace's line: the same hue, stronger, so it stands out over a picture.
    static StandInRgba LineColourFor(const std::string& path);
    // How far from the middle of a trace's line its opaque ink reaches, in pixels; the soft edge
    // goes half a pixel further.
    static constexpr double TraceHalfWidth = 3.0;
    // A tall narrow picture whose label across would be smaller than ReadableLabelSize pixels
    // turns it upright, when it is then larger and at least MinTurnedLabelSize.
    static constexpr int ReadableLabelSize = 10;
    static constexpr int MinTurnedLabelSize = 6;
    // Words stacked on two or three lines down a strip narrower than NarrowStripWidth (at least
    // twice as tall as wide, such as a coin value in a denomination button) have their glyphs
    // narrowed to NarrowGlyphPercent of their width where that lets them stand taller.
    static constexpr int NarrowStripWidth = 2 * ReadableLabelSize;
    static constexpr int NarrowGlyphPercent = 70;
    // A picture that carries words or an element has its label small in a corner: at most 16
    // pixels, at least MinCornerLabelSize (else it is left out).
    static constexpr int MinCornerLabelSize = 7;
    // The contrast an "ink" line's colour has at least on the tone its box is painted in, where
    // some tone gives it (the game's texts must read at 3:1; many are small and thin, so few of
    // their pixels take their full colour, and some carry a band of their own, such as a list's
    // lit row: the margin keeps their soft edges and their bands at 3:1 too).
    static constexpr double InkContrast = 12.0;
    // Cell `column`, `row` (from 0) of an image cut into cells: the picture split evenly, each
    // edge at the whole pixel below its exact place.
    static StandInBox CellBox(const StandInAssetEntry& entry, int column, int row);

    // The note of what a root's stand-ins were made from, in the game root.
    static constexpr const char* StampFile = ".standin-stamps";
    // The last run's warnings, one a line, in the game root (there only while there are some).
    static constexpr const char* WarningsFile = "standin-warnings.txt";
    // Writes `warnings` into gameRoot's WarningsFile (or removes the file when there are none);
    // true when that changed what the file said. An error stays in `error`.
    static bool KeepWarnings(const std::string& gameRoot, const std::vector<std::string>& warnings,
                             std::string& error);
    // Goes up whenever the pictures, tones or movies drawn for the same line change, so that every
    // stand-in an earlier generator made is made again.
    static constexpr int DrawingVersion = 5;
    // Goes up whenever the way movies are encoded changes: every stand-in movie is made again, the
    // other stand-ins are kept.
    static constexpr int MovieEncodingVersion = 2;
    // The key of a line's file: DrawingVersion (and for a movie MovieEncodingVersion) and the
    // entry's values.
    static uint64_t StampKey(const StandInAssetEntry& entry);

private:
    // An image with everything it carries, before its holes are cut.
    StandInCanvas DrawPaintedImage(const StandInAssetEntry& entry);
    void PaintMovieFrame(const StandInAssetEntry& entry, int frameNumber, int numberSize, StandInCanvas& canvas);
    struct WordLayout {
        std::vector<std::string> lines;
        int size = 1;
        int widthPercent = 100; // the glyphs' width (StandInTextRenderer::SetWidthPercent)
    };
    // The words as large as they fit in maxWidth x maxHeight, on one, two or three lines.
    WordLayout FitWords(const std::string& words, int maxWidth, int maxHeight);
    // The words as large as fit `fit`, drawn inside `box` only (which holds `fit`), in black or
    // white, whichever stands out more from what the box holds; where any of the box is
    // see-through, white with a dark rim.
    void DrawWords(StandInCanvas& canvas, const std::string& words, const StandInBox& box, const StandInBox& fit);
    void DrawTexts(StandInCanvas& canvas, const std::vector<StandInText>& texts, StandInRgba background);
    // The boxes of the "ink" lines, each in a tone its ink reads on.
    static void PaintInks(StandInCanvas& canvas, const std::vector<StandInText>& texts, StandInRgba background);
    // An atlas's cells: an outline round each and its caption (or its number from 1) inside it.
    void DrawCells(StandInCanvas& canvas, const StandInAssetEntry& entry, StandInRgba background);
    // The pixel size of the label turned to read upwards, for a tall narrow picture that needs it;
    // else 0.
    int TurnedLabelSize(const StandInAssetEntry& entry, const StandInBox& area);
    // Makes one file; `replace`: it stands where an earlier run made it from another line.
    bool Make(const StandInAssetEntry& entry, const std::string& target, const std::string& gameRoot, bool replace,
              std::string& error);
    bool MakeFont(const StandInAssetEntry& entry, const std::string& target, const std::string& gameRoot,
                  bool replace, std::string& error);
    struct Job {
        Job(const StandInAssetEntry* e, bool r) : entry(e), replace(r) {}
        const StandInAssetEntry* entry = nullptr;
        bool replace = false;
        bool made = false;
        std::string error;
    };
    // Makes the jobs' files on options_.threads workers (this generator is the first).
    void MakeAll(std::vector<Job>& jobs, const std::string& gameRoot);

    StandInGeneratorOptions options_;
    std::unique_ptr<StandInTextRenderer> text_;
};
