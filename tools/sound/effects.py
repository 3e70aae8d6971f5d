#!/usr/bin/env python3
"""The game's sound effects, synthesised from oscillators, filtered noise and resonators.

  effects.py --list [GROUP]              the files this script makes (of one group), one a line
  effects.py GROUP OUT_DIR --oggenc PATH [--cache DIR]

Seeded noise and fixed recipes make the same files on every run. Each sound is levelled to the
same loudest-400-ms loudness (TARGET LUFS) with its peak held at or below -1.5 dBFS, so a drop, a
death and a fanfare sit at one level and the effects volume setting means the same for all.
The names are the ones the sound managers look up: a folder per clip list, a file per clip.
"""
import argparse
import glob
import hashlib
import math
import os
import random
import shutil
import struct
import subprocess
import sys
import tempfile
import wave

# The build runs these from the source tree, which it must not write into.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import loudness  # noqa: E402

RATE = 48000  # the rate the game opens its sound output at
TARGET = -20.0
PEAK = 10 ** (-1.5 / 20)
QUALITY = "4"
TAU = 2 * math.pi
MATERIALS = ["Unknown", "Wood", "Leather", "Metal", "Fruit", "Meat", "Liquid", "Soup", "Gold"]
CONSUMABLES = ["Unknown", "Fruit", "Meat", "Liquid", "Soup"]


# --- building blocks -------------------------------------------------------------------------------

def samples(seconds):
    return int(seconds * RATE)


def tone(f0, seconds, f1=None, shape="sine", attack=0.004, decay=0.0, release=0.01, vibrato=(0.0, 0.0), phase=0.0):
    """An oscillator gliding exponentially from f0 to f1, with an attack, an exponential decay and
    a short release at the end."""
    n = samples(seconds)
    out = [0.0] * n
    depth, speed = vibrato
    ratio = (f1 / f0) if f1 else 1.0
    for i in range(n):
        t = i / RATE
        f = f0 * ratio ** (t / seconds)
        if depth:
            f *= 1 + depth * math.sin(TAU * speed * t)
        phase += f / RATE
        p = phase % 1.0
        if shape == "sine":
            s = math.sin(TAU * p)
        elif shape == "saw":
            s = 2 * p - 1
        elif shape == "square":
            s = 1.0 if p < 0.5 else -1.0
        else:
            s = 4 * abs(p - 0.5) - 1
        env = min(1.0, t / attack) * math.exp(-decay * t) * min(1.0, (seconds - t) / release)
        out[i] = s * env
    return out


def noise(seconds, seed, attack=0.002, decay=0.0, release=0.01):
    rng = random.Random(seed)
    n = samples(seconds)
    return [rng.uniform(-1, 1) * min(1.0, (i / RATE) / attack) * math.exp(-decay * i / RATE)
            * min(1.0, (seconds - i / RATE) / release) for i in range(n)]


def bell(freqs, seconds, decay, amps=None, attack=0.002):
    """Inharmonic partials, the higher ones dying faster: metal, glass, coins."""
    out = [0.0] * samples(seconds)
    for k, f in enumerate(freqs):
        a = amps[k] if amps else 1.0 / (k + 1)
        mix(out, tone(f, seconds, attack=attack, decay=decay * (1 + 0.5 * k)), gain=a)
    return out


def _rbj(x, kind, f, q):
    w = TAU * min(f, RATE * 0.45) / RATE
    alpha = math.sin(w) / (2 * q)
    c = math.cos(w)
    if kind == "low":
        b = ((1 - c) / 2, 1 - c, (1 - c) / 2)
    elif kind == "high":
        b = ((1 + c) / 2, -(1 + c), (1 + c) / 2)
    else:  # band, 0 dB peak
        b = (alpha, 0.0, -alpha)
    a0 = 1 + alpha
    return loudness._biquad(x, b[0] / a0, b[1] / a0, b[2] / a0, -2 * c / a0, (1 - alpha) / a0)


def lowpass(x, f, q=0.707):
    return _rbj(x, "low", f, q)


def highpass(x, f, q=0.707):
    return _rbj(x, "high", f, q)


