// Reading and replacing whole files.
#include "store/whole_file.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "app/error_box.h"
#include "store/league.h"
#include "store/league_file_path.h"
#include "store/text_codec.h"

namespace {

int ErrorNumberFromCode(const std::error_code& error) {
    return ErrorNumberFromErrno(error.value());
}

}  // namespace

std::string LeagueFileWritePath(const std::string& extension) {
    return program.DataPath + program.LeagueFileName + extension;
}

int ReadWholeFile(const std::string& path, std::string& bytes) {
    bytes.clear();
    const std::filesystem::path wanted(path);
    const std::string folder = wanted.has_parent_path() ? wanted.parent_path().string() + "/" : std::string();
    const std::string found = FindFileIgnoringCase(folder, wanted.filename().string());
    std::error_code error;
    if (!std::filesystem::is_regular_file(found, error)) return std::filesystem::exists(found, error) ? 75 : 53;
    std::FILE* file = std::fopen(found.c_str(), "rb");
    if (file == nullptr) return ErrorNumberFromErrno(errno);
    char buffer[65536];
    std::size_t count;
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, count);
    const bool failed = std::ferror(file) != 0;
    const int readErrno = errno;
    std::fclose(file);
    return failed ? ErrorNumberFromErrno(readErrno) : 0;
}

int ReadLeagueTextFile(const std::string& extension, const std::function<void(TextReader&)>& readItems) {
    std::string bytes;
    const int readError = ReadWholeFile(LeagueFilePath(extension), bytes);
    TextReader in(std::move(bytes));
    readItems(in);
    return readError != 0 ? readError : in.LastError();
}

int ReplaceWholeFile(const std::string& path, const std::string& bytes) {
    namespace fs = std::filesystem;
    const std::string temporary = path + ".tmp";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (file == nullptr) return ErrorNumberFromErrno(errno);
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    const int writeErrno = errno;
    const bool closed = std::fclose(file) == 0;
    const int closeErrno = errno;
    if (!written || !closed) {
        std::remove(temporary.c_str());
        return ErrorNumberFromErrno(!written ? writeErrno : closeErrno);
    }
    std::error_code error;
    fs::rename(temporary, path, error);
    if (error) {
        std::remove(temporary.c_str());
        return ErrorNumberFromCode(error);
    }
    // The same name with its extension in other letter case ("Tuesday.dt0" beside "Tuesday.DT0") is the old copy
    // of this file. A name that differs anywhere else in case ("tuesday.DT0") is another file and stays.
    const fs::path writtenPath(path);
    const fs::path folder = writtenPath.has_parent_path() ? writtenPath.parent_path() : fs::path(".");
    const std::string name = writtenPath.filename().string();
    const std::size_t dot = name.rfind('.');
    std::vector<fs::path> oldCopies;
    if (dot != std::string::npos && dot > 0) {
        const std::string base = name.substr(0, dot + 1);
        for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
            const std::string other = it->path().filename().string();
            if (other != name && other.size() == name.size() && other.compare(0, base.size(), base) == 0 &&
                EqualsIgnoringCase(other, name))
                oldCopies.push_back(it->path());
        }
    }
    for (const fs::path& oldCopy : oldCopies) {
        std::error_code ignored;
        fs::remove(oldCopy, ignored);
    }
    return 0;
}
