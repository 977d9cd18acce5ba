// The printer set-up dialog.
#include "kit/printer_setup_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLocale>
#include <QPageSize>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "kit/form.h"
#include "kit/qt_print_device.h"
#include "kit/qt_text.h"

namespace kit {
namespace {

constexpr int MostCopies = 999;

// The paper a printer starts with: the system printer's own, else the paper of the user's locale.
std::string DefaultPaper(const std::string& printer) {
    if (printer != PdfPrinterName) {
        const QPageSize own = QPrinterInfo::printerInfo(ToQt(printer)).defaultPageSize();
        if (own.isValid()) return FromQt(own.key());
    }
    const bool letter = QLocale().measurementSystem() == QLocale::ImperialUSSystem;
    return FromQt(QPageSize::key(letter ? QPageSize::Letter : QPageSize::A4));
}

}  // namespace

PrinterSetupDialog::PrinterSetupDialog(const PrinterSetup& setup, QWidget* parent)
    : QDialog(parent), m_givenPrinter(setup.Name) {
    setWindowTitle("Printer Setup");
    setWindowModality(Qt::ApplicationModal);

    // The kit's lists: the wheel turns only the one that has the focus.
    m_printer = new ComboBox(this);
    for (const std::string& name : SystemPrinterNames()) m_printer->addItem(ToQt(name));
    // The resolved name can differ from the given one, so its index is kept for Choice to compare.
    // A name missing from the list gives -1, which becomes the first entry.
    m_givenIndex = std::max(0, m_printer->findText(ToQt(ResolvePrinterName(setup.Name))));
    m_printer->setCurrentIndex(m_givenIndex);

    m_copies = new QSpinBox(this);
    m_copies->setRange(1, MostCopies);
    // A count outside the range is pulled in: 0 shows as 1, 5000 as 999.
    m_copies->setValue(std::clamp(setup.Copies, 1, MostCopies));

    m_paper = new ComboBox(this);
    FillPapers(setup.Paper);
    // Connected only after the first fill, so selecting the given printer above cannot call
    // FillPapers while m_paper is still unset. Later changes pass the paper now shown, which is
    // kept if the new printer offers it.
    connect(m_printer, &QComboBox::currentIndexChanged, this, [this] { FillPapers(FromQt(m_paper->currentText())); });

    auto* orientation = new QGroupBox("Orientation", this);
    auto* orientationRow = new QHBoxLayout(orientation);
    m_orientation[0] = new QRadioButton("Portrait", orientation);
    m_orientation[1] = new QRadioButton("Landscape", orientation);
    for (QRadioButton* option : m_orientation) orientationRow->addWidget(option);
    // Radio buttons under one parent exclude each other, so Choice needs to read only the first.
    m_orientation[setup.Portrait ? 0 : 1]->setChecked(true);

    auto* fields = new QFormLayout;
    fields->addRow("&Printer:", m_printer);
    fields->addRow("&Copies:", m_copies);
    fields->addRow("P&aper:", m_paper);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(orientation);
    layout->addWidget(buttons);
}

// Tries the wanted paper, then the printer's default, then the first in the list, which must
// therefore not be empty. Case is ignored but the list's own spelling is shown: a wanted "a4"
// selects "A4".
void PrinterSetupDialog::FillPapers(const std::string& wanted) {
    const std::string printer = FromQt(m_printer->currentText());
    std::vector<std::string> papers = PaperNames(printer);
    const auto offered = [&papers](const std::string& paper) {
        return std::find_if(papers.begin(), papers.end(), [&paper](const std::string& name) {
            return QString::compare(ToQt(name), ToQt(paper), Qt::CaseInsensitive) == 0;
        });
    };
    auto chosen = offered(wanted);
    if (chosen == papers.end()) chosen = offered(DefaultPaper(printer));
    // The name is settled before the box is cleared and comes from the list itself, so the exact
    // search below finds it.
    const std::string current = chosen == papers.end() ? papers.front() : *chosen;
    m_paper->clear();
    for (const std::string& paper : papers) m_paper->addItem(ToQt(paper));
    m_paper->setCurrentIndex(std::max(0, m_paper->findText(ToQt(current))));
}

PrinterSetup PrinterSetupDialog::Choice() const {
    PrinterSetup choice;
    // While the selection stands where it started, the name goes back as it was given, not as it
    // was resolved; picking another printer and then returning to the first counts as unchanged
    // too.
    choice.Name = m_printer->currentIndex() == m_givenIndex ? m_givenPrinter : FromQt(m_printer->currentText());
    choice.Copies = m_copies->value();
    choice.Paper = FromQt(m_paper->currentText());
    choice.Portrait = m_orientation[0]->isChecked();
    return choice;
}

}  // namespace kit
