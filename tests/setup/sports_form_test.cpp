// The sports information editor and its three pages driven offscreen: opening, tabs, word and number fields,
// the round-up list, adding sports, and OK, Cancel and the close box with what reaches the sports file.
#include "setup/sports_form.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTextBrowser>
#include <QTimer>
#include <memory>

#include <gtest/gtest.h>

#include "kit/help_window.h"
#include "kit/tab_pages.h"
#include "kit/tooltip_window.h"
#include "kit/tooltips.h"
#include "kit/up_down.h"
#include "setup/sports_pages_form.h"
#include "store/league.h"
#include "store/sports_file.h"
#include "support/form_fixture.h"
#include "support/league_fixture.h"
#include "support/tab_border.h"

namespace {

std::string TextOf(const QLineEdit* edit) {
    return edit->text().toStdString();
}

// Fixture for the editor tests. Each test starts from the installed sports file with one sport,
// which is also the league's own, and opens the form through CreateForm. Edits go through the
// three page pointers, and results are read back from three places: the form's working tables, the
// league in memory and the raw bytes of the file.
class SportsFormTest : public FormTest<SportsForm> {
protected:
    void SetUp() override {
        FormTest::SetUp();
        InstallShippedFile("SportsInfo.dat");
        league.SportCount = 1;
        league.LeagueSport = 1;
        // Loads the league's words and numbers from the file just installed, so memory and file
        // agree before a form opens.
        ReadSportRecord(1);
    }
    // Can be called more than once in a test: assigning a new form destroys the previous one, so
    // the page pointers are fetched again each time. It returns void because ASSERT_TRUE needs a
    // function without a result.
    void CreateForm() {
        form = std::make_unique<SportsForm>();
        ASSERT_TRUE(form->Create());
        form->show();
        terms = form->TermsPage();
        game = form->ParametersPage();
        awards = form->ConstantsPage();
    }
    // Puts a second sport in the file by filling the league's own fields and writing them as
    // record 2. Call it before CreateForm if the list is to open with two entries.
    void AddSkittles() {
        SetDefaultSport();
        league.SportTerms = {"Skittles", "Throw", "Thrown", "Throwing", "Thrower",
                             "Throwers", "Pin",   "Alley",  "Set",      "Frame"};
        // The fourth value is the round-up setting. A 7, rather than 0 or 1, lets tests check how
        // an unusual stored value is shown and whether it is kept on saving.
        league.GameParameters = {200, 3, 1, 7};
        league.AwardConstants = {20, 40, 180, 60};
        WriteSportRecord(2);
        league.SportCount = 2;
        // The league's fields were only borrowed to write Skittles; reading its own record again
        // puts the ten-pin values back in memory.
        ReadSportRecord(league.LeagueSport);
    }
    std::string SportsFile() const { return ReadBytes(ProgramFile("SportsInfo.dat")); }
    // Setting the text in code does not count as finishing an edit in Qt, so the page's handler is
    // called directly, as if the field had been left.
    void EnterGame(int k, const std::string& text) {
        game->NumberField(k)->setText(QString::fromStdString(text));
        game->OnGameParameterEdit(k);
    }

