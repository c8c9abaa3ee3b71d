// The week editor window: texts, cells, highlight, protection, chooser, keys,
// context menu and the unit editor round trip, found by their objectNames.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPointer>
#include <QTabBar>
#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "plan/note_dialog.h"
#include "plan/plan_grid.h"
#include "plan/plan_windows.h"
#include "plan/type_chooser.h"
#include "plan/unit_editor_link.h"
#include "plan/week_chart_view.h"
#include "plan/week_editor.h"
#include "shell/app_context.h"
#include "shell/dialog_service.h"
#include "shell/entry_names.h"
#include "shell/window_registrar.h"

using namespace trondavel;

namespace {

// Short aliases for the two plan sides, used to pick a grid and to index per-side editor state.
constexpr PlanSide P = PlanSide::Programmed;
constexpr PlanSide R = PlanSide::Realized;

// The unit editor opener records each code. When acceptRun is set, it also stores a continuous run
// of 12.5 km and 70 trimps through acceptUnit, as if the user had accepted the editor, so the
// refresh of the grid can be checked.
class WeekEditorWindow : public ::testing::Test {
protected:
    void SetUp() override {
        resetApp();
        ensureCampaign(app().stores, 2026);
        setDialogs(&dialogs_);
        setUnitEditorOpener([this](AppContext& a, PlanViews* views, int code, QWidget*) {
            opened.push_back(code);
            if (acceptRun) {
                ContinuousRunUnit u;
                u.Km = 12.5f;
                u.Trimps = 70;
                // The unit goes into the continuous list of the currently active side, which the
                // preceding click or double click sets.
                acceptUnit(a.stores, a.editor, a.stores.campaign.units[a.editor.ActiveSide].continuous, u,
                           QStringLiteral("Continua 12,50 km"), views);
            }
        });
    }
    void TearDown() override {
        // data() is null if the editor was already destroyed. Deferred deletes are flushed last so
        // no scheduled widget survives the test.
        delete editor_.data();
        setUnitEditorOpener({});
        setDialogs(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    WeekEditor* open() {
        editor_ = new WeekEditor(app());
        editor_->show();
        editor_->activateEditor();
        return editor_;
    }
    template <class T>
    T* find(const char* name) {
        T* w = editor_->findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Grid1 is the programmed grid and Grid2 the realized one.
    PlanGrid* grid(PlanSide side) { return find<PlanGrid>(side == R ? "Grid2" : "Grid1"); }
    QString text(const char* name) { return find<QLabel>(name)->text(); }
    // Looks the action up in the editor's context menu. It returns null when the action is
    // missing, without recording a failure.
    QAction* action(const char* name) { return editor_->contextMenu()->findChild<QAction*>(QString::fromUtf8(name)); }
    QPoint centre(PlanGrid* g, int row, int column) { return g->visualRect(g->model()->index(row, column)).center(); }
    void click(PlanSide side, int row, int column) {
        PlanGrid* g = grid(side);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, centre(g, row, column));
    }
    // The single click comes first, so the current cell and the active side are set before the
    // double click arrives.
    void doubleClick(PlanSide side, int row, int column) {
        click(side, row, column);
        PlanGrid* g = grid(side);
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, centre(g, row, column));
    }
    // Counts cells of both grids that carry 0x8080FF in rows 1 to 14 and columns 1 to 7, leaving
    // out the header row and the label column. Tests expect at most one such cell.
    int highlighted() {
        int n = 0;
        for (PlanSide side : kSides)
            for (int r = 1; r <= 14; ++r)
                for (int c = 1; c <= 7; ++c) n += grid(side)->cellColour(r, c) == 0x8080FFu ? 1 : 0;
        return n;
    }

    ScriptedDialogService dialogs_;
    QPointer<WeekEditor> editor_;
    std::vector<int> opened;
    bool acceptRun = false;
};

// 15 rows are one header plus 7 days of 2 sessions, and each day label spans its two rows. Columns
// 6 and 7 hold totals, coloured 0x00C0C0. On opening, the first cell of the programmed grid
// carries the only highlight.
TEST_F(WeekEditorWindow, GridsAreSetUpByTheFormatString) {
    open();
    for (PlanSide side : kSides) {
        PlanGrid* g = grid(side);
        EXPECT_EQ(g->rowCount(), 15);
        EXPECT_EQ(g->columnCount(), 8);
        EXPECT_EQ(g->cellText(0, 1), QStringLiteral("CARGA PRIMERA"));
        EXPECT_EQ(g->cellText(0, 6), QStringLiteral("TRABAJO "));
        EXPECT_EQ(g->cellText(3, 0), QStringLiteral("Ma"));
        EXPECT_EQ(g->rowSpan(1, 0), 2);  // the two sessions of a day share one label
        EXPECT_EQ(g->rowSpan(13, 0), 2);
        EXPECT_EQ(g->cellColour(5, 3), side == P ? 0xFFC080u : 0xFFC080u);
        EXPECT_EQ(g->cellColour(5, 6), 0x00C0C0u);
        EXPECT_EQ(g->cellColour(5, 7), 0x00C0C0u);
    }
    EXPECT_EQ(grid(P)->cellColour(1, 1), 0x8080FFu);
    EXPECT_EQ(highlighted(), 1);
    EXPECT_EQ(find<QLabel>("TextEntrenamientoProgramado")->text(), QStringLiteral("ENTRENAMIENTO PROGRAMADO"));
    EXPECT_EQ(find<QLabel>("TextEntrenamientoRealizado")->text(), QStringLiteral("ENTRENAMIENTO REALIZADO"));
    EXPECT_EQ(text("TextTemporada"), QStringLiteral("CAMPAÑA 2026"));
    EXPECT_EQ(find<WeekChartView>("ChartTrabajo")->toolTip(), QStringLiteral("Doble Click para ampliar gráficos"));
    EXPECT_FALSE(find<TypeChooser>("Lista1")->isVisible());
    EXPECT_EQ(find<QTabBar>("TabStrip1")->count(), 13);
    EXPECT_EQ(find<QTabBar>("TabStrip2")->tabText(3), QStringLiteral("S-4"));
}

// A tab change before the editor is shown sets CurrentMesocycle to index + 1 (here 3) but does not
// mark the campaign modified. After activation, mesocycle 13, week 4 gives (13 − 1) × 4 + 4 = 52.
TEST_F(WeekEditorWindow, NavigationWritesTheWeekTextsAndMarksTheCampaignOnlyAfterLoading) {
    editor_ = new WeekEditor(app());
    find<QTabBar>("TabStrip1")->setCurrentIndex(2);  // still loading
    EXPECT_FALSE(app().stores.CampaignModified);
    EXPECT_EQ(app().stores.campaign.CurrentMesocycle, 3);
    editor_->show();
    editor_->activateEditor();
    find<QTabBar>("TabStrip1")->setCurrentIndex(12);
    find<QTabBar>("TabStrip2")->setCurrentIndex(3);
    EXPECT_EQ(text("MesElegido"), QStringLiteral("Semana 4- Mesociclo 13"));
    EXPECT_EQ(text("SemanaElegida"), QStringLiteral("Semana 52"));
    EXPECT_EQ(app().stores.campaign.CurrentWeek, 4);
    EXPECT_TRUE(app().stores.CampaignModified);
}

// QLocale::setDefault is process-wide, so the previous default is saved and restored at the end.
// Session km are shown with two decimals and the default locale's separator, and trimps as an
// integer. A session with zero km shows an empty cell.
TEST_F(WeekEditorWindow, SessionTotalsUseTheLocaleSeparatorAndStayEmptyAtZero) {
    Campaign& c = app().stores.campaign;
    c.SessionKm[P][sessionIndex(1, 1, 3)] = 12.5f;
    c.SessionTrimps[P][sessionIndex(1, 1, 3)] = 80;
    c.slotText(P, planPosition(1, 1, 2, 3)) = QStringLiteral("Continua");
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    open();
    EXPECT_EQ(grid(P)->cellText(3, 6), QStringLiteral("12,50"));
    EXPECT_EQ(grid(P)->cellText(3, 7), QStringLiteral("80"));
    EXPECT_EQ(grid(P)->cellText(4, 6), QString());
    EXPECT_EQ(grid(P)->cellText(3, 2), QStringLiteral("Continua"));
    QLocale::setDefault(QLocale::c());
    // Refreshing after the locale change formats the same value again, now with a dot.
    editor_->RefreshProgrammedGrid();
    EXPECT_EQ(grid(P)->cellText(3, 6), QStringLiteral("12.50"));
    QLocale::setDefault(saved);
}

// Only one cell across both grids is highlighted, and clicking a grid also makes its side active.
// Clicking a total cell removes the highlight everywhere, so the count drops to 0. Arrow keys move
// it along: from (2, 2), Right then Down reaches (3, 3).
TEST_F(WeekEditorWindow, OneCellOfBothGridsIsHighlighted) {
    open();
    click(R, 4, 3);
    EXPECT_EQ(grid(R)->cellColour(4, 3), 0x8080FFu);
    EXPECT_EQ(grid(P)->cellColour(1, 1), 0xFFC080u);
    EXPECT_EQ(highlighted(), 1);
    EXPECT_EQ(app().editor.ActiveSide, R);
    EXPECT_EQ(app().editor.SelectedRow[R], 4);
    EXPECT_EQ(app().editor.SelectedColumn[R], 3);

    click(P, 6, 2);
    EXPECT_EQ(highlighted(), 1);
    EXPECT_EQ(grid(P)->cellColour(6, 2), 0x8080FFu);
    EXPECT_EQ(app().editor.ActiveSide, P);

    click(P, 6, 7);  // a total cell is not highlighted
    EXPECT_EQ(highlighted(), 0);
    EXPECT_EQ(grid(P)->cellColour(6, 7), 0x00C0C0u);

    // Arrow keys move the highlight with the current cell.
    click(R, 2, 2);
    QTest::keyClick(grid(R), Qt::Key_Right);
    QTest::keyClick(grid(R), Qt::Key_Down);
    EXPECT_EQ(grid(R)->cellColour(3, 3), 0x8080FFu);
    EXPECT_EQ(highlighted(), 1);
    EXPECT_EQ(app().editor.SelectedRow[R], 3);
}

// Before any click, each grid's tooltip names its side. After a click it names the session of the
// clicked row: row 5 is the morning and row 6 the afternoon.
TEST_F(WeekEditorWindow, TooltipsOfCellsAndOfAnEmptyWeek) {
    open();
    EXPECT_TRUE(grid(P)->toolTip().endsWith(QStringLiteral("entrenamientos programados")));
    EXPECT_TRUE(grid(R)->toolTip().endsWith(QStringLiteral("entrenamientos realizados")));
    click(P, 5, 2);
    EXPECT_EQ(grid(P)->toolTip(), QStringLiteral("Sesión de mañana"));
    click(P, 6, 2);
    EXPECT_EQ(grid(P)->toolTip(), QStringLiteral("Sesión de tarde"));
}

// The protect flag is stored on the athlete, not the campaign, so AthleteModified is set. On the
// protected side neither a double click nor a key opens an editor or the chooser. The other side
// keeps working, and the menu's cell delete still clears the protected slot.
TEST_F(WeekEditorWindow, ProtectionMarksTheAthleteAndBlocksOnlyEditing) {
    app().stores.campaign.slotText(P, planPosition(1, 1, 1, 2)) = QStringLiteral("Cuestas 10");
    open();
    QCheckBox* check1 = find<QCheckBox>("CheckGrid1");
    EXPECT_EQ(check1->text(), QStringLiteral("Proteger programa entrenamiento"));
    EXPECT_EQ(find<QCheckBox>("CheckGrid2")->text(), QStringLiteral("Proteger entrenamiento realizado"));
    QTest::mouseClick(check1, Qt::LeftButton);
    EXPECT_EQ(app().stores.athlete.ProtectProgrammed, 1);
    EXPECT_TRUE(app().stores.AthleteModified);

    doubleClick(P, 2, 1);
    QTest::keyClick(grid(P), Qt::Key_A);
    EXPECT_TRUE(opened.empty());
    doubleClick(P, 3, 1);
    EXPECT_FALSE(find<TypeChooser>("Lista1")->isVisible());
    // The realized grid still opens, and the menu still deletes on the protected side.
    doubleClick(R, 3, 1);
    EXPECT_TRUE(find<TypeChooser>("Lista2")->isVisible());
    click(P, 2, 1);
    editor_->showContextMenu(P, QPoint(10, 10));
    action("MenúBorrarCelda")->trigger();
    EXPECT_TRUE(app().stores.campaign.slotText(P, planPosition(1, 1, 1, 2)).isEmpty());
    editor_->contextMenu()->hide();
}

// The chooser has 8 items. Clicking the separator at item 5 opens nothing and keeps the chooser
// visible. Item 6 opens code 7, records it as ActiveTypeCode and hides the chooser. The x check
// allows 2 pixels for rounding twips to pixels.
TEST_F(WeekEditorWindow, EmptyCellShowsTheChooserUnderItsColumn) {
    app().stores.campaign.CurrentWeek = 2;
    open();
    doubleClick(P, 5, 3);
    TypeChooser* list = find<TypeChooser>("Lista1");
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(app().editor.ActivePosition, 103);
    ASSERT_EQ(list->count(), 8);
    EXPECT_EQ(list->item(5)->text(), QString(27, QLatin1Char('-')));
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("CONTINUA"));
    PlanGrid* g = grid(P);
    const int left = g->x() + g->twipsToPixels(400 + (g->columnWidthTwips(1) - 1) * 2);
    EXPECT_NEAR(list->x(), left, 2);
    EXPECT_GT(list->y(), g->y());

    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(5)).center());
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(list->isVisible());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(6)).center());
    EXPECT_EQ(opened, std::vector<int>{7});
    EXPECT_EQ(app().editor.ActiveTypeCode, 7);
    EXPECT_FALSE(list->isVisible());
}

