#pragma once
// A printed document as pages of text runs, and the writer that lays them out the
// way a printer object does: a current vertical position in millimetres, a
// current font, text placed at print columns, each printed line moving the
// position down by the line height of the font in use. A painter back end in the
// application turns the pages into ink.
#include <QString>
#include <QStringList>
#include <vector>

namespace trondavel {

// The faces the plans name; any other text prints in the printer's own face.
inline QString arialFace() { return QStringLiteral("Arial"); }
inline QString timesFace() { return QStringLiteral("Times New Roman"); }
// The face a printer starts a document with.
inline QString printerDefaultFace() { return arialFace(); }
constexpr double kPrinterDefaultSize = 10.0;

struct PrintFont {
    QString family;
    double pointSize = kPrinterDefaultSize;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const PrintFont&) const = default;
};

// One piece of text on a page. Column n starts n - 1 average character widths of
// the run's font from the left edge of the printable area; column 0 continues
// the line right after the previous run.
struct PrintRun {
    double topMm = 0;  // top of the line, from the top of the printable area
    int column = 1;
    QString text;
    PrintFont font;
    bool operator==(const PrintRun&) const = default;
};

struct PrintPage {
    std::vector<PrintRun> runs;
    // The page's lines from top to bottom, each the texts of its runs joined, a
    // run at a column further right than the line so far preceded by one blank.
    QStringList lines() const;
};

struct PrintDocument {
    std::vector<PrintPage> pages;
    // Every line of every page, pages in order.
    QStringList lines() const;
};

// Height of one printed line of a font, in millimetres.
class PrintMetrics {
public:
    virtual ~PrintMetrics() = default;
    virtual double lineHeightMm(const PrintFont& font) const = 0;
};

// A plain estimate (1.15 times the font size), for layouts made without a printer.
class NominalPrintMetrics : public PrintMetrics {
public:
    double lineHeightMm(const PrintFont& font) const override;
};

constexpr double kMmPerInch = 25.4;
constexpr double kTwipsPerInch = 1440.0;
inline double mmToTwips(double mm) { return mm / kMmPerInch * kTwipsPerInch; }

// Pages lower than 16000 twips (about 282 mm) are small pages: portrait A4 and
// larger are normal, portrait Letter, A5 and landscape A4 are small.
constexpr double kSmallPageTwips = 16000.0;
inline bool isSmallPage(double pageHeightMm) { return mmToTwips(pageHeightMm) < kSmallPageTwips; }

struct PageGeometry {
    double pageHeightMm = 297;       // the paper's height as it is printed (orientation applied)
    double printableHeightMm = 284;  // height of the printable area
    bool small() const { return isSmallPage(pageHeightMm); }
    // The first of two values: the normal page's or the small page's.
    template <class T>
    T pick(T normal, T smallPage) const {
        return small() ? smallPage : normal;
    }
};

// Writes runs like a printer object. The font set before a print call is the font
// of that run; the vertical position moves when a line ends.
class PageWriter {
public:
    PageWriter(const PageGeometry& page, const PrintMetrics& metrics);

    const PageGeometry& page() const { return page_; }
    PrintFont& font() { return font_; }
    const PrintFont& font() const { return font_; }
    void setFont(const PrintFont& font) { font_ = font; }

    double y() const { return y_; }
    void moveTo(double mm) { y_ = mm; }
    // Line height of the font in use.
    double lineHeight() const { return metrics_.lineHeightMm(font_); }
    // True when one more line of the font in use ends below the printable area.
    bool lineOverflows() const { return y_ + lineHeight() > page_.printableHeightMm; }

    // Prints the text at the column and ends the line.
    void printLine(int column, const QString& text);
    // Prints the text at the column and stays on the line (column 0: right after
    // what the line holds so far).
    void printPart(int column, const QString& text);
    // Ends the line; on a line that holds nothing, this is an empty line.
    void endLine();
    // Starts a new page at the top.
    void newPage();
    int pageNumber() const { return static_cast<int>(document_.pages.size()); }

    // The document written so far; pages that received nothing stay in it.
    PrintDocument take();

private:
    PageGeometry page_;
    const PrintMetrics& metrics_;
    PrintFont font_;
    double y_ = 0;
    PrintDocument document_;
};

}  // namespace trondavel
