// The Brackets Summary and the Bracket Details reports.
#include "reports/bracket_reports.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "base/trace.h"
#include "brackets/bracket_table.h"
#include "kit/cursor_and_message.h"
#include "kit/services.h"
#include "reports/report_common.h"
#include "reports/report_engine.h"
#include "reports/report_form_state.h"
#include "reports/report_text.h"
#include "store/bracket_file.h"
#include "store/league.h"
#include "store/league_helpers.h"

using namespace bracket;

namespace {

// Prints the two bracket reports from the brackets' settings and the loaded match grid. The
// summary makes one line of each bracket, while the details load one selected bracket at a time
// and print its matches round by round. Each report sends its lines through its own header
// routine, which puts the heading and column titles above a line when the page is still empty. The
// line builders place fields at fixed columns that must agree with the titles and rules in those
// routines. MatchCell takes no bracket number, so ReadBracketMatches has to load the right bracket
// before MatchLine is called.
constexpr int SummaryWidth = 104;
constexpr int DetailsWidth = 94;

// The text of a code, empty for a code outside the list (a damaged setup file).
std::string TextOfCode(std::initializer_list<const char*> texts, int32_t code) {
    if (code < 0 || code >= static_cast<int32_t>(texts.size())) return {};
    return *(texts.begin() + code);
}

// For a bracket in progress the summary names the current round, such as "Round 3", where the
// details only say that it is under way. Other states read the same in both reports.
std::string StatusText(int b, bool summary) {
    const int32_t status = BracketSetting(b, BracketStatus);
    if (status == InProgress)
        return summary ? "Round" + NumberTextWithBlank(BracketSetting(b, CurrentRound)) : "In Progress";
    return TextOfCode({"Not Seeded", "Not Started", "In Progress", "Completed"}, status);
}

// The caller supplies the scratch word with its own padding. The summary passes nine characters,
// as long as "Handicap ", so that Game and Series line up down the column; the details need only
// one blank.
std::string StatKindText(int b, const char* scratch) {
    return (BracketSetting(b, StatKind) == 0 ? scratch : "Handicap ") +
           std::string(BracketSetting(b, StatLength) == 0 ? "Game" : "Series");
}

// The two first lines of both reports' page headers: the page, session and report name with the date, and the
// league with its week.
void PrintPageHeading(const char* reportName) {
    ReportEngine& e = reportEngine;
    e.ReportHasOutput = 1;
    FitPrinterFont(e.HeaderWidth);
    if (program.PrintToPrinter == 1) PrintBlankLines(3);
    const std::string date = league.WeeksProcessed > 0 ? GetWeekDate(league.WeeksProcessed) : "SEASON START";
    PrintReportLine(e.MarginText + "Page" + NumberTextWithBlank(e.ReportPageCount) + " -- SESSION" +
                    NumberTextWithBlank(league.CurrentSession) + " OF" + NumberTextWithBlank(league.SessionCount) +
                    reportName + date);
    PrintBlankLines(1);
    PrintReportLine(e.MarginText + ReportLeagueWeekText());
    PrintBlankLines(1);
    // Back to the width of the rows: the column titles and lines that follow are laid out for it,
    // not for the heading's width.
    FitPrinterFont(e.ReportWidth);
}

// The columns follow the dashes of the summary's rule: number 1 to 4, seeds 6 to 10, rounds 12 to
// 17, matches 19 to 25, start week 27 to 34, type 36 to 41, stat 43 to 57, status 59 to 69, prize
// 71 to 82 and winner 84 to 103.
std::string SummaryLine(int b) {
    const int offset = reportEngine.FittedMarginWidth;
    std::string line = BuildBlankLineTemplate(SummaryWidth);
    auto number = [](int32_t value, int width) { return FormatNumberRight(static_cast<float>(value), width); };
    PlaceField(line, offset, 1, number(b, 4));
    PlaceField(line, offset, 6, number(BracketSetting(b, SeedCount), 5));
    PlaceField(line, offset, 12, number(BracketSetting(b, RoundCount), 6));
    PlaceField(line, offset, 19, number(BracketSetting(b, MatchCount), 7));
    PlaceField(line, offset, 27, number(BracketSetting(b, BracketStartWeek), 8));
    PlaceField(line, offset, 36, BracketSetting(b, BracketType) == 1 ? "PLAYER" : " TEAM ");
    PlaceField(line, offset, 43, StatKindText(b, "Scratch  "));
    PlaceField(line, offset, 59, StatusText(b, true));
    // The prize ends at the column's last place; a prize of a million dollars or more takes the blank before it
    // rather than lose a digit.
    std::string prize = DollarsOfCents(BracketPrizeCents(b));
    // "$1,234.50" has nine characters, so three blanks go before it and the field fills columns 71
    // to 82 exactly.
    if (prize.size() < 12) prize.insert(0, 12 - prize.size(), ' ');
    PlaceFieldRight(line, offset, 82, prize);
    const int32_t winner = BracketSetting(b, WinnerIndex);
    // A negative index means that no winner is known yet. An index past the name table prints as
    // blanks instead of being looked up.
    PlaceField(line, offset, 84,
               winner < 0 ? std::string("TO BE DETERMINED")
                          : (winner <= MaxNameIndex ? FixedText(league.NameTable[winner], 20) : std::string(20, ' ')));
    return line;
}

// The settings block of bracket b: four lines and a blank one.
void PrintBracketSettingsBlock(int b) {
    const int offset = reportEngine.FittedMarginWidth;
    const bool individual = BracketSetting(b, BracketType) == 1;
    std::vector<std::string> lines(4, BuildBlankLineTemplate(DetailsWidth));
    PlaceField(lines[0], offset, 2, "BRACKET #:" + NumberTextWithBlank(b));
    PlaceField(lines[0], offset, 25, "STATUS: " + StatusText(b, false));
    // Whether substitutes take part is told only for individual brackets; a team bracket shows
    // "Team" whatever that setting holds.
    PlaceField(lines[0], offset, 56,
               "TYPE: " + std::string(!individual                           ? "Team"
                                      : BracketSetting(b, IncludeSubs) == 1 ? "Individual (With Subs)"
                                                                            : "Individual (No Subs)"));
    PlaceField(lines[1], offset, 6, "SEEDS:" + NumberTextWithBlank(BracketSetting(b, SeedCount)));
    PlaceField(lines[1], offset, 24,
               "SEEDING: " + TextOfCode({"Automatic", "Manual", "Random"}, BracketSetting(b, SeedingMethod)));
    PlaceField(lines[1], offset, 51,
               "UNOPPOSED: " + (BracketSetting(b, UnopposedRule) == 0
                                    ? std::string("Bye for Top Seed")
                                    : "Beat Stat Offset by " + NumberToText(BracketSetting(b, BeatOffset))));
    PlaceField(lines[2], offset, 8, "FEE: " + FormatCents(BracketSetting(b, FeeCents)));
    PlaceField(lines[2], offset, 26, "PRIZE: " + FormatCents(BracketPrizeCents(b)));
    PlaceField(lines[2], offset, 51,
               "TIE BREAK: " + TextOfCode({"High Avg Stat Wins", "Low Avg Stat Wins", "Manual Entry"},
                                          BracketSetting(b, TieBreaker)));
    PlaceField(lines[3], offset, 1, "START WEEK:" + NumberTextWithBlank(BracketSetting(b, BracketStartWeek)));
    PlaceField(lines[3], offset, 27, "STAT: " + StatKindText(b, "Scratch "));
    // A team bracket leaves the absentee part of the line blank.
    if (individual)
        PlaceField(lines[3], offset, 52,
                   "ABSENTEE: " +
                       std::string(BracketSetting(b, AbsenteeRule) == 1 ? "Use Absentee Score" : "Use a Zero Score"));
    for (const std::string& line : lines) PrintReportLine(line);
    PrintBlankLines(1);
}

// A number right-aligned in a four-place column, or the text "TBD" starting at the column, as every text field does.
std::string FourPlaces(int32_t value, bool tbd) {
    return tbd ? std::string("TBD") : FormatNumberRight(static_cast<float>(value), 4);
}

// Places one side of a match: its stat at column statColumn, its name five places on, its result 21 further.
void PlaceSide(std::string& line, int b, int match, int side, int statColumn) {
    const int offset = reportEngine.FittedMarginWidth;
    const int32_t participant = MatchCell(match, side, Participant);
    const int32_t stat = MatchCell(match, side, SeedStat);
    const int32_t result = MatchCell(match, side, MatchResult);
    const bool undecided = MatchCell(match, side, WinFlag) == -1;
    // A participant is known when its index lies inside the name table; a bye is recognised by its
    // own code and treated apart from it.
    const bool known = participant >= 0 && participant <= MaxNameIndex;
    const bool bye = participant == Bye;
    // A bye shows its stat only when that is not zero, and TBD otherwise, while a known
    // participant's stat is printed even when it is 0.
    PlaceField(line, offset, statColumn, FourPlaces(stat, !known && !(bye && stat != 0)));
    PlaceField(line, offset, statColumn + 5, FixedText(ParticipantText(b, participant), 20));
    // A result of 0 is ambiguous, so the win flag settles it: with the flag at -1 the match is
    // open and TBD is printed, with another flag the 0 is a real score. A result other than 0 is
    // printed even while the match is undecided.
    PlaceField(line, offset, statColumn + 26, FourPlaces(result, !(known || bye) || (result == 0 && undecided)));
}

// match finds the cells in the grid and counts through the whole bracket; matchInRound is only the
// number printed. The first side fills columns 13 to 42, the second 44 to 73 and the winner 75 to
// 94, the full DetailsWidth.
std::string MatchLine(int b, int match, int matchInRound) {
    const int offset = reportEngine.FittedMarginWidth;
    std::string line = BuildBlankLineTemplate(DetailsWidth);
    PlaceField(line, offset, 7, FormatNumberRight(static_cast<float>(matchInRound), 5));
    PlaceSide(line, b, match, 0, 13);
    PlaceSide(line, b, match, 1, 44);
    // This text stands until one side carries win flag 1.
    std::string winner = "To Be Determined";
    for (int side = 0; side <= 1; ++side)
        if (MatchCell(match, side, WinFlag) == 1) winner = ParticipantText(b, MatchCell(match, side, Participant));
    PlaceField(line, offset, 75, FixedText(winner, 20));
    return line;
}

}  // namespace

