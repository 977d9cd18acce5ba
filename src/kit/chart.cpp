// The chart over Qt Charts: a chart view in a scroll area with an optional footer line under it. Each time the chart
// is shown, pictured or printed it is laid out afresh for that size until none of its texts is cut. The chart sets
// the caption, the axis titles and the item names itself, beside the plot, so that they may take the room they need
// rather than the share Qt Charts gives an axis.
#include "kit/chart.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QCandlestickSeries>
#include <QCandlestickSet>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGuiApplication>
#include <QHash>
#include <QHorizontalBarSeries>
#include <QImage>
#include <QLabel>
#include <QLineSeries>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextOption>
#include <QTimer>
#include <QTransform>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>

#include "kit/print_device.h"
#include "kit/qt_print_device.h"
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
        // Labels are laid out as rich text too: a name's run of blanks stays as stored.
        text = KeepBlanks(text);
        // The repeat's number in binary, written with two zero-width characters, keeps it short.
        for (int earlier = seen[text]++; earlier > 0; earlier /= 2) text += QChar(earlier % 2 ? 0x200C : 0x200B);
        categories.append(text);
    }
    return categories;
}

// The axes carry no titles: the chart sets them itself beside the plot.
void StyleAxis(QAbstractAxis* axis) {
    axis->setLabelsFont(ChartFont(8, false));
    axis->setLabelsColor(QColor::fromRgba(Black));
    axis->setLinePenColor(QColor::fromRgba(Black));
}

// A value axis of the given number of ticks and whole-number labels over the values' span, widened to round
// numbers.
QValueAxis* ValueAxis(double low, double high, int ticks) {
    auto* axis = new QValueAxis;
    if (!(high > low)) {
        low -= 1;
        high += 1;
    }
    axis->setRange(low, high);
    axis->setTickCount(ticks);
    axis->applyNiceNumbers();
    axis->setTickCount(ticks);
    axis->setLabelFormat("%.0f");
    StyleAxis(axis);
    return axis;
}

// How the chart sets the item names itself beside the plot: their font; along the bottom, their angle (0 reads
// across, -90 upwards) and whether each is broken onto two lines; down the left side, in how many staggered
// columns; and the room they take out from the plot's edge.
struct NameSetting {
    int Points = 8;
    int Angle = 0;
    int Lines = 1;
    int Columns = 1;
    qreal Depth = 0;
};

// How a chart is laid out so that its texts are whole: how the names are set, the fonts of the titles and the
// caption, how many numbers the value axis shows, and the chart's size.
struct Fit {
    NameSetting Names;
    int Ticks = 11;
    int TitlePoints = 8;
    int CaptionPoints = 11;
    QSizeF Size;
};

constexpr int SmallestPoints = 6;
// The room kept on each side of an axis label and of an axis title.
constexpr qreal LabelPadding = 5;
constexpr qreal TitlePadding = 3;
constexpr int SmallestCaptionPoints = 8;
// Numbers on the value axis, from the most to the fewest: fewer are spaced wider.
constexpr int TickCounts[] = {11, 6, 5, 4, 3};
// The chart's own margin around its content, as the region's margin of 5 from each edge.
constexpr int ChartMargin = 5;
// The room between two names side by side, and between two columns of names.
constexpr qreal NameGap = 4;
constexpr qreal ColumnGap = 8;

// The text of a name on the given number of lines: broken at the blank nearest its middle.
QString NameText(const QString& label, int lines) {
    if (lines < 2) return label;
    qsizetype best = -1;
    for (qsizetype i = 0; i < label.size(); ++i)
        if (label[i] == ' ' && (best < 0 || std::abs(i - label.size() / 2) < std::abs(best - label.size() / 2)))
            best = i;
    if (best <= 0) return label;
    return label.left(best) + QChar('\n') + label.mid(best + 1);
}

// The data key that marks a text item as the chart's own rather than one Qt Charts sets.
constexpr int OwnTextKey = 0;

// A text item of the chart in the font given, without the document's margin, its lines aligned as asked.
QGraphicsTextItem* TextItem(const QString& text, const QFont& font, Qt::Alignment align, QGraphicsItem* parent) {
    auto* item = new QGraphicsTextItem(parent);
    item->setData(OwnTextKey, true);
    item->document()->setDocumentMargin(0);
    item->setFont(font);
    item->setDefaultTextColor(QColor::fromRgba(Black));
    item->setPlainText(text);
    if (text.contains('\n')) {
        item->setTextWidth(item->boundingRect().width());
        QTextOption option = item->document()->defaultTextOption();
        option.setAlignment(align);
        item->document()->setDefaultTextOption(option);
    }
    return item;
}

