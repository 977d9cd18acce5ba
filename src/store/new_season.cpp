// The New Season command. The open league is saved first and its record files copied to the new name (not the
// bracket file: the new season has no brackets); the new league's statistics, score records, award log and
// setup are then written under the new name, and the old league is read back from its own files.
#include "store/new_season.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "base/error_box.h"
#include "base/trace.h"
#include "kit/services.h"
#include "kit/text_encoding.h"
#include "store/award_log.h"
#include "store/backup.h"
#include "store/bracket_file.h"
#include "store/chosen_file.h"
#include "store/file_manager.h"
#include "store/league.h"
#include "store/league_file_path.h"
#include "store/league_files.h"
#include "store/league_helpers.h"
#include "store/score_file.h"
#include "store/statistics_file.h"

namespace fs = std::filesystem;

namespace {

// The Save As dialog until the user names a league other than the open one; false when cancelled. The open
// league's own name is refused below, so the dialog takes it without asking whether to replace it.
bool ChooseNewLeague(std::string& folder, std::string& name) {
    const kit::DateTime now = kit::Svc().Now();
    kit::Svc().Randomize(static_cast<unsigned>(now.Hour * 3600 + now.Minute * 60 + now.Second));
    for (;;) {
        const std::string chosen = kit::Svc().SaveFileDialog(SaveAsDialogRequest(OpenLeagueName::TakenUnasked));
        if (chosen.empty()) return false;
        SplitChosenPath(chosen, folder, name);
        // The new season must not overwrite the league it is made from.
        if (!name.empty() && !SameLeagueFile(folder, name, program.DataPath, program.LeagueFileName)) return true;
        kit::Svc().MessageBox("You must select a file name for the new league.", "TRY AGAIN",
                              kit::MbOk | kit::MbTaskModal);
    }
}

std::string UpperPrefix(const std::string& text, std::size_t length) {
    std::string prefix = text.substr(0, std::min(length, text.size()));
    for (char& c : prefix)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return prefix;
}

// Drops every substitute (all = true) or only the placeholders SUBSTITUTE n and *VACANCY n, keeping the order
// of the others and releasing the dropped records.
void CleanUpSubstitutes(bool all) {
    std::vector<int> kept;
    const int subCount = std::clamp(league.SubCount, 0, MaxSubNumber);
    for (int sub = 1; sub <= subCount; ++sub) {
        const int index = league.SubList[sub];
        const std::string& name = index >= 0 && index <= MaxNameIndex ? league.NameTable[index] : std::string();
        const bool drop = all || UpperPrefix(name, 10) == "SUBSTITUTE" || BeginsWithVacancy(name);
        if (!drop) {
            kept.push_back(index);
            continue;
        }
        if (index >= 0 && index <= MaxNameIndex) league.NameTable[index] = FixedText("?", 20);
        league.NameCount -= 1;
    }
    for (int sub = 1; sub <= subCount; ++sub)
        league.SubList[sub] = sub <= static_cast<int>(kept.size()) ? kept[sub - 1] : 0;
    league.SubCount = static_cast<int>(kept.size());
}

}  // namespace

