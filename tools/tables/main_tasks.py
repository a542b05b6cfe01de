#!/usr/bin/env python3
"""Writes the main-task chain from the prices in the tables. Run it after generate.py. With --check nothing is
written, and the exit status says whether the chain is up to date.

The chain follows the venue through every rebirth level. Its goals are the sports, in turn, and the rebirth.
On the way to each it names purchases that cost clearly less than that goal, cheapest first and of changing
kinds. Every task asks for a total that stays within reach, so an early rebirth only delays it.
"""

import argparse
import functools
import math
import sys
from collections import namedtuple

from curves import SPORTS, TASK_INCOME, TASK_REWARD_GOAL_SHARE, TASK_REWARD_MINUTES
from table_file import TableFile, from_cell, to_cell

SPORT_LEVEL, PLACES, GATES, LOCKERS, REBIRTH, MARKETING, BUILD = 2, 3, 5, 6, 7, 8, 9
TEXTS = {
    SPORT_LEVEL: "MainTaskSportLevel",
    PLACES: "MainTaskSportPlaces",
    GATES: "MainTaskGates",
    LOCKERS: "MainTaskLockers",
    REBIRTH: "MainTaskRebirth",
    MARKETING: "MainTaskMarketing",
    BUILD: "MainTaskBuild",
}
NO_SPORT = -1
GOLD, DIAMONDS = 1, 2

# `sport` counts from 1; `price` is roughly all that the task costs.
Task = namedtuple("Task", "price type sport target")

# The tutorial reaches the first, and its hint finger stays for the others.
OPENING = [(SPORT_LEVEL, 1, 25), (PLACES, 1, 3), (SPORT_LEVEL, 1, 35), (MARKETING, NO_SPORT, 3), (PLACES, 1, 5)]
# Tasks on the way to a goal: at the first rebirth level, later, and to a sport that has been built before.
FIRST_STEPS, LATER_STEPS, REPEATED_STEPS = 12, 7, 1
DEAREST_STEP = 0.4  # of the goal's price
LAST_STRETCH = 500  # how far the chain goes on, in prices of the last sport

LARGEST_GOLD = 2e9  # the reward is an int
STEP_DIAMONDS = 4  # and one more with each rebirth level
REPEATED_DIAMONDS, SPORT_DIAMONDS, REBIRTH_DIAMONDS = 2, 20, 50


@functools.cache
def rows(table):
    return TableFile(table).rows


def cell(table, row_id, column):
    return from_cell(rows(table)[row_id][column])


def sport_cell(sport, kind, row_id, column):
    return cell(SPORTS[sport].name + kind, row_id, column)


def sport_tasks(sport, level_limit, step):
    """Levels in that step and places, none counted as cheaper than the building."""
    spent = {1: cell("SportUnlock", sport, "UnlockPrice")}
    for level in range(2, level_limit + 1):
        spent[level] = spent[level - 1] + sport_cell(sport - 1, "Base", level - 1, "UpgradePrice")
        if level == 10 or level % step == 0:
            yield Task(spent[level], SPORT_LEVEL, sport, level)
    for places in range(1, SPORTS[sport - 1].places):
        price, level = (sport_cell(sport - 1, "Equipment", places, name) for name in ("UnlockPrice", "Lv"))
        yield Task(spent[int(level)] + price, PLACES, sport, places + 1)


def facility_tasks(built):
    for kind, table in ((LOCKERS, "LockerData"), (MARKETING, "MarketingData")):
        for level in list(rows(table))[:-1]:
            yield Task(cell(table, level, "UpgradePrice") * 1.5, kind, NO_SPORT, level + 1)
    for gate in list(rows("GateUnlock"))[1:]:
        if cell("GateUnlock", gate, "UnlockSportNum") <= built:
            yield Task(cell("GateUnlock", gate, "UnlockPrice"), GATES, NO_SPORT, gate)


def goals(rebirth):
    for sport in list(rows("SportUnlock"))[1:]:
        if cell("SportUnlock", sport, "UnlockRebronNum") < rebirth:
            yield Task(cell("SportUnlock", sport, "UnlockPrice"), BUILD, NO_SPORT, sport)
    if rebirth + 1 in rows("RebronData"):
        yield Task(cell("RebronData", rebirth + 1, "Price"), REBIRTH, NO_SPORT, rebirth + 1)


def income_at(price):
    """Gold per minute of a player on the main road when a task of that price comes up."""
    scale, power = TASK_INCOME
    return scale * price**power


