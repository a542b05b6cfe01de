-- Cars and buses. They head +z, and stand on the road, a little below the pavement.
local c = require "Kit.palette"
local plan = require "Kit.plan"
local s = require "Kit.shapes"

local vehicles = {}

local GLASS = c.mix(c.window, c.blue, 0.35)

-- A pair of wheels.
function vehicles.axle(z, radius, track)
  local function disc(size, width, color)
    return s.cylinder { rot = { 0, 0, 90 }, radius = size, height = width, center = true, color = color }
  end
  return s.mirror_x(s.at({ track / 2, radius, z },
    { disc(radius, 0.3, c.black), disc(radius * 0.55, 0.34, c.silver) }))
end

-- Wheels, or with `hover` a cushion of light in that colour, and the lamps at both ends.
local function chassis(width, length, radius, hover)
  local function lamps(z, color)
    return s.mirror_x(s.box { pos = { width * 0.3, radius + 0.25, z }, size = { 0.38, 0.2, 0.1 },
      color = color,
      glow = true })
  end
  return {
    lamps(length / 2, c.lamplight), lamps(-length / 2, c.red),
    s.box { pos = { 0, radius - 0.12, 0 }, size = { width - 0.1, 0.2, length + 0.2 }, color = hover
      or c.silver,
      glow = hover ~= nil },
    not hover and { vehicles.axle(length * 0.3, radius, width - 0.2),
      vehicles.axle(-length * 0.3, radius, width - 0.2) },
  }
end

-- Any shapes as a car of this length.
function vehicles.custom(length, shapes)
  return s.model { shadow = false, { pos = { 0, plan.height.road, 0 }, shapes },
    components = { "Car", { "BlobShadow", size = { 2.3, length + 0.6 } } } }
end

-- { color, length, cabin = { z, length, height }, roof, wheel, hover }, and shapes to add; the body's top is
-- at `wheel` + 0.6. A cabin of no length leaves the car open.
function vehicles.car(options)
  local length, wheel, color = options.length or 3.7, options.wheel or 0.36, options.color
  local z, span, height = table.unpack(options.cabin or { -0.25, 2.2, 0.6 })
  local deck = wheel + 0.6
  local closed = {
    s.box { size = { 1.6, height, span }, taper = { 0.88, 1 - 0.5 / span }, color = GLASS, fade = c.window },
    s.box { size = { 1.64, height, 0.16 }, taper = 0.88, color = color },
    s.box { pos = { 0, height, 0 }, size = { 1.5, 0.13, span - 0.4 }, bevel = 0.06, color = options.roof
      or color } }
  local open = {
    s.box { pos = { 0, 0, 0.8 }, rot = { -25, 0, 0 }, size = { 1.45, 0.5, 0.06 }, color = c.window },
    s.patch { pos = { 0, 0.02, -0.1 }, size = { 1.4, 1.6 }, color = c.darkWood },
    s.grid(2, 2, { 0.7, 0.85 }, s.box { pos = { 0, -0.35 }, size = { 0.55, 0.3, 0.22 }, color = c.cream }) }
  return vehicles.custom(length, {
    chassis(1.75, length, wheel, options.hover),
    s.box { pos = { 0, wheel - 0.05, 0 }, size = { 1.75, 0.65, length }, bevel = 0.18, color = color },
    s.at({ 0, deck, z }, span > 0 and closed or open),
    table.unpack(options),
  })
end

local WIDTH, LENGTH, FLOOR, DECK = 2.3, 8.4, 0.4, 1.3

-- The body sways on the road, and kneels at the stop with its indicators flashing.
local controller = { default = "run", parameters = { IsRun = true }, states = {
  run = { transitions = { { to = "stop", when = { IsRun = false }, fade = 0.3 } },
    clip = { length = 0.6, loop = true, { path = "Body/Indicators", active = { { 0, false } } },
      { path = "Body", pos = { { 0, { 0, 0, 0 } }, { 0.3, { 0, 0.06, 0 } }, { 0.6, { 0, 0, 0 } },
        ease = "smooth" } } } },
  stop = { transitions = { { to = "run", when = { IsRun = true }, fade = 0.3 } },
    clip = { length = 0.8, loop = true, { path = "Body", pos = { { 0, { 0, -0.1, 0 } } } },
      { path = "Body/Indicators", active = { { 0, true }, { 0.4, false }, ease = "step" } } } },
} }

-- { color, stripe, roof, decks, hover }, and shapes to stand on its roof.
function vehicles.bus(options)
  local color, decks = options.color, options.decks or 1
  local height = 1 + decks * DECK
  local function windows(deck)
    local y = FLOOR + deck * DECK - 0.3
    return { color = GLASS,
      s.row(6, { 0, y, -3.2 }, { 0, y, 3.1 }, s.box { size = { WIDTH + 0.04, 0.85, 1.08 }, fade = c.window }),
      s.box { pos = { 0, y - 0.1, 0 }, size = { WIDTH - 0.55, 1, LENGTH + 0.04 }, fade = c.window } }
  end
  local indicators = s.model { name = "Indicators", shadow = false,
    s.grid(2, 2, { WIDTH - 0.2, LENGTH - 0.2 },
    s.box { pos = { 0, 1.05, 0 }, size = 0.26, color = c.orange, glow = true }) }
  local body = s.model { name = "Body", shadow = false, children = { indicators },
    s.box { pos = { 0, FLOOR, 0 }, size = { WIDTH, height, LENGTH }, bevel = 0.24, color = color,
      top = options.roof or c.white },
    s.box { pos = { 0, FLOOR + 0.58, 0 }, size = { WIDTH + 0.04, 0.24, LENGTH - 0.5 }, color = options.stripe
      or c.white },
    s.times(decks, windows),
    s.at({ 0, FLOOR + height, 0 }, { table.unpack(options) }) }
  return {
    components = { { "Bus", animator = "." }, { "Animator", controller = controller },
      { "BlobShadow", size = { WIDTH + 1, LENGTH + 1.2 } } },
    s.model { shadow = false, { pos = { 0, plan.height.road, 0 },
      chassis(WIDTH + 0.1, LENGTH, 0.52, options.hover) } },
    body,
  }
end

-- A row of cases in the colours given, for a roof or a flat bed.
function vehicles.luggage(colors)
  local reach = (#colors - 1) * 0.5
  return s.row(#colors, { 0, -reach }, { 0, reach }, function(i)
    return s.box { rot = { 0, i * 37 % 20 - 10, 0 }, size = { 1.2, 0.3 + i % 2 * 0.15, 0.8 }, bevel = 0.07,
      color = colors[i] }
  end)
end

-- Surfboards or skis, side by side.
function vehicles.boards(width, colors)
  local reach = (#colors - 1) * width * 0.6
  return s.row(#colors, { -reach, 0.08, 0 }, { reach, 0.08, 0 }, function(i)
    return s.sphere { radius = { width / 2, 0.07, 1.4 }, rings = 2, color = colors[i] }
  end)
end

-- A pair of white wings.
function vehicles.wings(span)
  return { scale = span, s.mirror_x(s.extrude { pos = { 0.4, 0 }, rot = { 0, 0, 35 }, height = 0.05,
    color = c.white,
    outline = { { 0, 0.4 }, { 0.6, 0.45 }, { 1, -0.3 }, { 0.65, -0.2 }, { 0.6, -0.5 }, { 0.3, -0.3 },
      { 0, -0.45 } } }) }
end

return vehicles
