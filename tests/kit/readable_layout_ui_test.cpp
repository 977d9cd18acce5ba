// Readable colours and whole texts: a text colour given on a background is kept readable, a window's given
// background brings its own text colour, controls are widened to their texts (also when a form sets a text
// itself) without running into their neighbours or out of their group box, grid columns and row heads to their
// texts, and a form never opens larger than its screen.
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "kit/colours.h"
#include "kit/form.h"
#include "kit/grid.h"
#include "kit/menu.h"
#include "kit/qt_services.h"
#include "kit/text_fit.h"

namespace {

TEST(ReadableColours, GivenTextColoursAreKeptWhereTheyReadAndMovedJustEnoughWhereTheyDoNot) {
    const QColor buttonFace(239, 239, 239);
    EXPECT_EQ(kit::ReadableOn(QColor(196, 0, 0), Qt::white), QColor(196, 0, 0));
    EXPECT_EQ(kit::InkOn(QColor(239, 248, 248)), QColor(Qt::black));
    EXPECT_EQ(kit::InkOn(QColor(53, 53, 53)), QColor(Qt::white));
    for (const QColor& text : {QColor(Qt::white), QColor(255, 0, 0), QColor(238, 238, 238)}) {
        const QColor readable = kit::ReadableOn(text, buttonFace);
        EXPECT_GE(kit::ContrastRatio(readable, buttonFace), kit::ReadableContrast) << text.name().toStdString();
        EXPECT_NE(readable, text);
    }
    EXPECT_NEAR(kit::ContrastRatio(Qt::black, Qt::white), 21.0, 1e-9);

    QLineEdit edit;
    kit::SetColors(&edit, Qt::white, buttonFace);  // white figures on the button face, as the locked weeks have
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Disabled})
        EXPECT_GE(kit::ContrastRatio(edit.palette().color(group, QPalette::Text),
                                     edit.palette().color(group, QPalette::Base)),
                  kit::ReadableContrast);
}

TEST(ReadableColours, AWindowsBackgroundBringsTheTextColourOfItsLabelsAndMenuBar) {
    const QPalette theme = QApplication::palette();
    QPalette dark = theme;
    dark.setColor(QPalette::WindowText, QColor(238, 238, 238));
    dark.setColor(QPalette::ButtonText, QColor(238, 238, 238));
    QApplication::setPalette(dark);
    {
        kit::Form form(nullptr, "COLOURED", 200, 100);
        kit::SetBackgroundColour(&form, QColor(204, 230, 255));
        form.SetHelpMenu(1);
        QLabel* label = form.AddLabel("Week", {8, 8, 80, 20});
        QLabel* off = form.AddLabel("Session", {8, 40, 80, 20}, {}, kit::Disabled);
        for (QLabel* shown : {label, off}) {
            const QPalette::ColorGroup group = shown->isEnabled() ? QPalette::Active : QPalette::Disabled;
            EXPECT_GE(
                kit::ContrastRatio(shown->palette().color(group, QPalette::WindowText), kit::BackgroundBehind(shown)),
                kit::ReadableContrast);
        }
        const QMenuBar* bar = form.FormMenu()->Bar();
        EXPECT_GE(
            kit::ContrastRatio(bar->palette().color(QPalette::ButtonText), bar->palette().color(QPalette::Window)),
            kit::ReadableContrast);
    }
    QApplication::setPalette(theme);
}

TEST(ReadableColours, ShadedAndHighlightedGridRowsCarryTheirTextColour) {
    kit::Grid grid(nullptr, "r3/c2");
    grid.SetCell(1, 1, "A");
    grid.SetRowFormat(1, -1);
    grid.SetRowFormat(2, 1);
    grid.SetCellColour(3, 2, QColor(220, 220, 220));
    for (auto [row, column] : {std::pair{1, 1}, {2, 2}, {3, 2}}) {
        const QTableWidgetItem* cell = grid.item(row - 1, column - 1);
        ASSERT_NE(cell->foreground().style(), Qt::NoBrush) << row;
        EXPECT_GE(kit::ContrastRatio(cell->foreground().color(), cell->background().color()), kit::ReadableContrast);
    }
    grid.SetRowFormat(1, 0);
    EXPECT_EQ(grid.item(0, 0)->foreground().style(), Qt::NoBrush);
}

