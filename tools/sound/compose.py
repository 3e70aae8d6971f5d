"""The game's music, written out as General MIDI.

Each piece is authored here as sections of chord symbols (one cell per bar, "Em A" splits a bar),
melody lines in note names ("F#5:q." is a dotted quarter; "r" rests) and accompaniment patterns
that take their notes from the chord sounding at that moment. Every piece is a whole number of bars
and its last bar leads back into its first, so the renderer can loop it without a seam.
"""
import math
import random

import midi

NOTE = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
LENGTH = {"w": 4.0, "h": 2.0, "q": 1.0, "e": 0.5, "s": 0.25}
QUALITY = {
    "": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11),
    "sus4": (0, 5, 7), "dim": (0, 3, 6), "5": (0, 7), "add9": (0, 4, 7, 14),
}
DRUM = {
    "kick": 36, "snare": 38, "stick": 37, "clap": 39, "hat": 42, "openhat": 46, "crash": 49, "ride": 51,
    "tamb": 54, "lowtom": 45, "midtom": 47, "hitom": 50, "floortom": 41, "shaker": 70, "triangle": 81,
    "bongo": 61, "conga": 64,
}
TAIL_SECONDS = 6.0  # rendered past the last pass, so its notes and reverb end in the file
LOOP_GRID_US = 1_000_000


def pitch(name):
    letter, rest = name[0], name[1:]
    value = NOTE[letter]
    while rest and rest[0] in "#b":
        value += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return value + 12 * (int(rest) + 1)


def length(token):
    value = LENGTH[token[0]]
    return value * 1.5 if token.endswith(".") else value


def chord(symbol):
    root = NOTE[symbol[0]]
    rest = symbol[1:]
    if rest[:1] in ("#", "b"):
        root += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return root % 12, QUALITY[rest]


