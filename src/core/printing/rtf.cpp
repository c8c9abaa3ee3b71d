/*
 * Converts between RTF bytes and RichDocument. The reader scans the bytes once: '{' saves the
 * current GroupState on a stack and '}' restores it. Control words change that state or switch the
 * group's destination, and each character goes to the text, the font table, the color table or
 * nowhere, according to that destination. Tables are filled as they are read and consulted when a
 * run's format is built, so text takes fonts and colors only from tables read before it. The
 * writer emits its own font and color tables and one braced group per run.
 */
#include "printing/rtf.h"

#include <QHash>
#include <QStringList>
#include <algorithm>
#include <QSet>
#include <map>
#include <vector>

#include "storage/binary.h"

namespace trondavel {

namespace {

// At most 512 groups may be open at once; the next '{' stops reading with an error rather than
// growing the stack.
constexpr int kMaxDepth = 512;
// A control word is cut off after 32 letters.
constexpr int kMaxWordLength = 32;
// This is the line break inside a paragraph in RichRun text: \line reads as it, and the writer
// writes it back as \line.
constexpr QChar kLineBreak(0x2028);

// ---------------------------------------------------------------- reader

enum class Destination { Text, Skip, FontTable, ColorTable };

// Holds everything a group can change. It is saved when the group opens and restored when it
// closes, so formatting, paragraph settings and the destination all end at the group's '}'.
struct GroupState {
    Destination destination = Destination::Text;
    int fontIndex = -1;  // -1: no font chosen (the reader's base face)
    double pointSize = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int colorIndex = 0;
    int unicodeSkip = 1;
    RichAlign align = RichAlign::Left;
    int leftIndent = 0;
    int firstIndent = 0;
};

struct FontEntry {
    QString name;
    // Taken from \fcharset; this is the value byteText checks for its bullet rule.
    int charset = 0;
};

// Groups whose content is never text.
const QSet<QString>& skippedDestinations() {
    // Built once. Any of these words, wherever it appears in a group, switches that group to Skip
    // until its '}'.
    static const QSet<QString> names{
        QStringLiteral("stylesheet"), QStringLiteral("info"),       QStringLiteral("pict"),
        QStringLiteral("object"),     QStringLiteral("header"),     QStringLiteral("headerl"),
        QStringLiteral("headerr"),    QStringLiteral("headerf"),    QStringLiteral("footer"),
        QStringLiteral("footerl"),    QStringLiteral("footerr"),    QStringLiteral("footerf"),
        QStringLiteral("footnote"),   QStringLiteral("fldinst"),    QStringLiteral("xe"),
        QStringLiteral("tc"),         QStringLiteral("listtable"),  QStringLiteral("listoverridetable"),
        QStringLiteral("rsidtbl"),    QStringLiteral("generator"),  QStringLiteral("pgdsctbl"),
        QStringLiteral("themedata"),  QStringLiteral("colorschememapping"), QStringLiteral("latentstyles"),
        QStringLiteral("datastore"),  QStringLiteral("revtbl"),     QStringLiteral("pn"),
        QStringLiteral("filetbl"),    QStringLiteral("xmlnstbl"),   QStringLiteral("shp"),
        QStringLiteral("nonshppict"), QStringLiteral("shppict"),    QStringLiteral("template"),
        QStringLiteral("userprops"),  QStringLiteral("annotation"), QStringLiteral("atnid"),
        QStringLiteral("atnauthor"),  QStringLiteral("bkmkstart"),  QStringLiteral("bkmkend"),
        QStringLiteral("ftnsep"),     QStringLiteral("ftnsepc"),    QStringLiteral("aftnsep"),
        QStringLiteral("aftnsepc"),   QStringLiteral("docvar"),     QStringLiteral("mmathPr"),
        QStringLiteral("fchars"),     QStringLiteral("lchars"),     QStringLiteral("wgrffmtfilter"),
    };
    return names;
}

// Control words that stand for one character.
const QHash<QString, QChar>& characterWords() {
    // Table cells become tabs, so a table reads as tab-separated text, with \row ending each line
    // as a paragraph; the three space widths all become plain blanks.
    static const QHash<QString, QChar> chars{
        {QStringLiteral("tab"), QLatin1Char('\t')},       {QStringLiteral("cell"), QLatin1Char('\t')},
        {QStringLiteral("nestcell"), QLatin1Char('\t')},  {QStringLiteral("line"), kLineBreak},
        {QStringLiteral("emdash"), QChar(0x2014)},        {QStringLiteral("endash"), QChar(0x2013)},
        {QStringLiteral("bullet"), QChar(0x2022)},        {QStringLiteral("lquote"), QChar(0x2018)},
        {QStringLiteral("rquote"), QChar(0x2019)},        {QStringLiteral("ldblquote"), QChar(0x201C)},
        {QStringLiteral("rdblquote"), QChar(0x201D)},     {QStringLiteral("emspace"), QLatin1Char(' ')},
        {QStringLiteral("enspace"), QLatin1Char(' ')},    {QStringLiteral("qmspace"), QLatin1Char(' ')},
    };
    return chars;
}

// Reads one input in one pass. It keeps a reference to the bytes, so the input must outlive the
// parser, as it does in readRtf.
class RtfParser {
public:
    explicit RtfParser(const QByteArray& in) : in_(in) {}

