#!/usr/bin/env python3
"""Checks that a piece loops without a seam: renders it as the build does (the second of two
passes) and as three passes played straight through, then compares the loop's first seconds with
the third pass's, which is what the loop's start must sound like when the file comes round.

  seam.py NAME --soundfont SF2 [--fluidsynth PATH]

Prints the level of the difference against the level of the music in 200 ms windows; the
difference is near silence (-30 dB or lower) when the loop joins.
"""
import argparse
import array
import math
import os
import subprocess
import sys
import tempfile
import wave

# Run from the source tree, which it must not write into.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import compose  # noqa: E402
import render  # noqa: E402


def frames(path):
    with wave.open(path, "rb") as f:
        return array.array("h", f.readframes(f.getnframes()))


def rms(x):
    return math.sqrt(sum(v * v for v in x) / len(x)) if x else 0.0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("name", choices=sorted(compose.PIECES))
    parser.add_argument("--soundfont", required=True)
    parser.add_argument("--fluidsynth", default="fluidsynth")
    args = parser.parse_args()
    piece = compose.PIECES[args.name]()
    with tempfile.TemporaryDirectory() as work:
        made = {}
        for passes in (2, 3):
            mid, wav = os.path.join(work, f"{passes}.mid"), os.path.join(work, f"{passes}.wav")
            piece.write(mid, passes)
            subprocess.run([args.fluidsynth, "-q", "-ni", "-C", "0", "-g", str(piece.gain), "-r", str(render.RATE),
                            "-F", wav, args.soundfont, mid], check=True, stdout=subprocess.DEVNULL)
            made[passes] = wav
        looped = os.path.join(work, "loop.wav")
        render.second_pass(made[2], looped, piece.loop_seconds())
        loop, straight = frames(looped), frames(made[3])
    start = 2 * len(loop)  # the third pass begins where the loop comes round
    window = int(0.2 * render.RATE) * 2
    worst = -math.inf
    for at in range(0, 10 * window, window):
        ours, theirs = loop[at:at + window], straight[start + at:start + at + window]
        difference = rms([a - b for a, b in zip(ours, theirs)])
        level = rms(theirs)
        ratio = 20 * math.log10(difference / level) if difference and level else -math.inf
        worst = max(worst, ratio)
        print(f"{at / 2 / render.RATE:4.1f} s  music {20 * math.log10(level / 32768) if level else -math.inf:6.1f} dBFS"
              f"  difference {ratio:6.1f} dB")
    print(f"{args.name}: the loop's start differs from the music coming round by at most {worst:.1f} dB")


if __name__ == "__main__":
    main()
