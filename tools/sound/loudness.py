"""Loudness after ITU-R BS.1770 (the EBU R128 meter): K-weighting, 400 ms blocks, gating.

`momentary_max` (the loudest 400 ms, LUFS) is the measure for short effects: a sound shorter than
a block is measured as one block of it and silence, as a meter would hear it. `integrated` is the
measure for music.
"""
import math


def _biquad(x, b0, b1, b2, a1, a2):
    y = [0.0] * len(x)
    x1 = x2 = y1 = y2 = 0.0
    for i, v in enumerate(x):
        out = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, v, y1, out
        y[i] = out
    return y


def k_weight(x, rate):
    # The high shelf of the head, then the revised low-frequency B curve, for any sample rate.
    k = math.tan(math.pi * 1681.974450955533 / rate)
    vh = 10 ** (3.999843853973347 / 20)
    vb = vh ** 0.4996667741545416
    q = 0.7071752369554196
    a0 = 1 + k / q + k * k
    x = _biquad(x, (vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
                2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0)
    k = math.tan(math.pi * 38.13547087602444 / rate)
    q = 0.5003270373238773
    a0 = 1 + k / q + k * k
    return _biquad(x, 1.0, -2.0, 1.0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0)


def _blocks(channels, rate, step):
    """Mean square of every 400 ms block, summed over the channels; blocks start every `step` s."""
    weighted = [k_weight(c, rate) for c in channels]
    size = int(0.4 * rate)
    n = len(weighted[0])
    squares = [0.0] * (n + 1)
    for c in weighted:
        total = 0.0
        for i, v in enumerate(c):
            total += v * v
            squares[i + 1] += total
    hop = max(1, int(step * rate))
    if n <= size:
        return [squares[n] / size]
    return [(squares[s + size] - squares[s]) / size for s in range(0, n - size + 1, hop)]


def _lufs(power):
    return -0.691 + 10 * math.log10(power) if power > 0 else -math.inf


def momentary_max(channels, rate):
    return _lufs(max(_blocks(channels, rate, 0.01)))


def integrated(channels, rate):
    blocks = [b for b in _blocks(channels, rate, 0.1) if _lufs(b) > -70]
    if not blocks:
        return -math.inf
    gate = _lufs(sum(blocks) / len(blocks)) - 10
    kept = [b for b in blocks if _lufs(b) > gate]
    return _lufs(sum(kept) / len(kept))
