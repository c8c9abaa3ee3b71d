#pragma once
// The printed plans and the competition sheet, from the printer dialog to the
// last page.
#include <QString>
#include <functional>
#include <vector>

#include "printing/plan_print.h"

class QWidget;

namespace trondavel {

using DocumentLayout = std::function<PrintDocument(const PageGeometry&, const PrintMetrics&)>;

// Shows the printer dialog; once it is accepted lays the document out for the
// chosen page and prints it. Nothing is printed when the dialog is cancelled. A
// printer that fails stops the print without a message; a PDF file that cannot
// be written is reported. True when the document was printed.
bool printWithDialog(QWidget* parent, const QString& pdfName, const DocumentLayout& layout);

// Week pages of a side (one, four or 52 weeks).
bool printWeeks(QWidget* parent, PlanSide side, WeekTitleStyle style, const std::vector<PlanWeek>& weeks);
// The competition sheet; does nothing when the campaign has no competition.
bool printCompetitions(QWidget* parent);

}  // namespace trondavel
