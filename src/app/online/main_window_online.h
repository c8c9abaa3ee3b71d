#pragma once
// The main window's part of the online services: the version check when the
// window loads (the update notice), the month's contact on the 15th, and the
// banner that changes every ten seconds and opens its link when clicked.
#include <QObject>
#include <QPixmap>
#include <QPointer>

#include "shell/online_rules.h"

class QDate;
class QLabel;
class QTimer;

namespace trondavel {

class Principal;

class MainWindowOnline : public QObject {
    Q_OBJECT
public:
    // `banner` is the main window's banner picture; it stays hidden until a banner
    // has been downloaded.
    MainWindowOnline(Principal* window, QLabel* banner);

    // Loading the main window: the version check and the banner total; starts the
    // banner timer.
    void windowLoaded();
    // A campaign is about to load (the one-second timer): on the 15th, the month's
    // contact with the server.
    void campaignLoading(const QDate& today);
    // One tick of the banner timer.
    void bannerTick();
    // A click on the banner (or Enter on it): opens the link of the banner shown.
    void bannerActivated();

    const online::BannerCycle& cycle() const { return cycle_; }
    // The number of the banner on show, 0 while none.
    int shownBanner() const { return shownBanner_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showBanner(int number, const QByteArray& data);

    QPointer<Principal> window_;
    QPointer<QLabel> banner_;
    QTimer* bannerTimer_ = nullptr;
    online::BannerCycle cycle_;
    int shownBanner_ = 0;
    bool linkUnderWay_ = false;
};

}  // namespace trondavel
