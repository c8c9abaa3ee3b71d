// The printed week pages and the competition sheet, laid out without a printer.
#include <gtest/gtest.h>

#include <QLocale>

#include "model/plan_index.h"
#include "model/timevalue.h"
#include "printing/plan_print.h"

// Texts in failure messages as text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace trondavel;

namespace {

constexpr PlanSide P = PlanSide::Programmed;
constexpr PlanSide R = PlanSide::Realized;

// Both pages are built from a height in millimetres and a printable height, which the overflow
// tests below measure against.
const PageGeometry kA4{297.0, 284.0};
const PageGeometry kA4Landscape{210.0, 197.0};

// The fixture names the athlete shown in every heading, and lays pages out with
// NominalPrintMetrics, so positions and line heights come without a printer. The competition sheet
// is built with the Spanish locale, which gives the comma decimals and date format expected below.
class PlanPrint : public ::testing::Test {
protected:
    void SetUp() override {
        stores.athlete.FirstName = QStringLiteral("Ana");
        stores.athlete.Surnames = QStringLiteral("García López");
    }
    PrintDocument weeks(PlanSide side, WeekTitleStyle style, const std::vector<PlanWeek>& list,
                        const PageGeometry& page = kA4) {
        return layoutWeekPages(stores, side, style, list, page, metrics);
    }
    PrintDocument sheet(const PageGeometry& page = kA4) {
        return layoutCompetitionSheet(stores, QLocale(QLocale::Spanish, QLocale::Spain), page, metrics);
    }
    // The body lines of a single week page (heading lines dropped).
    QStringList body(const PrintDocument& doc) {
        // Drops the athlete line and the week title, and looks only at the first page.
        QStringList lines = doc.pages.at(0).lines();
        lines.removeFirst();
        lines.removeFirst();
        return lines;
    }
    const PrintRun* findRun(const PrintPage& page, const QString& text) {
        // Returns the first run whose text matches exactly, or nullptr. For a repeated text such
        // as "Descanso", that is the earliest run on the page.
        for (const PrintRun& run : page.runs)
            if (run.text == text) return &run;
        return nullptr;
    }

