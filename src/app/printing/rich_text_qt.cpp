/*
 * Converts the program's RichDocument into a QTextDocument. Each paragraph becomes a text block
 * with its alignment and its twip indents turned into pixels, and each run is inserted with its
 * own character format laid over the base font. The cursor is returned to the start at the end.
 */
#include "printing/rich_text_qt.h"

#include <QColor>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>


namespace trondavel {

namespace {

// There are 20 twips in a point, so 360 twips give 18 points.
double twipsToPoints(int twips) { return twips / 20.0; }

Qt::Alignment alignmentOf(RichAlign align) {
    switch (align) {
        case RichAlign::Center: return Qt::AlignHCenter;
        case RichAlign::Right: return Qt::AlignRight;
        case RichAlign::Justify: return Qt::AlignJustify;
        case RichAlign::Left: break;
    }
    return Qt::AlignLeft;
}

}  // namespace

void fillTextDocument(QTextDocument& target, const RichDocument& source, const QFont& base) {
    target.clear();
    target.setDefaultFont(base);
    QTextCursor cursor(&target);
    // Indents are in points; the document lays out in pixels of the screen.
    const double pixelsPerPoint = 96.0 / 72.0;
    bool firstBlock = true;
    for (const RichParagraph& p : source.paragraphs) {
        QTextBlockFormat block;
        block.setAlignment(alignmentOf(p.align));
        const double left = twipsToPoints(p.leftIndentTwips) * pixelsPerPoint;
        const double first = twipsToPoints(p.firstIndentTwips) * pixelsPerPoint;
        block.setLeftMargin(left);
        block.setTextIndent(first);
        // A hanging first line (a bulleted item) tabs to the paragraph's indent, as
        // word processors do; tab positions count from where the first line starts.
        if (first < 0 && left + first >= 0) block.setTabPositions({QTextOption::Tab(-first, QTextOption::LeftTab)});
        QTextCharFormat blockChars;
        blockChars.setFont(base);
        // After clear() the document already holds one empty block. The first paragraph takes that
        // block's format instead of inserting a new one, which would leave an empty line at the
        // top.
        if (firstBlock)
            cursor.setBlockFormat(block);
        else
            cursor.insertBlock(block, blockChars);
        firstBlock = false;
        for (const RichRun& run : p.runs) {
            QTextCharFormat chars;
            chars.setFont(base);
            if (!run.format.family.isEmpty()) chars.setFontFamilies({run.format.family});
            if (run.format.pointSize > 0) chars.setFontPointSize(run.format.pointSize);
            // The weight, italic and underline are always set from the run, so a bold base font
            // does not make a plain run bold.
            chars.setFontWeight(run.format.bold ? QFont::Bold : QFont::Normal);
            chars.setFontItalic(run.format.italic);
            chars.setFontUnderline(run.format.underline);
            // QColor built from a QRgb ignores the alpha byte, so the colour is always opaque.
            if (run.format.hasColor) chars.setForeground(QColor(QRgb(run.format.color)));
            cursor.insertText(run.text, chars);
        }
    }
    cursor.movePosition(QTextCursor::Start);
}

}  // namespace trondavel
