// A bare Qt main window: shown, one turn of the event loop, ended. The start-up
// benchmark compares the program's start with this one.
#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QTimer>
#include <cstdio>

int main(int argc, char** argv) {
    QElapsedTimer clock;
    clock.start();
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Ventana vacía"));
    window.resize(794, 554);
    window.show();
    QTimer::singleShot(0, &window, [&] {
        std::printf("window_shown_ms %lld\n", static_cast<long long>(clock.elapsed()));
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
    return app.exec();
}
