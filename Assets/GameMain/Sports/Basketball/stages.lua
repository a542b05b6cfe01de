-- The court as a patch of asphalt, a painted street court, a league floor and an arena.

local ball = require "GameMain.Sports.Basketball.ball"
local c = require "Kit.palette"
local parts = require "GameMain.Sports.Basketball.court"
local props = require "Kit.props"
local s = require "Kit.shapes"
local sport = require "GameMain.Sports.Basketball.sport"

local court = sport.court
local BACK, NEAR = -12.5, 9.7
local STANDS_BACK = -9.3

local function along_near_side(style, color, height)
  return props.fence { from = { BACK, NEAR }, to = { sport.front, NEAR }, style = style, color = color,
    height = height }
end

local function behind_far_hoop(style, color, height)
  return props.fence { from = { BACK, -6 }, to = { BACK, NEAR }, style = style, color = color,
    height = height }
end

local function asphalt()
  local crack = s.polyline { pos = { 0, 0.024, 0 },
    points = { { 0, 0 }, { 0.5, 0.3 }, { 0.8, 0.2 }, { 1.3, 0.7 } },
    width = 0.06, color = c.shade(c.asphalt, 0.12), shadow = false }
  return sport:stage {
    fence = { style = "wood", posts = c.wood }, paving = c.concrete,
    bounce = s.row(6, { -9, 8.9 }, { 6, 8.9 }, props.cone()),
    parts.floor { verge = c.grass, around = c.concrete, boards = { c.mix(c.asphalt, c.gray, 0.4) },
      lines = c.cream },
    s.scatter(7, { court.x0 + 1.5, court.z0 + 1.5 }, { court.x1 - 1.5, court.z1 - 1.5 }, crack, 3),
    parts.hoops { post = c.slate, board = c.lightWood, trim = c.white },
    along_near_side "wood", behind_far_hoop("mesh", c.slate, 2.6),
    s.at({ -11, -8.3 }, props.tree()), s.at({ 8.8, -8.8 }, props.bush()),
  }
end

local function street()
  local mural = { shadow = "hull",
    s.box { size = { 15.6, 3.2, 0.5 }, color = c.brick, top = c.kerb },
    s.row(6, { -6.2, 0.5, 0.27 }, { 6.2, 0.5, 0.27 }, function(i)
      return s.polygon { pos = { 0, 1.1, 0 }, rot = { 90, 0, 0 },
        outline = s.star(10 + i % 2 * 4, 1.15, 0.6 + i % 3 * 0.1),
        color = s.cycle({ c.cyan, c.yellow, c.pink, c.lime }, i), shadow = false }
    end) }
  return sport:stage {
    fence = { style = "mesh", color = c.teal, height = 1.3 }, stands = { color = c.gold },
    bounce = along_near_side("boards", nil, 0.6),
    parts.floor { verge = c.paving, around = c.teal, boards = { c.blue }, zone = c.mix(c.blue, c.sky, 0.5),
      key = c.coral,
      middle = c.gold },
    parts.hoops { post = c.gold, board = c.white, trim = c.red },
    s.at({ BACK, 1.8 }, mural, 90),
    props.fence { from = { -8, STANDS_BACK }, to = { 5.4, STANDS_BACK }, style = "mesh", color = c.teal,
      height = 3.2 },
    s.at({ -11, -8.3 }, props.tree { color = c.blossom }), s.at({ 8.6, -8.9 }, props.street_lamp(), -30),
  }
end

local GLASS = c.alpha(c.ice, 0.55)
local MAPLE = { c.lightWood, c.mix(c.lightWood, c.wood, 0.28), c.mix(c.lightWood, c.wood, 0.12) }

local function floodlights(height)
  return { s.at({ -11.6, -8.6 }, props.floodlight { height = height }, 45),
    s.at({ 9.2, -9.1 }, props.floodlight { height = height }, -25) }
end

