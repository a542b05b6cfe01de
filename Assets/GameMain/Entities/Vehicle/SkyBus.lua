local c = require "Kit.palette"
local vehicles = require "Kit.vehicles"

return vehicles.bus { color = c.pink, stripe = c.gold, decks = 2, hover = c.white, vehicles.wings(2.2) }
