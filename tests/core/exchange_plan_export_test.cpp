// The plan for other programs: the spreadsheet (CSV) and calendar (iCalendar)
// files of a small campaign, field by field.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTimeZone>

#include "exchange/plan_export.h"
#include "metrics/totals.h"
#include "model/timevalue.h"
#include "storage/files.h"

using namespace trondavel;

namespace {

// Plan day (1, 1, 1) falls on this Monday, so the export dates below count from it.
const QDate kMonday(2025, 9, 1);

// A week's plan: Monday morning a continuous run and intervals, Tuesday of the
// second week in the afternoon hill work; one realized run; one race.
Stores smallCampaign() {
    // One campaign named "2025" is selected through CurrentCampaign 1, and factory settings supply
    // the level names used in the exports.
    Stores s;
    setFactorySettings(s.settings, QStringLiteral("/tmp/"));
    s.athlete.campaigns.push_back({});
    s.athlete.campaigns[0].Name = QStringLiteral("2025");
    s.CurrentCampaign = 1;
    Campaign& c = s.campaign;
    const PlanSide P = PlanSide::Programmed;

    ContinuousRunUnit run;
    run.Position = static_cast<std::int16_t>(planPosition(1, 1, 1, 1));
    run.Duration = secondsToTimeValue(2700);
    run.Km = 9;
    run.Level = 2;
    run.Trimps = 88;
    run.EntryMode = 1;
    run.Note = QStringLiteral("Suave, con amigos");
    c.units[P].continuous.append(run);
    c.slotText(P, run.Position) = QStringLiteral("Continua 0:45:00 Aeróbico 2 Suave, con amigos");

    IntervalRunUnit reps;
    // The third argument 2 makes the intervals the second load of Monday morning, which the CSV
    // shows as Carga 2.
    reps.Position = static_cast<std::int16_t>(planPosition(1, 1, 2, 1));
    reps.RepDistanceMetres = 400;
    reps.Repetitions = 10;
    reps.Series = 1;
    reps.ActiveRecoveryKm = 1;
    reps.Level = 5;
    reps.Trimps = 60;
    c.units[P].intervals.append(reps);
    c.slotText(P, reps.Position) = QStringLiteral("Intervalos 10x400 m");

    HillIntervalUnit hill;
    hill.Position = static_cast<std::int16_t>(planPosition(1, 2, 1, gridRow(2, 2)));
    hill.Level = 4;
    hill.Trimps = 45;
    hill.Note = QStringLiteral("Cuesta \"El Pinar\"; fuerte\nsin parar");
    c.units[P].hills.append(hill);
    c.slotText(P, hill.Position) = QStringLiteral("Cuestas 8x150 m");

    FartlekUnit fartlek;
    fartlek.Position = static_cast<std::int16_t>(planPosition(1, 1, 1, gridRow(3, 1)));
    fartlek.FastKm[1] = 1;
    fartlek.SlowKm = 2;
    fartlek.FastLevel[1] = 4;
    fartlek.FastLevel[2] = 5;
    fartlek.FastLevel[3] = 4;
    fartlek.Trimps = 70;
    c.units[P].fartlek.append(fartlek);
    c.slotText(P, fartlek.Position) = QStringLiteral("Farklek 3x");

    ContinuousRunUnit done = run;
    done.Note.clear();
    c.units[PlanSide::Realized].continuous.append(done);
    c.slotText(PlanSide::Realized, done.Position) = QStringLiteral("Continua 0:45:00 Aeróbico 2 ");

    // The session totals of the three sessions used are recomputed for both sides so they agree
    // with the units. The Monday event's 14.00 km and 148 TRIMPS are 9 + 5 and 88 + 60.
    for (const PlanSide side : kSides) {
        for (const auto& [m, w, r] : {std::tuple(1, 1, 1), std::tuple(1, 2, gridRow(2, 2)), std::tuple(1, 1, gridRow(3, 1))}) {
            RecomputeSessionKm(s, side, m, w, r);
            RecomputeSessionTrimps(s, side, m, w, r);
        }
    }

    // The race is the same entry on both sides, so it appears in the Programmed and the Realized
    // calendars.
    Competition race;
    race.CompetitionDate = dateToTimeValue(QDate(2025, 10, 12));
    race.CompetitionName = QStringLiteral("Media maratón, Valencia");
    race.Place = QStringLiteral("Valencia");
    race.DistanceMetres = 21097;
    race.TimeText = QStringLiteral("1:35:10,00");
    c.competitions.push_back(race);
    return s;
}

// The default stamp is a fixed UTC time, which makes DTSTAMP predictable as 20250820T101500Z.
PlanExport exportOf(PlanSide side, const QDateTime& stamp = QDateTime(QDate(2025, 8, 20), QTime(10, 15, 0), QTimeZone::utc())) {
    return {side, kMonday, QStringLiteral("Atleta 2025"), stamp};
}

// The content lines of an iCalendar text, unfolded.
QStringList unfolded(const QByteArray& ics) {
    // A CRLF followed by a space is an iCalendar fold, so removing those joins continued lines
    // before splitting on the remaining CRLFs.
    return QString::fromUtf8(ics).replace(QStringLiteral("\r\n "), QString()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

// The events, each as its lines between BEGIN:VEVENT and END:VEVENT.
std::vector<QStringList> events(const QByteArray& ics) {
    // Lines outside any VEVENT, such as the calendar header, are skipped.
    std::vector<QStringList> out;
    bool inside = false;
    for (const QString& l : unfolded(ics)) {
        if (l == QLatin1String("BEGIN:VEVENT")) {
            out.emplace_back();
            inside = true;
        } else if (l == QLatin1String("END:VEVENT")) {
            inside = false;
        } else if (inside) {
            out.back() << l;
        }
    }
    return out;
}

QString field(const QStringList& event, const QString& name) {
    for (const QString& l : event)
        if (l.startsWith(name + QLatin1Char(':')) || l.startsWith(name + QLatin1Char(';'))) return l;
    return QString();
}

}  // namespace

TEST(PlanCsv, OneRowPerUnitInCalendarOrder) {
    const Stores s = smallCampaign();
    const QByteArray csv = planCsv(s.campaign, s.settings, exportOf(PlanSide::Programmed));
    // The file opens with the UTF-8 byte order mark and uses CRLF row ends.
    ASSERT_TRUE(csv.startsWith("\xEF\xBB\xBF"));
    // Rows are ordered by date, then session, then load, so Wednesday's fartlek comes before
    // Tuesday of week 2. Fartlek's 3.00 km is FastKm 1 plus SlowKm 2. The hill note keeps its
    // newline inside quotes, with each inner quote doubled.
    EXPECT_EQ(QString::fromUtf8(csv.mid(3)),
              QStringLiteral("Fecha,Sesión,Carga,Tipo,Texto,Km,TRIMPS,Nivel,Nota\r\n"
                             "2025-09-01,mañana,1,CONTINUA,\"Continua 0:45:00 Aeróbico 2 Suave, con amigos\",9.00,88,"
                             "Aeróbico 2,\"Suave, con amigos\"\r\n"
                             "2025-09-01,mañana,2,INTERVALOS,Intervalos 10x400 m,5.00,60,Láctico 1,\r\n"
                             "2025-09-03,mañana,1,FARTLEK,Farklek 3x,3.00,70,Mixto / Láctico 1,\r\n"
                             "2025-09-09,tarde,1,CUESTAS,Cuestas 8x150 m,0.00,45,Mixto,"
                             "\"Cuesta \"\"El Pinar\"\"; fuerte\nsin parar\"\r\n"));
    const QByteArray realized = planCsv(s.campaign, s.settings, exportOf(PlanSide::Realized));
    // Realized units had their notes cleared, so the row ends with an empty Nota field.
    EXPECT_TRUE(realized.endsWith("\r\n2025-09-01,mañana,1,CONTINUA,Continua 0:45:00 Aeróbico 2 ,9.00,88,Aeróbico 2,\r\n"));
}

TEST(PlanCsv, FieldsAreQuotedOnlyWhenTheyMustBe) {
    // Quoting happens only for a comma, a double quote or a line break, and inner quotes are
    // doubled.
    EXPECT_EQ(csvField(QStringLiteral("simple texto")), QStringLiteral("simple texto"));
    EXPECT_EQ(csvField(QStringLiteral("a,b")), QStringLiteral("\"a,b\""));
    EXPECT_EQ(csvField(QStringLiteral("dice \"hola\"")), QStringLiteral("\"dice \"\"hola\"\"\""));
    EXPECT_EQ(csvField(QStringLiteral("dos\r\nlíneas")), QStringLiteral("\"dos\r\nlíneas\""));
}

TEST(PlanCalendarFile, OneAllDayEventPerSessionWithTrainingAndOnePerRace) {
    const Stores s = smallCampaign();
    const QByteArray ics = planICalendar(s.campaign, s.settings, exportOf(PlanSide::Programmed));
    // Every line ends in CRLF and no physical line is longer than 75 octets.
    EXPECT_FALSE(QByteArray(ics).replace("\r\n", "").contains('\n'));
    for (const QByteArray& l : ics.split('\n')) EXPECT_LE(l.chopped(l.endsWith('\r') ? 1 : 0).size(), 75) << l.constData();
    const QStringList lines = unfolded(ics);
    ASSERT_GE(lines.size(), 6);
    EXPECT_EQ(lines.first(), QStringLiteral("BEGIN:VCALENDAR"));
    EXPECT_EQ(lines.last(), QStringLiteral("END:VCALENDAR"));
    EXPECT_TRUE(lines.contains(QStringLiteral("VERSION:2.0")));
    EXPECT_TRUE(lines.contains(QStringLiteral("X-WR-CALNAME:Trondavel: Atleta 2025 (programado)")));

    const auto ev = events(ics);
    // Events follow calendar order, and each holds every load of its session.
    ASSERT_EQ(ev.size(), 4u);  // Monday morning, Wednesday morning, Tuesday afternoon of week 2, the race
    const QStringList& monday = ev[0];
    EXPECT_EQ(field(monday, QStringLiteral("DTSTART")), QStringLiteral("DTSTART;VALUE=DATE:20250901"));
    EXPECT_EQ(field(monday, QStringLiteral("DTEND")), QStringLiteral("DTEND;VALUE=DATE:20250902"));
    EXPECT_EQ(field(monday, QStringLiteral("DTSTAMP")), QStringLiteral("DTSTAMP:20250820T101500Z"));
    EXPECT_EQ(field(monday, QStringLiteral("SUMMARY")),
              QStringLiteral("SUMMARY:Mañana: Continua 0:45:00 Aeróbico 2 Suave\\, con amigos + Intervalos 10x400 m"));
    EXPECT_EQ(field(monday, QStringLiteral("DESCRIPTION")),
              QStringLiteral("DESCRIPTION:Nota (carga 1): Suave\\, con amigos\\nDistancia: 14.00 km\\nTRIMPS: 148\\n"
                             "Mesociclo 1\\, semana 1\\, sesión de mañana"));
    // The 12 hex digits come from the campaign key, "p" marks the Programmed side and s001 is the
    // first session of the plan.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^UID:trondavel-[0-9a-f]{12}-p-s001@trondavel$"))
                    .match(field(monday, QStringLiteral("UID")))
                    .hasMatch())
        << field(monday, QStringLiteral("UID")).toStdString();

    const QStringList& hills = ev[2];
    EXPECT_EQ(field(hills, QStringLiteral("DTSTART")), QStringLiteral("DTSTART;VALUE=DATE:20250909"));
    EXPECT_EQ(field(hills, QStringLiteral("SUMMARY")), QStringLiteral("SUMMARY:Tarde: Cuestas 8x150 m"));
    // Semicolons are escaped but double quotes are not; only the start of the description is
    // checked.
    EXPECT_TRUE(field(hills, QStringLiteral("DESCRIPTION"))
                    .startsWith(QStringLiteral("DESCRIPTION:Nota (carga 1): Cuesta \"El Pinar\"\\; fuerte\\nsin parar\\n"
                                               "Distancia: 0.00 km\\nTRIMPS: 45")));
    // Session numbers run across the whole plan, so Tuesday afternoon of week 2 is s018.
    EXPECT_TRUE(field(hills, QStringLiteral("UID")).endsWith(QStringLiteral("-p-s018@trondavel")));

    const QStringList& race = ev[3];
    EXPECT_EQ(field(race, QStringLiteral("DTSTART")), QStringLiteral("DTSTART;VALUE=DATE:20251012"));
    EXPECT_EQ(field(race, QStringLiteral("SUMMARY")), QStringLiteral("SUMMARY:Competición: Media maratón\\, Valencia"));
    EXPECT_EQ(field(race, QStringLiteral("LOCATION")), QStringLiteral("LOCATION:Valencia"));
}

TEST(PlanCalendarFile, UidsStayTheSameWhenExportedAgainAndDifferBySide) {
    Stores s = smallCampaign();
    const QByteArray first = planICalendar(s.campaign, s.settings, exportOf(PlanSide::Programmed));
    // Changing a slot text and the export time must change the summary but not any UID, so
    // calendars that import the file again update events instead of duplicating them.
    s.campaign.slotText(PlanSide::Programmed, planPosition(1, 1, 2, 1)) = QStringLiteral("Intervalos 12x400 m");
    const QByteArray again = planICalendar(
        s.campaign, s.settings, exportOf(PlanSide::Programmed, QDateTime(QDate(2025, 9, 5), QTime(7, 0), QTimeZone::utc())));
    const auto a = events(first), b = events(again);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(field(a[i], QStringLiteral("UID")), field(b[i], QStringLiteral("UID")));
    EXPECT_NE(field(a[0], QStringLiteral("SUMMARY")), field(b[0], QStringLiteral("SUMMARY")));

    const auto realized = events(planICalendar(s.campaign, s.settings, exportOf(PlanSide::Realized)));
    ASSERT_EQ(realized.size(), 2u);  // the realized run and the race
    EXPECT_TRUE(field(realized[0], QStringLiteral("UID")).endsWith(QStringLiteral("-r-s001@trondavel")));
    // The race UID carries no side, so it is the same in both exports.
    EXPECT_EQ(field(realized[1], QStringLiteral("UID")), field(a[3], QStringLiteral("UID")));
    PlanExport other = exportOf(PlanSide::Programmed);
    // A different campaign key changes the hex part of every UID.
    other.campaignKey = QStringLiteral("Atleta 2026");
    EXPECT_NE(field(events(planICalendar(s.campaign, s.settings, other))[0], QStringLiteral("UID")),
              field(a[0], QStringLiteral("UID")));
}

TEST(PlanCalendarFile, TextIsEscapedAndLongLinesFoldWithoutSplittingCharacters) {
    // Backslash, semicolon and comma are escaped, and both LF and CRLF become the two characters
    // "\n".
    EXPECT_EQ(icalText(QStringLiteral("a\\b;c,d\ne\r\n")), QStringLiteral("a\\\\b\\;c\\,d\\ne\\n"));
    // "SUMMARY:" (8 octets) plus 40 two-octet characters makes 88 octets, more than fits on one
    // line.
    const QString longText = QStringLiteral("SUMMARY:") + QString(40, QChar(0x00F1));  // "ñ", two octets each
    const QByteArray folded = icalFoldedLine(longText);
    const QList<QByteArray> parts = folded.chopped(2).split('\n');
    ASSERT_EQ(parts.size(), 2);
    // 75 octets would split an ñ, so the break comes at 74: 8 + 33 * 2. The remaining 14 octets
    // follow on a continuation line that starts with a space.
    EXPECT_EQ(parts[0].size(), 75);  // 74 octets and the CR
    EXPECT_TRUE(parts[1].startsWith(' '));
    EXPECT_EQ(QString::fromUtf8(QByteArray(folded).replace("\r\n ", "")).trimmed(), longText);
}
