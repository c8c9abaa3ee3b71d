// The main window on real files in a temporary program folder, offscreen, with
// every question and file dialog answered from a script.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>

#include "athlete/athlete_windows.h"
#include "athlete/record_card_window.h"
#include "shell/app_context.h"
#include "shell/dialog_service.h"
#include "shell/entry_names.h"
#include "shell/lifecycle.h"
#include "shell/principal.h"
#include "shell/shell_style.h"
#include "shell/startup.h"
#include "shell/window_registrar.h"
#include "storage/file_io.h"
#include "widgets/mesocycle_chart.h"
#include "widgets/title_strip.h"

using namespace trondavel;

namespace {

// Reads a file whole, or yields "<missing>" when it cannot be read.
QByteArray bytesOf(const QString& path) { return readWholeFile(path).value_or(QByteArray("<missing>")); }
QString year() { return QString::number(QDate::currentDate().year()); }

// Each test gets a temporary program folder whose first start must go through the cover, followed
// by enterProgram. The main window is built per test: by open(), or by hand when the test must
// look at it before its first tick.
class MainWindowTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    ScriptedDialogService dialogsScript;
    std::unique_ptr<Principal> window;

    QString file(const QString& name) const { return dir.filePath(name); }

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(saveWholeFile(file(QStringLiteral("Sugerencias.dat")), encodeTips(Tips{})));
        resetApp();
        setDialogs(&dialogsScript);
        // A first start that went through the cover.
        ASSERT_EQ(startProgram(app(), app().tips, dir.path(), dialogsScript, QDate::currentDate()), FirstWindow::Cover);
        enterProgram(app(), dialogsScript, QDate::currentDate());
    }
    void TearDown() override {
        window.reset();
        EXPECT_TRUE(dialogsScript.allUsed());
        setDialogs(nullptr);
        resetApp();
    }
    // The main window after its first tick and the work that follows it.
    Principal& open() {
        window = std::make_unique<Principal>();
        window->timerTick();
        // Work the tick posts for a later turn of the event loop, such as the hidden windows'
        // preparation, runs here.
        QCoreApplication::processEvents();
        return *window;
    }
    QAction* action(const QString& name) { return window->findChild<QAction*>(name); }
    QComboBox* selector() { return window->findChild<QComboBox*>(QStringLiteral("ComboCampaña")); }
    QStringList selectorItems() {
        QStringList items;
        for (int i = 0; i < selector()->count(); ++i) items << selector()->itemText(i);
        return items;
    }
    // For each name, a summary is appended and made current; the 1-based index equals the list
    // size, so from {year} adding two names gives 2, then 3. The name goes into week note 1 so a
    // later load can be recognised, and the campaign is saved. The athlete is saved once at the
    // end, so the last name stays current.
    void addCampaigns(const QStringList& names) {
        for (const QString& n : names) {
            CampaignSummary c;
            c.Name = n;
            app().stores.athlete.campaigns.push_back(c);
            app().stores.CurrentCampaign = static_cast<int>(app().stores.athlete.campaigns.size());
            app().stores.campaign = Campaign{};
            app().stores.campaign.WeekNote.programmed[1] = n;
            app().stores.CampaignModified = true;
            ASSERT_TRUE(saveCampaign(app().stores, dialogsScript));
        }
        app().stores.AthleteModified = true;
        ASSERT_TRUE(saveAthlete(app().stores, dialogsScript));
    }
};

}  // namespace

// Before the first tick the load is pending and the title's name part is blank.
TEST_F(MainWindowTest, FirstTickLoadsTheCampaignAndShowsTheSelector) {
    window = std::make_unique<Principal>();
    EXPECT_TRUE(app().PendingCampaignLoad);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("    Fichero:  Atleta      Nombre:    "));
    // The first tick loads the campaign and records the first start with FirstStartDone = 1, which
    // marks the settings modified. No message is raised.
    window->timerTick();
    EXPECT_FALSE(app().PendingCampaignLoad);
    EXPECT_EQ(app().stores.settings.FirstStartDone, 1);
    EXPECT_TRUE(app().stores.SettingsModified);
    EXPECT_EQ(selectorItems(), QStringList{year()});
    EXPECT_EQ(dialogsScript.messages().size(), 0u);
}

