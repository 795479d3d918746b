#!/usr/bin/env bash
# Orca, the screen reader, with speech-dispatcher and espeak-ng speaking into
# a sound server of the test's own, reads the graph as the keyboard explores
# it: Tab onto it says the graph and where the probe is, each step says the
# new readout, a quick run of steps says where it ended, Space on the curve
# says its mark, and the mouse says nothing. What Orca says is read from its
# debug log. The window speaks the desktop's language, ja (the C locale, the
# default) or en; Orca's own words ("chart") are English in both.
# Usage: orca_test.sh PROGRAM [ja|en]
set -euo pipefail
program=$1
here=$(dirname "$0")
source "$here/session.sh"
speaks "${2:-ja}"
source "$here/screen_reader.sh"
require_orca
start_xvfb
start_pulse
start_speech

# No QT_LINUX_ACCESSIBILITY_ALWAYS_ON: the program finds the screen reader on by itself.
start_program "$program"
wait_for_window
xdotool windowfocus --sync "$window"

start_orca

readouts() { spoken | grep -cF -- "$readout_mark" || true; }
graph_chart="$graph_name chart"
# What was said after the graph was, the last time it was.
after_graph() { spoken | awk -v graph="$graph_chart" '$0 == graph { at = NR } { line[NR] = $0 } END { if (at) print line[at + 1] }'; }
graph_read() { [[ -n $(after_graph) ]]; }

# Orca starts by reading the window and the graph, which has the focus.
wait_for 30 graph_read || { cat "$session_dir/orca.out" >&2; spoken >&2; fail "Orca did not read the graph"; }
[[ -d $XDG_DATA_HOME/orca ]] || fail "Orca did not keep its settings in the test's home"
start=$(spoken | wc -l)

origin=$(graph_says "$(xy 0.00 0.00)" "$(sides 0.00 1.00)")
# The mouse explores in silence, even over the graph with the focus; off the
# axis, where the probe never goes here, its readouts cannot be the probe's.
# shellcheck disable=SC2046
xdotool mousemove --window "$window" $(graph_pixel -1 1 2)
# shellcheck disable=SC2046
xdotool mousemove --window "$window" $(graph_pixel 0.5 -1.5 2)
sleep 1  # for a wrongly spoken move to be said before anything else is
if spoken | tail -n +$((start + 1)) | grep -F -- "$readout_mark" >&2; then fail "the mouse's readouts above were said"; fi

# Tab away and back: the graph, and the probe's readout rather than the mouse's.
keys_say "$curve0_spoken" Tab
keys_say "$graph_chart" shift+Tab
wait_for 10 graph_read || fail "nothing was said after the graph"
[[ $(after_graph) == "$origin" ]] || { spoken >&2; fail "Tab onto the graph said: $(after_graph)"; }

# A step that stays where the probe is is said again; one pixel right is 0.01.
keys_say "$origin" Home
keys_say "$(graph_says "$(xy 0.01 0.00)" "$(sides 0.00 1.00)")" Right

# On to x = 1.003, on the unit circle, in quick steps: 90 and 7 pixels more.
before=$(readouts)
keys_say "$(graph_says "$(xy 1.00 0.00)" "$(sides 1.01 1.00 on)")" \
  shift+Right shift+Right shift+Right shift+Right shift+Right shift+Right shift+Right shift+Right shift+Right \
  Right Right Right Right Right Right Right
echo "readouts said for 16 quick steps: $(($(readouts) - before))"
keys_say "$marked" space

# An announcement is said too; which one depends on the sound there is.
before=$(spoken | grep -c "^$tone_said" || true)
xdotool key t
announced() { [[ $(spoken | grep -c "^$tone_said" || true) -gt $before ]]; }
wait_for 15 announced || { spoken >&2; fail "T's announcement was not said"; }

echo "Orca said $(($(spoken | wc -l) - start)) utterances, $(readouts) readouts in all"
