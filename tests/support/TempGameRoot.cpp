#include "support/TempGameRoot.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <unistd.h>

TempGameRoot::TempGameRoot() {
    char tmpl[] = "/tmp/varnix-test-XXXXXX";
    if (!mkdtemp(tmpl))
        throw std::runtime_error("mkdtemp failed");
    root_ = tmpl;
    std::filesystem::create_directories(root_ + "/bin/game");
    oldCwd_ = std::filesystem::current_path().string();
    std::filesystem::current_path(root_ + "/bin/game");
}

TempGameRoot::~TempGameRoot() {
    std::error_code ec;
    std::filesystem::current_path(oldCwd_, ec);
    std::filesystem::remove_all(root_, ec);
}
