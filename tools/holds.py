#!/usr/bin/env python3
"""The long runs that show the game holds: random play, kills at random moments, damaged saves and tables, and a
whole day in a full venue.

  tools/holds.py venue new|middle|full DIR      a profile at that stage
  tools/holds.py monkey [--seeds 20] [--minutes 30] [--jobs 3] [--preset sanitize]
  tools/holds.py kills [--count 200]
  tools/holds.py damage [--venue middle]        each stored key damaged or lost in each way, in turn, and
                                                another game's log beside the save
  tools/holds.py tables [--venue middle] [--preset release] [--only negative,huge]
                                                each shipped table damaged in each way, in turn
  tools/holds.py day [--hours 24]

monkey runs the sanitize build's playtest, the others the release build's. Each prints what it measured, one line
a run, and exits with 1 if anything failed. The short forms of these runs are in tests/play/holds_test.cpp.
"""
import argparse
import collections
import concurrent.futures
import datetime
import json
import os
import random
import re
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tools", "playtest"))
import full_venue  # noqa: E402
from full_venue import SPORTS, top_id  # noqa: E402

CLOCK = "2025-06-02 10:00:00"
# Of the kills, the share that comes to a venue with gold for its next rebirth.
RICH_ROUNDS = 0.25


def playtest(preset):
    return os.path.join(ROOT, "build", preset, "playtest")


def read_profile(profile):
    with sqlite3.connect(os.path.join(profile, "prefs.db")) as db:
        return dict(db.execute("select key, value from prefs"))


def write_profile(profile, changes):
    """None deletes the key."""
    with sqlite3.connect(os.path.join(profile, "prefs.db")) as db:
        db.executemany("insert or replace into prefs(key, value) values(?, ?)",
                       [(key, value) for key, value in changes.items() if value is not None])
        db.executemany("delete from prefs where key = ?", [(key,) for key, value in changes.items() if value is None])


def make_venue(kind, profile, preset="release"):
    """A new venue has never been opened; a middle one is at its third rebirth with five sports; a full one is
    that of tools/playtest/full_venue.py."""
    os.makedirs(profile, exist_ok=True)
    if kind == "new":
        return
    subprocess.run([playtest(preset), "--profile", profile, "--clock", CLOCK], input="quit\n", text=True,
                   capture_output=True, check=True)
    if kind == "full":
        write_profile(profile, full_venue.full_venue(read_profile(profile)))
        return
    saved = {key: json.loads(value) for key, value in read_profile(profile).items() if key.startswith("Setting.")}
    sports = list(range(1, 6))
    full_venue.finish_tutorials(saved["Setting.GuideSetting"])
    common = saved["Setting.Common"]
    common.update(RebronLv=3, goldcoin=2e6, diamond=40)
    common["SportForeverSettings"] = [{"sportEnum": s, "sportedCustomerCount": 50, "isFirstBuild": True}
                                      for s in sports]
    saved["Setting.SportGroupSetting"]["m_OpenedSports"] = sports
    saved["Setting.GateGroup"]["openedGates"] = [{"ID": g, "isOpen": True, "lv": 8} for g in range(1, 4)]
    saved["Setting.Locker"]["m_Lv"] = 20
    saved["Setting.Marketing"]["m_Lv"] = 30
    for number in sports:
        saved["Setting." + SPORTS[number - 1]].update(m_SportNum=3, m_Lv=6, m_TimeLv=3)
    write_profile(profile, {key: json.dumps(value, separators=(",", ":")) for key, value in saved.items()})


def run(preset, profile, commands, arguments=(), timeout=None):
    """Plays the commands; the answers, the log and the exit code."""
    process = subprocess.run([playtest(preset), "--profile", profile, *arguments], input=commands, text=True,
                             capture_output=True, timeout=timeout)
    answers = [json.loads(line) for line in process.stdout.splitlines() if line.startswith("{")]
    return answers, process.stderr, process.returncode


def loads_whole(profile, preset="release"):
    """Whether the saved game starts without an error and with play under way; its settings if it does."""
    answers, log, code = run(preset, profile, "stats\nstate\nquit\n")
    if code != 0 or len(answers) < 3 or not answers[0].get("playing") or answers[1].get("errors", 1) != 0:
        return None, log[-2000:]
    return answers[2]["settings"], ""


