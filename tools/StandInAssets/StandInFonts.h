#pragma once
// Stand-in bitmap fonts in the game's own formats, glyphs drawn from a TrueType font:
//   ".fnt" description file: cell width, cell height, glyph count, columns, first character,
//          sheet image, one width per glyph (96 glyphs from the space, 16 columns);
//   ".ini" font file: the sheet image, then "code=width" lines (256 cells in 16 columns from
//          code 0; the printable ASCII codes 32..126 have glyphs).
// The sheet is a PNG beside the font file, "<name>_Sheet.png": white glyphs whose alpha is the
// glyph's coverage, on a clear background. A font with a rim rings each glyph with a black rim a
// pixel wide (the letter's coverage grown by a pixel: white where the letter covers at least half
// of it, black elsewhere), which a text written in a colour shows in white or black, whichever
// stands out more from the colour (VarnixTextArea::RimColour); its glyphs are a pixel or two wider
// and their cells hold the rim. The font file names it by its bare file name, which
// the resource folder holding it makes known to OGRE.
#include "tools/StandInAssets/StandInCanvas.h"

#include <string>
#include <vector>

class StandInTextRenderer;

namespace StandInFonts {

struct FontFiles {
    std::string sheetPath;   // game path of the sheet image
    std::string sheetName;   // what the font file calls it
    StandInCanvas sheet;     //
    std::string fontText;    // the ".fnt" or ".ini" text
    int pixelSize = 0;       // the glyph size used (at most the size asked for)
    int firstCharacter = 0;  //
    std::vector<int> widths; // one per glyph, from the first character
};

// Builds the sheet and the font text for the font file at `fontPath` (".fnt" or ".ini").
bool MakeFont(const std::string& fontPath, int cellWidth, int cellHeight, int size, StandInTextRenderer& text,
              FontFiles& font, std::string& error, bool rim = false);

// The sheet's game path for a font file.
std::string SheetPathFor(const std::string& fontPath);

} // namespace StandInFonts
