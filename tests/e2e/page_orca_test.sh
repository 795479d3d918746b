#!/usr/bin/env bash
# Orca, in its default settings, reads the page in a browser as the keyboard
# explores it, as the desktop's Orca test reads the window: Shift+Tab back
# onto the graph says its name, its kind and the readout at the probe, and
# switches Orca to the page's keys by itself; each arrow step is said once, a
# quick run ends with where it stopped, T says the tone's new state, Space
# and Return press there and Home goes to the origin; the mouse says nothing.
# The curve buttons are read as their spoken equations, and chosen as on any web form:
# Down arrow reads the next, Space chooses it, and the graph read again says
# the new curve's sides. The sound's hint in the status line is said once.
# Chromium's renderer accessibility is turned on by its flag; Firefox's by the
# screen reader's setting.
# The browser is Debian's Chromium (its renderer accessibility on) or Firefox
# ESR, in its default autoplay policy, on a server of the test's own.
# Usage: page_orca_test.sh SITE chromium|firefox [ja|en]
set -euo pipefail
site=$1 browser=$2
here=$(dirname "$0")
source "$here/session.sh"
speaks "${3:-ja}"
source "$here/screen_reader.sh"
case $browser in
  chromium) require chromium ;;
  firefox) require firefox-esr ;;
  *) echo "no such browser: $browser" >&2; exit 2 ;;
esac
require_orca
[[ -f $site/index.html ]] || skip "the site is not built in $site"
case ${3:-ja} in
  ja) graph_kind=プローブ curve1_spoken="9 x の 2 乗 プラス 4 y の 2 乗 イコール 36"
      sound_hint=画面に触れるか、クリックするかキーを押すと、音が出るようになります。 ;;
  en) graph_kind=probe curve1_spoken="9 x squared plus 4 y squared equals 36"
      sound_hint="Touch the screen, click or press a key to turn the sound on." ;;
esac
start_xvfb
start_pulse
start_speech
start_orca
# The browser looks for a screen reader as it starts.
orca_up() { [[ $(spoken | wc -l) -gt 0 ]]; }
wait_for 30 orca_up || { cat "$session_dir/orca.out" >&2; fail "Orca did not start"; }

/usr/bin/python3 -u -m http.server 0 --bind 127.0.0.1 --directory "$site" >"$session_dir/server.out" 2>&1 &
session_pids+=("$!")
serving() { grep -q 'port [0-9]' "$session_dir/server.out"; }
wait_for 10 serving || fail "the site's server did not start"
url="http://127.0.0.1:$(sed -n 's/.* port \([0-9]*\).*/\1/p' "$session_dir/server.out" | head -n 1)/?lang=${3:-ja}"

profile=$session_dir/$browser
mkdir -p "$profile/Default"
case $browser in
  chromium)
    # No offer to translate the page, which would take the focus.
    echo '{"translate": {"enabled": false}}' >"$profile/Default/Preferences"
    sandbox=()
    [[ $(id -u) -eq 0 ]] && sandbox=(--no-sandbox --test-type)
    chromium "${sandbox[@]}" --force-renderer-accessibility --user-data-dir="$profile" --no-first-run \
      --no-default-browser-check --password-store=basic --disable-component-update \
      --window-position=0,0 --window-size=1000,800 "$url" >"$session_dir/browser.log" 2>&1 &
    ;;
  firefox)
    # Its first run's tabs and notices would take the focus.
    cat >"$profile/user.js" <<'PREFS'
user_pref("browser.shell.checkDefaultBrowser", false);
user_pref("browser.startup.homepage_override.mstone", "ignore");
user_pref("browser.aboutwelcome.enabled", false);
user_pref("datareporting.policy.dataSubmissionEnabled", false);
user_pref("toolkit.telemetry.reportingpolicy.firstRun", false);
user_pref("browser.translations.enable", false);
PREFS
    firefox-esr --no-remote --profile "$profile" --width 1000 --height 800 "$url" >"$session_dir/browser.log" 2>&1 &
    ;;
esac
browser_pid=$!
session_pids+=("$browser_pid")

said_since() { spoken | tail -n +$(($1 + 1)); }
# The page is ready once its graph is on the page, as Orca's log shows.
page_ready() { grep -qF " | $graph_name]" "$orca_log" 2>/dev/null; }
wait_for 60 page_ready || { cat "$session_dir/browser.log" >&2; spoken >&2; fail "the page did not come up"; }
# Chromium keeps the sound stopped until a key, and the status line says so;
# Firefox lets Web Audio start at once.
[[ $browser == chromium ]] && wait_said "$sound_hint" 0

