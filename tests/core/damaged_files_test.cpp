// Short and damaged files: every reader yields what it could read, never reads out
// of bounds, and what it yields can be written and read back unchanged.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>

#include "fixtures.h"
#include "storage/binary.h"
#include "storage/files.h"
#include "storage/layout_codec.h"

using namespace trondavel;
using fx::Bytes;

namespace {

QByteArray settingsFixture() {
    Settings s;
    setFactorySettings(s, fx::u("C:\\Archivos de programa\\Trondavel"));
    s.AthleteFileName = fx::u("Atleta Peña.Prg");
    s.TrainingTypeNames << QStringLiteral("BICI") << QStringLiteral("NADO");
    s.Reserved6 = QStringLiteral("reservado");
    return encodeSettings(s);
}

QByteArray athleteFixture() {
    Athlete a;
    a.routes = {{4000, QStringLiteral("Parque"), fx::u("Vuelta al estanque")}, {12000, QStringLiteral("Río"), QString()}};
    a.campaigns = {{QStringLiteral("2014"), 1.0f, 2.0f, 3, 4, 5.0f, 6.0f, 7.0f},
                   {QStringLiteral("2015"), 8.0f, 9.0f, 10, 11, 12.0f, 13.0f, 14.0f}};
    a.FirstName = QStringLiteral("Ana");
    a.Email = QStringLiteral("ana@example.com");
    a.circuits = {{QStringLiteral("C1"), QStringLiteral("Sentadillas"), QStringLiteral("10")}};
    for (int i = 1; i <= 10; ++i) a.PersonalBest[i] = {QStringLiteral("2010"), QStringLiteral("0:40:00,00")};
    return encodeAthlete(a);
}

QByteArray tipsFixture() {
    Tips t;
    t.mainWindow = fx::strings({"Guarde a menudo su trabajo.", "Pulse F1 para la ayuda."});
    t.weekEditor = fx::strings({"Doble clic en una casilla vacía."});
    t.testWindow = fx::strings({"Caliente bien.", "Anote las pulsaciones.", "Descanse."});
    return encodeTips(t);
}

QByteArray campaignFixture() { return encodeCampaign(fx::fullCampaign()); }
QByteArray exchangeFixture(PlanSide side) {
    return encodeExchange(exchangeSideOf(fx::fullCampaign(), side), side);
}

// Decoding, encoding what was decoded and decoding that again must give the same
// bytes: whatever a damaged file yields is a consistent store.
struct Kind {
    const char* name;
    std::function<QByteArray(const QByteArray&)> roundTrip;
    std::function<QByteArray()> fixture;
    // How the damaged file is read the first time, when not by roundTrip.
    std::function<QByteArray(const QByteArray&)> firstRead = {};
};

QByteArray settingsRoundTrip(const QByteArray& d) { return encodeSettings(decodeSettings(d)); }
QByteArray athleteRoundTrip(const QByteArray& d) { return encodeAthlete(decodeAthlete(d)); }
QByteArray tipsRoundTrip(const QByteArray& d) { return encodeTips(decodeTips(d)); }
QByteArray campaignRoundTrip(const QByteArray& d) {
    const Campaign c = decodeCampaign(d, true);
    EXPECT_GE(c.CurrentMesocycle, 1);
    EXPECT_LE(c.CurrentMesocycle, 13);
    EXPECT_GE(c.CurrentWeek, 1);
    EXPECT_LE(c.CurrentWeek, 4);
    EXPECT_LE(c.TestCount, 4);
    EXPECT_EQ(c.SlotText.programmed.size(), 3640u);
    EXPECT_EQ(c.SlotText.realized.size(), 3640u);
    return encodeCampaign(c);
}
QByteArray oldCampaignRoundTrip(const QByteArray& d) { return encodeCampaign(decodeCampaign(d, false)); }
QByteArray exchangeRoundTrip(const QByteArray& d, PlanSide side) {
    const ExchangeSide x = decodeExchange(d, side, true);
    EXPECT_EQ(x.SlotText.size(), 3640u);
    return encodeExchange(x, side);
}

const std::vector<Kind>& kinds() {
    static const std::vector<Kind> all{
        {"settings", settingsRoundTrip, settingsFixture},
        {"athlete", athleteRoundTrip, athleteFixture},
        {"tips", tipsRoundTrip, tipsFixture},
        {"campaign", campaignRoundTrip, campaignFixture},
        // Read without the notes of format 2.05, then written in the current format.
        {"campaign read as pre-2.05", campaignRoundTrip, campaignFixture, oldCampaignRoundTrip},
        {"programmed exchange", [](const QByteArray& d) { return exchangeRoundTrip(d, PlanSide::Programmed); },
         [] { return exchangeFixture(PlanSide::Programmed); }},
        {"realized exchange", [](const QByteArray& d) { return exchangeRoundTrip(d, PlanSide::Realized); },
         [] { return exchangeFixture(PlanSide::Realized); }},
    };
    return all;
}

void expectStable(const Kind& k, const QByteArray& damaged, const std::string& what) {
    const QByteArray once = k.firstRead ? k.firstRead(damaged) : k.roundTrip(damaged);
    const QByteArray twice = k.roundTrip(once);
    if (once == twice) return;
    qsizetype at = 0;
    while (at < once.size() && at < twice.size() && once[at] == twice[at]) ++at;
    ADD_FAILURE() << k.name << ": " << what << ": written again, the bytes differ from offset " << at << " (sizes "
                  << once.size() << " and " << twice.size() << ")";
}

}  // namespace