def bandpass(x, f, q=2.0):
    return _rbj(x, "band", f, q)


def sweep_band(x, f0, f1, q=1.5, chunk=256):
    """A band-pass whose centre moves from f0 to f1 (a whoosh): filtered in short pieces."""
    out, n = [], len(x)
    state = [0.0, 0.0, 0.0, 0.0]
    for start in range(0, n, chunk):
        f = f0 * (f1 / f0) ** (start / max(1, n - 1))
        w = TAU * f / RATE
        alpha = math.sin(w) / (2 * q)
        c = math.cos(w)
        a0 = 1 + alpha
        b0, b2, a1, a2 = alpha / a0, -alpha / a0, -2 * c / a0, (1 - alpha) / a0
        x1, x2, y1, y2 = state
        for v in x[start:start + chunk]:
            y = b0 * v + b2 * x2 - a1 * y1 - a2 * y2
            x2, x1, y2, y1 = x1, v, y1, y
            out.append(y)
        state = [x1, x2, y1, y2]
    return out


def voice(f0, f1, seconds, formants, seed=0, rough=0.0, vibrato=(0.0, 0.0)):
    """A throat: a sawtooth source through formant resonators (a growl, a howl, a goblin's cry)."""
    source = tone(f0, seconds, f1, "saw", attack=0.02, release=0.06, vibrato=vibrato)
    if rough:
        mix(source, lowpass(noise(seconds, seed, 0.02, 0, 0.06), 1200), gain=rough)
    out = [0.0] * len(source)
    for f, q, g in formants:
        mix(out, bandpass(source, f, q), gain=g)
    return out


def shape(x, attack=0.005, release=0.05):
    n = len(x)
    a, r = max(1, samples(attack)), max(1, samples(release))
    return [v * min(1.0, i / a) * min(1.0, (n - i) / r) for i, v in enumerate(x)]


def mix(into, sound, at=0.0, gain=1.0):
    start = samples(at)
    if len(into) < start + len(sound):
        into.extend([0.0] * (start + len(sound) - len(into)))
    for i, s in enumerate(sound):
        into[start + i] += s * gain
    return into


def layer(*parts):
    """(sound, at, gain) tuples mixed into one."""
    out = []
    for sound, at, gain in parts:
        mix(out, sound, at, gain)
    return out


def midi(n):
    return 440.0 * 2 ** ((n - 69) / 12)


def level(x):
    """To TARGET loudness, peak-limited: what the limiter takes is given back once, then re-capped."""
    x = shape(x, 0.001, 0.01)
    for _ in range(3):
        gain = 10 ** ((TARGET - loudness.momentary_max([x], RATE)) / 20)
        x = [v * gain for v in x]
        top = max(abs(v) for v in x)
        if top <= PEAK:
            break
        # A soft knee above half the ceiling keeps transients from clicking when squeezed.
        knee = PEAK * 0.5
        x = [v if abs(v) <= knee else math.copysign(knee + (PEAK - knee) * math.tanh((abs(v) - knee) / (PEAK - knee)), v)
             for v in x]
    top = max(abs(v) for v in x)
    return [v * PEAK / top for v in x] if top > PEAK else x


# --- item materials --------------------------------------------------------------------------------