std::string DollarsOfCents(int64_t cents) {
    // The sign is dropped in unsigned arithmetic because negating the lowest int64_t as a signed
    // value would overflow.
    const uint64_t magnitude = cents < 0 ? uint64_t(0) - static_cast<uint64_t>(cents) : static_cast<uint64_t>(cents);
    const std::string digits = std::to_string(magnitude / 100);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever the digits still to come are a multiple of three: in 1234567
        // that is before the 2 (six left) and before the 5 (three left), giving 1,234,567. The
        // test on i keeps a comma from leading a number such as 123456.
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    // The two decimals are written digit by digit to keep a leading zero: -5 cents becomes
    // "-$0.05".
    const uint64_t rest = magnitude % 100;
    return std::string(cents < 0 ? "-$" : "$") + grouped + '.' + static_cast<char>('0' + rest / 10) +
           static_cast<char>('0' + rest % 10);
}

void PrintBracketsSummaryHeader(const std::string& line, int blankLines) {
    PrintLineUnderHeader(line, blankLines, [] {
        const ReportEngine& e = reportEngine;
        PrintPageHeading(" BRACKETS SUMMARY -- ");
        PrintReportLine(e.FittedMarginText +
                        "BK # SEEDS ROUNDS MATCHES START WK  TYPE   BRACKET STAT     STATUS       PRIZE     WINNER");
        PrintReportLine(e.FittedMarginText +
                        "---- ----- ------ ------- -------- ------ --------------- ----------- "
                        "------------ --------------------");
    });
}

