#pragma once
// One side of the open campaign for other programs: a calendar file (iCalendar,
// RFC 5545: one all-day event per session that holds training, and one per race)
// and a spreadsheet file (CSV, RFC 4180: one row per unit). Dates come from the
// campaign's first Monday.
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

#include "exchange/plan_calendar.h"
#include "model/model.h"
#include "model/plan_index.h"

namespace trondavel {

// One unit of the plan with where and when it stands.
struct PlanUnitRow {
    int position = 0;
    PlanDay day;
    QDate date;
    int session = 1;  // 1 morning, 2 afternoon
    int slot = 1;     // 1..5
    TrainingType type = TrainingType::Continuous;
    QString slotText;
    double km = 0;  // what the unit adds to its session (0 for hill and strength work)
    int trimps = 0;
    QString levels;  // level names, " / " between the levels of a unit with several
    QString note;
};

// Every unit of the side, in calendar order (day, session, load slot).
std::vector<PlanUnitRow> planUnitRows(const Campaign& campaign, const Settings& settings, PlanSide side,
                                      const QDate& startMonday);

// Name of a training type in the settings' list (the chooser's row, so 7 and 8 are
// the sixth and seventh names), the default name when the list is shorter.
QString trainingTypeName(const Settings& settings, TrainingType type);

// "mañana" / "tarde".
QString sessionName(int session);

struct PlanExport {
    PlanSide side = PlanSide::Programmed;
    QDate startMonday;
    QString campaignKey;  // "Atleta 2015": names the calendar and makes the event UIDs
    QDateTime stamp;      // the moment of the export (DTSTAMP)
};

// The calendar file, UTF-8 with CRLF line ends, long lines folded.
QByteArray planICalendar(const Campaign& campaign, const Settings& settings, const PlanExport& what);
// The spreadsheet file: UTF-8 (with a byte order mark, so that spreadsheets take
// it as UTF-8), a header row, CRLF line ends.
QByteArray planCsv(const Campaign& campaign, const Settings& settings, const PlanExport& what);

// Text escaped for an iCalendar TEXT value; a content line folded at 75 octets.
QString icalText(const QString& text);
QByteArray icalFoldedLine(const QString& line);
// A CSV field, quoted when it has a comma, a quote or a line break.
QString csvField(const QString& text);

}  // namespace trondavel
