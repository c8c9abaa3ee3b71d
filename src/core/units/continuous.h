#pragma once
// The continuous-run editor: a running time, a distance or both, the level (from
// the pace when both are given), and on the realized side the route, the average
// heart rate and the progress-chart mark.
#include <QString>
#include <vector>

#include "units/number_text.h"
#include "units/unit_editor.h"

namespace trondavel {

class ContinuousEditor {
public:
    struct LevelChoice {
        int level = 0;
        QString name;
    };

    // Opens the unit at ActivePosition on ActiveSide (appending a new one).
    ContinuousEditor(Stores& stores, EditorContext& ctx);

    // ---- what the window shows
    PlanSide side() const { return session_.side(); }
    bool isNew() const { return session_.isNew(); }
    int mode() const { return mode_; }
    QString timeText() const { return time_; }
    QString kmText() const { return km_; }
    QString heartRateText() const { return heartRate_; }
    QString note() const { return note_; }
    bool progressTicked() const { return progress_; }
    int level() const { return level_; }  // 0 = the header row
    int routeRow() const { return route_; }  // 0 = the header row
    // Rows of the level list after its header: levels 1..4, and the level of the
    // unit when it is 5..7 (derived from a test), so that it is shown by its name.
    std::vector<LevelChoice> levelChoices() const;
    // Route rows after the header: "Parque (3200 m.)".
    QStringList routeRows() const;
    bool timeEnabled() const { return timeEnabled_; }
    bool kmEnabled() const { return kmEnabled_; }
    bool levelEnabled() const { return levelEnabled_; }
    bool routeEnabled() const { return routeEnabled_ && side() == PlanSide::Realized; }
    bool progressEnabled() const { return progressEnabled_ && side() == PlanSide::Realized; }
    bool heartRateEnabled() const { return side() == PlanSide::Realized; }
    int levelHeartRate() const { return levelHeartRate_; }
    QString rememberedPace() const { return pace_; }
    ContinuousRunUnit& record() { return session_.record(); }

    // ---- what the user does
    Outcome chooseMode(int mode);
    Outcome chooseLevel(int level);
    Outcome chooseRoute(int row);
    void setTimeText(const QString& text) { time_ = text; }
    // The distance box: a comma typed last becomes a point.
    void setKmText(const QString& text) { km_ = withPoint(text); }
    void setHeartRateText(const QString& text) { heartRate_ = text; }
    void setNote(const QString& text) { note_ = text; }
    void setProgressTicked(bool ticked) { progress_ = ticked; }
    Outcome leaveTime();
    Outcome leaveKm();
    Outcome enterInKm();  // Enter in the distance box
    Outcome accept(PlanViews* views);
    Outcome cancel(PlanViews* views);

    // The slot text of a run: "Continua 0:45:00 Aeróbico 2 " + note.
    static QString slotText(const QString& time, const QString& levelName, const QString& note);

private:
    static QString withPoint(const QString& text);
    bool kmBoxValid(Outcome& out) const;
    void missingEntry(Outcome& out) const;
    bool deriveFromTime(Outcome& out);      // mode 1
    void deriveFromDistance();              // mode 2
    void deriveLevelFromPace(Outcome& out);  // mode 3
    bool bothGiven() const;
    void applyModeEnabling();

    UnitEditSession<ContinuousRunUnit> session_;
    int mode_ = 1;
    QString time_;
    QString km_;
    QString heartRate_;
    QString note_;
    bool progress_ = false;
    int level_ = 0;
    int route_ = 0;
    bool timeEnabled_ = true, kmEnabled_ = false, levelEnabled_ = true, routeEnabled_ = true,
         progressEnabled_ = false;
    int levelHeartRate_ = 0;
    QString pace_;
};

// Level of a run from its pace (seconds per km): with a test, the first level whose
// percentage of the reference pace is not above the run's; otherwise the highest
// of levels 1..4 whose pace is no faster than the run. Level 1 when none fits.
int levelFromPace(const Stores& stores, double paceSeconds);

}  // namespace trondavel
