/*
 * Opens, places and drives one tips popup at a time. openTipsWindow closes any open one, works out
 * an owner and a top-left for the context, builds a TipsWindow on that context's tip list and
 * starts it at a random tip. Inside the window every move (start, the arrows, the Left and Right
 * keys) first moves the TipsBrowser and then calls showTip to copy its text into the box. The
 * file-level pointer from current() is shared by openTipsWindow, openTipsContext and the
 * before-exit hook set up in registerTipsWindow.
 */
#include "shell/tips_window.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QRandomGenerator>
#include <QScreen>
#include <QKeyEvent>
#include <QStyle>
#include <QTextEdit>
#include <QToolButton>

#include "shell/app_context.h"
#include "shell/entry_names.h"
#include "shell/picture_names.h"
#include "shell/window_registrar.h"
#include "widgets/twips.h"

namespace trondavel {

namespace {

// A QPointer, so it turns null by itself once the window is deleted after closing
// (WA_DeleteOnClose) and never points at a freed window.
QPointer<TipsWindow>& current() {
    static QPointer<TipsWindow> window;
    return window;
}

// Uses the standard style arrow when the program picture fails to load (null pixmap). StrongFocus
// lets both Tab and a click focus the arrow.
QToolButton* arrow(QWidget* parent, const QString& name, const QString& accessible, const QString& picture,
                   QStyle::StandardPixmap fallback) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setAccessibleName(accessible);
    b->setToolTip(accessible);
    QPixmap p = programPicture(picture);
    b->setIcon(p.isNull() ? parent->style()->standardIcon(fallback) : QIcon(p));
    b->setIconSize(QSize(tw(240), tw(240)));
    b->setFocusPolicy(Qt::StrongFocus);
    // A frame while the mouse button is held on the arrow (and on keyboard focus).
    b->setStyleSheet(QStringLiteral("QToolButton { border: 1px solid transparent; background: transparent }"
                                    "QToolButton:focus { border: 1px dotted black }"
                                    "QToolButton:pressed { border: 1px solid black }"));
    return b;
}

// A visible top-level window by its objectName.
QWidget* windowNamed(const QString& name) {
    // Hidden windows with the name are skipped, so a closed week editor or test window counts as
    // absent.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible()) return w;
    return nullptr;
}

QRect screenOf(const QWidget* w) {
    // The widget's own screen, else the primary screen; with no screen at all the result is an
    // empty rectangle.
    const QScreen* s = w && w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect();
}

// Where the window of a context goes, and its owner.
struct Placement {
    QWidget* owner = nullptr;
    QPoint topLeft;
};

Placement placementFor(TipsContext context, QSize size) {
    Placement p;
    // Over the main window, tipsPositionOverMainWindow gets the global top of the "Superficie"
    // child (else the window's top) and the heights of the background and strip children, falling
    // back to tw(1000) and 0 when those are missing.
    if (context == TipsContext::MainWindow) {
        QWidget* main = app().mainWindow;
        p.owner = main;
        const QRect screen = screenOf(main);
        if (main) {
            const QWidget* surface = main->findChild<QWidget*>(QStringLiteral("Superficie"));
            const QWidget* background = main->findChild<QWidget*>(QStringLiteral("ImagenFondo"));
            const QWidget* strip = main->findChild<QWidget*>(QStringLiteral("ImagenBarra"));
            const int clientTop = surface ? surface->mapToGlobal(QPoint(0, 0)).y() : main->geometry().top();
            p.topLeft = tipsPositionOverMainWindow(screen, size.width(), size.height(), clientTop,
                                                   background ? background->y() : tw(1000), strip ? strip->y() : 0);
            return p;
        }
        // Without a main window it is centred on the screen: a 400x300 window on a 1920x1080
        // screen at 0,0 goes to (760, 390).
        p.topLeft = QPoint(screen.left() + (screen.width() - size.width()) / 2,
                           screen.top() + (screen.height() - size.height()) / 2);
        return p;
    }
    // The week editor's or the test window's tips button.
    const QString windowName =
        context == TipsContext::WeekEditor ? QStringLiteral("Entrenamientos") : QStringLiteral("FrmTest");
    QWidget* window = windowNamed(windowName);
    // If the named window is not visible, the main window owns the popup and, with no button to
    // anchor to, it is centred.
    p.owner = window ? window : app().mainWindow;
    const QRect screen = screenOf(p.owner);
    const QWidget* button = window ? window->findChild<QWidget*>(QStringLiteral("BotónSugerencia")) : nullptr;
    const QPoint at = button ? button->mapToGlobal(QPoint(0, 0))
                             : QPoint(screen.left() + (screen.width() - size.width()) / 2,
                                      screen.top() + (screen.height() - size.height()) / 2);
    // The top-left is the tips button's global top-left (or the centre point), passed to
    // keepOnScreen with the owner's screen.
    p.topLeft = keepOnScreen(at, size.width(), size.height(), screen);
    return p;
}

void registerTipsWindow(WindowRegistry& registry) {
    // Each of the three entries opens the window in its own context; the exit hook closes
    // whichever one is open.
    registry.registerOpener(entry::Sugerencias, [] { openTipsWindow(TipsContext::MainWindow); });
    registry.registerOpener(entry::SugerenciasEntrenamientos, [] { openTipsWindow(TipsContext::WeekEditor); });
    registry.registerOpener(entry::SugerenciasTest, [] { openTipsWindow(TipsContext::TestWindow); });
    registry.onBeforeExit([] {
        if (TipsWindow* w = current().data()) w->close();
    });
}

}  // namespace

