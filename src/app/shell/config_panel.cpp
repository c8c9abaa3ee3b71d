/*
 * Builds the modal configuration dialog: four ConfigGroup frames inside a group box, with one
 * highlight bar kept behind the selected group. Each group turns clicks, double clicks, Enter,
 * Space, Up and Down on itself, its icon or its labels into the signals selected, activated and
 * moveRequested. The panel answers these in three ways: selectGroup recolours the labels and moves
 * the bar, openGroup opens the group's window through app().windows, and the arrow-key lambda
 * moves focus to the next enabled group. Group numbers run 1 to 4 and index every table and
 * groups_ as number - 1. Whether each group is enabled is read once, when the panel is built.
 */
#include "shell/config_panel.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QStyleOptionFocusRect>

#include "shell/app_context.h"
#include "shell/cover_support.h"
#include "shell/entry_names.h"
#include "shell/picture_names.h"

namespace trondavel {

namespace {

// Indexed by group number minus one. The leading space of each entry stays in the label text and
// is trimmed only for the accessible name and description.
const char* const kTitles[] = {
    " Definir macrociclos de entrenamiento",
    " Establecer ritmos de carrera y pulsaciones (RC)",
    " Entrenamientos para desarrollo de fuerza",
    " Circuitos establecidos de carrera continua",
};
const char* const kDescriptions[] = {
    " Programar varios meses con vistas a una competición",
    " Se puede establecer mediante el test progresivo de carrera",
    " Tipos de ejercicios generales y técnicas de carrera",
    " Recorridos de distancia conocida para carrera continua",
};
// These are minimum tops only: the constructor moves a group lower when the group above it is
// taller than the bar.
constexpr int kHighlightTop[] = {510, 1165, 1820, 2520};
// Minimum width, in twips, shared by all groups and the bar; it grows to the widest group.
constexpr int kBarWidth = 4400;
// Minimum group height in twips. A group is taller only when its two label lines plus 4 pixels
// exceed this height.
constexpr int kBarHeight = 495;
// The system's window-frame colour, for the labels of the groups not selected.
const QColor kWindowFrame(100, 100, 100);

}  // namespace

// ------------------------------------------------------------------ group

ConfigGroup::ConfigGroup(int number, QWidget* parent) : QFrame(parent), number_(number) {
    // The object name carries the number, for example "Grupo3" for group 3.
    setObjectName(QStringLiteral("Grupo%1").arg(number));
    // StrongFocus lets Tab reach the group. focusInEvent then selects it, and keyPressEvent
    // receives Enter, Space and the arrow keys.
    setFocusPolicy(Qt::StrongFocus);
    // Keeps the frame see-through, so the highlight bar lowered beneath the groups shows behind
    // the selected one.
    setAttribute(Qt::WA_TranslucentBackground);
    const QString tip = QStringLiteral("Hacer doble click para acceder");

    icon_ = new QLabel(this);
    icon_->setObjectName(QStringLiteral("ImagenGrupo%1").arg(number));
    // The header says the picture can be a null pixmap. The fixed 32x32 size keeps the layout the
    // same whether or not the picture loads.
    icon_->setPixmap(shippedPicture(pictures::configGroupIcon(number)));
    icon_->setFixedSize(32, 32);
    icon_->setScaledContents(true);

    title_ = new QLabel(QString::fromUtf8(kTitles[number - 1]), this);
    title_->setObjectName(QStringLiteral("LabelTítulo%1").arg(number));
    QFont bold = title_->font();
    bold.setBold(true);
    title_->setFont(bold);
    description_ = new QLabel(QString::fromUtf8(kDescriptions[number - 1]), this);
    description_->setObjectName(QStringLiteral("LabelDescripción%1").arg(number));
    // The labels and the icon cover most of the frame. Filtering their events lets a click on them
    // select or activate the group.
    for (QLabel* l : {title_, description_}) {
        l->setToolTip(tip);
        l->installEventFilter(this);
    }
    icon_->installEventFilter(this);
    setAccessibleName(title_->text().trimmed());
    setAccessibleDescription(description_->text().trimmed());
    setToolTip(tip);

    // Icon on the left, the two labels on the right, as tall as the highlight bar.
    const int barHeight = twips(kBarHeight);
    // Text starts after the 32-pixel icon plus a 10-pixel gap.
    const int textLeft = 32 + 10;
    const int titleWidth = title_->sizeHint().width();
    const int descriptionWidth = description_->sizeHint().width();
    const int textWidth = std::max(titleWidth, descriptionWidth);
    const int lineHeight = std::max(title_->sizeHint().height(), description_->sizeHint().height());
    // For example, if the bar is 33 pixels and each label line is 16, then 2*16+4 = 36, so the
    // group is 36 pixels tall.
    const int height = std::max(barHeight, 2 * lineHeight + 4);
    setFixedSize(textLeft + textWidth + 8, height);
    // The icon is centred vertically: (36 - 32) / 2 = 2 in that example.
    icon_->move(4, (height - 32) / 2);
    // The two lines are centred as a block: (36 - 2*16) / 2 = 2.
    const int top = (height - 2 * lineHeight) / 2;
    title_->setGeometry(textLeft, top, textWidth, lineHeight);
    description_->setGeometry(textLeft, top + lineHeight, textWidth, lineHeight);
}

void ConfigGroup::setTextColour(const QColor& colour) {
    for (QLabel* l : {title_, description_}) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, colour);
        l->setPalette(p);
    }
}

