// The print device over QPrinter and QPainter.
#include "kit/qt_print_device.h"

#include <QFontMetrics>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPrinterInfo>
#include <algorithm>
#include <cmath>

#include "kit/font_string.h"
#include "kit/qt_text.h"
#include "kit/services.h"

namespace kit {
namespace {

// A PDF page keeps the unprintable strips of an ordinary desktop printer, a quarter of an inch, so that what
// fits a printed page fits the PDF page alike.
constexpr double PdfMarginMillimetres = 6.35;

// Null until SetPdfFileSuggestion is called; BeginJob tests it before each use.
PdfFileSuggestion pdfFileSuggestion = nullptr;

// The papers offered for "Print to PDF" and for a printer that names none of its own.
constexpr QPageSize::PageSizeId CommonPapers[] = {QPageSize::A4,        QPageSize::Letter, QPageSize::Legal,
                                                  QPageSize::A3,        QPageSize::A5,     QPageSize::B5,
                                                  QPageSize::Executive, QPageSize::Tabloid};

// Held in a function-local static, so it exists at first use whichever file's initialisers run
// first. An empty function means Qt's own list.
std::function<SystemPrinterList()>& PrinterLookup() {
    static std::function<SystemPrinterList()> lookup;
    return lookup;
}

// Nothing is cached: each call asks again, so two calls can see different printers.
SystemPrinterList LookUpPrinters() {
    if (PrinterLookup()) return PrinterLookup()();
    SystemPrinterList list;
    for (const QString& name : QPrinterInfo::availablePrinterNames()) list.Names.push_back(FromQt(name));
    list.Default = FromQt(QPrinterInfo::defaultPrinterName());
    return list;
}

// The match is exact, case included, and an empty name is never offered, even if the list holds
// one.
bool Offers(const SystemPrinterList& list, const std::string& name) {
    return !name.empty() && std::find(list.Names.begin(), list.Names.end(), name) != list.Names.end();
}

std::string DefaultOf(const SystemPrinterList& list) {
    return Offers(list, list.Default) ? list.Default : std::string(PdfPrinterName);
}

}  // namespace

void SetSystemPrinterLookup(std::function<SystemPrinterList()> lookup) {
    PrinterLookup() = std::move(lookup);
}

void SetPdfFileSuggestion(PdfFileSuggestion suggestion) {
    pdfFileSuggestion = suggestion;
}

std::vector<std::string> SystemPrinterNames() {
    std::vector<std::string> names;
    // The loop names the member of the returned list directly, which keeps that temporary alive
    // until the loop ends. A system printer carrying the PDF printer's name is skipped, since that
    // name is added once below.
    for (const std::string& name : LookUpPrinters().Names)
        if (name != PdfPrinterName && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    // Added last and unconditionally, so the result is never empty.
    names.push_back(PdfPrinterName);
    return names;
}

std::string DefaultPrinter() {
    return DefaultOf(LookUpPrinters());
}

std::string ResolvePrinterName(const std::string& name) {
    if (name == PdfPrinterName) return name;
    // One list serves both the name and the default, so the two are judged against the same
    // moment.
    const SystemPrinterList list = LookUpPrinters();
    return Offers(list, name) ? name : DefaultOf(list);
}

std::vector<std::string> PaperNames(const std::string& printer) {
    std::vector<std::string> names;
    if (printer != PdfPrinterName) {
        for (const QPageSize& size : QPrinterInfo::printerInfo(ToQt(printer)).supportedPageSizes())
            if (size.isValid()) names.push_back(FromQt(size.key()));
    }
    // Also reached when Qt does not know the printer: its information is then null and lists no
    // sizes.
    if (names.empty())
        for (QPageSize::PageSizeId id : CommonPapers) names.push_back(FromQt(QPageSize::key(id)));
    return names;
}

QPageSize PaperSize(const std::string& paper) {
    if (paper.empty()) return {};
    const QString key = ToQt(paper);
    // Walks Qt's page size ids and compares keys without regard to case, so "a4" finds A4. Custom
    // is passed over because it has no fixed dimensions.
    for (int id = 0; id <= QPageSize::LastPageSize; ++id) {
        const auto sizeId = static_cast<QPageSize::PageSizeId>(id);
        if (sizeId != QPageSize::Custom && QPageSize::key(sizeId).compare(key, Qt::CaseInsensitive) == 0)
            return QPageSize(sizeId);
    }
    return {};
}

// The name is resolved before the body runs because IsPdf compares m_name, and m_name then stays
// the same for the device's life.
QtPrintDevice::QtPrintDevice(const std::string& name) : m_name(ResolvePrinterName(name)) {
    if (IsPdf()) {
        m_printer.setOutputFormat(QPrinter::PdfFormat);
        m_printer.setPageMargins(
            QMarginsF(PdfMarginMillimetres, PdfMarginMillimetres, PdfMarginMillimetres, PdfMarginMillimetres),
            QPageLayout::Millimeter);
    } else {
        // A printer Qt cannot reach stays unset here; its job then fails to start, which the caller reports.
        m_printer.setPrinterName(ToQt(m_name));
    }
    m_valid = true;
    // With full page off, the painter's origin is the corner of the printable area, not of the
    // sheet; m_x and m_y count from there.
    m_printer.setFullPage(false);
    // Gives the metrics a font to measure with before the caller selects one.
    SelectFont("Courier New", 10, false);
}

QtPrintDevice::~QtPrintDevice() {
    // A job that was never ended is dropped rather than half printed.
    if (m_painter.isActive()) {
        // Abort has to come before end: ending the painter first would finish the job and send it
        // out.
        m_printer.abort();
        m_painter.end();
    }
}

void QtPrintDevice::SetPaper(const std::string& paper) {
    const QPageSize size = PaperSize(paper);
    // An unknown or empty name leaves the current paper as it is.
    if (size.isValid()) m_printer.setPageSize(size);
}

void QtPrintDevice::SetOrientation(bool portrait) {
    const QPageLayout::Orientation orientation = portrait ? QPageLayout::Portrait : QPageLayout::Landscape;
    if (m_printer.pageLayout().orientation() != orientation) m_printer.setPageOrientation(orientation);
}

void QtPrintDevice::SetColourMode(int mode) {
    // Other values are ignored, so m_colourMode stays 0 until a mode is chosen, and DrawImage then
    // follows the printer's own mode.
    if (mode != 1 && mode != 2) return;
    m_colourMode = mode;
    // A running job keeps the printer's mode (Qt refuses the change); its pictures are made grey here instead.
    if (!m_painter.isActive()) m_printer.setColorMode(mode == 1 ? QPrinter::GrayScale : QPrinter::Color);
}

int QtPrintDevice::PaperWidth() const {
    // The width of the whole sheet, margins included, in dots and in the current orientation.
    return m_printer.pageLayout().fullRectPixels(m_printer.resolution()).width();
}

int QtPrintDevice::PaperHeight() const {
    return m_printer.pageLayout().fullRectPixels(m_printer.resolution()).height();
}

PageMargins QtPrintDevice::UnprintableMargins() const {
    const QPageLayout layout = m_printer.pageLayout();
    const QRect full = layout.fullRectPixels(m_printer.resolution());
    const QRect paint = layout.paintRectPixels(m_printer.resolution());
    // QRect's right and bottom are the last dot inside, but the one-dot offset cancels in the
    // subtraction: a sheet spanning 0 to 4959 with a paint area from 150 to 4809 gives 150 on both
    // sides.
    return {paint.left() - full.left(), full.right() - paint.right(), paint.top() - full.top(),
            full.bottom() - paint.bottom()};
}

void QtPrintDevice::SelectFont(const std::string& face, int points, bool bold) {
    // Faces Linux lacks get their metric-compatible stand-in: Courier New's characters keep their width.
    m_font = QFont(MapFontFamily(ToQt(face)));
    // Qt refuses a point size of zero or less, so 1 is the floor.
    m_font.setPointSize(std::max(1, points));
    m_font.setBold(bold);
    m_font.setStyleHint(QFont::TypeWriter);
    m_font.setKerning(false);
    m_font.setHintingPreference(QFont::PreferNoHinting);
    // A running job changes font at once; outside a job, BeginJob hands m_font to the painter.
    if (m_painter.isActive()) m_painter.setFont(m_font);
}

int QtPrintDevice::CharacterWidth() const {
    // Measured against the printer, so the result is in its dots rather than screen pixels.
    return static_cast<int>(std::lround(QFontMetricsF(m_font, &m_printer).horizontalAdvance(QChar('M'))));
}

int QtPrintDevice::CharacterHeight() const {
    return static_cast<int>(std::lround(QFontMetricsF(m_font, &m_printer).height()));
}

int QtPrintDevice::TextWidth(const std::string& text) const {
    // Rounded up so that the text fits the width reported: 100.2 dots gives 101, while PrintText
    // moves on by the nearest whole, 100.
    return static_cast<int>(std::ceil(QFontMetricsF(m_font, &m_printer).horizontalAdvance(ToQt(text))));
}

bool QtPrintDevice::BeginJob() {
    m_cancelled = false;
    // A second call during a job is refused and leaves that job untouched.
    if (!m_valid || m_painter.isActive()) return false;
    // A system printer that Qt does not know (it was removed since it was listed) cannot start a job.
    if (!IsPdf() && (m_printer.outputFormat() != QPrinter::NativeFormat || m_printer.printerName() != ToQt(m_name)))
        return false;
    if (IsPdf()) {
        std::string path = m_pdfFile;
        if (path.empty()) {
            FileDialogRequest request;
            request.Title = PdfPrinterName;
            request.Filter = "PDF Files (*.pdf)|*.pdf";
            if (pdfFileSuggestion) pdfFileSuggestion(request.InitialFolder, request.FileName);
            request.DefaultExtension = "pdf";
            request.PromptOverwrite = true;
            path = Svc().SaveFileDialog(request);
            // Lets the caller tell, through JobCancelled, a user who closed the file dialog from a
            // job that failed to start.
            m_cancelled = path.empty();
            if (m_cancelled) return false;
        }
        // Must be set before the painter begins, which is when the output is opened.
        m_printer.setOutputFileName(PathToQt(path));
    }
    if (!m_painter.begin(&m_printer)) return false;
    // Beginning resets the painter's state, so the font selected earlier is applied again here.
    m_painter.setFont(m_font);
    m_painter.setPen(Qt::black);
    m_x = m_y = 0;
    return true;
}

bool QtPrintDevice::PrintText(const std::string& text) {
    if (!m_painter.isActive()) return false;
    const QFontMetricsF metrics(m_font, &m_printer);
    // A line end inside the text (CR LF, LF or CR) starts a new line, as NewLine does: nothing is drawn as one
    // line running off the page.
    std::size_t start = 0;
    // For "AB\r\nCD" the first pass finds the end at 2, draws "AB" and moves start to 4, past both
    // characters; the second finds no end, draws "CD" and leaves. A text ending in a line end
    // draws an empty last piece and stops at the start of the next line.
    for (;;) {
        const std::size_t end = text.find_first_of("\r\n", start);
        const QString line = ToQt(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        // drawText places the baseline, so the ascent is added to make m_y the top of the line.
        m_painter.drawText(QPointF(m_x, m_y + metrics.ascent()), line);
        // The position stays after the text, so the next PrintText carries on along the same line.
        m_x += static_cast<int>(std::lround(metrics.horizontalAdvance(line)));
        if (end == std::string::npos) break;
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
        NewLine();
    }
    return true;
}

bool QtPrintDevice::NewLine() {
    if (!m_painter.isActive()) return false;
    m_x = 0;
    // The step is the height of the font selected now. Page breaks are left to the caller, through
    // NewPage.
    m_y += CharacterHeight();
    return true;
}

bool QtPrintDevice::NewPage() {
    if (!m_painter.isActive() || !m_printer.newPage()) return false;
    m_x = m_y = 0;
    return true;
}

bool QtPrintDevice::DrawImage(const std::string& path, int x1, int y1, int x2, int y2) {
    if (!m_painter.isActive()) return false;
    QImage image(PathToQt(path));
    if (image.isNull()) return false;
    // A chosen mode wins; only with none chosen does the printer's own decide.
    const bool grey = m_colourMode == 1 || (m_colourMode == 0 && m_printer.colorMode() == QPrinter::GrayScale);
    if (grey) image = image.convertToFormat(QImage::Format_Grayscale8);
    // The picture is stretched to the box between the two corners, without keeping its
    // proportions: (100, 200) to (500, 400) gives 400 by 200 dots. The text position does not
    // move.
    m_painter.drawImage(QRectF(x1, y1, x2 - x1, y2 - y1), image);
    return true;
}

bool QtPrintDevice::EndJob() {
    if (!m_painter.isActive()) return false;
    // Once ended, the painter is inactive, so the destructor has nothing to abort.
    return m_painter.end();
}

}  // namespace kit