def step_reward(task, rebirth, goal_price):
    """A few minutes of the income, but never more than a small share of the goal that the task leads to."""
    gold = min(TASK_REWARD_MINUTES * income_at(task.price), TASK_REWARD_GOAL_SHARE * goal_price)
    if rebirth == 1 and gold <= LARGEST_GOLD:
        return GOLD, int(float(f"{gold:.2g}"))
    return DIAMONDS, STEP_DIAMONDS + rebirth


class Life:
    """The tasks of one rebirth level, each with its reward and whether a video may double that."""

    def __init__(self, rebirth):
        self.rebirth = rebirth
        self.built = 1
        self.price = 1
        self.links = []

    def candidates(self, with_sports):
        tasks = list(facility_tasks(self.built))
        limits = cell("RebronData", self.rebirth, "VenueLevelLimits")
        for sport in range(1, self.built + 1) if with_sports else ():
            tasks += sport_tasks(sport, int(limits[sport - 1]), 5 if sport == self.built else 25)
        return tasks

    def add(self, task, reward, may_double=False):
        self.links.append((task, reward, may_double))
        self.price = max(self.price, task.price)

    def is_new(self, task):
        asked = (old for old, _, _ in self.links if (old.type, old.sport) == (task.type, task.sport))
        return all(old.target < task.target for old in asked)

    def staleness(self, task):
        """How long ago a task of this kind was asked. The newest sport's levels come round twice as often."""

        def kind(one):
            return one.type, one.sport == self.built

        kinds = [kind(old) for old, _, _ in reversed(self.links)] + [kind(task)]
        age = kinds.index(kind(task)) + 1
        return age * 2 if kind(task) == (SPORT_LEVEL, True) else age

    def lead_to(self, goal_price, count, is_repeat=False):
        """One task from each of `count` price bands, each so many times dearer than the last."""
        low, tasks = self.price, self.candidates(not is_repeat)
        growth = math.pow(goal_price * DEAREST_STEP / low, 1 / count)
        for band in range(1, count + 1):
            fitting = [t for t in tasks if self.price <= t.price <= low * growth**band and self.is_new(t)]
            if fitting:
                task = max(fitting, key=lambda t: (self.staleness(t), t.price))
                reward = step_reward(task, self.rebirth, goal_price)
                self.add(task, (DIAMONDS, REPEATED_DIAMONDS) if is_repeat else reward)

    def play(self):
        if self.rebirth == 1:
            known = {task[1:]: task for task in self.candidates(True)}
            first_goal = next(goals(1))
            for key in OPENING:
                self.add(known[key], step_reward(known[key], 1, first_goal.price))
        for goal in goals(self.rebirth):
            is_sport = goal.type == BUILD
            is_repeat = is_sport and cell("SportUnlock", goal.target, "UnlockRebronNum") < self.rebirth - 1
            count = REPEATED_STEPS if is_repeat else FIRST_STEPS if self.rebirth == 1 else LATER_STEPS
            self.lead_to(goal.price, count, is_repeat)
            diamonds = REPEATED_DIAMONDS if is_repeat else SPORT_DIAMONDS if is_sport else REBIRTH_DIAMONDS
            self.add(goal, (DIAMONDS, diamonds), may_double=not is_repeat)
            self.built += is_sport
        if self.built == len(SPORTS):
            self.lead_to(self.price * LAST_STRETCH, LATER_STEPS)
        return self.links


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--check", action="store_true", help="only report whether the chain is out of date")
    check = parser.parse_args().check
    table = TableFile("MainTask")
    table.rows = {}
    for rebirth in rows("RebronData"):
        for task, (currency, amount), may_double in Life(rebirth).play():
            number = len(table.rows) + 1
            numbers = [to_cell(value) for value in (task.type, task.sport, task.target, currency, amount)]
            cells = [str(number), f"Venue {rebirth}", *numbers, TEXTS[task.type], "", str(may_double)]
            table.rows[number] = dict(zip(table.columns, cells))
    if check:
        stale = table.text() != table.path.read_text(encoding="utf-8")
        if stale:
            print(f"out of date: {table.path.name}, which running main_tasks.py rewrites from the prices")
        return 1 if stale else 0
    table.path.write_text(table.text(), encoding="utf-8")
    print(f"written: {table.path.name}, {len(table.rows)} tasks")
    return 0


if __name__ == "__main__":
    sys.exit(main())
