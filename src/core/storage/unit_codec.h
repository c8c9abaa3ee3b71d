#pragma once
// Unit records on their own, by the layout of record_layouts.h; and the format
// rule of the notes of six unit kinds.
#include "model/model.h"
#include "storage/binary.h"
#include "storage/layout_codec.h"

namespace trondavel::codec {

// Writes one unit record in the layout of `side`, every note present.
template <class Unit>
void write(BinaryWriter& w, const Unit& u, PlanSide side) {
    layout::encodeInto(w, u, side);
}
// Reads one unit record in the layout of `side`; withNote: the file has the notes
// of format 2.05.
template <class Unit>
void read(BinaryReader& r, Unit& u, PlanSide side, bool withNote) {
    layout::decodeFrom(r, u, side, withNote);
}

// Notes of six unit kinds exist from format 2.05 on.
inline bool stampHasNotes(float stamp) { return stamp >= kNotesFormat; }

}  // namespace trondavel::codec
