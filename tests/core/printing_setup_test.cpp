// The printer dialog's rules: the paper list, the copies box and the status texts.
#include <gtest/gtest.h>

#include "printing/print_document.h"
#include "printing/print_setup.h"

using namespace trondavel;

namespace {

// The six entries must come in this order with these paper codes, and kDefaultPaperIndex must
// point at the A4 entry.
TEST(PrinterSetup, PaperListInOrderWithItsCodes) {
    const std::vector<PaperChoice>& papers = paperChoices();
    ASSERT_EQ(papers.size(), 6u);
    const struct {
        const char* entry;
        int code;
    } expected[] = {{"A3 (297 x 420)", 8},    {"A4 (210 x 297)", 9},        {"A5 (149 x 210)", 11},
                    {"Carta (216 x 279)", 1}, {"Ejecutivo (190 x 254)", 7}, {"Folio (216 x 330)", 14}};
    for (std::size_t i = 0; i < papers.size(); ++i) {
        EXPECT_EQ(papers[i].entry, QString::fromUtf8(expected[i].entry));
        EXPECT_EQ(papers[i].paperCode, expected[i].code);
    }
    EXPECT_EQ(papers[kDefaultPaperIndex].entry, QStringLiteral("A4 (210 x 297)"));
}

// isSmallPage is given the printed height in millimetres, which changes with landscape: landscape
// A4 gives 210 and is small, while landscape A3 gives 297 and is not. Across these cases, heights
// 210, 254 and 279 are small, and 297 and 330 are not.
TEST(PrinterSetup, WhichPapersAreSmallPages) {
    struct Case {
        int index;
        bool landscape;
        bool small;
    } cases[] = {
        {1, false, false},  // A4
        {1, true, true},    // landscape A4
        {0, false, false},  // A3
        {0, true, false},   // landscape A3 is still 297 mm high
        {2, false, true},   // A5
        {3, false, true},   // Letter
        {4, false, true},   // Executive
        {5, false, false},  // Folio
    };
    for (const Case& c : cases)
        EXPECT_EQ(isSmallPage(printedPaperHeightMm(paperChoices()[static_cast<std::size_t>(c.index)], c.landscape)),
                  c.small)
            << c.index << " " << c.landscape;
}

// copiesFromText accepts only whole numbers from 1 to 9. "07" gives 7, since a leading zero is
// allowed, while "0", "10", the empty text, "2.5" and "x" give no value.
TEST(PrinterSetup, CopiesFromOneToNine) {
    const struct {
        const char* text;
        std::optional<int> copies;
    } cases[] = {{"1", 1}, {"9", 9}, {"10", std::nullopt}, {"0", std::nullopt}, {"", std::nullopt},
                 {"3", 3}, {"07", 7}, {"2.5", std::nullopt}, {"x", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(copiesFromText(QString::fromUtf8(c.text)), c.copies) << c.text;
    // Only digits and Backspace pass the key filter; the carriage return, the minus sign, the
    // point and a blank are refused.
    for (char c = '0'; c <= '9'; ++c) EXPECT_TRUE(copiesKeyAccepted(QLatin1Char(c)));
    EXPECT_TRUE(copiesKeyAccepted(QChar(0x08)));  // Backspace
    for (QChar c : {QLatin1Char('a'), QLatin1Char('\r'), QLatin1Char('-'), QLatin1Char('.'), QLatin1Char(' ')})
        EXPECT_FALSE(copiesKeyAccepted(c)) << int(c.unicode());
}

// The texts are compared exactly, including the leading blank of the error title.
TEST(PrinterSetup, StatusTexts) {
    EXPECT_EQ(printerStatusText(true), QStringLiteral("Default printer; Ready"));
    EXPECT_EQ(printerStatusText(false), QStringLiteral("Ready"));
    EXPECT_EQ(printerDialogCaption(), QStringLiteral("Diálogo impresión"));
    EXPECT_EQ(copiesWrongText(), QStringLiteral("Número de copias incorrecto"));
    EXPECT_EQ(copiesOnlyNumbersText(), QStringLiteral("Solo se aceptan números"));
    EXPECT_EQ(copiesErrorTitle(), QStringLiteral(" ¡Error!"));
}

}  // namespace