void PrintBracketsSummary() {
    WriteTraceLine("PrintBracketsSummary");
    BusyCursorOn();
    reportEngine.ReportPageCount = 1;
    reportEngine.ReportWidth = SummaryWidth;
    FitPrinterFont(reportEngine.ReportWidth);
    const int brackets = std::min(league.BracketCount, MaxBrackets);
    // A stopped output ends the loop rather than the function, so the busy cursor is still
    // switched off.
    for (int b = 1; b <= brackets && !ReportOutputStopped(); ++b) PrintBracketsSummaryHeader(SummaryLine(b), 0);
    BusyCursorOff();
}

void PrintBracketDetailsHeader(const std::string& line, int b, int round, int blankLines) {
    PrintLineUnderHeader(line, blankLines, [&] {
        const ReportEngine& e = reportEngine;
        PrintPageHeading(" BRACKET DETAILS -- ");
        if (round == 0) PrintBracketSettingsBlock(b);
        PrintReportLine(e.FittedMarginText + "            STAT                           STAT");
        PrintReportLine(e.FittedMarginText +
                        "ROUND MATCH AVG.      1ST SEED        RSLT AVG.       2ND SEED       RSLT       WINNER");
        // The last three groups of the rule begin with an en dash (Windows-1252 code 150).
        const std::string dash = "\x96";
        PrintReportLine(e.FittedMarginText + "----- ----- ---- -------------------- ---- " + dash + "--- " + dash +
                        std::string(19, '-') + " " + dash + "--- " + std::string(20, '-'));
    });
}

