// The Qt print device printing to real PDF files, read back with poppler's tools: page geometry before the job,
// Courier-compatible character sizes, text lines and pages as laid out, Windows-1252 text, pictures, and the
// PDF printer's file dialog.
#include "kit/qt_print_device.h"

#include <QColor>
#include <QImage>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "store/league.h"
#include "store/league_file_path.h"
#include "support/league_fixture.h"
#include "support/printed_pdf.h"

namespace {

// Adds a shortcut that builds a PDF device with its file already set, so that BeginJob has no file
// to ask for. The tests of the file dialog construct the device directly instead.
class QtPrintDeviceTest : public LeagueTest {
protected:
    // A PDF device writing to the data folder without asking.
    std::unique_ptr<kit::QtPrintDevice> PdfDevice(const std::string& file) {
        auto device = std::make_unique<kit::QtPrintDevice>(kit::PdfPrinterName);
        device->SetPdfFile(DataFile(file));
        return device;
    }
};

TEST_F(QtPrintDeviceTest, GeometryIsKnownBeforeTheJobAndFollowsTheOrientation) {
    kit::QtPrintDevice device(kit::PdfPrinterName);
    ASSERT_TRUE(device.IsValid());
    const int resolution = device.Printer().resolution();
    // No orientation has been set and no job begun: the sizes are those of an upright page.
    const int width = device.PaperWidth();
    const int height = device.PaperHeight();
    ASSERT_GT(width, 0);
    EXPECT_GT(height, width);
    // A quarter-inch unprintable strip on every side of a PDF page.
    const kit::PageMargins margins = device.UnprintableMargins();
    // The resolution is in dots per inch, so at 1200 dots a quarter inch is 300 units; one unit
    // either way allows for rounding.
    for (int margin : {margins.Left, margins.Right, margins.Top, margins.Bottom})
        EXPECT_NEAR(margin, resolution / 4, 1);

    // False turns the page to landscape, which swaps width and height; true turns it back to
    // portrait.
    device.SetOrientation(false);
    EXPECT_EQ(device.PaperWidth(), height);
    EXPECT_EQ(device.PaperHeight(), width);
    device.SetOrientation(true);
    EXPECT_EQ(device.PaperWidth(), width);
}

TEST_F(QtPrintDeviceTest, CourierNewHasCourierCharacterWidthsAndLinesOfItsHeight) {
    kit::QtPrintDevice device(kit::PdfPrinterName);
    // A point is 1/72 inch. At 1200 dots per inch that is 16.67 units, so a 10-point character is
    // 0.6 * 10 * 16.67 = 100 units wide.
    const double dotsPerPoint = device.Printer().resolution() / 72.0;
    for (int points : {6, 8, 10, 11, 12, 15}) {
        device.SelectFont("Courier New", points, false);
        // Courier's characters are six tenths of the point size wide.
        EXPECT_NEAR(device.CharacterWidth(), 0.6 * points * dotsPerPoint, 1.0) << points;
        EXPECT_GT(device.CharacterHeight(), points * dotsPerPoint) << points;
        // Bold must keep the width of the regular face, or columns that mix the two would not line
        // up.
        device.SelectFont("Courier New", points, true);
        EXPECT_NEAR(device.CharacterWidth(), 0.6 * points * dotsPerPoint, 1.0) << points << " bold";
    }
}

TEST_F(QtPrintDeviceTest, TextLinesAndPagesReadBackAsPrinted) {
    auto device = PdfDevice("lines.pdf");
    device->SelectFont("Courier New", 11, false);
    // Eighty columns of 11-point Courier fit the printable width of a portrait page.
    const kit::PageMargins margins = device->UnprintableMargins();
    const int printable = device->PaperWidth() - margins.Left - margins.Right;
    // 80 characters of 0.6 * 11 points take 528 points, about 7.3 inches. The limit is the paper
    // width less both side margins.
    ASSERT_LE(80 * device->CharacterWidth(), printable);

    std::string eighty;
    for (int i = 0; i < 8; ++i) eighty += "1234567890";
    ASSERT_TRUE(device->BeginJob());
    EXPECT_EQ(device->CurrentX(), 0);
    EXPECT_EQ(device->CurrentY(), 0);
    // The trailing space counts: the position moves by ten characters, and the next text continues
    // on the same line.
    EXPECT_TRUE(device->PrintText("STANDINGS "));
    // Within a unit a character of the rounded character width.
    EXPECT_NEAR(device->CurrentX(), 10 * device->CharacterWidth(), 10);
    EXPECT_TRUE(device->PrintText("Week 4"));
    EXPECT_TRUE(device->NewLine());
    EXPECT_EQ(device->CurrentX(), 0);
    // Y grows down the page, by one character height for each line.
    EXPECT_EQ(device->CurrentY(), device->CharacterHeight());
    EXPECT_TRUE(device->PrintText(eighty));
    EXPECT_TRUE(device->NewLine());
    EXPECT_TRUE(device->PrintText("Caf\xE9 \x80 5"));  // Windows-1252: e acute and the euro sign
    EXPECT_TRUE(device->NewLine());
    EXPECT_TRUE(device->NewPage());
    EXPECT_EQ(device->CurrentY(), 0);
    // The font may change in the middle of a job; the text already printed keeps its own.
    device->SelectFont("Courier New", 10, true);
    EXPECT_TRUE(device->PrintText("Second page"));
    EXPECT_TRUE(device->NewLine());
    // The job has to end before the file is read back, since the PDF is completed only then.
    EXPECT_TRUE(device->EndJob());

    const std::vector<std::string> pages = PdfPages(DataFile("lines.pdf"));
    ASSERT_EQ(pages.size(), 2u);
    const std::vector<std::string> first = PageLines(pages[0]);
    ASSERT_GE(first.size(), 3u);
    EXPECT_EQ(first[0], "STANDINGS Week 4");
    EXPECT_EQ(first[1], eighty);
    // The tools give UTF-8: the single byte E9 comes back as C3 A9, and 80 as E2 82 AC.
    EXPECT_EQ(first[2], "Caf\xC3\xA9 \xE2\x82\xAC 5");
    EXPECT_EQ(PageLines(pages[1]).at(0), "Second page");
    // Courier New is asked for, but the font embedded is Liberation Mono, which has the same
    // character widths.
    EXPECT_NE(PdfFonts(DataFile("lines.pdf")).find("LiberationMono"), std::string::npos);
}

TEST_F(QtPrintDeviceTest, LineEndsInsideATextStartNewLinesAndTheTextWidthIsThatOfItsCharacters) {
    auto device = PdfDevice("breaks.pdf");
    device->SelectFont("Courier New", 10, false);
    EXPECT_NEAR(device->TextWidth("1234567890"), 10 * device->CharacterWidth(), 10);
    EXPECT_EQ(device->TextWidth(""), 0);
    ASSERT_TRUE(device->BeginJob());
    // A carriage return with a line feed is one break, and either alone is one too. The text has
    // three breaks, so Y is three lines down and X stands after the five characters of "Games".
    EXPECT_TRUE(device->PrintText("RESET ARE:\r\nHigh Game, \nTotal Pins, \rGames"));
    EXPECT_EQ(device->CurrentY(), 3 * device->CharacterHeight());
    EXPECT_NEAR(device->CurrentX(), 5 * device->CharacterWidth(), 10);
    EXPECT_TRUE(device->NewLine());
    EXPECT_TRUE(device->PrintText("next"));
    EXPECT_TRUE(device->EndJob());
    const std::vector<std::string> lines = PageLines(PdfPages(DataFile("breaks.pdf")).at(0));
    // The spaces before the breaks do not appear in the lines read back.
    EXPECT_EQ(lines, (std::vector<std::string>{"RESET ARE:", "High Game,", "Total Pins,", "Games", "next"}));
}

TEST_F(QtPrintDeviceTest, PicturesAreStretchedIntoTheirRectangles) {
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(QColor(200, 30, 30));
    ASSERT_TRUE(picture.save(QString::fromStdString(DataFile("picture.bmp")), "BMP"));

    auto device = PdfDevice("picture.pdf");
    device->SetOrientation(false);
    device->SetColourMode(2);
    ASSERT_TRUE(device->BeginJob());
    EXPECT_TRUE(device->DrawImage(DataFile("picture.bmp"), 10, 10, 2000, 1000));
    // A file that cannot be found gives false but leaves the job running: the next page still
    // prints.
    EXPECT_FALSE(device->DrawImage(DataFile("missing.bmp"), 10, 10, 2000, 1000));
    EXPECT_TRUE(device->NewPage());
    EXPECT_TRUE(device->DrawImage(DataFile("picture.bmp"), 10, 10, 50, 30));
    EXPECT_TRUE(device->EndJob());

    const std::vector<std::string> images = PdfImageRows(DataFile("picture.pdf"));
    // Two pictures, one for each successful DrawImage; the missing file added none.
    ASSERT_EQ(images.size(), 2u);
    // page, number, type, width, height
    const std::vector<std::string> first = Words(images[0]);
    const std::vector<std::string> second = Words(images[1]);
    ASSERT_GE(first.size(), 5u);
    ASSERT_GE(second.size(), 5u);
    EXPECT_EQ(first[0], "1");
    EXPECT_EQ(second[0], "2");
    // The picture is embedded with its own 40 by 20 pixels; the 2000 by 1000 rectangle only scales
    // it on the page.
    EXPECT_EQ(first[3], "40");
    EXPECT_EQ(first[4], "20");
}

TEST_F(QtPrintDeviceTest, PdfPrinterAsksForItsFileWithTheLeagueNameAndCancelStartsNoJob) {
    program.LeagueFileName = "Tuesday";
    kit::QtPrintDevice device(kit::PdfPrinterName);
    // An empty name scripts a cancelled dialog.
    services.ExpectFile("");
    EXPECT_FALSE(device.BeginJob());
    EXPECT_FALSE(device.PrintText("nothing"));
    ASSERT_EQ(services.FileRequests.size(), 1u);
    EXPECT_EQ(services.FileRequests[0].FileName, program.DataPath + "Tuesday.pdf");
    EXPECT_EQ(services.FileRequests[0].InitialFolder, program.DataPath);
    EXPECT_TRUE(services.FileRequests[0].PromptOverwrite);
    // Cancelling must leave no file behind, not even an empty one.
    EXPECT_TRUE(std::filesystem::is_empty(std::filesystem::path(program.DataPath)));

    // With the marker in place of a league name, the dialog suggests no file name.
    program.LeagueFileName = NoLeagueMarker;
    services.ExpectFile(DataFile("chosen.pdf"));
    ASSERT_TRUE(device.BeginJob());
    EXPECT_EQ(services.FileRequests[1].FileName, "");
    EXPECT_TRUE(device.PrintText("chosen"));
    EXPECT_TRUE(device.EndJob());
    // The job is already over, so a second end reports false.
    EXPECT_FALSE(device.EndJob());
    EXPECT_EQ(PageLines(PdfPages(DataFile("chosen.pdf")).at(0)).at(0), "chosen");
}

// The folder and file the dialog suggests come from the suggestion the program gives the kit; without one it
// suggests neither.
TEST_F(QtPrintDeviceTest, PdfPrinterSuggestsWhatItIsGivenOrNothing) {
    kit::SetPdfFileSuggestion([](std::string& folder, std::string& fileName) {
        folder = "/leagues/";
        fileName = "/leagues/Monday.pdf";
    });
    kit::QtPrintDevice device(kit::PdfPrinterName);
    services.ExpectFile("");
    EXPECT_FALSE(device.BeginJob());
    // Without a suggestion both the folder and the file name reach the dialog empty.
    kit::SetPdfFileSuggestion(nullptr);
    services.ExpectFile("");
    EXPECT_FALSE(device.BeginJob());
    // The suggestion belongs to the kit, not to the device, so it would outlast this test. It is
    // set back before the ASSERT below, which could leave the test early.
    kit::SetPdfFileSuggestion(SuggestPdfFile);
    ASSERT_EQ(services.FileRequests.size(), 2u);
    EXPECT_EQ(services.FileRequests[0].InitialFolder, "/leagues/");
    EXPECT_EQ(services.FileRequests[0].FileName, "/leagues/Monday.pdf");
    EXPECT_EQ(services.FileRequests[1].InitialFolder, "");
    EXPECT_EQ(services.FileRequests[1].FileName, "");
}

TEST_F(QtPrintDeviceTest, AnUnknownPrinterIsTheDefaultPrinter) {
    kit::QtPrintDevice device("No Such Printer Anywhere");
    EXPECT_TRUE(device.IsValid());
    // The device takes the name of the printer it fell back to, not the name it was asked for.
    EXPECT_EQ(device.Name(), kit::DefaultPrinter());
}

}  // namespace
