-- The bundle of three offers.

local ads = require "Kit.ads"
local frame = require "Kit.offers.frame"
local pictures = require "Kit.offers.pictures"
local ui = require "Kit.ui"

return frame.dialog { logic = "OnePlusForm", title = "OfferBundleTitle", tone = "pink", on_close = "BtnClose",
  backdrop = ui.looks.box { color = "#4a2a8c", bottom = "#c8569f" },
  picture = pictures.bundle(), picture_size = 550, sky = { "#6a3cc8", "#ffb0d8" },
  ui.card { gap = 8,
    frame.perk("gold_pile", "OfferDoubleIncome"),
    frame.perk("🤵", "OfferBundleManager"),
    frame.perk(ads.no_ads, { key = "OfferBundleAds", row = { bind = "objAds" } }),
    frame.perk("diamond_pile", { bind = "des" }),
  },
  frame.countdown "time",
  frame.buy_button { bind = "m_PurchaseBtn", on = "BtnBuy" },
}
