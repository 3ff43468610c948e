#pragma once
// The pictures of a game root of stand-ins as a recording draw manager can use them
// (RecordingDrawManager::UseStandIns): every manifest of the source tree read once, its images' and
// traces' sizes (the first listing of a path wins, as the generator makes it) and its hit maps'
// pixels drawn from their quads. A machine run without a window then lays out what it sizes by its
// pictures (click areas, pop-ups) where the game with stand-ins lays it out, and finds what its hit
// maps say under the pointer, without a texture's pixels being made.
//
//   driver.Draw().UseStandIns(StandInPictures());
#include "engine/RecordingDrawManager.h"
#include "engine/VarnixImage.h"
#include "tools/StandInAssets/StandInAssetGenerator.h"
#include "tools/StandInAssets/StandInManifest.h"

#include <memory>
#include <string>

inline std::shared_ptr<const RecordingStandIns> StandInPictures() {
    static const std::shared_ptr<const RecordingStandIns> pictures = [] {
        auto table = std::make_shared<RecordingStandIns>();
        StandInManifest manifest;
        const std::string source = VARNIX_SOURCE_DIR;
        for (const std::string& name : StandInManifest::FindManifestFiles(source))
            manifest.ParseFile(source + "/" + name, name);
        for (const StandInAssetEntry& entry : manifest.Entries()) {
            if (entry.kind == StandInAssetKind::Image || entry.kind == StandInAssetKind::Trace) {
                table->AddSize(entry.path, entry.width, entry.height);
            } else if (entry.kind == StandInAssetKind::Keymap) {
                const StandInCanvas canvas = StandInAssetGenerator::DrawKeymap(entry);
                VarnixImage pixels(canvas.Width(), canvas.Height(), VarnixPixelFormat::RGBA8);
                for (int y = 0; y < canvas.Height(); ++y)
                    for (int x = 0; x < canvas.Width(); ++x) {
                        const StandInRgba c = canvas.Get(x, y);
                        pixels.SetPixel(x, y, VarnixColour8{c.r, c.g, c.b, c.a});
                    }
                table->AddPixels(entry.path, pixels);
            }
        }
        return std::shared_ptr<const RecordingStandIns>(std::move(table));
    }();
    return pictures;
}
