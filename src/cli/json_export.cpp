/*
 * Writes records as indented JSON into a buffer that is flushed to the file once it reaches 64
 * KiB, checked at each closing bracket and after each text, so the document is never held whole.
 * JsonStream keeps a stack of open levels and a flag for a key just written; these decide where
 * commas and line breaks go. JsonVisitor is driven by layout::describe over a record. Each field
 * callback writes a key, then element picks number, text, array or nested object by the value's
 * type, recursing into nested records. A failed write is only remembered until finish reports it.
 */
#include "json_export.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstring>

#include "storage/binary.h"
#include "storage/layout_codec.h"

namespace trondavel::cli {

// ------------------------------------------------------------ the text

void JsonStream::newLine(std::size_t depth) {
    buf_ += '\n';
    buf_.append(2 * depth, ' ');
}

// A value right after its key stays on the key's line. Otherwise every value after the first in a
// container gets a comma, and each goes on a new line indented two spaces per open level. At the
// top level nothing is added.
void JsonStream::beforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (levels_.empty()) return;
    Level& level = levels_.back();
    if (!level.empty) buf_ += ',';
    level.empty = false;
    newLine(levels_.size());
}

void JsonStream::key(std::string_view name) {
    beforeValue();
    buf_ += '"';
    buf_.append(name);  // keys are field names: letters and digits
    buf_ += "\": ";
    afterKey_ = true;
}

void JsonStream::open(char bracket, bool object) {
    beforeValue();
    buf_ += bracket;
    levels_.push_back({object, true});
}

// An empty container closes on its own line as "{}" or "[]". A filled one puts its bracket on a
// new line indented for the level outside it.
void JsonStream::close(char bracket) {
    const bool empty = levels_.back().empty;
    levels_.pop_back();
    if (!empty) newLine(levels_.size());
    buf_ += bracket;
    flushIfFull();
}

void JsonStream::integer(long long v) {
    beforeValue();
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, v).ptr;
    buf_.append(digits, end);
}

void JsonStream::real(double v) {
    beforeValue();
    if (!std::isfinite(v)) {
        buf_ += "null";
        return;
    }
    // The shortest digits that read back to the same double, laid out as the JSON
    // library lays them out ("13.0", "1e-05").
    char digits[64];
    const char* end = nlohmann::detail::to_chars(digits, digits + sizeof digits, v);
    buf_.append(digits, static_cast<std::size_t>(end - digits));
}

void JsonStream::text(const QString& v) {
    beforeValue();
    buf_ += '"';
    const char16_t* s = reinterpret_cast<const char16_t*>(v.constData());
    const qsizetype n = v.size();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t c = s[i];
        // Printable ASCII is copied as is, with a backslash added before a quote or a backslash.
        if (c >= 0x20 && c < 0x80) {
            if (c == '"' || c == '\\') buf_ += '\\';
            buf_ += static_cast<char>(c);
            continue;
        }
        if (c < 0x20) {
            static const char* const kShort[] = {"b", "t", "n", nullptr, "f", "r"};
            if (c >= 0x08 && c <= 0x0D && kShort[c - 0x08]) {
                buf_ += '\\';
                buf_ += kShort[c - 0x08];
            } else {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                buf_ += escaped;
            }
            continue;
        }
        // A high surrogate followed by a low one becomes one code point, and the low unit is
        // consumed. For example 0xD83D then 0xDE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < n && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF)
            c = 0x10000 + ((c - 0xD800) << 10) + (s[++i] - 0xDC00);
        else if (c >= 0xD800 && c <= 0xDFFF)
            c = 0xFFFD;  // a lone surrogate is no character
        // From 0x80 up, code points are written as UTF-8 in two, three or four bytes. The final
        // continuation byte, common to all three lengths, is appended after the branches.
        if (c < 0x800) {
            buf_ += static_cast<char>(0xC0 | (c >> 6));
        } else if (c < 0x10000) {
            buf_ += static_cast<char>(0xE0 | (c >> 12));
            buf_ += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        } else {
            buf_ += static_cast<char>(0xF0 | (c >> 18));
            buf_ += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            buf_ += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        }
        buf_ += static_cast<char>(0x80 | (c & 0x3F));
    }
    buf_ += '"';
    flushIfFull();
}

void JsonStream::flush() {
    // A short write marks the stream failed, but the buffer is cleared anyway. Later output
    // carries on, and the failure shows only in finish.
    if (!buf_.empty() && std::fwrite(buf_.data(), 1, buf_.size(), out_) != buf_.size()) failed_ = true;
    buf_.clear();
}

bool JsonStream::finish() {
    buf_ += '\n';
    flush();
    if (std::fflush(out_) != 0 || std::ferror(out_)) failed_ = true;
    return !failed_;
}

// ------------------------------------------------------------ the records