    Stores stores;
    NominalPrintMetrics metrics;
};

QStringList restWeek() {
    // A week with no loads prints each of the seven day names followed by "Descanso".
    QStringList out;
    for (const char* day : {"LUNES", "MARTES", "MIÉRCOLES", "JUEVES", "VIERNES", "SÁBADO", "DOMINGO"})
        out << QString::fromUtf8(day) << QStringLiteral("Descanso");
    return out;
}

TEST_F(PlanPrint, AWeekWithoutLoadsRestsEveryDay) {
    // A PlanWeek is {mesocycle, week}; the title names the week first, so {5, 2} prints "SEMANA 2-
    // Mesociclo 5".
    const PrintDocument doc = weeks(P, WeekTitleStyle::Menu, {{5, 2}});
    ASSERT_EQ(doc.pages.size(), 1u);
    const QStringList lines = doc.pages[0].lines();
    EXPECT_EQ(lines[0], QStringLiteral("Atleta : Ana García López"));
    EXPECT_EQ(lines[1], QStringLiteral("PROGRAMADO SEMANA 2- Mesociclo 5"));
    EXPECT_EQ(body(doc), restWeek());
}

TEST_F(PlanPrint, SessionsListOnlyTheFilledSlotsOfThePrintedSide) {
    Campaign& c = stores.campaign;
    // Monday: morning slots 1 and 3; Tuesday: afternoon only; Wednesday: only the other side.
    c.slotText(P, planPosition(1, 1, 1, gridRow(1, 1))) = QStringLiteral("Continua 0:45:00 Aeróbico 2 ");
    // Slots 1 and 3 both fall under Monday's "Sesión 1", with nothing printed for the empty slot
    // 2; the text keeps its trailing space.
    c.slotText(P, planPosition(1, 1, 3, gridRow(1, 1))) = QStringLiteral("Cuestas 10 x 00:45");
    c.slotText(P, planPosition(1, 1, 5, gridRow(2, 2))) = QStringLiteral("Fartlek 3 x (03:00 + 02:00)");
    c.slotText(R, planPosition(1, 1, 1, gridRow(3, 1))) = QStringLiteral("Continua realizada");

    const PrintDocument doc = weeks(P, WeekTitleStyle::Menu, {{1, 1}});
    // The expected list is built by editing the rest week. After Monday's Descanso at index 1
    // becomes "Sesión 1" and two loads are inserted, Tuesday's Descanso has moved from index 3 to
    // index 5.
    QStringList expected = restWeek();
    expected.replace(1, QStringLiteral("Sesión 1"));
    expected.insert(2, QStringLiteral("Continua 0:45:00 Aeróbico 2 "));
    expected.insert(3, QStringLiteral("Cuestas 10 x 00:45"));
    expected.replace(5, QStringLiteral("Sesión 2"));  // Tuesday
    expected.insert(6, QStringLiteral("Fartlek 3 x (03:00 + 02:00)"));
    EXPECT_EQ(body(doc), expected);

    // The realized page sees only its own Wednesday load.
    const QStringList realized = body(weeks(R, WeekTitleStyle::Menu, {{1, 1}}));
    // Index 4 is Wednesday once Monday and Tuesday have printed their rests. Only the realized
    // load appears, and Thursday follows straight after it.
    EXPECT_EQ(realized.mid(4, 4), (QStringList{QStringLiteral("MIÉRCOLES"), QStringLiteral("Sesión 1"),
                                               QStringLiteral("Continua realizada"), QStringLiteral("JUEVES")}));
    EXPECT_EQ(realized.mid(0, 4), restWeek().mid(0, 4));
}

TEST_F(PlanPrint, FontsAndColumnsOfTheWeekPage) {
    stores.campaign.slotText(P, planPosition(1, 1, 1, gridRow(1, 1))) = QStringLiteral("Continua");
    stores.campaign.slotText(P, planPosition(1, 1, 1, gridRow(1, 2))) = QStringLiteral("Intervalos");
    const PrintDocument doc = weeks(P, WeekTitleStyle::Menu, {{1, 1}});
    const PrintPage& page = doc.pages[0];

    const PrintRun* athlete = findRun(page, QStringLiteral("Atleta : Ana García López"));
    ASSERT_TRUE(athlete);
    EXPECT_EQ(athlete->column, 60);
    EXPECT_DOUBLE_EQ(athlete->topMm, 8.0);
    // Heading runs use Arial; session and load lines use Times New Roman. Sessions and headings
    // differ from loads and rests only in the flags.
    EXPECT_EQ(athlete->font, (PrintFont{QStringLiteral("Arial"), 11, false, false, true}));
    const PrintRun* title = findRun(page, QStringLiteral("PROGRAMADO SEMANA 1- Mesociclo 1"));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->column, 18);
    EXPECT_DOUBLE_EQ(title->topMm, 20.0);
    EXPECT_EQ(title->font.pointSize, 16);

    const PrintRun* day = findRun(page, QStringLiteral("LUNES"));
    ASSERT_TRUE(day);
    EXPECT_EQ(day->column, 10);
    EXPECT_EQ(day->font, (PrintFont{QStringLiteral("Arial"), 14, false, false, true}));
    // On a normal page an empty line stands before each day.
    EXPECT_NEAR(day->topMm, title->topMm + metrics.lineHeightMm(title->font) + metrics.lineHeightMm(day->font), 1e-9);

    const PrintRun* morning = findRun(page, QStringLiteral("Sesión 1"));
    ASSERT_TRUE(morning);
    EXPECT_EQ(morning->column, 16);
    EXPECT_EQ(morning->font, (PrintFont{QStringLiteral("Times New Roman"), 12, true, false, true}));
    const PrintRun* load = findRun(page, QStringLiteral("Continua"));
    EXPECT_EQ(load->column, 20);
    EXPECT_EQ(load->font, (PrintFont{QStringLiteral("Times New Roman"), 12, false, false, false}));
    const PrintRun* afternoon = findRun(page, QStringLiteral("Sesión 2"));
    EXPECT_EQ(afternoon->font, (PrintFont{QStringLiteral("Times New Roman"), 12, true, false, true}));
    const PrintRun* rest = findRun(page, QStringLiteral("Descanso"));
    EXPECT_EQ(rest->column, 20);
    EXPECT_FALSE(rest->font.bold || rest->font.underline);
}

