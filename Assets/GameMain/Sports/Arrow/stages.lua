-- The range as a meadow with straw bales, a club, a tournament ground and a castle.

local c = require "Kit.palette"
local fittings = require "Kit.sports.fittings"
local gear = require "GameMain.Sports.Arrow.gear"
local halls = require "Kit.sports.halls"
local props = require "Kit.props"
local s = require "Kit.shapes"
local sport = require "GameMain.Sports.Arrow.sport"

local range, inside = sport.range, sport.inside
local deck, field = range.deck, range.field
local LANES = #sport.places
local BACKSTOP = -8.6
-- The yaw at which a flag shows the camera its sunlit side.
local WIND = -105

-- `planks` and `grass` are colours that alternate, and `lines` is that of the markings.
local function ground(look)
  local function step(z)
    return s.box { pos = { sport.front + 0.25, z }, size = { 0.5, range.deckHeight / 2, 2 },
      color = look.planks[1] }
  end
  local line = s.patch { pos = { field.x, 0.035, 0 }, size = { field.width, 0.08 }, color = look.lines }
  return {
    fittings.floor(inside, -0.01, look.verge),
    fittings.bands(field, 0.01, LANES, "z", look.grass),
    look.lines and s.row(LANES + 1, { 0, field.z0 }, { 0, field.z1 }, line) or false,
    s.box { pos = deck.center, size = { deck.width, range.deckHeight - 0.015, deck.depth },
      color = look.edge },
    fittings.bands(deck, range.deckHeight, 32, "z", look.planks),
    s.patch { pos = { deck.x0 + 0.12, range.deckHeight + 0.015, 0 }, size = { 0.24, deck.depth },
      color = c.white },
    step(sport.doors.enter), step(sport.doors.exit),
  }
end

-- The side towards the camera stays low.
local function near_side(style, color)
  return props.fence { from = { BACKSTOP, inside.z1 - 0.2 }, to = { sport.front, inside.z1 - 0.2 },
    style = style,
    color = color }
end

-- Faces the archers from the back of the lot.
local function at_back(x, z, shapes) return s.at({ x, z }, shapes, 90) end

-- The flags that mark the distances on either side of the field.
local function distance_flags(color)
  return s.row(4, { -5, field.z1 + 0.3 }, { 3, field.z1 + 0.3 },
    props.pennant { color = color, height = 1.2 }, WIND)
end

local function meadow()
  local function bales(count, y)
    local reach = (count - 1) * 0.8
    return s.row(count, { BACKSTOP, y, -reach }, { BACKSTOP, y, reach }, gear.bale(), 90)
  end
  return sport:stage {
    fence = { style = "wood", posts = c.wood, height = 1.25 }, paving = c.sand,
    bounce = { distance_flags(c.yellow), { shadow = "hull", bales(11, 0) } },
    ground { verge = c.grass, grass = { c.lawn, c.mix(c.lawn, c.grass, 0.6) }, edge = c.darkWood,
      planks = { c.wood, c.mix(c.wood, c.lightWood, 0.3), c.mix(c.wood, c.darkWood, 0.1) } },
    { shadow = "hull", bales(10, 0.7) },
    near_side "wood",
    s.scatter(16, { -5, -7.5 }, { 4, 7.5 }, props.tuft()),
    s.at({ -11.3, 6.5 }, props.tree()), s.at({ -11.6, 1.5 }, props.pine()),
      s.at({ -11, -8.3 }, props.tree(), 120),
    s.at({ -11, -3.6 }, props.tent { size = 3, color = c.green }), s.at({ -10.6, 9.3 }, props.bush()),
  }
end

local function club()
  local fence = { shadow = "hull", s.row(12, { -7.7, 0 }, { 7.7, 0 }, function(i)
    return s.box { size = { 1.36, 2.4 + i % 2 * 0.15, 0.2 }, color = i % 2 == 0 and c.wood or c.lightWood }
  end) }
  return sport:stage {
    fence = { style = "picket", height = 1.3 }, stands = { color = c.green },
    bounce = { distance_flags(c.red),
      props.hedge { from = { -6, 9.9 }, to = { 4, 9.9 }, height = 0.6, width = 0.7 } },
    ground { verge = c.grass, grass = { c.lawn, c.grass }, lines = c.cream, edge = c.darkLeaf,
      planks = { c.lightWood, c.mix(c.lightWood, c.wood, 0.3) } },
    at_back(BACKSTOP, 0, fence),
    at_back(-11.2, -4.6, props.house { size = { 7, 3.3, 3.2 }, color = c.cream, roof = c.darkLeaf,
      door = c.red }),
    s.at({ -11.3, 6.8 }, props.tree()), s.at({ -11.3, 2.4 }, props.round_tree { fruit = c.red }),
    s.row(2, { BACKSTOP, -8.9 }, { BACKSTOP, 8.9 }, props.flag { color = c.green }, WIND),
  }
