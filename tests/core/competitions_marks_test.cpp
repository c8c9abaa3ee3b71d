// The best-marks window: mark seconds, the comparative chart of speeds, the mark
// editor's start and the storing of typed years and marks.
#include <gtest/gtest.h>

#include "competitions/best_marks.h"
#include "competitions/race_time.h"
#include "storage/files.h"

using namespace trondavel;

namespace {

// Fixture that gives each test a fresh Stores. SetUp resets its settings to factory values with
// "/tmp" as the folder argument, so the reference marks checked below are the factory ones.
class Marks : public ::testing::Test {
protected:
    void SetUp() override { setFactorySettings(stores.settings, QStringLiteral("/tmp")); }
    Stores stores;
};

}  // namespace

TEST_F(Marks, FactoryRankingSpeedsAndNoOwnPointWithoutAMark) {
    // PersonalBest rows are 1-based in rising distance, so row 8 is the 10 km. Its 2490 s appears
    // at chart index 2 and at ownSeconds index 7.
    stores.athlete.PersonalBest[8].Time = QStringLiteral("0:41:30,00");
    // An all-zero time counts as no mark. This 100 m row gives no own point, just like the
    // marathon row that was never set.
    stores.athlete.PersonalBest[1].Time = QStringLiteral("0:00:00,00");
    BestMarks marks(stores);
    const ComparativeChart chart = marks.chart();
    // The chart runs from the longest distance to the shortest, the reverse of the record rows.
    // For rows 1 to 10, chart index = 10 - row.
    EXPECT_EQ(chart.labels, (QStringList{QStringLiteral("maratón"), QStringLiteral("1/2 mar."), QStringLiteral("10 km"),
                                         QStringLiteral("5 km"), QStringLiteral("3 km"), QStringLiteral("1,5 km"),
                                         QStringLiteral("800 m"), QStringLiteral("400 m"), QStringLiteral("200 m"),
                                         QStringLiteral("100 m")}));
    EXPECT_EQ(chart.ranking[9], std::optional<double>(9.65));  // 100 / 10.36 s
    EXPECT_EQ(chart.ranking[0], std::optional<double>(5.35));  // 42194 / 7882 s
    EXPECT_EQ(chart.ranking[2], std::optional<double>(5.9));   // 10000 / 1696.09 s = 5.8959
    EXPECT_EQ(chart.own[2], std::optional<double>(4.02));      // 10000 / 2490 s
    EXPECT_FALSE(chart.own[9].has_value());
    EXPECT_FALSE(chart.own[0].has_value());
    // ownSeconds and rankingSeconds are 0-based in rising distance. Index 7 is the 10 km and index
    // 9 the marathon, whose factory mark 2:11:22,00 is 2*3600 + 11*60 + 22 = 7882 s.
    EXPECT_DOUBLE_EQ(marks.ownSeconds()[7], 2490);
    EXPECT_DOUBLE_EQ(marks.rankingSeconds()[9], 7882);
}

// Building BestMarks writes the pattern into each empty mark, in both the record and the table
// cell. The year cell still shows the stored year.
TEST_F(Marks, LoadingWritesThePatternForEmptyMarks) {
    stores.athlete.PersonalBest[3] = {QStringLiteral("2012"), QString()};
    BestMarks marks(stores);
    EXPECT_EQ(stores.athlete.PersonalBest[3].Time, raceTimePattern());
    EXPECT_EQ(marks.cell(MarksTable::Own, 3, kMarkColumn), raceTimePattern());
    EXPECT_EQ(marks.cell(MarksTable::Own, 3, kYearColumn), QStringLiteral("2012"));
    // Table rows are 1-based like the records, so ranking row 10 is the marathon.
    EXPECT_EQ(marks.cell(MarksTable::Ranking, 10, kMarkColumn), QStringLiteral("2:11:22,00"));
    // markDistances is 0-based, so index 9 is the marathon row. Its row text starts with two
    // spaces, and 42194 is the metres used for its speed.
    EXPECT_EQ(markDistances()[9].rowText, QStringLiteral("  Maratón"));
    EXPECT_EQ(markDistances()[9].metres, 42194);
}

