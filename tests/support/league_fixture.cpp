/*
 * Gives a test its own folder tree under the system's temporary directory, points the program's
 * globals at it and removes the tree at the end. The league helpers copy into the folders that
 * SetUp creates, so they work only after it.
 */
#include "support/league_fixture.h"

#include <fstream>
#include <iterator>
#include <random>

#include "store/league.h"
#include "store/league_files.h"

void LeagueTest::SetUp() {
    kit::InstallServices(&services);
    std::random_device device;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The random number keeps two runs of the same test from sharing a folder.
    m_root = std::filesystem::temp_directory_path() /
             ("scorewarden-" + std::string(info->name()) + "-" + std::to_string(device()));
    std::filesystem::create_directories(m_root / "program");
    std::filesystem::create_directories(m_root / "data");
    program.ProgramFolder = (m_root / "program").string() + "/";
    ResetToStartupDefaults();
    // Set after the reset, so the test's folder stands whatever the reset puts there.
    program.DataPath = (m_root / "data").string() + "/";
}

void LeagueTest::TearDown() {
    EXPECT_TRUE(services.AllUsed()) << "Not every scripted answer was used";
    kit::InstallServices(nullptr);
    std::error_code ignored;
    // With an error code, a folder that cannot be removed does not throw.
    std::filesystem::remove_all(m_root, ignored);
}

void LeagueTest::InstallShippedFile(const std::string& name) const {
    std::filesystem::copy_file(std::string(SCOREWARDEN_SOURCE_DIR) + "/data/" + name, ProgramFile(name),
                               std::filesystem::copy_options::skip_existing);
}

void LeagueTest::InstallExampleLeague() const {
    const std::string shipped = std::string(SCOREWARDEN_SOURCE_DIR) + "/data/";
    for (const auto& entry : std::filesystem::directory_iterator(shipped)) {
        // Matches names that start with the text. Without a copy option an existing target throws,
        // so a test can install the example once.
        if (entry.path().filename().string().rfind("Example League", 0) == 0)
            std::filesystem::copy_file(entry.path(), DataFile(entry.path().filename().string()));
    }
    InstallShippedFile("SportsInfo.dat");
    InstallShippedFile("SCHEDULE.DAT");
}

bool LeagueTest::OpenExampleLeague() const {
    ResetToStartupDefaults();
    // Joining an empty name leaves a trailing slash, the form SetUp gives DataPath.
    program.DataPath = DataFile("");
    program.LeagueFileName = "Example League";
    program.AwardPopups = 0;
    OpenLeague();
    return IsLeagueOpen();
}

bool LeagueTest::OpenNewLeague(const std::string& name) const {
    InstallShippedFile("SportsInfo.dat");
    program.LeagueFileName = name;
    CreateEmptyLeagueFiles();
    OpenLeague();
    // An open that ends under another league name counts as failed.
    return IsLeagueOpen() && program.LeagueFileName == name;
}

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}