TEST(DamagedFiles, IntactFixturesRoundTripToTheirOwnBytes) {
    for (const Kind& k : kinds()) {
        if (std::string(k.name) == "campaign read as pre-2.05") continue;
        EXPECT_EQ(k.roundTrip(k.fixture()), k.fixture()) << k.name;
    }
}

TEST(DamagedFiles, SmallFilesTruncatedAtEveryOffset) {
    for (const Kind& k : kinds()) {
        const QByteArray full = k.fixture();
        if (full.size() > 4096) continue;
        for (qsizetype cut = 0; cut < full.size(); ++cut)
            expectStable(k, full.left(cut), "cut at " + std::to_string(cut));
    }
}

TEST(DamagedFiles, CampaignAndExchangeFilesTruncatedAtManyOffsets) {
    for (const Kind& k : kinds()) {
        const QByteArray full = k.fixture();
        const qsizetype n = full.size();
        if (n <= 4096) continue;
        // A stride of 7 bytes through the first 3 KiB, where the counts and unit
        // records are (each record field boundary is hit for some record), then a
        // wide stride, and every offset of the last 64 bytes. Every cut is read and
        // written; every fourth is also read back and compared.
        int visited = 0;
        for (qsizetype cut = 0; cut < n;) {
            if (visited++ % 4 == 0) expectStable(k, full.left(cut), "cut at " + std::to_string(cut));
            else k.roundTrip(full.left(cut));
            if (cut >= n - 64) cut += 1;
            else if (cut < 3072) cut += 7;
            else cut = std::min<qsizetype>(cut + 509, n - 64);
        }
    }
}

TEST(DamagedFiles, TruncatedCampaignKeepsWhatWasRead) {
    const Campaign full = fx::fullCampaign();
    const QByteArray bytes = encodeCampaign(full);
    // The unit records take the bytes that the same campaign without units lacks;
    // the first slot text follows them and the 30 bytes of mesocycle, week and counts.
    Campaign noUnits = full;
    noUnits.units = {};
    const qsizetype unitBytes = bytes.size() - encodeCampaign(noUnits).size();
    ASSERT_GT(unitBytes, 0);
    for (qsizetype cut : {unitBytes + 30, unitBytes + 14560, static_cast<qsizetype>(bytes.size() - 1)}) {
        const Campaign c = decodeCampaign(bytes.left(cut), true);
        EXPECT_EQ(c.units, full.units) << cut;
    }
    // Cut right after slot text 1 (Programmed) of position 1: that text is whole,
    // the Realized one of the same position is empty.
    const qsizetype afterFirstText = 30 + unitBytes + 2 + 2 * full.slotText(PlanSide::Programmed, 1).size();
    const Campaign c = decodeCampaign(bytes.left(afterFirstText), true);
    EXPECT_EQ(c.slotText(PlanSide::Programmed, 1), full.slotText(PlanSide::Programmed, 1));
    EXPECT_EQ(c.slotText(PlanSide::Realized, 1), QString());
    // Three characters into it: the text holds those three.
    const Campaign partial = decodeCampaign(bytes.left(30 + unitBytes + 2 + 6), true);
    EXPECT_EQ(partial.slotText(PlanSide::Programmed, 1), full.slotText(PlanSide::Programmed, 1).left(3));
}

