/*
 * Lets the user pick a printer or the PDF entry, a paper size, an orientation and a copy count,
 * and configures the QPrinter it owns for the caller to read after exec. The chosen printer name
 * lives in a function-local static, so the next dialog in the same run opens on it. The folder of
 * the last saved PDF is kept the same way. Picking an entry reconfigures the printer at once, and
 * Propiedades opens Qt's page setup on that same printer. Aceptar checks the copy count, asks for
 * a PDF path when needed, then applies paper, orientation and copies and accepts.
 */
#include "printing/printer_dialog.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>

#include "printing/print_setup.h"
#include "shell/dialog_service.h"

namespace trondavel {

namespace {

// Empty until choosePrinter first runs, and shared by every dialog in the process.
QString& currentPrinterStore() {
    static QString name;
    return name;
}

// Folder of the last PDF file written in this run.
QString& lastPdfFolder() {
    static QString folder;
    return folder;
}

// The installed printers, the default one first, then the PDF entry.
QStringList printerNames() {
    // The default printer goes first and duplicates are skipped. The PDF entry is always appended,
    // so the list is never empty and names.first() below is valid.
    QStringList names;
    const QString standard = QPrinterInfo::defaultPrinterName();
    if (!standard.isEmpty()) names << standard;
    for (const QString& name : QPrinterInfo::availablePrinterNames())
        if (!names.contains(name)) names << name;
    names << pdfPrinterName();
    return names;
}

QPageSize pageSizeOf(const PaperChoice& paper) {
    // Codes 8, 9, 11, 1 and 7 map to Qt's standard A3, A4, A5, Letter and Executive sizes. Any
    // other code builds a custom size from the choice's millimetre width and height, named after
    // its entry.
    switch (paper.paperCode) {
        case 8: return QPageSize(QPageSize::A3);
        case 9: return QPageSize(QPageSize::A4);
        case 11: return QPageSize(QPageSize::A5);
        case 1: return QPageSize(QPageSize::Letter);
        case 7: return QPageSize(QPageSize::Executive);
        default: break;
    }
    return QPageSize(QSizeF(paper.widthMm, paper.heightMm), QPageSize::Millimeter, paper.entry);
}

// A PDF page keeps the margins a printer cannot print on anyway.
constexpr double kPdfMarginMm = 6.35;

}  // namespace

QString currentPrinterName() { return currentPrinterStore(); }
void setCurrentPrinterName(const QString& name) { currentPrinterStore() = name; }

PrinterDialog::PrinterDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    setObjectName(QStringLiteral("frmPrtDlg"));
    setWindowTitle(printerDialogCaption());
    setModal(true);

    auto* printerFrame = new QGroupBox(QStringLiteral("Impresora"), this);
    printerFrame->setObjectName(QStringLiteral("FrameImpresora"));
    auto* pg = new QGridLayout(printerFrame);
    printers_ = new QComboBox(printerFrame);
    printers_->setObjectName(QStringLiteral("cbxPrinters"));
    auto* nameLabel = new QLabel(QStringLiteral("&Nombre:"), printerFrame);
    nameLabel->setBuddy(printers_);
    printers_->setAccessibleName(QStringLiteral("Nombre de la impresora"));
    status_ = new QLabel(printerFrame);
    status_->setObjectName(QStringLiteral("lblStatus"));
    port_ = new QLabel(printerFrame);
    port_->setObjectName(QStringLiteral("lblPort"));
    properties_ = new QPushButton(QStringLiteral("&Propiedades"), printerFrame);
    properties_->setObjectName(QStringLiteral("cmdPropert"));
    // Enter belongs to the copies box; no button of this dialog takes it over.
    properties_->setAutoDefault(false);
    pg->addWidget(nameLabel, 0, 0);
    pg->addWidget(printers_, 0, 1);
    pg->addWidget(properties_, 0, 2);
    pg->addWidget(new QLabel(QStringLiteral("Estado:"), printerFrame), 1, 0);
    pg->addWidget(status_, 1, 1, 1, 2);
    pg->addWidget(new QLabel(QStringLiteral("Ubicación:"), printerFrame), 2, 0);
    pg->addWidget(port_, 2, 1, 1, 2);
    pg->setColumnStretch(1, 1);

    paper_ = new QComboBox(this);
    paper_->setObjectName(QStringLiteral("ComboTamaño"));
    paper_->setAccessibleName(QStringLiteral("Tamaño del papel"));
    auto* paperLabel = new QLabel(QStringLiteral("&Tamaño:"), this);
    paperLabel->setBuddy(paper_);
    for (const PaperChoice& p : paperChoices()) paper_->addItem(p.entry);

