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
#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <vector>

#include "app/error_box.h"
#include "app/trace.h"
#include "kit/services.h"
#include "kit/text_encoding.h"
#include "store/league.h"
#include "store/league_file_path.h"
#include "store/league_files.h"

namespace fs = std::filesystem;

int (*RestoreMoveFile)(const char* from, const char* to) = std::rename;

namespace {

constexpr int BadFileName = 64;
constexpr int FileNotFound = 53;
constexpr int DeviceIoError = 57;
constexpr int PathFileAccessError = 75;

std::string TwoDigits(int week) {
    std::string text = std::to_string(week);
    return text.size() < 2 ? std::string(2 - text.size(), '0') + text : text;
}

// The names of the data folder's files that are "<league>.DT" + one character, compared without regard to case.
std::vector<std::string> LeagueDataFiles() {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(program.DataPath, error)) {
        if (!entry.is_regular_file(error)) continue;
        const std::string name = entry.path().filename().string();
        const std::string& base = program.LeagueFileName;
        if (name.size() == base.size() + 4 && EqualsIgnoringCase(name.substr(0, base.size() + 3), base + ".DT"))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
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
// one only in letter case is an older copy of it and is removed.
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
            if (other != nullptr && entry.MemberName != other && EqualsIgnoringCase(entry.MemberName, other))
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
    const auto withBlank = [](int number) { return number < 0 ? std::to_string(number) : " " + std::to_string(number); };
    return std::string("Backup FAILED!") + CrLf + CrLf +
           "Something on your system prevented the Scorewarden from making a successful backup of your data files. "
           "You need to be able to make backups. Please read about backups in the help file (press F1) and correct "
           "this problem." +
           CrLf + CrLf + "Program Error is" + withBlank(outcome.ProgramError) + "; Backup Error is" +
           withBlank(outcome.ZipError) + CrLf + CrLf + CrLf + CrLf +
           "Click the Retry button to try making a backup again.";
}

// A member that a restore may unpack: a bare "<league>.DT0".."<league>.DT8", no folder, no link.
bool IsLeagueMember(zip_t* zip, zip_uint64_t index, const std::string& name, const std::string& league) {
    if (name.size() != league.size() + 4 || name.find_first_of("/\\:") != std::string::npos) return false;
    if (!EqualsIgnoringCase(name.substr(0, league.size() + 3), league + ".DT")) return false;
    if (name.back() < '0' || name.back() > '8') return false;
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(zip, index, 0, &system, &attributes) == 0 && system == ZIP_OPSYS_UNIX &&
        ((attributes >> 16) & S_IFMT) == S_IFLNK)
        return false;
    return true;
}

bool IsBareDt0(const std::string& name) {
    return name.size() > 4 && name.find_first_of("/\\:") == std::string::npos && name != "." && name != ".." &&
           EqualsIgnoringCase(name.substr(name.size() - 4), ".DT0");
}

// Copies one member to a file, reading it whole so that libzip checks its CRC. Returns an error number or 0.
int ExtractMember(zip_t* zip, zip_uint64_t index, const std::string& target) {
    zip_file_t* member = zip_fopen_index(zip, index, 0);
    if (member == nullptr) return DeviceIoError;
    std::FILE* out = std::fopen(target.c_str(), "wb");
    if (out == nullptr) {
        const int number = ErrorNumberFromErrno(errno);
        zip_fclose(member);
        return number;
    }
    int result = 0;
    std::vector<char> buffer(1 << 16);
    for (;;) {
        const zip_int64_t count = zip_fread(member, buffer.data(), buffer.size());
        if (count < 0) {
            result = DeviceIoError;
            break;
        }
        if (count == 0) break;
        if (std::fwrite(buffer.data(), 1, static_cast<std::size_t>(count), out) != static_cast<std::size_t>(count)) {
            result = ErrorNumberFromErrno(errno);
            break;
        }
    }
    if (std::fclose(out) != 0 && result == 0) result = ErrorNumberFromErrno(errno);
    zip_fclose(member);
    return result;
}