// A campaign read a piece at a time, as the program reads its file, is the campaign
// read whole, however small the pieces are and wherever a field or text is split.
TEST(DamagedFiles, CampaignReadAPieceAtATimeIsTheCampaignReadWhole) {
    const QByteArray full = campaignFixture();
    // Long texts, up to the greatest length, put the reader's piece boundaries
    // inside texts and inside the fields between them, at places of every kind.
    Campaign longTexts = fx::fullCampaign();
    const auto text = [](int length, int seed) {
        QString t(length, Qt::Uninitialized);
        for (int i = 0; i < length; ++i) {
            const int k = (i * 7 + seed) % 29;
            t[i] = k == 27 ? QChar(u'\u00F1') : k == 28 ? QChar(u'\u20AC') : QChar(u'a' + k % 26);
        }
        return t;
    };
    int seed = 0;
    for (int position : {1, 2, 3, 900, 901, 3640})
        for (PlanSide side : kSides) {
            ++seed;
            longTexts.slotText(side, position) = text(seed % 3 == 0 ? 32767 : 9000 + 1777 * seed, seed);
        }
    std::vector<std::pair<std::string, QByteArray>> files = {
        {"full", full}, {"long texts", encodeCampaign(longTexts)}, {"empty", QByteArray()}};
    for (qsizetype cut : {qsizetype(1), qsizetype(29), qsizetype(1000), full.size() / 2, full.size() - 1})
        files.push_back({"cut at " + std::to_string(cut), full.left(cut)});
    std::mt19937 random(4);
    for (int round = 0; round < 6; ++round) {
        QByteArray d = full;
        for (int i = 0; i < 4; ++i) d[static_cast<qsizetype>(random() % std::min<qsizetype>(d.size(), 4096))] = static_cast<char>(random());
        files.push_back({"flipped " + std::to_string(round), d});
    }
    for (const auto& [what, bytes] : files) {
        BinaryReader whole(bytes);
        const Campaign expected = decodeCampaign(whole, true);
        for (qsizetype piece : {qsizetype(1), qsizetype(2), qsizetype(7), qsizetype(4093), qsizetype(65536), bytes.size() + 1}) {
            qsizetype given = 0;
            BinaryReader pieces(
                [&](char* to, qsizetype n) {
                    const qsizetype k = std::min({n, piece, bytes.size() - given});
                    std::memcpy(to, bytes.constData() + given, static_cast<std::size_t>(k));
                    given += k;
                    return k;
                },
                bytes.size());
            EXPECT_EQ(fx::campaignDifference(decodeCampaign(pieces, true), expected), "") << what << ", pieces of " << piece;
            EXPECT_EQ(pieces.failed(), whole.failed()) << what << ", pieces of " << piece;
        }
    }
}

