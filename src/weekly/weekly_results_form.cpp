// WEEKLYRESULTSFORM, the weekly results form: its controls, its grid and the events that run the operations of
// the week's entry (weekly_results_team, weekly_results_cells, weekly_results_exit, weekly_results_opening).
#include "weekly/weekly_results_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPalette>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "base/center_window_ui.h"
#include "base/hint_texts.h"
#include "base/program_icon_ui.h"
#include "base/trace.h"
#include "kit/colours.h"
#include "kit/focus_loss.h"
#include "kit/font_string.h"
#include "kit/grid.h"
#include "kit/progress.h"
#include "kit/qt_text.h"
#include "kit/tooltips.h"
#include "kit/window_helpers.h"
#include "store/league.h"
#include "store/league_helpers.h"
#include "weekly/recap_print_form.h"
#include "weekly/weekly_results_cells.h"
#include "weekly/weekly_results_exit.h"
#include "weekly/weekly_results_opening.h"
#include "weekly/weekly_results_team.h"

namespace {

constexpr const char* ControlFont = "Segoe UI,-13,0,0,0,400,0,0,0,0,3,2,1,34";
constexpr const char* SignatureFont = "Segoe UI,-16,0,0,0,700,0,0,0,0,3,2,1,34";
// The least room between the won and the signed line, in designer units.
constexpr int SignatureGap = 16;
const QColor BackgroundColour(204, 230, 255);
const QColor TotalRowColour(220, 220, 220);

// The name index of each item of the list a name cell's editor offers, kept on the editor.
constexpr const char* OfferedNamesProperty = "offeredNames";

// Passes the grid's editing to its own delegate, says when a cell editor is about to open, and reports every
// choice made in a list column, also the choice of the entry the cell already shows: choosing a row's own player
// again fills in the scores of its type. A name cell's editor keeps the name indices of the list it offers, so a
// choice is reported with its player, whatever list the column holds by the time the choice is checked.
class ListChoiceDelegate final : public QStyledItemDelegate {
public:
    using OpeningHandler = std::function<void(int row, int column)>;
    using ChoiceHandler = std::function<void(int row, int column, int name)>;
    ListChoiceDelegate(kit::Grid* grid, OpeningHandler onOpening, ChoiceHandler onChosen)
        : QStyledItemDelegate(grid),
          m_grid(grid),
          m_inner(grid->itemDelegate()),
          m_onOpening(std::move(onOpening)),
          m_onChosen(std::move(onChosen)) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        if (m_onOpening) m_onOpening(index.row() + 1, index.column() + 1);
        QWidget* editor = m_inner->createEditor(parent, option, index);
        if (editor && index.column() + 1 == PlayerNameColumn) {
            const std::vector<int>& names = weeklyResults.SavedMemberDropIndices;
            editor->setProperty(OfferedNamesProperty, QVariant::fromValue(QList<int>(names.begin(), names.end())));
        }
        return editor;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        m_inner->setEditorData(editor, index);
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        // The chosen item is read before the cell changes (a change reloads the open editor from the cell).
        int name = -1;
        if (const auto* list = qobject_cast<QComboBox*>(editor)) {
            const QList<int> offered = editor->property(OfferedNamesProperty).value<QList<int>>();
            const int position = list->currentIndex();
            if (position >= 0 && position < offered.size()) name = offered[position];
        }
        m_inner->setModelData(editor, model, index);
        if (m_grid->ColumnFormat(index.column() + 1).Kind == kit::GridList && m_onChosen)
            m_onChosen(index.row() + 1, index.column() + 1, name);
    }

private:
    kit::Grid* m_grid;
    QAbstractItemDelegate* m_inner;
    OpeningHandler m_onOpening;
    ChoiceHandler m_onChosen;
};

}  // namespace

