#pragma once
// Field primitives of the program's flat binary files: little-endian integers,
// IEEE reals, a 7-byte fixed text and CodedString (count + one int16 code per
// character in the Windows-1252 code page).
#include <QByteArray>
#include <QString>
#include <cstdint>

namespace trondavel {

// Windows-1252 code of a character, or '?' (63) when the code page has none.
std::uint8_t toCp1252(QChar c);
// Character of a Windows-1252 code (the five unassigned codes map to U+0081...).
QChar fromCp1252(std::uint8_t code);

class BinaryWriter {
public:
    void putByte(std::uint8_t v) { buf_.append(static_cast<char>(v)); }
    void putInt16(std::int16_t v);
    void putInt32(std::int32_t v);
    void putSingle(float v);
    void putDouble(double v);
    void putFixedText(const QByteArray& bytes, int n);  // padded with spaces / cut to n
    void putCodedString(const QString& text);           // cut to 32767 characters
    const QByteArray& data() const { return buf_; }
    void reserve(qsizetype n) { buf_.reserve(n); }

private:
    void putRaw(const void* p, int n) { buf_.append(static_cast<const char*>(p), n); }
    QByteArray buf_;
};

// Reads fields front to back. A read past the end yields 0 / empty and marks the
// reader failed; it never reads out of bounds and never throws.
class BinaryReader {
public:
    explicit BinaryReader(QByteArray data) : data_(std::move(data)) {}
    std::uint8_t getByte();
    std::int16_t getInt16();
    std::int32_t getInt32();
    float getSingle();
    double getDouble();
    QByteArray getFixedText(int n);
    QString getCodedString();
    // A list count: a count that could not be read, or is negative, gives 0.
    int getCount8() { return getByte(); }
    int getCount16() {
        const int c = getInt16();
        return c < 0 ? 0 : c;
    }
    bool failed() const { return failed_; }
    bool atEnd() const { return pos_ >= data_.size(); }
    qsizetype position() const { return pos_; }

private:
    bool take(void* out, int n);
    QByteArray data_;
    qsizetype pos_ = 0;
    bool failed_ = false;
};

}  // namespace trondavel
