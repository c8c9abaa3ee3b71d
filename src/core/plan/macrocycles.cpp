/*
 * Checks and edits the campaign's macrocycle list, which callers address by a 1-based index in the
 * order macrocycleNames returns. storeMacrocycle runs checkMacrocycle before changing anything.
 * removeMacrocycle moves each later entry up one index.
 */
#include "plan/macrocycles.h"

namespace trondavel {

QStringList macrocycleMesocycleChoices() {
    QStringList choices;
    for (int m = 1; m <= kMesocycles; ++m) choices << QStringLiteral("M %1").arg(m);
    return choices;
}

std::optional<MacrocycleError> checkMacrocycle(const QString& name, int first, int last) {
    // The name is checked first, so when both problems occur only the name error is returned. A
    // first mesocycle equal to the last is accepted.
    if (name.isEmpty())
        return MacrocycleError{MacrocycleField::Name,
                               QStringLiteral("Debe asignar un nombre para definir el tipo de macrociclo")};
    if (last < first)
        return MacrocycleError{MacrocycleField::LastMesocycle,
                               QStringLiteral("Asignar en la segunda lista un mes igual o superior a la primera")};
    return std::nullopt;
}

std::optional<MacrocycleError> storeMacrocycle(Stores& stores, int index, const QString& name, int first, int last) {
    if (auto error = checkMacrocycle(name, first, last)) return error;
    auto& list = stores.campaign.macrocycles;
    if (first < 1 || last > kMesocycles) return std::nullopt;
    // The last field is the span length; for example, mesocycles 3 to 5 give 3.
    Macrocycle entry{name, static_cast<byte_t>(first), static_cast<byte_t>(last), static_cast<byte_t>(last - first + 1)};
    if (index >= 1 && index <= static_cast<int>(list.size())) {
        list[static_cast<std::size_t>(index - 1)] = entry;
    } else if (index == 0 && static_cast<int>(list.size()) < kMaxMacrocycles) {
        list.push_back(entry);
    } else {
        return std::nullopt;
    }
    stores.CampaignModified = true;
    return std::nullopt;
}

bool removeMacrocycle(Stores& stores, int index) {
    auto& list = stores.campaign.macrocycles;
    // An out-of-range index returns false and changes nothing.
    if (index < 1 || index > static_cast<int>(list.size())) return false;
    list.erase(list.begin() + (index - 1));
    stores.CampaignModified = true;
    return true;
}

QStringList macrocycleNames(const Campaign& campaign) {
    QStringList names;
    for (const Macrocycle& m : campaign.macrocycles) names << m.Name;
    return names;
}

}  // namespace trondavel
