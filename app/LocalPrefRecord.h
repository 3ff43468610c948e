#pragma once
// The display preferences "../../LocalPref.bin": a 252-byte record written by the separate
// display-configuration program. The game only reads it; bytes it does not use are kept as
// read and ignored.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

class LocalPrefRecord {
public:
    static constexpr size_t kSize = 252;
    static constexpr const char* kFileName = "../../LocalPref.bin";
    static constexpr const char* kDirect3D9 = "Direct3D9 Rendering Subsystem";
    static constexpr const char* kOpenGL = "OpenGL Rendering Subsystem";

    LocalPrefRecord() { bytes_.fill(0); }

    // Reads the file; a missing or short file leaves the bytes it does not cover zero.
    // Returns how many bytes were read (0 for a missing file).
    size_t Load(const std::string& path = kFileName);
    void SetBytes(const std::vector<uint8_t>& bytes);

    bool ForcePowerOfTwoTextures() const { return bytes_[68] != 0; }
    // A missing or short file (the configuration program never wrote a whole one) gives a
    // window rather than taking over the screen.
    bool Windowed() const { return !IsComplete() || bytes_[69] != 0; }
    bool IsComplete() const { return bytesRead_ >= kSize; }
    bool WantsOpenGL() const { return bytes_[92] != 0; }
    int32_t ColourDepth() const { return I32(124); }
    int32_t Width() const { return I32(128); }
    int32_t Height() const { return I32(132); }
    uint32_t AntiAliasing() const { return static_cast<uint32_t>(I32(140)); }
    bool VSyncOff() const { return bytes_[144] != 0; }
    uint8_t RenderToTextureMode() const { return bytes_[145]; }
    bool AvatarCacheEnabled() const { return bytes_[147] == 0; }
    uint8_t Reserved248() const { return bytes_[248]; }
    bool AvatarSixteenBitMeshes() const { return bytes_[249] != 0; }

    // The render system the preferences ask for.
    std::string WantedRenderSystem() const { return WantsOpenGL() ? kOpenGL : kDirect3D9; }

    // The configuration options to set on `renderSystem`, in the order they are set.
    // `antiAliasingValues` are the values the render system offers for "Anti aliasing" (empty
    // when it has no such option).
    std::vector<std::pair<std::string, std::string>>
    RenderSystemOptions(const std::string& renderSystem, const std::vector<std::string>& antiAliasingValues) const;

    // The options the render system really offers, from a list made by RenderSystemOptions: an
    // option it does not have is dropped, and so is a value it does not list (a video mode is
    // kept whatever its spacing, and an option without a value list takes any value).
    using OfferedOptions = std::map<std::string, std::vector<std::string>>;
    static std::vector<std::pair<std::string, std::string>>
    KeepOffered(const std::vector<std::pair<std::string, std::string>>& options, const OfferedOptions& offered);

    // The size of the window to make: the preferences' size, or 1024 x 768 when the file is
    // missing or short or gave none that can be used.
    void WindowSize(int& width, int& height) const;

private:
    int32_t I32(size_t offset) const;

    std::array<uint8_t, kSize> bytes_;
    size_t bytesRead_ = 0;
};
