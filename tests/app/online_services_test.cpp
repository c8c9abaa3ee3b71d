// The online services against a loopback HTTP server: the version check and the
// update notice, "Comprobar &actualizaciones" and the updater window, "Actualizar
// ahora", the pages opened in the browser, the banner and its link, the month's
// contact, and a program without a server.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "loopback_http_server.h"
#include "online/main_window_online.h"
#include "online/online_client.h"
#include "online/updater_window.h"
#include "shell/app_context.h"
#include "shell/dialog_service.h"
#include "shell/entry_names.h"
#include "shell/lifecycle.h"
#include "shell/main_window_rules.h"
#include "shell/principal.h"
#include "shell/window_registrar.h"
#include "storage/file_io.h"
#include "widgets/twips.h"

using namespace trondavel;

namespace {

// Encodes a solid image of the given size as JPEG bytes for the server to serve as a banner; the
// result of save is not checked.
QByteArray jpeg(int width, int height, QColor colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

// Fixture that starts the program in a temporary folder, points servidor.txt at a loopback server
// and replaces the client's browser and network hooks.
class OnlineTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    ScriptedDialogService dialogsScript;
    LoopbackHttpServer server;
    std::unique_ptr<Principal> window;
    QList<QUrl> opened;
    // Value returned by the networkCheck hook; tests set it false to act as if offline.
    bool networkUp = true;

    // One shared client for the whole process, so it is reset in SetUp, in TearDown and between
    // cases.
    OnlineClient& client() { return OnlineClient::instance(); }

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(saveWholeFile(dir.filePath(QStringLiteral("Sugerencias.dat")), encodeTips(Tips{})));
        resetApp();
        setDialogs(&dialogsScript);
        ASSERT_EQ(startProgram(app(), app().tips, dir.path(), dialogsScript, QDate::currentDate()), FirstWindow::Cover);
        enterProgram(app(), dialogsScript, QDate::currentDate());
        registerAllWindows(app().windows);
        client().reset();
        // Records each URL instead of launching a browser, and reports success.
        client().browser = [this](const QUrl& url) {
            opened << url;
            return true;
        };
        client().networkCheck = [this] { return networkUp; };
        // Listening on port 0 takes a free port; base() then gives the address written to
        // servidor.txt.
        ASSERT_TRUE(server.listen());
        configure(server.base());
    }
    void TearDown() override {
        // The main window goes first. Updater windows are separate top-level widgets, so any left
        // over are deleted by object name.
        window.reset();
        client().reset();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("FrmActualizador")) delete w;
        EXPECT_TRUE(dialogsScript.allUsed());
        setDialogs(nullptr);
        resetApp();
    }
    // servidor.txt holds the server address on one line; tests rewrite it to point elsewhere, or
    // remove it.
    void configure(const QByteArray& line) {
        ASSERT_TRUE(saveWholeFile(dir.filePath(QStringLiteral("servidor.txt")), line + "\n"));
    }
    // The main window after its load, with every download it started answered.
    Principal& open() {
        // Building the window starts its downloads, the version check among them; settle waits
        // until they end.
        window = std::make_unique<Principal>();
        settle();
        return *window;
    }
    // Waits up to 5000 ms for downloadsUnderWay to reach 0, and records a failure otherwise.
    void settle() { EXPECT_TRUE(QTest::qWaitFor([this] { return client().downloadsUnderWay() == 0; }, 5000)); }
    MainWindowOnline* online() { return window->findChild<MainWindowOnline*>(QStringLiteral("ServiciosEnLinea")); }
    QLabel* notice() { return window->findChild<QLabel*>(QStringLiteral("LabelActualización")); }
    QLabel* banner() { return window->findChild<QLabel*>(QStringLiteral("ImagenBanner")); }
    // Returns the first visible updater among top-level widgets, so it is null once the updater is
    // closed or hidden.
    UpdaterWindow* updater() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* u = qobject_cast<UpdaterWindow*>(w); u && u->isVisible()) return u;
        return nullptr;
    }
    QStringList messageTexts() const {
        QStringList out;
        for (const auto& m : dialogsScript.messages()) out << m.text;
        return out;
    }
    // Runs a menu entry of the main window and waits for its download.
    void run(const QString& entryName) {
        // processEvents after settle lets queued results, such as a window closing, take effect
        // before the checks.
        ASSERT_TRUE(app().windows.open(entryName));
        settle();
        QCoreApplication::processEvents();
    }
    // Absolute URL of a path on the loopback server.
    QUrl at(const char* path) const { return QUrl(QString::fromLatin1(server.base() + path)); }
};

}  // namespace