    SportTermsPage* terms = nullptr;
    GameParametersPage* game = nullptr;
    AwardConstantsPage* awards = nullptr;
};

TEST_F(SportsFormTest, OpensOnTheFirstPageWithTheLeaguesSport) {
    AddSkittles();
    CreateForm();
    EXPECT_EQ(form->windowTitle().toStdString(), "Sports Information");
    EXPECT_EQ(form->objectName().toStdString(), "FORM_SCOREWARDEN_SPORTST0FORM_CLASS");
    EXPECT_EQ(form->Client()->size(), QSize(500, 370));
    EXPECT_EQ(form->OkButton()->text().toStdString(), "&OK");
    EXPECT_EQ(form->CancelButton()->text().toStdString(), "&Cancel");
    EXPECT_EQ(form->OkButton()->geometry(), QRect(436, 46, 45, 33));
    EXPECT_EQ(form->CancelButton()->geometry(), QRect(436, 322, 45, 33));
    // At its place, grown from its designed size to hold its pages whole.
    EXPECT_EQ(form->Tabs()->pos(), QPoint(8, 16));
    EXPECT_GE(form->Tabs()->width(), 424);
    EXPECT_GE(form->Tabs()->height(), 344);
    ASSERT_EQ(form->Tabs()->PageCount(), 3);
    const char* captions[] = {"Sport and Terms", "Game Parameters", "Award Constants"};
    const char* classes[] = {"FORM_SCOREWARDEN_SPORTST1FORM_CLASS", "FORM_SCOREWARDEN_SPORTST2FORM_CLASS",
                             "FORM_SCOREWARDEN_SPORTST3FORM_CLASS"};
    // The pages are child widgets laid over one another in the same area, so only visibility tells
    // which one is in use. Only page 0 may be visible at opening.
    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(form->Tabs()->Bar()->tabText(index).toStdString(), captions[index]);
        QWidget* page = form->Tabs()->Page(index);
        EXPECT_EQ(page->windowTitle().toStdString(), captions[index]);
        EXPECT_EQ(page->objectName().toStdString(), classes[index]);
        EXPECT_FALSE(page->isWindow());
        EXPECT_EQ(page->parentWidget(), form->Client());
        // Page and tab control share the client area as parent, so both rectangles are in the same
        // coordinates and compare directly.
        EXPECT_EQ(page->geometry(), form->Tabs()->DisplayArea());
        EXPECT_EQ(page->isVisible(), index == 0);
        EXPECT_EQ(static_cast<kit::Form*>(page)->FormMenu(), nullptr);
    }
    EXPECT_EQ(form->Tabs()->CurrentIndex(), 0);

    // Page one: the list of sports and the league's sport's words beside the ten-pin words.
    EXPECT_EQ(terms->Header()->text().toStdString(), "10 Pin Bowling Term       Term for");
    EXPECT_EQ(terms->AddSportButton()->text().toStdString(), "&Add");
    ASSERT_EQ(terms->SportList()->count(), 2);
    EXPECT_EQ(terms->SportList()->itemText(1).toStdString(), "Skittles");
    // List entries count from 0 while sports count from 1, so the league's sport 1 is entry 0.
    EXPECT_EQ(terms->SportList()->Selected(), 0);
    const char* tenPin[] = {"10 Pin Bowling", "Bowl", "Bowled", "Bowling", "Bowler",
                            "Bowlers",        "Pin",  "Lane",   "Series",  "Frame"};
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(terms->ReferenceWord(k)->text().toStdString(), tenPin[k]);
        EXPECT_EQ(TextOf(terms->WordField(k)), tenPin[k]);
        EXPECT_EQ(terms->WordField(k)->geometry(), QRect(132, 37 + 20 * k, 220, 20));
    }

    // Page two: three numbers, the round-up list and the sport's caption.
    EXPECT_EQ(game->Header(0)->text().toStdString(), "10 Pin Bowling Parameter");
    EXPECT_EQ(game->Header(1)->text().toStdString(), "10 Pin Bowling Parameters");
    EXPECT_EQ(game->Reference(0)->text().toStdString(), "Max Score: 300");
    EXPECT_EQ(game->Reference(3)->text().toStdString(), "Round Up Averages: False");
    const char* gameValues[] = {"300", "4", "0"};
    const int gameMaximums[] = {10000, 12, 1};
    // Only three of the four game parameters are number fields; the fourth, at index 3, is the
    // round-up list checked below.
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(TextOf(game->NumberField(k)), gameValues[k]);
        EXPECT_EQ(game->UpDown(k)->Position(), std::stoi(gameValues[k]));
        EXPECT_EQ(game->UpDown(k)->Maximum(), gameMaximums[k]);
        EXPECT_EQ(game->UpDown(k)->geometry(), QRect(378, 44 + 24 * k, 18, 20));
    }
    EXPECT_EQ(game->UpDown(2)->Minimum(), 0);
    ASSERT_EQ(game->RoundUpList()->count(), 2);
    EXPECT_EQ(game->RoundUpList()->itemText(0).toStdString(), "True");
    // True stands first in the list, so the entry number is the reverse of the stored value: a
    // stored 0 selects entry 1, False.
    EXPECT_EQ(game->RoundUpList()->Selected(), 1);

    // Page three: the four award constants.
    EXPECT_EQ(awards->Header(1)->text().toStdString(), "10 Pin Bowling Values");
    EXPECT_EQ(awards->Reference(3)->text().toStdString(), "Series Pins Over Series Avg: 125");
    const char* awardValues[] = {"75", "100", "275", "125"};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(TextOf(awards->NumberField(k)), awardValues[k]);
        EXPECT_EQ(awards->UpDown(k)->Maximum(), 10000);
        EXPECT_EQ(awards->NumberField(k)->geometry(), QRect(200, 24 + 28 * k, 176, 24));
    }
}

