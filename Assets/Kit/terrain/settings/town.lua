-- A town park in blossom: brick walks and iron railings, a clock tower, a roundabout, and terraces all round.
local c = require "Kit.palette"
local motion = require "Kit.terrain.motion"
local plan = require "Kit.plan"
local props = require "Kit.props"
local s = require "Kit.shapes"
local scenery = require "Kit.terrain.scenery"

local PLUM = c.mix(c.blossom, c.pink)

local function clock_tower()
  local face = { s.cylinder { pos = { 0, 9.3, 0 }, rot = { 90, 0, 0 }, radius = 1.15, height = 0.15,
    sides = 14,
      color = c.white },
    s.box { pos = { 0, 9.25, 0.18 }, size = { 0.14, 0.9, 0.05 }, color = c.navy },
    s.box { pos = { 0.28, 9.25, 0.18 }, size = { 0.65, 0.14, 0.05 }, color = c.navy },
    s.at({ 0, 4.4, -0.2 }, props.window { size = { 0.9, 1.9 } }) }
  return { shadow = "hull",
    s.box { size = { 3.8, 2.6, 3.8 }, bevel = 0.15, color = c.kerb },
    s.box { size = { 3, 8, 3 }, color = c.brick },
    s.box { pos = { 0, 7.7, 0 }, size = { 3.4, 3.2, 3.4 }, bevel = 0.15, color = c.cream },
    s.box { pos = { 0, 10.9, 0 }, size = { 4, 3.6, 4 }, taper = 0.04, color = c.teal, fade = c.tint(c.teal) },
    s.sphere { pos = { 0, 14.6, 0 }, radius = 0.35, color = c.gold },
    s.around(4, 1.7, face), s.at({ 0, 1.9 }, props.door { color = c.darkLeaf }) }
end

local roundabout = { shadow = "hull",
  s.cylinder { radius = 3.6, height = 0.4, sides = 16, color = c.gold, top = c.cream },
  s.cylinder { radius = 0.7, height = 3.4, sides = 8, color = c.sky, stripe = c.white },
  s.lathe { profile = { { 3.7, 3.1 }, { 3.7, 3.6 }, { 1.4, 4.5 }, { 0, 5.8 } }, sides = 16, color = c.red,
    stripe = c.white },
  s.around(8, 3.1, function(i)
    local y = 0.9 + i % 2 * 0.4
    return { color = s.cycle(c.festive, i), s.cylinder { radius = 0.05, height = 3.2, sides = 4,
      color = c.gold },
      s.box { pos = { 0, y, 0 }, size = { 1.2, 0.5, 0.4 }, bevel = 0.12 },
      s.box { pos = { 0.55, y + 0.3, 0 }, rot = { 0, 0, -25 }, size = { 0.36, 0.7, 0.3 }, taper = 1.2 } }
  end),
}

local glasshouse = { shadow = "hull",
  s.box { size = { 15, 0.6, 7 }, color = c.kerb },
  s.box { size = { 14, 2.8, 6 }, color = c.window },
  s.row(8, { -7, 0 }, { 7, 0 }, s.box { size = { 0.2, 2.8, 6.2 }, color = c.white }),
  s.at({ 0, 2.8, 0 }, props.roof { size = { 14, 6 }, style = "arched", color = c.window, wall = c.white }),
  s.cylinder { radius = 3.8, height = 4.4, sides = 16, color = c.window, stripe = c.white },
  s.dome { pos = { 0, 4.4, 0 }, radius = 3.9, sides = 16, rings = 4, color = c.cyan, stripe = c.white },
}

local function topiary(color)
  return { shadow = "hull", s.box { size = { 0.9, 0.55, 0.9 }, taper = 1.15, color = c.kerb,
    top = c.darkWood },
    s.cone { pos = { 0, 0.55, 0 }, radius = 0.6, height = 1.8, sides = 7, color = c.darkLeaf, fade = color } }
end

local function parterre(color)
  return { s.patch { pos = { 0, 0.04, 0 }, size = { 17, 17 }, corner = 2, color = c.paving },
    s.at({ 0, 0 }, props.fountain(), 0, 1.2),
    s.grid(2, 2, { 9, 9 }, function(column, row)
      return { s.box { size = { 5.6, 0.6, 5.6 }, bevel = 0.2, color = c.darkLeaf, fade = c.leaf },
        s.box { size = { 4.2, 0.72, 4.2 }, bevel = 0.2, color = column == row and color or c.yellow,
          shadow = false },
        s.at({ 0, 0.4, 0 }, topiary(c.leaf)) }
    end) }
end

local cart = { scenery.stall(c.pink, { c.cream, c.pink, c.darkWood }), s.at({ 1.5, 0.7 }, props.balloons()) }

