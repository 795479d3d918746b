# Orca, the screen reader, on buses of the test's own, with speech-dispatcher
# and espeak-ng speaking into the session's sound server; what Orca says is
# read from its debug log. Source it after session.sh.

require_orca() {
  require orca speech-dispatcher gsettings dbus-daemon /usr/libexec/at-spi-bus-launcher
  [[ -x /usr/lib/speech-dispatcher-modules/sd_espeak-ng ]] || skip "speech-dispatcher-espeak-ng is not installed"
}

# The buses and the voice, for the programs started after them. Orca, the
# buses and the settings keep everything they write in the test's own home:
# the screen reader is turned on there, in a settings file.
start_speech() {
  export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share XDG_CACHE_HOME=$HOME/.cache
  export XDG_STATE_HOME=$HOME/.local/state GSETTINGS_BACKEND=keyfile
  gsettings set org.gnome.desktop.a11y.applications screen-reader-enabled true
  start_accessibility_bus
  mkdir -p "$session_dir/speechd"
  cat >"$session_dir/speechd/speechd.conf" <<'CONF'
AudioOutputMethod "pulse"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
CONF
  speech-dispatcher --run-single --timeout 0 --config-dir "$session_dir/speechd" --log-dir "$session_dir" \
    >"$session_dir/speechd.out" 2>&1 &
  session_pids+=("$!")
  speechd_up() { [[ -S $XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock ]]; }
  wait_for 10 speechd_up || { cat "$session_dir/speechd.out" >&2; fail "speech-dispatcher did not start"; }
}

# Orca in its default settings, its debug log in $orca_log.
start_orca() {
  orca_log=$session_dir/orca.log
  /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/orca_run.py" "$orca_log" >"$session_dir/orca.out" 2>&1 &
  session_pids+=("$!")
}

# What Orca has said, an utterance a line, without the full stop it adds.
spoken() { sed -n "s/^[0-9:.]* - SPEECH OUTPUT: '\(.*\)' *{.*/\1/p" "$orca_log" 2>/dev/null | sed 's/ *$//; s/\.$//'; }
times_said() { spoken | grep -cxF -- "$1" || true; }
# Waits for $1 to be said once more than the $2 times it was before.
wait_said() {
  said_again() { [[ $(times_said "$1") -gt $2 ]]; }
  wait_for 15 said_again "$1" "$2" || { spoken >&2; fail "Orca did not say: $1"; }
}
# Sends keys and waits for Orca to say $1 once more.
keys_say() {
  local text=$1 before
  shift
  before=$(times_said "$text")
  xdotool key --delay 20 "$@"
  wait_said "$text" "$before"
}
