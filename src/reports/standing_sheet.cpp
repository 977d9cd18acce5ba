// The weekly standing sheet: league and officers, team standings, league average, bulletin, next week's
// schedule and the award winners per category, class and group.
#include "reports/standing_sheet.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "base/trace.h"
#include "kit/cursor_and_message.h"
#include "kit/services.h"
#include "reports/report_engine.h"
#include "reports/report_form_state.h"
#include "reports/report_text.h"
#include "setup/names_commit.h"
#include "store/league.h"
#include "store/league_helpers.h"
#include "store/schedule_file.h"
#include "weekly/standings.h"

namespace {

// The longest piece SplitBulletinLines makes, in characters.
constexpr int BulletinWidth = 64;
// Starting length of the blank line that both the team standings and the schedule rows write their
// fields into.
constexpr int ScheduleLineWidth = 80;

// What one run keeps between its blocks.
struct SheetRun {
    // Set by StartSheet when the next week's stored schedule has no first pairing, so its pairings
    // had to be built.
    bool positionWeek = false;
    // Summed by RecordOf, once for each team listed, and divided by leagueGames in
    // LeagueAverageLine, so the average has to be printed after the standings.
    float leaguePins = 0;
    float leagueGames = 0;
    // Name indices already awarded, from entry 1; entry 0 unused as RankByStatistic expects.
    std::vector<int32_t> awarded{0};
    // Number of winners in the list above without its entry 0, so the list's size stays one more
    // than this; both are changed together.
    int awardedCount = 0;
    // The names qualifying in each group and class, gathered once: the sheet ranks them by many statistics.
    std::map<std::pair<int, int>, std::vector<int32_t>> candidates;

