// ZIP backups of a league's data files and their restore, over libzip.
//
// A week's archive holds the league's files <league>.DT0 .. .DT8 under their bare names, deflated at level 9.
// libzip writes every archive to a temporary file and renames it over the old one when it is closed, so a
// failed backup never leaves a half-written archive. A restore unpacks only the league's own file names,
// first into a temporary folder beside the league (checking each member's CRC), and moves them into place only
// when every member came out whole, moving the current files aside first so that any failure can put them back;
// a failed restore leaves the current files and the open league alone.
#include "store/backup.h"

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "base/error_box.h"
#include "base/trace.h"
#include "kit/cursor_and_message.h"
#include "kit/services.h"
#include "kit/text_encoding.h"
#include "store/chosen_file.h"
#include "store/league.h"
#include "store/league_file_path.h"
#include "store/league_files.h"
#include "store/league_helpers.h"
#include "store/save_journal.h"
#include "store/setup_file.h"
#include "store/whole_file.h"

namespace fs = std::filesystem;

int (*RestoreMoveFile)(const char* from, const char* to) = std::rename;

namespace {

// The names of the league's data files "<league>.DT0" .. ".DT8" in the data folder, each found as FindFile finds
// it: what a restore takes back, one file for each extension.
std::vector<std::string> LeagueDataFiles() {
    std::vector<std::string> names;
    for (char digit = '0'; digit <= '8'; ++digit) {
        const std::string path = LeagueFilePath(std::string(".DT") + digit);
        std::error_code error;
        if (fs::is_regular_file(path, error)) names.push_back(path.substr(program.DataPath.size()));
    }
    return names;
}

struct ZipOutcome {
    int ProgramError = 0;  // the program's error number of a system failure, 0 when none
    int ZipError = 0;      // libzip's error code, 0 = no error
};

ZipOutcome OutcomeOf(zip_error_t* error) {
    ZipOutcome outcome;
    outcome.ZipError = zip_error_code_zip(error);
    if (zip_error_system_type(error) == ZIP_ET_SYS && zip_error_code_system(error) != 0)
        outcome.ProgramError = ErrorNumberFromErrno(zip_error_code_system(error));
    return outcome;
}

// A file to pack: its path on disk and its member name in the archive.
struct ArchiveEntry {
    std::string Path;
    std::string MemberName;
};

// Adds (or replaces) the files in the archive at compression level 9. A member whose name differs from an added
// one only in the letter case of its extension is an older copy of it and is removed.
ZipOutcome AddFilesToArchive(const std::string& archive, const std::vector<ArchiveEntry>& entries, bool truncate) {
    int openError = 0;
    zip_t* zip = zip_open(archive.c_str(), ZIP_CREATE | (truncate ? ZIP_TRUNCATE : 0), &openError);
    if (zip == nullptr) {
        zip_error_t error;
        zip_error_init_with_code(&error, openError);
        ZipOutcome outcome = OutcomeOf(&error);
        zip_error_fini(&error);
        return outcome;
    }
    for (const ArchiveEntry& entry : entries) {
        for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
            const char* other = zip_get_name(zip, static_cast<zip_uint64_t>(i), 0);
            if (other != nullptr && entry.MemberName != other && SameFileName(entry.MemberName, other))
                zip_delete(zip, static_cast<zip_uint64_t>(i));
        }
        zip_source_t* source = zip_source_file_create(entry.Path.c_str(), 0, -1, nullptr);
        zip_int64_t index = source ? zip_file_add(zip, entry.MemberName.c_str(), source, ZIP_FL_OVERWRITE) : -1;
        if (index < 0) {
            if (source) zip_source_free(source);
            ZipOutcome outcome = OutcomeOf(zip_get_error(zip));
            if (outcome.ZipError == 0) outcome.ZipError = ZIP_ER_OPEN;
            zip_discard(zip);
            return outcome;
        }
        zip_set_file_compression(zip, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 9);
    }
    if (zip_close(zip) != 0) {
        ZipOutcome outcome = OutcomeOf(zip_get_error(zip));
        zip_discard(zip);
        return outcome;
    }
    return {};
}