TEST_F(PlanPrint, SmallPagesUseTheirOwnValues) {
    // Small pages move the athlete to column 50 at 6 mm and the title to 12 mm, and drop every
    // size, down to 10 points for the body.
    const PrintDocument doc = weeks(R, WeekTitleStyle::Chosen, {{7, 3}}, kA4Landscape);
    const PrintPage& page = doc.pages[0];
    const PrintRun* athlete = findRun(page, QStringLiteral("Atleta : Ana García López"));
    ASSERT_TRUE(athlete);
    EXPECT_EQ(athlete->column, 50);
    EXPECT_DOUBLE_EQ(athlete->topMm, 6.0);
    EXPECT_EQ(athlete->font.pointSize, 10);
    const PrintRun* title = findRun(page, QStringLiteral("REALIZADO SEMANA 3- Mesociclo 7"));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->column, 20);
    EXPECT_DOUBLE_EQ(title->topMm, 12.0);
    EXPECT_EQ(title->font.pointSize, 12);
    const PrintRun* day = findRun(page, QStringLiteral("LUNES"));
    EXPECT_EQ(day->font.pointSize, 10);
    // No empty line before the day on a small page.
    EXPECT_NEAR(day->topMm, title->topMm + metrics.lineHeightMm(title->font), 1e-9);
    EXPECT_EQ(findRun(page, QStringLiteral("Descanso"))->font.pointSize, 10);

    // Which pages are small: below 16000 twips of height.
    EXPECT_FALSE(kA4.small());
    EXPECT_TRUE(kA4Landscape.small());
    EXPECT_TRUE(isSmallPage(279.4));   // Letter
    EXPECT_TRUE(isSmallPage(210.0));   // A5
    EXPECT_FALSE(isSmallPage(420.0));  // A3
    EXPECT_FALSE(isSmallPage(297.0));  // A3 landscape
}

TEST_F(PlanPrint, TitlesNameTheSideAndWhereThePrintCameFrom) {
    EXPECT_EQ(weekPageTitle(P, WeekTitleStyle::Menu, 5, 2), QStringLiteral("PROGRAMADO SEMANA 2- Mesociclo 5"));
    // Only the programmed side changes word between the two styles; the realized side prints
    // "REALIZADO" for both.
    EXPECT_EQ(weekPageTitle(P, WeekTitleStyle::Chosen, 7, 3), QStringLiteral("PROGRAMACIÓN SEMANA 3- Mesociclo 7"));
    EXPECT_EQ(weekPageTitle(R, WeekTitleStyle::Menu, 13, 4), QStringLiteral("REALIZADO SEMANA 4- Mesociclo 13"));
    EXPECT_EQ(weekPageTitle(R, WeekTitleStyle::Chosen, 1, 1), QStringLiteral("REALIZADO SEMANA 1- Mesociclo 1"));
    const PrintDocument doc = weeks(P, WeekTitleStyle::Chosen, {{7, 3}});
    EXPECT_EQ(findRun(doc.pages[0], QStringLiteral("PROGRAMACIÓN SEMANA 3- Mesociclo 7"))->column, 18);
}

