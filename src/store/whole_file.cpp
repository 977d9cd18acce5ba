// Reading and replacing whole files.
#include "store/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <system_error>
#include <vector>

#include "base/error_box.h"
#include "store/league.h"
#include "store/league_file_path.h"
#include "store/save_journal.h"
#include "store/text_codec.h"

int (*SyncWrittenFile)(int descriptor) = ::fsync;

namespace {

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string(".") : slash == 0 ? std::string("/") : path.substr(0, slash);
}

// Creates a new file "<path>.XXXXXX" + TemporarySuffix (six random letters or digits) for writing. It is opened
// with mode 0666 like any new file, so it gets the permissions the umask (or the folder's default ACL) gives a new
// file; mkstemp's fixed 0600 would leave every replaced file readable by its owner alone. -1 with errno set.
int CreateUniqueTemporary(const std::string& path, std::string& name) {
    static constexpr char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device source;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string tag(6, 'X');
        for (char& letter : tag) letter = Letters[source() % (sizeof Letters - 1)];
        name = path + "." + tag + TemporarySuffix;
        const int descriptor = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0 || errno != EEXIST) return descriptor;
    }
    errno = EEXIST;
    return -1;
}

}  // namespace

std::string LeagueFileWritePath(const std::string& extension) {
    return program.DataPath + program.LeagueFileName + extension;
}

int ReadWholeFile(const std::string& path, std::string& bytes) {
    bytes.clear();
    const std::filesystem::path wanted(path);
    const std::string folder = wanted.has_parent_path() ? wanted.parent_path().string() + "/" : std::string();
    const std::string found = FindFile(folder, wanted.filename().string());
    std::error_code error;
    if (!std::filesystem::is_regular_file(found, error)) return std::filesystem::exists(found, error) ? 75 : 53;
    const int descriptor = ::open(found.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return ErrorNumberFromErrno(errno);
    // Read straight into room for the size the file has now, and on while it grows.
    struct stat status {};
    std::size_t size = ::fstat(descriptor, &status) == 0 && status.st_size > 0 ? status.st_size : 0;
    bytes.resize(size + 1);
    std::size_t done = 0;
    int failure = 0;
    for (;;) {
        if (done == bytes.size()) bytes.resize(bytes.size() * 2);
        const ssize_t got = ::read(descriptor, bytes.data() + done, bytes.size() - done);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            failure = errno;
            break;
        }
        done += static_cast<std::size_t>(got);
    }
    ::close(descriptor);
    bytes.resize(done);
    return failure == 0 ? 0 : ErrorNumberFromErrno(failure);
}

int ReadLeagueTextFile(const std::string& extension, const std::function<void(TextReader&)>& readItems) {
    // The room of the league's text files is kept from one read to the next (the name file alone is 90 KB).
    static std::string room;
    std::string bytes = std::move(room);
    const int readError = ReadWholeFile(LeagueFilePath(extension), bytes);
    TextReader in(std::move(bytes));
    readItems(in);
    room = in.Release();
    return readError != 0 ? readError : in.LastError();
}

int WriteSyncedTemporary(const std::string& path, const std::string& bytes, std::string& temporary) {
    std::string name;
    const int descriptor = CreateUniqueTemporary(path, name);
    if (descriptor < 0) return ErrorNumberFromErrno(errno);
    int failure = 0;
    // The file it replaces keeps its permissions, as an editor saving over a file keeps them.
    struct stat replaced {};
    if (::stat(path.c_str(), &replaced) == 0 && S_ISREG(replaced.st_mode) &&
        ::fchmod(descriptor, replaced.st_mode & 07777) != 0)
        failure = errno;
    if (failure == 0) failure = WriteAllAt(descriptor, bytes.data(), bytes.size(), 0);
    if (failure == 0 && SyncWrittenFile(descriptor) != 0) failure = errno;
    if (::close(descriptor) != 0 && failure == 0) failure = errno;
    if (failure != 0) {
        ::unlink(name.c_str());
        return ErrorNumberFromErrno(failure);
    }
    temporary = name;
    return 0;
}

int WriteAllAt(int descriptor, const void* bytes, std::size_t count, int64_t offset) {
    const auto* source = static_cast<const char*>(bytes);
    std::size_t done = 0;
    while (done < count) {
        const ssize_t put = ::pwrite(descriptor, source + done, count - done, static_cast<off_t>(offset + done));
        if (put < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        done += static_cast<std::size_t>(put);
    }
    return 0;
}

void SyncFolderOf(const std::string& path) {
    const int descriptor = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    SyncWrittenFile(descriptor);
    ::close(descriptor);
}

void RemoveOtherSpellings(const std::string& path) {
    namespace fs = std::filesystem;
    // A file that stood under one spelling when its folder was last listed has none to remove.
    if (HasSingleSpelling(path)) return;
    // The same name with its extension in other letter case ("Tuesday.dt0" beside "Tuesday.DT0") is the old copy
    // of this file. A name that differs anywhere else in case ("tuesday.DT0") is another file and stays.
    const fs::path writtenPath(path);
    const fs::path folder = writtenPath.has_parent_path() ? writtenPath.parent_path() : fs::path(".");
    const std::string name = writtenPath.filename().string();
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0) return;
    std::vector<fs::path> oldCopies;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string other = it->path().filename().string();
        if (other != name && SameFileName(other, name)) oldCopies.push_back(it->path());
    }
    bool allRemoved = !error;
    for (const fs::path& oldCopy : oldCopies) {
        std::error_code failed;
        if (!fs::remove(oldCopy, failed) || failed) allRemoved = false;
    }
    if (allRemoved) NoteSingleSpelling(path);
}

int ReplaceWholeFile(const std::string& path, const std::string& bytes) {
    std::string temporary;
    const int failure = WriteSyncedTemporary(path, bytes, temporary);
    if (failure != 0) return failure;
    if (StageRename(temporary, path)) return 0;
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        const int number = ErrorNumberFromErrno(errno);
        std::remove(temporary.c_str());
        return number;
    }
    SyncFolderOf(path);
    RemoveOtherSpellings(path);
    return 0;
}
