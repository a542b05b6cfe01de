"""The two pieces of music, in the notation of band.py."""

import instruments
from band import Band, Player

VIBRAPHONE = Player(instruments.vibraphone, 0.33, -0.08)
FLUTE = Player(instruments.flute, 0.25, -0.1)
QUIET_FLUTE = Player(instruments.flute, 0.12, -0.35)
MARIMBA = Player(instruments.marimba, 0.32, 0)
LEAD_GUITAR = Player(instruments.guitar, 0.5, 0)
BELLS = Player(instruments.bell, 0.2, 0.25)
PIANO = Player(instruments.electric_piano, 0.085, -0.3)
GUITAR = Player(instruments.guitar, 0.15, 0.35)
STRINGS = Player(instruments.strings, 0.06, -0.1)
BASS = Player(instruments.bass, 0.36, 0)

THEME_HARMONY = "Fmaj7 | Am7 | Bbmaj7 | Gm7 C7 | Dm7 |"
OPEN_HARMONY = "Am7 | Gm7 | Csus C7"
CLOSED_HARMONY = "Bbmaj7 Bbm6 | Gm7 C7 | F6"
THEME = """r:.5 A4:.5 C5:.5 E5:1.5 D5:.5 C5:.5 | G4:1.5 A4:.5 C5:2 | r:.5 D5:.5 F5:.5 A5:1.5 G5:.5 F5:.5 |
           D5:1.5 F5:.5 E5:1 r:1 | r:.5 F5:.5 E5:.5 D5:1 A4:1 C5:.5 |"""
ORNAMENTED_THEME = """r:.5 A4:.5 C5:.5 E5:1 G5:.5 E5:.5 C5:.5 | G4:1 A4:.5 C5:1 E5:.5 C5:1 |
                      r:.5 D5:.5 F5:.5 A5:1 C6:.5 A5:.5 F5:.5 | G5:1 D5:.5 F5:.5 E5:1.5 r:.5 |
                      r:.5 A5:.5 G5:.5 F5:1 D5:1 E5:.5 |"""
OPEN_ENDING = "E5:1.5 C5:.5 G4:1 A4:1 | Bb4:1 D5:.5 F5:1.5 D5:1 | G4:3 r:1"
CLOSED_ENDING = "D5:1 F5:1 G5:1.5 F5:.5 | D5:1 Bb4:.5 A4:.5 G4:1 C5:1 | F5:3 r:1"
COUNTER_MELODY = "A4:4 | E4:2 G4:2 | F4:4 | Bb4:2 G4:2 | A4:4 | F4:2 Db5:2 | Bb4:2 E4:2 | A4:3 r:1"

BRIDGE_HARMONY = "Bbmaj7 | C7 | Am7 | Dm7 | Gm7 | Em7b5 A7 | Dm7 G7 | Csus C7"
BRIDGE = """F5:2.5 G5:.5 A5:1 | G5:1.5 E5:.5 C5:1.5 r:.5 | E5:2.5 F5:.5 G5:1 | F5:1.5 D5:.5 A4:1.5 r:.5 |
            Bb4:1 D5:1 F5:1 A5:1 | G5:2 E5:1 C#5:1 | D5:1 F5:1 A5:1.5 G5:.5 | F5:2 E5:1.5 r:.5"""

INTERLUDE_HARMONY = "Dm7 | Bbmaj7 | Fmaj7 | Am7 | Dm7 | Ebmaj7 | Gm7 | Csus"
INTERLUDE = """r:1 A4:.5 C5:.5 D5:2 | r:1 F5:.5 D5:.5 C5:1 D5:1 | A4:3 r:1 | r:2 E4:.5 G4:.5 A4:.5 C5:.5 |
               D5:1.5 F5:.5 A4:2 | r:1 G4:.5 Bb4:.5 D5:1 F5:1 | D5:1.5 C5:.5 Bb4:1 A4:1 | G4:3 r:1"""

WALTZ_HARMONY = "F | Am7 | Bb | F | Gm7 | Dm7 |"
WALTZ = """F5:1.5 C5:.5 A4:1 | C5:1 E5:1 A5:1 | G5:1.5 F5:.5 D5:1 | C5:3 |
           Bb4:1 G5:1.5 F5:.5 | A5:1 F5:1 D5:1 |"""
