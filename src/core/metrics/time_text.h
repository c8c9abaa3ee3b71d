#pragma once
// Reading typed or formatted times, and the pace factor of each intensity level.
#include <QString>
#include <optional>

#include "model/messages.h"

namespace trondavel {

// Seconds of a time text such as "1:05:30" (hours, minutes, seconds of a time of
// day). nullopt when the text is not a time. Ten hours or more still give their
// value, after a warning through the sink (when one is given).
std::optional<float> ParseTimeToSeconds(const QString& text, MessageSink* sink = nullptr);

// Percentage of the test reference pace for levels 1..7; any other level leaves
// `factor` as it was.
void LevelPaceFactor(int level, int& factor);
// The same as a value: nullopt for a level outside 1..7.
std::optional<int> levelPaceFactor(int level);

}  // namespace trondavel
