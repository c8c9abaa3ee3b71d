#pragma once
// Numbers in the competition windows follow the regional settings.
#include <QLocale>

#include "competitions/competition_register.h"

namespace trondavel {

inline NumberStyle localNumberStyle() {
    const QLocale locale;
    const QString group = locale.groupSeparator();
    return {locale.decimalPoint().at(0), group.isEmpty() ? QLatin1Char(' ') : group.at(0)};
}

}  // namespace trondavel
