// The yardstick of benchmarks/startup.sh: a bare Qt Widgets main window of the
// program's main window's size, with a menu bar, that ends once its first pixels
// are on the screen.
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "shell/startup_report.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Ventana vacía"));
    window.setFixedSize(794, 554);
    for (const char* name : {"&Archivo", "&Imprimir", "&Editar", "&Modificar", "&Ver", "Ay&uda"}) {
        QMenu* menu = window.menuBar()->addMenu(QString::fromUtf8(name));
        menu->addAction(QStringLiteral("&Primero"));
        menu->addAction(QStringLiteral("&Segundo"));
    }
    window.show();
    trondavel::reportFirstPixels(&window, [] { QCoreApplication::exit(0); });
    return app.exec();
}
