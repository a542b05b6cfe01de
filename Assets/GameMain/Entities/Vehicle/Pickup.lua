local c = require "Kit.palette"
local s = require "Kit.shapes"
local vehicles = require "Kit.vehicles"

return vehicles.car { color = c.teal, length = 4.2, cabin = { 0.5, 1.6, 0.65 },
  s.at({ 0, 0.95, -1.15 }, vehicles.luggage { c.gold, c.yellow }, 0, 0.85) }
