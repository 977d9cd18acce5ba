// Weekly bracket play. The week's score records are read once for all brackets, and each bracket's grid is
// read once before its scores are posted and written whenever a round has been decided, so a week's play
// moves each bracket's block through the file as few times as its rounds need.
#include "brackets/bracket_play.h"

#include <cmath>
#include <string>
#include <vector>

#include "base/trace.h"
#include "brackets/bracket_table.h"
#include "kit/cursor_and_message.h"
#include "kit/services.h"
#include "store/award_log.h"
#include "store/bracket_file.h"
#include "store/league.h"
#include "store/league_helpers.h"
#include "store/score_file.h"

using namespace bracket;

namespace {

// Turns a week's scores into bracket results, working on the one grid that ReadBracketMatches
// loads and MatchCell addresses. Posting finds a participant's undecided slot in the current round
// and stores a result there; deciding then sets the win flags, copies winners into the next round,
// writes the grid, and raises CurrentRound or finishes the bracket. A series bracket runs this
// cycle once a week, a game bracket once per game. The right bracket's grid must be loaded before
// posting or deciding starts, and changed settings stay in memory until a caller saves them.
constexpr unsigned Question = kit::MbYesNo | kit::MbIconQuestion | kit::MbDefButton2 | kit::MbTaskModal;

struct LineupScore {
    int NameIndex = 0;
    PlayerWeekRecord Record;
};

// The score records of one week: per active team slot its lineup positions 1..PlayersPerWeek.
struct WeekScores {
    // Teams and Lineups run in parallel: Lineups[i] belongs to the team slot in Teams[i], which
    // differs from i because inactive slots are skipped.
    std::vector<int> Teams;
    std::vector<std::vector<LineupScore>> Lineups;
};

WeekScores ReadWeekScores(int week) {
    WeekScores scores;
    for (int t = 1; t <= league.TeamSlotCount && t <= MaxTeamNumber; ++t) {
        if (!IsTeamSlotActive(t)) continue;
        scores.Teams.push_back(t);
        std::vector<LineupScore>& lineup = scores.Lineups.emplace_back();
        for (int p = 1; p <= league.PlayersPerWeek; ++p) {
            LineupScore& entry = lineup.emplace_back();
            ReadScoreRecord(week, t, p, entry.NameIndex);
            // The record arrives in the shared league.ScoreRecord, so it has to be copied before
            // the next read replaces it.
            entry.Record = league.ScoreRecord;
        }
    }
    return scores;
}

int32_t RoundToWhole(float value) {
    // Written as a negated test so that NaN gives 0 too; the limit of 2.0e9 keeps the cast below
    // inside the int32_t range.
    if (!(std::fabs(value) < 2.0e9f)) return 0;
    return static_cast<int32_t>(std::nearbyint(value));
}

// The handicap table is indexed by the result of CountActiveTeams, not by the slot number; a
// result outside the table gives 0.
int TeamHandicap(int t) {
    const int active = CountActiveTeams(t);
    return active >= 0 && active <= MaxTeamNumber ? league.TeamWeekHandicap[static_cast<std::size_t>(active)] : 0;
}

// 1 when the record's participant posts 0: anyone who did not bowl in person (vacancy, forfeit, and an absent
// regular unless the bracket counts absentee scores).
int ZeroFlagOf(int b, const PlayerWeekRecord& record) {
    switch (record.PlayerType) {
        case PlayerRegular:
        case PlayerSubstitute:
        case PlayerRovingSub:
            return 0;
        case PlayerRegularAbsent:
            return BracketSetting(b, AbsenteeRule) == 1 ? 0 : 1;
        default:
            return 1;
    }
}

// Only the record in the last lineup position is asked; an empty lineup counts as no forfeit.
int TeamForfeitFlag(const std::vector<LineupScore>& lineup) {
    return !lineup.empty() && lineup.back().Record.ForfeitFlag == 1 ? 1 : 0;
}

// The posting into the loaded grid; the caller writes it.
bool PostInMemory(int b, int participant, int zeroFlag, int type, int length, int scratch, int handicap) {
    // Checked on every posting because a game bracket can finish in the middle of the week: with
    // two rounds left and three games, the third game finds it Completed and changes nothing.
    if (BracketSetting(b, BracketStatus) != InProgress) return false;
    if (type != BracketSetting(b, BracketType) || length != BracketSetting(b, StatLength)) return false;
    int match = 0;
    int side = 0;
    if (FindOpenMatchSlot(b, participant, match, side) == 0) return false;
    // The result replaces what the slot held and is not added to it, so posting again before the
    // round is decided simply overwrites.
    MatchCell(match, side, MatchResult) = zeroFlag == 1 ? 0 : (BracketSetting(b, StatKind) == 1 ? handicap : scratch);
    return true;
}

std::string SlotName(int b, int match, int side) {
    return TrimBlanks(ParticipantText(b, MatchCell(match, side, Participant)));
}

// The side that wins match `match` (k-th of round r, from 1).
int DecideWinner(int b, int r, int k, int match) {
    const int32_t p0 = MatchCell(match, 0, Participant);
    const int32_t p1 = MatchCell(match, 1, Participant);
    // Against a bye, side 0 goes through under rule 0. Otherwise the bye holds a target and wins
    // ties: with a target of 190, side 0 needs at least 191.
    if (p1 == Bye) {
        if (BracketSetting(b, UnopposedRule) == 0) return 0;
        return MatchCell(match, 1, MatchResult) >= MatchCell(match, 0, MatchResult) ? 1 : 0;
    }
    // A slot nobody filled cannot win against one that somebody did.
    if (p0 == Tbd && p1 != Tbd) return 1;
    if (p1 == Tbd && p0 != Tbd) return 0;
    const int32_t r0 = MatchCell(match, 0, MatchResult);
    const int32_t r1 = MatchCell(match, 1, MatchResult);
    if (r0 != r1) return r0 > r1 ? 0 : 1;
    const int32_t s0 = MatchCell(match, 0, SeedStat);
    const int32_t s1 = MatchCell(match, 1, SeedStat);
    const int tieBreaker = BracketSetting(b, TieBreaker);
    // With equal results, tie breaker 0 favours the higher seed stat and 1 the lower, while 2
    // leaves the choice to the user. Equal stats also fall through to the question.
    if (tieBreaker != 2 && s0 != s1) {
        if (tieBreaker == 0) return s0 > s1 ? 0 : 1;
        return s0 < s1 ? 0 : 1;
    }
    // Both sides hold the same value, for instance two unfilled slots, so there is nothing to ask
    // and side 0 moves on.
    if (p0 == p1) return 0;
    const std::string question = "Bracket #" + std::string(" ") + NumberToText(b) + "  Round #" + " " +
                                 NumberToText(r) + "  Match #" + " " + NumberToText(k) + CrLf + CrLf +
                                 "You must select the winner. Click to select." + CrLf + CrLf + "YES -- " +
                                 SlotName(b, match, 0) + CrLf + "NO -- " + SlotName(b, match, 1);
    return kit::Svc().MessageBox(question, "IT'S A TIE!", Question) == kit::IdYes ? 0 : 1;
}

// Moves the winner of match k (of M in round r) into round r + 1.
void AdvanceWinner(int b, int r, int k, int m, int32_t winner, int32_t stat) {
    // Winners are paired in match order. With an even count, matches 1 and 2 meet in the next
    // round's first match. With an odd count, the winner of match 1 gets a bye and the rest pair
    // up behind it: of three matches, winner 1 meets the bye, and winners 2 and 3 fill sides 0 and
    // 1 of the second match. Matches must be handled in rising k, because side 1 looks at what
    // side 0 already holds.
    const bool offsetRule = BracketSetting(b, UnopposedRule) == 1;
    const int32_t offset = BracketSetting(b, BeatOffset);
    // Index from 0 in the next round's slots. An odd count shifts it by one to leave room for the
    // bye: with m = 3, k = 2 gives w = 2, which is the second match, side 0.
    const int w = m % 2 == 1 ? k : k - 1;
    const int target = FindFirstMatchOfRound(b, r + 1) + w / 2;
    const int targetSide = w % 2;
    if (m % 2 == 1 && k == 1) {
        for (int side = 0; side <= 1; ++side) {
            MatchCell(target, side, MatchResult) = 0;
            MatchCell(target, side, WinFlag) = -1;
            // The bye takes the winner's stat as well, since its target is built on it: stat 180
            // and offset 10 give 190 to beat.
            MatchCell(target, side, SeedStat) = stat;
        }
        MatchCell(target, 0, Participant) = winner;
        MatchCell(target, 1, Participant) = Bye;
        if (offsetRule) MatchCell(target, 1, MatchResult) = offset + stat;
    } else {
        MatchCell(target, targetSide, Participant) = winner;
        MatchCell(target, targetSide, MatchResult) = 0;
        MatchCell(target, targetSide, WinFlag) = -1;
        MatchCell(target, targetSide, SeedStat) = stat;
        // A bye that beat its opponent moves on like a winner and may land on side 0. DecideWinner
        // looks for a bye on side 1 only, so the two sides are exchanged in all four planes.
        if (targetSide == 1 && MatchCell(target, 0, Participant) == Bye && MatchCell(target, 1, Participant) != Bye) {
            for (Plane plane : {SeedStat, Participant, MatchResult, WinFlag}) {
                std::swap(MatchCell(target, 0, plane), MatchCell(target, 1, plane));
            }
            if (offsetRule) {
                // After the exchange the bye still carries the stat from its last match; the
                // target must follow the new opponent instead.
                MatchCell(target, 1, SeedStat) = MatchCell(target, 0, SeedStat);
                MatchCell(target, 1, MatchResult) = offset + MatchCell(target, 0, SeedStat);
            }
        }
    }
    // A bye arriving on side 1 from the round's last match needs no exchange, yet its target still
    // has to be set from the opponent on side 0, who was placed by the match before.
    if (k == m && MatchCell(target, 1, Participant) == Bye && offsetRule) {
        MatchCell(target, 1, SeedStat) = MatchCell(target, 0, SeedStat);
        MatchCell(target, 1, MatchResult) = offset + MatchCell(target, 0, SeedStat);
    }
}

// Runs after the final's flags are set and the grid is written. It changes the status and the
// winner in the settings, and leaves saving them to the caller.
void FinishBracket(int b) {
    BracketSetting(b, BracketStatus) = Completed;
    // Matches are numbered through the whole bracket, so the match count is also the number of the
    // final.
    const int final = BracketSetting(b, MatchCount);
    int winnerSide = MatchCell(final, 0, WinFlag) == 1 ? 0 : 1;
    const int32_t side0 = MatchCell(final, 0, Participant);
    // The bye won the final against a named participant. The user may give the win to that
    // participant; otherwise the bye stays in WinnerIndex and no award is announced.
    if (winnerSide == 1 && MatchCell(final, 1, Participant) == Bye && side0 >= 0) {
        const std::string question = "The last round of BRACKET #" + NumberToText(b) + " has no clear winner." + CrLf +
                                     "The winner of the next to last round was..." + CrLf + CrLf +
                                     SlotName(b, final, 0) + CrLf + CrLf +
                                     "Click YES to declare this seed as the winner." + CrLf +
                                     "Click NO  to leave the Bracket with no clear winner.";
        if (kit::Svc().MessageBox(question, "NO CLEAR WINNER", kit::MbYesNo | kit::MbIconQuestion | kit::MbTaskModal) ==
            kit::IdYes) {
            MatchCell(final, 0, WinFlag) = 1;
            MatchCell(final, 1, WinFlag) = 0;
            winnerSide = 0;
            // The grid was written before this question, so the turned flags need a second write.
            WriteBracketMatches(b);
        }
    }
    const int32_t winner = MatchCell(final, winnerSide, Participant);
    BracketSetting(b, WinnerIndex) = winner;
    // The phantom or an empty slot wins no prize: only a named winner gets the award text.
    if (winner >= 0 && winner <= MaxNameIndex) {
        ShowAwardPopup("Bracket #" + NumberToText(b) + " with a prize of " + FormatCents(BracketPrizeCents(b)) +
                       " was won by " + TrimBlanks(league.NameTable[static_cast<std::size_t>(winner)]));
    }
    kit::Svc().MessageBox("Bracket #" + NumberToText(b) + " completed.", "BRACKET FINISHED",
                          kit::MbOk | kit::MbTaskModal | kit::MbSetForeground);
}

// Decides the current round of the loaded grid and writes it.
void ResolveLoadedRound(int b) {
    // Also ends the matter for the games left over after a bracket has completed.
    if (BracketSetting(b, BracketStatus) != InProgress) return;
    const int r = BracketSetting(b, CurrentRound);
    const int rounds = BracketSetting(b, RoundCount);
    const int m = CountRoundMatches(r, BracketSetting(b, SeedCount));
    const int first = FindFirstMatchOfRound(b, r);
    for (int k = 1; k <= m; ++k) {
        const int match = first + k - 1;
        const int winnerSide = DecideWinner(b, r, k, match);
        // The winner gets 1 and the loser 0. Both leave the open value -1, so FindOpenMatchSlot no
        // longer finds either slot.
        MatchCell(match, winnerSide, WinFlag) = 1;
        MatchCell(match, 1 - winnerSide, WinFlag) = 0;
        // The final has no next round to write into.
        if (r < rounds)
            AdvanceWinner(b, r, k, m, MatchCell(match, winnerSide, Participant),
                          MatchCell(match, winnerSide, SeedStat));
    }
    // One write covers the decided round and the slots filled in the next one.
    WriteBracketMatches(b);
    if (r < rounds)
        BracketSetting(b, CurrentRound) = r + 1;
    else
        FinishBracket(b);
}

void PostSeries(const WeekScores& scores, int b) {
    if (BracketSetting(b, BracketStatus) != InProgress) return;
    // Limits the game index to 0 through 11, and a negative setting to no games at all.
    const int games = std::clamp(league.GamesPerSeries, 0, 12);
    for (std::size_t i = 0; i < scores.Teams.size(); ++i) {
        const int t = scores.Teams[i];
        int32_t teamScratch = 0;
        for (const LineupScore& entry : scores.Lineups[i]) {
            int32_t scratch = 0;
            for (int g = 0; g < games; ++g) scratch += entry.Record.GameScores[static_cast<std::size_t>(g)];
            // The weekly handicap counts once per game: 150, 160 and 170 with a handicap of 20
            // make 480 scratch and 540 with handicap.
            const int32_t handicap = scratch + games * entry.Record.WeekHandicap;
            // Team totals take the scores of the whole lineup, including players whose own posting
            // is zeroed.
            teamScratch += scratch;
            PostInMemory(b, entry.NameIndex, ZeroFlagOf(b, entry.Record), 1, 1, scratch, handicap);
        }
        const int32_t teamHandicap = teamScratch + TeamHandicap(t) * games;
        PostInMemory(b, league.RosterTable[static_cast<std::size_t>(t)][0], TeamForfeitFlag(scores.Lineups[i]), 0, 1,
                     teamScratch, teamHandicap);
    }
    // Decided only after all teams are posted, since an opponent may be in a later team.
    ResolveLoadedRound(b);
}

void PostGames(const WeekScores& scores, int b) {
    if (BracketSetting(b, BracketStatus) != InProgress) return;
    const int games = std::clamp(league.GamesPerSeries, 0, 12);
    for (int g = 0; g < games; ++g) {
        for (std::size_t i = 0; i < scores.Teams.size(); ++i) {
            const int t = scores.Teams[i];
            float teamScratch = 0;
            float teamHandicap = 0;
            // Each lineup entry adds an equal part, so the full team handicap counts once per
            // game: 50 over four players is 12.5 each, and four games of 150 come to 650. Floats
            // keep the fractions until the sum is rounded.
            const float share = league.PlayersPerWeek > 0
                                    ? static_cast<float>(TeamHandicap(t)) / static_cast<float>(league.PlayersPerWeek)
                                    : 0.0f;
            for (const LineupScore& entry : scores.Lineups[i]) {
                const int32_t game = entry.Record.GameScores[static_cast<std::size_t>(g)];
                teamScratch += static_cast<float>(game);
                teamHandicap += static_cast<float>(game) + share;
                PostInMemory(b, entry.NameIndex, ZeroFlagOf(b, entry.Record), 1, 0, game,
                             game + entry.Record.WeekHandicap);
            }
            PostInMemory(b, league.RosterTable[static_cast<std::size_t>(t)][0], TeamForfeitFlag(scores.Lineups[i]), 0,
                         0, RoundToWhole(teamScratch), RoundToWhole(teamHandicap));
        }
        // Moves the bracket to its next round, so the next game's scores land in the slots just
        // filled by the winners.
        ResolveLoadedRound(b);
    }
}

}  // namespace

