#include "storage/binary.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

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

// Non-zero when one of the four 16-bit codes in `w` is not stored as itself: above
// 0xFF, or 0x80..0x9F. Plain Latin-1 (accents, ñ, ¡, ¿) passes, as plain ASCII does.
inline std::uint64_t fourNeedFixing(std::uint64_t w) {
    constexpr std::uint64_t kLanes = 0x0001000100010001ULL;
    const std::uint64_t high = w & (0xFF00 * kLanes);
    // A lane is zero exactly where its code is 0x80..0x9F.
    const std::uint64_t c1 = (w & (0x00E0 * kLanes)) ^ (0x0080 * kLanes);
    return high | ((c1 - kLanes) & ~c1 & (0x8000 * kLanes));
}

// True when one of the n codes (little-endian, two bytes each, from `p`) is not
// stored as itself (see fourNeedFixing). The codes left over after whole blocks are
// looked at in one more block that ends with the text, overlapping the one before.
inline bool codesNeedFixing(const unsigned char* p, qsizetype n) {
    const auto four = [p](qsizetype i) {
        std::uint64_t w;
        std::memcpy(&w, p + 2 * i, sizeof w);
        return fourNeedFixing(w);
    };
#ifdef __SSE2__
    if (n >= 8) {
        const __m128i high = _mm_set1_epi16(static_cast<short>(0xFF00));
        const __m128i top3 = _mm_set1_epi16(0x00E0);
        const __m128i c1 = _mm_set1_epi16(0x0080);
        __m128i any = _mm_setzero_si128();
        const auto look = [&](qsizetype i) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 2 * i));
            any = _mm_or_si128(any, _mm_and_si128(v, high));
            any = _mm_or_si128(any, _mm_cmpeq_epi16(_mm_and_si128(v, top3), c1));
        };
        qsizetype i = 0;
        for (; i + 8 <= n; i += 8) look(i);
        if (i < n) look(n - 8);
        return _mm_movemask_epi8(_mm_cmpeq_epi8(any, _mm_setzero_si128())) != 0xFFFF;
    }
#endif
    if (n >= 4) {
        std::uint64_t fix = 0;
        qsizetype i = 0;
        for (; i + 4 <= n; i += 4) fix |= four(i);
        if (i < n) fix |= four(n - 4);
        return fix != 0;
    }
    for (qsizetype i = 0; i < n; ++i)
        if (!plainLatin1(static_cast<char16_t>(p[2 * i] | (p[2 * i + 1] << 8)))) return true;
    return false;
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

namespace {
constexpr std::uint64_t kMix = 0x9E3779B97F4A7C15ULL;

// A reader that reads a piece at a time keeps this much of the file at hand (more
// when one text needs it), small enough to stay in the processor's cache.
constexpr qsizetype kReaderPiece = qsizetype(64) << 10;
}  // namespace

BinaryReader::BinaryReader(ByteSource source, qsizetype expectedSize)
    : begin_(nullptr), end_(nullptr), at_(nullptr), source_(std::move(source)), expected_(expectedSize) {}

bool BinaryReader::refill(qsizetype need) {
    if (end_ - at_ >= need) return true;
    if (!source_) return false;
    const qsizetype kept = end_ - at_;
    const qsizetype room = std::max(kReaderPiece, need);
    passed_ += at_ - begin_;
    if (data_.size() < room) {
        QByteArray bigger(room, Qt::Uninitialized);
        if (kept > 0) std::memcpy(bigger.data(), at_, static_cast<std::size_t>(kept));
        data_.swap(bigger);
    } else if (kept > 0) {
        std::memmove(data_.data(), at_, static_cast<std::size_t>(kept));
    }
    char* base = data_.data();
    qsizetype have = kept;
    while (have < data_.size()) {
        const qsizetype got = source_(base + have, data_.size() - have);
        if (got <= 0) {
            source_ = nullptr;
            break;
        }
        have += got;
        taken_ += got;
    }
    begin_ = base;
    at_ = base;
    end_ = base + have;
    return have >= need;
}

bool BinaryReader::refillOrFail(qsizetype need) {
    if (refill(need)) return true;
    fail();
    return false;
}

QByteArray BinaryReader::getFixedText(int n) {
    if (end_ - at_ < n && !refill(n)) {
        fail();
        return QByteArray(n, ' ');
    }
    QByteArray b(at_, n);
    at_ += n;
    return b;
}

BinaryReader::SharedText* BinaryReader::sharedSlot(const unsigned char* in, qsizetype n) {
    // The text's fingerprint, four codes at a time (the last four overlapping the
    // block before when the length is not a multiple of four), picks the slot.
    std::uint64_t hash = static_cast<std::uint64_t>(n) * kMix;
    const auto take = [&](qsizetype i) {
        std::uint64_t w;
        std::memcpy(&w, in + 2 * i, sizeof w);
        hash = (hash ^ w) * kMix;
    };
    if (n >= 4) {
        qsizetype i = 0;
        for (; i + 4 <= n; i += 4) take(i);
        if (i < n) take(n - 4);
    } else {
        for (qsizetype i = 0; i < n; ++i) hash = (hash ^ (in[2 * i] | (in[2 * i + 1] << 8))) * kMix;
    }
    if (!shared_) shared_ = std::make_unique<std::array<SharedText, kSharedTexts>>();
    return &(*shared_)[hash >> (64 - kSharedTextBits)];
}

QString BinaryReader::getCodedString() {
    const int count = getInt16();
    if (count <= 0) return QString();
    if (end_ - at_ < 2 * static_cast<qsizetype>(count)) refill(2 * static_cast<qsizetype>(count));
    // A text cut short by the end of the data keeps the characters that are there.
    const qsizetype n = std::min<qsizetype>(count, (end_ - at_) / 2);
    const auto* in = reinterpret_cast<const unsigned char*>(at_);
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    // The codes are the text's UTF-16 but for 0x80..0x9F and codes above 0xFF: a
    // text is copied whole and, only when it holds one of those, put right. A short
    // plain text read before comes out as the same copy.
    const bool fix = codesNeedFixing(in, n);
    SharedText* shared = !fix && n <= kShareableLength ? sharedSlot(in, n) : nullptr;
    if (shared && shared->text.size() == n &&
        std::memcmp(shared->text.constData(), in, 2 * static_cast<std::size_t>(n)) == 0) {
        if (shared->hits < 255) ++shared->hits;
        at_ += 2 * n;
        if (n < count) fail();
        return shared->text;
    }
    QString text(n, Qt::Uninitialized);
    auto* out = reinterpret_cast<char16_t*>(text.data());
    std::memcpy(out, in, 2 * static_cast<std::size_t>(n));
    if (fix) {
        for (qsizetype k = 0; k < n; ++k) {
            const char16_t code = out[k];
            if (!plainLatin1(code)) out[k] = code <= 0xFF ? kHigh[code - 0x80] : u'?';
        }
    } else if (shared) {
        // A text that keeps coming back holds its slot against the odd other one.
        if (shared->hits > 0) {
            --shared->hits;
        } else {
            shared->text = text;
        }
    }
#else
    QString text(n, Qt::Uninitialized);
    auto* out = reinterpret_cast<char16_t*>(text.data());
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
