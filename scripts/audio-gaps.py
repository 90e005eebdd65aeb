"""Reads a mono sound as 32-bit floats on standard input, at the rate given, and prints whether any band of it falls
silent for more than a second, heard in a loop: "no", "yes, ..." for the longest such gap, or "-" for a sound under
ten seconds.

A band falls silent where its loudness over 50 ms sinks 30 dB or more below its median over the whole sound: the
encoder then leaves nothing in it, and it snaps back when a note comes. The bands run from 80 Hz to 11 kHz, below
the encoder's own cut.
"""
import sys

import numpy as np

HOP, GAP, DROP, TOP = 0.05, 1.0, 30.0, 11000


def bands(sound, rate, count=8):
    hop = int(rate * HOP)
    window = np.hanning(2 * hop).astype(np.float32)
    frames = len(sound) // hop
    looped = np.concatenate([sound, sound[: 2 * hop]])
    edges = np.geomspace(80, min(TOP, rate / 2), count + 1)
    bins = edges / rate * 2 * hop
    out = np.empty((frames, count), np.float32)
    for first in range(0, frames, 2048):
        idx = np.arange(first, min(frames, first + 2048))[:, None] * hop + np.arange(2 * hop)[None, :]
        power = np.abs(np.fft.rfft(looped[idx] * window, axis=1)) ** 2
        for band in range(count):
            out[first : first + len(idx), band] = power[:, int(bins[band]) : int(bins[band + 1]) + 1].sum(axis=1)
    return 10 * np.log10(out + 1e-12), edges


def longest_run(silent):
    """The longest run of True in a loop: (start, length) in frames."""
    frames = len(silent)
    if silent.all():
        return 0, frames
    # Start the walk just after a sounding frame, so that a run across the loop's seam is counted whole.
    shift = int(np.argmin(silent)) + 1
    best, start, run = (0, 0), 0, 0
    for i in range(frames):
        at = (shift + i) % frames
        if silent[at]:
            start = at if run == 0 else start
            run += 1
            best = max(best, (run, start))
        else:
            run = 0
    return best[1], best[0]


def main():
    rate = int(sys.argv[1])
    sound = np.frombuffer(sys.stdin.buffer.read(), np.float32)
    if len(sound) / rate < 10:
        return print("-")
    levels, edges = bands(sound, rate)
    worst = None
    for band in range(levels.shape[1]):
        silent = levels[:, band] < np.median(levels[:, band]) - DROP
        start, length = longest_run(silent)
        if length * HOP > GAP and (worst is None or length > worst[2]):
            worst = (band, start, length)
    if worst is None:
        return print("no")
    band, start, length = worst
    at = start * HOP
    print(f"yes, {edges[band]:.0f}-{edges[band + 1]:.0f} Hz at {at // 60:.0f}:{at % 60:04.1f} for {length * HOP:.1f} s")


main()