TEST_F(SportsFormTest, TooltipsOfThePages) {
    CreateForm();
    EXPECT_EQ(TipOf(terms->SportList()), "Select a sport from the list");
    EXPECT_EQ(TipOf(terms->AddSportButton()), "Add a new sport");
    EXPECT_EQ(TipOf(terms->WordField(9)), "Enter terms for this sport that are similar to bowling terms");
    EXPECT_EQ(TipOf(game->RoundUpList()), "Specify whether you want results rounded up");
    EXPECT_EQ(TipOf(game->NumberField(0)), "1 to 10000 allowed");
    EXPECT_EQ(TipOf(game->NumberField(1)), "1 to 12 allowed");
    EXPECT_EQ(TipOf(game->NumberField(2)), "0 or 1 allowed");
    EXPECT_EQ(TipOf(awards->NumberField(3)), "1 to 10000 allowed");
    // The casts give the braced list one common element type, which the loop needs because the
    // three pages are of different classes.
    for (QWidget* page : {static_cast<QWidget*>(terms), static_cast<QWidget*>(game), static_cast<QWidget*>(awards)})
        EXPECT_EQ(TipOf(page), "Click each tab to change all adjustable values");
}

TEST_F(SportsFormTest, ChangingTabsHidesTheOldPageAndShowsTheNewOneFittedToTheTabs) {
    CreateForm();
    // Pages are switched first through the tab control and then through its tab bar, and both ways
    // must hide the old page and show the new one.
    form->Tabs()->Select(2);
    EXPECT_FALSE(terms->isVisible());
    EXPECT_TRUE(awards->isVisible());
    EXPECT_FALSE(game->isVisible());
    form->Tabs()->Bar()->setCurrentIndex(1);
    EXPECT_TRUE(game->isVisible());
    EXPECT_FALSE(awards->isVisible());
    // Only page 1 is visible here, yet the hidden pages must be refitted too, or they would appear
    // at their old size when selected.
    form->Tabs()->setGeometry(20, 30, 300, 250);
    for (int index = 0; index < 3; ++index)
        EXPECT_EQ(form->Tabs()->Page(index)->geometry(), form->Tabs()->DisplayArea());
    // A QRect's right edge is x + width - 1, here 20 + 300 - 1 = 319, and the padding is then
    // taken off.
    EXPECT_EQ(form->Tabs()->DisplayArea().right(), 20 + 300 - 1 - kit::TabPages::Padding);
}

