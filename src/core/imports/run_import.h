#pragma once
// Recorded runs into the realized plan. Each run becomes a continuous run in the
// session of its date (morning when it started before 14:00, else afternoon), in
// the first free load slot, made by the continuous-run editor itself with both
// time and distance entered: the level comes from the pace, the TRIMPS and the
// slot text are the editor's. Runs that land in one session fill it in order of
// start time. A run that cannot be placed or that the editor refuses is skipped
// with its reason; nothing already in the plan changes. A run found in its session
// already (a run with the same note "Importado de <file>" and the same time) is not
// imported twice.
#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

#include "exchange/plan_calendar.h"
#include "imports/recorded_run.h"
#include "model/model.h"

namespace trondavel {

// One run file as read, in the order the user gave them.
struct RunFile {
    QString fileName;
    RunReadResult read;
};

struct RunPlacement {
    PlanDay day;
    QDate date;
    int session = 1;  // 1 morning, 2 afternoon
    int slot = 1;     // 1..5
    int position = 0;
    bool operator==(const RunPlacement&) const = default;
};

struct RunImportEntry {
    QString fileName;
    bool imported = false;
    RunPlacement placement;  // when imported
    QString reason;          // when skipped
};

struct RunImportReport {
    std::vector<RunImportEntry> entries;  // in the order of the files
    int importedCount() const;
    int skippedCount() const;
};

// Session of a start time: 1 before 14:00, else 2.
int sessionOfTime(const QTime& time);

// Imports into the realized side of the open campaign. The touched sessions are
// recomputed with their week, mesocycle and campaign totals; when a run was
// imported the campaign and the athlete (its totals entry) are marked changed.
RunImportReport importRuns(Stores& stores, const std::vector<RunFile>& files, const QDate& startMonday);

// "martes.gpx: importada en el mesociclo 1, semana 1, martes 02/09/2025, sesión de
// mañana, carga 1" or "b.fit: omitida: <reason>".
QString importLineText(const RunImportEntry& entry);
// "3 carreras importadas, 1 omitida:" followed by one line per file.
QString importSummaryText(const RunImportReport& report);

}  // namespace trondavel
