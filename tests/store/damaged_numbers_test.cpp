// Numbers from league files are checked where they are read: a value its field cannot hold, a statistic that is
// no number, or a file cut short before the records the league must have keeps the league closed with the error
// box naming the file.
#include <climits>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "store/league.h"
#include "store/league_file_path.h"
#include "store/league_files.h"
#include "store/setup_file.h"
#include "support/league_fixture.h"

namespace fs = std::filesystem;

namespace {

const char* const ExampleLeague = "Example League";

class DamagedNumbers : public LeagueTest {
protected:
    void CopyExampleLeague() {
        for (const auto& entry : fs::directory_iterator(std::string(SCOREWARDEN_SOURCE_DIR) + "/data")) {
            const std::string name = entry.path().filename().string();
            if (name.rfind(std::string(ExampleLeague) + ".", 0) == 0)
                fs::copy_file(entry.path(), DataFile(name), fs::copy_options::overwrite_existing);
        }
        InstallShippedFile("SportsInfo.dat");
        program.LeagueFileName = ExampleLeague;
    }
};

TEST_F(DamagedNumbers, SetupValuesBeyondTheirRangeAreRefusedOnRead) {
    struct Case {
        const char* what;
        std::function<void()> damage;
    } cases[] = {
        {"scratch base", [] { league.ScratchBase[0] = INT_MAX; }},
        {"handicap percent", [] { league.HandicapPercent[0] = 5000000; }},
        {"vacancy score", [] { league.VacancyScore[2] = -2000000000; }},
        {"start week", [] { league.StartWeek = 300; }},
        {"session start", [] { league.SessionStart[0] = INT_MIN; }},
        {"class end", [] { league.ClassEnds[3] = 2000000000; }},
        {"lane", [] { league.LaneTable[1] = -7; }},
        {"award priority", [] { league.AwardPriority[2] = 100000; }},
        {"print copies", [] { program.PrintCopies = -1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetToStartupDefaults();
        program.DataPath = DataFile("");
        ASSERT_TRUE(OpenNewLeague("Tuesday"));
        c.damage();
        SaveAllLeagueFiles();
        EXPECT_EQ(TryReadSetupFile(), 9);
        services.ExpectBox(kit::IdOk, "(E09) DT0 read");
        OpenLeague();
        EXPECT_FALSE(IsLeagueOpen());
    }
}

TEST_F(DamagedNumbers, AStatisticThatIsNoNumberOrTooLargeKeepsTheLeagueClosed) {
    for (const float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), 3e9f}) {
        CopyExampleLeague();
        std::string bytes = ReadBytes(DataFile("Example League.DT2"));
        ASSERT_GT(bytes.size(), 200u);
        // Name 1, column 2 of every session, whichever is current.
        for (std::size_t at = 112 + 8; at + 4 <= bytes.size(); at += 235200) std::memcpy(bytes.data() + at, &bad, 4);
        WriteBytes(DataFile("Example League.DT2"), bytes);
        services.ExpectBox(kit::IdOk, "(E24) DT2 read");
        OpenLeague();
        EXPECT_FALSE(IsLeagueOpen()) << bad;
    }
}

TEST_F(DamagedNumbers, StatisticsOrScoreFilesCutShortKeepTheLeagueClosed) {
    for (const auto& [file, label] : {std::pair{"Example League.DT2", "(E24) DT2 read"},
                                      std::pair{"Example League.DT5", "(E17) DT5 read"}}) {
        CopyExampleLeague();
        WriteBytes(DataFile(file), "");
        services.ExpectBox(kit::IdOk, label);
        OpenLeague();
        EXPECT_FALSE(IsLeagueOpen()) << file;
        EXPECT_NE(services.Shown.back().Text.find("Input past end"), std::string::npos);
    }
    CopyExampleLeague();
    OpenLeague();
    EXPECT_TRUE(IsLeagueOpen());
}

TEST_F(DamagedNumbers, AMissingBracketFileKeepsTheBracketSettingsAndSaysSo) {
    ASSERT_TRUE(OpenNewLeague("Tuesday"));
    league.BracketCount = 2;
    league.BracketSettings[1][0] = 7;
    SaveAllLeagueFiles();
    fs::remove(LeagueFilePath(".DT8"));
    services.ExpectBox(kit::IdOk, "is missing. The bracket settings are kept");
    OpenLeague();
    ASSERT_TRUE(IsLeagueOpen());
    EXPECT_EQ(services.Shown.back().Caption, "BRACKET FILE MISSING");
    EXPECT_EQ(league.BracketCount, 2);
    EXPECT_EQ(league.BracketSettings[1][0], 7);
}

}  // namespace
