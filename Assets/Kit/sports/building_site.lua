-- sport:empty_lot(): the staked-out ground where the sport can be built, with a sign that says which.

local c = require "Kit.palette"
local fittings = require "Kit.sports.fittings"
local props = require "Kit.props"
local s = require "Kit.shapes"
local ui = require "Kit.ui"

local SOIL = c.mix(c.dirt, c.sand, 0.55)

local function digger()
  local track = s.box { pos = { 0.75, 0 }, size = { 0.5, 0.55, 2.6 }, bevel = 0.18, color = c.charcoal }
  return { color = c.gold,
    { shadow = "hull", s.mirror_x(track),
      s.box { pos = { 0, 0.55, -0.15 }, size = { 1.8, 0.7, 2.2 }, bevel = 0.12 },
      s.box { pos = { 0.25, 1.25, 0.05 }, size = { 1.1, 0.9, 1.2 }, taper = 0.85, color = c.window },
      s.box { pos = { 0.25, 2.15, 0.05 }, size = { 1.15, 0.14, 1.25 } } },
    s.tube { points = { { -0.55, 1, 0.6 }, { -0.55, 2.9, 2 }, { -0.55, 1.2, 3.4 } }, radius = 0.22,
      endRadius = 0.14,
      sides = 4 },
    s.box { pos = { -0.55, 1.3, 3.4 }, rot = { 200, 0, 0 }, size = { 0.9, 0.7, 0.8 }, taper = { 1, 0.4 },
      color = c.slate, bottom = true },
  }
end

local function heap(radius, color)
  return s.cone { radius = radius, topRadius = radius * 0.15, height = radius * 0.65, sides = 8, rough = 0.1,
    color = c.shade(color, 0.06), fade = c.tint(color, 0.2) }
end

local function planks()
  return { shadow = "hull", s.times(3, function(layer)
    local reach = 0.75 - layer * 0.2
    return s.row(5 - layer, { -reach, layer * 0.2 - 0.2, 0 }, { reach, layer * 0.2 - 0.2, 0 }, function(i)
      return s.box { pos = { 0, (i + layer) % 3 * 0.12 }, size = { 0.33, 0.2, 3.2 }, color = c.wood,
        top = c.lightWood }
    end)
  end) }
end

local function bricks()
  return { shadow = "hull",
    s.box { size = { 1.5, 0.15, 1.5 }, color = c.lightWood },
    s.grid(2, 2, { 0.68, 0.68 }, function(column, row)
      return s.box { pos = { 0, 0.15, 0 }, size = { 0.62, 1.3 - (column + row) * 0.22, 0.62 },
        color = c.brick,
        top = c.coral }
    end) }
end

local function barrier()
  return { shadow = "hull",
    s.mirror_x(s.box { pos = { 0.85, 0 }, size = { 0.1, 1, 0.6 }, taper = { 1, 0.15 }, color = c.white }),
    s.row(5, { -0.8, 0.6, 0.08 }, { 0.8, 0.6, 0.08 }, function(i)
      return s.box { size = { 0.4, 0.32, 0.08 }, color = i % 2 == 1 and c.red or c.white }
    end) }
end

-- Stakes and tape round a rectangle.
local function staked_out(width, depth)
  local corners = s.rectangle(width, depth)
  local stake = s.box { size = { 0.14, 0.9, 0.14 }, color = c.lightWood, top = c.red }
  return s.times(#corners, function(i)
    local length, yaw = s.span(corners[i], s.cycle(corners, i + 1))
    local count = length // 3.5
    return s.at(corners[i], {
      s.row(count, { 0, 0 }, { length - length / count, 0 }, stake),
      s.box { pos = { length / 2, 0.6, 0 }, size = { length, 0.1, 0.04 }, color = c.yellow },
    }, yaw)
  end)
end

local function chalk_marks(width, depth)
  local dash = s.patch { pos = { 0, 0.03, 0 }, size = { 0.9, 0.16 }, color = c.cream }
  return {
    s.mirror_z(s.row(width // 1.6, { 0.8 - width / 2, depth / 2 }, { width / 2 - 0.8, depth / 2 }, dash)),
    s.mirror_x(s.row(depth // 1.6, { width / 2, 0.8 - depth / 2 }, { width / 2, depth / 2 - 0.8 }, dash, 90)),
  }
end

return function(sport)
  local x, z = sport.lot.x1 - 1, sport.lot.z1 - 1
  local sign = { pos = { -x * 0.3, 0, -z * 0.4 }, size = { 5, 4 }, height = 5.4 }
  local site = s.model { name = "Site",
    s.patch { pos = { 0, -0.02, 0 }, size = { 2 * x + 1, 2 * z + 1 }, corner = 2,
      color = c.mix(SOIL, c.lawn, 0.35) },
    s.patch { size = { 2 * x - 0.6, 2 * z - 0.6 }, corner = 1.6, color = SOIL },
    s.scatter(9, { 3 - x, 3 - z }, { x - 3, z - 3 },
      s.polygon { pos = { 0, 0.015, 0 }, outline = s.star(8, 1.5, 1.2, 1.7), color = c.shade(SOIL, 0.04) },
        4),
    s.scatter(14, { 1 - x, 1 - z }, { x - 1, z - 1 }, props.tuft(), 3),
    staked_out(2 * x, 2 * z), chalk_marks(2 * x - 7, 2 * z - 7),
    s.at({ 3.2 - x, z - 5.5 }, digger(), 160), s.at({ 3, -z + 2.3 }, planks(), 80),
    s.at({ 2.8 - x, z - 11 }, heap(2, c.dirt)), s.at({ 2.5 - x, 2.6 - z }, heap(1.7, c.sand)),
    s.at({ x - 2.4, 2.2 - z }, bricks(), 10), s.at({ x - 4.4, 2 - z }, bricks(), -8),
    s.at({ x - 2, z - 2.2 }, props.crate(), 20), s.at({ x - 3.2, z - 1.7 }, props.crate { size = 0.7 }),
    s.row(2, { sport.opens * (x - 1.2), -1.4 }, { sport.opens * (x - 1.2), 1.4 }, barrier(), 90),
    s.row(3, { -2, z - 1.4 }, { 2, z - 1.4 }, props.cone()),
    s.at(sign.pos, props.sign { size = sign.size, height = sign.height, color = c.white,
      frame = sport.color },
      fittings.TO_CAMERA),
  }
  local plus = fittings.plus({ sport.origin[1] + x * 0.2, 0, sport.origin[3] + z * 0.2 }, 1.3)
  return { tag = sport.name, components = { "ModelClickGroups" }, plus,
    { name = "Lot", pos = sport.origin, site,
      { pos = sign.pos, rot = { 0, fittings.TO_CAMERA, 0 },
        fittings.lettering { pos = { 0, sign.height - sign.size[2] / 2, 0.12 },
          ui.column { anchor = "center", width = 230, align = "center", gap = 0,
            ui.icon { sport.icon, size = 125 },
            ui.heading { key = sport.name_key or sport.name, size = 42, max_width = 230 } } } },
    },
  }
end
