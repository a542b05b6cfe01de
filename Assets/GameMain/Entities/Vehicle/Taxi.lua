local c = require "Kit.palette"
local s = require "Kit.shapes"
local vehicles = require "Kit.vehicles"

return vehicles.car { color = c.gold, length = 4,
  s.box { pos = { 0, 1.68, -0.25 }, size = { 0.7, 0.25, 0.3 }, color = c.white, glow = true } }
