#pragma once
// Message boxes. The game shows a box where something went wrong that the player should know
// about (a sound, font or movie that failed to load). Here a box is a log line plus a line on
// stderr: it never blocks, so neither the game loop nor a test can hang on it. Every box shown
// is also kept, so tests can read what the player would have seen.
#include <string>
#include <vector>

namespace Platform {

enum class MessageBoxIcon { None, Information, Warning, Error };

struct ShownMessageBox {
    std::string caption;
    std::string text;
    MessageBoxIcon icon = MessageBoxIcon::None;
};

void ShowMessageBox(const std::string& caption, const std::string& text, MessageBoxIcon icon = MessageBoxIcon::None);

// The boxes shown since the last call, oldest first; the list is emptied.
std::vector<ShownMessageBox> TakeShownMessageBoxes();

} // namespace Platform
