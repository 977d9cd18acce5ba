// The league and officer names form driven offscreen: its controls, the officers' lists, Not Used, OK, Cancel
// and the close box.
#include "setup/names_form.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <memory>

#include <gtest/gtest.h>

#include "kit/help_window.h"
#include "kit/qt_text.h"
#include "kit/tooltip_window.h"
#include "kit/tooltips.h"
#include "store/league.h"
#include "support/form_fixture.h"
#include "support/league_builders.h"
#include "support/league_fixture.h"

namespace {

// Drives the names form against the global league: the fixture fills the name table, a test
// adjusts the officer table, and CreateForm then reads both into the controls. What is typed,
// picked or checked stays in the form until OK writes it to league, while Cancel and the close box
// drop it, so the tests compare the controls before the form closes and league afterwards. An
// officer's choice is kept as an index into NameTable, apart from the position selected in the
// drop-down list, and several tests depend on the two being different numbers.
class NamesFormTest : public FormTest<NamesForm> {
protected:
    void SetUp() override {
        FormTest::SetUp();
        league.LeagueName = FixedText("Monday Mixers", 20);
        // The names below are laid out for these two teams: 1 and 5 are team names, 2 and 3 play
        // for the first team, 6 and 7 for the other, 8 and 9 are substitutes, and 4 belongs to the
        // dropped slot between them.
        UseTwoTeamsAroundADroppedSlot();
        const char* const names[] = {"?", "TEAM 1", "ANN", "BOB", "GONE", "TEAM 3", "CAL", "DEE", "EVE", "FAY"};
        for (int i = 0; i < 10; ++i) league.NameTable[static_cast<std::size_t>(i)] = FixedText(names[i], 20);
        league.NameTable[4] = FixedText("DROPPED PLAYER", 20);
    }
    // Picks an item as closing the drop-down list on it does.
    void Pick(int officer, int item) {
        form->NameList(officer)->showPopup();
        // The item is a position in the list, not a name index: item 4 is EVE, whose index in
        // NameTable is 8.
        form->NameList(officer)->Select(item);
        form->NameList(officer)->hidePopup();
    }
    void TypeTitle(int officer, const std::string& text) { form->TitleEdit(officer)->setText(kit::ToQt(text)); }
    void ClickNotUsed(int officer) { form->NotUsedBox(officer)->click(); }
    // The text comes back with its padding, so a comparison must include the trailing blanks.
    std::string LeagueEdit() const { return form->LeagueNameEdit()->text().toStdString(); }
};

TEST_F(NamesFormTest, BuildsItsControlsInTabOrder) {
    CreateForm();
    EXPECT_EQ(form->windowTitle().toStdString(), "LEAGUE AND OFFICER NAMES");
    EXPECT_EQ(form->objectName().toStdString(), "FORM_SCOREWARDEN_NAMESFORM_CLASS");
    EXPECT_EQ(form->Client()->width(), 500);
    EXPECT_EQ(form->palette().color(QPalette::Window), QColor(243, 243, 233));
    EXPECT_EQ(form->NoteLabel()->text().toStdString(), "Max of 20 Characters");
    EXPECT_EQ(form->NoteLabel()->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    EXPECT_EQ(form->HeadingLabel()->text().toStdString(), "NAMES");
    EXPECT_TRUE(form->HeadingLabel()->font().bold());
    EXPECT_EQ(form->LeagueNameLabel()->text().toStdString(), "League Name");
    EXPECT_EQ(form->Button(0)->text().toStdString(), "OK");
    EXPECT_EQ(form->Button(1)->text().toStdString(), "Cancel");
    EXPECT_EQ(form->NotUsedBox(2)->text().toStdString(), "Not Used");

    // Creation order: note, league edit, rows 0..2 (title, list, box), title 3, OK, Cancel, list 3, box 3, heading,
    // label.
    EXPECT_EQ(form->ControlId(form->NoteLabel()), 1000);
    EXPECT_EQ(form->ControlId(form->LeagueNameEdit()), 1001);
    // Three ids per officer: row 1 has 1005, 1006 and 1007. Row 3 breaks the pattern because OK
    // and Cancel are created between its title and its list, so it is checked on its own below.
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(form->ControlId(form->TitleEdit(k)), 1002 + 3 * k);
        EXPECT_EQ(form->ControlId(form->NameList(k)), 1003 + 3 * k);
        EXPECT_EQ(form->ControlId(form->NotUsedBox(k)), 1004 + 3 * k);
    }
    EXPECT_EQ(form->ControlId(form->TitleEdit(3)), 1011);
    EXPECT_EQ(form->ControlId(form->Button(0)), 1012);
    EXPECT_EQ(form->ControlId(form->Button(1)), 1013);
    EXPECT_EQ(form->ControlId(form->NameList(3)), 1014);
    EXPECT_EQ(form->ControlId(form->NotUsedBox(3)), 1015);
    EXPECT_EQ(form->ControlId(form->HeadingLabel()), 1016);
    EXPECT_EQ(form->ControlId(form->LeagueNameLabel()), 1017);

    EXPECT_EQ(form->TitleEdit(3)->geometry().topLeft(), QPoint(8, 168));
    EXPECT_EQ(form->NameList(1)->geometry(), QRect(164, 104, 232, 29));
    EXPECT_EQ(form->NotUsedBox(0)->geometry(), QRect(400, 76, 80, 20));
    EXPECT_EQ(form->Button(1)->geometry(), QRect(422, 208, 50, 24));
    EXPECT_TRUE(form->TitleEdit(0)->alignment() & Qt::AlignRight);
    EXPECT_EQ(form->focusWidget(), form->LeagueNameEdit());
    EXPECT_EQ(form->HelpContext(), 8000);
}

TEST_F(NamesFormTest, ShowsTheTablesAndTooltips) {
    // Index 7 is DEE, the fourth listed name, so the choice below is 7 while the list's selection
    // is 3.
    league.OfficerTable[0].NameIndex = 7;
    // The title alone marks an office as not used; no other field is set for it here.
    league.OfficerTable[1].Title = NotUsedTitle;
    league.OfficerTable[3].Title = "Money";
    CreateForm();
    EXPECT_EQ(LeagueEdit(), "Monday Mixers       ");
    EXPECT_EQ(form->TitleEdit(3)->text().toStdString(), "Money");
    EXPECT_EQ(form->OfficerChoice(0), 7);

    // Players of the active teams, then the substitutes, all 20 characters; team names are not listed.
    ASSERT_EQ(form->NameList(0)->count(), 6);
    EXPECT_EQ(form->NameList(2)->itemText(0).toStdString(), "ANN                 ");
    EXPECT_EQ(form->NameList(2)->itemText(5).toStdString(), "FAY                 ");
    // This table turns a list position into a name index. Only its first six entries are compared,
    // as many as the list has items.
    EXPECT_EQ(std::vector<int>(form->ComboNameIndices().begin(), form->ComboNameIndices().begin() + 6),
              (std::vector<int>{2, 3, 6, 7, 8, 9}));
    EXPECT_EQ(form->NameList(0)->Selected(), 3);

    // An office not used: its box checked, title and list disabled.
    EXPECT_TRUE(form->NotUsedBox(1)->isChecked());
    EXPECT_FALSE(form->TitleEdit(1)->isEnabled());
    EXPECT_FALSE(form->NameList(1)->isEnabled());
    EXPECT_FALSE(form->NotUsedBox(0)->isChecked());
    EXPECT_TRUE(form->NameList(0)->isEnabled());

    const std::string hint = "Press F1 to see the help file for more information.";
    EXPECT_EQ(TipOf(form->TitleEdit(2)), "Editable Officer Title. Maximum number of characters is 20");
    EXPECT_EQ(TipOf(form->NotUsedBox(3)), "Check this box if your league does not have this officer. " + hint);
    EXPECT_EQ(TipOf(form->NameList(1)), "Select the name of the officer from the drop down list. " + hint);
    EXPECT_EQ(TipOf(form->LeagueNameLabel()), "Maximum number of characters is 20");
    EXPECT_EQ(TipOf(form->HeadingLabel()), "The league officer names. " + hint);
    EXPECT_EQ(TipOf(form->NoteLabel()), "Max of 20 characters for each name. " + hint);
    EXPECT_EQ(TipOf(form->LeagueNameEdit()), "Enter the League name here. " + hint);
    EXPECT_EQ(TipOf(form->Button(0)), "Save entries and exit");
    EXPECT_EQ(TipOf(form->Button(1)), "Discard entries and exit");
}

TEST_F(NamesFormTest, LeagueNameIsCutOnFocusLossAndStoredOnOk) {
    struct Case {
        const char* Typed;
        const char* Shown;
        const char* Stored;
    };
    // Leaving the field only cuts the text to 20 characters. Trimming, padding and replacing the
    // quotes wait for OK, which is why the second and third columns differ. An empty name is
    // stored as a bare TBD without padding.
    const Case cases[] = {
        {"  Tuesday Trios ", "  Tuesday Trios ", "Tuesday Trios       "},
        {"", "", "TBD"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXY", "ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOPQRST"},
        {"Say \"Hi\"", "Say \"Hi\"", "Say _Hi_            "},
    };
    for (const Case& c : cases) {
        // OK closes the form, so each case needs a new one.
        CreateForm();
        form->LeagueNameEdit()->setText(c.Typed);
        // setText moves no focus, so the handler for leaving the field is called directly.
        form->OnLeagueNameChange();
        EXPECT_EQ(LeagueEdit(), c.Shown) << c.Typed;
        form->Button(0)->click();
        EXPECT_FALSE(form->isVisible());
        EXPECT_EQ(league.LeagueName, c.Stored) << c.Typed;
    }
}

TEST_F(NamesFormTest, OfficerWithoutNameShowsNoNameAndStaysUnnamedUntilPicked) {
    // An index of -1 means that no name has been chosen for the office.
    league.OfficerTable[2].NameIndex = -1;
    league.OfficerTable[3].NameIndex = -1;
    CreateForm();
    EXPECT_EQ(form->NameList(2)->Selected(), -1);
    EXPECT_EQ(form->NameList(2)->currentText(), "");
    EXPECT_EQ(form->OfficerChoice(2), -1);
    // Item 0 is ANN with index 2 and item 4 is EVE with index 8; OK must store these indices, not
    // the positions.
    Pick(3, 0);
    Pick(2, 4);
    form->Button(0)->click();
    EXPECT_EQ(league.OfficerTable[2].NameIndex, 8);
    EXPECT_EQ(league.OfficerTable[2].Name, FixedText("EVE", 20));
    EXPECT_EQ(league.OfficerTable[3].NameIndex, 2);
    EXPECT_EQ(league.OfficerTable[3].Name, FixedText("ANN", 20));
    // An officer left alone keeps -1 and the TBD text; no name is looked up for an index of -1.
    EXPECT_EQ(league.OfficerTable[0].NameIndex, -1);
    EXPECT_EQ(league.OfficerTable[0].Name, "TBD");
}

TEST_F(NamesFormTest, UnlistedNameIndexShowsNoSelectionAndKeepsItsIndex) {
    // Index 4 belongs to a player of the dropped team.
    league.OfficerTable[1].NameIndex = 4;
    CreateForm();
    EXPECT_EQ(form->NameList(1)->Selected(), -1);
    // The choice starts from the stored index, not from the list's selection, so OK writes 4 back
    // although no item stands for it. The officer's name is then copied afresh from entry 4 of the
    // name table.
    form->Button(0)->click();
    EXPECT_EQ(league.OfficerTable[1].NameIndex, 4);
    EXPECT_EQ(league.OfficerTable[1].Name, FixedText("DROPPED PLAYER", 20));
}

TEST_F(NamesFormTest, NotUsedBoxMarksTheOfficeAndClearingItRestoresTitleAndName) {
    // Three starting states: office 0 is in use, office 1 is stored as not used, and office 2 has
    // a title of its own that differs from its row's default.
    league.OfficerTable[0].NameIndex = 3;
    league.OfficerTable[0].Name = FixedText("BOB", 20);
    league.OfficerTable[1].Title = NotUsedTitle;
    league.OfficerTable[2].NameIndex = 6;
    league.OfficerTable[2].Title = "Scribe";
    CreateForm();

    ClickNotUsed(0);
    EXPECT_EQ(form->TitleEdit(0)->text().toStdString(), NotUsedTitle);
    EXPECT_EQ(form->OfficerChoice(0), -1);
    EXPECT_FALSE(form->TitleEdit(0)->isEnabled());
    EXPECT_FALSE(form->NameList(0)->isEnabled());

    // An office stored as not used gets its row's default title back.
    ClickNotUsed(1);
    EXPECT_EQ(form->TitleEdit(1)->text().toStdString(), "Vice Pres");
    EXPECT_TRUE(form->TitleEdit(1)->isEnabled());
    EXPECT_TRUE(form->NameList(1)->isEnabled());

    // Checking and clearing again brings back the stored title and name index; the list keeps its selection.
    Pick(2, 0);
    ClickNotUsed(2);
    ClickNotUsed(2);
    EXPECT_EQ(form->TitleEdit(2)->text().toStdString(), "Scribe");
    EXPECT_EQ(form->OfficerChoice(2), 6);
    EXPECT_EQ(form->NameList(2)->Selected(), 0);

    form->Button(0)->click();
    EXPECT_EQ(league.OfficerTable[0].Title, NotUsedTitle);
    EXPECT_EQ(league.OfficerTable[0].NameIndex, -1);
    // The name text outlives the office: only the title and the index -1 tell that it is not used,
    // so code that reads Name has to look at one of them first.
    EXPECT_EQ(league.OfficerTable[0].Name, FixedText("BOB", 20));
    EXPECT_EQ(league.OfficerTable[1].Title, "Vice Pres");
    EXPECT_EQ(league.OfficerTable[2].NameIndex, 6);
}

TEST_F(NamesFormTest, TitlesAreTrimmedKeptWhenEmptiedAndNeverCut) {
    CreateForm();
    // Blanks alone trim down to nothing, and an empty title leaves the stored one, here President,
    // in place.
    TypeTitle(0, "   ");
    TypeTitle(1, "  Deputy  ");
    // This title has 33 characters, beyond the 20 at which the league name is cut, and is stored
    // whole.
    TypeTitle(2, "Keeper of the Records and Minutes");
    TypeTitle(3, "\"Money\" Keeper");
    form->Button(0)->click();
    EXPECT_EQ(league.OfficerTable[0].Title, "President");
    EXPECT_EQ(league.OfficerTable[1].Title, "Deputy");
    EXPECT_EQ(league.OfficerTable[2].Title, "Keeper of the Records and Minutes");
    // A double quote is kept as the setup file keeps it.
    EXPECT_EQ(league.OfficerTable[3].Title, "'Money' Keeper");
}

TEST_F(NamesFormTest, LeagueWithoutPlayersHasEmptyListsAndPickingChangesNothing) {
    // Both counts must be 0 to empty the lists, since they are filled from the teams' players and
    // from the substitutes.
    league.TeamSlotCount = 0;
    league.SubCount = 0;
    league.OfficerTable[0].NameIndex = 5;
    CreateForm();
    EXPECT_EQ(form->NameList(0)->count(), 0);
    // Closing an empty list leaves nothing selected, and that must not overwrite the choice: 5
    // stays and is stored again.
    Pick(0, -1);
    EXPECT_EQ(form->OfficerChoice(0), 5);
    form->Button(0)->click();
    EXPECT_EQ(league.OfficerTable[0].NameIndex, 5);
}

TEST_F(NamesFormTest, CancelAndCloseBoxDiscardEveryChange) {
    league.OfficerTable[0].NameIndex = 2;
    // The first pass leaves through Cancel, the second through the close box. Both start from the
    // same league data, so a change let through by the first would show up in the second as well.
    for (bool closeBox : {false, true}) {
        CreateForm();
        form->LeagueNameEdit()->setText("Changed");
        TypeTitle(0, "Boss");
        // Item 5 is FAY with index 9, so a leaked choice would differ from the stored 2.
        Pick(0, 5);
        ClickNotUsed(3);
        if (closeBox)
            form->close();
        else
            form->Button(1)->click();
        EXPECT_FALSE(form->isVisible());
        EXPECT_EQ(form->CloseValue(), 0);
        EXPECT_EQ(league.LeagueName, FixedText("Monday Mixers", 20));
        EXPECT_EQ(league.OfficerTable[0].Title, "President");
        EXPECT_EQ(league.OfficerTable[0].NameIndex, 2);
        EXPECT_EQ(league.OfficerTable[3].Title, "Treasurer");
    }
}

// The keyboard alone picks an officer: Tab reaches the first officer's closed list, Down moves it to the next name
// and a typed first letter to the next name with that letter, each the officer's choice, which OK stores.
TEST_F(NamesFormTest, KeysOnTheClosedListPickTheOfficerThatOkStores) {
    league.OfficerTable[0].NameIndex = 3;
    CreateForm();
    // Focus moves only within the active window; without this the Tab keys would not bring the
    // list into focus.
    QApplication::setActiveWindow(form.get());
    kit::ComboBox* list = form->NameList(0);
    ASSERT_EQ(list->SelectedText(), FixedText("BOB", 20));
    QTest::keyClick(form->LeagueNameEdit(), Qt::Key_Tab);
    QTest::keyClick(form->TitleEdit(0), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), list);
    // From BOB the next listed name is CAL, which takes the index from 3 to 6 because the dropped
    // player and the second team's name are not listed. The letter e then passes over DEE and
    // lands on EVE, index 8.
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->SelectedText(), FixedText("CAL", 20));
    EXPECT_EQ(form->OfficerChoice(0), 6);
    QTest::keyClick(list, 'e');
    EXPECT_EQ(list->SelectedText(), FixedText("EVE", 20));
    EXPECT_EQ(form->OfficerChoice(0), 8);
    // The choices above were taken without the list ever opening, unlike those made through Pick.
    EXPECT_FALSE(list->view()->isVisible());
    QTest::mouseClick(form->Button(0), Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(league.OfficerTable[0].NameIndex, 8);
    EXPECT_EQ(league.OfficerTable[0].Name, FixedText("EVE", 20));
    // Moving through the first officer's list must leave the other officers without a name.
    EXPECT_EQ(league.OfficerTable[1].NameIndex, -1);
}

TEST_F(NamesFormTest, HelpOpensAtItsContext) {
    // The folder has to be set before help is opened, as the page is looked up in it.
    kit::SetHelpFolder(QString(SCOREWARDEN_SOURCE_DIR) + "/data/help");
    CreateForm();
    form->FormMenu()->Trigger(6001);
    ASSERT_NE(kit::HelpBrowser(), nullptr);
    EXPECT_EQ(kit::HelpBrowser()->source().fileName().toStdString(), kit::HelpPageFor(8000).toStdString());
}

TEST_F(NamesFormTest, ShowRunsTheFormModallyAndGivesItsCloseValue) {
    // The running form is closed from the event loop as soon as it is up.
    QTimer::singleShot(0, [] {
        auto* shown = dynamic_cast<NamesForm*>(QApplication::activeModalWidget());
        ASSERT_NE(shown, nullptr);
        shown->Button(1)->click();
    });
    // 0 is the value the form closes with after Cancel.
    EXPECT_EQ(ShowNamesForm(nullptr, 1, 0), 0);
}

}  // namespace
