/*
 * Builds test data in two directions and gives tests plain access to real folders. Bytes appends
 * little-endian values to its public `data`, each call returning itself so calls chain, and the
 * `record` overloads use it to lay out every unit kind field by field in file order, so a test can
 * compare that layout with what the writer produced. The unit factories derive every field from
 * `position` and `k`, and `fullCampaign` calls them for both sides with k 0 and 5, naming each
 * used slot through `slotTextFor`. `campaignDifference` walks two campaigns in a fixed order and
 * names the first field that differs, and the two macros at the end compare that name with an
 * empty string so a failure prints it. TempStores, readFile, writeFile and listTree work on the
 * disk through QFile and QDir directly, so an installed FileAccess does not affect them.
 */
#pragma once
// Helpers shared by the core tests: a byte builder for hand-made file fixtures,
// stores over a temporary program/data folder, and a campaign with every field set.
//
// The byte builder encodes by hand (shifts and bit patterns), never through the
// program's own writer, so that a fixture says what the bytes must be.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <bit>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <sstream>
#include <string>
#include <string_view>

#include "model/model.h"
#include "model/plan_index.h"

namespace fx {

// Each method appends to `data`, lowest byte first, and returns the same builder, so one fixture
// is a single chain of calls.
class Bytes {
public:
    // Keeps only the low eight bits: u8(0x1FF) appends 0xFF.
    Bytes& u8(unsigned v) {
        data.append(static_cast<char>(v & 0xFF));
        return *this;
    }
    // Goes through int16_t, so negative values come out as two's complement and larger ones wrap:
    // i16(-2) gives FE FF, and i16(70000) wraps to 4464 (0x1170) and gives 70 11.
    Bytes& i16(int v) {
        const auto u = static_cast<std::uint16_t>(static_cast<std::int16_t>(v));
        return u8(u & 0xFF).u8(u >> 8);
    }
    // Same scheme over 32 bits: i32(-1) gives FF FF FF FF and i32(1) gives 01 00 00 00.
    Bytes& i32(long v) {
        const auto u = static_cast<std::uint32_t>(static_cast<std::int32_t>(v));
        return u8(u).u8(u >> 8).u8(u >> 16).u8(u >> 24);
    }
    // Takes the raw pattern so a fixture can state exact float bits, for example those that bitsOf
    // returns.
    Bytes& f32bits(std::uint32_t u) { return u8(u).u8(u >> 8).u8(u >> 16).u8(u >> 24); }
    Bytes& f32(float v) { return f32bits(std::bit_cast<std::uint32_t>(v)); }
    // All eight bytes of the double's pattern, lowest first.
    Bytes& f64(double v) {
        const auto u = std::bit_cast<std::uint64_t>(v);
        for (int i = 0; i < 8; ++i) u8(static_cast<unsigned>(u >> (8 * i)));
        return *this;
    }
    // CodedString of explicit code-page codes.
    Bytes& codes(std::initializer_list<int> cs) {
        // A two-byte count comes first, then one two-byte code per entry: codes({65, 66}) gives 02
        // 00 41 00 42 00.
        i16(static_cast<int>(cs.size()));
        for (int c : cs) i16(c);
        return *this;
    }
    // CodedString of a text whose characters are all in Latin-1 outside 0x80..0x9F,
    // where the Western code page and Unicode agree.
    Bytes& cs(const QString& text) {
        // The count is the number of UTF-16 units, which for accepted text equals the number of
        // characters, since every accepted one lies at or below 0xFF.
        i16(static_cast<int>(text.size()));
        for (QChar c : text) {
            const int u = c.unicode();
            // Refusing these keeps a fixture from silently writing a character whose code differs
            // between the code page and Unicode; "ñ" (0xF1) passes and gives 01 00 F1 00.
            if (u > 0xFF || (u >= 0x80 && u <= 0x9F)) throw std::logic_error("fixture text outside Latin-1");
            i16(u);
        }
        return *this;
    }
    Bytes& cs(const char* utf8) { return cs(QString::fromUtf8(utf8)); }
    // Copies the bytes as given, with no count in front.
    Bytes& raw(std::string_view bytes) {
        data.append(bytes.data(), static_cast<qsizetype>(bytes.size()));
        return *this;
    }
    Bytes& zeros(int n) {
        data.append(QByteArray(n, '\0'));
        return *this;
    }
    // An empty CodedString is only its zero count, so n empty texts are 2n zero bytes.
    Bytes& emptyTexts(int n) { return zeros(2 * n); }
    Bytes& add(const QByteArray& more) {
        data.append(more);
        return *this;
    }
    qsizetype size() const { return data.size(); }

