#!/usr/bin/env python3
# The chime's onset over entries into the unit circle's band; bench/chime_figures.sh says how.
# Usage: chime_onset.py WINDOW ENTRIES RATE ON_X ON_Y OFF_X OFF_Y
import array, bisect, ctypes, os, statistics, subprocess, sys, threading, time

window, entries, rate = int(sys.argv[1]), int(sys.argv[2]), int(sys.argv[3])
on_curve, off_curve = (int(sys.argv[4]), int(sys.argv[5])), (int(sys.argv[6]), int(sys.argv[7]))
threshold = int(0.01 * 32767)

x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XWarpPointer.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong] + [ctypes.c_int] * 2 + [ctypes.c_uint] * 2 \
    + [ctypes.c_int] * 2
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
display = x11.XOpenDisplay(None)
if not display:
    sys.exit("cannot open the display")

def move(point):
    stamp = time.monotonic()
    x11.XWarpPointer(display, 0, window, 0, 0, 0, 0, point[0], point[1])
    x11.XSync(display, 0)
    return stamp

recorder = subprocess.Popen(["parec", "--latency-msec=5", "-d", "test.monitor", "--raw", "--format=s16le",
                             f"--rate={rate}", "--channels=1"], stdout=subprocess.PIPE)
recording = bytearray()
reads = []  # (arrival, bytes so far)

def record():
    fd = recorder.stdout.fileno()
    while True:
        chunk = os.read(fd, 65536)
        arrival = time.monotonic()
        if not chunk:
            return
        recording.extend(chunk)
        reads.append((arrival, len(recording)))

reader = threading.Thread(target=record, daemon=True)
reader.start()
# The monitor's first samples take a while to arrive.
deadline = time.monotonic() + 10
while not reads and time.monotonic() < deadline:
    time.sleep(0.05)
if not reads:
    sys.exit("the recorder did not start")

moves = []
for _ in range(entries):
    move(off_curve)
    time.sleep(1.0)
    moves.append(move(on_curve))
    time.sleep(1.0)  # the chime lasts 0.7 s
recorder.terminate()
reader.join(5)

samples = array.array("h")
samples.frombytes(bytes(recording[: len(recording) // 2 * 2]))
arrivals = [arrival for arrival, _ in reads]

found = []
for stamp in moves:
    # Only what arrived after the move can hold its chime.
    after = bisect.bisect_right(arrivals, stamp)
    if after == 0 or after >= len(reads):
        continue
    first = reads[after - 1][1] // 2
    # The previous chime must have ended, or its tail would be taken for this one.
    if any(abs(v) > threshold for v in samples[max(0, first - rate // 5):first]):
        continue
    for arrival, size in reads[after:]:
        if arrival > stamp + 1.0:
            break
        if any(abs(v) > threshold for v in samples[first:size // 2]):
            found.append((arrival - stamp) * 1000)
            break
        first = size // 2

if not found:
    sys.exit("no chime was heard")
blocks = sorted(b - a for (_, a), (_, b) in zip(reads, reads[1:]))
quartiles = statistics.quantiles(found, n=4) if len(found) > 1 else [found[0]] * 3
print(f"chime onset (ms), {len(found)} of {len(moves)} entries heard: median {statistics.median(found):.1f}, "
      f"middle half {quartiles[0]:.1f}-{quartiles[2]:.1f}, min {min(found):.1f}, max {max(found):.1f}")
print("  each: " + " ".join(f"{v:.1f}" for v in found))
print(f"  recorder's blocks: {1000 * blocks[len(blocks) // 2] / 2 / rate:.1f} ms (median)")
