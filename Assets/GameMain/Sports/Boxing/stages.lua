-- The rings in a back yard, in a brick gym, under the lights of a fight night, and in a title arena.

local c = require "Kit.palette"
local fittings = require "Kit.sports.fittings"
local plan = require "Kit.plan"
local props = require "Kit.props"
local rings = require "GameMain.Sports.Boxing.ring"
local s = require "Kit.shapes"
local sport = require "GameMain.Sports.Boxing.sport"

local FLOOR, BACK, MIDDLE = plan.area(sport.front, 10.2, -10.4, 10.2), -10, 1.3

-- The floor, with the outline of every ring that is still to come.
local function floor(colors, outline)
  return { shadow = false,
    fittings.bands(FLOOR, 0, #colors > 1 and 14 or 1, "z", colors),
    s.times(#sport.grounds, function(i)
      local at = sport.grounds[i].at
      return s.frame { pos = { at[1], 0.025, at[3] }, size = { sport.ring - 0.4, sport.ring - 0.4 }, width = 0.12, color = outline }
    end) }
end

local function aisles(color)
  return { shadow = false, color = color,
    s.patch { pos = { FLOOR.x, 0.012, 1.7 }, size = { FLOOR.width, 1.9 } },
    s.patch { pos = { MIDDLE, 0.012, 1.9 }, size = { 1.9, 16.4 } } }
end

local function near_sides(style, color, height)
  return props.fence { points = { { sport.front, FLOOR.z1 }, { FLOOR.x1, FLOOR.z1 }, { FLOOR.x1, BACK } }, style = style,
    color = color, height = height }
end

local function glove(color)
  return { color = color, smooth = true, shadow = "hull",
    s.cylinder { radius = 0.62, topRadius = 0.7, height = 0.8, sides = 10, color = c.white },
    s.sphere { pos = { 0, 1.6, 0 }, radius = { 1, 1.15, 0.85 }, sides = 10, rings = 6 },
    s.sphere { pos = { 0.85, 1.25, 0.25 }, radius = { 0.38, 0.6, 0.38 }, sides = 6, rings = 4 } }
end

local function yard()
  local tyre = s.torus { pos = { 0, 0.2, 0 }, radius = 0.45, tubeRadius = 0.2, sides = 8, tubeSides = 4, color = c.charcoal }
  return sport:stage {
    fence = { style = "wood", posts = c.wood }, paving = c.concrete,
    bounce = near_sides("wood", nil, 0.8),
    children = rings { skirt = c.darkWood, canvas = c.cream, posts = c.wood, steps = c.wood, ropes = { c.sand, c.sand } },
    floor({ c.mix(c.sand, c.dirt, 0.35) }, c.cream),
    s.scatter(10, { -7, -6 }, { 9.5, 9.5 }, props.tuft(), 3.5),
    props.fence { from = { sport.front, BACK }, to = { FLOOR.x1, BACK }, style = "picket", color = c.lightWood, height = 1.8 },
    s.at({ 8.8, -8.6 }, props.tree()), s.at({ -6.4, -8.8 }, { tyre, s.at({ 0.1, 0.4, 0 }, tyre) }),
  }
end

local function gym()
  local wall = { shadow = "hull",
    s.box { size = { FLOOR.width, 4.6, 0.6 }, color = c.brick, top = c.kerb },
    s.row(5, { -6.8, 2.3, 0.3 }, { 6.8, 2.3, 0.3 }, props.window { size = { 2, 1.7 }, frame = c.charcoal }) }
  return sport:stage {
    fence = { style = "mesh", color = c.slate, height = 1.3 }, stands = { color = c.red },
    bounce = near_sides("boards", c.red, 0.6),
    children = rings { skirt = c.navy, canvas = c.ice, ropes = { c.white, c.red } },
    floor({ c.lightWood, c.mix(c.lightWood, c.wood, 0.3) }, c.wood),
    s.at({ FLOOR.x, BACK }, wall), s.at({ FLOOR.x, 4.6, BACK }, glove(c.red), 0, 0.7),
  }
end

local function truss(color, lamps)
  local post = s.box { pos = { 8.3, 0 }, size = { 0.4, 6.4, 0.4 }, color = color }
  return { s.mirror_x(post), s.box { pos = { 0, 6.2, 0 }, size = { 17, 0.5, 0.5 }, color = color },
    s.row(8, { -7, 5.6, 0.3 }, { 7, 5.6, 0.3 }, function(i)
      return { shadow = false, s.box { size = { 0.7, 0.6, 0.5 }, color = c.charcoal },
        s.panel { pos = { 0, 0.08, 0.27 }, size = { 0.54, 0.44 }, color = s.cycle(lamps, i), glow = true } }
    end) }
end

local function fight_night()
  return sport:stage {
    fence = { style = "boards", color = c.navy }, stands = { colors = { c.blue, c.red } },
    bounce = near_sides("boards", nil, 0.8),
    children = rings { skirt = c.black, border = c.navy, canvas = c.sky, mark = c.white, ropes = { c.blue, c.white, c.red } },
    floor({ c.slate }, c.gray), aisles(c.blue),
    s.at({ FLOOR.x, BACK }, {
      s.box { size = { FLOOR.width, 4.4, 0.5 }, color = c.navy, fade = c.blue, top = c.white },
      s.row(6, { -7, 3.4, 0.27 }, { 7, 3.4, 0.27 },
        s.polygon { rot = { 90, 0, 0 }, outline = s.star(10, 0.7, 0.3), color = c.white, shadow = false }),
      s.at({ 0, 0.5 }, truss(c.steel, { c.lamplight })) }),
  }
end

local function arena()
  local belt = { shadow = false,
    s.box { pos = { 0, -0.75, 0 }, size = { 9, 1.5, 0.5 }, bevel = 0.2, color = c.black },
    s.row(4, { -3.6, 0, 0 }, { 3.6, 0, 0 }, fittings.roundel(0.55, c.gold, 0.27)),
    s.cylinder { rot = { 90, 0, 0 }, radius = 1.75, height = 0.8, center = true, sides = 14, color = c.gold, bottom = true },
    fittings.roundel(1.35, c.red, 0.42, 14),
    s.polygon { pos = { 0, 0, 0.45 }, rot = { -90, 0, 180 }, outline = s.star(10, 1.15, 0.5), color = c.yellow, glow = true } }
  local function pillar(color)
    return { s.lathe { sides = 10, color = c.white, stripe = c.silver, top = c.gold,
      profile = { { 1.3, 0 }, { 1, 0.6 }, { 0.9, 5 }, { 1.3, 5.6 } } }, s.at({ 0, 5.6, 0 }, glove(color), 40, 1.1) }
  end
  return sport:stage {
    fence = { style = "rope" }, paving = c.kerb, stands = { colors = { c.red, c.gold }, frame = c.white },
    bounce = near_sides("boards", c.gold, 0.8),
    children = rings { skirt = c.maroon, border = c.gold, canvas = c.white, mark = c.red, star = c.gold, caps = c.gold,
      steps = c.gold, ropes = { c.red, c.gold, c.red } },
    floor({ c.navy, c.mix(c.navy, c.purple, 0.2) }, c.gold), aisles(c.red),
    s.at({ FLOOR.x, BACK }, {
      s.box { size = { FLOOR.width - 2, 6, 0.6 }, color = c.maroon, fade = c.red, top = c.gold },
      s.row(9, { -6.8, 0.32 }, { 6.8, 0.32 }, s.panel { size = { 0.16, 5.8 }, color = c.gold, glow = true }),
      s.at({ 0, 6.4, 0.5 }, belt), s.at({ -7.9, 0.7 }, pillar(c.blue)), s.at({ 7.9, 0.7 }, pillar(c.red)) }),
  }
end

return { yard, gym, fight_night, arena }