def material(name, seed):
    if name == "Wood":
        return layer((bell([380, 1040, 1720], 0.25, 28), 0, 0.8), (bandpass(noise(0.03, seed, 0.001, 80), 2500, 1.2), 0, 0.5))
    if name == "Leather":
        return layer((lowpass(noise(0.22, seed, 0.004, 22), 700), 0, 1.6), (tone(130, 0.12, 90, decay=30), 0, 0.5))
    if name == "Metal":
        return layer((bell([1180, 2760, 4130, 5570], 0.6, 7), 0, 0.6), (highpass(noise(0.02, seed, 0.001, 100), 3000), 0, 0.3))
    if name == "Fruit":
        return layer((tone(210, 0.16, 140, decay=24), 0, 0.8), (bandpass(noise(0.07, seed, 0.002, 50), 1600, 1.5), 0.005, 0.7))
    if name == "Meat":
        return layer((lowpass(noise(0.2, seed, 0.002, 26), 900), 0, 1.4), (tone(95, 0.2, 60, decay=18), 0, 0.8))
    if name == "Liquid":
        out = layer((bell([2230, 3710, 5160], 0.3, 14), 0, 0.45))
        for k, f in enumerate((520, 680, 880)):
            mix(out, tone(f, 0.07, f * 1.8, decay=30), at=0.06 + k * 0.06, gain=0.6)
        return out
    if name == "Soup":
        return layer((bell([860, 2270, 3480], 0.35, 16), 0, 0.5),
                     (lowpass(noise(0.35, seed, 0.08, 9), 600), 0.02, 1.2), (tone(300, 0.08, 520, decay=25), 0.14, 0.4))
    if name == "Gold":
        rng = random.Random(seed)
        out = []
        for k in range(6):
            base = rng.uniform(3000, 4200)
            mix(out, bell([base, base * 1.53, base * 2.21], 0.25, 20), at=k * 0.04 + rng.uniform(0, 0.015), gain=0.6)
        return out
    return layer((tone(330, 0.14, 250, decay=28), 0, 0.8), (bandpass(noise(0.03, seed, 0.001, 90), 1800, 1.0), 0, 0.4))


def items():
    out = {}
    for seed, name in enumerate(MATERIALS):
        body = material(name, seed)
        out[f"ItemDrop/{name}"] = layer((body, 0.01, 1.0), (tone(75, 0.16, 50, decay=22), 0, 0.9))
        out[f"ItemTake/{name}"] = layer((body, 0, 0.7), (tone(620, 0.14, 1500, attack=0.01, decay=10), 0.02, 0.5))
    gulp = lambda s: layer((tone(240, 0.13, 130, decay=14), 0, 0.8), (bandpass(noise(0.08, s, 0.01, 30), 500, 2), 0, 0.6))
    crunch = lambda s: bandpass(noise(0.06, s, 0.001, 45), 2600, 0.9)
    chew = lambda s: lowpass(noise(0.09, s, 0.005, 30), 1100)
    out["ItemConsume/Unknown"] = layer((gulp(40), 0, 1), (tone(880, 0.3, 1320, attack=0.02, decay=8), 0.18, 0.3))
    out["ItemConsume/Fruit"] = layer((crunch(41), 0, 1), (crunch(42), 0.16, 0.9), (crunch(43), 0.3, 0.8), (gulp(44), 0.48, 1))
    out["ItemConsume/Meat"] = layer((chew(45), 0, 1.2), (chew(46), 0.18, 1.1), (chew(47), 0.36, 1.0), (gulp(48), 0.52, 1))
    out["ItemConsume/Liquid"] = layer((gulp(49), 0, 1), (gulp(50), 0.2, 0.95), (gulp(51), 0.4, 0.9),
                                      (tone(700, 0.2, 1050, attack=0.03, decay=6), 0.62, 0.25))
    out["ItemConsume/Soup"] = layer((sweep_band(noise(0.35, 52, 0.05, 4), 500, 2400, 2), 0, 1.3), (gulp(53), 0.4, 1))
    return out


# --- monster deaths --------------------------------------------------------------------------------

OO = [(300, 5, 1.0), (800, 6, 0.5)]
AH = [(750, 5, 1.0), (1200, 6, 0.6), (2500, 8, 0.25)]
UH = [(520, 5, 1.0), (1100, 6, 0.5), (2400, 8, 0.2)]
EE = [(320, 6, 0.8), (2300, 8, 0.6), (3000, 9, 0.3)]


