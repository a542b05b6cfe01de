local c = require "Kit.palette"
local s = require "Kit.shapes"
local vehicles = require "Kit.vehicles"

return vehicles.car { color = c.orange, length = 4.2, wheel = 0.52, cabin = { 0.5, 1.7, 0.8 },
  s.box { pos = { 0, 0.05, 2.55 }, rot = { -15, 15, 0 }, size = { 2, 0.9, 0.15 }, color = c.yellow },
  s.dome { pos = { 0, 1.1, -1.2 }, radius = { 0.75, 0.6, 0.8 }, color = c.snow } }
