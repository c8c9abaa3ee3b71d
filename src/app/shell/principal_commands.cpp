// The main window's menus and the file and campaign commands they run.
#include <QAction>
#include <QApplication>
#include <QDate>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>

#include "shell/app_context.h"
#include "shell/commands.h"
#include "shell/dialog_service.h"
#include "shell/main_window_rules.h"
#include "shell/entry_names.h"
#include "shell/principal.h"
#include "storage/files.h"
#include "storage/file_io.h"

namespace trondavel {

namespace {
// File dialog filters: athlete files (.Prg) for New and Save As, and exchange files (.Cam) for
// importing or exporting one plan side.
const QString kAthleteFilter = QStringLiteral("Archivos de Trondavel(*.Prg)");
const QString kExchangeFilter = QStringLiteral("Archivos de campaña (*.Cam)");

// The folder the file dialogs start in. It is the stored data folder after normalizeStoredPath, or
// the program folder when that comes back empty, so a user who never set a data folder starts in
// the program folder.
QString dataFolder() {
    const QString f = normalizeStoredPath(app().stores.settings.DataFolder);
    return f.isEmpty() ? app().stores.ProgramFolder : f;
}
}  // namespace

// Adds an entry that runs one of this window's own commands. The entry name becomes the action's
// object name and is recorded in commandEntries_ so the entry can be found by that name later.
// Unlike window entries, the action is left enabled as created.
QAction* Principal::addCommand(QMenu* menu, const QString& caption, const QString& name,
                               void (Principal::*handler)()) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(name);
    connect(a, &QAction::triggered, this, handler);
    commandEntries_.push_back({a, name});
    return a;
}

// Adds an entry that opens another window by entry name through app().windows. It starts disabled
// and waits for refreshEntries to enable it. Clearing the update notice first hides the label
// under the title strip each time the user opens another window.
QAction* Principal::addWindowEntry(QMenu* menu, const QString& caption, const QString& name) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(name);
    connect(a, &QAction::triggered, this, [this, name] {
        setUpdateNotice(QString());
        app().windows.open(name);
    });
    a->setEnabled(false);
    windowEntries_.push_back({a, name});
    return a;
}

