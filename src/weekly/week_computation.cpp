// The week computation: one entered week becomes statistics, special awards, handicaps, points and standings.
#include "weekly/week_computation.h"

#include <algorithm>
#include <cmath>

#include "base/startup_reset.h"
#include "base/trace.h"
#include "kit/services.h"
#include "store/award_log.h"
#include "store/league.h"
#include "store/league_helpers.h"
#include "store/league_record_files.h"
#include "store/schedule_file.h"
#include "store/score_file.h"
#include "store/week_arithmetic.h"
#include "weekly/automatic_scores.h"
#include "weekly/award_text.h"
#include "weekly/pairing_points.h"
#include "weekly/player_week.h"
#include "weekly/standings.h"
#include "weekly/team_statistics.h"
#include "weekly/week_work.h"

// Turns one week's score records into statistics, awards and points, pair by pair.
// ProcessWeekResults loads the pairings, settles forfeits where the settings ask for it, runs
// ProcessPairingSide for both teams of a pair, then awards that pair's points; standings follow
// after the last pair. The two sides meet in weekWork, where margins and the pair's high game
// build up. league.ScoreRecord and league.TeamGameTotals are single buffers that are reused, so
// the order of steps matters.
WeekWork weekWork;
static const bool registered = AddStartupResetOf(weekWork);

namespace {

// One side of a pairing: its lineup, its team step, its team high game and its team handicap in the margins.
void ProcessPairingSide(int week, int side) {
    const int games = league.GamesPerSeries;
    const int team = league.PairingList[side];
    // Odd slots subtract and even slots add, so the handicap part of a margin is the even side's
    // minus the odd side's. Handicaps of 30 (odd) and 42 (even) over 3 games add 12 to each game
    // and 36 to the series.
    const int sign = (side % 2 == 1) ? -1 : 1;
    const int teamName = league.RosterTable[team][0];
    int32_t recordHandicapSum = 0;
    int32_t handicapSum = 0;
    int32_t oldAverageSum = 0;
    int32_t newAverageSum = 0;
    // Entries 0 to games - 1 are the games and entry games is the series; the previous side's
    // totals must not carry over.
    for (int g = 0; g <= games; ++g) league.TeamGameTotals[g] = {0.0f, 0.0f};

    for (int p = 1; p <= LineupPositionCount(); ++p) {
        int name = league.RosterTable[team][p];
        ProcessPlayerWeek(week, team, p, name, teamName, sign, recordHandicapSum, handicapSum, oldAverageSum,
                          newAverageSum);
    }
    // The flag is read from the record left loaded by the lineup loop. The team step must precede
    // the high game and margins below, as it adds handicap to column 1 and can set the week's
    // handicap.
    if (league.ScoreRecord.ForfeitFlag == 0 && league.StatTable[teamName][StatGamesPlayed] > 0)
        ProcessTeamWeek(team, teamName, recordHandicapSum, handicapSum, oldAverageSum, newAverageSum);

    if (league.HighGameOption == 2 || league.HighGameOption == 3) {
        const int column = league.HighGameOption == 2 ? 0 : 1;
        float best = 0;
        for (int g = 0; g < games; ++g)
            if (league.TeamGameTotals[g][column] > best) best = league.TeamGameTotals[g][column];
        const int32_t wholeBest = RoundToWhole(best);
        // A tie between the two teams leaves the high game with no team: if the first side made
        // 640 and the second also makes 640, the team becomes 0, while 655 takes it over.
        if (wholeBest == weekWork.PairHighGame && team != weekWork.PairHighGameTeam) weekWork.PairHighGameTeam = 0;
        if (wholeBest > weekWork.PairHighGame) {
            weekWork.PairHighGame = wholeBest;
            weekWork.PairHighGameTeam = team;
        }
    }

    // When the team step was skipped, this is the value already stored; for a forfeiting team
    // ApplyForfeits may have copied it from the opponent.
    const int32_t weekHandicap = league.TeamWeekHandicap[CountActiveTeams(team)];
    for (int g = 0; g < games; ++g) weekWork.PairingMargins[g][0] += static_cast<float>(sign * weekHandicap);
    weekWork.PairingMargins[games][0] += static_cast<float>(sign * weekHandicap * games);
}

}  // namespace

