#!/usr/bin/env python3
"""Turns a saved game into a full venue: the last rebirth level, all ten sports at their most places and top
level, six gates, and lockers and marketing at their top levels, with every tutorial done. With --rebirth, the
venue of that level bought out: the sports that it has, at its level limit and their shortest games, and the
gates that they open, and no gold.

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


def cells(table, column):
    """A column of a data table, by Id."""
    lines = [line.split("\t") for line in (TABLES / f"{table}.txt").read_text().splitlines() if line.strip()]
    header = next(line for line in lines if line[0] == "#" and "Id" in line)
    rows = [line for line in lines if not line[0].startswith("#")]
    return {int(row[1]): row[header.index(column)] for row in rows}


def bought_out(stored, rebirth, marketing=None):
    """The venue of a rebirth level with everything that gold buys in it."""
    opens = cells("SportUnlock", "UnlockRebronNum")
    sports = [number for number in sorted(opens) if int(opens[number]) < rebirth]
    needs = cells("GateUnlock", "UnlockSportNum")
    gates = sum(int(needs[gate]) <= len(sports) for gate in needs)
    changes = full_venue(stored, marketing, gates, rebirth, sports)
    limit = int(cells("RebronData", "VenueLevelLimits")[rebirth].split(",")[0])
    for number in sports:
        sport = SPORTS[number - 1]
        setting = json.loads(changes[f"Setting.{sport}"])
        setting.update(m_Lv=limit, m_TimeLv=top_id(f"{sport}Time"))
        changes[f"Setting.{sport}"] = json.dumps(setting)
    gate_setting = json.loads(changes["Setting.GateGroup"])
    for gate in gate_setting["openedGates"]:
        gate["lv"] = top_id("GateData")
    changes["Setting.GateGroup"] = json.dumps(gate_setting)
    common = json.loads(changes["Setting.Common"])
    common["goldcoin"] = 0  # nothing is left to buy but the next rebirth
    changes["Setting.Common"] = json.dumps(common)
    return changes


def full_venue(stored, marketing=None, gates=GATES, rebirth=LAST_REBIRTH, sports=range(1, len(SPORTS) + 1)):
    """The stored objects, from their key to their JSON, that make a full venue of those of a played profile."""
    changes = {}
    sports = list(sports)

    def edit(key, change):
        value = json.loads(stored[key])
        change(value)
        changes[key] = json.dumps(value)

    def common(value):
        value["RebronLv"] = rebirth
        value["goldcoin"] = 1e60
        value["SportForeverSettings"] = [
            {"sportEnum": number, "sportedCustomerCount": 0, "isFirstBuild": True} for number in sports
        ]

    edit("Setting.Common", common)
    edit("Setting.GuideSetting", finish_tutorials)
    edit("Setting.SportGroupSetting", lambda value: value.update(m_OpenedSports=sports))
    for sport in (SPORTS[number - 1] for number in sports):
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
    parser.add_argument("--rebirth", type=int, help="the bought-out venue of this rebirth level")
    arguments = parser.parse_args()

    database = sqlite3.connect(arguments.profile / "prefs.db")
    stored = {key: value for key, value in database.execute("select key, value from prefs")}
    if "Setting.Common" not in stored:
        parser.error(f"{arguments.profile} holds no saved game yet")
    if arguments.rebirth:
        changes = bought_out(stored, arguments.rebirth, arguments.marketing)
    else:
        changes = full_venue(stored, arguments.marketing, arguments.gates)
    with database:
        database.executemany("update prefs set value = ? where key = ?",
                             [(value, key) for key, value in changes.items()])


if __name__ == "__main__":
    main()
