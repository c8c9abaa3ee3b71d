// The file and campaign commands as the user runs them from the main window's
// menus and toolbar, with scripted dialogs.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QToolButton>

#include "shell/app_context.h"
#include "shell/dialog_service.h"
#include "shell/entry_names.h"
#include "shell/lifecycle.h"
#include "shell/principal.h"
#include "storage/file_io.h"

using namespace trondavel;

namespace {

// A missing file reads as the "<missing>" bytes instead of an empty optional, so a failed
// comparison prints something readable.
QByteArray bytesOf(const QString& path) { return readWholeFile(path).value_or(QByteArray("<missing>")); }
// The campaign created on a first start is named after the current year. The expectations below
// use this helper for it.
QString year() { return QString::number(QDate::currentDate().year()); }

// Each test gets a temporary program folder that already holds a tips file, a freshly started and
// entered app using the scripted dialogs, and a main window that has had one tick. That tick means
// the year campaign is loaded and the campaign commands are enabled.
class CommandsTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    ScriptedDialogService d;
    std::unique_ptr<Principal> window;

    QString file(const QString& name) const { return dir.filePath(name); }
    QString campaignFile(const QString& name) const { return file(QStringLiteral("Atleta ") + name + QStringLiteral(".Cmp")); }

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // startProgram is given this folder, so an encoded empty tips file is written there first.
        ASSERT_TRUE(saveWholeFile(file(QStringLiteral("Sugerencias.dat")), encodeTips(Tips{})));
        resetApp();
        setDialogs(&d);
        startProgram(app(), app().tips, dir.path(), d, QDate::currentDate());
        enterProgram(app(), d, QDate::currentDate());
        window = std::make_unique<Principal>();
        // The first tick performs the pending campaign load. Neither start nor that load may raise
        // a message.
        window->timerTick();
        ASSERT_TRUE(d.messages().empty());
    }
    void TearDown() override {
        // The window is destroyed while the scripted service is still installed. Only after that
        // is allUsed checked, the service removed and the app reset.
        window.reset();
        EXPECT_TRUE(d.allUsed());
        setDialogs(nullptr);
        resetApp();
    }
    // Finds a menu action by its object name and triggers it. If the action is absent, the name
    // appears in the failure.
    void run(const QString& entryName) {
        QAction* a = window->findChild<QAction*>(entryName);
        ASSERT_NE(a, nullptr) << entryName.toStdString();
        a->trigger();
    }
    void tool(const char* key) { window->findChild<QToolButton*>(QString::fromUtf8(key))->click(); }
    QStringList selectorItems() {
        auto* c = window->findChild<QComboBox*>(QStringLiteral("ComboCampaña"));
        QStringList items;
        for (int i = 0; i < c->count(); ++i) items << c->itemText(i);
        return items;
    }
    QStringList campaignNames() const {
        QStringList n;
        for (const auto& c : app().stores.athlete.campaigns) n << c.Name;
        return n;
    }
};

}  // namespace

// The name is asked for with input(). The file takes the athlete file's base name, giving "Atleta
// Maratón.Cmp", and the campaign heads the selector. Loading waits for the tick, after which it is
// current campaign 2, the year campaign being 1.
TEST_F(CommandsTest, NewCampaignFromTheToolbarCreatesItsFileAndLoadsIt) {
    d.type(QStringLiteral("Maratón"));
    tool("NuevaCampaña");
    EXPECT_EQ(d.calls().back().title, QStringLiteral("Nombre de campaña"));
    EXPECT_EQ(d.calls().back().text, QStringLiteral("Introduzca un nombre de campaña: "));
    EXPECT_TRUE(QFile::exists(campaignFile(QStringLiteral("Maratón"))));
    EXPECT_EQ(selectorItems(), (QStringList{QStringLiteral("Maratón"), year()}));
    EXPECT_TRUE(app().PendingCampaignLoad);
    window->timerTick();
    EXPECT_EQ(app().stores.CurrentCampaign, 2);
}

TEST_F(CommandsTest, NewCampaignCancelledOrWithABadNameChangesNothing) {
    // The five answers are: a cancel, an empty name, and three names with path parts. None of them
    // may add a selector item or set a pending load.
    for (const std::optional<QString>& answer :
         {std::optional<QString>(), std::optional<QString>(QString()), std::optional<QString>(QStringLiteral("../x")),
          std::optional<QString>(QStringLiteral("a/b")), std::optional<QString>(QStringLiteral(".."))}) {
        d.type(answer);
        run(entry::NuevaCampana);
        EXPECT_EQ(selectorItems(), QStringList{year()});
        EXPECT_FALSE(app().PendingCampaignLoad);
    }
    // Three of the five answers end in a message, and the folder still holds only the year
    // campaign's .Cmp file.
    EXPECT_EQ(d.messages().size(), 3u);
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("*.Cmp")}).size(), 1);
}

