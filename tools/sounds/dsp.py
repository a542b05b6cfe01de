"""Signal building blocks. A signal is a float array at RATE: (samples,) mono or (samples, 2) stereo."""

import numpy as np

RATE = 44100
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def samples(seconds):
    return round(seconds * RATE)


def timeline(seconds):
    return np.arange(samples(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def hertz(note):
    """The frequency of a note written as "A4", "Bb3" or "F#5"."""
    semitone = SEMITONES[note[0]] + note.count("#") - note.count("b") + 12 * int(note[-1])
    return 440 * 2 ** ((semitone - 57) / 12)


def sine(frequencies):
    """A sine wave that follows one frequency per sample."""
    return np.sin(2 * np.pi * np.cumsum(frequencies) / RATE)


def faded(signal, attack, release):
    """The signal with raised-cosine ends, so that it starts and stops without a click."""
    time = np.arange(len(signal)) / RATE
    ramp = np.minimum(time / attack, 1) * np.minimum(time[::-1] / release, 1)
    return (signal.T * np.sin(ramp * np.pi / 2) ** 2).T


def noise(seconds, low, high, seed=0):
    """Noise of unit power between two frequencies; the same arguments give the same noise."""
    count = samples(seconds)
    frequency = np.fft.rfftfreq(count, 1 / RATE)
    band = (1 - 1 / (1 + (frequency / low) ** 4)) / (1 + (frequency / high) ** 4)
    white = np.random.RandomState(seed).standard_normal(count)
    signal = np.fft.irfft(np.fft.rfft(white) * band, count)
    return signal / signal.std()


def mix(*events):
    """The mono sum of (start in seconds, level, signal) events."""
    total = np.zeros(max(samples(start) + len(signal) for start, _, signal in events))
    for start, level, signal in events:
        total[samples(start):samples(start) + len(signal)] += level * signal
    return total


def panned(signal, pan):
    """A mono signal placed between left (-1) and right (1) at constant power."""
    angle = (pan + 1) * np.pi / 4
    return np.outer(signal, [np.cos(angle), np.sin(angle)])


def room_response(seconds, seed):
    """The unit-energy echo of a warm room, whose highs die sooner than its lows."""
    time = timeline(seconds) / seconds
    lows = noise(seconds, 220, 1800, seed) * np.exp(-6 * time)
    highs = noise(seconds, 1800, 6000, seed + 1) * np.exp(-12 * time)
    response = faded(lows + highs, 0.03, 0.05)
    return response / np.linalg.norm(response)


def circular_reverb(signal, seconds, amount, seed=0):
    """Mono reverb whose tail wraps round to the start, as it does when the signal loops."""
    response = np.fft.rfft(room_response(seconds, seed), len(signal))
    return signal + amount * np.fft.irfft(np.fft.rfft(signal) * response, len(signal))


def reverb(signal, seconds, amount):
    """Mono reverb that lengthens the signal by its tail."""
    return circular_reverb(np.pad(signal, (0, samples(seconds))), seconds, amount)


def loudest_rms(signal, seconds):
    """The RMS level of the loudest stretch of that length; shorter signals count as padded with silence."""
    power = (signal ** 2).reshape(len(signal), -1).mean(axis=1)
    window = samples(seconds)
    energy = np.cumsum(np.pad(power, window))
    return np.sqrt((energy[window:] - energy[:-window]).max() / window)
