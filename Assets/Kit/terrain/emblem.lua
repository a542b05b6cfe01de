-- emblem(level) is a small model that stands for the setting of a rebirth level, for a form to show as a
-- picture: ui.image { sprite = { model = emblem(3) } }.
local s = require "Kit.shapes"

local SETTINGS = { "village", "town", "seaside", "desert", "alpine", "city", "sky" }

return function(level) return s.model { require("Kit.terrain.settings." .. SETTINGS[level]).emblem() } end
