-- The game's colours, as "#rrggbb". A name that is not here is an error.
local palette = {
  white = "#fdfcf7", cream = "#fff1d0", silver = "#d5dce6", gray = "#9aa6b8", slate = "#5d6b85",
  charcoal = "#3a4258", black = "#23283a",

  red = "#f2453d", coral = "#ff7a5c", orange = "#ff9526", gold = "#ffc21f", yellow = "#ffe04a",
  lime = "#a5dc3c", green = "#3cb954", teal = "#17bfae", cyan = "#4fd4f0", sky = "#7cc8ff",
  blue = "#2f86f0", navy = "#27479c", purple = "#8d5cf0", pink = "#ff7fb4", maroon = "#a8304a",

  -- Ground.
  grass = "#7fcb4a", lawn = "#93d655", turf = "#4fb548", sand = "#f7dc9c", dirt = "#c9915a", clay = "#e5774a",
  paving = "#f0e3cb", kerb = "#fbf5e6", concrete = "#cfd0d2", asphalt = "#626c82", water = "#35bdf0",
  deepWater = "#1a8fe0", ice = "#d6f3ff", snow = "#f4faff",

  -- Things that grow, and things that are built.
  leaf = "#58bd45", darkLeaf = "#2c9450", lightLeaf = "#a4dd4e", blossom = "#ffb3d0", autumn = "#f79a32",
  bark = "#96623f", wood = "#d99a58", lightWood = "#f2c585", darkWood = "#8a5636", brick = "#d9654b",
  stone = "#b7b9c4", steel = "#aebdd0", window = "#8fdcf7", lamplight = "#fff6c2",
}

local function channels(color)
  local r, g, b = color:match("^#(%x%x)(%x%x)(%x%x)")
  if not r then error(("'%s' is not a colour"):format(color), 3) end
  return tonumber(r, 16), tonumber(g, 16), tonumber(b, 16)
end

local function byte(value) return math.max(0, math.min(255, math.floor(value + 0.5))) end

-- `amount` of the way from one colour to another; half by default.
function palette.mix(from, to, amount)
  amount = amount or 0.5
  local r1, g1, b1 = channels(from)
  local r2, g2, b2 = channels(to)
  local function part(a, b) return byte(a + (b - a) * amount) end
  return ("#%02x%02x%02x"):format(part(r1, r2), part(g1, g2), part(b1, b2))
end

-- Darker towards a cool blue, which keeps a colour alive where black would muddy it. `amount` is 0 to 1.
function palette.shade(color, amount) return palette.mix(color, "#1c2250", amount or 0.2) end

-- Lighter towards a warm white.
function palette.tint(color, amount) return palette.mix(color, "#fffdf0", amount or 0.3) end

-- The colour seen through: `opacity` is 0 to 1.
function palette.alpha(color, opacity) return ("%s%02x"):format(color:sub(1, 7), byte(opacity * 255)) end

palette.glass = palette.alpha(palette.window, 0.45)
-- For bunting, flowers, seats and confetti.
palette.festive = { palette.red, palette.gold, palette.blue, palette.green, palette.pink, palette.orange }

return setmetatable(palette, {
  __index = function(_, name) error(("the palette has no '%s'"):format(name), 2) end,
})
