#pragma once
// Little-endian fields in a byte buffer, for tests that build or check records byte by byte
// without going through the game's own record writer and reader. Out-of-range offsets throw.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace LittleEndian {

inline void Put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b.at(at + i) = static_cast<uint8_t>(v >> (8 * i));
}

inline void Put64(std::vector<uint8_t>& b, size_t at, uint64_t v) {
    Put32(b, at, static_cast<uint32_t>(v));
    Put32(b, at + 4, static_cast<uint32_t>(v >> 32));
}

// The float's bit pattern.
inline void PutFloat(std::vector<uint8_t>& b, size_t at, float v) {
    uint32_t bits = 0;
    std::memcpy(&bits, &v, 4);
    Put32(b, at, bits);
}

inline uint32_t Get32(const std::vector<uint8_t>& b, size_t at) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= static_cast<uint32_t>(b.at(at + i)) << (8 * i);
    return v;
}

inline uint64_t Get64(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint64_t>(Get32(b, at)) | (static_cast<uint64_t>(Get32(b, at + 4)) << 32);
}

} // namespace LittleEndian
