-- The entrance: six gates and the way out, between two towers. gates(style) takes one of styles.lua.
-- Things are made facing +z, towards the street, and the whole row is then turned along the fence.
local c = require "Kit.palette"
local gatehouse = require "Kit.venue.gatehouse"
local layout = require("Kit.venue.layout").gates
local plan = require "Kit.plan"
local props = require "Kit.props"
local s = require "Kit.shapes"
local swing = require "Kit.venue.swing"

local TO_STREET = { 0, 90, 0 }
local SIDE = layout.pitch / 2
local MARKING = plan.height.marking

-- On the ground, pointing at -z.
local function chevron(color, glow)
  return s.polyline { points = { { -0.36, 0.18 }, { 0, -0.18 }, { 0.36, 0.18 } }, width = 0.17, color = color,
    glow = glow }
end

local function pedestal(style)
  return { shadow = "hull",
    s.slab { size = { 0.26, 1.4 }, corner = 0.12, height = 0.95, color = c.white },
    s.slab { pos = { 0, 0.95, 0 }, size = { 0.3, 1.5 }, corner = 0.14, height = 0.1, color = style.main },
    s.box { pos = { 0, 1.05, 0.45 }, size = { 0.18, 0.04, 0.3 }, color = c.lime, glow = true } }
end

local FLAPS = swing { shut = "shut", open = "open", seconds = 0.22, { "Left", 85 }, { "Right", -85 } }

local HURRY = { states = { loop = { loop = true,
  { path = "Arrows", pos = { { 0, { 0, 0, 0.35 } }, { 0.4, { 0, 0, -0.35 } } } },
  { path = "Bolt", scale = { { 0, 1 }, { 0.2, 1.2 }, { 0.4, 1 }, ease = "smooth" } },
} } }

local function installed(style, number)
  local function flap(name, side)
    return s.model { name = name, pos = { side * (SIDE - 0.28), 0 }, shadow = false,
      s.box { pos = { -side * 0.26, 0.35, 0 }, size = { 0.5, 0.62, 0.07 }, color = style.accent,
        glow = style.glow } }
  end
  local post = s.box { pos = { SIDE - 0.12, 1, -0.2 }, size = { 0.12, 1.4, 0.14 }, color = c.white }
  return s.model { name = "m_ShowObj", components = { { "DisableEnableTrigger" } },
    s.patch { pos = { 0, MARKING, 1.6 }, size = { 1, 6.4 }, corner = 0.2, color = style.main },
    s.row(4, { 0, 2 * MARKING, 1.6 }, { 0, 2 * MARKING, 4.2 }, chevron(style.trim, style.glow)),
    s.mirror_x { s.at({ SIDE - 0.14, 0 }, pedestal(style)), post },
    s.at({ 0, 2.55, -0.5 },
      props.awning { width = layout.pitch - 0.1, depth = 0.85, drop = 0.28, color = style.main,
      stripe = c.white }),
    { pos = { 0, 2.8, -0.45 }, shadow = false,
      s.cutout { outline = s.star(12, 0.4), depth = 0.1, color = c.white },
      -- A 1 has only the right-hand bars of a digit.
      { pos = { number == 1 and 0.15 or 0, -0.27, 0.05 }, scale = { 0.7, 0.54, 1 },
        props.number { value = number, color = c.navy } } },
    props.fence { from = { -SIDE, 1.1 }, to = { -SIDE, layout.rail }, style = "rope", color = style.main },
    number == 1 and props.fence { from = { SIDE, 1.1 }, to = { SIDE, layout.rail }, style = "rope",
      color = style.main },
    children = {
      { name = "m_Animator", components = { { "Animator", controller = FLAPS } }, flap("Left", -1),
        flap("Right", 1) },
    },
  }
end

