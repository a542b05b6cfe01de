-- What the salle gains between its stages, round its edges.

local c = require "Kit.palette"
local fittings = require "Kit.sports.fittings"
local props = require "Kit.props"
local s = require "Kit.shapes"
local sport = require "GameMain.Sports.Fencing.sport"

local function sword_rack()
  return { shadow = "hull",
    s.box { size = { 1.9, 0.2, 0.5 }, color = c.darkWood },
    s.mirror_x(s.box { pos = { 0.9, 0 }, size = { 0.1, 1.1, 0.14 }, color = c.darkWood }),
    s.box { pos = { 0, 0.95, 0 }, size = { 1.9, 0.1, 0.14 }, color = c.darkWood },
    s.row(4, { -0.6, 0.1 }, { 0.6, 0.1 }, {
      s.box { size = { 0.05, 1.5, 0.05 }, color = c.steel },
      s.cone { pos = { 0, 1.2, 0 }, radius = 0.14, height = 0.1, sides = 5, color = c.gold } }) }
end

local function knight()
  return { shadow = "hull", color = c.steel,
    s.box { size = { 0.9, 0.4, 0.9 }, color = c.stone },
    s.mirror_x { s.box { pos = { 0.15, 0.4, 0 }, size = { 0.22, 0.75, 0.26 } },
      s.sphere { pos = { 0.38, 1.68, 0 }, radius = 0.19, sides = 5, rings = 3 } },
    s.lathe { profile = { { 0.34, 1.05 }, { 0.24, 1.25 }, { 0.36, 1.65 }, { 0.12, 1.8 } }, sides = 6 },
    s.lathe { profile = { { 0.22, 1.8 }, { 0.24, 2.1 }, { 0, 2.3 } }, sides = 6 },
    s.panel { pos = { 0, 1.98, 0.23 }, size = { 0.26, 0.06 }, color = c.black },
    s.sphere { pos = { 0, 2.38, -0.12 }, radius = { 0.07, 0.16, 0.24 }, sides = 4, rings = 3, color = c.red },
    s.box { pos = { 0, 0.4, 0.38 }, size = { 0.1, 1.1, 0.04 }, color = c.white } }
end

local tiers = {
  { { at = { 9.5, 1.7 }, facing = 90, sword_rack() }, { at = { 9.5, 5.5 }, facing = -90, props.bench { color = c.purple } } },
  { { at = { -7.2, 9.6 }, props.flag { color = c.purple } }, { at = { 9.5, -2.1 }, facing = 90, sword_rack() } },
  { { at = { 8.2, -6.9 }, facing = 30, knight() }, { at = { -5, -6.9 }, facing = 30, knight() } },
  {
    { at = { 9.4, 9.4 }, facing = fittings.TO_CAMERA, fittings.trophy { color = c.purple } },
    { at = { 9.6, -5.8 }, props.balloons { colors = { c.purple, c.gold, c.white } } },
  },
}

return function(level) return sport:decoration(tiers, level) end
