/*
 * Turns the units of one side of a campaign (programmed or done) into dated rows and exports them
 * as CSV or iCalendar. planUnitRows walks each unit list, maps every unit's grid position to
 * mesocycle, week, day, session and slot, dates it from the first Monday and sorts the rows into
 * calendar order. planCsv writes one line per row. planICalendar instead walks every session of
 * the plan, joins that session's slot texts into one all-day event with the notes of the units at
 * those positions, and then adds one event per dated competition. UIDs are built from a hash of
 * the campaign key, so exporting the same campaign again gives the same identifiers.
 */
#include "exchange/plan_export.h"

#include <QCryptographicHash>
#include <QStringList>
#include <algorithm>
#include <map>
#include <tuple>

#include "metrics/totals.h"
#include "model/timevalue.h"
#include "units/unit_editor.h"

namespace trondavel {

QString trainingTypeName(const Settings& settings, TrainingType type) {
    const int code = static_cast<int>(type);
    // Codes above 5 step back one to skip the separator row, so code 7 reads name 6. An empty or
    // out-of-range custom name falls back to defaultTypeName.
    const int index = code <= 5 ? code : code - 1;  // the chooser's separator is row 6
    if (index >= 1 && index <= settings.TrainingTypeNames.size() &&
        !settings.TrainingTypeNames[index - 1].isEmpty())
        return settings.TrainingTypeNames[index - 1];
    return defaultTypeName(type);
}

// Any session other than 1 counts as the afternoon.
QString sessionName(int session) { return session == 1 ? QStringLiteral("mañana") : QStringLiteral("tarde"); }

namespace {

// Names of the distinct levels 1..7 among the values, in their order.
QString levelNames(const Settings& settings, const std::vector<int>& levels) {
    QStringList names;
    std::vector<int> seen;
    for (const int level : levels) {
        // Levels outside 1..kLevels and repeats are skipped, so {3, 0, 3, 5} names levels 3 and 5
        // only.
        if (level < 1 || level > kLevels || std::find(seen.begin(), seen.end(), level) != seen.end()) continue;
        seen.push_back(level);
        names << levelName(settings, level);
    }
    return names.join(QStringLiteral(" / "));
}

template <std::size_t N>
QString tableLevelNames(const Settings& settings, const Table1<byte_t, N>& t) {
    // Every table entry is passed, zeros included; levelNames drops them.
    return levelNames(settings, std::vector<int>(t.items.begin(), t.items.end()));
}

template <class Unit>
double distanceOf(const Unit& u) {
    // Chosen at compile time: unit types for which UnitDistanceKm can be called report it, all
    // others report 0 km.
    if constexpr (requires { UnitDistanceKm(u); })
        return UnitDistanceKm(u);
    else
        return 0;
}

QString levelsOf(const Settings& s, const ContinuousRunUnit& u) { return levelNames(s, {u.Level}); }
QString levelsOf(const Settings& s, const IntervalRunUnit& u) { return levelNames(s, {u.Level}); }
QString levelsOf(const Settings& s, const FartlekUnit& u) { return tableLevelNames(s, u.FastLevel); }
QString levelsOf(const Settings& s, const ProgressiveRunUnit& u) { return tableLevelNames(s, u.StageLevel); }
QString levelsOf(const Settings& s, const ModularIntervalUnit& u) { return tableLevelNames(s, u.BlockLevel); }
QString levelsOf(const Settings& s, const HillIntervalUnit& u) { return levelNames(s, {u.Level}); }
QString levelsOf(const Settings& s, const StrengthCircuitUnit& u) { return levelNames(s, {u.Level}); }

template <class Unit>
void addRows(std::vector<PlanUnitRow>& rows, const UnitList<Unit>& list, TrainingType type, const Campaign& c,
             const Settings& settings, PlanSide side, const QDate& startMonday) {
    for (const Unit& u : list) {
        // Units placed outside 1..kPositions are left out of the export.
        if (u.Position < 1 || u.Position > kPositions) continue;
        PlanUnitRow row;
        row.position = u.Position;
        const PlanCoordinates at = planCoordinates(u.Position);
        // Grid rows come in pairs per day: odd rows are mornings and even rows afternoons. Row 6,
        // for example, gives day 3, session 2.
        row.day = PlanDay{at.mesocycle, at.week, (at.row - 1) / 2 + 1};
        row.date = dateOfPlanDay(startMonday, row.day);
        row.session = (at.row - 1) % 2 + 1;
        row.slot = at.slot;
        row.type = type;
        row.slotText = c.slotText(side, u.Position);
        row.km = distanceOf(u);
        row.trimps = u.Trimps;
        row.levels = levelsOf(settings, u);
        row.note = u.Note;
        rows.push_back(std::move(row));
    }
}

bool calendarOrder(const PlanUnitRow& a, const PlanUnitRow& b) {
    const auto key = [](const PlanUnitRow& r) {
        // Sort key: week, then half-day (day and session together), then slot. stable_sort keeps
        // list order for equal keys, as with two units in one slot.
        return std::tuple(weekIndex(r.day.mesocycle, r.day.week), (r.day.day - 1) * 2 + r.session, r.slot);
    };
    return key(a) < key(b);
}

QString kmText(double km) { return QString::number(km, 'f', 2); }

QString sideWord(PlanSide side) { return side == PlanSide::Programmed ? QStringLiteral("programado") : QStringLiteral("realizado"); }

QString uidBase(const QString& key) {
    return QString::fromLatin1(QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex().left(12));
}

QString icalDate(const QDate& d) { return d.toString(QStringLiteral("yyyyMMdd")); }

}  // namespace

std::vector<PlanUnitRow> planUnitRows(const Campaign& c, const Settings& settings, PlanSide side,
                                      const QDate& startMonday) {
    std::vector<PlanUnitRow> rows;
    const SideUnits& u = c.units[side];
    addRows(rows, u.continuous, TrainingType::Continuous, c, settings, side, startMonday);
    addRows(rows, u.intervals, TrainingType::Intervals, c, settings, side, startMonday);
    addRows(rows, u.fartlek, TrainingType::Fartlek, c, settings, side, startMonday);
    addRows(rows, u.progressive, TrainingType::Progressive, c, settings, side, startMonday);
    addRows(rows, u.modular, TrainingType::Modular, c, settings, side, startMonday);
    addRows(rows, u.hills, TrainingType::Hills, c, settings, side, startMonday);
    addRows(rows, u.strength, TrainingType::Strength, c, settings, side, startMonday);
    std::stable_sort(rows.begin(), rows.end(), calendarOrder);
    return rows;
}

// ------------------------------------------------------------ CSV

QString csvField(const QString& text) {
    // Quotes a field only when it holds a comma, a double quote, CR or LF, doubling any inner
    // quotes: a"b becomes "a""b".
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')) &&
        !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QByteArray planCsv(const Campaign& campaign, const Settings& settings, const PlanExport& what) {
    QStringList lines;
    lines << QStringLiteral("Fecha,Sesión,Carga,Tipo,Texto,Km,TRIMPS,Nivel,Nota");
    for (const PlanUnitRow& r : planUnitRows(campaign, settings, what.side, what.startMonday)) {
        const QStringList fields{r.date.toString(Qt::ISODate),
                                 sessionName(r.session),
                                 QString::number(r.slot),
                                 trainingTypeName(settings, r.type),
                                 r.slotText,
                                 kmText(r.km),
                                 QString::number(r.trimps),
                                 r.levels,
                                 r.note};
        QStringList quoted;
        for (const QString& f : fields) quoted << csvField(f);
        lines << quoted.join(QLatin1Char(','));
    }
    // A UTF-8 byte-order mark comes first, and every line, the last included, ends in CR LF.
    return QByteArrayLiteral("\xEF\xBB\xBF") + (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

// ------------------------------------------------------------ iCalendar

QString icalText(const QString& text) {
    // Escapes text for iCalendar values: backslash, semicolon and comma get a backslash, a newline
    // becomes the two characters \n, and CR is dropped.
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar ch : text) {
        switch (ch.unicode()) {
            case '\\': out += QStringLiteral("\\\\"); break;
            case ';': out += QStringLiteral("\\;"); break;
            case ',': out += QStringLiteral("\\,"); break;
            case '\n': out += QStringLiteral("\\n"); break;
            case '\r': break;
            default: out += ch;
        }
    }
    return out;
}

QByteArray icalFoldedLine(const QString& line) {
    const QByteArray utf8 = line.toUtf8();
    QByteArray out;
    int width = 0;  // octets on the current physical line
    for (qsizetype i = 0; i < utf8.size();) {
        // Length of the UTF-8 sequence that starts here: never split one.
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // A lead byte below 0x80 is one octet, 0xC0–0xDF two, 0xE0–0xEF three and 0xF0 up four; a
        // stray continuation byte counts as one.
        const int len = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        // Keeps each physical line at 75 octets or fewer. A continuation line begins with a space
        // that counts as its first octet, so the width restarts at 1.
        if (width + len > 75) {
            out += "\r\n ";
            width = 1;
        }
        out += utf8.mid(i, len);
        width += len;
        i += len;
    }
    out += "\r\n";
    return out;
}

QByteArray planICalendar(const Campaign& campaign, const Settings& settings, const PlanExport& what) {
    const PlanSide side = what.side;
    // The first 12 hex digits of the SHA-1 of the campaign key.
    const QString uid = uidBase(what.campaignKey);
    // One DTSTAMP in UTC is shared by every event of the export.
    const QString stamp = what.stamp.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    QByteArray out;
    auto line = [&out](const QString& text) { out += icalFoldedLine(text); };

    line(QStringLiteral("BEGIN:VCALENDAR"));
    line(QStringLiteral("VERSION:2.0"));
    line(QStringLiteral("PRODID:-//Trondavel//Trondavel 2.3//ES"));
    line(QStringLiteral("CALSCALE:GREGORIAN"));
    line(QStringLiteral("METHOD:PUBLISH"));
    line(QStringLiteral("X-WR-CALNAME:") + icalText(QStringLiteral("Trondavel: %1 (%2)").arg(what.campaignKey, sideWord(side))));

    // Units by position, for the notes.
    std::map<int, PlanUnitRow> units;
    // Keyed by position; if two units share a position, emplace keeps the first one.
    for (PlanUnitRow& r : planUnitRows(campaign, settings, side, what.startMonday)) units.emplace(r.position, std::move(r));

    for (int m = 1; m <= kMesocycles; ++m) {
        for (int w = 1; w <= kWeeksPerMesocycle; ++w) {
            for (int day = 1; day <= 7; ++day) {
                for (int session = 1; session <= 2; ++session) {
                    const int row = gridRow(day, session);
                    QStringList texts, notes;
                    const auto positions = sessionPositions(m, w, row);
                    // Each session has five load slots. Slots with empty text are skipped, and a
                    // session with no text at all gives no event.
                    for (int c = 1; c <= 5; ++c) {
                        const int p = positions[static_cast<std::size_t>(c - 1)];
                        const QString& text = campaign.slotText(side, p);
                        if (text.isEmpty()) continue;
                        texts << text.trimmed();
                        const auto it = units.find(p);
                        if (it != units.end() && !it->second.note.trimmed().isEmpty())
                            notes << QStringLiteral("Nota (carga %1): %2").arg(c).arg(it->second.note.trimmed());
                    }
                    if (texts.isEmpty()) continue;
                    // The session index picks the session's km and TRIMPS totals and goes into the
                    // UID padded to three digits, so 7 becomes "s007".
                    const int s = sessionIndex(m, w, row);
                    const QDate date = dateOfPlanDay(what.startMonday, PlanDay{m, w, day});
                    QStringList description = notes;
                    description << QStringLiteral("Distancia: %1 km").arg(kmText(campaign.SessionKm[side][s]));
                    description << QStringLiteral("TRIMPS: %1").arg(campaign.SessionTrimps[side][s]);
                    description << QStringLiteral("Mesociclo %1, semana %2, sesión de %3").arg(m).arg(w).arg(sessionName(session));
                    const QString summary = (session == 1 ? QStringLiteral("Mañana: ") : QStringLiteral("Tarde: ")) +
                                            texts.join(QStringLiteral(" + "));
                    line(QStringLiteral("BEGIN:VEVENT"));
                    // The "p" or "r" side letter keeps the programmed and done exports of one
                    // campaign from sharing UIDs.
                    line(QStringLiteral("UID:trondavel-%1-%2-s%3@trondavel")
                             .arg(uid, side == PlanSide::Programmed ? QStringLiteral("p") : QStringLiteral("r"))
                             .arg(s, 3, 10, QLatin1Char('0')));
                    line(QStringLiteral("DTSTAMP:") + stamp);
                    line(QStringLiteral("DTSTART;VALUE=DATE:") + icalDate(date));
                    // All-day event: DTEND is the following day and is not itself included.
                    line(QStringLiteral("DTEND;VALUE=DATE:") + icalDate(date.addDays(1)));
                    line(QStringLiteral("SUMMARY:") + icalText(summary));
                    line(QStringLiteral("DESCRIPTION:") + icalText(description.join(QLatin1Char('\n'))));
                    line(QStringLiteral("CATEGORIES:") + icalText(QStringLiteral("Entrenamiento ") + sideWord(side)));
                    line(QStringLiteral("TRANSP:TRANSPARENT"));
                    line(QStringLiteral("END:VEVENT"));
                }
            }
        }
    }

    // Races carry their own date.
    QStringList raceUids;
    for (const Competition& race : campaign.competitions) {
        const QDate date = timeValueToDate(race.CompetitionDate);
        // Races with an invalid date, or a date value of zero or less, get no event.
        if (!date.isValid() || race.CompetitionDate <= 0) continue;
        // The race UID combines the campaign hash, the race date and the first 8 hex digits of the
        // SHA-1 of the race name.
        QString id = QStringLiteral("trondavel-%1-c-%2-%3")
                         .arg(uid, icalDate(date),
                              QString::fromLatin1(QCryptographicHash::hash(race.CompetitionName.toUtf8(),
                                                                           QCryptographicHash::Sha1)
                                                      .toHex()
                                                      .left(8)));
        const QString base = id;
        // Races with the same date and name get "-2", "-3" and so on, in list order, so their UIDs
        // stay distinct.
        for (int n = 2; raceUids.contains(id); ++n) id = base + QStringLiteral("-%1").arg(n);
        raceUids << id;
        QStringList description;
        if (!race.Place.isEmpty()) description << QStringLiteral("Lugar: ") + race.Place;
        if (race.DistanceMetres > 0) description << QStringLiteral("Distancia: %1 m").arg(static_cast<double>(race.DistanceMetres));
        if (!race.TimeText.isEmpty()) description << QStringLiteral("Tiempo: ") + race.TimeText;
        if (!race.OverallPosition.isEmpty()) description << QStringLiteral("Puesto: ") + race.OverallPosition;
        if (!race.Remarks.isEmpty()) description << QStringLiteral("Observaciones: ") + race.Remarks;
        line(QStringLiteral("BEGIN:VEVENT"));
        line(QStringLiteral("UID:") + id + QStringLiteral("@trondavel"));
        line(QStringLiteral("DTSTAMP:") + stamp);
        line(QStringLiteral("DTSTART;VALUE=DATE:") + icalDate(date));
        line(QStringLiteral("DTEND;VALUE=DATE:") + icalDate(date.addDays(1)));
        line(QStringLiteral("SUMMARY:") + icalText(QStringLiteral("Competición: ") + race.CompetitionName));
        // A race with none of these fields filled gets no DESCRIPTION line; LOCATION below
        // likewise appears only when a place is set.
        if (!description.isEmpty()) line(QStringLiteral("DESCRIPTION:") + icalText(description.join(QLatin1Char('\n'))));
        if (!race.Place.isEmpty()) line(QStringLiteral("LOCATION:") + icalText(race.Place));
        line(QStringLiteral("CATEGORIES:Competición"));
        line(QStringLiteral("END:VEVENT"));
    }
    line(QStringLiteral("END:VCALENDAR"));
    return out;
}

}  // namespace trondavel