    QByteArray data;
};

// Shorthand for UTF-8 literals that hold non-ASCII letters.
inline QString u(const char* utf8) { return QString::fromUtf8(utf8); }
inline QStringList strings(std::initializer_list<const char*> utf8) {
    QStringList out;
    for (const char* s : utf8) out << QString::fromUtf8(s);
    return out;
}

inline std::uint32_t bitsOf(float v) { return std::bit_cast<std::uint32_t>(v); }

// Stores whose program folder and data folder are two folders of a temporary
// directory, with an athlete file name and one campaign.
struct TempStores {
    // Declared first, so it exists before the constructor reads dir.path(), and, since members are
    // destroyed in reverse order, it is destroyed last and removes both folders after everything
    // else has gone.
    QTemporaryDir dir;
    trondavel::Stores stores;
    QString programFolder;
    QString dataFolder;

    TempStores() {
        programFolder = dir.path() + QStringLiteral("/programa");
        dataFolder = dir.path() + QStringLiteral("/datos");
        QDir().mkpath(programFolder);
        QDir().mkpath(dataFolder);
        stores.ProgramFolder = programFolder;
        stores.settings.DataFolder = dataFolder;
        stores.settings.AthleteFileName = QStringLiteral("Atleta.Prg");
        trondavel::CampaignSummary c;
        c.Name = QStringLiteral("2015");
        stores.athlete.campaigns.push_back(c);
        // Set to 1 with exactly one campaign in the list.
        stores.CurrentCampaign = 1;
    }
    QString programFile(const QString& name) const { return programFolder + QLatin1Char('/') + name; }
    QString dataFile(const QString& name) const { return dataFolder + QLatin1Char('/') + name; }
};

// Gives an empty array both when the file cannot be opened and when it is empty, so a check
// against non-empty content covers both.
inline QByteArray readFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}
// True only when every byte went out; an empty array counts as written, since 0 equals 0.
inline bool writeFile(const QString& path, const QByteArray& data) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return f.write(data) == data.size();
}

// Every file of a folder tree, as relative paths, sorted.
inline QStringList listTree(const QString& root) {
    // Hidden entries are listed too, so a temporary or hidden file left behind shows up. Each
    // folder is sorted by name and its own entries follow its name: a folder "a" that holds "b"
    // gives "a", "a/b".
    QStringList out;
    QDir d(root);
    for (const QFileInfo& fi : d.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                                               QDir::Name)) {
        out << fi.fileName();
        if (fi.isDir())
            for (const QString& s : listTree(fi.filePath())) out << fi.fileName() + QLatin1Char('/') + s;
    }
    return out;
}

