#pragma once
// The three process-wide stores (settings, athlete, open campaign) and the
// training-unit records they hold. Lists are 1-based in every public operation.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

namespace trondavel {

using byte_t = std::uint8_t;
using int16 = std::int16_t;
using int32 = std::int32_t;

// The format stamp this program writes: the single nearest to 2.3 (0x40133333).
constexpr float kFormatVersion = 2.3f;
// Campaign and exchange files carry the notes of six unit kinds from this format on.
constexpr float kNotesFormat = 2.05f;  // 0x40033333

enum class PlanSide : int { Programmed = 1, Realized = 2 };
constexpr std::array<PlanSide, 2> kSides{PlanSide::Programmed, PlanSide::Realized};

// A fixed-size table indexed from 1.
template <class T, std::size_t N>
struct Table1 {
    std::array<T, N> items{};
    T& operator[](int i) { return items.at(static_cast<std::size_t>(i - 1)); }
    const T& operator[](int i) const { return items.at(static_cast<std::size_t>(i - 1)); }
    static constexpr int size() { return static_cast<int>(N); }
    bool operator==(const Table1&) const = default;
};

// One value per plan side.
template <class T>
struct PerSide {
    T programmed{};
    T realized{};
    T& operator[](PlanSide s) { return s == PlanSide::Realized ? realized : programmed; }
    const T& operator[](PlanSide s) const { return s == PlanSide::Realized ? realized : programmed; }
    bool operator==(const PerSide&) const = default;
};

// ---------------------------------------------------------------- units

struct ContinuousRunUnit {
    static constexpr byte_t kTypeCode = 1;
    int16 Position = 0;
    double Duration = 0;
    float Km = 0;
    byte_t Level = 0;
    byte_t TypeCode = kTypeCode;
    // Realized side only.
    byte_t RouteIndex = 0;
    int16 AverageHeartRate = 0;
    byte_t ProgressChartFlag = 0;
    // Both sides.
    int16 Trimps = 0;
    byte_t EntryMode = 0;
    QString Note;
    bool operator==(const ContinuousRunUnit&) const = default;
};

struct IntervalRunUnit {
    static constexpr byte_t kTypeCode = 2;
    float RepDistanceMetres = 0;
    QString RepTimeText;
    QString RecoveryText;
    byte_t Repetitions = 0;
    byte_t Series = 0;
    QString SeriesRecoveryText;
    byte_t TypeCode = kTypeCode;
    byte_t Level = 0;
    int16 Position = 0;
    float ActiveRecoveryKm = 0;
    byte_t ActiveRecovery = 0;
    int16 Trimps = 0;
    QString Note;
    bool operator==(const IntervalRunUnit&) const = default;
};

struct FartlekUnit {
    static constexpr byte_t kTypeCode = 3;
    Table1<double, 5> FastTime;
    Table1<double, 5> SlowTime;
    byte_t Repetitions = 0;
    int16 Position = 0;
    Table1<float, 5> FastKm;
    float SlowKm = 0;
    Table1<byte_t, 5> FastLevel;
    byte_t TypeCode = kTypeCode;
    int16 Trimps = 0;
    QString Note;
    bool operator==(const FartlekUnit&) const = default;
};

struct ProgressiveRunUnit {
    static constexpr byte_t kTypeCode = 4;
    Table1<double, 5> StageTime;
    Table1<float, 5> StageKm;
    Table1<byte_t, 5> StageLevel;
    byte_t TypeCode = kTypeCode;
    int16 Position = 0;
    int16 Trimps = 0;
    QString Note;
    bool operator==(const ProgressiveRunUnit&) const = default;
};

struct ModularIntervalUnit {
    static constexpr byte_t kTypeCode = 5;
    Table1<float, 8> DistanceKm;
    Table1<double, 8> EffortTime;
    Table1<double, 8> RecoveryTime;
    byte_t Series = 0;
    byte_t TypeCode = kTypeCode;
    double SeriesRecoveryTime = 0;
    Table1<byte_t, 8> BlockLevel;
    int16 Position = 0;
    float TotalKm = 0;
    int16 Trimps = 0;
    QString Note;
    bool operator==(const ModularIntervalUnit&) const = default;
};

struct HillIntervalUnit {
    static constexpr byte_t kTypeCode = 7;
    int16 TotalMinutes = 0;
    QString EffortTimeText;
    QString RecoveryText;
    byte_t Repetitions = 0;
    byte_t Series = 0;
    QString SeriesRecoveryText;
    byte_t TypeCode = kTypeCode;
    byte_t Level = 0;
    int16 Position = 0;
    int16 Trimps = 0;
    QString Note;
    bool operator==(const HillIntervalUnit&) const = default;
};

struct StrengthCircuitUnit {
    static constexpr byte_t kTypeCode = 8;
    int16 TotalMinutes = 0;
    QString CircuitName;
    byte_t Level = 0;
    byte_t TypeCode = kTypeCode;
    int16 Position = 0;
    int16 Repetitions = 0;
    int16 Trimps = 0;
    QString Note;
    bool operator==(const StrengthCircuitUnit&) const = default;
};

// The units of one training type on one plan side, in insertion order.
template <class Unit>
class UnitList {
public:
    int count() const { return static_cast<int>(items_.size()); }
    bool isEmpty() const { return items_.empty(); }
    Unit& at(int index) { return items_.at(static_cast<std::size_t>(index - 1)); }
    const Unit& at(int index) const { return items_.at(static_cast<std::size_t>(index - 1)); }
    // Index (1-based) of the first unit at the position, 0 when none.
    int find(int position) const {
        for (std::size_t i = 0; i < items_.size(); ++i)
            if (items_[i].Position == position) return static_cast<int>(i) + 1;
        return 0;
    }
    // Appends the unit and returns its index.
    int append(Unit unit) {
        unit.TypeCode = Unit::kTypeCode;
        items_.push_back(std::move(unit));
        return count();
    }
    // Appends an empty unit (every field, its type code too, as a read fills it) and
    // returns it.
    Unit& appendEmpty() { return items_.emplace_back(); }
    // Removes the unit at the index; the others keep their order.
    void removeAt(int index) {
        if (index < 1 || index > count()) return;
        items_.erase(items_.begin() + (index - 1));
    }
    void clear() { items_.clear(); }
    void reserve(int n) { items_.reserve(static_cast<std::size_t>(n)); }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    bool operator==(const UnitList&) const = default;

private:
    std::vector<Unit> items_;
};

// The seven unit lists of one plan side.
struct SideUnits {
    UnitList<ContinuousRunUnit> continuous;
    UnitList<IntervalRunUnit> intervals;
    UnitList<FartlekUnit> fartlek;
    UnitList<ProgressiveRunUnit> progressive;
    UnitList<ModularIntervalUnit> modular;
    UnitList<HillIntervalUnit> hills;
    UnitList<StrengthCircuitUnit> strength;
    bool operator==(const SideUnits&) const = default;
};

// ---------------------------------------------------------------- campaign

constexpr int kMesocycles = 13;
constexpr int kWeeksPerMesocycle = 4;
constexpr int kWeeks = 52;
constexpr int kSessions = 728;
constexpr int kPositions = 3640;
constexpr int kMaxTests = 4;
constexpr int kTestStages = 18;
constexpr int kLevels = 7;

struct Competition {
    double CompetitionDate = 0;
    QString CompetitionName;
    QString Place;
    QString CircuitDescription;
    float Difficulty = 0;
    float DistanceMetres = 0;
    QString TimeText;
    int16 AverageHeartRate = 0;
    double PacePerKm = 0;
    float MinutesPerKm = 0;
    float ProgressIndex = 0;
    QString OverallPosition;
    QString CategoryPosition;
    QString Trophy;
    QString Remarks;
    QString PhotoPath;
    bool operator==(const Competition&) const = default;
};

struct ProgressiveTest {
    Table1<int16, kLevels> LevelPercent;
    QString StartPaceText;
    byte_t StepSeconds = 0;
    double TestDate = 0;
    Table1<int16, kTestStages> StageHeartRate;
    Table1<double, kLevels> LevelPace;
    bool operator==(const ProgressiveTest&) const = default;
};

struct Macrocycle {
    QString Name;
    byte_t FirstMesocycle = 0;
    byte_t LastMesocycle = 0;
    byte_t MesocycleCount = 0;
    bool operator==(const Macrocycle&) const = default;
};

struct Campaign {
    byte_t CurrentMesocycle = 1;
    byte_t CurrentWeek = 1;
    PerSide<SideUnits> units;
    PerSide<std::vector<QString>> SlotText{std::vector<QString>(kPositions), std::vector<QString>(kPositions)};
    PerSide<Table1<float, kSessions>> SessionKm;
    PerSide<Table1<int16, kSessions>> SessionTrimps;
    PerSide<Table1<float, kWeeks>> WeekKm;
    PerSide<Table1<int16, kWeeks>> WeekTrimps;
    PerSide<Table1<QString, kWeeks>> WeekNote;
    PerSide<Table1<float, kMesocycles>> MesocycleKm;
    PerSide<Table1<int16, kMesocycles>> MesocycleTrimps;
    std::vector<Competition> competitions;
    float Vo2Max = 0;
    byte_t TestCount = 0;
    Table1<ProgressiveTest, kMaxTests> tests;
    std::vector<Macrocycle> macrocycles;