WeeklyResultsForm::WeeklyResultsForm(QWidget* owner, int user)
    : kit::Form(owner, "ABC LEAGUE -- WEEKLY LEAGUE RESULTS", 649, 410, user) {
    setObjectName("FORM_SCOREWARDEN_WEEKLYRESULTSFORM_CLASS");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);
    FollowWindowSize();
    kit::SetBackgroundColour(this, BackgroundColour);
    setWindowIcon(ScorewardenIcon());
}

WeeklyResultsForm::~WeeklyResultsForm() {
    // A cell editor still open commits as the window goes: the grid reports nothing to a form being taken down.
    *m_gridReports = false;
    // The results logic keeps no hold on a form that is gone.
    weeklyResults.ResultsFormReady = 0;
    if (weeklyResults.View == this) weeklyResults.View = nullptr;
}

void WeeklyResultsForm::CreateControls() {
    CreateWeeklyResultsFormControls();
}

void WeeklyResultsForm::CreateWeeklyResultsFormControls() {
    WriteTraceLine("CreateWeeklyResultsFormControls");
    SetHelpMenu(HelpContext);
    m_checks.assign(2, nullptr);
    m_edits.assign(2, nullptr);
    m_combos.assign(2, nullptr);
    m_buttons.assign(4, nullptr);
    m_labels.assign(7, nullptr);
    m_signatures.assign(2, nullptr);
    const auto button = [this](int index, const char* text, kit::Place place) {
        m_buttons[static_cast<std::size_t>(index)] =
            AddButton(text, place, [this, index] { OnWeeklyResultsButton(index); });
        kit::ApplyFont(m_buttons[static_cast<std::size_t>(index)], ControlFont);
    };
    const auto label = [this](int index, const char* text, kit::Place place) {
        m_labels[static_cast<std::size_t>(index)] = AddLabel(text, place);
        kit::ApplyFont(m_labels[static_cast<std::size_t>(index)], ControlFont);
    };

    m_checks[0] = AddCheck("&Incomplete Frames", {56, 18, 136, 18}, [] { OnWeeklyResultsForfeit(0); });
    m_signatures[0] = AddLabel("Won: ____________________", {8, 350, 280, 24});
    m_edits[0] = AddEdit(
        "12/22/09", {280, 18, 64, 20}, [] { OnWeeklyResultsDateEdit(0); }, kit::AlignCentre);
    m_edits[0]->setTextMargins(0, 0, 0, 0);
    m_combos[0] = AddCombo({8, 40, 248, 24}, [] { OnWeeklyResultsSelection(0); });
    m_checks[1] = AddCheck("&Forfeit", {280, 44, 80, 18}, [] { OnWeeklyResultsForfeit(1); });
    m_signatures[1] = AddLabel("Signed: __________________________________________", {300, 350, 324, 24});
    m_combos[1] = AddCombo({480, 0, 44, 24}, [] { OnWeeklyResultsSelection(1); });
    button(2, "Opponent", {376, 22, 72, 24});
    m_grid = AddGrid("r5/c20/f1/e4/t2/h1/w1/d-0", {8, 72, 616, 236});
    FollowGridColumnWidths();
    button(0, "OK", {8, 316, 40, 28});
    button(1, "Cancel", {580, 316, 44, 28});
    button(3, "Print Form", {280, 316, 88, 28});
    label(1, "DATE", {280, 0, 64, 16});
    label(2, "Results for week", {376, 2, 100, 16});
    label(3, "of ???", {530, 2, 60, 16});
    label(4, "Team", {8, 20, 40, 16});
    label(5, "Lane: ??", {196, 20, 64, 16});
    label(6, "Lane: ??", {456, 26, 64, 16});
    m_edits[1] = AddEdit(
        "The other team's name", {376, 48, 248, 20}, [] { OnWeeklyResultsDateEdit(1); }, kit::ReadOnly);
    m_edits[1]->setFocusPolicy(Qt::NoFocus);
    m_progress = AddProgress({376, 316, 196, 28}, 1, 100, kit::Hidden);
    m_progress->setValue(1);
    label(0, "Results entered for ??? of the ??? teams", {8, 0, 260, 16});

    for (QCheckBox* check : m_checks) kit::ApplyFont(check, ControlFont);
    for (QLineEdit* edit : m_edits) {
        kit::ApplyFont(edit, ControlFont);
        edit->setFrame(true);
    }
    for (kit::ComboBox* combo : m_combos) {
        kit::ApplyFont(combo, ControlFont);
        combo->setMaxVisibleItems(std::max(1, kit::ScaleFromDesigner(200) / std::max(1, combo->height())));
    }
    for (QLabel* signature : m_signatures) {
        kit::ApplyFont(signature, SignatureFont);
        signature->hide();
    }

    m_grid->setFocusPolicy(Qt::StrongFocus);
    // The grid asks for its rows to be saved as the focus leaves it.
    kit::OnFocusLost(m_grid, [this] {
        if (weeklyResults.ResultsFormReady != 1) return;
        int row = 0;
        int column = 0;
        m_grid->CurrentCell(row, column);
        PostGridNotification(GridSaveNotification, row, column, 0);
    });
    m_grid->OnCellEdited = [this, reports = m_gridReports](int row, int column) {
        if (!*reports) return;
        if (m_grid->ColumnFormat(column).Kind == kit::GridCheck)
            PostGridNotification(GridCheckNotification, row, column, m_grid->Cell(row, column) == "1" ? -1 : 0);
        PostGridNotification(GridChangeNotification, row, column, 0);
    };
    m_grid->setItemDelegate(new ListChoiceDelegate(
        m_grid,
        [this, reports = m_gridReports](int row, int column) {
            // A name is chosen from the list of its own row's type, whichever way the cursor came to the cell.
            if (*reports && column == PlayerNameColumn && weeklyResults.ResultsFormReady == 1 && row >= 1 &&
                row <= m_playerRows)
                GiveNameColumnListOfRow(row);
        },
        [this, reports = m_gridReports](int row, int column, int name) {
            if (*reports) PostGridNotification(GridChangeNotification2, row, column, name);
        }));
    // Every move of the user's cursor stops only in a cell that is typed into, as the cursor moves after an entry.
    m_grid->SteerCursor = [reports = m_gridReports](int& row, int& column, int fromRow, int fromColumn) {
        if (*reports && weeklyResults.ResultsFormReady == 1 && weeklyResults.PrintingForms == 0)
            SteerResultsCursor(row, column, fromRow, fromColumn);
    };
    // A shut flag cell takes no check, by a click or the space bar.
    m_grid->CellLocked = [reports = m_gridReports](int row, int column) {
        return *reports && weeklyResults.WeekEditable != 0 && IsFlagCellShut(row, column);
    };
    m_grid->OnCellLeft = [this, reports = m_gridReports](int row, int column) {
        if (!*reports) return;
        int currentRow = 0;
        int currentColumn = 0;
        m_grid->CurrentCell(currentRow, currentColumn);
        if (currentRow != row) PostGridNotification(GridSaveNotification, row, column, 0);
    };
    // The text a cell holds when the cursor arrives is what a refused entry puts back. While a changed cell waits to
    // be checked, the text it held stays that cell's, and its check takes the text where the cursor then is; a save
    // waiting (the row left) changes no cell, so the arrival is taken.
    connect(m_grid, &QTableWidget::currentCellChanged, this, [this](int row, int column, int, int) {
        if (weeklyResults.ResultsFormReady == 1 && !ChangePending() && row >= 0 && column >= 0)
            weeklyResults.PriorCellText = m_grid->Cell(row + 1, column + 1);
    });
    m_checks[0]->setFocus();
}

