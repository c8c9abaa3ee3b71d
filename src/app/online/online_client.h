#pragma once
// The program's one way to the server named in "servidor.txt": small downloads
// held in memory (never written to disk, never run), each limited in size and
// time, answered later on the event loop so that no window ever waits for the
// network. Also opens web pages in the user's browser.
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <functional>

#include "shell/online_rules.h"

class QNetworkAccessManager;
class QNetworkReply;

namespace trondavel {

class OnlineClient : public QObject {
    Q_OBJECT
public:
    struct Result {
        bool ok = false;  // a complete answer of status 2xx within the limits
        QByteArray data;
    };
    using Done = std::function<void(const Result&)>;

    // The process-wide client (owned by the application object).
    static OnlineClient& instance();

    // The server of the program folder's "servidor.txt", read now.
    online::ServerConfig server() const;

    // Starts the download of a server path and returns at once. `done` runs later,
    // on the event loop, unless `context` has been destroyed by then or the
    // download was cancelled by cancelAll(). Returns false, and never calls `done`,
    // when no valid server is configured: then nothing is sent.
    bool fetch(const QString& path, qint64 sizeLimit, int timeoutMs, QObject* context, Done done);
    // Ends every download under way without calling its `done` (the program ends).
    void cancelAll();
    int downloadsUnderWay() const;

    // The newest version line read from the server; empty until one was read.
    QString versionLine;
    // A command's version check is under way (the menu commands ask one at a time).
    bool commandUnderWay = false;

    // Opens an address in the user's browser (only http and https addresses).
    bool openInBrowser(const QUrl& url);
    // The server's address of a path, or an empty address without a server.
    QUrl addressOf(const QString& path) const;
    // Whether the system reports a network connection; when it cannot tell, true.
    bool networkAlive() const;

    // What the platform does; tests replace these.
    std::function<bool(const QUrl&)> browser;
    std::function<bool()> networkCheck;
    // When above 0, no download waits longer than this (tests of a silent server).
    int waitLimitMs = 0;

    // Back to the state of a new program (tests).
    void reset();

private:
    explicit OnlineClient(QObject* parent);
    void finish(QNetworkReply* reply);

    QNetworkAccessManager* manager_ = nullptr;
    QList<QPointer<QNetworkReply>> replies_;
};

}  // namespace trondavel
