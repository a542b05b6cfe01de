-- The profit made while the player was away.

local ads = require "Kit.ads"
local ui = require "Kit.ui"

return ui.dialog { logic = "OfflineProfitForm", title = "OfflineTitle", gap = 16, backdrop = ui.looks.sky,
  ui.showcase { icon = "gold_pile", size = 150 },
  ui.column { gap = 4,
    ui.paragraph "OfflineEarned",
    ui.amount { bind = "m_ProfitText", style = "hero", size = 64 },
  },
  ui.panel_row { padding = { 18, 12 }, gap = 10,
    ui.icon { "⏱", size = 44 },
    ui.number { bind = "m_LastTimeText", size = 30 },
    ui.small { bind = "m_MostTimeText", color = "ink", align = "end", width = 0, grow = 1 },
  },
  ui.card_row { padding = { 14, 12, 14, 16 }, gap = 12,
    ui.tile { icon = "🤵", tone = "teal", size = 84 },
    ui.label { bind = "m_VipText", size = 24, wrap = true, align = "start", width = 0, grow = 1 },
    ui.button { bind = "m_VipBtn", on = "OnClickVipButton", class = "UButtonText", tone = "teal", min_width = 150,
      min_height = 84, label = { key = "Employ", name = "m_Text", size = 30 },
      ui.light { name = "m_DisableText", key = "Employed", size = 28, outline = "disabled", active = false },
    },
  },
  ui.row {
    ui.price_button { bind = "m_DiamondBtn", on = "OnClickDiamondBtn", class = "Button", key = "OfflineDouble",
      currency = "diamond", price = { name = "diamondPrice" }, width = 0, min_width = 0, grow = 1, height = 104 },
    ui.stack { width = 0, grow = 1, height = 104, align = "stretch", justify = "stretch",
      ui.stack { bind = "m_AdBtns", align = "stretch", justify = "stretch",
        ads.button { bind = "m_VideoBtn", key = "OfflineDouble", on = "OnClickVideoButton" },
      },
      ui.free_button { bind = "m_VideoBtn2", key = "OfflineDoubleFree", on = "OnClickVideoButton", active = false },
    },
  },
  ui.button { bind = "m_GetBtn", on = "OnClickGetButton", key = "OfflineCollect", min_width = 300, self = "center" },
}
