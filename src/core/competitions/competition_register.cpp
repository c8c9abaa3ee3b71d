/*
 * Builds the register's table texts (dates, grouped metres, the cells of a row, the name line) and
 * runs the CompetitionRegister presenter over the open campaign's competition list held in the
 * shared Stores. Every navigation command ends in moveTo, which sets the current, highlighted and
 * shown rows and returns the Highlight pair so the window can recolour the row that lost the
 * highlight. add appends an empty competition and sets pending_, and detailAccepted or
 * detailCancelled then keeps it or drops it. Edits set stores_.CampaignModified, while add and
 * activate save a marked campaign first.
 */
#include "competitions/competition_register.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "competitions/race_time.h"
#include "model/timevalue.h"
#include "storage/files.h"
#include "units/number_text.h"

namespace trondavel {

const QString& registerGridFormat() {
    static const QString format = QStringLiteral(
        "Nº|>  FECHA  |<NOMBRE CARRERA|<LUGAR CELEBRACIÓN|<DESCRIPCIÓN|^CIRCUITO|>DISTANCIA|< TIEMPO   |^Min/Km|"
        "^RCmed|^PUESTO G|^PUESTO C|^TROFEO|<OTRAS OBSERVACIONES|^ÍNDICE");
    return format;
}

QString shortDateText(double date) {
    // The zero date is never converted, so it always gives an empty cell.
    if (date == 0) return {};
    const QDate d = timeValueToDate(date);
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

std::optional<QDate> readDateText(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("^\\s*(\\d{1,2})[/.-](\\d{1,2})[/.-](\\d{2}|\\d{4})\\s*$"));
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch()) return std::nullopt;
    int year = m.captured(3).toInt();
    // A two-digit year below 30 falls in the 2000s and any other falls in the 1900s: "05" gives
    // 2005 and "45" gives 1945.
    if (m.captured(3).size() == 2) year += year < 30 ? 2000 : 1900;
    const QDate d(year, m.captured(2).toInt(), m.captured(1).toInt());
    // QDate rejects impossible days such as 31/02/2020, so those also give nullopt.
    if (!d.isValid()) return std::nullopt;
    return d;
}

QString groupedMetres(double metres, QChar separator, int minDigits) {
    // The value is rounded to whole metres and the sign is left out, so the zero padding and the
    // grouping count digits only; the minus sign is put back at the end.
    const long long whole = std::llround(metres);
    QString digits = QString::number(std::llabs(whole));
    while (digits.size() < minDigits) digits.prepend(QLatin1Char('0'));
    // Separators are inserted from the right so earlier positions do not shift: "1234567" becomes
    // "1234,567" at i=4, then "1,234,567" at i=1.
    for (qsizetype i = digits.size() - 3; i > 0; i -= 3) digits.insert(i, separator);
    return whole < 0 ? QLatin1Char('-') + digits : digits;
}

QStringList competitionRowTexts(const Competition& c, int number, const NumberStyle& style) {
    QStringList cells;
    // A zero difficulty, distance, pace ("00:00") or heart rate is shown as an empty cell, not as
    // a zero.
    cells << QString::number(number) << shortDateText(c.CompetitionDate) << c.CompetitionName << c.Place
          << c.CircuitDescription << (c.Difficulty == 0 ? QString() : singleText(c.Difficulty))
          << (c.DistanceMetres == 0 ? QString() : groupedMetres(c.DistanceMetres, style.groupSeparator))
          << c.TimeText;
    const QString pace = paceText(c.PacePerKm);
    cells << (pace == QLatin1String("00:00") ? QString() : pace)
          << (c.AverageHeartRate == 0 ? QString() : QString::number(c.AverageHeartRate)) << c.OverallPosition
          << c.CategoryPosition << c.Trophy << c.Remarks;
    // The index is rounded to hundredths, and then the '.' is swapped for the regional decimal
    // point.
    QString index = numberText(roundHundredths(c.ProgressIndex));
    index.replace(QLatin1Char('.'), style.decimalPoint);
    cells << index;
    return cells;
}

QString competitionNameLine(int number, const Competition& c) {
    return QStringLiteral("Nº") + QString::number(number) + QStringLiteral(": ") + c.CompetitionName;
}

QSize photoDisplaySize(const QSize& natural, const QSize& frame) {
    // If either side is too large, the whole frame size is used: an 800x400 photo in a 600x500
    // frame is shown at 600x500.
    if (natural.width() > frame.width() || natural.height() > frame.height()) return frame;
    return natural;
}

QString registerFullText() {
    return QStringLiteral("El registro ya tiene sus %1 competiciones: borre alguna antes de añadir otra.")
        .arg(kRegisterPlaces);
}

// ------------------------------------------------------------ the register

CompetitionRegister::CompetitionRegister(Stores& stores) : stores_(stores) {}

QString CompetitionRegister::nameLine() const {
    return holdsCompetition(shown_) ? competitionNameLine(shown_, competition(shown_)) : QString();
}

QString CompetitionRegister::photoPath() const {
    return holdsCompetition(shown_) ? competition(shown_).PhotoPath : QString();
}

CompetitionRegister::Highlight CompetitionRegister::open() {
    // Resetting this lets exit prune the list again after each opening.
    pruned_ = false;
    // With no competitions the highlight does not move, because from and to are the same row.
    if (count() == 0) return {highlighted_, highlighted_};
    return moveTo(count());
}

