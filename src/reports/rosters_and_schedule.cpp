// The team rosters and the season schedule.
#include "reports/rosters_and_schedule.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/trace.h"
#include "kit/cursor_and_message.h"
#include "kit/services.h"
#include "reports/report_common.h"
#include "reports/report_engine.h"
#include "reports/report_form_state.h"
#include "reports/report_text.h"
#include "store/league.h"
#include "store/league_helpers.h"
#include "store/schedule_file.h"

namespace {

constexpr int ScheduleRowWidth = 80;
// Pairs printed side by side. The seventh starts at column 8 + 8 * 6 = 56 and its seven characters
// end at 62, inside the row's 80.
constexpr int PairsPerSection = 7;

// The title lines are printed at the header width with the plain margin, the column headings at
// the report width with the fitted margin. The report width is set last, so the roster rows that
// follow keep it.
void PrintRostersHeader() {
    ReportEngine& e = reportEngine;
    e.ReportHasOutput = 1;
    FitPrinterFont(e.HeaderWidth);
    PrintBlankLines(program.PrintToPrinter == 1 ? 3 : 1);
    PrintReportLine(e.MarginText + league.LeagueName + " -- ROSTER -- " + ReportDateText() + " -- PAGE" +
                    NumberTextWithBlank(e.ReportPageCount));
    PrintReportLine(e.MarginText + ReportWeekSessionText());
    FitPrinterFont(e.ReportWidth);
    PrintReportLine(e.FittedMarginText + std::string(57, ' ') + "AVERAGE");
    PrintReportLine(e.FittedMarginText + " #  TEAM                  #  " +
                    FixedText(UpperCaseText(league.SportTerms[4]), 19) + " CAT CLS ENT NOW HCP " + league.PhoneLabel);
    PrintReportLine(e.FittedMarginText +
                    "-- --------------------  -- -------------------- --- --- --- --- --- ------------");
}

// Cuts the fraction instead of rounding: 187.9 prints as 187, right-aligned in three places.
std::string WholePart(float value) {
    return FormatNumberRight(std::trunc(value), 3);
}

// One row for each member, with the team's number and label on the first row only. A team without
// members prints nothing, not even its label.
void PrintRosterRows(int team, const std::string& label, const std::vector<int>& members) {
    const int offset = reportEngine.FittedMarginWidth;
    for (std::size_t p = 1; p <= members.size(); ++p) {
        // The clamp keeps the number a valid index for the statistics and phone tables read below.
        const int name = std::clamp(members[p - 1], 0, MaxNameIndex);
        const StatRow& row = league.StatTable[name];
        std::string line = BuildBlankLineTemplate(70);
        if (p == 1) {
            PlaceField(line, offset, 1, FormatNumberRight(static_cast<float>(team), 2));
            PlaceField(line, offset, 4, label);
        }
        PlaceField(line, offset, 26, FormatNumberRight(static_cast<float>(p), 2));
        PlaceField(line, offset, 29, ReportNameText(name));
        // Statistics are stored as floats, so the value is rounded before it is compared. Anything
        // but 1 takes the first category word, and only its initial is printed.
        const std::string& category = league.CategoryWords[std::lround(row[StatSexOrPosition]) == 1 ? 1 : 0];
        PlaceField(line, offset, 51, category.substr(0, 1));
        PlaceField(line, offset, 55, NumberToLetter(static_cast<int>(std::lround(row[StatClassification]))));
        PlaceField(line, offset, 58, WholePart(row[StatStartingAverage]));
        PlaceField(line, offset, 62, WholePart(row[StatCurrentAverage]));
        PlaceField(line, offset, 66, WholePart(row[StatHandicap]));
        PlaceField(line, offset, 70, FixedText(league.PhoneTable[name], 12));
        PrintTeamRostersLine(line, 0);
    }
}

void PrintScheduleHeader() {
    ReportEngine& e = reportEngine;
    e.ReportHasOutput = 1;
    PrintBlankLines(program.PrintToPrinter == 1 ? 3 : 1);
    PrintReportLine(e.MarginText + ReportDateText() + " -- " + league.LeagueName + " " +
                    UpperCaseText(league.SportTerms[3]) + " SCHEDULE");
    PrintReportLine(e.MarginText + "PAGE" + NumberTextWithBlank(e.ReportPageCount));
    PrintBlankLines(1);
}

// Numbers from 101 up stand for no team to print. Three blanks take their place, so the dash and
// the other number of the pair keep their columns.
std::string TeamNumberField(int team) {
    return team >= 101 ? std::string(3, ' ') : FormatNumberRight(static_cast<float>(team), 3);
}

// Prints the lane heading and then a row for each scheduled week, for pairs first to last only.
// Pair s uses entries 2s - 1 and 2s of both the lane table and the pairing list: pair 3 has
// entries 5 and 6.
void PrintScheduleSection(int first, int last) {
    const int offset = reportEngine.MarginWidth;
    // Columns count from the section's first pair: in a section starting at 8, pair 10 stands at 8
    // + 8 * 2 = 24.
    const auto column = [first](int pair) { return 8 + 8 * (pair - first); };
    std::string lanes(ScheduleRowWidth, ' ');
    std::string dashes(ScheduleRowWidth, ' ');
    PlaceField(lanes, offset, 1, "WEEK");
    PlaceField(dashes, offset, 1, "-----");
    for (int s = first; s <= last; ++s) {
        const int t = column(s);
        PlaceField(lanes, offset, t, FormatNumberRight(static_cast<float>(league.LaneTable[2 * s - 1]), 3));
        PlaceField(lanes, offset, t + 3, "&");
        PlaceField(lanes, offset, t + 4, FormatNumberRight(static_cast<float>(league.LaneTable[2 * s]), 3));
        PlaceField(dashes, offset, t, "-------");
    }
    PrintScheduleLine(lanes, 0);
    PrintScheduleLine(dashes, 0);
    const int lastWeek = std::min(league.ScheduledWeeks, MaxWeek);
    for (int week = std::max(league.StartWeek, 1); week <= lastWeek; ++week) {
        // Has to come before the pairings are looked at: PairingList is shared and holds one week
        // at a time.
        ReadScheduleWeek(week);
        std::string line(ScheduleRowWidth, ' ');
        const std::string& date = league.WeekDates[week];
        // A date of eight characters is shortened to its first five; with any other length the
        // week number identifies the row.
        if (TrimBlanks(date).size() == 8)
            PlaceField(line, offset, 1, date.substr(0, 5));
        else
            PlaceField(line, offset, 3, FormatNumberRight(static_cast<float>(week), 2));
        // The first entry decides for the whole week, in every section: 0 prints POSITION and 101
        // or more prints TBD, in place of the pairs.
        if (league.PairingList[1] == 0) {
            PlaceField(line, offset, 6, "POSITION");
        } else if (league.PairingList[1] >= 101) {
            PlaceField(line, offset, 6, "   TBD  ");
        } else {
            for (int s = first; s <= last; ++s) {
                const int t = column(s);
                PlaceField(line, offset, t, TeamNumberField(league.PairingList[2 * s - 1]));
                PlaceField(line, offset, t + 3, "-");
                PlaceField(line, offset, t + 4, TeamNumberField(league.PairingList[2 * s]));
            }
        }
        PrintScheduleLine(line, 0);
    }
}

}  // namespace

