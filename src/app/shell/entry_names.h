#pragma once
// objectNames of the main window's menu entries. A window offers itself by
// registering an opener under one of these names (app().windows.registerOpener);
// the toolbar buttons and the six picture buttons run the opener of their menu
// entry, so one registration enables all the ways to the same window.
#include <QString>

namespace trondavel::entry {

// "&Archivo" (handled by the main window itself, except where noted)
inline const QString ArchivoNuevo = QStringLiteral("MenúArchivoNuevo");
inline const QString ArchivoAbrir = QStringLiteral("MenúArchivoAbrir");
inline const QString ArchivoGuardar = QStringLiteral("MenúArchivoGuardar");
inline const QString ArchivoGuardarComo = QStringLiteral("MenúArchivoGuardarComo");
inline const QString ImportarProgramados = QStringLiteral("MenúImportarProgramados");
inline const QString ImportarRealizados = QStringLiteral("MenúImportarRealizados");
inline const QString ExportarProgramados = QStringLiteral("MenúExportarProgramados");
inline const QString ExportarRealizados = QStringLiteral("MenúExportarRealizados");
inline const QString NuevaCampana = QStringLiteral("MenúNuevaCampaña");
inline const QString BorrarCampana = QStringLiteral("MenúBorrarCampaña");
inline const QString CopiaSeguridad = QStringLiteral("MenúCopiaSeguridad");
inline const QString SalirSinGuardar = QStringLiteral("MenúSalirSinGuardar");
inline const QString SalirGuardar = QStringLiteral("MenúSalirGuardar");
// Recorded runs in, the plan out to calendars and spreadsheets, and the date the
// plan starts on (registered by exchange/plan_exchange_commands.cpp).
inline const QString ImportarCarreras = QStringLiteral("MenúImportarCarreras");
inline const QString ExportarCalendarioProgramados = QStringLiteral("MenúExportarCalendarioProgramados");
inline const QString ExportarCalendarioRealizados = QStringLiteral("MenúExportarCalendarioRealizados");
inline const QString ExportarHojaProgramados = QStringLiteral("MenúExportarHojaProgramados");
inline const QString ExportarHojaRealizados = QStringLiteral("MenúExportarHojaRealizados");
inline const QString FechaInicioCampana = QStringLiteral("MenúFechaInicioCampaña");

// "&Imprimir" (registered by the printing windows)
inline const QString ImprimirProgramadoSemana = QStringLiteral("MenúImprimirProgramadoSemana");
inline const QString ImprimirProgramadoMesociclo = QStringLiteral("MenúImprimirProgramadoMesociclo");
inline const QString ImprimirProgramadoCampana = QStringLiteral("MenúImprimirProgramadoCampaña");
inline const QString ImprimirRealizadoSemana = QStringLiteral("MenúImprimirRealizadoSemana");
inline const QString ImprimirRealizadoMesociclo = QStringLiteral("MenúImprimirRealizadoMesociclo");
inline const QString ImprimirRealizadoCampana = QStringLiteral("MenúImprimirRealizadoCampaña");
inline const QString ImprimirCualquierSemana = QStringLiteral("MenúImprimirCualquierSemana");  // toolbar "Imprimir"
// Printing from other windows: the week editor's "Imprimir" (the week of ActiveSide)
// and the competition register's pop-up "Imprimir &competiciones".
inline const QString ImprimirSemanaEditor = QStringLiteral("ImprimirSemanaEditor");
inline const QString ImprimirCompeticiones = QStringLiteral("ImprimirCompeticiones");
// The viewer's reports opened from the route and circuit lists
// ("Ver recorridos", "Ver circuitos de ejercicios de fuerza").
inline const QString VerRecorridos = QStringLiteral("VerRecorridos");
inline const QString VerCircuitos = QStringLiteral("VerCircuitos");

// "&Editar"
inline const QString Configuracion = QStringLiteral("MenúConfiguración");  // toolbar "MenúInicio"
inline const QString Macrociclos = QStringLiteral("MenúMacrociclos");
inline const QString Ritmos = QStringLiteral("MenúRitmos");
inline const QString Circuitos = QStringLiteral("MenúCircuitos");
inline const QString Recorridos = QStringLiteral("MenúRecorridos");

// "&Modificar" (main window)
inline const QString InsertarImagen = QStringLiteral("MenúInsertarImagen");
inline const QString QuitarImagen = QStringLiteral("MenúQuitarImagen");
inline const QString NombreCampana = QStringLiteral("MenúNombreCampaña");
inline const QString RutaFicheros = QStringLiteral("MenúRutaFicheros");

// "&Ver"
inline const QString DatosAtleta = QStringLiteral("MenúDatosAtleta");
inline const QString Entrenamientos = QStringLiteral("MenúEntrenamientos");  // button "Entrenamientos"
inline const QString Competiciones = QStringLiteral("MenúCompeticiones");    // button "Competiciones"
inline const QString TestProgresivo = QStringLiteral("MenúTestProgresivo");  // button "Test progresivo"
inline const QString Graficos = QStringLiteral("MenúGráficos");              // button "Gráficos"
inline const QString MisMarcas = QStringLiteral("MenúMisMarcas");            // button "Mis marcas"
inline const QString Resumen = QStringLiteral("MenúResumen");                // button "Resumen"
inline const QString Progresos = QStringLiteral("MenúProgresos");
inline const QString CargasIndividuales = QStringLiteral("MenúCargasIndividuales");
inline const QString NotasEntrenamiento = QStringLiteral("MenúNotasEntrenamiento");
inline const QString GraficoCargas = QStringLiteral("MenúGráficoCargas");

// "Ay&uda"
inline const QString Sugerencias = QStringLiteral("MenúSugerencias");  // toolbar "Sugerencia"
inline const QString Contenido = QStringLiteral("MenúContenido");      // F1, toolbar "Ayuda"
inline const QString AyudaLinea = QStringLiteral("MenúAyudaLínea");
inline const QString Asistente = QStringLiteral("MenúAsistente");
inline const QString AcercaDe = QStringLiteral("MenúAcercaDe");
inline const QString WebPrograma = QStringLiteral("MenúWebPrograma");
inline const QString ComprobarActualizaciones = QStringLiteral("MenúComprobarActualizaciones");
inline const QString ActualizarAhora = QStringLiteral("MenúActualizarAhora");
inline const QString CalculoRitmos = QStringLiteral("MenúCálculoRitmos");

// The tips window opened by the week editor's and the test window's tips buttons
// (the main window's toolbar "Sugerencia" and menu "&Sugerencias" use Sugerencias).
inline const QString SugerenciasEntrenamientos = QStringLiteral("SugerenciasEntrenamientos");
inline const QString SugerenciasTest = QStringLiteral("SugerenciasTest");

// The help page of one topic (see printing/help_topics.h); every "Ayuda" button
// opens helpTopic(its topic) and is enabled when an opener is registered for it.
// "&Contenido", F1 and the toolbar "Ayuda" keep Contenido (topic 0).
inline QString helpTopic(int topic) { return QStringLiteral("AyudaTema%1").arg(topic); }

}  // namespace trondavel::entry
