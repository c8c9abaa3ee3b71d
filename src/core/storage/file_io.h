#pragma once
// Reading and writing whole files, and building file paths from the names a user types.
#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QFileDevice;
class QIODevice;

namespace trondavel {

class BinaryReader;

// True when the path names an existing regular file.
bool fileExists(const QString& path);

// ------------------------------------------------------------ reading

enum class ReadStatus {
    Ok,
    Missing,      // no file of that name
    CannotOpen,   // there, but the system refuses to open it
    ReadError,    // opened, but reading failed part way
    TooLarge,     // larger than any file of its kind; not read
    OutOfMemory,  // no memory for its content
};

struct ReadResult {
    ReadStatus status = ReadStatus::Missing;
    QByteArray data;     // the whole content when Ok, else empty
    qint64 size = -1;    // the size found on disk, when known
    qint64 limit = 0;    // the limit it was read with
    QString systemText;  // the system's words for a failure, when it gave any
    bool ok() const { return status == ReadStatus::Ok; }
};

// The whole content of a file of at most `limit` bytes. A file that is larger is
// not read at all; a read that fails part way gives no data, never what was read.
ReadResult readFile(const QString& path, qint64 limit);
// The same read, a piece at a time, straight into `decode`'s reader: the content is
// never all in memory besides what is made of it. The status is readFile's (what
// the decoder leaves unread is still read, for its errors); `data` stays empty.
// Unless the result is Ok, whatever `decode` made must be dropped.
ReadResult readFileThrough(const QString& path, qint64 limit, const std::function<void(BinaryReader&)>& decode);
// The reason of a failed read, in Spanish, for a message box or the command line.
QString readFailureReason(const ReadResult& result);

// Largest file readWholeFile reads.
inline constexpr qint64 kDefaultReadLimit = qint64(64) << 20;
// Whole content of a file; nullopt when it is missing, cannot be read completely or
// is larger than kDefaultReadLimit.
std::optional<QByteArray> readWholeFile(const QString& path);

// ------------------------------------------------------------ writing

// Writes through a temporary file in the same folder that is renamed over the old
// one, so the old file survives any failure (a kill, a full disk, a failed flush).
// A file marked read-only is refused, and so is a folder where no new file may be
// made: there the old file is kept as it is rather than overwritten in place.
bool saveWholeFile(const QString& path, const QByteArray& data);
// The same; `why` gets the system's words for a failure.
bool saveWholeFile(const QString& path, const QByteArray& data, QString* why);

// Copies a file over any file of the target name through a temporary file, so that
// a failed copy leaves the old target as it was. Never copies a file onto itself.
bool copyFileReplacing(const QString& from, const QString& to, qint64 limit = kDefaultReadLimit);

// ------------------------------------------------------------ the way to the disk

// What the file layer does with the disk. Tests put another in its place to make
// reads and writes fail as a damaged disk, a full disk or a lack of memory would.
class FileAccess {
public:
    virtual ~FileAccess() = default;
    // An existing file opened for reading; null with `error` set when it cannot be.
    virtual std::unique_ptr<QIODevice> openForReading(const QString& path, QString& error);
    // Writes all of `data` to the temporary file of a save and brings it onto the
    // disk (flush and sync) before the save replaces the old file.
    virtual bool writeAndSync(QFileDevice& file, const QByteArray& data, QString& error);
};
// The access in use.
FileAccess& fileAccess();
// Puts `access` in place of the real one; nullptr puts the real one back.
void setFileAccess(FileAccess* access);

// ------------------------------------------------------------ paths and names

// Folder and file name joined with one '/'; backslashes of paths kept from older
// installations become '/'.
QString joinPath(const QString& folder, const QString& name);
// Paths stored by older installations use backslashes; this gives the local form.
QString normalizeStoredPath(const QString& path);

// Texts in the files are stored one Windows-1252 code per character; a character
// the code page lacks comes back as '?'. The text as it comes back from a file:
QString storedForm(const QString& text);
// The characters of a text that the files cannot store (each once, in order).
QString charactersFilesCannotStore(const QString& text);

// A path read back from the settings file where the folders it names were stored
// with characters the code page lacks. Gives `programFolder` when the stored path is
// its stored form, else the one existing path whose folders match the stored path
// with each '?' standing for the character that was lost. A path that exists as
// stored, or that cannot be told, is returned unchanged.
QString resolveStoredPath(const QString& stored, const QString& programFolder);

// A name that can become part of a file name in a folder without leaving it:
// not empty after trimming, not "." or "..", no path separator, no control character.
bool isSafeFileNamePart(const QString& name);

// The longest file name the program makes: the file systems allow 255 bytes, and a
// save first writes a temporary file named after the file plus 7 characters.
inline constexpr int kMaxFileNameBytes = 255 - 7;
// Length of a file name as the file system counts it.
int fileNameBytes(const QString& fileName);

// The athlete file name without its last four characters ("Atleta.Prg" -> "Atleta").
QString athleteBaseName(const QString& athleteFileName);
// "<base> <campaign>.Cmp", or nullopt when either name could leave the data folder.
std::optional<QString> campaignFileName(const QString& athleteFileName, const QString& campaignName);

}  // namespace trondavel