def monkey_run(seed, venue, fps, minutes, folder, preset):
    profile = os.path.join(folder, f"{venue}-{fps}-{seed}")
    make_venue(venue, profile, preset)
    started = time.monotonic()
    answers, log, code = run(preset, profile, f"monkey {minutes * 60}\nstats\nquit\n",
                             ["--seed", str(seed), "--fps", str(fps), "--clock", CLOCK])
    wall = time.monotonic() - started
    faults = []
    if code != 0 or len(answers) < 4:
        faults.append(f"exit {code}: {log[-3000:]}")
    else:
        report, stats = answers[1], answers[2]
        if not report.get("ok") or report.get("stuck"):
            faults.append(f"monkey: {json.dumps(report)}")
        if stats.get("errors", 0):
            faults.append(f"{stats['errors']} errors: " + "\n".join(
                line for line in log.splitlines() if "rror" in line)[-3000:])
    if not faults:
        settings, why = loads_whole(profile, preset)
        if settings is None:
            faults.append("the save does not load: " + why)
    actions = answers[1].get("actions") if len(answers) > 1 else None
    return f"monkey seed {seed} {venue} fps {fps}: {wall:.0f} s, {actions} actions", faults


def monkey(arguments):
    folder = tempfile.mkdtemp(prefix="monkeys-")
    venues = ["new", "middle", "full"]
    runs = [(seed, venues[seed % 3], 60 if seed % 2 else 10) for seed in range(1, arguments.seeds + 1)]
    failed = 0
    with concurrent.futures.ThreadPoolExecutor(arguments.jobs) as pool:
        jobs = [pool.submit(monkey_run, seed, venue, fps, arguments.minutes, folder,
                            arguments.preset) for seed, venue, fps in runs]
        for job in concurrent.futures.as_completed(jobs):
            line, faults = job.result()
            print(line, "FAILED" if faults else "ok", *faults, sep="\n  " if faults else " ", flush=True)
            failed += bool(faults)
    print(f"{len(runs) - failed} of {len(runs)} monkeys held; profiles in {folder}")
    return failed == 0


def rewards(settings):
    """What a kill must never lose once its price is saved, nor give twice: diamonds, rebirths, every level that
    is bought, cards, and claimed gifts and tasks. Gold and times move on their own while the game starts."""
    kept = {"diamond": settings["Setting.Common"]["diamond"], "rebirth": settings["Setting.Common"]["RebronLv"]}
    for key, value in settings.items():
        if isinstance(value, dict):
            for name in ("m_Lv", "m_TimeLv", "m_SportNum", "m_ProfitImproveLv", "m_TimeImproveLv", "openedGates",
                         "m_OpenedSports", "upgradeLv", "upgradeExp", "ClaimedIds", "achievedTask"):
                if name in value:
                    kept[key + "." + name] = value[name]
    return kept


def stored_settings(profile):
    return {key: json.loads(value) for key, value in read_profile(profile).items() if key.startswith("Setting.")}


def changed(before, after):
    return sorted(key for key in after if before.get(key) != after[key])


