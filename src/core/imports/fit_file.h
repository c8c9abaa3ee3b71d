#pragma once
// A small reader of FIT activity files (the binary format of GPS watches): the file
// header, definition and data messages, compressed timestamps and the CRCs. It
// keeps the numeric fields of every data message; the run is made from them in
// readFitRun.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace trondavel::fit {

// Seconds from 1970-01-01 to the FIT epoch, 1989-12-31 00:00:00 UTC.
constexpr std::int64_t kEpochOffset = 631065600;

// Global message numbers and field numbers used here.
enum Message : int { FileId = 0, Session = 18, Lap = 19, Record = 20, Activity = 34 };
constexpr int kTimestampField = 253;

// The CRC of the format (CRC-16, polynomial 0x8005 reflected, as the protocol's
// four-bit table computes it), continued from `crc`.
std::uint16_t crc16(const QByteArray& data, std::uint16_t crc = 0);

struct Field {
    int number = 0;
    std::int64_t value = 0;  // signed types sign-extended
    bool valid = false;      // false for the type's "invalid" value and for arrays or strings
};

struct DataMessage {
    int global = 0;
    std::vector<Field> fields;
    // The message's time: its timestamp field, or the time of a compressed header.
    std::optional<std::uint32_t> timestamp;

    // The field's value when present and valid.
    std::optional<std::int64_t> value(int fieldNumber) const;
};

struct Decoded {
    std::vector<DataMessage> messages;
    QString error;  // empty when the file was read to its end
};

// Checks the header and both CRCs, then reads every message of the data section.
Decoded decode(const QByteArray& file);

}  // namespace trondavel::fit
