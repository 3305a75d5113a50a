#!/usr/bin/env python3
"""Measures a tone in a file of raw mono samples, with numpy, independently of the decoder's code.

Usage: measure_tone.py FILE TYPE RATE FREQUENCY
  TYPE: f32 (floating point, full scale 1.0) or s16 (16-bit integers, full scale 32768), little-endian.
Prints one JSON object, levels in dB relative to full scale:
  frequency  the tone's frequency, found by a least-squares fit of a sine near FREQUENCY
  level      the fitted tone's RMS level (a full-scale sine: -3.01)
  thdn       THD+N: everything that is not the tone, relative to the tone
  third      the level of the third harmonic, relative to the tone
  rms        the RMS level of all of it
A tenth of the file at either end is left out, where a tone switched on and off is no steady tone.
"""
import json
import math
import sys

import numpy as np


def fit(samples, rate, frequency):
    """The least-squares fit of a sine of the given frequency and an offset: its amplitude and the residual."""
    t = np.arange(len(samples)) / rate
    basis = np.column_stack([np.cos(2 * math.pi * frequency * t), np.sin(2 * math.pi * frequency * t),
                             np.ones(len(samples))])
    coefficients, _, _, _ = np.linalg.lstsq(basis, samples, rcond=None)
    residual = samples - basis @ coefficients
    return math.hypot(coefficients[0], coefficients[1]), residual


def best_frequency(samples, rate, guess):
    """The frequency near guess whose sine leaves the least residual (golden-section search)."""
    low, high = guess - 0.5, guess + 0.5
    ratio = (math.sqrt(5) - 1) / 2
    energy = lambda f: float(np.sum(fit(samples, rate, f)[1] ** 2))
    a, b = high - ratio * (high - low), low + ratio * (high - low)
    ea, eb = energy(a), energy(b)
    while high - low > 1e-6:
        if ea < eb:
            high, b, eb = b, a, ea
            a = high - ratio * (high - low)
            ea = energy(a)
        else:
            low, a, ea = a, b, eb
            b = low + ratio * (high - low)
            eb = energy(b)
    return (low + high) / 2


def decibels(power):
    return 10 * math.log10(power) if power > 0 else -1000.0


def main():
    path, kind, rate, frequency = sys.argv[1], sys.argv[2], float(sys.argv[3]), float(sys.argv[4])
    samples = np.fromfile(path, dtype="<f4" if kind == "f32" else "<i2").astype(np.float64)
    if kind == "s16":
        samples /= 32768.0
    edge = len(samples) // 10
    samples = samples[edge:len(samples) - edge]
    result = {"rms": decibels(float(np.mean(samples ** 2)))}
    if frequency < rate / 2:
        found = best_frequency(samples, rate, frequency)
        amplitude, residual = fit(samples, rate, found)
        tone = amplitude ** 2 / 2
        third = fit(samples, rate, 3 * found)[0] ** 2 / 2 if 3 * found < rate / 2 else 0.0
        result.update(frequency=found, level=decibels(tone),
                      thdn=decibels(float(np.mean(residual ** 2))) - decibels(tone),
                      third=decibels(third) - decibels(tone))
    json.dump(result, sys.stdout)


main()
