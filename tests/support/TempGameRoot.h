#pragma once
// A fresh game root in a temporary folder, with the working folder two levels below it (so the
// game's "../../X" paths land in the root). The old working folder is restored on destruction.
#include <cstdint>
#include <string>
#include <vector>

class TempGameRoot {
public:
    TempGameRoot();
    ~TempGameRoot();
    TempGameRoot(const TempGameRoot&) = delete;
    TempGameRoot& operator=(const TempGameRoot&) = delete;

    const std::string& Root() const { return root_; }
    // Absolute path of a file given relative to the root.
    std::string Path(const std::string& relative) const { return root_ + "/" + relative; }

private:
    std::string root_;
    std::string oldCwd_;
};

// Whole-file access for tests that inspect or plant the game's files, bypassing the game's own
// file layer: the bytes of a file (empty when it cannot be read), and bytes written over a file
// (its folders are created).
std::vector<uint8_t> ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes);
