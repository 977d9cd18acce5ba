// Printing the weekly results form for real: the print button, the recap options form answered through its own
// controls, the form captured as bitmap files and printed on a recording printer (what each printed form showed
// and where it went on the page) or into a real PDF read back with poppler's tools.
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kit/grid.h"
#include "kit/qt_print_device.h"
#include "kit/qt_text.h"
#include "kit/up_down.h"
#include "store/league.h"
#include "store/league_files.h"
#include "store/league_helpers.h"
#include "store/schedule_file.h"
#include "store/score_file.h"
#include "support/form_fixture.h"
#include "support/printed_pdf.h"
#include "support/qt_warnings.h"
#include "support/system_printers.h"
#include "weekly/recap_print_form.h"
#include "weekly/weekly_results_form.h"
#include "weekly/weekly_results_printing.h"
#include "weekly/weekly_results_state.h"

namespace {

// Numbers a team's own entry in the name and roster tables: team 3 is 30 and its bowlers, from
// Bowler(), are 31 to 35. Slots must stay below 10 or they would run into the next team, and the
// highest number used here, 45, fits the 60 names BuildLeague makes room for.
int TeamRow(int team) {
    return 10 * team;
}
int Bowler(int team, int slot) {
    return 10 * team + slot;
}

// What the printer was given: each form with the place it took and what the form showed when it was captured.
struct PrintedForm {
    // Counted from 1, like PrintLog::Pages, from which DrawImage copies it.
    int Page = 0;
    int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    int Team = 0;
    std::vector<std::vector<std::string>> Cells;  // [row][column] of the grid, from 1
    std::string Date;
    bool SignaturesShown = false;
    bool ButtonsHidden = false;
};

// Outlives the printers: each RecordingPrinter holds only a reference to the fixture's log, so a
// test can still read what was printed after the printing code has let its printer go. Snapshot
// has to be set before anything is drawn, because DrawImage calls it without asking whether it is
// empty.
struct PrintLog {
    bool Began = false;
    bool Ended = false;
    // Starts at 1 because the first sheet takes no NewPage call. A run that ends with 2 here
    // therefore asked for one new page, and a needless page break after the last form would show
    // up as one too many.
    int Pages = 1;
    bool Portrait = true;
    std::vector<PrintedForm> Forms;
    std::function<PrintedForm()> Snapshot;
};

// A printer with a letter page of 8500 x 11000 units and fixed unprintable strips.
class RecordingPrinter final : public kit::PrintDevice {
public:
    explicit RecordingPrinter(PrintLog& log) : m_log(log) {}
    std::string Name() const override { return "Recorder"; }
    void SetOrientation(bool portrait) override { m_log.Portrait = portrait; }
    void SetColourMode(int) override {}
    // Width and height change places with the orientation. Less the unprintable strips, landscape
    // leaves 11000 - 200 = 10800 by 8500 - 300 = 8200 units, and portrait leaves 8300 by 10700.
    // The positions expected in the tests are worked out from these figures, so a change to either
    // paper or margins means new ones there.
    int PaperWidth() const override { return m_log.Portrait ? 8500 : 11000; }
    int PaperHeight() const override { return m_log.Portrait ? 11000 : 8500; }
    kit::PageMargins UnprintableMargins() const override { return {100, 100, 150, 150}; }
    void SelectFont(const std::string&, int, bool) override {}
    int CharacterWidth() const override { return 60; }
    int CharacterHeight() const override { return 100; }
    // Sets the mark and returns true in one step, so a job is accepted whenever it is asked for.
    // Began staying false is how the cancel test knows that no job was started.
    bool BeginJob() override { return m_log.Began = true; }
    bool PrintText(const std::string&) override { return true; }
    bool NewLine() override { return true; }
    bool NewPage() override {
        ++m_log.Pages;
        return true;
    }
    int CurrentX() const override { return 0; }
    int CurrentY() const override { return 0; }
    // Takes the snapshot at the moment of drawing, while the form still shows the team being
    // printed; read after the run, the form would be back to its usual look. The picture file has
    // to exist by now, and the page number is the one reached by the NewPage calls so far.
    bool DrawImage(const std::string& path, int x1, int y1, int x2, int y2) override {
        EXPECT_TRUE(std::filesystem::exists(path)) << path;
        PrintedForm form = m_log.Snapshot();
        form.Page = m_log.Pages;
        form.X1 = x1;
        form.Y1 = y1;
        form.X2 = x2;
        form.Y2 = y2;
        m_log.Forms.push_back(form);
        return true;
    }
    bool EndJob() override { return m_log.Ended = true; }

private:
    PrintLog& m_log;
};

class WeeklyResultsPrintingTest : public FormTest<WeeklyResultsForm> {
protected:
    // Four teams of five bowlers, four bowling a week, three games and one extra statistic, team handicap the sum
    // of the players' handicaps (bowler j of a team has handicap 10 + j). In week 1 team 1 bowls with a vacancy
    // (125 a game) and an absent regular (135), team 2 forfeits, and team 3's first bowler has bowled 200, 210
    // and 220 already. Weeks processed: `processed`.
    void BuildLeague(int processed = 0) {
        // Fills the league in memory, writes both weeks' score and schedule records, saves, and
        // then opens the league again, so that the form under test works on a league read from its
        // files. The steps depend on that order: what is set after the save is not in the saved
        // files.
        ASSERT_TRUE(OpenNewLeague("Recap"));
        program.AutoBackUp = 0;
        program.AwardPopups = 0;
        program.ToolTips = 0;
        league.LeagueName = "Recap League";
        league.TeamCount = league.TeamSlotCount = 4;
        league.PairsPerWeek = 2;
        league.PlayersPerTeam = 5;
        league.PlayersPerWeek = 4;
        league.GamesPerSeries = 3;
        league.ExtraStatCount = 1;
        league.ExtraStatAbbrevs[0] = FixedText("XS1", 5);
        league.NameCount = 60;
        league.SubCount = 0;
        league.HandicapMethod = 0;
        league.PointsPerGameTeam = league.PointsPerSeriesTeam = 1;
        league.PointsPerGamePlayer = league.PointsPerSeriesPlayer = 0;
        league.ScheduledWeeks = 2;
        league.WeeksProcessed = processed;
        // Every name gets a placeholder first; the teams and bowlers below then overwrite their
        // own entries, and the gaps between them, such as 16 to 19, keep it.
        for (int n = 0; n < league.NameCount; ++n) league.NameTable[static_cast<std::size_t>(n)] = FixedText("?", 20);
        for (int t = 1; t <= 4; ++t) {
            league.RosterTable[t][0] = TeamRow(t);
            league.NameTable[TeamRow(t)] = FixedText("TEAM " + std::to_string(t), 20);
            for (int j = 1; j <= 5; ++j) {
                const int name = Bowler(t, j);
                league.RosterTable[t][j] = name;
                league.NameTable[name] = FixedText("T" + std::to_string(t) + "P" + std::to_string(j), 20);
                auto& row = league.StatTable[name];
                row[StatStartingAverage] = row[StatCurrentAverage] = 150.0f;
                row[StatGamesPlayed] = 9;
                // A different handicap for each slot makes a wrong lineup visible in the team's
                // sum: the four who bowl give 11 + 12 + 13 + 14 = 50, while counting the fifth as
                // well would give 65.
                row[StatHandicap] = static_cast<float>(10 + j);
                row[StatSexOrPosition] = 1;
            }
        }
        // Team 1's third place is a vacancy of its roster.
        league.NameTable[Bowler(1, 3)] = FixedText("*VACANCY 1-3", 20);
        // Place p of the lineup goes to roster slot p, so the fifth bowler sits out. The record is
        // made new on each pass; otherwise the vacancy's scores or a forfeit mark would carry over
        // into the places written after it. Week 2 gets blank records only.
        for (int week = 1; week <= 2; ++week) {
            for (int t = 1; t <= 4; ++t) {
                for (int position = 1; position <= 4; ++position) {
                    league.ScoreRecord = PlayerWeekRecord{};
                    if (week == 1) SpecialRecord(t, position, league.ScoreRecord);
                    WriteScoreRecord(week, t, position, Bowler(t, position));
                }
            }
        }
        WriteWeek(1, {1, 2, 3, 4}, "12-01-26");
        WriteWeek(2, {1, 3, 2, 4}, "");
        ASSERT_TRUE(SaveAllLeagueFiles());
        OpenLeague();
        ASSERT_EQ(league.TeamCount, 4);
        // Set on the reopened league, after the save, with the same 125 a game that SpecialRecord
        // stores for the vacancy in week 1.
        league.VacancyScore[1] = 125;
    }

