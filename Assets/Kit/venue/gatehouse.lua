-- The towers and the arch that frame the gates, facing +z, in one of styles.lua.
local c = require "Kit.palette"
local props = require "Kit.props"
local s = require "Kit.shapes"

local gatehouse = { towerWidth = 1.3 }

local TOWER_HEIGHT = 3.7

-- Each gives its shapes and the height at which a pennant stands on them.
local CROWNS = {}

function CROWNS.roof(style)
  return {
    s.box { size = { 1.95, 0.55, 1.95 }, taper = 0.62, color = style.main },
    s.box { pos = { 0, 0.55, 0 }, size = { 1.35, 0.85, 1.35 }, taper = 0.05,
      color = c.tint(style.main, 0.12) },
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
    s.cone { pos = { 0, 0.9, 0 }, radius = 0.82, height = 0.7, sides = 8, color = style.accent,
      stripe = c.white },
  }, 1.5
end

function CROWNS.dome(style)
  return s.lathe { profile = { { 0.6, 0 }, { 0.9, 0.4 }, { 0.85, 0.85 }, { 0.35, 1.35 }, { 0, 1.85 } },
    sides = 10,
    color = style.main, stripe = c.tint(style.main) }, 1.7
end

function CROWNS.chalet(style)
  return { rot = { 0, 90, 0 },
    props.roof { size = { 1.5, 1.5 }, height = 1.2, style = "gable", color = c.snow, wall = style.main } },
    1.1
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

function gatehouse.tower(style)
  local width = gatehouse.towerWidth
  local crown, crownHeight = CROWNS[style.crown](style)
  local hanging = s.cutout { outline = { { -0.34, 1.5 }, { 0.34, 1.5 }, { 0.34, 0.25 }, { 0, 0 },
    { -0.34, 0.25 } },
    depth = 0.05, color = style.main, glow = style.glow }
  return {
    { shadow = "hull",
      s.box { size = { width + 0.25, 0.7, width + 0.25 }, bevel = 0.08, color = style.base },
      s.box { size = { width, TOWER_HEIGHT, width }, bevel = 0.08, color = style.wall },
      s.box { pos = { 0, TOWER_HEIGHT - 0.2, 0 }, size = { width + 0.3, 0.22, width + 0.3 },
        color = style.trim,
        glow = style.glow },
      s.at({ 0, TOWER_HEIGHT, 0 }, crown) },
    { shadow = false,
      s.around(4, width / 2 + 0.03, { pos = { 0, 1.6, 0 }, hanging,
        s.cutout { pos = { 0, 0.9, 0.03 }, outline = s.star(10, 0.26, 0.12), depth = 0.04,
          color = style.accent } }) },
    s.at({ 0, TOWER_HEIGHT + crownHeight, 0 }, props.pennant { color = style.accent, height = 1.2 }, 130),
  }
end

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
    s.cutout { pos = { 0, -0.02, 0.17 }, outline = s.star(10, 0.42, 0.19), depth = 0.05,
      color = style.main } }
end

function gatehouse.arch(style, span)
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
        return s.sheet { points = { left, right, tip }, color = s.cycle(style.doors, 2 * i + half),
          glow = true,
          shadow = false }
      end)
    end),
    { pos = { 0, TOWER_HEIGHT + rise - 0.25, 0.25 }, rot = { -14, 0, 0 }, shadow = "hull", ticket(style) },
  }
end

return gatehouse
