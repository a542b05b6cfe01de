-- The entrance: six gates and the way out, between two towers. gates(style) takes one of styles.lua.
-- Things are made facing +z, towards the street, and the whole row is then turned along the fence.
local c = require "Kit.palette"
local layout = require("Kit.venue.layout").gates
local plan = require "Kit.plan"
local props = require "Kit.props"
local s = require "Kit.shapes"

local TO_STREET = { 0, 90, 0 }
local SIDE = layout.pitch / 2
local TOWER_HEIGHT = 3.7
local MARKING = plan.height.marking

-- Towers --------------------------------------------------------------------------------------------------------

local CROWNS = {}

function CROWNS.roof(style)
  return {
    s.box { size = { 1.95, 0.55, 1.95 }, taper = 0.62, color = style.main },
    s.box { pos = { 0, 0.55, 0 }, size = { 1.35, 0.85, 1.35 }, taper = 0.05, color = c.tint(style.main, 0.12) },
  }, 1.3
end

function CROWNS.lantern(style)
  return {
    s.box { size = { 0.8, 0.8, 0.8 }, taper = 1.35, color = c.gold, fade = c.lamplight, glow = true },
    s.box { pos = { 0, 0.8, 0 }, size = { 1.45, 0.65, 1.45 }, taper = 0.1, color = style.main },
  }, 1.4
end

function CROWNS.lighthouse(style)
  return {
    s.ring { radius = 0.95, width = 0.1, height = 0.3, sides = 10, color = style.accent },
    s.cylinder { radius = 0.52, height = 0.9, sides = 8, color = c.yellow, fade = c.lamplight, glow = true },
    s.cone { pos = { 0, 0.9, 0 }, radius = 0.82, height = 0.7, sides = 8, color = style.accent, stripe = c.white },
  }, 1.5
end

function CROWNS.dome(style)
  return s.lathe { profile = { { 0.6, 0 }, { 0.9, 0.4 }, { 0.85, 0.85 }, { 0.35, 1.35 }, { 0, 1.85 } }, sides = 10,
    color = style.main, stripe = c.tint(style.main) }, 1.7
end

function CROWNS.chalet(style)
  return { rot = TO_STREET,
    props.roof { size = { 1.5, 1.5 }, height = 1.2, style = "gable", color = c.snow, wall = style.main } }, 1.1
end

function CROWNS.mast(style)
  return s.times(3, function(tier)
    local width, y = 1.55 - 0.35 * tier, 0.6 * (tier - 1)
    return {
      s.box { pos = { 0, y, 0 }, size = { width, 0.45, width }, color = style.wall },
      s.box { pos = { 0, y + 0.45, 0 }, size = { width + 0.12, 0.15, width + 0.12 }, glow = true,
        color = tier % 2 == 0 and style.trim or style.accent },
    }
  end), 1.8
end

function CROWNS.spire(style)
  local function cone(radius, height)
    return s.cone { radius = radius, height = height, sides = 8, color = style.main, fade = style.accent }
  end
  return { cone(0.72, 2.5), s.around(4, 0.85, cone(0.27, 0.9), 45) }, 2.3
end

local function tower(style)
  local width = layout.towerWidth
  local crown, crownHeight = CROWNS[style.crown](style)
  local hanging = s.cutout { outline = { { -0.34, 1.5 }, { 0.34, 1.5 }, { 0.34, 0.25 }, { 0, 0 }, { -0.34, 0.25 } },
    depth = 0.05, color = style.main, glow = style.glow }
  return {
    { shadow = "hull",
      s.box { size = { width + 0.25, 0.7, width + 0.25 }, bevel = 0.08, color = style.base },
      s.box { size = { width, TOWER_HEIGHT, width }, bevel = 0.08, color = style.wall },
      s.box { pos = { 0, TOWER_HEIGHT - 0.2, 0 }, size = { width + 0.3, 0.22, width + 0.3 }, color = style.trim,
        glow = style.glow },
      s.at({ 0, TOWER_HEIGHT, 0 }, crown) },
    { shadow = false,
      s.around(4, width / 2 + 0.03, { pos = { 0, 1.6, 0 }, hanging,
        s.cutout { pos = { 0, 0.9, 0.03 }, outline = s.star(10, 0.26, 0.12), depth = 0.04, color = style.accent } }) },
    s.at({ 0, TOWER_HEIGHT + crownHeight, 0 }, props.pennant { color = style.accent, height = 1.2 }, 130),
  }