    // Changes only the places that have something special in week 1. Any other place, such as team
    // 1's first two or team 3's last three, keeps the blank record it came with and counts as
    // still to bowl.
    static void SpecialRecord(int team, int position, PlayerWeekRecord& record) {
        const auto scores = [&record](int score) {
            record.GameScores[0] = record.GameScores[1] = record.GameScores[2] = score;
        };
        if (team == 1 && position == 3) {
            record.PlayerType = PlayerVacancy;
            scores(125);
        } else if (team == 1 && position == 4) {
            record.PlayerType = PlayerRegularAbsent;
            scores(135);
        } else if (team == 2) {
            record.PlayerType = PlayerForfeit;
            record.ForfeitFlag = 1;
        } else if (team == 3 && position == 1) {
            record.GameScores[0] = 200;
            record.GameScores[1] = 210;
            record.GameScores[2] = 220;
            record.ExtraStatValues[0] = 7;
        } else if (team == 4) {
            scores(150);
        }
    }

    // Puts the pairings in from slot 1 and leaves slot 0 at zero, so {1, 3, 2, 4} fills slots 1 to
    // 4 in that order. Points and handicaps are cleared first, or the values left from another
    // week would be written with this one. An empty date leaves the week's date alone.
    void WriteWeek(int week, std::vector<int> pairings, const std::string& date) {
        league.PairingList.fill(0);
        league.TeamWeekPoints.fill(0);
        league.TeamWeekHandicap.fill(0);
        for (std::size_t i = 0; i < pairings.size(); ++i) league.PairingList[i + 1] = pairings[i];
        WriteScheduleWeek(week);
        if (!date.empty()) league.WeekDates[static_cast<std::size_t>(week)] = date;
    }

    // The events are processed before returning so that showing and laying out the form is done by
    // the time a test reads cells or sizes from it.
    void OpenForm() {
        form = std::make_unique<WeeklyResultsForm>();
        ASSERT_TRUE(form->Create());
        form->show();
        QCoreApplication::processEvents();
    }

    kit::Grid* Grid() const { return form->ResultsGrid(); }

