#!/usr/bin/env bash
# Runs the fuzz target for a bounded time from the committed seeds; what it finds
# new goes to a scratch folder, not into the seeds.
# Usage: tests/fuzz/run.sh FUZZER [SECONDS]
set -euo pipefail
fuzzer=$1
seconds=${2:-20}
seeds=$(dirname "$0")/corpus
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# Under pipefail the pipeline's status is the fuzzer's, whatever grep found.
status=0
"$fuzzer" -max_total_time="$seconds" -print_final_stats=1 "$scratch" "$seeds" 2>&1 |
  { grep -E "^(#[0-9]+ *DONE|stat::number_of_executed_units|stat::new_units_added|Done|==[0-9]+==ERROR|SUMMARY)" || true; } ||
  status=$?
exit "$status"