// Disabled groups ignore the mouse. A press takes focus and selects, then passes on to the label.
// A double click activates and is consumed.
bool ConfigGroup::eventFilter(QObject* watched, QEvent* event) {
    if (isEnabled() && (watched == title_ || watched == description_ || watched == icon_)) {
        if (event->type() == QEvent::MouseButtonPress) {
            setFocus(Qt::MouseFocusReason);
            emit selected(number_);
        } else if (event->type() == QEvent::MouseButtonDblClick) {
            emit activated(number_);
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

void ConfigGroup::focusInEvent(QFocusEvent* event) {
    // Reaching a group with the keyboard selects it like a click; the focus the
    // panel gives itself when it opens selects nothing.
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) emit selected(number_);
    // paintEvent draws the focus rectangle only while the group has focus, so every focus change
    // needs a repaint.
    update();
    QFrame::focusInEvent(event);
}

void ConfigGroup::focusOutEvent(QFocusEvent* event) {
    update();
    QFrame::focusOutEvent(event);
}

// Up and Down only ask the panel to move the selection; the panel skips disabled groups. Keys not
// handled here go to QFrame.
void ConfigGroup::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            emit activated(number_);
            return;
        case Qt::Key_Up:
            emit moveRequested(number_, -1);
            return;
        case Qt::Key_Down:
            emit moveRequested(number_, 1);
            return;
        default:
            QFrame::keyPressEvent(event);
    }
}

// After the frame's normal painting, the style's focus rectangle is drawn one pixel inside the
// edge, and only while the group has focus.
void ConfigGroup::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (!hasFocus()) return;
    QPainter p(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = rect().adjusted(1, 1, -1, -1);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &p, this);
}

// ------------------------------------------------------------------ panel

