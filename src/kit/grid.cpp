// The forms' spreadsheet over QTableWidget.
#include "kit/grid.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTimer>
#include <algorithm>
#include <cctype>
#include <utility>

#include "kit/colours.h"
#include "kit/focus_loss.h"
#include "kit/font_string.h"
#include "kit/form.h"
#include "kit/qt_text.h"
#include "kit/quiet.h"

namespace kit {
namespace {

// Where a list cell keeps the position of the item chosen into it.
constexpr int ListChoiceRole = Qt::UserRole + 1;

// Enter or the keypad's Enter, with no other modifier.
bool IsEnterKey(const QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
           (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// Ctrl+Tab or Ctrl+Shift+Tab, the keys that leave a control that takes Tab itself.
bool IsControlTab(const QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    return (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) && (key->modifiers() & Qt::ControlModifier) &&
           !(key->modifiers() & (Qt::AltModifier | Qt::MetaModifier));
}

// The delegate commits and closes a cell editor on every focus loss. A box put up while the editor is open (a
// refusal of the cell left a moment ago) only borrows the focus: the editor stays open with what was typed or
// chosen in it, and nothing reaches its cell until the user leaves it. Enter in an editor leaves the cell as Tab
// does (the delegate would commit and stay). Ctrl+Tab and Ctrl+Shift+Tab go to the grid, which leaves for another
// control (the delegate would take them for Tab).
class EditorGuard final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* editor = qobject_cast<QWidget*>(watched);
        if (editor && IsEnterKey(event)) {
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QCoreApplication::sendEvent(editor, &tab);
            return true;
        }
        if (editor && IsControlTab(event)) {
            QCoreApplication::sendEvent(parent(), event);
            return true;
        }
        if (!editor || !FocusTakenByBox(editor, event)) return QObject::eventFilter(watched, event);
        // The editor itself sees its focus loss (its cursor stops blinking); the delegate does not.
        static_cast<QObject*>(editor)->event(event);
        return true;
    }
};

}  // namespace

// Edits the cells of a list column with a drop-down list of the column's items. The list opens on the cell's own
// entry, and only another entry chosen in it reaches the cell: a list opened and left as it was changes nothing.
class Grid::ListDelegate : public QStyledItemDelegate {
public:
    explicit ListDelegate(Grid* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        const GridColumnFormat format = m_grid->ColumnFormat(index.column() + 1);
        if (format.Kind != GridList) return QStyledItemDelegate::createEditor(parent, option, index);
        auto* list = new QComboBox(parent);
        list->addItems(ToQt(format.ListItems).split(','));
        // Any entry the user moves to or picks, the one shown included, is a choice.
        const auto chosen = [list] { list->setProperty(ChosenProperty, true); };
        connect(list, &QComboBox::currentIndexChanged, list, chosen);
        connect(list, &QComboBox::activated, list, chosen);
        return list;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        if (auto* list = qobject_cast<QComboBox*>(editor)) {
            list->setCurrentIndex(std::max(0, OwnEntry(list, index.data(Qt::EditRole).toString())));
            list->setProperty(ChosenProperty, false);
            return;
        }
        QStyledItemDelegate::setEditorData(editor, index);
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        if (auto* list = qobject_cast<QComboBox*>(editor)) {
            // The choice is read before anything is stored: every change to the cell makes the view reload the
            // still open editor from the cell, which would put the cell's old text back in the list.
            const QString text = list->currentText();
            const int position = list->currentIndex();
            // The cell's own entry, or the first entry shown over a text the list does not hold and not chosen,
            // leaves the cell as it is: its text may be the entry padded or in other capitals.
            const int own = OwnEntry(list, index.data(Qt::EditRole).toString());
            if (position == own || (own < 0 && !list->property(ChosenProperty).toBool())) return;
            {
                // The chosen position goes with the text; on its own it is no edit.
                Quiet quiet(m_grid->m_quiet);
                model->setData(index, position, ListChoiceRole);
            }
            model->setData(index, text, Qt::EditRole);
            return;
        }
        QStyledItemDelegate::setModelData(editor, model, index);
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        // A check box is drawn in the grid's base colour with a tick in the cell's text colour. On a cell of its own
        // colour whose text does not read on that base (a light row under a dark theme), the box takes the cell's
        // colour, so that an empty box is never a dark square that reads as ticked.
        const QVariant fill = index.data(Qt::BackgroundRole);
        if (!(option->features & QStyleOptionViewItem::HasCheckIndicator) || !fill.canConvert<QBrush>()) return;
        const QColor cell = qvariant_cast<QBrush>(fill).color();
        const QColor ink = option->palette.color(QPalette::Text);
        if (ContrastRatio(ink, option->palette.color(QPalette::Base)) < ReadableContrast)
            option->palette.setColor(QPalette::Base, cell);
    }

private:
    // True on a list editor once the user has chosen an entry in it since it was last loaded from its cell.
    static constexpr const char* ChosenProperty = "entryChosen";

