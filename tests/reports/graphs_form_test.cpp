// The graph form driven offscreen: its controls for each graph kind, the team and player switch, the lists, the
// "Max of" count, tooltips, and Begin with its page waits ended by Next, Done, the close box, a change of kind or
// Begin; the page buttons Print, Save and Copy on the chart shown.
#include "reports/graphs_form.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBrowser>
#include <QTimer>
#include <filesystem>

#include <gtest/gtest.h>

#include "kit/chart.h"
#include "kit/help_window.h"
#include "kit/menu.h"
#include "reports/chart_texts.h"
#include "reports/graph_print_device.h"
#include "rules/ten_pin_league.h"
#include "store/league_helpers.h"
#include "store/schedule_file.h"
#include "store/statistics_file.h"
#include "support/fake_print_device.h"
#include "support/form_fixture.h"
#include "support/league_builders.h"
#include "support/recording_main_window.h"

namespace {

// Two teams of two bowlers (names 1..6: team, bowler, bowler), ten weeks processed.
class GraphsFormTest : public FormTest<GraphsForm> {
protected:
    // The base class sets up first, then the league is filled in. Tests may change these values,
    // but have to do so before Open, because the form fills its lists from them while it is
    // created.
    void SetUp() override {
        FormTest::SetUp();
        UseTenPinBowling();
        program.LeagueFileName = "ABC";
        league.LeagueName = "FRIDAY MIXED";
        league.TeamCount = 2;
        league.PlayersPerTeam = 2;
        league.PlayersPerWeek = 2;
        // One more than the last name used: names 1 to 6 give 7, just as the sixty names of the
        // large league below give 61.
        league.NameCount = 7;
        league.WeeksProcessed = 10;
        league.ScheduledWeeks = 30;
        const char* names[] = {"", "ALLEYCATS", "ANN", "BOB", "BOWLERS", "CAL", "DEE"};
        for (int n = 1; n <= 6; ++n) {
            league.NameTable[n] = FixedText(names[n], 20);
            // The averages rise with the name number and so never tie: ANN, name 2, has 170 and
            // DEE, name 6, has 210.
            league.StatTable[n][StatCurrentAverage] = static_cast<float>(150 + 10 * n);
            league.StatTable[n][StatSexOrPosition] = 1;
        }
        league.TeamSlotCount = 2;
        // The first entry of a roster is the number of the team's own name; its bowlers follow.
        league.RosterTable[1] = {1, 2, 3};
        league.RosterTable[2] = {4, 5, 6};
    }

    // The kind has to be set before the form is created, since its lists, groups and limits are
    // expected to match the kind from the start. A test may call this repeatedly; each call gives
    // it a new form.
    void Open(int kind) {
        program.GraphKind = kind;
        CreateForm();
    }
    void Select(int list, std::initializer_list<int> items) {
        // The items are row numbers, not name numbers. In the teams list row 0 holds the prompt,
        // so teams 1 and 2 are rows 1 and 2, while session 1 is row 0 of its list. Rows already
        // selected stay selected.
        for (int item : items) form->List(list)->item(item)->setSelected(true);
    }
    void Click(int button) { form->ButtonAt(button)->click(); }
    // Answers every page wait with a click on the button, from inside the wait's own event loop.
    void AnswerPagesWith(int button, std::function<void()> whilePageWaits = {}) {
        // The hook has to be in place before Begin is clicked, because that click returns only
        // when the graph has ended; without an answer the first page would wait on. The callback
        // is run once for each page, before the answer is queued, so it may press other buttons on
        // the chart shown.
        form->OnPageWait = [this, button, whilePageWaits] {
            // This number is never set back, unlike pagesShown, which tests reset to 0 between
            // graphs. A timer left over from an earlier page therefore cannot match a later wait
            // by chance.
            const int wait = ++waits;
            ++pagesShown;
            EXPECT_FALSE(form->ButtonAt(GraphsForm::NextButton)->isHidden());
            EXPECT_FALSE(form->ButtonAt(GraphsForm::PrintButton)->isHidden());
            if (whilePageWaits) whilePageWaits();
            // A wait that ended before it began (Done, a change of kind, Begin) is not answered later.
            QTimer::singleShot(0, form.get(), [this, button, wait] {
                if (wait == waits && form->PageWaiting()) Click(button);
            });
        };
    }
    // A control's own hidden flag is asked for, not isVisible, which is also false for a child
    // whose parent is not on screen. A control inside a hidden group therefore does not count as
    // hidden unless it was hidden itself.
    bool Hidden(QWidget* control) const { return control->isHidden(); }
    std::string Text(QWidget* control) const { return form->Text(form->ControlId(control)); }

