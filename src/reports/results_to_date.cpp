// The team and bowler results-to-date reports.
#include "reports/results_to_date.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "kit/cursor_and_message.h"
#include "kit/services.h"
#include "reports/report_common.h"
#include "reports/report_engine.h"
#include "reports/report_form_state.h"
#include "reports/report_sessions.h"
#include "reports/report_text.h"
#include "store/league.h"
#include "store/league_helpers.h"
#include "store/league_record_files.h"
#include "store/schedule_file.h"
#include "store/score_file.h"

namespace {

constexpr int RowWidth = 80;
constexpr int TeamWidth = 84;
constexpr int TeamRowTemplate = 83;
constexpr int CategoryTeams = 2;

// What a generator and its page header share.
struct ToDateReport {
    int session = 0;
    std::string subjectName;
    std::string playerName;
    std::string opponent;
};
ToDateReport current;

int GamesInSeries() {
    return std::clamp(static_cast<int>(league.GamesPerSeries), 0, 12);
}

int Positions() {
    return std::clamp(static_cast<int>(league.PlayersPerWeek), 0, MaxRosterSlot);
}

int FirstWeek() {
    return std::max(static_cast<int>(league.StartWeek), 1);
}

int LastWeek() {
    return std::min(static_cast<int>(league.WeeksProcessed), MaxWeek);
}

std::string Upper(int term) {
    return UpperCaseText(league.SportTerms[static_cast<std::size_t>(term)]);
}

// "PINS" padded (or cut) to the width.
std::string PinHeading(int width) {
    return FixedText(Upper(6) + "S", width);
}

std::string CurrentSessionText() {
    return " -- CURRENT SESSION IS" + NumberTextWithBlank(league.CurrentSession) + " OF" +
           NumberTextWithBlank(league.SessionCount);
}

// A week where the running totals restart: one that starts a session resetting the statistics (marked "#"), or
// the first week of the season.
bool IsResetWeek(int week) {
    return IsStatResetWeek(week) || week == league.StartWeek;
}

// True when the session block follows the week: its last processed week, or the last week of a session after
// which the next one resets the statistics, when that session is chosen in the SESSION list.
bool SessionBlockFollows(int week, const std::vector<int32_t>& sessions) {
    const int session = SessionOfWeek(week);
    const int next = session < MaxSession ? league.SessionStart[static_cast<std::size_t>(session)] : 0;
    const bool closes = week == league.WeeksProcessed || (session < MaxSession && week == std::abs(next + 1));
    return closes && std::find(sessions.begin(), sessions.end(), session) != sessions.end();
}

// The week computation's points lost for points won by a name in a week (position 0: a team row).
float WeekPointsLost(float won, int name, int position) {
    return WithStatRow(name, StatRow{}, [&] {
        AddPointsWonLost(won, name, position);
        return league.StatTable[static_cast<std::size_t>(name)][StatPointsLost];
    });
}

std::vector<std::string> SessionSummaryLines() {
    const std::string& margin = reportEngine.MarginText;
    return {margin + "SUMMARY STATISTICS FOR SESSION" + NumberTextWithBlank(current.session),
            margin + std::string(35, '-')};
}

using ToDateLine = void (*)(const std::string&, int, int);

// The heading of a session block through the report's line routine: on a page that begins with it, or that a line
// of it fills, the page header (its flag set) ends with the whole heading.
void PrintSessionHeading(ToDateLine line) {
    for (const std::string& text : SessionSummaryLines()) {
        if (reportEngine.ReportLineCount == 0) {
            line("", 0, 1);
            return;
        }
        line(text, 0, 1);
    }
}

// The session block's statistic rows of a name: columns 0..13 and the extra statistics, the points won with the
// Peterson points of the category.
void PrintStatisticRows(int name, const StatRow& row, int category, ToDateLine line) {
    const int decimals = ReportDecimalDigits();
    const int extra = std::clamp(static_cast<int>(league.ExtraStatCount), 0, 10);
    const int offset = reportEngine.MarginWidth;
    for (int c = 0; c < StatFirstExtra + extra; ++c) {
        if (c > 13 && c < StatFirstExtra) continue;
        float value = row[static_cast<std::size_t>(c)];
        if (c == StatPointsWon) value += WithStatRow(name, row, [&] { return ComputePetersonPoints(name, category); });
        std::string text(RowWidth, ' ');
        PlaceFieldRight(text, offset, 8, FormatDecimals(value, decimals));
        PlaceField(text, offset, 11, ReportAwardLabel(c));
        line(text, 0, 1);
    }
}

// Running figures of a team through a season.
struct TeamTotals {
    long pins = 0;
    long games = 0;
    float won = 0;
    float lost = 0;
};

// One week of a team: its positions summed by game, the marks, and the rows printed.
void PrintTeamWeek(int week, int team, int teamName, TeamTotals& totals) {
    const int games = GamesInSeries();
    std::array<long, 13> scratch{};
    std::array<long, 13> handicap{};
    std::array<bool, 13> incomplete{};
    bool unearned = false;
    bool forfeit = false;
    for (int p = 1; p <= Positions(); ++p) {
        int name = 0;
        ReadScoreRecord(week, team, p, name);
        const PlayerWeekRecord& r = league.ScoreRecord;
        if (r.PlayerType == PlayerVacancy || r.PlayerType == PlayerRegularAbsent) unearned = true;
        const bool counted = r.PlayerType < 3 + league.CreditUnearnedPins;
        for (int g = 0; g < games; ++g) {
            if ((r.IncompleteGames >> g) & 1) incomplete[static_cast<std::size_t>(g)] = true;
            scratch[static_cast<std::size_t>(g)] += r.GameScores[g];
            scratch[12] += r.GameScores[g];
            if (counted) totals.pins += r.GameScores[g];
            if (r.ForfeitFlag == 0) handicap[static_cast<std::size_t>(g)] += r.WeekHandicap;
        }
        if (counted) totals.games += games;
        forfeit = r.ForfeitFlag != 0;
    }
    const int active = std::clamp(CountActiveTeams(team), 0, MaxTeamNumber);
    handicap[12] = forfeit ? 0 : static_cast<long>(league.TeamWeekHandicap[static_cast<std::size_t>(active)]) * games;
    const float won = league.TeamWeekPoints[static_cast<std::size_t>(active)];
    const float lost = WeekPointsLost(won, teamName, 0);
    totals.won += won;
    totals.lost += lost;

    const auto number = [](long value, int width) { return FormatNumberRight(static_cast<float>(value), width); };
    const int offset = reportEngine.FittedMarginWidth;
    for (int g = 0; g < games; ++g) {
        const std::size_t i = static_cast<std::size_t>(g);
        std::string row = BuildBlankLineTemplate(TeamRowTemplate);
        if (g == 0) {
            PlaceField(row, offset, 1, number(week, 2));
            if (IsStatResetWeek(week)) PlaceField(row, offset, 3, "#");
            PlaceField(row, offset, 4, current.opponent);
            PlaceFieldRight(row, offset, 28, FormatDecimals(won, 1));
            PlaceFieldRight(row, offset, 33, FormatDecimals(lost, 1));
        }
        PlaceField(row, offset, 34, number(g + 1, 5));
        PlaceField(row, offset, 39, number(scratch[i], 5));
        if (incomplete[i]) PlaceField(row, offset, 39, "*");
        PlaceField(row, offset, 44, number(handicap[i], 5));
        PlaceField(row, offset, 49, number(scratch[i] + handicap[i], 5));
        if (g == 0) {
            PlaceField(row, offset, 55, number(totals.pins, 5));
            if (unearned) PlaceField(row, offset, 60, "$");
            PlaceField(row, offset, 61, number(totals.games, 3));
            PlaceFieldRight(row, offset, 70, FormatDecimals(totals.won, 1));
            PlaceFieldRight(row, offset, 77, FormatDecimals(totals.lost, 1));
        }
        PrintTeamToDateLine(row, 0, 0);
    }
    std::string sum = BuildBlankLineTemplate(TeamRowTemplate);
    PlaceField(sum, offset, 36, "SUM");
    PlaceField(sum, offset, 39, number(scratch[12], 5));
    PlaceField(sum, offset, 44, number(handicap[12], 5));
    PlaceField(sum, offset, 49, number(scratch[12] + handicap[12], 5));
    PrintTeamToDateLine(sum, 1, 0);
}

// Where each name first stands in a week's lineups (active teams in slot order, positions in order): the record
// a bowler's week is read from. Built once per week for the whole run.
class FirstRecordIndex {
public:
    struct Place {
        int team = 0;
        int position = 0;
    };
    const Place& Of(int week, int name) {
        std::vector<Place>& places = m_weeks[static_cast<std::size_t>(week)];
        if (places.empty()) {
            places.resize(MaxNameIndex + 1);
            for (int team = 1; team <= std::clamp(static_cast<int>(league.TeamSlotCount), 0, MaxTeamNumber); ++team) {
                if (IsTeamSlotActive(team) == 0) continue;
                for (int p = 1; p <= Positions(); ++p) {
                    int found = -1;
                    ReadScoreRecord(week, team, p, found);
                    if (found >= 0 && found <= MaxNameIndex && places[static_cast<std::size_t>(found)].team == 0)
                        places[static_cast<std::size_t>(found)] = {team, p};
                }
            }
        }
        return places[static_cast<std::size_t>(std::clamp(name, 0, MaxNameIndex))];
    }

private:
    std::array<std::vector<Place>, MaxWeek + 1> m_weeks;
};

// Running figures of a bowler through a session: by game (0..GamesPerSeries-1) and for the series (12).
struct PlayerTotals {
    std::array<long, 13> pins{};
    std::array<long, 13> games{};
    float won = 0;
    float lost = 0;
};

const char* PlayerTypeNote(int type) {
    switch (type) {
        case PlayerVacancy:
            return "VACANT";
        case PlayerRegularAbsent:
            return "ABSENT";
        case PlayerForfeit:
            return "FORFEIT";
        default:
            return "";
    }
}

// One week of a bowler from the record in hand.
void PrintPlayerWeek(int week, int name, int position, const StatRow& stats, PlayerTotals& totals) {
    const PlayerWeekRecord& r = league.ScoreRecord;
    const int games = GamesInSeries();
    long series = 0;
    if (r.PlayerType < 3) {
        totals.won += r.WeekPoints;
        totals.lost += WeekPointsLost(r.WeekPoints, name, position);
        for (int g = 0; g < games; ++g) {
            series += r.GameScores[g];
            if ((r.IncompleteGames >> g) & 1) continue;
            for (std::size_t i : {static_cast<std::size_t>(g), std::size_t{12}}) {
                totals.pins[i] += r.GameScores[g];
                ++totals.games[i];
            }
        }
    }
    float average = 0;
    if (totals.games[12] > 0) {
        if (totals.games[12] < league.GamesToEstablish[static_cast<std::size_t>(name)])
            average = stats[StatStartingAverage];
        else
            average = RoundAverage(static_cast<float>(totals.pins[12]) / static_cast<float>(totals.games[12]));
    }
    const int sex = std::clamp(static_cast<int>(stats[StatSexOrPosition]), 0, 1);
    const int handicap = totals.games[12] > 0 ? ComputeHandicap(static_cast<int>(average), sex) : r.WeekHandicap;

    const auto number = [](long value, int width) { return FormatNumberRight(static_cast<float>(value), width); };
    const int offset = reportEngine.MarginWidth;
    for (int g = 0; g < games; ++g) {
        std::string row(RowWidth, ' ');
        if (g == 0) {
            PlaceField(row, offset, 1, number(week, 2));
            if (IsStatResetWeek(week)) PlaceField(row, offset, 3, "#");
        }
        PlaceField(row, offset, 4, number(g + 1, 4));
        if ((r.IncompleteGames >> g) & 1) PlaceField(row, offset, 8, "*");
        PlaceField(row, offset, 9, number(r.GameScores[g], 4));
        if (g == 0) {
            PlaceField(row, offset, 14, number(series, 4));
            PlaceField(row, offset, 19, number(totals.pins[12], 5));
            PlaceField(row, offset, 25, number(totals.games[12], 3));
            PlaceFieldRight(row, offset, 33, FormatDecimals(average, 1));
            PlaceField(row, offset, 35, number(handicap, 3));
            PlaceFieldRight(row, offset, 44, FormatDecimals(totals.won, 1));
            PlaceFieldRight(row, offset, 51, FormatDecimals(totals.lost, 1));
            PlaceField(row, offset, 53, PlayerTypeNote(r.PlayerType));
        }
        PrintPlayerToDateLine(row, 0, 0);
    }
}

// The bowler's session block: the session's average of each game from earned pins, then the statistics.
void PrintPlayerSessionBlock(int name, const StatRow& stats, const PlayerTotals& totals) {
    const int games = GamesInSeries();
    const int offset = reportEngine.MarginWidth;
    for (int g = 0; g < games; ++g) {
        const std::size_t i = static_cast<std::size_t>(g);
        std::string row(RowWidth, ' ');
        if (g == 0) {
            PlaceField(row, offset, 1, "AVG");
            PlaceField(row, offset, 53, "EARNED ONLY");
        }
        if (g == 1) PlaceField(row, offset, 53, "SESSION" + NumberTextWithBlank(current.session));
        PlaceField(row, offset, 4, FormatNumberRight(static_cast<float>(g + 1), 4));
        const long whole = totals.games[i] > 0 ? totals.pins[i] / totals.games[i] : 0;
        PlaceField(row, offset, 9, FormatNumberRight(static_cast<float>(whole), 4));
        PrintPlayerToDateLine(row, g == games - 1 ? 1 : 0, 0);
    }
    PrintSessionHeading(PrintPlayerToDateLine);
    const int sex = std::clamp(static_cast<int>(stats[StatSexOrPosition]), 0, 1);
    PrintStatisticRows(name, stats, sex, PrintPlayerToDateLine);
}

}  // namespace

