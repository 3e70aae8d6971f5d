#!/usr/bin/env python3
"""Renders one piece of tools/sound/compose.py to a seamless Ogg Vorbis loop.

  render.py NAME OUT.ogg --fluidsynth PATH --oggenc PATH --soundfont SF2 [--cache DIR]

The piece is rendered twice through and the file is the second time round: it begins with what
the first time rings into it (the notes held over, the reverb, the cymbals the new bar chokes), as
it does when the file comes round on repeat, so the loop has no seam. The peak is held at or below
-1.5 dBFS.

Rendering is deterministic, so the result is kept in a cache folder under a hash of everything it
depends on; another build tree (or a clean build) of the same sources copies it from there.
"""
import argparse
import array
import glob
import hashlib
import os
import shutil
import subprocess
import sys
import tempfile
import wave

# The build runs these from the source tree, which it must not write into.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import compose  # noqa: E402

RATE = 48000  # the game's output rate, and one the loop lengths of compose.py are whole blocks of
PEAK = 32767 * 10 ** (-1.5 / 20)
QUALITY = "1"  # Vorbis quality: about 80 kbit/s for stereo


def second_pass(source, target, loop_seconds):
    """The second of two passes, peak-limited."""
    with wave.open(source, "rb") as f:
        channels, width, rate = f.getnchannels(), f.getsampwidth(), f.getframerate()
        if width != 2 or rate != RATE:
            raise SystemExit(f"{source}: expected 16-bit audio at {RATE} Hz")
        samples = array.array("h", f.readframes(f.getnframes()))
    loop = round(loop_seconds * RATE) * channels
    if len(samples) < 2 * loop:
        raise SystemExit(f"{source}: rendered {len(samples) // channels} frames, two passes need {2 * loop // channels}")
    looped = samples[loop:2 * loop]
    top = max(max(looped), -min(looped))
    scale = min(1.0, PEAK / top) if top else 1.0
    out = array.array("h", (round(v * scale) for v in looped)) if scale < 1 else looped
    with wave.open(target, "wb") as f:
        f.setnchannels(channels)
        f.setsampwidth(2)
        f.setframerate(RATE)
        f.writeframes(out.tobytes())


def cache_key(midi_bytes, piece, soundfont, tools):
    digest = hashlib.sha256(midi_bytes)
    digest.update(repr((piece.gain, piece.loop_seconds(), RATE, PEAK, QUALITY)).encode())
    digest.update(repr((os.path.realpath(soundfont), os.path.getsize(soundfont))).encode())
    for tool in tools:
        digest.update(subprocess.run([tool, "--version"], capture_output=True, text=True).stdout.encode())
    with open(os.path.abspath(__file__), "rb") as f:
        digest.update(f.read())
    return digest.hexdigest()[:24]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("name", choices=sorted(compose.PIECES))
    parser.add_argument("out")
    parser.add_argument("--fluidsynth", default="fluidsynth")
    parser.add_argument("--oggenc", default="oggenc")
    parser.add_argument("--soundfont", required=True)
    parser.add_argument("--cache")
    parser.add_argument("--keep-midi", help="also write the MIDI file here")
    args = parser.parse_args()

    piece = compose.PIECES[args.name]()
    os.makedirs(os.path.dirname(os.path.abspath(args.out)), exist_ok=True)
    with tempfile.TemporaryDirectory() as work:
        mid = os.path.join(work, "piece.mid")
        piece.write(mid, passes=2)
        if args.keep_midi:
            shutil.copyfile(mid, args.keep_midi)
        with open(mid, "rb") as f:
            key = cache_key(f.read(), piece, args.soundfont, [args.fluidsynth, args.oggenc])
        cached = os.path.join(args.cache, f"{args.name}-{key}.ogg") if args.cache else None
        if cached and os.path.exists(cached):
            shutil.copyfile(cached, args.out)
            return
        raw, looped, ogg = (os.path.join(work, n) for n in ("raw.wav", "loop.wav", "out.ogg"))
        # No chorus: its modulation runs free of the notes, so the loop's start would not meet its end.
        subprocess.run([args.fluidsynth, "-q", "-ni", "-C", "0", "-g", str(piece.gain), "-r", str(RATE), "-F", raw,
                        args.soundfont, mid], check=True, stdout=subprocess.DEVNULL)
        second_pass(raw, looped, piece.loop_seconds())
        # A fixed stream serial number: the same piece makes the same bytes.
        subprocess.run([args.oggenc, "-Q", "-s", "1", "-q", QUALITY, "-o", ogg, looped], check=True)
        if cached:
            os.makedirs(args.cache, exist_ok=True)
            # Written beside and renamed, so builds side by side never see half a file.
            partial = f"{cached}.{os.getpid()}"
            shutil.copyfile(ogg, partial)
            os.replace(partial, cached)
            # Renderings of this piece's earlier versions are no longer wanted.
            for stale in glob.glob(os.path.join(args.cache, f"{args.name}-*.ogg")):
                if stale != cached:
                    os.remove(stale)
        shutil.copyfile(ogg, args.out)


if __name__ == "__main__":
    main()