class Piece:
    def __init__(self, name, bpm, quarters, meter, gain):
        self.name = name
        self.bpm = bpm
        self.quarters = quarters  # per bar
        self.meter = meter
        self.gain = gain  # the renderer's output gain: each piece measured to about -18 LUFS
        self.parts = {}
        self.bar = 0
        self.rng = random.Random(name)

    # Parts and their mix.
    def part(self, name, program, channel, volume=100, pan=64, reverb=40, chorus=0):
        track = midi.Track(name)
        if channel != 9:
            track.program(channel, 0, program)
        for number, value in ((7, volume), (10, pan), (91, reverb), (93, chorus)):
            track.control(channel, 0, number, value)
        self.parts[name] = (track, channel)

    def tick(self, bar, quarter=0.0):
        return (bar * self.quarters + quarter) * midi.TICKS

    def velocity(self, base, at):
        accent = 8 if at % self.quarters == 0 else (3 if at % 1 == 0 else 0)
        return base + accent + self.rng.randint(-4, 4)

    def play(self, part, bar, at, dur, note, vel, legato=0.92):
        track, channel = self.parts[part]
        track.note(channel, self.tick(bar, at), dur * legato * midi.TICKS, note, self.velocity(vel, at))

    # A section: chord cells, then the layers over them. Returns the bar after it.
    def section(self, chords, lead=(), pad=(), arp=(), pulse=(), bass=(), drums=None):
        cells = [cell.split() for cell in chords.split("|")]
        bars = len(cells)
        harmony = []  # (bar, start quarter, end quarter, chord)
        for b, cell in enumerate(cells):
            span = self.quarters / len(cell)
            for k, symbol in enumerate(cell):
                harmony.append((self.bar + b, k * span, (k + 1) * span, chord(symbol)))

        def at(bar, quarter):
            for b, start, end, value in harmony:
                if b == bar and start <= quarter < end:
                    return value
            raise ValueError(f"{self.name}: no chord at bar {bar}")

        for part, text, vel, shift in lead:
            self.melody(part, text, vel, shift, bars)
        for part, vel, low in pad:
            for b, start, end, (root, shape) in harmony:
                for note in voicing(root, shape, low):
                    self.play(part, b, start, end - start, note, vel, legato=1.0)
        for part, step, order, vel, low in arp:
            for b in range(self.bar, self.bar + bars):
                for k in range(round(self.quarters / step)):
                    q = k * step
                    tones = voicing(*at(b, q), low)
                    tones = tones + [t + 12 for t in tones]
                    self.play(part, b, q, step * 2.5, tones[order[k % len(order)] % len(tones)], vel, 1.0)
        for part, hits, dur, vel, low in pulse:
            for b in range(self.bar, self.bar + bars):
                for q in hits:
                    for note in voicing(*at(b, q), low):
                        self.play(part, b, q, dur, note, vel, 0.8)
        for part, pattern, vel, low in bass:
            for b in range(self.bar, self.bar + bars):
                for q, dur, degree in pattern:
                    root, shape = at(b, q)
                    self.play(part, b, q, dur, bass_note(root, shape, degree, low), vel, 0.9)
        if drums:
            self.drums(drums, bars)
        self.bar += bars

    def melody(self, part, text, vel, shift, bars):
        cells = text.split("|")
        if len(cells) != bars:
            raise ValueError(f"{self.name}/{part}: {len(cells)} melody bars for {bars} chord bars")
        for b, cell in enumerate(cells):
            q = 0.0
            for token in cell.split():
                name, dur = token.split(":")
                dur = length(dur)
                if name != "r":
                    self.play(part, self.bar + b, q, dur, pitch(name) + shift, vel)
                q += dur
            if abs(q - self.quarters) > 1e-9:
                raise ValueError(f"{self.name}/{part}: bar {b + 1} of a section lasts {q} quarters")

    def drums(self, groove, bars):
        """groove: step (quarters), a bar of steps per drum, optional "fill" bar and "crash" at the start."""
        step = groove["step"]
        for b in range(bars):
            last = b == bars - 1
            pattern = groove.get("fill") if last and "fill" in groove else groove["bar"]
            for drum, steps in pattern.items():
                for k, mark in enumerate(steps):
                    if mark == ".":
                        continue
                    vel = {"o": 45, "x": 80, "X": 105}[mark] + groove.get("level", 0)
                    self.play("drums", self.bar + b, k * step, step, DRUM[drum], vel, 1.0)
        if groove.get("crash"):
            self.play("drums", self.bar, 0, 1, DRUM["crash"], 90 + groove.get("level", 0), 1.0)

    def tempo_us(self):
        """Microseconds a quarter, nudged so the loop lasts whole seconds: at 48 kHz a whole number
        of the synthesiser's 64-sample blocks and of its millisecond clock, and of the slow
        modulation in its reverb, so every pass renders alike and the loop's end meets its start
        exactly (seam.py measures it)."""
        quarters = self.bar * self.quarters
        step = LOOP_GRID_US // math.gcd(quarters, LOOP_GRID_US)
        return round(60_000_000 / self.bpm / step) * step

    def write(self, path, passes=1):
        """The piece and its tail; with more passes, played that many times without a break."""
        loop = round(self.tick(self.bar))
        tail = TAIL_SECONDS * 1_000_000 / self.tempo_us() * midi.TICKS
        num, den = self.meter
        tracks = [t if passes == 1 else t.repeated(passes, loop) for t, _ in self.parts.values()]
        midi.write(path, tracks, self.tempo_us(), num, den, int(passes * loop + tail), passes * loop)

    def loop_seconds(self):
        return self.bar * self.quarters * self.tempo_us() / 1_000_000


def voicing(root, shape, low):
    """Close position from the first chord tone at or above `low`."""
    notes = []
    for interval in shape:
        n = low + (root + interval - low) % 12
        if interval >= 12:
            n += 12
        notes.append(n)
    return sorted(notes)


def bass_note(root, shape, degree, low):
    base = low + (root - low) % 12
    offsets = {"R": 0, "3": shape[1] if len(shape) > 2 else 7, "5": 7 if 7 in shape else shape[-1],
               "8": 12, "7": 10 if 10 in shape else 11, "6": 9, "2": 2, "4": 5, "-": -12, "-5": -5}
    return base + offsets[degree]


