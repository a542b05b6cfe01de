-- The little scenes at the top of the offers. Each is a function, so that a form builds only its own.

local c = require "Kit.palette"
local poses = require "Kit.poses"
local props = require "Kit.props"
local s = require "Kit.shapes"
local statue = require "Kit.offers.statue"
local stills = require "Kit.stills"

local pictures = {}

local PITCH = 14

local function scene(shapes) return stills.picture(shapes, PITCH) end

-- An oval floor whose top is at height 0.
local function island(radius, top, side)
  return s.cylinder { pos = { 0, -0.22, 0 }, scale = { 1, 1, 0.55 }, radius = radius, height = 0.22,
    sides = 28,
    bevel = 0.06, color = side, top = top }
end

local function coins(count)
  return s.times(count, function(i)
    return s.cylinder { pos = { 0.025 * (i % 3 - 1), 0.11 * (i - 1), 0 }, radius = 0.26, height = 0.1,
      sides = 12,
      bevel = 0.02, color = i % 2 == 0 and c.gold or c.orange, top = c.yellow }
  end)
end

local hoard = { coins(7), s.at({ 0.46, 0.2 }, coins(4)), s.at({ -0.36, 0.36 }, coins(2)) }

local function gem(place, size, lean)
  return s.lathe { pos = place, scale = size, rot = { 10, 0, lean }, sides = 8, color = c.cyan,
    stripe = c.sky,
    top = c.ice, profile = { { 0, 0 }, { 0.5, 0.58 }, { 0.3, 0.82 } } }
end

local function star(place, size, lean)
  return s.cutout { pos = place, rot = { 0, 0, lean }, outline = s.star(10, size, size / 2), depth = size / 3,
    color = c.yellow, glow = true }
end

local function present(size, paper, ribbon)
  return { scale = size,
    s.box { size = { 1, 0.8, 1 }, color = paper },
    s.box { pos = { 0, 0.68, 0 }, size = { 1.12, 0.22, 1.12 }, bevel = 0.03, color = c.tint(paper, 0.15) },
    { color = ribbon,
      s.box { size = { 0.22, 0.92, 1.14 } }, s.box { size = { 1.14, 0.92, 0.22 } },
      s.mirror_x(s.torus { pos = { 0.2, 1.04, 0 }, rot = { 90, 0, 25 }, scale = { 1.25, 1.8, 0.85 },
        radius = 0.15,
        tubeRadius = 0.055, sides = 10, smooth = true }),
      s.sphere { pos = { 0, 0.96, 0 }, radius = 0.1, smooth = true },
    },
  }
end

local WAVING = poses.with(poses.stand, { chest = { 0, 0, 5 }, head = { 0, 0, 5 }, armR = { 14, 128, 24 } })

local function manager()
  local tie = { s.cutout { pos = { 0, 0, 0.2 }, depth = 0.03, color = c.white,
    outline = { { -0.13, 0.4 }, { 0.13, 0.4 }, { 0, 0.02 } } },
    s.cutout { pos = { 0, 0, 0.22 }, depth = 0.03, color = c.red,
      outline = { { -0.035, 0.38 }, { 0.035, 0.38 }, { 0.055, 0.14 }, { 0, 0.06 }, { -0.055, 0.14 } } } }
  local briefcase = { s.box { pos = { 0, -0.42, 0 }, size = { 0.5, 0.34, 0.14 }, bevel = 0.03,
    color = c.bark },
    s.box { pos = { 0, -0.24, 0.07 }, size = { 0.09, 0.08, 0.03 }, color = c.gold } }
  return stills.person { look = "BlackMan", kit = { gear = { chest = tie, heldL = briefcase } },
    outfit = { top = c.blue, sleeves = "long", bottom = c.navy, legs = "long", shoes = c.darkWood },
    pose = poses.with(WAVING, { armL = { 4, 22, 6 } }) }
end

function pictures.manager()
  local crescent = {}
  for step = 0, 15 do
    local outer = step <= 8
    local angle = math.pi * (outer and step or 16 - step) / 8
    crescent[step + 1] = { (outer and 0.42 or 0.14) * math.sin(angle), 0.42 * math.cos(angle) }
  end
  return scene { island(1.9, c.lawn, c.dirt),
    s.at({ 0, 0.3 }, manager(), 10, 1.08),
    s.at({ -1.15, 0.1 }, hoard, 0, 0.9), s.at({ 1.15, 0.1 }, hoard, 60, 0.75),
    s.cutout { pos = { 1.2, 1.55, -0.3 }, rot = { 0, 0, -25 }, outline = crescent, depth = 0.1,
      color = c.lamplight,
      glow = true },
    star({ -1.5, 1.6, -0.3 }, 0.16, 15), star({ 1.8, 1, -0.3 }, 0.1, -10),
  }
end

function pictures.statue()
  return scene { island(4.6, c.lawn, c.dirt), statue.shapes,
    s.at({ 2.9, 0.3 }, hoard, 0, 2), s.at({ -3.2, -0.2 }, hoard, 40, 1.7),
    gem({ -2, 0, 1.5 }, 1.2, 14), gem({ 1.7, 0, 1.7 }, 0.8, -18),
  }
end

function pictures.festival()
  local santa = require "Kit.visitors.santa"
  local waving = stills.person { look = santa.look, kit = santa.kit, outfit = santa.outfit,
    pose = poses.with(poses.akimbo, WAVING) }
  return scene { island(2, c.snow, c.ice),
    s.at({ 0, 0.35 }, waving, 8, 1),
    s.at({ 1.2, -0.3 }, props.pine { snow = true }, 0, 0.4), star({ 1.2, 2.08, -0.3 }, 0.18, 0),
    s.at({ -1.25, 0 }, present(0.7, c.green, c.red), 25),
    s.at({ -0.8, 0.65 }, present(0.38, c.purple, c.yellow), -20),
    s.at({ 0.95, 0.55 }, present(0.45, c.blue, c.white), -25),
  }