// The size of each name as set in the font and on the lines given, as a text item of the chart takes it.
std::vector<QSizeF> NameSizes(const QStringList& names, int points, int lines) {
    const QFont font = ChartFont(points, false);
    const QFontMetricsF metrics(font);
    // One item gives the height of the lines and what an item adds to the width of its text.
    const std::unique_ptr<QGraphicsTextItem> probe(
        TextItem(lines > 1 ? QStringLiteral("X\nX") : QStringLiteral("X"), font, Qt::AlignLeft, nullptr));
    const QSizeF probed = probe->boundingRect().size();
    const qreal extra = std::max<qreal>(probed.width() - metrics.horizontalAdvance('X'), 0);
    std::vector<QSizeF> sizes;
    for (const QString& name : names) {
        qreal width = 0;
        const QStringList parts = NameText(name, lines).split('\n');
        for (const QString& part : parts) width = std::max(width, metrics.horizontalAdvance(part));
        sizes.emplace_back(std::ceil(width + extra) + 1,
                           probed.height() * static_cast<qreal>(parts.size()) / lines + 1);
    }
    return sizes;
}

// Where a name along the bottom goes: its top left corner before turning, so that its end nearest the plot sits
// under the item's middle (centre) and its outline starts at the top given.
QPointF BottomNamePlace(const QSizeF& size, int angle, qreal centre, qreal top) {
    QTransform turn;
    turn.rotate(angle);
    const QRectF outline = turn.mapRect(QRectF(QPointF(0, 0), size));
    const QPointF anchor =
        turn.map(angle == 0 ? QPointF(size.width() / 2, 0) : QPointF(size.width(), size.height() / 2));
    return QPointF(centre - anchor.x(), top - outline.top());
}

// The widths of the columns that names down the left side take, the i-th name in column i % columns (column 0
// next to the plot).
std::vector<qreal> ColumnWidths(const std::vector<QSizeF>& sizes, int columns) {
    std::vector<qreal> widths(static_cast<std::size_t>(columns), 0);
    for (std::size_t i = 0; i < sizes.size(); ++i)
        widths[i % widths.size()] = std::max(widths[i % widths.size()], sizes[i].width());
    return widths;
}

