#pragma once
// Named spans of consecutive mesocycles of the campaign: their checks and the
// changes the macrocycle dialog makes.
#include "model/model.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace trondavel {

// "M 1" .. "M 13", the entries of both mesocycle lists.
QStringList macrocycleMesocycleChoices();

enum class MacrocycleField { Name, LastMesocycle };

struct MacrocycleError {
    MacrocycleField focus;  // the control that gets the focus
    QString text;
};

// The first problem of an edited macrocycle, if any: an empty name, or a last
// mesocycle before the first.
std::optional<MacrocycleError> checkMacrocycle(const QString& name, int firstMesocycle, int lastMesocycle);

// The file keeps the count in one byte.
constexpr int kMaxMacrocycles = 255;

// Stores an edited macrocycle: index k (1-based) is changed in place, or, with
// index 0, a new one is appended. Returns the error instead when the entry is
// refused (nothing changed); marks the campaign changed otherwise. Adding beyond
// kMaxMacrocycles is refused without a message (the add command is disabled then).
std::optional<MacrocycleError> storeMacrocycle(Stores& stores, int index, const QString& name, int firstMesocycle,
                                               int lastMesocycle);
// Removes macrocycle k (1-based); the following ones move up.
bool removeMacrocycle(Stores& stores, int index);

QStringList macrocycleNames(const Campaign& campaign);

}  // namespace trondavel
