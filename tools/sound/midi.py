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

    def add(self, tick, data, order=1):
        self.events.append((int(round(tick)), order, bytes(data)))

    def note(self, channel, tick, length, pitch, velocity):
        self.add(tick, (0x90 | channel, pitch, max(1, min(127, velocity))), 2)
        self.add(tick + length, (0x80 | channel, pitch, 0), 0)

    def program(self, channel, tick, program):
        self.add(tick, (0xC0 | channel, program), 1)

    def control(self, channel, tick, number, value):
        self.add(tick, (0xB0 | channel, number, value), 1)

    def meta(self, tick, kind, data):
        self.add(tick, bytes((0xFF, kind)) + _varlen(len(data)) + data, 1)

    def chunk(self, end):
        events = [(0, 1, bytes((0xFF, 0x03)) + _varlen(len(self.name)) + self.name.encode())]
        events += sorted(self.events, key=lambda e: (e[0], e[1]))
        out, last = bytearray(), 0
        for tick, _, data in events:
            out += _varlen(tick - last) + data
            last = tick
        out += _varlen(max(0, end - last)) + b"\xff\x2f\x00"
        return b"MTrk" + struct.pack(">I", len(out)) + bytes(out)


def write(path, tracks, tempo_us, numerator, denominator, end):
    """Every track ends at tick `end`, so the renderer plays on to there (the loop's tail)."""
    conductor = Track("Conductor")
    conductor.meta(0, 0x51, struct.pack(">I", tempo_us)[1:])
    conductor.meta(0, 0x58, bytes((numerator, {2: 1, 4: 2, 8: 3}[denominator], 24, 8)))
    body = b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks) + 1, TICKS)
    body += conductor.chunk(end) + b"".join(t.chunk(end) for t in tracks)
    with open(path, "wb") as f:
        f.write(body)
