/*
 * Runs the modal competition register: a table of the campaign's races, a form-index chart with
 * its mean, and the name and photo of the selected race. CompetitionRegister holds the list and
 * the current row. Each navigation or selection call on it returns a Highlight (the row left and
 * the row reached), which paint() turns into row colours, the grid selection and the photo.
 * Editing goes through DetailDialog, run by runDetail_, after which the current row is repainted
 * and refresh() redraws the chart and rows. refresh() also runs on every window activation and
 * saves a modified campaign, and leave() is the single way out, calling reg_.exit() once.
 */
#include "competitions/competitions_window.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "competitions/detail_dialog.h"
#include "competitions/index_chart.h"
#include "competitions/local_style.h"
#include "competitions/photo.h"
#include "competitions/progress_charts.h"
#include "plan/plan_grid.h"
#include "printing/help_topics.h"
#include "printing/snapshot.h"
#include "printing/snapshot_name.h"
#include "shell/app_context.h"
#include "shell/dialog_service.h"
#include "shell/entry_names.h"
#include "units/unit_dialog.h"
#include "widgets/twips.h"

namespace trondavel {

namespace {

// Widths in twips, one per register column in order. The first two come from shared constants and
// the rest are fixed here.
constexpr int kColumnWidths[kRegisterColumns] = {kRegisterNumberWidth, kRegisterDateWidth, 2000, 2000, 1700, 900,
                                                      1000, 1100, 800, 700, 1000, 1000, 1100, 2600, 800};

// The register's table: a character key does not open anything (Enter and the
// double click open the race).
class RegisterGrid : public PlanGrid {
public:
    using PlanGrid::PlanGrid;

protected:
    // Ignoring a printable key hands it on to the parent widget instead of the PlanGrid base, so
    // typing in the table edits nothing. Enter, arrows and other non-printing keys still reach the
    // base.
    void keyPressEvent(QKeyEvent* event) override {
        const QString text = event->text();
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (!enter && !text.isEmpty() && text.front().isPrint()) {
            event->ignore();
            return;
        }
        PlanGrid::keyPressEvent(event);
    }
};

QToolButton* arrowButton(const QString& name, const QString& tip, QStyle::StandardPixmap icon, QWidget* parent) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setToolTip(tip);
    b->setAccessibleName(tip);
    b->setIcon(parent->style()->standardIcon(icon));
    // Strong focus lets the arrows be reached with Tab as well as by a click.
    b->setFocusPolicy(Qt::StrongFocus);
    return b;
}

}  // namespace

