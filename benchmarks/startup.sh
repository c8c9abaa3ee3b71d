#!/usr/bin/env bash
# Start-up of the program against a bare Qt Widgets main window with a menu bar,
# both under one virtual X server, in pairs.
#   benchmarks/startup.sh [BUILD_DIR] [PAIRS]
#
# The program runs in a program folder of its own: its shipped files, settings that
# skip the cover screen, and a full campaign (benchmarks/full_campaign.h). With
# TRONDAVEL_STARTUP_BENCHMARK set it prints the monotonic time of its first pixels
# (the turn of the event loop after the main window's first paint, before the
# campaign is loaded) and of the campaign loaded with the work after it, then ends
# without saving. The bare window prints its first pixels the same way and ends.
#
# trondavel-paired-runs starts each pair's two programs one after the other (the
# order alternates), reading the clock before each start, so that loading the
# executable and its libraries counts. It reports the medians of each side and the
# median of the ratios of the pairs: first pixels, wall time, peak memory.
set -euo pipefail
BUILD=${1:-build}
PAIRS=${2:-21}
BIN=$BUILD/bin
TOOLS=$BUILD/benchmarks
for f in "$BIN/trondavel" "$TOOLS/trondavel-bare-window" "$TOOLS/trondavel-paired-runs" "$TOOLS/trondavel-bench-folder"; do
  [ -x "$f" ] || { echo "missing $f (build the targets trondavel and the benchmarks/startup helpers)" >&2; exit 1; }
done

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
mkdir "$WORK/program"
cp "$BIN/trondavel" "$WORK/program/"
for f in Imagen Ayuda Sugerencias.dat servidor.txt; do
  [ -e "$BIN/$f" ] && cp -r "$BIN/$f" "$WORK/program/"
done
"$TOOLS/trondavel-bench-folder" "$WORK/program" >&2
TOOLS_ABS=$(cd "$TOOLS" && pwd)

unset QT_QPA_PLATFORM
export TRONDAVEL_STARTUP_BENCHMARK=1
echo "A: the program with a full campaign; B: a bare Qt Widgets window with a menu bar" 
xvfb-run -a -s "-screen 0 1280x1024x24" \
  "$TOOLS_ABS/trondavel-paired-runs" --runs "$PAIRS" --mark first_pixels_ns --mark campaign_loaded_ns \
  -- "$WORK/program/trondavel" -- "$TOOLS_ABS/trondavel-bare-window"
