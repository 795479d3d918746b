#!/usr/bin/env bash
# Whole-program figures for Mirelka beside a minimal Qt Widgets window, taken
# interleaved in one run under Xvfb with a PulseAudio server: time to the window
# being mapped and first painted, resident memory a second after start, and CPU
# per 1,000 pointer moves at 125 a second. Then how soon the pixels answer the
# pointer, as the server's damage reports show it, beside a window whose one
# label shows every move: after a single move from rest, and after the last
# move of a fast motion; and in Mirelka, a move onto the curve beside one that
# stays off it. Then the Google Benchmark figures of the hot paths, the window's
# under the same X server.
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
# About 150 single moves, 50 moves onto the curve and as many beside them, and
# 100 fast motions in all, spread over the runs.
singles=$(((150 + runs - 1) / runs))
crossings=$(((50 + runs - 1) / runs))
bursts=$(((100 + runs - 1) / runs))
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
  # The label window has no curve to enter. Both see the same motions in a run.
  for program in label mirelka; do
    command_of "$program"
    enters=$crossings
    [[ $program == label ]] && enters=0
    "$bin/x_latency" "$singles" "$enters" "$bursts" "$run" "${command[@]}" 2>/dev/null |
      sed "s/^/$program /" >>"$latencies"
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
  # Nearest rank: the smallest sample with at least fraction q of them at or
  # below it. A sample that showed nothing within the cap is slower than any.
  function quantile(key, q,   m, k, a, r) {
    m = n[key]; if (!m) return -1
    for (k = 1; k <= m; k++) a[k] = v[key, k]
    sort(a, m); r = int(q * m); if (r < q * m) r++; if (r < 1) r = 1
    return a[r]
  }
  function shown(x) { return x < 0 ? sprintf("%10s", "-") : x >= slow ? sprintf("%10s", ">" cap) : sprintf("%10.2f", x) }
  function ratio(a, b) { return a <= 0 || b <= 0 || a >= slow || b >= slow ? sprintf("%8s", "-") : sprintf("%8.2f", b / a) }
  function difference(a, b) { return a < 0 || b < 0 || a >= slow || b >= slow ? sprintf("%10s", "-") : sprintf("%10.2f", b - a) }
  BEGIN { slow = 1e9 }
  FILENAME == ARGV[1] && $2 == "cap" { cap = $3; next }
  FILENAME == ARGV[1] && $2 == "yellow" { yellow[$1] += $3; entered[$1] += $4; yellowOff[$1] += $5; next }
  FILENAME == ARGV[1] && $2 == "settled" { settled[$1] += $3; motions[$1] += $4; next }
  FILENAME == ARGV[1] {
    key = $1 SUBSEP $2; v[key, ++n[key]] = $3 == "none" ? slow : $3
    if ($3 == "none") late[key]++
    next
  }
  $1 == "label" || $1 == "mirelka" { key = $1 SUBSEP "cpu"; v[key, ++n[key]] = $5 }
  END {
    printf "%-44s %10s %10s %8s\n", "", "label", "mirelka", "ratio"
    split("single|single|burst|burst|cpu", kind, "|"); split("0.5|0.9|0.5|0.9|0.5", q, "|")
    split("single move from rest, median (ms)|single move from rest, 90th pct (ms)|" \
          "end of a fast motion, median (ms)|end of a fast motion, 90th pct (ms)|" \
          "CPU per 1,000 moves at 125/s, median (ms)", name, "|")
    for (i = 1; i <= 5; i++) {
      for (p = 0; p < 2; p++) f[p] = quantile((p ? "mirelka" : "label") SUBSEP kind[i], q[i])
      printf "%-44s %s %s %s\n", name[i], shown(f[0]), shown(f[1]), ratio(f[0], f[1])
    }
    printf "%-44s %10s %10s\n", "samples: single moves (slow)", \
      n["label", "single"] "(" late["label", "single"] + 0 ")", n["mirelka", "single"] "(" late["mirelka", "single"] + 0 ")"
    printf "%-44s %10s %10s\n", "samples: fast motions (slow)", \
      n["label", "burst"] "(" late["label", "burst"] + 0 ")", n["mirelka", "burst"] "(" late["mirelka", "burst"] + 0 ")"
    printf "%-44s %10s %10s\n", "motions that ended as the last move shows", \
      settled["label"] + 0 "/" motions["label"] + 0, settled["mirelka"] + 0 "/" motions["mirelka"] + 0
    print "A fast motion: 8 to 40 moves (at random) 2 ms apart, the second 2 to 4 ms after the first,"
    print "timed from its last move to the last change after it. A move with no change within " cap " ms"
    print "is slow: counted as slower than any, never dropped."
    print ""
    print "Mirelka: a move from rest onto the curve beside one that stays off it, to the values changing:"
    printf "%-44s %10s %10s %10s\n", "", "off it", "onto it", "difference"
    split("median (ms)|90th pct (ms)", qname, "|"); split("0.5|0.9", qq, "|")
    for (i = 1; i <= 2; i++) {
      a = quantile("mirelka" SUBSEP "ordinary", qq[i]); b = quantile("mirelka" SUBSEP "enter", qq[i])
      printf "%-44s %s %s %s\n", qname[i], shown(a), shown(b), difference(a, b)
    }
    printf "%-44s %10s %10s\n", "samples (slow)", \
      n["mirelka", "ordinary"] "(" late["mirelka", "ordinary"] + 0 ")", n["mirelka", "enter"] "(" late["mirelka", "enter"] + 0 ")"
    printf "values shown yellow afterwards: %d of %d moves off it, %d of %d onto it\n", \
      yellowOff["mirelka"], entered["mirelka"], yellow["mirelka"], entered["mirelka"]
  }' "$latencies" "$results"

echo
echo "Hot paths (Google Benchmark; the window's shown on the same X server):"
"$bin/curves_bench" --benchmark_filter=BM_ReadPointer 2>/dev/null | grep -E '^BM_'
# Under X, as a learner's window is: a repaint's pixels go to the server, which
# the offscreen platform skips.
QT_QPA_PLATFORM=xcb "$bin/window_bench" 2>/dev/null | grep -E '^BM_'
