#pragma once
// Reads a little-endian record field by field. Reading past the end never touches memory
// outside the buffer: the read fails, the output is left as it was, and Ok() turns false
// for good, so a caller can read a whole record and check once at the end.
#include <cstddef>
#include <cstdint>
#include <string>

class ByteRecordReader {
public:
    ByteRecordReader(const void* data, size_t size) : data_(static_cast<const uint8_t*>(data)), size_(size) {}

    bool U8(uint8_t& v);
    bool Bool(bool& v);
    bool I16(int16_t& v);
    bool U16(uint16_t& v);
    bool I32(int32_t& v);
    bool U32(uint32_t& v);
    bool I64(int64_t& v);
    bool U64(uint64_t& v);
    bool F32(float& v);
    bool Bytes(void* out, size_t size);
    bool Skip(size_t size);

    bool Ok() const { return ok_; }
    size_t Position() const { return pos_; }
    size_t Remaining() const { return size_ - pos_; }

private:
    bool Take(size_t size);

    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
    bool ok_ = true;
};