// The league's data files, each packed under its name on disk.
std::vector<ArchiveEntry> LeagueDataEntries() {
    std::vector<ArchiveEntry> entries;
    for (const std::string& name : LeagueDataFiles()) entries.push_back({program.DataPath + name, name});
    return entries;
}

std::string BackupFailureText(const ZipOutcome& outcome) {
    const auto withBlank = [](int number) {
        return number < 0 ? std::to_string(number) : " " + std::to_string(number);
    };
    return std::string("Backup FAILED!") + CrLf + CrLf +
           "Something on your system prevented the Scorewarden from making a successful backup of your data files. "
           "You need to be able to make backups. Please read about backups in the help file (press F1) and correct "
           "this problem." +
           CrLf + CrLf + "Program Error is" + withBlank(outcome.ProgramError) + "; Backup Error is" +
           withBlank(outcome.ZipError) + CrLf + CrLf + CrLf + CrLf +
           "Click the Retry button to try making a backup again.";
}

// The league a file name of the archive belongs to: "<league>.DT" + one digit 0..8, a bare name; else nothing.
std::optional<std::string> MemberLeague(const std::string& name, char& digit) {
    if (name.size() < 5 || name.find_first_of("/\\:") != std::string::npos) return std::nullopt;
    for (const unsigned char c : name)
        if (c < 0x20 || c == 0x7F) return std::nullopt;
    digit = name.back();
    if (digit < '0' || digit > '8' || !EqualsIgnoringCase(name.substr(name.size() - 4, 3), ".DT")) return std::nullopt;
    const std::string league = name.substr(0, name.size() - 4);
    if (league.find('.') != std::string::npos || league == "." || league.empty()) return std::nullopt;
    return league;
}

bool IsPlainFile(zip_t* zip, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(zip, index, 0, &system, &attributes) != 0) return false;
    if (system != ZIP_OPSYS_UNIX) return true;
    const zip_uint32_t type = (attributes >> 16) & S_IFMT;
    return type == 0 || type == S_IFREG;
}

// The largest size each league file can have for a league of the setup just read (text files: a bound far above
// what the largest league writes).
int64_t LargestFileSize(char digit) {
    constexpr int64_t TextBound = 8 << 20;
    const int64_t brackets = std::clamp<int64_t>(league.BracketCount, 0, MaxBrackets);
    const int64_t players = std::clamp<int64_t>(league.MaxPlayersPerWeek, 1, MaxRosterSlot);
    switch (digit) {
        case '2':
            return int64_t{MaxSession} * 2100 * 28 * 4;
        case '4':
            return int64_t{MaxWeek} * 52 * 6;
        case '5':
            return int64_t{MaxWeek} * 101 * std::max<int64_t>(players, 10) * 44;
        case '7':
            return 4 * TextBound;
        case '8':
            return std::max<int64_t>(brackets, 1) * int64_t{8420000} * 4;
        default:
            return TextBound;
    }
}

// Copies one member to a file, reading it whole so that libzip checks its CRC; more than limit bytes is damage.
// Returns an error number or 0.
int ExtractMember(zip_t* zip, zip_uint64_t index, const std::string& target, int64_t limit) {
    zip_file_t* member = zip_fopen_index(zip, index, 0);
    if (member == nullptr) return DeviceIoError;
    std::FILE* out = std::fopen(target.c_str(), "wb");
    if (out == nullptr) {
        const int number = ErrorNumberFromErrno(errno);
        zip_fclose(member);
        return number;
    }
    int result = 0;
    int64_t total = 0;
    std::vector<char> buffer(1 << 16);
    for (;;) {
        const zip_int64_t count = zip_fread(member, buffer.data(), buffer.size());
        if (count < 0) {
            result = DeviceIoError;
            break;
        }
        if (count == 0) break;
        total += count;
        if (total > limit) {
            result = DeviceIoError;
            break;
        }
        if (std::fwrite(buffer.data(), 1, static_cast<std::size_t>(count), out) != static_cast<std::size_t>(count)) {
            result = ErrorNumberFromErrno(errno);
            break;
        }
    }
    if (std::fflush(out) != 0 && result == 0) result = ErrorNumberFromErrno(errno);
    if (result == 0 && SyncWrittenFile(::fileno(out)) != 0) result = ErrorNumberFromErrno(errno);
    if (std::fclose(out) != 0 && result == 0) result = ErrorNumberFromErrno(errno);
    zip_fclose(member);
    return result;
}

