// Points won and lost of one pairing: per game and series for teams and lineup positions, high-game points,
// vacancies, absentees and forfeits.
#include "weekly/pairing_points.h"

#include <array>
#include <cstdlib>

#include "base/trace.h"
#include "store/league.h"
#include "store/league_helpers.h"
#include "store/score_file.h"
#include "weekly/week_work.h"

namespace {

// The value of a game or of the series at a position (0 = the team).
float PointValue(int game, int position) {
    const bool isSeries = game == league.GamesPerSeries;
    if (position == 0) return static_cast<float>(isSeries ? league.PointsPerSeriesTeam : league.PointsPerGameTeam);
    return static_cast<float>(isSeries ? league.PointsPerSeriesPlayer : league.PointsPerGamePlayer);
}

}  // namespace

float PointsForSide(float points, int side, int game, int position) {
    WriteTraceLine("PointsForSide");
    if (side == 0) return points;
    return PointValue(game, position) - points;
}

void AwardPairingPoints(int week, int pairing) {
    WriteTraceLine("AwardPairingPoints");
    const int games = league.GamesPerSeries;
    const int playersPerWeek = LineupPositionCount();
    std::array<std::array<float, MaxLineupPosition + 1>, 13> firstSidePoints{};
    std::array<float, 2> teamPlayerPoints{};
    std::array<int32_t, 2> sideForfeitFlags{};

    for (int g = 0; g <= games; ++g) {
        for (int p = 0; p <= playersPerWeek; ++p) {
            const float value = PointValue(g, p);
            const float margin = weekWork.PairingMargins[g][p];
            firstSidePoints[g][p] = margin < 0 ? value : margin == 0 ? value / 2 : 0.0f;
        }
    }

    PlayerWeekRecord& record = league.ScoreRecord;
    for (int s = 0; s <= 1; ++s) {
        const int team = league.PairingList[2 * pairing - 1 + s];
        for (int p = 1; p <= playersPerWeek; ++p) {
            int name = league.RosterTable[team][p];
            ReadScoreRecord(week, team, p, name);
            sideForfeitFlags[s] = record.ForfeitFlag;
            record.WeekPoints = 0;
            const bool absentOrVacant = record.PlayerType == PlayerVacancy || record.PlayerType == PlayerRegularAbsent;
            for (int g = 0; g <= games; ++g) {
                // Points of a vacant or absent position go to the side that took the team's game or series,
                // as the sign of the team margin tells (a tie counts for the first side).
                const int winner = weekWork.PairingMargins[g][0] <= 0 ? 0 : 1;
                const int k = league.MatchPointOptions[0] != 0 ? p : 0;
                const float pts = PointsForSide(firstSidePoints[g][k], s, g, p);
                record.WeekPoints += pts;
                if (weekWork.AbsentVacancyCount[p] == 0 || !absentOrVacant)
                    teamPlayerPoints[s] += pts;
                else
                    teamPlayerPoints[winner] += pts;
            }
            if (record.PlayerType == PlayerRegularAbsent || weekWork.AbsentVacancyCount[p] == 2) record.WeekPoints = 0;
            if (league.AutoWinOnForfeit == 0 && record.ForfeitFlag != 0) {
                for (int g = 0; g < games; ++g) record.GameScores[g] = 0;
                record.WeekHandicap = 0;
            }
            WriteScoreRecord(week, team, p, name);
            AddPointsWonLost(record.WeekPoints, name, p);
        }
    }

    for (int s = 0; s <= 1; ++s) {
        const int team = league.PairingList[2 * pairing - 1 + s];
        const int teamName = league.RosterTable[team][0];
        record.ForfeitFlag = sideForfeitFlags[s];
        float teamPoints = 0;
        if (league.MatchPointOptions[0] != 0 && league.MatchPointOptions[1] != 0) teamPoints = teamPlayerPoints[s];
        for (int g = 0; g <= games; ++g) teamPoints += PointsForSide(firstSidePoints[g][0], s, g, 0);
        const float highGamePoints = static_cast<float>(std::abs(league.HighGamePoints));
        if (team == weekWork.PairHighGameTeam)
            teamPoints += highGamePoints;
        else if (weekWork.PairHighGameTeam == 0)
            teamPoints += highGamePoints / 2;
        const int i = CountActiveTeams(team);
        league.TeamWeekPoints[i] = teamPoints;
        AddPointsWonLost(teamPoints, teamName, 0);
        if (sideForfeitFlags[s] != 0 && league.AutoWinOnForfeit == 0) league.TeamWeekHandicap[i] = 0;
    }
}