# ---------------------------------------------------------------------------------------------------
# The pieces. Channels: 9 is the drum kit.

def title():
    """"Thornvale": the title theme, a folk hymn in D major."""
    p = Piece("Title", 96, 4, (4, 4), gain=0.8)
    p.part("flute", 73, 0, 96, 72, 60)
    p.part("horn", 60, 1, 92, 50, 60)
    p.part("strings", 48, 2, 78, 64, 70)
    p.part("harp", 46, 3, 84, 80, 50)
    p.part("bass", 32, 4, 96, 60, 30)
    p.part("violins", 40, 5, 80, 44, 60)
    p.part("drums", 0, 9, 80, 64, 30)
    harp = ("harp", 0.5, [0, 1, 2, 3, 4, 3, 2, 1], 62, 50)
    a = "D | G | Bm | A | D | G | Em A | D"
    a_tune = ("A4:q D5:q. E5:e F#5:q | G5:q. F#5:e E5:q D5:q | F#5:q. E5:e D5:q B4:q | E5:q C#5:q A4:h |"
              " A4:q D5:q. E5:e F#5:q | B5:q. A5:e G5:q F#5:q | G5:q E5:q C#5:q. E5:e | D5:h. r:q")
    b = "Bm | G | D | A | Bm | G | Em | A7"
    b_tune = ("F#4:q B4:q C#5:q D5:q | D5:q. C#5:e B4:h | A4:q F#4:q A4:q D5:q | C#5:h. r:q |"
              " F#4:q B4:q C#5:q D5:q | E5:q. D5:e B4:q G4:q | B4:q. A4:e G4:q E4:q | A4:w")
    soft = {"step": 0.5, "bar": {"kick": "X...x...", "tamb": "..x...x."}}
    march = {"step": 0.5, "crash": True,
             "bar": {"kick": "X...x...", "snare": "..x...x.", "hat": "xoxoxoxo"},
             "fill": {"kick": "X...x...", "snare": "..x.xxXX", "hat": "xoxo...."}}
    p.section("D | D", arp=[harp], pad=[("strings", 52, 50)], bass=[("bass", [(0, 4, "R")], 70, 38)])
    p.section(a, lead=[("flute", a_tune, 84, 0)], arp=[harp], pad=[("strings", 55, 50)],
              bass=[("bass", [(0, 2, "R"), (2, 2, "5")], 76, 38)], drums=soft)
    p.section(b, lead=[("horn", b_tune, 88, 0)], arp=[harp], pad=[("strings", 62, 54)],
              pulse=[("violins", [0, 1.5, 2.5], 0.5, 50, 62)],
              bass=[("bass", [(0, 1, "R"), (1, 1, "5"), (2, 1, "8"), (3, 1, "5")], 80, 38)], drums=march)
    p.section(a, lead=[("flute", a_tune, 92, 12), ("violins", a_tune, 80, 0), ("horn", a_tune, 60, -12)],
              arp=[harp], pad=[("strings", 66, 54)],
              bass=[("bass", [(0, 1.5, "R"), (1.5, 0.5, "R"), (2, 1, "5"), (3, 1, "8")], 84, 38)],
              drums=march)
    return p


