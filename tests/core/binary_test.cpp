// Field primitives and CodedString: exact bytes, the Western code page both ways,
// and reads that run past the end of the data.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "fixtures.h"
#include "storage/binary.h"

using namespace trondavel;
using fx::Bytes;

namespace {

// BinaryWriter and BinaryReader are tested against bytes built by the fx::Bytes fixture helper:
// writes are compared byte for byte, and reads of such bytes are checked for their values and for
// failed() and atEnd(). A coded string is a little-endian 16-bit count followed by one
// little-endian 16-bit Windows-1252 code per character, and characters the code page lacks are
// written as '?'. coded and readCoded each wrap a single write or read. Further tests cover counts
// cut at 32767, negative counts, data ending inside a value, and the rule that a failed reader
// goes on giving zeros and empty values.
QByteArray coded(const QString& text) {
    BinaryWriter w;
    w.putCodedString(text);
    return w.data();
}

QString readCoded(const QByteArray& data) {
    BinaryReader r(data);
    return r.getCodedString();
}

}  // namespace

TEST(CodedString, AccentedTextIsOneLittleEndianInt16PerCharacter) {
    // The count is 3; then 'A' is 0x41, 'ñ' is 0xF1 and 'o' is 0x6F, each with its low byte first.
    const QByteArray expected("\x03\x00\x41\x00\xF1\x00\x6F\x00", 8);
    EXPECT_EQ(coded(fx::u("Año")), expected);
    EXPECT_EQ(readCoded(expected), fx::u("Año"));
}

TEST(CodedString, EmptyTextIsTwoZeroBytes) {
    EXPECT_EQ(coded(QString()), QByteArray("\x00\x00", 2));
    BinaryReader r(QByteArray("\x00\x00\x07", 3));
    EXPECT_EQ(r.getCodedString(), QString());
    EXPECT_FALSE(r.failed());
    // The trailing 7 shows that an empty text uses exactly two bytes and leaves the reader
    // working.
    EXPECT_EQ(r.getByte(), 7);
}

TEST(CodedString, LatinLettersKeepTheirCodes) {
    // á é í ó ú ü ñ Ñ ¡ ¿ º ª: the letters of the program's own texts.
    const QString text = fx::u("áéíóúüñÑ¡¿ºª");
    // These letters sit at or above 0xA0, where Windows-1252 and Unicode share their codes.
    const QByteArray expected = Bytes().codes({0xE1, 0xE9, 0xED, 0xF3, 0xFA, 0xFC, 0xF1, 0xD1, 0xA1, 0xBF, 0xBA, 0xAA}).data;
    EXPECT_EQ(coded(text), expected);
    EXPECT_EQ(readCoded(expected), text);
}

// The 27 assigned codes 0x80..0x9F of Windows-1252, where it differs from Latin-1.
struct HighCode {
    int code;
    // The Unicode character that the code stands for.
    char16_t unicode;
};
class Cp1252High : public ::testing::TestWithParam<HighCode> {};

TEST_P(Cp1252High, WrittenAndReadAsTheCodePageSays) {
    const HighCode h = GetParam();
    const QString text(QChar(h.unicode));
    EXPECT_EQ(coded(text), Bytes().codes({h.code}).data);
    EXPECT_EQ(readCoded(Bytes().codes({h.code}).data), text);
}

// The five codes left out, 0x81, 0x8D, 0x8F, 0x90 and 0x9D, are unassigned in Windows-1252.
INSTANTIATE_TEST_SUITE_P(
    AllAssigned, Cp1252High,
    ::testing::Values(HighCode{0x80, u'\u20AC'}, HighCode{0x82, u'\u201A'}, HighCode{0x83, u'\u0192'},
                      HighCode{0x84, u'\u201E'}, HighCode{0x85, u'\u2026'}, HighCode{0x86, u'\u2020'},
                      HighCode{0x87, u'\u2021'}, HighCode{0x88, u'\u02C6'}, HighCode{0x89, u'\u2030'},
                      HighCode{0x8A, u'\u0160'}, HighCode{0x8B, u'\u2039'}, HighCode{0x8C, u'\u0152'},
                      HighCode{0x8E, u'\u017D'}, HighCode{0x91, u'\u2018'}, HighCode{0x92, u'\u2019'},
                      HighCode{0x93, u'\u201C'}, HighCode{0x94, u'\u201D'}, HighCode{0x95, u'\u2022'},
                      HighCode{0x96, u'\u2013'}, HighCode{0x97, u'\u2014'}, HighCode{0x98, u'\u02DC'},
                      HighCode{0x99, u'\u2122'}, HighCode{0x9A, u'\u0161'}, HighCode{0x9B, u'\u203A'},
                      HighCode{0x9C, u'\u0153'}, HighCode{0x9E, u'\u017E'}, HighCode{0x9F, u'\u0178'}));

