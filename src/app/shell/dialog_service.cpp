/*
 * Lets the program show dialogs through DialogService. QtDialogService shows real Qt dialogs with
 * Spanish button labels, parented to the active window. ScriptedDialogService answers from queued
 * results and records each call. dialogs() returns the service installed with setDialogs, or a
 * static Qt one when none is installed. The base class builds openFiles on openFile and chooseDate
 * on input, for services that only supply those. Scripted answers are taken front first in call
 * order. When a queue is empty, the call reports through unscripted and returns nullopt.
 */
#include "shell/dialog_service.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <cstdio>

#include "widgets/date_dialog.h"

namespace trondavel {

namespace {

// The active window can be null, and then the dialog has no parent.
QWidget* dialogParent() { return QApplication::activeWindow(); }

QMessageBox::Icon boxIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Information: return QMessageBox::Information;
        case MessageIcon::Warning: return QMessageBox::Warning;
        case MessageIcon::Error: return QMessageBox::Critical;
        case MessageIcon::Question: return QMessageBox::Question;
    }
    // Covers values outside the enum.
    return QMessageBox::NoIcon;
}

// File names keep the letter case the user gave them; a pattern such as "*.Cam"
// also shows "x.cam" and "X.CAM".
QString caseBlindFilter(const QString& filter) {
    static const QRegularExpression pattern(QStringLiteral("\\(([^)]*)\\)"));
    QString out = filter;
    auto it = pattern.globalMatch(filter);
    QList<QPair<QString, QString>> replacements;
    while (it.hasNext()) {
        const auto m = it.next();
        QStringList all;
        for (const QString& p : m.captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            for (const QString& v : {p, p.toLower(), p.toUpper()})
                if (!all.contains(v)) all << v;
        }
        replacements.append({m.captured(0), QLatin1Char('(') + all.join(QLatin1Char(' ')) + QLatin1Char(')')});
    }
    for (const auto& r : replacements) out.replace(r.first, r.second);
    return out;
}

// g_service is the installed service or null. g_unscripted is one extra handler shared by all
// scripted services.
DialogService* g_service = nullptr;
std::function<void(const QString&)> g_unscripted;

}  // namespace

// ------------------------------------------------------------ defaults

std::optional<QStringList> DialogService::openFiles(const QString& title, const QString& folder, const QString& filter) {
    // Default: the single chosen file wrapped in a list; a cancel gives nullopt.
    const auto one = openFile(title, folder, filter);
    if (!one) return std::nullopt;
    return QStringList{*one};
}

std::optional<QDate> DialogService::chooseDate(const QString& title, const QString& prompt, const QDate& proposed) {
    // Default date entry through input. The proposal is shown as dd/MM/yyyy, and the reply is
    // parsed with d/M/yyyy, so single-digit days and months are accepted too. A cancel or an
    // invalid date gives nullopt.
    const auto text = input(title, prompt + QStringLiteral(" (dd/mm/aaaa)"), proposed.toString(QStringLiteral("dd/MM/yyyy")));
    if (!text) return std::nullopt;
    const QDate date = QDate::fromString(text->trimmed(), QStringLiteral("d/M/yyyy"));
    if (!date.isValid()) return std::nullopt;
    return date;
}

// ------------------------------------------------------------ Qt

void QtDialogService::message(MessageIcon icon, const QString& title, const QString& text) {
    QMessageBox box(boxIcon(icon), title, text, QMessageBox::NoButton, dialogParent());
    box.addButton(QStringLiteral("Aceptar"), QMessageBox::AcceptRole);
    box.exec();
}

Answer QtDialogService::question(MessageIcon icon, const QString& title, const QString& text, Buttons buttons,
                                 Answer defaultAnswer) {
    QMessageBox box(boxIcon(icon), title, text, QMessageBox::NoButton, dialogParent());
    QPushButton* first = nullptr;
    QPushButton* second = nullptr;
    switch (buttons) {
        case Buttons::Ok:
            first = box.addButton(QStringLiteral("Aceptar"), QMessageBox::AcceptRole);
            break;
        case Buttons::OkCancel:
            first = box.addButton(QStringLiteral("Aceptar"), QMessageBox::AcceptRole);
            second = box.addButton(QStringLiteral("Cancelar"), QMessageBox::RejectRole);
            break;
        case Buttons::YesNo:
            first = box.addButton(QStringLiteral("&Sí"), QMessageBox::YesRole);
            second = box.addButton(QStringLiteral("&No"), QMessageBox::NoRole);
            break;
    }
    // The second button is the default only when there is one and defaultAnswer differs from
    // firstAnswer(buttons); otherwise the first button is.
    box.setDefaultButton(second && defaultAnswer != firstAnswer(buttons) ? second : first);
    if (second) box.setEscapeButton(second);
    box.exec();
    // Any ending other than a click on the first button, such as Escape or closing the box, counts
    // as the second answer. A box with only Ok always returns Ok.
    const bool yes = box.clickedButton() == first;
    if (buttons == Buttons::YesNo) return yes ? Answer::Yes : Answer::No;
    if (buttons == Buttons::Ok) return Answer::Ok;
    return yes ? Answer::Ok : Answer::Cancel;
}

