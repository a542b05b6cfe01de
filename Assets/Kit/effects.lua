-- Particle effects for the venue. Each function gives one emitter, an object that plays when it is enabled; its
-- table may change any field of the ParticleSystem, and `pos` and `name` of the object.

local palette = require "Kit.palette"

local effects = {}

local POP = { 0.3, 1, 1, 0.8, 0 }

local function emitter(defaults)
  return function(changes)
    local fields = { "ParticleSystem" }
    for key, value in pairs(defaults) do fields[key] = value end
    for key, value in pairs(changes or {}) do fields[key] = value end
    local object = { name = fields.name, pos = fields.pos, components = { fields } }
    fields.name, fields.pos = nil, nil
    return object
  end
end

effects.puff = emitter { shape = "puff", burst = 12, area = { 0.5, 1.4, 0.5 }, speed = { 0.8, 2 }, drag = 3,
  gravity = -0.6, lifetime = { 0.7, 0.95 }, size = { 0.8, 1.25 }, sizeOverLife = POP,
  colors = { palette.white, palette.snow, palette.ice } }

effects.stars = emitter { shape = "star", burst = 8, speed = { 2, 4 }, drag = 2.5, gravity = 1, spread = 80,
  lifetime = { 0.7, 1.1 }, size = { 0.3, 0.5 }, spin = { -200, 200 }, sizeOverLife = POP,
  colors = { palette.yellow, palette.gold, palette.white } }

effects.coins = emitter { shape = "coin", burst = 6, speed = { 4, 6 }, spread = 24, gravity = 13,
  lifetime = { 0.7, 0.9 }, size = { 0.38, 0.48 }, spin = { 400, 700 }, colors = { palette.gold } }

effects.confetti = emitter { shape = "confetti", burst = 60, speed = { 7, 14 }, spread = 45, drag = 2, gravity = 4,
  lifetime = { 1.6, 2.4 }, size = { 0.3, 0.5 }, spin = { -400, 400 }, colors = palette.festive }

effects.ring = emitter { shape = "ring", burst = 1, speed = 0, lifetime = 0.55, size = 5,
  sizeOverLife = { 0.1, 0.65, 0.9, 1 }, colors = { palette.lamplight } }

effects.hearts = emitter { shape = "heart", rate = 3, duration = 1.4, area = { 0.5, 0, 0.5 }, speed = { 0.7, 1 },
  spread = 20, lifetime = 1.1, size = { 0.35, 0.5 }, sizeOverLife = POP, colors = { palette.pink, palette.coral } }

-- Goes on for as long as it is shown.
effects.glitter = emitter { shape = "spark", loop = true, rate = 10, area = { 1.2, 1.6, 1.2 }, speed = { 0.3, 0.9 },
  spread = 20, lifetime = { 0.6, 1 }, size = { 0.3, 0.55 }, sizeOverLife = POP,
  colors = { palette.yellow, palette.white } }

return effects