struct Member {
    zip_uint64_t Index = 0;
    char Digit = '0';
    int64_t Size = 0;
};

// Checks that every member of the archive is a plain file of one league, with a setup file among them; gives the
// league's name (from its setup member) and the members. An error number, 0 when the archive is whole.
int InspectArchive(zip_t* zip, std::string& leagueName, std::vector<Member>& members) {
    const zip_int64_t count = zip_get_num_entries(zip, 0);
    std::optional<std::string> found;
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        const char* rawName = zip_get_name(zip, index, ZIP_FL_ENC_RAW);
        zip_stat_t stat;
        char digit = 0;
        const auto memberLeague = rawName ? MemberLeague(rawName, digit) : std::nullopt;
        if (!memberLeague || !IsPlainFile(zip, index) || zip_stat_index(zip, index, 0, &stat) != 0 ||
            (stat.valid & ZIP_STAT_SIZE) == 0 || stat.size > static_cast<zip_uint64_t>(INT64_MAX))
            return BadFileName;
        if (found && *found != *memberLeague) return BadFileName;
        if (!found || digit == '0') found = *memberLeague;
        // Two members for one file (extensions differing in letter case) are no whole archive either.
        if (std::any_of(members.begin(), members.end(), [digit](const Member& m) { return m.Digit == digit; }))
            return BadFileName;
        members.push_back({index, digit, static_cast<int64_t>(stat.size)});
    }
    if (!std::any_of(members.begin(), members.end(), [](const Member& m) { return m.Digit == '0'; }))
        return FileNotFound;
    leagueName = *found;
    std::sort(members.begin(), members.end(), [](const Member& a, const Member& b) { return a.Digit < b.Digit; });
    return 0;
}

// Reads the setup file of a league in folder into the tables and gives each member its largest size; the tables
// and paths are put back afterwards.
int MeasureLeague(const std::string& folder, const std::string& leagueName, std::vector<int64_t>& limits) {
    const auto kept = std::make_unique<League>(league);
    const Program keptProgram = program;
    program.DataPath = folder;
    program.LeagueFileName = leagueName;
    const int error = TryReadSetupFile();
    limits.clear();
    for (char digit = '0'; digit <= '8'; ++digit) limits.push_back(LargestFileSize(digit));
    league = *kept;
    program = keptProgram;
    return error;
}

}  // namespace

