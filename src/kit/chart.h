// A chart drawn with Qt Charts in a place of a form: horizontal bars, a high-low chart (reference, high, low and
// mean of each item) or a line with a horizontal line at its mean. The chart shown can be printed through a print
// device, saved as a PNG or JPEG picture and copied to the clipboard.
#pragma once

#include <QRect>
#include <memory>
#include <string>
#include <vector>

class QImage;
class QWidget;

namespace kit {

class PrintDevice;

enum class ChartKind { Bar, HighLow, Line };

struct ChartData {
    ChartKind Kind = ChartKind::Bar;
    // One value per item; four for the high-low chart: reference, highest, lowest and mean.
    std::vector<double> Values;
    // One label per item.
    std::vector<std::string> Labels;
    std::string Caption;
    std::string ValueAxisTitle;
    std::string LabelAxisTitle;
    // A line under the chart; empty for none.
    std::string Footer;
    // Colours, or shades of grey.
    bool Colour = true;
};

// Error numbers of Draw.
inline constexpr int ChartNoData = -1;
inline constexpr int ChartTooManyValues = -2;
inline constexpr int ChartLabelsDoNotMatch = -3;

// The most values one chart takes.
inline constexpr int MaxChartValues = 3800;

class Chart {
public:
    // The chart occupies place (pixels) of parent; it keeps that place when the parent is resized.
    Chart(QWidget* parent, const QRect& place);
    ~Chart();
    Chart(const Chart&) = delete;
    Chart& operator=(const Chart&) = delete;

    // Builds and shows the chart; 0, or a negative error number when the data cannot be drawn (nothing is shown).
    int Draw(const ChartData& data);

    // The chart shown as a picture, its footer included.
    QImage Picture() const;
    // Saves the picture in the format that the path's extension names (.png, .jpg or .jpeg); false when the
    // extension names neither or the file could not be written.
    bool SaveAs(const std::string& path) const;
    void CopyToClipboard() const;
    // Prints the chart on one page, as large as the printable area allows without distorting it; false when the
    // job could not start or failed.
    bool Print(PrintDevice& device, bool portrait) const;

    QWidget* Widget() const;

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

}  // namespace kit
