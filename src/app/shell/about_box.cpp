/*
 * Builds the about window as a frameless tool window, with its pictures and labels placed at fixed
 * twip positions over a scaled background picture. showAboutBox keeps at most one open. The window
 * deletes itself on close, which sets the static QPointer back to null, so the next call builds a
 * new window. It closes from the close button, from a mouse release on the background picture
 * caught by the event filter, or from Esc.
 */
#include "shell/about_box.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QToolButton>

#include "model/model.h"
#include "shell/cover_rules.h"
#include "shell/cover_support.h"
#include "shell/picture_names.h"

namespace trondavel {

AboutBox::AboutBox(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("FrmAcercaDe"));
    setWindowTitle(QStringLiteral("Acerca de Trondavel"));
    // Deleting on close is what lets the QPointer in showAboutBox become null again.
    setAttribute(Qt::WA_DeleteOnClose);
    // The size is fixed and every child is placed by absolute geometry with no layout, so none of
    // them moves.
    setFixedSize(twips(5910), twips(4335));

    background_ = new QLabel(this);
    background_->setObjectName(QStringLiteral("ImagenFondo"));
    // rect() already has the fixed size here, so the background covers the whole window.
    background_->setGeometry(rect());
    background_->setScaledContents(true);
    background_->setPixmap(shippedPicture(pictures::about()));
    background_->installEventFilter(this);

    auto* logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("ImagenLogo"));
    logo->setGeometry(twips(360), twips(420), twips(1260), twips(1260));
    logo->setScaledContents(true);
    logo->setPixmap(shippedPicture(pictures::logo()));

    auto* product = new QLabel(QStringLiteral("Trondavel"), this);
    product->setObjectName(QStringLiteral("LabelProducto"));
    product->setFont(shellFont(QStringLiteral("Arial Black"), 24, true));
    product->setStyleSheet(QStringLiteral("color: rgb(0, 84, 96);"));
    product->setGeometry(twips(1860), twips(420), twips(3800), twips(720));

    auto* subtitle = new QLabel(QStringLiteral("(Trondavel)"), this);
    subtitle->setObjectName(QStringLiteral("LabelSubtitulo"));
    subtitle->setFont(shellFont(QStringLiteral("Arial"), 15.75));
    subtitle->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    subtitle->setGeometry(twips(1860), twips(1140), twips(3800), twips(480));

    auto* versionCaption = new QLabel(QStringLiteral("Versión"), this);
    versionCaption->setObjectName(QStringLiteral("LabelVersiónTítulo"));
    versionCaption->setFont(shellFont(QStringLiteral("Arial"), 12, true));
    versionCaption->setGeometry(twips(1860), twips(2040), twips(1300), twips(360));

    // The version is formatted with the first character of the locale's decimal point.
    version_ = new QLabel(versionText(kFormatVersion, QLocale().decimalPoint().at(0)), this);
    version_->setObjectName(QStringLiteral("LabelVersion"));
    version_->setFont(shellFont(QStringLiteral("Arial"), 12, true));
    version_->setGeometry(twips(3200), twips(2040), twips(1500), twips(360));
    // The accessible name joins the caption and the number, for example "Versión " followed by the
    // label's text.
    version_->setAccessibleName(QStringLiteral("Versión ") + version_->text());

    close_ = new QToolButton(this);
    close_->setObjectName(QStringLiteral("ImagenSalir"));
    close_->setIcon(QIcon(shippedPicture(pictures::closeButton())));
    close_->setIconSize(QSize(twips(360), twips(360)));
    close_->setAutoRaise(true);
    close_->setToolTip(QStringLiteral("Salir"));
    close_->setAccessibleName(QStringLiteral("Salir"));
    // x is width − 600 twips, so the 450-twip button ends 150 twips from the right edge, the same
    // as its 150-twip top offset.
    close_->setGeometry(width() - twips(600), twips(150), twips(450), twips(450));
    close_->setVisible(true);
    connect(close_, &QToolButton::clicked, this, &QWidget::close);
    close_->setFocus();
    // Centring comes after the size is fixed, so it uses the final size.
    centreOnScreen(this);
}

bool AboutBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == background_ && event->type() == QEvent::MouseButtonRelease) {
        close();
        // Returning true consumes the release, so the label does not handle it as well.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void AboutBox::keyPressEvent(QKeyEvent* event) {
    // Only Esc is handled here; every other key goes on to QWidget.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

AboutBox* showAboutBox() {
    // The QPointer goes null when the closed box deletes itself, so a closed box is never reused.
    static QPointer<AboutBox> open;
    // Created without a parent, the box is a top-level tool window.
    if (!open) open = new AboutBox;
    open->show();
    open->raise();
    open->activateWindow();
    // Focus is set again each time, because a box that was already open may have moved focus
    // elsewhere.
    open->closeButton()->setFocus();
    return open;
}

}  // namespace trondavel
