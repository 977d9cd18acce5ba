// Registration of the report generators: one line per generator file, added with the file.
#include "reports/report_generators.h"

#include "reports/average_list.h"
#include "reports/bracket_reports.h"
#include "reports/fees_report.h"
#include "reports/league_setup_report.h"
#include "reports/prize_distribution.h"
#include "reports/report_engine.h"
#include "reports/results_to_date.h"
#include "reports/rosters_and_schedule.h"
#include "reports/special_awards.h"
#include "reports/standing_sheet.h"
#include "reports/stat_rankings.h"
#include "reports/stat_summary.h"
#include "reports/weekly_results.h"

// Calls the registration function of each report group in turn, unconditionally and in the written
// order, and keeps no state or result of its own. A new generator file therefore needs two
// additions here, its header among the includes and its call in the body. An exception from one
// call would skip those after it.
void RegisterReportGenerators() {
    RegisterStandingSheetGenerators();
    RegisterStatRankingsGenerator();
    RegisterWeeklyResultsGenerators();
    RegisterResultsToDateGenerators();
    RegisterSpecialAwardsGenerator();
    RegisterPrizeDistributionGenerator();
    RegisterAverageListGenerator();
    RegisterRostersAndScheduleGenerators();
    RegisterFeesReportGenerator();
    RegisterLeagueSetupGenerator();
    RegisterStatSummaryGenerator();
    RegisterBracketReportGenerators();
}
