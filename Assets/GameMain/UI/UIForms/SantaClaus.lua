-- The festival gift.

local frame = require "Kit.offers.frame"
local pictures = require "Kit.offers.pictures"
local ui = require "Kit.ui"

return frame.dialog { logic = "SantaClausForm", title = "OfferFestivalTitle", tone = "red",
  on_close = "OnClickCloseBtn",
  picture = pictures.festival(), sky = { "#0f5a6e", "#3fc4a8" },
  ui.card {
    frame.perk("🎅", "OfferFestivalSanta"),
    frame.perk("🏃", "OfferFestivalGuests"),
    frame.perk("diamond_pile", { bind = "diamondNum" }),
  },
  ui.row { justify = "center", gap = 8, ui.small "OfferForever", ui.small { bind = "oldPrice" } },
  frame.buy_button { bind = "purchaseBtn", on = "OnClickPurchaseBtn" },
}
