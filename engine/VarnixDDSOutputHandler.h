#pragma once
// Collects what the texture compressor writes (the DDS header, then the blocks) in memory, so
// the file can be written in one go under a temporary name and renamed into place.
#include <nvtt/nvtt.h>

#include <cstdint>
#include <vector>

class VarnixDDSOutputHandler : public nvtt::OutputHandler {
public:
    VarnixDDSOutputHandler() = default;
    ~VarnixDDSOutputHandler() override = default;

    void beginImage(int size, int width, int height, int depth, int face, int miplevel) override {}
    bool writeData(const void* data, int size) override;

    const std::vector<uint8_t>& GetBytes() const { return bytes_; }

private:
    std::vector<uint8_t> bytes_;
};
