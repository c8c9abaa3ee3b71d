// The help pages: their text sources become RTF the viewer reads, and the sixteen
// shipped pages are all there and readable.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "printing/help_markup.h"
#include "printing/help_topics.h"
#include "printing/rtf.h"

// Texts in failure messages as text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace trondavel;

namespace {

// The source shows each rule once. The "//" line is dropped, "#" makes the centred bold title, and
// a blank line ends a paragraph. Lines inside one paragraph are joined with a space. "**" marks a
// bold run, "##" a heading, and "- " an item whose indented next line continues it.
TEST(HelpPages, MarkupBecomesTitleHeadingsParagraphsAndItems) {
    const RichDocument doc = helpPageFromMarkup(QStringLiteral("// comentario\n"
                                                               "# Título\n"
                                                               "\n"
                                                               "Un párrafo en\n"
                                                               "dos líneas con **negrita**.\n"
                                                               "\n"
                                                               "## Apartado\n"
                                                               "- primero\n"
                                                               "  sigue\n"
                                                               "- segundo\n"));
    // plainText puts an empty line after the title, the paragraph and the heading but none between
    // the two items. Indices 0, 2, 4 and 6 below therefore pick the title, body, heading and first
    // item.
    const QStringList text = doc.plainText().split(QLatin1Char('\n'));
    // Items start with a bullet character followed by a tab.
    const QString bullet = QString(QChar(0x2022)) + QLatin1Char('\t');
    EXPECT_EQ(text, (QStringList{QStringLiteral("Título"), QString(), QStringLiteral("Un párrafo en dos líneas con negrita."),
                                 QString(), QStringLiteral("Apartado"), QString(), bullet + QStringLiteral("primero sigue"),
                                 bullet + QStringLiteral("segundo"), QString()}));
    const RichParagraph& title = doc.paragraphs[0];
    EXPECT_EQ(title.align, RichAlign::Center);
    EXPECT_TRUE(title.runs[0].format.bold);
    EXPECT_EQ(title.runs[0].format.color, kHelpTitleColour);
    const RichParagraph& body = doc.paragraphs[2];
    EXPECT_EQ(body.align, RichAlign::Left);
    // The bold marker splits the body into three runs: the text before it, "negrita", and the
    // closing full stop.
    ASSERT_EQ(body.runs.size(), 3u);
    EXPECT_TRUE(body.runs[1].format.bold);
    EXPECT_EQ(body.runs[1].text, QStringLiteral("negrita"));
    EXPECT_FALSE(body.runs[0].format.bold);
    EXPECT_EQ(body.runs[0].format.family, QStringLiteral("Arial"));
    const RichParagraph& heading = doc.paragraphs[4];
    EXPECT_EQ(heading.runs[0].format.color, kHelpHeadingColour);
    // Items get a hanging indent, a positive left indent with a negative first-line indent, so the
    // bullet sits left of the wrapped text.
    EXPECT_GT(doc.paragraphs[6].leftIndentTwips, 0);
    EXPECT_LT(doc.paragraphs[6].firstIndentTwips, 0);
}

// Source stems use plain letters, while helpTopicFile keeps the accented name under "Ayuda/" with
// an .rtf extension. Topic 16 is past the last topic and gives an empty path.
TEST(HelpPages, SourceNamesDropTheAccents) {
    EXPECT_EQ(helpSourceStem(0), QStringLiteral("Ayuda"));
    EXPECT_EQ(helpSourceStem(11), QStringLiteral("Graficos"));
    EXPECT_EQ(helpSourceStem(15), QStringLiteral("GraficoCargas"));
    EXPECT_EQ(helpTopicFile(15), QStringLiteral("Ayuda/GráficoCargas.rtf"));
    EXPECT_EQ(helpTopicFile(16), QString());
}

#ifdef TRONDAVEL_ASSETS_BUILT
// Compiled only when the assets are built. Each shipped page must open and parse as RTF. It must
// also start with a centred, non-empty title and hold more than 600 characters of text.
TEST(HelpPages, EveryShippedPageReadsWithATitle) {
    const QDir program(QString::fromUtf8(TRONDAVEL_PROGRAM_DIR));
    for (int topic = 0; topic < kHelpTopicCount; ++topic) {
        QFile f(program.filePath(helpTopicFile(topic)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
        const RtfReadResult read = readRtf(f.readAll());
        ASSERT_TRUE(read.document) << f.fileName().toStdString() << ": " << read.error.toStdString();
        const RichDocument& page = *read.document;
        EXPECT_EQ(page.paragraphs.front().align, RichAlign::Center) << topic;
        EXPECT_FALSE(page.paragraphs.front().text().isEmpty()) << topic;
        EXPECT_GT(page.plainText().size(), 600) << topic;  // a page of real help, not a stub
    }
}
#endif

}  // namespace
