-- Balls of any size, for play and for monuments. Each has its middle at the origin.

local s = require "Kit.shapes"

local balls = {}

local function sphere(radius, color, sides)
  return s.sphere { radius = radius, sides = sides, rings = sides * 2 // 3, smooth = true, color = color }
end

-- Two lobes joined by one winding seam, as for baseball and tennis.
function balls.seamed(radius, color, seam)
  local isLarge = radius > 0.4
  local steps, wide, narrow = isLarge and 28 or 16, 0.72 * radius, 0.28 * radius
  local points = s.times(steps + 1, function(i)
    local t = 2 * math.pi * i / steps
    return { wide * math.cos(t) + narrow * math.cos(3 * t), 2 * math.sqrt(wide * narrow) * math.sin(2 * t),
      wide * math.sin(t) - narrow * math.sin(3 * t) }
  end)
  return { bottom = true, sphere(radius, color, isLarge and 12 or 8),
    s.tube { points = points, radius = radius * 0.075, sides = 3, color = seam, shadow = false } }
end

-- Twelve five-cornered patches, as for football.
function balls.patched(radius, color, patch)
  local LATITUDE = 63.4
  local spot = s.disc { pos = { 0, radius * 0.98, 0 }, radius = radius * 0.36, sides = 5, color = patch }
  local half = { spot, s.around(5, 0, { rot = { LATITUDE, 0, 0 }, spot }) }
  return { bottom = true, sphere(radius * 0.97, color, radius > 0.4 and 12 or 8),
    { shadow = false, half, { rot = { 180, 0, 0 }, half } } }
end

return balls