// One unit of each type for a side, every field distinct; `k` varies the values
// so that the two sides (and several units) differ.
// The Programmed layout has no route, heart rate or chart flag: they stay 0 there.
inline trondavel::ContinuousRunUnit continuousUnit(int position, int k, bool realized = true) {
    trondavel::ContinuousRunUnit x;
    x.Position = static_cast<std::int16_t>(position);
    // Times are fractions of a day, so k = 0 gives 3600/86400, one hour.
    x.Duration = (3600.0 + k) / 86400.0;
    x.Km = 12.5f + static_cast<float>(k);
    // Cycles through 1..4 as k grows.
    x.Level = static_cast<std::uint8_t>(1 + k % 4);
    if (realized) {
        x.RouteIndex = static_cast<std::uint8_t>(2 + k);
        x.AverageHeartRate = static_cast<std::int16_t>(141 + k);
        x.ProgressChartFlag = 1;
    }
    x.Trimps = static_cast<std::int16_t>(87 + k);
    x.EntryMode = 3;
    // The appended number makes the notes of different k differ.
    x.Note = u("Rodaje suave por el parque del Retiro, ¡qué calor! ") + QString::number(k);
    return x;
}
inline trondavel::IntervalRunUnit intervalUnit(int position, int k) {
    trondavel::IntervalRunUnit x;
    x.RepDistanceMetres = 400.0f + static_cast<float>(k);
    // Only the last digit of k is kept: k = 5 gives "01:25" and k = 12 gives "01:22".
    x.RepTimeText = QStringLiteral("01:2%1").arg(k % 10);
    x.RecoveryText = QStringLiteral("01:00");
    x.Repetitions = static_cast<std::uint8_t>(10 + k);
    x.Series = 2;
    x.SeriesRecoveryText = QStringLiteral("03:00");
    x.Level = 6;
    x.Position = static_cast<std::int16_t>(position);
    x.ActiveRecoveryKm = 1.5f;
    x.ActiveRecovery = 1;
    x.Trimps = static_cast<std::int16_t>(120 + k);
    x.Note = u("Series en pista, recuperación trotando ") + QString::number(k);
    return x;
}
inline trondavel::FartlekUnit fartlekUnit(int position, int k) {
    trondavel::FartlekUnit x;
    // Fills indexes 1 to 5, the same range the record writer loops over; index 0 keeps its
    // constructed value.
    for (int i = 1; i <= 5; ++i) {
        // For i = 2 and k = 5 this is 125 seconds as a fraction of a day.
        x.FastTime[i] = (60.0 * i + k) / 86400.0;
        x.SlowTime[i] = (30.0 * i + k) / 86400.0;
        x.FastKm[i] = 0.25f * static_cast<float>(i) + static_cast<float>(k);
        x.FastLevel[i] = static_cast<std::uint8_t>(i + 1);
    }
    x.Repetitions = static_cast<std::uint8_t>(3 + k);
    x.Position = static_cast<std::int16_t>(position);
    x.SlowKm = 2.75f;
    x.Trimps = static_cast<std::int16_t>(99 + k);
    x.Note = u("Fartlek en el monte, cambios de ritmo ") + QString::number(k);
    return x;
}
inline trondavel::ProgressiveRunUnit progressiveUnit(int position, int k) {
    trondavel::ProgressiveRunUnit x;
    for (int i = 1; i <= 5; ++i) {
        // Stages of 600·i seconds: stage 1 with k = 0 is ten minutes.
        x.StageTime[i] = (600.0 * i + k) / 86400.0;
        x.StageKm[i] = 1.5f * static_cast<float>(i) + static_cast<float>(k);
        x.StageLevel[i] = static_cast<std::uint8_t>(i);
    }
    x.Position = static_cast<std::int16_t>(position);
    x.Trimps = static_cast<std::int16_t>(77 + k);
    x.Note = u("Progresivo de menos a más ") + QString::number(k);
    return x;
}
inline trondavel::ModularIntervalUnit modularUnit(int position, int k) {
    trondavel::ModularIntervalUnit x;
    for (int i = 1; i <= 8; ++i) {
        x.DistanceKm[i] = 0.2f * static_cast<float>(i) + static_cast<float>(k);
        x.EffortTime[i] = (45.0 * i + k) / 86400.0;
        x.RecoveryTime[i] = (20.0 * i + k) / 86400.0;
        // For i = 1..8 this gives 2, 3, 4, 5, 6, 7, 1, 2.
        x.BlockLevel[i] = static_cast<std::uint8_t>(1 + i % 7);
    }
    x.Series = static_cast<std::uint8_t>(2 + k);
    x.SeriesRecoveryTime = (240.0 + k) / 86400.0;
    x.Position = static_cast<std::int16_t>(position);
    x.TotalKm = 14.4f + static_cast<float>(k);
    x.Trimps = static_cast<std::int16_t>(150 + k);
    x.Note = u("Modulares: 200-400-600 metros ") + QString::number(k);
    return x;
}
inline trondavel::HillIntervalUnit hillUnit(int position, int k) {
    trondavel::HillIntervalUnit x;
    x.TotalMinutes = static_cast<std::int16_t>(25 + k);
    x.EffortTimeText = QStringLiteral("00:45");
    x.RecoveryText = QStringLiteral("01:30");
    x.Repetitions = static_cast<std::uint8_t>(8 + k);
    x.Series = 2;
    x.SeriesRecoveryText = QStringLiteral("04:00");
    x.Level = 5;
    x.Position = static_cast<std::int16_t>(position);
    x.Trimps = static_cast<std::int16_t>(45 + k);
    x.Note = u("Cuestas en la subida del cementerio, pendiente fuerte ") + QString::number(k);
    return x;
}
inline trondavel::StrengthCircuitUnit strengthUnit(int position, int k) {
    trondavel::StrengthCircuitUnit x;
    x.TotalMinutes = static_cast<std::int16_t>(30 + k);
    x.CircuitName = u("Circuito de gimnasio ") + QString::number(k);
    x.Level = 2;
    x.Position = static_cast<std::int16_t>(position);
    x.Repetitions = static_cast<std::int16_t>(3 + k);
    x.Trimps = static_cast<std::int16_t>(35 + k);
    x.Note = u("Abdominales y lumbares, ¡sin prisa! ") + QString::number(k);
    return x;
}

