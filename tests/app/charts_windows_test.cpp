// The loads window, the two chart windows and the campaign summary, driven through
// their controls: navigation wraps, range messages, views and choices, and the
// entries that open them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "charts/chart_panel.h"
#include "charts/charts_window.h"
#include "charts/daily_window.h"
#include "charts/loads_window.h"
#include "charts/summary_window.h"
#include "model/plan_index.h"
#include "model/timevalue.h"
#include "plan/plan_grid.h"
#include "printing/help_topics.h"
#include "shell/app_context.h"
#include "shell/dialog_service.h"
#include "shell/entry_names.h"
#include "shell/window_registrar.h"
#include "storage/files.h"

using namespace trondavel;

namespace {

// Converts minutes to the day fraction used for durations; for example, 60 minutes gives 3600 /
// kSecondsPerDay.
double minutes(double m) { return m * 60.0 / kSecondsPerDay; }

// Fixture for the chart windows: a reset application with a 2026 campaign in a temporary program
// folder and a scripted dialog service. The window under test is held by a QPointer and deleted in
// TearDown.
class ChartWindows : public ::testing::Test {
protected:
    void SetUp() override {
        resetApp();
        ASSERT_TRUE(folder_.isValid());
        app().stores.ProgramFolder = folder_.path() + QLatin1Char('/');
        // Called after the program folder is set, so each test starts with a 2026 campaign.
        ensureCampaign(app().stores, 2026);
        setDialogs(&dialogs_);
    }
    void TearDown() override {
        // The QPointer is null if the window has already been destroyed, and deleting a null
        // pointer does nothing.
        delete window_.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setDialogs(nullptr);
        // Reset again so the stores and openers filled by this test do not reach the next one.
        resetApp();
    }
    template <class W>
    W* open() {
        // Each window takes the application context; the QPointer keeps find() and TearDown aimed
        // at the window opened last.
        auto* w = new W(app());
        window_ = w;
        return w;
    }
    template <class T>
    T* find(const char* name) {
        // Looks up the current window's children by object name; a missing child fails the test
        // but still returns nullptr.
        T* w = window_->findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    void click(const char* name) { QTest::mouseClick(find<QAbstractButton>(name), Qt::LeftButton); }
    // setCurrentIndex does not emit activated, so the signal is emitted by hand to run the
    // window's handler as a user's choice would.
    void choose(const char* combo, int item) {
        auto* c = find<QComboBox>(combo);
        c->setCurrentIndex(item);
        emit c->activated(item);
    }
    Campaign& campaign() { return app().stores.campaign; }

    QTemporaryDir folder_;
    ScriptedDialogService dialogs_;
    QPointer<QWidget> window_;
};

// ---------------------------------------------------------------- FormCargas

TEST_F(ChartWindows, LoadsWindowWrapsMesocyclesAndFollowsTheMap) {
    // One programmed continuous run of 65.5 minutes at level 2 is placed in mesocycle 13, while
    // the window opens on mesocycle 1.
    campaign().CurrentMesocycle = 1;
    ContinuousRunUnit run;
    run.Position = static_cast<int16>(planPosition(13, 2, 1, 3));
    run.Duration = minutes(65.5);
    run.Level = 2;
    campaign().units.programmed.continuous.append(run);
    auto* w = open<LoadsWindow>();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Cargas"));
    auto* label = find<QLabel>("LabelMes");
    auto* micro = find<PlanGrid>("GridMicro");
    auto* map = find<PlanGrid>("Grid");
    EXPECT_EQ(label->text(), QStringLiteral("Mesociclo 1"));
    // Mesocycle 1 holds no work, so its level-2 cell reads 0.
    EXPECT_EQ(micro->cellText(2, 3), QStringLiteral("0"));
    EXPECT_EQ(map->cellColour(13, 9), kDayLoadColour);  // "M13", Tuesday of week 2
    EXPECT_EQ(map->cellColour(13, 10), kDayFreeColour);
    EXPECT_EQ(micro->cellText(0, 1), QStringLiteral("CATEGORÍA"));
    EXPECT_EQ(micro->cellText(8, 1), QStringLiteral(" TOTAL"));
    EXPECT_EQ(micro->cellColour(1, 1), 0x0000FFu);
    EXPECT_EQ(micro->cellColour(1, 6), 0xFFC080u);

    // Atrás from mesocycle 1 wraps round to 13, where the 65.5 minutes show rounded to 66;
    // Adelante from 13 wraps back to 1.
    click("Atrás");
    EXPECT_EQ(label->text(), QStringLiteral("Mesociclo 13"));
    EXPECT_EQ(micro->cellText(2, 3), QStringLiteral("66"));
    click("Adelante");
    EXPECT_EQ(label->text(), QStringLiteral("Mesociclo 1"));

    // A row of the map chooses the table's mesocycle.
    map->setCurrentCell(13, 4);
    // Selecting a cell in row 13 of the map switches the table to mesocycle 13, whose total row
    // shows the 66.
    EXPECT_EQ(label->text(), QStringLiteral("Mesociclo 13"));
    EXPECT_EQ(micro->cellText(8, 6), QStringLiteral("66"));
}

TEST_F(ChartWindows, LoadsWindowTypeBoxesAreOneOfSeven) {
    // A realized hill unit: one series of ten repetitions of 01:00 at level 6 in mesocycle 1.
    HillIntervalUnit hill;
    hill.Position = static_cast<int16>(planPosition(1, 1, 1, 1));
    hill.Series = 1;
    hill.Repetitions = 10;
    hill.EffortTimeText = QStringLiteral("01:00");
    hill.Level = 6;
    campaign().units.realized.hills.append(hill);
    open<LoadsWindow>();
    auto* map = find<PlanGrid>("Grid");
    auto* micro = find<PlanGrid>("GridMicro");
    // Continuous and programmed are the choices in force when the window opens.
    EXPECT_TRUE(find<QCheckBox>("ElepciónContinua")->isChecked());
    EXPECT_TRUE(find<QRadioButton>("OptionProgramado")->isChecked());

    // Ticking hills unticks continuous, since only one of the seven type boxes is checked at a
    // time.
    click("ElepciónCuestas");
    EXPECT_FALSE(find<QCheckBox>("ElepciónContinua")->isChecked());
    EXPECT_TRUE(find<QCheckBox>("ElepciónCuestas")->isChecked());
    EXPECT_EQ(map->cellColour(1, 1), kDayFreeColour);  // programmed side: no hills
    // Switching to realized shows the hill day and 10 repetitions in row 6, the unit's level.
    click("OptionRealizado");
    EXPECT_EQ(map->cellColour(1, 1), kDayLoadColour);
    EXPECT_EQ(micro->cellText(6, 2), QStringLiteral("10"));

    // Clearing the checked box keeps both grids; the side then changes nothing.
    click("ElepciónCuestas");
    EXPECT_FALSE(find<QCheckBox>("ElepciónCuestas")->isChecked());
    click("OptionProgramado");
    EXPECT_EQ(map->cellColour(1, 1), kDayLoadColour);
    EXPECT_EQ(micro->cellText(6, 2), QStringLiteral("10"));
}

// ---------------------------------------------------------------- FrmGráfico

TEST_F(ChartWindows, ChartsWindowOpensOnSeasonTrimpsAndRecomputesTheCurrentSession) {
    // A realized 10 km run with 80 TRIMPS in session 1 of week 3 of mesocycle 2, which is also the
    // current session.
    campaign().CurrentMesocycle = 2;
    campaign().CurrentWeek = 3;
    ContinuousRunUnit run;
    run.Position = static_cast<int16>(planPosition(2, 3, 1, 1));
    run.Km = 10.0f;
    run.Trimps = 80;
    campaign().units.realized.continuous.append(run);
    auto* w = open<ChartsWindow>();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Gráficos"));
    // Opening recomputes the current session's TRIMPS from the realized units, giving 80 at
    // sessionIndex(2, 3, 1).
    EXPECT_EQ(campaign().SessionTrimps.realized[sessionIndex(2, 3, 1)], 80);
    EXPECT_TRUE(find<QRadioButton>("FuerzaDia")->isChecked());
    EXPECT_EQ(w->chartPanel()->data().title, QStringLiteral("TRIMPS REALIZADO"));
    EXPECT_EQ(w->chartPanel()->chart()->title(), QStringLiteral("TRIMPS REALIZADO"));
    EXPECT_TRUE(w->chartPanel()->footnote()->text().endsWith(QStringLiteral("Realizado = 80")));
    EXPECT_EQ(find<QLabel>("LabelMensual")->text(), QStringLiteral("Total trabajo mesociclo 2"));
    // The season view hides the arrows. With no macrocycles the macrocycle list is empty, and with
    // no help opener registered the help button is disabled.
    EXPECT_FALSE(find<QToolButton>("Atras")->isVisibleTo(w));
    EXPECT_EQ(find<QComboBox>("Combo1")->currentText(), QStringLiteral(" MES"));
    EXPECT_EQ(find<QComboBox>("ComboMacrociclo")->count(), 0);  // no macrocycles
    EXPECT_FALSE(find<QToolButton>("Ayuda")->isEnabled());    // no help page registered
}

TEST_F(ChartWindows, ChartsWindowArrowsWrapAroundTheSeason) {
    campaign().CurrentMesocycle = 13;
    campaign().CurrentWeek = 4;
    auto* w = open<ChartsWindow>();
    // The weekly view shows the arrows. From week 4 of mesocycle 13, Adelante wraps round to week
    // 1 of mesocycle 1, and Atrás goes back again.
    click("TiempoProgramadoSemana");
    EXPECT_TRUE(find<QToolButton>("Atras")->isVisibleTo(w));
    click("Adelante");
    EXPECT_EQ(w->chartPanel()->data().categoryAxisTitle, QStringLiteral("semana 1- Mesociclo 1"));
    click("Atras");
    EXPECT_EQ(w->chartPanel()->data().categoryAxisTitle, QStringLiteral("semana 4- Mesociclo 13"));
    // In the monthly view, Adelante from mesocycle 13 wraps round to mesocycle 1.
    click("TiempoRealizadoMes");
    click("Adelante");
    EXPECT_EQ(w->chartPanel()->data().categoryAxisTitle, QStringLiteral("Mesociclo 1"));
    EXPECT_EQ(w->chartPanel()->data().title, QStringLiteral("TIEMPO REALIZADO"));
    click("KmSemana");
    EXPECT_FALSE(find<QToolButton>("Adelante")->isVisibleTo(w));
    // The arrows only move the view; the campaign's current mesocycle stays 13.
    EXPECT_EQ(campaign().CurrentMesocycle, 13);
    // The level table's caption names the mesocycle it shows, not the one of the opening.
    EXPECT_EQ(find<QLabel>("LabelMensual")->text(), QStringLiteral("Total trabajo mesociclo 1"));
}

TEST_F(ChartWindows, ChartsWindowRefusesABackwardsRange) {
    // A macrocycle named Base, starting at mesocycle 2 and ending at mesocycle 4.
    campaign().macrocycles.push_back({QStringLiteral("Base"), 2, 4, 3});
    auto* w = open<ChartsWindow>();
    EXPECT_EQ(find<QComboBox>("ComboMacrociclo")->itemText(1), QStringLiteral(" Base"));
    // A range from 5 back to 3 is refused: OptionProg shows one error message and the chart keeps
    // its earlier view.
    choose("Combo1", 5);
    choose("Combo2", 3);
    click("OptionProg");
    ASSERT_EQ(dialogs_.messages().size(), 1u);
    EXPECT_EQ(dialogs_.messages()[0].text, QStringLiteral("No ha entrado correctamente los meses"));
    EXPECT_EQ(dialogs_.messages()[0].icon, MessageIcon::Error);
    EXPECT_EQ(w->chartPanel()->data().title, QStringLiteral("TRIMPS REALIZADO"));  // kept

    // From 5 to 6 is accepted and gives two categories; choosing Base then draws M2 to M4, three
    // categories, with no further message.
    choose("Combo2", 6);
    EXPECT_EQ(w->chartPanel()->data().title, QStringLiteral("TIEMPO PROGRAMADO POR MESES"));
    EXPECT_EQ(w->chartPanel()->data().categories.size(), 2);
    choose("ComboMacrociclo", 1);
    EXPECT_EQ(w->chartPanel()->data().categories.first(), QStringLiteral("M2"));
    EXPECT_EQ(w->chartPanel()->data().categories.size(), 3);
    EXPECT_EQ(dialogs_.messages().size(), 1u);
}

// ---------------------------------------------------------------- FrmGráficoMes

TEST_F(ChartWindows, DailyWindowSwitchesViewsAndControls) {
    campaign().CurrentMesocycle = 4;
    // The campaign view has 728 points, that is 13 × 56 sessions, so index 3 × 56 + 1 falls in
    // mesocycle 4's block, in step with the 150 TRIMPS given to mesocycle 4.
    campaign().SessionTrimps.programmed[3 * 56 + 1] = 150;
    campaign().MesocycleTrimps.programmed[4] = 150;
    auto* w = open<DailyWindow>();
    // Shown, so that isVisible reports the real visibility of the three panels.
    w->show();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Gráfico"));
    auto* chart = find<ChartPanel>("Chart");
    auto* curve = find<ChartPanel>("ChartCargas");
    auto* performance = find<ChartPanel>("ChartRendimiento");
    EXPECT_TRUE(chart->isVisible());
    EXPECT_EQ(chart->data().title, QStringLiteral("TRIMPS PROGRAMADO DEL MES 4"));
    EXPECT_FALSE(find<QLabel>("Label1")->isVisible());

    // The campaign view draws all 728 sessions, covering mesocycles 1 to 13.
    click("OptionCampaña");
    EXPECT_EQ(chart->data().pointCount(), 728);
    EXPECT_TRUE(chart->data().title.endsWith(QStringLiteral("1 - 13")));

    // The load curve replaces the chart; the TRIMPS box is disabled while the campaign option
    // stays enabled.
    click("BotónCargas");
    EXPECT_TRUE(curve->isVisible());
    EXPECT_FALSE(chart->isVisible());
    EXPECT_FALSE(find<QCheckBox>("ElepciónTrimps")->isEnabled());
    EXPECT_TRUE(find<QCheckBox>("OptionCampaña")->isEnabled());
    EXPECT_EQ(curve->data().title, QStringLiteral(" CURVA DE CARGAS Y DESCANSO MES 4"));
    const double before = curve->data().series.at(0).values.at(0);
    // The first curve value scales with the drawing width, curveWidthTwips × 150 / 54600, so
    // widening the window by 150 pixels makes it larger once the resize is processed.
    EXPECT_NEAR(before, w->curveWidthTwips() * 150 / 54600.0, 1e-6);
    w->resize(w->width() + 150, w->height());
    QCoreApplication::processEvents();
    EXPECT_NEAR(curve->data().series.at(0).values.at(0), w->curveWidthTwips() * 150 / 54600.0, 1e-6);
    EXPECT_GT(curve->data().series.at(0).values.at(0), before);

    // The performance view shows three series and disables the campaign option; with nothing
    // realized, the axis maximum is 50.
    click("BotónRendimiento");
    EXPECT_TRUE(performance->isVisible());
    EXPECT_TRUE(find<QLabel>("Label3")->isVisible());
    EXPECT_FALSE(find<QCheckBox>("OptionCampaña")->isEnabled());
    EXPECT_EQ(performance->data().series.size(), 3u);
    click("OptionRealizado");
    EXPECT_EQ(performance->data().axisMaximum, 50);  // nothing realized

    click("BotónGráfico");
    EXPECT_TRUE(chart->isVisible());
    EXPECT_TRUE(find<QCheckBox>("ElepciónKm")->isEnabled());
    // Km unticks TRIMPS, and the realized side chosen earlier is kept, which gives the realized
    // kilometres title.
    click("ElepciónKm");
    EXPECT_FALSE(find<QCheckBox>("ElepciónTrimps")->isChecked());
    EXPECT_EQ(chart->data().title, QStringLiteral("KILÓMETROS REALIZADOS DEL MES 4"));
}

// ---------------------------------------------------------------- FrmResumen

TEST_F(ChartWindows, SummaryWindowTablesFilterAndStoredTime) {
    // Base covers mesocycles 4 to 6. Unit a (60 min, 12 km) lies in mesocycle 1, and its copy b
    // (30 min) in mesocycle 5.
    campaign().macrocycles.push_back({QStringLiteral("Base"), 4, 6, 3});
    ContinuousRunUnit a;
    a.Position = static_cast<int16>(planPosition(1, 1, 1, 1));
    a.Duration = minutes(60);
    a.Level = 1;
    a.Km = 12.0f;
    ContinuousRunUnit b = a;
    b.Position = static_cast<int16>(planPosition(5, 1, 1, 1));
    b.Duration = minutes(30);
    campaign().units.programmed.continuous.append(a);
    campaign().units.programmed.continuous.append(b);
    campaign().WeekTrimps.programmed[1] = 75;
    campaign().MesocycleTrimps.programmed[1] = 75;

    auto* w = open<SummaryWindow>();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Resumen"));
    auto* work = find<PlanGrid>("GridTrabajo");
    auto* trimps = find<PlanGrid>("GridFuerza");
    auto* lines = find<PlanGrid>("FlexAño");
    // Column 2 is mesocycle 1 and column 15 the total, 60 + 30 = 90 in row 8; the same 90 is
    // stored as the athlete's first campaign ProgrammedTime.
    EXPECT_EQ(work->cellText(1, 2), QStringLiteral("60"));
    EXPECT_EQ(work->cellColour(1, 2), 0xFFFF80u);
    EXPECT_EQ(work->cellText(8, 15), QStringLiteral("90"));
    EXPECT_EQ(work->cellText(0, 2), QStringLiteral("MES.1"));
    EXPECT_EQ(trimps->cellText(1, 2), QStringLiteral("75"));
    EXPECT_EQ(trimps->cellText(5, 15), QStringLiteral("75"));  // the campaign's, brought up to date
    EXPECT_EQ(lines->cellText(1, 0), QStringLiteral(" 2026"));
    EXPECT_EQ(lines->cellText(1, 2), QStringLiteral("90"));
    EXPECT_EQ(app().stores.athlete.campaigns[0].ProgrammedTime, 90.0f);
    EXPECT_EQ(find<QLineEdit>("TextLeyenda")->text(), QStringLiteral("TRIMPS REALIZADO"));

    // Filtering to Base leaves only b: mesocycle 1 becomes empty, while mesocycle 5 (column 6) and
    // the total read 30. The stored 90 stays unchanged.
    choose("ComboMacrociclo", 1);
    EXPECT_FALSE(find<QCheckBox>("OptionCampaña")->isChecked());
    EXPECT_EQ(work->cellText(1, 2), QString());
    EXPECT_EQ(work->cellText(1, 6), QStringLiteral("30"));
    EXPECT_EQ(work->cellText(8, 15), QStringLiteral("30"));
    EXPECT_EQ(app().stores.athlete.campaigns[0].ProgrammedTime, 90.0f);

    // Km replaces time, and values show two decimals with the locale's decimal point. Choosing the
    // campaign again puts the macrocycle list back to 0 and brings mesocycle 1 back.
    click("OptionKm");
    EXPECT_FALSE(find<QCheckBox>("OptionTiempo")->isChecked());
    EXPECT_EQ(work->cellText(1, 6), QStringLiteral("12") + QLocale().decimalPoint() + QStringLiteral("00"));
    click("OptionCampaña");
    EXPECT_EQ(find<QComboBox>("ComboMacrociclo")->currentIndex(), 0);
    EXPECT_EQ(work->cellText(1, 2), QStringLiteral("12") + QLocale().decimalPoint() + QStringLiteral("00"));

    // The work button switches the legend to realized kilometres, and the chart's axis maximum is
    // 100.
    click("BotónTrabajo");
    EXPECT_EQ(find<QLineEdit>("TextLeyenda")->text(), QStringLiteral("KILÓMETROS REALIZADOS"));
    EXPECT_EQ(find<ChartPanel>("ChartResumen")->data().axisMaximum, 100);
}

TEST_F(ChartWindows, SummaryStoresNothingWhileAnotherCampaignIsOnItsWay) {
    ContinuousRunUnit a;
    a.Position = static_cast<int16>(planPosition(1, 1, 1, 1));
    a.Duration = minutes(60);
    a.Level = 1;
    campaign().units.realized.continuous.append(a);
    open<SummaryWindow>();
    // "Abrir" reads another athlete: the campaign is cleared and loads on the next tick.
    app().stores.athlete.campaigns[0].RealizedTime = 4321;
    clearCampaign(campaign(), app().stores.athlete);
    app().PendingCampaignLoad = true;
    app().stores.AthleteModified = false;
    // While PendingCampaignLoad is set, switching views writes no totals to the athlete.
    click("OptionRealizado");
    click("OptionKm");
    click("OptionTiempo");
    EXPECT_EQ(app().stores.athlete.campaigns[0].RealizedTime, 4321.0f);
    EXPECT_FALSE(app().stores.AthleteModified);

    app().PendingCampaignLoad = false;  // loaded: the window works again
    // With the flag cleared, recomputing writes a realized time of 0 and marks the athlete
    // modified.
    click("OptionRealizado");
    EXPECT_EQ(app().stores.athlete.campaigns[0].RealizedTime, 0.0f);
    EXPECT_TRUE(app().stores.AthleteModified);
}

TEST_F(ChartWindows, ACampaignReadAfreshClosesTheWindowsOfTheOldOneAndSetsItsTotalsRight) {
    // Every window is registered on a cleared registry, so the entries can be opened by name.
    WindowRegistry& registry = app().windows;
    registry.clear();
    registerAllWindows(registry);
    Stores& s = app().stores;
    s.settings.AthleteFileName = QStringLiteral("Atleta.Prg");
    s.settings.DataFolder = folder_.path() + QLatin1Char('/');
    // The campaign as read from its file; the athlete file still holds the totals it
    // had before the season's edits. (The chart window recomputes the current
    // session's mesocycle when it opens, so the figures lie in others.)
    campaign().CurrentMesocycle = 1;
    campaign().CurrentWeek = 1;
    campaign().MesocycleKm.programmed[5] = 40.0f;
    campaign().MesocycleTrimps.realized[6] = 700;
    // Writes the campaign file that campaignLoaded will read.
    QFile file(campaignFilePath(s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(encodeCampaign(campaign()));
    file.close();
    ASSERT_TRUE(registry.open(entry::Resumen));
    ASSERT_TRUE(registry.open(entry::Graficos));
    // The athlete's totals are overwritten after the windows open, so 40 and 700 can only come
    // back from the campaign file.
    s.athlete.campaigns[0].ProgrammedKm = 0;
    s.athlete.campaigns[0].RealizedTrimps = 0;
    s.AthleteModified = false;

    // campaignLoaded closes the summary and chart windows and takes the totals from the campaign
    // just read.
    registry.campaignLoaded();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget* top : QApplication::topLevelWidgets())
        for (const char* name : {"FrmResumen", "FrmGráfico"})
            EXPECT_FALSE(top->objectName() == QString::fromUtf8(name) && top->isVisible()) << name;
    EXPECT_EQ(s.athlete.campaigns[0].ProgrammedKm, 40.0f);
    EXPECT_EQ(s.athlete.campaigns[0].RealizedTrimps, 700);
    EXPECT_TRUE(s.AthleteModified);  // they reach the file with the next save

    // A campaign whose file is not there (or could not be read) is no measure of them.
    ASSERT_TRUE(QFile::remove(campaignFilePath(s)));
    // With the file gone, the totals stay at 55 and the athlete stays unmodified.
    s.athlete.campaigns[0].ProgrammedKm = 55;
    s.AthleteModified = false;
    registry.campaignLoaded();
    EXPECT_EQ(s.athlete.campaigns[0].ProgrammedKm, 55.0f);
    EXPECT_FALSE(s.AthleteModified);
    registry.beforeExit();
}

// ---------------------------------------------------------------- snapshots and help

TEST_F(ChartWindows, SnapshotsCarryEachWindowsStemAndHelpOpensItsTopic) {
    int helpOpened = -1;
    // Each help opener records its own topic number, so the last value shows which help button was
    // pressed.
    for (int topic : {static_cast<int>(HelpTopic::Graficos), static_cast<int>(HelpTopic::GraficoCargas),
                      static_cast<int>(HelpTopic::Resumen)})
        app().windows.registerOpener(entry::helpTopic(topic), [&helpOpened, topic] { helpOpened = topic; });
    struct Case {
        std::function<QWidget*()> make;
        QString stem;
        int topic;  // -1: the window has no help button
    };
    const std::vector<Case> cases = {
        {[] { return new LoadsWindow(app()); }, QStringLiteral("Cargas"), -1},
        {[] { return new ChartsWindow(app()); }, QStringLiteral("Gráfico"), static_cast<int>(HelpTopic::Graficos)},
        {[] { return new DailyWindow(app()); }, QStringLiteral("Gráfico rendimiento"),
         static_cast<int>(HelpTopic::GraficoCargas)},
        {[] { return new SummaryWindow(app()); }, QStringLiteral("Resumen"), static_cast<int>(HelpTopic::Resumen)},
    };
    // Snapshot names join the stem with today's day, month and year; QString::arg(int) adds no
    // leading zeros.
    const QDate today = QDate::currentDate();
    for (const Case& c : cases) {
        window_ = c.make();
        window_->show();
        // Imprimir saves a JPEG named from the window's stem and today's date in the temporary
        // folder.
        click("Imprimir");
        const QString name = QStringLiteral("%1 %2- %3- %4.jpg").arg(c.stem).arg(today.day()).arg(today.month()).arg(today.year());
        EXPECT_TRUE(QFileInfo::exists(folder_.filePath(name))) << name.toStdString();
        if (c.topic >= 0) {
            click("Ayuda");
            EXPECT_EQ(helpOpened, c.topic) << c.stem.toStdString();
        } else {
            EXPECT_EQ(window_->findChild<QToolButton*>(QStringLiteral("Ayuda")), nullptr);
        }
        // Deleted before the next case, so find() reaches only the newly created window.
        delete window_.data();
    }
    EXPECT_EQ(dialogs_.count(QStringLiteral("message")), 4);  // one "saved" notice each
}

// ---------------------------------------------------------------- the entries

TEST_F(ChartWindows, EntriesOpenOneWindowEach) {
    WindowRegistry& registry = app().windows;
    registry.clear();
    registerAllWindows(registry);
    const std::vector<std::pair<QString, QString>> entries = {
        {entry::CargasIndividuales, QStringLiteral("FormCargas")},
        {entry::Graficos, QStringLiteral("FrmGráfico")},
        {entry::GraficoCargas, QStringLiteral("FrmGráficoMes")},
        {entry::Resumen, QStringLiteral("FrmResumen")},
    };
    for (const auto& [name, window] : entries) {
        ASSERT_TRUE(registry.has(name)) << name.toStdString();
        ASSERT_TRUE(registry.open(name));
        registry.open(name);  // a second time brings the same window forward
        // Counting visible top-level widgets by object name shows that the second open created no
        // duplicate window.
        int found = 0;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == window && top->isVisible()) ++found;
        EXPECT_EQ(found, 1) << window.toStdString();
    }
    // The windows go with the campaign.
    registry.campaignClosing();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget* top : QApplication::topLevelWidgets())
        for (const auto& entryAndWindow : entries) EXPECT_NE(top->objectName(), entryAndWindow.second);
    registry.beforeExit();
}

}  // namespace
