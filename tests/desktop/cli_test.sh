#!/usr/bin/env bash
# The command line, with no display at all: help and version print and end
# well, Qt's options reach Qt, a wrong option or argument ends badly and touches nothing, and
# --set-password never takes an option for its file.
set -euo pipefail
program=$1
version=$2
work=$(mktemp -d)
# Qt makes a runtime folder in TMPDIR where none is given, and leaves it.
runtime=$(mktemp -d)
trap 'rm -rf "$work" "$runtime"' EXIT
export XDG_RUNTIME_DIR=$runtime
cd "$work"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
fail() { echo "FAIL: $*" >&2; exit 1; }

expect() { # status, what the output holds ("" for anything), then the command line
  local status=$1 holds=$2 out got
  shift 2
  got=0
  out=$("$program" "$@" 2>&1 </dev/null) || got=$?
  [[ $got -eq $status ]] || fail "mirelka $* ended with $got, not $status: $out"
  [[ -z $holds || $out == *"$holds"* ]] || fail "mirelka $* said: $out"
  echo "ok: mirelka $* ($got)"
}

expect 0 "--set-password" --help
expect 0 "--set-password" -h
expect 0 "mirelka $version" --version
# An option unknown here may be Qt's, which only the window system's Qt can tell.
expect 2 "Unknown option 'bogus'" -platform offscreen --bogus
expect 2 "Qt could not start to read the options it may know: bogus" --bogus
expect 0 "--qwindowtitle" --help-all -platform offscreen
expect 2 "unexpected argument: stray" -platform offscreen -reverse stray
expect 2 "unknown language 'fr'" -platform offscreen --language fr
expect 2 "unexpected argument: stray" stray
expect 0 "Usage:" --set-password --help
expect 2 "looks like an option" --set-password -- -x
expect 2 "Unknown option" --set-password -x
expect 2 "one FILE at most" --set-password a b
expect 0 "--language" --help
expect 2 "unknown language 'fr'; choose ja or en" --language fr
expect 2 "unknown language 'EN'" --language=EN
expect 2 "Missing value after '--language'" --language
[[ -z $(ls -A) ]] || fail "a refused command line left files: $(ls -A)"

out=$(printf '6.28\n6.28\n' | "$program" --set-password ./setting 2>&1) || fail "--set-password FILE failed: $out"
grep -q '^showGraphPassword = \$argon2id\$' setting || fail "no digest written"
echo "ok: mirelka --set-password ./setting"
