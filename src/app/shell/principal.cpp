/*
 * Main application window: it lays out a fixed surface of picture buttons, two mesocycle charts, a
 * title strip and a notice line under a toolbar, all sized in twips. Loading happens in two
 * phases: the constructor builds what the first paint shows, and finishLoading (queued after that
 * paint, or forced by either timer) adds the icons, the background and the animated runner. A
 * one-second timer checks app().PendingCampaignLoad, loads the campaign, then refreshes the
 * selector, the charts and the enabled entries. Every close goes through exitWithSaving or
 * exitWithoutSaving, and only endProgram lets the close event through.
 */
#include "shell/principal.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWindowStateChangeEvent>

#include "online/main_window_online.h"
#include "shell/app_context.h"
#include "shell/commands.h"
#include "shell/dialog_service.h"
#include "shell/entry_names.h"
#include "shell/lifecycle.h"
#include "shell/main_window_rules.h"
#include "shell/picture_names.h"
#include "widgets/mesocycle_chart.h"
#include "widgets/title_strip.h"
#include "widgets/twips.h"

namespace trondavel {

namespace {
// Surface rows, in twips from the top of the window's client area.
constexpr double kToolbarHeight = 450;
// The rows stack from the top: the strip begins at 450 twips, right under the toolbar, and the
// notice begins at 450 + 720 = 1170 twips.
constexpr double kStripHeight = 720;
constexpr double kStripTop = kToolbarHeight;
constexpr double kNoticeTop = kStripTop + kStripHeight;
// The charts span 2250 to 9660 twips, between the left buttons (200 + 1950 = 2150) and the right
// buttons starting at 9770.
constexpr double kChartLeft = 2250;
constexpr double kChartWidth = 7410;
}  // namespace

Principal::Principal(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("Principal"));
    // The window has a fixed size of 11910 × 8310 twips and no maximize button; changeEvent also
    // undoes any maximize that still happens.
    setFixedSize(twSize(11910, 8310));
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowMinimizeButtonHint |
                    Qt::WindowCloseButtonHint) & ~Qt::WindowMaximizeButtonHint);
    buildMenus();
    buildSurface();
    buildToolbar();
    // The global pointer is set only after menus, surface and toolbar exist, before
    // mainWindowOpened and the rest of the first-paint setup run.
    app().mainWindow = this;

    // Loading the window: what its first paint shows. The rest follows once the
    // window is on the screen (finishLoading).
    mainWindowOpened(app());
    strip_->loadStrip();
    place();
    // The runner animates every 40 ms (25 steps a second), but it only starts in finishLoading,
    // once the runner has been loaded.
    runnerTimer_ = new QTimer(this);
    runnerTimer_->setInterval(40);
    connect(runnerTimer_, &QTimer::timeout, this, &Principal::runnerTick);
    refreshCaption();
    status_->setText(QStringLiteral("Cargando archivo:"));
    fillCampaignSelector();
    refreshEntries();
    redrawCharts();

    // The one-second timer starts at once; because its tick also calls finishLoading, loading
    // completes even if no paint event ever arrives.
    secondTimer_ = new QTimer(this);
    secondTimer_->setInterval(1000);
    connect(secondTimer_, &QTimer::timeout, this, &Principal::timerTick);
    secondTimer_->start();

    // Step 9 of loading: the version check; then the banners.
    online_ = new MainWindowOnline(this, banner_);
    online_->windowLoaded();
}

// The flag makes this run once, however many of its three callers (queued paint, runnerTick,
// timerTick) reach it.
void Principal::finishLoading() {
    if (loadingFinished_) return;
    loadingFinished_ = true;
    saveSettingsOfLoadedWindow(app(), dialogs());
    setWindowIcon(QIcon(programPicture(pictures::programIcon())));
    showBackground();
    // Pictures were queued by addPictureButton; a button that is gone or a picture that fails to
    // load is skipped, and that button keeps its text only.
    for (const auto& [button, picture] : buttonPictures_) {
        const QPixmap p = programPicture(picture);
        if (button && !p.isNull()) button->setIcon(QIcon(p));
    }
    strip_->loadRunner();
    runnerTimer_->start();
}

// This is true only after the second loading phase and when no campaign hooks are still waiting to
// run.
bool Principal::idleWorkDone() const { return loadingFinished_ && !app().windows.campaignHooksDue(); }

Principal::~Principal() {
    // The global pointer is cleared only if it still names this window, so a newer main window is
    // left registered.
    if (app().mainWindow == this) app().mainWindow = nullptr;
}

// ------------------------------------------------------------ building

