// The kit's chart: each kind drawn offscreen, saved as PNG and JPEG and read back, its colours in both modes,
// printed through a recording print device and copied to the clipboard.
#include "kit/chart.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QWidget>
#include <filesystem>

#include <gtest/gtest.h>

#include "reports/graph_print_device.h"
#include "support/league_fixture.h"

namespace {

kit::ChartData BarData(bool colour = true) {
    return {kit::ChartKind::Bar,
            {210, 190, 185, 150},
            {"ALLEYCATS           ", "BOWLERS", "STRIKERS", "BOWLERS"},
            "FRIDAY MIXED  12-17-2026",
            "Current Average - Team | Session 1 of 1 - Week 10 of 30 | Points 1 - 4",
            "",
            "",
            colour};
}

kit::ChartData HighLowData(bool colour = true) {
    return {kit::ChartKind::HighLow,
            {160, 210, 100, 163.33, 150, 170, 150, 160, 180, 0, 600, 155},
            {"T1P1", "T1P2", "TEAM 1"},
            "FRIDAY MIXED  12-17-2026",
            "Scratch Scores",
            "Session 1 OF 1 - Week 1 OF 10 | Individual Results | Points 1 - 3",
            "",
            colour};
}

kit::ChartData LineData(bool colour = true) {
    return {kit::ChartKind::Line,
            {323.33, 300, 350, 0, 310},
            {"1", "2", "3", "4", "5"},
            "FRIDAY MIXED - TEAM 1  12-17-2026",
            "Scratch Scores",
            "Week Number | Points 1 - 5",
            "Starting Average = 155 | Current Average = 157",
            colour};
}

class GraphChart : public LeagueTest {
protected:
    void SetUp() override {
        LeagueTest::SetUp();
        parent.resize(820, 440);
        parent.show();
    }
    std::unique_ptr<kit::Chart> Drawn(const kit::ChartData& data) {
        auto chart = std::make_unique<kit::Chart>(&parent, QRect(10, 10, 800, 420));
        EXPECT_EQ(chart->Draw(data), 0);
        return chart;
    }
    // Pixels of exactly this colour in the picture.
    static int CountColour(const QImage& image, QRgb colour) {
        const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
        int count = 0;
        for (int y = 0; y < argb.height(); ++y)
            for (int x = 0; x < argb.width(); ++x) count += argb.pixel(x, y) == colour ? 1 : 0;
        return count;
    }
    static int DistinctColours(const QImage& image) {
        QSet<QRgb> colours;
        const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < argb.height(); y += 2)
            for (int x = 0; x < argb.width(); x += 2) colours.insert(argb.pixel(x, y));
        return static_cast<int>(colours.size());
    }

    QWidget parent;
};

TEST_F(GraphChart, EachKindIsSavedAsPngAndJpegAndReadsBack) {
    struct Case {
        const char* name;
        kit::ChartData data;
    };
    for (const Case& c : {Case{"bar", BarData()}, Case{"highlow", HighLowData()}, Case{"line", LineData()}}) {
        const auto chart = Drawn(c.data);
        for (const char* extension : {".png", ".jpg", ".JPEG"}) {
            const std::string path = DataFile(std::string(c.name) + extension);
            ASSERT_TRUE(chart->SaveAs(path)) << path;
            QImageReader reader(QString::fromStdString(path));
            EXPECT_EQ(reader.format(), std::string(extension) == ".png" ? "png" : "jpeg") << path;
            const QImage image = reader.read();
            ASSERT_FALSE(image.isNull()) << path;
            EXPECT_EQ(image.size(), QSize(800, 420)) << path;
            // Not blank: the caption, axes, labels and series make many colours.
            EXPECT_GT(DistinctColours(image), 20) << path;
        }
    }
}

TEST_F(GraphChart, OnlyPngAndJpegFileNamesAreWritten) {
    const auto chart = Drawn(BarData());
    EXPECT_FALSE(chart->SaveAs(DataFile("graph.bmp")));
    EXPECT_FALSE(chart->SaveAs(DataFile("graph")));
    EXPECT_FALSE(chart->SaveAs(DataFile("missing folder/graph.png")));
    EXPECT_FALSE(std::filesystem::exists(DataFile("graph.bmp")));
}

