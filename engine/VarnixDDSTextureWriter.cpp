/*
 * Turns raw pixels into a DXT1 file in two stages: the compressor sends its output to a handler in
 * memory, and only a successful, non-empty result goes on to the atomic file write. Unusable
 * arguments return false silently, while the later failures are also logged.
 */
#include "engine/VarnixDDSTextureWriter.h"

#include "engine/VarnixDDSOutputHandler.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Log.h"

#include <nvtt/nvtt.h>

VarnixDDSTextureWriter::VarnixDDSTextureWriter() = default;

VarnixDDSTextureWriter::~VarnixDDSTextureWriter() = default;

bool VarnixDDSTextureWriter::WriteDDS(const void* pixels, int width, int height, const std::string& path) {
    if (!pixels || width <= 0 || height <= 0 || path.empty()) return false;

    // Lives until the end of the function, since the output options hold a pointer to it and the
    // file write reads its bytes.
    VarnixDDSOutputHandler handler;

    nvtt::InputOptions input;
    input.setTextureLayout(nvtt::TextureType_2D, width, height, 1);
    input.setFormat(nvtt::InputFormat_BGRA_8UB);
    input.setMipmapData(pixels, width, height, 1, 0, 0);
    input.setWrapMode(nvtt::WrapMode_Mirror);
    input.setNormalMap(false);
    input.setConvertToNormalMap(false);
    input.setGamma(2.2f, 2.2f);
    input.setNormalizeMipmaps(false);
    // No smaller levels are generated, so the one level passed in above is all that gets
    // compressed.
    input.setMipmapGeneration(false, -1);

    nvtt::CompressionOptions compression;
    compression.setFormat(nvtt::Format_DXT1);
    compression.setQuality(nvtt::Quality_Fastest);

    nvtt::Compressor compressor;
    // A request only: without a usable CUDA device the compressor works on the CPU.
    compressor.enableCudaAcceleration(true);

    // Only the handler writes: naming the file here would make the compressor open (and empty)
    // the real file itself.
    nvtt::OutputOptions output;
    output.setOutputHandler(&handler);

    const uint32_t start = timeGetTime();
    const bool compressed = compressor.process(input, compression, output);
    const uint32_t end = timeGetTime();
    Platform::LogLine("Converted to DDS texture in " + std::to_string(end - start) + " ms");

    if (!compressed || handler.GetBytes().empty()) {
        Platform::LogLine("VarnixDDSTextureWriter: compression failed for '" + path + "'");
        return false;
    }
    if (!Platform::WriteFileAtomic(path, handler.GetBytes())) {
        Platform::LogLine("VarnixDDSTextureWriter: cannot write '" + path + "'");
        return false;
    }
    return true;
}