def kills(arguments):
    """Each round plays on the same profile for a random moment, mostly buying and rebirthing by autoplay or
    tapping at random, then SIGKILLs it. The next start must load a whole state. A kill can lose what came after
    the last save, but never half of a save: the stored state then always starts, and what it stores was
    written as one."""
    rng = random.Random(arguments.seed)
    folder = tempfile.mkdtemp(prefix="kills-")
    profile = os.path.join(folder, "profile")
    make_venue("middle", profile)
    failed = 0
    saved_rounds, bought_rounds, rebirth_rounds = 0, 0, 0
    for round_ in range(arguments.count):
        before = stored_settings(profile)
        common = before["Setting.Common"]
        if common["RebronLv"] == top_id("RebronData"):
            shutil.rmtree(profile)
            make_venue("middle", profile)
            before = stored_settings(profile)
            common = before["Setting.Common"]
        if rng.random() < RICH_ROUNDS:
            # Enough for the next rebirth and all before it, which autoplay then buys at once.
            common["goldcoin"] = max(common["goldcoin"], 1e45)
            write_profile(profile, {"Setting.Common": json.dumps(common, separators=(",", ":"))})
        action = rng.choice(["autoplay 900", "monkey 900", "autoplay 900"])
        clock = (datetime.datetime.fromisoformat(CLOCK) + datetime.timedelta(hours=round_)).isoformat(" ")
        process = subprocess.Popen([playtest("release"), "--profile", profile, "--seed", str(round_),
                                    "--fps", "30", "--clock", clock], stdin=subprocess.PIPE,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, text=True)
        process.stdin.write(action + "\n")
        process.stdin.flush()
        time.sleep(rng.uniform(0.3, 5.0))
        process.send_signal(signal.SIGKILL)
        process.wait()
        after = stored_settings(profile)
        saved_rounds += after != before
        bought = changed(rewards(before), rewards(after))
        bought_rounds += bool(bought)
        rebirth_rounds += rewards(before)["rebirth"] != rewards(after)["rebirth"]
        settings, why = loads_whole(profile)
        if settings is None:
            failed += 1
            print(f"kill {round_} ({action}): the next start fails\n  {why}", flush=True)
            continue
        # What was stored at the kill is what the next start plays from: nothing of it lost or paid again.
        differences = changed(rewards(after), rewards(settings))
        if differences:
            failed += 1
            print(f"kill {round_} ({action}): the next start differs in {differences}", flush=True)
        print(f"kill {round_} ({action}): stored {len(bought)} bought things, rebirth {rewards(after)['rebirth']}",
              flush=True)
    print(f"{arguments.count - failed} of {arguments.count} kills left a whole save that started as stored; "
          f"{saved_rounds} came after a save, {bought_rounds} after a saved purchase, {rebirth_rounds} after a "
          f"saved rebirth; profile in {profile}")
    return failed == 0


HUGE_LIST = 100000
DATE = re.compile(r"\d{4}-\d\d-\d\d \d\d:\d\d:\d\d")


