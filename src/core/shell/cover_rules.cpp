/*
 * Gives each of the four cover links its label, its normal colour and its hover colour, and
 * formats the version number for the about box. CoverHover in the header picks between the two
 * colour functions.
 */
#include "shell/cover_rules.h"

namespace trondavel {

QString coverLinkText(CoverLink link) {
    switch (link) {
        case CoverLink::Ayuda: return QStringLiteral("Ver primero la ayuda");
        case CoverLink::Asistente: return QStringLiteral("Empezar con asistente");
        case CoverLink::Entrar: return QStringLiteral("Entrar al programa");
        case CoverLink::Salir: return QStringLiteral("Salir del programa");
    }
    // Reached only for a value outside the four enumerators, such as one cast from an int.
    return QString();
}

LinkColour coverLinkNormalColour(CoverLink link) {
    switch (link) {
        case CoverLink::Ayuda: return {{255, 0, 0}};
        case CoverLink::Asistente: return {{255, 128, 0}};
        case CoverLink::Entrar: return {{0, 0, 192}};
        case CoverLink::Salir: return {{0, 0, 0}};
    }
    return {};
}

LinkColour coverLinkHoverColour(CoverLink link) {
    switch (link) {
        case CoverLink::Ayuda: return {{255, 128, 128}};
        case CoverLink::Asistente: return {{255, 192, 128}};
        case CoverLink::Entrar: return {{128, 128, 255}};
        // Salir has no fixed hover colour: its rgb stays zero and the flag asks for the system's
        // highlighted-text colour.
        case CoverLink::Salir: return {{}, true};
    }
    return {};
}

QString versionText(float version, QChar decimalPoint) {
    // The float is widened to double and printed with seven significant digits, which hides
    // widening noise: 2.3f becomes 2.2999999523… as a double but prints as "2.3".
    QString text = QString::number(static_cast<double>(version), 'g', 7);
    text.replace(QLatin1Char('.'), decimalPoint);
    return text;
}

}  // namespace trondavel