    RtfReadResult run() {
        RtfReadResult result;
        qsizetype start = 0;
        // A leading UTF-8 byte order mark, and any blanks before the first brace, are skipped.
        if (in_.startsWith("\xEF\xBB\xBF")) start = 3;
        while (start < in_.size() && isBlank(in_[start])) ++start;
        // Anything else fails at once, with only the error set.
        if (in_.mid(start, 5) != "{\\rtf") {
            result.error = QStringLiteral("no es un documento RTF");
            return result;
        }
        pos_ = start;
        bool closed = false;
        while (pos_ < in_.size() && error_.isEmpty()) {
            const char c = in_[pos_++];
            if (c == '{') {
                openGroup();
            } else if (c == '}') {
                state_ = stack_.back();
                stack_.pop_back();
                skipPending_ = 0;
                // Closing the document group ends reading, and any bytes after it are ignored.
                if (stack_.empty()) {
                    closed = true;
                    break;
                }
            } else if (c == '\\') {
                controlWord();
            } else if (c == '\r' || c == '\n' || c == '\0') {
                // Line ends of the file are not text.
            } else {
                // After a text byte, a later "\*" is no longer at the start of the group.
                groupStart_ = false;
                byteText(static_cast<unsigned char>(c));
            }
        }
        // Input that ends before the document group closes is rejected, even if text was read.
        if (error_.isEmpty() && !closed) error_ = QStringLiteral("está cortado: termina antes de cerrar sus grupos");
        if (!error_.isEmpty()) {
            result.error = error_;
            return result;
        }
        // The last paragraph, which no paragraph word closed, takes the paragraph settings in
        // force when reading stopped.
        setParagraphFormat();
        result.document = document_.normalized();
        return result;
    }

private:
    static bool isBlank(char c) { return c == ' ' || c == '\r' || c == '\n' || c == '\t'; }
    static bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }

    void openGroup() {
        // The stack size is the nesting depth. The check comes before the push, so a refused '{'
        // changes nothing but the error.
        if (static_cast<int>(stack_.size()) >= kMaxDepth) {
            error_ = QStringLiteral("tiene grupos anidados a demasiada profundidad");
            return;
        }
        // The outermost group opened by "{\rtf" is the document itself.
        stack_.push_back(state_);
        skipPending_ = 0;
        groupStart_ = true;
    }

