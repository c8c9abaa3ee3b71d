/*
 * A modal viewer that shows a RichDocument in a read-only text box. The content is one of three
 * reports built from the stores, or a help page read as RTF from the program folder. The
 * constructor picks the content from the report kind. display() keeps a copy of the document, so
 * saving writes that copy as RTF, while printing prints what the text box shows. For the notes
 * report, two options switch between the programmed and the realized side. openReport and
 * openHelpTopic run the viewer with exec() over the window it was opened from.
 */
#include "printing/text_viewer.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QScreen>
#include <QTextEdit>
#include <QVBoxLayout>

#include "printing/help_topics.h"
#include "printing/rich_text_qt.h"
#include "printing/rtf.h"
#include "shell/app_context.h"
#include "shell/dialog_service.h"
#include "widgets/twips.h"

namespace trondavel {

namespace {

QFont viewerBaseFont() {
    QFont f(viewerBaseFace());
    f.setPointSizeF(kViewerBaseSize);
    return f;
}

QString saveFailedText(const QString& path) {
    return QStringLiteral("No se pudo guardar el archivo \"") + path +
           QStringLiteral("\". Compruebe que la carpeta existe y se puede escribir, y que el disco no está lleno.");
}

}  // namespace

QString damagedHelpText(const QString& file, const QString& reason) {
    return QStringLiteral("La página de ayuda \"") + file + QStringLiteral("\" no se puede mostrar: el archivo ") +
           reason + QStringLiteral(". Vuelva a instalar el programa para recuperar las páginas de ayuda.");
}

// helpTopic is read only for ViewerReport::Help; openReport passes 0.
TextViewer::TextViewer(ViewerReport report, int helpTopic, QWidget* parent) : QDialog(parent), report_(report) {
    setObjectName(QStringLiteral("FrmRich"));
    setModal(true);
    setSizeGripEnabled(true);

    text_ = new QTextEdit(this);
    text_->setObjectName(QStringLiteral("RichTextBox"));
    text_->setAccessibleName(report == ViewerReport::Help ? QStringLiteral("Texto de la ayuda")
                                                          : QStringLiteral("Texto del informe"));
    text_->setReadOnly(true);
    // Text can be selected and copied with mouse or keyboard, but not edited.
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Help pages wrap at the widget's width. Report lines are kept whole and scroll sideways.
    text_->setLineWrapMode(report == ViewerReport::Help ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
    text_->setTabChangesFocus(true);

    programmed_ = new QRadioButton(QStringLiteral("Programado"), this);
    programmed_->setObjectName(QStringLiteral("OptionProgramado"));
    realized_ = new QRadioButton(QStringLiteral("Realizado"), this);
    realized_->setObjectName(QStringLiteral("OptionRealizado"));
    // Realized starts checked to match the notes report the constructor shows first.
    realized_->setChecked(true);
    print_ = new QPushButton(QStringLiteral("Imprimir"), this);
    print_->setObjectName(QStringLiteral("BotónImprimir"));
    save_ = new QPushButton(QStringLiteral("Guardar"), this);
    save_->setObjectName(QStringLiteral("BotónSalvar"));
    accept_ = new QPushButton(QStringLiteral("Aceptar"), this);
    accept_->setObjectName(QStringLiteral("BotónAceptar"));
    // With auto-default off, focusing one of these buttons does not make it the one Enter presses.
    for (QPushButton* b : {print_, save_, accept_}) b->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_, 1);
    auto* foot = new QHBoxLayout;
    foot->addWidget(programmed_);
    foot->addWidget(realized_);
    foot->addSpacing(12);
    foot->addWidget(print_);
    foot->addWidget(save_);
    foot->addStretch();
    foot->addWidget(accept_);
    layout->addLayout(foot);

    // The side options appear only for the notes report. Print and save appear for every report
    // but not for help.
    const bool isReport = report != ViewerReport::Help;
    programmed_->setVisible(report == ViewerReport::Notes);
    realized_->setVisible(report == ViewerReport::Notes);
    print_->setVisible(isReport);
    save_->setVisible(isReport);

    connect(programmed_, &QRadioButton::clicked, this, [this] { showNotes(PlanSide::Programmed); });
    connect(realized_, &QRadioButton::clicked, this, [this] { showNotes(PlanSide::Realized); });
    connect(print_, &QPushButton::clicked, this, [this] { printText(); });
    connect(save_, &QPushButton::clicked, this, [this] { saveText(); });
    connect(accept_, &QPushButton::clicked, this, &QDialog::accept);

    const Stores& s = app().stores;
    switch (report) {
        case ViewerReport::Notes: showNotes(PlanSide::Realized); break;
        case ViewerReport::Routes: display(routesReport(s.athlete)); break;
        case ViewerReport::Circuits: display(circuitsReport(s.athlete)); break;
        case ViewerReport::Help: loadHelp(helpTopic); break;
    }

    // The size is given in twips and then cut to the screen's free area less 20×60 pixels. On a
    // 1024×728 area, for example, the window is at most 1004×668, and it is then centred on that
    // area.
    resize(twSize(9450, 8175));
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        resize(size().boundedTo(area.size() - QSize(20, 60)));
        QRect frame = frameGeometry();
        frame.moveCenter(area.center());
        move(frame.topLeft());
    }
    accept_->setFocus();
}

