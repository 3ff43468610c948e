/*
 * Turns the raw bytes of the preference record into a window size and render-system option
 * strings. Load and SetBytes fill the buffer and note how many bytes were real; the accessors
 * decode fields from it on demand. RenderSystemOptions builds name and value pairs from those
 * fields, and KeepOffered then filters such a list against what a render system lists.
 */
#include "app/LocalPrefRecord.h"

#include "platform/Files.h"

#include <algorithm>

// The record is cleared before the read, so a failed reload leaves no settings from an earlier
// file and IsComplete turns false.
size_t LocalPrefRecord::Load(const std::string& path) {
    bytes_.fill(0);
    bytesRead_ = 0;
    std::vector<uint8_t> data;
    if (!Platform::ReadFile(path, data))
        return 0;
    SetBytes(data);
    return std::min(data.size(), kSize);
}

// Input beyond kSize is ignored; shorter input leaves a zero tail, and bytesRead_ keeps the real
// count so that IsComplete can tell the two apart.
void LocalPrefRecord::SetBytes(const std::vector<uint8_t>& bytes) {
    bytes_.fill(0);
    bytesRead_ = std::min(bytes.size(), kSize);
    std::copy_n(bytes.begin(), bytesRead_, bytes_.begin());
}

// Assembles a little-endian value whatever the host's byte order: bytes 00 04 00 00 give 1024.
// Each byte is widened to unsigned first, since shifting a promoted int by 24 could reach the sign
// bit. The offset must be at most kSize - 4.
int32_t LocalPrefRecord::I32(size_t offset) const {
    const uint32_t v = static_cast<uint32_t>(bytes_[offset]) | (static_cast<uint32_t>(bytes_[offset + 1]) << 8) |
                       (static_cast<uint32_t>(bytes_[offset + 2]) << 16) |
                       (static_cast<uint32_t>(bytes_[offset + 3]) << 24);
    return static_cast<int32_t>(v);
}

void LocalPrefRecord::WindowSize(int& width, int& height) const {
    width = Width();
    height = Height();
    // A missing, short or damaged file gives a usable window rather than a zero-sized one.
    if (!IsComplete() || width < 320 || height < 200 || width > 16384 || height > 16384) {
        // Both sides are replaced together, so a stored 1920 x 100 becomes 1024 x 768, not 1920 x
        // 768.
        width = 1024;
        height = 768;
    }
}

std::vector<std::pair<std::string, std::string>>
LocalPrefRecord::RenderSystemOptions(const std::string& renderSystem,
                                     const std::vector<std::string>& antiAliasingValues) const {
    std::vector<std::pair<std::string, std::string>> options;
    int width = 0, height = 0;
    WindowSize(width, height);
    const std::string fullScreen = Windowed() ? "No" : "Yes";
    const std::string vsync = VSyncOff() ? "No" : "Yes";
    if (renderSystem == kDirect3D9) {
        options.emplace_back("Video Mode", std::to_string(width) + " x " + std::to_string(height) + " @ " +
                                               std::to_string(ColourDepth()) + "-bit colour");
        options.emplace_back("Full Screen", fullScreen);
        options.emplace_back("VSync", vsync);
        options.emplace_back("Floating-point mode", "Fastest");
        if (!antiAliasingValues.empty()) {
            // The low half selects the mode and the high half the quality: 0x00020001 gives mode
            // 1, quality 2 and so "NonMaskable 3", while 4 gives "4 Sample". Modes above 16 take
            // the second offered value, if there is one.
            const uint32_t mode = AntiAliasing() & 0xFFFFu;
            const uint32_t quality = AntiAliasing() >> 16;
            if (mode == 0)
                options.emplace_back("Anti aliasing", "None");
            else if (mode == 1)
                options.emplace_back("Anti aliasing", "NonMaskable " + std::to_string(quality + 1));
            else if (mode <= 16)
                options.emplace_back("Anti aliasing", std::to_string(mode) + " Sample");
            else if (antiAliasingValues.size() > 1)
                options.emplace_back("Anti aliasing", antiAliasingValues[1]);
        }
    } else {
        options.emplace_back("Video Mode", std::to_string(width) + " x " + std::to_string(height));
        options.emplace_back("Colour Depth", std::to_string(ColourDepth()));
        options.emplace_back("Full Screen", fullScreen);
        options.emplace_back("VSync", vsync);
        const uint8_t rtt = RenderToTextureMode();
        // Any value other than 1 or 2, including the zero of an absent file, selects "FBO".
        options.emplace_back("RTT Preferred Mode", rtt == 1 ? "PBuffer" : rtt == 2 ? "Copy" : "FBO");
    }
    return options;
}

std::vector<std::pair<std::string, std::string>>
LocalPrefRecord::KeepOffered(const std::vector<std::pair<std::string, std::string>>& options,
                             const OfferedOptions& offered) {
    std::vector<std::pair<std::string, std::string>> kept;
    for (const auto& option : options) {
        auto it = offered.find(option.first);
        if (it == offered.end())
            continue;
        const std::vector<std::string>& values = it->second;
        // Values must match exactly, and the kept options stay in their original order.
        if (values.empty() || option.first == "Video Mode" ||
            std::find(values.begin(), values.end(), option.second) != values.end())
            kept.push_back(option);
    }
    return kept;
}
