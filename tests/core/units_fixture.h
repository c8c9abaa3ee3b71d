#pragma once
// A program state with factory settings and an empty campaign, and a recorder of
// the plan views' refresh calls, for the unit editor tests.
#include <gtest/gtest.h>

#include "model/timevalue.h"
#include "plan/editor_context.h"
#include "physiology/progressive_test.h"
#include "storage/files.h"

namespace trondavel::testing {

struct ViewCalls : PlanViews {
    int programmed = 0, realized = 0, listView = 0, tooltips = 0;
    void RefreshProgrammedGrid() override { ++programmed; }
    void RefreshRealizedGrid() override { ++realized; }
    void RefreshListView() override { ++listView; }
    void ClearGridTooltips() override { ++tooltips; }
};

class UnitsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        setFactorySettings(stores.settings, QStringLiteral("/tmp"));
        stores.athlete.campaigns.push_back(CampaignSummary{QStringLiteral("2026")});
        stores.CurrentCampaign = 1;
        open(PlanSide::Programmed, 1, 1, 1);
    }
    // Selects slot `slot`, row `row` of the current week on a side.
    void open(PlanSide side, int slot, int row, int typeCode) {
        ctx.ActiveSide = side;
        ctx.SelectedColumn[side] = slot;
        ctx.SelectedRow[side] = row;
        ctx.ActivePosition = activePositionFor(stores.campaign, ctx, side);
        ctx.ActiveTypeCode = typeCode;
        ctx.OpenedFromWeekGrid = true;
    }
    // A campaign with one test: start 6:00, 10 s steps, heart rates up to stage 14.
    void addTest() {
        ProgressiveTest& t = stores.campaign.tests[1];
        t.StartPaceText = QStringLiteral("6:00");
        t.StepSeconds = 10;
        const int hr[14] = {120, 125, 130, 135, 140, 145, 150, 155, 160, 165, 170, 175, 180, 185};
        for (int s = 1; s <= 14; ++s) t.StageHeartRate[s] = static_cast<int16>(hr[s - 1]);
        stores.campaign.TestCount = 1;
        applyLatestTestResults(stores);
    }
    QString slot(PlanSide side = PlanSide::Programmed) const {
        return stores.campaign.slotText(side, ctx.ActivePosition);
    }
    static double minutes(double m) { return secondsToTimeValue(m * 60); }

    Stores stores;
    EditorContext ctx;
    ViewCalls views;
};

}  // namespace trondavel::testing
