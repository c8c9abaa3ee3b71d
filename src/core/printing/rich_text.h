#pragma once
// Formatted text as paragraphs of runs: what the text viewer shows, what the
// reports are built into and what the RTF reader and writer exchange.
#include <QString>
#include <vector>

namespace trondavel {

struct RichFormat {
    QString family;        // empty: the viewer's base face
    double pointSize = 0;  // 0: the viewer's base size
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool hasColor = false;
    unsigned color = 0;  // 0xRRGGBB when hasColor
    bool operator==(const RichFormat&) const = default;
};

enum class RichAlign { Left, Center, Right, Justify };

struct RichRun {
    QString text;  // '\t' is a tab, U+2028 a line break inside the paragraph
    RichFormat format;
    bool operator==(const RichRun&) const = default;
};

struct RichParagraph {
    std::vector<RichRun> runs;
    RichAlign align = RichAlign::Left;
    int leftIndentTwips = 0;
    int firstIndentTwips = 0;  // first line, relative to the left indent
    QString text() const;
    bool operator==(const RichParagraph&) const = default;
};

// A document always holds at least one paragraph; a text that ends with a line
// feed ends with an empty paragraph.
struct RichDocument {
    std::vector<RichParagraph> paragraphs{RichParagraph{}};
    // The paragraphs' texts joined by '\n'.
    QString plainText() const;
    // Adjacent runs of one format joined, empty runs dropped.
    RichDocument normalized() const;
    bool operator==(const RichDocument&) const = default;
};

// Appends text the way a rich-text box does: the format set now applies to what
// is appended next, and a line feed ends the paragraph.
class RichTextWriter {
public:
    RichFormat& format() { return format_; }
    void setBold(bool on) { format_.bold = on; }
    void setItalic(bool on) { format_.italic = on; }
    void setUnderline(bool on) { format_.underline = on; }
    void setSize(double points) { format_.pointSize = points; }
    void setFamily(const QString& family) { format_.family = family; }
    void setColor(unsigned rgb) {
        format_.hasColor = true;
        format_.color = rgb;
    }
    void clearColor() { format_.hasColor = false; }
    // Paragraph settings of the paragraph being written.
    void setAlign(RichAlign align) { document_.paragraphs.back().align = align; }
    void setIndent(int leftTwips, int firstTwips = 0) {
        document_.paragraphs.back().leftIndentTwips = leftTwips;
        document_.paragraphs.back().firstIndentTwips = firstTwips;
    }

    // A line feed ("\n", "\r\n" or "\r") ends the paragraph; the next one starts
    // with the same paragraph settings.
    void append(const QString& text);
    // The text followed by a line feed.
    void line(const QString& text) { append(text + QLatin1Char('\n')); }

    const RichDocument& document() const { return document_; }

private:
    void addRun(const QString& text);
    RichFormat format_;
    RichDocument document_;
};

}  // namespace trondavel
