// Builds the shipped tips file "Sugerencias.dat" from three UTF-8 text sources:
// the main-window, week-editor and test-window lists.
//
// Source format: one tip per paragraph; paragraphs are separated by blank lines,
// the lines of a paragraph are joined with one space, and lines that start with
// '#' are comments.
#include <QFile>
#include <QStringList>
#include <cstdio>

#include "storage/files.h"

namespace {

bool readTips(const QString& path, QStringList& out) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "tips: cannot open %s\n", qPrintable(path));
        return false;
    }
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    QStringList paragraph;
    auto flush = [&] {
        if (!paragraph.isEmpty()) out << paragraph.join(QLatin1Char(' '));
        paragraph.clear();
    };
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1Char('#'))) continue;
        if (line.isEmpty())
            flush();
        else
            paragraph << line;
    }
    flush();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: trondavel-tips MAIN.txt WEEK.txt TEST.txt OUTPUT\n");
        return 2;
    }
    trondavel::Tips tips;
    if (!readTips(QString::fromLocal8Bit(argv[1]), tips.mainWindow) ||
        !readTips(QString::fromLocal8Bit(argv[2]), tips.weekEditor) ||
        !readTips(QString::fromLocal8Bit(argv[3]), tips.testWindow))
        return 1;
    const QByteArray bytes = trondavel::encodeTips(tips);
    // A character outside the file's code page would be written as "?": refuse it here.
    if (trondavel::decodeTips(bytes) != tips) {
        std::fprintf(stderr, "tips: a text holds a character the tips file cannot store\n");
        return 1;
    }
    QFile out(QString::fromLocal8Bit(argv[4]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "tips: cannot write %s\n", argv[4]);
        return 1;
    }
    return 0;
}
