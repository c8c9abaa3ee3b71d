// The macrocycle dialog: adding, changing in place, deleting and its two checks.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QToolButton>

#include "plan/macrocycles_dialog.h"
#include "shell/app_context.h"
#include "shell/dialog_service.h"

using namespace trondavel;

namespace {

// Resets the app before each test and routes messages to a scripted dialog service, which records
// them instead of showing them.
class MacrocyclesWindow : public ::testing::Test {
protected:
    void SetUp() override {
        resetApp();
        setDialogs(&dialogs_);
    }
    void TearDown() override { setDialogs(nullptr); }

    template <class T>
    T* find(const char* name) {
        T* w = dialog->findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    void press(const char* name) { QTest::mouseClick(find<QToolButton>(name), Qt::LeftButton); }
    // Combo index 0 holds month 1 ("M 1"), so months are shifted down by one. Pressing
    // AceptarEntrada runs the dialog's checks and stores the entry.
    void enter(const QString& name, int first, int last) {
        find<QLineEdit>("TextAñadir")->setText(name);
        find<QComboBox>("Combo1")->setCurrentIndex(first - 1);
        find<QComboBox>("Combo2")->setCurrentIndex(last - 1);
        press("AceptarEntrada");
    }
    // A live reference into the campaign, so tests can both seed macrocycles and inspect what the
    // dialog wrote.
    std::vector<Macrocycle>& list() { return app().stores.campaign.macrocycles; }

    ScriptedDialogService dialogs_;
    // Member objects are destroyed after TearDown has run, so the dialog outlives the removal of
    // the dialog service.
    std::unique_ptr<MacrocyclesDialog> dialog;
};

// The dialog is built without a parent. The list shows one row per stored macrocycle, and Combo2
// offers 13 months.
TEST_F(MacrocyclesWindow, OpensWithEditingDisabled) {
    list().push_back({QStringLiteral("Base"), 1, 4, 4});
    dialog = std::make_unique<MacrocyclesDialog>(app(), nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Macrociclos"));
    EXPECT_TRUE(dialog->isModal());
    EXPECT_EQ(find<QListWidget>("ListElige")->count(), 1);
    for (const char* name : {"AceptarEntrada", "Eliminar"}) EXPECT_FALSE(find<QToolButton>(name)->isEnabled());
    EXPECT_FALSE(find<QLineEdit>("TextAñadir")->isEnabled());
    EXPECT_FALSE(find<QComboBox>("Combo1")->isEnabled());
    EXPECT_TRUE(find<QToolButton>("Añadir")->isEnabled());
    EXPECT_EQ(find<QComboBox>("Combo1")->currentText(), QStringLiteral("M 1"));
    EXPECT_EQ(find<QComboBox>("Combo2")->count(), 13);
    EXPECT_EQ(find<QComboBox>("Combo1")->toolTip(), QStringLiteral(" Mes inicial"));
    EXPECT_EQ(find<QComboBox>("Combo2")->toolTip(), QStringLiteral("Mes final"));
}

// The empty name is rejected first. The order check then rejects a last month before the first. A
// rejection stores nothing, leaves CampaignModified false and keeps the typed name in the edit for
// correction.
TEST_F(MacrocyclesWindow, AddingChecksNameAndOrder) {
    dialog = std::make_unique<MacrocyclesDialog>(app(), nullptr);
    press("Añadir");
    EXPECT_TRUE(dialog->isAdding());
    EXPECT_FALSE(find<QToolButton>("Añadir")->isEnabled());
    enter(QString(), 1, 3);
    ASSERT_EQ(dialogs_.messages().size(), 1u);
    EXPECT_EQ(dialogs_.messages()[0].text, QStringLiteral("Debe asignar un nombre para definir el tipo de macrociclo"));
    EXPECT_EQ(dialogs_.messages()[0].icon, MessageIcon::Error);
    EXPECT_EQ(dialogs_.messages()[0].title, QStringLiteral("¡Aviso de Trondavel!"));
    enter(QStringLiteral("Media Málaga"), 6, 5);
    ASSERT_EQ(dialogs_.messages().size(), 2u);
    EXPECT_EQ(dialogs_.messages()[1].text, QStringLiteral("Asignar en la segunda lista un mes igual o superior a la primera"));
    EXPECT_TRUE(list().empty());
    EXPECT_FALSE(app().stores.CampaignModified);
    EXPECT_EQ(find<QLineEdit>("TextAñadir")->text(), QStringLiteral("Media Málaga"));  // the edit stays

    enter(QStringLiteral("Media Málaga"), 1, 3);
    ASSERT_EQ(list().size(), 1u);
    // The fourth field is the span of months, last − first + 1, which gives 3 for months 1 to 3.
    // After a successful add the edit is cleared and disabled again.
    EXPECT_EQ(list()[0], (Macrocycle{QStringLiteral("Media Málaga"), 1, 3, 3}));
    EXPECT_TRUE(app().stores.CampaignModified);
    EXPECT_EQ(find<QListWidget>("ListElige")->item(0)->text(), QStringLiteral("Media Málaga"));
    EXPECT_TRUE(find<QLineEdit>("TextAñadir")->text().isEmpty());
    EXPECT_FALSE(find<QLineEdit>("TextAñadir")->isEnabled());

    press("Añadir");
    enter(QStringLiteral("Pista"), 5, 5);
    // A single month, 5 to 5, gives a span of 5 − 5 + 1 = 1.
    EXPECT_EQ(list()[1].MesocycleCount, 1);
}

// List row 1 reports selectedIndex 2, so the index is one-based. Selecting a row loads its name
// and months and disables Añadir.
TEST_F(MacrocyclesWindow, ChangingInPlaceAndDeleting) {
    list() = {{QStringLiteral("A"), 1, 2, 2}, {QStringLiteral("B"), 3, 4, 2}, {QStringLiteral("C"), 5, 6, 2}};
    dialog = std::make_unique<MacrocyclesDialog>(app(), nullptr);
    auto* names = find<QListWidget>("ListElige");
    names->setCurrentRow(1);
    EXPECT_EQ(dialog->selectedIndex(), 2);
    EXPECT_EQ(find<QLineEdit>("TextAñadir")->text(), QStringLiteral("B"));
    EXPECT_EQ(find<QComboBox>("Combo1")->currentText(), QStringLiteral("M 3"));
    EXPECT_FALSE(find<QToolButton>("Añadir")->isEnabled());
    // Index 12 is month 13. Accepting rewrites entry B in place without adding one, and its span
    // becomes 13 − 3 + 1 = 11.
    find<QComboBox>("Combo2")->setCurrentIndex(12);
    press("AceptarEntrada");
    ASSERT_EQ(list().size(), 3u);
    EXPECT_EQ(list()[1], (Macrocycle{QStringLiteral("B"), 3, 13, 11}));

    app().stores.CampaignModified = false;
    names->setCurrentRow(0);
    // Deleting asks no confirmation: no message is recorded. Later entries shift up, and Añadir
    // becomes enabled again.
    press("Eliminar");
    ASSERT_EQ(list().size(), 2u);
    EXPECT_EQ(list()[0].Name, QStringLiteral("B"));
    EXPECT_EQ(list()[1].Name, QStringLiteral("C"));
    EXPECT_EQ(names->count(), 2);
    EXPECT_TRUE(app().stores.CampaignModified);
    EXPECT_TRUE(find<QToolButton>("Añadir")->isEnabled());
    EXPECT_TRUE(dialogs_.messages().empty());
}

}  // namespace
