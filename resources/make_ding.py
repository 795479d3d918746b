#!/usr/bin/env python3
"""Writes ding.wav, the chime played when the pointer reaches the curve.

A struck bell: a few inharmonic partials of E6 with a short attack and an
exponential decay, 0.7 s of 16-bit mono PCM at 44.1 kHz.
Run it from this folder: python3 make_ding.py
"""
import math
import struct
import wave

RATE = 44100
LENGTH = 0.7
BASE = 1318.5
# (ratio to the base, relative amplitude, decay time in seconds)
PARTIALS = [(1.0, 1.0, 0.30), (2.0, 0.35, 0.18), (2.76, 0.25, 0.12), (5.40, 0.10, 0.06)]
ATTACK = 0.004
PEAK = 0.6


def sample(t):
    value = sum(a * math.exp(-t / d) * math.sin(2 * math.pi * BASE * k * t) for k, a, d in PARTIALS)
    envelope = min(1.0, t / ATTACK)
    fade = min(1.0, (LENGTH - t) / 0.05)  # no click at the end
    return value * envelope * fade


def main():
    count = int(RATE * LENGTH)
    raw = [sample(i / RATE) for i in range(count)]
    scale = PEAK * 32767 / max(abs(v) for v in raw)
    frames = b"".join(struct.pack("<h", round(v * scale)) for v in raw)
    with wave.open("ding.wav", "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


if __name__ == "__main__":
    main()
