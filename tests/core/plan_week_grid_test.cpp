// What the week grids show: cell texts, texts around the grids, tooltips and the
// single highlighted load cell.
#include <gtest/gtest.h>

#include "model/plan_index.h"
#include "plan/week_grid.h"

using namespace trondavel;

namespace {

constexpr PlanSide P = PlanSide::Programmed;
constexpr PlanSide R = PlanSide::Realized;

// Row 0 is the header row, and each day takes two rows, so the format gives 1 + 14 = 15 rows.
TEST(PlanWeekGrid, FormatStringGivesEightColumnsAndFifteenRows) {
    const GridFormat f = parseGridFormat(weekGridFormat());
    ASSERT_EQ(f.columnCount(), 8);
    EXPECT_EQ(f.rowCount(), 15);
    EXPECT_EQ(f.columns[0].text, QStringLiteral("    "));
    EXPECT_EQ(f.columns[1], (GridHeader{QStringLiteral("CARGA PRIMERA"), GridAlignment::Left}));
    EXPECT_EQ(f.columns[5], (GridHeader{QStringLiteral("CARGA QUINTA"), GridAlignment::Left}));
    EXPECT_EQ(f.columns[6], (GridHeader{QStringLiteral("TRABAJO "), GridAlignment::General}));
    EXPECT_EQ(f.columns[7].text, QStringLiteral("TRIMPS "));
    EXPECT_EQ(f.rowHeaders[0], QString());
    EXPECT_EQ(f.rowHeaders[1], QStringLiteral("Lu"));
    EXPECT_EQ(f.rowHeaders[2], QStringLiteral("Lu"));
    EXPECT_EQ(f.rowHeaders[14], QStringLiteral("Do"));

    // A leading "^" makes a header centred and ">" makes it right-aligned, and the mark is not
    // kept in the text.
    const GridFormat centred = parseGridFormat(QStringLiteral("^A|>B|C"));
    EXPECT_EQ(centred.columns[0].alignment, GridAlignment::Centre);
    EXPECT_EQ(centred.columns[1], (GridHeader{QStringLiteral("B"), GridAlignment::Right}));
    EXPECT_EQ(centred.rowCount(), 1);
}

TEST(PlanWeekGrid, SessionTotalsAreShownOnlyWhenAboveZero) {
    struct Case {
        float km;
        QChar point;
        const char* expected;
    } cases[] = {
        {12.5f, QLatin1Char('.'), "12.50"}, {12.5f, QLatin1Char(','), "12,50"}, {0.0f, QLatin1Char(','), ""},
        {0.5f, QLatin1Char('.'), "0.50"},   {123.456f, QLatin1Char('.'), "123.46"}, {1234.0f, QLatin1Char('.'), "1234.00"},
        {-2.0f, QLatin1Char('.'), ""},
    };
    // Km are shown with two decimals, rounded (123.456 gives 123.46), using the decimal point
    // passed in. Zero and negative totals show nothing.
    for (const Case& c : cases) EXPECT_EQ(sessionKmText(c.km, c.point), QString::fromUtf8(c.expected)) << c.km;
    EXPECT_EQ(sessionTrimpsText(0), QString());
    EXPECT_EQ(sessionTrimpsText(145), QStringLiteral("145"));
}

TEST(PlanWeekGrid, CellsComeFromTheShownWeekOfTheirSide) {
    Campaign c;
    c.slotText(P, planPosition(3, 2, 4, 9)) = QStringLiteral("Continua 10 km");
    c.slotText(R, planPosition(3, 2, 4, 9)) = QStringLiteral("Cuestas");
    c.slotText(P, planPosition(3, 3, 4, 9)) = QStringLiteral("other week");
    c.SessionKm[P][sessionIndex(3, 2, 9)] = 12.5f;
    c.SessionTrimps[P][sessionIndex(3, 2, 9)] = 80;

    // Cells are indexed [grid row − 1][column − 1]. Row 9, column 4 is cells[8][3]; the km and
    // trimps totals for that row sit at indices 5 and 6.
    const WeekGridCells cells = weekGridCells(c, P, 3, 2, QLatin1Char(','));
    EXPECT_EQ(cells[8][3], QStringLiteral("Continua 10 km"));
    EXPECT_EQ(cells[8][5], QStringLiteral("12,50"));
    EXPECT_EQ(cells[8][6], QStringLiteral("80"));
    int filled = 0;
    for (const auto& row : cells)
        for (const QString& text : row) filled += text.isEmpty() ? 0 : 1;
    // Only the three values of week 3/2 on side P are shown: the other week's text and the R text
    // are left out.
    EXPECT_EQ(filled, 3);
    EXPECT_EQ(weekGridCells(c, R, 3, 2, QLatin1Char('.'))[8][3], QStringLiteral("Cuestas"));

    // Both sides count. Week 3/3 has only a programmed text and still is not empty, while week 3/4
    // has nothing at all.
    EXPECT_FALSE(weekLoadCellsEmpty(c, 3, 2));
    EXPECT_FALSE(weekLoadCellsEmpty(c, 3, 3));
    EXPECT_TRUE(weekLoadCellsEmpty(c, 3, 4));
    // The last slot of the last row, on side R only, is enough to make the week non-empty.
    c.slotText(R, planPosition(1, 1, 5, 14)) = QStringLiteral("x");
    EXPECT_FALSE(weekLoadCellsEmpty(c, 1, 1));
}

TEST(PlanWeekGrid, NavigationTexts) {
    // The week index is (mesocycle − 1) × 4 + week: 13/4 gives 52 and 3/2 gives 10.
    EXPECT_EQ(weekTitleText(13, 4), QStringLiteral("Semana 4- Mesociclo 13"));
    EXPECT_EQ(weekIndexText(13, 4), QStringLiteral("Semana 52"));
    EXPECT_EQ(weekTitleText(3, 2), QStringLiteral("Semana 2- Mesociclo 3"));
    EXPECT_EQ(weekIndexText(3, 2), QStringLiteral("Semana 10"));
    EXPECT_EQ(campaignTitleText(QStringLiteral("2026")), QStringLiteral("CAMPAÑA 2026"));
    EXPECT_EQ(weekNoteText(QString()), QStringLiteral("NOTA: "));
    EXPECT_EQ(weekNoteTitle(4, PlanSide::Programmed), QStringLiteral("Nota semana 4 – programado"));
    EXPECT_EQ(weekNoteTitle(52, PlanSide::Realized), QStringLiteral("Nota semana 52 – realizado"));
    EXPECT_EQ(mesocycleTabCaptions().size(), 13);
    EXPECT_EQ(mesocycleTabCaptions().last(), QStringLiteral("M13"));
    EXPECT_EQ(weekTabCaptions(), (QStringList{QStringLiteral("S-1"), QStringLiteral("S-2"), QStringLiteral("S-3"),
                                              QStringLiteral("S-4")}));
    // tabNumber reads the trailing number of a tab caption, whether the caption is "M13" or "S-4".
    EXPECT_EQ(tabNumber(QStringLiteral("M13")), 13);
    EXPECT_EQ(tabNumber(QStringLiteral("S-4")), 4);
    // Grid rows 1–14 pair up by day, morning then afternoon, so two rows share each abbreviation.
    const char* days[] = {"Lu", "Lu", "Ma", "Ma", "Mi", "Mi", "Ju", "Ju", "Vi", "Vi", "Sa", "Sa", "Do", "Do"};
    for (int row = 1; row <= 14; ++row) EXPECT_EQ(dayAbbreviation(row), QString::fromLatin1(days[row - 1]));
}

TEST(PlanWeekGrid, SwitchingWeeksMarksTheCampaignOnlyAfterLoading) {
    Stores stores;
    // Passing true (a load) moves to the week without marking the campaign modified; a user switch
    // (false) does mark it.
    selectWeek(stores, 13, 4, true);
    EXPECT_EQ(stores.campaign.CurrentMesocycle, 13);
    EXPECT_EQ(stores.campaign.CurrentWeek, 4);
    EXPECT_FALSE(stores.CampaignModified);
    selectWeek(stores, 2, 1, false);
    EXPECT_EQ(stores.campaign.CurrentMesocycle, 2);
    EXPECT_TRUE(stores.CampaignModified);
}

TEST(PlanWeekGrid, Tooltips) {
    // An empty load cell's tooltip depends on the row: odd rows are morning sessions and even rows
    // are afternoon ones. A filled cell shows its own text instead.
    EXPECT_EQ(loadCellTooltip(QString(), 5), QStringLiteral("Sesión de mañana"));
    EXPECT_EQ(loadCellTooltip(QString(), 6), QStringLiteral("Sesión de tarde"));
    EXPECT_EQ(loadCellTooltip(QStringLiteral("Continua 10 km"), 6), QStringLiteral("Continua 10 km"));
    EXPECT_TRUE(emptyWeekHint(P).endsWith(QStringLiteral("entrenamientos programados")));
    EXPECT_TRUE(emptyWeekHint(R).endsWith(QStringLiteral("entrenamientos realizados")));

    // Header row 0 explains the two total columns (6 and 7). Any body row gives the choice hint
    // for columns 0, 1 and 5.
    EXPECT_EQ(gridHoverTooltip(0, 6), QStringLiteral("Volumen de trabajo en km"));
    EXPECT_EQ(gridHoverTooltip(0, 7), QStringLiteral("Acondicionamiento físico en unidades Trimps"));
    for (int column : {0, 1, 5})
        EXPECT_EQ(gridHoverTooltip(9, column),
                  QStringLiteral("Doble clic o presione una tecla para elegir un tipo de entrenamiento"));
    // A header row over a load column and a body row under a total column have no tooltip.
    EXPECT_FALSE(gridHoverTooltip(0, 3).has_value());
    EXPECT_FALSE(gridHoverTooltip(4, 6).has_value());
}

TEST(PlanWeekGrid, OneLoadCellOfBothGridsIsHighlighted) {
    WeekHighlight h;
    // A fresh highlight starts on P, row 1, column 1.
    EXPECT_EQ(h.highlighted(), (GridCell{P, 1, 1}));

    // select reports the cell it cleared and the cell now highlighted, so the caller can repaint
    // just those two.
    auto r = h.select({R, 4, 3});
    EXPECT_EQ(r.cleared, (GridCell{P, 1, 1}));
    EXPECT_EQ(r.highlighted, (GridCell{R, 4, 3}));

    // After a total cell takes the highlight away, the next select has nothing to clear.
    r = h.select({R, 4, 6});  // a total cell takes the highlight away
    EXPECT_EQ(r.cleared, (GridCell{R, 4, 3}));
    EXPECT_FALSE(r.highlighted.has_value());
    EXPECT_FALSE(h.highlighted().has_value());

    r = h.select({P, 2, 2});
    EXPECT_FALSE(r.cleared.has_value());
    EXPECT_EQ(h.highlighted(), (GridCell{P, 2, 2}));

    // Selecting the highlighted cell again clears nothing and reports it as highlighted.
    r = h.select({P, 2, 2});  // the same cell again stays highlighted
    EXPECT_FALSE(r.cleared.has_value());
    EXPECT_EQ(r.highlighted, (GridCell{P, 2, 2}));

    // The flag switches the colour for the same first argument, and with the flag set, 3 and 7
    // give different colours.
    EXPECT_EQ(weekCellColour(3, false), 0xFFC080u);
    EXPECT_EQ(weekCellColour(3, true), 0x8080FFu);
    EXPECT_EQ(weekCellColour(7, true), 0x00C0C0u);
}

}  // namespace
