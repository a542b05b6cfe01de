#!/usr/bin/env python3
"""Estimates the game's pace from the data tables in a few seconds, for tuning curves.py.

The venue is a steady flow of customers who each play every built sport once. The player never pauses,
takes no video, offer, task reward or coach, and buys what pays back soonest. Walking times are guesses:
the real pace is what `autoplay` measures in playtest.
"""

import functools
from collections import Counter, namedtuple

from curves import SPORTS
from table_file import TableFile, from_cell

START_GOLD = 20000
# Seconds that the tables do not hold.
GATE_HANDOVER = 2
SINGLE_CHANGEOVER = 7
GROUP_CHANGEOVER = 9
GROUP_JOINING_PER_PLAYER = 0.7
WALK_BETWEEN_SPORTS = 16
LOCKER_VISIT = 25
SECONDS_PER_PURCHASE = 0.2

SPORT_QUEUE_BEYOND_PLACES = 6
# Minutes that the player saves up for the next sport or rebirth: at the first rebirth level, and later.
PATIENCE = (1.5, 10)

# What decides how many customers get through; places, time_levels and gates have an entry per one built.
Layout = namedtuple("Layout", "places time_levels gates lockers marketing")
Flow = namedtuple("Flow", "customers served bottleneck")  # per minute; `served` is by sport
Offer = namedtuple("Offer", "price gain buy")  # `gain` is in gold per minute
Run = namedtuple("Run", "minutes built longest_wait bottlenecks levels")


@functools.cache
def rows(table):
    return TableFile(table).rows


@functools.cache
def cell(table, row_id, column):
    return from_cell(rows(table)[row_id][column])


def sport_cell(sport, kind, row_id, column):
    return cell(SPORTS[sport].name + kind, row_id, column)


@functools.cache
def output(sport, level):
    name = SPORTS[sport].name + "Stage"
    stage = next(stage for stage in rows(name) if level <= cell(name, stage, "MaxLv"))
    return sport_cell(sport, "Base", level, "BaseProduction") * cell(name, stage, "TotalMultiple")


def soft_min(*rates):
    """A little below the least rate, as random arrivals leave every step idle now and then."""
    return sum(rate**-6 for rate in rates) ** (-1 / 6)


def gate_seconds(level):
    return 60 / cell("GateData", level, "MinVolume") + GATE_HANDOVER


def game_seconds(sport, places, time_level):
    seconds = sport_cell(sport, "Time", time_level, "Time")
    if not SPORTS[sport].group:
        return seconds + SINGLE_CHANGEOVER
    interval = sport_cell(sport, "Time", time_level, "IntervalTime")
    return seconds + interval + GROUP_CHANGEOVER + GROUP_JOINING_PER_PLAYER * places


@functools.cache
def flow(layout):
    games = [game_seconds(s, *both) for s, both in enumerate(zip(layout.places, layout.time_levels))]
    capacities = [60 * places / seconds for places, seconds in zip(layout.places, games)]
    limits = {
        "marketing": cell("MarketingData", layout.marketing, "Effect"),
        "gates": sum(60 / gate_seconds(level) for level in layout.gates),
    }

    def lockers_needed(customers):
        people = customers * (LOCKER_VISIT + WALK_BETWEEN_SPORTS * len(games)) / 60
        for places, capacity in zip(layout.places, capacities):
            load = soft_min(customers, capacity) / capacity
            people += places * load + (places + SPORT_QUEUE_BEYOND_PLACES) * load**8
        return people

    low, high = 0, 1000
    while high - low > 0.001:
        middle = (low + high) / 2
        fits = lockers_needed(middle) <= cell("LockerData", layout.lockers, "Num")
        low, high = (middle, high) if fits else (low, middle)
    limits["lockers"] = low
    customers = soft_min(*limits.values())
    served = [soft_min(customers, capacity) for capacity in capacities]
    return Flow(customers, served, min(limits, key=limits.get))


def raised(levels, index):
    return levels[:index] + (levels[index] + 1,) + levels[index + 1 :]


