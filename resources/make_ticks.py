#!/usr/bin/env python3
"""Writes tick-01.wav to tick-12.wav, the closeness tone's steps.

Each is a 40 ms sine tick with soft ends; step 1 (far) is 220 Hz and each step
nearer is three semitones higher, to 1480 Hz at step 12, so the twelve span
nearly three octaves. 16-bit mono PCM at 22.05 kHz.
Run it from this folder: python3 make_ticks.py
"""
import math
import struct
import wave

RATE = 22050
LENGTH = 0.04
EDGE = 0.006
PEAK = 0.45


def tick(frequency):
    count = int(RATE * LENGTH)
    samples = []
    for i in range(count):
        t = i / RATE
        envelope = min(1.0, t / EDGE, (LENGTH - t) / EDGE)
        samples.append(round(PEAK * 32767 * envelope * math.sin(2 * math.pi * frequency * t)))
    return b"".join(struct.pack("<h", s) for s in samples)


def main():
    for step in range(1, 13):
        with wave.open(f"tick-{step:02d}.wav", "wb") as out:
            out.setnchannels(1)
            out.setsampwidth(2)
            out.setframerate(RATE)
            out.writeframes(tick(220 * 2 ** (3 * (step - 1) / 12)))


if __name__ == "__main__":
    main()