TEST_F(PlanPrint, TheRealizedCampaignGivesFiftyTwoTitledPages) {
    // The campaign is 13 mesocycles of 4 weeks. Page i is mesocycle i / 4 + 1, week i % 4 + 1, so
    // page 51 is week 4 of mesocycle 13.
    const PrintDocument doc = weeks(R, WeekTitleStyle::Menu, campaignPrint());
    ASSERT_EQ(doc.pages.size(), 52u);
    for (int i = 0; i < 52; ++i) {
        const QStringList lines = doc.pages[static_cast<std::size_t>(i)].lines();
        EXPECT_EQ(lines.at(1), weekPageTitle(R, WeekTitleStyle::Menu, i / 4 + 1, i % 4 + 1));
        EXPECT_EQ(lines.mid(2), restWeek()) << i;
    }
    EXPECT_EQ(doc.pages.front().lines().at(1), QStringLiteral("REALIZADO SEMANA 1- Mesociclo 1"));
    EXPECT_EQ(doc.pages.back().lines().at(1), QStringLiteral("REALIZADO SEMANA 4- Mesociclo 13"));
    // The first heading prints in the printer's face, the later ones in the face the body left.
    EXPECT_EQ(doc.pages[0].runs[0].font.family, QStringLiteral("Arial"));
    EXPECT_EQ(doc.pages[1].runs[0].font.family, QStringLiteral("Times New Roman"));
}

TEST_F(PlanPrint, MenuPrintsTakeTheCurrentWeekOrMesocycle) {
    // The mesocycle print lists all four weeks of the current mesocycle, whatever the current
    // week.
    stores.campaign.CurrentMesocycle = 6;
    stores.campaign.CurrentWeek = 3;
    EXPECT_EQ(currentWeekPrint(stores.campaign), (std::vector<PlanWeek>{{6, 3}}));
    EXPECT_EQ(currentMesocyclePrint(stores.campaign), (std::vector<PlanWeek>{{6, 1}, {6, 2}, {6, 3}, {6, 4}}));
    EXPECT_EQ(campaignPrint().size(), 52u);
    // Index 4 is the fifth week, the first week of mesocycle 2.
    EXPECT_EQ(campaignPrint()[4], (PlanWeek{2, 1}));
}

TEST_F(PlanPrint, NoteLinesFollowTheSpaceRuleUntilTheLastEightyOneCharacters) {
    // 160 characters: a first piece that ends in a space exactly at 79, a short
    // piece up to the next space, then the last 81 characters, which are cut at
    // 79 although a space would allow a cleaner cut.
    const QString tail = QString(75, QLatin1Char('c')) + QStringLiteral(" ddddd");
    const QString note = QString(72, QLatin1Char('a')) + QStringLiteral(" bbbbb ") + tail;
    ASSERT_EQ(note.size(), 160);
    // The first line is "Nota: " plus 72 letters and the space, 79 characters in all, so it breaks
    // at that space.
    EXPECT_EQ(noteLines(note), (QStringList{QStringLiteral("Nota: ") + QString(72, QLatin1Char('a')) + QLatin1Char(' '),
                                            QStringLiteral("bbbbb "), tail.left(79), QStringLiteral("dd")}));

    struct Case {
        QString note;
        QStringList lines;
    } cases[] = {
        {QStringLiteral("suave"), {QStringLiteral("Nota: suave")}},
        // 80 characters left: 79 and then one.
        {QString(74, QLatin1Char('x')), {QStringLiteral("Nota: ") + QString(73, QLatin1Char('x')), QStringLiteral("x")}},
        // A run without a space is cut at 79 characters.
        {QString(200, QLatin1Char('x')),
         {QStringLiteral("Nota: "), QString(79, QLatin1Char('x')), QString(79, QLatin1Char('x')),
          QString(42, QLatin1Char('x'))}},
        // Lines typed in the note stay lines.
        {QStringLiteral("ritmo suave\r\nterreno blando\n"),
         {QStringLiteral("Nota: ritmo suave"), QStringLiteral("terreno blando")}},
    };
    // In the 200-character case, "Nota: " stands alone and the run follows in pieces of 79, 79 and
    // 42. A trailing line feed adds no empty line.
    for (const Case& c : cases) EXPECT_EQ(noteLines(c.note), c.lines) << c.note.toStdString();
}

