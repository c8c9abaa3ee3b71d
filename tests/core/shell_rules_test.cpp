// Main window rules: caption, campaign selector order, chart bounds and data,
// twips and placement.
#include <gtest/gtest.h>

#include "shell/main_window_rules.h"

using namespace trondavel;

TEST(MainWindowCaption, NamesFileAndAthleteWithTheirSpaces) {
    Stores s;
    s.settings.AthleteFileName = QStringLiteral("Juan.Prg");
    s.athlete.FirstName = QStringLiteral("Juan");
    s.athlete.Surnames = QStringLiteral("Pérez Gil");
    EXPECT_EQ(mainWindowCaption(s), QStringLiteral("    Fichero:  Juan      Nombre:   Juan Pérez Gil"));
    s.athlete.FirstName.clear();
    s.athlete.Surnames.clear();
    EXPECT_EQ(mainWindowCaption(s), QStringLiteral("    Fichero:  Juan      Nombre:    "));
}

TEST(CampaignSelector, NewestFirstAndItemsMapBack) {
    Athlete a;
    for (const char* n : {"2014", "2015", "2016"}) a.campaigns.push_back({QString::fromLatin1(n)});
    EXPECT_EQ(campaignSelectorItems(a), (QStringList{QStringLiteral("2016"), QStringLiteral("2015"), QStringLiteral("2014")}));
    EXPECT_EQ(campaignForSelectorItem(3, 0), 3);
    EXPECT_EQ(campaignForSelectorItem(3, 2), 1);
    EXPECT_EQ(campaignForSelectorItem(3, 3), 0);
    EXPECT_EQ(campaignForSelectorItem(3, -1), 0);
    EXPECT_EQ(selectorItemForCampaign(3, 1), 2);
    EXPECT_EQ(selectorItemForCampaign(3, 0), -1);
    EXPECT_TRUE(campaignSelectorItems(Athlete{}).isEmpty());
}

TEST(ChartBounds, WorkChartStepsAtTheirEdges) {
    const std::pair<double, double> cases[] = {{0, 50},     {49.99, 50},  {50, 100},  {99.9, 100},   {100, 200},
                                               {299, 300},  {300, 400},   {499, 500}, {500, 600},    {600, 800},
                                               {799, 800},  {800, 1000},  {999, 1000}, {1000, 1500}, {5000, 1500}};
    for (auto [m, bound] : cases) EXPECT_EQ(workChartBound(m), bound) << "m = " << m;
}

TEST(ChartBounds, LoadChartStepsAtTheirEdges) {
    const std::pair<double, double> cases[] = {{0, 200},      {199, 200},     {200, 500},     {500, 1000},
                                               {1999, 2000},  {2000, 3000},   {4999, 5000},   {6000, 8000},
                                               {7999, 8000},  {8000, 10000},  {9999, 10000},  {10000, 15000},
                                               {12000, 15000}, {32767, 15000}};
    for (auto [m, bound] : cases) EXPECT_EQ(loadChartBound(m), bound) << "m = " << m;
}

TEST(ChartData, TakesBothSidesOfEveryMesocycleAndTheLargestForTheBound) {
    Campaign c;
    c.MesocycleKm.programmed[1] = 12.5f;
    c.MesocycleKm.realized[13] = 250.0f;
    c.MesocycleTrimps.programmed[7] = 1999;
    c.MesocycleTrimps.realized[7] = 2000;
    const MesocycleChartData work = workChartData(c);
    EXPECT_DOUBLE_EQ(work.programmed[0], 12.5);
    EXPECT_DOUBLE_EQ(work.realized[12], 250.0);
    EXPECT_EQ(work.bound, 300);
    const MesocycleChartData load = loadChartData(c);
    EXPECT_EQ(load.programmed[6], 1999);
    EXPECT_EQ(load.bound, 3000);
    EXPECT_EQ(workChartData(Campaign{}).bound, 50);
}

