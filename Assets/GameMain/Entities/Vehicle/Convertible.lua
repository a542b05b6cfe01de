local c = require "Kit.palette"
local vehicles = require "Kit.vehicles"

return vehicles.car { color = c.coral, length = 4, cabin = { -0.1, 0, 0 } }
