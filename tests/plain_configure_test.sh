#!/usr/bin/env bash
# A plain configure, as a distributor's or a newcomer's, with neither
# GoogleTest nor Google Benchmark to be found: it succeeds, leaves the tests and
# the benchmarks out, and says so once.
set -euo pipefail
cmake=$1
source_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
out=$("$cmake" -S "$source_dir" -B "$work" -G Ninja -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
  -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON 2>&1) || { echo "$out" >&2; echo "FAIL: configure failed" >&2; exit 1; }
[[ $(grep -c "Not built: the tests (no GoogleTest) and the benchmarks (no Google Benchmark)" <<<"$out") -eq 1 ]] ||
  { echo "$out" >&2; echo "FAIL: not said once what is left out" >&2; exit 1; }
[[ -f $work/build.ninja ]] || { echo "FAIL: no build files written" >&2; exit 1; }
if grep -q "qt_test\|curves_bench" "$work/build.ninja"; then
  echo "FAIL: tests or benchmarks are still built" >&2
  exit 1
fi
echo "plain configure without GoogleTest and Google Benchmark: fine"
