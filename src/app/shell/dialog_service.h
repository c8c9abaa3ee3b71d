#pragma once
// The one place where the program shows message boxes, questions, input boxes and
// file or folder choosers. Every window calls dialogs(); tests install a
// ScriptedDialogService so that no test ever waits on a modal box.
#include <QDate>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>

#include "shell/prompts.h"

class QPrinter;

namespace trondavel {

class DialogService : public Prompter {
public:
    // filter in Qt's form, e.g. "Archivos de campaña (*.Cam)"; several separated by ";;".
    virtual std::optional<QString> openFile(const QString& title, const QString& folder, const QString& filter,
                                            const QString& defaultSuffix = QString()) = 0;
    // Asks before overwriting an existing file.
    virtual std::optional<QString> saveFile(const QString& title, const QString& folder, const QString& filter,
                                            const QString& defaultSuffix = QString()) = 0;
    virtual std::optional<QString> chooseFolder(const QString& title, const QString& start) = 0;
    // One or more existing files. By default the one-file chooser.
    virtual std::optional<QStringList> openFiles(const QString& title, const QString& folder, const QString& filter);
    // A calendar date, `proposed` shown first. By default typed as dd/mm/aaaa in an input box.
    virtual std::optional<QDate> chooseDate(const QString& title, const QString& prompt, const QDate& proposed);
    // The system print dialog for a text: printer and copies, no page range; when
    // text is selected, printing only the selection is offered and preselected.
    // True when the user chose to print (the printer is then set up).
    virtual bool choosePrinter(QPrinter& printer, bool selectionAvailable) = 0;
};

// Message boxes and the platform's file dialogs, with Spanish button texts.
class QtDialogService : public DialogService {
public:
    using Prompter::question;
    void message(MessageIcon icon, const QString& title, const QString& text) override;
    Answer question(MessageIcon icon, const QString& title, const QString& text, Buttons buttons,
                    Answer defaultAnswer) override;
    std::optional<QString> input(const QString& title, const QString& prompt, const QString& defaultText) override;
    std::optional<QString> openFile(const QString& title, const QString& folder, const QString& filter,
                                    const QString& defaultSuffix) override;
    std::optional<QString> saveFile(const QString& title, const QString& folder, const QString& filter,
                                    const QString& defaultSuffix) override;
    std::optional<QString> chooseFolder(const QString& title, const QString& start) override;
    std::optional<QStringList> openFiles(const QString& title, const QString& folder, const QString& filter) override;
    std::optional<QDate> chooseDate(const QString& title, const QString& prompt, const QDate& proposed) override;
    bool choosePrinter(QPrinter& printer, bool selectionAvailable) override;
};

// Scripted answers for tests. Questions and input boxes come from the queues of
// ScriptedPrompter; file and folder choices from `paths` (nullopt = cancelled).
// Every call is recorded in `calls` with its kind: "message", "question", "input",
// "openFile", "saveFile", "chooseFolder" (text = the filter or start folder),
// "openFiles" (one entry of `paths` holds the chosen files, one per line) and
// "chooseDate" (answered from `dates`; text = the prompt).
class ScriptedDialogService : public DialogService {
public:
    ScriptedPrompter script;
    std::deque<std::optional<QString>> paths;
    std::deque<std::optional<QDate>> dates;

    ScriptedDialogService();

    using Prompter::question;
    void message(MessageIcon icon, const QString& title, const QString& text) override;
    Answer question(MessageIcon icon, const QString& title, const QString& text, Buttons buttons,
                    Answer defaultAnswer) override;
    std::optional<QString> input(const QString& title, const QString& prompt, const QString& defaultText) override;
    std::optional<QString> openFile(const QString& title, const QString& folder, const QString& filter,
                                    const QString& defaultSuffix) override;
    std::optional<QString> saveFile(const QString& title, const QString& folder, const QString& filter,
                                    const QString& defaultSuffix) override;
    std::optional<QString> chooseFolder(const QString& title, const QString& start) override;
    std::optional<QStringList> openFiles(const QString& title, const QString& folder, const QString& filter) override;
    std::optional<QDate> chooseDate(const QString& title, const QString& prompt, const QDate& proposed) override;
    bool choosePrinter(QPrinter& printer, bool selectionAvailable) override;

    // Shortcuts to the script.
    void answer(Answer a) { script.answers.push_back(a); }
    void type(std::optional<QString> text) { script.inputs.push_back(std::move(text)); }
    void choose(std::optional<QString> path) { paths.push_back(std::move(path)); }
    void chooseMany(const QStringList& files) { paths.push_back(files.join(QLatin1Char('\n'))); }
    void pickDate(std::optional<QDate> date) { dates.push_back(date); }
    const std::vector<ScriptedPrompter::Call>& calls() const { return script.calls; }
    const std::vector<RecordingMessageSink::Entry>& messages() const { return script.messages; }
    int count(const QString& kind) const { return script.count(kind); }
    // True when every scripted answer was used and nothing unscripted was asked.
    bool allUsed() const { return script.answers.empty() && script.inputs.empty() && paths.empty() && dates.empty(); }

    // Called for every unscripted question or dialog; the test program makes it a
    // test failure.
    static void setUnscriptedHandler(std::function<void(const QString&)> handler);

private:
    std::optional<QString> nextPath(const QString& kind, const QString& title, const QString& detail);
};

// The process-wide service. Until set, a QtDialogService.
DialogService& dialogs();
// Installs a service (not owned); nullptr restores the Qt one.
void setDialogs(DialogService* service);

}  // namespace trondavel
