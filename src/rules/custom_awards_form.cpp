// CUSTAWARDSFORM, the customised special awards.
#include "rules/custom_awards_form.h"

#include <QLabel>
#include <QPushButton>
#include <cmath>

#include "base/trace.h"
#include "kit/font_string.h"
#include "kit/grid.h"
#include "kit/window_helpers.h"
#include "store/league.h"

// Lets the user edit the customised awards in a grid and writes them to the league only on OK.
// Opening sizes and formats the grid, then fills it row by row with texts from the custom awards
// functions. While the form is open the grid itself holds the entries; each change notification
// passes its whole row through the shared correction and puts the numbers back. OK collects the
// rows in grid order for StoreCustomAwards, while Cancel and the close box leave the league's
// awards untouched.
CustomAwardsForm::CustomAwardsForm(QWidget* owner, int user)
    : kit::Form(owner, "CUSTOMIZED SPECIAL INDIVIDUAL AWARDS SETUP", 525, 466, user) {
    setObjectName("FORM_SCOREWARDEN_CUSTAWARDSFORM_CLASS");
}

void CustomAwardsForm::CreateControls() {
    SetHelpMenu(HelpContextId);
    m_grid = AddGrid("r20/c4/e2/t2", {8, 8, 500, 360});
    m_note = AddLabel("Label1", {64, 384, 440, 74}, {}, kit::AlignCentre | kit::Bordered);
    kit::ApplyFont(m_note, "Segoe UI,-12,0,0,0,400,0,0,0,0,3,2,1,34");
    m_buttons[0] = AddButton("OK", {8, 392, 50, 24}, [this] { OnCustomAwardsButton(0); });
    m_buttons[1] = AddButton("Cancel", {8, 424, 50, 24}, [this] { OnCustomAwardsButton(1); });
    // Both notifications lead to the same handler, so a row is corrected after an edit and again
    // when a cell is left.
    m_grid->OnCellEdited = [this](int row, int column) { OnCustomAwardsGridChange(row, column); };
    m_grid->OnCellLeft = [this](int row, int column) { OnCustomAwardsGridChange(row, column); };
}

int CustomAwardsForm::InitCustomAwardsForm() {
    WriteTraceLine("InitCustomAwardsForm");
    m_grid->BeginFill();
    // The set-up goes first because it gives the grid the rows and columns the loop below writes
    // to.
    SetupCustomAwardsGrid();
    for (int row = 1; row <= CustomAwardRows; ++row) {
        const CustomAwardRowTexts texts = CustomAwardRowAtOpening(row);
        m_grid->SetCell(row, 1, texts.Type);
        m_grid->SetCell(row, 2, texts.MaxAverage);
        m_grid->SetCell(row, 3, texts.MinPins);
        m_grid->SetCell(row, 4, texts.MaxPins);
    }
    m_grid->EndFill();
    return 0;
}

void CustomAwardsForm::SetupCustomAwardsGrid() {
    WriteTraceLine("SetupCustomAwardsGrid");
    m_typeList = BuildCustomAwardTypeList();
    m_grid->Redimension(CustomAwardRows, 4);
    for (int row = 1; row <= CustomAwardRows; row += 2) m_grid->SetRowFormat(row, -1);
    for (int column = 1; column <= 4; ++column) m_grid->SetCell(0, column, CustomAwardHeader(column));
    // Column widths follow the grid's font: if "N" is 10 wide, the unit is 12, the type column 120
    // and each number column 84.
    const int unit = static_cast<int>(std::lround(1.2 * MeasureTextWidth("N", m_grid->font())));
    m_grid->SetColumnWidth(1, 10 * unit);
    for (int column = 2; column <= 4; ++column) m_grid->SetColumnWidth(column, 7 * unit);
    // The entries must be the same strings that opening and storing use, since an award type is
    // recognised by comparing the cell's text with "Game" and "None".
    m_grid->SetColumnList(1, m_typeList[0] + "," + m_typeList[1] + "," + m_typeList[2]);
    for (int column = 2; column <= 4; ++column) {
        kit::GridColumnFormat format;
        format.Alignment = kit::GridAlignRight;
        format.Locked = false;
        m_grid->SetColumnFormat(column, format);
    }
    SetText(ControlId(m_note), CustomAwardsNoteText());
}

// The cells are given in the field order of CustomAwardRowTexts; swapping grid columns means
// changing this order too.
CustomAwardRowTexts CustomAwardsForm::RowTexts(int row) const {
    return {m_grid->Cell(row, 1), m_grid->Cell(row, 2), m_grid->Cell(row, 3), m_grid->Cell(row, 4)};
}

void CustomAwardsForm::OnCustomAwardsGridChange(int row, int column) {
    WriteTraceLine("OnCustomAwardsGridChange");
    if (row < 1 || row > m_grid->Rows()) return;
    // The entry is kept before the correction overwrites the cell. With a maximum score of 300, an
    // average of 350 turns into 0 while CustomAwardNumberText still gives 350, so the cursor
    // returns; 180.6 gives 180 both ways and the cursor is left alone.
    const std::string entered = m_grid->Cell(row, column);
    ValidateCustomAwardRow(row);
    // A number a limit corrected is refused: the cursor goes back to it, so that what the user types next replaces it.
    if (column >= 2 && m_grid->Cell(row, column) != CustomAwardNumberText(entered)) m_grid->SelectCell(row, column);
}

// Takes the whole row, because a change of type alters the limits of the numbers beside it. The
// type cell is not written back, as the correction leaves it unchanged.
void CustomAwardsForm::ValidateCustomAwardRow(int row) {
    CustomAwardRowTexts texts = RowTexts(row);
    ::ValidateCustomAwardRow(texts);
    m_grid->SetCell(row, 2, texts.MaxAverage);
    m_grid->SetCell(row, 3, texts.MinPins);
    m_grid->SetCell(row, 4, texts.MaxPins);
}

void CustomAwardsForm::OnCustomAwardsButton(int index) {
    WriteTraceLine("OnCustomAwardsButton");
    if (index == 0) {
        std::vector<CustomAwardRowTexts> rows;
        // Grid row 1 becomes element 0, the offset StoreCustomAwards expects. Rows of type "None"
        // are passed along too and dropped there.
        for (int row = 1; row <= m_grid->Rows(); ++row) rows.push_back(RowTexts(row));
        StoreCustomAwards(rows);
    }
    CloseForm(0);
}

void CustomAwardsForm::OnCustomAwardsClose() {
    WriteTraceLine("OnCustomAwardsClose");
    // The close box takes the Cancel path, so unsaved entries are discarded.
    OnCustomAwardsButton(1);
}

void CustomAwardsForm::OnCustomAwardsCommand(int command) {
    WriteTraceLine("OnCustomAwardsCommand");
    kit::Form::OnMenuCommand(command);
}

int ShowCustomAwardsForm(QWidget* owner, int modal, int userValue) {
    WriteTraceLine("ShowCustomAwardsForm");
    return kit::ShowForm<CustomAwardsForm>(owner, modal, userValue);
}
