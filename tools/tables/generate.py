#!/usr/bin/env python3
"""Writes the numbers of curves.py into the data tables.

Only the columns computed here are replaced. The others (entities, clips, camera points) are kept as they
were edited, and a new row copies them from the row above. With --check nothing is written, and the exit
status says whether every table is up to date.
"""

import argparse
import itertools
import sys

import curves
from table_file import TableFile, to_cell

NOTE = "# Written by tools/tables/generate.py: "


def between(ends, level, levels):
    """The value at a level (from 1) on the straight line between the two ends."""
    first, last = ends
    return first + (last - first) * (level - 1) / (levels - 1)


def next_price(first, growth, level, levels):
    return float(round(first * growth ** (level - 1))) if level < levels else 0


def level_price(sport, level):
    return next_price(sport.level_price, curves.LEVEL_PRICE_GROWTH, level, curves.REBIRTHS[-1].level_limit)


def base_rows(sport):
    # The game reads row min(level, row count - 1), so there is a row 0 that no level uses.
    return {
        level: {
            "BaseProduction": sport.output * (1 + curves.LEVEL_OUTPUT_STEP * (level - 1)),
            "UpgradePrice": level_price(sport, level),
        }
        for level in range(curves.REBIRTHS[-1].level_limit + 1)
    }


def stage_rows():
    starts = list(curves.STAGES)
    rows, total = {}, 1
    for stage, (start, following) in enumerate(zip(starts, starts[1:] + [None]), 1):
        total *= curves.STAGES[start]
        rows[stage] = {
            "MinLv": start,
            "MaxLv": following - 1 if following else curves.REBIRTHS[-1].level_limit,
            "Multiple": curves.STAGES.get(following, 1),
            "TotalMultiple": total,
        }
    return rows


def equipment_rows(sport):
    rows = [
        {"Lv": level, "UnlockPrice": curves.PLACE_PRICE_IN_LEVELS * level_price(sport, level)}
        for level in curves.PLACE_LEVELS[: sport.places - 1]
    ]
    return dict(enumerate(rows + [{"Lv": 0, "UnlockPrice": 0}], 1))


def time_rows(sport):
    prices = [curves.TIME_PRICE_IN_LEVELS * level_price(sport, level) for level in curves.TIME_LEVELS] + [0]
    spans = {"Time": curves.SINGLE_GAME_SECONDS}
    if sport.group:
        spans = {"Time": curves.GROUP_GAME_SECONDS, "IntervalTime": curves.GROUP_INTERVAL_SECONDS}
    return {
        level: {"UpgradePrice": price}
        | {column: round(between(ends, level, len(prices)), 1) for column, ends in spans.items()}
        for level, price in enumerate(prices, 1)
    }


def coach_rows(earlier_sports):
    surcharge = curves.COACH_DIAMONDS_PER_SPORT * earlier_sports
    rows = {
        level: {
            "Diamond": curves.COACH_DIAMONDS_STEP * (level + 1) + surcharge,
            "Effect": curves.COACH_PERCENT_STEP * level,
            "NextEffect": curves.COACH_PERCENT_STEP * (level + 1),
        }
        for level in range(curves.COACH_LEVELS + 1)
    }
    rows[curves.COACH_LEVELS].update(Diamond=0, NextEffect=0)
    return rows


def gate_row(level):
    levels = curves.GATE_LEVELS
    return {
        f"Gate{number}Upgrade": next_price(gate.level_price, curves.GATE_PRICE_GROWTH, level, levels)
        for number, gate in enumerate(curves.GATES, 1)
    } | {
        "MinVolume": between(curves.GATE_RATE, level, levels),
        "LineUpMax": round(between(curves.GATE_QUEUE, level, levels)),
    }


def locker_row(level):
    levels = curves.LOCKER_LEVELS
    count = round(between(curves.LOCKER_COUNT, level, levels))
    return {
        "Num": count,
        "UpgradePrice": next_price(curves.LOCKER_PRICE, curves.LOCKER_PRICE_GROWTH, level, levels),
        "EntityLv": 1 + sum(count > capacity for capacity in curves.LOCKER_ROOM_CAPACITY),
    }


def marketing_row(level):
    rates = curves.MARKETING_RATES
    low, high = next(pair for pair in itertools.pairwise(rates) if level <= pair[1])
    return {
        "UpgradePrice": next_price(curves.MARKETING_PRICE, curves.MARKETING_PRICE_GROWTH, level, max(rates)),
        "Effect": between((rates[low], rates[high]), level - low + 1, high - low + 1),
    }


def rebirth_row(rebirth):
    return {
        "Price": rebirth.price,
        "TotalMultiple": rebirth.multiple,
        "VenueLevelLimits": [rebirth.level_limit] * len(curves.SPORTS),
    }


def gate_unlock_row(gate):
    return {"UnlockSportNum": gate.sports, "UnlockPrice": gate.price}


def sport_unlock_row(sport):
    return {"UnlockRebronNum": sport.rebirth - 1, "UnlockPrice": sport.build_price}


def numbered(make_row, items):
    return {number: make_row(item) for number, item in enumerate(items, 1)}


def computed_tables():
    """{table: {id: {column: value}}} for everything that the curves decide."""
    tables = {
        "GateData": numbered(gate_row, range(1, curves.GATE_LEVELS + 1)),
        "LockerData": numbered(locker_row, range(1, curves.LOCKER_LEVELS + 1)),
        "MarketingData": numbered(marketing_row, range(1, max(curves.MARKETING_RATES) + 1)),
        "RebronData": numbered(rebirth_row, curves.REBIRTHS),
        "GateUnlock": numbered(gate_unlock_row, curves.GATES),
        "SportUnlock": numbered(sport_unlock_row, curves.SPORTS),
    }
    for index, sport in enumerate(curves.SPORTS):
        tables[f"{sport.name}Base"] = base_rows(sport)
        tables[f"{sport.name}Equipment"] = equipment_rows(sport)
        tables[f"{sport.name}Coach"] = coach_rows(index)
        tables[f"{sport.name}Stage"] = stage_rows()
        tables[f"{sport.name}Time"] = time_rows(sport)
    return tables


def merged(name, computed):
    """The table's file with the computed cells in place of its own."""
    table = TableFile(name)
    columns = [column for column in table.columns if column in computed[1]]
    table.notes = [note for note in table.notes if not note.startswith(NOTE)]
    table.notes.append(NOTE + ", ".join(columns) + ".")
    rows, row = {}, {}
    for row_id, values in computed.items():
        kept = table.rows.get(row_id, row | {"Id": str(row_id), "Comment": ""})
        row = rows[row_id] = kept | {column: to_cell(value) for column, value in values.items()}
    table.rows = rows
    return table


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--check", action="store_true", help="only report the tables that are out of date")
    check = parser.parse_args().check
    tables = [merged(name, rows) for name, rows in computed_tables().items()]
    stale = [table for table in tables if table.text() != table.path.read_text(encoding="utf-8")]
    for table in stale:
        print(f"{'out of date' if check else 'written'}: {table.path.name}")
        if not check:
            table.path.write_text(table.text(), encoding="utf-8")
    if check and stale:
        print("A column that this writes was changed by hand, or curves.py was changed without running it.")
    return 1 if check and stale else 0


if __name__ == "__main__":
    sys.exit(main())