    auto* orientation = new QGroupBox(QStringLiteral("Orientación"), this);
    orientation->setObjectName(QStringLiteral("FrameOrientación"));
    auto* ol = new QVBoxLayout(orientation);
    portrait_ = new QRadioButton(QStringLiteral("&Vertical"), orientation);
    portrait_->setObjectName(QStringLiteral("OptionVertical"));
    landscape_ = new QRadioButton(QStringLiteral("&Horizontal"), orientation);
    landscape_->setObjectName(QStringLiteral("OptionHorizontal"));
    portrait_->setChecked(true);
    ol->addWidget(portrait_);
    ol->addWidget(landscape_);

    auto* copiesFrame = new QGroupBox(QStringLiteral("Copias"), this);
    copiesFrame->setObjectName(QStringLiteral("FrameCopias"));
    auto* cl = new QHBoxLayout(copiesFrame);
    copies_ = new QLineEdit(QStringLiteral("1"), copiesFrame);
    copies_->setObjectName(QStringLiteral("txtCopies"));
    copies_->setAccessibleName(QStringLiteral("Número de copias"));
    copies_->setMaxLength(2);
    // Two digits at most; the box is as wide as four zeros plus 8 pixels.
    copies_->setFixedWidth(copies_->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 8);
    auto* copiesLabel = new QLabel(QStringLiteral("Nº &copias:"), copiesFrame);
    copiesLabel->setBuddy(copies_);
    copiesArrows_ = new QScrollBar(Qt::Vertical, copiesFrame);
    copiesArrows_->setObjectName(QStringLiteral("VScroll1"));
    copiesArrows_->setAccessibleName(QStringLiteral("Aumentar o reducir copias"));
    // Stored negative so that the upper arrow raises the number.
    copiesArrows_->setRange(-kMaxCopies, -kMinCopies);
    // Value -1 shows 1. Pressing the upper arrow moves the value to -2, which the valueChanged
    // handler turns into the text 2.
    copiesArrows_->setValue(-1);
    copiesArrows_->setFixedHeight(copies_->sizeHint().height());
    cl->addWidget(copiesLabel);
    cl->addWidget(copies_);
    cl->addWidget(copiesArrows_);
    cl->addStretch();

    ok_ = new QPushButton(QStringLiteral("&Aceptar"), this);
    ok_->setObjectName(QStringLiteral("CmdOk"));
    // Aceptar is reached only by a click or its mnemonic, never by Enter.
    ok_->setDefault(false);
    ok_->setAutoDefault(false);
    cancel_ = new QPushButton(QStringLiteral("&Cancelar"), this);
    cancel_->setObjectName(QStringLiteral("CmdCancel"));
    cancel_->setAutoDefault(false);

    auto* outer = new QGridLayout(this);
    outer->addWidget(printerFrame, 0, 0, 1, 2);
    auto* paperRow = new QHBoxLayout;
    paperRow->addWidget(paperLabel);
    paperRow->addWidget(paper_, 1);
    outer->addLayout(paperRow, 1, 0, 1, 2);
    outer->addWidget(orientation, 2, 0);
    outer->addWidget(copiesFrame, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    outer->addLayout(buttons, 3, 0, 1, 2);

    // The printers: the current one is shown, else the default one.
    rememberedName_ = currentPrinterName();
    const QStringList names = printerNames();
    printers_->addItems(names);
    QString shown = rememberedName_;
    // A remembered printer that is no longer listed gives way to the first entry, which is the
    // default printer when one exists and otherwise may be the PDF entry.
    if (!names.contains(shown)) shown = names.first();
    // With nothing remembered, the shown printer becomes the remembered one, so its status text is
    // the one given to the printer the dialog opened on.
    if (rememberedName_.isEmpty()) rememberedName_ = shown;
    printers_->setCurrentIndex(static_cast<int>(names.indexOf(shown)));
    // Called directly because the currentTextChanged connection is made only below, so
    // setCurrentIndex above does not reach choosePrinter.
    choosePrinter(shown);
    paper_->setCurrentIndex(kDefaultPaperIndex);

    connect(printers_, &QComboBox::currentTextChanged, this, [this](const QString& name) { choosePrinter(name); });
    connect(properties_, &QPushButton::clicked, this, [this] { openProperties(); });
    connect(copiesArrows_, &QScrollBar::valueChanged, this, [this](int v) { copies_->setText(QString::number(-v)); });
    connect(ok_, &QPushButton::clicked, this, [this] { acceptChoice(); });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    copies_->installEventFilter(this);
    setFixedSize(sizeHint());
}

PrinterDialog::~PrinterDialog() = default;

bool PrinterDialog::printsToPdf() const { return printers_->currentText() == pdfPrinterName(); }

void PrinterDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Each showing resets the paper to kDefaultPaperIndex, whatever was picked in an earlier
    // showing.
    paper_->setCurrentIndex(kDefaultPaperIndex);
}