TEST_F(OnlineTest, TheUpdateNoticeAppearsOnlyForALargerVersion) {
    const struct {
        const char* line;
        bool notice;
    } cases[] = {{"2.3\r\n", false}, {"2.31\r\n", true}, {"2.30", false}, {"nueva", false}, {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        client().reset();
        server.set("/zenvo/version.txt", c.line);
        open();
        // Each new window asks for the version file exactly once.
        EXPECT_EQ(server.count("/zenvo/version.txt"), 1);
        EXPECT_EQ(notice()->isVisibleTo(window.get()), c.notice);
        if (c.notice) EXPECT_EQ(notice()->text(), online::updateNoticeText(QStringLiteral("2.31")));
        server.requests.clear();
        // Requests are cleared and the window destroyed so the next case starts from zero.
        window.reset();
    }
}

TEST_F(OnlineTest, NoticeShowsTheServersTextAsPlainText) {
    // The label uses PlainText, so the markup in the server's text appears as literal characters.
    server.set("/zenvo/version.txt", "2.5<img src=\"file:///x.png\"><b>x</b>");
    open();
    ASSERT_TRUE(notice()->isVisibleTo(window.get()));
    EXPECT_EQ(notice()->textFormat(), Qt::PlainText);
    EXPECT_TRUE(notice()->text().contains(QStringLiteral("Nueva versión= 2.5<img")));
}

TEST_F(OnlineTest, WithoutAServerNothingIsSentAndTheCommandsSaySo) {
    // Without servidor.txt no server is configured.
    QFile::remove(dir.filePath(QStringLiteral("servidor.txt")));
    open();
    // Banner ticks and a campaign load on the 15th, which both contact the server when one exists,
    // run first. The dialog script is then cleared, so only the four commands' messages are
    // counted.
    for (int i = 0; i < 3; ++i) online()->bannerTick();
    online()->campaignLoading(QDate(2026, 5, 15));
    dialogsScript.script.calls.clear();
    dialogsScript.script.messages.clear();
    for (const QString& e : {entry::ComprobarActualizaciones, entry::ActualizarAhora, entry::WebPrograma,
                             entry::AyudaLinea})
        run(e);
    // A short wait gives any stray request time to reach the server before checking that none
    // arrived.
    QTest::qWait(50);
    EXPECT_TRUE(server.requests.isEmpty());
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_FALSE(banner()->isVisibleTo(window.get()));
    // All four commands give the same no-server text, which names servidor.txt in the program
    // folder.
    ASSERT_EQ(dialogsScript.messages().size(), 4u);
    for (const auto& m : dialogsScript.messages()) {
        EXPECT_EQ(m.text, online::noServerText(app().stores.ProgramFolder));
        EXPECT_TRUE(m.text.contains(QStringLiteral("servidor.txt")));
    }
}

TEST_F(OnlineTest, AnAddressThatIsNotHttpIsRefused) {
    // A non-HTTP address is refused before any request is made.
    configure("ftp://127.0.0.1/");
    open();
    run(entry::WebPrograma);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(server.requests.isEmpty());
    ASSERT_EQ(dialogsScript.messages().size(), 1u);
    EXPECT_EQ(dialogsScript.messages()[0].text, online::invalidServerText(app().stores.ProgramFolder));
}

TEST_F(OnlineTest, CheckForUpdatesReportsAConnectionErrorOrNoUpdates) {
    // Without a version file the server answers 404, which the check reports as a connection
    // error.
    open();  // no version file on the server yet
    run(entry::ComprobarActualizaciones);
    EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("Error de conexión")});
    server.set("/zenvo/version.txt", "2.3");
    run(entry::ComprobarActualizaciones);
    ASSERT_EQ(dialogsScript.messages().size(), 2u);
    EXPECT_EQ(dialogsScript.messages()[1].text, QStringLiteral("No existen actualizaciones en este momento"));
    EXPECT_EQ(dialogsScript.messages()[1].icon, MessageIcon::Information);
    EXPECT_EQ(dialogsScript.messages()[1].title, QStringLiteral("¡Aviso de Trondavel!"));
    EXPECT_EQ(updater(), nullptr);
    // No server listening at all.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    const quint16 port = closed.serverPort();
    closed.close();
    configure("http://127.0.0.1:" + QByteArray::number(port));
    run(entry::ComprobarActualizaciones);
    EXPECT_EQ(messageTexts().last(), QStringLiteral("Error de conexión"));
}