void PrintTeamRostersLine(const std::string& text, int blankLines) {
    PrintLineUnderHeader(text, blankLines, [&] { PrintRostersHeader(); });
}

void PrintScheduleLine(const std::string& text, int blankLines) {
    PrintLineUnderHeader(text, blankLines, [&] { PrintScheduleHeader(); });
}

// The page is started once, before the loop, so the chosen teams follow one another without a page
// break between them.
void PrintTeamRosters() {
    WriteTraceLine("PrintTeamRosters");
    const ReportGeneratorRun run(0, 82, true);
    const std::vector<ReportListItem>& items = reportForm.Lists[ReportTeamList];
    if (!items.empty()) StartNewPage();
    for (std::size_t k = 0; k < items.size(); ++k) {
        ReportTeamEntry entry;
        if (items[k].Selected && ReportTeamEntryOf(k, entry)) PrintRosterRows(entry.Team, entry.Label, entry.Members);
    }
}

void PrintSeasonSchedule() {
    WriteTraceLine("PrintSeasonSchedule");
    const ReportGeneratorRun run(0, reportEngine.HeaderWidth, true);
    StartNewPage();
    // Half the highest team number is the limit, so entry 2s never passes that number.
    const int pairs = std::clamp(league.PairsPerWeek, 0, MaxTeamNumber / 2);
    // With 16 pairs the sections are 1 to 7, 8 to 14 and 15 to 16, each going through all the
    // weeks again. With no pairs, no section is printed.
    for (int first = 1; first <= pairs; first += PairsPerSection) {
        if (first > 1) {
            // On paper every section starts a sheet of its own, without a new header.
            if (!EjectReportSheet()) PrintBlankLines(2);
        }
        PrintScheduleSection(first, std::min(first + PairsPerSection - 1, pairs));
    }
    // The week the rest of the program works with is the processed one.
    ReadScheduleWeek(league.WeeksProcessed);
}

void RegisterRostersAndScheduleGenerators() {
    RegisterReportGenerator(9, PrintTeamRosters);
    RegisterReportGenerator(10, PrintSeasonSchedule);
}