CompetitionsWindow::CompetitionsWindow(AppContext& app, QWidget* parent)
    : QDialog(parent), app_(app), reg_(app.stores), runDetail_([](DetailDialog& d) { d.exec(); }) {
    setObjectName(QStringLiteral("FrmCompeticiones"));
    setWindowTitle(QStringLiteral("Competiciones"));
    setModal(true);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 4, 6, 6);

    // Title band and command bar.
    auto* top = new QHBoxLayout;
    auto* title = namedLabel(QStringLiteral("LabelTítulo"), QStringLiteral("COMPETICIONES"), this);
    QFont big = title->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() + 6);
    title->setFont(big);
    title->setStyleSheet(QStringLiteral("color: #c00000"));
    top->addWidget(title);
    top->addStretch();
    auto* add = namedButton(QStringLiteral("Añadir"), QStringLiteral("&Añadir competición"), this);
    auto* modify = namedButton(QStringLiteral("Modificar"), QStringLiteral("&Modificar competición"), this);
    auto* remove = namedButton(QStringLiteral("Borrar"), QStringLiteral("&Borrar competición"), this);
    auto* print = namedButton(QStringLiteral("Imprimir"), QStringLiteral("&Imprimir"), this);
    auto* help = namedButton(QStringLiteral("Ayuda"), QStringLiteral("A&yuda"), this);
    auto* exit = namedButton(QStringLiteral("Salir"), QStringLiteral("&Salir"), this);
    // With auto-default off, a focused button does not become the dialog's default, so Enter is
    // not turned into a button press.
    for (QPushButton* b : {add, modify, remove, print, help, exit}) {
        b->setAutoDefault(false);
        // The accessible name is the caption without its mnemonic marker: "&Añadir competición"
        // becomes "Añadir competición".
        b->setAccessibleName(QString(b->text()).remove(QLatin1Char('&')));
        top->addWidget(b);
    }
    outer->addLayout(top);

    printMenu_ = new QMenu(print);
    printMenu_->setObjectName(QStringLiteral("MenúImprimir"));
    QAction* screen = printMenu_->addAction(QStringLiteral("Imprimir &pantalla"), this, &CompetitionsWindow::saveSnapshot);
    screen->setObjectName(QStringLiteral("ImprimirPantalla"));
    QAction* list = printMenu_->addAction(QStringLiteral("Imprimir &competiciones"), this,
                                          &CompetitionsWindow::printCompetitions);
    list->setObjectName(QStringLiteral("ImprimirCompeticiones"));
    // Printing the list is offered only when the window registry reports that entry as available.
    list->setEnabled(app_.windows.available(entry::ImprimirCompeticiones));
    print->setMenu(printMenu_);
    const QString helpEntry = entry::helpTopic(static_cast<int>(HelpTopic::Competiciones));
    // The help button is enabled under the same rule, for this window's help topic.
    help->setEnabled(app_.windows.available(helpEntry));

    // The table.
    grid_ = new RegisterGrid(QStringLiteral("Grid"), this);
    grid_->setAccessibleName(QStringLiteral("Competiciones de la campaña"));
    // Row 0 is the header, so the grid gets one more row than the register reports.
    grid_->applyFormat(registerGridFormat(), reg_.rowCount() + 1);
    grid_->setRowHeightTwips(0, kRegisterHeaderHeight);
    for (int r = 1; r <= reg_.rowCount(); ++r) grid_->setRowHeightTwips(r, kRegisterRowHeight);
    for (int c = 0; c < kRegisterColumns; ++c) grid_->setColumnWidthTwips(c, kColumnWidths[c]);
    // The minimum height fits the header and ten race rows, plus 24 pixels.
    grid_->setMinimumHeight(grid_->twipsToPixels(kRegisterHeaderHeight + 10 * kRegisterRowHeight) + 24);
    outer->addWidget(grid_, 1);

    // Chart and mean on the left, photo and arrows on the right.
    auto* bottom = new QHBoxLayout;
    auto* chartColumn = new QVBoxLayout;
    auto* chartHeading = namedLabel(QStringLiteral("LabelGráfico"), formIndexHeading(), this);
    chartHeading->setFont(QFont(chartHeading->font().family(), chartHeading->font().pointSize(), QFont::Bold));
    chartColumn->addWidget(chartHeading);
    chart_ = new IndexChart(QStringLiteral("Gráfico"), formIndexHeading(), 0xC8C800, this);
    chart_->setMinimumSize(tw(6500), tw(3400));
    chartColumn->addWidget(chart_, 1);
    auto* footnote = namedLabel(QStringLiteral("LabelFórmula"), formIndexFootnote(), this);
    QFont small = footnote->font();
    small.setPointSizeF(7.5);
    footnote->setFont(small);
    chartColumn->addWidget(footnote);
    media_ = namedLineEdit(QStringLiteral("TextMedia"), this);
    media_->setReadOnly(true);
    media_->setFocusPolicy(Qt::NoFocus);
    media_->setAccessibleName(QStringLiteral("Media de progreso"));
    media_->setStyleSheet(QStringLiteral("background: rgb(50, 200, 255); font-weight: bold"));
    // The event filter turns a click on this read-only box into focus for the table.
    media_->installEventFilter(this);
    chartColumn->addWidget(media_);
    bottom->addLayout(chartColumn, 1);

    auto* photoColumn = new QVBoxLayout;
    auto* photoHeading = namedLabel(QStringLiteral("LabelFoto"), QStringLiteral("FOTO"), this);
    photoHeading->setFont(chartHeading->font());
    photoColumn->addWidget(photoHeading);
    nombre_ = namedLineEdit(QStringLiteral("TextNombre"), this);
    nombre_->setReadOnly(true);
    nombre_->setFocusPolicy(Qt::NoFocus);
    nombre_->setAccessibleName(QStringLiteral("Competición seleccionada"));
    photoColumn->addWidget(nombre_);
    imagen_ = namedLabel(QStringLiteral("Imagen"), QString(), this);
    imagen_->setFixedSize(twSize(kPhotoFrameWidth, kPhotoFrameHeight));
    imagen_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    imagen_->setFrameShape(QFrame::Box);
    imagen_->setAccessibleName(QStringLiteral("Foto de la competición"));
    photoColumn->addWidget(imagen_);
    auto* photoBar = new QHBoxLayout;
    auto* insert = namedButton(QStringLiteral("Insertar"), QStringLiteral("I&nsertar"), this);
    auto* drop = namedButton(QStringLiteral("Eliminar"), QStringLiteral("&Eliminar"), this);
    insert->setToolTip(QStringLiteral("Insertar una foto de la competición"));
    drop->setToolTip(QStringLiteral("Quitar la foto de la competición"));
    auto* first = arrowButton(QStringLiteral("FlechaTodoI"), QStringLiteral("Primera competición"), QStyle::SP_MediaSkipBackward, this);
    auto* previous = arrowButton(QStringLiteral("FlechaUnoI"), QStringLiteral("Competición anterior"), QStyle::SP_MediaSeekBackward, this);
    auto* next = arrowButton(QStringLiteral("FlechaUnoD"), QStringLiteral("Competición siguiente"), QStyle::SP_MediaSeekForward, this);
    auto* last = arrowButton(QStringLiteral("FlechaTodoD"), QStringLiteral("Última competición"), QStyle::SP_MediaSkipForward, this);
    for (QPushButton* b : {insert, drop}) {
        b->setAutoDefault(false);
        // The accessible names read "Insertar foto" and "Eliminar foto".
        b->setAccessibleName(QString(b->text()).remove(QLatin1Char('&')) + QStringLiteral(" foto"));
        photoBar->addWidget(b);
    }
    photoBar->addStretch();
    for (QToolButton* b : {first, previous, next, last}) photoBar->addWidget(b);
    photoColumn->addLayout(photoBar);
    photoColumn->addStretch();
    bottom->addLayout(photoColumn);
    outer->addLayout(bottom);

    connect(add, &QPushButton::clicked, this, &CompetitionsWindow::addCompetition);
    connect(modify, &QPushButton::clicked, this, &CompetitionsWindow::modifyCompetition);
    connect(remove, &QPushButton::clicked, this, &CompetitionsWindow::deleteCompetition);
    connect(help, &QPushButton::clicked, this, [this, helpEntry] { app_.windows.open(helpEntry); });
    connect(exit, &QPushButton::clicked, this, &CompetitionsWindow::leave);
    connect(insert, &QPushButton::clicked, this, &CompetitionsWindow::insertPhoto);
    connect(drop, &QPushButton::clicked, this, &CompetitionsWindow::removePhoto);
    // Each arrow asks the register to move and paints the Highlight it returns: the row left is
    // unpainted and the row reached is painted.
    connect(first, &QToolButton::clicked, this, [this] { paint(reg_.first()); });
    connect(previous, &QToolButton::clicked, this, [this] { paint(reg_.previous()); });
    connect(next, &QToolButton::clicked, this, [this] { paint(reg_.next()); });
    connect(last, &QToolButton::clicked, this, [this] { paint(reg_.last()); });
    // Selecting a cell makes that row the register's current race. paint() blocks the grid's
    // signals while it selects, so this does not loop back.
    connect(grid_, &PlanGrid::cellSelected, this, [this](int row, int) { paint(reg_.select(row)); });
    // The register decides whether an open (Enter or double click) shows the detail.
    connect(grid_, &PlanGrid::cellOpened, this, [this] {
        if (reg_.doubleClick()) openDetail();
    });

    // Opening: the last race is current.
    writeRows();
    paint(reg_.open());
    // At opening, refresh() both draws the chart and, if the campaign is already modified, saves
    // it.
    refresh();

    // The width is the smaller of 14500 twips and 1000 pixels, and the height is what the layout
    // asks for. Both are then clamped to the screen's free area, and the window is centred on it.
    resize(std::min(tw(14500), 1000), sizeHint().height());
    if (const QScreen* s = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
        const QRect area = s->availableGeometry();
        resize(std::min(width(), area.width()), std::min(height(), area.height()));
        move(area.center() - rect().center());
    }
    grid_->setFocus();
}