    // The position of the list's entry that the cell's text stands for, compared without trailing blanks on either
    // side, exactly or else in other capitals; -1 when there is none.
    static int OwnEntry(const QComboBox* list, const QString& cell) {
        const QString text = WithoutTrailingBlanks(cell);
        int other = -1;
        for (int k = 0; k < list->count(); ++k) {
            const QString entry = WithoutTrailingBlanks(list->itemText(k));
            if (entry == text) return k;
            if (other < 0 && entry.compare(text, Qt::CaseInsensitive) == 0) other = k;
        }
        return other;
    }
    static QString WithoutTrailingBlanks(QString text) {
        while (text.endsWith(' ')) text.chop(1);
        return text;
    }

    Grid* m_grid;
};

Grid::Grid(QWidget* parent, const std::string& setup) : QTableWidget(parent), m_editorGuard(new EditorGuard(this)) {
    // Every text of a grid is Windows-1252 (see SetCell).
    SetUnshaped(this);
    int rows = 0;
    int columns = 0;
    ParseSetupString(setup, rows, columns);
    setItemDelegate(new ListDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    connect(this, &QTableWidget::currentCellChanged, this, [this](int, int, int previousRow, int previousColumn) {
        if (m_quiet == 0 && previousRow >= 0 && previousColumn >= 0 && OnCellLeft) {
            OnCellLeft(previousRow + 1, previousColumn + 1);
        }
    });
    connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        NoteCellText(item->row() + 1, item->column() + 1);
        if (m_quiet == 0 && OnCellEdited) OnCellEdited(item->row() + 1, item->column() + 1);
    });
    Redimension(rows, columns);
}

Grid::~Grid() = default;

void Grid::ParseSetupString(const std::string& setup, int& rows, int& columns) {
    std::size_t i = 0;
    while (i < setup.size()) {
        const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(setup[i++])));
        if (!std::isalpha(static_cast<unsigned char>(letter))) continue;
        std::size_t end = i;
        while (end < setup.size() && std::isdigit(static_cast<unsigned char>(setup[end]))) ++end;
        if (end == i) continue;
        const int value = std::stoi(setup.substr(i, end - i));
        if (letter == 'r') rows = value;
        if (letter == 'c') columns = value;
        i = end;
    }
}

void Grid::Redimension(int rows, int columns) {
    Quiet quiet(m_quiet);
    setRowCount(std::max(rows, 0));
    setColumnCount(std::max(columns, 0));
    m_formats.resize(static_cast<std::size_t>(columnCount()));
    m_widthsNeeded.resize(static_cast<std::size_t>(columnCount()));
    m_designWidths.resize(static_cast<std::size_t>(columnCount()), 0);
    m_fittedWidths.resize(static_cast<std::size_t>(columnCount()), 0);
    m_cellWidths.resize(static_cast<std::size_t>(columnCount()));
    for (std::size_t c = 0; c < m_cellWidths.size(); ++c) {
        m_cellWidths[c].resize(static_cast<std::size_t>(rowCount()), 0);
        m_widthsNeeded[c] =
            m_cellWidths[c].empty() ? 0 : *std::max_element(m_cellWidths[c].begin(), m_cellWidths[c].end());
    }
    m_listWidths.resize(static_cast<std::size_t>(columnCount()));
    m_rowFormats.resize(static_cast<std::size_t>(rowCount()));
    PrepareCells();
}

