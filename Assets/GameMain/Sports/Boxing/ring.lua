-- A ring, with the sandbag that comes out for a boxer without a partner.

local c = require "Kit.palette"
local game = require "GameMain.Sports.Boxing.game"
local s = require "Kit.shapes"
local sport = require "GameMain.Sports.Boxing.sport"

local HALF, HEIGHT = sport.ring / 2, sport.grounds[1].at[2]

local function sandbag(facing)
  local swing = { path = "Bag", rot = { { 0, { 0, 0, 0 } }, ease = "smooth" } }
  for _, time in ipairs(game.bagHits) do
    for _, key in ipairs { { -0.04, 0 }, { 0.16, -24 }, { 0.42, 7 } } do
      table.insert(swing.rot, { time + key[1], { key[2], 0, 0 } })
    end
  end
  table.insert(swing.rot, { game.length, { 0, 0, 0 } })
  local HOOK = { 0, 2.5, 0.38 }
  return { name = "singleFightObj", active = false, pos = { 0, HEIGHT, 0 }, rot = { 0, facing, 0 },
    components = { { "Animator", controller = { states = { shadai = { length = game.length, loop = true, swing } } } } },
    s.model { color = c.slate,
      s.cylinder { pos = { 0, 1.7 }, radius = 0.4, height = 0.12, sides = 8 },
      s.tube { points = { { 0, 0, 1.7 }, { 0, 2.3, 1.7 }, { 0, 2.6, 1.3 }, HOOK }, radius = 0.07, sides = 4 } },
    s.model { name = "Bag", pos = HOOK, shadow = false, bottom = true,
      s.lathe { sides = 8, smooth = true, color = c.maroon,
        profile = { { 0, -1.85 }, { 0.3, -1.75 }, { 0.3, -0.55 }, { 0.03, -0.3 }, { 0.03, 0 } } },
      s.cylinder { pos = { 0, -1.25, 0 }, radius = 0.315, height = 0.22, sides = 8, color = c.cream } },
  }
end

local function model(look)
  local reach = HALF - 0.25
  local corners = { { reach, -reach, c.red }, { reach, reach }, { -reach, reach, c.blue }, { -reach, -reach } }
  local steps = { shadow = false, color = look.steps or c.silver,
    s.box { pos = { 0, HALF * 1.414 + 0.05 }, size = { 0.9, HEIGHT / 2, 0.6 } } }
  return s.model { name = "showObj",
    s.box { size = { sport.ring, HEIGHT, sport.ring }, bevel = 0.05, color = look.skirt, top = look.border or look.canvas },
    { pos = { 0, HEIGHT + 0.012, 0 }, shadow = false,
      s.patch { size = { 2 * reach, 2 * reach }, color = look.canvas },
      look.mark and s.disc { pos = { 0, 0.012, 0 }, radius = 1.25, sides = 14, color = look.mark } or false,
      look.star and s.polygon { pos = { 0, 0.024, 0 }, outline = s.star(10, 1.05, 0.45), color = look.star } or false },
    s.times(4, function(i)
      local x, z, color = table.unpack(corners[i])
      return { pos = { x, HEIGHT, z }, shadow = false,
        s.box { size = { 0.26, 1.3, 0.26 }, color = look.posts or color or c.white, top = look.caps } }
    end),
    s.times(#look.ropes, function(i)
      local y, points = HEIGHT + 1.2 * i / #look.ropes - 0.08, {}
      for corner = 1, 5 do points[corner] = { s.cycle(corners, corner)[1], y, s.cycle(corners, corner)[2] } end
      return s.times(4, function(side)
        return s.tube { points = { points[side], points[side + 1] }, radius = 0.045, sides = 3, color = look.ropes[i],
          shadow = false }
      end)
    end),
    s.at({ 0, 0 }, steps, -45), s.at({ 0, 0 }, steps, 135),
  }
end

-- The four rings in one look: { skirt, canvas, ropes = { colours, upwards }, border, mark, star, posts, caps, steps }.
return function(look)
  local ring, rings = model(look), {}
  for id, ground in ipairs(sport.grounds) do
    rings[id] = { name = "Ring", pos = { ground.at[1], 0, ground.at[3] },
      components = { { "BoxingPlatform", id = id, animator = "singleFightObj" } }, ring, sandbag(ground.facing) }
  end
  return rings
end