TipsWindow::TipsWindow(TipsContext context, const QStringList& tips, QWidget* parent)
    : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint), context_(context), browser_(tips) {
    setObjectName(QStringLiteral("FrmSugerencias"));
    setWindowTitle(QStringLiteral("Sugerencias"));
    setAccessibleName(QStringLiteral("Sugerencias"));
    // Every close frees the window, and that deletion is what nulls current().
    setAttribute(Qt::WA_DeleteOnClose);
    // The same size openTipsWindow passed to placementFor, so the placement matches the real
    // window.
    setFixedSize(twSize(kTipsWidthTwips, kTipsHeightTwips));
    // May be null; paintEvent then fills a plain colour instead.
    background_ = programPicture(pictures::tipsBackground());

    text_ = new QTextEdit(this);
    text_->setObjectName(QStringLiteral("TextSugerencia"));
    text_->setAccessibleName(QStringLiteral("Sugerencia"));
    text_->setReadOnly(true);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text_->setFrameShape(QFrame::Box);
    QPalette p = text_->palette();
    p.setColor(QPalette::Base, QColor(255, 255, 210));
    p.setColor(QPalette::Text, Qt::black);
    text_->setPalette(p);
    QFont small = text_->font();
    small.setPointSizeF(8);
    text_->setFont(small);
    text_->setGeometry(twRect(90, 90, 3000, 1335));

    QToolButton* previous = arrow(this, QStringLiteral("FlechaAnterior"), QStringLiteral("Sugerencia anterior"),
                                  pictures::tipsPrevious(), QStyle::SP_ArrowLeft);
    previous->setGeometry(twRect(3165, 150, 330, 330));
    QToolButton* next = arrow(this, QStringLiteral("FlechaSiguiente"), QStringLiteral("Sugerencia siguiente"),
                              pictures::tipsNext(), QStyle::SP_ArrowRight);
    next->setGeometry(twRect(3510, 150, 330, 330));
    connect(previous, &QToolButton::clicked, this, &TipsWindow::showPrevious);
    connect(next, &QToolButton::clicked, this, &TipsWindow::showNext);

    auto* leave = new QToolButton(this);
    leave->setObjectName(QStringLiteral("LabelSalir"));
    leave->setText(QStringLiteral("Salir"));
    leave->setAccessibleName(QStringLiteral("Salir"));
    leave->setToolTip(QStringLiteral("Cerrar las sugerencias (Esc)"));
    leave->setAutoRaise(true);
    leave->setFocusPolicy(Qt::StrongFocus);
    leave->setCursor(Qt::PointingHandCursor);
    leave->setStyleSheet(QStringLiteral("QToolButton { color: black; font-weight: bold; background: transparent }"
                                        "QToolButton:focus { text-decoration: underline }"));
    leave->setGeometry(twRect(3165, 1020, 675, 345));
    connect(leave, &QToolButton::clicked, this, &QWidget::close);

    // The keyboard: the left and right arrow keys browse wherever the focus is, Esc
    // closes (as any popup).
    for (QWidget* child : {static_cast<QWidget*>(text_), static_cast<QWidget*>(previous),
                           static_cast<QWidget*>(next), static_cast<QWidget*>(leave)})
        child->installEventFilter(this);
    // Tab goes next, previous, Salir, text, with the next arrow before the previous one.
    setTabOrder(next, previous);
    setTabOrder(previous, leave);
    setTabOrder(leave, text_);
}