// Takes the first slot of the round that holds the participant and is undecided. On 0, match and
// side keep their old values. A bracket that is seeded but not yet started is searched too.
int FindOpenMatchSlot(int b, int participant, int& match, int& side) {
    const int status = BracketSetting(b, BracketStatus);
    if (status == NotSeeded || status == Completed) return 0;
    const int r = BracketSetting(b, CurrentRound);
    const int first = FindFirstMatchOfRound(b, r);
    for (int k = 0, m = CountRoundMatches(r, BracketSetting(b, SeedCount)); k < m; ++k)
        for (int s = 0; s <= 1; ++s)
            if (MatchCell(first + k, s, Participant) == participant && MatchCell(first + k, s, WinFlag) == -1) {
                match = first + k;
                side = s;
                return 1;
            }
    return 0;
}

void PostBracketScore(int b, int participant, int zeroFlag, int type, int length, int scratch, int handicap) {
    WriteTraceLine("PostBracketScore");
    // These tests come before the file is read, so a score that does not concern this bracket
    // costs no file access.
    if (BracketSetting(b, BracketStatus) != InProgress) return;
    if (type != BracketSetting(b, BracketType) || length != BracketSetting(b, StatLength)) return;
    ReadBracketMatches(b);
    if (PostInMemory(b, participant, zeroFlag, type, length, scratch, handicap)) WriteBracketMatches(b);
}

