// Comma-separated exports. The final averages use the write-statement form of the league's text files; the
// raw scores are plain ", "-separated lines. Both are written whole to a temporary file and renamed into place.
#include "store/exports.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <vector>

#include "base/error_box.h"
#include "base/trace.h"
#include "kit/cursor_and_message.h"
#include "kit/services.h"
#include "kit/text_encoding.h"
#include "store/league.h"
#include "store/league_helpers.h"
#include "store/schedule_file.h"
#include "store/score_file.h"
#include "store/sports_file.h"
#include "store/statistics_file.h"
#include "store/text_codec.h"
#include "store/whole_file.h"

namespace {

// A name field of the raw scores: commas become blanks, then the blanks around it go.
std::string RawField(std::string text) {
    // Turning commas into blanks keeps a name in one column. It comes before the trim so that a
    // comma at either end goes too: ",Smith," becomes "Smith", while "Smith,Al" becomes "Smith
    // Al".
    std::replace(text.begin(), text.end(), ',', ' ');
    return TrimBlanks(text);
}

// The names of the final averages, in listing order.
std::vector<int> FinalAverageNames(int kind) {
    std::vector<int> names;
    // The stored counts are held to the table limits, so a count that is too large can't send the
    // loops past MaxTeamNumber or MaxRosterSlot, and a negative one lists nobody.
    const int lastSlot = std::min(league.TeamSlotCount, MaxTeamNumber);
    const int players = std::clamp(league.PlayersPerTeam, 0, MaxRosterSlot);
    for (int team = 1; team <= lastSlot; ++team) {
        if (!IsTeamSlotActive(team)) continue;
        if (kind == AveragesTeams) {
            // Column 0 of a roster row holds the index of the team's own name; the players start
            // at column 1.
            names.push_back(league.RosterTable[team][0]);
        } else {
            for (int position = 1; position <= players; ++position) names.push_back(league.RosterTable[team][position]);
        }
    }
    // Substitutes follow the players of all the teams. Nothing removes duplicates, so a name on
    // both a roster and the substitute list is exported twice.
    if (kind == AveragesPlayersAndSubs)
        for (int sub = 1; sub <= std::min(league.SubCount, MaxSubNumber); ++sub) names.push_back(league.SubList[sub]);
    // The indices are not checked here; ExportFinalAverages drops those that fail IsNameIndex.
    return names;
}

const char* PlayerTypeText(int type) {
    static const char* const texts[6] = {"Regular", "Sub", "Rov Sub", "Vacancy", "Absent", "Forfeit"};
    // Type 3 gives "Vacancy"; a type outside 0 to 5 reads as "Regular" instead of indexing past
    // the table.
    return type >= 0 && type <= 5 ? texts[type] : texts[0];
}

void ReportSuccess(const std::string& text) {
    ShowInformation(text, "SUCCESS");
}

}  // namespace

// For kind 0 and a league named "Tuesday" the file is "$1esday.CSV"; a name of two characters or
// fewer leaves just "$1.CSV". Leagues in one folder whose names differ only in the first two
// characters therefore share this file, and the later export replaces the earlier one.
std::string FinalAveragesFilePath(int kind) {
    const std::string& name = program.LeagueFileName;
    return program.DataPath + "$" + std::to_string(kind + 1) + (name.size() > 2 ? name.substr(2) : "") + ".CSV";
}