// Any key on a filled cell opens the editor matching its text, here code 2, and sets
// OpenedFromWeekGrid. A double click on a total column opens neither an editor nor the chooser.
TEST_F(WeekEditorWindow, KeysOnFilledCellsOpenTheirEditorAndTotalsOpenNothing) {
    app().stores.campaign.slotText(R, planPosition(1, 1, 4, 9)) = QStringLiteral("Intervalos 5 ( 400 m.");
    open();
    click(R, 9, 4);
    QTest::keyClick(grid(R), Qt::Key_X);
    EXPECT_EQ(opened, std::vector<int>{2});
    EXPECT_EQ(app().editor.ActivePosition, planPosition(1, 1, 4, 9));
    EXPECT_TRUE(app().editor.OpenedFromWeekGrid);
    doubleClick(R, 9, 6);
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_FALSE(find<TypeChooser>("Lista2")->isVisible());
}

// Item 0 opens code 1, and the opener accepts a run. The slot text, both totals and the modified
// flag are checked right after the click, so the grid is refreshed as the opener returns. The cell
// tooltip is then empty.
TEST_F(WeekEditorWindow, AnAcceptedUnitShowsAtOnceWithItsTotals) {
    acceptRun = true;
    open();
    doubleClick(R, 7, 2);
    TypeChooser* list = find<TypeChooser>("Lista2");
    ASSERT_TRUE(list->isVisible());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(0)).center());
    EXPECT_EQ(grid(R)->cellText(7, 2), QStringLiteral("Continua 12,50 km"));
    EXPECT_EQ(grid(R)->cellText(7, 6), QStringLiteral("12.50"));
    EXPECT_EQ(grid(R)->cellText(7, 7), QStringLiteral("70"));
    EXPECT_TRUE(grid(R)->toolTip().isEmpty());
    EXPECT_TRUE(app().stores.CampaignModified);
}

