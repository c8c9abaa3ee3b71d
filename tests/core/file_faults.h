#pragma once
// Ways to make the file layer meet the failures of a real disk without having one:
// a FileAccess that fails reads and writes of chosen files, and a guard that lets
// folder and file permissions bind also when the tests run as root.
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QHash>
#include <QIODevice>

#include <sys/fsuid.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "storage/file_io.h"

namespace fx {

enum class Fault {
    ReadError,    // the read fails part way, as on a bad sector
    ClaimsSize,   // the file says it holds `claimedSize` bytes
    NoMemory,     // memory runs out while the content is read
    CannotOpen,   // the system refuses to open it
    WriteFails,   // the disk is full half way through a save
    SyncFails,    // everything is written, but bringing it onto the disk fails
};

// A device over a few bytes that fails the way it is told.
class FaultyDevice : public QIODevice {
public:
    FaultyDevice(Fault fault, QByteArray content, qint64 claimedSize, int* reads)
        : reads_(reads), fault_(fault), content_(std::move(content)), claimed_(claimedSize) {
        QIODevice::open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return false; }
    qint64 size() const override { return claimed_ >= 0 ? claimed_ : content_.size(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        ++*reads_;
        if (fault_ == Fault::NoMemory) throw std::bad_alloc();
        const qint64 left = content_.size() - given_;
        if (left <= 0) {
            if (fault_ == Fault::ReadError) {
                setErrorString(QStringLiteral("Error de entrada/salida"));
                return -1;
            }
            return 0;
        }
        // Hands out the bytes in small pieces, as a real read may.
        const qint64 n = std::min<qint64>({maxSize, left, 7});
        std::memcpy(data, content_.constData() + given_, static_cast<std::size_t>(n));
        given_ += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    int* reads_;
    Fault fault_;
    QByteArray content_;
    qint64 claimed_;
    qint64 given_ = 0;
};

// Fails the reads and writes of the files named in `faults` (by file name); every
// other file goes to the disk as usual. Put in place for a scope with UseFileAccess.
class FaultyFileAccess : public trondavel::FileAccess {
public:
    struct Plan {
        Fault fault;
        qint64 claimedSize = -1;
    };
    QHash<QString, Plan> faults;
    // The first bytes a failing read hands out before it fails.
    QByteArray partialContent = QByteArray(100, 'x');
    // Reads asked of the failing devices.
    int reads = 0;

    std::unique_ptr<QIODevice> openForReading(const QString& path, QString& error) override {
        const auto it = faults.constFind(QFileInfo(path).fileName());
        if (it == faults.constEnd() || it->fault == Fault::WriteFails || it->fault == Fault::SyncFails)
            return FileAccess::openForReading(path, error);
        if (it->fault == Fault::CannotOpen) {
            error = QStringLiteral("Permiso denegado");
            return nullptr;
        }
        return std::make_unique<FaultyDevice>(it->fault, partialContent, it->claimedSize, &reads);
    }
    bool writeAndSync(QFileDevice& file, const QByteArray& data, QString& error) override {
        const auto it = faults.constFind(QFileInfo(file.fileName()).fileName());
        if (it == faults.constEnd() || (it->fault != Fault::WriteFails && it->fault != Fault::SyncFails))
            return FileAccess::writeAndSync(file, data, error);
        if (it->fault == Fault::WriteFails) {
            file.write(data.left(data.size() / 2));
            file.flush();
            error = QStringLiteral("No queda espacio en el dispositivo");
            return false;
        }
        file.write(data);
        file.flush();
        error = QStringLiteral("Error de entrada/salida");
        return false;
    }
};

struct UseFileAccess {
    explicit UseFileAccess(trondavel::FileAccess* access) { trondavel::setFileAccess(access); }
    ~UseFileAccess() { trondavel::setFileAccess(nullptr); }
    UseFileAccess(const UseFileAccess&) = delete;
    UseFileAccess& operator=(const UseFileAccess&) = delete;
};

// File operations of this thread run as the user "nobody" while the guard lives
// when the tests run as root, so that a folder without write permission refuses new
// files as it does for an ordinary user. Files and folders that the operations must
// reach have to be open to others (see openToOthers).
class AsOrdinaryUser {
public:
    AsOrdinaryUser() {
        if (::geteuid() != 0) return;
        ::setfsgid(65534);
        ::setfsuid(65534);
        active_ = true;
    }
    ~AsOrdinaryUser() {
        if (!active_) return;
        ::setfsuid(0);
        ::setfsgid(0);
    }
    AsOrdinaryUser(const AsOrdinaryUser&) = delete;
    AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;

private:
    bool active_ = false;
};

// Lets everybody read and write the file, or read, write and enter the folder.
inline bool openToOthers(const QString& path) {
    auto all = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::WriteGroup |
               QFileDevice::ReadOther | QFileDevice::WriteOther;
    if (QFileInfo(path).isDir()) all |= QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    return QFile::setPermissions(path, all);
}
// A folder where files can be read and written but no file can be made or renamed.
inline bool closeFolder(const QString& path) {
    return QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                           QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther);
}

}  // namespace fx
