/*
 * Converts between box texts and numbers. readLeadingNumber parses a tolerant prefix of a text.
 * numberText, singleText and withDecimalPoint produce or adjust the text written back into a box,
 * and roundTwoDecimals rounds values. The functions share no state.
 */
#include "units/number_text.h"

#include <cmath>

namespace trondavel {

double readLeadingNumber(const QString& text) {
    int i = 0;
    const int n = static_cast<int>(text.size());
    while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t'))) ++i;
    QString number;
    // One leading sign is kept, but a sign with no digits after it, such as "-", still reads 0
    // below.
    if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) number += text[i++];
    bool digits = false;
    bool point = false;
    while (i < n) {
        const QChar c = text[i];
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            digits = true;
            number += c;
        } else if (c == QLatin1Char('.') && !point) {
            // Only the first point joins the number, so "1.2.3" reads 1.2.
            point = true;
            number += c;
        } else {
            break;
        }
        ++i;
    }
    if (!digits) return 0.0;
    // An exponent continues the number only when digits follow it.
    if (i + 1 < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        // For "2e5x" the exponent is read and the result is 200000; for "3e" or "3ex" it is
        // dropped and the result is 3.
        int j = i + 1;
        QString exponent = QStringLiteral("e");
        if (text[j] == QLatin1Char('-') || text[j] == QLatin1Char('+')) exponent += text[j++];
        bool expDigits = false;
        while (j < n && text[j] >= QLatin1Char('0') && text[j] <= QLatin1Char('9')) {
            exponent += text[j++];
            expDigits = true;
        }
        if (expDigits) number += exponent;
    }
    bool ok = false;
    const double v = number.toDouble(&ok);
    // A text that does not parse, or that gives a value that is not finite, such as "1e999", reads
    // 0.
    return ok && std::isfinite(v) ? v : 0.0;
}

QString numberText(double value) {
    if (!std::isfinite(value)) return QStringLiteral("0");
    // Negative zero compares equal to 0, so it is written "0", not "-0".
    if (value == 0) return QStringLiteral("0");
    return QString::number(value, 'g', 15);
}

QString singleText(float value) {
    if (!std::isfinite(value) || value == 0) return QStringLiteral("0");
    return QString::number(static_cast<double>(value), 'g', 7);
}

// Example: 2.346 becomes floor(235.1) / 100 = 2.35.
double roundTwoDecimals(double value) { return std::floor((value + 0.005) * 100.0) / 100.0; }

QString withDecimalPoint(const QString& text) {
    if (text.endsWith(QLatin1Char(','))) return text.left(text.size() - 1) + QLatin1Char('.');
    return text;
}

}  // namespace trondavel