local function landmarks(site)
  local lots = plan.sports
  site:put(clock_tower(), -58, 27, { yaw = 90, room = 3.5 })
  site:put(motion.spin(roundabout, { 0, -360, 0 }, 12, 6), -5, 56, { room = 5 })
  site:put(parterre(c.pink), -3, 71, { room = 8, scale = 0.9 })
  site:put(parterre(c.red), lots.Fencing.x, lots.Fencing.z, { room = 9 })
  site:put(parterre(c.purple), lots.Skate.x, lots.Skate.z, { room = 9 })
  site:put(glasshouse, lots.Golf.x, lots.Golf.z, { yaw = 90, room = 8 })
  site:put(scenery.pond(12, { bank = c.kerb }), lots.Football.x + 2, lots.Football.z + 2, { room = 11 })
  site:put(scenery.circling(scenery.boat(c.red), 6, 36), lots.Football.x + 2, lots.Football.z + 2, { y = 0 })
  site:put(scenery.flying_balloon(c.blue, c.gold, 10), -34, -41, { y = 7 })
end

local WALLS = { c.brick, c.cream, c.tint(c.sky), c.tint(c.coral), c.tint(c.gold, 0.45), c.tint(c.teal, 0.5) }
local ROOFS = { c.slate, c.maroon, c.navy, c.brick }

local function town_house(number, floors)
  local window = { s.panel { pos = { 0, 0, 0.03 }, size = { 1.3, 1.7 }, color = c.white },
    s.panel { pos = { 0, 0.15, 0.06 }, size = { 1, 1.4 }, color = c.blue, fade = c.window } }
  local height, wall = floors * 2.8, s.cycle(WALLS, number)
  return { shadow = "hull", s.box { size = { 6, height, 6 }, color = wall },
    s.around(4, 3, s.times(floors, function(floor)
      return s.row(2, { -1.4, floor * 2.8 - 2.1, 0 }, { 1.4, floor * 2.8 - 2.1, 0 }, window)
    end)),
    s.at({ 0, height, 0 }, props.roof { size = { 5.6, 6 }, style = "hip", color = s.cycle(ROOFS, number),
      height = 2 }) }
end

local function terrace(first, floors)
  return { s.slab { size = { 22, 22 }, corner = 1.5, height = 0.14, color = c.paving, shadow = false },
    s.grid(3, 2, { 6.1, 13 }, function(column, row) return town_house(first + column + row * 3,
      floors + column % 2) end),
    s.row(3, { -7, 0 }, { 7, 0 }, scenery.far_tree(first == 0 and c.blossom or c.leaf)) }
end

local square = scenery.spread(14, { scenery.far_tree(c.blossom), scenery.far_tree(c.leaf),
  scenery.far_tree(PLUM) })

return {
  level = 2,
  lighting = { sunColor = { 0.4, 0.33, 0.2 } },
  land = { color = "#58be55", stripe = "#67c95f", outside = "#62bb5c" },
  paving = { pattern = "flagstones", color = "#e39a7c", accents = { "#eeb093", "#d98a6e", "#e9a585" },
    kerb = c.kerb,
    mosaic = { c.darkLeaf, c.cream, c.gold } },
  street = { road = "#566078", marking = c.white, pavement = c.silver, shelter = c.darkLeaf,
    lamp = props.street_lamp { color = c.charcoal } },
  fence = { style = "iron", color = c.charcoal },
  lamp = props.lamp { color = c.charcoal },
  bench = props.bench { color = c.green },
  bed = props.flower_bed { size = { 3, 1.2 }, colors = { c.purple, c.pink, c.white } },
  flags = { props.banner { color = c.maroon }, props.banner { color = c.navy } },
  garland = function(from, to) return scenery.lights(from, to, { c.pink, c.lamplight }, 0.26) end,
  ornaments = { { scale = 0.75, props.fountain() }, cart, topiary(c.leaf) },
  landmarks = landmarks,
  trees = { props.tree { color = c.blossom }, props.tree { color = PLUM }, props.tree { color = c.leaf },
    props.poplar() },
  saplings = { props.round_tree { color = c.blossom }, topiary(c.lightLeaf) },
  shrubs = { props.bush { color = c.darkLeaf, flowers = c.red }, props.bush { color = PLUM } },
  flowers = { props.flowers { color = c.purple }, props.flowers { color = c.pink },
    props.flowers { color = c.white } },
  blocks = function(side)
    local floors = side == "back" and 2 or 1
    return { terrace(0, floors), terrace(2, floors), square }
  end,
  emblem = function()
    return { scenery.plinth("#58be55", c.brick), s.at({ -1.5, -1.5 }, clock_tower(), 0, 0.85),
      s.at({ -3, 4 }, props.tree { color = c.blossom }), s.at({ 4, -3 }, props.tree { color = PLUM }),
      s.at({ 3, 3 }, props.fountain()) }
  end,
}