int WeeklyResultsForm::Init() {
    weeklyResults.View = this;
    return InitWeeklyResultsForm();
}

void WeeklyResultsForm::OnMenuCommand(int id) {
    WriteTraceLine("OnWeeklyResultsCommand");
    kit::Form::OnMenuCommand(id);
}

void WeeklyResultsForm::OnCloseBox() {
    OnWeeklyResultsClose();
}

void WeeklyResultsForm::PostGridNotification(int code, int row, int column, int value) {
    // A change is handled once however many ways the grid reported it (a typed text committed by moving the
    // cursor, a list choice that also changed the text); a list choice keeps the player it was reported with.
    const auto kind = [](int c) { return c == GridChangeNotification2 ? GridChangeNotification : c; };
    for (PendingNotification& pending : m_pending) {
        if (kind(pending.Code) == kind(code) && pending.Row == row && pending.Column == column) {
            if (code == GridChangeNotification2) {
                pending.Code = code;
                pending.Value = value;
            }
            return;
        }
    }
    m_pending.push_back({code, row, column, value});
    Post([this] {
        if (m_pending.empty()) return;
        const PendingNotification next = m_pending.front();
        m_pending.erase(m_pending.begin());
        GridNotify(next.Code, next.Row, next.Column, next.Value);
    });
}

