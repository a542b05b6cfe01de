local c = require "Kit.palette"
local s = require "Kit.shapes"
local vehicles = require "Kit.vehicles"

return vehicles.car { color = c.yellow, hover = c.cyan, cabin = { -0.1, 0, 0 },
  s.dome { pos = { 0, 0.95, -0.1 }, radius = { 0.8, 0.75, 1.3 }, color = c.purple, fade = c.cyan,
    glow = true } }