std::optional<QString> QtDialogService::input(const QString& title, const QString& prompt, const QString& defaultText) {
    QInputDialog box(dialogParent());
    box.setWindowTitle(title);
    box.setLabelText(prompt);
    box.setTextValue(defaultText);
    box.setOkButtonText(QStringLiteral("Aceptar"));
    box.setCancelButtonText(QStringLiteral("Cancelar"));
    if (box.exec() != QDialog::Accepted) return std::nullopt;
    return box.textValue();
}

std::optional<QString> QtDialogService::openFile(const QString& title, const QString& folder, const QString& filter,
                                                 const QString& defaultSuffix) {
    QFileDialog box(dialogParent(), title, folder, caseBlindFilter(filter));
    box.setAcceptMode(QFileDialog::AcceptOpen);
    // Only an existing file can be accepted. The default suffix is added when the typed name has
    // none.
    box.setFileMode(QFileDialog::ExistingFile);
    if (!defaultSuffix.isEmpty()) box.setDefaultSuffix(defaultSuffix);
    box.setLabelText(QFileDialog::Accept, QStringLiteral("Abrir"));
    box.setLabelText(QFileDialog::Reject, QStringLiteral("Cancelar"));
    if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty()) return std::nullopt;
    return box.selectedFiles().first();
}

std::optional<QString> QtDialogService::saveFile(const QString& title, const QString& folder, const QString& filter,
                                                 const QString& defaultSuffix) {
    QFileDialog box(dialogParent(), title, folder, caseBlindFilter(filter));
    box.setAcceptMode(QFileDialog::AcceptSave);
    // AnyFile allows a name that does not exist yet, so the user can save to a new file.
    box.setFileMode(QFileDialog::AnyFile);
    if (!defaultSuffix.isEmpty()) box.setDefaultSuffix(defaultSuffix);
    box.setLabelText(QFileDialog::Accept, QStringLiteral("Guardar"));
    box.setLabelText(QFileDialog::Reject, QStringLiteral("Cancelar"));
    if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty()) return std::nullopt;
    return box.selectedFiles().first();
}

std::optional<QString> QtDialogService::chooseFolder(const QString& title, const QString& start) {
    QFileDialog box(dialogParent(), title, start);
    box.setFileMode(QFileDialog::Directory);
    // Only folders are listed; the "look in" label carries the prompt.
    box.setOption(QFileDialog::ShowDirsOnly, true);
    box.setLabelText(QFileDialog::LookIn, QStringLiteral("Seleccione carpeta"));
    box.setLabelText(QFileDialog::Accept, QStringLiteral("Aceptar"));
    box.setLabelText(QFileDialog::Reject, QStringLiteral("Cancelar"));
    if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty()) return std::nullopt;
    return box.selectedFiles().first();
}

std::optional<QStringList> QtDialogService::openFiles(const QString& title, const QString& folder,
                                                      const QString& filter) {
    QFileDialog box(dialogParent(), title, folder, caseBlindFilter(filter));
    box.setAcceptMode(QFileDialog::AcceptOpen);
    // Several files can be picked, and all of them are returned.
    box.setFileMode(QFileDialog::ExistingFiles);
    box.setLabelText(QFileDialog::Accept, QStringLiteral("Abrir"));
    box.setLabelText(QFileDialog::Reject, QStringLiteral("Cancelar"));
    if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty()) return std::nullopt;
    return box.selectedFiles();
}

std::optional<QDate> QtDialogService::chooseDate(const QString& title, const QString& prompt, const QDate& proposed) {
    DateDialog box(title, prompt, proposed, dialogParent());
    if (box.exec() != QDialog::Accepted) return std::nullopt;
    return box.date();
}

bool QtDialogService::choosePrinter(QPrinter& printer, bool selectionAvailable) {
    QPrintDialog box(&printer, dialogParent());
    // Page ranges are never offered. Selection is offered only when the caller says so, and the
    // printer's range is preset to match before the dialog opens.
    box.setOption(QAbstractPrintDialog::PrintPageRange, false);
    box.setOption(QAbstractPrintDialog::PrintSelection, selectionAvailable);
    printer.setPrintRange(selectionAvailable ? QPrinter::Selection : QPrinter::AllPages);
    return box.exec() == QDialog::Accepted;
}

