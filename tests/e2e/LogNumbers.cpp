/*
 * Finds a text in a log or line and converts what follows it.
 */
#include "e2e/LogNumbers.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace LogNumbers {

int64_t NumberAfter(const std::string& log, const std::string& text, size_t from) {
    const size_t at = log.find(text, from);
    if (at == std::string::npos) return -1;
    const char* digits = log.c_str() + at + text.size();
    const char* first = *digits == '-' ? digits + 1 : digits;
    // strtoll gives 0 when it finds no digits and skips leading spaces, so this check keeps "paid
    // 0" (0) apart from "paid x" (-1).
    if (!std::isdigit(static_cast<unsigned char>(*first))) return -1;
    return std::strtoll(digits, nullptr, 10);
}

std::vector<int> NumbersAfter(const std::string& line, const std::string& text) {
    std::vector<int> numbers;
    const size_t at = line.find(text);
    if (at == std::string::npos) return numbers;
    std::istringstream words(line.substr(at + text.size()));
    for (int number; words >> number;)
        numbers.push_back(number);
    return numbers;
}

// The match starts at the line's first character. On false, stops read before the mismatch have
// already overwritten their entries.
bool ReelStops(const std::string& line, std::array<int, 5>& stops) {
    return std::sscanf(line.c_str(), "Dev Mode: reels stopped at %d %d %d %d %d", &stops[0], &stops[1], &stops[2],
                       &stops[3], &stops[4]) == 5;
}

} // namespace LogNumbers
