#!/usr/bin/env python3
"""Synthesizes the game's short sound clips into content/sounds/NAME.wav (mono, 16-bit,
22050 Hz), one per clip name the scenes' AudioSource components use. Run it after
editing and commit the files."""
import math
import os
import struct
import wave

RATE = 22050


def tone(freq, seconds, volume=0.5, shape="sine", decay=6.0, slide=0.0):
    out = []
    n = int(RATE * seconds)
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = freq * (1 + slide * t / seconds)
        phase += 2 * math.pi * f / RATE
        if shape == "square":
            s = 1.0 if math.sin(phase) >= 0 else -1.0
            s *= 0.5
        elif shape == "drum":
            s = math.sin(phase) + 0.3 * math.sin(2.7 * phase)
        else:
            s = math.sin(phase)
        attack = min(1.0, t / 0.005)
        out.append(s * volume * attack * math.exp(-decay * t))
    return out


def silence(seconds):
    return [0.0] * int(RATE * seconds)


def join(*parts):
    out = []
    for p in parts:
        out += p
    return out


def melody(notes, beat=0.3):
    """A soft plucked line: each note a frequency in hertz, or 0 for a rest."""
    return join(*[tone(f, beat, 0.3, decay=3) if f else silence(beat) for f in notes])


# The menu music loops: eight bars of a pentatonic tune that ends where it starts.
MUSIC = [523, 587, 659, 784, 659, 587, 523, 0, 440, 523, 587, 659, 587, 523, 440, 0,
         392, 440, 523, 587, 659, 784, 880, 784, 659, 587, 523, 587, 523, 440, 523, 0]

CLIPS = {
    "music": melody(MUSIC),
    "coin": join(tone(988, 0.07, 0.4, "square", 4), tone(1319, 0.2, 0.4, "square", 9)),
    "purchase": join(tone(784, 0.08, 0.45, decay=5), tone(988, 0.08, 0.45, decay=5), tone(1175, 0.25, 0.45, decay=7)),
    "thanks": join(tone(1047, 0.18, 0.45, decay=4), tone(1319, 0.4, 0.45, decay=5)),
    "tungtungtung": join(*[tone(130, 0.28, 0.8, "drum", 12, slide=-0.4) for _ in range(3)]),
    "sparkle": join(*[tone(f, 0.06, 0.3, decay=10) for f in (1568, 1976, 2349, 2637, 3136, 2637)]),
    "refused": tone(220, 0.35, 0.35, "square", 5, slide=-0.3),
    # A hit in the arena: a click, then a thump.
    "hit": join(tone(620, 0.03, 0.5, "square", 30), tone(150, 0.18, 0.8, "drum", 16, slide=-0.5)),
    "wrong_order": join(tone(330, 0.18, 0.45, decay=3), silence(0.04), tone(247, 0.3, 0.45, decay=4)),
}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = os.path.join(here, "..", "content", "sounds")
    os.makedirs(folder, exist_ok=True)
    for name, samples in CLIPS.items():
        with wave.open(os.path.join(folder, name + ".wav"), "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32767)) for s in samples))


if __name__ == "__main__":
    main()
