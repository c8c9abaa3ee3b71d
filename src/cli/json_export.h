#pragma once
// The content of each file kind as JSON, field by field in file order.
//
// Keys are the field names of the records. Numbered field groups are arrays (item 1
// first), values kept per plan side are objects {"Programmed": ..., "Realized": ...},
// and the unit lists sit under "UnitLists", keyed by the default name of their
// training type. Singles are written as the double of the same value, so they read
// back to the same bits; a value that is not finite (only a damaged file has one)
// is written as null.
#include <nlohmann/json.hpp>

#include "model/model.h"
#include "storage/files.h"

namespace trondavel::cli {

using Json = nlohmann::ordered_json;

// Record layout of an exchange file from its first byte: 2 is the Realized
// layout, every other value (1 or a damaged byte) the Programmed one.
inline PlanSide exchangeLayout(byte_t fileSide) {
    return fileSide == static_cast<byte_t>(PlanSide::Realized) ? PlanSide::Realized : PlanSide::Programmed;
}

Json toJson(const Settings& settings);
Json toJson(const Athlete& athlete);
Json toJson(const Campaign& campaign);
// The lists and tables are keyed by the side of exchangeLayout(FileSide).
Json toJson(const ExchangeSide& exchange);
Json toJson(const Tips& tips);

}  // namespace trondavel::cli
