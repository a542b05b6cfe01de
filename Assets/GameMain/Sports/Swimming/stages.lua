-- The pool in a garden, as the town's baths, as a racing pool and as a palace.

local arenas = require "Kit.sports.arenas"
local c = require "Kit.palette"
local fittings = require "Kit.sports.fittings"
local halls = require "Kit.sports.halls"
local plan = require "Kit.plan"
local props = require "Kit.props"
local s = require "Kit.shapes"
local sport = require "GameMain.Sports.Swimming.sport"
local starts = require "GameMain.Sports.Swimming.starts"

local pool, inside = sport.pool, sport.inside
local basin, DECK = pool.basin, pool.deckHeight
local COPING = 0.5

local function on_deck(x, z, shapes, yaw)
  return { pos = { 0, DECK, 0 }, ground = 0, s.at({ x, z }, shapes, yaw) }
end
local function at_back(x, z, shapes) return on_deck(x, z, shapes, 90) end

-- Four blocks round the basin. `deck` and `around` are the colours, in turn, of the front and of the rest.
local function terrace(look)
  local function block(area, colors, axis)
    local count = (axis == "x" and area.width or area.depth) // look.band
    return { s.box { pos = area.center, size = { area.width, DECK - 0.015, area.depth }, color = look.wall },
      fittings.bands(area, DECK, count, axis, colors) }
  end
  local function step(z)
    return s.box { pos = { sport.front + 0.25, z }, size = { 0.5, DECK / 2, 2 }, color = look.deck[1] }
  end
  return { shadow = false,
    block(plan.area(basin.x1, inside.x1 - 0.15, inside.z0, inside.z1), look.deck, "z"),
    block(plan.area(inside.x0, basin.x0, inside.z0, inside.z1), look.around, "z"),
    block(plan.area(basin.x0, basin.x1, inside.z0, basin.z0), look.around, "x"),
    block(plan.area(basin.x0, basin.x1, basin.z1, inside.z1), look.around, "x"),
    s.frame { pos = { basin.x, DECK + 0.02, basin.z }, size = { basin.width + COPING, basin.depth + COPING },
      width = COPING, color = look.coping },
    step(sport.doors.enter), step(sport.doors.exit),
  }
end

