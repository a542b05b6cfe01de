local c = require "Kit.palette"
local s = require "Kit.shapes"
local vehicles = require "Kit.vehicles"

return vehicles.car { color = c.sky, hover = c.white, cabin = { -0.1, 0, 0 },
  s.at({ 0, 0.95, -1.2 }, vehicles.wings(1.1)) }
