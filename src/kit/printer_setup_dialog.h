// The printer set-up dialog: the printer (the system's printers and "Print to PDF"), the copies, the paper and
// the orientation; no page range, selection or print-to-file, which a report job has no use for.
#pragma once

#include <QDialog>
#include <array>

#include "kit/services.h"

class QComboBox;
class QRadioButton;
class QSpinBox;

namespace kit {

class PrinterSetupDialog final : public QDialog {
public:
    // Starts from the set-up given: its printer (the default when it names none or one that is gone), its copies
    // (at least 1), its paper (the printer's own when none) and its orientation.
    explicit PrinterSetupDialog(const PrinterSetup& setup, QWidget* parent = nullptr);

    // What the dialog holds now. While the printer box still shows the printer it opened on, the printer is the
    // set-up's own: an empty name stays "the default printer", whichever printer is the default today.
    PrinterSetup Choice() const;

    QComboBox* PrinterBox() const { return m_printer; }
    QSpinBox* CopiesBox() const { return m_copies; }
    QComboBox* PaperBox() const { return m_paper; }
    // 0 Portrait, 1 Landscape.
    QRadioButton* OrientationOption(int index) const { return m_orientation[static_cast<std::size_t>(index)]; }

private:
    // Fills the paper list for the chosen printer, keeping the paper chosen when the printer offers it.
    void FillPapers(const std::string& wanted);

    std::string m_givenPrinter;
    int m_givenIndex = 0;
    QComboBox* m_printer = nullptr;
    QSpinBox* m_copies = nullptr;
    QComboBox* m_paper = nullptr;
    std::array<QRadioButton*, 2> m_orientation{};
};

}  // namespace kit
