/*
 * Implements the shared editor helpers: merging the outcomes of editor steps, the plan side and
 * level labels, and reading time box texts as seconds. Both box readers go through
 * ParseTimeToSeconds, and the "mm:ss" reader gets the "0:" prefix first.
 */
#include "units/unit_editor.h"

#include <QStringList>

#include "metrics/time_text.h"

namespace trondavel {

const QString kAppTitle = QStringLiteral("Trondavel");

// Messages accumulate in order. Focus and close are replaced only when the other outcome sets
// them, so an empty focus or Stay keeps the earlier choice.
void Outcome::append(const Outcome& other) {
    messages.insert(messages.end(), other.messages.begin(), other.messages.end());
    if (!other.focus.isEmpty()) focus = other.focus;
    if (other.close != Close::Stay) close = other.close;
}

QStringList Outcome::texts() const {
    QStringList out;
    for (const EditorMessage& m : messages) out << m.text;
    return out;
}

QString sideLabel(PlanSide side) {
    return side == PlanSide::Realized ? QStringLiteral("(Entrenamiento realizado)")
                                      : QStringLiteral("(Entrenamiento programado)");
}

// LevelName is indexed directly by the 1-based level; anything outside 1..kLevels gives an empty
// string.
QString levelName(const Settings& settings, int level) {
    return level >= 1 && level <= kLevels ? settings.LevelName[level] : QString();
}

std::optional<double> timeBoxSeconds(const QString& text) {
    const auto s = ParseTimeToSeconds(text);
    if (!s) return std::nullopt;
    return static_cast<double>(*s);
}

// "45:30" becomes "0:45:30", so it reads as 45 minutes 30 seconds and not as hours and minutes.
std::optional<double> minuteBoxSeconds(const QString& text) { return timeBoxSeconds(QStringLiteral("0:") + text); }

// Keeps two characters before the colon. "112:34" has its colon at 3, so mid(1, 5) gives "12:34";
// a text with no colon just keeps its first five characters.
QString cutToMinutesSeconds(const QString& text) {
    const int colon = static_cast<int>(text.indexOf(QLatin1Char(':')));
    if (colon < 0) return text.left(5);
    return text.mid(std::max(0, colon - 2), 5);
}

}  // namespace trondavel