TEST_F(CommandsTest, DeleteAndRenameCampaign) {
    d.type(QStringLiteral("B"));
    run(entry::NuevaCampana);
    // B must be loaded by a tick before it can be renamed, because the campaign commands wait for
    // a pending load.
    window->timerTick();
    // Rename the open campaign B to C: its file follows.
    d.type(QStringLiteral("C"));
    run(entry::NombreCampana);
    EXPECT_EQ(selectorItems(), (QStringList{QStringLiteral("C"), year()}));
    EXPECT_TRUE(QFile::exists(campaignFile(QStringLiteral("C"))));
    EXPECT_FALSE(QFile::exists(campaignFile(QStringLiteral("B"))));
    // Renaming onto the other campaign asks; No keeps both.
    d.type(year());
    d.answer(Answer::No);
    run(entry::NombreCampana);
    EXPECT_EQ(campaignNames(), (QStringList{year(), QStringLiteral("C")}));
    // Delete: Cancel keeps it, OK removes it from the list and loads the other.
    int closed = 0;
    app().windows.onCampaignClosing([&] { ++closed; });
    // Deletion asks with OK/Cancel. Cancel keeps both campaigns, and OK removes C, runs the
    // closing hook once and leaves the remaining campaign waiting to load.
    d.answer(Answer::Cancel);
    run(entry::BorrarCampana);
    EXPECT_EQ(campaignNames().size(), 2);
    d.answer(Answer::Ok);
    run(entry::BorrarCampana);
    EXPECT_EQ(campaignNames(), QStringList{year()});
    EXPECT_EQ(selectorItems(), QStringList{year()});
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(app().PendingCampaignLoad);
    // The only campaign cannot be deleted (once it has been loaded: until then the
    // commands on the campaign wait).
    EXPECT_FALSE(window->findChild<QAction*>(entry::BorrarCampana)->isEnabled());
    // After the tick the delete entry is enabled again, but it refuses with a message because only
    // one campaign is left.
    window->timerTick();
    run(entry::BorrarCampana);
    EXPECT_EQ(d.messages().back().text, QStringLiteral("No se puede borrar la campaña actual si solo existe una campaña"));
}

