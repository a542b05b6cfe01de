local c = require "Kit.palette"
local s = require "Kit.shapes"
local vehicles = require "Kit.vehicles"

return vehicles.car { color = c.lime, roof = c.white, length = 4, cabin = { -0.1, 3.6, 0.85 },
  s.at({ 0, 1.95, 0 }, vehicles.boards(0.55, { c.orange, c.blue })) }