void Principal::buildMenus() {
    QMenuBar* bar = menuBar();
    // Both helpers give the menu and its menu action the same object name, so a lookup by name can
    // reach either the popup or the entry that shows it. menu adds to the menu bar, sub nests
    // under a given menu.
    auto menu = [&](const QString& caption, const QString& name) {
        QMenu* m = bar->addMenu(caption);
        m->setObjectName(name);
        m->menuAction()->setObjectName(name);
        return m;
    };
    auto sub = [](QMenu* parent, const QString& caption, const QString& name) {
        QMenu* m = parent->addMenu(caption);
        m->setObjectName(name);
        m->menuAction()->setObjectName(name);
        return m;
    };

    QMenu* file = menu(QStringLiteral("&Archivo"), QStringLiteral("MenúArchivo"));
    addCommand(file, QStringLiteral("&Nuevo"), entry::ArchivoNuevo, &Principal::commandNew);
    addCommand(file, QStringLiteral("&Abrir"), entry::ArchivoAbrir, &Principal::commandOpen);
    addCommand(file, QStringLiteral("G&uardar"), entry::ArchivoGuardar, &Principal::commandSave);
    addCommand(file, QStringLiteral("&Guardar como .."), entry::ArchivoGuardarComo, &Principal::commandSaveAs);
    QMenu* import = sub(file, QStringLiteral("&Importar entrenamientos"), QStringLiteral("MenúImportar"));
    // Import and export need a plan side, which addCommand's member-function pointer cannot carry.
    // The side is bound in a lambda instead, and the entry is recorded in commandEntries_ here
    // just as addCommand would.
    auto sideCommand = [this](QMenu* m, const QString& caption, const QString& name, std::function<void()> run) {
        QAction* a = m->addAction(caption, this, std::move(run));
        a->setObjectName(name);
        commandEntries_.push_back({a, name});
    };
    sideCommand(import, QStringLiteral("&Programados"), entry::ImportarProgramados,
                [this] { commandImport(PlanSide::Programmed); });
    sideCommand(import, QStringLiteral("&Realizados"), entry::ImportarRealizados,
                [this] { commandImport(PlanSide::Realized); });
    QMenu* exportMenu = sub(file, QStringLiteral("&Exportar entrenamientos"), QStringLiteral("MenúExportar"));
    sideCommand(exportMenu, QStringLiteral("&Programados"), entry::ExportarProgramados,
                [this] { commandExport(PlanSide::Programmed); });
    sideCommand(exportMenu, QStringLiteral("&Realizados"), entry::ExportarRealizados,
                [this] { commandExport(PlanSide::Realized); });
    addWindowEntry(file, QStringLiteral("Importar ca&rreras (GPX, TCX, FIT) ..."), entry::ImportarCarreras);
    QMenu* calendar = sub(file, QStringLiteral("Exportar ca&lendario (iCalendar)"), QStringLiteral("MenúExportarCalendario"));
    addWindowEntry(calendar, QStringLiteral("&Programados"), entry::ExportarCalendarioProgramados);
    addWindowEntry(calendar, QStringLiteral("&Realizados"), entry::ExportarCalendarioRealizados);
    QMenu* sheet = sub(file, QStringLiteral("Exportar &hoja de cálculo (CSV)"), QStringLiteral("MenúExportarHoja"));
    addWindowEntry(sheet, QStringLiteral("&Programados"), entry::ExportarHojaProgramados);
    addWindowEntry(sheet, QStringLiteral("&Realizados"), entry::ExportarHojaRealizados);
    addWindowEntry(file, QStringLiteral("&Fecha de inicio de la campaña ..."), entry::FechaInicioCampana);
    file->addSeparator();
    addCommand(file, QStringLiteral("Iniciar nueva &campaña"), entry::NuevaCampana, &Principal::commandNewCampaign);
    addCommand(file, QStringLiteral("&Borrar campaña actual"), entry::BorrarCampana, &Principal::commandDeleteCampaign);
    file->addSeparator();
    addCommand(file, QStringLiteral("&Crear copia de seguridad"), entry::CopiaSeguridad, &Principal::commandBackupCopy);
    file->addSeparator();
    // The two exits are named but recorded in neither commandEntries_ nor windowEntries_.
    // exitWithSaving's result (false when the program stays open) is dropped here.
    file->addAction(QStringLiteral("&Salir sin guardar"), this, [this] { exitWithoutSaving(); })
        ->setObjectName(entry::SalirSinGuardar);
    file->addAction(QStringLiteral("&Salir y guardar"), this, [this] { exitWithSaving(); })
        ->setObjectName(entry::SalirGuardar);

    QMenu* print = menu(QStringLiteral("&Imprimir"), QStringLiteral("MenúImprimir"));
    QMenu* programmed = sub(print, QStringLiteral("Entrenamientos &programados"), QStringLiteral("MenúImprimirProgramado"));
    addWindowEntry(programmed, QStringLiteral("&Semana actual"), entry::ImprimirProgramadoSemana);
    addWindowEntry(programmed, QStringLiteral("&Mesociclo actual"), entry::ImprimirProgramadoMesociclo);
    addWindowEntry(programmed, QStringLiteral("&Campaña"), entry::ImprimirProgramadoCampana);
    QMenu* realized = sub(print, QStringLiteral("Entrenamientos &realizados"), QStringLiteral("MenúImprimirRealizado"));
    addWindowEntry(realized, QStringLiteral("&Semana actual"), entry::ImprimirRealizadoSemana);
    addWindowEntry(realized, QStringLiteral("&Mesociclo actual"), entry::ImprimirRealizadoMesociclo);
    addWindowEntry(realized, QStringLiteral("&Campaña"), entry::ImprimirRealizadoCampana);
    addWindowEntry(print, QStringLiteral("&Cualquier semana"), entry::ImprimirCualquierSemana);

    QMenu* edit = menu(QStringLiteral("&Editar"), QStringLiteral("MenúEditar"));
    addWindowEntry(edit, QStringLiteral("&Configuración"), entry::Configuracion);
    edit->addSeparator();
    addWindowEntry(edit, QStringLiteral("&Definir macrociclos"), entry::Macrociclos);
    addWindowEntry(edit, QStringLiteral("&Ritmos de carrera"), entry::Ritmos);
    addWindowEntry(edit, QStringLiteral("&Circuito de ejercicios"), entry::Circuitos);
    addWindowEntry(edit, QStringLiteral("&Recorridos c. continua"), entry::Recorridos);

    QMenu* modify = menu(QStringLiteral("&Modificar"), QStringLiteral("MenúModificar"));
    QMenu* picture = sub(modify, QStringLiteral("&Imagen portada"), QStringLiteral("MenúImagenPortada"));
    addCommand(picture, QStringLiteral("&Insertar imagen"), entry::InsertarImagen, &Principal::commandInsertPicture);
    addCommand(picture, QStringLiteral("&Quitar imagen"), entry::QuitarImagen, &Principal::commandRemovePicture);
    modify->addSeparator();
    addCommand(modify, QStringLiteral("&Nombre de campaña"), entry::NombreCampana, &Principal::commandRenameCampaign);
    modify->addSeparator();
    addCommand(modify, QStringLiteral("R&uta ficheros"), entry::RutaFicheros, &Principal::commandDataFolder);

    QMenu* view = menu(QStringLiteral("&Ver"), QStringLiteral("MenúVer"));
    addWindowEntry(view, QStringLiteral("&Datos Atleta"), entry::DatosAtleta);
    view->addSeparator();
    addWindowEntry(view, QStringLiteral("&Entrenamientos"), entry::Entrenamientos);
    addWindowEntry(view, QStringLiteral("&Competiciones"), entry::Competiciones);
    addWindowEntry(view, QStringLiteral("&Test progresivo"), entry::TestProgresivo);
    view->addSeparator();
    addWindowEntry(view, QStringLiteral("&Gráficos"), entry::Graficos);
    addWindowEntry(view, QStringLiteral("&Mis marcas"), entry::MisMarcas);
    addWindowEntry(view, QStringLiteral("&Resumen"), entry::Resumen);
    view->addSeparator();
    addWindowEntry(view, QStringLiteral("&Progresos"), entry::Progresos);
    addWindowEntry(view, QStringLiteral("&Cargas individuales"), entry::CargasIndividuales);
    addWindowEntry(view, QStringLiteral("&Notas entrenamiento"), entry::NotasEntrenamiento);
    addWindowEntry(view, QStringLiteral("&Gráfico cargas y rendimiento"), entry::GraficoCargas);

    QMenu* help = menu(QStringLiteral("Ay&uda"), QStringLiteral("MenúAyuda"));
    addWindowEntry(help, QStringLiteral("&Sugerencias"), entry::Sugerencias);
    QAction* contents = addWindowEntry(help, QStringLiteral("&Contenido"), entry::Contenido);
    // F1 belongs to a window entry that starts disabled. A disabled QAction does not fire its
    // shortcut, so F1 does nothing until the entry is enabled.
    contents->setShortcut(QKeySequence(Qt::Key_F1));
    addWindowEntry(help, QStringLiteral("Ayuda en &línea"), entry::AyudaLinea);
    addWindowEntry(help, QStringLiteral("A&brir asistente"), entry::Asistente);
    help->addSeparator();
    addWindowEntry(help, QStringLiteral("&Acerca de ..."), entry::AcercaDe);
    help->addSeparator();
    addWindowEntry(help, QStringLiteral("&Web programa"), entry::WebPrograma);
    addWindowEntry(help, QStringLiteral("Comprobar &actualizaciones"), entry::ComprobarActualizaciones);
    addWindowEntry(help, QStringLiteral("Actualizar ahora"), entry::ActualizarAhora);
    help->addSeparator();
    addWindowEntry(help, QStringLiteral("Cálc&ulo ritmos"), entry::CalculoRitmos);
}