    int pagesShown = 0;
    int waits = 0;
};

// An empty printer name is the default printer: opening the form leaves reports going to the printer, unless no
// printer at all can be attached; then they go to the screen and the main menu's check marks follow.
TEST_F(GraphsFormTest, OpeningLeavesReportsOnThePrinterUnlessNoPrinterCanBeAttached) {
    FakePrinter printer;
    services.PrinterFactory = [&printer](const std::string&) { return printer.Attach(); };
    struct Case {
        std::string name;
        std::vector<std::string> printers;
        int32_t toPrinter;
        int32_t expected;
    };
    const Case cases[] = {
        {"", {kit::PdfPrinterName}, 1, 1},
        {"Office Laser", {"Office Laser", kit::PdfPrinterName}, 1, 1},
        {"", {}, 1, 0},
        {"Office Laser", {}, 1, 0},
        {"", {kit::PdfPrinterName}, 0, 0},
    };
    // Each round opens a new form on other printer settings. With no printer listed the setting
    // falls from 1 to 0, whether or not a name was stored; a setting of 0 stays 0 even though a
    // printer is available.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + " " + std::to_string(c.printers.size()) + " " + std::to_string(c.toPrinter));
        program.PrinterName = c.name;
        services.Printers = c.printers;
        program.PrintToPrinter = c.toPrinter;
        // A new window for each case starts the count of menu updates again, and it has to exist
        // before the form opens because the update is expected during opening.
        RecordingMainWindow mainWindow;
        Open(GraphWeeklyTeam);
        EXPECT_EQ(program.PrintToPrinter, c.expected);
        // The check marks are to be updated exactly when the setting changed, so the three cases
        // that keep their value must leave the count at 0.
        EXPECT_EQ(mainWindow.MenuCheckUpdates > 0, c.expected != c.toPrinter);
        // The fallback to the screen leaves the stored printer name alone, so the user's choice of
        // printer is not lost.
        EXPECT_EQ(program.PrinterName, c.name);
    }
}

TEST_F(GraphsFormTest, HelpOpensTheGraphsPage) {
    // The folder has to be set before the menu command runs, so that the page is taken from the
    // source tree.
    kit::SetHelpFolder(QStringLiteral(SCOREWARDEN_SOURCE_DIR "/data/help"));
    Open(GraphWeeklyTeam);
    form->FormMenu()->Trigger(6001);
    QTextBrowser* help = kit::HelpBrowser();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->source().fileName(), "graphs.html");
    const QString page = help->toPlainText();
    // The page has to name the controls by the captions they bear on the form, so renaming a
    // button means changing the help text as well.
    for (const char* control : {"Begin", "Next", "Print", "Save", "Copy", "Points To Use", "Orientation", "Done"})
        EXPECT_TRUE(page.contains(control)) << control;
}