TEST_F(MainWindowTest, MenusCarryTheirCaptionsAccessKeysAndSeparators) {
    open();
    const QMenuBar* bar = window->menuBar();
    QStringList menus;
    for (QAction* a : bar->actions()) menus << a->text();
    EXPECT_EQ(menus, (QStringList{QStringLiteral("&Archivo"), QStringLiteral("&Imprimir"), QStringLiteral("&Editar"),
                                  QStringLiteral("&Modificar"), QStringLiteral("&Ver"), QStringLiteral("Ay&uda")}));
    // Lists a menu's entries by caption, with separators shown as "-".
    auto layout = [&](const QString& menuName) {
        QStringList out;
        for (QAction* a : window->findChild<QMenu*>(menuName)->actions()) out << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return out;
    };
    EXPECT_EQ(layout(QStringLiteral("MenúArchivo")),
              (QStringList{QStringLiteral("&Nuevo"), QStringLiteral("&Abrir"), QStringLiteral("G&uardar"),
                           QStringLiteral("&Guardar como .."), QStringLiteral("&Importar entrenamientos"),
                           QStringLiteral("&Exportar entrenamientos"),
                           QStringLiteral("Importar ca&rreras (GPX, TCX, FIT) ..."),
                           QStringLiteral("Exportar ca&lendario (iCalendar)"),
                           QStringLiteral("Exportar &hoja de cálculo (CSV)"),
                           QStringLiteral("&Fecha de inicio de la campaña ..."), QStringLiteral("-"),
                           QStringLiteral("Iniciar nueva &campaña"), QStringLiteral("&Borrar campaña actual"),
                           QStringLiteral("-"), QStringLiteral("&Crear copia de seguridad"), QStringLiteral("-"),
                           QStringLiteral("&Salir sin guardar"), QStringLiteral("&Salir y guardar")}));
    EXPECT_EQ(layout(QStringLiteral("MenúAyuda")),
              (QStringList{QStringLiteral("&Sugerencias"), QStringLiteral("&Contenido"), QStringLiteral("Ayuda en &línea"),
                           QStringLiteral("A&brir asistente"), QStringLiteral("-"), QStringLiteral("&Acerca de ..."),
                           QStringLiteral("-"), QStringLiteral("&Web programa"),
                           QStringLiteral("Comprobar &actualizaciones"), QStringLiteral("Actualizar ahora"),
                           QStringLiteral("-"), QStringLiteral("Cálc&ulo ritmos")}));
    // Ver is only checked for its three separators, not for its captions.
    EXPECT_EQ(layout(QStringLiteral("MenúVer")).count(QStringLiteral("-")), 3);
    EXPECT_EQ(action(entry::Contenido)->shortcut(), QKeySequence(Qt::Key_F1));
    // The toolbar buttons by key, with their tooltips.
    const std::pair<const char*, const char*> tools[] = {
        {"Nuevo", "Nuevo"}, {"Abrir", "Abrir"}, {"NuevaCampaña", "Abrir nueva campaña"},
        {"Imprimir", "Imprimir semana entrenamiento"}, {"MenúInicio", "Menú configuración"}, {"Ayuda", "Ayuda"},
        {"Sugerencia", "Abrir sugerencias"}, {"Salir", "Salir programa"}};
    // Each toolbar button is found by object name and must carry its tooltip and a non-empty
    // accessible name.
    for (auto [key, tip] : tools) {
        auto* b = window->findChild<QToolButton*>(QString::fromUtf8(key));
        ASSERT_NE(b, nullptr) << key;
        EXPECT_EQ(b->toolTip(), QString::fromUtf8(tip));
        EXPECT_FALSE(b->accessibleName().isEmpty());
    }
    EXPECT_EQ(selector()->toolTip(), QStringLiteral("Abrir campaña"));
}

