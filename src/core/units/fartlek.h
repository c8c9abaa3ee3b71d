#pragma once
// The fartlek editor: up to five pairs of a fast stretch at a level and a slow
// (jogged) stretch, the whole block repeated.
#include <QString>
#include <array>

#include "units/number_text.h"
#include "units/unit_editor.h"

namespace trondavel {

// Level of a fast stretch of s seconds.
int levelForFastStretch(int seconds);
// "Farklet 3(01:00*02:00 + 00:30*01:30)": pairs up to the last one with a time.
QString fartlekSlotText(const QString& repetitions, const std::array<QString, 5>& fast,
                        const std::array<QString, 5>& slow);

class FartlekEditor {
public:
    FartlekEditor(Stores& stores, EditorContext& ctx);

    PlanSide side() const { return session_.side(); }
    bool isNew() const { return session_.isNew(); }
    QString fastText(int i) const { return fast_[idx(i)]; }
    QString slowText(int i) const { return slow_[idx(i)]; }
    int level(int i) const { return levelRow_[idx(i)]; }  // row shown in the list, 0 = none
    int stretchHeartRate(int i) const { return heartRate_[idx(i)]; }
    QString repetitionsText() const { return repetitions_; }
    QString note() const { return note_; }
    QString fastTotalLabel() const { return labelTR_; }
    QString slowTotalLabel() const { return labelTL_; }
    QString fastDistanceLabel() const { return labelDR_; }
    QString slowDistanceLabel() const { return labelDL_; }
    double fastTotal() const { return fastTotal_; }
    double slowTotal() const { return slowTotal_; }
    FartlekUnit& record() { return session_.record(); }

    Outcome setFastText(int i, const QString& text);
    Outcome setSlowText(int i, const QString& text);
    Outcome chooseLevel(int i, int level);
    Outcome setRepetitionsText(const QString& text);
    void setNote(const QString& text) { note_ = text; }
    Outcome accept(PlanViews* views);
    Outcome cancel(PlanViews* views);

private:
    static std::size_t idx(int i) { return static_cast<std::size_t>(std::clamp(i, 1, 5) - 1); }
    Outcome recompute();

    UnitEditSession<FartlekUnit> session_;
    std::array<QString, 5> fast_, slow_;
    std::array<int, 5> levelRow_{};
    std::array<int, 5> heartRate_{};
    QString repetitions_, note_;
    QString labelTR_, labelTL_, labelDR_, labelDL_;
    double fastTotal_ = 0, slowTotal_ = 0;
};

}  // namespace trondavel
