-- How the facilities look on each rebirth level, in the order of the levels.
--
--   wall, base, floor    masonry, its plinth, and the paving round it
--   main, accent, trim   roofs and machines, what should catch the eye, and edges
--   crown                the top of a tower, from gatehouse.lua
--   plant                what grows beside an entrance
--   doors                the lockers' doors, bank by bank; `cabinet` is their body
--   glow                 the trim is lit
local c = require "Kit.palette"
local props = require "Kit.props"

return {
  { -- Village green.
    wall = c.cream, base = c.stone, floor = c.sand, main = c.red, accent = c.gold, trim = c.white,
    crown = "roof", plant = props.round_tree { fruit = c.red },
    cabinet = c.cream, doors = { c.blue, c.coral, c.teal, c.gold } },
  { -- Town park.
    wall = c.brick, base = c.kerb, floor = c.silver, main = c.darkLeaf, accent = c.gold, trim = c.cream,
    crown = "lantern", plant = props.round_tree { color = c.blossom },
    cabinet = c.white, doors = { c.green, c.orange, c.navy, c.red } },
  { -- Seaside.
    wall = c.white, base = c.sky, floor = c.lightWood, main = c.blue, accent = c.coral, trim = c.white,
    crown = "lighthouse", plant = { scale = 0.8, props.palm() },
    cabinet = c.white, doors = { c.cyan, c.coral, c.yellow, c.blue } },
  { -- Desert oasis.
    wall = c.sand, base = c.clay, floor = c.cream, main = c.teal, accent = c.orange, trim = c.gold,
    crown = "dome", plant = props.palm { color = c.darkLeaf },
    cabinet = c.sand, doors = { c.teal, c.clay, c.purple, c.maroon } },
  { -- Alpine resort.
    wall = c.wood, base = c.gray, floor = c.ice, main = c.maroon, accent = c.red, trim = c.snow,
    crown = "chalet", plant = { scale = 0.75, props.pine { snow = true } },
    cabinet = c.lightWood, doors = { c.red, c.darkLeaf, c.navy, c.maroon } },
  { -- Neon city.
    wall = c.charcoal, base = c.black, floor = c.slate, main = c.purple, accent = c.pink, trim = c.cyan,
    glow = true,
    crown = "mast", plant = props.round_tree { color = c.purple, fruit = c.cyan },
    cabinet = c.slate, doors = { c.pink, c.cyan, c.lime, c.purple } },
  { -- Sky island.
    wall = c.white, base = c.gold, floor = c.snow, main = c.tint(c.purple, 0.2), accent = c.pink,
    trim = c.yellow,
    crown = "spire", plant = props.round_tree { color = c.blossom, fruit = c.gold },
    cabinet = c.white, doors = { c.gold, c.sky, c.pink, c.purple } },
}
