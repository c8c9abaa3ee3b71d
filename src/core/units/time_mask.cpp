/*
 * Drives a masked time box in one of five layouts. walk_ lists the caret positions in visiting
 * order and emptyText gives the layout. text_ is what is shown and lastValid_ is the last text
 * that passed isValid. While typing_ is set, typeDigit and typeColon collect keys in typed_, and
 * read tries to turn them into a whole time. Once that fails, or after an arrow or any other key,
 * digits overwrite the text at the caret and the caret walks on. enter resets the caret and the
 * collected keys.
 */
#include "units/time_mask.h"

#include <QStringList>
#include <algorithm>

namespace trondavel {

TimeMask::TimeMask(Kind kind) : kind_(kind) {
    switch (kind_) {
    // The positions index the empty text: for "0:00:00" the walk starts at the tens of minutes and
    // visits the hours last.
    case Kind::HoursMinutesSeconds: walk_ = {2, 3, 5, 6, 0}; break;
    case Kind::MinutesSeconds: walk_ = {1, 3, 4, 0}; break;
    case Kind::LevelPace: walk_ = {0, 1, 3, 4}; break;
    case Kind::TestStartPace:
    case Kind::TestPace: walk_ = {0, 2, 3}; break;
    }
    text_ = lastValid_ = emptyText();
    caret_ = walk_.front();
}

bool TimeMask::isPaceKind() const {
    return kind_ == Kind::LevelPace || kind_ == Kind::TestStartPace || kind_ == Kind::TestPace;
}

QString TimeMask::emptyText() const {
    switch (kind_) {
    case Kind::HoursMinutesSeconds: return QStringLiteral("0:00:00");
    case Kind::MinutesSeconds:
    case Kind::LevelPace: return QStringLiteral("00:00");
    case Kind::TestStartPace:
    case Kind::TestPace: break;
    }
    return QStringLiteral("0:00");
}

bool TimeMask::isValid(const QString& text) const {
    const QString pattern = emptyText();
    if (text.size() != pattern.size()) return false;
    for (int i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == QLatin1Char(':')) {
            if (text[i] != QLatin1Char(':')) return false;
        } else if (text[i] < QLatin1Char('0') || text[i] > QLatin1Char('9')) {
            return false;
        }
    }
    switch (kind_) {
    // Beyond the digit and colon places, the tens of minutes and seconds may not exceed 5. The
    // test kinds also need a first digit of at least 3 or 2.
    case Kind::HoursMinutesSeconds: return text[2] <= QLatin1Char('5') && text[5] <= QLatin1Char('5');
    case Kind::MinutesSeconds: return text[0] <= QLatin1Char('5') && text[3] <= QLatin1Char('5');
    case Kind::LevelPace: return text[3] <= QLatin1Char('5');
    case Kind::TestStartPace: return text[0] >= QLatin1Char('3') && text[2] <= QLatin1Char('5');
    case Kind::TestPace: return text[0] >= QLatin1Char('2') && text[2] <= QLatin1Char('5');
    }
    return false;
}

void TimeMask::offer(const QString& candidate) {
    if (isValid(candidate)) {
        text_ = lastValid_ = candidate;
    } else {
        // An invalid candidate leaves the last valid text shown, so the box never shows a rejected
        // time.
        text_ = lastValid_;
    }
}

void TimeMask::setText(const QString& text) {
    if (isPaceKind()) {
        // Pace kinds take any text without a check.
        text_ = lastValid_ = text;
        return;
    }
    offer(text);
}

void TimeMask::enter() {
    caret_ = walk_.front();
    typed_.clear();
    // Pace kinds never use the typed reading and always overwrite at the caret.
    typing_ = !isPaceKind();
}