void Principal::buildSurface() {
    surface_ = new QWidget(this);
    surface_->setObjectName(QStringLiteral("Superficie"));
    setCentralWidget(surface_);

    background_ = new QLabel(surface_);
    background_->setObjectName(QStringLiteral("ImagenFondo"));
    // The background starts 1000 twips down, under the toolbar and the strip, and is stretched to
    // 12000 × 8000 twips.
    background_->setGeometry(twRect(0, 1000, 12000, 8000));
    background_->setScaledContents(true);

    strip_ = new TitleStrip(surface_);
    strip_->setGeometry(twRect(0, kStripTop, 12000, kStripHeight));
    strip_->setFormTop(tw(kStripTop));

    notice_ = new QLabel(surface_);
    notice_->setObjectName(QStringLiteral("LabelActualización"));
    notice_->setAlignment(Qt::AlignCenter);
    notice_->setWordWrap(true);
    notice_->setTextFormat(Qt::PlainText);  // it quotes what the server says
    {
        QPalette p = notice_->palette();
        p.setColor(QPalette::WindowText, QColor(192, 0, 0));
        notice_->setPalette(p);
        QFont f = notice_->font();
        f.setBold(true);
        notice_->setFont(f);
    }
    // Two lines: the second one stands over the empty top margin of the work chart.
    notice_->setGeometry(twRect(0, kNoticeTop, 11910, 450));
    notice_->hide();

    workChart_ = new MesocycleChart(QStringLiteral("TRABAJO EN KM"), surface_);
    workChart_->setObjectName(QStringLiteral("ChartKm"));
    workChart_->setGeometry(twRect(kChartLeft, 1480, kChartWidth, 2900));
    loadChart_ = new MesocycleChart(QStringLiteral("UNIDADES TRIMPS"), surface_);
    loadChart_->setObjectName(QStringLiteral("ChartTrimps"));
    loadChart_->setGeometry(twRect(kChartLeft, 4460, kChartWidth, 2900));

    // Legend under the charts.
    auto legendEntry = [this](const QString& text, const QColor& colour, double left, const QString& name) {
        auto* square = new QLabel(surface_);
        square->setObjectName(name + QStringLiteral("Color"));
        square->setFrameStyle(QFrame::Box | QFrame::Plain);
        square->setLineWidth(1);
        square->setAutoFillBackground(true);
        QPalette p = square->palette();
        p.setColor(QPalette::Window, colour);
        p.setColor(QPalette::WindowText, Qt::black);
        square->setPalette(p);
        square->setGeometry(twRect(left, 7470, 180, 180));
        auto* label = new QLabel(text, surface_);
        label->setObjectName(name);
        label->setGeometry(twRect(left + 240, 7420, 1300, 280));
    };
    legendEntry(QStringLiteral("Programado"), Qt::blue, 4500, QStringLiteral("LabelProgramado"));
    legendEntry(QStringLiteral("Realizado"), QColor(0, 160, 0), 6400, QStringLiteral("LabelRealizado"));

    // Left column at 200 twips, right column at 9770; rows at 1700, 3600 and 5500 twips, each
    // button 1500 tall.
    addPictureButton(QStringLiteral("Entrenamientos"), entry::Entrenamientos, pictures::buttonEntrenamientos(), 200, 1700);
    addPictureButton(QStringLiteral("Competiciones"), entry::Competiciones, pictures::buttonCompeticiones(), 200, 3600);
    addPictureButton(QStringLiteral("Test progresivo"), entry::TestProgresivo, pictures::buttonTest(), 200, 5500);
    addPictureButton(QStringLiteral("Gráficos"), entry::Graficos, pictures::buttonGraficos(), 9770, 1700);
    addPictureButton(QStringLiteral("Mis marcas"), entry::MisMarcas, pictures::buttonMarcas(), 9770, 3600);
    addPictureButton(QStringLiteral("Resumen"), entry::Resumen, pictures::buttonResumen(), 9770, 5500);

    // Filled and placed by the online services (MainWindowOnline).
    banner_ = new QLabel(surface_);
    banner_->setObjectName(QStringLiteral("ImagenBanner"));
    banner_->hide();
}

