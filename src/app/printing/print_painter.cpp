/*
 * Bridges the millimetre-based print documents and the printer's device pixels. QtPrintMetrics
 * measures fonts on the printer so that layout and painting agree, and pageGeometry reports the
 * heights a layout fills. paintDocument opens one painter and walks every copy and page, handing
 * each page to paintPage, which turns each run's top and print column into a pixel position.
 */
#include "printing/print_painter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <map>

namespace trondavel {

QFont printFont(const PrintFont& font) {
    // An empty family falls back to the printer's default face, and a size of zero or less falls
    // back to kPrinterDefaultSize.
    QFont f(font.family.isEmpty() ? printerDefaultFace() : font.family);
    f.setPointSizeF(font.pointSize > 0 ? font.pointSize : kPrinterDefaultSize);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    return f;
}

double QtPrintMetrics::toMm(double devicePixels) const {
    const int dpi = device_ ? device_->logicalDpiY() : 96;
    // Pixels divided by dots per inch give inches, which are then scaled by kMmPerInch. With no
    // device, or a non-positive vertical DPI, 96 is used, so 96 pixels count as one inch.
    return devicePixels / (dpi > 0 ? dpi : 96) * kMmPerInch;
}

double QtPrintMetrics::lineHeightMm(const PrintFont& font) const {
    return toMm(QFontMetricsF(printFont(font), device_).lineSpacing());
}

double QtPrintMetrics::averageCharWidthMm(const PrintFont& font) const {
    return toMm(QFontMetricsF(printFont(font), device_).averageCharWidth());
}

PageGeometry pageGeometry(const QPrinter& printer) {
    PageGeometry g;
    g.pageHeightMm = printer.pageLayout().fullRect(QPageLayout::Millimeter).height();
    g.printableHeightMm = printer.pageRect(QPrinter::Millimeter).height();
    return g;
}

namespace {

void paintPage(QPainter& painter, QPrinter& printer, const PrintPage& page) {
    const double dpiX = printer.logicalDpiX() > 0 ? printer.logicalDpiX() : 96;
    const double dpiY = printer.logicalDpiY() > 0 ? printer.logicalDpiY() : 96;
    auto xPixels = [&](double mm) { return mm / kMmPerInch * dpiX; };
    auto yPixels = [&](double mm) { return mm / kMmPerInch * dpiY; };
    const QtPrintMetrics metrics(&printer);

    // The runs of a line share their top; they stand on the baseline of the
    // tallest font of the line.
    std::map<double, double> ascent;
    for (const PrintRun& run : page.runs) {
        const double a = QFontMetricsF(printFont(run.font), &printer).ascent();
        double& top = ascent[run.topMm];
        top = std::max(top, a);
    }
    double lineEnd = 0;  // x where the previous run ended, in pixels
    double lastTop = -1;
    for (const PrintRun& run : page.runs) {
        const QFont font = printFont(run.font);
        const QFontMetricsF fm(font, &printer);
        double x = 0;
        // A run with a column, or the first run at a new top, starts at (column minus one) times
        // its font's average character width, so column 1 and column 0 both start at the left
        // edge. A column-0 run on the same top continues where the previous run ended.
        if (run.column > 0 || run.topMm != lastTop)
            x = xPixels(std::max(run.column - 1, 0) * metrics.averageCharWidthMm(run.font));
        else
            x = lineEnd;
        painter.setFont(font);
        // ascent holds pixels, so the baseline is the top in pixels plus the tallest ascent among
        // runs sharing exactly this top.
        painter.drawText(QPointF(x, yPixels(run.topMm) + ascent[run.topMm]), run.text);
        lineEnd = x + fm.horizontalAdvance(run.text);
        lastTop = run.topMm;
    }
}

}  // namespace

bool paintDocument(QPrinter& printer, const PrintDocument& document) {
    // A native printer that can make copies gets one pass and uses its own copy count. Otherwise
    // the pages are painted copyCount times, and at least once.
    const bool printerCopies = printer.outputFormat() == QPrinter::NativeFormat && printer.supportsMultipleCopies();
    const int copies = printerCopies ? 1 : std::max(printer.copyCount(), 1);
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    painter.setPen(Qt::black);
    bool first = true;
    for (int copy = 0; copy < copies; ++copy) {
        for (const PrintPage& page : document.pages) {
            // newPage comes only before the second and later pages, across copies too. If it
            // fails, the painter is ended and false is returned.
            if (!first && !printer.newPage()) {
                painter.end();
                return false;
            }
            first = false;
            paintPage(painter, printer, page);
        }
    }
    return painter.end();
}

}  // namespace trondavel
