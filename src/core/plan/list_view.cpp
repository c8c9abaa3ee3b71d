/*
 * Maps between the 35-row list view and the 14-row week grids and builds the list's texts.
 * listSlotAt and listCellOf convert in opposite directions, and listViewCells reads one side's
 * slot texts for a week. stepWeek and stepCurrentWeek move the campaign's current week. The
 * chooser placement functions return twips.
 */
#include "plan/list_view.h"

#include "model/plan_index.h"

#include <QStringList>
#include <algorithm>

namespace trondavel {

const QString& listGridFormat() {
    static const QString format = QStringLiteral(
        "^|^SESIÓN DE ENTRENAMIENTO (Sesión mañana)|^|^SESIÓN DE ENTRENAMIENTO (Sesión de tarde)");
    return format;
}

std::optional<ListSlot> listSlotAt(int listRow, int listColumn) {
    if (listRow < 1 || listRow > kListRows) return std::nullopt;
    if (listColumn != kListMorningColumn && listColumn != kListAfternoonColumn) return std::nullopt;
    // Row 7 in column 3 gives day 6/5+1 = 2, slot 6%5+1 = 2 and grid row 2*2 = 4, which is Tuesday
    // afternoon. listCellOf(4, 2) maps back to row 7, column 3.
    const int day = (listRow - 1) / 5 + 1;
    const int slot = (listRow - 1) % 5 + 1;
    return ListSlot{day, slot, listColumn == kListMorningColumn ? 2 * day - 1 : 2 * day};
}

ListCell listCellOf(int gridRow, int slot) {
    // Odd grid rows are mornings, and (gridRow+1)/2 gives the same day for rows 2d-1 and 2d.
    const int day = (gridRow + 1) / 2;
    return {(day - 1) * 5 + slot, gridRow % 2 == 1 ? kListMorningColumn : kListAfternoonColumn};
}

QString listDayName(int listRow) {
    static const QStringList days{QStringLiteral("LUNES"),  QStringLiteral("MARTES"),  QStringLiteral("MIÉRCOLES"),
                                  QStringLiteral("JUEVES"), QStringLiteral("VIERNES"), QStringLiteral("SÁBADO"),
                                  QStringLiteral("DOMINGO")};
    if (listRow < 1 || listRow > kListRows) return {};
    return days[(listRow - 1) / 5];
}

ListViewCells listViewCells(const Campaign& campaign, PlanSide side, int m, int w) {
    ListViewCells cells;
    for (int d = 1; d <= 7; ++d)
        for (int c = 1; c <= 5; ++c) {
            // List row (d-1)*5+c holds slot c of day d: grid row 2d-1 (morning) in [0] and grid
            // row 2d (afternoon) in [1].
            auto& row = cells[static_cast<std::size_t>((d - 1) * 5 + c - 1)];
            row[0] = campaign.slotText(side, planPosition(m, w, c, 2 * d - 1));
            row[1] = campaign.slotText(side, planPosition(m, w, c, 2 * d));
        }
    return cells;
}

QString listWeekTitleText(int m, int w) { return QStringLiteral("Semana %1 - Mesociclo %2").arg(w).arg(m); }

QString listSideTitle(PlanSide side) {
    return side == PlanSide::Realized ? QStringLiteral(" ENTRENAMIENTO REALIZADO")
                                      : QStringLiteral(" ENTRENAMIENTO PROGRAMADO");
}

WeekStep stepWeek(int m, int w, int delta) {
    // The index is clamped before it is split, so stepping before the first week or past the last
    // one stays put. Index 9 splits into week 9%4 = 1 of mesocycle 8/4+1 = 3, and any multiple of
    // 4 becomes week 4.
    const int index = std::clamp(weekIndex(m, w) + delta, 1, kWeeks);
    const int week = index % 4 == 0 ? 4 : index % 4;
    return {std::min((index - 1) / 4 + 1, kMesocycles), week};
}

void stepCurrentWeek(Stores& stores, int delta) {
    const WeekStep next = stepWeek(stores.campaign.CurrentMesocycle, stores.campaign.CurrentWeek, delta);
    stores.campaign.CurrentMesocycle = static_cast<byte_t>(next.mesocycle);
    stores.campaign.CurrentWeek = static_cast<byte_t>(next.week);
    // The campaign is marked changed even when clamping left the week where it was.
    stores.CampaignModified = true;
}

int listChooserLeft(int listColumn) { return listColumn == kListAfternoonColumn ? 8600 : 2750; }

// Rows beyond 31 place the chooser as row 31 does; for example, row 35 gives 32 * 225 = 7200.
int listChooserTop(int listRow) { return (std::min(listRow, 31) + 1) * kListRowHeight; }

}  // namespace trondavel
