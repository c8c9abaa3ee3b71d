#pragma once
// Reading and writing records by their descriptions (record_layouts.h).
//
// encode() walks a record twice: once to count its bytes, once to write them into
// a buffer of exactly that size. decode() reads the fields straight into the
// record, list entries into their place. A reader never fails: past the end of the
// data every field reads as 0 or empty (BinaryReader), and a list stops at the end
// of the data, so that a damaged count cannot fill memory with empty entries.
#include <QStringList>
#include <algorithm>
#include <functional>

#include "storage/binary.h"
#include "storage/record_layouts.h"

namespace trondavel::layout {

// ------------------------------------------------------------ lists and tables

template <class T>
struct IsTable : std::false_type {};
template <class T, std::size_t N>
struct IsTable<Table1<T, N>> : std::true_type {};

template <class T>
int countOf(const std::vector<T>& v) {
    return static_cast<int>(v.size());
}
template <class U>
int countOf(const UnitList<U>& l) {
    return l.count();
}
inline int countOf(const QStringList& l) { return static_cast<int>(l.size()); }
template <class T, std::size_t N>
int countOf(const Table1<T, N>&) {
    return static_cast<int>(N);
}

// Entry i (from 0) of a list or table.
template <class T>
auto& item(std::vector<T>& v, int i) {
    return v[static_cast<std::size_t>(i)];
}
template <class T>
auto& item(const std::vector<T>& v, int i) {
    return v[static_cast<std::size_t>(i)];
}
template <class U>
auto& item(UnitList<U>& l, int i) {
    return l.at(i + 1);
}
template <class U>
auto& item(const UnitList<U>& l, int i) {
    return l.at(i + 1);
}
inline QString& item(QStringList& l, int i) { return l[i]; }
inline const QString& item(const QStringList& l, int i) { return l[i]; }
template <class T, std::size_t N>
auto& item(Table1<T, N>& t, int i) {
    return t.items[static_cast<std::size_t>(i)];
}
template <class T, std::size_t N>
auto& item(const Table1<T, N>& t, int i) {
    return t.items[static_cast<std::size_t>(i)];
}

template <class L>
using EntryOf = std::remove_cvref_t<decltype(item(std::declval<L&>(), 0))>;

inline int largestCount(Count width) { return width == Count::Byte ? 255 : 32767; }

// Visits the fields [first, last) of each record it is given, or element `element`
// of the one Table1 field there; the other fields are skipped.
template <class V>
class FieldWindow {
public:
    FieldWindow(V& inner, int first, int last, int element = -1)
        : inner_(inner), first_(first), last_(last), element_(element) {}
    PlanSide side() const { return inner_.side(); }
    template <class R>
    void visit(R& record) {
        index_ = 0;
        if constexpr (requires { describe(*this, record); })
            describe(*this, record);
        else
            field(nullptr, record);  // an entry that is a single field
    }
    // Elements of the Table1 field visited element by element.
    int elements() const { return elements_; }

    template <class T>
    void field(const char* name, T& value) {
        if (!take()) return;
        if constexpr (IsTable<std::remove_const_t<T>>::value) {
            if (element_ >= 0) {
                elements_ = static_cast<int>(value.items.size());
                inner_.field(name, value.items[static_cast<std::size_t>(element_)]);
                return;
            }
        }
        inner_.field(name, value);
    }
    template <class B>
    void fixedText(const char* name, B& bytes, int n) {
        if (take()) inner_.fixedText(name, bytes, n);
    }
    template <class S>
    void laterNote(const char* name, S& text) {
        if (take()) inner_.laterNote(name, text);
    }
    template <class S>
    void emptyField(const char* name, S& text) {
        if (take()) inner_.emptyField(name, text);
    }

private:
    bool take() {
        const int i = index_++;
        return i >= first_ && i < last_;
    }
    V& inner_;
    int first_;
    int last_;
    int element_;
    int index_ = 0;
    int elements_ = 0;
};

// Visits `records` entries of a list or table part by part (see Part).
template <class V, class L>
void visitParts(V& v, L& list, int records, int counted, std::initializer_list<Part> parts) {
    int first = 0;
    for (const Part& part : parts) {
        const int n = part.countedOnly ? std::min(counted, records) : records;
        if (!part.elementMajor) {
            for (int i = 0; i < n; ++i) FieldWindow<V>(v, first, first + part.fields).visit(item(list, i));
        } else {
            int elements = n > 0 ? 1 : 0;
            for (int e = 0; e < elements; ++e)
                for (int i = 0; i < n; ++i) {
                    FieldWindow<V> w(v, first, first + 1, e);
                    w.visit(item(list, i));
                    elements = w.elements();
                }
        }
        first += part.fields;
    }
}

// ------------------------------------------------------------ writing

// Counts the bytes a record takes: the BinaryWriter calls without the bytes.
class ByteCounter {
public:
    void putByte(std::uint8_t) { n_ += 1; }
    void putInt16(std::int16_t) { n_ += 2; }
    void putInt32(std::int32_t) { n_ += 4; }
    void putSingle(float) { n_ += 4; }
    void putDouble(double) { n_ += 8; }
    void putFixedText(const QByteArray&, int n) { n_ += std::max(n, 0); }
    void putCodedString(const QString& text) { n_ += 2 + 2 * std::min<qsizetype>(text.size(), 32767); }
    qsizetype size() const { return n_; }

private:
    qsizetype n_ = 0;
};

// Writes records into Out (a BinaryWriter or a ByteCounter).
template <class Out>
class Writer {
public:
    Writer(Out& out, PlanSide side) : out_(out), side_(side) {}
    PlanSide side() const { return side_; }