namespace {

using layout::Column;
using layout::Count;
using layout::ListEntry;
using layout::Part;

// Walks a record description and writes each field as "name": value.
class JsonVisitor {
public:
    JsonVisitor(JsonStream& out, PlanSide side) : out_(out), side_(side) {}
    PlanSide side() const { return side_; }

    template <class T>
    void field(const char* name, const T& value) {
        out_.key(name);
        element(value);
    }
    // A fixed text is one byte per character in the Windows-1252 code page.
    void fixedText(const char* name, const QByteArray& bytes, int) {
        QString text;
        for (const char c : bytes) text.append(fromCp1252(static_cast<std::uint8_t>(c)));
        out_.key(name);
        out_.text(text);
    }
    void laterNote(const char* name, const QString& text) { field(name, text); }
    void emptyField(const char* name, const QString& text) { field(name, text); }
    void count(const char* name, byte_t value, int) { field(name, value); }
    template <class L>
    void list(const char* name, const L& list, Count, std::initializer_list<Part> = {}) {
        out_.key(name);
        array(list);
    }
    template <class... L>
    void lists(const char* group, Count, const ListEntry<L>&... entries) {
        if (group) {
            out_.key(group);
            out_.beginObject();
        }
        (sideList(entries), ...);
        if (group) out_.endObject();
    }
    // Each column whole, those of one name together: an array, or an object of
    // one array per side.
    template <class... S>
    void rows(int n, const Column<S>&... columns) {
        // A name already written for an earlier column is skipped, so all columns sharing a name
        // are written once, together. Whether they become an object per side is decided by the
        // first column of that name alone, through the fold that tests index k.
        const std::array<const char*, sizeof...(S)> names{columns.name...};
        for (std::size_t k = 0; k < names.size(); ++k) {
            bool seen = false;
            for (std::size_t j = 0; j < k; ++j) seen = seen || std::strcmp(names[j], names[k]) == 0;
            if (seen) continue;
            out_.key(names[k]);
            bool sided = false;
            std::size_t j = 0;
            ((sided = sided || (j++ == k && columns.side.has_value())), ...);
            if (sided) out_.beginObject();
            j = 0;
            (columnIfNamed(columns, names[k], sided, n, j++), ...);
            if (sided) out_.endObject();
        }
    }
    template <class T, std::size_t N>
    void table(const char* name, const Table1<T, N>& records, int, std::initializer_list<Part>) {
        out_.key(name);
        array(records);
    }
    void beginGroup(const char* name) {
        out_.key(name);
        out_.beginObject();
    }
    void endGroup() { out_.endObject(); }

    template <class T>
    void element(const T& v) {
        if constexpr (std::is_integral_v<T>)
            out_.integer(v);
        else if constexpr (std::is_floating_point_v<T>)
            out_.real(static_cast<double>(v));
        else if constexpr (std::is_same_v<T, QString>)
            out_.text(v);
        else if constexpr (layout::IsTable<T>::value)
            array(v);
        else {
            out_.beginObject();
            layout::describe(*this, v);
            out_.endObject();
        }
    }

private:
    template <class L>
    void array(const L& list) {
        out_.beginArray();
        const int n = layout::countOf(list);
        for (int i = 0; i < n; ++i) element(layout::item(list, i));
        out_.endArray();
    }
    template <class L>
    void sideList(const ListEntry<L>& e) {
        // The list's side replaces the visitor's for as long as its items are written, then is
        // restored. While the items are visited, side() therefore reports the list's side.
        const PlanSide before = std::exchange(side_, e.side);
        out_.key(e.name);
        array(e.list);
        side_ = before;
    }
    template <class S>
    void columnIfNamed(const Column<S>& c, const char* name, bool sided, int n, std::size_t) {
        if (std::strcmp(c.name, name) != 0) return;
        if (sided) out_.key(layout::sideName(c.side.value_or(PlanSide::Programmed)));
        out_.beginArray();
        for (int i = 0; i < n; ++i) element(layout::at(c.values, i));
        out_.endArray();
    }

    JsonStream& out_;
    PlanSide side_;
};

template <class R>
void writeRecord(JsonStream& out, const R& record, PlanSide side) {
    JsonVisitor v(out, side);
    v.element(record);
}

}  // namespace

void writeJson(JsonStream& out, const Settings& s) { writeRecord(out, s, PlanSide::Programmed); }
void writeJson(JsonStream& out, const Athlete& a) { writeRecord(out, a, PlanSide::Programmed); }
void writeJson(JsonStream& out, const Campaign& c) { writeRecord(out, c, PlanSide::Programmed); }
// An exchange record is visited with the side chosen from its FileSide byte; every other kind is
// visited as Programmed.
void writeJson(JsonStream& out, const ExchangeSide& x) { writeRecord(out, x, exchangeLayout(x.FileSide)); }
void writeJson(JsonStream& out, const Tips& t) { writeRecord(out, t, PlanSide::Programmed); }

}  // namespace trondavel::cli