// Raises the round or completes the bracket in memory only; the settings still have to be saved by
// the caller.
void ResolveBracketRound(int b) {
    WriteTraceLine("ResolveBracketRound");
    if (BracketSetting(b, BracketStatus) != InProgress) return;
    ReadBracketMatches(b);
    ResolveLoadedRound(b);
}

void PostSeriesScores(int week, int b) {
    WriteTraceLine("PostSeriesScores");
    if (BracketSetting(b, BracketStatus) != InProgress) return;
    // Must come first: PostSeries stores into whatever grid is loaded.
    ReadBracketMatches(b);
    PostSeries(ReadWeekScores(week), b);
}

void PostGameScores(int week, int b) {
    WriteTraceLine("PostGameScores");
    if (BracketSetting(b, BracketStatus) != InProgress) return;
    ReadBracketMatches(b);
    PostGames(ReadWeekScores(week), b);
}

bool PlayWeekIntoBrackets(int week) {
    bool played = false;
    WeekScores scores;
    bool scoresRead = false;
    for (int b = 1; b <= league.BracketCount && b <= MaxBrackets; ++b) {
        if (BracketSetting(b, BracketStatus) != InProgress) continue;
        // Read on the first bracket in progress and then shared, so a week without one reads no
        // score records.
        if (!scoresRead) {
            scores = ReadWeekScores(week);
            scoresRead = true;
        }
        // All brackets share one loaded grid, so each must be read, played and written before the
        // next is loaded.
        ReadBracketMatches(b);
        if (BracketSetting(b, StatLength) == 0)
            PostGames(scores, b);
        else
            PostSeries(scores, b);
        played = true;
    }
    // True means that settings changed in memory and need saving, even if no score found a slot.
    return played;
}
