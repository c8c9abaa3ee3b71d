#pragma once
// The companion's commands for recorded runs and plan exports:
//   import-runs CAMPAIGN_FILE RUN_FILE... [--start-monday D] [--athlete F] [--settings F]
//   export-ical CAMPAIGN_FILE OUT.ics [--side programmed|realized] [--start-monday D] [--athlete F] [--settings F]
//   export-csv  CAMPAIGN_FILE OUT.csv [the same options]
#include <QStringList>
#include <optional>

namespace trondavel::cli {

// The usage lines of these commands.
extern const char* const kPlanCommandsUsage;

// Runs the command when the first argument names one of these commands; nothing
// otherwise. The result is the exit status.
std::optional<int> runPlanCommand(const QStringList& args);

}  // namespace trondavel::cli
