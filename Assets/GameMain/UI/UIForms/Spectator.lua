-- The offer at the end of a good cheer cycle.

local ads = require "Kit.ads"
local people = require "Kit.people"
local ui = require "Kit.ui"
local visitors = require "Kit.visitors"

local function fan(number, state, x, z)
  return people.anyone(number, { state = state, pos = { x, 0, z }, offset = number * 0.17, shadow = false })
end

return ui.dialog { logic = "SpectatorForm", title = "AudienceReward", tone = "pink", on_close = "OnClickCloseBtn",
  gap = 16,
  visitors.scene { height = 300, width = 540, zoom = 1.6,
    fan(1, "cheer2", -1.15, -0.2), fan(6, "cheer1", 0, 0.2), fan(3, "cheer2", 1.15, -0.2) },
  ui.paragraph { bind = "infoText" },
  ui.panel { ui.amount { bind = "diamondText", style = "hero", size = 60 } },
  ads.offer_buttons { label = { bind = "claimTexts" } },
  ads.remove_panel { bind = "_adPanel" },
}