TEST_F(MainWindowTest, WindowEntriesAreEnabledOnlyWhenAWindowRegistered) {
    int opened = 0;
    // Only Entrenamientos gets an opener. Competiciones and ImprimirProgramadoSemana have none and
    // stay disabled.
    app().windows.registerOpener(entry::Entrenamientos, [&] { ++opened; });
    open();
    EXPECT_TRUE(action(entry::Entrenamientos)->isEnabled());
    EXPECT_FALSE(action(entry::Competiciones)->isEnabled());
    EXPECT_FALSE(action(entry::ImprimirProgramadoSemana)->isEnabled());
    auto* button = window->findChild<QToolButton*>(QStringLiteral("BotónEntrenamientos"));
    auto* other = window->findChild<QToolButton*>(QStringLiteral("BotónMismarcas"));
    ASSERT_TRUE(button && other);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_FALSE(other->isEnabled());
    EXPECT_EQ(button->text(), QStringLiteral("Entrenamientos"));
    // A window opened from the button and from the menu entry runs the opener twice. Opening it
    // also clears the update notice set here.
    window->setUpdateNotice(QStringLiteral("nueva versión"));
    button->click();
    action(entry::Entrenamientos)->trigger();
    EXPECT_EQ(opened, 2);
    EXPECT_TRUE(window->findChild<QLabel*>(QStringLiteral("LabelActualización"))->text().isEmpty());
    // The file commands are the window's own and always there.
    EXPECT_TRUE(action(entry::ArchivoNuevo)->isEnabled());
    EXPECT_TRUE(action(entry::RutaFicheros)->isEnabled());
}

TEST_F(MainWindowTest, EntriesThatShowOrChangeTheCampaignWaitUntilItIsLoaded) {
    // A window registered for them does not make them usable before the load: the
    // load would replace the plan under it.
    int opened = 0;
    for (const QString& name : {entry::Entrenamientos, entry::Ritmos, entry::Macrociclos, entry::MisMarcas,
                                entry::ImprimirCualquierSemana})
        app().windows.registerOpener(name, [&] { ++opened; });
    // One campaign is added so that Otoño is current and unread when the window is built.
    addCampaigns({QStringLiteral("Otoño")});
    window = std::make_unique<Principal>();
    auto* button = window->findChild<QToolButton*>(QStringLiteral("BotónEntrenamientos"));
    auto* printTool = window->findChild<QAction*>(QStringLiteral("ToolImprimir"));
    ASSERT_TRUE(button && printTool);
    // With openers registered, these entries still stay disabled until the campaign is read.
    // MisMarcas, the file commands, a new campaign and the data folder are usable at once.
    const QStringList waiting = {entry::Entrenamientos,      entry::Ritmos,
                                 entry::Macrociclos,         entry::ImprimirCualquierSemana,
                                 entry::ImportarProgramados, entry::ExportarRealizados,
                                 entry::ArchivoGuardarComo,  entry::BorrarCampana,
                                 entry::NombreCampana};
    const QStringList free = {entry::MisMarcas, entry::ArchivoNuevo, entry::ArchivoAbrir, entry::NuevaCampana,
                              entry::RutaFicheros};
    auto expectWaiting = [&](bool waits) {
        for (const QString& name : waiting) EXPECT_EQ(action(name)->isEnabled(), !waits) << name.toStdString();
        for (const QString& name : free) EXPECT_TRUE(action(name)->isEnabled()) << name.toStdString();
        EXPECT_EQ(button->isEnabled(), !waits);
        EXPECT_EQ(printTool->isEnabled(), !waits);
    };
    expectWaiting(true);
    // While the load is pending, the registry itself refuses to open Entrenamientos, so the opener
    // never runs.
    EXPECT_FALSE(app().windows.open(entry::Entrenamientos));  // nor by any other way
    EXPECT_EQ(opened, 0);

    window->timerTick();
    expectWaiting(false);
    button->click();
    EXPECT_EQ(opened, 1);

    // Another campaign chosen: they wait again until it has been read.
    window->campaignChosen(1);
    ASSERT_TRUE(app().PendingCampaignLoad);
    expectWaiting(true);
    window->timerTick();
    expectWaiting(false);
}