TRIO_HARMONY = "Dm7 | A7 | Dm7 | F | Bb | Bbm6 | Csus | C7"
TRIO = "A4:2 D5:1 | E5:2 C#5:1 | D5:1 E5:1 F5:1 | A5:3 | Bb5:2 F5:1 | G5:2 Db5:1 | D5:1 F5:1 G5:1 | E5:2 r:1"


def groove(band, full):
    """The venue's rhythm section; `full` adds the kick drum, the rim and a busier bass."""
    band.chords(PIANO, [(0, 1.3), (1.5, 0.4), (3, 0.7)], [(0, 0.8), (1.5, 0.4), (2.5, 1.2)])
    band.drum(instruments.shaker, 0.4, [(step / 2, 0.05 if step % 2 else 0.075) for step in range(8)])
    if full:
        band.bass_line(BASS, [(0, 1.3), (1.5, 0.35), (2, 1.3), (3.5, 0.3)])
        band.drum(lambda _: instruments.kick(), 0, [(0, 0.22), (2, 0.16)])
        band.drum(lambda _: instruments.rim(), -0.25, [(1, 0.08), (3, 0.1)])
    else:
        band.bass_line(BASS, [(0, 1.8), (2, 1.7)])


def venue():
    """An easy stroll in F. The lead changes hands and the band thins out twice, so the ear gets its rests."""
    band = Band(tempo=90, beats_per_bar=4, swing=0.07)
    picking = [0, 2, 1, 3, None, 2, 1, None]

    band.section("Fmaj7 | Bbmaj7 | Fmaj7 | Csus")
    groove(band, full=False)
    band.arpeggio(GUITAR, picking)

    band.section(THEME_HARMONY + OPEN_HARMONY)
    groove(band, full=False)
    band.melody(VIBRAPHONE, THEME + OPEN_ENDING)

    band.section(THEME_HARMONY + CLOSED_HARMONY)
    groove(band, full=True)
    band.arpeggio(GUITAR, picking)
    band.melody(MARIMBA, ORNAMENTED_THEME + CLOSED_ENDING)

    band.section(BRIDGE_HARMONY)
    groove(band, full=True)
    band.sustain(STRINGS)
    band.melody(FLUTE, BRIDGE)

    band.section(INTERLUDE_HARMONY)
    band.sustain(STRINGS)
    band.arpeggio(PIANO, [0, 1, 2, 3, 2, None, 1, None])
    band.bass_line(BASS, [(0, 3.6)])
    band.melody(LEAD_GUITAR, INTERLUDE)

    band.section(THEME_HARMONY + CLOSED_HARMONY)
    groove(band, full=True)
    band.arpeggio(GUITAR, picking)
    band.melody(VIBRAPHONE, THEME + CLOSED_ENDING)
    band.melody(QUIET_FLUTE, COUNTER_MELODY)

    band.section("Bbmaj7 | Am7 | Gm7 | Csus")
    band.sustain(PIANO)
    band.arpeggio(GUITAR, picking)
    band.bass_line(BASS, [(0, 1.8), (2, 1.2)])
    band.melody(MARIMBA, "r:1 D5:.5 F5:.5 A5:2 | r:1 C5:.5 E5:.5 G5:2 | r:1 Bb4:.5 D5:.5 F5:2 | G5:2 r:2")
    return band.loop(room_seconds=1.8, room_amount=0.32)


def festival():
    """A winter waltz for bells, flute and sleigh bells."""
    band = Band(tempo=126, beats_per_bar=3)
    closed = (WALTZ_HARMONY + "C7 | F", WALTZ + "E5:1 G5:1 C5:1 | F5:2 r:1")
    verses = [(WALTZ_HARMONY + "G7 | C7", WALTZ + "B4:1 D5:1 F5:1 | E5:2 r:1", [VIBRAPHONE]),
              (*closed, [MARIMBA, BELLS]),
              (TRIO_HARMONY, TRIO, [FLUTE]),
              (*closed, [FLUTE, BELLS])]
    for harmony, tune, leads in verses:
        band.section(harmony)
        band.bass_line(BASS, [(0, 1.5)])
        band.chords(GUITAR, [(1, 0.4), (2, 0.3)])
        band.sustain(STRINGS)
        band.drum(instruments.sleigh_bells, -0.4, [(0, 0.07), (1, 0.04), (1.5, 0.025), (2, 0.05)])
        for lead in leads:
            band.melody(lead, tune, octaves=1 if lead is BELLS else 0)
    return band.loop(room_seconds=1.6, room_amount=0.3)
