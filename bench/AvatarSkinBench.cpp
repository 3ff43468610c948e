// The avatar skin textures without a window:
//  - AvatarSkinComposeTypicalLook: one composition of the default male look (skin, eyes, brows,
//    tennis shoes, T-shirt with its shading overlay, jeans with overlay and buttons) into a fresh
//    1024 x 1024 canvas, each layer an image of its real size held in memory (the figure leaves
//    out decoding the image files);
//  - AvatarSkinScaleToCacheSide: the 1024 -> 512 reduction before the encode;
//  - AvatarSkinEncodeDxt1: one 512 x 512 DXT1 encode through the DDS writer, file write included;
//  - AvatarSkinWorkerStartStop: starting the worker thread and stopping it while it is idle
//    (Stop wakes the worker from its 100 ms idle wait instead of waiting it out).
#include "avatar/AvatarTextureJob.h"
#include "avatar/AvatarTextureWorker.h"
#include "avatar/Casino3DCharacter.h"
#include "avatar/ClothingCatalogue.h"
#include "avatar/FakeSkinImageSource.h"
#include "avatar/SkinCache.h"
#include "avatar/SkinComposer.h"
#include "engine/VarnixDDSTextureWriter.h"
#include "platform/Log.h"
#include "support/TempGameRoot.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace AvatarSkinBench {

class QuietLog {
public:
    QuietLog() : old_(Platform::SetLogSink([](const std::string&) {})) {}
    ~QuietLog() { Platform::SetLogSink(old_); }

private:
    Platform::LogSink old_;
};

void FillTypicalImages(FakeSkinImageSource& images) {
    using F = FakeSkinImageSource;
    images.Put("M_SkinColor01.png", F::Solid(1024, 1024, VarnixPixelFormat::BGR8, 150, 170, 210));
    images.Put("M_EyeColor01.png", F::Solid(70, 90, VarnixPixelFormat::BGRA8, 80, 60, 40, 128));
    images.Put("M_BrowColor05M.png", F::Solid(70, 90, VarnixPixelFormat::BGRA8, 20, 30, 40, 200));
    images.Put("Shoes_Tennis01.png", F::Solid(1024, 1024, VarnixPixelFormat::BGRA8, 250, 250, 250, 90));
    images.Put("Tshirt_Diffuse.png", F::Solid(300, 915, VarnixPixelFormat::BGRA8, 255, 255, 255, 255));
    images.Put("Tshirt_Overlay.png", F::Solid(300, 915, VarnixPixelFormat::BGRA8, 120, 120, 120, 100));
    images.Put("Jeans_Diffuse.png", F::Solid(800, 460, VarnixPixelFormat::BGRA8, 255, 255, 255, 255));
    images.Put("Jeans_Overlay.png", F::Solid(800, 460, VarnixPixelFormat::BGRA8, 130, 130, 130, 140));
    images.Put("Jeans_Buttons.png", F::Solid(120, 250, VarnixPixelFormat::BGRA8, 40, 90, 160, 60));
}

void AvatarSkinComposeTypicalLook(benchmark::State& state) {
    QuietLog quiet;
    FakeSkinImageSource images;
    FillTypicalImages(images);
    ClothingCatalogue wardrobe;
    const SkinComposer composer(&images, &wardrobe);
    Casino3DCharacter character("Bench", 1, nullptr, false, false, false);
    AvatarTextureJob job = AvatarTextureJob::FromCharacter(character);
    for (auto _ : state) {
        job.Pixels = AvatarTextureJob::AllocateCanvas();
        composer.ComposeSkinJob(job);
        benchmark::DoNotOptimize(job.Pixels[4 * (900 * 1024 + 800)]);
        AvatarTextureJob::FreeCanvas(job.Pixels);
        job.Pixels = nullptr;
    }
}
BENCHMARK(AvatarSkinComposeTypicalLook)->Unit(benchmark::kMillisecond);

std::vector<uint8_t> TypicalCanvas() {
    FakeSkinImageSource images;
    FillTypicalImages(images);
    ClothingCatalogue wardrobe;
    const SkinComposer composer(&images, &wardrobe);
    Casino3DCharacter character("Bench", 1, nullptr, false, false, false);
    std::vector<uint8_t> canvas(AvatarTextureJob::CanvasBytes);
    composer.ComposeCharacter(character, canvas.data());
    return canvas;
}

void AvatarSkinScaleToCacheSide(benchmark::State& state) {
    QuietLog quiet;
    const std::vector<uint8_t> canvas = TypicalCanvas();
    std::vector<uint8_t> scaled(static_cast<size_t>(SkinCache::SkinCacheSide) * SkinCache::SkinCacheSide * 4);
    for (auto _ : state) {
        SkinCache::ScaleToCacheSide(canvas.data(), scaled.data());
        benchmark::DoNotOptimize(scaled.data());
    }
}
BENCHMARK(AvatarSkinScaleToCacheSide)->Unit(benchmark::kMillisecond);

void AvatarSkinEncodeDxt1(benchmark::State& state) {
    QuietLog quiet;
    TempGameRoot root;
    const std::vector<uint8_t> canvas = TypicalCanvas();
    std::vector<uint8_t> scaled(static_cast<size_t>(SkinCache::SkinCacheSide) * SkinCache::SkinCacheSide * 4);
    SkinCache::ScaleToCacheSide(canvas.data(), scaled.data());
    VarnixDDSTextureWriter writer;
    for (auto _ : state) {
        if (!writer.WriteDDS(scaled.data(), SkinCache::SkinCacheSide, SkinCache::SkinCacheSide,
                             SkinCache::GetPath(1, 0))) {
            state.SkipWithError("the DDS writer failed");
            break;
        }
    }
}
BENCHMARK(AvatarSkinEncodeDxt1)->Unit(benchmark::kMillisecond);

void AvatarSkinWorkerStartStop(benchmark::State& state) {
    QuietLog quiet;
    FakeSkinImageSource images;
    ClothingCatalogue wardrobe;
    AvatarTextureWorker worker;
    worker.SetImageSource(&images);
    for (auto _ : state) {
        worker.Start(false);
        worker.Stop();
    }
}
BENCHMARK(AvatarSkinWorkerStartStop)->Unit(benchmark::kMillisecond);

} // namespace AvatarSkinBench
