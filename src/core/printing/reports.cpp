/*
 * Builds the viewer's breakdown reports as RichDocuments by driving a RichTextWriter: formatting
 * is set before each append, and a line feed ends each paragraph. The notes report walks the
 * mesocycles and weeks of one campaign side and scans the positions that belong to each week. It
 * prints the note of every unit found there with the campaign day that position falls on, then the
 * week's own note. The routes and circuits reports list the athlete's entries under bold labels.
 */
#include "printing/reports.h"

#include "model/plan_index.h"

namespace trondavel {

namespace {

QString spaces(int n) { return QString(n, QLatin1Char(' ')); }
// rule(29, 116) gives 29 blanks, 116 dashes and one trailing blank.
QString rule(int leading, int dashes) { return spaces(leading) + QString(dashes, QLatin1Char('-')) + QLatin1Char(' '); }

// A bold label followed by its value in regular type, as one line.
void labelledLine(RichTextWriter& w, const QString& label, const QString& value) {
    // Bold is left off on return, so whatever the caller writes next is regular.
    w.setBold(true);
    w.append(label);
    w.setBold(false);
    w.line(value);
}

template <class Unit>
void unitNoteLines(RichTextWriter& w, const UnitList<Unit>& list, int position, const QString& label) {
    for (const Unit& unit : list) {
        // Only units placed exactly at this position and carrying a note are printed; several
        // units of one kind at the same position each get their own line.
        if (unit.Position != position || unit.Note.isEmpty()) continue;
        w.setBold(true);
        w.append(label + QString::number(campaignDay(position)));
        w.setBold(false);
        w.line(QStringLiteral(".- ") + unit.Note);
    }
}

}  // namespace

int campaignDay(int position) {
    const PlanCoordinates c = planCoordinates(position);
    // Example: mesocycle 2, week 3, row 4 gives 28 + 14 + 2 = day 44. Rows 3 and 4 fall on the
    // same day because (row + 1) / 2 rounds down.
    return (c.mesocycle - 1) * 28 + (c.week - 1) * 7 + (c.row + 1) / 2;
}

RichDocument notesReport(const Campaign& campaign, PlanSide side) {
    RichTextWriter w;
    const bool realized = side == PlanSide::Realized;
    w.setBold(true);
    w.setItalic(false);
    w.line(spaces(22) + (realized ? QStringLiteral("DESGLOSE DE NOTAS DE LOS ENTRENAMIENTOS REALIZADOS")
                                  : QStringLiteral("DESGLOSE DE NOTAS DE LOS ENTRENAMIENTOS PROGRAMADOS")));
    w.line(rule(29, realized ? 116 : 121));

    const SideUnits& units = campaign.units[side];
    for (int m = 1; m <= kMesocycles; ++m) {
        w.setItalic(false);
        w.setSize(14);
        w.append(QStringLiteral("MESOCICLO ") + QString::number(m));
        // The heading goes out at 14 points, and the size drops to 12 before the line feed, so
        // every later paragraph of the report is 12 points.
        w.setSize(12);
        w.line(QString());
        for (int week = 1; week <= kWeeksPerMesocycle; ++week) {
            const int a = weekIndex(m, week);
            w.setItalic(true);
            w.append(QStringLiteral("SEMANA ") + QString::number(week));
            w.setItalic(false);
            w.line(QString());
            // Week index a owns positions 70(a - 1) + 1 to 70a, for example 71 to 140 for a = 2.
            // The seven kind scans run per position, which sets the order of notes within a week.
            for (int p = 70 * (a - 1) + 1; p <= 70 * a; ++p) {
                unitNoteLines(w, units.continuous, p, QStringLiteral(" Carrera continua Día "));
                unitNoteLines(w, units.intervals, p, QStringLiteral(" Intervalos Día "));
                unitNoteLines(w, units.fartlek, p, QStringLiteral(" Fartlek Día "));
                unitNoteLines(w, units.progressive, p, QStringLiteral(" Progresivos Día "));
                unitNoteLines(w, units.modular, p, QStringLiteral(" Modulares Día "));
                unitNoteLines(w, units.hills, p, QStringLiteral(" Intervalos cuestas Día "));
                unitNoteLines(w, units.strength, p, QStringLiteral(" Circuito ejercicios Día "));
            }
            // The week note is looked up with the same week index a that chose the positions.
            const QString& note = campaign.WeekNote[side][a];
            if (!note.isEmpty()) labelledLine(w, QStringLiteral("Nota semanal: "), note);
        }
    }
    return w.document();
}

RichDocument routesReport(const Athlete& athlete) {
    RichTextWriter w;
    w.setBold(true);
    w.line(spaces(50) + QStringLiteral("DESGLOSE DE RECORRIDOS"));
    w.line(rule(67, 52));
    for (const Route& route : athlete.routes) {
        labelledLine(w, QStringLiteral("Nombre:  "), route.Name);
        labelledLine(w, QStringLiteral("Distancia:  "), QString::number(route.LengthMetres) + QStringLiteral(" metros"));
        labelledLine(w, QStringLiteral("Descripción: "), route.Description);
        // An empty paragraph separates one route from the next.
        w.line(QString());
    }
    return w.document();
}

RichDocument circuitsReport(const Athlete& athlete) {
    RichTextWriter w;
    w.setBold(true);
    w.line(spaces(41) + QStringLiteral("DESGLOSE DE CIRCUITOS DE EJERCICIOS"));
    w.line(rule(54, 78));
    for (const StrengthCircuit& circuit : athlete.circuits) {
        labelledLine(w, QStringLiteral("Nombre:  "), circuit.Name);
        labelledLine(w, QStringLiteral("Tiempo efectivo:  "), circuit.MinutesText + QStringLiteral(" minutos"));
        w.setBold(true);
        w.line(QStringLiteral("Descripción: "));
        w.setBold(false);
        w.line(circuit.Description);
    }
    return w.document();
}

RichDocument withViewerBase(const RichDocument& document) {
    // Works on a copy. Runs with their own face or a positive size keep them, so a run at 12
    // points stays at 12 while one at 0 becomes 10.
    RichDocument out = document;
    for (RichParagraph& p : out.paragraphs)
        for (RichRun& run : p.runs) {
            if (run.format.family.isEmpty()) run.format.family = viewerBaseFace();
            if (run.format.pointSize <= 0) run.format.pointSize = kViewerBaseSize;
        }
    return out;
}

}  // namespace trondavel
