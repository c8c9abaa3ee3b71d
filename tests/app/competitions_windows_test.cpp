// The competition windows: the register with its detail dialog, photos, printing
// pop-up and clean-up; the training progress window; the best-marks tables with
// their floating editors and the comparative chart.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QValueAxis>

#include "competitions/best_marks_window.h"
#include "competitions/competitions_window.h"
#include "competitions/detail_dialog.h"
#include "competitions/index_chart.h"
#include "competitions/photo.h"
#include "competitions/race_time.h"
#include "competitions/race_time_box.h"
#include "competitions/training_progress_window.h"
#include "model/timevalue.h"
#include "plan/plan_grid.h"
#include "printing/snapshot_name.h"
#include "shell/app_context.h"
#include "shell/dialog_service.h"
#include "shell/entry_names.h"
#include "shell/window_registrar.h"
#include "storage/files.h"
#include "widget_lookup.h"

using namespace trondavel;

namespace {

using trondavel::test_support::child;

// Fixture for the competition window tests. Each test starts from a reset application whose
// program and data folders both point at a fresh temporary directory. A scripted dialog service
// answers message boxes, questions and file choosers in place of a user, and records what was
// asked.
class CompetitionWindows : public ::testing::Test {
protected:
    void SetUp() override {
        resetApp();
        setDialogs(&service);
        // The temporary folder must exist before any path is built from it, and a failed ASSERT
        // here stops the test before it runs.
        ASSERT_TRUE(folder.isValid());
        Stores& s = app().stores;
        s.ProgramFolder = folder.path() + QLatin1Char('/');
        setFactorySettings(s.settings, s.ProgramFolder);
        s.settings.DataFolder = folder.path() + QLatin1Char('/');
        s.settings.AthleteFileName = QStringLiteral("Atleta.Prg");
        // Every test works on a 2015 campaign, and the register test later reads that campaign's
        // file back from disk.
        ensureCampaign(s, 2015);
    }
    void TearDown() override {
        // Windows scheduled for deletion are destroyed here while the scripted service is still
        // installed, before it is detached and the application reset.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setDialogs(nullptr);
        resetApp();
    }
    // Builds a finished race without the detail dialog. The speed comes from distance and time
    // through CalculaVelocidad, and the progress index from the current athlete, so the grid rows
    // and chart points have values. Difficulty is fixed at 1.
    static Competition race(const char* name, float metres, const char* time, int heartRate) {
        Competition c;
        c.CompetitionName = QString::fromUtf8(name);
        c.DistanceMetres = metres;
        c.TimeText = QString::fromLatin1(time);
        c.AverageHeartRate = static_cast<int16>(heartRate);
        c.Difficulty = 1;
        CalculaVelocidad(c);
        updateProgressIndex(c, app().stores.athlete);
        return c;
    }
    // A dialog counts as active with its parent; wait until it really is.
    static void showActive(QWidget* w) {
        // Activation is awaited because a dialog is active only once the window system says so;
        // focus checks made before that would fail.
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([w] { return QApplication::activeWindow() == w; }));
    }
    // Writes a solid green image of the given size into the temporary folder and returns its path.
    // A failed save is only an EXPECT failure, so the path is still returned.
    QString picture(const char* name, int w, int h, const char* format = "PNG") {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(QColor(0, 128, 0));
        const QString path = folder.filePath(QString::fromLatin1(name));
        EXPECT_TRUE(image.save(path, format));
        return path;
    }
    // This is the live list that the windows show, and tests change it directly to set up each
    // window.
    std::vector<Competition>& races() { return app().stores.campaign.competitions; }
    // Returns the first visible top-level window with the given object name, or nullptr. Hidden
    // windows are skipped so that a closed window is never returned.
    static QWidget* topLevel(const char* name) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QString::fromUtf8(name) && w->isVisible()) return w;
        return nullptr;
    }

    QTemporaryDir folder;
    ScriptedDialogService service;
};

}  // namespace

// ---------------------------------------------------------------- the register