TEST(CodedString, EuroAndOeInAText) {
    const QString text = fx::u("5 € œuvre");
    // The euro sign becomes 0x80 and 'œ' becomes 0x9C, while ASCII keeps its own codes.
    EXPECT_EQ(coded(text), Bytes().codes({'5', ' ', 0x80, ' ', 0x9C, 'u', 'v', 'r', 'e'}).data);
}

TEST(CodedString, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    // Greek omega, a CJK ideograph, and the C1 control U+0080 (0x80 is the euro sign).
    const QString text = QString(QChar(u'\u03A9')) + QLatin1Char('a') + QChar(u'\u4E2D') + QChar(u'\u0080');
    // Each character without a code becomes a single '?', so the count stays 4.
    EXPECT_EQ(coded(text), Bytes().codes({'?', 'a', '?', '?'}).data);
}

TEST(CodedString, ACharacterToConvertIsFoundWhereverItStandsInPlainText) {
    // Plain ASCII is handled in runs of several characters: a euro sign, an
    // accented letter or a character outside the code page must be put right at
    // every place of a run and in the few characters after the last run.
    struct Odd {
        char16_t unicode;
        int code;        // written
        char16_t back;   // read back
    };
    // The euro sign needs converting both ways, 'ñ' keeps its code, and omega is written as '?'
    // and so reads back as '?'.
    for (const Odd odd : {Odd{u'\u20AC', 0x80, u'\u20AC'}, Odd{u'\u00F1', 0xF1, u'\u00F1'},
                          Odd{u'\u03A9', '?', u'?'}})
        for (int length = 1; length <= 19; ++length)
            for (int at = 0; at < length; ++at) {
                QString text(length, QLatin1Char('k'));
                text[at] = QChar(odd.unicode);
                std::vector<int> codes(static_cast<std::size_t>(length), 'k');
                codes[static_cast<std::size_t>(at)] = odd.code;
                Bytes expected;
                // The expected bytes are the count followed by one 16-bit code per character.
                expected.i16(static_cast<std::int16_t>(length));
                for (int c : codes) expected.i16(static_cast<std::int16_t>(c));
                EXPECT_EQ(coded(text), expected.data) << length << " " << at;
                QString back = text;
                // Only omega's read-back differs from the text written.
                back[at] = QChar(odd.back);
                EXPECT_EQ(readCoded(expected.data), back) << length << " " << at;
            }
}

TEST(CodedString, ACodeToConvertIsFoundWhereverItStandsAmongPlainLatin1) {
    // Read only: codes 0x80..0x9F and codes above 0xFF, in texts of accented
    // letters and spaces (stored as themselves), at every place of texts of 1 to 19
    // characters and of 60 to 75 (either side of the longest text that is shared).
    std::vector<int> lengths;
    for (int length = 1; length <= 19; ++length) lengths.push_back(length);
    for (int length = 60; length <= 75; ++length) lengths.push_back(length);
    // 0x80 and 0x9F read as the euro sign and 'Ÿ', the unassigned 0x8D reads as U+008D, and every
    // code above 0xFF reads as '?'.
    for (const auto& [code, back] : {std::pair<int, char16_t>{0x80, u'\u20AC'}, {0x9F, u'\u0178'},
                                     {0x8D, u'\u008D'}, {0x0100, u'?'}, {0x0181, u'?'}, {0xFF80, u'?'}})
        for (int length : lengths)
            for (int at = 0; at < length; ++at) {
                Bytes bytes;
                bytes.i16(length);
                QString expected;
                for (int i = 0; i < length; ++i) {
                    // The plain characters cycle through é, space and ÿ, whose codes equal their
                    // Unicode values.
                    const char16_t plain = i % 3 == 0 ? u'\u00E9' : i % 3 == 1 ? u' ' : u'\u00FF';
                    bytes.i16(i == at ? code : plain);
                    expected += QChar(i == at ? back : plain);
                }
                EXPECT_EQ(readCoded(bytes.data), expected) << code << " " << length << " " << at;
            }
}

