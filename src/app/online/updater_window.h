#pragma once
// "Actualizador": tells that a newer version exists and links to the program's
// web page, the download page and the update file on the server.
#include <QDialog>

class QPushButton;

namespace trondavel {

class UpdaterWindow : public QDialog {
    Q_OBJECT
public:
    explicit UpdaterWindow(const QString& versionLine, QWidget* parent = nullptr);

    // The three links (web page, download page, update file).
    void openWebPage();
    void openDownloadPage();
    void openUpdateFile();

private:
    // A red link showing the full address of a server path, from `left` to the right margin.
    QPushButton* addLink(const QString& name, const QString& accessible, const QString& path, double top,
                         double left = 1800);
};

// Opens the updater window for a version line (one at a time).
void showUpdaterWindow(const QString& versionLine);
// Leaves the program as "Salir y guardar" does (for an update).
void exitForUpdate();

}  // namespace trondavel
