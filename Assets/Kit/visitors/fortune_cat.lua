-- The fortune cat on its cushion, 3 m high, facing +z. It holds a gold coin and beckons with its left paw.

local c = require "Kit.palette"
local clips = require "Kit.clips"
local s = require "Kit.shapes"

local function round(radius, pos, color, sides)
  return s.sphere { radius = radius, pos = pos, color = color or c.white, sides = sides or 8,
    rings = (sides or 8) // 2 + 1, smooth = true }
end

local function stroke(color, points)
  return s.tube { points = points, radius = 0.028, sides = 3, color = color, shadow = false }
end

local head = { pos = { 0, 2.2, 0.08 }, rot = { -12, 0, 0 },
  round({ 0.92, 0.74, 0.76 }, nil, nil, 14),
  s.mirror_x {
    { pos = { 0.52, 0.45, 0.05 }, rot = { 0, 0, -22 },
      s.cone { radius = 0.32, height = 0.55, sides = 5, color = c.orange, scale = { 1, 1, 0.6 } },
      s.cone { pos = { 0, 0.06, 0.1 }, radius = 0.19, height = 0.36, sides = 4, color = c.pink,
        scale = { 1, 1, 0.6 } } },
    stroke(c.black, { { 0.19, 0.1, 0.74 }, { 0.27, 0.2, 0.71 }, { 0.39, 0.2, 0.67 }, { 0.47, 0.1, 0.66 } }),
    stroke(c.black, { { 0, -0.08, 0.77 }, { 0.07, -0.21, 0.74 }, { 0.2, -0.17, 0.73 } }),
    stroke(c.red, { { 0.48, -0.08, 0.66 }, { 0.8, -0.02, 0.48 } }),
    stroke(c.red, { { 0.47, -0.19, 0.64 }, { 0.78, -0.22, 0.45 } }),
  },
  round({ 0.09, 0.06, 0.06 }, { 0, -0.02, 0.76 }, c.coral, 5),
}

local coin = { pos = { 0.18, 1, 0.8 }, rot = { 80, 0, 0 }, bottom = true,
  s.cylinder { radius = 0.42, height = 0.1, sides = 12, color = c.orange, top = c.gold },
  s.polygon { pos = { 0, 0.11, 0 }, outline = s.star(10, 0.28, 0.13), rot = { 0, 180, 0 }, color = c.red },
}

local paw = s.model { name = "Paw", pos = { -0.74, 1.5, 0.3 }, shadow = false, bottom = true,
  round({ 0.27, 0.52, 0.27 }, { -0.2, 0.36, 0.1 }),
  round({ 0.13, 0.13, 0.06 }, { -0.2, 0.58, 0.32 }, c.pink, 6),
}

local beckon = { loop = true,
  { path = "Paw", rot = { { 0, { -8, 0, 0 } }, { 0.6, { 48, 0, 0 } }, { 1.2, { -8, 0, 0 } }, ease = "smooth" } } }

return s.model { name = "Cat", components = { { "Animator", controller = clips.only(beckon) } }, children = { paw },
  s.cylinder { pos = { 0, -0.06, 0 }, radius = 1.45, height = 0.26, sides = 12, color = c.gold },
  s.slab { pos = { 0, 0.2, 0 }, size = { 2, 2 }, corner = 0.45, height = 0.26, bevel = 0.1, color = c.red },
  round({ 0.88, 0.82, 0.78 }, { 0, 1.1, 0 }, nil, 12),
  s.mirror_x(round({ 0.32, 0.22, 0.38 }, { 0.48, 0.6, 0.55 })),
  round({ 0.3, 0.36, 0.42 }, { -0.62, 0.95, -0.1 }, c.orange),
  round({ 0.36, 0.22, 0.36 }, { 0.56, 1.25, 0.66 }),
  s.torus { pos = { 0, 1.64, 0.06 }, radius = 0.66, tubeRadius = 0.1, sides = 12, tubeSides = 4, color = c.red },
  round(0.15, { 0, 1.52, 0.82 }, c.gold, 6),
  head, coin,
}
