#pragma once
// What a player's name tag above the avatar shows: a colour that rises with the player's level
// (white below 10, then cyan, violet, bronze, steel blue, gold and, from level 60, red), red
// whatever the level while the player is away or busy, and the player's name marked "[AFK]"
// (away) or "[DND]" (busy).
#include "engine/VarnixColour.h"

#include <cstdint>
#include <string>

class AvatarNameTagStyle {
public:
    static constexpr uint8_t PresenceAway = 0x10;
    static constexpr uint8_t PresenceBusy = 0x40;

    static VarnixColour LevelColour(int32_t level);
    // Red when away or busy, else the level's colour.
    static VarnixColour Colour(int32_t level, uint8_t presence);
    // The name, then "[AFK]" when away, else "[DND]" when busy (no space before the mark).
    static std::string Caption(const std::string& playerName, uint8_t presence);
    // The guild tag's caption: the roster's caption and, for a number other than -1, "(" +
    // number + 1 + ")"; " " when there is no number.
    static std::string GuildCaption(const std::string& caption, int32_t number);
};
