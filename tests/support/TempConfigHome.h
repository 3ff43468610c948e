#pragma once
// A fresh temporary folder standing in for the user's folders: HOME points at "<root>/home" and
// XDG_CONFIG_HOME at "<root>/config", so the registry and anything started from the test keep off
// the machine's real configuration. Both variables are restored and the folder removed on
// destruction.
#include <filesystem>
#include <string>
#include <vector>

class TempConfigHome {
public:
    // The folder is made under the system's temporary folder, named "<prefix>-XXXXXX".
    explicit TempConfigHome(const std::string& prefix);
    ~TempConfigHome();
    TempConfigHome(const TempConfigHome&) = delete;
    TempConfigHome& operator=(const TempConfigHome&) = delete;

    const std::filesystem::path& Root() const { return root_; }
    // Where the registry keeps its file under this configuration folder.
    std::filesystem::path RegistryFile() const { return root_ / "config" / "varnix" / "registry"; }

private:
    std::filesystem::path root_;
    // The old values; empty when the variable was not set.
    std::vector<std::string> oldXdg_;
    std::vector<std::string> oldHome_;
};
