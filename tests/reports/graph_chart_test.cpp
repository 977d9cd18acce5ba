// The kit's chart: each kind drawn offscreen, saved as PNG and JPEG and read back, its colours in both modes,
// printed through a recording print device and copied to the clipboard.
#include "kit/chart.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QTimer>
#include <QWidget>
#include <cctype>
#include <filesystem>
#include <limits>

#include <gtest/gtest.h>

#include "kit/qt_print_device.h"
#include "reports/chart_texts.h"
#include "reports/graph_print_device.h"
#include "support/league_fixture.h"
#include "support/printed_pdf.h"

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

// n players' names as the league stores them: 20 characters, the longest filling all of them.
std::vector<std::string> PlayerNames(int n) {
    const char* first[] = {"ANN", "BOB", "CAL", "DEE", "MARGARET", "CHRISTOPHER", "JO", "ELIZABETH"};
    const char* last[] = {"SMITHERSON", "LEE", "O'BRIEN-HOLLINGSWORTH", "KOWALSKI", "NG", "VAN DER BERG"};
    std::vector<std::string> names;
    for (int i = 0; i < n; ++i) {
        std::string name = std::string(first[i % 8]) + " " + last[(i / 8 + i) % 6];
        name = name.substr(0, 17) + " " + std::to_string(10 + i);
        names.push_back(name.substr(0, 20) + std::string(20 - std::min<std::size_t>(20, name.size()), ' '));
    }
    return names;
}

// A weekly individual page of n players: reference, high, low and mean of each.
kit::ChartData PlayersHighLow(int n) {
    kit::ChartData data = HighLowData();
    data.Labels = PlayerNames(n);
    data.Values.clear();
    for (int i = 0; i < n; ++i) data.Values.insert(data.Values.end(), {150.0 + i, 220.0 + i, 120.0 + i, 170.0 + i});
    data.LabelAxisTitle = "Session 1 OF 1 - Week 10 OF 30 | Individual Results | Points 1 - " + std::to_string(n);
    return data;
}

// A ranking of n players, the best first.
kit::ChartData PlayersRanking(int n) {
    kit::ChartData data = BarData();
    data.Labels = PlayerNames(n);
    data.Values.clear();
    for (int i = 0; i < n; ++i) data.Values.push_back(240.0 - 2 * i);
    data.ValueAxisTitle =
        "Current Average - Individual | Session 1 of 1 - Week 10 of 30 | Points 1 - " + std::to_string(n);
    return data;
}

// A to-date page of n weeks.
kit::ChartData WeeksLine(int n) {
    kit::ChartData data = LineData();
    data.Labels.clear();
    data.Values.clear();
    for (int i = 1; i <= n; ++i) {
        data.Labels.push_back(std::to_string(i));
        data.Values.push_back(500.0 + (i * 37) % 120);
    }
    return data;
}

