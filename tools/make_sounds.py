#!/usr/bin/env python3
"""Writes the game's sounds into assets/Sounds/ as 22,050 Hz mono 16-bit WAV files.

Everything is synthesised here from sines, simple envelopes and seeded noise, so the files are the
same on every run. The layout is what the sound managers look up by name:
  Music/<track>.wav               the playlist: short loops
  ItemDrop|ItemTake/<Material>.wav  one per item material, "Unknown" included
  ItemConsume/<Material>.wav      the consumable materials and "Unknown"
  MonsterDeath/<monster id>.wav
  LevelLost.wav LevelWon.wav LearnSkill.wav BossMusic.wav CompleteQuest.wav
Change a recipe below and run: python3 tools/make_sounds.py
"""
import math
import os
import random
import struct
import wave

RATE = 22050
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "Sounds")
MATERIALS = ["Unknown", "Wood", "Leather", "Metal", "Fruit", "Meat", "Liquid", "Soup", "Gold"]
CONSUMABLES = ["Unknown", "Fruit", "Meat", "Liquid", "Soup"]


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def mix(into, sound, at=0.0, gain=1.0):
    start = int(at * RATE)
    if len(into) < start + len(sound):
        into.extend([0.0] * (start + len(sound) - len(into)))
    for i, s in enumerate(sound):
        into[start + i] += s * gain
    return into


def note(frequency, seconds, attack=0.005, decay=8.0, partials=((1, 1.0),), glide=0.0):
    """A tone with an exponential decay; glide moves the pitch by that factor over the note."""
    out = []
    phase = [0.0] * len(partials)
    n = int(seconds * RATE)
    for i in range(n):
        t = i / RATE
        f = frequency * (1 + glide * t / seconds)
        env = min(1.0, t / attack) * math.exp(-decay * t)
        s = 0.0
        for k, (mult, amp) in enumerate(partials):
            phase[k] += 2 * math.pi * f * mult / RATE
            s += amp * math.sin(phase[k])
        out.append(s * env)
    return out


def noise(seconds, seed, decay=20.0, smooth=0.0):
    """Decaying noise; smooth (0..1) low-passes it for softer thuds and rustles."""
    rng = random.Random(seed)
    out, last = [], 0.0
    for i in range(int(seconds * RATE)):
        last = last * smooth + rng.uniform(-1, 1) * (1 - smooth)
        out.append(last * math.exp(-decay * i / RATE))
    return out


def normalise(sound, peak=0.8):
    top = max((abs(s) for s in sound), default=0) or 1
    return [s * peak / top for s in sound]


