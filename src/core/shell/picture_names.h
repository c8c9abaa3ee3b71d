#pragma once
// Names of the pictures the program ships in the folder "Imagen" of the program
// folder. They are drawn by tools/artwork at build time. Large opaque pictures are
// bitmaps; small pictures that stand on other pictures or on controls (runner,
// buttons, icons) are PNG files with transparency.
#include <QString>
#include <QStringList>

namespace trondavel::pictures {

// Folder of the pictures, inside the program folder.
inline QString folderName() { return QStringLiteral("Imagen"); }

// Main window.
inline QString titleStrip() { return QStringLiteral("Barra.bmp"); }   // stretched under the toolbar
inline QString background() { return QStringLiteral("Nubes.bmp"); }   // factory background picture
inline constexpr int kRunnerFrames = 17;
// Runner frame 1..17, drawn left to right along the title strip.
inline QString runnerFrame(int number) { return QStringLiteral("Corredor%1.png").arg(number); }

// The six picture buttons of the main window, in the order of their captions
// "Entrenamientos", "Competiciones", "Test progresivo", "Gráficos", "Mis marcas", "Resumen".
inline QString buttonEntrenamientos() { return QStringLiteral("BotonEntrenamientos.png"); }
inline QString buttonCompeticiones() { return QStringLiteral("BotonCompeticiones.png"); }
inline QString buttonTest() { return QStringLiteral("BotonTest.png"); }
inline QString buttonGraficos() { return QStringLiteral("BotonGraficos.png"); }
inline QString buttonMarcas() { return QStringLiteral("BotonMarcas.png"); }
inline QString buttonResumen() { return QStringLiteral("BotonResumen.png"); }

// Toolbar of the main window, by button key ("Nuevo", "Abrir", "NuevaCampaña",
// "Imprimir", "MenúInicio", "Ayuda", "Sugerencia", "Salir").
inline QString toolbarIcon(const QString& key) {
    QString ascii = key;
    ascii.replace(QChar(0x00F1), QLatin1Char('n')).replace(QChar(0x00FA), QLatin1Char('u'));
    return QStringLiteral("Herramienta") + ascii + QStringLiteral(".png");
}

// Cover screen, about box, program icon.
inline QString cover() { return QStringLiteral("Portada.bmp"); }
inline QString about() { return QStringLiteral("AcercaDe.bmp"); }
inline QString logo() { return QStringLiteral("Logo.png"); }
inline QString closeButton() { return QStringLiteral("Cerrar.png"); }
inline QString programIcon() { return QStringLiteral("Trondavel.png"); }

// Configuration panel: icons of the four groups, 1..4 (macrocycles, paces,
// strength circuits, routes).
inline QString configGroupIcon(int group) {
    static const char* const names[] = {"GrupoMacrociclos.png", "GrupoRitmos.png", "GrupoFuerza.png",
                                        "GrupoRecorridos.png"};
    return group >= 1 && group <= 4 ? QString::fromLatin1(names[group - 1]) : QString();
}

// Tips window: background and the two arrows.
inline QString tipsBackground() { return QStringLiteral("Sugerencias.bmp"); }
inline QString tipsPrevious() { return QStringLiteral("FlechaAnterior.png"); }
inline QString tipsNext() { return QStringLiteral("FlechaSiguiente.png"); }

// Every picture above, for the tools that draw them and the checks that they exist.
inline QStringList all() {
    QStringList names{titleStrip(), background(), buttonEntrenamientos(), buttonCompeticiones(), buttonTest(),
                      buttonGraficos(), buttonMarcas(), buttonResumen(), cover(), about(), logo(), closeButton(),
                      programIcon(), tipsBackground(), tipsPrevious(), tipsNext()};
    for (int i = 1; i <= kRunnerFrames; ++i) names << runnerFrame(i);
    for (const char* key : {"Nuevo", "Abrir", "NuevaCampaña", "Imprimir", "MenúInicio", "Ayuda", "Sugerencia", "Salir"})
        names << toolbarIcon(QString::fromUtf8(key));
    for (int g = 1; g <= 4; ++g) names << configGroupIcon(g);
    return names;
}

}  // namespace trondavel::pictures