int ExtractLeagueArchive(const std::string& archive, const std::string& folder, std::string& leagueName,
                         const std::function<bool(const std::string&)>& confirmLeague, std::string& keptAside) {
    int openError = 0;
    zip_t* zip = zip_open(archive.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &openError);
    if (zip == nullptr) return openError == ZIP_ER_NOENT ? FileNotFound : PathFileAccessError;
    std::vector<Member> members;
    if (const int error = InspectArchive(zip, leagueName, members); error != 0) {
        zip_close(zip);
        return error;
    }
    std::string temporary = folder + ".scorewarden-restore-XXXXXX";
    if (mkdtemp(temporary.data()) == nullptr) {
        const int number = ErrorNumberFromErrno(errno);
        zip_close(zip);
        return number;
    }
    const auto fileName = [&leagueName](char digit) { return leagueName + ".DT" + std::string(1, digit); };
    // The setup member comes first and gives the largest size of every other member.
    int result = ExtractMember(zip, members[0].Index, temporary + "/" + fileName('0'), LargestFileSize('1'));
    std::vector<int64_t> limits;
    if (result == 0) result = MeasureLeague(temporary + "/", leagueName, limits);
    int64_t needed = 0;
    for (const Member& member : members)
        if (result == 0 && member.Size > limits[member.Digit - '0']) result = DeviceIoError;
    for (const Member& member : members) needed += member.Size;
    std::error_code spaceError;
    const fs::space_info space = fs::space(temporary, spaceError);
    if (result == 0 && (spaceError || static_cast<uintmax_t>(needed) > space.available)) result = DiskFull;
    for (std::size_t i = 1; i < members.size() && result == 0; ++i)
        result = ExtractMember(zip, members[i].Index, temporary + "/" + fileName(members[i].Digit),
                               std::min(members[i].Size, limits[members[i].Digit - '0']));
    zip_close(zip);
    if (result == 0 && !confirmLeague(leagueName)) result = -1;

    SettleRemovedJournal();
    // The current files move aside into the temporary folder first, then the new ones move in; any failed move
    // undoes every move made, so the folder holds either the old files or the new ones, never a mixture.
    struct Move {
        std::string From;
        std::string To;
    };
    std::vector<Move> moves;
    const auto moveFile = [&moves](const std::string& from, const std::string& to) {
        if (RestoreMoveFile(from.c_str(), to.c_str()) != 0) return ErrorNumberFromErrno(errno);
        moves.push_back({from, to});
        return 0;
    };
    const std::string aside = temporary + "/current";
    if (result == 0 && ::mkdir(aside.c_str(), 0700) != 0) result = ErrorNumberFromErrno(errno);
    std::vector<std::string> targets;
    for (std::size_t i = 0; i < members.size() && result == 0; ++i) {
        const std::string target = FindFile(folder, fileName(members[i].Digit));
        targets.push_back(target);
        std::error_code error;
        if (fs::exists(fs::symlink_status(target, error)))
            result = moveFile(target, aside + "/" + fileName(members[i].Digit));
    }
    for (std::size_t i = 0; i < members.size() && result == 0; ++i)
        result = moveFile(temporary + "/" + fileName(members[i].Digit), targets[i]);
    bool undone = true;
    if (result != 0)
        for (auto move = moves.rbegin(); move != moves.rend(); ++move)
            if (RestoreMoveFile(move->To.c_str(), move->From.c_str()) != 0) undone = false;
    SyncFolderOf(folder + ".");
    std::error_code ignored;
    if (undone)
        fs::remove_all(temporary, ignored);
    else
        keptAside = aside;  // the files that were in place stay where they are, never deleted
    return result;
}

bool HoldsAnotherLeague(const std::string& archive, const std::string& leagueName) {
    int openError = 0;
    zip_t* zip = zip_open(archive.c_str(), ZIP_RDONLY, &openError);
    if (zip == nullptr) return false;
    bool other = false;
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0) && !other; ++i) {
        const char* name = zip_get_name(zip, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
        char digit = 0;
        const auto memberLeague = name ? MemberLeague(name, digit) : std::nullopt;
        other = memberLeague && *memberLeague != leagueName;
    }
    zip_close(zip);
    return other;
}

std::vector<std::string> LeagueBackupArchiveNames(const std::string& folder, const std::string& leagueName) {
    std::vector<std::string> names;
    for (const std::string& base : {BackupBaseName(leagueName), "&" + leagueName})
        for (const char* kind : {"", " before restore"})
            for (int week = 0; week <= MaxWeek; ++week) {
                const std::string name = base + kind + ".Z" + TwoDigits(week);
                std::error_code error;
                if (fs::exists(folder + name, error) && !HoldsAnotherLeague(folder + name, leagueName) &&
                    std::find(names.begin(), names.end(), name) == names.end())
                    names.push_back(name);
            }
    return names;
}