-- A flower box closes the lane, and the ground shows where its gate will stand.
local function reserved(style, number)
  local dash = s.patch { size = { 0.1, 0.32 }, color = c.mix(style.floor, style.main, 0.35) }
  return s.model { name = "m_HideObj",
    { shadow = "hull",
      s.box { size = { layout.pitch - 0.12, 0.55, 0.85 }, bevel = 0.06, color = style.wall,
        top = c.darkWood },
      s.box { pos = { 0, 0.2, 0 }, size = { layout.pitch - 0.08, 0.12, 0.89 }, color = style.main,
        glow = style.glow },
      s.row(2, { -0.36, 0.5, 0 }, { 0.36, 0.5, 0 },
        { scale = 0.58, props.bush { flowers = s.cycle(style.doors, number) } }) },
    s.mirror_x(s.row(4, { 0.5, MARKING, 0.9 }, { 0.5, MARKING, 2.7 }, dash)),
  }
end

local speed_up = { name = "m_SpeedUp", active = false, components = { { "Animator", controller = HURRY } },
  s.model { name = "Arrows", shadow = false,
    s.row(3, { 0, 3 * MARKING, 1.2 }, { 0, 3 * MARKING, 2.6 }, chevron(c.yellow, true)) },
  s.model { name = "Bolt", pos = { 0, 2.2, 1.3 }, shadow = false,
    s.cutout { depth = 0.1, color = c.yellow, glow = true, outline = {
      { 0.12, 0 }, { -0.26, 0.48 }, { -0.04, 0.48 }, { -0.14, 0.85 }, { 0.26, 0.33 }, { 0.04, 0.33 } } } },
}

local function gate(style, number)
  local line = { name = "m_LineUpPoint", pos = { 0, 0, layout.head },
    components = { { "GateLineUpPoint", m_Gate = "..", exitPoint = "." } },
    { name = "enterPoint", pos = { 0, 0, 1 } },
    { name = "m_OutPoint", pos = { 0, 0, layout.inside - layout.head } },
  }
  return { name = "Gate" .. number, pos = { layout.x, 0, layout.lane(number) }, rot = TO_STREET,
    components = { { "Gate", m_Id = number } },
    installed(style, number), reserved(style, number), speed_up, line }
end

local function way_out(style)
  return {
    s.row(3, { 0, MARKING, -1 }, { 0, MARKING, 1 }, chevron(c.green), 180),
    s.at({ -1.1, 0 }, { shadow = "hull",
      s.box { size = { 0.36, 1.15, 1.5 }, bevel = 0.06, color = style.wall, top = style.main } }),
  }
end

return function(style)
  local area = plan.gates
  -- The near tower stands a little apart, or it would hide the last gate.
  local lanesEnd, gap = layout.lane(layout.count) + SIDE, 0.7
  local first, last = area.z0 - 0.2, lanesEnd + gap + gatehouse.towerWidth / 2
  local middle, span = (first + last) / 2, last - first
  local frame = s.model { name = "Frame", pos = { layout.x, middle }, rot = TO_STREET,
    s.slab { pos = { 0, -0.05, 1.6 }, size = { span + 2.2, 7.6 }, corner = 0.9, height = 0.045,
      color = style.trim,
      shadow = false },
    s.patch { pos = { 0, 0.005, 1.6 }, size = { span + 1.7, 7.1 }, corner = 0.7, color = style.floor },
    s.row(2, { -span / 2, 0 }, { span / 2, 0 },
      { gatehouse.tower(style), s.at({ 0, 1.5 }, props.planter { color = style.main }) }),
    s.box { pos = { middle - lanesEnd - gap / 2, 0 }, size = { gap, 1.1, 0.5 }, color = style.wall,
      top = style.main },
    s.at({ span / 2 + 2.6, 1 }, style.plant),
    gatehouse.arch(style, span - gatehouse.towerWidth + 0.2),
    s.at({ middle - layout.wayOut, 0 }, way_out(style)),
  }
  local model = { frame, components = {
    { "BoxCollider", center = { layout.x + 1, 1.8, middle }, size = { 5, 3.6, span + gatehouse.towerWidth } },
    { "ModelClickGroups" }, { "GateClickEventer" },
  } }
  for number = 1, layout.count do table.insert(model, gate(style, number)) end
  return model
end