TEST_F(PlanPrint, TheWeekNoteFollowsTheDaysAtColumnSixteen) {
    // Only the printed side's note may appear, so the realized "otra" must not.
    stores.campaign.WeekNote[P][weekIndex(2, 3)] = QStringLiteral("Semana de carga");
    stores.campaign.WeekNote[R][weekIndex(2, 3)] = QStringLiteral("otra");
    const PrintDocument doc = weeks(P, WeekTitleStyle::Menu, {{2, 3}});
    const QStringList lines = doc.pages[0].lines();
    EXPECT_EQ(lines.last(), QStringLiteral("Nota: Semana de carga"));
    const PrintRun* note = findRun(doc.pages[0], QStringLiteral("Nota: Semana de carga"));
    EXPECT_EQ(note->column, 16);
    // An empty line separates the note from Sunday's rest.
    double lastRest = 0;
    for (const PrintRun& run : doc.pages[0].runs)
        if (run.text == QStringLiteral("Descanso")) lastRest = run.topMm;
    // The note sits two note-font lines under the last "Descanso": the empty line, then the note's
    // own line.
    EXPECT_NEAR(note->topMm, lastRest + 2 * metrics.lineHeightMm(note->font), 1e-9);
}

TEST_F(PlanPrint, AWeekPastTheBottomContinuesOnANewPageUnderItsHeading) {
    Campaign& c = stores.campaign;
    QStringList all;
    // Five slots of 14 rows give 70 loads. With the 300-character note, this overflows a small
    // page, so the week must continue on later pages.
    for (int slot = 1; slot <= 5; ++slot)
        for (int row = 1; row <= 14; ++row) {
            const QString text = QStringLiteral("Continua carga %1 fila %2").arg(slot).arg(row);
            c.slotText(P, planPosition(3, 2, slot, row)) = text;
            all << text;
        }
    c.WeekNote[P][weekIndex(3, 2)] = QString(300, QLatin1Char('n'));
    const PrintDocument doc = weeks(P, WeekTitleStyle::Menu, {{3, 2}, {3, 3}}, kA4Landscape);
    // At least two pages for week 2 and one for week 3. The last page is taken to be week 3 alone.
    ASSERT_GE(doc.pages.size(), 3u);

    // Week 2 runs over several pages, each under the athlete line and the week's title.
    QStringList printed;
    const std::size_t week3 = doc.pages.size() - 1;
    for (std::size_t i = 0; i < week3; ++i) {
        const QStringList lines = doc.pages[i].lines();
        EXPECT_EQ(lines.at(0), QStringLiteral("Atleta : Ana García López"));
        EXPECT_EQ(lines.at(1), QStringLiteral("PROGRAMADO SEMANA 2- Mesociclo 3"));
        printed << lines.mid(2);
        for (const PrintRun& run : doc.pages[i].runs)
            EXPECT_LE(run.topMm + metrics.lineHeightMm(run.font), kA4Landscape.printableHeightMm + 1e-9) << run.text.toStdString();
    }
    // Each load is printed exactly once across the pages, so a page break neither drops nor
    // repeats a line.
    for (const QString& text : all) EXPECT_EQ(printed.count(text), 1) << text.toStdString();
    // A note with no spaces prints "Nota: " alone and then runs of n, so week 2 ends with n's.
    EXPECT_TRUE(printed.last().startsWith(QStringLiteral("nnn")));
    EXPECT_EQ(doc.pages[week3].lines().at(1), QStringLiteral("PROGRAMADO SEMANA 3- Mesociclo 3"));
    // Loads continued on a later page keep the body's font, not the heading's.
    for (const PrintPage& page : doc.pages)
        for (const PrintRun& run : page.runs)
            if (run.text.startsWith(QStringLiteral("Continua carga")))
                EXPECT_EQ(run.font, (PrintFont{QStringLiteral("Times New Roman"), 10, false, false, false}))
                    << run.text.toStdString();
}

// ---------------------------------------------------------------- competition sheet

