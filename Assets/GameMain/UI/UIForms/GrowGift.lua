-- The growth gift: a coach for every sport that is built.

local frame = require "Kit.offers.frame"
local pictures = require "Kit.offers.pictures"
local ui = require "Kit.ui"

local BUTTON = { width = 170, min_width = 170, min_height = ui.theme.touch, padding = { 12, 6, 12, 14 } }
local claim_button, go_button = ui.styled(ui.buy_button, BUTTON), ui.styled(ui.button, BUTTON)

local item = ui.card_row { name = "item", components = { { "GrowGiftItem" } }, gap = 12,
  padding = { 12, 10, 12, 14 },
  ui.tile { size = 92, tone = "teal", image = { bind = "iconImg" } },
  ui.column { width = 0, grow = 1, gap = 2,
    ui.heading { bind = "descTxt", size = 29, align = "start" },
    ui.small { bind = "diamondTxt", align = "start" },
  },
  claim_button { bind = "claimBtn", on = "OnClickClaimBtn", label = { bind = "claimTxt", size = 30 } },
  go_button { bind = "gotoBtn", on = "OnClickGoToBtn", label = { key = "Go", size = 30 }, active = false },
}

return frame.dialog { logic = "GrowGiftForm", title = "OfferGrowthTitle", tone = "green", width = 700,
  on_close = "OnClickCloseBtn", gap = 12,
  picture = pictures.coaches(), picture_size = 440, stage = 290, sky = { "#17a0b0", "#c4f59a" },
  ui.paragraph { key = "OfferGrowthInfo", size = 27 },
  ui.scroll { bind = "list", gap = 10, max_height = 470, item },
  frame.buy_button { bind = "purchaseBtn", on = "OnClickPurchaseBtn" },
}
