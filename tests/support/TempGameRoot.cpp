/*
 * Sets up a throwaway folder tree, keeps the process inside it for an object's lifetime, and reads
 * and writes whole files by path.
 */
#include "support/TempGameRoot.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <unistd.h>

TempGameRoot::TempGameRoot() {
    // In the temporary folder the environment names (TMPDIR; the test command points it at memory
    // where it can), else /tmp.
    std::string pattern = (std::filesystem::temp_directory_path() / "varnix-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs a writable string, which afterwards holds the
    // created folder's name.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    root_ = pattern;
    std::filesystem::create_directories(root_ + "/bin/game");
    oldCwd_ = std::filesystem::current_path().string();
    std::filesystem::current_path(root_ + "/bin/game");
}

TempGameRoot::~TempGameRoot() {
    std::error_code ec;
    // Steps out of the tree before deleting it; the error_code forms keep a failure from throwing
    // out of the destructor.
    std::filesystem::current_path(oldCwd_, ec);
    std::filesystem::remove_all(root_, ec);
}

std::vector<uint8_t> ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}
