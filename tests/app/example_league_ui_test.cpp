// A first start with the shipped files: the program folder is seeded from them, the shipped settings open the
// example league from there, the "EXAMPLE DATA FILES" notice is shown and the standings fill the main window.
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "app/exit_program.h"
#include "app/main_form.h"
#include "app/startup.h"
#include "kit/grid.h"
#include "store/league.h"
#include "support/league_fixture.h"

namespace {

class ExampleLeagueStart : public LeagueTest {
protected:
    void SetUp() override {
        LeagueTest::SetUp();
        PromptBackupHook = [] {};
    }
    void TearDown() override {
        form.reset();
        PromptBackupHook = nullptr;
        LeagueTest::TearDown();
    }
    std::unique_ptr<MainForm> form;
};

}  // namespace

TEST_F(ExampleLeagueStart, FirstStartOpensTheShippedExampleLeagueFromTheProgramFolder) {
    // A new user's program folder, seeded as start-up seeds it; the data folder of the fixture is not used.
    program.ProgramFolder = ProgramFile("user/");
    ASSERT_TRUE(PrepareProgramFolder(program.ProgramFolder, std::string(SCOREWARDEN_SOURCE_DIR) + "/data"));
    ResetToStartupDefaults();

    services.ExpectBox(kit::IdOk, "EXAMPLE DATA FILES");
    form = std::make_unique<MainForm>();
    ASSERT_TRUE(form->Create());
    ASSERT_EQ(services.Shown.size(), 1u);  // the notice, and no error box
    EXPECT_EQ(services.Shown[0].Caption, "EXAMPLE DATA FILES");
    EXPECT_EQ(program.LeagueFileName, "Example League");
    EXPECT_EQ(program.DataPath, program.ProgramFolder);
    EXPECT_EQ(form->LabelText(MainForm::DataFilesId), "Data Files: " + program.ProgramFolder + "Example League");
    EXPECT_EQ(form->LabelText(MainForm::LeagueId), "League: Example League      ");
    EXPECT_EQ(form->LabelText(MainForm::WeekId), "Week 10 of 14");
    EXPECT_EQ(form->LabelText(MainForm::SessionId), "Session 2 of 2");

    // Eight teams in the standings, points in order, with the handicap column of a handicap league.
    kit::Grid* grid = form->StandingsGrid();
    ASSERT_EQ(grid->Rows(), 8);
    EXPECT_EQ(grid->Columns(), 6);
    double points = 0;
    for (int row = 1; row <= 8; ++row) {
        EXPECT_EQ(grid->Cell(row, 0), std::to_string(row));
        EXPECT_FALSE(grid->Cell(row, 1).empty());
        points += std::stod(grid->Cell(row, 2));
        if (row > 1) {
            EXPECT_GE(std::stod(grid->Cell(row - 1, 2)), std::stod(grid->Cell(row, 2)));
        }
    }
    EXPECT_EQ(points, 48.0);
}
