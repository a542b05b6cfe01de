-- A piste, with its chalk outline for before it is bought and the dummy for a fencer without a partner.

local c = require "Kit.palette"
local fittings = require "Kit.sports.fittings"
local s = require "Kit.shapes"
local sport = require "GameMain.Sports.Fencing.sport"

local LENGTH, WIDTH, HEIGHT = sport.piste.length, sport.piste.width, sport.grounds[1].at[2]

local dummy = s.model { name = "singleFightObj", active = false, pos = { -sport.gap / 2, HEIGHT, 0 },
  { shadow = "hull",
    s.cylinder { radius = 0.45, topRadius = 0.3, height = 0.15, sides = 8, color = c.darkWood },
    s.cylinder { radius = 0.07, height = 0.8, sides = 4, color = c.wood },
    s.lathe { profile = { { 0.2, 0.65 }, { 0.32, 0.8 }, { 0.34, 1.3 }, { 0.12, 1.42 } }, sides = 8, color = c.sand },
    s.sphere { pos = { 0, 1.62, 0 }, radius = 0.23, sides = 6, rings = 4, color = c.sand },
    s.box { pos = { 0, 1.2, 0 }, size = { 0.12, 0.12, 1.4 }, color = c.wood } },
  s.at({ 0, 1.05, 0 }, fittings.roundel(0.17, c.red, 0.34, 8), 90),
}

local function scoring_lamps()
  local function lamp(x, color)
    return s.box { pos = { x, 0.75, 0 }, size = { 0.5, 0.3, 0.3 }, color = color, glow = true }
  end
  return { shadow = "hull", s.box { size = { 1.1, 0.75, 0.3 }, taper = 0.9, color = c.charcoal },
    lamp(0.27, c.red), lamp(-0.27, c.green) }
end

local function model(look)
  local function across(x, width, color)
    return s.patch { pos = { x, HEIGHT + 0.012, 0 }, size = { width, WIDTH - 0.2 }, color = color }
  end
  return s.model { name = "showObj",
    s.box { size = { LENGTH, HEIGHT, WIDTH }, color = look.edge or look.strip, top = look.strip, shadow = false },
    { shadow = false, across(0, 0.1, c.white), s.mirror_x(across(sport.gap / 2, 0.1, c.white)),
      look.ends and s.mirror_x(across(LENGTH / 2 - 1.1, 2, look.ends)) or false,
      look.edge and s.frame { pos = { 0, HEIGHT + 0.024, 0 }, size = { LENGTH - 0.1, WIDTH - 0.1 }, width = 0.16,
        color = look.edge, glow = look.glow } or false },
    look.lamps and s.at({ LENGTH / 2 + 1.1, 0 }, scoring_lamps(), 90) or false,
  }
end

-- The four pistes in one look: { strip, chalk, ends, edge, glow, lamps }.
return function(look)
  local piste, pistes = model(look), {}
  local outline = s.model { name = "emptyObj", shadow = false,
    s.frame { pos = { 0, 0.03, 0 }, size = { LENGTH, WIDTH }, width = 0.08, color = look.chalk } }
  for id, ground in ipairs(sport.grounds) do
    pistes[id] = { name = "Piste", pos = { ground.at[1], 0, ground.at[3] },
      components = { { "FencingPlatform", id = id } }, piste, outline, dummy }
  end
  return pistes
end
