#pragma once
// The breakdown reports of the text viewer: the training notes of a campaign
// side, the athlete's routes and the athlete's strength circuits.
#include <QString>

#include "model/model.h"
#include "printing/rich_text.h"

namespace trondavel {

// What the viewer shows.
enum class ViewerReport { Help = 0, Notes = 1, Routes = 2, Circuits = 3 };

// Day 1..364 of the campaign on which a plan position falls (Monday of the
// first week is day 1).
int campaignDay(int position);

// The notes of every unit and every week of a side, mesocycle by mesocycle and
// week by week; within a week, positions in increasing order and at each
// position the unit kinds in type order.
RichDocument notesReport(const Campaign& campaign, PlanSide side);
RichDocument routesReport(const Athlete& athlete);
RichDocument circuitsReport(const Athlete& athlete);

// The face and size of the viewer's text that sets none of its own.
inline QString viewerBaseFace() { return QStringLiteral("Arial"); }
constexpr double kViewerBaseSize = 10.0;

// The document with every run that names no face or size given the viewer's
// base face and size (what a saved report carries).
RichDocument withViewerBase(const RichDocument& document);

}  // namespace trondavel