void PrintSessionSummary() {
    for (const std::string& line : SessionSummaryLines()) PrintReportLine(line);
}

namespace {

// The team report's line routine with the width the text is printed at: the session block's heading is laid out
// at the width of page headers, every other line at the report's.
void PrintTeamLine(const std::string& text, int blankLines, int flag, int width) {
    ReportEngine& e = reportEngine;
    FitPrinterFont(width);
    PrintLineUnderHeader(text, blankLines, [&] {
        const std::string title = "PAGE" + NumberTextWithBlank(e.ReportPageCount) + " -- RECORD TO DATE FOR " +
                                  TrimBlanks(current.subjectName) + " -- " + ReportDateText();
        const std::string leagueLine = "LEAGUE: " + league.LeagueName + CurrentSessionText();
        const std::string legend =
            "# = STATS RESET THIS WEEK; * = UN" + Upper(2) + " " + Upper(9) + "S; $ = UNEARNED " + Upper(6) + "S";
        FitPrinterFont(WidthForTexts(e.HeaderWidth, {title, leagueLine, legend}));
        PrintBlankLines(program.PrintToPrinter == 1 ? 3 : 1);
        PrintReportLine(e.MarginText + title);
        PrintBlankLines(1);
        PrintReportLine(e.MarginText + leagueLine);
        PrintReportLine(e.MarginText + legend);
        PrintBlankLines(1);
        if (flag != 0)
            PrintSessionSummary();
        else {
            FitPrinterFont(TeamWidth);
            const std::string& margin = e.FittedMarginText;
            PrintReportLine(margin + std::string(24, ' ') + "THIS WEEK" + std::string(21, ' ') +
                            "----- FOR SESSION -----");
            PrintReportLine(margin + "WK OPPONENT             WON  LOST GAME " + PinHeading(4) + "+HDCP= SUM " +
                            PinHeading(5) + " GMS  WON    LOST");
            PrintReportLine(margin + "-- -------------------- ---- ---- ---- ---- ---- ---- ----- --- ------ ------");
        }
        FitPrinterFont(width);
    });
}

void PrintTeamSessionHeadingLine(const std::string& text, int blankLines, int flag) {
    PrintTeamLine(text, blankLines, flag, reportEngine.HeaderWidth);
}

}  // namespace