// ------------------------------------------------------------ what is shown

void CompetitionsWindow::refresh() {
    // The chart is set only when the form index was redrawn. The mean box keeps its previous text
    // when the new mean text is empty.
    const FormIndexChart c = redrawFormIndex(app_.stores, localNumberStyle().decimalPoint);
    if (c.redrawn) {
        chart_->setPoints(c.points, c.labels, c.axisMinimum, c.axisMaximum);
        // A lone race shows its value over its bar; with more they would crowd.
        chart_->setValueLabelsVisible(reg_.count() == 1);
        if (!c.meanText.isEmpty()) media_->setText(c.meanText);
    }
    writeRows();
    // A save that failed has shown its message: the activation that follows the
    // message does not try again at once.
    if (skipNextSave_) {
        skipNextSave_ = false;
        return;
    }
    // skipNextSave_ stays set only when the campaign is still modified after activate(). The next
    // refresh then clears the flag and returns before saving.
    if (app_.stores.CampaignModified) {
        reg_.activate(dialogs());
        skipNextSave_ = app_.stores.CampaignModified;
    }
}

void CompetitionsWindow::writeRows() {
    const NumberStyle style = localNumberStyle();
    // The grid only grows; rows beyond the races are blanked below rather than removed. Example:
    // with 11 grid rows and a register reporting 12, the grid grows to 13 rows, and rows 11 and 12
    // get the race row height.
    if (grid_->rowCount() < reg_.rowCount() + 1) {
        const int old = grid_->rowCount();
        grid_->setRowCount(reg_.rowCount() + 1);
        for (int r = old; r <= reg_.rowCount(); ++r) grid_->setRowHeightTwips(r, kRegisterRowHeight);
    }
    for (int i = 1; i <= reg_.count(); ++i) {
        // Row i shows race i; its texts come column 0 first, one per register column.
        const QStringList cells = competitionRowTexts(reg_.competition(i), i, style);
        for (int c = 0; c < kRegisterColumns; ++c) grid_->setCellText(i, c, cells[c]);
    }
    // Rows of races that went (deleted, or dropped by a cancelled dialog) are empty.
    for (int r = reg_.count() + 1; r < grid_->rowCount(); ++r)
        for (int c = 0; c < kRegisterColumns; ++c) grid_->setCellText(r, c, QString());
}

