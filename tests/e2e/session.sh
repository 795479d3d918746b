# Helpers for tests that need a sound server or a display of their own.
# Source it; every helper leaves what it started to `session_end`.

# Where the window's controls are, in window-relative logical pixels: the
# layout's twips divided by 15, inside the window's 8-pixel margin.
graph_x=10 graph_y=10 graph_size=430  # the drawing area inside the box's border
graph_area="$graph_x,$graph_y,$graph_size,$graph_size"
value_box=("176,532,65,21" "384,532,65,21")  # exValue(0), exValue(1)
show_graph_button=(618 428)
exit_button=(604 536)
# The centre of the left end of funcOption(i), by the buttons' tops in twips.
option_tops=(240 600 960 1320 1680 2040 2580 2940 3300 3660 4020 4380 4740 5100)
curve_option() { echo "500 $((16 + (${option_tops[$1]} + 7) / 15))"; }

# The window-relative pixel of user position (x, y) in a view of extent s.
graph_pixel() { # x y s
  awk -v x="$1" -v y="$2" -v s="$3" -v ox=$graph_x -v oy=$graph_y -v n=$graph_size \
    'BEGIN { printf "%d %d", ox + int((x + 1.1*s) / (2.2*s) * n), oy + int((y + 1.1*s) / (2.2*s) * n) }'
}

# Without its tools a test is skipped (status 77, CTest's SKIP_RETURN_CODE):
# neither passed nor failed.
skip() { echo "SKIP: $*"; exit 77; }
require() { local tool; for tool; do command -v "$tool" >/dev/null || skip "$tool is not installed"; done; }
require_display() { require Xvfb xdotool xprop import convert; }
require_sound() { require pulseaudio pactl parec sox python3; }

# The tools run in the C locale, whatever the machine's language, and so does
# the program, as designed, in Japanese; a test of another language gives the
# program the desktop's locale in desktop_lang (the locale need not be
# installed: the program reads its name).
unset LC_ALL LC_MESSAGES LANGUAGE
export LANG=C.UTF-8
desktop_lang=C.UTF-8

# What a screen reader hears of the window in the language of a desktop,
# ja (the C locale) or en: the graph's name, the readout frames' names, the
# first curve button's equation, the start of the tone's announcements, what
# marks the sides in the graph's readout, what a key's mark on the curve
# says, and the readouts: xy X Y, polar R THETA, sides LEFT RIGHT [on],
# graph_says POSITION SIDES.
speaks() {
  case $1 in
    ja)
      desktop_lang=C.UTF-8
      graph_name=グラフ frame_names=(直交座標 極座標１ 極座標２ 式の値)
      curve0_spoken="x の 2 乗 プラス y の 2 乗 イコール 1" tone_said=近さの音 readout_mark="。左辺 "
      marked=印を付けました
      xy() { echo "x $1、y $2"; }
      polar() { echo "r $1、θ $2 π"; }
      sides() { echo "左辺 $1、右辺 $2${3:+、曲線上}"; }
      graph_says() { echo "$1。$2"; }
      ;;
    en)
      desktop_lang=en_US.UTF-8
      graph_name=Graph frame_names=(Cartesian "Polar 1" "Polar 2" "Values of the equation")
      curve0_spoken="x squared plus y squared equals 1" tone_said="closeness tone" readout_mark="; left side "
      marked=marked
      xy() { echo "x $1, y $2"; }
      polar() { echo "r $1, θ $2 π"; }
      sides() { echo "left side $1, right side $2${3:+, on the curve}"; }
      graph_says() { echo "$1; $2"; }
      ;;
    *) echo "no such language: $1" >&2; exit 2 ;;
  esac
}

session_dir=$(mktemp -d "${TMPDIR:-/tmp}/mirelka-test.XXXXXX")
# No session bus unless a test starts one: without an address, the D-Bus
# library launches a bus for each X display, and Qt's accessibility bridge
# has been seen to wait for one of them for good (about 1 start in 100 with
# two dozen side by side). An address where nothing listens fails at once.
export DBUS_SESSION_BUS_ADDRESS=unix:path=$session_dir/no-bus
# The servers' sockets go in a short private folder of its own: a socket's path
# is at most 107 bytes, and one under a long TMPDIR would be refused.
runtime_dir=$(mktemp -d /tmp/mirelka-run.XXXXXX)
# Every program the test starts has it, with or without a sound server: Qt
# and the sound library would otherwise make one in TMPDIR and leave it.
export XDG_RUNTIME_DIR=$runtime_dir
session_pids=()
# A test that CTest ends for running out of time has no chance to clean up:
# the folders are listed for the run's cleanup to remove.
if [[ -n ${MIRELKA_SESSIONS:-} ]]; then
  mkdir -p "$MIRELKA_SESSIONS"
  session_list=$MIRELKA_SESSIONS/$$
  printf '%s\n' "$session_dir" "$runtime_dir" >"$session_list"
fi

