#pragma once
// What the machines' stand-in asset tests read: the paths a manifest lists (its errors fail the
// test) and the asset path a loader names when it reports a file missing from the game root.
#include "tools/StandInAssets/StandInManifest.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

// The paths the manifest `name` (relative to the source tree) lists, added to `paths`.
inline void AddManifestPaths(const std::string& name, std::set<std::string>& paths) {
    StandInManifest manifest;
    EXPECT_TRUE(manifest.ParseFile(std::string(VARNIX_SOURCE_DIR) + "/" + name, name));
    for (const StandInManifestError& error : manifest.Errors())
        ADD_FAILURE() << error.Text();
    for (const StandInAssetEntry& entry : manifest.Entries())
        paths.insert(entry.path);
}

inline std::set<std::string> ManifestPaths(const std::string& name) {
    std::set<std::string> paths;
    AddManifestPaths(name, paths);
    return paths;
}

// The game-root path (after "../../") a "missing" log line names, or "" when it names none.
inline std::string MissingPath(const std::string& line) {
    const std::string from = "../../";
    const size_t at = line.find(from);
    if (at == std::string::npos) return std::string();
    std::string path = line.substr(at + from.size());
    const size_t end = path.find_first_of("' ");
    if (end != std::string::npos) path.resize(end);
    return path;
}
