#pragma once
// The progressive-run editor: up to five consecutive stages, each with its own
// duration and level.
#include <QString>
#include <array>

#include "units/number_text.h"
#include "units/unit_editor.h"

namespace trondavel {

// Level of a stage of s seconds.
int levelForStage(int seconds);
// "Progresivos (15:00  + 10:00 )": stages up to the last one with a time.
QString progressiveSlotText(const std::array<QString, 5>& times);

class ProgressiveEditor {
public:
    ProgressiveEditor(Stores& stores, EditorContext& ctx);

    PlanSide side() const { return session_.side(); }
    bool isNew() const { return session_.isNew(); }
    QString timeText(int i) const { return time_[idx(i)]; }
    int level(int i) const { return levelRow_[idx(i)]; }  // row shown, 0 = none
    QString note() const { return note_; }
    QString totalTimeLabel() const { return labelTR_; }
    QString totalDistanceLabel() const { return labelDR_; }
    double totalDistance() const { return totalKm_; }
    ProgressiveRunUnit& record() { return session_.record(); }

    Outcome setTimeText(int i, const QString& text);
    Outcome chooseLevel(int i, int level);
    void setNote(const QString& text) { note_ = text; }
    Outcome accept(PlanViews* views);
    Outcome cancel(PlanViews* views);

private:
    static std::size_t idx(int i) { return static_cast<std::size_t>(std::clamp(i, 1, 5) - 1); }
    Outcome recompute();

    UnitEditSession<ProgressiveRunUnit> session_;
    std::array<QString, 5> time_;
    std::array<int, 5> levelRow_{};
    // A level the editor chose from the stage's duration follows later changes of
    // that duration until the user picks a level.
    std::array<bool, 5> automatic_{};
    QString note_, labelTR_, labelDR_;
    double totalKm_ = 0;
};

}  // namespace trondavel