// The slot has text and a hill unit of 45 trimps at the same position. All paste actions start
// disabled. Copying a cell enables only Pasar celda (MenúPegarCelda) and writes the source into
// MesElegido.
TEST_F(WeekEditorWindow, ContextMenuCopiesPastesOnceAndConfirms) {
    app().stores.campaign.slotText(P, planPosition(1, 1, 2, 4)) = QStringLiteral("Cuestas");
    HillIntervalUnit hill;
    hill.Position = static_cast<int16>(planPosition(1, 1, 2, 4));
    hill.Trimps = 45;
    app().stores.campaign.units[P].hills.append(hill);
    open();
    QMenu* menu = editor_->contextMenu();
    EXPECT_EQ(menu->objectName(), QStringLiteral("Menú"));
    EXPECT_FALSE(action("MenúPegarCelda")->isEnabled());
    EXPECT_FALSE(action("MenúPegarSesión")->isEnabled());
    EXPECT_FALSE(action("MenúPegarSemana")->isEnabled());
    EXPECT_EQ(action("MenúCopiarSesión")->text(), QStringLiteral("Copiar Sesión"));

    click(P, 4, 2);
    editor_->showContextMenu(P, QPoint(5, 5));
    action("MenúCopiarCelda")->trigger();
    EXPECT_EQ(text("MesElegido"), QStringLiteral("Copiado Ma 2 programado"));
    EXPECT_TRUE(action("MenúPegarCelda")->isEnabled());
    EXPECT_FALSE(action("MenúPegarSemana")->isEnabled());

    // Pasting onto the realized grid copies the text and the unit's trimps into the totals and the
    // strength chart. The paste works once: afterwards the action is disabled and the week label
    // returns.
    click(R, 1, 1);
    action("MenúPegarCelda")->trigger();
    EXPECT_EQ(grid(R)->cellText(1, 1), QStringLiteral("Cuestas"));
    EXPECT_EQ(grid(R)->cellText(1, 7), QStringLiteral("45"));
    EXPECT_FALSE(action("MenúPegarCelda")->isEnabled());
    EXPECT_EQ(text("MesElegido"), QStringLiteral("Semana 1- Mesociclo 1"));
    EXPECT_EQ(find<WeekChartView>("ChartFuerza")->value(1, R), 45);

    // The menu shows only over a load column.
    menu->hide();
    click(R, 1, 6);
    editor_->showContextMenu(R, QPoint(5, 5));
    EXPECT_FALSE(menu->isVisible());
    menu->hide();
}