// Unpacks the league's files of an archive into folder. Gives the league's name from the archive's .DT0
// member. Returns an error number, 0 on success; on failure nothing in folder has changed.
int ExtractLeagueArchive(const std::string& archive, const std::string& folder, std::string& league) {
    int openError = 0;
    zip_t* zip = zip_open(archive.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &openError);
    if (zip == nullptr) return openError == ZIP_ER_NOENT ? FileNotFound : PathFileAccessError;

    const zip_int64_t count = zip_get_num_entries(zip, 0);
    std::optional<std::string> found;
    for (zip_int64_t i = 0; i < count && !found; ++i) {
        const char* name = zip_get_name(zip, static_cast<zip_uint64_t>(i), 0);
        if (name && IsBareDt0(name)) found = std::string(name).substr(0, std::string(name).size() - 4);
    }
    if (!found) {
        zip_close(zip);
        return FileNotFound;
    }
    league = *found;

    std::string temporary = folder + ".scorewarden-restore-XXXXXX";
    if (mkdtemp(temporary.data()) == nullptr) {
        const int number = ErrorNumberFromErrno(errno);
        zip_close(zip);
        return number;
    }
    struct Extracted {
        std::string TemporaryPath;
        std::string FinalName;
    };
    std::vector<Extracted> extracted;
    int result = 0;
    for (zip_int64_t i = 0; i < count && result == 0; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        const char* rawName = zip_get_name(zip, index, 0);
        if (rawName == nullptr || !IsLeagueMember(zip, index, rawName, league)) continue;
        const std::string finalName = league + ".DT" + std::string(1, rawName[std::string(rawName).size() - 1]);
        // Two members whose names differ only in letter case are one file: the first one counts.
        if (std::any_of(extracted.begin(), extracted.end(),
                        [&finalName](const Extracted& e) { return e.FinalName == finalName; }))
            continue;
        const std::string temporaryPath = temporary + "/" + finalName;
        result = ExtractMember(zip, index, temporaryPath);
        extracted.push_back({temporaryPath, finalName});
    }
    zip_close(zip);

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
    for (std::size_t i = 0; i < extracted.size() && result == 0; ++i) {
        const std::string target = FindFileIgnoringCase(folder, extracted[i].FinalName);
        targets.push_back(target);
        std::error_code error;
        if (fs::exists(fs::symlink_status(target, error)))
            result = moveFile(target, aside + "/" + extracted[i].FinalName);
    }
    for (std::size_t i = 0; i < extracted.size() && result == 0; ++i)
        result = moveFile(extracted[i].TemporaryPath, targets[i]);
    if (result != 0)
        for (auto move = moves.rbegin(); move != moves.rend(); ++move)
            std::rename(move->To.c_str(), move->From.c_str());
    std::error_code ignored;
    fs::remove_all(temporary, ignored);
    return result;
}

}  // namespace

std::string BackupArchivePath(int week) {
    return program.DataPath + BackupBaseName(program.LeagueFileName) + ".Z" + TwoDigits(week);
}

void PromptBackup() {
    WriteTraceLine("PromptBackup");
    if (!IsLeagueOpen()) return;
    if (program.AutoBackUp == 0) {
        const int answer = kit::Svc().MessageBox(
            "A BackUp of your data files is recommended at this time. Do you want to create one?", "CREATE BackUp?",
            kit::MbYesNo | kit::MbIconQuestion | kit::MbTaskModal);
        if (answer != kit::IdYes) return;
    }
    BackupLeague(league.WeeksProcessed);
}