    // The first request for a group and class gathers the names, and later ones return the stored
    // list, even an empty one. The reference stays good when other groups are added, because a
    // std::map does not move its elements.
    const std::vector<int32_t>& Candidates(int group, int classNumber) {
        auto [place, added] = candidates.try_emplace({group, classNumber});
        if (added) place->second = RankingCandidates(group, classNumber);
        return place->second;
    }
};

// Guards the work on the week after the last processed one: at the end of the season there is no
// such week to read or print.
bool WeeksRemain() {
    return league.ScheduledWeeks != league.WeeksProcessed;
}

// Takes an index into the name table, which holds teams as well as players. An index out of range
// gives 20 blanks, so the columns to the right keep their places.
std::string NameText(int name) {
    if (name < 0 || name > MaxNameIndex) return std::string(20, ' ');
    return FixedText(league.NameTable[name], 20);
}

// Takes a team slot, not a name index: entry 0 of a slot's roster row is the name index of the
// team itself, and the players follow from entry 1.
std::string TeamNameOfSlot(int team) {
    if (team < 1 || team > MaxTeamNumber) return std::string(20, ' ');
    return NameText(league.RosterTable[team][0]);
}

// The upper-cased pin word with "S", cut or padded to four characters.
std::string PinWordHeading() {
    return FixedText(UpperCaseText(league.SportTerms[6]) + "S", 4);
}

// True when the current session reset its statistics and the week just processed is its first.
bool StatisticsResetThisWeek() {
    // SessionStart counts from 0, so session 2 is in cell 1. A negative entry marks a start with
    // reset statistics: with -12 in cell 1, the result is true in session 2 once week 12 is
    // processed.
    const int cell = league.CurrentSession - 1;
    if (cell < 0 || cell > MaxSession) return false;
    return league.SessionStart[cell] == -league.WeeksProcessed;
}

// Loads the next week's pairings before anything is printed, because the officer lines look up
// lanes in them through FormatNextWeekLane. It leaves shared league data pointing at that week
// until EndSheet puts it back.
void StartSheet(SheetRun& run) {
    BusyCursorOn();
    ShowReportProgress(true);
    kit::Svc().SetProgress(0);
    if (WeeksRemain()) {
        ReadScheduleWeek(league.WeeksProcessed + 1);
        // A zero first pairing means that the week has no stored pairings, which makes it a
        // position week; the pairings are then built in the same shared tables.
        if (league.PairingList[1] == 0) {
            run.positionWeek = true;
            BuildPositionPairings(league.WeeksProcessed + 1);
        }
    }
    reportEngine.ReportPageCount = 1;
    reportEngine.ReportWidth = 80;
    FitPrinterFont(reportEngine.ReportWidth);
}

// Reads the processed week again, since the sheet has replaced its pairings in the shared league
// tables with those of the next week.
void EndSheet() {
    ReadScheduleWeek(league.WeeksProcessed);
    ShowReportProgress(false);
    BusyCursorOff();
}

// An officer who also plays gets the lane of the coming week after the name, as in "... IS ON LANE
// 5"; this relies on the pairings loaded by StartSheet. Officer entries titled as not used are
// left out.
void PrintLeagueAndOfficers(const std::string& margin, bool leagueName, bool officers) {
    if (leagueName) PrintStandingSheetLine(margin + "   LEAGUE: " + league.LeagueName, 0);
    if (!officers) return;
    for (int k = 0; k < 4; ++k) {
        const Officer& officer = league.OfficerTable[k];
        if (officer.Title == NotUsedTitle) continue;
        PrintStandingSheetLine(
            margin + UpperCaseText(officer.Title) + ": " + officer.Name + FormatNextWeekLane(officer.NameIndex),
            k == 3 ? 1 : 0);
    }
}

// The teams in standing order, ranked now; the count is the number of ranked teams listed (TeamCount at most).
int RankTeams() {
    // Fills league.RankOrder, which the callers read right after this call; a later ranking by
    // statistic writes to the same table, so the order must be used before the awards are worked
    // out.
    ComputeStandingPositions();
    int ranked = 0;
    const int slots = std::clamp(league.TeamSlotCount, 0, MaxTeamNumber);
    for (int team = 1; team <= slots; ++team)
        if (IsTeamSlotActive(team) != 0) ++ranked;
    // With a TeamCount of 12 but only 10 active slots, 10 rows are listed; with a TeamCount of 8
    // and 10 active slots, 8 are.
    return std::clamp(league.TeamCount, 0, ranked);
}

// Points and percentage of one team, as both sheets print them.
struct TeamRecord {
    float won = 0;
    float lost = 0;
    float percent = 0;
};

// Here the team is a name index, as taken from RankOrder, not a slot. The call also adds the
// team's pins and games to the league totals, so it must be made just once per team in a run or
// the league average is distorted.
TeamRecord RecordOf(int team, SheetRun& run) {
    const StatRow& row = league.StatTable[team];
    run.leaguePins += row[StatTotalPins];
    run.leagueGames += row[StatGamesPlayed];
    TeamRecord record;
    // Peterson points count as points won, so they raise the percentage too.
    record.won = row[StatPointsWon] + ComputePetersonPoints(team, 2);
    record.lost = row[StatPointsLost];
    const float total = record.won + record.lost;
    // 30 points won and 10 lost give 30 * 100 / 40 = 75; a team without any points gets 0 instead
    // of a division by zero.
    record.percent = total != 0 ? record.won * 100 / total : 0.0f;
    return record;
}

// Prints a row per ranked team and, through RecordOf, gathers the totals for the league average.
// The column numbers below have to agree with the heading and the dashes.
void PrintTeamStandings(SheetRun& run) {
    const std::string& margin = reportEngine.MarginText;
    const std::string dashes = "---  -------  -------- ------ ------ ------  --------------------";
    PrintStandingSheetLine(margin + "     ---TOTAL " + PinWordHeading() + "----" +
                               (StatisticsResetThisWeek() ? "  STATISTICS RESET THIS WEEK" : ""),
                           0);
    PrintStandingSheetLine(margin + "POS  SCRATCH  HANDICAP   PCT.   WON    LOST   TEAM", 0);
    PrintStandingSheetLine(margin + dashes, 0);
    const int teams = RankTeams();
    const int offset = reportEngine.MarginWidth;
    for (int i = 1; i <= teams; ++i) {
        // The standings take the first half of the progress bar: team 6 of 12 gives 6 * 50 / 12 =
        // 25. The lower bound of 1 keeps the divisor from being zero.
        kit::Svc().SetProgress(i * 50 / std::max(league.TeamCount, 1));
        const int team = league.RankOrder[i];
        const TeamRecord record = RecordOf(team, run);
        const StatRow& row = league.StatTable[team];
        std::string line(ScheduleLineWidth, ' ');
        PlaceField(line, offset, 1, FormatNumberRight(static_cast<float>(i), 3));
        PlaceField(line, offset, 6, FormatNumberRight(row[StatTotalPins], 7));
        // With handicap method 1 the HANDICAP column stays blank, but its heading remains.
        if (league.HandicapMethod != 1) PlaceField(line, offset, 15, FormatNumberRight(row[StatPinsPlusHandicap], 8));
        // PlaceFieldRight is given the column where the field ends, PlaceField the one where it
        // starts: the PCT. dashes cover columns 24 to 29, so the number ends at 29.
        PlaceFieldRight(line, offset, 29, FormatDecimals(record.percent, 2));
        PlaceFieldRight(line, offset, 36, FormatDecimals(record.won, 1));
        PlaceFieldRight(line, offset, 43, FormatDecimals(record.lost, 1));
        PlaceField(line, offset, 46, NameText(team));
        PrintStandingSheetLine(line, 0);
    }
    PrintStandingSheetLine(margin + dashes, 0);
}

// Works from the totals left by RecordOf: 15000 pins in 100 games print as 150. Without any games
// the average is 0, and the result is always shown as a whole number.
std::string LeagueAverageLine(const SheetRun& run) {
    const float average = run.leagueGames != 0 ? run.leaguePins / run.leagueGames : 0.0f;
    const int whole = static_cast<int>(std::nearbyint(RoundAverage(average)));
    return "Overall League Average: " + NumberToText(whole);
}

void PrintBulletin(const std::string& margin) {
    // A text of a single character counts as no bulletin, so neither lines nor spacing are printed
    // for it.
    if (league.BulletinText.size() <= 1) return;
    for (const std::string& piece : SplitBulletinLines(league.BulletinText)) PrintStandingSheetLine(margin + piece, 0);
    PrintStandingSheetLine("", 1);
}

// The layout of the schedule block, which the condensed sheet draws a little wider.
struct ScheduleLayout {
    // What stands between the lane word and the week number; it begins with the "S" that makes the
    // lane word plural.
    const char* headingGap;
    const char* dashes;
    // Picks the row's column positions and the "#" before team numbers, so it must go with the
    // matching dashes.
    bool condensed;
};

// Loads the next week itself instead of relying on StartSheet, because the condensed sheet reads
// the processed week in between. An empty week is again filled with position pairings.
void PrintNextWeekSchedule(const SheetRun& run, const std::string& margin, int offset, const ScheduleLayout& layout) {
    const int week = league.WeeksProcessed + 1;
    ReadScheduleWeek(week);
    bool positionWeek = run.positionWeek;
    if (league.PairingList[1] == 0) {
        positionWeek = true;
        BuildPositionPairings(week);
    }
    const std::string noteA = positionWeek ? "POSITION WEEK" : "";
    // The cell numbered like the current session holds the start of the one after it, since cells
    // count from 0. In session 1, a value of 13 or -13 in cell 1 makes week 13 the "START OF
    // SESSION 2"; the sign only tells of a statistics reset, so it is dropped.
    const int cell = std::clamp(league.CurrentSession, 0, MaxSession);
    const std::string noteB = week == std::abs(league.SessionStart[cell])
                                  ? "START OF SESSION" + NumberTextWithBlank(league.CurrentSession + 1)
                                  : "";
    PrintStandingSheetLine(margin + "  " + UpperCaseText(league.SportTerms[7]) + layout.headingGap +
                               NumberTextWithBlank(week) + " SCHEDULE   " + noteA + "   " + noteB,
                           0);
    PrintStandingSheetLine(margin + layout.dashes, 0);
    // Pair i fills entries 2i - 1 and 2i of both the pairing and the lane table, entry 0 being
    // unused: pair 3 is in 5 and 6. The limit keeps 2i within MaxTeamNumber.
    const int pairs = std::clamp(league.PairsPerWeek, 0, MaxTeamNumber / 2);
    for (int i = 1; i <= pairs; ++i) {
        const int first = league.PairingList[2 * i - 1];
        const int second = league.PairingList[2 * i];
        std::string line(ScheduleLineWidth, ' ');
        PlaceField(line, offset, 1, FormatNumberRight(static_cast<float>(league.LaneTable[2 * i - 1]), 3));
        PlaceField(line, offset, 5, "-");
        PlaceField(line, offset, 7, FormatNumberRight(static_cast<float>(league.LaneTable[2 * i]), 3));
        if (layout.condensed) {
            PlaceField(line, offset, 13, "#" + NumberToText(first));
            PlaceField(line, offset, 18, TeamNameOfSlot(first));
            PlaceField(line, offset, 39, "VS");
            PlaceField(line, offset, 43, "#" + NumberToText(second));
            PlaceField(line, offset, 48, TeamNameOfSlot(second));
        } else {
            PlaceField(line, offset, 13, FormatNumberRight(static_cast<float>(first), 2));
            PlaceField(line, offset, 17, TeamNameOfSlot(first));
            PlaceField(line, offset, 38, "VS");
            PlaceField(line, offset, 42, FormatNumberRight(static_cast<float>(second), 2));
            PlaceField(line, offset, 46, TeamNameOfSlot(second));
        }
        PrintStandingSheetLine(line, 0);
    }
    PrintStandingSheetLine(margin + layout.dashes, layout.condensed ? 0 : 1);
}

// The two heading lines of the awards block, laid out like the award lines that follow them.
void PrintAwardsHeading() {
    // The heading is printed at the start of the awards and again on later pages. Its blocks are
    // 28 columns apart, the same step FillCategory uses to move a group's winners sideways.
    reportEngine.ReportHasOutput = 1;
    const bool bySex = league.SeparateAwardsBySex != 0;
    const int offset = reportEngine.FittedMarginWidth;
    std::string first = BuildBlankLineTemplate(bySex ? 97 : 73);
    PlaceField(first, offset, 6, "AWARDS");
    PlaceField(first, offset, 33, "TEAM");
    PlaceField(first, offset, 55, "C");
    // Awards split by sex need a third block, starting at column 85; otherwise one block at column
    // 57 serves all individuals.
    if (bySex) {
        PlaceField(first, offset, 63, UpperCaseText(league.CategoryWords[1]));
        PlaceField(first, offset, 91, UpperCaseText(league.CategoryWords[0]));
    } else {
        PlaceField(first, offset, 63, "INDIVIDUAL");
    }
    PrintStandingSheetLine(first, 0);
    std::string second = BuildBlankLineTemplate(bySex ? 112 : 84);
    PlaceField(second, offset, 1, std::string(24, '-'));
    PlaceField(second, offset, 27, std::string(27, '-'));
    PlaceField(second, offset, 55, "-");
    PlaceField(second, offset, 57, std::string(27, '-'));
    if (bySex) PlaceField(second, offset, 85, std::string(27, '-'));
    PrintStandingSheetLine(second, 0);
}

struct AwardsLayout {
    int lastPosition;  // last priority position listed
    // Places listed per class, and so also the number of lines set aside for each class of a
    // category.
    int ranks;
    bool condensed;
};

// Fills the award lines of one category: each group's winners per class and rank.
void FillCategory(std::vector<std::string>& lines, int column, const std::string& caption, int lowestGroup, int ranks,
                  SheetRun& run) {
    const int offset = reportEngine.FittedMarginWidth;
    // Under either limit each winner is added to run.awarded, which is handed to the rankings that
    // follow; PrintAwards decides how long the list lives.
    const bool limited = league.OneAwardPerCategory == 1 || league.OneAwardOverall == 1;
    const int classes = std::max(league.ClassCount, 1);
    // The groups run from teams downwards and write to the same lines, each in its own block, so
    // one printed line can hold a team and an individual from each side.
    for (int group = RankGroupTeams; group >= lowestGroup; --group) {
        // Teams are not divided into classes, so their winners go only on the lines of class 1.
        const int lastClass = group == RankGroupTeams ? 1 : classes;
        for (int classNumber = 1; classNumber <= lastClass; ++classNumber) {
            int32_t count = 0;
            // The ranking leaves its result in the shared RankOrder and RankValues, from entry 1,
            // so it has to be used up before the next class is ranked.
            RankCandidatesByStatistic(count, column, group, run.Candidates(group, classNumber), run.awarded,
                                      run.awardedCount, ranks);
            // When even the best value is not above zero, nobody has earned the award in this
            // class and its lines are left untouched.
            if (!(league.RankValues[1] > 0)) continue;
            for (int rank = 1; rank <= ranks && rank <= MaxNameIndex; ++rank) {
                // Lines are ordered by class and then rank: with 3 ranks, class 2 rank 1 is at (2
                // - 1) * 3 + 1 - 1 = 3.
                std::string& line = lines[static_cast<std::size_t>((classNumber - 1) * ranks + rank - 1)];
                if (rank == 1) {
                    if (classNumber == 1) PlaceField(line, offset, 1, caption);
                    PlaceField(line, offset, 55, NumberToLetter(classNumber));
                }
                if (!(league.RankValues[rank] > 0)) continue;
                const int name = league.RankOrder[rank];
                if (limited) {
                    run.awarded.push_back(name);
                    ++run.awardedCount;
                }
                // Group 2 stays in the block on the left, group 1 moves 28 columns and group 0
                // moves 56, so their names start at columns 35, 63 and 91.
                const int shift = (2 - group) * 28;
                PlaceField(line, offset, 35 + shift, NameText(name));
                // Rounds to four decimals before the value becomes text: 201.33334 is shown from
                // 201.3333.
                const float value = static_cast<float>(std::round(league.RankValues[rank] * 10000.0) / 10000.0);
                PlaceField(line, offset, 28 + shift, SingleTextWithBlank(value));
            }
        }
    }
}

// Goes through the award priorities in order. For each category FillCategory first fills all lines
// in memory, since groups share lines, and only then are the filled ones printed.
void PrintAwards(const AwardsLayout& layout, SheetRun& run) {
    PrintAwardsHeading();
    // The page that last received the awards heading; once the page count passes it, the heading
    // is repeated before the next line.
    int headingPage = reportEngine.ReportPageCount;
    const int extra = std::clamp(league.ExtraStatCount, 0, 10);
    const int classes = std::max(league.ClassCount, 1);
    const bool matchPoints = league.MatchPointOptions[0] != 0;
    // On the full sheet with standard awards switched off, positions 1 to 9 are passed over.
    const int first = !layout.condensed && league.ShowStandardAwards == 0 ? 10 : 1;
    for (int j = first; j <= layout.lastPosition; ++j) {
        // The awards take the second half of the progress bar: with 5 extra statistics, position
        // 15 gives 15 * 50 / 15 + 50 = 100, and the condensed sheet's position 5 gives 5 * 10 + 50
        // = 100.
        kit::Svc().SetProgress(layout.condensed ? j * 10 + 50 : j * 50 / (extra + 10) + 50);
        // Unless one award overall is the rule, each category starts with an empty winners list,
        // so a limit per category spans only the groups and classes of that category. Entry 0 is
        // kept because the ranking counts from 1.
        if (league.OneAwardOverall == 0) {
            run.awarded.resize(1);
            run.awardedCount = 0;
        }
        // Positions 1 to 9 are standard awards, position 10 needs match points in use, and those
        // above 10 are the extra statistics with their own switch.
        const bool listed = j < 10 || (j == 10 && matchPoints) || (j > 10 && league.ShowExtraStatAwards == 1);
        if (!listed) continue;
        const int column = league.AwardPriority[j - 1];
        if (column < 0 || column >= MaxStatColumn) continue;
        const std::string caption = ReportAwardCaption(column);
        // The category is recognised by its caption, so a change to the word "Handicap" in the
        // captions would also change which awards are skipped or limited to teams here.
        const bool handicapCategory = caption.find("Handicap") != std::string::npos;
        if (league.HandicapMethod == 1 && handicapCategory) continue;
        // Without a split by sex the loop in FillCategory stops at RankGroupMale, which then fills
        // the INDIVIDUAL block; with handicap methods -1 and -2 a handicap award goes to teams
        // only.
        int lowestGroup = league.SeparateAwardsBySex == 0 ? RankGroupMale : RankGroupFemale;
        if (handicapCategory && (league.HandicapMethod == -1 || league.HandicapMethod == -2))
            lowestGroup = RankGroupTeams;

        // Every line starts as a copy of the blank template, so a line that still equals it has
        // received nothing and is skipped when printing.
        std::vector<std::string> lines(static_cast<std::size_t>(classes * layout.ranks),
                                       reportEngine.BlankLineTemplate);
        FillCategory(lines, column, caption, lowestGroup, layout.ranks, run);
        for (int classNumber = 1; classNumber <= classes; ++classNumber) {
            for (int rank = 1; rank <= layout.ranks; ++rank) {
                const std::string& line = lines[static_cast<std::size_t>((classNumber - 1) * layout.ranks + rank - 1)];
                if (line == reportEngine.BlankLineTemplate) continue;
                if (reportEngine.ReportPageCount > headingPage) {
                    PrintAwardsHeading();
                    headingPage = reportEngine.ReportPageCount;
                }
                PrintStandingSheetLine(line, 0);
                if (rank == layout.ranks && !layout.condensed) PrintStandingSheetLine("", 1);
            }
        }
    }
}

}  // namespace