TimeMask::Reading TimeMask::read(const QString& keys, QString* time) const {
    const bool hms = kind_ == Kind::HoursMinutesSeconds;
    const QStringList groups = keys.split(QLatin1Char(':'));
    for (const QString& g : groups)
        for (QChar c : g)
            if (c < QLatin1Char('0') || c > QLatin1Char('9')) return Reading::NotATime;
    int hours = 0, minutes = 0, seconds = 0;
    if (groups.size() == 1) {
        // Digits alone: the last two are the seconds, the two before them the
        // minutes, any before those the hours.
        const QString& digits = groups.front();
        // Example: "12345" in hours-minutes-seconds gives 1:23:45; "1234" in minutes-seconds gives
        // 12:34, since the hours part is empty.
        if (digits.size() < 4) return Reading::TooShort;
        if (digits.size() > (hms ? 6 : 4)) return Reading::NotATime;
        seconds = digits.right(2).toInt();
        minutes = digits.mid(digits.size() - 4, 2).toInt();
        hours = digits.left(digits.size() - 4).toInt();
    } else {
        // Fields from the right: seconds, minutes, hours; an empty field is 0.
        if (groups.size() > (hms ? 3 : 2)) return Reading::NotATime;
        for (const QString& g : groups)
            if (g.size() > 2) return Reading::NotATime;
        // Example: "5:3" gives 05:03 and "1:" gives 01:00; with two fields the hours stay 0.
        seconds = groups.at(groups.size() - 1).toInt();
        minutes = groups.at(groups.size() - 2).toInt();
        if (groups.size() == 3) hours = groups.front().toInt();
    }
    if (hours > 9 || minutes > 59 || seconds > 59) return Reading::NotATime;
    const auto two = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    *time = hms ? QString::number(hours) + QLatin1Char(':') + two(minutes) + QLatin1Char(':') + two(seconds)
                : two(minutes) + QLatin1Char(':') + two(seconds);
    return Reading::Time;
}

void TimeMask::walkOn(int step) {
    auto it = std::find(walk_.begin(), walk_.end(), caret_);
    const int n = static_cast<int>(walk_.size());
    int i = it == walk_.end() ? 0 : static_cast<int>(it - walk_.begin());
    // The double modulo wraps both ways: step -1 from the first of four positions gives index 3. A
    // caret not on the walk counts as the first position.
    i = ((i + step) % n + n) % n;
    caret_ = walk_[static_cast<std::size_t>(i)];
}

void TimeMask::overwriteAtCaret(int digit) {
    QString candidate = text_;
    if (caret_ >= 0 && caret_ < candidate.size())
        candidate[caret_] = QChar(u'0' + digit);
    else
        candidate += QChar(u'0' + digit);
    offer(candidate);
    walkOn(1);
}

bool TimeMask::typeDigit(int digit) {
    const QString before = text_;
    if (typing_) {
        typed_ += QChar(u'0' + digit);
        QString time;
        // Each digit rereads the whole typed sequence. The return value tells whether the box text
        // changed.
        switch (read(typed_, &time)) {
            case Reading::Time:
                setText(time);
                walkOn(1);
                return text_ != before;
            case Reading::TooShort:
                // Too early to tell: the caret rules show the digits meanwhile.
                overwriteAtCaret(digit);
                return text_ != before;
            case Reading::NotATime:
                // Once the keys cannot form a time, typing stays off until enter, and this digit
                // falls through to caret overwriting.
                typing_ = false;
                break;
        }
    }
    overwriteAtCaret(digit);
    return text_ != before;
}

bool TimeMask::typeColon() {
    if (typing_) {
        typed_ += QLatin1Char(':');
        QString time;
        // A colon that does not complete a time ends typing and restores the last valid text, like
        // any other key.
        if (read(typed_, &time) == Reading::Time) {
            const QString before = text_;
            setText(time);
            return text_ != before;
        }
    }
    return otherKey();
}

void TimeMask::arrowForward() {
    typing_ = false;
    walkOn(1);
}

void TimeMask::arrowBackward() {
    typing_ = false;
    walkOn(-1);
}

bool TimeMask::otherKey() {
    typing_ = false;
    const bool changed = text_ != lastValid_;
    text_ = lastValid_;
    return changed;
}

}  // namespace trondavel
