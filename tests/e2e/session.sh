# Helpers for tests that need a sound server or a display of their own.
# Source it; every helper leaves what it started to `session_end`.

session_dir=$(mktemp -d "${TMPDIR:-/tmp}/mirelka-test.XXXXXX")
session_pids=()

session_end() {
  local status=$? pid pids=("${session_pids[@]}")
  if [[ -f $session_dir/runtime/pulse/pid ]]; then pids+=("$(cat "$session_dir/runtime/pulse/pid")"); fi
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  local i
  for i in $(seq 30); do
    local alive=0
    for pid in "${pids[@]}"; do kill -0 "$pid" 2>/dev/null && alive=1; done
    [[ $alive -eq 0 ]] && break
    sleep 0.1
  done
  rm -rf "$session_dir" 2>/dev/null || true
  exit "$status"
}
trap session_end EXIT

# A PulseAudio server of our own whose only sink, "test", plays into nothing;
# its monitor records what was played.
start_pulse() {
  export XDG_RUNTIME_DIR=$session_dir/runtime HOME=$session_dir/home
  mkdir -p -m 700 "$XDG_RUNTIME_DIR" "$HOME"
  pulseaudio --daemonize=yes --exit-idle-time=-1 -n \
    --load="module-null-sink sink_name=test" --load=module-native-protocol-unix 2>"$session_dir/pulse.log"
  local i
  for i in $(seq 50); do
    pactl info >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  echo "PulseAudio did not start:" >&2
  cat "$session_dir/pulse.log" >&2
  return 1
}

# Records the null sink's monitor into $1 until stop_recording.
start_recording() {
  parec -d test.monitor --raw --format=s16le --rate=22050 --channels=1 >"$1" &
  recorder=$!
  session_pids+=("$recorder")
  sleep 0.3
}

stop_recording() {
  kill "$recorder" 2>/dev/null || true
  wait "$recorder" 2>/dev/null || true
}

# The peak amplitude (0 to 1) of a recording made by start_recording.
peak_of() {
  sox -t raw -r 22050 -e signed -b 16 -c 1 "$1" -n stat 2>&1 | awk '/^Maximum amplitude/ {print $3}'
}

# An X server of our own on a free display number.
start_xvfb() {
  local display
  for display in $(seq 90 140); do
    [[ -e /tmp/.X11-unix/X$display || -e /tmp/.X$display-lock ]] && continue
    Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp -noreset >"$session_dir/xvfb.log" 2>&1 &
    session_pids+=("$!")
    export DISPLAY=":$display"
    local i
    for i in $(seq 50); do
      xdpyinfo >/dev/null 2>&1 && return 0
      sleep 0.1
    done
  done
  echo "Xvfb did not start" >&2
  return 1
}

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
