#pragma once
// Hand-built run files for the import tests: FIT files assembled message by
// message (little-endian unless asked), and small GPX and TCX texts.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QTimeZone>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "imports/fit_file.h"

namespace runs {

// Seconds since the FIT epoch (1989-12-31 00:00 UTC) of a UTC date and time.
inline std::uint32_t fitTime(int y, int mo, int d, int h, int mi, int s) {
    const QDateTime t(QDate(y, mo, d), QTime(h, mi, s), QTimeZone::utc());
    return static_cast<std::uint32_t>(t.toSecsSinceEpoch() - trondavel::fit::kEpochOffset);
}

// Field of a definition: number, size in bytes, base type byte.
struct FitField {
    int number;
    int size;
    int baseType;
};
constexpr int kUint8 = 0x02, kUint16 = 0x84, kSint32 = 0x85, kUint32 = 0x86, kEnum = 0x00;

class FitBuilder {
public:
    // A definition message for local type `local`.
    FitBuilder& define(int local, int global, std::vector<FitField> fields, bool bigEndian = false,
                       int developerBytes = 0) {
        body_.append(static_cast<char>(0x40 | (developerBytes > 0 ? 0x20 : 0) | local));
        body_.append('\0');
        body_.append(static_cast<char>(bigEndian ? 1 : 0));
        if (bigEndian) {
            body_.append(static_cast<char>((global >> 8) & 0xFF));
            body_.append(static_cast<char>(global & 0xFF));
        } else {
            body_.append(static_cast<char>(global & 0xFF));
            body_.append(static_cast<char>((global >> 8) & 0xFF));
        }
        body_.append(static_cast<char>(fields.size()));
        for (const FitField& f : fields) {
            body_.append(static_cast<char>(f.number));
            body_.append(static_cast<char>(f.size));
            body_.append(static_cast<char>(f.baseType));
        }
        if (developerBytes > 0) {
            body_.append('\1');  // one developer field
            body_.append('\0');
            body_.append(static_cast<char>(developerBytes));
            body_.append('\0');
        }
        defs_[local] = {fields, bigEndian, developerBytes};
        return *this;
    }
    // A data message of local type `local`, one value per field of its definition.
    FitBuilder& data(int local, std::initializer_list<std::int64_t> values) {
        body_.append(static_cast<char>(local & 0x0F));
        return values_(local, values);
    }
    // A data message with a compressed timestamp header (local type 0..3).
    FitBuilder& compressed(int local, int offset, std::initializer_list<std::int64_t> values) {
        body_.append(static_cast<char>(0x80 | ((local & 0x03) << 5) | (offset & 0x1F)));
        return values_(local, values);
    }
    FitBuilder& raw(const QByteArray& bytes) {
        body_.append(bytes);
        return *this;
    }

    // The whole file: a 14-byte header with its CRC, the messages and the file CRC.
    QByteArray file(bool headerCrc = true) const {
        QByteArray h;
        h.append('\x0E');
        h.append('\x20');                          // protocol 2.0
        h.append('\x08').append('\x08');            // profile version 2056
        const auto n = static_cast<std::uint32_t>(body_.size());
        for (int i = 0; i < 4; ++i) h.append(static_cast<char>((n >> (8 * i)) & 0xFF));
        h.append(".FIT", 4);
        const std::uint16_t hc = headerCrc ? trondavel::fit::crc16(h) : 0;
        h.append(static_cast<char>(hc & 0xFF)).append(static_cast<char>(hc >> 8));
        QByteArray all = h + body_;
        const std::uint16_t c = trondavel::fit::crc16(all);
        all.append(static_cast<char>(c & 0xFF)).append(static_cast<char>(c >> 8));
        return all;
    }

private:
    struct Def {
        std::vector<FitField> fields;
        bool bigEndian = false;
        int developerBytes = 0;
    };
    FitBuilder& values_(int local, std::initializer_list<std::int64_t> values) {
        const Def& d = defs_[local];
        auto v = values.begin();
        for (const FitField& f : d.fields) {
            const auto u = static_cast<std::uint64_t>(v != values.end() ? *v++ : 0);
            for (int i = 0; i < f.size; ++i) {
                const int shift = 8 * (d.bigEndian ? f.size - 1 - i : i);
                body_.append(static_cast<char>((u >> shift) & 0xFF));
            }
        }
        body_.append(QByteArray(d.developerBytes, '\x5A'));
        return *this;
    }
    QByteArray body_;
    Def defs_[16];
};

// A GPX track: points of (ISO time, lat, lon, heart rate or 0 for none).
struct GpxPoint {
    const char* time;
    double lat;
    double lon;
    int heartRate = 0;
};
inline QByteArray gpx(std::initializer_list<GpxPoint> points) {
    QByteArray x =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<gpx version=\"1.1\" creator=\"prueba\" xmlns=\"http://www.topografix.com/GPX/1/1\"\n"
        "     xmlns:gpxtpx=\"http://www.garmin.com/xmlschemas/TrackPointExtension/v1\">\n"
        " <trk><name>Rodaje</name><trkseg>\n";
    for (const GpxPoint& p : points) {
        x += "  <trkpt lat=\"" + QByteArray::number(p.lat, 'f', 6) + "\" lon=\"" + QByteArray::number(p.lon, 'f', 6) +
             "\"><ele>100.0</ele><time>" + p.time + "</time>";
        if (p.heartRate > 0)
            x += "<extensions><gpxtpx:TrackPointExtension><gpxtpx:hr>" + QByteArray::number(p.heartRate) +
                 "</gpxtpx:hr></gpxtpx:TrackPointExtension></extensions>";
        x += "</trkpt>\n";
    }
    x += " </trkseg></trk>\n</gpx>\n";
    return x;
}

}  // namespace runs
