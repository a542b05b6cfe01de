-- What the court gains between its stages, on its near side and by the fence.

local c = require "Kit.palette"
local effects = require "Kit.effects"
local fittings = require "Kit.sports.fittings"
local props = require "Kit.props"
local s = require "Kit.shapes"
local sport = require "GameMain.Sports.Basketball.sport"

local SIDELINE = sport.court.z1 + 0.85
local DOCK = { 9.2, SIDELINE }

local function ball_rack()
  return { shadow = "hull",
    s.box { pos = { 0, 0.45, 0 }, size = { 2, 0.08, 0.45 }, color = c.silver },
    s.mirror_x(s.box { pos = { 1, 0 }, size = { 0.08, 0.8, 0.5 }, color = c.slate }),
    s.row(4, { -0.72, 0.74, 0 }, { 0.72, 0.74, 0 },
      s.sphere { radius = 0.22, sides = 6, rings = 4, smooth = true, color = c.orange }),
  }
end

local function scorers_table()
  return { shadow = "hull",
    s.box { size = { 3, 0.8, 0.7 }, color = c.navy, top = c.white },
    s.at({ 0, 0.12, 0.35 }, { scale = { 0.55, 0.55, 1 }, props.number { value = 24, color = c.coral } }),
    s.mirror_x(s.box { pos = { 0.9, 0.8, 0 }, size = { 0.5, 0.32, 0.25 }, taper = { 1, 0.2 },
      color = c.charcoal }),
  }
end

-- It polishes the near side of the court after each game, and is home before the next players are in.
local function robot()
  local eye = s.panel { pos = { 0.14, 1.13, 0.29 }, size = { 0.12, 0.16 }, color = c.cyan, glow = true }
  local body = s.model { name = "animationedTransform", shadow = false,
    components = { { "BlobShadow", size = 1.3 } },
    s.cylinder { radius = 0.6, topRadius = 0.5, height = 0.2, sides = 8, color = c.gold },
    s.lathe { profile = { { 0.46, 0.2 }, { 0.4, 0.7 }, { 0.2, 0.95 } }, sides = 8, color = c.white },
    s.box { pos = { 0, 0.95, 0 }, size = { 0.7, 0.5, 0.52 }, bevel = 0.1, color = c.white },
    s.panel { pos = { 0, 1.06, 0.275 }, size = { 0.5, 0.3 }, color = c.black }, s.mirror_x(eye),
    s.cone { pos = { 0, 1.45, 0 }, radius = 0.07, height = 0.35, sides = 4, color = c.red },
    s.mirror_x(s.tube { points = { { 0.35, 0.75, 0 }, { 0.6, 0.55, 0.2 }, { 0.3, 0.45, 0.6 } }, radius = 0.07,
      sides = 3,
      color = c.blue }),
    s.box { pos = { 0, 0.75 }, size = { 1.2, 0.45, 0.25 }, taper = { 0.6, 0.5 }, color = c.cyan },
  }
  local round = { { 0, 0, 0, 0 }, { 0.8, -2, -2, -110 }, { 2.6, -13, -2, -90 }, { 3, -14, -3, -180 },
    { 3.4, -13, -4, -270 }, { 5.2, -1.5, -3.5, -290 }, { 6, 0, 0, -360 } }
  local track = { path = body.name, pos = { ease = "smooth" }, rot = { ease = "smooth" } }
  for i, key in ipairs(round) do
    track.pos[i], track.rot[i] = { key[1], { key[2], 0, key[3] } }, { key[1], { 0, key[4], 0 } }
  end
  return { name = "Robot", body,
    { name = "effectObj", active = false,
      effects.glitter { pos = { 0, 1.2, 0 }, colors = { c.cyan, c.white } } },
    components = { { "Animator", controller = { states = { round = { track } } } },
      { "JiqirenBeautifyLogic", animator = ".", animationName = "round" } } }
end

local tiers = {
  {
    { at = { -7.5, SIDELINE }, ball_rack() },
    { at = { 2.6, SIDELINE }, facing = 180, props.bench { color = c.red } },
    { at = { -4.8, SIDELINE }, facing = 180, props.bench { color = c.blue } },
  },
  {
    { at = { -1.2, SIDELINE }, scorers_table() },
    { at = { 6.4, -8.4 }, facing = 75, props.flag { color = c.orange } },
  },
  {
    { at = DOCK, driven = true,
      s.disc { pos = { 0, 0.03, 0 }, radius = 0.85, sides = 10, color = c.cyan, glow = true },
      children = { robot() } },
  },
  {
    { at = { -9, -7.2 }, facing = fittings.TO_CAMERA, fittings.trophy { color = c.purple } },
    { at = { 11, -8.6 }, props.balloons { colors = { c.orange, c.purple } } },
    { at = { -11.3, 8.8 }, props.balloons { colors = { c.gold, c.red } } },
  },
}

return function(level) return sport:decoration(tiers, level) end