// ------------------------------------------------------------ commands

void Principal::commandSave() { saveAll(app(), dialogs()); }

// The user may save the current file before choosing another. A cancelled dialog or a failed
// openAthleteFile leaves the window as it was. On success the campaign is not loaded here:
// campaignPending leaves it for the one-second tick to load.
void Principal::commandOpen() {
    askToSaveChanges(app(), dialogs());
    const auto path = dialogs().openFile(QStringLiteral("Abrir archivo de Trondavel"), dataFolder(),
                                         QStringLiteral("Archivos Pardovia (*.Prg)"), QStringLiteral("Prg"));
    if (!path || !openAthleteFile(app(), *path, dialogs())) return;
    refreshCaption();
    campaignPending();
    refreshEntries();
}

// Unlike Open, a new file is shown at once. The caption is built directly from the file's base
// name, the selector is refilled and the other windows are told a campaign is loaded. Only then
// are the charts drawn, without waiting for the timer.
void Principal::commandNew() {
    askToSaveChanges(app(), dialogs());
    const auto path = dialogs().saveFile(QStringLiteral("Abrir nuevo archivo de Trondavel"), dataFolder(),
                                         kAthleteFilter, QStringLiteral("Prg"));
    if (!path || !newAthleteFile(app(), *path, dialogs(), QDate::currentDate())) return;
    setWindowTitle(QStringLiteral("    Fichero:  ") + athleteBaseName(app().stores.settings.AthleteFileName));
    fillCampaignSelector();
    app().windows.campaignLoaded();
    redrawCharts();
    refreshEntries();
}