    // Prints on the recording printer.
    void UseRecordingPrinter() {
        // The printer looks up Snapshot in the log each time it draws, so a test may put its own
        // function here after this call, as several do to act on or check the form in mid-print.
        // Such a function must still return a PrintedForm, since DrawImage stores it.
        log.Snapshot = [this] { return Snapshot(); };
        services.PrinterFactory = [this](const std::string&) { return std::make_unique<RecordingPrinter>(log); };
    }
    // Prints into a real PDF file.
    void UsePdfPrinter(const std::string& file) {
        // The file name is captured by value because the factory runs later, during Print(), when
        // the caller's argument may be gone. Giving the device its file here means these tests
        // need no answer prepared for a file question.
        services.PrinterFactory = [this, file](const std::string&) {
            auto device = std::make_unique<kit::QtPrintDevice>(kit::PdfPrinterName);
            device->SetPdfFile(DataFile(file));
            return device;
        };
    }

    // Copies the form as it stands into plain values. Row 0 stays empty and each row starts with
    // an empty string, so the indexes match the grid's own counting from 1; Cells.size() is
    // therefore one more than the number of rows, 8 for a grid of 7.
    PrintedForm Snapshot() const {
        PrintedForm shown;
        shown.Team = weeklyResults.ShownTeam;
        shown.Cells.assign(static_cast<std::size_t>(Grid()->Rows() + 1), {});
        for (int r = 1; r <= Grid()->Rows(); ++r) {
            shown.Cells[static_cast<std::size_t>(r)].push_back("");
            for (int c = 1; c <= Grid()->Columns(); ++c)
                shown.Cells[static_cast<std::size_t>(r)].push_back(form->Cell(r, c));
        }
        shown.Date = kit::FromQt(form->ResultsEdit(0)->text());
        // isHidden() tells whether the widget itself was hidden, whatever the state of its
        // parents, so the answer does not depend on the window being on the screen. Button 2 is
        // expected to stay while the other three go.
        shown.SignaturesShown = !form->SignatureLabel(0)->isHidden() && !form->SignatureLabel(1)->isHidden();
        shown.ButtonsHidden = form->ResultsButton(0)->isHidden() && form->ResultsButton(1)->isHidden() &&
                              form->ResultsButton(3)->isHidden() && !form->ResultsButton(2)->isHidden();
        return shown;
    }

    // Clicks the print button; `choose` works the options form that it opens.
    void Print(std::function<void(RecapPrintForm&)> choose) {
        // The click does not return while the options form is open, so the work on that form is
        // queued first and runs inside the form's own event loop. For the same reason `choose` has
        // to finish by pressing a button that closes the form. `opened` makes the test fail if no
        // options form came up, which would otherwise look like a run that printed nothing.
        bool opened = false;
        QTimer::singleShot(0, [&opened, choose] {
            auto* options = dynamic_cast<RecapPrintForm*>(QApplication::activeModalWidget());
            ASSERT_NE(options, nullptr);
            opened = true;
            choose(*options);
        });
        form->ResultsButton(3)->click();
        EXPECT_TRUE(opened);
    }
    // The click toggles the box, so this counts on it being ticked when the form opens and should
    // be called once per opening. Positions count from 0 in the list: {2, 0, 3} picks teams 3, 1
    // and 4.
    static void ChooseTeams(RecapPrintForm& options, std::vector<int> positions) {
        options.AllTeamsCheck()->click();
        for (int position : positions) options.RecapTeamList()->item(position)->setSelected(true);
    }
    // Steps the arrows once per line and then ends the scroll once, as a user would by letting go
    // of the arrow.
    static void BlankLines(RecapPrintForm& options, int lines) {
        for (int i = 0; i < lines; ++i) options.BlankLinesArrows()->Step(1);
        options.BlankLinesArrows()->FinishScroll();
    }

    // Uses at(), so a printed form with fewer rows or columns than expected stops the test with an
    // exception instead of reading outside the vectors.
    std::string Cell(const PrintedForm& printed, int row, int column) const {
        return printed.Cells.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column));
    }

    // Belongs to the fixture because both the printers and the snapshot functions reach it through
    // references for as long as a run lasts.
    PrintLog log;
};

// Columns: 1 type, 2 hcp, 3 name, 4 avg, games at 5, 7, 9 with their incomplete marks at 6, 8, 10, total 11,
// the extra statistic 12.
constexpr int GameColumns[] = {5, 7, 9};
constexpr int Total = 11;
constexpr int Extra = 12;