TEST_F(MainWindowTest, ALongCampaignNameIsShortenedAndTheSelectorKeepsItsWidth) {
    // 237 characters is long enough to be shortened in the selector.
    const QString longName(237, QLatin1Char('L'));
    addCampaigns({longName});
    open();
    EXPECT_NE(selector()->itemText(0), longName);
    // The shown item ends in an ellipsis (U+2026), and the full name stays available as the item's
    // tooltip.
    EXPECT_TRUE(selector()->itemText(0).endsWith(QChar(0x2026))) << selector()->itemText(0).toStdString();
    EXPECT_EQ(selector()->itemData(0, Qt::ToolTipRole).toString(), longName);
    EXPECT_EQ(selector()->itemText(1), year());
    EXPECT_LE(selector()->sizeHint().width(), selector()->maximumWidth());
    // Choosing by the shortened item still opens that campaign.
    window->campaignChosen(1);
    window->timerTick();
    window->campaignChosen(0);
    window->timerTick();
    EXPECT_EQ(app().stores.campaign.WeekNote.programmed[1], longName);
}

// The toolbar extension pictures come from the style the program wraps, read when
// they are first drawn: the same pictures, and a too narrow toolbar still shows its "»".
TEST(ShellStyle, ToolbarExtensionPicturesAreTheBaseStylesReadWhenFirstDrawn) {
    // The program's style, as main() sets it (each test runs in its own process).
    auto* style = new ShellStyle;
    // QApplication takes ownership of the style, so it is not deleted here.
    QApplication::setStyle(style);
    const QStyle* base = style->baseStyle();
    // For both extension pictures the icon must match the base style's in listed sizes and actual
    // sizes, and in pixels at 8, 16 and 32.
    for (QStyle::StandardPixmap sp : {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        const QIcon deferred = style->standardIcon(sp);
        const QIcon real = base->standardIcon(sp);
        EXPECT_FALSE(deferred.isNull());
        EXPECT_EQ(deferred.availableSizes(), real.availableSizes());
        for (int side : {8, 16, 32}) {
            EXPECT_EQ(deferred.actualSize(QSize(side, side)), real.actualSize(QSize(side, side))) << side;
            EXPECT_EQ(deferred.pixmap(side).toImage(), real.pixmap(side).toImage()) << side;
        }
    }
    // Every other picture is the base style's own.
    EXPECT_EQ(style->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32).toImage(),
              base->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32).toImage());

    QToolBar bar;
    // Twelve entries in a 120-pixel-wide bar overflow it. Qt then shows its extension button,
    // named qt_toolbar_ext_button.
    for (int i = 0; i < 12; ++i) bar.addAction(QStringLiteral("Entrada %1").arg(i));
    bar.resize(120, 40);
    bar.show();
    QCoreApplication::processEvents();
    QToolButton* extension = bar.findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
    ASSERT_NE(extension, nullptr);
    EXPECT_TRUE(extension->isVisible());
    EXPECT_EQ(extension->icon().pixmap(16).toImage(),
              base->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton).pixmap(16).toImage());
}