void CompetitionsWindow::paintRow(int row, bool highlighted) {
    // Row 0 is the header and is never painted. Column 0, the number column, keeps its colour.
    if (row < 1 || row >= grid_->rowCount()) return;
    const QPalette pal = palette();
    for (int c = 1; c < kRegisterColumns; ++c) {
        // QColor::rgb() carries an opaque alpha byte; the mask keeps only red, green and blue, so
        // 0xFF3399FF becomes 0x3399FF. An unhighlighted row takes the visited colour, not the
        // colour it first had.
        grid_->setCellColour(row, c, highlighted ? pal.color(QPalette::Highlight).rgb() & 0xFFFFFF : kVisitedRowColour);
        if (QTableWidgetItem* item = grid_->item(row, c))
            item->setForeground(highlighted ? pal.color(QPalette::HighlightedText) : pal.color(QPalette::Text));
    }
}

void CompetitionsWindow::paint(const CompetitionRegister::Highlight& h) {
    // A row is unpainted only when it is a real row other than the one reached. A from of 0, or
    // one equal to to, leaves it alone.
    if (h.from != 0 && h.from != h.to) paintRow(h.from, false);
    if (h.to != 0) {
        paintRow(h.to, true);
        // Row numbers are written only on rows that hold a race.
        if (reg_.holdsCompetition(h.to)) grid_->setCellText(h.to, 0, QString::number(h.to));
        // Blocking the grid's signals keeps selectCell from emitting cellSelected, which would
        // re-enter the register's select().
        const QSignalBlocker block(grid_);
        // Column 0 is never selected; the current column is kept when it is 1 or more.
        if (grid_->currentRow() != h.to) grid_->selectCell(h.to, std::max(1, grid_->currentColumn()));
        grid_->scrollToItem(grid_->item(h.to, 1));
    }
    showSelected();
}

