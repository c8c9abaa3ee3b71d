#include "storage/file_io.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <new>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

#include "storage/binary.h"

namespace trondavel {

namespace {

FileAccess*& accessInUse() {
    static FileAccess* access = nullptr;
    return access;
}

QString megabytes(qint64 bytes) {
    if (bytes < (qint64(1) << 20)) return QStringLiteral("%1 bytes").arg(bytes);
    return QString::number(static_cast<double>(bytes) / (1024.0 * 1024.0), 'f', 1) + QStringLiteral(" MB");
}

// The read itself: `size` is what the device says it holds (-1 when unknown).
void readAllInto(QIODevice& device, ReadResult& r) {
    const qint64 limit = r.limit;
    QByteArray data;
    // One byte more than the limit shows a file that grew past it while being read.
    data.resize(std::min(limit, std::max<qint64>(r.size, 0)) + 1);
    qint64 got = 0;
    for (;;) {
        if (got == data.size()) {
            if (got > limit) {
                r.status = ReadStatus::TooLarge;
                r.size = std::max(r.size, got);
                return;
            }
            data.resize(std::min(limit + 1, std::max(got * 2, got + (qint64(64) << 10))));
        }
        const qint64 n = device.read(data.data() + got, data.size() - got);
        if (n < 0) {
            r.status = ReadStatus::ReadError;
            r.systemText = device.errorString();
            return;
        }
        if (n == 0) break;
        got += n;
    }
    data.truncate(got);
    r.data = std::move(data);
    r.size = got;
    r.status = ReadStatus::Ok;
}

// The whole save except the read-only check.
bool writeThroughTemporaryFile(const QString& path, const QByteArray& data, QString* why) {
    QSaveFile f(path);
    // No direct-write fallback: where no temporary file can be made, the old file is
    // kept rather than overwritten in place, where a kill or a full disk would cut it.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (why) *why = f.errorString();
        return false;
    }
    QString error;
    if (!fileAccess().writeAndSync(f, data, error)) {
        f.cancelWriting();
        if (why) *why = error;
        return false;
    }
    if (!f.commit()) {
        if (why) *why = f.errorString();
        return false;
    }
    return true;
}

}  // namespace

bool fileExists(const QString& path) {
    const QFileInfo info(path);
    return info.exists() && info.isFile();
}

// ------------------------------------------------------------ the way to the disk

std::unique_ptr<QIODevice> FileAccess::openForReading(const QString& path, QString& error) {
    auto f = std::make_unique<QFile>(path);
    if (!f->open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        error = f->errorString();
        return nullptr;
    }
    return f;
}

bool FileAccess::writeAndSync(QFileDevice& file, const QByteArray& data, QString& error) {
    errno = 0;
    if (file.write(data) != data.size() || !file.flush()) {
        // The system's own words ("No space left on device") say more than Qt's.
        const int cause = errno;
        error = cause != 0 ? qt_error_string(cause) : file.errorString();
        return false;
    }
#ifdef Q_OS_UNIX
    const int fd = file.handle();
    if (fd >= 0 && ::fsync(fd) != 0 && errno != EINVAL && errno != EROFS && errno != ENOTSUP) {
        error = qt_error_string(errno);
        return false;
    }
#endif
    return true;
}

FileAccess& fileAccess() {
    static FileAccess real;
    FileAccess* access = accessInUse();
    return access ? *access : real;
}

void setFileAccess(FileAccess* access) { accessInUse() = access; }

// ------------------------------------------------------------ reading