session_end() {
  local status=$? pid pids=("${session_pids[@]}")
  if [[ -f $runtime_dir/pulse/pid ]]; then pids+=("$(cat "$runtime_dir/pulse/pid")"); fi
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  local i
  for i in $(seq 30); do
    local alive=0
    for pid in "${pids[@]}"; do kill -0 "$pid" 2>/dev/null && alive=1; done
    [[ $alive -eq 0 ]] && break
    sleep 0.1
  done
  # What would not end when asked ends now.
  for pid in "${pids[@]}"; do kill -KILL "$pid" 2>/dev/null || true; done
  rm -rf "$session_dir" "$runtime_dir" ${session_list:+"$session_list"} 2>/dev/null || true
  exit "$status"
}
trap session_end EXIT

# A PulseAudio server of our own whose only sink, "test", plays into nothing;
# its monitor records what was played.
start_pulse() {
  require_sound
  export XDG_RUNTIME_DIR=$runtime_dir HOME=$session_dir/home
  mkdir -p -m 700 "$XDG_RUNTIME_DIR" "$HOME"
  # A child of the test rather than a daemon: when CTest ends a test that
  # ran out of time, it ends the test's children with it, and a daemon lives on.
  pulseaudio --daemonize=no --exit-idle-time=-1 -n \
    --load="module-null-sink sink_name=test" --load=module-native-protocol-unix 2>"$session_dir/pulse.log" &
  session_pids+=("$!")
  local i
  for i in $(seq 50); do
    pactl info >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  echo "PulseAudio did not start:" >&2
  cat "$session_dir/pulse.log" >&2
  return 1
}

# A session bus of our own, a child of the test as the sound server is.
start_session_bus() {
  dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$session_dir/bus" &
  session_pids+=("$!")
  has_address() { [[ -s $session_dir/bus ]]; }
  wait_for 10 has_address || fail "the session bus did not start"
  DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$session_dir/bus")
  export DBUS_SESSION_BUS_ADDRESS
}

# The same "test" sink under a PipeWire server of our own instead, with its
# session manager and its PulseAudio protocol, on a session bus of its own.
start_pipewire() {
  require pipewire wireplumber pipewire-pulse dbus-daemon pactl parec sox python3
  export XDG_RUNTIME_DIR=$runtime_dir HOME=$session_dir/home
  mkdir -p -m 700 "$XDG_RUNTIME_DIR" "$HOME"
  start_session_bus
  pipewire >"$session_dir/pipewire.log" 2>&1 &
  session_pids+=("$!")
  pipewire_up() { [[ -S $XDG_RUNTIME_DIR/pipewire-0 ]]; }
  wait_for 10 pipewire_up || { cat "$session_dir/pipewire.log" >&2; fail "PipeWire did not start"; }
  wireplumber >"$session_dir/wireplumber.log" 2>&1 &
  session_pids+=("$!")
  pipewire-pulse >"$session_dir/pipewire-pulse.log" 2>&1 &
  session_pids+=("$!")
  pulse_up() { pactl info >/dev/null 2>&1; }
  wait_for 10 pulse_up || { cat "$session_dir/pipewire-pulse.log" >&2; fail "pipewire-pulse did not start"; }
  pactl load-module module-null-sink sink_name=test >/dev/null
  # The session manager would otherwise route plays to its own choice of sink.
  pactl set-default-sink test
}

# Records the null sink's monitor into $1 until stop_recording.
start_recording() {
  parec --latency-msec=20 -d test.monitor --raw --format=s16le --rate=22050 --channels=1 >"$1" &
  recorder=$!
  session_pids+=("$recorder")
  # The monitor's first samples take a second or two to arrive; until then
  # nothing played would be recorded.
  recording() { [[ -s $1 ]]; }
  wait_for 10 recording "$1" || fail "the recorder did not start"
}

stop_recording() {
  kill -INT "$recorder" 2>/dev/null || true
  wait "$recorder" 2>/dev/null || true
}

# The peak amplitude (0 to 1) of a recording made by start_recording.
peak_of() {
  [[ -s $1 ]] || { echo "empty recording" >&2; echo 0; return; }
  sox -t raw -r 22050 -e signed -b 16 -c 1 "$1" -n stat 2>&1 | awk '/^Maximum amplitude/ {print $3}'
}

# How many separate sounds a recording made by start_recording holds: starts
# of sound above a tenth of full scale after at least 0.3 s of quiet.
onsets_of() {
  python3 - "$1" <<'PY'
import array, sys
samples = array.array("h", open(sys.argv[1], "rb").read())
window = 220  # 10 ms at 22,050 Hz
loud = [max(map(abs, samples[i:i + window]), default=0) > 3277 for i in range(0, len(samples), window)]
count, quiet = 0, 30
for is_loud in loud:
    if is_loud and quiet >= 30:
        count += 1
    quiet = 0 if is_loud else quiet + 1
print(count)
PY
}

