// Registration of the report generators: one line per generator file, added with the file.
#include "reports/report_generators.h"

#include "reports/average_list.h"
#include "reports/fees_report.h"
#include "reports/league_setup_report.h"
#include "reports/prize_distribution.h"
#include "reports/report_engine.h"
#include "reports/rosters_and_schedule.h"
#include "reports/standing_sheet.h"
#include "reports/stat_summary.h"

void RegisterReportGenerators() {
    RegisterStandingSheetGenerators();
    RegisterPrizeDistributionGenerator();
    RegisterAverageListGenerator();
    RegisterRostersAndScheduleGenerators();
    RegisterFeesReportGenerator();
    RegisterLeagueSetupGenerator();
    RegisterStatSummaryGenerator();
}
