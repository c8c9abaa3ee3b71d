#pragma once
// The layout of every record of the program's files, written once.
//
// Each describe() names a record's fields in file order: the field's name (the
// key of the command line's JSON), the member, and its kind, which follows from
// the member's type unless the call says otherwise. The file readers and writers
// (layout_codec.h) and the command line's JSON walk these same descriptions, so
// the three cannot disagree, and a new record is described once.
//
// Kinds by type: byte_t byte, int16 int16, int32 int32, float single, double
// double, QString CodedString, Table1<T, N> N fields of T one after another, any
// other record its own description.
//
// What a description may call on its visitor `v`:
//   v.field(name, member)           one field of the member's kind
//   v.fixedText(name, bytes, n)     a text of n one-byte characters, padded with spaces
//   v.laterNote(name, text)         a CodedString that files have from format 2.05 on
//   v.emptyField(name, text)        a CodedString read as it is and always written empty
//   v.count(name, value, most)      a byte that counts the entries of a table(), at most `most`
//   v.list(name, list, width, parts)   a count of `width` bytes, then the entries
//   v.lists(group, width, entry(name, side, list)...)
//                                   the counts of several lists, then their entries
//   v.rows(n, column(...)...)       n rows of parallel tables: one value of every
//                                   column per row (the JSON shows each column whole)
//   v.table(name, records, counted, parts)
//                                   the records of a fixed table, stored in parts
//   v.beginGroup(name) / v.endGroup()  a JSON object around what is in between
//   v.side()                        the plan side of the records being visited
//
// Parts: a list or table whose records are not simply stored one after another
// says how: each Part covers the next `fields` fields of the record, for every
// entry (or, in a table, only for the first `counted` records), either entry after
// entry or, for one Table1 field, element by element across the entries.
#include <concepts>
#include <initializer_list>
#include <optional>
#include <type_traits>

#include "model/model.h"
#include "storage/files.h"

