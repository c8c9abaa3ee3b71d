// "Sugerencias.dat": three counts, then three lists of texts.
#include <gtest/gtest.h>

#include "fixtures.h"
#include "storage/files.h"

using namespace trondavel;
using fx::Bytes;

// The three 16-bit counts come first and the texts follow in order. Counts 2, 0, 1 give the first
// two texts to the main window, none to the editor and the last to the test window, and encoding
// the result gives back the same bytes.
TEST(TipsFile, CountsTwoZeroOneGiveTwoMainTipsNoEditorTipAndOneTestTip) {
    const QByteArray bytes =
        Bytes().i16(2).i16(0).i16(1).cs("Guarde a menudo.").cs("Use la ayuda (F1).").cs("Caliente antes del test.").data;
    const Tips tips = decodeTips(bytes);
    EXPECT_EQ(tips.mainWindow, fx::strings({"Guarde a menudo.", "Use la ayuda (F1)."}));
    EXPECT_TRUE(tips.weekEditor.isEmpty());
    EXPECT_EQ(tips.testWindow, fx::strings({"Caliente antes del test."}));
    EXPECT_EQ(encodeTips(tips), bytes);
}

TEST(TipsFile, LoadReadsTheFileOfTheProgramFolder) {
    fx::TempStores t;
    // The second text is given as raw byte codes, and the test expects it read back as "S€";
    // counts 1, 1, 0 leave the test window's list empty.
    const QByteArray bytes = Bytes().i16(1).i16(1).i16(0).cs("Año nuevo").codes({'S', 0x80}).data;
    ASSERT_TRUE(fx::writeFile(t.programFile(QStringLiteral("Sugerencias.dat")), bytes));
    RecordingMessageSink sink;
    // loadTips reads the file from the given program folder and reports nothing when the file is
    // there.
    const Tips tips = loadTips(t.programFolder, sink);
    EXPECT_TRUE(sink.entries.empty());
    EXPECT_EQ(tips.mainWindow, fx::strings({"Año nuevo"}));
    EXPECT_EQ(tips.weekEditor, fx::strings({"S€"}));
    EXPECT_TRUE(tips.testWindow.isEmpty());
}

TEST(TipsFile, MissingFileWarnsAndGivesNoTips) {
    fx::TempStores t;
    RecordingMessageSink sink;
    const Tips tips = loadTips(t.programFolder, sink);
    // With no file, the result equals a default Tips with every list empty, and a single warning
    // names the missing file.
    EXPECT_EQ(tips, Tips{});
    ASSERT_EQ(sink.entries.size(), 1u);
    EXPECT_EQ(sink.entries[0].icon, MessageIcon::Warning);
    EXPECT_EQ(sink.entries[0].title, fx::u("¡Aviso de este programa!"));
    EXPECT_EQ(sink.entries[0].text, fx::u("El fichero (Sugerencias.dat) no existe, vuelva a ponerlo en la carpeta\n"
                                          "de su programa o pídelo al distribuidor de su producto"));
    EXPECT_TRUE(fx::listTree(t.programFolder).isEmpty());  // the program never writes it
}

TEST(TipsFile, ShortFileGivesTheTipsReadSoFar) {
    const QByteArray bytes = Bytes().i16(3).i16(2).i16(1).cs("Uno").cs("Dos").cs("Tres").cs("Cuatro").data;
    // Cut inside "Tres": two whole tips and the two characters read of the third.
    const QByteArray cut = bytes.left(6 + 8 + 8 + 2 + 4);
    // The counts ask for three main tips, but the data ends inside the third, so the main list
    // ends with the partial "Tr" and the later lists stay empty.
    const Tips tips = decodeTips(cut);
    EXPECT_EQ(tips.mainWindow, fx::strings({"Uno", "Dos", "Tr"}));
    EXPECT_TRUE(tips.weekEditor.isEmpty());
    EXPECT_TRUE(tips.testWindow.isEmpty());
}

TEST(TipsFile, NegativeOrHugeCountsReadNoMoreThanTheFileHolds) {
    // A negative count takes no tips for its list, so the single text goes to the editor list,
    // whose count is 1.
    EXPECT_EQ(decodeTips(Bytes().i16(-5).i16(1).i16(0).cs("Hola").data).weekEditor, fx::strings({"Hola"}));
    // Counts far beyond the data are bounded by it: the main list takes the two texts that exist
    // and the other lists stay empty.
    const Tips huge = decodeTips(Bytes().i16(0x7FFF).i16(0x7FFF).i16(0x7FFF).cs("a").cs("b").data);
    EXPECT_EQ(huge.mainWindow, fx::strings({"a", "b"}));
    EXPECT_TRUE(huge.weekEditor.isEmpty());
}
