-- The row of vending machines along the promenade, in one of the styles. Each faces +z.

local c = require "Kit.palette"
local effects = require "Kit.effects"
local plan = require "Kit.plan"
local props = require "Kit.props"
local s = require "Kit.shapes"

local FRONT = 0.75
-- The user stands at the edge of the promenade, and the line runs along it.
local STAND = plan.paths.promenade.z0 - plan.vendings[1][3] + 0.5

local function drink(column, row)
  return s.panel { pos = { (column - 2.5) * 0.21, (row - 1) * 0.36, 0 }, size = { 0.14, 0.25 }, glow = true,
    color = s.cycle(c.festive, column + row * 2) }
end

local function cabinet(color, style)
  return { color = color,
    s.box { pos = { 0, 0.12, 0.25 }, size = { 1.5, 2.15, 1 }, bevel = 0.08 },
    s.panel { pos = { -0.18, 0.78, FRONT + 0.01 }, size = { 0.96, 1.2 }, color = c.lamplight, glow = true },
    s.at({ -0.18, 0.86, FRONT + 0.03 }, s.times(12, function(i) return drink((i - 1) % 4 + 1, (i + 3) // 4) end)),
    s.panel { pos = { -0.18, 0.32, FRONT + 0.01 }, size = { 0.8, 0.26 }, color = c.charcoal },
    s.panel { pos = { 0.52, 1.1, FRONT + 0.01 }, size = { 0.24, 0.75 }, color = style.trim },
    s.panel { pos = { 0.52, 1.55, FRONT + 0.03 }, size = { 0.14, 0.18 }, color = c.charcoal },
    s.box { pos = { 0.76, 1, 0.25 }, size = { 0.02, 0.5, 0.84 }, color = style.trim, shadow = false },
  }
end

-- A giant cup on top says from afar what is sold.
local function cup(style)
  return {
    s.cylinder { radius = 0.26, topRadius = 0.36, height = 0.75, sides = 10, color = c.white, stripe = style.accent },
    s.cylinder { pos = { 0, 0.75, 0 }, radius = 0.4, height = 0.08, sides = 10, color = c.white },
    s.tube { points = { { 0, 0.8, 0 }, { 0.06, 1.2, 0 }, { 0.28, 1.32, 0 } }, radius = 0.04, sides = 4, color = c.red },
  }
end

local function machine(number, style)
  return { name = "_vendings", pos = plan.vendings[number], active = false,
    components = {
      "Vending",
      { "BoxCollider", center = { 0, 1.5, 0.25 }, size = { 2.2, 3, 1.6 } },
      { "VendingClickEventer", _onClick = "OnClick" },
    },
    s.model {
      s.slab { pos = { 0.3, -0.06, 0.3 }, size = { 3, 1.7 }, corner = 0.3, height = 0.18, color = style.base },
      cabinet(s.cycle(style.doors, number + 1), style),
      s.at({ 0, 2.27, 0.25 }, cup(style)),
      s.at({ 1.3, 0.12, 0.4 }, props.bin()),
    },
    { name = "_customerPoint", pos = { 0, 0, STAND }, rot = { 0, 180, 0 } },
    { name = "_effectPivot", pos = { 0, 0.8, FRONT } },
    { name = "_readyObj", pos = { 0, 3.6, 0.25 }, effects.glitter() },
    { name = "_lineUpPoint", pos = { 1, 0, STAND + 0.2 },
      components = { { "VendingLineUpPoint", exitPoint = ".", _vending = ".." } },
      { name = "enterPoint", pos = { 1, 0, 0 } },
    },
  }
end

return function(style)
  local group = { components = { "VendingGroupEntity" } }
  for number in ipairs(plan.vendings) do group[number] = machine(number, style) end
  return group
end
