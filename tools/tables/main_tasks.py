#!/usr/bin/env python3
"""Writes the main-task chain from the prices in the tables. Run it after generate.py. With --check nothing is
written, and the exit status says whether the chain is up to date.

The chain follows the venue through every rebirth level. Its goals are the sports, in turn, and the rebirth.
On the way to each it names purchases that cost clearly less than that goal, cheapest first and of changing
kinds. Every task asks for a total that stays within reach, so an early rebirth only delays it.

In the first venue the steps are placed on the main road that main_road.py measured: each comes some minutes
after the one before, with videos declined and taken, and its gold is a few minutes of the income then.
"""

import argparse
import functools
import math
import sys
from collections import namedtuple
from pathlib import Path

from curves import SPORTS, TASK_MINUTES, TASK_REWARD_GOAL_SHARE, TASK_SPACING
from table_file import TableFile, from_cell, to_cell

ROAD = Path(__file__).resolve().parent / "main_road.txt"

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

# The tutorial's levels reach the first task, and the tutorial claims it.
OPENING = (SPORT_LEVEL, 1, 25)
# Tasks on the way to a goal: at most at the first rebirth level, later, and to a sport that has been built before.
# The first venue's steps and its rebirth bring its diamonds to FIRST_DIAMONDS, which the coaches of the next
# venues spend.
FIRST_STEPS, LATER_STEPS, REPEATED_STEPS = 13, 7, 1
FIRST_DIAMONDS = 150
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


@functools.cache
def road():
    """(type, sport, target) -> the second at which the first venue's main road reaches it and the gold a minute
    then, with videos declined and with videos taken."""
    lines = ROAD.read_text(encoding="utf-8").splitlines()
    places = {}
    for line in lines:
        if line and not line.startswith("#"):
            type_, sport, target, *measured = (float(value) for value in line.split("\t")[1:])
            places[int(type_), int(sport), int(target)] = (measured[0:2], measured[2:4])
    return places


def on_road(task):
    return road().get((task.type, task.sport, task.target))


def road_gold(task, goal_price):
    """Gold in the middle of the minutes of income where the task is reached, with videos declined and taken,
    but never so much that it buys much of its goal; and how many minutes of each income that is."""
    incomes = [income for _, income in on_road(task)]
    fewest, most = TASK_MINUTES
    gold = min(math.sqrt(fewest * most * math.prod(incomes)), TASK_REWARD_GOAL_SHARE * goal_price)
    return gold, [gold / income for income in incomes]


def first_reward(gold):
    return (GOLD, int(float(f"{gold:.2g}"))) if gold <= LARGEST_GOLD else (DIAMONDS, STEP_DIAMONDS + 1)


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
                self.add(task, (DIAMONDS, REPEATED_DIAMONDS if is_repeat else STEP_DIAMONDS + self.rebirth))

    def walk_road(self, goal, count):
        """Tasks on the main road to the goal, reached one after the other with videos declined and with videos
        taken. A gold task comes some minutes after the one before and pays a few minutes of the income there;
        where gold would be too much, up to `count` tasks that pay diamonds share out the way. Of the
        tasks that come up together the kind asked longest ago is taken."""
        end, tasks, diamonds = on_road(goal), self.candidates(True), 0
        begin = on_road(self.links[-1][0])[0][0]
        share = (end[0][0] - begin) / (count + 1)

        def fits(task, last):
            place = on_road(task)
            if not place or not self.is_new(task) or place[0][0] >= end[0][0]:
                return False
            # One that costs little beside the income is bought as soon as it is asked, wherever the road has it.
            if task.price < TASK_SPACING[0] / 60 * last[0][1]:
                return False
            gold, minutes = road_gold(task, goal.price)
            if gold > LARGEST_GOLD:
                # These share out the way, the next one share further on; with videos taken they only keep order.
                gaps = [max(TASK_SPACING[0], begin + (diamonds + 1) * share - last[0][0]), 0]
            elif all(TASK_MINUTES[0] <= each <= TASK_MINUTES[1] for each in minutes):
                gaps = TASK_SPACING
            else:
                return False
            return all(since + gap <= at for (at, _), (since, _), gap in zip(place, last, gaps))

        while diamonds < count:
            last = on_road(self.links[-1][0])
            fitting = [task for task in tasks if fits(task, last)]
            if not fitting:
                break
            soonest = min(on_road(task)[0][0] for task in fitting)
            together = [task for task in fitting if on_road(task)[0][0] <= soonest + TASK_SPACING[0]]
            task = max(together, key=lambda t: (self.staleness(t), -on_road(t)[0][0]))
            paid = first_reward(road_gold(task, goal.price)[0])
            self.add(task, paid)
            diamonds += paid[0] == DIAMONDS

    def play(self):
        if self.rebirth == 1:
            first = next(task for task in self.candidates(True) if task[1:] == OPENING)
            self.add(first, first_reward(road_gold(first, next(goals(1)).price)[0]))
        for goal in goals(self.rebirth):
            is_sport = goal.type == BUILD
            is_repeat = is_sport and cell("SportUnlock", goal.target, "UnlockRebronNum") < self.rebirth - 1
            if self.rebirth == 1:
                self.walk_road(goal, FIRST_STEPS)
            else:
                self.lead_to(goal.price, REPEATED_STEPS if is_repeat else LATER_STEPS, is_repeat)
            diamonds = REPEATED_DIAMONDS if is_repeat else SPORT_DIAMONDS if is_sport else REBIRTH_DIAMONDS
            if self.rebirth == 1 and goal.type == REBIRTH:
                # However many steps the road had room for.
                paid = sum(amount for _, (currency, amount), _ in self.links if currency == DIAMONDS)
                diamonds = max(diamonds, FIRST_DIAMONDS - paid)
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
