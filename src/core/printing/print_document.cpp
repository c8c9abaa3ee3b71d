/*
 * Records text as runs stamped with the writer's current vertical position and font, then flattens
 * pages back into plain lines. PageWriter always keeps an open page at the back of its document
 * for print calls to fill, and endLine moves the position down by the current font's line height
 * from the PrintMetrics it was given.
 */
#include "printing/print_document.h"

#include <algorithm>
#include <map>

namespace trondavel {

namespace {
constexpr double kMmPerPoint = kMmPerInch / 72.0;
}

QStringList PrintPage::lines() const {
    // Runs of one line share their top; lines are listed from the top down.
    std::map<double, QString> byTop;
    for (const PrintRun& run : runs) {
        QString& line = byTop[run.topMm];
        // A run at column 0, or the first text of a line, is joined with no blank. For example,
        // runs "A" at column 1, "B" at column 10 and "C" at column 0 on one top give "A BC".
        if (run.column > 0 && !line.isEmpty()) line += QLatin1Char(' ');
        line += run.text;
    }
    QStringList out;
    for (const auto& entry : byTop) out << entry.second;
    return out;
}

QStringList PrintDocument::lines() const {
    QStringList out;
    for (const PrintPage& page : pages) out << page.lines();
    return out;
}

// For a 10 pt font this is 10 × 25.4 / 72 × 1.15 ≈ 4.06 mm.
double NominalPrintMetrics::lineHeightMm(const PrintFont& font) const { return font.pointSize * kMmPerPoint * 1.15; }

PageWriter::PageWriter(const PageGeometry& page, const PrintMetrics& metrics) : page_(page), metrics_(metrics) {
    font_.family = printerDefaultFace();
    document_.pages.emplace_back();
}

void PageWriter::printPart(int column, const QString& text) {
    // A negative column is stored as 0, the column that continues the line.
    document_.pages.back().runs.push_back(PrintRun{y_, std::max(column, 0), text, font_});
}

void PageWriter::printLine(int column, const QString& text) {
    printPart(column, text);
    endLine();
}

void PageWriter::endLine() { y_ += lineHeight(); }

void PageWriter::newPage() {
    document_.pages.emplace_back();
    y_ = 0;
}

PrintDocument PageWriter::take() {
    PrintDocument out = std::move(document_);
    // A fresh one-page document keeps pages.back() valid for later print calls; the position and
    // font are not reset.
    document_ = PrintDocument{};
    document_.pages.emplace_back();
    return out;
}

}  // namespace trondavel
