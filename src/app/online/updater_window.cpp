/*
 * Builds the fixed-size updater dialog from texts derived from the server's version line, placing
 * every label and link in twips. Each of the three flat link buttons shows the full server address
 * of its path, opens it when the network is alive, and closes the dialog. The update-file link
 * asks first and then leaves through the main window's exit with saving. showUpdaterWindow() keeps
 * at most one dialog, through a static QPointer, by closing the previous one.
 */
#include "online/updater_window.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "online/online_client.h"
#include "shell/app_context.h"
#include "shell/dialog_service.h"
#include "shell/principal.h"
#include "widgets/twips.h"

namespace trondavel {

namespace {

// Reads null once the dialog, deleted on close, is gone.
QPointer<UpdaterWindow>& openWindow() {
    static QPointer<UpdaterWindow> window;
    return window;
}

QLabel* addText(QWidget* parent, const QString& name, const QString& text, double left, double top, double width,
                double height) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    // Plain text shows server-supplied text literally, never as rich text.
    label->setTextFormat(Qt::PlainText);  // the version line comes from the server
    label->setText(text);
    label->setWordWrap(true);
    label->setGeometry(twRect(left, top, width, height));
    return label;
}

}  // namespace

UpdaterWindow::UpdaterWindow(const QString& versionLine, QWidget* parent) : QDialog(parent) {
    const online::UpdaterTexts t = online::updaterTexts(versionLine);
    setObjectName(QStringLiteral("FrmActualizador"));
    setWindowTitle(t.caption);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Deletion on close also empties openWindow()'s pointer.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(twSize(6735, 5445));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(255, 255, 192));
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);

    QLabel* heading = addText(this, QStringLiteral("LabelTítulo"), t.heading, 240, 180, 6255, 360);
    heading->setAlignment(Qt::AlignCenter);
    QFont bold = heading->font();
    bold.setBold(true);
    // The heading is 1.2 times the default size, for example 9 pt becomes 10.8 pt.
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    heading->setFont(bold);
    addText(this, QStringLiteral("LabelVersiónActual"), t.installed, 240, 720, 6255, 300);
    addText(this, QStringLiteral("LabelVersiónNueva"), t.newest, 240, 1020, 6255, 300);
    addText(this, QStringLiteral("LabelInstrucciones"), t.instruction, 240, 1440, 6255, 780);

    addText(this, QStringLiteral("LabelWeb"), t.webLabel, 240, 2400, 1560, 300);
    QPushButton* web = addLink(QStringLiteral("EnlaceWeb"), QStringLiteral("Página Web"), online::programPagePath(), 2400);
    connect(web, &QPushButton::clicked, this, &UpdaterWindow::openWebPage);
    addText(this, QStringLiteral("LabelDescarga"), t.downloadLabel, 240, 2760, 1560, 300);
    QPushButton* download =
        addLink(QStringLiteral("EnlaceDescarga"), QStringLiteral("Web descarga"), online::downloadPagePath(), 2760);
    connect(download, &QPushButton::clicked, this, &UpdaterWindow::openDownloadPage);
    addText(this, QStringLiteral("LabelBajar"), t.directLine, 240, 3240, 6255, 540);
    addText(this, QStringLiteral("LabelActualización"), t.updateLabel, 240, 3840, 6255, 300);
    // The update link starts at 240, under its label; the other links start at the default 1800,
    // where their 1560-wide labels beginning at 240 end.
    QPushButton* update = addLink(QStringLiteral("EnlaceActualización"), QStringLiteral("Enlace actualización"),
                                  online::updateFilePath(), 4140, 240);
    connect(update, &QPushButton::clicked, this, &UpdaterWindow::openUpdateFile);

    auto* close = new QPushButton(QStringLiteral("&Cerrar"), this);
    close->setObjectName(QStringLiteral("BotónCerrar"));
    close->setAccessibleName(QStringLiteral("Cerrar"));
    close->setGeometry(twRect(2767, 4680, 1200, 420));
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    // Focus on the default button means Enter closes the dialog.
    close->setFocus();
}

QPushButton* UpdaterWindow::addLink(const QString& name, const QString& accessible, const QString& path, double top,
                                    double left) {
    // Without a server the address, and so the button text, is empty.
    const QString address = OnlineClient::instance().addressOf(path).toString();
    // '&' is doubled so the button shows it instead of taking it as a mnemonic, for example "a&b"
    // becomes "a&&b".
    auto* link = new QPushButton(QString(address).replace(QLatin1Char('&'), QStringLiteral("&&")), this);
    link->setObjectName(name);
    link->setAccessibleName(accessible);
    link->setToolTip(address);
    link->setFlat(true);
    link->setCursor(Qt::PointingHandCursor);
    // Red; blue under the mouse or with the keyboard focus.
    link->setStyleSheet(QStringLiteral(
        "QPushButton { color: red; border: none; background: transparent; text-align: left; padding: 0 }"
        "QPushButton:hover, QPushButton:focus { color: blue; text-decoration: underline }"));
    // The width runs to the right margin at 6495: a left of 1800 gives 4695, and a left of 240
    // gives 6255, as wide as the labels.
    link->setGeometry(twRect(left, top, 6495 - left, 300));
    return link;
}

void UpdaterWindow::openWebPage() {
    OnlineClient& client = OnlineClient::instance();
    // Without a network nothing opens, but the dialog still closes.
    if (client.networkAlive()) client.openInBrowser(client.addressOf(online::programPagePath()));
    close();
}

void UpdaterWindow::openDownloadPage() {
    OnlineClient& client = OnlineClient::instance();
    if (client.networkAlive()) client.openInBrowser(client.addressOf(online::downloadPagePath()));
    close();
}

void UpdaterWindow::openUpdateFile() {
    // Cancel leaves both the dialog and the program open.
    if (dialogs().question(MessageIcon::Warning, online::updateTitle(), online::closeBeforeUpdateLinkQuestion(),
                           Buttons::OkCancel) != Answer::Ok)
        return;
    OnlineClient& client = OnlineClient::instance();
    if (client.networkAlive()) client.openInBrowser(client.addressOf(online::updateFilePath()));
    close();
    exitForUpdate();
}

void showUpdaterWindow(const QString& versionLine) {
    // An earlier dialog is closed, and so deleted, before the new one replaces it.
    if (UpdaterWindow* old = openWindow().data()) old->close();
    auto* window = new UpdaterWindow(versionLine, app().mainWindow);
    openWindow() = window;
    window->show();
    window->raise();
    window->activateWindow();
}

void exitForUpdate() {
    // Nothing happens when the main window is not a Principal.
    if (auto* main = qobject_cast<Principal*>(app().mainWindow)) main->exitWithSaving();
}

}  // namespace trondavel
