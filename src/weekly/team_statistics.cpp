// Team statistics, highs, averages and handicaps shared by bowlers and teams in the week computation.
#include "weekly/team_statistics.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/trace.h"
#include "store/league.h"
#include "store/league_helpers.h"
#include "store/score_file.h"
#include "store/statistics_file.h"
#include "store/team_averages.h"
#include "store/week_arithmetic.h"
#include "weekly/week_work.h"

namespace {

// A bowler's handicap table is the sex; anything else in column 16 is taken as the nearest sex.
int BowlerTableIndex(int name) {
    const int sex = RoundToWhole(league.StatTable[name][StatSexOrPosition]);
    return sex <= 0 ? 0 : 1;
}

}  // namespace

void ProcessTeamWeek(int team, int teamName, int32_t& recordHandicapSum, int32_t& handicapSum, int32_t& oldAverageSum,
                     int32_t& newAverageSum) {
    WriteTraceLine("ProcessTeamWeek");
    const int games = league.GamesPerSeries;
    const int i = CountActiveTeams(team);
    switch (league.HandicapMethod) {
        case 1:
            league.TeamWeekHandicap[i] = 0;
            break;
        case 0:
            league.TeamWeekHandicap[i] = recordHandicapSum;
            break;
        case -1:
            league.TeamWeekHandicap[i] = ComputeHandicap(oldAverageSum, 2);
            break;
        default:  // -2: the weekly results form stored it by the difference method
            break;
    }
    const int32_t weekHandicap = league.TeamWeekHandicap[i];
    auto& row = league.StatTable[teamName];
    row[StatPinsPlusHandicap] += static_cast<float>(weekHandicap * games);
    for (int g = 0; g < games; ++g) {
        league.TeamGameTotals[g][1] += static_cast<float>(weekHandicap);
        UpdateHighGame(league.TeamGameTotals[g][0], league.TeamGameTotals[g][1], teamName);
    }
    league.TeamGameTotals[games][1] += static_cast<float>(weekHandicap * games);
    UpdateHighSeries(teamName, league.TeamGameTotals[games][0], league.TeamGameTotals[games][1]);
    UpdateAverageAndHandicap(team, teamName, handicapSum, newAverageSum);
}

void UpdateHighGame(float scratchGame, float handicapGame, int name) {
    WriteTraceLine("UpdateHighGame");
    auto& row = league.StatTable[name];
    if (scratchGame > row[StatHighScratchGame]) row[StatHighScratchGame] = scratchGame;
    if (handicapGame > row[StatHighHandicapGame]) row[StatHighHandicapGame] = handicapGame;
}

void UpdateHighSeries(int name, float scratchSeries, float handicapSeries) {
    WriteTraceLine("UpdateHighSeries");
    auto& row = league.StatTable[name];
    if (scratchSeries > row[StatHighScratchSeries]) row[StatHighScratchSeries] = scratchSeries;
    if (handicapSeries > row[StatHighHandicapSeries]) row[StatHighHandicapSeries] = handicapSeries;
}

void UpdateAverageAndHandicap(int team, int name, int32_t& handicapSum, int32_t& newAverageSum) {
    WriteTraceLine("UpdateAverageAndHandicap");
    auto& row = league.StatTable[name];
    const int32_t start = RoundToWhole(RoundAverage(row[StatStartingAverage]));
    if (league.GamesToEstablish[name] > row[StatGamesPlayed] || row[StatGamesPlayed] <= 0)
        row[StatCurrentAverage] = static_cast<float>(start);
    else
        row[StatCurrentAverage] = RoundAverage(row[StatTotalPins] / row[StatGamesPlayed]);
    const int32_t current = FloorToWhole(row[StatCurrentAverage]);
    if (name == league.RosterTable[team][0]) {
        SetTeamHandicap(
            row[StatHandicap], [&] { return static_cast<float>(handicapSum); }, [&] { return newAverageSum; });
    } else {
        row[StatHandicap] = static_cast<float>(ComputeHandicap(current, BowlerTableIndex(name)));
    }
    row[StatPercentImproved] = ComputePercentImproved(start, current);
}

void RecalcHandicapHighs(int name, int team, int newHandicap) {
    WriteTraceLine("RecalcHandicapHighs");
    // Reading earlier weeks replaces the loaded player-week record; the caller still needs it.
    const PlayerWeekRecord loaded = league.ScoreRecord;
    const int games = league.GamesPerSeries;
    for (int w = league.StartWeek; w <= league.WeeksProcessed; ++w) {
        const int session = SessionOfWeek(w);
        for (int p = 1; p <= LineupPositionCount(); ++p) {
            int recordName = 0;
            ReadScoreRecord(w, team, p, recordName);
            if (recordName != name) continue;
            const int storedHandicap = league.ScoreRecord.WeekHandicap;
            if (newHandicap < storedHandicap) {
                // Only this name's row of the week's session changes: the current session's in memory, an
                // earlier session's in its own place in the file, so no whole table is moved per bowler.
                const bool current = session == league.CurrentSession;
                StatRow stored{};
                if (!current) ReadStatisticsRow(session, name, stored);
                StatRow& row = current ? league.StatTable[name] : stored;
                // Compared with the high as it stood before this record, so that a game lowered here is not
                // matched again by the record's next game.
                const float highGame = row[StatHighHandicapGame];
                int seriesSum = 0;
                for (int g = 0; g < games; ++g) {
                    const int score = league.ScoreRecord.GameScores[g];
                    const int value = storedHandicap + score;
                    seriesSum += value;
                    if (static_cast<float>(value) == highGame)
                        row[StatHighHandicapGame] = static_cast<float>(newHandicap + score);
                }
                if (static_cast<float>(seriesSum) == row[StatHighHandicapSeries])
                    row[StatHighHandicapSeries] =
                        static_cast<float>(seriesSum - (storedHandicap - newHandicap) * games);
                if (!current) WriteStatisticsRow(session, name, stored);
            }
            break;
        }
    }
    league.ScoreRecord = loaded;
}
