-- Clubs, balls and bags.

local c = require "Kit.palette"
local s = require "Kit.shapes"

local gear = {}

-- Its grip is at the origin, and it points along +z.
function gear.club()
  return { s.tube { points = { { 0, 0, -0.08 }, { 0, 0, 0.85 } }, radius = 0.035, sides = 3,
    color = c.white },
    s.box { pos = { 0, 0.06, 0.88 }, size = { 0.15, 0.26, 0.14 }, center = true, color = c.charcoal } }
end

function gear.ball(radius, sides)
  return s.sphere { radius = radius, sides = sides or 6, rings = (sides or 6) * 2 // 3, smooth = true,
    color = c.white }
end

function gear.bag(color)
  return { shadow = "hull", rot = { 0, 0, 10 },
    s.cylinder { radius = 0.2, topRadius = 0.25, height = 0.85, sides = 5, color = color, top = c.black },
    s.around(2, 0.1, { pos = { 0, 0.35, 0 }, rot = { -84, 0, 0 }, gear.club() }) }
end

function gear.basket(color)
  return { s.cylinder { radius = 0.2, topRadius = 0.3, height = 0.35, sides = 5, color = color },
    s.dome { pos = { 0, 0.35, 0 }, radius = { 0.26, 0.16, 0.26 }, sides = 5, rings = 1, color = c.white } }
end

return gear
