-- The pitch as a meadow, a club ground, a league ground and a stadium for a cup final.

local arenas = require "Kit.sports.arenas"
local c = require "Kit.palette"
local fittings = require "Kit.sports.fittings"
local gear = require "GameMain.Sports.Football.gear"
local props = require "Kit.props"
local s = require "Kit.shapes"
local sport = require "GameMain.Sports.Football.sport"

local pitch = sport.pitch
local FAR_CORNER = { -10.6, -10.8 }
local TO_CAMERA = fittings.TO_CAMERA

-- The shapes at both ends, facing the centre spot.
local function at_ends(shapes)
  return s.at(pitch.center, s.around(2, 0, s.at({ 0, -pitch.depth / 2 }, shapes)))
end

local function markings(color, isFull)
  local LINE = 0.14
  local function box(width, depth)
    local x = width / 2
    return s.polyline { points = { { -x, 0 }, { -x, depth }, { x, depth }, { x, 0 } }, width = LINE }
  end
  local dot = s.disc { radius = 0.18, sides = 6 }
  return { pos = { 0, 0.025, 0 }, color = color,
    s.at(pitch.center, { s.frame { size = { pitch.width, pitch.depth }, width = LINE },
      s.patch { size = { pitch.width, LINE } }, s.arc { radius = 2.2, width = LINE, sides = 20 } }),
    at_ends { box(9.6, 3.8), isFull and { box(6.4, 1.4), s.at({ 0, 2.7 }, dot),
      s.arc { pos = { 0, 2.7 }, radius = 2, width = LINE, from = -56, to = 56, sides = 6 } } or false },
  }
end

-- `grass` is the colours of the mown bands, and `surround` that of the ground just off the pitch.
local function ground(look)
  return {
    fittings.floor(sport.inside, -0.02, look.verge),
    look.surround and s.patch { pos = { pitch.x, -0.01, pitch.z },
      size = { pitch.width + 3, pitch.depth + 4.2 },
      corner = 1, color = look.surround } or false,
    fittings.bands(pitch, 0, 10, "z", look.grass),
    markings(look.surround and c.white or c.cream, look.surround),
    at_ends(gear.goal(pitch.goal, look.posts or c.white, look.net)),
  }
end

local function corner_flags(color)
  return s.at(pitch.center, s.grid(2, 2, { pitch.width, pitch.depth }, props.pennant { color = color }))
end

-- Along the far touchline and round the near end.
local function perimeter(style, color)
  return props.fence { style = style, color = color, height = 0.75,
    points = { { -7.7, -9.6 }, { -7.7, 13.6 }, { 9.4, 13.6 } } }
end

local function floodlights(height)
  local mast = props.floodlight { height = height }
  return { s.at({ -10.4, 12 }, mast, 115), s.at({ 8.8, -12 }, mast, -20) }
end

local function meadow()
  local worn = s.polygon { pos = { 0, 0.012, 1.2 }, scale = { 1.5, 1, 0.7 },
    outline = s.star(10, 1.5, 1.25, 1.6),
    color = c.mix(c.sand, c.dirt, 0.4) }
  return sport:stage {
    fence = { style = "wood", posts = c.wood }, paving = c.sand, bounce = corner_flags(c.orange),
    ground { verge = c.grass, grass = { c.lawn, c.mix(c.lawn, c.grass, 0.3) }, posts = c.darkWood,
      net = c.cream },
    at_ends(worn), s.scatter(22, { -6, -8 }, { 8, 11 }, props.tuft()),
    s.at(FAR_CORNER, props.tree()), s.at({ -13, -3 }, props.pine()), s.at({ -13, 5 }, props.tree(), 80),
    s.at({ -11.4, 12 }, props.bush()), s.at({ 9.4, -12 }, props.tree(), 200),
    s.at({ -7, -12.6 }, props.bush()),
  }
end

local function club()
  return sport:stage {
    fence = { style = "picket" }, stands = { color = c.blue, more_rows = 1 },
    bounce = { corner_flags(c.yellow), perimeter("wood", c.white) },
    ground { verge = c.grass, surround = c.mix(c.grass, c.turf),
      grass = { c.lawn, c.mix(c.lawn, c.turf, 0.45) },
      net = c.white },
    s.at(FAR_CORNER, props.house { size = { 6, 3, 3.4 }, roof = c.red, door = c.green }, TO_CAMERA),
    s.at({ 9.2, -11.6 }, props.scoreboard { color = c.darkLeaf, height = 3.4, score = { 1, 0 } }, 20),
    s.row(4, { -13.2, -4.5 }, { -13.2, 10.5 }, props.poplar()),
  }
end

local function league()
  return sport:stage {
    fence = { style = "boards" }, stands = { colors = { c.green, c.yellow }, more_rows = 1, roof = c.green },
    bounce = { corner_flags(c.red), perimeter "boards" },
    ground { verge = c.concrete, surround = c.darkLeaf, grass = { c.turf, c.mix(c.turf, c.lawn, 0.45) },
      net = c.white },
    floodlights(7.5),
    s.at(FAR_CORNER, { arenas.press_box { size = { 5.6, 4.6, 3 }, color = c.white, roof = c.darkLeaf },
      s.at({ 0, 4.4, 0 }, props.scoreboard { color = c.darkLeaf, height = 2.5, score = { 2, 1 } }) },
      TO_CAMERA),
    s.row(4, { -13, -4.5 }, { -13, 8.5 }, props.flag { color = c.green, height = 6.5 }),
  }
end

-- A bow over the main stand, with the cables that hang from it.
local function arch(span, height)
  local STEPS = 12
  local points = s.times(STEPS + 1, function(i)
    local along = (i - 1) / STEPS * 2 - 1
    return { along * span / 2, height * (1 - along * along), 0 }
  end)
  return { shadow = false, color = c.white, s.tube { points = points, radius = 0.3, sides = 4 },
    s.times(STEPS - 5, function(i)
      local top = points[i + 3]
      return s.tube { points = { top, { top[1] * 0.9, 6, 0.7 } }, radius = 0.05, sides = 3 }
    end) }
end

local function stadium()
  local function facade(width)
    return arenas.facade { width = width, height = 6.4, color = c.white, trim = c.red, flags = c.festive }
  end
  return sport:stage {
    fence = { style = "boards", color = c.red, posts = c.gold }, paving = c.kerb,
    stands = { colors = { c.red, c.gold }, frame = c.white, more_rows = 2, roof = c.red },
    bounce = { corner_flags(c.gold), perimeter("boards", c.navy) },
    ground { verge = c.paving, surround = c.blue, net = c.white,
      grass = { c.mix(c.turf, c.darkLeaf, 0.35), c.mix(c.turf, c.lawn, 0.4) } },
    floodlights(10),
    s.at({ -12.6, pitch.z }, facade(17), 90), s.at({ pitch.x, -15.1 }, facade(11.6)),
    s.at({ -13.6, pitch.z }, arch(23, 11.5), 90),
    s.at(FAR_CORNER, { s.box { size = { 7, 3.6, 2.4 }, bevel = 0.15, color = c.white, top = c.red },
      s.at({ 0, 1.2 }, props.door { size = { 2.2, 2.4 }, color = c.navy, frame = c.gold }),
      s.at({ 0, 3.4, 0.4 }, arenas.screen { height = 3.7, color = c.navy, score = { 3, 2 } }),
      { pos = { 0, 8.7, 0.2 }, shadow = false, gear.ball(1.45) } }, TO_CAMERA),
  }
end

return { meadow, club, league, stadium }