TEST_F(SportsFormTest, AClearedWordComesBackAndARenamedSportIsListedAtOnce) {
    AddSkittles();
    CreateForm();
    // An empty word is refused with a beep, and the field is refilled from the word still held. In
    // the table, the first index is the sport's number and the second is the word's position.
    terms->WordField(3)->clear();
    terms->OnSportTermEdit(3);
    EXPECT_EQ(services.Beeps, 1);
    EXPECT_EQ(TextOf(terms->WordField(3)), "Bowling");
    EXPECT_EQ(form->Tables().SportEditWords[1][3], "Bowling");

    terms->WordField(0)->setText("Ten Pins");
    terms->OnSportTermEdit(0);
    EXPECT_EQ(terms->SportList()->itemText(0).toStdString(), "Ten Pins");
    EXPECT_EQ(terms->SportList()->Selected(), 0);
    // The captions keep the old name until a sport is shown again.
    EXPECT_EQ(game->Header(1)->text().toStdString(), "10 Pin Bowling Parameters");
    terms->SportList()->Select(1);
    // Selecting an entry in code does not report a choice; opening and closing the list does, and
    // that makes the editor show the selected sport on all three pages.
    terms->SportList()->showPopup();
    terms->SportList()->hidePopup();
    EXPECT_EQ(form->Tables().FormState[1], 2);
    EXPECT_EQ(TextOf(terms->WordField(0)), "Skittles");
    EXPECT_EQ(game->Header(1)->text().toStdString(), "Skittles Parameters");
    EXPECT_EQ(awards->Header(1)->text().toStdString(), "Skittles Values");
    EXPECT_EQ(TextOf(game->NumberField(0)), "200");
    EXPECT_EQ(game->RoundUpList()->Selected(), 0);  // a stored 7 shows as True
    terms->SportList()->Select(0);
    // Calls the selection handler directly instead of going through the list. Showing sport 1
    // again rebuilds the captions from the renamed word.
    terms->OnEditorSportSelected();
    EXPECT_EQ(game->Header(1)->text().toStdString(), "Ten Pins Parameters");
}

TEST_F(SportsFormTest, NumberFieldsBeepAndKeepTheirValueOutsideTheirLimits) {
    CreateForm();
    // Text that is not a number counts as 0. That is below this field's minimum of 1, so it beeps
    // and the 300 returns; the third field accepts 0, so the same text there passes without a
    // beep.
    EnterGame(0, "abc");
    EXPECT_EQ(TextOf(game->NumberField(0)), "300");
    EXPECT_EQ(services.Beeps, 1);
    EnterGame(2, "abc");
    EXPECT_EQ(TextOf(game->NumberField(2)), "0");
    // Halves round to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
    EnterGame(1, "2.5");
    EXPECT_EQ(TextOf(game->NumberField(1)), "2");
    EnterGame(1, "3.5");
    EXPECT_EQ(TextOf(game->NumberField(1)), "4");
    // Each entry is one above its field's maximum, adding three beeps to the first one for a total
    // of 4.
    EnterGame(0, "10001");
    EnterGame(1, "13");
    EnterGame(2, "2");
    EXPECT_EQ(services.Beeps, 4);
    awards->NumberField(1)->setText("0");
    awards->OnAwardConstantEdit(1);
    awards->NumberField(2)->setText("-3");
    awards->OnAwardConstantEdit(2);
    EXPECT_EQ(TextOf(awards->NumberField(1)), "100");
    EXPECT_EQ(TextOf(awards->NumberField(2)), "275");
    EXPECT_EQ(services.Beeps, 6);
    awards->NumberField(3)->setText("130");
    awards->OnAwardConstantEdit(3);
    // A sport's eight numbers share one row, the four game parameters at 0 to 3 and the four award
    // constants at 4 to 7, so award field 3 is stored at 4 + 3 = 7.
    EXPECT_EQ(form->Tables().SportEditValues[1][7], 130);
}

TEST_F(SportsFormTest, AnArrowStepsFromTheValueTypedBeforeIt) {
    CreateForm();
    EnterGame(0, "250");
    // Accepting a typed number also moves the arrows' position; otherwise the next step would
    // start from the old 300.
    EXPECT_EQ(game->UpDown(0)->Position(), 250);
    // A step alone changes neither the field nor the table. The new value, 250 + 1 = 251, is taken
    // when the scroll finishes.
    game->UpDown(0)->Step(1);
    EXPECT_EQ(TextOf(game->NumberField(0)), "250");
    game->UpDown(0)->FinishScroll();
    EXPECT_EQ(TextOf(game->NumberField(0)), "251");
    EXPECT_EQ(form->Tables().SportEditValues[1][0], 251);
    // A refused value leaves the arrows at the value still held.
    EnterGame(0, "20000");
    EXPECT_EQ(game->UpDown(0)->Position(), 251);
    awards->UpDown(0)->Step(-1);
    awards->UpDown(0)->FinishScroll();
    EXPECT_EQ(TextOf(awards->NumberField(0)), "74");
    EXPECT_EQ(form->Tables().SportEditValues[1][4], 74);
}

