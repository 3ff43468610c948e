#pragma once
// Opens a web page in the user's browser. Only http and https addresses are opened; the
// address is handed to xdg-open as one argument, never through a shell.
#include <functional>
#include <string>
#include <vector>

namespace Platform {

// True when the address is an http or https address without spaces or control characters.
bool IsOpenableWebAddress(const std::string& url);

// Starts the browser without waiting for it. False when the address was refused or the
// browser could not be started.
bool OpenWebPage(const std::string& url);

// Test seam: replaces the program start (argument vector in, success out). Empty restores it.
using ProgramSpawner = std::function<bool(const std::vector<std::string>& argv)>;
void SetWebPageSpawner(ProgramSpawner spawner);

} // namespace Platform
