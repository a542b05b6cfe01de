-- The offer of the boost that speeds up the sports.

local ads = require "Kit.ads"
local people = require "Kit.people"
local ui = require "Kit.ui"
local visitors = require "Kit.visitors"

local function bolt(x, size)
  return ui.icon { "⚡", size = size, anchor = "center", offset = { x, 20 }, motion = "pulse" }
end

local runner = people.in_sportswear("BlackWoman", 1, { state = "run", rot = { 0, -40, 0 }, shadow = false })

return ui.dialog { logic = "FastExerciseForm", title = "SpeedUpTitle", tone = "purple", on_close = "OnClickCancel",
  gap = 16,
  ui.stack { visitors.scene { height = 290, zoom = 2, runner }, bolt(-190, 110), bolt(190, 110) },
  ui.paragraph { bind = "m_TextIntroduce" },
  ui.panel { gap = 0,
    ui.small { key = "SpeedUpEstimate", color = "ink" },
    ui.amount { bind = "m_ProfitText", style = "hero", size = 56 },
  },
  ads.offer_buttons { key = "SpeedUpStart", video = "m_AdBtn", free = "m_ClaimBtn" },
  ads.remove_panel { bind = "m_removeAD" },
}