end

function pictures.starter()
  local rocket = { smooth = true,
    s.lathe { sides = 16, color = c.white, profile = { { 0.3, 0 }, { 0.46, 0.4 }, { 0.5, 0.85 },
      { 0.41, 1.35 } } },
    s.lathe { sides = 16, color = c.red, profile = { { 0.42, 1.35 }, { 0.26, 1.68 }, { 0, 1.95 } } },
    s.cylinder { pos = { 0, -0.14, 0 }, radius = 0.3, topRadius = 0.24, height = 0.16, sides = 12,
      color = c.slate },
    s.torus { pos = { 0, 0.92, 0.48 }, rot = { 90, 0, 0 }, radius = 0.2, tubeRadius = 0.05, sides = 14,
      color = c.gold },
    s.sphere { pos = { 0, 0.92, 0.47 }, radius = { 0.19, 0.19, 0.08 }, color = c.cyan, glow = true },
    s.mirror_x(s.cutout { depth = 0.1, color = c.red, smooth = false,
      outline = { { 0.35, 0.1 }, { 0.8, -0.25 }, { 0.8, 0.25 }, { 0.45, 0.7 } } }),
    s.lathe { sides = 10, glow = true, color = c.orange, fade = c.yellow,
      profile = { { 0, -0.95 }, { 0.27, -0.38 }, { 0.2, -0.14 } } },
  }
  local cloud = s.times(7, function(i)
    return s.sphere { pos = { 0.45 * (i - 4) + 0.2, 0, 0.12 * (i % 2) },
      radius = 0.46 - 0.06 * math.abs(i - 4),
      sides = 12, rings = 8, color = c.ice, fade = c.white, smooth = true, glow = true }
  end)
  return scene { { pos = { 0.1, 0.85, 0 }, rot = { 0, 0, 28 }, rocket }, cloud,
    s.at({ 1.5, -0.3, 0.5 }, hoard, 0, 1.05),
    gem({ -1.45, -0.3, 0.6 }, 1, 12), gem({ -2, -0.25, 0.3 }, 0.55, 25),
    star({ 1.1, 1.9, 0 }, 0.24, 12), star({ -1.75, 1.3, 0 }, 0.17, -15), star({ 1.75, 1.3, 0 }, 0.13, 30),
  }
end

function pictures.bundle()
  return scene { island(2.3, c.cream, c.gold),
    s.at({ 0, 0 }, present(1.45, c.pink, c.yellow), 20),
    s.at({ -1.55, 0.1 }, manager(), 15, 0.9), s.at({ 1.6, 0 }, statue.shapes, -15, 0.36),
    gem({ 0.75, 0, 1 }, 0.55, -14), gem({ -0.5, 0, 1.1 }, 0.4, 16),
  }
end

function pictures.coaches()
  local whistle = s.box { pos = { 0, 0.14, 0.22 }, size = { 0.07, 0.11, 0.06 }, color = c.yellow }
  local function coach(look, color, pose, height)
    local outfit = { top = color, sleeves = "long", trim = c.white, bottom = color, legs = "long",
      hat = color }
    return { s.box { size = { 1.45, height, 0.9 }, bevel = 0.05, color = c.white, top = c.gold },
      s.at({ 0, height, 0 }, stills.person { look = look, kit = { hat = "cap", gear = { chest = whistle } },
        outfit = outfit, pose = pose }) }
  end
  return scene { coach("BlackWoman", c.red, poses.hooray, 0.45), star({ 0, 0.22, 0.46 }, 0.17, 0),
    s.at({ 1.45, 0 }, coach("WhiteMan", c.blue, poses.folded, 0.28)),
    s.at({ -1.45, 0 }, coach("WhiteWoman", c.purple, WAVING, 0.18)),
  }
end

function pictures.crown()
  local point = { rot = { 12, 0, 0 },
    s.cutout { outline = { { -0.33, 0 }, { 0.33, 0 }, { 0, 0.72 } }, depth = 0.08, color = c.gold },
    s.sphere { pos = { 0, 0.76, 0 }, radius = 0.1, smooth = true, color = c.white } }
  local crown = { pos = { 0, 0.45, 0 },
    s.dome { radius = { 0.72, 0.9, 0.72 }, sides = 16, smooth = true, color = c.red },
    s.cylinder { radius = 0.78, topRadius = 0.82, height = 0.4, sides = 16, smooth = true, color = c.gold },
    s.torus { radius = 0.8, tubeRadius = 0.1, sides = 16, smooth = true, color = c.white },
    s.around(8, 0.76, s.at({ 0, 0.36, 0 }, point)),
    s.around(8, 0.8, function(i)
      return s.sphere { pos = { 0, 0.26, 0 }, radius = { 0.1, 0.12, 0.06 }, sides = 6, glow = true,
        color = i % 2 == 0 and c.cyan or c.red }
    end),
  }
  return scene { crown,
    s.sphere { pos = { 0, 0.15, 0 }, radius = { 1.35, 0.32, 1.1 }, sides = 20, rings = 8, smooth = true,
      color = c.purple },
    gem({ 1.55, -0.1, 0.5 }, 0.85, -16), gem({ -1.55, -0.1, 0.5 }, 0.85, 16),
    star({ 1.5, 1.35, 0 }, 0.18, 12), star({ -1.45, 1.45, 0 }, 0.13, -15),
  }
end

return pictures
