#pragma once
// The hill editor: repetitions of an effort time at one level, with recoveries
// between repetitions and between series. Hill work adds time, not distance.
#include <QString>

#include "units/number_text.h"
#include "units/unit_editor.h"

namespace trondavel {

struct HillTimes {
    double effort = 0;  // effort x repetitions x series
    double total = 0;   // effort total + recovery x (repetitions - 1) + series recovery x series
};
HillTimes hillTimes(double effort, double recovery, double seriesRecovery, int repetitions, int series);
// Whole minutes of the effort total; more than 30 seconds count as one more minute.
int hillTotalMinutes(double effortTotal);
// "Cuestas 3 ( 10 ( 00:30 rec. 01:00 )  rec. 03:00)" or "Cuestas 10 ( 00:30 rec. 01:00 ) ".
QString hillSlotText(const QString& series, const QString& repetitions, const QString& effort,
                     const QString& recovery, const QString& seriesRecovery);

class HillEditor {
public:
    HillEditor(Stores& stores, EditorContext& ctx);

    PlanSide side() const { return session_.side(); }
    bool isNew() const { return session_.isNew(); }
    QString effortText() const { return effort_; }
    QString recoveryText() const { return recovery_; }
    QString seriesRecoveryText() const { return seriesRecovery_; }
    QString repetitionsText() const { return repetitions_; }
    QString seriesText() const { return series_; }
    QString note() const { return note_; }
    int level() const { return level_; }
    QString effortLabel() const { return labelEffort_; }
    QString totalLabel() const { return labelTotal_; }
    HillTimes times() const { return times_; }
    HillIntervalUnit& record() { return session_.record(); }

    Outcome setEffortText(const QString& text);
    Outcome enterEffort();
    Outcome setRecoveryText(const QString& text);
    Outcome setSeriesRecoveryText(const QString& text);
    Outcome setRepetitionsText(const QString& text);
    Outcome setSeriesText(const QString& text);
    Outcome chooseLevel(int level);
    void setNote(const QString& text) { note_ = text; }
    Outcome accept(PlanViews* views);
    Outcome cancel(PlanViews* views);

private:
    Outcome recompute();
    Outcome countChanged(QString& box, const QString& text, byte_t& field, const QString& name);

    UnitEditSession<HillIntervalUnit> session_;
    QString effort_, recovery_, seriesRecovery_, repetitions_, series_, note_;
    int level_ = 4;
    QString labelEffort_, labelTotal_;
    HillTimes times_;
};

}  // namespace trondavel