// Takes up to 64 characters at a time and moves back to a blank if a word would be split. In a
// text of 70 characters whose last blank is at 60, the first piece is 1 to 60, including that
// blank, and the second 61 to 70. Each piece holds at least one character, so the loop always
// advances; an empty text gives no pieces.
std::vector<std::string> SplitBulletinLines(const std::string& text) {
    // Positions count from 1 as the bulletin's layout rule is written: piece s..e, at most 64 characters, ends
    // at a blank when the text goes on after it; the blanks after a piece are dropped.
    std::vector<std::string> pieces;
    const long length = static_cast<long>(text.size());
    if (length == 0) return pieces;
    const auto at = [&text](long position) { return text[static_cast<std::size_t>(position - 1)]; };
    long start = 1;
    long end = 0;
    do {
        end = std::min(start + BulletinWidth - 1, length);
        // If the text ends here or a blank follows, the piece already ends with a whole word and
        // keeps its full width.
        if (end < length && at(end + 1) != ' ') {
            const long window = end;
            while (at(end) != ' ' && start < end) --end;
            // A word longer than the line has no blank to break at: it is cut at the line's width.
            if (at(end) != ' ') end = window;
        }
        pieces.push_back(text.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(end - start + 1)));
        while (end + 1 < length && at(end + 1) == ' ') ++end;
        start = end + 1;
    } while (end != length);
    return pieces;
}

