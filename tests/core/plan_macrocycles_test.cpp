// Named spans of mesocycles: the checks and the stored list.
#include <gtest/gtest.h>

#include "plan/macrocycles.h"

using namespace trondavel;

namespace {

// These are the only two refusals checkMacrocycle returns, compared word for word.
const QString kNameMessage = QStringLiteral("Debe asignar un nombre para definir el tipo de macrociclo");
const QString kOrderMessage = QStringLiteral("Asignar en la segunda lista un mes igual o superior a la primera");

// A span is valid when the first mesocycle is not after the last. Equal ends (5 to 5) and the full
// range 1 to 13 both pass.
TEST(PlanMacrocycles, ChecksNameAndOrder) {
    EXPECT_FALSE(checkMacrocycle(QStringLiteral("Base"), 5, 5).has_value());
    EXPECT_FALSE(checkMacrocycle(QStringLiteral("Base"), 1, 13).has_value());
    const auto order = checkMacrocycle(QStringLiteral("Base"), 6, 5);
    ASSERT_TRUE(order.has_value());
    EXPECT_EQ(order->text, kOrderMessage);
    EXPECT_EQ(order->focus, MacrocycleField::LastMesocycle);
    // With both an empty name and a reversed order, only the name message comes back, focused on
    // the name field.
    const auto name = checkMacrocycle(QString(), 6, 5);  // the name is checked first
    ASSERT_TRUE(name.has_value());
    EXPECT_EQ(name->text, kNameMessage);
    EXPECT_EQ(name->focus, MacrocycleField::Name);
    EXPECT_EQ(macrocycleMesocycleChoices().first(), QStringLiteral("M 1"));
    EXPECT_EQ(macrocycleMesocycleChoices().last(), QStringLiteral("M 13"));
}

// Index 0 appends a new entry. MesocycleCount is last − first + 1, so 1–3 gives 3 and 5–5 gives 1.
TEST(PlanMacrocycles, StoringAppendsOrChangesInPlace) {
    Stores stores;
    EXPECT_FALSE(storeMacrocycle(stores, 0, QStringLiteral("General"), 1, 3).has_value());
    EXPECT_FALSE(storeMacrocycle(stores, 0, QStringLiteral("Específico"), 5, 5).has_value());
    EXPECT_FALSE(storeMacrocycle(stores, 0, QStringLiteral("Competición"), 6, 8).has_value());
    ASSERT_EQ(stores.campaign.macrocycles.size(), 3u);
    EXPECT_EQ(stores.campaign.macrocycles[0], (Macrocycle{QStringLiteral("General"), 1, 3, 3}));
    EXPECT_EQ(stores.campaign.macrocycles[1].MesocycleCount, 1);
    EXPECT_TRUE(stores.CampaignModified);

    stores.CampaignModified = false;
    // A non-zero index is 1-based and changes that entry in place: index 2 turns the second entry
    // into 5–13, count 9, and keeps its position.
    EXPECT_FALSE(storeMacrocycle(stores, 2, QStringLiteral("Específico"), 5, 13).has_value());
    EXPECT_EQ(stores.campaign.macrocycles[1], (Macrocycle{QStringLiteral("Específico"), 5, 13, 9}));
    EXPECT_EQ(macrocycleNames(stores.campaign),
              (QStringList{QStringLiteral("General"), QStringLiteral("Específico"), QStringLiteral("Competición")}));
    EXPECT_TRUE(stores.CampaignModified);

    // A refused entry changes nothing.
    stores.CampaignModified = false;
    // The copy lets the test prove that refused entries leave both the list and the modified flag
    // as they were.
    const auto before = stores.campaign.macrocycles;
    EXPECT_EQ(storeMacrocycle(stores, 2, QStringLiteral("X"), 6, 5)->text, kOrderMessage);
    EXPECT_EQ(storeMacrocycle(stores, 0, QString(), 1, 1)->text, kNameMessage);
    EXPECT_EQ(stores.campaign.macrocycles, before);
    EXPECT_FALSE(stores.CampaignModified);
}

TEST(PlanMacrocycles, RemovingKeepsTheOthersInOrder) {
    Stores stores;
    for (const char* name : {"A", "B", "C"}) storeMacrocycle(stores, 0, QString::fromLatin1(name), 1, 2);
    stores.CampaignModified = false;
    // Removal is 1-based too: index 1 drops "A" and the rest keep their order.
    EXPECT_TRUE(removeMacrocycle(stores, 1));
    EXPECT_EQ(macrocycleNames(stores.campaign), (QStringList{QStringLiteral("B"), QStringLiteral("C")}));
    EXPECT_TRUE(stores.CampaignModified);
    // After the removal only two entries are left, so index 3 is out of range, and index 0 is
    // never valid; both return false.
    EXPECT_FALSE(removeMacrocycle(stores, 3));
    EXPECT_FALSE(removeMacrocycle(stores, 0));
}

TEST(PlanMacrocycles, TheListHoldsAtMostWhatItsCountByteCanSay) {
    Stores stores;
    // Three more entries than allowed are attempted, and the list stops growing at
    // kMaxMacrocycles.
    for (int i = 0; i < kMaxMacrocycles + 3; ++i) storeMacrocycle(stores, 0, QStringLiteral("M%1").arg(i), 1, 1);
    EXPECT_EQ(static_cast<int>(stores.campaign.macrocycles.size()), kMaxMacrocycles);
}

}  // namespace