    template <class T>
    void field(const char*, const T& value) {
        put(value);
    }
    void fixedText(const char*, const QByteArray& bytes, int n) { out_.putFixedText(bytes, n); }
    // Files are always written in the current format, with every note.
    void laterNote(const char*, const QString& text) { out_.putCodedString(text); }
    void emptyField(const char*, const QString&) { out_.putCodedString(QString()); }
    void count(const char*, byte_t value, int most) { out_.putByte(static_cast<byte_t>(std::min<int>(value, most))); }
    // As many entries as the count in front of them can announce.
    template <class L>
    void list(const char*, const L& list, Count width, std::initializer_list<Part> parts = {}) {
        const int n = std::min(countOf(list), largestCount(width));
        putCount(width, n);
        if (parts.size() > 0)
            visitParts(*this, list, n, n, parts);
        else
            putEntries(list, n);
    }
    template <class... L>
    void lists(const char*, Count width, const ListEntry<L>&... entries) {
        (putCount(width, std::min(countOf(entries.list), largestCount(width))), ...);
        (putSideEntries(entries.side, entries.list, std::min(countOf(entries.list), largestCount(width))), ...);
    }
    template <class... S>
    void rows(int n, const Column<S>&... columns) {
        for (int i = 0; i < n; ++i) (put(at(columns.values, i)), ...);
    }
    template <class T, std::size_t N>
    void table(const char*, const Table1<T, N>& records, int counted, std::initializer_list<Part> parts) {
        visitParts(*this, records, static_cast<int>(N), counted, parts);
    }
    void beginGroup(const char*) {}
    void endGroup() {}

private:
    template <class T>
    void put(const T& v) {
        if constexpr (std::is_same_v<T, byte_t>)
            out_.putByte(v);
        else if constexpr (std::is_same_v<T, int16>)
            out_.putInt16(v);
        else if constexpr (std::is_same_v<T, int32>)
            out_.putInt32(v);
        else if constexpr (std::is_same_v<T, float>)
            out_.putSingle(v);
        else if constexpr (std::is_same_v<T, double>)
            out_.putDouble(v);
        else if constexpr (std::is_same_v<T, QString>)
            out_.putCodedString(v);
        else if constexpr (IsTable<T>::value)
            for (const auto& x : v.items) put(x);
        else
            describe(*this, v);
    }
    void putCount(Count width, int n) {
        if (width == Count::Byte)
            out_.putByte(static_cast<byte_t>(n));
        else
            out_.putInt16(static_cast<int16>(n));
    }
    template <class L>
    void putEntries(const L& list, int n) {
        for (int i = 0; i < n; ++i) put(item(list, i));
    }
    template <class L>
    void putSideEntries(PlanSide side, const L& list, int n) {
        const PlanSide before = std::exchange(side_, side);
        putEntries(list, n);
        side_ = before;
    }

    Out& out_;
    PlanSide side_;
};

// The bytes of a record; `side` is the layout of its unit records when it is an
// exchange file or a unit record itself.
template <class R>
QByteArray encode(const R& record, PlanSide side = PlanSide::Programmed) {
    ByteCounter counter;
    Writer<ByteCounter>(counter, side).field(nullptr, record);
    BinaryWriter out;
    out.reserve(counter.size());
    Writer<BinaryWriter>(out, side).field(nullptr, record);
    return out.take();
}

// Writes a record at the end of a writer's bytes.
template <class R>
void encodeInto(BinaryWriter& out, const R& record, PlanSide side = PlanSide::Programmed) {
    Writer<BinaryWriter>(out, side).field(nullptr, record);
}

// ------------------------------------------------------------ reading

class Reader {
public:
    // withNotes: the file has the notes of format 2.05 (laterNote). slotProgress,
    // when given, is told the number (from 1) of each row of the slot table.
    Reader(BinaryReader& in, PlanSide side, bool withNotes, const std::function<void(int)>* slotProgress = nullptr)
        : in_(in), side_(side), withNotes_(withNotes), slotProgress_(slotProgress) {}
    PlanSide side() const { return side_; }