TEST_F(OnlineTest, ANewerVersionOpensTheUpdaterWithItsLinks) {
    open();
    server.set("/zenvo/version.txt", "2.4\n");
    run(entry::ComprobarActualizaciones);
    // A newer version opens the updater with no message box.
    EXPECT_TRUE(dialogsScript.messages().empty());
    UpdaterWindow* w = updater();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Actualizador"));
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("LabelVersiónNueva"))->text(),
              QStringLiteral("Versión ma reciente a actualizar: 2.4"));
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("LabelVersiónActual"))->text(),
              QStringLiteral("Versión actual instalada: 2.3"));
    // Each button's text is the full URL formed from the server base plus a fixed path.
    const std::pair<const char*, const char*> links[] = {{"EnlaceWeb", "/zenvo/zenvo.php"},
                                                         {"EnlaceDescarga", "/zenvo/descargas.html"},
                                                         {"EnlaceActualización", "/zenvo/descargas/actualizacion.exe"}};
    for (auto [name, path] : links) {
        auto* link = w->findChild<QPushButton*>(QString::fromUtf8(name));
        ASSERT_NE(link, nullptr) << name;
        EXPECT_EQ(link->text(), at(path).toString()) << name;
    }
    // The web page link opens the page and closes the window; without network it
    // only closes.
    w->findChild<QPushButton*>(QStringLiteral("EnlaceWeb"))->click();
    EXPECT_EQ(opened, QList<QUrl>{at("/zenvo/zenvo.php")});
    // The updater closes through queued events, so they are processed before checking that it is
    // gone.
    QCoreApplication::processEvents();
    EXPECT_EQ(updater(), nullptr);
    // With the network down, the download link closes the updater without opening anything; opened
    // still holds one URL.
    networkUp = false;
    run(entry::ComprobarActualizaciones);
    ASSERT_NE(updater(), nullptr);
    updater()->findChild<QPushButton*>(QStringLiteral("EnlaceDescarga"))->click();
    EXPECT_EQ(opened.size(), 1);
    EXPECT_EQ(updater(), nullptr);
}

TEST_F(OnlineTest, TheUpdateFileLinkAsksAndThenLeavesWithSaving) {
    server.set("/zenvo/version.txt", "3");
    open();
    window->show();
    run(entry::ComprobarActualizaciones);
    ASSERT_NE(updater(), nullptr);
    // The first answer is Cancel: nothing opens and the updater stays. The second, Ok, saves the
    // modified athlete, opens the update file and hides the main window.
    dialogsScript.answer(Answer::Cancel);
    updater()->openUpdateFile();
    EXPECT_TRUE(opened.isEmpty());
    ASSERT_NE(updater(), nullptr);
    app().stores.athlete.FirstName = QStringLiteral("Marta");
    app().stores.AthleteModified = true;
    dialogsScript.answer(Answer::Ok);
    updater()->openUpdateFile();
    EXPECT_EQ(opened, QList<QUrl>{at("/zenvo/descargas/actualizacion.exe")});
    EXPECT_EQ(dialogsScript.calls().back().title, QStringLiteral("¡Aviso de Brindalux!"));
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(app().stores.AthleteModified);
    // Reading Atleta.Prg back from disk proves the save happened; value() throws if the file is
    // missing.
    EXPECT_EQ(decodeAthlete(readWholeFile(dir.filePath(QStringLiteral("Atleta.Prg"))).value()).FirstName,
              QStringLiteral("Marta"));
}

TEST_F(OnlineTest, UpdateNowAsksOnceMoreWhenUpToDate) {
    server.set("/zenvo/version.txt", "2.3");
    open();
    window->show();
    // Up to date: "¿Desea actualizar de todas maneras?" Cancel stops.
    dialogsScript.answer(Answer::Cancel);
    run(entry::ActualizarAhora);
    EXPECT_EQ(dialogsScript.script.questionTexts(), std::vector<QString>{online::alreadyUpToDateQuestion()});
    EXPECT_TRUE(window->isVisible());
    // Then the second question; Cancel stops there too.
    dialogsScript.answer(Answer::Ok);
    dialogsScript.answer(Answer::Cancel);
    run(entry::ActualizarAhora);
    EXPECT_EQ(dialogsScript.script.questionTexts().back(), online::closeBeforeUpdateQuestion());
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(window->isVisible());
}

TEST_F(OnlineTest, UpdateNowWithANewerVersionOpensTheUpdateAndLeaves) {
    server.set("/zenvo/version.txt", "2.5");
    open();
    window->show();
    // With a newer version only the close question is asked. Ok opens
    // /descarga/BrindaluxActualizacion.exe, a different path from the updater's link, and hides
    // the window.
    dialogsScript.answer(Answer::Ok);
    run(entry::ActualizarAhora);
    EXPECT_EQ(dialogsScript.script.questionTexts(), std::vector<QString>{online::closeBeforeUpdateQuestion()});
    EXPECT_EQ(opened, QList<QUrl>{at("/descarga/BrindaluxActualizacion.exe")});
    EXPECT_FALSE(window->isVisible());
}

