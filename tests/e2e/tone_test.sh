#!/usr/bin/env bash
# The closeness tone heard through a real sound server: with the tone on, the
# keyboard's probe walks from the origin to the unit circle, one tick a step;
# the ticks' pitch never falls and ends well above where it began, and the
# chime comes last, on the circle.
set -euo pipefail
program=$1
data=$2
source "$(dirname "$0")/session.sh"
require_display
require_sound
start_window_with_sounds "$program" "$data"

start_recording "$session_dir/walk.raw"
keys=(t Home)
for i in $(seq 9); do keys+=(shift+Right); done
for i in $(seq 7); do keys+=(Right); done  # the seventh reaches x = 0.99, on the circle
for key in "${keys[@]}"; do
  xdotool key "$key"
  sleep 0.2
done
sleep 1
stop_recording

# Each sound's length and pitch (from its zero crossings), in order.
python3 - "$session_dir/walk.raw" >"$session_dir/sounds.txt" <<'PY'
import array, sys
samples = array.array("h", open(sys.argv[1], "rb").read())
rate, window = 22050, 110  # 5 ms windows
loud = [max(map(abs, samples[i:i + window]), default=0) > 1600 for i in range(0, len(samples), window)]
sounds, start, quiet = [], None, 0
for k, is_loud in enumerate(loud + [False] * 8):
    if is_loud:
        if start is None:
            start = k
        quiet = 0
    elif start is not None:
        quiet += 1
        if quiet >= 6:
            sounds.append((start, k - quiet + 1))
            start, quiet = None, 0
for first, end in sounds:
    whole = samples[first * window:end * window]
    part = whole[len(whole) // 5:len(whole) - len(whole) // 5]  # clear of the soft ends
    crossings = sum(1 for a, b in zip(part, part[1:]) if (a < 0) != (b < 0))
    print(f"{len(whole) / rate:.3f} {crossings / 2 / (len(part) / rate):.0f}")
PY
cat "$session_dir/sounds.txt"
count=$(wc -l <"$session_dir/sounds.txt")
# Every step sounds: a tick for each of the 16 off the circle, the chime for the last.
[[ $count -eq 17 ]] || fail "heard $count sounds, expected a tick for each of 16 steps and the chime"
awk '
  { length_[NR] = $1; pitch[NR] = $2 }
  END {
    if (length_[NR] < 0.3) { print "the last sound is not the chime"; exit 1 }
    for (i = 1; i < NR; i++) if (length_[i] > 0.1) { print "sound " i " is not a tick"; exit 1 }
    # A step is three semitones (19%); the pitch read from a 40 ms tick is good to a few per cent.
    for (i = 2; i < NR; i++) if (pitch[i] < pitch[i - 1] * 0.9) { print "the pitch fell at tick " i; exit 1 }
    if (pitch[NR - 1] < pitch[1] * 1.5) { print "the ticks did not rise: " pitch[1] " to " pitch[NR - 1] " Hz"; exit 1 }
  }' "$session_dir/sounds.txt" || fail "the closeness tone did not guide the probe to the curve"
echo "the ticks rose step by step from $(head -n 1 "$session_dir/sounds.txt" | cut -d' ' -f2) Hz and the chime came last"
