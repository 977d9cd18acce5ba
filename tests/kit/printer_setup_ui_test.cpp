// How the kit sees printers and sets them up: the system's printers and their default as a test sets them, the
// fall-back to the default (and to "Print to PDF" without a usable system printer), the printer set-up dialog,
// and the page a device starts with.
#include "kit/printer_setup_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kit/qt_print_device.h"
#include "kit/qt_services.h"
#include "kit/qt_text.h"
#include "support/league_fixture.h"
#include "support/printed_pdf.h"
#include "support/qt_warnings.h"
#include "support/system_printers.h"
#include "support/wheel.h"

namespace {

// Checks the path of a printer choice: from the system's list through name resolution and the
// set-up dialog to a device and the PDF it writes. FixedSystemPrinters replaces the system's
// printers and default while it lives, so it must exist before a dialog or device is made. An
// empty printer name stands for the default throughout, and Print to PDF takes over when the
// system's default is not on offer. Finished PDFs are read back with command-line tools, so paper,
// orientation and colour are judged by the output.
std::vector<std::string> Items(const QComboBox* box) {
    std::vector<std::string> items;
    for (int i = 0; i < box->count(); ++i) items.push_back(kit::FromQt(box->itemText(i)));
    return items;
}

// Adds nothing to the league fixture, which supplies the data folder and the scripted services
// used for file questions.
class PrinterSetupTest : public LeagueTest {};

TEST_F(PrinterSetupTest, TheDefaultIsTheSystemsWhileItIsOfferedElsePrintToPdf) {
    struct Case {
        std::vector<std::string> system;
        std::string systemDefault;
        std::string expectedDefault;
    };
    // The system's default counts only if it is in the system's own list. With Office Laser
    // offered and Back Room Inkjet named as default, the result is Print to PDF, not the first
    // printer in the list.
    const Case cases[] = {
        {{}, "", kit::PdfPrinterName},
        // The system names a default printer that cannot be reached.
        {{}, "Ghost Printer", kit::PdfPrinterName},
        {{"Office Laser"}, "Back Room Inkjet", kit::PdfPrinterName},
        {{"Office Laser", "Back Room Inkjet"}, "", kit::PdfPrinterName},
        {{"Office Laser", "Back Room Inkjet"}, "Back Room Inkjet", "Back Room Inkjet"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.systemDefault);
        FixedSystemPrinters printers(c.system, c.systemDefault);
        std::vector<std::string> offered = c.system;
        // Print to PDF is offered after the system's printers, in every row and even when there
        // are none.
        offered.push_back(kit::PdfPrinterName);
        EXPECT_EQ(kit::SystemPrinterNames(), offered);
        EXPECT_EQ(kit::DefaultPrinter(), c.expectedDefault);
        kit::QtServices qt;
        EXPECT_EQ(qt.DefaultPrinterName(), c.expectedDefault);
        EXPECT_EQ(qt.InstalledPrinters(), offered);
        // The default, and any printer that is gone, attach as the default.
        for (const std::string& name : {std::string(), std::string("Gone Laser"), c.systemDefault}) {
            auto device = qt.AttachPrinter(name);
            ASSERT_NE(device, nullptr) << name;
            EXPECT_EQ(device->Name(), c.expectedDefault) << name;
        }
        auto pdf = qt.AttachPrinter(kit::PdfPrinterName);
        ASSERT_NE(pdf, nullptr);
        EXPECT_EQ(pdf->Name(), kit::PdfPrinterName);
        // A printer that is on offer keeps its name; only unknown or empty names are replaced.
        for (const std::string& name : c.system) EXPECT_EQ(kit::ResolvePrinterName(name), name);
    }
}

TEST_F(PrinterSetupTest, WithoutAUsableSystemPrinterTheDefaultPrintsToPdfAfterAskingForItsFile) {
    FixedSystemPrinters printers({}, "Ghost Printer");
    auto device = kit::QtServices().AttachPrinter("");
    ASSERT_NE(device, nullptr);
    // The answer must be ready before BeginJob, which is where the device asks for the file.
    services.ExpectFile(DataFile("default.pdf"));
    ASSERT_TRUE(device->BeginJob());
    EXPECT_TRUE(device->PrintText("PRINTED BY DEFAULT"));
    EXPECT_TRUE(device->NewLine());
    EXPECT_TRUE(device->EndJob());
    // Proves that the file question was really asked, not only that a file turned up.
    EXPECT_TRUE(services.AllUsed());
    // Read only after EndJob, when the PDF is complete.
    const std::vector<std::string> pages = PdfPages(DataFile("default.pdf"));
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(PageLines(pages[0]).at(0), "PRINTED BY DEFAULT");
}

TEST_F(PrinterSetupTest, ASystemPrinterThatCannotStartAJobFailsWithoutCountingAsACancel) {
    // Offered by the system, unknown to the print system behind it: the job cannot start.
    FixedSystemPrinters printers({"Office Laser"}, "Office Laser");
    auto device = kit::QtServices().AttachPrinter("");
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->Name(), "Office Laser");
    EXPECT_FALSE(device->BeginJob());
    // Failure and cancel both make BeginJob return false; JobCancelled is what lets a caller tell
    // an error from a user's decision.
    EXPECT_FALSE(device->JobCancelled());
    // Without a running job, printing reports failure.
    EXPECT_FALSE(device->PrintText("nothing"));