TEST_F(CompetitionWindows, AddingARaceThroughTheDetailDialogFillsItsRowAndTheChart) {
    // Adds the first race by typing into the dialog. Return moves focus from field to field in
    // this order: date, name, place, description, distance, time, heart rate, circuit.
    CompetitionsWindow w(app());
    showActive(&w);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Competiciones"));
    EXPECT_EQ(w.grid()->cellText(0, 14), QStringLiteral("ÍNDICE"));
    // The runner receives the dialog that the window opens, so keys can be sent to it while it is
    // up.
    w.setDetailRunner([](DetailDialog& d) {
        showActive(&d);
        EXPECT_EQ(child<QLabel>(&d, "LabelCompeticion")->text(), QStringLiteral("COMPETITION Nº 1"));
        auto* date = child<QLineEdit>(&d, "TextFecha");
        EXPECT_TRUE(date->hasFocus());
        date->selectAll();
        QTest::keyClicks(date, QStringLiteral("05/03/2015"));
        QTest::keyClick(date, Qt::Key_Return);
        auto* name = child<QLineEdit>(&d, "TextNombre");
        EXPECT_TRUE(name->hasFocus());
        QTest::keyClicks(name, QStringLiteral("10 km de la Villa"));
        QTest::keyClick(name, Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // place
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // description
        auto* distance = child<QLineEdit>(&d, "TextDistancia");
        EXPECT_TRUE(distance->hasFocus());
        QTest::keyClicks(distance, QStringLiteral("10000"));
        QTest::keyClick(distance, Qt::Key_Return);
        auto* time = child<RaceTimeBox>(&d, "TextTiempo");
        EXPECT_TRUE(time->hasFocus());
        // In "0:41:30,00", position 0 is the hours, position 1 the colon and position 2 the tens
        // of minutes.
        EXPECT_EQ(time->selectionStart(), 2);  // from 2500 m the tens of minutes come first
        // Starting at position 2, the digits 4,1 fill the minutes, 3,0 the seconds after the mask
        // skips the colon, and 0,0 the hundredths.
        QTest::keyClicks(time, QStringLiteral("413000"));
        EXPECT_EQ(time->text(), QStringLiteral("0:41:30,00"));
        // The pace per kilometre: 41:30 is 2490 s, and 2490 s over 10 km is 249 s per km, which is
        // 4 min 09 s.
        EXPECT_EQ(child<QLabel>(&d, "LabelVelocidad")->text(), QStringLiteral("04:09"));
        QTest::keyClick(time, Qt::Key_Return);
        auto* rate = child<QLineEdit>(&d, "TextRCMedia");
        EXPECT_TRUE(rate->hasFocus());
        QTest::keyClicks(rate, QStringLiteral("170"));
        QTest::keyClick(rate, Qt::Key_Return);
        EXPECT_EQ(child<QLabel>(&d, "LabelÍndice")->text(), QStringLiteral("75.56"));
        EXPECT_TRUE(child<QLineEdit>(&d, "TextCircuito")->hasFocus());
        QTest::mouseClick(child<QPushButton>(&d, "BotónAceptar"), Qt::LeftButton);
    });
    // The click runs the runner, and the race is stored by the time click returns.
    child<QPushButton>(&w, "Añadir")->click();
    ASSERT_EQ(races().size(), 1u);
    // Row 0 holds the headings, so race number 1 sits in grid row 1.
    EXPECT_EQ(w.grid()->cellText(1, 0), QStringLiteral("1"));
    EXPECT_EQ(w.grid()->cellText(1, 1), QStringLiteral("05/03/2015"));
    EXPECT_EQ(w.grid()->cellText(1, 2), QStringLiteral("10 km de la Villa"));
    EXPECT_EQ(w.grid()->cellText(1, 7), QStringLiteral("0:41:30,00"));
    EXPECT_EQ(w.grid()->cellText(1, 8), QStringLiteral("04:09"));
    EXPECT_EQ(w.grid()->cellText(1, 14), QStringLiteral("75.56"));
    EXPECT_EQ(child<QLineEdit>(&w, "TextNombre")->text(), QStringLiteral("Nº1: 10 km de la Villa"));
    ASSERT_TRUE(w.chart()->point(1).has_value());
    // The chart keeps the unrounded index of 75.558 while the grid shows 75.56. The mean box below
    // shows 75.55 for the same single value, so the mean is cut off rather than rounded.
    EXPECT_NEAR(*w.chart()->point(1), 75.558, 1e-3);
    EXPECT_FALSE(w.chart()->point(2).has_value());
    // The chart has one slot for each register place, filled or not.
    EXPECT_EQ(w.chart()->pointCount(), kRegisterPlaces);
    EXPECT_EQ(w.meanBox()->text(), QStringLiteral("Media de progreso = 75.55"));
    // The activation after the dialog wrote the campaign.
    EXPECT_FALSE(app().stores.CampaignModified);
    QFile file(campaignFilePath(app().stores));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(decodeCampaign(file.readAll(), true).competitions, races());
}

// Checks both the register grid and the progress grid: every trimmed heading, plus an 8-pixel
// margin, must fit within its column width in the grid's own font.
TEST_F(CompetitionWindows, TableHeadingsAreReadInFull) {
    // A heading cut to "PUEST…" does not say which place it is.
    CompetitionsWindow reg(app());
    TrainingProgressWindow runs(app());
    for (PlanGrid* g : {reg.grid(), runs.grid()}) {
        const QFontMetrics metrics(g->font());
        for (int c = 0; c < g->columnCount(); ++c) {
            const QString heading = g->cellText(0, c).trimmed();
            EXPECT_LE(metrics.horizontalAdvance(heading) + 8, g->columnWidth(c)) << heading.toStdString();
        }
    }
}

// Three ways out of a new race. The Cancel button and Esc in the date field both drop it. Closing
// the frame keeps what was typed and leaves no new race pending.
TEST_F(CompetitionWindows, CancelAndEscDropANewRaceAndClosingTheFrameKeepsIt) {
    CompetitionsWindow w(app());
    w.setDetailRunner([](DetailDialog& d) {
        showActive(&d);
        QTest::keyClicks(child<QLineEdit>(&d, "TextNombre"), QStringLiteral("Cancelada"));
        QTest::mouseClick(child<QPushButton>(&d, "BotónCancelar"), Qt::LeftButton);
    });
    w.addCompetition();
    EXPECT_TRUE(races().empty());
    w.setDetailRunner([](DetailDialog& d) {
        showActive(&d);
        QTest::keyClick(child<QLineEdit>(&d, "TextFecha"), Qt::Key_Escape);
    });
    w.addCompetition();
    EXPECT_TRUE(races().empty());
    w.setDetailRunner([](DetailDialog& d) {
        showActive(&d);
        child<QLineEdit>(&d, "TextNombre")->setFocus();
        QTest::keyClicks(child<QLineEdit>(&d, "TextNombre"), QStringLiteral("Cerrada"));
        d.close();
    });
    w.addCompetition();
    ASSERT_EQ(races().size(), 1u);
    EXPECT_EQ(races()[0].CompetitionName, QStringLiteral("Cerrada"));
    EXPECT_FALSE(w.reg().newCompetitionPending());
}

// A refused heart rate of 230 brings up its message, empties the box and keeps focus there.
// Accepting afterwards leaves the stored 165 unchanged, because the refused value was never
// stored.
TEST_F(CompetitionWindows, RefusedHeartRateShowsItsMessageAndEmptiesTheBox) {
    races().push_back(race("Cross", 8000, "0:32:00,00", 165));
    CompetitionsWindow w(app());
    w.setDetailRunner([this](DetailDialog& d) {
        showActive(&d);
        auto* rate = child<QLineEdit>(&d, "TextRCMedia");
        rate->setFocus();
        rate->selectAll();
        QTest::keyClicks(rate, QStringLiteral("230"));
        QTest::keyClick(rate, Qt::Key_Return);
        EXPECT_EQ(service.messages().back().text, heartRateRefusedText());
        EXPECT_EQ(rate->text(), QString());
        EXPECT_TRUE(rate->hasFocus());
        d.accept();
    });
    w.modifyCompetition();
    EXPECT_EQ(races()[0].AverageHeartRate, 165);
}

// Deletion asks first. Cancel keeps all three races, while Ok removes the selected "Dos", so
// "Tres" moves up to row 2 and row 3 goes blank.
TEST_F(CompetitionWindows, DeleteAsksFirstAndExitPrunesEmptyRaces) {
    races().push_back(race("Uno", 5000, "0:20:00,00", 170));
    races().push_back(race("Dos", 10000, "0:42:00,00", 168));
    races().push_back(race("Tres", 21097, "1:32:00,00", 166));
    CompetitionsWindow w(app());
    showActive(&w);
    // Grid row 2 is race 2, since the heading takes row 0.
    w.grid()->selectCell(2, 3);
    EXPECT_EQ(w.reg().current(), 2);
    service.answer(Answer::Cancel);
    w.deleteCompetition();
    EXPECT_EQ(races().size(), 3u);
    service.answer(Answer::Ok);
    w.deleteCompetition();
    ASSERT_EQ(races().size(), 2u);
    EXPECT_EQ(races()[1].CompetitionName, QStringLiteral("Tres"));
    EXPECT_EQ(w.grid()->cellText(2, 2), QStringLiteral("Tres"));
    EXPECT_EQ(w.grid()->cellText(3, 2), QString());
    EXPECT_EQ(service.script.questionTexts(), (std::vector<QString>{removeCompetitionQuestion(), removeCompetitionQuestion()}));
    // Cancel is the default answer, so pressing Enter on the question keeps the race.
    EXPECT_EQ(service.script.calls.back().defaultAnswer, std::optional<Answer>(Answer::Cancel));  // Enter keeps it

    // A default Competition stands for a race that was added and left empty. Leaving through Salir
    // removes it, marks the campaign as changed and hides the window.
    races().push_back(Competition{});  // added and left empty
    w.setDetailRunner([](DetailDialog& d) { d.accept(); });
    QTest::mouseClick(child<QPushButton>(&w, "Salir"), Qt::LeftButton);
    EXPECT_EQ(races().size(), 2u);
    EXPECT_TRUE(app().stores.CampaignModified);
    EXPECT_FALSE(w.isVisible());
}

// The window opens on the last race.
TEST_F(CompetitionWindows, ArrowsMoveTheHighlightAndTheNameLine) {
    races().push_back(race("Uno", 5000, "0:20:00,00", 170));
    races().push_back(race("Dos", 10000, "0:42:00,00", 168));
    CompetitionsWindow w(app());
    showActive(&w);
    auto* name = child<QLineEdit>(&w, "TextNombre");
    EXPECT_EQ(name->text(), QStringLiteral("Nº2: Dos"));
    // Only the RGB part is compared; the alpha byte is masked off to match what cellColour gives.
    const unsigned highlight = w.palette().color(QPalette::Highlight).rgb() & 0xFFFFFF;
    EXPECT_EQ(w.grid()->cellColour(2, 5), highlight);
    QTest::mouseClick(child<QToolButton>(&w, "FlechaTodoI"), Qt::LeftButton);
    EXPECT_EQ(name->text(), QStringLiteral("Nº1: Uno"));
    EXPECT_EQ(w.grid()->cellColour(1, 5), highlight);
    // The row that is left takes the visited colour.
    EXPECT_EQ(w.grid()->cellColour(2, 5), kVisitedRowColour);
    // Starting from race 1, the first click goes to race 2 and the second stays there, because
    // there is no race 3.
    QTest::mouseClick(child<QToolButton>(&w, "FlechaUnoD"), Qt::LeftButton);
    QTest::mouseClick(child<QToolButton>(&w, "FlechaUnoD"), Qt::LeftButton);
    EXPECT_EQ(name->text(), QStringLiteral("Nº2: Dos"));
    // A row below the list takes the highlight but the name line stays.
    w.grid()->setFocus();
    // Down from row 2 moves the highlight to row 3, where there is no race, so the name line still
    // shows race 2.
    QTest::keyClick(w.grid(), Qt::Key_Down);
    EXPECT_EQ(w.reg().highlightedRow(), 3);
    EXPECT_EQ(name->text(), QStringLiteral("Nº2: Dos"));
    EXPECT_EQ(w.grid()->cellColour(3, 1), highlight);
}

// A 2000x300 picture is larger than the frame and is scaled to exactly the frame's size, ignoring
// its proportions. A 40x30 picture is shown at its own size.
TEST_F(CompetitionWindows, PhotosAreShownStretchedOrNotAtAllWhenUnreadable) {
    races().push_back(race("Uno", 5000, "0:20:00,00", 170));
    races().push_back(race("Dos", 10000, "0:42:00,00", 168));
    CompetitionsWindow w(app());
    showActive(&w);
    QLabel* frame = w.photoFrame();
    const QString big = picture("grande.png", 2000, 300);
    service.choose(big);
    w.insertPhoto();
    EXPECT_EQ(races()[1].PhotoPath, big);
    ASSERT_FALSE(frame->pixmap().isNull());
    EXPECT_EQ(frame->pixmap().size(), frame->size());  // stretched to the frame
    EXPECT_EQ(service.calls().back().title, photoDialogTitle());

    const QString small = picture("pequeña.jpg", 40, 30, "JPG");
    // Moving left first makes the second photo belong to the first race.
    QTest::mouseClick(child<QToolButton>(&w, "FlechaUnoI"), Qt::LeftButton);
    service.choose(small);
    w.insertPhoto();
    EXPECT_EQ(frame->pixmap().size(), QSize(40, 30));

    // A damaged file empties the frame instead of keeping the other race's photo.
    const QString broken = folder.filePath(QStringLiteral("rota.jpg"));
    QFile f(broken);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray("\xFF\xD8\xFF\xE0 no es una foto", 20));
    f.close();
    // The second race gets the unreadable file, and moving onto it leaves the frame empty.
    races()[1].PhotoPath = broken;
    QTest::mouseClick(child<QToolButton>(&w, "FlechaUnoD"), Qt::LeftButton);
    EXPECT_TRUE(frame->pixmap().isNull());
    QTest::mouseClick(child<QToolButton>(&w, "FlechaUnoI"), Qt::LeftButton);
    EXPECT_FALSE(frame->pixmap().isNull());
    // nullopt stands for a cancelled file chooser, so the photo path is left as it was.
    service.choose(std::nullopt);  // cancelled: nothing changes
    w.insertPhoto();
    EXPECT_EQ(races()[0].PhotoPath, small);
    w.removePhoto();
    EXPECT_TRUE(frame->pixmap().isNull());
    EXPECT_EQ(races()[0].PhotoPath, QString());
}

