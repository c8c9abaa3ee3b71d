/*
 * Checks and builds entries of the route list. Each check function returns an Outcome naming an
 * error and the box to focus, or an empty Outcome when the text passes. makeRoute then builds the
 * Route, and every function reads the length from the leading number of the box text.
 */
#include "units/route_list.h"

#include <cmath>
#include <limits>

#include "units/number_text.h"

namespace trondavel {

namespace {
const QString kLengthRefused = QStringLiteral("Distancia demasiado alta o baja");
}

QString routeRowText(const Route& r) {
    return r.Name + QStringLiteral(" (") + QString::number(r.LengthMetres) + QStringLiteral(" m.)");
}

// Only the first failing check is reported. Example: "40000" passes the 50000 limit but fails the
// int16 one, so no length above 32767 m gets through.
Outcome checkNewRoute(const QString& description, const QString& name, const QString& lengthText) {
    Outcome out;
    const double length = readLeadingNumber(lengthText);
    if (description.isEmpty()) {
        out.error(QStringLiteral("El programa no detecta una descripción del recorrido"));
        out.focus = QStringLiteral("TextDescripción");
    } else if (name.isEmpty()) {
        out.error(QStringLiteral("Debe asignar un nombre al recorrido"));
        out.focus = QStringLiteral("TextNombre");
    } else if (length < 50 || length > 50000 || std::trunc(length) > std::numeric_limits<int16>::max()) {
        // Lengths above 32767 m cannot be stored in the route's field.
        out.error(kLengthRefused);
        out.focus = QStringLiteral("TextDistancia");
    }
    return out;
}

Outcome checkRouteChange(const QString& lengthText) {
    Outcome out;
    // Only the int16 range is tested, so an empty or zero length passes.
    const double length = std::trunc(readLeadingNumber(lengthText));
    if (length > std::numeric_limits<int16>::max() || length < std::numeric_limits<int16>::min()) {
        out.error(kLengthRefused);
        out.focus = QStringLiteral("TextDistancia");
    }
    return out;
}

Outcome checkRouteLengthBox(const QString& lengthText) {
    Outcome out;
    // Any point or comma rejects the text, so both "3.200" and "3,2" fail.
    if (lengthText.contains(QLatin1Char('.')) || lengthText.contains(QLatin1Char(','))) {
        out.error(QStringLiteral("Entrar los metros sin puntos de millar ni comas de decimales"));
        out.focus = QStringLiteral("TextDistancia");
    }
    return out;
}

Route makeRoute(const QString& name, const QString& description, const QString& lengthText) {
    Route r;
    r.Name = name;
    r.Description = description;
    // The length is cut, not rounded: "3200.9" stores 3200.
    r.LengthMetres = static_cast<int16>(std::trunc(readLeadingNumber(lengthText)));
    return r;
}

}  // namespace trondavel
