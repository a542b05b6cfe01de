local c = require "Kit.palette"
local vehicles = require "Kit.vehicles"

return vehicles.bus { color = c.gold, stripe = c.red, vehicles.luggage { c.red, c.blue, c.darkWood, c.teal } }
