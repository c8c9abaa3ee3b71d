/*
 * Builds the start-up cover window and its four link buttons. Each CoverLinkButton paints its text
 * in the colour the cover gives it and reports pointer movement over itself with mouseOver. The
 * cover also watches the background picture. Both kinds of movement go to hover_, and applyColours
 * then recolours every link. Help and assistant open windows. Enter and exit set leaving_, emit
 * their signal and close the window, so closeEvent emits exitRequested only when the window frame
 * closes the cover. registerCoverWindows adds the assistant, the about box and the configuration
 * panel to the window registry.
 */
#include "shell/cover_screen.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

#include "shell/about_box.h"
#include "shell/app_context.h"
#include "shell/assistant_dialog.h"
#include "shell/config_panel.h"
#include "shell/entry_names.h"
#include "shell/picture_names.h"
#include "shell/cover_support.h"

namespace trondavel {

// ------------------------------------------------------------------ link

CoverLinkButton::CoverLinkButton(CoverLink link, QWidget* parent) : QAbstractButton(parent), link_(link) {
    setText(coverLinkText(link));
    // The list is indexed by the link's enum value, so its order must match CoverLink's order.
    setObjectName(QStringList{QStringLiteral("LabelAyuda"), QStringLiteral("LabelAsistente"),
                              QStringLiteral("LabelEntrar"), QStringLiteral("LabelSalir")}[static_cast<int>(link)]);
    setAccessibleName(text());
    setFont(shellFont(QStringLiteral("Arial"), 15.75));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // Mouse tracking and hover make move events arrive without a pressed button; those events
    // drive mouseOver.
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
}

void CoverLinkButton::setColour(const QColor& colour) {
    if (colour_ == colour) return;
    colour_ = colour;
    update();
}

// The text is padded by 4 pixels on each side horizontally and 2 pixels vertically, matching the
// inset that paintEvent uses.
QSize CoverLinkButton::sizeHint() const {
    const QFontMetrics fm(font());
    return {fm.horizontalAdvance(text()) + 8, fm.height() + 4};
}

void CoverLinkButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont f = font();
    f.setUnderline(hasFocus());
    p.setFont(f);
    const QRect r = rect().adjusted(4, 2, -4, -2);
    // A soft shadow keeps every colour readable on the pale picture: a light one
    // under dark colours, a dark one under the pale hover colours.
    const bool pale = colour_.lightness() > 170;
    // Above lightness 170, a dark shadow is drawn at (1,1) and again at (-1,0). Below it, one
    // light shadow at (1,1) is enough.
    p.setPen(pale ? QColor(40, 40, 40, 190) : QColor(255, 255, 255, 170));
    p.drawText(r.translated(1, 1), Qt::AlignLeft | Qt::AlignVCenter, text());
    if (pale) p.drawText(r.translated(-1, 0), Qt::AlignLeft | Qt::AlignVCenter, text());
    // A disabled link, such as help without its menu entry, uses the palette's disabled text
    // colour instead of colour_.
    p.setPen(isEnabled() ? colour_ : palette().color(QPalette::Disabled, QPalette::WindowText));
    p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, text());
}

