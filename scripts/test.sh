#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless: the suite,
# a bounded fuzz run, the window built by clang, the suite again under the address and
# undefined-behaviour sanitizers, the browser version's tests and the package.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh --test

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target readout_fuzz
echo "Fuzzing the readouts and the rasteriser for 20 s:"
tests/fuzz/run.sh build/fuzz/bin/readout_fuzz 20

# The desktop window and its tests once by clang too, built only: what one
# compiler takes and the other refuses shows here, not on a learner's machine.
cmake --preset clang >/dev/null
cmake --build --preset clang

cmake --preset asan >/dev/null
cmake --build --preset asan
echo "The suite under AddressSanitizer and UndefinedBehaviorSanitizer:"
ctest --preset asan

cmake --preset default
cmake --build --preset default
ctest --preset default
./scripts/web_test.sh
./scripts/package.sh