    // 1-based access to the slot texts.
    QString& slotText(PlanSide side, int position) { return SlotText[side].at(static_cast<std::size_t>(position - 1)); }
    const QString& slotText(PlanSide side, int position) const {
        return SlotText[side].at(static_cast<std::size_t>(position - 1));
    }
    bool operator==(const Campaign&) const = default;
};

// ---------------------------------------------------------------- athlete

struct YearAndTime {
    QString Year;
    QString Time;
    bool operator==(const YearAndTime&) const = default;
};

struct Route {
    int16 LengthMetres = 0;
    QString Name;
    QString Description;
    bool operator==(const Route&) const = default;
};

struct CampaignSummary {
    QString Name;
    float ProgrammedKm = 0;
    float RealizedKm = 0;
    int16 ProgrammedTrimps = 0;
    int16 RealizedTrimps = 0;
    float ProgrammedTime = 0;
    float RealizedTime = 0;
    float AverageProgressIndex = 0;
    bool operator==(const CampaignSummary&) const = default;
};

struct StrengthCircuit {
    QString Name;
    QString Description;
    QString MinutesText;
    bool operator==(const StrengthCircuit&) const = default;
};

struct Athlete {
    byte_t ProtectProgrammed = 0;
    byte_t ProtectRealized = 0;
    Table1<YearAndTime, 10> PersonalBest;
    std::vector<Route> routes;
    std::vector<CampaignSummary> campaigns;
    QString FirstName, Surnames, Address, PostalCode, Town, Province, Country;
    QString ReservedText;  // always written empty
    QString Phone, Email, Club, MemberNumber, JoinDateText, ClubPhones, ClubTown, PhotoPath;
    float ConditionFactor = 1.0f;
    int16 MaxHeartRate = 190;
    int16 RestHeartRate = 55;
    float Weight = 70;
    float Height = 175;
    int16 Age = 30;
    byte_t Sex = 1;
    std::vector<StrengthCircuit> circuits;
    int16 Reserved = 0;
    bool operator==(const Athlete&) const = default;
};

// ---------------------------------------------------------------- settings

struct Settings {
    byte_t SkipCover = 0;
    float SettingsStamp = 2.0f;
    float AthleteStamp = 2.0f;
    float CampaignStamp = 2.0f;
    float ProgrammedExchangeStamp = 2.0f;
    float RealizedExchangeStamp = 2.0f;
    QString AthleteFileName;
    QString DataFolder;
    QString BackgroundImage;
    QStringList TrainingTypeNames;
    Table1<QString, kLevels> LevelName;
    Table1<double, kLevels> LevelPace;
    Table1<int16, kLevels> LevelHeartRate;
    byte_t FirstStartDone = 0;
    int16 Reserved1 = 0;
    int32 Reserved2 = 0;
    int32 Reserved3 = 0;
    double Reserved4 = 0;
    QByteArray Reserved5 = QByteArray(7, ' ');  // fixed text of 7 bytes, kept as read
    QString Reserved6;
    Table1<YearAndTime, 10> ReferenceRecord;
    int16 Reserved7 = 0;

