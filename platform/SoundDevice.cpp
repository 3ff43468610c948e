#include "platform/SoundDevice.h"

namespace Platform {

namespace {
std::unique_ptr<SoundDevice> g_device;
} // namespace

SoundDevice::~SoundDevice() = default;

SoundDevice* GetSoundDevice() {
    return g_device.get();
}

void SetSoundDevice(std::unique_ptr<SoundDevice> device) {
    // The old device goes first: OpenAL allows one current context at a time.
    g_device.reset();
    g_device = std::move(device);
}

} // namespace Platform
