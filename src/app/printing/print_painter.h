#pragma once
// The one painter back end of the printed plans and sheets: fonts and line
// heights measured on the printer, print columns turned into positions, and the
// pages of a document painted onto a QPrinter (a real printer or a PDF file).
#include <QFont>

#include "printing/print_document.h"

class QPaintDevice;
class QPrinter;

namespace trondavel {

QFont printFont(const PrintFont& font);

// Measures fonts on a paint device (the printer the document goes to).
class QtPrintMetrics : public PrintMetrics {
public:
    explicit QtPrintMetrics(QPaintDevice* device) : device_(device) {}
    double lineHeightMm(const PrintFont& font) const override;
    // Width of the font's average character: one print column.
    double averageCharWidthMm(const PrintFont& font) const;

private:
    double toMm(double devicePixels) const;
    QPaintDevice* device_;
};

// The page as the printer is set up: paper height in its orientation and the
// height of the printable area.
PageGeometry pageGeometry(const QPrinter& printer);

// Paints every page; a printer that makes no copies of its own (a PDF file) gets
// the pages as many times as copies were asked for. False when the printer
// could not take the document.
bool paintDocument(QPrinter& printer, const PrintDocument& document);

}  // namespace trondavel
