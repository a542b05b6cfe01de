"""Plays written music into a stereo loop. Whatever rings past the end wraps round to the start.

Bars are separated by "|". A bar of harmony holds chord names, which share it equally. A bar of melody
holds "note:beats" items, with "r" for a rest.
"""

from collections import namedtuple

import numpy as np

from dsp import circular_reverb, hertz, panned, samples

# The bass root, then a voicing chosen to move by small steps to the neighbouring chords.
CHORDS = {
    "Fmaj7": "F2 A3 C4 E4 G4", "F6": "F2 A3 C4 D4 F4", "F": "F2 A3 C4 F4 A4",
    "Gm7": "G2 Bb3 D4 F4 G4", "G7": "G2 B3 D4 F4 A4", "Am7": "A2 G3 C4 E4 A4",
    "A7": "A2 G3 C#4 E4 A4", "Bbmaj7": "Bb1 A3 D4 F4 A4", "Bb": "Bb1 Bb3 D4 F4 Bb4",
    "Bbm6": "Bb1 G3 Db4 F4 G4", "Csus": "C2 Bb3 D4 F4 G4", "C7": "C2 Bb3 C4 E4 G4",
    "Dm7": "D2 A3 C4 F4 A4", "Ebmaj7": "Eb2 G3 Bb3 D4 G4", "Em7b5": "E2 G3 Bb3 D4 G4",
}
FIFTH = 2 ** (7 / 12)
FLAT_FIFTH = 2 ** (6 / 12)
STRUM_BEATS = 0.018
TIMING_SPREAD_SECONDS = 0.006
SOFTEST_TOUCH = 0.85

Player = namedtuple("Player", "instrument level pan")
Chord = namedtuple("Chord", "root fifth voicing")


def chord_named(name):
    root, *voicing = map(hertz, CHORDS[name].split())
    return Chord(root, root * (FLAT_FIFTH if name.endswith("b5") else FIFTH), voicing)


class Band:
    """Parts are added to the current section; `section` moves on to the next."""

    def __init__(self, tempo, beats_per_bar, swing=0.0):
        """`swing` is the share of a beat by which off-beats come late."""
        self.beat_seconds = 60 / tempo
        self.beats_per_bar = beats_per_bar
        self.swing = swing
        self.first_bar = 0
        self.bars = []
        self.notes = []
        self.feel = np.random.RandomState(1)

    def section(self, harmony):
        self.first_bar += len(self.bars)
        self.bars = [[chord_named(name) for name in bar.split()] for bar in harmony.split("|")]

    def melody(self, player, text, octaves=0):
        bars = text.split("|")
        if len(bars) != len(self.bars):
            raise ValueError(f"the melody has {len(bars)} bars and its harmony {len(self.bars)}")
        for bar, items in enumerate(bars):
            beat = 0
            for note, beats in (item.split(":") for item in items.split()):
                if note != "r":
                    self._play(player, bar, beat, float(beats), hertz(note) * 2 ** octaves)
                beat += float(beats)
            if beat != self.beats_per_bar:
                raise ValueError(f"{beat} beats in the bar '{items.strip()}'")

    def chords(self, player, *rhythms):
        """Strums on each (beat, length); the rhythms take turns, a bar each."""
        for bar in range(len(self.bars)):
            for beat, beats in rhythms[bar % len(rhythms)]:
                for string, frequency in enumerate(self._chord_at(bar, beat).voicing):
                    self._play(player, bar, beat + string * STRUM_BEATS, beats, frequency)

    def sustain(self, player):
        """Holds every chord for as long as it lasts."""
        for bar, chords in enumerate(self.bars):
            beats = self.beats_per_bar / len(chords)
            for index, chord in enumerate(chords):
                for frequency in chord.voicing:
                    self._play(player, bar, index * beats, beats, frequency)

    def arpeggio(self, player, voices):
        """Picks one voice of the chord on each half beat; None rests."""
        for bar in range(len(self.bars)):
            for step, voice in enumerate(voices):
                if voice is not None:
                    self._play(player, bar, step / 2, 0.8, self._chord_at(bar, step / 2).voicing[voice])

    def bass_line(self, player, rhythm):
        """Plays the root on each (beat, length), or the fifth late in a bar that has one chord."""
        for bar, chords in enumerate(self.bars):
            for beat, beats in rhythm:
                chord = self._chord_at(bar, beat)
                lingers = len(chords) == 1 and beat >= self.beats_per_bar / 2
                self._play(player, bar, beat, beats, chord.fifth if lingers else chord.root)

    def drum(self, hit, pan, pattern):
        """Plays `hit(seed)` on each (beat, level) of every bar."""
        for bar in range(len(self.bars)):
            for beat, level in pattern:
                self._add(hit(len(self.notes)), bar, beat, level, pan)

    def loop(self, room_seconds, room_amount):
        length = samples((self.first_bar + len(self.bars)) * self.beats_per_bar * self.beat_seconds)
        dry = np.zeros((length, 2))
        for start, pan, signal in self.notes:
            dry[(start + np.arange(len(signal))) % length] += panned(signal, pan)
        return np.column_stack([circular_reverb(dry[:, side], room_seconds, room_amount, seed=10 * side)
                                for side in range(2)])

    def _chord_at(self, bar, beat):
        chords = self.bars[bar]
        return chords[int(beat * len(chords) / self.beats_per_bar)]

    def _play(self, player, bar, beat, beats, frequency):
        note = player.instrument(frequency, beats * self.beat_seconds)
        self._add(note, bar, beat, player.level, player.pan)

    def _add(self, signal, bar, beat, level, pan):
        swung = beat + self.swing * (1 - abs(2 * (beat % 1) - 1))
        seconds = ((self.first_bar + bar) * self.beats_per_bar + swung) * self.beat_seconds
        start = samples(seconds + self.feel.uniform(0, TIMING_SPREAD_SECONDS))
        self.notes.append((start, pan, signal * level * self.feel.uniform(SOFTEST_TOUCH, 1)))