void TipsWindow::start(double random) {
    browser_.start(random);
    showTip();
}

void TipsWindow::showNext() {
    browser_.next();
    showTip();
}

void TipsWindow::showPrevious() {
    browser_.previous();
    showTip();
}

void TipsWindow::showTip() {
    // The text is only replaced when it changes, so a list of one tip does not reset the box on
    // every arrow press.
    if (text_->toPlainText() != browser_.text()) text_->setPlainText(browser_.text());
    QTextCursor caret = text_->textCursor();
    // The caret goes to position 1, or 0 when the tip is empty, so it never points past the end:
    // "" gives 0, "Hola" gives 1.
    caret.setPosition(std::min(1, static_cast<int>(browser_.text().size())));
    text_->setTextCursor(caret);
}

bool TipsWindow::browseKey(QKeyEvent* event) {
    // Any modifier except the keypad one refuses, so Shift+Left still selects text in the box
    // while keypad arrows browse.
    if (event->modifiers() & ~Qt::KeypadModifier) return false;
    if (event->key() == Qt::Key_Left) {
        showPrevious();
        return true;
    }
    if (event->key() == Qt::Key_Right) {
        showNext();
        return true;
    }
    return false;
}

bool TipsWindow::eventFilter(QObject* watched, QEvent* event) {
    // Taken before the child sees it: otherwise the text box would move its caret on Left and
    // Right. Returning true ends the event there.
    if (event->type() == QEvent::KeyPress && browseKey(static_cast<QKeyEvent*>(event))) return true;
    return QWidget::eventFilter(watched, event);
}

void TipsWindow::keyPressEvent(QKeyEvent* event) {
    // Keys the window itself does not use go on to QWidget, which closes a popup on Esc.
    if (!browseKey(event)) QWidget::keyPressEvent(event);
}

void TipsWindow::mousePressEvent(QMouseEvent* event) {
    // On the window or anywhere outside it.
    event->accept();
    // Presses taken by the arrows, Salir or the text box are handled by them first and do not
    // reach this close.
    close();
}

void TipsWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!background_.isNull())
        painter.drawPixmap(rect(), background_);
    else
        painter.fillRect(rect(), QColor(255, 236, 170));
    painter.setPen(QColor(120, 90, 20));
    // Shrunk by one pixel because a one-pixel outline of rect() would end one pixel past the right
    // and bottom edges.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

TipsWindow* openTipsWindow(TipsContext context) {
    if (TipsWindow* old = current().data()) {
        old->close();
        // close() only schedules the deletion, so the pointer is cleared by hand here rather than
        // left on the dying window until the event loop deletes it.
        current() = nullptr;
    }
    const QSize size = twSize(kTipsWidthTwips, kTipsHeightTwips);
    const Placement place = placementFor(context, size);
    // The owner becomes the parent, so the popup belongs to the window it is placed over.
    auto* window = new TipsWindow(context, tipsOf(app().tips, context), place.owner);
    current() = window;
    window->move(place.topLeft);
    // Moved and started before show(), so it first appears at its place with a tip already in the
    // box.
    window->start(QRandomGenerator::global()->generateDouble());
    window->show();
    return window;
}

TipsContext openTipsContext() {
    const TipsWindow* w = current().data();
    // A window that is closed but not yet deleted is hidden, so it also counts as Closed.
    return w && w->isVisible() ? w->context() : TipsContext::Closed;
}

}  // namespace trondavel

// A static registrar adds registerTipsWindow to the start-up registrations.
TRONDAVEL_REGISTER_WINDOWS(trondavel::registerTipsWindow)
