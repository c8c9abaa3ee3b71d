#include "units/time_mask.h"

#include <algorithm>

namespace trondavel {

TimeMask::TimeMask(Kind kind) : kind_(kind) {
    if (kind_ == Kind::HoursMinutesSeconds)
        walk_ = {2, 3, 5, 6, 0};
    else
        walk_ = {1, 3, 4, 0};
    text_ = lastValid_ = emptyText();
    caret_ = walk_.front();
}

QString TimeMask::emptyText() const {
    return kind_ == Kind::HoursMinutesSeconds ? QStringLiteral("0:00:00") : QStringLiteral("00:00");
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
    const int minuteTens = kind_ == Kind::HoursMinutesSeconds ? 2 : 0;
    const int secondTens = kind_ == Kind::HoursMinutesSeconds ? 5 : 3;
    return text[minuteTens] <= QLatin1Char('5') && text[secondTens] <= QLatin1Char('5');
}

void TimeMask::setText(const QString& text) {
    if (isValid(text)) {
        text_ = lastValid_ = text;
    } else {
        text_ = lastValid_;
    }
}

void TimeMask::enter() { caret_ = walk_.front(); }

void TimeMask::walkOn(int step) {
    auto it = std::find(walk_.begin(), walk_.end(), caret_);
    const int n = static_cast<int>(walk_.size());
    int i = it == walk_.end() ? 0 : static_cast<int>(it - walk_.begin());
    i = ((i + step) % n + n) % n;
    caret_ = walk_[static_cast<std::size_t>(i)];
}

bool TimeMask::typeDigit(int digit) {
    const QString before = text_;
    QString candidate = text_;
    if (caret_ >= 0 && caret_ < candidate.size())
        candidate[caret_] = QChar(u'0' + digit);
    else
        candidate += QChar(u'0' + digit);
    setText(candidate);
    walkOn(1);
    return text_ != before;
}

void TimeMask::arrowForward() { walkOn(1); }
void TimeMask::arrowBackward() { walkOn(-1); }

bool TimeMask::otherKey() {
    const bool changed = text_ != lastValid_;
    text_ = lastValid_;
    return changed;
}

}  // namespace trondavel
