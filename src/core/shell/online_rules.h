#pragma once
// Rules of the online services that need no network: where the server is, the
// paths on it, how much may be downloaded, the version comparison and the update
// texts, which downloaded link texts may be opened, the banner cycle and where a
// banner goes on the main window.
#include <QByteArray>
#include <QDate>
#include <QString>
#include <QUrl>
#include <optional>

#include "model/model.h"

namespace trondavel::online {

// ------------------------------------------------------------ the server

// The file of the program folder whose first line is the server's base address
// ("https://servidor.example/" or "http://127.0.0.1:8080"). Shipped empty: no
// address, no request.
inline QString serverFileName() { return QStringLiteral("servidor.txt"); }

enum class ServerState { NotConfigured, Invalid, Ready };
struct ServerConfig {
    ServerState state = ServerState::NotConfigured;
    QUrl base;  // only when Ready
};
// From the content of "servidor.txt": the first line, trimmed. Empty (or a missing
// file) is NotConfigured; anything but an absolute http or https address with a
// host, and no user name or password, is Invalid.
ServerConfig parseServerConfig(const QByteArray& content);
// Reads "servidor.txt" of the program folder (a file larger than a few kilobytes
// is Invalid).
ServerConfig readServerConfig(const QString& programFolder);
// The address of a path of the server ("/zenvo/version.txt") under the base.
QUrl serverUrl(const QUrl& base, const QString& path);

// Paths on the server.
inline QString versionPath() { return QStringLiteral("/zenvo/version.txt"); }
inline QString bannerTotalPath() { return QStringLiteral("/zenvo/banners/totallink.txt"); }
inline QString programPagePath() { return QStringLiteral("/zenvo/zenvo.php"); }
inline QString downloadPagePath() { return QStringLiteral("/zenvo/descargas.html"); }
inline QString updateFilePath() { return QStringLiteral("/zenvo/descargas/actualizacion.exe"); }
inline QString updateNowPath() { return QStringLiteral("/descarga/BrindaluxActualizacion.exe"); }
inline QString onlineHelpPath() { return QStringLiteral("/ayuda/ayuda.html"); }
constexpr int kBannerCount = 20;
// Banner n (1..20): "/zenvo/banners/banner<n>.jpg" and "/zenvo/banners/link<n>.txt".
QString bannerPicturePath(int number);
QString bannerLinkPath(int number);

// ------------------------------------------------------------ downloads

// Largest download accepted: the one-line texts and the banner pictures.
constexpr qint64 kTextLimit = 4 * 1024;
constexpr qint64 kPictureLimit = 1024 * 1024;
// No download waits longer than this for its whole answer.
constexpr int kTextTimeoutMs = 15000;
// A banner answers within its own tick, so that one request at most is under way.
constexpr int kBannerTimeoutMs = 8000;
constexpr int kBannerIntervalMs = 10000;

// The first line of a downloaded text (up to the first CR or LF), read as UTF-8
// when it is valid UTF-8 and as the Western code page otherwise; control
// characters are dropped.
QString firstLine(const QByteArray& data);

// ------------------------------------------------------------ versions

// The numeric value of a version line: its leading number ("2.31" is 2.31); a
// line that is not a number reads 0.
double versionValue(const QString& line);
// True when the line names a version above the program's (compared in single
// precision, as the program's own version is held).
bool isNewerVersion(const QString& line, float current = kFormatVersion);
// The program's own version as text ("2.3").
QString currentVersionText(float current = kFormatVersion);
// The main window's update notice for a newer version line.
QString updateNoticeText(const QString& versionLine, float current = kFormatVersion);

// Texts of the version check, the update commands and the missing server.
QString connectionErrorText();          // "Error de conexión"
QString noUpdatesText();                // "No existen actualizaciones en este momento"
QString alreadyUpToDateQuestion();      // "El programa se encuentra actualizado ..."
QString closeBeforeUpdateQuestion();    // "Atención! Se cerrará el programa ... ¿Esta seguro de cerrar el programa?"
QString closeBeforeUpdateLinkQuestion();  // the updater window's update link
QString updateTitle();                  // "¡Aviso de Brindalux!"
QString noServerText(const QString& programFolder);
QString invalidServerText(const QString& programFolder);

// The texts of the updater window.
struct UpdaterTexts {
    QString caption;
    QString heading;
    QString installed;  // "Versión actual instalada: 2.3"
    QString newest;     // "Versión ma reciente a actualizar: <line>"
    QString instruction;
    QString webLabel, downloadLabel, directLine, updateLabel;
};
UpdaterTexts updaterTexts(const QString& versionLine, float current = kFormatVersion);

// ------------------------------------------------------------ links and banners

// The address a downloaded link text may open: an absolute http or https address
// with a host; anything else (file:, javascript:, a relative path, a program)
// gives nothing.
std::optional<QUrl> openableLink(const QString& line);

// The number of banners in the cycle, from the first line of "totallink.txt":
// 1..20; anything else (not a number, 0, negative) gives 0, no restart.
int bannerTotal(const QString& line);

// The banner number of the main window: one step per banner tick. Banners 1 to 20
// are fetched once each; with a total the number goes back to 1 once it passes
// the total, so the cycle starts again.
class BannerCycle {
public:
    // Adds one tick; returns the banner to fetch now (1..20), or 0 when none.
    int tick();
    void setTotal(int total) { total_ = total; }
    int number() const { return number_; }
    int total() const { return total_; }

private:
    int number_ = 0;
    int total_ = 0;
};

// Where a banner picture goes on the main window, in twips: centred in the band
// 12000 twips wide from the left and 2300 twips high from 6700 down.
struct TwipsRect {
    double left = 0, top = 0, width = 0, height = 0;
};
// The picture of the given size in twips; a picture larger than the band is
// scaled down to fit it, keeping its proportions. The band reaches below the
// window's surface: when `surfaceBottom` (twips) is given, a picture that would
// be cut there moves up to end at it (not above the band's top, shrinking when it
// must), so the whole banner is seen.
TwipsRect bannerPlacement(double widthTwips, double heightTwips, double surfaceBottom = 0);

// The month's contact with the server happens on the 15th.
bool isMonthlyContactDay(const QDate& date);

}  // namespace trondavel::online
