-- The offer of the offline manager.

local frame = require "Kit.offers.frame"
local pictures = require "Kit.offers.pictures"
local ui = require "Kit.ui"

local function limit(key, name, color)
  return ui.column { width = 0, grow = 1, gap = 0,
    ui.small(key), ui.number { bind = name, size = 46, color = color },
  }
end

return frame.dialog { logic = "OfflineVipForm", title = "OfferManagerTitle", backdrop = ui.looks.sky,
  close = "m_CloseBtn", on_close = "OnClickCloseButton",
  picture = pictures.manager(), sky = { "#1b2466", "#6f58d8" },
  ui.paragraph "OfferManagerInfo",
  ui.card_row {
    limit("OfferManagerWithout", "plainHours", "faint"),
    ui.icon { "next", size = 56 },
    limit("OfferManagerWith", "managerHours", "good"),
  },
  ui.small "OfferForever",
  frame.buy_button { bind = "m_PurchaseBtn", on = "OnClickPurchaseButton", price = "m_PriceText" },
}
