-- The two card boxes, as pictures of one model with its lid at any angle.

local c = require "Kit.palette"
local s = require "Kit.shapes"

local chests = {}

local WIDTH, DEPTH, HEIGHT = 2, 1.3, 0.95
local RADIUS = DEPTH / 2
local STRAPS = { -WIDTH / 2 + 0.1, WIDTH / 2 - 0.1, -0.42, 0.42 }

local LOOKS = {
  wood = { planks = { c.wood, c.bark }, metal = c.silver, studs = c.slate, jewel = c.charcoal },
  gold = { planks = { c.purple, c.shade(c.purple, 0.12) }, metal = c.gold, studs = c.white, jewel = c.cyan },
}

local function body(look, is_open)
  local parts, planks = {}, 3
  for i = 1, planks do
    table.insert(parts, s.box { size = { WIDTH, HEIGHT / planks, DEPTH },
      pos = { 0, (i - 1) * HEIGHT / planks, 0 }, bevel = 0.04, color = look.planks[i % 2 + 1] })
  end
  for _, y in ipairs { -0.04, HEIGHT - 0.14 } do
    table.insert(parts, s.box { size = { WIDTH + 0.14, 0.16, DEPTH + 0.14 }, pos = { 0, y, 0 }, bevel = 0.04,
      color = look.metal })
  end
  for _, x in ipairs { STRAPS[1], STRAPS[2] } do
    for _, z in ipairs { -RADIUS + 0.08, RADIUS - 0.08 } do
      table.insert(parts, s.box { size = { 0.3, HEIGHT, 0.26 }, pos = { x, 0, z }, bevel = 0.04,
        color = look.metal })
    end
    for _, y in ipairs { 0.28, 0.62 } do
      table.insert(parts, s.sphere { radius = 0.06, pos = { x, y, RADIUS + 0.05 }, color = look.studs })
    end
  end
  table.insert(parts, s.box { size = { 0.5, 0.56, 0.14 }, pos = { 0, 0.42, RADIUS + 0.08 }, bevel = 0.06,
    color = look.metal })
  table.insert(parts, s.sphere { radius = { 0.14, 0.17, 0.08 }, sides = 6, pos = { 0, 0.7, RADIUS + 0.15 },
    color = look.jewel, glow = true })
  if is_open then
    table.insert(parts, s.box { size = { WIDTH - 0.16, 0.02, DEPTH - 0.16 }, pos = { 0, HEIGHT + 0.02, 0 },
      color = c.lamplight, glow = true })
  end
  return parts
end

-- Half a barrel that lies along x.
local function vault(x, length, radius, color, stripe)
  local outline, steps = {}, 8
  for i = 0, steps do
    local angle = math.pi * i / steps
    outline[i + 1] = { radius * math.sin(angle), radius * math.cos(angle) }
  end
  return s.extrude { outline = outline, height = length, center = true, pos = { x, 0, 0 }, rot = { 0, 0, 90 },
    color = color, stripe = stripe }
end

local function lid(look, degrees)
  local parts = { pos = { 0, 0, RADIUS }, vault(0, WIDTH, RADIUS, look.planks[1], look.planks[2]),
    s.box { size = { WIDTH + 0.14, 0.14, DEPTH + 0.14 }, bevel = 0.04, color = look.metal },
    s.box { size = { WIDTH - 0.2, 0.02, DEPTH - 0.2 }, pos = { 0, -0.05, 0 },
      color = c.shade(look.planks[1], 0.25), glow = true },
  }
  for i, x in ipairs(STRAPS) do
    table.insert(parts, vault(x, i <= 2 and 0.3 or 0.14, RADIUS + 0.05, look.metal))
  end
  return { pos = { 0, HEIGHT + 0.04, -RADIUS }, rot = { -degrees, 0, 0 }, parts }
end

local function picture(kind, degrees, framing)
  -- Turned so that the sun is on its front.
  local chest = { rot = { 0, 90, 0 }, shadow = false, bottom = true, body(LOOKS[kind], degrees > 0),
    lid(LOOKS[kind], degrees), framing }
  return { model = s.model { chest }, angles = { 20, 248, 0 } }
end

chests.wood = picture("wood", 0)
chests.gold = picture("gold", 0)

-- A picture fits its model, so an unseen ball round it keeps the box in one place as its lid opens.
local FRAMING = s.sphere { radius = 1.75, pos = { 0, 1.1, -0.2 }, color = "#ffffff00" }

function chests.opening(kind, degrees) return picture(kind, degrees, FRAMING) end

return chests