    // A cancelled PDF file is a cancel.
    kit::QtPrintDevice pdf(kit::PdfPrinterName);
    // An empty path is the answer of a user who dismissed the file dialog.
    services.ExpectFile("");
    EXPECT_FALSE(pdf.BeginJob());
    EXPECT_TRUE(pdf.JobCancelled());
}

TEST_F(PrinterSetupTest, TheDialogOffersPrinterCopiesPaperAndOrientationAndGivesWhatWasChosen) {
    FixedSystemPrinters printers({"Office Laser", "Back Room Inkjet"}, "Back Room Inkjet");
    // A printer that is gone opens on the default.
    kit::PrinterSetupDialog dialog({"Gone Laser", 0, "", true});
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Printer Setup");
    EXPECT_EQ(Items(dialog.PrinterBox()),
              (std::vector<std::string>{"Office Laser", "Back Room Inkjet", kit::PdfPrinterName}));
    EXPECT_EQ(dialog.PrinterBox()->currentText().toStdString(), "Back Room Inkjet");
    EXPECT_EQ(dialog.CopiesBox()->value(), 1);
    EXPECT_TRUE(dialog.OrientationOption(0)->isChecked());
    // No page range, selection or print-to-file.
    EXPECT_TRUE(dialog.findChildren<QCheckBox*>().isEmpty());
    // The two lists are printer and paper, and the two radio buttons are portrait (0) and
    // landscape (1), so a new control of these kinds has to be added to the counts.
    EXPECT_EQ(dialog.findChildren<QComboBox*>().size(), 2);
    EXPECT_EQ(dialog.findChildren<QRadioButton*>().size(), 2);

    // Index 2 is Print to PDF, after the two system printers. The papers are read after this
    // change, so they are the ones offered for that printer.
    dialog.PrinterBox()->setCurrentIndex(2);
    const std::vector<std::string> papers = Items(dialog.PaperBox());
    for (const char* paper : {"A4", "Letter", "Legal"})
        EXPECT_NE(std::find(papers.begin(), papers.end(), paper), papers.end()) << paper;
    dialog.PaperBox()->setCurrentIndex(dialog.PaperBox()->findText("Legal"));
    dialog.CopiesBox()->setValue(3);
    dialog.OrientationOption(1)->click();
    const kit::PrinterSetup chosen = dialog.Choice();
    EXPECT_EQ(chosen.Name, kit::PdfPrinterName);
    EXPECT_EQ(chosen.Copies, 3);
    EXPECT_EQ(chosen.Paper, "Legal");
    EXPECT_FALSE(chosen.Portrait);

    // It opens on a set-up as it was chosen.
    kit::PrinterSetupDialog again(chosen);
    EXPECT_EQ(again.PrinterBox()->currentText().toStdString(), kit::PdfPrinterName);
    EXPECT_EQ(again.PaperBox()->currentText().toStdString(), "Legal");
    EXPECT_EQ(again.CopiesBox()->value(), 3);
    EXPECT_TRUE(again.OrientationOption(1)->isChecked());
}