TEST_F(GraphsFormTest, ShowsItsControlsInTheirOrder) {
    Open(GraphStatisticalRankings);
    EXPECT_EQ(form->windowTitle().toStdString(), "Scorewarden -- Graphs");
    EXPECT_EQ(form->objectName().toStdString(), "FORM_SCOREWARDEN_GRAPHSFORM_CLASS");
    EXPECT_EQ(form->Client()->size(), QSize(720, 388));
    EXPECT_EQ(form->HelpContext(), 20000);
    struct Case {
        QWidget* control;
        int id;
        const char* text;
    };
    // The ids are fixed numbers that Text and Control look controls up by, so a control inserted
    // in between would shift what they find. Controls that this graph kind hides, such as the week
    // list, still exist and keep their id and caption.
    const Case cases[] = {
        {form->ButtonAt(GraphsForm::NextButton), 1000, "Next"},
        {form->List(GraphsForm::WeekList), 1001, ""},
        {form->ButtonAt(GraphsForm::PrintButton), 1002, "Print"},
        {form->List(GraphsForm::PlayersList), 1006, ""},
        {form->ReportOnGroup(), 1007, "Report On"},
        {form->Option(GraphsForm::CountOptions, 0), 1008, "All"},
        {form->Option(GraphsForm::CountOptions, 1), 1009, "Max of"},
        {form->CountEdit(), 1010, "999"},
        {form->Option(GraphsForm::ColourOptions, 1), 1012, "Grayscale"},
        {form->Option(GraphsForm::LineOptions, 1), 1016, "High/Low"},
        {form->ButtonAt(GraphsForm::SaveButton), 1017, "Save"},
        {form->Option(GraphsForm::OrientationOptions, 0), 1018, "Landscape"},
        {form->ButtonAt(GraphsForm::CopyButton), 1020, "Copy"},
        {form->ButtonAt(GraphsForm::BeginButton), 1021, "Begin"},
        {form->ButtonAt(GraphsForm::DoneButton), 1022, "Done"},
        {form->Heading(GraphsForm::WeekList), 1023, "WEEK"},
        {form->Heading(GraphsForm::SessionList), 1024, "SESSION"},
        {form->Option(GraphsForm::ReportOnOptions, 0), 1025, "Teams"},
        {form->Option(GraphsForm::ReportOnOptions, 1), 1026, "Bowlers"},
        {form->Heading(GraphsForm::AwardsList), 1027, "AWARDS"},
        {form->Heading(GraphsForm::PlayersList), 1029, "BOWLERS"},
        {form->PointsGroup(), 1030, "Points To Use"},
        {form->LineGraphGroup(), 1032, "Line Graph"},
        {form->BandFrame(), 1033, ""},
        {form->GraphicsGroup(), 1034, "Graphics"},
        {form->OrientationGroup(), 1035, "Orientation"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(form->ControlId(c.control), c.id) << c.text;
        EXPECT_EQ(Text(c.control), c.text) << c.id;
    }
    // The first option of every pair is checked; the count edit waits, disabled.
    for (int pair = 0; pair < 6; ++pair) EXPECT_TRUE(form->Option(pair, 0)->isChecked()) << pair;
    EXPECT_FALSE(form->CountEdit()->isEnabled());
    EXPECT_TRUE(form->Heading(GraphsForm::AwardsList)->font().bold());
    for (int list = 0; list < 5; ++list)
        EXPECT_EQ(form->List(list)->selectionMode(), QAbstractItemView::ExtendedSelection) << list;
    // The opening limit for a kind with one point per item; kinds with four points per item start
    // at 950.
    EXPECT_EQ(form->MaxItemsPerPage, 3800);
    // Every control keeps clear of the chart's area.
    for (int id = 1000; id <= 1035; ++id) EXPECT_LE(form->Control(id)->geometry().bottom(), 150) << id;
}

TEST_F(GraphsFormTest, TheGraphKindDecidesTheListsAndGroupsShown) {
    // The limit is 3800 points on a page divided by the points of an item: 3800 / 1 = 3800 for the
    // rankings and 3800 / 4 = 950 for the team graphs.
    struct Case {
        int kind;
        std::vector<int> lists;
        bool reportOn, scores, lineGraph;
        int pointsPerItem, maxItems;
    };
    const Case cases[] = {
        {GraphStatisticalRankings, {GraphsForm::SessionList, GraphsForm::AwardsList}, false, false, false, 1, 3800},
        {GraphWeeklyTeam, {GraphsForm::WeekList, GraphsForm::TeamsList}, true, true, false, 4, 950},
        {GraphTeamToDate, {GraphsForm::TeamsList}, true, true, true, 4, 950},
    };
    for (const Case& c : cases) {
        Open(c.kind);
        for (int list = 0; list < 5; ++list) {
            const bool shown = std::find(c.lists.begin(), c.lists.end(), list) != c.lists.end();
            EXPECT_EQ(!Hidden(form->List(list)), shown) << c.kind << " list " << list;
            EXPECT_EQ(!Hidden(form->Heading(list)), shown) << c.kind << " heading " << list;
        }
        EXPECT_EQ(!Hidden(form->ReportOnGroup()), c.reportOn) << c.kind;
        // The option is checked apart from its group because Hidden reports a control's own flag,
        // which does not follow from the group being hidden. The same goes for the line graph
        // option below.
        EXPECT_EQ(!Hidden(form->Option(GraphsForm::ReportOnOptions, 1)), c.reportOn) << c.kind;
        EXPECT_EQ(!Hidden(form->ScoresGroup()), c.scores) << c.kind;
        EXPECT_EQ(!Hidden(form->LineGraphGroup()), c.lineGraph) << c.kind;
        EXPECT_EQ(!Hidden(form->Option(GraphsForm::LineOptions, 0)), c.lineGraph) << c.kind;
        for (QGroupBox* always : {form->PointsGroup(), form->GraphicsGroup(), form->OrientationGroup()})
            EXPECT_FALSE(Hidden(always)) << c.kind;
        // These four act on a chart, and before Begin there is none, so only Begin is offered.
        for (int button :
             {GraphsForm::NextButton, GraphsForm::PrintButton, GraphsForm::SaveButton, GraphsForm::CopyButton})
            EXPECT_TRUE(Hidden(form->ButtonAt(button))) << c.kind;
        EXPECT_FALSE(Hidden(form->ButtonAt(GraphsForm::BeginButton)));
        EXPECT_EQ(form->PointsPerItem, c.pointsPerItem);
        EXPECT_EQ(form->MaxItemsPerPage, c.maxItems);
    }
}

TEST_F(GraphsFormTest, ThePlayersOptionSwitchesBetweenTeamAndIndividualGraphs) {
    Open(GraphWeeklyTeam);
    // The click changes the kind in the shared program settings and rearranges the same form; no
    // new one is created. Weekly team pairs with weekly individual, and team to date with
    // individual to date, so switching back has to return to the kind the form began with.
    form->Option(GraphsForm::ReportOnOptions, 1)->click();
    EXPECT_EQ(program.GraphKind, GraphWeeklyIndividual);
    EXPECT_EQ(form->windowTitle().toStdString(), "Scorewarden - Graph Definition");
    // Every player of the week is graphed: the WEEK list alone.
    for (int list = 0; list < 5; ++list) EXPECT_EQ(!Hidden(form->List(list)), list == GraphsForm::WeekList) << list;
    form->Option(GraphsForm::ReportOnOptions, 0)->click();
    EXPECT_EQ(program.GraphKind, GraphWeeklyTeam);
    EXPECT_FALSE(Hidden(form->List(GraphsForm::TeamsList)));
    EXPECT_FALSE(Hidden(form->List(GraphsForm::WeekList)));

    Open(GraphTeamToDate);
    form->Option(GraphsForm::ReportOnOptions, 1)->click();
    EXPECT_EQ(program.GraphKind, GraphIndividualToDate);
    for (int list = 0; list < 5; ++list) EXPECT_EQ(!Hidden(form->List(list)), list == GraphsForm::PlayersList) << list;
    // Both to-date kinds draw lines, so the group has to survive the switch, whereas the weekly
    // kinds do without it.
    EXPECT_FALSE(Hidden(form->LineGraphGroup()));
    // A second click on the checked option changes nothing.
    form->Option(GraphsForm::ReportOnOptions, 1)->click();
    EXPECT_EQ(program.GraphKind, GraphIndividualToDate);
    form->Option(GraphsForm::ReportOnOptions, 0)->click();
    EXPECT_EQ(program.GraphKind, GraphTeamToDate);
    EXPECT_FALSE(Hidden(form->LineGraphGroup()));
    EXPECT_TRUE(Hidden(form->List(GraphsForm::WeekList)));
}

TEST_F(GraphsFormTest, TheListsFollowTheLeague) {
    DefineExtraStats({{"FEES", "Fees"}, {"TEN", "Tenth frames"}, {"SPL", "Splits"}, {"X", "Doubles"}, {"Y", "Y"}});
    // The names of the extra statistics have to be copied into the general table too, from
    // StatFirstExtra on. The last of the five, "Y", is then expected in the last row of the awards
    // list, row 22 of 23.
    for (int i = 0; i < 5; ++i) league.StatNames[StatFirstExtra + i] = league.ExtraStatNames[i];
    league.SessionCount = 3;
    // With the first week 3 and ten weeks processed, the list runs from 3 to 10, which makes 10 -
    // 3 + 1 = 8 rows, the first reading "03".
    league.StartWeek = 3;
    // One term serves two captions: the option shows it as written, "Golfers", and the list
    // heading shows it in capitals.
    league.SportTerms[5] = "Golfers";
    Open(GraphStatisticalRankings);
    QListWidget* awards = form->List(GraphsForm::AwardsList);
    ASSERT_EQ(awards->count(), 23);
    EXPECT_EQ(awards->item(1)->text().toStdString(), "Scratch Games Over 200");
    EXPECT_EQ(awards->item(11)->text().toStdString(), "Current Average");
    EXPECT_EQ(TrimBlanks(awards->item(22)->text().toStdString()), "Y");
    QListWidget* weeks = form->List(GraphsForm::WeekList);
    ASSERT_EQ(weeks->count(), 8);
    EXPECT_EQ(weeks->item(0)->text().toStdString(), "03");
    EXPECT_EQ(weeks->item(0)->textAlignment(), int(Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_EQ(form->List(GraphsForm::SessionList)->count(), 3);
    QListWidget* teams = form->List(GraphsForm::TeamsList);
    // Two teams and the prompt in row 0 make three rows. The players list has no such prompt: two
    // teams of two give exactly four.
    ASSERT_EQ(teams->count(), 3);
    EXPECT_EQ(teams->item(0)->text().toStdString(), "SELECT ONE OR MORE TEAMS");
    EXPECT_EQ(teams->item(2)->text().toStdString(), FixedText("BOWLERS", 20));
    EXPECT_EQ(form->List(GraphsForm::PlayersList)->count(), 4);
    for (int list = 0; list < 5; ++list) EXPECT_TRUE(form->List(list)->selectedItems().isEmpty()) << list;
    EXPECT_EQ(Text(form->Heading(GraphsForm::PlayersList)), "GOLFERS");
    EXPECT_EQ(Text(form->Option(GraphsForm::ReportOnOptions, 1)), "Golfers");

    // With no week processed the list is not left empty but holds the single row "00", although
    // the start week is still 3.
    league.WeeksProcessed = 0;
    Open(GraphWeeklyTeam);
    ASSERT_EQ(form->List(GraphsForm::WeekList)->count(), 1);
    EXPECT_EQ(form->List(GraphsForm::WeekList)->item(0)->text().toStdString(), "00");
}

TEST_F(GraphsFormTest, TheMaxOfCountIsCheckedAgainstThePointsOfAnItem) {
    struct Case {
        int kind;
        const char* typed;
        int expected;  // 0: refused with a beep
    };
    // A count is accepted from 2 up to the limit of the kind, both ends included. So 3800 passes
    // and 3801 is refused for rankings, 950 passes and 951 is refused for weekly teams, and text
    // that is no number is refused like 0 and 1.
    const Case cases[] = {{GraphStatisticalRankings, "2", 2},
                          {GraphStatisticalRankings, "3800", 3800},
                          {GraphStatisticalRankings, "25", 25},
                          {GraphStatisticalRankings, "1", 0},
                          {GraphStatisticalRankings, "0", 0},
                          {GraphStatisticalRankings, "3801", 0},
                          {GraphStatisticalRankings, "many", 0},
                          {GraphWeeklyTeam, "950", 950},
                          {GraphWeeklyTeam, "951", 0}};
    for (const Case& c : cases) {
        Open(c.kind);
        // Choosing the option enables the edit and starts it at 2, the smallest count accepted,
        // which takes effect at once.
        form->Option(GraphsForm::CountOptions, 1)->click();
        EXPECT_EQ(form->CountEdit()->text().toStdString(), "2");
        EXPECT_TRUE(form->CountEdit()->isEnabled());
        EXPECT_EQ(form->MaxItemsPerPage, 2);
        // The beeps add up over all the cases, so each case compares with the number before its
        // own edit.
        const int beeps = services.Beeps;
        form->CountEdit()->setText(c.typed);
        // Called directly because setText does not send the signals that a user's typing or
        // leaving the field would.
        form->OnMaxPointsEdit();
        const int limit = c.kind == GraphStatisticalRankings ? 3800 : 950;
        if (c.expected != 0) {
            EXPECT_EQ(form->MaxItemsPerPage, c.expected) << c.typed;
            EXPECT_EQ(form->CountEdit()->text().toStdString(), std::to_string(c.expected));
            EXPECT_EQ(services.Beeps, beeps);
        } else {
            // A refused count falls back to the full limit, not to the 2 that was in force before.
            // The edit then reads "ALL" and is disabled while "Max of" stays checked, so the check
            // mark alone does not tell that a count applies.
            EXPECT_EQ(form->MaxItemsPerPage, limit) << c.typed;
            EXPECT_EQ(form->CountEdit()->text().toStdString(), "ALL") << c.typed;
            EXPECT_FALSE(form->CountEdit()->isEnabled());
            EXPECT_TRUE(form->Option(GraphsForm::CountOptions, 1)->isChecked());
            EXPECT_EQ(services.Beeps, beeps + 1) << c.typed;
        }
    }
    // The form still open is that of the last case, a weekly team graph, hence 950.
    form->Option(GraphsForm::CountOptions, 0)->click();
    EXPECT_EQ(form->CountEdit()->text().toStdString(), "ALL");
    EXPECT_EQ(form->MaxItemsPerPage, 950);
}

TEST_F(GraphsFormTest, AverageOrHighLowSetThePointsOfAnItem) {
    Open(GraphTeamToDate);
    // The average needs one point for an item and High/Low needs four, so switching moves the
    // limit between 3800 and 950 as long as no count has been accepted.
    form->Option(GraphsForm::LineOptions, 0)->click();
    EXPECT_EQ(form->PointsPerItem, 1);
    EXPECT_EQ(form->MaxItemsPerPage, 3800);
    form->Option(GraphsForm::LineOptions, 1)->click();
    EXPECT_EQ(form->PointsPerItem, 4);
    EXPECT_EQ(form->MaxItemsPerPage, 950);
    // A count that was accepted stays.
    form->Option(GraphsForm::CountOptions, 1)->click();
    form->CountEdit()->setText("40");
    form->OnMaxPointsEdit();
    // The limit rises to 3800 here, but the accepted 40 is within it and is kept.
    form->Option(GraphsForm::LineOptions, 0)->click();
    EXPECT_EQ(form->MaxItemsPerPage, 40);
}

TEST_F(GraphsFormTest, TooltipsOnlyWithTheOption) {
    // The option is set before each Open, and a new form is created for each value instead of
    // expecting an open form to follow a change.
    program.ToolTips = 0;
    Open(GraphStatisticalRankings);
    EXPECT_EQ(TipOf(form->ButtonAt(GraphsForm::NextButton)), "");
    program.ToolTips = 1;
    Open(GraphStatisticalRankings);
    EXPECT_EQ(TipOf(form->ButtonAt(GraphsForm::NextButton)), "Create the next graph");
    EXPECT_EQ(TipOf(form->ButtonAt(GraphsForm::DoneButton)), "All done graphing");
    EXPECT_EQ(TipOf(form->List(GraphsForm::SessionList)), "Select one or more sessions");
    EXPECT_EQ(TipOf(form->Option(GraphsForm::ReportOnOptions, 1)), "Select which group to report on");
    EXPECT_EQ(TipOf(form->OrientationGroup()), "Select the orientation for printing");
    // The count edit has no tip even with the option on.
    EXPECT_EQ(TipOf(form->CountEdit()), "");
}

TEST_F(GraphsFormTest, BeginShowsEachPageUntilNextIsPressedOnTheLast) {
    Open(GraphStatisticalRankings);
    Select(GraphsForm::SessionList, {0});
    Select(GraphsForm::AwardsList, {StatCurrentAverage});
    AnswerPagesWith(GraphsForm::NextButton);
    Click(GraphsForm::BeginButton);
    // Teams, then players.
    EXPECT_EQ(pagesShown, 2);
    EXPECT_EQ(form->windowTitle().toStdString(), "Scorewarden -- Statistical Rankings");
    // Records that the last wait ended with Next. Next and Copy are then hidden again, although
    // the chart stays on show.
    EXPECT_EQ(form->NextPressed(), 1);
    EXPECT_TRUE(Hidden(form->ButtonAt(GraphsForm::NextButton)));
    EXPECT_TRUE(Hidden(form->ButtonAt(GraphsForm::CopyButton)));
    // The last chart stays, in the area below the controls.
    ASSERT_NE(form->CurrentChart(), nullptr);
    // The client is 720 by 388. With margins of 10 and the controls taking the top 150, the chart
    // gets 720 - 20 = 700 by 388 - 150 - 10 = 228.
    EXPECT_EQ(form->CurrentChart()->Widget()->geometry(), QRect(10, 150, 700, 228));
    EXPECT_FALSE(form->CloseRequested());

    // The chart grows with the form at once, and the next page takes the form's new size too.
    form->resize(form->width() + 100, form->height() + 50);
    EXPECT_EQ(form->CurrentChart()->Widget()->geometry(), QRect(10, 150, 800, 278));
    // The hook set above still answers the pages of this second run.
    Click(GraphsForm::BeginButton);
    EXPECT_EQ(form->CurrentChart()->Widget()->geometry(), QRect(10, 150, 800, 278));
    // Maximised, the chart takes the whole client below the controls, less its margins.
    form->showMaximized();
    // The new size reaches the form through the event queue, so the events have to be handled
    // before anything is measured.
    QApplication::processEvents();
    const QSize client = form->Client()->size();
    // Shows that maximising really took effect; otherwise the next check could pass at the old
    // size.
    EXPECT_GT(client.width(), 1000);
    EXPECT_EQ(form->CurrentChart()->Widget()->geometry(), QRect(10, 150, client.width() - 20, client.height() - 160));
}

TEST_F(GraphsFormTest, FortyEightPlayersAreRankedAndGraphedWithEveryNameWholeAtTheOpeningSize) {
    // Twelve teams of four: names 1..60, each team's name followed by its players'.
    league.TeamCount = 12;
    league.TeamSlotCount = 12;
    league.PlayersPerTeam = 4;
    league.PlayersPerWeek = 4;
    league.NameCount = 61;
    const char* first[] = {"MARGARET", "CHRISTOPHER", "ANN", "JO"};
    const char* last[] = {"HOLLINGSWORTH", "VAN DER BERG", "O'BRIEN", "KOWALSKI", "NG", "SMITHERSON"};
    std::vector<std::string> players;
    for (int team = 1; team <= 12; ++team) {
        // Each team takes five consecutive names: team 1 has name 1 and players 2 to 5, team 2 has
        // name 6 and players 7 to 10, and team 12 ends at name 60.
        const int teamName = (team - 1) * 5 + 1;
        league.NameTable[teamName] = FixedText("TEAM NUMBER " + std::to_string(team), 20);
        league.RosterTable[team] = {teamName};
        for (int p = 1; p <= 4; ++p) {
            const int name = teamName + p;
            // Up to 20 characters, numbered 11 to 58 at the end.
            const std::string text = std::string(first[p - 1]) + " " + last[team % 6];
            // Seventeen characters, a blank and two digits make exactly 20. For team 6, player 2,
            // the text is cut to "CHRISTOPHER HOLLI" and the number is 6 * 4 + 2 + 6 = 32. The
            // number keeps every name distinct, which the search for exactly one appearance of
            // each depends on.
            league.NameTable[name] = FixedText(text.substr(0, 17), 17) + " " + std::to_string(team * 4 + p + 6);
            players.push_back(league.NameTable[name]);
            league.RosterTable[team][static_cast<std::size_t>(p)] = name;
            // Distinct averages, from 102 to 160, so that no two players tie in the ranking.
            league.StatTable[name][StatCurrentAverage] = static_cast<float>(100 + name);
            league.StatTable[name][StatSexOrPosition] = 1;
        }
    }
    Open(GraphStatisticalRankings);
    Select(GraphsForm::SessionList, {0});
    Select(GraphsForm::AwardsList, {StatCurrentAverage});
    std::vector<std::vector<ChartText>> pages;
    // Every page whole at the opening size, in sight without scrolling.
    AnswerPagesWith(GraphsForm::NextButton, [&] {
        const kit::Chart& chart = *form->CurrentChart();
        // Lets the chart finish its pending layout and painting before its texts are measured;
        // this runs inside the page wait.
        QApplication::processEvents();
        EXPECT_EQ(chart.Widget()->geometry(), QRect(10, 150, 700, 228));
        EXPECT_FALSE(Scrolls(chart));
        EXPECT_EQ(TextsOutOfSight(chart), std::vector<std::string>{});
        pages.push_back(ChartTexts(chart));
    });
    Click(GraphsForm::BeginButton);
    // Teams, then all 48 players under "All" on one page.
    ASSERT_EQ(pages.size(), 2u);
    for (const std::vector<ChartText>& page : pages) EXPECT_EQ(UnreadableTexts(page), std::vector<std::string>{});
    for (int team = 1; team <= 12; ++team)
        EXPECT_EQ(Shown(pages[0], "TEAM NUMBER " + std::to_string(team)).size(), 1u) << team;
    for (const std::string& player : players) EXPECT_EQ(Shown(pages[1], player).size(), 1u) << player;
    // The names must not crowd out the value axis: at least three of its numbers have to remain.
    EXPECT_GE(ShownNumbers(pages[1]).size(), 3u);

    // Weekly pages of the first 16 and of all 48 players: names along the bottom, every one whole.
    for (const std::size_t count : {std::size_t{16}, players.size()}) {
        GraphPage page;
        page.Chart = GraphChart::HighLow;
        for (std::size_t i = 0; i < count; ++i) {
            page.Labels.push_back(players[i]);
            // A high/low page takes four values for each label, so DataPoints has to be four times
            // as long as Labels. The first player gets 150, 230, 101 and 170, and the values that
            // depend on i set the players apart.
            page.DataPoints.insert(page.DataPoints.end(), {150.0 + i, 230.0, 101.0 + i, 170.0});
        }
        page.ChartTitle = "FRIDAY MIXED  12-17-2026";
        page.PageTitle = "Session 1 OF 1 - Week 10 OF 30 | Individual Results | Points 1 - " + std::to_string(count);
        page.ValueAxisTitle = "Scratch Scores";
        // The hook is still installed and appends each page shown, so the list is emptied to leave
        // just the page of this round at index 0.
        pages.clear();
        // The page is handed to the form directly, without Begin or any selection, and the call
        // returns true once Next has ended the wait.
        EXPECT_TRUE(form->ShowPage(page));
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_EQ(UnreadableTexts(pages[0]), std::vector<std::string>{}) << count;
        for (std::size_t i = 0; i < count; ++i) EXPECT_EQ(Shown(pages[0], players[i]).size(), 1u) << players[i];
        for (const std::string& title : {page.ChartTitle, page.PageTitle, page.ValueAxisTitle})
            EXPECT_EQ(Shown(pages[0], title).size(), 1u) << title;
        EXPECT_GE(ShownNumbers(pages[0]).size(), 3u) << count;
    }
}

TEST_F(GraphsFormTest, DoneWhileAPageWaitsRestoresTheStatisticsAndClosesTheForm) {
    league.SessionCount = 2;
    league.GamesToQualify = 6;
    const StatTableType current = league.StatTable;
    // The changed average is needed just long enough to be written as session 2; the table is put
    // back right after. Session 2 on file then has 99 for ANN while memory has 170, so the
    // callback can tell which one is loaded.
    league.StatTable[2][StatCurrentAverage] = 99;
    WriteSessionStatistics(2);
    league.StatTable = current;
    // This value exists in memory alone. If the form restored the statistics by reading a file
    // instead of keeping a copy, it would be lost and the comparison at the end would fail.
    league.StatTable[3][StatCurrentAverage] = 250;  // not saved yet
    const StatTableType inMemory = league.StatTable;
    Open(GraphStatisticalRankings);
    // Row 1 is session 2, the one written above.
    Select(GraphsForm::SessionList, {1});
    Select(GraphsForm::AwardsList, {StatCurrentAverage});
    AnswerPagesWith(GraphsForm::DoneButton, [this] {
        // Session 2 is loaded while its page waits, and every player qualifies.
        EXPECT_EQ(league.StatTable[2][StatCurrentAverage], 99);
        EXPECT_EQ(league.GamesToQualify, 0);
    });
    Click(GraphsForm::BeginButton);
    // Done on the teams page drops the players page that would have followed.
    EXPECT_EQ(pagesShown, 1);
    EXPECT_TRUE(league.StatTable == inMemory);
    EXPECT_EQ(league.GamesToQualify, 6);
    EXPECT_TRUE(form->CloseRequested());
    EXPECT_EQ(form->CloseValue(), 0);
    // Done removes the chart, whereas Next on the last page leaves it on show.
    EXPECT_EQ(form->CurrentChart(), nullptr);
}

TEST_F(GraphsFormTest, TheCloseBoxAChangeOfKindOrBeginEndTheGraphWaiting) {
    Open(GraphWeeklyTeam);
    Select(GraphsForm::WeekList, {0, 1, 2});
    Select(GraphsForm::TeamsList, {1, 2});
    league.PairsPerWeek = 1;
    // Weeks 1 to 3 have no schedule on file: no team is scheduled, nothing is graphed.
    Click(GraphsForm::BeginButton);
    EXPECT_EQ(pagesShown, 0);

    // With the weeks' pairings written, a change to individual graphs ends the graph at its first page.
    for (int week = 1; week <= 3; ++week) {
        // Teams 1 and 2 are paired with each other in each week. The pairings have to be on file,
        // because the form looks up there which teams bowled.
        league.PairingList[1] = 1;
        league.PairingList[2] = 2;
        WriteScheduleWeek(week);
    }
    AnswerPagesWith(GraphsForm::NextButton, [this] {
        // The click ends the wait from inside the callback, so the queued Next finds no page
        // waiting and does nothing. Weeks 2 and 3 are not shown.
        if (pagesShown == 1) form->Option(GraphsForm::ReportOnOptions, 1)->click();
    });
    Click(GraphsForm::BeginButton);
    EXPECT_EQ(pagesShown, 1);
    EXPECT_EQ(program.GraphKind, GraphWeeklyIndividual);
    EXPECT_FALSE(form->CloseRequested());

    // Begin while a page waits starts the graph afresh: week 1 twice, then weeks 2 and 3.
    form->Option(GraphsForm::ReportOnOptions, 0)->click();
    pagesShown = 0;
    AnswerPagesWith(GraphsForm::NextButton, [this] {
        EXPECT_EQ(form->windowTitle().toStdString(), "Scorewarden -- Weekly Team Results");
        // Restarting on the first page alone keeps the test from starting over for ever. The count
        // is one page before the restart and three after it, 1 + 3 = 4.
        if (pagesShown == 1) Click(GraphsForm::BeginButton);
    });
    Click(GraphsForm::BeginButton);
    EXPECT_EQ(pagesShown, 4);

    // The close box acts as Done.
    pagesShown = 0;
    // The form is closed from within its own page wait, so it has to end the graph first and may
    // only ask to be closed; the object is still used afterwards.
    AnswerPagesWith(GraphsForm::NextButton, [this] { form->close(); });
    Click(GraphsForm::BeginButton);
    EXPECT_EQ(pagesShown, 1);
    EXPECT_TRUE(form->CloseRequested());
    EXPECT_EQ(form->CurrentChart(), nullptr);
}

TEST_F(GraphsFormTest, SaveWritesThePictureFileChosen) {
    Open(GraphStatisticalRankings);
    Select(GraphsForm::SessionList, {0});
    Select(GraphsForm::AwardsList, {StatCurrentAverage});
    const std::string png = DataFile("ranking.png");
    const std::string bmp = DataFile("ranking.bmp");
    // The scripted answers are used up in order, one for each click on Save: a PNG name, an empty
    // name for a cancelled dialog, and a BMP name.
    services.ExpectFile(png);
    services.ExpectFile("");
    services.ExpectFile(bmp);
    services.ExpectBox(kit::IdOk, "could not be saved");
    AnswerPagesWith(GraphsForm::NextButton, [this] {
        // The rankings give two pages, and the answers are meant for the first; the second page is
        // simply passed with Next.
        if (pagesShown != 1) return;
        Click(GraphsForm::SaveButton);
        EXPECT_EQ(services.Beeps, 1);
        Click(GraphsForm::SaveButton);  // cancelled
        Click(GraphsForm::SaveButton);  // a picture format that is not offered
        // A beep marks a successful save, so neither the cancelled nor the refused one adds to the
        // count.
        EXPECT_EQ(services.Beeps, 1);
    });
    Click(GraphsForm::BeginButton);
    ASSERT_EQ(services.FileRequests.size(), 3u);
    const kit::FileDialogRequest& request = services.FileRequests[0];
    EXPECT_EQ(request.Title, "File to Save Graph To");
    // The proposed name is built from the data folder and the league's file name, "ABC".
    EXPECT_EQ(request.FileName, program.DataPath + "ABCph001.jpg");
    EXPECT_EQ(request.InitialFolder, program.DataPath);
    EXPECT_EQ(request.Filter, "Picture Files (*.jpg)|*.JPG|Bitmap File (*.png)|*.PNG");
    EXPECT_EQ(request.DefaultExtension, "JPG");
    EXPECT_TRUE(request.PromptOverwrite);
    EXPECT_EQ(QImageReader(QString::fromStdString(png)).format(), "png");
    EXPECT_FALSE(std::filesystem::exists(bmp));
    // The name chosen last is kept even though saving under it failed.
    EXPECT_EQ(form->GraphFileName(), bmp);
}

// A name typed without an extension takes the picture kind chosen in the dialog: its extension and its format.
TEST_F(GraphsFormTest, SaveGivesANameWithoutExtensionThePictureKindChosen) {
    Open(GraphStatisticalRankings);
    Select(GraphsForm::SessionList, {0});
    Select(GraphsForm::AwardsList, {StatCurrentAverage});
    // The second argument is the place of the chosen kind in the dialog's filter, counted from 0:
    // 1 is the PNG entry and 0 the JPG entry.
    services.ExpectFile(DataFile("bitmap"), 1);
    services.ExpectFile(DataFile("picture"), 0);
    AnswerPagesWith(GraphsForm::NextButton, [this] {
        if (pagesShown != 1) return;
        Click(GraphsForm::SaveButton);
        Click(GraphsForm::SaveButton);
    });
    Click(GraphsForm::BeginButton);
    EXPECT_TRUE(services.AllUsed());
    EXPECT_EQ(services.Beeps, 2);
    EXPECT_TRUE(services.Shown.empty());
    // The leading bytes are compared because the extension alone would not prove that the picture
    // was written in the matching format. The extension is added in capitals, as the filter spells
    // it.
    EXPECT_EQ(ReadBytes(DataFile("bitmap.PNG")).substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    EXPECT_EQ(ReadBytes(DataFile("picture.JPG")).substr(0, 3), "\xFF\xD8\xFF");
    // The name as typed must not be left behind as a second file.
    EXPECT_FALSE(std::filesystem::exists(DataFile("bitmap")));
    EXPECT_FALSE(std::filesystem::exists(DataFile("picture")));
    EXPECT_EQ(form->GraphFileName(), DataFile("picture.JPG"));
}

TEST_F(GraphsFormTest, PrintPassesTheOrientationAndReportsAFailure) {
    // The wrapper is built around the fixture's own services, so beeps and message boxes still
    // arrive there while attaching a printer goes to the recorder. It is installed before the form
    // opens.
    PrintingServices printing(services);
    kit::InstallServices(&printing);
    program.PrinterName = "Office laser";
    Open(GraphStatisticalRankings);
    Select(GraphsForm::SessionList, {0});
    Select(GraphsForm::AwardsList, {StatCurrentAverage});
    // One box for each of the two failures below: the refused job and the missing printer.
    services.ExpectBox(kit::IdOk, "The graph was not printed.");
    services.ExpectBox(kit::IdOk, "The graph was not printed.");
    AnswerPagesWith(GraphsForm::NextButton, [&] {
        if (pagesShown != 1) return;
        Click(GraphsForm::PrintButton);
        form->Option(GraphsForm::OrientationOptions, 1)->click();
        Click(GraphsForm::PrintButton);
        EXPECT_EQ(services.Beeps, 2);
        // The orientation is not changed back, so the refused job is still set to portrait, and
        // the beep count has to stay at 2.
        printing.Record.RefuseJob = true;
        Click(GraphsForm::PrintButton);
        printing.NoPrinter = true;
        Click(GraphsForm::PrintButton);
        EXPECT_EQ(services.Beeps, 2);
    });
    Click(GraphsForm::BeginButton);
    EXPECT_EQ(printing.AttachedNames, std::vector<std::string>(4, "Office laser"));
    // Four attempts give three orientations: landscape, portrait and portrait again for the
    // refused job. Without a printer there is no device to set. Pictures are recorded for the
    // first two attempts only.
    EXPECT_EQ(printing.Record.Orientations, (std::vector<bool>{false, true, true}));
    ASSERT_EQ(printing.Record.Pictures.size(), 2u);
    // The chart is laid out for the page (landscape letter less its strips), not stretched from the screen.
    EXPECT_EQ(printing.Record.Pictures[0].Place, QRect(0, 0, 10500, 8000));
    // The picture has the proportions of the printable area: at 1500 wide, 1500 * 8000 / 10500 =
    // 1142.9, rounded to 1143.
    EXPECT_EQ(printing.Record.Pictures[0].PictureSize, QSize(1500, 1143));
    EXPECT_EQ(printing.Record.Pictures[1].Place, QRect(0, 0, 8000, 10500));
}

TEST_F(GraphsFormTest, CopyAndTheColourOptionActOnThePageShown) {
    Open(GraphStatisticalRankings);
    Select(GraphsForm::SessionList, {0});
    Select(GraphsForm::AwardsList, {StatCurrentAverage});
    std::vector<QRgb> corners;
    AnswerPagesWith(GraphsForm::NextButton, [&] {
        // A pixel near the corner shows the background colour. It is taken before the option is
        // clicked, so the first entry comes from the colour page and the second from the grayscale
        // one.
        corners.push_back(form->CurrentChart()->Picture().pixel(2, 2));
        if (pagesShown == 1) {
            // Emptied first, so that a picture left from earlier cannot satisfy the check.
            QGuiApplication::clipboard()->clear();
            Click(GraphsForm::CopyButton);
            EXPECT_EQ(QGuiApplication::clipboard()->image().size(), form->CurrentChart()->Picture().size());
            form->Option(GraphsForm::ColourOptions, 1)->click();
        }
    });
    Click(GraphsForm::BeginButton);
    // The Color option is read for every page.
    EXPECT_EQ(corners, (std::vector<QRgb>{0xFFF0F8FF, 0xFFFFFFFF}));
}

TEST_F(GraphsFormTest, AChartThatCannotBeDrawnShowsItsErrorNumberAndTheWaitGoesOn) {
    Open(GraphStatisticalRankings);
    // A page without labels or points cannot be drawn. The error is reported in a box, but the
    // page still waits for its answer: ShowPage returns true after Next, and the page is counted.
    services.ExpectBox(kit::IdOk, "Error number -1 occurred while creating the graph.");
    AnswerPagesWith(GraphsForm::NextButton);
    EXPECT_TRUE(form->ShowPage(GraphPage{}));
    EXPECT_EQ(pagesShown, 1);
}

}  // namespace