// readPhoto gives a null result for a file whose header claims an oversized picture, for a missing
// file and for an empty path.
TEST(Photo, AHeaderClaimingAHugePictureIsNotRead) {
    QTemporaryDir dir;
    // A bitmap header of 60000 x 60000 pixels followed by nothing.
    QByteArray bmp("BM", 2);
    auto le32 = [&](quint32 v) { for (int i = 0; i < 4; ++i) bmp.append(static_cast<char>((v >> (8 * i)) & 0xFF)); };
    auto le16 = [&](quint16 v) { for (int i = 0; i < 2; ++i) bmp.append(static_cast<char>((v >> (8 * i)) & 0xFF)); };
    le32(54);
    le32(0);
    le32(54);
    le32(40);
    // At 60000 x 60000 pixels and 3 bytes each, the header claims 10.8 billion bytes of pixels,
    // while the file ends after its 54 header bytes.
    le32(60000);
    le32(60000);
    le16(1);
    le16(24);
    for (int i = 0; i < 6; ++i) le32(0);
    const QString path = dir.filePath(QStringLiteral("enorme.bmp"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bmp);
    f.close();
    EXPECT_TRUE(readPhoto(path, QSize(345, 259)).isNull());
    EXPECT_TRUE(readPhoto(dir.filePath(QStringLiteral("no.jpg")), QSize(345, 259)).isNull());
    EXPECT_TRUE(readPhoto(QString(), QSize(345, 259)).isNull());
}

// With no openers registered, the list entry and the Help button are disabled even though a race
// exists. The screen entry saves a JPEG snapshot named from its stem and today's date.
TEST_F(CompetitionWindows, ThePrintPopUpSavesTheScreenAndPrintsWhenThePrinterIsThere) {
    races().push_back(race("Uno", 5000, "0:20:00,00", 170));
    {
        CompetitionsWindow w(app());
        QAction* screen = w.printMenu()->findChild<QAction*>(QStringLiteral("ImprimirPantalla"));
        QAction* list = w.printMenu()->findChild<QAction*>(QStringLiteral("ImprimirCompeticiones"));
        ASSERT_TRUE(screen && list);
        EXPECT_EQ(screen->text(), QStringLiteral("Imprimir &pantalla"));
        EXPECT_FALSE(list->isEnabled());
        EXPECT_FALSE(child<QPushButton>(&w, "Ayuda")->isEnabled());
        screen->trigger();
        EXPECT_TRUE(QFile::exists(folder.filePath(snapshotJpegName(snapshot_stem::competiciones(), QDate::currentDate()))));
    }
    int printed = 0, helped = 0;
    // Once the openers are registered, a new window enables the list entry and Help, and each one
    // calls its opener.
    app().windows.registerOpener(entry::ImprimirCompeticiones, [&] { ++printed; });
    app().windows.registerOpener(entry::helpTopic(10), [&] { ++helped; });
    CompetitionsWindow w(app());
    showActive(&w);
    QAction* list = w.printMenu()->findChild<QAction*>(QStringLiteral("ImprimirCompeticiones"));
    ASSERT_TRUE(list->isEnabled());
    list->trigger();
    EXPECT_EQ(printed, 1);
    QTest::mouseClick(child<QPushButton>(&w, "Ayuda"), Qt::LeftButton);
    EXPECT_EQ(helped, 1);
    // With the register empty, the list entry no longer calls its opener.
    races().clear();  // an empty register prints nothing
    list->trigger();
    EXPECT_EQ(printed, 1);
}

TEST_F(CompetitionWindows, ARegisterWithIncompleteRaceKeepsItsChartAndMean) {
    races().push_back(race("Uno", 5000, "0:20:00,00", 170));
    races().push_back(race("Dos", 10000, "0:42:00,00", 168));
    CompetitionsWindow w(app());
    const QString mean = w.meanBox()->text();
    EXPECT_TRUE(mean.startsWith(QStringLiteral("Media de progreso = ")));
    const auto first = w.chart()->point(1);
    // This makes the first race incomplete. The test checks that after refresh the mean text and
    // the first chart point are unchanged.
    races()[0].AverageHeartRate = 0;
    races()[0].ProgressIndex = 1;
    w.refresh();
    EXPECT_EQ(w.meanBox()->text(), mean);
    EXPECT_EQ(w.chart()->point(1), first);
}

// ---------------------------------------------------------------- training progress

TEST_F(CompetitionWindows, TrainingProgressShowsTheMarkedRuns) {
    // A run marked for the progress chart appears as the first row of the table, and its index
    // becomes chart point 1.
    ContinuousRunUnit u;
    u.Position = 281;
    u.Duration = *parseDuration(QStringLiteral("0:41:35"));
    u.Km = 10;
    u.AverageHeartRate = 160;
    u.ProgressChartFlag = 1;
    u.Trimps = 99;
    app().stores.campaign.units.realized.continuous.append(u);
    TrainingProgressWindow w(app());
    showActive(&w);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Progresos en entrenamientos"));
    // 30 places plus the heading row.
    EXPECT_EQ(w.grid()->rowCount(), 31);
    EXPECT_EQ(w.grid()->cellText(1, 1), QStringLiteral("M-2"));
    // 0:41:35 over 10 km is 2495 s, which is 249.5 s per km, shown without padding as 0:4:9.
    EXPECT_EQ(w.grid()->cellText(1, 5), QStringLiteral("0:4:9"));
    EXPECT_EQ(w.grid()->cellText(1, 8), QStringLiteral("89.52"));
    EXPECT_EQ(w.grid()->cellText(2, 0), QString());
    EXPECT_EQ(w.chart()->pointCount(), 30);
    EXPECT_NEAR(*w.chart()->point(1), 89.52, 5e-3);
    // Loading again must not add a second set of axis numbers: there is still one per place, from
    // 1 to 30.
    w.load();  // drawn again: still one number per place
    const QStringList numbers = w.chart()->labels();
    ASSERT_EQ(numbers.size(), 30);
    EXPECT_EQ(numbers.front(), QStringLiteral("1"));
    EXPECT_EQ(numbers.back(), QStringLiteral("30"));
    EXPECT_EQ(w.chart()->valueAxis()->titleText(), QStringLiteral("Índice >> buen estado forma"));
    // Printing saves a bitmap snapshot named from the progress stem and today's date.
    QTest::mouseClick(child<QPushButton>(&w, "Imprimir"), Qt::LeftButton);
    EXPECT_TRUE(QFile::exists(folder.filePath(snapshotBitmapName(snapshot_stem::progresos(), QDate::currentDate()))));
}

// ---------------------------------------------------------------- best marks

TEST_F(CompetitionWindows, TypingAMarkOpensTheEditorOnItsFirstDigitAndEnterStoresIt) {
    // Typing a digit on the mark column opens the floating editor with the digit already placed.
    // On row 10 that digit is the hours.
    BestMarksWindow w(app());
    showActive(&w);
    MarksGrid* g = w.grid(MarksTable::Own);
    RaceTimeBox* editor = w.editor(MarksTable::Own);
    g->setFocus();
    g->goTo(10, kMarkColumn);
    QTest::keyClick(g, Qt::Key_2);
    ASSERT_TRUE(editor->isVisible());
    EXPECT_TRUE(editor->hasFocus());
    EXPECT_EQ(editor->text(), QStringLiteral("2:00:00,00"));  // row 10 starts on the hours
    QTest::keyClicks(editor, QStringLiteral("5930"));
    EXPECT_EQ(editor->text(), QStringLiteral("2:59:30,00"));
    // The athlete is marked as changed while typing, before Return is pressed.
    EXPECT_TRUE(app().stores.AthleteModified);
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(app().stores.athlete.PersonalBest[10].Time, QStringLiteral("2:59:30,00"));
    EXPECT_EQ(g->item(10, 2)->text(), QStringLiteral("2:59:30,00"));
    EXPECT_EQ(g->currentRow(), 10);  // the last mark keeps the current cell
    EXPECT_EQ(g->currentColumn(), kMarkColumn);
    // The own series has its marathon point: 42194 / 10770 s.
    ASSERT_EQ(w.ownSeries()->count(), 1);
    EXPECT_DOUBLE_EQ(w.ownSeries()->at(0).y(), 3.92);
    EXPECT_EQ(w.rankingSeries()->count(), 10);
    EXPECT_EQ(w.ownSeries()->pen().color(), QColor(Qt::black));
    EXPECT_EQ(w.rankingSeries()->pen().color(), QColor(Qt::red));
}

// Where the editor starts depends on the table and the row. Own row 6 starts at position 2 (tens
// of minutes), ranking row 6 at position 3 (minutes) and own row 1 at position 5 (tens of
// seconds).
TEST_F(CompetitionWindows, EditorStartsDependOnTableAndRow) {
    BestMarksWindow w(app());
    showActive(&w);
    for (auto [table, row, selected] : {std::tuple{MarksTable::Own, 6, 2}, std::tuple{MarksTable::Ranking, 6, 3},
                                        std::tuple{MarksTable::Own, 1, 5}}) {
        MarksGrid* g = w.grid(table);
        g->setFocus();
        g->goTo(row, kMarkColumn);
        QTest::keyClick(g, Qt::Key_Space);  // a space opens nothing
        EXPECT_FALSE(w.editor(table)->isVisible());
        // The editor opens with the empty pattern because the mask refuses the letter that opened
        // it.
        QTest::keyClick(g, Qt::Key_A);  // a letter opens the editor; the mask refuses it
        RaceTimeBox* e = w.editor(table);
        ASSERT_TRUE(e->isVisible());
        EXPECT_EQ(e->text(), raceTimePattern());
        EXPECT_EQ(e->selectionStart(), selected) << row;
        QTest::keyClick(e, Qt::Key_Escape);
        EXPECT_FALSE(e->isVisible());
        EXPECT_TRUE(g->hasFocus());
    }
}

// The year column takes free text, starting with the key that opened the editor. Esc stores
// nothing. Return stores the year and moves on to the mark column.
TEST_F(CompetitionWindows, YearsAreFreeTextAndEscAndArrowsLeaveTheEditor) {
    app().stores.athlete.PersonalBest[3] = {QStringLiteral("2010"), QStringLiteral("0:00:55,00")};
    BestMarksWindow w(app());
    showActive(&w);
    MarksGrid* g = w.grid(MarksTable::Own);
    RaceTimeBox* e = w.editor(MarksTable::Own);
    g->setFocus();
    g->goTo(3, kYearColumn);
    QTest::keyClicks(g, QStringLiteral("2"));
    QTest::keyClicks(e, QStringLiteral("014"));
    EXPECT_EQ(e->text(), QStringLiteral("2014"));
    QTest::keyClick(e, Qt::Key_Escape);  // Esc: nothing stored
    EXPECT_EQ(g->item(3, 1)->text(), QStringLiteral("2010"));
    EXPECT_EQ(app().stores.athlete.PersonalBest[3].Year, QStringLiteral("2010"));
    QTest::keyClicks(g, QStringLiteral("2"));
    QTest::keyClicks(e, QStringLiteral("013"));
    QTest::keyClick(e, Qt::Key_Return);  // the year, then on to the mark
    EXPECT_EQ(app().stores.athlete.PersonalBest[3].Year, QStringLiteral("2013"));
    EXPECT_EQ(g->currentColumn(), kMarkColumn);
    // On row 3 the 5 lands on the minutes, giving 0:05:00,00.
    QTest::keyClick(g, Qt::Key_5);
    // Up closes the editor, stores what was typed and moves to row 2.
    QTest::keyClick(e, Qt::Key_Up);  // leaves one row up, keeping what was typed
    EXPECT_FALSE(e->isVisible());
    EXPECT_EQ(g->currentRow(), 2);
    EXPECT_EQ(g->item(3, 2)->text(), QStringLiteral("0:05:00,00"));
    EXPECT_EQ(app().stores.athlete.PersonalBest[3].Time, QStringLiteral("0:05:00,00"));
}

// A text that the mask cannot produce is set directly. Return refuses it with a message, the cell
// shows the empty pattern and the stored reference record keeps its value. The cursor still moves
// on to the year column of the next row.
TEST_F(CompetitionWindows, AnInvalidRankingMarkIsRefusedWithItsMessage) {
    BestMarksWindow w(app());
    showActive(&w);
    MarksGrid* g = w.grid(MarksTable::Ranking);
    RaceTimeBox* e = w.editor(MarksTable::Ranking);
    g->setFocus();
    g->goTo(2, kMarkColumn);
    QTest::keyClick(g, Qt::Key_1);
    e->setTime(QStringLiteral("0:0x"));  // a text the mask cannot make, as if pasted
    QTest::keyClick(e, Qt::Key_Return);
    ASSERT_FALSE(service.messages().empty());
    EXPECT_EQ(service.messages().back().text, QStringLiteral("0:0x no es una fecha válida."));
    EXPECT_EQ(g->item(2, 2)->text(), raceTimePattern());
    EXPECT_EQ(app().stores.settings.ReferenceRecord[2].Time, QStringLiteral("0:00:21,12"));
    EXPECT_EQ(g->currentRow(), 3);
    EXPECT_EQ(g->currentColumn(), kYearColumn);
}

// Open marks and progress windows reload when another athlete and campaign are loaded. A click in
// the marks table copies what it shows back into the athlete.
TEST_F(CompetitionWindows, OpenMarksAndProgressWindowsFollowAnotherAthleteFile) {
    registerAllWindows(app().windows);
    Stores& s = app().stores;
    s.athlete.PersonalBest[8] = {QStringLiteral("2014"), QStringLiteral("0:38:45,00")};
    ContinuousRunUnit run;
    run.Position = 1;
    run.Duration = *parseDuration(QStringLiteral("0:41:35"));
    run.Km = 10;
    run.AverageHeartRate = 160;
    run.ProgressChartFlag = 1;
    s.campaign.units.realized.continuous.append(run);
    ASSERT_TRUE(app().windows.open(entry::MisMarcas));
    ASSERT_TRUE(app().windows.open(entry::Progresos));
    auto* marks = qobject_cast<BestMarksWindow*>(topLevel("FrmMarcas"));
    auto* progress = qobject_cast<TrainingProgressWindow*>(topLevel("FrmCarreras"));
    ASSERT_NE(marks, nullptr);
    ASSERT_NE(progress, nullptr);
    ASSERT_EQ(progress->grid()->cellText(1, 1), QStringLiteral("M-1"));

    // "Nuevo": another athlete file with no marks, and its own campaign.
    s.athlete = Athlete{};
    s.athlete.MaxHeartRate = 190;
    s.athlete.RestHeartRate = 55;
    s.settings.AthleteFileName = QStringLiteral("Otro.Prg");
    s.campaign = Campaign{};
    app().windows.campaignLoaded();
    MarksGrid* g = marks->grid(MarksTable::Own);
    EXPECT_EQ(g->item(8, kYearColumn)->text(), QString());
    EXPECT_EQ(g->item(8, kMarkColumn)->text(), raceTimePattern());
    EXPECT_EQ(progress->grid()->cellText(1, 1), QString());
    // A click in the table copies what it shows: the new athlete's own marks.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(3, kYearColumn)).center());
    EXPECT_EQ(s.athlete.PersonalBest[8].Year, QString());
    EXPECT_EQ(s.athlete.PersonalBest[8].Time, raceTimePattern());

    // An athlete file opened while the window is open shows when the window comes up.
    s.athlete.PersonalBest[2] = {QStringLiteral("2001"), QStringLiteral("0:00:25,00")};
    s.settings.AthleteFileName = QStringLiteral("Tercero.Prg");
    showActive(progress);
    showActive(marks);
    EXPECT_EQ(g->item(2, kMarkColumn)->text(), QStringLiteral("0:00:25,00"));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(3, kYearColumn)).center());
    EXPECT_EQ(s.athlete.PersonalBest[2].Time, QStringLiteral("0:00:25,00"));
    // The registrar's exit step runs before TearDown resets the application.
    app().windows.beforeExit();
}

