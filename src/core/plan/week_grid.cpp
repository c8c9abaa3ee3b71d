/*
 * Supplies what the week grid windows show, apart from the widgets themselves. It parses the
 * grid's format string and fills the 14 rows of load texts and session totals for one side and
 * week. It also picks colours, titles and tooltips. Only selectWeek, which writes the current week
 * into the campaign, and WeekHighlight::select, which remembers the highlighted load cell, change
 * anything.
 */
#include "plan/week_grid.h"

#include "model/plan_index.h"

namespace trondavel {

namespace {

GridHeader parseHeader(const QString& item) {
    GridHeader h;
    h.text = item;
    if (!item.isEmpty()) {
        const QChar c = item.front();
        // A leading '<', '>' or '^' sets the alignment and is removed from the text; any other
        // item keeps its whole text.
        if (c == QLatin1Char('<')) h.alignment = GridAlignment::Left;
        else if (c == QLatin1Char('>')) h.alignment = GridAlignment::Right;
        else if (c == QLatin1Char('^')) h.alignment = GridAlignment::Centre;
        if (h.alignment != GridAlignment::General) h.text = item.mid(1);
    }
    return h;
}

}  // namespace

GridFormat parseGridFormat(const QString& format) {
    GridFormat f;
    // Text before the first ';' holds the column headers and text after it the row headers, each
    // split on '|'. weekGridFormat gives 8 column items and 15 row items, the first row item being
    // empty because that part starts with '|'.
    const qsizetype semicolon = format.indexOf(QLatin1Char(';'));
    const QString columnPart = semicolon < 0 ? format : format.left(semicolon);
    for (const QString& item : columnPart.split(QLatin1Char('|'))) f.columns.push_back(parseHeader(item));
    if (semicolon >= 0) f.rowHeaders = format.mid(semicolon + 1).split(QLatin1Char('|'));
    return f;
}

const QString& weekGridFormat() {
    static const QString format = QStringLiteral(
        "    |<CARGA PRIMERA|<CARGA SEGUNDA|<CARGA TERCERA|<CARGA CUARTA|<CARGA QUINTA|TRABAJO |TRIMPS "
        ";|Lu|Lu|Ma|Ma|Mi|Mi|Ju|Ju|Vi|Vi|Sa|Sa|Do|Do");
    return format;
}

unsigned weekCellColour(int column, bool highlighted) {
    // Total columns keep their colour whether highlighted or not.
    if (column > kLoadColumns) return kTotalCellColour;
    return highlighted ? kHighlightColour : kLoadCellColour;
}

QString sessionKmText(float km, QChar decimalPoint) {
    // Zero, negative values and NaN all fail km > 0 and give an empty cell. For example, 12.5 with
    // ',' becomes "12,50", since QString::number writes '.'.
    if (!(km > 0)) return {};
    QString text = QString::number(static_cast<double>(km), 'f', 2);
    text.replace(QLatin1Char('.'), decimalPoint);
    return text;
}

QString sessionTrimpsText(int trimps) { return trimps > 0 ? QString::number(trimps) : QString(); }

WeekGridCells weekGridCells(const Campaign& campaign, PlanSide side, int m, int w, QChar decimalPoint) {
    WeekGridCells cells;
    for (int r = 1; r <= kGridRows; ++r) {
        auto& row = cells[static_cast<std::size_t>(r - 1)];
        for (int c = 1; c <= kLoadColumns; ++c)
            row[static_cast<std::size_t>(c - 1)] = campaign.slotText(side, planPosition(m, w, c, r));
        // The total columns show the per-session tables, not anything derived from the slot texts,
        // so they reflect the last recompute.
        const int i = sessionIndex(m, w, r);
        row[kKmColumn - 1] = sessionKmText(campaign.SessionKm[side][i], decimalPoint);
        row[kTrimpsColumn - 1] = sessionTrimpsText(campaign.SessionTrimps[side][i]);
    }
    return cells;
}

bool weekLoadCellsEmpty(const Campaign& campaign, int m, int w) {
    for (PlanSide side : kSides)
        for (int c = 1; c <= kLoadColumns; ++c)
            for (int r = 1; r <= kGridRows; ++r)
                if (!campaign.slotText(side, planPosition(m, w, c, r)).isEmpty()) return false;
    return true;
}

QString dayAbbreviation(int gridRow) {
    static const QStringList days{QStringLiteral("Lu"), QStringLiteral("Ma"), QStringLiteral("Mi"),
                                  QStringLiteral("Ju"), QStringLiteral("Vi"), QStringLiteral("Sa"),
                                  QStringLiteral("Do")};
    if (gridRow < 1 || gridRow > kGridRows) return {};
    // There are two grid rows per day: rows 1 and 2 give "Lu", and rows 13 and 14 give "Do".
    return days[(gridRow - 1) / 2];
}

QString sideWord(PlanSide side) {
    return side == PlanSide::Realized ? QStringLiteral("realizado") : QStringLiteral("programado");
}

QString weekTitleText(int m, int w) { return QStringLiteral("Semana %1- Mesociclo %2").arg(w).arg(m); }

QString weekIndexText(int m, int w) { return QStringLiteral("Semana %1").arg(weekIndex(m, w)); }

QString campaignTitleText(const QString& campaignName) { return QStringLiteral("CAMPAÑA ") + campaignName; }

QString weekNoteText(const QString& note) { return QStringLiteral("NOTA: ") + note; }

QString weekNoteTitle(int weekIndex, PlanSide side) {
    return QStringLiteral("Nota semana %1 – %2").arg(weekIndex).arg(sideWord(side));
}

QStringList mesocycleTabCaptions() {
    QStringList tabs;
    for (int m = 1; m <= kMesocycles; ++m) tabs << QStringLiteral("M%1").arg(m);
    return tabs;
}

QStringList weekTabCaptions() {
    QStringList tabs;
    for (int w = 1; w <= kWeeksPerMesocycle; ++w) tabs << QStringLiteral("S-%1").arg(w);
    return tabs;
}

int tabNumber(const QString& caption) {
    QString digits;
    for (QChar c : caption)
        if (c.isDigit()) digits += c;
    return digits.toInt();
}

QString sessionTooltip(int gridRow) {
    return gridRow % 2 == 1 ? QStringLiteral("Sesión de mañana") : QStringLiteral("Sesión de tarde");
}

QString loadCellTooltip(const QString& cellText, int gridRow) {
    return cellText.isEmpty() ? sessionTooltip(gridRow) : cellText;
}

QString emptyWeekHint(PlanSide side) {
    return side == PlanSide::Realized
               ? QStringLiteral("Hacer doble click en una celda o presionar una tecla para introducir "
                                "entrenamientos realizados")
               : QStringLiteral("Hacer doble click en una celda o presionar una tecla para introducir "
                                "entrenamientos programados");
}

std::optional<QString> gridHoverTooltip(int row, int column) {
    // Row 0 is the header row, where only the two total columns have a tooltip.
    if (row == 0) {
        if (column == kKmColumn) return QStringLiteral("Volumen de trabajo en km");
        if (column == kTrimpsColumn) return QStringLiteral("Acondicionamiento físico en unidades Trimps");
        return std::nullopt;
    }
    // In a data row, column 0 and the load columns get the hint, while the total columns get none.
    if (row > 0 && column >= 0 && column <= kLoadColumns)
        return QStringLiteral("Doble clic o presione una tecla para elegir un tipo de entrenamiento");
    return std::nullopt;
}

WeekHighlight::Repaint WeekHighlight::select(const GridCell& cell) {
    Repaint repaint;
    // The previous cell is reported for repaint only when it differs, so selecting the same cell
    // again just highlights it again.
    if (current_ && !(*current_ == cell)) repaint.cleared = current_;
    // Only a load column becomes the highlighted cell; any other column drops the highlight and
    // reports nothing to highlight.
    if (cell.column >= 1 && cell.column <= kLoadColumns) {
        current_ = cell;
        repaint.highlighted = cell;
    } else {
        current_.reset();
    }
    return repaint;
}

void selectWeek(Stores& stores, int mesocycle, int week, bool loading) {
    // An out-of-range mesocycle or week leaves everything unchanged.
    if (mesocycle < 1 || mesocycle > kMesocycles || week < 1 || week > kWeeksPerMesocycle) return;
    stores.campaign.CurrentMesocycle = static_cast<byte_t>(mesocycle);
    stores.campaign.CurrentWeek = static_cast<byte_t>(week);
    // While loading, the current week is set without marking the campaign changed.
    if (!loading) stores.CampaignModified = true;
}

}  // namespace trondavel