void ExportFinalAverages(int& kind) {
    WriteTraceLine("ExportFinalAverages");
    const std::string path = FinalAveragesFilePath(kind);
    if (kit::Svc().MessageBox("The file " + kit::PathForText(path) +
                                  " of final averages is about to be created. Are you sure you want to do this?",
                              "EXPORT FINAL AVERAGES",
                              kit::MbYesNo | kit::MbIconExclamation | kit::MbTaskModal) != kit::IdYes)
        return;
    std::string code = "BFJ-00";
    // Cancelling this box doesn't stop the export: like an empty answer, it only changes the code
    // that is written.
    if (!kit::Svc().InputBox("The league code assigned to your league", "LEAGUE CODE", code) || code.empty())
        code = "Not Applicable";

    kit::Svc().SetBusyCursor(true);
    // Slot 2 is the secretary, by the order of titles in ResetOfficers.
    const Officer& secretary = league.OfficerTable[2];
    // An officer who isn't linked to a name has no phone entry to look up, so twelve blanks keep
    // the field at its usual width.
    const std::string phone =
        IsNameIndex(secretary.NameIndex) ? FixedText(league.PhoneTable[secretary.NameIndex], 12) : std::string(12, ' ');
    // The export is built in memory, and nothing reaches the disk until ReplaceWholeFile.
    TextWriter out;
    // Pads the heading lines to the four columns of the table below: one text and three blanks, or
    // four blanks for the empty line.
    const auto blanks = [&out](int count) {
        for (int i = 0; i < count; ++i) out.Text(" ", '\'');
    };
    out.Text("League Code: " + code, '\'');
    blanks(3);
    out.EndLine();
    out.Text("Secretary: " + secretary.Name, '\'');
    blanks(3);
    out.EndLine();
    out.Text(ProperCaseSportWord(league.PhoneLabel) + ": " + phone, '\'');
    blanks(3);
    out.EndLine();
    blanks(4);
    out.EndLine();
    out.Text("NAME", '\'');
    out.Text("GAMES " + UpperCaseText(league.SportTerms[2]), '\'');
    out.Text("TOTAL " + UpperCaseText(league.SportTerms[6]) + "S", '\'');
    out.Text("AVERAGE", '\'');
    out.EndLine();
    for (int name : FinalAverageNames(kind)) {
        // A roster position or substitute entry without a valid name is left out, so the tables
        // are never indexed with it.
        if (!IsNameIndex(name)) continue;
        out.Text(FixedText(league.NameTable[name], 20), '_');
        out.Single(league.StatTable[name][StatGamesPlayed]);
        out.Single(league.StatTable[name][StatTotalPins]);
        out.Single(league.StatTable[name][StatCurrentAverage]);
        out.EndLine();
    }
    // Gives 0 or a program error number. The busy cursor goes off before either message is shown.
    const int failure = ReplaceWholeFile(path, out.Bytes());
    kit::Svc().SetBusyCursor(false);
    if (failure != 0)
        ShowProgramError(failure, "(E04) final average report");
    else
        ReportSuccess("Created averages file: " + kit::PathForText(path));
}