def deaths():
    d = {}
    d["Scarecrow"] = layer((sweep_band(noise(0.7, 1, 0.02, 5), 3000, 900, 1.2), 0, 1.0),
                           (bell([160, 410], 0.4, 10), 0.05, 0.5), (bell([140, 370], 0.35, 12), 0.35, 0.4))
    d["Wolf"] = layer((voice(620, 300, 0.9, OO, vibrato=(0.02, 6)), 0, 1.0), (lowpass(noise(0.25, 2, 0.01, 12), 800), 0.6, 0.5))
    d["WolfLeader"] = layer((voice(480, 210, 1.3, OO, rough=0.3, vibrato=(0.025, 5)), 0, 1.0),
                            (tone(70, 0.4, 45, decay=8), 0.95, 0.8))
    d["Wasp"] = layer((lowpass(tone(230, 0.6, 90, "saw", decay=2, vibrato=(0.08, 30)), 2500), 0, 1.0), (tone(2400, 0.05, 1800, decay=60), 0.55, 0.3))
    d["Beetle"] = layer((bandpass(noise(0.05, 3, 0.001, 60), 3500, 1), 0, 1.0), (bandpass(noise(0.05, 4, 0.001, 60), 3000, 1), 0.09, 0.9),
                        (voice(150, 90, 0.35, UH, rough=0.5), 0.12, 0.6), (bell([900, 2100], 0.2, 25), 0.05, 0.3))
    d["Boar"] = layer((voice(240, 110, 0.55, AH, seed=5, rough=0.6), 0, 1.0), (tone(80, 0.3, 50, decay=10), 0.45, 0.8))
    d["BlackBoar"] = layer((voice(170, 75, 0.75, UH, seed=6, rough=0.7), 0, 1.0), (tone(65, 0.35, 40, decay=9), 0.6, 0.9))
    d["PirateBoar"] = layer((voice(210, 120, 0.3, AH, seed=7, rough=0.5), 0, 1.0), (voice(160, 70, 0.6, UH, seed=8, rough=0.6), 0.32, 1.0),
                            (bell([1400, 3300, 5100], 0.5, 8), 0.8, 0.35))
    d["Rat"] = layer((voice(1500, 2400, 0.12, EE), 0, 1.0), (voice(2200, 900, 0.25, EE), 0.14, 1.0))
    d["GiantRat"] = layer((voice(700, 1200, 0.15, EE, rough=0.3), 0, 1.0), (voice(1100, 380, 0.45, AH, rough=0.4), 0.16, 1.0))
    dark = lambda x, s: layer((x, 0, 1.0), (x, 0.12, 0.45), (x, 0.26, 0.2), (lowpass(noise(1.0, s, 0.2, 3), 300), 0, 0.9))
    d["ShadowWolf"] = dark(voice(520, 180, 0.9, OO, rough=0.4, vibrato=(0.03, 7)), 9)
    d["ShadowBeast"] = dark(voice(120, 55, 1.1, UH, seed=10, rough=0.8), 11)
    d["Chest"] = layer((bell([210, 560, 1180], 0.4, 14), 0, 0.9), (bandpass(noise(0.08, 12, 0.001, 40), 1800, 1), 0, 0.7),
                       (material("Gold", 13), 0.12, 0.7))
    goblin = lambda f0, f1, sec, vowel, s: voice(f0, f1, sec, vowel, seed=s, rough=0.35, vibrato=(0.04, 9))
    d["GoblinScout"] = goblin(420, 250, 0.45, AH, 14)
    d["GoblinBandit"] = layer((goblin(300, 180, 0.35, UH, 15), 0, 1.0), (goblin(260, 150, 0.3, AH, 16), 0.34, 0.8))
    d["GoblinShooter"] = layer((goblin(380, 220, 0.4, EE, 17), 0, 1.0), (bell([240, 650], 0.3, 14), 0.35, 0.5))
    d["GoblinWarrior"] = layer((goblin(220, 120, 0.55, UH, 18), 0, 1.0), (bell([1100, 2600, 3900], 0.6, 7), 0.45, 0.4))
    d["GoblinShaman"] = layer((goblin(340, 200, 0.5, OO, 19), 0, 1.0),
                              (tone(1200, 0.7, 300, attack=0.05, decay=4, vibrato=(0.05, 11)), 0.3, 0.3))
    return {f"MonsterDeath/{k}": v for k, v in d.items()}


# --- jingles ---------------------------------------------------------------------------------------

def brass(n, seconds):
    return lowpass(tone(midi(n), seconds, shape="saw", attack=0.03, decay=1.5, release=0.08), 2400)


