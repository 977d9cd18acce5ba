// The league of the results, rankings and awards report tests: the standing sheet's four teams of two bowlers
// and two substitutes, five of six weeks processed over two sessions (session 2 starts at week 4 and resets the
// statistics), three games a night with scores, substitutes, an absentee, a vacancy, an incomplete game and a
// forfeit in the score file, both sessions' statistics in the statistics file, an award log, and a fixed date.
#pragma once

#include <string>

#include "reports/sheet_league.h"
#include "store/score_file.h"
#include "store/statistics_file.h"
#include "store/whole_file.h"
#include "support/report_to_file.h"

namespace results_league {

struct Entry {
    int name;
    int type;
    int handicap;
    float points;
    int g1, g2, g3;
    int incomplete = 0;
    int strikes = 0;
};

inline void WriteEntry(int week, int team, int position, const Entry& e) {
    PlayerWeekRecord& r = league.ScoreRecord;
    r = {};
    r.WeekHandicap = e.handicap;
    r.WeekPoints = e.points;
    r.PlayerType = e.type;
    r.IncompleteGames = e.incomplete;
    r.GameScores[0] = e.g1;
    r.GameScores[1] = e.g2;
    r.GameScores[2] = e.g3;
    r.ExtraStatValues[0] = e.strikes;
    WriteScoreRecord(week, team, position, e.name);
}

// Bowler j of team t bowls 150 + 10 t + 5 j + 3 week + game pins, but the entries below change a few nights.
inline Entry Regular(int week, int t, int j) {
    const int base = 150 + 10 * t + 5 * j + 3 * week;
    return {sheet_league::Bowler(t, j), PlayerRegular, 20 - 2 * t, j == 1 ? 2.0f : 0.5f, base, base + 7, base - 4, 0,
            (week + t + j) % 5};
}

inline void BuildResultsLeague() {
    using sheet_league::Bowler;
    sheet_league::BuildSheetLeague();
    league.PlayersPerWeek = 2;
    league.WeeksProcessed = 5;
    league.WeekDates[1] = "09-08-26";
    league.WeekDates[2] = "09-15-26";
    league.WeekDates[4] = "        ";
    league.WeekDates[5] = "10-06-26";
    league.CategoryWords = {"Female", "Male", "Team", "Individual"};
    sheet_league::WriteWeek(1, {1, 2, 3, 4}, {2, 1, 3, 0});
    sheet_league::WriteWeek(2, {1, 3, 2, 4}, {3, 0, 3, 0});
    sheet_league::WriteWeek(3, {1, 4, 2, 3}, {2, 1, 3, 0});
    sheet_league::WriteWeek(4, {2, 1, 3, 4}, {1.5f, 2.5f, 3, 0});
    sheet_league::WriteWeek(5, {1, 2, 3, 4}, {0, 3, 2, 1});
    for (int week = 1; week <= 5; ++week)
        for (int t = 1; t <= 4; ++t)
            for (int j = 1; j <= 2; ++j) WriteEntry(week, t, j, Regular(week, t, j));
    // Week 2: SUE SUBB bowls for BOB BAKER, an incomplete second game for CARL CRUZ.
    WriteEntry(2, 1, 2, {51, PlayerSubstitute, 12, 1, 170, 181, 166, 0, 1});
    Entry carl = Regular(2, 2, 1);
    carl.incomplete = 2;
    WriteEntry(2, 2, 1, carl);
    // Week 3: HAL HILL absent, a vacancy for GUS GRAY's place.
    WriteEntry(3, 4, 2, {Bowler(4, 2), PlayerRegularAbsent, 20, 0, 138, 138, 138});
    WriteEntry(3, 4, 1, {Bowler(4, 1), PlayerVacancy, 0, 0, 140, 140, 140});
    // Week 5: team 4 forfeits.
    WriteEntry(5, 4, 1, {Bowler(4, 1), PlayerForfeit, 0, 0, 0, 0, 0});
    WriteEntry(5, 4, 2, {Bowler(4, 2), PlayerForfeit, 0, 0, 0, 0, 0});

    // Session 1 as the sheet league holds it, on file; session 2 (current) with fewer games, in memory and on file.
    league.CurrentSession = 1;
    WriteSessionStatistics(1);
    for (int name = 0; name <= 52; ++name) {
        StatRow& row = league.StatTable[name];
        row[StatGamesPlayed] = row[StatGamesPlayed] > 3 ? 6 : row[StatGamesPlayed];
        row[StatTotalPins] = row[StatCurrentAverage] * row[StatGamesPlayed];
        row[StatPointsWon] /= 2;
        row[StatPointsLost] /= 2;
    }
    league.StatTable[Bowler(3, 1)][StatHighScratchGame] = 225;  // ties with BOB BAKER
    league.CurrentSession = 2;
    WriteSessionStatistics(2);
    ReadScheduleWeek(league.WeeksProcessed);

    const std::string log =
        "Award log from week 1\r\n"
        "ANN ADAMS bowled 234 in week 1.\r\n"
        "CARL CRUZ bowled 268 in week 2.\r\n"
        "ANNE ADAMS bowled 201 in week 5.\r\n"
        "SUE SUBB bowled 199 in week 2.\r\n"
        "ANN ADAMS bowled a 601 series in week 5.\r\n"
        "HAL HILL bowled 300 in week 5.\r\n"
        "CARL CRUZ 222 triple in week 5.\r\n"
        "ANN ADAMS bowled 210 in week 50.\r\n";
    WriteBytes(LeagueFileWritePath(".DT7"), log);
    ResetReportFormState();
}

}  // namespace results_league

class ResultsLeagueTest : public ReportToFile<SheetLeagueTest> {
protected:
    void SetUp() override {
        SheetLeagueTest::SetUp();
        services.Clock = {2026, 10, 9, 14, 30, 0};
        results_league::BuildResultsLeague();
    }

    // Selects the items of the list whose values are given.
    static void Select(int list, std::initializer_list<int> values) {
        for (ReportListItem& item : reportForm.Lists[list]) {
            item.Selected = false;
            for (int v : values)
                if (item.Value == v) item.Selected = true;
        }
    }
};
