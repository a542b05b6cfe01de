-- The offer to remove ads.

local ads = require "Kit.ads"
local ui = require "Kit.ui"

local function perk(key)
  return ui.row { ui.icon { "check", size = 44 }, ui.paragraph { key = key, align = "start", width = 0, grow = 1 } }
end

return ui.dialog { logic = "RemoveADForm", title = "RemoveAdsTitle", tone = "teal", on_close = "OnClickClose",
  backdrop = ui.looks.sky,
  ui.showcase { icon = ads.no_ads, size = 190, image = { name = "_adImg" } },
  ui.card { gap = 18, ui.each({ "RemoveAdsInstant", "RemoveAdsQuiet", "RemoveAdsForever" }, perk) },
  ui.button { bind = "_btn", on = "OnClickBtn", class = { "UButtonText", m_Text = "_priceText" }, tone = "free",
    label = { key = "Free", name = "_priceText" }, min_width = 340, self = "center",
    ui.light { name = "m_DisableText", key = "RemoveAdsOwned", outline = "disabled", active = false },
  },
}
