// Random-access files of fixed-size little-endian records: bytes beyond the end read as zeros and writing
// beyond the end extends the file (the gap is left as a hole, so sparse files stay sparse).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class RecordFile {
public:
    enum Mode { ForReading, ForWriting };

    // ForReading: a missing file is not created and reads as empty. ForWriting: created when missing.
    RecordFile(const std::string& path, Mode mode);
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    // Fills count bytes from offset; what lies beyond the end of the file is zero. False on a failure.
    bool Read(int64_t offset, void* bytes, std::size_t count);
    // Writes count bytes at offset. False on a failure.
    bool Write(int64_t offset, const void* bytes, std::size_t count);
    // Closes the file; false when closing failed.
    bool Close();

    // The program's error number of the last failure (opening included), 0 when nothing failed.
    int LastError() const { return m_lastError; }

private:
    void Fail(int errnoValue);

    int m_descriptor = -1;
    int m_lastError = 0;
};

// Little-endian packing of record fields.
inline void PutInt16(unsigned char* at, int32_t value) {
    at[0] = static_cast<unsigned char>(value & 0xFF);
    at[1] = static_cast<unsigned char>((value >> 8) & 0xFF);
}
inline void PutInt32(unsigned char* at, int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) at[i] = static_cast<unsigned char>((bits >> (8 * i)) & 0xFF);
}
inline int32_t GetInt16(const unsigned char* at) {
    return static_cast<int16_t>(at[0] | (at[1] << 8));
}
inline int32_t GetInt32(const unsigned char* at) {
    return static_cast<int32_t>(static_cast<uint32_t>(at[0]) | (static_cast<uint32_t>(at[1]) << 8) |
                                (static_cast<uint32_t>(at[2]) << 16) | (static_cast<uint32_t>(at[3]) << 24));
}
void PutFloat(unsigned char* at, float value);
// floor(value) as a whole number: 0 for NaN and the nearest 32-bit bound beyond it, so a damaged value never
// makes the conversion undefined.
int32_t FloorToInt32(float value);
float GetFloat(const unsigned char* at);
// The stored single at `at` as a statistic: false (value 0) when it is not finite or lies beyond what a statistic
// can hold (its magnitude above 10^9), so that a damaged record never reaches the arithmetic.
bool GetStoredValue(const unsigned char* at, float& value);
