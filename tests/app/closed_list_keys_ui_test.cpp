// Every form with a drop-down list, on the example league: with the focus on the closed list, the arrows, Page Up,
// Page Down, Home, End, a typed first letter and a turn of the mouse wheel either choose the item moved to, the form
// acting on it once as after a click, or, on a list whose choice starts the form's rows again or writes a record,
// leave the list where it was. A turn of the wheel over a list without the focus changes nothing on every list.
// Either way the list shows the item the form acts on.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "brackets/bracket_table.h"
#include "brackets/brackets_form.h"
#include "kit/form.h"
#include "kit/grid.h"
#include "kit/qt_text.h"
#include "kit/tab_pages.h"
#include "setup/extra_stats_form.h"
#include "setup/names_form.h"
#include "setup/parameters_form.h"
#include "setup/sports_form.h"
#include "setup/sports_pages_form.h"
#include "store/league.h"
#include "store/league_helpers.h"
#include "store/score_file.h"
#include "store/sports_file.h"
#include "support/form_fixture.h"
#include "support/wheel.h"
#include "weekly/raw_score_edits.h"
#include "weekly/raw_scores_form.h"
#include "weekly/stat_editor_form.h"
#include "weekly/stat_edits.h"
#include "weekly/weekly_results_form.h"
#include "weekly/weekly_results_state.h"

