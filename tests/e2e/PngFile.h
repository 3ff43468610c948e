#pragma once
// PNG files of 8-bit red, green and blue pixels, written and read in the test's own process: the
// end-to-end tests take many screenshots and look at many of them, and a program started for each
// (ffmpeg) costs more of a small machine's cores than the game it watches. Write makes a plain
// PNG any viewer opens; Read reads the PNGs most tools write (8-bit truecolour, with or without
// alpha, not interlaced) and refuses the rest, which the caller reads another way.
#include <cstdint>
#include <filesystem>
#include <vector>

class PngFile {
public:
    // `rgb` holds width * height pixels of three bytes, rows from the top. False when the file
    // cannot be written.
    static bool Write(const std::filesystem::path& file, int width, int height, const std::vector<uint8_t>& rgb);

    // The file's pixels as three bytes each (alpha dropped); false, with nothing read, for a file
    // that is no PNG, is damaged, or is of a kind this does not read.
    static bool Read(const std::filesystem::path& file, int& width, int& height, std::vector<uint8_t>& rgb);
};
