/*
 * Implements the network-free rules behind the program's online features. The server base comes
 * from the first line of a small file in the program folder and must be an absolute http or https
 * address; serverUrl builds each request address from it. Downloaded texts are reduced to their
 * first line, which then feeds the version comparison, the banner total and the link check.
 * BannerCycle keeps the banner number between ticks, and bannerPlacement fits a picture into the
 * banner band. The remaining functions only assemble user-facing texts.
 */
#include "shell/online_rules.h"

#include <QDate>
#include <QFile>
#include <QStringDecoder>
#include <algorithm>
#include <cmath>

#include "storage/binary.h"
#include "storage/file_io.h"
#include "units/number_text.h"

namespace trondavel::online {

namespace {

bool isWebAddress(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    // The scheme is compared case-insensitively, and an address carrying a user name or password
    // is refused.
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !url.host().isEmpty() && url.userInfo().isEmpty();
}

QUrl parseWebAddress(const QString& text) {
    // Strict parsing: a text with blanks or stray characters is no address.
    const QUrl url(text, QUrl::StrictMode);
    return isWebAddress(url) ? url : QUrl();
}

}  // namespace

// ------------------------------------------------------------ the server

ServerConfig parseServerConfig(const QByteArray& content) {
    const QString line = firstLine(content).trimmed();
    // An empty first line means no server rather than a wrong one, so an empty file gives
    // NotConfigured.
    if (line.isEmpty()) return {};
    const QUrl url = parseWebAddress(line);
    // The base may carry neither a query nor a fragment, because serverUrl only rewrites the path
    // and would keep them on every request.
    if (url.isEmpty() || url.hasQuery() || url.hasFragment()) return {ServerState::Invalid, QUrl()};
    return {ServerState::Ready, url};
}

ServerConfig readServerConfig(const QString& programFolder) {
    QFile file(joinPath(programFolder, serverFileName()));
    // A file that cannot be opened, including a missing one, counts as not configured.
    if (!file.open(QIODevice::ReadOnly)) return {};
    // Oversized files are refused before reading, and the read itself is also capped at the same
    // limit.
    if (file.size() > kTextLimit) return {ServerState::Invalid, QUrl()};
    return parseServerConfig(file.read(kTextLimit));
}

QUrl serverUrl(const QUrl& base, const QString& path) {
    QUrl url = base;
    QString prefix = base.path();
    while (prefix.endsWith(QLatin1Char('/'))) prefix.chop(1);
    url.setPath(prefix + path);
    return url;
}

QString bannerPicturePath(int number) { return QStringLiteral("/zenvo/banners/banner%1.jpg").arg(number); }
QString bannerLinkPath(int number) { return QStringLiteral("/zenvo/banners/link%1.txt").arg(number); }

// ------------------------------------------------------------ downloads

QString firstLine(const QByteArray& data) {
    qsizetype end = data.size();
    // With neither CR nor LF in the data, the whole buffer is the line.
    for (qsizetype i = 0; i < data.size(); ++i) {
        if (data[i] == '\r' || data[i] == '\n') {
            end = i;
            break;
        }
    }
    QByteArray line = data.left(end);
    if (line.startsWith("\xEF\xBB\xBF")) line.remove(0, 3);  // a byte-order mark of an editor
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(line);
    // Any invalid UTF-8 switches the whole line to byte-by-byte Western code page decoding, never
    // a mix of the two.
    if (utf8.hasError()) {
        text.clear();
        for (char c : line) text += fromCp1252(static_cast<std::uint8_t>(c));
    }
    // Dropped control and format characters include tabs, NULs and invisible marks.
    text.removeIf([](QChar c) { return c.category() == QChar::Other_Control || c.category() == QChar::Other_Format; });
    return text;
}

// ------------------------------------------------------------ versions

double versionValue(const QString& line) {
    const double v = readLeadingNumber(line);
    // A NaN or infinite reading becomes 0, so it never counts as newer than a positive current
    // version.
    return std::isfinite(v) ? v : 0.0;
}

bool isNewerVersion(const QString& line, float current) {
    // Narrowing to float first makes "2.3" equal to a stored 2.3f; compared as double, 2.3 is
    // above the float's value (about 2.2999999523) and would wrongly count as newer.
    return static_cast<float>(versionValue(line)) > current;
}

QString currentVersionText(float current) { return singleText(current); }

QString updateNoticeText(const QString& versionLine, float current) {
    return QStringLiteral("!EXISTE UNA NUEVA VERSIÓN DEL PROGRAMA¡. Puede proceder a su actualización.  ") +
           QStringLiteral("Versión de su equipo = ") + currentVersionText(current) + QStringLiteral("  Nueva versión= ") +
           versionLine +
           QStringLiteral(". Para actualizar Ir al menú -Ayuda - Actualizar ahora- o desde la página web del programa.");
}

QString connectionErrorText() { return QStringLiteral("Error de conexión"); }
QString noUpdatesText() { return QStringLiteral("No existen actualizaciones en este momento"); }
QString alreadyUpToDateQuestion() {
    return QStringLiteral("El programa se encuentra actualizado a la última versión. ") +
           QStringLiteral(" ¿Desea actualizar de todas maneras?");
}
QString closeBeforeUpdateQuestion() {
    return QStringLiteral("Atención! Se cerrará el programa antes de proceder a la actualización. ") +
           QStringLiteral(" ¿Esta seguro de cerrar el programa?");
}
QString closeBeforeUpdateLinkQuestion() {
    return QStringLiteral("Atención! Se cerrará el programa antes de proceder a la actualización ") +
           QStringLiteral(" ¿Esta seguro?");
}
QString updateTitle() { return QStringLiteral("¡Aviso de Brindalux!"); }

QString noServerText(const QString& programFolder) {
    return QStringLiteral("No hay ningún servidor configurado, así que el programa no se conecta a internet.\n"
                          "Para usar este servicio escriba la dirección del servidor (http:// o https://) en la "
                          "primera línea del fichero ") +
           serverFileName() + QStringLiteral(" de la carpeta del programa:\n") + programFolder;
}

QString invalidServerText(const QString& programFolder) {
    return QStringLiteral("La dirección del servidor del fichero ") + serverFileName() +
           QStringLiteral(" no es válida: debe ser una dirección completa que empiece por http:// o https://, "
                          "sin usuario ni contraseña.\nEl fichero está en la carpeta del programa:\n") +
           programFolder;
}

UpdaterTexts updaterTexts(const QString& versionLine, float current) {
    UpdaterTexts t;
    t.caption = QStringLiteral("Actualizador");
    t.heading = QStringLiteral("Existen nuevas actualizaciones del programa");
    t.installed = QStringLiteral("Versión actual instalada: ") + currentVersionText(current);
    t.newest = QStringLiteral("Versión ma reciente a actualizar: ") + versionLine;
    t.instruction = QStringLiteral(
        "Para actualizar ir a la web del programa, bajar y ejecutar el fichero de actualización. Posteriormente "
        "cerrar el programa antes de ejecutar el fichero de actualización.");
    t.webLabel = QStringLiteral("Página Web: ");
    t.downloadLabel = QStringLiteral("Web descarga: ");
    t.directLine = QStringLiteral("Para bajar el fichero de actualización directamente pinche el siguiente enlace.");
    t.updateLabel = QStringLiteral("Enlace actualización: ");
    return t;
}

// ------------------------------------------------------------ links and banners

std::optional<QUrl> openableLink(const QString& line) {
    // Trimming before the strict parse tolerates surrounding blanks but not blanks inside the
    // address.
    const QUrl url = parseWebAddress(line.trimmed());
    if (url.isEmpty()) return std::nullopt;
    return url;
}

int bannerTotal(const QString& line) {
    const QString t = line.trimmed();
    bool ok = false;
    const int total = t.toInt(&ok);
    // E.g. " 7 " gives 7, while "21", "0" or "abc" give 0.
    return ok && total >= 1 && total <= kBannerCount ? total : 0;
}

int BannerCycle::tick() {
    // number_ starts at 0, so the first tick yields banner 1. Without a total it climbs to 21 and
    // stays there, and from then on every tick returns 0. With total 3 the sequence is 1, 2, 3, 1;
    // a total set later sends a number already past it back to 1.
    if (number_ <= kBannerCount) ++number_;  // past the last banner the number stays
    if (total_ > 0 && number_ > total_) number_ = 1;
    return number_ <= kBannerCount ? number_ : 0;
}

TwipsRect bannerPlacement(double widthTwips, double heightTwips, double surfaceBottom) {
    constexpr double kBandWidth = 12000, kBandHeight = 2300, kBandTop = 6700;
    double w = std::max(0.0, widthTwips), h = std::max(0.0, heightTwips);
    // The usable height is the band's, cut short when the surface ends inside the band;
    // surfaceBottom 8000 leaves 1300.
    const double room = surfaceBottom > kBandTop ? std::min(kBandHeight, surfaceBottom - kBandTop) : kBandHeight;
    if (w > kBandWidth || h > room) {
        // One scale for both sides keeps the proportions: 24000 by 1150 twips scales by 0.5 to
        // 12000 by 575.
        const double scale = std::min(kBandWidth / w, room / h);
        w *= scale;
        h *= scale;
    }
    double top = (kBandHeight - h) / 2 + kBandTop;
    // If centring pushes the picture past the surface, it moves up to end there, but never above
    // the band's top.
    if (surfaceBottom > kBandTop && top + h > surfaceBottom) top = std::max(kBandTop, surfaceBottom - h);
    return {(kBandWidth - w) / 2, top, w, h};
}

// An invalid date is never a contact day.
bool isMonthlyContactDay(const QDate& date) { return date.isValid() && date.day() == 15; }

}  // namespace trondavel::online