def skirmish():
    """"Skirmish": the first battle track, A minor, driving eighths."""
    p = Piece("Skirmish", 144, 4, (4, 4), gain=0.91)
    p.part("brass", 61, 0, 96, 60, 45)
    p.part("violins", 48, 1, 88, 70, 50)
    p.part("ostinato", 45, 2, 86, 40, 35)
    p.part("bass", 33, 3, 100, 64, 20)
    p.part("timpani", 47, 4, 90, 64, 40)
    p.part("strings", 49, 5, 70, 84, 60)
    p.part("drums", 0, 9, 96, 64, 25)
    eighths = ("ostinato", [0, 0.5, 1, 1.5, 2, 2.5, 3, 3.5], 0.5, 62, 57)
    drive = ("bass", [(q, 0.5, "R") for q in (0, 0.5, 1, 1.5, 2, 2.5)] + [(3, 0.5, "5"), (3.5, 0.5, "8")], 88, 33)
    beat = {"step": 0.5, "crash": True,
            "bar": {"kick": "X..x.x..", "snare": "..X...X.", "hat": "xxxxxxxx"},
            "fill": {"kick": "X..x.x..", "snare": "..X.xXXX", "hat": "xxxx...."}}
    toms = {"step": 0.5, "bar": {"kick": "X...X...", "lowtom": "..x...x.", "midtom": "...x...x", "hat": "x.x.x.x."},
            "fill": {"kick": "X.......", "hitom": "xx......", "midtom": "..xx....", "lowtom": "....xxXX"}}
    a = "Am | F | G | Em | Am | F | G | E"
    a_tune = ("A4:e C5:e E5:q D5:e C5:e B4:e C5:e | A4:q. F4:e A4:e C5:e F5:q | G5:q. F5:e E5:e D5:e B4:q |"
              " E5:q B4:q G4:q B4:q | A4:e C5:e E5:q A5:e G5:e F5:e E5:e | F5:q. E5:e D5:e C5:e A4:q |"
              " B4:e C5:e D5:q G5:q F5:q | E5:q. D5:e B4:e G#4:e E4:q")
    b = "C | G | Am | F | C | G | Dm | E"
    b_tune = ("E5:h G5:q. F5:e | D5:h. B4:q | C5:q. B4:e A4:q E5:q | F5:h. r:q |"
              " E5:h G5:q. A5:e | B5:h G5:q D5:q | F5:q. E5:e D5:q A4:q | G#4:h B4:h")
    p.section("Am | Am | F | E", pulse=[eighths], bass=[drive],
              lead=[("timpani", "A2:q r:q A2:q r:q | A2:q r:q A2:e A2:e A2:q | F2:q r:q F2:q r:q | E2:q r:q E2:e E2:e E2:q", 80, 0)],
              drums=toms)
    p.section(a, lead=[("brass", a_tune, 92, 0)], pulse=[eighths], bass=[drive], drums=beat)
    p.section(a, lead=[("brass", a_tune, 96, 0), ("violins", a_tune, 78, 12)], pulse=[eighths],
              pad=[("strings", 48, 52)], bass=[drive], drums=beat)
    p.section(b, lead=[("violins", b_tune, 92, 0), ("brass", b_tune, 70, -12)], pulse=[eighths],
              pad=[("strings", 56, 52)], bass=[drive], drums=beat)
    p.section("Am | Am | F | E", pulse=[eighths], bass=[drive], pad=[("strings", 50, 52)],
              lead=[("timpani", "A2:e A2:e A2:q A2:e A2:e A2:q | A2:e A2:e A2:q A2:e A2:e A2:q | F2:e F2:e F2:q F2:e F2:e F2:q | E2:q E2:q E2:e E2:e E2:e E2:e", 86, 0)],
              drums=toms)
    p.section(a, lead=[("brass", a_tune, 100, 0), ("violins", a_tune, 84, 12)], pulse=[eighths],
              pad=[("strings", 58, 52)], bass=[drive], drums=beat)
    return p