namespace {

struct ClosedList {
    const char* Name;
    // Boxes the form shows as it opens, answered OK.
    std::vector<const char*> Boxes;
    // Changes to the example league before the form is built.
    std::function<void()> Prepare;
    std::function<std::unique_ptr<kit::Form>()> Make;
    std::function<kit::ComboBox*(kit::Form*)> List;
    // A key that moves the closed list is a choice; otherwise the list does not move.
    bool Chooses;
    // What the form acts on, and what it acts on when a list item is the choice.
    std::function<std::string(kit::Form*)> Acted;
    std::function<std::string(int item, const std::string& text)> ActedFor;
};

std::string TeamName(int team) {
    return TrimBlanks(league.NameTable[static_cast<std::size_t>(league.RosterTable[team][0])]);
}

// The team whose roster holds a name; empty when none does.
std::string TeamOf(const std::string& name) {
    int index = -1;
    int team = -1;
    int slot = -1;
    FindPlayerByName(FixedText(name, 20), index, team, slot);
    return team > 0 ? TeamName(team) : std::string();
}

// A second sport in the sports file, for the lists of sports.
void AddSecondSport() {
    league.SportTerms = {"Skittles", "Throw", "Thrown", "Throwing", "Thrower",
                         "Throwers", "Pin",   "Alley",  "Set",      "Frame"};
    WriteSportRecord(2);
    league.SportCount = 2;
    ReadSportRecord(league.LeagueSport);
}

const std::vector<ClosedList>& FormsWithLists() {
    static const std::vector<ClosedList> forms = {
        {"weekly results, team list",
         {},
         {},
         [] { return std::make_unique<WeeklyResultsForm>(); },
         [](kit::Form* f) { return As<WeeklyResultsForm>(f)->ResultsCombo(0); },
         true,
         // The team shown, and the team whose player the grid's first row holds.
         [](kit::Form* f) {
             return TeamName(weeklyResults.ShownTeam) + " / " +
                    TeamOf(As<WeeklyResultsForm>(f)->ResultsGrid()->Cell(1, 3));
         },
         [](int, const std::string& text) { return TrimBlanks(text) + " / " + TrimBlanks(text); }},
        {"weekly results, week list",
         {},
         {},
         [] { return std::make_unique<WeeklyResultsForm>(); },
         [](kit::Form* f) { return As<WeeklyResultsForm>(f)->ResultsCombo(1); },
         true,
         // The week shown, and the average column's heading: "Avg" for the week to enter, "Won" for a past week.
         [](kit::Form* f) {
             return std::to_string(weeklyResults.ShownWeek) + " " + As<WeeklyResultsForm>(f)->ResultsGrid()->Cell(0, 4);
         },
         [](int, const std::string& text) {
             const int week = std::stoi(text);
             return std::to_string(week) + (week == league.WeeksProcessed + 1 ? " Avg" : " Won");
         }},
        {"league parameters, sport list",
         {},
         AddSecondSport,
         [] { return std::make_unique<ParametersForm>(); },
         [](kit::Form* f) { return As<ParametersForm>(f)->SportList(); },
         false,
         [](kit::Form*) { return std::to_string(league.LeagueSport) + " " + league.SportTerms[0]; },
         [](int item, const std::string& text) { return std::to_string(item + 1) + " " + TrimBlanks(text); }},
        {"officer names, name list",
         {},
         {},
         [] { return std::make_unique<NamesForm>(); },
         [](kit::Form* f) { return As<NamesForm>(f)->NameList(2); },
         true,
         [](kit::Form* f) {
             return TrimBlanks(league.NameTable[static_cast<std::size_t>(As<NamesForm>(f)->OfficerChoice(2))]);
         },
         [](int, const std::string& text) { return TrimBlanks(text); }},
        {"extra statistics, abbreviation list",
         {"IMPORTANT NOTICE"},
         [] {
             league.ExtraStatCount = 3;
             const char* const names[] = {"Strikes", "Spares", "Splits"};
             const char* const abbreviations[] = {"STR", "SPR", "XSP"};
             for (std::size_t k = 0; k < 3; ++k) {
                 league.ExtraStatNames[k] = FixedText(names[k], 20);
                 league.ExtraStatAbbrevs[k] = FixedText(abbreviations[k], 5);
             }
         },
         [] { return std::make_unique<ExtraStatsForm>(); },
         [](kit::Form* f) { return As<ExtraStatsForm>(f)->AbbrevList(); },
         true,
         [](kit::Form* f) {
             const auto* form = As<ExtraStatsForm>(f);
             return std::to_string(form->Working().Selected) + " " +
                    TrimBlanks(kit::FromQt(form->DescriptionBox()->text()));
         },
         [](int item, const std::string&) {
             return std::to_string(item + 1) + " " + TrimBlanks(league.ExtraStatNames[static_cast<std::size_t>(item)]);
         }},
        {"statistics editor, player list",
         {"IMPORTANT NOTICE"},
         {},
         [] { return std::make_unique<StatEditorForm>(); },
         [](kit::Form* f) { return As<StatEditorForm>(f)->StatCombo(1); },
         true,
         [](kit::Form*) { return TrimBlanks(league.NameTable[static_cast<std::size_t>(StatCell(StatRowName))]); },
         [](int, const std::string& text) { return TrimBlanks(text); }},
        {"raw score editor, week list",
         {"IMPORTANT NOTICE"},
         {},
         [] { return std::make_unique<RawScoresForm>(); },
         [](kit::Form* f) { return As<RawScoresForm>(f)->Combo(0); },
         true,
         [](kit::Form*) { return std::to_string(RawCell(RawWeek)); },
         [](int, const std::string& text) { return std::to_string(std::stoi(text)); }},
        {"raw score editor, player list",
         {"IMPORTANT NOTICE"},
         {},
         [] { return std::make_unique<RawScoresForm>(); },
         [](kit::Form* f) { return As<RawScoresForm>(f)->Combo(3); },
         false,
         // The player of the record in the score file; the record the form holds is left as it was.
         [](kit::Form*) {
             const PlayerWeekRecord shown = league.ScoreRecord;
             int name = -1;
             ReadScoreRecord(RawCell(RawWeek), RawCell(RawTeam), RawCell(RawPosition), name);
             league.ScoreRecord = shown;
             return std::to_string(name);
         },
         [](int item, const std::string&) { return std::to_string(item); }},
        {"brackets, bracket list",
         {},
         [] {
             // Three brackets that differ in their absentee rule.
             for (int b = 1; b <= 3; ++b) AddDefaultBracket();
             BracketSetting(2, bracket::AbsenteeRule) = 1;
             SaveBracketSettings();
         },
         [] { return std::make_unique<BracketsForm>(nullptr, 0); },
         [](kit::Form* f) { return As<BracketsForm>(f)->BracketSelector(); },
         true,
         [](kit::Form* f) { return std::string(As<BracketsForm>(f)->AbsenteeBox()->isChecked() ? "1" : "0"); },
         [](int item, const std::string&) { return std::to_string(BracketSetting(item + 1, bracket::AbsenteeRule)); }},
        {"sports editor, sport list",
         {},
         AddSecondSport,
         [] { return std::make_unique<SportsForm>(); },
         [](kit::Form* f) { return As<SportsForm>(f)->TermsPage()->SportList(); },
         true,
         [](kit::Form* f) {
             SportsForm* form = As<SportsForm>(f);
             return std::to_string(form->Tables().FormState[1]) + " " +
                    kit::FromQt(form->TermsPage()->WordField(0)->text());
         },
         [](int item, const std::string& text) { return std::to_string(item + 1) + " " + TrimBlanks(text); }},
        {"sports editor, round-up list",
         {},
         {},
         [] { return std::make_unique<SportsForm>(); },
         // On its page, brought to the front.
         [](kit::Form* f) {
             As<SportsForm>(f)->Tabs()->Select(1);
             return As<SportsForm>(f)->ParametersPage()->RoundUpList();
         },
         true,
         [](kit::Form* f) {
             SportsForm* form = As<SportsForm>(f);
             const int sport = form->Tables().FormState[1];
             return std::string(form->Tables().SportEditValues[static_cast<std::size_t>(sport)][RoundUpColumn] != 0
                                    ? "True"
                                    : "False");
         },
         [](int, const std::string& text) { return text; }},
    };
    return forms;
}

class ClosedListKeysTest : public ExampleLeagueFormsTest {};

// The item a key moves the closed list to from the item it shows: the next or the previous for an arrow or a page
// key, the first or the last for Home and End.
int Reached(Qt::Key key, int shown, int count) {
    switch (key) {
        case Qt::Key_Down:
        case Qt::Key_PageDown:
            return std::min(shown + 1, count - 1);
        case Qt::Key_Up:
        case Qt::Key_PageUp:
            return std::max(shown - 1, 0);
        case Qt::Key_Home:
            return 0;
        default:
            return count - 1;
    }
}

// The first letter of an item that the list does not show, and the item that letter moves the closed list to: the
// first item after the one shown (round to the top) that starts with it.
std::optional<std::pair<char, int>> LetterMove(const kit::ComboBox* list) {
    const auto first = [list](int item) {
        const QString text = list->itemText(item);
        return text.isEmpty() ? QChar() : text.front().toLower();
    };
    const int shown = list->Selected();
    for (int step = 1; step < list->count(); ++step) {
        const int item = (shown + step) % list->count();
        if (!first(item).isNull() && first(item) != first(shown)) return std::make_pair(first(item).toLatin1(), item);
    }
    return std::nullopt;
}

// Counts each choice the list reports, the form's own handler still running.
void CountReports(kit::ComboBox* list, int& reports) {
    const std::function<void()> handler = list->OnListClosed;
    list->OnListClosed = [&reports, handler] {
        ++reports;
        if (handler) handler();
    };
}

}  // namespace