void PrintTeamToDateLine(const std::string& text, int blankLines, int flag) {
    PrintTeamLine(text, blankLines, flag, reportEngine.ReportWidth);
}

void PrintPlayerToDateLine(const std::string& text, int blankLines, int flag) {
    PrintLineUnderHeader(text, blankLines, [&] {
        ReportEngine& e = reportEngine;
        std::string subject = TrimBlanks(current.playerName);
        if (reportForm.IncludeTeamName == 1) subject += " (" + TrimBlanks(current.subjectName) + ")";
        const std::string title = "PAGE" + NumberTextWithBlank(e.ReportPageCount) + " - RECORD TO DATE - " + subject +
                                  " - " + ReportDateText();
        const std::string leagueLine = "LEAGUE: " + TrimTrailingBlanks(league.LeagueName) + CurrentSessionText();
        const std::string legend = "# = STATISTICS RESET THIS WEEK -- * = UN" + Upper(2) + " " + Upper(9) + "S";
        // The header is printed in the report's font: a subject's long name widens it.
        WidenReportFor({title, leagueLine, legend});
        PrintBlankLines(program.PrintToPrinter == 1 ? 3 : 1);
        PrintReportLine(e.MarginText + title);
        PrintBlankLines(1);
        PrintReportLine(e.MarginText + leagueLine);
        PrintReportLine(e.MarginText + legend);
        PrintBlankLines(1);
        if (flag != 0)
            PrintSessionSummary();
        else {
            PrintReportLine(e.MarginText + std::string(18, ' ') + "---------- FOR SESSION ----------");
            PrintReportLine(e.MarginText + "WK GAME " + PinHeading(4) + " SRS. " + PinHeading(5) +
                            " GMS  AVG  HCP  WON    LOST  NOTE");
            PrintReportLine(e.MarginText + "-- ---- ---- ---- ----- --- ----- --- ------ ------ -----------");
        }
    });
}