// The dialog service answers Cancel first, which keeps the week, and Ok the second time, which
// empties it. Cancel is also the default answer of the question.
TEST_F(WeekEditorWindow, DeletingTheWeekAsksFirst) {
    app().stores.campaign.slotText(R, planPosition(1, 1, 1, 1)) = QStringLiteral("Cuestas");
    open();
    click(R, 1, 1);
    dialogs_.answer(Answer::Cancel);
    action("MenúBorrarSemana")->trigger();
    EXPECT_EQ(grid(R)->cellText(1, 1), QStringLiteral("Cuestas"));
    ASSERT_EQ(dialogs_.calls().size(), 1u);
    EXPECT_EQ(dialogs_.calls()[0].text,
              QStringLiteral("Esta intentando borrar la semana completa de trabajo realizado ¿Esta seguro?"));
    EXPECT_EQ(dialogs_.calls()[0].title, QStringLiteral("¡Aviso de Trondavel!"));
    EXPECT_EQ(dialogs_.calls()[0].defaultAnswer, std::optional<Answer>(Answer::Cancel));  // Enter keeps the week
    dialogs_.answer(Answer::Ok);
    action("MenúBorrarSemana")->trigger();
    EXPECT_EQ(grid(R)->cellText(1, 1), QString());
}

// Releasing Esc without a matching press on the grid is ignored. A press followed by a release
// hides the editor.
TEST_F(WeekEditorWindow, AnEscReleasedWithoutItsPressKeepsTheEditor) {
    // The Esc that closes a dialog above the editor is pressed there and released here.
    open();
    click(P, 3, 3);
    QTest::keyRelease(grid(P), Qt::Key_Escape);
    EXPECT_TRUE(editor_->isVisible());
    QTest::keyPress(grid(P), Qt::Key_Escape);
    EXPECT_TRUE(editor_->isVisible());  // the editor goes on release
    QTest::keyRelease(grid(P), Qt::Key_Escape);
    EXPECT_FALSE(editor_->isVisible());
}