TEST_F(MainWindowTest, ChartsTakeTheBoundsOfTheLargestMesocycle) {
    open();
    auto* work = window->findChild<MesocycleChart*>(QStringLiteral("ChartKm"));
    auto* load = window->findChild<MesocycleChart*>(QStringLiteral("ChartTrimps"));
    ASSERT_TRUE(work && load);
    // Each case gives the Realized km of mesocycle 13, the Programmed trimps of mesocycle 1, then
    // the expected km and trimps bounds. For example, 50 km gives 100, 1000 km gives 1500, and 199
    // trimps gives 200.
    const std::tuple<float, int16, double, double> cases[] = {
        {50.0f, 12000, 100, 15000}, {999.0f, 199, 1000, 200}, {1000.0f, 9999, 1500, 10000}, {0.0f, 0, 50, 200}};
    for (auto [km, trimps, kmBound, trimpsBound] : cases) {
        app().stores.campaign.MesocycleKm.realized[13] = km;
        // The store numbers mesocycles from 1 and the chart from 0, so stored index 13 is chart
        // index 12.
        app().stores.campaign.MesocycleTrimps.programmed[1] = trimps;
        // Every case sets both values before the redraw, so no bound depends on the previous case.
        window->redrawCharts();
        EXPECT_EQ(work->data().bound, kmBound) << km;
        EXPECT_EQ(load->data().bound, trimpsBound) << trimps;
        ASSERT_EQ(work->chartLayout().ticks.size(), 6u);
        EXPECT_EQ(work->chartLayout().ticks.back().label, QString::number(kmBound));
        EXPECT_DOUBLE_EQ(work->data().realized[12], km);
        // The last mesocycle's Realized bar stands on the axis, as tall as its share of the bound.
        const QRectF bar = work->chartLayout().realized[12];
        EXPECT_DOUBLE_EQ(bar.bottom(), work->chartLayout().plot.bottom());
        // The bar's height is the plot height times km over bound. For example, 50 of 100 fills
        // half the plot, and 0 km gives a bar with no height.
        EXPECT_NEAR(bar.height(), work->chartLayout().plot.height() * km / kmBound, 1e-9) << km;
    }
    // Each chart carries one label per mesocycle, 13 in all. The last one's background colour is
    // checked.
    EXPECT_EQ(work->findChildren<QLabel*>().size(), 13);
    EXPECT_EQ(work->findChild<QLabel*>(QStringLiteral("LabelMesociclo13"))->palette().color(QPalette::Window),
              QColor(180, 180, 255));
}

TEST_F(MainWindowTest, RunnerCrossesOnceAndStays) {
    open();
    auto* strip = window->findChild<TitleStrip*>();
    ASSERT_NE(strip, nullptr);
    // After 16 ticks frame 15 is visible.
    for (int i = 0; i < 16; ++i) window->runnerTick();
    EXPECT_TRUE(strip->runnerPicture(15)->isVisibleTo(window.get()));
    // Ten more ticks leave the frame counter at 17, although 26 ticks have run, and every runner
    // picture is hidden.
    for (int i = 0; i < 10; ++i) window->runnerTick();
    EXPECT_EQ(strip->runnerFrame(), 17);
    for (int i = 0; i < TitleStrip::kRunnerFrames; ++i) EXPECT_FALSE(strip->runnerPicture(i)->isVisibleTo(window.get()));
}

TEST_F(MainWindowTest, SelectorSwitchesCampaignAfterTheSaveQuestion) {
    // Primavera is added last, so it is current and open() loads it. The selector lists Primavera,
    // Otoño, year.
    addCampaigns({QStringLiteral("Otoño"), QStringLiteral("Primavera")});
    int closed = 0, loaded = 0;
    app().windows.onCampaignClosing([&] { ++closed; });
    app().windows.onCampaignLoaded([&] { ++loaded; });
    open();
    EXPECT_EQ(selectorItems(), (QStringList{QStringLiteral("Primavera"), QStringLiteral("Otoño"), year()}));
    EXPECT_EQ(app().stores.campaign.WeekNote.programmed[1], QStringLiteral("Primavera"));
    // Choosing the campaign already open starts no load.
    window->campaignChosen(0);  // the open one
    EXPECT_FALSE(app().PendingCampaignLoad);
    app().stores.CampaignModified = true;
    // With the campaign modified, switching asks whether to save, and No drops the changes. The
    // closing hook runs once.
    dialogsScript.answer(Answer::No);
    window->campaignChosen(1);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(app().PendingCampaignLoad);
    window->timerTick();
    QCoreApplication::processEvents();
    // Two load hooks have run: one from the load in open() and one from the switch to Otoño.
    EXPECT_EQ(loaded, 2);
    EXPECT_EQ(app().stores.campaign.WeekNote.programmed[1], QStringLiteral("Otoño"));
    EXPECT_EQ(selector()->currentText(), QStringLiteral("Otoño"));
}

