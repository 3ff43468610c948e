/*
 * Turns a player's level, presence bits and name into the colour and text of a name tag, keeping
 * no state between calls.
 */
#include "avatar/AvatarNameTagStyle.h"

VarnixColour AvatarNameTagStyle::LevelColour(int32_t level) {
    // The first bound above the level wins, so 10 is already cyan and a negative level is white.
    if (level < 10) return VarnixColour(1.0f, 1.0f, 1.0f, 1.0f);
    if (level < 20) return VarnixColour(0.0f, 1.0f, 1.0f, 1.0f);
    if (level < 30) return VarnixColour(0.7843f, 0.0f, 1.0f, 1.0f);
    if (level < 40) return VarnixColour(0.7843f, 0.451f, 0.1961f, 1.0f);
    if (level < 50) return VarnixColour(0.549f, 0.7059f, 0.7843f, 1.0f);
    if (level < 60) return VarnixColour(1.0f, 0.8627f, 0.0f, 1.0f);
    return VarnixColour(1.0f, 0.0f, 0.0f, 1.0f);
}

VarnixColour AvatarNameTagStyle::Colour(int32_t level, uint8_t presence) {
    if (presence & (PresenceAway | PresenceBusy)) return VarnixColour(1.0f, 0.0f, 0.0f, 1.0f);
    return LevelColour(level);
}

std::string AvatarNameTagStyle::Caption(const std::string& playerName, uint8_t presence) {
    // Tested before busy, so with both bits set (0x50) only "[AFK]" appears.
    if (presence & PresenceAway) return playerName + "[AFK]";
    if (presence & PresenceBusy) return playerName + "[DND]";
    return playerName;
}

std::string AvatarNameTagStyle::GuildCaption(const std::string& caption, int32_t number) {
    if (number == -1) return " ";
    // Widened first, so adding 1 to INT32_MAX cannot overflow; number 0 shows as "(1)".
    return caption + "(" + std::to_string(static_cast<int64_t>(number) + 1) + ")";
}
