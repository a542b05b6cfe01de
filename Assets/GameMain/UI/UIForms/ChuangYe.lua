-- The starter pack.

local frame = require "Kit.offers.frame"
local pictures = require "Kit.offers.pictures"
local ui = require "Kit.ui"

return frame.dialog { logic = "ChuangYeForm", title = "OfferStarterTitle", tone = "purple",
  on_close = "BtnClose",
  picture = pictures.starter(), picture_size = 470, sky = { "#3346c8", "#ff9ccf" },
  ui.paragraph { name = "rewardDes", key = "NewComingInfo" },
  ui.card { gap = 8,
    frame.perk("🎫", { bind = "m_reward1" }),
    frame.perk("diamond_pile", { bind = "diamondNum" }),
    frame.perk("gold_pile", { bind = "cashText" }),
    frame.perk("🐱", "OfferStarterVisitors"),
  },
  frame.countdown "timeLast",
  frame.buy_button { on = "BtnWatch", price = "m_btnText" },
}
