// The chart over Qt Charts: a chart view with an optional footer line under it, in one frame that is drawn,
// grabbed as a picture, saved, copied and printed as a whole.
#include "kit/chart.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QCandlestickSeries>
#include <QCandlestickSet>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QHorizontalBarSeries>
#include <QImage>
#include <QLabel>
#include <QLineSeries>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "kit/print_device.h"
#include "kit/qt_text.h"

namespace kit {
namespace {

constexpr QRgb AliceBlue = 0xFFF0F8FF;
constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb Beige = 0xFFF5F5DC;
constexpr QRgb Black = 0xFF000000;
constexpr QRgb Grey = 0xFF808080;
constexpr QRgb Blue = 0xFF0000FF;
constexpr QRgb Red = 0xFFFF0000;
// The longest caption or footer, and axis title, that a chart shows.
constexpr int MaxCaptionLength = 200;
constexpr int MaxAxisTitleLength = 100;
constexpr const char* ChartFontFamily = "Tahoma";

QString Cut(const std::string& text, int length) {
    return ToQt(text.substr(0, static_cast<std::size_t>(length)));
}

// The caption is laid out as rich text, which would fold a run of blanks into one: every blank after the first
// stays as a no-break space.
QString KeepBlanks(QString text) {
    for (qsizetype i = 1; i < text.size(); ++i)
        if (text[i] == ' ' && (text[i - 1] == ' ' || text[i - 1] == QChar(0x00A0))) text[i] = QChar(0x00A0);
    return text;
}

QFont ChartFont(int points, bool bold) {
    QFont font(ChartFontFamily);
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

// The category axis keys its categories by text; names may repeat, so a repeated label gets invisible
// zero-width characters to stay an item of its own. Trailing blanks of fixed-width names are not shown.
QStringList CategoryLabels(const std::vector<std::string>& labels) {
    QStringList categories;
    QHash<QString, int> seen;
    for (const std::string& label : labels) {
        QString text = ToQt(label);
        while (text.endsWith(' ')) text.chop(1);
        // The repeat's number in binary, written with two zero-width characters, keeps it short.
        for (int earlier = seen[text]++; earlier > 0; earlier /= 2) text += QChar(earlier % 2 ? 0x200C : 0x200B);
        categories.append(text);
    }
    return categories;
}

void StyleAxis(QAbstractAxis* axis, const std::string& title) {
    axis->setLabelsFont(ChartFont(8, false));
    axis->setLabelsColor(QColor::fromRgba(Black));
    axis->setLinePenColor(QColor::fromRgba(Black));
    axis->setTitleText(Cut(title, MaxAxisTitleLength));
    axis->setTitleFont(ChartFont(8, true));
    axis->setTitleBrush(QColor::fromRgba(Black));
}

// A value axis of 11 ticks and whole-number labels over the values' span, widened to round numbers.
QValueAxis* ValueAxis(double low, double high, const std::string& title) {
    auto* axis = new QValueAxis;
    if (!(high > low)) {
        low -= 1;
        high += 1;
    }
    axis->setRange(low, high);
    axis->setTickCount(11);
    axis->applyNiceNumbers();
    axis->setTickCount(11);
    axis->setLabelFormat("%.0f");
    StyleAxis(axis, title);
    return axis;
}

}  // namespace

struct Chart::Parts {
    QWidget* Frame = nullptr;
    QChartView* View = nullptr;
    QLabel* Footer = nullptr;
};

Chart::Chart(QWidget* parent, const QRect& place) : m_parts(std::make_unique<Parts>()) {
    m_parts->Frame = new QWidget(parent);
    m_parts->Frame->setObjectName("kitChart");
    m_parts->Frame->setGeometry(place);
    auto* layout = new QVBoxLayout(m_parts->Frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_parts->View = new QChartView(m_parts->Frame);
    m_parts->View->setRenderHint(QPainter::Antialiasing);
    m_parts->View->setFrameShape(QFrame::NoFrame);
    layout->addWidget(m_parts->View, 1);
    m_parts->Footer = new QLabel(m_parts->Frame);
    m_parts->Footer->setAlignment(Qt::AlignCenter);
    m_parts->Footer->setFont(ChartFont(9, false));
    m_parts->Footer->hide();
    layout->addWidget(m_parts->Footer);
    m_parts->Frame->setAutoFillBackground(true);
    m_parts->Frame->show();
}

Chart::~Chart() {
    delete m_parts->Frame;
}

QWidget* Chart::Widget() const {
    return m_parts->Frame;
}

int Chart::Draw(const ChartData& data) {
    const bool highLow = data.Kind == ChartKind::HighLow;
    const std::size_t pointsPerItem = highLow ? 4 : 1;
    if (data.Values.empty()) return ChartNoData;
    if (data.Values.size() > static_cast<std::size_t>(MaxChartValues)) return ChartTooManyValues;
    if (data.Values.size() % pointsPerItem != 0 || data.Labels.size() != data.Values.size() / pointsPerItem)
        return ChartLabelsDoNotMatch;

    const QColor background = QColor::fromRgba(data.Colour ? AliceBlue : White);
    const QColor gridBackground = QColor::fromRgba(data.Kind == ChartKind::Bar || !data.Colour ? White : Beige);
    auto* chart = new QChart;
    chart->setBackgroundBrush(background);
    chart->setBackgroundRoundness(0);
    chart->setPlotAreaBackgroundBrush(gridBackground);
    chart->setPlotAreaBackgroundVisible(true);
    chart->legend()->hide();
    chart->setTitle(KeepBlanks(Cut(data.Caption, MaxCaptionLength)));
    chart->setTitleFont(ChartFont(data.Kind == ChartKind::Line ? 12 : 11, true));
    chart->setTitleBrush(QColor::fromRgba(Black));

    auto* labels = new QBarCategoryAxis;
    QStringList categories = CategoryLabels(data.Labels);
    // Horizontal bars stack upwards from the first category; the first item's bar belongs at the top, as in a
    // ranking read down the page.
    if (data.Kind == ChartKind::Bar) std::reverse(categories.begin(), categories.end());
    labels->append(categories);
    StyleAxis(labels, data.LabelAxisTitle);
    const Qt::Alignment labelSide = data.Kind == ChartKind::Bar ? Qt::AlignLeft : Qt::AlignBottom;
    const Qt::Alignment valueSide = data.Kind == ChartKind::Bar ? Qt::AlignBottom : Qt::AlignLeft;

    double low = *std::min_element(data.Values.begin(), data.Values.end());
    double high = *std::max_element(data.Values.begin(), data.Values.end());
    QAbstractSeries* series = nullptr;
    QLineSeries* averageLine = nullptr;
    switch (data.Kind) {
        case ChartKind::Bar: {
            auto* bars = new QHorizontalBarSeries;
            auto* set = new QBarSet(QString());
            for (auto value = data.Values.rbegin(); value != data.Values.rend(); ++value) set->append(*value);
            if (!data.Colour) set->setColor(QColor::fromRgba(Grey));
            bars->append(set);
            bars->setBarWidth(0.8);
            series = bars;
            low = std::min(low, 0.0);
            high = std::max(high, 0.0);
            break;
        }
        case ChartKind::HighLow: {
            auto* sticks = new QCandlestickSeries;
            low = high = data.Values[0];
            for (std::size_t i = 0; i + 3 < data.Values.size(); i += 4) {
                const double reference = data.Values[i];
                const double mean = data.Values[i + 3];
                double itemHigh = data.Values[i + 1];
                double itemLow = data.Values[i + 2];
                // An item without a counted game keeps the starting values of its search (high below low):
                // only its reference and mean are drawn.
                if (itemHigh < itemLow) {
                    itemHigh = std::max(reference, mean);
                    itemLow = std::min(reference, mean);
                }
                itemHigh = std::max({itemHigh, reference, mean});
                itemLow = std::min({itemLow, reference, mean});
                low = std::min(low, itemLow);
                high = std::max(high, itemHigh);
                sticks->append(new QCandlestickSet(reference, itemHigh, itemLow, mean, static_cast<qreal>(i / 4)));
            }
            sticks->setBodyOutlineVisible(true);
            series = sticks;
            break;
        }
        case ChartKind::Line: {
            auto* line = new QLineSeries;
            double sum = 0;
            for (std::size_t i = 0; i < data.Values.size(); ++i) {
                line->append(static_cast<qreal>(i), data.Values[i]);
                sum += data.Values[i];
            }
            QPen pen(QColor::fromRgba(data.Colour ? Blue : Grey));
            pen.setWidth(2);
            line->setPen(pen);
            line->setPointsVisible(true);
            series = line;
            const double mean = sum / static_cast<double>(data.Values.size());
            averageLine = new QLineSeries;
            averageLine->append(0, mean);
            averageLine->append(static_cast<qreal>(data.Values.size() - 1), mean);
            QPen meanPen(QColor::fromRgba(data.Colour ? Red : Black));
            meanPen.setWidth(2);
            averageLine->setPen(meanPen);
            break;
        }
    }
    QValueAxis* values = ValueAxis(low, high, data.ValueAxisTitle);
    chart->addSeries(series);
    chart->addAxis(labels, labelSide);
    chart->addAxis(values, valueSide);
    series->attachAxis(labels);
    series->attachAxis(values);
    if (averageLine) {
        chart->addSeries(averageLine);
        averageLine->attachAxis(labels);
        averageLine->attachAxis(values);
    }

    QPalette palette = m_parts->Frame->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, QColor::fromRgba(Black));
    m_parts->Frame->setPalette(palette);
    m_parts->Footer->setText(Cut(data.Footer, MaxCaptionLength));
    m_parts->Footer->setVisible(!data.Footer.empty());
    QChart* previous = m_parts->View->chart();
    m_parts->View->setChart(chart);
    delete previous;
    return 0;
}

QImage Chart::Picture() const {
    m_parts->Frame->layout()->activate();
    return m_parts->Frame->grab().toImage();
}

bool Chart::SaveAs(const std::string& path) const {
    const QString qtPath = PathToQt(path);
    const QString suffix = QFileInfo(qtPath).suffix().toLower();
    const char* format = suffix == "png" ? "PNG" : (suffix == "jpg" || suffix == "jpeg") ? "JPG" : nullptr;
    if (!format) return false;
    return Picture().save(qtPath, format);
}

void Chart::CopyToClipboard() const {
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setImage(Picture());
}

bool Chart::Print(PrintDevice& device, bool portrait) const {
    QTemporaryDir folder;
    if (!folder.isValid()) return false;
    const QImage picture = Picture();
    const QString file = folder.filePath("chart.png");
    if (picture.isNull() || !picture.save(file, "PNG")) return false;

    device.SetOrientation(portrait);
    const PageMargins margins = device.UnprintableMargins();
    const int width = device.PaperWidth() - margins.Left - margins.Right;
    const int height = device.PaperHeight() - margins.Top - margins.Bottom;
    if (width <= 0 || height <= 0) return false;
    // As large as the printable area allows at the picture's own proportions, centred across the page.
    const double scale =
        std::min(static_cast<double>(width) / picture.width(), static_cast<double>(height) / picture.height());
    const int drawnWidth = static_cast<int>(std::floor(picture.width() * scale));
    const int drawnHeight = static_cast<int>(std::floor(picture.height() * scale));
    const int left = (width - drawnWidth) / 2;
    if (!device.BeginJob()) return false;
    const bool drawn = device.DrawImage(PathFromQt(file), left, 0, left + drawnWidth, drawnHeight);
    const bool ended = device.EndJob();
    return drawn && ended;
}

}  // namespace kit