local function league()
  return sport:stage {
    fence = { style = "boards", color = c.blue }, stands = { colors = { c.orange, c.gold }, roof = c.orange },
    bounce = along_near_side("boards", nil, 0.8),
    parts.floor { verge = c.paving, around = c.navy, boards = MAPLE, key = c.blue, middle = c.orange },
    parts.hoops { post = c.white, board = GLASS, trim = c.red, pad = c.blue },
    behind_far_hoop("boards", c.blue, 1.3), floodlights(7.5),
    s.at({ BACK - 0.2, 6.3 }, props.scoreboard { height = 4.4 }, 90),
    s.row(2, { BACK - 0.2, -4.5 }, { BACK - 0.2, -1.5 }, props.banner { color = c.orange, height = 4.6 }, 90),
  }
end

local function arena()
  local function light_strip(width, y, z)
    return s.box { pos = { 0, y, z }, size = { width, 0.22, 0.3 }, color = c.cyan, glow = true,
      shadow = false }
  end
  local function wall(width, height)
    return { shadow = "hull",
      s.box { size = { width, height, 0.6 }, color = c.navy, fade = c.purple, top = c.white },
      light_strip(width, height - 0.5, 0.2),
      s.row(width // 3, { -width / 2, 0.1 }, { width / 2, 0.1 },
        s.box { size = { 0.45, height + 0.5, 0.8 }, taper = 0.7, color = c.white, top = c.gold }) }
  end
  local screen = {
    s.box { size = { 6.6, 3.4, 0.7 }, bevel = 0.15, color = c.gold },
    s.panel { pos = { 0, 0.25, 0.37 }, size = { 6.1, 2.9 }, color = c.black },
    s.row(2, { 1.55, 0.55, 0.38 }, { -1.55, 0.55, 0.38 }, function(side)
      return { { scale = { 1.5, 1.5, 1 }, props.number { value = 100 - side * 2 } },
        s.panel { pos = { 0, 1.85, 0.02 }, size = { 2.2, 0.4 }, color = side == 1 and c.red or c.sky,
          glow = true } }
    end) }
  local emblem = { rot = { 20, 30, 25 }, ball.shapes(1.7, { color = c.orange }, { color = c.darkWood }, 12) }
  local pennants = s.row(4, { -5.4, 0 }, { 5.4, 0 }, function(i)
    return s.sheet { color = i % 2 == 0 and c.gold or c.red, shadow = false,
      points = { { -0.7, 4.9, 0.45 }, { 0.7, 4.9, 0.45 }, { 0.7, 3.4, 0.45 }, { 0, 2.8, 0.45 },
        { -0.7, 3.4, 0.45 } } }
  end)
  return sport:stage {
    fence = { style = "rope" }, paving = c.kerb,
    stands = { colors = { c.purple, c.gold }, frame = c.white },
    bounce = along_near_side("boards", c.purple, 0.8),
    parts.floor { verge = c.kerb, around = c.purple, boards = MAPLE, zone = c.tint(c.purple, 0.55),
      key = c.purple,
      middle = c.purple, star = c.gold },
    parts.hoops { post = c.gold, board = GLASS, trim = c.purple, pad = c.red },
    s.at({ BACK - 0.2, 1.6 }, { wall(16, 4.6), s.at({ 0, 4.5, 0.3 }, screen) }, 90),
    s.at({ court.x, STANDS_BACK - 0.35 }, { wall(16, 5.8), pennants }),
    s.at({ -11.2, -8.2 }, {
      s.lathe { sides = 10, color = c.white, stripe = c.silver, top = c.gold,
        profile = { { 1.8, 0 }, { 1.6, 5.6 }, { 1.95, 6.1 }, { 1.95, 6.4 } } },
      s.cylinder { pos = { 0, 4.9, 0 }, radius = 1.7, height = 0.25, sides = 10, color = c.cyan,
        glow = true },
      s.at({ 0, 7.9, 0 }, emblem) }),
    s.at({ 9.2, -9.1 }, props.floodlight { height = 8, color = c.white }, -25),
  }
end

return { asphalt, street, league, arena }