def fade_edges(sound, seconds=0.01):
    n = min(len(sound) // 2, int(seconds * RATE))
    for i in range(n):
        sound[i] *= i / n
        sound[-1 - i] *= i / n
    return sound


def write(path, sound, peak=0.8):
    path = os.path.join(OUT, path)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    # Short fades at both ends: no click where a sound starts or stops.
    sound = fade_edges(normalise(sound, peak), 0.003)
    frames = b"".join(struct.pack("<h", int(max(-1, min(1, s)) * 32767)) for s in sound)
    with wave.open(path, "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(RATE)
        f.writeframes(frames)


def midi(n):
    return 440.0 * 2 ** ((n - 69) / 12)


# Item materials: the sound of the thing itself, shared by drop, take and consume.
def material(name, seed):
    if name == "Wood":
        return mix(note(220, 0.25, decay=30, partials=((1, 1), (2.7, 0.4))), noise(0.08, seed, 60, 0.6), gain=0.5)
    if name == "Leather":
        return noise(0.2, seed, 25, 0.85)
    if name == "Metal":
        return note(900, 0.45, decay=9, partials=((1, 1), (2.76, 0.6), (5.4, 0.3)))
    if name == "Fruit":
        return mix(note(330, 0.18, decay=25, glide=-0.4), noise(0.06, seed, 50, 0.7), gain=0.4)
    if name == "Meat":
        return mix(note(110, 0.22, decay=20, glide=-0.3), noise(0.15, seed, 30, 0.8), gain=0.7)
    if name == "Liquid":
        out = []
        for k, f in enumerate((500, 650, 820)):
            mix(out, note(f, 0.08, decay=35, glide=0.5), at=k * 0.07)
        return out
    if name == "Soup":
        out = []
        for k, f in enumerate((300, 380, 340)):
            mix(out, note(f, 0.1, decay=28, glide=0.4), at=k * 0.09)
        return mix(out, noise(0.3, seed, 12, 0.9), gain=0.3)
    if name == "Gold":
        out = []
        rng = random.Random(seed)
        for k in range(5):
            mix(out, note(rng.uniform(2200, 3400), 0.2, decay=22, partials=((1, 1), (1.5, 0.4))), at=k * 0.045)
        return out
    return note(440, 0.15, decay=30, partials=((1, 1), (2, 0.3)))


def item_sounds():
    for seed, name in enumerate(MATERIALS):
        body = material(name, seed)
        # Dropping ends in a low bump, taking in a short rising chirp, consuming in a gulp.
        write(f"ItemDrop/{name}.wav", mix(list(body), note(90, 0.15, decay=25), at=0.02, gain=0.6))
        write(f"ItemTake/{name}.wav", mix(list(body), note(700, 0.12, decay=20, glide=0.8), at=0.03, gain=0.4))
        if name in CONSUMABLES:
            gulp = note(160, 0.2, decay=14, glide=-0.5)
            write(f"ItemConsume/{name}.wav", mix(mix(list(body), gulp, at=0.08, gain=0.8), gulp, at=0.3, gain=0.6))


def phrase(notes, beat, voice):
    out = []
    for k, n in enumerate(notes):
        if n is not None:
            mix(out, voice(midi(n), beat * 1.6), at=k * beat)
    return out


def lead(f, seconds):
    return note(f, seconds, attack=0.02, decay=2.5, partials=((1, 1), (2, 0.25), (3, 0.1)))


def pad(f, seconds):
    return note(f, seconds, attack=0.15, decay=0.6, partials=((1, 1), (2, 0.15)))


def bass(f, seconds):
    return note(f, seconds, attack=0.01, decay=3.0, partials=((1, 1), (2, 0.4)))


def track(melody, chords, beat, seconds):
    out = silence(seconds)
    mix(out, phrase(melody, beat, lead), gain=0.5)
    bar = beat * 4
    for k, chord in enumerate(chords):
        for n in chord:
            mix(out, pad(midi(n), bar), at=k * bar, gain=0.18)
        mix(out, bass(midi(chord[0] - 12), bar * 0.5), at=k * bar, gain=0.35)
        mix(out, bass(midi(chord[0] - 12), bar * 0.5), at=k * bar + bar / 2, gain=0.3)
    # The tails that ran past the end wrap to the start, so the loop has no seam.
    n = int(seconds * RATE)
    for i in range(n, len(out)):
        out[i - n] += out[i]
    return out[:n]


def music():
    beat = 0.375  # 160 beats a minute: 16 beats make a 6 s loop
    write("Music/Meadow.wav", track(
        [72, 74, 76, 79, 76, 74, 72, None, 74, 76, 77, 76, 74, 72, 71, None],
        [(60, 64, 67), (65, 69, 72), (57, 60, 64), (55, 59, 62)], beat, 6.0), 0.7)
    write("Music/Forest.wav", track(
        [69, None, 72, 71, 69, 67, 69, None, 64, 67, 69, 72, 71, 67, 69, None],
        [(57, 60, 64), (53, 57, 60), (55, 59, 62), (52, 55, 59)], beat, 6.0), 0.7)
    write("Music/Village.wav", track(
        [67, 71, 74, 71, 72, 76, 74, 72, 71, 69, 67, 69, 71, 67, 62, None],
        [(55, 59, 62), (60, 64, 67), (62, 66, 69), (55, 59, 62)], beat, 6.0), 0.7)
    # The boss theme: low, fast, minor, heard once on the effects source.
    write("BossMusic.wav", track(
        [50, 53, 50, 56, 55, 53, 50, None, 50, 53, 56, 58, 57, 53, 50, None],
        [(38, 41, 45), (39, 43, 46), (38, 41, 45), (37, 41, 44)], 0.25, 4.0), 0.8)


def jingles():
    def chime(f, s):
        return note(f, s, attack=0.005, decay=4, partials=((1, 1), (2, 0.3), (4, 0.1)))
    write("LevelWon.wav", mix(phrase([60, 64, 67, 72, None, 72], 0.12, chime), chime(midi(76), 0.9), at=0.72))
    write("LevelLost.wav", phrase([67, 63, 60, 55], 0.28, lambda f, s: note(f, s, attack=0.02, decay=2.5, glide=-0.03)))
    write("LearnSkill.wav", phrase([72, 76, 79, 84, 88], 0.06, lambda f, s: note(f, s * 3, decay=6, partials=((1, 1), (3, 0.2)))))
    write("CompleteQuest.wav", mix(phrase([67, 72, 76, 79], 0.1, chime), chime(midi(84), 1.0), at=0.4))


def monster_deaths():
    write("MonsterDeath/Wolf.wav", mix(note(520, 0.9, attack=0.1, decay=2.5, glide=-0.55, partials=((1, 1), (2, 0.3))),
                                      noise(0.3, 101, 10, 0.9), gain=0.2))
    write("MonsterDeath/Boar.wav", mix(note(95, 0.5, attack=0.01, decay=6, glide=-0.4, partials=((1, 1), (2, 0.6), (3, 0.4))),
                                      noise(0.4, 102, 9, 0.7), gain=0.5))
    write("MonsterDeath/Scarecrow.wav", mix(noise(0.6, 103, 6, 0.3), note(180, 0.3, decay=15), at=0.05, gain=0.4))


if __name__ == "__main__":
    item_sounds()
    music()
    jingles()
    monster_deaths()
