// The league setup options report.
#include "reports/league_setup_report.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "base/trace.h"
#include "kit/cursor_and_message.h"
#include "kit/services.h"
#include "reports/fees_report.h"
#include "reports/report_common.h"
#include "reports/report_engine.h"
#include "reports/report_text.h"
#include "setup/names_commit.h"
#include "store/league.h"
#include "store/league_helpers.h"

namespace {

// Composes the league's setup choices as text lines and prints them only after the last section is
// done, because the width fit needs the whole set. PrintLeagueSetup opens a report run, empties
// the shared list and calls the section functions in print order. These read the global league and
// append through Line, which adds the left margin, or Put, which expects the text to hold it
// already. The gathered lines are then taken out of the list, measured without their margin and
// sent one by one through PrintLeagueSetupLine, which supplies the page header. The shared list
// allows one run at a time.
const char* const CrLf = "\r\n";
constexpr int SlotsPerBlock = 15;

// The result brings its own leading blank, so texts joined to it end without one, as in "with" +
// N(4). T is the form for the start of a line or after a text that already ends in a blank.
std::string N(int value) {
    return NumberTextWithBlank(value);
}
std::string T(int value) {
    return NumberToText(value);
}
// The sport's own vocabulary, so that the report's wording follows the league's terms. The index
// is not checked; callers here pass 0 to 8.
std::string Word(int k) {
    return league.SportTerms[static_cast<std::size_t>(k)];
}
std::string Lower(int k) {
    return LowerCaseText(Word(k));
}

// The report's lines with the blank lines after each, gathered before they are printed: the font is fitted to the
// widest of them.
struct SetupLine {
    std::string text;
    int blankLines;
};
// The order of the calls to Put is the order on paper. PrintLeagueSetup empties this list both
// before gathering and after taking the lines out.
std::vector<SetupLine> gathered;

void Put(const std::string& text, int blankLines) {
    gathered.push_back({text, blankLines});
}

// For text that starts at the left margin. Rows built with PlaceField at the margin offset must go
// to Put, or they would be indented twice.
void Line(const std::string& text, int blankLines) {
    Put(reportEngine.MarginText + text, blankLines);
}

// Runs while lines are being printed, not while they are gathered, so the page number is the one
// current at that moment.
void PrintSetupHeader() {
    const std::string& margin = reportEngine.MarginText;
    reportEngine.ReportHasOutput = 1;
    if (program.PrintToPrinter == 1) PrintBlankLines(3);
    PrintReportLine(margin + "LEAGUE SETUP DATA AND SCORING OPTIONS -- Page" + N(reportEngine.ReportPageCount));
    PrintBlankLines(1);
    PrintReportLine(margin + ReportWeekSessionText() + " -- " + ReportDateText());
    PrintBlankLines(1);
}

// "...: 18 for Males; 16 for Females" with the male and female values of a handicap table.
std::string MaleFemale(const std::array<int32_t, 3>& table, const std::string& unit) {
    const std::string& male = league.CategoryWords[1];
    const std::string& female = league.CategoryWords[0];
    // The blank belongs to the unit, so an empty unit leaves no double blank: 10 with "pct" gives
    // "10 pct for", without a unit "10 for".
    const std::string gap = unit.empty() ? "" : " " + unit;
    return N(table[1]) + gap + " for " + male + "s;" + N(table[0]) + gap + " for " + female + "s";
}

void PrintLeagueAndSize() {
    Line(Word(0) + " " + Word(3) + " League", 0);
    Line("League Name: " + league.LeagueName, 0);
    for (int k = 0; k < 4; ++k) {
        const Officer& officer = league.OfficerTable[k];
        // An office the league does not fill is marked by its title, not by an empty name.
        if (officer.Title == NotUsedTitle) continue;
        Line(officer.Title + ": " + officer.Name, k == 3 ? 1 : 0);
    }
    Line(T(league.TeamCount) + " teams with" + N(league.PlayersPerTeam) + " people on each team and" +
             N(league.PlayersPerWeek) + " people " + Lower(3) + " each week",
         0);
    Line(T(league.SubCount) + " substitute " + Lower(5), 1);
    const int classes = std::clamp(league.ClassCount, 0, MaxSession);
    Line("Classifications: " + N(league.ClassCount), 0);
    // Neighbouring classes share a boundary: class k runs from ClassEnds[k] up to ClassEnds[k -
    // 1], so entry 0 is the top of the first class. With ends 300, 180 and 150 the first class
    // shows 180 - 300 and the second 150 - 180.
    for (int k = 1; k <= classes; ++k)
        Line("  Class " + NumberToLetter(k) + " range: " + N(league.ClassEnds[k]) + " -" + N(league.ClassEnds[k - 1]),
             k == classes ? 1 : 0);
    // A series length below 1 stands for no fixed number of games. The literal starts with a blank
    // to match what N returns.
    const std::string games = league.GamesPerSeries < 1 ? " 2-4" : N(league.GamesPerSeries);
    Line(T(league.ScheduledWeeks) + " weeks of " + Lower(3) + " with" + games + " games being " + Lower(2) +
             " each week",
         0);
    Line(Word(3) + " starts at week" + N(league.StartWeek), 1);
    // Progress follows the gathering of the sections; it reaches 100 in PrintLanes, before the
    // first line is printed.
    kit::Svc().SetProgress(25);
}

// The statistics that reset at the splits and those that do not, each as one text of three items a line.
void PrintResetLists() {
    std::string lists[2] = {"STATS WHICH WILL RESET AT THE SPLITS ARE:" + std::string(CrLf),
                            "STATS WHICH WILL NOT RESET AT THE SPLITS ARE:" + std::string(CrLf)};
    int counts[2] = {0, 0};
    for (int c = 0; c <= 15; ++c) {
        std::string item = league.StatNames[c];
        // These three statistics count results over a threshold, and c / 2 maps columns 1, 3 and 5
        // to threshold rows 0, 1 and 2.
        if (c == 1 || c == 3 || c == 5) item += N(league.AwardThresholdTable[c / 2][0]);
        item += ", ";
        // Column c has its reset flag in bit 11 + c, so column 0 uses bit 11 and column 15 uses
        // bit 26. A set bit puts the statistic in list 0, those that reset.
        const int list = (league.StatResetOptions >> (11 + c) & 1) != 0 ? 0 : 1;
        lists[list] += item;
        // Each list keeps its own count, so its line breaks fall after its own third, sixth and
        // later third items, whatever went to the other list.
        if (++counts[list] % 3 == 0) lists[list] += CrLf;
    }
    for (int list = 0; list < 2; ++list)
        if (counts[list] >= 2) Line(lists[list], 1);
}

void PrintSessions() {
    if (league.SessionCount >= 2) {
        // A season of n sessions has n - 1 splits, held from entry 1 of SessionStart.
        const int last = std::clamp(league.SessionCount - 1, 0, MaxSession);
        Line("Split season with" + N(league.SessionCount) + " sessions.", 0);
        std::string splits = "Splits occur in weeks: ";
        std::string resets = "Stat resets in weeks";
        bool anyReset = false;
        for (int k = 1; k <= last; ++k) {
            splits += (k > 1 ? ", " : "") + T(std::abs(league.SessionStart[k]));
            // The sign of an entry carries a flag: a negative week is a split at which statistics
            // also reset. With 12 and -23 the splits read "12, 23" and the resets ": 23". Any
            // other use of the week number needs the absolute value.
            if (league.SessionStart[k] < 0) {
                resets += (anyReset ? ", " : ": ") + T(std::abs(league.SessionStart[k]));
                anyReset = true;
            }
        }
        Line(splits, 0);
        if (anyReset) Line(resets, 0);
        // Bits 7, 8 and 9 of this word say whose statistics reset; the bits from 11 up, read in
        // PrintResetLists, say which ones.
        const int options = league.StatResetOptions;
        Line(std::string("Reset stats for ") + ((options >> 7 & 1) != 0 ? "teams only" : "") +
                 ((options >> 8 & 1) != 0 ? "players only" : "") +
                 ((options >> 9 & 1) != 0 ? "both teams & players" : ""),
             1);
        PrintResetLists();
    }
    if (league.IncompleteScheduleFlag != 0) Line("Enter schedule each week", 0);
    if (league.TeamCount % 2 != 0)
        Line("Odd team " + (league.OddTeamFlag != 0 ? "doesn't " + Lower(1) : Lower(1) + "s dummy"), 0);
    Line("", 1);
}

void PrintHandicapping() {
    // Method 1 is scratch, 0 handicaps the individual players, and -1 and -2 are the team methods,
    // -2 working on the difference. In the percent, base and maximum tables entry 0 is for
    // females, 1 for males and 2 for the team, so the method decides which entries are shown.
    const int method = league.HandicapMethod;
    const std::string& male = league.CategoryWords[1];
    const std::string& female = league.CategoryWords[0];
    if (method == 1) Line("Scratch league -- no handicapping", 0);
    if (method == -1 || method == -2) {
        Line(std::string("Use team ") + (method == -2 ? "difference " : "") +
                 "handicap method for determining wins and losses",
             0);
        Line("Percent handicap:" + N(league.HandicapPercent[2]) + " for team", 0);
        // The difference method prints no base score; only -1 does.
        if (method == -1) Line("Scratch score:" + N(league.ScratchBase[2]) + " for team", 0);
        Line("Maximum handicap:" + N(league.HandicapMaximum[2]) + " for team", 0);
    }
    Line(std::string(league.SeparateScoringBySex != 0 ? "Separate" : "Same") + " scoring for " + male + "s & " +
             female + "s",
         0);
    if (method == 0) {
        Line("Percent handicap:" + MaleFemale(league.HandicapPercent, ""), 0);
        Line("Scratch score:" + MaleFemale(league.ScratchBase, ""), 0);
        Line("Maximum handicap:" + MaleFemale(league.HandicapMaximum, ""), 0);
    }
    kit::Svc().SetProgress(50);
    // From here on the values are printed under each handicap method, scratch included.
    Line("Vacancy score:" + MaleFemale(league.VacancyScore, ""), 0);
    // One option decides whether the deduction is a percentage of the average or a number of pins;
    // the forfeit deduction below has its own, separate option.
    const std::string absentUnit = league.AbsenteePercentOption != 0 ? "pct" : Lower(6) + "s";
    Line("Absentee score is average less:" + MaleFemale(league.AbsenteeDeduction, absentUnit), 0);
    // When a forfeit is won automatically there is no score to reach, so the deduction is left
    // out.
    if (league.AutoWinOnForfeit == 0) {
        const std::string unit = league.WinForfeitPercentOption != 0 ? "pct" : Lower(6) + "s";
        Line("To win forfeit must " + Lower(1) + " over average less:" + MaleFemale(league.WinForfeitDeduction, unit),
             0);
    }
    Line(T(league.MinGamesToEstablish) + " games must be " + Lower(2) +
             " to establish a new average (unless overridden)",
         0);
}

void PrintScoring() {
    // This flag is tested again below, where it also decides whether the points earned by single
    // players are listed.
    const bool matchPoints = league.MatchPointOptions[0] != 0;
    if (matchPoints) {
        Line("Match points are used to determine team standings", 0);
        Line("Match points earned by " + Lower(4) + " " + (league.MatchPointOptions[1] != 0 ? "are" : "are not") +
                 " awarded to the team",
             0);
    }
    if (league.SortWithHandicap != 0)
        Line("Total " + Lower(6) + "s plus handicap used to sort standings and awards", 0);
    if (league.CreditUnearnedPins != 0)
        Line("Unearned " + Lower(6) + "s (absent & vacancy) included in team statistics", 0);
    Line("Team earns " + T(league.PointsPerGameTeam) + " points for winning a game", 0);
    Line("Team earns " + T(league.PointsPerSeriesTeam) + " points for winning a " + Lower(8), 0);
    if (matchPoints) {
        Line(Word(4) + " earns " + T(league.PointsPerGamePlayer) + " points for winning a game", 0);
        Line(Word(4) + " earns " + T(league.PointsPerSeriesPlayer) + " points for winning a " + Lower(8), 0);
    }
    // HighGameOption packs two choices: 2 and above means team, and an odd value means handicap.
    // So 0 is individual scratch, 1 individual handicap, 2 team scratch and 3 team handicap.
    if (league.HighGamePoints != 0)
        Line(T(league.HighGamePoints) + " points awarded to team for highest " +
                 (league.HighGameOption >= 2 ? "team " : "individual ") +
                 (league.HighGameOption % 2 != 0 ? "handicap" : "scratch") + " game in " + Lower(8),
             0);
    if (league.HighGamePoints < 0) Line("Use handicap for awarding points for highest game in " + Lower(8), 0);
    if (league.PetersonBonus != 0) {
        // Recipients 1 is teams, 2 is players and 3 is both, which is why 3 appears in both of the
        // tests that print the set sizes.
        const int recipients = league.PetersonRecipients;
        const std::string basis = league.PetersonBasis != 0 ? "handicap" : "scratch";
        const std::string who = recipients == 1   ? "teams"
                                : recipients == 2 ? Lower(4) + "s"
                                : recipients == 3 ? "teams and " + Lower(4) + "s"
                                                  : "";
        Line("Peterson Bonus Points awarded to " + who + " based on " + basis + " " + Lower(6) + "s", 0);
        // The set size table is indexed like the handicap tables: 2 for teams, 1 for males, 0 for
        // females. When the sexes are not scored separately, entry 1 serves all players.
        const auto every = [&](int table) {
            return ": One point awarded for every " + T(league.PetersonSetSize[static_cast<std::size_t>(table)]) + " " +
                   basis + " " + Lower(6) + "s";
        };
        if (recipients == 1 || recipients == 3) Line("      TEAM" + every(2), 0);
        if (recipients == 2 || recipients == 3) {
            if (league.SeparateScoringBySex != 0) {
                Line("      MALE" + every(1), 0);
                Line("    FEMALE" + every(0), 0);
            } else {
                const std::string word = UpperCaseText(Word(4));
                // The label is cut to its last ten characters and padded on the left to ten, the
                // width of the TEAM, MALE and FEMALE labels, so that the colons line up. "BOWLER"
                // gets four blanks. The cut also keeps the unsigned subtraction in the padding
                // from going below zero.
                const std::string last10 = word.size() > 10 ? word.substr(word.size() - 10) : word;
                Line(std::string(10 - last10.size(), ' ') + last10 + every(1), 0);
            }
        }
    }
    Line("", 1);
}

void PrintAwardRules() {
    Line(T(league.TopAwardCount) + " top awards listed each week on the standing sheet", 0);
    Line(T(league.GamesToQualify) + " games must be " + Lower(2) + " to qualify for an award", 0);
    // The adjustment applies to individual handicaps, so it is mentioned only under method 0.
    if (league.RecalcHandicapAwards != 0 && league.HandicapMethod == 0)
        Line("Adjust individual handicap awards to current handicap after minimum games " + Lower(2) + ".", 0);
    Line(std::string(league.SeparateAwardsBySex != 0 ? "Separate" : "Same") + " awards for " + league.CategoryWords[1] +
             "s & " + league.CategoryWords[0] + "s",
         0);
    Line(std::string("Subs can") + (league.SubsQualify == 0 ? "'t" : "") + " qualify for awards", 1);
    kit::Svc().SetProgress(75);
}

// Writes one award into a row that already exists. The offset is the left edge of its half of the
// row, so the same field positions serve both halves. The award number is the second index of the
// threshold table and starts at 1, since entry 0 holds the thresholds of the counting statistics.
void PlaceCustomAward(std::string& line, int offset, int award) {
    const auto value = [award](int v) {
        return static_cast<float>(
            league.AwardThresholdTable[static_cast<std::size_t>(v)][static_cast<std::size_t>(award)]);
    };
    PlaceField(line, offset, 1, FormatNumberRight(static_cast<float>(award), 2));
    // Row 0 of the table is a type flag: zero is a single game, anything else a series. Both texts
    // are six characters wide to fill the TYPE column.
    PlaceField(line, offset, 5, value(0) != 0 ? FixedText(Word(8), 6) : " Game ");
    PlaceField(line, offset, 12, FormatNumberRight(value(1), 5));
    PlaceField(line, offset, 18, FormatNumberRight(value(2), 5));
    PlaceField(line, offset, 24, FormatNumberRight(value(3), 5));
}

void PrintCustomAwards() {
    const int count = std::clamp(league.CustomAwardCount, 0, MaxCustomAward);
    if (count < 1) return;
    const int margin = reportEngine.MarginWidth;
    Line("", 1);
    Line("Custom special awards", 1);
    std::string qualifiers = reportEngine.MarginText + std::string(56, ' ');
    // The second award of a row stands 30 columns to the right of the first; this distance must
    // match the offset given to PlaceCustomAward below and the spacing of the heading texts.
    for (int half : {0, 30}) {
        PlaceFieldRight(qualifiers, margin, 15 + half, "MAX");
        PlaceFieldRight(qualifiers, margin, 20 + half, "MIN");
        PlaceFieldRight(qualifiers, margin, 26 + half, "MAX");
    }
    Put(qualifiers, 0);
    // The term is forced to four characters so that a longer or shorter word does not shift the
    // headings: "pin" becomes "PINS".
    const std::string pins = FixedText(UpperCaseText(Word(6)) + "S", 4);
    Line("NO.  TYPE   AVG  " + pins + " " + pins + "   NO.  TYPE   AVG  " + pins + " " + pins, 0);
    Line("--- ------ ----- ----- -----  --- ------ ----- ----- -----", 0);
    // Awards go two to a row, the odd one on the left. Five awards give 1 and 2, 3 and 4, then 5
    // alone, with the right half left blank.
    for (int k = 1; k <= count; k += 2) {
        std::string row = BuildBlankLineTemplate(54);
        PlaceCustomAward(row, margin, k);
        if (k + 1 <= count) PlaceCustomAward(row, margin + 30, k + 1);
        // The fields were placed at the margin offset, so the row already includes the margin and
        // goes to Put.
        Put(row, 0);
    }
    Line("", 1);
}

void PrintExtraStatisticsAndPrizes() {
    // The bound keeps a damaged or oversized count from reading past the ten extra names.
    const int extras = std::clamp(league.ExtraStatCount, 0, 10);
    if (extras >= 1) Line("Extra Statistics are tracked for:", 0);
    for (int k = 0; k < extras; ++k) {
        Line("  " + FixedText(league.ExtraStatNames[k], 20), 0);
        // A statistic is recognised as the fees by its abbreviation, not its name, and then brings
        // the weekly fee with it. The number's own blank is trimmed so that it stands right after
        // the dollar sign.
        if (IsFeesAbbreviation(league.ExtraStatAbbrevs[k]))
            Line("  Weekly Fee: $" + TrimBlanks(SingleTextWithBlank(league.WeeklyFee)), 0);
    }
    Line("", 1);
    // Without prize money the whole block is left out, even if single prize options are set.
    if (league.TotalMoneyAvailable > 0) {
        Line("Setup for team prize distribution", 0);
        Line("  Total money available for prizes = " + DollarText(league.TotalMoneyAvailable), 0);
        Line("  Money needed for expenses = " + DollarText(league.LeagueExpenseMoney), 0);
        Line("  Money to be used for team prizes = " + DollarText(league.TeamPrizeMoney), 0);
        Line("  Difference in prize money from one position to the next = " + DollarText(league.PositionDifference), 0);
        Line("  Round prizes to amount = " + DollarText(static_cast<float>(league.PrizeRounding)), 0);
        Line(std::string("  Prizes awarded by ") +
                 (league.PrizesByPosition == 1 ? "position in standings" : "points earned"),
             0);
        Line(std::string("  Prizes awarded") +
                 (league.PrizesAtSplits == 1 ? " for each session" : " at end of season only"),
             0);
        Line("", 1);
    }
}

// The lanes of the schedule slots, fifteen slots a block; the line is wide enough for the fifteenth lane.
void PrintLanes() {
    Line(Word(7) + "s used each week", 1);
    kit::Svc().SetProgress(100);
    const int margin = reportEngine.MarginWidth;
    // Each pair of lanes takes two schedule slots, so 8 pairs give 16 slots: a full block of 15
    // and a second block with slot 16 alone. The clamp keeps k within the teams a league can have.
    const int slots = std::clamp(2 * league.PairsPerWeek, 0, MaxTeamNumber);
    for (int first = 1; first <= slots; first += SlotsPerBlock) {
        const int last = std::min(first + SlotsPerBlock - 1, slots);
        std::string games = BuildBlankLineTemplate(66);
        // The three rows start as copies of one blank template, so a slot's number, dashes and
        // lane fall in the same columns.
        std::string dashes = games;
        std::string lanes = games;
        PlaceField(games, margin, 1, "GAME");
        PlaceField(lanes, margin, 1, UpperCaseText(Word(7)));
        for (int k = first; k <= last; ++k) {
            // Counting from the block's first slot restarts each block at column 8. The fifteenth
            // slot begins at 8 + 4 * 14 = 64 and ends at 66, the width given to the template; more
            // slots a block would need a wider one.
            const int column = 8 + 4 * (k - first);
            PlaceField(games, margin, column, FormatNumberRight(static_cast<float>(k), 3));
            PlaceField(dashes, margin, column, "---");
            PlaceField(lanes, margin, column, FormatNumberRight(static_cast<float>(league.LaneTable[k]), 3));
        }
        Put(games, 0);
        Put(dashes, 0);
        Put(lanes, 2);
    }
}

}  // namespace

