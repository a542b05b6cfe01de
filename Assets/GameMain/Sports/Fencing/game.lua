-- The bouts, and the drill at the dummy for whoever has no partner.

local c = require "Kit.palette"
local duels = require "Kit.sports.duels"
local poses = require "Kit.poses"
local s = require "Kit.shapes"
local sport = require "GameMain.Sports.Fencing.sport"

local with = poses.with

local foil = { color = c.steel,
  s.tube { points = { { 0, 0, 0 }, { 0, 0, 1.15 } }, radius = 0.035, endRadius = 0.018, sides = 3 },
  s.cone { pos = { 0, 0, 0.08 }, rot = { 90, 0, 0 }, radius = 0.15, height = 0.1, sides = 5, color = c.gold, bottom = true } }
local mask = s.sphere { pos = { 0, 0.2, 0.13 }, radius = { 0.27, 0.27, 0.2 }, sides = 6, rings = 3, smooth = true,
  color = c.charcoal }

local en_garde = with { chest = { 2, -50 }, head = { 0, 48 }, reachR = { 0.12, 0.98, 0.52 }, aimR = { -0.05, 0.3, 1 },
  armL = { 10, 95, 85 }, legR = { 40, 4, 48 }, legL = { -14, 14, 42 } }
local step = with(en_garde, { legR = { 44, 4, 22 }, legL = { -24, 12, 24 } })
local lunge = with(en_garde, { chest = { 16, -60 }, head = { -10, 58 }, reachR = { 0.05, 1, 1.3 }, aimR = { 0, 0.06, 1 },
  armL = { 0, 70, 5 }, legR = { 84, 2, 78 }, legL = { -56, 8, 4 }, shift = { 0, 0.5 } })
local parry = with(en_garde, { chest = { -8, -40 }, reachR = { -0.1, 1.05, 0.42 }, aimR = { -0.35, 0.9, 0.5 } })
local beat = with(en_garde, { reachR = { 0.2, 1.15, 0.7 }, aimR = { 0.2, 0.5, 1 }, shift = { 0, 0.15 } })
local touched = with(en_garde, { chest = { -22, -20 }, head = { -16, 10 }, arms = { 20, 60, 20 }, aimR = { 0.6, -0.4, 0.6 } })
local salute = with(poses.stand, { reachR = { 0.06, 1.25, 0.34 }, aimR = { 0, 1, 0.1 } })
local triumph = with(poses.hooray, { aimR = { 0.2, 1, 0 } })

local LENGTH, FOOTWORK = 8, 0.2

local function move(fencer, time, pose)
  fencer:loop(time - 0.2, { en_garde, step }, FOOTWORK):pose(time, pose, "outQuad"):wait(time + 0.12)
  fencer:pose(time + 0.4, en_garde)
end

local function phrase(time, attacker, action, defender, answer)
  move(attacker, time, action)
  move(defender, time + 0.03, answer)
end

-- The one advances so far while the other gives so much ground.
local function press(start, time, attacker, advance, defender, retreat)
  duels.step(attacker, start, time, advance)
  duels.step(defender, start, time, -retreat)
end

local function to_and_fro(a, b)
  press(0.1, 1.1, a, 2.4, b, 1.5)
  phrase(1.2, a, beat, b, beat)
  phrase(2, a, lunge, b, parry)
  press(2.4, 4, b, 3.6, a, 3.6)
  phrase(3.1, b, beat, a, parry)
  phrase(4.2, b, lunge, a, parry)
  press(4.6, 5.6, a, 1.4, b, 1.1)
  phrase(5.7, a, lunge, b, touched)
  press(6.3, 7.3, b, -1, a, 0.2)
  a:pose(6.5, triumph):wait(7.2):pose(7.7, en_garde)
  b:loop(7.6, { step, en_garde }, FOOTWORK)
end

local function quick_touch(a, b)
  for _, fencer in ipairs { a, b } do fencer:pose(0.4, salute):wait(0.9):pose(1.3, en_garde) end
  press(1.4, 2.2, a, 0.5, b, -0.4)
  phrase(2.3, a, beat, b, beat)
  phrase(3.1, b, lunge, a, parry)
  press(3.5, 4.9, a, 3, b, 2.7)
  phrase(4.1, a, beat, b, parry)
  phrase(5, a, lunge, b, touched)
  press(5.7, 7.6, b, 2.3, a, 3.5)
  for _, fencer in ipairs { a, b } do fencer:loop(7.7, { step, en_garde }, FOOTWORK) end
end

local function drill(fencer)
  for _, time in ipairs { 0, LENGTH / 2 } do
    duels.step(fencer, time + 0.1, time + 0.9, 1.2)
    move(fencer, time + 1.1, beat)
    move(fencer, time + 2, lunge)
    duels.step(fencer, time + 2.7, time + 3.7, -1.2)
    fencer:loop(time + 3.8, { step, en_garde }, FOOTWORK)
  end
end

return duels.shows(sport, { length = LENGTH, gap = sport.gap, stance = en_garde, outfits = "fencing",
  kit = { hat = "helmet", gear = { heldR = foil, head = mask } }, bouts = { to_and_fro, quick_touch }, solo = drill })