void TextViewer::display(const RichDocument& document) {
    // The copy is what saveText writes later.
    document_ = document;
    fillTextDocument(*text_->document(), document_, viewerBaseFont());
    text_->moveCursor(QTextCursor::Start);
    text_->ensureCursorVisible();
}

void TextViewer::showNotes(PlanSide side) {
    // Setting both options keeps them in step when this is called directly rather than through a
    // click.
    programmed_->setChecked(side == PlanSide::Programmed);
    realized_->setChecked(side == PlanSide::Realized);
    display(notesReport(app().stores.campaign, side));
}

void TextViewer::loadHelp(int topic) {
    const QString file = helpTopicFile(topic);
    // A topic without a file leaves the viewer empty and shows no message.
    if (file.isEmpty()) return;
    // The file name is appended to ProgramFolder with no separator added, so one of the two must
    // supply it.
    QFile in(app().stores.ProgramFolder + file);
    // A page that is not there leaves the viewer empty.
    if (!in.open(QIODevice::ReadOnly)) return;
    const RtfReadResult read = readRtf(in.readAll());
    // A file that opens but cannot be read as RTF is reported with the reader's error, unlike a
    // missing file.
    if (!read.document) {
        dialogs().message(MessageIcon::Warning, kWarningTitle, damagedHelpText(file, read.error));
        return;
    }
    display(*read.document);
}

void TextViewer::printText() {
    QPrinter printer(QPrinter::HighResolution);
    // QTextEdit::print prints only the selection when the printer's range has been set to
    // Selection. Passing hasSelection lets the printer choice offer that. A cancelled choice
    // prints nothing.
    if (!dialogs().choosePrinter(printer, text_->textCursor().hasSelection())) return;
    text_->print(&printer);
}

void TextViewer::saveText() {
    const std::optional<QString> path =
        dialogs().saveFile(QStringLiteral("Salvar archivo en formato Rtf"), app().stores.settings.DataFolder,
                           QStringLiteral("Archivos formato Rtf (*.Rtf)"));
    if (!path) return;
    // The stored document is written with the viewer's base applied; the text box contents are not
    // what gets saved.
    const QByteArray rtf = writeRtf(withViewerBase(document_));
    QSaveFile out(*path);
    // QSaveFile replaces the target only on commit, so an open, short write or commit failure
    // leaves any existing file as it was and shows the error.
    if (!out.open(QIODevice::WriteOnly) || out.write(rtf) != rtf.size() || !out.commit())
        dialogs().message(MessageIcon::Error, kWarningTitle, saveFailedText(*path));
}

namespace {
// The viewer stands over the window it was opened from.
QWidget* viewerParent() {
    // A modal window comes first, then the active window, then the main window.
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    if (QWidget* active = QApplication::activeWindow()) return active;
    return app().mainWindow;
}
}  // namespace

void openReport(ViewerReport report) {
    // The viewer lives on the stack. exec() blocks until it is closed, and the viewer is destroyed
    // on return.
    TextViewer viewer(report, 0, viewerParent());
    viewer.exec();
}

void openHelpTopic(int topic) {
    TextViewer viewer(ViewerReport::Help, topic, viewerParent());
    viewer.exec();
}

}  // namespace trondavel