TEST_F(SportsFormTest, TheRoundUpListStoresOneForTrue) {
    CreateForm();
    game->RoundUpList()->Select(0);
    EXPECT_EQ(form->Tables().SportEditValues[1][3], 0);  // not taken while the list is closed
    game->RoundUpList()->showPopup();
    game->RoundUpList()->hidePopup();
    EXPECT_EQ(form->Tables().SportEditValues[1][3], 1);
    game->RoundUpList()->Select(1);
    game->OnRoundUpSelected();
    EXPECT_EQ(form->Tables().SportEditValues[1][3], 0);
}

TEST_F(SportsFormTest, AddShowsTheNewSportAndRefusesAThirtyThirdOne) {
    CreateForm();
    // The new sport is a copy of the one shown, with "New " before its words and its numbers
    // unchanged, and it becomes the selected sport.
    terms->AddSportButton()->click();
    ASSERT_EQ(terms->SportList()->count(), 2);
    EXPECT_EQ(terms->SportList()->itemText(1).toStdString(), "New 10 Pin Bowling");
    EXPECT_EQ(terms->SportList()->Selected(), 1);
    EXPECT_EQ(TextOf(terms->WordField(4)), "New Bowler");
    EXPECT_EQ(TextOf(game->NumberField(0)), "300");
    EXPECT_EQ(game->Header(1)->text().toStdString(), "New 10 Pin Bowling Parameters");
    // Thirty more sports bring the list from 2 to its limit of 32. No box is expected during the
    // loop; only the next attempt is refused.
    for (int n = 3; n <= 32; ++n) terms->AddSport();
    services.ExpectBox(kit::IdOk, "MAXIMUM REACHED");
    terms->AddSport();
    EXPECT_EQ(terms->SportList()->count(), 32);
}

TEST_F(SportsFormTest, OkConfirmedWritesEverySportAndTheLeagueRereadsItsOwn) {
    const std::string before = SportsFile();
    CreateForm();
    terms->WordField(0)->setText("TEN PIN");
    terms->OnSportTermEdit(0);
    // The added sport copies the edited words, not those in the file, which is why its name is
    // later found as "New Ten Pin".
    terms->AddSport();
    // The answer has to be queued before the click, because the box is raised and answered while
    // the click is being handled.
    services.ExpectBox(kit::IdYes, "SAVE CHANGES");
    form->OkButton()->click();
    ASSERT_EQ(services.Shown.size(), 1u);
    EXPECT_EQ(services.Shown[0].Text,
              "Any changes you have made will be saved to the master sports information file.\r\n\r\n"
              "Are you sure you want to do this?");
    // With Yes and No as the buttons, the second one, No, is the default, so pressing Enter
    // straight away does not save.
    EXPECT_EQ(services.Shown[0].Style, kit::MbYesNo | kit::MbIconQuestion | kit::MbDefButton2 | kit::MbSetForeground);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->CloseValue(), 0);
    EXPECT_EQ(league.SportCount, 2);
    EXPECT_EQ(league.LeagueSport, 1);
    EXPECT_EQ(league.SportTerms[0], "Ten Pin");
    const std::string file = SportsFile();
    // Each sport takes 336 bytes, so two make 672. A word fills 32 bytes padded with blanks: "Ten
    // Pin" is 7 characters and 25 blanks.
    ASSERT_EQ(file.size(), 672u);
    EXPECT_EQ(file.substr(0, 32), "Ten Pin" + std::string(25, ' '));
    // Everything in the first record after its name, 336 - 32 = 304 bytes, must be unchanged.
    EXPECT_EQ(file.substr(32, 304), before.substr(32));
    EXPECT_EQ(file.substr(336, 32), "New Ten Pin" + std::string(21, ' '));
}

