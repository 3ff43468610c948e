#pragma once
// Numbers read back from the game's log lines: the whole number written right after a text, the
// whole numbers that follow a text, and the five reel stops of a developer-mode "reels stopped at"
// line.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace LogNumbers {

// The whole number (an optional '-' and digits) that follows `text` where it first stands in `log`
// at or after `from`; -1 when the text is not there or no number follows it.
int64_t NumberAfter(const std::string& log, const std::string& text, size_t from = 0);

// The whole numbers, parted by spaces, that follow `text` where it first stands in `line` (up to the
// first word that is none); none when the text is not there.
std::vector<int> NumbersAfter(const std::string& line, const std::string& text);

// The five stops of a line "Dev Mode: reels stopped at a b c d e"; false when the line does not
// hold five.
bool ReelStops(const std::string& line, std::array<int, 5>& stops);

} // namespace LogNumbers