namespace {

// Opens the file and, unless it says it is larger than the limit, has `read` read
// it; the status of a missing, closed or too large file, or of memory running out,
// is set here.
ReadResult readOpened(const QString& path, qint64 limit, const std::function<void(QIODevice&, ReadResult&)>& read) {
    ReadResult r;
    r.limit = limit;
    if (!fileExists(path)) return r;
    try {
        QString error;
        const std::unique_ptr<QIODevice> device = fileAccess().openForReading(path, error);
        if (!device) {
            r.status = ReadStatus::CannotOpen;
            r.systemText = error;
            return r;
        }
        r.size = device->isSequential() ? -1 : device->size();
        if (r.size > limit) {
            r.status = ReadStatus::TooLarge;
            return r;
        }
        read(*device, r);
    } catch (const std::bad_alloc&) {
        r.status = ReadStatus::OutOfMemory;
    }
    return r;
}

// Reads the device a piece at a time into `decode`'s reader, then the rest that it
// leaves, so that a read error or a file grown past the limit is seen all the same.
void readThrough(QIODevice& device, ReadResult& r, const std::function<void(BinaryReader&)>& decode) {
    const qint64 limit = r.limit;
    qint64 got = 0;
    bool stopped = false;
    auto source = [&](char* to, qsizetype n) -> qsizetype {
        if (stopped) return 0;
        // One byte more than the limit shows a file that grew past it while being read.
        const qint64 k = device.read(to, std::min<qint64>(n, limit + 1 - got));
        if (k < 0) {
            r.status = ReadStatus::ReadError;
            r.systemText = device.errorString();
            stopped = true;
            return 0;
        }
        got += k;
        if (got > limit) {
            r.status = ReadStatus::TooLarge;
            r.size = std::max(r.size, got);
            stopped = true;
            return 0;
        }
        return static_cast<qsizetype>(k);
    };
    {
        BinaryReader reader(source, std::max<qint64>(r.size, 0));
        decode(reader);
    }
    char rest[16 << 10];
    while (source(rest, sizeof rest) > 0) {
    }
    if (!stopped) {
        r.status = ReadStatus::Ok;
        r.size = got;
    }
}

}  // namespace

ReadResult readFile(const QString& path, qint64 limit) {
    ReadResult r = readOpened(path, limit, readAllInto);
    if (!r.ok()) r.data = QByteArray();
    return r;
}

ReadResult readFileThrough(const QString& path, qint64 limit, const std::function<void(BinaryReader&)>& decode) {
    return readOpened(path, limit, [&](QIODevice& device, ReadResult& r) { readThrough(device, r, decode); });
}

QString readFailureReason(const ReadResult& r) {
    switch (r.status) {
        case ReadStatus::Ok:
            return QString();
        case ReadStatus::Missing:
            return QStringLiteral("El fichero no existe.");
        case ReadStatus::CannotOpen:
            return QStringLiteral("El sistema no permite abrirlo") +
                   (r.systemText.isEmpty() ? QString() : QStringLiteral(": ") + r.systemText) + QLatin1Char('.');
        case ReadStatus::ReadError:
            return QStringLiteral("Error de lectura") +
                   (r.systemText.isEmpty() ? QString() : QStringLiteral(": ") + r.systemText) + QLatin1Char('.');
        case ReadStatus::TooLarge:
            return QStringLiteral("Ocupa %1, y un fichero de este tipo no puede ocupar más de %2.")
                .arg(megabytes(r.size), megabytes(r.limit));
        case ReadStatus::OutOfMemory:
            return QStringLiteral("No hay memoria suficiente para leerlo.");
    }
    return QString();
}

std::optional<QByteArray> readWholeFile(const QString& path) {
    ReadResult r = readFile(path, kDefaultReadLimit);
    if (!r.ok()) return std::nullopt;
    return std::move(r.data);
}

// ------------------------------------------------------------ writing

bool saveWholeFile(const QString& path, const QByteArray& data) { return saveWholeFile(path, data, nullptr); }

bool saveWholeFile(const QString& path, const QByteArray& data, QString* why) {
    const QFileInfo info(path);
    // A file whose permissions carry no write bit for its owner is marked read-only:
    // it is refused even for a user (such as root) whom the system would let write it.
    if (info.exists() &&
        (!info.isFile() || !info.isWritable() || !(info.permissions() & QFileDevice::WriteOwner))) {
        if (why) *why = QStringLiteral("El fichero es de solo lectura.");
        return false;
    }
    return writeThroughTemporaryFile(path, data, why);
}

