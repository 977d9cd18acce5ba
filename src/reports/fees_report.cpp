// The treasurer's report of the fees collected.
#include "reports/fees_report.h"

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

namespace {

// Prints the fees paid by the people of each selected team, with a total per team and one for the
// report. The amounts rest on one of the league's extra statistics: FeesStatColumn finds its
// column, and without it no fee lines are printed. PrintFeesReport passes each team to
// PrintFeesEntry and adds up the totals it returns. Row amounts and totals are right-aligned to
// the same last column, AmountEnd.
constexpr int AmountEnd = 59;

void PrintFeesHeader() {
    ReportEngine& e = reportEngine;
    e.ReportHasOutput = 1;
    FitPrinterFont(e.HeaderWidth);
    PrintBlankLines(program.PrintToPrinter == 1 ? 3 : 1);
    PrintReportLine(e.MarginText + league.LeagueName + " -- FEES COLLECTED -- PAGE" +
                    NumberTextWithBlank(e.ReportPageCount));
    PrintReportLine(e.MarginText + ReportWeekSessionText() + " -- " + ReportDateText());
    FitPrinterFont(e.ReportWidth);
    PrintReportLine(e.FittedMarginText + " #  TEAM                  #  " +
                    FixedText(UpperCaseText(league.SportTerms[4]), 19) + "    PAID");
    PrintReportLine(e.FittedMarginText + "-- --------------------  -- -------------------- ----------");
}

std::string AmountLine(const std::string& text) {
    std::string line = BuildBlankLineTemplate(70);
    PlaceFieldRight(line, reportEngine.FittedMarginWidth, AmountEnd, text);
    return line;
}

// Prints one entry's people and its total; returns the total.
float PrintFeesEntry(int team, const std::string& label, const std::vector<int>& people, int column) {
    const int offset = reportEngine.FittedMarginWidth;
    float teamTotal = 0;
    // s starts at 1 because it is also the printed number of the person within the team.
    for (std::size_t s = 1; s <= people.size(); ++s) {
        const int name = std::clamp(people[s - 1], 0, MaxNameIndex);
        // The statistic multiplies the weekly fee: at a fee of 12.50, a value of 3 gives 37.50.
        const float fee = league.WeeklyFee * league.StatTable[name][column];
        teamTotal += fee;
        std::string line = BuildBlankLineTemplate(70);
        // Team number and label stand on the first row only, so an entry without people prints
        // just the dashes and a zero total.
        if (s == 1) {
            PlaceField(line, offset, 1, FormatNumberRight(static_cast<float>(team), 2));
            PlaceField(line, offset, 4, label);
        }
        PlaceField(line, offset, 26, FormatNumberRight(static_cast<float>(s), 2));
        PlaceField(line, offset, 29, ReportNameText(name));
        PlaceFieldRight(line, offset, AmountEnd, DollarText(fee));
        PrintFeesLine(line, 0);
    }
    std::string dashes = BuildBlankLineTemplate(70);
    // Nine dashes from column 51 end at column 59, under the last digit of the amounts.
    PlaceField(dashes, offset, 51, "---------");
    PrintFeesLine(dashes, 0);
    PrintFeesLine(AmountLine(DollarText(teamTotal)), 1);
    return teamTotal;
}

}  // namespace

// The first extra statistic with a fees abbreviation wins; -1 means that there is none.
int FeesStatColumn() {
    const int count = std::clamp(league.ExtraStatCount, 0, 10);
    for (int i = 0; i < count; ++i)
        if (IsFeesAbbreviation(league.ExtraStatAbbrevs[i])) return StatFirstExtra + i;
    return -1;
}

void PrintFeesLine(const std::string& text, int blankLines) {
    PrintLineUnderHeader(text, blankLines, [&] { PrintFeesHeader(); });
}

void PrintFeesReport() {
    WriteTraceLine("PrintFeesReport");
    const ReportGeneratorRun run(0, 82, true);
    const std::vector<ReportListItem>& items = reportForm.Lists[ReportTeamList];
    const int n = static_cast<int>(items.size());
    const int column = FeesStatColumn();
    if (column >= 0) {
        float reportTotal = 0;
        if (n >= 1) StartNewPage();
        for (int k = 0; k < n; ++k) {
            // Entries not selected count towards the progress too, so it reaches 100 at the end of
            // the list.
            kit::Svc().SetProgress(static_cast<int>(std::lround(100.0 * (k + 1) / n)));
            if (!items[static_cast<std::size_t>(k)].Selected) continue;
            ReportTeamEntry entry;
            if (ReportTeamEntryOf(static_cast<std::size_t>(k), entry))
                reportTotal += PrintFeesEntry(entry.Team, entry.Label, entry.Members, column);
        }
        // This line is printed even when no team was selected, with a total of zero.
        PrintFeesLine(AmountLine("Total for this report: " + DollarText(reportTotal)), 0);
    }
}

void RegisterFeesReportGenerator() {
    RegisterReportGenerator(14, PrintFeesReport);
}