QChart* BuildChart(const ChartData& data, const Fit& fit) {
    const QColor background = QColor::fromRgba(data.Colour ? AliceBlue : White);
    const QColor gridBackground = QColor::fromRgba(data.Kind == ChartKind::Bar || !data.Colour ? White : Beige);
    auto* chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    const bool bar = data.Kind == ChartKind::Bar;
    // The names and the category title are set by the chart in the room kept beside the plot.
    const QFont titleFont = ChartFont(fit.TitlePoints, true);
    // The value title too: it may run along the whole side of the chart, not only along the plot.
    const QString labelTitle = Cut(data.LabelAxisTitle, MaxAxisTitleLength);
    const QString valueTitle = Cut(data.ValueAxisTitle, MaxAxisTitleLength);
    const qreal titleHeight = QFontMetricsF(titleFont).height() + 2 * TitlePadding;
    const int side =
        ChartMargin + static_cast<int>(std::ceil(fit.Names.Depth + (labelTitle.isEmpty() ? 0 : titleHeight)));
    const int valueSideMargin = ChartMargin + static_cast<int>(std::ceil(valueTitle.isEmpty() ? 0 : titleHeight));
    // The caption across the top, centred on the whole chart.
    const QString captionText = KeepBlanks(Cut(data.Caption, MaxCaptionLength));
    QGraphicsTextItem* caption = captionText.isEmpty()
                                     ? nullptr
                                     : TextItem(captionText, ChartFont(fit.CaptionPoints, true), Qt::AlignLeft, chart);
    const int top = ChartMargin + (caption ? static_cast<int>(std::ceil(caption->boundingRect().height())) : 0);
    chart->setMargins(bar ? QMargins(side, top, ChartMargin, valueSideMargin)
                          : QMargins(valueSideMargin, top, ChartMargin, side));
    chart->setBackgroundBrush(background);
    chart->setBackgroundRoundness(0);
    chart->setPlotAreaBackgroundBrush(gridBackground);
    chart->setPlotAreaBackgroundVisible(true);
    chart->legend()->hide();

    auto* labels = new QBarCategoryAxis;
    const QStringList categories = CategoryLabels(data.Labels);
    // Horizontal bars stack upwards from the first category; the first item's bar belongs at the top, as in a
    // ranking read down the page.
    labels->append(bar ? QStringList(categories.rbegin(), categories.rend()) : categories);
    StyleAxis(labels);
    // The axis' own labels are withdrawn, in a type too small to take room.
    labels->setLabelsVisible(false);
    labels->setLabelsFont(ChartFont(1, false));
    const NameSetting setting = fit.Names;
    std::vector<QGraphicsTextItem*> names;
    for (const QString& label : categories) {
        names.push_back(TextItem(NameText(label, setting.Lines), ChartFont(setting.Points, false),
                                 setting.Angle == 0 ? Qt::AlignHCenter : Qt::AlignRight, chart));
        names.back()->setRotation(bar ? 0 : setting.Angle);
    }
    QGraphicsTextItem* title = labelTitle.isEmpty() ? nullptr : TextItem(labelTitle, titleFont, Qt::AlignLeft, chart);
    if (title && bar) title->setRotation(-90);
    QGraphicsTextItem* across = valueTitle.isEmpty() ? nullptr : TextItem(valueTitle, titleFont, Qt::AlignLeft, chart);
    if (across && !bar) across->setRotation(-90);
    // Each name beside its item's place on the plot, the title beyond the names.
    const auto place = [chart, names, title, across, caption, setting, bar](const QRectF& plot) {
        if (caption)
            caption->setPos(std::max<qreal>(ChartMargin, (chart->size().width() - caption->boundingRect().width()) / 2),
                            ChartMargin);
        // A title up the left side, or across the bottom, centred on the plot as far as the chart allows: its middle
        // along a side of the given extent.
        const auto middle = [](qreal length, qreal centre, qreal extent) {
            const qreal least = length / 2 + ChartMargin;
            return std::clamp(centre, least, std::max(least, extent - least));
        };
        const auto upLeft = [&](QGraphicsTextItem* item) {
            const qreal length = item->boundingRect().width();
            item->setPos(ChartMargin + TitlePadding,
                         middle(length, plot.center().y(), chart->size().height()) + length / 2);
        };
        const auto acrossBottom = [&](QGraphicsTextItem* item, qreal top) {
            const qreal length = item->boundingRect().width();
            item->setPos(middle(length, plot.center().x(), chart->size().width()) - length / 2, top);
        };
        if (across && bar)
            acrossBottom(across, chart->size().height() - ChartMargin - TitlePadding - across->boundingRect().height());
        if (across && !bar) upLeft(across);
        const qreal count = static_cast<qreal>(std::max<std::size_t>(names.size(), 1));
        if (bar) {
            std::vector<QSizeF> sizes;
            for (const QGraphicsTextItem* name : names) sizes.push_back(name->boundingRect().size());
            const std::vector<qreal> widths = ColumnWidths(sizes, setting.Columns);
            for (std::size_t i = 0; i < names.size(); ++i) {
                qreal right = plot.left() - LabelPadding;
                for (std::size_t c = 0; c < i % widths.size(); ++c) right -= widths[c] + ColumnGap;
                const qreal middle = plot.top() + (static_cast<qreal>(i) + 0.5) * plot.height() / count;
                names[i]->setPos(right - sizes[i].width(), middle - sizes[i].height() / 2);
            }
            if (title) upLeft(title);
        } else {
            for (std::size_t i = 0; i < names.size(); ++i) {
                const qreal centre = plot.left() + (static_cast<qreal>(i) + 0.5) * plot.width() / count;
                names[i]->setPos(BottomNamePlace(names[i]->boundingRect().size(), setting.Angle, centre,
                                                 plot.bottom() + LabelPadding));
            }
            if (title) acrossBottom(title, plot.bottom() + setting.Depth + TitlePadding);
        }
    };
    QObject::connect(chart, &QChart::plotAreaChanged, chart, place);
    const Qt::Alignment labelSide = bar ? Qt::AlignLeft : Qt::AlignBottom;
    const Qt::Alignment valueSide = bar ? Qt::AlignBottom : Qt::AlignLeft;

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
    QValueAxis* values = ValueAxis(low, high, fit.Ticks);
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
    return chart;
}

// Lays the chart out at its size now, as a show or a render would.
void LayOutNow(QChart* chart, const QSizeF& size) {
    chart->resize(size);
    if (QGraphicsLayout* layout = chart->layout()) layout->activate();
}

// What the chart as laid out cuts: the caption and the titles when they are longer than the chart's sides, and
// the value axis' numbers when Qt Charts shortens one to "..." or hides one that would overlap its neighbour.
struct Cuts {
    bool Numbers = false;
    bool LabelTitle = false;
    bool ValueTitle = false;
    bool Caption = false;
    bool Any() const { return Numbers || LabelTitle || ValueTitle || Caption; }
};

