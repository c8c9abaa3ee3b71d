#pragma once
// Field-by-field layout of the unit records, shared by campaign and exchange files.
#include <algorithm>

#include "model/model.h"
#include "storage/binary.h"

namespace trondavel::codec {

// Continuous runs carry three more fields on the Realized side; their note is
// present in every format.
inline void write(BinaryWriter& w, const ContinuousRunUnit& u, PlanSide side) {
    w.putInt16(u.Position);
    w.putDouble(u.Duration);
    w.putSingle(u.Km);
    w.putByte(u.Level);
    w.putByte(u.TypeCode);
    if (side == PlanSide::Realized) {
        w.putByte(u.RouteIndex);
        w.putInt16(u.AverageHeartRate);
        w.putByte(u.ProgressChartFlag);
    }
    w.putInt16(u.Trimps);
    w.putByte(u.EntryMode);
    w.putCodedString(u.Note);
}
inline void read(BinaryReader& r, ContinuousRunUnit& u, PlanSide side, bool /*withNote*/) {
    u.Position = r.getInt16();
    u.Duration = r.getDouble();
    u.Km = r.getSingle();
    u.Level = r.getByte();
    u.TypeCode = r.getByte();
    if (side == PlanSide::Realized) {
        u.RouteIndex = r.getByte();
        u.AverageHeartRate = r.getInt16();
        u.ProgressChartFlag = r.getByte();
    }
    u.Trimps = r.getInt16();
    u.EntryMode = r.getByte();
    u.Note = r.getCodedString();
}

inline void write(BinaryWriter& w, const IntervalRunUnit& u, PlanSide) {
    w.putSingle(u.RepDistanceMetres);
    w.putCodedString(u.RepTimeText);
    w.putCodedString(u.RecoveryText);
    w.putByte(u.Repetitions);
    w.putByte(u.Series);
    w.putCodedString(u.SeriesRecoveryText);
    w.putByte(u.TypeCode);
    w.putByte(u.Level);
    w.putInt16(u.Position);
    w.putSingle(u.ActiveRecoveryKm);
    w.putByte(u.ActiveRecovery);
    w.putInt16(u.Trimps);
    w.putCodedString(u.Note);
}
inline void read(BinaryReader& r, IntervalRunUnit& u, PlanSide, bool withNote) {
    u.RepDistanceMetres = r.getSingle();
    u.RepTimeText = r.getCodedString();
    u.RecoveryText = r.getCodedString();
    u.Repetitions = r.getByte();
    u.Series = r.getByte();
    u.SeriesRecoveryText = r.getCodedString();
    u.TypeCode = r.getByte();
    u.Level = r.getByte();
    u.Position = r.getInt16();
    u.ActiveRecoveryKm = r.getSingle();
    u.ActiveRecovery = r.getByte();
    u.Trimps = r.getInt16();
    if (withNote) u.Note = r.getCodedString();
}

inline void write(BinaryWriter& w, const FartlekUnit& u, PlanSide) {
    for (int i = 1; i <= 5; ++i) w.putDouble(u.FastTime[i]);
    for (int i = 1; i <= 5; ++i) w.putDouble(u.SlowTime[i]);
    w.putByte(u.Repetitions);
    w.putInt16(u.Position);
    for (int i = 1; i <= 5; ++i) w.putSingle(u.FastKm[i]);
    w.putSingle(u.SlowKm);
    for (int i = 1; i <= 5; ++i) w.putByte(u.FastLevel[i]);
    w.putByte(u.TypeCode);
    w.putInt16(u.Trimps);
    w.putCodedString(u.Note);
}
inline void read(BinaryReader& r, FartlekUnit& u, PlanSide, bool withNote) {
    for (int i = 1; i <= 5; ++i) u.FastTime[i] = r.getDouble();
    for (int i = 1; i <= 5; ++i) u.SlowTime[i] = r.getDouble();
    u.Repetitions = r.getByte();
    u.Position = r.getInt16();
    for (int i = 1; i <= 5; ++i) u.FastKm[i] = r.getSingle();
    u.SlowKm = r.getSingle();
    for (int i = 1; i <= 5; ++i) u.FastLevel[i] = r.getByte();
    u.TypeCode = r.getByte();
    u.Trimps = r.getInt16();
    if (withNote) u.Note = r.getCodedString();
}

inline void write(BinaryWriter& w, const ProgressiveRunUnit& u, PlanSide) {
    for (int i = 1; i <= 5; ++i) w.putDouble(u.StageTime[i]);
    for (int i = 1; i <= 5; ++i) w.putSingle(u.StageKm[i]);
    for (int i = 1; i <= 5; ++i) w.putByte(u.StageLevel[i]);
    w.putByte(u.TypeCode);
    w.putInt16(u.Position);
    w.putInt16(u.Trimps);
    w.putCodedString(u.Note);
}
inline void read(BinaryReader& r, ProgressiveRunUnit& u, PlanSide, bool withNote) {
    for (int i = 1; i <= 5; ++i) u.StageTime[i] = r.getDouble();
    for (int i = 1; i <= 5; ++i) u.StageKm[i] = r.getSingle();
    for (int i = 1; i <= 5; ++i) u.StageLevel[i] = r.getByte();
    u.TypeCode = r.getByte();
    u.Position = r.getInt16();
    u.Trimps = r.getInt16();
    if (withNote) u.Note = r.getCodedString();
}

inline void write(BinaryWriter& w, const ModularIntervalUnit& u, PlanSide) {
    for (int i = 1; i <= 8; ++i) w.putSingle(u.DistanceKm[i]);
    for (int i = 1; i <= 8; ++i) w.putDouble(u.EffortTime[i]);
    for (int i = 1; i <= 8; ++i) w.putDouble(u.RecoveryTime[i]);
    w.putByte(u.Series);
    w.putByte(u.TypeCode);
    w.putDouble(u.SeriesRecoveryTime);
    for (int i = 1; i <= 8; ++i) w.putByte(u.BlockLevel[i]);
    w.putInt16(u.Position);
    w.putSingle(u.TotalKm);
    w.putInt16(u.Trimps);
    w.putCodedString(u.Note);
}
inline void read(BinaryReader& r, ModularIntervalUnit& u, PlanSide, bool withNote) {
    for (int i = 1; i <= 8; ++i) u.DistanceKm[i] = r.getSingle();
    for (int i = 1; i <= 8; ++i) u.EffortTime[i] = r.getDouble();
    for (int i = 1; i <= 8; ++i) u.RecoveryTime[i] = r.getDouble();
    u.Series = r.getByte();
    u.TypeCode = r.getByte();
    u.SeriesRecoveryTime = r.getDouble();
    for (int i = 1; i <= 8; ++i) u.BlockLevel[i] = r.getByte();
    u.Position = r.getInt16();
    u.TotalKm = r.getSingle();
    u.Trimps = r.getInt16();
    if (withNote) u.Note = r.getCodedString();
}

inline void write(BinaryWriter& w, const HillIntervalUnit& u, PlanSide) {
    w.putInt16(u.TotalMinutes);
    w.putCodedString(u.EffortTimeText);
    w.putCodedString(u.RecoveryText);
    w.putByte(u.Repetitions);
    w.putByte(u.Series);
    w.putCodedString(u.SeriesRecoveryText);
    w.putByte(u.TypeCode);
    w.putByte(u.Level);
    w.putInt16(u.Position);
    w.putInt16(u.Trimps);
    w.putCodedString(u.Note);
}
inline void read(BinaryReader& r, HillIntervalUnit& u, PlanSide, bool withNote) {
    u.TotalMinutes = r.getInt16();
    u.EffortTimeText = r.getCodedString();
    u.RecoveryText = r.getCodedString();
    u.Repetitions = r.getByte();
    u.Series = r.getByte();
    u.SeriesRecoveryText = r.getCodedString();
    u.TypeCode = r.getByte();
    u.Level = r.getByte();
    u.Position = r.getInt16();
    u.Trimps = r.getInt16();
    if (withNote) u.Note = r.getCodedString();
}

inline void write(BinaryWriter& w, const StrengthCircuitUnit& u, PlanSide) {
    w.putInt16(u.TotalMinutes);
    w.putCodedString(u.CircuitName);
    w.putByte(u.Level);
    w.putByte(u.TypeCode);
    w.putInt16(u.Position);
    w.putInt16(u.Repetitions);
    w.putInt16(u.Trimps);
    w.putCodedString(u.Note);
}
inline void read(BinaryReader& r, StrengthCircuitUnit& u, PlanSide, bool withNote) {
    u.TotalMinutes = r.getInt16();
    u.CircuitName = r.getCodedString();
    u.Level = r.getByte();
    u.TypeCode = r.getByte();
    u.Position = r.getInt16();
    u.Repetitions = r.getInt16();
    u.Trimps = r.getInt16();
    if (withNote) u.Note = r.getCodedString();
}

// Writes as many records as the int16 count in front of them can announce.
template <class Unit>
void writeRecords(BinaryWriter& w, const UnitList<Unit>& list, PlanSide side) {
    const int n = std::min(list.count(), 32767);
    for (int i = 1; i <= n; ++i) write(w, list.at(i), side);
}

// Reads up to count records; stops at the end of the data so that a damaged count
// cannot fill memory with empty records.
template <class Unit>
void readRecords(BinaryReader& r, UnitList<Unit>& list, int count, PlanSide side, bool withNote) {
    list.clear();
    for (int i = 0; i < count && !r.atEnd(); ++i) {
        Unit u;
        read(r, u, side, withNote);
        list.append(u);
        list.at(list.count()).TypeCode = u.TypeCode;  // keep the stored code as read
    }
}

// Calls f(list) for the seven lists of a side in file order.
template <class F>
void forEachList(SideUnits& s, F&& f) {
    f(s.continuous);
    f(s.intervals);
    f(s.fartlek);
    f(s.progressive);
    f(s.modular);
    f(s.hills);
    f(s.strength);
}
template <class F>
void forEachList(const SideUnits& s, F&& f) {
    f(s.continuous);
    f(s.intervals);
    f(s.fartlek);
    f(s.progressive);
    f(s.modular);
    f(s.hills);
    f(s.strength);
}

// Notes of six unit kinds exist from format 2.05 on.
inline bool stampHasNotes(float stamp) { return stamp >= kNotesFormat; }

}  // namespace trondavel::codec