TEST_F(MainWindowTest, HiddenWindowsPrepareALoadedCampaignAfterTheTickOrBeforeOneOpens) {
    addCampaigns({QStringLiteral("Otoño"), QStringLiteral("Primavera")});
    int loaded = 0, loadedWhenOpened = -1;
    app().windows.onCampaignLoaded([&] { ++loaded; });
    app().windows.registerOpener(entry::Entrenamientos, [&] { loadedWhenOpened = loaded; });
    window = std::make_unique<Principal>();
    window->timerTick();
    // The tick shows the campaign; the hidden windows' work waits for the next turn.
    EXPECT_FALSE(app().PendingCampaignLoad);
    EXPECT_EQ(loaded, 0);
    EXPECT_FALSE(window->idleWorkDone());
    // A window opened before then finds it done.
    EXPECT_TRUE(app().windows.open(entry::Entrenamientos));
    EXPECT_EQ(loadedWhenOpened, 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(window->idleWorkDone());

    // The next load's work runs once, on the turn after its tick.
    app().stores.CampaignModified = false;
    window->campaignChosen(1);
    window->timerTick();
    EXPECT_EQ(app().stores.campaign.WeekNote.programmed[1], QStringLiteral("Otoño"));
    EXPECT_EQ(loaded, 1);
    // The hooks for this load run only after these two passes of the event loop, once.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(loaded, 2);
}

TEST_F(MainWindowTest, ClosingTheWindowSavesWithBackupsAndKeepsItOpenWhenASaveFails) {
    open();
    window->show();
    app().stores.athlete.FirstName = QStringLiteral("Eva");
    app().stores.AthleteModified = true;
    app().stores.campaign.WeekNote.programmed[5] = QStringLiteral("Series");
    app().stores.CampaignModified = true;
    const QString campaign = file(QStringLiteral("Atleta ") + year() + QStringLiteral(".Cmp"));
    const QByteArray oldCampaign = bytesOf(campaign);
    // A folder in the way of the athlete file: the save fails, the window stays.
    const QByteArray oldAthlete = bytesOf(file(QStringLiteral("Atleta.Prg")));
    // A folder named Atleta.Prg makes writing the athlete file fail.
    QFile::remove(file(QStringLiteral("Atleta.Prg")));
    QDir(dir.path()).mkdir(QStringLiteral("Atleta.Prg"));
    window->close();
    // A failed save keeps the window open and the athlete modified, with one message. The
    // campaign's previous content is still copied into Copia as a .Seg file.
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(app().stores.AthleteModified);
    ASSERT_EQ(dialogsScript.messages().size(), 1u);
    EXPECT_EQ(bytesOf(file(QStringLiteral("Copia/Atleta ") + year() + QStringLiteral(".Seg"))), oldCampaign);

    QDir(dir.path()).rmdir(QStringLiteral("Atleta.Prg"));
    ASSERT_TRUE(saveWholeFile(file(QStringLiteral("Atleta.Prg")), oldAthlete));
    // With the file back in place, closing saves and hides the window. The athlete's previous
    // bytes go to Copia/Atleta.Seg, and the file now holds Eva.
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(bytesOf(file(QStringLiteral("Copia/Atleta.Seg"))), oldAthlete);
    EXPECT_EQ(decodeAthlete(bytesOf(file(QStringLiteral("Atleta.Prg")))).FirstName, QStringLiteral("Eva"));
}

TEST_F(MainWindowTest, ExitWithoutSavingAsksAndCancelStays) {
    open();
    window->show();
    app().stores.CampaignModified = true;
    // Exiting without saving asks with OK/Cancel. Cancel keeps the window.
    dialogsScript.answer(Answer::Cancel);
    action(entry::SalirSinGuardar)->trigger();
    EXPECT_TRUE(window->isVisible());
    dialogsScript.answer(Answer::Ok);
    action(entry::SalirSinGuardar)->trigger();
    EXPECT_FALSE(window->isVisible());
    // OK closes the window without writing, so the campaign stays modified.
    EXPECT_TRUE(app().stores.CampaignModified);  // dropped, not written
}

TEST_F(MainWindowTest, BackgroundPictureCommands) {
    open();
    auto* background = window->findChild<QLabel*>(QStringLiteral("ImagenFondo"));
    dialogsScript.choose(std::nullopt);
    action(entry::InsertarImagen)->trigger();
    // A cancelled chooser must not leave the settings marked modified with an empty picture.
    EXPECT_FALSE(app().stores.SettingsModified && app().stores.settings.BackgroundImage.isEmpty());
    const QString picture = file(QStringLiteral("fondo.bmp"));
    // A real 8×8 BMP is written so that the background has something to load.
    QImage(8, 8, QImage::Format_RGB32).save(picture, "BMP");
    dialogsScript.choose(picture);
    action(entry::InsertarImagen)->trigger();
    EXPECT_EQ(app().stores.settings.BackgroundImage, picture);
    EXPECT_FALSE(background->pixmap().isNull());
    EXPECT_EQ(dialogsScript.calls().back().text, QStringLiteral("Archivos de Imágenes (*.Bmp)"));
    // Removing the picture empties the setting, marks the settings modified and blanks the label.
    action(entry::QuitarImagen)->trigger();
    EXPECT_TRUE(app().stores.settings.BackgroundImage.isEmpty());
    EXPECT_TRUE(app().stores.SettingsModified);
    EXPECT_TRUE(background->pixmap().isNull());
}

TEST_F(MainWindowTest, StartFromTheCoverCreatesTheFilesAndShowsTheMainWindow) {
    // A fresh folder: the fixture's start is undone.
    QTemporaryDir fresh;
    ASSERT_TRUE(saveWholeFile(fresh.filePath(QStringLiteral("Sugerencias.dat")), encodeTips(Tips{})));
    // Resetting discards the fixture's start, so this folder's first start also goes through the
    // cover.
    resetApp();
    ASSERT_EQ(startProgram(app(), app().tips, fresh.path(), dialogsScript, QDate::currentDate()), FirstWindow::Cover);
    // enterFromCover creates and shows the main window, and writes the settings, athlete and year
    // campaign files.
    std::unique_ptr<Principal> main(enterFromCover());
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->isVisible());
    for (const QString& n : {QStringLiteral("Datos.dat"), QStringLiteral("Atleta.Prg"),
                             QStringLiteral("Atleta ") + year() + QStringLiteral(".Cmp")})
        EXPECT_TRUE(QFile::exists(fresh.filePath(n))) << n.toStdString();
    // Delete-on-close is turned off because the unique_ptr must stay the only owner once
    // exitWithSaving closes the window.
    main->setAttribute(Qt::WA_DeleteOnClose, false);
    main->timerTick();
    // The tick sets FirstStartDone, and leaving with saving writes it to Datos.dat, with a backup
    // under Copia.
    EXPECT_TRUE(main->exitWithSaving());
    EXPECT_EQ(decodeSettings(bytesOf(fresh.filePath(QStringLiteral("Datos.dat")))).FirstStartDone, 1);
    EXPECT_TRUE(QFile::exists(fresh.filePath(QStringLiteral("Copia/Datos.seg"))));
}

