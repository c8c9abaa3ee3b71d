#pragma once
// Numbers typed into boxes and numbers written into them.
#include <QString>

namespace trondavel {

// The leading number of a text: leading blanks skipped, a point as decimal
// separator, reading stops at the first character that cannot continue the
// number; a text without one reads 0.
double readLeadingNumber(const QString& text);
// A number as the program writes it into a box: a point as decimal separator, no
// trailing zeros, at most 15 significant digits ("9.2", "400", "1.0909").
QString numberText(double value);
// A single-precision value written with the 7 significant digits it carries.
QString singleText(float value);
// Rounded to two decimals: 0.005 added, then cut at the hundredths.
double roundTwoDecimals(double value);
// A comma typed as the last character of a decimal box becomes a point.
QString withDecimalPoint(const QString& text);

}  // namespace trondavel
