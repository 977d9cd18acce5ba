// The spreadsheet control of the forms, over QTableWidget. Addressed as the forms have always addressed
// their grid: rows 1..Rows() and columns 1..Columns() hold the cells, row 0 the column headers and column 0
// the row heads. Texts are the program's Windows-1252 texts.
//
// Notifications: OnCellLeft(row, column) when the user moves the cursor off a cell (naming the cell left,
// the grid's current cell being the new one); OnCellEdited(row, column) when the user commits a typed text,
// a list choice or a check into a cell. Nothing the program does through these operations (fills, formats,
// selecting a cell, resizing) raises either, except that selecting a cell while an editor is open on another one
// commits that editor first, which reports its edit.
//
// Keys: Enter moves the cursor on as Tab does, out of a cell editor too, whose text it commits first. The cursor
// arriving on a cell (a key, Enter, a click) never opens its editor; typing, F2 or a double-click on the cursor's cell
// does, and the text typed replaces the cell's. A form that refuses an entry puts the cursor back on the refused cell
// with SelectCell, from the notifications of the move or later: when it does so while the editor left is committed
// (OnCellEdited), the move ends there. Ctrl+Tab and Ctrl+Shift+Tab take the focus to the form's next and previous
// control, with every edit settled first (an entry refused keeps the focus in the grid).
#pragma once

#include <QTableWidget>
#include <functional>
#include <string>
#include <vector>

namespace kit {

enum GridColumnKind { GridText = 0, GridList = 1, GridCheck = 2 };
enum GridAlignment { GridAlignLeft = 0, GridAlignRight = 1, GridAlignCentre = 2 };

struct GridColumnFormat {
    int Kind = GridText;
    int Alignment = GridAlignLeft;
    // The grid itself refuses typing into a locked column.
    bool Locked = false;
    // The choices of a list column, comma-separated ("Edit,Swap,Drop").
    std::string ListItems;
    // A shaded column (a separator) keeps the grid's shade in every row, highlighted or not.
    bool Shaded = false;
};

class Grid : public QTableWidget {
public:
    // setup is the set-up string: "r" rows and "c" columns ("r2/c5/f1"); other letters are accepted and unused.
    Grid(QWidget* parent, const std::string& setup);
    ~Grid() override;

    // Reads the row and column counts of a set-up string; a missing count stays as it was.
    static void ParseSetupString(const std::string& setup, int& rows, int& columns);

    int Rows() const { return rowCount(); }
    int Columns() const { return columnCount(); }
    // New size; cells inside both sizes keep their texts, column formats and row formats stay.
    void Redimension(int rows, int columns);

    void SetCell(int row, int column, const std::string& text);
    // A check column's cell reads "1" when checked, else "0".
    std::string Cell(int row, int column) const;
    // The position in its column's list of the item last chosen into a list cell; -1 when the cell's text was not
    // chosen from the list (a fill, a program's text).
    int ListChoice(int row, int column) const;

    // The designer's width is a minimum: a column is widened to its heading, the texts of its cells and the
    // drop-down editor of a list column whenever one would be cut, the row heads' column (0) to its texts; a column
    // of no width stays hidden. A column the grid widened narrows again, down to that minimum, when the text that
    // needed the room is replaced (a refused entry put back).
    void SetColumnWidth(int column, int pixels);
    int ColumnWidth(int column) const;
    void SetColumnFormat(int column, const GridColumnFormat& format);
    GridColumnFormat ColumnFormat(int column) const;
    // Makes a column a drop-down list of the comma-separated items.
    void SetColumnList(int column, const std::string& items);

    // highlight: 0 none, -1 shaded, any other value highlighted; attribute is kept for the form.
    void SetRowFormat(int row, int highlight, int attribute = 0);
    void HighlightRow(int row, bool on) { SetRowFormat(row, on ? 1 : 0, RowAttribute(row)); }
    int RowHighlight(int row) const;
    // A cell's background colour, with the text colour that reads on it.
    void SetCellColour(int row, int column, const QColor& background);
    // The colour of shaded columns: the grid's base colour a shade towards its text colour.
    QColor ShadeColour() const;
    // The width that shows the row heads and every column whole, with the frame and any vertical scroll bar.
    int FullWidth() const;
    int RowAttribute(int row) const;

