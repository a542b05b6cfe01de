-- The offer of the golden statue.

local frame = require "Kit.offers.frame"
local pictures = require "Kit.offers.pictures"
local ui = require "Kit.ui"

return frame.dialog { logic = "SpecialDiscountForm", title = "OfferStatueTitle", tone = "orange",
  on_close = "OnClickClose", backdrop = ui.looks.sky,
  picture = pictures.statue(), picture_size = 510, stage = 400, sky = { "#2a7fe8", "#9fe4ff" },
  sticker = frame.sticker "×2",
  ui.card {
    frame.perk("gold_pile", "OfferDoubleIncome"),
    frame.perk("🏆", "OfferStatueInVenue"),
    frame.perk("diamond_pile", { bind = "_diamond", row = { bind = "_hideObj" } }),
  },
  ui.small "OfferForever",
  frame.buy_button { bind = "_btn", on = "OnClickEmployBtn", price = "_priceText" },
}