TEST_F(OnlineTest, UpdateNowLeavesEvenWithoutNetworkButOpensNothing) {
    server.set("/zenvo/version.txt", "2.5");
    open();
    window->show();
    // Offline, Ok still hides the window, but nothing is opened.
    networkUp = false;
    dialogsScript.answer(Answer::Ok);
    run(entry::ActualizarAhora);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_FALSE(window->isVisible());
}

TEST_F(OnlineTest, WebPageAndOnlineHelpOpenInTheBrowser) {
    open();
    run(entry::WebPrograma);
    run(entry::AyudaLinea);
    EXPECT_EQ(opened, (QList<QUrl>{at("/zenvo/zenvo.php"), at("/ayuda/ayuda.html")}));
    // Nothing is downloaded for them.
    EXPECT_EQ(server.count("/zenvo/zenvo.php"), 0);
}

TEST_F(OnlineTest, BannersRotateKeepThePreviousPictureAndArePlaced) {
    // banner1 is a real picture, banner2 is unset and answers 404, banner3 is not an image, and
    // banner4 is a picture padded with kPictureLimit zero bytes so it exceeds the limit.
    server.set("/zenvo/banners/banner1.jpg", jpeg(300, 60, Qt::red));
    server.set("/zenvo/banners/banner3.jpg", "esto no es una imagen");
    // A real picture, padded past the size limit.
    server.set("/zenvo/banners/banner4.jpg", jpeg(200, 50, Qt::green) + QByteArray(online::kPictureLimit, '\0'));
    open();
    window->show();
    // The banner stays hidden until the first tick.
    EXPECT_FALSE(banner()->isVisibleTo(window.get()));
    online()->bannerTick();
    settle();
    ASSERT_TRUE(banner()->isVisibleTo(window.get()));
    EXPECT_EQ(online()->shownBanner(), 1);
    const QWidget* surface = banner()->parentWidget();
    // The expected place comes from bannerPlacement in twips, fed the 300 x 60 picture and the
    // surface height at screen DPI, then converted back to pixels by twRect.
    const online::TwipsRect r = online::bannerPlacement(pixelsToTwips(300, screenDpi()), pixelsToTwips(60, screenDpi()),
                                                        pixelsToTwips(surface->height(), screenDpi()));
    EXPECT_EQ(banner()->geometry(), twRect(r.left, r.top, r.width, r.height));
    EXPECT_LE(banner()->geometry().bottom(), surface->height());
    // The picture is shown at its natural width of 300 pixels.
    EXPECT_EQ(banner()->width(), 300);
    const QImage first = banner()->pixmap().toImage();
    // Missing, not a picture, too large: the first banner stays.
    for (int i = 2; i <= 4; ++i) {
        online()->bannerTick();
        settle();
        EXPECT_EQ(online()->shownBanner(), 1) << i;
        EXPECT_EQ(banner()->pixmap().toImage(), first) << i;
    }
    // The oversized banner is requested once and then refused.
    EXPECT_EQ(server.count("/zenvo/banners/banner4.jpg"), 1);
    // The link of the banner on show.
    server.set("/zenvo/banners/link1.txt", "https://tienda.example/zapatillas\r\n");
    QTest::mouseClick(banner(), Qt::LeftButton);
    settle();
    EXPECT_EQ(opened, QList<QUrl>{QUrl(QStringLiteral("https://tienda.example/zapatillas"))});
}

TEST_F(OnlineTest, AfterTwentyBannersNoMoreRequestsUnlessATotalRestartsTheCycle) {
    open();
    // 25 ticks make only 20 banner requests: banner1 to banner20 once each, then no more.
    for (int i = 0; i < 25; ++i) online()->bannerTick();
    settle();
    EXPECT_EQ(server.count("/zenvo/banners/banner20.jpg"), 1);
    EXPECT_EQ(server.count("/zenvo/banners/banner1.jpg"), 1);
    EXPECT_EQ(std::count_if(server.requests.begin(), server.requests.end(),
                            [](const QByteArray& p) { return p.startsWith("/zenvo/banners/banner"); }),
              20);
    window.reset();
    server.requests.clear();
    // A total of 2 restarts the cycle. Five ticks then fetch 1, 2, 1, 2, 1: banner1 three times,
    // banner2 twice and banner3 never.
    server.set("/zenvo/banners/totallink.txt", "2");
    open();
    EXPECT_EQ(online()->cycle().total(), 2);
    for (int i = 0; i < 5; ++i) online()->bannerTick();
    settle();
    EXPECT_EQ(server.count("/zenvo/banners/banner1.jpg"), 3);
    EXPECT_EQ(server.count("/zenvo/banners/banner2.jpg"), 2);
    EXPECT_EQ(server.count("/zenvo/banners/banner3.jpg"), 0);
}