TEST_F(GraphChart, ColourAndGreyscaleModes) {
    const QRgb aliceBlue = 0xFFF0F8FF;
    const QRgb grey = 0xFF808080;
    const QImage colourBars = Drawn(BarData(true))->Picture();
    const QImage greyBars = Drawn(BarData(false))->Picture();
    EXPECT_EQ(colourBars.pixel(2, 2), aliceBlue);
    EXPECT_EQ(greyBars.pixel(2, 2), 0xFFFFFFFF);
    EXPECT_GT(CountColour(greyBars, grey), 1000);
    EXPECT_EQ(CountColour(colourBars, grey), 0);
    // The first item's bar (210) stands at the top, the last (150) at the bottom.
    const auto longestGreyRun = [&](int fromY, int toY) {
        int longest = 0;
        for (int y = fromY; y < toY; ++y) {
            int count = 0;
            for (int x = 0; x < greyBars.width(); ++x) count += greyBars.pixel(x, y) == grey ? 1 : 0;
            longest = std::max(longest, count);
        }
        return longest;
    };
    const int top = longestGreyRun(0, 110);
    const int bottom = longestGreyRun(300, greyBars.height());
    ASSERT_GT(top, 0);
    EXPECT_NEAR(static_cast<double>(bottom) / top, 150.0 / 210.0, 0.03);

    // The line chart: a blue line and a red mean line in colour, a grey line and a black mean line in greyscale,
    // on a beige grid in colour.
    const QImage colourLine = Drawn(LineData(true))->Picture();
    const QImage greyLine = Drawn(LineData(false))->Picture();
    EXPECT_GT(CountColour(colourLine, 0xFF0000FF), 100);
    EXPECT_GT(CountColour(colourLine, 0xFFFF0000), 100);
    EXPECT_GT(CountColour(colourLine, 0xFFF5F5DC), 10000);
    EXPECT_EQ(CountColour(greyLine, 0xFFFF0000), 0);
    EXPECT_EQ(CountColour(greyLine, 0xFFF5F5DC), 0);
    EXPECT_GT(CountColour(greyLine, grey), 100);
}

TEST_F(GraphChart, DataThatCannotBeDrawnGivesAnErrorNumber) {
    kit::Chart chart(&parent, QRect(0, 0, 400, 300));
    kit::ChartData empty = BarData();
    empty.Values.clear();
    empty.Labels.clear();
    EXPECT_EQ(chart.Draw(empty), kit::ChartNoData);
    kit::ChartData tooMany = BarData();
    tooMany.Values.assign(3801, 1.0);
    tooMany.Labels.assign(3801, "X");
    EXPECT_EQ(chart.Draw(tooMany), kit::ChartTooManyValues);
    kit::ChartData mismatched = HighLowData();
    mismatched.Values.pop_back();
    EXPECT_EQ(chart.Draw(mismatched), kit::ChartLabelsDoNotMatch);
    // The fullest page draws.
    kit::ChartData full = BarData();
    full.Values.assign(3800, 5.0);
    full.Labels.assign(3800, "SAME NAME");
    EXPECT_EQ(chart.Draw(full), 0);
}

TEST_F(GraphChart, PrintsOnePageAsLargeAsThePrintableAreaAllows) {
    const auto chart = Drawn(HighLowData());
    PrintRecord record;
    RecordingPrintDevice device(record);
    ASSERT_TRUE(chart->Print(device, false));
    EXPECT_EQ(record.Orientations, std::vector<bool>{false});
    EXPECT_EQ(record.JobsBegun, 1);
    EXPECT_EQ(record.JobsEnded, 1);
    ASSERT_EQ(record.Pictures.size(), 1u);
    const DrawnPicture& drawn = record.Pictures[0];
    EXPECT_EQ(drawn.PictureSize, QSize(800, 420));
    // Landscape letter less the strips: 10 500 x 8 000. The picture's 800 x 420 fill the width.
    EXPECT_EQ(drawn.Place, QRect(0, 0, 10500, 5512));

    ASSERT_TRUE(chart->Print(device, true));
    // Portrait: 8 000 wide, centred.
    EXPECT_EQ(record.Pictures[1].Place, QRect(0, 0, 8000, 4200));

    record.RefuseJob = true;
    EXPECT_FALSE(chart->Print(device, true));
    EXPECT_EQ(record.Pictures.size(), 2u);
}

TEST_F(GraphChart, CopiesThePictureToTheClipboard) {
    const auto chart = Drawn(LineData());
    QGuiApplication::clipboard()->clear();
    chart->CopyToClipboard();
    const QImage copied = QGuiApplication::clipboard()->image();
    EXPECT_EQ(copied.size(), QSize(800, 420));
    EXPECT_EQ(copied.convertToFormat(QImage::Format_ARGB32), chart->Picture().convertToFormat(QImage::Format_ARGB32));
}

}  // namespace
