/*
 * A frameless, non-modal dialog that edits the free note of one week on one side. load() captures
 * the active side and the current week index and shows the stored note. save() writes the text
 * back to the slot captured in load(), marks the campaign modified, emits saved and closes. Until
 * load() runs, side_ and week_ keep their defaults, the Programmed side and week 1.
 */
#include "plan/note_dialog.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>

#include "model/plan_index.h"
#include "plan/week_grid.h"
#include "shell/app_context.h"
#include "shell/main_window_rules.h"

namespace trondavel {

NoteDialog::NoteDialog(AppContext& app, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), app_(app) {
    setObjectName(QStringLiteral("FrmNota"));
    setWindowTitle(QStringLiteral("Nota semanal"));
    setModal(false);
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor::fromRgb(kNoteDialogBackground));
    setPalette(pal);
    const double dpi = logicalDpiX();
    auto px = [dpi](int twips) { return twipsToPixels(twips, dpi); };
    // All geometry below comes from this 5100 by 3630 twip box, converted at the widget's DPI.
    setFixedSize(px(5100), px(3630));

    // The window has no frame: its title is a line of its own above the note.
    title_ = new QLabel(this);
    title_->setObjectName(QStringLiteral("LabelNota"));
    QFont bold = title_->font();
    bold.setBold(true);
    title_->setFont(bold);
    const int titleHeight = title_->fontMetrics().height() + 2;
    title_->setGeometry(px(240), 4, px(5100 - 480), titleHeight);

    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QStringLiteral("TextNota"));
    text_->setAccessibleName(QStringLiteral("Nota semanal"));
    title_->setBuddy(text_);
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text_->setTabChangesFocus(true);
    QPalette textPal = text_->palette();
    textPal.setColor(QPalette::Base, QColor::fromRgb(kNoteBoxBackground));
    text_->setPalette(textPal);
    // The text box starts at 240 twips or just below the title, whichever is lower, so a tall
    // title font never overlaps it.
    const int textTop = std::max(px(240), 4 + titleHeight + 4);
    // The bottom edge stays at 240 + 2530 twips whatever the top is, so a lower top only shortens
    // the box.
    text_->setGeometry(px(240), textTop, px(5100 - 480), px(240) + px(3630 - 1100) - textTop);

    auto* cancel = new QPushButton(QStringLiteral("Cancelar"), this);
    cancel->setObjectName(QStringLiteral("CommandCancelar"));
    auto* save = new QPushButton(QStringLiteral("Grabar nota"), this);
    save->setObjectName(QStringLiteral("CommandGrabar"));
    const int buttonTop = px(3630 - 700);
    cancel->setGeometry(px(600), buttonTop, px(1700), px(450));
    save->setGeometry(px(5100 - 600 - 1700), buttonTop, px(1700), px(450));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(save, &QPushButton::clicked, this, [this] { this->save(); });
}

void NoteDialog::load() {
    const Campaign& c = app_.stores.campaign;
    side_ = app_.editor.ActiveSide;
    week_ = weekIndex(c.CurrentMesocycle, c.CurrentWeek);
    // Notes keep the line breaks of the system they were written on (CR LF).
    const QString title = weekNoteTitle(week_, side_);
    setWindowTitle(title);
    title_->setText(title);
    text_->setAccessibleName(title);
    QString note = c.WeekNote[side_][week_];
    // The note is a local copy, so changing its line breaks leaves the stored note untouched;
    // save() turns each LF back into CR LF.
    text_->setPlainText(note.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // Centres over the parent each time a note is loaded.
    if (parentWidget()) move(parentWidget()->geometry().center() - rect().center());
    text_->setFocus();
}

void NoteDialog::save() {
    app_.stores.campaign.WeekNote[side_][week_] = text_->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    app_.stores.CampaignModified = true;
    emit saved();
    accept();
}

}  // namespace trondavel