TEST_F(OnlineTest, OnlyWebLinksOfABannerAreOpened) {
    server.set("/zenvo/banners/banner1.jpg", jpeg(100, 40, Qt::blue));
    open();
    online()->bannerTick();
    settle();
    ASSERT_EQ(online()->shownBanner(), 1);
    // A file URL, a script URL, a Windows path and an empty text are each fetched but not opened.
    for (const char* link : {"file:///etc/passwd", "javascript:alert(1)", "C:\\Trondavel\\instalar.exe", ""}) {
        server.set("/zenvo/banners/link1.txt", link);
        online()->bannerActivated();
        settle();
        EXPECT_TRUE(opened.isEmpty()) << link;
    }
    // Four fetches for four clicks, so the link is read afresh on every click.
    EXPECT_EQ(server.count("/zenvo/banners/link1.txt"), 4);
    // A link file that is too large is not read at all.
    server.set("/zenvo/banners/link1.txt", "https://tienda.example/" + QByteArray(online::kTextLimit, 'a'));
    online()->bannerActivated();
    settle();
    EXPECT_TRUE(opened.isEmpty());
    // Without a banner on show, a click asks nothing.
    window.reset();
    server.requests.clear();
    open();
    online()->bannerActivated();
    settle();
    EXPECT_EQ(server.count("/zenvo/banners/link1.txt"), 0);
}

TEST_F(OnlineTest, TheMonthsContactHappensOnTheFifteenth) {
    open();
    server.requests.clear();
    // Set beforehand to see whether the monthly contact clears it.
    app().stores.SettingsModified = true;
    // The 14th sends nothing and leaves the flag set. The 15th sends one version request, clears
    // the flag and shows no message.
    online()->campaignLoading(QDate(2026, 4, 14));
    settle();
    EXPECT_TRUE(server.requests.isEmpty());
    EXPECT_TRUE(app().stores.SettingsModified);
    online()->campaignLoading(QDate(2026, 4, 15));
    settle();
    EXPECT_EQ(server.requests, QList<QByteArray>{"/zenvo/version.txt"});
    EXPECT_FALSE(app().stores.SettingsModified);
    EXPECT_TRUE(dialogsScript.messages().empty());
}

TEST_F(OnlineTest, ASilentServerCostsNothingAndTheProgramStillLeavesAtOnce) {
    server.silence("/zenvo/version.txt");
    // Limits how long a download waits for the silent server.
    client().waitLimitMs = 300;
    window = std::make_unique<Principal>();
    window->show();
    // The window is there and usable while the server says nothing.
    EXPECT_TRUE(window->isVisible());
    // The window is visible and usable while the version download is still under way.
    EXPECT_GE(client().downloadsUnderWay(), 1);
    settle();
    EXPECT_FALSE(notice()->isVisibleTo(window.get()));
    // A check that never gets an answer ends in "Error de conexión" after the wait.
    ASSERT_TRUE(app().windows.open(entry::ComprobarActualizaciones));
    EXPECT_TRUE(dialogsScript.messages().empty());
    settle();
    EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("Error de conexión")});
    // Leaving with a download under way ends it without a word.
    client().waitLimitMs = 0;
    ASSERT_TRUE(app().windows.open(entry::ComprobarActualizaciones));
    EXPECT_EQ(client().downloadsUnderWay(), 1);
    EXPECT_TRUE(window->exitWithSaving());
    EXPECT_EQ(client().downloadsUnderWay(), 0);
    QTest::qWait(100);
    EXPECT_EQ(dialogsScript.messages().size(), 1u);
}

TEST_F(OnlineTest, ATooLargeVersionFileIsRefused) {
    // A valid version followed by kTextLimit spaces exceeds the limit. The whole file is refused:
    // no notice appears, and the command reports a connection error.
    server.set("/zenvo/version.txt", "9.9\n" + QByteArray(online::kTextLimit, ' '));
    open();
    EXPECT_FALSE(notice()->isVisibleTo(window.get()));
    run(entry::ComprobarActualizaciones);
    EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("Error de conexión")});
}