bool WeeklyResultsForm::ChangePending() const {
    return std::any_of(m_pending.begin(), m_pending.end(),
                       [](const PendingNotification& pending) { return pending.Code != GridSaveNotification; });
}

void WeeklyResultsForm::GridNotify(int code, int row, int column, int value) {
    OnWeeklyResultsGridNotify(code, row, column, value);
}

void WeeklyResultsForm::resizeEvent(QResizeEvent* event) {
    kit::Form::resizeEvent(event);
    LayoutWeeklyResultsForm(isMinimized() ? 1 : 0, Client()->width(), Client()->height());
}

void WeeklyResultsForm::LayoutWeeklyResultsForm(int sizeType, int clientWidth, int clientHeight) {
    WriteTraceLine("LayoutWeeklyResultsForm");
    if (weeklyResults.ResultsFormReady == 0 || sizeType == 1) return;
    weeklyResults.ResultsFormReady = 0;
    const int top = m_grid->y();
    // Wide enough for every column, as far as the window allows.
    const int gridWidth = std::min(clientWidth, std::max(weeklyResults.GridFirstSize[0], m_grid->FullWidth()));
    // A grid set up with the blank rows of a printed form shows them all.
    const int fullHeight = std::max(weeklyResults.GridFirstSize[1], m_grid->height());
    const int gridHeight = std::max(0, std::min(clientHeight - top - 80, fullHeight));
    if (!isMaximized()) {
        resize(std::max(gridWidth + 20, 640), gridHeight + top + 100);
        CENTERWINDOW(this);
    }
    m_grid->setGeometry(0, top, std::max(gridWidth, 0), gridHeight);

    const int width = Client()->width();
    const int y = top + gridHeight + 5;
    QPushButton* ok = m_buttons[0];
    QPushButton* cancel = m_buttons[1];
    QPushButton* print = m_buttons[3];
    ok->move(5, y);
    cancel->move(width - cancel->width() - 25, y);
    print->move((width - print->width()) / 2, y);
    const int progressX = print->x() + print->width() + 5;
    m_progress->setGeometry(progressX, y, std::max(0, cancel->x() - 10 - progressX), print->height());
    m_progress->hide();
    m_signatures[0]->move(5, y);
    m_signatures[1]->move(cancel->x() + cancel->width() - m_signatures[1]->width(), y);
    for (QLabel* signature : m_signatures) signature->hide();

    m_labels[2]->setText("Results for week");
    m_labels[3]->setText(kit::ToQt("of " + WholeText(league.ScheduledWeeks)));
    const int rowY = m_labels[0]->y();
    int right = width - 20;
    m_labels[3]->move(right - m_labels[3]->width(), rowY);
    right = m_labels[3]->x() - 4;
    m_combos[1]->move(right - m_combos[1]->width(), rowY);
    right = m_combos[1]->x() - 4;
    m_labels[2]->move(right - m_labels[2]->width(), rowY);

    m_edits[1]->move(width - 20 - m_edits[1]->width(), m_combos[0]->y() + 8);
    m_buttons[2]->move(m_edits[1]->x(), m_labels[4]->y());
    m_labels[6]->move(m_buttons[2]->x() + m_buttons[2]->width() + 8, m_labels[4]->y());
    weeklyResults.ResultsFormReady = 1;
}