void PrintTeamResultsToDate() {
    const ReportGeneratorRun run(0, TeamWidth, true);
    current.session = league.CurrentSession;
    // Hundreds of schedule and score records in a row: the files stay open for the run.
    const KeptRecordFiles keptFiles;
    SessionStatCopies statistics;
    const std::vector<int32_t> sessions = SelectedReportValues(ReportSessionList);
    const std::vector<ReportListItem>& items = reportForm.Lists[ReportTeamList];
    TeamTotals totals;
    for (std::size_t k = 1; k < items.size(); ++k) {
        if (!items[k].Selected || ReportOutputStopped()) continue;
        current.subjectName = items[k].Text;
        int teamName = 0;
        int team = -1;
        int slot = 0;
        FindPlayerByName(FixedText(items[k].Text, 20), teamName, team, slot);
        if (team < 1 || team > MaxTeamNumber) continue;
        StartNewPage();
        // The session of the team's last week in the pairings: a session's block follows its last week when the
        // team bowled in the session, a bye that week or not.
        int scheduledSession = 0;
        for (int week = FirstWeek(); week <= LastWeek(); ++week) {
            ReadScheduleWeek(week);
            current.session = SessionOfWeek(week);
            const StatTableType& table = statistics.Table(current.session);
            if (IsResetWeek(week)) totals = TeamTotals{};
            if (IsTeamScheduled(team) != 0) {
                scheduledSession = current.session;
                current.opponent = GetOpponentName(team);
                PrintTeamWeek(week, team, teamName, totals);
            }
            if (scheduledSession != current.session || !SessionBlockFollows(week, sessions)) continue;
            PrintSessionHeading(PrintTeamSessionHeadingLine);
            PrintStatisticRows(teamName, table[static_cast<std::size_t>(teamName)], CategoryTeams, PrintTeamToDateLine);
            if (week != league.WeeksProcessed) {
                StartNewPage();
                PrintTeamToDateLine("", 0, 0);
            }
        }
        kit::Svc().SetProgress(static_cast<int>(k * 100 / items.size()));
    }
}