// ProcessTeamWeek adds handicap pins to a running total, so a second run of the same week adds
// them again unless the first was undone.
void ProcessWeekResults(int week) {
    WriteTraceLine("ProcessWeekResults");
    kit::Svc().SetBusyCursor(true);
    const AwardLogBatch awardLines;
    const KeptRecordFiles keptFiles;
    weekWork.WeekBestOverAverage = 0;
    weekWork.WeekBestOverAverageName = -1;
    ReadScheduleWeek(week);
    if (league.PairingList[1] == 0) BuildPositionPairings(week);
    // Needs the pairings to find opponents, and must finish before the loop below because it
    // rewrites score records of the week.
    if (league.AutoWinOnForfeit == 0) ApplyForfeits(week);

    const int pairs = league.PairsPerWeek;
    for (int d = 1; d <= pairs; ++d) {
        // Multiplying first keeps the integer percentage useful: 3 pairs show 33, 66 and 100. With
        // no pairs the loop does not run, so there is no division by zero.
        kit::Svc().SetProgress(d * 100 / pairs);
        kit::Svc().PumpEvents();
        // Cleared once per pair, not per side, because both sides add to the same margins and
        // compete for the same high game.
        for (auto& margins : weekWork.PairingMargins) margins.fill(0.0f);
        weekWork.AbsentVacancyCount.fill(0);
        weekWork.PairHighGame = 0;
        weekWork.PairHighGameTeam = 0;
        // A slot without a known team (a pairing the standings could not fill) has no lineup to process.
        if (!IsTeamNumber(league.PairingList[2 * d - 1]) || !IsTeamNumber(league.PairingList[2 * d])) continue;
        ProcessPairingSide(week, 2 * d - 1);
        ProcessPairingSide(week, 2 * d);
        AwardPairingPoints(week, d);
    }

    // Logged after the loop because the best may come from any pair; the starting values 0 and -1
    // mean that no one qualified.
    if (weekWork.WeekBestOverAverage > 0 && weekWork.WeekBestOverAverageName != -1) {
        LogSpecialAward(TrimmedName(weekWork.WeekBestOverAverageName) + " " + LowerSportWord(2) + " highest " +
                            LowerSportWord(6) + "s (" + std::to_string(weekWork.WeekBestOverAverage) + ") over average",
                        week);
    }
    ComputeStandingPositions();
    WriteScheduleWeek(week);
    kit::Svc().SetBusyCursor(false);
}

void ApplyForfeits(int week) {
    WriteTraceLine("ApplyForfeits");
    // A reference to the shared record, so each ReadScoreRecord below replaces what it shows.
    PlayerWeekRecord& record = league.ScoreRecord;
    const int games = league.GamesPerSeries;
    // Only the slots of the week's record hold this week's pairings.
    const int slotCount = std::min(league.TeamCount, 2 * league.PairsPerWeek);
    for (int t = 1; t <= league.TeamSlotCount && t <= MaxTeamNumber; ++t) {
        if (IsTeamSlotActive(t) == 0) continue;
        int name = league.RosterTable[t][1];
        ReadScoreRecord(week, t, 1, name);
        // The first lineup position alone decides whether the team counts as forfeiting.
        if (record.ForfeitFlag == 0) continue;
        int slot = 0;
        for (int c = 1; c <= slotCount; ++c) {
            if (league.PairingList[c] == t) {
                slot = c;
                break;
            }
        }
        if (slot == 0) continue;
        // Partners sit side by side: slot 5 meets 6, and slot 6 meets 5.
        const int opponentSlot = slot % 2 == 1 ? slot + 1 : slot - 1;
        const int opp = league.PairingList[opponentSlot];
        if (!IsTeamNumber(opp)) continue;
        for (int p = 1; p <= LineupPositionCount(); ++p) {
            int oppName = league.RosterTable[opp][p];
            ReadScoreRecord(week, opp, p, oppName);
            // Where the opponent's position is forfeited too, the same position of team t keeps
            // its record unchanged.
            if (record.ForfeitFlag != 0) continue;
            // Score and handicap go into locals before team t's record is read over the
            // opponent's, then into the same position p of team t.
            const int32_t score = ComputeWinForfeitScore(oppName);
            const float opponentHandicap = league.StatTable[oppName][StatHandicap];
            name = league.RosterTable[t][p];
            ReadScoreRecord(week, t, p, name);
            for (int g = 0; g < games; ++g) record.GameScores[g] = score;
            record.WeekHandicap = RoundToWhole(opponentHandicap);
            WriteScoreRecord(week, t, p, name);
        }
        league.TeamWeekHandicap[CountActiveTeams(t)] = league.TeamWeekHandicap[CountActiveTeams(opp)];
        WriteScheduleWeek(week);
    }
}