bool copyFileReplacing(const QString& from, const QString& to, qint64 limit) {
    const QFileInfo src(from);
    if (from.isEmpty() || to.isEmpty() || !src.isFile()) return false;
    const QFileInfo dst(to);
    if (dst.exists() && (!dst.isFile() || src.canonicalFilePath() == dst.canonicalFilePath())) return false;
    const ReadResult r = readFile(from, limit);
    if (!r.ok()) return false;
    return writeThroughTemporaryFile(to, r.data, nullptr);
}

// ------------------------------------------------------------ paths and names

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

QString storedForm(const QString& text) {
    QString out(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) out[i] = fromCp1252(toCp1252(text[i]));
    return out;
}

QString charactersFilesCannotStore(const QString& text) {
    QStringList seen;
    for (qsizetype i = 0; i < text.size(); ++i) {
        QString c(text[i]);
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) c += text[++i];
        if (storedForm(c) != c && !seen.contains(c)) seen << c;
    }
    return seen.join(QString());
}

namespace {

QString withoutTrailingSlash(QString p) {
    while (p.size() > 1 && p.endsWith(QLatin1Char('/'))) p.chop(1);
    return p;
}

// The one existing path whose parts read `stored` once stored; empty when none or
// more than one.
QString matchStoredParts(const QString& stored) {
    qsizetype lead = 0;
    while (lead < stored.size() && stored[lead] == QLatin1Char('/')) ++lead;
    QString built = stored.left(lead);
    const QStringList parts = stored.mid(lead).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        QString name = part;
        if (part.contains(QLatin1Char('?'))) {
            const QDir dir(built.isEmpty() ? QStringLiteral(".") : built);
            QStringList found;
            for (const QString& entry :
                 dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
                if (storedForm(entry) == part) found << entry;
            if (found.size() != 1) return QString();
            name = found.front();
        }
        built += name;
        if (i + 1 < parts.size()) built += QLatin1Char('/');
    }
    return QFileInfo::exists(built) ? built : QString();
}

}  // namespace

QString resolveStoredPath(const QString& stored, const QString& programFolder) {
    const QString p = normalizeStoredPath(stored);
    if (p.isEmpty() || !p.contains(QLatin1Char('?')) || QFileInfo::exists(p)) return stored;
    const bool trailing = p.endsWith(QLatin1Char('/'));
    const QString wanted = withoutTrailingSlash(p);
    // The folder the program runs in wins over any other folder of the same stored form.
    const QString program = withoutTrailingSlash(normalizeStoredPath(programFolder));
    QString found;
    if (!program.isEmpty() && storedForm(program) == wanted.left(program.size()) &&
        (wanted.size() == program.size() || wanted[program.size()] == QLatin1Char('/'))) {
        const QString inside = program + wanted.mid(program.size());
        found = QFileInfo::exists(inside) ? inside : matchStoredParts(inside);
        // A file inside it that is not there (a picture taken away) is still taken there.
        if (found.isEmpty() && !wanted.mid(program.size()).contains(QLatin1Char('?'))) found = inside;
    }
    if (found.isEmpty()) found = matchStoredParts(wanted);
    if (found.isEmpty()) return stored;
    return trailing ? found + QLatin1Char('/') : found;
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

int fileNameBytes(const QString& fileName) {
#ifdef Q_OS_WIN
    return static_cast<int>(fileName.size());
#else
    return static_cast<int>(QFile::encodeName(fileName).size());
#endif
}

QString athleteBaseName(const QString& athleteFileName) { return athleteFileName.left(athleteFileName.size() - 4); }

std::optional<QString> campaignFileName(const QString& athleteFileName, const QString& campaignName) {
    const QString base = athleteBaseName(athleteFileName);
    if (!isSafeFileNamePart(base) || !isSafeFileNamePart(campaignName)) return std::nullopt;
    return base + QLatin1Char(' ') + campaignName + QStringLiteral(".Cmp");
}

}  // namespace trondavel