void PrintPlayerResultsToDate() {
    const ReportGeneratorRun run(0, reportEngine.HeaderWidth, false);
    current.session = league.CurrentSession;
    const KeptRecordFiles keptFiles;
    SessionStatCopies statistics;
    FirstRecordIndex records;
    const RosterNames rosterNames;
    const std::vector<int32_t> sessions = SelectedReportValues(ReportSessionList);
    for (const ReportListItem& item : reportForm.Lists[ReportPlayerList]) {
        if (!item.Selected || ReportOutputStopped()) continue;
        int name = -1;
        int team = -1;
        int slot = 0;
        rosterNames.Find(FixedText(item.Text, 20), name, team, slot);
        if (name < 0 || name > MaxNameIndex) continue;
        current.subjectName = TeamLabelOfTeam(team);
        current.playerName = ReportNameText(name);
        if (TrimTrailingBlanks(current.playerName) == "?" || current.playerName.starts_with("*VACANCY")) continue;
        StartNewPage();
        // A header widened for the player before is not this player's.
        if (reportEngine.ReportWidth != reportEngine.HeaderWidth) {
            reportEngine.ReportWidth = reportEngine.HeaderWidth;
            FitPrinterFont(reportEngine.ReportWidth);
        }
        PlayerTotals totals;
        // The session of the bowler's last week with a record: a session's block follows its last week when the
        // bowler has a record in the session, bowled that week or not.
        int recordSession = 0;
        for (int week = FirstWeek(); week <= LastWeek(); ++week) {
            current.session = SessionOfWeek(week);
            const StatRow& stats = statistics.Table(current.session)[static_cast<std::size_t>(name)];
            if (IsResetWeek(week)) totals = PlayerTotals{};
            const FirstRecordIndex::Place& place = records.Of(week, name);
            if (place.team != 0) {
                recordSession = current.session;
                int found = 0;
                ReadScoreRecord(week, place.team, place.position, found);
                PrintPlayerWeek(week, name, place.position, stats, totals);
            }
            if (recordSession != current.session || !SessionBlockFollows(week, sessions)) continue;
            PrintPlayerSessionBlock(name, stats, totals);
            if (week != league.WeeksProcessed) {
                StartNewPage();
                PrintPlayerToDateLine("", 0, 0);
            }
        }
    }
}

void RegisterResultsToDateGenerators() {
    RegisterReportGenerator(5, PrintTeamResultsToDate);
    RegisterReportGenerator(12, PrintPlayerResultsToDate);
}
