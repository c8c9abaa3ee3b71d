// The viewer's reports: training notes, routes and strength circuits.
#include <gtest/gtest.h>

#include "model/plan_index.h"
#include "printing/reports.h"

// Texts in failure messages as text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace trondavel;

namespace {

constexpr PlanSide P = PlanSide::Programmed;
constexpr PlanSide R = PlanSide::Realized;

// A document ending in a line feed splits into a final empty string, which is why the expected
// lists end with QString().
QStringList paragraphs(const RichDocument& doc) { return doc.plainText().split(QLatin1Char('\n')); }

// The runs of the paragraph whose text is `text`.
const RichParagraph* paragraph(const RichDocument& doc, const QString& text) {
    // Matches a paragraph's whole text, and returns the first one or nullptr.
    for (const RichParagraph& p : doc.paragraphs)
        if (p.text() == text) return &p;
    return nullptr;
}

const QString kProgrammedTitle =
    QString(22, QLatin1Char(' ')) + QStringLiteral("DESGLOSE DE NOTAS DE LOS ENTRENAMIENTOS PROGRAMADOS");
const QString kRealizedTitle =
    QString(22, QLatin1Char(' ')) + QStringLiteral("DESGLOSE DE NOTAS DE LOS ENTRENAMIENTOS REALIZADOS");

TEST(ViewerReports, ACampaignWithoutNotesGivesOnlyTheHeadings) {
    Campaign c;
    const QStringList lines = paragraphs(notesReport(c, P));
    // The title is followed by 29 spaces, a dash rule and a space. The rule is 121 dashes for the
    // programmed side and 116 for the realized side. Below come 13 mesocycle headings of 4 weeks
    // each.
    QStringList expected{kProgrammedTitle, QString(29, QLatin1Char(' ')) + QString(121, QLatin1Char('-')) + QLatin1Char(' ')};
    for (int m = 1; m <= 13; ++m) {
        expected << QStringLiteral("MESOCICLO %1").arg(m);
        for (int w = 1; w <= 4; ++w) expected << QStringLiteral("SEMANA %1").arg(w);
    }
    expected << QString();  // the last line feed
    EXPECT_EQ(lines, expected);

    const QStringList realized = paragraphs(notesReport(c, R));
    EXPECT_EQ(realized[0], kRealizedTitle);
    EXPECT_EQ(realized[1], QString(29, QLatin1Char(' ')) + QString(116, QLatin1Char('-')) + QLatin1Char(' '));
}

TEST(ViewerReports, NotesAreListedByPositionAndTypeUnderTheirWeek) {
    Campaign c;
    // Week 1: Sunday afternoon fifth load (position 70), and a Monday first load.
    ContinuousRunUnit run;
    // Position 70 falls on day 7, the last day of week 1 (see CampaignDayOfAPosition).
    run.Position = 70;
    run.Note = QStringLiteral("suave");
    c.units[R].continuous.append(run);
    StrengthCircuitUnit strength;
    strength.Position = 1;
    strength.Note = QStringLiteral("gimnasio");
    c.units[R].strength.append(strength);
    HillIntervalUnit hills;
    hills.Position = 1;
    hills.Note = QStringLiteral("cuesta del parque");
    c.units[R].hills.append(hills);
    IntervalRunUnit noNote;
    noNote.Position = 2;
    // An interval with no note adds no line.
    c.units[R].intervals.append(noNote);
    // Week 6 (mesocycle 2, week 2), Wednesday morning.
    FartlekUnit fartlek;
    // Mesocycle 2, week 2 is the sixth week. The five earlier weeks are 35 days, plus Wednesday
    // (day 3), which gives Día 38.
    fartlek.Position = static_cast<int16>(planPosition(2, 2, 1, gridRow(3, 1)));
    fartlek.Note = QStringLiteral("con viento");
    c.units[R].fartlek.append(fartlek);
    c.WeekNote[R][weekIndex(2, 2)] = QStringLiteral("semana dura");
    // The other side's note stays out of this report.
    ProgressiveRunUnit programmed;
    programmed.Position = 3;
    programmed.Note = QStringLiteral("solo programado");
    c.units[P].progressive.append(programmed);

    const RichDocument doc = notesReport(c, R);
    const QStringList lines = paragraphs(doc);
    const qsizetype week1 = lines.indexOf(QStringLiteral("SEMANA 1"));
    // Within a week, lines follow position. At the same position 1, the hill intervals precede the
    // strength circuit. The week note follows the unit lines.
    EXPECT_EQ(lines.mid(week1, 5),
              (QStringList{QStringLiteral("SEMANA 1"), QStringLiteral(" Intervalos cuestas Día 1.- cuesta del parque"),
                           QStringLiteral(" Circuito ejercicios Día 1.- gimnasio"),
                           QStringLiteral(" Carrera continua Día 7.- suave"), QStringLiteral("SEMANA 2")}));
    const qsizetype meso2 = lines.indexOf(QStringLiteral("MESOCICLO 2"));
    EXPECT_EQ(lines.mid(meso2, 6),
              (QStringList{QStringLiteral("MESOCICLO 2"), QStringLiteral("SEMANA 1"), QStringLiteral("SEMANA 2"),
                           QStringLiteral(" Fartlek Día 38.- con viento"), QStringLiteral("Nota semanal: semana dura"),
                           QStringLiteral("SEMANA 3")}));
    EXPECT_FALSE(doc.plainText().contains(QStringLiteral("solo programado")));
    // The programmed side's report prints its own note, so the side filter works in both
    // directions.
    EXPECT_TRUE(notesReport(c, P).plainText().contains(QStringLiteral(" Progresivos Día 2.- solo programado")));

    // Labels are bold, notes are not; headings after the first note line lose the bold.
    const RichParagraph* line = paragraph(doc, QStringLiteral(" Carrera continua Día 7.- suave"));
    ASSERT_TRUE(line);
    ASSERT_EQ(line->runs.size(), 2u);
    // The label run ends at the day number; ".- " and the note form the second, non-bold run.
    EXPECT_EQ(line->runs[0].text, QStringLiteral(" Carrera continua Día 7"));
    EXPECT_TRUE(line->runs[0].format.bold);
    EXPECT_FALSE(line->runs[1].format.bold);
    EXPECT_TRUE(doc.paragraphs[0].runs[0].format.bold);
    EXPECT_TRUE(paragraph(doc, QStringLiteral("MESOCICLO 1"))->runs[0].format.bold);
    EXPECT_EQ(paragraph(doc, QStringLiteral("MESOCICLO 1"))->runs[0].format.pointSize, 14);
    const RichParagraph* laterHeading = paragraph(doc, QStringLiteral("MESOCICLO 2"));
    // The first mesocycle heading is bold at 14 points, but "MESOCICLO 2", which comes after a
    // note line, is not bold. Week headings are italic at 12 points.
    EXPECT_FALSE(laterHeading->runs[0].format.bold);
    EXPECT_TRUE(paragraph(doc, QStringLiteral("SEMANA 3"))->runs[0].format.italic);
    EXPECT_EQ(paragraph(doc, QStringLiteral("SEMANA 3"))->runs[0].format.pointSize, 12);
}

TEST(ViewerReports, CampaignDayOfAPosition) {
    struct Case {
        int position, day;
    } cases[] = {{1, 1}, {2, 1}, {3, 2}, {14, 7}, {15, 1}, {70, 7}, {71, 8}, {281, 29}, {3640, 364}};
    for (const Case& c : cases) EXPECT_EQ(campaignDay(c.position), c.day) << c.position;
}

TEST(ViewerReports, RoutesAndCircuits) {
    Athlete a;
    a.routes.push_back(Route{5000, QStringLiteral("Parque"), QStringLiteral("Vuelta al lago")});
    a.routes.push_back(Route{3200, QStringLiteral("Río"), QStringLiteral("Orilla\r\nida y vuelta")});
    const RichDocument routes = routesReport(a);
    // The distance shows a double space before its number, as a number printed on its own does. A
    // description with CR LF splits into separate paragraphs, and each route ends with an empty
    // paragraph.
    EXPECT_EQ(paragraphs(routes),
              (QStringList{QString(50, QLatin1Char(' ')) + QStringLiteral("DESGLOSE DE RECORRIDOS"),
                           QString(67, QLatin1Char(' ')) + QString(52, QLatin1Char('-')) + QLatin1Char(' '),
                           QStringLiteral("Nombre:  Parque"), QStringLiteral("Distancia:  5000 metros"),
                           QStringLiteral("Descripción: Vuelta al lago"), QString(), QStringLiteral("Nombre:  Río"),
                           QStringLiteral("Distancia:  3200 metros"), QStringLiteral("Descripción: Orilla"),
                           QStringLiteral("ida y vuelta"), QString(), QString()}));
    const RichParagraph* distance = paragraph(routes, QStringLiteral("Distancia:  5000 metros"));
    ASSERT_EQ(distance->runs.size(), 2u);
    EXPECT_TRUE(distance->runs[0].format.bold);
    EXPECT_FALSE(distance->runs[1].format.bold);

    // The circuit's description label stands alone as a bold paragraph, with the text on the next,
    // non-bold line; the time text "15" also gets the double space.
    a.circuits.push_back(StrengthCircuit{QStringLiteral("Básico"), QStringLiteral("20 flexiones"), QStringLiteral("15")});
    const RichDocument circuits = circuitsReport(a);
    EXPECT_EQ(paragraphs(circuits),
              (QStringList{QString(41, QLatin1Char(' ')) + QStringLiteral("DESGLOSE DE CIRCUITOS DE EJERCICIOS"),
                           QString(54, QLatin1Char(' ')) + QString(78, QLatin1Char('-')) + QLatin1Char(' '),
                           QStringLiteral("Nombre:  Básico"), QStringLiteral("Tiempo efectivo:  15 minutos"),
                           QStringLiteral("Descripción: "), QStringLiteral("20 flexiones"), QString()}));
    EXPECT_TRUE(paragraph(circuits, QStringLiteral("Descripción: "))->runs[0].format.bold);
    EXPECT_FALSE(paragraph(circuits, QStringLiteral("20 flexiones"))->runs[0].format.bold);
}

TEST(ViewerReports, SavedReportsCarryTheViewersFont) {
    // withViewerBase sets Arial and a positive size on every run. Runs without a size get
    // kViewerBaseSize, while the 14-point heading keeps its own size.
    const RichDocument doc = withViewerBase(notesReport(Campaign{}, P));
    for (const RichParagraph& p : doc.paragraphs)
        for (const RichRun& run : p.runs) {
            EXPECT_EQ(run.format.family, QStringLiteral("Arial"));
            EXPECT_GT(run.format.pointSize, 0);
        }
    EXPECT_EQ(paragraph(doc, QStringLiteral("MESOCICLO 1"))->runs[0].format.pointSize, 14);
    EXPECT_EQ(doc.paragraphs[0].runs[0].format.pointSize, kViewerBaseSize);
}

}  // namespace
