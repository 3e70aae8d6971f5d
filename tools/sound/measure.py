#!/usr/bin/env python3
"""Measures the generated sounds as they ship: decodes every .ogg under a folder (oggdec) and
prints its length, peak (dBFS) and loudness (LUFS: the loudest 400 ms for effects, integrated for
music, any file longer than 20 s), and for music how the loop's end meets its start.

  measure.py build/ci/assets/Sounds            everything
  measure.py build/ci/assets/Sounds/Music      the music alone

Loop seam: the level (RMS, dBFS) of the last and the first 50 ms, and the jump from the last
sample to the first beside the largest step between neighbours inside the track.
"""
import array
import math
import os
import subprocess
import sys
import tempfile
import wave

# The build runs these from the source tree, which it must not write into.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import loudness  # noqa: E402


def decode(path, work):
    wav = os.path.join(work, "decoded.wav")
    subprocess.run(["oggdec", "-Q", "-o", wav, path], check=True)
    with wave.open(wav, "rb") as f:
        channels, rate = f.getnchannels(), f.getframerate()
        data = array.array("h", f.readframes(f.getnframes()))
    return [[v / 32768 for v in data[c::channels]] for c in range(channels)], rate


def db(value):
    return 20 * math.log10(value) if value > 0 else -math.inf


def rms(x):
    return math.sqrt(sum(v * v for v in x) / len(x)) if x else 0.0


def main():
    root = sys.argv[1]
    rows = []
    with tempfile.TemporaryDirectory() as work:
        for folder, _, files in sorted(os.walk(root)):
            for name in sorted(files):
                if not name.endswith(".ogg"):
                    continue
                path = os.path.join(folder, name)
                channels, rate = decode(path, work)
                n = len(channels[0])
                peak = max(max(abs(v) for v in c) for c in channels)
                track = n / rate > 20
                lufs = loudness.integrated(channels, rate) if track else loudness.momentary_max(channels, rate)
                row = f"{os.path.relpath(path, root):34} {n / rate:7.2f} s  peak {db(peak):6.2f} dBFS  " \
                      f"{'I' if track else 'M'} {lufs:6.1f} LUFS  {os.path.getsize(path) / 1024:6.0f} KiB"
                if track:
                    w = int(0.05 * rate)
                    jump = max(abs(c[0] - c[-1]) for c in channels)
                    step = max(max(abs(c[i + 1] - c[i]) for i in range(n - 1)) for c in channels)
                    row += (f"  seam: end {db(rms(channels[0][-w:])):6.1f} / start {db(rms(channels[0][:w])):6.1f} dBFS,"
                            f" jump {jump:.4f} (largest step {step:.4f})")
                rows.append((lufs, row))
                print(row, flush=True)
    levels = [l for l, _ in rows if l > -math.inf]
    if levels:
        print(f"{len(rows)} files; loudness from {min(levels):.1f} to {max(levels):.1f} LUFS")


if __name__ == "__main__":
    main()