end

local function giant_target(radius, rim)
  return { gear.boss(radius, rim),
    { rot = { 195, -14, 0 }, scale = radius * 1.25, gear.arrow(c.red, c.gold) } }
end

local function tournament()
  local hall = { shadow = "hull",
    s.box { size = { 18.4, 4, 3.4 }, color = c.white },
    s.row(LANES, { -7.2, 0.3, 1.72 }, { 7.2, 0.3, 1.72 },
      s.panel { size = { 1.5, 3 }, color = c.navy, fade = c.blue }),
    s.at({ 0, 4, 0 }, props.roof { size = { 18.4, 3.4 }, style = "hip", height = 1.5, color = c.red }),
    s.at({ 0, 3.95, 1.7 }, props.awning { width = 18, depth = 1, drop = 0.35, color = c.red }),
    s.at({ 9.21, 1.4, 0 }, props.window(), 90), s.at({ -9.21, 1.4, 0 }, props.window(), -90),
    s.at({ 0, 5.6, 1.5 }, giant_target(1.3, c.white)),
  }
  return sport:stage {
    fence = { style = "boards", height = 1.15 }, stands = { colors = { c.red, c.white } },
    bounce = { distance_flags(c.blue), near_side "boards" },
    ground { verge = c.paving, grass = { c.turf, c.mix(c.turf, c.lawn, 0.4) }, lines = c.white, edge = c.navy,
      planks = { c.sky, c.tint(c.sky, 0.14) } },
    at_back(-10.8, 0, hall),
    s.row(2, { -11.5, 5.2, -6 }, { -11.5, 5.2, 6 }, props.flag { color = c.blue, height = 2.8 }, WIND),
    s.at({ -7.4, -9.6 }, props.floodlight { height = 7 }, 50),
  }
end

local function castle()
  local STONE = c.mix(c.cream, c.stone, 0.25)
  local function battlements(width, y, z)
    return s.row(width // 1.2, { 0.35 - width / 2, y, z }, { width / 2 - 0.35, y, z },
      s.box { size = { 0.7, 0.55, 0.4 }, color = STONE, top = c.white, shadow = false })
  end
  local function drape(i)
    return {
      s.sheet { color = i % 2 == 0 and c.blue or c.red, shadow = false,
        points = { { -0.5, 4.2, 0 }, { 0.5, 4.2, 0 }, { 0.5, 2.6, 0 }, { 0, 2.1, 0 }, { -0.5, 2.6, 0 } } },
      s.at({ 0, 3.4, 0 }, fittings.roundel(0.26, c.gold, 0.02, 4)) }
  end
  local walls = {
    s.box { size = { 17, 4.4, 2.4 }, color = STONE, top = c.stone },
    s.box { size = { 17, 0.7, 2.6 }, color = c.stone },
    battlements(16, 4.4, 1), battlements(16, 4.4, -1),
    s.mirror_x(s.row(3, { 3.4, 1.23 }, { 6.6, 1.23 }, drape)),
    s.box { size = { 5, 7.4, 3.2 }, color = STONE, fade = c.white }, battlements(5, 7.4, 1.4),
    s.at({ 0, 7.4, -0.2 }, props.roof { size = { 3.6, 2 }, style = "hip", height = 2.2, color = c.blue }),
    s.at({ 0, 5.1, 1.92 }, giant_target(1.75, c.gold)),
    s.mirror_x(s.at({ 8.9, 0.2 }, halls.tower { radius = 1.4, height = 6.2, color = STONE, roof = c.red })),
  }
  local carpet = s.patch { pos = { 8, range.deckHeight + 0.015, 0 }, size = { 1.9, deck.depth },
    color = c.gold,
    s.patch { pos = { 0, 0.012, 0 }, size = { 1.6, deck.depth }, color = c.red } }
  return sport:stage {
    fence = { style = "iron", height = 1.3, posts = STONE }, paving = c.kerb,
    stands = { colors = { c.red, c.gold }, frame = STONE, roof = c.blue },
    bounce = { distance_flags(c.gold),
      props.hedge { from = { -6, 9.9 }, to = { 4, 9.9 }, height = 0.7, width = 0.7 } },
    ground { verge = c.paving, grass = { c.turf, c.mix(c.turf, c.lawn, 0.5) }, lines = c.white, edge = c.gold,
      planks = { c.white, c.mix(c.white, STONE, 0.6) } },
    carpet, at_back(-10.9, 0, walls),
  }
end

return { meadow, club, tournament, castle }
