/*
 * Backs the detail dialog of one competition. The constructor loads the register's current
 * competition into text fields; a pending new one instead gets today's date and an empty time
 * pattern. The free-text boxes write into the record at once, while date, distance, heart rate and
 * difficulty wait as text until a `take*` method checks them and writes them. Each write then
 * refreshes pace and progress index, and `record()` falls back to `scratch_` once the register no
 * longer holds the index. `closed_` makes `accept` and `cancel` reach the register at most once.
 */
#include "competitions/competition_detail.h"

#include <QStringList>
#include <cmath>

#include "competitions/race_time.h"
#include "model/timevalue.h"
#include "units/number_text.h"

namespace trondavel {

namespace {

// The boxes in the order Enter walks them.
const QStringList& enterOrder() {
    // `nextInEnterOrder` walks this list, and its last entry is where any unknown box leads.
    static const QStringList order = {
        QStringLiteral("TextFecha"),       QStringLiteral("TextNombre"),    QStringLiteral("TextLugar"),
        QStringLiteral("TextTipo"),        QStringLiteral("TextDistancia"), QStringLiteral("TextTiempo"),
        QStringLiteral("TextRCMedia"),     QStringLiteral("TextCircuito"),  QStringLiteral("TextPuestoG"),
        QStringLiteral("TextPuestoC"),     QStringLiteral("TextTrofeo"),    QStringLiteral("TextObservaciones"),
        QStringLiteral("BotónAceptar"),
    };
    return order;
}

std::optional<int> heartRateOf(const QString& text) {
    // Keeps the whole part of the leading number, accepted only strictly between 100 and 220:
    // "150.7" gives 150, while 100 and 220 are refused.
    const double whole = std::trunc(readLeadingNumber(text));
    if (whole > 100 && whole < 220) return static_cast<int>(whole);
    return std::nullopt;
}

std::optional<int> difficultyOf(const QString& text) {
    // Whole part strictly between 0 and 4, so 1–3: 3.9 gives 3, and 0.5 gives 0, which is refused.
    const double whole = std::trunc(readLeadingNumber(text));
    if (whole > 0 && whole < 4) return static_cast<int>(whole);
    return std::nullopt;
}

}  // namespace

CompetitionDetail::CompetitionDetail(CompetitionRegister& reg, const QDate& today)
    : reg_(reg), index_(reg.current()) {
    const QString todayText = today.toString(QStringLiteral("dd/MM/yyyy"));
    if (reg_.newCompetitionPending()) {
        date_ = todayText;
        time_ = raceTimePattern();
        return;
    }
    const Competition& c = record();
    date_ = shortDateText(c.CompetitionDate);
    // A stored date that `readDateText` cannot read shows today instead; the record itself is
    // changed only by `takeDate` or `accept`.
    if (!readDateText(date_)) date_ = todayText;
    difficulty_ = singleText(c.Difficulty);
    distance_ = singleText(c.DistanceMetres);
    time_ = c.TimeText.isEmpty() ? raceTimePattern() : c.TimeText;
    pace_ = paceText(c.PacePerKm);
    heartRate_ = QString::number(c.AverageHeartRate);
    indexLabel_ = indexText(c.ProgressIndex);
}

Competition& CompetitionDetail::record() {
    // Checked on every call, so once the register drops this index all later writes land in
    // `scratch_`.
    return reg_.holdsCompetition(index_) ? reg_.competition(index_) : scratch_;
}

const Competition& CompetitionDetail::record() const {
    return reg_.holdsCompetition(index_) ? reg_.competition(index_) : scratch_;
}

QString CompetitionDetail::heading() const { return QStringLiteral("COMPETITION Nº ") + QString::number(index_); }

void CompetitionDetail::setHeartRateText(const QString& text) {
    heartRate_ = text;
    heartRateTyped_ = true;
}

void CompetitionDetail::setDifficultyText(const QString& text) {
    difficulty_ = text;
    difficultyTyped_ = true;
}

void CompetitionDetail::recomputePace() {
    // The pace label changes only when `CalculaVelocidad` reports true; otherwise it keeps its old
    // text.
    if (CalculaVelocidad(record())) pace_ = paceText(record().PacePerKm);
}

void CompetitionDetail::recomputeIndex() {
    // Taken before `updateProgressIndex`, which may set the difficulty. A difficulty that was 0
    // and is now nonzero is shown even when the update reports false.
    const bool flat = record().Difficulty == 0;
    if (!updateProgressIndex(record(), reg_.stores().athlete)) {
        if (flat && record().Difficulty != 0) difficulty_ = singleText(record().Difficulty);
        return;
    }
    if (flat) difficulty_ = singleText(record().Difficulty);
    indexLabel_ = indexText(record().ProgressIndex);
}

void CompetitionDetail::timeEdited(const QString& text) {
    time_ = text;
    record().TimeText = text;
    // Pace is recomputed only when both a distance and a time are present, but the index is
    // recomputed every time.
    if (record().DistanceMetres > 0 && !text.isEmpty()) recomputePace();
    recomputeIndex();
}

Outcome CompetitionDetail::moveOn(const QString& box, bool enter) const {
    Outcome out;
    // When a box is merely left, focus stays at the Outcome's default.
    if (enter) out.focus = nextInEnterOrder(box);
    return out;
}

Outcome CompetitionDetail::takeDate(bool enter) {
    const auto date = readDateText(date_);
    // A refused date refocuses the date box even when it is left rather than entered, and the
    // record's date stays as it was.
    if (!date) {
        Outcome out;
        out.say(date_ + QStringLiteral(" no es una fecha válida."));
        out.focus = QStringLiteral("TextFecha");
        return out;
    }
    record().CompetitionDate = dateToTimeValue(*date);
    return moveOn(QStringLiteral("TextFecha"), enter);
}

Outcome CompetitionDetail::takeDistance(bool enter) {
    // The distance is not checked; whatever `readLeadingNumber` yields becomes the distance.
    record().DistanceMetres = static_cast<float>(readLeadingNumber(distance_));
    recomputePace();
    recomputeIndex();
    return moveOn(QStringLiteral("TextDistancia"), enter);
}

Outcome CompetitionDetail::takeTime(bool enter) {
    // The time is already in the record through `timeEdited`; here it is only checked before
    // recomputing.
    if (!raceTimeIsValid(time_)) {
        Outcome out;
        out.say(time_ + QStringLiteral(" no es un tiempo válido"));
        if (enter) out.focus = QStringLiteral("TextTiempo");
        return out;
    }
    recomputePace();
    recomputeIndex();
    return moveOn(QStringLiteral("TextTiempo"), enter);
}

Outcome CompetitionDetail::takeHeartRate(bool enter) {
    // A box the user has not typed in since it was shown is not checked again.
    if (!heartRateTyped_) return moveOn(QStringLiteral("TextRCMedia"), enter);
    const auto rate = heartRateOf(heartRate_);
    if (!rate) {
        Outcome out;
        out.say(heartRateRefusedText());
        // The refused text is cleared and the typed flag reset, so the record keeps its previous
        // rate and the next take skips the check.
        heartRate_.clear();
        heartRateTyped_ = false;
        if (enter) out.focus = QStringLiteral("TextRCMedia");
        return out;
    }
    heartRateTyped_ = false;
    record().AverageHeartRate = static_cast<int16>(*rate);
    recomputePace();
    recomputeIndex();
    return moveOn(QStringLiteral("TextRCMedia"), enter);
}

Outcome CompetitionDetail::takeDifficulty(bool enter) {
    if (!difficultyTyped_) return moveOn(QStringLiteral("TextCircuito"), enter);
    const auto difficulty = difficultyOf(difficulty_);
    if (!difficulty) {
        Outcome out;
        out.say(difficultyRefusedText());
        difficulty_.clear();
        difficultyTyped_ = false;
        // Unlike a refused heart rate, a refused difficulty takes focus back even when its box was
        // only left.
        out.focus = QStringLiteral("TextCircuito");
        return out;
    }
    difficultyTyped_ = false;
    record().Difficulty = static_cast<float>(*difficulty);
    recomputeIndex();
    return moveOn(QStringLiteral("TextCircuito"), enter);
}

QString CompetitionDetail::nextInEnterOrder(const QString& box) {
    const QStringList& order = enterOrder();
    const qsizetype i = order.indexOf(box);
    // An unknown box, or the last one, gives "BotónAceptar": "TextTiempo" gives "TextRCMedia", and
    // "BotónAceptar" gives itself.
    if (i < 0 || i + 1 >= order.size()) return order.back();
    return order[i + 1];
}

void CompetitionDetail::accept() {
    if (closed_) return;
    closed_ = true;
    Competition& c = record();
    // An unreadable date, a heart rate outside its range or a difficulty outside 1–3 is skipped
    // without a message. The distance is always overwritten.
    if (const auto date = readDateText(date_)) c.CompetitionDate = dateToTimeValue(*date);
    c.DistanceMetres = static_cast<float>(readLeadingNumber(distance_));
    if (heartRateTyped_)
        if (const auto rate = heartRateOf(heartRate_)) c.AverageHeartRate = static_cast<int16>(*rate);
    if (difficultyTyped_)
        if (const auto difficulty = difficultyOf(difficulty_)) c.Difficulty = static_cast<float>(*difficulty);
    recomputePace();
    recomputeIndex();
    reg_.detailAccepted();
}

void CompetitionDetail::cancel() {
    if (closed_) return;
    closed_ = true;
    // Nothing already taken into the record is rolled back here.
    reg_.detailCancelled();
}

}  // namespace trondavel
