-- Football: a pitch that lies along z, with the main stand on the far touchline and another behind the far
-- goal.

local c = require "Kit.palette"
local plan = require "Kit.plan"
local s = require "Kit.shapes"
local sports = require "Kit.sports"

local pitch = plan.area(-6.5, 8.5, -8.6, 11.4)
pitch.goal = { width = 5, height = 2.3, depth = 1.4 }

local function strip(top, trim, bottom)
  return { top = top, trim = trim, bottom = bottom, socks = top, shoes = c.charcoal }
end

local function keeper(top)
  return { top = top, sleeves = "long", trim = c.black, bottom = c.black, socks = top, gloves = c.white,
    shoes = c.charcoal }
end

return sports.declare {
  name = "Football", group = true, icon = "⚽", color = c.green, pitch = pitch,
  doors = { enter = -1.6, exit = -4.8 },
  places = s.times(10, function(id)
    return { at = { pitch.x + ((id + 1) // 2 - 3) * 2.6, pitch.z + (id % 2 * 2 - 1) * 3.5 } }
  end),
  walkable = { plan.area(pitch.x0, pitch.x1, pitch.z0, pitch.z1), plan.area(pitch.x1 - 1, 12.4, -8.4, 0) },
  water = { at = { 10.6, -8 }, facing = 0 },
  stands = {
    { at = { -8.3, pitch.z }, facing = 90, width = 16.4, rows = 2, spectators = 4 },
    { at = { pitch.x, -10.9 }, width = 11, rows = 2, spectators = 2 },
  },
  countdown = { 5, 1.6, 14 },
  outfits = {
    football = { strip(c.red, c.white, c.white), strip(c.blue, c.white, c.navy) },
    footballShoumen = { keeper(c.yellow), keeper(c.orange) },
  },
}
