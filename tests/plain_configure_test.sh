#!/usr/bin/env bash
# A plain configure, as a distributor's or a newcomer's, with neither
# GoogleTest nor Google Benchmark to be found: it succeeds, leaves the tests and
# the benchmarks out, and says so once.
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
out=$(cmake -S "$source_dir" -B "$work" -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
  -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON 2>&1) || { echo "$out" >&2; echo "FAIL: configure failed" >&2; exit 1; }
[[ $(grep -c "Not built: the tests (no GoogleTest) and the benchmarks (no Google Benchmark)" <<<"$out") -eq 1 ]] ||
  { echo "$out" >&2; echo "FAIL: not said once what is left out" >&2; exit 1; }
if grep -q "qt_test\|curves_bench" "$work/build.ninja" "$work/Makefile" 2>/dev/null; then
  echo "FAIL: tests or benchmarks are still built" >&2
  exit 1
fi
echo "plain configure without GoogleTest and Google Benchmark: fine"
