#pragma once
// The pace and heart rate per intensity level as the user sees and changes them
// ("Ritmos de carrera"): by hand per level, from a VO2max value or from the
// distance of a Cooper test. The window works on a copy of the table, with the
// athlete's condition factor applied, and hands it back only on "Aceptar".
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "model/model.h"
#include "units/unit_editor.h"

namespace trondavel {

// Oxygen cost (ml/kg/min) of running at v km/h.
float VO2Cost(float v);

// The speed a VO2max sustains: the first of 1.01, 1.02 ... 31.00 km/h whose cost
// exceeds the VO2max (31.00 when none), less 0.005 km/h, and its pace.
struct AerobicSpeed {
    float kmh = 0;
    float paceSeconds = 0;  // 3600 / kmh, seconds per km
};
AerobicSpeed aerobicSpeedFor(float vo2max);

// VO2max estimated from the metres run in 12 minutes, to two decimals.
double cooperVo2Max(double metres);

// Level paces (whole seconds per km, truncated) and heart rates derived from the
// aerobic speed. Levels 5 to 7 get no heart rate (nullopt: theirs is kept).
struct DerivedLevel {
    int paceSeconds = 0;
    std::optional<int> heartRate;
};
std::array<DerivedLevel, kLevels> levelsFromAerobicSpeed(const AerobicSpeed& speed, float vo2max, int maxHeartRate);

// One line of the level list: "   Aeróbico 1   " + filler + " a ritmo de   05:30   RC- 150".
QString paceListLine(int level, const QString& levelName, double paceTimeValue, int heartRate);

// Object names of the controls the editor sends the focus to.
namespace pace_table_controls {
inline QString paceBox() { return QStringLiteral("TextRitmo"); }
inline QString heartRateBox() { return QStringLiteral("TextPulsaciones"); }
inline QString vo2Box() { return QStringLiteral("TextVo2max"); }
inline QString distanceBox() { return QStringLiteral("TextDist"); }
}  // namespace pace_table_controls

class PaceTableEditor {
public:
    explicit PaceTableEditor(Stores& stores);

    // ---- what the window shows
    QStringList lines() const;
    // Working pace (TimeValue, condition factor applied) and heart rate of a level 1..7.
    double workingPace(int level) const { return pace_[static_cast<std::size_t>(level - 1)]; }
    int workingHeartRate(int level) const { return heartRate_[static_cast<std::size_t>(level - 1)]; }
    int chosenLevel() const { return chosen_; }  // 0 = none
    bool boxesEnabled() const { return chosen_ != 0; }
    QString paceText() const { return paceText_; }
    QString heartRateText() const { return heartRateText_; }
    QString vo2Text() const { return vo2Text_; }
    QString distanceText() const { return distanceText_; }
    // The note under the list: own paces or a test's.
    QString note() const;

    // ---- what the user does
    Outcome chooseLine(int level);
    void setPaceText(const QString& text) { paceText_ = text; }
    void setHeartRateText(const QString& text) { heartRateText_ = text; }
    void setVo2Text(const QString& text) { vo2Text_ = text; }
    void setDistanceText(const QString& text) { distanceText_ = text; }
    Outcome modify();            // "&Modificar de la lista"
    Outcome adjustFromVo2Max();  // "&Ajustar valores" beside the VO2max box
    Outcome adjustFromCooper();  // "&Ajustar valores" beside the distance box
    // "Aceptar": the table goes back to the settings (condition factor taken out)
    // and the settings file is written. Does nothing while nothing was changed.
    Outcome accept();

private:
    void resetBoxes();
    void applyAerobicSpeed(float vo2max);

    Stores& stores_;
    std::array<double, kLevels> pace_{};
    std::array<int, kLevels> heartRate_{};
    int chosen_ = 0;
    QString paceText_;
    QString heartRateText_;
    QString vo2Text_;
    QString distanceText_;
};

}  // namespace trondavel