void WeeklyResultsForm::FollowGridColumnWidths() {
    // A column fitted to a wider or narrower text changes the grid's full width; the grid is fitted once the change
    // that caused it is done.
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
        if (m_gridFitPending) return;
        m_gridFitPending = true;
        QTimer::singleShot(0, this, [this] { FitGridToColumns(); });
    });
}

void WeeklyResultsForm::FitGridToColumns() {
    m_gridFitPending = false;
    if (weeklyResults.ResultsFormReady != 1 || !isVisible() || isMinimized()) return;
    const int gridWidth = std::min(Client()->width(), std::max(weeklyResults.GridFirstSize[0], m_grid->FullWidth()));
    if (gridWidth > 0 && gridWidth != m_grid->width()) m_grid->resize(gridWidth, m_grid->height());
}

// --- the grid ---

void WeeklyResultsForm::SetupResultsGrid(int team, int extraRows) {
    WriteTraceLine("SetupResultsGrid");
    const int w = std::max(1, MeasureTextWidth("N", m_grid->font()));
    const int games = std::clamp(league.GamesPerSeries, 1, 12);
    const int extras = std::clamp(league.ExtraStatCount, 0, 10);
    const int columns = 2 * games + 5 + extras;
    weeklyResults.ResultsColumnCount = columns;
    weeklyResults.TotalColumn = 2 * games + 5;
    m_playerRows = std::clamp(league.PlayersPerWeek, 0, 10) + std::max(extraRows, 0);
    const int rows = m_playerRows + 3;
    m_grid->Redimension(rows, columns);

    m_grid->SetCell(0, PlayerTypeColumn, "Player Type");
    m_grid->SetColumnWidth(PlayerTypeColumn, 16 * w);
    m_grid->SetCell(0, HandicapColumn, "Hcp");
    m_grid->SetColumnWidth(HandicapColumn, 3 * w);
    m_grid->SetCell(0, PlayerNameColumn, "Player Name");
    m_grid->SetColumnWidth(PlayerNameColumn, 20 * w);
    BuildMemberList(team);
    weeklyResults.SavedMemberDropList = weeklyResults.MemberDropList;
    weeklyResults.SavedMemberDropIndices = weeklyResults.MemberDropIndices;
    m_grid->SetCell(0, AverageColumn, weeklyResults.WeekEditable != 0 ? "Avg" : "Won");
    m_grid->SetColumnWidth(AverageColumn, 4 * w);
    for (int g = 1; g <= games; ++g) {
        m_grid->SetCell(0, 2 * g + 3, "Gm" + std::to_string(g));
        m_grid->SetColumnWidth(2 * g + 3, 4 * w);
        m_grid->SetCell(0, 2 * g + 4, "I");
        m_grid->SetColumnWidth(2 * g + 4, 2 * w);
    }
    m_grid->SetCell(0, weeklyResults.TotalColumn, "Total");
    m_grid->SetColumnWidth(weeklyResults.TotalColumn, 5 * w);
    for (int i = 0; i < extras; ++i) {
        m_grid->SetCell(0, weeklyResults.TotalColumn + 1 + i, league.ExtraStatAbbrevs[static_cast<std::size_t>(i)]);
        m_grid->SetColumnWidth(weeklyResults.TotalColumn + 1 + i, 5 * w);
    }
    ApplyColumnFormats();

    const QScreen* screen = QGuiApplication::primaryScreen();
    const double aspect = screen && screen->geometry().width() > 0
                              ? static_cast<double>(screen->geometry().height()) / screen->geometry().width()
                              : 0.75;
    const int width = static_cast<int>(std::lround((19.0 * games + 148 + 15.0 * extras) * w / 3));
    const int height = static_cast<int>(std::lround(4.0 * w * aspect * (rows + 2)));
    m_grid->resize(width, std::max(height, (rows + 1) * m_grid->RowHeight() + 4));
    // Every column whole, where the texts made them wider than the designed widths.
    m_grid->resize(std::max(width, m_grid->FullWidth()), m_grid->height());
    if (weeklyResults.GridFirstSize[0] == 0) weeklyResults.GridFirstSize = {m_grid->width(), m_grid->height()};

    m_grid->SetCell(rows - 2, PlayerNameColumn, "SUB TOTAL");
    m_grid->SetCell(rows - 1, PlayerNameColumn, "HANDICAP");
    m_grid->SetCell(rows, PlayerNameColumn, "TOTAL WITH HANDICAP");
    StyleTotalRows();
}

