#include "units/time_mask.h"

#include <algorithm>

namespace trondavel {

TimeMask::TimeMask(Kind kind) : kind_(kind) {
    switch (kind_) {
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
        text_ = lastValid_;
    }
}

void TimeMask::setText(const QString& text) {
    if (isPaceKind()) {
        text_ = lastValid_ = text;
        return;
    }
    offer(text);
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
    offer(candidate);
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
