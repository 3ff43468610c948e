#pragma once
// Placeholder for the sound sample class; playback arrives with the sound layer.
class VarnixSample {
public:
    virtual ~VarnixSample() = default;
};
