"""A small Standard MIDI File writer: format 1, one track per part, everything the composer needs."""
import struct

TICKS = 480  # per quarter note


def _varlen(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


class Track:
    def __init__(self, name):
        self.name = name
        # (tick, order, bytes): order keeps note-offs before note-ons at the same tick.
        self.events = []
        # [channel, start, end, pitch, velocity]
        self.notes = []

    def add(self, tick, data, order=1):
        self.events.append((int(round(tick)), order, bytes(data)))

    def note(self, channel, tick, length, pitch, velocity):
        self.notes.append([channel, int(round(tick)), int(round(tick + length)), pitch, max(1, min(127, velocity))])

    def program(self, channel, tick, program):
        self.add(tick, (0xC0 | channel, program), 1)

    def control(self, channel, tick, number, value):
        self.add(tick, (0xB0 | channel, number, value), 1)

    def meta(self, tick, kind, data):
        self.add(tick, bytes((0xFF, kind)) + _varlen(len(data)) + data, 1)

    def repeated(self, times, length):
        """The track played `times` times over, each pass `length` ticks after the one before; the
        set-up at tick 0 (program, controllers) once."""
        copy = Track(self.name)
        copy.events = list(self.events)
        copy.notes = [[c, start + k * length, end + k * length, p, v]
                      for k in range(times) for c, start, end, p, v in self.notes]
        return copy

    def _cut_overlaps(self, loop):
        """A key struck again while it still sounds ends its earlier note there, as a player's
        re-strike does (a note-off would otherwise silence both). With a loop length, a note that
        rings past the end is cut by the same key at the start of the next time round."""
        keys = {}
        for note in self.notes:
            keys.setdefault((note[0], note[3]), []).append(note)
        for group in keys.values():
            group.sort(key=lambda n: n[1])
            later = group[1:] + ([[c, s + loop, e + loop, p, v] for c, s, e, p, v in group[:1]] if loop else [])
            for note, following in zip(group, later):
                note[2] = min(note[2], following[1])
        self.notes = [n for n in self.notes if n[2] > n[1]]

    def chunk(self, end, loop=None):
        self._cut_overlaps(loop)
        events = [(0, 1, bytes((0xFF, 0x03)) + _varlen(len(self.name)) + self.name.encode())]
        for channel, start, stop, pitch, velocity in self.notes:
            events.append((start, 2, bytes((0x90 | channel, pitch, velocity))))
            events.append((stop, 0, bytes((0x80 | channel, pitch, 0))))
        events += self.events
        events.sort(key=lambda e: (e[0], e[1]))
        out, last = bytearray(), 0
        for tick, _, data in events:
            out += _varlen(tick - last) + data
            last = tick
        out += _varlen(max(0, end - last)) + b"\xff\x2f\x00"
        return b"MTrk" + struct.pack(">I", len(out)) + bytes(out)


def write(path, tracks, tempo_us, numerator, denominator, end, loop=None):
    """Every track ends at tick `end`, so the renderer plays on to there (the loop's tail); `loop`
    is the length in ticks after which the music comes round again."""
    conductor = Track("Conductor")
    conductor.meta(0, 0x51, struct.pack(">I", tempo_us)[1:])
    conductor.meta(0, 0x58, bytes((numerator, {2: 1, 4: 2, 8: 3}[denominator], 24, 8)))
    body = b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks) + 1, TICKS)
    body += conductor.chunk(end) + b"".join(t.chunk(end, loop) for t in tracks)
    with open(path, "wb") as f:
        f.write(body)
