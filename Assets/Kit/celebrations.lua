-- Particles and backgrounds for the moments in which something is won.

local c = require "Kit.palette"
local node = require "Kit.ui.node"
local ui = require "Kit.ui"

local celebrations = {}

local function particles(effect)
  return function(spec)
    local options = node.options(spec)
    options.effect = node.options(options.effect, effect)
    return ui.particles(options)
  end
end

-- Each takes the options of ui.particles, where `effect` changes single fields.
celebrations.confetti = particles { shape = "confetti", burst = 60, speed = { 500, 1300 }, drag = 2.5,
  gravity = 420, lifetime = { 1.2, 2 }, size = { 20, 34 }, spin = { -400, 400 }, colors = c.festive }
celebrations.stars = particles { shape = "star", burst = 24, speed = { 600, 1200 }, drag = 3.5, gravity = 160,
  lifetime = { 0.6, 1 }, size = { 28, 60 }, spin = { -240, 240 }, sizeOverLife = { 0.6, 1, 0.3 },
  colors = { c.yellow, c.white, c.gold } }
celebrations.twinkles = particles { shape = "spark", loop = true, rate = 8, area = { 300, 220, 0 },
  speed = { 10, 40 },
  lifetime = { 0.7, 1.3 }, size = { 22, 46 }, sizeOverLife = { 0, 1, 0 }, colors = { c.white, c.lamplight } }

celebrations.night = ui.looks.box { color = "#151b4d", bottom = "#4a2a8c" }

return celebrations
