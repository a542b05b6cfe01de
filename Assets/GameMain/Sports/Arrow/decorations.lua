-- What the range gains between its stages, along the fence and at the ends of the deck.

local c = require "Kit.palette"
local clips = require "Kit.clips"
local fittings = require "Kit.sports.fittings"
local gear = require "GameMain.Sports.Arrow.gear"
local props = require "Kit.props"
local s = require "Kit.shapes"
local sport = require "GameMain.Sports.Arrow.sport"

local function on_deck(x, z) return { x, sport.range.deckHeight, z } end

local function bow_rack()
  return { shadow = "hull",
    s.mirror_x(s.box { pos = { 0.95, 0 }, size = { 0.12, 1.4, 0.5 }, taper = { 1, 0.3 },
      color = c.darkWood }),
    s.box { pos = { 0, 1.2, 0 }, size = { 2, 0.1, 0.12 }, color = c.darkWood },
    s.row(3, { -0.55, 0.78, 0.14 }, { 0.55, 0.78, 0.14 },
      function(i) return gear.bow { color = c.festive[i] } end, 90),
  }
end

local function arrow_barrel()
  return {
    s.cylinder { radius = 0.3, topRadius = 0.36, height = 0.65, sides = 6, color = c.wood, top = c.darkWood },
    s.around(3, 0.1, function(i) return { pos = { 0, 0.3, 0 }, rot = { 102, 0, 0 },
      gear.arrow(c.festive[i]) } end),
  }
end

local function windsock()
  local sock = s.times(4, function(i)
    return s.tube { points = { { 0, 0, (i - 1) * 0.4 }, { 0, -0.02, i * 0.4 } }, radius = 0.34 - i * 0.05,
      endRadius = 0.29 - i * 0.05, sides = 5, color = i % 2 == 1 and c.orange or c.white }
  end)
  local sway = { length = 5, loop = true, { path = ".", rot = { ease = "smooth",
    { 0, { 8, -50, 0 } }, { 1.4, { 24, -25, 0 } }, { 2.4, { 4, -65, 0 } }, { 3.9, { 16, -35, 0 } },
      { 5, { 8, -50, 0 } } } } }
  return s.model { name = "Sock", pos = { 0, 3.9, 0 }, shadow = false, bottom = true, sock,
    components = { { "Animator", controller = clips.only(sway) } } }
end

local tiers = {
  {
    { at = on_deck(9.7, 3.8), facing = 90, bow_rack() },
    { at = on_deck(9.7, 5.4), arrow_barrel() },
    { at = on_deck(9.7, 7), facing = -90, props.bench() },
  },
  {
    { at = { 3.8, -9.6 }, s.cylinder { radius = 0.07, height = 4.1, sides = 4, color = c.white },
      children = { windsock() } },
    { at = on_deck(9.75, 8.9), props.planter() },
    { at = { -1, 9 }, props.flower_bed { size = { 4, 0.9 } } },
  },
  {
    { at = { -5.6, -9.6 }, facing = 45, props.banner { color = c.red } },
    { at = { 5.6, -10.1 }, props.lamp(), s.at({ 4.2, 0 }, props.lamp()),
      props.bunting { from = { 0, 2.8, 0 }, to = { 4.2, 2.8, 0 } } },
  },
  {
    { at = { -7, 9.2 }, facing = fittings.TO_CAMERA, fittings.trophy { color = c.red } },
    { at = { 11, -9.6 }, props.balloons() },
  },
}

return function(level) return sport:decoration(tiers, level) end