end

-- The arch ------------------------------------------------------------------------------------------------------

local function ticket(style)
  local outline = {}
  for _, side in ipairs { 1, -1 } do
    for _, point in ipairs { { 1.15, -0.62 }, { 1.15, -0.2 }, { 0.98, -0.12 }, { 0.98, 0.12 }, { 1.15, 0.2 },
      { 1.15, 0.62 } } do
      table.insert(outline, { side * point[1], side * point[2] })
    end
  end
  return { glow = style.glow,
    s.cutout { outline = outline, depth = 0.24, color = style.accent },
    s.panel { pos = { 0, -0.46, 0.14 }, size = { 1.62, 0.92 }, corner = 0.12, color = c.white },
    s.cutout { pos = { 0, -0.02, 0.17 }, outline = s.star(10, 0.42, 0.19), depth = 0.05, color = style.main } }
end

local function arch(style, span)
  local segments, rise = 14, 1.5
  local function along(step)
    local across = 2 * step / segments - 1
    return { across * span / 2, TOWER_HEIGHT - 0.55 + rise * (1 - across * across), 0 }
  end
  return {
    s.times(segments, function(i)
      return s.tube { points = { along(i - 1), along(i) }, radius = 0.2, sides = 6, glow = style.glow,
        color = i % 2 == 0 and style.main or style.trim }
    end),
    s.times(segments - 2, function(i)
      local from, to = along(i), along(i + 1)
      return s.times(2, function(half)
        local left, right = s.between(from, to, half / 2 - 0.47), s.between(from, to, half / 2 - 0.03)
        local tip = s.between(left, right, 0.5)
        tip[2] = tip[2] - 0.68
        return s.sheet { points = { left, right, tip }, color = s.cycle(style.doors, 2 * i + half), glow = true,
          shadow = false }
      end)
    end),
    { pos = { 0, TOWER_HEIGHT + rise - 0.25, 0.25 }, rot = { -14, 0, 0 }, shadow = "hull", ticket(style) },
  }
end

-- Lanes ---------------------------------------------------------------------------------------------------------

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

local SWING = 0.22

local function flap_state(angle, open, other)
  return {
    clip = { { path = "Left", rot = { { 0, { 0, angle, 0 } } } }, { path = "Right", rot = { { 0, { 0, -angle, 0 } } } } },
    transitions = { { to = other, when = { IsOpen = not open }, fade = SWING } },
  }
end

local FLAPS = { default = "shut", parameters = { IsOpen = false },
  states = { shut = flap_state(0, false, "open"), open = flap_state(85, true, "shut") } }

local HURRY = { states = { loop = { loop = true,
  { path = "Arrows", pos = { { 0, { 0, 0, 0.35 } }, { 0.4, { 0, 0, -0.35 } } } },
  { path = "Bolt", scale = { { 0, 1 }, { 0.2, 1.2 }, { 0.4, 1 }, ease = "smooth" } },
} } }