void CoverLinkButton::keyPressEvent(QKeyEvent* event) {
    // Return and Enter click the link as well; Space is left to QAbstractButton.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

// Every move over the link, not only entering it, reports the link, so the hover state follows the
// pointer.
void CoverLinkButton::mouseMoveEvent(QMouseEvent* event) {
    emit mouseOver(link_);
    QAbstractButton::mouseMoveEvent(event);
}

void CoverLinkButton::enterEvent(QEnterEvent* event) {
    emit mouseOver(link_);
    QAbstractButton::enterEvent(event);
}

// ------------------------------------------------------------------ cover

namespace {

// Positions in twips inside the window.
constexpr int kWidth = 8670;
// The window's size in twips, converted by twips() when it is fixed.
constexpr int kHeight = 6045;
constexpr int kLinkLeft = 600;
constexpr int kLinkTop = 1800;
// Link i is placed at kLinkTop + i * 720 twips; the fourth link (i = 3) is at 3960.
constexpr int kLinkStep = 720;

}  // namespace

// A fixed-size window with only a title bar and a close button.
CoverScreen::CoverScreen(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("FrmPortada"));
    setWindowTitle(QStringLiteral("Trondavel"));
    // The cover is deleted once it closes, so nothing may keep a pointer to it after enterProgram
    // or exitProgram.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(twips(kWidth), twips(kHeight));

    background_ = new QLabel(this);
    background_->setObjectName(QStringLiteral("ImagenPortada"));
    // The background fills the whole window. Its tracking and event filter tell the cover when the
    // pointer leaves the links.
    background_->setGeometry(rect());
    background_->setScaledContents(true);
    background_->setPixmap(shippedPicture(pictures::cover()));
    background_->setMouseTracking(true);
    background_->installEventFilter(this);

    auto* logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("ImagenLogo"));
    logo->setGeometry(twips(240), twips(150), twips(1080), twips(1080));
    logo->setScaledContents(true);
    logo->setPixmap(shippedPicture(pictures::logo()));
    logo->setAccessibleName(QStringLiteral("Trondavel"));

    auto* title = new QLabel(QStringLiteral("Trondavel 2.3"), this);
    title->setObjectName(QStringLiteral("LabelTitulo"));
    title->setFont(shellFont(QStringLiteral("Arial Black"), 24, true));
    title->setStyleSheet(QStringLiteral("color: rgb(0, 84, 96);"));
    title->setGeometry(twips(1500), twips(300), twips(kWidth - 1800), twips(800));

    for (int i = 0; i < kCoverLinks; ++i) {
        const auto link = static_cast<CoverLink>(i);
        auto* b = new CoverLinkButton(link, this);
        b->move(twips(kLinkLeft), twips(kLinkTop + i * kLinkStep));
        // No layout is used, so each link is given its preferred size by hand.
        b->resize(b->sizeHint());
        // All links are recoloured after every movement, because applyColours asks hover_ for each
        // link's colour.
        connect(b, &CoverLinkButton::mouseOver, this, [this](CoverLink l) {
            hover_.mouseOverLink(l);
            applyColours();
        });
        links_[static_cast<std::size_t>(i)] = b;
    }
    connect(linkButton(CoverLink::Ayuda), &QAbstractButton::clicked, this, &CoverScreen::openHelp);
    connect(linkButton(CoverLink::Asistente), &QAbstractButton::clicked, this, &CoverScreen::openAssistant);
    connect(linkButton(CoverLink::Entrar), &QAbstractButton::clicked, this, &CoverScreen::enterProgram);
    connect(linkButton(CoverLink::Salir), &QAbstractButton::clicked, this, &CoverScreen::exitProgram);
    // The help viewer is reached through its menu entry; without one the link is shown disabled.
    linkButton(CoverLink::Ayuda)->setEnabled(app().windows.available(entry::Contenido));

    skipCover_ = new QCheckBox(QStringLiteral("No mostrar mas esta pantalla"), this);
    skipCover_->setObjectName(QStringLiteral("CheckNoMostrar"));
    skipCover_->setAccessibleName(skipCover_->text());
    // The box reflects SkipCover == 1. Toggling it writes 1 or 0 and marks the settings as
    // modified; saving them is left to the code that reads SettingsModified.
    skipCover_->setChecked(app().stores.settings.SkipCover == 1);
    skipCover_->setAutoFillBackground(false);
    // The box sits 600 twips above the bottom edge, level with the links.
    skipCover_->move(twips(kLinkLeft), twips(kHeight - 600));
    skipCover_->resize(skipCover_->sizeHint());
    connect(skipCover_, &QCheckBox::toggled, this, [](bool checked) {
        app().stores.settings.SkipCover = checked ? 1 : 0;
        app().stores.SettingsModified = true;
    });

    // With no layout, the tab order is chained by hand: the links top to bottom, then the check
    // box.
    setTabOrder(linkButton(CoverLink::Ayuda), linkButton(CoverLink::Asistente));
    setTabOrder(linkButton(CoverLink::Asistente), linkButton(CoverLink::Entrar));
    setTabOrder(linkButton(CoverLink::Entrar), linkButton(CoverLink::Salir));
    setTabOrder(linkButton(CoverLink::Salir), skipCover_);
    // Colours are set before the window is shown, from hover_'s initial state.
    applyColours();
    centreOnScreen(this);
}

QColor CoverScreen::toColour(const LinkColour& c) const {
    // Either the palette's active highlighted-text colour or the fixed RGB of the rule.
    if (c.systemHighlightedText) return palette().color(QPalette::Active, QPalette::HighlightedText);
    return QColor(c.rgb.r, c.rgb.g, c.rgb.b);
}

QColor CoverScreen::linkColour(CoverLink link) const { return toColour(hover_.colour(link)); }

void CoverScreen::applyColours() {
    for (int i = 0; i < kCoverLinks; ++i) {
        const auto link = static_cast<CoverLink>(i);
        links_[static_cast<std::size_t>(i)]->setColour(linkColour(link));
    }
}

bool CoverScreen::eventFilter(QObject* watched, QEvent* event) {
    // Movement over the picture means the pointer is off every link. The event is not consumed.
    if (watched == background_ && (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter)) {
        hover_.mouseOverBackground();
        applyColours();
    }
    return QWidget::eventFilter(watched, event);
}

void CoverScreen::openHelp() { app().windows.open(entry::Contenido); }

void CoverScreen::openAssistant() {
    // The assistant runs modally on the stack and is destroyed when exec returns.
    AssistantDialog assistant(this);
    assistant.exec();
}

void CoverScreen::enterProgram() {
    // leaving_ is set before close(), so closeEvent does not emit exitRequested a second time.
    leaving_ = true;
    emit enterRequested();
    close();
}

void CoverScreen::exitProgram() {
    leaving_ = true;
    emit exitRequested();
    close();
}

// Closing from the frame counts as exiting, and exitRequested is emitted at most once. The close
// is always accepted.
void CoverScreen::closeEvent(QCloseEvent* event) {
    if (!leaving_) {
        leaving_ = true;
        emit exitRequested();
    }
    event->accept();
}

// ------------------------------------------------------------------ registration

void registerCoverWindows() {
    WindowRegistry& w = app().windows;
    // Each opener runs its dialog modally on the stack, with the main window as its parent.
    w.registerOpener(entry::Asistente, [] {
        AssistantDialog assistant(app().mainWindow);
        assistant.exec();
    });
    w.registerOpener(entry::AcercaDe, [] { showAboutBox(); });
    w.registerOpener(entry::Configuracion, [] {
        ConfigPanel panel(app().mainWindow);
        panel.exec();
    });
}

}  // namespace trondavel