def chime(n, seconds):
    f = midi(n)
    return bell([f, f * 2, f * 3.01, f * 4.2], seconds, 3.5, [1, 0.4, 0.2, 0.1])


def jingles():
    won = []
    for k, n in enumerate((60, 64, 67)):
        mix(won, brass(n, 0.18), at=k * 0.13, gain=0.8)
    for n in (60, 64, 67, 72):
        mix(won, brass(n, 0.9), at=0.42, gain=0.5)
    mix(won, chime(84, 1.2), at=0.42, gain=0.5)
    lost = []
    for k, n in enumerate((67, 63, 60)):
        mix(lost, lowpass(tone(midi(n), 0.5, shape="tri", attack=0.03, decay=2.5, release=0.1), 1500), at=k * 0.3)
    for n in (55, 58, 62):
        mix(lost, lowpass(tone(midi(n), 1.2, shape="tri", attack=0.05, decay=2, release=0.2), 1200), at=0.9, gain=0.6)
    learn = []
    for k, n in enumerate((72, 76, 79, 84, 88)):
        mix(learn, chime(n, 0.7), at=k * 0.06, gain=0.6)
    mix(learn, sweep_band(noise(0.8, 20, 0.2, 4), 2000, 8000, 3), at=0.05, gain=0.5)
    quest = []
    for k, n in enumerate((67, 72, 76)):
        mix(quest, chime(n, 0.5), at=k * 0.1, gain=0.7)
    for n in (72, 76, 79, 84):
        mix(quest, chime(n, 1.4), at=0.32, gain=0.4)
    mix(quest, brass(60, 1.0), at=0.32, gain=0.4)
    return {"LevelWon": won, "LevelLost": lost, "LearnSkill": learn, "CompleteQuest": quest}


# --- battle effects --------------------------------------------------------------------------------

def whoosh(seconds, f0, f1, seed, q=1.4):
    body = sweep_band(noise(seconds, seed, seconds * 0.4, 0, seconds * 0.5), f0, f1, q)
    return body


def thump(f0, f1, seconds, decay):
    return tone(f0, seconds, f1, decay=decay)


def clang(base, seed, seconds=0.6):
    return layer((bell([base, base * 1.67, base * 2.71, base * 4.12, base * 5.4], seconds, 6), 0, 0.7),
                 (highpass(noise(0.03, seed, 0.001, 90), 2500), 0, 0.6))


