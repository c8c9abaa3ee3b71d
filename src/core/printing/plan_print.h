#pragma once
// The printed plans and the competition sheet, laid out as pages of text runs:
// the week page (heading, the seven days with their sessions, the week's note)
// for one week, a mesocycle or the whole campaign, and the sheet that lists every
// competition of the campaign under a numbered page heading.
#include <QLocale>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "model/model.h"
#include "printing/print_document.h"

namespace trondavel {

// Which words the week title uses: the print menu's "PROGRAMADO SEMANA " or the
// chosen-week window's and week editor's "PROGRAMACIÓN SEMANA " (the realized
// side says "REALIZADO SEMANA " either way).
enum class WeekTitleStyle { Menu, Chosen };

struct PlanWeek {
    int mesocycle = 1;
    int week = 1;
    bool operator==(const PlanWeek&) const = default;
};

// The weeks of the three menu prints.
std::vector<PlanWeek> currentWeekPrint(const Campaign& campaign);
std::vector<PlanWeek> currentMesocyclePrint(const Campaign& campaign);
std::vector<PlanWeek> campaignPrint();

// The lists of the chosen-week window: "Semana 1" .. "Semana 4" and "M 1" .. "M 13".
QStringList printWeekChoices();
QStringList printMesocycleChoices();

// "PROGRAMADO SEMANA 2- Mesociclo 5", "REALIZADO SEMANA 4- Mesociclo 13" ...
QString weekPageTitle(PlanSide side, WeekTitleStyle style, int mesocycle, int week);
// "Atleta : " + first name + " " + surnames.
QString athletePrintLine(const Athlete& athlete);
// "LUNES" .. "DOMINGO" for days 1..7.
QString printDayName(int day);

// The note of a week as printed: "Nota: " + note cut into lines. While more than
// 81 characters remain a line is the longest piece of at most 79 characters that
// ends in a space (a run without a space is cut at 79); then pieces of 79
// characters, the last one shorter. Line breaks typed in the note also end a line.
QStringList noteLines(const QString& note);

// A number printed on its own: a blank where a minus sign would stand, the
// number in general format with the given decimal separator, one trailing blank.
QString printedNumber(double value, QChar decimalPoint);
// The number in general format (up to 7 significant digits, no blanks).
QString generalNumber(double value, QChar decimalPoint);

// Prints the seven days and the note of one week of a side at the writer's
// position. A line that would pass the bottom of the page goes to a new page,
// which `continuePage` starts (with the week's heading); the font in use is kept.
void PrintWeekBody(PageWriter& writer, const Stores& stores, int week, int mesocycle, PlanSide side,
                   const std::function<void()>& continuePage = {});

// Week pages: one week to a page, each under its heading.
PrintDocument layoutWeekPages(const Stores& stores, PlanSide side, WeekTitleStyle style,
                              const std::vector<PlanWeek>& weeks, const PageGeometry& page,
                              const PrintMetrics& metrics);

// The competition sheet; dates in the locale's short date format.
PrintDocument layoutCompetitionSheet(const Stores& stores, const QLocale& locale, const PageGeometry& page,
                                     const PrintMetrics& metrics);

}  // namespace trondavel