TEST_F(WeeklyResultsPrintingTest, DataEntryFormsWithBlankLinesKeepAutomaticScoresAndLeaveTheScoreFileAlone) {
    BuildLeague();
    OpenForm();
    UseRecordingPrinter();
    // The team handicap as the form shows it: the sum of the four bowlers' handicaps, 11 + 12 + 13 + 14.
    ASSERT_EQ(Grid()->Cell(6, 5), "50");
    const std::string scoresBefore = ReadBytes(DataFile("Recap.DT5"));
    const std::string scheduleBefore = ReadBytes(DataFile("Recap.DT4"));
    // Without this check two empty strings, from a file that could not be read before or after,
    // would compare equal at the end and prove nothing.
    ASSERT_FALSE(scoresBefore.empty());
    // The grid asks for its data to be saved while each blanked form is printed, as a focus change would.
    log.Snapshot = [this] {
        // The cells are blank on the form at this point but not in the league. If the save were
        // carried out, the blanks would replace the stored scores, and the byte comparisons at the
        // end of the test would show it.
        form->GridNotify(GridSaveNotification, 1, 5);
        return Snapshot();
    };

    Print([](RecapPrintForm& options) {
        BlankLines(options, 2);
        options.RecapButton(0)->click();
    });

    ASSERT_TRUE(log.Began);
    EXPECT_TRUE(log.Ended);
    ASSERT_EQ(log.Forms.size(), 4u);
    std::vector<int> teams;
    for (const PrintedForm& printed : log.Forms) teams.push_back(printed.Team);
    EXPECT_EQ(teams, (std::vector<int>{1, 2, 3, 4}));
    for (const PrintedForm& printed : log.Forms) {
        SCOPED_TRACE("team " + std::to_string(printed.Team));
        // Four lineup rows, two blank rows and the three total rows.
        ASSERT_EQ(printed.Cells.size(), 10u);
        EXPECT_EQ(printed.Date, "");
        EXPECT_TRUE(printed.SignaturesShown);
        EXPECT_TRUE(printed.ButtonsHidden);
        // The lineup fills rows 1 to 4, so the two added lines are rows 5 and 6 and push the total
        // rows down from 5, 6 and 7 to 7, 8 and 9.
        for (int row : {5, 6}) {
            EXPECT_EQ(Cell(printed, row, 3), "");
            for (int column : {5, 6, 7, 8, 9, 10, Total, Extra}) EXPECT_EQ(Cell(printed, row, column), "") << row;
        }
        EXPECT_EQ(Cell(printed, 7, 3), "SUB TOTAL");
        EXPECT_EQ(Cell(printed, 8, 3), "HANDICAP");
        EXPECT_EQ(Cell(printed, 9, 3), "TOTAL WITH HANDICAP");
        // The sub total and the total with handicap depend on scores that are still to be written
        // in by hand, so they stay empty; row 8 between them, the handicap, is known beforehand
        // and is checked for team 1 below.
        for (int column : {5, 7, 9, Total, Extra}) {
            EXPECT_EQ(Cell(printed, 7, column), "") << column;
            EXPECT_EQ(Cell(printed, 9, column), "") << column;
        }
        for (int row = 1; row <= 4; ++row) EXPECT_EQ(Cell(printed, row, Extra), "");
    }
    // Team 1: the handicap row carries the team handicap per game and for the series; the vacancy and the absent
    // regular keep their scores, the two bowlers still to bowl have empty cells.
    const PrintedForm& first = log.Forms[0];
    for (int column : GameColumns) EXPECT_EQ(Cell(first, 8, column), "50");
    // Three games at 50 each.
    EXPECT_EQ(Cell(first, 8, Total), "150");
    for (int column : GameColumns) {
        EXPECT_EQ(Cell(first, 1, column), "");
        EXPECT_EQ(Cell(first, 2, column), "");
        EXPECT_EQ(Cell(first, 3, column), "125");
        EXPECT_EQ(Cell(first, 4, column), "135");
    }
    EXPECT_EQ(Cell(first, 3, Total), "375");
    EXPECT_EQ(Cell(first, 1, 3), FixedText("T1P1", 20));
    // The forfeited team keeps its zeros; team 3's scores already entered are left for the pen.
    for (int row = 1; row <= 4; ++row) EXPECT_EQ(Cell(log.Forms[1], row, 5), "0");
    EXPECT_EQ(Cell(log.Forms[2], 1, 5), "");
    EXPECT_EQ(Cell(log.Forms[2], 1, Total), "");

    // Nothing reached the league's files, and the form is back as it was.
    EXPECT_EQ(ReadBytes(DataFile("Recap.DT5")), scoresBefore);
    EXPECT_EQ(ReadBytes(DataFile("Recap.DT4")), scheduleBefore);
    EXPECT_EQ(weeklyResults.ShownTeam, 1);
    EXPECT_EQ(weeklyResults.PrintingForms, 0);
    // Four lineup rows and three total rows: the blank lines are gone again, and the handicap is
    // back in row 6.
    EXPECT_EQ(Grid()->Rows(), 7);
    EXPECT_EQ(Grid()->Cell(3, 5), "125");
    EXPECT_EQ(Grid()->Cell(6, 5), "50");
    EXPECT_EQ(kit::FromQt(form->ResultsEdit(0)->text()), "12-01-26");
    EXPECT_FALSE(form->ResultsButton(3)->isHidden());
    EXPECT_TRUE(form->SignatureLabel(0)->isHidden());
    for (int n = 1; n <= 4; ++n)
        EXPECT_TRUE(std::filesystem::exists(DataFile("BP_Image" + std::to_string(n) + ".bmp")));
}

