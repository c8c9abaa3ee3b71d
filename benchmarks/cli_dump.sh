#!/usr/bin/env bash
# `trondavel-cli dump campaign` of a full campaign, whole process, against a
# program that reads the same file in one fread and ends, in pairs.
#   benchmarks/cli_dump.sh [BUILD_DIR] [PAIRS] [EXTRA_NOTE_CHARACTERS]
#
# The campaign is the full one of benchmarks/full_campaign.h (about 2.5 MB);
# EXTRA_NOTE_CHARACTERS lengthens every unit's note for a larger file (1750 gives
# about 32 MB), to see that the dump's memory follows the file's size.
#
# trondavel-paired-runs runs each pair's two programs one after the other (the
# order alternates), the clock read before each start, the dump's JSON going to
# /dev/null, and reports the medians of each side and the median of the pairs'
# ratios of wall time, and the peak memory of each side.
set -euo pipefail
BUILD=${1:-build}
PAIRS=${2:-21}
EXTRA=${3:-0}
TOOLS=$BUILD/benchmarks
for f in "$BUILD/bin/trondavel-cli" "$TOOLS/trondavel-read-file" "$TOOLS/trondavel-paired-runs" "$TOOLS/trondavel-bench-folder"; do
  [ -x "$f" ] || { echo "missing $f (build trondavel-cli and the benchmarks/startup helpers)" >&2; exit 1; }
done
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
"$TOOLS/trondavel-bench-folder" "$WORK" "$EXTRA" >&2
echo "A: trondavel-cli dump campaign; B: one fread of the same file"
"$TOOLS/trondavel-paired-runs" --runs "$PAIRS" \
  -- "$BUILD/bin/trondavel-cli" dump campaign "$WORK/Atleta 2015.Cmp" \
  -- "$TOOLS/trondavel-read-file" "$WORK/Atleta 2015.Cmp"
