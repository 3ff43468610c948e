/*
 * Makes a unique folder, remembers two environment variables and points them into it, then undoes
 * this in the destructor.
 */
#include "support/TempConfigHome.h"

#include <cstdlib>
#include <stdexcept>

namespace {

// An empty vector means unset, while a variable set to "" is saved as one empty string.
void SaveEnv(const char* name, std::vector<std::string>* saved) {
    saved->clear();
    if (const char* value = std::getenv(name)) saved->push_back(value);
}

void RestoreEnv(const char* name, const std::vector<std::string>& saved) {
    if (saved.empty())
        unsetenv(name);
    else
        setenv(name, saved[0].c_str(), 1);
}

} // namespace

TempConfigHome::TempConfigHome(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    // Replaces the X's in place, so pattern then holds the real path; a throw here leaves the
    // environment untouched.
    if (!mkdtemp(&pattern[0])) throw std::runtime_error("mkdtemp failed for " + pattern);
    root_ = pattern;
    SaveEnv("XDG_CONFIG_HOME", &oldXdg_);
    SaveEnv("HOME", &oldHome_);
    setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1);
    setenv("HOME", (root_ / "home").c_str(), 1);
}

TempConfigHome::~TempConfigHome() {
    RestoreEnv("XDG_CONFIG_HOME", oldXdg_);
    RestoreEnv("HOME", oldHome_);
    // With an error code, a failed removal is ignored instead of throwing from the destructor.
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
}