// Only the caption, selector and entries are refreshed to follow the new file name. No pending
// load is queued.
void Principal::commandSaveAs() {
    askToSaveChanges(app(), dialogs());
    const auto path = dialogs().saveFile(QStringLiteral("Salvar archivo de Trondavel"), dataFolder(), kAthleteFilter,
                                         QStringLiteral("Prg"));
    if (!path || !saveAthleteAs(app(), *path, dialogs())) return;
    refreshCaption();
    fillCampaignSelector();
    refreshEntries();
}

// Entries are refreshed whatever newCampaign returns. The campaign is reloaded through the pending
// path only when it reports Changed.
void Principal::commandNewCampaign() {
    const CampaignChange change = newCampaign(app(), dialogs(), QDate::currentDate());
    refreshEntries();
    if (change == CampaignChange::Changed) campaignPending();
}

// Other windows hear that the campaign is closing before the next tick loads the campaign that
// takes its place. A refused or cancelled delete changes nothing.
void Principal::commandDeleteCampaign() {
    if (deleteCampaign(app(), dialogs()) != CampaignChange::Changed) return;
    app().windows.campaignClosing();
    campaignPending();
}

// Renaming only changes the names in the selector, so no load or chart redraw follows.
void Principal::commandRenameCampaign() {
    if (renameCampaign(app(), dialogs()) == CampaignChange::Changed) fillCampaignSelector();
}

// Copies the data files into the chosen folder. The chooser starts in the program folder, and
// cancelling it copies nothing.
void Principal::commandBackupCopy() {
    const auto folder = dialogs().chooseFolder(QStringLiteral("Seleccione carpeta"), app().stores.ProgramFolder);
    if (folder) copyDataFiles(app().stores, *folder);
}

