#pragma once
// The best-marks window: the athlete's own best marks and the ranking records
// over ten distances, edited in two small tables, and their average speeds side by
// side in one chart.
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "model/model.h"
#include "units/unit_editor.h"

namespace trondavel {

constexpr int kMarkRows = 10;
enum class MarksTable { Own = 1, Ranking = 2 };
constexpr int kYearColumn = 1;
constexpr int kMarkColumn = 2;

struct MarkDistance {
    QString rowText;     // "    100 m." as the table shows it
    int metres = 0;      // for the speed
    QString chartLabel;  // "100 m"
};
// Distances 1..10 in table order (index 0 is distance 1).
const std::array<MarkDistance, kMarkRows>& markDistances();
// Row 0 of both tables.
const QStringList& marksHeader();

// Colours (0xRRGGBB).
constexpr unsigned kOwnEditorColour = 0xFFC080;
constexpr unsigned kMarksBackdropColour = 0x32C8FF;
constexpr unsigned kMarksWallColour = 0xC8C8C8;

// Total seconds of a mark "h:mm:ss,hh"; 0 for an empty text.
double markSeconds(const QString& mark);

struct ComparativeChart {
    QStringList labels;  // longest distance first: "maratón" .. "100 m"
    std::array<std::optional<double>, kMarkRows> own{};
    std::array<std::optional<double>, kMarkRows> ranking{};
};
// Speeds in metres per second, rounded to two decimals; no point without a time.
ComparativeChart comparativeChart(const Table1<YearAndTime, kMarkRows>& own,
                                  const Table1<YearAndTime, kMarkRows>& ranking);

// Where the mark editor starts walking in a row (its first step then selects
// the tens of seconds, the units or tens of minutes, or the hours).
int markCaretStart(MarksTable table, int row);
// The cell Enter moves to: the mark after the year, the next row's year after the
// mark; the last row's mark stays where it is.
std::pair<int, int> nextMarkCell(int row, int column);

class BestMarks {
public:
    // Fills both tables from the records; an empty mark becomes "0:00:00,00" in
    // the record and the cell.
    explicit BestMarks(Stores& stores);

    QString cell(MarksTable table, int row, int column) const;
    // The floating editor's text written into its cell.
    void setCell(MarksTable table, int row, int column, const QString& text);
    // A click in a table: every cell of that table goes into its records.
    void copyCells(MarksTable table);
    // A key went down in a table's editor: its store is marked changed.
    void keyTyped(MarksTable table);
    // Enter in an editor: the year, or a valid mark, is stored; an invalid mark is
    // refused with its message and the cell shows "0:00:00,00" again (the
    // editor's text comes back empty through `editorText`).
    Outcome enterInEditor(MarksTable table, int row, int column, const QString& text, QString& editorText);
    // Leaving an editor by an arrow key or for another control: the text goes into
    // the cell, and a year or a valid mark into the record too.
    void leaveEditor(MarksTable table, int row, int column, const QString& text);

    ComparativeChart chart() const;
    // The seconds of each mark (index 0 is distance 1).
    const std::array<double, kMarkRows>& ownSeconds() const { return ownSeconds_; }
    const std::array<double, kMarkRows>& rankingSeconds() const { return rankingSeconds_; }

private:
    Table1<YearAndTime, kMarkRows>& records(MarksTable table);
    void store(MarksTable table, int row, int column, const QString& text);
    void recomputeSeconds();

    Stores& stores_;
    std::array<std::array<QString, 2>, kMarkRows> own_{};
    std::array<std::array<QString, 2>, kMarkRows> ranking_{};
    std::array<double, kMarkRows> ownSeconds_{};
    std::array<double, kMarkRows> rankingSeconds_{};
};

}  // namespace trondavel
