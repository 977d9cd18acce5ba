// A form run from the main menu enables or greys one menu item of the main window.
#include <QTextBrowser>
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "app/main_form.h"
#include "app/main_window.h"
#include "kit/help_window.h"
#include "kit/menu.h"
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
    }
    void TearDown() override {
        form.reset();
        mainMenuForms = DefaultMainMenuForms();
        if (QTextBrowser* help = kit::HelpBrowser()) delete help;
        LeagueTest::TearDown();
    }
    std::unique_ptr<MainForm> form;
};

TEST_F(MainMenuItemTest, AFormsOkEnablesOrGreysOneItem) {
    ASSERT_TRUE(form->FormMenu()->IsGreyed(6035));
    ASSERT_TRUE(form->FormMenu()->IsGreyed(6066));
    mainMenuForms.TeamPrizes = [](QWidget*, int, int) {
        SetMainMenuItemGreyed(6066, false);
        SetMainMenuItemGreyed(6035, false);
        return 0;
    };
    form->OnMainMenuCommand(6040);
    EXPECT_FALSE(form->FormMenu()->IsGreyed(6066));
    EXPECT_FALSE(form->FormMenu()->IsGreyed(6035));
    mainMenuForms.TeamPrizes = [](QWidget*, int, int) {
        SetMainMenuItemGreyed(6066, true);
        return 0;
    };
    form->OnMainMenuCommand(6040);
    EXPECT_TRUE(form->FormMenu()->IsGreyed(6066));
    EXPECT_FALSE(form->FormMenu()->IsGreyed(6035));
}

}  // namespace
