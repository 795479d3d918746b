#!/usr/bin/env bash
# Whole-program figures for Mirelka beside a minimal Qt Widgets window, taken
# interleaved in one run under Xvfb with a PulseAudio server: time to the window
# being mapped and first painted, resident memory a second after start, and CPU
# per 1,000 pointer moves at 125 a second. Then how soon the pixels answer the
# pointer, beside a window whose one label follows it: after a single move from
# rest, and after the last move of a fast burst, as the server's damage reports
# show it. Then the Google Benchmark figures of the hot paths.
# Usage: bench/compare.sh [RUNS]   (default 9)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-9}
./scripts/deps.sh --test
cmake --preset bench >/dev/null
cmake --build --preset bench >/dev/null
bin=$PWD/build/bench/bin
source tests/e2e/session.sh
start_xvfb
start_pulse

results=$session_dir/results
latencies=$session_dir/latencies
: >"$results"
: >"$latencies"
# About 200 single moves and 50 bursts in all, spread over the runs.
singles=$(((200 + runs - 1) / runs))
bursts=$(((50 + runs - 1) / runs))
command_of() {
  case $1 in
    minimal) command=("$bin/minimal_window") ;;
    label) command=("$bin/label_window") ;;
    mirelka) command=("$bin/mirelka") ;;
  esac
}
# The whole-program runs first: once the damage watcher has run, the server
# wakes every client once more for each warp of the pointer.
for run in $(seq "$runs"); do
  for program in minimal label mirelka; do
    command_of "$program"
    echo "$program $("$bin/x_watch" 1000 "${command[@]}" 2>/dev/null)" >>"$results"
  done
done
for run in $(seq "$runs"); do
  # The minimal window does not follow the pointer: nothing of it would change.
  for program in label mirelka; do
    command_of "$program"
    "$bin/x_latency" "$singles" "$bursts" "${command[@]}" 2>/dev/null | sed "s/^/$program /" >>"$latencies"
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
echo "Answer to the pointer, from the move to the pixels changing (all runs' samples together):"
awk '
  function sort(a, m,   k, j, t) {
    for (k = 2; k <= m; k++) { t = a[k]; for (j = k - 1; j >= 1 && a[j] > t; j--) a[j + 1] = a[j]; a[j + 1] = t }
  }
  # Nearest rank: the smallest sample with at least fraction q of them at or below it.
  function quantile(key, q,   m, k, a, r) {
    m = n[key]; for (k = 1; k <= m; k++) a[k] = v[key, k]
    sort(a, m); r = int(q * m); if (r < q * m) r++; if (r < 1) r = 1
    return a[r]
  }
  function median(key,   m, k, a) {
    m = n[key]; for (k = 1; k <= m; k++) a[k] = v[key, k]
    sort(a, m); return m % 2 ? a[(m + 1) / 2] : (a[m / 2] + a[m / 2 + 1]) / 2
  }
  FILENAME == ARGV[1] { key = $1 SUBSEP $2; if ($3 == "none") missed[key]++; else v[key, ++n[key]] = $3; next }
  $1 == "label" || $1 == "mirelka" { key = $1 SUBSEP "cpu"; v[key, ++n[key]] = $5 }
  END {
    printf "%-40s %10s %10s %8s\n", "", "label", "mirelka", "ratio"
    split("single|single|burst|burst|cpu", kind, "|"); split("0.5|0.99|0.5|0.9|0.5", q, "|")
    split("single move from rest, median (ms)|single move from rest, 99th pct (ms)|" \
          "end of a burst, median (ms)|end of a burst, 90th pct (ms)|CPU per 1,000 moves at 125/s (ms)", name, "|")
    for (i = 1; i <= 5; i++) {
      for (p = 0; p < 2; p++) {
        key = (p ? "mirelka" : "label") SUBSEP kind[i]
        f[p] = n[key] ? (q[i] == 0.5 ? median(key) : quantile(key, q[i])) : -1
      }
      printf "%-40s %10.2f %10.2f %8.2f\n", name[i], f[0], f[1], (f[0] > 0 ? f[1] / f[0] : 0)
    }
    printf "%-40s %10d %10d\n", "samples: single moves", n["label", "single"], n["mirelka", "single"]
    printf "%-40s %10d %10d\n", "samples: bursts (20 to 27 moves 2 ms apart)", n["label", "burst"], n["mirelka", "burst"]
    for (key in missed) { split(key, part, SUBSEP); printf "%s: %d %s sample(s) showed no change\n", part[1], missed[key], part[2] }
  }' "$latencies" "$results"

echo
echo "Hot paths (Google Benchmark, offscreen):"
"$bin/curves_bench" --benchmark_filter=BM_ReadPointer 2>/dev/null | grep -E '^BM_'
QT_QPA_PLATFORM=offscreen "$bin/window_bench" 2>/dev/null | grep -E '^BM_'