def thicket():
    """"Thicket": the second battle track, E minor, galloping strings under a violin tune."""
    p = Piece("Thicket", 128, 4, (4, 4), gain=0.7)
    p.part("violin", 40, 0, 100, 70, 55)
    p.part("pizz", 45, 1, 92, 44, 40)
    p.part("brass", 57, 2, 90, 58, 50)
    p.part("bass", 34, 3, 100, 64, 20)
    p.part("strings", 48, 4, 74, 84, 60)
    p.part("drums", 0, 9, 96, 64, 25)
    gallop = ("pizz", [0, 0.5, 0.75, 1, 1.5, 1.75, 2, 2.5, 2.75, 3, 3.5, 3.75], 0.25, 60, 52)
    bass = ("bass", [(0, 0.5, "R"), (0.5, 0.25, "R"), (0.75, 0.25, "R"), (1, 0.5, "5"), (1.5, 0.5, "R"),
                     (2, 0.5, "R"), (2.5, 0.25, "R"), (2.75, 0.25, "R"), (3, 0.5, "8"), (3.5, 0.5, "5")], 90, 35)
    beat = {"step": 0.25, "crash": True,
            "bar": {"kick": "X.....x.X.x.....", "snare": "....X.......X...", "hat": "x.xxx.xxx.xxx.xx"},
            "fill": {"kick": "X.....x.X.......", "snare": "....X.....xxXxXX", "hat": "x.xxx.xx........"}}
    sparse = {"step": 0.25, "bar": {"kick": "X.......X.......", "stick": "....x.......x...", "shaker": "x.x.x.x.x.x.x.x."}}
    a = "Em | C | D | B7 | Em | C | Am B7 | Em"
    a_tune = ("B4:q E5:e F#5:e G5:q F#5:e E5:e | G5:e F#5:e E5:e D5:e E5:h | F#5:q A5:q D5:q F#5:q | D#5:q. E5:e F#5:h |"
              " B4:q E5:e F#5:e G5:q A5:e B5:e | C6:q B5:e A5:e G5:q E5:q | A5:e G5:e F#5:e E5:e D#5:q B4:q | E5:h. r:q")
    b = "G | D | Am | Em | C | D | B7 | B7"
    b_tune = ("D5:h B4:q D5:q | F#5:h. E5:q | E5:q C5:q A4:q C5:q | B4:w |"
              " C5:q E5:q G5:q E5:q | F#5:q A5:q D6:h | B5:h. A5:q | F#5:h D#5:h")
    bridge = "Em | Em | C | C | Am | Am | B7 | B7"
    riff = ("E3:q. E3:e G3:q A3:q | B3:h A3:h | C4:q. C4:e B3:q A3:q | G3:h E3:h |"
            " A3:q. A3:e C4:q D4:q | E4:h D4:h | D#4:q. D#4:e F#4:q A4:q | B4:h F#4:h")
    p.section("Em | Em | C | B7", pulse=[gallop], bass=[bass], drums=sparse)
    p.section(a, lead=[("violin", a_tune, 90, 0)], pulse=[gallop], bass=[bass], drums=beat)
    p.section(b, lead=[("violin", b_tune, 94, 0)], pad=[("strings", 54, 55)], pulse=[gallop], bass=[bass], drums=beat)
    p.section(a, lead=[("violin", a_tune, 98, 0), ("brass", a_tune, 72, -12)], pad=[("strings", 52, 55)],
              pulse=[gallop], bass=[bass], drums=beat)
    p.section(bridge, lead=[("brass", riff, 96, 0), ("violin", riff, 70, 12)], pad=[("strings", 58, 55)],
              pulse=[gallop], bass=[bass], drums=beat)
    return p