// The button goes into windowEntries_, so refreshEntries enables it only while its entry has a
// registered opener; until then it stays disabled but keeps its bold black caption.
QToolButton* Principal::addPictureButton(const QString& caption, const QString& entryName, const QString& picture,
                                         double leftTwips, double topTwips) {
    auto* b = new QToolButton(surface_);
    // Spaces are dropped from the object name, e.g. "Test progresivo" gives "BotónTestprogresivo".
    b->setObjectName(QStringLiteral("Botón") + QString(caption).remove(QLatin1Char(' ')));
    b->setText(caption);
    b->setToolTip(caption);
    b->setAccessibleName(caption);
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::StrongFocus);
    b->setIconSize(QSize(tw(960), tw(960)));
    // The buttons wait for the campaign, disabled: their pictures come with the
    // rest of the window's loading (finishLoading).
    buttonPictures_.push_back({b, picture});
    // Bold black captions, also while the buttons wait disabled.
    QFont bold = b->font();
    bold.setBold(true);
    b->setFont(bold);
    QPalette black = b->palette();
    black.setColor(QPalette::ButtonText, Qt::black);
    black.setColor(QPalette::WindowText, Qt::black);
    b->setPalette(black);
    b->setGeometry(twRect(leftTwips, topTwips, 1950, 1500));
    connect(b, &QToolButton::clicked, this, [this, entryName] {
        // A click first clears any update notice shown over the surface, then opens the window
        // registered under the entry name.
        setUpdateNotice(QString());
        app().windows.open(entryName);
    });
    windowEntries_.push_back({b, entryName});
    return b;
}

void Principal::buildToolbar() {
    toolbar_ = new QToolBar(surface_);
    toolbar_->setObjectName(QStringLiteral("Toolbar1"));
    toolbar_->setAccessibleName(QStringLiteral("Barra de herramientas"));
    toolbar_->setMovable(false);
    toolbar_->setIconSize(QSize(24, 24));
    toolbar_->setGeometry(twRect(0, 0, 11910, kToolbarHeight));
    toolbar_->setAutoFillBackground(true);

    // Each tool uses its member handler if it has one, otherwise it opens its entry name; a tool
    // with neither ("Salir") falls through to exitWithSaving.
    struct Tool {
        const char* key;
        const char* tip;
        void (Principal::*handler)();
        QString entryName;
    };
    const Tool tools[] = {
        {"Nuevo", "Nuevo", &Principal::commandNew, {}},
        {"Abrir", "Abrir", &Principal::commandOpen, {}},
        {"NuevaCampaña", "Abrir nueva campaña", &Principal::commandNewCampaign, {}},
        {"Imprimir", "Imprimir semana entrenamiento", nullptr, entry::ImprimirCualquierSemana},
        {"MenúInicio", "Menú configuración", nullptr, entry::Configuracion},
        {"Ayuda", "Ayuda", nullptr, entry::Contenido},
        {"Sugerencia", "Abrir sugerencias", nullptr, entry::Sugerencias},
        {"Salir", "Salir programa", nullptr, {}},
    };
    for (const Tool& t : tools) {
        const QString key = QString::fromUtf8(t.key);
        auto* a = new QAction(QIcon(programPicture(pictures::toolbarIcon(key))), QString::fromUtf8(t.tip), this);
        a->setObjectName(QStringLiteral("Tool") + key);
        a->setToolTip(QString::fromUtf8(t.tip));
        toolbar_->addAction(a);
        QWidget* w = toolbar_->widgetForAction(a);
        w->setObjectName(key);
        w->setAccessibleName(QString::fromUtf8(t.tip));
        if (t.handler) {
            connect(a, &QAction::triggered, this, t.handler);
        } else if (!t.entryName.isEmpty()) {
            const QString name = t.entryName;
            connect(a, &QAction::triggered, this, [name] { app().windows.open(name); });
            // Toolbar actions that open windows are tracked with the picture buttons, so the same
            // availability check enables both.
            windowEntries_.push_back({a, name});
        } else {
            connect(a, &QAction::triggered, this, [this] { exitWithSaving(); });
        }
    }

    // The two expanding spacers centre the campaign selector between the tools and the progress
    // and status fields.
    auto* left = new QWidget(toolbar_);
    left->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    toolbar_->addWidget(left);
    selector_ = new QComboBox(toolbar_);
    selector_->setObjectName(QStringLiteral("ComboCampaña"));
    selector_->setToolTip(QStringLiteral("Abrir campaña"));
    selector_->setAccessibleName(QStringLiteral("Abrir campaña"));
    selector_->setMinimumWidth(tw(2200));
    selector_->setMaximumWidth(tw(3900));
    selector_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The selector is hidden through the action that addWidget returns, and is shown on the first
    // campaign load in timerTick.
    toolbar_->addWidget(selector_)->setVisible(false);
    // activated fires only on a user choice, so refilling the selector in code never calls
    // campaignChosen.
    connect(selector_, &QComboBox::activated, this, &Principal::campaignChosen);
    auto* right = new QWidget(toolbar_);
    right->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    toolbar_->addWidget(right);

    progress_ = new QProgressBar(toolbar_);
    progress_->setObjectName(QStringLiteral("ProgressBar1"));
    progress_->setAccessibleName(QStringLiteral("Progreso"));
    progress_->setFixedWidth(tw(1500));
    progress_->setTextVisible(false);
    toolbar_->addWidget(progress_)->setVisible(false);
    status_ = new QLineEdit(QStringLiteral(" Cargar archivo:"), toolbar_);
    status_->setObjectName(QStringLiteral("TextEstado"));
    status_->setAccessibleName(QStringLiteral("Estado"));
    status_->setReadOnly(true);
    status_->setFocusPolicy(Qt::NoFocus);
    status_->setFixedWidth(tw(1900));
    toolbar_->addWidget(status_);
}