inline QString slotTextFor(trondavel::TrainingType type, int k) {
    using trondavel::TrainingType;
    switch (type) {
        case TrainingType::Continuous: return QStringLiteral("Continua %1 km").arg(k);
        case TrainingType::Intervals: return QStringLiteral("Intervalos 2x10x400 #%1").arg(k);
        case TrainingType::Fartlek: return QStringLiteral("Farklet %1(01:00*02:00)").arg(k);
        case TrainingType::Progressive: return QStringLiteral("Progresivo %1").arg(k);
        case TrainingType::Modular: return QStringLiteral("Modulares %1").arg(k);
        case TrainingType::Hills: return QStringLiteral("Cuestas %1").arg(k);
        case TrainingType::Strength: return u("Circuito de fuerza %1").arg(k);
    }
    // Reached only for a value outside the listed enumerators.
    return {};
}

// Unit records written field by field in file order (the layouts of the record
// tables), for comparing against the program's writer.
inline Bytes& record(Bytes& b, const trondavel::ContinuousRunUnit& x, bool realized) {
    // Writes a fixed byte 1 after Level. A programmed record is 19 bytes plus its note's
    // CodedString (2 + 2 per character), and a realized one adds 4 bytes for route, heart rate and
    // chart flag.
    b.i16(x.Position).f64(x.Duration).f32(x.Km).u8(x.Level).u8(1);
    if (realized) b.u8(x.RouteIndex).i16(x.AverageHeartRate).u8(x.ProgressChartFlag);
    return b.i16(x.Trimps).u8(x.EntryMode).cs(x.Note);
}
inline Bytes& record(Bytes& b, const trondavel::IntervalRunUnit& x, bool withNote = true) {
    // Text fields are CodedStrings, so their length changes the offsets of everything after them.
    b.f32(x.RepDistanceMetres).cs(x.RepTimeText).cs(x.RecoveryText).u8(x.Repetitions).u8(x.Series);
    // The fixed byte 2 sits between the series recovery text and Level.
    b.cs(x.SeriesRecoveryText).u8(2).u8(x.Level).i16(x.Position).f32(x.ActiveRecoveryKm).u8(x.ActiveRecovery);
    b.i16(x.Trimps);
    // With withNote false the record stops before the note's CodedString.
    return withNote ? b.cs(x.Note) : b;
}
inline Bytes& record(Bytes& b, const trondavel::FartlekUnit& x, bool withNote = true) {
    // All five fast times come first, then all five slow times, not alternating.
    for (int i = 1; i <= 5; ++i) b.f64(x.FastTime[i]);
    for (int i = 1; i <= 5; ++i) b.f64(x.SlowTime[i]);
    b.u8(x.Repetitions).i16(x.Position);
    for (int i = 1; i <= 5; ++i) b.f32(x.FastKm[i]);
    b.f32(x.SlowKm);
    for (int i = 1; i <= 5; ++i) b.u8(x.FastLevel[i]);
    // Fixed byte 3 precedes Trimps.
    b.u8(3).i16(x.Trimps);
    return withNote ? b.cs(x.Note) : b;
}
inline Bytes& record(Bytes& b, const trondavel::ProgressiveRunUnit& x, bool withNote = true) {
    for (int i = 1; i <= 5; ++i) b.f64(x.StageTime[i]);
    for (int i = 1; i <= 5; ++i) b.f32(x.StageKm[i]);
    for (int i = 1; i <= 5; ++i) b.u8(x.StageLevel[i]);
    // Fixed byte 4 comes just after the levels.
    b.u8(4).i16(x.Position).i16(x.Trimps);
    return withNote ? b.cs(x.Note) : b;
}
inline Bytes& record(Bytes& b, const trondavel::ModularIntervalUnit& x, bool withNote = true) {
    for (int i = 1; i <= 8; ++i) b.f32(x.DistanceKm[i]);
    for (int i = 1; i <= 8; ++i) b.f64(x.EffortTime[i]);
    for (int i = 1; i <= 8; ++i) b.f64(x.RecoveryTime[i]);
    // Fixed byte 5 sits between Series and the series recovery time.
    b.u8(x.Series).u8(5).f64(x.SeriesRecoveryTime);
    for (int i = 1; i <= 8; ++i) b.u8(x.BlockLevel[i]);
    b.i16(x.Position).f32(x.TotalKm).i16(x.Trimps);
    return withNote ? b.cs(x.Note) : b;
}
inline Bytes& record(Bytes& b, const trondavel::HillIntervalUnit& x, bool withNote = true) {
    b.i16(x.TotalMinutes).cs(x.EffortTimeText).cs(x.RecoveryText).u8(x.Repetitions).u8(x.Series);
    // Fixed byte 7 precedes Level.
    b.cs(x.SeriesRecoveryText).u8(7).u8(x.Level).i16(x.Position).i16(x.Trimps);
    return withNote ? b.cs(x.Note) : b;
}
inline Bytes& record(Bytes& b, const trondavel::StrengthCircuitUnit& x, bool withNote = true) {
    // Fixed byte 8 follows Level; this is the only record here whose Repetitions is two bytes.
    b.i16(x.TotalMinutes).cs(x.CircuitName).u8(x.Level).u8(8).i16(x.Position).i16(x.Repetitions).i16(x.Trimps);
    return withNote ? b.cs(x.Note) : b;
}