void CompetitionRegister::activate(MessageSink& sink) {
    if (stores_.CampaignModified) saveCampaign(stores_, sink);
}

CompetitionRegister::Highlight CompetitionRegister::moveTo(int row) {
    Highlight h{highlighted_, row};
    // When the highlight stays on the same row, from becomes 0, so that row is not recoloured as
    // visited.
    if (h.from == h.to) h.from = 0;
    current_ = row;
    highlighted_ = row;
    // A click on an empty place row moves the highlight, but the name line and the photo stay on
    // the last competition shown.
    if (holdsCompetition(row)) shown_ = row;
    return h;
}

CompetitionRegister::Highlight CompetitionRegister::select(int row) {
    // Any table row can be chosen, including empty places. An out-of-range row leaves the
    // highlight where it is.
    if (row < 1 || row > rowCount()) return {0, highlighted_};
    return moveTo(row);
}

CompetitionRegister::Highlight CompetitionRegister::first() {
    if (count() == 0) return {0, highlighted_};
    return moveTo(1);
}

CompetitionRegister::Highlight CompetitionRegister::previous() {
    if (count() == 0) return {0, highlighted_};
    // The value is clamped to 1..count. On row 1, previous stays on 1. From an empty row such as
    // 40 with 3 competitions, it goes to 3.
    return moveTo(std::clamp(current_ - 1, 1, count()));
}

CompetitionRegister::Highlight CompetitionRegister::next() {
    if (count() == 0) return {0, highlighted_};
    return moveTo(std::clamp(current_ + 1, 1, count()));
}

CompetitionRegister::Highlight CompetitionRegister::last() {
    if (count() == 0) return {0, highlighted_};
    return moveTo(count());
}

Outcome CompetitionRegister::add(MessageSink& sink) {
    Outcome out;
    if (count() >= kRegisterPlaces) {
        out.error(registerFullText());
        return out;
    }
    // The save happens before the push, so the saved campaign does not include the empty
    // competition.
    if (stores_.CampaignModified) saveCampaign(stores_, sink);
    stores_.campaign.competitions.push_back(Competition{});
    // This is kept so that a cancelled dialog can restore the name line and photo shown before.
    shownBeforeAdd_ = shown_;
    moveTo(count());
    pending_ = true;
    editFromButton_ = true;
    return out;
}

bool CompetitionRegister::modify() {
    if (!currentHoldsCompetition()) return false;
    editFromButton_ = true;
    return true;
}

bool CompetitionRegister::doubleClick() {
    if (!currentHoldsCompetition()) return false;
    editFromButton_ = false;
    return true;
}

int CompetitionRegister::removeCurrent() {
    if (!currentHoldsCompetition()) return 0;
    const int oldCount = count();
    auto& list = stores_.campaign.competitions;
    // current_ is 1-based, hence the -1.
    list.erase(list.begin() + (current_ - 1));
    stores_.CampaignModified = true;
    // If the shown row fell off the end, it moves to the competition that moved up into current_,
    // or else to the new last one. With 3 competitions, current and shown on 3: after the erase,
    // row 3 no longer holds one, so shown becomes 2. An emptied list gives 0.
    if (shown_ > count()) shown_ = holdsCompetition(current_) ? current_ : count();
    return oldCount;
}

bool CompetitionRegister::setPhoto(const QString& path) {
    if (!currentHoldsCompetition()) return false;
    competition(current_).PhotoPath = path;
    shown_ = current_;
    stores_.CampaignModified = true;
    return true;
}

bool CompetitionRegister::removePhoto() {
    if (!currentHoldsCompetition()) return false;
    competition(current_).PhotoPath.clear();
    shown_ = current_;
    stores_.CampaignModified = true;
    return true;
}

void CompetitionRegister::detailAccepted() {
    // Every accepted dialog marks the campaign, however it was opened: what was
    // typed is saved with the campaign.
    stores_.CampaignModified = true;
    pending_ = false;
}

void CompetitionRegister::detailCancelled() {
    // A pending add is always the last element, so pop_back removes exactly the competition that
    // was appended.
    if (pending_ && count() > 0) {
        // The highlight stays on the emptied row; the name line and the photo go
        // back to the competition they showed before.
        stores_.campaign.competitions.pop_back();
        shown_ = holdsCompetition(shownBeforeAdd_) ? shownBeforeAdd_ : 0;
    }
    pending_ = false;
}

void CompetitionRegister::exit() {
    // The prune runs at most once per opening, because open resets the flag.
    if (pruned_) return;
    pruned_ = true;
    auto& list = stores_.campaign.competitions;
    const bool heldAny = !list.empty();
    // Only trailing competitions with no time (empty, or still the bare pattern) and zero distance
    // are removed. The loop stops at the first one with data, so empty competitions in the middle
    // stay.
    while (!list.empty() && (list.back().TimeText.isEmpty() || list.back().TimeText == raceTimePattern()) &&
           list.back().DistanceMetres == 0)
        list.pop_back();
    // The campaign is marked whenever the list held anything, even if nothing was removed.
    if (heldAny) stores_.CampaignModified = true;
}

}  // namespace trondavel
