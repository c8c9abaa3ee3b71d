/*
 * Ties page layouts to the printer. printWithDialog runs the printer dialog, measures the accepted
 * page and fonts on its QPrinter, asks the layout callback for a document and paints it.
 * printWeeks and printCompetitions only choose a proposed PDF name and wrap the matching layout
 * function in that callback.
 */
#include "printing/print_jobs.h"

#include <QLocale>
#include <QPrinter>

#include "printing/print_painter.h"
#include "printing/print_setup.h"
#include "printing/printer_dialog.h"
#include "shell/app_context.h"
#include "shell/dialog_service.h"

namespace trondavel {

namespace {

// A file name proposed for a PDF copy of the print.
QString weeksPdfName(PlanSide side, const std::vector<PlanWeek>& weeks) {
    const QString sideText = side == PlanSide::Realized ? QStringLiteral("Realizado") : QStringLiteral("Programado");
    // One week gives a week name: for example, week 2 of mesocycle 3 on the programmed side gives
    // "Programado semana 2 mesociclo 3.pdf". Exactly kWeeksPerMesocycle weeks are named after the
    // first week's mesocycle, and any other count falls back to the campaign name.
    if (weeks.size() == 1)
        return sideText + QStringLiteral(" semana ") + QString::number(weeks.front().week) +
               QStringLiteral(" mesociclo ") + QString::number(weeks.front().mesocycle) + QStringLiteral(".pdf");
    if (weeks.size() == static_cast<std::size_t>(kWeeksPerMesocycle))
        return sideText + QStringLiteral(" mesociclo ") + QString::number(weeks.front().mesocycle) +
               QStringLiteral(".pdf");
    return sideText + QStringLiteral(" campaña ") + currentCampaignName(app().stores) + QStringLiteral(".pdf");
}

}  // namespace

bool printWithDialog(QWidget* parent, const QString& pdfName, const DocumentLayout& layout) {
    PrinterDialog dialog(parent);
    dialog.setSuggestedPdfName(pdfName);
    if (dialog.exec() != QDialog::Accepted) return false;
    QPrinter& printer = dialog.printer();
    // Geometry and metrics are taken only after exec, because accepting the dialog is what sets
    // the paper size, orientation and copy count on this printer.
    const QtPrintMetrics metrics(&printer);
    const PrintDocument document = layout(pageGeometry(printer), metrics);
    if (paintDocument(printer, document)) return true;
    if (dialog.printsToPdf())
        dialogs().message(MessageIcon::Error, kWarningTitle, pdfWriteFailedText(dialog.pdfPath()));
    return false;
}

bool printWeeks(QWidget* parent, PlanSide side, WeekTitleStyle style, const std::vector<PlanWeek>& weeks) {
    // The lambda captures side, style and weeks by reference, which holds because printWithDialog
    // calls it before returning.
    return printWithDialog(parent, weeksPdfName(side, weeks), [&](const PageGeometry& page, const PrintMetrics& metrics) {
        return layoutWeekPages(app().stores, side, style, weeks, page, metrics);
    });
}

bool printCompetitions(QWidget* parent) {
    if (app().stores.campaign.competitions.empty()) return false;
    const QString name = QStringLiteral("Competiciones ") + currentCampaignName(app().stores) + QStringLiteral(".pdf");
    return printWithDialog(parent, name, [](const PageGeometry& page, const PrintMetrics& metrics) {
        return layoutCompetitionSheet(app().stores, QLocale::system(), page, metrics);
    });
}

}  // namespace trondavel
