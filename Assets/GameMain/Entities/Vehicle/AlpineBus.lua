local c = require "Kit.palette"
local vehicles = require "Kit.vehicles"

return vehicles.bus { color = c.navy, stripe = c.red, vehicles.boards(0.25, c.festive) }
