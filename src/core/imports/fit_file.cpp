/*
 * Decodes a FIT activity file into a flat list of data messages, then reduces its session, record
 * and activity messages to one recorded run. decode checks the header, its optional header CRC and
 * the file CRC, then walks the data section with a table of sixteen local definitions; each data
 * message is read against the definition last given for its local number. Compressed-timestamp
 * headers take their time from the last full timestamp seen, so message order matters. readFitRun
 * uses only decode's output: it prefers the session totals and falls back to what the records
 * give.
 */
#include "imports/fit_file.h"

#include <QDateTime>
#include <array>

#include "imports/recorded_run.h"

namespace trondavel::fit {

// Each byte is processed as two four-bit halves, low half first; each step shifts the running CRC
// right four bits and mixes in two table entries. Passing an earlier result as crc continues the
// CRC over more data, and empty data returns crc unchanged.
std::uint16_t crc16(const QByteArray& data, std::uint16_t crc) {
    static constexpr std::array<std::uint16_t, 16> table{0x0000, 0xCC01, 0xD801, 0x1400, 0xF001, 0x3C00,
                                                         0x2800, 0xE401, 0xA001, 0x6C00, 0x7800, 0xB401,
                                                         0x5000, 0x9C01, 0x8801, 0x4400};
    for (const char ch : data) {
        const auto byte = static_cast<std::uint8_t>(ch);
        std::uint16_t tmp = table[crc & 0xF];
        crc = static_cast<std::uint16_t>((crc >> 4) & 0x0FFF);
        crc = static_cast<std::uint16_t>(crc ^ tmp ^ table[byte & 0xF]);
        tmp = table[crc & 0xF];
        crc = static_cast<std::uint16_t>((crc >> 4) & 0x0FFF);
        crc = static_cast<std::uint16_t>(crc ^ tmp ^ table[(byte >> 4) & 0xF]);
    }
    return crc;
}

// Only the first field with the number counts: if that one is invalid the result is empty, even
// when a later field with the same number is valid.
std::optional<std::int64_t> DataMessage::value(int fieldNumber) const {
    for (const Field& f : fields)
        if (f.number == fieldNumber) return f.valid ? std::optional<std::int64_t>(f.value) : std::nullopt;
    return std::nullopt;
}

namespace {

// One three-byte entry of a definition message: field number, size in bytes, and the base type
// byte whose low five bits pick the kBaseTypes row.
struct FieldDefinition {
    int number = 0;
    int size = 0;
    int baseType = 0;
};

// What a definition message declared for one local message number. defined stays false until one
// is read, so that decode can reject data messages that use an undeclared local number.
// developerBytes is the summed size of the developer fields, which are skipped without being read.
struct Definition {
    bool defined = false;
    bool bigEndian = false;
    int global = 0;
    std::vector<FieldDefinition> fields;
    int developerBytes = 0;
};

// Width of each base type (low five bits of the base type byte) and whether it is
// signed; 0 width marks the text type.
struct BaseType {
    int width;
    bool isSigned;
    bool zeroInvalid;  // the "z" types: 0 means no value
};
// Indexed by base type number; readField treats any number above 16 as unknown.
constexpr std::array<BaseType, 17> kBaseTypes{{
    {1, false, false},  // 0 enum
    {1, true, false},   // 1 sint8
    {1, false, false},  // 2 uint8
    {2, true, false},   // 3 sint16
    {2, false, false},  // 4 uint16
    {4, true, false},   // 5 sint32
    {4, false, false},  // 6 uint32
    {0, false, false},  // 7 string
    {4, false, false},  // 8 float32 (kept as its bits)
    {8, false, false},  // 9 float64 (kept as its bits)
    {1, false, true},   // 10 uint8z
    {2, false, true},   // 11 uint16z
    {4, false, true},   // 12 uint32z
    {1, false, false},  // 13 byte
    {8, true, false},   // 14 sint64
    {8, false, false},  // 15 uint64
    {8, false, true},   // 16 uint64z
}};

// Builds the raw value most significant byte first, taking the bytes forward for big-endian and
// backward for little-endian, then compares it with the type's invalid value. That value is zero
// for the z types, all ones for unsigned types, and all ones shifted right once for signed types
// (0x7FFF for sint16).
Field readField(const char* p, const FieldDefinition& def, bool bigEndian) {
    Field f;
    f.number = def.number;
    const int typeNumber = def.baseType & 0x1F;
    // An unknown base type leaves the field invalid with value 0; the caller still advances by the
    // declared size, so the fields after it stay aligned.
    if (typeNumber >= static_cast<int>(kBaseTypes.size())) return f;
    const BaseType type = kBaseTypes[static_cast<std::size_t>(typeNumber)];
    // A declared size that differs from the type's width (an array) also gives an invalid field
    // without reading it.
    if (type.width == 0 || def.size != type.width) return f;  // text or array: not used
    std::uint64_t raw = 0;
    for (int i = 0; i < type.width; ++i) {
        const auto byte = static_cast<std::uint8_t>(p[bigEndian ? i : type.width - 1 - i]);
        raw = (raw << 8) | byte;
    }
    const int bits = 8 * type.width;
    // A shift by 64 would be undefined, so the 8-byte types take all ones directly.
    const std::uint64_t allOnes = bits == 64 ? ~0ULL : ((1ULL << bits) - 1);
    const std::uint64_t invalid = type.zeroInvalid ? 0 : type.isSigned ? (allOnes >> 1) : allOnes;
    f.valid = raw != invalid;
    // Sign extension for narrow signed types: sint8 byte 0x80 has its top bit set, so value = 0x80
    // | ~0xFF = -128.
    if (type.isSigned && bits < 64 && (raw >> (bits - 1)) != 0)
        f.value = static_cast<std::int64_t>(raw | ~allOnes);
    else
        f.value = static_cast<std::int64_t>(raw);
    return f;
}

// The four bytes at `at`, least significant first; decode calls it only after checking that the
// file has at least 12 bytes.
std::uint32_t littleEndian32(const QByteArray& d, int at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<std::uint8_t>(d[at + i]);
    return v;
}

}  // namespace

// Every failure goes through fail, which drops the messages already read, so a result holds either
// messages or an error and never a partial list.
Decoded decode(const QByteArray& file) {
    Decoded out;
    auto fail = [&out](const QString& why) {
        out.messages.clear();
        out.error = why;
        return out;
    };
    if (file.size() < 12) return fail(QStringLiteral("cabecera FIT no válida: el fichero es demasiado corto"));
    const int headerSize = static_cast<std::uint8_t>(file[0]);
    // The first byte gives the header size, which must be at least 12 and fit in the file; bytes 8
    // to 11 must be the ".FIT" signature.
    if (headerSize < 12 || headerSize > file.size() || file.mid(8, 4) != QByteArrayLiteral(".FIT"))
        return fail(QStringLiteral("cabecera FIT no válida"));
    // A header of 14 bytes or more carries a little-endian CRC of its first 12 bytes; a stored 0
    // is accepted without checking.
    if (headerSize >= 14) {
        const std::uint16_t stored =
            static_cast<std::uint16_t>(static_cast<std::uint8_t>(file[12]) | (static_cast<std::uint8_t>(file[13]) << 8));
        if (stored != 0 && stored != crc16(file.left(12)))
            return fail(QStringLiteral("cabecera FIT no válida: su CRC no coincide"));
    }
    // The data section runs from headerSize to end and is followed by a two-byte CRC over
    // everything before it, header included. Example: headerSize 14 and dataSize 100 give end 114,
    // CRC bytes 114 and 115, so the file needs at least 116 bytes.
    const std::uint32_t dataSize = littleEndian32(file, 4);
    const qint64 end = static_cast<qint64>(headerSize) + dataSize;
    if (end + 2 > file.size()) return fail(QStringLiteral("el fichero FIT está incompleto"));
    const std::uint16_t storedCrc = static_cast<std::uint16_t>(static_cast<std::uint8_t>(file[end]) |
                                                               (static_cast<std::uint8_t>(file[end + 1]) << 8));
    if (storedCrc != crc16(file.left(end))) return fail(QStringLiteral("el fichero FIT está dañado: su CRC no coincide"));

    // Indexed by local message number: four bits in a normal header, two bits in a compressed one,
    // so compressed headers reach slots 0 to 3 only.
    std::array<Definition, 16> definitions{};
    std::optional<std::uint32_t> lastTimestamp;
    const char* d = file.constData();
    qint64 at = headerSize;
    const QString broken = QStringLiteral("el fichero FIT está dañado: un mensaje no se puede leer");
    while (at < end) {
        const auto header = static_cast<std::uint8_t>(d[at++]);
        // Bits 5 and 6 give the local number, bits 0 to 4 a time offset that replaces the low five
        // bits of the last timestamp. When the offset is below the old low bits, the 32-second
        // window has rolled over. Example: last 1000 (low bits 8), offset 3 gives 995, and 3 < 8
        // makes it 1027.
        if (header & 0x80) {  // compressed timestamp header: data message
            const int local = (header >> 5) & 0x03;
            const std::uint32_t offset = header & 0x1F;
            const Definition& def = definitions[static_cast<std::size_t>(local)];
            if (!def.defined) return fail(broken);
            // A compressed header before any full timestamp cannot be resolved and fails the whole
            // file.
            if (!lastTimestamp) return fail(broken);
            std::uint32_t ts = (*lastTimestamp & ~0x1Fu) + offset;
            if (offset < (*lastTimestamp & 0x1Fu)) ts += 0x20;
            lastTimestamp = ts;
            DataMessage m;
            m.global = def.global;
            m.timestamp = ts;
            for (const FieldDefinition& fd : def.fields) {
                if (at + fd.size > end) return fail(broken);
                m.fields.push_back(readField(d + at, fd, def.bigEndian));
                at += fd.size;
            }
            if (at + def.developerBytes > end) return fail(broken);
            at += def.developerBytes;
            out.messages.push_back(std::move(m));
            continue;
        }
        // Normal header: bit 6 marks a definition, bit 5 developer fields, and the low four bits
        // the local number.
        const int local = header & 0x0F;
        Definition& def = definitions[static_cast<std::size_t>(local)];
        if (header & 0x40) {  // definition message
            if (at + 5 > end) return fail(broken);
            // A new definition fully replaces the previous one for that local number; data
            // messages after it use the new layout.
            def = Definition{};
            def.defined = true;
            // The byte at `at` is skipped; a nonzero second byte selects big-endian, which also
            // orders the two bytes of the global number.
            def.bigEndian = d[at + 1] != 0;
            const auto g0 = static_cast<std::uint8_t>(d[at + 2]);
            const auto g1 = static_cast<std::uint8_t>(d[at + 3]);
            def.global = def.bigEndian ? (g0 << 8) | g1 : (g1 << 8) | g0;
            const int count = static_cast<std::uint8_t>(d[at + 4]);
            at += 5;
            if (at + 3 * count > end) return fail(broken);
            for (int i = 0; i < count; ++i, at += 3)
                def.fields.push_back({static_cast<std::uint8_t>(d[at]), static_cast<std::uint8_t>(d[at + 1]),
                                      static_cast<std::uint8_t>(d[at + 2])});
            if (header & 0x20) {  // developer fields
                if (at + 1 > end) return fail(broken);
                const int devCount = static_cast<std::uint8_t>(d[at++]);
                if (at + 3 * devCount > end) return fail(broken);
                // Only the size byte of each developer entry is used; the sizes are summed so that
                // data messages can skip those bytes.
                for (int i = 0; i < devCount; ++i, at += 3) def.developerBytes += static_cast<std::uint8_t>(d[at + 1]);
            }
            continue;
        }
        if (!def.defined) return fail(broken);
        DataMessage m;
        m.global = def.global;
        for (const FieldDefinition& fd : def.fields) {
            if (at + fd.size > end) return fail(broken);
            m.fields.push_back(readField(d + at, fd, def.bigEndian));
            at += fd.size;
        }
        if (at + def.developerBytes > end) return fail(broken);
        at += def.developerBytes;
        // A valid timestamp field gives the message its time and becomes the base for later
        // compressed headers.
        if (const auto ts = m.value(kTimestampField)) {
            m.timestamp = static_cast<std::uint32_t>(*ts);
            lastTimestamp = m.timestamp;
        }
        out.messages.push_back(std::move(m));
    }
    return out;
}

}  // namespace trondavel::fit

