/*
 * Implements the paragraph-and-run model: reading text back out, merging runs, and a writer that
 * turns appended strings into runs and paragraphs. The writer always adds runs to the last
 * paragraph, and each line feed in appended text opens a new paragraph.
 */
#include "printing/rich_text.h"

namespace trondavel {

QString RichParagraph::text() const {
    QString out;
    for (const RichRun& run : runs) out += run.text;
    return out;
}

QString RichDocument::plainText() const {
    QString out;
    for (std::size_t i = 0; i < paragraphs.size(); ++i) {
        // Two paragraphs "a" and "b" give "a\nb"; a document of one empty paragraph gives an empty
        // string.
        if (i > 0) out += QLatin1Char('\n');
        out += paragraphs[i].text();
    }
    return out;
}

RichDocument RichDocument::normalized() const {
    RichDocument out;
    // Cleared so the output holds exactly one paragraph per input paragraph; the copy q keeps each
    // paragraph's settings.
    out.paragraphs.clear();
    for (const RichParagraph& p : paragraphs) {
        RichParagraph q = p;
        q.runs.clear();
        for (const RichRun& run : p.runs) {
            if (run.text.isEmpty()) continue;
            if (!q.runs.empty() && q.runs.back().format == run.format)
                q.runs.back().text += run.text;
            else
                q.runs.push_back(run);
        }
        out.paragraphs.push_back(std::move(q));
    }
    // Restores the rule of at least one paragraph when the input has none.
    if (out.paragraphs.empty()) out.paragraphs.emplace_back();
    return out;
}

void RichTextWriter::addRun(const QString& text) {
    if (text.isEmpty()) return;
    std::vector<RichRun>& runs = document_.paragraphs.back().runs;
    if (!runs.empty() && runs.back().format == format_)
        runs.back().text += text;
    else
        runs.push_back(RichRun{text, format_});
}

void RichTextWriter::append(const QString& raw) {
    QString text = raw;
    // "\r\n" is replaced before a lone "\r", so a Windows line end gives one paragraph break
    // rather than two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    qsizetype start = 0;
    for (;;) {
        const qsizetype feed = text.indexOf(QLatin1Char('\n'), start);
        if (feed < 0) {
            addRun(text.mid(start));
            return;
        }
        addRun(text.mid(start, feed - start));
        // The new paragraph copies alignment and indents. For example, "a\nb" leaves "a" in the
        // current paragraph and puts "b" in a new one.
        RichParagraph next;
        next.align = document_.paragraphs.back().align;
        next.leftIndentTwips = document_.paragraphs.back().leftIndentTwips;
        next.firstIndentTwips = document_.paragraphs.back().firstIndentTwips;
        document_.paragraphs.push_back(std::move(next));
        start = feed + 1;
    }
}

}  // namespace trondavel