    void controlWord() {
        // The group-start flag is read and cleared at once, and only "\*" sets it back. So only
        // the word right after "{" or "{\*" counts as opening the group.
        const bool atGroupStart = groupStart_;
        groupStart_ = false;
        if (pos_ >= in_.size()) return;
        const char c = in_[pos_];
        if (!isLetter(c)) {
            ++pos_;
            controlSymbol(c, atGroupStart);
            return;
        }
        const qsizetype begin = pos_;
        while (pos_ < in_.size() && isLetter(in_[pos_]) && pos_ - begin < kMaxWordLength) ++pos_;
        const QString word = QString::fromLatin1(in_.constData() + begin, pos_ - begin);
        bool hasParam = false;
        long long param = 0;
        bool negative = false;
        // A minus counts as the sign only when a digit follows it.
        if (pos_ < in_.size() && in_[pos_] == '-' && pos_ + 1 < in_.size() && isDigit(in_[pos_ + 1])) {
            negative = true;
            ++pos_;
        }
        int digits = 0;
        while (pos_ < in_.size() && isDigit(in_[pos_])) {
            // Only the first 10 digits are added up, but later digits are still consumed. So "\fs"
            // followed by 12 nines reads as 9999999999 and is then clamped to 2^30.
            if (digits < 10) param = param * 10 + (in_[pos_] - '0');
            ++digits;
            ++pos_;
        }
        hasParam = digits > 0;
        if (negative) param = -param;
        // One blank after a control word is its delimiter, not text.
        if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;
        // Clamping to ±2^30 keeps the value inside int before the cast.
        applyWord(word, hasParam, static_cast<int>(std::max<long long>(std::min<long long>(param, 1LL << 30), -(1LL << 30))),
                  atGroupStart);
    }

    void controlSymbol(char c, bool atGroupStart) {
        switch (c) {
            case '\\':
            case '{':
            case '}':
                text(QChar(QLatin1Char(c)));
                break;
            case '~':
                // \~ becomes a non-breaking space, U+00A0.
                text(QChar(0x00A0));
                break;
            case '_':
                text(QLatin1Char('-'));
                break;
            case '\'': {
                // Needs two more bytes; a truncated \' escape produces nothing.
                if (pos_ + 2 > in_.size()) return;
                bool ok = false;
                // Reads two hex digits: "\'41" gives 0x41, 'A'. The two bytes are consumed even
                // when they are not hex, and then nothing is written.
                const int code = QByteArray(in_.constData() + pos_, 2).toInt(&ok, 16);
                pos_ += 2;
                if (ok) byteText(static_cast<unsigned char>(code));
                break;
            }
            case '*':
                // "\*" right after '{' marks the group ignorable; anywhere else it is dropped.
                if (atGroupStart) starred_ = true;
                groupStart_ = atGroupStart;  // the word after "\*" still opens the group
                break;
            case '\r':
            case '\n':
                // A backslash before a raw line end ends the paragraph, like \par.
                paragraphEnd();
                break;
            default:  // "\-" optional hyphen, "\|", "\:" and the like
                break;
        }
    }

