// The online services' rules: the server address, version comparison and texts,
// the links that may be opened, the banner cycle and placement.
#include <gtest/gtest.h>

#include <QDate>

#include "fixtures.h"
#include "shell/online_rules.h"

using namespace trondavel;
using namespace trondavel::online;

TEST(OnlineServer, OnlyAnHttpOrHttpsAddressWithAHostIsUsed) {
    const struct {
        const char* content;
        ServerState state;
        const char* base;
    } cases[] = {
        {"", ServerState::NotConfigured, ""},
        {"   \r\nhttp://ignored.example/", ServerState::NotConfigured, ""},  // only the first line counts
        {"http://127.0.0.1:8080", ServerState::Ready, "http://127.0.0.1:8080"},
        {"https://servidor.example/trondavel/\r\n# comentario", ServerState::Ready,
         "https://servidor.example/trondavel/"},
        {"\xEF\xBB\xBF  HTTPS://Servidor.example  ", ServerState::Ready, "https://servidor.example"},
        {"ftp://servidor.example/", ServerState::Invalid, ""},
        {"file:///etc/passwd", ServerState::Invalid, ""},
        {"servidor.example", ServerState::Invalid, ""},
        {"http://", ServerState::Invalid, ""},
        {"http://usuario:clave@servidor.example/", ServerState::Invalid, ""},
        {"http://servidor.example/?x=1", ServerState::Invalid, ""},
        {"http://servidor example/", ServerState::Invalid, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        const ServerConfig config = parseServerConfig(QByteArray(c.content));
        EXPECT_EQ(config.state, c.state);
        EXPECT_EQ(config.base.toString(), QString::fromUtf8(c.base));
    }
}

TEST(OnlineServer, ReadFromTheProgramFolderAndMissingMeansNotConfigured) {
    fx::TempStores t;
    EXPECT_EQ(readServerConfig(t.programFolder).state, ServerState::NotConfigured);
    ASSERT_TRUE(fx::writeFile(t.programFile(QStringLiteral("servidor.txt")), QByteArray("http://127.0.0.1:9/\n")));
    const ServerConfig config = readServerConfig(t.programFolder);
    EXPECT_EQ(config.state, ServerState::Ready);
    EXPECT_EQ(serverUrl(config.base, versionPath()).toString(), QStringLiteral("http://127.0.0.1:9/zenvo/version.txt"));
    // A huge file is no address, whatever its first line says.
    ASSERT_TRUE(fx::writeFile(t.programFile(QStringLiteral("servidor.txt")),
                              QByteArray("http://127.0.0.1:9/\n") + QByteArray(10000, 'x')));
    EXPECT_EQ(readServerConfig(t.programFolder).state, ServerState::Invalid);
}

TEST(OnlineServer, PathsGoUnderTheBaseWhateverItsTrailingSlash) {
    for (const char* base : {"https://s.example/prog", "https://s.example/prog/", "https://s.example/prog//"}) {
        EXPECT_EQ(serverUrl(QUrl(QString::fromUtf8(base)), bannerPicturePath(7)).toString(),
                  QStringLiteral("https://s.example/prog/zenvo/banners/banner7.jpg"));
    }
    EXPECT_EQ(serverUrl(QUrl(QStringLiteral("http://s.example")), bannerLinkPath(20)).toString(),
              QStringLiteral("http://s.example/zenvo/banners/link20.txt"));
    EXPECT_EQ(serverUrl(QUrl(QStringLiteral("http://s.example:81")), updateNowPath()).toString(),
              QStringLiteral("http://s.example:81/descarga/BrindaluxActualizacion.exe"));
}

TEST(OnlineVersion, OnlyALargerNumberAnnouncesAnUpdate) {
    const struct {
        const char* line;
        bool newer;
    } cases[] = {
        {"2.3", false},     {"2.31", true},   {"2.30", false}, {"2.4", true},     {"10", true},
        {"2.2", false},     {"  2.5 ", true}, {"2.5 beta", true}, {"versión 3", false}, {"", false},
        {"2,9", false},  // the comma is no decimal separator here: reads 2
        {"-3", false},      {"1e9", true},    {"nan", false},
    };
    for (const auto& c : cases) EXPECT_EQ(isNewerVersion(QString::fromUtf8(c.line)), c.newer) << c.line;
    EXPECT_EQ(versionValue(QStringLiteral("abc")), 0.0);
}

TEST(OnlineVersion, NoticeAndUpdaterTexts) {
    EXPECT_EQ(updateNoticeText(QStringLiteral("2.31")),
              QStringLiteral("!EXISTE UNA NUEVA VERSIÓN DEL PROGRAMA¡. Puede proceder a su actualización.  Versión "
                             "de su equipo = 2.3  Nueva versión= 2.31. Para actualizar Ir al menú -Ayuda - Actualizar "
                             "ahora- o desde la página web del programa."));
    const UpdaterTexts t = updaterTexts(QStringLiteral("2.4"));
    EXPECT_EQ(t.installed, QStringLiteral("Versión actual instalada: 2.3"));
    EXPECT_EQ(t.newest, QStringLiteral("Versión ma reciente a actualizar: 2.4"));
    EXPECT_EQ(closeBeforeUpdateQuestion(),
              QStringLiteral("Atención! Se cerrará el programa antes de proceder a la actualización.  ¿Esta seguro de "
                             "cerrar el programa?"));
}

TEST(OnlineDownloads, FirstLineStopsAtTheLineEndAndDropsControlCharacters) {
    EXPECT_EQ(firstLine(QByteArray("2.31\r\n2.5\n")), QStringLiteral("2.31"));
    EXPECT_EQ(firstLine(QByteArray("2.31")), QStringLiteral("2.31"));
    EXPECT_EQ(firstLine(QByteArray("\n2.31")), QString());
    EXPECT_EQ(firstLine(QByteArray("a\tb\x01" "c")), QStringLiteral("abc"));
    EXPECT_EQ(firstLine(QByteArray("versi\xC3\xB3n")), QStringLiteral("versión"));  // UTF-8
    EXPECT_EQ(firstLine(QByteArray("versi\xF3n \x80")), QStringLiteral("versión €"));  // Western code page
}

TEST(OnlineLinks, OnlyWebAddressesAreOpened) {
    const struct {
        const char* line;
        const char* opened;  // nullptr: nothing is opened
    } cases[] = {
        {"http://tienda.example/zapatillas", "http://tienda.example/zapatillas"},
        {" https://tienda.example/a?b=c#d ", "https://tienda.example/a?b=c#d"},
        {"file:///C:/Windows/system32/calc.exe", nullptr},
        {"file:///home/usuario/.bashrc", nullptr},
        {"javascript:alert(1)", nullptr},
        {"C:\\Programa\\instalar.exe", nullptr},
        {"/zenvo/zenvo.php", nullptr},
        {"mailto:ventas@tienda.example", nullptr},
        {"smb://equipo/recurso", nullptr},
        {"http:///sin-servidor", nullptr},
        {"https://usuario:clave@tienda.example/", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const auto url = openableLink(QString::fromUtf8(c.line));
        if (c.opened) {
            ASSERT_TRUE(url.has_value());
            EXPECT_EQ(url->toString(), QString::fromUtf8(c.opened));
        } else {
            EXPECT_FALSE(url.has_value());
        }
    }
}

TEST(OnlineBanner, WithoutATotalEachBannerIsFetchedOnceAndThenNothing) {
    BannerCycle cycle;
    for (int n = 1; n <= kBannerCount; ++n) EXPECT_EQ(cycle.tick(), n);
    // After 200 seconds the banner no longer changes, however long the program runs.
    for (int i = 0; i < 100000; ++i) ASSERT_EQ(cycle.tick(), 0);
    EXPECT_EQ(cycle.number(), kBannerCount + 1);
}

TEST(OnlineBanner, ATotalRestartsTheCycleOnceItIsPassed) {
    BannerCycle cycle;
    cycle.setTotal(3);
    std::vector<int> fetched;
    for (int i = 0; i < 7; ++i) fetched.push_back(cycle.tick());
    EXPECT_EQ(fetched, (std::vector<int>{1, 2, 3, 1, 2, 3, 1}));
    // A total that arrives after the cycle ran out starts it again.
    BannerCycle late;
    for (int i = 0; i < 25; ++i) late.tick();
    late.setTotal(kBannerCount);
    EXPECT_EQ(late.tick(), 1);
}

TEST(OnlineBanner, TotalComesFromTheFirstLineAndMustBeABannerCount) {
    const std::pair<const char*, int> cases[] = {{"5", 5}, {" 20 ", 20}, {"1", 1}, {"0", 0}, {"21", 0},
                                                 {"-2", 0}, {"cinco", 0}, {"", 0}, {"3.5", 0}};
    for (auto [line, total] : cases) EXPECT_EQ(bannerTotal(QString::fromUtf8(line)), total) << line;
}

TEST(OnlineBanner, PlacementCentresThePictureInItsBand) {
    const TwipsRect r = bannerPlacement(6000, 900);
    EXPECT_DOUBLE_EQ(r.left, 3000);
    EXPECT_DOUBLE_EQ(r.top, 700 + 6700);
    EXPECT_DOUBLE_EQ(r.width, 6000);
    EXPECT_DOUBLE_EQ(r.height, 900);
    // A picture too large for the band shrinks into it, keeping its shape.
    const TwipsRect big = bannerPlacement(24000, 2300);
    EXPECT_DOUBLE_EQ(big.width, 12000);
    EXPECT_DOUBLE_EQ(big.height, 1150);
    EXPECT_DOUBLE_EQ(big.left, 0);
    EXPECT_DOUBLE_EQ(big.top, 575 + 6700);
    // The band reaches below the window: a picture that would be cut moves up...
    const TwipsRect cut = bannerPlacement(7020, 900, 7980);
    EXPECT_DOUBLE_EQ(cut.top, 7980 - 900);
    EXPECT_DOUBLE_EQ(cut.height, 900);
    EXPECT_DOUBLE_EQ(cut.left, 2490);
    // ...one that fits stays where the band puts it...
    EXPECT_DOUBLE_EQ(bannerPlacement(6000, 200, 7980).top, 1050 + 6700);
    // ...and one taller than the room left shrinks into it.
    const TwipsRect tall = bannerPlacement(3000, 2000, 7700);
    EXPECT_DOUBLE_EQ(tall.top, 6700);
    EXPECT_DOUBLE_EQ(tall.height, 1000);
    EXPECT_DOUBLE_EQ(tall.width, 1500);
}

TEST(OnlineContact, OnTheFifteenthOnly) {
    EXPECT_TRUE(isMonthlyContactDay(QDate(2026, 3, 15)));
    EXPECT_FALSE(isMonthlyContactDay(QDate(2026, 3, 14)));
    EXPECT_FALSE(isMonthlyContactDay(QDate()));
}
