local c = require "Kit.palette"
local s = require "Kit.shapes"
local vehicles = require "Kit.vehicles"

return vehicles.car { color = c.cyan, roof = c.black, length = 4.3, hover = c.pink, cabin = { -0.2, 2, 0.4 },
  s.box { pos = { 0, 0.95, -1.9 }, size = { 1.2, 0.35, 0.3 }, taper = 1.5, color = c.pink, glow = true } }
