local c = require "Kit.palette"
local s = require "Kit.shapes"
local vehicles = require "Kit.vehicles"

return vehicles.car { color = c.pink, roof = c.cream, length = 4.2, cabin = { -0.35, 3.3, 1 },
  s.cylinder { pos = { 0, 2.05, 0 }, radius = 0.1, topRadius = 0.38, height = 0.75, color = c.wood },
  s.sphere { pos = { 0, 2.95, 0 }, radius = 0.44, color = c.blossom } }
