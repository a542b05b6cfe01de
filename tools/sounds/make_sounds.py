#!/usr/bin/python3
"""Synthesises the game's sounds into Assets/GameMain/Sounds. Needs numpy and the `lame` encoder.

    tools/sounds/make_sounds.py [NAME ...]

With no names it makes every sound. Each run gives the same files.
"""

import subprocess
import sys
import tempfile
import wave
from pathlib import Path

import numpy as np

import effects
import music
from dsp import RATE, faded, gain, loudest_rms

OUTPUT = Path(__file__).resolve().parents[2] / "Assets/GameMain/Sounds"
PEAK_CEILING_DB = -3  # Leaves room for the encoder's overshoot and for sounds that overlap.
SILENCE_DB = -54
LOUDNESS_WINDOW_SECONDS = 0.1
KILOBITS_PER_SECOND = 112

# Name: (maker, dB RMS of its loudest moment). The more often a sound is heard, the quieter it is.
EFFECTS = {
    "Click": (effects.click, -22),
    "Close": (effects.close, -21),
    "Switch": (effects.switch, -23),
    "NewBeauty": (effects.new_beauty, -15),
    "Vending": (effects.vending, -21),
    "FlyGemCoin": (effects.fly_gem_coin, -22),
    "TaskComplete": (effects.task_complete, -16),
    "ShopBoxDown": (effects.shop_box_down, -16),
    "ShopCardUpgrade": (effects.shop_card_upgrade, -15),
    "ShopBoxOpen": (effects.shop_box_open, -17),
    "Lucky": (effects.lucky, -18),
    "FlyGemCoinStart": (effects.fly_gem_coin_start, -20),
    "Match_starUp": (effects.match_star_up, -15),
    "Fireworks": (effects.fireworks, -16),
    "Coin": (effects.coin, -27),
}
# JingleBells is the id under which the game plays the venue music.
LOOPS = {
    "JingleBells": (music.venue, -14),
    "BGM": (music.festival, -14),
}


def levelled(signal, loudness_db):
    wanted = gain(loudness_db) / loudest_rms(signal, LOUDNESS_WINDOW_SECONDS)
    return signal * min(wanted, gain(PEAK_CEILING_DB) / np.abs(signal).max())


def trimmed(signal):
    audible = np.flatnonzero(np.abs(signal) > np.abs(signal).max() * gain(SILENCE_DB))
    return faded(signal[:audible[-1]], 0.0005, 0.01)


def encode(signal, path):
    """The encoder's header records its delay and padding, which lets the decoder loop without a gap."""
    with tempfile.NamedTemporaryFile(suffix=".wav") as source:
        with wave.open(source.name, "wb") as pcm:
            pcm.setnchannels(1 if signal.ndim == 1 else 2)
            pcm.setsampwidth(2)
            pcm.setframerate(RATE)
            pcm.writeframes(np.round(signal * 32767).astype(np.int16).tobytes())
        subprocess.run(["lame", "--quiet", "--resample", str(RATE / 1000), "-q", "2",
                        "-b", str(KILOBITS_PER_SECOND), source.name, str(path)], check=True)


def main(names):
    sounds = EFFECTS | LOOPS
    unknown = [name for name in names if name not in sounds]
    if unknown:
        sys.exit(f"Unknown sound: {', '.join(unknown)}. The sounds are: {', '.join(sounds)}.")
    OUTPUT.mkdir(parents=True, exist_ok=True)
    for name in names or sounds:
        make, loudness_db = sounds[name]
        signal = make() if name in LOOPS else trimmed(make())
        encode(levelled(signal, loudness_db), OUTPUT / f"{name}.mp3")
        print(f"{name}: {len(signal) / RATE:.2f} s")


if __name__ == "__main__":
    main(sys.argv[1:])
