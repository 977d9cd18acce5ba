// Record files of the open league, opened for each access or kept open for a scope.
#include "store/league_record_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "base/error_box.h"
#include "store/league.h"
#include "store/league_file_path.h"
#include "store/save_journal.h"
#include "store/whole_file.h"

namespace {

// Records of at most this many bytes are kept in memory once read in a scope (a score record is 44 bytes).
constexpr std::size_t CachedRecordLength = 64;

// One league file: its descriptor (-1 while not open), whether it was opened for writing, and in a scope the
// small records read or written so far, by offset.
struct CachedRecord {
    std::size_t Length = 0;
    std::array<unsigned char, CachedRecordLength> Bytes{};
};

struct OpenFile {
    explicit OpenFile(std::string extension) : Extension(std::move(extension)) {}

    std::string Extension;
    int Descriptor = -1;
    bool Writable = false;
    std::map<int64_t, CachedRecord> Cached;
    std::string Path;      // as found when opened
    bool Written = false;  // through this descriptor, and not yet synced
};

// The record files written and closed since their last sync (a handful at most).
std::vector<std::string> unsyncedPaths;

void NoteUnsynced(const std::string& path) {
    if (std::find(unsyncedPaths.begin(), unsyncedPaths.end(), path) == unsyncedPaths.end())
        unsyncedPaths.push_back(path);
}

// The cached records of a file never overlap one another, so of those before offset only the last one can reach
// into a range that starts there. Removes the records that the count bytes at offset overlap, except one that
// starts at offset when keepStart is set; returns that one, or else the place where a record at offset belongs.
std::map<int64_t, CachedRecord>::iterator ForgetOverlapping(OpenFile& file, int64_t offset, std::size_t count,
                                                            bool keepStart) {
    auto it = file.Cached.lower_bound(offset);
    if (it != file.Cached.begin()) {
        const auto before = std::prev(it);
        if (before->first + static_cast<int64_t>(before->second.Length) > offset) file.Cached.erase(before);
    }
    auto start = file.Cached.end();
    if (keepStart && it != file.Cached.end() && it->first == offset) start = it++;
    while (it != file.Cached.end() && it->first < offset + static_cast<int64_t>(count)) it = file.Cached.erase(it);
    return start != file.Cached.end() ? start : it;
}

// Keeps count bytes just read or written at offset, in place of what they overlap; a record rewritten where it
// was keeps its place in the cache.
void Remember(OpenFile& file, int64_t offset, const unsigned char* bytes, std::size_t count) {
    auto record = ForgetOverlapping(file, offset, count, true);
    if (record == file.Cached.end() || record->first != offset)
        record = file.Cached.emplace_hint(record, offset, CachedRecord{});
    record->second.Length = count;
    std::memcpy(record->second.Bytes.data(), bytes, count);
}

// The files kept for the live scopes. They belong to the league named by folder and name; a changed DataPath or
// LeagueFileName closes them first.
struct KeptFiles {
    int Scopes = 0;
    bool HasLeague = false;
    std::string Folder;
    std::string League;
    std::array<OpenFile, 4> Files{OpenFile(".DT2"), OpenFile(".DT4"), OpenFile(".DT5"), OpenFile(".DT8")};
};

KeptFiles kept;

void CloseFile(OpenFile& file) {
    if (file.Written) NoteUnsynced(file.Path);
    file.Written = false;
    if (file.Descriptor >= 0) ::close(file.Descriptor);
    file.Descriptor = -1;
    file.Writable = false;
    file.Cached.clear();
}

void CloseKeptFiles() {
    for (OpenFile& file : kept.Files) CloseFile(file);
    kept.HasLeague = false;
    kept.Folder.clear();
    kept.League.clear();
}

// Opens the league file for reading (and writing when asked). A missing file asked only for reading stays
// closed without an error. The program's error number, 0 when nothing failed.
int Open(OpenFile& file, bool forWriting) {
    CloseFile(file);
    file.Path = LeagueFilePath(file.Extension);
    const std::string& path = file.Path;
    file.Descriptor = ::open(path.c_str(), O_RDWR | O_CLOEXEC | (forWriting ? O_CREAT : 0), 0666);
    if (file.Descriptor >= 0) {
        file.Writable = true;
        return 0;
    }
    if (forWriting) return ErrorNumberFromErrno(errno);
    if (errno == ENOENT) return 0;
    // A file that may be read but not written still reads.
    file.Descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    return file.Descriptor >= 0 ? 0 : ErrorNumberFromErrno(errno);
}

// The kept file of the extension, opened as asked; null outside a scope or for another extension.
OpenFile* Kept(const std::string& extension, bool forWriting, int& errorNumber) {
    errorNumber = 0;
    if (kept.Scopes == 0) return nullptr;
    if (!kept.HasLeague || program.DataPath != kept.Folder || program.LeagueFileName != kept.League) {
        CloseKeptFiles();
        kept.HasLeague = true;
        kept.Folder = program.DataPath;
        kept.League = program.LeagueFileName;
    }
    for (OpenFile& file : kept.Files) {
        // The kept extensions differ only in their last letter: most are passed over without a full comparison.
        if (extension.empty() || file.Extension.back() != extension.back() || file.Extension != extension) continue;
        if (file.Descriptor < 0 || (forWriting && !file.Writable)) errorNumber = Open(file, forWriting);
        return &file;
    }
    return nullptr;
}

int ReadAt(int descriptor, int64_t offset, unsigned char* target, std::size_t count) {
    std::size_t done = 0;
    while (done < count) {
        const ssize_t got = ::pread(descriptor, target + done, count - done, static_cast<off_t>(offset + done));
        if (got < 0) {
            if (errno == EINTR) continue;
            return ErrorNumberFromErrno(errno);
        }
        if (got == 0) break;  // end of file: the rest stays zero
        done += static_cast<std::size_t>(got);
    }
    return 0;
}

int WriteAt(int descriptor, int64_t offset, const unsigned char* source, std::size_t count) {
    const int failure = WriteAllAt(descriptor, source, count, offset);
    return failure == 0 ? 0 : ErrorNumberFromErrno(failure);
}

}  // namespace

