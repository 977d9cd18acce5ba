// Registration of the report generators: one line per generator file, added with the file.
#include "reports/report_generators.h"

#include "reports/report_engine.h"
#include "reports/standing_sheet.h"
#include "reports/special_awards.h"
#include "reports/stat_rankings.h"
#include "reports/weekly_results.h"

void RegisterReportGenerators() {
    RegisterStandingSheetGenerators();
    RegisterStatRankingsGenerator();
    RegisterWeeklyResultsGenerators();
    RegisterSpecialAwardsGenerator();
}
