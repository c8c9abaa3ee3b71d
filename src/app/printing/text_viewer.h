#pragma once
// The text viewer (FrmRich): the breakdown reports of the training notes, the
// routes and the strength circuits, which can be printed or saved as RTF, and
// the help pages read from the folder "Ayuda" of the program folder.
#include <QDialog>

#include "model/model.h"
#include "printing/reports.h"

class QPushButton;
class QRadioButton;
class QTextEdit;

namespace trondavel {

class TextViewer : public QDialog {
    Q_OBJECT
public:
    // A report, or with ViewerReport::Help the page of the help topic.
    TextViewer(ViewerReport report, int helpTopic, QWidget* parent = nullptr);

    ViewerReport report() const { return report_; }
    const RichDocument& document() const { return document_; }
    QTextEdit* textBox() const { return text_; }

    // The notes report of a side (what the two options do).
    void showNotes(PlanSide side);
    // "Imprimir" and "Guardar".
    void printText();
    void saveText();

private:
    void display(const RichDocument& document);
    void loadHelp(int topic);

    ViewerReport report_;
    RichDocument document_;
    QTextEdit* text_ = nullptr;
    QRadioButton* programmed_ = nullptr;
    QRadioButton* realized_ = nullptr;
    QPushButton* print_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* accept_ = nullptr;
};

// Opens the viewer modally.
void openReport(ViewerReport report);
void openHelpTopic(int topic);

// Text of the message shown for a help page that cannot be read as RTF.
QString damagedHelpText(const QString& file, const QString& reason);

}  // namespace trondavel
