-- Baseball: home plate lies in the far corner, between the stands, and the field fans out towards the camera.

local c = require "Kit.palette"
local plan = require "Kit.plan"
local s = require "Kit.shapes"
local sports = require "Kit.sports"

-- `heading` is the yaw from home plate to the mound.
local field = { home = { -6.6, 0, -6.5 }, heading = 45, toMound = 6, basePath = 8, radius = 16.4 }

-- So far from home plate, and so many degrees towards first base from the line through the mound.
function field.spot(degrees, distance, height)
  local yaw = math.rad(field.heading + degrees)
  return { field.home[1] + distance * math.sin(yaw), height or 0, field.home[3] + distance * math.cos(yaw) }
end

field.bases = { field.spot(45, field.basePath), field.spot(0, field.basePath * math.sqrt(2)),
  field.spot(-45, field.basePath) }
field.mound = field.spot(0, field.toMound)

local WALL_PANELS = 10
field.wall = s.times(WALL_PANELS + 1, function(i)
  local x, _, z = table.unpack(field.spot(90 * (i - 1) / WALL_PANELS - 45, field.radius))
  return { x, z }
end)

local function uniform(top, trim, hat)
  return { top = top, trim = trim, hat = hat, bottom = c.white, socks = trim, shoes = c.charcoal }
end

return sports.declare {
  name = "Baseball", group = true, icon = "⚾", color = c.blue, field = field,
  doors = { enter = -8.2, exit = -11.2 },
  places = s.times(9, function(id) return { at = field.spot((id - 1) % 3 * 25 - 25, (id + 2) // 3 * 4) } end),
  walkable = { plan.area(-8.2, 10.4, -8.4, 10), plan.area(5.4, 10.4, -13.2, -7) },
  obstacles = { field.wall },
  water = { at = { 6.6, -12.7 }, facing = 0 },
  stands = {
    { at = { -0.2, -9.1 }, width = 9.6, rows = 2, spectators = 3 },
    { at = { -9.2, -0.1 }, facing = 90, width = 9.6, rows = 2, spectators = 3 },
  },
  countdown = { 2, 1.3, 9.4 },
  outfits = { baseball = { uniform(c.white, c.red, c.red), uniform(c.blue, c.white, c.navy) } },
}