TEST_F(WeeklyResultsPrintingTest, FormsGoTwoToAPageTopThenBottomStretchedOrAtTheirOwnSize) {
    BuildLeague();
    OpenForm();
    UseRecordingPrinter();
    // Landscape: usable 10800 x 8200.
    Print([](RecapPrintForm& options) {
        ChooseTeams(options, {2, 0, 3});
        options.RecapButton(0)->click();
    });
    ASSERT_EQ(log.Forms.size(), 3u);
    EXPECT_FALSE(log.Portrait);
    // Chosen teams print in list order, whatever the order they were picked in.
    EXPECT_EQ(log.Forms[0].Team, 1);
    EXPECT_EQ(log.Forms[1].Team, 3);
    EXPECT_EQ(log.Forms[2].Team, 4);
    // Puts the page and the four edges into one vector, so that a single comparison covers them
    // and a failure prints them together.
    const auto place = [](const PrintedForm& f) { return std::vector<int>{f.Page, f.X1, f.Y1, f.X2, f.Y2}; };
    // The forms keep 10 units from the edges and from the middle of the page. Across, 10800 - 10
    // gives 10790. Down, half of 8200 is 4100, so the upper form ends at 4090 and the lower starts
    // at 4110; the lower one runs to the full 8200. The third form takes the upper place on page
    // 2.
    EXPECT_EQ(place(log.Forms[0]), (std::vector<int>{1, 10, 10, 10790, 4090}));
    EXPECT_EQ(place(log.Forms[1]), (std::vector<int>{1, 10, 4110, 10790, 8200}));
    EXPECT_EQ(place(log.Forms[2]), (std::vector<int>{2, 10, 10, 10790, 4090}));
    EXPECT_EQ(log.Pages, 2);

    // One form a page in portrait, not stretched: each at its own size from the margin, a page each, and no
    // empty sheet after the last.
    log = PrintLog{};
    // The new log has lost its Snapshot along with the old results, so it has to be set again
    // before the next form is drawn.
    UseRecordingPrinter();
    Print([](RecapPrintForm& options) {
        ChooseTeams(options, {0, 1});
        options.OrientationOption(0)->click();
        options.FormsPerPageOption(0)->click();
        options.FitCheck(0)->click();
        options.FitCheck(1)->click();
        options.RecapButton(0)->click();
    });
    ASSERT_EQ(log.Forms.size(), 2u);
    EXPECT_TRUE(log.Portrait);
    int width = 0;
    int height = 0;
    ASSERT_TRUE(ReadBitmapSize(DataFile("BP_Image2.bmp"), width, height));
    // Portrait leaves 8500 - 200 = 8300 units, or 8280 inside the 10 unit edges. Only a picture
    // narrower than that can show that the form was printed at its own size and not stretched to
    // the width.
    ASSERT_LT(width, 8280);
    EXPECT_EQ(place(log.Forms[1]), (std::vector<int>{2, 10, 10, 10 + width, 10 + height}));
    EXPECT_EQ(log.Pages, 2);
}

TEST_F(WeeklyResultsPrintingTest, CaptureIsAWindowsBitmapOfTheWholeForm) {
    BuildLeague();
    OpenForm();
    UseRecordingPrinter();
    // A file left from an earlier run must be replaced as a whole; any remainder of it would upset
    // the size check below. The picture's number is its place in the run, not the team's: team 2,
    // printed alone, goes to BP_Image1.
    WriteBytes(DataFile("BP_Image1.bmp"), "old picture");
    Print([](RecapPrintForm& options) {
        ChooseTeams(options, {1});
        options.RecapButton(0)->click();
    });
    const std::string bytes = ReadBytes(DataFile("BP_Image1.bmp"));
    // 54 bytes are the 14 of the bitmap file header and the 40 of the info header, so the reads
    // below stay inside the string.
    ASSERT_GT(bytes.size(), 54u);
    // Joins four bytes, lowest first, as bitmap headers store them. They go through unsigned char
    // so that values above 127 do not turn negative, and the top byte is shifted as unsigned
    // because it may reach the sign bit.
    const auto at = [&bytes](std::size_t offset) {
        return static_cast<int>(static_cast<unsigned char>(bytes[offset]) |
                                static_cast<unsigned char>(bytes[offset + 1]) << 8 |
                                static_cast<unsigned char>(bytes[offset + 2]) << 16 |
                                static_cast<unsigned>(static_cast<unsigned char>(bytes[offset + 3])) << 24);
    };
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    // Offset 2 holds the length of the whole file; offsets 18 and 22, read below, hold the width
    // and the height.
    EXPECT_EQ(at(2), static_cast<int>(bytes.size()));
    EXPECT_EQ(at(14), 40);  // BITMAPINFOHEADER
    const QImage picture(QString::fromStdString(DataFile("BP_Image1.bmp")));
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(at(18), picture.width());
    EXPECT_EQ(at(22), picture.height());
    // The capture is in device pixels: on a screen with a ratio of 2, a form 800 wide gives a
    // picture 1600 wide.
    EXPECT_EQ(picture.size(), form->size() * form->devicePixelRatio());
    int width = 0;
    int height = 0;
    ASSERT_TRUE(ReadBitmapSize(DataFile("BP_Image1.bmp"), width, height));
    EXPECT_EQ(width, picture.width());
    EXPECT_EQ(height, picture.height());
    EXPECT_FALSE(ReadBitmapSize(DataFile("missing.bmp"), width, height));
    WriteBytes(DataFile("text.bmp"), std::string(40, 'x'));
    EXPECT_FALSE(ReadBitmapSize(DataFile("text.bmp"), width, height));
}

TEST_F(WeeklyResultsPrintingTest, ThreeRecapSheetsTwoToAPageMakeATwoPagePdf) {
    BuildLeague();
    OpenForm();
    UsePdfPrinter("recap.pdf");
    Print([](RecapPrintForm& options) {
        ChooseTeams(options, {0, 1, 2});
        options.ColourPrintCheck()->click();
        options.RecapButton(0)->click();
    });
    EXPECT_EQ(PdfPages(DataFile("recap.pdf")).size(), 2u);
    const std::vector<std::string> images = PdfImageRows(DataFile("recap.pdf"));
    ASSERT_EQ(images.size(), 3u);
    std::vector<std::string> pages;
    // The first word of each image row is its page; words 3 and 4, used below, are the picture's
    // width and height in pixels.
    for (const std::string& row : images) pages.push_back(Words(row).at(0));
    EXPECT_EQ(pages, (std::vector<std::string>{"1", "1", "2"}));
    int width = 0;
    int height = 0;
    ASSERT_TRUE(ReadBitmapSize(DataFile("BP_Image3.bmp"), width, height));
    // The PDF holds the picture with as many pixels as the captured file, so scaling it to its
    // place on the page did not resample it.
    EXPECT_EQ(Words(images[2]).at(3), std::to_string(width));
    EXPECT_EQ(Words(images[2]).at(4), std::to_string(height));
}

