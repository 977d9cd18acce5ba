// The league save journal. Its text, one entry a line (LF):
//   "SCOREWARDEN SAVE JOURNAL 2"
//   "R" TAB temporary TAB target                 rename the temporary file over the target
//   "D" TAB target TAB offset TAB length LF bytes write the length bytes that follow at offset into the target
//   "END" TAB number of entries
// A "D" entry's bytes follow its line and end with their own LF. Journals of the first version (header ending
// in 1) name the bytes of a record write in a temporary file instead: "W" TAB temporary TAB target TAB offset;
// they are still carried out. Every name is a bare name in the journal's folder. The journal itself is written
// to a synced temporary file and renamed into place, so a journal under its own name is always whole; every
// entry can be carried out again.
#include "store/save_journal.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <sstream>
#include <vector>

#include "base/error_box.h"
#include "base/trace.h"
#include "store/league.h"
#include "store/league_file_path.h"
#include "store/whole_file.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* JournalHeader = "SCOREWARDEN SAVE JOURNAL 2";
constexpr const char* FirstJournalHeader = "SCOREWARDEN SAVE JOURNAL 1";

struct Entry {
    char Kind = 'R';
    std::string Temporary;  // bare names in the folder; none for 'D'
    std::string Target;
    int64_t Offset = 0;
    // 'D': where in the journal's text the bytes written at Offset lie, and how many there are.
    std::size_t BytesAt = 0;
    std::size_t BytesLength = 0;
};

struct OpenSave {
    std::string Folder;  // with its final "/"
    std::string League;
    std::vector<Entry> Entries;
};

std::optional<OpenSave> currentSave;
// The open save's journal, written as the save stages its files; its room is kept from one save to the next.
std::string journalText;

// The journal whose removal is not yet synced: until its folder is synced, a power cut can bring it back, and
// carrying it out again would write its record bytes over what was written to those files since.
std::string unsyncedRemoval;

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

