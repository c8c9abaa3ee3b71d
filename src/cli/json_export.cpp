#include "json_export.h"

#include <cmath>
#include <concepts>
#include <utility>
#include <vector>

#include "storage/binary.h"
#include "storage/unit_codec.h"

namespace trondavel::cli {

namespace {

// ------------------------------------------------------------ values
//
// value(x) turns one field into JSON. Every overload is declared before the
// templates below so that they find each other.

Json value(std::integral auto v) { return v; }
Json value(double v) { return std::isfinite(v) ? Json(v) : Json(nullptr); }
Json value(float v) { return value(static_cast<double>(v)); }
Json value(const QString& text) { return text.toStdString(); }
Json value(const QStringList& texts);
Json value(const YearAndTime& entry);
Json value(const Route& route);
Json value(const CampaignSummary& summary);
Json value(const StrengthCircuit& circuit);
Json value(const Competition& competition);
Json value(const ProgressiveTest& test);
Json value(const Macrocycle& macrocycle);

template <class T, std::size_t N>
Json value(const Table1<T, N>& table) {
    Json array = Json::array();
    for (const T& item : table.items) array.push_back(value(item));
    return array;
}

template <class T>
Json value(const std::vector<T>& list) {
    Json array = Json::array();
    for (const T& item : list) array.push_back(value(item));
    return array;
}

Json value(const QStringList& texts) {
    Json array = Json::array();
    for (const QString& text : texts) array.push_back(value(text));
    return array;
}

// A fixed text is one byte per character in the Windows-1252 code page.
Json fixedText(const QByteArray& bytes) {
    QString text;
    for (const char c : bytes) text.append(fromCp1252(static_cast<std::uint8_t>(c)));
    return value(text);
}

const char* sideName(PlanSide side) { return side == PlanSide::Realized ? "Realized" : "Programmed"; }

// The key of a field is its member name: FIELD(Km) stores value(r.Km) as "Km".
#define FIELD(name) j[#name] = value(r.name)

// ------------------------------------------------------------ records

Json value(const YearAndTime& r) {
    Json j;
    FIELD(Year);
    FIELD(Time);
    return j;
}

Json value(const Route& r) {
    Json j;
    FIELD(LengthMetres);
    FIELD(Name);
    FIELD(Description);
    return j;
}

Json value(const CampaignSummary& r) {
    Json j;
    FIELD(Name);
    FIELD(ProgrammedKm);
    FIELD(RealizedKm);
    FIELD(ProgrammedTrimps);
    FIELD(RealizedTrimps);
    FIELD(ProgrammedTime);
    FIELD(RealizedTime);
    FIELD(AverageProgressIndex);
    return j;
}

Json value(const StrengthCircuit& r) {
    Json j;
    FIELD(Name);
    FIELD(Description);
    FIELD(MinutesText);
    return j;
}

Json value(const Competition& r) {
    Json j;
    FIELD(CompetitionDate);
    FIELD(CompetitionName);
    FIELD(Place);
    FIELD(CircuitDescription);
    FIELD(Difficulty);
    FIELD(DistanceMetres);
    FIELD(TimeText);
    FIELD(AverageHeartRate);
    FIELD(PacePerKm);
    FIELD(MinutesPerKm);
    FIELD(ProgressIndex);
    FIELD(OverallPosition);
    FIELD(CategoryPosition);
    FIELD(Trophy);
    FIELD(Remarks);
    FIELD(PhotoPath);
    return j;
}

Json value(const ProgressiveTest& r) {
    Json j;
    FIELD(LevelPercent);
    FIELD(StartPaceText);
    FIELD(StepSeconds);
    FIELD(TestDate);
    FIELD(StageHeartRate);
    FIELD(LevelPace);
    return j;
}

Json value(const Macrocycle& r) {
    Json j;
    FIELD(Name);
    FIELD(FirstMesocycle);
    FIELD(LastMesocycle);
    FIELD(MesocycleCount);
    return j;
}

// ------------------------------------------------------------ units

Json unit(const ContinuousRunUnit& r, PlanSide side) {
    Json j;
    FIELD(Position);
    FIELD(Duration);
    FIELD(Km);
    FIELD(Level);
    FIELD(TypeCode);
    if (side == PlanSide::Realized) {
        FIELD(RouteIndex);
        FIELD(AverageHeartRate);
        FIELD(ProgressChartFlag);
    }
    FIELD(Trimps);
    FIELD(EntryMode);
    FIELD(Note);
    return j;
}

Json unit(const IntervalRunUnit& r, PlanSide) {
    Json j;
    FIELD(RepDistanceMetres);
    FIELD(RepTimeText);
    FIELD(RecoveryText);
    FIELD(Repetitions);
    FIELD(Series);
    FIELD(SeriesRecoveryText);
    FIELD(TypeCode);
    FIELD(Level);
    FIELD(Position);
    FIELD(ActiveRecoveryKm);
    FIELD(ActiveRecovery);
    FIELD(Trimps);
    FIELD(Note);
    return j;
}

Json unit(const FartlekUnit& r, PlanSide) {
    Json j;
    FIELD(FastTime);
    FIELD(SlowTime);
    FIELD(Repetitions);
    FIELD(Position);
    FIELD(FastKm);
    FIELD(SlowKm);
    FIELD(FastLevel);
    FIELD(TypeCode);
    FIELD(Trimps);
    FIELD(Note);
    return j;
}

Json unit(const ProgressiveRunUnit& r, PlanSide) {
    Json j;
    FIELD(StageTime);
    FIELD(StageKm);
    FIELD(StageLevel);
    FIELD(TypeCode);
    FIELD(Position);
    FIELD(Trimps);
    FIELD(Note);
    return j;
}

Json unit(const ModularIntervalUnit& r, PlanSide) {
    Json j;
    FIELD(DistanceKm);
    FIELD(EffortTime);
    FIELD(RecoveryTime);
    FIELD(Series);
    FIELD(TypeCode);
    FIELD(SeriesRecoveryTime);
    FIELD(BlockLevel);
    FIELD(Position);
    FIELD(TotalKm);
    FIELD(Trimps);
    FIELD(Note);
    return j;
}

Json unit(const HillIntervalUnit& r, PlanSide) {
    Json j;
    FIELD(TotalMinutes);
    FIELD(EffortTimeText);
    FIELD(RecoveryText);
    FIELD(Repetitions);
    FIELD(Series);
    FIELD(SeriesRecoveryText);
    FIELD(TypeCode);
    FIELD(Level);
    FIELD(Position);
    FIELD(Trimps);
    FIELD(Note);
    return j;
}

Json unit(const StrengthCircuitUnit& r, PlanSide) {
    Json j;
    FIELD(TotalMinutes);
    FIELD(CircuitName);
    FIELD(Level);
    FIELD(TypeCode);
    FIELD(Position);
    FIELD(Repetitions);
    FIELD(Trimps);
    FIELD(Note);
    return j;
}

// ------------------------------------------------------------ plan sides

using SidePlan = std::pair<PlanSide, const ExchangeSide*>;

// The seven unit lists of each side, keyed by training type and then by side.
Json unitLists(const std::vector<SidePlan>& sides) {
    Json lists;
    for (const auto& [side, plan] : sides) {
        int type = 0;
        codec::forEachList(plan->units, [&](const auto& list) {
            Json records = Json::array();
            for (const auto& u : list) records.push_back(unit(u, side));
            lists[defaultTrainingTypeNames().at(type++).toStdString()][sideName(side)] = std::move(records);
        });
    }
    return lists;
}

// Unit lists, slot texts, totals and week notes of the sides, in file order.
void addPlan(Json& j, const std::vector<SidePlan>& sides) {
    j["UnitLists"] = unitLists(sides);
    const auto table = [&](const char* key, const auto member) {
        Json& perSide = j[key];
        for (const auto& [side, plan] : sides) perSide[sideName(side)] = value(plan->*member);
    };
    table("SlotText", &ExchangeSide::SlotText);
    table("SessionKm", &ExchangeSide::SessionKm);
    table("SessionTrimps", &ExchangeSide::SessionTrimps);
    table("WeekKm", &ExchangeSide::WeekKm);
    table("WeekTrimps", &ExchangeSide::WeekTrimps);
    table("WeekNote", &ExchangeSide::WeekNote);
    table("MesocycleKm", &ExchangeSide::MesocycleKm);
    table("MesocycleTrimps", &ExchangeSide::MesocycleTrimps);
}

}  // namespace

// ------------------------------------------------------------ files

Json toJson(const Settings& r) {
    Json j;
    FIELD(SkipCover);
    FIELD(SettingsStamp);
    FIELD(AthleteStamp);
    FIELD(CampaignStamp);
    FIELD(ProgrammedExchangeStamp);
    FIELD(RealizedExchangeStamp);
    FIELD(AthleteFileName);
    FIELD(DataFolder);
    FIELD(BackgroundImage);
    FIELD(TrainingTypeNames);
    FIELD(LevelName);
    FIELD(LevelPace);
    FIELD(LevelHeartRate);
    FIELD(FirstStartDone);
    FIELD(Reserved1);
    FIELD(Reserved2);
    FIELD(Reserved3);
    FIELD(Reserved4);
    j["Reserved5"] = fixedText(r.Reserved5);
    FIELD(Reserved6);
    FIELD(ReferenceRecord);
    FIELD(Reserved7);
    return j;
}

Json toJson(const Athlete& r) {
    Json j;
    FIELD(ProtectProgrammed);
    FIELD(ProtectRealized);
    FIELD(PersonalBest);
    j["Routes"] = value(r.routes);
    j["Campaigns"] = value(r.campaigns);
    FIELD(FirstName);
    FIELD(Surnames);
    FIELD(Address);
    FIELD(PostalCode);
    FIELD(Town);
    FIELD(Province);
    FIELD(Country);
    FIELD(ReservedText);
    FIELD(Phone);
    FIELD(Email);
    FIELD(Club);
    FIELD(MemberNumber);
    FIELD(JoinDateText);
    FIELD(ClubPhones);
    FIELD(ClubTown);
    FIELD(PhotoPath);
    FIELD(ConditionFactor);
    FIELD(MaxHeartRate);
    FIELD(RestHeartRate);
    FIELD(Weight);
    FIELD(Height);
    FIELD(Age);
    FIELD(Sex);
    j["StrengthCircuits"] = value(r.circuits);
    FIELD(Reserved);
    return j;
}

Json toJson(const Campaign& r) {
    Json j;
    FIELD(CurrentMesocycle);
    FIELD(CurrentWeek);
    const ExchangeSide programmed = exchangeSideOf(r, PlanSide::Programmed);
    const ExchangeSide realized = exchangeSideOf(r, PlanSide::Realized);
    addPlan(j, {{PlanSide::Programmed, &programmed}, {PlanSide::Realized, &realized}});
    j["Competitions"] = value(r.competitions);
    FIELD(Vo2Max);
    FIELD(TestCount);
    j["Tests"] = value(r.tests);
    j["Macrocycles"] = value(r.macrocycles);
    return j;
}

Json toJson(const ExchangeSide& r) {
    Json j;
    FIELD(FileSide);
    addPlan(j, {{exchangeLayout(r.FileSide), &r}});
    return j;
}

Json toJson(const Tips& tips) {
    Json j;
    j["MainWindowTips"] = value(tips.mainWindow);
    j["WeekEditorTips"] = value(tips.weekEditor);
    j["TestWindowTips"] = value(tips.testWindow);
    return j;
}

#undef FIELD

}  // namespace trondavel::cli