void WeeklyResultsForm::ApplyColumnFormats() {
    const bool editable = weeklyResults.WeekEditable != 0;
    const auto format = [editable](int kind, bool lockedAlways, const std::string& items = {}) {
        kit::GridColumnFormat f;
        f.Kind = kind;
        f.Alignment = kit::GridAlignRight;
        f.Locked = lockedAlways || !editable;
        f.ListItems = items;
        return f;
    };
    m_grid->SetColumnFormat(PlayerTypeColumn, format(kit::GridList, false, PlayerTypeListText()));
    m_grid->SetColumnFormat(HandicapColumn, format(kit::GridText, true));
    m_grid->SetColumnFormat(PlayerNameColumn, format(kit::GridList, false, weeklyResults.SavedMemberDropList));
    m_grid->SetColumnFormat(AverageColumn, format(kit::GridText, true));
    for (int c = 5; c < weeklyResults.TotalColumn; ++c) {
        if (c % 2 == 1) {
            m_grid->SetColumnFormat(c, format(kit::GridText, false));
        } else if (editable) {
            // A flag cell of the week to enter shows its box alone: the "1" of a past week's flag goes with the text.
            if (m_grid->ColumnFormat(c).Kind != kit::GridCheck) {
                for (int r = 1; r <= m_grid->Rows(); ++r) m_grid->SetCell(r, c, "");
            }
            m_grid->SetColumnFormat(c, format(kit::GridCheck, false));
        } else {
            m_grid->SetColumnFormat(c, format(kit::GridText, true));
        }
    }
    m_grid->SetColumnFormat(weeklyResults.TotalColumn, format(kit::GridText, true));
    for (int c = weeklyResults.TotalColumn + 1; c <= weeklyResults.ResultsColumnCount; ++c)
        m_grid->SetColumnFormat(c, format(kit::GridText, false));
    ResetPlayerRowFormats();
}

void WeeklyResultsForm::ResetPlayerRowFormats() {
    const bool editable = weeklyResults.WeekEditable != 0;
    for (int r = 1; r <= m_playerRows && r <= m_grid->Rows(); ++r)
        m_grid->SetRowFormat(r, editable && r % 2 == 0 ? -1 : 0);
    StyleTotalRows();
}

void WeeklyResultsForm::StyleTotalRows() {
    // Formats only: the grid must not report them as edits.
    const QSignalBlocker quiet(m_grid);
    // A printed form leaves them unshaded.
    const bool shaded = weeklyResults.PrintingForms == 0;
    for (int r = m_playerRows + 1; r <= m_grid->Rows(); ++r) {
        m_grid->SetRowFormat(r, 0, weeklyResults.WeekEditable != 0 ? 1 : 3);
        for (int c = 1; c <= m_grid->Columns(); ++c) {
            QTableWidgetItem* cell = m_grid->item(r - 1, c - 1);
            if (!cell) continue;
            cell->setFlags(Qt::ItemIsEnabled);
            cell->setData(Qt::CheckStateRole, QVariant());
            // A printed form leaves its total rows white, with the ink to match.
            m_grid->SetCellColour(r, c, shaded ? TotalRowColour : QColor(Qt::white));
        }
    }
}

std::string WeeklyResultsForm::Cell(int row, int column) const {
    // An unchecked flag cell reads empty, as the grid's own text of an unset flag.
    if (row >= 1 && m_grid->ColumnFormat(column).Kind == kit::GridCheck)
        return m_grid->Cell(row, column) == "1" ? "1" : "";
    return m_grid->Cell(row, column);
}