TEST_F(WeeklyResultsPrintingTest, CancelOnTheOptionsFormPrintsNothingAndChangesNothing) {
    BuildLeague();
    OpenForm();
    UseRecordingPrinter();
    const std::string scoresBefore = ReadBytes(DataFile("Recap.DT5"));
    Print([](RecapPrintForm& options) {
        BlankLines(options, 3);
        options.RecapButton(1)->click();
    });
    EXPECT_FALSE(log.Began);
    EXPECT_TRUE(log.Forms.empty());
    EXPECT_FALSE(std::filesystem::exists(DataFile("BP_Image1.bmp")));
    EXPECT_EQ(Grid()->Rows(), 7);
    EXPECT_EQ(ReadBytes(DataFile("Recap.DT5")), scoresBefore);
    EXPECT_FALSE(form->ResultsButton(3)->isHidden());
    EXPECT_EQ(services.AttachedPrinters, (std::vector<std::string>{""}));
}

TEST_F(WeeklyResultsPrintingTest, ACancelledPdfFileStopsTheRunBeforeTheFormChanges) {
    BuildLeague();
    OpenForm();
    // This device is given no file, so it has to ask for one when printing starts, and the empty
    // answer below stands for the user cancelling that question.
    services.PrinterFactory = [](const std::string&) {
        return std::make_unique<kit::QtPrintDevice>(kit::PdfPrinterName);
    };
    services.ExpectFile("");
    Print([](RecapPrintForm& options) { options.RecapButton(0)->click(); });
    ASSERT_EQ(services.FileRequests.size(), 1u);
    EXPECT_EQ(services.FileRequests[0].FileName, program.DataPath + "Recap.pdf");
    // No picture was saved, which places the file question ahead of the first capture.
    EXPECT_FALSE(std::filesystem::exists(DataFile("BP_Image1.bmp")));
    EXPECT_EQ(Grid()->Cell(3, 5), "125");
}

TEST_F(WeeklyResultsPrintingTest, RecapSheetsOfAPastWeekKeepItsDateAndScores) {
    BuildLeague(1);
    OpenForm();
    UseRecordingPrinter();
    // The week list: 01 and 02; week 1 is a past week.
    form->ResultsCombo(1)->showPopup();
    // Position 0 is week 01. With one week processed the form opens on another week, so week 1 has
    // to be picked from the list as a user would do it.
    form->ResultsCombo(1)->Select(0);
    form->ResultsCombo(1)->hidePopup();
    ASSERT_EQ(weeklyResults.ShownWeek, 1);
    ASSERT_EQ(kit::FromQt(form->ResultsButton(3)->text()), "&Print Results");
    Print([](RecapPrintForm& options) {
        ChooseTeams(options, {2});
        options.RecapButton(0)->click();
    });
    ASSERT_EQ(log.Forms.size(), 1u);
    const PrintedForm& printed = log.Forms[0];
    EXPECT_EQ(printed.Team, 3);
    // Seven grid rows and the unused row 0: no blank lines were added.
    ASSERT_EQ(printed.Cells.size(), 8u);
    EXPECT_EQ(printed.Date, "12-01-26");
    EXPECT_EQ(Cell(printed, 1, 5), "200");
    EXPECT_EQ(Cell(printed, 1, 9), "220");
    // 200 + 210 + 220. The sub total in row 5 is the same 630 because the team's other three
    // places have no pins.
    EXPECT_EQ(Cell(printed, 1, Total), "630");
    EXPECT_EQ(Cell(printed, 1, Extra), "7");
    EXPECT_EQ(Cell(printed, 5, Total), "630");
    EXPECT_TRUE(printed.SignaturesShown);
    EXPECT_TRUE(printed.ButtonsHidden);
    EXPECT_EQ(weeklyResults.ShownTeam, 1);
    EXPECT_EQ(weeklyResults.ShownWeek, 1);
}

