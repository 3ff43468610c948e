#pragma once
// Message boxes. The game shows a box where something went wrong that the player should know
// about (a sound, font or movie that failed to load, progress that cannot be saved). Every box is
// a log line and a line on stderr, and is kept so tests can read what the player saw. Where a
// display can be opened the box is also a window that waits for OK, as the game's boxes always
// did; without a display, or with MessageBoxModeVariable set to MessageBoxLogOnly (the tests'
// setting, so no run can hang on a box), the log is all. The layer decides, never the caller.
#include <string>
#include <vector>

namespace Platform {

enum class MessageBoxIcon { None, Information, Warning, Error };

struct ShownMessageBox {
    std::string caption;
    std::string text;
    MessageBoxIcon icon = MessageBoxIcon::None;
};

constexpr const char* MessageBoxModeVariable = "VARNIX_MESSAGE_BOX";
constexpr const char* MessageBoxLogOnly = "log";
// True when a box would be shown as a window now.
bool MessageBoxesShowWindows();
// True when the X display that DISPLAY names can be opened now.
bool CanOpenDisplay();
// Returns when the player has pressed OK (at once where boxes are only logged).
void ShowMessageBox(const std::string& caption, const std::string& text, MessageBoxIcon icon = MessageBoxIcon::None);

// The boxes shown since the last call, oldest first; the list is emptied.
std::vector<ShownMessageBox> TakeShownMessageBoxes();

} // namespace Platform
