#include "storage/binary.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace trondavel {

namespace {
// Unicode of the Windows-1252 codes 0x80..0x9F; the five unassigned codes keep
// their C1 control character, as the system conversion does.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// True for a character (or code) that is stored as itself: below 0x80 or 0xA0..0xFF.
inline bool plainLatin1(char16_t u) { return u < 0x80 || (u >= 0xA0 && u <= 0xFF); }

// True when the four UTF-16 characters from `p` are all below 0x80, which most
// text is: such runs need no look at each character.
inline bool fourAscii(const char16_t* p) {
    std::uint64_t w;
    std::memcpy(&w, p, sizeof w);
    return (w & 0xFF80FF80FF80FF80ULL) == 0;
}
}  // namespace

std::uint8_t toCp1252(QChar c) {
    const char16_t u = c.unicode();
    if (plainLatin1(u)) return static_cast<std::uint8_t>(u);
    for (std::size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == u) return static_cast<std::uint8_t>(0x80 + i);
    return '?';
}

QChar fromCp1252(std::uint8_t code) {
    if (code >= 0x80 && code <= 0x9F) return QChar(kHigh[code - 0x80]);
    return QChar(static_cast<char16_t>(code));
}

// ------------------------------------------------------------ writer

void BinaryWriter::grow(qsizetype n) {
    buf_.resize(std::max({size_ + n, 2 * buf_.size(), qsizetype(256)}));
}

void BinaryWriter::reserve(qsizetype n) {
    if (buf_.size() < n) buf_.resize(n);
}

QByteArray BinaryWriter::take() {
    buf_.truncate(size_);
    size_ = 0;
    return std::exchange(buf_, QByteArray());
}

void BinaryWriter::putFixedText(const QByteArray& bytes, int n) {
    if (n <= 0) return;
    char* out = room(n);
    const qsizetype k = std::min<qsizetype>(bytes.size(), n);
    std::memcpy(out, bytes.constData(), static_cast<std::size_t>(k));
    std::memset(out + k, ' ', static_cast<std::size_t>(n - k));
}

void BinaryWriter::putCodedString(const QString& text) {
    const int n = static_cast<int>(std::min<qsizetype>(text.size(), 32767));
    putInt16(static_cast<std::int16_t>(n));
    if (n == 0) return;
    // One little-endian int16 per character, high byte 0. For the characters that
    // are their own code that is the text's UTF-16: copied whole, then the few
    // others are put right.
    auto* out = reinterpret_cast<unsigned char*>(room(2 * static_cast<qsizetype>(n)));
    const char16_t* in = reinterpret_cast<const char16_t*>(text.constData());
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    std::memcpy(out, in, 2 * static_cast<std::size_t>(n));
    auto putRight = [&](int from, int to) {
        for (int i = from; i < to; ++i) {
            if (plainLatin1(in[i])) continue;
            out[2 * i] = toCp1252(QChar(in[i]));
            out[2 * i + 1] = 0;
        }
    };
    int i = 0;
    for (; i + 4 <= n; i += 4)
        if (!fourAscii(in + i)) putRight(i, i + 4);
    putRight(i, n);
#else
    for (int i = 0; i < n; ++i) {
        out[2 * i] = toCp1252(QChar(in[i]));
        out[2 * i + 1] = 0;
    }
#endif
}

// ------------------------------------------------------------ reader

QByteArray BinaryReader::getFixedText(int n) {
    if (end_ - at_ < n) {
        fail();
        return QByteArray(n, ' ');
    }
    QByteArray b(at_, n);
    at_ += n;
    return b;
}

QString BinaryReader::getCodedString() {
    const int count = getInt16();
    if (count <= 0) return QString();
    // A text cut short by the end of the data keeps the characters that are there.
    const qsizetype n = std::min<qsizetype>(count, (end_ - at_) / 2);
    QString text(n, Qt::Uninitialized);
    auto* out = reinterpret_cast<char16_t*>(text.data());
    const auto* in = reinterpret_cast<const unsigned char*>(at_);
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    std::memcpy(out, in, 2 * static_cast<std::size_t>(n));
    auto putRight = [out](qsizetype from, qsizetype to) {
        for (qsizetype i = from; i < to; ++i) {
            const char16_t code = out[i];
            if (plainLatin1(code)) continue;
            out[i] = code <= 0xFF ? kHigh[code - 0x80] : u'?';
        }
    };
    qsizetype i = 0;
    for (; i + 4 <= n; i += 4)
        if (!fourAscii(out + i)) putRight(i, i + 4);
    putRight(i, n);
#else
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t code = static_cast<char16_t>(in[2 * i] | (in[2 * i + 1] << 8));
        out[i] = plainLatin1(code) ? code : code <= 0xFF ? kHigh[code - 0x80] : u'?';
    }
#endif
    at_ += 2 * n;
    if (n < count) fail();
    return text;
}

}  // namespace trondavel
