/*
 * Lays out the printed week plans and the competition sheet through a PageWriter. layoutWeekPages
 * prints a heading for each requested week and then PrintWeekBody, which gives the seven days with
 * their slot texts and the note cut by noteLines; on overflow the same heading starts the next
 * page and the body font is kept. layoutCompetitionSheet prints a numbered heading and a block of
 * labelled fields per competition, breaking the page whenever less than 20 mm remain below the
 * position.
 */
#include "printing/plan_print.h"

#include <QDate>
#include <QRegularExpression>
#include <QTime>

#include "model/plan_index.h"
#include "model/timevalue.h"

namespace trondavel {

namespace {

constexpr int kNotePiece = 79;     // longest piece of a note line
// With 80 or 81 characters left no space is looked for: the piece is 79 and the last one or two
// characters follow alone.
constexpr int kNoteTail = 81;      // at most this many left: cut without looking for a space
constexpr double kSheetBottomRoom = 20.0;  // mm a competition block needs below the position

QStringList textLines(const QString& text) {
    // "\r\n" is tried first, so a Windows line break counts once and leaves no empty line between;
    // an empty text gives one empty line.
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    return text.split(breaks);
}

// The pieces of one paragraph of the note.
void cutNoteParagraph(const QString& t, QStringList& out) {
    qsizetype s = 0;
    const qsizetype length = t.size();
    while (s < length) {
        QString piece;
        if (length - s <= kNoteTail) {
            piece = t.mid(s, kNotePiece);
        } else {
            const QString window = t.mid(s, kNotePiece);
            const qsizetype space = window.lastIndexOf(QLatin1Char(' '));
            // The space stays at the end of the piece, and a space at index 0 still gives a
            // one-character piece, so s always advances. Example: 100 characters whose last window
            // space is at 70 give a 71-character piece, then 29.
            piece = space >= 0 ? window.left(space + 1) : window;
        }
        out << piece;
        s += piece.size();
    }
}

// The texts of the non-empty slots of one session, slot 1 first.
QStringList sessionTexts(const Campaign& campaign, PlanSide side, int mesocycle, int week, int row) {
    QStringList out;
    // Empty slots are left out, so a session whose slots are all empty gives an empty list and
    // counts as no session.
    for (int position : sessionPositions(mesocycle, week, row)) {
        const QString& text = campaign.slotText(side, position);
        if (!text.isEmpty()) out << text;
    }
    return out;
}

void weekHeading(PageWriter& w, const Athlete& athlete, const QString& title, PlanSide side) {
    const PageGeometry& page = w.page();
    w.moveTo(page.pick(8.0, 6.0));
    w.font().underline = true;
    w.font().pointSize = page.pick(11, 10);
    w.printLine(page.pick(60, 50), athletePrintLine(athlete));
    w.moveTo(page.pick(20.0, 12.0));
    w.font().pointSize = page.pick(16, 12);
    w.printLine(side == PlanSide::Realized ? 20 : 18, title);
}

QString timeOfDay(double timeValue) {
    const long long seconds = timeValueToSeconds(timeValue);
    // Wrapping twice keeps negative values inside one day: -60 seconds gives 86340, printed
    // "23:59:00"; 90061 gives 3661, printed "1:01:01".
    const long long inDay = ((seconds % 86400) + 86400) % 86400;
    return QTime(0, 0).addSecs(static_cast<int>(inDay)).toString(QStringLiteral("H:mm:ss"));
}

}  // namespace

std::vector<PlanWeek> currentWeekPrint(const Campaign& campaign) {
    return {PlanWeek{campaign.CurrentMesocycle, campaign.CurrentWeek}};
}

std::vector<PlanWeek> currentMesocyclePrint(const Campaign& campaign) {
    std::vector<PlanWeek> out;
    for (int w = 1; w <= kWeeksPerMesocycle; ++w) out.push_back({campaign.CurrentMesocycle, w});
    return out;
}

std::vector<PlanWeek> campaignPrint() {
    std::vector<PlanWeek> out;
    for (int m = 1; m <= kMesocycles; ++m)
        for (int w = 1; w <= kWeeksPerMesocycle; ++w) out.push_back({m, w});
    return out;
}

QStringList printWeekChoices() {
    QStringList out;
    for (int w = 1; w <= kWeeksPerMesocycle; ++w) out << QStringLiteral("Semana %1").arg(w);
    return out;
}

QStringList printMesocycleChoices() {
    QStringList out;
    for (int m = 1; m <= kMesocycles; ++m) out << QStringLiteral("M %1").arg(m);
    return out;
}

QString weekPageTitle(PlanSide side, WeekTitleStyle style, int mesocycle, int week) {
    QString words;
    // The realized side ignores the style: both styles give "REALIZADO SEMANA 4- Mesociclo 13".
    if (side == PlanSide::Realized)
        words = QStringLiteral("REALIZADO SEMANA ");
    else if (style == WeekTitleStyle::Menu)
        words = QStringLiteral("PROGRAMADO SEMANA ");
    else
        words = QStringLiteral("PROGRAMACIÓN SEMANA ");
    return words + QString::number(week) + QStringLiteral("- Mesociclo ") + QString::number(mesocycle);
}

QString athletePrintLine(const Athlete& athlete) {
    return QStringLiteral("Atleta : ") + athlete.FirstName + QLatin1Char(' ') + athlete.Surnames;
}

QString printDayName(int day) {
    static const char16_t* const names[7] = {u"LUNES",   u"MARTES", u"MIÉRCOLES", u"JUEVES",
                                             u"VIERNES", u"SÁBADO", u"DOMINGO"};
    if (day < 1 || day > 7) return {};
    return QString::fromUtf16(names[day - 1]);
}

QStringList noteLines(const QString& note) {
    // The prefix joins the first paragraph, so it counts toward the first line's 79 characters.
    QStringList paragraphs = textLines(QStringLiteral("Nota: ") + note);
    while (paragraphs.size() > 1 && paragraphs.last().isEmpty()) paragraphs.removeLast();
    QStringList out;
    for (const QString& paragraph : paragraphs) {
        if (paragraph.isEmpty())
            out << QString();
        else
            cutNoteParagraph(paragraph, out);
    }
    return out;
}

QString generalNumber(double value, QChar decimalPoint) {
    // Seven significant digits: 12.5 with ',' gives "12,5", while 10000000 already switches to
    // exponent form "1e+07".
    QString text = QString::number(value, 'g', 7);
    text.replace(QLatin1Char('.'), decimalPoint);
    return text;
}

QString printedNumber(double value, QChar decimalPoint) {
    // A non-negative value gets a leading blank where a minus sign would stand: 3 gives " 3 ",
    // -2.5 with ',' gives "-2,5 ".
    return (value < 0 ? QString() : QStringLiteral(" ")) + generalNumber(value, decimalPoint) + QLatin1Char(' ');
}

void PrintWeekBody(PageWriter& w, const Stores& stores, int week, int mesocycle, PlanSide side,
                   const std::function<void()>& continuePage) {
    const Campaign& campaign = stores.campaign;
    const PageGeometry& page = w.page();
    bool bodyOnPage = false;  // a page of its own is started only after some body line
    auto line = [&](int column, const QString& text) {
        // No page break before the first body line, so a heading is never left alone on a page;
        // the font is saved because continuePage sets the heading's font.
        if (bodyOnPage && continuePage && w.lineOverflows()) {
            const PrintFont kept = w.font();
            w.newPage();
            continuePage();
            w.setFont(kept);
        }
        w.printLine(column, text);
        bodyOnPage = true;
    };
    auto setUnderlineBold = [&](bool on) {
        w.font().underline = on;
        w.font().bold = on;
    };

    for (int day = 1; day <= 7; ++day) {
        w.font().family = arialFace();
        w.font().pointSize = page.pick(14, 10);
        w.font().underline = true;
        if (!page.small()) w.endLine();
        line(10, printDayName(day));
        w.font().family = timesFace();
        w.font().pointSize = page.pick(12, 10);
        w.font().bold = true;

        const QStringList morning = sessionTexts(campaign, side, mesocycle, week, gridRow(day, 1));
        const QStringList afternoon = sessionTexts(campaign, side, mesocycle, week, gridRow(day, 2));
        if (!morning.isEmpty()) {
            // "Sesión 1" keeps the underline of the day name and the bold just set, matching the
            // explicit settings before "Sesión 2".
            line(16, QStringLiteral("Sesión 1"));
            setUnderlineBold(false);
            for (const QString& text : morning) line(20, text);
        }
        if (!afternoon.isEmpty()) {
            // Set again because the morning texts cleared underline and bold.
            setUnderlineBold(true);
            line(16, QStringLiteral("Sesión 2"));
            setUnderlineBold(false);
            for (const QString& text : afternoon) line(20, text);
        }
        if (morning.isEmpty() && afternoon.isEmpty()) {
            setUnderlineBold(false);
            line(20, QStringLiteral("Descanso"));
        }
    }
    // The note follows a blank line, in the plain body font that every day ends with.
    w.endLine();
    const QString& note = campaign.WeekNote[side][weekIndex(mesocycle, week)];
    if (!note.isEmpty())
        for (const QString& piece : noteLines(note)) line(16, piece);
}

PrintDocument layoutWeekPages(const Stores& stores, PlanSide side, WeekTitleStyle style,
                              const std::vector<PlanWeek>& weeks, const PageGeometry& page,
                              const PrintMetrics& metrics) {
    PageWriter w(page, metrics);
    bool first = true;
    for (const PlanWeek& pw : weeks) {
        // Each week after the first starts a new page; an empty list gives a document with nothing
        // printed.
        if (!first) w.newPage();
        first = false;
        const QString title = weekPageTitle(side, style, pw.mesocycle, pw.week);
        // Passed as continuePage too, so an overflowing week repeats its heading on the next page.
        auto heading = [&] { weekHeading(w, stores.athlete, title, side); };
        heading();
        PrintWeekBody(w, stores, pw.week, pw.mesocycle, side, heading);
    }
    return w.take();
}

PrintDocument layoutCompetitionSheet(const Stores& stores, const QLocale& locale, const PageGeometry& page,
                                     const PrintMetrics& metrics) {
    PageWriter w(page, metrics);
    const QChar point = locale.decimalPoint().isEmpty() ? QLatin1Char(',') : locale.decimalPoint().at(0);
    auto heading = [&] {
        w.moveTo(page.pick(8.0, 6.0));
        // The page number goes through printedNumber, so page 3 prints as " 3 ".
        w.printPart(10, printedNumber(w.pageNumber(), point));
        w.font().underline = true;
        w.font().pointSize = page.pick(11, 10);
        w.printLine(page.pick(50, 40), athletePrintLine(stores.athlete));
        w.moveTo(page.pick(20.0, 12.0));
    };
    auto roomCheck = [&] {
        // Called before each name, each field and each extra line of a value; after a break the
        // heading leaves underline on, hence the reset.
        if (w.y() + kSheetBottomRoom > page.printableHeightMm) {
            w.newPage();
            heading();
            w.font().underline = false;
        }
    };
    auto field = [&](const QString& label, const QString& value) {
        roomCheck();
        w.font().italic = true;
        w.font().pointSize = 8;
        w.printPart(20, label);
        w.font().italic = false;
        w.font().pointSize = 10;
        const QStringList lines = textLines(value);
        // The split list always holds at least one item, so an empty value prints an empty first
        // line; further lines start at column 20, where the label began.
        w.printLine(0, lines.first());
        for (qsizetype i = 1; i < lines.size(); ++i) {
            roomCheck();
            w.printLine(20, lines[i]);
        }
    };

    heading();
    const std::vector<Competition>& list = stores.campaign.competitions;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Competition& c = list[i];
        roomCheck();
        w.font().pointSize = 12;
        w.font().underline = true;
        // An unnamed competition is numbered by its place in the list from 1: the third prints
        // "Competición nº  3 " with printedNumber's blanks.
        w.printLine(10, c.CompetitionName.isEmpty()
                            ? QStringLiteral("Competición nº ") + printedNumber(static_cast<double>(i + 1), point)
                            : c.CompetitionName);
        w.font().underline = false;

        // Distance, time, pace and progress index always print, even when zero or empty; the other
        // fields print only when set.
        if (c.CompetitionDate != 0)
            field(QStringLiteral("Fecha: "), locale.toString(timeValueToDate(c.CompetitionDate), QLocale::ShortFormat));
        if (!c.Place.isEmpty()) field(QStringLiteral("Lugar: "), c.Place);
        if (!c.CircuitDescription.isEmpty()) field(QStringLiteral("Recorrido: "), c.CircuitDescription);
        if (c.Difficulty != 0) field(QStringLiteral("Circuito: "), printedNumber(c.Difficulty, point));
        field(QStringLiteral("Distancia: "), printedNumber(c.DistanceMetres, point));
        field(QStringLiteral("Tiempo: "), c.TimeText);
        if (c.AverageHeartRate != 0) field(QStringLiteral("RCMedio: "), printedNumber(c.AverageHeartRate, point));
        // The pace is printed as a time of day, wrapped within 24 hours by timeOfDay.
        field(QStringLiteral("Velocidad: "), timeOfDay(c.PacePerKm));
        if (!c.OverallPosition.isEmpty()) field(QStringLiteral("PuestoG: "), c.OverallPosition);
        if (!c.CategoryPosition.isEmpty()) field(QStringLiteral("PuestoC: "), c.CategoryPosition);
        if (!c.Trophy.isEmpty()) field(QStringLiteral("Premio: "), c.Trophy);
        if (!c.Remarks.isEmpty()) field(QStringLiteral("Observaciones: "), c.Remarks);
        // Cut to five characters: 1.234567 with ',' prints "1,234", 12.3456 prints "12,34".
        field(QStringLiteral("ÍndiceProgreso: "), generalNumber(c.ProgressIndex, point).left(5));
    }
    return w.take();
}

}  // namespace trondavel
