-- Rackets and balls.

local balls = require "Kit.sports.balls"
local c = require "Kit.palette"
local people = require "Kit.people"
local s = require "Kit.shapes"

-- Larger than life, so that it can be followed from afar.
local gear = { BALL_RADIUS = 0.2, FELT = c.mix(c.yellow, c.lime, 0.4) }

function gear.ball(radius) return balls.seamed(radius, gear.FELT, c.white) end

function gear.game_ball(grade)
  return balls.seamed(gear.BALL_RADIUS, grade == 1 and gear.FELT or c.yellow, c.white)
end

-- Its grip is at the origin, it points along +z and its strings face along x. Without a colour it takes the
-- outfit's.
function gear.racket(color)
  local sides, middle = color and 10 or 6, 0.6
  local strings = s.times(sides, function(i)
    local angle = 2 * math.pi * i / sides
    return { 0.24 * math.sin(angle), 0, 0.24 * math.cos(angle) }
  end)
  local frame = { color = color, slot = not color and people.slot.gear or nil,
    s.tube { points = { { 0, 0, -0.08 }, { 0, 0, middle - 0.3 } }, radius = 0.04, sides = 3 } }
  local function head(shape)
    return { pos = { 0, 0, middle }, rot = { 0, 0, 90 }, scale = { 1, 1, 1.25 }, shape }
  end
  table.insert(frame, head(s.torus { radius = 0.25, tubeRadius = 0.04, sides = sides, tubeSides = 3 }))
  return { bottom = true, frame, head(s.sheet { points = strings, color = c.white }) }
end

gear.kit = { skirt = true, gear = { heldR = gear.racket() } }

return gear
