#pragma once
// The interval editor: series of repetitions of one distance at one level, with a
// recovery between repetitions and one between series, optionally jogged.
#include <QString>

#include "units/number_text.h"
#include "units/unit_editor.h"

namespace trondavel {

// Level of a repetition (or modular block) from its distance in metres.
int levelForRepetitionDistance(double metres);

// Working values of an interval workout (TimeValues).
struct IntervalTimes {
    double effort = 0;      // pace x distance x repetitions x series
    double recovery = 0;    // recovery x (repetitions - 1) x series + series recovery x series
    double total = 0;
    double repetition = 0;  // one repetition at the level's pace
};
IntervalTimes intervalTimes(double paceTimeValue, double metres, int repetitions, int series, double recovery,
                            double seriesRecovery);

// "Intervalos 5 ( 400 m. a 01:24 rec. 01:00 ) ", or with a series recovery
// "Intervalos 3 ( 5 ( 400 m. a 01:24 rec. 01:00 )  rec. 03:00)".
QString intervalSlotText(const QString& series, const QString& repetitions, const QString& distance,
                         const QString& repTime, const QString& recoveryWord, const QString& seriesRecovery);

class IntervalEditor {
public:
    IntervalEditor(Stores& stores, EditorContext& ctx);

    PlanSide side() const { return session_.side(); }
    bool isNew() const { return session_.isNew(); }
    QString distanceText() const { return distance_; }
    QString recoveryText() const { return recovery_; }
    QString repetitionsText() const { return repetitions_; }
    QString seriesText() const { return series_; }
    QString seriesRecoveryText() const { return seriesRecovery_; }
    QString note() const { return note_; }
    bool activeRecovery() const { return active_; }
    int level() const { return level_; }  // 0 = none chosen
    QString effortLabel() const { return effortLabel_; }
    QString distanceLabel() const { return distanceLabel_; }
    QString totalLabel() const { return totalLabel_; }
    IntervalTimes times() const { return times_; }
    IntervalRunUnit& record() { return session_.record(); }

    Outcome setDistanceText(const QString& text);
    Outcome setRepetitionsText(const QString& text);
    Outcome setSeriesText(const QString& text);
    Outcome setRecoveryText(const QString& text);
    Outcome setSeriesRecoveryText(const QString& text);
    Outcome chooseLevel(int level);
    void setActiveRecovery(bool on) { active_ = on; }
    void setNote(const QString& text) { note_ = text; }
    Outcome accept(PlanViews* views);
    Outcome cancel(PlanViews* views);

private:
    Outcome recompute();

    UnitEditSession<IntervalRunUnit> session_;
    QString distance_, recovery_, repetitions_, series_, seriesRecovery_, note_;
    bool active_ = false;
    int level_ = 0;
    QString effortLabel_, distanceLabel_, totalLabel_;
    IntervalTimes times_;
};

}  // namespace trondavel
