#pragma once
// A small RTF reader and writer: the subset the program writes (fonts, sizes,
// bold, italic, underline, colours, alignment and indents of paragraphs, tabs
// and line breaks) and what word processors commonly put around it (style
// sheets, document information, pictures, fields, lists, tables, Unicode
// escapes), which the reader passes over or reduces to text.
#include <QByteArray>
#include <QString>
#include <optional>

#include "printing/rich_text.h"

namespace trondavel {

struct RtfReadResult {
    std::optional<RichDocument> document;  // set when the text could be read
    QString error;                         // why not, otherwise
};

// Reads an RTF text. A text that does not begin as RTF or ends before its groups
// are closed is refused with a reason; so is nesting deeper than the reader
// accepts. The reader walks the input once; what follows the end is not read.
RtfReadResult readRtf(const QByteArray& bytes);

// Writes the document as RTF (Windows-1252, other characters as Unicode
// escapes). Runs without a face or size are written without one.
QByteArray writeRtf(const RichDocument& document);

}  // namespace trondavel