// markCaretStart depends on the table as well as the row. Own rows 1-2 start on the tens of
// seconds, rows 3-5 on the units of minutes, rows 6-8 on the tens of minutes and rows 9-10 on the
// hours. Ranking rows switch later: row 3 is still on the seconds and row 4 is on the minutes.
TEST_F(Marks, TheEditorStartsWhereTheRowsTimesBegin) {
    struct Case {
        MarksTable table;
        int row;
        // Positions are character indices in "h:mm:ss,cc": 0 is the hours, 2 and 3 the minutes, 5
        // the tens of seconds.
        int selected;  // after the first step
    } cases[] = {
        {MarksTable::Own, 1, 5},      {MarksTable::Own, 2, 5},      {MarksTable::Own, 3, 3},
        {MarksTable::Own, 5, 3},      {MarksTable::Own, 6, 2},      {MarksTable::Own, 8, 2},
        {MarksTable::Own, 9, 0},      {MarksTable::Own, 10, 0},     {MarksTable::Ranking, 3, 5},
        {MarksTable::Ranking, 4, 3},  {MarksTable::Ranking, 6, 3},  {MarksTable::Ranking, 7, 2},
        {MarksTable::Ranking, 8, 2},  {MarksTable::Ranking, 9, 0},
    };
    for (const Case& c : cases) {
        RaceTimeMask m;
        // enter takes the start value and itself makes the first step, so the test checks the
        // selected position, not the raw start.
        m.enter(markCaretStart(c.table, c.row));
        EXPECT_EQ(m.position(), c.selected) << static_cast<int>(c.table) << " row " << c.row;
    }
}

// Enter goes from a row's year to its mark, and from a mark to the next row's year. The mark of
// row 10, the last row, keeps the focus.
TEST_F(Marks, EnterMovesThroughTheCellsAndStaysOnTheLastMark) {
    EXPECT_EQ(nextMarkCell(1, kYearColumn), std::make_pair(1, kMarkColumn));
    EXPECT_EQ(nextMarkCell(1, kMarkColumn), std::make_pair(2, kYearColumn));
    EXPECT_EQ(nextMarkCell(10, kYearColumn), std::make_pair(10, kMarkColumn));
    EXPECT_EQ(nextMarkCell(10, kMarkColumn), std::make_pair(10, kMarkColumn));
}

// A valid entry returns an Outcome without messages and is stored at once. Own marks set only
// AthleteModified; ranking marks set SettingsModified.
TEST_F(Marks, EnterStoresYearsAndValidMarksAndMarksTheirStore) {
    BestMarks marks(stores);
    QString editor;
    EXPECT_TRUE(marks.enterInEditor(MarksTable::Own, 8, kYearColumn, QStringLiteral("2014"), editor).messages.empty());
    EXPECT_TRUE(marks.enterInEditor(MarksTable::Own, 8, kMarkColumn, QStringLiteral("0:39:58,20"), editor).messages.empty());
    EXPECT_EQ(stores.athlete.PersonalBest[8].Year, QStringLiteral("2014"));
    EXPECT_EQ(stores.athlete.PersonalBest[8].Time, QStringLiteral("0:39:58,20"));
    // 39*60 + 58.2 = 2398.2 s. The seconds array is refreshed by the entry itself.
    EXPECT_DOUBLE_EQ(marks.ownSeconds()[7], 2398.2);
    EXPECT_TRUE(stores.AthleteModified);
    EXPECT_FALSE(stores.SettingsModified);
    marks.enterInEditor(MarksTable::Ranking, 1, kMarkColumn, QStringLiteral("0:00:09,58"), editor);
    EXPECT_EQ(stores.settings.ReferenceRecord[1].Time, QStringLiteral("0:00:09,58"));
    EXPECT_TRUE(stores.SettingsModified);
    // Ranking row 1 is the 100 m: 100 / 9.58 = 10.438, shown as 10.44 at chart index 9.
    EXPECT_EQ(marks.chart().ranking[9], std::optional<double>(10.44));
}