// First difference between two campaigns, as a readable text ("" when equal).
inline std::string campaignDifference(const trondavel::Campaign& a, const trondavel::Campaign& b) {
    using namespace trondavel;
    std::ostringstream out;
    const auto side = [](PlanSide s) { return s == PlanSide::Programmed ? "programmed" : "realized"; };
    // The unary + turns the small integers into int so they print as numbers rather than as
    // characters.
    if (a.CurrentMesocycle != b.CurrentMesocycle) out << "CurrentMesocycle " << +a.CurrentMesocycle << " vs " << +b.CurrentMesocycle;
    else if (a.CurrentWeek != b.CurrentWeek) out << "CurrentWeek " << +a.CurrentWeek << " vs " << +b.CurrentWeek;
    if (!out.str().empty()) return out.str();
    // For each side the checks run in order: unit lists, slot texts, session totals, week totals
    // and notes, and mesocycle totals. Fields shared by both sides come after the loop.
    for (PlanSide s : kSides) {
        // Does nothing once a difference is recorded, so only the first one is reported. A count
        // mismatch is reported before any unit is compared.
        const auto lists = [&](const char* name, const auto& x, const auto& y) {
            if (!out.str().empty()) return;
            if (x.count() != y.count()) {
                out << side(s) << " " << name << " count " << x.count() << " vs " << y.count();
                return;
            }
            // Units are reached through 1-based at(i) and compared with == alone.
            for (int i = 1; i <= x.count(); ++i)
                if (!(x.at(i) == y.at(i))) {
                    out << side(s) << " " << name << " unit " << i << " differs";
                    return;
                }
        };
        const SideUnits& x = a.units[s];
        const SideUnits& y = b.units[s];
        lists("continuous", x.continuous, y.continuous);
        lists("intervals", x.intervals, y.intervals);
        lists("fartlek", x.fartlek, y.fartlek);
        lists("progressive", x.progressive, y.progressive);
        lists("modular", x.modular, y.modular);
        lists("hills", x.hills, y.hills);
        lists("strength", x.strength, y.strength);
        if (!out.str().empty()) return out.str();
        for (int p = 1; p <= kPositions; ++p)
            if (a.slotText(s, p) != b.slotText(s, p))
                return std::string(side(s)) + " slot text " + std::to_string(p) + ": \"" +
                       a.slotText(s, p).toStdString() + "\" vs \"" + b.slotText(s, p).toStdString() + "\"";
        for (int i = 1; i <= kSessions; ++i)
            if (a.SessionKm[s][i] != b.SessionKm[s][i] || a.SessionTrimps[s][i] != b.SessionTrimps[s][i])
                return std::string(side(s)) + " session " + std::to_string(i);
        for (int i = 1; i <= kWeeks; ++i)
            if (a.WeekKm[s][i] != b.WeekKm[s][i] || a.WeekTrimps[s][i] != b.WeekTrimps[s][i] ||
                a.WeekNote[s][i] != b.WeekNote[s][i])
                return std::string(side(s)) + " week " + std::to_string(i);
        for (int i = 1; i <= kMesocycles; ++i)
            if (a.MesocycleKm[s][i] != b.MesocycleKm[s][i] || a.MesocycleTrimps[s][i] != b.MesocycleTrimps[s][i])
                return std::string(side(s)) + " mesocycle " + std::to_string(i);
    }
    if (a.competitions != b.competitions) return "competitions";
    if (a.Vo2Max != b.Vo2Max) return "Vo2Max";
    if (a.TestCount != b.TestCount) return "TestCount " + std::to_string(a.TestCount) + " vs " + std::to_string(b.TestCount);
    for (int t = 1; t <= kMaxTests; ++t)
        if (!(a.tests[t] == b.tests[t])) return "test " + std::to_string(t);
    if (a.macrocycles != b.macrocycles) return "macrocycles";
    // Catches a difference in any field the checks above do not name.
    return a == b ? std::string() : std::string("campaigns differ");
}