def fx():
    f = {}
    for k in range(3):
        f[f"Swing/{k + 1}"] = whoosh(0.2 + 0.03 * k, 500 + 80 * k, 2600 - 200 * k, 30 + k)
    for k in range(2):
        f[f"HeavySwing/{k + 1}"] = whoosh(0.34 + 0.04 * k, 300 + 60 * k, 1300, 40 + k, 1.1)
        f[f"Stab/{k + 1}"] = whoosh(0.12, 1800 + 300 * k, 4200, 50 + k, 2.0)
    for k in range(3):
        f[f"Hit/{k + 1}"] = layer((thump(130 - 10 * k, 55, 0.16, 18), 0, 1.0),
                                  (lowpass(noise(0.07, 60 + k, 0.001, 45), 2200 + 300 * k), 0, 0.9),
                                  (bandpass(noise(0.02, 63 + k, 0.001, 120), 4000, 1), 0, 0.4))
    for k in range(2):
        f[f"Critical/{k + 1}"] = layer((thump(150, 45, 0.3, 10), 0, 1.0), (lowpass(noise(0.1, 70 + k, 0.001, 30), 3000), 0, 1.0),
                                       (clang(900 + 150 * k, 72 + k, 0.5), 0.005, 0.35), (whoosh(0.2, 3000, 800, 74 + k), 0.02, 0.4))
        f[f"ShieldBlock/{k + 1}"] = layer((bell([170 + 15 * k, 470, 910], 0.35, 14), 0, 1.0),
                                          (lowpass(noise(0.06, 80 + k, 0.001, 50), 1800), 0, 0.9), (thump(90, 60, 0.15, 20), 0, 0.6))
        f[f"WeaponBlock/{k + 1}"] = clang(820 + 130 * k, 85 + k)
        f[f"Miss/{k + 1}"] = whoosh(0.28, 3600 - 400 * k, 1200, 90 + k, 2.2)
        f[f"BowShot/{k + 1}"] = layer((tone(105 + 8 * k, 0.25, 98, "tri", attack=0.001, decay=18), 0, 0.9),
                                      (bandpass(noise(0.01, 100 + k, 0.0005, 200), 2000, 1), 0, 0.5),
                                      (whoosh(0.22, 2500, 5200, 102 + k, 2.5), 0.02, 0.7))
        f[f"ArrowHit/{k + 1}"] = layer((bell([420 + 40 * k, 1150], 0.18, 30), 0, 0.8),
                                       (bandpass(noise(0.02, 104 + k, 0.0005, 120), 3200, 1.2), 0, 0.8),
                                       (tone(190, 0.12, 120, decay=25), 0, 0.5))
        f[f"Bite/{k + 1}"] = layer((bandpass(noise(0.02, 110 + k, 0.0005, 150), 2200, 1.5), 0, 1.0),
                                   (bandpass(noise(0.02, 112 + k, 0.0005, 150), 1900, 1.5), 0.07, 0.9),
                                   (voice(110 + 20 * k, 80, 0.3, UH, seed=114 + k, rough=0.8), 0, 0.8))
    f["Sting/1"] = layer((lowpass(tone(520, 0.18, 900, "saw", decay=6, vibrato=(0.06, 40)), 3000), 0, 1.0),
                         (bandpass(noise(0.02, 120, 0.0005, 150), 5000, 1.5), 0.17, 0.6))
    f["Tusk/1"] = layer((thump(100, 50, 0.25, 12), 0, 1.0), (sweep_band(noise(0.2, 121, 0.01, 10), 700, 2500, 1.5), 0, 1.0))
    claw = []
    for k in range(3):
        mix(claw, highpass(sweep_band(noise(0.09, 122 + k, 0.005, 20), 5000, 2500, 2), 1500), at=k * 0.07, gain=1 - 0.15 * k)
    f["Claw/1"] = claw
    crackle = noise(0.5, 125, 0.01, 6)
    rng = random.Random(126)
    crackle = [v if rng.random() < 0.03 else v * 0.15 for v in crackle]
    f["Fireball/1"] = layer((sweep_band(noise(0.7, 127, 0.15, 3, 0.3), 250, 1400, 0.9), 0, 1.6), (highpass(crackle, 2500), 0.1, 0.5))
    return {f"Fx/{k}": v for k, v in f.items()}


# --- interface and the dress-up mode ---------------------------------------------------------------

def interface():
    tap = layer((tone(1750, 0.06, 1500, decay=60), 0, 0.8), (bandpass(noise(0.01, 130, 0.0005, 300), 3000, 1), 0, 0.5),
                (tone(420, 0.05, 300, decay=70), 0, 0.5))
    select = layer((chime(88, 0.25), 0, 0.6), (chime(95, 0.4), 0.07, 0.6))
    coin = layer((tone(midi(83), 0.07, shape="square", release=0.005), 0, 0.25),
                 (lowpass(tone(midi(88), 0.45, shape="square", attack=0.001, decay=7), 6000), 0.07, 0.25),
                 (bell([4100, 6200], 0.3, 15), 0.07, 0.2))
    shutter = layer((highpass(noise(0.03, 131, 0.0005, 110), 1500), 0, 1.0), (bell([2900, 4700], 0.06, 60), 0, 0.4),
                    (lowpass(tone(180, 0.09, 260, "saw", decay=10), 1800), 0.03, 0.3),
                    (highpass(noise(0.04, 132, 0.0005, 90), 1200), 0.11, 0.9), (bell([2500, 4100], 0.06, 60), 0.11, 0.4))
    return {"Interface/Tap": tap, "Interface/Select": select, "DressUp/Coin": coin, "DressUp/Shutter": shutter}


GROUPS = {"items": items, "deaths": deaths, "jingles": jingles, "fx": fx, "interface": interface}


