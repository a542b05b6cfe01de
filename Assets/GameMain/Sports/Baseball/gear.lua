-- Bats, gloves, balls and the pitching machine.

local balls = require "Kit.sports.balls"
local c = require "Kit.palette"
local s = require "Kit.shapes"

-- Larger than life, so that it can be followed from afar.
local gear = { BALL_RADIUS = 0.21, MUZZLE_HEIGHT = 1.1 }

function gear.ball(radius) return balls.seamed(radius, c.white, c.red) end

function gear.game_ball(grade)
  return balls.seamed(gear.BALL_RADIUS, c.white, grade == 1 and c.red or c.gold)
end

-- Its grip is at the origin, and it points along +z.
function gear.bat(color)
  return s.lathe { rot = { 90, 0, 0 }, sides = 5, smooth = true, bottom = true, color = color or c.lightWood,
    profile = { { 0.045, -0.14 }, { 0.045, 0.3 }, { 0.11, 0.7 }, { 0.11, 1.15 } } }
end

function gear.crossed_bats(scale, color)
  return s.mirror_x { pos = { -0.3 * scale, 0, 0 }, rot = { -50, 90, 0 }, scale = scale, gear.bat(color) }
end

local glove = s.sphere { radius = { 0.17, 0.19, 0.14 }, sides = 5, rings = 3, smooth = true, color = c.bark }

gear.kits = {
  batter = { hat = "helmet", gear = { heldR = gear.bat(c.darkWood) } },
  runner = { hat = "helmet" },
  fielder = { hat = "cap", gear = { heldL = glove } },
  catcher = { hat = "helmet", gear = { heldL = glove,
    chest = s.box { pos = { 0, -0.05, 0.19 }, size = { 0.4, 0.42, 0.08 }, color = c.orange } } },
}

-- Shoots along +z.
function gear.pitching_machine(color)
  local height = gear.MUZZLE_HEIGHT
  local wheel = s.cylinder { pos = { 0.36, height - 0.08, 0.15 }, radius = 0.3, height = 0.16, sides = 8,
    color = c.charcoal, top = c.silver }
  return { shadow = "hull",
    s.around(3, 0, s.tube { points = { { 0, 0, 0.65 }, { 0, height - 0.3, 0 } }, radius = 0.06, sides = 3,
      color = c.slate }, 60),
    s.box { pos = { 0, height - 0.35, -0.1 }, size = { 0.6, 0.6, 0.8 }, bevel = 0.08, color = color },
    s.tube { points = { { 0, height, 0.2 }, { 0, height, 0.8 } }, radius = 0.17, sides = 6, color = c.white },
    s.mirror_x(wheel),
    s.cylinder { pos = { 0, height + 0.25, -0.2 }, radius = 0.16, topRadius = 0.42, height = 0.4, sides = 6,
      color = c.yellow, top = c.charcoal },
    s.at({ 0, height + 0.7, -0.2 },
      s.around(3, 0.17, s.sphere { radius = 0.15, sides = 5, rings = 3, color = c.white })),
  }
end

return gear