namespace trondavel::layout {

// The width of a list's count.
enum class Count { Byte, Int16 };

struct Part {
    int fields = 1;
    // Only the first `counted` records of a table; else every record.
    bool countedOnly = false;
    // Element by element across the records (one Table1 field); else record after record.
    bool elementMajor = false;
};

// A record of type T, const or not.
template <class R, class T>
concept Of = std::same_as<std::remove_const_t<R>, T>;

// One column of v.rows: a table of values indexed by row, with the plan side it
// belongs to when the file holds one per side.
template <class Seq>
struct Column {
    const char* name;
    std::optional<PlanSide> side;
    Seq& values;
};
template <class Seq>
Column<Seq> column(const char* name, Seq& values) {
    return {name, std::nullopt, values};
}
template <class Seq>
Column<Seq> column(const char* name, PlanSide side, Seq& values) {
    return {name, side, values};
}
// The value of a column at a row counted from 0.
template <class T, std::size_t N>
T& at(Table1<T, N>& t, int row) {
    return t.items[static_cast<std::size_t>(row)];
}
template <class T, std::size_t N>
const T& at(const Table1<T, N>& t, int row) {
    return t.items[static_cast<std::size_t>(row)];
}
template <class T>
T& at(std::vector<T>& v, int row) {
    return v[static_cast<std::size_t>(row)];
}
template <class T>
const T& at(const std::vector<T>& v, int row) {
    return v[static_cast<std::size_t>(row)];
}

// One list of v.lists, with the side of its records.
template <class L>
struct ListEntry {
    const char* name;
    PlanSide side;
    L& list;
};
template <class L>
ListEntry<L> entry(const char* name, PlanSide side, L& list) {
    return {name, side, list};
}
template <class L>
ListEntry<L> entry(const char* name, L& list) {
    return {name, PlanSide::Programmed, list};
}

inline const char* sideName(PlanSide side) { return side == PlanSide::Realized ? "Realized" : "Programmed"; }

// ------------------------------------------------------------ unit records

// Continuous runs carry three more fields on the Realized side; their note is
// present in every format.
template <class V, Of<ContinuousRunUnit> R>
void describe(V& v, R& u) {
    v.field("Position", u.Position);
    v.field("Duration", u.Duration);
    v.field("Km", u.Km);
    v.field("Level", u.Level);
    v.field("TypeCode", u.TypeCode);
    if (v.side() == PlanSide::Realized) {
        v.field("RouteIndex", u.RouteIndex);
        v.field("AverageHeartRate", u.AverageHeartRate);
        v.field("ProgressChartFlag", u.ProgressChartFlag);
    }
    v.field("Trimps", u.Trimps);
    v.field("EntryMode", u.EntryMode);
    v.field("Note", u.Note);
}

template <class V, Of<IntervalRunUnit> R>
void describe(V& v, R& u) {
    v.field("RepDistanceMetres", u.RepDistanceMetres);
    v.field("RepTimeText", u.RepTimeText);
    v.field("RecoveryText", u.RecoveryText);
    v.field("Repetitions", u.Repetitions);
    v.field("Series", u.Series);
    v.field("SeriesRecoveryText", u.SeriesRecoveryText);
    v.field("TypeCode", u.TypeCode);
    v.field("Level", u.Level);
    v.field("Position", u.Position);
    v.field("ActiveRecoveryKm", u.ActiveRecoveryKm);
    v.field("ActiveRecovery", u.ActiveRecovery);
    v.field("Trimps", u.Trimps);
    v.laterNote("Note", u.Note);
}

template <class V, Of<FartlekUnit> R>
void describe(V& v, R& u) {
    v.field("FastTime", u.FastTime);
    v.field("SlowTime", u.SlowTime);
    v.field("Repetitions", u.Repetitions);
    v.field("Position", u.Position);
    v.field("FastKm", u.FastKm);
    v.field("SlowKm", u.SlowKm);
    v.field("FastLevel", u.FastLevel);
    v.field("TypeCode", u.TypeCode);
    v.field("Trimps", u.Trimps);
    v.laterNote("Note", u.Note);
}

template <class V, Of<ProgressiveRunUnit> R>
void describe(V& v, R& u) {
    v.field("StageTime", u.StageTime);
    v.field("StageKm", u.StageKm);
    v.field("StageLevel", u.StageLevel);
    v.field("TypeCode", u.TypeCode);
    v.field("Position", u.Position);
    v.field("Trimps", u.Trimps);
    v.laterNote("Note", u.Note);
}

template <class V, Of<ModularIntervalUnit> R>
void describe(V& v, R& u) {
    v.field("DistanceKm", u.DistanceKm);
    v.field("EffortTime", u.EffortTime);
    v.field("RecoveryTime", u.RecoveryTime);
    v.field("Series", u.Series);
    v.field("TypeCode", u.TypeCode);
    v.field("SeriesRecoveryTime", u.SeriesRecoveryTime);
    v.field("BlockLevel", u.BlockLevel);
    v.field("Position", u.Position);
    v.field("TotalKm", u.TotalKm);
    v.field("Trimps", u.Trimps);
    v.laterNote("Note", u.Note);
}

template <class V, Of<HillIntervalUnit> R>
void describe(V& v, R& u) {
    v.field("TotalMinutes", u.TotalMinutes);
    v.field("EffortTimeText", u.EffortTimeText);
    v.field("RecoveryText", u.RecoveryText);
    v.field("Repetitions", u.Repetitions);
    v.field("Series", u.Series);
    v.field("SeriesRecoveryText", u.SeriesRecoveryText);
    v.field("TypeCode", u.TypeCode);
    v.field("Level", u.Level);
    v.field("Position", u.Position);
    v.field("Trimps", u.Trimps);
    v.laterNote("Note", u.Note);
}

template <class V, Of<StrengthCircuitUnit> R>
void describe(V& v, R& u) {
    v.field("TotalMinutes", u.TotalMinutes);
    v.field("CircuitName", u.CircuitName);
    v.field("Level", u.Level);
    v.field("TypeCode", u.TypeCode);
    v.field("Position", u.Position);
    v.field("Repetitions", u.Repetitions);
    v.field("Trimps", u.Trimps);
    v.laterNote("Note", u.Note);
}

// The seven unit lists of the sides given (SideUnits, const or not), type by
// type: the counts of every side, then the records of every side.
template <class V, class Units, std::size_t N>
void describeUnitLists(V& v, const std::array<std::pair<PlanSide, Units*>, N>& sides) {
    const auto each = [&](const char* type, auto member) {
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            v.lists(type, Count::Int16, entry(sideName(sides[I].first), sides[I].first, sides[I].second->*member)...);
        }(std::make_index_sequence<N>());
    };
    v.beginGroup("UnitLists");
    each("CONTINUA", &SideUnits::continuous);
    each("INTERVALOS", &SideUnits::intervals);
    each("FARTLEK", &SideUnits::fartlek);
    each("PROGRESIVOS", &SideUnits::progressive);
    each("MODULARES", &SideUnits::modular);
    each("CUESTAS", &SideUnits::hills);
    each("EJERCICIOS", &SideUnits::strength);
    v.endGroup();
}

