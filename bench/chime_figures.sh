#!/usr/bin/env bash
# Figures for the chime, taken under Xvfb with a PulseAudio server whose only
# sink plays into nothing:
#
# 1. Onset: how long from the pointer entering the unit circle's band to the
#    chime's first sound reaching a recorder of the sound server's output,
#    over 15 entries in one running program, each after a second off the
#    curve (which re-arms it). A Python helper records the sink's monitor
#    through parec at 5 ms latency from a pipe, stamping each read with the
#    monotonic clock, and warps the pointer as `xdotool mousemove` does, but
#    without starting a process each time, stamping each move just before
#    sending it. An onset is the arrival of the first read holding a sample
#    above 1% of full scale, less the move's stamp.
#    The figure holds the X server delivering the motion, the program handling
#    it and asking for the chime, the sound server mixing it in, and the
#    recorder's own delivery: the server hands the monitor's samples on in
#    blocks of about 5 ms, set by the recorder's latency, and at once when a
#    new sound makes it remix what it has not yet played. That delivery is
#    the same whatever the program does, so it adds a like amount, of up to
#    one block, before and after a change; the program's share is what moves.
#    The reader thread sleeps on the pipe, so a read is stamped as soon as it
#    is scheduled after its data arrives.
#    Timing the onset by its sample offset in the recording instead would be
#    worse: the sink's sample clock runs off the system's (by about 0.02%, some
#    6 ms over the run), and remixing can place a new sound at the start of what
#    has not been played, a few milliseconds earlier in the recording than the
#    moment it was asked for.
# 2. Wake-ups at rest: context switches (voluntary and not, summed over the
#    program's threads) during 5 s with the pointer still, starting 1.5 s
#    after the last chime so that the sound has ended; likewise for
#    minimal_window, the one-label yardstick, under the same X and sound
#    servers.
# 3. Packages an installation needs beyond Qt Widgets: the recursive Debian
#    dependencies of the packages that own the program's shared libraries
#    (found from the binary itself), less those of libqt6widgets6 alone.
# 4. The window's thread per chime: how long each ask for the chime keeps it,
#    median and longest of 20 in chime_probe, with the sound server here and
#    20 ms away each way (a delaying proxy on 127.0.0.1 before the server's
#    TCP port).
# 5. Start-up with the server 20 ms away: from the window's appearing, 3 s of
#    pointer moves 50 ms apart, each timed to the window's first change by the
#    X server's damage reports (tests/e2e/x_answers.py): the longest, and how
#    many went unanswered for a second.
# 6. The server stopped (SIGSTOP) for 10 s: moves on and off the curve and
#    probe steps with the tone on, 200 ms apart, timed likewise.
#
# With --pipewire, the onset alone, under PulseAudio and then under PipeWire
# (pipewire-pulse, its session manager wireplumber, and the same null sink,
# which the session manager would suspend after 5 s idle but the recorder
# keeps running, as PulseAudio here never suspends it). PipeWire mixes in
# cycles of one quantum, the least any node asks for within the server's
# bounds, else its default of 1024 frames at 48 kHz (21 ms); the recorder's
# 5 ms asks for 256. So it is taken twice: as the recorder leaves it, and
# with the quantum forced to that default, as on a desktop where nothing
# asks for less. Each chime is a new stream there, which the session manager
# has to link to the sink before its first cycle.
#
# Usage: bench/chime_figures.sh [--pipewire] [BIN_DIR [PROBE]]
#   BIN_DIR holds mirelka and minimal_window, with their data in
#   BIN_DIR/../share/mirelka; without it the bench build is made and used.
#   PROBE is chime_probe, a test program; without it the default build's is made and used.
# Timings are noisy on a busy machine; run it more than once.
set -euo pipefail
cd "$(dirname "$0")/.."

entries=15
rate=44100

# Starts the program and prints the onset figure; the program runs on, its pid in $pid.
chime_onset() {
  start_program "$bin/mirelka"
  wait_for_window
  # Lets the chime reach the sound server before the first entry.
  sleep 1
  python3 bench/chime_onset.py "$window" "$entries" "$rate" $(graph_pixel 0.6 -0.8 2) $(graph_pixel 1.5 1.5 2)
}

