#include "storage/file_io.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace trondavel {

bool fileExists(const QString& path) {
    const QFileInfo info(path);
    return info.exists() && info.isFile();
}

std::optional<QByteArray> readWholeFile(const QString& path) {
    QFile f(path);
    if (!QFileInfo(path).isFile() || !f.open(QIODevice::ReadOnly)) return std::nullopt;
    return f.readAll();
}

bool saveWholeFile(const QString& path, const QByteArray& data) {
    const QFileInfo info(path);
    // A file whose permissions carry no write bit for its owner is marked read-only:
    // it is refused even for a user (such as root) whom the system would let write it.
    if (info.exists() &&
        (!info.isFile() || !info.isWritable() || !(info.permissions() & QFileDevice::WriteOwner)))
        return false;
    QSaveFile f(path);
    // A writable file in a folder where no new file may be made (a shared program
    // folder) is overwritten in place, as the program always did.
    f.setDirectWriteFallback(true);
    if (!f.open(QIODevice::WriteOnly)) return false;
    if (f.write(data) != data.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

QString normalizeStoredPath(const QString& path) {
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (p.contains(QLatin1String("//")) && !p.startsWith(QLatin1String("//"))) p.replace(QLatin1String("//"), QLatin1String("/"));
    return p;
}

QString joinPath(const QString& folder, const QString& name) {
    QString f = normalizeStoredPath(folder);
    if (f.isEmpty()) return name;
    if (!f.endsWith(QLatin1Char('/'))) f += QLatin1Char('/');
    return f + name;
}

bool isSafeFileNamePart(const QString& name) {
    const QString t = name.trimmed();
    if (t.isEmpty() || t == QLatin1String(".") || t == QLatin1String("..")) return false;
    for (QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\')) return false;
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || c.category() == QChar::Other_Control) return false;
    }
    return true;
}

QString athleteBaseName(const QString& athleteFileName) { return athleteFileName.left(athleteFileName.size() - 4); }

std::optional<QString> campaignFileName(const QString& athleteFileName, const QString& campaignName) {
    const QString base = athleteBaseName(athleteFileName);
    if (!isSafeFileNamePart(base) || !isSafeFileNamePart(campaignName)) return std::nullopt;
    return base + QLatin1Char(' ') + campaignName + QStringLiteral(".Cmp");
}

}  // namespace trondavel
