local c = require "Kit.palette"
local vehicles = require "Kit.vehicles"

return vehicles.bus { color = c.teal, stripe = c.gold, roof = c.cream,
  vehicles.luggage { c.maroon, c.clay, c.purple, c.gold, c.clay, c.maroon } }