// A flag set in a past week shows "1" while that week is on show; back on the week to enter, every flag cell of
// every team shows its box alone, on the screen and on the printed entry forms.
TEST_F(WeeklyResultsPrintingTest, FlagCellsOfTheWeekToEnterShowOnlyTheirBoxesAfterAPastWeeksFlags) {
    BuildLeague(1);
    // Week 1: team 1's first bowler left games 1 and 3 unfinished.
    league.ScoreRecord = PlayerWeekRecord{};
    league.ScoreRecord.GameScores = {180, 190, 200};
    // Bit 0 stands for game 1 and bit 2 for game 3, so the marks appear in columns 6 and 10 and
    // not in column 8.
    league.ScoreRecord.IncompleteGames = 0b101;
    WriteScoreRecord(1, 1, 1, Bowler(1, 1));
    OpenForm();
    UseRecordingPrinter();
    // The texts the flag cells of the player rows hold, row by row.
    const auto flagTexts = [this] {
        // Reads the text of the grid's items and not Cell(), which gives "0" for a flag that is
        // not set and so could not tell an empty text from a shown one. Items count from 0 and
        // cells from 1, hence the - 1 on both.
        std::vector<std::string> texts;
        for (int r = 1; r <= 4; ++r)
            for (int column : {6, 8, 10}) texts.push_back(kit::FromQt(Grid()->item(r - 1, column - 1)->text()));
        return texts;
    };
    // Four lineup rows with three flag columns each.
    const std::vector<std::string> none(12, "");
    const auto chooseWeek = [this](int position) {
        form->ResultsCombo(1)->showPopup();
        form->ResultsCombo(1)->Select(position);
        form->ResultsCombo(1)->hidePopup();
    };
    chooseWeek(0);
    ASSERT_EQ(weeklyResults.ShownWeek, 1);
    ASSERT_EQ(weeklyResults.ShownTeam, 1);
    // These two make sure the past week's flags really reached the grid, in columns 6 and 10;
    // otherwise the empty texts checked later would mean nothing.
    ASSERT_EQ(kit::FromQt(Grid()->item(0, 5)->text()), "1");
    ASSERT_EQ(kit::FromQt(Grid()->item(0, 9)->text()), "1");
    chooseWeek(1);
    ASSERT_EQ(weeklyResults.ShownWeek, 2);
    ASSERT_EQ(Grid()->ColumnFormat(6).Kind, kit::GridCheck);
    for (int position = 0; position < 4; ++position) {
        form->ResultsCombo(0)->showPopup();
        form->ResultsCombo(0)->Select(position);
        form->ResultsCombo(0)->hidePopup();
        SCOPED_TRACE("team " + std::to_string(weeklyResults.ShownTeam));
        EXPECT_EQ(flagTexts(), none);
        for (int r = 1; r <= 4; ++r) EXPECT_EQ(Grid()->Cell(r, 6), "0") << r;
    }
    std::vector<std::vector<std::string>> printed;
    // Records the flag texts while each form is being drawn, then hands on the usual snapshot that
    // the printer needs. It refers to the local `printed`, which stays alive until after Print()
    // returns.
    log.Snapshot = [&] {
        printed.push_back(flagTexts());
        return Snapshot();
    };
    Print([](RecapPrintForm& options) { options.RecapButton(0)->click(); });
    ASSERT_EQ(printed.size(), 4u);
    for (const std::vector<std::string>& texts : printed) EXPECT_EQ(texts, none);
}

// The pixels of a captured form that have the grid's highlight colour (the current cell and its headers).
int HighlightPixels(const QImage& picture, const kit::Grid& grid) {
    // Both the active and the inactive colour count, since the window may have lost the focus by
    // the time it is captured. Where the two are equal a pixel counts twice, which does not matter
    // to callers that only compare with zero.
    const QColor colours[] = {grid.palette().color(QPalette::Active, QPalette::Highlight),
                              grid.palette().color(QPalette::Inactive, QPalette::Highlight)};
    // The grid's place within its window, cut to the picture so that no pixel outside it is asked
    // for.
    const QRect area = QRect(grid.mapTo(grid.window(), QPoint(0, 0)), grid.size()) & picture.rect();
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            for (const QColor& colour : colours)
                if (picture.pixelColor(x, y).rgb() == colour.rgb()) ++count;
    return count;
}

// The won and signed lines lie apart, whole, inside the captured form.
void ExpectSignaturesApart(const WeeklyResultsForm& form) {
    const QRect won = form.SignatureLabel(0)->geometry();
    const QRect signedLine = form.SignatureLabel(1)->geometry();
    // The labels' geometry is measured from their parent, so the parent's own rectangle is the one
    // to compare with.
    const QRect client = form.SignatureLabel(0)->parentWidget()->rect();
    EXPECT_FALSE(won.intersects(signedLine)) << won.right() << " " << signedLine.left();
    EXPECT_TRUE(client.contains(won)) << client.width() << " x " << client.height();
    EXPECT_TRUE(client.contains(signedLine)) << client.width() << " x " << client.height();
    // Each shows its whole text.
    for (const QLabel* line : {form.SignatureLabel(0), form.SignatureLabel(1)})
        EXPECT_GE(line->width(), line->sizeHint().width()) << line->text().toStdString();
}

TEST_F(WeeklyResultsPrintingTest, PrintedFormsHaveNoCurrentCellHighlight) {
    BuildLeague();
    OpenForm();
    UseRecordingPrinter();
    // The user was typing in the grid: it has the focus and a current cell.
    form->activateWindow();
    Grid()->setFocus();
    Grid()->SelectCell(2, 5);
    QCoreApplication::processEvents();
    const QImage before = form->grab().toImage();
    // Proves that the highlight can be found at all when it is there, so the zero counts on the
    // printed pictures carry weight.
    ASSERT_GT(HighlightPixels(before, *Grid()), 0);
    log.Snapshot = [this] {
        PrintedForm shown = Snapshot();
        // Checked here because the lines are on show only while the form has its printed look;
        // after the run they are hidden again.
        ExpectSignaturesApart(*form);
        return shown;
    };
    Print([](RecapPrintForm& options) {
        ChooseTeams(options, {0, 1});
        options.RecapButton(0)->click();
    });
    ASSERT_EQ(log.Forms.size(), 2u);
    for (int n : {1, 2}) {
        const QImage printed(QString::fromStdString(DataFile("BP_Image" + std::to_string(n) + ".bmp")));
        ASSERT_FALSE(printed.isNull());
        EXPECT_EQ(HighlightPixels(printed, *Grid()), 0) << n;
    }
}

