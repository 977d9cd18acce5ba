// The top awards and team prize forms leave Customized Special Awards (6035) and the Prizes report (6066) as the
// main window's menu states decide them, so a later refresh keeps what the form's OK showed.
#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <filesystem>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "app/main_form.h"
#include "base/main_window.h"
#include "kit/help_window.h"
#include "kit/menu.h"
#include "rules/team_prizes_form.h"
#include "rules/top_awards_form.h"
#include "store/league.h"
#include "support/league_fixture.h"

namespace {

class MainMenuItemTest : public LeagueTest {
protected:
    void SetUp() override {
        LeagueTest::SetUp();
        std::filesystem::copy_file(std::string(SCOREWARDEN_SOURCE_DIR) + "/data/SportsInfo.dat",
                                   ProgramFile("SportsInfo.dat"));
        form = std::make_unique<MainForm>();
        ASSERT_TRUE(form->Create());
        // A league open after its first week, so only the league's settings decide the two items.
        program.LeagueFileName = "Friday";
        league.TeamCount = 4;
        league.TotalMoneyAvailable = 5000;
        league.StartWeek = 1;
        league.WeeksProcessed = 1;
        mainMenuForms.TopAwards = [this](QWidget*, int, int) {
            TopAwardsForm awards;
            EXPECT_TRUE(awards.Create());
            if (topAwardsAction) topAwardsAction(awards);
            awards.Button(0)->click();
            return 0;
        };
        mainMenuForms.TeamPrizes = [this](QWidget*, int, int) {
            TeamPrizesForm prizes;
            EXPECT_TRUE(prizes.Create());
            prizes.Edit(2)->setText(teamPrizeText);
            QFocusEvent focusOut(QEvent::FocusOut);
            QApplication::sendEvent(prizes.Edit(2), &focusOut);
            prizes.Button(0)->click();
            return 0;
        };
    }
    void TearDown() override {
        form.reset();
        if (QTextBrowser* help = kit::HelpBrowser()) delete help;
        LeagueTest::TearDown();
    }
    bool Greyed(int id) const { return form->FormMenu()->IsGreyed(id); }
    // The item's state after a later refresh of the menu states.
    bool GreyedAfterRefresh(int id) {
        UpdateMenuState(0);
        return Greyed(id);
    }

    std::unique_ptr<MainForm> form;
    std::function<void(TopAwardsForm&)> topAwardsAction;
    QString teamPrizeText;
};

TEST_F(MainMenuItemTest, TopAwardsOkLeavesCustomizedSpecialAwardsAsTheMenuStatesDecide) {
    ASSERT_TRUE(Greyed(6035));
    // Switched on: enabled, and a refresh keeps it so.
    topAwardsAction = [](TopAwardsForm& awards) { awards.CheckBox(2)->click(); };
    form->OnMainMenuCommand(6033);
    ASSERT_EQ(league.AwardThresholdTable[3][0], 1);
    EXPECT_FALSE(Greyed(6035));
    EXPECT_FALSE(GreyedAfterRefresh(6035));

    // Switched off again (no awards defined, so no question): greyed, and a refresh keeps it so.
    form->OnMainMenuCommand(6033);
    ASSERT_EQ(league.AwardThresholdTable[3][0], 0);
    EXPECT_TRUE(Greyed(6035));
    EXPECT_TRUE(GreyedAfterRefresh(6035));

    // Left switched off: stays greyed.
    topAwardsAction = nullptr;
    form->OnMainMenuCommand(6033);
    EXPECT_TRUE(Greyed(6035));
    EXPECT_TRUE(GreyedAfterRefresh(6035));
}

TEST_F(MainMenuItemTest, TeamPrizesOkLeavesThePrizesReportAsTheMenuStatesDecide) {
    ASSERT_TRUE(Greyed(6066));
    teamPrizeText = "100.00";
    form->OnMainMenuCommand(6040);
    ASSERT_FLOAT_EQ(league.TeamPrizeMoney, 100);
    EXPECT_FALSE(Greyed(6066));
    EXPECT_FALSE(GreyedAfterRefresh(6066));

    teamPrizeText = "0.00";
    form->OnMainMenuCommand(6040);
    ASSERT_FLOAT_EQ(league.TeamPrizeMoney, 0);
    EXPECT_TRUE(Greyed(6066));
    EXPECT_TRUE(GreyedAfterRefresh(6066));

    // Prize money before the first processed week: the report still waits for the week.
    league.WeeksProcessed = 0;
    teamPrizeText = "100.00";
    form->OnMainMenuCommand(6040);
    EXPECT_TRUE(Greyed(6066));
    EXPECT_TRUE(GreyedAfterRefresh(6066));
}

}  // namespace
