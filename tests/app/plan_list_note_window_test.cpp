// The list view and the week note dialog opened from the week editor.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "plan/list_view_window.h"
#include "plan/note_dialog.h"
#include "plan/plan_grid.h"
#include "plan/type_chooser.h"
#include "plan/unit_editor_link.h"
#include "plan/week_editor.h"
#include "shell/app_context.h"
#include "shell/dialog_service.h"

using namespace trondavel;

namespace {

// Short aliases for the two plan sides. They index per-side arrays such as WeekNote, SelectedRow
// and SelectedColumn throughout these tests.
constexpr PlanSide P = PlanSide::Programmed;
constexpr PlanSide R = PlanSide::Realized;

// Each test starts from a reset app holding a 2026 campaign. A scripted dialog service stands in
// for message boxes. The unit editor opener only records the type code it is asked for, so a test
// can check which editor would open without any dialog appearing.
class PlanCompanions : public ::testing::Test {
protected:
    void SetUp() override {
        resetApp();
        ensureCampaign(app().stores, 2026);
        setDialogs(&dialogs_);
        // The lambda captures this, so TearDown must clear the opener before the fixture goes
        // away.
        setUnitEditorOpener([this](AppContext&, PlanViews*, int code, QWidget*) { opened.push_back(code); });
    }
    void TearDown() override {
        // editor_ is a QPointer, so data() is null once the editor has been destroyed, and
        // deleting null does nothing. Posted deferred deletes are flushed last, so widgets a test
        // scheduled with deleteLater do not outlive the fixture.
        delete editor_.data();
        setUnitEditorOpener({});
        setDialogs(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Follows the user's path. The editor is shown and activated first, and ActiveSide is set
    // before openListView so the list is built for that side. The result is whatever listView()
    // holds, which can be null, so callers that dereference it assert on it first.
    ListViewWindow* openList(PlanSide side) {
        editor_ = new WeekEditor(app());
        editor_->show();
        editor_->activateEditor();
        app().editor.ActiveSide = side;
        editor_->openListView();
        return editor_->listView();
    }
    // Finds a child by objectName. A missing widget records a non-fatal failure carrying the name,
    // and the function still returns null.
    template <class T>
    T* in(QWidget* window, const char* name) {
        T* w = window->findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Scrolling first gives the cell a rect inside the viewport. A cell that is off screen would
    // not map to a clickable point. With twice set, a double click follows the single click at the
    // same point.
    void clickCell(PlanGrid* g, int row, int column, bool twice = false) {
        g->scrollTo(g->model()->index(row, column));
        const QPoint at = g->visualRect(g->model()->index(row, column)).center();
        QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        if (twice) QTest::mouseDClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }

    ScriptedDialogService dialogs_;
    QPointer<WeekEditor> editor_;
    // Type codes handed to the unit editor opener, in call order.
    std::vector<int> opened;
};

// The same position holds text on both sides, but only the realized text may appear. The row count
// follows from one header row plus 7 days of 5 rows each (1 + 35 = 36), matching the day label's
// span of 5. Wednesday therefore starts at row 1 + 2 × 5 = 11. Column 1 stays empty because only
// column 3 of that row carries the slot's text.
TEST_F(PlanCompanions, ListViewShowsOneRowPerSlotOfTheActiveSide) {
    Campaign& c = app().stores.campaign;
    c.slotText(R, planPosition(1, 1, 2, 6)) = QStringLiteral("Continua 8 km");  // Wednesday afternoon, slot 2
    c.slotText(P, planPosition(1, 1, 2, 6)) = QStringLiteral("Intervalos");
    ListViewWindow* list = openList(R);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->objectName(), QStringLiteral("FrmGridLista"));
    EXPECT_TRUE(list->windowFlags() & Qt::FramelessWindowHint);
    PlanGrid* g = in<PlanGrid>(list, "GridLista");
    EXPECT_EQ(g->rowCount(), 36);
    EXPECT_EQ(g->columnCount(), 4);
    EXPECT_EQ(g->cellText(0, 1), QStringLiteral("SESIÓN DE ENTRENAMIENTO (Sesión mañana)"));
    EXPECT_EQ(g->cellText(12, 3), QStringLiteral("Continua 8 km"));
    EXPECT_EQ(g->cellText(12, 1), QString());
    EXPECT_EQ(g->cellText(11, 0), QStringLiteral("MIÉRCOLES"));
    EXPECT_EQ(g->rowSpan(11, 0), 5);
    EXPECT_EQ(g->cellColour(20, 0), 0xFFC080u);
    EXPECT_EQ(g->cellColour(20, 2), 0xFFC080u);
    EXPECT_EQ(g->cellColour(1, 1), 0x8080FFu);
    EXPECT_EQ(in<QLabel>(list, "Label1")->text(), QStringLiteral(" ENTRENAMIENTO REALIZADO"));
    EXPECT_EQ(in<QLabel>(list, "LabelSemana")->text(), QStringLiteral("Semana 1"));
    EXPECT_EQ(in<QLabel>(list, "MesElegido")->text(), QStringLiteral("Semana 1 - Mesociclo 1"));
    EXPECT_EQ(in<QToolButton>(list, "Imprimir")->toolTip(), QStringLiteral("Guarda imagen de pantalla"));
}

// Each newly clicked cell takes the highlight colour 0x8080FF, and the previously clicked one
// keeps 0xFFFF80 as a visited mark. Column 2 is a separator: even a double click there changes no
// colour and opens no chooser.
TEST_F(PlanCompanions, VisitedCellsStayMarkedAndOnlyColumnsOneAndThreeReact) {
    ListViewWindow* list = openList(P);
    PlanGrid* g = in<PlanGrid>(list, "GridLista");
    clickCell(g, 4, 3);
    EXPECT_EQ(g->cellColour(1, 1), 0xFFFF80u);
    EXPECT_EQ(g->cellColour(4, 3), 0x8080FFu);
    clickCell(g, 7, 1);
    EXPECT_EQ(g->cellColour(4, 3), 0xFFFF80u);
    EXPECT_EQ(g->cellColour(7, 1), 0x8080FFu);
    clickCell(g, 9, 2, true);  // the separator column
    EXPECT_EQ(g->cellColour(7, 1), 0x8080FFu);
    EXPECT_FALSE(in<TypeChooser>(list, "Lista")->isVisible());
}

// A filled cell opens its editor directly, with code 3 for the text at row 1, column 1. An empty
// cell shows the list view's own chooser instead of the editor's chooser. That chooser's separator
// line is 38 dashes long, against 27 dashes in the week editor.
TEST_F(PlanCompanions, ListViewOpensSlotsWithItsOwnChooser) {
    app().stores.campaign.slotText(P, planPosition(1, 1, 1, 1)) = QStringLiteral("Farklet 3 x 1");
    ListViewWindow* list = openList(P);
    PlanGrid* g = in<PlanGrid>(list, "GridLista");
    clickCell(g, 1, 1, true);
    EXPECT_EQ(opened, std::vector<int>{3});

    // Sunday starts at list row 1 + 6 × 5 = 31, so row 33 is its third slot. In the editor grid
    // this is row 13, column 3, the same pair checked in SelectedRow, SelectedColumn and
    // ActivePosition below.
    clickCell(g, 33, 1, true);  // Sunday morning, slot 3, empty
    TypeChooser* chooser = in<TypeChooser>(list, "Lista");
    ASSERT_TRUE(chooser->isVisible());
    EXPECT_EQ(chooser->item(5)->text(), QString(38, QLatin1Char('-')));
    EXPECT_EQ(app().editor.SelectedRow[P], 13);
    EXPECT_EQ(app().editor.SelectedColumn[P], 3);
    EXPECT_EQ(app().editor.ActivePosition, planPosition(1, 1, 3, 13));
    // Near the bottom, the chooser's top is capped at the list height minus the chooser height, so
    // the chooser stays inside the window.
    const int top = std::min(g->twipsToPixels(32 * 225), list->height() - chooser->height());
    EXPECT_EQ(chooser->y(), top);
    EXPECT_EQ(chooser->x(), g->twipsToPixels(2750));
    QTest::mouseClick(chooser->viewport(), Qt::LeftButton, Qt::NoModifier,
                      chooser->visualItemRect(chooser->item(7)).center());
    // Clicking item 7 opens code 8: the code is the item index plus one, with the separator row
    // counted. The chooser then hides.
    EXPECT_EQ(opened, (std::vector<int>{3, 8}));
    EXPECT_FALSE(chooser->isVisible());

    // A column 3 cell moves the chooser to a different x, and at row 10 the top is not capped.
    clickCell(g, 10, 3, true);
    EXPECT_EQ(chooser->y(), g->twipsToPixels(11 * 225));
    EXPECT_EQ(chooser->x(), g->twipsToPixels(8600));
}

// Week labels count from the start of the campaign as (mesocycle − 1) × 4 + week. Stepping forward
// from mesocycle 2, week 4 gives mesocycle 3, week 1, which is Semana 9. Stepping back returns to
// Semana 8.
TEST_F(PlanCompanions, ListNavigationMovesThroughTheCampaignAndStopsAtItsEnds) {
    app().stores.campaign.CurrentMesocycle = 2;
    app().stores.campaign.CurrentWeek = 4;
    app().stores.campaign.slotText(P, planPosition(3, 1, 5, 14)) = QStringLiteral("Cuestas");
    ListViewWindow* list = openList(P);
    // Cleared after opening, so the check below sees only the effect of the step.
    app().stores.CampaignModified = false;
    QTest::mouseClick(in<QToolButton>(list, "Adelante"), Qt::LeftButton);
    EXPECT_EQ(in<QLabel>(list, "MesElegido")->text(), QStringLiteral("Semana 1 - Mesociclo 3"));
    EXPECT_EQ(in<QLabel>(list, "LabelSemana")->text(), QStringLiteral("Semana 9"));
    // The text was set at planPosition(3, 1, 5, 14). Sunday begins at row 31, so slot 5 falls on
    // row 35, and the afternoon maps to column 3.
    EXPECT_EQ(in<PlanGrid>(list, "GridLista")->cellText(35, 3), QStringLiteral("Cuestas"));
    EXPECT_TRUE(app().stores.CampaignModified);
    QTest::mouseClick(in<QToolButton>(list, "Atrás"), Qt::LeftButton);
    EXPECT_EQ(in<QLabel>(list, "LabelSemana")->text(), QStringLiteral("Semana 8"));

    // At mesocycle 13, week 4 the count is (13 − 1) × 4 + 4 = 52, the last week, and stepping
    // forward stays there.
    app().stores.campaign.CurrentMesocycle = 13;
    app().stores.campaign.CurrentWeek = 4;
    list->stepWeek(+1);
    EXPECT_EQ(in<QLabel>(list, "LabelSemana")->text(), QStringLiteral("Semana 52"));

    // Closing the view shows its week in the editor.
    QPointer<ListViewWindow> guard(list);
    // Salir destroys the view through a deferred delete, so posted events must be flushed before
    // the guard turns null.
    QTest::mouseClick(in<QToolButton>(list, "Salir"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
    EXPECT_EQ(in<QLabel>(editor_, "SemanaElegida")->text(), QStringLiteral("Semana 52"));
}

// The note goes to WeekNote of the active side and the current week, here realized week 3. The
// stored text uses CRLF line ends, while the editor's label shows plain LF after the "NOTA: "
// prefix.
TEST_F(PlanCompanions, NoteDialogStoresTheNoteOfTheActiveSide) {
    editor_ = new WeekEditor(app());
    editor_->resize(editor_->width(), 1100);  // tall enough to show the notes
    editor_->show();
    editor_->activateEditor();
    app().stores.campaign.CurrentWeek = 3;
    app().editor.ActiveSide = R;
    editor_->openNoteDialog();
    NoteDialog* note = editor_->noteDialog();
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->objectName(), QStringLiteral("FrmNota"));
    EXPECT_FALSE(note->isModal());
    EXPECT_EQ(in<QPushButton>(note, "CommandGrabar")->text(), QStringLiteral("Grabar nota"));
    auto* text = in<QPlainTextEdit>(note, "TextNota");
    text->setPlainText(QStringLiteral("Series en pista\ncon viento"));
    QTest::mouseClick(in<QPushButton>(note, "CommandGrabar"), Qt::LeftButton);
    EXPECT_EQ(app().stores.campaign.WeekNote[R][3], QStringLiteral("Series en pista\r\ncon viento"));
    EXPECT_TRUE(app().stores.CampaignModified);
    EXPECT_EQ(in<QLabel>(editor_, "TextNotaRealizado")->text(), QStringLiteral("NOTA: Series en pista\ncon viento"));
    EXPECT_TRUE(in<QLabel>(editor_, "TextNotaRealizado")->isVisible());

    // Cancelling keeps the note; saving an empty note leaves "NOTA: " alone.
    editor_->openNoteDialog();
    note = editor_->noteDialog();
    EXPECT_EQ(in<QPlainTextEdit>(note, "TextNota")->toPlainText(), QStringLiteral("Series en pista\ncon viento"));
    in<QPlainTextEdit>(note, "TextNota")->clear();
    QTest::mouseClick(in<QPushButton>(note, "CommandCancelar"), Qt::LeftButton);
    EXPECT_EQ(app().stores.campaign.WeekNote[R][3], QStringLiteral("Series en pista\r\ncon viento"));
    // Saving an empty edit stores an empty string and leaves the label with only its prefix. The
    // programmed note of the same week stays untouched throughout.
    editor_->openNoteDialog();
    in<QPlainTextEdit>(editor_->noteDialog(), "TextNota")->clear();
    QTest::mouseClick(in<QPushButton>(editor_->noteDialog(), "CommandGrabar"), Qt::LeftButton);
    EXPECT_EQ(app().stores.campaign.WeekNote[R][3], QString());
    EXPECT_EQ(in<QLabel>(editor_, "TextNotaRealizado")->text(), QStringLiteral("NOTA: "));
    EXPECT_EQ(app().stores.campaign.WeekNote[P][3], QString());
}

// The dialog's title names the week and the active side. It appears both in LabelNota and as the
// window title.
TEST_F(PlanCompanions, TheNoteNamesItsSideAndShowsAtTheEditorsDefaultSize) {
    app().stores.campaign.CurrentMesocycle = 1;
    app().stores.campaign.CurrentWeek = 4;
    app().stores.campaign.WeekNote[P][4] = QStringLiteral("Semana de carga\r\ncon cuestas");
    editor_ = new WeekEditor(app());  // at its designed size
    editor_->show();
    editor_->activateEditor();
    for (PlanSide side : {P, R}) {
        app().editor.ActiveSide = side;
        editor_->openNoteDialog();
        NoteDialog* note = editor_->noteDialog();
        const QString title = side == P ? QStringLiteral("Nota semana 4 – programado") : QStringLiteral("Nota semana 4 – realizado");
        EXPECT_EQ(in<QLabel>(note, "LabelNota")->text(), title);
        EXPECT_TRUE(in<QLabel>(note, "LabelNota")->isVisible());
        EXPECT_EQ(note->windowTitle(), title);
        QTest::mouseClick(in<QPushButton>(note, "CommandCancelar"), Qt::LeftButton);
    }
    // Both notes show, inside the window and clear of the grids.
    auto* programmed = in<QLabel>(editor_, "TextNotaProgramado");
    auto* realized = in<QLabel>(editor_, "TextNotaRealizado");
    for (QLabel* label : {programmed, realized}) {
        EXPECT_TRUE(label->isVisible()) << label->objectName().toStdString();
        EXPECT_GT(label->width(), 0);
        EXPECT_TRUE(editor_->rect().contains(label->geometry())) << label->objectName().toStdString();
        for (const char* grid : {"Grid1", "Grid2"})
            EXPECT_FALSE(label->geometry().intersects(in<PlanGrid>(editor_, grid)->geometry()))
                << label->objectName().toStdString() << " " << grid;
    }
    EXPECT_TRUE(programmed->text().startsWith(QStringLiteral("NOTA: Semana")));
    EXPECT_EQ(programmed->toolTip(), QStringLiteral("NOTA: Semana de carga\ncon cuestas"));
    EXPECT_EQ(realized->text(), QStringLiteral("NOTA: "));
}

}  // namespace