    void applyWord(const QString& word, bool hasParam, int param, bool atGroupStart) {
        // The star applies only to the first control word after it.
        const bool starred = starred_;
        starred_ = false;
        if (word == QLatin1String("bin")) {
            // \bin is handled before the skip check, so its payload of param bytes is stepped over
            // in every destination. A negative count steps nothing, and the jump stops at the end
            // of the input.
            pos_ = std::min(in_.size(), pos_ + std::max(param, 0));
            return;
        }
        if (state_.destination == Destination::Skip) return;
        // Every starred group is skipped, whatever its word, including words this reader would
        // otherwise act on.
        if (atGroupStart && starred) {
            state_.destination = Destination::Skip;
            return;
        }
        if (skippedDestinations().contains(word)) {
            state_.destination = Destination::Skip;
            return;
        }
        if (word == QLatin1String("fonttbl")) {
            state_.destination = Destination::FontTable;
            return;
        }
        if (word == QLatin1String("colortbl")) {
            state_.destination = Destination::ColorTable;
            colorPending_ = false;
            return;
        }
        // A toggle with no parameter or a nonzero one turns on: \b and \b1 set bold, while \b0
        // clears it.
        const bool on = !hasParam || param != 0;
        if (state_.destination == Destination::FontTable) {
            // \f starts a new entry under its number, replacing any earlier entry with that
            // number; text() then gathers the name up to ';'.
            if (word == QLatin1String("f")) {
                fontEntry_ = param;
                fonts_[fontEntry_] = FontEntry{};
                fontName_.clear();
            } else if (word == QLatin1String("fcharset") && fontEntry_ >= 0) {
                fonts_[fontEntry_].charset = param;
            }
            return;
        }
        if (state_.destination == Destination::ColorTable) {
            // Each word sets one 8-bit channel of the pending color; every other word is ignored
            // inside the table.
            if (word == QLatin1String("red")) colorPart(16, param);
            if (word == QLatin1String("green")) colorPart(8, param);
            if (word == QLatin1String("blue")) colorPart(0, param);
            return;
        }
        if (const auto it = characterWords().constFind(word); it != characterWords().constEnd()) {
            text(*it);
            return;
        }
        // Rows, pages and sections end a paragraph just as \par does.
        if (word == QLatin1String("par") || word == QLatin1String("row") || word == QLatin1String("nestrow") ||
            word == QLatin1String("page") || word == QLatin1String("sect")) {
            paragraphEnd();
        } else if (word == QLatin1String("u") && hasParam) {
            const int unit = param < 0 ? param + 65536 : param;
            text(QChar(static_cast<char16_t>(unit & 0xFFFF)));
            // The next unicodeSkip bytes are the character's fallback, and byteText drops them.
            skipPending_ = state_.unicodeSkip;
        } else if (word == QLatin1String("uc")) {
            state_.unicodeSkip = std::max(param, 0);
        } else if (word == QLatin1String("plain")) {
            // \plain resets character formatting but leaves the paragraph settings and the
            // destination alone.
            state_.fontIndex = -1;
            state_.pointSize = 0;
            state_.bold = state_.italic = state_.underline = false;
            state_.colorIndex = 0;
        } else if (word == QLatin1String("pard")) {
            state_.align = RichAlign::Left;
            state_.leftIndent = state_.firstIndent = 0;
        } else if (word == QLatin1String("f")) {
            state_.fontIndex = param;
        } else if (word == QLatin1String("fs")) {
            // \fs counts half points, so \fs24 gives 12 points; a missing or non-positive value
            // means the base size.
            state_.pointSize = hasParam && param > 0 ? param / 2.0 : 0;
        } else if (word == QLatin1String("b")) {
            state_.bold = on;
        } else if (word == QLatin1String("i")) {
            state_.italic = on;
        } else if (word == QLatin1String("ulnone")) {
            state_.underline = false;
        } else if (word.startsWith(QLatin1String("ul")) && word != QLatin1String("ulc")) {
            state_.underline = word == QLatin1String("ul") ? on : true;
        } else if (word == QLatin1String("cf")) {
            state_.colorIndex = param;
        } else if (word == QLatin1String("ql")) {
            state_.align = RichAlign::Left;
        } else if (word == QLatin1String("qc")) {
            state_.align = RichAlign::Center;
        } else if (word == QLatin1String("qr")) {
            state_.align = RichAlign::Right;
        } else if (word == QLatin1String("qj")) {
            state_.align = RichAlign::Justify;
        } else if (word == QLatin1String("li")) {
            state_.leftIndent = param;
        } else if (word == QLatin1String("fi")) {
            state_.firstIndent = param;
        }
        // Every other word changes nothing that is shown.
    }

    void colorPart(int shift, int value) {
        // Replaces one channel, clamped to 0..255: \red300 stores 255, and shift 16 puts red in
        // the top byte of 0xRRGGBB.
        colorValue_ = (colorValue_ & ~(0xFFu << shift)) | (static_cast<unsigned>(std::clamp(value, 0, 255)) << shift);
        colorPending_ = true;
    }

    void byteText(unsigned char code) {
        if (skipPending_ > 0) {
            --skipPending_;
            return;
        }
        if (state_.destination == Destination::Text) {
            // A bullet of a symbol font.
            const auto font = fonts_.find(state_.fontIndex);
            // In text, byte 0xB7 under a font whose \fcharset was 2 becomes U+2022.
            if (code == 0xB7 && font != fonts_.end() && font->second.charset == 2) {
                text(QChar(0x2022));
                return;
            }
        }
        // ASCII bytes map directly, and higher bytes go through fromCp1252. The fromByte flag
        // keeps the pending skip count from being cleared.
        text(code < 0x80 ? QChar(QLatin1Char(static_cast<char>(code))) : fromCp1252(code), true);
    }