// ------------------------------------------------------------ scripted

ScriptedDialogService::ScriptedDialogService() {
    // Reports the missing answer on stderr, then forwards it to g_unscripted when one is set.
    script.unscripted = [](const QString& what) {
        std::fprintf(stderr, "Diálogo sin respuesta preparada: %s\n", what.toUtf8().constData());
        if (g_unscripted) g_unscripted(what);
    };
}

void ScriptedDialogService::setUnscriptedHandler(std::function<void(const QString&)> handler) {
    // The handler is global, so it is shared by every scripted service and replaced by the next
    // call.
    g_unscripted = std::move(handler);
}

void ScriptedDialogService::message(MessageIcon icon, const QString& title, const QString& text) {
    script.message(icon, title, text);
}

Answer ScriptedDialogService::question(MessageIcon icon, const QString& title, const QString& text, Buttons buttons,
                                       Answer defaultAnswer) {
    return script.question(icon, title, text, buttons, defaultAnswer);
}

std::optional<QString> ScriptedDialogService::input(const QString& title, const QString& prompt,
                                                    const QString& defaultText) {
    return script.input(title, prompt, defaultText);
}

std::optional<QString> ScriptedDialogService::nextPath(const QString& kind, const QString& title,
                                                       const QString& detail) {
    // The call is recorded before the queue is checked. An empty queue consumes nothing. A queued
    // entry without a value means cancel and is still consumed.
    script.calls.push_back({kind, title, detail, std::nullopt});
    if (paths.empty()) {
        script.unscripted(kind + QStringLiteral(" sin respuesta preparada: ") + title);
        return std::nullopt;
    }
    const bool chosen = paths.front().has_value();
    const QString path = chosen ? *paths.front() : QString();
    paths.pop_front();
    if (!chosen) return std::nullopt;
    return path;
}

// The folder and the default suffix are ignored; only the title and filter are recorded.
std::optional<QString> ScriptedDialogService::openFile(const QString& title, const QString&, const QString& filter,
                                                       const QString&) {
    return nextPath(QStringLiteral("openFile"), title, filter);
}

std::optional<QString> ScriptedDialogService::saveFile(const QString& title, const QString&, const QString& filter,
                                                       const QString&) {
    return nextPath(QStringLiteral("saveFile"), title, filter);
}

std::optional<QString> ScriptedDialogService::chooseFolder(const QString& title, const QString& start) {
    return nextPath(QStringLiteral("chooseFolder"), title, start);
}

std::optional<QStringList> ScriptedDialogService::openFiles(const QString& title, const QString&,
                                                            const QString& filter) {
    const auto chosen = nextPath(QStringLiteral("openFiles"), title, filter);
    if (!chosen) return std::nullopt;
    // One queued path with several names separated by newlines gives the list; empty parts are
    // dropped.
    return chosen->split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The proposed date is ignored. Answers come from dates in the same way as paths, and an empty
// queue calls unscripted.
std::optional<QDate> ScriptedDialogService::chooseDate(const QString& title, const QString& prompt, const QDate&) {
    script.calls.push_back({QStringLiteral("chooseDate"), title, prompt, std::nullopt});
    if (dates.empty()) {
        script.unscripted(QStringLiteral("chooseDate sin respuesta preparada: ") + prompt);
        return std::nullopt;
    }
    const std::optional<QDate> date = dates.front();
    dates.pop_front();
    return date;
}

bool ScriptedDialogService::choosePrinter(QPrinter& printer, bool selectionAvailable) {
    // The range is set as the Qt service does. A queued path becomes the PDF output file, and an
    // empty entry acts as a cancelled dialog.
    printer.setPrintRange(selectionAvailable ? QPrinter::Selection : QPrinter::AllPages);
    const std::optional<QString> path =
        nextPath(QStringLiteral("print"), QStringLiteral("Imprimir"),
                 selectionAvailable ? QStringLiteral("selección") : QStringLiteral("todo"));
    if (!path) return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(*path);
    return true;
}

// ------------------------------------------------------------ access

DialogService& dialogs() {
    // The Qt service is made on the first call, and setDialogs(nullptr) returns to it.
    static QtDialogService qt;
    return g_service ? *g_service : qt;
}

// The service is not owned here; it must stay alive while it is installed.
void setDialogs(DialogService* service) { g_service = service; }

}  // namespace trondavel