    float& exchangeStamp(PlanSide side) { return side == PlanSide::Realized ? RealizedExchangeStamp : ProgrammedExchangeStamp; }
    bool operator==(const Settings&) const = default;
};

// ---------------------------------------------------------------- stores

// The one settings, athlete and open campaign of a running program, with their
// change marks and the few values that tie them to files.
struct Stores {
    Settings settings;
    Athlete athlete;
    Campaign campaign;
    bool SettingsModified = false;
    bool AthleteModified = false;
    bool CampaignModified = false;
    QString ProgramFolder;    // folder of "Datos.dat" and the shipped files
    int CurrentCampaign = 0;  // 1-based index into athlete.campaigns, 0 = none
    // Files that are there but could not be read: what is in memory in their place
    // is never written over them (absolute paths).
    QStringList UnreadableFiles;
};

// Default names of the training types, in TypeCode order 1, 2, 3, 4, 5, 7, 8.
const QStringList& defaultTrainingTypeNames();
// Default names of the seven intensity levels.
const QStringList& defaultLevelNames();

// Empties every list, text and total of the campaign and lifts both protections.
void clearCampaign(Campaign& campaign, Athlete& athlete);
// A campaign list that is empty gets one entry named after the year; it becomes current.
void ensureCampaign(Stores& stores, int currentYear);
// Name of the open campaign, empty when none.
QString currentCampaignName(const Stores& stores);
// Summary entry of the open campaign, null when none.
CampaignSummary* currentCampaignSummary(Stores& stores);

}  // namespace trondavel
