-- The effects that code plays by name.

local effects = require "Kit.effects"
local palette = require "Kit.palette"

local function named(name, ...)
  return { name = name, active = false, components = { { "EffectController", poolNumber = 2 } }, ... }
end

local dust = { palette.white, palette.cream, palette.sand }

local list = {
  -- Something has been built.
  named("fx-jianzao",
    effects.puff { pos = { 0, 1, 0 }, burst = 46, area = { 13, 1.5, 13 }, size = { 3, 5 }, speed = { 2, 5 },
      lifetime = { 0.9, 1.4 }, colors = dust },
    effects.confetti { pos = { 0, 2, 0 }, burst = 110, area = { 7, 0, 7 }, delay = 0.25 },
    effects.stars { pos = { 0, 3, 0 }, burst = 18, speed = { 8, 15 }, size = { 0.8, 1.4 }, delay = 0.25 }),
  -- Something has been made larger or better.
  named("fx--tchechang",
    effects.ring { pos = { 0, 1, 0 } },
    effects.stars { pos = { 0, 1, 0 }, burst = 14, speed = { 4, 8 }, size = { 0.45, 0.8 } },
    effects.confetti { pos = { 0, 1, 0 }, burst = 26, speed = { 5, 9 } }),
  named("UnlockSportPos",
    effects.ring { size = 4 },
    effects.puff { area = { 1.4, 0.5, 1.4 }, colors = dust },
    effects.stars { burst = 14, speed = { 4, 7 } }),
}

return { name = "EffectMgr", components = { { "EffectMgr", effectList = list } }, table.unpack(list) }
