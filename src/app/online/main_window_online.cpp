/*
 * Connects the main window to the server's version check and banners. On load it fetches the
 * version line, raising the update notice when it is newer, and fetches the banner total for the
 * cycle. It then starts the timer, which asks the cycle for a number on each tick and downloads
 * that picture into the banner label. Clicks and keys on the label reach the event filter, which
 * fetches the shown banner's link and opens it, one request at a time. Every fetch passes `this`
 * as context, so answers that arrive after this object is gone are dropped.
 */
#include "online/main_window_online.h"

#include <QBuffer>
#include <QDate>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

#include "model/messages.h"
#include "online/online_client.h"
#include "shell/app_context.h"
#include "shell/main_window_rules.h"
#include "shell/principal.h"
#include "storage/files.h"
#include "widgets/twips.h"

namespace trondavel {

namespace {
// A banner is a small picture: anything larger is not decoded at all.
constexpr int kLargestBannerSide = 4096;
}  // namespace

// The window is the QObject parent, so it owns this object; window_ and banner_ are QPointers, so
// callbacks that run later find them null once those widgets are destroyed.
MainWindowOnline::MainWindowOnline(Principal* window, QLabel* banner)
    : QObject(window), window_(window), banner_(banner) {
    setObjectName(QStringLiteral("ServiciosEnLinea"));
    // The timer is a child of this object and stays stopped until windowLoaded().
    bannerTimer_ = new QTimer(this);
    bannerTimer_->setInterval(online::kBannerIntervalMs);
    connect(bannerTimer_, &QTimer::timeout, this, &MainWindowOnline::bannerTick);
    if (banner_) {
        banner_->setAccessibleName(QStringLiteral("Anuncio"));
        banner_->setToolTip(QStringLiteral("Anuncio: pulse para abrir su página"));
        banner_->setCursor(Qt::PointingHandCursor);
        banner_->setFocusPolicy(Qt::StrongFocus);
        // Scaled contents stretch the pixmap to whatever geometry showBanner() sets.
        banner_->setScaledContents(true);
        banner_->installEventFilter(this);
    }
}

void MainWindowOnline::windowLoaded() {
    OnlineClient& client = OnlineClient::instance();
    // The notice checks the client's stored versionLine, so after a failed answer a line kept from
    // an earlier successful read still decides.
    client.fetch(online::versionPath(), online::kTextLimit, online::kTextTimeoutMs, this, [this](const auto& r) {
        OnlineClient& c = OnlineClient::instance();
        if (r.ok) c.versionLine = online::firstLine(r.data);
        if (window_ && online::isNewerVersion(c.versionLine))
            window_->setUpdateNotice(online::updateNoticeText(c.versionLine));
    });
    client.fetch(online::bannerTotalPath(), online::kTextLimit, online::kTextTimeoutMs, this, [this](const auto& r) {
        // A failed answer leaves the cycle's total as it was.
        if (r.ok) cycle_.setTotal(online::bannerTotal(online::firstLine(r.data)));
    });
    // The timer starts without waiting for the total; ticks that yield 0 do nothing.
    bannerTimer_->start();
}

void MainWindowOnline::campaignLoading(const QDate& today) {
    if (!online::isMonthlyContactDay(today)) return;
    // The server counts the month's users; the answer itself is not needed.
    OnlineClient::instance().fetch(online::versionPath(), online::kTextLimit, online::kTextTimeoutMs, this,
                                   [](const auto&) {});
    // Settings are saved whatever the fetch returns, and their messages go to a sink that is never
    // shown.
    if (app().stores.SettingsModified) {
        RecordingMessageSink ignored;
        saveSettings(app().stores, ignored);
    }
}

void MainWindowOnline::bannerTick() {
    const int number = cycle_.tick();
    if (number == 0) return;
    // `number` is captured so the picture is shown under the number it was requested for, even if
    // later ticks have moved on.
    OnlineClient::instance().fetch(online::bannerPicturePath(number), online::kPictureLimit, online::kBannerTimeoutMs,
                                   this, [this, number](const auto& r) {
                                       if (r.ok) showBanner(number, r.data);
                                   });
}

void MainWindowOnline::showBanner(int number, const QByteArray& data) {
    if (!banner_) return;
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    // size() reads the dimensions before any decoding, so a picture with an invalid size, or wider
    // or taller than 4096, is refused without being decoded.
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > kLargestBannerSide || size.height() > kLargestBannerSide) return;
    const QImage image = reader.read();
    if (image.isNull()) return;  // a picture that cannot be loaded leaves the previous one
    // The picture and the parent's height are converted to twips for bannerPlacement, and twRect
    // converts the result back.
    const double dpi = screenDpi();
    const QWidget* surface = banner_->parentWidget();
    const online::TwipsRect place =
        online::bannerPlacement(pixelsToTwips(image.width(), dpi), pixelsToTwips(image.height(), dpi),
                                surface ? pixelsToTwips(surface->height(), dpi) : 0);
    banner_->setPixmap(QPixmap::fromImage(image));
    banner_->setGeometry(twRect(place.left, place.top, place.width, place.height));
    banner_->show();
    banner_->raise();
    // Set only after a successful display, so a failed download keeps the previous banner's link.
    shownBanner_ = number;
}

void MainWindowOnline::bannerActivated() {
    // fetch() returns false when no server is configured, which leaves linkUnderWay_ false instead
    // of stuck.
    if (shownBanner_ == 0 || linkUnderWay_) return;
    linkUnderWay_ = OnlineClient::instance().fetch(
        online::bannerLinkPath(shownBanner_), online::kTextLimit, online::kTextTimeoutMs, this, [this](const auto& r) {
            linkUnderWay_ = false;
            if (!r.ok) return;
            if (const auto url = online::openableLink(online::firstLine(r.data)))
                OnlineClient::instance().openInBrowser(*url);
        });
}

// Returning true consumes the left-button release and the Enter, Return and Space keys on the
// banner; every other event goes on to the base filter.
bool MainWindowOnline::eventFilter(QObject* watched, QEvent* event) {
    if (watched == banner_) {
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            bannerActivated();
            return true;
        }
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
                bannerActivated();
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace trondavel
