#pragma once
// Marks for the start-up benchmark (benchmarks/startup.sh): lines "NAME NANOSECONDS"
// on the standard output, read on the clock of the launcher that started the
// process (the monotonic clock), so that library loading counts.
#include <functional>

class QWidget;

namespace trondavel {

// Prints "name <monotonic nanoseconds now>".
void printStartupMark(const char* name);
// Prints "first_pixels_ns <t>" once the first paint of the window has been pushed
// to the screen (the turn of the event loop after its first paint), then runs `then`.
void reportFirstPixels(QWidget* window, std::function<void()> then = {});

}  // namespace trondavel