# The names without making the sounds: --list runs at configure time.
NAMES = {
    "items": sorted([f"ItemDrop/{m}" for m in MATERIALS] + [f"ItemTake/{m}" for m in MATERIALS]
                    + [f"ItemConsume/{m}" for m in CONSUMABLES]),
    "deaths": sorted(f"MonsterDeath/{m}" for m in (
        "Scarecrow", "Wolf", "WolfLeader", "Wasp", "Beetle", "Boar", "BlackBoar", "PirateBoar", "Rat", "GiantRat",
        "ShadowWolf", "ShadowBeast", "Chest", "GoblinScout", "GoblinBandit", "GoblinShooter", "GoblinWarrior",
        "GoblinShaman")),
    "jingles": sorted(["LevelWon", "LevelLost", "LearnSkill", "CompleteQuest"]),
    "fx": sorted([f"Fx/Swing/{k}" for k in (1, 2, 3)] + [f"Fx/Hit/{k}" for k in (1, 2, 3)]
                 + [f"Fx/{n}/{k}" for n in ("HeavySwing", "Stab", "Critical", "ShieldBlock", "WeaponBlock", "Miss",
                                            "BowShot", "ArrowHit", "Bite") for k in (1, 2)]
                 + [f"Fx/{n}/1" for n in ("Sting", "Tusk", "Claw", "Fireball")]),
    "interface": sorted(["Interface/Tap", "Interface/Select", "DressUp/Coin", "DressUp/Shutter"]),
}


def write_wav(path, x):
    with wave.open(path, "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(RATE)
        f.writeframes(b"".join(struct.pack("<h", round(max(-1.0, min(1.0, v)) * 32767)) for v in x))


def cache_key(group, oggenc):
    digest = hashlib.sha256(group.encode())
    for script in ("effects.py", "loudness.py"):
        with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), script), "rb") as f:
            digest.update(f.read())
    digest.update(subprocess.run([oggenc, "--version"], capture_output=True, text=True).stdout.encode())
    digest.update(QUALITY.encode())
    return digest.hexdigest()[:24]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("group", nargs="?", choices=sorted(GROUPS))
    parser.add_argument("out", nargs="?")
    parser.add_argument("--list", action="store_true")
    parser.add_argument("--oggenc", default="oggenc")
    parser.add_argument("--cache")
    args = parser.parse_args()
    if args.list:
        for group in (args.group,) if args.group else sorted(NAMES):
            for name in NAMES[group]:
                print(f"{name}.ogg")
        return

    cached = os.path.join(args.cache, f"effects-{args.group}-{cache_key(args.group, args.oggenc)}") if args.cache else None
    if not (cached and os.path.isdir(cached)):
        sounds = GROUPS[args.group]()
        if sorted(sounds) != NAMES[args.group]:
            raise SystemExit(f"effects.py: the {args.group} recipes and NAMES disagree")
        with tempfile.TemporaryDirectory() as work:
            made = os.path.join(work, "made")
            for name, x in sounds.items():
                wav = os.path.join(work, "sound.wav")
                write_wav(wav, level(x))
                ogg = os.path.join(made, f"{name}.ogg")
                os.makedirs(os.path.dirname(ogg), exist_ok=True)
                subprocess.run([args.oggenc, "-Q", "-s", "1", "-q", QUALITY, "-o", ogg, wav], check=True)
            if not cached:
                shutil.copytree(made, args.out, dirs_exist_ok=True, copy_function=shutil.copyfile)
                return
            os.makedirs(args.cache, exist_ok=True)
            partial = f"{cached}.{os.getpid()}"
            shutil.copytree(made, partial)
            try:
                os.rename(partial, cached)
            except OSError:  # another build made it meanwhile
                shutil.rmtree(partial)
            for stale in glob.glob(os.path.join(args.cache, f"effects-{args.group}-*")):
                if stale != cached and "." not in os.path.basename(stale):
                    shutil.rmtree(stale, ignore_errors=True)
    shutil.copytree(cached, args.out, dirs_exist_ok=True, copy_function=shutil.copyfile)


if __name__ == "__main__":
    main()
