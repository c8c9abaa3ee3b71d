#pragma once
// Field primitives of the program's flat binary files: little-endian integers,
// IEEE reals, a 7-byte fixed text and CodedString (count + one int16 code per
// character in the Windows-1252 code page).
//
// Both directions work on whole buffers: the writer fills one buffer (reserve the
// final size first and it never grows), the reader takes fields straight out of
// the file's bytes, either all of them at once or a piece at a time (a file read
// while it is decoded never needs a second copy of itself in memory). A CodedString
// whose codes are plain Latin-1 (every code but the 32 of 0x80..0x9F, high byte 0)
// is the text's own UTF-16 in little-endian order, so texts are copied whole and
// only the rare other codes are converted one by one.
#include <QByteArray>
#include <QString>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>

namespace trondavel {

// Windows-1252 code of a character, or '?' (63) when the code page has none.
std::uint8_t toCp1252(QChar c);
// Character of a Windows-1252 code (the five unassigned codes map to U+0081...).
QChar fromCp1252(std::uint8_t code);

class BinaryWriter {
public:
    void putByte(std::uint8_t v) { *room(1) = static_cast<char>(v); }
    void putInt16(std::int16_t v) { putLittle(v); }
    void putInt32(std::int32_t v) { putLittle(v); }
    void putSingle(float v) { putLittle(v); }
    void putDouble(double v) { putLittle(v); }
    void putFixedText(const QByteArray& bytes, int n);  // padded with spaces / cut to n
    void putCodedString(const QString& text);           // cut to 32767 characters
    // The bytes written so far.
    QByteArray data() const { return buf_.left(size_); }
    // The bytes written, handed over; the writer is empty afterwards.
    QByteArray take();
    qsizetype size() const { return size_; }
    // Makes room for n bytes in all, so that writing them allocates nothing more.
    void reserve(qsizetype n);

private:
    // Room for n more bytes at the end; the caller fills them.
    char* room(qsizetype n) {
        if (buf_.size() - size_ < n) grow(n);
        char* p = buf_.data() + size_;
        size_ += n;
        return p;
    }
    void grow(qsizetype n);
    template <class T>
    void putLittle(T v) {
        char* p = room(sizeof(T));
        std::memcpy(p, &v, sizeof(T));
#if Q_BYTE_ORDER == Q_BIG_ENDIAN
        for (std::size_t i = 0; i < sizeof(T) / 2; ++i) std::swap(p[i], p[sizeof(T) - 1 - i]);
#endif
    }
    QByteArray buf_;  // its size is the room reserved; size_ bytes are written
    qsizetype size_ = 0;
};

// Where a reader that reads a piece at a time takes its bytes: puts up to `n`
// bytes at `to` and says how many; 0 at the end (or when the bytes cannot be had).
using ByteSource = std::function<qsizetype(char* to, qsizetype n)>;

// Reads fields front to back. A read past the end yields 0 / empty and marks the
// reader failed; it never reads out of bounds and never throws.
class BinaryReader {
public:
    explicit BinaryReader(QByteArray data)
        : data_(std::move(data)), begin_(data_.constData()), end_(begin_ + data_.size()), at_(begin_) {}
    // Takes the bytes from `source` a piece at a time, as the fields need them.
    // `expectedSize` (what the file says it holds) only sizes lists ahead.
    BinaryReader(ByteSource source, qsizetype expectedSize);
    BinaryReader(const BinaryReader&) = delete;
    BinaryReader& operator=(const BinaryReader&) = delete;

    std::uint8_t getByte() { return getLittle<std::uint8_t>(); }
    std::int16_t getInt16() { return getLittle<std::int16_t>(); }
    std::int32_t getInt32() { return getLittle<std::int32_t>(); }
    float getSingle() { return getLittle<float>(); }
    double getDouble() { return getLittle<double>(); }
    QByteArray getFixedText(int n);
    // The next n bytes as they stand, into `to`; false, with nothing read, when the
    // data holds fewer.
    bool getBytes(void* to, qsizetype n) {
        if (end_ - at_ < n && !refill(n)) return false;
        std::memcpy(to, at_, static_cast<std::size_t>(n));
        at_ += n;
        return true;
    }
    QString getCodedString();
    // A list count: a count that could not be read, or is negative, gives 0.
    int getCount8() { return getByte(); }
    int getCount16() {
        const int c = getInt16();
        return c < 0 ? 0 : c;
    }
    bool failed() const { return failed_; }
    bool atEnd() { return at_ >= end_ && !refill(1); }
    qsizetype position() const { return passed_ + (at_ - begin_); }
    // Bytes not read yet (for a source: as far as its expected size tells).
    qsizetype remaining() const { return (end_ - at_) + std::max<qsizetype>(0, expected_ - taken_); }

private:
    template <class T>
    T getLittle() {
        T v;
        if (end_ - at_ < static_cast<qsizetype>(sizeof(T))) [[unlikely]] {
            if (!refillOrFail(sizeof(T))) return T{};
        }
        std::memcpy(&v, at_, sizeof(T));
#if Q_BYTE_ORDER == Q_BIG_ENDIAN
        auto* b = reinterpret_cast<unsigned char*>(&v);
        for (std::size_t i = 0; i < sizeof(T) / 2; ++i) std::swap(b[i], b[sizeof(T) - 1 - i]);
#endif
        at_ += sizeof(T);
        return v;
    }
    void fail() {
        failed_ = true;
        at_ = end_;
        source_ = nullptr;
    }
    // Makes at least `need` bytes ready from the source, when it has them; false
    // when it does not (what it had is still there to be read).
    bool refill(qsizetype need);
    // refill, or fail() when the bytes are not there (kept out of the field reads).
    bool refillOrFail(qsizetype need);
    QByteArray data_;
    const char* begin_;
    const char* end_;
    const char* at_;
    bool failed_ = false;
    // Short texts that come again (a unit's times, the same slot text week after
    // week) share one copy, as equal QStrings may: one text per fingerprint slot.
    static constexpr qsizetype kShareableLength = 64;
    static constexpr int kSharedTextBits = 10;
    static constexpr std::size_t kSharedTexts = std::size_t(1) << kSharedTextBits;
    struct SharedText {
        QString text;
        int hits = 0;  // times found since it came, less the other texts that wanted its slot
    };
    // The slot of a plain text of n codes at `in`, by the text's fingerprint.
    SharedText* sharedSlot(const unsigned char* in, qsizetype n);
    std::unique_ptr<std::array<SharedText, kSharedTexts>> shared_;
    ByteSource source_;       // none for a whole buffer, and once the source is done
    qsizetype expected_ = 0;  // bytes the source was said to hold
    qsizetype taken_ = 0;     // bytes taken from the source so far
    qsizetype passed_ = 0;    // bytes read before the buffer's first one
};

}  // namespace trondavel