def damages(text):
    """Each way a stored text can be damaged: what is done, to which part of it, and the damaged text. The whole text
    is damaged, and then each number, text and list in it."""
    yield "cut short", "whole", text[: len(text) // 2]
    yield "empty", "whole", ""
    yield "wrong type", "whole", 7 if not text.lstrip("-").isdigit() else "seven"
    yield "huge", "whole", "x" * 10_000_000
    if DATE.fullmatch(text):
        yield "negative", "whole", "0001-01-01 00:00:00"
        yield "huge", "whole", "9999-12-31 23:59:59"
        yield "wrong type", "whole", "2025-13-45 25:61:61"
    try:
        value = json.loads(text)
    except ValueError:
        return
    if not isinstance(value, (dict, list)):
        yield "negative", "whole", json.dumps(-abs(value) - 1 if isinstance(value, (int, float)) else value)
        return
    yield "empty object", "whole", "{}" if isinstance(value, dict) else "[]"

    def places(node, path):
        for key, item in (node.items() if isinstance(node, dict) else enumerate(node)):
            yield path + [key], item
            if isinstance(item, (dict, list)):
                yield from places(item, path + [key])

    def replaced(path, new):
        copy = json.loads(text)
        node = copy
        for key in path[:-1]:
            node = node[key]
        node[path[-1]] = new
        return json.dumps(copy, separators=(",", ":"))

    for path, item in places(value, []):
        name = ".".join(map(str, path))
        if isinstance(item, bool):
            yield "wrong type", name, replaced(path, 1)
        elif isinstance(item, (int, float)):
            yield "negative", name, replaced(path, -1 if isinstance(item, int) else -1.5)
            yield "most negative", name, replaced(path, -2**63 if isinstance(item, int) else -1e308)
            yield "huge", name, replaced(path, 2**63 - 1 if isinstance(item, int) else 1e308)
            yield "wrong type", name, replaced(path, "1")
        elif isinstance(item, str):
            yield "wrong type", name, replaced(path, 1)
            yield "huge", name, replaced(path, "x" * 100_000)
        elif isinstance(item, list):
            yield "wrong type", name, replaced(path, {"a": 1})
            if item:
                yield "huge", name, replaced(path, item[:1] * HUGE_LIST)
        elif item is None:
            yield "wrong type", name, replaced(path, [1])


def lost_entries(stored):
    """A saved game that has lost an entry: its first-run flag, marked as a first run, and each object deleted or
    null. A game that starts over on any of them writes a new game over the old one."""
    yield "IsFirstLoad", "deleted", "whole", None
    yield "IsFirstLoad", "first run", "whole", 1
    for key in sorted(stored):
        if key.startswith("Setting."):
            yield key, "deleted", "whole", None
            yield key, "null", "whole", "null"


def files(profile):
    """The bytes of the saved game's database and of its log."""
    contents = {}
    for name in ("prefs.db", "prefs.db-wal"):
        path = os.path.join(profile, name)
        if os.path.exists(path):
            with open(path, "rb") as file:
                contents[name] = file.read()
    return contents


def foreign_log(folder):
    """The log that another game leaves when it is killed in a save, after the save is whole in the log and
    before it is copied into the file: a reader that looks at the file from before that save keeps the game
    from copying it, as a kill at that moment would."""
    other = os.path.join(folder, "other")
    os.makedirs(other)
    game = subprocess.Popen([playtest("release"), "--profile", other, "--clock", CLOCK], stdin=subprocess.PIPE,
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    game.stdin.write("wait 25\nstats\n")
    game.stdin.flush()
    for _ in range(2):
        game.stdout.readline()
    reader = sqlite3.connect(os.path.join(other, "prefs.db"), isolation_level=None)
    try:
        reader.execute("BEGIN")
        reader.execute("SELECT count(*) FROM prefs").fetchall()
        game.communicate("quit\n", timeout=120)
        with open(os.path.join(other, "prefs.db-wal"), "rb") as file:
            log = file.read()
    finally:
        reader.close()
    shutil.rmtree(other)
    if not log:
        raise RuntimeError("the other game left no log to put beside the save")
    return log


def foreign_log_run(profile, log, pristine):
    """Plays a saved game beside another game's log: it is refused, at start or with the restart dialog, and
    neither file is changed."""
    shutil.copytree(pristine, profile)
    try:
        with open(os.path.join(profile, "prefs.db-wal"), "wb") as file:
            file.write(log)
        before = files(profile)
        try:
            answers, log_text, code = run("release", profile, "wait 20\nstats\nscreen\nquit\n", ["--clock", CLOCK],
                                          timeout=120)
        except subprocess.TimeoutExpired:
            return "hangs", "hangs"
        if code != 0:
            outcome = "refuses at start"
            if "prefs.db" not in log_text:
                return outcome, f"exit {code} without naming the file: {log_text[-1500:]}"
        elif len(answers) >= 4 and answers[3]["forms"][:1] == ["SystemSure"] and "Data load error" in log_text:
            outcome = "refuses"
        else:
            return "plays on", "another game's log was taken for this one"
        if files(profile) != before:
            return outcome, "the profile was written"
        return outcome, None
    finally:
        shutil.rmtree(profile, ignore_errors=True)


def damaged_start(preset, profile, seconds, arguments):
    """Starts the game on something damaged and plays a little. The answers and the log when it played on with
    an error; otherwise the outcome, and what was wrong with it."""
    try:
        answers, log, code = run(preset, profile, f"wait {seconds}\nstats\nscreen\nquit\n", arguments, timeout=120)
    except subprocess.TimeoutExpired:
        return ("hangs", "hangs"), None
    if code != 0 or len(answers) < 4:
        return ("crashes", f"exit {code}: {log[-1500:]}"), None
    if answers[2]["errors"] == 0:
        return (("plays on", None) if answers[0]["playing"] else ("waits", "play does not begin, and no error")), None
    return None, (answers, [line for line in log.splitlines() if "rror" in line])


def damage_run(profile, key, text, pristine):
    """Plays a damaged profile: either the game plays on without an error, or it names the key, offers only the
    restart dialog and leaves the profile as it was. What it did, and what was wrong with that."""
    shutil.copytree(pristine, profile)
    try:
        write_profile(profile, {key: text})
        before = read_profile(profile)
        outcome, played = damaged_start("release", profile, 20, ["--clock", CLOCK])
        if outcome:
            return outcome
        answers, errors = played
        screen = answers[3]
        if not any("Data load error" in line and f"'{key}'" in line for line in errors):
            return "errs", "errors: " + "\n".join(errors)[-1500:]
        if screen["forms"][:1] != ["SystemSure"]:
            return "refuses", f"the error leaves {screen['forms']} open"
        if read_profile(profile) != before:
            return "refuses", "the profile was written"
        return "refuses", None
    finally:
        shutil.rmtree(profile, ignore_errors=True)


def damage(arguments):
    folder = tempfile.mkdtemp(prefix="damage-")
    pristine = os.path.join(folder, "pristine")
    make_venue(arguments.venue, pristine)
    stored = read_profile(pristine)
    cases = [(key, what, where, text) for key, value in sorted(stored.items())
             for what, where, text in damages(value if isinstance(value, str) else str(value))]
    cases += lost_entries(stored)
    log = foreign_log(folder)
    failed = 0
    outcomes = collections.Counter()
    with concurrent.futures.ThreadPoolExecutor(arguments.jobs) as pool:
        jobs = {pool.submit(damage_run, os.path.join(folder, str(index)), key, text, pristine): (key, what, where)
                for index, (key, what, where, text) in enumerate(cases)}
        jobs[pool.submit(foreign_log_run, os.path.join(folder, "log"), log, pristine)] = (
            "prefs.db-wal", "another game's", "whole")
        for job in concurrent.futures.as_completed(jobs):
            outcome, fault = job.result()
            key, what, where = jobs[job]
            outcomes[(what, "the whole text" if where == "whole" else "a part", outcome)] += 1
            if fault:
                failed += 1
                print(f"{key}, {what} {where}: {fault}", flush=True)
    shutil.rmtree(folder)
    print("damage | to | outcome | cases")
    for (what, where, outcome), count in sorted(outcomes.items()):
        print(f"{what} | {where} | {outcome} | {count}")
    print(f"{len(jobs) - failed} of {len(jobs)} damaged profiles held, over {len(stored)} keys and the log")
    return failed == 0


def table_damages(text):
    """Each way a shipped table can be damaged: what is done, and the damaged text. A cell is the first number
    after the id in the first row that has one."""
    lines = text.splitlines(keepends=True)
    yield "cut short", text[: len(text) // 2]
    yield "rows cut short", "".join(line for line in lines if line.startswith("#")) + "\t1\n"
    yield "empty", ""
    rows = [index for index, line in enumerate(lines) if not line.startswith("#") and line.strip()]
    for index in rows:
        cells = lines[index].rstrip("\r\n").split("\t")
        place = next((at for at in range(2, len(cells)) if re.fullmatch(r"-?[\d.e+]+", cells[at])), None)
        if place is None:
            continue

        def changed(cell, cells=cells, index=index, place=place):
            copy = list(lines)
            copy[index] = "\t".join(cells[:place] + [cell] + cells[place + 1:]) + "\n"
            return "".join(copy)

        yield "wrong type", changed("many")
        yield "negative", changed("-1")
        yield "most negative", changed("-1e308")
        yield "huge", changed("1e308")
        yield "beyond an int", changed("99999999999")
        break
    if rows:
        last = lines[rows[-1]].rstrip("\r\n").split("\t")
        if last[1].isdigit():
            more = ("\t".join(last[:1] + [str(int(last[1]) + step)] + last[2:]) + "\n" for step in range(1, HUGE_LIST))
            yield "many rows", text + ("" if text.endswith("\n") else "\n") + "".join(more)


def table_run(folder, table, text, pristine, preset):
    """Starts the game on shipped tables with one of them damaged: it plays on without an error, or names the
    table, and in both cases leaves the save as it was until play begins."""
    assets = os.path.join(folder, "Assets")
    profile = os.path.join(folder, "profile")
    shutil.copytree(os.path.join(ROOT, "Assets"), assets)
    shutil.copytree(pristine, profile)
    try:
        with open(os.path.join(assets, "GameMain", "DataTables", table + ".txt"), "w", encoding="utf-8") as file:
            file.write(text)
        before = read_profile(profile)
        outcome, played = damaged_start(preset, profile, 30, ["--clock", CLOCK, "--assets", assets])
        if outcome:
            return outcome
        answers, errors = played
        if not any(table in line for line in errors):
            return "errs", "errors that do not name the table: " + "\n".join(errors)[-1500:]
        if not answers[0]["playing"] and read_profile(profile) != before:
            return "refuses", "the profile was written"
        return ("refuses" if not answers[0]["playing"] else "plays on with an error"), None
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def tables(arguments):
    folder = tempfile.mkdtemp(prefix="tables-")
    pristine = os.path.join(folder, "pristine")
    make_venue(arguments.venue, pristine)
    shipped = os.path.join(ROOT, "Assets", "GameMain", "DataTables")
    cases = []
    for name in sorted(os.listdir(shipped)):
        with open(os.path.join(shipped, name), encoding="utf-8") as file:
            cases += [(name[: -len(".txt")], what, text) for what, text in table_damages(file.read())
                      if not arguments.only or what in arguments.only.split(",")]
    failed = 0
    outcomes = collections.Counter()
    with concurrent.futures.ThreadPoolExecutor(arguments.jobs) as pool:
        jobs = {pool.submit(table_run, os.path.join(folder, str(index)), table, text, pristine, arguments.preset):
                (table, what)
                for index, (table, what, text) in enumerate(cases)}
        for job in concurrent.futures.as_completed(jobs):
            outcome, fault = job.result()
            table, what = jobs[job]
            outcomes[(what, outcome)] += 1
            if fault:
                failed += 1
                print(f"{table}, {what}: {outcome}: {fault}", flush=True)
            elif outcome == "plays on with an error":
                print(f"{table}, {what}: plays on with an error", flush=True)
    shutil.rmtree(folder)
    print("damage | outcome | cases")
    for (what, outcome), count in sorted(outcomes.items()):
        print(f"{what} | {outcome} | {count}")
    print(f"{len(cases) - failed} of {len(cases)} damaged tables held")
    return failed == 0


def day(arguments):
    folder = tempfile.mkdtemp(prefix="day-")
    profile = os.path.join(folder, "full")
    make_venue("full", profile)
    commands = "".join("wait 3600\nstats\n" for _ in range(arguments.hours)) + "quit\n"
    started = time.monotonic()
    answers, log, code = run("release", profile, commands, ["--fps", str(arguments.fps), "--clock", CLOCK])
    print(f"{arguments.hours} game hours in {time.monotonic() - started:.0f} s, exit {code}")
    stats = [answer for answer in answers if "rssMb" in answer]
    for hour, row in enumerate(stats, 1):
        print(f"hour {hour:2}: people {row['people']:4} entities {row['entities']:5} rssMb {row['rssMb']:.1f} "
              f"errors {row['errors']}")
    return code == 0 and len(stats) == arguments.hours and stats[-1]["errors"] == 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    commands = parser.add_subparsers(dest="command", required=True)
    venue = commands.add_parser("venue")
    venue.add_argument("kind", choices=["new", "middle", "full"])
    venue.add_argument("profile")
    monkeys = commands.add_parser("monkey")
    monkeys.add_argument("--seeds", type=int, default=20)
    monkeys.add_argument("--minutes", type=int, default=30)
    monkeys.add_argument("--jobs", type=int, default=3)
    monkeys.add_argument("--preset", default="sanitize")
    killing = commands.add_parser("kills")
    killing.add_argument("--count", type=int, default=200)
    killing.add_argument("--seed", type=int, default=1)
    damaging = commands.add_parser("damage")
    damaging.add_argument("--venue", choices=["middle", "full"], default="middle")
    damaging.add_argument("--jobs", type=int, default=3)
    tabling = commands.add_parser("tables")
    tabling.add_argument("--venue", choices=["middle", "full"], default="middle")
    tabling.add_argument("--jobs", type=int, default=2)
    tabling.add_argument("--preset", default="release")
    tabling.add_argument("--only", help="the damages to do, such as negative,huge")
    days = commands.add_parser("day")
    days.add_argument("--hours", type=int, default=24)
    days.add_argument("--fps", type=int, default=10)
    arguments = parser.parse_args()
    if arguments.command == "venue":
        make_venue(arguments.kind, arguments.profile)
        return True
    return {"monkey": monkey, "kills": kills, "damage": damage, "tables": tables, "day": day}[arguments.command](arguments)


if __name__ == "__main__":
    sys.exit(0 if main() else 1)