TEST(CodedString, ShortTextsThatComeAgainReadBackEqualAndShareOneCopy) {
    // Repeated short texts among many different ones (more than the reader keeps at
    // hand), texts that need converting, and texts either side of the length shared.
    const QString time = QStringLiteral("01:25");
    const QString slot = QStringLiteral("Intervalos 2 x 10 x 400 m. en 01:25 rec 01:00");
    const QString at64(64, QLatin1Char('s'));
    const QString at65(65, QLatin1Char('s'));
    Bytes bytes;
    std::vector<QString> expected;
    // Each of the 3000 rounds adds seven texts, for 21000 reads in all.
    for (int i = 0; i < 3000; ++i) {
        const QString unique = QStringLiteral("t%1").arg(i);
        for (const QString& t : {time, unique, slot, at64, at65}) {
            bytes.cs(t);
            expected.push_back(t);
        }
        // The codes helper writes a count before the codes, as the single-code test above shows,
        // so these two entries are full coded strings.
        bytes.codes({0x80, 0x41});
        expected.push_back(QStringLiteral("\u20ACA"));
        bytes.codes({0x20, 0x41});
        expected.push_back(QStringLiteral(" A"));
    }
    BinaryReader r(bytes.data);
    std::vector<QString> read;
    for (std::size_t i = 0; i < expected.size(); ++i) read.push_back(r.getCodedString());
    EXPECT_FALSE(r.failed());
    EXPECT_TRUE(r.atEnd());
    EXPECT_EQ(read, expected);
    // The first and the last "01:25" are one copy; changing one leaves the other.
    QString& first = read.front();
    // Each round has seven entries, with the time first, so size minus 7 is the last round's
    // "01:25".
    QString& last = read[read.size() - 7];
    ASSERT_EQ(last, time);
    EXPECT_EQ(first.constData(), last.constData());
    // QString shares data implicitly and copies on write, so changing one copy detaches it and
    // leaves the other as it was.
    first[0] = QLatin1Char('9');
    EXPECT_EQ(last, time);
    EXPECT_EQ(first, QStringLiteral("91:25"));
}

TEST(CodedString, EveryCodeOfTheCodePageRoundTrips) {
    Bytes b;
    b.i16(256);
    for (int code = 0; code < 256; ++code) b.i16(code);
    const QString text = readCoded(b.data);
    ASSERT_EQ(text.size(), 256);
    // Writing back the 256 characters read must give the same bytes, so the reading and writing
    // tables agree on every code.
    EXPECT_EQ(coded(text), b.data);
}

TEST(CodedString, TextLongerThanTheCountCanHoldIsCut) {
    const QString text(40000, QLatin1Char('x'));
    const QByteArray bytes = coded(text);
    // The count is a 16-bit signed value, so 40000 characters are cut to 32767, written as 0xFF
    // 0x7F.
    ASSERT_EQ(bytes.size(), 2 + 2 * 32767);
    EXPECT_EQ(bytes.left(2), QByteArray("\xFF\x7F", 2));
    EXPECT_EQ(readCoded(bytes), QString(32767, QLatin1Char('x')));
}

TEST(CodedString, FileEndingInsideTheTextGivesTheCharactersReadSoFar) {
    const QByteArray full = Bytes().cs("Maratón").data;  // 2 + 14 bytes
    for (int cut = 0; cut <= full.size(); ++cut) {
        BinaryReader r(full.left(cut));
        const QString text = r.getCodedString();
        // The count takes two bytes and each character two more: a cut at 9 leaves 3 whole
        // characters, "Mar".
        const int complete = cut < 2 ? 0 : (cut - 2) / 2;
        EXPECT_EQ(text, fx::u("Maratón").left(complete)) << "cut at " << cut;
        // Only the full 16 bytes read without failure, yet the reader is at its end whatever the
        // cut.
        EXPECT_EQ(r.failed(), cut < full.size()) << "cut at " << cut;
        EXPECT_TRUE(r.atEnd());
    }
}

TEST(CodedString, NegativeCountReadsAsEmptyText) {
    BinaryReader r(Bytes().i16(-3).i16(0x41).data);
    // A count of -3 reads no characters, so the next 16-bit value is the 0x41 that follows.
    EXPECT_EQ(r.getCodedString(), QString());
    EXPECT_EQ(r.getInt16(), 0x41);
}

// Only the length and the neighbouring letters are checked; the characters read for 0x0141 and
// 0xFFFF are not.
TEST(CodedString, CodesAboveTheCodePageReadAsOneCharacterEach) {
    const QString text = readCoded(Bytes().codes({0x41, 0x0141, 0xFFFF, 0x42}).data);
    ASSERT_EQ(text.size(), 4);
    EXPECT_EQ(text.at(0), QLatin1Char('A'));
    EXPECT_EQ(text.at(3), QLatin1Char('B'));
}

