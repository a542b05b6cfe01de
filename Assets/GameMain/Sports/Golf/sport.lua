-- Golf: eight tees behind the fence, each of which plays to one of three greens.

local c = require "Kit.palette"
local plan = require "Kit.plan"
local sports = require "Kit.sports"

local TEE_LINE, TEE_PITCH = 8.6, 2.6

local course = {
  greens = { { -6.4, -6.6 }, { -2.6, 0.9 }, { -6.6, 8 } },
  matHeight = 0.08,
  -- Where the ball lies, in the golfer's space: the green is along +z, and the golfer faces +x.
  ball = { 0.95, 0.26, 0 },
}

-- The tees fill from the middle: { which from -z, its green }.
local TEES = { { 5, 2 }, { 4, 2 }, { 6, 3 }, { 3, 1 }, { 7, 3 }, { 2, 1 }, { 8, 3 }, { 1, 1 } }

local places = {}
for id, tee in ipairs(TEES) do
  places[id] = { at = { TEE_LINE, course.matHeight, (tee[1] - 4.5) * TEE_PITCH }, facing = -90,
    green = course.greens[tee[2]] }
end

local function outfit(top, trim, bottom)
  return { top = top, trim = trim, hat = c.white, bottom = bottom, socks = trim, gloves = c.white }
end

return sports.declare {
  name = "Golf", icon = "⛳", color = c.green, course = course,
  doors = { enter = 0, exit = -5.2 },
  places = places,
  -- Only the path behind the tees, out of reach of the clubs.
  walkable = { plan.area(TEE_LINE + 0.8, 12.4, -12.4, 10.4) },
  water = { at = { 10.8, -12.1 }, facing = 0 },
  stands = { { at = { 2.6, -11.3 }, width = 8.2, rows = 2, spectators = 4 } },
  outfits = {
    golf = { outfit(c.pink, c.navy, c.white), outfit(c.yellow, c.red, c.navy),
      outfit(c.blue, c.white, c.sand),
      outfit(c.red, c.yellow, c.charcoal) },
  },
}