int ReadLeagueRecord(const std::string& extension, int64_t offset, void* bytes, std::size_t count) {
    auto* target = static_cast<unsigned char*>(bytes);
    std::memset(target, 0, count);
    if (offset < 0) return ErrorNumberFromErrno(EINVAL);
    int errorNumber = 0;
    if (OpenFile* file = Kept(extension, false, errorNumber)) {
        if (errorNumber != 0 || file->Descriptor < 0) return errorNumber;
        if (count > CachedRecordLength) return ReadAt(file->Descriptor, offset, target, count);
        const auto cached = file->Cached.find(offset);
        if (cached != file->Cached.end() && cached->second.Length == count) {
            std::memcpy(target, cached->second.Bytes.data(), count);
            return 0;
        }
        errorNumber = ReadAt(file->Descriptor, offset, target, count);
        if (errorNumber == 0) Remember(*file, offset, target, count);
        return errorNumber;
    }
    OpenFile file(extension);
    errorNumber = Open(file, false);
    if (errorNumber == 0 && file.Descriptor >= 0) errorNumber = ReadAt(file.Descriptor, offset, target, count);
    CloseFile(file);
    return errorNumber;
}

int WriteLeagueRecord(const std::string& extension, int64_t offset, const void* bytes, std::size_t count) {
    if (offset < 0) return ErrorNumberFromErrno(EINVAL);
    SettleRemovedJournal();
    const auto* source = static_cast<const unsigned char*>(bytes);
    int errorNumber = 0;
    if (OpenFile* file = Kept(extension, true, errorNumber)) {
        if (errorNumber != 0) return errorNumber;
        file->Written = true;
        errorNumber = WriteAt(file->Descriptor, offset, source, count);
        // What the write changed is forgotten, or kept as written when it went through and is small.
        if (errorNumber == 0 && count <= CachedRecordLength)
            Remember(*file, offset, source, count);
        else
            ForgetOverlapping(*file, offset, count, false);
        return errorNumber;
    }
    OpenFile file(extension);
    errorNumber = Open(file, true);
    if (errorNumber == 0) {
        file.Written = true;
        errorNumber = WriteAt(file.Descriptor, offset, source, count);
    }
    if (file.Written) NoteUnsynced(file.Path);
    if (file.Descriptor >= 0 && ::close(file.Descriptor) != 0 && errorNumber == 0)
        errorNumber = ErrorNumberFromErrno(errno);
    file.Descriptor = -1;
    return errorNumber;
}

int SyncWrittenLeagueRecords(std::string& failedPath) {
    int failure = 0;
    const auto note = [&failure, &failedPath](int errnoValue, const std::string& path) {
        if (failure != 0) return;
        failure = ErrorNumberFromErrno(errnoValue);
        failedPath = path;
    };
    for (OpenFile& file : kept.Files) {
        if (!file.Written || file.Descriptor < 0) continue;
        if (SyncWrittenFile(file.Descriptor) != 0) note(errno, file.Path);
        file.Written = false;
    }
    for (const std::string& path : unsyncedPaths) {
        const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        // A file removed since it was written has nothing left to sync.
        if (descriptor < 0) {
            if (errno != ENOENT) note(errno, path);
            continue;
        }
        if (SyncWrittenFile(descriptor) != 0) note(errno, path);
        ::close(descriptor);
    }
    unsyncedPaths.clear();
    return failure;
}

KeptRecordFiles::KeptRecordFiles() {
    ++kept.Scopes;
}

KeptRecordFiles::~KeptRecordFiles() {
    if (--kept.Scopes == 0) CloseKeptFiles();
}
