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
#include "store/score_file.h"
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

// The example league's files cut at several lengths around the records its named players and processed weeks must
// have: the current session's rows of every name record counted (.DT2, 235 200 bytes a session, 112 a name), and
// the first record of the last processed week (.DT5, 44 bytes a record, 101 x MaxPlayersPerWeek records a week).
// A file that long opens, the records beyond it read blank; one byte less is damage.
TEST_F(DamagedNumbers, StatisticsOrScoreFilesShorterThanTheLeaguesRecordsAreDamage) {
    CopyExampleLeague();
    OpenLeague();
    ASSERT_TRUE(IsLeagueOpen());
    ASSERT_GT(league.NameCount, 2);
    ASSERT_GT(league.WeeksProcessed, 1);
    const int64_t statsNeeded = int64_t{235200} * (league.CurrentSession - 1) + int64_t{112} * league.NameCount;
    const int64_t lastWeek = league.WeeksProcessed;
    const int64_t scoresNeeded = ((lastWeek - 1) * 101 * league.MaxPlayersPerWeek + 1) * 44;
    const std::string stats = ReadBytes(DataFile("Example League.DT2"));
    const std::string scores = ReadBytes(DataFile("Example League.DT5"));
    ASSERT_GT(static_cast<int64_t>(stats.size()), statsNeeded);
    ASSERT_GT(static_cast<int64_t>(scores.size()), scoresNeeded);
    // Week lastWeek, team 1, position 1: the last record the cut file keeps; team 2, position 1 lies beyond it.
    int name = 0;
    ReadScoreRecord(static_cast<int>(lastWeek), 1, 1, name);
    const int32_t keptScore = league.ScoreRecord.GameScores[0];
    ASSERT_GT(keptScore, 0);
    ReadScoreRecord(static_cast<int>(lastWeek), 2, 1, name);
    ASSERT_GT(league.ScoreRecord.GameScores[0], 0);
    league.LeagueName = "kept";  // a refused file leaves the open league as it was

    struct Case {
        const char* file;
        const char* label;
        int64_t length;
        bool opens;
    } cases[] = {
        {"Example League.DT2", "(E24) DT2 read", 0, false},
        {"Example League.DT2", "(E24) DT2 read", 235200 * (league.CurrentSession - 1), false},
        {"Example League.DT2", "(E24) DT2 read", statsNeeded - 112, false},
        {"Example League.DT2", "(E24) DT2 read", statsNeeded - 1, false},
        {"Example League.DT2", "(E24) DT2 read", statsNeeded, true},
        {"Example League.DT5", "(E17) DT5 read", 0, false},
        {"Example League.DT5", "(E17) DT5 read", 44, false},
        {"Example League.DT5", "(E17) DT5 read", scoresNeeded - 44 * 101 * league.MaxPlayersPerWeek, false},
        {"Example League.DT5", "(E17) DT5 read", scoresNeeded - 1, false},
        {"Example League.DT5", "(E17) DT5 read", scoresNeeded, true},
        {"Example League.DT5", "(E17) DT5 read", scoresNeeded + 43, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " cut to " + std::to_string(c.length));
        CopyExampleLeague();
        OpenLeague();
        ASSERT_TRUE(IsLeagueOpen());
        league.LeagueName = "kept";
        const std::string& whole = std::string(c.file).back() == '2' ? stats : scores;
        WriteBytes(DataFile(c.file), whole.substr(0, static_cast<std::size_t>(c.length)));
        if (!c.opens) services.ExpectBox(kit::IdOk, c.label);
        OpenLeague();
        EXPECT_EQ(IsLeagueOpen(), c.opens);
        if (!c.opens) {
            EXPECT_NE(services.Shown.back().Text.find("Input past end"), std::string::npos);
            EXPECT_EQ(league.LeagueName, "kept") << "nothing of the refused league is taken";
        } else if (std::string(c.file).back() == '5') {
            ReadScoreRecord(static_cast<int>(lastWeek), 1, 1, name);
            EXPECT_EQ(league.ScoreRecord.GameScores[0], keptScore);
            ReadScoreRecord(static_cast<int>(lastWeek), 2, 1, name);
            EXPECT_EQ(league.ScoreRecord.GameScores[0], 0) << "a record beyond the end reads blank";
        }
    }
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
