#!/usr/bin/env bash
# Start-up time of the program to its main window with a loaded campaign, against
# a bare Qt window, both under a virtual X server.
#   benchmarks/startup.sh [BUILD_DIR] [RUNS]
# The program runs in a copy of its program folder; TRONDAVEL_STARTUP_BENCHMARK
# makes it go straight to the main window, report the time at which the window was
# shown and the campaign loaded, and end without saving.
set -euo pipefail
BUILD=${1:-build}
RUNS=${2:-5}
BIN=$BUILD/bin
BARE=$BUILD/benchmarks/trondavel-bare-window
for f in "$BIN/trondavel" "$BARE"; do
  [ -x "$f" ] || { echo "missing $f (build the targets trondavel and trondavel-bare-window)" >&2; exit 1; }
done

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
cp -r "$BIN/trondavel" "$WORK/"
[ -d "$BIN/Imagen" ] && cp -r "$BIN/Imagen" "$WORK/"
[ -f "$BIN/Sugerencias.dat" ] && cp "$BIN/Sugerencias.dat" "$WORK/"
BARE_ABS=$(cd "$(dirname "$BARE")" && pwd)/$(basename "$BARE")

now_ms() { date +%s%3N; }

cat > "$WORK/run.sh" <<INNER
#!/usr/bin/env bash
set -e
cd "$WORK"
export TRONDAVEL_STARTUP_BENCHMARK=1
# First run creates the files of a first start; it is not counted.
./trondavel >/dev/null 2>&1 || true
for i in \$(seq $RUNS); do
  t0=\$(date +%s%3N); out=\$(./trondavel 2>/dev/null); t1=\$(date +%s%3N)
  echo "trondavel \$((t1 - t0)) \$(echo "\$out" | tr '\n' ' ')"
  t0=\$(date +%s%3N); out=\$("$BARE_ABS" 2>/dev/null); t1=\$(date +%s%3N)
  echo "bare \$((t1 - t0)) \$(echo "\$out" | tr '\n' ' ')"
done
INNER
chmod +x "$WORK/run.sh"
xvfb-run -a -s "-screen 0 1280x1024x24" "$WORK/run.sh" > "$WORK/results.txt"

awk '
  $1 == "trondavel" { n1++; w1 += $2; for (i = 3; i <= NF; i += 2) { if ($i == "window_shown_ms") s1 += $(i+1); if ($i == "campaign_loaded_ms") l1 += $(i+1) } }
  $1 == "bare" { n2++; w2 += $2; for (i = 3; i <= NF; i += 2) if ($i == "window_shown_ms") s2 += $(i+1) }
  END {
    printf "runs: %d\n", n1
    printf "trondavel: process start to end %.0f ms; inside the program: window shown %.0f ms, campaign loaded %.0f ms\n", w1/n1, s1/n1, l1/n1
    printf "bare Qt window: process start to end %.0f ms; window shown %.0f ms\n", w2/n2, s2/n2
  }' "$WORK/results.txt"