// ---------------------------------------------------------------- the main window's ways in

TEST_F(CompetitionWindows, TheMainWindowsEntriesOpenTheWindows) {
    // Registration provides the three entries of the main window. Closing the campaign closes the
    // marks and progress windows.
    registerAllWindows(app().windows);
    EXPECT_TRUE(app().windows.has(entry::Competiciones));
    EXPECT_TRUE(app().windows.has(entry::MisMarcas));
    EXPECT_TRUE(app().windows.has(entry::Progresos));
    ASSERT_TRUE(app().windows.open(entry::MisMarcas));
    ASSERT_TRUE(app().windows.open(entry::Progresos));
    QWidget* marksWindow = nullptr;
    QWidget* progressWindow = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QStringLiteral("FrmMarcas") && w->isVisible()) marksWindow = w;
        if (w->objectName() == QStringLiteral("FrmCarreras") && w->isVisible()) progressWindow = w;
    }
    ASSERT_NE(marksWindow, nullptr);
    ASSERT_NE(progressWindow, nullptr);
    app().windows.campaignClosing();  // another campaign: both close
    // Windows scheduled for deletion are destroyed before the visibility check runs.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible() && (w->objectName() == QStringLiteral("FrmMarcas") ||
                                        w->objectName() == QStringLiteral("FrmCarreras")));
    app().windows.beforeExit();
}
