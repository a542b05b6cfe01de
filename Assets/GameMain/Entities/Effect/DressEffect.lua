-- The puff that hides a change of clothes.

local effects = require "Kit.effects"

return { effects.puff { pos = { 0, 1, 0 } }, effects.stars { pos = { 0, 1.4, 0 }, burst = 4, delay = 0.3 } }