void PrintBracketDetails() {
    WriteTraceLine("PrintBracketDetails");
    BusyCursorOn();
    ShowReportProgress(true);
    kit::Svc().SetProgress(0);
    // Counting starts at 0 because StartNewPage comes before each printed bracket; the summary,
    // which never calls it, starts at 1.
    reportEngine.ReportPageCount = 0;
    reportEngine.ReportWidth = DetailsWidth;
    FitPrinterFont(reportEngine.ReportWidth);
    // The report reads every grid into the loaded grid; the bracket loaded before the run is loaded again after.
    const auto loaded = std::make_unique<decltype(league.BracketMatchGrid)>(league.BracketMatchGrid);
    // This is a copy, so the loop keeps its entries and count even if the form's list changes
    // during the run.
    const std::vector<ReportListItem> items = reportForm.Lists[ReportSessionList];
    const int n = static_cast<int>(items.size());
    for (int k = 1; k <= n && !ReportOutputStopped(); ++k) {
        kit::Svc().SetProgress(static_cast<int>(std::lround(k * 100.0 / n)));
        const int b = items[static_cast<std::size_t>(k - 1)].Value;
        // A list entry that names no bracket (the single "01" of a league without brackets) is never printed; only
        // the grids of the brackets printed are read.
        const bool defined = b >= 1 && b <= std::min(league.BracketCount, MaxBrackets);
        if (defined && items[static_cast<std::size_t>(k - 1)].Selected) {
            ReadBracketMatches(b);
            StartNewPage();
            const int seeds = BracketSetting(b, SeedCount);
            // Runs on across the rounds while m starts again at 1: if round 1 has four matches,
            // the first match of round 2 is number 5 in the grid and 1 on paper.
            int match = 0;
            for (int r = 1, rounds = BracketSetting(b, RoundCount); r <= rounds; ++r) {
                // The empty line with round 0 prints nothing on a page already begun, but on an
                // empty page it brings out the heading with the settings block. The round line
                // below passes r, which would give the heading without that block.
                PrintBracketDetailsHeader("", b, 0, 0);
                std::string roundLine = BuildBlankLineTemplate(DetailsWidth);
                PlaceField(roundLine, reportEngine.FittedMarginWidth, 1, FormatNumberRight(static_cast<float>(r), 5));
                PrintBracketDetailsHeader(roundLine, b, r, 0);
                // The second condition stops match at BracketMatchCount, so settings that promise
                // more matches cannot lead past that number.
                for (int m = 1, matches = CountRoundMatches(r, seeds); m <= matches && match < BracketMatchCount; ++m)
                    PrintBracketDetailsHeader(MatchLine(b, ++match, m), b, r, 0);
            }
        }
        if (program.PrintToPrinter != 1) PrintBlankLines(2);
    }
    // The loop above has no early return, so this restore is also reached when the output is
    // stopped.
    league.BracketMatchGrid = *loaded;
    ShowReportProgress(false);
    BusyCursorOff();
}

void RegisterBracketReportGenerators() {
    RegisterReportGenerator(18, PrintBracketsSummary);
    RegisterReportGenerator(19, PrintBracketDetails);
}