void Grid::PrepareCells() {
    Quiet quiet(m_quiet);
    for (int r = 1; r <= rowCount(); ++r) {
        for (int c = 1; c <= columnCount(); ++c) {
            if (!item(r - 1, c - 1)) setItem(r - 1, c - 1, new QTableWidgetItem);
            ApplyFormat(r, c);
        }
    }
}

void Grid::ApplyFormat(int row, int column) {
    QTableWidgetItem* cell = item(row - 1, column - 1);
    if (!cell) return;
    const GridColumnFormat& format = m_formats[static_cast<std::size_t>(column - 1)];
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (format.Kind == GridCheck) {
        flags |= Qt::ItemIsUserCheckable;
        if (!cell->data(Qt::CheckStateRole).isValid()) cell->setCheckState(Qt::Unchecked);
    } else {
        cell->setData(Qt::CheckStateRole, QVariant());
    }
    if (!format.Locked && format.Kind != GridCheck) flags |= Qt::ItemIsEditable;
    if (format.Locked) flags &= ~Qt::ItemIsUserCheckable;
    cell->setFlags(flags);
    const Qt::Alignment alignment = format.Alignment == GridAlignCentre  ? Qt::AlignCenter
                                    : format.Alignment == GridAlignRight ? (Qt::AlignRight | Qt::AlignVCenter)
                                                                         : (Qt::AlignLeft | Qt::AlignVCenter);
    cell->setTextAlignment(alignment);
    const int highlight = m_rowFormats[static_cast<std::size_t>(row - 1)].Highlight;
    if (format.Shaded) {
        SetCellColour(row, column, ShadeColour());
    } else if (highlight == 0) {
        cell->setBackground(QBrush());
        cell->setForeground(QBrush());
    } else {
        SetCellColour(row, column, highlight < 0 ? QColor(232, 232, 232) : QColor(255, 255, 176));
    }
}

void Grid::SetCellColour(int row, int column, const QColor& background) {
    QTableWidgetItem* cell = item(row - 1, column - 1);
    if (!cell) return;
    Quiet quiet(m_quiet);
    Quiet restyling(m_restyling);
    cell->setBackground(background);
    cell->setForeground(InkOn(background));
}

QColor Grid::ShadeColour() const {
    return Blend(palette().color(QPalette::Base), palette().color(QPalette::Text), 0.09);
}

int Grid::CellWidthNeeded(int row, int column) const {
    const QTableWidgetItem* cell = item(row - 1, column - 1);
    if (!cell || cell->text().isEmpty()) return 0;
    // The view's own measure of the cell, in its style with its margins, so that nothing it draws is elided; the
    // grid line takes one pixel of every column.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QModelIndex index = indexFromItem(cell);
    const int width = itemDelegateForIndex(index)->sizeHint(option, index).width();
    return width + (showGrid() ? 1 : 0);
}

int Grid::ListEditorWidth(int column) const {
    const GridColumnFormat& format = m_formats[static_cast<std::size_t>(column - 1)];
    if (format.Kind != GridList || format.ListItems.empty()) return 0;
    // The editor the column opens, in the place it opens in: its widest item with the arrow beside it.
    QComboBox editor(viewport());
    editor.hide();
    editor.addItems(ToQt(format.ListItems).split(','));
    return editor.sizeHint().width() + (showGrid() ? 1 : 0);
}

int Grid::HeaderWidthNeeded(int column) const {
    const QTableWidgetItem* heading = horizontalHeaderItem(column - 1);
    if (!heading || heading->text().isEmpty()) return 0;
    const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, horizontalHeader());
    return QFontMetrics(horizontalHeader()->font()).horizontalAdvance(heading->text()) + 2 * margin + 2;
}