void ExportRawScores() {
    WriteTraceLine("ExportRawScores");
    const std::string path = program.DataPath + program.LeagueFileName + ".CSV";
    if (kit::Svc().MessageBox(
            "The file " + kit::PathForText(path) + " of the raw scores from week " + std::to_string(league.StartWeek) +
                " to week " + std::to_string(league.WeeksProcessed) +
                " is about to be created. Are you sure you want to do this?",
            "EXPORT RAW SCORES", kit::MbYesNo | kit::MbIconExclamation | kit::MbTaskModal) != kit::IdYes)
        return;

    kit::Svc().SetBusyCursor(true);
    // Games count from 1 but are stored from 0, so MaxGame + 1 games make MaxGame the highest
    // index used.
    const int games = std::clamp(league.GamesPerSeries, 0, MaxGame + 1);
    std::string text = "SESSION, WEEK NO., TEAM NAME, OPPOSING TEAM, " + UpperCaseText(league.SportTerms[4]) +
                       " NAME, CATEGORY, HANDICAP, SESSION AVG, POINTS WON, TYPE";
    // Each game adds two columns to the ten fixed ones, so three games give 16. The loop that
    // writes the scores must add the same pair in the same order.
    for (int game = 1; game <= games; ++game)
        text += ", GAME " + std::to_string(game) + " SCORE, GAME " + std::to_string(game) + " CREDIT";
    text += CrLf;

    // Other sessions are read into a table of their own so the current session's unsaved changes stay.
    const PlayerWeekRecord keptRecord = league.ScoreRecord;
    // A copy of the live statistics, unsaved changes included. It serves the weeks of the current
    // session and is what the league gets back.
    const auto current = std::make_unique<StatTableType>(league.StatTable);
    const auto other = std::make_unique<StatTableType>();
    int loadedSession = league.CurrentSession;
    const int lastSlot = std::min(league.TeamSlotCount, MaxTeamNumber);
    const int positions = std::clamp(league.PlayersPerWeek, 0, league.MaxPlayersPerWeek);
    // The range is held to 1 through MaxWeek. When no week in it has been processed, the file
    // holds only the heading line.
    for (int week = std::max(league.StartWeek, 1); week <= std::min(league.WeeksProcessed, MaxWeek); ++week) {
        const int session = SessionOfWeek(week);
        // Another session is read once, at its first week. If weeks 1 to 10 are session 1 and
        // session 2 is current, week 1 triggers the read, weeks 2 to 10 reuse the table and later
        // weeks use the live copy.
        if (session != league.CurrentSession && session != loadedSession) {
            ReadSessionStatistics(session);
            *other = league.StatTable;
            // ReadSessionStatistics leaves its result in the league's own table, so the live
            // figures go back as soon as that result has been copied.
            league.StatTable = *current;
            loadedSession = session;
        }
        const StatTableType& stats = session == league.CurrentSession ? *current : *other;
        // Must come before the team loop: GetOpponentName is given only a team, so the week it
        // answers for is the one loaded here.
        ReadScheduleWeek(week);
        for (int team = 1; team <= lastSlot; ++team) {
            if (!IsTeamSlotActive(team)) continue;
            const int teamName = league.RosterTable[team][0];
            for (int position = 1; position <= positions; ++position) {
                int name = 0;
                ReadScoreRecord(week, team, position, name);
                // An invalid index becomes 0, which keeps the lookups below in range; the position
                // still gets its line.
                if (!IsNameIndex(name)) name = 0;
                const PlayerWeekRecord& record = league.ScoreRecord;
                // The category is stored among the numeric statistics, so it is rounded and then
                // held to the four entries of CategoryWords: 5 would give entry 3.
                const int category = std::clamp(static_cast<int>(std::nearbyint(stats[name][StatSexOrPosition])), 0, 3);
                std::string line = std::to_string(session) + ", " + std::to_string(week) + ", " +
                                   RawField(IsNameIndex(teamName) ? league.NameTable[teamName] : "") + ", " +
                                   RawField(GetOpponentName(team)) + ", " + RawField(league.NameTable[name]) + ", " +
                                   RawField(league.CategoryWords[category]) + ", " +
                                   std::to_string(record.WeekHandicap) + ", " +
                                   FormatSingle(stats[name][StatCurrentAverage]) + ", " +
                                   FormatSingle(record.WeekPoints) + ", " + PlayerTypeText(record.PlayerType);
                // When unearned pins aren't credited, every game of a vacancy or an absent regular
                // is marked "NO", though its score is still written.
                const bool unearned = league.CreditUnearnedPins == 0 &&
                                      (record.PlayerType == PlayerVacancy || record.PlayerType == PlayerRegularAbsent);
                for (int game = 1; game <= games; ++game) {
                    // Bit 0 stands for game 1: a value of 5 (binary 101) marks games 1 and 3 as
                    // incomplete.
                    const bool incomplete = (record.IncompleteGames >> (game - 1)) & 1;
                    line += ", " + std::to_string(record.GameScores[game - 1]) + ", " +
                            (incomplete || unearned ? "NO" : "Yes");
                }
                // A quote inside a name could make a reader take the following commas as part of a
                // quoted field, so quotes become blanks throughout the line.
                std::replace(line.begin(), line.end(), '"', ' ');
                text += line + CrLf;
            }
        }
    }
    const int failure = ReplaceWholeFile(path, text);
    kit::Svc().SetBusyCursor(false);
    if (failure != 0)
        ShowProgramError(failure, "(E16) scores export");
    else
        ReportSuccess("Created raw scores file: " + kit::PathForText(path));

    // The loop used the league's shared score record and schedule as its work area. They are put
    // back whether or not the write succeeded, with the schedule at the last processed week.
    league.StatTable = *current;
    league.ScoreRecord = keptRecord;
    ReadScheduleWeek(league.WeeksProcessed);
}
