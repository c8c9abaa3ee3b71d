#pragma once
// The plan windows as the rest of the program reaches them.
namespace trondavel {

class WeekEditor;

// The week editor, created hidden on first use; nullptr after it was closed from
// its frame until it is needed again.
WeekEditor* weekEditor();
WeekEditor* ensureWeekEditor();

}  // namespace trondavel
