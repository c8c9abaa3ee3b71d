#pragma once
// The rules of the printer dialog: its paper list, the copies box and the
// printer status texts.
#include <QString>
#include <optional>
#include <vector>

namespace trondavel {

struct PaperChoice {
    QString entry;      // text of the list entry
    int paperCode = 0;  // paper size code sent to the printer driver
    double widthMm = 0;
    double heightMm = 0;
};

// "A3 (297 x 420)", "A4 (210 x 297)", "A5 (149 x 210)", "Carta (216 x 279)",
// "Ejecutivo (190 x 254)", "Folio (216 x 330)", in this order, with the sizes of
// their paper codes.
const std::vector<PaperChoice>& paperChoices();
constexpr int kDefaultPaperIndex = 1;  // A4

// Height of the paper as printed, portrait or landscape.
double printedPaperHeightMm(const PaperChoice& paper, bool landscape);

constexpr int kMinCopies = 1;
constexpr int kMaxCopies = 9;

// The copies box accepts only digits and Backspace.
bool copiesKeyAccepted(QChar typed);
// The number of copies in the box, or nullopt when it is not 1..9.
std::optional<int> copiesFromText(const QString& text);

// Texts of the dialog.
QString printerDialogCaption();       // "Diálogo impresión"
QString copiesOnlyNumbersText();      // "Solo se aceptan números"
QString copiesWrongText();            // "Número de copias incorrecto"
QString copiesErrorTitle();           // " ¡Error!"
QString printerFailureText();         // "¡Fallo de impresora!"
QString printerPropertiesTitle();     // " Propiedades"
// Status of the shown printer: the default printer remembered when the dialog
// opened says so.
QString printerStatusText(bool isDefaultPrinter);

// The entry that prints into a PDF file, always offered after the printers.
QString pdfPrinterName();  // "PDF"
QString pdfLocationText();  // "Archivo PDF elegido al aceptar"
QString pdfSaveTitle();     // title of the file chooser
QString pdfFilter();        // "Documentos PDF (*.pdf)"
QString pdfWriteFailedText(const QString& path);

}  // namespace trondavel