# One onset figure in a session of its own: SERVER is pulse or pipewire, QUANTUM forced if given.
if [[ ${1:-} == --onset ]]; then
  bin=$2 server=$3 quantum=${4:-}
  source tests/e2e/session.sh
  start_xvfb
  if [[ $server == pulse ]]; then
    start_pulse
    label="PulseAudio $(pulseaudio --version | awk '{ print $2 }')"
  else
    start_pipewire
    label="PipeWire $(pipewire --version | awk '/^Linked/ { print $4 }')"
    if [[ -n $quantum ]]; then
      pw-metadata -n settings 0 clock.force-quantum "$quantum" >/dev/null
      label+=", quantum forced to $quantum"
    else
      label+=", quantum as the recorder leaves it"
    fi
  fi
  # Not through a pipe: the program, left running, would hold it open.
  chime_onset >"$session_dir/onsets"
  echo "under $label:"
  sed 's/^/  /' "$session_dir/onsets"
  exit 0
fi

pipewire=
if [[ ${1:-} == --pipewire ]]; then
  pipewire=1
  shift
  ./scripts/deps.sh --pipewire
else
  ./scripts/deps.sh --test
fi
if [[ $# -ge 1 ]]; then
  bin=$(cd "$1" && pwd)
else
  cmake --preset bench >/dev/null
  cmake --build --preset bench >/dev/null
  bin=$PWD/build/bench/bin
fi
[[ -x $bin/mirelka && -x $bin/minimal_window ]] || { echo "no mirelka and minimal_window in $bin" >&2; exit 1; }
if [[ -n $pipewire ]]; then
  bench/chime_figures.sh --onset "$bin" pulse
  bench/chime_figures.sh --onset "$bin" pipewire
  bench/chime_figures.sh --onset "$bin" pipewire 1024
  exit 0
fi
if [[ $# -ge 2 ]]; then
  probe=$(realpath "$2")
else
  cmake --preset default >/dev/null
  cmake --build --preset default --target chime_probe >/dev/null
  probe=$PWD/build/default/bin/chime_probe
fi

source tests/e2e/session.sh

# Context switches so far of each thread of process $1: "thread count" lines.
switches() {
  local task
  for task in "/proc/$1"/task/*; do
    awk -v task="${task##*/}" '/^(voluntary|nonvoluntary)_ctxt_switches:/ { n += $2 }
      END { if (NR) print task, n }' "$task/status" 2>/dev/null || true
  done
}

# Context switches of process $1 over $2 seconds. Counted per thread, so that
# a thread ending meanwhile (a pool's idle thread, say) does not take its
# earlier switches off the sum; one that starts counts in full.
switches_over() {
  local before=$session_dir/switches.before after=$session_dir/switches.after
  switches "$1" >"$before"
  sleep "$2"
  switches "$1" >"$after"
  awk 'NR == FNR { was[$1] = $2; next } { n += $2 - ($1 in was ? was[$1] : 0) } END { print n + 0 }' \
    "$before" "$after"
}

start_xvfb
start_pulse
chime_onset

# The last chime began a second before the helper ended; the rest begins
# 1.5 s after it, the pointer still on the curve.
sleep 0.5
kill -0 "$pid" 2>/dev/null || fail "the program died"
echo "wake-ups in 5 s at rest after a chime: mirelka $(switches_over "$pid" 5)"
kill "$pid"
wait "$pid" 2>/dev/null || true

start_program "$bin/minimal_window"
has_minimal() { xdotool search --onlyvisible --name '^minimal$' >/dev/null 2>&1; }
wait_for 10 has_minimal || fail "the minimal window did not appear"
sleep 1.5
echo "wake-ups in 5 s at rest: minimal_window $(switches_over "$pid" 5)"

# The Debian packages that own the shared libraries a binary loads.
packages_of() {
  local library owner
  ldd "$1" | awk '/=> \// { print $3 } /^\t\// { print $1 }' | while read -r library; do
    # Merged /usr: a library may be known to dpkg under either prefix.
    owner=$(dpkg -S "$library" 2>/dev/null || dpkg -S "$(realpath "$library")" 2>/dev/null ||
      dpkg -S "${library#/usr}" 2>/dev/null || dpkg -S "/usr$library" 2>/dev/null || true)
    if [[ -z $owner ]]; then echo "no package owns $library; not counted" >&2; continue; fi
    grep -v '^diversion' <<<"$owner" | sed 's/: .*//' | tr -s ', ' '\n'
  done | sort -u
}
# Everything apt would install for packages $@, hard dependencies only.
closure() {
  apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks --no-replaces \
    --no-enhances "$@" | grep '^[a-z0-9]' | sed 's/:.*//' | sort -u
}
mapfile -t runtime < <(packages_of "$bin/mirelka")
closure "${runtime[@]}" >"$session_dir/program.deps"
closure libqt6widgets6 >"$session_dir/widgets.deps"
[[ -s $session_dir/program.deps && -s $session_dir/widgets.deps ]] || { echo "no package lists from apt-cache" >&2; exit 1; }
extra=$(comm -23 "$session_dir/program.deps" "$session_dir/widgets.deps")
echo "packages beyond Qt Widgets: $(grep -c . <<<"$extra" || true): $(tr '\n' ' ' <<<"$extra")"

# A delaying proxy before the sound server's TCP port; sets $distant, the server's address through it.
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
pactl load-module module-native-protocol-tcp auth-anonymous=1 listen=127.0.0.1 port="$port" >/dev/null
coproc proxy { exec python3 tests/e2e/delay_proxy.py "$port" 20; }
session_pids+=("$proxy_PID")
read -r -u "${proxy[0]}" proxy_port
distant=tcp:127.0.0.1:$proxy_port

wav=$bin/../share/mirelka/ding.wav
for server in here distant; do
  address=()
  [[ $server == distant ]] && address=(env PULSE_SERVER="$distant" CANBERRA_DRIVER=pulse)
  plays=$( (sleep 2; for i in $(seq 20); do echo; sleep 0.8; done; echo plays) |
    QT_QPA_PLATFORM=offscreen "${address[@]}" "$probe" "$wav" 2>/dev/null | tail -n 1)
  echo "the window's thread per chime, server $server: $plays ms"
done

data=$bin/../share/mirelka
answers=$session_dir/answers
start_program env PULSE_SERVER="$distant" CANBERRA_DRIVER=pulse "$bin/mirelka"
appeared() { window=$(xdotool search --onlyvisible --name '^Mirelka$' 2>/dev/null | head -n 1) && [[ -n $window ]]; }
for i in $(seq 1000); do appeared && break; sleep 0.01; done
python3 tests/e2e/x_answers.py "$window" 3 0.05 move:"$(graph_pixel 1.5 1.5 2 | tr ' ' ,)" \
  move:"$(graph_pixel 0.3 0.2 2 | tr ' ' ,)" >"$answers"
echo "start-up with the server 20 ms away, moves from the window's appearing: $(tail -n 1 "$answers")," \
  "unanswered $(grep -c ' none$' "$answers" || true)"
kill "$pid"
wait "$pid" 2>/dev/null || true

start_program "$bin/mirelka"
wait_for_window
xdotool windowfocus --sync "$window"
sleep 0.5
xdotool key t
sleep 0.3
server=$(cat "$XDG_RUNTIME_DIR/pulse/pid")
kill -STOP "$server"
point() { graph_pixel "$@" | tr ' ' ,; }
python3 tests/e2e/x_answers.py "$window" 10 0.2 move:"$(point 0.6 -0.8 2)" move:"$(point 1.5 1.5 2)" \
  key:Right move:"$(point 0.8 0.6 2)" key:Left move:"$(point 0.3 0.2 2)" >"$answers"
kill -CONT "$server"
echo "the server stopped for 10 s: $(tail -n 1 "$answers"), unanswered $(grep -c ' none$' "$answers" || true);" \
  "said: $(grep -c 'does not answer' "$session_dir/mirelka.log" || true) time(s)"
