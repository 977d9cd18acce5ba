// A chart drawn with Qt Charts in a place of a form: horizontal bars, a high-low chart (reference, high, low and
// mean of each item) or a line with a horizontal line at its mean. Every name, number and title is shown whole:
// names along the bottom read across, break onto two lines, slant or stand upright, names down the side stand in
// staggered columns, each in a smaller type (down to 6 points) where needed, numbers are spaced out, and only a
// chart that still cannot hold them in its place grows past it and scrolls. The chart shown can be printed through a
// print device, saved as a PNG or JPEG picture and copied to the clipboard; each is laid out afresh at the size of the
// page or picture.
#pragma once

#include <QRect>
#include <QSize>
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
    // The chart occupies place (pixels) of parent; it keeps that place when the parent is resized, unless it is
    // told to follow the parent's size.
    Chart(QWidget* parent, const QRect& place);
    ~Chart();
    Chart(const Chart&) = delete;
    Chart& operator=(const Chart&) = delete;

    // Builds and shows the chart; 0, or a negative error number when the data cannot be drawn (nothing is shown).
    int Draw(const ChartData& data);

    // Keeps the chart's top left corner and its gaps to the parent's right and bottom edges as the parent is
    // resized: the chart grows and shrinks with it.
    void FollowParentSize();

    // The chart laid out afresh at size (pixels; the size of the chart's place when empty) as a picture, its
    // footer included. The picture is larger than asked only where the names could not be shown whole in it.
    QImage Picture(QSize size = {}) const;
    // Saves the picture (at size, as Picture) in the format that the path's extension names (.png, .jpg or
    // .jpeg); false when the extension names neither or the file could not be written.
    bool SaveAs(const std::string& path, QSize size = {}) const;
    void CopyToClipboard() const;
    // Prints the chart on one page, laid out for the printable area and drawn into it; false when the job could
    // not start or failed.
    bool Print(PrintDevice& device, bool portrait) const;

    // The size the chart's content takes on screen: its place, or more where it scrolls.
    QSize ContentSize() const;

    // The chart's frame. While its size changes the chart shown keeps its layout; it is laid out afresh for the new
    // size once the size has settled, or as soon as the frame, its content size or its picture is asked for.
    QWidget* Widget() const;
    // How many times the chart was laid out for its place on screen.
    int ScreenFits() const;

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

}  // namespace kit