// Finds the team whose roster holds the player, then that team's place in the pairings.
// PairingList and LaneTable must hold the next week when this is called. The result is empty if no
// week remains, the name index is -1, or no active team or pairing fits.
std::string FormatNextWeekLane(int nameIndex) {
    if (!WeeksRemain() || league.PairingList[1] >= 101 || nameIndex == -1) return {};
    const int slots = std::clamp(league.TeamSlotCount, 0, MaxTeamNumber);
    const int players = std::clamp(league.PlayersPerTeam, 0, MaxRosterSlot);
    int found = 0;
    for (int team = 1; team <= slots && found == 0; ++team) {
        if (IsTeamSlotActive(team) == 0) continue;
        // Starts at 1 because entry 0 of the roster row is the team's own name.
        for (int position = 1; position <= players; ++position)
            if (league.RosterTable[team][position] == nameIndex) found = team;
    }
    if (found == 0) return {};
    std::string text;
    const int pairs = std::clamp(league.PairsPerWeek, 0, MaxTeamNumber / 2);
    for (int i = 1; i <= pairs; ++i) {
        for (int side = 0; side <= 1; ++side) {
            // Side 0 and 1 of pair 3 give entries 5 and 6; the lane stands under the same number
            // as the team.
            const int slot = 2 * i + side - 1;
            if (league.PairingList[slot] == found)
                text = " IS ON " + UpperCaseText(league.SportTerms[7]) + NumberTextWithBlank(league.LaneTable[slot]);
        }
    }
    return text;
}

