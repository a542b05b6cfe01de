local c = require "Kit.palette"
local vehicles = require "Kit.vehicles"

return vehicles.car { color = c.white, roof = c.gold, length = 6.2, cabin = { -0.3, 4, 0.55 } }
