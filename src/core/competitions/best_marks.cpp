/*
 * Keeps the best-marks tables and turns marks into speeds. `BestMarks` holds two text grids,
 * `own_` and `ranking_`, beside the records they edit: `athlete.PersonalBest` and
 * `settings.ReferenceRecord`. An edit goes into a cell with `setCell`, and then through `store`
 * into the record. `store` marks that store modified only when the value really changes. The
 * seconds arrays and the chart are always read from the records, never from the cells, so text
 * left in a cell counts only once it has been stored.
 */
#include "competitions/best_marks.h"

#include "competitions/race_time.h"

namespace trondavel {

const std::array<MarkDistance, kMarkRows>& markDistances() {
    // Built once on first call; rows 9 and 10 use 21097 and 42194 metres for the half marathon and
    // marathon.
    static const std::array<MarkDistance, kMarkRows> distances = {{
        {QStringLiteral("    100 m."), 100, QStringLiteral("100 m")},
        {QStringLiteral("    200 m."), 200, QStringLiteral("200 m")},
        {QStringLiteral("    400 m."), 400, QStringLiteral("400 m")},
        {QStringLiteral("    800 m."), 800, QStringLiteral("800 m")},
        {QStringLiteral("  1.500 m."), 1500, QStringLiteral("1,5 km")},
        {QStringLiteral("  3.000 m."), 3000, QStringLiteral("3 km")},
        {QStringLiteral("  5.000 m."), 5000, QStringLiteral("5 km")},
        {QStringLiteral("10.000 m."), 10000, QStringLiteral("10 km")},
        {QStringLiteral("  1/2 mar."), 21097, QStringLiteral("1/2 mar.")},
        {QStringLiteral("  Maratón"), 42194, QStringLiteral("maratón")},
    }};
    return distances;
}

const QStringList& marksHeader() {
    static const QStringList header = {QStringLiteral(" PRUEBA"), QStringLiteral("    AÑO"), QStringLiteral("  MARCA")};
    return header;
}

// An empty mark gives 0 seconds, which callers treat as no time at all.
double markSeconds(const QString& mark) { return mark.isEmpty() ? 0.0 : raceTimeSeconds(mark); }

ComparativeChart comparativeChart(const Table1<YearAndTime, kMarkRows>& own,
                                  const Table1<YearAndTime, kMarkRows>& ranking) {
    ComparativeChart chart;
    for (int i = 0; i < kMarkRows; ++i) {
        // The chart runs longest first: i = 0 gives k = 10 (marathon) and i = 9 gives k = 1 (100
        // m). The records are indexed from 1 by k, while `markDistances` is indexed from 0, hence
        // `k - 1`.
        const int k = kMarkRows - i;  // longest distance first
        const MarkDistance& d = markDistances()[static_cast<std::size_t>(k - 1)];
        chart.labels << d.chartLabel;
        const double ownSeconds = markSeconds(own[k].Time);
        const double rankingSeconds = markSeconds(ranking[k].Time);
        // Only a positive time gives a point; zero seconds leave the optional empty. Example: 400
        // m in 50 s gives 8.00 m/s.
        if (ownSeconds > 0) chart.own[static_cast<std::size_t>(i)] = roundHundredths(d.metres / ownSeconds);
        if (rankingSeconds > 0) chart.ranking[static_cast<std::size_t>(i)] = roundHundredths(d.metres / rankingSeconds);
    }
    return chart;
}

// Own rows 1–2 give 4, rows 3–5 give 2 and rows 6–8 give 1. Ranking moves the first boundary: rows
// 1–3 give 4, rows 4–6 give 2 and rows 7–8 give 1. Rows 9 and 10 give -1 in both tables.
int markCaretStart(MarksTable table, int row) {
    if (table == MarksTable::Own) {
        if (row <= 2) return 4;
        if (row <= 5) return 2;
        if (row <= 8) return 1;
        return -1;
    }
    if (row <= 3) return 4;
    if (row <= 6) return 2;
    if (row <= 8) return 1;
    return -1;
}

// Examples: (3,1) → (3,2), (3,2) → (4,1), (10,2) → (10,2). The column test comes first, so (10,1)
// still moves on to (10,2).
std::pair<int, int> nextMarkCell(int row, int column) {
    if (column < kMarkColumn) return {row, kMarkColumn};
    if (row >= kMarkRows) return {row, column};
    return {row + 1, kYearColumn};
}

// ------------------------------------------------------------ the window's state

BestMarks::BestMarks(Stores& stores) : stores_(stores) {
    for (MarksTable table : {MarksTable::Own, MarksTable::Ranking}) {
        auto& recs = records(table);
        auto& cells = table == MarksTable::Own ? own_ : ranking_;
        for (int k = 1; k <= kMarkRows; ++k) {
            // The pattern is written into the record itself, not only into the cell, and no
            // modified flag is set here.
            if (recs[k].Time.isEmpty()) recs[k].Time = raceTimePattern();
            cells[static_cast<std::size_t>(k - 1)] = {recs[k].Year, recs[k].Time};
        }
    }
    recomputeSeconds();
}

Table1<YearAndTime, kMarkRows>& BestMarks::records(MarksTable table) {
    // Own edits the athlete store and Ranking edits the settings store, matching the flags set in
    // `keyTyped`.
    return table == MarksTable::Own ? stores_.athlete.PersonalBest : stores_.settings.ReferenceRecord;
}

QString BestMarks::cell(MarksTable table, int row, int column) const {
    if (row < 1 || row > kMarkRows || column < kYearColumn || column > kMarkColumn) return {};
    const auto& cells = table == MarksTable::Own ? own_ : ranking_;
    // The columns are 1 and 2, so row and column both drop by one to index the grid.
    return cells[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
}

void BestMarks::setCell(MarksTable table, int row, int column, const QString& text) {
    if (row < 1 || row > kMarkRows || column < kYearColumn || column > kMarkColumn) return;
    auto& cells = table == MarksTable::Own ? own_ : ranking_;
    cells[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)] = text;
}

void BestMarks::keyTyped(MarksTable table) {
    if (table == MarksTable::Own)
        stores_.AthleteModified = true;
    else
        stores_.SettingsModified = true;
}

void BestMarks::store(MarksTable table, int row, int column, const QString& text) {
    // Indexes the record without a bounds check, so row must be 1..kMarkRows; each caller either
    // checks it first or loops over that range.
    YearAndTime& rec = records(table)[row];
    QString& field = column == kYearColumn ? rec.Year : rec.Time;
    // An emptied mark is stored as the pattern, so `store` never leaves an empty mark in a record.
    const QString value = column == kMarkColumn && text.isEmpty() ? raceTimePattern() : text;
    // An unchanged value returns early, so `copyCells` re-storing every cell does not mark the
    // store modified.
    if (field == value) return;
    field = value;
    keyTyped(table);  // the store now differs from its file
}

void BestMarks::copyCells(MarksTable table) {
    for (int k = 1; k <= kMarkRows; ++k) {
        store(table, k, kYearColumn, cell(table, k, kYearColumn));
        store(table, k, kMarkColumn, cell(table, k, kMarkColumn));
        // The cell is then set back from the record, so an emptied mark cell shows the pattern.
        setCell(table, k, kMarkColumn, records(table)[k].Time);
    }
    recomputeSeconds();
}

Outcome BestMarks::enterInEditor(MarksTable table, int row, int column, const QString& text, QString& editorText) {
    Outcome out;
    // By default the editor keeps what was typed; only a refused mark clears it.
    editorText = text;
    if (row < 1 || row > kMarkRows) return out;
    // A year is stored without any check, and no recompute follows because years do not affect the
    // seconds.
    if (column == kYearColumn) {
        setCell(table, row, column, text);
        store(table, row, column, text);
        return out;
    }
    if (!raceTimeIsValid(text)) {
        out.say(text + (table == MarksTable::Own ? QStringLiteral(" no es un tiempo válido")
                                                 : QStringLiteral(" no es una fecha válida.")));
        // The cell goes back to the pattern, but the record keeps its earlier mark.
        setCell(table, row, column, raceTimePattern());
        editorText.clear();
        return out;
    }
    setCell(table, row, column, text);
    store(table, row, column, text);
    recomputeSeconds();
    return out;
}

void BestMarks::leaveEditor(MarksTable table, int row, int column, const QString& text) {
    if (row < 1 || row > kMarkRows) return;
    setCell(table, row, column, text);
    // What was typed is kept in the record as well, so that closing the window
    // afterwards loses nothing; an invalid mark waits in its cell.
    if (column == kYearColumn || raceTimeIsValid(text)) {
        store(table, row, column, text);
        recomputeSeconds();
    }
}

void BestMarks::recomputeSeconds() {
    // Every slot is rewritten from the records in the loop below, so an invalid mark still waiting
    // in a cell never counts.
    ownSeconds_.fill(0);
    rankingSeconds_.fill(0);
    for (int k = 1; k <= kMarkRows; ++k) {
        ownSeconds_[static_cast<std::size_t>(k - 1)] = markSeconds(stores_.athlete.PersonalBest[k].Time);
        rankingSeconds_[static_cast<std::size_t>(k - 1)] = markSeconds(stores_.settings.ReferenceRecord[k].Time);
    }
}

ComparativeChart BestMarks::chart() const {
    return comparativeChart(stores_.athlete.PersonalBest, stores_.settings.ReferenceRecord);
}

}  // namespace trondavel