    template <class T>
    void field(const char*, T& value) {
        get(value);
    }
    void fixedText(const char*, QByteArray& bytes, int n) { bytes = in_.getFixedText(n); }
    void laterNote(const char*, QString& text) {
        if (withNotes_) text = in_.getCodedString();
    }
    void emptyField(const char*, QString& text) { text = in_.getCodedString(); }
    // Tables beyond `most` entries cannot be held; such a count only comes from a
    // damaged file, and the table keeps the entries it can hold.
    void count(const char*, byte_t& value, int most) {
        value = static_cast<byte_t>(std::min<int>(in_.getByte(), most));
    }
    template <class L>
    void list(const char*, L& list, Count width, std::initializer_list<Part> parts = {}) {
        const int n = getCount(width);
        if (parts.size() > 0) {
            // Stored in parts, the entries are all made first (a count of a byte).
            list.clear();
            list.resize(static_cast<std::size_t>(n));
            visitParts(*this, list, n, n, parts);
        } else {
            getEntries(list, n);
        }
    }
    template <class... L>
    void lists(const char*, Count width, const ListEntry<L>&... entries) {
        const int counts[] = {(static_cast<void>(entries), getCount(width))...};
        std::size_t i = 0;
        (getSideEntries(entries.side, entries.list, counts[i++]), ...);
    }
    template <class... S>
    void rows(int n, const Column<S>&... columns) {
        const bool progress = slotProgress_ && *slotProgress_ && n == kPositions;
        for (int i = 0; i < n; ++i) {
            if (progress) (*slotProgress_)(i + 1);
            (get(at(columns.values, i)), ...);
        }
    }
    template <class T, std::size_t N>
    void table(const char*, Table1<T, N>& records, int counted, std::initializer_list<Part> parts) {
        visitParts(*this, records, static_cast<int>(N), counted, parts);
    }
    void beginGroup(const char*) {}
    void endGroup() {}

private:
    template <class T>
    void get(T& v) {
        if constexpr (std::is_same_v<T, byte_t>)
            v = in_.getByte();
        else if constexpr (std::is_same_v<T, int16>)
            v = in_.getInt16();
        else if constexpr (std::is_same_v<T, int32>)
            v = in_.getInt32();
        else if constexpr (std::is_same_v<T, float>)
            v = in_.getSingle();
        else if constexpr (std::is_same_v<T, double>)
            v = in_.getDouble();
        else if constexpr (std::is_same_v<T, QString>)
            v = in_.getCodedString();
        else if constexpr (IsTable<T>::value) {
            // A table of numbers is its elements' bytes one after another, as they
            // stand in memory on a little-endian machine: taken at once when all are
            // there, else element by element up to where the data ends.
            using E = typename decltype(v.items)::value_type;
            if constexpr (Q_BYTE_ORDER == Q_LITTLE_ENDIAN && std::is_arithmetic_v<E>)
                if (in_.getBytes(v.items.data(), static_cast<qsizetype>(sizeof v.items))) return;
            for (auto& x : v.items) get(x);
        } else {
            describe(*this, v);
        }
    }
    int getCount(Count width) { return width == Count::Byte ? in_.getCount8() : in_.getCount16(); }

    // The fewest bytes an entry can take: no more entries can be in the data left.
    template <class T>
    qsizetype smallestEntry() {
        ByteCounter counter;
        Writer<ByteCounter>(counter, side_).field(nullptr, T{});
        return std::max<qsizetype>(counter.size(), 1);
    }
    template <class L>
    void getEntries(L& list, int n) {
        using T = EntryOf<L>;
        list.clear();
        if (n <= 0) return;
        list.reserve(static_cast<int>(std::min<qsizetype>(n, in_.remaining() / smallestEntry<T>() + 1)));
        for (int i = 0; i < n && !in_.atEnd(); ++i) get(newEntry(list));
    }
    // A new, empty entry at the end of the list, for a record read in place.
    template <class T>
    static T& newEntry(std::vector<T>& list) {
        return list.emplace_back();
    }
    static QString& newEntry(QStringList& list) { return list.emplace_back(); }
    template <class U>
    static U& newEntry(UnitList<U>& list) {
        return list.appendEmpty();
    }
    template <class L>
    void getSideEntries(PlanSide side, L& list, int n) {
        const PlanSide before = std::exchange(side_, side);
        getEntries(list, n);
        side_ = before;
    }

    BinaryReader& in_;
    PlanSide side_;
    bool withNotes_;
    const std::function<void(int)>* slotProgress_;
};

// Reads a record from where the reader stands.
template <class R>
void decodeFrom(BinaryReader& in, R& record, PlanSide side = PlanSide::Programmed, bool withNotes = true,
                const std::function<void(int)>& slotProgress = {}) {
    Reader(in, side, withNotes, &slotProgress).field(nullptr, record);
}

}  // namespace trondavel::layout
