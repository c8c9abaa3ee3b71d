#pragma once
// The content of each file kind as JSON, field by field in file order, written as
// it goes (no document is built in memory).
//
// Keys are the field names of the record descriptions (storage/record_layouts.h).
// Numbered field groups are arrays (item 1 first), values kept per plan side are
// objects {"Programmed": ..., "Realized": ...}, and the unit lists sit under
// "UnitLists", keyed by the default name of their training type. Singles are
// written as the double of the same value, so they read back to the same bits; a
// value that is not finite (only a damaged file has one) is written as null.
//
// The layout of the text is that of nlohmann::json's dump with an indent of two
// spaces and no escaping of non-ASCII characters, so that a dump parsed and dumped
// again by that library is the same text.
#include <QString>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "model/model.h"
#include "storage/files.h"

namespace trondavel::cli {

// Record layout of an exchange file from its first byte: 2 is the Realized
// layout, every other value (1 or a damaged byte) the Programmed one.
inline PlanSide exchangeLayout(byte_t fileSide) {
    return fileSide == static_cast<byte_t>(PlanSide::Realized) ? PlanSide::Realized : PlanSide::Programmed;
}

// Pretty-printed JSON written to a file as it is produced.
class JsonStream {
public:
    explicit JsonStream(std::FILE* out) : out_(out) { buf_.reserve(kChunk + 1024); }
    JsonStream(const JsonStream&) = delete;
    JsonStream& operator=(const JsonStream&) = delete;

    void beginObject() { open('{', true); }
    void endObject() { close('}'); }
    void beginArray() { open('[', false); }
    void endArray() { close(']'); }
    // The key of the next value of the object being written.
    void key(std::string_view name);
    void integer(long long v);
    void real(double v);  // null when not finite
    void text(const QString& v);
    // Ends the document with a line feed and writes what is left; false when any
    // write failed.
    bool finish();

private:
    static constexpr std::size_t kChunk = 64 * 1024;
    struct Level {
        bool object;
        bool empty;
    };
    void open(char bracket, bool object);
    void close(char bracket);
    void beforeValue();
    void newLine(std::size_t depth);
    void flushIfFull() {
        if (buf_.size() >= kChunk) flush();
    }
    void flush();

    std::FILE* out_;
    std::string buf_;
    std::vector<Level> levels_;
    bool afterKey_ = false;
    bool failed_ = false;
};

void writeJson(JsonStream& out, const Settings& settings);
void writeJson(JsonStream& out, const Athlete& athlete);
void writeJson(JsonStream& out, const Campaign& campaign);
// The lists and tables are keyed by the side of exchangeLayout(FileSide).
void writeJson(JsonStream& out, const ExchangeSide& exchange);
void writeJson(JsonStream& out, const Tips& tips);

}  // namespace trondavel::cli
