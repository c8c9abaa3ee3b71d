/*
 * Wraps one QNetworkAccessManager for in-memory downloads from the configured server. fetch()
 * builds an uncached GET and shares one Download record among a deadline timer and three reply
 * handlers. Those handlers enforce the size limit and, on finished, hand a Result to the caller's
 * callback. replies_ tracks the replies started so cancelAll() can mark and abort them. reset()
 * restores the default browser and network hooks.
 */
#include "online/online_client.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "shell/app_context.h"

namespace trondavel {

namespace {

// Held by shared_ptr so the record lives as long as the handlers that capture it.
struct Download {
    qint64 limit = 0;
    QByteArray data;
    bool refused = false;    // larger than the limit
    QPointer<QObject> context;
    // Separates a null context, whose done always runs, from a context destroyed since the call,
    // which the QPointer then reads as null.
    bool hasContext = false;
    OnlineClient::Done done;
};

// Set on a download that was cancelled: its end is told to nobody.
constexpr char kCancelled[] = "trondavelCancelled";

// Accepts only valid http or https addresses, in any letter case, that have a host.
bool isWebScheme(const QUrl& url) {
    const QString s = url.scheme().toLower();
    return url.isValid() && (s == QLatin1String("http") || s == QLatin1String("https")) && !url.host().isEmpty();
}

}  // namespace

// The static QPointer reads null once the client has been deleted, so a new one is created on the
// next call.
OnlineClient& OnlineClient::instance() {
    static QPointer<OnlineClient> client;
    if (!client) client = new OnlineClient(QCoreApplication::instance());
    return *client;
}

OnlineClient::OnlineClient(QObject* parent) : QObject(parent), manager_(new QNetworkAccessManager(this)) {
    setObjectName(QStringLiteral("ClienteEnLinea"));
    // Redirects are followed unless they lead from https to http.
    manager_->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    reset();
}

// Cancels first, so no pending callback runs against the replaced hooks.
void OnlineClient::reset() {
    cancelAll();
    versionLine.clear();
    waitLimitMs = 0;
    browser = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    // When no reachability backend can be loaded, the network is assumed alive.
    networkCheck = [] {
        if (!QNetworkInformation::instance() &&
            !QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
            return true;
        return QNetworkInformation::instance()->reachability() != QNetworkInformation::Reachability::Disconnected;
    };
}

online::ServerConfig OnlineClient::server() const { return online::readServerConfig(app().stores.ProgramFolder); }

QUrl OnlineClient::addressOf(const QString& path) const {
    const online::ServerConfig config = server();
    return config.state == online::ServerState::Ready ? online::serverUrl(config.base, path) : QUrl();
}

bool OnlineClient::fetch(const QString& path, qint64 sizeLimit, int timeoutMs, QObject* context, Done done) {
    const QUrl url = addressOf(path);
    // No request is sent and `done` is never stored.
    if (url.isEmpty()) return false;

    QNetworkRequest request(url);
    // Always the server's current file, never a kept copy.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setRawHeader("Cache-Control", "no-cache");
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      QStringLiteral("Trondavel/") + online::currentVersionText());
    request.setMaximumRedirectsAllowed(3);

    auto download = std::make_shared<Download>();
    download->limit = sizeLimit;
    download->context = context;
    download->hasContext = context != nullptr;
    download->done = std::move(done);

    QNetworkReply* reply = manager_->get(request);
    replies_.append(reply);

    // The timer is a child of the reply, so it is deleted with it. For example, timeoutMs 5000
    // with waitLimitMs 200 gives a 200 ms deadline.
    auto* deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, reply, &QNetworkReply::abort);
    deadline->start(waitLimitMs > 0 ? std::min(timeoutMs, waitLimitMs) : timeoutMs);

    // Refuses early from a declared Content-Length above the limit, before any body arrives.
    connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, download] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > download->limit) {
            download->refused = true;
            reply->abort();
        }
    });
    // Reads at most limit+1 bytes. With limit 100 and 60 bytes held, it reads up to 41; reaching
    // 101 bytes, or leaving bytes unread, means the answer is too large, so the data is dropped
    // and the reply aborted.
    connect(reply, &QNetworkReply::readyRead, reply, [reply, download] {
        if (download->refused) return;
        download->data += reply->read(download->limit + 1 - download->data.size());
        if (download->data.size() > download->limit || reply->bytesAvailable() > 0) {
            download->refused = true;
            download->data.clear();
            reply->abort();
        }
    });
    // Cancelled replies still emit finished; they are removed and deleted here, but their done is
    // skipped.
    connect(reply, &QNetworkReply::finished, this, [this, reply, download] {
        replies_.removeAll(reply);
        reply->deleteLater();
        if (reply->property(kCancelled).toBool()) return;
        // Picks up bytes that arrived after the last readyRead.
        if (!download->refused && reply->error() == QNetworkReply::NoError)
            download->data += reply->read(download->limit + 1 - download->data.size());
        // The status reads 0 when there was no HTTP answer, so such a reply is never ok.
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        Result result;
        result.ok = !download->refused && reply->error() == QNetworkReply::NoError && status >= 200 && status < 300 &&
                    download->data.size() <= download->limit;
        if (result.ok) result.data = std::move(download->data);
        // A destroyed context drops the result silently.
        if (download->hasContext && !download->context) return;
        if (download->done) download->done(result);
    });
    return true;
}

void OnlineClient::cancelAll() {
    // Iterates over a copy, because finished handlers remove entries from replies_.
    const QList<QPointer<QNetworkReply>> running = replies_;
    for (const QPointer<QNetworkReply>& reply : running) {
        if (!reply) continue;
        reply->setProperty(kCancelled, true);
        reply->abort();
    }
    replies_.clear();
    // The cancelled version check never runs the callback that would clear this flag.
    commandUnderWay = false;
}

int OnlineClient::downloadsUnderWay() const {
    int n = 0;
    for (const QPointer<QNetworkReply>& reply : replies_) n += reply && reply->isRunning() ? 1 : 0;
    return n;
}

bool OnlineClient::networkAlive() const { return !networkCheck || networkCheck(); }

bool OnlineClient::openInBrowser(const QUrl& url) {
    if (!isWebScheme(url) || !browser) return false;
    return browser(url);
}

}  // namespace trondavel
