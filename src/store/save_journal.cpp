// The league save journal. Its text, one entry a line (LF):
//   "SCOREWARDEN SAVE JOURNAL 1"
//   "R" TAB temporary TAB target            rename the temporary file over the target
//   "W" TAB temporary TAB target TAB offset write the temporary file's bytes at offset into the target
//   "END" TAB number of entries
// Every name is a bare name in the journal's folder. The journal itself is written to a synced temporary file and
// renamed into place, so a journal under its own name is always whole; every entry can be carried out again.
#include "store/save_journal.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <sstream>
#include <vector>

#include "app/error_box.h"
#include "app/trace.h"
#include "store/league.h"
#include "store/league_file_path.h"
#include "store/whole_file.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* JournalHeader = "SCOREWARDEN SAVE JOURNAL 1";

struct Entry {
    char Kind = 'R';
    std::string Temporary;  // bare names in the folder
    std::string Target;
    int64_t Offset = 0;
};

struct OpenSave {
    std::string Folder;  // with its final "/"
    std::string League;
    std::vector<Entry> Entries;
};

std::optional<OpenSave> currentSave;

std::string BareName(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string FolderWithSlash(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

bool IsSafeName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (const unsigned char c : name)
        if (c < 0x20 || c == '/' || c == 0x7F) return false;
    return true;
}

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::string JournalText(const std::vector<Entry>& entries) {
    std::string text = std::string(JournalHeader) + "\n";
    for (const Entry& entry : entries) {
        text += std::string(1, entry.Kind) + "\t" + entry.Temporary + "\t" + entry.Target;
        if (entry.Kind == 'W') text += "\t" + std::to_string(entry.Offset);
        text += "\n";
    }
    return text + "END\t" + std::to_string(entries.size()) + "\n";
}

// The entries of a journal's text; nothing when the text is not a whole journal of this league.
std::optional<std::vector<Entry>> ParseJournal(const std::string& text, const std::string& leagueName) {
    std::istringstream in(text);
    std::string line;
    if (!std::getline(in, line) || line != JournalHeader) return std::nullopt;
    std::vector<Entry> entries;
    while (std::getline(in, line)) {
        std::vector<std::string> fields;
        std::size_t start = 0;
        for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
            fields.push_back(line.substr(start, tab - start));
        fields.push_back(line.substr(start));
        if (fields[0] == "END") {
            if (fields.size() != 2 || fields[1] != std::to_string(entries.size()) || std::getline(in, line))
                return std::nullopt;
            return entries;
        }
        Entry entry;
        if (fields[0] == "R" && fields.size() == 3) {
            entry.Kind = 'R';
        } else if (fields[0] == "W" && fields.size() == 4) {
            entry.Kind = 'W';
            char* end = nullptr;
            errno = 0;
            const long long offset = std::strtoll(fields[3].c_str(), &end, 10);
            if (errno != 0 || end == fields[3].c_str() || *end != '\0' || offset < 0) return std::nullopt;
            entry.Offset = offset;
        } else {
            return std::nullopt;
        }
        entry.Temporary = fields[1];
        entry.Target = fields[2];
        const std::string prefix = leagueName + ".";
        if (!IsSafeName(entry.Temporary) || !IsSafeName(entry.Target) || !EndsWith(entry.Temporary, TemporarySuffix) ||
            entry.Temporary.compare(0, prefix.size(), prefix) != 0 || EndsWith(entry.Target, TemporarySuffix))
            return std::nullopt;
        entries.push_back(entry);
    }
    return std::nullopt;
}

// Writes the bytes of the temporary file at offset into the target and syncs it; 0 or the errno of a failure.
int ApplyRecordWrite(const std::string& temporary, const std::string& target, int64_t offset) {
    std::string bytes;
    if (const int error = ReadWholeFile(temporary, bytes); error != 0) return EIO;
    const int descriptor = ::open(target.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (descriptor < 0) return errno;
    int failure = 0;
    std::size_t done = 0;
    while (done < bytes.size() && failure == 0) {
        const ssize_t wrote =
            ::pwrite(descriptor, bytes.data() + done, bytes.size() - done, static_cast<off_t>(offset + done));
        if (wrote < 0 && errno != EINTR) failure = errno;
        if (wrote > 0) done += static_cast<std::size_t>(wrote);
    }
    if (failure == 0 && SyncWrittenFile(descriptor) != 0) failure = errno;
    if (::close(descriptor) != 0 && failure == 0) failure = errno;
    return failure;
}

// Carries out every entry and removes the journal; 0 or the errno of the first failure (the journal then stays).
int CarryOut(const std::string& folder, const std::string& journal, const std::vector<Entry>& entries) {
    std::error_code error;
    for (const Entry& entry : entries) {
        const std::string temporary = folder + entry.Temporary;
        const std::string target = folder + entry.Target;
        // A temporary file that is gone was carried out before the kill: renamed, or written and then removed
        // after the journal.
        if (!fs::exists(fs::symlink_status(temporary, error))) continue;
        const int failure = entry.Kind == 'R' ? (std::rename(temporary.c_str(), target.c_str()) != 0 ? errno : 0)
                                              : ApplyRecordWrite(temporary, target, entry.Offset);
        if (failure != 0) return failure;
    }
    for (const Entry& entry : entries)
        if (entry.Kind == 'R') RemoveOtherSpellings(folder + entry.Target);
    SyncFolderOf(journal);
    if (std::remove(journal.c_str()) != 0 && errno != ENOENT) return errno;
    SyncFolderOf(journal);
    for (const Entry& entry : entries)
        if (entry.Kind == 'W') fs::remove(folder + entry.Temporary, error);
    return 0;
}

// Removes the league's temporary files in folder.
void RemoveTemporaries(const std::string& folder, const std::string& leagueName) {
    std::error_code error;
    const std::vector<std::string> found = LeagueTemporaryNames(folder, leagueName);
    for (const std::string& name : found) fs::remove(folder + name, error);
    if (!found.empty()) SyncFolderOf(folder + ".");
}

}  // namespace

std::vector<std::string> LeagueTemporaryNames(const std::string& folder, const std::string& leagueName) {
    std::vector<std::string> names;
    if (leagueName.empty()) return names;
    // A league name holds no ".", so "<league>." begins no other league's file name.
    const std::string prefix = leagueName + ".";
    std::error_code error;
    for (fs::directory_iterator it(folder.empty() ? "." : folder, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.size() > prefix.size() && EqualsIgnoringCase(name.substr(0, prefix.size()), prefix) &&
            EndsWith(name, TemporarySuffix))
            names.push_back(name);
    }
    return names;
}

std::string SaveJournalPath(const std::string& folder, const std::string& leagueName) {
    return folder + leagueName + ".SWJ";
}

void BeginLeagueSave() {
    WriteTraceLine("BeginLeagueSave");
    AbandonLeagueSave();
    currentSave = OpenSave{program.DataPath, program.LeagueFileName, {}};
}

bool StageRename(const std::string& temporary, const std::string& target) {
    if (!currentSave || FolderWithSlash(target) != currentSave->Folder ||
        FolderWithSlash(temporary) != currentSave->Folder)
        return false;
    currentSave->Entries.push_back({'R', BareName(temporary), BareName(target), 0});
    return true;
}

bool StageRecordWrite(const std::string& target, int64_t offset, const std::string& bytes, int& error) {
    error = 0;
    if (!currentSave || FolderWithSlash(target) != currentSave->Folder) return false;
    std::string temporary;
    error = WriteSyncedTemporary(currentSave->Folder + currentSave->League + ".RECORDS", bytes, temporary);
    if (error == 0) currentSave->Entries.push_back({'W', BareName(temporary), BareName(target), offset});
    return true;
}

int CommitLeagueSave() {
    WriteTraceLine("CommitLeagueSave");
    if (!currentSave) return 0;
    const OpenSave save = std::move(*currentSave);
    currentSave.reset();
    if (save.Entries.empty()) return 0;
    const std::string journal = SaveJournalPath(save.Folder, save.League);
    std::string temporary;
    int failure = WriteSyncedTemporary(journal, JournalText(save.Entries), temporary);
    if (failure == 0 && std::rename(temporary.c_str(), journal.c_str()) != 0) {
        failure = ErrorNumberFromErrno(errno);
        std::remove(temporary.c_str());
    }
    if (failure != 0) {
        std::error_code ignored;
        for (const Entry& entry : save.Entries) fs::remove(save.Folder + entry.Temporary, ignored);
        return failure;
    }
    SyncFolderOf(journal);
    const int errnoValue = CarryOut(save.Folder, journal, save.Entries);
    return errnoValue == 0 ? 0 : ErrorNumberFromErrno(errnoValue);
}

void AbandonLeagueSave() {
    if (!currentSave) return;
    std::error_code ignored;
    for (const Entry& entry : currentSave->Entries) fs::remove(currentSave->Folder + entry.Temporary, ignored);
    currentSave.reset();
}

int RecoverLeagueFiles(const std::string& folder, const std::string& leagueName) {
    WriteTraceLine("RecoverLeagueFiles");
    if (leagueName.empty()) return 0;
    const std::string journal = SaveJournalPath(folder, leagueName);
    std::error_code error;
    if (fs::is_regular_file(journal, error)) {
        std::string text;
        // A journal that cannot be read keeps every temporary file that it may name.
        if (const int failure = ReadWholeFile(journal, text); failure != 0) return failure;
        if (const auto entries = ParseJournal(text, leagueName)) {
            const int failure = CarryOut(folder, journal, *entries);
            if (failure != 0) return ErrorNumberFromErrno(failure);
        } else {
            // Not a whole journal of this league (it is written whole, so only damage makes it so): nothing of
            // it is carried out.
            fs::remove(journal, error);
        }
    }
    RemoveTemporaries(folder, leagueName);
    return 0;
}