TEST_F(CommandsTest, OpenNewAndSaveAsChangeTheAthleteFile) {
    QTemporaryDir other;
    Athlete juan;
    juan.FirstName = QStringLiteral("Juan");
    juan.Surnames = QStringLiteral("Gil");
    juan.campaigns = {{QStringLiteral("2019")}, {QStringLiteral("2020")}};
    // The other folder holds athlete Juan with two campaigns, but neither campaign has a file
    // there.
    ASSERT_TRUE(saveWholeFile(other.filePath(QStringLiteral("Juan.Prg")), encodeAthlete(juan)));

    d.choose(std::nullopt);  // cancelled: nothing changes
    tool("Abrir");
    // The setting holds the bare file name. A cancelled chooser leaves it at the default
    // "Atleta.Prg".
    EXPECT_EQ(app().stores.settings.AthleteFileName, QStringLiteral("Atleta.Prg"));

    d.choose(other.filePath(QStringLiteral("Juan.Prg")));
    run(entry::ArchivoAbrir);
    EXPECT_EQ(d.calls().back().title, QStringLiteral("Abrir archivo de Trondavel"));
    // The title shows the file's base name and then first name plus surnames. The selector lists
    // Juan's campaigns newest first.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("    Fichero:  Juan      Nombre:   Juan Gil"));
    EXPECT_EQ(selectorItems(), (QStringList{QStringLiteral("2020"), QStringLiteral("2019")}));
    window->timerTick();  // no campaign file there: the reader warns
    EXPECT_EQ(d.messages().size(), 1u);

    // "Ana" is given without an extension and the setting gets ".Prg". Without a name, the title
    // has no "Nombre:" part, and only the newest campaign, 2020, is kept.
    d.choose(other.filePath(QStringLiteral("Ana")));
    tool("Nuevo");
    EXPECT_EQ(app().stores.settings.AthleteFileName, QStringLiteral("Ana.Prg"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("    Fichero:  Ana"));
    EXPECT_EQ(selectorItems(), QStringList{QStringLiteral("2020")});

    // Two No answers, then Ana2.Prg as the Save As target. Ana.Prg is never written.
    d.answer(Answer::No);  // the new athlete is not written under its first name
    d.answer(Answer::No);
    d.choose(other.filePath(QStringLiteral("Ana2.Prg")));
    run(entry::ArchivoGuardarComo);
    EXPECT_FALSE(QFile::exists(other.filePath(QStringLiteral("Ana.Prg"))));
    // Save then leaves Ana2.Prg and its campaign file "Ana2 2020.Cmp" on disk and clears all three
    // modified flags.
    run(entry::ArchivoGuardar);
    EXPECT_TRUE(QFile::exists(other.filePath(QStringLiteral("Ana2.Prg"))));
    EXPECT_TRUE(QFile::exists(other.filePath(QStringLiteral("Ana2 2020.Cmp"))));
    EXPECT_FALSE(app().stores.AthleteModified || app().stores.CampaignModified || app().stores.SettingsModified);
}

TEST_F(CommandsTest, BackupCopyAndDataFolder) {
    QTemporaryDir backup, data;
    // A cancelled folder choice copies nothing. The second run copies the athlete file byte for
    // byte, along with Datos.dat and the year campaign.
    d.choose(std::nullopt);
    run(entry::CopiaSeguridad);
    d.choose(backup.path());
    run(entry::CopiaSeguridad);
    EXPECT_EQ(bytesOf(backup.filePath(QStringLiteral("Atleta.Prg"))), bytesOf(file(QStringLiteral("Atleta.Prg"))));
    EXPECT_TRUE(QFile::exists(backup.filePath(QStringLiteral("Datos.dat"))));
    EXPECT_TRUE(QFile::exists(backup.filePath(QStringLiteral("Atleta ") + year() + QStringLiteral(".Cmp"))));

    // Asked first; Cancel of the warning keeps choosing; OK moves the data.
    d.answer(Answer::Cancel);
    run(entry::RutaFicheros);
    EXPECT_TRUE(d.calls().back().text.startsWith(QStringLiteral("Ruta actual = (")));
    // Second run: OK, then the backup folder is chosen. Cancel on the warning goes back to
    // choosing, then data is chosen and OK confirms.
    d.answer(Answer::Ok);
    d.choose(backup.path());
    d.answer(Answer::Cancel);
    d.choose(data.path());
    d.answer(Answer::Ok);
    run(entry::RutaFicheros);
    // The new folder is stored with a trailing slash.
    EXPECT_EQ(app().stores.settings.DataFolder, data.path() + QLatin1Char('/'));
    EXPECT_EQ(d.calls().back().defaultAnswer, std::optional<Answer>(Answer::Cancel));  // the warning before copying
    EXPECT_TRUE(QFile::exists(data.filePath(QStringLiteral("Atleta.Prg"))));
    // Datos.dat in the program folder records the new data folder as well.
    EXPECT_EQ(decodeSettings(bytesOf(file(QStringLiteral("Datos.dat")))).DataFolder, data.path() + QLatin1Char('/'));
}

TEST_F(CommandsTest, ExportThenImportRestoresTheSideAndMarksTheImport) {
    Campaign& c = app().stores.campaign;
    // One slot and one week note on the Programmed side are filled so the round trip can be
    // checked.
    c.slotText(PlanSide::Programmed, 1) = QStringLiteral("Continua 10 km");
    c.WeekNote.programmed[1] = QStringLiteral("Base");
    const QString exchange = file(QStringLiteral("plan.Cam"));
    d.choose(exchange);
    run(entry::ExportarProgramados);
    EXPECT_EQ(d.calls().back().title, QStringLiteral("Exportar campaña programado"));
    EXPECT_EQ(d.calls().back().text, QStringLiteral("Archivos de campaña (*.Cam)"));
    ASSERT_TRUE(QFile::exists(exchange));

    // Both are cleared before importing, so their return can only come from the .Cam file.
    c.slotText(PlanSide::Programmed, 1).clear();
    c.WeekNote.programmed[1].clear();
    d.choose(exchange);
    run(entry::ImportarProgramados);
    EXPECT_EQ(c.slotText(PlanSide::Programmed, 1), QStringLiteral("Continua 10 km"));
    EXPECT_EQ(c.WeekNote.programmed[1], QStringLiteral("Base"));
    // A successful import sets ImportPending and marks the campaign modified.
    EXPECT_TRUE(app().ImportPending);
    EXPECT_TRUE(app().stores.CampaignModified);

    // A Programmed file through the Realized import: refused, flag cleared.
    d.choose(exchange);
    run(entry::ImportarRealizados);
    EXPECT_FALSE(app().ImportPending);
    EXPECT_EQ(d.messages().back().text,
              QStringLiteral("Ha importado un entrenamiento programado, cuando debe importar uno realizado."));
    // A cancelled import leaves the flag as it was.
    d.choose(std::nullopt);
    run(entry::ImportarProgramados);
    EXPECT_FALSE(app().ImportPending);
}
