#pragma once
// Builds a little-endian record field by field, exactly as the save files lay them out.
#include <cstdint>
#include <string>
#include <vector>

class ByteRecordWriter {
public:
    void U8(uint8_t v) { bytes_.push_back(v); }
    void Bool(bool v) { U8(v ? 1 : 0); }
    void I16(int16_t v) { U16(static_cast<uint16_t>(v)); }
    void U16(uint16_t v);
    void I32(int32_t v) { U32(static_cast<uint32_t>(v)); }
    void U32(uint32_t v);
    void I64(int64_t v) { U64(static_cast<uint64_t>(v)); }
    void U64(uint64_t v);
    void F32(float v);
    void Bytes(const void* data, size_t size);
    void Zeros(size_t count) { bytes_.insert(bytes_.end(), count, 0); }

    const std::vector<uint8_t>& Data() const { return bytes_; }
    size_t Size() const { return bytes_.size(); }

private:
    std::vector<uint8_t> bytes_;
};
