-- The prize that the wheel has stopped on.

local celebrations = require "Kit.celebrations"
local ui = require "Kit.ui"

return ui.form { logic = "GetSomeForm", backdrop = celebrations.night, enter = "pop",
  ui.column { align = "center", gap = 36,
    ui.ribbon "WheelYouWon",
    ui.showcase { icon = "gold", size = 290, image = { bind = "m_Icon" }, celebrations.twinkles {} },
    ui.row { gap = 14, ui.icon { "gold", bind = "m_Type", size = 84 },
      ui.hero { bind = "m_Number", size = 76 } },
    ui.buy_button { on = "BtnClose", key = "Claim", min_width = 340 },
  },
  celebrations.confetti { offset = { 0, 160 } },
}
