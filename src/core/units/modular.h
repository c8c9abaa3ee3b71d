#pragma once
// The modular editor: up to eight blocks, each a distance at its own level and a
// recovery, the whole series repeated with a recovery between series.
#include <QString>
#include <array>

#include "units/number_text.h"
#include "units/unit_editor.h"

namespace trondavel {

// "Modulares 3 ( 400 m. rec 01:00 + 600 m. rec 01:30 )  rec 03:00)"; with one
// series "Modulares  ( 400 m. rec 01:00" (no closing parenthesis).
QString modularSlotText(const QString& series, const std::array<QString, 8>& distances,
                        const std::array<QString, 8>& recoveries, const QString& seriesRecovery);

class ModularEditor {
public:
    ModularEditor(Stores& stores, EditorContext& ctx);

    PlanSide side() const { return session_.side(); }
    bool isNew() const { return session_.isNew(); }
    // Blocks are numbered 1..8.
    QString distanceText(int b) const { return distance_[idx(b)]; }
    QString recoveryText(int b) const { return recovery_[idx(b)]; }
    int level(int b) const { return levelRow_[idx(b)]; }
    QString seriesText() const { return series_; }
    QString seriesRecoveryText() const { return seriesRecovery_; }
    QString note() const { return note_; }
    QString effortLabel() const { return labelEffort_; }
    QString distanceLabel() const { return labelDistance_; }
    QString totalLabel() const { return labelTotal_; }
    double effortTotal() const { return effortTotal_; }
    double recoveryTotal() const { return recoveryTotal_; }
    double seriesTotal() const { return effortTotal_ + recoveryTotal_; }
    ModularIntervalUnit& record() { return session_.record(); }

    Outcome setDistanceText(int b, const QString& text);
    Outcome chooseLevel(int b, int level);
    Outcome setRecoveryText(int b, const QString& text);
    Outcome setSeriesText(const QString& text);
    Outcome setSeriesRecoveryText(const QString& text);
    void setNote(const QString& text) { note_ = text; }
    Outcome accept(PlanViews* views);
    Outcome cancel(PlanViews* views);

private:
    static std::size_t idx(int b) { return static_cast<std::size_t>(std::clamp(b, 1, 8) - 1); }
    void recomputeBlock(int b);
    Outcome totals();

    UnitEditSession<ModularIntervalUnit> session_;
    std::array<QString, 8> distance_, recovery_;
    std::array<int, 8> levelRow_{};
    QString series_, seriesRecovery_, note_;
    QString labelEffort_, labelDistance_, labelTotal_;
    double effortTotal_ = 0, recoveryTotal_ = 0;
};

}  // namespace trondavel
