/*
 * Turns help-page markup into a rich document through one RichTextWriter. Paragraph and item text
 * gathers in a pending buffer until a blank line, a heading, a new item or the end flushes it;
 * headings are written at once. Each block after written text is set apart by a line break and,
 * unless an item follows an item, a blank line.
 */
#include "printing/help_markup.h"

#include <QStringList>

#include "printing/help_topics.h"

namespace trondavel {

namespace {

constexpr double kBodySize = 10;
constexpr double kTitleSize = 16;
constexpr double kHeadingSize = 12;
constexpr int kItemIndent = 360;
constexpr int kItemHang = -240;

enum class Block { None, Paragraph, Item };

// Appends text in which "**" switches bold on and off.
void appendInline(RichTextWriter& w, const QString& text) {
    // Parts at odd indices are bold: "a **b** c" splits into "a ", "b", " c" and only "b" is bold;
    // an unclosed "**" leaves the rest bold until the reset below.
    const QStringList parts = text.split(QStringLiteral("**"));
    for (qsizetype i = 0; i < parts.size(); ++i) {
        w.setBold(i % 2 == 1);
        w.append(parts[i]);
    }
    w.setBold(false);
}

void bodyFormat(RichTextWriter& w) {
    w.format() = RichFormat{};
    w.setFamily(QStringLiteral("Arial"));
    w.setSize(kBodySize);
}

}  // namespace

RichDocument helpPageFromMarkup(const QString& source) {
    RichTextWriter w;
    bodyFormat(w);
    bool any = false;         // something was written: blocks after it are set apart
    bool lastWasItem = false;  // items follow one another without a blank line
    Block open = Block::None;
    QString pending;

    // The first break ends the previous block; the blank line is left out only between two items,
    // so a list stays tight, and it is written with no indent and left alignment.
    auto startBlock = [&](bool item) {
        if (any) {
            w.append(QStringLiteral("\n"));
            if (!(item && lastWasItem)) {
                w.setIndent(0, 0);
                w.setAlign(RichAlign::Left);
                w.append(QStringLiteral("\n"));
            }
        }
        any = true;
        lastWasItem = item;
    };
    auto flush = [&] {
        if (open == Block::None) return;
        startBlock(open == Block::Item);
        if (open == Block::Item) {
            w.setIndent(kItemIndent, kItemHang);
            w.append(QString(QChar(0x2022)) + QLatin1Char('\t'));
        } else {
            w.setIndent(0, 0);
        }
        w.setAlign(RichAlign::Left);
        appendInline(w, pending.simplified());
        open = Block::None;
        pending.clear();
    };

    const QStringList lines = QString(source).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(QLatin1Char('\n'));
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        // Comment lines are skipped without a flush, so a paragraph or item continues across them.
        if (line.startsWith(QStringLiteral("//"))) continue;
        if (line.isEmpty()) {
            flush();
            continue;
        }
        if (line.startsWith(QStringLiteral("## ")) || line.startsWith(QStringLiteral("# "))) {
            flush();
            // "## x" does not start with "# ", so it becomes a heading, and mid(3) drops its
            // marker.
            const bool title = line.startsWith(QStringLiteral("# "));
            startBlock(false);
            w.setIndent(0, 0);
            w.setAlign(title ? RichAlign::Center : RichAlign::Left);
            w.setBold(true);
            w.setSize(title ? kTitleSize : kHeadingSize);
            w.setColor(title ? kHelpTitleColour : kHelpHeadingColour);
            w.append(line.mid(title ? 2 : 3).trimmed());
            bodyFormat(w);
            continue;
        }
        if (line.startsWith(QStringLiteral("- "))) {
            flush();
            open = Block::Item;
            pending = line.mid(2);
            continue;
        }
        // Any other line extends the open block: after an item it continues the item, otherwise it
        // starts or extends a paragraph.
        if (open == Block::None) open = Block::Paragraph;
        pending += QLatin1Char(' ') + line;
    }
    flush();
    w.line(QString());
    return w.document();
}

QString helpSourceStem(int topic) {
    QString name = helpTopicFile(topic).section(QLatin1Char('/'), -1);
    name.chop(4);  // ".rtf"
    QString plain;
    // Decomposing to NFD splits an accented letter into its base letter and a combining mark;
    // dropping the marks turns "GráficoCargas" into "GraficoCargas".
    for (const QChar c : name.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing) plain += c;
    return plain;
}

}  // namespace trondavel