class WideTexts : public kit::Form {
public:
    WideTexts() : kit::Form(nullptr, "TEXTS", 200, 100) {}
    void CreateControls() override {
        Left = AddLabel("A caption far longer than its place", {8, 8, 40, 20});
        Right = AddLabel("Right-aligned caption", {100, 40, 30, 20}, {}, kit::AlignRight);
        Check = AddCheck("A check box with a long caption", {8, 60, 50, 18});
        Button = AddButton("Insert Position Wk", {150, 70, 40, 24});
        Fits = AddLabel("OK", {8, 80, 60, 20});
    }
    QLabel* Left = nullptr;
    QLabel* Right = nullptr;
    QCheckBox* Check = nullptr;
    QPushButton* Button = nullptr;
    QLabel* Fits = nullptr;
};

TEST(TextFit, ControlsAreWidenedFromTheirDesignerPlaceUntilTheirTextsShowWhole) {
    kit::SetDesignerScale(1.0);
    WideTexts form;
    ASSERT_TRUE(form.Create());
    for (QWidget* control : std::initializer_list<QWidget*>{form.Left, form.Right, form.Check, form.Button})
        EXPECT_EQ(kit::TextWidthLacking(control), 0) << control->metaObject()->className();
    EXPECT_EQ(form.Left->x(), 8);
    EXPECT_GT(form.Left->width(), 40);
    EXPECT_EQ(form.Right->geometry().right(), 129);  // grows to the left
    EXPECT_EQ(form.Fits->geometry(), QRect(8, 80, 60, 20));
    // The client takes in the widened button.
    EXPECT_GE(form.Client()->width(), form.Button->geometry().right() + 1);
    kit::SetDesignerScale(0);
}

// A row of controls, a group box with a control inside it and one beside it, and a row under the group box with a
// group box too narrow for its title.
class Neighbours : public kit::Form {
public:
    Neighbours() : kit::Form(nullptr, "NEIGHBOURS", 300, 200) {}
    void CreateControls() override {
        Caption = AddLabel("A caption far longer than its place", {8, 8, 40, 20});
        Beside = AddCheck("On", {52, 8, 40, 20});
        Last = AddButton("Go", {96, 8, 40, 20});
        Box = AddGroupBox("Group", {4, 40, 100, 60});
        Inside = AddCheck("A check box with a long caption", {12, 60, 60, 18});
        Outside = AddOption("Other", {110, 60, 60, 18}, 1);
        Below = AddLabel("Below", {8, 110, 60, 20});
        Titled = AddGroupBox("A group title longer than its box", {180, 110, 40, 30});
    }
    QLabel* Caption = nullptr;
    QCheckBox* Beside = nullptr;
    QPushButton* Last = nullptr;
    QGroupBox* Box = nullptr;
    QCheckBox* Inside = nullptr;
    QRadioButton* Outside = nullptr;
    QLabel* Below = nullptr;
    QGroupBox* Titled = nullptr;
};

TEST(TextFit, WidenedControlsMoveTheirNeighboursAlongAndGroupBoxesGrowAroundThem) {
    kit::SetDesignerScale(1.0);
    Neighbours form;
    ASSERT_TRUE(form.Create());
    EXPECT_EQ(form.Caption->x(), 8);
    // The row keeps its order and the designer's 4-pixel gaps.
    EXPECT_EQ(form.Beside->x(), form.Caption->geometry().right() + 5);
    EXPECT_EQ(form.Last->x(), form.Beside->geometry().right() + 5);
    EXPECT_EQ(form.Beside->y(), 8);
    // The group box keeps its 32 pixels right of what it holds; the option beside it keeps at most 6 from it.
    EXPECT_EQ(form.Box->x(), 4);
    EXPECT_EQ(form.Box->geometry().right(), form.Inside->geometry().right() + 32);
    EXPECT_TRUE(form.Box->geometry().contains(form.Inside->geometry()));
    EXPECT_EQ(form.Outside->x(), form.Box->geometry().right() + 7);
    EXPECT_EQ(form.Below->geometry(), QRect(8, 110, 60, 20));
    // A group box is widened to its title.
    EXPECT_EQ(kit::TextWidthLacking(form.Titled), 0);
    EXPECT_GT(form.Titled->width(), 40);
    EXPECT_EQ(form.Titled->x(), 180);
    EXPECT_GE(form.Client()->width(), form.Outside->geometry().right() + 1);
    kit::SetDesignerScale(0);
}

TEST(TextFit, ALabelWhoseTextAFormSetsItselfIsFittedAgainItsNeighboursMovedAlong) {
    kit::SetDesignerScale(1.0);
    Neighbours form;
    ASSERT_TRUE(form.Create());
    form.show();
    form.Caption->setText("A caption far longer than its place, and now longer still");
    QApplication::processEvents();
    EXPECT_EQ(kit::TextWidthLacking(form.Caption), 0);
    EXPECT_EQ(form.Beside->x(), form.Caption->geometry().right() + 5);
    EXPECT_EQ(form.Last->x(), form.Beside->geometry().right() + 5);
    EXPECT_GE(form.Client()->width(), form.Last->geometry().right() + 1);
    kit::SetDesignerScale(0);
}

