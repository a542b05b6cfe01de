local c = require "Kit.palette"
local vehicles = require "Kit.vehicles"

return vehicles.car { color = c.red, roof = c.white, length = 3.3, cabin = { -0.3, 2.2, 0.62 } }