@functools.cache
def extensions(layout):
    """(price, the layout that it buys, the sport and level that it needs) for every next step."""
    steps = [
        (cell("LockerData", layout.lockers, "UpgradePrice"), {"lockers": layout.lockers + 1}),
        (cell("MarketingData", layout.marketing, "UpgradePrice"), {"marketing": layout.marketing + 1}),
    ]
    for gate, level in enumerate(layout.gates):
        change = {"gates": raised(layout.gates, gate)}
        steps.append((cell("GateData", level, f"Gate{gate + 1}Upgrade"), change))
    gate = len(layout.gates) + 1
    if gate in rows("GateUnlock") and cell("GateUnlock", gate, "UnlockSportNum") <= len(layout.places):
        steps.append((cell("GateUnlock", gate, "UnlockPrice"), {"gates": layout.gates + (1,)}))
    for sport, level in enumerate(layout.time_levels):
        change = {"time_levels": raised(layout.time_levels, sport)}
        steps.append((sport_cell(sport, "Time", level, "UpgradePrice"), change))
    result = [(price, layout._replace(**change), 0, 0) for price, change in steps]
    for sport, places in enumerate(layout.places):
        price, level = (sport_cell(sport, "Equipment", places, column) for column in ("UnlockPrice", "Lv"))
        result.append((price, layout._replace(places=raised(layout.places, sport)), sport, level))
    return [step for step in result if step[0] > 0]


class Venue:
    """One life of the venue, from its first archery place on."""

    def __init__(self, rebirth):
        membership = 1 + cell("Content", 1, "Vipprotime") / 100
        self.factor = cell("RebronData", rebirth, "TotalMultiple") * membership
        self.limits = cell("RebronData", rebirth, "VenueLevelLimits")
        self.layout = Layout((1,), (1,), (1,), 1, 1)
        self.levels = [1]

    def income(self, layout):
        customers, served, _ = flow(layout)
        tickets = customers * cell("Content", 1, "Custom") * len(served)
        return self.factor * (tickets + sum(n * output(s, self.levels[s]) for s, n in enumerate(served)))

    def offers(self):
        income = self.income(self.layout)
        for price, layout, sport, level in extensions(self.layout):
            if self.levels[sport] >= level:
                yield Offer(price, self.income(layout) - income, functools.partial(self.extend, layout))
        for sport, (level, served) in enumerate(zip(self.levels, flow(self.layout).served)):
            if level < self.limits[sport]:
                gain = self.factor * served * (output(sport, level + 1) - output(sport, level))
                price = sport_cell(sport, "Base", level, "UpgradePrice")
                yield Offer(price, gain, functools.partial(self.raise_level, sport))

    def extend(self, layout):
        self.layout = layout

    def raise_level(self, sport):
        self.levels[sport] += 1

    def build(self):
        layout = self.layout
        self.extend(layout._replace(places=layout.places + (1,), time_levels=layout.time_levels + (1,)))
        self.levels.append(1)


def goals(rebirth):
    """The name and price of each sport that can be built at a rebirth level, then of the next rebirth."""
    for number, sport in enumerate(SPORTS[1:], 2):
        if cell("SportUnlock", number, "UnlockRebronNum") < rebirth:
            yield sport.name, cell("SportUnlock", number, "UnlockPrice")
    if rebirth + 1 in rows("RebronData"):
        yield None, cell("RebronData", rebirth + 1, "Price") * (1 - cell("Content", 1, "Vipspeed") / 100)


def play(rebirth):
    """Plays a rebirth level until the next rebirth, or at the last level until every sport is built."""
    venue, gold, minutes, longest_wait = Venue(rebirth), START_GOLD, 0, 0
    built, bottlenecks = {}, Counter()
    patience = PATIENCE[rebirth > 1]
    for sport, goal_price in goals(rebirth):
        goal = Offer(goal_price, 0, venue.build if sport else lambda: None)
        choice = None
        while choice is not goal:
            income = venue.income(venue.layout)
            wait = lambda offer: max(0, offer.price - gold) / income
            payback = lambda offer: wait(offer) + offer.price / offer.gain
            choice = min((offer for offer in venue.offers() if offer.gain > 0), key=payback, default=goal)
            if choice is not goal and wait(goal) <= max(wait(choice), min(patience, payback(choice))):
                choice = goal
            spent = max(wait(choice), SECONDS_PER_PURCHASE / 60)
            gold += income * spent - choice.price
            minutes += spent
            longest_wait = max(longest_wait, spent)
            bottlenecks[flow(venue.layout).bottleneck] += spent
            choice.buy()
        if sport:
            built[sport] = minutes
    return Run(minutes, built, longest_wait, bottlenecks, venue.levels)


def main():
    total = 0
    for rebirth in rows("RebronData"):
        run = play(rebirth)
        total += run.minutes
        shares = (f"{name} {minutes / run.minutes:.0%}" for name, minutes in run.bottlenecks.most_common())
        print(f"Rebirth level {rebirth}: {run.minutes:.0f} min, {total / 60:.1f} h in all")
        print("  built at    ", ", ".join(f"{name} {minutes:.1f}" for name, minutes in run.built.items()))
        print("  last levels ", *run.levels)
        print("  held back by", ", ".join(shares))
        print(f"  longest wait between purchases {run.longest_wait:.1f} min")


if __name__ == "__main__":
    main()