    // The current cell; (0, 0) when there is none.
    void CurrentCell(int& row, int& column) const;
    // Makes a cell current; (-1, -1) selects no cell. An editor open on another cell is committed first (the edit is
    // reported), as a move of the cursor by the user would commit it.
    void SelectCell(int row, int column);
    void SelectNone() { SelectCell(-1, -1); }

    int RowHeight() const;
    void SetRowHeight(int pixels);

    // The text of an open cell editor goes into its cell, as a move of the cursor would put it there (the edit is
    // reported), and the editor closes; nothing happens when no editor is open.
    void CommitOpenEditor();
    bool EditorOpen() const { return state() == QAbstractItemView::EditingState; }

    // A fill begins: every cell, row head and row format is cleared and drawing waits until EndFill or the
    // next turn of the event loop.
    void BeginFill();
    void EndFill();

    std::function<void(int row, int column)> OnCellLeft;
    std::function<void(int row, int column)> OnCellEdited;
    // The grid was moved to a new size.
    std::function<void()> OnResized;
    // Asked before a cell editor opens: a cell it calls locked is never typed into.
    std::function<bool(int row, int column)> CellLocked;
    // Asked where a move of the cursor by the user (a key, Enter, a click, a drag) stops: row and column hold the
    // cell the move reaches and may be changed to the cell it is to stop in; fromRow and fromColumn are the cell it
    // leaves (0 when none); a cell it leaves as it is, is one a move may stop in. Home, End, Page Up, Page Down and
    // the corners (with Ctrl) stop in the cell nearest their edge that a move may stop in, sought from the edge back
    // towards the cell left. The program's own moves (SelectCell) are not asked.
    std::function<void(int& row, int& column, int fromRow, int fromColumn)> SteerCursor;
    using QTableWidget::edit;

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void commitData(QWidget* editor) override;
    void resizeEvent(QResizeEvent* event) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    // A cell restyled under its open editor is redrawn, the editor left as the user left it.
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles = QList<int>()) override;

private:
    class ListDelegate;
    struct RowFormat {
        int Highlight = 0;
        int Attribute = 0;
    };
    // The cell a move of the user's reaching target stops in, as SteerCursor decides.
    QModelIndex Steered(const QModelIndex& target) const;
    // Ctrl+Tab: the focus to the form's next (or previous) control once the edits are settled.
    void LeaveForControl(bool next);
    // Creates the missing items of every cell and gives them their column and row formats.
    void PrepareCells();
    void ApplyFormat(int row, int column);
    // The width a cell's column needs to show its text whole, as the view measures it.
    int CellWidthNeeded(int row, int column) const;
    // The width a list column needs for its open drop-down editor, the arrow included; 0 for other columns.
    int ListEditorWidth(int column) const;
    int HeaderWidthNeeded(int column) const;
    // Notes the width a cell's text needs and fits its column to its widest text.
    void NoteCellText(int row, int column);
    // Widens a column to what it needs, or narrows one the grid itself had widened back to what it still needs.
    void WidenColumn(int column);
    void RemeasureColumns();
    // Gives the row heads' column the designer's width, or the width its widest text needs.
    void WidenRowHeads();

    std::vector<GridColumnFormat> m_formats;
    std::vector<RowFormat> m_rowFormats;
    // The width each cell's text needs, by column and row, and the widest of each column.
    std::vector<std::vector<int>> m_cellWidths;
    std::vector<int> m_widthsNeeded;
    // The width each column was given by the form (its minimum), and the width the grid last fitted it to.
    std::vector<int> m_designWidths;
    std::vector<int> m_fittedWidths;
    // The width each list column's drop-down editor needs.
    std::vector<int> m_listWidths;
    // The designer's width of the row heads' column; -1 while the header sizes itself.
    int m_rowHeadWidth = -1;
    // Keeps an open cell editor as it is while a box has the focus.
    QObject* m_editorGuard;
    // Counts SelectCell; a count that changed while an editor's entry was committed ends the move leaving it.
    unsigned long m_selections = 0;
    bool m_moveEnded = false;
    int m_quiet = 0;
    // Counts restyling (row formats, cell colours): it changes no text, so it never reloads an open editor.
    int m_restyling = 0;
    bool m_filling = false;
};

}  // namespace kit
