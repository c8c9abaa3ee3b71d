#pragma once
// The help pages: one RTF file per topic in the folder "Ayuda" of the program folder.
#include <QString>

namespace trondavel {

enum class HelpTopic : int {
    Ayuda = 0,
    Test = 1,
    Ritmos = 2,
    Continua = 3,
    Intervalos = 4,
    Fartlek = 5,
    Modulares = 6,
    Progresivos = 7,
    Circuitos = 8,
    Fuerza = 9,
    Competiciones = 10,
    Graficos = 11,
    Resumen = 12,
    Marcas = 13,
    Entrenamientos = 14,
    GraficoCargas = 15,
};
inline constexpr int kHelpTopicCount = 16;

// File of a topic relative to the program folder, with "/" separators
// ("Ayuda/Test.rtf"); empty for a number outside 0..15.
inline QString helpTopicFile(int topic) {
    static const char16_t* const names[kHelpTopicCount] = {
        u"Ayuda.rtf",      u"Test.rtf",       u"Ritmos.rtf",      u"Continua.rtf",
        u"Intervalos.rtf", u"Fartlek.rtf",    u"Modulares.rtf",   u"Progresivos.rtf",
        u"Circuitos.rtf",  u"Fuerza.rtf",     u"Competiciones.rtf", u"Gráficos.rtf",
        u"Resumen.rtf",    u"Marcas.rtf",     u"Entrenamientos.rtf", u"GráficoCargas.rtf",
    };
    if (topic < 0 || topic >= kHelpTopicCount) return {};
    return QStringLiteral("Ayuda/") + QString::fromUtf16(names[topic]);
}

}  // namespace trondavel
