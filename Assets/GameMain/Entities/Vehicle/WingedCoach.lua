local c = require "Kit.palette"
local s = require "Kit.shapes"
local vehicles = require "Kit.vehicles"

return vehicles.car { color = c.gold, roof = c.purple, hover = c.white, cabin = { -0.2, 2.4, 0.9 },
  s.at({ 0, 1.9, -0.2 }, vehicles.wings(1)) }
