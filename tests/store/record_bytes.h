// Little-endian byte builders for the record-file tests.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

inline std::string Le16(int32_t value) {
    return {static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF)};
}
inline std::string Le32(int32_t value) {
    std::string bytes;
    // The cast to unsigned comes before the shift, so a negative value gives its two's complement
    // bytes: -2 becomes FE FF FF FF.
    for (int i = 0; i < 4; ++i) bytes += static_cast<char>((static_cast<uint32_t>(value) >> (8 * i)) & 0xFF);
    return bytes;
}
inline std::string LeFloat(float value) {
    int32_t bits;
    // Copies the bit pattern, not the rounded number: 1.0f becomes 00 00 80 3F.
    std::memcpy(&bits, &value, sizeof bits);
    return Le32(bits);
}
inline std::string Zeros(std::size_t count) {
    return std::string(count, '\0');
}