// A turn of the wheel over a list that does not have the focus changes neither the printer nor the paper.
TEST_F(PrinterSetupTest, TheWheelOverAListWithoutTheFocusChangesNothing) {
    FixedSystemPrinters printers({"Office Laser", "Back Room Inkjet"}, "Office Laser");
    kit::PrinterSetupDialog dialog({"", 1, "", true});
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    // Puts the focus on a control that is neither of the two lists, so that both are turned
    // without having it.
    dialog.CopiesBox()->setFocus();
    ASSERT_TRUE(dialog.CopiesBox()->hasFocus());
    const kit::PrinterSetup before = dialog.Choice();
    for (QComboBox* list : {dialog.PrinterBox(), dialog.PaperBox()}) {
        // Both directions are tried because a list standing at one end could not move that way
        // anyway: Office Laser is the first entry, so turning up would prove nothing for the
        // printers.
        for (bool down : {true, false}) TurnWheelOver(list, down);
        EXPECT_EQ(dialog.Choice().Name, before.Name);
        EXPECT_EQ(dialog.Choice().Paper, before.Paper);
        // The wheel must not pull the focus to the list either, or the next turn would change it.
        EXPECT_TRUE(dialog.CopiesBox()->hasFocus());
    }
    // With the focus, the printer list turns.
    dialog.PrinterBox()->setFocus();
    // The same turn now moves from the first printer to the second, which shows that the wheel
    // helper really works and the checks above were not passing idly.
    TurnWheelOver(dialog.PrinterBox(), true);
    EXPECT_EQ(dialog.PrinterBox()->currentText().toStdString(), "Back Room Inkjet");
}

// An empty name is "the default printer": OK without a change of printer keeps it so, instead of naming the printer
// that happens to be the default today; choosing a printer names it.
TEST_F(PrinterSetupTest, OkWithoutAChangeOfPrinterKeepsTheDefaultPrinterTheDefault) {
    struct Case {
        std::vector<std::string> system;
        std::string systemDefault;
    };
    // One row has a reachable system default, the other has no printers at all, where the default
    // shown is Print to PDF. The name must stay empty in both.
    const Case cases[] = {{{"Office Laser", "Back Room Inkjet"}, "Back Room Inkjet"}, {{}, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.systemDefault);
        FixedSystemPrinters printers(c.system, c.systemDefault);
        kit::PrinterSetupDialog dialog({"", 1, "", true});
        // The box shows the actual printer behind the empty name, so what is displayed and what
        // Choice returns differ here.
        EXPECT_EQ(dialog.PrinterBox()->currentText().toStdString(), kit::DefaultPrinter());
        // Changing everything but the printer must not turn the empty name into a fixed one.
        dialog.CopiesBox()->setValue(2);
        dialog.PaperBox()->setCurrentIndex(dialog.PaperBox()->findText("Legal"));
        dialog.OrientationOption(1)->click();
        kit::PrinterSetup chosen = dialog.Choice();
        EXPECT_EQ(chosen.Name, "");
        EXPECT_EQ(chosen.Copies, 2);
        EXPECT_EQ(chosen.Paper, "Legal");
        EXPECT_FALSE(chosen.Portrait);

        // Through the services: OK with nothing changed.
        kit::PrinterSetup setup{"", 1, "", true};
        // PrinterDialog blocks until its dialog closes, so the click on OK is queued first and
        // runs inside the dialog's event loop, where the dialog is the active modal widget.
        QTimer::singleShot(0, [] {
            auto* shown = dynamic_cast<kit::PrinterSetupDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(shown, nullptr);
            shown->accept();
        });
        EXPECT_TRUE(kit::QtServices().PrinterDialog(setup));
        EXPECT_EQ(setup.Name, "");
    }
    // Another printer chosen is named; a named printer stays named.
    FixedSystemPrinters printers({"Office Laser", "Back Room Inkjet"}, "Back Room Inkjet");
    kit::PrinterSetupDialog fromDefault({"", 1, "", true});
    fromDefault.PrinterBox()->setCurrentIndex(fromDefault.PrinterBox()->findText("Office Laser"));
    EXPECT_EQ(fromDefault.Choice().Name, "Office Laser");
    // Starts from an explicit name that is not the default, and that name must come back although
    // nothing was touched.
    kit::PrinterSetupDialog named({"Office Laser", 1, "", true});
    EXPECT_EQ(named.Choice().Name, "Office Laser");
    named.PrinterBox()->setCurrentIndex(named.PrinterBox()->findText(kit::PdfPrinterName));
    EXPECT_EQ(named.Choice().Name, kit::PdfPrinterName);
}