// A campaign with units of every kind on both sides (two of some kinds), slot texts,
// totals, week notes, competitions, four tests and macrocycles: every field has a
// value that differs from its neighbours'.
inline trondavel::Campaign fullCampaign() {
    using namespace trondavel;
    Campaign c;
    c.CurrentMesocycle = 7;
    c.CurrentWeek = 3;
    for (PlanSide side : kSides) {
        // The realized side's values are all shifted by 5, so the two sides never match by
        // accident.
        const int k = side == PlanSide::Programmed ? 0 : 5;
        SideUnits& s = c.units[side];
        // Session (m, w, r) slot positions differ per unit so that each slot holds one unit.
        const auto pos = [&](int m, int w, int slot, int r) { return planPosition(m, w, slot, r); };
        const bool realized = side == PlanSide::Realized;
        s.continuous.append(continuousUnit(pos(1, 1, 1, 1), k, realized));
        // A second continuous unit far from the first, with k + 1 so its fields differ too.
        s.continuous.append(continuousUnit(pos(13, 4, 5, 14), k + 1, realized));
        s.intervals.append(intervalUnit(pos(1, 1, 2, 1), k));
        s.fartlek.append(fartlekUnit(pos(1, 1, 3, 1), k));
        s.progressive.append(progressiveUnit(pos(2, 3, 1, 7), k));
        s.modular.append(modularUnit(pos(3, 2, 1, 4), k));
        s.modular.append(modularUnit(pos(3, 2, 2, 4), k + 2));
        s.hills.append(hillUnit(pos(5, 1, 1, 9), k));
        s.strength.append(strengthUnit(pos(6, 4, 4, 10), k));
        // Numbers units within a list from k, so the programmed continuous units get "Continua 0
        // km" and "Continua 1 km".
        const auto setText = [&](const auto& list, TrainingType type) {
            int i = 0;
            for (const auto& unit : list) c.slotText(side, unit.Position) = slotTextFor(type, k + i++);
        };
        setText(s.continuous, TrainingType::Continuous);
        setText(s.intervals, TrainingType::Intervals);
        setText(s.fartlek, TrainingType::Fartlek);
        setText(s.progressive, TrainingType::Progressive);
        setText(s.modular, TrainingType::Modular);
        setText(s.hills, TrainingType::Hills);
        setText(s.strength, TrainingType::Strength);
        for (int i = 1; i <= kSessions; ++i) {
            // For i = 3 this is 1.5 on the programmed side and 6.5 on the realized side.
            c.SessionKm[side][i] = static_cast<float>(i) * 0.5f + static_cast<float>(k);
            c.SessionTrimps[side][i] = static_cast<std::int16_t>(i + 10 * k);
        }
        for (int i = 1; i <= kWeeks; ++i) {
            c.WeekKm[side][i] = static_cast<float>(i) * 3.25f + static_cast<float>(k);
            c.WeekTrimps[side][i] = static_cast<std::int16_t>(300 + i + k);
            // Only every fifth week gets a note, so both empty and filled notes appear.
            if (i % 5 == 0) c.WeekNote[side][i] = u("Semana %1: cansancio, dormí mal. Ñandú €").arg(i + k);
        }
        for (int i = 1; i <= kMesocycles; ++i) {
            c.MesocycleKm[side][i] = static_cast<float>(i) * 40.125f + static_cast<float>(k);
            c.MesocycleTrimps[side][i] = static_cast<std::int16_t>(1200 + i + k);
        }
    }
    for (int i = 0; i < 3; ++i) {
        Competition r;
        // Values 42000, 42030 and 42060, with times "0:30:12,45", "0:31:12,45" and "0:32:12,45"
        // from the text below.
        r.CompetitionDate = 42000.0 + i * 30;
        r.CompetitionName = u("Carrera de San Silvestre %1").arg(i);
        r.Place = u("León");
        r.CircuitDescription = u("Circuito urbano con dos vueltas");
        r.Difficulty = static_cast<float>(1 + i);
        r.DistanceMetres = 10000.0f + static_cast<float>(i);
        r.TimeText = QStringLiteral("0:3%1:12,45").arg(i);
        r.AverageHeartRate = static_cast<std::int16_t>(170 + i);
        r.PacePerKm = (220.0 + i) / 86400.0;
        r.MinutesPerKm = 3.66f + static_cast<float>(i);
        r.ProgressIndex = 88.5f + static_cast<float>(i);
        r.OverallPosition = QString::number(12 + i);
        r.CategoryPosition = QString::number(3 + i);
        r.Trophy = u("Medalla de campeón");
        r.Remarks = u("Viento en contra en la última recta");
        r.PhotoPath = QStringLiteral("C:\\Fotos\\meta%1.jpg").arg(i);
        c.competitions.push_back(r);
    }
    c.Vo2Max = 61.25f;
    // TestCount is 4, while the loop below fills every test up to kMaxTests.
    c.TestCount = 4;
    for (int t = 1; t <= kMaxTests; ++t) {
        ProgressiveTest& x = c.tests[t];
        for (int l = 1; l <= kLevels; ++l) {
            // For level 1 of test 1 this is 71.
            x.LevelPercent[l] = static_cast<std::int16_t>(60 + 10 * l + t);
            x.LevelPace[l] = (150.0 + 30 * l + t) / 86400.0;
        }
        x.StartPaceText = QStringLiteral("5:%1").arg(10 * t);
        x.StepSeconds = static_cast<std::uint8_t>(10 + t);
        x.TestDate = 42100.0 + t;
        for (int s = 1; s <= kTestStages; ++s) x.StageHeartRate[s] = static_cast<std::int16_t>(100 + 4 * s + t);
    }
    c.macrocycles.push_back({u("Preparación general"), 1, 4, 4});
    c.macrocycles.push_back({u("Competición"), 5, 13, 9});
    return c;
}

}  // namespace fx

// Compares the difference text with an empty string, so a failed check prints which field
// differed.
#define EXPECT_CAMPAIGN_EQ(a, b) EXPECT_EQ(fx::campaignDifference((a), (b)), std::string())
#define ASSERT_CAMPAIGN_EQ(a, b) ASSERT_EQ(fx::campaignDifference((a), (b)), std::string())
