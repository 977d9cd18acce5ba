// Opening, saving and creating a league. A league is read into the tables only as a whole: when any of its text
// files or counts does not read cleanly, the tables are put back as they were and the league stays closed, so
// that no later save can write a half-read league over its good files.
#include "store/league_files.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <system_error>
#include <vector>

#include "base/error_box.h"
#include "base/main_window.h"
#include "base/trace.h"
#include "kit/services.h"
#include "store/award_log.h"
#include "store/bracket_file.h"
#include "store/bulletin_file.h"
#include "store/league.h"
#include "store/league_file_path.h"
#include "store/league_record_files.h"
#include "store/name_file.h"
#include "store/roster_file.h"
#include "store/save_journal.h"
#include "store/schedule_file.h"
#include "store/score_file.h"
#include "store/setup_file.h"
#include "store/sports_file.h"
#include "store/statistics_file.h"
#include "store/text_codec.h"
#include "store/whole_file.h"

NewsLineNotice::NewsLineNotice(const std::string& text) {
    ShowNewsLine(text);
}

NewsLineNotice::~NewsLineNotice() {
    ShowNewsLine({});
}

namespace {

// Whether anything stands under the league file's name: only a missing file counts as absent, so that whatever
// else is in its place is read and its failure keeps the league closed.
bool LeagueFileExists(const std::string& extension) {
    std::error_code error;
    return std::filesystem::exists(LeagueFilePath(extension), error);
}

// Data of versions 9.x below 98 cannot be read by this version.
bool IsRefusedVersion(const std::string& version) {
    return !version.empty() && version[0] == '9' && version.substr(0, 2) < "98";
}

}  // namespace

void SplitLeaguePath(const std::string& path) {
    WriteTraceLine("SplitLeaguePath");
    if (path.empty()) return;
    const std::size_t slash = path.find_last_of('/');
    program.DataPath = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    program.LeagueFileName = name.substr(0, name.find('.'));
}

void MigrateOldExtensions() {
    WriteTraceLine("MigrateOldExtensions");
    static const char* const pairs[8][2] = {{".CFG", ".DT0"}, {".IDS", ".DT1"}, {".STT", ".DT2"}, {".RST", ".DT3"},
                                            {".SEA", ".DT4"}, {".SCR", ".DT5"}, {".MSG", ".DT6"}, {".SPC", ".DT7"}};
    // One listing of the folder tells which of the league's names, old and current, stand there, their extensions
    // in any case.
    std::vector<std::string> present;
    std::error_code error;
    const std::string folder = program.DataPath.empty() ? "." : program.DataPath;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.size() == program.LeagueFileName.size() + 4) present.push_back(name);
    }
    const auto find = [&present](const std::string& wanted) -> const std::string* {
        for (const std::string& name : present)
            if (name == wanted) return &name;
        for (const std::string& name : present)
            if (SameFileName(name, wanted)) return &name;
        return nullptr;
    };
    // The league's current files that stand under no other spelling: saving them need not list the folder again.
    std::vector<std::string> singleSpellings;
    for (int n = 0; n <= 8; ++n) {
        const std::string wanted = program.LeagueFileName + ".DT" + std::to_string(n);
        if (std::none_of(present.begin(), present.end(),
                         [&wanted](const std::string& name) { return name != wanted && SameFileName(name, wanted); }))
            singleSpellings.push_back(program.DataPath + wanted);
    }
    RememberSingleSpellings(error ? std::vector<std::string>() : singleSpellings);
    for (const auto& pair : pairs) {
        const std::string* oldName = find(program.LeagueFileName + pair[0]);
        // A current file is never replaced by an old one.
        if (oldName == nullptr || find(program.LeagueFileName + pair[1]) != nullptr) continue;
        const std::string oldPath = program.DataPath + *oldName;
        if (!std::filesystem::is_regular_file(oldPath, error)) continue;
        std::filesystem::rename(oldPath, LeagueFileWritePath(pair[1]), error);
    }
}