namespace {

// The archive of this league for a base name ending: "&" + the name from its second character + ending, unless
// that archive holds another league's files; then "&" + the whole name + ending. Empty when both do.
std::string OwnArchivePath(const std::string& ending) {
    const std::string& name = program.LeagueFileName;
    for (const std::string& base : {BackupBaseName(name), "&" + name}) {
        const std::string path = program.DataPath + base + ending;
        std::error_code error;
        if (!fs::exists(path, error) || !HoldsAnotherLeague(path, name)) return path;
    }
    return {};
}

void ShowNoFilesToBackUp() {
    ShowInformation("No data files open. BackUp not created.", "NO FILES TO BackUp");
}

// Packs the league's saved data files into archive, with the Retry loop of a failed backup; true when made.
bool PackLeague(const std::string& archive, const std::string& weekText) {
    for (;;) {
        kit::Svc().SetBusyCursor(true);
        ZipOutcome outcome;
        // A failed save has shown its own error box; its number is the backup's program error.
        if (!SaveAllLeagueFiles()) outcome.ProgramError = LastReportedErrorNumber();
        {
            const NewsLineNotice notice("BACKING UP DATA, PLEASE WAIT");
            if (outcome.ProgramError == 0 && archive.empty()) outcome.ZipError = ZIP_ER_EXISTS;
            if (outcome.ProgramError == 0 && outcome.ZipError == 0)
                outcome = AddFilesToArchive(archive, LeagueDataEntries(), true);
        }
        kit::Svc().SetBusyCursor(false);
        std::error_code error;
        if (outcome.ProgramError == 0 && outcome.ZipError == 0 && fs::exists(archive, error)) {
            kit::Svc().MessageBox("Created a backup file for week " + weekText + CrLf + CrLf +
                                      "   NAME:  " + kit::PathForText(archive.substr(program.DataPath.size())) + CrLf +
                                      "FOLDER:  " + kit::PathForText(program.DataPath),
                                  "SUCCESS", kit::MbOk | kit::MbTaskModal);
            return true;
        }
        const int answer = kit::Svc().MessageBox(BackupFailureText(outcome), "Backup PROBLEM",
                                                 kit::MbRetryCancel | kit::MbIconStop | kit::MbTaskModal);
        if (answer != kit::IdRetry) return false;
    }
}

}  // namespace

std::string BackupArchivePath(int week) {
    const std::string ending = ".Z" + TwoDigits(week);
    const std::string path = OwnArchivePath(ending);
    return path.empty() ? program.DataPath + "&" + program.LeagueFileName + ending : path;
}

std::string PreRestoreArchivePath(int week) {
    return OwnArchivePath(" before restore.Z" + TwoDigits(week));
}

void PromptBackup() {
    WriteTraceLine("PromptBackup");
    if (!IsLeagueOpen()) return;
    if (program.AutoBackUp == 0) {
        const int answer =
            kit::Svc().MessageBox("A BackUp of your data files is recommended at this time. Do you want to create one?",
                                  "CREATE BackUp?", kit::MbYesNo | kit::MbIconQuestion | kit::MbTaskModal);
        if (answer != kit::IdYes) return;
    }
    BackupLeague(league.WeeksProcessed);
}

bool BackupLeague(int week) {
    WriteTraceLine("BackupLeague");
    if (!IsLeagueOpen()) {
        ShowNoFilesToBackUp();
        return false;
    }
    const bool made = PackLeague(OwnArchivePath(".Z" + TwoDigits(week)), TwoDigits(week));

    if (week > 0) {
        kit::Svc().SetBusyCursor(true);
        // The score file goes in under the league's name with the upper-case extension, whatever its spelling on
        // disk, and replaces the archive's copy in any spelling. Another league's archive is never touched.
        const std::string scoreMember = program.LeagueFileName + ".DT5";
        const std::string scorePath = FindFile(program.DataPath, scoreMember);
        std::error_code error;
        for (int older = 0; older < week; ++older) {
            const std::string olderArchive = OwnArchivePath(".Z" + TwoDigits(older));
            if (!olderArchive.empty() && fs::exists(olderArchive, error) && fs::exists(scorePath, error))
                AddFilesToArchive(olderArchive, {{scorePath, scoreMember}}, false);
        }
        kit::Svc().SetBusyCursor(false);
    }
    return made;
}