// Escape and Salir only hide the editor. The instance, the selected cell, app().planViews and a
// pending week copy all survive. close() destroys it through a deferred delete, which clears
// app().planViews, and the next open starts at cell (1, 1) with nothing to paste.
TEST_F(WeekEditorWindow, LeavingHidesAndClosingFromTheFrameDestroys) {
    open();
    click(P, 3, 3);
    QTest::keyClick(grid(P), Qt::Key_Escape);
    EXPECT_FALSE(editor_->isVisible());
    ASSERT_FALSE(editor_.isNull());
    editor_->show();
    QTest::mouseClick(find<QToolButton>("Salir"), Qt::LeftButton);
    EXPECT_FALSE(editor_->isVisible());
    EXPECT_EQ(app().editor.SelectedRow[P], 3);  // kept between visits
    EXPECT_EQ(app().planViews, editor_.data());
    editor_->show();
    editor_->showContextMenu(P, QPoint(5, 5));
    action("MenúCopiarSemana")->trigger();
    EXPECT_TRUE(action("MenúPegarSemana")->isEnabled());  // a pending copy survives hiding
    editor_->contextMenu()->hide();
    editor_->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(editor_.isNull());
    EXPECT_EQ(app().planViews, nullptr);

    // The next opening starts afresh: first cell, no pending copy.
    open();
    EXPECT_FALSE(action("MenúPegarSemana")->isEnabled());
    EXPECT_EQ(app().editor.SelectedRow[P], 1);
    EXPECT_EQ(app().editor.SelectedColumn[P], 1);
    EXPECT_EQ(grid(P)->cellColour(1, 1), 0x8080FFu);
    EXPECT_EQ(grid(P)->cellColour(3, 3), 0xFFC080u);
}

