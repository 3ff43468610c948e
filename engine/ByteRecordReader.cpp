/*
 * Decodes integers from bytes by shifting, so the result does not depend on the host's byte order.
 * Every read passes through Take, and the position moves only after it succeeds; the signed, bool
 * and float reads build on the unsigned ones.
 */
#include "engine/ByteRecordReader.h"

#include <cstring>

bool ByteRecordReader::Take(size_t size) {
    // Compares with what remains because pos_ + size could wrap round. With 10 bytes and pos_ at
    // 8, asking for 4 fails as 4 > 2; after that even a 1-byte read fails.
    if (!ok_ || size > size_ - pos_) {
        ok_ = false;
        return false;
    }
    return true;
}

bool ByteRecordReader::U8(uint8_t& v) {
    if (!Take(1))
        return false;
    v = data_[pos_++];
    return true;
}

bool ByteRecordReader::Bool(bool& v) {
    uint8_t b = 0;
    if (!U8(b))
        return false;
    v = b != 0;
    return true;
}

bool ByteRecordReader::U16(uint16_t& v) {
    if (!Take(2))
        return false;
    // Bytes 0x34, 0x12 give 0x1234.
    v = static_cast<uint16_t>(data_[pos_] | data_[pos_ + 1] << 8);
    pos_ += 2;
    return true;
}

bool ByteRecordReader::I16(int16_t& v) {
    uint16_t u = 0;
    if (!U16(u))
        return false;
    v = static_cast<int16_t>(u);
    return true;
}

bool ByteRecordReader::U32(uint32_t& v) {
    if (!Take(4))
        return false;
    uint32_t r = 0;
    // Widened before the shift, since a byte promotes to int and shifting it by 24 could reach the
    // sign bit.
    for (int i = 0; i < 4; ++i)
        r |= static_cast<uint32_t>(data_[pos_ + i]) << (8 * i);
    pos_ += 4;
    v = r;
    return true;
}

bool ByteRecordReader::I32(int32_t& v) {
    uint32_t u = 0;
    if (!U32(u))
        return false;
    v = static_cast<int32_t>(u);
    return true;
}

bool ByteRecordReader::U64(uint64_t& v) {
    if (!Take(8))
        return false;
    uint64_t r = 0;
    for (int i = 0; i < 8; ++i)
        r |= static_cast<uint64_t>(data_[pos_ + i]) << (8 * i);
    pos_ += 8;
    v = r;
    return true;
}

bool ByteRecordReader::I64(int64_t& v) {
    uint64_t u = 0;
    if (!U64(u))
        return false;
    v = static_cast<int64_t>(u);
    return true;
}

bool ByteRecordReader::F32(float& v) {
    uint32_t bits = 0;
    if (!U32(bits))
        return false;
    // Copies the bit pattern, where a cast would convert the number: 0x3F800000 becomes 1.0.
    std::memcpy(&v, &bits, sizeof v);
    return true;
}

bool ByteRecordReader::Bytes(void* out, size_t size) {
    if (!Take(size))
        return false;
    std::memcpy(out, data_ + pos_, size);
    pos_ += size;
    return true;
}

bool ByteRecordReader::Skip(size_t size) {
    if (!Take(size))
        return false;
    pos_ += size;
    return true;
}
