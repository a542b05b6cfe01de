local c = require "Kit.palette"
local s = require "Kit.shapes"
local vehicles = require "Kit.vehicles"

return vehicles.bus { color = c.purple, stripe = c.cyan, roof = c.charcoal, decks = 2, hover = c.pink,
  s.frame { pos = { 0, 0.02, 0 }, size = { 1.4, 7.2 }, width = 0.15, color = c.cyan, glow = true } }