namespace trondavel {

RunReadResult readFitRun(const QByteArray& data, const QString& fileName, const QTimeZone& zone) {
    using namespace fit;
    const Decoded decoded = decode(data);
    if (!decoded.error.isEmpty()) return RunReadResult::failure(decoded.error);

    // Session fields: start_time 2, total_elapsed_time 7, total_timer_time 8 (ms),
    // total_distance 9 (cm), avg_heart_rate 16. Record fields: heart_rate 3,
    // distance 5 (cm), position_lat 0 and position_long 1 (semicircles).
    // Activity: local_timestamp 5.
    std::optional<std::int64_t> start;
    // Session values are summed over every session message. everyHeart turns false as soon as one
    // session lacks either a positive heart rate or a timer time.
    double timerSeconds = 0, elapsedSeconds = 0, metres = 0, weightedHeart = 0, heartSeconds = 0;
    bool anyTimer = false, anyElapsed = false, anyDistance = false, everyHeart = true;
    int sessions = 0;
    std::optional<std::int64_t> firstRecord, lastRecord, recordMetres, localOffset;
    double heartSum = 0, trackMetres = 0;
    int heartCount = 0, records = 0;
    bool hasLast = false;
    double lastLat = 0, lastLon = 0;
    constexpr double kSemicircle = 180.0 / 2147483648.0;

    for (const DataMessage& m : decoded.messages) {
        if (m.global == Session) {
            ++sessions;
            // The earliest start_time over all sessions.
            if (const auto s = m.value(2)) start = start ? std::min(*start, *s) : *s;
            const auto timer = m.value(8);
            // Milliseconds to seconds: 3600000 becomes 3600.
            if (timer) anyTimer = true, timerSeconds += *timer / 1000.0;
            if (const auto e = m.value(7)) anyElapsed = true, elapsedSeconds += *e / 1000.0;
            if (const auto dist = m.value(9)) anyDistance = true, metres += *dist / 100.0;
            const auto heart = m.value(16);
            // Heart rate weighted by timer time: 150 bpm for 1800 s and 160 bpm for 600 s give
            // (270000 + 96000) / 2400 = 152.5.
            if (heart && *heart > 0 && timer) {
                weightedHeart += static_cast<double>(*heart) * (*timer / 1000.0);
                heartSeconds += *timer / 1000.0;
            } else {
                everyHeart = false;
            }
        } else if (m.global == Record) {
            ++records;
            if (m.timestamp) {
                // firstRecord and lastRecord are the first and last records in file order that
                // have a time, not the smallest and largest times.
                if (!firstRecord) firstRecord = *m.timestamp;
                lastRecord = *m.timestamp;
            }
            if (const auto h = m.value(3); h && *h > 0) heartSum += static_cast<double>(*h), ++heartCount;
            // The largest record distance stands for the whole run.
            if (const auto dist = m.value(5)) recordMetres = std::max(recordMetres.value_or(0), *dist);
            const auto lat = m.value(0), lon = m.value(1);
            if (lat && lon) {
                const double la = static_cast<double>(*lat) * kSemicircle, lo = static_cast<double>(*lon) * kSemicircle;
                // The track length sums the great-circle legs between consecutive records that
                // have a position; records without a position leave the chain unbroken.
                if (hasLast) trackMetres += greatCircleMetres(lastLat, lastLon, la, lo);
                hasLast = true, lastLat = la, lastLon = lo;
            }
        } else if (m.global == Activity) {
            const auto local = m.value(5);
            // The activity's local time minus its UTC timestamp gives the zone offset in seconds;
            // a later activity message overrides an earlier one.
            if (local && m.timestamp) localOffset = *local - static_cast<std::int64_t>(*m.timestamp);
        }
    }
    if (sessions == 0 && records == 0) return RunReadResult::failure(QStringLiteral("no contiene ningún recorrido"));
    // Without a session start_time, the first timed record gives the start.
    if (!start) start = firstRecord;
    if (!start) return RunReadResult::failure(QStringLiteral("el recorrido no tiene horas"));

    RecordedRun run;
    run.fileName = fileName;
    const qint64 unixStart = *start + kEpochOffset;
    // With a recorded offset, the wall-clock time is the instant plus the offset, read as UTC so
    // that no zone shifts it again; otherwise the instant is converted to `zone`.
    const QDateTime wall = localOffset ? QDateTime::fromSecsSinceEpoch(unixStart + *localOffset, QTimeZone::utc())
                                       : QDateTime::fromSecsSinceEpoch(unixStart, zone);
    run.date = wall.date();
    run.time = wall.time();
    // Duration comes from timer time, then elapsed time, then the span of the record times; with
    // none of them it stays 0.
    if (anyTimer)
        run.durationSeconds = timerSeconds;
    else if (anyElapsed)
        run.durationSeconds = elapsedSeconds;
    else if (firstRecord && lastRecord)
        run.durationSeconds = static_cast<double>(*lastRecord - *firstRecord);
    // Distance comes from the session totals, then the largest record distance in centimetres,
    // then the summed track length.
    if (anyDistance)
        run.distanceMetres = metres;
    else if (recordMetres)
        run.distanceMetres = *recordMetres / 100.0;
    else
        run.distanceMetres = trackMetres;
    // The time-weighted session average is used only when every session had one; otherwise it is
    // the plain mean of the positive record heart rates, and with neither the run has no heart
    // rate.
    if (sessions > 0 && everyHeart && heartSeconds > 0)
        run.averageHeartRate = weightedHeart / heartSeconds;
    else if (heartCount > 0)
        run.averageHeartRate = heartSum / heartCount;
    return RunReadResult::success(run);
}

}  // namespace trondavel
