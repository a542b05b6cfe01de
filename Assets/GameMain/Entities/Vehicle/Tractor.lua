local c = require "Kit.palette"
local s = require "Kit.shapes"
local vehicles = require "Kit.vehicles"

return vehicles.custom(3.2, {
  vehicles.axle(-0.7, 0.75, 1.5), vehicles.axle(1.1, 0.42, 1.2),
  s.box { pos = { 0, 0.5, 0.3 }, size = { 1, 0.8, 2.6 }, bevel = 0.15, color = c.green },
  s.box { pos = { 0, 1.3, -0.55 }, size = { 1.1, 0.9, 1.1 }, color = c.window },
  s.box { pos = { 0, 2.2, -0.55 }, size = { 1.4, 0.15, 1.4 }, bevel = 0.06, color = c.yellow },
  s.cylinder { pos = { 0.25, 1.3, 1 }, radius = 0.08, height = 0.8, sides = 5, color = c.charcoal },
})