// The header is handed over as a callback, so PrintLineUnderHeader decides when it is printed.
void PrintLeagueSetupLine(const std::string& text, int blankLines) {
    PrintLineUnderHeader(text, blankLines, [&] { PrintSetupHeader(); });
}

void PrintLeagueSetup() {
    WriteTraceLine("PrintLeagueSetup");
    // The run object needs its name: it lasts until the function returns, also when printing stops
    // early, while an unnamed one would be destroyed at the end of this statement.
    const ReportGeneratorRun run(1, 65, true);
    gathered.clear();
    PrintLeagueAndSize();
    PrintSessions();
    PrintHandicapping();
    PrintScoring();
    PrintAwardRules();
    PrintCustomAwards();
    PrintExtraStatisticsAndPrizes();
    PrintLanes();
    if (league.BracketCount > 0) Line(T(league.BracketCount) + " brackets created.", 0);
    const std::vector<SetupLine> lines = std::move(gathered);
    // A vector that has been moved from is valid but its contents are not specified, so it is
    // emptied explicitly for the next run.
    gathered.clear();
    std::vector<std::string> texts;
    const std::size_t margin = reportEngine.MarginText.size();
    // The margin is cut off so that only the text counts towards the width. substr throws when its
    // start lies past the end, hence the limit to the line's own length.
    for (const SetupLine& line : lines) texts.push_back(line.text.substr(std::min(margin, line.text.size())));
    // The fit must come before the first printed line, so that the report has one width from top
    // to bottom.
    WidenReportFor(texts);
    for (const SetupLine& line : lines) {
        // Checked before each line, so a stopped report drops the rest of the gathered lines.
        if (ReportOutputStopped()) break;
        PrintLeagueSetupLine(line.text, line.blankLines);
    }
}

void RegisterLeagueSetupGenerator() {
    // The number 7 is the key under which the report is filed, so it must stay in step with the
    // code that asks for this report.
    RegisterReportGenerator(7, PrintLeagueSetup);
}