-- The bottom with its lines, and the two walls that the camera sees.
local function lining(look)
  local line = { color = look.lines, s.patch { size = { basin.width - 2, 0.22 } },
    s.mirror_x(s.patch { pos = { basin.width / 2 - 1, 0 }, size = { 0.22, 0.8 } }) }
  return { shadow = false,
    fittings.floor(basin, 0, look.tiles),
    s.panel { pos = { basin.x, basin.z0 + 0.01 }, size = { basin.width, DECK }, color = look.tiles },
    s.at({ basin.x0 + 0.01, basin.z }, s.panel { size = { basin.depth, DECK }, color = look.tiles }, 90),
    look.lines and s.times(#pool.lanes, function(i) return s.at({ basin.x, 0.02, pool.lanes[i].z }, line) end)
      or false,
  }
end

-- As sport:stage(), with the `terrace`, the `lining`, the colour of the `pool` and the look of the `starts`.
local function stage(spec)
  table.insert(spec, { terrace(spec.terrace), lining(spec.lining) })
  spec.children = { starts(spec.starts),
    s.model { name = "Water", shadow = false, material = { shader = "water" },
      fittings.floor(basin, DECK + pool.surface, c.alpha(spec.pool, 0.62)) } }
  return sport:stage(spec)
end

local NEAR_EDGE = inside.z1 - 0.35

local function near_side(shapes) return on_deck(0, NEAR_EDGE, shapes) end
local function hedge(color)
  return props.hedge { from = { -12, 0 }, to = { 9, 0 }, height = 0.5, width = 0.6, color = color }
end

local function garden()
  return stage {
    fence = { style = "wood", posts = c.wood, height = 1.4 }, paving = c.sand,
    pool = c.mix(c.water, c.teal, 0.3),
    terrace = { band = 0.6, wall = c.darkWood, coping = c.lightWood, around = { c.lawn },
      deck = { c.wood, c.mix(c.wood, c.lightWood, 0.3), c.mix(c.wood, c.darkWood, 0.1) } },
    lining = { tiles = c.cyan },
    starts = { frame = c.darkWood, plank = c.lightWood, rails = c.darkWood, rope = { c.cream } },
    bounce = near_side(s.row(5, { -11, 0 }, { 3, 0 }, props.flowers())),
    at_back(-11.2, -5.5, props.house { size = { 3.4, 2.4, 2.6 }, color = c.lightWood, roof = c.teal }),
    on_deck(-11.3, 7.5, props.tree()), on_deck(-11.5, 2, props.round_tree { fruit = c.red }),
    on_deck(-11.4, -9.5, props.pine()), on_deck(-11, -1.2, props.bush()),
  }
end

local function cabin(i)
  local color = s.cycle({ c.coral, c.teal, c.gold, c.blue }, i)
  return { shadow = "hull",
    s.box { size = { 2, 2.4, 2 }, color = c.white },
    s.row(3, { -0.8, 1.01 }, { 0.8, 1.01 }, s.panel { size = { 0.3, 2.4 }, color = color }),
    s.panel { pos = { 0, 1.03 }, size = { 0.9, 1.9 }, color = c.shade(color) },
    s.at({ 0, 2.4, 0 }, props.roof { size = { 2, 2 }, height = 0.9, color = color, wall = c.white }, 90) }
end

local function town()
  return stage {
    fence = { style = "picket", height = 1.4 }, stands = { color = c.teal }, pool = c.water,
    terrace = { band = 1.2, wall = c.brick, coping = c.white, deck = { c.paving, c.kerb },
      around = { c.sand, c.tint(c.sand, 0.2) } },
    lining = { tiles = c.ice, lines = c.blue },
    starts = { frame = c.white, plank = c.teal, rails = c.steel, rope = { c.white, c.blue } },
    bounce = near_side(hedge()),
    at_back(-11.4, 0, s.row(6, { -6.8, 0 }, { 6.8, 0 }, cabin)),
    on_deck(-11.5, -9.5, props.round_tree()), on_deck(-11.5, 9.3, props.round_tree()),
  }
end

-- The flags that warn of the wall, across the lanes.
local function turn_flags(colors)
  local from, to, HEIGHT = basin.z0 - 0.6, basin.z1 + 0.6, 2.6
  local pole = s.cylinder { radius = 0.06, height = HEIGHT, sides = 4, color = c.white }
  return on_deck(basin.x0 + 2, 0, { s.each({ { 0, from }, { 0, to } }, pole),
    props.bunting { from = { 0, HEIGHT, from }, to = { 0, HEIGHT, to }, colors = colors, sag = 0.4 } })
end

local function racing()
  local hall = {
    s.box { size = { 19, 3.8, 3.2 }, color = c.white },
    s.row(9, { -8, 0.4, 1.62 }, { 8, 0.4, 1.62 },
      s.panel { size = { 1.7, 2.9 }, color = c.blue, fade = c.window }),
    s.row(3, { -6.3, 3.8, 0 }, { 6.3, 3.8, 0 },
      props.roof { size = { 3.4, 6.2 }, style = "arched", height = 1.7, color = c.blue, wall = c.window },
      90),
  }
  return stage {
    fence = { style = "boards", height = 1.3 }, stands = { colors = { c.blue, c.white } }, pool = c.deepWater,
    terrace = { band = 1.2, wall = c.navy, coping = c.yellow, deck = { c.white, c.silver },
      around = { c.sky, c.tint(c.sky, 0.15) } },
    lining = { tiles = c.ice, lines = c.navy },
    starts = { frame = c.navy, plank = c.red, rails = c.white, rope = { c.yellow, c.white } },
    bounce = near_side(props.fence { from = { -12, 0 }, to = { 9, 0 }, style = "boards", height = 0.6 }),
    at_back(-11.2, 0, hall), turn_flags { c.red, c.white },
    on_deck(-7, -10.2, arenas.screen { height = 6, color = c.navy, score = { 24, 25 } }, 20),
    on_deck(6.4, -10.2, props.floodlight { height = 7 }, -20),
  }
end

local function palace()
  local MARBLE = c.mix(c.white, c.cream, 0.5)
  local cascade = s.times(3, function(i)
    local radius = 2.3 - i * 0.55
    return { pos = { 0, (i - 1) * 0.6, 1.9 }, shadow = false,
      s.cylinder { radius = radius, height = 0.6, sides = 6, from = -90, to = 90, color = c.cyan,
        stripe = c.ice,
        top = c.water },
      s.arc { pos = { 0, 0.62, 0 }, radius = radius, width = 0.16, sides = 6, from = -90, to = 90,
        color = c.gold } }
  end)
  local wing = { s.box { size = { 7, 4.2, 3 }, color = MARBLE, top = c.teal },
    s.frame { pos = { 0, 4.22, 0 }, size = { 6.8, 2.8 }, width = 0.3, color = c.gold },
    s.at({ -0.2, 1.5 }, halls.arcade { count = 3, width = 4, size = { 1.3, 3.2 }, color = c.deepWater,
      frame = c.gold }),
    s.at({ 1.7, 4.2, 0 }, halls.dome { radius = 1.35, color = c.gold, drum = MARBLE }) }
  local hall = {
    s.box { size = { 6.4, 6, 3.8 }, color = MARBLE, top = c.teal },
    s.box { pos = { 0, 5.6, 0 }, size = { 6.7, 0.3, 4.1 }, color = c.gold },
    s.at({ 0, 1.9 }, halls.arcade { count = 1, width = 0, size = { 3.2, 5.1 }, color = c.cyan,
      frame = c.gold }),
    s.row(4, { -1.1, 1.8, 1.96 }, { 1.1, 1.8, 1.96 }, function(i)
      return s.panel { size = { 0.2, i % 3 == 1 and 2.2 or 2.9 }, color = c.white, fade = c.cyan,
        glow = true }
    end),
    cascade,
    s.at({ 0, 6, 0 }, halls.dome { radius = 2.5, color = c.cyan, drum = MARBLE }),
    s.mirror_x(s.at({ 6.7, 0 }, wing)),
  }
  return stage {
    fence = { style = "iron", height = 1.4, color = c.gold, posts = MARBLE }, paving = c.kerb, pool = c.water,
    stands = { colors = { c.teal, c.gold }, frame = MARBLE, roof = c.teal },
    terrace = { band = 1.2, wall = c.teal, coping = c.gold, deck = { c.white, c.cream },
      around = { c.white, c.tint(c.teal, 0.7) } },
    lining = { tiles = c.ice, lines = c.navy },
    starts = { frame = c.gold, plank = c.purple, rails = c.gold, rope = { c.gold, c.white } },
    bounce = near_side(hedge(c.darkLeaf)),
    at_back(-11.1, 0, hall), turn_flags { c.gold, c.teal },
    on_deck(6, -10.1, props.palm(), 40), on_deck(-6.6, -10.1, props.palm(), 100),
  }
end

return { garden, town, racing, palace }