// A whole number of decimal digits, nothing else; -1 when it is not one.
int64_t WholeNumber(const std::string& text) {
    if (text.empty() || text.size() > 15) return -1;
    int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

// The entries of a journal's text; nothing when the text is not a whole journal of this league.
std::optional<std::vector<Entry>> ParseJournal(const std::string& text, const std::string& leagueName) {
    std::size_t at = 0;
    // The next line without its LF; false at the end of the text or when no LF ends it.
    const auto nextLine = [&text, &at](std::string& line) {
        const std::size_t end = text.find('\n', at);
        if (end == std::string::npos) return false;
        line.assign(text, at, end - at);
        at = end + 1;
        return true;
    };
    std::string line;
    if (!nextLine(line) || (line != JournalHeader && line != FirstJournalHeader)) return std::nullopt;
    const bool firstVersion = line == FirstJournalHeader;
    const std::string prefix = leagueName + ".";
    const auto isTemporary = [&prefix](const std::string& name) {
        return IsSafeName(name) && EndsWith(name, TemporarySuffix) && name.compare(0, prefix.size(), prefix) == 0;
    };
    std::vector<Entry> entries;
    while (nextLine(line)) {
        std::vector<std::string> fields;
        std::size_t start = 0;
        for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
            fields.push_back(line.substr(start, tab - start));
        fields.push_back(line.substr(start));
        if (fields[0] == "END") {
            if (fields.size() != 2 || fields[1] != std::to_string(entries.size()) || at != text.size())
                return std::nullopt;
            return entries;
        }
        Entry entry;
        entry.Kind = fields[0].size() == 1 ? fields[0][0] : '?';
        if (entry.Kind == 'R' && fields.size() == 3) {
            entry.Temporary = fields[1];
            entry.Target = fields[2];
            if (!isTemporary(entry.Temporary)) return std::nullopt;
        } else if (entry.Kind == 'W' && firstVersion && fields.size() == 4) {
            entry.Temporary = fields[1];
            entry.Target = fields[2];
            entry.Offset = WholeNumber(fields[3]);
            if (!isTemporary(entry.Temporary) || entry.Offset < 0) return std::nullopt;
        } else if (entry.Kind == 'D' && !firstVersion && fields.size() == 4) {
            entry.Target = fields[1];
            entry.Offset = WholeNumber(fields[2]);
            const int64_t length = WholeNumber(fields[3]);
            if (entry.Offset < 0 || length < 0 || static_cast<uint64_t>(length) >= text.size() - at ||
                text[at + static_cast<std::size_t>(length)] != '\n')
                return std::nullopt;
            entry.BytesAt = at;
            entry.BytesLength = static_cast<std::size_t>(length);
            at += entry.BytesLength + 1;
        } else {
            return std::nullopt;
        }
        if (!IsSafeName(entry.Target) || EndsWith(entry.Target, TemporarySuffix)) return std::nullopt;
        entries.push_back(std::move(entry));
    }
    return std::nullopt;
}

// Writes count bytes at offset into the target and syncs it; 0 or the errno of a failure.
int WriteAtAndSync(const std::string& target, const char* bytes, std::size_t count, int64_t offset) {
    const int descriptor = ::open(target.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (descriptor < 0) return errno;
    int failure = WriteAllAt(descriptor, bytes, count, offset);
    if (failure == 0 && SyncWrittenFile(descriptor) != 0) failure = errno;
    if (::close(descriptor) != 0 && failure == 0) failure = errno;
    return failure;
}

// Carries out one entry of the journal text; 0 or the errno of a failure.
int CarryOutEntry(const std::string& folder, const Entry& entry, const std::string& text) {
    const std::string target = folder + entry.Target;
    if (entry.Kind == 'D') return WriteAtAndSync(target, text.data() + entry.BytesAt, entry.BytesLength, entry.Offset);
    const std::string temporary = folder + entry.Temporary;
    // A temporary file that is gone was carried out before the kill: renamed, or written and then removed
    // after the journal.
    std::error_code error;
    if (!fs::exists(fs::symlink_status(temporary, error))) return 0;
    if (entry.Kind == 'R') return std::rename(temporary.c_str(), target.c_str()) != 0 ? errno : 0;
    std::string bytes;
    if (ReadWholeFile(temporary, bytes) != 0) return EIO;
    return WriteAtAndSync(target, bytes.data(), bytes.size(), entry.Offset);
}

// Carries out every entry of the journal with this text and removes it; 0 or the errno of the first failure (the
// journal then stays).
int CarryOut(const std::string& folder, const std::string& journal, const std::vector<Entry>& entries,
             const std::string& text) {
    for (const Entry& entry : entries)
        if (const int failure = CarryOutEntry(folder, entry, text); failure != 0) return failure;
    for (const Entry& entry : entries)
        if (entry.Kind == 'R') RemoveOtherSpellings(folder + entry.Target);
    // The renames are made durable before the journal that would redo them goes. That sync also settles an
    // earlier removal in this folder; one in another folder is settled now, as only the last is kept in mind.
    SyncFolderOf(journal);
    if (FolderWithSlash(unsyncedRemoval) != FolderWithSlash(journal)) SettleRemovedJournal();
    unsyncedRemoval.clear();
    if (std::remove(journal.c_str()) != 0 && errno != ENOENT) return errno;
    // The removal itself is synced only before anything else writes the league's files (SettleRemovedJournal):
    // carried out again before then, the journal writes the bytes its targets already hold.
    unsyncedRemoval = journal;
    std::error_code error;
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
        if (name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0 &&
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
    journalText.assign(JournalHeader).append("\n");
}

bool StageRename(const std::string& temporary, const std::string& target) {
    if (!currentSave || FolderWithSlash(target) != currentSave->Folder ||
        FolderWithSlash(temporary) != currentSave->Folder)
        return false;
    Entry entry{'R', BareName(temporary), BareName(target)};
    journalText.append("R\t").append(entry.Temporary).append("\t").append(entry.Target).append("\n");
    currentSave->Entries.push_back(std::move(entry));
    return true;
}

char* StageRecordBlock(const std::string& target, int64_t offset, std::size_t count) {
    if (!currentSave || FolderWithSlash(target) != currentSave->Folder) return nullptr;
    Entry entry{'D', {}, BareName(target), offset};
    journalText.append("D\t")
        .append(entry.Target)
        .append("\t")
        .append(std::to_string(offset))
        .append("\t")
        .append(std::to_string(count))
        .append("\n");
    entry.BytesAt = journalText.size();
    entry.BytesLength = count;
    journalText.append(count, '\0').append("\n");
    currentSave->Entries.push_back(std::move(entry));
    return journalText.data() + currentSave->Entries.back().BytesAt;
}

int CommitLeagueSave() {
    WriteTraceLine("CommitLeagueSave");
    if (!currentSave) return 0;
    const OpenSave save = std::move(*currentSave);
    currentSave.reset();
    if (save.Entries.empty()) return 0;
    const std::string journal = SaveJournalPath(save.Folder, save.League);
    journalText.append("END\t").append(std::to_string(save.Entries.size())).append("\n");
    std::string temporary;
    int failure = WriteSyncedTemporary(journal, journalText, temporary);
    if (failure == 0 && std::rename(temporary.c_str(), journal.c_str()) != 0) {
        failure = ErrorNumberFromErrno(errno);
        std::remove(temporary.c_str());
    }
    if (failure != 0) {
        std::error_code ignored;
        for (const Entry& entry : save.Entries)
            if (entry.Kind == 'R') fs::remove(save.Folder + entry.Temporary, ignored);
        return failure;
    }
    SyncFolderOf(journal);
    const int errnoValue = CarryOut(save.Folder, journal, save.Entries, journalText);
    return errnoValue == 0 ? 0 : ErrorNumberFromErrno(errnoValue);
}

void AbandonLeagueSave() {
    if (!currentSave) return;
    std::error_code ignored;
    for (const Entry& entry : currentSave->Entries)
        if (entry.Kind == 'R') fs::remove(currentSave->Folder + entry.Temporary, ignored);
    currentSave.reset();
}

void SettleRemovedJournal() {
    if (unsyncedRemoval.empty()) return;
    SyncFolderOf(unsyncedRemoval);
    unsyncedRemoval.clear();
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
            const int failure = CarryOut(folder, journal, *entries, text);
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