// Every name, number and title of the chart shown is whole: nothing cut short or hidden, each item's label shown
// once, the titles shown, at least three numbers on the value axis, no two names on top of each other (turned names
// compared by their outlines), and no text smaller than 6 points.
void ExpectReadable(const kit::Chart& chart, const kit::ChartData& data, const std::string& what) {
    const std::vector<ChartText> texts = ChartTexts(chart);
    ASSERT_FALSE(texts.empty()) << what;
    EXPECT_EQ(UnreadableTexts(texts), std::vector<std::string>{}) << what;
    // Each item's name once (a name that two items bear, twice).
    std::vector<QPolygonF> names;
    std::vector<std::string> labels;
    for (const std::string& label : data.Labels) {
        if (std::find(labels.begin(), labels.end(), label) != labels.end()) continue;
        labels.push_back(label);
        const std::vector<ChartText> shown = Shown(texts, label);
        EXPECT_EQ(shown.size(), static_cast<std::size_t>(std::count(data.Labels.begin(), data.Labels.end(), label)))
            << what << ": " << label;
        for (const ChartText& text : shown) names.push_back(text.Shape);
    }
    for (const std::string& title : {data.Caption, data.ValueAxisTitle, data.LabelAxisTitle})
        if (!title.empty()) {
            EXPECT_EQ(Shown(texts, title).size(), 1u) << what << ": " << title;
        }
    const std::size_t weekLabels = data.Kind == kit::ChartKind::Line ? data.Labels.size() : 0;
    EXPECT_GE(ShownNumbers(texts).size(), weekLabels + 3) << what;
    for (std::size_t a = 0; a < names.size(); ++a)
        for (std::size_t b = a + 1; b < names.size(); ++b) {
            const QRectF both = names[a].intersected(names[b]).boundingRect();
            EXPECT_TRUE(both.width() <= 1.5 || both.height() <= 1.5)
                << what << ": names " << a << " and " << b << " lie on each other";
        }
    for (const ChartText& text : texts) EXPECT_GE(text.Points, 6) << what << ": " << text.Text.toStdString();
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
    // In colour no bar is grey: at most an antialiased pixel of a black line on white happens to be.
    EXPECT_LT(CountColour(colourBars, grey), 10);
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

TEST_F(GraphChart, PrintsOnePageLaidOutForThePrintableArea) {
    const auto chart = Drawn(HighLowData());
    PrintRecord record;
    RecordingPrintDevice device(record);
    ASSERT_TRUE(chart->Print(device, false));
    EXPECT_EQ(record.Orientations, std::vector<bool>{false});
    EXPECT_EQ(record.JobsBegun, 1);
    EXPECT_EQ(record.JobsEnded, 1);
    ASSERT_EQ(record.Pictures.size(), 1u);
    const DrawnPicture& drawn = record.Pictures[0];
    // Landscape letter less the strips: 10 500 x 8 000, filled by a picture of the page's own proportions, not
    // the 800 x 420 of the screen.
    EXPECT_EQ(drawn.Place, QRect(0, 0, 10500, 8000));
    EXPECT_EQ(drawn.PictureSize, QSize(1500, 1143));

    ASSERT_TRUE(chart->Print(device, true));
    // Portrait: 8 000 x 10 500.
    EXPECT_EQ(record.Pictures[1].Place, QRect(0, 0, 8000, 10500));
    EXPECT_EQ(record.Pictures[1].PictureSize, QSize(1143, 1500));

    record.RefuseJob = true;
    EXPECT_FALSE(chart->Print(device, true));
    EXPECT_EQ(record.Pictures.size(), 2u);
}

TEST_F(GraphChart, EveryNameNumberAndTitleIsWholeAndInSightAtTheGraphFormsOpeningSizeAndLarger) {
    struct Case {
        const char* what;
        kit::ChartData data;
    };
    const Case cases[] = {
        {"three players", HighLowData()},
        {"16 players", PlayersHighLow(16)},
        {"48 players", PlayersHighLow(48)},
        {"ranking of 4 teams", BarData()},
        {"ranking of 48 players", PlayersRanking(48)},
        {"30 weeks", WeeksLine(30)},
    };
    // The graph form's chart as it opens, and as it is on a maximised form of a 1366 x 768 screen.
    for (const QSize size : {QSize(700, 228), QSize(1346, 560)}) {
        parent.resize(size + QSize(20, 20));
        for (const Case& c : cases) {
            kit::Chart chart(&parent, QRect(QPoint(10, 10), size));
            ASSERT_EQ(chart.Draw(c.data), 0);
            QApplication::processEvents();
            const std::string what = std::string(c.what) + " at " + std::to_string(size.width());
            ExpectReadable(chart, c.data, what);
            // The chart fills its place, and every text lies in the part seen, without a scroll bar.
            EXPECT_FALSE(Scrolls(chart)) << what;
            EXPECT_EQ(TextsOutOfSight(chart), std::vector<std::string>{}) << what;
            const QSize content = chart.ContentSize();
            const int footer = c.data.Footer.empty() ? 0 : 40;
            EXPECT_GE(content.width(), size.width()) << what;
            EXPECT_GE(content.height(), size.height() - footer) << what;
        }
    }
}

TEST_F(GraphChart, ANameOrCaptionTypedWithDotsAtItsEndIsNotTakenForOneCutShort) {
    // Texts the chart sets itself are never cut: dots typed at the end of one neither shrink the caption nor make
    // the chart grow past its place.
    kit::ChartData ranking = BarData();
    ranking.Labels[1] = "BOWLERS...";
    kit::ChartData players = HighLowData();
    players.Caption = "FRIDAY MIXED...";
    players.Labels[0] = "T1P1\xE2\x80\xA6";
    for (const kit::ChartData& data : {ranking, players}) {
        kit::Chart chart(&parent, QRect(10, 10, 700, 228));
        ASSERT_EQ(chart.Draw(data), 0);
        QApplication::processEvents();
        EXPECT_FALSE(Scrolls(chart)) << data.Caption;
        EXPECT_EQ(chart.ContentSize(), QSize(700, 228)) << data.Caption;
        const std::vector<ChartText> texts = ChartTexts(chart);
        ASSERT_EQ(Shown(texts, data.Caption).size(), 1u) << data.Caption;
        EXPECT_EQ(Shown(texts, data.Caption)[0].Points, data.Kind == kit::ChartKind::Line ? 12 : 11) << data.Caption;
    }
}

TEST_F(GraphChart, ARankingTooLongForItsPlaceScrollsDownItsNames) {
    // Too low a place for 48 names even in columns of the smallest type: the chart grows downwards and scrolls.
    kit::Chart chart(&parent, QRect(10, 10, 700, 110));
    const kit::ChartData ranking = PlayersRanking(48);
    ASSERT_EQ(chart.Draw(ranking), 0);
    ExpectReadable(chart, ranking, "48 players");
    EXPECT_TRUE(Scrolls(chart));
    EXPECT_GT(chart.ContentSize().height(), 110);
    // The first-ranked name stands above the last.
    const std::vector<ChartText> texts = ChartTexts(chart);
    EXPECT_LT(Shown(texts, ranking.Labels.front())[0].Place.top(), Shown(texts, ranking.Labels.back())[0].Place.top());
}

TEST_F(GraphChart, TheChartGrowsAndShrinksWithItsParent) {
    kit::Chart chart(&parent, QRect(10, 10, 800, 420));
    chart.FollowParentSize();
    ASSERT_EQ(chart.Draw(PlayersHighLow(16)), 0);
    const QSize before = chart.ContentSize();
    parent.resize(1220, 700);
    EXPECT_EQ(chart.Widget()->geometry(), QRect(10, 10, 1200, 680));
    EXPECT_GT(chart.ContentSize().width(), before.width() + 300);
    EXPECT_GT(chart.ContentSize().height(), before.height() + 200);
    ExpectReadable(chart, PlayersHighLow(16), "grown");
    parent.resize(720, 250);
    EXPECT_EQ(chart.Widget()->geometry(), QRect(10, 10, 700, 230));
    ExpectReadable(chart, PlayersHighLow(16), "shrunk");
}

// A window edge dragged resizes the chart at every step: it is laid out once, when the size has settled (or its
// frame is asked for), not at every step.
TEST_F(GraphChart, ResizesInARowAreFittedOnceTheSizeSettles) {
    kit::Chart chart(&parent, QRect(10, 10, 800, 420));
    chart.FollowParentSize();
    ASSERT_EQ(chart.Draw(PlayersHighLow(16)), 0);
    const int drawn = chart.ScreenFits();
    EXPECT_EQ(drawn, 1);
    // The size settles when the test says so: the settle timer is given an interval it never reaches and is fired
    // by hand, so no step of the drag can outlast it however slowly it runs.
    auto* settle = chart.Widget()->findChild<QTimer*>("kitChartSettle");
    ASSERT_NE(settle, nullptr);
    EXPECT_FALSE(settle->isActive());
    settle->setInterval(std::numeric_limits<int>::max());
    for (int step = 1; step <= 30; ++step) {
        parent.resize(820 + 10 * step, 440 + 5 * step);
        QApplication::processEvents();
        ASSERT_TRUE(settle->isActive()) << "step " << step;
    }
    EXPECT_EQ(chart.ScreenFits(), drawn);

    // The size has settled: one fit, for the last size.
    ASSERT_TRUE(QMetaObject::invokeMethod(settle, "timeout", Qt::DirectConnection));
    EXPECT_EQ(chart.ScreenFits(), drawn + 1);
    EXPECT_FALSE(settle->isActive());
    EXPECT_EQ(chart.ContentSize(), QSize(1100, 570));
    ExpectReadable(chart, PlayersHighLow(16), "after the resizes");
    QApplication::processEvents();
    EXPECT_EQ(chart.ScreenFits(), drawn + 1);

    // Asking for the content size while the size has not settled yet fits at once, and only once.
    parent.resize(900, 500);
    QApplication::processEvents();
    ASSERT_TRUE(settle->isActive());
    EXPECT_EQ(chart.ContentSize(), QSize(880, 480));
    EXPECT_EQ(chart.ScreenFits(), drawn + 2);
    EXPECT_FALSE(settle->isActive());
}

TEST_F(GraphChart, APictureIsLaidOutAtItsOwnSize) {
    kit::Chart chart(&parent, QRect(10, 10, 700, 228));
    ASSERT_EQ(chart.Draw(PlayersHighLow(48)), 0);
    struct Case {
        const char* file;
        QSize size;
    };
    for (const Case& c : {Case{"large.png", QSize(1600, 1000)}, Case{"wide.jpg", QSize(1300, 700)}}) {
        ASSERT_TRUE(chart.SaveAs(DataFile(c.file), c.size)) << c.file;
        const QImage saved(QString::fromStdString(DataFile(c.file)));
        EXPECT_EQ(saved.size(), c.size) << c.file;
        EXPECT_GT(DistinctColours(saved), 20) << c.file;
    }
    // Without a size the picture is the chart as shown, the part scrolled out of sight included.
    EXPECT_EQ(chart.Picture().size(), chart.ContentSize());
    // A size too small for 48 names gives a picture as much larger as they need.
    const QImage narrow = chart.Picture(QSize(300, 228));
    EXPECT_GT(narrow.width(), 300);
    EXPECT_GE(narrow.height(), 228);
}

TEST_F(GraphChart, PrintingToPdfWritesEveryNameNumberAndTitleAsText) {
    struct Case {
        const char* file;
        kit::ChartData data;
        bool portrait;
    };
    for (const Case& c : {Case{"players.pdf", PlayersHighLow(48), false}, Case{"ranking.pdf", PlayersRanking(48), true},
                          Case{"weeks.pdf", WeeksLine(30), false}}) {
        kit::Chart chart(&parent, QRect(10, 10, 700, 228));
        ASSERT_EQ(chart.Draw(c.data), 0);
        kit::QtPrintDevice device(kit::PdfPrinterName);
        device.SetPdfFile(DataFile(c.file));
        ASSERT_TRUE(chart.Print(device, c.portrait)) << c.file;
        const std::vector<std::string> pages = PdfPages(DataFile(c.file));
        ASSERT_EQ(pages.size(), 1u) << c.file;
        // pdftotext gives rotated names one word a line: the words of every name are there, whole.
        const std::string raw = CommandOutput("pdftotext -raw " + Quoted(DataFile(c.file)) + " - 2>/dev/null");
        // Names set at a slant come out a character a line: they are read without the line ends.
        std::string joined = raw;
        std::erase_if(joined, [](char ch) { return std::isspace(static_cast<unsigned char>(ch)); });
        for (const std::string& label : c.data.Labels)
            for (const std::string& word : Words(label))
                EXPECT_NE(joined.find(word), std::string::npos) << c.file << ": " << word;
        for (const std::string& title : {c.data.Caption, c.data.ValueAxisTitle, c.data.LabelAxisTitle, c.data.Footer})
            for (const std::string& word : Words(title))
                EXPECT_NE(raw.find(word), std::string::npos) << c.file << ": " << word;
        EXPECT_EQ(raw.find("..."), std::string::npos) << c.file;
        EXPECT_EQ(raw.find("\xE2\x80\xA6"), std::string::npos) << c.file;
        // Drawn as text and lines, not as a picture.
        EXPECT_TRUE(PdfImageRows(DataFile(c.file)).empty()) << c.file;
        const std::string info = CommandOutput("pdfinfo " + Quoted(DataFile(c.file)) + " 2>/dev/null");
        double width = 0;
        double height = 0;
        const std::size_t size = info.find("Page size:");
        ASSERT_NE(size, std::string::npos) << info;
        ASSERT_EQ(std::sscanf(info.c_str() + size, "Page size: %lf x %lf", &width, &height), 2) << info;
        EXPECT_EQ(width < height, c.portrait) << info;
    }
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