TEST_F(PrinterSetupTest, TheServicesPrinterDialogTakesOkAndKeepsTheSetUpOnCancel) {
    FixedSystemPrinters printers({}, "");
    kit::QtServices qt;
    // Passed by reference below: the dialog starts from these values and writes its result into
    // the same object on OK.
    kit::PrinterSetup setup{kit::PdfPrinterName, 2, "A4", true};
    QTimer::singleShot(0, [] {
        auto* dialog = dynamic_cast<kit::PrinterSetupDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->reject();
    });
    EXPECT_FALSE(qt.PrinterDialog(setup));
    // After a cancel the caller's set-up is unchanged, so the second dialog starts from the same
    // values.
    EXPECT_EQ(setup.Paper, "A4");
    EXPECT_EQ(setup.Copies, 2);

    QTimer::singleShot(0, [] {
        auto* dialog = dynamic_cast<kit::PrinterSetupDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // The second dialog must open with the copies from the kept set-up, not with a default of
        // 1.
        EXPECT_EQ(dialog->CopiesBox()->value(), 2);
        dialog->PaperBox()->setCurrentIndex(dialog->PaperBox()->findText("Letter"));
        dialog->OrientationOption(1)->click();
        dialog->accept();
    });
    EXPECT_TRUE(qt.PrinterDialog(setup));
    EXPECT_EQ(setup.Name, kit::PdfPrinterName);
    EXPECT_EQ(setup.Paper, "Letter");
    EXPECT_FALSE(setup.Portrait);
}

// pdfinfo's page size in points, rounded.
std::pair<long, long> PdfPageSize(const std::string& path) {
    // The tool's error output is dropped; if it cannot read the file, the label is not found and
    // the size becomes {0, 0}, which matches no expected page.
    const std::string info = CommandOutput("pdfinfo " + Quoted(path) + " 2>/dev/null");
    const std::size_t at = info.find("Page size:");
    if (at == std::string::npos) return {0, 0};
    double width = 0;
    double height = 0;
    // Both numbers must be read. A blank in the format accepts any run of blanks, so the padding
    // after the label does not matter.
    if (std::sscanf(info.c_str() + at, "Page size: %lf x %lf", &width, &height) != 2) return {0, 0};
    // A page given as 595.28 x 841.89 becomes {595, 842}, which allows an exact comparison with
    // whole points.
    return {std::lround(width), std::lround(height)};
}