TEST_F(Marks, AnInvalidMarkIsRefusedAndTheRecordKeepsItsMark) {
    stores.athlete.PersonalBest[2].Time = QStringLiteral("0:00:25,00");
    BestMarks marks(stores);
    QString editor;
    // A refused mark returns its message and empties the editor text. The table cell is reset to
    // the pattern, but the record keeps its previous mark until the next copy.
    Outcome out = marks.enterInEditor(MarksTable::Own, 2, kMarkColumn, QStringLiteral("0:0:25,00"), editor);
    EXPECT_EQ(out.texts(), QStringList{QStringLiteral("0:0:25,00 no es un tiempo válido")});
    EXPECT_EQ(editor, QString());
    EXPECT_EQ(marks.cell(MarksTable::Own, 2, kMarkColumn), raceTimePattern());
    EXPECT_EQ(stores.athlete.PersonalBest[2].Time, QStringLiteral("0:00:25,00"));
    out = marks.enterInEditor(MarksTable::Ranking, 2, kMarkColumn, QStringLiteral("abc"), editor);
    EXPECT_EQ(out.texts(), QStringList{QStringLiteral("abc no es una fecha válida.")});
    // The refused ranking entry leaves the factory 200 m record untouched in the settings.
    EXPECT_EQ(stores.settings.ReferenceRecord[2].Time, QStringLiteral("0:00:21,12"));
    // The next click in the table copies the reset cell into the record.
    marks.copyCells(MarksTable::Own);
    EXPECT_EQ(stores.athlete.PersonalBest[2].Time, raceTimePattern());
}

// setCell changes only the table. The record takes the year and mark at copyCells, where an empty
// mark cell becomes the pattern in both.
TEST_F(Marks, AClickCopiesTheTablesCellsAndLeavingAnEditorKeepsWhatWasTyped) {
    BestMarks marks(stores);
    marks.setCell(MarksTable::Own, 4, kYearColumn, QStringLiteral("2010"));
    marks.setCell(MarksTable::Own, 4, kMarkColumn, QString());
    EXPECT_EQ(stores.athlete.PersonalBest[4].Year, QString());
    marks.copyCells(MarksTable::Own);
    EXPECT_EQ(stores.athlete.PersonalBest[4].Year, QStringLiteral("2010"));
    EXPECT_EQ(stores.athlete.PersonalBest[4].Time, raceTimePattern());
    EXPECT_EQ(marks.cell(MarksTable::Own, 4, kMarkColumn), raceTimePattern());

    // Leaving the editor with a valid mark stores it straight away. Row 5 is the 1,5 km: 1500 /
    // 250 s = 6.0, at chart index 10 - 5 = 5.
    marks.leaveEditor(MarksTable::Own, 5, kMarkColumn, QStringLiteral("0:04:10,00"));
    EXPECT_EQ(stores.athlete.PersonalBest[5].Time, QStringLiteral("0:04:10,00"));
    EXPECT_EQ(marks.chart().own[5], std::optional<double>(6.0));
    // A text the mask cannot read stays in the cell as typed. The record keeps the pattern it got
    // when BestMarks was built.
    marks.leaveEditor(MarksTable::Own, 6, kMarkColumn, QStringLiteral("0:9x"));
    EXPECT_EQ(marks.cell(MarksTable::Own, 6, kMarkColumn), QStringLiteral("0:9x"));
    EXPECT_EQ(stores.athlete.PersonalBest[6].Time, raceTimePattern());
}
