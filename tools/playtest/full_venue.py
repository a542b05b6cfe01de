#!/usr/bin/env python3
"""Turns a saved game into a full venue: the last rebirth level, all ten sports at their most places and top
level, six gates, and lockers and marketing at their top levels, with every tutorial done.

The profile must have been played once, so that its prefs.db holds every saved object:

    printf 'quit\\n' | build/release/playtest --profile /tmp/full
    tools/playtest/full_venue.py /tmp/full
"""

import argparse
import json
import pathlib
import sqlite3

TABLES = pathlib.Path(__file__).resolve().parents[2] / "Assets/GameMain/DataTables"
SPORTS = ["Arrow", "Basketball", "Baseball", "Swimming", "Boxing", "Football", "Tennis", "Golf", "Skate", "Fencing"]
LAST_REBIRTH = 7
GATES = 6
TUTORIALS = 9


def top_id(table):
    """The largest Id of a data table."""
    ids = [int(line.split("\t")[1]) for line in (TABLES / f"{table}.txt").read_text().splitlines()
           if line.strip() and not line.startswith("#")]
    return max(ids)


def finish_tutorials(guide):
    """Marks every tutorial of a stored Setting.GuideSetting as done."""
    guide.update(GuideId=-1, GuideStepIndex=0, FinishedIds=list(range(1, TUTORIALS + 1)), IsNewGuide=False,
                 FirstCustomerGate=True, FirstCustomerChange=True, FirstCustomerPrepareArrow=True,
                 FirstCustomerArrowed=True)


def full_venue(stored, marketing=None, gates=GATES):
    """The stored objects, from their key to their JSON, that make a full venue of those of a played profile."""
    changes = {}

    def edit(key, change):
        value = json.loads(stored[key])
        change(value)
        changes[key] = json.dumps(value)

    def common(value):
        value["RebronLv"] = LAST_REBIRTH
        value["goldcoin"] = 1e60
        value["SportForeverSettings"] = [
            {"sportEnum": number, "sportedCustomerCount": 0, "isFirstBuild": True}
            for number in range(1, len(SPORTS) + 1)
        ]

    edit("Setting.Common", common)
    edit("Setting.GuideSetting", finish_tutorials)
    edit("Setting.SportGroupSetting", lambda value: value.update(m_OpenedSports=list(range(1, len(SPORTS) + 1))))
    for sport in SPORTS:
        places, level = top_id(f"{sport}Equipment"), top_id(f"{sport}Base")
        edit(f"Setting.{sport}", lambda value: value.update(m_SportNum=places, m_Lv=level, m_TimeLv=1))
    gate_level = top_id("GateData") if gates == GATES else 1
    edit("Setting.GateGroup", lambda value: value.update(
        openedGates=[{"ID": gate, "isOpen": True, "lv": gate_level} for gate in range(1, gates + 1)]))
    edit("Setting.Locker", lambda value: value.update(m_Lv=top_id("LockerData")))
    edit("Setting.Marketing", lambda value: value.update(m_Lv=marketing or top_id("MarketingData")))
    return changes


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("profile", type=pathlib.Path)
    parser.add_argument("--marketing", type=int, help="a lower marketing level, for fewer people")
    parser.add_argument("--gates", type=int, default=GATES, help="fewer gates, each at level 1, for fewer people")
    arguments = parser.parse_args()

    database = sqlite3.connect(arguments.profile / "prefs.db")
    stored = {key: value for key, value in database.execute("select key, value from prefs")}
    if "Setting.Common" not in stored:
        parser.error(f"{arguments.profile} holds no saved game yet")
    changes = full_venue(stored, arguments.marketing, arguments.gates)
    with database:
        database.executemany("update prefs set value = ? where key = ?",
                             [(value, key) for key, value in changes.items()])


if __name__ == "__main__":
    main()
