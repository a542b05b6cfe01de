-- Archery: nine lanes that shoot from a deck behind the fence, away from the camera, at targets that face it.

local c = require "Kit.palette"
local plan = require "Kit.plan"
local s = require "Kit.shapes"
local sports = require "Kit.sports"

local fittings = sports.fittings

local range = {
  -- The height at which the famous archer shoots.
  deckHeight = 0.372,
  lanePitch = 1.8,
  shootingLine = 5.6,
  targetLine = -6.2,
  targetHeight = 1.35,
  secondsAnArrow = 3.01,
}
range.deck = plan.area(4.6, 10.4, -9.6, 9.6)
range.deck.height = range.deckHeight
range.field = plan.area(-8, range.deck.x0, -4.5 * range.lanePitch, 4.5 * range.lanePitch)

-- The range fills from its middle, and neighbours' numbers are odd and even in turn.
local LANE_ORDER = { 0, 1, 2, -1, -2, 3, 4, -3, -4 }

local places, shadows = {}, { name = "ShadowGroup" }
local ghost = s.model { shadow = false, glow = true,
  s.patch { pos = { 0, 0.05, 0 }, size = { 1.3, 1.3 }, corner = 0.3, color = c.alpha(c.black, 0.16) } }
for id, lane in ipairs(LANE_ORDER) do
  local at = { range.shootingLine, range.deckHeight, lane * range.lanePitch }
  places[id] = { at = at, facing = -90, fields = { ArrowOnceTime = range.secondsAnArrow } }
  if id > 1 then
    table.insert(shadows, s.instance(ghost, { name = tostring(id - 1), pos = at, active = false }))
  end
end

-- The strip along the fence where the decorations stand, and a line between neighbouring lanes, so that
-- whoever comes or goes keeps behind the archers.
local obstacles = { plan.area(8.9, 10.4, 2.4, 9.6) }
for z = range.field.z0, range.field.z1 + 0.1, range.lanePitch do
  table.insert(obstacles, { { range.deck.x0, z }, { range.shootingLine + 0.9, z } })
end

local function pointer()
  local function arrow(grow, lift, color)
    local shaft, head = 0.45 + grow, 1.1 + grow * 2.2
    return s.polygon { pos = { 0, lift, 0 }, color = color,
      outline = { { 0, grow * 1.5 }, { -head, -1.3 - grow },
      { -shaft, -1.3 - grow }, { -shaft, -2.7 - grow }, { shaft, -2.7 - grow }, { shaft, -1.3 - grow },
      { head, -1.3 - grow } } }
  end
  local model = { rot = { 45, fittings.TO_CAMERA, 0 }, arrow(0.16, 0, c.white), arrow(0, 0.04, c.orange) }
  return fittings.bobbing("tipObj", { 0, 1.5, 0 }, model)
end

local function outfit(top, trim, bottom)
  return { top = top, trim = trim, hat = trim, bottom = bottom, legs = "long", gear = top,
    shoes = c.darkWood }
end

return sports.declare {
  name = "Arrow", icon = "🏹", color = c.red, range = range,
  doors = { enter = -0.2, exit = -6.4 },
  places = places,
  walkable = { range.deck },
  obstacles = obstacles,
  water = { at = { 8.2, range.deckHeight, -9.1 }, facing = 0 },
  stands = { { at = { -0.6, -8.5 }, width = 7.4, rows = 2, spectators = 3 } },
  rests = { { 8.6, range.deckHeight, -3.3 }, { 7.6, range.deckHeight, 7.6 }, { 7.8, range.deckHeight, 3.4 } },
  outfits = {
    arrow = { outfit(c.red, c.white, c.white), outfit(c.blue, c.yellow, c.white),
      outfit(c.white, c.red, c.navy),
      outfit(c.purple, c.white, c.charcoal) },
  },
  scene = { tag = "ArrowVenue", pointer(), { name = "SportPosPlus", fittings.plus(nil, 0.55), shadows } },
}
