local c = require "Kit.palette"
local s = require "Kit.shapes"
local vehicles = require "Kit.vehicles"

return vehicles.car { color = c.red, roof = c.snow, length = 4, cabin = { -0.5, 2.8, 0.62 },
  s.at({ 0, 1.72, -0.4 }, vehicles.boards(0.22, { c.blue, c.blue, c.gold, c.gold })) }
