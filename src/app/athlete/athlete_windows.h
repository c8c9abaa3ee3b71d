#pragma once
// The athlete's windows offer themselves to the main window from athlete_windows.cpp.
namespace trondavel {

class RecordCardWindow;

// The record card while it is open (null otherwise).
RecordCardWindow* recordCard();
// Shows the record card, creating it when it is not open.
RecordCardWindow* openRecordCard();

}  // namespace trondavel
