#pragma once
// The printer dialog "Diálogo impresión" (frmPrtDlg) that every printed plan and
// competition sheet shows first: the printer (the installed ones, the default
// first, and "PDF", which prints into a file chosen on accepting), the paper,
// the orientation and the number of copies. Accepting hides it and leaves the
// printer set up for the caller, which prints and then closes it.
#include <QDialog>
#include <QString>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace trondavel {

// The printer documents go to for the rest of the run: an installed printer's
// name or the PDF entry's; empty until a print dialog has been shown.
QString currentPrinterName();
void setCurrentPrinterName(const QString& name);

class PrinterDialog : public QDialog {
    Q_OBJECT
public:
    explicit PrinterDialog(QWidget* parent = nullptr);
    ~PrinterDialog() override;

    // The name the file chooser proposes when the document goes to a PDF file.
    void setSuggestedPdfName(const QString& name) { suggestedPdfName_ = name; }

    // The printer as accepted (meaningful once exec() returned Accepted).
    QPrinter& printer() { return *printer_; }
    bool printsToPdf() const;
    QString pdfPath() const { return pdfPath_; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void choosePrinter(const QString& name);
    void openProperties();
    void acceptChoice();
    void setUpPrinterFor(const QString& name);

    std::unique_ptr<QPrinter> printer_;
    QString rememberedName_;  // the current printer when the dialog opened
    QString pdfPath_;
    QString suggestedPdfName_;
    QComboBox* printers_ = nullptr;
    QLabel* status_ = nullptr;
    QLabel* port_ = nullptr;
    QPushButton* properties_ = nullptr;
    QComboBox* paper_ = nullptr;
    QRadioButton* portrait_ = nullptr;
    QRadioButton* landscape_ = nullptr;
    QLineEdit* copies_ = nullptr;
    QScrollBar* copiesArrows_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

}  // namespace trondavel
