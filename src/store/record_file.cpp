// Random-access record files over POSIX positioned reads and writes.
#include "store/record_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>

#include "base/error_box.h"

// A missing file opened for reading leaves the descriptor at -1 with no error recorded, while any
// other failed open leaves -1 with an error; Read tells the two apart by that.
RecordFile::RecordFile(const std::string& path, Mode mode) {
    if (mode == ForWriting) {
        // Without O_TRUNC the records already in the file survive, and read-write access lets Read
        // work on the same object.
        m_descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (m_descriptor < 0) Fail(errno);
    } else {
        m_descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        // A missing file reads as an empty one.
        if (m_descriptor < 0 && errno != ENOENT) Fail(errno);
    }
}

RecordFile::~RecordFile() {
    Close();
}

void RecordFile::Fail(int errnoValue) {
    m_lastError = ErrorNumberFromErrno(errnoValue);
}

bool RecordFile::Read(int64_t offset, void* bytes, std::size_t count) {
    auto* target = static_cast<unsigned char*>(bytes);
    // Zeroing first means a missing file, a short file or a failed read never leaves the caller's
    // old bytes in the unread part.
    std::memset(target, 0, count);
    if (offset < 0) {
        Fail(EINVAL);
        return false;
    }
    if (m_descriptor < 0) return m_lastError == 0;
    std::size_t done = 0;
    while (done < count) {
        // A read may return fewer bytes than asked, so each pass resumes after those already
        // received.
        const ssize_t got = ::pread(m_descriptor, target + done, count - done, static_cast<off_t>(offset + done));
        if (got < 0) {
            if (errno == EINTR) continue;
            Fail(errno);
            return false;
        }
        if (got == 0) break;  // end of file: the rest stays zero
        done += static_cast<std::size_t>(got);
    }
    return true;
}

bool RecordFile::Write(int64_t offset, const void* bytes, std::size_t count) {
    if (m_descriptor < 0) {
        // An error left by the failed open is kept, as it tells more than EBADF.
        if (m_lastError == 0) Fail(EBADF);
        return false;
    }
    if (offset < 0) {
        Fail(EINVAL);
        return false;
    }
    const auto* source = static_cast<const unsigned char*>(bytes);
    std::size_t done = 0;
    while (done < count) {
        const ssize_t put = ::pwrite(m_descriptor, source + done, count - done, static_cast<off_t>(offset + done));
        if (put < 0) {
            if (errno == EINTR) continue;
            Fail(errno);
            return false;
        }
        done += static_cast<std::size_t>(put);
    }
    return true;
}

bool RecordFile::Close() {
    if (m_descriptor < 0) return true;
    const int result = ::close(m_descriptor);
    // Cleared even when close fails, so the destructor cannot close a number that another open may
    // have received since.
    m_descriptor = -1;
    if (result != 0) {
        Fail(errno);
        return false;
    }
    return true;
}

// Stores the bit pattern, not a converted number: 1.0f is 0x3F800000 and is written as 00 00 80
// 3F.
void PutFloat(unsigned char* at, float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    PutInt32(at, static_cast<int32_t>(bits));
}

float GetFloat(const unsigned char* at) {
    const auto bits = static_cast<uint32_t>(GetInt32(at));
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

int32_t FloorToInt32(float value) {
    if (std::isnan(value)) return 0;
    // Rounds toward minus infinity, so -2.5 gives -3 where a plain cast gives -2; double holds
    // both 32-bit bounds exactly, which float cannot.
    const double floored = std::floor(static_cast<double>(value));
    if (floored <= -2147483648.0) return INT32_MIN;
    if (floored >= 2147483647.0) return INT32_MAX;
    return static_cast<int32_t>(floored);
}

bool GetStoredValue(const unsigned char* at, float& value) {
    value = GetFloat(at);
    // The limit itself passes: 1e9 is kept, 2e9 becomes 0 with false.
    if (std::isfinite(value) && std::fabs(value) <= 1e9f) return true;
    value = 0;
    return false;
}