void CollectTexts(QGraphicsItem* item, const QGraphicsItem* skip, std::vector<QGraphicsTextItem*>& texts) {
    for (QGraphicsItem* child : item->childItems()) {
        if (child == skip) continue;
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(child)) texts.push_back(text);
        CollectTexts(child, skip, texts);
    }
}

// Whether Qt Charts cut short or hid a number of the value axis: the only texts it sets itself, the chart's own
// (names, titles, caption) left out, whatever they end in.
bool NumbersCut(QChart* chart) {
    std::vector<QGraphicsTextItem*> texts;
    CollectTexts(chart, chart->legend(), texts);
    for (const QGraphicsTextItem* item : texts) {
        if (item->data(OwnTextKey).toBool()) continue;
        const QString text = item->toPlainText();
        if (text.isEmpty()) continue;
        const bool shortened = text.endsWith(QStringLiteral("...")) || text.endsWith(QChar(0x2026));
        if (!shortened && item->isVisible()) continue;
        // The category axis' own labels are withdrawn as a whole: the chart sets the names itself.
        if (item->parentItem() && !item->parentItem()->isVisible()) continue;
        return true;
    }
    return false;
}

// The height of a line of text in the font, with the padding Qt Charts keeps on both sides of an axis label.
qreal LabelRoom(int points) {
    return QFontMetricsF(ChartFont(points, false)).height() + 2 * LabelPadding + 1;
}

// A way to set the names beside the plot, and what it lacks: how much longer the axis along the names and how much
// more room out from the plot it would need.
struct NameTrial {
    NameSetting Setting;
    qreal LacksLength = 0;
    qreal LacksDepth = 0;
    bool Fits() const { return LacksLength <= 0 && LacksDepth <= 0; }
};

// Tries a way to set the names beside the plot of a chart of the size given; room is the depth they may take.
NameTrial TryNames(const ChartData& data, const QStringList& names, NameSetting setting, const QRectF& plot,
                   const QSizeF& size, qreal room) {
    NameTrial trial;
    const std::vector<QSizeF> sizes = NameSizes(names, setting.Points, setting.Lines);
    const qreal count = static_cast<qreal>(std::max<qsizetype>(names.size(), 1));
    qreal thickest = 0;
    for (const QSizeF& name : sizes) thickest = std::max(thickest, name.height());
    if (data.Kind == ChartKind::Bar) {
        // Names in columns: each column's names one slot in every `Columns` apart.
        const std::vector<qreal> widths = ColumnWidths(sizes, setting.Columns);
        setting.Depth = 2 * LabelPadding + ColumnGap * (setting.Columns - 1);
        for (const qreal width : widths) setting.Depth += width;
        trial.LacksLength = count * thickest / setting.Columns - plot.height();
    } else {
        const qreal slot = plot.width() / count;
        const qreal turn = std::abs(std::sin(setting.Angle * std::numbers::pi / 180));
        qreal widest = 0;
        qreal deepest = 0;
        qreal outside = 0;
        QTransform rotation;
        rotation.rotate(setting.Angle);
        for (qsizetype i = 0; i < names.size(); ++i) {
            const QSizeF name = sizes[static_cast<std::size_t>(i)];
            widest = std::max(widest, name.width());
            const QRectF outline = rotation.mapRect(QRectF(QPointF(0, 0), name));
            deepest = std::max(deepest, outline.height());
            // A name turned so far that it runs off the chart's left or right edge.
            const qreal centre = plot.left() + (static_cast<qreal>(i) + 0.5) * slot;
            const QPointF corner = BottomNamePlace(name, setting.Angle, centre, 0);
            outside = std::max(
                {outside, 1 - (corner.x() + outline.left()), corner.x() + outline.right() - (size.width() - 1)});
        }
        // Names reading across lie side by side; turned names lie parallel, as far apart as the slot's width
        // across them.
        const qreal lacks = setting.Angle == 0 ? widest + NameGap - slot : thickest - slot * turn;
        trial.LacksLength = std::max<qreal>(2 * outside, lacks <= 0 ? 0 : lacks * count / std::max(turn, 0.5));
        setting.Depth = deepest + LabelPadding;
    }
    trial.LacksDepth = setting.Depth - room;
    trial.Setting = setting;
    return trial;
}