void WeeklyResultsForm::SetCell(int row, int column, const std::string& text) {
    m_grid->SetCell(row, column, text);
}

void WeeklyResultsForm::CurrentCell(int& row, int& column) const {
    m_grid->CurrentCell(row, column);
}

void WeeklyResultsForm::SetCurrentCell(int row, int column) {
    m_grid->SelectCell(row, column);
}

int WeeklyResultsForm::ChosenListItem(int row, int column) const {
    return m_grid->ListChoice(row, column);
}

void WeeklyResultsForm::SetNameColumnList(const std::string& items) {
    m_grid->SetColumnList(PlayerNameColumn, items);
    StyleTotalRows();
}

void WeeklyResultsForm::SetPlayerRowsEditable(bool) {
    ApplyColumnFormats();
}

void WeeklyResultsForm::EnableGrid(bool enabled) {
    m_grid->setEnabled(enabled);
}

void WeeklyResultsForm::ShowGrid(bool shown) {
    if (!shown) m_grid->BeginFill();
    m_grid->setVisible(shown);
}

// --- the other controls ---

bool WeeklyResultsForm::IsChecked(int index) const {
    return m_checks[static_cast<std::size_t>(index)]->isChecked();
}
void WeeklyResultsForm::SetChecked(int index, bool checked) {
    m_checks[static_cast<std::size_t>(index)]->setChecked(checked);
}
void WeeklyResultsForm::EnableCheck(int index, bool enabled) {
    m_checks[static_cast<std::size_t>(index)]->setEnabled(enabled);
}
void WeeklyResultsForm::SetCheckText(int index, const std::string& text) {
    m_checks[static_cast<std::size_t>(index)]->setText(kit::ToQt(text));
}
void WeeklyResultsForm::ClearList(int index) {
    m_combos[static_cast<std::size_t>(index)]->clear();
}
void WeeklyResultsForm::AddListItem(int index, const std::string& text) {
    m_combos[static_cast<std::size_t>(index)]->AddItem(text);
}
void WeeklyResultsForm::SelectListItem(int index, int position) {
    kit::ComboBox* combo = m_combos[static_cast<std::size_t>(index)];
    if (position >= 0 && position < combo->count()) combo->Select(position);
}
int WeeklyResultsForm::ListCount(int index) const {
    return m_combos[static_cast<std::size_t>(index)]->count();
}
std::string WeeklyResultsForm::ListText(int index) const {
    return m_combos[static_cast<std::size_t>(index)]->SelectedText();
}
std::string WeeklyResultsForm::EditText(int index) const {
    return kit::FromQt(m_edits[static_cast<std::size_t>(index)]->text());
}
void WeeklyResultsForm::SetEditText(int index, const std::string& text) {
    m_edits[static_cast<std::size_t>(index)]->setText(kit::ToQt(text));
}
void WeeklyResultsForm::EnableEdit(int index, bool enabled) {
    m_edits[static_cast<std::size_t>(index)]->setEnabled(enabled);
}
void WeeklyResultsForm::SetLabelText(int index, const std::string& text) {
    m_labels[static_cast<std::size_t>(index)]->setText(kit::ToQt(text));
}
void WeeklyResultsForm::SetButtonText(int index, const std::string& text) {
    m_buttons[static_cast<std::size_t>(index)]->setText(kit::ToQt(text));
}
void WeeklyResultsForm::EnableButtons(bool enabled) {
    for (QPushButton* button : m_buttons) button->setEnabled(enabled);
}
void WeeklyResultsForm::ShowProgress() {
    m_progress->show();
    m_progress->setValue(m_progress->minimum());
    kit::ReportProgress(0);
}
void WeeklyResultsForm::SetCaption(const std::string& caption) {
    setWindowTitle(kit::ToQt(caption));
}
void WeeklyResultsForm::Maximise() {
    setWindowState(windowState() | Qt::WindowMaximized);
}