TEST(Primitives, LittleEndianBytes) {
    BinaryWriter w;
    w.putByte(0xAB);
    w.putInt16(-2);
    w.putInt16(0x1234);
    w.putInt32(-123456789);
    w.putSingle(2.3f);
    w.putDouble(330.0 / 86400.0);
    w.putFixedText("abc", 7);
    w.putFixedText("123456789", 7);
    const QByteArray expected = Bytes()
                                    .u8(0xAB)
                                    .raw(std::string_view("\xFE\xFF", 2))
                                    .raw("\x34\x12")
                                    .i32(-123456789)
                                    .raw("\x33\x33\x13\x40")
                                    .f64(330.0 / 86400.0)
                                    .raw("abc    ")
                                    .raw("1234567")
                                    .data;
    EXPECT_EQ(w.data(), expected);
    // -2 is written as FE FF, 2.3f has the bits 0x40133333 (low byte first, 33 33 13 40), and
    // fixed text is padded with spaces to 7 or cut to 7.
    EXPECT_EQ(Bytes().i32(-123456789).data, QByteArray("\xEB\x32\xA4\xF8", 4));

    BinaryReader r(expected);
    EXPECT_EQ(r.getByte(), 0xAB);
    EXPECT_EQ(r.getInt16(), -2);
    EXPECT_EQ(r.getInt16(), 0x1234);
    EXPECT_EQ(r.getInt32(), -123456789);
    EXPECT_EQ(fx::bitsOf(r.getSingle()), 0x40133333u);
    EXPECT_EQ(r.getDouble(), 330.0 / 86400.0);
    EXPECT_EQ(r.getFixedText(7), QByteArray("abc    "));
    EXPECT_EQ(r.getFixedText(7), QByteArray("1234567"));
    EXPECT_FALSE(r.failed());
    EXPECT_TRUE(r.atEnd());
}

TEST(Primitives, SpecialRealsKeepTheirBits) {
    // Negative zero, infinity, the smallest denormal and the largest double must come back with
    // the same bits.
    const double values[] = {-0.0, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::denorm_min(),
                             std::numeric_limits<double>::max()};
    for (double v : values) {
        BinaryWriter w;
        w.putDouble(v);
        w.putSingle(static_cast<float>(v));
        BinaryReader r(w.data());
        EXPECT_EQ(std::bit_cast<std::uint64_t>(r.getDouble()), std::bit_cast<std::uint64_t>(v));
        EXPECT_EQ(fx::bitsOf(r.getSingle()), fx::bitsOf(static_cast<float>(v)));
    }
    BinaryWriter w;
    w.putDouble(std::numeric_limits<double>::quiet_NaN());
    BinaryReader r(w.data());
    // NaN is only checked to be NaN.
    EXPECT_TRUE(std::isnan(r.getDouble()));
}

TEST(Reader, ReadsPastTheEndGiveZeroAndNeverRecover) {
    BinaryReader r(QByteArray("\x05\x01", 2));
    EXPECT_EQ(r.getByte(), 5);
    EXPECT_EQ(r.getInt16(), 0);  // one byte left: not enough
    EXPECT_TRUE(r.failed());
    // A failed read does not consume the byte that is left, and every later read gives zero, empty
    // text or seven spaces.
    EXPECT_EQ(r.getByte(), 0);  // the byte left behind is not read afterwards
    EXPECT_EQ(r.getInt32(), 0);
    EXPECT_EQ(r.getSingle(), 0.0f);
    EXPECT_EQ(r.getDouble(), 0.0);
    EXPECT_EQ(r.getCodedString(), QString());
    EXPECT_EQ(r.getCount8(), 0);
    EXPECT_EQ(r.getCount16(), 0);
    EXPECT_EQ(r.getFixedText(7), QByteArray(7, ' '));
    EXPECT_TRUE(r.atEnd());
}

TEST(Reader, ListCounts) {
    BinaryReader r(Bytes().u8(0xFF).i16(-1).i16(0x7FFF).i16(-32768).data);
    // getCount8 is unsigned, so 0xFF gives 255; getCount16 turns the negative values -1 and -32768
    // into 0 and keeps 32767.
    EXPECT_EQ(r.getCount8(), 255);
    EXPECT_EQ(r.getCount16(), 0);
    EXPECT_EQ(r.getCount16(), 32767);
    EXPECT_EQ(r.getCount16(), 0);
}

TEST(Reader, EmptyData) {
    BinaryReader r{QByteArray()};
    EXPECT_TRUE(r.atEnd());
    // With no data even the first read fails and gives zero.
    EXPECT_EQ(r.getInt16(), 0);
    EXPECT_TRUE(r.failed());
}