void CompetitionsWindow::showSelected() {
    nombre_->setText(reg_.nameLine());
    // A null image empties the frame rather than leaving the previous race's photo in it.
    const QImage photo = readPhoto(reg_.photoPath(), imagen_->size());
    if (photo.isNull())
        imagen_->clear();
    else
        imagen_->setPixmap(QPixmap::fromImage(photo));
}

// ------------------------------------------------------------ commands

void CompetitionsWindow::openDetail() {
    {
        // The dialog lives only in this block, so it is destroyed before the row is repainted and
        // the chart redrawn.
        DetailDialog dialog(reg_, QDate::currentDate(), this);
        runDetail_(dialog);
    }
    // A from of 0 means no row is unpainted; only the current row is highlighted again.
    paint({0, reg_.highlightedRow()});
    refresh();
}

void CompetitionsWindow::addCompetition() {
    const int before = reg_.highlightedRow();
    // When add() returns messages, they are shown, and the table, the highlight and the detail
    // dialog are left untouched.
    const Outcome out = reg_.add(dialogs());
    if (!out.messages.empty()) {
        for (const EditorMessage& m : out.messages) dialogs().message(m.icon, m.title, m.text);
        return;
    }
    // Rows are written first, so the new row exists before it is painted and the dialog opens.
    writeRows();
    paint({before, reg_.highlightedRow()});
    openDetail();
}

void CompetitionsWindow::modifyCompetition() {
    if (reg_.modify()) openDetail();
}

void CompetitionsWindow::deleteCompetition() {
    if (!reg_.currentHoldsCompetition()) return;
    // Cancel is the default answer, so only an explicit OK deletes.
    if (dialogs().question(MessageIcon::Warning, kWarningTitle, removeCompetitionQuestion(), Buttons::OkCancel,
                           Answer::Cancel) != Answer::Ok)
        return;
    // A zero result leaves the window as it was.
    if (reg_.removeCurrent() == 0) return;
    writeRows();  // the old last row is emptied with the others beyond the list
    showSelected();
    refresh();
}

void CompetitionsWindow::insertPhoto() {
    if (!reg_.currentHoldsCompetition()) return;
    const auto path = dialogs().openFile(photoDialogTitle(), QString(), photoDialogFilter());
    // A cancelled file dialog gives no path and changes nothing.
    if (!path) return;
    reg_.setPhoto(*path);
    showSelected();
}

void CompetitionsWindow::removePhoto() {
    if (reg_.removePhoto()) showSelected();
}

void CompetitionsWindow::saveSnapshot() { saveScreenSnapshot(this, snapshot_stem::competiciones()); }

void CompetitionsWindow::printCompetitions() {
    // With no races, the print entry is not opened.
    if (reg_.count() == 0) return;
    app_.windows.open(entry::ImprimirCompeticiones);
}

void CompetitionsWindow::leave() {
    // The exit button, Escape (through reject) and closing the frame all end here; left_ makes
    // reg_.exit() run only once.
    if (left_) return;
    left_ = true;
    reg_.exit();
    // The dialog always ends as Accepted, whichever way it was left.
    QDialog::done(QDialog::Accepted);
}

void CompetitionsWindow::reject() { leave(); }

void CompetitionsWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    leave();
}

bool CompetitionsWindow::event(QEvent* e) {
    // Activation after leaving does not refresh, so no save starts once the exit has begun.
    if (e->type() == QEvent::WindowActivate && !left_) refresh();
    return QDialog::event(e);
}

bool CompetitionsWindow::eventFilter(QObject* watched, QEvent* event) {
    // A click in the mean box takes the focus to the table.
    if (watched == media_ && event->type() == QEvent::MouseButtonPress) {
        grid_->setFocus(Qt::MouseFocusReason);
        // Returning true swallows the press, so the box itself does nothing with it.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace trondavel
