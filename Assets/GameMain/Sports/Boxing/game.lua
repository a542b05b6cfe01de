-- The bouts, and the round at the sandbag for whoever has no partner.

local c = require "Kit.palette"
local duels = require "Kit.sports.duels"
local people = require "Kit.people"
local poses = require "Kit.poses"
local s = require "Kit.shapes"
local sport = require "GameMain.Sports.Boxing.sport"

local with = poses.with

local glove = s.sphere { pos = { 0, -0.28, 0.01 }, radius = { 0.16, 0.18, 0.17 }, sides = 5, rings = 3, smooth = true,
  color = c.white, slot = people.slot.gear }

local guard = with { chest = { 10, 16 }, head = { 0, -14 }, reachL = { -0.12, 1.26, 0.42 }, reachR = { 0.17, 1.22, 0.26 },
  legL = { 24, 8, 30 }, legR = { -14, 10, 26 } }
local bounce = with(guard, { legL = { 18, 8, 16 }, legR = { -18, 10, 12 }, lift = 0.05 })
local jab = with(guard, { chest = { 18, 40 }, head = { -8, -36 }, reachL = { 0, 1.3, 0.9 }, shift = { 0, 0.14 } })
local cross = with(guard, { chest = { 22, -42 }, head = { -12, 38 }, reachR = { 0, 1.3, 0.9 }, reachL = { -0.2, 1.2, 0.2 },
  shift = { 0, 0.18 } })
local uppercut = with(guard, { chest = { -6, -36 }, head = { -14, 30 }, reachR = { 0.05, 1.62, 0.55 }, lift = 0.12,
  shift = { 0, 0.22 } })
local block = with(guard, { chest = { 16 }, head = { 14 }, reachL = { -0.1, 1.42, 0.34 }, reachR = { 0.1, 1.42, 0.34 } })
local duck = with(guard, { body = { 14 }, chest = { 30, 10, 12 }, legs = { 62, 14, 92 }, reachL = { -0.12, 0.85, 0.5 },
  reachR = { 0.17, 0.85, 0.42 } })
local reel = with(guard, { chest = { -24 }, head = { -30 }, arms = { 50, 45, 50 }, shift = { 0, -0.16 } })
local floored = with { body = { -72 }, chest = { 14 }, head = { 16 }, arms = { 10, 70, 20 }, legs = { 26, 14, 24 },
  height = 0.2, shift = { 0, -0.5 } }

local WIND_UP, RECOVER, SKIP = 0.16, 0.22, 0.2

-- Skips on the spot, and is in the pose at `time`.
local function move(boxer, time, pose)
  boxer:loop(time - WIND_UP, { guard, bounce }, SKIP):pose(time, pose, "outQuad"):pose(time + RECOVER, guard)
end

local function exchange(time, attacker, punch, defender, answer)
  move(attacker, time, punch)
  move(defender, time + 0.04, answer)
end

local function drive_back(start, time, attacker, defender, metres)
  duels.step(attacker, start, time, metres)
  duels.step(defender, start, time, -metres)
end

local LENGTH = 6

local function on_points(a, b)
  exchange(0.6, a, jab, b, block)
  exchange(1.2, a, jab, b, block)
  exchange(1.8, a, cross, b, duck)
  drive_back(0.3, 2, a, b, 0.9)
  exchange(2.9, b, jab, a, reel)
  exchange(3.5, b, cross, a, block)
  drive_back(2.6, 3.8, b, a, 1.5)
  exchange(4.7, a, uppercut, b, reel)
  drive_back(4.3, 5.6, a, b, 0.6)
  for _, boxer in ipairs { a, b } do boxer:loop(LENGTH - 0.1, { bounce, guard }, SKIP) end
end

local function knockdown(a, b)
  exchange(0.6, b, cross, a, duck)
  exchange(1.3, a, jab, b, block)
  exchange(1.9, a, cross, b, reel)
  move(a, 2.7, uppercut)
  b:wait(2.6):pose(2.8, reel):pose(3.15, floored, "inQuad"):wait(4.4):pose(5, poses.crouch):pose(5.5, guard)
  a:loop(5.2, { poses.hooray, with(poses.hooray, { lift = 0.25 }) }, 0.28):pose(5.6, guard)
end

local game = { length = LENGTH, gap = 1.5, bagHits = { 0.7, 1.3, 1.9, 3.1, 3.7, 4.9 } }

local function at_the_bag(boxer)
  for number, time in ipairs(game.bagHits) do move(boxer, time, s.cycle({ jab, jab, cross, jab, cross, uppercut }, number)) end
  boxer:loop(LENGTH - 0.1, { bounce, guard }, SKIP)
end

game.show = duels.shows(sport, { length = LENGTH, gap = game.gap, stance = guard, outfits = "boxing",
  kit = { gear = { forearmL = glove, forearmR = glove } }, bouts = { on_points, knockdown }, solo = at_the_bag })

return game
