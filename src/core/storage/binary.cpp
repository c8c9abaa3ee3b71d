#include "storage/binary.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace trondavel {

namespace {
// Unicode of the Windows-1252 codes 0x80..0x9F; the five unassigned codes keep
// their C1 control character, as the system conversion does.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

template <class T>
void toLittle(T v, unsigned char (&out)[sizeof(T)]) {
    std::memcpy(out, &v, sizeof(T));
#if Q_BYTE_ORDER == Q_BIG_ENDIAN
    std::reverse(out, out + sizeof(T));
#endif
}
}  // namespace

std::uint8_t toCp1252(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<std::uint8_t>(u);
    for (std::size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == u) return static_cast<std::uint8_t>(0x80 + i);
    return '?';
}

QChar fromCp1252(std::uint8_t code) {
    if (code >= 0x80 && code <= 0x9F) return QChar(kHigh[code - 0x80]);
    return QChar(static_cast<char16_t>(code));
}

void BinaryWriter::putInt16(std::int16_t v) {
    unsigned char b[2];
    toLittle(v, b);
    putRaw(b, 2);
}
void BinaryWriter::putInt32(std::int32_t v) {
    unsigned char b[4];
    toLittle(v, b);
    putRaw(b, 4);
}
void BinaryWriter::putSingle(float v) {
    unsigned char b[4];
    toLittle(v, b);
    putRaw(b, 4);
}
void BinaryWriter::putDouble(double v) {
    unsigned char b[8];
    toLittle(v, b);
    putRaw(b, 8);
}

void BinaryWriter::putFixedText(const QByteArray& bytes, int n) {
    QByteArray b = bytes.left(n);
    while (b.size() < n) b.append(' ');
    buf_.append(b);
}

void BinaryWriter::putCodedString(const QString& text) {
    const int n = static_cast<int>(std::min<qsizetype>(text.size(), 32767));
    putInt16(static_cast<std::int16_t>(n));
    // One little-endian int16 per character, high byte 0, written in place.
    const qsizetype start = buf_.size();
    buf_.resize(start + 2 * static_cast<qsizetype>(n));
    char* out = buf_.data() + start;
    const QChar* in = text.constData();
    for (int i = 0; i < n; ++i) {
        out[2 * i] = static_cast<char>(toCp1252(in[i]));
        out[2 * i + 1] = 0;
    }
}

bool BinaryReader::take(void* out, int n) {
    if (failed_ || data_.size() - pos_ < n) {
        failed_ = true;
        pos_ = data_.size();
        std::memset(out, 0, static_cast<std::size_t>(n));
        return false;
    }
    std::memcpy(out, data_.constData() + pos_, static_cast<std::size_t>(n));
#if Q_BYTE_ORDER == Q_BIG_ENDIAN
    std::reverse(static_cast<unsigned char*>(out), static_cast<unsigned char*>(out) + n);
#endif
    pos_ += n;
    return true;
}

std::uint8_t BinaryReader::getByte() {
    std::uint8_t v;
    take(&v, 1);
    return v;
}
std::int16_t BinaryReader::getInt16() {
    std::int16_t v;
    take(&v, 2);
    return v;
}
std::int32_t BinaryReader::getInt32() {
    std::int32_t v;
    take(&v, 4);
    return v;
}
float BinaryReader::getSingle() {
    float v;
    take(&v, 4);
    return v;
}
double BinaryReader::getDouble() {
    double v;
    take(&v, 8);
    return v;
}

QByteArray BinaryReader::getFixedText(int n) {
    if (failed_ || data_.size() - pos_ < n) {
        failed_ = true;
        pos_ = data_.size();
        return QByteArray(n, ' ');
    }
    QByteArray b = data_.mid(pos_, n);
    pos_ += n;
    return b;
}

QString BinaryReader::getCodedString() {
    const int count = getInt16();
    if (count <= 0) return QString();
    // A text cut short by the end of the data keeps the characters that are there.
    const qsizetype available = (data_.size() - pos_) / 2;
    const qsizetype n = std::min<qsizetype>(count, available);
    QString text(n, Qt::Uninitialized);
    const auto* in = reinterpret_cast<const unsigned char*>(data_.constData() + pos_);
    QChar* out = text.data();
    for (qsizetype i = 0; i < n; ++i) {
        const unsigned code = in[2 * i] | (static_cast<unsigned>(in[2 * i + 1]) << 8);
        out[i] = code <= 0xFF ? fromCp1252(static_cast<std::uint8_t>(code)) : QChar(u'?');
    }
    pos_ += 2 * n;
    if (n < count) {
        failed_ = true;
        pos_ = data_.size();
    }
    return text;
}

}  // namespace trondavel