TEST(TextFit, TheRowHeadsColumnWidensToItsTextsButKeepsTheDesignersWidth) {
    kit::Grid grid(nullptr, "r3/c1");
    grid.SetColumnWidth(0, 60);
    grid.SetCell(1, 0, "1");
    EXPECT_EQ(grid.ColumnWidth(0), 60);
    grid.SetCell(2, 0, "Handicap totals of the week");
    const int margin = grid.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, grid.verticalHeader());
    const int needed =
        grid.verticalHeader()->fontMetrics().horizontalAdvance("Handicap totals of the week") + 2 * margin;
    EXPECT_GE(grid.ColumnWidth(0), needed);
    // A later designer width is again the least the texts get; no width keeps the heads hidden.
    grid.SetColumnWidth(0, 20);
    EXPECT_GE(grid.ColumnWidth(0), needed);
    kit::Grid hidden(nullptr, "r1/c1");
    hidden.SetColumnWidth(0, 0);
    hidden.SetCell(1, 0, "Week");
    EXPECT_EQ(hidden.ColumnWidth(0), 0);
}

TEST(TextFit, GridColumnsWidenToTheirTextsAndHiddenColumnsStayHidden) {
    kit::Grid grid(nullptr, "r2/c3");
    grid.SetColumnWidth(1, 10);
    grid.SetColumnWidth(2, 0);
    grid.SetColumnWidth(3, 10);
    grid.SetCell(1, 1, "101-106");
    grid.SetCell(1, 2, "hidden text");
    grid.SetCell(0, 3, "Total");
    EXPECT_GE(grid.ColumnWidth(1), QFontMetrics(grid.font()).horizontalAdvance("101-106") + 6);
    EXPECT_EQ(grid.ColumnWidth(2), 0);
    EXPECT_GE(grid.ColumnWidth(3), grid.horizontalHeader()->fontMetrics().horizontalAdvance("Total"));
    // A later, narrower designer width keeps the text whole.
    grid.SetColumnWidth(1, 12);
    EXPECT_GE(grid.ColumnWidth(1), QFontMetrics(grid.font()).horizontalAdvance("101-106") + 6);
    EXPECT_GE(grid.FullWidth(), grid.ColumnWidth(1) + grid.ColumnWidth(3));
}

TEST(TextFit, AFormNeverOpensLargerThanItsScreenAndScrollsItsClient) {
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    kit::SetDesignerScale(1.0);
    kit::Form form(nullptr, "HUGE", screen.width() + 300, screen.height() + 200);
    ASSERT_TRUE(form.Create());
    form.show();
    EXPECT_LE(form.width(), screen.width());
    EXPECT_LE(form.height(), screen.height());
    EXPECT_EQ(form.Client()->size(), QSize(screen.width() + 300, screen.height() + 200));
    kit::SetDesignerScale(0);
}

TEST(FileDialogs, TheProposedNameTakesTheExtensionCaseOfTheSameLeagueOnDisk) {
    QTemporaryDir folder;
    QFile file(folder.filePath("Friday Night Mixed.DT0"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    kit::FileDialogRequest request;
    request.InitialFolder = folder.path().toStdString() + "/";
    request.FileName = "Friday Night Mixed.dt0";
    EXPECT_EQ(kit::ProposedFileName(request), "Friday Night Mixed.DT0");
    request.FileName = folder.path().toStdString() + "/Friday Night Mixed.Dt0";
    EXPECT_EQ(kit::ProposedFileName(request), folder.path() + "/Friday Night Mixed.DT0");
    // A name that differs in the case of any other letter is another league's: proposed as asked.
    request.FileName = "friday night mixed.DT0";
    EXPECT_EQ(kit::ProposedFileName(request), "friday night mixed.DT0");
    request.FileName = "FRIDAY NIGHT MIXED.dt0";
    EXPECT_EQ(kit::ProposedFileName(request), "FRIDAY NIGHT MIXED.dt0");
    request.FileName = "New League.dt0";  // nothing on disk: as asked
    EXPECT_EQ(kit::ProposedFileName(request), "New League.dt0");
    // Wide enough for the detail columns.
    EXPECT_GE(kit::BuildFileDialog(request, false)->width(), 760);
}

}  // namespace
