-- The membership.

local celebrations = require "Kit.celebrations"
local frame = require "Kit.offers.frame"
local pictures = require "Kit.offers.pictures"
local ui = require "Kit.ui"

return frame.dialog { title = "OfferClubTitle", tone = "navy", on_close = "BtnClose",
  backdrop = celebrations.night,
  logic = { "SubscriptionForm", waitingColor = "#0bffd1", claimedColor = "#4fff8f" },
  picture = pictures.crown(), picture_size = 520, stage = 330, sky = { "#20246e", "#2f9fe0" },
  ui.card { gap = 6,
    ui.tag { key = "OfferClubActive", tone = "green", self = "center" },
    ui.heading { bind = "tipDes", size = 31, wrap = true, self = "center", align = "start" },
    ui.small { key = "OfferClubExtras", wrap = true, color = "ink" },
  },
  ui.row(ui.pressable { bind = "btnBuy", on = "BtnBuy", look = ui.looks.button "white", min_width = 400,
    padding = { 26, 8, 26, 16 }, justify = "center", self = "center",
    ui.icon { "diamond", size = 64 },
    ui.column { gap = 0,
      ui.light { bind = "buyDes0", size = 36, outline = "teal" },
      ui.caption { name = "buyDes1", key = "Membership8", size = 22, outline = "teal" },
    },
  }),
  ui.small { bind = "subDes", size = 21, wrap = true },
  ui.stack(ui.pressable { on = "BtnPrivacy", height = ui.theme.touch, self = "center", padding = { 30, 0 },
    components = { { "LinkButton", link = "privacy" } },
    ui.small { key = "OfferClubPrivacy", color = "diamond" },
  }),
}