TEST_F(WeeklyResultsPrintingTest, WonAndSignedLinesStayApartWhenTheFormIsNotMaximised) {
    BuildLeague();
    OpenForm();
    // The printed look at the form's own size, as a window that was not maximised is captured.
    form->setWindowState(Qt::WindowNoState);
    QCoreApplication::processEvents();
    ASSERT_FALSE(form->isMaximized());
    form->ShowPrintLook(true);
    // The case needs a narrow form. On a wide one the two lines have room beside each other and
    // could hardly meet.
    ASSERT_LT(form->width(), 800);
    ExpectSignaturesApart(*form);
    // Capturing the form must not move or cut the lines either, so they are checked once more
    // afterwards.
    ASSERT_TRUE(form->SaveFormBitmap(DataFile("small.bmp")));
    ExpectSignaturesApart(*form);
    // Maximised, they stand side by side on one line.
    form->Maximise();
    QCoreApplication::processEvents();
    form->ShowPrintLook(true);
    ExpectSignaturesApart(*form);
    // Only the maximised form has to keep both lines at one height; the narrow one above need only
    // keep them apart and whole.
    EXPECT_EQ(form->SignatureLabel(0)->y(), form->SignatureLabel(1)->y());
    form->ShowPrintLook(false);
    EXPECT_TRUE(form->SignatureLabel(0)->isHidden());
    EXPECT_TRUE(form->SignatureLabel(1)->isHidden());
}

TEST_F(WeeklyResultsPrintingTest, RecapSheetsPrintToPdfInEitherColourModeWithoutQtWarnings) {
    BuildLeague();
    OpenForm();
    for (bool colour : {false, true}) {
        SCOPED_TRACE(colour ? "colour" : "monochrome");
        const std::string file = colour ? "colour.pdf" : "mono.pdf";
        UsePdfPrinter(file);
        // Made anew for each colour mode and before printing starts, so that it gathers the
        // warnings of that run alone.
        QtWarnings warnings;
        Print([colour](RecapPrintForm& options) {
            ChooseTeams(options, {0, 1, 2});
            if (colour) options.ColourPrintCheck()->click();
            options.RecapButton(0)->click();
        });
        EXPECT_EQ(warnings.Messages(), std::vector<std::string>{});
        EXPECT_EQ(PdfImageRows(DataFile(file)).size(), 3u);
    }
}

TEST_F(WeeklyResultsPrintingTest, RecapsSentToAPrinterThatIsGoneGoToTheDefault) {
    BuildLeague();
    OpenForm();
    // A system with no printers, so the saved name set below matches none of them. The object has
    // to stay in scope until printing is over.
    FixedSystemPrinters printers({}, "");
    AttachThroughTheKit(services);
    program.PrinterName = "Old Office Laser";
    const std::string pdf = DataFile("fallback.pdf");
    // The answer to the one file question that is expected: the run ends up at the PDF printer,
    // which needs a file to write to.
    services.ExpectFile(pdf);
    Print([](RecapPrintForm& options) {
        ChooseTeams(options, {0, 1});
        options.RecapButton(0)->click();
    });
    EXPECT_TRUE(services.AllUsed());
    EXPECT_EQ(PdfImageRows(pdf).size(), 2u);
    EXPECT_EQ(PdfPages(pdf).size(), 1u);
}

TEST_F(WeeklyResultsPrintingTest, APaperChosenWithTheOptionsFormsPrinterSetupIsThePaperPrintedOn) {
    BuildLeague();
    OpenForm();
    FixedSystemPrinters printers({}, "");
    AttachThroughTheKit(services);
    program.PrinterName = kit::PdfPrinterName;
    // The saved paper and the one the printer setup will return differ on purpose, so the size of
    // the finished PDF tells which of them was used.
    program.PrinterPaper = "A4";
    services.PrinterPaper = "Letter";
    const std::string pdf = DataFile("letter.pdf");
    // The answers are used in order: the first goes to the printer setup opened by button 2, the
    // second to the question for the file when printing starts.
    services.ExpectFile(kit::PdfPrinterName);
    services.ExpectFile(pdf);
    Print([](RecapPrintForm& options) {
        options.RecapButton(2)->click();
        ChooseTeams(options, {0});
        options.RecapButton(0)->click();
    });
    EXPECT_TRUE(services.AllUsed());
    EXPECT_EQ(program.PrinterPaper, "Letter");
    // pdfinfo puts the name of a known paper size after the page's measurements, so this looks at
    // the finished file and not at the program's settings.
    EXPECT_NE(CommandOutput("pdfinfo " + Quoted(pdf)).find("(letter)"), std::string::npos);
}

TEST_F(WeeklyResultsPrintingTest, RecapsThatCannotBePrintedSaySoAndLeaveTheFormAsItWas) {
    BuildLeague();
    OpenForm();
    // Offered by the system but unknown to the print system behind it.
    FixedSystemPrinters printers({"Office Laser"}, "Office Laser");
    AttachThroughTheKit(services);
    services.ExpectBox(kit::IdOk, "Office Laser could not start printing");
    Print([](RecapPrintForm& options) { options.RecapButton(0)->click(); });
    EXPECT_TRUE(services.AllUsed());
    EXPECT_EQ(services.Shown.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(DataFile("BP_Image1.bmp")));
    EXPECT_EQ(Grid()->Cell(3, 5), "125");
    EXPECT_FALSE(form->ResultsButton(3)->isHidden());

    // With no printer at all the same: one message, nothing printed.
    services.Printers.clear();
    services.ExpectBox(kit::IdOk, "No printer can be attached");
    Print([](RecapPrintForm& options) { options.RecapButton(0)->click(); });
    // The count runs on from the first attempt, so 2 means one message for each.
    EXPECT_EQ(services.Shown.size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(DataFile("BP_Image1.bmp")));
}

}  // namespace
