// make_standin_assets <source-dir> <game-root>
// Makes the stand-in assets that the manifests under <source-dir> list and that <game-root>
// lacks. Exits non-zero when a manifest line is bad or an asset could not be made.
#include "tools/StandInAssets/StandInAssetGenerator.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc != 3 || std::strcmp(argv[1], "--help") == 0) {
        std::fprintf(stderr, "usage: make_standin_assets <source-dir> <game-root>\n");
        return 2;
    }
    StandInAssetGenerator generator;
    const StandInRunReport report = generator.Run(argv[1], argv[2]);
    for (const std::string& warning : report.warnings)
        std::fprintf(stderr, "warning: %s\n", warning.c_str());
    for (const std::string& error : report.errors)
        std::fprintf(stderr, "%s\n", error.c_str());
    std::printf("make_standin_assets: %d manifests, %zu assets made, %zu already there, %zu errors\n", report.manifests,
                report.written.size(), report.kept.size(), report.errors.size());
    return report.Ok() ? 0 : 1;
}