// All blocks of both sheets print through here, so a page break anywhere gets the same header. The
// header is fitted to its own width, and the font must be set back to ReportWidth afterwards or
// the body would go on in the header's font.
void PrintStandingSheetLine(const std::string& text, int blankLines) {
    WriteTraceLine("PrintStandingSheetLine");
    PrintLineUnderHeader(text, blankLines, [] {
        FitPrinterFont(reportEngine.HeaderWidth);
        if (program.PrintToPrinter != 0) PrintBlankLines(3);
        PrintReportLine(
            reportEngine.MarginText + "P." + NumberTextWithBlank(reportEngine.ReportPageCount) + "  SESSION" +
            NumberTextWithBlank(league.CurrentSession) + " OF" + NumberTextWithBlank(league.SessionCount) + " WEEK" +
            NumberTextWithBlank(league.WeeksProcessed) + " OF" + NumberTextWithBlank(league.ScheduledWeeks) +
            "  STANDING SHEET  " + GetWeekDate(league.WeeksProcessed));
        PrintBlankLines(1);
        FitPrinterFont(reportEngine.ReportWidth);
    });
}

// Report types 1 and 17 share the full sheet; type 2 is the condensed one.
void RegisterStandingSheetGenerators() {
    RegisterReportGenerator(1, PrintStandingSheet);
    RegisterReportGenerator(2, PrintCondensedStandingSheet);
    RegisterReportGenerator(17, PrintStandingSheet);
}

