#pragma once
// The main window's commands for recorded runs and plan exports: import GPX, TCX
// and FIT runs into the realized plan, export either side as a calendar or a
// spreadsheet file, and set the Monday the campaign starts on. They register
// themselves under the entries of "&Archivo".
#include <QDate>
#include <optional>

#include "model/model.h"

namespace trondavel {

// The first Monday of the open campaign: the one kept for it, else asked for
// (proposing the default) and kept. `ask` asks even when one is kept. Nothing when
// there is no open campaign or the question was cancelled.
std::optional<QDate> campaignStartMonday(bool ask);

// "Importar carreras": chosen files into the realized plan, then the summary.
void importRecordedRuns();
// "Exportar calendario" / "Exportar hoja de cálculo" of one side.
void exportPlanFile(PlanSide side, bool calendar);

}  // namespace trondavel
