"""The numbers that shape the economy. docs/content.md says what to run after a change."""

from collections import namedtuple

# `rebirth` is the rebirth level that opens the sport; `output` is gold per customer at level 1.
# The output decides how long the sport takes to earn the next sport or rebirth. Swimming is the one new sport
# that the venue rebuilt after a rebirth nears within minutes, so it costs more than the timed match pays then.
Sport = namedtuple("Sport", "name group places rebirth build_price level_price output")
SPORTS = [
    Sport("Arrow",      False, 9,  1, 0,     300.0, 260.0),
    Sport("Basketball", True,  10, 1, 1.3e6, 1e4,   1.3e4),
    Sport("Baseball",   True,  9,  1, 1e9,   4e6,   5.4e6),
    Sport("Swimming",   False, 8,  2, 3e14,  7e11,  5.9e10),
    Sport("Boxing",     True,  8,  2, 7e16,  7e14,  1.2e14),
    Sport("Football",   True,  10, 3, 6e21,  6e19,  1.6e18),
    Sport("Tennis",     True,  8,  4, 2e27,  2e25,  8.3e22),
    Sport("Golf",       False, 8,  5, 5e32,  5e30,  3e27),
    Sport("Skate",      False, 8,  6, 1e38,  1e36,  8.7e31),
    Sport("Fencing",    True,  8,  7, 7e43,  3e41,  5e36),
]

# The price of reaching the level, its profit factor, and the level limit of every sport.
# Each factor is five times the one before, but the sixth is less: a player who starts in the morning and plays
# on meets the first midnight in the sixth venue, and the new day's grants, spins and first investors would make
# that venue shorter than the fifth. The seventh rebirth costs a little less, for the sixth venue, bought out, saves
# for it on that smaller factor. With the small stages of a later venue (below) its levels are worth buying nearly
# to its end, which leaves room for rebirths into levels 4 to 7 dear enough that a timed match there pays less.
Rebirth = namedtuple("Rebirth", "price multiple level_limit")
REBIRTHS = [
    Rebirth(0,    1,     300),
    Rebirth(7e12, 5,     350),
    Rebirth(7e20, 25,    400),
    Rebirth(3.5e26, 120,   450),
    Rebirth(1.15e32, 600,   500),
    Rebirth(4e37, 2500,  550),
    Rebirth(5.2e42, 15000, 600),
]

# Sport levels.
LEVEL_PRICE_GROWTH = 1.07
LEVEL_OUTPUT_STEP = 0.1  # of the output at level 1
# The level that starts a stage, and what reaching it multiplies the output by. The looks of the stages are
# in the <Sport>Stage tables, row by row.
STAGES = {
    1: 1, 10: 2, 25: 2, 50: 2, 75: 2, 100: 3, 125: 2, 150: 2, 175: 2, 200: 3, 225: 2, 250: 2, 275: 2,
    300: 3,
}
# Past the first venue's limit, each 50 levels multiply the output by 4 or 5, in five stages of 10 levels. Were
# that one stage at the next limit, a timed match whose minutes hold a venue's last levels would grow the profit
# fivefold, take the first rank and pay more than the rebirth that comes next.
LATER_STAGE_FACTORS = [4, 5, 4, 5, 4, 5]  # of levels 301 to 350, 351 to 400, ...
LATER_STAGE_STEPS = 5
for _venue, _factor in enumerate(LATER_STAGE_FACTORS):
    for _step in range(1, LATER_STAGE_STEPS + 1):
        STAGES[300 + 50 * _venue + 50 // LATER_STAGE_STEPS * _step] = _factor ** (1 / LATER_STAGE_STEPS)

# Places and time levels are priced as a number of sport levels, at the level where they are meant to come.
PLACE_LEVELS = [1, 5, 10, 20, 30, 45, 60, 80, 100]  # that the second, third, ... place needs
PLACE_PRICE_IN_LEVELS = 6
TIME_LEVELS = [5, 20, 40, 60, 80, 105, 130, 160, 190]
TIME_PRICE_IN_LEVELS = 4
# Seconds at the first and at the last time level.
SINGLE_GAME_SECONDS = (12, 6)
GROUP_GAME_SECONDS = (16, 9)
GROUP_INTERVAL_SECONDS = (6, 3)

# Profit coaches.
COACH_LEVELS = 10
COACH_PERCENT_STEP = 20
COACH_DIAMONDS_STEP = 10  # times the next coach level
COACH_DIAMONDS_PER_SPORT = 5  # added for each sport that comes earlier

# Gates: the built sports that one needs, its price, and the price of its second level.
Gate = namedtuple("Gate", "sports price level_price")
GATES = [
    Gate(1, 0,    2e3),
    Gate(1, 2e5,  1e5),
    Gate(2, 3e9,  1e9),
    Gate(4, 1e14, 4e13),
    Gate(5, 1e19, 4e18),
    Gate(7, 1e26, 4e25),
]
GATE_LEVELS = 25
GATE_PRICE_GROWTH = 3
# Customers per minute, at the first and at the last level. A new gate serves fewer than the first marketing
# levels bring, so each venue begins with a full line and angry faces at its one gate until it buys more.
GATE_RATE = (10, 26)
# Short at first, so that the line fills; the main screen's gate tip needs a full line to stay at 4 or more.
GATE_QUEUE = (5, 8)

# Lockers.
LOCKER_LEVELS = 58
LOCKER_COUNT = (12, 180)
LOCKER_PRICE = 2e4  # dear enough that the first venue sees its locker line fill up
LOCKER_PRICE_GROWTH = 2.3
LOCKER_ROOM_CAPACITY = [36, 90, 180]  # lockers that each grade of the building holds

# Marketing.
# Customers per minute at these levels, and on straight lines between. A sport serves 20 to 30, so the first
# venues have none to spare. Each guest plays every sport, so the more sports, the longer a guest keeps a
# locker: the last venue's 180 lockers hold about 25 a minute, and more would only queue and turn away angry.
MARKETING_RATES = {1: 12, 6: 16, 20: 23, 40: 25, 90: 27}
MARKETING_PRICE = 2.5e3
MARKETING_PRICE_GROWTH = 3

# Main-task gold, in the first venue; later tasks pay diamonds. The tasks there stand on the main road that
# tools/tables/main_road.py measures, at least so many seconds apart with videos declined and with videos taken.
# A task's gold is between the fewest and the most minutes of the income where it is reached, in both ways of
# playing, or it is left out; and at most a share of the price of its goal, which it never buys alone.
TASK_SPACING = (120, 60)
TASK_MINUTES = (1, 3)
TASK_REWARD_GOAL_SHARE = 0.5
