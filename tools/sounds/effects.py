"""The sound effects, all mono. Pitched ones keep to F major, so that they agree with the venue music."""

import numpy as np

from dsp import faded, hertz, mix, reverb, sine, timeline
from instruments import bell, burst, glide, guitar, horn, marimba, rim, strings, struck, vibraphone, whoosh


def run(instrument, notes, step, seconds):
    """The notes one after another, `step` seconds apart; a step of 0 makes a chord."""
    return mix(*[(index * step, 1, instrument(hertz(note), seconds))
                 for index, note in enumerate(notes.split())])


def clink(frequency, seconds):
    partials = [(1, 0.8, seconds / 3), (1.5, 0.2, seconds / 4), (2.76, 0.12, seconds / 8)]
    return struck(frequency, seconds, partials, 0.002, seconds / 2)


def click():
    return mix((0, 1, glide(520, hertz("A5"), 0.07)), (0, 0.12, burst(0.012, 1500, 4000)))


def close():
    return mix((0, 0.8, glide(700, hertz("C5"), 0.07)), (0.06, 1, glide(480, hertz("F4"), 0.12)))


def switch():
    return mix((0, 0.4, whoosh(0.1, 900, 4000)), (0, 0.5, rim()), (0.06, 0.7, clink(hertz("D6"), 0.04)))


def coin():
    return run(clink, "C6 F6", 0.045, 0.1)


def vending():
    """A can drops into the tray and the till rings."""
    return mix((0, 0.8, glide(330, 190, 0.09)), (0, 0.25, burst(0.04, 600, 2500)),
               (0.07, 0.4, glide(390, 250, 0.06)), (0.12, 0.45, run(bell, "D6 A6", 0.03, 0.35)))


def fly_gem_coin_start():
    return mix((0, 0.7, whoosh(0.3, 700, 5000)), (0.02, 0.5, run(clink, "F5 C6 A5 F6 D6 A6", 0.035, 0.1)))


def fly_gem_coin():
    return run(clink, "A6 F6 C7", 0.04, 0.13)


def task_complete():
    notes = mix((0, 1, run(marimba, "C5 F5 A5", 0.085, 0.15)), (0.255, 0.8, run(bell, "F5 C6", 0, 0.7)))
    return reverb(notes, 0.7, 0.25)


def new_beauty():
    """A harp sweep opens onto a shining chord as a building reaches its next stage."""
    return reverb(mix((0, 0.7, run(guitar, "F4 G4 A4 C5 D5 F5 G5 A5", 0.05, 0.4)),
                      (0.1, 0.25, run(strings, "F3 C4 A4 G5", 0, 0.7)),
                      (0.42, 0.45, run(vibraphone, "A5 C6 F6", 0.02, 0.7))), 1.1, 0.35)


def shop_box_down():
    thud = mix((0, 1, glide(210, 75, 0.25)), (0, 0.6, burst(0.09, 200, 1100)),
               (0.14, 0.35, glide(260, 130, 0.12)), (0.15, 0.1, run(clink, "G6 D6", 0.04, 0.06)))
    return reverb(thud, 0.3, 0.15)


def shop_box_open():
    return reverb(mix((0, 0.7, rim()), (0.02, 1, glide(180, 620, 0.16)), (0.02, 0.6, whoosh(0.35, 400, 4500)),
                      (0.2, 0.35, run(bell, "G5 C6 D6 G6", 0.04, 0.4))), 0.6, 0.3)


def shop_card_upgrade():
    """Climbs while the card's bar fills, and rings when it is full, one second in."""
    climb = run(marimba, "F4 A4 C5 G4 Bb4 D5 A4 C5 F5 C5 E5 G5", 1 / 12, 0.03)
    return reverb(mix((0, 0.5, faded(climb, 0.2, 0.1)), (0.45, 0.25, whoosh(0.6, 600, 5000)),
                      (1, 0.55, run(bell, "F5 A5 C6 F6", 0.015, 0.8))), 0.8, 0.3)


def lucky():
    """The pegs of the prize wheel, which speeds up and slows down over seven turns of six sectors."""
    spin_seconds, pegs = 3.5, 42
    times = np.arccos(1 - 2 * (np.arange(pegs) + 0.5) / pegs) / np.pi * spin_seconds
    pitches = [hertz(note) for note in "F5 G5 A5 C6 A5 G5".split()]
    ticks = [(time, 1, mix((0, 0.4, rim()), (0, 0.6, clink(pitches[peg % len(pitches)], 0.06))))
             for peg, time in enumerate(times)]
    return reverb(mix((0, 0.4, whoosh(0.4, 300, 2000)), *ticks,
                      (spin_seconds, 0.5, run(bell, "C6 F6", 0, 0.6))), 0.4, 0.15)


def match_star_up():
    """A short fanfare for a prize."""
    return reverb(mix((0, 0.8, run(horn, "C5 C5 D5", 0.12, 0.08)),
                      (0.38, 0.5, run(horn, "A4 C5 F5", 0, 0.55)),
                      (0.38, 0.25, run(bell, "F6 A6 C7", 0.08, 0.5))), 0.9, 0.3)


def fireworks():
    """A rocket whistles up, three shells burst and the sparks crackle."""
    whistle = faded(sine(900 + 2200 * timeline(0.35)), 0.1, 0.15)
    events = [(0, 0.08, whistle), (0, 0.2, whoosh(0.35, 800, 5000))]
    for shell, (start, level) in enumerate([(0.33, 1), (0.68, 0.65), (0.92, 0.8)]):
        events.append((start, 0.7 * level, glide(170 + 25 * shell, 60, 0.35)))
        events.append((start, level, burst(0.45, 150, 1700, attack=0.003, seed=shell)))
    for spark, start in enumerate(np.random.RandomState(7).uniform(0.5, 1.9, 70)):
        events.append((start, 0.25 * (2 - start), burst(0.014, 2000, 6500, seed=spark)))
    return reverb(mix(*events), 0.9, 0.35)