Competition fullCompetition() {
    // Every field is filled so that every labelled line appears. A pace of 255 s prints as
    // 0:04:15, and 75.5612 prints as 75,56 with the Spanish comma.
    Competition c;
    c.CompetitionDate = dateToTimeValue(QDate(2026, 3, 15));
    c.CompetitionName = QStringLiteral("Media maratón de Sevilla");
    c.Place = QStringLiteral("Sevilla");
    c.CircuitDescription = QStringLiteral("Llano, asfalto");
    c.Difficulty = 2;
    c.DistanceMetres = 21097;
    c.TimeText = QStringLiteral("1:29:40,00");
    c.AverageHeartRate = 170;
    c.PacePerKm = secondsToTimeValue(255);
    c.ProgressIndex = 75.5612f;
    c.OverallPosition = QStringLiteral("312");
    c.CategoryPosition = QStringLiteral("25");
    c.Trophy = QStringLiteral("Medalla");
    c.Remarks = QStringLiteral("Viento en contra");
    return c;
}

TEST_F(PlanPrint, ACompetitionBlockListsItsFilledFields) {
    stores.campaign.competitions.push_back(fullCompetition());
    const PrintDocument doc = sheet();
    ASSERT_EQ(doc.pages.size(), 1u);
    // The date is formatted the same way the sheet does, with the Spanish short format, rather
    // than written out here.
    const QString date = QLocale(QLocale::Spanish, QLocale::Spain).toString(QDate(2026, 3, 15), QLocale::ShortFormat);
    // The first line joins the page number " 1 " and the athlete run. Numbers printed on their own
    // carry a sign place and a trailing space, hence "Circuito:  2 ".
    EXPECT_EQ(doc.pages[0].lines(),
              (QStringList{QStringLiteral(" 1  Atleta : Ana García López"), QStringLiteral("Media maratón de Sevilla"),
                           QStringLiteral("Fecha: ") + date, QStringLiteral("Lugar: Sevilla"),
                           QStringLiteral("Recorrido: Llano, asfalto"), QStringLiteral("Circuito:  2 "),
                           QStringLiteral("Distancia:  21097 "), QStringLiteral("Tiempo: 1:29:40,00"),
                           QStringLiteral("RCMedio:  170 "), QStringLiteral("Velocidad: 0:04:15"),
                           QStringLiteral("PuestoG: 312"), QStringLiteral("PuestoC: 25"), QStringLiteral("Premio: Medalla"),
                           QStringLiteral("Observaciones: Viento en contra"), QStringLiteral("ÍndiceProgreso: 75,56")}));

    const PrintPage& page = doc.pages[0];
    EXPECT_EQ(findRun(page, QStringLiteral(" 1 "))->column, 10);
    const PrintRun* athlete = findRun(page, QStringLiteral("Atleta : Ana García López"));
    EXPECT_EQ(athlete->column, 50);
    EXPECT_EQ(athlete->font.pointSize, 11);
    EXPECT_TRUE(athlete->font.underline);
    const PrintRun* name = findRun(page, QStringLiteral("Media maratón de Sevilla"));
    EXPECT_EQ(name->column, 10);
    EXPECT_DOUBLE_EQ(name->topMm, 20.0);
    EXPECT_EQ(name->font, (PrintFont{QStringLiteral("Arial"), 12, false, false, true}));
    // Each labelled field is two runs: a small label at column 20, and the value at column 0 on
    // the same top.
    const PrintRun* label = findRun(page, QStringLiteral("Lugar: "));
    EXPECT_EQ(label->column, 20);
    EXPECT_EQ(label->font, (PrintFont{QStringLiteral("Arial"), 8, false, true, false}));
    const PrintRun* value = findRun(page, QStringLiteral("Sevilla"));
    EXPECT_EQ(value->column, 0);  // right after its label
    EXPECT_EQ(value->font, (PrintFont{QStringLiteral("Arial"), 10, false, false, false}));
    EXPECT_DOUBLE_EQ(value->topMm, label->topMm);
}

