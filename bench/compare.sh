#!/usr/bin/env bash
# Whole-program figures for Mirelka beside a minimal Qt Widgets window, taken
# interleaved in one run under Xvfb with a PulseAudio server: time to the window
# being mapped and first painted, resident memory a second after start, and CPU
# per 1,000 pointer moves. Then the Google Benchmark figures of the hot paths.
# Usage: bench/compare.sh [RUNS]   (default 9)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-9}
./scripts/deps.sh
cmake --preset bench >/dev/null
cmake --build --preset bench >/dev/null
bin=$PWD/build/bench/bin
source tests/e2e/session.sh
start_xvfb
start_pulse

results=$session_dir/results
: >"$results"
for run in $(seq "$runs"); do
  for program in minimal mirelka; do
    case $program in
      minimal) command=("$bin/minimal_window") ;;
      mirelka) command=("$bin/mirelka") ;;
    esac
    echo "$program $("$bin/x_watch" 1000 "${command[@]}" 2>/dev/null)" >>"$results"
  done
done

echo "Whole program, $runs interleaved runs each (min / median / max):"
awk '
  { n[$1]++; for (i = 2; i <= 6; i++) v[$1, i, n[$1]] = $i }
  function sorted_stat(p, i, which,   k, m, a, j, t) {
    m = n[p]; for (k = 1; k <= m; k++) a[k] = v[p, i, k]
    for (k = 2; k <= m; k++) { t = a[k]; for (j = k - 1; j >= 1 && a[j] > t; j--) a[j + 1] = a[j]; a[j + 1] = t }
    if (which == "min") return a[1]; if (which == "max") return a[m]
    return m % 2 ? a[(m + 1) / 2] : (a[m / 2] + a[m / 2 + 1]) / 2
  }
  END {
    split("mapped (ms)|first paint (ms)|resident memory (MiB)|CPU per 1,000 moves (ms)|wake-ups per 1,000 moves", name, "|")
    printf "%-26s %24s %24s %8s\n", "", "minimal", "mirelka", "ratio"
    for (i = 2; i <= 6; i++) {
      s = (i == 4) ? 1024 : 1
      for (p = 0; p < 2; p++) {
        prog = p ? "mirelka" : "minimal"
        lo[p] = sorted_stat(prog, i, "min") / s; md[p] = sorted_stat(prog, i, "median") / s; hi[p] = sorted_stat(prog, i, "max") / s
      }
      printf "%-26s %7.1f /%7.1f /%7.1f %7.1f /%7.1f /%7.1f %8.2f\n", name[i - 1], lo[0], md[0], hi[0], lo[1], md[1], hi[1], md[1] / md[0]
    }
  }' "$results"

echo
echo "Hot paths (Google Benchmark, offscreen):"
"$bin/curves_bench" --benchmark_filter=BM_ReadPointer 2>/dev/null | grep -E '^BM_'
QT_QPA_PLATFORM=offscreen "$bin/window_bench" 2>/dev/null | grep -E '^BM_'