// The tables of numbers of a record (read at once when they are all there) keep,
// when the data ends inside one, the elements before the end; the rest read as 0.
TEST(DamagedFiles, RecordCutInsideItsTablesKeepsTheWholeElementsBeforeTheCut) {
    const ModularIntervalUnit full = fx::modularUnit(123, 3);
    const QByteArray bytes = layout::encode(full);
    // Where each field stands in a modular unit, up to its note.
    struct Span {
        qsizetype at, size;
    };
    const auto kept = [](Span s, qsizetype cut) { return s.at + s.size <= cut; };
    for (qsizetype cut = 0; cut <= 186; ++cut) {
        BinaryReader in(bytes.left(cut));
        ModularIntervalUnit read;
        layout::decodeFrom(in, read);
        ModularIntervalUnit expected;
        for (int i = 1; i <= 8; ++i) {
            const qsizetype k = i - 1;
            expected.DistanceKm[i] = kept({4 * k, 4}, cut) ? full.DistanceKm[i] : 0;
            expected.EffortTime[i] = kept({32 + 8 * k, 8}, cut) ? full.EffortTime[i] : 0;
            expected.RecoveryTime[i] = kept({96 + 8 * k, 8}, cut) ? full.RecoveryTime[i] : 0;
            expected.BlockLevel[i] = kept({170 + k, 1}, cut) ? full.BlockLevel[i] : 0;
        }
        expected.Series = kept({160, 1}, cut) ? full.Series : 0;
        expected.TypeCode = kept({161, 1}, cut) ? full.TypeCode : 0;
        expected.SeriesRecoveryTime = kept({162, 8}, cut) ? full.SeriesRecoveryTime : 0;
        expected.Position = kept({178, 2}, cut) ? full.Position : 0;
        expected.TotalKm = kept({180, 4}, cut) ? full.TotalKm : 0;
        expected.Trimps = kept({184, 2}, cut) ? full.Trimps : 0;
        EXPECT_TRUE(read == expected) << "cut at " << cut;
    }
    BinaryReader whole(bytes);
    ModularIntervalUnit read;
    layout::decodeFrom(whole, read);
    EXPECT_TRUE(read == full);
    EXPECT_FALSE(whole.failed());
}

TEST(DamagedFiles, SettingsEndingInsideTheAthleteFileName) {
    const QByteArray bytes = settingsFixture();
    // SkipCover, five stamps, then the name's count and 6 of its 15 characters.
    const Settings s = decodeSettings(bytes.left(1 + 20 + 2 + 12));
    EXPECT_EQ(s.AthleteFileName, fx::u("Atleta"));
    EXPECT_EQ(s.DataFolder, QString());
    EXPECT_TRUE(s.TrainingTypeNames.isEmpty());
    EXPECT_EQ(s.Reserved7, 0);
}

TEST(DamagedFiles, ImpossibleCounts) {
    // Counts that announce far more than the file holds, or negative ones.
    const QByteArray empty = encodeCampaign(Campaign{});
    const QByteArray full = campaignFixture();
    const Kind& campaign = kinds()[3];
    for (int countOffset = 2; countOffset < 30; countOffset += 2) {
        for (int value : {0x7FFF, -1, -32768, 0x00FF, 3}) {
            for (const QByteArray* base : {&empty, &full}) {
                QByteArray d = *base;
                d[countOffset] = static_cast<char>(value & 0xFF);
                d[countOffset + 1] = static_cast<char>((value >> 8) & 0xFF);
                expectStable(campaign, d, "count at " + std::to_string(countOffset) + " = " + std::to_string(value));
            }
        }
    }
    // Competition count, test count and macrocycle count of the empty campaign.
    const qsizetype competitions = empty.size() - (2 + 4 + 1 + 44 + 1);
    for (qsizetype offset : {competitions, competitions + 1, competitions + 6, static_cast<qsizetype>(empty.size() - 1)})
        for (char value : {'\xFF', '\x7F', '\x05', '\x80'}) {
            QByteArray d = empty;
            d[offset] = value;
            expectStable(campaign, d, "byte " + std::to_string(offset));
        }
    QByteArray tooManyTests = empty;
    tooManyTests[competitions + 6] = '\xFF';
    const Campaign c = decodeCampaign(tooManyTests, true);
    EXPECT_EQ(c.TestCount, 4);
    EXPECT_EQ(c.tests[4].LevelPercent[7], 0);

    // Settings: 255 type names; athlete: 255 routes, campaigns and circuits; tips: huge counts.
    QByteArray settings = settingsFixture();
    const qsizetype typeCount = 1 + 20 + (2 + 2 * 15) + (2 + 2 * 33) + (2 + 2 * 50);
    ASSERT_EQ(static_cast<unsigned char>(settings.at(typeCount)), 9);
    settings[typeCount] = '\xFF';
    expectStable(kinds()[0], settings, "255 type names");
    EXPECT_GT(decodeSettings(settings).TrainingTypeNames.size(), 9);

    const QByteArray athlete = athleteFixture();
    for (qsizetype offset = 0; offset < athlete.size(); ++offset) {
        QByteArray d = athlete;
        d[offset] = '\xFF';
        expectStable(kinds()[1], d, "athlete byte " + std::to_string(offset));
    }
    for (int offset : {0, 1, 2, 3, 4, 5}) {
        QByteArray d = tipsFixture();
        d[offset] = offset % 2 ? '\x7F' : '\xFF';
        expectStable(kinds()[2], d, "tips byte " + std::to_string(offset));
    }
}