TEST_F(PlanPrint, ANamelessCompetitionPrintsItsNumberAndTheAlwaysLines) {
    stores.campaign.competitions.push_back(fullCompetition());
    // The bare competition has no name, so its heading is "Competición nº  2 ". Its unset fields
    // are left out, but distance, time, pace and progress index are printed even at zero.
    Competition bare;
    bare.TimeText = QStringLiteral("0:41:30,00");
    bare.DistanceMetres = 10000;
    stores.campaign.competitions.push_back(bare);
    Competition withHeart = bare;
    withHeart.AverageHeartRate = 165;
    stores.campaign.competitions.push_back(withHeart);

    const QStringList lines = sheet().lines();
    const qsizetype second = lines.indexOf(QStringLiteral("Competición nº  2 "));
    ASSERT_GE(second, 0);
    EXPECT_EQ(lines.mid(second, 5),
              (QStringList{QStringLiteral("Competición nº  2 "), QStringLiteral("Distancia:  10000 "),
                           QStringLiteral("Tiempo: 0:41:30,00"), QStringLiteral("Velocidad: 0:00:00"),
                           QStringLiteral("ÍndiceProgreso: 0")}));
    // Setting a heart rate adds "RCMedio" between "Tiempo" and "Velocidad", pushing the progress
    // index past these five lines.
    EXPECT_EQ(lines.mid(second + 5, 5),
              (QStringList{QStringLiteral("Competición nº  3 "), QStringLiteral("Distancia:  10000 "),
                           QStringLiteral("Tiempo: 0:41:30,00"), QStringLiteral("RCMedio:  165 "),
                           QStringLiteral("Velocidad: 0:00:00")}));
}

TEST_F(PlanPrint, TheSheetTurnsThePageWithANumberedHeading) {
    // Twelve full blocks of 15 lines each cannot fit one A4 page.
    for (int i = 0; i < 12; ++i) stores.campaign.competitions.push_back(fullCompetition());
    const PrintDocument doc = sheet();
    ASSERT_GE(doc.pages.size(), 2u);
    for (std::size_t p = 0; p < doc.pages.size(); ++p) {
        const QStringList lines = doc.pages[p].lines();
        EXPECT_EQ(lines.at(0), QStringLiteral(" %1  Atleta : Ana García López").arg(p + 1));
        // Nothing is placed in the last 20 mm of the printable height.
        for (const PrintRun& run : doc.pages[p].runs)
            EXPECT_LE(run.topMm, kA4.printableHeightMm - 20.0 + 1e-9) << run.text.toStdString();
        // Every page's first block starts at 20 mm.
        if (p > 0) {
            // Runs 0 and 1 are the page number and the athlete, so run 2 opens the page's first
            // block.
            const PrintRun& first = doc.pages[p].runs.at(2);
            EXPECT_DOUBLE_EQ(first.topMm, 20.0);
        }
    }
    // All 12 names appear once each, so nothing is lost or repeated at the page turn.
    EXPECT_EQ(sheet().lines().count(QStringLiteral("Media maratón de Sevilla")), 12);

    // A small page: heading at 6 mm, athlete at column 40 in 10 points, competitions from 12 mm.
    stores.campaign.competitions.resize(1);
    const PrintDocument small = sheet(kA4Landscape);
    const PrintRun* athlete = findRun(small.pages[0], QStringLiteral("Atleta : Ana García López"));
    EXPECT_EQ(athlete->column, 40);
    EXPECT_EQ(athlete->font.pointSize, 10);
    EXPECT_DOUBLE_EQ(athlete->topMm, 6.0);
    EXPECT_DOUBLE_EQ(findRun(small.pages[0], QStringLiteral("Media maratón de Sevilla"))->topMm, 12.0);
}

TEST_F(PlanPrint, NumbersPrintedOnTheirOwnKeepAPlaceForTheSign) {
    // A positive number takes a space where the sign would go, and a trailing space. The separator
    // argument sets the decimal mark, as in 21097,5.
    EXPECT_EQ(printedNumber(5, QLatin1Char(',')), QStringLiteral(" 5 "));
    EXPECT_EQ(printedNumber(-3, QLatin1Char(',')), QStringLiteral("-3 "));
    EXPECT_EQ(printedNumber(21097.5, QLatin1Char(',')), QStringLiteral(" 21097,5 "));
    EXPECT_EQ(generalNumber(75.5612f, QLatin1Char('.')).left(5), QStringLiteral("75.56"));
    // generalNumber adds no padding, and zero prints as a bare "0".
    EXPECT_EQ(generalNumber(0, QLatin1Char(',')), QStringLiteral("0"));
}

}  // namespace