// Chooses how to set the names: along the bottom, the largest type first, and in that type names reading across,
// broken onto two lines, then turned ever more upright; down the left side, in one column, then in more, each in
// the largest type that fits. When none fits, the most compact way, with what it lacks.
NameTrial ChooseNames(const ChartData& data, const QRectF& plot, const QSizeF& size, qreal room) {
    const QStringList names = CategoryLabels(data.Labels);
    NameTrial last;
    if (data.Kind == ChartKind::Bar) {
        // Down the left side a smaller type comes before a further column: a name is easier to find in fewer columns.
        for (int columns = 1; columns <= 4; ++columns)
            for (int points = 8; points >= SmallestPoints; --points) {
                last = TryNames(data, names, {.Points = points, .Columns = columns}, plot, size, room);
                if (last.Fits()) return last;
            }
        return last;
    }
    for (int points = 8; points >= SmallestPoints; --points)
        for (const int angle : {0, -45, -60, -90})
            for (const int lines : {1, 2}) {
                last = TryNames(data, names, {.Points = points, .Angle = angle, .Lines = lines}, plot, size, room);
                if (last.Fits()) return last;
            }
    // The smallest type, upright on one line.
    return TryNames(data, names, {.Points = SmallestPoints, .Angle = -90}, plot, size, room);
}

// The layout at which every text of the chart is whole at the size given, or the smallest larger size at which
// it is: the names stand upright and shrink, the value axis shows fewer numbers, the titles shrink, and only then
// does the chart grow along the direction that lacks room.
Fit FitChart(const ChartData& data, QSizeF size) {
    Fit fit;
    fit.Size = size;
    fit.CaptionPoints = data.Kind == ChartKind::Line ? 12 : 11;
    const bool bar = data.Kind == ChartKind::Bar;
    std::size_t tickStep = 0;
    QGraphicsScene scene;
    for (int round = 0; round < 40; ++round) {
        QChart* chart = BuildChart(data, fit);
        scene.addItem(chart);
        LayOutNow(chart, fit.Size);
        Cuts cuts;
        cuts.Numbers = NumbersCut(chart);
        const QRectF plot = chart->plotArea();
        scene.removeItem(chart);
        delete chart;
        bool changed = false;
        QSizeF grow(0, 0);
        // The names take the room out from the plot that the plot can spare, keeping room for three numbers.
        const qreal spare = bar ? plot.width() - 0.25 * fit.Size.width() : plot.height() - 1.5 * LabelRoom(8);
        const NameTrial names = ChooseNames(data, plot, fit.Size, fit.Names.Depth + spare);
        if (std::abs(names.Setting.Depth - fit.Names.Depth) > 0.5 || names.Setting.Points != fit.Names.Points ||
            names.Setting.Angle != fit.Names.Angle || names.Setting.Lines != fit.Names.Lines ||
            names.Setting.Columns != fit.Names.Columns) {
            fit.Names = names.Setting;
            changed = true;
        }
        if (!names.Fits()) {
            (bar ? grow.rheight() : grow.rwidth()) += std::max<qreal>(names.LacksLength, 0);
            (bar ? grow.rwidth() : grow.rheight()) += std::max<qreal>(names.LacksDepth, 0);
        }
        // The caption across the top.
        if (QFontMetricsF(ChartFont(fit.CaptionPoints, true))
                    .horizontalAdvance(KeepBlanks(Cut(data.Caption, MaxCaptionLength))) +
                2 >
            fit.Size.width() - 2 * ChartMargin)
            cuts.Caption = true;
        // The titles along the chart's sides.
        const QFontMetricsF titleMetrics(ChartFont(fit.TitlePoints, true));
        const qreal height = fit.Size.height() - 2 * ChartMargin;
        const qreal width = fit.Size.width() - 2 * ChartMargin;
        if (titleMetrics.horizontalAdvance(Cut(data.LabelAxisTitle, MaxAxisTitleLength)) + 2 > (bar ? height : width))
            cuts.LabelTitle = true;
        if (titleMetrics.horizontalAdvance(Cut(data.ValueAxisTitle, MaxAxisTitleLength)) + 2 > (bar ? width : height))
            cuts.ValueTitle = true;
        if (!cuts.Any() && !changed && names.Fits()) break;
        if (cuts.Numbers) {
            if (tickStep + 1 < std::size(TickCounts)) {
                fit.Ticks = TickCounts[++tickStep];
                changed = true;
            } else {
                const qreal have = bar ? plot.width() : plot.height();
                const qreal needed = fit.Ticks * LabelRoom(8) * (bar ? 4 : 1);
                (bar ? grow.rwidth() : grow.rheight()) +=
                    std::max<qreal>(needed - have, 0.2 * std::max<qreal>(have, 50));
            }
        }
        if (cuts.ValueTitle || cuts.LabelTitle) {
            if (fit.TitlePoints > SmallestPoints) {
                --fit.TitlePoints;
                changed = true;
            } else {
                // The value title of the high-low and line charts, and the category title of the bars, run up the
                // left side.
                const bool upright = (cuts.ValueTitle && !bar) || (cuts.LabelTitle && bar);
                (upright ? grow.rheight() : grow.rwidth()) +=
                    0.2 * std::max<qreal>(upright ? plot.height() : plot.width(), 50);
            }
        }
        if (cuts.Caption) {
            if (fit.CaptionPoints > SmallestCaptionPoints) {
                --fit.CaptionPoints;
                changed = true;
            } else {
                grow.rwidth() += 0.2 * fit.Size.width();
            }
        }
        // Shrinking comes first: the size grows only when no font or spacing is left to change.
        if (!changed) fit.Size += QSizeF(std::ceil(grow.width()), std::ceil(grow.height()));
    }
    return fit;
}

