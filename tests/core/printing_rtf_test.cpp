// The RTF reader and writer: what the program writes reads back the same, files
// from word processors read as their text and formats, damaged files are refused.
#include <gtest/gtest.h>

#include <QFile>

#include "printing/rtf.h"

using namespace trondavel;

namespace {

// Opens a file from the test data folder. A failed open is reported with the file's name, and
// readAll then gives an empty array, which readRtf refuses, so the calling test stops at its
// document check.
QByteArray dataFile(const char* name) {
    QFile f(QStringLiteral(TRONDAVEL_TEST_DATA_DIR "/") + QString::fromUtf8(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}

// Builds a format with only the family, the size and the three style flags set; every other field,
// such as hasColor, keeps RichFormat's default.
RichFormat fmt(const QString& family, double size, bool bold = false, bool italic = false, bool underline = false) {
    RichFormat f;
    f.family = family;
    f.pointSize = size;
    f.bold = bold;
    f.italic = italic;
    f.underline = underline;
    return f;
}

// Builds a document that puts the writer to the test: braces and a backslash in the title, a
// leading blank, tabs, a U+2028 break inside a run, and characters outside Windows-1252 such as ő
// and a four-byte UTF-8 character. It also has a negative first-line indent and a final empty
// paragraph.
RichDocument sampleDocument() {
    RichDocument doc;
    // Cleared so the paragraphs are exactly the four pushed below, whatever a default RichDocument
    // holds.
    doc.paragraphs.clear();
    RichParagraph title;
    title.align = RichAlign::Center;
    RichFormat red = fmt(QStringLiteral("Arial"), 16, true);
    red.hasColor = true;
    red.color = 0xC00010;
    title.runs.push_back({QStringLiteral("Título {con} llaves \\ y barra"), red});
    doc.paragraphs.push_back(title);

    RichParagraph body;
    body.align = RichAlign::Justify;
    body.runs.push_back({QStringLiteral(" empieza con un blanco, "), RichFormat{}});
    body.runs.push_back({QStringLiteral("cursiva"), fmt(QString(), 0, false, true)});
    body.runs.push_back({QStringLiteral("\tsubrayada"), fmt(QStringLiteral("Times New Roman"), 10.5, false, false, true)});
    body.runs.push_back({QStringLiteral(" línea") + QChar(0x2028) + QStringLiteral("partida €"), fmt(QString(), 12)});
    doc.paragraphs.push_back(body);

    RichParagraph item;
    item.leftIndentTwips = 360;
    item.firstIndentTwips = -240;
    item.align = RichAlign::Right;
    item.runs.push_back({QString(QChar(0x2022)) + QStringLiteral("\tñandú ő ") + QString::fromUtf8("\xF0\x9F\x8F\x83"),
                         fmt(QStringLiteral("Arial"), 10, true, true, true)});
    doc.paragraphs.push_back(item);
    doc.paragraphs.emplace_back();  // the text ended with a line feed
    return doc;
}

TEST(Rtf, WhatIsWrittenReadsBackTheSame) {
    const RichDocument doc = sampleDocument();
    const QByteArray rtf = writeRtf(doc);
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252"));
    // Every byte must be at least 0x0A and below 0x80. So the non-ASCII text, and the braces and
    // backslash of the title, must all have been written as escapes.
    for (char c : rtf) EXPECT_GE(static_cast<unsigned char>(c), 0x0A) << "control byte";
    for (char c : rtf) ASSERT_LT(static_cast<unsigned char>(c), 0x80) << "RTF is 7-bit text";
    const RtfReadResult back = readRtf(rtf);
    ASSERT_TRUE(back.document) << back.error.toStdString();
    // Compared with doc.normalized() rather than doc, so the reader only has to give back the
    // normalized form of what was written; plainText is checked against the original too.
    EXPECT_EQ(*back.document, doc.normalized());
    EXPECT_EQ(back.document->plainText(), doc.plainText());

    // An empty document too.
    const RtfReadResult empty = readRtf(writeRtf(RichDocument{}));
    ASSERT_TRUE(empty.document);
    EXPECT_EQ(*empty.document, RichDocument{});
}

TEST(Rtf, ReadsADocumentWrittenByWordPad) {
    const RtfReadResult read = readRtf(dataFile("wordpad.rtf"));
    ASSERT_TRUE(read.document) << read.error.toStdString();
    const RichDocument& doc = *read.document;
    EXPECT_EQ(doc.plainText(), QStringLiteral("Título de la ayuda\nTexto con cursiva, subrayado y rojo.\n") +
                                   QChar(0x2022) + QStringLiteral("\tPrimer punto\n") + QChar(0x2022) +
                                   QStringLiteral("\tSegundo punto\nEuro: € y €, sin") + QChar(0x00A0) +
                                   QStringLiteral("corte\n"));
    // The text above has five line feeds, which give six paragraphs, the last one empty.
    ASSERT_EQ(doc.paragraphs.size(), 6u);
    const RichParagraph& title = doc.paragraphs[0];
    EXPECT_EQ(title.align, RichAlign::Center);
    ASSERT_EQ(title.runs.size(), 1u);
    EXPECT_EQ(title.runs[0].format, fmt(QStringLiteral("Calibri"), 14, true));

    const RichParagraph& body = doc.paragraphs[1];
    EXPECT_EQ(body.align, RichAlign::Left);
    // The seven runs alternate plain text and a styled word: runs 1, 3 and 5 are the italic,
    // underlined and red words, and the even runs are the text around them.
    ASSERT_EQ(body.runs.size(), 7u);
    EXPECT_EQ(body.runs[1].text, QStringLiteral("cursiva"));
    EXPECT_EQ(body.runs[1].format, fmt(QStringLiteral("Calibri"), 11, false, true));
    EXPECT_EQ(body.runs[3].text, QStringLiteral("subrayado"));
    EXPECT_TRUE(body.runs[3].format.underline);
    EXPECT_EQ(body.runs[5].text, QStringLiteral("rojo"));
    EXPECT_TRUE(body.runs[5].format.hasColor);
    EXPECT_EQ(body.runs[5].format.color, 0xFF0000u);
    // The run after the red word has no colour, so a colour is not carried past the word it
    // belongs to.
    EXPECT_FALSE(body.runs[6].format.hasColor);

    // Paragraphs 2 and 3 are the bullet items, with left indent 720 and first-line indent -360;
    // paragraph 4 checks that the indent does not carry on into the next paragraph.
    for (int i : {2, 3}) {
        EXPECT_EQ(doc.paragraphs[static_cast<std::size_t>(i)].leftIndentTwips, 720);
        EXPECT_EQ(doc.paragraphs[static_cast<std::size_t>(i)].firstIndentTwips, -360);
    }
    EXPECT_EQ(doc.paragraphs[4].leftIndentTwips, 0);
}

TEST(Rtf, ReadsADocumentWrittenByAbiWord) {
    const RtfReadResult read = readRtf(dataFile("abiword.rtf"));
    ASSERT_TRUE(read.document) << read.error.toStdString();
    const RichDocument& doc = *read.document;
    // Split on line feeds so that each expected paragraph can be looked up whole, whatever other
    // paragraphs the file has.
    const QStringList paragraphs = doc.plainText().split(QLatin1Char('\n'));
    EXPECT_TRUE(paragraphs.contains(QStringLiteral("Ayuda del entrenamiento"))) << doc.plainText().toStdString();
    EXPECT_TRUE(paragraphs.contains(QStringLiteral("Texto en negrita, cursiva y subrayado con acentos: áéíóú ñ €.")))
        << doc.plainText().toStdString();
    bool bold = false, italic = false, underline = false;
    for (const RichParagraph& p : doc.paragraphs)
        for (const RichRun& run : p.runs) {
            // Each word must carry only its own style, bold without italic and italic without
            // bold, so a style leaking in from a neighbouring run fails the check.
            if (run.text == QStringLiteral("negrita")) bold = run.format.bold && !run.format.italic;
            if (run.text == QStringLiteral("cursiva")) italic = run.format.italic && !run.format.bold;
            if (run.text == QStringLiteral("subrayado")) underline = run.format.underline;
        }
    EXPECT_TRUE(bold);
    EXPECT_TRUE(italic);
    EXPECT_TRUE(underline);
    // Nothing of the style sheet or the document information shows as text.
    EXPECT_FALSE(doc.plainText().contains(QStringLiteral("Normal")));
    EXPECT_FALSE(doc.plainText().contains(QStringLiteral("AbiWord")));
}

TEST(Rtf, PassesOverWhatItDoesNotShow) {
    // The font table, style sheet, info, the \* destinations, header, picture and field
    // instruction must give no text; the field result shows as "enlace". After \bin3 and its
    // delimiting space, the three bytes {}} are skipped by count, so their extra brace closes no
    // group: "y " plus " fin" gives two blanks.
    const QByteArray rtf =
        "{\\rtf1\\ansi{\\fonttbl{\\f0\\froman{\\*\\panose 02020603050405020304}Times New Roman;}}"
        "{\\stylesheet{\\s0 Normal;}}{\\info{\\author Ana}}{\\*\\unknowndestination texto oculto}"
        "{\\header cabecera}{\\pict\\pngblip 89504e47}"
        "Ver {\\field{\\*\\fldinst HYPERLINK \"http://x\"}{\\fldrslt enlace}} y \\bin3 {}} fin "
        "\\uc2\\u8364\\'80\\'80 euro \\u-10180\\u-8253?? \\emdash\\lquote x\\rquote\\line y\\par}";
    const RtfReadResult read = readRtf(rtf);
    ASSERT_TRUE(read.document) << read.error.toStdString();
    EXPECT_EQ(read.document->plainText(), QStringLiteral("Ver enlace y  fin € euro ") +
                                              QString::fromUtf8("\xF0\x9F\x8F\x83") + QStringLiteral(" —‘x’") +
                                              QChar(0x2028) + QStringLiteral("y\n"));
}

TEST(Rtf, RefusesDamagedFilesWithAReason) {
    struct Case {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"plain text", QByteArray("Esto no es RTF")},
        {"picture", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
        {"cut off", QByteArray("{\\rtf1\\ansi {\\b Título")},
        {"text before the start", QByteArray("x{\\rtf1 hola}")},
        {"deep nesting", QByteArray("{\\rtf1 ") + QByteArray(100000, '{')},
        {"binary past the end", QByteArray("{\\rtf1 \\bin999999999 x}")},
        {"control word at the end", QByteArray("{\\rtf1 \\")},
    };
    // Each case must give no document and a non-empty error text; 100000 opening braces, a \bin
    // count past the end of the data and a lone final backslash are all refused in this way.
    for (const Case& c : cases) {
        const RtfReadResult read = readRtf(c.bytes);
        EXPECT_FALSE(read.document) << c.what;
        EXPECT_FALSE(read.error.isEmpty()) << c.what;
    }
    // A byte-order mark and blanks before the text are accepted, text after the end is not read.
    const RtfReadResult ok = readRtf(QByteArray("\xEF\xBB\xBF \r\n{\\rtf1 hola}basura"));
    ASSERT_TRUE(ok.document);
    EXPECT_EQ(ok.document->plainText(), QStringLiteral("hola"));
}

}  // namespace