TEST_F(MainWindowTest, LeavingWithSavingKeepsTheSexTickedOnAnOpenRecordCard) {
    // registerAllWindows supplies the real openers, so DatosAtleta opens the record card.
    registerAllWindows(app().windows);
    open();
    // Sex starts at 0 so that the ticked man box shows up as a change.
    app().stores.athlete.Sex = 0;
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    ASSERT_TRUE(action(entry::DatosAtleta)->isEnabled());
    action(entry::DatosAtleta)->trigger();
    ASSERT_NE(recordCard(), nullptr);
    recordCard()->findChild<QCheckBox*>(QStringLiteral("CheckHombre"))->setChecked(true);
    // Leaving with saving takes the open card's state: Sex becomes 1 in the store and in the file.
    EXPECT_TRUE(window->exitWithSaving());
    EXPECT_EQ(app().stores.athlete.Sex, 1);
    EXPECT_EQ(decodeAthlete(bytesOf(file(QStringLiteral("Atleta.Prg")))).Sex, 1);
}

TEST_F(MainWindowTest, MaximisingPutsTheWindowBackToItsFixedSize) {
    open();
    window->show();
    const QSize normal = window->size();
    // Two passes of the event loop later the maximise has been undone. The window is back at its
    // normal size and has no maximise button.
    window->setWindowState(Qt::WindowMaximized);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_FALSE(window->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(window->size(), normal);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
}
