"""Prints the gain in dB that brings a sound effect to a loudness: the
loudness of its loudest 400 ms (the momentary loudness of a broadcast meter,
K-weighted), which measures a 70 ms pop and a two-second laugh alike. The
gain is rounded to a hundredth of a decibel, so that the last bits of a sum
never reach the file.

Usage: tools/effect_loudness.py FILE TARGET_LUFS   (used by tools/make-sounds)
"""

import sys

import numpy

import audio_figures


def loudest_momentary(path):
    weighted = audio_figures._decoded(path, *audio_figures._k_weighting())
    block = audio_figures.RATE * 4 // 10
    padded = numpy.concatenate([weighted, numpy.zeros((block, 2))])
    energy = numpy.concatenate([[0.0], numpy.cumsum((padded**2).sum(axis=1))])
    hop = audio_figures.RATE // 100
    starts = numpy.arange(0, len(padded) - block + 1, hop)
    loudest = float(((energy[starts + block] - energy[starts]) / block).max())
    return -0.691 + 10 * numpy.log10(max(loudest, 1e-20))


if __name__ == "__main__":
    print(f"{float(sys.argv[2]) - loudest_momentary(sys.argv[1]):.2f}")