// ------------------------------------------------------------ state shown

void Principal::refreshCaption() { setWindowTitle(mainWindowCaption(app().stores)); }

void Principal::redrawCharts() {
    workChart_->setData(workChartData(app().stores.campaign));
    loadChart_->setData(loadChartData(app().stores.campaign));
}

void Principal::refreshEntries() {
    auto enable = [](QObject* object, bool on) {
        // Entries can be actions or widgets, so qobject_cast picks the matching setEnabled; an
        // entry whose object is gone matches neither branch and is skipped.
        if (auto* a = qobject_cast<QAction*>(object))
            a->setEnabled(on);
        else if (auto* w = qobject_cast<QWidget*>(object))
            w->setEnabled(on);
    };
    for (auto& [object, name] : windowEntries_) enable(object.data(), app().windows.available(name));
    // The window's own commands that show or change the campaign wait for it too.
    for (auto& [object, name] : commandEntries_) enable(object.data(), entryUsable(name, app()));
}

void Principal::fillCampaignSelector() {
    // Signals are blocked while the list is cleared and refilled, so the rebuild triggers nothing.
    const QSignalBlocker block(selector_);
    selector_->clear();
    // A long name is shown shortened, whole in its tooltip, so that the selector
    // keeps its place in the toolbar.
    const QFontMetrics metrics(selector_->font());
    for (const QString& name : campaignSelectorItems(app().stores.athlete)) {
        // Names are elided at 3300 twips, under the selector's 3900-twip maximum width.
        selector_->addItem(metrics.elidedText(name, Qt::ElideRight, tw(3300)));
        const int i = selector_->count() - 1;
        selector_->setItemData(i, name, Qt::ToolTipRole);
        selector_->setItemData(i, name, Qt::AccessibleTextRole);
    }
    const int count = static_cast<int>(app().stores.athlete.campaigns.size());
    const int item = selectorItemForCampaign(count, app().stores.CurrentCampaign);
    // A negative item falls back to the first campaign if any exist: with 3 campaigns it gives 0,
    // with none it gives -1 (nothing selected).
    selector_->setCurrentIndex(item >= 0 ? item : (count > 0 ? 0 : -1));
}

void Principal::setUpdateNotice(const QString& text) {
    notice_->setText(text);
    notice_->setVisible(!text.isEmpty());
    // The notice is raised because its second line overlaps the top of the work chart.
    notice_->raise();
}

void Principal::showBackground() {
    const QPixmap p = pictureAt(app().stores.settings.BackgroundImage);
    background_->setPixmap(p);
    // With no usable picture the label is hidden, not left as an empty area.
    background_->setVisible(!p.isNull());
}

void Principal::place() {
    // Before the window is on a screen it uses the primary screen; with no screen at all it keeps
    // its position.
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect r = screen->availableGeometry();
    // Before the first show the frame geometry can be smaller than the client size, so the larger
    // of the two is used in the placement.
    const QSize frame = frameGeometry().size().expandedTo(size());
    const WindowPlacement p =
        mainWindowPlacement(r.left(), r.top(), r.width(), r.height(), frame.width(), frame.height(), screenDpi());
    move(p.left, p.top);
}

// Widgets inside a QToolBar are shown and hidden through their actions, so this looks up the
// action that holds the widget.
void Principal::setToolWidgetVisible(QWidget* widget, bool visible) {
    for (QAction* a : toolbar_->actions())
        if (toolbar_->widgetForAction(a) == widget) a->setVisible(visible);
}

