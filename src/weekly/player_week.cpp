// One lineup position of one team in the week computation: the bowler's and the team's statistics, the
// special awards, and the pairing's margins and high game.
#include "weekly/player_week.h"

#include <cmath>
#include <cstdlib>

#include "base/trace.h"
#include "store/award_log.h"
#include "store/league.h"
#include "store/league_helpers.h"
#include "store/score_file.h"
#include "store/week_arithmetic.h"
#include "weekly/award_text.h"
#include "weekly/team_statistics.h"
#include "weekly/week_work.h"

namespace {

bool IsBowlingType(int playerType) {
    return playerType == PlayerRegular || playerType == PlayerSubstitute || playerType == PlayerRovingSub;
}

}  // namespace

void ProcessPlayerWeek(int week, int team, int position, int& name, int teamName, int sign, int32_t& recordHandicapSum,
                       int32_t& handicapSum, int32_t& oldAverageSum, int32_t& newAverageSum) {
    WriteTraceLine("ProcessPlayerWeek");
    const int games = league.GamesPerSeries;
    float series = 0;
    ReadScoreRecord(week, team, position, name);
    const PlayerWeekRecord& record = league.ScoreRecord;
    const int countHandicap = (record.ForfeitFlag != 0 && league.AutoWinOnForfeit != 0) ? 0 : 1;
    if (record.PlayerType == PlayerVacancy || record.PlayerType == PlayerRegularAbsent)
        weekWork.AbsentVacancyCount[position] += 1;
    int32_t playerBest = 0;

    auto& nameRow = league.StatTable[name];
    auto& teamRow = league.StatTable[teamName];
    const float avg = nameRow[StatCurrentAverage];
    const int32_t wholeAverage = FloorToWhole(avg);
    const bool bowled = IsBowlingType(record.PlayerType);
    const std::string nm = TrimmedName(name);
    const std::string bowledWord = LowerSportWord(2);
    const std::string seriesWord = LowerSportWord(8);
    // Each award line is put together in one text whose room the next line reuses.
    std::string line;
    const auto logAward = [&line, week](const auto&... parts) {
        line.clear();
        ((line += parts), ...);
        LogSpecialAward(line, week);
    };

    for (int e = 0; e < league.ExtraStatCount && e < 10; ++e) {
        nameRow[StatFirstExtra + e] += static_cast<float>(record.ExtraStatValues[e]);
        teamRow[StatFirstExtra + e] += static_cast<float>(record.ExtraStatValues[e]);
    }

    for (int g = 0; g < games; ++g) {
        const int32_t score = record.GameScores[g];
        const int32_t hscore = score + countHandicap * record.WeekHandicap;
        league.TeamGameTotals[g][0] += static_cast<float>(score);
        league.TeamGameTotals[g][1] += static_cast<float>(score);
        league.TeamGameTotals[games][0] += static_cast<float>(score);
        league.TeamGameTotals[games][1] += static_cast<float>(score);
        series += static_cast<float>(score);
        weekWork.PairingMargins[g][0] += static_cast<float>(sign * score);
        weekWork.PairingMargins[g][position] += static_cast<float>(sign * hscore);
        const bool counted = bowled && (record.IncompleteGames & (1 << g)) == 0;
        if (!counted) continue;

        UpdateHighGame(static_cast<float>(score), static_cast<float>(hscore), name);
        nameRow[StatTotalPins] += static_cast<float>(score);
        nameRow[StatGamesPlayed] += 1;
        nameRow[StatPinsPlusHandicap] += static_cast<float>(hscore);
        // Award texts are built only for the awards that are logged.
        const auto logGame = [&] { logAward(nm, " ", bowledWord, " a", JoinedNumber(score), " game"); };
        if (score >= league.AwardThresholdTable[0][0]) {
            nameRow[StatScratchGamesOver] += 1;
            teamRow[StatScratchGamesOver] += 1;
            logGame();
        }
        // A bowler who equals his own best of the week keeps it; another bowler's tie clears the holder.
        const int32_t over = RoundToWhole(static_cast<float>(score) - avg);
        if (over == weekWork.WeekBestOverAverage && name != weekWork.WeekBestOverAverageName)
            weekWork.WeekBestOverAverageName = -1;
        if (over > weekWork.WeekBestOverAverage) {
            weekWork.WeekBestOverAverage = over;
            weekWork.WeekBestOverAverageName = name;
        }
        if (league.HighGameOption == 0 && score > playerBest) playerBest = score;
        if (league.HighGameOption == 1 && hscore > playerBest) playerBest = hscore;
        const int steps[2] = {league.AwardConstants[1], league.AwardConstants[0]};
        const int stepCount = steps[0] == steps[1] ? 1 : 2;
        for (int k = 0; k < stepCount; ++k) {
            if (score - wholeAverage >= steps[k]) {
                logAward(nm, " ", bowledWord, JoinedNumber(score), " (", std::to_string(steps[k]), " over avg.)");
                break;
            }
        }
        if (score >= league.AwardConstants[2]) logGame();
        for (int j = 1; j <= league.CustomAwardCount && j <= MaxCustomAward; ++j) {
            if (league.AwardThresholdTable[0][j] != 0) continue;
            if (static_cast<float>(league.AwardThresholdTable[1][j]) >= avg &&
                league.AwardThresholdTable[2][j] <= score && score <= league.AwardThresholdTable[3][j])
                logAward(nm, " with a", JoinedSingle(avg), " average ", bowledWord, JoinedNumber(score));
        }
    }

    const bool fullSeries = bowled && record.IncompleteGames == 0;
    const auto logSeries = [&] { logAward(nm, " ", bowledWord, " a", JoinedSingle(series), " ", seriesWord); };
    if (fullSeries) {
        if (games == 3 && record.GameScores[0] == record.GameScores[1] && record.GameScores[1] == record.GameScores[2])
            logAward(nm, " earned a Triple Score Award");
        const float seriesOver = series - avg * static_cast<float>(games);
        if (seriesOver >= static_cast<float>(league.AwardConstants[3] * games) / 3.0f)
            logAward(nm, " ", bowledWord, JoinedNumber(FloorToWhole(seriesOver)), " over ", seriesWord, " avg.");
        for (int k = 8; k >= 7; --k) {
            if (series >= static_cast<float>(league.GameParameters[0] * games * k) / 9.0f) {
                logSeries();
                break;
            }
        }
        for (int j = 1; j <= league.CustomAwardCount && j <= MaxCustomAward; ++j) {
            if (league.AwardThresholdTable[0][j] != 1) continue;
            if (static_cast<float>(league.AwardThresholdTable[1][j]) >= avg &&
                static_cast<float>(league.AwardThresholdTable[2][j]) <= series &&
                series <= static_cast<float>(league.AwardThresholdTable[3][j]))
                logAward(nm, " with a", JoinedSingle(avg), " average ", bowledWord, " a", JoinedSingle(series), " ",
                         seriesWord);
        }
    }

    // Two teammates tying keep the high game for their team; a tie from the other team clears the holder.
    if (league.HighGameOption == 0 || league.HighGameOption == 1) {
        if (playerBest == weekWork.PairHighGame && team != weekWork.PairHighGameTeam) weekWork.PairHighGameTeam = 0;
        if (playerBest > weekWork.PairHighGame) {
            weekWork.PairHighGame = playerBest;
            weekWork.PairHighGameTeam = team;
        }
    }

    oldAverageSum += wholeAverage;
    recordHandicapSum += record.WeekHandicap;
    const float seriesH = static_cast<float>(record.WeekHandicap * games * countHandicap) + series;
    weekWork.PairingMargins[games][0] += static_cast<float>(sign) * series;
    weekWork.PairingMargins[games][position] += static_cast<float>(sign) * seriesH;

    if (record.PlayerType < 3 + std::abs(league.CreditUnearnedPins)) {
        teamRow[StatTotalPins] += series;
        teamRow[StatGamesPlayed] += static_cast<float>(games);
        teamRow[StatPinsPlusHandicap] += series;
    }

    if (bowled) {
        if (record.IncompleteGames == 0) {
            if (series >= static_cast<float>(league.AwardThresholdTable[1][0])) {
                nameRow[StatScratchSeriesOver] += 1;
                teamRow[StatScratchSeriesOver] += 1;
                logSeries();
            }
            if (series >= static_cast<float>(league.AwardThresholdTable[2][0])) {
                nameRow[StatCountOverThird] += 1;
                teamRow[StatCountOverThird] += 1;
                logSeries();
            }
            UpdateHighSeries(name, series, seriesH);
        }
        UpdateAverageAndHandicap(team, name, handicapSum, newAverageSum);
        const int32_t gamesPlayed = RoundToWhole(nameRow[StatGamesPlayed]);
        if (league.RecalcHandicapAwards != 0 && league.HandicapMethod == 0 && league.GamesToQualify <= gamesPlayed &&
            gamesPlayed < league.GamesToQualify + games)
            RecalcHandicapHighs(name, team, RoundToWhole(nameRow[StatHandicap]));
    }

    // Added in double precision, as the team's roster sums are, before rounding to a whole number.
    handicapSum = RoundToWhole(static_cast<double>(handicapSum) + nameRow[StatHandicap]);
    newAverageSum = RoundToWhole(static_cast<double>(newAverageSum) + RoundAverage(nameRow[StatCurrentAverage]));
}