# Orca reads the page aloud on load; the first key ends that and starts the
# page's sound. Tab on to the first curve button, past the graph.
tabbed=0
until [[ $(times_said "$curve0_spoken") -gt 0 ]]; do
  ((++tabbed <= 6)) || { spoken >&2; fail "Tab did not reach the curve buttons"; }
  before=$(spoken | wc -l)
  xdotool key Tab
  said_more() { [[ $(spoken | wc -l) -gt $before ]]; }
  wait_for 10 said_more || true
  has_equation() { said_since "$before" | grep -qxF -- "$curve0_spoken"; }
  wait_for 2 has_equation || true
done

origin=$(graph_says "$(xy 0.00 0.00)" "$(sides 0.00 1.00)")
arrival="$graph_name $graph_kind $origin"
modes=$(times_said "Focus mode")
keys_say "$arrival" shift+Tab
wait_said "Focus mode" "$modes"

keys_say "$(graph_says "$(xy 0.01 0.00)" "$(sides 0.00 1.00)")" Right
keys_say "$(graph_says "$(xy 0.02 0.00)" "$(sides 0.00 1.00)")" Right
# On to x = 1.003, on the unit circle, in quick steps: 90 and 6 pixels more.
before=$(spoken | grep -cF -- "$readout_mark" || true)
on_circle=$(graph_says "$(xy 1.00 0.00)" "$(sides 1.01 1.00 on)")
keys_say "$on_circle" \
  shift+Right shift+Right shift+Right shift+Right shift+Right shift+Right shift+Right shift+Right shift+Right \
  Right Right Right Right Right Right
echo "readouts said for 15 quick steps: $(($(spoken | grep -cF -- "$readout_mark" || true) - before))"

# Space marks the probe's place on the curve with a red disc.
red_pixels() { screenshot root "$session_dir/shot.ppm" && count_colour "$session_dir/shot.ppm" 255,0,0 "0,0,1000,800"; }
[[ $(red_pixels) -eq 0 ]] || fail "red on the screen before a press"
xdotool key space
pressed() { [[ $(red_pixels) -gt $1 ]]; }
wait_for 10 pressed 0 || fail "Space on the graph left no red disc"
# And Return, a quarter turn on: up 90 and 8 pixels from the origin.
keys_say "$origin" Home
keys_say "$(graph_says "$(xy 0.00 1.00)" "$(sides 1.01 1.00 on)")" \
  shift+Up shift+Up shift+Up shift+Up shift+Up shift+Up shift+Up shift+Up shift+Up Up Up Up Up Up Up Up Up
red=$(red_pixels)
xdotool key Return
wait_for 10 pressed "$red" || fail "Return on the graph left no second red disc"

before=$(spoken | grep -c "^$tone_said" || true)
xdotool key t
announced() { [[ $(spoken | grep -c "^$tone_said" || true) -gt $before ]]; }
wait_for 15 announced || { spoken >&2; fail "T's announcement was not said"; }
spoken | grep "^$tone_said" | tail -n 1

keys_say "$origin" Home

# The mouse explores in silence, even over the graph with the focus.
start=$(spoken | wc -l)
for at in "150 250" "300 200" "420 400"; do
  # shellcheck disable=SC2086
  xdotool mousemove $at
done
sleep 1  # for a wrongly spoken move to be said before anything else is
if said_since "$start" | grep -F -- "$readout_mark" >&2; then fail "the mouse's readouts above were said"; fi

# Each single step was said once, not again from the graph's value.
for x in 0.01 0.02; do
  text=$(graph_says "$(xy "$x" 0.00)" "$(sides 0.00 1.00)")
  [[ $(times_said "$text") -eq 1 ]] || { spoken >&2; fail "said $(times_said "$text") times: $text"; }
done

# The curve buttons, as on any web form: the next is read, Space chooses it.
modes=$(times_said "Browse mode")
keys_say "$curve0_spoken" Tab
wait_said "Browse mode" "$modes"
keys_say "$curve1_spoken" Down
xdotool key space
ellipse=$(graph_says "$(xy 0.00 0.00)" "$(sides 0.00 36.00)")
keys_say "$graph_name $graph_kind $ellipse" shift+Tab

[[ $(times_said "$sound_hint") -le 1 ]] || fail "the sound's hint was said $(times_said "$sound_hint") times"
echo "Orca said $(spoken | wc -l) utterances in $browser"
# The browser ends before the buses it talks to, which it would otherwise report.
kill "$browser_pid"
wait "$browser_pid" 2>/dev/null || true
