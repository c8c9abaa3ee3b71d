/*
 * Turns typed time texts into seconds and maps intensity levels to pace factors.
 * ParseTimeToSeconds checks the text with readTimeOfDay twice, first on its first seven characters
 * and then on the whole text. Only after both pass does it warn through the optional sink about a
 * long time. levelPaceFactor holds the table, and LevelPaceFactor writes its value into an
 * out-parameter.
 */
#include "metrics/time_text.h"

#include <QStringList>

namespace trondavel {

namespace {

// A time of day "h", "h:m" or "h:m:s" with optional leading/trailing blanks;
// hours 0..23, minutes and seconds 0..59. Returns seconds.
std::optional<long> readTimeOfDay(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return std::nullopt;
    const QStringList parts = t.split(QLatin1Char(':'));
    // Only two or three colon-separated parts are accepted. Blanks around a part are trimmed, but
    // each part must then be one to four plain digits, so signs and decimals are rejected.
    if (parts.size() < 2 || parts.size() > 3) return std::nullopt;
    long v[3] = {0, 0, 0};
    for (int i = 0; i < parts.size(); ++i) {
        const QString p = parts[i].trimmed();
        if (p.isEmpty() || p.size() > 4) return std::nullopt;
        for (QChar c : p)
            if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
        v[i] = p.toLong();
    }
    if (v[0] > 23 || v[1] > 59 || v[2] > 59) return std::nullopt;
    // For example, 1:05:30 gives 3600 + 300 + 30 = 3930.
    return v[0] * 3600 + v[1] * 60 + v[2];
}

}  // namespace

std::optional<float> ParseTimeToSeconds(const QString& text, MessageSink* sink) {
    if (!readTimeOfDay(text.left(7))) return std::nullopt;
    const auto seconds = readTimeOfDay(text);
    if (!seconds) return std::nullopt;
    // 35999 s is 9:59:59, so the warning starts at ten hours; the value is still returned.
    if (*seconds > 35999 && sink)
        sink->message(MessageIcon::Warning, QStringLiteral("Trondavel"),
                      QStringLiteral("¡ojo! %1  parece un tiempo excesivo, revise el tiempo introducido").arg(text));
    return static_cast<float>(*seconds);
}

std::optional<int> levelPaceFactor(int level) {
    // Indexed by level - 1, so level 4 gives 100.
    static const int factors[7] = {140, 130, 120, 100, 85, 75, 65};
    if (level < 1 || level > 7) return std::nullopt;
    return factors[level - 1];
}

void LevelPaceFactor(int level, int& factor) {
    if (const auto f = levelPaceFactor(level)) factor = *f;
}

}  // namespace trondavel