bool BackupLeague(int week) {
    WriteTraceLine("BackupLeague");
    if (!IsLeagueOpen()) {
        kit::Svc().MessageBox("No data files open. BackUp not created.", "NO FILES TO BackUp",
                              kit::MbOk | kit::MbIconInformation | kit::MbTaskModal);
        return false;
    }
    const std::string weekText = TwoDigits(week);
    const std::string archive = BackupArchivePath(week);
    bool made = false;
    for (;;) {
        kit::Svc().SetBusyCursor(true);
        ZipOutcome outcome;
        if (!SaveAllLeagueFiles()) outcome.ProgramError = PathFileAccessError;
        if (ShowNewsLineHook) ShowNewsLineHook("BACKING UP DATA, PLEASE WAIT");
        if (outcome.ProgramError == 0) outcome = AddFilesToArchive(archive, LeagueDataEntries(), true);
        kit::Svc().SetBusyCursor(false);
        std::error_code error;
        if (outcome.ProgramError == 0 && outcome.ZipError == 0 && fs::exists(archive, error)) {
            kit::Svc().MessageBox("Created a backup file for week " + weekText + CrLf + CrLf +
                                      "   NAME:  " + kit::PathForText(archive.substr(program.DataPath.size())) + CrLf +
                                      "FOLDER:  " + kit::PathForText(program.DataPath),
                                  "SUCCESS", kit::MbOk | kit::MbTaskModal);
            made = true;
            break;
        }
        const int answer = kit::Svc().MessageBox(BackupFailureText(outcome), "Backup PROBLEM",
                                                 kit::MbRetryCancel | kit::MbIconStop | kit::MbTaskModal);
        if (answer != kit::IdRetry) break;
    }

    if (week > 0) {
        kit::Svc().SetBusyCursor(true);
        // The score file goes in under the league's name with the upper-case extension, whatever its spelling on
        // disk, and replaces the archive's copy in any spelling.
        const std::string scoreMember = program.LeagueFileName + ".DT5";
        const std::string scorePath = FindFileIgnoringCase(program.DataPath, scoreMember);
        std::error_code error;
        for (int older = 0; older < week; ++older) {
            const std::string olderArchive = BackupArchivePath(older);
            if (fs::exists(olderArchive, error) && fs::exists(scorePath, error))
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
        answer = kit::Svc().MessageBox("Do you want to BackUp the current data files before replacing them with a BackUp?",
                                       "BackUp CURRENT DATA FILES?",
                                       kit::MbYesNoCancel | kit::MbIconExclamation | kit::MbTaskModal);
        if (answer == kit::IdCancel) return false;
    }
    if (answer == kit::IdYes) BackupLeague(league.WeeksProcessed);

    kit::FileDialogRequest request;
    request.Title = "Select BackUp to Restore";
    request.Filter = "BackUp Files|*.Z??;*.z??";
    request.InitialFolder = program.DataPath;
    request.FileMustExist = true;
    const std::string chosen = kit::Svc().OpenFileDialog(request);
    if (chosen.empty()) return false;

    const std::size_t slash = chosen.find_last_of('/');
    const std::string folder = slash == std::string::npos ? program.DataPath : chosen.substr(0, slash + 1);
    const std::string fileName = slash == std::string::npos ? chosen : chosen.substr(slash + 1);
    const std::string weekText = fileName.size() >= 2 ? fileName.substr(fileName.size() - 2) : fileName;
    const std::string successText = "Restored BackUp file for week " + weekText + CrLf + CrLf +
                                    "   NAME:  " + kit::PathForText(fileName) + CrLf +
                                    "FOLDER:  " + kit::PathForText(folder);

    kit::Svc().SetBusyCursor(true);
    int error = BadFileName;
    std::string restoredLeague;
    const std::size_t dot = fileName.find_last_of('.');
    if (dot != std::string::npos && fileName.size() - dot == 4 && EqualsIgnoringCase(fileName.substr(dot + 1, 1), "Z"))
        error = ExtractLeagueArchive(chosen, folder, restoredLeague);
    kit::Svc().SetBusyCursor(false);

    if (error != 0) {
        kit::Svc().MessageBox("Restore failed. Error: " + FindErrorText(error), "RESTORE PROBLEM",
                              kit::MbOk | kit::MbIconStop | kit::MbTaskModal);
        return false;
    }
    program.DataPath = folder;
    program.LeagueFileName = restoredLeague;
    kit::Svc().MessageBox(successText, "SUCCESS", kit::MbOk | kit::MbIconInformation | kit::MbTaskModal);
    OpenLeague();
    return true;
}

bool ShowRestoreWarning() {
    WriteTraceLine("ShowRestoreWarning");
    return kit::Svc().MessageBox(RestoreWarningText, "IMPORTANT NOTICE",
                                 kit::MbOkCancel | kit::MbIconExclamation | kit::MbTaskModal | kit::MbSetForeground) !=
           kit::IdCancel;
}
