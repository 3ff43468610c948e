/*
 * Reads a tiny text file and parses it strictly: anything but one unsigned number with optional
 * blanks around it gives -1.
 */
#include "app/DeveloperNumberFile.h"

#include "platform/Files.h"

#include <cctype>
#include <vector>

namespace DeveloperNumberFile {

int64_t ParseWhole(const std::string& text, size_t maxDigits) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    const size_t digitsAt = i;
    int64_t number = 0;
    // Digits beyond maxDigits stay unread and fail the end test below: 1234 with a limit of 3
    // gives -1, not 123.
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && i - digitsAt < maxDigits)
        number = number * 10 + (text[i++] - '0');
    if (i == digitsAt) return -1;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    return i == text.size() ? number : -1;
}

bool Read(const char* marker, const char* file, std::string& text) {
    text.clear();
    if (!Platform::FileExists(marker) || !Platform::FileExists(file)) return false;
    std::vector<uint8_t> bytes;
    // A failed read or more than 64 bytes leaves the text empty but still returns true, so callers
    // can report the file as unusable.
    if (Platform::ReadFile(file, bytes) && bytes.size() <= 64) text.assign(bytes.begin(), bytes.end());
    return true;
}

} // namespace DeveloperNumberFile