// Each tooltip doubles as the button's accessible name. Buttons whose entry has no registered
// opener start disabled, and a registration only takes effect at the next activateEditor.
TEST_F(WeekEditorWindow, ButtonsCarryTheirTooltipsAndThoseWithoutWindowsAreDisabled) {
    open();
    const std::pair<const char*, const char*> buttons[] = {
        {"Cargas", "Cargas por intensidad"},       {"GráficoGrande", "Ver Gráficos de cargas y rendimiento"},
        {"BotónAbrirLista", "Ver entrenamiento semanal"}, {"Nota", "Insertar nota semanal"},
        {"Imprimir", "Imprimir semana"},           {"BotónSugerencia", "Sugerencia"},
        {"Ayuda", "Ayuda"},                        {"Salir", "Salir"}};
    for (auto [name, tip] : buttons) {
        QToolButton* b = find<QToolButton>(name);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->toolTip(), QString::fromUtf8(tip));
        EXPECT_EQ(b->accessibleName(), QString::fromUtf8(tip));
    }
    EXPECT_FALSE(find<QToolButton>("Cargas")->isEnabled());
    EXPECT_FALSE(find<QToolButton>("Imprimir")->isEnabled());
    EXPECT_FALSE(find<QToolButton>("Ayuda")->isEnabled());
    EXPECT_TRUE(find<QToolButton>("BotónAbrirLista")->isEnabled());
    EXPECT_TRUE(find<QToolButton>("Nota")->isEnabled());
    // A window that registers itself enables its button on the next activation.
    app().windows.registerOpener(entry::CargasIndividuales, [] {});
    editor_->activateEditor();
    EXPECT_TRUE(find<QToolButton>("Cargas")->isEnabled());
}