TEST_F(ClosedListKeysTest, AKeyOnTheClosedListChoosesOnceOrLeavesTheItemTheFormActsOn) {
    for (const ClosedList& entry : FormsWithLists()) {
        SCOPED_TRACE(entry.Name);
        std::unique_ptr<kit::Form> form = Build(entry);
        if (!form) continue;
        QApplication::setActiveWindow(form.get());
        kit::ComboBox* list = entry.List(form.get());
        ASSERT_GE(list->count(), 2);
        int reports = 0;
        CountReports(list, reports);
        ASSERT_EQ(entry.Acted(form.get()), entry.ActedFor(list->Selected(), kit::FromQt(list->currentText())));

        // One input on the closed list: it reaches the item given, a choice reported once, or it leaves the list
        // still; either way the form acts on the item shown.
        const auto check = [&](const std::string& input, int reached, const std::function<void()>& give) {
            SCOPED_TRACE(input);
            const int before = list->Selected();
            reports = 0;
            list->setFocus();
            give();
            QApplication::processEvents();
            EXPECT_FALSE(list->view()->isVisible());
            EXPECT_EQ(list->Selected(), reached);
            EXPECT_EQ(reports, reached != before ? 1 : 0);
            EXPECT_EQ(entry.Acted(form.get()), entry.ActedFor(list->Selected(), kit::FromQt(list->currentText())));
        };
        const auto key = [&](const char* name, Qt::Key move) {
            const int reached = Reached(move, list->Selected(), list->count());
            check(name, entry.Chooses ? reached : list->Selected(), [&] { QTest::keyClick(list, move); });
        };

        // Away from the item shown and back; to the ends, the one not shown first; a page back and forth.
        const bool atBottom = list->Selected() + 1 == list->count();
        const bool atTop = list->Selected() == 0;
        key(atBottom ? "Up" : "Down", atBottom ? Qt::Key_Up : Qt::Key_Down);
        key(atBottom ? "Down" : "Up", atBottom ? Qt::Key_Down : Qt::Key_Up);
        key(atTop ? "End" : "Home", atTop ? Qt::Key_End : Qt::Key_Home);
        key(atTop ? "Home" : "End", atTop ? Qt::Key_Home : Qt::Key_End);
        const bool nowAtTop = list->Selected() == 0;
        key(nowAtTop ? "Page Down" : "Page Up", nowAtTop ? Qt::Key_PageDown : Qt::Key_PageUp);
        key(nowAtTop ? "Page Up" : "Page Down", nowAtTop ? Qt::Key_PageUp : Qt::Key_PageDown);
        if (const auto letter = LetterMove(list)) {
            check(std::string("letter ") + letter->first, entry.Chooses ? letter->second : list->Selected(),
                  [&] { QTest::keyClick(list, letter->first); });
        } else {
            ADD_FAILURE() << "no item starts with another letter";
        }
        // The wheel over the list with the focus does as the keys do.
        const bool down = list->Selected() + 1 < list->count();
        const int turned = list->Selected() + (down ? 1 : -1);
        check(down ? "wheel down" : "wheel up", entry.Chooses ? turned : list->Selected(),
              [&] { TurnWheelOver(list, down); });
        EXPECT_EQ(services.Shown.size(), entry.Boxes.size());
    }
}

TEST_F(ClosedListKeysTest, AWheelTurnOverAListWithoutTheFocusChangesNothing) {
    for (const ClosedList& entry : FormsWithLists()) {
        SCOPED_TRACE(entry.Name);
        std::unique_ptr<kit::Form> form = Build(entry);
        if (!form) continue;
        QApplication::setActiveWindow(form.get());
        kit::ComboBox* list = entry.List(form.get());
        ASSERT_GE(list->count(), 2);
        int reports = 0;
        CountReports(list, reports);
        list->clearFocus();
        QApplication::processEvents();
        ASSERT_FALSE(list->hasFocus());
        const int shown = list->Selected();
        const std::string acted = entry.Acted(form.get());
        for (bool down : {shown + 1 < list->count(), shown + 1 >= list->count()}) {
            SCOPED_TRACE(down ? "down" : "up");
            TurnWheelOver(list, down);
            QApplication::processEvents();
            EXPECT_FALSE(list->hasFocus());
            EXPECT_EQ(list->Selected(), shown);
            EXPECT_EQ(reports, 0);
            EXPECT_EQ(entry.Acted(form.get()), acted);
        }
        EXPECT_EQ(services.Shown.size(), entry.Boxes.size());
    }
}
