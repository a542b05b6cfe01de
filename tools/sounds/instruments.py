"""Instruments. Each returns one mono note that starts and ends in silence and peaks at about 1.

A pitched instrument takes a frequency and the seconds for which the note is held.
"""

import numpy as np

from dsp import RATE, faded, noise, sine, timeline

HIGHEST_PARTIAL = RATE / 4


def struck(frequency, seconds, partials, attack, release):
    """A sum of decaying partials, each given as (frequency ratio, level, decay time in seconds)."""
    time = timeline(seconds + release)
    tone = sum(level * np.exp(-time / decay) * np.sin(2 * np.pi * frequency * ratio * time)
               for ratio, level, decay in partials if frequency * ratio < HIGHEST_PARTIAL)
    return faded(tone, attack, release)


def marimba(frequency, seconds):
    return struck(frequency, seconds, [(1, 0.9, 0.28), (4, 0.22, 0.05), (9.9, 0.05, 0.015)], 0.002, 0.25)


def vibraphone(frequency, seconds):
    partials = [(1, 0.85, 1.3), (2, 0.07, 0.6), (4, 0.16, 0.25), (10, 0.02, 0.04)]
    tone = struck(frequency, seconds, partials, 0.004, 0.45)
    return tone * (0.9 + 0.1 * np.cos(2 * np.pi * 4.5 * np.arange(len(tone)) / RATE))


def bell(frequency, seconds):
    """A small bell, which dies away over the given time."""
    partials = [(1, 0.8, seconds / 3), (2, 0.2, seconds / 5), (3.01, 0.08, seconds / 8), (5.4, 0.04, 0.02)]
    return struck(frequency, seconds, partials, 0.002, seconds / 2)


def guitar(frequency, seconds):
    """A nylon string, plucked a fifth of the way along."""
    partials = [(n, np.sin(n * np.pi / 5) / n ** 1.5, 0.9 / n ** 0.8) for n in range(1, 13)]
    return struck(frequency, seconds, partials, 0.004, 0.25)


def bass(frequency, seconds):
    """An upright bass, with enough overtones to be heard on small speakers."""
    partials = [(1, 0.7, 0.9), (2, 0.4, 0.55), (3, 0.18, 0.3), (4, 0.08, 0.18), (5, 0.04, 0.1)]
    return struck(frequency, seconds, partials, 0.008, 0.09)


def electric_piano(frequency, seconds):
    release = 0.2
    time = timeline(seconds + release)
    phase = 2 * np.pi * frequency * time
    brightness = 0.35 + 1.1 * np.exp(-time / 0.3)
    return faded(np.sin(phase + brightness * np.sin(phase)) * np.exp(-time / 1.4), 0.005, release)


def blown(frequency, seconds, harmonics, attack):
    """A held tone with the given harmonic levels, whose vibrato grows as the note lasts."""
    release = 0.14
    time = timeline(seconds + release / 2)
    pitch = frequency * (1 + 0.004 * np.minimum(time / 0.6, 1) * np.sin(2 * np.pi * 5 * time))
    tone = sum(level * sine(pitch * n) for n, level in enumerate(harmonics, 1))
    return faded(tone * np.exp(-time / 3), attack, release)


def flute(frequency, seconds):
    return blown(frequency, seconds, [0.8, 0.2, 0.08, 0.02], 0.06)


def horn(frequency, seconds):
    return blown(frequency, seconds, [0.5, 0.36, 0.22, 0.12, 0.06, 0.03], 0.025)


def strings(frequency, seconds):
    """A soft bed of three slightly detuned voices."""
    release = 0.7
    time = timeline(seconds + release)
    tone = sum(level / n ** 1.7 * np.sin(2 * np.pi * frequency * detune * n * time + voice * n)
               for voice, (detune, level) in enumerate([(0.997, 0.15), (1, 0.4), (1.0035, 0.15)])
               for n in range(1, 6))
    return faded(tone, 0.5, release)


def glide(start, end, seconds):
    """A dying tone that slides quickly from one frequency to another: a pop, a drop or a thump."""
    progress = timeline(seconds) / seconds
    pitch = end + (start - end) * np.exp(-6 * progress)
    return faded(sine(pitch) * np.exp(-4 * progress), 0.002, seconds / 3)


def burst(seconds, low, high, attack=0.001, seed=0):
    """A dying band of noise."""
    envelope = np.exp(-5 * timeline(seconds) / seconds)
    return faded(noise(seconds, low, high, seed) * envelope / 2.5, attack, seconds / 3)


def whoosh(seconds, low, high):
    """Air that swells and fades while it rises through a band."""
    progress = timeline(seconds) / seconds
    middle = np.sqrt(low * high)
    air = noise(seconds, low, middle, 1) * (1 - progress) + noise(seconds, middle, high, 2) * progress
    return air * np.sin(np.pi * progress) ** 2 / 2.5


def kick():
    return glide(120, 55, 0.22)


def rim():
    return struck(820, 0.05, [(1, 0.6, 0.014), (2.1, 0.3, 0.008), (0.45, 0.4, 0.02)], 0.001, 0.03)


def shaker(seed):
    return burst(0.11, 4000, 8500, attack=0.014, seed=seed)


def sleigh_bells(seed):
    shake = np.random.RandomState(seed)
    partials = [(ratio, 0.1, shake.uniform(0.03, 0.09)) for ratio in shake.uniform(1, 2, 18)]
    return struck(4200, 0.2, partials, 0.008, 0.1)