// ------------------------------------------------------------ campaign records

template <class V, Of<Competition> R>
void describe(V& v, R& c) {
    v.field("CompetitionDate", c.CompetitionDate);
    v.field("CompetitionName", c.CompetitionName);
    v.field("Place", c.Place);
    v.field("CircuitDescription", c.CircuitDescription);
    v.field("Difficulty", c.Difficulty);
    v.field("DistanceMetres", c.DistanceMetres);
    v.field("TimeText", c.TimeText);
    v.field("AverageHeartRate", c.AverageHeartRate);
    v.field("PacePerKm", c.PacePerKm);
    v.field("MinutesPerKm", c.MinutesPerKm);
    v.field("ProgressIndex", c.ProgressIndex);
    v.field("OverallPosition", c.OverallPosition);
    v.field("CategoryPosition", c.CategoryPosition);
    v.field("Trophy", c.Trophy);
    v.field("Remarks", c.Remarks);
    v.field("PhotoPath", c.PhotoPath);
}

template <class V, Of<ProgressiveTest> R>
void describe(V& v, R& t) {
    v.field("LevelPercent", t.LevelPercent);
    v.field("StartPaceText", t.StartPaceText);
    v.field("StepSeconds", t.StepSeconds);
    v.field("TestDate", t.TestDate);
    v.field("StageHeartRate", t.StageHeartRate);
    v.field("LevelPace", t.LevelPace);
}

template <class V, Of<Macrocycle> R>
void describe(V& v, R& m) {
    v.field("Name", m.Name);
    v.field("FirstMesocycle", m.FirstMesocycle);
    v.field("LastMesocycle", m.LastMesocycle);
    v.field("MesocycleCount", m.MesocycleCount);
}

// The tables of one plan side that follow the unit lists, of a campaign or of an
// exchange file (const or not).
template <bool Const>
struct PlanTables {
    template <class T>
    using Ref = std::conditional_t<Const, const T&, T&>;
    Ref<std::vector<QString>> SlotText;
    Ref<Table1<float, kSessions>> SessionKm;
    Ref<Table1<int16, kSessions>> SessionTrimps;
    Ref<Table1<float, kWeeks>> WeekKm;
    Ref<Table1<int16, kWeeks>> WeekTrimps;
    Ref<Table1<QString, kWeeks>> WeekNote;
    Ref<Table1<float, kMesocycles>> MesocycleKm;
    Ref<Table1<int16, kMesocycles>> MesocycleTrimps;
};
template <class C>
PlanTables<std::is_const_v<C>> planTables(C& c, PlanSide side) {
    return {c.SlotText[side],   c.SessionKm[side],  c.SessionTrimps[side], c.WeekKm[side],
            c.WeekTrimps[side], c.WeekNote[side],   c.MesocycleKm[side],   c.MesocycleTrimps[side]};
}
template <class X>
PlanTables<std::is_const_v<X>> exchangeTables(X& x) {
    return {x.SlotText, x.SessionKm, x.SessionTrimps, x.WeekKm, x.WeekTrimps, x.WeekNote, x.MesocycleKm,
            x.MesocycleTrimps};
}