TEST_F(PrinterSetupTest, ADevicePrintsOnThePaperAndInTheOrientationItIsGiven) {
    struct Case {
        std::string paper;
        int portrait;
        long width;
        long height;
    };
    // Sizes are in points, 72 to the inch: Letter is 8.5 by 11 inches, so 612 by 792, and
    // landscape swaps the two. Legal, 14 inches long, gives 1008 by 612 on its side.
    const Case cases[] = {
        {"Letter", 1, 612, 792}, {"Letter", 0, 792, 612}, {"A4", 1, 595, 842}, {"Legal", 0, 1008, 612}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.paper + (c.portrait ? " portrait" : " landscape"));
        kit::QtPrintDevice device(kit::PdfPrinterName);
        device.SetPaper(c.paper);
        device.SetOrientation(c.portrait != 0);
        // The device measures in dots. At 1200 dots per inch a point is 16.67 dots, so a Letter
        // width of 10200 dots comes back to 612 points.
        const double dotsPerPoint = device.Printer().resolution() / 72.0;
        EXPECT_NEAR(device.PaperWidth() / dotsPerPoint, c.width, 1.0);
        EXPECT_NEAR(device.PaperHeight() / dotsPerPoint, c.height, 1.0);
        // Paper and orientation are both in the name, as in Letter1.pdf and Letter0.pdf, so the
        // two Letter rows do not write over each other.
        const std::string file = DataFile(c.paper + std::to_string(c.portrait) + ".pdf");
        // With the file given beforehand the device has no need to ask for one, so no answer is
        // scripted here.
        device.SetPdfFile(file);
        ASSERT_TRUE(device.BeginJob());
        EXPECT_TRUE(device.PrintText("PAGE"));
        EXPECT_TRUE(device.EndJob());
        EXPECT_EQ(PdfPageSize(file), std::make_pair(c.width, c.height));
    }
}

TEST_F(PrinterSetupTest, ColourModeSetDuringAJobGreysLaterPicturesWithoutAQtWarning) {
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(QColor(200, 30, 30));
    ASSERT_TRUE(picture.save(QString::fromStdString(DataFile("red.bmp")), "BMP"));
    // Collects from before the device is made, so warnings from its set-up count as well as those
    // during the job.
    QtWarnings warnings;
    kit::QtPrintDevice device(kit::PdfPrinterName);
    device.SetPdfFile(DataFile("modes.pdf"));
    // Mode 2 leaves pictures in colour; mode 1, set further down, turns them grey.
    device.SetColourMode(2);
    ASSERT_TRUE(device.BeginJob());
    EXPECT_TRUE(device.DrawImage(DataFile("red.bmp"), 10, 10, 410, 210));
    // Both settings are changed while the job is running, a time when Qt's own printer class
    // refuses some changes with a warning. The device has to take them without causing one.
    device.SetColourMode(1);
    device.SetOrientation(false);
    // The second picture goes on a new page, so each page holds one picture drawn under one mode.
    EXPECT_TRUE(device.NewPage());
    EXPECT_TRUE(device.DrawImage(DataFile("red.bmp"), 10, 10, 410, 210));
    EXPECT_TRUE(device.EndJob());
    EXPECT_EQ(warnings.Messages(), std::vector<std::string>{});
    // One picture per page must be found before the two are extracted and compared.
    ASSERT_EQ(PdfImageRows(DataFile("modes.pdf")).size(), 2u);
    // The pictures as printed: red on the first page, grey on the second.
    CommandOutput("pdfimages -png " + Quoted(DataFile("modes.pdf")) + " " + Quoted(DataFile("printed")));
    // pdfimages numbers its output from 000 in the order of the pages, so 000 is the colour
    // picture and 001 the grey one.
    const QImage first(QString::fromStdString(DataFile("printed-000.png")));
    const QImage second(QString::fromStdString(DataFile("printed-001.png")));
    ASSERT_FALSE(first.isNull());
    ASSERT_FALSE(second.isNull());
    // The middle of the 40 by 20 picture, away from the edges.
    const QColor red = first.pixelColor(20, 10);
    const QColor grey = second.pixelColor(20, 10);
    // The source colour is 200, 30, 30, so red exceeds green by 170; a margin of 100 leaves room
    // for small changes on the way through the PDF.
    EXPECT_GT(red.red(), red.green() + 100);
    // Grey means equal parts of red, green and blue, whatever the brightness, so no particular
    // shade is demanded.
    EXPECT_EQ(grey.red(), grey.green());
    EXPECT_EQ(grey.green(), grey.blue());
}

}  // namespace
