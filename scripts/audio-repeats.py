"""Reads a mono sound as 32-bit floats on standard input, at the rate given, and prints whether any ten seconds of it,
heard in a loop for twelve minutes, come back sample for sample: "no", "yes, ..." or "-" for a sound under ten seconds.

Lossy coding leaves a repeat close but not equal, so repeats are looked for in two steps. The loudness of six bands
every 50 ms finds the few places and shifts at which ten seconds sound alike; at each, the samples themselves are
compared at every shift near it, and a correlation above 0.98 is a repeat.
"""
import sys

import numpy as np

STRETCH, HORIZON, HOP, ALIKE = 10.0, 720.0, 0.05, 0.98


def bands(sound, rate):
    hop = int(rate * HOP)
    window = np.hanning(2 * hop).astype(np.float32)
    frames = len(sound) // hop
    looped = np.concatenate([sound, sound[: 2 * hop]])
    edges = np.geomspace(80, min(8000, rate / 2), 7) / rate * 2 * hop
    out = np.empty((frames, 6), np.float32)
    for first in range(0, frames, 2048):
        idx = np.arange(first, min(frames, first + 2048))[:, None] * hop + np.arange(2 * hop)[None, :]
        power = np.abs(np.fft.rfft(looped[idx] * window, axis=1)) ** 2
        for band in range(6):
            out[first : first + len(idx), band] = power[:, int(edges[band]) : int(edges[band + 1]) + 1].sum(axis=1)
    return 10 * np.log10(out + 1e-9), hop


def candidates(features, span, count=24):
    frames = len(features)
    found = []
    for lag in range(int(1 / HOP), frames // 2 + 1):
        distance = np.abs(features - np.roll(features, -lag, axis=0)).mean(axis=1)
        summed = np.concatenate([[0], np.cumsum(np.concatenate([distance, distance[:span]]))])
        moving = summed[span : span + frames] - summed[:frames]
        at = int(np.argmin(moving))
        found.append((moving[at] / span, at, lag))
    found.sort()
    return found[:count]


def correlation(sound, start, other, reach, length):
    n = len(sound)
    a = np.take(sound, np.arange(start, start + length), mode="wrap").astype(np.float64)
    b = np.take(sound, np.arange(other - reach, other + length + reach), mode="wrap").astype(np.float64)
    size = 1 << int(np.ceil(np.log2(len(a) + len(b))))
    product = np.fft.irfft(np.conj(np.fft.rfft(a, size)) * np.fft.rfft(b, size), size)[: 2 * reach + 1]
    energy = np.concatenate([[0], np.cumsum(b * b)])
    windows = energy[length : length + 2 * reach + 1] - energy[: 2 * reach + 1]
    return float(np.max(product / np.sqrt(np.dot(a, a) * windows + 1e-12))) if n else 0.0


def main():
    rate = int(sys.argv[1])
    sound = np.frombuffer(sys.stdin.buffer.read(), np.float32)
    seconds = len(sound) / rate
    if seconds < STRETCH:
        return print("-")
    if seconds < HORIZON:
        return print(f"yes, the whole every {seconds:.0f} s")
    features, hop = bands(sound, rate)
    span = int(STRETCH / HOP)
    for _, at, lag in candidates(features, span):
        if correlation(sound, at * hop, (at + lag) * hop, 2 * hop, int(STRETCH * rate)) > ALIKE:
            first, second = at * HOP, ((at + lag) * HOP) % seconds
            return print(f"yes, {first // 60:.0f}:{first % 60:04.1f} at {second // 60:.0f}:{second % 60:04.1f}")
    print("no")


main()
