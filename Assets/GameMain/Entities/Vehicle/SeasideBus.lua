local c = require "Kit.palette"
local vehicles = require "Kit.vehicles"

return vehicles.bus { color = c.cyan, vehicles.boards(0.55, { c.coral, c.yellow, c.pink }) }