void Grid::NoteCellText(int row, int column) {
    if (column < 1 || column > static_cast<int>(m_cellWidths.size())) return;
    std::vector<int>& cells = m_cellWidths[static_cast<std::size_t>(column - 1)];
    if (row < 1 || row > static_cast<int>(cells.size())) return;
    const int needed = CellWidthNeeded(row, column);
    int& cell = cells[static_cast<std::size_t>(row - 1)];
    if (needed == cell) return;
    const int before = cell;
    cell = needed;
    int& widest = m_widthsNeeded[static_cast<std::size_t>(column - 1)];
    if (needed > widest) {
        widest = needed;
    } else if (before == widest) {
        widest = *std::max_element(cells.begin(), cells.end());
    } else {
        return;
    }
    WidenColumn(column);
}

void Grid::WidenColumn(int column) {
    const std::size_t at = static_cast<std::size_t>(column - 1);
    const int needed = std::max({m_widthsNeeded[at], m_listWidths[at], HeaderWidthNeeded(column)});
    // A column of no width is hidden on purpose.
    const int width = columnWidth(column - 1);
    if (width <= 0 || isColumnHidden(column - 1)) return;
    if (width < needed) {
        setColumnWidth(column - 1, needed);
        m_fittedWidths[at] = needed;
        return;
    }
    // Only a width the grid gave is taken back, never below the form's own width.
    const int least =
        std::max(needed, m_designWidths[at] > 0 ? m_designWidths[at] : horizontalHeader()->defaultSectionSize());
    if (width > least && width == m_fittedWidths[at]) {
        setColumnWidth(column - 1, least);
        m_fittedWidths[at] = least;
    }
}

void Grid::WidenRowHeads() {
    if (m_rowHeadWidth <= 0) return;
    const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, verticalHeader());
    const QFontMetrics metrics(verticalHeader()->font());
    int width = m_rowHeadWidth;
    for (int r = 0; r < rowCount(); ++r) {
        const QTableWidgetItem* head = verticalHeaderItem(r);
        if (head && !head->text().isEmpty())
            width = std::max(width, metrics.horizontalAdvance(head->text()) + 2 * margin + 2);
    }
    verticalHeader()->setFixedWidth(width);
}

void Grid::RemeasureColumns() {
    WidenRowHeads();
    for (int c = 1; c <= columnCount(); ++c) {
        int widest = 0;
        std::vector<int>& cells = m_cellWidths[static_cast<std::size_t>(c - 1)];
        for (int r = 1; r <= rowCount(); ++r) {
            cells[static_cast<std::size_t>(r - 1)] = CellWidthNeeded(r, c);
            widest = std::max(widest, cells[static_cast<std::size_t>(r - 1)]);
        }
        m_widthsNeeded[static_cast<std::size_t>(c - 1)] = widest;
        m_listWidths[static_cast<std::size_t>(c - 1)] = ListEditorWidth(c);
        WidenColumn(c);
    }
}

int Grid::FullWidth() const {
    int width = 2 * frameWidth();
    if (verticalHeader()->isVisible()) width += verticalHeader()->width();
    for (int c = 0; c < columnCount(); ++c) {
        if (!isColumnHidden(c)) width += columnWidth(c);
    }
    const int rowsHeight = rowCount() * RowHeight() + horizontalHeader()->height() + 2 * frameWidth();
    if (verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff && rowsHeight > height())
        width += verticalScrollBar()->sizeHint().width();
    return width;
}

void Grid::changeEvent(QEvent* event) {
    QTableWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) RemeasureColumns();
}

void Grid::SetCell(int row, int column, const std::string& text) {
    Quiet quiet(m_quiet);
    const QString value = ToQt(text);
    if (row == 0 && column >= 1 && column <= columnCount()) {
        setHorizontalHeaderItem(column - 1, new QTableWidgetItem(value));
        WidenColumn(column);
    } else if (column == 0 && row >= 1 && row <= rowCount()) {
        setVerticalHeaderItem(row - 1, new QTableWidgetItem(value));
        WidenRowHeads();
    } else if (row >= 1 && row <= rowCount() && column >= 1 && column <= columnCount()) {
        QTableWidgetItem* cell = item(row - 1, column - 1);
        cell->setData(ListChoiceRole, QVariant());
        if (ColumnFormat(column).Kind == GridCheck) {
            cell->setCheckState(text == "1" ? Qt::Checked : Qt::Unchecked);
        } else {
            cell->setText(value);
        }
    }
}