// The plan tables of an exchange file, after its unit lists: slot texts, session,
// week and mesocycle totals and week notes of its one side.
template <class V, bool Const>
void describePlanTables(V& v, PlanSide side, const PlanTables<Const>& p) {
    v.rows(kPositions, column("SlotText", side, p.SlotText));
    v.rows(kSessions, column("SessionKm", side, p.SessionKm), column("SessionTrimps", side, p.SessionTrimps));
    v.rows(kWeeks, column("WeekKm", side, p.WeekKm), column("WeekTrimps", side, p.WeekTrimps),
           column("WeekNote", side, p.WeekNote));
    v.rows(kMesocycles, column("MesocycleKm", side, p.MesocycleKm),
           column("MesocycleTrimps", side, p.MesocycleTrimps));
}

// The same tables of a campaign file, each row holding both sides.
template <class V, bool Const>
void describePlanTables(V& v, const PlanTables<Const>& p, const PlanTables<Const>& r) {
    constexpr PlanSide P = PlanSide::Programmed;
    constexpr PlanSide R = PlanSide::Realized;
    v.rows(kPositions, column("SlotText", P, p.SlotText), column("SlotText", R, r.SlotText));
    v.rows(kSessions, column("SessionKm", P, p.SessionKm), column("SessionTrimps", P, p.SessionTrimps),
           column("SessionKm", R, r.SessionKm), column("SessionTrimps", R, r.SessionTrimps));
    v.rows(kWeeks, column("WeekKm", P, p.WeekKm), column("WeekTrimps", P, p.WeekTrimps),
           column("WeekKm", R, r.WeekKm), column("WeekTrimps", R, r.WeekTrimps), column("WeekNote", P, p.WeekNote),
           column("WeekNote", R, r.WeekNote));
    v.rows(kMesocycles, column("MesocycleKm", P, p.MesocycleKm), column("MesocycleTrimps", P, p.MesocycleTrimps),
           column("MesocycleKm", R, r.MesocycleKm), column("MesocycleTrimps", R, r.MesocycleTrimps));
}

// ------------------------------------------------------------ athlete records

template <class V, Of<YearAndTime> R>
void describe(V& v, R& e) {
    v.field("Year", e.Year);
    v.field("Time", e.Time);
}

template <class V, Of<Route> R>
void describe(V& v, R& r) {
    v.field("LengthMetres", r.LengthMetres);
    v.field("Name", r.Name);
    v.field("Description", r.Description);
}

template <class V, Of<CampaignSummary> R>
void describe(V& v, R& c) {
    v.field("Name", c.Name);
    v.field("ProgrammedKm", c.ProgrammedKm);
    v.field("RealizedKm", c.RealizedKm);
    v.field("ProgrammedTrimps", c.ProgrammedTrimps);
    v.field("RealizedTrimps", c.RealizedTrimps);
    v.field("ProgrammedTime", c.ProgrammedTime);
    v.field("RealizedTime", c.RealizedTime);
    v.field("AverageProgressIndex", c.AverageProgressIndex);
}

template <class V, Of<StrengthCircuit> R>
void describe(V& v, R& c) {
    v.field("Name", c.Name);
    v.field("Description", c.Description);
    v.field("MinutesText", c.MinutesText);
}

// ------------------------------------------------------------ files

// "Datos.dat".
template <class V, Of<Settings> R>
void describe(V& v, R& s) {
    v.field("SkipCover", s.SkipCover);
    v.field("SettingsStamp", s.SettingsStamp);
    v.field("AthleteStamp", s.AthleteStamp);
    v.field("CampaignStamp", s.CampaignStamp);
    v.field("ProgrammedExchangeStamp", s.ProgrammedExchangeStamp);
    v.field("RealizedExchangeStamp", s.RealizedExchangeStamp);
    v.field("AthleteFileName", s.AthleteFileName);
    v.field("DataFolder", s.DataFolder);
    v.field("BackgroundImage", s.BackgroundImage);
    v.list("TrainingTypeNames", s.TrainingTypeNames, Count::Byte);
    v.field("LevelName", s.LevelName);
    v.rows(kLevels, column("LevelPace", s.LevelPace), column("LevelHeartRate", s.LevelHeartRate));
    v.field("FirstStartDone", s.FirstStartDone);
    v.field("Reserved1", s.Reserved1);
    v.field("Reserved2", s.Reserved2);
    v.field("Reserved3", s.Reserved3);
    v.field("Reserved4", s.Reserved4);
    v.fixedText("Reserved5", s.Reserved5, 7);
    v.field("Reserved6", s.Reserved6);
    v.field("ReferenceRecord", s.ReferenceRecord);
    v.field("Reserved7", s.Reserved7);
}