TEST(DamagedFiles, RandomByteFlipsWithAFixedSeed) {
    std::mt19937 random(20151231);
    for (const Kind& k : kinds()) {
        const QByteArray full = k.fixture();
        const int rounds = full.size() > 4096 ? 60 : 400;
        for (int round = 0; round < rounds; ++round) {
            QByteArray d = full;
            const int flips = 1 + static_cast<int>(random() % 8);
            for (int i = 0; i < flips; ++i) {
                // Half of the flips land in the first 4 KiB, where the counts and records are.
                const auto limit = static_cast<std::uint32_t>(random() % 2 ? std::min<qsizetype>(d.size(), 4096) : d.size());
                const auto at = static_cast<qsizetype>(random() % limit);
                d[at] = static_cast<char>(random() & 0xFF);
            }
            if (random() % 4 == 0) d.truncate(static_cast<qsizetype>(random() % d.size()));
            expectStable(k, d, "round " + std::to_string(round));
        }
    }
}

TEST(DamagedFiles, ForeignContent) {
    std::mt19937 random(7);
    for (const Kind& k : kinds()) {
        for (int length : {1, 2, 3, 7, 64, 1000, 30000}) {
            QByteArray d(length, '\0');
            for (char& ch : d) ch = static_cast<char>(random() & 0xFF);
            expectStable(k, d, "random bytes of length " + std::to_string(length));
            expectStable(k, QByteArray(length, '\xFF'), "0xFF bytes of length " + std::to_string(length));
        }
    }
}

TEST(DamagedFiles, StoresLoadDamagedFilesWithoutComplaint) {
    fx::TempStores t;
    t.stores.settings.CampaignStamp = kFormatVersion;
    t.stores.settings.ProgrammedExchangeStamp = kFormatVersion;
    const QByteArray campaign = campaignFixture();
    ASSERT_TRUE(fx::writeFile(t.dataFile(QStringLiteral("Atleta 2015.Cmp")), campaign.left(campaign.size() / 3)));
    ASSERT_TRUE(fx::writeFile(t.dataFile(QStringLiteral("Atleta.Prg")), athleteFixture().left(17)));
    ASSERT_TRUE(fx::writeFile(t.dataFile(QStringLiteral("plan.Cam")), exchangeFixture(PlanSide::Programmed).left(999)));
    RecordingMessageSink sink;
    EXPECT_TRUE(loadAthlete(t.stores, sink));
    t.stores.athlete.campaigns = {{QStringLiteral("2015"), 0, 0, 0, 0, 0, 0, 0}};
    EXPECT_TRUE(loadCampaign(t.stores, sink, QDate(2015, 9, 1)));
    EXPECT_EQ(importSide(t.stores, PlanSide::Programmed, t.dataFile(QStringLiteral("plan.Cam")), 14, sink),
              ImportResult::Imported);
    EXPECT_TRUE(sink.entries.empty());
    ASSERT_TRUE(fx::writeFile(t.programFile(QStringLiteral("Datos.dat")), QByteArray("\x01\x02\x03", 3)));
    loadSettings(t.stores, sink);
    EXPECT_EQ(t.stores.settings.SkipCover, 1);
    EXPECT_TRUE(sink.entries.empty());
}