// The footer's line under the chart.
QFont FooterFont() {
    return ChartFont(9, false);
}

int FooterHeight(const ChartData& data) {
    return data.Footer.empty() ? 0 : static_cast<int>(std::ceil(QFontMetricsF(FooterFont()).height() * 1.5));
}

// Draws the chart laid out by the fit, with the footer under it, into the painter's area; the area is in the
// painter's units, which may be finer than the chart's pixels: the chart is scaled into it whole.
void Render(const ChartData& data, const Fit& fit, QPainter& painter, const QRectF& area) {
    const int footer = FooterHeight(data);
    const QSizeF whole(fit.Size.width(), fit.Size.height() + footer);
    const qreal scale = std::min(area.width() / whole.width(), area.height() / whole.height());
    QGraphicsScene scene;
    QChart* chart = BuildChart(data, fit);
    scene.addItem(chart);
    LayOutNow(chart, fit.Size);
    scene.setSceneRect(QRectF(QPointF(0, 0), fit.Size));
    painter.save();
    painter.translate(area.topLeft());
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor background = QColor::fromRgba(data.Colour ? AliceBlue : White);
    painter.fillRect(QRectF(QPointF(0, 0), whole), background);
    scene.render(&painter, QRectF(QPointF(0, 0), fit.Size), QRectF(QPointF(0, 0), fit.Size));
    if (footer > 0) {
        // Sized in the chart's pixels, whatever the resolution of the device drawn on.
        QFont font = FooterFont();
        font.setPixelSize(static_cast<int>(std::lround(font.pointSizeF() * 96 / 72)));
        painter.setFont(font);
        painter.setPen(QColor::fromRgba(Black));
        painter.drawText(QRectF(0, fit.Size.height(), whole.width(), footer), Qt::AlignCenter,
                         Cut(data.Footer, MaxCaptionLength));
    }
    painter.restore();
}

}  // namespace

// How long the frame's size stays the same before the chart is laid out for it again.
constexpr int SettleMilliseconds = 150;

// The frame holds a scroll area with the chart view (scrolled only when the texts need more room than the frame
// gives) and the footer line under it.
struct Chart::Parts {
    QWidget* Frame = nullptr;
    QScrollArea* Scroll = nullptr;
    QChartView* View = nullptr;
    QLabel* Footer = nullptr;
    ChartData Data;
    bool Drawn = false;
    Fit Shown;
    // Gaps to the parent's right and bottom edges kept while following its size; negative when not following.
    QSize ParentGaps{-1, -1};
    QObject* Watcher = nullptr;
    // Runs the refit once the frame's size has settled: a window edge dragged resizes the frame at every step, and
    // a refit lays the chart out many times over.
    QTimer* SettleTimer = nullptr;
    int Fits = 0;

    // A refit waiting for the size to settle runs now.
    void Settle() {
        if (SettleTimer->isActive()) Refit();
    }

    QSize ViewRoom() const {
        const int footer = FooterHeight(Data);
        return QSize(std::max(1, Frame->width()), std::max(1, Frame->height() - footer));
    }

