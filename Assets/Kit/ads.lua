-- Widgets for rewards that are paid with a video.

local node = require "Kit.ui.node"
local ui = require "Kit.ui"

local ads = {}

-- An advertisement, struck out.
local RED = ui.theme.tones.red.bottom
ads.no_ads = {
  { { text = "AD", ink = { color = ui.theme.ink } }, size = 64 },
  { ui.sprites.round { color = "#ffffff00", outline = 10, outlineColor = RED }, size = 100 },
  { ui.sprites.round { color = RED }, size = { 90, 8 }, rot = -45 },
}

-- Covers a button while no video is ready. It lets presses through, so that the player is told why.
function ads.waiting(spec)
  return ui.stack(node.with(node.options(spec, { name = "loading", anchor = "fill", active = false,
    look = ui.looks.box { color = "#14224a90", radius = 26 } }), { ui.spinner { size = 56 } }))
end

-- A video button that shows whether a video is ready. It takes the options of ui.button.
function ads.button(spec)
  return ui.video_button(node.add(node.with(node.options(spec), { ads.waiting {} }), { "AdWaitingButton" }))
end

-- The two buttons of a VideoOfferForm, one in the other's place, with the same `key` or `label`. `video` and
-- `free` are their names.
function ads.offer_buttons(spec)
  local both = { on = "OnClickGet", key = spec.key, label = spec.label, min_width = 340 }
  return ui.stack {
    ads.button(node.options({ bind = spec.video or "m_Btn" }, both)),
    ui.button(node.options({ bind = spec.free or "m_Btn2", tone = "free", active = false }, both)),
  }
end

-- The video icon of a button that stays in use once ads are removed; it then goes away.
function ads.video_mark() return ui.icon { "video", size = 52, components = { { "VideoMark" } } } end

-- The offer to remove ads, for the foot of a form; it is a BuyRemoveADPanel.
function ads.remove_panel(spec)
  return ui.stack(node.with(node.options(spec, { align = "stretch", components = { { "BuyRemoveADPanel" } } }), {
    ui.panel_row { bind = "_toPurchase", padding = { 16, 10 },
      ui.icon { sprite = ads.no_ads, size = 52 },
      ui.label { key = "ToPurchaseRMAD", size = 25, wrap = true, align = "start", width = 0, grow = 1 },
      ui.free_button { on = "OnClickPurchaseBtn", min_width = 150, min_height = 84 },
    },
    ui.paragraph { bind = "_purchasedText", color = "good", size = 26, active = false },
  }))
end

return ads
