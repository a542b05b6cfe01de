#!/usr/bin/env python3
"""Measures the main road of the first venue, where main_tasks.py places its tasks: autoplay plays seeds 1 to 3
with videos declined and taken, to the first rebirth, and main_road.txt gets, for every goal that the chain may
name there, the median second at which it was reached and the gold a minute that the venue's flow brought in then.

Run it after a change of the first venue's prices, then main_tasks.py. It needs build/release/playtest.
"""

import argparse
import json
import statistics
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
ROAD = Path(__file__).resolve().parent / "main_road.txt"
SEEDS = (1, 2, 3)
MODES = ("declined", "videos")
STEP = 10  # seconds of play between two looks at the saved state
LONGEST = 3 * 3600  # a run that has not rebirthed by then is stuck
SPORTS = ("Arrow", "Basketball", "Baseball")
# Types of the MainTask table that the saved state shows.
SPORT_LEVEL, PLACES, GATES, LOCKERS, REBIRTH, MARKETING, BUILD = 2, 3, 5, 6, 7, 8, 9


def reached(settings):
    """(type, sport, count) of everything that the saved state holds, sport -1 where none applies."""
    common = settings["Setting.Common"]
    built = settings["Setting.SportGroupSetting"]["m_OpenedSports"]
    yield REBIRTH, -1, common["RebronLv"]
    yield BUILD, -1, len(built)
    yield GATES, -1, sum(1 for gate in settings["Setting.GateGroup"]["openedGates"] if gate["isOpen"])
    yield LOCKERS, -1, settings["Setting.Locker"]["m_Lv"]
    yield MARKETING, -1, settings["Setting.Marketing"]["m_Lv"]
    for sport, name in enumerate(SPORTS, 1):
        if sport in built:
            yield SPORT_LEVEL, sport, settings[f"Setting.{name}"]["m_Lv"]
            yield PLACES, sport, settings[f"Setting.{name}"]["m_SportNum"]


def play(playtest, seed, mode):
    """(second, income) of the first look at which each (type, sport, count) was held."""
    first = {}
    with tempfile.TemporaryDirectory() as profile:
        args = [playtest, "--seed", str(seed), "--clock", "2027-01-04 09:00:00", "--profile", profile]
        game = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

        def ask(command):
            game.stdin.write(command + "\n")
            game.stdin.flush()
            answer = json.loads(game.stdout.readline())
            if not answer.get("ok"):
                raise RuntimeError(f"seed {seed}, {mode}: {command}: {answer}")
            return answer

        game.stdout.readline()  # play has begun
        for _ in range(LONGEST // STEP):
            ask(f"autoplay {STEP}" + (" videos" if mode == "videos" else ""))
            state = ask("state")
            common = state["settings"]["Setting.Common"]
            for type_, sport, count in reached(state["settings"]):
                for number in range(1, count + 1):
                    if type_ != SPORT_LEVEL or number == 10 or number % 5 == 0:
                        first.setdefault((type_, sport, number), (common["GameSeconds"], state["income"]))
            if common["RebronLv"] > 1:
                break
        else:
            raise RuntimeError(f"seed {seed}, {mode}: no rebirth in {LONGEST} s")
        ask("quit")
        game.wait()
    return first


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--playtest", default=str(ROOT / "build" / "release" / "playtest"))
    parser.add_argument("--jobs", type=int, default=3)
    playtest = parser.parse_args().playtest
    runs = [(seed, mode) for mode in MODES for seed in SEEDS]
    with ThreadPoolExecutor(parser.parse_args().jobs) as pool:
        results = dict(zip(runs, pool.map(lambda run: play(playtest, *run), runs)))
    keys = sorted(set.intersection(*(set(first) for first in results.values())))
    lines = [
        "# The first venue's main road, written by tools/tables/main_road.py: for each goal (MainTask's Type,",
        "# BuildId, NeedNum), the median second at which autoplay reached it on seeds 1 to 3 and the median gold a",
        "# minute that the venue's flow brought in then, with videos declined and with every video taken.",
        "#\tType\tBuildId\tNeedNum\tDeclinedSecond\tDeclinedIncome\tVideosSecond\tVideosIncome",
    ]
    for key in keys:
        cells = [str(value) for value in key]
        for mode in MODES:
            seconds, incomes = zip(*(results[seed, mode][key] for seed in SEEDS))
            cells += [f"{statistics.median(seconds):.0f}", f"{statistics.median(incomes):.4g}"]
        lines.append("\t".join([""] + cells))
    ROAD.write_text("\n".join(lines) + "\n", encoding="utf-8")
    print(f"written: {ROAD.name}, {len(keys)} goals")
    return 0


if __name__ == "__main__":
    sys.exit(main())