    // Lays the chart shown out afresh for the frame's present size.
    void Refit() {
        SettleTimer->stop();
        if (!Drawn) return;
        ++Fits;
        const QSize room = ViewRoom();
        Fit fit = FitChart(Data, room);
        // A scroll bar takes room from the other direction.
        const int bar = Scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, Scroll);
        const bool wider = fit.Size.width() > room.width() + 0.5;
        const bool taller = fit.Size.height() > room.height() + 0.5;
        if (wider != taller) {
            const QSize less = wider ? QSize(room.width(), std::max(1, room.height() - bar))
                                     : QSize(std::max(1, room.width() - bar), room.height());
            fit = FitChart(Data, less);
            if (wider) fit.Size.setWidth(std::max(fit.Size.width(), static_cast<qreal>(room.width())));
            if (taller) fit.Size.setHeight(std::max(fit.Size.height(), static_cast<qreal>(room.height())));
        }
        Shown = fit;
        QChart* chart = BuildChart(Data, fit);
        QChart* previous = View->chart();
        View->setChart(chart);
        delete previous;
        const QSize content(static_cast<int>(std::ceil(fit.Size.width())),
                            static_cast<int>(std::ceil(fit.Size.height())));
        View->setMinimumSize(content.width() > room.width() || content.height() > room.height() ? content
                                                                                                : QSize(1, 1));
    }
};

namespace {

// Follows the parent's size and refits the chart when its frame changes size.
class SizeWatcher final : public QObject {
public:
    SizeWatcher(QObject* owner, std::function<void(QObject*)> onResize)
        : QObject(owner), m_onResize(std::move(onResize)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize) m_onResize(watched);
        return false;
    }

private:
    std::function<void(QObject*)> m_onResize;
};

}  // namespace