void OpenLeague() {
    WriteTraceLine("OpenLeague");
    if (IsLeagueOpen()) {
        // A save cut short is completed (or undone) before anything is read, so the files read belong to one save.
        if (const int failure = RecoverLeagueFiles(program.DataPath, program.LeagueFileName); failure != 0) {
            program.LeagueFileName = NoLeagueMarker;
            ShowProgramError(failure, "(E09) DT0 read");
            UpdateMainCaption();
            return;
        }
        MigrateOldExtensions();
        std::string version;
        const int error = ReadLeagueTextFile(".DT0", [&version](TextReader& in) { version = in.Text(); });
        if (error != 0) {
            program.LeagueFileName = NoLeagueMarker;
        } else if (IsRefusedVersion(version)) {
            kit::Svc().MessageBox("Your data files were created with version " + version + " of The Pinmarshal." +
                                      CrLf + CrLf + "They cannot be used with version " + program.DataVersionText +
                                      "." + CrLf + CrLf +
                                      "You will need to create new files to take advantage of the new features of "
                                      "this upgraded version.",
                                  "ATTENTION", kit::MbOk | kit::MbIconStop | kit::MbTaskModal);
            program.LeagueFileName = NoLeagueMarker;
        }
    }
    if (IsLeagueOpen()) {
        // The tables as they were, for a failed read to put back. The copy goes into the storage the last opening
        // kept, whose texts already have room: copying allocates nothing and nothing is freed afterwards. An
        // opening started while another one reads (from a message box) gets its own.
        static std::unique_ptr<League> kept;
        std::unique_ptr<League> saved = kept ? std::move(kept) : std::make_unique<League>();
        *saved = league;
        const int32_t savedPrintCopies = program.PrintCopies;
        kit::Svc().SetBusyCursor(true);
        // The readers in order, each with the label its failure is reported under; the first failure ends it.
        struct Reader {
            const char* Label;
            int (*Read)();
        };
        const Reader readers[] = {
            {"(E09) DT0 read", TryReadSetupFile},
            {"(E05) DT1 read", TryReadNameFile},
            {"(E24) DT2 read",
             [] {
                 const int error = TryReadSessionStatistics(league.CurrentSession);
                 return error != 0 ? error : CheckStatisticsFileLength();
             }},
            {"(E12) DT3 read", TryReadRosterFile},
            {"(E07) DT6 read", TryReadBulletinFile},
            {"(E17) DT5 read", CheckScoreFileLength},
            {"(E32) DT8 read",
             [] {
                 // Brackets counted by the setup file without a bracket file keep their settings (the next save
                 // would otherwise drop them); the user is told that the file is missing.
                 const bool present = LeagueFileExists(".DT8");
                 if (!present && league.BracketCount > 0) {
                     const int32_t brackets = league.BracketCount;
                     ClearBracketTable();
                     league.BracketCount = brackets;
                     kit::Svc().MessageBox("The bracket file " + LeagueFileWritePath(".DT8") +
                                               " is missing. The bracket settings are kept; the brackets' matches "
                                               "read as not yet played.",
                                           "BRACKET FILE MISSING", kit::MbOk | kit::MbIconExclamation);
                 } else if (!present) {
                     ClearBracketTable();
                 }
                 return TryReadBracketMatches(1);
             }},
        };
        std::string label;
        int error = 0;
        for (const Reader& reader : readers) {
            error = reader.Read();
            if (error != 0) {
                label = reader.Label;
                break;
            }
        }
        kit::Svc().SetBusyCursor(false);
        if (error != 0) {
            league = *saved;
            program.PrintCopies = savedPrintCopies;
            program.LeagueFileName = NoLeagueMarker;
        }
        kept = std::move(saved);
        if (error != 0) ShowProgramError(error, label);
    }
    UpdateMainCaption();
}

bool SaveAllLeagueFiles() {
    WriteTraceLine("SaveAllLeagueFiles");
    if (!IsLeagueOpen()) return true;
    const int reportedBefore = ReportedProgramErrors();
    kit::Svc().SetBusyCursor(true);
    const NewsLineNotice notice("SAVING DATA, PLEASE WAIT");
    // The files are written as one save: after a failure (or a kill) the league keeps its last save whole. The
    // save stops at its first failed write (a full disk would fail every file after it): one box names that file,
    // and the tables keep the changes for the next save.
    BeginLeagueSave();
    const std::function<void()> writers[] = {WriteSetupFile, WriteNameFile,
                                             [] { WriteSessionStatistics(league.CurrentSession); }, WriteRosterFile,
                                             WriteBulletinFile};
    for (const auto& write : writers) {
        write();
        if (ReportedProgramErrors() != reportedBefore) break;
    }
    // The records written since the last save reach the disk before the setup file that counts their weeks.
    std::string unsynced;
    if (ReportedProgramErrors() == reportedBefore) {
        if (const int failure = SyncWrittenLeagueRecords(unsynced); failure != 0)
            ShowProgramError(failure, "Error writing file " + unsynced);
    }
    if (ReportedProgramErrors() == reportedBefore) {
        if (const int failure = CommitLeagueSave(); failure != 0)
            ShowProgramError(failure,
                             "Error writing file " + SaveJournalPath(program.DataPath, program.LeagueFileName));
    } else {
        AbandonLeagueSave();
    }
    kit::Svc().SetBusyCursor(false);
    return ReportedProgramErrors() == reportedBefore;
}

void CreateEmptyLeagueFiles() {
    WriteTraceLine("CreateEmptyLeagueFiles");
    kit::Svc().SetBusyCursor(true);
    // A new league starts on sport 1, read from the sports file, so that its setup file names a sport that exists
    // and the sport record is never rewritten from words that were never read.
    if (league.LeagueSport < 1 || league.SportTerms[0].empty()) {
        league.LeagueSport = 1;
        ReadSportRecord(league.LeagueSport);
    }
    if (league.SportCount < 1) league.SportCount = 1;
    league.WeeksProcessed = league.StartWeek - 1;
    league.NameCount = 1;
    league.NameTable[0] = FixedText("?", 20);
    WriteNameFile();
    // The new league is not split, whatever the open league's sessions were: with the old starts kept, weeks past
    // them would count as sessions the league does not have, and the split-season form would show them.
    league.SessionCount = 1;
    league.CurrentSession = 1;
    ResetSessionStarts();
    for (int week = 1; week <= MaxWeek; ++week) league.WeekDates[week] = std::string(8, ' ');
    league.TeamCount = 1;
    WriteRosterFile();
    league.PairsPerWeek = 1;
    WriteScheduleWeek(1);
    league.BulletinText = " ";
    WriteBulletinFile();
    league.LeagueName = "NEW";
    // The officers and brackets of the league open before belong to its names: the new league has none yet.
    ResetOfficers();
    ClearBracketTable();
    // Start-up leaves the standing sheet options all 0, which would print a new league's sheet as a bare header.
    ApplyStandingSheetDefaults();
    WriteSetupFile();
    StartAwardLog();
    kit::Svc().SetBusyCursor(false);
}