// The athlete file "*.Prg". Routes are stored field by field (every length, then
// every name, then every description), the campaign list as every name and then
// every entry's totals.
template <class V, Of<Athlete> R>
void describe(V& v, R& a) {
    v.field("ProtectProgrammed", a.ProtectProgrammed);
    v.field("ProtectRealized", a.ProtectRealized);
    v.field("PersonalBest", a.PersonalBest);
    v.list("Routes", a.routes, Count::Byte, {Part{1}, Part{1}, Part{1}});
    v.list("Campaigns", a.campaigns, Count::Byte, {Part{1}, Part{7}});
    v.field("FirstName", a.FirstName);
    v.field("Surnames", a.Surnames);
    v.field("Address", a.Address);
    v.field("PostalCode", a.PostalCode);
    v.field("Town", a.Town);
    v.field("Province", a.Province);
    v.field("Country", a.Country);
    v.emptyField("ReservedText", a.ReservedText);
    v.field("Phone", a.Phone);
    v.field("Email", a.Email);
    v.field("Club", a.Club);
    v.field("MemberNumber", a.MemberNumber);
    v.field("JoinDateText", a.JoinDateText);
    v.field("ClubPhones", a.ClubPhones);
    v.field("ClubTown", a.ClubTown);
    v.field("PhotoPath", a.PhotoPath);
    v.field("ConditionFactor", a.ConditionFactor);
    v.field("MaxHeartRate", a.MaxHeartRate);
    v.field("RestHeartRate", a.RestHeartRate);
    v.field("Weight", a.Weight);
    v.field("Height", a.Height);
    v.field("Age", a.Age);
    v.field("Sex", a.Sex);
    v.list("StrengthCircuits", a.circuits, Count::Byte);
    v.field("Reserved", a.Reserved);
}

// The campaign file "*.Cmp". The tests are stored in four parts: the level
// percentages test by test, the start pace, step and date of all four entries,
// then the stage heart rates stage by stage and the level paces level by level.
template <class V, Of<Campaign> R>
void describe(V& v, R& c) {
    v.field("CurrentMesocycle", c.CurrentMesocycle);
    v.field("CurrentWeek", c.CurrentWeek);
    using Units = std::remove_reference_t<decltype((c.units.programmed))>;
    describeUnitLists(v, std::array<std::pair<PlanSide, Units*>, 2>{{{PlanSide::Programmed, &c.units.programmed},
                                                                     {PlanSide::Realized, &c.units.realized}}});
    describePlanTables(v, planTables(c, PlanSide::Programmed), planTables(c, PlanSide::Realized));
    v.list("Competitions", c.competitions, Count::Int16);
    v.field("Vo2Max", c.Vo2Max);
    v.count("TestCount", c.TestCount, kMaxTests);
    v.table("Tests", c.tests, std::min<int>(c.TestCount, kMaxTests),
            {Part{1, true}, Part{3}, Part{1, true, true}, Part{1, true, true}});
    v.list("Macrocycles", c.macrocycles, Count::Byte);
}

// An exchange file "*.Cam": one plan side, whose records are in the layout of
// v.side().
template <class V, Of<ExchangeSide> R>
void describe(V& v, R& x) {
    v.field("FileSide", x.FileSide);
    using Units = std::remove_reference_t<decltype((x.units))>;
    describeUnitLists(v, std::array<std::pair<PlanSide, Units*>, 1>{{{v.side(), &x.units}}});
    describePlanTables(v, v.side(), exchangeTables(x));
}

// The tips file "Sugerencias.dat": three counts, then the three lists of texts.
template <class V, Of<Tips> R>
void describe(V& v, R& t) {
    v.lists(nullptr, Count::Int16, entry("MainWindowTips", t.mainWindow), entry("WeekEditorTips", t.weekEditor),
            entry("TestWindowTips", t.testWindow));
}

}  // namespace trondavel::layout