std::string Grid::Cell(int row, int column) const {
    const QTableWidgetItem* cell = nullptr;
    if (row == 0 && column >= 1) {
        cell = horizontalHeaderItem(column - 1);
    } else if (column == 0 && row >= 1) {
        cell = verticalHeaderItem(row - 1);
    } else if (row >= 1 && column >= 1) {
        cell = item(row - 1, column - 1);
        if (cell && ColumnFormat(column).Kind == GridCheck) return cell->checkState() == Qt::Checked ? "1" : "0";
    }
    return cell ? FromQt(cell->text()) : std::string();
}

int Grid::ListChoice(int row, int column) const {
    const QTableWidgetItem* cell = row >= 1 && column >= 1 ? item(row - 1, column - 1) : nullptr;
    const QVariant choice = cell ? cell->data(ListChoiceRole) : QVariant();
    return choice.isValid() ? choice.toInt() : -1;
}

void Grid::SetColumnWidth(int column, int pixels) {
    if (column == 0) {
        m_rowHeadWidth = pixels;
        verticalHeader()->setFixedWidth(pixels);
        WidenRowHeads();
    } else if (column <= columnCount()) {
        m_designWidths[static_cast<std::size_t>(column - 1)] = pixels;
        m_fittedWidths[static_cast<std::size_t>(column - 1)] = 0;
        setColumnWidth(column - 1, pixels);
        WidenColumn(column);
    }
}

int Grid::ColumnWidth(int column) const {
    return column == 0 ? verticalHeader()->width() : columnWidth(column - 1);
}

void Grid::SetColumnFormat(int column, const GridColumnFormat& format) {
    if (column < 1 || column > columnCount()) return;
    Quiet quiet(m_quiet);
    m_formats[static_cast<std::size_t>(column - 1)] = format;
    for (int r = 1; r <= rowCount(); ++r) ApplyFormat(r, column);
    m_listWidths[static_cast<std::size_t>(column - 1)] = ListEditorWidth(column);
    WidenColumn(column);
}

GridColumnFormat Grid::ColumnFormat(int column) const {
    if (column < 1 || column > static_cast<int>(m_formats.size())) return {};
    return m_formats[static_cast<std::size_t>(column - 1)];
}

void Grid::SetColumnList(int column, const std::string& items) {
    GridColumnFormat format = ColumnFormat(column);
    format.Kind = GridList;
    format.ListItems = items;
    SetColumnFormat(column, format);
}

void Grid::SetRowFormat(int row, int highlight, int attribute) {
    if (row < 1 || row > rowCount()) return;
    Quiet quiet(m_quiet);
    Quiet restyling(m_restyling);
    m_rowFormats[static_cast<std::size_t>(row - 1)] = {highlight, attribute};
    for (int c = 1; c <= columnCount(); ++c) ApplyFormat(row, c);
}

int Grid::RowHighlight(int row) const {
    return row >= 1 && row <= rowCount() ? m_rowFormats[static_cast<std::size_t>(row - 1)].Highlight : 0;
}

int Grid::RowAttribute(int row) const {
    return row >= 1 && row <= rowCount() ? m_rowFormats[static_cast<std::size_t>(row - 1)].Attribute : 0;
}

void Grid::CurrentCell(int& row, int& column) const {
    row = currentRow() + 1;
    column = currentColumn() + 1;
    if (row < 1 || column < 1) row = column = 0;
}

void Grid::SelectCell(int row, int column) {
    ++m_selections;
    // The form moving the cursor (back to a refused cell) off a cell whose editor is open leaves that cell as the
    // user's move would: what was typed is committed and reported as an edit, for the form to check, and only then
    // does the cursor move.
    if (EditorOpen() && (currentRow() != row - 1 || currentColumn() != column - 1)) CommitOpenEditor();
    Quiet quiet(m_quiet);
    if (row < 1 || column < 1 || row > rowCount() || column > columnCount()) {
        clearSelection();
        setCurrentCell(-1, -1);
        return;
    }
    setCurrentCell(row - 1, column - 1);
}