// There are two confirmations. The first shows the current folder, and Cancel there ends the
// command.
void Principal::commandDataFolder() {
    if (dialogs().question(MessageIcon::Warning, kWarningTitle,
                           QStringLiteral("Ruta actual = (") + app().stores.settings.DataFolder +
                               QStringLiteral("), ¿Desea cambiar la ruta?"),
                           Buttons::OkCancel) != Answer::Ok)
        return;
    QString start = dataFolder();
    // "Cancelar" of the warning keeps the folder chooser open.
    for (;;) {
        const auto folder = dialogs().chooseFolder(QStringLiteral("Seleccione carpeta"), start);
        if (!folder) return;
        // The default answer is Cancel, so pressing Enter keeps the current folder. Any answer but
        // Ok reopens the chooser at the folder just picked, until the user confirms or closes the
        // chooser.
        if (dialogs().question(MessageIcon::Warning, kWarningTitle,
                               QStringLiteral("Atención, no debe cambiar la ruta sin mas, ¿Desea cambiar de todos "
                                              "modos?"),
                               Buttons::OkCancel, Answer::Cancel) == Answer::Ok) {
            changeDataFolder(app(), *folder, dialogs());
            return;
        }
        start = *folder;
    }
}

// Loads one side of the plan from an exchange file into the open campaign, with a progress bar
// while importSide runs.
void Principal::commandImport(PlanSide side) {
    const bool programmed = side == PlanSide::Programmed;
    const auto path = dialogs().openFile(programmed ? QStringLiteral("Importar campaña programado")
                                                    : QStringLiteral("Importar campaña realizado"),
                                         dataFolder(), kExchangeFilter, QStringLiteral("Cam"));
    if (!path) return;
    // ImportPending is set for the whole import. It is restored to its earlier value only when the
    // file cannot be opened, cleared on WrongSide, and left set after a successful import. A
    // cancelled dialog returns before the flag is touched.
    const bool wasPending = app().ImportPending;
    app().ImportPending = true;
    showProgress(kPositions);
    // The bar is found by its object name. importSide reports each slot it reaches through the
    // callback, so the bar moves toward kPositions, the maximum given to showProgress.
    QProgressBar* bar = findChild<QProgressBar*>(QStringLiteral("ProgressBar1"));
    // The import goes into the row currently selected in the editor for that side.
    const ImportResult result = importSide(app().stores, side, *path, app().editor.SelectedRow[side], dialogs(),
                                           [bar](int slot) { bar->setValue(slot); });
    hideProgress();
    if (result == ImportResult::WrongSide) app().ImportPending = false;
    if (result == ImportResult::CannotOpen) {
        app().ImportPending = wasPending;
        dialogs().message(MessageIcon::Warning, kWarningTitle,
                          QStringLiteral("No se puede leer el fichero ") + *path);
        return;
    }
    // Any result other than Imported ends here, with no grid or chart refresh.
    if (result != ImportResult::Imported) return;
    // Plan views may not exist. When they do, only the grid of the imported side is refreshed. The
    // charts are redrawn after every successful import.
    if (PlanViews* views = app().planViews) {
        if (programmed)
            views->RefreshProgrammedGrid();
        else
            views->RefreshRealizedGrid();
    }
    redrawCharts();
}

// Writes the chosen plan side to an exchange file. Cancelling the dialog writes nothing.
void Principal::commandExport(PlanSide side) {
    const auto path = dialogs().saveFile(side == PlanSide::Programmed ? QStringLiteral("Exportar campaña programado")
                                                                      : QStringLiteral("Exportar campaña realizado"),
                                         dataFolder(), kExchangeFilter, QStringLiteral("Cam"));
    if (path) exportSide(app().stores, side, *path, dialogs());
}

// The chosen path is stored as it is, and the settings are marked modified so it is saved with
// them. showBackground then redraws from the new setting.
void Principal::commandInsertPicture() {
    const auto path = dialogs().openFile(QStringLiteral("Abrir Archivo de dibujo"), app().stores.ProgramFolder,
                                         QStringLiteral("Archivos de Imágenes (*.Bmp)"));
    if (!path) return;
    app().stores.settings.BackgroundImage = *path;
    app().stores.SettingsModified = true;
    showBackground();
}

// Clears the stored picture path and marks the settings modified. showBackground then redraws from
// the empty path.
void Principal::commandRemovePicture() {
    app().stores.settings.BackgroundImage.clear();
    app().stores.SettingsModified = true;
    showBackground();
}

}  // namespace trondavel