# An X server of our own, its screen 1280 × 1024 unless given; it picks a free
# display number itself.
start_xvfb() { # [WIDTHxHEIGHT]
  require_display
  Xvfb -displayfd 3 -screen 0 "${1:-1280x1024}x24" -nolisten tcp -noreset 3>"$session_dir/display" >"$session_dir/xvfb.log" 2>&1 &
  session_pids+=("$!")
  has_display() { [[ -s $session_dir/display ]]; }
  wait_for 10 has_display || { cat "$session_dir/xvfb.log" >&2; fail "Xvfb did not start"; }
  export DISPLAY=":$(head -n 1 "$session_dir/display")"
}

# A window manager that frames windows with a title bar, as a desktop's does.
start_window_manager() {
  require openbox
  HOME=${HOME:-$session_dir} openbox --sm-disable >"$session_dir/openbox.log" 2>&1 &
  session_pids+=("$!")
  managed() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
  wait_for 10 managed || { cat "$session_dir/openbox.log" >&2; fail "openbox did not start"; }
}

# A session bus and an accessibility bus of our own, for what the caller
# starts after them.
start_accessibility_bus() {
  require dbus-daemon dbus-send /usr/libexec/at-spi-bus-launcher
  start_session_bus
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$session_dir/atspi.log" 2>&1 &
  session_pids+=("$!")
  bus_up() { dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1; }
  wait_for 10 bus_up || fail "the accessibility bus did not start"
}

fail() {
  [[ -f $session_dir/mirelka.log ]] && cat "$session_dir/mirelka.log" >&2
  echo "FAIL: $*" >&2
  exit 1
}

# Polls a command for up to $1 seconds.
wait_for() {
  local seconds=$1 i
  shift
  for i in $(seq $((seconds * 10))); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# A screenshot of window $1 into $2, with 8-bit samples.
screenshot() { import -window "$1" -depth 8 "$2"; }

# How many pixels of colour "R,G,B" lie in the rectangle X,Y,W,H of image $1.
count_colour() {
  local image=$1 colour=$2 x y w h
  IFS=, read -r x y w h <<<"$3"
  convert "$image" -crop "${w}x${h}+${x}+${y}" +repage -fill black +opaque "rgb($colour)" \
    -fill white -opaque "rgb($colour)" -format '%[fx:round(mean*w*h)]' info:
}

# A private copy of the program in $app/bin beside $app/share/mirelka, where it
# looks for its data; the caller puts the data there.
copy_program() {
  app=$session_dir/app
  mkdir -p "$app/bin" "$app/share/mirelka"
  cp "$1" "$app/bin/mirelka"
}

# The program with the chime and the ticks from DATA, in an X server and a
# sound server of the session's own, its window shown and focused.
start_window_with_sounds() { # PROGRAM DATA
  start_xvfb
  start_pulse
  copy_program "$1"
  cp "$2"/ding.wav "$2"/tick-*.wav "$app/share/mirelka/"
  start_program "$app/bin/mirelka"
  wait_for_window
  xdotool windowfocus --sync "$window"
  sleep 0.5
}

# Starts a program in the background, its standard error into mirelka.log; sets $pid.
start_program() {
  LANG=$desktop_lang "$@" 2>"$session_dir/mirelka.log" &
  pid=$!
  session_pids+=("$pid")
}

# Waits for the main window; sets $window.
wait_for_window() {
  find_window() { window=$(xdotool search --onlyvisible --name '^Mirelka$' 2>/dev/null | head -n 1) && [[ -n $window ]]; }
  wait_for 10 find_window || fail "no window appeared"
}

# Clicks グラフ表示 and types $1 into the password prompt.
ask_password() {
  xdotool mousemove --window "$window" "${show_graph_button[@]}" click 1
  find_prompt() { prompt=$(xdotool search --onlyvisible --name 'パスワードの入力' 2>/dev/null | head -n 1) && [[ -n $prompt ]]; }
  wait_for 5 find_prompt || fail "no password prompt"
  xdotool windowfocus --sync "$prompt"
  xdotool type --delay 20 "$1"
  xdotool key Return
  gone() { ! xdotool search --onlyvisible --name 'パスワードの入力' >/dev/null 2>&1; }
  wait_for 5 gone || fail "the prompt stayed open"
}

# Clicks グラフ表示 where the setting cannot be used: a notice titled
# パスワードの設定 must come up; it is closed with Return.
expect_setting_notice() {
  xdotool mousemove --window "$window" "${show_graph_button[@]}" click 1
  find_notice() { notice=$(xdotool search --onlyvisible --name 'パスワードの設定' 2>/dev/null | head -n 1) && [[ -n $notice ]]; }
  wait_for 5 find_notice || fail "no notice of the broken setting"
  xdotool windowfocus --sync "$notice"
  xdotool key Return
  gone() { ! xdotool search --onlyvisible --name 'パスワードの設定' >/dev/null 2>&1; }
  wait_for 5 gone || fail "the notice stayed open"
}

# Clicks 終　了 and checks that the program ends with status 0.
end_with_exit_button() {
  xdotool mousemove --window "$window" "${exit_button[@]}" click 1
  ended() { ! kill -0 "$pid" 2>/dev/null; }
  wait_for 5 ended || fail "the program did not end"
  wait "$pid" || fail "the program ended with status $?"
}