void PrintStandingSheet() {
    WriteTraceLine("PrintStandingSheet");
    // Fresh for each report, so totals, winners and gathered candidates never carry over from an
    // earlier run.
    SheetRun run;
    StartSheet(run);
    const std::string& margin = reportEngine.MarginText;
    PrintLeagueAndOfficers(margin, league.ShowLeagueName == 1, league.ShowOfficerNames == 1);
    // Has to come before the league average, which is computed from the totals this block gathers.
    if (league.ShowTeamStandings == 1) PrintTeamStandings(run);
    if (league.ShowLeagueAverage == 1) PrintStandingSheetLine(reportEngine.MarginText + LeagueAverageLine(run), 1);
    PrintBulletin(reportEngine.MarginText);
    if (league.ShowNextWeekSchedule == 1 && WeeksRemain() && league.IncompleteScheduleFlag == 0)
        PrintNextWeekSchedule(
            run, reportEngine.MarginText, reportEngine.MarginWidth,
            {"S           WEEK", "---------   --- --------------------     --- --------------------", false});
    if (league.ShowStandardAwards == 1 || league.ShowExtraStatAwards == 1) {
        // The widths are the last columns of the awards blocks: 85 + 27 - 1 = 111 with a split by
        // sex, 57 + 27 - 1 = 83 without.
        reportEngine.ReportWidth = league.SeparateAwardsBySex != 0 ? 111 : 83;
        FitPrinterFont(reportEngine.ReportWidth);
        PrintAwards({10 + std::clamp(league.ExtraStatCount, 0, 10), StandingSheetRanks(), false}, run);
    }
    EndSheet();
}