    void text(QChar c, bool fromByte = false) {
        if (!fromByte) skipPending_ = 0;
        switch (state_.destination) {
            case Destination::Skip:
                return;
            case Destination::FontTable:
                if (c == QLatin1Char(';')) {
                    // A ';' closes a font name, trimmed of surrounding blanks; if no \f came
                    // first, the name is discarded.
                    if (fontEntry_ >= 0) fonts_[fontEntry_].name = fontName_.trimmed();
                    fontName_.clear();
                } else {
                    fontName_ += c;
                }
                return;
            case Destination::ColorTable:
                if (c == QLatin1Char(';')) {
                    // Each ';' adds one entry. An entry with no channel words is empty, which is
                    // why the leading ';' of a table yields an empty slot 0.
                    colors_.push_back(colorPending_ ? std::optional<unsigned>(colorValue_) : std::nullopt);
                    colorPending_ = false;
                    colorValue_ = 0;
                }
                return;
            case Destination::Text:
                break;
        }
        RichFormat f;
        // The family is set only for a \f number found in the font table; otherwise the run keeps
        // the base face.
        if (const auto font = fonts_.find(state_.fontIndex); state_.fontIndex >= 0 && font != fonts_.end())
            f.family = font->second.name;
        f.pointSize = state_.pointSize;
        f.bold = state_.bold;
        f.italic = state_.italic;
        f.underline = state_.underline;
        // A color applies only for an index from 1 to the table size minus one whose entry holds a
        // value.
        if (state_.colorIndex > 0 && state_.colorIndex < static_cast<int>(colors_.size()) && colors_[state_.colorIndex]) {
            f.hasColor = true;
            f.color = *colors_[state_.colorIndex];
        }
        std::vector<RichRun>& runs = document_.paragraphs.back().runs;
        // Characters of the same format extend the last run, so runs are kept per format, not per
        // character.
        if (!runs.empty() && runs.back().format == f)
            runs.back().text += c;
        else
            runs.push_back(RichRun{QString(c), f});
    }

    void setParagraphFormat() {
        // The settings in force when a paragraph ends apply to the whole paragraph.
        RichParagraph& p = document_.paragraphs.back();
        p.align = state_.align;
        p.leftIndentTwips = state_.leftIndent;
        p.firstIndentTwips = state_.firstIndent;
    }

    void paragraphEnd() {
        // Paragraph words inside skipped groups or tables start no paragraph.
        if (state_.destination != Destination::Text) return;
        setParagraphFormat();
        document_.paragraphs.emplace_back();
    }

    const QByteArray& in_;
    qsizetype pos_ = 0;
    std::vector<GroupState> stack_;
    GroupState state_;
    bool groupStart_ = false;
    bool starred_ = false;
    int skipPending_ = 0;
    // Keyed by the \f number; a number that is not found leaves the run in the base face.
    std::map<int, FontEntry> fonts_;
    // Stays -1 until a \f is read in a font table.
    int fontEntry_ = -1;
    QString fontName_;
    // The index is the \cf number, and empty slots hold no color.
    std::vector<std::optional<unsigned>> colors_;
    unsigned colorValue_ = 0;
    bool colorPending_ = false;
    RichDocument document_;
    QString error_;
};

// ---------------------------------------------------------------- writer

void escapeInto(QByteArray& out, const QString& text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Braces and backslashes are escaped so the reader takes them as text.
        if (u == u'\\' || u == u'{' || u == u'}') {
            out += '\\';
            out += static_cast<char>(u);
        } else if (u == u'\t') {
            out += "\\tab ";
        } else if (u == 0x2028) {
            out += "\\line ";
        } else if (u < 0x20) {
            // Other control characters are not text.
        } else if (u < 0x80) {
            out += static_cast<char>(u);
        } else if (const std::uint8_t code = toCp1252(c); code != '?') {
            out += "\\'";
            out += QByteArray::number(code, 16).rightJustified(2, '0');
        } else {
            out += "\\u";
            out += QByteArray::number(static_cast<int>(static_cast<std::int16_t>(u)));
            out += '?';
        }
    }
}

}  // namespace

