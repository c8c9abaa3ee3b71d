#pragma once
// The rules of the athlete's route list (routes that realized continuous runs can
// refer to by position).
#include <QString>
#include <vector>

#include "model/model.h"
#include "units/unit_editor.h"

namespace trondavel {

// "Parque (3200 m.)"
QString routeRowText(const Route& route);
// Checks a new route: description, name, then a length of 50..50000 m that an
// int16 field can hold. The message (error icon) and the box to focus.
Outcome checkNewRoute(const QString& description, const QString& name, const QString& lengthText);
// Overwriting a route has no checks, except that the length must fit its field.
Outcome checkRouteChange(const QString& lengthText);
// A length box holds whole metres: no thousands points, no decimal commas.
Outcome checkRouteLengthBox(const QString& lengthText);
Route makeRoute(const QString& name, const QString& description, const QString& lengthText);

}  // namespace trondavel
