// Makes the program folder of the start-up benchmark: settings that go straight to
// the main window (cover skipped, first start done), the athlete "Atleta.Prg" with
// the campaign 2015, and "Atleta 2015.Cmp", a full campaign (full_campaign.h).
//
//   trondavel-bench-folder FOLDER [EXTRA_NOTE_CHARACTERS]
//
// EXTRA_NOTE_CHARACTERS lengthens every unit's note, for larger campaign files.
#include <QDir>
#include <QFile>
#include <cstdio>
#include <cstdlib>

#include "full_campaign.h"
#include "storage/files.h"

using namespace trondavel;

namespace {
bool write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size() && f.flush();
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: trondavel-bench-folder FOLDER [EXTRA_NOTE_CHARACTERS]\n");
        return 2;
    }
    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const int extra = argc == 3 ? std::atoi(argv[2]) : 0;
    QDir().mkpath(folder);

    Settings s;
    setFactorySettings(s, folder + QLatin1Char('/'));
    s.SkipCover = 1;
    s.FirstStartDone = 1;
    s.AthleteFileName = QStringLiteral("Atleta.Prg");
    s.SettingsStamp = s.AthleteStamp = s.CampaignStamp = kFormatVersion;
    s.ProgrammedExchangeStamp = s.RealizedExchangeStamp = kFormatVersion;

    Athlete a;
    a.FirstName = QStringLiteral("Ana");
    a.Surnames = QStringLiteral("Pérez");
    CampaignSummary entry;
    entry.Name = QStringLiteral("2015");
    a.campaigns.push_back(entry);

    const QByteArray campaign = encodeCampaign(bench::fullCampaign(extra));
    const QDir dir(folder);
    if (!write(dir.filePath(QStringLiteral("Datos.dat")), encodeSettings(s)) ||
        !write(dir.filePath(QStringLiteral("Atleta.Prg")), encodeAthlete(a)) ||
        !write(dir.filePath(QStringLiteral("Atleta 2015.Cmp")), campaign)) {
        std::fprintf(stderr, "trondavel-bench-folder: cannot write into %s\n", argv[1]);
        return 1;
    }
    std::printf("%s/Atleta 2015.Cmp: %lld bytes\n", qPrintable(folder), static_cast<long long>(campaign.size()));
    return 0;
}