// Each call uses a fresh parser over the caller's bytes.
RtfReadResult readRtf(const QByteArray& bytes) { return RtfParser(bytes).run(); }

QByteArray writeRtf(const RichDocument& document) {
    // Arial is always font 0, the default named by \deff0, and other faces follow in order of
    // first use.
    QStringList families{QStringLiteral("Arial")};
    // Holds the distinct colors in order of first use.
    std::vector<unsigned> colors;
    for (const RichParagraph& p : document.paragraphs)
        for (const RichRun& run : p.runs) {
            // Runs with no face write no \f, so they read back with an empty family.
            if (!run.format.family.isEmpty() && !families.contains(run.format.family)) families << run.format.family;
            if (run.format.hasColor && std::find(colors.begin(), colors.end(), run.format.color) == colors.end())
                colors.push_back(run.format.color);
        }

    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl";
    for (qsizetype i = 0; i < families.size(); ++i) {
        out += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset0 ";
        escapeInto(out, families[i]);
        out += ";}";
    }
    out += "}\n";
    if (!colors.empty()) {
        // The leading ';' leaves slot 0 empty, so the first color is \cf1, which matches the
        // reader's treatment of index 0 as no color.
        out += "{\\colortbl;";
        for (unsigned rgb : colors)
            out += "\\red" + QByteArray::number((rgb >> 16) & 0xFF) + "\\green" + QByteArray::number((rgb >> 8) & 0xFF) +
                   "\\blue" + QByteArray::number(rgb & 0xFF) + ';';
        out += "}\n";
    }
    out += "\\viewkind4\n";
    for (std::size_t i = 0; i < document.paragraphs.size(); ++i) {
        const RichParagraph& p = document.paragraphs[i];
        // \pard first clears the previous paragraph's alignment and indents; Left alignment needs
        // no word of its own.
        out += "\\pard";
        switch (p.align) {
            case RichAlign::Left:
                break;
            case RichAlign::Center:
                out += "\\qc";
                break;
            case RichAlign::Right:
                out += "\\qr";
                break;
            case RichAlign::Justify:
                out += "\\qj";
                break;
        }
        if (p.leftIndentTwips != 0) out += "\\li" + QByteArray::number(p.leftIndentTwips);
        if (p.firstIndentTwips != 0) out += "\\fi" + QByteArray::number(p.firstIndentTwips);
        out += ' ';
        for (const RichRun& run : p.runs) {
            if (run.text.isEmpty()) continue;
            const RichFormat& f = run.format;
            QByteArray codes;
            if (!f.family.isEmpty()) codes += "\\f" + QByteArray::number(families.indexOf(f.family));
            // Points go out as rounded half points, so 10.5 points becomes \fs21.
            if (f.pointSize > 0) codes += "\\fs" + QByteArray::number(qRound(f.pointSize * 2));
            if (f.bold) codes += "\\b";
            if (f.italic) codes += "\\i";
            if (f.underline) codes += "\\ul";
            if (f.hasColor)
                codes += "\\cf" + QByteArray::number(std::find(colors.begin(), colors.end(), f.color) - colors.begin() + 1);
            // Each run is its own group, so its formatting ends at its '}' and the next run starts
            // unformatted.
            out += '{';
            if (!codes.isEmpty()) out += codes + ' ';
            escapeInto(out, run.text);
            out += '}';
        }
        // \par goes only between paragraphs. N paragraphs give N - 1 \par, and the reader's
        // starting paragraph plus one per \par gives N back.
        if (i + 1 < document.paragraphs.size()) out += "\\par\n";
    }
    out += "}\n";
    return out;
}

}  // namespace trondavel