// The charts show the values of the current mesocycle's weeks. A km maximum of 61 gives an axis of
// 80 in 5 divisions, and trimps of 500 give an axis of 1000.
TEST_F(WeekEditorWindow, WeekChartsFollowTheCurrentMesocycle) {
    Campaign& c = app().stores.campaign;
    c.WeekKm[P][1] = 25;
    c.WeekKm[R][2] = 61;
    c.WeekTrimps[P][3] = 500;
    open();
    auto* km = find<WeekChartView>("ChartTrabajo");
    EXPECT_EQ(km->axisMaximum(), 80);
    EXPECT_EQ(km->divisions(), 5);
    EXPECT_EQ(km->value(2, R), 61);
    EXPECT_EQ(find<WeekChartView>("ChartFuerza")->axisMaximum(), 1000);
    EXPECT_EQ(find<QLabel>("TextProgramado")->text(), QStringLiteral("TRABAJO PROGRAMADO Y REALIZADO"));
}

// The single-shot timer fires inside the real editor's modal loop, records the dialog's objectName
// and rejects it. Cancelling keeps ActiveTypeCode at 1 but adds no unit, leaves the cell empty and
// the campaign unmodified, and hides the chooser.
TEST_F(WeekEditorWindow, ChoosingATypeOpensTheRealEditorAndCancellingLeavesTheSlotEmpty) {
    registerAllWindows(app().windows);  // installs the unit editors
    open();
    doubleClick(P, 5, 3);
    TypeChooser* list = find<TypeChooser>("Lista1");
    ASSERT_TRUE(list->isVisible());
    QString seen;
    QTimer::singleShot(0, [&] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            seen = dialog->objectName();
            static_cast<QDialog*>(dialog)->reject();
        }
    });
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(0)).center());
    EXPECT_EQ(seen, QStringLiteral("FrmContinua"));
    EXPECT_EQ(app().editor.ActiveTypeCode, 1);
    EXPECT_TRUE(grid(P)->cellText(5, 3).isEmpty());
    EXPECT_EQ(app().stores.campaign.units[P].continuous.count(), 0);
    EXPECT_FALSE(app().stores.CampaignModified);
    EXPECT_FALSE(list->isVisible());
}

// campaignLoaded builds no editor. The first open builds and shows it, with the mesocycle tab at
// index 5 − 1 = 4. beforeExit removes it again.
TEST_F(WeekEditorWindow, RegistersWithTheMainWindowEntries) {
    registerAllWindows(app().windows);
    EXPECT_TRUE(app().windows.has(entry::Entrenamientos));
    EXPECT_TRUE(app().windows.has(entry::Macrociclos));
    // Nothing is built for a campaign that is only loaded: the editor comes with its
    // first opening, on the campaign in memory.
    app().stores.campaign.CurrentMesocycle = 5;
    app().windows.campaignLoaded();
    EXPECT_EQ(weekEditor(), nullptr);
    EXPECT_TRUE(app().windows.open(entry::Entrenamientos));
    ASSERT_NE(weekEditor(), nullptr);
    EXPECT_TRUE(weekEditor()->isVisible());
    EXPECT_EQ(weekEditor()->findChild<QTabBar*>(QStringLiteral("TabStrip1"))->currentIndex(), 4);
    app().windows.beforeExit();
    EXPECT_EQ(weekEditor(), nullptr);
}

// campaignClosing hides the editor and its note dialog, and the posted deletes are flushed before
// checking. The editor instance itself is kept: the next campaignLoaded reuses it and leaves it
// hidden until the user opens it.
TEST_F(WeekEditorWindow, AnotherCampaignClosesTheEditorWithItsNote) {
    // Switching or deleting the campaign clears it before the other one loads: the
    // editor must not stay open on the campaign that goes away.
    registerAllWindows(app().windows);
    app().windows.campaignLoaded();
    ASSERT_TRUE(app().windows.open(entry::Entrenamientos));
    WeekEditor* editor = weekEditor();
    editor->openNoteDialog();
    QPointer<NoteDialog> note = editor->noteDialog();
    ASSERT_TRUE(note && note->isVisible());
    app().windows.campaignClosing();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_TRUE(note.isNull() || !note->isVisible());
    // The next campaign is shown when the user opens the editor again.
    app().windows.campaignLoaded();
    EXPECT_EQ(weekEditor(), editor);
    EXPECT_FALSE(editor->isVisible());
    app().windows.beforeExit();
}

}  // namespace
