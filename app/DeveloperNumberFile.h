#pragma once
// The developer's small number files beside the developer marker ("../KMZ470.bin"): the frame
// rate, the clock speed and the draw rate files each hold one whole number.
#include <cstdint>
#include <string>

namespace DeveloperNumberFile {

// The whole number of at most `maxDigits` digits the text holds, blanks around it allowed; -1 when
// it holds anything else (a sign, a point, a second number, a stray byte or more digits).
int64_t ParseWhole(const std::string& text, size_t maxDigits);

// False when the developer `marker` or `file` is not there (the game has nothing to say about it);
// otherwise true, with `text` the file's text, or "" when it cannot be read or is longer than 64
// bytes (no number, then).
bool Read(const char* marker, const char* file, std::string& text);

} // namespace DeveloperNumberFile