def boss():
    """The boss theme: D minor, low string ostinato, timpani, choir and brass."""
    p = Piece("BossMusic", 152, 4, (4, 4), gain=0.78)
    p.part("brass", 61, 0, 100, 64, 50)
    p.part("choir", 52, 1, 84, 76, 70)
    p.part("lowstrings", 48, 2, 96, 48, 40)
    p.part("bass", 43, 3, 100, 64, 30)
    p.part("timpani", 47, 4, 100, 64, 40)
    p.part("trombone", 57, 5, 90, 40, 50)
    p.part("drums", 0, 9, 96, 64, 30)
    ostinato = ("lowstrings", [0, 0.5, 1, 1.5, 2, 2.5, 3, 3.5], 0.5, 70, 50)
    bass = ("bass", [(0, 0.5, "R"), (0.5, 0.5, "R"), (1, 0.5, "R"), (1.5, 0.5, "R"), (2, 0.5, "R"),
                     (2.5, 0.5, "R"), (3, 0.5, "2"), (3.5, 0.5, "R")], 90, 33)
    beat = {"step": 0.5, "crash": True,
            "bar": {"kick": "X.xX.xX.", "snare": "..X...X.", "hat": "x.x.x.x."},
            "fill": {"kick": "X.xX....", "snare": "..X.XXXX", "floortom": "....x.x."}}
    war = {"step": 0.5, "bar": {"kick": "X..XX..X", "floortom": "..x...x.", "lowtom": "...x...x"},
           "fill": {"kick": "X.......", "floortom": "xxxx", "lowtom": "....xxXX"}}
    timpani = "D2:q D2:q D2:e D2:e D2:q | D2:q D2:q D2:e D2:e A1:q | Bb1:q Bb1:q Bb1:e Bb1:e Bb1:q | A1:q A1:q A1:e A1:e A1:q"
    a = "Dm | Dm | Bb | C | Dm | Gm | Bb A | Dm"
    a_tune = ("D4:q. A4:e A4:h | G4:e F4:e E4:e F4:e D4:h | F4:q. Bb4:e Bb4:q C5:q | C5:q. Bb4:e A4:e G4:e E4:q |"
              " D5:q. A4:e D5:q E5:q | F5:q. E5:e D5:q Bb4:q | D5:q C5:q C#5:h | D5:h. r:q")
    b = "Gm | Dm | Bb | F | Gm | Dm | E | A"
    b_tune = ("Bb4:h D5:h | A4:h F4:h | Bb4:q C5:q D5:q F5:q | F5:h. C5:q |"
              " G5:h Bb5:h | A5:h F5:h | E5:h G#5:h | A5:w")
    p.section("Dm | Dm | Bb | A", pulse=[ostinato], bass=[bass], lead=[("timpani", timpani, 84, 0)], drums=war)
    p.section(a, lead=[("brass", a_tune, 96, 0)], pulse=[ostinato], bass=[bass], drums=beat)
    p.section(a, lead=[("brass", a_tune, 100, 0), ("trombone", a_tune, 80, -12)], pad=[("choir", 60, 57)],
              pulse=[ostinato], bass=[bass], drums=beat)
    p.section(b, lead=[("choir", b_tune, 88, 0), ("trombone", b_tune, 84, -12)], pulse=[ostinato], bass=[bass],
              drums=beat)
    p.section("Dm | Dm | Bb | A", pulse=[ostinato], bass=[bass], pad=[("choir", 56, 57)],
              lead=[("timpani", timpani, 96, 0)], drums=war)
    p.section(a, lead=[("brass", a_tune, 104, 0), ("trombone", a_tune, 86, -12), ("choir", a_tune, 64, 12)],
              pad=[("choir", 52, 57)], pulse=[ostinato], bass=[bass], drums=beat)
    return p