int Grid::RowHeight() const {
    return verticalHeader()->defaultSectionSize();
}

void Grid::SetRowHeight(int pixels) {
    verticalHeader()->setMinimumSectionSize(std::min(pixels, verticalHeader()->minimumSectionSize()));
    verticalHeader()->setDefaultSectionSize(pixels);
}

void Grid::CommitOpenEditor() {
    if (!EditorOpen()) return;
    QWidget* editor = indexWidget(currentIndex());
    if (!editor) return;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void Grid::BeginFill() {
    Quiet quiet(m_quiet);
    std::fill(m_widthsNeeded.begin(), m_widthsNeeded.end(), 0);
    for (std::vector<int>& cells : m_cellWidths) std::fill(cells.begin(), cells.end(), 0);
    for (int r = 1; r <= rowCount(); ++r) {
        m_rowFormats[static_cast<std::size_t>(r - 1)] = {};
        delete takeVerticalHeaderItem(r - 1);
        for (int c = 1; c <= columnCount(); ++c) {
            item(r - 1, c - 1)->setText(QString());
            item(r - 1, c - 1)->setData(ListChoiceRole, QVariant());
            ApplyFormat(r, c);
            if (ColumnFormat(c).Kind == GridCheck) item(r - 1, c - 1)->setCheckState(Qt::Unchecked);
        }
    }
    if (!m_filling) {
        m_filling = true;
        setUpdatesEnabled(false);
        QTimer::singleShot(0, this, [this] { EndFill(); });
    }
}

void Grid::resizeEvent(QResizeEvent* event) {
    QTableWidget::resizeEvent(event);
    if (OnResized) OnResized();
}

void Grid::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) {
    // Qt reloads an open editor from its cell on every change of the cell, which would put back the cell's text
    // over what was typed and drop the editor's selection.
    if (m_restyling > 0 && topLeft == bottomRight && indexWidget(topLeft)) {
        viewport()->update(visualRect(topLeft));
        return;
    }
    QTableWidget::dataChanged(topLeft, bottomRight, roles);
}

QModelIndex Grid::Steered(const QModelIndex& target) const {
    if (!SteerCursor || !target.isValid()) return target;
    const QModelIndex from = currentIndex();
    int row = target.row() + 1;
    int column = target.column() + 1;
    SteerCursor(row, column, from.isValid() ? from.row() + 1 : 0, from.isValid() ? from.column() + 1 : 0);
    if (row < 1 || row > rowCount() || column < 1 || column > columnCount()) return target;
    return model()->index(row - 1, column - 1);
}

QModelIndex Grid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    const QModelIndex target = QTableWidget::moveCursor(action, modifiers);
    const QModelIndex from = currentIndex();
    const bool page = action == MovePageUp || action == MovePageDown;
    if (!SteerCursor || !target.isValid() || !from.isValid() || !(page || action == MoveHome || action == MoveEnd))
        return Steered(target);
    // Home, End, a page and the corners stop in the cell nearest their edge that a move may stop in, sought from the
    // edge back towards the cell left: along the column for a page, in reading order otherwise.
    const int columns = columnCount();
    const auto place = [columns](const QModelIndex& cell) { return cell.row() * columns + cell.column(); };
    const int step = place(target) > place(from) ? -1 : 1;
    QModelIndex cell = target;
    while (cell.isValid() && cell != from && Steered(cell) != cell) {
        const int next = place(cell) + (page ? step * columns : step);
        cell = model()->index(next / columns, next % columns);
    }
    return cell.isValid() ? cell : from;
}