// --- printing ---

void WeeklyResultsForm::ShowRecapPrintOptions() {
    ShowRecapPrintForm(this, 1, 0);
}

void WeeklyResultsForm::ShowPrintLook(bool printing) {
    m_printLook = printing;
    // The bottom band goes under the grid as it is now set up (a printed form may have more rows).
    LayoutWeeklyResultsForm(0, Client()->width(), Client()->height());
    for (int index : {0, 1, 3}) m_buttons[static_cast<std::size_t>(index)]->setVisible(!printing);
    if (printing) {
        // The lines at their full length in their bold font; the signed line keeps its right edge.
        for (QLabel* signature : m_signatures) signature->setWordWrap(false);
        m_signatures[0]->adjustSize();
        const int right = m_signatures[1]->x() + m_signatures[1]->width();
        m_signatures[1]->adjustSize();
        m_signatures[1]->move(right - m_signatures[1]->width(), m_signatures[1]->y());
        // A window too narrow for both lines side by side has the signed line under the won line.
        const QRect won = m_signatures[0]->geometry();
        if (m_signatures[1]->x() < won.right() + kit::ScaleFromDesigner(SignatureGap)) {
            const int x = std::max(won.x(), std::min(right, Client()->width()) - m_signatures[1]->width());
            m_signatures[1]->move(x, won.bottom() + 1 + kit::ScaleFromDesigner(SignatureGap) / 4);
        }
    }
    for (QLabel* signature : m_signatures) {
        signature->setVisible(printing);
        signature->raise();
    }
    StyleTotalRows();
    update();
}

bool WeeklyResultsForm::SaveFormBitmap(const std::string& path) {
    // The window settles first (a maximised form is laid out anew, which hides the signature lines again).
    QCoreApplication::processEvents();
    ShowPrintLook(m_printLook);
    // A printed form has no current cell: its highlight would print as a dark block.
    int row = 0;
    int column = 0;
    m_grid->CurrentCell(row, column);
    m_grid->SelectNone();
    const QImage picture = grab().toImage().convertToFormat(QImage::Format_RGB888);
    m_grid->SelectCell(row, column);
    return picture.save(kit::PathToQt(path), "BMP");
}

void WeeklyResultsForm::AddResultsTooltips() {
    const std::string frame = LowerCaseText(league.SportTerms[9]);
    const std::string bowled = LowerCaseText(league.SportTerms[2]);
    const auto tip = [this](QWidget* control, const std::string& text) { AddToolTip(this, ControlId(control), text); };
    tip(m_checks[1], "Check this box if this team forfeited");
    tip(m_checks[0], "Check this box if not all " + frame + " completed");
    tip(m_combos[0], "Select the team name");
    tip(m_labels[4], "Select the team name");
    for (QWidget* control :
         {static_cast<QWidget*>(m_combos[1]), static_cast<QWidget*>(m_labels[2]), static_cast<QWidget*>(m_labels[3])})
        tip(control, "Select a week to see results previously entered");
    tip(m_buttons[0], "Exit and process data");
    tip(m_buttons[1], "Exit without processing data");
    tip(m_buttons[2], "The opposing team. Click button to edit.");
    tip(m_edits[1], "The opposing team. Click button to edit.");
    tip(m_buttons[3], "Print a blank data entry form or a form with results");
    tip(m_grid, "Find instructions for how to enter results in the help file");
    tip(m_labels[0], "Results must be entered for all teams before the data is processed");
    tip(m_labels[1], "The date for the results");
    tip(m_labels[5], "The lane this team " + bowled + " on this week");
    tip(m_labels[6], "The lane this team " + bowled + " on this week");
    AddToolTip(this, 0, PressF1Hint);
}

int ShowWeeklyResultsForm(QWidget* owner, int modal, int userValue) {
    WriteTraceLine("ShowWeeklyResultsForm");
    return kit::ShowForm<WeeklyResultsForm>(owner, modal, userValue);
}