def bard():
    """The bard's melody: a jig in G major to dance to, played twice, the second time fuller."""
    p = Piece("BardMelody", 174, 3, (6, 8), gain=1.01)  # dotted quarter = 116
    p.part("recorder", 74, 0, 96, 70, 45)
    p.part("fiddle", 110, 1, 84, 52, 45)
    p.part("guitar", 24, 2, 96, 40, 40)
    p.part("bass", 32, 3, 96, 64, 25)
    p.part("accordion", 21, 4, 62, 84, 50)
    p.part("drums", 0, 9, 90, 64, 30)
    strum = ("guitar", [1.0, 2.5], 0.5, 58, 55)
    bass = ("bass", [(0, 1, "R"), (1.5, 1, "5")], 84, 38)
    jig = {"step": 0.5, "bar": {"kick": "X..x..", "tamb": "..x..x", "bongo": ".o..o."}}
    a = "G | C | G | D | G | C | D | G"
    a_tune = ("G4:e B4:e D5:e G5:e D5:e B4:e | C5:e E5:e G5:e E5:e C5:e A4:e | B4:e D5:e G5:e D5:e B4:e G4:e |"
              " A4:q. F#4:e A4:e D5:e | G4:e B4:e D5:e G5:e A5:e B5:e | C6:e B5:e A5:e G5:e E5:e C5:e |"
              " D5:e E5:e F#5:e A5:e F#5:e D5:e | G5:q. G4:q.")
    b = "Em | C | D | G | Em | C | D | G"
    b_tune = ("E5:e G5:e B5:e B5:e A5:e G5:e | E5:q. C5:e D5:e E5:e | F#5:e A5:e D6:e A5:e F#5:e D5:e | G5:q. B4:q. |"
              " E5:e F#5:e G5:e A5:e G5:e F#5:e | E5:q. G5:q. | F#5:e E5:e D5:e A4:e B4:e C5:e | B4:q. G4:q.")
    for second in (False, True):
        lead_a = [("recorder", a_tune, 88, 0)] + ([("fiddle", a_tune, 74, -12)] if second else [])
        lead_b = [("recorder", b_tune, 88, 0)] + ([("fiddle", b_tune, 76, 0)] if second else [])
        pads = [("accordion", 48, 55)] if second else []
        for _ in range(2):
            p.section(a, lead=lead_a, pulse=[strum], pad=pads, bass=[bass], drums=jig)
        for _ in range(2):
            p.section(b, lead=lead_b, pulse=[strum], pad=pads, bass=[bass], drums=jig)
    return p


def comic():
    """The opening comic's music: a storybook waltz in F major."""
    p = Piece("Comic", 84, 3, (3, 4), gain=1.0)
    p.part("clarinet", 71, 0, 96, 70, 60)
    p.part("oboe", 68, 1, 90, 58, 60)
    p.part("flute", 73, 2, 86, 76, 60)
    p.part("harp", 46, 3, 84, 44, 55)
    p.part("strings", 49, 4, 76, 64, 70)
    p.part("bass", 45, 5, 92, 60, 40)
    p.part("drums", 0, 9, 70, 64, 40)
    harp = ("harp", 0.5, [0, 2, 4, 5, 4, 2], 60, 53)
    waltz = ("bass", [(0, 1, "R"), (2, 1, "5")], 78, 36)
    brush = {"step": 0.5, "bar": {"kick": "o.....", "stick": "..o.o.", "triangle": "x....."}}
    a = "F | C | Dm | Bb | F | C | Bb C | F"
    a_tune = ("A4:q. Bb4:e C5:q | G4:h C5:q | F5:q. E5:e D5:q | D5:h. |"
              " C5:q. D5:e F5:q | E5:h G5:q | F5:q. E5:e D5:e E5:e | F5:h.")
    b = "Dm | Am | Bb | F | Gm | Dm | Bb | C7"
    b_tune = ("D5:q F5:q A5:q | G5:q. F5:e E5:q | F5:q D5:q Bb4:q | C5:h. |"
              " Bb4:q D5:q G5:q | F5:q. E5:e D5:q | D5:q. C5:e Bb4:q | C5:h E5:q")
    outro = ("A5:h. | F5:h D5:q | E5:h. | F5:h.")
    p.section("F | F", arp=[harp], bass=[("bass", [(0, 1, "R")], 70, 36)])
    p.section(a, lead=[("clarinet", a_tune, 84, 0)], arp=[harp], bass=[waltz], drums=brush)
    p.section(b, lead=[("oboe", b_tune, 86, 0)], arp=[harp], pad=[("strings", 54, 53)], bass=[waltz], drums=brush)
    p.section(a, lead=[("flute", a_tune, 86, 12), ("clarinet", a_tune, 74, 0)], arp=[harp],
              pad=[("strings", 58, 53)], bass=[waltz], drums=brush)
    p.section("F | Bb | C | F", lead=[("flute", outro, 78, 0)], arp=[harp], pad=[("strings", 52, 53)],
              bass=[waltz], drums=brush)
    return p


PIECES = {"Title": title, "Skirmish": skirmish, "Thicket": thicket, "BossMusic": boss, "BardMelody": bard,
          "Comic": comic}
