/*
 * Holds the printer dialog's fixed data and checks: a paper list built once, the key filter and
 * value check of the copies box, and the dialog's fixed texts, including the PDF entry and its
 * write-failure message.
 */
#include "printing/print_setup.h"

#include <cmath>

#include "units/number_text.h"

namespace trondavel {

const std::vector<PaperChoice>& paperChoices() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid; the order of the list gives the indices, and A4 sits at kDefaultPaperIndex 1.
    static const std::vector<PaperChoice> choices{
        {QStringLiteral("A3 (297 x 420)"), 8, 297.0, 420.0},
        {QStringLiteral("A4 (210 x 297)"), 9, 210.0, 297.0},
        {QStringLiteral("A5 (149 x 210)"), 11, 148.0, 210.0},
        {QStringLiteral("Carta (216 x 279)"), 1, 215.9, 279.4},
        {QStringLiteral("Ejecutivo (190 x 254)"), 7, 184.15, 266.7},
        {QStringLiteral("Folio (216 x 330)"), 14, 215.9, 330.2},
    };
    return choices;
}

double printedPaperHeightMm(const PaperChoice& paper, bool landscape) {
    // Landscape swaps the sides, so A4 in landscape gives 210 mm instead of 297 mm.
    return landscape ? paper.widthMm : paper.heightMm;
}

bool copiesKeyAccepted(QChar typed) {
    // QChar 0x08 is Backspace, so the user can still erase digits.
    return (typed >= QLatin1Char('0') && typed <= QLatin1Char('9')) || typed == QChar(0x08);
}

std::optional<int> copiesFromText(const QString& text) {
    const double value = readLeadingNumber(text);
    // The negated range test also rejects a NaN result, and the floor test rejects fractions. So a
    // value of 2.5 or 12 gives nullopt, while 3 gives 3.
    if (!(value >= kMinCopies && value <= kMaxCopies) || std::floor(value) != value) return std::nullopt;
    return static_cast<int>(value);
}

QString printerDialogCaption() { return QStringLiteral("Diálogo impresión"); }
QString copiesOnlyNumbersText() { return QStringLiteral("Solo se aceptan números"); }
QString copiesWrongText() { return QStringLiteral("Número de copias incorrecto"); }
QString copiesErrorTitle() { return QStringLiteral(" ¡Error!"); }
QString printerFailureText() { return QStringLiteral("¡Fallo de impresora!"); }
QString printerPropertiesTitle() { return QStringLiteral(" Propiedades"); }

QString printerStatusText(bool isDefaultPrinter) {
    return isDefaultPrinter ? QStringLiteral("Default printer; Ready") : QStringLiteral("Ready");
}

QString pdfPrinterName() { return QStringLiteral("PDF"); }
QString pdfLocationText() { return QStringLiteral("Archivo PDF elegido al aceptar"); }
QString pdfSaveTitle() { return QStringLiteral("Imprimir en archivo PDF"); }
QString pdfFilter() { return QStringLiteral("Documentos PDF (*.pdf)"); }

QString pdfWriteFailedText(const QString& path) {
    // The path is quoted inside the message so the user sees exactly which file failed.
    return QStringLiteral("No se pudo escribir el archivo PDF \"") + path +
           QStringLiteral("\". Compruebe que la carpeta existe y se puede escribir, y que el disco no está lleno.");
}

}  // namespace trondavel