// The stored 7 makes this more than a plain round trip: it is shown as True but must be written
// back as 7, not turned into 1.
TEST_F(SportsFormTest, OkConfirmedWithoutChangesRewritesTheSameBytes) {
    AddSkittles();
    const std::string before = SportsFile();
    CreateForm();
    services.ExpectBox(kit::IdYes, "SAVE CHANGES");
    form->OnSportsButton(0);
    EXPECT_EQ(SportsFile(), before);
    EXPECT_EQ(league.SportCount, 2);
}

TEST_F(SportsFormTest, OkAnsweredNoWritesNothingAndRereadsTheLeaguesSport) {
    const std::string before = SportsFile();
    CreateForm();
    terms->AddSport();
    // Altering the league's word in memory makes the reread visible: the ten-pin name can only
    // come back from the file.
    league.SportTerms[0] = "Changed in memory";
    services.ExpectBox(kit::IdNo, "SAVE CHANGES");
    services.ExpectBox(kit::IdOk, "CHANGES CANCELLED");
    form->OnSportsButton(0);
    ASSERT_EQ(services.Shown.size(), 2u);
    EXPECT_EQ(services.Shown[1].Text, "No changes have been made in the Sport Information.\r\n");
    EXPECT_EQ(services.Shown[1].Style, kit::MbOk | kit::MbIconInformation | kit::MbTaskModal);
    EXPECT_EQ(SportsFile(), before);
    EXPECT_EQ(league.SportCount, 1);
    EXPECT_EQ(league.SportTerms[0], "10 Pin Bowling");
    EXPECT_EQ(form->CloseValue(), 0);
}

TEST_F(SportsFormTest, CancelAndTheCloseBoxWriteNothingAndForgetAnAddedSport) {
    const std::string before = SportsFile();
    CreateForm();
    terms->AddSport();
    services.ExpectBox(kit::IdOk, "CHANGES CANCELLED");
    form->CancelButton()->click();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(SportsFile(), before);
    EXPECT_EQ(league.SportCount, 1);

    // A newly created form starts from the file, so the sport added before the cancel is gone. The
    // close box is then checked to end the same way as Cancel.
    CreateForm();
    EXPECT_EQ(terms->SportList()->count(), 1);
    terms->AddSport();
    services.ExpectBox(kit::IdOk, "CHANGES CANCELLED");
    form->close();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(SportsFile(), before);
    EXPECT_EQ(league.SportCount, 1);
}

TEST_F(SportsFormTest, ShowRunsTheEditorModallyAndHelpOpensItsContext) {
    kit::SetHelpFolder(QString(SCOREWARDEN_SOURCE_DIR) + "/data/help");
    services.ExpectBox(kit::IdOk, "CHANGES CANCELLED");
    // Queued before the modal call, which does not return until the form closes; the lambda runs
    // inside that call's own event loop. It finds the form as the active modal widget because the
    // fixture holds no pointer to it.
    QTimer::singleShot(0, [] {
        auto* shown = dynamic_cast<SportsForm*>(QApplication::activeModalWidget());
        ASSERT_NE(shown, nullptr);
        shown->FormMenu()->Trigger(6001);
        ASSERT_NE(kit::HelpBrowser(), nullptr);
        EXPECT_EQ(kit::HelpBrowser()->source().fileName(), kit::HelpPageFor(12000));
        // Closing the form ends the modal loop and lets the call below return.
        shown->CancelButton()->click();
    });
    EXPECT_EQ(ShowSportsForm(nullptr, 1, 0), 0);
}

// On a screen scaled one and a half times the tab control's display area keeps its top border beside the tabs.
TEST_F(SportsFormTest, TheTabsDisplayAreaShowsItsTopBorderOnAScreenScaledOneAndAHalfTimes) {
    CreateForm();
    // Handles the events still pending from showing the form, so the border is checked on a
    // settled window.
    QApplication::processEvents();
    EXPECT_TRUE(TopBorderShows(form.get(), form->Tabs(), 1.5));
}

}  // namespace