local function installed(style, number)
  local function flap(name, side)
    return s.model { name = name, pos = { side * (SIDE - 0.28), 0 }, shadow = false,
      s.box { pos = { -side * 0.26, 0.35, 0 }, size = { 0.5, 0.62, 0.07 }, color = style.accent, glow = style.glow } }
  end
  local post = s.box { pos = { SIDE - 0.12, 1, -0.2 }, size = { 0.12, 1.4, 0.14 }, color = c.white }
  return s.model { name = "m_ShowObj", components = { { "DisableEnableTrigger" } },
    s.patch { pos = { 0, MARKING, 1.6 }, size = { 1, 6.4 }, corner = 0.2, color = style.main },
    s.row(4, { 0, 2 * MARKING, 1.6 }, { 0, 2 * MARKING, 4.2 }, chevron(style.trim, style.glow)),
    s.mirror_x { s.at({ SIDE - 0.14, 0 }, pedestal(style)), post },
    s.at({ 0, 2.55, -0.5 }, props.awning { width = layout.pitch - 0.1, depth = 0.85, drop = 0.28, color = style.main,
      stripe = c.white }),
    { pos = { 0, 2.8, -0.45 }, shadow = false,
      s.cutout { outline = s.star(12, 0.36), depth = 0.1, color = c.white },
      s.at({ 0, -0.24, 0.05 }, props.number { value = number, color = c.navy }, 0, 0.48) },
    props.fence { from = { -SIDE, 1.1 }, to = { -SIDE, layout.rail }, style = "rope", color = style.main },
    number == 1 and props.fence { from = { SIDE, 1.1 }, to = { SIDE, layout.rail }, style = "rope", color = style.main },
    children = {
      { name = "m_Animator", components = { { "Animator", controller = FLAPS } }, flap("Left", -1), flap("Right", 1) },
    },
  }
end

-- A flower box closes the lane, and the ground shows where its gate will stand.
local function reserved(style, number)
  local dash = s.patch { size = { 0.1, 0.32 }, color = c.mix(style.floor, style.main, 0.35) }
  return s.model { name = "m_HideObj",
    { shadow = "hull",
      s.box { size = { layout.pitch - 0.12, 0.55, 0.85 }, bevel = 0.06, color = style.wall, top = c.darkWood },
      s.box { pos = { 0, 0.2, 0 }, size = { layout.pitch - 0.08, 0.12, 0.89 }, color = style.main, glow = style.glow },
      s.row(2, { -0.36, 0.5, 0 }, { 0.36, 0.5, 0 },
        { scale = 0.58, props.bush { flowers = s.cycle(style.doors, number) } }) },
    s.mirror_x(s.row(4, { 0.5, MARKING, 0.9 }, { 0.5, MARKING, 2.7 }, dash)),
  }
end

local speed_up = { name = "m_SpeedUp", active = false, components = { { "Animator", controller = HURRY } },
  s.model { name = "Arrows", shadow = false,
    s.row(3, { 0, 3 * MARKING, -1.1 }, { 0, 3 * MARKING, 0.3 }, chevron(c.yellow, true)) },
  s.model { name = "Bolt", pos = { 0, 3.25, -0.45 }, shadow = false,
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
  local first, last = area.z0 - 0.2, layout.lane(layout.count) + SIDE + layout.towerWidth / 2
  local middle, span = (first + last) / 2, last - first
  local frame = s.model { name = "Frame", pos = { layout.x, middle }, rot = TO_STREET,
    s.slab { pos = { 0, -0.05, 1.6 }, size = { span + 2.2, 7.6 }, corner = 0.9, height = 0.045, color = style.trim,
      shadow = false },
    s.patch { pos = { 0, 0.005, 1.6 }, size = { span + 1.7, 7.1 }, corner = 0.7, color = style.floor },
    s.mirror_x { s.at({ span / 2, 0 }, tower(style)), s.at({ span / 2 + 0.9, 1.7 }, props.planter { color = style.main }) },
    s.at({ span / 2 + 2.6, 1 }, style.plant),
    arch(style, span - layout.towerWidth + 0.2),
    s.at({ middle - layout.wayOut, 0 }, way_out(style)),
  }
  local model = { frame, components = {
    { "BoxCollider", center = { layout.x + 1, 1.8, middle }, size = { 5, 3.6, span + layout.towerWidth } },
    { "ModelClickGroups" }, { "GateClickEventer" },
  } }
  for number = 1, layout.count do table.insert(model, gate(style, number)) end
  return model
end
