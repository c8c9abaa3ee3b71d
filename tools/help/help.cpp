// Builds the sixteen help pages "Ayuda/*.rtf" from their text sources (see
// printing/help_markup.h for the markup).
#include <QDir>
#include <QFile>
#include <cstdio>

#include "printing/help_markup.h"
#include "printing/help_topics.h"
#include "printing/rtf.h"

// Stops at the first topic that fails, so pages already written stay on disk and later topics are
// not touched.
int main(int argc, char** argv) {
    // Exit code 2 means wrong usage, 1 any read, check or write failure, and 0 that every topic
    // was written.
    if (argc != 3) {
        std::fprintf(stderr, "usage: trondavel-help SOURCE_FOLDER PROGRAM_FOLDER\n");
        return 2;
    }
    const QDir sources(QString::fromLocal8Bit(argv[1]));
    const QDir program(QString::fromLocal8Bit(argv[2]));
    // mkpath also succeeds when Ayuda already exists.
    if (!program.mkpath(QStringLiteral("Ayuda"))) {
        std::fprintf(stderr, "help: cannot create the folder Ayuda in %s\n", argv[2]);
        return 1;
    }
    // Each topic index names both its source stem and its output file.
    for (int topic = 0; topic < trondavel::kHelpTopicCount; ++topic) {
        const QString sourcePath = sources.filePath(trondavel::helpSourceStem(topic) + QStringLiteral(".txt"));
        QFile in(sourcePath);
        if (!in.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "help: cannot open %s\n", qPrintable(sourcePath));
            return 1;
        }
        const trondavel::RichDocument page = trondavel::helpPageFromMarkup(QString::fromUtf8(in.readAll()));
        const QByteArray rtf = trondavel::writeRtf(page);
        // What the viewer will read back must be what was written.
        const trondavel::RtfReadResult back = trondavel::readRtf(rtf);
        // A missing document means the read failed. Only plain text is compared, and against the
        // normalized page, so a formatting-only difference still passes.
        if (!back.document || back.document->plainText() != page.normalized().plainText()) {
            std::fprintf(stderr, "help: %s does not read back as written\n", qPrintable(sourcePath));
            return 1;
        }
        const QString outPath = program.filePath(trondavel::helpTopicFile(topic));
        QFile out(outPath);
        // Truncate keeps a shorter page from leaving an old tail. A short write counts as failure.
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(rtf) != rtf.size()) {
            std::fprintf(stderr, "help: cannot write %s\n", qPrintable(outPath));
            return 1;
        }
    }
    return 0;
}