Chart::Chart(QWidget* parent, const QRect& place) : m_parts(std::make_unique<Parts>()) {
    m_parts->Frame = new QWidget(parent);
    m_parts->Frame->setObjectName("kitChart");
    m_parts->Frame->setGeometry(place);
    auto* layout = new QVBoxLayout(m_parts->Frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_parts->Scroll = new QScrollArea(m_parts->Frame);
    m_parts->Scroll->setFrameShape(QFrame::NoFrame);
    m_parts->Scroll->setWidgetResizable(true);
    m_parts->View = new QChartView(m_parts->Scroll);
    m_parts->View->setRenderHint(QPainter::Antialiasing);
    m_parts->View->setFrameShape(QFrame::NoFrame);
    m_parts->Scroll->setWidget(m_parts->View);
    layout->addWidget(m_parts->Scroll, 1);
    m_parts->Footer = new QLabel(m_parts->Frame);
    m_parts->Footer->setAlignment(Qt::AlignCenter);
    m_parts->Footer->setFont(FooterFont());
    m_parts->Footer->hide();
    layout->addWidget(m_parts->Footer);
    m_parts->Frame->setAutoFillBackground(true);
    Parts* parts = m_parts.get();
    m_parts->Watcher = new SizeWatcher(m_parts->Frame, [parts](QObject* watched) {
        if (watched == parts->Frame) {
            parts->Frame->layout()->activate();
            if (parts->Drawn) parts->SettleTimer->start();
        } else if (parts->ParentGaps.width() >= 0) {
            const QWidget* owner = parts->Frame->parentWidget();
            const QPoint corner = parts->Frame->pos();
            parts->Frame->resize(std::max(1, owner->width() - corner.x() - parts->ParentGaps.width()),
                                 std::max(1, owner->height() - corner.y() - parts->ParentGaps.height()));
        }
    });
    m_parts->Frame->installEventFilter(m_parts->Watcher);
    m_parts->SettleTimer = new QTimer(m_parts->Frame);
    m_parts->SettleTimer->setObjectName("kitChartSettle");
    m_parts->SettleTimer->setSingleShot(true);
    m_parts->SettleTimer->setInterval(SettleMilliseconds);
    QObject::connect(m_parts->SettleTimer, &QTimer::timeout, m_parts->Frame, [parts] { parts->Refit(); });
    m_parts->Frame->show();
}

Chart::~Chart() {
    delete m_parts->Frame;
}

QWidget* Chart::Widget() const {
    m_parts->Settle();
    return m_parts->Frame;
}

int Chart::ScreenFits() const {
    return m_parts->Fits;
}

void Chart::FollowParentSize() {
    QWidget* owner = m_parts->Frame->parentWidget();
    if (!owner) return;
    const QRect place = m_parts->Frame->geometry();
    m_parts->ParentGaps = QSize(owner->width() - place.right() - 1, owner->height() - place.bottom() - 1);
    owner->installEventFilter(m_parts->Watcher);
}

QSize Chart::ContentSize() const {
    m_parts->Settle();
    return m_parts->View->size();
}

int Chart::Draw(const ChartData& data) {
    const std::size_t pointsPerItem = data.Kind == ChartKind::HighLow ? 4 : 1;
    if (data.Values.empty()) return ChartNoData;
    if (data.Values.size() > static_cast<std::size_t>(MaxChartValues)) return ChartTooManyValues;
    if (data.Values.size() % pointsPerItem != 0 || data.Labels.size() != data.Values.size() / pointsPerItem)
        return ChartLabelsDoNotMatch;

    m_parts->Data = data;
    m_parts->Drawn = true;
    QPalette palette = m_parts->Frame->palette();
    palette.setColor(QPalette::Window, QColor::fromRgba(data.Colour ? AliceBlue : White));
    palette.setColor(QPalette::WindowText, QColor::fromRgba(Black));
    m_parts->Frame->setPalette(palette);
    m_parts->Footer->setText(Cut(data.Footer, MaxCaptionLength));
    m_parts->Footer->setVisible(!data.Footer.empty());
    m_parts->Footer->setFixedHeight(std::max(1, FooterHeight(data)));
    m_parts->Frame->layout()->activate();
    m_parts->Refit();
    // A new page is seen from its top left corner.
    m_parts->Scroll->horizontalScrollBar()->setValue(0);
    m_parts->Scroll->verticalScrollBar()->setValue(0);
    return 0;
}

QImage Chart::Picture(QSize size) const {
    m_parts->Settle();
    if (!m_parts->Drawn) {
        m_parts->Frame->layout()->activate();
        return m_parts->Frame->grab().toImage();
    }
    const int footer = FooterHeight(m_parts->Data);
    // Without a size, the chart as shown, whole however much of it is scrolled out of sight.
    const Fit fit = size.isEmpty() ? m_parts->Shown
                                   : FitChart(m_parts->Data, QSizeF(size.width(), std::max(1, size.height() - footer)));
    QImage picture(static_cast<int>(std::ceil(fit.Size.width())),
                   static_cast<int>(std::ceil(fit.Size.height())) + footer, QImage::Format_ARGB32);
    picture.fill(QColor::fromRgba(m_parts->Data.Colour ? AliceBlue : White));
    QPainter painter(&picture);
    Render(m_parts->Data, fit, painter, QRectF(picture.rect()));
    painter.end();
    return picture;
}

bool Chart::SaveAs(const std::string& path, QSize size) const {
    const QString qtPath = PathToQt(path);
    const QString suffix = QFileInfo(qtPath).suffix().toLower();
    const char* format = suffix == "png" ? "PNG" : (suffix == "jpg" || suffix == "jpeg") ? "JPG" : nullptr;
    if (!format) return false;
    return Picture(size).save(qtPath, format);
}

void Chart::CopyToClipboard() const {
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setImage(Picture());
}

bool Chart::Print(PrintDevice& device, bool portrait) const {
    if (!m_parts->Drawn) return false;
    device.SetOrientation(portrait);
    const PageMargins margins = device.UnprintableMargins();
    const int width = device.PaperWidth() - margins.Left - margins.Right;
    const int height = device.PaperHeight() - margins.Top - margins.Bottom;
    if (width <= 0 || height <= 0) return false;
    const ChartData& data = m_parts->Data;
    const int footer = FooterHeight(data);

    // A Qt printer takes the chart into its own painter: its texts stay texts, laid out for the page at the
    // printer's resolution (the chart's pixels are 1/96 inch there).
    if (auto* printer = dynamic_cast<QtPrintDevice*>(&device)) {
        const qreal unitsPerPixel = printer->Printer().resolution() / 96.0;
        const QSizeF room(width / unitsPerPixel, height / unitsPerPixel - footer);
        const Fit fit = FitChart(data, room);
        if (!device.BeginJob()) return false;
        Render(data, fit, printer->Painter(), QRectF(0, 0, width, height));
        return device.EndJob();
    }

    // Another device takes a picture laid out for the page's proportions, at about 150 pixels to the inch of a
    // letter-sized page, drawn over the whole printable area.
    QTemporaryDir folder;
    if (!folder.isValid()) return false;
    const qreal pixels = 1500.0 / std::max(width, height);
    const Fit fit = FitChart(data, QSizeF(width * pixels, height * pixels - footer));
    QImage picture(static_cast<int>(std::ceil(width * pixels)), static_cast<int>(std::ceil(height * pixels)),
                   QImage::Format_ARGB32);
    picture.fill(QColor::fromRgba(White));
    {
        QPainter painter(&picture);
        Render(data, fit, painter, QRectF(picture.rect()));
    }
    const QString file = folder.filePath("chart.png");
    if (!picture.save(file, "PNG")) return false;
    if (!device.BeginJob()) return false;
    const bool drawn = device.DrawImage(PathFromQt(file), 0, 0, width, height);
    const bool ended = device.EndJob();
    return drawn && ended;
}

}  // namespace kit