bool RestoreBackup(int offer) {
    WriteTraceLine("RestoreBackup");
    int answer = kit::IdNo;
    if (offer == 1) {
        answer = kit::Svc().MessageBox(
            "Do you want to BackUp the current data files before replacing them with a BackUp?",
            "BackUp CURRENT DATA FILES?", kit::MbYesNoCancel | kit::MbIconExclamation | kit::MbTaskModal);
        if (answer == kit::IdCancel) return false;
    }
    // The current files go to an archive of their own that no week's backup uses, so the archive chosen next is
    // restored as it was, even when it is this week's.
    std::string keptArchive;
    if (answer == kit::IdYes && !IsLeagueOpen()) {
        ShowNoFilesToBackUp();
    } else if (answer == kit::IdYes) {
        const std::string path = PreRestoreArchivePath(league.WeeksProcessed);
        if (PackLeague(path, TwoDigits(league.WeeksProcessed))) keptArchive = path;
    }

    kit::FileDialogRequest request;
    request.Title = "Select BackUp to Restore";
    request.Filter = "BackUp Files|*.Z??;*.z??";
    request.InitialFolder = program.DataPath;
    RequireChosenFile(request);
    const std::string chosen = kit::Svc().OpenFileDialog(request);
    if (chosen.empty()) return false;

    const std::size_t slash = chosen.find_last_of('/');
    const std::string folder = slash == std::string::npos ? program.DataPath : chosen.substr(0, slash + 1);
    const std::string fileName = slash == std::string::npos ? chosen : chosen.substr(slash + 1);
    const std::string weekText = fileName.size() >= 2 ? fileName.substr(fileName.size() - 2) : fileName;
    std::string successText = "Restored BackUp file for week " + weekText + CrLf + CrLf +
                              "   NAME:  " + kit::PathForText(fileName) + CrLf + "FOLDER:  " + kit::PathForText(folder);
    if (!keptArchive.empty())
        successText += std::string(CrLf) + CrLf + "The data files as they were before the restore are kept in " +
                       kit::PathForText(keptArchive.substr(program.DataPath.size())) + ".";

    // A backup of another league (or of this one in another folder) replaces nothing before the user agrees.
    const bool wasOpen = IsLeagueOpen();
    const std::string openFolder = program.DataPath;
    const std::string openName = program.LeagueFileName;
    const auto confirmLeague = [&](const std::string& archiveLeague) {
        if (wasOpen && archiveLeague == openName && SameLeagueFile(folder, archiveLeague, openFolder, openName))
            return true;
        const std::string open = wasOpen ? "the open league is " + kit::PathForText(openName) : "no league is open";
        return kit::Svc().MessageBox(
                   "This BackUp holds the data files of the league " + kit::PathForText(archiveLeague) + "; " + open +
                       "." + CrLf + CrLf + "Replace the data files of " + kit::PathForText(archiveLeague) + " in " +
                       kit::PathForText(folder) + " with the BackUp?",
                   "RESTORE OTHER LEAGUE?",
                   kit::MbYesNo | kit::MbIconExclamation | kit::MbDefButton2 | kit::MbTaskModal) == kit::IdYes;
    };

    kit::Svc().SetBusyCursor(true);
    int error = BadFileName;
    std::string restoredLeague;
    std::string keptAside;
    const std::size_t dot = fileName.find_last_of('.');
    if (dot != std::string::npos && fileName.size() - dot == 4 && EqualsIgnoringCase(fileName.substr(dot + 1, 1), "Z"))
        error = ExtractLeagueArchive(chosen, folder, restoredLeague, confirmLeague, keptAside);
    kit::Svc().SetBusyCursor(false);

    if (error == -1) return false;  // the user kept the other league's files
    if (error != 0) {
        std::string text = "Restore failed. Error: " + FindErrorText(error);
        if (!keptAside.empty())
            text += std::string(CrLf) + CrLf +
                    "The data files that were in place could not all be put back; they are "
                    "kept in " +
                    kit::PathForText(keptAside) + ".";
        kit::Svc().MessageBox(text, "RESTORE PROBLEM", kit::MbOk | kit::MbIconStop | kit::MbTaskModal);
        if (!keptAside.empty()) program.LeagueFileName = NoLeagueMarker;
        return false;
    }
    program.DataPath = folder;
    program.LeagueFileName = restoredLeague;
    ShowInformation(successText, "SUCCESS");
    OpenLeague();
    return true;
}

bool ShowRestoreWarning() {
    WriteTraceLine("ShowRestoreWarning");
    return kit::Svc().MessageBox(RestoreWarningText, "IMPORTANT NOTICE",
                                 kit::MbOkCancel | kit::MbIconExclamation | kit::MbTaskModal | kit::MbSetForeground) !=
           kit::IdCancel;
}
