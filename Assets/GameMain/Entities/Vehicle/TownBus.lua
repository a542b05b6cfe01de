local c = require "Kit.palette"
local vehicles = require "Kit.vehicles"

return vehicles.bus { color = c.red, stripe = c.cream, decks = 2, vehicles.luggage { c.silver } }
