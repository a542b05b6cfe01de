local c = require "Kit.palette"
local vehicles = require "Kit.vehicles"

return vehicles.car { color = c.blue, length = 4.1 }
