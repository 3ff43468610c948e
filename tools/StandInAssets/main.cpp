// make_standin_assets [--jobs N] <source-dir> <game-root>
// Makes the stand-in assets that the manifests under <source-dir> list and that <game-root>
// lacks (or that an earlier run made from a line that has changed since), N at a time (one a core
// unless told). Exits non-zero when a manifest line is bad or an asset could not be made. Warnings
// (nothing a player can act on) go into the game root's standin-warnings.txt.
#include "tools/StandInAssets/StandInAssetGenerator.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    StandInGeneratorOptions options;
    int first = 1;
    if (argc == 5 && std::strcmp(argv[1], "--jobs") == 0) {
        char* end = nullptr;
        const long jobs = std::strtol(argv[2], &end, 10);
        if (*end != '\0' || jobs < 1 || jobs > 1024) {
            std::fprintf(stderr, "make_standin_assets: --jobs takes a number from 1 to 1024, not '%s'\n", argv[2]);
            return 2;
        }
        options.threads = static_cast<int>(jobs);
        first = 3;
    }
    if (argc - first != 2 || std::strcmp(argv[1], "--help") == 0) {
        std::fprintf(stderr, "usage: make_standin_assets [--jobs N] <source-dir> <game-root>\n");
        return 2;
    }
    StandInAssetGenerator generator(options);
    const StandInRunReport report = generator.Run(argv[first], argv[first + 1]);
    // The warnings are the developers' (two manifests list a path with other values, and the like):
    // one line says where they are, and only when they changed since the last run.
    if (!report.warnings.empty() && report.warningsChanged)
        std::printf("make_standin_assets: %zu notes on the asset lists, for the game's developers, in %s/%s\n",
                    report.warnings.size(), argv[first + 1], StandInAssetGenerator::WarningsFile);
    for (const std::string& error : report.errors)
        std::fprintf(stderr, "%s\n", error.c_str());
    std::printf("make_standin_assets: %d manifests, %zu assets made (%zu of them again, their lines changed), %zu "
                "already there, %zu errors\n",
                report.manifests, report.written.size(), report.remade.size(), report.kept.size(),
                report.errors.size());
    return report.Ok() ? 0 : 1;
}
