local c = require "Kit.palette"
local s = require "Kit.shapes"
local vehicles = require "Kit.vehicles"

return vehicles.car { color = c.orange, roof = c.cream, wheel = 0.52, cabin = { -0.45, 2.6, 0.7 },
  s.at({ 0, 1.95, -0.45 }, vehicles.luggage { c.darkLeaf, c.darkWood }) }
