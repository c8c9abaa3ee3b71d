#pragma once
// The athlete's windows offer themselves to the main window from athlete_windows.cpp.
namespace trondavel {

class RecordCardWindow;

// The record card while it is open (null otherwise).
RecordCardWindow* recordCard();
// Shows the record card, creating it when it is not open. Over a modal window the
// card runs modally and null is returned once it has closed.
RecordCardWindow* openRecordCard();

}  // namespace trondavel