void StartNewSeason() {
    WriteTraceLine("StartNewSeason");
    if (!IsLeagueOpen()) return;
    const std::string question =
        std::string("The complete setup of the current league will be copied to create data files for a new league.") +
        CrLf + CrLf + "This can save you a lot of time in creating data files for your next season." + CrLf + CrLf +
        "Are you sure you want to do this?";
    if (kit::Svc().MessageBox(question, "FRESH START FOR A NEW LEAGUE?", kit::MbYesNo | kit::MbIconExclamation) !=
        kit::IdYes)
        return;

    const std::string oldFolder = program.DataPath;
    const std::string oldName = program.LeagueFileName;
    if (program.AutoBackUp != 0) BackupLeague(league.WeeksProcessed);

    std::string newFolder;
    std::string newName;
    if (!ChooseNewLeague(newFolder, newName)) return;

    // The old league is read back from its files at the end, so its unsaved changes must reach them first.
    SaveAllLeagueFiles();
    kit::Svc().SetBusyCursor(true);
    int lastFailure = 0;
    for (const char* extension : {".DT4", ".DT5", ".DT7", ".DT2"}) {
        const int failure = CopyLeagueFile(oldFolder, oldName + extension, newFolder, newName + extension);
        if (failure != 0) lastFailure = failure;
    }
    // A bracket file left by a league that had the new name would come back with the new league.
    std::error_code ignored;
    fs::remove(FindFile(newFolder, newName + ".DT8"), ignored);
    kit::Svc().SetBusyCursor(false);
    if (lastFailure != 0) ShowProgramError(lastFailure, "(E03) File Manager");

    // The league is saved under the new name first, as Save As saves it: a folder that cannot be written is found
    // here, with one box, before a record of every week is written, and the command stops with the old league open
    // as it was.
    program.DataPath = newFolder;
    program.LeagueFileName = newName;
    const bool saved = SaveAllLeagueFiles();
    program.DataPath = oldFolder;
    program.LeagueFileName = oldName;
    if (!saved) {
        kit::Svc().MessageBox("The files of the new league " + kit::PathForText(newName) + " could not be written in " +
                                  kit::PathForText(newFolder) + "." + CrLf + CrLf + kit::PathForText(oldName) +
                                  " is still open, as it was.",
                              "FILES NOT CREATED", kit::MbOk | kit::MbIconExclamation | kit::MbTaskModal);
        return;
    }

    kit::Svc().SetBusyCursor(true);
    league.WeeksProcessed = 0;
    league.StartWeek = 1;
    league.CurrentSession = 1;

    // Each session's statistics start again from the averages, handicaps and sexes they ended with.
    const int sessions = std::clamp(league.SessionCount, 1, MaxSession);
    for (int session = 1; session <= sessions; ++session) {
        program.DataPath = oldFolder;
        program.LeagueFileName = oldName;
        ReadSessionStatistics(session);
        const int names = StoredStatRowCount();
        for (int index = 0; index < names; ++index) {
            StatRow& row = league.StatTable[index];
            const float average = row[StatCurrentAverage];
            const float handicap = row[StatHandicap];
            const float sex = row[StatSexOrPosition];
            for (int column = 0; column < MaxStatColumn; ++column) row[column] = 0;
            row[StatStartingAverage] = average;
            row[StatCurrentAverage] = average;
            row[StatHandicap] = handicap;
            row[StatSexOrPosition] = sex;
            // The new league has one class, and every name in use starts in it as class 1 ("A"): 0 is no class,
            // which the rosters would print as "@" and the statistics editor refuses.
            if (!IsNameRecordFree(index)) row[StatClassification] = 1;
        }
        program.DataPath = newFolder;
        program.LeagueFileName = newName;
        WriteSessionStatistics(session);
    }

    league.BulletinText.clear();

    // Every week starts with the roster's players in roster order, each with the handicap carried over.
    PlayerWeekRecord& record = league.ScoreRecord;
    record.WeekPoints = 0;
    record.IncompleteGames = 0;
    record.PlayerType = PlayerRegular;
    record.ForfeitFlag = 0;
    record.GameScores.fill(0);
    record.ExtraStatValues.fill(0);
    const int lastSlot = std::clamp(league.TeamSlotCount, 0, MaxTeamNumber);
    const int lineup = std::clamp(league.PlayersPerWeek, 0, MaxRosterSlot);
    for (int team = 1; team <= lastSlot; ++team) {
        if (!IsTeamSlotActive(team)) continue;
        for (int position = 1; position <= lineup; ++position) {
            const int player = league.RosterTable[team][position];
            record.WeekHandicap =
                player >= 0 && player <= MaxNameIndex ? static_cast<int>(league.StatTable[player][StatHandicap]) : 0;
            for (int week = 1; week <= MaxWeek; ++week) WriteScoreRecord(week, team, position, player);
        }
    }

    league.ClassCount = 1;
    league.ClassEnds[0] = league.GameParameters[0];
    for (int i = 1; i <= MaxSession; ++i) league.ClassEnds[i] = 0;
    for (int week = 1; week <= MaxWeek; ++week) league.WeekDates[week] = std::string(8, ' ');
    kit::Svc().SetBusyCursor(false);

    int answer = kit::Svc().MessageBox(
        "Do you want to clean up the list of substitutes by dropping them ALL from the new league?",
        "EMPTY THE SUB LIST", kit::MbYesNo | kit::MbIconQuestion | kit::MbTaskModal);
    bool all = answer == kit::IdYes;
    if (!all) {
        answer = kit::Svc().MessageBox(
            "Do you want to clean up and compact the list of substitutes by dropping only subs with the name "
            "'SUBSTITUTE' or 'VACANCY'?",
            "CLEAN UP THE SUB LIST", kit::MbYesNo | kit::MbIconQuestion | kit::MbTaskModal);
    }
    kit::Svc().SetBusyCursor(true);
    if (answer == kit::IdYes && league.SubCount > 0) CleanUpSubstitutes(all);

    StartAwardLog(league.WeeksProcessed + 1);
    ClearBracketTable();
    SaveAllLeagueFiles();
    kit::Svc().SetBusyCursor(false);
    kit::Svc().MessageBox(
        "Your new league files have been created. Select Open from the File menu to open your new files.",
        "FILES CREATED", kit::MbOk | kit::MbTaskModal | kit::MbSetForeground);

    program.DataPath = oldFolder;
    program.LeagueFileName = oldName;
    OpenLeague();
}