TEST(Twips, FifteenPerPixelAtNinetySixDotsScaledByTheScreen) {
    EXPECT_EQ(twipsToPixels(11910), 794);
    EXPECT_EQ(twipsToPixels(8310), 554);
    EXPECT_EQ(twipsToPixels(15), 1);
    EXPECT_EQ(twipsToPixels(1000, 144), 100);
    EXPECT_DOUBLE_EQ(pixelsToTwips(800), 12000.0);
}

TEST(Placement, NarrowScreenAtTopWideScreenCentred) {
    // 800 pixels at 96 dpi are exactly 12000 twips: top edge.
    WindowPlacement p = mainWindowPlacement(0, 0, 800, 600, 794, 554);
    EXPECT_EQ(p.left, 3);
    EXPECT_EQ(p.top, 0);
    p = mainWindowPlacement(0, 0, 1920, 1080, 794, 554);
    EXPECT_EQ(p.left, 563);
    EXPECT_EQ(p.top, 263);
    p = mainWindowPlacement(100, 50, 1024, 768, 794, 554);
    EXPECT_EQ(p.left, 215);
    EXPECT_EQ(p.top, 157);
}

TEST(CampaignEntries, OnlyAthleteSettingsHelpAndFileEntriesGoWithoutTheCampaign) {
    struct Case {
        const char* entry;
        bool needsCampaign;
    } cases[] = {
        // Windows and commands that show or change the open campaign.
        {"MenúEntrenamientos", true}, {"MenúCompeticiones", true}, {"MenúTestProgresivo", true},
        {"MenúGráficos", true}, {"MenúResumen", true}, {"MenúProgresos", true},
        {"MenúCargasIndividuales", true}, {"MenúNotasEntrenamiento", true}, {"MenúGráficoCargas", true},
        {"MenúMacrociclos", true}, {"MenúRitmos", true},  // the paces show the campaign's last test
        {"MenúImprimirProgramadoSemana", true}, {"MenúImprimirCualquierSemana", true},
        {"ImprimirSemanaEditor", true}, {"ImprimirCompeticiones", true},
        {"MenúImportarProgramados", true}, {"MenúExportarRealizados", true},
        {"MenúArchivoGuardarComo", true}, {"MenúBorrarCampaña", true}, {"MenúNombreCampaña", true},
        // A window nobody has listed yet waits for the campaign too.
        {"MenúVentanaNueva", true}, {"AyudaTema", true}, {"AyudaTemaX", true},
        // The athlete, the settings, help and the files themselves.
        {"MenúArchivoNuevo", false}, {"MenúArchivoAbrir", false}, {"MenúArchivoGuardar", false},
        {"MenúNuevaCampaña", false}, {"MenúCopiaSeguridad", false}, {"MenúSalirGuardar", false},
        {"MenúSalirSinGuardar", false}, {"MenúConfiguración", false}, {"MenúCircuitos", false},
        {"MenúRecorridos", false}, {"MenúDatosAtleta", false}, {"MenúMisMarcas", false},
        {"MenúRutaFicheros", false}, {"MenúInsertarImagen", false}, {"MenúQuitarImagen", false},
        {"MenúSugerencias", false}, {"SugerenciasTest", false}, {"MenúContenido", false},
        {"MenúAsistente", false}, {"MenúAcercaDe", false}, {"MenúCálculoRitmos", false},
        {"AyudaTema0", false}, {"AyudaTema13", false}, {"VerRecorridos", false}, {"VerCircuitos", false},
    };
    ShellState waiting;
    waiting.CampaignLoaded = false;
    ShellState pending;
    pending.PendingCampaignLoad = true;
    const ShellState ready;
    for (const Case& c : cases) {
        const QString entry = QString::fromUtf8(c.entry);
        EXPECT_EQ(entryNeedsLoadedCampaign(entry), c.needsCampaign) << c.entry;
        EXPECT_TRUE(entryUsable(entry, ready)) << c.entry;
        EXPECT_EQ(entryUsable(entry, waiting), !c.needsCampaign) << c.entry;
        EXPECT_EQ(entryUsable(entry, pending), !c.needsCampaign) << c.entry;
    }
}