// A maximum of 0 gives QProgressBar's busy indicator; user input is excluded from event processing
// so the bar paints but no click gets through during the load.
void Principal::showProgress(int maximum) {
    progress_->setRange(0, maximum);
    progress_->setValue(0);
    setToolWidgetVisible(progress_, true);
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void Principal::hideProgress() { setToolWidgetVisible(progress_, false); }

// ------------------------------------------------------------ timers

void Principal::runnerTick() {
    finishLoading();
    // The strip is marked for redraw at every runner step, but timerTick repaints it at most once
    // a second.
    titleRedraw_ = true;
    // The timer stops as soon as the strip reports that the runner has finished.
    if (!strip_->stepRunner()) runnerTimer_->stop();
}

void Principal::timerTick() {
    finishLoading();
    if (titleRedraw_) {
        strip_->update();
        titleRedraw_ = false;
    }
    // Each tick returns early unless a campaign load is pending, which is set elsewhere through
    // app().
    if (!app().PendingCampaignLoad) return;
    online_->campaignLoading(QDate::currentDate());
    showProgress(0);
    status_->setText(QStringLiteral("Cargando archivo:"));
    setToolWidgetVisible(status_, true);
    loadPendingCampaign(app(), dialogs(), QDate::currentDate());
    // The selector becomes visible here, after the first load, and is refilled so it shows the
    // campaign that was just loaded.
    setToolWidgetVisible(selector_, true);
    fillCampaignSelector();
    hideProgress();
    setToolWidgetVisible(status_, false);
    activateWindow();
    redrawCharts();
    refreshEntries();
    // The windows that prepare their data hidden (the week editor and the others)
    // do so once the loaded campaign is on the screen, or before any of them opens.
    app().windows.campaignLoadedLater();
    // The hooks are deferred one turn of the event loop, so the repaints queued above come before
    // them.
    QTimer::singleShot(0, this, [] { app().windows.runDueCampaignHooks(); });
}

// The campaign was cleared and another one loads on the next tick.
void Principal::campaignPending() {
    status_->setText(QStringLiteral("Cargando archivo:"));
    setToolWidgetVisible(status_, true);
    fillCampaignSelector();
    redrawCharts();
    refreshEntries();
}

// If the choice changed nothing, refilling the selector puts it back on the current campaign.
void Principal::campaignChosen(int item) {
    if (selectCampaign(app(), dialogs(), item) == CampaignChange::Changed) {
        // Open windows are told the campaign is closing before the window shows the pending state
        // and waits for the next tick's load.
        app().windows.campaignClosing();
        campaignPending();
    } else {
        fillCampaignSelector();
    }
}

// ------------------------------------------------------------ window events

bool Principal::event(QEvent* e) {
    // The window's first paint is on the screen at the next turn of the event loop.
    if (e->type() == QEvent::Paint && !loadingFinished_ && !finishQueued_) {
        finishQueued_ = true;
        QTimer::singleShot(0, this, &Principal::finishLoading);
    }
    // On each activation the charts, caption and entry states are read again from app().
    if (e->type() == QEvent::WindowActivate) {
        redrawCharts();
        refreshCaption();
        refreshEntries();
    }
    return QMainWindow::event(e);
}

void Principal::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMaximized)) {
        // The maximize is undone one event-loop turn later, and the window is then placed again on
        // its screen.
        QTimer::singleShot(0, this, [this] {
            setWindowState(windowState() & ~Qt::WindowMaximized);
            place();
        });
    }
}

void Principal::closeEvent(QCloseEvent* e) {
    // Only endProgram sets this flag; any other close is refused and sent to exitWithSaving, which
    // may ask questions or be cancelled.
    if (closingByProgram_) {
        e->accept();
        return;
    }
    e->ignore();
    exitWithSaving();
}

void Principal::endProgram() {
    // The flag is set before close() so that closeEvent accepts instead of starting the saving
    // exit again.
    closingByProgram_ = true;
    secondTimer_->stop();
    runnerTimer_->stop();
    app().windows.beforeExit();
    close();
    QCoreApplication::quit();
}

bool Principal::exitWithSaving() {
    app().windows.exitSaving();
    // Left before its loading was done, the window still owes the settings' write.
    if (!loadingFinished_) app().stores.SettingsModified = true;
    // The window is hidden while the saving exit runs and is shown again only if it was visible
    // and the exit was cancelled.
    const bool wasVisible = isVisible();
    hide();
    if (!trondavel::exitWithSaving(app(), dialogs())) {
        if (wasVisible) show();
        return false;
    }
    endProgram();
    return true;
}

bool Principal::exitWithoutSaving() {
    // Same rule as exitWithSaving: an exit before loading finished still marks the settings as
    // modified so they are written.
    if (!loadingFinished_) app().stores.SettingsModified = true;
    if (!trondavel::exitWithoutSaving(app(), dialogs())) return false;
    endProgram();
    return true;
}

}  // namespace trondavel