void Grid::keyPressEvent(QKeyEvent* event) {
    if (IsControlTab(event)) {
        event->accept();
        const auto* key = static_cast<const QKeyEvent*>(event);
        LeaveForControl(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
        return;
    }
    if (!IsEnterKey(event)) {
        QTableWidget::keyPressEvent(event);
        return;
    }
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QTableWidget::keyPressEvent(&tab);
    event->setAccepted(tab.isAccepted());
}

void Grid::mousePressEvent(QMouseEvent* event) {
    const QModelIndex pressed = indexAt(event->position().toPoint());
    const QModelIndex steered = Steered(pressed);
    if (steered == pressed) {
        QTableWidget::mousePressEvent(event);
        return;
    }
    // Taken as a press on the cell the cursor is to stop in: the cell pressed is neither made current nor, when
    // the button is let go over it, clicked.
    const QPointF at = QRectF(visualRect(steered)).center();
    QMouseEvent moved(event->type(), at, viewport()->mapToGlobal(at), event->button(), event->buttons(),
                      event->modifiers());
    QTableWidget::mousePressEvent(&moved);
    event->setAccepted(moved.isAccepted());
}

void Grid::mouseMoveEvent(QMouseEvent* event) {
    // A drag does not take the cursor into a cell it is not to stop in.
    if (event->buttons() != Qt::NoButton) {
        const QModelIndex under = indexAt(event->position().toPoint());
        if (Steered(under) != under) return;
    }
    QTableWidget::mouseMoveEvent(event);
}

void Grid::mouseReleaseEvent(QMouseEvent* event) {
    QTableWidget::mouseReleaseEvent(event);
    // A press on the current cell leaves its selection to the release, which would select the cell let go over; a
    // drag that ends over a cell the cursor is not to stop in leaves the cursor where it was, and the selection with
    // it.
    const QModelIndex current = currentIndex();
    if (current.isValid() && !selectionModel()->isSelected(current))
        selectionModel()->select(current, QItemSelectionModel::ClearAndSelect);
}

void Grid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    const bool next = hint == QAbstractItemDelegate::EditNextItem;
    const bool moveEnded = std::exchange(m_moveEnded, false);
    if (!next && hint != QAbstractItemDelegate::EditPreviousItem) {
        QTableWidget::closeEditor(editor, hint);
        return;
    }
    // Tab, Shift+Tab or Enter out of an editor moves the cursor as from a cell without one and opens no editor where
    // it stops. A form that put the cursor on a cell while it checked the entry (a refusal) ends the move there.
    QTableWidget::closeEditor(editor, QAbstractItemDelegate::NoHint);
    if (moveEnded) return;
    const QModelIndex target = moveCursor(next ? MoveNext : MovePrevious, Qt::NoModifier);
    if (target.isValid()) selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect);
}

void Grid::commitData(QWidget* editor) {
    const unsigned long selections = m_selections;
    QTableWidget::commitData(editor);
    m_moveEnded = m_selections != selections;
}

void Grid::LeaveForControl(bool next) {
    // As the focus leaving the grid would: the entry of an open editor is committed and checked, with every other
    // edit of the form, and an entry refused keeps the focus here.
    Form* form = nullptr;
    for (QWidget* widget = parentWidget(); widget && !form; widget = widget->parentWidget())
        form = dynamic_cast<Form*>(widget);
    const QPointer<Grid> self(this);
    if (form && !form->SettleEdits()) return;
    if (!form) CommitOpenEditor();
    if (self) QWidget::focusNextPrevChild(next);
}

bool Grid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    if (CellLocked && index.isValid() && CellLocked(index.row() + 1, index.column() + 1)) return false;
    // A double-click whose first press left a refused entry, which took the cursor back, opens no editor where it
    // clicked: the keys typed next belong to the refused cell.
    if (trigger == DoubleClicked && index != currentIndex()) return false;
    if (!QTableWidget::edit(index, trigger, event)) return false;
    // Watched after the delegate, so this filter sees the editor's focus loss first.
    if (QWidget* editor = indexWidget(index)) editor->installEventFilter(m_editorGuard);
    return true;
}

void Grid::EndFill() {
    if (!m_filling) return;
    m_filling = false;
    setUpdatesEnabled(true);
}

}  // namespace kit