// Unlike the full sheet, this one does not consult the switches for league name, officers,
// standings, average and schedule. It prints at three widths in turn, 80, 102 and 111, and the
// font is fitted again at each change.
void PrintCondensedStandingSheet() {
    WriteTraceLine("PrintCondensedStandingSheet");
    SheetRun run;
    StartSheet(run);
    PrintLeagueAndOfficers(reportEngine.FittedMarginText, true, true);
    // The team name starts at column 83 and takes 20 characters, so a row ends at column 102.
    reportEngine.ReportWidth = 102;
    FitPrinterFont(reportEngine.ReportWidth);
    const std::string& margin = reportEngine.FittedMarginText;
    const int offset = reportEngine.FittedMarginWidth;
    if (StatisticsResetThisWeek()) PrintStandingSheetLine(margin + "STATISTICS RESET THIS WEEK", 0);

    const std::string dashes =
        "--- ------- -------- ------ ---- ------ ------ ----- ----- ----- ----- ----- ------------------------";
    PrintStandingSheetLine(margin + "      TOTAL_" + PinWordHeading() +
                               "            LAST    TOTALS      HIGH_GAME  HIGH_" + UpperCaseText(league.SportTerms[8]),
                           0);
    PrintStandingSheetLine(
        margin + "POS SCRATCH HANDICAP   PCT. WEEK   WON   LOST  SCRAT HNDCP SCRAT HNDCP  AVG   TEAM", 0);
    PrintStandingSheetLine(margin + dashes, 0);
    const int teams = RankTeams();
    // StartSheet left the next week's pairings loaded, while the rows below tell of the week just
    // processed, so that week is read back first.
    ReadScheduleWeek(league.WeeksProcessed);
    const int slots = std::clamp(league.TeamSlotCount, 0, MaxTeamNumber);
    for (int i = 1; i <= teams; ++i) {
        kit::Svc().SetProgress(i * 50 / std::max(league.TeamCount, 1));
        const int team = league.RankOrder[i];
        const TeamRecord record = RecordOf(team, run);
        const StatRow& row = league.StatTable[team];
        // RankOrder gives the team's name index, so the slot is searched for by its roster entry
        // 0. The number derived from the slot is printed after "#" and also picks the team's
        // points of the week; it stays 0 if no slot matches.
        int active = 0;
        for (int slot = 1; slot <= slots; ++slot) {
            if (league.RosterTable[slot][0] == team) {
                active = CountActiveTeams(slot);
                break;
            }
        }
        // These rows are longer than 80 characters, so the line is sized from the margin and the
        // report width instead of ScheduleLineWidth.
        std::string line(static_cast<std::size_t>(offset + reportEngine.ReportWidth), ' ');
        PlaceField(line, offset, 1, FormatNumberRight(static_cast<float>(i), 3));
        PlaceField(line, offset, 5, FormatNumberRight(row[StatTotalPins], 7));
        if (league.HandicapMethod != 1) PlaceField(line, offset, 13, FormatNumberRight(row[StatPinsPlusHandicap], 8));
        PlaceFieldRight(line, offset, 27, FormatDecimals(record.percent, 2));
        PlaceFieldRight(line, offset, 32,
                        FormatDecimals(league.TeamWeekPoints[std::clamp(active, 0, MaxTeamNumber)], 1));
        PlaceFieldRight(line, offset, 39, FormatDecimals(record.won, 1));
        PlaceFieldRight(line, offset, 46, FormatDecimals(record.lost, 1));
        PlaceField(line, offset, 48, FormatNumberRight(row[StatHighScratchGame], 5));
        PlaceField(line, offset, 54, FormatNumberRight(row[StatHighHandicapGame], 5));
        PlaceField(line, offset, 60, FormatNumberRight(row[StatHighScratchSeries], 5));
        PlaceField(line, offset, 66, FormatNumberRight(row[StatHighHandicapSeries], 5));
        PlaceFieldRight(line, offset, 76, FormatDecimals(row[StatCurrentAverage], 1));
        PlaceField(line, offset, 78, "#" + NumberToText(active));
        PlaceField(line, offset, 83, NameText(team));
        PrintStandingSheetLine(line, 0);
    }
    PrintStandingSheetLine(margin + dashes, 0);
    PrintStandingSheetLine(margin + LeagueAverageLine(run), 0);
    PrintBulletin(margin);
    if (WeeksRemain() && league.IncompleteScheduleFlag == 0)
        PrintNextWeekSchedule(
            run, margin, offset,
            {"S            WEEK", "---------   ---- --------------------     ---- --------------------", true});
    reportEngine.ReportWidth = 111;
    FitPrinterFont(reportEngine.ReportWidth);
    // Only the first five award priorities are listed, with at least one rank each even when
    // TopAwardCount is zero.
    PrintAwards({5, std::max(league.TopAwardCount, 1), true}, run);
    EndSheet();
}