ConfigPanel::ConfigPanel(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmConfiguración"));
    setWindowTitle(QStringLiteral("Configuración"));
    setModal(true);
    // The panel is not deleted on close, so a caller that runs it on the stack with exec keeps a
    // valid object.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    frame_ = new QGroupBox(QStringLiteral("Configuración"), this);
    frame_->setObjectName(QStringLiteral("FrameConfiguración"));

    // The bar is a child of the frame, so it shares coordinates with the groups. It stays hidden
    // until the first selection.
    highlight_ = new QFrame(frame_);
    highlight_->setObjectName(QStringLiteral("BarraResalte"));
    highlight_->setStyleSheet(
        QStringLiteral("#BarraResalte { background: rgb(204, 228, 247); border: 1px solid rgb(153, 201, 239); }"));
    highlight_->hide();

    int barWidth = twips(kBarWidth);
    for (int n = 1; n <= 4; ++n) {
        auto* g = new ConfigGroup(n, frame_);
        groups_[static_cast<std::size_t>(n - 1)] = g;
        barWidth = std::max(barWidth, g->width());
        const QString entryName = entryForGroup(n);
        // A group whose menu entry has no window is disabled. Its eventFilter then ignores clicks,
        // and the arrow-key walk skips it.
        g->setEnabled(app().windows.available(entryName));
        connect(g, &ConfigGroup::selected, this, &ConfigPanel::selectGroup);
        connect(g, &ConfigGroup::activated, this, &ConfigPanel::openGroup);
        // Walks from the group in the step's direction to the first enabled group. For example,
        // from 1 with step +1 while 2 is disabled, it focuses and selects 3. If no enabled group
        // is found, focus stays where it is. TabFocusReason also makes focusInEvent emit selected.
        connect(g, &ConfigGroup::moveRequested, this, [this](int from, int step) {
            for (int n2 = from + step; n2 >= 1 && n2 <= 4; n2 += step)
                if (group(n2)->isEnabled()) {
                    group(n2)->setFocus(Qt::TabFocusReason);
                    selectGroup(n2);
                    return;
                }
        });
    }
    // Groups stand at their highlight tops; a group taller than the bar pushes the
    // following ones down so that nothing overlaps.
    const int left = twips(150);
    // minTop is the bottom of the previous group plus 2 pixels. If group 1 sits at top T with
    // height 40, group 2 goes to at least T + 42.
    int minTop = 0;
    for (int n = 1; n <= 4; ++n) {
        ConfigGroup* g = group(n);
        const int top = std::max(twips(highlightTopTwips(n)), minTop);
        g->setGeometry(left, top, barWidth, g->height());
        minTop = top + g->height() + 2;
    }
    // The bar is first sized to group 1; selectGroup later gives it the chosen group's full
    // geometry.
    highlight_->resize(barWidth, group(1)->height());
    // lower() keeps the bar beneath the groups, which are its siblings, so it never covers their
    // labels.
    highlight_->lower();
    // The left margin is repeated on the right. Below the last group, 200 twips are added.
    const int frameWidth = left * 2 + barWidth;
    const int frameHeight = minTop + twips(200);
    const int margin = twips(120);
    frame_->setGeometry(margin, margin, frameWidth, frameHeight);
    // The dialog's size is fixed at the frame plus the margin on every side.
    setFixedSize(frameWidth + 2 * margin, frameHeight + 2 * margin);
}

// Any number outside 1..4 gives an empty string, and openGroup treats that as nothing to open.
QString ConfigPanel::entryForGroup(int number) {
    switch (number) {
        case 1: return entry::Macrociclos;
        case 2: return entry::Ritmos;
        case 3: return entry::Circuitos;
        case 4: return entry::Recorridos;
        default: return QString();
    }
}

int ConfigPanel::highlightTopTwips(int number) {
    return number >= 1 && number <= 4 ? kHighlightTop[number - 1] : 0;
}

// The selected group's labels turn black and the others turn kWindowFrame. The bar then takes the
// group's geometry and is lowered again, in case it was raised.
void ConfigPanel::selectGroup(int number) {
    if (number < 1 || number > 4) return;
    selected_ = number;
    for (int n = 1; n <= 4; ++n) group(n)->setTextColour(n == number ? QColor(Qt::black) : kWindowFrame);
    const ConfigGroup* g = group(number);
    highlight_->setGeometry(g->x(), g->y(), g->width(), g->height());
    highlight_->show();
    highlight_->lower();
}

void ConfigPanel::openGroup(int number) {
    const QString entryName = entryForGroup(number);
    // The empty-name test runs first, so group() is never called with a number outside 1..4.
    if (entryName.isEmpty() || !group(number)->isEnabled()) return;
    app().windows.open(entryName);
}

}  // namespace trondavel