bool PrinterDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == copies_) {
        if (event->type() == QEvent::FocusIn) {
            // The selection is deferred to the event loop so it runs after the line edit has
            // finished its own focus handling, leaving the whole number selected and ready to
            // overwrite.
            QTimer::singleShot(0, copies_, [this] { copies_->selectAll(); });
        } else if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            const QString text = key->text();
            const bool shortcut = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
            // Escape, Tab, Backtab, Ctrl, Alt or Meta combinations and Backspace pass through
            // untouched. Keys with no text, such as the arrows, also fall through to the box.
            if (key->key() == Qt::Key_Escape || key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab || shortcut)
                return false;
            if (key->key() == Qt::Key_Backspace) return false;
            // A key whose first character copiesKeyAccepted rejects shows an error and is
            // consumed, so it never reaches the box.
            if (!text.isEmpty() && !copiesKeyAccepted(text.at(0))) {
                dialogs().message(MessageIcon::Error, copiesErrorTitle(), copiesOnlyNumbersText());
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void PrinterDialog::setUpPrinterFor(const QString& name) {
    // The PDF entry switches the printer to PDF output with equal margins on all sides and leaves
    // its printer name as it was. Any other entry selects native output on that named printer.
    if (name == pdfPrinterName()) {
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setPageMargins(QMarginsF(kPdfMarginMm, kPdfMarginMm, kPdfMarginMm, kPdfMarginMm),
                                 QPageLayout::Millimeter);
    } else {
        printer_->setOutputFormat(QPrinter::NativeFormat);
        printer_->setPrinterName(name);
    }
}

void PrinterDialog::choosePrinter(const QString& name) {
    setCurrentPrinterName(name);
    setUpPrinterFor(name);
    // The status text depends on whether this entry is the printer the dialog opened on.
    status_->setText(printerStatusText(name == rememberedName_));
    if (name == pdfPrinterName())
        port_->setText(pdfLocationText());
    else
        port_->setText(QPrinterInfo::printerInfo(name).location());
}

void PrinterDialog::openProperties() {
    const QString name = printers_->currentText();
    // A native printer that QPrinterInfo does not know gets an error instead of the page setup.
    // The PDF entry always opens it.
    if (name != pdfPrinterName() && QPrinterInfo::printerInfo(name).isNull()) {
        dialogs().message(MessageIcon::Error, printerPropertiesTitle(), printerFailureText());
        return;
    }
    // The page setup dialog edits this dialog's own printer directly.
    QPageSetupDialog setup(printer_.get(), this);
    setup.exec();
}

void PrinterDialog::acceptChoice() {
    const std::optional<int> copies = copiesFromText(copies_->text());
    // An unreadable copy count keeps the dialog open, with focus back on the copies box.
    if (!copies) {
        dialogs().message(MessageIcon::Error, copiesErrorTitle(), copiesWrongText());
        copies_->setFocus();
        return;
    }
    if (printsToPdf()) {
        QString folder = lastPdfFolder();
        // Folder order: the last PDF folder of this run, then Documents, then home when the
        // previous choice is empty or does not exist.
        if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
        const QString proposed =
            QDir(folder).filePath(suggestedPdfName_.isEmpty() ? QStringLiteral("Trondavel.pdf") : suggestedPdfName_);
        const std::optional<QString> path = dialogs().saveFile(pdfSaveTitle(), proposed, pdfFilter(), QStringLiteral("pdf"));
        if (!path) return;  // back to the dialog
        pdfPath_ = *path;
        // The folder is remembered so the next PDF save in this run starts there.
        lastPdfFolder() = QFileInfo(pdfPath_).absolutePath();
        printer_->setOutputFileName(pdfPath_);
    }
    // A current index of -1 is read as the first paper choice.
    const PaperChoice& paper = paperChoices().at(static_cast<std::size_t>(std::max(paper_->currentIndex(), 0)));
    printer_->setPageSize(pageSizeOf(paper));
    printer_->setPageOrientation(landscape_->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait);
    // When the printer cannot make copies itself, paintDocument repeats the pages this many times.
    printer_->setCopyCount(*copies);
    accept();
}

}  // namespace trondavel
