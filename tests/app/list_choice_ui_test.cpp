// Every form that takes a choice from a drop-down list, on the example league: an item clicked in the open list,
// and an item chosen with F4, an arrow key and Enter, is the item the form's handler acts on, and the value the form
// keeps (in the league's tables or its own state) is that item's.
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "brackets/bracket_table.h"
#include "brackets/brackets_form.h"
#include "kit/form.h"
#include "kit/qt_text.h"
#include "setup/extra_stats_form.h"
#include "setup/names_form.h"
#include "setup/parameters_form.h"
#include "store/league.h"
#include "store/league_files.h"
#include "store/league_helpers.h"
#include "store/sports_file.h"
#include "support/form_fixture.h"
#include "weekly/raw_score_edits.h"
#include "weekly/raw_scores_form.h"
#include "weekly/stat_editor_form.h"
#include "weekly/stat_edits.h"

namespace {

struct ListForm {
    const char* Name;
    // Boxes the form shows as it opens, answered OK.
    std::vector<const char*> Boxes;
    // Changes to the example league before the form is built.
    std::function<void()> Prepare;
    std::function<std::unique_ptr<kit::Form>()> Make;
    std::function<kit::ComboBox*(kit::Form*)> List;
    // What the form keeps after the choice (and after its OK, for a form that commits there).
    std::function<std::string(kit::Form*)> Kept;
    // What it should keep for a list item.
    std::function<std::string(int item, const std::string& text)> KeptFor;
    std::function<void(kit::Form*)> Finish = [](kit::Form*) {};
};

const std::vector<ListForm>& FormsWithLists() {
    static const std::vector<ListForm> forms = {
        {"officer names",
         {},
         {},
         [] { return std::make_unique<NamesForm>(); },
         [](kit::Form* f) { return As<NamesForm>(f)->NameList(2); },
         [](kit::Form*) { return TrimBlanks(league.OfficerTable[2].Name); },
         [](int, const std::string& text) { return TrimBlanks(text); },
         [](kit::Form* f) { As<NamesForm>(f)->Button(0)->click(); }},
        {"statistics editor",
         {"IMPORTANT NOTICE"},
         {},
         [] { return std::make_unique<StatEditorForm>(); },
         [](kit::Form* f) { return As<StatEditorForm>(f)->StatCombo(1); },
         [](kit::Form*) { return TrimBlanks(league.NameTable[static_cast<std::size_t>(StatCell(StatRowName))]); },
         [](int, const std::string& text) { return TrimBlanks(text); }},
        {"raw score editor",
         {"IMPORTANT NOTICE"},
         {},
         [] { return std::make_unique<RawScoresForm>(); },
         [](kit::Form* f) { return As<RawScoresForm>(f)->Combo(0); },
         [](kit::Form*) { return std::to_string(RawCell(RawWeek)); },
         [](int, const std::string& text) { return std::to_string(std::stoi(text)); }},
        {"brackets",
         {},
         [] {
             // Two brackets that differ in their absentee rule.
             AddDefaultBracket();
             AddDefaultBracket();
             BracketSetting(2, bracket::AbsenteeRule) = 1;
             SaveBracketSettings();
         },
         [] { return std::make_unique<BracketsForm>(nullptr, 0); },
         [](kit::Form* f) { return As<BracketsForm>(f)->BracketSelector(); },
         [](kit::Form* f) { return std::string(As<BracketsForm>(f)->AbsenteeBox()->isChecked() ? "1" : "0"); },
         [](int item, const std::string&) { return std::to_string(BracketSetting(item + 1, bracket::AbsenteeRule)); }},
        {"extra statistics",
         {"IMPORTANT NOTICE"},
         [] {
             league.ExtraStatCount = 3;
             const char* const names[] = {"Strikes", "Spares", "Splits"};
             const char* const abbreviations[] = {"STR", "SPR", "SPL"};
             for (std::size_t k = 0; k < 3; ++k) {
                 league.ExtraStatNames[k] = FixedText(names[k], 20);
                 league.ExtraStatAbbrevs[k] = FixedText(abbreviations[k], 5);
             }
         },
         [] { return std::make_unique<ExtraStatsForm>(); },
         [](kit::Form* f) { return As<ExtraStatsForm>(f)->AbbrevList(); },
         [](kit::Form* f) { return TrimBlanks(kit::FromQt(As<ExtraStatsForm>(f)->DescriptionBox()->text())); },
         [](int item, const std::string&) {
             return TrimBlanks(league.ExtraStatNames[static_cast<std::size_t>(item)]);
         }},
        {"league parameters",
         {},
         [] {
             // A second sport in the sports file.
             league.SportTerms = {"Skittles", "Throw", "Thrown", "Throwing", "Thrower",
                                  "Throwers", "Pin",   "Alley",  "Set",      "Frame"};
             WriteSportRecord(2);
             league.SportCount = 2;
             ReadSportRecord(league.LeagueSport);
         },
         [] { return std::make_unique<ParametersForm>(); },
         [](kit::Form* f) { return As<ParametersForm>(f)->SportList(); },
         [](kit::Form*) { return std::to_string(league.LeagueSport) + " " + league.SportTerms[0]; },
         [](int item, const std::string& text) { return std::to_string(item + 1) + " " + TrimBlanks(text); }},
    };
    return forms;
}

class ListChoiceTest : public ExampleLeagueFormsTest {};

// An item of the open list clicked with the mouse.
void ClickItem(kit::ComboBox* list, int item) {
    QAbstractItemView* view = list->view();
    const QRect place = view->visualRect(view->model()->index(item, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, place.center());
}

// F4 opens the list, one arrow key moves to the next item (the one before on the last), Enter chooses it.
void ChooseWithKeys(kit::ComboBox* list, bool down) {
    QTest::keyClick(list, Qt::Key_F4);
    QTest::keyClick(list->view(), down ? Qt::Key_Down : Qt::Key_Up);
    QTest::keyClick(list->view(), Qt::Key_Return);
}

}  // namespace

TEST_F(ListChoiceTest, AnItemClickedOrChosenWithTheKeysIsTheOneTheFormKeeps) {
    for (const ListForm& entry : FormsWithLists()) {
        for (const bool keys : {false, true}) {
            SCOPED_TRACE(std::string(entry.Name) + (keys ? ", F4, arrow, Enter" : ", a click"));
            std::unique_ptr<kit::Form> form = Build(entry);
            if (!form) continue;
            kit::ComboBox* list = entry.List(form.get());
            ASSERT_GE(list->count(), 2);
            const int shown = list->Selected();
            const bool down = shown + 1 < list->count();
            const int item = down ? shown + 1 : shown - 1;
            const std::string text = kit::FromQt(list->itemText(item));
            if (keys) {
                ChooseWithKeys(list, down);
            } else {
                list->setFocus();
                list->showPopup();
                ASSERT_TRUE(list->view()->isVisible());
                ClickItem(list, item);
            }
            QApplication::processEvents();
            EXPECT_FALSE(list->view()->isVisible());
            const std::string expected = entry.KeptFor(item, text);
            entry.Finish(form.get());
            QApplication::processEvents();
            EXPECT_EQ(entry.Kept(form.get()), expected);
            EXPECT_EQ(services.Shown.size(), entry.Boxes.size());
        }
    }
}
